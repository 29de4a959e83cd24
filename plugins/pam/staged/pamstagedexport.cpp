/*
 * Adapts the inline export run for the staged plug-ins and reads payroll items from the staged day
 * table latten. makeExport resets the state of the run and hands over to the base class;
 * createCSVfile leads back to the base class's file writing. An item is described by column,
 * condition and kind, and comes back per day from readDaily or summed from readMonthly, with
 * valueOf converting the rows for both. writeTextLines turns the export table into file content
 * and adds a note when characters were replaced.
 */
#include "pamstagedexport.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTranslator>
#include <QtDebug>

PamStagedExport::PamStagedExport(QObject *parent) : PamInlineExport(parent)
{
    installTranslations();
}

void PamStagedExport::installTranslations()
{
    // One translator for every staged plug-in of the process, following the program's language.
    PamInlineExport::installTranslations(QStringLiteral("pam_staged"));
}

int PamStagedExport::makeExport(const QVariantHash &in, QVariantHash *out)
{
    installTranslations();
    // personOf caches names here; without the reset a second run on the same object would show the
    // names of the first.
    m_names.clear();
    return PamInlineExport::makeExport(in, out);
}

int PamStagedExport::createCSVfile(const QVariantHash &in, QVariantHash &out)
{
    // The qualified call is needed: this class's createFiles calls createCSVfile, so a virtual
    // call would recurse without end.
    return PamInlineExport::createFiles(in, out);
}

PamExportFrame::StagingVariant PamStagedExport::stagingVariant() const
{
    StagingVariant v;
    v.workRecords = false;
    v.branchHistory = false;
    v.shifts = false;
    return v;
}

QString PamStagedExport::exportColumns() const
{
    QString columns = PamInlineExport::exportColumns();
    // Goes last so that the base columns keep their positions.
    if (exportWithPid())
        columns += QStringLiteral(",pid INTEGER");
    return columns;
}

qint64 PamStagedExport::spanHours(qint64 begin, qint64 end)
{
    if (end > begin)
        return (end - begin) / 3600;
    // A window over midnight: 22:00 to 06:00 is 79200 to 21600, which makes 28800 seconds or 8
    // hours. The integer division drops a started hour, so 5400 seconds give 1.
    if (end < begin)
        return (end + 86400 - begin) / 3600;
    return 0;
}

namespace {

double valueOf(const QSqlQuery &q, PamStagedExport::ItemKind kind)
{
    switch (kind) {
    case PamStagedExport::ItemKind::Hours:
        return q.value(0).toDouble() / 3600.0;
    case PamStagedExport::ItemKind::NegativeHours: {
        const double v = q.value(0).toDouble();
        return v < 0 ? -v / 3600.0 : 0;
    }
    case PamStagedExport::ItemKind::Count:
        return q.value(0).toDouble();
    case PamStagedExport::ItemKind::Span: // read by calendar day
        break;
    }
    return 0;
}

} // namespace

QMap<int, double> PamStagedExport::readDaily(const ItemRead &item, uint uid, bool keepNegative, const char *method)
{
    QMap<int, double> values;
    if (item.kind == ItemKind::Span) {
        // Standby by calendar day, each day in whole hours.
        QMap<qint64, qint64> days;
        standbyDays(uid, item.condition, method, &days);
        for (auto it = days.cbegin(); it != days.cend(); ++it)
            if (const qint64 hours = it.value(); hours > 0)
                values.insert(dayOfMonth(it.key()), double(hours));
        return values;
    }
    QSqlQuery &q = staged(QStringLiteral("SELECT %1, dom FROM latten WHERE uid=? %2 ORDER BY dom").arg(item.column, item.condition));
    q.addBindValue(uid);
    if (!q.exec()) {
        qWarning().noquote() << (logHead(method) + QStringLiteral(" ::: SQLite ERROR: (SELECT %1 FROM latten ) :: ")).arg(item.column)
                                    + q.lastError().text();
        return values;
    }
    while (q.next()) {
        const double v = keepNegative && item.kind == ItemKind::Hours ? q.value(0).toDouble() / 3600.0 : valueOf(q, item.kind);
        // Zero is never stored, so a day without a row and a day with the value 0 look the same to
        // the caller.
        if (v > 0 || (keepNegative && v != 0))
            values.insert(q.value(1).toInt(), v);
    }
    return values;
}

double PamStagedExport::readMonthly(const ItemRead &item, uint uid, const QString &extra)
{
    if (item.kind == ItemKind::Span) {
        QMap<qint64, qint64> days;
        standbyDays(uid, item.condition + extra, "getItemsummary()", &days);
        qint64 hours = 0;
        for (const qint64 h : std::as_const(days))
            hours += h;
        return double(hours);
    }
    // extra follows the condition directly, so the space between them has to come from one of the
    // two.
    QSqlQuery &q = staged(QStringLiteral("SELECT %1, dom FROM latten WHERE uid=? %2%3 ORDER BY dom")
                              .arg(item.column, item.condition, extra));
    q.addBindValue(uid);
    if (!q.exec()) {
        qWarning().noquote() << logHead("getItemsummary() ::: SQLite ERROR: (SELECT %1 FROM latten ) :: ").arg(item.column)
                                    + q.lastError().text();
        return 0;
    }
    // Every qualifying day counts (an aggregate answers with one row).
    double total = 0;
    while (q.next())
        total += valueOf(q, item.kind);
    // Rows of kind Hours may be negative and lower the sum: 8 and -3 give 5, while 2 and -3 give
    // 0.
    return total > 0 ? total : 0;
}

QString PamStagedExport::personOf(const QString &number)
{
    // An empty result is not remembered, so the names are asked for again on the next call.
    if (m_names.isEmpty())
        m_names = namesByNumber();
    const QString name = m_names.value(number);
    return name.isEmpty() ? number : QStringLiteral("%1 (%2)").arg(name, number);
}

bool PamStagedExport::writeTextLines(QByteArray &content, int &count, QStringList &notes, QString &error,
                                     const QString &order, const QString &numberColumn,
                                     const std::function<QString(const QSqlRecord &)> &lineOf)
{
    QSqlQuery q(ldb);
    // Must be set before exec(); the rows are then read once, front to back.
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM export ORDER BY %1").arg(order))) {
        // On failure only error is set; content, count and notes stay as the caller passed them.
        error = q.lastError().text();
        return false;
    }
    PamOutputFile file;
    while (q.next()) {
        const QSqlRecord r = q.record();
        file.addLine(lineOf(r), personOf(r.value(numberColumn).toString()));
    }
    content = file.content();
    count = file.lineCount();
    const QString replaced = PamOutputFile::replacedMessage(file.replacedPeople());
    if (!replaced.isEmpty())
        notes << replaced;
    return true;
}
