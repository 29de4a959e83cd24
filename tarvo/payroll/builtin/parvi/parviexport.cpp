/*
 * Builds fixed-width text records for each person and, if enabled, a separate workbook of meal
 * voucher counts. exportPerson combines the hours per day from atten with the interruption rows:
 * consecutive days of sick leave and family care collect in one open Span, other rows become
 * single-day lines, and worked days without an interruption row follow at the end. Voucher counts
 * gather in the writer during the export, so the free function run can write the workbook only
 * after writer.run has completed.
 */
#include "parviexport.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "itemvalues.h"
#include "pamoutputfile.h"
#include "pamtargets.h"
#include "sheets.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSqlError>
#include <QSet>
#include <QSqlQuery>
#include <QtDebug>

namespace ParviExport {

namespace {

const QString DateFormat = QStringLiteral("dd.MM.yyyy");

// Right-aligned to ten characters. A longer number is not cut and would shift the columns after
// it.
QString number(double value)
{
    return ItemValues::fixed2(value).rightJustified(10, QLatin1Char(' '));
}

// The first 24 characters of a record: 20 for the person number and 4 for the code, both padded on
// the right. Longer values are not cut.
QString head(const QString &pid, const QString &code)
{
    return pid.leftJustified(20, QLatin1Char(' ')) + code.leftJustified(4, QLatin1Char(' '));
}

// Sick leave and family care of consecutive days.
struct Span
{
    // Days of the month, so a real day is at least 1 and 0 can mean that no span is open.
    int first = 0;
    int last = 0; // 0: no open span
    QString code;
    // Counts calendar days, not rows: a second row on the same day adds only hours.
    double days = 0;
    double hours = 0;
};

} // namespace

// A single day has the same date as start and end, and 0 in the day count column that a span
// fills. With 10-character dates and numbers the line has 24 + 5 * 10 = 74 characters.
QString dayLine(const QString &pid, const QString &code, const QDate &day, double hours)
{
    const QString d = day.toString(DateFormat);
    return head(pid, code) + d + d + number(0) + number(hours) + number(0);
}

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("PARVI"), QStringLiteral("PARVI")) {}

QString Writer::fileName() const
{
    return QStringLiteral("%1_%2.dat").arg(monthText, x.periodYear);
}

// Reads the voucher switch along with the codes; without the setting no vouchers are collected.
void Writer::loadCodes()
{
    BuiltinWriter::loadCodes();
    m_vouch = GlobalSettings::variableGet(QStringLiteral("exportPam.PARVI.vouch"), false).toBool();
}

// Hours to report for each day of the month, keyed by day number. A failed query gives an empty
// map, so the person gets no work records from it.
QMap<int, double> Writer::dayHours(int uid)
{
    QMap<int, double> hours;
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT dom, work, diff, saldo FROM atten WHERE total > 0 AND date >= %1 AND date < %2 AND "
                                                       "%UID")
                                            .arg(x.beginD)
                                            .arg(x.endD),
                                     QStringLiteral("uid"), uid, QStringLiteral("dom"))) {
        qWarning().noquote() << "DeprecatedPamExportsExec::runExportParvi() Error:" << x.query.lastError().text();
        return hours;
    }
    while (x.query.next()) {
        const double work = x.query.value(1).toDouble();
        const double diff = x.query.value(2).toDouble();
        const double saldo = x.query.value(3).toDouble();
        // Starts from the time worked and takes off the surplus. With 10 h worked and diff 2 h, 8
        // h remain; under advanced overtime with saldo 1 h only that hour is taken off, leaving 9
        // h. A shortfall changes the hours only under advanced overtime: 6 h worked, diff -2 h and
        // saldo -1 h give 6 + 2 - 1 = 7 h.
        double secs = work;
        if (diff > 0) {
            secs = work - diff;
            if (x.advancedOvertime && diff - saldo > 0)
                secs = saldo != 0 ? work - saldo : work - diff;
        } else if (diff < 0 && x.advancedOvertime) {
            secs = work - diff;
            if (saldo < 0)
                secs += saldo;
        }
        // Days without positive hours stay out of the map, and a lookup for them yields 0.
        if (secs / 3600.0 > 0)
            hours.insert(x.query.value(0).toInt(), secs / 3600.0);
    }
    return hours;
}

// Tells whether sick leave or family care has a row with a positive duration between the time
// tsMonthLastDay gives for the previous month and the start of this period. It does not tell the
// two kinds apart. A failed query counts as no, and the span then shows its real first day.
bool Writer::continuesFromPreviousMonth(int uid)
{
    const quint32 previousMonth = quint32(x.periodDate.addMonths(-1).startOfDay().toSecsSinceEpoch());
    // A query object of its own leaves the result held in x.query untouched.
    QSqlQuery q(GlobalSettings::database());
    // Deleted rows left out: a deleted sick day would mark the span as going on from last month.
    q.prepare(QStringLiteral("SELECT iid, duration FROM atten_data WHERE uid = ? AND (iid = ? OR iid = ?) AND `from` >= ? "
                             "AND `from` < ? AND del = 0"));
    for (const QVariant &v : QVariantList{uid, x.pnInter, x.ocrInter, tsMonthLastDay(previousMonth), x.beginD})
        q.addBindValue(v);
    if (!q.exec()) {
        qWarning().noquote() << "DeprecatedPamExportsExec::runExportParvi() Error:" << q.lastError().text();
        return false;
    }
    while (q.next())
        if (q.value(1).toDouble() > 0)
            return true;
    return false;
}

// The order matters: the rows fill interruptedDays and write their lines, a span still open is
// closed, and only then can the worked days without a row be found. Items and vouchers come last
// and do not depend on the rows.
void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    const QMap<int, double> hours = dayHours(uid);

    Span span;
    // `gap`: written because a later row opens a span of its own; such a span needs its code,
    // the others hours.
    auto writeSpan = [&](bool gap) {
        QString from = QDate(x.periodDate.year(), x.periodDate.month(), span.first).toString(DateFormat);
        // Ten blanks replace the start date of a span that goes on from last month, which keeps
        // the width of the column.
        if (span.first == 1 && continuesFromPreviousMonth(uid))
            from = QString(10, QLatin1Char(' '));
        const QString to = QDate(x.periodDate.year(), x.periodDate.month(), span.last).toString(DateFormat);
        if (gap ? !span.code.isEmpty() : span.hours > 0)
            x.exportList << head(pid, span.code) + from.rightJustified(10, QLatin1Char(' ')) + to + number(span.days) +
                                number(span.hours) + number(0);
        // Resetting sets `last` back to 0, so the span counts as closed even when no record was
        // written for it.
        span = Span();
    };
    auto openSpan = [&](int day, const QString &code, double h) {
        span.first = span.last = day;
        span.code = code;
        span.days = 1;
        span.hours = h;
    };

    // Days that have a counted row with an id from 1 to 999, work rows included, whether or not a
    // line was written for them. They get no "10" record further down.
    QSet<int> interruptedDays;
    int lastWorkDay = 0;
    // The rows first: the span's look into the previous month and the items reuse the query.
    struct Row
    {
        int iid;
        qint64 from;
        double duration;
    };
    QList<Row> rows;
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT uid, iid, ad.from, duration FROM atten_data ad WHERE del = 0 AND ad.from >= %1 AND "
                                                       "ad.from < %2 AND %UID")
                                            .arg(x.beginD)
                                            .arg(x.endD),
                                     QStringLiteral("uid"), uid, QStringLiteral("ad.from"))) {
        qWarning().noquote() << "DeprecatedPamExportsExec::runExportParvi() Error:" << x.query.lastError().text();
    } else {
        while (x.query.next())
            if (x.counted(uid, x.query.value(1).toUInt(), x.query.value(2).toLongLong()))
                rows << Row{x.query.value(1).toInt(), x.query.value(2).toLongLong(), x.query.value(3).toDouble()};
    }
    for (const Row &row : rows) {
        const QString code = interCode(row.iid);
        const QDate date = QDateTime::fromSecsSinceEpoch(row.from).date();
        const int day = date.day();
        if (row.iid >= 1 && row.iid <= 999)
            interruptedDays.insert(day);
        double h = 0;
        // The first work row of a day takes the hours of the whole day, so later work rows of that
        // day get 0 and write nothing. Two work rows on day 6 with 8 h in the map give one line of
        // 8 h.
        const bool dayWork = row.iid == 1 && day > lastWorkDay;
        if (dayWork) {
            h = hours.value(day);
            lastWorkDay = day;
            if (!code.isEmpty() && h > 0)
                x.exportList << dayLine(pid, code, date, h);
        } else if (row.iid != 1 && row.iid != 0) {
            // Other interruptions count the duration of their own row; rows with id 0 keep 0
            // hours.
            h = row.duration / 3600.0;
        }
        // Rows on days 3, 4, 5 and 9 with one code show the cases: day 3 opens a span, 4 and 5
        // extend it to three days, and day 9 writes 3 to 5 and opens a new span.
        if (row.iid == x.pnInter || row.iid == x.ocrInter) {
            if (!span.last) {
                openSpan(day, code, h);
            } else if (day == span.last && span.code == code) {
                // A second row of the day joins the span: a new span on the same day would send
                // the day twice, in two overlapping records.
                span.hours += h;
            } else if (day == span.last + 1) {
                span.code = code;
                span.last = day;
                span.days += 1;
                span.hours += h;
                // No later day of the period can extend the span, so it is written at once.
                if (day == date.daysInMonth())
                    writeSpan(false);
            } else {
                // The closed span keeps its own code: under the next row's code a sick leave would
                // go out as the care that follows it.
                writeSpan(true);
                openSpan(day, code, h);
                if (day == date.daysInMonth())
                    writeSpan(false);
            }
            continue;
        }
        // A row of any other kind ends the span, even a work row on the same day; the next sick
        // leave row then opens a new one.
        if (span.last)
            writeSpan(false);
        // Work rows are left out here because their line was written above.
        if (row.iid > 1 && !code.isEmpty())
            x.exportList << dayLine(pid, code, date, h);
    }
    // Writes the span that was still open when the rows ran out.
    if (span.last)
        writeSpan(false);

    // Worked days without an interruption row would otherwise be missing from the file; they go
    // out under the fixed code "10".
    for (auto it = hours.cbegin(); it != hours.cend(); ++it) {
        if (!interruptedDays.contains(it.key()))
            x.exportList << dayLine(pid, QStringLiteral("10"), QDate(x.periodDate.year(), x.periodDate.month(), it.key()),
                                    it.value());
    }
    for (int keyCode = 0; keyCode <= 8; ++keyCode)
        x.getParviIpseCode(keyCode, uid);

    if (!m_vouch)
        return;
    if (!ItemValues::selectTotalsForPerson(x, QStringLiteral("SELECT SUM(a.vouchers) numVouch, p.pid, CONCAT(p.surname, ' ', p.name) person FROM atten a "
                                                             "JOIN people p ON p.uid = a.uid WHERE a.date >= %1 AND a.date < %2 AND %UID")
                                                  .arg(x.beginD)
                                                  .arg(x.endD),
                                           QStringLiteral("a.uid"), uid)) {
        qWarning().noquote() << "DeprecatedPamExportsExec::runExportParvi() Error:" << x.query.lastError().text();
        return;
    }
    while (x.query.next()) {
        // A person without vouchers has a sum of 0 or NULL, both of which give 0 here and no entry
        // in the workbook.
        const int count = qRound(x.query.value(0).toDouble());
        if (count > 0)
            m_vouchers << Voucher{x.query.value(1).toInt(), x.query.value(2).toString(), count};
    }
}

// Lays out a title, two header rows, one row per person from row 4 and a total. Row and column
// numbers start at 0. Returns whether the file was saved, and a path that is not absolute counts
// as a failure without an attempt to save.
bool writeVoucherBook(const QString &path, bool xlsx, const QList<Voucher> &vouchers)
{
    using namespace sheets;
    auto tr = [](const char *text) { return BuiltinWriter::tr(text); };
    Book *book = xlsx ? xlCreateXMLBookA() : xlCreateBookA();
    if (book->setLocale(QStringLiteral("UTF-8")))
        qDebug() << "setLocale OK";
    else
        qWarning() << "setLocale Fail!";
    Sheet *sheet = book->addSheet(tr("Tarvo export - stravné lístky"));
    sheet->setDisplayGridlines(false);
    sheet->setPrintGridlines(false);
    sheet->setMarginLeft(0.1968);
    sheet->setMarginRight(0.1968);
    sheet->setMarginTop(0.1968);
    sheet->setMarginBottom(0.1968);
    sheet->setPrintFit(1, 0);

    Font *bold = book->addFont();
    bold->setBold(true);
    Format *body = book->addFormat();
    body->setAlignH(ALIGNH_LEFT);
    body->setAlignV(ALIGNV_CENTER);
    body->setBorder(BORDERSTYLE_THIN);
    body->setWrap(true);
    // Made as a copy of the body format, so the header shares its borders and alignment and the
    // bold font does not affect the body cells.
    Format *header = book->addFormat(body);
    header->setFont(bold);

    sheet->setCol(1, 1, 15);
    sheet->setCol(2, 3, 20);
    sheet->writeStr(0, 0, tr("Stravné - počet dní"), header);
    sheet->writeBlank(0, 1, body);
    sheet->setMerge(0, 0, 0, 1);
    sheet->writeStr(2, 0, tr("Divízia"), header);
    sheet->writeStr(2, 1, tr("Osobné číslo"), header);
    sheet->writeStr(2, 2, tr("Priezvisko meno"), header);
    sheet->writeStr(2, 3, tr("Stravné - počet dní"), header);
    sheet->writeStr(3, 0, QStringLiteral("##&"), header);
    sheet->writeStr(3, 1, QStringLiteral("OSCISLO"), header);
    sheet->writeBlank(3, 2, body);
    sheet->writeStr(3, 3, QStringLiteral("ZR_STRAVNE_DNI"), header);
    int row = 4;
    double total = 0;
    for (const Voucher &v : vouchers) {
        sheet->writeBlank(row, 0, body);
        sheet->writeStr(row, 1, QString::number(v.pid), body);
        sheet->writeStr(row, 2, v.person, body);
        sheet->writeNum(row, 3, v.vouchers, body);
        total += v.vouchers;
        ++row;
    }
    sheet->writeStr(row, 0, tr("CELKOM"), header);
    // The cells to be merged get the header format too, so that the border runs around the whole
    // merged label.
    sheet->writeBlank(row, 1, header);
    sheet->writeBlank(row, 2, header);
    sheet->setMerge(row, row, 0, 2);
    sheet->writeNum(row, 3, total, header);
    const bool saved = QFileInfo(path).isAbsolute() && book->save(path);
    if (!saved)
        qWarning().noquote() << "DeprecatedPamExportsExec::runExportParvi() voucher workbook:" << book->errorMessage();
    // The sheet, fonts and formats belong to the book and end with it, so the error message has to
    // be read before this call.
    book->release();
    return saved;
}

// Runs the text export first and then writes the workbook from the vouchers it collected. The
// result of the workbook is reported in a message of its own.
void run(DeprecatedPamExportsExec &x)
{
    Writer writer(x);
    writer.run();
    // Not after a cancel or a stop: their message says no file was written.
    if (!writer.completed() || !writer.vouchersWanted() || writer.vouchers().isEmpty())
        return;
    const QString name = QStringLiteral("stravne.%1").arg(x.exportUseXLSX ? QStringLiteral("xlsx") : QStringLiteral("xls"));
    const QString path =
        PamOutputFile::filePath(GlobalSettings::variableGet(QStringLiteral("exportPam.PARVI.exportPath")).toString(), name);
    // The override cursor exists only in a GUI application; under a plain QCoreApplication the
    // cast gives null and the cursor calls are skipped.
    const bool cursor = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (cursor)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = writeVoucherBook(path, x.exportUseXLSX, writer.vouchers());
    // Each override needs its matching restore, done here before the message opens so that it does
    // not appear under a wait cursor.
    if (cursor)
        QGuiApplication::restoreOverrideCursor();
    const QString title = BuiltinWriter::tr("Tarvo - Export stravných lístkov");
    if (saved)
        UiServices::instance()->message(nullptr, QMessageBox::Information, title,
                                        BuiltinWriter::tr("Export stravných lístkov do XLS prebehol úspešne. \n "));
    else
        UiServices::instance()->message(nullptr, QMessageBox::Critical, title,
                                        BuiltinWriter::tr("Zápis do súboru \"%1\" zlyhal! \nSkontrolujte, či súbor nie je "
                                                          "používaný inou aplikáciou.")
                                            .arg(QDir::toNativeSeparators(path)));
}

} // namespace ParviExport
