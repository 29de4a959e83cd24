#pragma once

#include <QVariant>

// Which people of a payroll period are exported, named or passed over, by their employment.
namespace PayrollPeople {

// Local midnight of today: the first of the days still to come.
qint64 todayStart();

// Whether the employment from `begin` to `end` (Unix times; NULL or 0 is open) has no day in
// the period [beginDay, endDay): such a person is neither exported nor named.
bool outsidePeriod(const QVariant &begin, const QVariant &end, qint64 beginDay, qint64 endDay);

// Whether the employment has a day of the period from `today` (a local midnight) on: the month
// is not over for the person, so its days are not closed.
bool hasDaysToCome(const QVariant &begin, const QVariant &end, qint64 beginDay, qint64 endDay, qint64 today);

} // namespace PayrollPeople
