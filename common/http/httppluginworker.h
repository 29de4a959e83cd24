#pragma once

#include <QByteArray>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QUrl>

class DBManager;

// Base of the HTTP plug-ins' request workers. The host calls buildResponse() and useText() for
// every request routed to the plug-in, in its HTTP thread, one request at a time; the worker
// returns the complete response (status line, headers, empty line, body).
class HttpPluginWorker : public QObject
{
    Q_OBJECT
public:
    explicit HttpPluginWorker(QObject *parent = nullptr);
    ~HttpPluginWorker() override;

    virtual QByteArray buildResponse(const QString &method, const QUrl &url,
                                     const QStringList &headerLines, const QByteArray &body) = 0;
    virtual void setDatabase(const QSqlDatabase &database);
    virtual void setDatabaseManager(DBManager *manager);
    // true: the host writes the response as UTF-8 text; false: the bytes go out unchanged.
    virtual bool useText() = 0;
    virtual void setDebugLevel(quint8 level);

    // Closes the connection when this worker opened it; it stays registered under its name.
    void closeAndRemoveDB();

    static QString httpReasonPhrase(quint16 code);
    // Base64 with "+" -> "-", "/" -> "_" and "=" -> "@".
    static QByteArray toUrlSafeBase64(const QByteArray &data);
    static QByteArray fromUrlSafeBase64(const QByteArray &data);

protected:
    quint8 debugLevel = 0;
    DBManager *dbManager = nullptr;
    QSqlDatabase db;
    bool dbOpenedHere = false;
    bool dbClonedHere = false;
};
