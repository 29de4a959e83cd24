/*
 * Turns wall-clock readings into Unix seconds by trying candidate UTC offsets and keeping those
 * the local zone confirms. localClockMoments finds up to two instants, resolveLocalClock picks one
 * within the caller's bounds, and resolveLocalClockSeries repeats that backwards over a list,
 * tightening the upper bound as it goes.
 */
#include "localclock.h"

void localClockMoments(const QDate &date, const QTime &time, qint64 *first, qint64 *second)
{
    *first = 0;
    *second = 0;
    if (!date.isValid() || !time.isValid())
        return;
    // Resolved in UTC steps: the instants whose local clock shows `time` on `date`.
    const qint64 guess = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
    // The zone itself confirms each candidate offset: autumn's 02:30 between +2 and +1 passes at
    // both, leaving instants 3600 seconds apart.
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

qint64 resolveLocalClock(const QDate &date, const QTime &time, qint64 notAfter, qint64 notBefore, bool *skipped)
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
        // For 02:30 skipped between +1 and +2 this takes +1 from a day earlier, so the clock shows
        // 03:30 at the result.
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

QList<qint64> resolveLocalClockSeries(const QList<QDateTime> &records, qint64 readAt, qint64 notBefore)
{
    QList<qint64> out(records.size(), -1);
    qint64 bound = readAt;
    for (qsizetype i = records.size() - 1; i >= 0; --i) {
        const qint64 t = resolveLocalClock(records.at(i), bound, notBefore);
        out[i] = t;
        if (t >= 0 && t <= bound)
            bound = t;
    }
    return out;
}
