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

#include <QHash>
#include <QList>
#include <QPair>
#include <QSqlDatabase>

// A day's standby split at the day's next midnight: the seconds on the day and those past it.
struct StandbyParts {
    qint64 own = 0;
    qint64 past = 0;
};
inline StandbyParts standbyParts(qint64 dayStart, qint64 begin, qint64 end)
{
    // Past midnight the end is stored either before the begin or with a day added.
    if (end >= 86400 && end - 86400 < begin)
        end -= 86400;
    const qint64 length = standbySeconds(dayStart, begin, end);
    const QDate day = QDateTime::fromSecsSinceEpoch(dayStart).date();
    const qint64 dayLength = day.addDays(1).startOfDay().toSecsSinceEpoch() - day.startOfDay().toSecsSinceEpoch();
    const qint64 past = qBound<qint64>(0, begin + length - dayLength, length);
    return {length - past, past};
}

// The standby and the worked standby of a calendar day: its own standby before midnight and the
// part of the day before's standby after it.
struct StandbyDay {
    qint64 standby = 0;
    qint64 worked = 0;
};
using StandbyDays = QHash<QPair<quint32, qint64>, StandbyDay>; // (uid, day's midnight)

// A day row's standby and a work record, as the split by calendar day reads them.
struct StandbyRow {
    quint32 uid = 0;
    qint64 day = 0; // midnight
    qint64 begin = 0, end = 0, wore = 0;
};
struct StandbyWork {
    quint32 uid = 0;
    qint64 from = 0, to = 0;
};
// The split of `rows` (the day before `from` among them, for its night) by calendar day for the
// days from `from` to before `to`; the worked standby past midnight is the work of `work` that
// lies inside the standby after it (a record reaching out of it with its part inside).
StandbyDays standbyByCalendarDay(const QList<StandbyRow> &rows, const QList<StandbyWork> &work, qint64 from, qint64 to);

// Whole hours of standby by calendar day for the days from `from` to before `to`: each standby's
// first day gets the whole hours of its own part, the next day the rest of the whole hours of its
// span (22:30-06:30 gives 1 + 7), so the days of one standby add up to the whole hours of its span.
// A day appears where the split of `rows` gives it.
using StandbyHours = QHash<QPair<quint32, qint64>, qint64>; // (uid, day's midnight)
StandbyHours standbyWholeHours(const QList<StandbyRow> &rows, qint64 from, qint64 to);

// Which day rows a split reads: every day, the days a month record counts (ok < 3, none of 32
// and 64), or the valid days a payroll file books (ok > 0).
enum StandbyDayRule { StandbyAnyDay, StandbyCountedDays, StandbyValidDays };

// The day rows of `uids` with a standby or worked standby from `from` to before `to` (midnights)
// under `rule`, and the work records that may lie inside their standby. False with `error` when a
// statement fails.
bool loadStandby(const QSqlDatabase &db, const QList<quint32> &uids, qint64 from, qint64 to, QList<StandbyRow> *rows,
                 QList<StandbyWork> *work, QString *error = nullptr, StandbyDayRule rule = StandbyAnyDay);

// The standby of `uids` by calendar day for the days from `from` to before `to` (midnights), read
// from the day rows (the day before `from` too) and, for the worked part past midnight, from the
// work records inside each standby. False with `error` when a statement fails.
bool standbyByCalendarDay(const QSqlDatabase &db, const QList<quint32> &uids, qint64 from, qint64 to,
                          StandbyDays *days, QString *error = nullptr, StandbyDayRule rule = StandbyAnyDay);
