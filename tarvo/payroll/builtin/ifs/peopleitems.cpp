/*
 * Collects, for a list of items and people, the days on which each item applies. Standby items go
 * through StandbyItems, one call per item; the others share a single statement over atten, with
 * premium values then worked out by PremiumDays. Both paths fill the same result list, whose index
 * follows the item list. A failed read discards what was gathered before it and returns empty
 * entries, so the result keeps its size for callers that use the index.
 */
#include "peopleitems.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "premiumdays.h"
#include "standbyitems.h"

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
        // Columns 0 and 1 are uid and date, hence the 2. For a null item, an item A, a standby
        // item and an item B the positions are 2, 2, 4, 4: A has its condition in 2 and its value
        // in 3, B in 4 and 5. Null and standby items add no columns, and their positions are never
        // read.
        firstColumn << int(columns.size()) + 2;
        if (!item || item->kind == Item::Standby)
            continue;
        columns << QStringLiteral("(%1)").arg(QString::fromLatin1(item->condition)) << QString::fromLatin1(item->column);
    }
    // Without people the IN list below would be empty, which is not valid in standard SQL.
    if (uids.isEmpty())
        return out;
    // Standby by calendar day.
    for (int i = 0; i < items.size(); ++i) {
        if (!items.at(i) || items.at(i)->kind != Item::Standby)
            continue;
        StandbyItems::Days days;
        if (!StandbyItems::read(x, uids, {QString(), QString(), QString::fromLatin1(items.at(i)->condition)}, &days))
            return QList<Days>(items.size()); // (logged)
        // A listed day is kept even when its standby is zero, so callers must expect zero values.
        for (auto it = days.cbegin(); it != days.cend(); ++it)
            for (const StandbyItems::Day &d : it.value())
                if (d.standby > 0 || d.listed)
                    out[i][it.key()] << Day{d.date, double(d.standby), double(d.worked), double(d.hours)};
    }
    // With only standby or null items there is nothing to select, and the standby days are already
    // in place.
    if (columns.isEmpty())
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
        return QList<Days>(items.size());
    QStringList ids;
    for (int uid : uids)
        ids << QString::number(uid);
    // The columns are filled in first and the later arg() calls search the resulting text again,
    // so a condition or column must not contain a percent sign followed by a digit. The end date
    // is exclusive, and the ordering keeps each person's days in date order.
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
        return QList<Days>(items.size());
    }
    while (x.query.next()) {
        const int uid = x.query.value(0).toInt();
        const qint64 date = x.query.value(1).toLongLong();
        for (int i = 0; i < items.size(); ++i) {
            const Item *item = items.at(i);
            const int c = firstColumn.at(i);
            // One row can serve several items: each is tested by its own condition column, and
            // NULL converts to 0 and counts as not met.
            if (!item || item->kind == Item::Standby || x.query.value(c).toInt() == 0)
                continue;
            double seconds = x.query.value(c + 1).toDouble();
            if (item->kind == Item::Absolute)
                seconds = qAbs(seconds);
            else if (item->kind == Item::Premium) {
                // The selected value is only an input here; PremiumDays gives the final one, and a
                // day left with nothing is dropped.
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
