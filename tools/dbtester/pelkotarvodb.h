#pragma once

#include "dbschema.h"

#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QSqlDatabase>
#include <QSslError>
#include <QVariantHash>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// Compares the structure of a local central database with the reference structure of a schema
// version that the account service delivers, and updates the local structure to it.
class PelkoTarvoDB : public QObject
{
    Q_OBJECT
public:
    enum CompareResultFlag : quint32 {
        CSTables = 1,
        CSColumns = 2,
        CSKeys = 4,
        CSParameters = 8,
        CSRoutines = 16,
        CSTriggers = 32,
        CSVersionsDifferent = 64,
        CSUpdateError = 128,
        CSVersionError = 256,
        CSDatabaseError = 512,
        CSCollectError = 1024,
        CSOstrelError = 2048,
        CSAlreadyWorking = 4096,
        CSUpdateOK = 8192,
    };
    Q_DECLARE_FLAGS(CompareResult, CompareResultFlag)
    Q_FLAG(CompareResult)

    enum TarvoDbEntity { TarvoDbTables, TarvoDbColumns, TarvoDbKeys, TarvoDbParameters, TarvoDbRoutines, TarvoDbTriggers };

    explicit PelkoTarvoDB(QObject *parent = nullptr);

    // The account service's address ("/v1" included): TARVO_ACCOUNT_SERVICE_URL, else the
    // installation's default.
    static QString defaultApiUrl();

    quint8 debugLevel = 0;
    QString token;
    QString apiUrl;
    // Extra certificate authorities (PEM file) trusted for the service besides the system's.
    QString caFile;
    // How long a structure check waits for the service: a request that never ends would block
    // the tool for good.
    int replyTimeoutMs = 30000;
    // An update dumps the database here first (mariadb-dump: TARVO_MARIADB_DUMP or the PATH's).
    QString backupFolder;
    // Asked with the script before an update changes anything; no answer means no.
    std::function<bool(const QString &script)> confirmUpdate;

    DbSchema localSchema;
    DbSchema targetSchema;
    QString targetVersion;

    void setApiMail(const QString &mail);
    QString apiMail() const { return email; }
    void setNetworkProxy(const QNetworkProxy &proxy);
    bool hasAuthData() const { return !emailBase64.isEmpty() && !token.isEmpty(); }
    bool isWorking() const { return working; }
    bool isRequestPending() const { return requestPending; }
    void setAuthHeader(QNetworkRequest &request) const;

    bool checkDatabase(QSqlDatabase &db);
    QString getDBVersion(QSqlDatabase &db);
    bool executeSql(QSqlDatabase &db, const QString &sql, bool transaction);
    static QString compactVersion(const QString &version);
    static quint32 versionNumber(const QString &version);
    // The dotted form of one version ("22.3.21" and "22032100" give "22.03.21"); empty when the
    // text is not one version.
    static QString checkedVersion(const QString &version);

    static QString catalogQuery(TarvoDbEntity kind);
    bool collectDbSchema(QSqlDatabase &db);
    quint32 compareSchemas(QString *sql) const;

    quint32 checkTarvoDbStructure(QSqlDatabase &db, const QString &version, bool force);
    quint32 updateTarvoDbStructure(QSqlDatabase &db, const QString &version, bool force);
    quint32 doTarvoDbStructure(QSqlDatabase &db, const QString &version, bool update, bool force);

    static QString resultNames(quint32 result);

Q_SIGNALS:
    void tarvodbResponse(QVariantHash info, QVariantHash data);
    void sqlScript(uint result, QString sql);

public Q_SLOTS:
    void getPelkoData(const QString &version, const QString &type);
    void getPelkoData(const QString &version) { getPelkoData(version, QStringLiteral("all")); }
    void pelkoReply(QNetworkReply *reply);
    void pelkoSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

private:
    void readTargetSchema(const QVariant &data);
    bool waitForReply();
    bool backupDatabase(QSqlDatabase &db, QString *file);

    QNetworkAccessManager *network = nullptr;
    QNetworkReply *m_pending = nullptr;
    QString email;
    QByteArray emailBase64;
    bool working = false;
    bool requestPending = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PelkoTarvoDB::CompareResult)
