#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "pamtargets.h"
#include "simpleitems.h"

namespace UlvetExport {

using ItemValues::Item;

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, QVariantMap &data)
{
    if (keyCode < 0 || keyCode > 4)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Ulvet"), keyCode)).toString();
    if (code.isEmpty())
        return;
    static const Item items[] = {
        {"diff < 0", "diff", Item::Absolute},
        {"dow = 6", "work", Item::Premium},
        {"dow = 7", "work", Item::Premium},
        {"shift = 2 AND wore > 0", "wore"},
        {"readBegin > 0", "readBegin, readEnd, wore"},
    };
    const Item &item = items[keyCode];
    if (!ItemValues::selectItem(x, item, selUid))
        return;
    while (x.query.next()) {
        double hours;
        if (keyCode == 4) {
            const double span = double(ItemValues::standbySpan(x.query.value(1).toLongLong(), qint64(x.query.value(2).toDouble()), qint64(x.query.value(3).toDouble())));
            hours = qAbs(span / 3600.0 - x.query.value(4).toDouble() / 3600.0);
        } else {
            hours = ItemValues::itemSeconds(x, item) / 3600.0;
        }
        const int d = QDateTime::fromSecsSinceEpoch(x.query.value(1).toLongLong()).date().day();
        const double fund = x.dayFunds.value(d, 0);
        // The item joins the day's entries: it hides none of them.
        const QString key = QStringLiteral("d%1").arg(d);
        const QString entry = fund > hours ? QStringLiteral("%1 %2").arg(code, QString::number(hours, 'g', 6)) : code;
        const QString cell = data.value(key).toString();
        data.insert(key, cell.isEmpty() ? entry : cell + QStringLiteral(", ") + entry);
    }
}

} // namespace UlvetExport
