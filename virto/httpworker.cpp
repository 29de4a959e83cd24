#include "httpworker.h"

#include "httpplugininterface.h"
#include "httppluginworker.h"
#include "logthrottle.h"

#include <algorithm>

#include <QDateTime>
#include <QDebug>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QThread>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Warnings any client can cause (malformed or refused requests, dropped connections): at most 60
// a minute, as the web plug-in bounds its own; the next line written counts those left out.
LogThrottle clientLines(60);

} // namespace

#define CLIENT_WARNING(...)                                                                                  \
    do {                                                                                                     \
        int leftOut_ = 0;                                                                                    \
        if (clientLines.allow(&leftOut_)) {                                                                  \
            if (leftOut_ > 0)                                                                                \
                qWarning("HttpServer: %d warnings about clients not logged before this one", leftOut_);     \
            qWarning(__VA_ARGS__);                                                                           \
        }                                                                                                    \
    } while (0)

namespace {

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

bool isBlankLine(const QByteArray &line)
{
    return line == "\r\n" || line == "\n";
}

// "Name: value" with the name compared without case.
bool isHeader(const QByteArray &line, const char *lowerName)
{
    const int colon = line.indexOf(':');
    return colon > 0 && line.left(colon).trimmed().toLower() == lowerName;
}

QStringList requestParts(const QString &requestLine)
{
    static const QRegularExpression sep(QStringLiteral("[ \r\n][ \r\n]*"));
    return requestLine.split(sep, Qt::SkipEmptyParts);
}

} // namespace

HttpWorker::HttpWorker(HttpServer *server, int index)
    : m_server(server), m_index(index), m_sweepTimer(this)
{
    m_sweepTimer.setInterval(250);
    connect(&m_sweepTimer, &QTimer::timeout, this, &HttpWorker::sweep);
}

HttpWorker::~HttpWorker()
{
    // Runs in the worker's thread as it ends: its sockets, plug-in workers and connection go.
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it) {
        QTcpSocket *socket = it.key();
        releaseBody(*it);
        m_server->releaseConnection(it->number, it->peer);
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
    m_connections.clear();
    qDeleteAll(m_pluginWorkers);
    m_pluginWorkers.clear();
    const QString name = databaseConnectionName();
    if (QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
}

QString HttpWorker::databaseConnectionName() const
{
    return QStringLiteral("VIRTO.HTTPserver.%1").arg(m_index);
}

HttpPluginWorker *HttpWorker::pluginWorker(HttpPluginInterface *plugin)
{
    HttpPluginWorker *&worker = m_pluginWorkers[plugin];
    if (worker)
        return worker;
    worker = plugin->getNewWorker(this);
    if (!worker)
        return nullptr;
    worker->setDebugLevel(m_server->debugLevel);
    worker->setDatabaseManager(m_server->dbManager);
    // Its rows reach the service through its plug-in, which the server relays (or not); a
    // relay of the worker's own would announce every row twice.
    return worker;
}

QTcpServer *HttpWorker::makeListener(qintptr listeningDescriptor)
{
    // Close-on-exec: no program the service starts keeps the port.
    const int own = ::fcntl(int(listeningDescriptor), F_DUPFD_CLOEXEC, 3);
    auto *listener = new QTcpServer(this);
    // One connection per round of the event loop: the answers and closes of the connections
    // in service go on between accepts, and a worker busy with an answer takes none.
    listener->setMaxPendingConnections(1);
    connect(listener, &QTcpServer::newConnection, this, &HttpWorker::acceptNext, Qt::QueuedConnection);
    // Out of descriptors the listener stops accepting: it takes up again a moment later.
    connect(listener, &QTcpServer::acceptError, this, [this, listener](QAbstractSocket::SocketError error) {
        qWarning("HttpServer: HTTP worker %d cannot accept a connection (%d)", m_index, int(error));
        QTimer::singleShot(100, listener, [listener] { listener->resumeAccepting(); });
    });
    if (own < 0 || !listener->setSocketDescriptor(own)) {
        qWarning("HttpServer: HTTP worker %d cannot accept connections", m_index);
        if (own >= 0)
            ::close(own);
    }
    return listener;
}

void HttpWorker::listenOn(qintptr listeningDescriptor)
{
    if (m_listener && m_listener->isListening())
        return;
    delete m_listener;
    m_listener = makeListener(listeningDescriptor);
}

void HttpWorker::listenOnGateway(qintptr listeningDescriptor)
{
    delete m_gatewayListener;
    m_gatewayListener = makeListener(listeningDescriptor);
}

void HttpWorker::stopListening()
{
    if (m_listener)
        m_listener->close();
    delete m_gatewayListener;
    m_gatewayListener = nullptr;
}

void HttpWorker::acceptNext()
{
    for (QTcpServer *listener : {m_listener, m_gatewayListener}) {
        while (listener) {
            QTcpSocket *socket = listener->nextPendingConnection();
            if (!socket)
                break;
            socket->setParent(this);
            // The Unix socket has no address of its own: its peer is the gateway on this machine.
            if (listener == m_gatewayListener)
                socket->setProperty(HttpServer::gatewaySocketProperty, true);
            serve(socket);
        }
    }
}

void HttpWorker::incoming(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        qWarning("HttpServer: cannot set descriptor '%u' for socket %p!", unsigned(descriptor),
                 (void *)socket);
        delete socket;
        ::close(int(descriptor));
        return;
    }
    serve(socket);
}

void HttpWorker::serve(QTcpSocket *socket)
{
    quint32 number = 0;
    // Before its request the client is its socket's address: connections are counted by it.
    const QString peer = m_server->clientAddress(HttpServer::peerOf(socket), QStringList());
    if (m_server->debugLevel > 1)
        qDebug("HttpServer::incomingConnection(%p) from %s", (void *)socket, qPrintable(peer));
    // A socket that went bad on its way in is dropped at once; nothing waits for it.
    const char *bad = !socket->isValid() ? "is NOT valid"
                      : socket->state() == QAbstractSocket::UnconnectedState ? "is unconnected"
                      : !socket->isReadable() ? "is NOT readable" : nullptr;
    if (bad) {
        const unsigned counted = unsigned(++httpSocketCount);
        if (m_server->debugLevel)
            CLIENT_WARNING("HttpServer::acceptConnection(%p) socket (%u from: %s) %s - aborting", (void *)socket,
                     counted, qPrintable(peer), bad);
        socket->close();
        socket->abort();
        socket->deleteLater();
        return;
    }
    const char *refused = nullptr;
    if (m_server->admit(peer, this, &number, &refused)) {
        takeConnection(socket, number, peer);
        return;
    }
    if (!refused) { // paused: not served
        socket->abort();
        socket->deleteLater();
        return;
    }
    if (m_server->debugLevel)
        CLIENT_WARNING("HttpServer: %s - refusing %s", refused, qPrintable(peer));
    refuse(socket, HttpServer::simpleStatus(503, "Service Unavailable"));
}

void HttpWorker::refuse(QTcpSocket *socket, const QByteArray &response)
{
    // Closing while the client still sends would reset the connection and lose the answer: only
    // the sending side is shut, and what arrives is dropped until the client closes (1 s at most).
    connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    auto halfClose = [socket] {
        if (socket->bytesToWrite() == 0 && socket->state() == QAbstractSocket::ConnectedState)
            ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, halfClose);
    socket->write(HttpServer::withFraming(response));
    socket->flush();
    halfClose();
    socket->readAll();
    QTimer::singleShot(1000, socket, [socket] { socket->abort(); socket->deleteLater(); });
}

void HttpWorker::evict(quint32 number)
{
    QTcpSocket *socket = m_byNumber.value(number);
    const auto it = m_connections.constFind(socket);
    if (!socket || it == m_connections.constEnd() || it->answeredMs)
        return;
    if (m_server->debugLevel > 1)
        qDebug("HttpServer: connection %u from %s closed to make room", unsigned(number), qPrintable(it->peer));
    dropSocket(socket);
}

void HttpWorker::giveWay(quint32 number)
{
    QTcpSocket *socket = m_byNumber.value(number);
    const auto it = m_connections.find(socket);
    if (!socket || it == m_connections.end() || it->answeredMs)
        return;
    const HttpServer::PendingRequest &req = it->request;
    CLIENT_WARNING("HttpServer: body from %s gives way to a small one (furthest from ending in time: %lld of %lld bytes after %lld ms)",
                   qPrintable(clientText(*it)), req.bodyReceived, req.contentLength, nowMs() - it->bodyStartMs);
    answer(socket, *it, HttpServer::simpleStatus(503, "Service Unavailable"), false, m_server->debugLevel);
}

void HttpWorker::takeConnection(QTcpSocket *socket, quint32 number, const QString &peer)
{
    const quint8 debugLevel = m_server->debugLevel;
    Connection c;
    c.number = number;
    c.peer = peer;
    c.fishy = m_server->fishyIps.contains(peer);
    c.acceptedMs = c.lastActivityMs = nowMs();
    if (c.fishy) {
        connect(socket, &QTcpSocket::stateChanged, this, &HttpWorker::socketStateChanged);
        if (debugLevel)
            qWarning("HttpServer::incomingConnection() Fishy connection detected %p (from: %s)!  "
                     "isValid: %i  isOpen: %i  isReadable: %i   state: %i  canReadLine: %i",
                     (void *)socket, qPrintable(peer), int(socket->isValid()), int(socket->isOpen()),
                     int(socket->isReadable()), int(socket->state()), int(socket->canReadLine()));
    }
    m_connections.insert(socket, c);
    m_byNumber.insert(number, socket);
    if (debugLevel)
        qDebug("HttpServer::acceptConnection(%p): %u from: %s (worker %d)", (void *)socket,
               unsigned(number), qPrintable(peer), m_index);
    connect(socket, &QTcpSocket::readyRead, this, &HttpWorker::readClient);
    connect(socket, &QTcpSocket::disconnected, this, &HttpWorker::disconnectClient);
    connect(socket, &QTcpSocket::readChannelFinished, this, &HttpWorker::socketReadFinished);
    connect(socket, &QTcpSocket::aboutToClose, this, &HttpWorker::socketAboutToClose);
    if (!m_sweepTimer.isActive())
        m_sweepTimer.start();
    // A client usually sends its request with the connection: it is read (and answered) now,
    // before this worker accepts another connection that would otherwise wait behind it. The
    // look costs no wait; finding nothing yet is no error.
    socket->waitForReadyRead(0);
    connect(socket, &QTcpSocket::errorOccurred, this, &HttpWorker::displayError);
}

void HttpWorker::resumeReading()
{
    // Sockets whose data arrived while paused are read now.
    const QList<QTcpSocket *> sockets = m_connections.keys();
    for (QTcpSocket *socket : sockets) {
        if (m_connections.contains(socket) && socket->bytesAvailable() > 0)
            readSocket(socket);
    }
}

void HttpWorker::readClient()
{
    if (m_server->paused)
        return;
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket) {
        if (m_server->debugLevel)
            qCritical("HttpServer: Sender is NOT valid TCP socket - aborting");
        return;
    }
    readSocket(socket);
}

void HttpWorker::readSocket(QTcpSocket *socket)
{
    if (m_server->paused)
        return;
    const auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    Connection &c = *it;
    if (c.answeredMs) {
        // One request per connection: anything after it is discarded.
        socket->readAll();
        return;
    }
    const quint8 debugLevel = m_server->debugLevel;
    const quint8 level = c.fishy ? quint8(debugLevel + 2) : debugLevel;
    if (level) {
        if (HttpServer::peerOf(socket).isNull())
            qDebug("HttpServer::readSocket(%p)", (void *)socket);
        else
            qDebug("HttpServer::readSocket(%p) - Peer IP: %s; thread: %p", (void *)socket,
                   qPrintable(clientText(c)), (void *)QThread::currentThreadId());
    }
    if (c.fishy)
        qDebug("HttpServer: read Fishy client, debugLevel increase to: %i", int(level));
    const qint64 receivedMs = nowMs();
    if (socket->bytesAvailable() <= 0 && !socket->canReadLine()) {
        // Told to read with nothing there: the socket is broken.
        CLIENT_WARNING("HTTPServer: Socket %p can't read!", (void *)socket);
        dropSocket(socket);
        return;
    }
    c.lastActivityMs = receivedMs;

    HttpServer::PendingRequest &req = c.request;
    const QByteArray data = socket->readAll();
    if (level > 3) {
        qDebug() << "dataAval =" << data.size();
        qDebug() << "isHeader =" << !req.headersDone;
    }
    if (!req.headersDone) {
        req.raw += data;
        int nl;
        while (!req.headersDone && (nl = req.raw.indexOf('\n')) >= 0) {
            const QByteArray line = req.raw.left(nl + 1);
            req.raw.remove(0, nl + 1);
            req.headerBytes += line.size();
            if (req.headerLines.isEmpty()) {
                // The first line is the request line: a header line that merely contains "HTTP/"
                // must not start another request (a request smuggled past a proxy in a header).
                if (isBlankLine(line))
                    continue; // empty lines before the request line are ignored
                const int nul = line.indexOf('\0');
                req.requestLine = QString::fromUtf8(nul >= 0 ? line.left(nul) : line);
                req.headerLines << QString::fromLatin1(line);
                if (level > 2)
                    qDebug() << "HTTPServer: line: " << HttpServer::redactRequestLine(req.requestLine.trimmed());
                continue;
            }
            req.headerLines << QString::fromLatin1(line);
            // The limit holds however the block arrives, one write included.
            if (req.headerBytes > m_server->maxHeaderSize)
                break;
            if (isBlankLine(line)) {
                req.headersDone = true;
                break;
            }
            if (isHeader(line, "transfer-encoding")) {
                req.chunked = true;
                continue;
            }
            if (!isHeader(line, "content-length"))
                continue;
            const QByteArray value = line.mid(line.indexOf(':') + 1).trimmed();
            // Digits only: a sign is no part of a length. "+5", which a lenient reader takes
            // for 5, makes the framing ambiguous and the request is refused.
            const bool digits = !value.isEmpty()
                                && std::all_of(value.cbegin(), value.cend(), [](char ch) { return ch >= '0' && ch <= '9'; });
            if (value.startsWith('+'))
                req.signedLength = true;
            bool ok = false;
            const qint64 len = digits ? value.toLongLong(&ok) : -1;
            const bool valid = ok && len >= 0;
            // Framing given twice must agree, or the request is refused.
            if (req.lengthSeen && (valid != req.contentLengthValid || (valid && len != req.contentLength)))
                req.conflictingLength = true;
            req.lengthSeen = true;
            req.contentLengthValid = valid;
            req.contentLength = valid ? len : 0;
            if (!valid)
                CLIENT_WARNING("HttpServer::readSocket(%p) - Peer IP: %s. Content-Length NOT parsed! "
                         "Line: '%s'", (void *)socket, qPrintable(clientText(c)),
                         qPrintable(QString::fromLatin1(line).trimmed()));
            else if (level >= 2)
                qDebug() << "HTTPServer: Content-Length:" << req.contentLength;
        }
        if (req.headerBytes > m_server->maxHeaderSize
            || (!req.headersDone && req.headerBytes + req.raw.size() > m_server->maxHeaderSize)) {
            CLIENT_WARNING("HttpServer::readSocket(%p) - Peer IP: %s - header block over %lld bytes",
                     (void *)socket, qPrintable(clientText(c)), m_server->maxHeaderSize);
            answer(socket, c, HttpServer::simpleStatus(431, "Request Header Fields Too Large"), false, level);
            return;
        }
        if (!req.headersDone) {
            if (level >= 2)
                qDebug("HTTPServer: Waiting for the rest of the header block..");
            return;
        }
        if (level > 2) {
            QStringList shown;
            for (const QString &h : qAsConst(req.headerLines))
                shown << (shown.isEmpty() ? HttpServer::redactRequestLine(h) : HttpServer::redactHeaderLine(h));
            qDebug("HTTPServer: HEADERS:\n%s", qPrintable(shown.join(QLatin1Char('|'))));
        }
        bool relayed = false, trusted = false;
        c.client = m_server->clientAddress(HttpServer::peerOf(socket), req.headerLines, &relayed, &trusted);
        c.diagnostics = m_server->diagnosticsAllowedFor(socket, req.headerLines);
        // The plug-ins learn the client from the server alone: the gateway's key and every
        // address a client may name of itself go no further; a relayed request carries one
        // X-Real-IP, the address the server took. The relay's other X-Forwarded-* lines (scheme,
        // host, port) reach them only from the gateway or a trusted proxy: anyone else's are
        // its own word.
        req.headerLines.erase(std::remove_if(req.headerLines.begin() + 1, req.headerLines.end(),
                                             [trusted](const QString &line) {
                                                 const QByteArray l = line.toLatin1();
                                                 if (isHeader(l, "x-virto-gateway") || isHeader(l, "x-real-ip")
                                                     || isHeader(l, "x-forwarded-for") || isHeader(l, "forwarded"))
                                                     return true;
                                                 return !trusted && l.trimmed().toLower().startsWith("x-forwarded-");
                                             }),
                              req.headerLines.end());
        if (relayed)
            req.headerLines.insert(req.headerLines.size() - 1, QStringLiteral("X-Real-IP: %1\r\n").arg(c.client));
        if (level >= 2 && c.client != c.peer)
            qDebug("HttpServer::readSocket(%p) - client %s relayed by %s", (void *)socket,
                   qPrintable(c.client), qPrintable(c.peer));
        bool done = false;
        const QByteArray early = route(socket, c, level, &done);
        if (done) {
            answer(socket, c, early, false, level);
            return;
        }
        const QByteArray rest = req.raw;
        req.raw.clear();
        req.raw.squeeze();
        c.bodyStartMs = receivedMs;
        c.bodyOwner = m_server->bodyOwner(c.client);
        c.largeBody = req.contentLengthValid ? req.contentLength > m_server->smallBodySize
                                             : rest.size() > m_server->smallBodySize;
        if (c.largeBody && req.takesBody && req.contentLengthValid)
            m_server->openLargeBody(c.number, this, c.bodyOwner, req.contentLength, receivedMs,
                                    c.acceptedMs + m_server->requestTimeout);
        if (const int refused = takeBody(c, rest)) {
            refuseBody(socket, c, refused, level);
            return;
        }
        // A body still to come holds a place among its address's bodies in flight.
        if (req.contentLengthValid && req.contentLength > req.bodyReceived) {
            if (!m_server->openBody(c.bodyOwner)) {
                CLIENT_WARNING("HttpServer::readSocket(%p) - Peer IP: %s - over %d bodies in flight from %s",
                               (void *)socket, qPrintable(clientText(c)), m_server->maxBodiesPerAddress,
                               qPrintable(c.bodyOwner));
                answer(socket, c, HttpServer::simpleStatus(413, "Payload Too Large"), false, level);
                return;
            }
            c.bodyOpen = true;
        }
    } else if (const int refused = takeBody(c, data)) {
        refuseBody(socket, c, refused, level);
        return;
    }

    // The declared body is read whole before the answer, also where the route drops it: an
    // answer and a close while the client still sends would reach it as a reset.
    if (req.contentLengthValid && req.contentLength > req.bodyReceived) {
        if (level >= 2)
            qDebug("HTTPServer: Waiting for next data..");
        return;
    }
    m_server->requestComplete(c.number);
    if (level >= 2 && !req.body.isEmpty())
        qDebug() << "HTTPServer: DATA size:" << req.body.size();
    bool textMode = false;
    const QByteArray response = respond(socket, c, receivedMs, &textMode);
    answer(socket, c, response, textMode, level);
}

int HttpWorker::takeBody(Connection &c, const QByteArray &bytes)
{
    HttpServer::PendingRequest &req = c.request;
    qint64 taken = bytes.size();
    if (req.contentLengthValid) {
        taken = qMin<qint64>(req.contentLength - req.bodyReceived, bytes.size());
        if (taken <= 0)
            return 0;
        req.bodyReceived += taken;
    } // else no length: the body is what came with the header block
    if (!req.takesBody || taken <= 0)
        return 0;
    // Only what arrived is held: a declared length reserves nothing.
    if (const int refused = m_server->chargeBody(c.bodyOwner, taken, c.largeBody, c.number))
        return refused;
    req.bodyReserved += taken;
    req.body += taken < bytes.size() ? bytes.left(int(taken)) : bytes;
    return 0;
}

void HttpWorker::releaseBody(Connection &c)
{
    m_server->releaseBody(c.bodyOwner, c.request.bodyReserved, c.bodyOpen, c.largeBody, c.number);
    c.request.bodyReserved = 0;
    c.bodyOpen = false;
}

void HttpWorker::refuseBody(QTcpSocket *socket, Connection &c, int status, quint8 level)
{
    if (status == 413) {
        CLIENT_WARNING("HttpServer::readSocket(%p) - Peer IP: %s - bodies in flight from %s over %lld bytes",
                       (void *)socket, qPrintable(clientText(c)), qPrintable(c.bodyOwner),
                       m_server->maxBodyBytesPerAddress);
        answer(socket, c, HttpServer::simpleStatus(413, "Payload Too Large"), false, level);
    } else {
        CLIENT_WARNING("HttpServer::readSocket(%p) - Peer IP: %s - body over the body budget",
                       (void *)socket, qPrintable(clientText(c)));
        answer(socket, c, HttpServer::simpleStatus(503, "Service Unavailable"), false, level);
    }
}

QByteArray HttpWorker::route(QTcpSocket *socket, Connection &c, quint8 level, bool *done)
{
    HttpServer::PendingRequest &req = c.request;
    *done = true;
    const QStringList parts = requestParts(req.requestLine);
    if (parts.size() < 2) {
        CLIENT_WARNING("HTTPServer: Invalid HTTP Request from '%s'!", qPrintable(clientText(c)));
        return HttpServer::simpleStatus(400, "Bad Request");
    }
    if (req.signedLength) {
        CLIENT_WARNING("HttpServer::readSocket(%p) - Peer IP: %s - a Content-Length with a sign",
                 (void *)socket, qPrintable(clientText(c)));
        return HttpServer::simpleStatus(400, "Bad Request");
    }
    if (req.chunked && req.lengthSeen) {
        // Chunks are not read: a request framed both ways could be read differently by a proxy.
        CLIENT_WARNING("HttpServer::readSocket(%p) - Peer IP: %s - both Transfer-Encoding and Content-Length",
                 (void *)socket, qPrintable(clientText(c)));
        return HttpServer::simpleStatus(400, "Bad Request");
    }
    if (req.conflictingLength) {
        CLIENT_WARNING("HttpServer::readSocket(%p) - Peer IP: %s - conflicting Content-Length lines",
                 (void *)socket, qPrintable(clientText(c)));
        return HttpServer::simpleStatus(400, "Bad Request");
    }
    const QString &method = parts.at(0);
    const bool known = method == QLatin1String("GET") || method == QLatin1String("POST")
                       || method == QLatin1String("PUT") || method == QLatin1String("DELETE");
    if (!known)
        return HttpServer::simpleStatus(405, "Method Not Allowed");
    // Every route reads the request as it is framed, whether it uses the body or not.
    const bool withBody = method == QLatin1String("POST") || method == QLatin1String("PUT");
    if (!withBody && req.lengthSeen && !req.contentLengthValid) {
        CLIENT_WARNING("HttpServer::readSocket(%p) - Peer IP: %s - a request whose length cannot be read",
                 (void *)socket, qPrintable(clientText(c)));
        return HttpServer::simpleStatus(400, "Bad Request");
    }
    if (req.contentLengthValid && req.contentLength > m_server->maxBodySize) {
        CLIENT_WARNING("HttpServer::readSocket(%p) - Peer IP: %s - body of %lld bytes refused (limit %lld)",
                 (void *)socket, qPrintable(clientText(c)), req.contentLength, m_server->maxBodySize);
        return HttpServer::simpleStatus(413, "Payload Too Large");
    }
    if (withBody && !req.contentLengthValid && (req.lengthSeen || !req.raw.isEmpty())) {
        QStringList shown;
        for (const QString &h : qAsConst(req.headerLines))
            shown << HttpServer::redactHeaderLine(h).trimmed();
        // Only the body's size: a form body may carry a password.
        CLIENT_WARNING("HttpServer::readSocket(%p) - Peer IP: %s - ERROR 411 (Content-Length Required)."
                 "\nHeader:\n'%s'\n\nData size: %i", (void *)socket, qPrintable(clientText(c)),
                 qPrintable(shown.join(QLatin1String(" | "))), int(req.raw.size()));
        return HttpServer::simpleStatus(411, "Content-Length Required");
    }
    const QString path = QUrl(parts.at(1), QUrl::TolerantMode).path(QUrl::FullyDecoded);
    qint64 routeLimit = 0;
    req.takesBody = m_server->routeTakesBody(path, &routeLimit);
    // A body larger than its route ever takes (a login of megabytes) is refused before its
    // bytes are read.
    if (req.takesBody && req.contentLengthValid && req.contentLength > routeLimit) {
        CLIENT_WARNING("HttpServer::readSocket(%p) - Peer IP: %s - body of %lld bytes refused (the route takes %lld)",
                 (void *)socket, qPrintable(clientText(c)), req.contentLength, routeLimit);
        return HttpServer::simpleStatus(413, "Payload Too Large");
    }
    if (!req.takesBody) {
        // Read and dropped: nothing of it is held.
        *done = false;
        return QByteArray();
    }
    // The body's memory grows as it arrives (what is held is charged then), from a start that
    // fits an ordinary form.
    if (req.contentLengthValid && req.contentLength > 0)
        req.body.reserve(int(qMin<qint64>(req.contentLength, 64 * 1024)));
    if (level >= 2)
        qDebug("HTTPServer: route %s takes a body", qPrintable(path));
    *done = false;
    return QByteArray();
}

QByteArray HttpWorker::respond(QTcpSocket *socket, Connection &c, qint64 receivedMs, bool *textMode)
{
    HttpServer::PendingRequest &req = c.request;
    const QStringList parts = requestParts(req.requestLine);
    QUrl url(parts.at(1), QUrl::TolerantMode);
    url.setScheme(QStringLiteral("http"));
    const QHostAddress local = socket->localAddress();
    if (local == QHostAddress(QHostAddress::LocalHost)
        || local == QHostAddress(QHostAddress::LocalHostIPv6)
        || HttpServer::clientAddressText(local) == QLatin1String("127.0.0.1"))
        url.setHost(QStringLiteral("localhost"));
    else
        url.setHost(HttpServer::clientAddressText(local));
    url.setPort(socket->localPort());
    return m_server->buildResponse(parts.at(0), url, textMode, receivedMs, req.body, req.headerLines,
                                   c.diagnostics, this);
}

void HttpWorker::answer(QTcpSocket *socket, Connection &c, const QByteArray &response, bool textMode,
                        quint8 level)
{
    c.answeredMs = nowMs();
    // The request's memory goes back at once; the connection only waits for the client to go.
    releaseBody(c);
    c.request = HttpServer::PendingRequest();
    c.rateMarks.clear();
    if (!response.isEmpty() && response.at(0) != 'H') {
        qWarning() << "HTTPServer: Invalid HTTP Header!\nFirst char:" << response.left(1);
        if (level)
            qDebug() << "HTTPServer: Builded DATA (first 64 chars):" << response.left(64);
    } else if (level >= 2) {
        qDebug() << "HTTPServer useText =" << textMode;
    }
    const QByteArray bytes = HttpServer::withFraming(
        textMode ? QString::fromUtf8(response).toUtf8() : response);
    if (socket->write(bytes) < bytes.size())
        CLIENT_WARNING("HTTPServer: DATA not written to TCPSocket properly!");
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

void HttpWorker::forget(QTcpSocket *socket)
{
    const auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    releaseBody(*it);
    m_server->releaseConnection(it->number, it->peer);
    m_byNumber.remove(it->number);
    m_connections.erase(it);
}

void HttpWorker::dropSocket(QTcpSocket *socket)
{
    forget(socket);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void HttpWorker::sweep()
{
    if (m_connections.isEmpty()) {
        m_sweepTimer.stop();
        return;
    }
    const qint64 now = nowMs();
    const QList<QTcpSocket *> sockets = m_connections.keys();
    for (QTcpSocket *socket : sockets) {
        const auto it = m_connections.find(socket);
        if (it == m_connections.end())
            continue;
        Connection &c = *it;
        if (c.answeredMs) {
            if (now - c.answeredMs > m_server->writtenTimeout) {
                CLIENT_WARNING("HTTPServer: bytes not written!");
                dropSocket(socket);
            }
            continue;
        }
        const HttpServer::PendingRequest &req = c.request;
        const bool idle = now - c.lastActivityMs > m_server->idleTimeout;
        // The header block must be complete soon; a body may take longer.
        const bool slowHeader = !req.headersDone && now - c.acceptedMs > m_server->currentHeaderTimeout();
        const bool late = now - c.acceptedMs > m_server->requestTimeout;
        // After a grace period a body keeps a minimum rate over its recent arrivals, or it is cut
        // short: a fast start does not pay for a crawl after it.
        bool crawling = false;
        qint64 recentBytes = 0, recentMs = 0;
        int grace = m_server->bodyGracePeriod;
        if (c.bodyStartMs && m_server->minBodyRate > 0 && req.contentLengthValid
            && req.bodyReceived < req.contentLength) {
            if (c.rateMarks.isEmpty())
                c.rateMarks.append({c.bodyStartMs, 0});
            if (now - c.rateMarks.constLast().ms >= 1000)
                c.rateMarks.append({now, req.bodyReceived});
            // While large bodies crowd the budget, a large one must keep the rate over a shorter
            // window and after a shorter grace period.
            const bool pressed = c.largeBody && m_server->bodyPressure();
            grace = pressed ? qMin(m_server->bodyGracePeriod, m_server->loadBodyGrace) : m_server->bodyGracePeriod;
            const int window = pressed ? qMin(m_server->bodyRateWindow, m_server->loadBodyRateWindow)
                                       : m_server->bodyRateWindow;
            // The first mark kept is the newest one at least a window old.
            while (c.rateMarks.size() > 1 && now - c.rateMarks.at(1).ms >= window)
                c.rateMarks.removeFirst();
            recentBytes = req.bodyReceived - c.rateMarks.constFirst().bytes;
            recentMs = now - c.rateMarks.constFirst().ms;
            crawling = now - c.bodyStartMs > grace && recentBytes * 1000 < m_server->minBodyRate * recentMs;
        }
        if (!idle && !slowHeader && !late && !crawling)
            continue;
        if (crawling)
            CLIENT_WARNING("HttpServer: body from %s too slow (%lld of %lld bytes, %lld in the last %lld ms)",
                           qPrintable(clientText(c)), req.bodyReceived, req.contentLength, recentBytes, recentMs);
        if (m_server->debugLevel)
            qDebug("HttpServer: connection %p timed out (%s)", (void *)socket,
                   late ? "request too slow" : slowHeader ? "header block too slow"
                   : crawling ? "body too slow" : "idle");
        if (req.headerLines.isEmpty() && req.raw.isEmpty())
            dropSocket(socket); // nothing was sent: closed without an answer
        else
            answer(socket, c, HttpServer::simpleStatus(408, "Request Timeout"), false, m_server->debugLevel);
    }
}

void HttpWorker::disconnectClient()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    if (m_server->debugLevel)
        qDebug("HttpServer::socketDisconnected(%p): %u Peer IP: %s (active: %i)", (void *)socket,
               m_connections.value(socket).number, qPrintable(m_connections.value(socket).peer),
               m_server->openConnections.load() - 1);
    forget(socket);
    socket->deleteLater();
    if (m_server->debugLevel > 1)
        qDebug("HTTPServer: Connection %p closed", (void *)socket);
}

void HttpWorker::displayError(QAbstractSocket::SocketError error)
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    if (m_server->debugLevel)
        qDebug("HttpServer - socket %p  error: %s", (void *)socket, qPrintable(socket->errorString()));
    if (error != QAbstractSocket::RemoteHostClosedError)
        CLIENT_WARNING("HttpServer: Socket %p ERROR [%i]: %s", (void *)socket, int(error),
                 qPrintable(socket->errorString()));
    forget(socket);
    socket->deleteLater();
}

void HttpWorker::socketStateChanged(QAbstractSocket::SocketState state)
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket || !m_server->debugLevel)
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
           m_connections.value(socket).number, qPrintable(m_connections.value(socket).peer), name);
}

void HttpWorker::socketReadFinished()
{
    if (m_server->debugLevel > 1)
        qDebug("HttpServer::socketReadFinished(%p)", (void *)sender());
}

void HttpWorker::socketAboutToClose()
{
    if (m_server->debugLevel)
        qDebug("HttpServer::socketAboutToClose(%p)", (void *)sender());
}
