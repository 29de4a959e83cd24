/*
 * Decides from the administrator's ID and the link tables whether an action is allowed. Cheap
 * checks come first and a query runs only for a restricted administrator; a failed query is logged
 * and answered with no.
 */
#include "cateringaccess.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

CateringAccess CateringAccess::admin(const QSqlDatabase &db, quint32 aid, bool readOnly)
{
    CateringAccess a;
    a.m_db = db;
    a.m_aid = aid;
    a.m_known = true;
    a.m_readOnly = readOnly;
    return a;
}

bool CateringAccess::managesBranch(quint32 bid) const
{
    // Must precede the test for ID 0: an object from none() also has m_aid 0 and would otherwise
    // pass as unrestricted.
    if (!m_known)
        return false;
    if (bid == 0 || m_aid == 0)
        return true;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT 1 FROM bradm WHERE bid = :bid AND aid = :aid"));
    q.bindValue(QStringLiteral(":bid"), bid);
    q.bindValue(QStringLiteral(":aid"), m_aid);
    if (!q.exec()) {
        qCritical("CateringAccess(branch) - SQL ERROR: %s", q.lastError().text().toLocal8Bit().constData());
        return false;
    }
    // The row's existence is the whole answer.
    return q.next();
}

bool CateringAccess::mayWriteBranch(quint32 bid) const
{
    return !readOnly() && managesBranch(bid);
}

bool CateringAccess::mayReadBranch(quint32 bid) const
{
    // The read-only flag is not consulted: it blocks changes, not viewing.
    return managesBranch(bid);
}

bool CateringAccess::mayOrderFor(quint32 uid) const
{
    // Also true for an unknown administrator, so none() never reaches the shortcut for ID 0.
    if (readOnly())
        return false;
    if (m_aid == 0)
        return true;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT 1 FROM admins_people WHERE aid = :aid AND uid = :uid"));
    q.bindValue(QStringLiteral(":aid"), m_aid);
    q.bindValue(QStringLiteral(":uid"), uid);
    if (!q.exec()) {
        qCritical("CateringAccess(person) - SQL ERROR: %s", q.lastError().text().toLocal8Bit().constData());
        return false;
    }
    return q.next();
}
