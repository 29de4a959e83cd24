/*
 * Builds a table of local midnights once, then answers date and time lookups by binary search in
 * it, falling back to QDateTime where the table does not apply.
 */
#include "localdays.h"

#include <QDateTime>

#include <algorithm>

namespace {

qint64 midnightOf(const QDate &day)
{
    return QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
}

} // namespace

LocalDays::LocalDays(qint64 from, qint64 to)
{
    if (to <= from)
        return;
    m_first = QDateTime::fromSecsSinceEpoch(from).date();
    // The end is exclusive: a period ending exactly at midnight does not take in the day that
    // begins there.
    const QDate last = QDateTime::fromSecsSinceEpoch(to - 1).date();
    for (QDate d = m_first; d <= last.addDays(1); d = d.addDays(1))
        m_midnights << midnightOf(d);
}

int LocalDays::dayIndex(qint64 secs) const
{
    if (m_midnights.size() < 2 || secs < m_midnights.first() || secs >= m_midnights.last())
        return -1;
    // With midnights 0, 86400 and 172800, second 90000 finds the third entry, so the index is 1.
    return int(std::upper_bound(m_midnights.cbegin(), m_midnights.cend(), secs) - m_midnights.cbegin()) - 1;
}

QDate LocalDays::date(qint64 secs) const
{
    const int i = dayIndex(secs);
    return i < 0 ? QDateTime::fromSecsSinceEpoch(secs).date() : m_first.addDays(i);
}

QTime LocalDays::time(qint64 secs) const
{
    const int i = dayIndex(secs);
    // On a day of 23 or 25 hours, seconds since midnight do not match the clock.
    if (i < 0 || m_midnights.at(i + 1) - m_midnights.at(i) != 24 * 3600)
        return QDateTime::fromSecsSinceEpoch(secs).time();
    return QTime(0, 0).addSecs(int(secs - m_midnights.at(i)));
}

qint64 LocalDays::midnight(const QDate &day) const
{
    const qint64 i = m_first.isValid() ? m_first.daysTo(day) : -1;
    return i >= 0 && i < m_midnights.size() ? m_midnights.at(int(i)) : midnightOf(day);
}
