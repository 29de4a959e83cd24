/*
 * Remembers time zone look-ups in per-thread hash tables, so no lock is needed. Timestamps are
 * reduced to a quarter-hour key and dates to a Julian day; cached() computes a value only on a
 * miss.
 */
#include "localtimecache.h"

#include <QHash>

namespace {

struct LocalTimeCache {
    QHash<qint64, qint64> julianByQuarter;
    QHash<qint64, qint64> midnightByJulian;
    QHash<qint64, int> offsetByQuarter;
};
thread_local LocalTimeCache localTimeCache;

qint64 quarterOf(qint64 ts)
{
    // Rounds down below zero too: -1 gives -(900 / 900) = -1, where plain division would give 0,
    // the key of the quarter after the epoch.
    return ts >= 0 ? ts / 900 : -((-ts + 899) / 900);
}

template <typename T, typename Compute>
T cached(QHash<qint64, T> &cache, qint64 key, Compute compute)
{
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    const T value = compute();
    // Emptying the whole table bounds its memory without tracking the age of entries.
    if (cache.size() > 200000)
        cache.clear();
    cache.insert(key, value);
    return value;
}

} // namespace

QDate cachedLocalDate(qint64 ts)
{
    return QDate::fromJulianDay(cached<qint64>(localTimeCache.julianByQuarter, quarterOf(ts), [ts] {
        return QDateTime::fromSecsSinceEpoch(ts).date().toJulianDay();
    }));
}

qint64 cachedLocalMidnight(const QDate &date)
{
    return cached<qint64>(localTimeCache.midnightByJulian, date.toJulianDay(),
                          [&date] { return QDateTime(date, QTime(0, 0)).toSecsSinceEpoch(); });
}

int cachedUtcOffset(qint64 ts)
{
    return cached<int>(localTimeCache.offsetByQuarter, quarterOf(ts),
                       [ts] { return QDateTime::fromSecsSinceEpoch(ts).offsetFromUtc(); });
}

QDateTime cachedLocalDateTime(qint64 ts)
{
    return QDateTime::fromSecsSinceEpoch(ts, Qt::OffsetFromUTC, cachedUtcOffset(ts));
}
