/*
 * Writes a yearly spreadsheet with one row per person, twelve month columns and a total, for
 * either worked time or overtime. Employment periods, and for the work report the day rows too,
 * are first read into hashes by uid; overtime is instead queried per person and month while the
 * rows are written. One array of month bounds drives the queries, the sorting of days into months
 * and the employment check, so all three agree on where a month starts. A failed query is logged
 * and the sheet is still written, with the values it would have supplied treated as absent.
 */
#include "annualreport.h"

#include <QDateTime>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

#include "texthelpers.h"

#include <algorithm>
#include <array>

namespace {

using namespace sheets;

// QT_TRANSLATE_NOOP only marks a text for translation; the lookup happens in write(). The context
// here must equal the ctx chosen there, which is why each report kind has its own table.
const char *const WorkMonths[] = {
    QT_TRANSLATE_NOOP("DialogAnnualWork", "Január"),    QT_TRANSLATE_NOOP("DialogAnnualWork", "Február"),
    QT_TRANSLATE_NOOP("DialogAnnualWork", "Marec"),     QT_TRANSLATE_NOOP("DialogAnnualWork", "Apríl"),
    QT_TRANSLATE_NOOP("DialogAnnualWork", "Máj"),       QT_TRANSLATE_NOOP("DialogAnnualWork", "Jún"),
    QT_TRANSLATE_NOOP("DialogAnnualWork", "Júl"),       QT_TRANSLATE_NOOP("DialogAnnualWork", "August"),
    QT_TRANSLATE_NOOP("DialogAnnualWork", "September"), QT_TRANSLATE_NOOP("DialogAnnualWork", "Október"),
    QT_TRANSLATE_NOOP("DialogAnnualWork", "November"),  QT_TRANSLATE_NOOP("DialogAnnualWork", "December"),
};
const char *const OvertimeMonths[] = {
    QT_TRANSLATE_NOOP("DialogAnnualOvertime", "Január"),    QT_TRANSLATE_NOOP("DialogAnnualOvertime", "Február"),
    QT_TRANSLATE_NOOP("DialogAnnualOvertime", "Marec"),     QT_TRANSLATE_NOOP("DialogAnnualOvertime", "Apríl"),
    QT_TRANSLATE_NOOP("DialogAnnualOvertime", "Máj"),       QT_TRANSLATE_NOOP("DialogAnnualOvertime", "Jún"),
    QT_TRANSLATE_NOOP("DialogAnnualOvertime", "Júl"),       QT_TRANSLATE_NOOP("DialogAnnualOvertime", "August"),
    QT_TRANSLATE_NOOP("DialogAnnualOvertime", "September"), QT_TRANSLATE_NOOP("DialogAnnualOvertime", "Október"),
    QT_TRANSLATE_NOOP("DialogAnnualOvertime", "November"),  QT_TRANSLATE_NOOP("DialogAnnualOvertime", "December"),
};
// Positions matter: 0 to 2 head the first three columns, 3 heads the total and 4 is the text for
// months outside employment. OvertimeFixed must keep the same order, as write() indexes both
// through one pointer.
const char *const WorkFixed[] = {
    QT_TRANSLATE_NOOP("DialogAnnualWork", "OS.CISLO"), QT_TRANSLATE_NOOP("DialogAnnualWork", "MENO"),
    QT_TRANSLATE_NOOP("DialogAnnualWork", "SKUPINA"), QT_TRANSLATE_NOOP("DialogAnnualWork", "CELKOM"),
    QT_TRANSLATE_NOOP("DialogAnnualWork", "mimo PP"),
};
const char *const OvertimeFixed[] = {
    QT_TRANSLATE_NOOP("DialogAnnualOvertime", "OS.CISLO"), QT_TRANSLATE_NOOP("DialogAnnualOvertime", "MENO"),
    QT_TRANSLATE_NOOP("DialogAnnualOvertime", "SKUPINA"), QT_TRANSLATE_NOOP("DialogAnnualOvertime", "CELKOM"),
    QT_TRANSLATE_NOOP("DialogAnnualOvertime", "mimo PP"),
};

// An open employment ends on 2099-12-31.
constexpr qint64 OpenEnd = 4102358400;

} // namespace

// Returns an invalid QVariant for zero or less, a number for decimal output and a text otherwise.
// The caller picks the kind of cell from this, so a negative overtime month is left blank.
QVariant AnnualReport::timeCellValue(double secs, bool isDec)
{
    if (secs <= 0)
        return QVariant();
    if (isDec)
        return ReportKit::hours4(secs);
    return ReportKit::timeText(qint64(secs), 3);
}

// An empty people list skips the queries and gives a sheet with headings only and a row count of
// 0.
ReportKit::Result AnnualReport::write(const QString &fileName, int year, const QList<ReportKit::Person> &people,
                                      const Options &o)
{
    const bool work = o.kind == Work;
    const char *ctx = work ? "DialogAnnualWork" : "DialogAnnualOvertime";
    const char *const *months = work ? WorkMonths : OvertimeMonths;
    const char *const *fixed = work ? WorkFixed : OvertimeFixed;
    // The sheet, fonts and formats below are plain pointers obtained from this book, so it has to
    // live until save() at the end.
    std::unique_ptr<Book> book = ReportKit::newBook(fileName, o.useXlsx);
    Sheet *sheet = ReportKit::addSheet(*book, work ? QStringLiteral("Ročný report odp. hodín. %1") : QStringLiteral("Ročný report nadčasov %1"),
                                       QString::number(year));
    ReportKit::setUpPage(sheet, true);
    sheet->setDisplayGridlines(false);
    Font *bold = book->addFont();
    bold->setBold(true);
    Font *grey = book->addFont();
    grey->setColor(COLOR_GRAY25);
    Format *head = ReportKit::borderedFormat(*book);
    Format *headTotal = book->addFormat(head);
    headTotal->setFont(bold);
    Format *cell = book->addFormat();
    cell->setAlignV(ALIGNV_CENTER);
    cell->setBorder(BORDERSTYLE_THIN);
    cell->setBorderColor(COLOR_GRAY25);
    cell->setWrap(true);
    // The base format is complete before it is passed on here, and the two variants then change
    // only the font.
    Format *greyCell = book->addFormat(cell);
    greyCell->setFont(grey);
    Format *totalCell = book->addFormat(cell);
    totalCell->setFont(bold);
    // Column layout: 0 pid, 1 name, 2 group, 3 to 14 January to December, 15 total.
    sheet->setCol(1, 1, 20);
    sheet->setCol(2, 2, 25);
    sheet->setCol(3, 15, 10);
    for (int c = 0; c < 3; ++c)
        sheet->writeStr(0, c, ReportKit::translated(ctx, fixed[c]), head);
    for (int m = 0; m < 12; ++m)
        sheet->writeStr(0, 3 + m, ReportKit::translated(ctx, months[m]), head);
    sheet->writeStr(0, 15, ReportKit::translated(ctx, fixed[3]), headTotal);
    const QString outside = ReportKit::translated(ctx, fixed[4]);

    const auto timeCell = [&](int row, int col, double secs, Format *fmt) {
        const QVariant v = timeCellValue(secs, o.timeDec);
        // A blank cell still gets the format, so the grid has no gaps where there is no time.
        if (!v.isValid())
            sheet->writeBlank(row, col, fmt);
        else if (o.timeDec)
            sheet->writeNum(row, col, v.toDouble(), fmt);
        else
            sheet->writeStr(row, col, v.toString(), fmt);
    };
    // Month bounds (local midnights).
    qint64 bounds[13];
    // Thirteen values for twelve months: month m, counted from 1, runs from bounds[m - 1] up to
    // but not including bounds[m], and bounds[12] is 1 January of the next year. Going through
    // dates allows for differing month lengths.
    for (int m = 0; m <= 12; ++m)
        bounds[m] = ReportKit::dayStart(QDate(year, 1, 1).addMonths(m));
    const QList<uint> ids = ReportKit::uids(people);
    QHash<uint, QPair<qint64, qint64>> employment;
    QHash<uint, std::array<double, 12>> sums;
    // One query object serves every statement, and each new one discards the previous result. That
    // works because the first two results are read to their end before overtimeOfMonth() uses it
    // again.
    QSqlQuery q;
    q.setForwardOnly(true);
    // Without people the IN list would have no values.
    if (!ids.isEmpty()) {
        q.prepare(QStringLiteral("SELECT uid, begin, p.end FROM people p WHERE uid IN (%1)").arg(idPlaceholders(ids.size())));
        bindIds(q, ids);
        if (q.exec()) {
            while (q.next())
                employment.insert(q.value(0).toUInt(), {q.value(1).toLongLong(), q.value(2).toLongLong()});
        } else {
            qWarning("%s::on_butSave_clicked(): ERROR %s", ctx, qPrintable(q.lastError().text()));
        }
    }
    // Worked time: every day row of the year in one read, summed by month.
    if (work && !ids.isEmpty()) {
        q.prepare(QStringLiteral("SELECT uid, date, work FROM atten a WHERE uid IN (%1) AND date >= ? AND date < ?")
                      .arg(idPlaceholders(ids.size())));
        // Placeholders are filled by position, so the ids must be bound before the two dates.
        bindIds(q, ids);
        q.addBindValue(bounds[0]);
        q.addBindValue(bounds[12]);
        if (q.exec()) {
            while (q.next()) {
                const qint64 date = q.value(1).toLongLong();
                // Finds the first bound later than the date and steps back one. A day at
                // bounds[1], 1 February, finds bounds[2] and gets index 1. The date range in the
                // query keeps the index within 0 to 11.
                const int m = int(std::upper_bound(bounds, bounds + 13, date) - bounds) - 1;
                auto it = sums.find(q.value(0).toUInt());
                // A person's first row starts twelve zeros, which the sums are then added to.
                if (it == sums.end())
                    it = sums.insert(q.value(0).toUInt(), std::array<double, 12>{});
                (*it)[m] += q.value(2).toDouble();
            }
        } else {
            qWarning("%s::on_butSave_clicked(): ERROR %s", ctx, qPrintable(q.lastError().text()));
        }
    }
    // Overtime: one statement a month, logged before it runs.
    const QString expression = o.advancedOvertime ? QStringLiteral("SUM(saldo_p)") : QStringLiteral("SUM(diff)");
    // Here m counts from 1. A failed query gives 0, and so does a month without rows, where SUM
    // yields NULL.
    const auto overtimeOfMonth = [&](uint uid, int m) {
        // arg() fills the lowest-numbered marker first, so the expression goes in last although %4
        // stands first in the text.
        const QString qryStr = QStringLiteral("SELECT %4 FROM atten a WHERE uid = %1 AND (date >= %2 AND date < %3)")
                                   .arg(uid)
                                   .arg(bounds[m - 1])
                                   .arg(bounds[m])
                                   .arg(expression);
        qDebug() << "qryStr: " << qryStr;
        if (!q.exec(qryStr)) {
            qWarning("%s::on_butSave_clicked(): ERROR %s", ctx, qPrintable(q.lastError().text()));
            return 0.0;
        }
        return q.next() ? q.value(0).toDouble() : 0.0;
    };
    int row = 1;
    for (const ReportKit::Person &p : people) {
        sheet->writeNum(row, 0, p.pid, cell);
        sheet->writeStr(row, 1, p.name.trimmed(), cell);
        sheet->writeStr(row, 2, p.group, cell);
        // Employment: `end` is the last second of the last employed day; none counts as open.
        const QPair<qint64, qint64> e = employment.value(p.uid, {0, 0});
        const qint64 begin = e.first;
        const qint64 end = e.second > 0 ? e.second : OpenEnd;
        const QDate beginDate = QDateTime::fromSecsSinceEpoch(begin).date();
        const QDate endDate = QDateTime::fromSecsSinceEpoch(end).date();
        // These are the person's seconds by month, not the heading texts of the outer scope. They
        // are all zero in the overtime report, which does not fill sums.
        const std::array<double, 12> months = sums.value(p.uid, std::array<double, 12>{});
        double total = 0;
        for (int m = 1; m <= 12; ++m) {
            const int col = m + 2;
            const QDate first(year, m, 1);
            // True when employment overlaps any part of the month. With a begin on 15 March,
            // February fails and March passes. Overtime is queried only for such months.
            if (begin < bounds[m] && end > bounds[m - 1]) {
                const double secs = work ? months[m - 1] : overtimeOfMonth(p.uid, m);
                // Only positive months count, matching the cells that show a value: 3600, -1800
                // and 7200 give a total of 10800.
                if (secs > 0)
                    total += secs;
                timeCell(row, col, secs, cell);
            } else if (beginDate > first || endDate < first) {
                sheet->writeStr(row, col, outside, greyCell);
            } else {
                // Reached only when the end falls exactly on the month's first midnight: it is not
                // later than the bound, yet its date is not before the first day.
                sheet->writeBlank(row, col, cell);
            }
        }
        // A total of 59 seconds or less is left blank; the month cells have no such limit.
        if (total > 59)
            timeCell(row, 15, total, totalCell);
        else
            sheet->writeBlank(row, 15, cell);
        ++row;
    }
    ReportKit::Result result;
    // Row 0 holds the headings, so three people leave row at 4 and give 3.
    result.rows = row - 1;
    ReportKit::save(*book, fileName, result);
    return result;
}
