#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "pamtargets.h"
#include "simpleitems.h"
#include "standbyitems.h"

namespace UlvetExport {

using ItemValues::Item;

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, QVariantMap &data)
{
    if (keyCode < 0 || keyCode > 4)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Ulvet"), keyCode)).toString();
    if (code.isEmpty())
        return;
    // The item's day entries: each joins its day's entries, hiding none of them (replacing the
    // day's text dropped the earlier code from the file).
    auto enter = [&](qint64 date, double hours) {
        const int d = QDateTime::fromSecsSinceEpoch(date).date().day();
        const double fund = x.dayFunds.value(d, 0);
        const QString key = QStringLiteral("d%1").arg(d);
        const QString entry = fund > hours ? QStringLiteral("%1 %2").arg(code, QString::number(hours, 'g', 6)) : code;
        const QString cell = data.value(key).toString();
        data.insert(key, cell.isEmpty() ? entry : cell + QStringLiteral(", ") + entry);
    };
    if (keyCode >= 3) {
        // Standby by calendar day: 3 its worked part (of the second shift's standby), 4 the rest (a
        // failed read is logged).
        const QList<StandbyItems::Day> days =
            StandbyItems::personDays(x, selUid,
                                     keyCode == 3 ? StandbyItems::Rule{QStringLiteral("shift = 2"), QString(), QString()}
                                                  : StandbyItems::Rule{QString(), QString(), QStringLiteral("readBegin > 0")});
        for (const StandbyItems::Day &d : days) {
            if (keyCode == 3 && d.worked > 0)
                enter(d.date, d.worked / 3600.0);
            else if (keyCode == 4 && (d.standby > 0 || d.listed))
                enter(d.date, qAbs(d.standby / 3600.0 - d.worked / 3600.0));
        }
        return;
    }
    static const Item items[] = {
        {"diff < 0", "diff", Item::Absolute},
        {"dow = 6", "work", Item::Premium},
        {"dow = 7", "work", Item::Premium},
    };
    const Item &item = items[keyCode];
    if (!ItemValues::selectItem(x, item, selUid))
        return;
    while (x.query.next())
        enter(x.query.value(1).toLongLong(), ItemValues::itemSeconds(x, item) / 3600.0);
}

} // namespace UlvetExport
