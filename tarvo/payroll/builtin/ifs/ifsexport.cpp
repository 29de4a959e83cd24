/*
 * Writes one XML month report per person. prepare() loads the clockings, interruption rows and
 * item days of the selected people in bulk; exportPerson() turns one person's share into an XML
 * document kept in m_reports, using x.exportList as working space for lines of day, code and
 * value; afterPeople() saves the documents and tells the user how many were written. Nothing is
 * saved before afterPeople(), so a run that stops earlier leaves no report files.
 */
#include "ifsexport.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "ifsitems.h"
#include "interrows.h"
#include "itemvalues.h"
#include "pamoutputfile.h"
#include "pamtargets.h"
#include "uiservices.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QXmlStreamWriter>
#include <QtDebug>

namespace IfsExport {

namespace {

// Written as the default namespace of the root, so the elements without a prefix belong to it.
const QString SchemaUrn =
    QStringLiteral("urn:ifs-connect:schemas:inbound_person_transactions_receive_month_report_request");

} // namespace

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Ifs"), QStringLiteral("IFS")) {}

// Keeps ASCII letters, digits, ".", "_" and "-" and drops the rest, path separators among them.
// "12/34" and "1234" both give "1234"; afterPeople() deals with such a clash.
QString Writer::fileNamePart(const QString &pid)
{
    QString out;
    for (const QChar c : pid)
        if ((c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('.') || c == QLatin1Char('_') ||
            c == QLatin1Char('-'))
            out += c;
    return out;
}

void Writer::prepare()
{
    // The item lines are ";"-separated before they are merged.
    x.separator = QStringLiteral(";");
    m_company = GlobalSettings::variableGet(QStringLiteral("IFS.COMPANY_ID"), QStringLiteral("BRELVIK")).toString();
    // Emptied first, so that the return below or a failed statement leaves nothing of an earlier
    // run.
    m_reports.clear();
    m_clockings.clear();
    m_rows.clear();
    m_items.clear();
    if (x.selectedUids.isEmpty())
        return;
    QStringList ids;
    for (int uid : std::as_const(x.selectedUids))
        ids << QString::number(uid);
    const QString people = ids.join(QLatin1Char(','));

    // endD itself is left out: a row at the next month's first midnight is that month's, not day 1 of this one.
    if (x.exec(QStringLiteral("SELECT i.uid, i.iid, i.type, i.date, t.work FROM inters_data i LEFT JOIN inters t ON t.iid = "
                              "i.iid WHERE i.date >= %1 AND i.date < %2 AND i.del = 0 AND i.uid IN (%3) ORDER BY i.uid, i.date")
                   .arg(x.beginD)
                   .arg(x.endD)
                   .arg(people))) {
        qDebug() << "iid type date work";
        while (x.query.next()) {
            // Rows come by uid and date, so both lists of a person are in time order.
            Clockings &c = m_clockings[x.query.value(0).toInt()];
            const bool in = x.query.value(2).toInt() == 1;
            const QString ts = x.ts2ISOformat(x.query.value(3).toUInt());
            // With the LEFT JOIN a record whose iid has no row in `inters` has a NULL `work`,
            // which reads as 0 and sends it to the absence list with its iid as the code.
            if (x.query.value(4).toInt() == 1)
                c.normal << Clocking{ts, in ? QStringLiteral("IN_NORMAL") : QStringLiteral("OUT_NORMAL"), QString()};
            else
                c.absence << Clocking{ts, in ? QStringLiteral("IN_ABSENCE") : QStringLiteral("OUT_ABSENCE"),
                                      QString::number(x.query.value(1).toUInt())};
        }
    } else {
        // Only logged: the run goes on and the reports come without clockings.
        qWarning().noquote() << "DeprecatedPamExportsExec::runExportIfs()" << x.query.lastError().text();
    }
    // endD itself is left out: a row at the next month's first midnight is that month's, not day 1 of this one.
    if (x.exec(QStringLiteral("SELECT uid, iid, ad.from, duration FROM atten_data ad WHERE ad.from >= %1 AND ad.from < %2 AND "
                              "del = 0 AND ad.uid IN (%3) ORDER BY ad.uid, ad.from")
                   .arg(x.beginD)
                   .arg(x.endD)
                   .arg(people))) {
        while (x.query.next())
            if (x.counted(x.query.value(0).toInt(), x.query.value(1).toUInt(), x.query.value(2).toLongLong()))
                m_rows[x.query.value(0).toInt()] << InterRow{x.query.value(1).toUInt(), x.query.value(2).toLongLong(),
                                                              x.query.value(3).toDouble()};
    } else {
        qWarning().noquote() << "DeprecatedPamExportsExec::runExportIfs()" << x.query.lastError().text();
    }
    // The position in m_items is the keyCode that exportPerson() passes on, so the list has to
    // start at key code 0.
    m_items = itemDays(x, 0, 8, x.selectedUids);
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    // From here on the list holds this person's lines alone; lines left behind by an early return
    // for the person before are dropped.
    x.exportList.clear();

    const Clockings clockings = m_clockings.value(uid);
    // `duration` is in seconds: 27000 becomes 7.5 hours. A row whose iid has no code is left out
    // of the items.
    for (const InterRow &row : m_rows.value(uid)) {
        const QString code = interCode(int(row.iid));
        if (!code.isEmpty())
            x.exportList << QStringLiteral("%1;%2;%3")
                                .arg(row.date().toString(QStringLiteral("yyyy-MM-dd")), x.field(code),
                                     ItemValues::fixed2(double(float(row.duration)) / 3600.0));
    }
    for (int keyCode = 0; keyCode < m_items.size(); ++keyCode)
        appendItemLines(x, keyCode, m_items.at(keyCode).value(uid));
    if (!x.faultValue.isEmpty())
        return;
    x.exportList = x.solveSameCodeInDay();
    // A person without items gets no report: an empty file is no XML document.
    if (x.exportList.isEmpty())
        return;

    // The stream writer appends to `content` through the pointer, so `content` has to outlive it.
    // It also escapes characters such as "&" and "<" in the texts.
    QByteArray content;
    QXmlStreamWriter w(&content);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(4);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("MONTH_REPORT"));
    w.writeAttribute(QStringLiteral("xmlns"), SchemaUrn);
    w.writeAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    w.writeTextElement(QStringLiteral("SENDER_COMMUNICATION_ID"), QStringLiteral("ABC"));
    w.writeTextElement(QStringLiteral("RECEIVER_COMMUNICATION_ID"), QStringLiteral("CONNECT"));
    w.writeTextElement(QStringLiteral("MONTH"), QString::number(x.periodMonth));
    w.writeTextElement(QStringLiteral("YEAR"), x.periodYear);
    w.writeStartElement(QStringLiteral("EMPLOYEE_INFORMATION"));
    w.writeStartElement(QStringLiteral("EMPLOYEE"));
    w.writeTextElement(QStringLiteral("COMPANY_ID"), m_company);
    w.writeTextElement(QStringLiteral("EMP_NO"), pid);
    w.writeEndElement();
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("CLOCKINGS"));
    // The two groups follow one another, so clockings are in time order within a group but not
    // across both. Only absence ones carry a code.
    for (const Clocking &c : clockings.normal) {
        w.writeStartElement(QStringLiteral("CLOCKING"));
        w.writeTextElement(QStringLiteral("TIME_STAMP"), c.ts);
        w.writeTextElement(QStringLiteral("TRANSACTION_TYPE"), c.type);
        w.writeEndElement();
    }
    for (const Clocking &c : clockings.absence) {
        w.writeStartElement(QStringLiteral("CLOCKING"));
        w.writeTextElement(QStringLiteral("TIME_STAMP"), c.ts);
        w.writeTextElement(QStringLiteral("TRANSACTION_TYPE"), c.type);
        w.writeTextElement(QStringLiteral("ABSENCE_CODE"), c.code);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("ITEMS"));
    for (const QString &l : std::as_const(x.exportList)) {
        const QStringList f = l.split(QLatin1Char(';'));
        w.writeStartElement(QStringLiteral("ITEM"));
        w.writeTextElement(QStringLiteral("DAY"), f.value(0));
        w.writeTextElement(QStringLiteral("CODE"), f.value(1));
        w.writeTextElement(QStringLiteral("VALUE"), f.value(2));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    // For year 2024, month text "03" and pid 1234 the name is MesacnyVykaz2024-03_1234.xml. The
    // uid is kept to name the person if the file cannot be written.
    m_reports << Report{uid,
                        QStringLiteral("MesacnyVykaz%1-%2_%3.xml").arg(x.periodYear, monthText, fileNamePart(pid)),
                        content};
    x.exportList.clear();
}

void Writer::afterPeople()
{
    UiServices *ui = UiServices::instance();
    const QString dir = GlobalSettings::variableGet(PamTargets::key(keyWord, QStringLiteral("exportPath"))).toString();
    // Checked once before the loop, so an unusable folder gives one message instead of a failure
    // per person.
    if (dir.trimmed().isEmpty() || QDir::isRelativePath(dir) || !QFileInfo(dir).isDir()) {
        qCritical("Vystupny subor sa nepodarilo otvorit!");
        ui->message(nullptr, QMessageBox::Critical, title(), openFailedMessage());
        return;
    }
    if (m_reports.isEmpty()) {
        ui->message(nullptr, QMessageBox::Warning, title(), emptyListMessage());
        return;
    }
    int written = 0;
    QStringList notWritten;
    for (const Report &r : std::as_const(m_reports)) {
        const QString path = PamOutputFile::filePath(dir, r.fileName);
        const QString canonical = QFileInfo(path).absoluteFilePath();
        QString error;
        // Two people with one file name: the first keeps it.
        if (x.writtenFiles.contains(canonical) || !save(path, r.content, &error)) {
            // A name already taken keeps save() from running and leaves `error` empty, so only a
            // failed save is logged here; both cases end up in notWritten.
            if (!error.isEmpty())
                qCritical() << "Vystupny subor sa nepodarilo otvorit!" << error;
            notWritten << personLabel(r.uid);
            continue;
        }
        // Entered only after a successful save, so a failed file does not block its name for a
        // later person.
        x.writtenFiles.insert(canonical, title());
        ++written;
    }
    QString text = tr("Export prebehol úspešne. \nPočet zapísaných xml súborov: %1").arg(written);
    if (!notWritten.isEmpty())
        text += QStringLiteral("\n") + tr("Súbor sa nepodarilo zapísať pre: %1").arg(notWritten.join(QStringLiteral(", ")));
    // One saved report is enough for the Information icon; with none saved it is Critical. People
    // left out are named in the text either way.
    ui->message(nullptr, written ? QMessageBox::Information : QMessageBox::Critical, title(), text);
}

} // namespace IfsExport
