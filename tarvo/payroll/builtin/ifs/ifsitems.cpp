/*
 * Turns computed items into "date;code;hours" lines for x.exportList. itemDays() reads a range of
 * keyCodes for many people through PeopleItems::read(), and appendItemLines() formats one person's
 * days of one item; items() joins the two steps for a single person and item. solveSameCodeInDay()
 * works on finished lines and merges those that share a day and a code.
 */
#include "ifsitems.h"

#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "optimal/optimalitemtable.h"
#include "simpleitems.h"

namespace IfsExport {

using ItemValues::Item;
using OptimalItems::optimalItem;

namespace {

QString itemCode(const DeprecatedPamExportsExec &x, int keyCode)
{
    if (keyCode < 0 || keyCode > 9)
        return QString();
    return x.itemCodes.value(QStringLiteral("exportPam.Ifs.QtwIpse.%1").arg(keyCode)).toString();
}

} // namespace

QList<PeopleItems::Days> itemDays(DeprecatedPamExportsExec &x, int first, int last, const QList<int> &uids)
{
    QList<const Item *> items;
    // A null entry holds the place of an item without a code, so the days of keyCode k stay at
    // index k - first.
    for (int keyCode = first; keyCode <= last; ++keyCode)
        items << (itemCode(x, keyCode).isEmpty() ? nullptr : &optimalItem(keyCode, x.advancedOvertime));
    return PeopleItems::read(x, items, uids);
}

void appendItemLines(DeprecatedPamExportsExec &x, int keyCode, const QList<PeopleItems::Day> &days)
{
    const QString code = itemCode(x, keyCode);
    if (code.isEmpty())
        return;
    const Item &item = optimalItem(keyCode, x.advancedOvertime);
    // Values other than standby come in seconds, so 27000 gives 7.5 hours; days at zero or below
    // write no line.
    for (const PeopleItems::Day &d : days) {
        // Standby in whole hours by calendar day.
        const double h = item.kind == Item::Standby ? d.hours : d.seconds / 3600.0;
        if (h > 0)
            x.exportList << QStringLiteral("%1;%2;%3")
                                .arg(ItemValues::day(d.date, QStringLiteral("yyyy-MM-dd")), x.field(code), ItemValues::fixed2(h));
    }
}

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid)
{
    appendItemLines(x, keyCode, itemDays(x, keyCode, keyCode, {selUid}).value(0).value(selUid));
}

QStringList solveSameCodeInDay(const QStringList &lines)
{
    // Grouping is by day of month alone, with year and month taken from the last line, so the
    // lines must all belong to one month. Two lines of the 5th with code A and 1.5 and 2 hours
    // become one with 3.5. The maps return days and codes in ascending order.
    QMap<int, QList<QPair<QString, double>>> days;
    int year = 0, month = 0;
    for (const QString &line : lines) {
        const QStringList p = line.split(QLatin1Char(';'));
        const QDate date = QDate::fromString(p.value(0), QStringLiteral("yyyy-MM-dd"));
        year = date.year();
        month = date.month();
        days[date.day()] << qMakePair(p.value(1), p.value(2).toDouble());
    }
    QStringList out;
    for (auto day = days.cbegin(); day != days.cend(); ++day) {
        QMap<QString, double> sums;
        for (const auto &pair : day.value())
            sums[pair.first] += pair.second;
        for (auto it = sums.cbegin(); it != sums.cend(); ++it)
            out << QStringLiteral("%1-%2-%3;%4;%5")
                       .arg(year)
                       .arg(month, 2, 10, QLatin1Char('0'))
                       .arg(day.key(), 2, 10, QLatin1Char('0'))
                       .arg(it.key(), ItemValues::fixed2(it.value()));
    }
    return out;
}

} // namespace IfsExport
