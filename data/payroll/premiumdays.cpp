#include "premiumdays.h"

#include "funds/premiumhours.h"
#include "tarvodbsettings.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace PremiumDays {

namespace {

qint64 dayBefore(qint64 midnight, int days)
{
    return QDateTime::fromSecsSinceEpoch(midnight).date().addDays(-days).startOfDay().toSecsSinceEpoch();
}

bool groupsPlanEnabled(const QSqlDatabase &db)
{
    const QString v = TarvoDbSettings(db).variableGet(QStringLiteral("groupsPlanEnabled")).toString().trimmed();
    return v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || v.toLongLong() != 0;
}

bool failed(const QSqlQuery &q)
{
    qCritical().noquote() << "PremiumDays::read -" << q.lastError().text();
    return false;
}

// One person's days, as the month calculation reads them: the worked intervals from two days
// before `begin` with the break rules of each day's shift.
bool readPerson(const QSqlDatabase &db, bool groupsPlan, uint uid, qint64 begin, qint64 end, Days &out)
{
    const qint64 from0 = dayBefore(begin, 2);
    QSqlQuery a(db);
    a.prepare(QStringLiteral("SELECT d.`from`, d.duration, d.flags, d.man, i.work FROM atten_data d JOIN inters i ON i.iid = "
                             "d.iid WHERE d.uid = ? AND d.del = 0 AND d.duration > 0 AND (i.work = 1 OR d.iid = 2) AND "
                             "d.`from` >= ? AND d.`from` < ?"));
    a.addBindValue(uid);
    a.addBindValue(from0);
    a.addBindValue(end);
    if (!a.exec())
        return failed(a);
    QList<PremiumHours::Interval> worked;
    QHash<qint64, qint64> lunchRecords; // booking day -> seconds of break records
    bool crossing = false;
    while (a.next()) {
        const qint64 from = a.value(0).toLongLong();
        const qint64 to = from + a.value(1).toLongLong();
        qint64 day = PremiumHours::midnight(from);
        // A calculated interval of the shift of the day before.
        if (a.value(3).toInt() == 0 && (a.value(2).toUInt() & 0x02))
            day = dayBefore(day, 1);
        if (!a.value(4).toBool()) {
            lunchRecords[day] += to - from;
            continue;
        }
        worked << PremiumHours::Interval{day, from, to};
        crossing = crossing || to > PremiumHours::nextMidnight(day);
    }
    if (!crossing)
        return true;
    QSqlQuery d(db);
    d.prepare(QStringLiteral("SELECT a.`date`, a.work, a.flags, a.entry, a.lunch, g.lunch2, g.lunch2_val, g.break2, "
                             "IF(pl.id IS NOT NULL AND (pl.shift = 255 OR (g.shifts = 0 AND pl.shift <> 0)), 1, 0) own, "
                             "pl.fixed_entry, pl.break_auto, pl.break_len, s.fixed_entry, s.break_auto, s.break_len, "
                             "s.break_begin, s.break_end FROM atten a LEFT JOIN people p ON p.uid = a.uid %1 LEFT JOIN plan pl "
                             "ON pl.uid = a.uid AND pl.day = a.`date` AND pl.del = 0 LEFT JOIN shifts s ON s.gid = g.gid AND "
                             "s.shift = IF(a.shift = 0, 1, a.shift) AND s.dow = IF(g.type <> 0, a.dow, 0) WHERE a.uid = ? AND "
                             "a.`date` >= ? AND a.`date` <= ?")
                  .arg(groupsPlan ? QStringLiteral("LEFT JOIN groups_month gm ON gm.uid = a.uid AND gm.month = a.month LEFT "
                                                   "JOIN `groups` g ON g.gid = gm.gid")
                                  : QStringLiteral("LEFT JOIN `groups` g ON g.gid = p.gid")));
    d.addBindValue(uid);
    d.addBindValue(from0);
    d.addBindValue(end);
    if (!d.exec())
        return failed(d);
    QHash<qint64, PremiumHours::Day> days;
    QSet<qint64> carriedInto;
    while (d.next()) {
        const qint64 date = d.value(0).toLongLong();
        const quint32 flags = d.value(2).toUInt();
        PremiumHours::Day &day = days[date];
        day.work = d.value(1).toLongLong();
        day.byCalendar = (flags & 0x80) != 0;
        if (flags & 0x02)
            carriedInto.insert(date);
        // The automatic breaks deducted without a record, where the calculation places them.
        qint64 deducted = d.value(4).toLongLong() - lunchRecords.value(date);
        if (deducted <= 0)
            continue;
        const bool own = d.value(8).toBool();
        const qint64 breakAuto = d.value(own ? 10 : 13).toLongLong();
        const qint64 breakLen = d.value(own ? 11 : 14).toLongLong();
        qint64 breakBegin = own ? 0 : d.value(15).toLongLong();
        qint64 breakEnd = own ? 0 : d.value(16).toLongLong();
        const qint64 fixedEntry = d.value(own ? 9 : 12).toLongLong();
        const qint64 start = d.value(3).toLongLong() != 0 ? d.value(3).toLongLong() : fixedEntry;
        if (breakAuto != 0 && lunchRecords.value(date) == 0 && breakLen != 0) {
            if (breakBegin != breakEnd) {
                const qint64 length = PremiumHours::nextMidnight(date) - date;
                if (breakBegin < fixedEntry)
                    breakBegin += length;
                if (breakEnd < breakBegin)
                    breakEnd += length;
                day.breaks << PremiumHours::Span{date + breakBegin, date + breakBegin + std::min(breakLen, breakEnd - breakBegin)};
            } else {
                day.breaks << PremiumHours::Span{date + start + breakAuto, date + start + breakAuto + breakLen};
            }
            deducted -= breakLen;
        }
        if (deducted > 0 && d.value(5).toBool()) {
            const qint64 from = date + start + d.value(6).toLongLong();
            day.breaks << PremiumHours::Span{from, from + deducted};
        }
    }
    // A day whose time the calculation carried into the next day.
    for (auto it = days.begin(); it != days.end(); ++it)
        if (carriedInto.contains(PremiumHours::nextMidnight(it.key())))
            it->byCalendar = true;
    const QHash<qint64, qint64> hours = PremiumHours::byCalendarDay(worked, days);
    for (auto it = hours.cbegin(); it != hours.cend(); ++it)
        if (it.key() >= begin && it.key() < end)
            out.insert({uid, it.key()}, it.value());
    return true;
}

} // namespace

bool read(const QSqlDatabase &db, const QList<uint> &uids, qint64 begin, qint64 end, Days &days)
{
    days.clear();
    const bool groupsPlan = groupsPlanEnabled(db);
    for (const uint uid : uids)
        if (uid != 0 && !readPerson(db, groupsPlan, uid, begin, end, days))
            return false;
    return true;
}

} // namespace PremiumDays
