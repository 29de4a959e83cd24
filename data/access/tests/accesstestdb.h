#pragma once

#include "currentadmin.h"
#include "programstate.h"
#include "testdatabase.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

// Statements on the test's default connection and the logged-in administrator of the window tests.
namespace AccessTestDb {

inline bool exec(const QString &sql, const QVariantList &binds = {})
{
    QSqlDatabase db = QSqlDatabase::database();
    return TestDb::exec(db, sql, binds);
}

// Rows of `sql` as "a b c" joined with ";" ("ERROR" when it fails).
inline QString all(const QString &sql)
{
    QSqlQuery q;
    if (!q.exec(sql))
        return QStringLiteral("ERROR");
    QStringList out;
    while (q.next()) {
        QStringList f;
        for (int i = 0; i < q.record().count(); ++i)
            f << q.value(i).toString();
        out << f.join(QLatin1Char(' '));
    }
    return out.join(QLatin1Char(';'));
}

// A full administrator (aid 1) who sees `peopleUids`, the program in its normal state.
inline void loginAdministrator(const QString &peopleUids)
{
    curAdmin = AdminRecord();
    curAdmin.aid = 1;
    curAdmin.status = 2;
    curAdmin.peopleUids = peopleUids;
    curAdminId = 1;
    ProgramState::setState(ProgramState::Normal);
}

} // namespace AccessTestDb
