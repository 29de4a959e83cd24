#pragma once

#include "cateringaccess.h"
#include "cateringrecords.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>

// Menu items (cat_orderables). Writes need an administrator who manages the item's branch
// (setAccess; none by default).
class OrderableRepository : public QObject
{
    Q_OBJECT
public:
    explicit OrderableRepository(const QSqlDatabase &db, QObject *parent = nullptr);

    void setAccess(const CateringAccess &access) { m_access = access; }

    QList<OrderableRecord> loadByDate(const QDate &date, uint bid);
    QList<uint> loadAll(const QDate &date, uint segmentID);
    bool isFoodFree(const OrderableRecord &r);
    bool addOrderable(const OrderableRecord &r);
    bool updateOrderable(const OrderableRecord &r);
    bool deleteOrderable(uint orderableID);
    bool updateLock(const QDate &date, uint segmentID, uint bid, bool locked);
    // Copies the items of a day that loadByDate gives (the branch's and the shared ones, of every
    // segment) to another day, unlocked and without limits; a food already on the target day's
    // menu of that segment and branch is skipped. The number of items added, -1 when nothing
    // could be added.
    int copyDay(const QDate &source, const QDate &target, uint bid);
    QDate minDate();
    QDate maxDate(uint bid);

private:
    bool allowed(uint bid, const char *label);
    bool itemBranch(uint orderableID, uint *bid);
    QSqlDatabase m_db;
    CateringAccess m_access;
};
