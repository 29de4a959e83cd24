#pragma once

#include <QDate>
#include <QDateTime>

// Cached local-time conversions for the calculation's hot loops, per thread: the zone is read
// once per quarter hour (every UTC offset and every change of offset falls on a quarter hour)
// or per date, whatever the environment's TZ holds.

QDate cachedLocalDate(qint64 ts);
// Unix time of local midnight of `date` (QDateTime(date, 00:00)).
qint64 cachedLocalMidnight(const QDate &date);
// Seconds east of UTC at `ts`.
int cachedUtcOffset(qint64 ts);
// `ts` as a date-time that shows local time, built without a zone look-up.
QDateTime cachedLocalDateTime(qint64 ts);
