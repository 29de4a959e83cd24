/*
 * Appends one ";"-separated line per selected day for one person and one computed item. The table
 * shared with Reroz supplies the item, and items 0 and 2 are replaced here before the read.
 */
#include "kodasitems.h"

#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "kodasrerozitems.h"
#include "pamtargets.h"


namespace KodasExport {

using ItemValues::Item;
using KodasRerozItems::hours;
using KodasRerozItems::item;

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid)
{
    if (keyCode < 0 || keyCode > 8)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Kodas"), keyCode)).toString();
    if (code.isEmpty())
        return;
    Item it = item(keyCode);
    QString order;
    if (keyCode == 0) {
        // The day's own shortfall: the running balance would repeat every earlier day's.
        it = {"diff < 0", "diff", Item::Absolute};
    } else if (keyCode == 2) {
        // Paid overtime has a value for each day and is listed by day, while the running balance
        // is taken once, from the newest matching day.
        if (x.advancedOvertime) {
            it = {"saldo_p > 0 AND hid IS NULL AND dow < 6", "saldo_p"};
        } else {
            // The balance of the latest day with time over.
            it = {"diff > 0", "saldo"};
            order = QStringLiteral("at.date DESC LIMIT 1");
        }
    }
    if (!ItemValues::selectItem(x, it, selUid, order))
        return;
    while (x.query.next()) {
        const QString dd = ItemValues::day(x.query.value(1).toLongLong(), QStringLiteral("dd"));
        // %4 is used twice, so a record of the 7th ends in 07;07.
        x.exportList << QStringLiteral("%1;%2;%3;%4;%4")
                            .arg(x.field(x.uid2pidMap.value(x.query.value(0).toUInt())), x.field(code),
                                 ItemValues::fixed2(hours(x, it)), dd);
    }
}

} // namespace KodasExport

