#pragma once

#include <QSqlDatabase>

// The kind of day a whole-day interruption meets, for the monthly overview, the day dialog and
// the web's day form alike. Its hours follow the day's fund whatever the type, so a free day and
// a holiday take none: one day is one kind (a holiday is not also a day of sick leave).
namespace AllDayRule {

enum Kind { Working, FreeDay, Holiday };

// A day planned with a fund is a working day, one planned without a fund a free day. A day
// without a plan (a retired row is none) is a holiday when a free-day holiday holds for the
// person, a free day on a weekday of `freeWeekdays` (bit n - 1 for ISO weekday n, the group's
// `days`), else a working day. A read that fails is logged and counts as a working day: the
// writes that follow meet the same database.
Kind kind(const QSqlDatabase &db, uint uid, uint day, uint freeWeekdays);

} // namespace AllDayRule
