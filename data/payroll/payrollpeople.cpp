#include "payrollpeople.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>

namespace {

// An open bound: NULL or 0.
bool open(const QVariant &bound)
{
    return bound.isNull() || bound.toLongLong() == 0;
}

} // namespace

namespace PayrollPeople {

qint64 todayStart()
{
    return QDate::currentDate().startOfDay().toSecsSinceEpoch();
}

bool outsidePeriod(const QVariant &begin, const QVariant &end, qint64 beginDay, qint64 endDay)
{
    return (!open(end) && end.toLongLong() < beginDay) || (!open(begin) && begin.toLongLong() >= endDay);
}

bool hasDaysToCome(const QVariant &begin, const QVariant &end, qint64 beginDay, qint64 endDay, qint64 today)
{
    const qint64 from = std::max(beginDay, today);
    if (from >= endDay)
        return false;
    // Employed on a day of [from, endDay): begun before its end and not ended before its start.
    return (open(begin) || begin.toLongLong() < endDay) && (open(end) || end.toLongLong() >= from);
}

} // namespace PayrollPeople
