#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>

#include <algorithm>

// The holiday, Saturday and Sunday hours of a person's days are the worked hours that lie on
// each calendar day, whichever day the shift is booked to. A shift booked whole on the day it
// began (a night shift past midnight) gives each calendar day it touches the hours that lie on
// it, each share at most the shift's worked time (the break deducted from the day as a whole).
// A day that the calculation split at midnight is booked by calendar days already and keeps its
// worked time; a day whose time it carried whole into the next day counts with that day (see
// bookOnNextDays). A break deducted from the day but not entered as a record is no work on the
// calendar day it lies on. The local midnights come from a calendar `C` of the caller's:
// C::midnight(t) of the day of t, C::nextMidnight(day) of the day after.
namespace PremiumHours {

struct Interval
{
    qint64 bookDay; // midnight of the day the interval is booked on
    qint64 from;
    qint64 to;
};

struct Span
{
    qint64 from;
    qint64 to;
};

struct Day
{
    qint64 work = 0;
    bool byCalendar = false; // split at midnight, or its time carried to the next day
    QList<Span> breaks;      // deducted breaks that lie inside the worked intervals
};

// The days whose time the calculation carried whole into the next day (`carriedInto`: the
// midnights of the days that took it) are booked there: their intervals, worked time and
// breaks move to the next day's row, in date order, so a run of such days ends on its last.
// Answers the pairs (day, next day) moved.
template <typename C>
QList<QPair<qint64, qint64>> bookOnNextDays(QList<Interval> &worked, QHash<qint64, Day> &days,
                                            const QSet<qint64> &carriedInto)
{
    QList<qint64> dates = days.keys();
    std::sort(dates.begin(), dates.end());
    QList<QPair<qint64, qint64>> moved;
    for (const qint64 date : qAsConst(dates)) {
        const qint64 next = C::nextMidnight(date);
        Day &day = days[date];
        if (!carriedInto.contains(next) || day.byCalendar || !days.contains(next))
            continue;
        Day &into = days[next];
        for (Interval &i : worked)
            if (i.bookDay == date)
                i.bookDay = next;
        into.work += day.work;
        into.breaks += day.breaks;
        day.work = 0;
        day.breaks.clear();
        moved.append({date, next});
    }
    return moved;
}

// The days (midnights) whose premium hours differ from their worked time, with those hours:
// `worked` the worked intervals, `days` the day rows by midnight.
template <typename C>
QHash<qint64, qint64> byCalendarDay(const QList<Interval> &worked, const QHash<qint64, Day> &days)
{
    QMap<qint64, QMap<qint64, qint64>> onDays; // booking day -> calendar day -> seconds
    for (const Interval &i : worked) {
        const QList<Span> breaks = days.value(i.bookDay).breaks;
        for (qint64 c = C::midnight(i.from); c < i.to; c = C::nextMidnight(c)) {
            const qint64 from = std::max(i.from, c);
            const qint64 to = std::min(i.to, C::nextMidnight(c));
            qint64 part = to - from;
            for (const Span &b : breaks)
                part -= std::max<qint64>(0, std::min(to, b.to) - std::max(from, b.from));
            if (part > 0)
                onDays[i.bookDay][c] += part;
        }
    }
    QHash<qint64, qint64> shares;
    QSet<qint64> crossed; // booking days of shifts that lie on other calendar days too
    for (auto it = onDays.cbegin(); it != onDays.cend(); ++it) {
        const qint64 day = it.key();
        const QMap<qint64, qint64> &onDay = it.value();
        const auto row = days.constFind(day);
        if (row == days.constEnd() || row->byCalendar || (onDay.size() == 1 && onDay.firstKey() == day))
            continue;
        crossed.insert(day);
        for (auto o = onDay.cbegin(); o != onDay.cend(); ++o)
            shares[o.key()] += std::min(o.value(), row->work);
    }
    QHash<qint64, qint64> out;
    for (const qint64 day : qAsConst(crossed))
        out.insert(day, shares.value(day));
    for (auto it = shares.cbegin(); it != shares.cend(); ++it)
        if (!crossed.contains(it.key()))
            out.insert(it.key(), it.value() + days.value(it.key()).work);
    return out;
}

} // namespace PremiumHours
