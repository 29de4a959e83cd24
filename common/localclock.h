#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QTime>

#include <limits>

// Local times without an offset, as card readers, panels, foreign databases and browsers hand
// them over, turned into moments in the machine's local time zone.

// The moments at which the local clock shows `time` on `date`, first and second (0 where there
// is none): two in the hour repeated in autumn, none in the hour skipped in spring.
void localClockMoments(const QDate &date, const QTime &time, qint64 *first, qint64 *second);

// A clock that keeps local time without an offset gives `date` and `time`: the moment it means.
// In the hour repeated in autumn the clock shows them twice: the later moment is taken that lies
// neither after `notAfter` (when the record was read: nothing is recorded in the future) nor
// before `notBefore` (the record before it in the source's own order); where none is both, the
// later one not after `notAfter`; where none is that either, the first. A time of the hour
// skipped in spring (a clock not yet put forward) gives the moment one hour later on the clock
// and sets `skipped`. -1 for an invalid date or time.
qint64 resolveLocalClock(const QDate &date, const QTime &time, qint64 notAfter,
                         qint64 notBefore = std::numeric_limits<qint64>::min(), bool *skipped = nullptr);
// The same for a date-time of which only the date and the time are read (not its zone).
inline qint64 resolveLocalClock(const QDateTime &local, qint64 notAfter,
                                qint64 notBefore = std::numeric_limits<qint64>::min(), bool *skipped = nullptr)
{
    return resolveLocalClock(local.date(), local.time(), notAfter, notBefore, skipped);
}

// A source's records in its own order, oldest first, read at `readAt`, after a record already
// taken at `notBefore`. A record is not later than the one after it, so they are resolved from
// the newest back, each bounded by the moment of the next one (a record that breaks the order,
// a clock put back, leaves the bound as it was). -1 for an invalid one.
QList<qint64> resolveLocalClockSeries(const QList<QDateTime> &records, qint64 readAt,
                                      qint64 notBefore = std::numeric_limits<qint64>::min());
