#pragma once

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>
#include <QtTest>

#include "testdatabase.h"

// A small company for the job tests: one group with a day shift and people with two passages on
// each of the last days.
namespace JobsCompany {

using TestDb::exec;
using TestDb::scalar;

inline qint64 midnight(const QDate &d)
{
    return QDateTime(d, QTime(0, 0)).toSecsSinceEpoch();
}

inline bool setUp(QSqlDatabase &db)
{
    return exec(db, "REPLACE INTO vars (name, value) VALUES ('ver_db', '22.03.21')")
           && exec(db, "INSERT INTO groups (gid, name, flexi, checkUnrecog, vouchers, voucher_val) "
                       "VALUES (1, 'office', 0, 1800, 1, 14400)")
           && exec(db, "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, "
                       "fixed_leave, break_auto, break_len) VALUES (1, 1, 0, 28800, 0, 0, 28800, 59400, 21600, 1800)")
           && exec(db, "INSERT INTO funds (unit, iid, type) VALUES (2, 3, 0), (0, 8, 0)");
}

// Person uid with passages on the `days` days before today; lastCalc before the first of them.
// Returns the id of the last passage.
inline qint64 addPerson(QSqlDatabase &db, int uid, int days)
{
    const QDate today = QDate::currentDate();
    exec(db, "INSERT INTO people (uid, pid, gid, begin, lastCalc, status) VALUES (?, ?, 1, ?, ?, 1)",
         {uid, uid, midnight(today.addYears(-2)), midnight(today.addDays(-days - 1))});
    qint64 last = 0;
    for (int i = days; i >= 1; --i) {
        const qint64 m = midnight(today.addDays(-i));
        for (const auto &p : {qMakePair(1, m + 8 * 3600 - 300), qMakePair(0, m + 16 * 3600 + 1800)}) {
            QSqlQuery q(db);
            q.prepare("INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (?, 1, ?, ?, 0)");
            q.addBindValue(uid);
            q.addBindValue(p.first);
            q.addBindValue(p.second);
            if (q.exec())
                last = q.lastInsertId().toLongLong();
        }
    }
    return last;
}

// The calculation plug-in's file in the build (empty when it is missing).
inline QString kalvetPluginFile()
{
    const QString dir = qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Kalvet");
    const QStringList libs = QDir(dir).entryList({QStringLiteral("*.so")}, QDir::Files);
    return libs.isEmpty() ? QString() : dir + QLatin1Char('/') + libs.first();
}

// The service's tarvo.ini for the test database.
inline QByteArray tarvoIni(const TestDb::Server &server, const QSqlDatabase &db)
{
    return QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
        .arg(server.port)
        .arg(db.databaseName(), server.user, server.password)
        .toUtf8();
}

// A plug-in folder of the service with the calculation plug-in alone (a link to the build's).
inline bool linkKalvet(const QString &dir)
{
    const QString kalvet = kalvetPluginFile();
    return !kalvet.isEmpty() && QFile::link(kalvet, dir + QLatin1Char('/') + QFileInfo(kalvet).fileName());
}

} // namespace JobsCompany
