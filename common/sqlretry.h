#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

// Statements the server ended by itself: a deadlock (1213) rolled the statement's transaction
// back, or a lock wait timed out (1205). Both are worth another run; any other failure is left to
// the caller.
namespace SqlRetry {

// Once the service's stop is requested (ServiceStop), nothing is run again.

// Runs of one statement in all.
constexpr int Attempts = 3;

bool isRetryable(const QSqlError &error);

// True while `db` has a transaction open (false as well when that cannot be read).
bool inTransaction(const QSqlDatabase &db);

// Executes the prepared `query` (its values bound), again while the server ends it by itself, at
// most Attempts runs; each new run is logged as a warning naming `who`. Only for a statement that
// commits on its own: in a transaction a deadlock has rolled back the statements before it too.
bool exec(QSqlQuery &query, const char *who, int attempts = Attempts);
// The same for the text statement `sql`.
bool exec(QSqlQuery &query, const QString &sql, const char *who, int attempts = Attempts);

// The runs a statement of a helper that callers may run inside a transaction of their own on `db`
// gets: Attempts while none is open, else one.
int attemptsFor(const QSqlDatabase &db);
// exec() with attemptsFor(db), `db` being the query's connection.
bool execShared(const QSqlDatabase &db, QSqlQuery &query, const char *who);

} // namespace SqlRetry
