#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Creating and updating the central database.
namespace SchemaSetup {

struct Report
{
    int tablesBefore = 0;        // tables in the database before the run
    int tablesCreated = 0;       // tables that the run added
    QStringList migrationsApplied;
    QStringList seedsRun;        // resource paths of the seed scripts that were run
    bool staleFlagCleared = false; // an interrupted run had left "updateDbInProgress" set; cleared
    bool flagSetByHand = false;    // "updateDbInProgress" is set with no run behind it (maintenance mode)
    bool upToDate() const
    {
        return migrationsApplied.isEmpty() && seedsRun.isEmpty() && tablesCreated == 0 && !staleFlagCleared;
    }
};

// Brings an empty (or older) database to the newest schema: tables, stored routines,
// triggers, all migrations recorded, and the seed rows of a new database (administrators
// when there are none, interruption types, holidays and catering of country "sk"). Running
// it again changes nothing.
bool createCurrent(QSqlDatabase &db, QString *error = nullptr);
bool createCurrent(QSqlDatabase &db, Report *report, QString *error = nullptr);

// What the desktop start-up does with pending migrations: "updateDbInProgress" is 1 in
// `vars` while they are applied and 0 afterwards, also after a failure. With nothing pending, a
// flag an interrupted run left is cleared (see checkUpdateFlag).
bool applyPendingMigrations(QSqlDatabase &db, QStringList *applied = nullptr, QString *error = nullptr,
                            Report *report = nullptr);

// The `vars` key naming the server session of the run that set "updateDbInProgress".
constexpr const char *updateSessionKey = "updateDbInProgress.session";

// A migration run: holds the server's migration lock of the database (the server lets it go
// when the session ends, a killed program included) and, while it holds it, "updateDbInProgress"
// = 1 with the session's id under updateSessionKey. A flag found set by a run whose session is
// gone is taken over and reported. finish() (or the destructor) clears both and lets the lock go.
class UpdateRun
{
public:
    explicit UpdateRun(const QSqlDatabase &db);
    ~UpdateRun();
    UpdateRun(const UpdateRun &) = delete;
    UpdateRun &operator=(const UpdateRun &) = delete;

    bool isActive() const { return m_active; }
    bool clearedStaleFlag() const { return m_stale; }
    QString error() const { return m_error; }
    // False when the flag could not be cleared.
    bool finish();

private:
    QSqlDatabase m_db;
    bool m_active = false;
    bool m_stale = false;
    QString m_error;
};

enum class UpdateFlag {
    Clear,        // not set
    HeldByRun,    // set by a run that is still going
    SetByHand,    // set with no run's session (maintenance mode of the server page)
    StaleCleared, // set by a run whose session is gone: cleared now
    Error,
    Interrupted,  // set by a run whose session is gone (schemaState: found, not cleared)
};

// What "updateDbInProgress" stands for; a flag whose run is gone is cleared and logged.
UpdateFlag checkUpdateFlag(QSqlDatabase &db);

// What a program that only uses the database (the service) finds of its schema, without
// changing anything: the migrations this build has that the database lacks, and the update flag.
struct SchemaState
{
    bool read = false; // false: the database could not be read (`error`)
    QStringList pending;
    UpdateFlag flag = UpdateFlag::Clear;
    QString error;
    // No migration pending and no update running, interrupted or set by hand.
    bool whole() const { return read && pending.isEmpty() && flag == UpdateFlag::Clear; }
    // Why the schema is not whole, for a log line and the service's information page.
    QString reason() const;
};
SchemaState schemaState(QSqlDatabase &db);

// Seed scripts of a country code (lower case, e.g. "sk"); the administrators only when the
// table has no row. Scripts that do not exist for the country are skipped.
bool seed(QSqlDatabase &db, const QString &country, QStringList *seedsRun = nullptr, QString *error = nullptr);

// Runs one SQL resource (DELIMITER-aware) on the database.
bool runScript(QSqlDatabase &db, const QString &resource, QString *error = nullptr);

// The schema scripts that the desktop program hands out as files.
QStringList putSqlResources();
// Copies those scripts into `directory` (created when missing) without overwriting existing
// files; returns the number of files not written. `written` gets the paths written.
int putSql(const QString &directory, QStringList *written = nullptr);

// A schema (database) name is usable when it has 1 to 64 characters of letters, digits,
// "_", "$" or "-" and does not end with a space.
bool isValidSchemaName(const QString &name);
// Back-quoted identifier for SQL text, back quotes doubled.
QString quoteIdentifier(const QString &name);

} // namespace SchemaSetup
