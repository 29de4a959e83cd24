#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QWaitCondition>
#include <QString>
#include <QStringList>
#include <memory>

class QTemporaryDir;

// One logged-in browser.
struct SessionRecord
{
    uint id = 0;            // employee uid or administrator aid
    bool isAdmin = false;
    uint loginTime = 0;     // Unix seconds
    QString login;          // administrator's login; empty for employees
    QString lng;            // SK, EN, DE or empty
    qint64 employmentEnd = 0; // employee's people.end (0 open-ended)
    QString tenantToken;    // hosted tenant of the session; empty in single-database operation
    QString csrf;           // the session's form token (64 hex digits)
    qint64 lastSeen = 0;    // Unix seconds of the last request
    qint64 idleSecs = 0;    // the idle limit of its last request (0: none)
    quint64 seenOrder = 0;  // rank of its last request among all sessions' requests
    int cateringDayOffset = 1; // the catering page's day from today, as last chosen

    // aid 0 is the built-in SYSTEM administrator.
    bool isValid() const { return id != 0 || (isAdmin && login.toLower() == QLatin1String("system")); }
};

// The process-wide map of sessions: token -> record, under one mutex. Every operation copies in
// or out under the lock and does nothing else there. A session that ends takes its generated
// files with it.
class SessionStore
{
public:
    static SessionStore &instance();

    // Sessions one user of one tenant keeps at a time: a new login beyond them ends the one
    // seen least recently.
    static constexpr int maxPerUser = 20;

    // `now` in the calls below is Unix seconds; 0 stands for the current time.
    // Adds a session under `token` (WebWorker::generateToken); false when the token is taken.
    bool add(const QString &token, SessionRecord record, qint64 now = 0);
    // The session of `token` when it exists and was seen within `idleSecs` (0: no limit);
    // an expired one is removed. Refreshes lastSeen and keeps `idleSecs` as its limit.
    bool find(const QString &token, qint64 idleSecs, SessionRecord *out, qint64 now = 0);
    // The session of `token` when it exists and is within the limit of its last request; an
    // expired one is removed. Refreshes nothing: the request's own limit is checked by find().
    bool peek(const QString &token, SessionRecord *out, qint64 now = 0);
    bool remove(const QString &token);
    // Remembers the catering day that the session last asked for.
    void setCateringDayOffset(const QString &token, int offset);
    // Ends every session of one user of one tenant (password change, blocked administrator);
    // `except` survives. Returns the count removed.
    int removeUser(const QString &tenantToken, bool isAdmin, uint id, const QString &except = QString());
    // Ends the sessions idle beyond the limit of their last request; returns the count.
    int prune(qint64 now);
    // True once for a token whose session ended for idleness within `idleEndKeepSecs`, so
    // that its next page can say why the user must log in again.
    bool takeIdleEnd(const QString &token, qint64 now = 0);
    int count();
    void clear();

    // Tokens of idle-ended sessions remembered at most, and for how long.
    static constexpr int maxIdleEnds = 10000;
    static constexpr qint64 idleEndKeepSecs = 7 * 24 * 3600;

private:
    static void dropFiles(const QStringList &tokens);
    // Under sessionsLock.
    void noteIdleEnd(const QString &token, qint64 now);
    QMutex sessionsLock;
    QHash<QString, SessionRecord> sessions;
    QHash<QString, qint64> idleEnds; // token -> Unix seconds its session ended for idleness
    quint64 requests = 0;
};

// The process-wide limiter of failed logins: per tenant and normalised login name, the times of
// the failures; a login is blocked while `maxInvalidLogins` of them lie within the last
// `invalidLoginsBlockMinutes`.
// Names that begin with "#" stand for accounts of the database and are kept until their
// failures leave the window; any other name (a text that finds no account) is forgotten first
// when more than `maxNames` are counted.
class LoginLimiter
{
public:
    static LoginLimiter &instance();

    static constexpr int maxInvalidLogins = 3;
    static constexpr int invalidLoginsBlockMinutes = 15;
    static constexpr qint64 windowSecs = invalidLoginsBlockMinutes * 60;
    static constexpr int maxNames = 20000;
    // How long an attempt waits for the checks of the same name that run at the same time.
    static constexpr int settleWaitMs = 15000;

    // One attempt: the count and the password check as one step. While checks of a name are
    // running, a further attempt that could exceed the limit waits for their outcome; so no
    // burst of parallel guesses gets more checks than the limit allows.
    class Attempt
    {
    public:
        // An empty name is not limited.
        Attempt(const QString &tenantToken, const QString &login, qint64 now);
        ~Attempt();
        Attempt(const Attempt &) = delete;
        Attempt &operator=(const Attempt &) = delete;
        // 0 when the password may be checked, else the Unix time at which it may be tried again.
        qint64 blockedUntil() const { return m_blockedUntil; }
        void succeeded() { finish(false); }
        void failed() { finish(true); }

    private:
        void finish(bool failure);
        QString m_tenant, m_login;
        qint64 m_now = 0;
        qint64 m_blockedUntil = 0;
        bool m_open = false;
    };

    // 0 when the login may be tried, else the Unix time at which it may be tried again.
    qint64 blockedUntil(const QString &tenantToken, const QString &login, qint64 now);
    // 0 when the login may be tried, else the time of its earliest failure within the window.
    qint64 blockedSince(const QString &tenantToken, const QString &login, qint64 now);
    // The times of the login's failures within the window, oldest first.
    QList<qint64> failureTimes(const QString &tenantToken, const QString &login, qint64 now);
    void addFailure(const QString &tenantToken, const QString &login, qint64 now);
    void reset(const QString &tenantToken, const QString &login);
    int names();
    void clear();

private:
    struct Entry { QList<qint64> times; int running = 0; };
    static QString key(const QString &tenantToken, const QString &login);
    static void prune(QList<qint64> &times, qint64 now);
    static qint64 blockedTime(const QList<qint64> &times);
    // The failures of a login still inside the window (the lock held); a login without any is dropped.
    QList<qint64> liveFailures(const QString &tenantToken, const QString &login, qint64 now);
    qint64 begin(const QString &tenantToken, const QString &login, qint64 now);
    void end(const QString &tenantToken, const QString &login, qint64 now, bool failure);
    void recordFailure(Entry &entry, qint64 now);
    // Keeps the names within maxNames; `keep` (being counted) stays.
    void bound(qint64 now, const QString &keep);
    QMutex lock;
    QWaitCondition settled;
    QHash<QString, Entry> failures;
};

// The process-wide count of what is written for one person through the web: every passage
// queues a recalculation and a face job, every new or changed request mails its deciders. A
// person gets at most `perDay` writes of each kind within any 24 hours, far above what a
// working day needs.
class WriteBudget
{
public:
    enum Kind { Passage, Request };
    static WriteBudget &instance();

    static constexpr int perDay = 60;
    static constexpr qint64 daySecs = 24 * 3600;

    // Takes one write of that kind for the person; false (nothing taken) when the last 24
    // hours hold `perDay` of them.
    bool take(const QString &tenantToken, uint uid, Kind kind, qint64 now);
    // Returns the last write taken for a save that was not stored.
    void giveBack(const QString &tenantToken, uint uid, Kind kind);
    void clear();

private:
    QMutex lock;
    QHash<QString, QList<qint64>> writes;
};

// The process-wide store of generated files (attendance-card PDFs): each lies in one private
// folder of the process (owner-only) and belongs to the session that made it; any worker serves
// it to that session only. A session keeps one file: a new one replaces it. A file expires an
// hour after it was made or last served, and goes with its session.
class TempFileStore
{
public:
    static TempFileStore &instance();
    ~TempFileStore();

    static constexpr qint64 lifeSecs = 3600;

    // A new empty file "<prefix>-XXXXXX<suffix>" in the private folder; its path, or empty when
    // it cannot be made. The file is registered only by add().
    QString create(const QString &prefix, const QString &suffix);
    // Registers the file at `path` (made by create()) for the session `owner` in place of the
    // session's earlier file; returns its name.
    QString add(const QString &path, const QString &owner);
    // The file's path when `name` exists, belongs to `owner` and has not expired; renews its life.
    QString find(const QString &name, const QString &owner);
    // Removes the expired files (or every file of `owner` when given); returns the count and
    // lists the names removed in `names`.
    int prune(const QString &owner = QString(), QStringList *names = nullptr);
    int count();
    void clear();

private:
    struct Entry { QString path; QString owner; qint64 expiry = 0; };
    QMutex lock;
    std::unique_ptr<QTemporaryDir> dir;
    QHash<QString, Entry> files;
};
