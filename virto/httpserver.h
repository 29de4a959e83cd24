#pragma once

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

class DBManager;
class EnviroSettings;
class HttpPluginInterface;
class JobsManager;
class QPluginLoader;
class QSettings;

// What the server's status page shows.
class ServerInfoInterface
{
public:
    virtual ~ServerInfoInterface() = default;
    virtual QVariantMap getInfo() = 0;
};

// The service's embedded HTTP/1.1 server: one request per connection, answered in the server's
// thread, built-in endpoints plus HTTP plug-ins routed by the first path segment.
class HttpServer : public QTcpServer, public ServerInfoInterface
{
    Q_OBJECT
public:
    struct PendingRequest
    {
        QString requestLine;
        QByteArray body;
        QStringList headerLines;
        qint64 contentLength = 0;
        bool contentLengthValid = false;
        bool headersDone = false;
        QByteArray raw;       // bytes of the header block not yet split into lines
        qint64 headerBytes = 0;
    };

    HttpServer(quint16 port, JobsManager *jobsManager, DBManager *dbManager, QSettings *settings,
               QObject *parent = nullptr);
    ~HttpServer() override;

    QByteArray buildResponse(const QString &method, const QUrl &url, bool *textMode,
                             qint64 receivedMs, const QByteArray &body,
                             const QStringList &headerLines, bool diagnosticsAllowed = true);
    bool loadPlugins();
    QVariantMap getInfo() override;
    void setAccountCredentials(const QString &email, const QString &token);
    // "Time zone" of /info: the service's zone, or what differs from the database's.
    void setTimeZoneNote(const QString &note) { timeZoneNote = note; }

    // TLS gateway (nginx) in <data directory>/gateway.
    QString gatewayDir() const;
    bool isNginxGatewayInstalled();
    bool isNginxRunning(qint64 pid = 0);
    void startNginxGateway();
    void stopNginxGateway(bool fast);
    qint64 nginxPid() const;

    static QString clientAddressText(const QHostAddress &address);
    static QByteArray errorPage(int code, const QString &reason, const QString &message,
                                const QString &text);
    static QByteArray simpleStatus(int code, const QByteArray &reason);
    static QString redactHeaderLine(const QString &line);

    quint16 listenPort() const { return port; }
    quint8 getDebugLevel() const { return debugLevel; }

signals:
    void recordCreated(QString tbl, uint id, QString token, uchar flags);

public slots:
    bool start();
    bool stop();
    void pause() { paused = true; }
    void resume();
    void setDebugLevel(uchar level) { debugLevel = level; }
    void setKalvetVersion(const QString &value) { kalvetVersion = value; }
    void setUsedCorePlugins(const QStringList &value);
    void setEnabledPlugins(const QStringList &plugins);
    void acWorkersCountChange(uint busy, uint free);
    void readClient();
    void disconnectClient();
    void displayError(QAbstractSocket::SocketError error);
    void socketReadFinished();
    void socketAboutToClose();
    void socketStateChanged(QAbstractSocket::SocketState state);
    void readSocket(QTcpSocket *socket);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Timing
    {
        qint64 acceptedMs = 0;
        qint64 lastActivityMs = 0;
        qint64 answeredMs = 0; // 0 while the request is still being read
    };

    void answer(QTcpSocket *socket, const QByteArray &response, bool textMode, quint8 level);
    void dropSocket(QTcpSocket *socket);
    void sweep();
    bool diagnosticsAllowedFor(QTcpSocket *socket, const QStringList &headerLines) const;
    QByteArray infoPage();
    QByteArray dbconnPage() const;
    QByteArray jobsPage() const;

    quint16 port;
    quint8 debugLevel = 0;
    bool paused = false;
    int writtenTimeout = 5000;
    bool listenAny = false;
    bool sslProxy = true;
    QStringList fishyIps;
    QStringList disableCreateJobPlugins;
    QMap<QString, HttpPluginInterface *> pluginPaths;
    QStringList usedPlugins;
    QStringList excludedPlugins;
    QList<QMetaObject::Connection> relayConnections;
    QList<QPluginLoader *> pluginLoaders;
    QObject *jobApi = nullptr;
    JobsManager *jobsManager;
    DBManager *dbManager;
    QDateTime startTime;
    QHash<QTcpSocket *, quint32> activeSockets;
    QHash<QTcpSocket *, PendingRequest> pendingRequests;
    QHash<QTcpSocket *, Timing> timings;
    uint workersBusy = 0;
    uint workersFree = 0;
    uint workersMax = 5;
    QString kalvetVersion;
    QStringList usedCorePlugins;
    QString dataDir;
    QString accountEmail;
    QString timeZoneNote;
    QString accountToken;
    QMutex acceptLock;

    // Limits that keep slow, silent or oversized clients from holding the server.
    int maxPendingConnections = 100;
    int maxConnections = 512;
    qint64 maxHeaderSize = 65536;
    qint64 maxBodySize = 32 * 1024 * 1024;
    int idleTimeout = 10000;
    int requestTimeout = 60000;
    bool diagnosticsAnyHost = false;
    QString nginxExecutable;
    QTimer sweepTimer;
    bool listening = false;
};

// Process-wide counters shown on the status page.
extern quint32 httpConnectionCount;
extern quint32 httpSocketCount;
