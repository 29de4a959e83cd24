/*
 * Turns one computed item of one person into "ZTXTD" lines at the end of x.exportList. The
 * configured code decides whether the item is written, the table gives its condition and column,
 * and each selected day yields hours and, divided by that day's fund, a day count. Standby needs
 * two reads, the funds and then the hours. Both run on the shared x.query, so the funds are copied
 * into a hash before the second read starts.
 */
#include "klemtawitems.h"

#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "pamtargets.h"

#include <QSqlError>
#include <QtDebug>

#include <cmath>

namespace KlemtawExport {

using ItemValues::Item;

namespace {

// Items of the Klemtaw list; 4 and 5 depend on advancedOvertime.
const Item &item(int keyCode, bool advanced)
{
    // The position in the table is the item number, so rows can't be reordered or inserted without
    // changing which configured code they belong to. Items 4 and 5 overlap: a day over its fund
    // with dow 6 matches both.
    static const Item items[] = {
        {"diff < 0", "diff", Item::Absolute},
        {"dow = 6", "work", Item::Premium},
        {"dow = 7", "work", Item::Premium},
        {"night > 0", "night"},
        {"diff > 0", "diff"},
        {"diff > 0 AND (hid > 0 OR dow > 5)", "diff"},
        {"hid > 0", "work", Item::Premium},
        {"shift = 2 AND work > 0", "work"},
        {"readBegin > 0", nullptr, Item::Standby},
    };
    static const Item paid4{"saldo_p > 0", "saldo_p"};
    static const Item paid5{"saldo_p > 0 AND (hid > 0 OR dow > 5)", "saldo_p"};
    if (advanced && keyCode == 4)
        return paid4;
    if (advanced && keyCode == 5)
        return paid5;
    // Has no range check of its own; items() turns away numbers outside 0 to 8 before it gets
    // here.
    return items[keyCode];
}

} // namespace

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &lineTail, bool isDays05)
{
    if (keyCode < 0 || keyCode > 8)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Klemtaw"), keyCode)).toString();
    if (code.isEmpty())
        return;
    const Item &it = item(keyCode, x.advancedOvertime);
    // Standby by calendar day, each day with its own fund.
    QHash<qint64, QPair<double, double>> funds;
    if (it.kind == Item::Standby) {
        if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT uid, at.date, fond, expFund FROM atten at WHERE (at.date >= %1 AND "
                                                           "at.date < %2) AND (%UID)")
                                                .arg(x.beginD)
                                                .arg(x.endD),
                                         QStringLiteral("at.uid"), selUid, QStringLiteral("at.date"))) {
            qWarning().noquote() << x.query.lastError().text();
            return;
        }
        while (x.query.next())
            funds.insert(x.query.value(1).toLongLong(), {x.query.value(2).toDouble(), x.query.value(3).toDouble()});
        if (!ItemValues::selectItem(x, it, selUid))
            return;
    } else {
        Item withFund = it;
        // For item 3 the text becomes "night, 0, fond, expFund": the value is read at position 2,
        // the 0 only holds position 3, and the funds follow at 4 and 5. cols must outlive the
        // read, because withFund.column just points into it.
        const QByteArray cols = (QString::fromLatin1(it.column) + QStringLiteral(", 0, fond, expFund")).toLatin1();
        withFund.column = cols.constData();
        if (it.kind != Item::Premium)
            withFund.kind = Item::Plain; // the columns above, read below by position
        if (!ItemValues::selectItem(x, withFund, selUid))
            return;
    }
    const QString pid = x.uid2pidMap.value(uint(selUid)).rightJustified(6, QLatin1Char(' '));
    while (x.query.next()) {
        double hours;
        double fond, expFund;
        if (it.kind == Item::Standby) {
            hours = x.query.value(3).toDouble(); // whole hours
            const QPair<double, double> day = funds.value(x.query.value(1).toLongLong());
            fond = day.first;
            expFund = day.second;
        } else {
            // The kind is taken from it, not withFund, whose Absolute was replaced by Plain above.
            // A diff of -5400 seconds gives 1.5 hours.
            hours = it.kind == Item::Absolute ? qAbs(x.query.value(2).toDouble()) / 3600.0 : x.query.value(2).toDouble() / 3600.0;
            fond = x.query.value(4).toDouble();
            expFund = x.query.value(5).toDouble();
        }
        // The day's own fond wins and expFund steps in when it is 0. With 28800 the fund is 8
        // hours, so 4 hours count as 0.5 day.
        const double fund = (fond > 0 ? fond : expFund) / 3600.0;
        double days = 0;
        if (fund > 0) {
            days = hours / fund;
        } else {
            qWarning() << "DeprecatedPamExportsExec::getKlemtawIpseCode(): a day without fund, uid" << selUid
                       << "- day count written as 0";
        }
        // With isDays05 a broken day count becomes the half above its whole part: 1.25 and 1.75
        // both give 1.5, while 2.0 stays.
        if (isDays05 && days != std::floor(days))
            days = std::floor(days) + 0.5;
        const QString dd = ItemValues::day(x.query.value(1).toLongLong(), QStringLiteral("dd"));
        // The day stands twice, as start and end. The next field is 1 only for exactly one day,
        // otherwise 0.
        x.exportList << QStringLiteral("ZTXTD,%1,%2,%3,%4,%5,%6,%7,%8")
                            .arg(x.field(pid), x.field(code).leftJustified(5, QLatin1Char(' ')), dd, dd,
                                 QStringLiteral("%1").arg(days == 1.0 ? 1 : 0, 3),
                                 QStringLiteral("%1").arg(days, 5, 'f', 1), QStringLiteral("%1").arg(hours, 7, 'f', 2),
                                 lineTail);
    }
}

} // namespace KlemtawExport
