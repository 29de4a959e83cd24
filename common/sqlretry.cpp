#include "sqlretry.h"

#include "servicestop.h"

#include <QSqlDriver>
#include <QVariant>
#include <QtDebug>

namespace SqlRetry {

bool isRetryable(const QSqlError &error)
{
    // A stopping service tries nothing again: it ends within its bound.
    if (ServiceStop::requested())
        return false;
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("1213") || code == QLatin1String("1205");
}

bool inTransaction(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver() || db.driver()->dbmsType() != QSqlDriver::MySqlServer)
        return false;
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT @@in_transaction")) && q.next() && q.value(0).toInt() != 0;
}

namespace {

template <typename Run>
bool runAgainWhileEnded(QSqlQuery &query, const char *who, int attempts, Run run)
{
    bool ok = run();
    for (int attempt = 1; !ok && attempt < attempts && isRetryable(query.lastError()); ++attempt) {
        qWarning("%s - tried again after error %s: %s", who, qPrintable(query.lastError().nativeErrorCode()),
                 qPrintable(query.lastError().databaseText()));
        ok = run();
    }
    return ok;
}

} // namespace

bool exec(QSqlQuery &query, const char *who, int attempts)
{
    return runAgainWhileEnded(query, who, attempts, [&query] { return query.exec(); });
}

bool exec(QSqlQuery &query, const QString &sql, const char *who, int attempts)
{
    return runAgainWhileEnded(query, who, attempts, [&query, &sql] { return query.exec(sql); });
}

int attemptsFor(const QSqlDatabase &db)
{
    // A deadlock inside the caller's transaction has rolled back its earlier statements as well:
    // a statement must not run again alone as if they were still there.
    return inTransaction(db) ? 1 : Attempts;
}

bool execShared(const QSqlDatabase &db, QSqlQuery &query, const char *who)
{
    return exec(query, who, attemptsFor(db));
}

} // namespace SqlRetry
