#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "optimalitemtable.h"
#include "simpleitems.h"


namespace OptimalExport {

using ItemValues::Item;
using OptimalItems::hours;
using OptimalItems::optimalItem;

// Item records carry the person number as the writer's interruption records do: the number
// form of `curPid` would drop leading zeros and turn other numbers into 0.
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, uint /*curPid*/, const QString &gsPatt)
{
    if (keyCode < 0 || keyCode > 9)
        return;
    const QString code = x.itemCodes.value(gsPatt + QStringLiteral("QtwIpse.%1").arg(keyCode)).toString();
    const Item &item = optimalItem(keyCode, x.advancedOvertime);
    if (code.isEmpty() || !ItemValues::selectItem(x, item, selUid))
        return;
    while (x.query.next()) {
        const double h = hours(x, item);
        if (h <= 0)
            continue;
        const QDate day = QDateTime::fromSecsSinceEpoch(x.query.value(1).toLongLong()).date();
        x.exportList << QStringLiteral("%1;;%2;;%3;;%4;;;;%5;%6;")
                            .arg(x.field(x.uid2pidMap.value(uint(selUid))), x.field(code), ItemValues::fixed2(h), QStringLiteral("0"),
                                 day.toString(QStringLiteral("yyyy")), day.toString(QStringLiteral("MM")));
    }
}

} // namespace OptimalExport

