#include "payrollperiod.h"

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

namespace PayrollPeriod {

qint64 todayStart()
{
    return QDate::currentDate().startOfDay().toSecsSinceEpoch();
}

qint64 readEnd(qint64 beginDay, qint64 endDay)
{
    return std::clamp(todayStart(), beginDay, std::max(beginDay, endDay));
}

bool outsidePeriod(const QVariant &, const QVariant &end, qint64 beginDay, qint64)
{
    // An end of 0 is open: taken as a date before the period, every active person stored with
    // end 0 and unclosed days was left out without being named.
    return !open(end) && end.toLongLong() < beginDay;
}

} // namespace PayrollPeriod
