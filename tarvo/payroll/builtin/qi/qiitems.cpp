/*
 * Builds the tab-separated lines of the Qi items and appends them to exportList. An item without a
 * code gives no lines. Items 0 to 6 pass through itemDays, which reads the days of several people
 * at once, and then appendItemLines, which formats one person's share; items joins both steps for
 * one person. Item 7 takes its rows from the holiday compensation statement through the shared
 * x.query, so nothing else may run on that query until its loop ends.
 */
#include "qiitems.h"

#include "deprecatedpamexportsexec.h"
#include "lumera/holidaycompensation.h"
#include "itemvalues.h"
#include "pamtargets.h"
#include "simpleitems.h"

#include <QLocale>
#include <QSqlError>
#include <QtDebug>

namespace QiExport {

using ItemValues::Item;

QString periodText(const QDate &d)
{
    return QLocale::system().monthName(d.month(), QLocale::LongFormat) + QLatin1Char(' ') + QString::number(d.year());
}

namespace {

// An invalid time gives an empty string, so a day missing from mapBeginEnd leaves its two time
// fields blank but still gets its line.
QString stamp(const QDateTime &t)
{
    return t.isValid() ? t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QStringLiteral(".000") : QString();
}

// The position is the item's key: itemDays takes Items[keyCode], so moving an entry would put its
// days under another item's code.
const Item Items[] = {
    {"diff < 0", "diff", Item::Absolute},
    {"dow = 6", "work", Item::Premium},
    {"dow = 7", "work", Item::Premium},
    {"night > 0", "night"},
    {"diff > 0", "diff"},
    {"hid > 0", "work", Item::Premium},
    {"1", "vouchers"},
};
const Item Paid{"saldo_p > 0", "saldo_p"};

QString itemCode(const DeprecatedPamExportsExec &x, int keyCode)
{
    return x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Qi"), keyCode)).toString();
}

void addLine(DeprecatedPamExportsExec &x, const QString &curPid, const QString &code, const QString &month,
             const QString &begin, const QString &end, double quantity, double hours)
{
    x.exportList << QStringLiteral("%1\t%2\t%3\t\t\t\t%4\t%5\t%6\t%7\t\t\t\t6")
                        .arg(x.field(curPid), month, x.field(code), begin, end, ItemValues::fixed2(quantity),
                             ItemValues::fixed2(hours));
}

} // namespace

QList<PeopleItems::Days> itemDays(DeprecatedPamExportsExec &x, const QList<int> &uids)
{
    // A null keeps the place of an item without a code, so the result can still be indexed by
    // keyCode.
    QList<const Item *> items;
    for (int keyCode = 0; keyCode <= 6; ++keyCode)
        items << (itemCode(x, keyCode).isEmpty()                  ? nullptr
                  : x.advancedOvertime && keyCode == 4 ? &Paid
                                                                   : &Items[keyCode]);
    return PeopleItems::read(x, items, uids, "DeprecatedPamExportsExec::getQiIpseCode() ERROR [from atten] :");
}

void appendItemLines(DeprecatedPamExportsExec &x, int keyCode, const QString &curPid, const QDate &when,
                     const QHash<uint, QHash<QString, QDateTime>> &mapBeginEnd, const QMap<uint, uint> &fundMap,
                     const QList<PeopleItems::Day> &days)
{
    if (keyCode < 0 || keyCode > 6)
        return;
    const QString code = itemCode(x, keyCode);
    if (code.isEmpty())
        return;
    double sum = 0;
    for (const PeopleItems::Day &d : days) {
        const double secs = d.seconds;
        // Items 0 and 6 are gathered into one line for the month. Item 0 sums hours: 1800 and 5400
        // seconds give 0.5 + 1.5 = 2.00. Item 6 reads vouchers, so its values are added without
        // the division by 3600.
        if (keyCode == 0) {
            sum += secs / 3600.0;
            continue;
        }
        if (keyCode == 6) {
            sum += secs;
            continue;
        }
        const double hours = secs / 3600.0;
        if (hours <= 0)
            continue;
        const QDate day = x.periodDays().date(d.date);
        const uint dom = uint(day.day());
        const uint fund = fundMap.value(dom);
        const QHash<QString, QDateTime> be = mapBeginEnd.value(dom);
        // The quantity is the item's share of the day's fund: 14400 seconds against a fund of
        // 28800 give 0.50 beside 4.00 hours. A fund that is absent or 0 gives 0.00 instead of a
        // division by zero.
        addLine(x, curPid, code, periodText(day), stamp(be.value(QStringLiteral("begin"))), stamp(be.value(QStringLiteral("end"))),
                fund ? secs / double(fund) : 0.0, hours);
    }
    if ((keyCode == 0 || keyCode == 6) && sum > 0) {
        const QDate last(when.year(), when.month(), when.daysInMonth());
        addLine(x, curPid, code, periodText(when), stamp(QDateTime(when, QTime(0, 0))), stamp(QDateTime(last, QTime(23, 59, 59))),
                sum, sum);
    }
}

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid, const QDate &when,
           const QHash<uint, QHash<QString, QDateTime>> &mapBeginEnd, const QMap<uint, uint> &fundMap)
{
    if (keyCode < 0 || keyCode > 7)
        return;
    const QString code = itemCode(x, keyCode);
    if (code.isEmpty())
        return;
    if (keyCode != 7) {
        appendItemLines(x, keyCode, curPid, when, mapBeginEnd, fundMap, itemDays(x, {selUid}).value(keyCode).value(selUid));
        return;
    }
    // The month goes in as one number, year times 100 plus month: March 2024 is 202403.
    if (!selectHolidayCompensation(x, selUid, when.year() * 100 + when.month(), false, QString(),
                                   "DeprecatedPamExportsExec::getQiIpseCode()")) {
        qWarning().noquote() << "DeprecatedPamExportsExec::getQiIpseCode() ERROR [from atten] :" << x.query.lastError().text();
        return;
    }
    while (x.query.next()) {
        if (x.query.value(1).toDouble() != 0 || x.query.value(2).toDouble() > 0)
            continue;
        const double hours = x.query.value(0).toDouble() / 3600.0;
        if (hours <= 0)
            continue;
        const QDate day = QDateTime::fromSecsSinceEpoch(x.query.value(3).toLongLong()).date();
        addLine(x, curPid, code, periodText(day), stamp(QDateTime(day, QTime(0, 0))), stamp(QDateTime(day, QTime(23, 59, 59))),
                1.0, hours);
    }
}

} // namespace QiExport
