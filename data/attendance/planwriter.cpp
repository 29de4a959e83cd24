/*
 * Writes day plans, section assignments and all-day interruptions to the database for the days
 * picked in the plan grid. Plan rows are built as text and sent as one multi-row upsert, while
 * deletions and section changes run a prepared statement once per day. After a shift plan, a
 * deletion or an all-day interruption, the earliest changed day of each person goes to
 * setLastCalcMulti, which resets the calculation marks from that day on. All-day interruptions run
 * as one transaction that reads the plan, works out start and length, checks the balance and then
 * inserts; a deadlock starts it again from the reads.
 */
#include "planwriter.h"

#include "fundcheck.h"

#include "datahelpers.h"
#include "dbhelper.h"
#include "dbloaders.h"
#include "funds/ifundsrepository.h"
#include "processglobals.h"
#include "sqlretry.h"
#include "texthelpers.h"
#include "timehelpers.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QtDebug>

namespace {

// Values of a day planned with `given`: the group's shift of that day, or the record itself
// for a free day and a user-defined time.
ShiftRecord dayShift(const ShiftRecord &given, uint day, const GroupRecord &group)
{
    // Shift numbers restart with the day's key, so the same number can give different times on two
    // days of one call; that is why callers resolve it inside their day loop.
    if (given.shift == 0 || given.shift == 255)
        return given;
    // A shift number the group lacks on that day plans fund 0 and shift 0.
    return group.shiftRecords.value(makeShiftKey(day, given.shift, group.type != 0));
}

// The upsert of planned days: an existing row of the person and day takes the new values (and
// is revived); `extra` lists further columns ("a, b").
QString planUpsert(const QStringList &rows, const QStringList &extra)
{
    // Each entry of `rows` must be a complete bracketed tuple in exactly this column order,
    // followed by one value per name in `extra`. Note that flexi_entry and fixed_entry come before
    // the two leave columns.
    QString sql = QStringLiteral("INSERT INTO plan (uid, day, fond, locked, flexi_entry, fixed_entry, flexi_leave, "
                                 "fixed_leave, del, shift");
    for (const QString &c : extra)
        sql += QStringLiteral(", ") + c;
    sql += QStringLiteral(") VALUES ") + rows.join(QStringLiteral(", "))
           + QStringLiteral(" ON DUPLICATE KEY UPDATE fond=VALUES(fond), flexi_entry=VALUES(flexi_entry), "
                            "fixed_entry=VALUES(fixed_entry), flexi_leave=VALUES(flexi_leave), "
                            "fixed_leave=VALUES(fixed_leave), del=VALUES(del), locked=VALUES(locked), shift=VALUES(shift)");
    // Extra columns are overwritten on an existing row too; a caller that leaves one out, such as
    // cycitid, keeps the old value of that column in the row.
    for (const QString &c : extra)
        sql += QStringLiteral(", %1=VALUES(%1)").arg(c);
    return sql;
}

// An invalid connection, which is what a default-constructed QSqlDatabase is, stands for the
// program's default connection.
QSqlDatabase connectionOf(const QSqlDatabase &db)
{
    return db.isValid() ? db : QSqlDatabase::database();
}

// The first part of a line: "<name>()" and `rest`.
QByteArray logLine(const QByteArray &name, const char *rest)
{
    return name + "()" + rest;
}

} // namespace

// A negative debugLevel means that the caller set none, so the program-wide level applies; 0 is a
// real value and keeps the log quiet.
int PlanWriterLog::level() const
{
    return debugLevel < 0 ? int(Tarvo::debugLevel()) : debugLevel;
}

// Finds the times an all-day interruption is measured by: the stored plan row if there is one,
// otherwise the given shift. `stored` tells the two apart so that the caller can write the missing
// plan. False means that the query failed, and then neither `plan` nor `stored` has been set.
bool PlanWriter::allDayPlan(QSqlDatabase &db, uint uid, uint day, const ShiftRecord &shift, PlanRecord &plan,
                            bool &stored, const QString &logPrefix)
{
    QSqlQuery q(db);
    // A retired row (del 1) is no plan, as for the calculation.
    q.prepare(QStringLiteral("SELECT fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave FROM plan "
                             "WHERE uid=? AND day=? AND del=0"));
    q.addBindValue(uid);
    q.addBindValue(day);
    if (!q.exec()) {
        qCritical() << qPrintable(logPrefix + QStringLiteral("SQL ERROR:")) << q.lastError().text();
        return false;
    }
    // Clears whatever the caller's record held, so fields that are not filled below keep their
    // defaults.
    plan = PlanRecord();
    stored = q.next();
    if (stored) {
        plan.fond = q.value(0).toUInt();
        plan.flexi_entry = q.value(1).toUInt();
        plan.flexi_leave = q.value(2).toUInt();
        plan.fixed_entry = q.value(3).toUInt();
        plan.fixed_leave = q.value(4).toUInt();
        return true;
    }
    plan.fond = shift.fond;
    plan.flexi_entry = shift.flexi_entry;
    plan.flexi_leave = shift.flexi_leave;
    plan.fixed_entry = shift.fixed_entry;
    // Times are seconds from the day's midnight. A shift from 22:00 to 06:00 has entry 79200 and
    // leave 21600; as the leave is smaller, an ordinary day adds 86400 and gives 108000, so leave
    // minus entry is 28800, or 8 hours.
    plan.fixed_leave = shift.fixed_leave;
    // A shift over midnight ends on the next day (23 or 25 hours later on the clock-change days).
    const uint dayLength = uint(tsNextDayStart(day)) - day;
    if (plan.flexi_leave < plan.flexi_entry)
        plan.flexi_leave += dayLength;
    if (plan.fixed_leave < plan.fixed_entry)
        plan.fixed_leave += dayLength;
    return true;
}

// Reduces the cells to one entry per person, whatever their order: days 300, 100 and 200 of one
// uid give 100. Resetting from the earliest day also covers the later ones, so one update per
// person is enough.
QMap<uint, uint> PlanWriter::earliestDays(const QList<PlanDayCell> &cells)
{
    QMap<uint, uint> map;
    for (const PlanDayCell &c : cells) {
        auto it = map.find(c.uid);
        if (it == map.end())
            map.insert(c.uid, c.date);
        else if (c.date < *it)
            *it = c.date;
    }
    return map;
}

// Makes the calculation start again for each person from the given day. The two updates are
// independent: the second runs even if the first failed. The result is true only if both
// succeeded, or if there was nothing to do.
bool PlanWriter::setLastCalcMulti(const QMap<uint, uint> &fromDay, const QSqlDatabase &db, const PlanWriterLog &log)
{
    const QByteArray name = log.marks.isEmpty() ? QByteArrayLiteral("FormDochPlan::setLastCalcMulti") : log.marks.toUtf8();
    if (!log.marks.isEmpty() && log.level() >= 1)
        qDebug("%s(%u)", name.constData(), uint(fromDay.size()));
    // Set before the empty check, so a call with no days counts as done.
    if (log.marksSet)
        *log.marksSet = true;
    if (fromDay.isEmpty())
        return true;
    QVariantList uids, days;
    for (auto it = fromDay.cbegin(); it != fromDay.cend(); ++it) {
        uids << it.key();
        days << it.value();
    }
    int failed = 0;
    QSqlQuery q(connectionOf(db));
    // Reaches every later day of the person as well, not just the changed one. Rows with a
    // non-zero `lock` keep their result.
    q.prepare(QStringLiteral("UPDATE atten SET ok= -1 WHERE `lock`=0 AND `uid`=? AND `date`>=?"));
    // Binding whole lists makes execBatch run the statement once per index, so uids and days must
    // stay parallel.
    q.addBindValue(uids);
    q.addBindValue(days);
    if (!q.execBatch()) {
        qCritical() << logLine(name, " [atten.ok] SQL Error:").constData() << q.lastError().text();
        ++failed;
    }
    q.clear();
    // The condition lets lastCalc move only backwards: a person calculated no further than the
    // changed day is left alone. The new value lies before that day, so the day itself is due
    // again. Both uses of :time take the same bound value.
    q.prepare(QStringLiteral("UPDATE people SET `lastCalc` = midnightFromTs(:time -86400) WHERE `uid` = :uid AND "
                             "`lastCalc`> :time"));
    q.bindValue(QStringLiteral(":uid"), uids);
    q.bindValue(QStringLiteral(":time"), days);
    if (!q.execBatch()) {
        qCritical() << logLine(name, " [people.lastCalc] SQL Error:").constData() << q.lastError().text();
        ++failed;
    }
    // The flag and the return value differ when one update fails: marksSet stays true because some
    // marks were set, while the function returns false. The flag turns false only when both
    // failed.
    if (log.marksSet)
        *log.marksSet = failed < 2;
    return failed == 0;
}

// Plans every given cell with the shift, replacing what the day had. No cell is filtered here by
// its locked or employed state, so the list must already hold just the days to be written. Returns
// 0 for an empty list or a failed write.
int PlanWriter::makePlanFromShift(const QList<PlanDayCell> &cells, const ShiftRecord &shift, const GroupRecord &group,
                                  const QSqlDatabase &db, const PlanWriterLog &log, ShiftWrite mode)
{
    const bool breaks = mode == WithBreaksCountCells;
    if (cells.isEmpty())
        return 0;
    // An empty caller name means the plan window; it selects the wording of the log lines and has
    // no effect on what is written.
    const bool window = log.caller.isEmpty();
    const QByteArray name = window ? QByteArrayLiteral("FormDochPlan::makePlanFromShift") : log.caller.toUtf8();
    const bool debug = log.level() > 1;
    QStringList rows;
    rows.reserve(cells.size());
    for (int i = 0; i < cells.size(); ++i) {
        const PlanDayCell &c = cells.at(i);
        const ShiftRecord s = dayShift(shift, c.date, group);
        if (debug && window) {
            qDebug() << "makePlanFromShift() day:" << c.date << " uid:" << c.uid;
        } else if (debug) {
            if (i == 0 || cells.at(i - 1).uid != c.uid)
                qDebug("%s - processing uid: %u", logLine(name, "").constData(), c.uid);
            qDebug("%s - processing day: %u", logLine(name, "").constData(), c.date);
        }
        // The fixed values are locked 1 and del 0. The bracket stays open so that the break
        // columns can follow, and is closed when the row is added to the list.
        QString row = QStringLiteral("(%1, %2, %3, 1, %4, %5, %6, %7, 0, %8")
                          .arg(c.uid)
                          .arg(c.date)
                          .arg(s.fond)
                          .arg(s.flexi_entry)
                          .arg(s.fixed_entry)
                          .arg(s.flexi_leave)
                          .arg(s.fixed_leave)
                          .arg(uint(s.shift));
        if (breaks)
            row += QStringLiteral(", %1, %2").arg(s.break_len).arg(s.break_auto);
        rows << row + QLatin1Char(')');
    }
    const QSqlDatabase conn = connectionOf(db);
    QSqlQuery q(conn);
    const QStringList extra = breaks ? QStringList{QStringLiteral("break_len"), QStringLiteral("break_auto")} : QStringList();
    // The upsert meets the service's calculation of the same people: a deadlock or lock wait is
    // tried again while the statement commits on its own.
    if (!SqlRetry::exec(q, planUpsert(rows, extra), logLine(name, "").constData(), SqlRetry::attemptsFor(conn))) {
        qCritical() << logLine(name, " SQL Error:").constData() << q.lastError().text();
        return 0;
    }
    // For this kind of upsert MySQL counts 1 for an inserted row and 2 for a changed one, so three
    // new and two changed days report 7. The number is therefore not a count of days; the mode
    // with breaks returns the number of cells instead.
    const int changed = q.numRowsAffected();
    // The plan has been written by now, so a failure to reset the marks is logged and does not
    // change the result.
    if (!setLastCalcMulti(earliestDays(cells), db, log))
        qWarning("%s setLastCalcMulti return FALSE!", logLine(name, window ? "" : " -").constData());
    return breaks ? int(cells.size()) : qMax(0, changed);
}

// Removes the plan rows and the manual attendance rows of the cells. The result adds both kinds:
// two plans and three manual rows give 5. It is -1 when the plan rows could not be deleted;
// trouble with the manual rows is only logged and leaves them out of the count.
int PlanWriter::deletePlans(const QList<PlanDayCell> &cells)
{
    if (cells.isEmpty())
        return 0;
    QVariantList uids, days, nextDays;
    for (const PlanDayCell &c : cells) {
        uids << c.uid;
        days << c.date;
        nextDays << uint(tsNextDayStart(c.date));
    }
    int count = 0;
    QSqlQuery q;
    if (!q.prepare(QStringLiteral("DELETE FROM plan WHERE `uid`=? AND `day`=?"))) {
        qCritical() << "FormDochPlan::deletePlans() Prepare [plan] FAILED - SQL Error:" << q.lastError().text();
        return -1;
    }
    count = execEach(q, {uids, days});
    if (count < 0) {
        qCritical() << "FormDochPlan::deletePlans() SQL Error:" << q.lastError().text();
        return -1;
    }
    // The day ends at the next local midnight (23 or 25 hours on clock changes): a fixed 86,400 s
    // deleted the next day's first hour of manual rows after a 23-hour day.
    QSqlQuery d;
    if (!d.prepare(QStringLiteral("DELETE FROM atten_data WHERE man= 1 AND `uid`=? AND `from`>= ? AND `from` < ?"))) {
        qCritical() << "FormDochPlan::deletePlans() Prepare [atten_data] FAILED - SQL Error:" << d.lastError().text();
    } else {
        // The three lists follow the order of the placeholders: person, start of the day, start of
        // the next day. The end is exclusive, so a row starting exactly at the next midnight
        // stays.
        const int data = execEach(d, {uids, days, nextDays});
        if (data >= 0)
            count += data;
        else
            qWarning("FormDochPlan::deletePlans() DELETE FROM atten_data FAILED!");
    }
    if (!setLastCalcMulti(earliestDays(cells)))
        qWarning("FormDochPlan::deletePlans() setLastCalcMulti return FALSE!");
    return count;
}

// `personSections` runs parallel to `cells`, one list of section ids per cell and not per person.
// A missing entry reads as an empty list, and its cell is skipped.
int PlanWriter::makeSectionPlan(const QList<PlanDayCell> &cells, const QList<QStringList> &personSections, uint secid)
{
    QVariantList secids, uids, days;
    const QString wanted = QString::number(secid);
    for (int i = 0; i < cells.size(); ++i) {
        const PlanDayCell &c = cells.at(i);
        // Compares whole ids, so section 1 does not match a person who has only section 12. Days
        // without a plan are passed over because the statement below updates rows and never
        // creates one.
        if (!c.date || !c.employed || c.locked || !c.hasPlan || !personSections.value(i).contains(wanted))
            continue;
        secids << secid;
        uids << c.uid;
        days << c.date;
    }
    if (uids.isEmpty())
        return 0;
    QSqlQuery q;
    // Planned days with a zero fund, such as free days, keep their section and add nothing to the
    // count.
    if (!q.prepare(QStringLiteral("UPDATE plan SET secid = ? WHERE uid = ? AND day = ? AND fond > 0 ;"))) {
        qCritical("FormDochPlan::makeSectionPlan() - prepare SQl FAILED! ERROR [%s]: %s",
                  qPrintable(q.lastError().nativeErrorCode()), qPrintable(q.lastError().text()));
        return 0;
    }
    const int count = execEach(q, {secids, uids, days});
    if (count < 0) {
        qCritical() << "FormDochPlan::makeSectionPlan() SQL Error:" << q.lastError().text();
        return 0;
    }
    return count;
}

// Plans one person from beginTs to endTs, both included, by repeating the cycle's items. cycleDay
// is the 1-based position of the first day, and 0 also starts at the first item. An empty cycle, a
// position past its end or an empty period returns false.
bool PlanWriter::makePlanFromCycle(const CycleRecord &cycle, ushort cycleDay, uint uid, uint beginTs, uint endTs,
                                   const GroupRecord &group)
{
    if (Tarvo::debugLevel() > 0)
        qDebug("FormDochPlan::makePlanFromCycle(cid: %u, cycleDay: %u, uid: %u, beginTs: %u, endTs: %u)", cycle.cid,
               uint(cycleDay), uid, beginTs, endTs);
    if (cycle.items.isEmpty() || cycleDay > cycle.items.size())
        return false;
    // With four items and cycleDay 3 the index starts at 2, and the days take items 3, 4, 1, 2, 3
    // and so on.
    int index = cycleDay ? cycleDay - 1 : 0;
    QStringList rows;
    QDate date = QDateTime::fromSecsSinceEpoch(beginTs).date();
    for (uint day = beginTs; day <= endTs;) {
        const CycleItemRecord &item = cycle.items.at(index);
        const ShiftRecord s = dayShift(item.shift, day, group);
        rows << QStringLiteral("(%1, %2, %3, 1, %4, %5, %6, %7, 0, %8, %9)")
                    .arg(uid)
                    .arg(day)
                    .arg(s.fond)
                    .arg(s.flexi_entry)
                    .arg(s.fixed_entry)
                    .arg(s.flexi_leave)
                    .arg(s.fixed_leave)
                    .arg(uint(s.shift))
                    .arg(item.id);
        // Steps by calendar date and converts back to local midnight. Adding 86400 s would miss
        // midnight after a clock change, and the plan rows are keyed by that timestamp.
        date = date.addDays(1);
        day = uint(QDateTime(date, QTime(0, 0)).toSecsSinceEpoch());
        index = index + 1 < cycle.items.size() ? index + 1 : 0;
    }
    if (rows.isEmpty())
        return false;
    QSqlQuery q;
    if (!q.exec(planUpsert(rows, {QStringLiteral("cycitid")}))) {
        qCritical() << "FormDochPlan::makePlanFromCycle() SQL Error:" << q.lastError().text();
        return false;
    }
    return true;
}

AllDayInterResult PlanWriter::makeAllDayInter(const QList<PlanDayCell> &cells, const ShiftRecord &shift,
                                              const GroupRecord &group, uint iid, uchar iaDurat, bool isRequestType,
                                              bool systemAdmin, IFundsRepository *funds, uint month,
                                              const QSqlDatabase &connection, bool shiftOfEachDay, bool iaSaldo,
                                              const PlanWriterLog &log)
{
    const bool window = log.caller.isEmpty();
    const QByteArray name = window ? QByteArrayLiteral("FormDochPlan::makeAllDayInter") : log.caller.toUtf8();
    // Another caller has written its own line of the call.
    if (window && log.level() > 0)
        qDebug("FormDochPlan::makeAllDayInter(%s, iid: %u, iaDurat: %i, iaSaldo: %i)",
               qPrintable(QStringLiteral("%1_%2").arg(shift.shift).arg(shift.dow)), iid, int(iaDurat), int(iaSaldo));
    // A deadlock or lock wait beside the service's calculation rolls the whole transaction back:
    // it runs again from its reads.
    AllDayInterResult result;
    // Each attempt begins with a fresh result, so counts and negative persons of a rolled-back run
    // do not add up. An attempt that ends without a deadlock or lock wait leaves the loop, whether
    // it wrote anything or was refused by the fund check.
    for (int attempt = 1; attempt <= SqlRetry::Attempts; ++attempt) {
        QSqlError ended;
        result = makeAllDayInterOnce(cells, shift, group, iid, iaDurat, isRequestType, systemAdmin, funds, month,
                                     connection, shiftOfEachDay, log, &ended);
        if (!SqlRetry::isRetryable(ended))
            break;
        if (attempt < SqlRetry::Attempts)
            qWarning("%s - tried again after: %s", logLine(name, "").constData(), qPrintable(ended.text()));
        else
            qCritical("%s SQL Error on write: %s", logLine(name, "").constData(), qPrintable(ended.text()));
    }
    return result;
}

// One attempt in one transaction. Days that cannot be used are dropped one by one, but the fund
// check and the insert decide for all remaining days together. `ended` receives an error of the
// plan write, the insert or the commit, by which the caller decides about another attempt.
AllDayInterResult PlanWriter::makeAllDayInterOnce(const QList<PlanDayCell> &cells, const ShiftRecord &shift,
                                                  const GroupRecord &group, uint iid, uchar iaDurat, bool isRequestType,
                                                  bool systemAdmin, IFundsRepository *funds, uint month,
                                                  const QSqlDatabase &connection, bool shiftOfEachDay,
                                                  const PlanWriterLog &log, QSqlError *ended)
{
    const bool window = log.caller.isEmpty();
    const QByteArray name = window ? QByteArrayLiteral("FormDochPlan::makeAllDayInter") : log.caller.toUtf8();
    const int level = log.level();
    AllDayInterResult result;
    QSqlDatabase db = connectionOf(connection);
    if (!db.transaction()) {
        qCritical() << logLine(name, " SQL Error on write:").constData() << db.lastError().text();
        return result;
    }
    // Holds persons, not days: one person with five request-only days counts as 1 in
    // result.skipped.
    QSet<uint> skipped;
    QStringList rows;
    QMap<uint, QVariantList> perPerson;
    QMap<uint, uint> earliest;
    qint64 latestEnd = 0;
    const uint fixedLength = group.refFund && group.refFundAllDay ? group.refFundValue : 0;
    // A group without shifts sizes its days by its day template, as the calculation does: with
    // no shift its days got no duration and nothing was written.
    GroupRecord withTemplate = group;
    DBHelper::loadDayTemplate(withTemplate);
    for (int i = 0; i < cells.size(); ++i) {
        const PlanDayCell &c = cells.at(i);
        if (!window && level > 1 && (i == 0 || cells.at(i - 1).uid != c.uid))
            qDebug("%s - processing uid: %u", logLine(name, "").constData(), c.uid);
        if (!systemAdmin && isRequestType && c.onlyRequest) {
            skipped.insert(c.uid);
            continue;
        }
        if (!window && level > 1)
            qDebug("%s - processing day: %u", logLine(name, "").constData(), c.date);
        const uint dayEnd = uint(tsNextDayStart(c.date));
        QSqlQuery q(db);
        // An interruption belongs to the day in which it starts, from this midnight up to but not
        // including the next.
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM atten_data ad WHERE del=0 AND uid=? AND iid > 1 AND ad.from >= ? "
                                 "AND ad.from < ?"));
        q.addBindValue(c.uid);
        q.addBindValue(c.date);
        q.addBindValue(dayEnd);
        if (!q.exec() || !q.next()) {
            qCritical() << logLine(name, " - Count of interruptions not determine, SQL ERROR:").constData()
                        << q.lastError().text();
            continue;
        }
        if (q.value(0).toInt() > 0) {
            qWarning() << (window ? QByteArrayLiteral("Day") : logLine(name, " Day")).constData() << c.date << "contains"
                       << q.value(0).toInt() << "interruptions - skipping!";
            continue;
        }
        // The group's shift of this day's weekday, or the one given for every day.
        ShiftRecord dayShift = shiftOfEachDay
                                   ? group.shiftRecords.value(makeShiftKey(c.date, shift.shift, group.type != 0))
                                   : shift;
        // The template is looked up as shift 1, and only for a group that has no shifts at all; in
        // other groups a missing shift stays 0.
        if (dayShift.shift == 0 && group.shifts == 0)
            dayShift = withTemplate.shiftRecords.value(makeShiftKey(c.date, 1, group.type != 0));
        PlanRecord plan;
        bool stored = false;
        if (!allDayPlan(db, c.uid, c.date, dayShift, plan, stored,
                        window ? QString() : QString::fromUtf8(logLine(name, " - "))))
            continue;
        // A day without a plan gets the shift written as its plan when the group has several to
        // choose from. This happens inside the transaction, so a refused fund check takes the plan
        // back as well.
        if (!stored && dayShift.shift != 0 && group.shifts > 1) {
            QSqlQuery w(db);
            if (!w.exec(planUpsert({QStringLiteral("(%1, %2, %3, 1, %4, %5, %6, %7, 0, %8)")
                                        .arg(c.uid)
                                        .arg(c.date)
                                        .arg(dayShift.fond)
                                        .arg(dayShift.flexi_entry)
                                        .arg(dayShift.fixed_entry)
                                        .arg(dayShift.flexi_leave)
                                        .arg(dayShift.fixed_leave)
                                        .arg(uint(dayShift.shift))},
                                   {}))) {
                // The server rolled the transaction back: nothing after it may commit alone.
                if (SqlRetry::isRetryable(w.lastError())) {
                    *ended = w.lastError();
                    db.rollback();
                    result.skipped = int(skipped.size());
                    return result;
                }
                // Any other failure leaves the transaction open, and the day goes on with the
                // times already held in `plan`.
                qWarning() << (window ? QByteArrayLiteral("Save plan failed:") : logLine(name, " Save plan failed:")).constData()
                           << w.lastError().text();
            }
        }
        const uint duration = TarvoHelper::breakLength(plan, iaDurat, fixedLength);
        if (!duration) {
            qCritical() << (window ? QByteArrayLiteral("No duration for day:") : logLine(name, " - No duration for day:")).constData()
                        << c.date;
            continue;
        }
        const int start = iaDurat == 1 ? int(plan.fixed_entry) : TarvoHelper::breakBegin(plan, duration);
        // The start is a time of the day's wall clock.
        const uint from = uint(tsFromWallClock(c.date, start));
        rows << QStringLiteral("(%1, %2, %3, %4, 1)").arg(c.uid).arg(iid).arg(from).arg(duration);
        latestEnd = qMax<qint64>(latestEnd, qint64(from) + duration);
        if (!earliest.contains(c.uid) || c.date < earliest.value(c.uid))
            earliest.insert(c.uid, c.date);
        // The same interruption as in `rows`, in the form the fund check takes; it has to be
        // handed over because it is not in the table yet.
        perPerson[c.uid] << QVariantMap{{QStringLiteral("iid"), iid},   {QStringLiteral("uid"), c.uid},
                                        {QStringLiteral("del"), 0},     {QStringLiteral("man"), 1},
                                        {QStringLiteral("from"), from}, {QStringLiteral("duration"), duration},
                                        {QStringLiteral("fond"), plan.fond}};
    }
    result.skipped = int(skipped.size());
    result.appended = int(rows.size());
    if (rows.isEmpty()) {
        // Also takes back plans written above for days that then turned out to have no duration.
        db.rollback();
        return result;
    }
    if (DBHelper::getNoNegaive4Inter(iid)) {
        if (!funds) {
            qWarning("%s - NO fundsRepository!", logLine(name, "").constData());
            result.fundCheckFailed = true;
        } else {
            FundCheck::prepare(funds);
            // The balance is taken at the end of the year: month 202403 gives 202400 + 12 =
            // 202412. Without a month, the year in which the latest interruption ends is used.
            const uint december = month ? month / 100 * 100 + 12
                                        : uint(QDateTime::fromSecsSinceEpoch(latestEnd).date().year() * 100 + 12);
            // The loop does not stop at the first negative balance, so the result names every
            // person concerned. A balance that cannot be read counts as negative too.
            for (auto it = perPerson.cbegin(); it != perPerson.cend(); ++it) {
                int balance = 0;
                if (!funds->getFundStatus4AttenData(it.value(), december, balance)) {
                    result.negative.insert(it.key());
                    result.fundCheckFailed = true;
                } else {
                    if (level)
                        qInfo("Fund Status value for uid %u: %i", it.key(), balance);
                    if (balance < 0)
                        result.negative.insert(it.key());
                }
            }
        }
        // One person below zero refuses the write for everybody in the call.
        if (result.fundCheckFailed || !result.negative.isEmpty()) {
            db.rollback();
            return result;
        }
    }
    QSqlQuery w(db);
    // A row that meets an existing key takes the new interruption and length, becomes manual and
    // is revived if it was marked deleted.
    if (!w.exec(QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES ")
                + rows.join(QStringLiteral(", "))
                + QStringLiteral(" ON DUPLICATE KEY UPDATE iid=VALUES(iid), duration=VALUES(duration), man=1, del=0"))) {
        *ended = w.lastError();
        // A retryable error is left to the calling loop, which logs it as a warning or, after the
        // last attempt, as an error.
        if (!SqlRetry::isRetryable(*ended))
            qCritical() << logLine(name, " SQL Error on write:").constData() << w.lastError().text();
        db.rollback();
        return result;
    }
    const int affected = qMax(0, w.numRowsAffected());
    if (!db.commit()) {
        *ended = db.lastError();
        if (!SqlRetry::isRetryable(*ended))
            qCritical() << logLine(name, " SQL Error on write:").constData() << db.lastError().text();
        db.rollback();
        return result;
    }
    // `written` counts the interruptions sent, while `affected` is the server's figure, in which a
    // changed row can count as 2.
    result.written = int(rows.size());
    result.affected = affected;
    // Runs after the commit, so a failure here cannot undo the interruptions. Only days that got a
    // row are in `earliest`; skipped ones cause no new calculation.
    if (!setLastCalcMulti(earliest, db, log))
        qWarning("%s setLastCalcMulti return FALSE!", logLine(name, "").constData());
    return result;
}

// Runs the prepared statement once per row. `values` is arranged by placeholder: {uids, days} with
// three entries each gives three runs. The first list sets the number of runs, so the others must
// be as long. It stops at the first failure with -1, leaving the error in `q` for the caller to
// log.
int PlanWriter::execEach(QSqlQuery &q, const QList<QVariantList> &values)
{
    const int rows = values.isEmpty() ? 0 : int(values.first().size());
    int count = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < values.size(); ++c)
            q.bindValue(c, values.at(c).value(r));
        if (!q.exec())
            return -1;
        // The driver reports -1 when it does not know the number; counting that as 0 keeps the sum
        // from dropping and from being mistaken for a failure.
        count += qMax(0, q.numRowsAffected());
    }
    return count;
}
