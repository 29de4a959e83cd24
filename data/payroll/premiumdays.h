#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QSqlDatabase>

// The holiday, Saturday and Sunday hours of day rows as the month record sums them: the worked
// hours that lie on each calendar day, whichever day a night shift is booked to.
namespace PremiumDays {

using Key = QPair<uint, qint64>; // person, the day's midnight
// The days whose calendar-day hours differ from their stored work, with those hours.
using Days = QHash<Key, qint64>;

// Reads the days of `uids` from the midnight `begin` up to `end` (excluded) from `db`; false
// (logged) when a statement fails.
bool read(const QSqlDatabase &db, const QList<uint> &uids, qint64 begin, qint64 end, Days &days);

// The hours of the day `date` of `uid`: its own from `days`, else its stored `work`.
inline qint64 hours(const Days &days, uint uid, qint64 date, qint64 work)
{
    const auto it = days.constFind({uid, date});
    return it != days.constEnd() ? *it : work;
}

} // namespace PremiumDays
