/*
 * Works out the hours of locked attendance days whose `premiumWork` is still NULL from the stored
 * interval and break rows, and stores them where the month record's holiday, Saturday and Sunday
 * sums confirm them. fill() reads the settings, lists the person-months concerned and hands them
 * one by one to fillMonth(). That gets the hours by day from readMonth(), adds the month up twice
 * with addDay(), as stored and with the new hours, and compares both totals with the record. A
 * month whose hours would change gets a transaction of its own, holding its log row and, if
 * confirmed, its update. A database error ends the run, but the months committed before it stay.
 */
#include "lockedpremiumwork.h"

#include "engine/premiumhours.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QtDebug>

namespace LockedPremiumWork {

namespace {

// Local days of the process, as the readers of the stored rows count them.
struct LocalDays {
    static qint64 midnight(qint64 t) { return QDateTime::fromSecsSinceEpoch(t).date().startOfDay().toSecsSinceEpoch(); }
    static qint64 nextMidnight(qint64 day)
    {
        // Steps by calendar date, not by 86400 s: a day on which the clocks change lasts 23 or 25
        // hours.
        return QDateTime::fromSecsSinceEpoch(day).date().addDays(1).startOfDay().toSecsSinceEpoch();
    }
};

// Returns false in all cases, so that callers can write `return failed(q, error)` or `q.exec() ||
// failed(q, error)`; `error` may be null.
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
    // Two days early, because work booked before the month can reach into it: a flagged interval
    // belongs to the day before it starts, and a day's time may be carried into the next. For
    // March 2024 the reading starts on 28 February.
    const qint64 from0 = first.addDays(-2).startOfDay().toSecsSinceEpoch();
    QSqlQuery a(db);
    a.setForwardOnly(true);
    // Led by the person's records: led by `inters`, the server read every person's records of
    // each type (about 8 ms a month with 200 people).
    a.prepare(QStringLiteral("SELECT STRAIGHT_JOIN d.`from`, d.duration, d.flags, d.man, i.work FROM atten_data d JOIN inters "
                             "i ON i.iid = d.iid WHERE d.uid = ? AND d.del = 0 AND d.duration > 0 AND (i.work = 1 OR "
                             "d.iid = 2) AND d.`from` >= ? AND d.`from` < ?"));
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
        // Type 2 records that do not count as work are breaks: they are summed for their booking
        // day and later taken off the day's deducted break time, so that a recorded break is not
        // placed a second time.
        if (!a.value(4).toBool()) {
            lunchRecords[day] += to - from;
            continue;
        }
        worked << Interval{day, from, to};
    }
    a.finish();
    // `hours` stays empty here, which the caller takes as nothing to change.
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
    // Inclusive, unlike the interval query: the first day of the next month is needed too, as the
    // last day's time may have been carried into it.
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
        // `own` marks a day whose plan brings its own entry and break; columns 9 to 11 then
        // replace the shift's 12 to 14. Such a plan has no break window, so both ends are 0 and
        // the break is counted from the entry.
        const bool own = d.value(8).toBool();
        const qint64 breakAuto = d.value(own ? 10 : 13).toLongLong();
        const qint64 breakLen = d.value(own ? 11 : 14).toLongLong();
        qint64 breakBegin = own ? 0 : d.value(15).toLongLong();
        qint64 breakEnd = own ? 0 : d.value(16).toLongLong();
        const qint64 fixedEntry = d.value(own ? 9 : 12).toLongLong();
        // Seconds after midnight: the day's stored entry, or the fixed entry when none is stored.
        const qint64 start = d.value(3).toLongLong() != 0 ? d.value(3).toLongLong() : fixedEntry;
        if (breakAuto != 0 && breakLen != 0) {
            if (breakBegin != breakEnd) {
                // A window that lies before the fixed entry belongs to the following morning. With
                // entry 22:00 (79200), window 02:00 to 03:00 (7200 to 10800) and a break of 1800
                // s, on a day of 86400 s, the window becomes 93600 to 97200 and the break runs
                // from 93600 to 95400. The day's real length is added, so this also holds when the
                // clocks change.
                const qint64 length = LocalDays::nextMidnight(date) - date;
                if (breakBegin < fixedEntry)
                    breakBegin += length;
                if (breakEnd < breakBegin)
                    breakEnd += length;
                breakRules.insert(date, {date + breakBegin, date + breakBegin + std::min(breakLen, breakEnd - breakBegin)});
            } else {
                // Without a window the break starts `breakAuto` seconds after the entry: entry
                // 06:00, 14400 and a length of 1800 give 10:00 to 10:30.
                breakRules.insert(date, {date + start + breakAuto, date + start + breakAuto + breakLen});
            }
        }
        // The automatic breaks deducted without a record, where the calculation places them.
        qint64 deducted = d.value(4).toLongLong() - lunchRecords.value(date);
        if (deducted <= 0)
            continue;
        // The shift's rule places a break only on a day without break records. With 3600 s
        // deducted, no records and a rule of 1800 s, 1800 s are left for the group's second break
        // below.
        if (breakRules.contains(date) && lunchRecords.value(date) == 0) {
            day.breaks << breakRules.value(date);
            deducted -= breakLen;
        }
        if (deducted > 0 && d.value(5).toBool()) {
            const qint64 from = date + start + d.value(6).toLongLong();
            day.breaks << Span{from, from + deducted};
            deducted = 0;
        }
        // Kept for the loop after this one, which may find the place through the day before.
        if (deducted > 0 && day.breaks.isEmpty())
            unplaced.insert(date, deducted);
    }
    d.finish();
    // A day whose time the calculation carried whole into the next day is booked there; a break
    // the next day deducted lies where the shift that was carried puts it.
    for (const auto &[date, next] : bookOnNextDays<LocalDays>(worked, days, carriedInto)) {
        // take() also removes the entry, so the seconds are placed once at most; a missing entry
        // gives 0.
        const qint64 left = unplaced.take(next);
        if (left > 0 && breakRules.contains(date)) {
            const Span rule = breakRules.value(date);
            days[next].breaks << Span{rule.from, rule.from + std::min(left, rule.to - rule.from)};
        }
    }
    const QHash<qint64, qint64> onDays = byCalendarDay<LocalDays>(worked, days);
    // The days read from outside the month served only to book and split the hours correctly; they
    // are not handed back.
    for (auto it = onDays.cbegin(); it != onDays.cend(); ++it)
        if (it.key() >= monthStart && it.key() < monthEnd)
            hours.insert(it.key(), it.value());
    return true;
}

// The holiday, Saturday and Sunday hours of a month as its record sums them.
struct Sums
{
    qint64 holiday = 0, saturday = 0, sunday = 0;
    // Compared to the second, with no tolerance.
    bool operator==(const Sums &o) const { return holiday == o.holiday && saturday == o.saturday && sunday == o.sunday; }
    bool operator!=(const Sums &o) const { return !(*this == o); }
};

// 27000 gives "7:30". Leftover seconds are cut off, so 3659 gives "1:00" and two sums that differ
// by seconds can read the same in the log.
QString hoursText(qint64 seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 3600).arg(seconds % 3600 / 60, 2, 10, QLatin1Char('0'));
}

QString describe(const Sums &s)
{
    return QStringLiteral("holiday %1, Saturday %2, Sunday %3")
        .arg(hoursText(s.holiday), hoursText(s.saturday), hoursText(s.sunday));
}

// The defaults hold when `vars` has no such row; 96 is 32 + 64, Saturday and Sunday.
struct Settings
{
    bool groupsPlan = false;
    quint8 freeRefDays = 96; // the weekdays whose work the month record sums (bit 0 Monday)
};

// One person's month, written as year * 100 + month (202403). Without a record `exists` is false
// and the zero sums mean nothing, so `exists` has to be tested first.
struct MonthRecord
{
    uint uid = 0;
    int month = 0;
    bool exists = false;
    Sums sums;
};

// Adds a day's hours to `s` as the month calculation does.
void addDay(Sums &s, const Settings &settings, int dow, qint32 ok, bool holidayFree, qint64 seconds)
{
    if (ok >= 3)
        return;
    // No return after this: 28800 s on a Saturday that is a free holiday can count both as holiday
    // and as Saturday hours.
    if (holidayFree)
        s.holiday += seconds;
    // `ok` is below 3 here, so only negative values can have these bits: a day with -1 adds to the
    // holiday hours but not to Saturday or Sunday.
    if (ok & 96)
        return;
    // A weekday outside 1 to 7 gets no bit and so ends at the next test.
    const quint8 bit = dow >= 1 && dow <= 7 ? quint8(1 << (dow - 1)) : 0;
    if (!(settings.freeRefDays & bit))
        return;
    if (dow == 6)
        s.saturday += seconds;
    else if (dow == 7)
        s.sunday += seconds;
}

// The row is filed under the first midnight of the month. INSERT IGNORE lets a row already there
// for the same migration, day and person stand, so a repeated run neither fails nor rewrites the
// first text.
bool logMonth(QSqlDatabase &db, const MonthRecord &m, LogKind kind, const QString &text, QString *error)
{
    QSqlQuery log(db);
    log.prepare(QStringLiteral("INSERT IGNORE INTO migration_log (migration, created, `day`, uid, kind, `text`) "
                               "VALUES (?, UNIX_TIMESTAMP(), ?, ?, ?, ?)"));
    log.addBindValue(QLatin1String(migrationName));
    log.addBindValue(QDate(m.month / 100, m.month % 100, 1).startOfDay().toSecsSinceEpoch());
    log.addBindValue(m.uid);
    log.addBindValue(int(kind));
    log.addBindValue(text.left(255));
    return log.exec() || failed(log, error);
}

// Fills the locked days of one person's month where its record confirms their hours, and logs
// the month when its hours would change. False (with `error`) when a statement fails.
bool fillMonth(QSqlDatabase &db, const Settings &settings, const MonthRecord &m, Outcome &out, QString *error)
{
    const QDate first(m.month / 100, m.month % 100, 1);
    // A month number that is no date, such as 202413, is passed over without a log row.
    if (!first.isValid())
        return true;
    QHash<qint64, qint64> own;
    if (!readMonth(db, settings.groupsPlan, m.uid, first, own, error))
        return false;
    if (own.isEmpty())
        return true;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT a.`date`, a.dow, a.work, a.premiumWork, a.`lock`, a.ok, IF(a.hid AND h.freeDay, 1, 0) "
                             "FROM atten a LEFT JOIN holidays h ON h.hid = a.hid WHERE a.uid = ? AND a.month = ?"));
    q.addBindValue(m.uid);
    q.addBindValue(m.month);
    if (!q.exec())
        return failed(q, error);
    // As stored (NULL: the day's work), and with the locked days' hours from their own rows.
    Sums stored, filled;
    QList<QPair<qint64, qint64>> toStore;
    bool changes = false;
    while (q.next()) {
        const qint64 date = q.value(0).toLongLong();
        const qint64 work = q.value(2).toLongLong();
        // Only a locked day without stored hours may change; the other days count the same in both
        // totals.
        const bool unstored = q.value(3).isNull() && q.value(4).toInt() != 0;
        const qint64 now = q.value(3).isNull() ? work : q.value(3).toLongLong();
        qint64 then = now;
        if (unstored && own.contains(date)) {
            then = qMax<qint64>(0, own.value(date));
            toStore.append({date, then});
            changes = changes || then != now;
        }
        const int dow = q.value(1).toInt();
        const qint32 ok = q.value(5).toInt();
        const bool holidayFree = q.value(6).toBool();
        addDay(stored, settings, dow, ok, holidayFree, now);
        addDay(filled, settings, dow, ok, holidayFree, then);
    }
    q.finish();
    // The new hours equal what a NULL already stands for, so the month needs neither an update nor
    // a log row.
    if (!changes)
        return true;

    // Suppose the days' work gives Saturday 8:00, and their own rows give Saturday 2:00 and Sunday
    // 6:00. A record of 2:00 and 6:00 is filled, one of Saturday 8:00 is left as stored, and
    // another figure, or no record, is unmatched. If only ordinary weekdays change, both totals
    // are equal and the record cannot confirm the new hours, so the month is not filled.
    LogKind kind = LeftUnmatched;
    QString text;
    if (!m.exists) {
        text = QStringLiteral("left: no month record; the days' own rows give %1").arg(describe(filled));
    } else if (m.sums == filled && m.sums != stored) {
        kind = Filled;
        text = QStringLiteral("filled %1 day(s): %2 as the month record (the days' work: %3)")
                   .arg(toStore.size())
                   .arg(describe(filled), describe(stored));
    } else if (m.sums == stored) {
        kind = LeftAsStored;
        text = QStringLiteral("left: the month record (%1) sums the days as stored; their own rows give %2")
                   .arg(describe(m.sums), describe(filled));
    } else {
        text = QStringLiteral("left: the month record (%1) sums neither the days as stored (%2) nor their own rows (%3)")
                   .arg(describe(m.sums), describe(stored), describe(filled));
    }
    if (!db.transaction()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    bool ok = true;
    if (kind == Filled) {
        // The month's days in one statement.
        QStringList cases, dates;
        for (int i = 0; i < toStore.size(); ++i) {
            cases << QStringLiteral("WHEN ? THEN ?");
            dates << QStringLiteral("?");
        }
        QSqlQuery store(db);
        // The month was read before the transaction began, so the lock and the NULL are tested
        // again here. CASE has no ELSE and would give NULL for an unlisted date; the IN list holds
        // the same dates and prevents that.
        store.prepare(QStringLiteral("UPDATE atten SET premiumWork = CASE `date` %1 END WHERE uid = ? AND `date` IN (%2) AND "
                                     "`lock` <> 0 AND premiumWork IS NULL")
                          .arg(cases.join(QLatin1Char(' ')), dates.join(QLatin1Char(','))));
        // Values are bound by position: date and seconds for each day, then the person, then the
        // dates again for the IN list.
        for (const auto &[date, seconds] : std::as_const(toStore)) {
            store.addBindValue(date);
            store.addBindValue(quint32(seconds));
        }
        store.addBindValue(m.uid);
        for (const auto &[date, seconds] : std::as_const(toStore))
            store.addBindValue(date);
        ok = store.exec() || failed(store, error);
    }
    // In the same transaction as the update, so a month is never filled without its log row.
    ok = ok && logMonth(db, m, kind, text, error);
    if (!ok || !db.commit()) {
        // `ok` still true means that the commit failed; otherwise failed() has already set the
        // text.
        if (ok && error)
            *error = db.lastError().text();
        db.rollback();
        return false;
    }
    (kind == Filled ? out.filled : kind == LeftAsStored ? out.leftAsStored : out.leftUnmatched).append({m.uid, m.month});
    if (kind == LeftUnmatched)
        qWarning().noquote() << QStringLiteral("LockedPremiumWork - person %1, month %2 %3").arg(m.uid).arg(m.month).arg(text);
    return true;
}

} // namespace

// May be run again after a failure: it picks up only person-months that still have locked days
// without stored hours. `outcome` is written on success alone.
bool fill(QSqlDatabase &db, Outcome *outcome, QString *error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT name, value FROM vars WHERE name IN ('groupsPlanEnabled', 'freeRefDays')")))
        return failed(q, error);
    Settings settings;
    while (q.next()) {
        // For `freeRefDays`, text that is no number gives 0, and then no Saturday or Sunday hours
        // are summed. The groups plan counts as on for "true" in either case or a number other
        // than 0.
        const QString value = q.value(1).toString().trimmed();
        if (q.value(0).toString() == QLatin1String("freeRefDays"))
            settings.freeRefDays = quint8(value.toUInt());
        else
            settings.groupsPlan = value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || value.toLongLong() != 0;
    }
    // The months holding locked days whose hours are not stored, with their records.
    if (!q.exec(QStringLiteral("SELECT l.uid, l.month, m.id IS NOT NULL, IFNULL(m.holidaySum, 0), IFNULL(m.day6sum, 0), "
                               "IFNULL(m.day7sum, 0) FROM (SELECT DISTINCT uid, month FROM atten WHERE `lock` <> 0 AND "
                               "premiumWork IS NULL AND uid <> 0 AND month IS NOT NULL) l LEFT JOIN atten_month m ON "
                               "m.uid = l.uid AND m.month = l.month ORDER BY l.uid, l.month")))
        return failed(q, error);
    // Read to the end first, because fillMonth() runs its own statements and transactions on the
    // same connection.
    QList<MonthRecord> months;
    while (q.next()) {
        MonthRecord m;
        m.uid = q.value(0).toUInt();
        m.month = q.value(1).toInt();
        m.exists = q.value(2).toBool();
        m.sums = Sums{q.value(3).toLongLong(), q.value(4).toLongLong(), q.value(5).toLongLong()};
        months.append(m);
    }
    q.finish();
    Outcome out;
    for (const MonthRecord &m : std::as_const(months))
        if (!fillMonth(db, settings, m, out, error))
            return false;
    if (!out.filled.isEmpty() || !out.leftAsStored.isEmpty() || !out.leftUnmatched.isEmpty())
        qInfo("LockedPremiumWork - %d locked person-month(s) filled, %d left as their record sums them, %d left "
              "matching neither (migration_log)",
              int(out.filled.size()), int(out.leftAsStored.size()), int(out.leftUnmatched.size()));
    if (outcome)
        *outcome = out;
    return true;
}

QString FillCommand::describe() const
{
    return QStringLiteral("calendar-day hours of the locked days from their stored rows");
}

bool FillCommand::execute(QSqlDatabase &db, Migrations::CommandPtr *reverse, QString *error) const
{
    // Leaves the caller without a reverse command: the step offers no way back.
    if (reverse)
        reverse->reset();
    return fill(db, nullptr, error);
}

} // namespace LockedPremiumWork
