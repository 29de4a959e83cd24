#include "combomodelpeople.h"

#include "globalsettings.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

ComboModelPeople::ComboModelPeople(QObject *parent, bool, bool loadGroupsPlanSetting)
    : QSqlQueryModel(parent)
{
    if (loadGroupsPlanSetting)
        m_loadGroupsPlan = GlobalSettings::variableGet(QStringLiteral("groupsPlanEnabled")).toBool();
}

void ComboModelPeople::setBranch(uint bid, bool refreshNow)
{
    if (bid == m_bid)
        return;
    m_bid = bid;
    if (refreshNow)
        refresh(false);
}

void ComboModelPeople::refresh(bool)
{
    const bool period = periodBegin < periodEnd;
    // With the groups plan the planned group of the period's month (without a period, of the
    // current month), else the person's own group.
    QString joins = m_loadGroupsPlan ? QStringLiteral(" LEFT JOIN groups_month gm ON gm.uid = p.uid AND gm.month = ? "
                                                      "LEFT JOIN `groups` g ON g.gid = gm.gid")
                                     : QStringLiteral(" LEFT JOIN `groups` g ON g.gid = p.gid");
    QVariantList values;
    if (m_loadGroupsPlan) {
        const QDate month = period ? QDateTime::fromSecsSinceEpoch(periodBegin).date() : QDate::currentDate();
        values << month.year() * 100 + month.month();
    }
    if (m_withOnlyRequest)
        joins += QStringLiteral(" LEFT JOIN branches b ON b.bid = p.bid");
    QString conds;
    if (m_aid > 1) {
        conds += m_requestPeopleOnly
                     ? QStringLiteral(" AND p.uid IN (SELECT uid FROM admins_people WHERE aid = ? AND request)")
                     : QStringLiteral(" AND p.uid IN (SELECT uid FROM admins_people WHERE aid = ?)");
        values << m_aid;
    }
    if (m_bid) {
        conds += QStringLiteral(" AND p.uid IN (SELECT uid FROM brape WHERE bid = ?)");
        values << m_bid;
    }
    if (m_gid) {
        conds += QStringLiteral(" AND g.gid = ?");
        values << m_gid;
    }
    if (period) {
        conds += QStringLiteral(" AND EXISTS (SELECT 1 FROM atten a WHERE a.uid = p.uid AND a.`date` >= ? AND a.`date` < ?)"
                                " AND (p.`end` IS NULL OR p.`end` >= ?)");
        values << periodBegin << periodEnd << periodBegin;
    }
    const QString sql =
        QStringLiteral("SELECT CONCAT_WS(' ', p.surname, p.name) person, p.uid%1, p.pid, "
                       "CONCAT_WS(' ', NULLIF(p.title, ''), p.name, p.surname, NULLIF(p.title2, '')) name, g.name grp, "
                       "p.begin, p.end, p.lct, p.rsBegin, p.rsEnd, p.rsText FROM people p%2 WHERE p.status = 1%3 "
                       "ORDER BY p.surname, p.name, p.pid")
            .arg(m_withOnlyRequest ? QStringLiteral(", COALESCE(b.onlyRequest, 0) onlyRequest") : QString(), joins,
                 conds);
    QSqlQuery q;
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        qCritical().noquote() << "ComboModelPeople::refresh() ERROR:" << q.lastError().text();
        clear();
        return;
    }
    setQuery(std::move(q));
}

uint ComboModelPeople::uidAt(int row) const
{
    return record(row).value(QStringLiteral("uid")).toUInt();
}
