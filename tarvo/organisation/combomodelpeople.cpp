#include "combomodelpeople.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

ComboModelPeople::ComboModelPeople(QObject *parent, bool, bool)
    : QSqlQueryModel(parent)
{
}

void ComboModelPeople::refresh(bool)
{
    QString sql = QStringLiteral("SELECT CONCAT_WS(' ', p.surname, p.name) person, p.uid%1 FROM people p%2 "
                                 "WHERE p.status = 1%3 ORDER BY p.surname, p.name, p.pid")
                      .arg(m_withOnlyRequest ? QStringLiteral(", COALESCE(b.onlyRequest, 0) onlyRequest") : QString(),
                           m_withOnlyRequest ? QStringLiteral(" LEFT JOIN branches b ON b.bid = p.bid") : QString(),
                           m_aid > 1 ? QStringLiteral(" AND p.uid IN (SELECT uid FROM admins_people WHERE aid = ?)")
                                     : QString());
    QSqlQuery q;
    q.prepare(sql);
    if (m_aid > 1)
        q.addBindValue(m_aid);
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
