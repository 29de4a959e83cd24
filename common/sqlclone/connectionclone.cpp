/*
 * Gives a caller its own named connection with the parameters of another, reusing a registered one
 * while every parameter still matches. A reused connection is returned even when opening it fails,
 * so callers check isOpen().
 */
#include "connectionclone.h"

bool sameConnectionTarget(const QSqlDatabase &a, const QSqlDatabase &b)
{
    return a.driverName() == b.driverName() && a.databaseName() == b.databaseName()
        && a.hostName() == b.hostName() && a.port() == b.port() && a.userName() == b.userName()
        && a.password() == b.password() && a.connectOptions() == b.connectOptions();
}

QSqlDatabase cloneConnection(const QSqlDatabase &source, const QString &name, const QString &previous)
{
    // Closed only: a user of the same clone opens it again on its next query.
    if (!previous.isEmpty() && previous != name && QSqlDatabase::contains(previous))
        QSqlDatabase::database(previous, false).close();
    if (QSqlDatabase::contains(name)) {
        // Passing false keeps the lookup from opening a connection that may be discarded.
        QSqlDatabase existing = QSqlDatabase::database(name, false);
        if (sameConnectionTarget(existing, source)) {
            if (!existing.isOpen())
                existing.open();
            return existing;
        }
        existing.close();
        // Qt counts a connection as in use while a handle refers to it, so this one is let go
        // before the removal.
        existing = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    return QSqlDatabase::cloneDatabase(source, name);
}
