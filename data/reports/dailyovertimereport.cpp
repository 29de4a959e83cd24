/*
 * Collects a person's overtime for a month from SQL and writes it to a workbook, one sheet line
 * per stretch. write() lays out the sheet, then calls rows() for each person and numbers the lines
 * on across people, so a person without overtime takes no line. rows() reads either the intervals
 * of one interruption type or the day records matched with the group's shift times, and hands back
 * finished clock texts next to the length in seconds. Only the length still has to be formatted by
 * the options, through timeCellValue().
 */
#include "dailyovertimereport.h"

#include <QDateTime>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

namespace {

using namespace sheets;

// The position is the column number: write() puts entry c into column c and fills the cells below
// by the same fixed numbers. A new heading means changing the cell numbers and the count of 8
// there too.
const char *const Headers[] = {
    QT_TRANSLATE_NOOP("DialogDailyOvertime", "OS.ČÍSLO"), QT_TRANSLATE_NOOP("DialogDailyOvertime", "MENO"),
    QT_TRANSLATE_NOOP("DialogDailyOvertime", "SKUPINA"),  QT_TRANSLATE_NOOP("DialogDailyOvertime", "DEŇ"),
    QT_TRANSLATE_NOOP("DialogDailyOvertime", "NADČAS"),   QT_TRANSLATE_NOOP("DialogDailyOvertime", "OD"),
    QT_TRANSLATE_NOOP("DialogDailyOvertime", "DO"),       QT_TRANSLATE_NOOP("DialogDailyOvertime", "POZNÁMKA"),
};

// A time of day as "hh:mm:ss"; midnight (0) as an empty text.
QString clock(qint64 secs)
{
    // The empty text comes from the invalid QVariant that timeCellValue() returns for 0, which
    // converts to an empty string.
    return DailyOvertimeReport::timeCellValue(double(secs), false).toString();
}

// A shift's fixed start and end in seconds of the day; both stay 0 when no shift row matches.
struct Fixed
{
    qint64 entry = 0, leave = 0;
};

void logError(const QSqlQuery &q)
{
    qWarning("DialogDailyOvertime::on_butSave_clicked(): ERROR %s", qPrintable(q.lastError().text()));
}

} // namespace

QVariant DailyOvertimeReport::timeCellValue(double secs, bool decimal)
{
    if (secs <= 0)
        return QVariant();
    if (decimal)
        return secs / 3600.0;
    return ReportKit::timeText(qint64(secs), 3);
}

// A failed read of the intervals or of the day records returns an empty list. Both paths skip
// lengths of 0 or less, so a returned row has a positive `secs`.
QList<DailyOvertimeReport::Row> DailyOvertimeReport::rows(const ReportKit::Person &p, const QDate &month, const Options &o)
{
    QList<Row> out;
    QSqlQuery q;
    if (o.fromInterruption) {
        q.prepare(QStringLiteral("SELECT ad.from, ad.duration, ad.note FROM atten_data ad WHERE ad.del = 0 AND uid = ? "
                                 "AND ad.from >= ? AND ad.from < ? AND ad.iid = ? ORDER BY ad.from"));
        q.addBindValue(p.uid);
        // The range is half open: an interval starting exactly at the upper bound belongs to the
        // next month. It runs from `month` to the same day one month later, so `month` has to be
        // the first day to cover a calendar month.
        q.addBindValue(ReportKit::dayStart(month));
        q.addBindValue(ReportKit::dayStart(month.addMonths(1)));
        q.addBindValue(o.iid);
        if (!q.exec())
            return out;
        while (q.next()) {
            const qint64 from = q.value(0).toLongLong(), duration = q.value(1).toLongLong();
            if (duration <= 0)
                continue;
            const QDateTime start = QDateTime::fromSecsSinceEpoch(from);
            Row r;
            // An interval running past midnight stays on its starting day, and `to` is just a
            // clock time: 7200 s from 23:00:00 end at 01:00:00.
            r.day = start.date().day();
            r.secs = duration;
            r.from = start.time().toString(QStringLiteral("hh:mm:ss"));
            r.to = QDateTime::fromSecsSinceEpoch(from + duration).time().toString(QStringLiteral("hh:mm:ss"));
            r.note = q.value(2).toString();
            out << r;
        }
        return out;
    }
    // Fixed times by shift and weekday; a row of weekday 0 stands for every day.
    QHash<QPair<int, int>, Fixed> shifts;
    q.prepare(QStringLiteral("SELECT shift, dow, fixed_entry, fixed_leave FROM shifts sh WHERE gid = ?"));
    q.addBindValue(p.gid);
    if (q.exec()) {
        while (q.next())
            shifts.insert({q.value(0).toInt(), q.value(1).toInt()}, {q.value(2).toLongLong(), q.value(3).toLongLong()});
    } else {
        logError(q);
    }
    q.prepare(QStringLiteral("SELECT a.date, a.entry, a.leave, a.diff, shift, overtimeNote, a.fond, a.dow FROM atten a "
                             "WHERE uid = ? AND a.month = ? ORDER BY a.date"));
    q.addBindValue(p.uid);
    q.addBindValue(ReportKit::monthNumber(month));
    if (!q.exec()) {
        logError(q);
        return out;
    }
    while (q.next()) {
        const qint64 diff = q.value(3).toLongLong();
        if (diff <= 0)
            continue;
        const QDate date = QDateTime::fromSecsSinceEpoch(q.value(0).toLongLong()).date();
        const qint64 entry = q.value(1).toLongLong();
        qint64 leave = q.value(2).toLongLong();
        const int shift = q.value(4).toInt();
        const QString note = q.value(5).toString();
        const qint64 fond = q.value(6).toLongLong();
        // A stored weekday above 0 wins; otherwise it comes from the date, where Qt counts Monday
        // as 1 and Sunday as 7. The shift's row for that weekday is tried first, then its row for
        // weekday 0.
        const int dow = q.value(7).toInt() > 0 ? q.value(7).toInt() : date.dayOfWeek();
        const Fixed f = shifts.value({shift, dow}, shifts.value({shift, 0}));
        bool afterMidnight = false;
        // The stored leave counts on past midnight: 111600 (31 hours) becomes 25200, which is
        // 07:00:00 of the next day. Exactly 86400 stays as it is and belongs to the same day.
        if (leave > 86400) {
            leave -= 86400;
            afterMidnight = true;
        }
        if (fond > 0) {
            qint64 early = 0;
            if (entry < f.entry) {
                early = f.entry - entry;
                out << Row{date.day(), early, clock(entry), clock(f.entry), note};
            }
            if (leave > f.leave) {
                qint64 late = leave - f.leave;
                // When early and late together exceed the day's difference, the surplus comes off
                // the late end. With fixed times 08:00 to 16:00, presence 07:30 to 17:00 and a
                // difference of 4500 s, early is 1800 and late 3600, so excess is 900: late
                // becomes 2700 and the stretch ends at 16:45:00. Cutting late and leave by the
                // same amount keeps the length equal to the span between the two clock times.
                const qint64 excess = early + late - diff;
                if (excess > 0) {
                    late -= excess;
                    leave -= excess;
                }
                // A late part eaten up by the early one gives no row.
                if (late > 0)
                    out << Row{afterMidnight ? date.addDays(1).day() : date.day(), late, clock(f.leave), clock(leave), note};
            }
        } else {
            // The day taken off above is added back, as leave may now be smaller than entry. Entry
            // 18:00:00 and leave 02:00:00 give 28800 s; with a difference of 7200 the excess is
            // 21600, leave drops to -14400 and ends up as 20:00:00, which is entry plus
            // difference.
            const qint64 presence = leave - entry + (afterMidnight ? 86400 : 0);
            const qint64 excess = presence - diff;
            if (excess > 0)
                leave -= excess;
            // Pulled back before midnight: the clock time of the day before.
            if (leave < 0)
                leave += 86400;
            out << Row{date.day(), diff, clock(entry), clock(leave), note};
        }
    }
    return out;
}

ReportKit::Result DailyOvertimeReport::write(const QString &fileName, const QDate &month,
                                             const QList<ReportKit::Person> &people, const Options &o)
{
    std::unique_ptr<Book> book = ReportKit::newBook(fileName, o.useXlsx);
    Sheet *sheet = ReportKit::addSheet(*book, QStringLiteral("Denný report nadčas. h. %1"), month.toString(QStringLiteral("MM-yyyy")));
    ReportKit::setUpPage(sheet, true);
    Format *head = ReportKit::borderedFormat(*book);
    Format *noteFmt = book->addFormat();
    noteFmt->setWrap(true);
    noteFmt->setShrinkToFit(true);
    Format *number = book->addFormat();
    number->setNumFormat(book->addCustomNumFormat(QStringLiteral("#0.00")));
    sheet->setCol(1, 1, 20);
    sheet->setCol(2, 2, 25);
    sheet->setCol(3, 3, 6);
    sheet->setCol(4, 6, 10);
    sheet->setCol(7, 7, 30);
    for (int c = 0; c < 8; ++c)
        sheet->writeStr(0, c, ReportKit::translated("DialogDailyOvertime", Headers[c]), head);
    int row = 1;
    for (const ReportKit::Person &p : people) {
        for (const Row &r : rows(p, month, o)) {
            sheet->writeNum(row, 0, p.pid);
            sheet->writeStr(row, 1, p.name.trimmed());
            sheet->writeStr(row, 2, p.group);
            sheet->writeNum(row, 3, r.day);
            const QVariant value = timeCellValue(double(r.secs), o.timeDec);
            // The cell keeps the hours to six places while its format shows two: 1000 s are stored
            // as 0.277778 and displayed as 0.28.
            if (o.timeDec)
                sheet->writeNum(row, 4, std::floor(value.toDouble() * 1000000.0 + 0.5) / 1000000.0, number);
            else
                sheet->writeStr(row, 4, value.toString());
            sheet->writeStr(row, 5, r.from);
            sheet->writeStr(row, 6, r.to);
            sheet->writeStr(row, 7, r.note, noteFmt);
            ++row;
        }
    }
    ReportKit::freezeHeader(sheet);
    ReportKit::Result result;
    result.rows = row - 1;
    ReportKit::save(*book, fileName, result);
    return result;
}
