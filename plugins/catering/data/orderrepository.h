#pragma once

#include "cateringaccess.h"
#include "cateringrecords.h"

#include <QObject>
#include <QSqlDatabase>

// Orders (cat_orders). storeOrder is the one safe way to change a person's order of an item:
// the limit check, the delete and the insert run in one transaction with the item locked.
class OrderRepository : public QObject
{
    Q_OBJECT
public:
    explicit OrderRepository(const QSqlDatabase &db, QObject *parent = nullptr);

    void setAccess(const CateringAccess &access) { m_access = access; }

    struct Outcome
    {
        enum Status { Stored, LimitExhausted, LimitExceeded, NotAllowed, Invalid, Failed };
        // The statement that failed (status Failed).
        enum Step { Transaction, LimitCheck, Delete, Add };
        Status status = Failed;
        Step failedStep = Transaction;
        int available = 0;  // what may still be ordered when the limit refused
    };

    // Replaces the person's order of the item by `order.quantity` (0 cancels; 0 to 255).
    // A quantity above the limit left by the others is refused unless it is not more than
    // the person already holds (a cancellation or a lowered quantity always passes).
    Outcome storeOrder(const OrderRecord &order);

    bool addOrder(const OrderRecord &order);
    bool deleteOrder(const OrderRecord &order);
    bool checkOrderableLimit(const OrderRecord &order, int *remaining, int *limit);
    QString getFoodName(uint orderableID);

private:
    Outcome storeOnce(const OrderRecord &order, bool *retry);
    QSqlDatabase m_db;
    CateringAccess m_access;
};
