/*
 * Adds up the day rows of atten into one record per person and month and stores it in atten_month.
 * A request is cut into chunks of person-month keys; for each chunk the closed months, the day
 * sums and the earlier wta totals are read with one statement for many keys, then the totals are
 * chained from month to month and the rows upserted. Writing uses the caller's transaction when
 * m_inOuter is set, else its own. A database must be set first, and the settings must be loaded
 * before sums are made, which createAttenMonthRecords does itself. m_lastError keeps the first
 * error recorded and, inside the caller's transaction, ends the run.
 */
#include "funds/attenmonthcalculator.h"

#include <QDateTime>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

#include <algorithm>
#include <limits>

#include "repository/sqlhelpers.h"
#include "standbytime.h"

using namespace KalvetSql;

namespace {

// A setting counts as true when its text is "true" in any case or a whole number other than 0.
// Text that is no whole number, such as "yes" or "1.5", converts to 0 and is false, as is an empty
// value.
bool varTruth(const QVariant &v)
{
    const QString s = v.toString().trimmed();
    return s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s.toLongLong() != 0;
}

// The largest value of an unsigned INT column.
quint32 clampUInt(quint64 v)
{
    // A bare cast would keep the low 32 bits: 4294967301 would be stored as 5 instead of
    // 4294967295.
    return v > std::numeric_limits<quint32>::max() ? std::numeric_limits<quint32>::max() : quint32(v);
}


// The columns of the day rows that a monthly record adds up.
enum DayColumn {
    // The value of an entry is its index both in dayColumnNames and in the position array that
    // collectMonths fills, so a column is added at the same place in both lists.
    D_grpHoliday, D_grpHwFund, D_grpNoHolidays, D_grpHAWD, D_refFund, D_grpDays, D_uid, D_gid, D_lock, D_oks, D_checks, D_diff, D_workDaysVal, D_holidaySum, D_editor, D_edited, D_ok, D_fond, D_work, D_hid, D_flags, D_dow, D_freeDay, D_lunch, D_vouchers, D_night, D_total, D_saldo_p, D_saldo_c, D_saldo, D_date, D_readBegin, D_readEnd, D_wore, D_bonus, D_wta, D_manOvertime, D_acWta, D_month, D_holidayFree, D_premiumWork,
    DayColumnCount
};

// A name too many does not compile, but a name too few leaves a null pointer at the end, and
// swapped names make addDay read the wrong column without any message. The names are the column
// names and aliases of the monthRowsSql query.
const char *const dayColumnNames[DayColumnCount] = {"grpHoliday", "grpHwFund", "grpNoHolidays", "grpHAWD", "refFund", "grpDays", "uid", "gid", "lock", "oks", "checks", "diff", "workDaysVal", "holidaySum", "editor", "edited", "ok", "fond", "work", "hid", "flags", "dow", "freeDay", "lunch", "vouchers", "night", "total", "saldo_p", "saldo_c", "saldo", "date", "readBegin", "readEnd", "wore", "bonus", "wta", "manOvertime", "acWta", "month", "holidayFree", "premiumWork"};

// The positions of columns() in a monthly record.
enum MonthColumn {
    // Records are bound by this index while the column names of the INSERT come from columns(), so
    // the two must have the same order.
    M_uid, M_month, M_gid, M_status, M_days, M_locks, M_oks, M_checks, M_fond, M_work, M_vouchers, M_diff, M_saldo, M_saldo_p, M_saldo_c, M_editorID, M_edited, M_refFund, M_night, M_break, M_bonus, M_workDays, M_holidays, M_wFond, M_ref_workDays, M_ref_holidays, M_ref_wFond, M_ref_fond, M_curSaldo, M_planSaldo, M_totalSaldo, M_workDaysVal, M_day6sum, M_day7sum, M_holidayFond, M_holidaySum, M_wta, M_wtaPlus, M_wtaMinus, M_wtaTotal, M_readiness, M_readWorked, M_acv,
    MonthColumnCount
};
// Checks the number of enum entries only. The length and order of columns() are not covered by it.
static_assert(MonthColumnCount == AttenMonthCalculator::MonthWidth, "a monthly record has MonthWidth columns");

} // namespace

AttenMonthCalculator::AttenMonthCalculator(QObject *parent) : QObject(parent) {}

// The caller streams its message into the returned object, so only the severity is chosen here: a
// conflict inside the outer unit is a warning, the same conflict outside it is critical.
QDebug AttenMonthCalculator::failureLog(const QSqlError &e) const
{
    // Inside the calculation's unit a deadlock or lock wait is run again by the engine, which
    // reports a person it gives up on.
    if (m_inOuter && failureKind(e) == PersonOutcome::Conflict)
        return QMessageLogger().warning();
    return QMessageLogger().critical();
}

// More than a text getter: it also keeps the query's error as m_lastError when none is held yet.
// The log lines that call it are thereby what makes a failed query visible to
// createAttenMonthRecords, which looks at m_lastError.
QString AttenMonthCalculator::err(const QSqlQuery &q) const
{
    if (!m_lastError.isValid())
        m_lastError = q.lastError();
    return q.lastError().text();
}

AttenMonthCalculator::~AttenMonthCalculator() = default;

// The order is that of MonthColumn. The names serve as keys of the map from collectAttenMonthData
// and as the column list of the upsert.
const QStringList &AttenMonthCalculator::columns()
{
    static const QStringList cols = {
        "uid", "month", "gid", "status", "days", "locks", "oks", "checks", "fond", "work", "vouchers",
        "diff", "saldo", "saldo_p", "saldo_c", "editorID", "edited", "refFund", "night", "break", "bonus",
        "workDays", "holidays", "wFond", "ref_workDays", "ref_holidays", "ref_wFond", "ref_fond", "curSaldo",
        "planSaldo", "totalSaldo", "workDaysVal", "day6sum", "day7sum", "holidayFond", "holidaySum", "wta",
        "wtaPlus", "wtaMinus", "wtaTotal", "readiness", "readWorked", "acv"};
    return cols;
}

void AttenMonthCalculator::setDB(const QSqlDatabase &db)
{
    setDBSession(db, -1);
}

// The new connection is compared with the one still held in m_db, so the statement cache has to be
// dealt with before m_db is replaced. The session number has no effect here.
void AttenMonthCalculator::setDBSession(const QSqlDatabase &db, qint64 session)
{
    Q_UNUSED(session);
    // The index hints survive only while the same connection is given again.
    if (db.isOpen() && db.connectionName() == m_db.connectionName())
        m_statements.revalidate(db);
    else
        m_statements.clear();
    // The kept texts have index hints of the old connection built into them, so they are made anew
    // even when the statements are kept.
    m_texts.clear();
    m_db = db;
    m_settings.setDatabase(db);
}

// Builds a statement text once and hands out the kept one afterwards. Whatever make() depends on
// must therefore be part of the key or be dropped in setDBSession. The reference points into
// m_texts and ends at the latest when that is cleared.
const QString &AttenMonthCalculator::sqlText(int kind, int count, const std::function<QString()> &make) const
{
    // The groups setting takes bit 0, the row count the bits from 1 and the kind the bits from 20.
    // Kind 1 with 32 rows and the plan off gives 1048576 + 64 = 1048640. A count of 524288 or more
    // would run into the kind.
    const int key = (kind << 20) | (count << 1) | (m_groupsPlanEnabled ? 1 : 0);
    auto it = m_texts.constFind(key);
    if (it == m_texts.cend())
        it = m_texts.insert(key, make());
    return it.value();
}

// With use on, createAttenMonthRecords writes adminId and the current time as editorID and edited,
// in place of what the day rows gave.
void AttenMonthCalculator::setUseAdminId(bool use, uint adminId)
{
    m_useAdminId = use;
    m_adminId = adminId;
    if (m_debugLevel >= 3)
        qDebug("AttenMonthCalculator::setUseAdminId(use: %s, adminId: %u)", use ? "YES" : "NO", adminId);
}

void AttenMonthCalculator::setKalvetVersion(const QString &version)
{
    m_kalvetVersion = version;
}

void AttenMonthCalculator::setDebugLevel(const quint8 &level)
{
    m_debugLevel = level;
}

// Sets the defaults first and then replaces those for which a variable is stored, so a value from
// an earlier load does not linger. m_groupsPlanEnabled also selects the statement text, so this
// has to run before the day rows are read.
bool AttenMonthCalculator::loadGlobalSettings()
{
    if (m_debugLevel >= 2)
        qDebug("AttenMonthCalculator::loadGlobalSettings()");
    // Bit dow - 1 marks a free weekday: 96 is 32 + 64, which makes days 6 and 7 free.
    m_freeRefDays = 96;
    m_saldoMode = 0;
    m_groupsPlanEnabled = false;
    QSqlError error;
    const QMap<QString, QVariant> vars = m_settings.variableGetMultiple(
        {QStringLiteral("freeRefDays"), QStringLiteral("attendanceMonthSaldoMode"), QStringLiteral("groupsPlanEnabled")},
        &error);
    // The reader has logged the failure; months built on the defaults instead would be wrong.
    if (error.isValid()) {
        // An error held from before is kept, so that the first cause is the one reported.
        if (!m_lastError.isValid())
            m_lastError = error;
        return false;
    }
    const auto it = [&vars](const char *key) { return vars.constFind(QLatin1String(key)); };
    if (const auto v = it("freeRefDays"); v != vars.cend())
        m_freeRefDays = quint8(v->toUInt());
    if (const auto v = it("attendanceMonthSaldoMode"); v != vars.cend())
        m_saldoMode = quint8(v->toUInt());
    if (const auto v = it("groupsPlanEnabled"); v != vars.cend())
        m_groupsPlanEnabled = varTruth(*v);
    return true;
}

// The set bits of the mask are the free days, so the clear ones among the lowest seven are
// counted: 96 gives 5, 0 gives 7. Bit 7 is ignored.
quint8 AttenMonthCalculator::workingDaysInWeek(quint8 mask) const
{
    quint8 n = 0;
    for (int d = 0; d < 7; ++d)
        if (!(mask & (1 << d)))
            ++n;
    return n;
}

QString AttenMonthCalculator::tsToTimeString(qint64 seconds, uint kind, bool wrapDays) const
{
    // The sign is taken off first and put in front again, as dividing a negative number would give
    // negative minutes and seconds as well: -3661 becomes "-01:01:01".
    const QString sign = seconds < 0 ? QStringLiteral("-") : QString();
    const qint64 a = qAbs(seconds);
    qint64 hours = a / 3600;
    // Exactly one day stays "24"; 90000 seconds are 25 hours and become "01". Negative values are
    // not wrapped.
    if (wrapDays && seconds > 86400)
        hours %= 24;
    const qint64 minutes = (a % 3600) / 60;
    const qint64 secs = a % 60;
    const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    // This form drops the sign: -7200 gives "02".
    if (kind == 1)
        return two(hours);
    if (kind == 2)
        return sign + QStringLiteral("%1:%2").arg(two(hours), two(minutes));
    return sign + QStringLiteral("%1:%2:%3").arg(two(hours), two(minutes), two(secs));
}

// The sums of one monthly record, added up day by day.
struct AttenMonthCalculator::MonthSums {
    // The person, the group and the group's settings at the end of this struct are set from the
    // first day row added, not summed.
    QVariant uid;
    QVariant gid;
    // Stays false while no day row was added. monthRecord then takes the person from its
    // arguments, as uid is still null.
    bool any = false;
    quint32 days = 0, locks = 0, oks = 0, checks = 0, workDaysVal = 0, holidaySum = 0;
    // Signed and 64 bits wide, since the differences of single days may be negative.
    qint64 diff = 0;
    quint32 fundDays = 0, fundSum = 0, work = 0, brk = 0, workDays = 0, refFondSum = 0, refWorkDays = 0;
    quint32 night = 0, fundHolidays = 0, workedFundHolidays = 0, weekdayCredits = 0, weekendCredits = 0;
    quint32 refHolidays = 0, holidays = 0, day6 = 0, day7 = 0, bonus = 0;
    double vouchers = 0;
    qint32 closingSaldo = 0, curSaldo = 0, saldoP = 0, saldoC = 0;
    // Summed in 64 bits and cut to the column's range when the record is made.
    quint64 readiness = 0, readWorked = 0;
    qint32 wta = 0, wtaPlus = 0, wtaMinus = 0;
    // The minimum starts at the largest value so that the first day replaces it. Both ends being
    // equal afterwards means that one editor stands on all days.
    quint32 editorMin = std::numeric_limits<quint32>::max(), editorMax = 0, edited = 0;
    bool grpHoliday = false, grpHwFund = false, grpNoHolidays = false, grpHAWD = false;
    quint32 refFund = 0;
    quint8 grpDays = 0;
};

// Binds the person and month of `keys` (with the month before, when asked) as `count` rows,
// padded with a person 0, who has no rows.
void AttenMonthCalculator::bindMonthKeys(QSqlQuery &q, const QList<MonthKey> &keys, int count, bool previous)
{
    // The values are laid out row after row as uid, month and, when asked, the month before. That
    // has to be the order of the column names the statement gave to boundRows. Three keys in a
    // statement for four rows give 8 values, the last two being 0.
    const int width = previous ? 3 : 2;
    QList<QVariant> &bound = boundValuesOf(q);
    bound.resize(qsizetype(count) * width);
    auto out = bound.begin();
    for (int i = 0; i < count; ++i) {
        const MonthKey k = i < keys.size() ? keys.at(i) : MonthKey(0, 0);
        *out++ = QVariant(k.first);
        *out++ = QVariant(k.second);
        // Month 0 of a padding row is passed on as 0 and not given to previousMonth.
        if (previous)
            *out++ = QVariant(k.second ? previousMonth(k.second) : 0u);
    }
}

// Gives one row per day for the listed keys. STRAIGHT_JOIN makes the server join in the written
// order, so the short key list leads and atten is looked up by person and month. People, holidays
// and groups are joined with LEFT JOIN, so a day without a holiday or a group still yields its
// row, with nulls there.
const QString &AttenMonthCalculator::monthRowsSql(int keys) const
{
    return sqlText(0, keys, [this, keys] {
        QString sql = QStringLiteral(
            "SELECT STRAIGHT_JOIN a.uid, a.month, a.date, a.dom, a.dow, a.hid, a.fond, a.total, a.work, a.vouchers, a.lunch, a.diff, "
            "a.saldo, a.ok, a.lock, a.man, a.freeDay, a.night, a.checked, a.flags, a.readBegin, a.readEnd, a.wore, "
            "a.saldo_p, a.saldo_c, a.bonus, a.wta, a.acWta, a.manOvertime, a.premiumWork, a.edited, a.editor, g.gid, IF((a.ok>0 AND "
            "a.checked) OR a.man, 1, IF(a.ok > 0 AND (a.ok & 1 OR a.date >= midnightFromTs(UNIX_TIMESTAMP())), 1, 0)) "
            "oks, IF(a.ok > 0 AND a.ok & 2 AND a.checked = 0 AND !a.man, 1, 0) checks, IF(a.fond > 0, 1, 0) fondDays, "
            "IF(g.refFund, g.refFundValue, 0) refFund, IF(!a.freeDay, 1, 0) workDays, IF(a.freeDay AND a.hid > 0 AND "
            "!a.fond, 1, 0) holidays, IF(!a.freeDay, a.work, 0) workDaysVal, IF(a.freeDay AND a.hid > 0 AND !a.fond, "
            "a.fond, 0) holidayFond, IF(a.hid AND h.freeDay, a.work, 0) holidaySum, IF(a.hid AND h.freeDay, 1, 0) "
            "holidayFree, g.days grpDays, g.holiday "
            "grpHoliday, g.hwFund grpHwFund, g.HAWD grpHAWD, g.noHolidays grpNoHolidays, g.holidayBonus "
            "grpHolidayBonus FROM (%1) v JOIN atten a%2 ON a.uid = v.uid AND a.month = v.month LEFT JOIN people p ON "
            "p.uid = a.uid LEFT JOIN holidays h ON h.hid = a.hid ")
            .arg(boundRows({"uid", "month"}, keys), m_statements.indexHint(m_db, QStringLiteral("atten"), QStringLiteral("uid_month")));
        // With the plan on, the group is the one planned for that month, so an old month keeps its
        // group after a person has moved. Otherwise it is the group now stored with the person.
        if (m_groupsPlanEnabled)
            sql += QStringLiteral("LEFT JOIN groups_month gm ON gm.uid = p.uid AND gm.month = v.month LEFT JOIN groups g "
                                  "ON g.gid = gm.gid ");
        else
            sql += QStringLiteral("LEFT JOIN groups g ON g.gid = p.gid ");
        // addDay depends on the date order: it takes the group from the first row and the closing
        // saldo from the last fitting one.
        return sql + QStringLiteral("WHERE a.ok < 3 ORDER BY a.uid, a.month, a.date");
    });
}

// Adds one day row to the sums of its month. Rows of a month have to come in date order. `at`
// holds the position of each DayColumn in the result, and `today` is the midnight up to which
// curSaldo follows the saldo.
void AttenMonthCalculator::addDay(MonthSums &m, const QSqlQuery &q, const int *at, qint64 today) const
{
    const auto v = [&q, at](DayColumn c) { return q.value(at[c]); };
    // The holiday, Saturday and Sunday hours of the day: the worked hours that lie on it, as
    // the calculation stored them where they differ from its work. The day's work put a night
    // shift's premium hours on the day it was booked to, not the day they were worked on.
    const QVariant stored = v(D_premiumWork);
    // A stored 0 is a real value and counts as no premium hours; only null falls back to the day's
    // work.
    const quint32 premiumWork = stored.isNull() ? v(D_work).toUInt() : stored.toUInt();
    // The group columns are joined by person, or by person and month, so reading them from the
    // first row is enough.
    if (!m.any) {
        m.any = true;
        m.grpHoliday = v(D_grpHoliday).toInt() != 0;
        m.grpHwFund = v(D_grpHwFund).toInt() != 0;
        m.grpNoHolidays = v(D_grpNoHolidays).toInt() != 0;
        m.grpHAWD = v(D_grpHAWD).toInt() != 0;
        m.refFund = v(D_refFund).toUInt();
        m.grpDays = quint8(v(D_grpDays).toUInt());
        m.uid = v(D_uid);
        const uint gid = v(D_gid).toUInt();
        // A missing group and group 0 both become null in the record.
        m.gid = gid ? QVariant(gid) : QVariant();
    }
    ++m.days;
    m.locks += v(D_lock).toUInt();
    m.oks += v(D_oks).toUInt();
    m.checks += v(D_checks).toUInt();
    m.diff += v(D_diff).toLongLong();
    m.workDaysVal += v(D_workDaysVal).toUInt();
    m.holidaySum += v(D_holidayFree).toInt() ? premiumWork : 0;
    const quint32 editor = v(D_editor).toUInt();
    m.editorMin = qMin(m.editorMin, editor);
    m.editorMax = qMax(m.editorMax, editor);
    m.edited = qMax(m.edited, v(D_edited).toUInt());

    const qint32 ok = v(D_ok).toInt();
    if (ok & 96)
        return;

    const quint32 fond = v(D_fond).toUInt();
    const quint32 dayWork = v(D_work).toUInt();
    const bool holiday = v(D_hid).toUInt() != 0;
    const quint8 flags = quint8(v(D_flags).toUInt());
    const int dow = v(D_dow).toInt();
    // Bit 0 of flags turns a day without a fund into a free day whatever freeDay says; with a fund
    // the stored freeDay decides.
    const bool freeDay = ((flags & 1) && fond == 0) ? true : v(D_freeDay).toInt() != 0;
    // Day 1 gives 1, day 6 gives 32, day 7 gives 64. A dow outside 1 to 7 gives 0, which matches
    // no free day in either mask.
    const quint8 bit = (dow >= 1 && dow <= 7) ? quint8(1 << (dow - 1)) : 0;
    // Two calendars are in use: the global mask decides what goes into the reference sums, the
    // group's mask decides how a holiday is paid.
    const bool refFree = m_freeRefDays & bit;
    const bool grpFree = m.grpDays & bit;

    if (fond > 0)
        ++m.fundDays;
    m.fundSum += fond;
    m.work += dayWork;
    m.brk += v(D_lunch).toUInt();
    if (!freeDay)
        ++m.workDays;
    if (!refFree) {
        // A holiday on a reference working day still adds its reference fund when the group has
        // grpHoliday or grpHAWD set.
        if (!(holiday && !m.grpHoliday && !m.grpHAWD))
            m.refFondSum += m.refFund;
        // The day count is stricter than the fund above: with grpHoliday alone the holiday adds
        // its fund but is no reference working day.
        if (!(holiday && !m.grpHAWD))
            ++m.refWorkDays;
    }
    m.vouchers += v(D_vouchers).toDouble();
    m.night += v(D_night).toUInt();

    if (holiday) {
        // A holiday counts for the fund when it is a free day and falls on a working day of the
        // group, or on any day when the group has grpHwFund.
        const bool fundHoliday = freeDay && (!grpFree || m.grpHwFund);
        if (fundHoliday) {
            ++m.fundHolidays;
            // Counted only within the fund holidays, so it cannot exceed fundHolidays, and the
            // unsigned subtraction for holidayFond in monthRecord does not go below zero.
            if (dayWork > 0)
                ++m.workedFundHolidays;
            // A holiday that carries a fund of its own is already in fundSum, so a credit for it
            // would count it twice. The credits are only counted here, as their price, the fund of
            // a day, is known when the month is complete.
            if (fond == 0 && !(flags & 1)) {
                // A holiday on a group working day gives no credit when grpHoliday is off, though
                // it stays in fundHolidays.
                if (!grpFree && m.grpHoliday)
                    ++m.weekdayCredits;
                else if (grpFree && m.grpHwFund)
                    ++m.weekendCredits;
            }
        }
        if (!refFree)
            ++m.refHolidays;
        if (freeDay)
            ++m.holidays;
    }
    // Work on day 6 or 7 is summed only when the global mask has that day free. With a mask of 64,
    // day 6 adds nothing to day6.
    if (refFree) {
        if (dow == 6)
            m.day6 += premiumWork;
        else if (dow == 7)
            m.day7 += premiumWork;
    }

    const qint32 total = v(D_total).toInt();
    const qint32 sp = v(D_saldo_p).toInt();
    const qint32 sc = v(D_saldo_c).toInt();
    // An empty free day leaves the closing saldo alone. If Friday closes at 3600 and the weekend
    // rows have no total and no saldo_p or saldo_c, the month still closes at 3600, whatever saldo
    // those rows hold. As rows come by date, the last day that passes wins.
    if (!freeDay || total != 0 || sp != 0 || sc != 0) {
        m.closingSaldo = v(D_saldo).toInt();
        // Compared strictly, so the current day and planned days after it do not move curSaldo,
        // while closingSaldo runs on to the end of the month.
        if (v(D_date).toLongLong() < today)
            m.curSaldo = m.closingSaldo;
    }
    m.saldoP += sp;
    m.saldoC += sc;
    m.bonus += v(D_bonus).toUInt();

    // acWta counts on top of wta only when the bit of value 8 is set in manOvertime.
    const qint32 dayWta = v(D_wta).toInt() + ((v(D_manOvertime).toUInt() & 8) ? v(D_acWta).toInt() : 0);
    m.wta += dayWta;
    // The two sides are kept apart, the negative one as a positive amount: days of 1800 and -600
    // give wta 1200, wtaPlus 1800 and wtaMinus 600.
    if (dayWta > 0)
        m.wtaPlus += dayWta;
    else
        m.wtaMinus += -dayWta;
}

// Turns the sums into a row in MonthColumn order. M_wtaTotal is left unset, as it depends on
// earlier months and is filled in by the callers. In saldo modes 1 and 2 this also runs a query
// for the record.
AttenMonthCalculator::MonthRow AttenMonthCalculator::monthRecord(const MonthSums &m, uint uid, uint month) const
{
    MonthRow rec;
    rec[M_uid] = m.any ? m.uid : QVariant(uid);
    rec[M_month] = month;
    if (m.any)
        rec[M_gid] = m.gid;

    // Prices the holiday credits and adds them to the fund. With 20 fund days of 21600 (432000), a
    // refFund of 28800 and one credit, dayFund is 28800, fundSum becomes 460800 and the average
    // 460800 / 21 = 21942.
    quint32 fundSum = m.fundSum;
    // A month without fund days has an average of 0, which also avoids a division by zero.
    quint32 avgFund = m.fundDays ? fundSum / m.fundDays : 0;
    quint32 dayFund = m.refFund ? m.refFund : avgFund;
    const quint32 credits = m.weekdayCredits + m.weekendCredits;
    fundSum += credits * dayFund;
    if (credits > 0) {
        // The average is taken again because the credited days now count as fund days too. Without
        // a refFund the day's fund follows it, and is then used for holidayFond and the total
        // saldo.
        avgFund = m.fundDays ? fundSum / (m.fundDays + credits) : 0;
        if (m.refFund == 0)
            dayFund = avgFund;
    }
    // The unsigned difference wraps when the fund is below the reference, and the cast brings the
    // sign back: 28800 less 57600 gives -28800.
    const qint32 planSaldo = m.refFund ? qint32(fundSum - m.refFondSum) : 0;

    // Rounds locks / days up, so a single locked day is enough: with 30 days, 1 lock gives 30 / 30
    // = 1 and no lock gives 29 / 30 = 0. readClosedMonths takes a status other than 0 as closed.
    rec[M_status] = m.days ? (m.locks + m.days - 1) / m.days : 0u;
    rec[M_days] = m.days;
    rec[M_locks] = m.locks;
    rec[M_oks] = m.oks;
    rec[M_checks] = m.checks;
    rec[M_fond] = fundSum;
    rec[M_work] = qint32(m.work);
    rec[M_vouchers] = m.vouchers;
    rec[M_diff] = m.diff;
    rec[M_saldo] = m.closingSaldo;
    rec[M_saldo_p] = m.saldoP;
    rec[M_saldo_c] = m.saldoC;
    // An editor is named only when the same one stands on all days of the month; a mix gives null.
    rec[M_editorID] = (m.days && m.editorMin == m.editorMax) ? QVariant(m.editorMin) : QVariant();
    rec[M_edited] = m.edited ? QVariant(m.edited) : QVariant();
    rec[M_refFund] = m.refFund;
    rec[M_night] = qint32(m.night);
    rec[M_break] = qint32(m.brk);
    rec[M_bonus] = qint32(m.bonus);
    rec[M_workDays] = qint32(m.workDays);
    rec[M_holidays] = qint32(m.holidays);
    // A week's fund is the average fund times the group's working days: mask 96 and an average of
    // 28800 give 5 * 28800 = 144000.
    rec[M_wFond] = qint32(workingDaysInWeek(m.grpDays) * avgFund);
    rec[M_ref_workDays] = qint32(m.refWorkDays);
    rec[M_ref_holidays] = qint32(m.refHolidays);
    rec[M_ref_wFond] = quint32(workingDaysInWeek(m_freeRefDays) * m.refFund);
    rec[M_ref_fond] = m.refFondSum;
    rec[M_curSaldo] = m.curSaldo;
    rec[M_planSaldo] = planSaldo;
    // Modes 1 and 2 build the total from work and fund; mode 0 takes the closing saldo plus the
    // plan saldo, and other values the closing saldo alone.
    qint32 totalSaldo;
    switch (m_saldoMode) {
    case 0:
        totalSaldo = m.closingSaldo + planSaldo;
        break;
    case 1:
    case 2: {
        // The counts are made signed before subtracting, as the difference can be negative: no
        // credit, one worked fund holiday and a dayFund of 28800 give -28800.
        const qint32 overall = qint32(m.work) + qint32(getOveralSaldoSum(uid, month))
                + (qint32(credits) - qint32(m.workedFundHolidays)) * qint32(dayFund);
        // Mode 2 measures against the reference fund, but falls back to the month's own fund for a
        // group without one, whose reference sum is 0.
        const qint32 base = (m_saldoMode == 2 && m.refFund) ? qint32(m.refFondSum) : qint32(fundSum);
        totalSaldo = overall - base - (m.saldoP + m.saldoC);
        break;
    }
    default:
        totalSaldo = m.closingSaldo;
    }
    rec[M_totalSaldo] = totalSaldo;
    rec[M_workDaysVal] = m.workDaysVal;
    rec[M_day6sum] = qint32(m.day6);
    rec[M_day7sum] = qint32(m.day7);
    // The holidays not worked: a holiday worked is paid as work (counted here too, it was paid
    // twice).
    rec[M_holidayFond] = m.grpNoHolidays ? 0 : qint32((m.fundHolidays - m.workedFundHolidays) * dayFund);
    rec[M_holidaySum] = m.holidaySum;
    rec[M_wta] = m.wta;
    rec[M_wtaPlus] = m.wtaPlus;
    rec[M_wtaMinus] = m.wtaMinus;
    rec[M_readiness] = clampUInt(m.readiness);
    rec[M_readWorked] = clampUInt(m.readWorked);
    rec[M_acv] = m_kalvetVersion.isEmpty() ? QVariant() : QVariant(m_kalvetVersion);
    return rec;
}

// Reads the days of all keys with one query, adds the standby with one call per month, and only
// then makes the records. So records stays empty on failure, and on success it has an entry for
// each key, also for a month without days.
bool AttenMonthCalculator::collectMonths(const QList<MonthKey> &keys, QHash<MonthKey, MonthRow> &records) const
{
    records.clear();
    if (keys.isEmpty())
        return true;
    const int count = paddedCount(int(keys.size()), MonthChunk);
    const auto qStatement = statement(monthRowsSql(count));
    QSqlQuery &q = *qStatement;
    bindMonthKeys(q, keys, count, false);
    if (!q.exec()) {
        failureLog(q.lastError()).noquote() << QStringLiteral("AttenMonthCalculator::collectAttenMonthData - exec failed with ERROR: %1").arg(err(q));
        return false;
    }
    // A day set in m_today takes the place of the clock, and the same value is used for all rows
    // of the call.
    const qint64 today = m_today ? m_today : midnightOf(QDate::currentDate());
    QHash<MonthKey, MonthSums> sums;
    sums.reserve(keys.size());
    records.reserve(keys.size());
    int at[DayColumnCount];
    const QSqlRecord columns = q.record();
    // The positions are looked up once per query, so that addDay can read values by index instead
    // of searching the names again for each day.
    for (int c = 0; c < DayColumnCount; ++c)
        at[c] = columns.indexOf(QLatin1String(dayColumnNames[c]));
    // The first row of a person and month creates its sums through operator[]; the months of
    // several people share one result.
    while (q.next())
        addDay(sums[{q.value(at[D_uid]).toUInt(), q.value(at[D_month]).toUInt()}], q, at, today);
    // Releases the result but keeps the statement prepared, before the standby query runs.
    q.finish();
    // The standby by calendar day: a month counts its own days' part of it, the part of the night
    // before its first day that lies on that day included, and not the part of its last night
    // that lies on the next month. Counted as end less begin of each day, a night's standby
    // across the month's end went whole to the month it began in.
    QHash<uint, QList<quint32>> peopleOfMonth;
    // Months without day rows are left out, since their records have 0 days and are not written.
    // Grouping by month gives people with the same time range one common read.
    for (const MonthKey &k : keys)
        if (k.first != 0 && sums.contains(k))
            peopleOfMonth[k.second] << k.first;
    for (auto it = peopleOfMonth.cbegin(); it != peopleOfMonth.cend(); ++it) {
        // The key is year * 100 + month, so 202403 gives 1 March 2024. The range ends at the
        // midnight of the next month's first day, and addMonths carries December over into the
        // next year.
        const QDate first(int(it.key() / 100), int(it.key() % 100), 1);
        StandbyDays days;
        QString error;
        if (!standbyByCalendarDay(m_db, it.value(), midnightOf(first), midnightOf(first.addMonths(1)), &days, &error,
                                  StandbyCountedDays)) {
            failureLog(QSqlError()).noquote() << QStringLiteral("AttenMonthCalculator::collectMonths - SQL ERROR: %1").arg(error);
            return false;
        }
        for (quint32 uid : it.value()) {
            MonthSums &m = sums[{uid, it.key()}];
            m.readiness = 0;
            m.readWorked = 0;
        }
        for (auto d = days.cbegin(); d != days.cend(); ++d) {
            MonthSums &m = sums[{d.key().first, it.key()}];
            // A negative time counts as 0; converted to unsigned as it is, it would become a huge
            // number.
            m.readiness += quint64(qMax<qint64>(0, d.value().standby));
            m.readWorked += quint64(qMax<qint64>(0, d.value().worked));
        }
    }
    // A key without rows gets default sums here and so a record with 0 days, which
    // createAttenMonthRecords sorts out by that count.
    for (const MonthKey &k : keys)
        records.insert(k, monthRecord(sums.value(k), k.first, k.second));
    return true;
}

// Gives one month's record by column name without storing it. It works with the settings as last
// loaded and does not load them. A failed read gives an empty map.
QVariantMap AttenMonthCalculator::collectAttenMonthData(uint uid, uint month) const
{
    if (m_debugLevel >= 2)
        qDebug("AttenMonthCalculator::collectAttenMonthData(%u, %u)", uid, month);
    QHash<MonthKey, MonthRow> records;
    if (!collectMonths({{uid, month}}, records))
        return {};
    const MonthRow row = records.value({uid, month});
    QVariantMap rec;
    const QStringList &cols = columns();
    for (int c = 0; c < MonthWidth; ++c) {
        // A month without days has no group.
        if (c == M_wtaTotal || (c == M_gid && row[M_days].toUInt() == 0))
            continue;
        rec.insert(cols.at(c), row[c]);
    }
    // The column was left out of the loop because monthRecord does not set it; the total of the
    // earlier months is looked up here.
    rec.insert("wtaTotal", calculateWtaTotal(uid, month, row[M_wta].toInt()));
    return rec;
}

// Reads for each key the wta total up to the month before it, without the month itself, so the
// caller adds the month's own wta. If the month before has a stored total of 1200, the base is
// 1200 and the day rows are not summed.
bool AttenMonthCalculator::readWtaBases(const QList<MonthKey> &keys, QHash<MonthKey, int> &bases) const
{
    bases.clear();
    if (keys.isEmpty())
        return true;
    const int count = paddedCount(int(keys.size()), MonthChunk);
    // As calculateWtaTotal: the total of the month before, else the sum of all earlier days.
    const auto qStatement = statement(sqlText(1, count, [this, count] {
        // The bound columns are cast: their type is not known when the statement is prepared.
        return QStringLiteral("SELECT CAST(v.uid AS UNSIGNED), CAST(v.month AS UNSIGNED), CAST(COALESCE((SELECT m.wtaTotal "
                       "FROM atten_month m WHERE m.uid = v.uid AND m.month = v.prev AND m.wtaTotal IS NOT NULL), "
                       "(SELECT SUM(%1) FROM atten a%3 WHERE a.uid = v.uid AND a.month < v.month)) AS SIGNED) FROM (%2) v")
            .arg(wtaDayExpr("a"), boundRows({"uid", "month", "prev"}, count),
                 m_statements.indexHint(m_db, QStringLiteral("atten"), QStringLiteral("uid_month")));
    }));
    QSqlQuery &q = *qStatement;
    bindMonthKeys(q, keys, count, true);
    if (!q.exec()) {
        failureLog(q.lastError()).noquote() << QStringLiteral("AttenMonthCalculator::calculateWtaTotal - exec failed with ERROR: %1").arg(err(q));
        return false;
    }
    // A person with nothing earlier has a null sum, which toInt() turns into 0. Padding rows may
    // come back as person 0, for whom no base is looked up.
    while (q.next())
        bases.insert({q.value(0).toUInt(), q.value(1).toUInt()}, q.value(2).toInt());
    q.finish();
    return true;
}

// Collects the months with a status other than 0. A month without a stored record is not in the
// set and so counts as open.
bool AttenMonthCalculator::readClosedMonths(const QList<MonthKey> &keys, QSet<MonthKey> &closed) const
{
    closed.clear();
    if (keys.isEmpty())
        return true;
    const int count = paddedCount(int(keys.size()), MonthChunk);
    const auto qStatement = statement(sqlText(2, count, [count] {
        return QStringLiteral("SELECT m.uid, m.month FROM (%1) v JOIN atten_month m ON m.uid = v.uid AND m.month = "
                              "v.month WHERE m.status != 0")
            .arg(boundRows({"uid", "month"}, count));
    }));
    QSqlQuery &q = *qStatement;
    bindMonthKeys(q, keys, count, false);
    if (!q.exec()) {
        failureLog(q.lastError()).noquote() << QStringLiteral("AttenMonthCalculator::checkAttenMonthStatus - exec failed with ERROR: %1").arg(err(q));
        return false;
    }
    while (q.next())
        closed.insert({q.value(0).toUInt(), q.value(1).toUInt()});
    q.finish();
    return true;
}

// The single-month form of readWtaBases, with the month's own wta added in. With 1200 stored for
// the month before and a monthWta of 300 the result is 1500.
int AttenMonthCalculator::calculateWtaTotal(uint uid, uint month, int monthWta) const
{
    if (m_debugLevel >= 2)
        qDebug("AttenMonthCalculator::calculateWtaTotal(%u, %u, %i)", uid, month, monthWta);
    // This value stays when both queries fail, so the caller sees a failure in m_lastError and not
    // in the result.
    int result = monthWta;
    bool found = false;
    const auto mStatement = statement(
        QStringLiteral("SELECT wtaTotal FROM atten_month WHERE uid = ? AND month = ? AND wtaTotal IS NOT NULL"));
    QSqlQuery &m = *mStatement;
    m.addBindValue(uid);
    m.addBindValue(previousMonth(month));
    if (!m.exec()) {
        failureLog(m.lastError()).noquote() << QStringLiteral("AttenMonthCalculator::calculateWtaTotal [atten_month] - exec failed with ERROR: %1").arg(err(m));
    } else if (m.next()) {
        result = m.value(0).toInt() + monthWta;
        found = true;
    }
    // Reached when the month before has no total and also when reading it failed. The sum over no
    // rows is null and counts as 0.
    if (!found) {
        const auto aStatement = statement(
            QStringLiteral("SELECT SUM(%1) FROM atten a WHERE a.uid = ? AND a.month < ?").arg(wtaDayExpr("a")));
        QSqlQuery &a = *aStatement;
        a.addBindValue(uid);
        a.addBindValue(month);
        if (!a.exec())
            failureLog(a.lastError()).noquote() << QStringLiteral("AttenMonthCalculator::calculateWtaTotal [atten] - exec failed with ERROR: %1").arg(err(a));
        else if (a.next())
            result = a.value(0).toInt() + monthWta;
    }
    if (m_debugLevel >= 3)
        qDebug("AttenMonthCalculator::calculateWtaTotal(%u, %u, %i) totalWta: %i", uid, month, monthWta, result);
    return result;
}

// Sums the durations of undeleted entries whose inters row has saldo above 0, for the total saldo
// of modes 1 and 2. The result is 0 both for no entries and for a failed query, which err()
// records.
uint AttenMonthCalculator::getOveralSaldoSum(uint uid, uint month) const
{
    if (m_debugLevel >= 3)
        qDebug("AttenMonthCalculator::getOveralSaldoSum(%u, %u)", uid, month);
    const QDate first = monthFirstDay(month);
    const qint64 start = midnightOf(first);
    const qint64 end = midnightOf(first.addMonths(1));
    const auto qStatement = statement(
        QStringLiteral("SELECT SUM(d.duration) FROM atten_data d JOIN inters i ON i.iid = d.iid WHERE d.uid = ? "
                       "AND d.del = 0 AND i.saldo > 0 AND (d.`from` >= ? OR d.`from` + d.duration > ?) AND "
                       "d.`from` < ?"));
    QSqlQuery &q = *qStatement;
    // The placeholders go by position, and start is bound twice: an entry qualifies by beginning
    // in the month, or by beginning earlier and ending after the month's first midnight.
    q.addBindValue(uid);
    q.addBindValue(qlonglong(start));
    q.addBindValue(qlonglong(start));
    q.addBindValue(qlonglong(end));
    uint result = 0;
    if (!q.exec())
        failureLog(q.lastError()).noquote() << QStringLiteral("AttenMonthCalculator::getOveralSaldoSum - exec failed with ERROR: %1").arg(err(q));
    else if (q.next())
        result = q.value(0).toUInt();
    if (m_debugLevel >= 2)
        qDebug("AttenMonthCalculator::getOveralSaldoSum(%u, %u): %u (%s)", uid, month, result,
               qPrintable(tsToTimeString(result, 3, false)));
    return result;
}

// True means open: no record yet, or one with status 0. A failed read answers false, so that a
// month of unknown state is taken as closed.
bool AttenMonthCalculator::checkAttenMonthStatus(uint uid, uint month) const
{
    if (m_debugLevel >= 2)
        qDebug("AttenMonthCalculator::checkAttenMonthStatus(%u, %u)", uid, month);
    const auto qStatement = statement(QStringLiteral("SELECT status FROM atten_month WHERE uid = ? AND month = ?"));
    QSqlQuery &q = *qStatement;
    q.addBindValue(uid);
    q.addBindValue(month);
    if (!q.exec()) {
        failureLog(q.lastError()).noquote() << QStringLiteral("AttenMonthCalculator::checkAttenMonthStatus - exec failed with ERROR: %1").arg(err(q));
        return false;
    }
    return !q.next() || q.value(0).toUInt() == 0;
}

// A result of 0 can mean no days, a sum of zero or a failed query; the last is told apart by
// m_lastError.
int AttenMonthCalculator::getMonthWta(uint uid, uint month) const
{
    if (m_debugLevel >= 2)
        qDebug("AttenMonthCalculator::getMonthWta(%u, %u)", uid, month);
    const auto qStatement
        = statement(QStringLiteral("SELECT SUM(%1) FROM atten a WHERE a.uid = ? AND a.month = ?").arg(wtaDayExpr("a")));
    QSqlQuery &q = *qStatement;
    q.addBindValue(uid);
    q.addBindValue(month);
    if (!q.exec()) {
        failureLog(q.lastError()).noquote() << QStringLiteral("AttenMonthCalculator::getMonthWta - exec failed with ERROR: %1").arg(err(q));
        return 0;
    }
    return q.next() ? q.value(0).toInt() : 0;
}

// Writes the rows with one statement and leaves transactions to the caller. The rows must not be
// empty, because the padding repeats the last one. With `together` given, an error goes there and
// is neither logged nor put into m_lastError, so the caller can still try another way.
bool AttenMonthCalculator::upsertMonthRecords(const QList<MonthRow> &rows, QSqlError *together)
{
    const int count = paddedCount(int(rows.size()), MonthChunk);
    // ON DUPLICATE KEY UPDATE lets the same statement create a missing month and renew a stored
    // one.
    const auto qStatement = statement(sqlText(3, count, [count] {
        QStringList names, updates;
        for (const QString &c : columns()) {
            names << QStringLiteral("`%1`").arg(c);
            updates << QStringLiteral("`%1`=VALUES(`%1`)").arg(c);
        }
        const QString row = QStringLiteral("(%1)").arg(placeholders(MonthWidth));
        QStringList values;
        for (int i = 0; i < count; ++i)
            values << row;
        return QStringLiteral("INSERT INTO atten_month (%1) VALUES %2 ON DUPLICATE KEY UPDATE %3")
            .arg(names.join(','), values.join(','), updates.join(','));
    }));
    QSqlQuery &q = *qStatement;
    QList<QVariant> &bound = boundValuesOf(q);
    bound.resize(qsizetype(count) * MonthWidth);
    auto out = bound.begin();
    // Padded with the last record: its second upsert stores the same values again.
    for (int i = 0; i < count; ++i) {
        const MonthRow &rec = rows.at(qMin(i, int(rows.size()) - 1));
        for (int c = 0; c < MonthWidth; ++c) {
            const QVariant &v = rec[c];
            // The values are brought to one type per column, text for acv, double for vouchers and
            // 64-bit integers for the rest, since the records hold a mix of signed, unsigned and
            // floating values. A 64-bit integer holds the full range of an unsigned 32-bit sum.
            if (v.isNull())
                *out++ = QVariant();
            else if (c == M_acv)
                *out++ = QVariant(v.toString());
            else if (c == M_vouchers)
                *out++ = QVariant(v.toDouble());
            else
                *out++ = QVariant(v.toLongLong());
        }
    }
    if (q.exec())
        return true;
    if (together) {
        *together = q.lastError();
        return false;
    }
    failureLog(q.lastError()).noquote() << QStringLiteral("AttenMonthCalculator::createAttenMonthRecords - exec failed with ERROR: %1").arg(err(q));
    if (m_debugLevel >= 1)
        qInfo("AttenMonthCalculator::createAttenMonthRecords() - SQL: %s", qPrintable(q.lastQuery()));
    return false;
}

// Wraps the upsert in a transaction of its own, so it is used only where the caller has none open.
// `together` works as in upsertMonthRecords, here also for a failed begin or commit.
bool AttenMonthCalculator::writeMonthRecords(const QList<MonthRow> &rows, QSqlError *together)
{
    if (!m_db.transaction()) {
        if (together) {
            *together = m_db.lastError();
            return false;
        }
        qCritical("AttenMonthCalculator::createAttenMonthRecords - cannot start a transaction: %s",
                  qPrintable(m_db.lastError().text()));
        if (!m_lastError.isValid())
            m_lastError = m_db.lastError();
        return false;
    }
    if (!upsertMonthRecords(rows, together)) {
        m_db.rollback();
        return false;
    }
    if (m_db.commit())
        return true;
    // Read before the rollback, which may replace the connection's last error.
    const QSqlError failed = m_db.lastError();
    m_db.rollback();
    if (together) {
        *together = failed;
        return false;
    }
    qCritical("AttenMonthCalculator::createAttenMonthRecords - COMMIT failed, rolled back: %s", qPrintable(failed.text()));
    if (!m_lastError.isValid())
        m_lastError = failed;
    return false;
}

// Gives the number of months stored, or -1 for an empty request. Closed months are passed over
// unless force is set. Progress is signalled for each month with its index and the total, whether
// the month is written or not.
int AttenMonthCalculator::createAttenMonthRecords(const QMap<uint, QSet<uint>> &months, bool force)
{
    qDebug("AttenMonthCalculator::createAttenMonthRecords()");
    if (months.isEmpty())
        return -1;
    // Reset per call, so an error left from earlier work does not end this run at its first chunk.
    m_lastError = QSqlError();
    // When the settings cannot be read the loop below does not run: nothing is written, the last
    // progress signal still goes out, and the result is 0.
    const bool settingsRead = loadGlobalSettings();

    QList<MonthKey> work;
    for (auto it = months.cbegin(); it != months.cend(); ++it) {
        if (it.key() == 0) {
            qWarning("AttenMonthCalculator::createAttenMonthRecords - ZERO User ID in months!:");
            continue;
        }
        // A QSet has no order, but a month's total builds on the month before it, so the months of
        // a person are sorted. The map already keeps the people apart, and a person's months may
        // continue in the next chunk.
        QList<uint> ms(it.value().cbegin(), it.value().cend());
        std::sort(ms.begin(), ms.end());
        for (uint m : ms)
            if (m)
                work.append({it.key(), m});
    }
    const uint n = uint(work.size());
    int written = 0;

    // The totals of the months written by this call, which later months of a person build on.
    QHash<MonthKey, int> writtenTotals;
    for (int first = 0; settingsRead && first < int(n); first += MonthChunk) {
        // Inside the caller's transaction the first failure ends the call (the caller rolls back).
        if (m_inOuter && m_lastError.isValid())
            break;
        const QList<MonthKey> keys = work.mid(first, MonthChunk);
        // With force the closed months are not read, this set stays empty and closed months are
        // written again.
        QSet<MonthKey> closed;
        QHash<MonthKey, MonthRow> records;
        QHash<MonthKey, int> bases;
        // A failed read leaves these months unchanged (it is logged and kept as the call's error).
        if ((!force && !readClosedMonths(keys, closed)) || !collectMonths(keys, records) || !readWtaBases(keys, bases)) {
            // The progress goes on through the skipped chunk, so a listener still sees each index
            // up to the total.
            for (int i = 0; i < keys.size(); ++i)
                emit createAttenMonthRecordsProgress(uint(first + i), n, keys.at(i).first, keys.at(i).second);
            continue;
        }
        QList<MonthRow> rows;
        QList<MonthKey> rowKeys;
        // The totals of this chunk's months, valid once they are stored.
        QHash<MonthKey, int> chunkTotals;
        rows.reserve(keys.size());
        for (int i = 0; i < keys.size(); ++i) {
            const uint uid = keys.at(i).first;
            const uint month = keys.at(i).second;
            emit createAttenMonthRecordsProgress(uint(first + i), n, uid, month);
            // Checked before the total is worked out, so a closed month gets no entry in
            // chunkTotals. The month after it then builds on the closed month's stored total,
            // through bases.
            if (closed.contains(keys.at(i)))
                continue;
            const auto found = records.find(keys.at(i));
            if (found == records.end())
                continue;
            MonthRow &rec = found.value();
            const int monthWta = rec[M_wta].toInt();
            const MonthKey before(uid, previousMonth(month));
            int base = bases.value(keys.at(i));
            // The database still has the old total of an earlier month in this chunk, or none, so
            // the new one goes first. With a base of 1000 and wta of 600 and 300, two months in a
            // row get 1600 and 1900.
            if (const auto c = chunkTotals.constFind(before); c != chunkTotals.cend())
                base = c.value();
            else if (const auto w = writtenTotals.constFind(before); w != writtenTotals.cend())
                base = w.value();
            const int wtaTotal = base + monthWta;
            rec[M_wtaTotal] = wtaTotal;
            if (m_useAdminId) {
                rec[M_editorID] = m_adminId;
                rec[M_edited] = uint(QDateTime::currentSecsSinceEpoch());
            }
            // Months without day rows are dropped here, so that no empty record is stored.
            if (rec[M_uid].toUInt() != uid || rec[M_month].toUInt() == 0 || rec[M_days].toUInt() == 0) {
                qWarning("AttenMonthCalculator::createAttenMonthRecords - invalid DATA (uid: %u, month: %u, days: %u)!",
                         rec[M_uid].toUInt(), rec[M_month].toUInt(), rec[M_days].toUInt());
                continue;
            }
            rec[M_acv] = m_kalvetVersion.isEmpty() ? QVariant() : QVariant(m_kalvetVersion);
            // Entered only for months that passed the checks, as a later month must not build on
            // one that will not be stored.
            chunkTotals.insert(keys.at(i), wtaTotal);
            // The record is moved into the list, so nothing may read rec after this.
            rows << std::move(rec);
            rowKeys << keys.at(i);
        }
        if (rows.isEmpty())
            continue;
        // The caller's transaction is already open and must be neither committed nor rolled back
        // here, so there is no second try month by month: the first failure ends the loop.
        if (m_inOuter) {
            if (!upsertMonthRecords(rows, nullptr))
                break;
            written += int(rows.size());
            // Done after the upsert has succeeded, so that writtenTotals has no totals of months
            // that were not stored.
            writtenTotals.insert(chunkTotals);
            continue;
        }
        // The chunk's months in one transaction; when anything of it fails, each month is written
        // in a transaction of its own, so that a month that cannot be stored keeps no other back.
        QSqlError together;
        // A single row gets no `together`, so its failure is logged and kept at once, as there is
        // nothing left to split. For several rows the common failure is only a warning, and the
        // single writes report their own.
        if (writeMonthRecords(rows, rows.size() > 1 ? &together : nullptr)) {
            written += int(rows.size());
            writtenTotals.insert(chunkTotals);
            continue;
        }
        if (rows.size() == 1)
            continue;
        qWarning("AttenMonthCalculator::createAttenMonthRecords - %i months not written together (%s), writing them "
                 "one by one",
                 int(rows.size()), qPrintable(together.text()));
        // Goes on in ascending order, so an earlier month has been tried before the one built on
        // it.
        for (int i = 0; i < rows.size(); ++i) {
            const MonthKey &key = rowKeys.at(i);
            MonthRow &rec = rows[i];
            const MonthKey before(key.first, previousMonth(key.second));
            // A month built on an earlier month of this chunk builds on what is stored of it now.
            if (chunkTotals.contains(before)) {
                // The total worked out for the chunk took the month before as stored. If that one
                // was written, its total is in writtenTotals; if it failed, the base is read anew
                // and the total made from what is in the table.
                int base = 0;
                if (const auto w = writtenTotals.constFind(before); w != writtenTotals.cend()) {
                    base = w.value();
                } else {
                    QHash<MonthKey, int> stored;
                    if (!readWtaBases({key}, stored))
                        continue;
                    base = stored.value(key);
                }
                rec[M_wtaTotal] = base + rec[M_wta].toInt();
            }
            if (!writeMonthRecords({rec}, nullptr))
                continue;
            ++written;
            // Entered only after the commit. A month that failed stays out, which sends the month
            // after it to the database.
            writtenTotals.insert(key, rec[M_wtaTotal].toInt());
        }
    }
    // Inside the caller's transaction a failure fails the caller's whole unit, this call's too.
    if (m_inOuter && m_lastError.isValid())
        written = 0;
    // The closing signal has index equal to total and carries the number of written months in the
    // place of the person, with month 0.
    emit createAttenMonthRecordsProgress(n, n, uint(written), 0);
    return written;
}

// True only when the month was stored. A closed month without force and a month without days
// answer false just as an error does.
bool AttenMonthCalculator::createAttenMonthRecord(uint uid, uint month, bool force)
{
    if (m_debugLevel >= 2)
        qDebug("AttenMonthCalculator::createAttenMonthRecord(uid: %u, month: %u, force: %s)", uid, month,
               force ? "YES" : "NO");
    QMap<uint, QSet<uint>> req;
    req.insert(uid, {month});
    return createAttenMonthRecords(req, force) == 1;
}

// Makes records for months that have day rows but no atten_month row. Gives the number stored, 0
// when none is absent and -1 when the search fails.
int AttenMonthCalculator::createAbsentAttenMonthRecords()
{
    if (m_debugLevel >= 2)
        qDebug("AttenMonthCalculator::createAbsentAttenMonthRecords()");
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT a.uid, a.month FROM atten a LEFT JOIN atten_month am ON am.uid=a.uid AND "
                               "am.month = a.month WHERE am.id IS NULL GROUP BY uid, month"))) {
        failureLog(q.lastError()).noquote() << QStringLiteral("AttenMonthCalculator::createAbsentAttenMonthRecords - exec failed with ERROR: %1").arg(err(q));
        return -1;
    }
    QMap<uint, QSet<uint>> req;
    int count = 0;
    while (q.next()) {
        const uint uid = q.value(0).toUInt();
        const uint month = q.value(1).toUInt();
        // Person 0 or month 0 cannot be stored, so such rows are left out of the count as well.
        if (!uid || !month)
            continue;
        req[uid].insert(month);
        ++count;
    }
    if (m_debugLevel >= 1)
        qInfo("AttenMonthCalculator::createAbsentAttenMonthRecords() - found %i row(s)", count);
    if (count == 0)
        return 0;
    // Forced, as months without a record have no status to look at, which saves the query for
    // closed months.
    const int created = createAttenMonthRecords(req, true);
    if (m_debugLevel >= 1)
        qInfo("AttenMonthCalculator::createAbsentAttenMonthRecords() - created %i record(s)", created);
    return created;
}

// Fills in the wtaTotal of stored months where it is null and changes nothing else. Gives the
// number of months handled, or -1 when reading, -2 when preparing, -3 when updating and -4 when
// committing fails.
int AttenMonthCalculator::calculateAbsentWtaTotal()
{
    if (m_debugLevel >= 2)
        qDebug("AttenMonthCalculator::calculateAbsentWtaTotal()");
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT uid, month FROM atten_month WHERE wtaTotal IS NULL ORDER BY uid, month"))) {
        failureLog(q.lastError()).noquote() << QStringLiteral("AttenMonthCalculator::calculateAbsentWtaTotal - exec failed with ERROR: %1").arg(err(q));
        return -1;
    }
    // The list is read to its end first, because the totals below run further queries and the
    // number is needed for the progress.
    QList<QPair<uint, uint>> pairs;
    while (q.next())
        pairs.append({q.value(0).toUInt(), q.value(1).toUInt()});
    if (pairs.isEmpty())
        return 0;

    const int n = int(pairs.size());
    QVariantList totals, uids, months;
    // The new totals are not in the table until the end, so they are carried along here. If 202402
    // and 202403 are missing, 202402 starts from the stored 202401 and 202403 adds its own wta to
    // that result.
    int running = 0;
    uint previous = 0, previousMonthDone = 0;
    for (int i = 0; i < n; ++i) {
        const uint uid = pairs.at(i).first;
        const uint month = pairs.at(i).second;
        emit calculateAbsentWtaTotalProgress(i, n, uid, month);
        // The running total goes on only over consecutive missing months; after a gap (a stored
        // month or none at all) the month starts from what is stored before it.
        if (uid == previous && previousMonthDone == previousMonth(month))
            running += getMonthWta(uid, month);
        else
            running = calculateWtaTotal(uid, month, getMonthWta(uid, month));
        totals << running;
        uids << uid;
        months << month;
        previous = uid;
        previousMonthDone = month;
    }

    // Begun after the slow reading, so the transaction covers just the updates. tx records whether
    // it was opened; without it the updates still run, and commit and rollback are left out.
    const bool tx = m_db.transaction();
    if (!tx)
        qCritical("AttenMonthCalculator::calculateAbsentWtaTotal - can not start transaction! ERROR: %s",
                  qPrintable(m_db.lastError().text()));
    const auto rollback = [this] {
        if (!m_db.rollback())
            qCritical("AttenMonthCalculator::calculateAbsentWtaTotal - can not rollback transaction! ERROR: %s",
                      qPrintable(m_db.lastError().text()));
    };
    QSqlQuery u(m_db);
    if (!u.prepare(QStringLiteral("UPDATE atten_month SET wtaTotal=? WHERE uid = ? AND month=?"))) {
        failureLog(u.lastError()).noquote() << QStringLiteral("AttenMonthCalculator::calculateAbsentWtaTotal - prepare failed! ERROR: %1").arg(err(u));
        if (tx)
            rollback();
        return -2;
    }
    // The three lists run in parallel, entry i of each belonging to the same month, and are bound
    // in the order of the placeholders: total, person, month.
    u.addBindValue(totals);
    u.addBindValue(uids);
    u.addBindValue(months);
    if (!u.execBatch()) {
        failureLog(u.lastError()).noquote() << QStringLiteral("AttenMonthCalculator::calculateAbsentWtaTotal - execBatch failed! ERROR: %1").arg(err(u));
        if (tx)
            rollback();
        return -3;
    }
    if (tx && !m_db.commit()) {
        qCritical("AttenMonthCalculator::calculateAbsentWtaTotal - can not commit transaction! ERROR: %s",
                  qPrintable(m_db.lastError().text()));
        rollback();
        return -4;
    }
    emit calculateAbsentWtaTotalProgress(n, n, 0, 0);
    return n;
}
