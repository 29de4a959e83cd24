#include "sapitems.h"

#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "pamtargets.h"
#include "simpleitems.h"

#include <QtDebug>

namespace SapExport {

using ItemValues::Item;

namespace {

const Item Items[] = {
    {"dow = 6", "work", Item::Premium},
    {"dow = 7", "work", Item::Premium},
    {"diff < 0", "diff", Item::Absolute},
    {"shift = 2 AND wore > 0", "wore"},
    {"readBegin > 0", nullptr, Item::Standby},
};
// The worked time of item 6's days.
const Item StandbyWore{"readBegin > 0", "wore"};

QString itemCode(const DeprecatedPamExportsExec &x, int keyCode)
{
    return x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Sap"), keyCode)).toString();
}

} // namespace

QList<PeopleItems::Days> itemDays(DeprecatedPamExportsExec &x, const QList<int> &uids)
{
    QList<const Item *> items;
    for (int keyCode = 2; keyCode <= 6; ++keyCode)
        items << (itemCode(x, keyCode).isEmpty() ? nullptr : &Items[keyCode - 2]);
    items << (items.last() ? &StandbyWore : nullptr);
    return PeopleItems::read(x, items, uids);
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
    const QList<PeopleItems::Day> itemDays = days.value(keyCode - 2).value(uid);
    const QList<PeopleItems::Day> wore = days.value(5).value(uid);
    for (int i = 0; i < itemDays.size(); ++i) {
        const PeopleItems::Day &d = itemDays.at(i);
        double hours;
        if (keyCode == 6) {
            hours = qAbs(d.seconds / 3600.0 - wore.value(i).seconds / 3600.0);
            qDebug() << "poh. neodprac: " << hours;
        } else {
            hours = d.seconds / 3600.0;
            if (keyCode == 5)
                qDebug() << "poh. odprac: " << hours;
        }
        const QString day = x.periodDays().date(d.date).toString(QStringLiteral("dd.MM.yyyy"));
        x.exportList << QStringLiteral("%1,%2,%3,%4,%4,%5").arg(x.field(curPid), x.field(allname), x.field(code), day, ItemValues::fixed2(hours));
    }
}

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid, const QString &allname)
{
    appendItemLines(x, keyCode, selUid, curPid, allname, itemDays(x, {selUid}));
}

} // namespace SapExport
