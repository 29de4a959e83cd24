#pragma once

#include <QString>

// A day of rest the law took away stays in `holidays` (marked `withdrawn`) where locked days
// refer to it. It holds for a person only while the person's day of it still carries it (`hid`)
// and lies in a month the closure has locked for that person (the day locked, a month record in
// a closure state, or a locked day of the month); for everyone else it is an ordinary day. A day
// the upgrade made ordinary stays so when its month is locked later, and a held day whose month
// is opened again becomes ordinary with its next calculation.
namespace HeldHolidays {

// SQL condition: the day row of alias `a` of `atten` lies in a month locked for its person.
QString lockedMonthSql(const QString &a);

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
