#include "lockedpremiumwork.h"

#include "engine/premiumhours.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace LockedPremiumWork {

namespace {

// Local days of the process, as the readers of the stored rows count them.
struct LocalDays {
    static qint64 midnight(qint64 t) { return QDateTime::fromSecsSinceEpoch(t).date().startOfDay().toSecsSinceEpoch(); }
    static qint64 nextMidnight(qint64 day)
    {
        return QDateTime::fromSecsSinceEpoch(day).date().addDays(1).startOfDay().toSecsSinceEpoch();
    }
};

bool failed(const QSqlQuery &q, QString *error)
{
    if (error)
        *error = q.lastError().text();
    return false;
}

// The days of the month that begins on `first` of `uid` whose hours differ from their stored
// work, with those hours, by the day's midnight. False (with `error`) when a statement fails.
bool readMonth(QSqlDatabase &db, bool groupsPlan, uint uid, const QDate &first, QHash<qint64, qint64> &hours,
               QString *error)
{
    using namespace PremiumHours;
    const qint64 monthStart = first.startOfDay().toSecsSinceEpoch();
    const qint64 monthEnd = first.addMonths(1).startOfDay().toSecsSinceEpoch();
    const qint64 from0 = first.addDays(-2).startOfDay().toSecsSinceEpoch();
    QSqlQuery a(db);
    a.setForwardOnly(true);
    a.prepare(QStringLiteral(
        "SELECT d.`from`, d.duration, d.flags, d.man, i.work FROM atten_data d JOIN inters i ON i.iid = d.iid WHERE "
        "d.uid = ? AND d.del = 0 AND d.duration > 0 AND (i.work = 1 OR d.iid = 2) AND d.`from` >= ? AND d.`from` < ?"));
    a.addBindValue(uid);
    a.addBindValue(from0);
    a.addBindValue(monthEnd);
    if (!a.exec())
        return failed(a, error);
    QList<Interval> worked;
    QHash<qint64, qint64> lunchRecords; // booking day -> seconds of break records
    while (a.next()) {
        const qint64 from = a.value(0).toLongLong();
        const qint64 to = from + a.value(1).toLongLong();
        qint64 day = LocalDays::midnight(from);
        // A calculated interval of the shift of the day before.
        if (a.value(3).toInt() == 0 && (a.value(2).toUInt() & 0x02))
            day = QDateTime::fromSecsSinceEpoch(day).date().addDays(-1).startOfDay().toSecsSinceEpoch();
        if (!a.value(4).toBool()) {
            lunchRecords[day] += to - from;
            continue;
        }
        worked << Interval{day, from, to};
    }
    a.finish();
    if (worked.isEmpty())
        return true;
    QSqlQuery d(db);
    d.setForwardOnly(true);
    d.prepare(QStringLiteral(
        "SELECT a.`date`, a.work, a.flags, a.entry, a.lunch, g.lunch2, g.lunch2_val, g.break2, "
        "IF(pl.id IS NOT NULL AND (pl.shift = 255 OR (g.shifts = 0 AND pl.shift <> 0)), 1, 0) own, "
        "pl.fixed_entry, pl.break_auto, pl.break_len, s.fixed_entry, s.break_auto, s.break_len, s.break_begin, "
        "s.break_end FROM atten a LEFT JOIN people p ON p.uid = a.uid %1 LEFT JOIN plan pl ON pl.uid = a.uid AND "
        "pl.day = a.`date` AND pl.del = 0 LEFT JOIN shifts s ON s.gid = g.gid AND s.shift = IF(a.shift = 0, 1, "
        "a.shift) AND s.dow = IF(g.type <> 0, a.dow, 0) WHERE a.uid = ? AND a.`date` >= ? AND a.`date` <= ?")
                  .arg(groupsPlan ? QStringLiteral("LEFT JOIN groups_month gm ON gm.uid = a.uid AND gm.month = a.month "
                                                   "LEFT JOIN `groups` g ON g.gid = gm.gid")
                                  : QStringLiteral("LEFT JOIN `groups` g ON g.gid = p.gid")));
    d.addBindValue(uid);
    d.addBindValue(from0);
    d.addBindValue(monthEnd);
    if (!d.exec())
        return failed(d, error);
    QHash<qint64, Day> days;
    QSet<qint64> carriedInto;
    QHash<qint64, Span> breakRules; // where each day's shift puts its automatic break
    QHash<qint64, qint64> unplaced; // seconds deducted that no rule of the day placed
    while (d.next()) {
        const qint64 date = d.value(0).toLongLong();
        const quint32 flags = d.value(2).toUInt();
        Day &day = days[date];
        day.work = d.value(1).toLongLong();
        day.byCalendar = (flags & 0x80) != 0;
        if (flags & 0x02)
            carriedInto.insert(date);
        const bool own = d.value(8).toBool();
        const qint64 breakAuto = d.value(own ? 10 : 13).toLongLong();
        const qint64 breakLen = d.value(own ? 11 : 14).toLongLong();
        qint64 breakBegin = own ? 0 : d.value(15).toLongLong();
        qint64 breakEnd = own ? 0 : d.value(16).toLongLong();
        const qint64 fixedEntry = d.value(own ? 9 : 12).toLongLong();
        const qint64 start = d.value(3).toLongLong() != 0 ? d.value(3).toLongLong() : fixedEntry;
        if (breakAuto != 0 && breakLen != 0) {
            if (breakBegin != breakEnd) {
                const qint64 length = LocalDays::nextMidnight(date) - date;
                if (breakBegin < fixedEntry)
                    breakBegin += length;
                if (breakEnd < breakBegin)
                    breakEnd += length;
                breakRules.insert(date, {date + breakBegin, date + breakBegin + std::min(breakLen, breakEnd - breakBegin)});
            } else {
                breakRules.insert(date, {date + start + breakAuto, date + start + breakAuto + breakLen});
            }
        }
        // The automatic breaks deducted without a record, where the calculation places them.
        qint64 deducted = d.value(4).toLongLong() - lunchRecords.value(date);
        if (deducted <= 0)
            continue;
        if (breakRules.contains(date) && lunchRecords.value(date) == 0) {
            day.breaks << breakRules.value(date);
            deducted -= breakLen;
        }
        if (deducted > 0 && d.value(5).toBool()) {
            const qint64 from = date + start + d.value(6).toLongLong();
            day.breaks << Span{from, from + deducted};
            deducted = 0;
        }
        if (deducted > 0 && day.breaks.isEmpty())
            unplaced.insert(date, deducted);
    }
    d.finish();
    // A day whose time the calculation carried whole into the next day is booked there; a break
    // the next day deducted lies where the shift that was carried puts it.
    for (const auto &[date, next] : bookOnNextDays<LocalDays>(worked, days, carriedInto)) {
        const qint64 left = unplaced.take(next);
        if (left > 0 && breakRules.contains(date)) {
            const Span rule = breakRules.value(date);
            days[next].breaks << Span{rule.from, rule.from + std::min(left, rule.to - rule.from)};
        }
    }
    const QHash<qint64, qint64> onDays = byCalendarDay<LocalDays>(worked, days);
    for (auto it = onDays.cbegin(); it != onDays.cend(); ++it)
        if (it.key() >= monthStart && it.key() < monthEnd)
            hours.insert(it.key(), it.value());
    return true;
}

} // namespace

QString FillCommand::describe() const
{
    return QStringLiteral("calendar-day hours of the locked days from their stored rows");
}

bool FillCommand::execute(QSqlDatabase &db, Migrations::CommandPtr *reverse, QString *error) const
{
    if (reverse)
        reverse->reset();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT value FROM vars WHERE name = 'groupsPlanEnabled'")))
        return failed(q, error);
    const QString plan = q.next() ? q.value(0).toString().trimmed() : QString();
    const bool groupsPlan = plan.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || plan.toLongLong() != 0;
    // The months holding locked days whose hours are not stored.
    if (!q.exec(QStringLiteral("SELECT DISTINCT uid, month FROM atten WHERE `lock` <> 0 AND premiumWork IS NULL AND "
                               "month IS NOT NULL ORDER BY uid, month")))
        return failed(q, error);
    QList<QPair<uint, int>> months;
    while (q.next())
        months.append({q.value(0).toUInt(), q.value(1).toInt()});
    QSqlQuery store(db);
    store.prepare(QStringLiteral("UPDATE atten SET premiumWork = ? WHERE uid = ? AND `date` = ? AND `lock` <> 0 AND "
                                 "premiumWork IS NULL"));
    for (const auto &[uid, month] : months) {
        const QDate first(month / 100, month % 100, 1);
        if (!first.isValid())
            continue;
        QHash<qint64, qint64> hours;
        if (!readMonth(db, groupsPlan, uid, first, hours, error))
            return false;
        for (auto it = hours.cbegin(); it != hours.cend(); ++it) {
            store.addBindValue(quint32(qMax<qint64>(0, it.value())));
            store.addBindValue(uid);
            store.addBindValue(it.key());
            if (!store.exec())
                return failed(store, error);
        }
    }
    return true;
}

} // namespace LockedPremiumWork
