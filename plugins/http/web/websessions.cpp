#include "websessions.h"

#include "webcommon.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QTemporaryFile>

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

void SessionStore::setCateringDayOffset(const QString &token, int offset)
{
    QMutexLocker locker(&lock);
    auto it = sessions.find(token);
    if (it != sessions.end())
        it->cateringDayOffset = offset;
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

TempFileStore &TempFileStore::instance()
{
    static TempFileStore store;
    return store;
}

TempFileStore::~TempFileStore() = default;

QString TempFileStore::create(const QString &prefix, const QString &suffix)
{
    QMutexLocker locker(&lock);
    if (!dir || !dir->isValid()) {
        dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tarvo-web-XXXXXX"));
        if (!dir->isValid()) {
            qCritical("TempFileStore: the private folder cannot be made: %s", qPrintable(dir->errorString()));
            dir.reset();
            return QString();
        }
        QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QTemporaryFile file(dir->path() + QLatin1Char('/') + prefix + QStringLiteral("-XXXXXX") + suffix);
    file.setAutoRemove(false);
    if (!file.open()) {
        qCritical("TempFileStore: a file cannot be made in %s: %s", qPrintable(dir->path()),
                  qPrintable(file.errorString()));
        return QString();
    }
    const QString path = file.fileName();
    file.close();
    return path;
}

QString TempFileStore::add(const QString &path, const QString &owner)
{
    const QString name = QFileInfo(path).fileName();
    QMutexLocker locker(&lock);
    files.insert(name, {path, owner, QDateTime::currentSecsSinceEpoch() + lifeSecs});
    return name;
}

QString TempFileStore::find(const QString &name, const QString &owner)
{
    if (owner.isEmpty())
        return QString();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QMutexLocker locker(&lock);
    auto it = files.find(name);
    if (it == files.end() || it->owner != owner || it->expiry < now)
        return QString();
    it->expiry = now + lifeSecs;
    return it->path;
}

int TempFileStore::prune(const QString &owner)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QMutexLocker locker(&lock);
    int removed = 0;
    for (auto it = files.begin(); it != files.end();) {
        if (owner.isEmpty() ? it->expiry < now : it->owner == owner) {
            QFile::remove(it->path);
            it = files.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

int TempFileStore::count()
{
    QMutexLocker locker(&lock);
    return int(files.size());
}

void TempFileStore::clear()
{
    QMutexLocker locker(&lock);
    for (const Entry &e : qAsConst(files))
        QFile::remove(e.path);
    files.clear();
}
