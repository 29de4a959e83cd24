#pragma once

#include <QMap>
#include <QMutex>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// One tenant of hosted operation as read from the information database.
struct TenantSchema
{
    QString name;  // database name
    QString user;
    QString pass;  // decoded password; never logged
    QString token;
};

// The service's registry of database connections: the central (main) database, the information
// database listing the tenants in its table `schemas`, one tenant connection per calling thread
// and token, and a list of finished connection names whose registrations it removes on request.
// One instance per process; every operation is serialised by one non-recursive mutex.
class DBManager
{
public:
    DBManager();
    ~DBManager() = default;
    DBManager(const DBManager &) = delete;
    DBManager &operator=(const DBManager &) = delete;

    quint8 debugLevel = 0;

    void setTarvoDB(const QSqlDatabase &db);
    QSqlDatabase getTarvoDB();
    void setInfoDB(const QSqlDatabase &db);
    QSqlDatabase getInfoDB();
    bool isInfoDB();
    QString tarvoConnectionName();
    QString infoConnectionName();

    quint32 tokensCount(bool active);
    QStringList loadTokens(uint limit, uint offset);
    QStringList loadTokens4Maintenance(quint16 limit);
    QStringList loadTokens4Recalculate(quint16 limit);
    QString tokenForName(const QString &dbName);
    // Whether `token` is exactly the token of an enabled tenant. `*read` (when given) is false
    // when the information database could not answer.
    bool isTenantToken(const QString &token, bool *read = nullptr);
    bool setRecalc(const QString &token);
    bool setMaintenance(const QString &token);

    // The connection of `token` for the calling thread (the main connection for an empty token).
    // An unknown, inactive or unreachable tenant gives an invalid handle: test isValid().
    QSqlDatabase getDatabase(const QString &token);

    void addUnusedConnection(const QString &connectionName);
    void setUnusedConnectionsEnabled(bool enabled);
    void removeUnusedConnections();

    // Name of the calling thread's connection to `token`; it carries the token's id, never
    // the token.
    static QString threadConnectionName(const QString &token);
    // What logs, pages and connection names show for a tenant's token: "t" and the first 15
    // hexadecimal digits of its SHA-256 (as wide as the token column of "/jobs"); empty for
    // the main database's empty token.
    static QString tokenId(const QString &token);

private:
    bool ensureOpen(QSqlDatabase &db);
    TenantSchema loadSchema(const QString &token);
    bool isMasterName(const QString &name) const;

    QSqlDatabase infoDB;
    QSqlDatabase tarvoDB;
    QStringList unusedConnections;
    bool infoDBUsed = false;
    QString tarvoConnName;
    QString infoConnName = QStringLiteral("VIRTO.InfoDB");
    QMutex mutex;
    QMap<QString, qint64> lastMaintenanceStamp;
    bool unusedConnectionsEnabled = true;
};
