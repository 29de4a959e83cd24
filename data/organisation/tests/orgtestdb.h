/*
 * Passes SQL and bound values on to TestDb, looking up the default connection at each call, so
 * tests carry no database handle.
 */
#pragma once

#include "testdatabase.h"

// Statements on the test's default connection.
namespace OrgTestDb {

inline bool exec(const QString &sql, const QVariantList &binds = {})
{
    QSqlDatabase db = QSqlDatabase::database();
    return TestDb::exec(db, sql, binds);
}

inline qint64 scalar(const QString &sql, const QVariantList &binds = {})
{
    QSqlDatabase db = QSqlDatabase::database();
    return TestDb::scalar(db, sql, binds);
}

} // namespace OrgTestDb
