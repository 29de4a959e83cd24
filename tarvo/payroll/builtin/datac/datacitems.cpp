/*
 * Adds a ";"-separated line for each row of one Datac item of a person, with the item and its
 * hours taken from NuggetDatac.
 */
#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "nugget/nuggetdatacitems.h"
#include "pamtargets.h"
#include "simpleitems.h"

namespace DatacExport {

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid, const QString &fname)
{
    // The advanced overtime setting has a say in which item a key code means; null means none.
    const ItemValues::Item *item = NuggetDatac::item(keyCode, x.advancedOvertime);
    if (!item)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Datac"), keyCode)).toString();
    if (code.isEmpty() || !ItemValues::selectItem(x, *item, selUid))
        return;
    while (x.query.next()) {
        // Epoch seconds become a local date that fills both Od and Do: 4 March 2024 ends the line
        // with 202403;04.03.2024;04.03.2024.
        const QDate day = QDateTime::fromSecsSinceEpoch(x.query.value(1).toLongLong()).date();
        const QString d = day.toString(QStringLiteral("dd.MM.yyyy"));
        x.exportList << QStringLiteral("%1;%2;%3;%4;;%5;%6;%7")
                            .arg(x.field(curPid), x.field(fname), x.field(code), ItemValues::fixed2(NuggetDatac::hours(x, *item)),
                                 day.toString(QStringLiteral("yyyyMM")), d, d);
    }
}

} // namespace DatacExport
