#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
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
    int cateringDayOffset = 1; // the catering page's day from today, as last chosen

    // aid 0 is the built-in SYSTEM administrator.
    bool isValid() const { return id != 0 || (isAdmin && login.toLower() == QLatin1String("system")); }
};

// The process-wide map of sessions: token -> record, under one mutex. Every operation copies in
// or out under the lock and does nothing else there.
class SessionStore
{
public:
    static SessionStore &instance();

    // Adds a session under a new token (64 hex digits of 32 random bytes); returns the token.
    QString add(SessionRecord record);
    // The session of `token` when it exists and was seen within `idleSecs` (0: no limit);
    // an expired one is removed. Refreshes lastSeen.
    bool find(const QString &token, qint64 idleSecs, SessionRecord *out);
    bool remove(const QString &token);
    // Remembers the catering day that the session last asked for.
    void setCateringDayOffset(const QString &token, int offset);
    // Ends every session of one user of one tenant (password change, blocked administrator);
    // `except` survives. Returns the count removed.
    int removeUser(const QString &tenantToken, bool isAdmin, uint id, const QString &except = QString());
    int count();
    void clear();

private:
    QMutex lock;
    QHash<QString, SessionRecord> sessions;
};

// The process-wide limiter of failed logins: per tenant and normalised login text, the times of
// the failures; a login is blocked while `maxFailures` of them lie within `windowSecs`.
class LoginLimiter
{
public:
    static LoginLimiter &instance();

    static constexpr int maxFailures = 3;
    static constexpr qint64 windowSecs = 15 * 60;

    // 0 when the login may be tried, else the Unix time at which it may be tried again.
    qint64 blockedUntil(const QString &tenantToken, const QString &login, qint64 now);
    void addFailure(const QString &tenantToken, const QString &login, qint64 now);
    void reset(const QString &tenantToken, const QString &login);
    void clear();

private:
    static QString key(const QString &tenantToken, const QString &login);
    void prune(QList<qint64> &times, qint64 now);
    QMutex lock;
    QHash<QString, QList<qint64>> failures;
};

// The process-wide store of generated files (attendance-card PDFs): each lies in one private
// folder of the process (owner-only) and belongs to the session that made it; any worker serves
// it to that session only. A file expires an hour after it was made or last served.
class TempFileStore
{
public:
    static TempFileStore &instance();
    ~TempFileStore();

    static constexpr qint64 lifeSecs = 3600;

    // A new empty file "<prefix>-XXXXXX<suffix>" in the private folder; its path, or empty when
    // it cannot be made. The file is registered only by add().
    QString create(const QString &prefix, const QString &suffix);
    // Registers the file at `path` (made by create()) for the session `owner`; returns its name.
    QString add(const QString &path, const QString &owner);
    // The file's path when `name` exists, belongs to `owner` and has not expired; renews its life.
    QString find(const QString &name, const QString &owner);
    // Removes the expired files (or every file of `owner` when given); returns the count.
    int prune(const QString &owner = QString());
    int count();
    void clear();

private:
    struct Entry { QString path; QString owner; qint64 expiry = 0; };
    QMutex lock;
    std::unique_ptr<QTemporaryDir> dir;
    QHash<QString, Entry> files;
};
