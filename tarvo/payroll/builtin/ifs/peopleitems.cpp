#include "peopleitems.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "premiumdays.h"

#include <QSqlError>
#include <QtDebug>

namespace PeopleItems {

using ItemValues::Item;

QList<Days> read(DeprecatedPamExportsExec &x, const QList<const Item *> &items, const QList<int> &uids, const char *who)
{
    QList<Days> out(items.size());
    QStringList columns;
    QList<int> firstColumn; // of each item: its condition, then its value column(s)
    for (const Item *item : items) {
        firstColumn << int(columns.size()) + 2;
        if (!item)
            continue;
        columns << QStringLiteral("(%1)").arg(QString::fromLatin1(item->condition));
        if (item->kind == Item::Standby)
            columns << QStringLiteral("readBegin") << QStringLiteral("readEnd");
        else
            columns << QString::fromLatin1(item->column);
    }
    if (columns.isEmpty() || uids.isEmpty())
        return out;
    // The hours worked on each calendar day, which a night shift from the day before gives a
    // day without work of its own.
    PremiumDays::Days premium;
    bool anyPremium = false;
    for (const Item *item : items)
        anyPremium = anyPremium || (item && item->kind == Item::Premium);
    QList<uint> people;
    for (int uid : uids)
        people << uint(uid);
    if (anyPremium && !PremiumDays::read(GlobalSettings::database(), people, x.beginD, x.endD, premium))
        return out;
    QStringList ids;
    for (int uid : uids)
        ids << QString::number(uid);
    if (!x.exec(QStringLiteral("SELECT at.uid, at.date, %1 FROM atten at WHERE (at.date >= %2 AND at.date < %3) AND (ok > 0) "
                               "AND at.uid IN (%4) ORDER BY at.uid, at.date")
                    .arg(columns.join(QStringLiteral(", ")))
                    .arg(x.beginD)
                    .arg(x.endD)
                    .arg(ids.join(QLatin1Char(','))))) {
        if (who)
            qWarning().noquote() << who << x.query.lastError().text();
        else
            qWarning().noquote() << x.query.lastError().text();
        return out;
    }
    while (x.query.next()) {
        const int uid = x.query.value(0).toInt();
        const qint64 date = x.query.value(1).toLongLong();
        for (int i = 0; i < items.size(); ++i) {
            const Item *item = items.at(i);
            const int c = firstColumn.at(i);
            if (!item || x.query.value(c).toInt() == 0)
                continue;
            double seconds = x.query.value(c + 1).toDouble();
            if (item->kind == Item::Standby)
                seconds = double(ItemValues::standbySpan(date, qint64(seconds), qint64(x.query.value(c + 2).toDouble())));
            else if (item->kind == Item::Absolute)
                seconds = qAbs(seconds);
            else if (item->kind == Item::Premium) {
                seconds = double(PremiumDays::hours(premium, uint(uid), date, qint64(seconds)));
                if (seconds <= 0)
                    continue;
            }
            out[i][uid] << Day{date, seconds};
        }
    }
    return out;
}

} // namespace PeopleItems
