#include "localclock.h"

void localClockMoments(const QDate &date, const QTime &time, qint64 *first, qint64 *second)
{
    *first = 0;
    *second = 0;
    if (!date.isValid() || !time.isValid())
        return;
    // Resolved in UTC steps: the instants whose local clock shows `time` on `date`.
    const qint64 guess = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
    for (qint64 offset = -14 * 3600; offset <= 14 * 3600; offset += 900) {
        const qint64 t = guess - offset;
        if (QDateTime::fromSecsSinceEpoch(t).offsetFromUtc() != offset)
            continue;
        if (!*first || t < *first) {
            *second = *first;
            *first = t;
        } else if (!*second || t < *second) {
            *second = t;
        }
    }
}

qint64 chooseLocalClock(const QDate &date, const QTime &time, qint64 notAfter, qint64 notBefore, bool *skipped)
{
    if (skipped)
        *skipped = false;
    if (!date.isValid() || !time.isValid())
        return -1;
    qint64 first = 0;
    qint64 second = 0;
    localClockMoments(date, time, &first, &second);
    if (!first) {
        // The clock still showed the time of before the change: read with the offset of before.
        if (skipped)
            *skipped = true;
        const qint64 guess = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
        return guess - QDateTime::fromSecsSinceEpoch(guess - 86400).offsetFromUtc();
    }
    if (!second)
        return first;
    if (second <= notAfter && second >= notBefore)
        return second;
    if (first <= notAfter && first >= notBefore)
        return first;
    return second <= notAfter ? second : first;
}

namespace {
// How far the zone's clock moves at a change in the year of `t` (summer against winter).
qint64 zoneShift(qint64 t)
{
    const int year = QDateTime::fromSecsSinceEpoch(t).date().year();
    const qint64 shift = qAbs(QDateTime(QDate(year, 7, 1), QTime(12, 0)).offsetFromUtc()
                              - QDateTime(QDate(year, 1, 1), QTime(12, 0)).offsetFromUtc());
    return shift > 0 ? shift : 3600;
}

// A moment after `notAfter` (the time of the read) is none a record can have: a clock that did
// not follow the zone's change (still an hour ahead) is read back by the change where that lands
// nearer the read than the moment lies beyond it; anything else (a clock a little fast) is
// clamped to the read.
qint64 notInTheFuture(qint64 t, qint64 notAfter)
{
    if (t <= notAfter || notAfter == std::numeric_limits<qint64>::max())
        return t;
    const qint64 shift = zoneShift(t);
    if (t - shift <= notAfter && 2 * (t - notAfter) > shift)
        return t - shift;
    return notAfter;
}
} // namespace

qint64 resolveLocalClock(const QDate &date, const QTime &time, qint64 notAfter, qint64 notBefore, bool *skipped)
{
    const qint64 t = chooseLocalClock(date, time, notAfter, notBefore, skipped);
    return t < 0 ? t : notInTheFuture(t, notAfter);
}

QList<qint64> resolveLocalClockSeries(const QList<QDateTime> &records, qint64 readAt, qint64 notBefore)
{
    QList<qint64> out(records.size(), -1);
    qint64 bound = readAt;
    for (qsizetype i = records.size() - 1; i >= 0; --i) {
        // The next record bounds the choice in the repeated hour; only the read bounds the
        // moment itself (a record after the next one is a clock put back, not one ahead).
        qint64 t = chooseLocalClock(records.at(i).date(), records.at(i).time(), bound, notBefore, nullptr);
        if (t >= 0)
            t = notInTheFuture(t, readAt);
        out[i] = t;
        if (t >= 0 && t <= bound)
            bound = t;
    }
    return out;
}
