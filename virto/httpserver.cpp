/*
 * Listens for HTTP on a TCP port, and on a Unix socket for an nginx gateway, and answers each
 * request by the first segment of its path. start() prepares the job API, listens, hands the
 * listening socket to the worker threads and then brings up the gateway; stop() first makes the
 * workers stop accepting and then closes the sockets. admit() and releaseConnection() keep
 * connection shares per address under connLock, while openBody(), chargeBody() and releaseBody()
 * keep a memory budget for request bodies under bodyLock. buildResponse() chooses between built-in
 * pages, the job API and the plug-ins that loadPlugins() entered in the route table. Steps meant
 * for a worker's own thread are posted to it through QMetaObject::invokeMethod.
 */
#include "httpserver.h"

#include "datadirhelper.h"
#include "dbmanager.h"
#include "descriptors.h"
#include "envirosettings.h"
#include "httpplugininterface.h"
#include "httppluginworker.h"
#include "httpworker.h"
#include "jobsmanager.h"
#include "kalvetservice.h"
#include "nginxgateway.h"
#include "schemaguard.h"
#include "virtoversion.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPluginLoader>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <malloc.h>
#include <exception>
#include <limits>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

// Counts the connections admit() looked at while not paused, refused ones included;
// httpSocketCount counts only the admitted ones, and its new value is the number by which a
// connection is known from then on.
std::atomic<quint32> httpConnectionCount{0};
std::atomic<quint32> httpSocketCount{0};

namespace {

// Name of the database connection that info() uses when it is called without a worker; the
// destructor removes it.
const char *const kHttpConnection = "VIRTO.HTTPserver";

// Wall-clock milliseconds since the epoch. The /ntph answer sends this value to clients, so a
// monotonic clock could not take its place there.
qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

// Reads the settings once and clamps them here, so the other methods can use the fields without
// range checks. The reader is local to the constructor: this object does not notice a later change
// of the file.
HttpServer::HttpServer(quint16 port, JobsManager *jobsManager, DBManager *dbManager,
                       QSettings *settings, QObject *parent)
    : QTcpServer(parent), port(port), jobsManager(jobsManager), dbManager(dbManager),
      startTime(QDateTime::currentDateTime())
{
    // The service's settings object lives in the main thread: read through an own reader here.
    EnviroSettings own(settings ? settings->fileName() : QString(), QSettings::IniFormat);
    EnviroSettings &s = own;
    workersMax = s.value(QStringLiteral("Kalvet/maxWorkers"), 5).toUInt();
    // A negative setting becomes 0. The value is handed on to the job API handler in start().
    maxWaitingJobs = qMax(0, s.value(QStringLiteral("Kalvet/maxWaitingJobs"), 0).toInt());
    debugLevel = quint8(s.value(QStringLiteral("global/debugLevel"), 0).toUInt());
    qDebug() << "HttpServer: debugLevel=" << debugLevel;
    disableCreateJobPlugins = EnviroSettings::commaList(s.value(QStringLiteral("Virto/disableCreateJobPlugins"), QString()));
    s.beginGroup(QStringLiteral("HTTP"));
    const bool useThreads = s.value(QStringLiteral("useThreads"), false).toBool();
    // Seconds in the settings, milliseconds in the field. The default is 60 s with useThreads and
    // 5 s without; a setting of 0 is raised to one second just below.
    writtenTimeout = int(s.value(QStringLiteral("writtenTimeout"), useThreads ? 60 : 5).toUInt()) * 1000;
    if (writtenTimeout < 1000)
        writtenTimeout = 1000;
    maxPendingConnections = s.value(QStringLiteral("maxPendingConnections"), 100).toInt();
    if (maxPendingConnections < 1)
        maxPendingConnections = 1;
    // Bounds Qt's own queue of accepted connections; the next call bounds the system's queue for
    // the listening socket. Qt reads the backlog size in listen(), so it has to be set before
    // start() gets there.
    setMaxPendingConnections(maxPendingConnections);
    setListenBacklogSize(maxPendingConnections);
    for (const QString &part : s.value(QStringLiteral("fishyIps"), QString()).toString().split(QLatin1Char(','))) {
        if (!part.trimmed().isEmpty())
            fishyIps << part.trimmed();
    }
    sslProxy = s.value(QStringLiteral("sslProxy"), true).toBool();
    listenAny = s.value(QStringLiteral("listenAny"), false).toBool();
    // Connections take descriptors: the ceiling follows the process's limit, less a reserve for
    // database connections, plug-ins and files.
    struct rlimit limit = {};
    // An unlimited or unreadable limit counts as 65536. The cap of 1 << 20 keeps a very large
    // limit within the range of int.
    descriptorLimit = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                          ? int(qMin<rlim_t>(limit.rlim_cur, 1 << 20)) : 65536;
    // A limit of 1024 leaves a ceiling of 768 connections; a limit of 200 would give -56 and is
    // raised to 16.
    const int ceiling = qMax(16, descriptorLimit - 256);
    // The setting can only lower the ceiling: a larger value is cut to it, and 0 or a negative one
    // becomes 1.
    maxConnections = qBound(1, s.value(QStringLiteral("maxConnections"), ceiling).toInt(), ceiling);
    maxHeaderSize = qMax<qint64>(1024, s.value(QStringLiteral("maxHeaderSize"), 65536).toLongLong());
    maxBodySize = qMax<qint64>(0, s.value(QStringLiteral("maxBodySize"), 32 * 1024 * 1024).toLongLong());
    // By default one address gets a quarter of the connections: 192 of 768. The inner qMax keeps
    // the default at 1 when maxConnections is below 4.
    maxPerAddress = qMax(1, s.value(QStringLiteral("maxConnectionsPerAddress"),
                                    qMax(1, maxConnections / 4)).toInt());
    // A budget of 0 makes chargeBody() refuse every body that has content.
    bodyBudget = qMax<qint64>(0, s.value(QStringLiteral("bodyBudget"), 128 * 1024 * 1024).toLongLong());
    // One address (an IPv6 /64) holds an eighth of the budget: it takes eight to fill it.
    maxBodiesPerAddress = qMax(1, s.value(QStringLiteral("maxBodiesPerAddress"), 8).toInt());
    // With the default budget of 128 MiB this is 16 MiB for an address or an IPv6 /64.
    // shareGroups() gives the enclosing /56 twice and the /48 four times as much.
    maxBodyBytesPerAddress = qMax<qint64>(0, s.value(QStringLiteral("maxBodyBytesPerAddress"),
                                                     bodyBudget / 8).toLongLong());
    // Small bodies (logins, forms, a clock-in without its photo) have a reserve of the budget
    // of their own: large bodies from eight or more addresses cannot lock them out.
    smallBodySize = qMax<qint64>(1024, s.value(QStringLiteral("smallBodySize"), 64 * 1024).toLongLong());
    // Large bodies together may hold bodyBudget less this reserve: 112 of 128 MiB by default. The
    // bound keeps that difference from going below zero.
    smallBodyReserve = qBound<qint64>(0, s.value(QStringLiteral("smallBodyReserve"), bodyBudget / 8).toLongLong(),
                                      bodyBudget);
    // routeTakesBody() applies the smaller of this and maxBodySize to the job API.
    jobApiBodyLimit = qMax<qint64>(0, s.value(QStringLiteral("jobApiBodySize"), 1024 * 1024).toLongLong());
    // The values "under load" stand beside the ordinary ones read below. The shorter of the two
    // rate windows also serves lateness() and the pruning of marks in chargeBody().
    loadBodyGrace = qMax(1, s.value(QStringLiteral("bodyGracePeriodUnderLoad"), 2).toInt()) * 1000;
    loadBodyRateWindow = qMax(1, s.value(QStringLiteral("bodyRateWindowUnderLoad"), 2).toInt()) * 1000;
    // An entry that does not parse as an address is dropped with a warning and the rest still
    // count. Host names and network ranges are not resolved here.
    for (const QString &part : EnviroSettings::commaList(s.value(QStringLiteral("trustedProxies"), QString()))) {
        const QHostAddress a(part.trimmed());
        if (!a.isNull())
            trustedProxies << a;
        else if (!part.trimmed().isEmpty())
            qWarning("HttpServer: trustedProxies - '%s' is no address, left out", qPrintable(part.trimmed()));
    }
    // The timeouts from here on are given in whole seconds, at least one, and kept in
    // milliseconds; minBodyRate is no time and may be 0.
    bodyGracePeriod = qMax(1, s.value(QStringLiteral("bodyGracePeriod"), 20).toInt()) * 1000;
    minBodyRate = qMax<qint64>(0, s.value(QStringLiteral("minBodyRate"), 500).toLongLong());
    bodyRateWindow = qMax(1, s.value(QStringLiteral("bodyRateWindow"), 10).toInt()) * 1000;
    idleTimeout = qMax(1, s.value(QStringLiteral("idleTimeout"), 10).toInt()) * 1000;
    headerTimeout = qMax(1, s.value(QStringLiteral("headerTimeout"), 10).toInt()) * 1000;
    loadHeaderTimeout = qMax(1, s.value(QStringLiteral("headerTimeoutUnderLoad"), 2).toInt()) * 1000;
    requestTimeout = qMax(1, s.value(QStringLiteral("requestTimeout"), 60).toInt()) * 1000;
    // By default half the processor's threads, between 2 and 8: 4 give 2 workers, 12 give 6, 32
    // give 8. An explicit setting may go from 1 to 64.
    threadCount = qBound(1, s.value(QStringLiteral("threads"),
                                    qBound(2, QThread::idealThreadCount() / 2, 8)).toInt(), 64);
    // When set, diagnosticsAllowedFor() admits every client to the diagnostic pages, relayed ones
    // too.
    diagnosticsAnyHost = s.value(QStringLiteral("diagnosticsAnyHost"), false).toBool();
    nginxExecutable = s.value(QStringLiteral("nginx"), QStringLiteral("/usr/sbin/nginx")).toString();
    s.endGroup();
    if (debugLevel) {
        qDebug("HttpServer: at most %d connections, %d from one address (descriptor limit %d)",
               maxConnections, maxPerAddress, descriptorLimit);
        qDebug("HttpServer: maxPendingConnections = %u", unsigned(maxPendingConnections));
        qDebug() << "HttpServer: writtenTimeout =" << writtenTimeout;
    }
    if (debugLevel > 1 && !fishyIps.isEmpty())
        qDebug("HttpServer: fishyIps = %s", qPrintable(fishyIps.join(QLatin1String(" | "))));

    // Bodies are large blocks of their own, given back to the system when freed (glibc would
    // otherwise raise its threshold and keep them in the heap).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}

HttpServer::~HttpServer()
{
    if (debugLevel > 1)
        qDebug("HttpServer::~HttpServer()");
    // Must come before stopWorkers(): stop() waits for an answer from every worker's event loop,
    // which needs the threads still running.
    stop();
    // Each HTTP worker ends in its own thread with its sockets and plug-in workers.
    stopWorkers();
    // The plug-ins and their shared workers end here, in the thread they were made in.
    pluginPaths.clear();
    // Deleting a QPluginLoader alone leaves its library loaded, hence the explicit unload(). By
    // now no worker thread exists that could still be running code of the library.
    for (QPluginLoader *loader : qAsConst(pluginLoaders)) {
        loader->unload();
        delete loader;
    }
    pluginLoaders.clear();
    if (QSqlDatabase::contains(QLatin1String(kHttpConnection)))
        QSqlDatabase::removeDatabase(QLatin1String(kHttpConnection));
}

// start() passes these values on when it creates the job API handler. A call after that reaches no
// handler until stop() and start() have made a new one, so call this before start().
void HttpServer::setAccountCredentials(const QString &email, const QString &token)
{
    accountEmail = email;
    accountToken = token;
}

void HttpServer::setUsedCorePlugins(const QStringList &value)
{
    // info() may read the list from a worker's thread while it is replaced here.
    QMutexLocker locker(&infoLock);
    if (value != usedCorePlugins)
        usedCorePlugins = value;
}

void HttpServer::acWorkersCountChange(uint busy, uint free)
{
    // Both numbers change under one lock, so info() never adds a new busy count to an old free
    // count.
    QMutexLocker locker(&infoLock);
    workersBusy = busy;
    workersFree = free;
}

// Changes the level of this object only. The job API handler and the shared plug-in workers were
// given theirs in start() and loadPlugins().
void HttpServer::setDebugLevel(uchar level)
{
    debugLevel = level;
}

void HttpServer::resume()
{
    // Cleared before the workers are woken, because admit() turns every connection away while it
    // is set.
    paused = false;
    for (HttpWorker *worker : qAsConst(workers))
        QMetaObject::invokeMethod(worker, &HttpWorker::resumeReading, Qt::QueuedConnection);
}

// Called by start() once the port is listened on. The first call creates the threads; stop()
// leaves them alive, so after a further start() the existing workers only need the new listening
// descriptor.
void HttpServer::startWorkers()
{
    if (!workers.isEmpty()) {
        // The descriptor is read now and captured by value, since the lambda runs later in the
        // worker's thread.
        for (HttpWorker *worker : qAsConst(workers))
            QMetaObject::invokeMethod(worker, [worker, fd = socketDescriptor()] { worker->listenOn(fd); },
                                      Qt::QueuedConnection);
        // This only silences the QTcpServer's own accepting. The socket keeps listening, and the
        // workers take the connections from it.
        pauseAccepting();
        return;
    }
    for (int i = 0; i < threadCount; ++i) {
        // The thread has no parent: stopWorkers() owns it and deletes it.
        auto *thread = new QThread;
        thread->setObjectName(QStringLiteral("HTTP_Worker_%1").arg(i + 1));
        auto *worker = new HttpWorker(this, i + 1);
        worker->moveToThread(thread);
        // Qt still carries out deferred deletions of a thread's objects after finished(), so the
        // worker is destroyed in its own thread and not in the one that calls stopWorkers().
        connect(thread, &QThread::finished, worker, &QObject::deleteLater);
        thread->start();
        workerThreads << thread;
        workers << worker;
        // Every worker accepts on the listening socket: a busy worker takes no new connection.
        QMetaObject::invokeMethod(worker, [worker, fd = socketDescriptor()] { worker->listenOn(fd); },
                                  Qt::QueuedConnection);
    }
    pauseAccepting();
    if (debugLevel)
        qDebug("HttpServer: %d HTTP workers", int(workers.size()));
}

// Ends the threads one after another. A QThread must not be deleted while it runs, so wait() has
// to stand between quit() and delete; the worker objects go with their threads, which leaves only
// the list of pointers to clear.
void HttpServer::stopWorkers()
{
    for (QThread *thread : qAsConst(workerThreads)) {
        thread->quit();
        thread->wait();
        delete thread;
    }
    workerThreads.clear();
    workers.clear();
}

// Undoes what admit() counted. The peer must be the text that was given to admit(), since its
// share is worked out from it again.
void HttpServer::releaseConnection(quint32 number, const QString &peer)
{
    QMutexLocker locker(&connLock);
    // A connection closed to make room was let go then.
    if (!activeClients.remove(number))
        return;
    --openConnections;
    // An address without connections leaves the map, which would otherwise keep an entry for every
    // client ever seen.
    auto it = perAddress.find(shareGroup(peer));
    if (it != perAddress.end() && --it.value() <= 0)
        perAddress.erase(it);
    // The mark is cleared only below three quarters, under 576 connections for a maximum of 768.
    // Without the gap a server hovering at the ceiling would log its warning again and again.
    if (ceilingReached && activeClients.size() < maxConnections * 3 / 4)
        ceilingReached = false;
}

// A complete request is passed over when admit() looks for a connection to close. The number may
// already be gone if the connection was closed to make room.
void HttpServer::requestComplete(quint32 number)
{
    QMutexLocker locker(&connLock);
    const auto it = activeClients.find(number);
    if (it != activeClients.end())
        it->complete = true;
}

// Counts one more body for its sender, or answers false and counts nothing. A success must be
// matched by one releaseBody() with opened set; a body without an owner is not counted.
bool HttpServer::openBody(const QString &owner)
{
    if (owner.isEmpty())
        return true;
    // The owner is expected in the form shareGroup() returns: a plain IPv6 address without its /64
    // ending would be taken as a single group.
    const QList<QPair<QString, int>> groups = shareGroups(owner);
    QMutexLocker locker(&bodyLock);
    // All groups are checked before the first one is raised, so a refusal by the /48 leaves
    // nothing to undo in the /64.
    for (const auto &g : groups) {
        const auto it = bodyShares.constFind(g.first);
        if (it != bodyShares.constEnd() && it->bodies >= maxBodiesPerAddress * g.second)
            return false;
    }
    for (const auto &g : groups)
        ++bodyShares[g.first].bodies;
    return true;
}

// Enters a large body so that its progress can be judged. Without this entry chargeBody() still
// counts the bytes, but the body can never be chosen to give way.
void HttpServer::openLargeBody(quint32 number, HttpWorker *worker, const QString &owner, qint64 declared,
                               qint64 startMs, qint64 deadlineMs)
{
    QMutexLocker locker(&bodyLock);
    LargeBody &body = largeBodies[number];
    // A number that is already known starts afresh, without the marks or byte counts of the
    // earlier entry.
    body = LargeBody();
    body.worker = worker;
    body.owner = owner;
    body.declared = declared;
    body.startMs = startMs;
    body.deadlineMs = deadlineMs;
}

// Estimates by how many milliseconds a body will miss its deadline; a negative result means it
// ends in time. With 6,000,000 bytes to come at 1,000,000 bytes a second and 5 s left, the result
// is 6000 - 5000 = 1000. The caller must hold bodyLock, as the entry is read without a lock here.
qint64 HttpServer::lateness(const LargeBody &body, qint64 now) const
{
    // Its rate since the newest mark at least a window old (since its start while it is young).
    const int window = qMin(bodyRateWindow, loadBodyRateWindow);
    qint64 fromMs = body.startMs, fromBytes = 0;
    // The marks are in order of time, so the search can end at the first one that is too young.
    for (const auto &mark : body.marks) {
        if (now - mark.first < window)
            break;
        fromMs = mark.first;
        fromBytes = mark.second;
    }
    // Bytes per second. The divisor is at least 1 ms, so a body judged in the very millisecond it
    // started divides by no zero.
    const qint64 rate = (body.received - fromBytes) * 1000 / qMax<qint64>(1, now - fromMs);
    const qint64 leftMs = body.deadlineMs - now;
    // A stalled body would divide by zero. It gets a score far above those of moving bodies, and
    // among stalled ones the nearer deadline scores higher. Half the maximum leaves the arithmetic
    // far from overflow.
    if (rate <= 0)
        return std::numeric_limits<qint64>::max() / 2 - qMax<qint64>(0, leftMs);
    return (body.declared - body.received) * 1000 / rate - leftMs;
}

// Books arrived bytes and answers 0, or an HTTP status when nothing was booked: 413 if the
// sender's share is exceeded, 503 if the budget is. Booked bytes must be handed back through
// releaseBody(). For a small body this call may push large bodies out, even when the body is
// refused in the end.
int HttpServer::chargeBody(const QString &owner, qint64 bytes, bool large, quint32 number)
{
    if (bytes <= 0)
        return 0;
    const qint64 now = nowMs();
    const QList<QPair<QString, int>> groups = owner.isEmpty() ? QList<QPair<QString, int>>() : shareGroups(owner);
    QMutexLocker locker(&bodyLock);
    LargeBody *mine = nullptr;
    // Only a body entered by openLargeBody() is found here; otherwise mine stays null and the
    // bytes are booked without rate marks.
    if (large && number) {
        const auto it = largeBodies.find(number);
        if (it != largeBodies.end()) {
            // Its bytes went back to the budget when it was chosen, so nothing more may be booked
            // for it.
            if (it->gaveWay)
                return 503;
            mine = &*it;
        }
    }
    // Checked before any room is made: a sender beyond its own share must not cost another client
    // its upload.
    for (const auto &g : groups) {
        const auto it = bodyShares.constFind(g.first);
        if ((it == bodyShares.constEnd() ? 0 : it->bytes) + bytes > maxBodyBytesPerAddress * g.second)
            return 413;
    }
    QList<QPair<HttpWorker *, quint32>> gaveWay;
    // Only small bodies may displace others. A large body that finds no room is refused further
    // down.
    if (!large && bodyBytesHeld + bytes > bodyBudget) {
        // Noted even if room is found below, so bodyPressure() reports load for the next ten
        // seconds either way.
        lastBudgetRefusal = now;
        // Room for the small body: the large body furthest from ending in time gives way, then
        // the next, until it fits.
        while (bodyBytesHeld + bytes > bodyBudget) {
            auto victim = largeBodies.end();
            qint64 worst = std::numeric_limits<qint64>::min();
            for (auto it = largeBodies.begin(); it != largeBodies.end(); ++it) {
                // Passing over bodies that hold nothing means each round frees some bytes, so the
                // loop comes to an end.
                if (it->gaveWay || it->held <= 0)
                    continue;
                const qint64 late = lateness(*it, now);
                if (victim == largeBodies.end() || late > worst) {
                    worst = late;
                    victim = it;
                }
            }
            // No large body is left to displace: the check after the loop then answers 503.
            if (victim == largeBodies.end())
                break;
            // The bytes leave all counters at once, before the worker hears of it, so that the
            // small body can be booked in this same call.
            bodyBytesHeld -= victim->held;
            largeBytesHeld -= victim->held;
            for (const auto &g : shareGroups(victim->owner)) {
                const auto share = bodyShares.find(g.first);
                if (share != bodyShares.end())
                    share->bytes -= victim->held;
            }
            // Remembered because the body's worker will later hand back the full amount;
            // releaseBody() subtracts this part from it, or it would be taken off twice.
            victim->released = victim->held;
            victim->held = 0;
            victim->gaveWay = true;
            gaveWay.append({victim->worker, victim.key()});
        }
    }
    // Queued, because bodyLock is held here: a direct call would run the worker's code under that
    // lock and in the wrong thread.
    for (const auto &v : qAsConst(gaveWay)) {
        HttpWorker *worker = v.first;
        const quint32 n = v.second;
        QMetaObject::invokeMethod(worker, [worker, n] { worker->giveWay(n); }, Qt::QueuedConnection);
    }
    // The whole budget binds both kinds, the reserve only large ones. With the defaults a large
    // body is refused once large ones would pass 112 MiB, even if the rest lies idle.
    if (bodyBytesHeld + bytes > bodyBudget
        || (large && largeBytesHeld + bytes > bodyBudget - smallBodyReserve)) {
        lastBudgetRefusal = now;
        return 503;
    }
    bodyBytesHeld += bytes;
    if (large)
        largeBytesHeld += bytes;
    for (const auto &g : groups)
        bodyShares[g.first].bytes += bytes;
    if (mine) {
        // received only grows and feeds the rate; held is what the budget still carries for this
        // body and falls to 0 when it gives way.
        mine->received += bytes;
        mine->held += bytes;
        // A mark a second: what arrived by the end of that second.
        if (mine->marks.isEmpty() || now - mine->marks.constLast().first >= 1000)
            mine->marks.append({now, mine->received});
        else
            mine->marks.last().second = mine->received;
        const int window = qMin(bodyRateWindow, loadBodyRateWindow);
        // Keeps one mark that is at least a window old as the base for lateness(). With marks at
        // 0, 1, 2 and 3 s, a window of 2 s and the time at 3 s, the mark at 0 goes and the one at
        // 1 s becomes the base.
        while (mine->marks.size() > 1 && now - mine->marks.at(1).first >= window)
            mine->marks.removeFirst();
    }
    return 0;
}

// Ends the accounting of a body. Owner, large and number must be those used for booking, and
// opened tells whether openBody() had counted it.
void HttpServer::releaseBody(const QString &owner, qint64 bytes, bool opened, bool large, quint32 number)
{
    bytes = qMax<qint64>(0, bytes);
    QMutexLocker locker(&bodyLock);
    if (large && number) {
        const auto it = largeBodies.find(number);
        if (it != largeBodies.end()) {
            // What it held when it gave way went back then.
            bytes = qMax<qint64>(0, bytes - it->released);
            // Erased even when no bytes are left to return, so a finished body can no longer be
            // picked by chargeBody().
            largeBodies.erase(it);
        }
    }
    // Neither bytes nor a body were counted, so there is nothing to take back.
    if (bytes == 0 && !opened)
        return;
    bodyBytesHeld -= bytes;
    if (large)
        largeBytesHeld -= bytes;
    if (owner.isEmpty())
        return;
    for (const auto &g : shareGroups(owner)) {
        const auto it = bodyShares.find(g.first);
        if (it == bodyShares.end())
            continue;
        it->bytes -= bytes;
        if (opened)
            --it->bodies;
        // An entry goes only when both counts are used up: bytes may have been returned while
        // another body of the same group is still open.
        if (it->bodies <= 0 && it->bytes <= 0)
            bodyShares.erase(it);
    }
}

// Tells whether uploads are under load: for ten seconds after the budget was last exceeded, or
// while large bodies fill three quarters of their part. With the defaults that is 84 of 112 MiB.
bool HttpServer::bodyPressure() const
{
    // lastBudgetRefusal is read without the lock, so the common case under load does not compete
    // for bodyLock.
    if (nowMs() - lastBudgetRefusal.load() < 10000)
        return true;
    QMutexLocker locker(&bodyLock);
    return largeBytesHeld * 4 >= (bodyBudget - smallBodyReserve) * 3;
}

namespace {

// The values of the header lines of one name (lower case), in order.
QStringList headerValues(const QStringList &headerLines, QLatin1String name)
{
    QStringList values;
    for (const QString &line : headerLines) {
        const int colon = line.indexOf(QLatin1Char(':'));
        // A line that has no colon or begins with one is skipped. Trimming also removes a line
        // ending that is still attached to the value.
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            values << line.mid(colon + 1).trimmed();
    }
    return values;
}

bool isLoopbackHost(const QHostAddress &a)
{
    // clientAddressText() turns the IPv4-mapped form into plain IPv4 first, so a connection on a
    // dual-stack socket is recognised too.
    return HttpServer::clientAddressText(a) == QLatin1String("127.0.0.1") || a == QHostAddress(QHostAddress::LocalHostIPv6);
}

// The parent of a running process (from /proc/<pid>/stat); 0 when it is gone.
qint64 parentPid(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // "pid (name) state ppid ...": the name may hold spaces and parentheses.
    const QByteArray stat = f.readAll();
    // Cutting at the last closing parenthesis keeps the fields countable: "812 (a b) c) S 800 1"
    // leaves "S 800 1", whose second field is the parent, 800.
    const QList<QByteArray> rest = stat.mid(stat.lastIndexOf(')') + 1).simplified().split(' ');
    return rest.size() > 1 ? rest.at(1).toLongLong() : 0;
}

// The processes whose parent is `master` (nginx's workers).
QList<qint64> childPids(qint64 master)
{
    QList<qint64> pids;
    // parentPid() answers 0 for a process that has just ended, so a master of 0 would match
    // processes that have nothing to do with it.
    if (master <= 0)
        return pids;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        // Only entries that are numbers are processes; others in /proc, such as "self", fail the
        // conversion.
        const qint64 pid = entry.toLongLong(&ok);
        if (ok && parentPid(pid) == master)
            pids << pid;
    }
    return pids;
}

} // namespace

// Decides whether forwarding headers of this connection may be believed: either the peer is one of
// the configured proxies, or it is the loopback host and shows the gateway's key.
bool HttpServer::trustedRelay(const QHostAddress &peer, const QStringList &headerLines) const
{
    for (const QHostAddress &proxy : trustedProxies)
        if (proxy.isEqual(peer, QHostAddress::TolerantConversion))
            return true;
    // The gateway connects from the loopback host and names itself with this start's key, which
    // only the service and the gateway's configuration know: a local program that sends
    // forwarding headers is not taken for it.
    if (!isLoopbackHost(peer))
        return false;
    // Exactly one key line is accepted. The real key has 64 characters, so the minimum of 32 turns
    // away empty and short values before the comparison.
    const QStringList keys = headerValues(headerLines, gatewayKeyHeader());
    if (keys.size() != 1 || keys.first().size() < 32)
        return false;
    // renewGatewayKey() and startNginxGateway() change the keys while workers ask here. The lock
    // also covers the changes this const method makes to the previous key below.
    QMutexLocker locker(&keyLock);
    if (!gatewayKey.isEmpty() && keys.first() == gatewayKey)
        return true;
    if (previousGatewayKey.isEmpty() || keys.first() != previousGatewayKey)
        return false;
    // The previous key: only the workers the gateway had before its reload still send it.
    if (previousKeyWorkers.isEmpty())
        return true;
    // Drops the workers that have ended. A process number given to another program meanwhile has a
    // different parent and is dropped as well.
    previousKeyWorkers.erase(std::remove_if(previousKeyWorkers.begin(), previousKeyWorkers.end(),
                                            [this](qint64 pid) { return parentPid(pid) != gatewayMaster; }),
                             previousKeyWorkers.end());
    if (!previousKeyWorkers.isEmpty())
        return true;
    // The last worker of the old configuration is gone, so the old key is forgotten and later
    // requests skip this search.
    previousGatewayKey.clear();
    return false;
}

// Finds the address to count a client under. The flag trusted says the headers could be believed,
// relayed says the address really came from one of them; both may be null and are reset first, as
// several paths return early.
QString HttpServer::clientAddress(const QHostAddress &peer, const QStringList &headerLines, bool *relayed,
                                  bool *trusted) const
{
    if (relayed)
        *relayed = false;
    if (trusted)
        *trusted = false;
    const QString own = clientAddressText(peer);
    if (headerLines.isEmpty() || !trustedRelay(peer, headerLines))
        return own;
    if (trusted)
        *trusted = true;
    // The relay sets X-Real-IP itself; lines that disagree are no relay's word.
    const QStringList real = headerValues(headerLines, QLatin1String("x-real-ip"));
    QHostAddress named;
    if (!real.isEmpty()) {
        // Contradicting or unreadable X-Real-IP lines end the search: the peer's own address is
        // used and X-Forwarded-For is not tried.
        if (real.count(real.first()) != real.size() || !named.setAddress(real.first()))
            return own;
        if (relayed)
            *relayed = true;
        return clientAddressText(named);
    }
    // Else the last X-Forwarded-For entry: the one the relay added; earlier ones are the
    // client's word.
    const QStringList forwarded = headerValues(headerLines, QLatin1String("x-forwarded-for"));
    // From "a, b" the part after the last comma is taken, here b. With several header lines the
    // last line counts.
    if (!forwarded.isEmpty() && named.setAddress(forwarded.last().section(QLatin1Char(','), -1).trimmed())) {
        if (relayed)
            *relayed = true;
        return clientAddressText(named);
    }
    return own;
}

// Gives the text under which connections and bodies are counted: the address itself for IPv4, the
// network with "/64" appended for IPv6. Text that is no address comes back unchanged and forms a
// group of its own.
QString HttpServer::shareGroup(const QString &address)
{
    QHostAddress a;
    if (!a.setAddress(address))
        return address;
    bool v4 = false;
    // The IPv4 test has to come before the IPv6 part: IPv4-mapped addresses share their first
    // eight bytes, so all IPv4 clients would otherwise fall into one /64.
    const quint32 ip4 = a.toIPv4Address(&v4);
    if (v4)
        return QHostAddress(ip4).toString();
    if (a.protocol() != QAbstractSocket::IPv6Protocol)
        return address;
    // One host usually has a whole /64 to choose its addresses from.
    Q_IPV6ADDR bytes = a.toIPv6Address();
    for (int i = 8; i < 16; ++i)
        bytes[i] = 0;
    return QHostAddress(bytes).toString() + QStringLiteral("/64");
}

// A connection over the gateway's Unix socket has no IP peer, so it counts as coming from the
// loopback host. Code that needs the peer should ask here and not the socket.
QHostAddress HttpServer::peerOf(QTcpSocket *socket)
{
    return socket->property(gatewaySocketProperty).toBool() ? QHostAddress(QHostAddress::LocalHost)
                                                            : socket->peerAddress();
}

// Lists the groups a sender counts in, each with the factor for its limits. IPv4 gives one group
// with factor 1; an IPv6 /64 adds its /56 with 2 and its /48 with 4, so a limit of 8 bodies
// becomes 8, 16 and 32.
QList<QPair<QString, int>> HttpServer::shareGroups(const QString &group)
{
    QList<QPair<QString, int>> groups{{group, 1}};
    if (!group.endsWith(QLatin1String("/64")))
        return groups;
    QHostAddress a;
    // Taking off three characters removes the "/64", since the address parser wants the bare
    // address.
    if (!a.setAddress(group.left(group.size() - 3)) || a.protocol() != QAbstractSocket::IPv6Protocol)
        return groups;
    // A customer gets a /56 or a /48 and with it 256 or 65,536 /64s: counted per /64 alone,
    // a few hundred of them locked out every login while their bodies filled the budget.
    Q_IPV6ADDR bytes = a.toIPv6Address();
    bytes[7] = 0;
    groups.append({QHostAddress(bytes).toString() + QStringLiteral("/56"), 2});
    bytes[6] = 0;
    groups.append({QHostAddress(bytes).toString() + QStringLiteral("/48"), 4});
    return groups;
}

// Looks only at whether forwarding headers are present and asks for no key, unlike trustedRelay().
// It serves to withhold the diagnostic pages: a local client that adds such a header itself only
// loses access to them.
bool HttpServer::relayedByGateway(QTcpSocket *socket, const QStringList &headerLines)
{
    if (!peerOf(socket).isLoopback())
        return false;
    // The gateway sends X-Forwarded-Proto, -Host, -Addr and -Port; other proxies X-Forwarded-For,
    // X-Real-IP or Forwarded.
    static const QRegularExpression forwarded(
        QStringLiteral("^\\s*(x-forwarded-[a-z-]+|x-real-ip|forwarded)\\s*:"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString &line : headerLines) {
        if (forwarded.match(line).hasMatch())
            return true;
    }
    return false;
}

// Tells from the path alone whether a body is accepted and how large it may be, before any of it
// needs to be held. Unknown routes take none.
bool HttpServer::routeTakesBody(const QString &path, qint64 *limit)
{
    // The search starts behind the leading slash: "/attcal/x" gives the key "/attcal", and
    // "/attcal" without a second slash is used whole.
    const int next = path.indexOf(QLatin1Char('/'), 1);
    const QString key = path.startsWith(QLatin1Char('/')) && next > 0 ? path.left(next) : path;
    if (limit)
        *limit = maxBodySize;
    if (key == QLatin1String("/ping.html") || key == QLatin1String("/ntph"))
        return false;
    if (key == QLatin1String("/attcal")) {
        if (limit)
            *limit = qMin(maxBodySize, jobApiBodyLimit);
        return true;
    }
    // Stays locked while the plug-in is asked, so loadPlugins() cannot clear the route table in
    // between.
    QReadLocker locker(&pluginLock);
    HttpPluginInterface *plugin = pluginPaths.value(key);
    if (!plugin)
        return false;
    // The plug-in knows which of its routes take uploads; the others take forms only.
    const qint64 own = plugin->maxBodySize(path);
    // A negative answer leaves the general limit in force, and a plug-in can only lower that
    // limit, not raise it.
    if (limit && own >= 0)
        *limit = qMin(maxBodySize, own);
    return true;
}

QString HttpServer::gatewayKeyFile(const QString &gatewayDir)
{
    return gatewayDir + QStringLiteral("/conf/virto_gateway.conf");
}

// Makes a new key, keeps the old one for the changeover and writes the gateway's configuration. It
// belongs between listenGatewaySocket(), whose success decides whether the socket is written into
// the file, and the start or reload that makes nginx read it.
void HttpServer::renewGatewayKey()
{
    QByteArray bytes(32, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); i += 4) {
        // Taken straight from the system's random source, four bytes a turn; 32 bytes become 64
        // hexadecimal digits, the form the pattern below expects in the old file.
        const quint32 r = QRandomGenerator::system()->generate();
        memcpy(bytes.data() + i, &r, 4);
    }
    const QString key = QString::fromLatin1(bytes.toHex());
    // The running gateway sends the key it last read until it has reloaded.
    QString previous;
    // Must be read before the new file replaces it: the file is where a key from an earlier run of
    // the service can still be found.
    QFile old(gatewayKeyFile(gatewayDir()));
    if (old.open(QIODevice::ReadOnly)) {
        static const QRegularExpression re(QStringLiteral("X-Virto-Gateway\\s+\"?([0-9a-f]{64})\"?"));
        previous = re.match(QString::fromLatin1(old.readAll())).captured(1);
    }
    // The new key is valid in memory before it is on disk, so a gateway that reads the file at
    // once is already recognised.
    QMutexLocker locker(&keyLock);
    gatewayKey = key;
    previousGatewayKey = previous;
    previousKeyWorkers.clear();
    // Released before the file is written, so that requests checking a key do not wait for the
    // disk.
    locker.unlock();
    // Owner-only: whoever reads the key could pass for the gateway.
    QSaveFile f(gatewayKeyFile(gatewayDir()));
    QByteArray text = "# Written by the service at each start: the gateway names itself to the\n"
                      "# service with this key. Do not copy it elsewhere.\n"
                      "proxy_set_header X-Virto-Gateway \"" + key.toLatin1() + "\";\n";
    // The gateway relays to the service's own Unix socket, not to its TCP port, which anyone
    // may take while the service is gone (the port's address of virto.conf stays unused).
    if (gatewayFd >= 0)
        text += "set $proxyPassURL \"http://unix:" + QFile::encodeName(gatewaySocketPath()) + ":\";\n";
    // Permissions are set before the key is written, and QSaveFile puts the file in place only at
    // commit(): a reader finds the old text or the complete new one.
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || f.write(text) != text.size() || !f.commit())
        qWarning("HttpServer: the gateway's key not written to %s: the gateway's clients count as one",
                 qPrintable(gatewayKeyFile(gatewayDir())));
}

// Returns false only when the port cannot be listened on; trouble with the gateway is logged and
// noted in its state, and the server runs on without it.
bool HttpServer::start()
{
    if (debugLevel)
        qDebug("HttpServer::start() - working in thread %p", (void *)QThread::currentThreadId());
    const QHostAddress address = listenAny ? QHostAddress(QHostAddress::Any)
                                           : QHostAddress(QHostAddress::LocalHost);
    // Every route is ready before the first connection is taken: the job API handler exists
    // before the port is listened on.
    QMutexLocker api(&apiLock);
    // apiLock guards jobApi against workers in buildResponse(). A handler that is still there from
    // an earlier call is kept.
    if (jobsManager && !jobApi) {
        auto *service = new KalvetService(jobsManager, this);
        service->debugLevel = debugLevel;
        service->maxWaitingJobs = maxWaitingJobs;
        // The handler calls back into this object, of which it is a child, so it does not outlive
        // the server.
        service->peopleCounter = [this](const QString &token) { return tenantPeople(token); };
        // In hosted operation a request is admitted by a known tenant's token.
        if (dbManager && dbManager->isInfoDB()) {
            DBManager *registry = dbManager;
            service->tenantKnown = [registry](const QString &token, bool *read) {
                return registry->isTenantToken(token, read);
            };
        }
        service->setAuthVars(accountEmail, accountToken);
        jobApi = service;
    }
    api.unlock();
    if (!listen(address, port)) {
        qWarning("HttpServer: listen (%s) on port: %u FAILED!", listenAny ? "any host" : "only local",
                 unsigned(port));
        // The handler is taken down again, so the next attempt builds a new one with the
        // credentials and settings of that time.
        api.relock();
        delete jobApi;
        jobApi = nullptr;
        return false;
    }
    // Remembers that this process owns the port: stop() touches the gateway, and watchGateway()
    // revives it, only if this is set.
    listening = true;
    // With port 0 the system picks a free one; the real number replaces it, so messages name the
    // port in use.
    if (port == 0)
        port = serverPort();
    // Has to precede the gateway's start: listenGatewaySocket() hands its socket to the workers
    // that exist at that moment.
    startWorkers();
    if (debugLevel)
        qInfo("HttpServer: listen (%s) on port: %u", listenAny ? "any host" : "only local",
              unsigned(port));
    // The gateway's folder lies under dataDir, which is set only here. While it is empty,
    // isNginxGatewayInstalled() answers no.
    if (sslProxy) {
        dataDir = DataDirHelper::currentDataDir();
        if (dataDir.isEmpty())
            dataDir = DataDirHelper::getDataDir(false, QString());
        startNginxGateway();
    }
    return true;
}

// Waits for each worker in turn, so it must not be called from a worker's thread, where the
// blocking call would wait for itself. A second call, as from the destructor after an explicit
// stop, finds no handler, no gateway socket and listening cleared.
bool HttpServer::stop()
{
    if (debugLevel)
        qDebug("HttpServer::stop()");
    // The workers stop accepting before the listening socket goes.
    for (HttpWorker *worker : qAsConst(workers))
        QMetaObject::invokeMethod(worker, &HttpWorker::stopListening, Qt::BlockingQueuedConnection);
    close();
    closeGatewaySocket();
    QMutexLocker api(&apiLock);
    delete jobApi;
    jobApi = nullptr;
    api.unlock();
    // Only a server that listened started the gateway: one whose listen failed (its port held by
    // the service already running) would stop that service's gateway.
    if (listening && sslProxy && isNginxGatewayInstalled())
        stopNginxGateway(true);
    listening = false;
    return true;
}

// Writes IPv4-mapped IPv6 addresses as plain IPv4, so one client has the same text whichever kind
// of socket took its connection.
QString HttpServer::clientAddressText(const QHostAddress &address)
{
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    if (ok)
        return QHostAddress(v4).toString();
    return address.toString();
}

// Overrides Qt's handling so that no QTcpSocket is made in this thread. With no worker to pass the
// descriptor to, it is closed here, since nothing else would own it.
void HttpServer::incomingConnection(qintptr descriptor)
{
    // The HTTP workers accept on the listening socket; this thread stops accepting as soon as
    // they listen. A connection taken here before that is served by a worker all the same.
    if (workers.isEmpty()) {
        ::close(int(descriptor));
        return;
    }
    // Takes the workers in turn; the unsigned remainder stays a valid index even after the counter
    // has wrapped.
    HttpWorker *worker = workers.at(int(nextWorker++ % uint(workers.size())));
    QMetaObject::invokeMethod(worker, [worker, descriptor] { worker->incoming(descriptor); },
                              Qt::QueuedConnection);
}

// Books a new connection and gives it a number, or answers false. A refusal for want of room sets
// refused to its reason, while a paused server leaves it null. Each success needs one
// releaseConnection() with the same peer.
bool HttpServer::admit(const QString &peer, HttpWorker *worker, quint32 *number, const char **refused)
{
    *refused = nullptr;
    if (paused)
        return false; // not served while paused
    ++httpConnectionCount;
    // Each address holds only a share of the connections, so one client cannot lock out others;
    // at the ceiling the oldest incomplete request makes room, so slow clients from many
    // addresses cannot either.
    // An IPv6 host holds the share of its /64, not one per address of it.
    const QString share = shareGroup(peer);
    // Held from the checks to the booking, so two workers admitting at once cannot both take the
    // last place.
    QMutexLocker locker(&connLock);
    HttpWorker *evictFrom = nullptr;
    quint32 evicted = 0;
    if (perAddress.value(share) >= maxPerAddress) {
        *refused = "too many connections from one address";
    } else if (activeClients.size() >= maxConnections) {
        // Connection numbers grow, so the search from the start of the map meets the oldest first
        // and skips those whose request is complete.
        auto oldest = activeClients.begin();
        while (oldest != activeClients.end() && oldest->complete)
            ++oldest;
        if (oldest == activeClients.end()) {
            *refused = "too many open connections";
        } else {
            // Worker and number are copied out, because the entry is erased before the worker is
            // told.
            evictFrom = oldest->worker;
            evicted = oldest.key();
            // This inner share belongs to the connection being closed; the outer one names the
            // newcomer's group and is counted up below.
            auto share = perAddress.find(oldest->share);
            if (share != perAddress.end() && --share.value() <= 0)
                perAddress.erase(share);
            activeClients.erase(oldest);
            --openConnections;
            if (!ceilingReached) {
                ceilingReached = true;
                qWarning("HttpServer: %d connections open (the ceiling) - the oldest incomplete requests are closed",
                         maxConnections);
            }
        }
    }
    if (*refused)
        return false;
    // Reached only when no check refused, so a refused connection leaves no trace in the shares.
    ++perAddress[share];
    ++openConnections;
    *number = ++httpSocketCount;
    activeClients.insert(*number, Client{share, peer, worker, false});
    // The lock is given up before the other worker is notified; nothing below needs the shared
    // tables.
    locker.unlock();
    if (evictFrom)
        QMetaObject::invokeMethod(evictFrom, [evictFrom, evicted] { evictFrom->evict(evicted); },
                                  Qt::QueuedConnection);
    return true;
}

// Prepares a header line for the log: the name stays and the value is replaced. The line ending is
// written anew because it is dropped together with the value.
QString HttpServer::redactHeaderLine(const QString &line)
{
    static const QRegularExpression secret(
        QStringLiteral("^\\s*(authorization|proxy-authorization|cookie|set-cookie|pragma|"
                       "[a-z0-9-]*token[a-z0-9-]*|x-api-key|x-tarvo-aid|x-tarvo-tid|x-ravlo-devel-env|x-virto-gateway)\\s*:"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = secret.match(line);
    if (!m.hasMatch())
        return line;
    return m.captured(0) + QStringLiteral(" <hidden>\r\n");
}

// Hides secret parameters in a URL: from "/x?id=3&token=abc&n=1" only "abc" is replaced. The
// separator belongs to the pattern, so "t" matches as a whole name and "start=" is left alone.
QString HttpServer::redactRequestLine(const QString &line)
{
    static const QRegularExpression secret(
        QStringLiteral("([?&;](?:t|[a-z0-9_.-]*token[a-z0-9_.-]*|pass|password|passwd|key|api_?key)=)[^&;#\\s]*"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = line;
    return out.replace(secret, QStringLiteral("\\1<hidden>"));
}

// Builds an answer of a status line and nothing else; withFraming() can add the length and close
// headers to it.
QByteArray HttpServer::simpleStatus(int code, const QByteArray &reason)
{
    return "HTTP/1.1 " + QByteArray::number(code) + ' ' + reason + "\r\n\r\n";
}

// Every answer says its length and the close: ended by the close alone, an answer cut off (a
// dropped connection, a stopping service) would look whole to the client.
QByteArray HttpServer::withFraming(const QByteArray &response)
{
    // Without the blank line that ends the headers there is no place to insert any, so the text is
    // returned untouched.
    const int end = response.indexOf("\r\n\r\n");
    if (end < 0)
        return response;
    // Answers that never carry a body carry no length either.
    const int status = response.mid(response.indexOf(' ') + 1, 3).toInt();
    bool needLength = !((status >= 100 && status < 200) || status == 204 || status == 304);
    bool needClose = true;
    // Jumps past the status line. If no header follows, this lands on end + 2 and the loop does
    // not run at all.
    int line = response.indexOf("\r\n") + 2;
    while (line > 1 && line < end + 2) {
        const int next = response.indexOf("\r\n", line);
        const QByteArray header = response.mid(line, next - line);
        const int colon = header.indexOf(':');
        const QByteArray name = colon > 0 ? header.left(colon).trimmed().toLower() : QByteArray();
        // A header the answer already carries is respected, not doubled. Names were lowered above,
        // so their spelling does not matter.
        if (name == "content-length")
            needLength = false;
        else if (name == "connection")
            needClose = false;
        line = next + 2;
    }
    if (!needLength && !needClose)
        return response;
    QByteArray out;
    // The two headers need 37 characters and the digits of the length, so the buffer normally does
    // not have to grow again.
    out.reserve(response.size() + 48);
    // Copies up to and including the line break of the last header, so that the new ones follow as
    // lines of their own.
    out.append(response.constData(), end + 2);
    // The blank line takes four bytes from end on: with end at 100 and 150 bytes in all, the body
    // has 46.
    if (needLength)
        out.append("Content-Length: ").append(QByteArray::number(response.size() - end - 4)).append("\r\n");
    if (needClose)
        out.append("Connection: close\r\n");
    // Continues with the second line break, which now closes the extended headers, and then the
    // body.
    out.append(response.constData() + end + 2, response.size() - end - 2);
    return out;
}

bool HttpServer::diagnosticsAllowedFor(QTcpSocket *socket, const QStringList &headerLines) const
{
    if (diagnosticsAnyHost)
        return true;
    // A request relayed by the gateway arrives from the loopback address but is not local.
    return peerOf(socket).isLoopback() && !relayedByGateway(socket, headerLines);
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
    // Both texts go in with one call, so a "%2" that happens to stand in the message is not filled
    // with the other text.
    page += QStringLiteral("</head>\n<body>\n<h1>%1</h1>\n<p>%2</p>\n").arg(message, text);
    page += QStringLiteral("Virto Core Version: " VIRTO_VERSION "\n</body>\n</html>\n");
    return page.toUtf8();
}

// Routes by the first path segment in a fixed order: built-in pages, job API, plug-ins, diagnostic
// pages, then 404. Since plug-ins come before the diagnostic pages, one that claims "/info"
// replaces that page. textMode is written only by the job API and plug-in branches, so the caller
// must preset it.
QByteArray HttpServer::buildResponse(const QString &method, const QUrl &url, bool *textMode,
                                     qint64 receivedMs, const QByteArray &body,
                                     const QStringList &headerLines, bool diagnosticsAllowed,
                                     HttpWorker *thread)
{
    if (debugLevel > 1) {
        qDebug() << "HttpServer::buildResponse(" << method << redactRequestLine(url.toString()) << ")";
        qDebug() << "URL path:" << url.path();
    }
    try {
        const QString path = url.path(QUrl::FullyDecoded);
        const QStringList segments = path.split(QLatin1Char('/'));
        // "/a/b" splits into an empty part, "a" and "b", which gives the key "/a"; a path without
        // a slash is its own key.
        const QString key = segments.size() >= 2 ? QLatin1Char('/') + segments.at(1) : path;

        if (key == QLatin1String("/ping.html"))
            return QByteArrayLiteral("HTTP/1.1 200 OK\r\nContent-Type: text; charset=\"utf-8\"\r\n\r\nOK");

        if (key == QLatin1String("/attcal")) {
            if (textMode)
                *textMode = false;
            // The job API handler exists only with the job table of a running server.
            QMutexLocker locker(&apiLock);
            // apiLock stays held until the answer is built: job API requests run one at a time,
            // and stop() cannot delete the handler during one.
            if (auto *api = qobject_cast<KalvetService *>(jobApi))
                return api->buildResponse(method, url, headerLines, body);
            return simpleStatus(503, "Service Unavailable");
        }

        // Clock comparison: "/ntph/1000" is answered with the client's 1000, the time the request
        // was received and the time of answering, so the client can separate the server's own
        // delay from the way there and back.
        if (key == QLatin1String("/ntph")) {
            bool ok = false;
            const QString client = segments.size() >= 3 ? segments.at(2) : QString();
            const qint64 clientTime = client.toLongLong(&ok);
            if (!ok || clientTime <= 0)
                return QByteArrayLiteral("HTTP/1.1 400 Bad request\r\n\r\n");
            return "HTTP/1.1 200 OK\r\n\r\nNTPH:" + client.toUtf8() + ':'
                   + QByteArray::number(receivedMs) + ':' + QByteArray::number(nowMs());
        }

        QReadLocker routes(&pluginLock);
        const auto plugin = pluginPaths.constFind(key);
        if (plugin != pluginPaths.constEnd()) {
            // A route registered without a plug-in object gives an empty answer, not the 404 page.
            if (!plugin.value())
                return QByteArray();
            HttpPluginInterface *found = plugin.value();
            // Released before the plug-in works: a slow answer would otherwise hold up
            // loadPlugins(), and with it the routes for everyone else.
            routes.unlock();
            // A calling HTTP worker brings its own plug-in worker; without one the plug-in's
            // shared worker is used.
            HttpPluginWorker *worker = thread ? thread->pluginWorker(found) : found->getWorker();
            if (!worker)
                return errorPage(503, QStringLiteral("Service Unavailable"),
                                 QStringLiteral("Service Unavailable"), QString());
            const QByteArray response = worker->buildResponse(method, url, headerLines, body);
            // Asked after the answer has been built, so it can reflect what this particular answer
            // was.
            if (textMode)
                *textMode = worker->useText();
            return response;
        }

        routes.unlock();
        if (key == QLatin1String("/dbconn") || key == QLatin1String("/info")
            || key == QLatin1String("/jobs")) {
            // Unchecked peer otherwise: the connection names, clients' addresses and tenants'
            // jobs would be open to the whole network.
            if (!diagnosticsAllowed)
                return errorPage(403, QStringLiteral("Forbidden"),
                                 QStringLiteral("Diagnostic pages are open to local clients only."),
                                 QString());
            if (key == QLatin1String("/dbconn"))
                return dbconnPage();
            if (key == QLatin1String("/info"))
                return infoPage(thread);
            return jobsPage();
        }
    } catch (const std::exception &e) {
        qCritical("!!! Exception while HttpServer::buildResponse() !!!");
    } catch (...) {
        qCritical("!!! Exception while HttpServer::buildResponse() !!!");
    }
    // Also the end of a request whose handling threw: the exception is logged above and the client
    // sees a 404.
    return errorPage(404, QStringLiteral("NotFound"), QStringLiteral("Requested page Not Found!"),
                     QString());
}

QByteArray HttpServer::dbconnPage() const
{
    QStringList names = QSqlDatabase::connectionNames();
    // Qt returns the names in no fixed order; sorting keeps the page comparable between two calls.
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

QByteArray HttpServer::infoPage(HttpWorker *thread)
{
    QString page = QStringLiteral("HTTP/1.1 200 OK\r\n\r\n");
    page += QStringLiteral("<html><body><h1>Virto HTTP server</h1>\nVirto Core Version: %1\n"
                           "<h2>Info</h2>\r\n").arg(QStringLiteral(VIRTO_VERSION));
    // Called before connLock is taken, because info() takes that lock itself.
    const QVariantMap entries = info(thread);
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        page += QStringLiteral("%1: <b>%2</b><br />\n").arg(it.key(), it.value().toString().toHtmlEscaped());
    QMutexLocker locker(&connLock);
    if (!activeClients.isEmpty()) {
        page += QStringLiteral("<br /><b>Connected clients:</b>\r\n<ol>\r\n");
        for (auto it = activeClients.constBegin(); it != activeClients.constEnd(); ++it)
            page += QStringLiteral("<li>[%1] %2</li>\r\n").arg(it.key()).arg(it->address);
        page += QStringLiteral("</ol>\r\n");
    }
    locker.unlock();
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
        page += jobsManager->getJobsSections(dbManager && dbManager->isInfoDB());
    page += QStringLiteral("</body></html>\r\n");
    return page.toUtf8();
}

// Uses the connection named by kHttpConnection. Qt allows a database connection only in the thread
// that created it, so calls must come from one and the same thread; workers go through infoPage(),
// which passes their own.
QVariantMap HttpServer::getInfo()
{
    return info(nullptr);
}

QVariantMap HttpServer::info(HttpWorker *thread)
{
    if (debugLevel)
        qDebug("HttpServer::getInfo()");
    QVariantMap info;
    info.insert(QStringLiteral("Running since"), startTime.toString(QStringLiteral("d. M. yyyy h:mm:ss")));
    // The locks are taken one after another and released before the next, so the values come from
    // slightly different moments but no two of these locks are held together.
    QMutexLocker locker(&infoLock);
    info.insert(QStringLiteral("Plugins CORE"), usedCorePlugins.join(QLatin1String(" | ")));
    info.insert(QStringLiteral("Plugins HTTP"), usedPlugins.join(QLatin1String(" | ")));
    const uint busy = workersBusy;
    const uint free = workersFree;
    locker.unlock();
    info.insert(QStringLiteral("Connections"), httpConnectionCount.load());
    info.insert(QStringLiteral("Threads - current"), int(workers.size()));
    info.insert(QStringLiteral("Threads - max"), threadCount);
    info.insert(QStringLiteral("Sockets total"), httpSocketCount.load());
    QMutexLocker connections(&connLock);
    info.insert(QStringLiteral("Sockets active"), int(activeClients.size()));
    connections.unlock();
    // Every job in the table: those still to do and the finished ones kept for an hour.
    info.insert(QStringLiteral("Jobs - current"), jobsManager ? jobsManager->getJobsCount() : 0);
    info.insert(QStringLiteral("Jobs - total"), jobsManager ? jobsManager->getLastJobId() : 0u);
    // The sum serves as the total for both lines: 3 busy and 2 free show as "3 / 5" and "2 / 5".
    const uint all = busy + free;
    info.insert(QStringLiteral("Workers - busy"), QStringLiteral("%1 / %2").arg(busy).arg(all));
    info.insert(QStringLiteral("Workers - free"), QStringLiteral("%1 / %2").arg(free).arg(all));
    info.insert(QStringLiteral("Workers - max"), workersMax);
    info.insert(QStringLiteral("Database connections"), int(QSqlDatabase::connectionNames().size()));
    if (!timeZoneNote.isEmpty())
        info.insert(QStringLiteral("Time zone"), timeZoneNote);
    // The databases left half upgraded, on which nothing is calculated.
    const QMap<QString, QString> waiting = SchemaGuard::waiting();
    for (auto it = waiting.cbegin(); it != waiting.cend(); ++it)
        info.insert(QStringLiteral("Calculation waits (%1)").arg(it.key()), it.value());
    if (sslProxy)
        info.insert(QStringLiteral("Gateway"), gatewayStateText().isEmpty() ? QStringLiteral("not installed")
                                                                            : gatewayStateText());

    // Server-wide process count through the calling thread's own connection.
    const QString name = thread ? thread->databaseConnectionName() : QLatin1String(kHttpConnection);
    // The first call in a thread copies the settings of an existing connection under the thread's
    // own name; later calls find that copy.
    if (!QSqlDatabase::contains(name) && dbManager) {
        const QString source = dbManager->isInfoDB() ? dbManager->infoConnectionName()
                                                     : dbManager->tarvoConnectionName();
        if (!source.isEmpty() && QSqlDatabase::contains(source))
            QSqlDatabase::cloneDatabase(source, name);
    }
    if (QSqlDatabase::contains(name)) {
        // The false argument fetches the handle without opening it, so the database name can be
        // cleared before open(). The query names its schema itself and needs no default database.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.setDatabaseName(QString());
        bool openedHere = false;
        if (!db.isOpen()) {
            openedHere = db.open();
            Descriptors::markCloseOnExec();
        }
        if (db.isOpen()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM  information_schema.`PROCESSLIST`")) && q.next())
                info.insert(QStringLiteral("MySQL processes"), q.value(0).toUInt());
            else if (q.lastError().isValid())
                qWarning() << "HttpServer::getInfo() - SQL ERROR:" << q.lastError().text();
        }
        // Only a connection opened here is closed again; one that was already open is left for its
        // user.
        if (openedHere)
            db.close();
    }
    return info;
}

// How many people the tenant of `token` has, for the bound of its waiting jobs: through the
// calling thread's tenant connection, or a connection of its own to the main database that is
// removed again (asked at most once a minute per tenant). 0 when it cannot be read.
int HttpServer::tenantPeople(const QString &token)
{
    if (!dbManager)
        return 0;
    QSqlDatabase db;
    QString ownName;
    if (token.isEmpty()) {
        const QString source = dbManager->tarvoConnectionName();
        if (source.isEmpty() || !QSqlDatabase::contains(source))
            return 0;
        // The thread's id in the name keeps two threads that ask at the same time from sharing or
        // removing each other's connection.
        ownName = QStringLiteral("VIRTO.JobBound.%1").arg(quintptr(QThread::currentThreadId()));
        db = QSqlDatabase::cloneDatabase(source, ownName);
        db.open();
        Descriptors::markCloseOnExec();
    } else {
        db = dbManager->getDatabase(token);
        // An unknown tenant gets another thread's handle: not ours to use.
        if (!db.isValid() || db.connectionName() != DBManager::threadConnectionName(token))
            return 0;
    }
    int people = 0;
    if (db.isOpen()) {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT COUNT(*) FROM people")) && q.next())
            people = q.value(0).toInt();
        else
            qWarning() << "HttpServer: people of tenant" << DBManager::tokenId(token) << "not read:" << q.lastError().text();
    }
    // Qt wants no handle or query left when a connection is removed: the query ended with its
    // block above, and db is replaced by an empty handle first.
    if (!ownName.isEmpty()) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(ownName);
    }
    return people;
}

// ---------------------------------------------------------------------------------------------
// HTTP plug-ins

void HttpServer::setEnabledPlugins(const QStringList &plugins)
{
    if (debugLevel)
        qDebug("HttpServer::setEnabledPlugins()");
    // The list holds the class names to leave out: loadPlugins() skips every plug-in that appears
    // in it.
    excludedPlugins = plugins;
    if (!loadPlugins())
        qWarning("HttpServer: No plugins loaded !!!");
}

// Rebuilds the route table from the libraries in the plug-in folder and may be called again. A
// library that fails to load or does not fit is skipped; the result is true if at least one
// plug-in was taken.
bool HttpServer::loadPlugins()
{
    if (debugLevel)
        qDebug("HttpServer::loadPlugins()");
    QDir dir(QCoreApplication::applicationDirPath());
    const QString override = qEnvironmentVariable("VIRTO_PLUGIN_DIR");
    if (!override.isEmpty())
        dir.setPath(override);
    const QString dirName = dir.dirName().toLower();
    // A build folder is left by two levels: "app/bin/release" leads to "app", below which
    // plugins/http is looked for.
    if (dirName == QLatin1String("debug") || dirName == QLatin1String("release")) {
        dir.cdUp();
        dir.cdUp();
    }
    dir.cd(QStringLiteral("plugins"));
    dir.cd(QStringLiteral("http"));
    if (debugLevel)
        qDebug() << "HttpServer: Using plugins directory:" << dir.absolutePath();

    // Waits for running lookups and keeps new ones out until the table is complete, so no request
    // meets a half-filled one. infoLock covers the list of used plug-ins in the same way.
    QWriteLocker routes(&pluginLock);
    QMutexLocker infoLocker(&infoLock);
    pluginPaths.clear();
    usedPlugins.clear();
    // Without this a second load would connect the same plug-in objects again, and each
    // recordCreated would be passed on twice.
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
        // A library whose root object does not implement the plug-in interface is unloaded again
        // and does not count as a failure.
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
        // A library loaded by an earlier call keeps its one loader.
        bool known = false;
        for (QPluginLoader *kept : qAsConst(pluginLoaders))
            if (kept->fileName() == loader->fileName())
                known = true;
        if (known)
            delete loader; // the library stays loaded through the kept loader
        else
            pluginLoaders << loader;
        // Prepares the plug-in's shared worker, the one buildResponse() falls back on when no HTTP
        // worker is given.
        if (HttpPluginWorker *worker = plugin->getWorker()) {
            worker->setDebugLevel(debugLevel);
            worker->setDatabaseManager(dbManager);
        }
        // The signal is optional and known only at run time, hence the lookup by signature and the
        // string-based connect. Plug-ins listed in disableCreateJobPlugins serve their pages, but
        // their signal is not passed on.
        if (!disableCreateJobPlugins.contains(className)
            && object->metaObject()->indexOfSignal("recordCreated(QString,uint,QString,uchar)") >= 0) {
            relayConnections << connect(object, SIGNAL(recordCreated(QString,uint,QString,uchar)),
                                        this, SIGNAL(recordCreated(QString,uint,QString,uchar)));
        }
        const QStringList paths = plugin->paths();
        // A path claimed by two plug-ins belongs to the one loaded last, as insert() replaces the
        // entry.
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
    // Depends on dataDir, which start() fills in; before that the path has no meaningful root.
    return dataDir + QStringLiteral("/gateway");
}

// Needs an executable nginx and a configuration file in the gateway's folder. It looks at the disk
// on each call, so a gateway installed later is noticed without a restart.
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

// A pid of 0 or less asks whether any master runs; a positive one asks for exactly that process.
bool HttpServer::isNginxRunning(qint64 pid)
{
    const qint64 master = nginxPid();
    const bool running = master > 0 && (pid <= 0 || pid == master);
    if (debugLevel > 1)
        qDebug("HttpServer::isNginxRunning() - pid %lld: %s", master, running ? "running" : "not running");
    return running;
}

QString HttpServer::gatewaySocketPath() const
{
    return gatewayDir() + QStringLiteral("/run/virto.sock");
}

namespace {

// A folder only its owner (this account or root) may change: nobody else can put a socket of
// their own in its place.
bool ownFolder(const QString &path, QString *why)
{
    // lstat() does not follow links, so a symbolic link to a folder is refused like any other
    // non-folder.
    struct stat st = {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        *why = QStringLiteral("%1 is no folder").arg(path);
        return false;
    }
    // Mode 0711 or 0755 passes; 0775 fails, because the group could replace the socket.
    if ((st.st_uid != ::geteuid() && st.st_uid != 0) || (st.st_mode & (S_IWGRP | S_IWOTH))) {
        *why = QStringLiteral("%1 may be changed by other accounts").arg(path);
        return false;
    }
    return true;
}

} // namespace

// Creates the Unix socket and gives it to the workers. On failure why holds the reason and
// gatewayFd stays unset, which makes renewGatewayKey() leave the socket out of the configuration.
bool HttpServer::listenGatewaySocket(QString *why)
{
    const QString runDir = gatewayDir() + QStringLiteral("/run");
    const QString path = gatewaySocketPath();
    const QByteArray file = QFile::encodeName(path);
    // The path goes into the gateway's configuration as it stands: no character nginx reads
    // otherwise (quotes, variables, blanks).
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9/._+@~-]+$"));
    sockaddr_un address = {};
    // sun_path has a fixed size; refusing a path of exactly that length keeps one byte for the
    // terminating zero, which the zeroed structure supplies.
    if (!plain.match(path).hasMatch() || file.size() >= int(sizeof address.sun_path)) {
        *why = QStringLiteral("the path is too long or holds characters the gateway's configuration cannot take");
        return false;
    }
    ::mkdir(QFile::encodeName(runDir).constData(), 0711);
    // nginx's workers (another account under root) pass through; nobody else may change it.
    ::chmod(QFile::encodeName(runDir).constData(), 0711);
    // The result of mkdir() is not needed: an existing folder is fine, and this check covers both
    // a failed creation and a folder that others may write to.
    if (!ownFolder(gatewayDir(), why) || !ownFolder(runDir, why))
        return false;
    struct stat st = {};
    // bind() fails on a path that exists, so a leftover socket has to go first. A file of another
    // kind is not removed but reported.
    if (::lstat(file.constData(), &st) == 0) {
        // The socket of an earlier run (a crash leaves it): nobody listens there any more.
        if (!S_ISSOCK(st.st_mode) || ::unlink(file.constData()) != 0) {
            *why = QStringLiteral("%1 is in the way").arg(path);
            return false;
        }
    }
    // Close-on-exec keeps programs started later from inheriting the listening socket.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *why = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    address.sun_family = AF_UNIX;
    memcpy(address.sun_path, file.constData(), size_t(file.size()));
    // The reason is taken from errno before the descriptor is closed, as close() may overwrite it.
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(fd, maxPendingConnections) != 0) {
        *why = QString::fromLocal8Bit(strerror(errno));
        ::close(fd);
        return false;
    }
    // Whoever reaches the folder may connect, as anyone may to the TCP port: only the key makes a
    // request the gateway's. What matters is that nobody else can listen here.
    ::chmod(file.constData(), 0666);
    gatewayFd = fd;
    // Blocking, so every worker accepts on the socket before the gateway is told of it. For the
    // same reason this must not run in a worker's thread.
    for (HttpWorker *worker : qAsConst(workers))
        QMetaObject::invokeMethod(worker, [worker, fd] { worker->listenOnGateway(fd); }, Qt::BlockingQueuedConnection);
    if (debugLevel)
        qInfo("HttpServer: the gateway relays to %s", qPrintable(path));
    return true;
}

void HttpServer::closeGatewaySocket()
{
    if (gatewayFd < 0)
        return;
    // The workers have stopped accepting on their copies.
    ::close(gatewayFd);
    // Reset so that the next startNginxGateway() creates the socket again and a repeated close
    // does nothing.
    gatewayFd = -1;
    ::unlink(QFile::encodeName(gatewaySocketPath()).constData());
}

// Brings the gateway up or reloads a running one; start() and watchGateway() both use it. The
// order matters: the socket first, then the key file that names it, then nginx, which reads that
// file.
void HttpServer::startNginxGateway()
{
    if (debugLevel) {
        qDebug("HttpServer::startNginxGateway()");
        qDebug("HttpServer: nginx path: %s", qPrintable(nginxExecutable));
    }
    if (!isNginxGatewayInstalled())
        return;
    QDir().mkpath(gatewayDir() + QStringLiteral("/logs"));
    {
        // A configuration whose proxy_pass names the TCP port itself never takes the socket.
        QFile conf(gatewayDir() + QStringLiteral("/conf/nginx.conf"));
        if (conf.open(QIODevice::ReadOnly) && !conf.readAll().contains("$proxyPassURL"))
            qWarning("HttpServer: the gateway's conf/nginx.conf does not relay through $proxyPassURL: it relays to TCP "
                     "port %u, which another program could take while the service is gone - install the gateway again",
                     unsigned(port));
    }
    // A socket from an earlier pass is kept, so reviving a dead gateway does not disturb the
    // workers that listen on it.
    if (gatewayFd < 0) {
        QString why;
        if (!listenGatewaySocket(&why))
            qCritical("HttpServer: the gateway's Unix socket %s cannot be used (%s) - the gateway relays to TCP "
                      "port %u, which another program could take while the service is gone",
                      qPrintable(gatewaySocketPath()), qPrintable(why), unsigned(port));
    }
    renewGatewayKey();
    // nginx's workers (another account when the service runs as root) pass through to their
    // temporary folders; nothing here can be listed or read by them.
    QFile::setPermissions(gatewayDir() + QStringLiteral("/logs"), kPassThrough);
    const NginxGateway gateway(gatewayDir(), nginxExecutable);
    const qint64 master = gateway.masterPid();
    const bool running = master > 0;
    if (running && debugLevel)
        qInfo("HttpServer::startNginxGateway() - reloading nginx");
    // The workers that read the previous key; once they have ended after the reload, no gateway
    // sends that key any more.
    const QList<qint64> oldWorkers = childPids(master);
    QString error;
    const NginxGateway::Result result = gateway.start(&error);
    {
        QMutexLocker locker(&keyLock);
        // A freshly started gateway has no worker with the old key, so that key ends at once.
        // After a reload it stays valid for the listed workers, and after a failed reload it stays
        // because the gateway goes on with its old configuration.
        if (!running || result == NginxGateway::Result::Started) {
            previousGatewayKey.clear();
        } else if (result == NginxGateway::Result::Reloaded && !oldWorkers.isEmpty()) {
            gatewayMaster = master;
            previousKeyWorkers = oldWorkers;
        }
    }
    const QString at = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    switch (result) {
    case NginxGateway::Result::Started:
    case NginxGateway::Result::Reloaded:
        // Read again, since a fresh start brings a new process number; watchGateway() compares
        // with it.
        watchedMaster = gateway.masterPid();
        gatewayStarted = true;
        if (result == NginxGateway::Result::Started && debugLevel)
            qDebug("HttpServer: nginx SSL proxy was started (PID: %lli)", watchedMaster);
        setGatewayState(QStringLiteral("running (master %1, %2 at %3)")
                            .arg(watchedMaster)
                            .arg(result == NginxGateway::Result::Started ? QStringLiteral("started")
                                                                          : QStringLiteral("reloaded"),
                                 at));
        break;
    case NginxGateway::Result::NotInstalled:
        setGatewayState(QStringLiteral("not installed"));
        break;
    case NginxGateway::Result::ConfigRejected:
        qWarning("HttpServer::startNginxGateway() - configuration refused:\n%s", qPrintable(error));
        setGatewayState(QStringLiteral("configuration refused at %1: %2").arg(at, error.simplified()));
        break;
    case NginxGateway::Result::Failed:
        if (running)
            qWarning("HttpServer::startNginxGateway() - reload nginx failed with error: %s", qPrintable(error));
        else
            qWarning("HttpServer: nginx SSL proxy was installed, but not running! %s", qPrintable(error));
        // Positive if the old master survived the failed reload and 0 if none runs; the state text
        // below is chosen by that.
        watchedMaster = gateway.masterPid();
        setGatewayState(QStringLiteral("%1 at %2: %3")
                            .arg(watchedMaster ? QStringLiteral("reload failed") : QStringLiteral("not running"), at,
                                 error.simplified()));
        break;
    }
}

void HttpServer::setGatewayState(const QString &text)
{
    // The text is read by info(), which may run in a worker's thread.
    QMutexLocker locker(&gatewayStateLock);
    gatewayState = text;
}

QString HttpServer::gatewayStateText() const
{
    QMutexLocker locker(&gatewayStateLock);
    return gatewayState;
}

// Meant to be called again and again. It leaves a running gateway alone apart from noting a
// changed master, and does nothing before start() has listened or after stop().
void HttpServer::watchGateway()
{
    if (!listening || !sslProxy || !isNginxGatewayInstalled())
        return;
    const qint64 master = nginxPid();
    if (master > 0) {
        if (master != watchedMaster) {
            // Restarted by someone else (the desktop program's server page).
            watchedMaster = master;
            setGatewayState(QStringLiteral("running (master %1, found at %2)")
                                .arg(master)
                                .arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))));
        }
        return;
    }
    // A gateway that died (killed, crashed) answers nobody: it is started again, each cycle
    // until it runs.
    if (watchedMaster > 0)
        qWarning("HttpServer: the gateway's master (pid %lld) is gone - the gateway is started again", watchedMaster);
    else
        qWarning("HttpServer: the gateway does not run - it is started again");
    // Runs the complete start, so a revived gateway also gets a new key.
    startNginxGateway();
    if (const qint64 now = nginxPid())
        qInfo("HttpServer: the gateway runs again (master %lld)", now);
}

void HttpServer::stopNginxGateway(bool fast)
{
    if (debugLevel)
        qDebug("HttpServer::stopNginxGateway(fast: %s)", fast ? "YES" : "NO");
    // Asks for any master under the gateway's own folder; another nginx on the same machine is not
    // touched.
    if (!isNginxRunning())
        return;
    if (NginxGateway(gatewayDir(), nginxExecutable).stop(fast))
        qInfo("HttpServer - stop NginxGateway started");
    else
        qWarning("HttpServer - stop NginxGateway failed");
}
