/*
 * Builds a small made-up company in one database, applies edits to it, lets the path under test
 * recalculate, and compares the outcome with a calculation from scratch in a second database. An
 * edit writes its rows and leaves in `marks` what the window is asked to recalculate; the path
 * then gets those marks. `calculateFromScratch` copies the inputs and runs the engine, `results`
 * and `differences` compare the stored tables as text, and `bookingFaults` looks for
 * contradictions inside one database. Many helpers write through the default connection, so the
 * edited database has to be that one.
 */
#include "recalckit.h"

#include "attendancesummary.h"
#include "dbloaders.h"
#include "engine/kalvet.h"
#include "funds/fundsrepository.h"
#include "planmodel.h"
#include "planwriter.h"
#include "plugin/ikalvetplugin.h"
#include "repository/kalvetrepository.h"
#include "requestsrepository.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "tests/nightcheck.h"
#include "timehelpers.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace Recalc {

namespace {

// Not owned. `allDayVacation` and the edits of the requests tab need it, so `checkEditsOf` and
// `checkEditDuringRun` set it before anything else; applying such an edit without them would work
// on a null pointer.
IKalvetPlugin *g_plugin = nullptr;

// Binds go to the question marks in their order. On failure `why`, if given, gets the driver's
// error and the statement; on success it is left alone, so one string can be handed through a
// chain of calls and holds the text of the call that broke it.
bool run(QSqlDatabase db, const QString &sql, const QVariantList &binds = {}, QString *why = nullptr)
{
    QSqlQuery q(db);
    if (!q.prepare(sql)) {
        if (why)
            *why = q.lastError().text() + QStringLiteral(": ") + sql;
        return false;
    }
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec()) {
        if (why)
            *why = q.lastError().text() + QStringLiteral(": ") + sql;
        return false;
    }
    return true;
}

// The first column of the first row. A failed query and an empty result both give -1, while a NULL
// value reads as 0, so callers looking for an id test for more than 0 or clamp.
qint64 number(QSqlDatabase db, const QString &sql, const QVariantList &binds = {})
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    return q.exec() && q.next() ? q.value(0).toLongLong() : -1;
}

// The passage the day dialog writes for a new arrival or departure.
bool addPassage(quint32 uid, qint64 when, quint32 iid, int type, QString *why)
{
    // Where the row meets an existing one with the same unique key, that row is taken again: `del`
    // goes back to 0, so a passage retired earlier counts once more instead of the insert failing.
    // `type` is 1 for an arrival and 0 for a departure.
    return run(QSqlDatabase::database(),
               QStringLiteral("INSERT INTO inters_data (uid, iid, type, aid, `date`, created, del, face) "
                              "VALUES (?, ?, ?, ?, ?, UNIX_TIMESTAMP(), 0, 0) ON DUPLICATE KEY UPDATE "
                              "created = VALUES(created), del = VALUES(del), face = VALUES(face)"),
               {uid, iid, type, 1, when}, why);
}

// The person's passage of a direction on a day (0: none).
quint32 passageOn(quint32 uid, qint64 dayStart, int type)
{
    // Without the clamp the -1 of `number` would become 4294967295 and pass for an id; as 0 it
    // fails the `id &&` tests of the edits. The day is half open, so a passage at the next
    // midnight belongs to the next day, and of several passages the earliest is taken.
    return quint32(qMax<qint64>(0, number(QSqlDatabase::database(),
                                          QStringLiteral("SELECT id FROM inters_data WHERE uid = ? AND del = 0 AND type = ? "
                                                         "AND `date` >= ? AND `date` < ? ORDER BY `date` LIMIT 1"),
                                          {uid, type, dayStart, tsNextDayStart(dayStart)})));
}

// A changed passage as the day dialog writes it: the old row retired, the new one inserted.
bool movePassage(quint32 id, qint64 when, QString *why)
{
    QSqlDatabase db = QSqlDatabase::database();
    QSqlQuery old(db);
    old.prepare(QStringLiteral("SELECT uid, iid, type FROM inters_data WHERE id = ?"));
    old.addBindValue(id);
    if (!old.exec() || !old.next()) {
        *why = QStringLiteral("no passage %1").arg(id);
        return false;
    }
    // Retiring and inserting go together: if the new passage can't be stored, the rollback brings
    // the old one back and the day doesn't lose it.
    if (!db.transaction())
        return false;
    // `old` still holds the values read before the update, so the new row keeps the person, the
    // interruption and the direction, and only the time changes.
    const bool ok = run(db, QStringLiteral("UPDATE inters_data SET aid = ?, del = 1 WHERE id = ?"), {1, id}, why)
        && addPassage(old.value(0).toUInt(), when, old.value(1).toUInt(), old.value(2).toInt(), why);
    // The comma expression rolls back first and then yields false as the result.
    return ok ? db.commit() : (db.rollback(), false);
}

// Deleted in the day dialog.
bool deletePassage(quint32 id, QString *why)
{
    // The row stays in the table with `del` 1; `passageOn` no longer finds it.
    return run(QSqlDatabase::database(), QStringLiteral("UPDATE inters_data SET del = 1, aid = ? WHERE id = ?"), {1, id},
               why);
}

// An interval added in the day dialog.
bool addInterval(quint32 uid, quint32 iid, qint64 from, qint64 duration, QString *why)
{
    // `man` is 1, the mark of a record entered by hand. `calculateFromScratch` copies only such
    // rows of `atten_data`, so without it the interval would be missing from the calculation that
    // the result is compared with.
    return run(QSqlDatabase::database(),
               QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES (?, ?, ?, ?, 1) "
                              "ON DUPLICATE KEY UPDATE iid=VALUES(iid), `from`=VALUES(`from`), "
                              "duration=VALUES(duration), man=VALUES(man)"),
               {uid, iid, from, duration}, why);
}

// `employed` is set without asking the database: the callers have to pass days within the person's
// employment.
QList<PlanDayCell> cells(quint32 uid, const QList<qint64> &days)
{
    QList<PlanDayCell> out;
    for (qint64 d : days) {
        PlanDayCell c;
        c.uid = uid;
        c.date = uint(d);
        c.employed = true;
        out << c;
    }
    return out;
}

// Both ends are included, and `first` has to be the start of a day. The step goes from day start
// to day start, because adding 86400 s would drift off midnight after a clock change. A `first`
// after `last` gives an empty list.
QList<qint64> days(qint64 first, qint64 last)
{
    QList<qint64> out;
    for (qint64 d = first; d <= last; d = tsNextDayStart(d))
        out << d;
    return out;
}

// Weekdays of [first, last] but the `skipped` ones.
QList<QDate> weekdays(const QDate &first, const QDate &last, const QList<QDate> &skipped = {})
{
    // Qt counts Monday as 1 and Sunday as 7, so up to 5 are the working days. Holidays are not
    // known here and have to be passed in `skipped`.
    QList<QDate> out;
    for (QDate d = first; d <= last; d = d.addDays(1))
        if (d.dayOfWeek() <= 5 && !skipped.contains(d))
            out << d;
    return out;
}

// Writes one arrival and one departure per day and stops at the first that fails. The times are
// added to midnight as seconds, which gives the wall clock only on days without a clock change;
// the lists passed here hold weekdays only.
bool addDayPassages(quint32 uid, const QList<QDate> &list, int inH, int inM, int outH, int outM, QString *why)
{
    for (const QDate &d : list) {
        // A few minutes more or less from day to day, the same in every run.
        const int early = (d.day() * 7 + int(uid) * 3) % 11 - 5;
        // `early` runs from -5 to 5 minutes and `late` from -6 to 10. For uid 1 on the 2nd of a
        // month with 05:55 to 14:35: (14 + 3) % 11 - 5 = 1 gives 05:56, and (10 + 1) % 17 - 6 = 5
        // gives 14:40.
        const int late = (d.day() * 5 + int(uid)) % 17 - 6;
        const qint64 m = day(d.year(), d.month(), d.day());
        if (!addPassage(uid, m + inH * 3600 + (inM + early) * 60, 1, 1, why)
            || !addPassage(uid, m + outH * 3600 + (outM + late) * 60, 1, 0, why))
            return false;
    }
    return true;
}

// Nights from 22:00 on each day of `list` to the next morning.
bool addNights(quint32 uid, const QList<QDate> &list, int outH, int outM, QString *why)
{
    // The arrival lies on the listed day and the departure on the one after it, counted from that
    // day's own midnight. 23 November with 6 and 2 gives 22:00 on the 23rd and 06:02 on the 24th.
    for (const QDate &d : list) {
        const qint64 m = day(d.year(), d.month(), d.day());
        if (!addPassage(uid, m + 22 * 3600, 1, 1, why)
            || !addPassage(uid, tsNextDayStart(m) + outH * 3600 + outM * 60, 1, 0, why))
            return false;
    }
    return true;
}

// The window's recalculation request of `marks` (mode 1 for the default day).
qint64 markFrom(const Mark &m)
{
    // The returned day is the last one left as it is, and the calculation starts on the day after
    // it. A mark on 12 November gives the 11th, so the 12th itself is calculated again.
    if (m.day != 0)
        return tsPrevDayStart(m.day);
    // Without a day the request reaches back over the whole previous month. Asked for in December,
    // the month start is 1 November and the result 31 October. This depends on the real clock,
    // unlike the marks that name their day.
    return qint64(tsMonthStart(quint32(QDateTime::currentDateTime().addMonths(-1).toSecsSinceEpoch()))) - 86400;
}

// The person and the group with its shifts have to be in the database before this is called, as
// the shift is taken from the loaded group.
bool planShift(quint32 uid, quint8 shiftNumber, const QList<qint64> &list, QString *why)
{
    const GroupRecord group = DBHelper::loadGroup(uid, true);
    // The key for shift 2 is "2_0". For a missing key `value` returns a default record, which the
    // comparison of the shift number below tells from a real one.
    const ShiftRecord shift = group.shiftRecords.value(QStringLiteral("%1_0").arg(shiftNumber));
    if (shift.shift != shiftNumber) {
        *why = QStringLiteral("no shift %1 in the group of %2").arg(shiftNumber).arg(uid);
        return false;
    }
    // Every day has to be written: a plan with gaps would otherwise go on as if it were complete.
    if (PlanWriter::makePlanFromShift(cells(uid, list), shift, group) != list.size()) {
        *why = QStringLiteral("plan not written");
        return false;
    }
    return true;
}

bool allDayVacation(quint32 uid, const QList<qint64> &list, QString *why)
{
    const GroupRecord group = DBHelper::loadGroup(uid, true);
    const ShiftRecord shift = group.shiftRecords.value(QStringLiteral("1_0"));
    // The new repository is the caller's to delete, so it is held here until the interruption is
    // written.
    std::unique_ptr<FundsRepository> funds(g_plugin->newFundsRepository(true, nullptr));
    const uchar durat = uchar(number(QSqlDatabase::database(), QStringLiteral("SELECT durat FROM inters WHERE iid = 3")));
    const AllDayInterResult r =
        PlanWriter::makeAllDayInter(cells(uid, list), shift, group, 3, durat, true, true, funds.get(), 0);
    // Unlike in `planShift`, fewer written days than asked for are accepted; only none at all is a
    // failure.
    if (r.written == 0) {
        *why = QStringLiteral("no whole-day interruption written");
        return false;
    }
    return true;
}

bool approvedRequest(quint32 uid, quint32 iid, qint64 first, qint64 last, QString *why)
{
    RequestsRepository repo;
    RequestRecord rec;
    rec.type = 1;
    rec.uid = uid;
    rec.iid = iid;
    rec.from = quint32(first);
    rec.to = quint32(last);
    rec.reason = QStringLiteral("dovolenka");
    // The request is stored first and closed with 'A' in a second step, which needs the id from
    // here. Ids are positive, so 0 or less means that nothing was stored.
    const int rid = repo.addRequest(rec, true);
    if (rid <= 0) {
        *why = QStringLiteral("request not stored");
        return false;
    }
    QString msg;
    // The repository's own message about a refusal is handed on in `why`, since the return value
    // alone does not tell the reason.
    if (!repo.closeRequest(quint32(rid), 1, QLatin1Char('A'), QString(), true, false, QString(), &msg)) {
        *why = QStringLiteral("request not approved: ") + msg;
        return false;
    }
    return true;
}

// The tables the calculation writes, their key columns and the columns left out of the
// comparison (row ids and time stamps).
struct ResultTable {
    const char *name;
    // The raw column is compared as well; the readable date is selected in addition as `when` and
    // joins the key in the messages of `differences`.
    const char *when;  // a time column shown as a date, or null
    // Orders the rows and pairs them between two databases. The columns together have to tell
    // every row apart, or `differences` would keep only the last row of a key.
    QStringList key;
    QStringList columns;  // empty: all columns but the left-out ones
};

// The list is built once and stays for the life of the program, so `differences` may keep a
// pointer to an entry. `people` also holds input, therefore it names its columns: the person and
// the values the calculation writes back.
const QList<ResultTable> &resultTables()
{
    static const QList<ResultTable> tables = {
        {"atten", "date", {"uid", "date"}, {}},
        {"atten_data", "from", {"uid", "from", "del"}, {}},
        {"atten_month", nullptr, {"uid", "month"}, {}},
        {"groups_month", nullptr, {"uid", "month"}, {}},
        {"funds_move", "day", {"uid", "fid", "day", "type"}, {}},
        {"funds_status", nullptr, {"uid", "fid", "month"}, {}},
        {"people", nullptr, {"uid"}, {"uid", "lastCalc", "wta", "saldo"}},
    };
    return tables;
}

const QStringList &leftOut()
{
    // Applied by column name after the select, so a table need not have all of these. A new column
    // that changes from run to run has to be added here, or equal results would be reported as
    // different.
    static const QStringList columns = {"id", "fmid", "created", "edited", "editor", "creator", "lct", "calc"};
    return columns;
}

// The settings a calculation run reads, as the desktop's worker reads them.
void applySettings(KalvetSettings &s, const QHash<QString, QVariant> &v)
{
    // A setting that is not stored gives an invalid value, which reads as false.
    const auto flag = [&](const char *key) { return v.value(QLatin1String(key)).toBool(); };
    const auto value = [&](const char *key, uint missing) {
        // Only an absent setting takes the default; a stored 0 is kept as 0.
        const auto it = v.constFind(QLatin1String(key));
        return it == v.constEnd() ? missing : it.value().toUInt();
    };
    s.people = QStringLiteral("0");
    s.todayMidnight = quint32(currentDayStart());
    s.useInterColumnCount = flag("useInterColumnCount");
    // The stored number is raised by one: the 0 that `createCompany` stores becomes 1, as does a
    // missing setting.
    s.attenPlusMonths = quint8(value("attenPlusMonths", 0) + 1);
    s.freeRefDays = quint8(value("freeRefDays", 96));
    s.readinessPostProcess = flag("readinessPostProcess");
    s.pnInter = quint16(value("pnInter", 15));
    s.manualEntrance = flag("manualEntrance");
    s.hidePseudoInters = flag("hidePseudoInters");
    s.groupsPlanEnabled = flag("groupsPlanEnabled");
    s.viewBreakInterval = flag("viewBreakInterval");
    s.autoCreateBreak = flag("autoCreateBreak");
    s.workLimit = value("attendanceDetail.acceptLimit", 43200);
}

} // namespace

// Midnight in the time zone of the process, as seconds since the epoch. Where a clock change skips
// midnight, `startOfDay` gives the first moment of the day that exists.
qint64 day(int y, int m, int d)
{
    return QDate(y, m, d).startOfDay().toSecsSinceEpoch();
}

// Names the wall clock directly, so unlike hours added to `day` it stays right on a day with a
// clock change.
qint64 at(int y, int m, int d, int h, int min)
{
    return QDateTime(QDate(y, m, d), QTime(h, min)).toSecsSinceEpoch();
}

// The uids of the people of `createCompany`, as the engine's settings take them. A person added
// there has to be added here too, or `calculate` runs without that person.
QString everybody()
{
    return QStringLiteral("1,2,3,4");
}

// Goes from the schema over settings, groups, shifts and people to plans, passages and a request;
// the order matters because `planShift` loads the person's group from the database. Nothing is
// calculated here. `db` has to be the default connection, through which the passage helpers write.
bool createCompany(QSqlDatabase &db, QString *why)
{
    if (!SchemaSetup::createCurrent(db, why))
        return false;
    // Shift times are seconds from midnight. The day shift runs from 21600 to 52200, 06:00 to
    // 14:30: 30600 s less the break of 1800 leave its `fond` of 28800. The night shift runs from
    // 79200, 22:00, to 21600 of the next day: 28800 s less 1800 leave 27000.
    const QStringList statements = {
        // The working-time account is on; breaks are inserted; prints keep the flexible time.
        "REPLACE INTO vars (name, value) VALUES ('wta', '1'), ('autoCreateBreak', '1'), ('dailyMax', '1'), "
        "('attenPlusMonths', '0')",
        // Fixed shifts: a day shift and a night shift over midnight, both with an automatic
        // break after six hours; flexible time: 06:00-18:00 around a core of 09:00-14:00.
        "INSERT INTO `groups` (gid, name, type, flexi, shifts, wta, vouchers, voucher_val) VALUES "
        "(1, 'Zmeny', 0, 0, 1, 1, 1, 14400), (2, 'Pruzny', 0, 1, 0, 0, 1, 14400)",
        "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, break_auto, "
        "break_len) VALUES (1, 1, 0, 28800, 0, 0, 21600, 52200, 21600, 1800), "
        "(1, 2, 0, 27000, 0, 0, 79200, 21600, 21600, 1800), "
        "(2, 1, 0, 28800, 21600, 64800, 32400, 50400, 21600, 1800)",
        // A vacation fund in days.
        "INSERT INTO funds (unit, iid, type) VALUES (2, 3, 0)",
    };
    for (const QString &sql : statements)
        if (!run(db, sql, {}, why))
            return false;
    // The company's own day off on Tuesday 17 November (by law no day of rest since 2025), and
    // 1 and 15 September for the company with the groups plan: weekday holidays in the months
    // the edits touch.
    if (!run(db, QStringLiteral("INSERT INTO holidays (`date`, name) VALUES (?, 'Podnikové voľno'), "
                                "(?, 'Podnikové voľno'), (?, 'Podnikové voľno')"),
             {day(2026, 11, 17), day(2026, 9, 1), day(2026, 9, 15)}, why))
        return false;
    struct P {
        Person uid;
        const char *name;
        quint32 gid;
        qint64 begin;
    };
    // Boris alone has flexible time; the others are in the group with fixed shifts. Cyril begins
    // on 23 November, the day of his first night, and an edit later moves that begin back to the
    // 16th.
    const QList<P> people = {{Anna, "Anna", 1, day(2026, 11, 1)},
                             {Boris, "Boris", 2, day(2026, 11, 1)},
                             {Cyril, "Cyril", 1, day(2026, 11, 23)},
                             {Dana, "Dana", 1, day(2026, 11, 1)}};
    // The passages written later refer to these uids, and the personal number is the uid plus 100.
    for (const P &p : people) {
        // As the person dialog stores a new person: the mark on the day before the begin.
        if (!run(db,
                 QStringLiteral("INSERT INTO people (uid, pid, name, surname, gid, `begin`, lastCalc, status) "
                                "VALUES (?, ?, ?, 'Test', ?, ?, ?, 1)"),
                 {quint32(p.uid), 100 + quint32(p.uid), QLatin1String(p.name), p.gid, p.begin, p.begin - 86400}, why)
            || !run(db, QStringLiteral("INSERT IGNORE INTO admins_people (aid, uid) VALUES (1, ?)"), {quint32(p.uid)},
                    why))
            return false;
    }
    const QDate first(2026, 11, 2);
    const QDate last(2026, 12, 18);
    const QDate holiday(2026, 11, 17);
    // Anna's first passage of November is on Monday the 2nd; on Wednesday the 4th she has none.
    QList<QDate> vacation;
    for (int d = 9; d <= 13; ++d)
        vacation << QDate(2026, 11, d);
    // The night of 30 November is not in this list: it gets its own, later departure below and
    // would otherwise be entered twice.
    const QList<QDate> nights = {QDate(2026, 11, 23), QDate(2026, 11, 24), QDate(2026, 11, 25), QDate(2026, 11, 26),
                                 QDate(2026, 11, 27), QDate(2026, 12, 1),  QDate(2026, 12, 2),  QDate(2026, 12, 3),
                                 QDate(2026, 12, 4),  QDate(2026, 12, 7),  QDate(2026, 12, 8),  QDate(2026, 12, 9),
                                 QDate(2026, 12, 10)};
    // Cyril's nights are planned; so is the one of 14 December that an edit adds.
    QList<qint64> planned;
    for (const QDate &d : nights + QList<QDate>{QDate(2026, 11, 30), QDate(2026, 12, 14)})
        planned << day(d.year(), d.month(), d.day());
    // The two extra days were appended after 10 December; sorting puts 30 November back between
    // November's and December's nights, so the plan is written in date order.
    std::sort(planned.begin(), planned.end());
    if (!planShift(Cyril, 2, planned, why))
        return false;
    // Anna is on an approved leave on the 19th and 20th.
    return addDayPassages(Anna, weekdays(first, last, {holiday, QDate(2026, 11, 4), QDate(2026, 11, 19), QDate(2026, 11, 20)}),
                          5, 55, 14, 35, why)
        && approvedRequest(Anna, 3, day(2026, 11, 19), day(2026, 11, 20), why)
        // Boris comes at 07:02 and leaves at 15:41 on the 2nd.
        && addPassage(Boris, at(2026, 11, 2, 7, 2), 1, 1, why) && addPassage(Boris, at(2026, 11, 2, 15, 41), 1, 0, why)
        && addDayPassages(Boris, weekdays(first.addDays(1), last, {holiday}), 7, 30, 16, 10, why)
        && addNights(Cyril, nights, 6, 2, why)
        // The night of the 30th ends at 07:00: the hour after the shift is not accepted.
        && addNights(Cyril, {QDate(2026, 11, 30)}, 7, 0, why)
        && addDayPassages(Dana, weekdays(first, last, vacation + QList<QDate>{holiday}), 5, 58, 14, 40, why);
}

// Adds a third group and a plan of groups by month to the company of `createCompany`, then employs
// Dana and Anna earlier and gives them passages in the added months, so that a change of group
// falls inside their employment.
bool createPlannedCompany(QSqlDatabase &db, QString *why)
{
    if (!createCompany(db, why))
        return false;
    // `since` is the year and month from which the group holds. Dana is in group 3 for 202610 and
    // 202611 and back in group 1 from 202612; Anna is in group 3 for 202611 only. The shift of
    // group 3 runs from 25200 to 55800, 07:00 to 15:30, an hour later than the day shift of group
    // 1.
    const QStringList statements = {
        "REPLACE INTO vars (name, value) VALUES ('groupsPlanEnabled', '1')",
        "INSERT INTO `groups` (gid, name, type, flexi, shifts, wta, vouchers, voucher_val) VALUES "
        "(3, 'Planovana', 0, 0, 1, 1, 1, 14400)",
        "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, break_auto, "
        "break_len) VALUES (3, 1, 0, 28800, 0, 0, 25200, 55800, 21600, 1800)",
        "INSERT INTO groups_plan (gid, uid, since) VALUES (3, 4, 202610), (1, 4, 202612), (3, 1, 202611), (1, 1, 202612)",
    };
    for (const QString &sql : statements)
        if (!run(db, sql, {}, why))
            return false;
    // Employed earlier, as the person dialog stores it: the mark on the day before the begin.
    for (const auto &[uid, begin] : {std::pair<Person, qint64>{Dana, day(2026, 9, 1)}, {Anna, day(2026, 10, 1)}})
        if (!run(db, QStringLiteral("UPDATE people SET `begin` = ?, lastCalc = ? WHERE uid = ?"),
                 {begin, begin - 86400, quint32(uid)}, why))
            return false;
    // 1 and 15 September are the company's holidays.
    return addDayPassages(Dana, weekdays(QDate(2026, 9, 1), QDate(2026, 10, 31), {QDate(2026, 9, 1), QDate(2026, 9, 15)}),
                          5, 58, 14, 40, why)
        && addDayPassages(Anna, weekdays(QDate(2026, 10, 1), QDate(2026, 10, 31)), 5, 55, 14, 35, why);
}

QList<Edit> plannedEdits()
{
    // The common edits run on the planned company as well; the added ones lie at the edges of the
    // planned months, where a recalculation has to pick the right group.
    QList<Edit> out = edits();
    out << Edit{QStringLiteral("passage moved in the first month of a planned group"),
                [](QList<Mark> &marks, QString *why) {
                    // October is Dana's first month in group 3, and the 7th lies inside it.
                    marks << Mark{Dana, day(2026, 10, 7)};
                    const quint32 id = passageOn(Dana, day(2026, 10, 7), 1);
                    return id && movePassage(id, at(2026, 10, 7, 7, 5), why);
                }}
        << Edit{QStringLiteral("passage deleted in the month before a planned group"),
                [](QList<Mark> &marks, QString *why) {
                    // October is still a month of Anna's own group, but the balance it hands on
                    // goes into November, her planned month.
                    marks << Mark{Anna, day(2026, 10, 15)};
                    const quint32 id = passageOn(Anna, day(2026, 10, 15), 0);
                    return id && deletePassage(id, why);
                }}
        << Edit{QStringLiteral("passage added on the first working day of a planned group"),
                [](QList<Mark> &marks, QString *why) {
                    // Anna comes back from a visit to the doctor on 2 November.
                    marks << Mark{Anna, day(2026, 11, 2)};
                    return addPassage(Anna, at(2026, 11, 2, 9, 0), 8, 0, why)
                        && addPassage(Anna, at(2026, 11, 2, 10, 30), 8, 1, why);
                }};
    return out;
}

// Each entry writes its change and adds to `marks` the days its screen would ask for. Where no
// mark is added, the path runs with an empty list and has to find the work from the database
// alone. `checkEditsOf` shuffles the entries, so none may rely on another having run before it,
// and a new one should keep to days that no other entry needs.
QList<Edit> edits()
{
    return {
        {QStringLiteral("passage added on a later day"),
         [](QList<Mark> &marks, QString *why) {
             // `createCompany` leaves the 4th free of passages for Anna, so this pair turns an
             // empty working day into a worked one.
             marks << Mark{Anna, day(2026, 11, 4)};
             return addPassage(Anna, at(2026, 11, 4, 5, 58), 1, 1, why)
                 && addPassage(Anna, at(2026, 11, 4, 14, 36), 1, 0, why);
         }},
        {QStringLiteral("passage moved on a later day"),
         [](QList<Mark> &marks, QString *why) {
             marks << Mark{Boris, day(2026, 11, 12)};
             // Row ids are not known beforehand, so the arrival is looked up by person, day and
             // direction. It moves from about 07:30 to 06:40.
             const quint32 id = passageOn(Boris, day(2026, 11, 12), 1);
             return id && movePassage(id, at(2026, 11, 12, 6, 40), why);
         }},
        {QStringLiteral("passage deleted on a later day"),
         [](QList<Mark> &marks, QString *why) {
             marks << Mark{Dana, day(2026, 11, 25)};
             // Takes the departure, so the day is left with an arrival that nothing ends.
             const quint32 id = passageOn(Dana, day(2026, 11, 25), 0);
             return id && deletePassage(id, why);
         }},
        {QStringLiteral("night shift added in December"),
         [](QList<Mark> &marks, QString *why) {
             marks << Mark{Cyril, day(2026, 12, 14)};
             return addNights(Cyril, {QDate(2026, 12, 14)}, 6, 5, why);
         }},
        {QStringLiteral("interruption"),
         [](QList<Mark> &marks, QString *why) {
             marks << Mark{Boris, day(2026, 11, 10)};
             return addInterval(Boris, 8, at(2026, 11, 10, 10, 0), 7200, why);
         }},
        {QStringLiteral("interruption entered after midnight in a night shift"),
         [](QList<Mark> &marks, QString *why) {
             // 02:00 on the 26th lies in the night that began on the 25th, while the mark names
             // the 26th. The result of the day before the marked one depends on this interval too.
             marks << Mark{Cyril, day(2026, 11, 26)};
             return addInterval(Cyril, 8, at(2026, 11, 26, 2, 0), 1800, why);
         }},
        {QStringLiteral("all-day interruption"),
         [](QList<Mark> &, QString *why) { return allDayVacation(Dana, days(day(2026, 11, 9), day(2026, 11, 13)), why); }},
        {QStringLiteral("plan changed"),
         [](QList<Mark> &, QString *why) {
             // On 7 December Anna is planned for the night shift although her passages of that day
             // are those of a day shift.
             return planShift(Anna, 1, days(day(2026, 11, 30), day(2026, 12, 4)), why)
                 && planShift(Anna, 2, {day(2026, 12, 7)}, why);
         }},
        {QStringLiteral("request approved"),
         [](QList<Mark> &, QString *why) { return approvedRequest(Anna, 3, day(2026, 12, 14), day(2026, 12, 15), why); }},
        {QStringLiteral("request approved in the requests tab"),
         [](QList<Mark> &marks, QString *why) {
             // Only stored here; the approval happens in `closeInTab`, which gets `marks` to fill.
             // The `true` at the end of the entry is `onAsk`: the path runs only if the tab asked
             // for a recalculation.
             const quint32 rid = addRequest(Anna, 3, day(2026, 12, 21), day(2026, 12, 22));
             return rid && closeInTab(g_plugin, rid, QLatin1Char('A'), marks, why);
         },
         true},
        {QStringLiteral("request cancelled in the requests tab"),
         [](QList<Mark> &marks, QString *why) {
             // Finds the leave that `createCompany` approved, by its first day and its state. The
             // result stays signed until it is tested, so that the -1 for no row is not taken for
             // an id.
             const qint64 rid = number(QSqlDatabase::database(), QStringLiteral("SELECT rid FROM requests WHERE uid = ? "
                                                                                "AND status = 'A' AND `from` = ?"),
                                       {quint32(Anna), day(2026, 11, 19)});
             return rid > 0 && closeInTab(g_plugin, quint32(rid), QLatin1Char('S'), marks, why);
         },
         true},
        {QStringLiteral("group changed"),
         [](QList<Mark> &marks, QString *why) { return changeGroup(Boris, 1, marks, why); }},
        {QStringLiteral("begin of employment moved"),
         [](QList<Mark> &marks, QString *why) { return moveBegin(Cyril, day(2026, 11, 16), marks, why); }},
        {QStringLiteral("import of a changed group and begin"),
         [](QList<Mark> &, QString *why) { return importPeople(why); }},
        {QStringLiteral("whole-day rows from midnight"),
         [](QList<Mark> &marks, QString *why) {
             // A sick leave entered day by day, each row from 00:00.
             marks << Mark{Boris, day(2026, 12, 21)};
             // Three separate rows of eight hours, each beginning exactly at midnight, the moment
             // where one day's bookings meet the next one's.
             for (int d = 21; d <= 23; ++d)
                 if (!addInterval(Boris, 15, day(2026, 12, d), 8 * 3600, why))
                     return false;
             return true;
         }},
        {QStringLiteral("work inside a whole-day vacation"),
         [](QList<Mark> &marks, QString *why) {
             // The vacation covers 06:00 to 14:00, and the passages put half an hour of work at
             // its start, so two kinds of time lie over each other.
             marks << Mark{Anna, day(2026, 12, 23)};
             return addInterval(Anna, 3, at(2026, 12, 23, 6, 0), 8 * 3600, why)
                 && addPassage(Anna, at(2026, 12, 23, 6, 0), 1, 1, why)
                 && addPassage(Anna, at(2026, 12, 23, 6, 30), 1, 0, why);
         }},
        {QStringLiteral("business trip over midnight"),
         [](QList<Mark> &marks, QString *why) {
             // Boris leaves on a business trip at 13:00 on 15 December and is back at 01:00.
             marks << Mark{Boris, day(2026, 12, 15)};
             // The usual afternoon departure has to go first, or it would stand inside the trip.
             // The departure one minute after the return keeps the night apart from Boris's normal
             // arrival later on the 16th.
             const quint32 id = passageOn(Boris, day(2026, 12, 15), 0);
             return id && deletePassage(id, why) && addPassage(Boris, at(2026, 12, 15, 13, 0), 4, 0, why)
                 && addPassage(Boris, at(2026, 12, 16, 1, 0), 1, 1, why)
                 && addPassage(Boris, at(2026, 12, 16, 1, 1), 1, 0, why);
         }},
        {QStringLiteral("errand after midnight at the month's end"),
         [](QList<Mark> &marks, QString *why) {
             // The departure that ends the night of 30 November becomes an errand at 05:00.
             marks << Mark{Cyril, day(2026, 12, 1)};
             // In the company as created, 1 December holds one departure, the one at 07:00 that
             // ends the night before. `movePassage` would not do here, as it keeps the old
             // interruption, while the new row carries another.
             const quint32 id = passageOn(Cyril, day(2026, 12, 1), 0);
             return id
                 && run(QSqlDatabase::database(), QStringLiteral("UPDATE inters_data SET aid = ?, del = 1 WHERE id = ?"),
                        {1, id}, why)
                 && addPassage(Cyril, at(2026, 12, 1, 5, 0), 7, 0, why);
         }},
    };
}

// Writes what the window writes for its marks; with `thinClient` only the day rows are marked and
// `people` is left alone. An empty list writes nothing and succeeds.
bool writeWindowMarks(QSqlDatabase &db, const QList<Mark> &marks, bool thinClient)
{
    for (const Mark &m : marks) {
        // For a mark on 12 November `from` is the 11th: day rows from the 12th on get `ok` -1, and
        // `lastCalc` goes back to the 11th. Locked days and those entered by hand keep their
        // state.
        const qint64 from = markFrom(m);
        if (!run(db, QStringLiteral("UPDATE atten SET ok = -1 WHERE `lock` = 0 AND man = 0 AND `date` >= ? AND uid IN (?)"),
                 {tsNextDayStart(from), m.uid}))
            return false;
        // The condition on `lastCalc` moves it only backwards. A person already due from an
        // earlier day stays due from there, so several marks for one person add up to the
        // earliest.
        if (!thinClient
            && !run(db, QStringLiteral("UPDATE people SET calc = 0, lastCalc = ? WHERE status = 1 AND lastCalc > ? AND uid IN (?)"),
                    {from, from, m.uid}))
            return false;
    }
    return true;
}

// Gives callers the same day that `writeWindowMarks` works from, the last one not calculated
// again.
qint64 windowMarkDay(const Mark &mark)
{
    return markFrom(mark);
}

// Turns each row into text of the form name=value, joined by bars and ordered by the table's key,
// so two databases can be compared as lists of strings.
Results results(QSqlDatabase &db)
{
    Results out;
    for (const ResultTable &t : resultTables()) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        QStringList order;
        for (const QString &k : t.key)
            order << QStringLiteral("`%1`").arg(k);
        // A readable date goes in front of the row for tables with a time column; the others get
        // no such part.
        const QString when = t.when ? QStringLiteral("DATE_FORMAT(FROM_UNIXTIME(`%1`), '%Y-%m-%d %H:%i') AS `when`, ")
                                          .arg(QLatin1String(t.when))
                                    : QString();
        QStringList columns;
        for (const QString &c : t.columns)
            columns << QStringLiteral("`%1`").arg(c);
        const QString sql = QStringLiteral("SELECT %1%2 FROM `%3` ORDER BY %4")
                                .arg(when,
                                     columns.isEmpty() ? QStringLiteral("`%1`.*").arg(QLatin1String(t.name))
                                                       : columns.join(QLatin1Char(',')),
                                     QLatin1String(t.name), order.join(QLatin1Char(',')));
        // The entry is made before the query runs, so an empty table is present in the result and
        // is compared like the others.
        QStringList &rows = out[QLatin1String(t.name)];
        if (!q.exec(sql)) {
            // A select that fails leaves its error as a row and the remaining tables are still
            // read.
            rows << QStringLiteral("error: ") + q.lastError().text();
            continue;
        }
        const QSqlRecord rec = q.record();
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < rec.count(); ++i) {
                if (leftOut().contains(rec.fieldName(i)))
                    continue;
                // NULL is spelled out, since as text it would look the same as an empty string.
                row << rec.fieldName(i) + QLatin1Char('=') + (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
            }
            rows << row.join(QLatin1Char('|'));
        }
    }
    return out;
}

// Goes through the tables of `want`; both sides come from `results` and so hold the same ones. An
// empty return means that they are equal, and otherwise the text names the row and shows the value
// found beside the one from scratch.
QString differences(const Results &got, const Results &want)
{
    QStringList out;
    for (auto it = want.cbegin(); it != want.cend(); ++it) {
        const QStringList mine = got.value(it.key());
        if (mine == it.value())
            continue;
        const ResultTable *table = nullptr;
        for (const ResultTable &t : resultTables())
            if (it.key() == QLatin1String(t.name))
                table = &t;
        // Rows by key: the columns that differ, or the rows only one side has.
        const auto keyOf = [table](const QString &row) {
            QStringList key;
            for (const QString &part : row.split(QLatin1Char('|')))
                if (table && (table->key.contains(part.section(QLatin1Char('='), 0, 0))
                              || part.startsWith(QLatin1String("when="))))
                    key << part;
            return key.join(QLatin1Char(' '));
        };
        // `a` holds the rows found and `b` those wanted, both by key, so one missing row does not
        // shift all that follow it.
        QMap<QString, QString> a, b;
        for (const QString &r : mine)
            a.insert(keyOf(r), r);
        for (const QString &r : it.value())
            b.insert(keyOf(r), r);
        int shown = 0;
        // The union of both sides' keys, so that rows present on one side only are seen as well.
        QSet<QString> keys;
        for (const QString &k : a.keys() + b.keys())
            keys.insert(k);
        QStringList sorted(keys.cbegin(), keys.cend());
        std::sort(sorted.begin(), sorted.end());
        for (const QString &k : qAsConst(sorted)) {
            // A key that one side lacks gives an empty string, which the test below reads as a
            // missing or an extra row.
            const QString x = a.value(k);
            const QString y = b.value(k);
            if (x == y)
                continue;
            // Eight rows of a table are shown; the ninth difference only adds a line saying that
            // there are more.
            if (++shown > 8) {
                out << QStringLiteral("  %1: ... more").arg(it.key());
                break;
            }
            if (x.isEmpty() || y.isEmpty()) {
                out << QStringLiteral("  %1 %2: %3").arg(it.key(), x.isEmpty() ? QStringLiteral("missing") : QStringLiteral("extra"),
                                                         QString(x.isEmpty() ? y : x).replace(QLatin1Char('|'), QLatin1Char(' ')));
                continue;
            }
            const QStringList xs = x.split(QLatin1Char('|'));
            const QStringList ys = y.split(QLatin1Char('|'));
            QStringList changes;
            // Columns are paired by position, which holds because both databases have the same
            // schema and `results` selects alike from both.
            for (int i = 0; i < qMin(xs.size(), ys.size()); ++i)
                if (xs.at(i) != ys.at(i))
                    changes << QStringLiteral("%1 (from scratch %2)").arg(xs.at(i), ys.at(i).section(QLatin1Char('='), 1));
            out << QStringLiteral("  %1 [%2]: %3").arg(it.key(), k, changes.join(QStringLiteral(", ")));
        }
    }
    return out.join(QLatin1Char('\n'));
}

// Checks one database against itself, without a second calculation: the bookings over midnight,
// the listed interruptions, the worked time of days and that of months. A mistake that the engine
// makes in both databases alike does not show in `differences` but can show here. Except for the
// months, each kind is cut to six reports. An empty return means that no fault was found.
QString bookingFaults(QSqlDatabase &db)
{
    struct Day {
        qint64 end = 0;  // end of the day's attendance
        bool worked = false;
    };
    QHash<quint32, QMap<qint64, Day>> days;
    QStringList out;
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT uid, `date`, `leave`, total, work, night FROM atten ORDER BY uid, `date`"));
    while (q.next()) {
        const quint32 uid = q.value(0).toUInt();
        const qint64 date = q.value(1).toLongLong();
        // `leave` counts from the midnight of the day's own date and passes 86400 for a night:
        // 108120 is 06:02 on the next morning. Added to the date it gives the moment at which the
        // attendance ended.
        days[uid].insert(date, Day{date + q.value(2).toLongLong(), q.value(3).toUInt() > 0});
    }
    out << NightCheck::faults(db).mid(0, 6);
    // The bit is the calculation's: records entered by hand are booked by the span they lie in.
    q.exec(QStringLiteral("SELECT d.uid, d.`from`, d.iid, d.flags, d.duration, COALESCE(i.work = 1 AND i.next = 1 "
                          "AND i.autoleave = 0 AND i.aliasWork = 0 AND d.iid > 1 AND d.iid < 1000, 0) FROM atten_data d "
                          "LEFT JOIN inters i ON i.iid = d.iid WHERE d.del = 0 AND d.duration > 0 AND d.man = 0 "
                          "ORDER BY d.uid, d.`from`"));
    struct Interval {
        quint32 uid;
        qint64 from;
        uint iid;
        uint flags;
        qint64 duration;
        bool trip;
    };
    // All intervals are read before the loop, which has to look at the following one to tell
    // whether a person works on after a trip. They come ordered by person and start; the ends
    // collected below depend on that order.
    QVector<Interval> all;
    while (q.next())
        all.append({q.value(0).toUInt(), q.value(1).toLongLong(), q.value(2).toUInt(), q.value(3).toUInt(),
                    q.value(4).toLongLong(), q.value(5).toBool()});
    int intervals = 0;
    quint32 chainUid = 0;
    QHash<qint64, qint64> bookedEnd;  // day -> the end of the latest interval booked on it
    QHash<qint64, qint64> tripEnd;    // day -> the end of the latest business trip booked on it
    for (int i = 0; i < all.size(); ++i) {
        const Interval &v = all.at(i);
        const quint32 uid = v.uid;
        const qint64 from = v.from;
        const qint64 own = tsDayStart(quint32(from));
        const qint64 dayBefore = tsPrevDayStart(own);
        const Day before = days.value(uid).value(dayBefore);
        // The two maps are keyed by the day alone, so they have to be emptied when the next person
        // begins.
        if (uid != chainUid) {
            chainUid = uid;
            bookedEnd.clear();
            tripEnd.clear();
        }
        // Time not accepted after the shift starts where the accepted leave is, or where the
        // day's intervals end past midnight; work starting there is a new arrival's, and so is
        // what starts at the return from a business trip when the person works on from there
        // (a return that leaves again at once stays with the trip's day).
        const qint64 end = qMax(before.end, bookedEnd.value(dayBefore));
        // True only if the same person's next interval starts exactly where this one ends.
        const bool worksOn = i + 1 < all.size() && all.at(i + 1).uid == uid && all.at(i + 1).from == from + v.duration;
        const bool afterTrip = from == tripEnd.value(dayBefore) && from > before.end && worksOn;
        // Take a shift that ends at 06:00. An interval starting at 02:00 belongs to the day
        // before. At 06:00 exactly an interruption still does, while work, `iid` 1, opens the new
        // day, and so does whatever follows a trip on which the person works on. After a day
        // without attendance everything belongs to its own date.
        const bool inShiftBefore = before.worked && (from < end || (from == end && v.iid != 1 && !afterTrip));
        const qint64 bookedOn = inShiftBefore ? dayBefore : own;
        qint64 &last = bookedEnd[bookedOn];
        // The end is noted on the day the interval was just given to, so a chain of intervals past
        // midnight keeps pulling the next one to the same day.
        last = qMax(last, from + v.duration);
        if (v.trip)
            tripEnd[bookedOn] = qMax(tripEnd.value(bookedOn), from + v.duration);
        // The stored bit says what the calculation decided; it is compared with the decision
        // worked out above from the times.
        const bool booked = v.flags & 0x02;
        // The counter moves only on a mismatch, because the right side is not evaluated otherwise.
        if (inShiftBefore != booked && ++intervals <= 6)
            out << QStringLiteral("person %1: interval of %2 at %3 %4 the day before")
                       .arg(uid)
                       .arg(v.iid)
                       .arg(QDateTime::fromSecsSinceEpoch(from).toString(QStringLiteral("yyyy-MM-dd hh:mm")),
                            booked ? QStringLiteral("booked on") : QStringLiteral("within the shift of, but not booked on"));
    }

    // Each day's interruptions column lists the intervals booked on the day, as the prints book them.
    QHash<quint32, BookedDays> bookedDays;
    q.exec(QStringLiteral("SELECT DISTINCT uid FROM atten"));
    // The range runs from before the earliest employment, in September, to after the last edits in
    // December, so every interval of the company can be assigned to a day.
    while (q.next())
        bookedDays[q.value(0).toUInt()].load(q.value(0).toUInt(), day(2026, 8, 1), day(2027, 2, 1), db);
    // The ids from 1000 to 1003 are given their shortcuts here; the table adds those of its own
    // rows.
    QHash<QString, quint32> iidOf{{QStringLiteral("!"), 1000}, {QStringLiteral("~"), 1001},
                                  {QStringLiteral("!!"), 1002}, {QStringLiteral("->"), 1003}};
    q.exec(QStringLiteral("SELECT shortcut, iid FROM inters"));
    while (q.next())
        iidOf.insert(q.value(0).toString(), q.value(1).toUInt());
    QHash<QString, QMap<quint32, qint64>> booked;  // "uid day" -> iid -> seconds
    const auto dayKey = [](quint32 uid, qint64 dayStart) { return QStringLiteral("%1 %2").arg(uid).arg(dayStart); };
    // Work itself, `iid` 1, is not part of the interruptions column and is left out. Records
    // entered by hand are included here, unlike in the check of the bit above.
    q.exec(QStringLiteral("SELECT uid, `from`, iid, duration, flags FROM atten_data WHERE del = 0 AND duration > 0 AND iid != 1"));
    while (q.next()) {
        const qint64 d = bookedDays.value(q.value(0).toUInt()).dayOf(q.value(1).toLongLong());
        booked[dayKey(q.value(0).toUInt(), d)][q.value(2).toUInt()] += q.value(3).toLongLong();
    }
    // Matches entries such as "[D 1:30]" and "[D 1:30-2x]": the shortcut, the hours and the
    // minutes. The optional count at the end is matched but not used. The example gives 90
    // minutes.
    static const QRegularExpression item(QStringLiteral("\\[(\\S+) (\\d+):(\\d\\d)(?:-\\d+x)?\\]"));
    int columns = 0;
    q.exec(QStringLiteral("SELECT uid, `date`, inters FROM atten ORDER BY uid, `date`"));
    while (q.next()) {
        const QString key = dayKey(q.value(0).toUInt(), q.value(1).toLongLong());
        QMap<quint32, qint64> listed;
        for (auto m = item.globalMatch(q.value(2).toString()); m.hasNext();) {
            const auto match = m.next();
            // The same shortcut may occur several times and is summed. One that is not known lands
            // under 0 and so does not match the stored interval.
            listed[iidOf.value(match.captured(1))] += match.captured(2).toLongLong() * 60 + match.captured(3).toLongLong();
        }
        QMap<quint32, qint64> stored;
        const QMap<quint32, qint64> seconds = booked.value(key);
        // Seconds are summed over the day before they are cut to minutes: two intervals of 90 s
        // make 3 minutes, not 2.
        for (auto it = seconds.cbegin(); it != seconds.cend(); ++it)
            stored.insert(it.key(), it.value() / 60);
        if (listed != stored && ++columns <= 6)
            out << QStringLiteral("person %1 %2: the column \"%3\" does not list the intervals booked on the day")
                       .arg(q.value(0).toUInt())
                       .arg(QDateTime::fromSecsSinceEpoch(q.value(1).toLongLong()).date().toString(Qt::ISODate),
                            q.value(2).toString());
    }

    // A day's worked time is the time of the worked intervals booked on it, and the month's is
    // its days'. Of a business trip calculated after the shift, the day's limit of worked time
    // may leave a part out, and a break the trip's type entitles to lies on it without cutting
    // it: such a day's worked time lies between its other worked intervals and all of them.
    QHash<QString, qint64> worked;  // "uid day" -> seconds
    QHash<QString, qint64> trips;   // "uid day" -> seconds of calculated trips among them
    // The last column marks the calculated business trips, by the conditions on the type that the
    // check of the bit uses.
    q.exec(QStringLiteral("SELECT d.uid, d.`from`, d.duration, d.man = 0 AND i.next = 1 AND i.autoleave = 0 AND i.aliasWork = 0 "
                          "AND d.iid > 1 AND d.iid < 1000 FROM atten_data d JOIN inters i ON i.iid = d.iid "
                          "WHERE d.del = 0 AND d.duration > 0 AND i.work = 1"));
    while (q.next()) {
        const qint64 d = bookedDays.value(q.value(0).toUInt()).dayOf(q.value(1).toLongLong());
        worked[dayKey(q.value(0).toUInt(), d)] += q.value(2).toLongLong();
        if (q.value(3).toBool())
            trips[dayKey(q.value(0).toUInt(), d)] += q.value(2).toLongLong();
    }
    int works = 0;
    q.exec(QStringLiteral("SELECT uid, `date`, work FROM atten ORDER BY uid, `date`"));
    while (q.next()) {
        const QString key = dayKey(q.value(0).toUInt(), q.value(1).toLongLong());
        const qint64 rows = worked.value(key);
        const qint64 work = q.value(2).toLongLong();
        // With 36000 s of worked intervals, 10800 of them trips, a worked time from 25200 to below
        // 36000 is accepted. A day without such a trip has to match exactly.
        const bool tripCut = trips.value(key) > 0 && work < rows && work >= rows - trips.value(key);
        if (rows != work && !tripCut && ++works <= 6)
            out << QStringLiteral("person %1 %2: worked %3 s, the worked intervals booked on the day %4 s")
                       .arg(q.value(0).toUInt())
                       .arg(QDateTime::fromSecsSinceEpoch(q.value(1).toLongLong()).date().toString(Qt::ISODate))
                       .arg(q.value(2).toLongLong())
                       .arg(rows);
    }
    // Of the days the month counts (those outside the employment have `ok` 0x40 and more).
    q.exec(QStringLiteral("SELECT m.uid, m.month, m.work, m.night, (SELECT COALESCE(SUM(a.work), 0) FROM atten a WHERE "
                          "a.uid = m.uid AND a.month = m.month AND a.ok < 3), (SELECT COALESCE(SUM(a.night), 0) FROM atten a "
                          "WHERE a.uid = m.uid AND a.month = m.month AND a.ok < 3) FROM atten_month m ORDER BY m.uid, m.month"));
    while (q.next())
        if (q.value(2).toLongLong() != q.value(4).toLongLong() || q.value(3).toLongLong() != q.value(5).toLongLong())
            out << QStringLiteral("person %1 %2: the month holds worked %3 s and night %4 s, its days %5 s and %6 s")
                       .arg(q.value(0).toUInt())
                       .arg(q.value(1).toUInt())
                       .arg(q.value(2).toLongLong())
                       .arg(q.value(3).toLongLong())
                       .arg(q.value(4).toLongLong())
                       .arg(q.value(5).toLongLong());
    return out.join(QLatin1Char('\n'));
}

// Runs the engine in this process over all people on the given database. `prepare` may change the
// engine's settings and the repositories just before the calculation starts.
bool calculate(QSqlDatabase &db, IKalvetPlugin *plugin, QString *why, const Prepare &prepare)
{
    // The engine is declared before the funds repository, so it is destroyed after it; the
    // repository is attached to the engine and must not outlive it.
    std::unique_ptr<Kalvet> engine(plugin->newCalculator());
    std::unique_ptr<FundsRepository> funds(plugin->newFundsRepository(false, nullptr));
    // The repository belongs to the engine and is not deleted here.
    auto *repo = engine ? static_cast<KalvetRepository *>(engine->ownRepository()) : nullptr;
    if (!repo || !funds) {
        *why = QStringLiteral("the plug-in made no engine");
        return false;
    }
    // Registered by name so that Qt can carry these types through queued signals.
    qRegisterMetaType<ADRSumDataMap>("ADRSumDataMap");
    qRegisterMetaType<ADRSumData>("ADRSumData");
    funds->setUseMutex(false);
    funds->attachToCalculation(engine.get(), repo);
    // The order counts: the funds repository takes the connection that the engine's repository
    // holds after this call, and `loadSettings` below reads through it too.
    repo->setDatabase(db, true);
    funds->setDatabase(repo->database(), false);
    applySettings(engine->settings,
                  repo->loadSettings({QStringLiteral("useInterColumnCount"), QStringLiteral("attenPlusMonths"),
                                      QStringLiteral("freeRefDays"), QStringLiteral("readinessPostProcess"),
                                      QStringLiteral("pnInter"), QStringLiteral("manualEntrance"),
                                      QStringLiteral("hidePseudoInters"), QStringLiteral("groupsPlanEnabled"),
                                      QStringLiteral("viewBreakInterval"), QStringLiteral("autoCreateBreak"),
                                      QStringLiteral("attendanceDetail.acceptLimit")}));
    engine->settings.people = everybody();
    funds->init();
    // Comes after the settings have been loaded and the people set, so what it changes is not
    // overwritten.
    if (prepare)
        prepare(*engine, *repo, *funds);
    engine->calculateAll();
    // The funds repository shares the engine's connection: it lets go first.
    funds->setDatabase(QSqlDatabase(), false);
    // A run that ends normally still fails if its night time contradicts the day rows, so that no
    // caller compares against such a result.
    const QStringList night = NightCheck::faults(db);
    if (!night.isEmpty()) {
        *why = night.join(QLatin1Char('\n'));
        return false;
    }
    return true;
}

bool calculateFromScratch(QSqlDatabase &source, QSqlDatabase &full, IKalvetPlugin *plugin, QString *why,
                          const Prepare &prepare)
{
    QSqlQuery tables(source);
    // Only base tables are listed; a view has no rows of its own to delete or insert.
    if (!tables.exec(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = DATABASE() "
                                    "AND table_type = 'BASE TABLE'"))) {
        *why = tables.lastError().text();
        return false;
    }
    // These are what the calculation produces. They are emptied below but not filled, so the
    // engine has to make each row anew.
    static const QStringList results = {"atten", "atten_month", "groups_month", "funds_move", "funds_status"};
    // The tables come in no particular order, so a row may be copied before the one it refers to.
    // The setting holds for this connection and is turned on again after the copy.
    if (!run(full, QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"), {}, why))
        return false;
    // The rows are copied by the server from one database into the other: `full` has to be on the
    // same server, with the right to read the source. The plain `SELECT *` also needs the same
    // columns in the same order on both sides.
    const QString from = source.databaseName();
    while (tables.next()) {
        const QString t = tables.value(0).toString();
        // Emptied before the test for result tables, so that those lose the rows of the previous
        // comparison as well.
        if (!run(full, QStringLiteral("DELETE FROM `%1`").arg(t), {}, why))
            return false;
        if (results.contains(t))
            continue;
        // Of the attendance data, the records entered by hand (requests' among them).
        const QString where = t == QLatin1String("atten_data") ? QStringLiteral(" WHERE man = 1") : QString();
        if (!run(full, QStringLiteral("INSERT INTO `%1` SELECT * FROM `%2`.`%1`%3").arg(t, from, where), {}, why))
            return false;
    }
    // Nobody calculated yet.
    return run(full, QStringLiteral("UPDATE people SET lastCalc = 0, calc = 0, lct = 0, wta = 0, saldo = 0"), {}, why)
        && run(full, QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"), {}, why) && calculate(full, plugin, why, prepare);
}

namespace {

// The edits pile up in `db`: it is filled once, and after every edit the path's result is compared
// with a fresh calculation of everything entered so far. A failed check leaves the function at
// once, so the message names the first edit that broke the agreement.
void checkEditsOf(bool planned, QSqlDatabase &db, QSqlDatabase &full, IKalvetPlugin *plugin, const Path &path,
                  quint32 seed, const Check &check, const QList<Edit> &table)
{
    g_plugin = plugin;
    QString why;
    QVERIFY2(planned ? createPlannedCompany(db, &why) : createCompany(db, &why), qPrintable(why));
    QVERIFY2(SchemaSetup::createCurrent(full, &why), qPrintable(why));

    QList<Edit> list = table;
    QRandomGenerator random(seed);
    // The seed fixes the order, and the log line below names both, so a failing order can be run
    // again.
    std::shuffle(list.begin(), list.end(), random);
    // Put in front after the shuffle, so it is always first: the bare company has to agree before
    // an edit is judged.
    list.prepend({QStringLiteral("none (the company as entered)"), [](QList<Mark> &, QString *) { return true; }});
    QStringList order;
    for (const Edit &e : qAsConst(list))
        order << e.name;
    qInfo().noquote() << "edits in the order of seed" << seed << ":" << order.join(QStringLiteral("; "));

    for (const Edit &e : qAsConst(list)) {
        QList<Mark> marks;
        QVERIFY2(e.apply(marks, &why), qPrintable(e.name + QStringLiteral(": ") + why));
        // Taken before the path runs, to notice below that midnight passed between the path's
        // calculation and the one from scratch.
        const qint64 today = currentDayStart();
        // An edit marked `onAsk` for which no recalculation was asked for skips the path; the
        // stored results then have to be right as they are.
        if (!e.onAsk || !marks.isEmpty())
            QVERIFY2(path(marks, &why), qPrintable(e.name + QStringLiteral(": ") + why));
        QVERIFY2(calculateFromScratch(db, full, plugin, &why), qPrintable(e.name + QStringLiteral(": ") + why));
        if (currentDayStart() != today) {
            // A day began meanwhile: the balances stored before midnight end a day earlier. The
            // next run takes everybody once on the new day, and so does the run from scratch.
            QVERIFY2(path({}, &why), qPrintable(e.name + QStringLiteral(" (next day): ") + why));
            QVERIFY2(calculateFromScratch(db, full, plugin, &why), qPrintable(e.name + QStringLiteral(" (next day): ") + why));
        }
        const Results got = results(db);
        // The entries are compared by address, so the row counts are logged for the first and the
        // last edit only. They show that the comparison had rows to work on.
        if (&e == &list.constFirst() || &e == &list.constLast()) {
            QStringList sizes;
            for (auto it = got.cbegin(); it != got.cend(); ++it)
                sizes << QStringLiteral("%1 %2").arg(it.key()).arg(it.value().size());
            qInfo().noquote() << "rows compared:" << sizes.join(QStringLiteral(", "));
        }
        const QString diff = differences(got, results(full));
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("after \"%1\", the recalculation differs from one from scratch:\n%2")
                                                .arg(e.name, diff)));
        const QString faults = bookingFaults(db);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("after \"%1\":\n%2").arg(e.name, faults)));
        // The caller's own check is optional and returns an empty string when it has nothing to
        // report.
        if (check) {
            const QString other = check(e.name);
            QVERIFY2(other.isEmpty(), qPrintable(QStringLiteral("after \"%1\": %2").arg(e.name, other)));
        }
    }
}

} // namespace

void checkEdits(QSqlDatabase &db, QSqlDatabase &full, IKalvetPlugin *plugin, const Path &path, quint32 seed,
                const Check &check, const QList<Edit> &table)
{
    checkEditsOf(false, db, full, plugin, path, seed, check, table);
}

void checkPlannedEdits(QSqlDatabase &db, QSqlDatabase &full, IKalvetPlugin *plugin, const Path &path,
                       quint32 seed, const Check &check)
{
    // The list is fixed here, as its last entries need the planned groups; with `checkEdits` the
    // caller picks the edits.
    checkEditsOf(true, db, full, plugin, path, seed, check, plannedEdits());
}

// Makes an edit arrive while a run is in the middle of the same person's days, and demands that
// the next run takes it in. A trigger halts the run, a second thread with its own connection
// writes the edit and lets the run go on, and `stage` tells this thread how far the other one is.
void checkEditDuringRun(QSqlDatabase &db, QSqlDatabase &full, IKalvetPlugin *plugin, const Path &path)
{
    g_plugin = plugin;
    QString why;
    QVERIFY2(createCompany(db, &why), qPrintable(why));
    QVERIFY2(SchemaSetup::createCurrent(full, &why), qPrintable(why));
    // Everything is calculated once without the trigger, so that the run with the pause starts
    // from complete results.
    QVERIFY2(path({}, &why), qPrintable(why));

    // The run stops before the first day row of Dana it writes, until the other program has
    // written: it holds one user lock while it waits for another, which the other program holds.
    const QString arrived = QStringLiteral("CONCAT('tarvo.test.arrived.', DATABASE())");
    const QString pause = QStringLiteral("CONCAT('tarvo.test.pause.', DATABASE())");
    // The run shows that it has arrived by taking the first lock, then waits up to 60 s for the
    // second. The session variable lets the trigger halt only once per connection; without it
    // every later row of Dana would go through the locks again.
    QVERIFY2(run(db, QStringLiteral("CREATE TRIGGER recalc_pause BEFORE INSERT ON atten FOR EACH ROW BEGIN "
                                    "IF NEW.uid = %1 AND @recalc_paused IS NULL THEN SET @recalc_paused = 1; "
                                    "DO GET_LOCK(%2, 0); DO GET_LOCK(%3, 60); DO RELEASE_LOCK(%3); DO RELEASE_LOCK(%2); "
                                    "END IF; END")
                                 .arg(quint32(Dana))
                                 .arg(arrived, pause),
                 {}, &why),
             qPrintable(why));
    // 0 at the start, 1 when the pause lock is held, 2 when the edit is written, 3 when the other
    // program failed. The error text is set before the 3, so whoever sees the 3 can read it.
    std::atomic<int> stage{0};
    QString otherError;
    const QString name = db.connectionName();
    std::thread other([&] {
        {
            // A Qt connection may be used only in the thread that made it, therefore this one is
            // cloned by name. The enclosing block ends the query and the connection object before
            // `removeDatabase` is called.
            QSqlDatabase o = QSqlDatabase::cloneDatabase(name, QStringLiteral("recalc.other"));
            QSqlQuery q(o);
            const auto fail = [&](const QString &text) {
                otherError = text + QStringLiteral(": ") + q.lastError().text();
                stage = 3;
            };
            // The shorter timeout ends the edit after 10 s if the halted run holds rows that it
            // needs. `GET_LOCK` gives 1 only when the lock was obtained.
            if (!o.open() || !q.exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 10"))
                || !q.exec(QStringLiteral("SELECT GET_LOCK(%1, 0)").arg(pause)) || !q.next() || q.value(0).toInt() != 1)
                return fail(QStringLiteral("no pause"));
            stage = 1;
            QDeadlineTimer deadline(60000);
            bool waiting = false;
            while (!waiting && !deadline.hasExpired()) {
                // `IS_USED_LOCK` gives NULL as long as nobody holds the lock, so a value means
                // that the run stands in the trigger. It is asked every 5 ms for at most a minute.
                waiting = q.exec(QStringLiteral("SELECT IS_USED_LOCK(%1)").arg(arrived)) && q.next() && !q.isNull(0);
                if (!waiting)
                    QThread::msleep(5);
            }
            if (!waiting)
                return fail(QStringLiteral("the run did not reach Dana's days"));
            // Dana's departure of 9 December deleted, and her days marked as the web and the
            // requests mark them.
            const qint64 from = day(2026, 12, 9);
            // Exactly one departure has to be hit, or the test would go on without a real change.
            // The 9th lies behind the 1st, from which the halted run calculates Dana, so the edit
            // falls among days of that run.
            if (!q.exec(QStringLiteral("UPDATE inters_data SET del = 1 WHERE uid = %1 AND type = 0 AND del = 0 AND `date` >= %2 "
                                       "AND `date` < %3").arg(quint32(Dana)).arg(from).arg(tsNextDayStart(from)))
                || q.numRowsAffected() != 1
                || !q.exec(QStringLiteral("UPDATE atten SET ok = -1 WHERE `lock` = 0 AND uid = %1 AND `date` >= %2")
                               .arg(quint32(Dana)).arg(from))
                || !q.exec(QStringLiteral("UPDATE people SET lastCalc = %2 WHERE uid = %1 AND lastCalc > %2")
                               .arg(quint32(Dana)).arg(tsPrevDayStart(from))))
                return fail(QStringLiteral("edit"));
            // Set before the lock is released, so that the run can't end while `stage` still says
            // that the edit is missing.
            stage = 2;
            q.exec(QStringLiteral("SELECT RELEASE_LOCK(%1)").arg(pause));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("recalc.other"));
    });
    // Whatever fails from here, the other program ends before the test does.
    struct Join {
        // Declared after the thread and what it uses, so it is destroyed first: the thread is
        // joined while `stage` and `otherError` still exist. A thread that is destroyed without a
        // join would end the whole program.
        std::thread &t;
        ~Join() { t.join(); }
    } join{other};
    // The run may start only when the pause lock is held; otherwise the trigger would get it at
    // once and not wait.
    QTRY_VERIFY2_WITH_TIMEOUT(stage.load() >= 1, qPrintable(otherError), 20000);
    // Dana is due from 1 December.
    const bool ran = path({Mark{Dana, day(2026, 12, 1)}}, &why);
    QTRY_VERIFY2_WITH_TIMEOUT(stage.load() >= 2, qPrintable(otherError), 60000);
    // Looked at only after the other thread has got through its edit, as that thread's failure
    // would be the cause to report first.
    QVERIFY2(ran, qPrintable(why));
    // The waits above accept a 3 as well, so it is this comparison that catches a failed edit.
    QCOMPARE(stage.load(), 2);
    // The next run may use a new connection, where the session variable is NULL again and the
    // trigger would fire anew.
    QVERIFY2(run(db, QStringLiteral("DROP TRIGGER recalc_pause"), {}, &why), qPrintable(why));

    // The window's or the service's next run.
    QVERIFY2(path({}, &why), qPrintable(why));
    QVERIFY2(calculateFromScratch(db, full, plugin, &why), qPrintable(why));
    const QString diff = differences(results(db), results(full));
    QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("after an edit during the run, the next run differs from a "
                                                       "calculation from scratch:\n%1").arg(diff)));
}

// Changes what `NOW()` and `UNIX_TIMESTAMP()` return on this connection only, and for as long as
// it lasts or until it is set again. A failure is logged and the run goes on with the real time.
void setSessionClock(QSqlDatabase db, qint64 now)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SET timestamp = %1").arg(now)))
        qWarning().noquote() << "clock not set:" << q.lastError().text();
}

// Makes a `Prepare` for `calculate` that lets a run take place at another moment. The engine's
// idea of today and the clock of its own connection are set together; with only one of them, the
// code and the SQL would work with different days.
Prepare runAt(qint64 now)
{
    return [now](Kalvet &engine, KalvetRepository &repo, FundsRepository &) {
        engine.settings.todayMidnight = quint32(QDateTime::fromSecsSinceEpoch(now).date().startOfDay().toSecsSinceEpoch());
        setSessionClock(repo.database(), now);
    };
}

} // namespace Recalc
