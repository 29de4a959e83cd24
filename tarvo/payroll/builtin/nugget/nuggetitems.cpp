/*
 * Adds up one item over the selected rows and writes a single record with the person's total
 * hours. Nothing is written for an unknown item, an empty code, a failed selection or a total that
 * is not above zero.
 */
#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "pamtargets.h"
#include "nuggetdatacitems.h"
#include "simpleitems.h"


namespace NuggetExport {

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid)
{
    const ItemValues::Item *item = NuggetDatac::item(keyCode, x.advancedOvertime);
    if (!item)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Nugget"), keyCode)).toString();
    if (code.isEmpty() || !ItemValues::selectItem(x, *item, selUid))
        return;
    double sum = 0;
    QDate last;
    while (x.query.next()) {
        sum += NuggetDatac::hours(x, *item);
        // The record's period comes from the last row read; a positive sum means at least one row
        // has set it.
        last = QDateTime::fromSecsSinceEpoch(x.query.value(1).toLongLong()).date();
    }
    if (sum > 0)
        x.exportList << QStringLiteral("1;%1;%2;0;%3;%4;0;0")
                            .arg(QString::number(last.month()) + QString::number(last.year()), x.field(curPid),
                                 x.field(code), ItemValues::fixed2(sum));
}

} // namespace NuggetExport

