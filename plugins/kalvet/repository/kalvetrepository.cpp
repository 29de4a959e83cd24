#include "kalvetrepository.h"

#include "heldholidays.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QLocale>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

#include <limits>

#include "engine/timetexts.h"
#include "funds/attenmonthcalculator.h"
#include "localtimecache.h"
#include "repository/sqlhelpers.h"
#include "sqlretry.h"

using namespace KalvetSql;

namespace {

// The session that takes a person's calculation mark also holds this user-level lock until it
// releases the mark. The server frees the lock when that session ends, so a mark whose lock is
// free was left by a process that died and no longer holds the person.
QString calcOwnerLock(const QString &uid)
{
    return QStringLiteral("CONCAT('tarvo.calc.', LEFT(MD5(DATABASE()), 16), '.', %1)").arg(uid);
}

QString tsText(qint64 ts)
{
    return QLocale::system().toString(QDateTime::fromSecsSinceEpoch(ts), QLocale::ShortFormat);
}

QString boundSql(const QSqlQuery &q)
{
    return q.lastQuery();
}

void addIds(QSqlQuery &q, const QList<quint32> &ids)
{
    if (ids.isEmpty())
        q.addBindValue(0u);
    for (quint32 id : ids)
        q.addBindValue(id);
}

uint u32(const Columns &c, const char *col)
{
    return c.value(col).toUInt();
}

int i32(const Columns &c, const char *col)
{
    return c.value(col).toInt();
}

bool flag(const Columns &c, const char *col)
{
    return c.value(col).toLongLong() != 0;
}

QVariant nullIfZero(quint32 v)
{
    return v ? QVariant(v) : QVariant();
}

QVariant nullIfZeroSigned(qint32 v)
{
    return v ? QVariant(v) : QVariant();
}

// A passage of the columns id, iid, type, date, aid, tid, work, uid.
InterruptRecord passageOf(const QSqlQuery &q)
{
    InterruptRecord r;
    r.id = q.value(0).toUInt();
    r.iid = quint16(q.value(1).toUInt());
    r.type = quint8(q.value(2).toInt());
    r.date = q.value(3).toUInt();
    r.aid = q.value(4).toUInt();
    r.tid = q.value(5).toUInt();
    r.work = q.value(6).toInt() != 0;
    r.uid = q.value(7).toUInt();
    r.engineFlag = 0;
    r.dateTime = cachedLocalDateTime(r.date);
    return r;
}

// The last passage before a day, as lastCalcInter answers it: without id, person and work flag.
InterruptRecord lastPassage(InterruptRecord r)
{
    r.id = 0;
    r.uid = 0;
    r.engineFlag = 0;
    r.work = false;
    return r;
}

AttenDataRecord manualAdrOf(const Columns &qc)
{
    AttenDataRecord r;
    r.id = u32(qc, "id");
    r.uid = u32(qc, "uid");
    r.iid = u32(qc, "iid");
    r.from = u32(qc, "from");
    r.duration = u32(qc, "duration");
    r.man = flag(qc, "man");
    r.del = flag(qc, "del");
    r.gaveWay = r.man && u32(qc, "del") == 2;
    r.request = u32(qc, "request");
    r.rounded = u32(qc, "rounded");
    r.flags = quint8(u32(qc, "flags"));
    return r;
}

AttenRecord storedDayOf(const Columns &qc)
{
    AttenRecord r;
    r.date = u32(qc, "date");
    r.uid = u32(qc, "uid");
    r.dom = quint8(u32(qc, "dom"));
    r.dow = quint8(u32(qc, "dow"));
    r.hid = u32(qc, "hid");
    r.saldo = i32(qc, "saldo");
    r.man = flag(qc, "man");
    r.freeDay = flag(qc, "freeDay");
    r.lock = flag(qc, "lock");
    r.ok = i32(qc, "ok");
    r.readBegin = u32(qc, "readBegin");
    r.readEnd = u32(qc, "readEnd");
    r.note = qc.value("note").toString();
    r.saldo_p = i32(qc, "saldo_p");
    r.saldo_c = i32(qc, "saldo_c");
    r.wta = i32(qc, "wta");
    r.acWta = i32(qc, "acWta");
    r.checked = flag(qc, "checked");
    r.fond = u32(qc, "fond");
    r.entry = u32(qc, "entry");
    r.leave = u32(qc, "leave");
    r.total = u32(qc, "total");
    r.work = u32(qc, "work");
    r.shift = quint8(u32(qc, "shift"));
    r.night = u32(qc, "night");
    r.vouchers = quint8(u32(qc, "vouchers"));
    r.lunch = u32(qc, "lunch");
    r.diff = i32(qc, "diff");
    r.manOvertime = quint8(u32(qc, "manOvertime"));
    r.dayDate = localDate(r.date);
    return r;
}

PlanRecord planOf(const Columns &qc)
{
    PlanRecord p;
    p.id = u32(qc, "id");
    p.uid = u32(qc, "uid");
    p.day = u32(qc, "day");
    p.dayDate = localDate(p.day);
    p.flexi_entry = u32(qc, "flexi_entry");
    p.flexi_leave = u32(qc, "flexi_leave");
    p.fixed_entry = u32(qc, "fixed_entry");
    p.fixed_leave = u32(qc, "fixed_leave");
    p.fond = u32(qc, "fond");
    p.locked = flag(qc, "locked");
    p.shift = quint8(u32(qc, "shift"));
    p.cycitid = u32(qc, "cycitid");
    p.break_len = u32(qc, "break_len");
    p.break_auto = u32(qc, "break_auto");
    return p;
}

// The stored days that carry manual data (the condition of loadAttenRecords).
const char *const storedDayCondition = "(note IS NOT NULL OR man=1 OR readBegin != readEnd OR `lock`!=0 OR saldo_p > 0 "
                                       "OR saldo_c > 0 OR checked > 0 OR wta OR acWta OR manOvertime OR overtimeNote "
                                       "IS NOT NULL)";

// The person's balance at noon of the server's yesterday. Through the stored function: a
// subquery of the update would lock the day rows it reads, up to the next person's first one.
const char *const saldoOfPerson = "COALESCE(getSaldo(p.uid, midnightFromTs(UNIX_TIMESTAMP()) - 43200), 0)";

// The new last-calculated day (the second value) where the stored one is still the one taken
// with the person (the first value); an earlier one written since is kept.
const char *const keptLastCalc = "IF(p.lastCalc <=> ?, ?, LEAST(COALESCE(p.lastCalc, 0), ?))";

} // namespace

KalvetRepository::KalvetRepository(QObject *parent) : QObject(parent)
{
    m_amc = new AttenMonthCalculator(this);
    m_amc->setKalvetVersion(QStringLiteral("3.6.2.0"));
    m_amc->setDebugLevel(debugLevel);
    m_amc->setDB(m_db);
    connect(m_amc, &AttenMonthCalculator::createAttenMonthRecordsProgress, this,
            &KalvetRepository::createAttenMonthRecordsProgress);
}

KalvetRepository::~KalvetRepository()
{
    // Only a connection this object was given is touched: an engine owned by a plug-in may be
    // destroyed at process exit, after the SQL module's own objects.
    m_statements.clear();
    if (m_hasConnection && m_db.isOpen())
        m_db.close();
}

void KalvetRepository::setDatabase(const QSqlDatabase &db, bool clone)
{
    if (debugLevel >= 2)
        qDebug("%s::setDatabase(%s)", logClassName(), qPrintable(db.databaseName()));
    // The connection in use, given again (a worker before each job): kept open as it is.
    if (!clone && m_hasConnection && m_db.isOpen() && m_db.connectionName() == db.connectionName()) {
        const qint64 session = StatementCache::serverId(m_db);
        m_statements.revalidate(m_db, session);
        m_amc->setDBSession(m_db, session);
        m_connectionLost = session < 0;
        sessionChanged(session);
        return;
    }
    m_statements.clear();
    m_amc->setDB(QSqlDatabase());
    if (m_db.isValid() && m_db.isOpen())
        m_db.close();
    if (clone) {
        const QString name = QStringLiteral("%1.KalvetRepository").arg(db.connectionName());
        m_db = QSqlDatabase();
        m_amc->setDB(m_db);
        if (QSqlDatabase::contains(name))
            QSqlDatabase::removeDatabase(name);
        m_db = QSqlDatabase::cloneDatabase(db, name);
        m_db.setConnectOptions(withoutReconnect(m_db.connectOptions()));
    } else {
        m_db = db;
    }
    m_hasConnection = true;
    if (!m_db.isOpen() && !m_db.open())
        qCritical().noquote() << logClass() + "::setDatabase() - ERROR: " + m_db.lastError().text();
    // Another connection: its session is not this one's to end.
    m_session = m_db.isOpen() ? StatementCache::serverId(m_db) : -1;
    m_amc->setDB(m_db);
}

void KalvetRepository::setToday(quint32 todayMidnight)
{
    m_today = todayMidnight;
    m_amc->setToday(todayMidnight);
}

// A run stamps its time (people.lct) no later than the last second of the day it took as today:
// written after midnight, the stamp still names that day, so the next run calculates it again as
// a day that is over.
qint64 KalvetRepository::lctCap() const
{
    return m_today ? nextMidnight(m_today) - 1 : qint64(std::numeric_limits<qint32>::max());
}

void KalvetRepository::setLctPeriod(const quint32 &period)
{
    m_lctPeriod = period;
}

QString KalvetRepository::getDbVersion()
{
    if (debugLevel >= 2)
        qDebug("%s::getDbVersion()", logClassName());
    QString result = QStringLiteral("00.00.00");
    QMutexLocker lock(lockable());
    m_thinClient = false;
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT name, value FROM vars WHERE name IN('ver_db', 'T-TARVO')"))) {
        qCritical().noquote() << logClass() + "::getDbVersion() ERROR:\n" + failure(q) + "\n"
                + q.lastQuery();
        return result;
    }
    while (q.next()) {
        const QString name = q.value(0).toString();
        if (name == QLatin1String("ver_db"))
            result = q.value(1).toString();
        else if (name == QLatin1String("T-TARVO"))
            m_thinClient = q.value(1).toInt() != 0 || q.value(1).toString().compare("true", Qt::CaseInsensitive) == 0;
    }
    return result;
}

QHash<QString, QVariant> KalvetRepository::loadSettings(const QStringList &names)
{
    if (debugLevel >= 1)
        qDebug().noquote() << logClass() + "::loadSettings(" + names.join(QLatin1Char(',')) + ")";
    QHash<QString, QVariant> out;
    if (names.isEmpty())
        return out;
    const auto qStatement = statement(
        QStringLiteral("SELECT name, value FROM vars WHERE name IN(%1)").arg(placeholders(int(names.size()))));
    QSqlQuery &q = *qStatement;
    for (const QString &n : names)
        q.addBindValue(n);
    if (!q.exec()) {
        qCritical().noquote() << logClass() + "::loadSettings() ERROR:\n" + failure(q);
        return out;
    }
    while (q.next())
        out.insert(q.value(0).toString(), q.value(1));
    return out;
}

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
    d = QDate(d.year(), d.month(), d.daysInMonth());
    m_lastDay = uint(midnightOf(d));
}

uint KalvetRepository::loadPeople4Calculation(uint limit, const QString &uids, QList<PersonRecord> &people)
{
    people.clear();
    QMutexLocker lock(lockable());
    uint result = uint(nextMidnight(limit));
    calculateLastDay();
    m_monthSettingsRead = false;

    // The lock and this filter use one clock: the caller's, which also writes the marks.
    const qint64 lockLimit = QDateTime::currentSecsSinceEpoch() - CalcLockSeconds;
    const QList<quint32> filter = parseIdList(uids);
    // A person never calculated (lastCalc 0) has no midnight before it east of UTC: the end
    // test leaves it out, else the statement fails for everybody.
    // Due once a day: a person whose last run stamped another day than the run's today.
    const QString notToday = m_today ? QStringLiteral("lct < ? OR lct > ?")
                                     : QStringLiteral("DATE(FROM_UNIXTIME(lct)) != DATE(NOW())");
    const auto bindToday = [this](QSqlQuery &q) {
        if (m_today) {
            q.addBindValue(m_today);
            q.addBindValue(lctCap());
        }
    };
    QString sql;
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
    q.addBindValue(limit);
    bindToday(q);
    if (m_thinClient) {
        q.addBindValue(lockLimit);
        for (quint32 id : filter)
            q.addBindValue(id);
    } else {
        for (quint32 id : filter)
            q.addBindValue(id);
        q.addBindValue(m_lastDay);
        for (quint32 id : filter)
            q.addBindValue(id);
        q.addBindValue(lockLimit);
    }
    if (debugLevel >= 3)
        qDebug().noquote() << "loadPeople4Calculation - SQL:" << sql;
    if (!q.exec()) {
        qCritical().noquote() << logClass() + "::loadPeople4Calculation() ERROR:\n" + failure(q) + "\nSQL:"
                + sql;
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
        result = qMin(result, p.lastCalc);
    }
    return result;
}

void KalvetRepository::loadGroups(QMap<uint, GroupRecord> &groups, const QString &gids)
{
    if (debugLevel >= 2)
        qDebug().noquote() << logClass() + "::loadGroups(" + gids + ")";
    groups.clear();
    const QList<quint32> ids = parseIdList(gids);
    const auto qStatement
        = statement(QStringLiteral("SELECT g.*, (SELECT v.value FROM vars v WHERE v.name = 'wta') systemWta FROM groups g "
                                   "WHERE g.gid IN(%1)")
                        .arg(placeholders(int(ids.size()))));
    QSqlQuery &q = *qStatement;
    addIds(q, ids);
    if (ids.isEmpty() || !q.exec()) {
        qCritical().noquote() << logClass() + "::loadGroups() ERROR:\n"
                + (ids.isEmpty() ? QStringLiteral("empty group list") : failure(q));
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
        // A group's working-time account is off while the system's is.
        g.wta = flag(qc, "wta") && qc.value("systemWta").toBool();
        g.wta_limit = i32(qc, "wta_limit");
        g.wta_limitAct = quint8(u32(qc, "wta_limitAct"));
        g.disOverLessType = quint8(u32(qc, "disOverLessType"));
        g.bonusBreak = quint8(u32(qc, "bonusBreak"));
        g.holidayBonus = flag(qc, "holidayBonus");
        g.holidayIncrease = flag(qc, "holidayIncrease");
        g.irregularTime = flag(qc, "irregularTime");
        g.hwFund = flag(qc, "hwFund");
        g.disOverLessInterval = qint8(i32(qc, "disOverLessInterval"));
        g.disOverLessRest = qint8(i32(qc, "disOverLessRest"));
        g.rid = u32(qc, "rid");
        g.freeday_meal = flag(qc, "freeday_meal");
        g.ignoreTimeShift = flag(qc, "ignoreTimeShift");
        groups.insert(g.gid, g);
    }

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
        GroupRecord &g = groups[r.gid];
        g.shiftRecords.insert(QStringLiteral("%1_%2").arg(r.shift).arg(r.dow), r);
    }
}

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

QSet<quint32> KalvetRepository::loadHeldWithdrawnDays(quint32 uid)
{
    if (debugLevel >= 2)
        qDebug("%s::loadHeldWithdrawnDays(%u)", logClassName(), uid);
    QMutexLocker lock(lockable());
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

uint KalvetRepository::getPersonCalc(uint uid)
{
    if (debugLevel >= 2)
        qDebug("%s::getPersonCalc(%u)", logClassName(), uid);
    QMutexLocker lock(lockable());
    if (m_batch.open && m_batch.people.contains(uid))
        return m_batch.people.value(uid).mark;
    // A mark without a living owner is no mark.
    const auto qStatement = statement(
        QStringLiteral("SELECT IF(IS_FREE_LOCK(%1), 0, calc) FROM people WHERE uid=?").arg(calcOwnerLock(QStringLiteral("?"))));
    QSqlQuery &q = *qStatement;
    q.addBindValue(uid);
    q.addBindValue(uid);
    if (!q.exec()) {
        qCritical().noquote() << logClass() + "::getPersonCalc() ERROR:\n" + failure(q) + "\n" + boundSql(q);
        return 0;
    }
    return q.next() ? q.value(0).toUInt() : 0;
}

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

int KalvetRepository::getWta(uint uid, uint day)
{
    if (debugLevel >= 2)
        qDebug("%s::getWta(%u, %u)", logClassName(), uid, day);
    QMutexLocker lock(lockable());
    const quint32 month = previousMonth(monthKeyOf(day));
    const auto mStatement
        = statement(QStringLiteral("SELECT wtaTotal FROM atten_month WHERE uid = ? AND month = ? AND wtaTotal IS NOT "
                                   "NULL ORDER BY month DESC LIMIT 1"));
    QSqlQuery &m = *mStatement;
    m.addBindValue(uid);
    m.addBindValue(month);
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
    return q.next() ? q.value(0).toInt() : 0;
}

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
    if (month)
        q.addBindValue(month);
    if (!q.exec()) {
        qCritical("%s::getCurrentGid() - ERROR[%s]: %s", logClassName(), qPrintable(q.lastError().nativeErrorCode()),
                  qPrintable(failure(q)));
        return defaultGid;
    }
    const uint gid = q.next() ? q.value(0).toUInt() : 0;
    if (debugLevel >= 2)
        qDebug("%s::getCurrentGid() gid from plan: %u", logClassName(), gid);
    return gid ? gid : defaultGid;
}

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

void KalvetRepository::loadIntersData(uint uid, uint from, uint to, QList<InterruptRecord> &inters)
{
    if (debugLevel >= 2)
        qDebug("%s::loadIntersData(%u, %u, %u)", logClassName(), uid, from, to);
    QMutexLocker lock(lockable());
    inters.clear();
    if (const Batch::Loads *loads = batchLoads(uid, from)) {
        for (const InterruptRecord &r : loads->passages)
            if (r.date >= from && r.date <= to)
                inters << r;
        return;
    }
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

InterruptRecord KalvetRepository::lastCalcInter(uint uid, uint before, const InterruptRecord &fallback)
{
    if (debugLevel >= 2)
        qDebug("%s::lastCalcInter(%u, %u)", logClassName(), uid, before);
    QMutexLocker lock(lockable());
    if (const Batch::Loads *loads = batchLoads(uid, before)) {
        // The latest of the read passages before the day (of equal times the first), else the
        // last one before them.
        const InterruptRecord *found = nullptr;
        for (const InterruptRecord &r : loads->passages) {
            if (r.date >= before)
                break;
            if (!found || r.date > found->date)
                found = &r;
        }
        if (found)
            return lastPassage(*found);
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
    r.dateTime = cachedLocalDateTime(r.date);
    r.id = 0;
    r.uid = 0;
    r.engineFlag = 0;
    r.work = false;
    return r;
}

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

void KalvetRepository::loadAttenRecords(uint uid, uint from, QMap<uint, AttenRecord> &records)
{
    if (debugLevel >= 2)
        qDebug("%s::loadAttenRecords(%u, %u)", logClassName(), uid, from);
    records.clear();
    QMutexLocker lock(lockable());
    if (const Batch::Loads *loads = batchLoads(uid, from)) {
        for (auto it = loads->days.lowerBound(from); it != loads->days.cend(); ++it)
            records.insert(it.key(), it.value());
        return;
    }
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

void KalvetRepository::loadPlans(uint uid, uint from, QMap<uint, PlanRecord> &plans)
{
    if (debugLevel >= 2)
        qDebug("%s::loadPlans(%u, %u)", logClassName(), uid, from);
    plans.clear();
    QMutexLocker lock(lockable());
    if (const Batch::Loads *loads = batchLoads(uid, from)) {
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
        plans.insert(p.day, p);
    }
}

int KalvetRepository::getLastSaldo(uint uid, uint day)
{
    if (debugLevel >= 1)
        qDebug("%s::getLastSaldo(%u, %u)", logClassName(), uid, day);
    int result = 0;
    {
        QMutexLocker lock(lockable());
        if (const Batch::Loads *loads = batchLoads(uid, day)) {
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
            if (minUnlocked.isNull() != minTotal.isNull() || minUnlocked.toUInt() != minTotal.toUInt())
                result = minUnlocked.toUInt();
        }
        if (inUnit(uid) && !m_unit.failed) {
            m_unit.firstDateKnown = true;
            m_unit.firstDate = result;
        }
    }
    if (debugLevel >= 2)
        qDebug().noquote() << logClass() + "::getFirstAttenDate():" << result << tsText(result);
    return result;
}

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

int KalvetRepository::getWeekOvertime(uint uid, const QDate &date)
{
    if (debugLevel >= 2)
        qDebug("%s::getWeekOvertime(%u, %s)", logClassName(), uid, qPrintable(date.toString(Qt::ISODate)));
    if (!date.isValid() || date.dayOfWeek() == 1)
        return 0;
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

// --- clean-up ---------------------------------------------------------------------------------

// A clean-up first asks whether it has anything to do: usually it has not, and one question
// costs less than its transaction of deletes. A failed question lets the clean-up run.
bool KalvetRepository::anyRowToClean(const QString &sql, const QVariantList &values)
{
    const auto qStatement = statement(sql);
    QSqlQuery &q = *qStatement;
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    if (!q.exec() || !q.next())
        return true;
    return q.value(0).toLongLong() != 0;
}

bool KalvetRepository::beginTransaction(const char *where)
{
    if (m_unit.open)
        return false;
    if (m_db.transaction())
        return true;
    qWarning("%s::%s - cannot start a transaction: %s", logClassName(), where, qPrintable(failure(m_db.lastError())));
    return false;
}

// Commits when everything succeeded, otherwise (or when the commit fails) rolls back.
// Returns whether the work is stored.
bool KalvetRepository::commitOrRollback(const char *where, bool ok)
{
    if (ok && m_db.commit())
        return true;
    if (ok)
        qCritical("%s::%s - COMMIT failed, rolled back: %s", logClassName(), where, qPrintable(failure(m_db.lastError())));
    else
        qCritical("%s::%s - a statement failed, rolled back", logClassName(), where);
    if (!m_db.rollback())
        qCritical("%s::%s - rollback failed: %s", logClassName(), where, qPrintable(m_db.lastError().text()));
    return false;
}

// One step of a clean-up: the rows of `table` matching `cond` are found first and then deleted
// (or, with `set`, updated) by primary key, rechecking `cond`. A range statement would lock the
// index entries it passes up to the next person's first one.
void KalvetRepository::cleanUpStep(const QString &set, const char *where, const char *table,
                                   const QVariantList &values, bool *ok)
{
    forgetUnitDates();
    // `set` is "SET ... WHERE cond" for an update, "WHERE cond" for a delete.
    const int w = int(set.indexOf(QLatin1String("WHERE ")));
    const QString cond = set.mid(w + 6);
    const QString change = set.left(w).trimmed();
    const auto find = statement(QStringLiteral("SELECT id FROM `%1` WHERE %2").arg(QLatin1String(table), cond));
    QVariantList ids;
    for (int i = 0; i < values.size(); ++i)
        find->bindValue(i, values.at(i));
    bool stepOk = find->exec();
    if (stepOk)
        while (find->next())
            ids << find->value(0);
    find->finish();
    constexpr int Chunk = 500;
    for (int first = 0; stepOk && first < ids.size(); first += Chunk) {
        const int n = int(qMin<qsizetype>(Chunk, ids.size() - first));
        const QString head = change.isEmpty() ? QStringLiteral("DELETE FROM `%1`").arg(QLatin1String(table))
                                              : QStringLiteral("UPDATE `%1` %2").arg(QLatin1String(table), change);
        const auto q = statement(QStringLiteral("%1 WHERE id IN(%2) AND %3").arg(head, placeholders(n), cond));
        int i = 0;
        for (int k = 0; k < n; ++k)
            q->bindValue(i++, ids.at(first + k));
        for (const QVariant &v : values)
            q->bindValue(i++, v);
        stepOk = q->exec();
        if (!stepOk && where) {
            failureLog(q->lastError()).noquote() << (logClass() + QStringLiteral("::%1 [%2] ERROR:\n"))
                                             .arg(QLatin1String(where), QLatin1String(table))
                    + failure(*q) + QStringLiteral("\n") + boundSql(*q);
        } else if (!stepOk) {
            failureLog(q->lastError()).noquote() << "SQL ERROR:\n" + failure(*q);
        }
    }
    if (!stepOk && ids.isEmpty() && where)
        failureLog(find->lastError()).noquote() << (logClass() + QStringLiteral("::%1 [%2] ERROR:\n"))
                                                        .arg(QLatin1String(where), QLatin1String(table))
                + failure(*find);
    else if (!stepOk && ids.isEmpty())
        failureLog(find->lastError()).noquote() << "SQL ERROR:\n" + failure(*find);
    if (!stepOk && ok)
        *ok = false;
}

void KalvetRepository::deleteBadAttenRecords(uint uid, uint from)
{
    if (debugLevel >= 2)
        qDebug("%s::deleteBadAttenRecords(%u, %u)", logClassName(), uid, from);
    QMutexLocker lock(lockable());
    if (unitBroken())
        return;
    // Logged as a bare "SQL ERROR:", as deleteADRsOverContract.
    cleanUpStep(QStringLiteral("WHERE uid = ? AND `lock`=0 AND `date` >= ? AND `date` != midnightFromTs(`date`)"),
                nullptr, "atten", {uid, from}, nullptr);
}

void KalvetRepository::deleteOldADRs(uint uid, uint from)
{
    if (debugLevel >= 2)
        qDebug("%s::deleteOldADRs(%u, %u)", logClassName(), uid, from);
    QMutexLocker lock(lockable());
    if (unitBroken())
        return;
    // Inside the person's unit the old rows go when the new ones are written (saveADRList),
    // so a row that stays is updated in place instead of deleted and inserted again.
    if (inUnit(uid)) {
        m_unit.adrPending = true;
        m_unit.adrFrom = from;
        return;
    }
    writeADRs(uid, from, {}, "deleteOldADRs()");
}

void KalvetRepository::deleteDataOverTime(uint uid, uint begin, uint end, bool withPlans)
{
    if (debugLevel >= 1)
        qDebug("%s::deleteDataOverTime(uid: %u, begin: %u, end: %u, fromPlan: %i", logClassName(), uid, begin, end,
               int(withPlans));
    QMutexLocker lock(lockable());
    if (unitBroken())
        return;
    const qlonglong adrFrom = nextMidnight(end);
    QString check = QStringLiteral(
        "SELECT EXISTS(SELECT 1 FROM atten WHERE uid=? AND (`date` < ? OR (`lock` = 0 AND `date` > ?))) OR "
        "EXISTS(SELECT 1 FROM atten_month WHERE uid=? AND (month < ? OR (`status` = 0 AND `month` > ?))) OR "
        "EXISTS(SELECT 1 FROM atten_data WHERE uid=? AND man=0 AND `lock` = 0 AND `from` >= ?)");
    QVariantList values{uid, begin, end, uid, qlonglong(monthKeyOf(begin)), qlonglong(monthKeyOf(end)), uid, adrFrom};
    if (withPlans) {
        check += QStringLiteral(" OR EXISTS(SELECT 1 FROM plan WHERE uid=? AND (`day` < ? OR `day` > ?))");
        values << uid << begin << end;
    }
    if (!anyRowToClean(check, values))
        return;
    // The deletes of several tables stand or fall together.
    const bool tx = beginTransaction("deleteDataOverTime()");
    const bool atomic = tx || m_unit.open;
    bool ok = true;
    const char *where = "deleteDataOverTime()";

    cleanUpStep(QStringLiteral("WHERE uid=? AND (`date` < ? OR (`lock` = 0 AND `date` > ?))"), where, "atten",
                {uid, begin, end}, &ok);
    if (ok || !atomic)
        cleanUpStep(QStringLiteral("WHERE uid=? AND (month < ? OR (`status` = 0 AND `month` > ?))"), where,
                    "atten_month", {uid, qlonglong(monthKeyOf(begin)), qlonglong(monthKeyOf(end))}, &ok);
    if (withPlans && (ok || !atomic))
        cleanUpStep(QStringLiteral("WHERE uid=? AND (`day` < ? OR `day` > ?)"), where, "plan", {uid, begin, end}, &ok);
    if (ok || !atomic) {
        if (inUnit(uid) && m_unit.adrPending)
            m_unit.adrFrom = qMin<qint64>(m_unit.adrFrom, adrFrom);  // the unit's replacement covers it
        else if (!writeADRs(uid, adrFrom, {}, "deleteOldADRs()"))
            ok = false;
    }
    if (tx)
        commitOrRollback(where, ok);
}

bool KalvetRepository::deleteDataUnderTime(uint uid, uint begin, bool withPlans)
{
    if (debugLevel >= 1)
        qDebug("%s::deleteDataUnderTime(uid: %u, begin: %u,  fromPlan: %i", logClassName(), uid, begin, int(withPlans));
    QMutexLocker lock(lockable());
    if (unitBroken())
        return false;
    const QDate beginDate = localDate(begin);
    const qint64 monthStart = midnightOf(QDate(beginDate.year(), beginDate.month(), 1));
    // Days before the begin are deleted (before its month) or emptied (in its month) as the
    // calculation writes a day before the begin: outside the contract, with no time and no fund.
    // A day it already wrote so stays as it is (unless locked), with its reference fund.
    QString check = QStringLiteral("SELECT EXISTS(SELECT 1 FROM atten WHERE uid=? AND `date` < ?) OR "
                                   "EXISTS(SELECT 1 FROM atten_month WHERE uid=? AND month < ?) OR "
                                   "EXISTS(SELECT 1 FROM groups_month WHERE uid=? AND month < ?)");
    QVariantList values{uid, begin, uid, qlonglong(monthKey(beginDate)), uid, qlonglong(monthKey(beginDate))};
    if (withPlans) {
        check += QStringLiteral(" OR EXISTS(SELECT 1 FROM plan WHERE uid=? AND `day` < ?)");
        values << uid << begin;
    }
    const auto below = [](qint64 min, qint64 limit) { return min >= 0 && min < limit; };
    if (inUnit(uid) && m_unit.boundsKnown) {
        const Bounds &b = m_unit.bounds;
        if (!below(b.minDate, begin) && !below(b.minMonth, monthKey(beginDate))
            && !below(b.minGroupMonth, monthKey(beginDate)) && !(withPlans && below(b.minPlanDay, begin)))
            return false;
    } else if (!anyRowToClean(check, values)) {
        return false;
    }
    const bool tx = beginTransaction("deleteDataUnderTime()");
    const bool atomic = tx || m_unit.open;
    bool ok = true;
    const char *where = "deleteDataUnderTime()";

    cleanUpStep(QStringLiteral("WHERE uid=? AND `date` < ?"), where, "atten", {uid, qlonglong(monthStart)}, &ok);
    // A day still inside the contract (or marked) there: the begin moved later.
    bool contractDays = false;
    if (monthStart < qint64(begin) && (ok || !atomic)) {
        const auto q = statement(QStringLiteral("SELECT EXISTS(SELECT 1 FROM atten WHERE uid = ? AND `date` >= ? AND "
                                                "`date` < ? AND `lock` = 0 AND (`ok` < 0 OR (`ok` & 64) = 0))"));
        q->addBindValue(uid);
        q->addBindValue(qlonglong(monthStart));
        q->addBindValue(begin);
        if (q->exec()) {
            contractDays = q->next() && q->value(0).toBool();
        } else {
            failureLog(q->lastError()).noquote() << logClass() + "::deleteDataUnderTime() [atten] ERROR:\n" + failure(*q);
            ok = false;
        }
        q->finish();
    }
    if (monthStart < qint64(begin) && (ok || !atomic))
        cleanUpStep(QStringLiteral("SET `entry` = NULL, `leave` = NULL, `total` = %1, `work` = %1, `shift` = %1, "
                                   "`vouchers` = %1, `lunch` = %1, `diff` = %1, `night` = %1, `saldo` = 0, "
                                   "`saldo_p` = 0, `saldo_c` = 0, `wta` = NULL, `acWta` = 0, `ok` = 65, `fond` = 0, "
                                   "`expFund` = NULL, `bonus` = NULL, `flags` = 0, `readBegin` = 0, `readEnd` = 0, "
                                   "`wore` = 0, `checked` = 0, `inters` = '' WHERE uid = ? AND date >= ? AND date < ? "
                                   "AND (`lock` <> 0 OR `ok` < 0 OR (`ok` & 64) = 0)")
                        .arg(QLatin1String("IF(`freeDay`, NULL, 0)")),
                    where, "atten", {uid, qlonglong(monthStart), begin}, &ok);
    if (ok || !atomic)
        cleanUpStep(QStringLiteral("WHERE uid=? AND month < ?"), where, "atten_month",
                    {uid, qlonglong(monthKey(beginDate))}, &ok);
    // The group of a month goes with the month's days.
    if (ok || !atomic)
        cleanUpStep(QStringLiteral("WHERE uid=? AND month < ?"), where, "groups_month",
                    {uid, qlonglong(monthKey(beginDate))}, &ok);
    if (withPlans && (ok || !atomic))
        cleanUpStep(QStringLiteral("WHERE uid=? AND `day` < ?"), where, "plan", {uid, begin}, &ok);
    if (tx)
        commitOrRollback(where, ok);
    return contractDays && ok;
}

void KalvetRepository::deleteADRsOverContract(const PersonRecord &person)
{
    if (debugLevel >= 2)
        qDebug().noquote() << logClass() + "::deleteADRsOverContract(" + personRecordText(person) + ")";
    QMutexLocker lock(lockable());
    if (unitBroken())
        return;
    if (inUnit(person.uid) && m_unit.boundsKnown) {
        const Bounds &b = m_unit.bounds;
        const bool before = b.minAdrFrom >= 0 && b.minAdrFrom < qint64(person.begin);
        const bool after = person.end && b.maxAdrFrom >= 0 && b.maxAdrFrom > nextMidnight(person.end);
        if (!before && !after)
            return;
    }
    if (person.end)
        cleanUpStep(QStringLiteral("WHERE uid = ? AND (`from` < ? OR `from` > ?)"), nullptr, "atten_data",
                    {person.uid, person.begin, qlonglong(nextMidnight(person.end))}, nullptr);
    else
        cleanUpStep(QStringLiteral("WHERE uid = ? AND `from` < ?"), nullptr, "atten_data", {person.uid, person.begin},
                    nullptr);
}

// --- saving ------------------------------------------------------------------------------------

quint16 KalvetRepository::getCrc(const AttenRecord &r) const
{
    const QString text = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11")
                             .arg(r.fond)
                             .arg(r.entry)
                             .arg(r.leave)
                             .arg(r.total)
                             .arg(r.work)
                             .arg(uint(r.shift))
                             .arg(r.night)
                             .arg(uint(r.vouchers))
                             .arg(r.lunch)
                             .arg(r.diff)
                             .arg(r.ok);
    const QByteArray bytes = text.toLatin1();
    const quint16 crc = qChecksum(QByteArrayView(bytes));
    if (debugLevel >= 2)
        qDebug("getCrc() %u CRC %u: %s", r.date, crc, bytes.constData());
    return crc;
}

namespace {

const QStringList &attenColumns()
{
    static const QStringList columns = {
        "uid", "date", "month", "dom", "dow", "hid", "fond", "entry", "leave", "total", "work",
        "shift", "vouchers", "lunch", "diff", "wta", "saldo", "saldo_p", "saldo_c", "ok", "note", "inters",
        "freeDay", "night", "man", "readBegin", "readEnd", "flags", "wore", "expFund", "bonus", "checked", "acWta",
        "premiumWork"};
    return columns;
}

// The upsert of `rows` day rows; a locked row keeps every value, and a row marked for
// recalculation after the run took the person's marks (ok -1, see takeDayMarks) keeps its
// mark. Its text is made once per row count, as it is the key of the prepared statement.
const QString &attenUpsert(int rows)
{
    thread_local QHash<int, QString> texts;
    const auto known = texts.constFind(rows);
    if (known != texts.cend())
        return known.value();
    static const QString head = [] {
        QStringList names;
        for (const QString &c : attenColumns()) {
            const bool quote = c == "date" || c == "entry" || c == "leave" || c == "lock";
            names << (quote ? QStringLiteral("`%1`").arg(c) : c);
        }
        return QStringLiteral("INSERT INTO atten (%1) VALUES ").arg(names.join(','));
    }();
    static const QString tail = [] {
        QStringList updates;
        for (int i = 2; i < attenColumns().size(); ++i) {
            const QString &c = attenColumns().at(i);
            const bool quote = c == "date" || c == "entry" || c == "leave" || c == "lock";
            const QString n = quote ? QStringLiteral("`%1`").arg(c) : c;
            if (c == QLatin1String("ok"))
                updates << QStringLiteral("ok = IF(`lock` OR ok = -1, ok, VALUES(ok))");
            else
                updates << QStringLiteral("%1 = IF(`lock`, %1, VALUES(%1))").arg(n);
        }
        return QStringLiteral(" ON DUPLICATE KEY UPDATE ") + updates.join(',');
    }();
    const int width = int(attenColumns().size());
    QStringList groups;
    for (int i = 0; i < rows; ++i)
        groups << namedRow(i * width, width);
    return *texts.insert(rows, head + groups.join(',') + tail);
}

} // namespace

void KalvetRepository::appendAttenRow(const AttenRecord &r, quint32 month, QList<QVariant> &values)
{
    const bool freeNoWork = r.freeDay && r.fond == 0 && r.total == 0 && r.night == 0;
    const bool bit0 = r.flags & 1;
    const bool bit12 = r.flags & 6;
    bool shiftNull;
    if (freeNoWork)
        shiftNull = !(!bit0 && bit12);
    else
        shiftNull = (bit0 && r.fond == 0) || (r.entry == 0 && !r.present && bit12);

    // Same order as attenColumns().
    values << QVariant(r.uid) << QVariant(r.date) << QVariant(month) << QVariant(int(r.dom))
           << QVariant(int(r.dow)) << nullIfZero(r.hid) << QVariant(r.fond)
           << ((r.entry == 0 && !r.present) ? QVariant() : QVariant(r.entry)) << nullIfZero(r.leave)
           << (freeNoWork ? QVariant() : QVariant(r.total)) << (freeNoWork ? QVariant() : QVariant(r.work))
           << (shiftNull ? QVariant() : QVariant(int(r.shift)))
           << (freeNoWork ? QVariant() : QVariant(int(r.vouchers)))
           << (freeNoWork ? QVariant() : QVariant(r.lunch)) << (freeNoWork ? QVariant() : QVariant(r.diff))
           << nullIfZeroSigned(r.wta) << QVariant(r.saldo) << QVariant(r.saldo_p) << QVariant(r.saldo_c)
           << QVariant((freeNoWork && r.ok == 0) ? 1 : int(r.ok))
           << (r.note.isEmpty() ? QVariant() : QVariant(r.note))
           << QVariant(r.inters.isNull() ? QStringLiteral("") : r.inters)
           << QVariant(bool(r.freeDay)) << (freeNoWork ? QVariant() : QVariant(r.night))
           << QVariant(bool(r.man)) << QVariant(r.readBegin) << QVariant(r.readEnd) << QVariant(int(r.flags))
           << QVariant(r.wore) << nullIfZero(r.expFund) << nullIfZero(r.bonus) << QVariant(bool(r.checked))
           << QVariant(r.acWta) << (r.premiumWork < 0 ? QVariant() : QVariant(quint32(r.premiumWork)));
}

int KalvetRepository::upsertAttenRows(QList<QVariant> &values, int rows, bool ladder, int *affected)
{
    const int width = int(attenColumns().size());
    for (int first = 0; first < rows;) {
        // Row counts recur from person to person (and with the ladder from batch to batch): each
        // count is prepared once. No row is sent twice: a repeated row would take the duplicate
        // key's path of the upsert.
        const int n = ladder ? ladderChunk(rows - first, 512) : qMin(500, rows - first);
        const auto st = statement(attenUpsert(n));
        QSqlQuery *q = st.get();
        QList<QVariant> &bound = boundValuesOf(*q);
        bound.resize(qsizetype(n) * width);
        std::move(values.begin() + qsizetype(first) * width, values.begin() + qsizetype(first + n) * width,
                  bound.begin());
        if (!q->exec()) {
            failureLog(q->lastError()).noquote() << logClass() + "::saveAttenRecords() ERROR:\n" + failure(*q);
            return 1;
        }
        if (affected && q->numRowsAffected() > 0)
            *affected += q->numRowsAffected();
        first += n;
    }
    return 0;
}

bool KalvetRepository::saveAttenRecords(const QMap<uint, AttenRecord> &records, QDate *firstWrited)
{
    if (debugLevel >= 1)
        qDebug("%s::saveAttenRecords(count: %u)", logClassName(), uint(records.size()));
    if (records.isEmpty())
        return false;
    forgetUnitDates();

    QMutexLocker lock(lockable());
    if (unitBroken()) {
        if (firstWrited)
            *firstWrited = QDate();
        return false;
    }
    // Inside the person's unit the unit's transaction holds the rows.
    const bool tx = !inOuterTransaction();
    if (tx && !m_db.transaction()) {
        qCritical().noquote() << logClass() + "::saveAttenRecords() - cannot start a transaction:"
                              << failure(m_db.lastError());
        if (firstWrited)
            *firstWrited = QDate();
        return false;
    }

    QHash<uint, QSet<uint>> months;
    QDate first;
    QList<QVariant> values;
    int rows = 0;
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        const AttenRecord &r = it.value();
        if (r.uid == 0 || r.lock || quint8(r.man) > r.manRecalc || (m_lastDay && r.date > m_lastDay)) {
            if (debugLevel >= 1)
                qDebug().noquote() << "Skipping AttenRecord:" << attenRecordText(r);
            continue;
        }
        if (debugLevel >= 3)
            qDebug().noquote() << tsText(r.date) << attenRecordText(r);
        const quint32 month = monthKeyOf(r.date);
        appendAttenRow(r, month, m_batch.open ? m_batch.attenValues : values);
        ++rows;
        if (!first.isValid() || r.dayDate < first)
            first = r.dayDate.isValid() ? r.dayDate : localDate(r.date);
        (m_batch.open ? m_batch.months : months)[r.uid].insert(month);
    }
    // In a batch the rows go with the other people's at its end (endBatch), which stores them
    // all or none.
    if (m_batch.open) {
        m_batch.attenRows += rows;
        if (firstWrited)
            *firstWrited = first;
        return true;
    }

    int affected = 0;
    const int errors = upsertAttenRows(values, rows, false, &affected);

    // One person's days are stored whole or not at all: the engine keeps the person's mark and
    // recalculates later when this returns false.
    const bool stored = tx ? commitOrRollback("saveAttenRecords()", errors == 0) : errors == 0;
    if (firstWrited)
        *firstWrited = stored ? first : QDate();
    if (debugLevel >= 2) {
        const AttenRecord &last = records.last();
        qDebug().noquote() << logClass() + "::saveAttenRecords() - lastAttenRecord:" << attenRecordText(last)
                           << tsText(last.date);
        qDebug().noquote() << logClass() + "::saveAttenRecords() - affected rows:" << affected
                           << " errors:" << errors;
    }
    if (useMutex)
        lock.unlock();

    // A month record that cannot be written fails the save too, so that the person stays marked.
    bool monthsStored = true;
    if (stored && !months.isEmpty()) {
        createGroupsMonthRecords(months);
        monthsStored = createAttenMonthRecords(months, false) >= 0 && !m_amc->lastError().isValid();
    }
    return stored && monthsStored && !unitBroken();
}

void KalvetRepository::savePlans(const QMap<uint, PlanRecord> &plans)
{
    if (debugLevel >= 2)
        qDebug("%s::savePlans()", logClassName());
    if (plans.isEmpty())
        return;
    QMutexLocker lock(lockable());
    for (const PlanRecord &p : plans) {
        if (unitBroken())
            return;
        if (p.uid == 0 || p.locked) {
            if (debugLevel >= 1)
                qDebug().noquote() << "skipping plan:" << planRecordText(p);
            continue;
        }
        if (debugLevel >= 3)
            qDebug().noquote() << planRecordText(p);
        QSqlQuery q(m_db);
        if (p.id) {
            q.prepare(QStringLiteral("UPDATE plan SET uid=?, day=?, flexi_entry=?, flexi_leave=?, fixed_entry=?, "
                                     "fixed_leave=?, fond=? WHERE id=?"));
        } else {
            q.prepare(QStringLiteral("REPLACE INTO plan (uid, day, flexi_entry, flexi_leave, fixed_entry, "
                                     "fixed_leave, fond) VALUES(?, ?, ?, ?, ?, ?, ?)"));
        }
        q.addBindValue(p.uid);
        q.addBindValue(p.day);
        q.addBindValue(p.flexi_entry);
        q.addBindValue(p.flexi_leave);
        q.addBindValue(p.fixed_entry);
        q.addBindValue(p.fixed_leave);
        q.addBindValue(p.fond);
        if (p.id)
            q.addBindValue(p.id);
        if (!q.exec())
            qCritical().noquote() << logClass() + "::savePlans() ERROR:\n" + failure(q);
    }
}

void KalvetRepository::saveADRList(const QList<AttenDataRecord> &adrs)
{
    if (debugLevel >= 2)
        qDebug("%s::saveADRList()", logClassName());
    QMap<uint, QList<const AttenDataRecord *>> rows;
    for (const AttenDataRecord &r : adrs) {
        if (debugLevel >= 3)
            qDebug().noquote() << attenDataRecordText(r);
        if (!r.man)
            rows[r.uid] << &r;
    }
    QMutexLocker lock(lockable());
    if (unitBroken())
        return;
    // The unit's person gets the replacement prepared by deleteOldADRs, also without new rows.
    if (m_unit.open && (m_unit.adrPending || rows.contains(m_unit.uid))) {
        const qint64 from = m_unit.adrPending ? m_unit.adrFrom : -1;
        m_unit.adrPending = false;
        writeADRs(m_unit.uid, from, rows.take(m_unit.uid), "saveADRList()");
    }
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        writeADRs(it.key(), -1, it.value(), "saveADRList()");
}

bool KalvetRepository::setManualADRsGaveWay(const QList<AttenDataRecord> &adrs, bool gaveWay)
{
    QMutexLocker lock(lockable());
    if (unitBroken())
        return false;
    for (const AttenDataRecord &r : adrs) {
        // A twin with the same start and the new del would collide with the unique key: a row
        // given way before goes first; a live one stays and the write fails.
        // (Bound only when it runs: the statement is cached, and values bound but not executed
        // would stay on it for the next call.)
        std::shared_ptr<QSqlQuery> twin;
        if (gaveWay) {
            twin = statement(QStringLiteral("DELETE FROM atten_data WHERE uid = ? AND `from` = ? AND del = 2 AND id <> ?"));
            twin->addBindValue(r.uid);
            twin->addBindValue(r.from);
            twin->addBindValue(r.id);
        }
        // A live one, or one that comes back, may move off a start the day's work took.
        const auto q = statement(QStringLiteral(
            "UPDATE atten_data SET del = ?, `from` = ? WHERE id = ? AND man = 1 AND (del = ? OR del = 0) AND `lock` = 0"));
        q->addBindValue(gaveWay ? 2 : 0);
        q->addBindValue(r.from);
        q->addBindValue(r.id);
        q->addBindValue(gaveWay ? 0 : 2);
        const QList<QSqlQuery *> steps = gaveWay ? QList<QSqlQuery *>{twin.get(), q.get()} : QList<QSqlQuery *>{q.get()};
        for (QSqlQuery *step : steps) {
            if (!step->exec()) {
                failureLog(step->lastError()).noquote() << logClass() + "::setManualADRsGaveWay() ERROR:\n" + failure(*step) + "\n"
                        + boundSql(*step);
                return false;
            }
        }
        if (m_batch.open)
            m_batch.manualWritten.insert(r.id, {gaveWay, r.from});
    }
    return true;
}

bool KalvetRepository::writeADRs(uint uid, qint64 deleteFrom, const QList<const AttenDataRecord *> &rows,
                                 const char *method)
{
    const auto logFailure = [&](QSqlQuery &q) {
        failureLog(q.lastError()).noquote() << logClass() + QStringLiteral("::%1 ERROR:\n").arg(QLatin1String(method)) + failure(q)
                + "\n" + boundSql(q);
    };
    // New rows by key; of equal keys the last one counts, as an upsert of them all would leave it.
    QMap<quint32, const AttenDataRecord *> wanted;
    for (const AttenDataRecord *r : rows)
        wanted.insert(r->from, r);
    qint64 lowest = deleteFrom;
    if (!wanted.isEmpty() && (lowest < 0 || qint64(wanted.firstKey()) < lowest))
        lowest = wanted.firstKey();
    QMultiMap<quint32, StoredAdr> stored;
    const Batch::Loads *loads = lowest >= 0 ? batchLoads(uid, lowest) : nullptr;
    if (inUnit(uid))
        forgetUnitDates();
    if (lowest < 0)
        return true;
    if (loads) {
        // Read before the batch's own writes of hand rows: those given way, back or moved
        // are taken as written, or a moved row would be seen at the start it left.
        for (StoredAdr a : loads->adrs) {
            const auto written = m_batch.manualWritten.constFind(a.id);
            if (written != m_batch.manualWritten.cend()) {
                a.del = written->del;
                a.from = written->from;
            }
            if (a.from >= lowest)
                stored.insert(a.from, a);
        }
    } else {
        const auto q = statement(QStringLiteral("SELECT id, `from`, iid, duration, request, flags, del, man, `lock` "
                                                "FROM atten_data WHERE uid = ? AND `from` >= ?"));
        q->addBindValue(uid);
        q->addBindValue(lowest);
        if (!q->exec()) {
            logFailure(*q);
            return false;
        }
        while (q->next())
            stored.insert(q->value(1).toUInt(),
                          {q->value(0).toUInt(), q->value(1).toUInt(), q->value(2).toUInt(), q->value(3).toUInt(),
                           q->value(4).toUInt(), quint8(q->value(5).toUInt()), q->value(6).toBool(),
                           q->value(7).toBool(), q->value(8).toBool()});
        q->finish();
    }

    QVariantList gone;
    QList<const AttenDataRecord *> inserts;
    QList<QPair<quint32, const AttenDataRecord *>> updates;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        const StoredAdr &st = it.value();
        const auto w = wanted.constFind(it.key());
        if (!st.del && w != wanted.cend()) {
            const AttenDataRecord *r = w.value();
            if (!st.lock && (st.iid != r->iid || st.duration != quint32(r->duration) || st.man || st.flags != r->flags
                             || st.request != r->request))
                updates << qMakePair(st.id, r);
            continue;
        }
        if (deleteFrom >= 0 && qint64(it.key()) >= deleteFrom && !st.man && !st.lock)
            gone << st.id;
    }
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        bool present = false;
        for (auto s = stored.constFind(it.key()); s != stored.cend() && s.key() == it.key() && !present; ++s)
            present = !s->del;
        if (!present)
            inserts << it.value();
    }

    bool ok = true;
    constexpr int Chunk = 500;
    for (int first = 0; ok && first < gone.size(); first += Chunk) {
        const int n = int(qMin<qsizetype>(Chunk, gone.size() - first));
        const auto q = statement(QStringLiteral("DELETE FROM atten_data WHERE id IN(%1) AND man=0 AND `lock`=0")
                                     .arg(placeholders(n)));
        for (int k = 0; k < n; ++k)
            q->bindValue(k, gone.at(first + k));
        if (!(ok = q->exec()))
            logFailure(*q);
    }
    for (int i = 0; ok && i < updates.size(); ++i) {
        const AttenDataRecord *r = updates.at(i).second;
        const auto q = statement(QStringLiteral("UPDATE atten_data SET iid=?, duration=?, man=0, flags=?, request=? "
                                                "WHERE id=? AND `lock`=0"));
        q->addBindValue(r->iid);
        q->addBindValue(qint32(r->duration));
        q->addBindValue(int(r->flags));
        q->addBindValue(nullIfZero(r->request));
        q->addBindValue(updates.at(i).first);
        if (!(ok = q->exec()))
            logFailure(*q);
    }
    QList<NewAdr> rowsToInsert;
    for (const AttenDataRecord *r : qAsConst(inserts))
        rowsToInsert.append({uid, r->iid, r->from, qint32(r->duration), int(r->flags), r->request});
    // In a batch the new rows go with the other people's at its end; rows of this person still
    // waiting there are dropped where this call deletes.
    if (m_batch.open && inUnit(uid)) {
        if (deleteFrom >= 0)
            m_batch.adrs.removeIf([&](const NewAdr &a) { return a.uid == uid && qint64(a.from) >= deleteFrom; });
        if (ok)
            m_batch.adrs.append(rowsToInsert);
        return ok;
    }
    return ok && insertADRs(rowsToInsert);
}

namespace {

// The insert of `rows` new attendance data rows, made once per row count.
const QString &adrInsert(int rows)
{
    thread_local QHash<int, QString> texts;
    const auto known = texts.constFind(rows);
    if (known != texts.cend())
        return known.value();
    QStringList groups;
    for (int k = 0; k < rows; ++k)
        groups << QStringLiteral("(%1, %2, %3, %4, %5, 0, %6)")
                      .arg(placeholderName(6 * k), placeholderName(6 * k + 1), placeholderName(6 * k + 2),
                           placeholderName(6 * k + 3), placeholderName(6 * k + 4), placeholderName(6 * k + 5));
    return *texts.insert(rows, QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, flags, man, request) "
                                              "VALUES ")
                                   + groups.join(QStringLiteral(", ")));
}

} // namespace

bool KalvetRepository::insertADRs(const QList<NewAdr> &rows)
{
    // Rows cannot repeat here, so a batch is cut into chunks of the ladder's sizes: a few
    // prepared statements serve every row count.
    for (int first = 0; first < rows.size();) {
        const int n = ladderChunk(int(qMin<qsizetype>(512, rows.size() - first)), 512);
        const auto q = statement(adrInsert(n));
        QList<QVariant> &bound = boundValuesOf(*q);
        bound.resize(qsizetype(n) * 6);
        auto out = bound.begin();
        for (int k = 0; k < n; ++k) {
            const NewAdr &r = rows.at(first + k);
            *out++ = QVariant(r.uid);
            *out++ = QVariant(r.iid);
            *out++ = QVariant(r.from);
            *out++ = QVariant(r.duration);
            *out++ = QVariant(r.flags);
            *out++ = nullIfZero(r.request);
        }
        if (!q->exec()) {
            failureLog(q->lastError()).noquote() << logClass() + "::saveADRList() ERROR:\n" + failure(*q) + "\n" + boundSql(*q);
            return false;
        }
        first += n;
    }
    return true;
}

void KalvetRepository::setPersonAfterCalc(uint uid, uint lastCalc, int wta)
{
    if (debugLevel >= 2)
        qDebug("%s::setPersonAfterCalc(%u, %u, %i)", logClassName(), uid, lastCalc, wta);
    QMutexLocker lock(lockable());
    if (unitBroken())
        return;
    // In a batch the people rows are written after the day rows, at its end.
    if (m_batch.open && inUnit(uid)) {
        m_batch.after.append({uid, lastCalc, wta});
        return;
    }
    // A last-calculated day moved back since the unit took the person is a mark the run has not
    // read: it stays.
    const bool taken = inUnit(uid) && m_unit.taken;
    const auto qStatement = statement(
        QStringLiteral("UPDATE people p SET lastCalc=%1, saldo=%2, wta=?, calc=0, lct=LEAST(UNIX_TIMESTAMP(), ?) WHERE uid=?")
            .arg(taken ? QLatin1String(keptLastCalc) : QLatin1String("?"), QLatin1String(saldoOfPerson)));
    QSqlQuery &q = *qStatement;
    if (taken) {
        q.addBindValue(m_unit.takenLastCalc);
        q.addBindValue(lastCalc);
    }
    q.addBindValue(lastCalc);
    q.addBindValue(wta);
    q.addBindValue(lctCap());
    q.addBindValue(uid);
    if (!q.exec())
        failureLog(q.lastError()).noquote() << logClass() + "::setPersonAfterCalc() ERROR:\n" + failure(q) + "\n" + boundSql(q);
    // Inside the unit the person stays held until the unit is committed.
    if (!inUnit(uid))
        releaseCalcOwner(uid);
}

KalvetRepository::CalcOwner KalvetRepository::takeCalcOwner(uint uid)
{
    // GET_LOCK counts a session's repeated takes and each would need its own release: a lock
    // this session holds already is not taken again, so one release always frees the person.
    const QString name = calcOwnerLock(QStringLiteral("?"));
    const auto qStatement = statement(
        QStringLiteral("SELECT IF(IS_USED_LOCK(%1) = CONNECTION_ID(), 2, GET_LOCK(%1, %2))").arg(name).arg(m_ownerWait));
    QSqlQuery &q = *qStatement;
    q.addBindValue(uid);
    q.addBindValue(uid);
    if (!q.exec()) {
        qCritical().noquote() << logClass() + "::takeCalcOwner() ERROR:\n" + failure(q) + "\n" + boundSql(q);
        return CalcOwner::Other;
    }
    const int answer = q.next() ? q.value(0).toInt() : 0;
    q.finish();
    return answer == 2 ? CalcOwner::Held : answer == 1 ? CalcOwner::Taken : CalcOwner::Other;
}

bool KalvetRepository::waitUntilLetGo(uint uid)
{
    QMutexLocker lock(lockable());
    switch (takeCalcOwner(uid)) {
    case CalcOwner::Taken:
        releaseCalcOwner(uid);
        return true;
    case CalcOwner::Held:
        return true;  // (this session's own: not released here)
    case CalcOwner::Other:
        break;
    }
    return false;
}

void KalvetRepository::releaseCalcOwner(uint uid)
{
    const auto qStatement = statement(QStringLiteral("SELECT RELEASE_LOCK(%1)").arg(calcOwnerLock(QStringLiteral("?"))));
    QSqlQuery &q = *qStatement;
    q.addBindValue(uid);
    if (!q.exec())
        qCritical().noquote() << logClass() + "::releaseCalcOwner() ERROR:\n" + failure(q) + "\n" + boundSql(q);
    q.finish();
}

bool KalvetRepository::setPersonCalc(uint uid, uint mark)
{
    if (debugLevel >= 2)
        qDebug("%s::setPersonCalc(%u, %u)", logClassName(), uid, mark);
    QMutexLocker lock(lockable());
    if (!mark && unitBroken())
        return false;  // the end of the unit clears the mark
    // In a batch the owner locks are taken at its begin. The mark itself would be seen by no
    // one before the batch's end clears it again: only a release is written.
    if (m_batch.open && m_batch.people.contains(uid)) {
        if (mark)
            return m_batch.people.value(uid).owned;
        const auto q = statement(QStringLiteral("UPDATE people SET calc=0 WHERE uid=?"));
        q->addBindValue(uid);
        if (!q->exec()) {
            failureLog(q->lastError()).noquote() << logClass() + "::setPersonCalc() ERROR:\n" + failure(*q) + "\n" + boundSql(*q);
            return false;
        }
        return q->numRowsAffected() > 0;
    }
    // Whoever holds the owner lock holds the person; with it taken, a mark still stored was left
    // by a process that ended.
    const CalcOwner owner = mark ? takeCalcOwner(uid) : CalcOwner::Other;
    if (mark && owner == CalcOwner::Other)
        return false;
    const auto qStatement = statement(mark ? QStringLiteral("UPDATE people SET calc=? WHERE uid=?")
                                           : QStringLiteral("UPDATE people SET calc=0 WHERE uid=?"));
    QSqlQuery &q = *qStatement;
    if (mark)
        q.addBindValue(mark);
    q.addBindValue(uid);
    const bool ok = q.exec();
    if (!ok)
        failureLog(q.lastError()).noquote() << logClass() + "::setPersonCalc() ERROR:\n" + failure(q) + "\n" + boundSql(q);
    // The owner lock decides, not the affected rows: a mark of the same second as one left by an
    // ended process changes no row and is still this session's.
    bool changed = ok && q.numRowsAffected() > 0;
    if (ok && mark && !changed) {
        const auto exists = statement(QStringLiteral("SELECT 1 FROM people WHERE uid=?"));
        exists->addBindValue(uid);
        changed = exists->exec() && exists->next();
        exists->finish();
    }
    // A lock held from before this call stays with the mark it guards; inside the unit the
    // person stays held until the unit ends.
    if ((!mark && !inUnit(uid)) || (!changed && owner == CalcOwner::Taken))
        releaseCalcOwner(uid);
    return changed;
}

bool KalvetRepository::setPersonWta(uint uid, int wta)
{
    if (debugLevel >= 2)
        qDebug("%s::setPersonWta(%u, %u)", logClassName(), uid, uint(wta));
    QMutexLocker lock(lockable());
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE people SET wta=? WHERE uid=?"));
    q.addBindValue(wta);
    q.addBindValue(uid);
    if (!q.exec()) {
        qCritical().noquote() << logClass() + "::setPersonWta() ERROR:\n" + failure(q) + "\n" + boundSql(q);
        return false;
    }
    if (q.numRowsAffected() > 0)
        return true;
    // The balance already stored changes no row: still stored, when the person exists.
    QSqlQuery exists(m_db);
    exists.prepare(QStringLiteral("SELECT 1 FROM people WHERE uid=?"));
    exists.addBindValue(uid);
    return exists.exec() && exists.next();
}

// --- month records -----------------------------------------------------------------------------

int KalvetRepository::createAttenMonthRecords(const QHash<uint, QSet<uint>> &months, bool force)
{
    if (debugLevel >= 2)
        qDebug("%s::createAttenMonthRecords() count: %i, force: %s", logClassName(), int(months.size()),
               force ? "YES" : "NO");
    if (months.isEmpty() || unitBroken())
        return -1;
    m_amc->setDebugLevel(debugLevel);
    QMap<uint, QSet<uint>> request;
    for (auto it = months.cbegin(); it != months.cend(); ++it)
        request.insert(it.key(), it.value());
    // Inside a run the month settings are read at its first person only.
    const bool inRun = inOuterTransaction();
    if (!inRun || !m_monthSettingsRead)
        m_amc->holdGlobalSettings(inRun);
    m_monthSettingsRead = inRun;
    m_amc->setInOuterTransaction(inRun);
    const int written = m_amc->createAttenMonthRecords(request, force);
    m_amc->setInOuterTransaction(false);
    if (m_amc->lastError().isValid())
        failure(m_amc->lastError());
    return written;
}

void KalvetRepository::createGroupsMonthRecords(const QHash<uint, QSet<uint>> &months)
{
    if (debugLevel >= 2)
        qDebug("%s::createGroupsMonthRecords()", logClassName());
    QVariantList pairs;
    for (auto it = months.cbegin(); it != months.cend(); ++it) {
        for (uint m : it.value()) {
            if (debugLevel >= 3)
                qDebug("uid: %u, month: %u", it.key(), m);
            pairs << it.key() << m;
        }
    }
    if (pairs.isEmpty() || unitBroken())
        return;
    // One statement per chunk of person-months (atomic on its own): the group of each month
    // comes from the person's group plan (its latest plan row not after the month, as the
    // function getCurrentGid answers), else the person's group.
    constexpr int ChunkPairs = 128;
    // Several chunks stand or fall together.
    const bool tx = pairs.size() > 2 * ChunkPairs && !inOuterTransaction();
    if (tx && !m_db.transaction())
        return;
    bool ok = true;
    for (int first = 0; first < pairs.size() && ok; first += 2 * ChunkPairs) {
        const int n = int(qMin<qsizetype>(2 * ChunkPairs, pairs.size() - first)) / 2;
        // Padded with the last pair: its second upsert stores the same group again.
        const int count = paddedCount(n, ChunkPairs);
        const auto qStatement = statement(
            QStringLiteral("INSERT INTO groups_month (`gid`, `uid`, `month`) SELECT COALESCE(NULLIF((SELECT "
                           "gp.`gid` FROM `groups_plan` gp WHERE gp.`uid` = m.uid AND gp.`since` <= m.month ORDER "
                           "BY gp.`since` DESC LIMIT 1), 0), p.gid) `gid`, m.uid `uid`, m.month `month` FROM (%1) m "
                           "JOIN people p ON p.uid = m.uid ON DUPLICATE KEY UPDATE `gid`=VALUES(`gid`)")
                .arg(boundRows({QStringLiteral("`uid`"), QStringLiteral("`month`")}, count)));
        QSqlQuery &q = *qStatement;
        for (int i = 0; i < 2 * n; ++i)
            q.bindValue(i, pairs.at(first + i));
        for (int i = n; i < count; ++i) {
            q.bindValue(2 * i, pairs.at(first + 2 * n - 2));
            q.bindValue(2 * i + 1, pairs.at(first + 2 * n - 1));
        }
        if (!q.exec()) {
            failureLog(q.lastError()).noquote()
                << QStringLiteral("%1::createGroupsMonthRecords - execBatch failed with ERROR: %2").arg(logClass(), failure(q));
            ok = false;
        }
    }
    if (tx)
        commitOrRollback("createGroupsMonthRecords()", ok);
}

// --- the person's unit of writes ----------------------------------------------------------------

QDebug KalvetRepository::failureLog(const QSqlError &e) const
{
    if (failureKind(e) == PersonOutcome::Conflict && inOuterTransaction())
        return QMessageLogger().warning();
    return QMessageLogger().critical();
}

QString KalvetRepository::failure(const QSqlError &e)
{
    const PersonOutcome kind = failureKind(e);
    if (kind == PersonOutcome::Stored)
        return e.text();
    if (kind == PersonOutcome::Lost)
        m_connectionLost = true;
    if (m_failure.isEmpty())
        m_failure = e.text();
    // A deadlock has rolled the whole transaction back: a new one holds whatever the unit or
    // batch still runs, so nothing of it is stored on its own before it ends.
    bool restart = false;
    if (m_batch.open && !m_batch.failed) {
        m_batch.failed = true;
        m_batch.kind = kind;
        restart = kind == PersonOutcome::Conflict;
    }
    if (m_unit.open && !m_unit.failed) {
        m_unit.failed = true;
        m_unit.kind = kind;
        restart = restart || (kind == PersonOutcome::Conflict && !m_batch.open);
    }
    if (restart) {
        m_db.rollback();
        m_db.transaction();
    }
    return e.text();
}

void KalvetRepository::failPersonWrites(uint uid, int nativeError, const QString &cause)
{
    QMutexLocker lock(lockable());
    // The fund batches of a batch of people are written at its end, after their units: a
    // failure there fails the batch (a conflict runs it again whole).
    if (!inUnit(uid) && !(m_batch.open && !m_unit.open && m_batch.people.contains(uid)))
        return;
    const QSqlError e(QString(), cause, nativeError == 0 ? QSqlError::UnknownError : QSqlError::StatementError,
                      nativeError ? QString::number(nativeError) : QString());
    if (failureKind(e) == PersonOutcome::Stored)
        failure(QSqlError(QString(), cause, QSqlError::UnknownError, QStringLiteral("-1")));
    else
        failure(e);
}

bool KalvetRepository::beginPersonWrites(uint uid)
{
    QMutexLocker lock(lockable());
    m_unit = Unit();
    m_unit.open = true;
    m_unit.uid = uid;
    // In a batch the batch's transaction holds the unit, and the day bounds are read already.
    if (m_batch.open) {
        m_unit.failed = m_batch.failed;
        const auto it = m_batch.people.constFind(uid);
        if (it != m_batch.people.cend() && it->owned) {
            m_unit.firstDateKnown = m_unit.firstLockedKnown = m_unit.lastDateKnown = true;
            m_unit.firstDate = it->firstDate;
            m_unit.firstLocked = it->firstLocked;
            m_unit.lastDate = it->lastDate;
            m_unit.boundsKnown = true;
            m_unit.bounds = it->bounds;
        }
        return !m_unit.failed;
    }
    // The person's marks as they stand before his data is read: the last-calculated day, and
    // his marked days taken.
    {
        const auto q = statement(QStringLiteral("SELECT lastCalc, lct FROM people WHERE uid=?"));
        q->addBindValue(uid);
        if (!q->exec()) {
            qCritical().noquote() << logClass() + "::beginPersonWrites() ERROR:\n" + failure(*q);
            return false;
        }
        m_unit.taken = q->next();
        m_unit.takenLastCalc = m_unit.taken ? q->value(0) : QVariant();
        m_unit.takenLct = m_unit.taken ? q->value(1).toUInt() : 0;
        q->finish();
    }
    if (!takeDayMarks({uid}))
        return false;
    if (m_db.transaction())
        return true;
    qCritical().noquote() << (logClass() + QStringLiteral("::beginPersonWrites(%1) - cannot start a transaction:")).arg(uid)
                          << failure(m_db.lastError());
    m_unit.failed = true;
    return false;
}

bool KalvetRepository::takenLastCalc(uint uid, uint *lastCalc)
{
    QMutexLocker lock(lockable());
    QVariant taken;
    if (m_batch.open) {
        const auto it = m_batch.people.constFind(uid);
        if (it == m_batch.people.cend() || !it->owned)
            return false;
        taken = it->lastCalc;
    } else if (inUnit(uid) && m_unit.taken) {
        taken = m_unit.takenLastCalc;
    } else {
        return false;
    }
    *lastCalc = taken.toUInt();
    return true;
}

bool KalvetRepository::takenCalcTime(uint uid, uint *lct)
{
    QMutexLocker lock(lockable());
    if (m_batch.open) {
        const auto it = m_batch.people.constFind(uid);
        if (it == m_batch.people.cend() || !it->owned)
            return false;
        *lct = it->lct;
    } else if (inUnit(uid) && m_unit.taken) {
        *lct = m_unit.takenLct;
    } else {
        return false;
    }
    return true;
}

bool KalvetRepository::takeDayMarks(const QList<uint> &uids)
{
    if (uids.isEmpty())
        return true;
    // Found first and changed by primary key: a range update would lock the index entries it
    // passes up to the next person's first one.
    const int count = paddedCount(int(uids.size()), 512);
    const auto find = statement(
        QStringLiteral("SELECT id FROM atten WHERE ok = -1 AND `lock` = 0 AND uid IN(%1)").arg(placeholders(count)));
    for (int i = 0; i < count; ++i)
        find->bindValue(i, uids.at(qMin(i, int(uids.size()) - 1)));
    if (!find->exec()) {
        failureLog(find->lastError()).noquote() << logClass() + "::takeDayMarks() ERROR:\n" + failure(*find);
        return false;
    }
    QList<uint> ids;
    while (find->next())
        ids << find->value(0).toUInt();
    find->finish();
    constexpr int Chunk = 512;
    for (int first = 0; first < ids.size(); first += Chunk) {
        const int n = int(qMin<qsizetype>(Chunk, ids.size() - first));
        const int padded = paddedCount(n, Chunk);
        const auto q = statement(
            QStringLiteral("UPDATE atten SET ok = -2 WHERE ok = -1 AND id IN(%1)").arg(placeholders(padded)));
        for (int k = 0; k < padded; ++k)
            q->bindValue(k, ids.at(first + qMin(k, n - 1)));
        if (!q->exec()) {
            failureLog(q->lastError()).noquote() << logClass() + "::takeDayMarks() ERROR:\n" + failure(*q);
            return false;
        }
    }
    return true;
}

PersonOutcome KalvetRepository::endPersonWrites(uint uid, bool ok)
{
    QMutexLocker lock(lockable());
    if (!inUnit(uid))
        return ok ? PersonOutcome::Stored : PersonOutcome::Failed;
    if (ok && !m_unit.failed && m_unit.adrPending) {
        m_unit.adrPending = false;
        writeADRs(uid, m_unit.adrFrom, {}, "deleteOldADRs()");
    }
    ok = ok && !m_unit.failed;
    // In a batch the unit stays in the batch's transaction; a failed one fails the batch.
    if (m_batch.open) {
        const PersonOutcome outcome = ok ? PersonOutcome::Stored : m_unit.failed ? m_unit.kind : PersonOutcome::Failed;
        m_unit = Unit();
        m_batch.failed = m_batch.failed || !ok;
        return outcome;
    }
    if (ok && !m_db.commit()) {
        failureLog(m_db.lastError()).noquote() << (logClass() + QStringLiteral("::endPersonWrites(%1) - COMMIT failed:")).arg(uid)
                              << failure(m_db.lastError());
        ok = false;
    }
    PersonOutcome outcome = ok ? PersonOutcome::Stored : m_unit.failed ? m_unit.kind : PersonOutcome::Failed;
    m_unit = Unit();
    if (!ok) {
        m_db.rollback();
        if (outcome != PersonOutcome::Lost) {
            // The mark goes; the last-calculated day stays, so the person is due again.
            const auto q = statement(QStringLiteral("UPDATE people SET calc=0 WHERE uid=?"));
            q->addBindValue(uid);
            if (!q->exec())
                failureLog(q->lastError()).noquote() << logClass() + "::endPersonWrites() ERROR:\n" + failure(*q);
        }
    }
    // A lost session has freed the person with itself.
    if (outcome != PersonOutcome::Lost)
        releaseCalcOwner(uid);
    return outcome;
}

bool KalvetRepository::personWritesFailed() const
{
    return m_unit.open && m_unit.failed;
}

QString KalvetRepository::takeFailure()
{
    QMutexLocker lock(lockable());
    return std::exchange(m_failure, QString());
}

bool KalvetRepository::checkConnection()
{
    QMutexLocker lock(lockable());
    if (!m_connectionLost && m_db.isOpen())
        return true;
    // The session is gone with its prepared statements; a new one starts clean.
    m_statements.clear();
    StatementCache::connectionReopened(m_db.connectionName());
    m_db.close();
    if (!m_db.open()) {
        failure(m_db.lastError());  // the caller reports it
        return false;
    }
    m_connectionLost = false;
    sessionChanged(StatementCache::serverId(m_db));
    m_amc->setDB(m_db);
    return true;
}

void KalvetRepository::sessionChanged(qint64 session)
{
    if (session < 0)
        return;  // not known now: the former one is still to be ended
    const qint64 former = m_session;
    m_session = session;
    if (former <= 0 || former == session)
        return;
    // A session the client lost may live on at the server (a network fault), or be ending (a
    // kill): its person locks and transaction go only with it. Ending one's own session needs
    // no privilege; an unknown id means it is gone already.
    QSqlQuery q(m_db);
    q.exec(QStringLiteral("KILL CONNECTION %1").arg(former));
    QDeadlineTimer deadline(15000);
    while (q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = %1").arg(former))
           && q.next()) {
        if (q.value(0).toLongLong() == 0)
            return;
        q.finish();
        if (deadline.hasExpired()) {
            qWarning("%s: the former session %lld has not ended; the people it holds stay held",
                     logClassName(), former);
            return;
        }
        QThread::msleep(10);
    }
}

// --- batches of people ---------------------------------------------------------------------------

bool KalvetRepository::beginBatch(const QList<PersonRecord> &people)
{
    QList<uint> uids;
    for (const PersonRecord &p : people)
        uids << p.uid;
    QMutexLocker lock(lockable());
    m_lastBatchFailure = PersonOutcome::Failed;
    if (uids.isEmpty() || m_unit.open || m_batch.open || !m_db.isOpen())
        return false;
    m_batch = Batch();
    m_batch.open = true;
    m_batch.attenValues = std::move(m_attenValuesKept);
    // The IN lists are padded with the last id, so a few prepared statements serve every batch.
    const int count = paddedCount(int(uids.size()), 512);
    const auto bindIds = [&](QSqlQuery &q) {
        for (int i = 0; i < count; ++i)
            q.bindValue(i, uids.at(qMin(i, int(uids.size()) - 1)));
    };
    // The owner locks first, outside the transaction: its reads must see what a previous owner
    // committed before it let the person go. A mark without a living owner is no mark.
    {
        const QString name = calcOwnerLock(QStringLiteral("p.uid"));
        const auto q = statement(QStringLiteral("SELECT p.uid, p.calc, IF(IS_USED_LOCK(%1) = CONNECTION_ID(), 2, "
                                                "GET_LOCK(%1, 0)), p.lastCalc, p.lct FROM people p WHERE p.uid IN(%2)")
                                     .arg(name, placeholders(count)));
        bindIds(*q);
        if (!q->exec()) {
            qCritical().noquote() << logClass() + "::beginBatch() ERROR:\n" + failure(*q);
            m_batch = Batch();
            return false;
        }
        while (q->next()) {
            Batch::Person p;
            const int owner = q->value(2).toInt();
            p.owned = owner == 1 || owner == 2;
            p.mark = owner == 1 ? 0 : q->value(1).toUInt();
            p.lastCalc = q->value(3);
            p.lct = q->value(4).toUInt();
            m_batch.people.insert(q->value(0).toUInt(), p);
        }
        q->finish();
    }
    // The marks of the people held, seen by every process from now on; their marked days are
    // taken before anything of them is read.
    QList<uint> owned;
    for (auto it = m_batch.people.cbegin(); it != m_batch.people.cend(); ++it)
        if (it->owned)
            owned << it.key();
    // A deadlock or lock wait there makes the batch the engine's to run again, as at its end.
    const auto conflicted = [this] {
        return m_batch.failed && m_batch.kind == PersonOutcome::Conflict ? PersonOutcome::Conflict
                                                                         : PersonOutcome::Failed;
    };
    if (!setBatchMarks(uint(QDateTime::currentSecsSinceEpoch()))) {
        // (a conflict there has opened a transaction for the batch: none is left open)
        m_db.rollback();
        releaseBatchOwners();
        m_lastBatchFailure = conflicted();
        m_batch = Batch();
        return false;
    }
    if (!takeDayMarks(owned)) {
        m_db.rollback();  // a failure opens a transaction for the rest of the batch
        if (!m_connectionLost) {
            setBatchMarks(0);
            releaseBatchOwners();
        }
        m_lastBatchFailure = conflicted();
        m_batch = Batch();
        return false;
    }
    if (!m_db.transaction()) {
        qCritical().noquote() << logClass() + "::beginBatch() - cannot start a transaction:"
                              << failure(m_db.lastError());
        setBatchMarks(0);
        releaseBatchOwners();
        m_batch = Batch();
        return false;
    }
    // The day bounds of getFirstAttenDate, getFirstLockedAttenDate and getLastAttenDate, and
    // the bounds that tell the clean-ups whether they have anything to do.
    const auto q = statement(QStringLiteral(
        "SELECT p.uid, (SELECT MIN(a.date) FROM atten a WHERE a.uid = p.uid AND a.lock=0), (SELECT MIN(a.date) FROM "
        "atten a WHERE a.uid = p.uid), (SELECT MIN(a.date) FROM atten a WHERE a.uid = p.uid AND a.`lock` > 0), "
        "(SELECT MAX(a.date) FROM atten a WHERE a.uid = p.uid), (SELECT MIN(m.month) FROM atten_month m WHERE "
        "m.uid = p.uid), (SELECT MIN(pl.day) FROM plan pl WHERE pl.uid = p.uid), (SELECT MIN(d.`from`) FROM "
        "atten_data d WHERE d.uid = p.uid), (SELECT MAX(d.`from`) FROM atten_data d WHERE d.uid = p.uid), (SELECT "
        "MIN(g.month) FROM groups_month g WHERE g.uid = p.uid) FROM people p WHERE p.uid IN(%1)")
                                 .arg(placeholders(count)));
    bindIds(*q);
    if (!q->exec()) {
        qCritical().noquote() << logClass() + "::beginBatch() ERROR:\n" + failure(*q);
        m_db.rollback();
        // A mark without a living owner is no mark: the owners go even when a mark stays.
        if (!m_connectionLost) {
            setBatchMarks(0);
            releaseBatchOwners();
        }
        m_batch = Batch();
        return false;
    }
    while (q->next()) {
        const auto it = m_batch.people.find(q->value(0).toUInt());
        if (it == m_batch.people.end())
            continue;
        const QVariant minUnlocked = q->value(1), minTotal = q->value(2);
        if (minUnlocked.isNull() != minTotal.isNull() || minUnlocked.toUInt() != minTotal.toUInt())
            it->firstDate = minUnlocked.toUInt();
        it->firstLocked = q->value(3).toUInt();
        it->lastDate = q->value(4).toUInt();
        const auto bound = [&](int column) { return q->isNull(column) ? -1 : q->value(column).toLongLong(); };
        it->bounds = {bound(2), bound(5), bound(6), bound(7), bound(8), bound(9)};
    }
    q->finish();
    // With several people their inputs are read together too, from a week before the month of
    // the last-calculated (or last stored) day on: the calculation starts at the first of a
    // month at or after it, rarely earlier (then the person's own reads run as usual).
    int held = 0;
    for (const PersonRecord &p : people) {
        const auto it = m_batch.people.find(p.uid);
        // The calculation starts from the earlier of the chosen and the taken day (takenLastCalc).
        const uint lastCalc = it == m_batch.people.end() ? 0 : qMin(p.lastCalc, it->lastCalc.toUInt());
        if (it == m_batch.people.end() || !it->owned || lastCalc == 0)
            continue;
        qint64 base = lastCalc;
        if (it->lastDate > 86400 && it->lastDate < base)
            base = it->lastDate;
        // A person last calculated on an earlier day is calculated again from that day.
        if (it->lct != 0 && localDate(it->lct) < (m_today ? localDate(m_today) : QDate::currentDate()))
            base = qMin<qint64>(base, midnightOf(localDate(it->lct)));
        const QDate d = localDate(base - 7 * 86400);
        it->loadFrom = midnightOf(QDate(d.year(), d.month(), 1).addDays(-1));
        ++held;
    }
    if (held < 2)
        for (Batch::Person &p : m_batch.people)
            p.loadFrom = -1;
    return true;
}

const KalvetRepository::Batch::Loads *KalvetRepository::batchLoads(uint uid, qint64 from)
{
    if (!m_batch.open || !inUnit(uid) || m_batch.failed)
        return nullptr;
    const auto person = m_batch.people.constFind(uid);
    if (person == m_batch.people.cend() || person->loadFrom < 0 || person->changed || from < person->loadFrom)
        return nullptr;
    if (!m_batch.loadsRead)
        readBatchLoads();
    const auto it = m_batch.loads.constFind(uid);
    return it != m_batch.loads.cend() && !m_batch.failed ? &it.value() : nullptr;
}

void KalvetRepository::readBatchLoads()
{
    m_batch.loadsRead = true;
    QList<QPair<uint, qint64>> from;
    for (auto it = m_batch.people.cbegin(); it != m_batch.people.cend(); ++it)
        if (it->loadFrom >= 0 && !it->changed)
            from.append({it.key(), it->loadFrom});
    if (from.isEmpty())
        return;
    std::sort(from.begin(), from.end());
    // The people with their first days as a derived table, padded with a person 0 that has no rows.
    const int count = paddedCount(int(from.size()), 512);
    const QString people = QStringLiteral("(%1) v").arg(boundRows({QStringLiteral("uid"), QStringLiteral("f")}, count));
    const QString attenByDate = m_statements.indexHint(m_db, QStringLiteral("atten"), QStringLiteral("uid_date"));
    const auto read = [&](const QString &sql) {
        const auto q = statement(sql.arg(people));
        for (int i = 0; i < count; ++i) {
            q->bindValue(2 * i, i < from.size() ? from.at(i).first : 0u);
            q->bindValue(2 * i + 1, i < from.size() ? from.at(i).second : qint64(0xffffffffu));
        }
        if (!q->exec()) {
            qCritical().noquote() << logClass() + "::readBatchLoads() ERROR:\n" + failure(*q) + "\n" + boundSql(*q);
            return std::shared_ptr<QSqlQuery>();
        }
        return q;
    };
    QHash<uint, Batch::Loads> loads;
    for (const auto &p : qAsConst(from))
        loads[p.first].from = p.second;

    if (const auto q = read(QStringLiteral("SELECT STRAIGHT_JOIN a.* FROM %1 JOIN atten a%2 ON a.uid = v.uid AND a.date >= v.f WHERE %3")
                                .arg(QStringLiteral("%1"), attenByDate, QLatin1String(storedDayCondition)))) {
        const Columns qc(*q);
        while (q->next()) {
            const AttenRecord r = storedDayOf(qc);
            loads[r.uid].days.insert(r.date, r);
        }
        q->finish();
    }
    if (const auto q = read(QStringLiteral(
            "SELECT STRAIGHT_JOIN d.id, d.iid, d.type, d.date, d.aid, d.tid, i.work, d.uid FROM %1 JOIN inters_data d "
            "ON d.uid = v.uid AND d.date >= v.f JOIN inters i ON i.iid = d.iid WHERE d.del=0 AND i.ignor = 0 ORDER BY "
            "d.uid, d.date, d.id"))) {
        while (q->next()) {
            const InterruptRecord r = passageOf(*q);
            loads[r.uid].passages << r;
        }
        q->finish();
    }
    if (const auto q = read(QStringLiteral(
            "SELECT d.id, d.iid, d.type, d.date, d.aid, d.tid, 0, d.uid FROM %1 JOIN inters_data d ON d.id = (SELECT "
            "e.id FROM inters_data e JOIN inters i ON i.iid = e.iid WHERE e.del=0 AND i.ignor = 0 AND e.date < v.f "
            "AND e.uid = v.uid ORDER BY e.date DESC, e.id LIMIT 1)"))) {
        while (q->next()) {
            const InterruptRecord r = passageOf(*q);
            loads[r.uid].hasEarlier = true;
            loads[r.uid].earlier = r;
        }
        q->finish();
    }
    if (const auto q = read(QStringLiteral("SELECT STRAIGHT_JOIN d.* FROM %1 JOIN atten_data d%2 ON d.uid = v.uid AND d.`from` >= "
                                           "v.f ORDER BY d.uid, d.`from`")
                                .arg(QStringLiteral("%1"), m_statements.indexHint(m_db, QStringLiteral("atten_data"), QStringLiteral("uniq"))))) {
        const Columns qc(*q);
        while (q->next()) {
            const AttenDataRecord r = manualAdrOf(qc);
            Batch::Loads &l = loads[r.uid];
            if (r.man && (!r.del || r.gaveWay))
                l.manual << r;
            l.adrs.append({r.id, r.from, r.iid, quint32(r.duration), r.request, r.flags, r.del, r.man, flag(qc, "lock")});
        }
        q->finish();
    }
    if (const auto q = read(QStringLiteral("SELECT STRAIGHT_JOIN a.uid, a.date, a.saldo FROM %1 JOIN atten a%2 ON a.uid = "
                                           "v.uid AND a.date >= v.f WHERE a.saldo IS NOT NULL")
                                .arg(QStringLiteral("%1"), attenByDate))) {
        while (q->next())
            loads[q->value(0).toUInt()].saldos.insert(q->value(1).toUInt(), q->value(2).toInt());
        q->finish();
    }
    if (const auto q = read(QStringLiteral("SELECT a.uid, a.saldo FROM %1 JOIN atten a ON a.id = (SELECT b.id FROM atten "
                                           "b%2 WHERE b.uid = v.uid AND b.date < v.f AND b.saldo IS NOT NULL ORDER BY "
                                           "b.date DESC LIMIT 1)")
                                .arg(QStringLiteral("%1"), attenByDate))) {
        while (q->next()) {
            Batch::Loads &l = loads[q->value(0).toUInt()];
            l.hasSaldoBefore = true;
            l.saldoBefore = q->value(1).toInt();
        }
        q->finish();
    }
    if (const auto q = read(QStringLiteral("SELECT STRAIGHT_JOIN pl.* FROM %1 JOIN plan pl%2 ON pl.uid = v.uid AND pl.day >= v.f "
                                           "WHERE pl.del=0")
                                .arg(QStringLiteral("%1"), m_statements.indexHint(m_db, QStringLiteral("plan"), QStringLiteral("uid_day"))))) {
        const Columns qc(*q);
        while (q->next()) {
            const PlanRecord p = planOf(qc);
            loads[p.uid].plans.insert(p.day, p);
        }
        q->finish();
    }
    if (!m_batch.failed)
        m_batch.loads = loads;
}

bool KalvetRepository::endBatch(bool ok)
{
    QMutexLocker lock(lockable());
    if (!m_batch.open)
        return false;
    ok = ok && !m_batch.failed && !m_unit.open;
    // The day rows first: the group months, month records and balances are read from them.
    if (ok && m_batch.attenRows > 0)
        ok = upsertAttenRows(m_batch.attenValues, m_batch.attenRows, true, nullptr) == 0;
    if (ok && !m_batch.adrs.isEmpty())
        ok = insertADRs(m_batch.adrs);
    const QHash<uint, QSet<uint>> months = m_batch.months;
    if (useMutex)
        lock.unlock();
    if (ok && !months.isEmpty()) {
        createGroupsMonthRecords(months);
        createAttenMonthRecords(months, false);
    }
    if (useMutex)
        lock.relock();
    ok = ok && !m_batch.failed && storeBatchPeople();
    if (ok && !m_db.commit()) {
        failureLog(m_db.lastError()).noquote() << logClass() + "::endBatch() - COMMIT failed:" << failure(m_db.lastError());
        ok = false;
    }
    // A batch the database ended by a deadlock or lock wait is the engine's to run again.
    m_lastBatchFailure = m_batch.failed && m_batch.kind == PersonOutcome::Conflict ? PersonOutcome::Conflict
                                                                                  : PersonOutcome::Failed;
    if (!ok) {
        if (m_lastBatchFailure != PersonOutcome::Conflict)
            qWarning("%s::endBatch() - a batch of %d people is not stored; they are calculated one by one",
                     logClassName(), int(m_batch.people.size()));
        m_db.rollback();
    }
    // The marks go with the people (a lost session has freed them with itself). A mark that
    // cannot be cleared (a deadlock) is no mark once its owner is gone: the owners always go, or
    // this session would skip its own people as held by another process.
    if (!m_connectionLost) {
        if (!ok && !setBatchMarks(0))
            m_db.rollback(); // (a conflict there has opened a transaction: none is left open)
        releaseBatchOwners();
    }
    m_unit = Unit();
    // The day rows' list keeps its memory for the next batch.
    m_attenValuesKept = std::move(m_batch.attenValues);
    m_attenValuesKept.clear();
    m_batch = Batch();
    return ok;
}

bool KalvetRepository::storeBatchPeople()
{
    const QList<Batch::After> &after = m_batch.after;
    constexpr int Chunk = 256;
    for (int first = 0; first < after.size(); first += Chunk) {
        const int n = int(qMin<qsizetype>(Chunk, after.size() - first));
        // Padded with the last person, whose row is then matched twice and written once.
        const int count = paddedCount(n, Chunk);
        // The people by primary key: the update locks their rows only.
        // A last-calculated day moved back since the batch took the person stays (keptLastCalc).
        const auto q = statement(QStringLiteral("UPDATE people p JOIN (%1) v ON p.uid = v.uid SET p.lastCalc = "
                                                "IF(p.lastCalc <=> v.taken, v.lastCalc, LEAST(COALESCE(p.lastCalc, 0), "
                                                "v.lastCalc)), p.saldo = %2, p.wta = v.wta, p.calc = 0, p.lct = "
                                                "LEAST(UNIX_TIMESTAMP(), ?) WHERE p.uid IN(%3)")
                                     .arg(boundRows({QStringLiteral("uid"), QStringLiteral("lastCalc"), QStringLiteral("wta"),
                                                     QStringLiteral("taken")}, count),
                                          QLatin1String(saldoOfPerson),
                                          placeholders(count)));
        for (int i = 0; i < count; ++i) {
            const Batch::After &a = after.at(first + qMin(i, n - 1));
            q->bindValue(4 * i, a.uid);
            q->bindValue(4 * i + 1, a.lastCalc);
            q->bindValue(4 * i + 2, a.wta);
            q->bindValue(4 * i + 3, m_batch.people.value(a.uid).lastCalc);
            q->bindValue(4 * count + 1 + i, a.uid);
        }
        q->bindValue(4 * count, lctCap());
        if (!q->exec()) {
            failureLog(q->lastError()).noquote() << logClass() + "::setPersonAfterCalc() ERROR:\n" + failure(*q);
            return false;
        }
    }
    return true;
}

bool KalvetRepository::setBatchMarks(uint mark)
{
    QList<uint> owned;
    for (auto it = m_batch.people.cbegin(); it != m_batch.people.cend(); ++it)
        if (it->owned)
            owned << it.key();
    if (owned.isEmpty())
        return true;
    const int count = paddedCount(int(owned.size()), 512);
    const auto q = statement(QStringLiteral("UPDATE people SET calc=? WHERE uid IN(%1)").arg(placeholders(count)));
    q->bindValue(0, mark);
    for (int i = 0; i < count; ++i)
        q->bindValue(i + 1, owned.at(qMin(i, int(owned.size()) - 1)));
    // Outside the batch's transaction: a statement of its own, run again after a deadlock.
    if (SqlRetry::exec(*q, "KalvetRepository::setPersonCalc()"))
        return true;
    qCritical().noquote() << logClass() + "::setPersonCalc() ERROR:\n" + failure(*q) + "\n" + boundSql(*q);
    return false;
}

void KalvetRepository::releaseBatchOwners()
{
    QList<uint> owned;
    for (auto it = m_batch.people.cbegin(); it != m_batch.people.cend(); ++it)
        if (it->owned)
            owned << it.key();
    if (owned.isEmpty())
        return;
    const int count = paddedCount(int(owned.size()), 512);
    const auto q = statement(QStringLiteral("SELECT COUNT(RELEASE_LOCK(%1)) FROM people p WHERE p.uid IN(%2)")
                                 .arg(calcOwnerLock(QStringLiteral("p.uid")), placeholders(count)));
    for (int i = 0; i < count; ++i)
        q->bindValue(i, owned.at(qMin(i, int(owned.size()) - 1)));
    if (!q->exec())
        qCritical().noquote() << logClass() + "::endBatch() - releasing the people failed:\n" + q->lastError().text();
    q->finish();
}
