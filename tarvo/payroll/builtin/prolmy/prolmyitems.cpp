/*
 * Writes one computed item for one person, either as a line per day or as a single line for the
 * whole month. The item number decides which, and an item without a code gives no lines.
 */
#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "pamtargets.h"
#include "simpleitems.h"

namespace ProlmyExport {

using ItemValues::Item;

// Every line carries curPid as passed, so it must be the payroll id that belongs to selUid.
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid)
{
    if (keyCode < 0 || keyCode > 3)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Prolmy"), keyCode)).toString();
    if (code.isEmpty())
        return;
    static const Item items[] = {
        {"diff < 0", "diff", Item::Absolute},
        {"dow = 6", "work", Item::Premium},
        {"dow = 7", "work", Item::Premium},
        {"1", "diff"},
    };
    static const Item paid{"saldo_p > 0", "saldo_p"};
    // keyCode indexes the table directly, so the range check above must match its length.
    const Item &item = keyCode == 3 && x.advancedOvertime ? paid : items[keyCode];
    if (!ItemValues::selectItem(x, item, selUid))
        return;
    double sum = 0;
    int count = 0;
    QDate last;
    while (x.query.next()) {
        const QDate day = QDateTime::fromSecsSinceEpoch(x.query.value(1).toLongLong()).date();
        const double hours = ItemValues::itemSeconds(x, item) / 3600.0;
        // Items 0 to 2 give a line per row, with the same day as start and end and a count of 1.
        if (keyCode < 3) {
            x.exportList << QStringLiteral("%1;%2;%3;%4;%5;%6")
                                .arg(x.field(curPid))
                                .arg(day.day())
                                .arg(day.day())
                                .arg(x.field(code), ItemValues::fixed2(hours), QStringLiteral("1"));
            continue;
        }
        sum += hours;
        ++count;
        last = day;
    }
    // A positive sum also means that a row was read, so last is a real date.
    if (keyCode == 3 && sum > 0)
        x.exportList << QStringLiteral("%1;1;%2;%3;%4;%5")
                            .arg(x.field(curPid))
                            .arg(last.daysInMonth())
                            .arg(x.field(code), ItemValues::fixed2(sum))
                            .arg(count);
}

} // namespace ProlmyExport
