/*
 * Stores, cancels and checks meal orders, and looks up the food name of a menu item. storeOrder is
 * the full path: it tests quantity and permission first, then lets storeOnce do the work in one
 * transaction, up to three times. storeOnce reports the result in an Outcome and tells its caller
 * through the retry flag whether another attempt makes sense. addOrder, deleteOrder and
 * checkOrderableLimit are single statements outside that path, each committed or read by itself
 * unless the caller has opened a transaction.
 */
#include "orderrepository.h"

#include "cateringfailure.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

// Registering the type by name lets OrderRecord be passed through queued signal and slot
// connections.
OrderRepository::OrderRepository(const QSqlDatabase &db, QObject *parent) : QObject(parent), m_db(db)
{
    qRegisterMetaType<OrderRecord>("OrderRecord");
}

bool OrderRepository::addOrder(const OrderRecord &order)
{
    qDebug() << "Adding order with uid :" << order.uid;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO cat_orders (orderableID, uid, quantity, ordered, delivered) "
                             "VALUES (:orderableID, :uid, :quantity, :ordered, NULL)"));
    q.bindValue(QStringLiteral(":orderableID"), order.orderableID);
    q.bindValue(QStringLiteral(":uid"), order.uid);
    q.bindValue(QStringLiteral(":quantity"), order.quantity);
    // Text beyond 45 characters is cut off here, as it is in storeOnce; keep the two the same.
    q.bindValue(QStringLiteral(":ordered"), order.ordered.left(45));
    if (q.exec())
        return true;
    CateringFailure::log("OrderRepository", "adding", q.lastError());
    return false;
}

// True means that the statement ran, not that an order existed: deleting nothing also succeeds.
// Every row of this person for this item goes.
bool OrderRepository::deleteOrder(const OrderRecord &order)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("DELETE FROM cat_orders WHERE orderableID=:orderableID AND uid=:uid"));
    q.bindValue(QStringLiteral(":orderableID"), order.orderableID);
    q.bindValue(QStringLiteral(":uid"), order.uid);
    if (q.exec())
        return true;
    CateringFailure::log("OrderRepository", "deleting", q.lastError());
    return false;
}

// Works out what would be left after the order: limit 10, 7 portions held by others and 4 wanted
// give -1. False comes with -100 in remaining when the query failed and with 0 when there is no
// such item; limit is written only when the item was found.
bool OrderRepository::checkOrderableLimit(const OrderRecord &order, int *remaining, int *limit)
{
    *remaining = 0;
    QSqlQuery q(m_db);
    // The person's own orders are left out of the sum, because the new quantity is meant to
    // replace them. Without orders by others SUM gives NULL, which toInt reads as 0.
    q.prepare(QStringLiteral("SELECT (SELECT SUM(quantity) FROM cat_orders WHERE orderableID = o.orderableID AND uid <> :uid) ttl, "
                             "o.`limit` lmt FROM cat_orderables o WHERE o.orderableID = :orderableID"));
    q.bindValue(QStringLiteral(":uid"), order.uid);
    q.bindValue(QStringLiteral(":orderableID"), order.orderableID);
    if (!q.exec()) {
        CateringFailure::log("OrderRepository", "checkOrderableLimit", q.lastError());
        *remaining = -100;
        return false;
    }
    if (!q.next())
        return false;
    *limit = q.value(1).toInt();
    *remaining = *limit - int(order.quantity) - q.value(0).toInt();
    return true;
}

// An empty name stands for a failed query as well as for an unknown item or food; only the failure
// is logged.
QString OrderRepository::getFoodName(uint orderableID)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT f.name FROM cat_orderables o JOIN cat_foods f ON f.foodID = o.foodID WHERE o.orderableID = :id"));
    q.bindValue(QStringLiteral(":id"), orderableID);
    if (!q.exec()) {
        CateringFailure::log("OrderRepository", "getFoodName", q.lastError());
        return QString();
    }
    return q.next() ? q.value(0).toString() : QString();
}

// The checks that need no database come first, so a refused order opens no transaction. After a
// third attempt that still asks for a retry, the caller gets that attempt's Failed outcome.
OrderRepository::Outcome OrderRepository::storeOrder(const OrderRecord &order)
{
    Outcome out;
    if (order.quantity > 255) {
        out.status = Outcome::Invalid;
        return out;
    }
    if (!m_access.mayOrderFor(order.uid)) {
        out.status = Outcome::NotAllowed;
        return out;
    }
    // A deadlock or a lock wait that timed out rolled the attempt back whole: try again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Starts as false in each round, since storeOnce sets it only on its failure path; a
        // stored or refused order therefore ends the loop.
        bool retry = false;
        out = storeOnce(order, &retry);
        if (!retry)
            break;
    }
    return out;
}

// Each way out after the transaction has begun must end it, by commit, by rollback or through
// fail, or the connection would stay inside it with the item locked.
OrderRepository::Outcome OrderRepository::storeOnce(const OrderRecord &order, bool *retry)
{
    Outcome out;
    // The error arrives as a copy taken before the rollback, so the rollback cannot overwrite it.
    // The lambda returns the outcome, which lets a failing step log, roll back and leave in one
    // statement.
    auto fail = [&](const QSqlError &e, const char *label, Outcome::Step step = Outcome::Transaction) {
        m_db.rollback();
        out.failedStep = step;
        const QString code = e.nativeErrorCode();
        *retry = code == QLatin1String("1213") || code == QLatin1String("1205");
        CateringFailure::log("OrderRepository", label, e);
        out.status = Outcome::Failed;
        return out;
    };
    if (!m_db.transaction())
        return fail(m_db.lastError(), "storing");
    QSqlQuery q(m_db);
    // FOR UPDATE holds the item's row until commit or rollback. A second storeOrder for the same
    // item waits here, so two people cannot both be given the last portion. The orders must
    // therefore be summed after this statement, not before it.
    q.prepare(QStringLiteral("SELECT `limit`, bid FROM cat_orderables WHERE orderableID = :id FOR UPDATE"));
    q.bindValue(QStringLiteral(":id"), order.orderableID);
    if (!q.exec())
        return fail(q.lastError(), "checkOrderableLimit", Outcome::LimitCheck);
    if (!q.next()) {
        m_db.rollback();
        out.status = Outcome::Invalid;
        return out;
    }
    const int limit = q.value(0).toInt();
    // An item of no branch has a NULL bid, which becomes 0 for the permission test.
    const uint bid = q.value(1).toUInt();
    if (!m_access.mayWriteBranch(bid)) {
        m_db.rollback();
        out.status = Outcome::NotAllowed;
        return out;
    }
    // One pass gives the portions of the others and the person's own. The uid is bound under two
    // names, one for each place it is used. IFNULL turns the sum over no orders into 0, and the
    // aggregate returns a row even then.
    q.prepare(QStringLiteral("SELECT IFNULL(SUM(CASE WHEN uid <> :uid THEN quantity END), 0), "
                             "IFNULL(SUM(CASE WHEN uid = :uid2 THEN quantity END), 0) FROM cat_orders WHERE orderableID = :id"));
    q.bindValue(QStringLiteral(":uid"), order.uid);
    q.bindValue(QStringLiteral(":uid2"), order.uid);
    q.bindValue(QStringLiteral(":id"), order.orderableID);
    if (!q.exec() || !q.next())
        return fail(q.lastError(), "checkOrderableLimit", Outcome::LimitCheck);
    const int others = q.value(0).toInt();
    const int own = q.value(1).toInt();
    const int wanted = int(order.quantity);
    // Only a raise is checked: where the others already hold more than a lowered limit, a
    // cancellation refused would hold the person to an order he cannot lower.
    if (limit != 0 && wanted > own && limit - others - wanted < 0) {
        // With limit 10, others 7, own 1 and wanted 4, the order is a raise and 10 - 7 - 4 is -1,
        // so it is refused with 3 available (LimitExceeded). With others at 10, nothing is
        // available (LimitExhausted). A limit of 0 never gets here.
        m_db.rollback();
        out.available = limit - others;
        out.status = out.available <= 0 ? Outcome::LimitExhausted : Outcome::LimitExceeded;
        return out;
    }
    // The old order goes only after the checks have passed, and a later failure of the insert
    // brings it back through the rollback.
    q.prepare(QStringLiteral("DELETE FROM cat_orders WHERE orderableID=:orderableID AND uid=:uid"));
    q.bindValue(QStringLiteral(":orderableID"), order.orderableID);
    q.bindValue(QStringLiteral(":uid"), order.uid);
    if (!q.exec())
        return fail(q.lastError(), "deleting", Outcome::Delete);
    // Quantity 0 stops after the delete, which is how an order is cancelled; no row with zero
    // portions is written.
    if (wanted > 0) {
        qDebug() << "Adding order with uid :" << order.uid;
        q.prepare(QStringLiteral("INSERT INTO cat_orders (orderableID, uid, quantity, ordered, delivered) "
                                 "VALUES (:orderableID, :uid, :quantity, :ordered, NULL)"));
        q.bindValue(QStringLiteral(":orderableID"), order.orderableID);
        q.bindValue(QStringLiteral(":uid"), order.uid);
        q.bindValue(QStringLiteral(":quantity"), order.quantity);
        q.bindValue(QStringLiteral(":ordered"), order.ordered.left(45));
        if (!q.exec())
            return fail(q.lastError(), "adding", Outcome::Add);
    }
    if (!m_db.commit())
        return fail(m_db.lastError(), "storing");
    out.status = Outcome::Stored;
    return out;
}
