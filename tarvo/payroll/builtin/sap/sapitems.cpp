/*
 * Writes the computed items 2 to 6 as SAP lines with the same six fields as the writer's absence
 * spans. itemDays reads the days for many people into a list indexed by keyCode - 2, and
 * appendItemLines formats one person's days of one item from it. items runs both for a single
 * person.
 */
#include "sapitems.h"

#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "pamtargets.h"
#include "simpleitems.h"
#include "standbyitems.h"

#include <QtDebug>

namespace SapExport {

using ItemValues::Item;

namespace {

// Entry 0 belongs to item 2, so the index is keyCode - 2; the order must stay in step with the
// loop in itemDays.
const Item Items[] = {
    {"dow = 6", "work", Item::Premium},
    {"dow = 7", "work", Item::Premium},
    {"diff < 0", "diff", Item::Absolute},
    {"shift = 2 AND wore > 0", "wore"}, // read by calendar day in itemDays
    {"readBegin > 0", nullptr, Item::Standby},
};

QString itemCode(const DeprecatedPamExportsExec &x, int keyCode)
{
    return x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Sap"), keyCode)).toString();
}

} // namespace

QList<PeopleItems::Days> itemDays(DeprecatedPamExportsExec &x, const QList<int> &uids)
{
    QList<const Item *> items;
    // Item 5 is passed as null like an item without a code, which leaves its entry free for the
    // standby days added below.
    for (int keyCode = 2; keyCode <= 6; ++keyCode)
        items << (itemCode(x, keyCode).isEmpty() || keyCode == 5 ? nullptr : &Items[keyCode - 2]);
    QList<PeopleItems::Days> days = PeopleItems::read(x, items, uids);
    // The worked standby of the second shift's standby, by calendar day.
    StandbyItems::Days worked;
    if (!itemCode(x, 5).isEmpty() && StandbyItems::read(x, uids, {QStringLiteral("shift = 2"), QString(), QString()}, &worked))
        for (auto it = worked.cbegin(); it != worked.cend(); ++it)
            for (const StandbyItems::Day &d : it.value())
                if (d.worked > 0)
                    days[3][it.key()] << PeopleItems::Day{d.date, double(d.worked)};
    return days;
}

void appendItemLines(DeprecatedPamExportsExec &x, int keyCode, int uid, const QString &curPid, const QString &allname,
                     const QList<PeopleItems::Days> &days)
{
    // Items 0 and 1 are read by the writer itself.
    if (keyCode < 2 || keyCode > 6)
        return;
    const QString code = itemCode(x, keyCode);
    if (code.isEmpty())
        return;
    for (const PeopleItems::Day &d : days.value(keyCode - 2).value(uid)) {
        double hours;
        // Item 6 is the standby time that was not worked: 7200 seconds with 1800 worked give 2.0 -
        // 0.5 = 1.50 hours. The other items take their seconds as they are.
        if (keyCode == 6) {
            hours = qAbs(d.seconds / 3600.0 - d.worked / 3600.0);
            qDebug() << "poh. neodprac: " << hours;
        } else {
            hours = d.seconds / 3600.0;
            if (keyCode == 5)
                qDebug() << "poh. odprac: " << hours;
        }
        const QString day = x.periodDays().date(d.date).toString(QStringLiteral("dd.MM.yyyy"));
        // %4 stands twice because a line covers a single day: its start and its end are the same
        // date.
        x.exportList << QStringLiteral("%1,%2,%3,%4,%4,%5").arg(x.field(curPid), x.field(allname), x.field(code), day, ItemValues::fixed2(hours));
    }
}

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid, const QString &allname)
{
    appendItemLines(x, keyCode, selUid, curPid, allname, itemDays(x, {selUid}));
}

} // namespace SapExport
