#include "funds/attenmonthcalculator.h"

#include <QDateTime>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

#include "repository/sqlhelpers.h"

using namespace KalvetSql;

namespace {

bool varTruth(const QVariant &v)
{
    const QString s = v.toString().trimmed();
    return s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s.toLongLong() != 0;
}


} // namespace

AttenMonthCalculator::AttenMonthCalculator(QObject *parent) : QObject(parent) {}

QString AttenMonthCalculator::err(const QSqlQuery &q) const
{
    if (!m_lastError.isValid())
        m_lastError = q.lastError();
    return q.lastError().text();
}

AttenMonthCalculator::~AttenMonthCalculator() = default;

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

void AttenMonthCalculator::setDBSession(const QSqlDatabase &db, qint64 session)
{
    // Prepared statements survive only while the same session of the same connection is given again.
    if (db.isOpen() && db.connectionName() == m_db.connectionName())
        m_statements.revalidate(db, session);
    else
        m_statements.clear();
    m_db = db;
}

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

bool AttenMonthCalculator::loadGlobalSettings()
{
    if (m_debugLevel >= 2)
        qDebug("AttenMonthCalculator::loadGlobalSettings()");
    m_freeRefDays = 96;
    m_saldoMode = 0;
    m_groupsPlanEnabled = false;
    const auto qStatement = statement(QStringLiteral("SELECT name, value FROM vars WHERE name IN(?, ?, ?)"));
    QSqlQuery &q = *qStatement;
    q.addBindValue(QStringLiteral("freeRefDays"));
    q.addBindValue(QStringLiteral("attendanceMonthSaldoMode"));
    q.addBindValue(QStringLiteral("groupsPlanEnabled"));
    if (!q.exec()) {
        qCritical("AttenMonthCalculator::loadGlobalSettings - exec failed with ERROR: %s", qPrintable(err(q)));
        return false;
    }
    while (q.next()) {
        const QString name = q.value(0).toString();
        if (name == QLatin1String("freeRefDays"))
            m_freeRefDays = quint8(q.value(1).toUInt());
        else if (name == QLatin1String("attendanceMonthSaldoMode"))
            m_saldoMode = quint8(q.value(1).toUInt());
        else if (name == QLatin1String("groupsPlanEnabled"))
            m_groupsPlanEnabled = varTruth(q.value(1));
    }
    return true;
}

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
    const QString sign = seconds < 0 ? QStringLiteral("-") : QString();
    const qint64 a = qAbs(seconds);
    qint64 hours = a / 3600;
    if (wrapDays && seconds > 86400)
        hours %= 24;
    const qint64 minutes = (a % 3600) / 60;
    const qint64 secs = a % 60;
    const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    if (kind == 1)
        return two(hours);
    if (kind == 2)
        return sign + QStringLiteral("%1:%2").arg(two(hours), two(minutes));
    return sign + QStringLiteral("%1:%2:%3").arg(two(hours), two(minutes), two(secs));
}

QVariantMap AttenMonthCalculator::collectAttenMonthData(uint uid, uint month) const
{
    if (m_debugLevel >= 2)
        qDebug("AttenMonthCalculator::collectAttenMonthData(%u, %u)", uid, month);

    QString sql = QStringLiteral(
        "SELECT a.uid, a.date, a.dom, a.dow, a.hid, a.fond, a.total, a.work, a.vouchers, a.lunch, a.diff, a.saldo, "
        "a.ok, a.lock, a.man, a.freeDay, a.night, a.checked, a.flags, a.readBegin, a.readEnd, a.wore, a.saldo_p, "
        "a.saldo_c, a.bonus, a.wta, a.acWta, a.manOvertime, a.edited, a.editor, g.gid, IF((a.ok>0 AND a.checked) OR "
        "a.man, 1, IF(a.ok > 0 AND (a.ok & 1 OR a.date >= midnightFromTs(UNIX_TIMESTAMP())), 1, 0)) oks, IF(a.ok > 0 "
        "AND a.ok & 2 AND a.checked = 0 AND !a.man, 1, 0) checks, IF(a.fond > 0, 1, 0) fondDays, IF(g.refFund, "
        "g.refFundValue, 0) refFund, IF(!a.freeDay, 1, 0) workDays, IF(a.freeDay AND a.hid > 0 AND !a.fond, 1, 0) "
        "holidays, IF(!a.freeDay, a.work, 0) workDaysVal, IF(a.freeDay AND a.hid > 0 AND !a.fond, a.fond, 0) "
        "holidayFond, IF(a.hid AND h.freeDay, a.work, 0) holidaySum, g.days grpDays, g.holiday grpHoliday, g.hwFund "
        "grpHwFund, g.HAWD grpHAWD, g.noHolidays grpNoHolidays, g.holidayBonus grpHolidayBonus FROM atten a LEFT "
        "JOIN people p ON p.uid = a.uid LEFT JOIN holidays h ON h.hid = a.hid ");
    if (m_groupsPlanEnabled)
        sql += QStringLiteral("LEFT JOIN groups_month gm ON gm.uid = p.uid AND gm.month = ? LEFT JOIN groups g ON g.gid = gm.gid ");
    else
        sql += QStringLiteral("LEFT JOIN groups g USING(gid) ");
    sql += QStringLiteral("WHERE a.uid = ? AND a.month = ? AND a.ok < 3 ORDER BY a.date ASC");

    const auto qStatement = statement(sql);
    QSqlQuery &q = *qStatement;
    if (m_groupsPlanEnabled)
        q.addBindValue(month);
    q.addBindValue(uid);
    q.addBindValue(month);
    if (!q.exec()) {
        qCritical("AttenMonthCalculator::collectAttenMonthData - exec failed with ERROR: %s", qPrintable(err(q)));
        return {};
    }

    QVariantMap rec;
    rec.insert("uid", uid);
    rec.insert("month", month);
    rec.insert("status", 0u);

    quint32 days = 0, locks = 0, oks = 0, checks = 0, workDaysVal = 0, holidaySum = 0;
    qint64 diff = 0;
    quint32 fundDays = 0, fundSum = 0, work = 0, brk = 0, workDays = 0, refFondSum = 0, refWorkDays = 0;
    quint32 night = 0, fundHolidays = 0, workedFundHolidays = 0, weekdayCredits = 0, weekendCredits = 0;
    quint32 refHolidays = 0, holidays = 0, day6 = 0, day7 = 0, bonus = 0;
    double vouchers = 0;
    qint32 closingSaldo = 0, curSaldo = 0, saldoP = 0, saldoC = 0, readiness = 0, readWorked = 0;
    qint32 wta = 0, wtaPlus = 0, wtaMinus = 0;
    quint32 editorMin = std::numeric_limits<quint32>::max(), editorMax = 0, edited = 0;
    bool grpHoliday = false, grpHwFund = false, grpNoHolidays = false, grpHAWD = false;
    quint32 refFund = 0;
    quint8 grpDays = 0;
    const qint64 today = midnightOf(QDate::currentDate());
    bool first = true;

    const Columns columns(q);
    const auto v = [&columns](const char *c) { return columns.value(c); };
    while (q.next()) {
        if (first) {
            first = false;
            grpHoliday = v("grpHoliday").toInt() != 0;
            grpHwFund = v("grpHwFund").toInt() != 0;
            grpNoHolidays = v("grpNoHolidays").toInt() != 0;
            grpHAWD = v("grpHAWD").toInt() != 0;
            refFund = v("refFund").toUInt();
            grpDays = quint8(v("grpDays").toUInt());
            rec.insert("uid", v("uid"));
            const uint gid = v("gid").toUInt();
            rec.insert("gid", gid ? QVariant(gid) : QVariant());
        }
        ++days;
        locks += v("lock").toUInt();
        oks += v("oks").toUInt();
        checks += v("checks").toUInt();
        diff += v("diff").toLongLong();
        workDaysVal += v("workDaysVal").toUInt();
        holidaySum += v("holidaySum").toUInt();
        const quint32 editor = v("editor").toUInt();
        editorMin = qMin(editorMin, editor);
        editorMax = qMax(editorMax, editor);
        edited = qMax(edited, v("edited").toUInt());

        const qint32 ok = v("ok").toInt();
        if (ok & 96)
            continue;

        const quint32 fond = v("fond").toUInt();
        const quint32 dayWork = v("work").toUInt();
        const bool holiday = v("hid").toUInt() != 0;
        const quint8 flags = quint8(v("flags").toUInt());
        const int dow = v("dow").toInt();
        const bool freeDay = ((flags & 1) && fond == 0) ? true : v("freeDay").toInt() != 0;
        const quint8 bit = (dow >= 1 && dow <= 7) ? quint8(1 << (dow - 1)) : 0;
        const bool refFree = m_freeRefDays & bit;
        const bool grpFree = grpDays & bit;

        if (fond > 0)
            ++fundDays;
        fundSum += fond;
        work += dayWork;
        brk += v("lunch").toUInt();
        if (!freeDay)
            ++workDays;
        if (!refFree) {
            if (!(holiday && !grpHoliday && !grpHAWD))
                refFondSum += refFund;
            if (!(holiday && !grpHAWD))
                ++refWorkDays;
        }
        vouchers += v("vouchers").toDouble();
        night += v("night").toUInt();

        if (holiday) {
            const bool fundHoliday = freeDay && (!grpFree || grpHwFund);
            if (fundHoliday) {
                ++fundHolidays;
                if (dayWork > 0)
                    ++workedFundHolidays;
                if (fond == 0 && !(flags & 1)) {
                    if (!grpFree && grpHoliday)
                        ++weekdayCredits;
                    else if (grpFree && grpHwFund)
                        ++weekendCredits;
                }
            }
            if (!refFree)
                ++refHolidays;
            if (freeDay)
                ++holidays;
        }
        if (refFree) {
            if (dow == 6)
                day6 += dayWork;
            else if (dow == 7)
                day7 += dayWork;
        }

        const qint32 total = v("total").toInt();
        const qint32 sp = v("saldo_p").toInt();
        const qint32 sc = v("saldo_c").toInt();
        if (!freeDay || total != 0 || sp != 0 || sc != 0) {
            closingSaldo = v("saldo").toInt();
            if (v("date").toLongLong() < today)
                curSaldo = closingSaldo;
        }
        saldoP += sp;
        saldoC += sc;
        readiness += qint32(v("readEnd").toUInt() - v("readBegin").toUInt());
        readWorked += v("wore").toInt();
        bonus += v("bonus").toUInt();

        const qint32 dayWta = v("wta").toInt() + ((v("manOvertime").toUInt() & 8) ? v("acWta").toInt() : 0);
        wta += dayWta;
        if (dayWta > 0)
            wtaPlus += dayWta;
        else
            wtaMinus += -dayWta;
    }

    quint32 avgFund = fundDays ? fundSum / fundDays : 0;
    quint32 dayFund = refFund ? refFund : avgFund;
    const quint32 credits = weekdayCredits + weekendCredits;
    fundSum += credits * dayFund;
    if (credits > 0) {
        avgFund = fundDays ? fundSum / (fundDays + credits) : 0;
        if (refFund == 0)
            dayFund = avgFund;
    }
    const qint32 planSaldo = refFund ? qint32(fundSum - refFondSum) : 0;

    rec.insert("status", days ? (locks + days - 1) / days : 0u);
    rec.insert("days", days);
    rec.insert("locks", locks);
    rec.insert("oks", oks);
    rec.insert("checks", checks);
    rec.insert("fond", fundSum);
    rec.insert("work", qint32(work));
    rec.insert("vouchers", vouchers);
    rec.insert("diff", diff);
    rec.insert("saldo", closingSaldo);
    rec.insert("saldo_p", saldoP);
    rec.insert("saldo_c", saldoC);
    rec.insert("editorID", (days && editorMin == editorMax) ? QVariant(editorMin) : QVariant());
    rec.insert("edited", edited ? QVariant(edited) : QVariant());
    rec.insert("refFund", refFund);
    rec.insert("night", qint32(night));
    rec.insert("break", qint32(brk));
    rec.insert("bonus", qint32(bonus));
    rec.insert("workDays", qint32(workDays));
    rec.insert("holidays", qint32(holidays));
    rec.insert("wFond", qint32(workingDaysInWeek(grpDays) * avgFund));
    rec.insert("ref_workDays", qint32(refWorkDays));
    rec.insert("ref_holidays", qint32(refHolidays));
    rec.insert("ref_wFond", quint32(workingDaysInWeek(m_freeRefDays) * refFund));
    rec.insert("ref_fond", refFondSum);
    rec.insert("curSaldo", curSaldo);
    rec.insert("planSaldo", planSaldo);
    qint32 totalSaldo;
    switch (m_saldoMode) {
    case 0:
        totalSaldo = closingSaldo + planSaldo;
        break;
    case 1:
    case 2: {
        const qint32 overall = qint32(work) + qint32(getOveralSaldoSum(uid, month))
                + (qint32(credits) - qint32(workedFundHolidays)) * qint32(dayFund);
        const qint32 base = (m_saldoMode == 2 && refFund) ? qint32(refFondSum) : qint32(fundSum);
        totalSaldo = overall - base - (saldoP + saldoC);
        break;
    }
    default:
        totalSaldo = closingSaldo;
    }
    rec.insert("totalSaldo", totalSaldo);
    rec.insert("workDaysVal", workDaysVal);
    rec.insert("day6sum", qint32(day6));
    rec.insert("day7sum", qint32(day7));
    rec.insert("holidayFond", grpNoHolidays ? 0 : qint32(fundHolidays * dayFund));
    rec.insert("holidaySum", holidaySum);
    rec.insert("wta", wta);
    rec.insert("wtaPlus", wtaPlus);
    rec.insert("wtaMinus", wtaMinus);
    rec.insert("wtaTotal", calculateWtaTotal(uid, month, wta));
    rec.insert("readiness", readiness);
    rec.insert("readWorked", readWorked);
    return rec;
}

int AttenMonthCalculator::calculateWtaTotal(uint uid, uint month, int monthWta) const
{
    if (m_debugLevel >= 2)
        qDebug("AttenMonthCalculator::calculateWtaTotal(%u, %u, %i)", uid, month, monthWta);
    int result = monthWta;
    bool found = false;
    const auto mStatement = statement(
        QStringLiteral("SELECT wtaTotal FROM atten_month WHERE uid = ? AND month = ? AND wtaTotal IS NOT NULL"));
    QSqlQuery &m = *mStatement;
    m.addBindValue(uid);
    m.addBindValue(previousMonth(month));
    if (!m.exec()) {
        qCritical("AttenMonthCalculator::calculateWtaTotal [atten_month] - exec failed with ERROR: %s", qPrintable(err(m)));
    } else if (m.next()) {
        result = m.value(0).toInt() + monthWta;
        found = true;
    }
    if (!found) {
        const auto aStatement = statement(
            QStringLiteral("SELECT SUM(%1) FROM atten a WHERE a.uid = ? AND a.month < ?").arg(wtaDayExpr("a")));
        QSqlQuery &a = *aStatement;
        a.addBindValue(uid);
        a.addBindValue(month);
        if (!a.exec())
            qCritical("AttenMonthCalculator::calculateWtaTotal [atten] - exec failed with ERROR: %s", qPrintable(err(a)));
        else if (a.next())
            result = a.value(0).toInt() + monthWta;
    }
    if (m_debugLevel >= 3)
        qDebug("AttenMonthCalculator::calculateWtaTotal(%u, %u, %i) totalWta: %i", uid, month, monthWta, result);
    return result;
}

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
    q.addBindValue(uid);
    q.addBindValue(qlonglong(start));
    q.addBindValue(qlonglong(start));
    q.addBindValue(qlonglong(end));
    uint result = 0;
    if (!q.exec())
        qCritical("AttenMonthCalculator::getOveralSaldoSum - exec failed with ERROR: %s", qPrintable(err(q)));
    else if (q.next())
        result = q.value(0).toUInt();
    if (m_debugLevel >= 2)
        qDebug("AttenMonthCalculator::getOveralSaldoSum(%u, %u): %u (%s)", uid, month, result,
               qPrintable(tsToTimeString(result, 3, false)));
    return result;
}

bool AttenMonthCalculator::checkAttenMonthStatus(uint uid, uint month) const
{
    if (m_debugLevel >= 2)
        qDebug("AttenMonthCalculator::checkAttenMonthStatus(%u, %u)", uid, month);
    const auto qStatement = statement(QStringLiteral("SELECT status FROM atten_month WHERE uid = ? AND month = ?"));
    QSqlQuery &q = *qStatement;
    q.addBindValue(uid);
    q.addBindValue(month);
    if (!q.exec()) {
        qCritical("AttenMonthCalculator::checkAttenMonthStatus - exec failed with ERROR: %s", qPrintable(err(q)));
        return false;
    }
    return !q.next() || q.value(0).toUInt() == 0;
}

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
        qCritical("AttenMonthCalculator::getMonthWta - exec failed with ERROR: %s", qPrintable(err(q)));
        return 0;
    }
    return q.next() ? q.value(0).toInt() : 0;
}

int AttenMonthCalculator::createAttenMonthRecords(const QMap<uint, QSet<uint>> &months, bool force)
{
    qDebug("AttenMonthCalculator::createAttenMonthRecords()");
    if (months.isEmpty())
        return -1;
    m_lastError = QSqlError();
    if (!m_settingsHeld)
        m_settingsHeld = loadGlobalSettings() && m_holdSettings;

    QList<QPair<uint, uint>> work;
    for (auto it = months.cbegin(); it != months.cend(); ++it) {
        if (it.key() == 0) {
            qWarning("AttenMonthCalculator::createAttenMonthRecords - ZERO User ID in months!:");
            continue;
        }
        QList<uint> ms(it.value().cbegin(), it.value().cend());
        std::sort(ms.begin(), ms.end());
        for (uint m : ms)
            if (m)
                work.append({it.key(), m});
    }
    const uint n = uint(work.size());
    int written = 0;

    const bool tx = !m_inOuter && m_db.transaction();
    if (tx || m_inOuter) {
        const QStringList &cols = columns();
        QStringList names, holders, updates;
        for (const QString &c : cols) {
            names << QStringLiteral("`%1`").arg(c);
            holders << QStringLiteral("?");
            updates << QStringLiteral("`%1`=VALUES(`%1`)").arg(c);
        }
        const QString sql = QStringLiteral("INSERT INTO atten_month (%1) VALUES(%2) ON DUPLICATE KEY UPDATE %3")
                                .arg(names.join(','), holders.join(','), updates.join(','));
        for (uint i = 0; i < n && !m_lastError.isValid(); ++i) {
            const uint uid = work.at(int(i)).first;
            const uint month = work.at(int(i)).second;
            emit createAttenMonthRecordsProgress(i, n, uid, month);
            if (!force && !checkAttenMonthStatus(uid, month))
                continue;
            QVariantMap rec = collectAttenMonthData(uid, month);
            if (rec.isEmpty())
                continue;
            if (m_useAdminId) {
                rec.insert("editorID", m_adminId);
                rec.insert("edited", uint(QDateTime::currentSecsSinceEpoch()));
            }
            if (rec.value("uid").toUInt() != uid || rec.value("month").toUInt() == 0 || rec.value("days").toUInt() == 0) {
                qWarning("AttenMonthCalculator::createAttenMonthRecords - invalid DATA (uid: %u, month: %u, days: %u)!",
                         rec.value("uid").toUInt(), rec.value("month").toUInt(), rec.value("days").toUInt());
                continue;
            }
            rec.insert("acv", m_kalvetVersion.isEmpty() ? QVariant() : QVariant(m_kalvetVersion));
            const auto qStatement = statement(sql);
            QSqlQuery &q = *qStatement;
            for (const QString &c : cols) {
                const QVariant v = rec.value(c);
                if (v.isNull())
                    q.addBindValue(QVariant());
                else if (c == QLatin1String("acv"))
                    q.addBindValue(v.toString());
                else if (c == QLatin1String("vouchers"))
                    q.addBindValue(v.toDouble());
                else
                    q.addBindValue(v.toLongLong());
            }
            if (!q.exec()) {
                qCritical("AttenMonthCalculator::createAttenMonthRecords - exec failed with ERROR: %s", qPrintable(err(q)));
                if (m_debugLevel >= 1)
                    qInfo("AttenMonthCalculator::createAttenMonthRecords() - SQL: %s", qPrintable(sql));
                continue;
            }
            ++written;
        }
        // One failed record fails them all: nothing of this call is stored, and the count says so.
        if (tx && m_lastError.isValid()) {
            qCritical("AttenMonthCalculator::createAttenMonthRecords - a statement failed, rolled back");
            m_db.rollback();
            written = 0;
        } else if (tx && !m_db.commit()) {
            m_lastError = m_db.lastError();
            qCritical("AttenMonthCalculator::createAttenMonthRecords - COMMIT failed, rolled back: %s",
                      qPrintable(m_db.lastError().text()));
            m_db.rollback();
            written = 0;
        } else if (m_lastError.isValid()) {
            written = 0;
        }
    } else {
        m_lastError = m_db.lastError();
        qCritical("AttenMonthCalculator::createAttenMonthRecords - cannot start a transaction: %s",
                  qPrintable(m_lastError.text()));
    }
    emit createAttenMonthRecordsProgress(n, n, uint(written), 0);
    return written;
}

bool AttenMonthCalculator::createAttenMonthRecord(uint uid, uint month, bool force)
{
    if (m_debugLevel >= 2)
        qDebug("AttenMonthCalculator::createAttenMonthRecord(uid: %u, month: %u, force: %s)", uid, month,
               force ? "YES" : "NO");
    QMap<uint, QSet<uint>> req;
    req.insert(uid, {month});
    return createAttenMonthRecords(req, force) == 1;
}

int AttenMonthCalculator::createAbsentAttenMonthRecords()
{
    if (m_debugLevel >= 2)
        qDebug("AttenMonthCalculator::createAbsentAttenMonthRecords()");
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT a.uid, a.month FROM atten a LEFT JOIN atten_month am ON am.uid=a.uid AND "
                               "am.month = a.month WHERE am.id IS NULL GROUP BY uid, month"))) {
        qCritical("AttenMonthCalculator::createAbsentAttenMonthRecords - exec failed with ERROR: %s", qPrintable(err(q)));
        return -1;
    }
    QMap<uint, QSet<uint>> req;
    int count = 0;
    while (q.next()) {
        const uint uid = q.value(0).toUInt();
        const uint month = q.value(1).toUInt();
        if (!uid || !month)
            continue;
        req[uid].insert(month);
        ++count;
    }
    if (m_debugLevel >= 1)
        qInfo("AttenMonthCalculator::createAbsentAttenMonthRecords() - found %i row(s)", count);
    if (count == 0)
        return 0;
    const int created = createAttenMonthRecords(req, true);
    if (m_debugLevel >= 1)
        qInfo("AttenMonthCalculator::createAbsentAttenMonthRecords() - created %i record(s)", created);
    return created;
}

int AttenMonthCalculator::calculateAbsentWtaTotal()
{
    if (m_debugLevel >= 2)
        qDebug("AttenMonthCalculator::calculateAbsentWtaTotal()");
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT uid, month FROM atten_month WHERE wtaTotal IS NULL ORDER BY uid, month"))) {
        qCritical("AttenMonthCalculator::calculateAbsentWtaTotal - exec failed with ERROR: %s", qPrintable(err(q)));
        return -1;
    }
    QList<QPair<uint, uint>> pairs;
    while (q.next())
        pairs.append({q.value(0).toUInt(), q.value(1).toUInt()});
    if (pairs.isEmpty())
        return 0;

    const int n = int(pairs.size());
    QVariantList totals, uids, months;
    int running = 0;
    uint previous = 0;
    for (int i = 0; i < n; ++i) {
        const uint uid = pairs.at(i).first;
        const uint month = pairs.at(i).second;
        emit calculateAbsentWtaTotalProgress(i, n, uid, month);
        if (uid == previous)
            running += getMonthWta(uid, month);
        else
            running = calculateWtaTotal(uid, month, getMonthWta(uid, month));
        totals << running;
        uids << uid;
        months << month;
        previous = uid;
    }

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
        qCritical("AttenMonthCalculator::calculateAbsentWtaTotal - prepare failed! ERROR: %s", qPrintable(err(u)));
        if (tx)
            rollback();
        return -2;
    }
    u.addBindValue(totals);
    u.addBindValue(uids);
    u.addBindValue(months);
    if (!u.execBatch()) {
        qCritical("AttenMonthCalculator::calculateAbsentWtaTotal - execBatch failed! ERROR: %s", qPrintable(err(u)));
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
