#include "websessions.h"

#include "webcommon.h"

#include <QDateTime>
#include <QMutexLocker>

SessionStore &SessionStore::instance()
{
    static SessionStore store;
    return store;
}

QString SessionStore::add(SessionRecord record)
{
    QString token;
    record.csrf = Web::randomHex(32);
    record.lastSeen = QDateTime::currentSecsSinceEpoch();
    QMutexLocker locker(&lock);
    do {
        token = Web::randomHex(32);
    } while (sessions.contains(token));
    sessions.insert(token, record);
    return token;
}

bool SessionStore::find(const QString &token, qint64 idleSecs, SessionRecord *out)
{
    if (token.size() != 64)
        return false;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QMutexLocker locker(&lock);
    auto it = sessions.find(token);
    if (it == sessions.end())
        return false;
    if (idleSecs > 0 && now - it->lastSeen > idleSecs) {
        sessions.erase(it);
        return false;
    }
    it->lastSeen = now;
    *out = *it;
    return true;
}

bool SessionStore::remove(const QString &token)
{
    QMutexLocker locker(&lock);
    return sessions.remove(token) > 0;
}

int SessionStore::removeUser(const QString &tenantToken, bool isAdmin, uint id, const QString &except)
{
    QMutexLocker locker(&lock);
    int removed = 0;
    for (auto it = sessions.begin(); it != sessions.end();) {
        if (it.key() != except && it->tenantToken == tenantToken && it->isAdmin == isAdmin && it->id == id) {
            it = sessions.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

int SessionStore::count()
{
    QMutexLocker locker(&lock);
    return sessions.size();
}

void SessionStore::clear()
{
    QMutexLocker locker(&lock);
    sessions.clear();
}

LoginLimiter &LoginLimiter::instance()
{
    static LoginLimiter limiter;
    return limiter;
}

QString LoginLimiter::key(const QString &tenantToken, const QString &login)
{
    return tenantToken + QLatin1Char('\n') + Web::normaliseLogin(login);
}

void LoginLimiter::prune(QList<qint64> &times, qint64 now)
{
    while (!times.isEmpty() && times.first() < now - windowSecs)
        times.removeFirst();
}

qint64 LoginLimiter::blockedUntil(const QString &tenantToken, const QString &login, qint64 now)
{
    QMutexLocker locker(&lock);
    auto it = failures.find(key(tenantToken, login));
    if (it == failures.end())
        return 0;
    prune(*it, now);
    if (it->isEmpty()) {
        failures.erase(it);
        return 0;
    }
    if (it->size() < maxFailures)
        return 0;
    // Free again when the oldest of the last maxFailures failures leaves the window.
    return it->at(it->size() - maxFailures) + windowSecs + 1;
}

void LoginLimiter::addFailure(const QString &tenantToken, const QString &login, qint64 now)
{
    QMutexLocker locker(&lock);
    QList<qint64> &times = failures[key(tenantToken, login)];
    prune(times, now);
    times.append(now);
    // A bound per login; the map shrinks as lists empty out.
    while (times.size() > 16)
        times.removeFirst();
    if (failures.size() > 100000) {
        for (auto it = failures.begin(); it != failures.end();) {
            prune(*it, now);
            if (it->isEmpty())
                it = failures.erase(it);
            else
                ++it;
        }
    }
}

void LoginLimiter::reset(const QString &tenantToken, const QString &login)
{
    QMutexLocker locker(&lock);
    failures.remove(key(tenantToken, login));
}

void LoginLimiter::clear()
{
    QMutexLocker locker(&lock);
    failures.clear();
}
