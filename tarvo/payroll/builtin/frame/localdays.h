#pragma once

#include <QDate>
#include <QList>
#include <QTime>

// Local dates and times of Unix seconds in a run of days, found in a table of the days'
// midnights. A QDateTime in local time asks the C library for the zone at every conversion,
// and the library checks the zone file each time; a writer converting every record of a
// month pays that for each value. Values outside the days, and times on a day whose length is
// not 24 hours, are converted the usual way.
class LocalDays
{
public:
    LocalDays() = default;
    // The days holding [from, to).
    LocalDays(qint64 from, qint64 to);

    QDate date(qint64 secs) const;
    QTime time(qint64 secs) const;
    // Midnight of `day` in Unix seconds.
    qint64 midnight(const QDate &day) const;

private:
    // Index of the day holding `secs`, -1 outside the table.
    int dayIndex(qint64 secs) const;

    QDate m_first;
    QList<qint64> m_midnights; // of each day, then of the day after the last
};
