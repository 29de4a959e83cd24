#pragma once

#include <QDate>
#include <QDateTime>
#include <QtGlobal>

// Seconds of a day's standby from `begin` to `end`, offsets from the midnight of the day that
// holds `dayStart`. An end before the begin lies on the next day, after this day's own length
// (23 or 25 hours on a clock change); equal offsets are no standby.
inline qint64 standbySeconds(qint64 dayStart, qint64 begin, qint64 end)
{
    if (end > begin)
        return end - begin;
    if (end == begin)
        return 0;
    const QDate day = QDateTime::fromSecsSinceEpoch(dayStart).date();
    const qint64 length = day.addDays(1).startOfDay().toSecsSinceEpoch() - day.startOfDay().toSecsSinceEpoch();
    return qMax<qint64>(0, length + end - begin);
}
