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
    bool upToDate() const { return migrationsApplied.isEmpty() && seedsRun.isEmpty() && tablesCreated == 0; }
};

// Brings an empty (or older) database to the newest schema: tables, stored routines,
// triggers, all migrations recorded, and the seed rows of a new database (administrators
// when there are none, interruption types, holidays and catering of country "sk"). Running
// it again changes nothing.
bool createCurrent(QSqlDatabase &db, QString *error = nullptr);
bool createCurrent(QSqlDatabase &db, Report *report, QString *error = nullptr);

// What the desktop start-up does with pending migrations: "updateDbInProgress" is 1 in
// `vars` while they are applied and 0 afterwards, also after a failure.
bool applyPendingMigrations(QSqlDatabase &db, QStringList *applied = nullptr, QString *error = nullptr);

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
