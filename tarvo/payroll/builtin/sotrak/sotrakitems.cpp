/*
 * Adds up one computed item of one person over the period and appends a single ";"-separated line,
 * which the Sotrak writer then recasts in its own layout. The keyCode picks a condition and a
 * column from a table, and the lock level narrows the days. Standby is summed from a list of days,
 * the other items from the rows left in x.query.
 */
#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "pamtargets.h"
#include "simpleitems.h"
#include "standbyitems.h"

namespace SotrakExport {

using ItemValues::Item;

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid, uchar closType)
{
    if (keyCode < 0 || keyCode > 10)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Sotrak"), keyCode)).toString();
    if (code.isEmpty())
        return;
    static const Item items[] = {
        {"diff < 0", "diff", Item::Absolute},
        {"dow = 6", "work", Item::Premium},
        {"dow = 7", "work", Item::Premium},
        {"night > 0", "night"},
        {"diff > 0", "diff"},
        {"hid > 0", "work", Item::Premium},
        {"shift = 2 AND work > 0", "work"},
        {"readBegin > 0", "0"},
        {"readBegin > 0", nullptr, Item::Standby}, // by calendar day, below
        {"1", "work"},
        {"1", "vouchers"},
    };
    static const Item paid{"saldo_p > 0", "saldo_p"};
    // With advanced overtime, item 4 counts saldo_p in place of the positive diff.
    const Item &item = x.advancedOvertime && keyCode == 4 ? paid : items[keyCode];
    const QString lock = QStringLiteral("`lock` >= %1").arg(int(closType));
    // One line with the month's total.
    double total = 0;
    QDate day;
    if (keyCode == 8) {
        // Standby hours by calendar day, on the days at the lock level.
        bool read = false;
        const QList<StandbyItems::Day> days =
            StandbyItems::personDays(x, selUid, {QString(), QStringLiteral("ok > 0 AND ") + lock, QString()}, &read);
        if (!read)
            return;
        for (const StandbyItems::Day &d : days) {
            total += d.standby / 3600.0;
            day = QDateTime::fromSecsSinceEpoch(d.date).date();
        }
    } else {
        // The Item holds a bare pointer into this array, so the array has to outlive the call
        // below.
        const QByteArray condition = QByteArray(item.condition) + QByteArray(" AND ") + lock.toLatin1();
        if (!ItemValues::selectItem(x, Item{condition.constData(), item.column, item.kind}, selUid))
            return;
    }
    // Item 8 was summed above and must not touch x.query here. Item 10 is a plain count, so it is
    // not divided by 3600 as seconds are.
    while (keyCode != 8 && x.query.next()) {
        total += keyCode == 10 ? x.query.value(2).toDouble() : ItemValues::itemSeconds(x, item) / 3600.0;
        day = QDateTime::fromSecsSinceEpoch(x.query.value(1).toLongLong()).date();
    }
    // A total above zero means at least one row was read, so `day` is valid. Its month and year
    // are joined without padding: March 2024 gives 32024.
    if (total > 0)
        x.exportList << QStringLiteral("1;%1;%2;0;%3;%4;0;0")
                            .arg(QString::number(day.month()) + QString::number(day.year()), x.field(curPid),
                                 x.field(code), ItemValues::fixed2(total));
}

} // namespace SotrakExport
