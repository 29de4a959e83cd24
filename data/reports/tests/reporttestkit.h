#pragma once

// The small fixture the report tests share: two employees with a group, a department and
// branches, and helpers for local times and the workbook read back by independent readers.

#include "closuretestkit.h"
#include "reportkit.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QDateTime>
#include <QTemporaryDir>

namespace ReportTestKit {

inline qint64 at(int y, int m, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, mi)).toSecsSinceEpoch();
}

inline qint64 day(int y, int m, int d)
{
    return QDate(y, m, d).startOfDay().toSecsSinceEpoch();
}

// People 1 (pid 11, "Alfa Adam") and 2 (pid 22, "Beta Bea") in group 1 "G1", department 1
// "Dep", home branch 1 "B1"; person 3 (pid 33) belongs to nobody's list.
inline bool seedPeople(QSqlDatabase &db)
{
    return TestDb::exec(db, "INSERT INTO `groups` (gid, name, flexi) VALUES (1, 'G1', 0), (2, 'G2', 0)")
           && TestDb::exec(db, "INSERT INTO departs (did, name) VALUES (1, 'Dep'), (2, 'Dep2')")
           && TestDb::exec(db, "INSERT INTO branches (bid, name) VALUES (1, 'B1'), (2, 'B2')")
           && TestDb::exec(db, "INSERT INTO people (uid, pid, name, surname, status, gid, did, bid, type, begin) VALUES "
                               "(1, 11, 'Adam', 'Alfa', 1, 1, 1, 1, 1, ?), (2, 22, 'Bea', 'Beta', 1, 1, 1, 1, 1, ?), "
                               "(3, 33, 'Cyril', 'Gama', 1, 2, 2, 2, 1, ?)",
                           {at(2020, 1, 1), at(2020, 1, 1), at(2020, 1, 1)});
}

inline ReportKit::Person person(uint uid)
{
    ReportKit::Person p;
    p.uid = uid;
    p.pid = uid * 11;
    p.name = uid == 1 ? QStringLiteral("Alfa Adam ") : uid == 2 ? QStringLiteral("Beta Bea") : QStringLiteral("Gama Cyril");
    p.group = QStringLiteral("G1");
    p.depart = QStringLiteral("Dep");
    p.branch = QStringLiteral("B1");
    p.gid = 1;
    return p;
}

// A day row of `atten` (the columns the reports read).
inline bool addDay(QSqlDatabase &db, uint uid, const QDate &d, const QVariantMap &v)
{
    const qint64 date = d.startOfDay().toSecsSinceEpoch();
    return TestDb::exec(db,
                        "INSERT INTO atten (uid, date, month, dom, dow, hid, fond, work, diff, ok, man, saldo_p, night, bonus, "
                        "expFund, entry, `leave`, shift, overtimeNote, lunch, freeDay) VALUES "
                        "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {uid, date, d.year() * 100 + d.month(), d.day(), v.value("dow", d.dayOfWeek()), v.value("hid", QVariant(QMetaType(QMetaType::Int))),
                         v.value("fond", 0), v.value("work", 0), v.value("diff", 0), v.value("ok", 1), v.value("man", 0),
                         v.value("saldo_p", 0), v.value("night", 0), v.value("bonus", 0), v.value("expFund", 0),
                         v.value("entry", 0), v.value("leave", 0), v.value("shift", 1), v.value("note", ""),
                         v.value("lunch", 0), v.value("freeDay", 0)});
}

inline bool addData(QSqlDatabase &db, uint uid, uint iid, qint64 from, qint64 duration, int del = 0, const QString &note = {})
{
    return TestDb::exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration, del, note) VALUES (?, ?, ?, ?, ?, ?)",
                        {uid, iid, from, duration, del, note});
}

inline QString text(const QJsonObject &sheet, int row, int col)
{
    return ClosureTestKit::valueOf(sheet, row, col).toVariant().toString();
}

inline double number(const QJsonObject &sheet, int row, int col)
{
    return ClosureTestKit::valueOf(sheet, row, col).toDouble();
}

// The cell holds no value (absent or blank).
inline bool empty(const QJsonObject &sheet, int row, int col)
{
    const QJsonValue v = ClosureTestKit::valueOf(sheet, row, col);
    return v.isNull() || v.isUndefined() || (v.isString() && v.toString().isEmpty());
}

inline QJsonObject firstSheet(const QString &file)
{
    return ClosureTestKit::workbookSheets(file).at(0).toObject();
}

} // namespace ReportTestKit
