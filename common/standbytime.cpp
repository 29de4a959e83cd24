/*
 * Divides standby time, and the time worked during it, between the calendar day a standby belongs
 * to and the day after. loadStandby() reads the rows and, where needed, the work records;
 * standbyByCalendarDay() on a database passes both to its overload that only calculates, which
 * standbyWholeHours() also uses, one row at a time. Windows include `from` and exclude `to`, in
 * seconds since the epoch.
 */
#include "standbytime.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QtDebug>


namespace {

// The list is built from numbers alone, so it can go into the SQL text without quoting.
QString idList(const QList<quint32> &uids)
{
    QStringList ids;
    for (quint32 uid : uids)
        ids << QString::number(uid);
    return ids.join(QLatin1Char(','));
}

// Returns false in every case so that a caller can log, report and leave in one statement; `error`
// may be null.
bool failed(QSqlQuery &q, QString *error)
{
    const QString text = q.lastError().text();
    qWarning().noquote() << "loadStandby(): SQL ERROR:" << text;
    if (error)
        *error = text;
    return false;
}

// Each condition starts with " AND" because it is appended to an existing WHERE clause; an empty
// string adds no condition.
QString ruleSql(StandbyDayRule rule)
{
    switch (rule) {
    case StandbyCountedDays:
        return QStringLiteral(" AND ok < 3 AND ok & 96 = 0");
    case StandbyValidDays:
        return QStringLiteral(" AND ok > 0");
    case StandbyAnyDay:
        break;
    }
    return QString();
}

} // namespace

StandbyDays standbyByCalendarDay(const QList<StandbyRow> &rows, const QList<StandbyWork> &work, qint64 from, qint64 to)
{
    StandbyDays days;
    for (const StandbyRow &r : rows) {
        const StandbyParts parts = standbyParts(r.day, r.begin, r.end);
        // (Worked standby on a day without a standby of its own stays that day's.)
        if (parts.own + parts.past <= 0 && r.wore == 0)
            continue;
        // The next midnight comes from the calendar, not from adding 86400, because a day with a
        // clock change is shorter or longer.
        const qint64 next = QDateTime::fromSecsSinceEpoch(r.day).date().addDays(1).startOfDay().toSecsSinceEpoch();
        qint64 past = 0;
        if (parts.past > 0 && r.wore > 0) {
            const qint64 start = r.day + r.begin;
            const qint64 end = next + parts.past;
            // Work records inside the standby (the calculation ends a call-in at the standby's
            // end; a shift that starts within it is work of its own, not the standby's).
            for (const StandbyWork &w : work)
                if (w.uid == r.uid && w.from >= start && w.to <= end)
                    past += qMax<qint64>(0, w.to - qMax(w.from, next));
            // The cap keeps the share left for the first day from going negative. Example: with
            // 7200 s worked and one record from 23:00 to 01:00, 3600 s lie past midnight and 3600
            // s stay on the first day.
            past = qMin(past, r.wore);
        }
        if (r.day >= from && r.day < to) {
            StandbyDay &d = days[{r.uid, r.day}];
            d.standby += parts.own;
            d.worked += r.wore - past;
        }
        // The second day is tested against the window by itself: a standby from the day before
        // `from` still adds its part past midnight, and one on the last day loses that part.
        if (parts.past > 0 && next >= from && next < to) {
            StandbyDay &n = days[{r.uid, next}];
            n.standby += parts.past;
            n.worked += past;
        }
    }
    return days;
}

StandbyHours standbyWholeHours(const QList<StandbyRow> &rows, qint64 from, qint64 to)
{
    StandbyHours hours;
    for (const StandbyRow &r : rows) {
        const StandbyParts parts = standbyParts(r.day, r.begin, r.end);
        const qint64 ownHours = parts.own / 3600;
        // Rounding down is done on the whole standby, and the next day gets the difference, so no
        // hour is lost at midnight. Example: 5400 s on each side give 1 hour and 2 hours, 3 in
        // all, where rounding each side would give 2.
        const qint64 allHours = (parts.own + parts.past) / 3600;
        // No work records are passed because only the keys of the result are used, to tell which
        // days fall inside the window.
        const StandbyDays one = standbyByCalendarDay({r}, {}, from, to);
        for (auto it = one.cbegin(); it != one.cend(); ++it)
            hours[it.key()] += it.key().second == r.day ? ownHours : allHours - ownHours;
    }
    return hours;
}

bool loadStandby(const QSqlDatabase &db, const QList<quint32> &uids, qint64 from, qint64 to, QList<StandbyRow> *rows,
                 QList<StandbyWork> *work, QString *error, StandbyDayRule rule)
{
    rows->clear();
    work->clear();
    // An empty id list would produce "IN ()", which MySQL rejects; nothing to read counts as
    // success with both lists empty.
    if (uids.isEmpty() || to <= from)
        return true;
    bool anyPast = false;
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT uid, `date`, readBegin, readEnd, wore FROM atten WHERE uid IN (%1) AND "
                                 "`date` >= ? AND `date` < ? AND (readBegin <> readEnd OR wore <> 0)%2 ORDER BY uid, `date`")
                      .arg(idList(uids), ruleSql(rule)));
        q.addBindValue(from);
        q.addBindValue(to);
        if (!q.exec())
            return failed(q, error);
        while (q.next()) {
            StandbyRow r;
            r.uid = q.value(0).toUInt();
            r.day = q.value(1).toLongLong();
            r.begin = q.value(2).toLongLong();
            r.end = q.value(3).toLongLong();
            r.wore = q.value(4).toLongLong();
            // Work records matter only for dividing worked time at midnight, so one such row
            // decides whether the second query runs.
            anyPast = anyPast || (r.wore > 0 && standbyParts(r.day, r.begin, r.end).past > 0);
            *rows << r;
        }
    }
    // The work records, where a worked standby reaches past midnight.
    if (anyPast) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT d.uid, d.`from`, d.duration FROM atten_data d JOIN inters i ON i.iid = d.iid "
                                 "WHERE d.uid IN (%1) AND d.del = 0 AND i.work = 1 AND d.iid < 1000 AND d.duration > 0 "
                                 "AND d.`from` >= ? AND d.`from` < ? ORDER BY d.uid, d.`from`")
                      .arg(idList(uids)));
        q.addBindValue(from);
        // The range reaches to the end of the day containing `to`, since a standby of the last day
        // can continue into it.
        q.addBindValue(QDateTime::fromSecsSinceEpoch(to).date().addDays(1).startOfDay().toSecsSinceEpoch());
        // On failure here `rows` is already filled, so a caller must go by the return value.
        if (!q.exec())
            return failed(q, error);
        while (q.next())
            work->append({q.value(0).toUInt(), q.value(1).toLongLong(), q.value(1).toLongLong() + q.value(2).toLongLong()});
    }
    return true;
}

bool standbyByCalendarDay(const QSqlDatabase &db, const QList<quint32> &uids, qint64 from, qint64 to,
                          StandbyDays *days, QString *error, StandbyDayRule rule)
{
    days->clear();
    QList<StandbyRow> rows;
    QList<StandbyWork> work;
    // Reading starts one day early to catch standbys that run over midnight into `from`.
    const qint64 dayBefore = QDateTime::fromSecsSinceEpoch(from).date().addDays(-1).startOfDay().toSecsSinceEpoch();
    if (!loadStandby(db, uids, dayBefore, to, &rows, &work, error, rule))
        return false;
    *days = standbyByCalendarDay(rows, work, from, to);
    return true;
}
