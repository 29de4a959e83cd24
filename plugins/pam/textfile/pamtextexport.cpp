/*
 * Takes one person at a time from the input hash into the export table, and afterwards the whole
 * table into the bytes of the file. exportPerson notes the uid and hands over to the format's
 * buildRecords, which can test values with fieldFree and fieldFits before it calls store. Both
 * tests name the person through the noted uid. writeContent then runs the format's own query and
 * turns each row into a line.
 */
#include "pamtextexport.h"

#include "pamoutputfile.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlRecord>

namespace {

// Fields of a record travel joined by a character no payroll value holds.
const QChar fieldMark(0x1f);

} // namespace

PamTextExport::PamTextExport(QObject *parent) : PamInlineExport(parent) {}

QString PamTextExport::fixed2(double value)
{
    return QString::number(value, 'f', 2);
}

QString PamTextExport::general(double value)
{
    return QString::number(value, 'g', 6);
}

QString PamTextExport::padded(const QString &value, int width, bool left)
{
    return left ? value.leftJustified(width) : value.rightJustified(width);
}

void PamTextExport::store(const QStringList &fields)
{
    insertToExport(QSqlQuery(ldb), fields.join(fieldMark), QString(fieldMark), pid);
}

void PamTextExport::exportPerson(const QVariantHash &in, uint uid)
{
    // Noted before buildRecords runs, because a field check that fails inside it makes
    // currentPerson look up this uid.
    m_personUid = uid;
    buildRecords(in, uid);
}

QString PamTextExport::currentPerson()
{
    QSqlQuery q(ldb);
    q.prepare(QStringLiteral("SELECT fullName FROM lpeople WHERE uid=?"));
    q.addBindValue(m_personUid);
    const QString name = q.exec() && q.next() ? q.value(0).toString().trimmed() : QString();
    // A failed query, an unknown uid and a blank name all end here with the payroll number alone.
    return name.isEmpty() ? exportNumber : QStringLiteral("%1 (%2)").arg(name, exportNumber);
}

bool PamTextExport::fieldFree(const QString &value, const QString &separator, const QString &what)
{
    if (!value.contains(separator))
        return true;
    // The first error is kept; a later bad value still returns false but does not replace the
    // message.
    if (exportError.isEmpty())
        exportError = QCoreApplication::translate("PamTextExport",
                                                  "Zamestnanec %1: %2 '%3' obsahuje oddeľovač '%4' výstupného súboru, "
                                                  "export bol zastavený.")
                          .arg(currentPerson(), what, value, separator);
    return false;
}

bool PamTextExport::fieldFits(const QString &value, int width, const QString &what)
{
    // A value exactly as long as the field passes: five characters fit a width of 5, six do not.
    if (value.size() <= width)
        return true;
    if (exportError.isEmpty())
        exportError = QCoreApplication::translate("PamTextExport",
                                                  "Zamestnanec %1: %2 '%3' je dlhší ako jeho pole (%4 znakov), export "
                                                  "bol zastavený.")
                          .arg(currentPerson(), what, value)
                          .arg(width);
    return false;
}

bool PamTextExport::writeContent(QByteArray &content, int &count, QStringList &notes, QString &error)
{
    QSqlQuery q(ldb);
    q.setForwardOnly(true);
    if (!q.exec(readBackSql())) {
        error = q.lastError().text();
        return false;
    }
    const QHash<QString, QString> names = namesByNumber();
    PamOutputFile file;
    const QString header = headerLine();
    if (!header.isEmpty())
        file.addLine(header);
    count = 0;
    while (q.next()) {
        const QString id = q.value(idColumn()).toString();
        // The id stands in for the name when namesByNumber has no entry, so a replaced character
        // can still be traced to somebody.
        file.addLine(lineOf(q), names.value(id, id));
        ++count;
    }
    content = file.content();
    const QString replaced = PamOutputFile::replacedMessage(file.replacedPeople());
    if (!replaced.isEmpty())
        notes << replaced;
    return true;
}
