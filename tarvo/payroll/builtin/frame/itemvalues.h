#pragma once

#include "standbytime.h"

#include <QDateTime>
#include <QString>

// Values and texts shared by the item functions and writers.
namespace ItemValues {

// Two decimals with a point, whatever the locale.
inline QString fixed2(double value)
{
    return QString::number(value, 'f', 2);
}

// Local date of Unix seconds in `format`.
inline QString day(qint64 secs, const QString &format)
{
    return QDateTime::fromSecsSinceEpoch(secs).date().toString(format);
}

} // namespace ItemValues

class DeprecatedPamExportsExec;

namespace ItemValues {

// One computed item read from `atten`: the value column and the item's own condition. A Standby
// item reads the days of its condition and the valid days with standby by calendar day: rows
// uid, date, the day's standby seconds, and its whole hours (the days of one standby adding up to
// the whole hours of its span; booked per row, a standby across midnight at the month's end went
// wholly to the month it began in). A Premium item (holiday, Saturday or Sunday hours) reads its column
// "work" (further columns may follow) as the day's worked hours on its calendar day
// (PremiumDays) and keeps the days where they are above 0 (taken from the day a shift is booked
// to, a night's hours went to the wrong day and a locked month exported other hours than it locked).
struct Item
{
    enum Kind { Plain, Absolute, Standby, Premium };
    const char *condition;
    const char *column; // unused for Standby
    Kind kind = Plain;
};

// Runs `sql` ("SELECT ..." holding "%UID" where the person's condition goes, `uidColumn` being
// the person's column) for person `uid`, ordered by `order`; false when it fails. For a selected
// person of the running writer the statement runs once for all of them and `x.query` then
// holds the person's rows from memory.
bool selectForPerson(DeprecatedPamExportsExec &x, const QString &sql, const QString &uidColumn, int uid,
                     const QString &order);

// As selectForPerson for an aggregate without GROUP BY ("SELECT SUM(...) ... %UID", every other
// column fixed by the person): one row for the person, the aggregate over no rows for a person
// without any. For the selected people the statement runs once, grouped by `uidColumn`.
bool selectTotalsForPerson(DeprecatedPamExportsExec &x, const QString &sql, const QString &uidColumn, int uid);

// Runs the item's statement for the person's valid days of the period; false (logged) when it
// fails. Rows: uid, date, then the value column(s).
bool selectItem(DeprecatedPamExportsExec &x, const Item &item, int uid, const QString &order = QString());
// The value of the current row of `x.query` in seconds.
double itemSeconds(DeprecatedPamExportsExec &x, const Item &item);
// The value of the current row of `x.query` in hours: a Standby item's whole hours, any other
// item's seconds / 3600.
double hoursOf(DeprecatedPamExportsExec &x, const Item &item);

} // namespace ItemValues
