#pragma once

#include <QString>

// A day of rest the law took away stays in `holidays` (marked `withdrawn`) where locked days
// refer to it. It holds for a person only on a day of a month the closure locked for that person
// (a month record in a closure state, or a locked day of the month); for everyone else it is an
// ordinary day.
namespace HeldHolidays {

// SQL condition: the holiday row of alias `h` holds for the person whose uid is the SQL
// expression `uid` (a column of another alias than hk, hm and hl, a "?", or a number).
QString forPersonSql(const QString &h, const QString &uid);
QString forPersonSql(const QString &h, quint32 uid);

// SQL condition for a reader of no person (a calendar shared by everyone): the row is in force.
QString inForceSql(const QString &h);

// A query of the withdrawn holidays that hold, as rows (uid, date) of the days in [?, ?): for a
// reader of many people beside inForceSql.
QString heldWithdrawnSql();

} // namespace HeldHolidays
