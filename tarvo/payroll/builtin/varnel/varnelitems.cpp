/*
 * Turns one computed item into export lines, one per selected row. A number outside 0 to 8, an
 * item without a code or a failed select adds nothing.
 */
#include "varnelitems.h"

#include "abra/abraexport.h"
#include "deprecatedpamexportsexec.h"
#include "pamtargets.h"

namespace VarnelExport {

using ItemValues::Item;

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid)
{
    if (keyCode < 0 || keyCode > 8)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Varnel"), keyCode)).toString();
    if (code.isEmpty())
        return;
    static const Item weekdays{"dow < 6 AND diff > 0", "diff"};
    static const Item weekends{"dow > 5 AND diff > 0", "diff"};
    // Items 4 and 5 split the days with a positive diff into Monday to Friday and the weekend; the
    // others use the Abra definitions.
    const Item &item = keyCode == 4 ? weekdays : keyCode == 5 ? weekends : AbraExport::item(keyCode);
    if (!ItemValues::selectItem(x, item, selUid))
        return;
    while (x.query.next()) {
        const QString day = ItemValues::day(x.query.value(1).toLongLong(), QStringLiteral("ddMMyyyy"));
        // The day stands twice, as the first and the last day of the record.
        x.exportList << QStringLiteral("%1|%2|%3|%4|%5|%6|%6|")
                            .arg(x.periodYear)
                            .arg(x.periodMonth)
                            .arg(x.field(x.uid2pidMap.value(x.query.value(0).toUInt())), x.field(code),
                                 ItemValues::fixed2(AbraExport::itemHours(x, item)), day);
    }
}

} // namespace VarnelExport
