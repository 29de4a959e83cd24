#pragma once

#include "cateringaccess.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQueryModel>

// The orders of one month, one row per order, ordered by the person's identifier (as text),
// the person, the date and the serving segment. Columns: 0 pid (the payroll number pamId
// unless empty or "0", else the personal number), 1 personName, 2 position, 3 date,
// 4 quantity, 5 segment (its position), 6 segname, 7 foodID, 8 typename, 9 typeID, 10 uid.
class MonthlyOverviewModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    enum Column { Pid, PersonName, Position, Date, Quantity, Segment, SegName, FoodID, TypeName, TypeID, Uid };

    explicit MonthlyOverviewModel(const QSqlDatabase &db, QObject *parent = nullptr);

    // Any day of the month to list.
    void setDate(const QDate &date) { m_date = date; }
    // The branch whose menu items are listed; 0 for every branch and the shared menu.
    void setBid(const unsigned &bid) { m_bid = bid; }
    // Lists only the people the administrator looks after (unless he manages everyone).
    void setAccess(const CateringAccess &access)
    {
        m_access = access;
        m_limited = true;
    }
    void refresh();

private:
    QSqlDatabase m_db;
    QDate m_date;
    unsigned m_bid = 0;
    CateringAccess m_access;
    bool m_limited = false;
};
