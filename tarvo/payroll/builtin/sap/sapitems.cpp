#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "pamtargets.h"
#include "simpleitems.h"

#include <QtDebug>

namespace SapExport {

using ItemValues::Item;

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid, const QString &allname)
{
    // Items 0 and 1 are read by the writer itself.
    if (keyCode < 2 || keyCode > 6)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Sap"), keyCode)).toString();
    if (code.isEmpty())
        return;
    static const Item items[] = {
        {"dow = 6 AND work > 0", "work"},
        {"dow = 7 AND work > 0", "work"},
        {"diff < 0", "diff", Item::Absolute},
        {"shift = 2 AND wore > 0", "wore"},
        {"readBegin > 0", "readBegin, readEnd, wore"},
    };
    const Item &item = items[keyCode - 2];
    if (!ItemValues::selectItem(x, item, selUid))
        return;
    while (x.query.next()) {
        double hours;
        if (keyCode == 6) {
            const double span = double(ItemValues::standbySpan(x.query.value(1).toLongLong(), qint64(x.query.value(2).toDouble()), qint64(x.query.value(3).toDouble())));
            hours = qAbs(span / 3600.0 - x.query.value(4).toDouble() / 3600.0);
            qDebug() << "poh. neodprac: " << hours;
        } else {
            hours = ItemValues::itemSeconds(x, item) / 3600.0;
            if (keyCode == 5)
                qDebug() << "poh. odprac: " << hours;
        }
        const QString d = ItemValues::day(x.query.value(1).toLongLong(), QStringLiteral("dd.MM.yyyy"));
        x.exportList << QStringLiteral("%1,%2,%3,%4,%4,%5").arg(x.field(curPid), x.field(allname), x.field(code), d, ItemValues::fixed2(hours));
    }
}

} // namespace SapExport
