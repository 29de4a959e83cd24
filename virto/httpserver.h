#pragma once

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QReadWriteLock>
#include <QSet>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QVariantMap>

#include <atomic>

class DBManager;
class EnviroSettings;
class HttpPluginInterface;
class HttpWorker;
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

// The service's embedded HTTP/1.1 server: one request per connection, built-in endpoints plus
// HTTP plug-ins routed by the first path segment. The server's thread owns the listening socket;
// its HTTP workers (HttpWorker, one thread each) accept on it, read the request, have the answer
// built and write it back. A worker busy with a slow answer takes no new connection. Writes do
// not block: in one thread that waits for each answer to be written, a client that does not read
// its answers would hold every other client for the write's timeout, connection after connection.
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
        bool lengthSeen = false;
        bool conflictingLength = false; // two Content-Length lines with different values
        bool signedLength = false;      // a Content-Length with a plus sign ("+5"): ambiguous framing
        bool chunked = false;           // a Transfer-Encoding line (chunks are not read)
        QByteArray raw;       // bytes of the header block not yet split into lines
        qint64 headerBytes = 0;
        bool takesBody = false; // the route reads a body (known once the header block is in)
        qint64 bodyReserved = 0; // bytes of the body received and held in the server's body budget
        qint64 bodyReceived = 0; // bytes of the declared body read so far (kept or discarded)
    };

    HttpServer(quint16 port, JobsManager *jobsManager, DBManager *dbManager, QSettings *settings,
               QObject *parent = nullptr);
    ~HttpServer() override;

    // thread: the HTTP worker answering; its own worker of a plug-in answers (the plug-in's
    // shared worker without one).
    QByteArray buildResponse(const QString &method, const QUrl &url, bool *textMode,
                             qint64 receivedMs, const QByteArray &body,
                             const QStringList &headerLines, bool diagnosticsAllowed = true,
                             HttpWorker *thread = nullptr);
    bool loadPlugins();
    QVariantMap getInfo() override;
    int tenantPeople(const QString &token);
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
    // The Unix socket the gateway relays to (<gateway>/run/virto.sock): only the service's
    // account can make it, so no other program can take the gateway's requests (a TCP port is
    // free for anyone the moment the service is gone).
    QString gatewaySocketPath() const;
    // The socket's address for connections of the gateway's Unix socket (the loopback's), else
    // the peer's.
    static QHostAddress peerOf(QTcpSocket *socket);
    static constexpr const char *gatewaySocketProperty = "virtoGatewaySocket";
    // What /info shows of the gateway.
    QString gatewayStateText() const;

    static QString clientAddressText(const QHostAddress &address);
    // The one answer to "who is this client": the socket's address, or for a request relayed by
    // the gateway this service started (or by a proxy named in trustedProxies) the address the
    // relay names in X-Real-IP (else the last X-Forwarded-For entry). Forwarding headers from
    // anyone else are the client's own word and ignored. Without header lines (a connection
    // still without its request) the socket's address.
    // `relayed` tells whether the address came from a relay's header, `trusted` whether the
    // request came through the gateway or a trusted proxy at all.
    QString clientAddress(const QHostAddress &peer, const QStringList &headerLines, bool *relayed = nullptr,
                          bool *trusted = nullptr) const;
    // The header line the gateway names itself with ("X-Virto-Gateway"); its value changes with
    // every start of the server.
    static QLatin1String gatewayKeyHeader() { return QLatin1String("x-virto-gateway"); }
    // The gateway fragment that carries the key (conf/virto_gateway.conf of the gateway folder).
    static QString gatewayKeyFile(const QString &gatewayDir);
    // The group whose share a body from the address is charged to: an IPv4 address (also one
    // mapped into IPv6) as it is, an IPv6 address by its /64 ("2001:db8:1:2::/64"), other text
    // unchanged.
    static QString shareGroup(const QString &address);
    // The groups a body of the share group is charged to, each with how many shares it may hold:
    // the group itself (1), and for an IPv6 /64 also its /56 (2) and its /48 (4), so that the
    // many /64s of one network share a bounded part of the budget.
    static QList<QPair<QString, int>> shareGroups(const QString &group);
    static QByteArray errorPage(int code, const QString &reason, const QString &message,
                                const QString &text);
    static QByteArray simpleStatus(int code, const QByteArray &reason);
    static QString redactHeaderLine(const QString &line);
    // A request line or URL with the values of secret query items (the form token "t",
    // tokens, passwords, keys) replaced by <hidden>.
    static QString redactRequestLine(const QString &line);
    // The answer with the lines Content-Length and "Connection: close" added where its header
    // block has none: the client knows where the answer ends and that the server closes.
    static QByteArray withFraming(const QByteArray &response);

    quint16 listenPort() const { return port; }
    quint8 getDebugLevel() const { return debugLevel; }

signals:
    void recordCreated(QString tbl, uint id, QString token, uchar flags);

public slots:
    bool start();
    bool stop();
    void pause() { paused = true; }
    void resume();
    void setDebugLevel(uchar level);
    void setKalvetVersion(const QString &value) { kalvetVersion = value; }
    void setUsedCorePlugins(const QStringList &value);
    void setEnabledPlugins(const QStringList &plugins);
    void acWorkersCountChange(uint busy, uint free);
    // The service's cycle: a gateway whose master is gone is logged and started again.
    void watchGateway();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    friend class HttpWorker;

    void startWorkers();
    void stopWorkers();
    // Takes a connection of the client address into service for the worker (its running
    // number), or tells why it is refused (over a limit; none while paused, when it is not
    // served at all). At the ceiling the oldest connection whose request is still incomplete
    // is closed to make room.
    bool admit(const QString &peer, HttpWorker *worker, quint32 *number, const char **refused);
    void releaseConnection(quint32 number, const QString &peer);
    // The connection's request is read whole: it is no longer closed to make room.
    void requestComplete(quint32 number);
    // Many connections are open: slow header blocks get less time.
    bool underPressure() const { return openConnections.load() >= maxConnections / 2; }
    int currentHeaderTimeout() const { return underPressure() ? qMin(headerTimeout, loadHeaderTimeout) : headerTimeout; }
    // Bodies are charged as their bytes arrive: to the budget of all connections and to the share
    // of the address that sends them (`owner`; empty for the gateway, which has no share).
    // A body still arriving after its header block counts as one of the address's bodies in
    // flight; openBody refuses one over the address's share.
    bool openBody(const QString &owner);
    // 0 when the bytes are taken, else the status to answer: 413 over the address's share, 503
    // over the budget of all connections. A large body (declared over smallBodySize) may not take
    // the reserve kept for small ones: logins and forms get in while large bodies fill the rest.
    // A small body short of budget makes room: large bodies give way, the one furthest from
    // ending within requestTimeout at its recent rate first.
    int chargeBody(const QString &owner, qint64 bytes, bool large, quint32 number = 0);
    void releaseBody(const QString &owner, qint64 bytes, bool opened, bool large, quint32 number = 0);
    // A large body of the connection `number` (served by `worker`) that is to come: followed from
    // its header block (`startMs`) to its end, which must come by `deadlineMs`.
    void openLargeBody(quint32 number, HttpWorker *worker, const QString &owner, qint64 declared,
                       qint64 startMs, qint64 deadlineMs);
    // Large bodies hold most of their part of the budget, or a body was refused for the budget
    // a moment ago: a large body that stops sending loses its place sooner.
    bool bodyPressure() const;
    // Whose share a body is charged to: the client's address as its share group.
    QString bodyOwner(const QString &client) const { return shareGroup(client); }
    // Whether a request is one the gateway or a trusted proxy relayed (its forwarding headers
    // name the client).
    bool trustedRelay(const QHostAddress &peer, const QStringList &headerLines) const;
    // A request from the loopback address with a forwarding header is no local one.
    static bool relayedByGateway(QTcpSocket *socket, const QStringList &headerLines);
    // Whether the route of the path reads a request body (the job API and the plug-ins), and
    // the largest body it takes (`limit`): larger ones are refused before they are read.
    bool routeTakesBody(const QString &path, qint64 *limit = nullptr);
    // A new key for the gateway, written into its fragment before it (re)loads, with the Unix
    // socket it relays to while that listens.
    void renewGatewayKey();
    // Listens on the gateway's Unix socket (the workers accept on it); false, with the reason,
    // when its folder is not the service's own or it cannot be made.
    bool listenGatewaySocket(QString *why);
    void closeGatewaySocket();
    bool diagnosticsAllowedFor(QTcpSocket *socket, const QStringList &headerLines) const;
    QByteArray infoPage(HttpWorker *thread);
    QByteArray dbconnPage() const;
    QByteArray jobsPage() const;
    QVariantMap info(HttpWorker *thread);

    quint16 port;
    std::atomic<quint8> debugLevel{0};
    std::atomic<bool> paused{false};
    int writtenTimeout = 5000;
    bool listenAny = false;
    bool sslProxy = true;
    QStringList fishyIps;
    QStringList disableCreateJobPlugins;
    // Route table, read by every HTTP worker, replaced by loadPlugins.
    QReadWriteLock pluginLock;
    QMap<QString, HttpPluginInterface *> pluginPaths;
    QStringList usedPlugins;
    QStringList excludedPlugins;
    QList<QMetaObject::Connection> relayConnections;
    QList<QPluginLoader *> pluginLoaders;
    QObject *jobApi = nullptr;
    QMutex apiLock; // one job API request at a time; held while jobApi is replaced
    JobsManager *jobsManager;
    DBManager *dbManager;
    QDateTime startTime;
    // Connections in service: running number -> client address text, and the count per address.
    mutable QMutex connLock;
    struct Client
    {
        QString share;   // the address group its connections are counted under
        QString address; // the client address text, as /info lists it
        HttpWorker *worker = nullptr;
        bool complete = false; // the request is read whole
    };
    QMap<quint32, Client> activeClients; // in the order they came
    QHash<QString, int> perAddress;
    std::atomic<int> openConnections{0};
    bool ceilingReached = false; // logged once until the connections drop again
    QList<QThread *> workerThreads;
    QList<HttpWorker *> workers;
    int threadCount = 4;
    uint nextWorker = 0; // for connections taken by this thread before the workers listen
    mutable QMutex infoLock; // plug-in lists and worker numbers shown on /info
    uint workersBusy = 0;
    uint workersFree = 0;
    uint workersMax = 5;
    int maxWaitingJobs = 0; // a lower cap of one tenant's waiting jobs, through the job API
    QString kalvetVersion;
    QStringList usedCorePlugins;
    QString dataDir;
    QString accountEmail;
    QString timeZoneNote;
    QString accountToken;

    // Limits that keep slow, silent or oversized clients from holding the server.
    int maxPendingConnections = 100;
    int maxConnections = 512;  // follows the descriptor limit
    int maxPerAddress = 128;
    int descriptorLimit = 0;
    qint64 maxHeaderSize = 65536;
    qint64 maxBodySize = 32 * 1024 * 1024;
    qint64 bodyBudget = 128 * 1024 * 1024;
    int maxBodiesPerAddress = 8;                     // bodies in flight from one address
    qint64 maxBodyBytesPerAddress = 16 * 1024 * 1024; // bytes of them received
    int bodyGracePeriod = 20000;                     // before a body must keep the rate
    qint64 minBodyRate = 500;                        // bytes a second, over the last bodyRateWindow
    int bodyRateWindow = 10000;                      // ms of recent arrivals the rate is taken over
    struct BodyShare
    {
        int bodies = 0;
        qint64 bytes = 0;
    };
    struct LargeBody
    {
        HttpWorker *worker = nullptr;
        QString owner;
        qint64 declared = 0;
        qint64 received = 0;
        qint64 held = 0;       // of the budget
        qint64 startMs = 0;
        qint64 deadlineMs = 0; // when the request's time is up
        QList<QPair<qint64, qint64>> marks; // (ms, bytes received within the second from then)
        qint64 released = 0;   // handed back when it gave way
        bool gaveWay = false;
    };
    // How many ms later than its deadline the body ends at its rate over the recent window.
    qint64 lateness(const LargeBody &body, qint64 now) const;
    mutable QMutex bodyLock;
    QHash<quint32, LargeBody> largeBodies; // by connection number
    qint64 bodyBytesHeld = 0;
    QHash<QString, BodyShare> bodyShares;
    int idleTimeout = 10000;
    int headerTimeout = 10000;
    int loadHeaderTimeout = 2000; // the header deadline while many connections are open
    int requestTimeout = 60000;
    bool diagnosticsAnyHost = false;
    qint64 smallBodySize = 64 * 1024;   // a body declared up to this size is a small one
    qint64 smallBodyReserve = 16 * 1024 * 1024; // of the budget, for small bodies only
    qint64 largeBytesHeld = 0;          // of bodyBytesHeld, by large bodies
    std::atomic<qint64> lastBudgetRefusal{0}; // ms of the last 503 for the budget
    int loadBodyGrace = 2000;           // the grace period of a large body under pressure
    int loadBodyRateWindow = 2000;      // and the window its rate is taken over
    qint64 jobApiBodyLimit = 1024 * 1024;
    QList<QHostAddress> trustedProxies; // besides the gateway: proxies that name their clients
    mutable QMutex keyLock;
    QString gatewayKey;          // the key of this start
    // The key the running gateway read before this start: it counts while the gateway's workers
    // of before the reload live (their pids below, children of `gatewayMaster`), or for the
    // whole run when the gateway did not reload (its configuration refused).
    mutable QString previousGatewayKey;
    mutable QList<qint64> previousKeyWorkers;
    qint64 gatewayMaster = 0;
    int gatewayFd = -1;            // the Unix socket the gateway relays to; -1: none
    // The gateway's master as the last watch found it, and what /info says of it.
    qint64 watchedMaster = 0;
    bool gatewayStarted = false;   // this service started or reloaded it
    mutable QMutex gatewayStateLock;
    QString gatewayState;
    void setGatewayState(const QString &text);
    QString nginxExecutable;
    bool listening = false;
};

// Process-wide counters shown on the status page.
extern std::atomic<quint32> httpConnectionCount;
extern std::atomic<quint32> httpSocketCount;
