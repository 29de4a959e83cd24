/*
 * Builds the lines of one payroll text file, person by person, from attendance rows in the
 * database. exportPerson() first loads the work and the fund of each day into two maps, then walks
 * the person's interruptions by start time, and last asks for items 0 to 8. Sick leave and family
 * care on consecutive days are joined into one line; the rest go out by day. Lines are appended to
 * x.exportList. The statements here share the one x.query, so the rows of one have to be used up
 * before the next is run.
 */
#include "tessalexport.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "itemvalues.h"
#include "pamtargets.h"
#include "timehelpers.h"

#include <QSqlError>
#include <QtDebug>

#include <cmath>

namespace TessalExport {

using ItemValues::Item;

// Adding 0.5 before floor() rounds at the fourth decimal, then the six significant digits shorten
// larger values further: 123.45678 becomes 123.4568 and is written as 123.457. Trailing zeros are
// dropped, so 8 hours read "8".
QString value(double v)
{
    return QString::number(std::floor(v * 10000 + 0.5) / 10000, 'g', 6);
}

namespace {

QString dayText(const DeprecatedPamExportsExec &x, int day)
{
    // Only the day number comes from the caller. Month and year are those of x.periodDate, so the
    // day has to belong to that month; an invalid date would give an empty text.
    return QDate(x.periodDate.year(), x.periodDate.month(), day).toString(QStringLiteral("ddMMyyyy"));
}

QString line(DeprecatedPamExportsExec &x, const QString &pid, const QString &code, double v, const QString &from,
             const QString &to)
{
    // The five texts go in through a single arg() call, which fills its places in one pass, so a
    // percent sign with a digit inside a code is not taken for another place.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(x.periodYear)
        .arg(x.periodMonth)
        .arg(x.field(pid), x.field(code), value(v), from, to);
}

} // namespace

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid)
{
    // A row's position is its keyCode, so a row cannot be moved or inserted without shifting the
    // meaning of the codes stored in the settings.
    static const Item table[] = {
        {"diff < 0", "diff", Item::Absolute}, // the day's own shortfall, not the running balance
        {"dow = 6", "work", Item::Premium},
        {"dow = 7", "work", Item::Premium},
        {"night > 0", "night"},
        {"diff > 0", "diff"}, // advancedOvertime: saldo_p
        {"hid > 0 AND dow < 6 AND freeDay = 1", "expFund, inters"},
        {"hid > 0", "work", Item::Premium},
        {"1", "bonus"},
        {"readBegin > 0", nullptr, Item::Standby},
    };
    if (keyCode < 0 || keyCode > 8)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Tessal"), keyCode)).toString();
    if (code.isEmpty())
        return;
    // A copy, because the static table serves later calls too, and the overtime row may be
    // exchanged for saldo_p in this call only.
    Item item = table[keyCode];
    if (keyCode == 4 && x.advancedOvertime)
        item = {"saldo_p > 0", "saldo_p"};
    if (!ItemValues::selectItem(x, item, selUid))
        return;
    if (keyCode == 2)
        qDebug() << "dbrows=" << x.query.size() << tsToDateString(x.beginD) << tsToDateString(x.endD);
    while (x.query.next()) {
        // A paid holiday during sick leave or family care ends the item for the person.
        if (keyCode == 5) {
            // Columns 0 and 1 are the person and the date, so expFund is column 2 and inters
            // column 3. Lines already appended for earlier days stay in the list.
            const QString inters = x.query.value(3).toString();
            if (inters.contains(QLatin1String("PN")) || inters.contains(QLatin1String("OCR")))
                return;
        }
        const double hours = ItemValues::hoursOf(x, item);
        if (hours <= 0)
            continue;
        const QString day = ItemValues::day(x.query.value(1).toLongLong(), QStringLiteral("ddMMyyyy"));
        x.exportList << line(x, x.uid2pidMap.value(x.query.value(0).toUInt()), code, hours, day, day);
    }
}

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Tessal"), QStringLiteral("Tessal"))
{
    x.separator = QStringLiteral("|");
    // exportPerson() compares the iid of each row with these two numbers to decide which rows are
    // joined into a span.
    x.pnInter = GlobalSettings::variableGet(QStringLiteral("pnInter"), 15).toInt();
    x.ocrInter = GlobalSettings::variableGet(QStringLiteral("ocrInter"), 14).toInt();
}

QString Writer::fileName() const
{
    return QStringLiteral("ds%1%2.txt").arg(monthText, x.periodYear);
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    auto failed = [&] { qWarning().noquote() << "DeprecatedPamExportsExec::runExportTessal() Error:" << x.query.lastError().text(); };

    // Both maps are keyed by the day of the month and hold seconds. A failed statement is only
    // logged: its map stays empty and the export of the person goes on.
    QHash<int, double> workByDay, fundByDay;
    if (ItemValues::selectForPerson(x, QStringLiteral("SELECT dom, work FROM atten WHERE date >= %1 AND date < %2 AND %UID AND total > 0")
                                           .arg(x.beginD)
                                           .arg(x.endD),
                                    QStringLiteral("uid"), uid, QStringLiteral("date"))) {
        while (x.query.next())
            if (x.query.value(1).toDouble() > 0)
                workByDay.insert(x.query.value(0).toInt(), x.query.value(1).toDouble());
    } else {
        failed();
    }
    bool allDay = false;
    double refValue = 0;
    if (ItemValues::selectForPerson(x, QStringLiteral("SELECT g.refFund, g.refFundValue, g.refFundAllDay FROM people p JOIN `groups` g ON g.gid = "
                                                      "p.gid WHERE %UID"),
                                    QStringLiteral("p.uid"), uid, QString())) {
        if (x.query.next()) {
            // The group's fixed value replaces the fund of the day only when refFund and
            // refFundAllDay are both set.
            allDay = x.query.value(0).toInt() && x.query.value(2).toInt();
            refValue = x.query.value(1).toDouble();
        }
    } else {
        failed();
    }
    if (ItemValues::selectForPerson(x, QStringLiteral("SELECT dom, fond, expFund FROM atten WHERE date >= %1 AND date < %2 AND %UID")
                                           .arg(x.beginD)
                                           .arg(x.endD),
                                    QStringLiteral("uid"), uid, QStringLiteral("date"))) {
        while (x.query.next()) {
            const double fond = x.query.value(1).toDouble();
            // The first that applies wins: the group's value, a positive fond, then expFund. A day
            // with fond 0 and expFund 28800 gets 28800.
            fundByDay.insert(x.query.value(0).toInt(), allDay ? refValue : fond > 0 ? fond : x.query.value(2).toDouble());
        }
    } else {
        failed();
    }

    // An open sick-leave or family-care span is written with its own code when its sum is above 0:
    // under the code of the row after a gap a sick leave would go out as the care that follows it,
    // and tested by that row's value the span would be lost whenever the row is 0.
    QString spanCode;
    int spanFirst = 0, spanLast = 0;
    double spanSum = 0;
    // With no span open (spanLast is 0) this writes nothing and only resets, so callers need not
    // test first.
    auto closeSpan = [&] {
        if (spanLast && spanSum > 0)
            x.exportList << line(x, pid, spanCode, spanSum, dayText(x, spanFirst), dayText(x, spanLast));
        spanCode.clear();
        spanFirst = spanLast = 0;
        spanSum = 0;
    };
    int lastWorkDay = 0;
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT iid, ad.from, duration FROM atten_data ad WHERE %1 AND del = 0 AND %UID")
                                            .arg(periodCondition(QStringLiteral("ad.from"))),
                                     QStringLiteral("uid"), uid, QStringLiteral("ad.from"))) {
        failed();
    } else {
        // The rows are still being read from x.query while the body runs, so nothing called in it
        // may start another statement on that query.
        while (x.query.next()) {
            const int iid = x.query.value(0).toInt();
            const double duration = x.query.value(2).toDouble();
            // A shift booked whole on the next day counts there (on its own day it has no work
            // and its line would be lost).
            const qint64 from = x.bookedFrom(uid, uint(iid), x.query.value(1).toLongLong(), duration);
            // A work row of a day the month counts no work for: nothing, and the span goes on.
            if (!x.counted(uid, uint(iid), from))
                continue;
            const QString code = interCode(iid);
            const QDate date = QDateTime::fromSecsSinceEpoch(from).date();
            const int day = date.day();
            double v = 0;
            if (iid == 1) {
                // The work of the whole day from the map, not the duration of this row.
                v = workByDay.value(day) / 3600.0;
            } else if (iid == 3) {
                const double fund = fundByDay.value(day);
                // Vacation is written in days: 14400 s on a day with a fund of 28800 s gives 0.5.
                if (fund > 0)
                    v = duration / fund;
                else
                    qWarning() << "DeprecatedPamExportsExec::runExportTessal(): vacation on a day without fund, uid" << uid
                               << "day" << day << "written as 0";
            } else if (iid != 0) {
                v = duration / 3600.0;
            }
            if (iid == x.pnInter || iid == x.ocrInter) {
                if (!spanLast) {
                    spanFirst = spanLast = day;
                    spanSum = v;
                    spanCode = code;
                    continue;
                }
                if (day == spanLast) {
                    // A second row of the day joins the span: a new span on the same day would
                    // send the day twice, in two overlapping records.
                    spanSum += v;
                } else if (day == spanLast + 1) {
                    spanSum += v;
                    spanLast = day;
                    spanCode = code;
                } else {
                    closeSpan();
                    spanFirst = spanLast = day;
                    spanSum = v;
                    spanCode = code;
                }
                if (day == date.daysInMonth())
                    closeSpan();
                continue;
            }
            // The open span has to go out before the line of the row that ends it.
            closeSpan();
            if (iid == 1) {
                // v already holds the work of the whole day, so a second work row would repeat it:
                // two shifts of 4 h give one line of 8.
                if (day <= lastWorkDay)
                    continue;
                lastWorkDay = day;
            }
            if (!code.isEmpty() && v > 0)
                x.exportList << line(x, pid, code, v, dayText(x, day), dayText(x, day));
        }
        // A span that reaches the last row has no later row to close it.
        closeSpan();
    }
    for (int keyCode = 0; keyCode <= 8; ++keyCode)
        x.getTessalIpseCode(keyCode, uid);
}

} // namespace TessalExport
