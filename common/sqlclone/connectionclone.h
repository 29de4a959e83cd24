#pragma once

#include <QSqlDatabase>
#include <QString>

// True when both handles reach the same database with the same account, password and options.
bool sameConnectionTarget(const QSqlDatabase &a, const QSqlDatabase &b);

// The connection `name` for the calling thread, made from `source`'s parameters. A connection
// already registered under `name` is reused (and opened) only while it reaches the same database
// as `source`; one pointed elsewhere is closed, removed and cloned anew, so nothing is ever
// written to a database the source has left. The caller must not hold a handle to the old
// connection of that name. A new clone is not opened. `previous`, the caller's former clone, is
// closed when it has another name, so switching between databases keeps no connection open to
// the one left.
QSqlDatabase cloneConnection(const QSqlDatabase &source, const QString &name, const QString &previous = QString());
