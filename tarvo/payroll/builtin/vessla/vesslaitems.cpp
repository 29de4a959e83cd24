/*
 * Writes one of nine computed attendance items as ";"-separated lines with an H:MM duration. The
 * key code picks both the configured payroll code and the row condition; selectItem then leaves
 * its rows in x.query, which the loop reads with the person in column 0 and the day in column 1.
 * That shared query must not be reused until the loop has ended.
 */
#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "itemvalues.h"
#include "pamtargets.h"
#include "simpleitems.h"
#include "timehelpers.h"

namespace VesslaExport {

using ItemValues::Item;

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid)
{
    if (keyCode < 0 || keyCode > 8)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Vessla"), keyCode)).toString();
    if (code.isEmpty())
        return;
    // Only items 4 and 5 have a variant: with advancedOvertime set they read saldo_p, not diff.
    const bool advanced = (keyCode == 4 || keyCode == 5) &&
                          GlobalSettings::variableGet(QStringLiteral("advancedOvertime"), 0).toInt() != 0;
    static const Item items[] = {
        {"diff < 0", "diff", Item::Absolute}, // the day's own shortfall, not the running balance
        {"dow = 6", "work", Item::Premium},
        {"dow = 7", "work", Item::Premium},
        {"night > 0", "night"},
        {"diff > 0 AND dow < 6", "diff"},
        {"diff > 0 AND dow > 5", "diff"},
        {"hid > 0", "work", Item::Premium},
        {"shift = 2 AND work > 0", "work"},
        {"readBegin > 0", nullptr, Item::Standby},
    };
    static const Item paid4{"saldo_p > 0 AND dow < 6", "saldo_p"};
    static const Item paid5{"saldo_p > 0 AND dow > 5", "saldo_p"};
    const Item &item = advanced && keyCode == 4 ? paid4 : advanced && keyCode == 5 ? paid5 : items[keyCode];
    if (!ItemValues::selectItem(x, item, selUid))
        return;
    while (x.query.next()) {
        qint64 secs = qint64(ItemValues::itemSeconds(x, item));
        // Standby keeps whole hours: 7.75 hours become 7, so 25200 seconds.
        if (item.kind == Item::Standby)
            secs = qint64(ItemValues::hoursOf(x, item)) * 3600;
        x.exportList << QStringLiteral("%1;%2;%3;%4")
                            .arg(x.field(x.uid2pidMap.value(x.query.value(0).toUInt())),
                                 ItemValues::day(x.query.value(1).toLongLong(), QStringLiteral("dd.MM.yyyy")), x.field(code),
                                 x.remove1st0from(secsToTimeString(secs, 2, false)));
    }
}

} // namespace VesslaExport
