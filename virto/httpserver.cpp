#include "httpserver.h"

#include "datadirhelper.h"
#include "dbmanager.h"
#include "envirosettings.h"
#include "httpplugininterface.h"
#include "httppluginworker.h"
#include "jobsmanager.h"
#include "kalvetservice.h"
#include "nginxgateway.h"
#include "virtoversion.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPluginLoader>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <csignal>
#include <exception>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

quint32 httpConnectionCount = 0;
quint32 httpSocketCount = 0;

namespace {

const char *const kHttpConnection = "VIRTO.HTTPserver";

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QStringList splitList(const QString &text)
{
    return text.trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts);
}

bool isBlankLine(const QByteArray &line)
{
    return line == "\r\n" || line == "\n";
}

} // namespace

HttpServer::HttpServer(quint16 port, JobsManager *jobsManager, DBManager *dbManager,
                       QSettings *settings, QObject *parent)
    : QTcpServer(parent), port(port), jobsManager(jobsManager), dbManager(dbManager),
      startTime(QDateTime::currentDateTime())
{
    // The service's settings object lives in the main thread: read through an own reader here.
    EnviroSettings own(settings ? settings->fileName() : QString(), QSettings::IniFormat);
    EnviroSettings &s = own;
    workersMax = s.value(QStringLiteral("Kalvet/maxWorkers"), 5).toUInt();
    debugLevel = quint8(s.value(QStringLiteral("global/debugLevel"), 0).toUInt());
    qDebug() << "HttpServer: debugLevel=" << debugLevel;
    disableCreateJobPlugins = splitList(s.value(QStringLiteral("Virto/disableCreateJobPlugins"),
                                                QString()).toString());
    s.beginGroup(QStringLiteral("HTTP"));
    const bool useThreads = s.value(QStringLiteral("useThreads"), false).toBool();
    writtenTimeout = int(s.value(QStringLiteral("writtenTimeout"), useThreads ? 60 : 5).toUInt()) * 1000;
    if (writtenTimeout < 1000)
        writtenTimeout = 1000;
    maxPendingConnections = s.value(QStringLiteral("maxPendingConnections"), 100).toInt();
    if (maxPendingConnections < 1)
        maxPendingConnections = 1;
    setMaxPendingConnections(maxPendingConnections);
    setListenBacklogSize(maxPendingConnections);
    for (const QString &part : s.value(QStringLiteral("fishyIps"), QString()).toString().split(QLatin1Char(','))) {
        if (!part.trimmed().isEmpty())
            fishyIps << part.trimmed();
    }
    sslProxy = s.value(QStringLiteral("sslProxy"), true).toBool();
    listenAny = s.value(QStringLiteral("listenAny"), false).toBool();
    maxConnections = qMax(1, s.value(QStringLiteral("maxConnections"), 512).toInt());
    maxHeaderSize = qMax<qint64>(1024, s.value(QStringLiteral("maxHeaderSize"), 65536).toLongLong());
    maxBodySize = qMax<qint64>(0, s.value(QStringLiteral("maxBodySize"), 32 * 1024 * 1024).toLongLong());
    idleTimeout = qMax(1, s.value(QStringLiteral("idleTimeout"), 10).toInt()) * 1000;
    requestTimeout = qMax(1, s.value(QStringLiteral("requestTimeout"), 60).toInt()) * 1000;
    diagnosticsAnyHost = s.value(QStringLiteral("diagnosticsAnyHost"), false).toBool();
    nginxExecutable = s.value(QStringLiteral("nginx"), QStringLiteral("/usr/sbin/nginx")).toString();
    s.endGroup();
    if (debugLevel) {
        qDebug("HttpServer: maxPendingConnections = %u", unsigned(maxPendingConnections));
        qDebug() << "HttpServer: writtenTimeout =" << writtenTimeout;
    }
    if (debugLevel > 1 && !fishyIps.isEmpty())
        qDebug("HttpServer: fishyIps = %s", qPrintable(fishyIps.join(QLatin1String(" | "))));

    sweepTimer.setInterval(250);
    connect(&sweepTimer, &QTimer::timeout, this, &HttpServer::sweep);
}

HttpServer::~HttpServer()
{
    if (debugLevel > 1)
        qDebug("HttpServer::~HttpServer()");
    stop();
    for (QTcpSocket *socket : activeSockets.keys()) {
        socket->abort();
        delete socket;
    }
    activeSockets.clear();
    // The plug-ins and their workers end here, in the thread they worked in.
    pluginPaths.clear();
    for (QPluginLoader *loader : qAsConst(pluginLoaders)) {
        loader->unload();
        delete loader;
    }
    pluginLoaders.clear();
    if (QSqlDatabase::contains(QLatin1String(kHttpConnection)))
        QSqlDatabase::removeDatabase(QLatin1String(kHttpConnection));
}

void HttpServer::setAccountCredentials(const QString &email, const QString &token)
{
    accountEmail = email;
    accountToken = token;
}

void HttpServer::setUsedCorePlugins(const QStringList &value)
{
    if (value != usedCorePlugins)
        usedCorePlugins = value;
}

void HttpServer::acWorkersCountChange(uint busy, uint free)
{
    workersBusy = busy;
    workersFree = free;
}

void HttpServer::resume()
{
    paused = false;
    // Sockets whose data arrived while paused are read now.
    for (QTcpSocket *socket : activeSockets.keys()) {
        if (socket->bytesAvailable() > 0)
            QMetaObject::invokeMethod(this, "readSocket", Qt::QueuedConnection,
                                      Q_ARG(QTcpSocket *, socket));
    }
}

bool HttpServer::start()
{
    if (debugLevel)
        qDebug("HttpServer::start() - working in thread %p", (void *)QThread::currentThreadId());
    const QHostAddress address = listenAny ? QHostAddress(QHostAddress::Any)
                                           : QHostAddress(QHostAddress::LocalHost);
    if (!listen(address, port)) {
        qWarning("HttpServer: listen (%s) on port: %u FAILED!", listenAny ? "any host" : "only local",
                 unsigned(port));
        return false;
    }
    listening = true;
    if (port == 0)
        port = serverPort();
    if (debugLevel)
        qInfo("HttpServer: listen (%s) on port: %u", listenAny ? "any host" : "only local",
              unsigned(port));
    sweepTimer.start();
    if (jobsManager && !jobApi) {
        auto *api = new KalvetService(jobsManager, this);
        api->debugLevel = debugLevel;
        api->setAuthVars(accountEmail, accountToken);
        jobApi = api;
    }
    if (sslProxy) {
        dataDir = DataDirHelper::currentDataDir();
        if (dataDir.isEmpty())
            dataDir = DataDirHelper::getDataDir(false, QString());
        startNginxGateway();
    }
    return true;
}

bool HttpServer::stop()
{
    if (debugLevel)
        qDebug("HttpServer::stop()");
    close();
    sweepTimer.stop();
    delete jobApi;
    jobApi = nullptr;
    if (listening && sslProxy && isNginxGatewayInstalled())
        stopNginxGateway(true);
    listening = false;
    return true;
}

QString HttpServer::clientAddressText(const QHostAddress &address)
{
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    if (ok)
        return QHostAddress(v4).toString();
    return address.toString();
}

void HttpServer::incomingConnection(qintptr descriptor)
{
    if (debugLevel > 1)
        qDebug("HttpServer::incomingConnection(%p)", (void *)descriptor);
    if (paused) {
        // Not served while paused; the descriptor is closed so that nothing leaks.
        ::close(int(descriptor));
        return;
    }
    ++httpConnectionCount;
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        qWarning("HttpServer: cannot set descriptor '%u' for socket %p!", unsigned(descriptor),
                 (void *)socket);
        socket->abort();
        socket->deleteLater();
        return;
    }
    const QString peer = clientAddressText(socket->peerAddress());
    if (activeSockets.size() >= maxConnections) {
        qWarning("HttpServer: too many open connections (%d) - refusing %s",
                 int(activeSockets.size()), qPrintable(peer));
        socket->write(simpleStatus(503, "Service Unavailable"));
        socket->disconnectFromHost();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(1000, socket, [socket] { socket->abort(); socket->deleteLater(); });
        return;
    }
    if (fishyIps.contains(peer)) {
        connect(socket, &QTcpSocket::stateChanged, this, &HttpServer::socketStateChanged);
        if (debugLevel)
            qWarning("HttpServer::incomingConnection() Fishy connection detected %p (from: %s)!  "
                     "isValid: %i  isOpen: %i  isReadable: %i   state: %i  canReadLine: %i",
                     (void *)socket, qPrintable(peer), int(socket->isValid()), int(socket->isOpen()),
                     int(socket->isReadable()), int(socket->state()), int(socket->canReadLine()));
    }
    QMutexLocker lock(&acceptLock);
    activeSockets.insert(socket, ++httpSocketCount);
    Timing t;
    t.acceptedMs = t.lastActivityMs = nowMs();
    timings.insert(socket, t);
    if (debugLevel)
        qDebug("HttpServer::acceptConnection(%p): %u from: %s", (void *)socket,
               unsigned(httpSocketCount), qPrintable(peer));
    connect(socket, &QTcpSocket::readyRead, this, &HttpServer::readClient);
    connect(socket, &QTcpSocket::disconnected, this, &HttpServer::disconnectClient);
    connect(socket, &QTcpSocket::errorOccurred, this, &HttpServer::displayError);
    connect(socket, &QTcpSocket::readChannelFinished, this, &HttpServer::socketReadFinished);
    connect(socket, &QTcpSocket::aboutToClose, this, &HttpServer::socketAboutToClose);
    lock.unlock();
    if (socket->bytesAvailable() > 0)
        readSocket(socket);
}

void HttpServer::readClient()
{
    if (paused)
        return;
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket) {
        if (debugLevel)
            qCritical("HttpServer: Sender is NOT valid TCP socket - aborting");
        return;
    }
    readSocket(socket);
}

QString HttpServer::redactHeaderLine(const QString &line)
{
    static const QRegularExpression secret(
        QStringLiteral("^\\s*(authorization|proxy-authorization|cookie|set-cookie|pragma|"
                       "[a-z0-9-]*token[a-z0-9-]*|x-api-key)\\s*:"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = secret.match(line);
    if (!m.hasMatch())
        return line;
    return m.captured(0) + QStringLiteral(" <hidden>\r\n");
}

QByteArray HttpServer::simpleStatus(int code, const QByteArray &reason)
{
    return "HTTP/1.1 " + QByteArray::number(code) + ' ' + reason + "\r\n\r\n";
}

void HttpServer::readSocket(QTcpSocket *socket)
{
    if (paused)
        return;
    if (!socket || !activeSockets.contains(socket)) {
        if (!socket && debugLevel)
            qCritical("HttpServer::readSocket(%p) Socket is NOT valid TCP socket - aborting",
                      (void *)socket);
        return;
    }
    Timing &timing = timings[socket];
    if (timing.answeredMs) {
        // One request per connection: anything after it is discarded.
        socket->readAll();
        return;
    }
    const QString peer = clientAddressText(socket->peerAddress());
    const bool fishy = fishyIps.contains(peer);
    const quint8 level = fishy ? quint8(debugLevel + 2) : debugLevel;
    if (level) {
        if (socket->peerAddress().isNull())
            qDebug("HttpServer::readSocket(%p)", (void *)socket);
        else
            qDebug("HttpServer::readSocket(%p) - Peer IP: %s; thread: %p", (void *)socket,
                   qPrintable(peer), (void *)QThread::currentThreadId());
    }
    if (fishy)
        qDebug("HttpServer: read Fishy client, debugLevel increase to: %i", int(level));
    const qint64 receivedMs = nowMs();
    if (socket->bytesAvailable() <= 0)
        return;
    timing.lastActivityMs = receivedMs;

    PendingRequest req = pendingRequests.value(socket);
    const QByteArray data = socket->readAll();
    if (!req.headersDone) {
        req.raw += data;
        int nl;
        while (!req.headersDone && (nl = req.raw.indexOf('\n')) >= 0) {
            const QByteArray line = req.raw.left(nl + 1);
            req.raw.remove(0, nl + 1);
            req.headerBytes += line.size();
            if (req.headerLines.isEmpty()) {
                if (isBlankLine(line))
                    continue; // empty lines before the request line are ignored
                const int nul = line.indexOf('\0');
                req.requestLine = QString::fromUtf8(nul >= 0 ? line.left(nul) : line);
                req.headerLines << QString::fromLatin1(line);
                if (level > 2)
                    qDebug() << "HTTPServer: line: " << req.requestLine.trimmed();
                continue;
            }
            req.headerLines << QString::fromLatin1(line);
            if (isBlankLine(line)) {
                req.headersDone = true;
                break;
            }
            const QByteArray lower = line.toLower();
            const int at = lower.indexOf("content-length:");
            if (at >= 0) {
                const QByteArray value = line.mid(at + 15).trimmed();
                bool ok = false;
                const qint64 len = value.toLongLong(&ok);
                req.contentLengthValid = ok && len >= 0;
                req.contentLength = req.contentLengthValid ? len : 0;
                if (!req.contentLengthValid)
                    qWarning("HttpServer::readSocket(%p) - Peer IP: %s. Content-Length NOT parsed! "
                             "Line: '%s'", (void *)socket, qPrintable(peer),
                             qPrintable(QString::fromLatin1(line).trimmed()));
                else if (level >= 2)
                    qDebug() << "HTTPServer: Content-Length:" << req.contentLength;
            }
        }
        if (!req.headersDone && req.headerBytes + req.raw.size() > maxHeaderSize) {
            qWarning("HttpServer::readSocket(%p) - Peer IP: %s - header block over %lld bytes",
                     (void *)socket, qPrintable(peer), maxHeaderSize);
            pendingRequests.remove(socket);
            answer(socket, simpleStatus(431, "Request Header Fields Too Large"), false, level);
            return;
        }
        if (req.headersDone) {
            req.body = req.raw;
            req.raw.clear();
        }
    } else {
        req.body += data;
    }

    if (!req.headersDone) {
        pendingRequests.insert(socket, req);
        if (level >= 2)
            qDebug("HTTPServer: Waiting for the rest of the header block..");
        return;
    }
    if (level > 2) {
        QStringList shown;
        for (const QString &h : qAsConst(req.headerLines))
            shown << redactHeaderLine(h);
        qDebug("HTTPServer: HEADERS:\n%s", qPrintable(shown.join(QLatin1Char('|'))));
    }
    if (level >= 2 && !req.body.isEmpty())
        qDebug() << "HTTPServer: DATA size:" << req.body.size();

    static const QRegularExpression sep(QStringLiteral("[ \r\n][ \r\n]*"));
    const QStringList parts = req.requestLine.split(sep, Qt::SkipEmptyParts);
    QByteArray response;
    bool textMode = false;
    if (parts.size() < 2) {
        qWarning("HTTPServer: Invalid HTTP Request from '%s'!", qPrintable(peer));
        response = simpleStatus(400, "Bad Request");
    } else {
        const QString method = parts.at(0);
        const bool known = method == QLatin1String("GET") || method == QLatin1String("POST")
                           || method == QLatin1String("PUT") || method == QLatin1String("DELETE");
        const bool withBody = method == QLatin1String("POST") || method == QLatin1String("PUT");
        if (!known) {
            response = simpleStatus(405, "Method Not Allowed");
        } else if (req.contentLengthValid && req.contentLength > maxBodySize) {
            qWarning("HttpServer::readSocket(%p) - Peer IP: %s - body of %lld bytes refused (limit %lld)",
                     (void *)socket, qPrintable(peer), req.contentLength, maxBodySize);
            response = simpleStatus(413, "Payload Too Large");
        } else if (req.contentLengthValid && req.contentLength > req.body.size()) {
            pendingRequests.insert(socket, req);
            if (level >= 2)
                qDebug("HTTPServer: Waiting for next data..");
            return;
        } else if (withBody && !req.body.isEmpty() && !req.contentLengthValid) {
            QStringList shown;
            for (const QString &h : qAsConst(req.headerLines))
                shown << redactHeaderLine(h).trimmed();
            qWarning("HttpServer::readSocket(%p) - Peer IP: %s - ERROR 411 (Content-Length Required)."
                     "\nHeader:\n'%s'\n\nData size: %i", (void *)socket, qPrintable(peer),
                     qPrintable(shown.join(QLatin1String(" | "))), int(req.body.size()));
            response = simpleStatus(411, "Content-Length Required");
        } else {
            if (req.contentLengthValid && req.body.size() > req.contentLength)
                req.body.truncate(int(req.contentLength)); // bytes past the body are not a request
            QUrl url(parts.at(1), QUrl::TolerantMode);
            url.setScheme(QStringLiteral("http"));
            const QHostAddress local = socket->localAddress();
            if (local == QHostAddress(QHostAddress::LocalHost)
                || local == QHostAddress(QHostAddress::LocalHostIPv6)
                || clientAddressText(local) == QLatin1String("127.0.0.1"))
                url.setHost(QStringLiteral("localhost"));
            else
                url.setHost(clientAddressText(local));
            url.setPort(socket->localPort());
            response = buildResponse(method, url, &textMode, receivedMs, req.body, req.headerLines,
                                     diagnosticsAllowedFor(socket, req.headerLines));
        }
    }
    pendingRequests.remove(socket);
    answer(socket, response, textMode, level);
}

void HttpServer::answer(QTcpSocket *socket, const QByteArray &response, bool textMode, quint8 level)
{
    timings[socket].answeredMs = nowMs();
    if (!response.isEmpty() && response.at(0) != 'H') {
        qWarning() << "HTTPServer: Invalid HTTP Header!\nFirst char:" << response.left(1);
        if (level)
            qDebug() << "HTTPServer: Builded DATA (first 64 chars):" << response.left(64);
    } else if (level >= 2) {
        qDebug() << "HTTPServer useText =" << textMode;
    }
    const QByteArray bytes = textMode ? QString::fromUtf8(response).toUtf8() : response;
    if (socket->write(bytes) < bytes.size())
        qWarning("HTTPServer: DATA not written to TCPSocket properly!");
    // The answer is flushed without blocking the thread. Then only the sending side is shut:
    // closing at once while the client still sends (an oversized or refused request) would reset
    // the connection and lose the answer. Input is discarded until the client closes; the sweep
    // aborts a client that neither takes the answer nor closes within writtenTimeout.
    auto halfClose = [socket] {
        if (socket->bytesToWrite() == 0 && socket->state() == QAbstractSocket::ConnectedState)
            ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, halfClose);
    socket->flush();
    halfClose();
    if (level >= 2)
        qDebug("HTTPServer: Wrote to client %p", (void *)socket);
}

void HttpServer::dropSocket(QTcpSocket *socket)
{
    activeSockets.remove(socket);
    pendingRequests.remove(socket);
    timings.remove(socket);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void HttpServer::sweep()
{
    const qint64 now = nowMs();
    const QList<QTcpSocket *> sockets = activeSockets.keys();
    for (QTcpSocket *socket : sockets) {
        const Timing t = timings.value(socket);
        if (t.answeredMs) {
            if (now - t.answeredMs > writtenTimeout) {
                qWarning("HTTPServer: bytes not written!");
                dropSocket(socket);
            }
            continue;
        }
        const bool idle = now - t.lastActivityMs > idleTimeout;
        const bool late = now - t.acceptedMs > requestTimeout;
        if (!idle && !late)
            continue;
        const PendingRequest req = pendingRequests.value(socket);
        if (debugLevel)
            qDebug("HttpServer: connection %p timed out (%s)", (void *)socket,
                   late ? "request too slow" : "idle");
        pendingRequests.remove(socket);
        if (req.headerLines.isEmpty() && req.raw.isEmpty())
            dropSocket(socket); // nothing was sent: closed without an answer
        else
            answer(socket, simpleStatus(408, "Request Timeout"), false, debugLevel);
    }
}

bool HttpServer::diagnosticsAllowedFor(QTcpSocket *socket, const QStringList &headerLines) const
{
    if (diagnosticsAnyHost)
        return true;
    if (!socket->peerAddress().isLoopback())
        return false;
    // A request relayed by the gateway arrives from the loopback address but is not local.
    static const QRegularExpression forwarded(
        QStringLiteral("^\\s*(x-forwarded-for|x-real-ip|forwarded)\\s*:"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString &line : headerLines) {
        if (forwarded.match(line).hasMatch())
            return false;
    }
    return true;
}

void HttpServer::disconnectClient()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    if (debugLevel)
        qDebug("HttpServer::socketDisconnected(%p): %u Peer IP: %s (active: %i)", (void *)socket,
               activeSockets.value(socket), qPrintable(clientAddressText(socket->peerAddress())),
               int(activeSockets.size()) - 1);
    activeSockets.remove(socket);
    pendingRequests.remove(socket);
    timings.remove(socket);
    socket->deleteLater();
}

void HttpServer::displayError(QAbstractSocket::SocketError error)
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    if (debugLevel)
        qDebug("HttpServer - socket %p  error: %s", (void *)socket, qPrintable(socket->errorString()));
    if (error != QAbstractSocket::RemoteHostClosedError)
        qWarning("HttpServer: Socket %p ERROR [%i]: %s", (void *)socket, int(error),
                 qPrintable(socket->errorString()));
    activeSockets.remove(socket);
    pendingRequests.remove(socket);
    timings.remove(socket);
    socket->deleteLater();
}

void HttpServer::socketReadFinished()
{
    if (debugLevel > 1)
        qDebug("HttpServer::socketReadFinished(%p)", (void *)sender());
}

void HttpServer::socketAboutToClose()
{
    if (debugLevel)
        qDebug("HttpServer::socketAboutToClose(%p)", (void *)sender());
}

void HttpServer::socketStateChanged(QAbstractSocket::SocketState state)
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket || !debugLevel)
        return;
    const char *name = "BAD state!";
    switch (state) {
    case QAbstractSocket::UnconnectedState: name = "UnconnectedState"; break;
    case QAbstractSocket::HostLookupState: name = "HostLookupState"; break;
    case QAbstractSocket::ConnectingState: name = "ConnectingState"; break;
    case QAbstractSocket::ConnectedState: name = "ConnectedState"; break;
    case QAbstractSocket::BoundState: name = "BoundState"; break;
    case QAbstractSocket::ListeningState: name = "ListeningState"; break;
    case QAbstractSocket::ClosingState: name = "ClosingState"; break;
    }
    qDebug("HttpServer::socketStateChanged(%p): #%u Peer IP: %s  state: %s", (void *)socket,
           activeSockets.value(socket), qPrintable(clientAddressText(socket->peerAddress())), name);
}

// ---------------------------------------------------------------------------------------------
// Answers

QByteArray HttpServer::errorPage(int code, const QString &reason, const QString &message,
                                 const QString &text)
{
    QString page;
    page += QStringLiteral("HTTP/1.1 %1 %2\r\n").arg(code).arg(reason);
    page += QStringLiteral("Content-Type: text/html; charset=\"utf-8\"\r\n\r\n");
    page += QStringLiteral("<html>\n<head>\n"
                           "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">\n");
    page += QStringLiteral("<title>Virto - %1 %2</title>\n").arg(code).arg(reason);
    page += QStringLiteral("</head>\n<body>\n<h1>%1</h1>\n<p>%2</p>\n").arg(message, text);
    page += QStringLiteral("Virto Core Version: " VIRTO_VERSION "\n</body>\n</html>\n");
    return page.toUtf8();
}

QByteArray HttpServer::buildResponse(const QString &method, const QUrl &url, bool *textMode,
                                     qint64 receivedMs, const QByteArray &body,
                                     const QStringList &headerLines, bool diagnosticsAllowed)
{
    if (debugLevel > 1) {
        qDebug() << "HttpServer::buildResponse(" << method << url.toString() << ")";
        qDebug() << "URL path:" << url.path();
    }
    try {
        const QString path = url.path(QUrl::FullyDecoded);
        const QStringList segments = path.split(QLatin1Char('/'));
        const QString key = segments.size() >= 2 ? QLatin1Char('/') + segments.at(1) : path;

        if (key == QLatin1String("/ping.html"))
            return QByteArrayLiteral("HTTP/1.1 200 OK\r\nContent-Type: text; charset=\"utf-8\"\r\n\r\nOK");

        if (key == QLatin1String("/attcal")) {
            if (textMode)
                *textMode = false;
            // The job API handler exists only with the job table of a running server.
            if (auto *api = qobject_cast<KalvetService *>(jobApi))
                return api->buildResponse(method, url, headerLines, body);
            return simpleStatus(503, "Service Unavailable");
        }

        if (key == QLatin1String("/ntph")) {
            bool ok = false;
            const QString client = segments.size() >= 3 ? segments.at(2) : QString();
            const qint64 clientTime = client.toLongLong(&ok);
            if (!ok || clientTime <= 0)
                return QByteArrayLiteral("HTTP/1.1 400 Bad request\r\n\r\n");
            return "HTTP/1.1 200 OK\r\n\r\nNTPH:" + client.toUtf8() + ':'
                   + QByteArray::number(receivedMs) + ':' + QByteArray::number(nowMs());
        }

        const auto plugin = pluginPaths.constFind(key);
        if (plugin != pluginPaths.constEnd()) {
            if (!plugin.value())
                return QByteArray();
            HttpPluginWorker *worker = plugin.value()->getWorker();
            if (!worker)
                return errorPage(503, QStringLiteral("Service Unavailable"),
                                 QStringLiteral("Service Unavailable"), QString());
            const QByteArray response = worker->buildResponse(method, url, headerLines, body);
            if (textMode)
                *textMode = worker->useText();
            return response;
        }

        if (key == QLatin1String("/dbconn") || key == QLatin1String("/info")
            || key == QLatin1String("/jobs")) {
            if (!diagnosticsAllowed)
                return errorPage(403, QStringLiteral("Forbidden"),
                                 QStringLiteral("Diagnostic pages are open to local clients only."),
                                 QString());
            if (key == QLatin1String("/dbconn"))
                return dbconnPage();
            if (key == QLatin1String("/info"))
                return infoPage();
            return jobsPage();
        }
    } catch (const std::exception &e) {
        qCritical("!!! Exception while HttpServer::buildResponse() !!!");
    } catch (...) {
        qCritical("!!! Exception while HttpServer::buildResponse() !!!");
    }
    return errorPage(404, QStringLiteral("NotFound"), QStringLiteral("Requested page Not Found!"),
                     QString());
}

QByteArray HttpServer::dbconnPage() const
{
    QStringList names = QSqlDatabase::connectionNames();
    std::sort(names.begin(), names.end());
    QString page = QStringLiteral("HTTP/1.1 200 OK\r\n\r\n");
    page += QStringLiteral("<html><body><h2>Database connections [%1]:</h2>\r\n").arg(names.size());
    page += QStringLiteral("(since: %1)\r\n")
                .arg(QLocale::system().toString(startTime, QLocale::ShortFormat));
    page += QStringLiteral("<ol>\r\n");
    for (const QString &name : qAsConst(names))
        page += QStringLiteral("<li>%1</li>\r\n").arg(name.toHtmlEscaped());
    page += QStringLiteral("</ol>\r\n</body></html>\r\n");
    return page.toUtf8();
}

QByteArray HttpServer::infoPage()
{
    QString page = QStringLiteral("HTTP/1.1 200 OK\r\n\r\n");
    page += QStringLiteral("<html><body><h1>Virto HTTP server</h1>\nVirto Core Version: %1\n"
                           "<h2>Info</h2>\r\n").arg(QStringLiteral(VIRTO_VERSION));
    const QVariantMap info = getInfo();
    for (auto it = info.constBegin(); it != info.constEnd(); ++it)
        page += QStringLiteral("%1: <b>%2</b><br />\n").arg(it.key(), it.value().toString().toHtmlEscaped());
    if (!activeSockets.isEmpty()) {
        page += QStringLiteral("<br /><b>Connected clients:</b>\r\n<ol>\r\n");
        QList<quint32> numbers;
        QHash<quint32, QTcpSocket *> byNumber;
        for (auto it = activeSockets.constBegin(); it != activeSockets.constEnd(); ++it) {
            numbers << it.value();
            byNumber.insert(it.value(), it.key());
        }
        std::sort(numbers.begin(), numbers.end());
        for (quint32 n : qAsConst(numbers)) {
            QTcpSocket *socket = byNumber.value(n);
            if (!socket || !socket->isValid()) {
                qCritical("Invalid pointer: %p", (void *)socket);
                continue;
            }
            page += QStringLiteral("<li>[%1] %2</li>\r\n").arg(n).arg(clientAddressText(socket->peerAddress()));
        }
        page += QStringLiteral("</ol>\r\n");
    }
    page += QStringLiteral("</body></html>\r\n");
    return page.toUtf8();
}

QByteArray HttpServer::jobsPage() const
{
    QString page = QStringLiteral("HTTP/1.1 200 OK\r\n\r\n");
    page += QStringLiteral("<html><body><h1>Virto HTTP server</h1>\nVirto Core Version: %1\n"
                           "<h2>Jobs</h2>\r\n").arg(QStringLiteral(VIRTO_VERSION));
    // Without a job table the page carries its heading only.
    if (jobsManager)
        page += QStringLiteral("<h3>Active</h3>\r\n%1\r\n<h3>Finished</h3>\r\n%2\r\n")
                    .arg(jobsManager->getJobsTable(true, false), jobsManager->getJobsTable(false, false));
    page += QStringLiteral("</body></html>\r\n");
    return page.toUtf8();
}

QVariantMap HttpServer::getInfo()
{
    if (debugLevel)
        qDebug("HttpServer::getInfo()");
    QVariantMap info;
    info.insert(QStringLiteral("Running since"), startTime.toString(QStringLiteral("d. M. yyyy h:mm:ss")));
    info.insert(QStringLiteral("Plugins CORE"), usedCorePlugins.join(QLatin1String(" | ")));
    info.insert(QStringLiteral("Plugins HTTP"), usedPlugins.join(QLatin1String(" | ")));
    info.insert(QStringLiteral("Connections"), httpConnectionCount);
    info.insert(QStringLiteral("Threads - current"), 0);
    info.insert(QStringLiteral("Threads - max"), 0);
    info.insert(QStringLiteral("Sockets total"), httpSocketCount);
    info.insert(QStringLiteral("Sockets active"), int(activeSockets.size()));
    info.insert(QStringLiteral("Jobs - current"), jobsManager ? jobsManager->getJobsCount() : 0);
    info.insert(QStringLiteral("Jobs - total"), jobsManager ? jobsManager->getLastJobId() : 0u);
    const uint all = workersBusy + workersFree;
    info.insert(QStringLiteral("Workers - busy"), QStringLiteral("%1 / %2").arg(workersBusy).arg(all));
    info.insert(QStringLiteral("Workers - free"), QStringLiteral("%1 / %2").arg(workersFree).arg(all));
    info.insert(QStringLiteral("Workers - max"), workersMax);
    info.insert(QStringLiteral("Database connections"), int(QSqlDatabase::connectionNames().size()));

    // Server-wide process count through the server thread's own connection.
    const QString name = QLatin1String(kHttpConnection);
    if (!QSqlDatabase::contains(name) && dbManager) {
        const QString source = dbManager->isInfoDB() ? dbManager->infoConnectionName()
                                                     : dbManager->tarvoConnectionName();
        if (!source.isEmpty() && QSqlDatabase::contains(source))
            QSqlDatabase::cloneDatabase(source, name);
    }
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.setDatabaseName(QString());
        bool openedHere = false;
        if (!db.isOpen())
            openedHere = db.open();
        if (db.isOpen()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM  information_schema.`PROCESSLIST`")) && q.next())
                info.insert(QStringLiteral("MySQL processes"), q.value(0).toUInt());
            else if (q.lastError().isValid())
                qWarning() << "HttpServer::getInfo() - SQL ERROR:" << q.lastError().text();
        }
        if (openedHere)
            db.close();
    }
    return info;
}

// ---------------------------------------------------------------------------------------------
// HTTP plug-ins

void HttpServer::setEnabledPlugins(const QStringList &plugins)
{
    if (debugLevel)
        qDebug("HttpServer::setEnabledPlugins()");
    excludedPlugins = plugins;
    if (!loadPlugins())
        qWarning("HttpServer: No plugins loaded !!!");
}

bool HttpServer::loadPlugins()
{
    if (debugLevel)
        qDebug("HttpServer::loadPlugins()");
    QDir dir(QCoreApplication::applicationDirPath());
    const QString override = qEnvironmentVariable("VIRTO_PLUGIN_DIR");
    if (!override.isEmpty())
        dir.setPath(override);
    const QString dirName = dir.dirName().toLower();
    if (dirName == QLatin1String("debug") || dirName == QLatin1String("release")) {
        dir.cdUp();
        dir.cdUp();
    }
    dir.cd(QStringLiteral("plugins"));
    dir.cd(QStringLiteral("http"));
    if (debugLevel)
        qDebug() << "HttpServer: Using plugins directory:" << dir.absolutePath();

    pluginPaths.clear();
    usedPlugins.clear();
    for (const QMetaObject::Connection &c : qAsConst(relayConnections))
        disconnect(c);
    relayConnections.clear();

    bool loaded = false;
    const QStringList files = dir.entryList({QStringLiteral("*.dll"), QStringLiteral("*.so")},
                                            QDir::Files, QDir::Unsorted);
    for (const QString &file : files) {
        if (debugLevel > 1)
            qDebug() << "Check plugin: " << file;
        const QString suffix = QFileInfo(file).suffix().toLower();
        if (suffix != QLatin1String("dll") && suffix != QLatin1String("so")) {
            if (debugLevel > 1)
                qDebug() << "skipping: " << file;
            continue;
        }
        auto *loader = new QPluginLoader(dir.absoluteFilePath(file));
        if (!loader->load()) {
            qWarning() << "Plugin" << file << "NOT loaded!\nERROR:" << loader->errorString();
            delete loader;
            continue;
        }
        QObject *object = loader->instance();
        HttpPluginInterface *plugin = qobject_cast<HttpPluginInterface *>(object);
        if (!object || !plugin) {
            loader->unload();
            delete loader;
            continue;
        }
        const QString className = QString::fromLatin1(object->metaObject()->className());
        if (excludedPlugins.contains(className)) {
            qWarning() << "Plugin" << className << "is NOT enabled - skipping load!";
            loader->unload();
            delete loader;
            continue;
        }
        pluginLoaders << loader;
        if (HttpPluginWorker *worker = plugin->getWorker()) {
            worker->setDebugLevel(debugLevel);
            worker->setDatabaseManager(dbManager);
        }
        if (!disableCreateJobPlugins.contains(className)
            && object->metaObject()->indexOfSignal("recordCreated(QString,uint,QString,uchar)") >= 0) {
            relayConnections << connect(object, SIGNAL(recordCreated(QString,uint,QString,uchar)),
                                        this, SIGNAL(recordCreated(QString,uint,QString,uchar)));
        }
        const QStringList paths = plugin->paths();
        for (const QString &p : paths)
            pluginPaths.insert(p, plugin);
        usedPlugins << QStringLiteral("%1 %2").arg(className, plugin->getVersion());
        if (debugLevel)
            qDebug() << "Loaded plugin: " << file << " version:" << plugin->getVersion();
        loaded = true;
    }
    return loaded;
}

// ---------------------------------------------------------------------------------------------
// TLS gateway: nginx run with the prefix <data directory>/gateway and conf/nginx.conf, whose
// master process is found through the pid file logs/nginx.pid of that prefix (never by name).

QString HttpServer::gatewayDir() const
{
    return dataDir + QStringLiteral("/gateway");
}

bool HttpServer::isNginxGatewayInstalled()
{
    const QFileInfo exe(nginxExecutable);
    const bool installed = !dataDir.isEmpty() && exe.isFile() && exe.isExecutable()
                           && QFileInfo(gatewayDir() + QStringLiteral("/conf/nginx.conf")).isFile();
    if (debugLevel)
        qDebug("HttpServer: nginx SSL proxy is installed: %s", installed ? "YES" : "NO");
    return installed;
}

qint64 HttpServer::nginxPid() const
{
    return NginxGateway(gatewayDir(), nginxExecutable).masterPid();
}

bool HttpServer::isNginxRunning(qint64 pid)
{
    const qint64 master = nginxPid();
    const bool running = master > 0 && (pid <= 0 || pid == master);
    if (debugLevel > 1)
        qDebug("HttpServer::isNginxRunning() - pid %lld: %s", master, running ? "running" : "not running");
    return running;
}

void HttpServer::startNginxGateway()
{
    if (debugLevel) {
        qDebug("HttpServer::startNginxGateway()");
        qDebug("HttpServer: nginx path: %s", qPrintable(nginxExecutable));
    }
    if (!isNginxGatewayInstalled())
        return;
    const NginxGateway gateway(gatewayDir(), nginxExecutable);
    const bool running = gateway.isRunning();
    if (running && debugLevel)
        qInfo("HttpServer::startNginxGateway() - reloading nginx");
    QString error;
    switch (gateway.start(&error)) {
    case NginxGateway::Result::Started:
        if (debugLevel)
            qDebug("HttpServer: nginx SSL proxy was started (PID: %lli)", nginxPid());
        break;
    case NginxGateway::Result::Reloaded:
    case NginxGateway::Result::NotInstalled:
        break;
    case NginxGateway::Result::ConfigRejected:
        qWarning("HttpServer::startNginxGateway() - configuration refused:\n%s", qPrintable(error));
        break;
    case NginxGateway::Result::Failed:
        if (running)
            qWarning("HttpServer::startNginxGateway() - reload nginx failed with error: %s", qPrintable(error));
        else
            qWarning("HttpServer: nginx SSL proxy was installed, but not running! %s", qPrintable(error));
        break;
    }
}

void HttpServer::stopNginxGateway(bool fast)
{
    if (debugLevel)
        qDebug("HttpServer::stopNginxGateway(fast: %s)", fast ? "YES" : "NO");
    if (!isNginxRunning())
        return;
    if (NginxGateway(gatewayDir(), nginxExecutable).stop(fast))
        qInfo("HttpServer - stop NginxGateway started");
    else
        qWarning("HttpServer - stop NginxGateway failed");
}
