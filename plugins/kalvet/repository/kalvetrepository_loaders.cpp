// KalvetRepository: the loaders (settings, people, groups, holidays, passages, days, plans).
#include "kalvetrepository.h"
#include "kalvetrepository_p.h"

#include <QDebug>
#include <QMutexLocker>
#include <QSqlError>

#include "heldholidays.h"
#include "engine/timetexts.h"

using namespace KalvetSql;
using namespace KalvetRepositoryRows;

namespace {

// Binds the ids in list order to the question marks of an IN(...) list. An empty list binds a
// single 0 instead, so one value is supplied even then. The caller must add any values that stand
// earlier in the statement before calling this, because binding is by position.
void addIds(QSqlQuery &q, const QList<quint32> &ids)
{
    if (ids.isEmpty())
        q.addBindValue(0u);
    for (quint32 id : ids)
        q.addBindValue(id);
}

// The last passage before a day, as lastCalcInter answers it: without id, person and work flag.
InterruptRecord lastPassage(InterruptRecord r)
{
    // The statement path at the end of lastCalcInter clears the same four fields. Keep both in
    // step, or the answer would differ depending on whether a batch holds the person's passages.
    r.id = 0;
    r.uid = 0;
    r.engineFlag = 0;
    r.work = false;
    return r;
}

} // namespace

// Reads the named settings into a hash keyed by name, with the values as the database delivers
// them. A name without a row in vars is simply absent from the result, so callers need their own
// default for it.
QHash<QString, QVariant> KalvetRepository::loadSettings(const QStringList &names)
{
    if (debugLevel >= 1)
        qDebug().noquote() << logClass() + "::loadSettings(" + names.join(QLatin1Char(',')) + ")";
    QHash<QString, QVariant> out;
    // Without names there is nothing to ask, and the database is not touched.
    if (names.isEmpty())
        return out;
    const auto qStatement = statement(
        QStringLiteral("SELECT name, value FROM vars WHERE name IN(%1)").arg(placeholders(int(names.size()))));
    QSqlQuery &q = *qStatement;
    for (const QString &n : names)
        q.addBindValue(n);
    if (!q.exec()) {
        // Not logged; a lost session or a deadlock is still noted for the person's unit.
        failure(q);
        // A failed read gives the same empty hash as names that do not exist; the caller cannot
        // tell the two apart from the result.
        return out;
    }
    while (q.next())
        out.insert(q.value(0).toString(), q.value(1));
    return out;
}

// Sets m_lastDay to the midnight that begins the last day of a month: the current month moved on
// by the setting attenPlusMonths. When the setting is missing or cannot be read, months stays 0
// and the end of the current month is taken. loadPeople4Calculation uses the value as the upper
// bound for marked days.
void KalvetRepository::calculateLastDay()
{
    uint months = 0;
    QSqlQuery q(m_db);
    if (q.exec(QStringLiteral("SELECT value FROM vars WHERE name='attenPlusMonths' LIMIT 1"))) {
        if (q.next())
            months = q.value(0).toUInt();
    } else {
        qCritical("%s::calculateLastDay - SQL ERROR:", logClassName());
        qCritical().noquote() << failure(q);
    }
    // (the run's today where it has one)
    QDate d = (m_today ? localDate(m_today) : QDate::currentDate()).addMonths(int(months));
    // addMonths cuts the day down to the length of the target month, so the month is right before
    // this step moves to its end. Two months from 15 April give 15 June and then 30 June; one
    // month from 31 January 2024 gives 29 February, which stays.
    d = QDate(d.year(), d.month(), d.daysInMonth());
    m_lastDay = uint(midnightOf(d));
}

// Fills people with those who are due for calculation and returns the earliest lastCalc among
// them. limit is the time up to which days should be calculated; uids narrows the choice, and an
// empty list of ids means everybody. With nobody due, the result is nextMidnight(limit).
uint KalvetRepository::loadPeople4Calculation(uint limit, const QString &uids, QList<PersonRecord> &people)
{
    people.clear();
    QMutexLocker lock(lockable());
    uint result = uint(nextMidnight(limit));
    // Refreshes m_lastDay, which is bound into the statement further down; without this call the
    // marked days would be compared with a bound from an earlier call.
    calculateLastDay();

    // The lock and this filter use one clock: the caller's, which also writes the marks.
    const qint64 lockLimit = QDateTime::currentSecsSinceEpoch() - CalcLockSeconds;
    // An empty filter leaves the IN conditions out of the SQL altogether, and the loops that bind
    // ids then add nothing. Text and bindings therefore have to be changed together.
    const QList<quint32> filter = parseIdList(uids);
    // A person never calculated (lastCalc 0) has no midnight before it east of UTC: the end
    // test leaves it out, else the statement fails for everybody.
    // Due once a day: a person whose last run stamped another day than the run's today.
    const QString notToday = m_today ? QStringLiteral("lct < ? OR lct > ?")
                                     : QStringLiteral("DATE(FROM_UNIXTIME(lct)) != DATE(NOW())");
    // Must supply exactly as many values as notToday has question marks: two when the run has its
    // own today, none when the database clock decides. A person whose lct lies from m_today up to
    // lctCap() counts as already done for the day.
    const auto bindToday = [this](QSqlQuery &q) {
        if (m_today) {
            q.addBindValue(m_today);
            q.addBindValue(lctCap());
        }
    };
    // A mark younger than the lock's age whose owner lock is free was left by a program that
    // died: the person is due at once rather than waiting out the quarter of an hour.
    QString sql;
    // The thin client looks at the people table alone. The marked days in atten, which the other
    // branch joins in, play no part in its choice.
    if (m_thinClient) {
        sql = QStringLiteral(
            "SELECT p.uid, p.gid, lastCalc, begin, end, wta, calc, rsBegin, rsEnd, rsText FROM people p "
            "WHERE status=1 AND (end IS NULL OR lastCalc < 86400 OR midnightFromTS(end) > midnightFromTS(lastCalc)) "
            "AND (lastCalc < ? OR %2) AND (calc < ? OR IS_FREE_LOCK(%1))")
                  .arg(calcOwnerLock(QStringLiteral("p.uid")), notToday);
        if (!filter.isEmpty())
            sql += QStringLiteral(" AND p.uid IN(%1)").arg(placeholders(int(filter.size())));
    } else {
        // A person may come from both parts (and with several marked days): the earliest mark wins.
        // A day marked inside the contract makes the person due also when his last calculated
        // day lies past his end (a mark written during the run that then moved on to its end).
        // The chosen people are picked inside both parts, so a batch reads its own people's rows,
        // not the whole company's.
        const QString chosen = filter.isEmpty() ? QString() : placeholders(int(filter.size()));
        // The first part of the union finds people whose calculation lags behind limit or has not
        // run today; the second finds people with unlocked, not manual days marked by ok < 0. The
        // second part sets lastCalc back to the day before the earliest marked day, unless the
        // stored one is already earlier. With lastCalc on 20 March and marks on 12 and 15 March it
        // yields 11 March, and the outer MIN picks that over the 20th. The calculation mark is
        // tested in HAVING, once for the merged person.
        sql = QStringLiteral(
            "SELECT u.uid, u.gid, MIN(u.lastCalc) lastCalc, u.begin, u.end, u.wta, u.calc, u.rsBegin, "
            "u.rsEnd, u.rsText FROM (SELECT p.uid, p.gid, lastCalc, begin, end, wta, calc, rsBegin, rsEnd, "
            "rsText FROM people p WHERE status=1 AND (end IS NULL OR lastCalc < 86400 OR midnightFromTS(end) > "
            "midnightFromTS(lastCalc)) AND (lastCalc < ? OR %4)%2 "
            "UNION SELECT a.uid, pe.gid, IF(pe.lastCalc < MIN(a.date), pe.lastCalc, "
            "midnightFromTS(MIN(a.date) - 86400)) lastCalc, pe.begin, pe.end, pe.wta, pe.calc, pe.rsBegin, "
            "pe.rsEnd, pe.rsText FROM `atten` a JOIN `people` pe ON a.uid = pe.uid WHERE a.lock = 0 AND "
            "a.man = 0 AND pe.status > 0 AND (pe.end IS NULL OR pe.end > pe.lastCalc OR a.`date` <= pe.end) AND a.ok < 0 AND "
            "a.`date` < ?%3 GROUP BY a.uid) u GROUP BY u.uid HAVING (u.calc < ? OR IS_FREE_LOCK(%1))")
                  .arg(calcOwnerLock(QStringLiteral("u.uid")),
                       chosen.isEmpty() ? QString() : QStringLiteral(" AND p.uid IN(%1)").arg(chosen),
                       chosen.isEmpty() ? QString() : QStringLiteral(" AND a.uid IN(%1)").arg(chosen), notToday);
    }
    const auto qStatement = statement(sql);
    QSqlQuery &q = *qStatement;
    // Values are bound by position, so the order below must follow the question marks in the text.
    // For the union with ids 5 and 8 and a set m_today it is: limit, m_today, lctCap(), 5, 8,
    // m_lastDay, 5, 8, lockLimit, nine values in all.
    q.addBindValue(limit);
    bindToday(q);
    if (m_thinClient) {
        // Here the lock test stands before the id list, so lockLimit goes first; in the union it
        // stands in the closing HAVING and goes last.
        q.addBindValue(lockLimit);
        for (quint32 id : filter)
            q.addBindValue(id);
    } else {
        for (quint32 id : filter)
            q.addBindValue(id);
        // Separates the two id lists: the union filters by person in both halves, and the bound
        // for a.date stands before the second list. That is why the ids are bound twice.
        q.addBindValue(m_lastDay);
        for (quint32 id : filter)
            q.addBindValue(id);
        // A mark set before this moment has outlived CalcLockSeconds and no longer keeps the
        // person from being picked, whether or not its owner's lock is free.
        q.addBindValue(lockLimit);
    }
    if (debugLevel >= 3)
        qDebug().noquote() << "loadPeople4Calculation - SQL:" << sql;
    if (!q.exec()) {
        qCritical().noquote() << logClass() + "::loadPeople4Calculation() ERROR:\n" + failure(q) + "\nSQL:"
                + sql;
        // people is empty here and the result is still nextMidnight(limit), the same answer as
        // when nobody is due. The log is what tells a failure from an idle run.
        return result;
    }
    const Columns qc(q);
    while (q.next()) {
        PersonRecord p;
        p.uid = u32(qc, "uid");
        p.gid = u32(qc, "gid");
        p.begin = u32(qc, "begin");
        p.end = u32(qc, "end");
        p.lastCalc = uint(qc.value("lastCalc").toLongLong());
        p.rsBegin = u32(qc, "rsBegin");
        p.rsEnd = i32(qc, "rsEnd");
        p.wta = i32(qc, "wta");
        p.rsText = qc.value("rsText").toString();
        people << p;
        // result started at nextMidnight(limit) and can only go down. Two people last calculated
        // on 11 and 18 March make the function return 11 March.
        result = qMin(result, p.lastCalc);
    }
    return result;
}

// Loads the groups with the given ids, then hangs their shifts onto them in a second statement.
// The groups have to be read first, because the shifts are written into records already in the
// map.
void KalvetRepository::loadGroups(QMap<uint, GroupRecord> &groups, const QString &gids)
{
    if (debugLevel >= 2)
        qDebug().noquote() << logClass() + "::loadGroups(" + gids + ")";
    groups.clear();
    // Lets the caller tell a failed read from ids that match no group: both leave the map empty,
    // but only the failure sets this flag.
    m_groupsReadFailed = false;
    const QList<quint32> ids = parseIdList(gids);
    // The system's wta setting comes along in each row as systemWta. Where the setting has no row
    // the subquery gives NULL, which reads as false and switches the working-time account off for
    // the groups.
    const auto qStatement
        = statement(QStringLiteral("SELECT g.*, (SELECT v.value FROM vars v WHERE v.name = 'wta') systemWta FROM groups g "
                                   "WHERE g.gid IN(%1)")
                        .arg(placeholders(int(ids.size()))));
    QSqlQuery &q = *qStatement;
    addIds(q, ids);
    // The list is tested before exec, so an empty one sends no statement. It is still reported and
    // flagged as a failure, with its own text, as there is no SQL error to show in that case.
    if (ids.isEmpty() || !q.exec()) {
        qCritical().noquote() << logClass() + "::loadGroups() ERROR:\n"
                + (ids.isEmpty() ? QStringLiteral("empty group list") : failure(q));
        m_groupsReadFailed = true;
        return;
    }
    const Columns qc(q);
    while (q.next()) {
        GroupRecord g;
        g.gid = u32(qc, "gid");
        g.name = qc.value("name").toString();
        g.type = quint8(u32(qc, "type"));
        g.shifts = quint8(u32(qc, "shifts"));
        g.flexi = flag(qc, "flexi");
        g.lunch_len = u32(qc, "lunch_len");
        g.lunchBegin = u32(qc, "lunchBegin");
        g.lunchEnd = u32(qc, "lunchEnd");
        g.voucher_val = u32(qc, "voucher_val");
        g.vouchers = quint8(u32(qc, "vouchers"));
        g.voucher2_val = u32(qc, "voucher2_val");
        g.vouchers2 = quint8(u32(qc, "vouchers2"));
        g.week = quint8(u32(qc, "week"));
        g.month = quint8(u32(qc, "month"));
        g.quarter = quint8(u32(qc, "quarter"));
        g.annulYearly = quint8(u32(qc, "annulYearly"));
        g.fixedLunch = flag(qc, "fixedLunch");
        g.lunch = flag(qc, "lunch");
        g.lunch_val = u32(qc, "lunch_val");
        g.lunch2 = flag(qc, "lunch2");
        g.lunch2_val = u32(qc, "lunch2_val");
        g.holiday = u32(qc, "holiday") != 0;
        g.holiday_over = u32(qc, "holiday_over") != 0;
        g.night = quint8(u32(qc, "night"));
        g.night1 = quint8(u32(qc, "night1"));
        g.night_begin = u32(qc, "night_begin");
        g.night_end = u32(qc, "night_end");
        g.wtnd = flag(qc, "wtnd");
        g.breakLimit = flag(qc, "breakLimit");
        g.days = quint8(u32(qc, "days"));
        g.nightBreak = flag(qc, "nightBreak");
        g.round_entry = u32(qc, "round_entry");
        g.round_leave = u32(qc, "round_leave");
        g.round_work = u32(qc, "round_work");
        g.annulDaily = flag(qc, "annulDaily");
        g.refFund = flag(qc, "refFund");
        g.refFundValue = i32(qc, "refFundValue");
        g.refFundAllDay = flag(qc, "refFundAllDay");
        g.checkLess = i32(qc, "checkLess");
        g.checkGreat = i32(qc, "checkGreat");
        g.checkUnrecog = i32(qc, "checkUnrecog");
        g.noHolidays = flag(qc, "noHolidays");
        g.disOverLess = i32(qc, "disOverLess");
        g.disOverGreat = i32(qc, "disOverGreat");
        g.entrancePenalty = u32(qc, "entrancePenalty");
        g.autoCalc = flag(qc, "autoCalc");
        g.adjust_entry = i32(qc, "adjust_entry");
        g.adjust_leave = i32(qc, "adjust_leave");
        g.HAWD = flag(qc, "HAWD");
        g.DVOW = flag(qc, "DVOW");
        g.worked = quint8(u32(qc, "worked"));
        g.annual = quint8(u32(qc, "annual"));
        g.annual_rest = quint8(u32(qc, "annual_rest"));
        g.bonus = flag(qc, "bonus");
        g.bonusBegin = u32(qc, "bonusBegin");
        g.bonusEnd = u32(qc, "bonusEnd");
        g.break2 = quint16(u32(qc, "break2"));
        // A group's working-time account is off while the system's is: else balances moved into an
        // account that no screen, card or export shows while the system's is off.
        g.wta = flag(qc, "wta") && qc.value("systemWta").toBool();
        g.wta_limit = i32(qc, "wta_limit");
        g.wta_limitAct = quint8(u32(qc, "wta_limitAct"));
        g.disOverLessType = quint8(u32(qc, "disOverLessType"));
        g.bonusBreak = quint8(u32(qc, "bonusBreak"));
        g.holidayBonus = flag(qc, "holidayBonus");
        g.holidayIncrease = flag(qc, "holidayIncrease");
        g.irregularTime = flag(qc, "irregularTime");
        g.hwFund = flag(qc, "hwFund");
        // Read as a signed number first, so that a negative value keeps its sign when it is
        // narrowed to qint8, which holds -128 to 127. The same goes for the next field.
        g.disOverLessInterval = qint8(i32(qc, "disOverLessInterval"));
        g.disOverLessRest = qint8(i32(qc, "disOverLessRest"));
        g.rid = u32(qc, "rid");
        g.freeday_meal = flag(qc, "freeday_meal");
        g.ignoreTimeShift = flag(qc, "ignoreTimeShift");
        groups.insert(g.gid, g);
    }

    // Reuses the id list, which cannot be empty here because of the return above. The id count
    // must match the placeholders again, since this is a separate statement with its own bindings.
    const auto sStatement = statement(QStringLiteral("SELECT * FROM shifts WHERE gid IN(%1) ORDER BY gid, dow, shift")
                                          .arg(placeholders(int(ids.size()))));
    QSqlQuery &s = *sStatement;
    addIds(s, ids);
    if (!s.exec()) {
        qCritical().noquote() << logClass() + "::loadGroups() ERROR:\n" + failure(s);
        return;
    }
    const Columns sc(s);
    while (s.next()) {
        ShiftRecord r;
        r.sid = u32(sc, "sid");
        r.shift = quint8(u32(sc, "shift"));
        r.gid = u32(sc, "gid");
        r.fond = u32(sc, "fond");
        r.flexi_entry = u32(sc, "flexi_entry");
        r.flexi_leave = u32(sc, "flexi_leave");
        r.fixed_entry = u32(sc, "fixed_entry");
        r.fixed_leave = u32(sc, "fixed_leave");
        r.dow = quint8(u32(sc, "dow"));
        r.break_len = u32(sc, "break_len");
        r.break_begin = u32(sc, "break_begin");
        r.break_end = u32(sc, "break_end");
        r.break_auto = u32(sc, "break_auto");
        r.calculate_meal_unit = flag(sc, "calculate_meal_unit");
        // A reference into the map, not a copy: the shift has to land in the stored group, and a
        // copy would lose it at the end of the loop pass.
        GroupRecord &g = groups[r.gid];
        // The key is the shift number, an underscore and dow, so shift 2 with dow 5 is stored
        // under "2_5". Lookups must build it in the same order. Should two rows share the pair,
        // the one read later replaces the earlier.
        g.shiftRecords.insert(QStringLiteral("%1_%2").arg(r.shift).arg(r.dow), r);
    }
}

// Loads the whole inters table into a map keyed by iid. The map is cleared before the read, so
// after an error it is empty rather than filled with old attributes.
void KalvetRepository::loadInterruptAttributes(QMap<quint16, InterruptAttributes> &attrs)
{
    if (debugLevel >= 2)
        qDebug("%s::loadInterruptAttributes()", logClassName());
    attrs.clear();
    QMutexLocker lock(lockable());
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT * FROM inters"))) {
        qCritical().noquote() << logClass() + "::loadInterruptAttributes() ERROR:\n" + failure(q);
        return;
    }
    const Columns qc(q);
    while (q.next()) {
        InterruptAttributes a;
        a.iid = quint16(u32(qc, "iid"));
        a.work = flag(qc, "work");
        a.lunch = flag(qc, "lunch");
        a.next = flag(qc, "next");
        a.weekend = flag(qc, "weekend");
        a.saldo = flag(qc, "saldo");
        a.flexi = flag(qc, "flexi");
        a.autoentry = quint8(u32(qc, "autoentry"));
        a.autoleave = quint8(u32(qc, "autoleave"));
        a.autoentry_val = i32(qc, "autoentry_val");
        a.autoleave_val = i32(qc, "autoleave_val");
        a.durat = quint8(u32(qc, "durat"));
        a.ignor = flag(qc, "ignor");
        a.shortcut = qc.value("shortcut").toString();
        a.vouchers = flag(qc, "vouchers");
        a.aliasWork = flag(qc, "aliasWork");
        a.round = u32(qc, "round");
        a.noFlexi = flag(qc, "noFlexi");
        a.nextBreak = quint16(u32(qc, "nextBreak"));
        a.checkDelay = u32(qc, "checkDelay");
        a.ignore_shift_meal = flag(qc, "ignore_shift_meal");
        attrs.insert(a.iid, a);
    }
}

// Loads the holidays of one rid from the given time on, that time included. They are keyed by
// date, so one date holds one record. Withdrawn holidays are loaded too and carry their flag;
// whoever uses the map has to look at withdrawn.
void KalvetRepository::loadHolidays(uint from, QMap<uint, HolidayRecord> &holidays, uint rid)
{
    if (debugLevel >= 2)
        qDebug("%s::loadHolidays(%u, %u)", logClassName(), from, rid);
    holidays.clear();
    QMutexLocker lock(lockable());
    const auto qStatement = statement(QStringLiteral("SELECT * FROM holidays h WHERE h.date >= ? AND rid = ?"));
    QSqlQuery &q = *qStatement;
    q.addBindValue(from);
    q.addBindValue(rid);
    if (!q.exec()) {
        qCritical().noquote() << logClass() + "::loadHolidays() ERROR:\n" + failure(q);
        return;
    }
    const Columns qc(q);
    while (q.next()) {
        HolidayRecord h;
        h.hid = u32(qc, "hid");
        h.date = u32(qc, "date");
        h.dayDate = localDate(h.date);
        h.name = qc.value("name").toString();
        h.localName = qc.value("localName").toString();
        h.freeDay = flag(qc, "freeDay");
        h.rid = u32(qc, "rid");
        h.withdrawn = flag(qc, "withdrawn");
        holidays.insert(h.date, h);
    }
}

// Returns the dates of those withdrawn holidays that the condition from HeldHolidays selects for
// this person. An empty set means none were found or the read failed.
QSet<quint32> KalvetRepository::loadHeldWithdrawnDays(quint32 uid)
{
    if (debugLevel >= 2)
        qDebug("%s::loadHeldWithdrawnDays(%u)", logClassName(), uid);
    QMutexLocker lock(lockable());
    // The person is handed to forPersonSql as a question mark, so the finished text has a
    // placeholder for uid. One value is bound below; if the condition ever names the person more
    // often, the bindings have to grow with it.
    const auto qStatement = statement(QStringLiteral("SELECT h.`date` FROM holidays h WHERE h.withdrawn <> 0 AND ")
                                      + HeldHolidays::forPersonSql(QStringLiteral("h"), QStringLiteral("?")));
    QSqlQuery &q = *qStatement;
    q.addBindValue(uid);
    QSet<quint32> days;
    if (!q.exec()) {
        qCritical().noquote() << logClass() + "::loadHeldWithdrawnDays() ERROR:\n" + failure(q);
        return days;
    }
    while (q.next())
        days.insert(q.value(0).toUInt());
    return days;
}

// Returns the person's months whose status is not 0, each with the dates of its stored days. A
// month that is missing from the result is either not locked or earlier than the month of from.
QHash<quint32, QSet<quint32>> KalvetRepository::loadLockedMonths(quint32 uid, quint32 from)
{
    if (debugLevel >= 2)
        qDebug("%s::loadLockedMonths(%u, %u)", logClassName(), uid, from);
    QMutexLocker lock(lockable());
    // The LEFT JOIN keeps a locked month that has no rows in atten. An inner join would drop it,
    // and the caller would take the month for an open one.
    const auto qStatement = statement(QStringLiteral(
        "SELECT m.month, a.`date` FROM atten_month m LEFT JOIN atten a ON a.uid = m.uid AND a.month = m.month WHERE "
        "m.uid = ? AND m.month >= ? AND m.status <> 0"));
    QSqlQuery &q = *qStatement;
    q.addBindValue(uid);
    // The bound is a month, not a day: with from on 20 March, the whole of March is covered and
    // its dates before the 20th are returned as well.
    q.addBindValue(monthKeyOf(from));
    QHash<quint32, QSet<quint32>> months;
    if (!q.exec()) {
        qCritical().noquote() << logClass() + "::loadLockedMonths() ERROR:\n" + failure(q);
        return months;
    }
    while (q.next()) {
        // The lookup creates the month's entry before the date is examined, so a month without
        // days ends up in the result with an empty set. Moving it inside the test for NULL would
        // lose such months.
        QSet<quint32> &days = months[q.value(0).toUInt()];
        if (!q.isNull(1))
            days.insert(q.value(1).toUInt());
    }
    return months;
}

// Reads all rows of rpp into rules, replacing what was there. The statement sets no order, so the
// order of the list must not be relied on; after an error the list is empty.
void KalvetRepository::loadRPPRecords(QList<RPPRecord> &rules)
{
    if (debugLevel >= 2)
        qDebug("%s::loadRPPRecords()", logClassName());
    QMutexLocker lock(lockable());
    rules.clear();
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT * FROM rpp"))) {
        qCritical().noquote() << logClass() + "::loadRPPRecords() ERROR:\n" + failure(q);
        return;
    }
    const Columns qc(q);
    while (q.next()) {
        RPPRecord r;
        r.id = quint16(u32(qc, "id"));
        r.iid = quint16(u32(qc, "iid"));
        r.name = qc.value("name").toString();
        r.freeDay = flag(qc, "freeDay");
        r.condType = quint8(u32(qc, "condType"));
        r.condFrom = u32(qc, "condFrom");
        r.condTo = u32(qc, "condTo");
        r.acceptFrom = u32(qc, "acceptFrom");
        r.acceptTo = u32(qc, "acceptTo");
        r.acceptType = quint8(u32(qc, "acceptType"));
        r.acceptDuration = u32(qc, "acceptDuration");
        r.acceptInterrupt = u32(qc, "acceptInterrupt");
        rules << r;
    }
}

// Collects the iid values of the funds table. They are taken row by row without DISTINCT, so an
// iid that stands in two rows appears twice in the list.
void KalvetRepository::loadFundsIids(QList<quint16> &iids)
{
    if (debugLevel >= 2)
        qDebug("%s::loadFundsIids()", logClassName());
    iids.clear();
    QMutexLocker lock(lockable());
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT iid FROM funds"))) {
        qCritical().noquote() << logClass() + "::loadFundsIids() ERROR:\n" + failure(q);
        return;
    }
    while (q.next())
        iids << quint16(q.value(0).toUInt());
}

// Returns the person's calculation mark, or 0 when no run holds him. An unknown person and a
// failed read also give 0, so a caller sees these as not being calculated.
uint KalvetRepository::getPersonCalc(uint uid)
{
    if (debugLevel >= 2)
        qDebug("%s::getPersonCalc(%u)", logClassName(), uid);
    QMutexLocker lock(lockable());
    // For a person of the open batch the mark is known in memory, and this answer comes without
    // asking the database.
    if (m_batch.open && m_batch.people.contains(uid))
        return m_batch.people.value(uid).mark;
    // A mark without a living owner is no mark.
    const auto qStatement = statement(
        QStringLiteral("SELECT IF(IS_FREE_LOCK(%1), 0, calc) FROM people WHERE uid=?").arg(calcOwnerLock(QStringLiteral("?"))));
    QSqlQuery &q = *qStatement;
    // The uid is bound twice: the first goes into the name of the owner's lock, the second into
    // the WHERE clause.
    q.addBindValue(uid);
    q.addBindValue(uid);
    if (!q.exec()) {
        qCritical().noquote() << logClass() + "::getPersonCalc() ERROR:\n" + failure(q) + "\n" + boundSql(q);
        return 0;
    }
    return q.next() ? q.value(0).toUInt() : 0;
}

// Returns people.wta, which is a signed number, in an unsigned type. A balance of -3600 comes back
// as 4294963696, so the caller has to convert the result to int before using it. 0 also stands for
// an unknown person or a failed read.
uint KalvetRepository::getPersonWta(uint uid)
{
    if (debugLevel >= 2)
        qDebug("%s::getPersonWta(%u)", logClassName(), uid);
    QMutexLocker lock(lockable());
    const auto qStatement = statement(QStringLiteral("SELECT wta FROM people WHERE uid=?"));
    QSqlQuery &q = *qStatement;
    q.addBindValue(uid);
    if (!q.exec()) {
        qCritical().noquote() << logClass() + "::getPersonWta() ERROR:\n" + failure(q) + "\n" + boundSql(q);
        return 0;
    }
    return q.next() ? uint(q.value(0).toInt()) : 0;
}

// Returns the working-time account balance to start from at day. The stored total of the preceding
// month is used if there is one; otherwise the balance is added up from the person's days before
// day.
int KalvetRepository::getWta(uint uid, uint day)
{
    if (debugLevel >= 2)
        qDebug("%s::getWta(%u, %u)", logClassName(), uid, day);
    QMutexLocker lock(lockable());
    // For a day in March 2024 this is February 2024, the month whose stored total is looked up
    // first.
    const quint32 month = previousMonth(monthKeyOf(day));
    const auto mStatement
        = statement(QStringLiteral("SELECT wtaTotal FROM atten_month WHERE uid = ? AND month = ? AND wtaTotal IS NOT "
                                   "NULL ORDER BY month DESC LIMIT 1"));
    QSqlQuery &m = *mStatement;
    m.addBindValue(uid);
    m.addBindValue(month);
    // An error here is logged but does not end the method: like a missing or NULL total, it leads
    // on to the sum over the days.
    if (!m.exec())
        qCritical("%s::getWta() [atten_month] - exec failed with ERROR: %s", logClassName(), qPrintable(failure(m)));
    else if (m.next())
        return m.value(0).toInt();

    const auto qStatement = statement(QStringLiteral("SELECT SUM(%1) FROM `atten` a WHERE uid=? AND a.date < ?")
                                          .arg(wtaDayExpr(QStringLiteral("a"))));
    QSqlQuery &q = *qStatement;
    q.addBindValue(uid);
    q.addBindValue(day);
    if (!q.exec()) {
        qCritical().noquote() << logClass() + "::getWta() ERROR:\n" + failure(q) + "\n" + boundSql(q);
        return 0;
    }
    // SUM over no rows is NULL, which toInt turns into 0, so a person without earlier days starts
    // from nothing.
    return q.next() ? q.value(0).toInt() : 0;
}

// Finds the group planned for a person in a month, written as year and month like 202403; month 0
// means the current month by the database clock. The latest plan entry not after the month
// applies. With group 3 since 202401 and group 7 since 202403, month 202402 gives 3 and 202405
// gives 7, while 202312 gives defaultGid.
uint KalvetRepository::getCurrentGid(uint uid, uint month, uint defaultGid)
{
    if (debugLevel >= 2)
        qDebug("%s::getCurrentGid(%u, %u, %u)", logClassName(), uid, month, defaultGid);
    QString sql = QStringLiteral("SELECT gid FROM groups_plan WHERE uid = ? ");
    sql += month ? QStringLiteral("AND since <= ?") : QStringLiteral("AND since <= DATE_FORMAT(NOW(), '%Y%m')");
    sql += QStringLiteral(" ORDER BY since DESC LIMIT 1");
    const auto qStatement = statement(sql);
    QSqlQuery &q = *qStatement;
    q.addBindValue(uid);
    // The question mark for the month exists only in the variant with a given month, so this test
    // must match the one that chose the SQL.
    if (month)
        q.addBindValue(month);
    if (!q.exec()) {
        qCritical("%s::getCurrentGid() - ERROR[%s]: %s", logClassName(), qPrintable(q.lastError().nativeErrorCode()),
                  qPrintable(failure(q)));
        return defaultGid;
    }
    // A missing entry, a NULL and a stored 0 all end up as 0 here, and the last line replaces each
    // of them with defaultGid.
    const uint gid = q.next() ? q.value(0).toUInt() : 0;
    if (debugLevel >= 2)
        qDebug("%s::getCurrentGid() gid from plan: %u", logClassName(), gid);
    return gid ? gid : defaultGid;
}

// Lists the groups that occur in any person's plan, once each and in ascending order. Rows with
// NULL or 0 are left out because they name no group; getCurrentGid answers them with the default
// group.
void KalvetRepository::loadPlannedGroupIds(QList<quint32> &gids)
{
    if (debugLevel >= 2)
        qDebug("%s::loadPlannedGroupIds()", logClassName());
    gids.clear();
    QMutexLocker lock(lockable());
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT DISTINCT gid FROM groups_plan WHERE gid IS NOT NULL AND gid != 0 ORDER BY gid"))) {
        qCritical().noquote() << logClass() + "::loadPlannedGroupIds() ERROR:\n" + failure(q);
        return;
    }
    while (q.next())
        gids << q.value(0).toUInt();
}

// Loads a person's passages from from to to, both ends included, in order of time. They come from
// the open batch if it covers the person and the start, otherwise from the database.
void KalvetRepository::loadIntersData(uint uid, uint from, uint to, QList<InterruptRecord> &inters)
{
    if (debugLevel >= 2)
        qDebug("%s::loadIntersData(%u, %u, %u)", logClassName(), uid, from, to);
    QMutexLocker lock(lockable());
    inters.clear();
    if (const Batch::Loads *loads = batchLoads(uid, from)) {
        // The batch may hold more than the wanted range, so both bounds are applied again to match
        // what the statement would return.
        for (const InterruptRecord &r : loads->passages)
            if (r.date >= from && r.date <= to)
                inters << r;
        return;
    }
    // Passages whose iid has no row in inters drop out as well, despite the LEFT JOIN: their ignor
    // is NULL and fails the comparison with 0. Sorting by id after date gives passages of the same
    // second a fixed order.
    const auto qStatement = statement(
        QStringLiteral("SELECT d.id, d.iid, d.type, d.date, d.aid, d.tid, i.work, d.uid FROM inters_data d LEFT JOIN "
                       "inters i USING(iid) WHERE d.uid = ? AND d.del=0 AND i.ignor = 0 AND d.date >= ? AND "
                       "d.date <= ? ORDER BY d.date, d.id"));
    QSqlQuery &q = *qStatement;
    q.addBindValue(uid);
    q.addBindValue(from);
    q.addBindValue(to);
    if (!q.exec()) {
        qCritical().noquote() << logClass() + "::loadIntersData() ERROR:\n" + failure(q);
        return;
    }
    while (q.next())
        inters << passageOf(q);
}

// Finds the person's latest passage strictly before the given time and returns it stripped of id,
// person and work flag. If there is none, or the read fails, the caller's fallback is returned
// unchanged.
InterruptRecord KalvetRepository::lastCalcInter(uint uid, uint before, const InterruptRecord &fallback)
{
    if (debugLevel >= 2)
        qDebug("%s::lastCalcInter(%u, %u)", logClassName(), uid, before);
    QMutexLocker lock(lockable());
    if (const Batch::Loads *loads = batchLoads(uid, before)) {
        // The latest of the read passages before the day (of equal times the first), else the
        // last one before them.
        const InterruptRecord *found = nullptr;
        // Leaving the loop at the first passage not before the limit requires the batch's passages
        // to be sorted by time; in an unsorted list earlier ones further on would be missed.
        for (const InterruptRecord &r : loads->passages) {
            if (r.date >= before)
                break;
            // The comparison is strict so that of two passages at 12:00 the first stays, as in the
            // statement below, which sorts equal dates by ascending id. With >= the two paths
            // could pick different passages.
            if (!found || r.date > found->date)
                found = &r;
        }
        if (found)
            return lastPassage(*found);
        // Nothing in the batch's own range lies before the limit, so the passage kept from before
        // that range is the answer, if the person has one.
        return loads->hasEarlier ? lastPassage(loads->earlier) : fallback;
    }
    const auto qStatement
        = statement(QStringLiteral("SELECT d.iid, d.type, d.date, d.aid, d.tid FROM inters_data d LEFT JOIN inters i "
                                   "USING(iid) WHERE d.del=0 AND i.ignor = 0 AND d.date < ? AND d.uid = ? ORDER BY "
                                   "d.date DESC, d.id LIMIT 1"));
    QSqlQuery &q = *qStatement;
    q.addBindValue(before);
    q.addBindValue(uid);
    if (!q.exec()) {
        qCritical().noquote() << "Kalvet ERROR:\n" + failure(q);
        return fallback;
    }
    if (!q.next())
        return fallback;
    InterruptRecord r;
    r.iid = quint16(q.value(0).toUInt());
    r.type = quint8(q.value(1).toInt());
    r.date = q.value(2).toUInt();
    r.aid = q.value(3).toUInt();
    r.tid = q.value(4).toUInt();
    // The statement delivers the time as a number of seconds; the local date and time has to be
    // filled in separately, as the record carries both.
    r.dateTime = cachedLocalDateTime(r.date);
    r.id = 0;
    r.uid = 0;
    r.engineFlag = 0;
    r.work = false;
    return r;
}

// Loads the person's interruptions entered by hand (man = 1) that begin at or after from. The
// batch's list is filtered by the same start, so both sources answer for the same range.
void KalvetRepository::loadManADR(uint uid, uint from, QList<AttenDataRecord> &adrs)
{
    if (debugLevel >= 2)
        qDebug("%s::loadManADR(%u, %u)", logClassName(), uid, from);
    QMutexLocker lock(lockable());
    adrs.clear();
    if (const Batch::Loads *loads = batchLoads(uid, from)) {
        for (const AttenDataRecord &r : loads->manual)
            if (r.from >= from)
                adrs << r;
        return;
    }
    // With the records that gave way to a day's work (del 2): deleted for good, a whole-day
    // interruption entered by hand was lost once the work that replaced it was gone.
    const auto qStatement = statement(
        QStringLiteral("SELECT * FROM atten_data WHERE del IN (0, 2) AND man=1 AND uid = ? AND `from` >= ? ORDER BY `from`"));
    QSqlQuery &q = *qStatement;
    q.addBindValue(uid);
    q.addBindValue(from);
    if (!q.exec()) {
        qCritical().noquote() << logClass() + "::loadManADR() ERROR:\n" + failure(q);
        return;
    }
    const Columns qc(q);
    while (q.next()) {
        if (u32(qc, "del") == 1) {
            if (debugLevel >= 1)
                qDebug("Skipping deleted AttenDataRecord: %u", u32(qc, "id"));
            continue;
        }
        adrs << manualAdrOf(qc);
    }
}

// Loads the person's stored days from from on, that day included, keyed by date. The map is
// emptied first, so after an error it holds no days.
void KalvetRepository::loadAttenRecords(uint uid, uint from, QMap<uint, AttenRecord> &records)
{
    if (debugLevel >= 2)
        qDebug("%s::loadAttenRecords(%u, %u)", logClassName(), uid, from);
    records.clear();
    QMutexLocker lock(lockable());
    if (const Batch::Loads *loads = batchLoads(uid, from)) {
        // lowerBound points at the first day not before from, which matches the >= in the
        // statement.
        for (auto it = loads->days.lowerBound(from); it != loads->days.cend(); ++it)
            records.insert(it.key(), it.value());
        return;
    }
    // storedDayCondition further limits which rows of atten count as stored days, so a day may
    // have a row and still be absent from the map.
    const auto qStatement = statement(
        QStringLiteral("SELECT * FROM atten a WHERE uid=? AND a.date >= ? AND %1").arg(QLatin1String(storedDayCondition)));
    QSqlQuery &q = *qStatement;
    q.addBindValue(uid);
    q.addBindValue(from);
    if (!q.exec()) {
        qCritical().noquote() << logClass() + "::loadAttenRecords() ERROR:\n" + failure(q);
        return;
    }
    const Columns qc(q);
    while (q.next()) {
        const AttenRecord r = storedDayOf(qc);
        if (debugLevel >= 2)
            qDebug().noquote() << attenRecordText(r);
        records.insert(r.date, r);
    }
}

// Loads the person's plans that are not deleted, keyed by day. from may lie anywhere within a day,
// since it is first taken back to local midnight: with 5 March 10:00 the plan of 5 March is
// included.
void KalvetRepository::loadPlans(uint uid, uint from, QMap<uint, PlanRecord> &plans)
{
    if (debugLevel >= 2)
        qDebug("%s::loadPlans(%u, %u)", logClassName(), uid, from);
    plans.clear();
    QMutexLocker lock(lockable());
    if (const Batch::Loads *loads = batchLoads(uid, from)) {
        // The same step back to midnight as in the statement's binding. Searching with the raw
        // time would skip the plan of the first day, whose key is smaller.
        for (auto it = loads->plans.lowerBound(uint(localMidnight(from))); it != loads->plans.cend(); ++it)
            plans.insert(it.key(), it.value());
        return;
    }
    const auto qStatement = statement(QStringLiteral("SELECT * FROM plan WHERE del=0 AND uid = ? AND day >= ?"));
    QSqlQuery &q = *qStatement;
    q.addBindValue(uid);
    q.addBindValue(qlonglong(localMidnight(from)));
    if (!q.exec()) {
        qCritical().noquote() << logClass() + "::loadPlans() ERROR:\n" + failure(q);
        return;
    }
    const Columns qc(q);
    while (q.next()) {
        const PlanRecord p = planOf(qc);
        // The map holds one plan for a day; if several rows share the day, the one read last
        // remains.
        plans.insert(p.day, p);
    }
}

// Returns the saldo of the latest day before day that has one, skipping days where it is NULL. The
// day itself does not count. 0 is returned when there is no such day, when the read fails, or when
// the saldo is really 0.
int KalvetRepository::getLastSaldo(uint uid, uint day)
{
    if (debugLevel >= 1)
        qDebug("%s::getLastSaldo(%u, %u)", logClassName(), uid, day);
    int result = 0;
    {
        QMutexLocker lock(lockable());
        if (const Batch::Loads *loads = batchLoads(uid, day)) {
            // lowerBound finds the first entry at or after day, so the one before it is the latest
            // earlier one. With saldos on 1, 2 and 5 March and day 5 March, it points at the 5th
            // and the step back gives the 2nd. If it already points at the beginning there is
            // nothing to step back to, and the value kept from before the batch's range is used.
            auto it = loads->saldos.lowerBound(day);
            if (it != loads->saldos.cbegin())
                result = (--it).value();
            else if (loads->hasSaldoBefore)
                result = loads->saldoBefore;
            return result;
        }
        const auto qStatement
            = statement(QStringLiteral("SELECT saldo FROM atten a WHERE uid = ? AND a.date < ? AND saldo IS NOT NULL "
                                       "ORDER BY a.date DESC LIMIT 1"));
        QSqlQuery &q = *qStatement;
        q.addBindValue(uid);
        q.addBindValue(day);
        if (!q.exec())
            qCritical().noquote() << logClass() + "::getLastSaldo() ERROR:\n" + failure(q);
        else if (q.next())
            result = q.value(0).toInt();
    }
    if (result && debugLevel >= 1)
        qDebug("%s::getLastSaldo(): %i %s", logClassName(), result, qPrintable(KalvetTime::secsToHmString(result)));
    return result;
}

// Returns the first unlocked day, but only if a locked day precedes it; otherwise 0. With days
// from 1 to 10 March of which the first four are locked, the answer is 5 March. If the first day
// is unlocked, if all days are locked, or if there are none, the answer is 0.
uint KalvetRepository::getFirstAttenDate(uint uid)
{
    if (debugLevel >= 2)
        qDebug("%s::getFirstAttenDate(%u)", logClassName(), uid);
    // Inside the person's unit the answer holds until this connection writes days again.
    if (inUnit(uid) && m_unit.firstDateKnown)
        return m_unit.firstDate;
    const auto qStatement
        = statement(QStringLiteral("SELECT (SELECT MIN(a.date) FROM atten a WHERE uid = ? AND a.lock=0) minUnlocked, "
                                   "(SELECT MIN(a.date) FROM atten a WHERE uid = ?) minTotal"));
    QSqlQuery &q = *qStatement;
    q.addBindValue(uid);
    q.addBindValue(uid);
    uint result = 0;
    if (!q.exec()) {
        qCritical().noquote() << logClass() + "::getFirstAttenDate() ERROR:\n" + failure(q);
    } else {
        if (q.next()) {
            const QVariant minUnlocked = q.value(0), minTotal = q.value(1);
            // Comparing the NULL states as well as the values separates "no unlocked day" from a
            // date. With all days locked the two differ, and the NULL then becomes 0.
            if (minUnlocked.isNull() != minTotal.isNull() || minUnlocked.toUInt() != minTotal.toUInt())
                result = minUnlocked.toUInt();
        }
        // The answer is kept for the rest of the person's unit, unless the unit has failed. A
        // separate flag is needed because 0 is a valid answer and could not show whether the value
        // is known.
        if (inUnit(uid) && !m_unit.failed) {
            m_unit.firstDateKnown = true;
            m_unit.firstDate = result;
        }
    }
    if (debugLevel >= 2)
        qDebug().noquote() << logClass() + "::getFirstAttenDate():" << result << tsText(result);
    return result;
}

// Runs a statement that yields one date for one person; sql must contain exactly one question
// mark, for the uid. method serves the log texts alone. MIN or MAX over no rows gives NULL and so
// 0, the same as an error, which is why the callers check m_unit.failed before they keep the
// answer.
uint KalvetRepository::personDate(const char *method, const QString &sql, uint uid)
{
    if (debugLevel >= 2)
        qDebug("%s::%s(%u)", logClassName(), method, uid);
    const auto qStatement = statement(sql);
    QSqlQuery &q = *qStatement;
    q.addBindValue(uid);
    uint result = 0;
    if (!q.exec())
        qCritical().noquote() << (logClass() + QStringLiteral("::%1() ERROR:\n")).arg(QLatin1String(method)) + failure(q);
    else if (q.next())
        result = q.value(0).toUInt();
    if (debugLevel >= 2)
        qDebug().noquote() << (logClass() + QStringLiteral("::%1():")).arg(QLatin1String(method)) << result << tsText(result);
    return result;
}

// Returns the person's earliest locked day, or 0 if none is locked. Within the person's unit the
// first answer is remembered in m_unit and later calls skip the database.
qint32 KalvetRepository::getFirstLockedAttenDate(uint uid)
{
    if (inUnit(uid) && m_unit.firstLockedKnown)
        return qint32(m_unit.firstLocked);
    const uint result = personDate("getFirstLockedAttenDate",
                                   QStringLiteral("SELECT MIN(date) FROM atten WHERE uid = ? AND `lock` > 0"), uid);
    if (inUnit(uid) && !m_unit.failed) {
        m_unit.firstLockedKnown = true;
        m_unit.firstLocked = result;
    }
    return qint32(result);
}

// Returns the person's latest day in atten, locked or not, or 0 without any days. It is remembered
// for the unit in the same way as the first locked day.
uint KalvetRepository::getLastAttenDate(uint uid)
{
    if (inUnit(uid) && m_unit.lastDateKnown)
        return m_unit.lastDate;
    const uint result
        = personDate("getLastAttenDate", QStringLiteral("SELECT MAX(a.date) FROM atten a WHERE uid = ?"), uid);
    if (inUnit(uid) && !m_unit.failed) {
        m_unit.lastDateKnown = true;
        m_unit.lastDate = result;
    }
    return result;
}

// Adds up diff over the days of the week before date, from Monday on and without date itself. For
// Thursday 14 March 2024 these are the 11th, 12th and 13th. Locked and unlocked days count alike.
int KalvetRepository::getWeekOvertime(uint uid, const QDate &date)
{
    if (debugLevel >= 2)
        qDebug("%s::getWeekOvertime(%u, %s)", logClassName(), uid, qPrintable(date.toString(Qt::ISODate)));
    // On a Monday no earlier day of the week exists, so the sum is 0 without a query. An invalid
    // date is caught here too, before it is used in the arithmetic below.
    if (!date.isValid() || date.dayOfWeek() == 1)
        return 0;
    // Monday is found by calendar days and turned into a timestamp afterwards. Subtracting
    // multiples of 86400 seconds would miss midnight by an hour in a week with a clock change.
    const qint64 start = midnightOf(date.addDays(1 - date.dayOfWeek()));
    const qint64 end = midnightOf(date);
    const auto qStatement
        = statement(QStringLiteral("SELECT SUM(diff) FROM atten a WHERE uid=? AND a.date >= ? AND a.date < ?"));
    QSqlQuery &q = *qStatement;
    q.addBindValue(uid);
    q.addBindValue(qlonglong(start));
    q.addBindValue(qlonglong(end));
    if (!q.exec()) {
        qCritical("%s::getWeekOvertime - SQL ERROR: %s", logClassName(), qPrintable(failure(q)));
        return 0;
    }
    return q.next() ? q.value(0).toInt() : 0;
}
