/*
 * Each write runs one prepared statement and keeps its outcome in m_lastError, which the three
 * methods share. A caller has to read lastError() before the next write, because that write clears
 * it.
 */
#include "regionsrepository.h"

#include "processglobals.h"

#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

RegionsRepository::RegionsRepository(QObject *parent) : QObject(parent) {}

uint RegionsRepository::addRegion(const QString &name)
{
    if (Tarvo::debugLevel())
        qDebug("RegionsRepository::addRegion('%s')", qPrintable(name));
    // Cleared first, so a successful call does not leave an earlier refusal behind.
    m_lastError = QSqlError();
    QSqlQuery q;
    q.prepare(QStringLiteral("INSERT INTO regions (name) VALUES (?)"));
    q.addBindValue(name);
    if (!q.exec()) {
        m_lastError = q.lastError();
        qCritical("RegionsRepository::addRegion() - SQL ERROR: (%s) %s", qPrintable(m_lastError.nativeErrorCode()),
                  qPrintable(m_lastError.text()));
        return 0;
    }
    return q.lastInsertId().toUInt();
}

bool RegionsRepository::updateRegion(uint rid, const QString &name)
{
    if (Tarvo::debugLevel())
        qDebug("RegionsRepository::updateRegion(%u, '%s')", rid, qPrintable(name));
    m_lastError = QSqlError();
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE regions SET name = ? WHERE rid = ?"));
    q.addBindValue(name);
    q.addBindValue(rid);
    if (!q.exec()) {
        m_lastError = q.lastError();
        qCritical("RegionsRepository::updateRegion() - SQL ERROR: (%s) %s", qPrintable(m_lastError.nativeErrorCode()),
                  qPrintable(m_lastError.text()));
        return false;
    }
    // True means the statement ran. The affected rows are not counted, so an unchanged name and a
    // rid that matches no row give true as well.
    return true;
}

bool RegionsRepository::deleteRegion(uint rid)
{
    if (Tarvo::debugLevel())
        qDebug("RegionsRepository::deleteRegion(%u)", rid);
    m_lastError = QSqlError();
    QSqlQuery q;
    q.prepare(QStringLiteral("DELETE FROM regions WHERE rid = ?"));
    q.addBindValue(rid);
    if (!q.exec()) {
        m_lastError = q.lastError();
        qCritical("RegionsRepository::deleteRegion() - SQL ERROR: (%s) %s", qPrintable(m_lastError.nativeErrorCode()),
                  qPrintable(m_lastError.text()));
        return false;
    }
    // As in updateRegion(), a rid that matches no row still gives true.
    return true;
}
