/*
 * Loads branches, sorted by name, into a table model, rerunning the SQL on refresh().
 */
#include "branchesmodel.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

BranchesModel::BranchesModel(QObject *parent) : QSqlQueryModel(parent) {}

void BranchesModel::refresh()
{
    QSqlQuery q;
    // A zero m_uid lists every branch; otherwise brape restricts them to that uid.
    if (m_uid) {
        q.prepare(QStringLiteral("SELECT b.* FROM brape bp JOIN branches b USING(bid) WHERE uid=? ORDER BY b.name"));
        q.addBindValue(m_uid);
    } else {
        q.prepare(QStringLiteral("SELECT * FROM branches ORDER BY name"));
    }
    q.exec();
    // Takes an already executed query; lastError() then also covers a failed exec().
    setQuery(std::move(q));
    if (lastError().isValid())
        qCritical().noquote() << "BranchesModel - SQL ERROR:" << lastError().text();
}
