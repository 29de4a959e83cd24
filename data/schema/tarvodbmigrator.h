#pragma once

#include "migrationkit.h"

#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>

#include <functional>

// Brings the central database to the newest schema through the named migrations. Stateless:
// every call builds the migration map and an execution context over a copy of the handle.
class TarvoDbMigrator
{
public:
    static constexpr const char *trackerTable = "tarvodb_migrations";

    // True when nothing was pending or every pending migration was applied. Concurrent
    // callers on one database are serialised by a server lock; a caller that waited finds
    // the work done.
    static bool migrate(const QSqlDatabase &db, QStringList *applied = nullptr, QString *error = nullptr);
    // Number of pending migrations; -1 when the database cannot be prepared or its tracker read.
    static int pendingMigrationCount(const QSqlDatabase &db);
    // Greatest applied name (also one this program does not define); empty when none or on error.
    static QString lastAppliedMigration(const QSqlDatabase &db);
    static Migrations::MigrationMap buildMigrations();
    // Null when the connection cannot be opened or the tracker table cannot be created.
    static QSharedPointer<Migrations::Context> prepareManager(const QSqlDatabase &db);

    // Seconds a caller waits for another program's migration run to finish.
    static int lockTimeoutSeconds();
    static void setLockTimeoutSeconds(int seconds);

    // Called about once a second while another program holds the migration lock, with the
    // seconds waited so far; false gives the wait up. A window sets it so that it keeps being
    // drawn and says what it waits for.
    using LockWaitHook = std::function<bool(int waitedSeconds)>;
    static void setLockWaitHook(const LockWaitHook &hook);
    // Takes the server's migration lock of the database (a session may take it more than once):
    // 1 taken, 0 still held by another program after `seconds`, -1 a database error.
    static int takeLock(const QSqlDatabase &db, int seconds, QString *error = nullptr);
    static void releaseLock(const QSqlDatabase &db);
};
