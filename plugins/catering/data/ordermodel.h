#pragma once

#include "cateringaccess.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQueryModel>

class QSqlQuery;
class QStandardItemModel;

// The read side of meal orders: who ordered a menu item (the model itself), one person's
// orders over a date range, the orders of one day, segment and branch, and the portions and
// money per person over a date range. Reads only; failures are logged and give what was read.
//
// Money cells hold the amount as text with two decimals and as a double under MoneyRole: six
// significant digits would show 12345.67 as 12345.7 and a million in exponent form.
class OrderModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    enum { MoneyRole = Qt::UserRole + 1 };

    explicit OrderModel(const QSqlDatabase &db, QObject *parent = nullptr);

    // A cell as a number: its MoneyRole amount, else its text (0 when not a number).
    static double amount(const QModelIndex &cell);
    // A sum of amounts rounded to whole cents.
    static double toCents(double amount);

    // Limits orderPeopleList, personDateOrders and branchDateOrders to the people the administrator looks
    // after (the administrator 0: everybody; an unknown administrator: nobody). Without a
    // call nothing is limited.
    void setAccess(const CateringAccess &access);

    // Columns: pid, "name surname", quantity; header "ID", "meno", "počet".
    void orderPeopleList(uint orderableID);
    // One row per order, by date and segment: date "dd. MM. yyyy", segment, food, price,
    // quantity, quantity × price, who ordered, delivered "dd.MM.yyyy hh:mm:ss".
    QStandardItemModel *personDateOrders(const QDate &dateFrom, const QDate &dateTo, int uid);
    // One row per order, by surname: "surname name *[pid]", "shortcut food", quantity,
    // delivered (ISO). bid 0: the items of no branch.
    QStandardItemModel *segmentOrders(const QDate &date, int segmentID, int bid);
    // One row per person (by pid, then uid): pid, pamId, "surname name", portions, portions
    // again, money. bid < 1: everybody with orders; else every active member of the branch.
    QStandardItemModel *branchDateOrders(const QDate &dateFrom, const QDate &dateTo, int bid);

private:
    // SQL condition on people alias `p` for the access limit (empty: none); binds `:aid`.
    QString accessCondition() const;
    void bindAccess(QSqlQuery &q) const;

    QSqlDatabase m_db;
    CateringAccess m_access;
    bool m_limited = false;
};
