#include "dbmanager.h"

#include <QDebug>
#include <QSqlError>

DBManager::DBManager(QObject *parent) : QObject(parent) {}

void DBManager::setTarvoDB(const QSqlDatabase &db)
{
    QMutexLocker lock(&mutex);
    tarvoDb = db;
    tarvoName = db.connectionName();
    if (debugLevel > 0)
        qDebug("DBManager::setTarvoDB(host: '%s', port: %i, database: '%s', connection: '%s')",
               qPrintable(db.hostName()), db.port(), qPrintable(db.databaseName()),
               qPrintable(tarvoName));
}

QSqlDatabase DBManager::getTarvoDB() const
{
    QMutexLocker lock(&mutex);
    return tarvoDb;
}

QString DBManager::tarvoConnectionName() const
{
    QMutexLocker lock(&mutex);
    return tarvoName;
}

void DBManager::setInfoDB(const QSqlDatabase &db)
{
    QMutexLocker lock(&mutex);
    infoDb = db;
    infoName = db.connectionName();
    infoOpen = infoDb.isOpen() || infoDb.open();
    if (!infoOpen)
        qCritical() << "DBManager:: database" << infoDb.databaseName()
                    << "can NOT open! ERROR:" << infoDb.lastError().text();
}

QSqlDatabase DBManager::getInfoDB() const
{
    QMutexLocker lock(&mutex);
    return infoDb;
}

QString DBManager::infoConnectionName() const
{
    QMutexLocker lock(&mutex);
    return infoName;
}

bool DBManager::isInfoDB() const
{
    QMutexLocker lock(&mutex);
    if (debugLevel > 1)
        qDebug("DBManager::isInfoDB(): %s", infoOpen ? "TRUE" : "FALSE");
    return infoOpen;
}
