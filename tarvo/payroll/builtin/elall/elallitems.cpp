/*
 * Writes one item of one person as fixed-width lines: the item number picks a condition and a
 * value from a table, selectItem runs the matching statement on `x.query`, and each row becomes a
 * line in `exportList`. An item without a code in `itemCodes` adds nothing.
 */
#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "pamtargets.h"
#include "simpleitems.h"

namespace ElallExport {

using ItemValues::Item;

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid)
{
    if (keyCode < 0 || keyCode > 8)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Elall"), keyCode)).toString();
    if (code.isEmpty())
        return;
    static const Item items[] = {
        {"diff < 0", "diff", Item::Absolute},
        {"dow = 6", "work", Item::Premium},
        {"dow = 7", "work", Item::Premium},
        {"night > 0", "night"},
        {"diff > 0", "diff"},
        {"diff > 0", "diff"},
        {"hid > 0", "work", Item::Premium},
        {"shift = 2 AND work > 0", "work"},
        {"readBegin > 0", nullptr, Item::Standby},
    };
    static const Item paid{"saldo_p > 0", "saldo_p"};
    // `keyCode` is the table's index, so the order of its rows is fixed. With advanced overtime,
    // items 4 and 5 read `saldo_p` instead of `diff`.
    const Item &item = (keyCode == 4 || keyCode == 5) && x.advancedOvertime ? paid : items[keyCode];
    if (!ItemValues::selectItem(x, item, selUid))
        return;
    while (x.query.next()) {
        const double hours = ItemValues::hoursOf(x, item);
        const QString d = ItemValues::day(x.query.value(1).toLongLong(), QStringLiteral("dd.MM.yyyy"));
        // Widths 6 + 3 + 10 + 10 + 4 + 6 give 39 characters; rightJustified pads but does not cut.
        x.exportList << x.uid2pidMap.value(x.query.value(0).toUInt()).rightJustified(6, QLatin1Char(' ')) +
                            code.rightJustified(3, QLatin1Char(' ')) + d + d + QStringLiteral(" 0.0") +
                            ItemValues::fixed2(hours).rightJustified(6, QLatin1Char(' '));
    }
}

} // namespace ElallExport
