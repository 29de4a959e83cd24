#pragma once

#include <QMutex>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

// The service's manager of its database connections: the central database and, in hosted
// operation, the information database of tenants. Handles are stored and handed out as copies;
// other threads clone the connections by name (QSqlDatabase::cloneDatabase(name, newName)),
// never use the stored handles themselves.
class DBManager : public QObject
{
    Q_OBJECT
public:
    explicit DBManager(QObject *parent = nullptr);

    void setTarvoDB(const QSqlDatabase &db);
    QSqlDatabase getTarvoDB() const;
    QString tarvoConnectionName() const;

    // Stores the information database and opens it; hosted operation only when it opened.
    void setInfoDB(const QSqlDatabase &db);
    QSqlDatabase getInfoDB() const;
    QString infoConnectionName() const;
    bool isInfoDB() const;

    quint8 debugLevel = 0;

private:
    mutable QMutex mutex;
    QSqlDatabase tarvoDb;
    QString tarvoName;
    QSqlDatabase infoDb;
    QString infoName;
    bool infoOpen = false;
};
