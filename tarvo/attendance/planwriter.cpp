/*
 * Writes day plans to the plan table for many people and days at once: from a shift, from a
 * repeating cycle, as a section assignment, or by deletion. dayShift turns the chosen shift into
 * the fund and times of one day before a row is built. Shift planning and deletion then reduce
 * their cells to the earliest day per person and reset the calculation state in atten and people
 * from that day on. The queries use the default database connection, which must be open. No method
 * opens a transaction, so earlier statements stay in effect when a later one fails, unless the
 * caller wraps the call.
 */
#include "planwriter.h"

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
    // Shifts 0 and 255 skip the group lookup, so the record's own fund and times reach the plan.
    // With shift 3 the record supplies just the number, and the values come from the group's entry
    // for that day.
    if (given.shift == 0 || given.shift == 255)
        return given;
    // A shift number the group lacks on that day plans fund 0 and shift 0.
    return group.shiftRecords.value(makeShiftKey(day, given.shift, group.type != 0));
}

} // namespace

// Keeps the lowest date per uid, whatever the order of the cells: uid 5 on days 3 and 1 and uid 7
// on day 2 give 5 with day 1 and 7 with day 2. One start day per person is enough, because
// setLastCalcMulti works from that day onwards.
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

// Runs both updates even if the first one fails, and returns false if either did. An empty map
// counts as success without touching the database.
bool PlanWriter::setLastCalcMulti(const QMap<uint, uint> &fromDay)
{
    if (fromDay.isEmpty())
        return true;
    // execBatch runs the statement once per list position, so both lists are filled in the same
    // pass to stay aligned and equally long.
    QVariantList uids, days;
    for (auto it = fromDay.cbegin(); it != fromDay.cend(); ++it) {
        uids << it.key();
        days << it.value();
    }
    bool ok = true;
    QSqlQuery q;
    // Later days are marked along with the changed one; rows whose lock is not 0 keep their ok
    // value.
    q.prepare(QStringLiteral("UPDATE atten SET ok= -1 WHERE `lock`=0 AND `uid`=? AND `date`>=?"));
    q.addBindValue(uids);
    q.addBindValue(days);
    if (!q.execBatch()) {
        qCritical() << "FormDochPlan::setLastCalcMulti() [atten.ok] SQL Error:" << q.lastError().text();
        ok = false;
    }
    q.clear();
    // The condition on lastCalc keeps the date from being moved forward for a person whose
    // calculation has not got past the changed day.
    q.prepare(QStringLiteral("UPDATE people SET `lastCalc` = midnightFromTs(:time -86400) WHERE `uid` = :uid AND "
                             "`lastCalc`> :time"));
    q.bindValue(QStringLiteral(":uid"), uids);
    q.bindValue(QStringLiteral(":time"), days);
    if (!q.execBatch()) {
        qCritical() << "FormDochPlan::setLastCalcMulti() [people.lastCalc] SQL Error:" << q.lastError().text();
        ok = false;
    }
    return ok;
}

// Returns the number of cells passed in, not the database's row count, since MySQL reports 2 for a
// row that such an upsert changes. 0 means no cells or an SQL error.
int PlanWriter::makePlanFromShift(const QList<PlanDayCell> &cells, const ShiftRecord &shift, const GroupRecord &group)
{
    if (cells.isEmpty())
        return 0;
    QStringList rows;
    rows.reserve(cells.size());
    for (const PlanDayCell &c : cells) {
        const ShiftRecord s = dayShift(shift, c.date, group);
        // The order follows the column list of the INSERT below: the literal 1 is locked, the
        // literal 0 is del. Values enter the SQL text unquoted, so the arguments must stay
        // numeric.
        rows << QStringLiteral("(%1, %2, %3, 1, %4, %5, %6, %7, 0, %8, %9, %10)")
                    .arg(c.uid)
                    .arg(c.date)
                    .arg(s.fond)
                    .arg(s.flexi_entry)
                    .arg(s.fixed_entry)
                    .arg(s.flexi_leave)
                    .arg(s.fixed_leave)
                    .arg(uint(s.shift))
                    .arg(s.break_len)
                    .arg(s.break_auto);
    }
    QSqlQuery q;
    // A day that is already planned collides with the table's unique key and is overwritten in
    // place. Columns missing from the update list, such as secid, keep their value.
    if (!q.exec(QStringLiteral("INSERT INTO plan (uid, day, fond, locked, flexi_entry, fixed_entry, flexi_leave, "
                               "fixed_leave, del, shift, break_len, break_auto) VALUES ")
                + rows.join(QStringLiteral(", "))
                + QStringLiteral(" ON DUPLICATE KEY UPDATE fond=VALUES(fond), flexi_entry=VALUES(flexi_entry), "
                                 "fixed_entry=VALUES(fixed_entry), flexi_leave=VALUES(flexi_leave), "
                                 "fixed_leave=VALUES(fixed_leave), del=VALUES(del), locked=VALUES(locked), "
                                 "shift=VALUES(shift), break_len=VALUES(break_len), break_auto=VALUES(break_auto)"))) {
        qCritical() << "FormDochPlan::makePlanFromShift() SQL Error:" << q.lastError().text();
        return 0;
    }
    // The plan is already stored at this point, so a failure is logged and the cell count is still
    // returned.
    if (!setLastCalcMulti(earliestDays(cells)))
        qWarning("FormDochPlan::makePlanFromShift() setLastCalcMulti return FALSE!");
    return int(cells.size());
}

// Returns -1 when the delete from plan fails; atten_data and the calculation state are then left
// alone. A failure in atten_data is logged and the method goes on.
int PlanWriter::deletePlans(const QList<PlanDayCell> &cells)
{
    if (cells.isEmpty())
        return 0;
    QVariantList uids, days, nextDays;
    for (const PlanDayCell &c : cells) {
        uids << c.uid;
        days << c.date;
        // Exclusive upper bound for atten_data: an entry that starts exactly at the next midnight
        // belongs to the next day and stays.
        nextDays << uint(tsNextDayStart(c.date));
    }
    int count = 0;
    QSqlQuery q;
    if (!q.prepare(QStringLiteral("DELETE FROM plan WHERE `uid`=? AND `day`=?"))) {
        qCritical() << "FormDochPlan::deletePlans() Prepare [plan] FAILED - SQL Error:" << q.lastError().text();
        return -1;
    }
    q.addBindValue(uids);
    q.addBindValue(days);
    if (!q.execBatch()) {
        qCritical() << "FormDochPlan::deletePlans() SQL Error:" << q.lastError().text();
        return -1;
    }
    count = q.numRowsAffected();
    // The day ends at the next local midnight (23 or 25 hours on clock changes).
    QSqlQuery d;
    if (!d.prepare(QStringLiteral("DELETE FROM atten_data WHERE man= 1 AND `uid`=? AND `from`>= ? AND `from` < ?"))) {
        qCritical() << "FormDochPlan::deletePlans() Prepare [atten_data] FAILED - SQL Error:" << d.lastError().text();
    } else {
        d.addBindValue(uids);
        d.addBindValue(days);
        d.addBindValue(nextDays);
        if (d.execBatch())
            count += d.numRowsAffected();
        else
            qWarning("FormDochPlan::deletePlans() DELETE FROM atten_data FAILED!");
    }
    if (!setLastCalcMulti(earliestDays(cells)))
        qWarning("FormDochPlan::deletePlans() setLastCalcMulti return FALSE!");
    return count;
}

// personSections runs parallel to cells, matched by index. If it is shorter, value(i) gives an
// empty list and the cell is skipped.
int PlanWriter::makeSectionPlan(const QList<PlanDayCell> &cells, const QList<QStringList> &personSections, uint secid)
{
    QVariantList secids, uids, days;
    // List entries are compared as whole strings, so secid 3 matches "3" but not "13".
    const QString wanted = QString::number(secid);
    for (int i = 0; i < cells.size(); ++i) {
        const PlanDayCell &c = cells.at(i);
        if (!c.date || !c.employed || c.locked || !c.hasPlan || !personSections.value(i).contains(wanted))
            continue;
        secids << secid;
        uids << c.uid;
        days << c.date;
    }
    if (uids.isEmpty())
        return 0;
    QSqlQuery q;
    // Days planned with fund 0 get no section, even if their cell passed the filter above.
    if (!q.prepare(QStringLiteral("UPDATE plan SET secid = ? WHERE uid = ? AND day = ? AND fond > 0 ;"))) {
        qCritical("FormDochPlan::makeSectionPlan() - prepare SQl FAILED! ERROR [%s]: %s",
                  qPrintable(q.lastError().nativeErrorCode()), qPrintable(q.lastError().text()));
        return 0;
    }
    q.addBindValue(secids);
    q.addBindValue(uids);
    q.addBindValue(days);
    if (!q.execBatch()) {
        qCritical() << "FormDochPlan::makeSectionPlan() SQL Error:" << q.lastError().text();
        return 0;
    }
    return q.numRowsAffected();
}

// Plans one person from beginTs to endTs inclusive, repeating the cycle. cycleDay counts from 1,
// and 0 also starts at the first item. With 3 items and cycleDay 3, the days take items 3, 1, 2, 3
// and so on.
bool PlanWriter::makePlanFromCycle(const CycleRecord &cycle, ushort cycleDay, uint uid, uint beginTs, uint endTs,
                                   const GroupRecord &group)
{
    qDebug("FormDochPlan::makePlanFromCycle(cid: %u, cycleDay: %u, uid: %u, beginTs: %u, endTs: %u)", cycle.cid,
           uint(cycleDay), uid, beginTs, endTs);
    if (cycle.items.isEmpty() || cycleDay > cycle.items.size())
        return false;
    int index = cycleDay ? cycleDay - 1 : 0;
    QStringList rows;
    QDate date = QDateTime::fromSecsSinceEpoch(beginTs).date();
    // The first row uses beginTs as it stands, so it must be a local midnight to match the day
    // values of the following rows.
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
        // Stepping by calendar date reaches the next local midnight on 23- and 25-hour days too;
        // adding 86400 would be an hour off from there on.
        date = date.addDays(1);
        day = uint(QDateTime(date, QTime(0, 0)).toSecsSinceEpoch());
        index = index + 1 < cycle.items.size() ? index + 1 : 0;
    }
    // Happens when beginTs lies after endTs; the INSERT would have no values.
    if (rows.isEmpty())
        return false;
    QSqlQuery q;
    if (!q.exec(QStringLiteral("INSERT INTO plan (uid, day, fond, locked, flexi_entry, fixed_entry, flexi_leave, "
                               "fixed_leave, del, shift, cycitid) VALUES ")
                + rows.join(QStringLiteral(", "))
                + QStringLiteral(" ON DUPLICATE KEY UPDATE fond=VALUES(fond), flexi_entry=VALUES(flexi_entry), "
                                 "fixed_entry=VALUES(fixed_entry), flexi_leave=VALUES(flexi_leave), "
                                 "fixed_leave=VALUES(fixed_leave), del=VALUES(del), locked=VALUES(locked), "
                                 "shift=VALUES(shift), cycitid=VALUES(cycitid)"))) {
        qCritical() << "FormDochPlan::makePlanFromCycle() SQL Error:" << q.lastError().text();
        return false;
    }
    return true;
}
