#include "servicestop.h"

#include <QDateTime>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace ServiceStop {

namespace {

struct Session
{
    QString driver, host, database, user, password, options;
    int port = -1;
    qint64 serverId = -1;
    QString server() const { return driver + QLatin1Char('|') + host + QLatin1Char('|') + QString::number(port)
                                    + QLatin1Char('|') + user + QLatin1Char('|') + options; }
};

std::atomic<bool> g_requested{false};
std::atomic<qint64> g_deadline{0}; // ms since the epoch
std::atomic<BoundHandler> g_handler{nullptr};

std::mutex g_lock;
std::condition_variable g_wake;
QHash<quint64, Session> g_sessions;
quint64 g_nextKey = 0;
std::thread g_thread;
bool g_finish = false;

// A statement running this long when the stop looks is taken for one waiting on a lock.
constexpr int WaitingMs = 500;

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// The stop's thread: ends the watched sessions' statements every 200 ms until none is left, and
// once the bound has passed hands the process to the handler.
void endStatements()
{
    QHash<QString, QString> connections; // server -> this thread's connection name
    int made = 0;
    std::unique_lock<std::mutex> locker(g_lock);
    while (!g_finish) {
        const QList<Session> sessions = g_sessions.values();
        locker.unlock();
        for (const Session &s : sessions) {
            if (s.serverId <= 0)
                continue;
            QString &name = connections[s.server()];
            if (name.isEmpty()) {
                name = QStringLiteral("VIRTO.Stop.%1").arg(++made);
                QSqlDatabase db = QSqlDatabase::addDatabase(s.driver, name);
                db.setHostName(s.host);
                db.setPort(s.port);
                db.setDatabaseName(s.database);
                db.setUserName(s.user);
                db.setPassword(s.password);
                QString options = s.options;
                options.remove(QStringLiteral("MYSQL_OPT_RECONNECT=1"));
                db.setConnectOptions(options + QStringLiteral(";MYSQL_OPT_CONNECT_TIMEOUT=2"));
            }
            QSqlDatabase db = QSqlDatabase::database(name, false);
            if (!db.isOpen() && !db.open())
                continue;
            // Only a statement that has run for a while is one that waits: the short ones a run
            // gives up with (a rollback, the person's mark cleared) are left to finish.
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT 1 FROM information_schema.PROCESSLIST WHERE ID = ? AND COMMAND IN ('Query', 'Execute') "
                                     "AND TIME_MS >= %1").arg(WaitingMs));
            q.addBindValue(s.serverId);
            if (q.exec() && !q.next())
                continue;
            q.finish();
            // Ending one's own session's statement needs no privilege; a session gone is no error.
            if (!q.exec(QStringLiteral("KILL QUERY %1").arg(s.serverId)) && q.lastError().nativeErrorCode() != QLatin1String("1094"))
                qWarning("ServiceStop: the statement of session %lld is not ended: %s", s.serverId,
                         qPrintable(q.lastError().text()));
        }
        locker.lock();
        const qint64 left = g_deadline.load() - nowMs();
        if (left <= 0) {
            if (BoundHandler handler = g_handler.load()) {
                locker.unlock();
                handler();
                locker.lock();
            }
            break;
        }
        // Without a handler nothing is left to wait for once no session is watched.
        if (g_sessions.isEmpty() && !g_handler.load()) {
            g_wake.wait_for(locker, std::chrono::milliseconds(left), [] { return g_finish || !g_sessions.isEmpty(); });
            if (g_sessions.isEmpty())
                break;
            continue;
        }
        g_wake.wait_for(locker, std::chrono::milliseconds(qMin<qint64>(left, 200)), [] { return g_finish; });
    }
    locker.unlock();
    for (const QString &name : qAsConst(connections)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

} // namespace

void request()
{
    std::lock_guard<std::mutex> locker(g_lock);
    if (g_requested.exchange(true))
        return;
    g_deadline = nowMs() + BoundMs;
    g_finish = false;
    if (g_thread.joinable())
        g_thread.join();
    g_thread = std::thread(endStatements);
}

bool requested()
{
    return g_requested.load();
}

qint64 remainingMs()
{
    if (!g_requested.load())
        return BoundMs;
    return qMax<qint64>(0, g_deadline.load() - nowMs());
}

void finish()
{
    {
        std::lock_guard<std::mutex> locker(g_lock);
        g_finish = true;
    }
    g_wake.notify_all();
    if (g_thread.joinable() && g_thread.get_id() != std::this_thread::get_id())
        g_thread.join();
}

void reset()
{
    finish();
    std::lock_guard<std::mutex> locker(g_lock);
    g_requested = false;
    g_finish = false;
}

void setBoundHandler(BoundHandler handler)
{
    g_handler = handler;
}

bool endNow()
{
    BoundHandler handler = g_handler.load();
    if (!handler)
        return false;
    handler();
    return true;
}

WatchedSession::~WatchedSession()
{
    clear();
}

void WatchedSession::set(const QSqlDatabase &db, qint64 serverId)
{
    Session s;
    s.driver = db.driverName();
    s.host = db.hostName();
    s.port = db.port();
    s.database = db.databaseName();
    s.user = db.userName();
    s.password = db.password();
    s.options = db.connectOptions();
    s.serverId = serverId;
    {
        std::lock_guard<std::mutex> locker(g_lock);
        if (!m_key)
            m_key = ++g_nextKey;
        g_sessions.insert(m_key, s);
    }
    g_wake.notify_all();
}

bool WatchedSession::watch(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT CONNECTION_ID()")) || !q.next()) {
        clear();
        return false;
    }
    set(db, q.value(0).toLongLong());
    return true;
}

void WatchedSession::clear()
{
    if (!m_key)
        return;
    std::lock_guard<std::mutex> locker(g_lock);
    g_sessions.remove(m_key);
    m_key = 0;
}

} // namespace ServiceStop
