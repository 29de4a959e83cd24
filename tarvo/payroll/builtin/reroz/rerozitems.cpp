/*
 * Appends a person's dated lines of one computed item to exportList, using the item definitions
 * and the hours calculation from KodasRerozItems; the rows are read from the shared x.query, which
 * must stay untouched until the loop ends.
 */
#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "kodas/kodasitems.h"
#include "kodas/kodasrerozitems.h"
#include "pamtargets.h"

namespace RerozExport {

using ItemValues::Item;
using KodasRerozItems::hours;
using KodasRerozItems::item;

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid)
{
    if (keyCode < 0 || keyCode > 8)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Reroz"), keyCode)).toString();
    if (code.isEmpty())
        return;
    const Item &it = item(keyCode);
    if (!ItemValues::selectItem(x, it, selUid))
        return;
    while (x.query.next()) {
        const QDate day = QDateTime::fromSecsSinceEpoch(x.query.value(1).toLongLong()).date();
        // The negative balance counts on the month's last day only.
        const double h = keyCode == 0 && day.day() != day.daysInMonth() ? 0.0 : hours(x, it);
        if (h <= 0)
            continue;
        // The payroll number is looked up by the uid in the row, and the date is that of the row's
        // day.
        x.exportList << QStringLiteral("%1,%2,%3,%4")
                            .arg(x.field(x.uid2pidMap.value(x.query.value(0).toUInt())), x.field(code),
                                 ItemValues::fixed2(h), day.toString(QStringLiteral("dd.MM.yyyy")));
    }
}

} // namespace RerozExport
