/*
 * Reads and changes the items of cat_orderables, each a food offered on a date in a segment for a
 * branch, or for the shared menu when bid is 0. In the records the shared menu is 0, in the table
 * it is NULL, and the methods convert between the two. Writes consult allowed() with the access
 * held in m_access, and updates and deletions first look up the item's branch through
 * itemBranch(). copyDay is built from loadByDate and addOrderable, so it follows their rules.
 */
#include "orderablerepository.h"

#include "cateringfailure.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

OrderableRepository::OrderableRepository(const QSqlDatabase &db, QObject *parent) : QObject(parent), m_db(db)
{
    qRegisterMetaType<OrderableRecord>("OrderableRecord");
}

// A refusal is written to the log only, with the label naming the action; the caller just gets
// false and no message is shown here.
bool OrderableRepository::allowed(uint bid, const char *label)
{
    if (m_access.mayWriteBranch(bid))
        return true;
    qWarning("OrderableRepository(%s) - branch %u is not managed by the administrator", label, bid);
    return false;
}

// Returns false both when the query fails and when there is no such item, and leaves *bid
// untouched then. An item of the shared menu has NULL, which becomes 0.
bool OrderableRepository::itemBranch(uint orderableID, uint *bid)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT bid FROM cat_orderables WHERE orderableID = :id"));
    q.bindValue(QStringLiteral(":id"), orderableID);
    if (!q.exec() || !q.next())
        return false;
    *bid = q.value(0).toUInt();
    return true;
}

// For a branch the list holds its own items and the shared ones; for bid 0 only the shared ones.
// The limit is not selected, so r.limit keeps its default and must not be taken for the stored
// value.
QList<OrderableRecord> OrderableRepository::loadByDate(const QDate &date, uint bid)
{
    QList<OrderableRecord> list;
    QSqlQuery q(m_db);
    q.prepare(bid ? QStringLiteral("SELECT orderableID, foodID, segmentID, date, position, price, bid, locked FROM cat_orderables "
                                   "WHERE date=:date AND (bid=:bid OR bid IS NULL)")
                  : QStringLiteral("SELECT orderableID, foodID, segmentID, date, position, price, bid, locked FROM cat_orderables "
                                   "WHERE date=:date AND bid IS NULL"));
    q.bindValue(QStringLiteral(":date"), date.toString(QStringLiteral("yyyy-MM-dd")));
    if (bid)
        q.bindValue(QStringLiteral(":bid"), bid);
    if (q.exec()) {
        while (q.next()) {
            OrderableRecord r;
            r.orderableID = q.value(QStringLiteral("orderableID")).toUInt();
            r.foodID = q.value(QStringLiteral("foodID")).toUInt();
            r.segmentID = q.value(QStringLiteral("segmentID")).toUInt();
            r.date = q.value(QStringLiteral("date")).toDate();
            r.position = q.value(QStringLiteral("position")).toUInt();
            r.price = q.value(QStringLiteral("price")).toDouble();
            r.bid = q.value(QStringLiteral("bid")).toUInt();
            r.locked = q.value(QStringLiteral("locked")).toUInt();
            list << r;
        }
    }
    if (q.lastError().isValid())
        CateringFailure::report("OrderableRepository", "loading by Date", q.lastError(),
                                QT_TRANSLATE_NOOP("OrderableRepository", "Nepodarilo sa načítať objednávateľnú položku!"));
    return list;
}

// Returns food ids, not item ids, with the highest position first. It covers all branches, and a
// food with several items appears several times. After a failure the list is empty, the same as
// for a day without items.
QList<uint> OrderableRepository::loadAll(const QDate &date, uint segmentID)
{
    QList<uint> foods;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT orderableID, foodID, segmentID, date, position, price, bid FROM cat_orderables "
                             "WHERE date=:date AND segmentID=:segmentID ORDER BY position DESC"));
    q.bindValue(QStringLiteral(":date"), date);
    q.bindValue(QStringLiteral(":segmentID"), segmentID);
    if (!q.exec()) {
        CateringFailure::report("OrderableRepository", "loading all", q.lastError(),
                                QT_TRANSLATE_NOOP("OrderableRepository", "Nepodarilo sa načítať objednávateľné položky!"));
        return foods;
    }
    while (q.next())
        foods << q.value(QStringLiteral("foodID")).toUInt();
    return foods;
}

// The branch in the record plays no part: an item of any branch on that day and segment makes the
// food not free.
bool OrderableRepository::isFoodFree(const OrderableRecord &r)
{
    return !loadAll(r.date, r.segmentID).contains(r.foodID);
}

// The lock is not among the inserted columns, so r.locked has no effect on the new item.
bool OrderableRepository::addOrderable(const OrderableRecord &r)
{
    if (!allowed(r.bid, "adding"))
        return false;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO cat_orderables (foodID, bid, segmentID, date, position, price, `limit`) "
                             "VALUES (:foodID, :bid, :segmentID, :date, :position, :price, :limit)"));
    q.bindValue(QStringLiteral(":foodID"), r.foodID);
    // Stored as NULL for the shared menu, because the queries look for those items with IS NULL.
    q.bindValue(QStringLiteral(":bid"), r.bid ? QVariant(r.bid) : QVariant(QMetaType(QMetaType::UInt)));
    q.bindValue(QStringLiteral(":segmentID"), r.segmentID);
    q.bindValue(QStringLiteral(":date"), r.date);
    q.bindValue(QStringLiteral(":position"), r.position);
    q.bindValue(QStringLiteral(":price"), r.price);
    q.bindValue(QStringLiteral(":limit"), r.limit);
    if (q.exec())
        return true;
    CateringFailure::report("OrderableRepository", "adding", q.lastError(),
                            QT_TRANSLATE_NOOP("OrderableRepository", "Nepodarilo sa pridať objednávateľnú položku!"));
    return false;
}

// Only position and limit are written. Changes to the food, date, segment, branch or price in the
// record are ignored.
bool OrderableRepository::updateOrderable(const OrderableRecord &r)
{
    qDebug() << "id: " << r.orderableID << " updating orderable...";
    uint bid = 0;
    // Uses the branch stored with the item, not r.bid, which may say something else.
    if (itemBranch(r.orderableID, &bid) && !allowed(bid, "updating"))
        return false;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE cat_orderables SET position=:position, `limit`=:limit WHERE orderableID=:orderableID"));
    q.bindValue(QStringLiteral(":position"), r.position);
    q.bindValue(QStringLiteral(":limit"), r.limit);
    q.bindValue(QStringLiteral(":orderableID"), r.orderableID);
    if (q.exec())
        return true;
    CateringFailure::report("OrderableRepository", "updating", q.lastError(),
                            QT_TRANSLATE_NOOP("OrderableRepository", "Nepodarilo sa upraviť objednávateľnú položku!"));
    return false;
}

// Only the id is passed in, so the branch has to be looked up before the access can be checked.
bool OrderableRepository::deleteOrderable(uint orderableID)
{
    qDebug() << "id: " << orderableID << " deleting orderable...";
    uint bid = 0;
    if (itemBranch(orderableID, &bid) && !allowed(bid, "deleting"))
        return false;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("DELETE FROM cat_orderables WHERE orderableID=:orderableID"));
    q.bindValue(QStringLiteral(":orderableID"), orderableID);
    if (q.exec())
        return true;
    CateringFailure::report("OrderableRepository", "deleting", q.lastError(),
                            QT_TRANSLATE_NOOP("OrderableRepository", "Nepodarilo sa zmazať objednávateľnú položku! Skúste najprv zmazať všetky objednávky tejto položky."));
    return false;
}

// Locks or unlocks all items of one day, segment and branch at once. For a branch the shared items
// are not touched; they need a call with bid 0. True is also returned when no item matched.
bool OrderableRepository::updateLock(const QDate &date, uint segmentID, uint bid, bool locked)
{
    if (!allowed(bid, "updating lock"))
        return false;
    QSqlQuery q(m_db);
    q.prepare(bid ? QStringLiteral("UPDATE cat_orderables SET locked=:locked WHERE date=:date AND segmentID=:segmentID AND bid=:bid")
                  : QStringLiteral("UPDATE cat_orderables SET locked=:locked WHERE date=:date AND segmentID=:segmentID AND bid IS NULL"));
    q.bindValue(QStringLiteral(":locked"), locked ? 1 : 0);
    q.bindValue(QStringLiteral(":date"), date);
    q.bindValue(QStringLiteral(":segmentID"), segmentID);
    if (bid)
        q.bindValue(QStringLiteral(":bid"), bid);
    if (q.exec())
        return true;
    CateringFailure::report("OrderableRepository", "updating lock", q.lastError(),
                            QT_TRANSLATE_NOOP("OrderableRepository", "Nepodarilo sa uzamknúť objednávateľná položky!"));
    return false;
}

// Returns the number of items added. 0 means there was nothing to add, -1 that nothing was added
// and at least one insert failed. Of five items with two already on the target and one failing,
// the result is 2, so a partial failure does not show in the number.
int OrderableRepository::copyDay(const QDate &source, const QDate &target, uint bid)
{
    // A food already on the target day's menu of that segment and branch is not added twice
    // (a second copy of the day, or of the shared items from another branch).
    QSet<QString> onTarget;
    // Segment 2, branch 3 and food 17 give "2/3/17". The slashes keep numbers such as 1, 23 and
    // 12, 3 apart. The date is not part of the key, so it stays the same when r.date changes
    // below.
    const auto key = [](const OrderableRecord &r) { return QStringLiteral("%1/%2/%3").arg(r.segmentID).arg(r.bid).arg(r.foodID); };
    for (const OrderableRecord &r : loadByDate(target, bid))
        onTarget.insert(key(r));
    int added = 0;
    bool failed = false;
    // Each record is a copy because its date and limit are changed. For a branch the list also has
    // the shared items, which keep bid 0 and are added as shared items again.
    for (OrderableRecord r : loadByDate(source, bid)) {
        qDebug() << "orderableID" << r.orderableID;
        if (onTarget.contains(key(r)))
            continue;
        r.date = target;
        // The copied items start without a limit; the source's limit was not loaded.
        r.limit = 0;
        if (addOrderable(r)) {
            ++added;
            // Remembering the new item means that a food entered twice on the source day is added
            // once.
            onTarget.insert(key(r));
        } else {
            failed = true;
        }
    }
    return added == 0 && failed ? -1 : added;
}

// Looks at the items of all branches. An empty table gives NULL, which cannot be parsed, so the
// date returned is invalid; callers have to check isValid().
QDate OrderableRepository::minDate()
{
    QSqlQuery q(m_db);
    QDate d;
    if (q.exec(QStringLiteral("SELECT MIN(date) AS date FROM cat_orderables")) && q.next())
        d = QDate::fromString(q.value(0).toString(), QStringLiteral("yyyy-MM-dd"));
    qDebug() << "OrderableRepository::minDate()" << d;
    if (q.lastError().isValid())
        CateringFailure::report("OrderableRepository", "loading min date", q.lastError(),
                                QT_TRANSLATE_NOOP("OrderableRepository", "Nepodarilo sa načítať prvý dátum objednávateľnej položky!"));
    return d;
}

// Unlike minDate this looks at one branch only: shared items do not count for a branch, and bid 0
// looks at nothing but them. Without items the date is invalid.
QDate OrderableRepository::maxDate(uint bid)
{
    QSqlQuery q(m_db);
    q.prepare(bid ? QStringLiteral("SELECT MAX(date) FROM cat_orderables WHERE bid = :bid")
                  : QStringLiteral("SELECT MAX(date) FROM cat_orderables WHERE bid IS NULL"));
    if (bid)
        q.bindValue(QStringLiteral(":bid"), bid);
    QDate d;
    if (q.exec() && q.next())
        d = q.value(0).toDate();
    if (q.lastError().isValid())
        CateringFailure::report("OrderableRepository", "loading max date", q.lastError(),
                                QT_TRANSLATE_NOOP("OrderableRepository", "Nepodarilo sa načítať posledný dátum objednávateľnej položky!"));
    return d;
}
