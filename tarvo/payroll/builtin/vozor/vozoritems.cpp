/*
 * Appends one computed item of one person as "|"-separated records of whole minutes and day of
 * month. The key code selects the payroll code and the condition, selectItem fills x.query, and
 * the loop turns each row into a record under the id given in curPid.
 */
#include "vozoritems.h"

#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "pamtargets.h"

namespace VozorExport {

using ItemValues::Item;

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid)
{
    if (keyCode < 0 || keyCode > 8)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Vozor"), keyCode)).toString();
    if (code.isEmpty())
        return;
    // Items 4 and 5 share out the positive differences without overlap: dow 3 without a hid goes
    // to 4, dow 3 with one goes to 5, as does dow 6.
    static const Item table[] = {
        {"diff < 0", "diff", Item::Absolute},
        {"dow = 6", "work", Item::Premium},
        {"dow = 7", "work", Item::Premium},
        {"night > 0", "night"},
        {"diff > 0 AND hid IS NULL AND dow < 6", "diff"},
        {"diff > 0 AND (hid IS NOT NULL OR dow > 5)", "diff"},
        {"hid > 0 AND work = 0 AND total > 0", "total"},
        {"shift = 2 AND work > 0", "work"},
        {"readBegin > 0", nullptr, Item::Standby},
    };
    static const Item paid4{"saldo_p > 0 AND hid IS NULL AND dow < 6", "saldo_p"};
    static const Item paid5{"saldo_p > 0 AND (hid IS NOT NULL OR dow > 5)", "saldo_p"};
    const Item &item = x.advancedOvertime && keyCode == 4 ? paid4 : x.advancedOvertime && keyCode == 5 ? paid5 : table[keyCode];
    if (!ItemValues::selectItem(x, item, selUid))
        return;
    while (x.query.next()) {
        // Any fraction is cut off, first to seconds and then to minutes: 119.9 seconds give 1.
        const qint64 minutes = qint64(ItemValues::itemSeconds(x, item)) / 60;
        x.exportList << QStringLiteral("%1|%2|%3|%4")
                            .arg(x.field(curPid), x.field(code))
                            .arg(minutes)
                            .arg(QDateTime::fromSecsSinceEpoch(x.query.value(1).toLongLong()).date().day());
    }
}

} // namespace VozorExport
