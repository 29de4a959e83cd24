#pragma once

#include <QVariant>

// The days of a payroll period an export reads, and the people it passes over.
namespace PayrollPeriod {

// Local midnight of today: the first of the days still to come.
qint64 todayStart();

// End of the period's days an export reads: `endDay`, or today's midnight in a month still
// running (never before `beginDay`). A day to come is not worked out yet: read, its fund
// without work went as an absence and its balance as a shortfall.
qint64 readEnd(qint64 beginDay, qint64 endDay);

// Whether the employment from `begin` to `end` (Unix times; NULL or 0 is open) ended before the
// period [beginDay, endDay): such a person is neither exported nor named. One who begins later
// is named with the unclosed ones.
bool outsidePeriod(const QVariant &begin, const QVariant &end, qint64 beginDay, qint64 endDay);

} // namespace PayrollPeriod
