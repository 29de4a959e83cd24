/*
 * Turns one computed item into fixed-width lines, one per row of the item's query, and adds
 * nothing when the item has no code.
 */
#include "parviitems.h"

#include "abra/abraexport.h"
#include "deprecatedpamexportsexec.h"
#include "pamtargets.h"

namespace ParviExport {

using ItemValues::Item;

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid)
{
    if (keyCode < 0 || keyCode > 8)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("PARVI"), keyCode)).toString();
    if (code.isEmpty())
        return;
    static const Item paid{"saldo_p > 0", "saldo_p"};
    // With advanced overtime on, items 4 and 5 take only rows with a positive saldo_p, in place of
    // the shared definition.
    const Item &item = (keyCode == 4 || keyCode == 5) && x.advancedOvertime ? paid : AbraExport::item(keyCode);
    if (!ItemValues::selectItem(x, item, selUid))
        return;
    const QString zero = QStringLiteral("0.00").rightJustified(10, QLatin1Char(' '));
    while (x.query.next()) {
        const QString d = ItemValues::day(x.query.value(1).toLongLong(), QStringLiteral("dd.MM.yyyy"));
        // Padding never cuts, so an id over 20 characters shifts every later field.
        x.exportList << x.uid2pidMap.value(x.query.value(0).toUInt()).leftJustified(20, QLatin1Char(' ')) +
                            code.leftJustified(4, QLatin1Char(' ')) + d + d + zero +
                            ItemValues::fixed2(AbraExport::itemHours(x, item)).rightJustified(10, QLatin1Char(' ')) + zero;
    }
}

} // namespace ParviExport
