/*
 * Fills a table model with one month's orders through a single joined query. The date, branch and
 * access given to the setters take effect only at the next refresh(), which rebuilds the SQL,
 * binds the values and hands the finished query to the base class.
 */
#include "monthlyoverviewmodel.h"

#include <QSqlError>
#include <QSqlQuery>

MonthlyOverviewModel::MonthlyOverviewModel(const QSqlDatabase &db, QObject *parent)
    : QSqlQueryModel(parent), m_db(db)
{
}

void MonthlyOverviewModel::refresh()
{
    const QDate first(m_date.year(), m_date.month(), 1);
    QString people;
    // Without a limit the condition stays empty. A known administrator sees only people assigned
    // to him; for an unknown one "AND 0" leaves no rows.
    if (m_limited && !m_access.unrestricted())
        people = m_access.known() ? QStringLiteral(" AND EXISTS (SELECT 1 FROM admins_people ap WHERE ap.aid = :aid AND ap.uid = r.uid)")
                                  : QStringLiteral(" AND 0");
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral(
        "SELECT IF(p.pamId IS NULL OR p.pamId = '' OR p.pamId = '0', CAST(p.pid AS CHAR), p.pamId) AS pid, "
        "CONCAT_WS(' ', p.surname, p.name, p.title, p.title2) AS personName, o.position, o.date, r.quantity, "
        "s.position AS segment, s.name AS segname, f.foodID, t.name AS typename, t.typeID, r.uid "
        "FROM cat_orders r LEFT JOIN cat_orderables o ON o.orderableID = r.orderableID "
        "LEFT JOIN people p ON p.uid = r.uid LEFT JOIN cat_segments s ON s.segmentID = o.segmentID "
        "LEFT JOIN cat_foods f ON f.foodID = o.foodID LEFT JOIN cat_types t ON t.typeID = f.typeID "
        "WHERE o.date >= :dateFrom AND o.date <= :dateTo AND p.status <> 0 AND (:every OR o.bid = :bid)%1 "
        "ORDER BY pid, r.uid, o.date, s.position").arg(people));
    q.bindValue(QStringLiteral(":dateFrom"), first);
    // One month on and one day back gives the last day for any month length.
    q.bindValue(QStringLiteral(":dateTo"), first.addMonths(1).addDays(-1));
    // With branch 0, :every is 1 and the branch test always holds.
    q.bindValue(QStringLiteral(":every"), m_bid == 0 ? 1 : 0);
    q.bindValue(QStringLiteral(":bid"), m_bid);
    if (people.contains(QLatin1String(":aid")))
        q.bindValue(QStringLiteral(":aid"), m_access.aid());
    q.exec();
    // The model takes over the executed query, so q must not be used afterwards.
    setQuery(std::move(q));
    // The base model may fetch rows in batches; without this loop rowCount() could be too small.
    while (canFetchMore())
        fetchMore();
    if (lastError().isValid())
        qCritical("MonthlyOverviewModel - SQL ERROR: %s", qPrintable(lastError().text()));
}
