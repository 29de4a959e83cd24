/*
 * Keeps the state that web requests share across the process: login sessions, failed logins, daily
 * write counts and generated files, each in a singleton with its own mutex. A session token links
 * two of them, being the key of the session and the owner of its generated file, so ending a
 * session passes the token on to TempFileStore::prune(). A password check is wrapped in
 * LoginLimiter::Attempt, which reserves a place in begin() and settles it in end(). A generated
 * file goes through create(), then add(), and is then looked up with find().
 */
#include "websessions.h"

#include "webcommon.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <algorithm>
#include <iterator>

SessionStore &SessionStore::instance()
{
    static SessionStore store;
    return store;
}

// Called after sessionsLock is released, because prune() takes the file store's own lock and
// deletes from disk. The tokens must not be empty: prune() reads an empty owner as "expired files
// of everyone".
void SessionStore::dropFiles(const QStringList &tokens)
{
    for (const QString &token : tokens)
        TempFileStore::instance().prune(token);
}

// Overwrites csrf, lastSeen and seenOrder of the record passed in. When it returns false, no
// session has been ended or changed.
bool SessionStore::add(const QString &token, SessionRecord record, qint64 now)
{
    QStringList ended;
    record.csrf = Web::randomHex(32);
    record.lastSeen = now > 0 ? now : QDateTime::currentSecsSinceEpoch();
    {
        QMutexLocker locker(&sessionsLock);
        if (token.size() != 64 || sessions.contains(token))
            return false;
        // The user's sessions, least recently seen first; the oldest make room.
        QList<QPair<quint64, QString>> own;
        // The id alone does not identify a user: employee 7, administrator 7 and employee 7 of
        // another tenant are three different users.
        for (auto it = sessions.cbegin(); it != sessions.cend(); ++it)
            if (it->tenantToken == record.tenantToken && it->isAdmin == record.isAdmin && it->id == record.id)
                own.append({it->seenOrder, it.key()});
        if (own.size() >= maxPerUser) {
            // Sorts by seenOrder, which is unique, whereas several requests can share one lastSeen
            // second.
            std::sort(own.begin(), own.end());
            // Removes one more than the surplus, to leave room for the new session: with 20
            // sessions only i = 0 runs, 19 stay and the new one makes 20 again.
            for (int i = 0; i <= own.size() - maxPerUser; ++i) {
                sessions.remove(own.at(i).second);
                ended << own.at(i).second;
            }
        }
        record.seenOrder = ++requests;
        sessions.insert(token, record);
        // A token in use again must not still be reported by takeIdleEnd() as ended.
        idleEnds.remove(token);
    }
    dropFiles(ended);
    return true;
}

// Uses the caller's limit, not the stored one. `out` is written only when the result is true.
bool SessionStore::find(const QString &token, qint64 idleSecs, SessionRecord *out, qint64 now)
{
    if (token.size() != 64)
        return false;
    if (now <= 0)
        now = QDateTime::currentSecsSinceEpoch();
    {
        QMutexLocker locker(&sessionsLock);
        auto it = sessions.find(token);
        if (it == sessions.end())
            return false;
        // The limit itself still passes: with idleSecs 1800 and lastSeen 1000, a request at 2800
        // is accepted and one at 2801 ends the session.
        if (!(idleSecs > 0 && now - it->lastSeen > idleSecs)) {
            it->lastSeen = now;
            it->seenOrder = ++requests;
            // peek() and prune() have no limit of their own and judge the session by this value.
            it->idleSecs = idleSecs;
            *out = *it;
            return true;
        }
        sessions.erase(it);
        noteIdleEnd(token, now);
    }
    dropFiles({token});
    return false;
}

// Leaves lastSeen and seenOrder alone, so peeking neither prolongs a session nor protects it from
// being displaced in add(). It can still end one that is over its stored limit.
bool SessionStore::peek(const QString &token, SessionRecord *out, qint64 now)
{
    if (token.size() != 64)
        return false;
    if (now <= 0)
        now = QDateTime::currentSecsSinceEpoch();
    {
        QMutexLocker locker(&sessionsLock);
        auto it = sessions.find(token);
        if (it == sessions.end())
            return false;
        if (!(it->idleSecs > 0 && now - it->lastSeen > it->idleSecs)) {
            *out = *it;
            return true;
        }
        sessions.erase(it);
        noteIdleEnd(token, now);
    }
    dropFiles({token});
    return false;
}

// Leaves no idle note, so takeIdleEnd() does not report a session ended this way.
bool SessionStore::remove(const QString &token)
{
    bool removed = false;
    {
        QMutexLocker locker(&sessionsLock);
        removed = sessions.remove(token) > 0;
    }
    if (removed)
        dropFiles({token});
    return removed;
}

void SessionStore::setCateringDayOffset(const QString &token, int offset)
{
    QMutexLocker locker(&sessionsLock);
    auto it = sessions.find(token);
    if (it != sessions.end())
        it->cateringDayOffset = offset;
}

// The default empty `except` spares nobody, since add() accepts only tokens of 64 characters as
// keys.
int SessionStore::removeUser(const QString &tenantToken, bool isAdmin, uint id, const QString &except)
{
    QStringList ended;
    {
        QMutexLocker locker(&sessionsLock);
        for (auto it = sessions.begin(); it != sessions.end();) {
            if (it.key() != except && it->tenantToken == tenantToken && it->isAdmin == isAdmin && it->id == id) {
                ended << it.key();
                it = sessions.erase(it);
            } else {
                ++it;
            }
        }
    }
    dropFiles(ended);
    return int(ended.size());
}

// Uses `now` as passed; unlike find() and peek() it does not replace 0 with the current time.
int SessionStore::prune(qint64 now)
{
    QStringList ended;
    {
        QMutexLocker locker(&sessionsLock);
        for (auto it = sessions.begin(); it != sessions.end();) {
            if (it->idleSecs > 0 && now - it->lastSeen > it->idleSecs) {
                ended << it.key();
                // Must come before the erase, which destroys the key. It changes only idleEnds, so
                // the iterator over sessions stays valid.
                noteIdleEnd(it.key(), now);
                it = sessions.erase(it);
            } else {
                ++it;
            }
        }
    }
    dropFiles(ended);
    return int(ended.size());
}

// Makes room only when the map is full: first notes older than idleEndKeepSecs go, then, if that
// was not enough, those up to the median time.
void SessionStore::noteIdleEnd(const QString &token, qint64 now)
{
    if (idleEnds.size() >= maxIdleEnds) {
        for (auto it = idleEnds.begin(); it != idleEnds.end();)
            it = now - it.value() > idleEndKeepSecs ? idleEnds.erase(it) : std::next(it);
        // Still full: the oldest half goes; those users only miss the reason.
        if (idleEnds.size() >= maxIdleEnds) {
            QList<qint64> times = idleEnds.values();
            // Only the middle element is needed, so a partial ordering is enough. For the times
            // 10, 20, 30, 40 the median is 30, and only the note of 40 stays; notes equal to the
            // median go too, so equal times can empty the map.
            std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
            const qint64 median = times.at(times.size() / 2);
            for (auto it = idleEnds.begin(); it != idleEnds.end();)
                it = it.value() <= median ? idleEnds.erase(it) : std::next(it);
        }
    }
    idleEnds.insert(token, now);
}

bool SessionStore::takeIdleEnd(const QString &token, qint64 now)
{
    if (token.isEmpty())
        return false;
    if (now <= 0)
        now = QDateTime::currentSecsSinceEpoch();
    QMutexLocker locker(&sessionsLock);
    const auto it = idleEnds.constFind(token);
    if (it == idleEnds.cend())
        return false;
    const bool recent = now - it.value() <= idleEndKeepSecs;
    // The note is erased even when it is too old to report, which is why a second call for the
    // same token returns false.
    idleEnds.erase(it);
    return recent;
}

int SessionStore::count()
{
    QMutexLocker locker(&sessionsLock);
    return sessions.size();
}

void SessionStore::clear()
{
    QMutexLocker locker(&sessionsLock);
    sessions.clear();
    idleEnds.clear();
}

LoginLimiter &LoginLimiter::instance()
{
    static LoginLimiter limiter;
    return limiter;
}

// The newline keeps tenant and login apart, and bound() splits the key at it again. Spellings that
// normalise to the same login share one count.
QString LoginLimiter::key(const QString &tenantToken, const QString &login)
{
    return tenantToken + QLatin1Char('\n') + Web::normaliseLogin(login);
}

// A failure exactly windowSecs old still counts: one at 1000 is kept at 1900 and dropped at 1901.
// The extra second in blockedTime() matches this.
void LoginLimiter::prune(QList<qint64> &times, qint64 now)
{
    while (!times.isEmpty() && times.first() < now - windowSecs)
        times.removeFirst();
}

qint64 LoginLimiter::blockedTime(const QList<qint64> &times)
{
    if (times.size() < maxInvalidLogins)
        return 0;
    // Free again when the oldest of the last maxInvalidLogins failures leaves the window.
    return times.at(times.size() - maxInvalidLogins) + windowSecs + 1;
}

// Looks up with find(), so that asking about an unknown login adds no entry. An entry with running
// checks stays even without failures, because it carries their count.
QList<qint64> LoginLimiter::liveFailures(const QString &tenantToken, const QString &login, qint64 now)
{
    auto it = failures.find(key(tenantToken, login));
    if (it == failures.end())
        return {};
    prune(it->times, now);
    if (it->times.isEmpty() && it->running == 0) {
        failures.erase(it);
        return {};
    }
    return it->times;
}

qint64 LoginLimiter::blockedUntil(const QString &tenantToken, const QString &login, qint64 now)
{
    QMutexLocker locker(&lock);
    return blockedTime(liveFailures(tenantToken, login, now));
}

qint64 LoginLimiter::blockedSince(const QString &tenantToken, const QString &login, qint64 now)
{
    QMutexLocker locker(&lock);
    // The first time can be older than the failure that decides the end of the block, since more
    // than maxInvalidLogins failures may lie in the window.
    const QList<qint64> times = liveFailures(tenantToken, login, now);
    // A clock that starts at 0 still answers "blocked".
    return blockedTime(times) ? qMax<qint64>(1, times.first()) : 0;
}

QList<qint64> LoginLimiter::failureTimes(const QString &tenantToken, const QString &login, qint64 now)
{
    QMutexLocker locker(&lock);
    auto it = failures.find(key(tenantToken, login));
    if (it == failures.end())
        return {};
    prune(it->times, now);
    // Copied before the entry may be erased below.
    const QList<qint64> times = it->times;
    if (times.isEmpty() && it->running == 0)
        failures.erase(it);
    return times;
}

// Returns 0 with one place reserved in `running`, which end() must give back; any other result
// reserves nothing.
qint64 LoginLimiter::begin(const QString &tenantToken, const QString &login, qint64 now)
{
    const QString k = key(tenantToken, login);
    // Set once before the loop, so repeated wake-ups share one time limit and do not each start a
    // new one.
    QDeadlineTimer deadline(settleWaitMs);
    QMutexLocker locker(&lock);
    for (;;) {
        // Looked up anew in each round: while wait() had the mutex released, other threads may
        // have changed or erased the entry.
        Entry &e = failures[k];
        prune(e.times, now);
        if (const qint64 until = blockedTime(e.times)) {
            if (e.times.isEmpty() && e.running == 0)
                failures.remove(k);
            return until;
        }
        // Room for this check even if every running one fails.
        if (e.times.size() + e.running < maxInvalidLogins) {
            // With one failure and one running check, 1 + 1 is below 3 and this check starts; the
            // next one finds 1 + 2 and has to wait.
            ++e.running;
            bound(now, k);
            return 0;
        }
        // Releases the mutex while waiting and takes it again before returning. The condition
        // serves all logins, so a wake-up may concern another name and the loop tests again.
        if (!settled.wait(&lock, deadline)) {
            // The running checks did not end in time: this attempt is not checked.
            qWarning("LoginLimiter: checks of one login take too long - attempt refused");
            return now + windowSecs;
        }
    }
}

// Settles one place reserved by begin(). The entry can be gone by now if clear() ran during the
// check; a failure is then recorded in a new entry.
void LoginLimiter::end(const QString &tenantToken, const QString &login, qint64 now, bool failure)
{
    const QString k = key(tenantToken, login);
    {
        QMutexLocker locker(&lock);
        auto it = failures.find(k);
        if (it != failures.end()) {
            // After a clear() the entry may be a new one that does not include this attempt, so
            // the count must not drop below zero.
            if (it->running > 0)
                --it->running;
            // A success leaves the failures to expire by the window: the owner's login does
            // not wipe what someone else tried.
            if (failure)
                recordFailure(*it, now);
            if (it->times.isEmpty() && it->running == 0)
                failures.erase(it);
        } else if (failure) {
            recordFailure(failures[k], now);
        }
    }
    // Wakes all waiters, since a single wake-up could go to a waiter for another login. A success
    // matters to them as well, because it frees a place.
    settled.wakeAll();
}

// Expects the lock to be held. Cutting the list to 16 leaves blockedTime() unaffected, as that
// reads only the last maxInvalidLogins entries; failureTimes() and blockedSince() see the
// shortened list.
void LoginLimiter::recordFailure(Entry &entry, qint64 now)
{
    prune(entry.times, now);
    entry.times.append(now);
    // A bound per login.
    while (entry.times.size() > 16)
        entry.times.removeFirst();
}

// Expects the lock to be held. Does nothing up to 20000 names; above that it aims for 20000 - 2000
// = 18000. The map can stay larger, because account names and names with running checks are not
// dropped while they have failures or checks.
void LoginLimiter::bound(qint64 now, const QString &keep)
{
    if (failures.size() <= maxNames)
        return;
    // Expired failures first, then names that found no account, down to nine tenths, so that
    // the next pass waits for many new names.
    const int target = maxNames - maxNames / 10;
    for (auto it = failures.begin(); it != failures.end();) {
        prune(it->times, now);
        if (it->times.isEmpty() && it->running == 0)
            it = failures.erase(it);
        else
            ++it;
    }
    for (auto it = failures.begin(); it != failures.end() && failures.size() > target;) {
        // Takes everything after the first newline: "a\n#5" gives "#5", and so does "\n#5" with an
        // empty tenant token.
        const bool account = it.key().section(QLatin1Char('\n'), 1).startsWith(QLatin1Char('#'));
        if (!account && it->running == 0 && it.key() != keep)
            it = failures.erase(it);
        else
            ++it;
    }
}

// Counts a failure outside an Attempt: it neither waits for running checks nor changes their
// number.
void LoginLimiter::addFailure(const QString &tenantToken, const QString &login, qint64 now)
{
    const QString k = key(tenantToken, login);
    QMutexLocker locker(&lock);
    recordFailure(failures[k], now);
    bound(now, k);
}

void LoginLimiter::reset(const QString &tenantToken, const QString &login)
{
    QMutexLocker locker(&lock);
    auto it = failures.find(key(tenantToken, login));
    if (it == failures.end())
        return;
    // Only the failures are forgotten. With checks still running the entry must stay, so that
    // end() finds the count it has to lower.
    it->times.clear();
    if (it->running == 0)
        failures.erase(it);
}

int LoginLimiter::names()
{
    QMutexLocker locker(&lock);
    return int(failures.size());
}

void LoginLimiter::clear()
{
    QMutexLocker locker(&lock);
    failures.clear();
}

// Can block for up to settleWaitMs inside begin(). With an empty login it stays unopened, so
// blockedUntil() is 0 and no outcome is recorded.
LoginLimiter::Attempt::Attempt(const QString &tenantToken, const QString &login, qint64 now)
    : m_tenant(tenantToken), m_login(login), m_now(now)
{
    if (login.isEmpty())
        return;
    m_blockedUntil = LoginLimiter::instance().begin(tenantToken, login, now);
    // Open means that this object holds a reserved place; a refused attempt holds none and must
    // not give one back.
    m_open = m_blockedUntil == 0;
}

LoginLimiter::Attempt::~Attempt()
{
    // An attempt that ended without an outcome counts as failed.
    finish(true);
}

// The first outcome counts and later calls do nothing, so the destructor does not turn a reported
// success into a failure.
void LoginLimiter::Attempt::finish(bool failure)
{
    if (!m_open)
        return;
    m_open = false;
    // Passes the time at which the attempt began, so a check started at 1000 and failed at 1005 is
    // counted at 1000.
    LoginLimiter::instance().end(m_tenant, m_login, m_now, failure);
}

WriteBudget &WriteBudget::instance()
{
    static WriteBudget budget;
    return budget;
}

// Counts over a sliding 24 hours, not per calendar day. A refused call is not recorded, so
// repeated tries do not prolong the wait.
bool WriteBudget::take(const QString &tenantToken, uint uid, Kind kind, qint64 now)
{
    const QString key = QStringLiteral("%1\n%2\n%3").arg(tenantToken).arg(uid).arg(int(kind));
    QMutexLocker locker(&lock);
    QList<qint64> &times = writes[key];
    // A write exactly daySecs old no longer counts: one taken at second 1000 frees its place at
    // 87400.
    while (!times.isEmpty() && times.first() <= now - daySecs)
        times.removeFirst();
    if (times.size() >= perDay)
        return false;
    times.append(now);
    // The map holds the people who wrote within a day; the others leave it now and then.
    if (writes.size() > 4096) {
        // A clean-up threshold, not a cap: people with a write in the last day stay, however many
        // there are. The entry just extended survives, as its last time is `now`.
        for (auto it = writes.begin(); it != writes.end();) {
            if (it->isEmpty() || it->last() <= now - daySecs)
                it = writes.erase(it);
            else
                ++it;
        }
    }
    return true;
}

// Drops the newest time under the key. If the person has saves running in parallel it may be
// another save's time, but the count is right; with nothing recorded the call has no effect.
void WriteBudget::giveBack(const QString &tenantToken, uint uid, Kind kind)
{
    const QString key = QStringLiteral("%1\n%2\n%3").arg(tenantToken).arg(uid).arg(int(kind));
    QMutexLocker locker(&lock);
    auto it = writes.find(key);
    if (it != writes.end() && !it->isEmpty())
        it->removeLast();
}

void WriteBudget::clear()
{
    QMutexLocker locker(&lock);
    writes.clear();
}

TempFileStore &TempFileStore::instance()
{
    static TempFileStore store;
    return store;
}

// Defined here, where QTemporaryDir is a complete type, as the unique_ptr needs for deleting it.
// Destroying the QTemporaryDir removes the folder with its contents.
TempFileStore::~TempFileStore() = default;

// Makes the private folder on first need. After a failure `dir` is empty again, so the next call
// makes a new try.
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
    // Otherwise the file would be deleted when `file` goes out of scope at the end of this method.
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
    QStringList replaced;
    {
        QMutexLocker locker(&lock);
        for (auto it = files.begin(); it != files.end();) {
            // Skips the name being registered: adding the same file again must renew its entry,
            // not delete the file.
            if (it->owner == owner && it.key() != name) {
                replaced << it->path;
                it = files.erase(it);
            } else {
                ++it;
            }
        }
        files.insert(name, {path, owner, QDateTime::currentSecsSinceEpoch() + lifeSecs});
    }
    // The entries are already out of the map, so the deletion on disk can run without holding the
    // lock.
    for (const QString &old : qAsConst(replaced))
        QFile::remove(old);
    return name;
}

// `name` serves only as a key into `files` and is not joined into a path. An unknown name, another
// owner and an expired file all give the same empty result; expired entries are left for prune().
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

int TempFileStore::prune(const QString &owner, QStringList *names)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QMutexLocker locker(&lock);
    int removed = 0;
    for (auto it = files.begin(); it != files.end();) {
        // With an owner given, expiry plays no part: that owner's files all go, and expired files
        // of others stay.
        if (owner.isEmpty() ? it->expiry < now : it->owner == owner) {
            QFile::remove(it->path);
            if (names)
                names->append(it.key());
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

// Keeps the private folder, which the next create() uses again.
void TempFileStore::clear()
{
    QMutexLocker locker(&lock);
    for (const Entry &e : qAsConst(files))
        QFile::remove(e.path);
    files.clear();
}
