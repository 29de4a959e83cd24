/*
 * Reads meal orders over one database connection and gives them as table models in three shapes.
 * orderPeopleList loads its query into this object, while the three methods that return a
 * QStandardItemModel run their own query and format the cells through textItem and moneyItem. The
 * access limit travels as a pair: accessCondition adds text to the SQL before prepare, and
 * bindAccess fills its placeholder afterwards, so a query that uses the one needs the other.
 * segmentOrders takes no part in that limit. Money is added up in whole cents and turned back into
 * a double only for the cell.
 */
#include "ordermodel.h"

#include "cateringfailure.h"
#include "cateringsql.h"
#include "cateringtext.h"

#include <QDateTime>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QtDebug>

namespace {

// The temporary byte array behind constData() lives until the qCritical call ends, so the pointer
// must not be kept in a variable of its own.
void logFailure(const char *operation, const QSqlError &error)
{
    qCritical("OrderModel - %s ERROR: %s", operation, CateringFailure::codeAndText(error).toLocal8Bit().constData());
}

// The item has no owner until appendRow hands it to a model, which then deletes it.
QStandardItem *textItem(const QString &text)
{
    auto *item = new QStandardItem;
    item->setData(text, Qt::DisplayRole);
    return item;
}

// An amount of 12.5 shows as "12.50" and keeps 12.5 under MoneyRole, so a sum over the cells needs
// no parsing and loses nothing to the two decimals.
QStandardItem *moneyItem(double amount)
{
    QStandardItem *item = textItem(QString::number(amount, 'f', 2));
    item->setData(amount, OrderModel::MoneyRole);
    return item;
}

} // namespace

OrderModel::OrderModel(const QSqlDatabase &db, QObject *parent) : QSqlQueryModel(parent), m_db(db)
{
}

double OrderModel::amount(const QModelIndex &cell)
{
    const QVariant money = cell.data(MoneyRole);
    return money.isValid() ? money.toDouble() : cell.data().toString().toDouble();
}

// Removes the binary remainder that adding doubles leaves: 0.1 + 0.2 is slightly more than 0.3,
// times 100 rounds to 30, and 30 / 100.0 gives 0.3.
double OrderModel::toCents(double amount)
{
    return qRound64(amount * 100) / 100.0;
}

// m_limited tells "never called" apart from "called with an unknown administrator": the first
// leaves the lists open, the second empties them. The new limit counts from the next query; models
// already returned keep their rows.
void OrderModel::setAccess(const CateringAccess &access)
{
    m_access = access;
    m_limited = true;
}

// The text starts with " AND", so it can only follow an existing WHERE condition, and the query
// must name the people table "p". For an unknown administrator the constant 0 makes the whole
// condition false and no row comes back.
QString OrderModel::accessCondition() const
{
    if (!m_limited || m_access.unrestricted())
        return QString();
    if (!m_access.known())
        return QStringLiteral(" AND 0");
    // EXISTS only tests for a link to the administrator. A join would repeat an order for each
    // matching admins_people row and inflate the sums in branchDateOrders.
    return QStringLiteral(" AND EXISTS (SELECT 1 FROM admins_people ap WHERE ap.aid = :aid AND ap.uid = p.uid)");
}

// Call it after prepare, on a query built with accessCondition. The two tests mirror the branches
// there: :aid is bound only when the text really contains it, not for the empty condition nor for
// " AND 0".
void OrderModel::bindAccess(QSqlQuery &q) const
{
    if (!accessCondition().isEmpty() && m_access.known())
        q.bindValue(QStringLiteral(":aid"), m_access.aid());
}

// The LEFT JOIN keeps an order whose person no longer exists, with empty pid and name, as long as
// no limit applies. Under a limit such a row drops out, because its NULL uid matches no
// admins_people row.
void OrderModel::orderPeopleList(uint orderableID)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT p.pid, CONCAT(p.name, ' ', p.surname) AS name, o.quantity FROM cat_orders o "
                             "LEFT JOIN people p ON o.uid = p.uid WHERE o.orderableID = :orderableID") +
              accessCondition() + QStringLiteral(" ORDER BY o.orderID"));
    q.bindValue(QStringLiteral(":orderableID"), orderableID);
    bindAccess(q);
    q.exec();
    // The model takes the query over and q is not used after this. A failed query is handed over
    // as well, so the check below reads the error from the model's own lastError().
    setQuery(std::move(q));
    if (lastError().isValid()) {
        logFailure("orderPeopleList", lastError());
        return;
    }
    CateringText::setHeader(this, 0, "OrderModel", QT_TR_NOOP("ID"));
    CateringText::setHeader(this, 1, "OrderModel", QT_TR_NOOP("meno"));
    CateringText::setHeader(this, 2, "OrderModel", QT_TR_NOOP("počet"));
}

// The returned model has no parent, so the caller must delete it. It is never null: a failed
// query, or a person outside the access limit, gives a model without rows. An order without a menu
// item is left out, as its NULL date fails the range test, but a missing food or segment only
// leaves an empty cell.
QStandardItemModel *OrderModel::personDateOrders(const QDate &dateFrom, const QDate &dateTo, int uid)
{
    auto *model = new QStandardItemModel;
    QSqlQuery q(m_db);
    // The access limit names the person as "p".
    q.prepare(QStringLiteral("SELECT orderID, cat_orders.orderableID, cat_orderables.date, cat_segments.segmentID, "
                             "cat_segments.name AS segment, cat_foods.name AS food, p.name, p.surname, quantity, "
                             "cat_orderables.price, ordered, delivered FROM cat_orders LEFT JOIN cat_orderables "
                             "ON cat_orders.orderableID = cat_orderables.orderableID LEFT JOIN  people p ON cat_orders.uid = p.uid "
                             "LEFT JOIN  cat_foods ON cat_orderables.foodID = cat_foods.foodID LEFT JOIN  cat_segments "
                             "ON cat_orderables.segmentID = cat_segments.segmentID WHERE cat_orderables.date>=:dateFrom "
                             "AND cat_orderables.date<=:dateTo AND cat_orders.uid=:uid") +
              accessCondition() + QStringLiteral(" ORDER BY cat_orderables.date, cat_segments.segmentID"));
    q.bindValue(QStringLiteral(":dateFrom"), dateFrom);
    q.bindValue(QStringLiteral(":dateTo"), dateTo);
    q.bindValue(QStringLiteral(":uid"), uid);
    bindAccess(q);
    if (!q.exec()) {
        logFailure("personDateOrders", q.lastError());
        return model;
    }
    while (q.next()) {
        const double price = q.value(QStringLiteral("price")).toDouble();
        const int quantity = q.value(QStringLiteral("quantity")).toInt();
        // The unit price is rounded to cents before multiplying, so the row is an exact multiple
        // of the price in cents: 2.35 becomes 235, times 3 is 705, and 705 / 100.0 gives 7.05.
        const double amount = qRound64(price * 100) * quantity / 100.0;
        // NULL means not delivered yet; it has to stay distinguishable here so that the cell is
        // left empty.
        const QVariant delivered = q.value(QStringLiteral("delivered"));
        model->appendRow({textItem(q.value(QStringLiteral("date")).toDate().toString(QStringLiteral("dd. MM. yyyy"))),
                          textItem(q.value(QStringLiteral("segment")).toString()),
                          textItem(q.value(QStringLiteral("food")).toString()),
                          textItem(QString::number(price)),
                          textItem(QString::number(quantity)),
                          moneyItem(amount),
                          textItem(q.value(QStringLiteral("ordered")).toString()),
                          textItem(delivered.isNull() ? QString() : delivered.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")))});
    }
    return model;
}

// The caller owns the returned model, which is empty after a failure. The item must exist for a
// row to appear, while a missing person, food or supplier does not remove the order. Rows of
// people with equal names are ordered by orderID, which keeps the listing stable.
QStandardItemModel *OrderModel::segmentOrders(const QDate &date, int segmentID, int bid)
{
    qDebug() << "OrderModel::segmentOrders()" << date << segmentID << bid;
    auto *model = new QStandardItemModel;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT p.surname, p.name, p.pid, CONCAT(s.shortcut, ' ', f.name) AS foodName, o.quantity, o.delivered "
                             "FROM cat_orders o JOIN cat_orderables i ON o.orderableID = i.orderableID "
                             "LEFT JOIN people p ON o.uid = p.uid LEFT JOIN cat_foods f ON i.foodID = f.foodID "
                             "LEFT JOIN cat_suppliers s ON f.supplierID = s.supplierID "
                             "WHERE i.date = :date AND i.segmentID = :segmentID AND ") +
              (bid == 0 ? QStringLiteral("i.bid IS NULL") : QStringLiteral("i.bid = :bid")) +
              QStringLiteral(" ORDER BY ") + CateringSql::slovakOrder(QStringLiteral("p.surname")) + QStringLiteral(", ") +
              CateringSql::slovakOrder(QStringLiteral("p.name")) + QStringLiteral(", o.orderID"));
    q.bindValue(QStringLiteral(":date"), date);
    q.bindValue(QStringLiteral(":segmentID"), segmentID);
    // The :bid placeholder exists only in the text built for a real branch. Branch 0 uses IS NULL
    // instead, because "= NULL" or "= 0" would not find items whose bid is NULL.
    if (bid != 0)
        q.bindValue(QStringLiteral(":bid"), bid);
    if (!q.exec()) {
        logFailure("segmentOrders", q.lastError());
        return model;
    }
    // The three-argument arg() fills all places in one pass, so a name that itself contains "%1"
    // is not replaced again, as it could be with chained calls.
    while (q.next())
        model->appendRow({textItem(QStringLiteral("%1 %2 *[%3]").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString())),
                          textItem(q.value(3).toString()),
                          textItem(q.value(4).toString()),
                          textItem(q.value(5).isNull() ? QString() : q.value(5).toString())});
    qDebug() << "OrderModel::segmentOrders() rows:" << model->rowCount();
    return model;
}

// Both queries return the same six columns in the same order, so one loop can read either; a
// change to one select list has to be made in the other. The caller owns the returned model.
QStandardItemModel *OrderModel::branchDateOrders(const QDate &dateFrom, const QDate &dateTo, int bid)
{
    qDebug("*** OrderModel::branchDateOrders() ***");
    qDebug() << "dateFrom:" << dateFrom.toString(QStringLiteral("yyyy-MM-dd"));
    qDebug() << "dateTo:" << dateTo.toString(QStringLiteral("yyyy-MM-dd"));
    auto *model = new QStandardItemModel;
    QSqlQuery q(m_db);
    // The first query uses inner joins, so people without orders in the range do not appear. The
    // second starts from the branch members and keeps the dates inside the joined part; moved to
    // WHERE, they would drop the members without orders, whose date is NULL.
    if (bid < 1)
        q.prepare(QStringLiteral("SELECT p.uid, p.pid, p.pamId, CONCAT(p.surname, ' ', p.name) AS personName, r.quantity AS sumquantity, "
                                 "(o.price * r.quantity) AS sumprice FROM cat_orders r JOIN people p ON r.uid = p.uid "
                                 "JOIN cat_orderables o ON o.orderableID = r.orderableID "
                                 "WHERE p.status != 0 AND r.quantity > 0 AND o.date >= :dateFrom AND o.date <= :dateTo") +
                  accessCondition() + QStringLiteral(" ORDER BY p.pid, p.uid"));
    else
        // Every active member of the branch, also those without orders; the branch of the
        // menu item plays no part.
        q.prepare(QStringLiteral("SELECT p.uid, p.pid, p.pamId, CONCAT(p.surname, ' ', p.name) AS personName, r.quantity AS sumquantity, "
                                 "(o.price * r.quantity) AS sumprice FROM brape bp JOIN people p ON p.uid = bp.uid "
                                 "LEFT JOIN (cat_orders r JOIN cat_orderables o ON o.orderableID = r.orderableID "
                                 "AND o.date >= :dateFrom AND o.date <= :dateTo) ON r.uid = bp.uid "
                                 "WHERE bp.bid = :bid AND p.status != 0") +
                  accessCondition() + QStringLiteral(" ORDER BY p.pid, p.uid"));
    q.bindValue(QStringLiteral(":dateFrom"), dateFrom);
    q.bindValue(QStringLiteral(":dateTo"), dateTo);
    if (bid >= 1)
        q.bindValue(QStringLiteral(":bid"), bid);
    bindAccess(q);
    if (!q.exec()) {
        logFailure("branchDateOrders", q.lastError());
        return model;
    }

    // Keyed by person (uid), listed by personal number: people who share a pid stay apart.
    struct Sums
    {
        QString name;
        QString pamId;
        int quantity = 0;
        int quantity2 = 0;
        // Whole cents, so adding many rows gathers no rounding error.
        qint64 cents = 0;
    };
    // QMap iterates in key order and QPair compares its first part first, which gives the order of
    // pid, then uid. Persons with pid 7 and uids 3 and 9 become two neighbouring rows.
    QMap<QPair<qint64, qint64>, Sums> sums;
    while (q.next()) {
        const QPair<qint64, qint64> key(q.value(1).toLongLong(), q.value(0).toLongLong());
        // The first row of a person creates an entry with zero sums, and later rows add to it.
        Sums &s = sums[key];
        s.pamId = q.value(2).toString();
        s.name = q.value(3).toString();
        s.quantity += q.value(4).toInt();
        s.quantity2 += q.value(4).toInt();
        // Each row is rounded by itself and then added: 3.45 and 2.10 give 345 + 210 = 555, shown
        // as 5.55. A member without orders has NULL here, which reads as 0, so the person is
        // listed with zero sums.
        s.cents += qRound64(q.value(5).toDouble() * 100);
        qDebug() << key.first << s.name << q.value(4).toInt() << q.value(4).toInt() << q.value(5).toDouble();
    }
    qDebug("*** recMap:");
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        const Sums &s = it.value();
        qDebug() << it.key().first << s.name << s.quantity << s.quantity2 << s.cents / 100.0;
        model->appendRow({textItem(QString::number(it.key().first)), textItem(s.pamId), textItem(s.name),
                          textItem(QString::number(s.quantity)), textItem(QString::number(s.quantity2)), moneyItem(s.cents / 100.0)});
    }
    return model;
}
