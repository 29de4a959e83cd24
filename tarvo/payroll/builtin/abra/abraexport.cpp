/*
 * Writes payroll items as pipe-separated lines, one per query row, into x.exportList. Two paths
 * lead there through line(): exportPerson() reads attendance rows, and items() selects days by the
 * condition belonging to a key code. Both step through the shared x.query, so one result must be
 * finished before the next select.
 */
#include "abraexport.h"

#include "deprecatedpamexportsexec.h"
#include "pamtargets.h"

#include <QSqlError>
#include <QtDebug>

namespace AbraExport {

using ItemValues::Item;

// The position in the table is the key code, so the order must not change. Codes outside 0-8 are
// clamped here, 12 to 8, whereas items() refuses them.
const Item &item(int keyCode)
{
    static const Item items[] = {
        {"diff < 0", "diff", Item::Absolute},
        {"dow = 6", "work", Item::Premium},
        {"dow = 7", "work", Item::Premium},
        {"night > 0", "night"},
        {"diff > 0", "diff"},
        {"diff > 0", "diff"},
        {"hid > 0", "work", Item::Premium},
        {"shift = 2 AND work > 0", "work"},
        {"readBegin > 0", nullptr, Item::Standby},
    };
    return items[qBound(0, keyCode, 8)];
}

double itemHours(DeprecatedPamExportsExec &x, const Item &item)
{
    return ItemValues::hoursOf(x, item);
}

namespace {

// The day is written twice, through the repeated %6. Passing the texts in one arg() call keeps a
// "%1" inside a code from being replaced.
QString line(DeprecatedPamExportsExec &x, const QString &pid, const QString &code, double hours, qint64 day)
{
    const QString d = ItemValues::day(day, QStringLiteral("ddMMyyyy"));
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%6")
        .arg(x.periodYear)
        .arg(x.periodMonth)
        .arg(x.field(pid), x.field(code), ItemValues::fixed2(hours), d);
}

} // namespace

// A key code without a configured item code exports nothing. Column 0 is the person, column 1 the
// day.
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid)
{
    if (keyCode < 0 || keyCode > 8)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Abra"), keyCode)).toString();
    if (code.isEmpty() || !ItemValues::selectItem(x, item(keyCode), selUid))
        return;
    while (x.query.next())
        x.exportList << line(x, x.uid2pidMap.value(x.query.value(0).toUInt()), code, itemHours(x, item(keyCode)),
                             x.query.value(1).toLongLong());
}

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Abra"), QStringLiteral("Abra"))
{
    x.separator = QStringLiteral("|");
}

QString Writer::fileName() const
{
    return QStringLiteral("abratest%1%2.txt").arg(monthText, x.periodYear);
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT uid, iid, ad.from, duration FROM atten_data ad WHERE %1 AND (del=0) AND %UID").arg(periodCondition(QStringLiteral("ad.from"))),
                                     QStringLiteral("ad.uid"), uid, QStringLiteral("ad.from"))) {
        // A failed select is only logged; the key codes below are still processed.
        qWarning().noquote() << x.query.lastError().text();
    } else {
        while (x.query.next()) {
            // A work row of a day the month counts no work for.
            if (!x.counted(uid, x.query.value(1).toUInt(), x.query.value(2).toLongLong()))
                continue;
            const QString code = interCode(x.query.value(1).toInt());
            // Types without a code are left out. Durations are seconds: 5400 becomes 1.5 hours.
            if (!code.isEmpty())
                x.exportList << line(x, pid, code, x.query.value(3).toDouble() / 3600.0, x.query.value(2).toLongLong());
        }
    }
    for (int keyCode = 0; keyCode <= 8; ++keyCode)
        x.getAbraIpseCode(keyCode, uid);
}

} // namespace AbraExport
