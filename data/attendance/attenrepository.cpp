/*
 * Marks calculated days as checked, has the month record behind them rebuilt, and reads stored
 * month records into keyed sums. A check runs from a text of row ids through parseIds into an
 * UPDATE; the variant with uid and month then calls recalculateAttenMonth, which needs a
 * calculator. On the reading side load fetches one person and loadMany many, and both build their
 * sums through monthSums, so keys and rounding agree.
 */
#include "attenrepository.h"

#include "currentadmin.h"
#include "funds/attenmonthcalculator.h"
#include "processglobals.h"
#include "texthelpers.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

AttenRepository::AttenRepository(AttenMonthCalculator *calculator)
    : calculator(calculator)
{
}

// Empty parts are skipped but blank ones are not: "5,,7," gives 5 and 7, while "5, ,7" fails at
// the blank. An empty text succeeds with an empty list, so setDayChecked tests the list as well.
// After a failure `out` still holds the ids read before the bad item.
bool AttenRepository::parseIds(const QString &ids, QList<uint> *out)
{
    out->clear();
    for (const QString &part : ids.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const uint id = part.trimmed().toUInt(&ok);
        if (!ok)
            return false;
        *out << id;
    }
    return true;
}

// True when at least one unlocked row was newly checked or is checked already; locked rows are
// passed over. With ids "7,8", 7 locked and 8 open, row 8 is checked and the result is true.
bool AttenRepository::setDayChecked(const QString &ids)
{
    if (Tarvo::debugLevel() > 1)
        qDebug().noquote() << "AttenRepository::setDayChecked(" << ids << ")";
    QList<uint> list;
    if (!parseIds(ids, &list)) {
        qWarning().noquote() << "AttenRepository::setDayChecked() - not a list of ids:" << ids;
        return false;
    }
    if (list.isEmpty())
        return false;
    const QString sql = QStringLiteral("UPDATE atten SET checked = 1 WHERE id IN (%1) AND `lock` = 0")
                            .arg(idPlaceholders(list.size()));
    QSqlQuery q(db.isValid() ? db : QSqlDatabase::database());
    q.prepare(sql);
    bindIds(q, list);
    if (!q.exec()) {
        qCritical().noquote() << "AttenRepository::setDayChecked() - SQL ERROR:" << q.lastError().text()
                              << "\nSQL:" << sql << ids;
        return false;
    }
    if (q.numRowsAffected() > 0)
        return true;
    // Rows already checked change nothing and are no failure; only locked or missing rows are. (A
    // day checked meanwhile by another administrator was reported as a failed operation.)
    const QString check = QStringLiteral("SELECT 1 FROM atten WHERE id IN (%1) AND `lock` = 0 AND checked = 1 LIMIT 1")
                              .arg(idPlaceholders(list.size()));
    q.prepare(check);
    bindIds(q, list);
    if (!q.exec()) {
        qCritical().noquote() << "AttenRepository::setDayChecked() - SQL ERROR:" << q.lastError().text()
                              << "\nSQL:" << check << ids;
        return false;
    }
    return q.next();
}

// The id variant also returns true for days checked earlier, so the month is rebuilt then too. A
// failed rebuild is only logged; the return value speaks of the checking alone.
bool AttenRepository::setDayChecked(uint uid, uint month, const QString &ids)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << "AttenRepository::setDayChecked( uid:" << uid << ", month:" << month << ", ids:" << ids
                           << ")";
    const bool changed = setDayChecked(ids);
    if (changed)
        recalculateAttenMonth(uid, month);
    return changed;
}

void AttenRepository::recalculateAttenMonth(uint uid, uint month)
{
    if (Tarvo::debugLevel())
        qDebug("AttenRepository::recalculateAttenMonth(uid: %u, month: %u)", uid, month);
    if (!calculator) {
        qCritical("AttenRepository::recalculateAttenMonth(uid: %u, month: %u) - AttenMonthCalculator is not "
                  "initialized!",
                  uid, month);
        return;
    }
    if (!uid || !month)
        return;
    calculator->setUseAdminId(true, curAdmin.aid);
    if (!calculator->createAttenMonthRecord(uid, month, false))
        qWarning("AttenRepository::recalculateAttenMonth() - createAttenMonthRecord FAILED!");
}

QSqlDatabase AttenMonthLoader::db;

AttendanceSums AttenMonthLoader::load(uint uid, uint month, QString *acv, int *result)
{
    return load(uid, month, acv, result, db);
}

// An invalid parameter, a failed query and a missing record all return empty sums; only `result`
// tells the last two apart. For a zero uid or month it is left untouched, so set it before the
// call. `acv` is written only when a record was found.
AttendanceSums AttenMonthLoader::load(uint uid, uint month, QString *acv, int *result, const QSqlDatabase &connection)
{
    AttendanceSums sums;
    if (!uid || !month) {
        qWarning("AttenMonthLoader::load(uid: %u, month: %u) - invalid parameter(s)!", uid, month);
        return sums;
    }
    // (a default-constructed handle: the program's default connection)
    QSqlQuery q(connection.isValid() ? connection : QSqlDatabase::database());
    q.prepare(QStringLiteral("SELECT * FROM atten_month WHERE uid = ? AND month = ?"));
    q.addBindValue(uid);
    q.addBindValue(month);
    if (!q.exec()) {
        qCritical("AttenMonthLoader::load(%u, %u) - SQL ERROR [%s]: %s", uid, month,
                  qPrintable(q.lastError().nativeErrorCode()), qPrintable(q.lastError().text()));
        if (result)
            *result = -1;
        return sums;
    }
    if (!q.next()) {
        if (result)
            *result = 0;
        return sums;
    }
    sums = monthSums(q, acv);
    if (result)
        *result = 1;
    return sums;
}

bool AttenMonthLoader::loadMany(const QList<uint> &uids, uint month, QHash<uint, AttendanceSums> *out,
                                const QSqlDatabase &db)
{
    out->clear();
    // IN () with nothing inside is a syntax error, so an empty list ends here, as a success with
    // an empty hash.
    if (uids.isEmpty())
        return true;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM atten_month WHERE month = ? AND uid IN (%1)").arg(idPlaceholders(uids.size())));
    q.addBindValue(month);
    bindIds(q, uids);
    if (!q.exec()) {
        qCritical("AttenMonthLoader::loadMany(%u) - SQL ERROR [%s]: %s", month,
                  qPrintable(q.lastError().nativeErrorCode()), qPrintable(q.lastError().text()));
        return false;
    }
    const int uidColumn = q.record().indexOf(QStringLiteral("uid"));
    while (q.next())
        out->insert(q.value(uidColumn).toUInt(), monthSums(q, nullptr));
    return true;
}

// The query must stand on a row. Values are rounded to the nearest whole number, halves away from
// zero (7.5 gives 8, -7.5 gives -8); a NULL or absent column gives 0 and its key is still
// inserted.
AttendanceSums AttenMonthLoader::monthSums(const QSqlQuery &q, QString *acv)
{
    AttendanceSums sums;
    const QSqlRecord rec = q.record();
    const auto col = [&](const char *name) {
        const QVariant v = q.value(rec.indexOf(QLatin1String(name)));
        return v.isNull() ? 0 : qint32(std::lround(v.toDouble()));
    };
    // Key first, then column, and some names cross over: the key saldo comes from totalSaldo,
    // while the column saldo goes to realSaldo. Likewise the key holidays comes from holidayFond
    // and the column holidays goes to holidaysCount. Evening out the names would change what
    // callers read.
    static const char *const plain[][2] = {
        {"id", "id"}, {"uid", "uid"}, {"month", "month"}, {"gid", "gid"}, {"status", "status"}, {"days", "days"},
        {"oks", "oks"}, {"checks", "checks"}, {"realSaldo", "saldo"}, {"refFund", "refFund"}, {"monthFund", "fond"},
        {"work", "work"}, {"vouchers", "vouchers"}, {"saldo_p", "saldo_p"}, {"saldo_c", "saldo_c"},
        {"night", "night"}, {"lunchBreakSum", "break"}, {"bonus", "bonus"}, {"workdaysCount", "workDays"},
        {"holidaysCount", "holidays"}, {"weekFund", "wFond"}, {"workdaysRefCount", "ref_workDays"},
        {"holidaysRefCount", "ref_holidays"}, {"holidaysInWeekRefCnt", "ref_holidays"},
        {"refWeekFund", "ref_wFond"}, {"refMonthFund", "ref_fond"}, {"curSaldo", "curSaldo"},
        {"plan_saldo", "planSaldo"}, {"saldo", "totalSaldo"}, {"workdays", "workDaysVal"},
        {"freeDay_6", "day6sum"}, {"freeDay_7", "day7sum"}, {"holidays", "holidayFond"},
        {"holidaysWorked", "holidaySum"}};
    for (const auto &p : plain)
        sums.insert(QLatin1String(p[0]), col(p[1]));
    sums.insert(QStringLiteral("weekends"), col("day6sum") + col("day7sum"));
    const qint32 days = col("days");
    // Whole-number division drops the remainder: a fond of 1000 over 3 days gives 333. Without
    // days the result is 0, which avoids dividing by zero.
    sums.insert(QStringLiteral("avgDayFund"), days > 0 ? col("fond") / days : 0);
    for (const auto &p : {std::pair{"wta", "wta"}, {"wta_p", "wtaPlus"}, {"wta_m", "wtaMinus"},
                          {"readiness", "readiness"}, {"wore", "readWorked"}, {"wtaTotal", "wtaTotal"}})
        sums.insert(QLatin1String(p.first), col(p.second));
    if (acv)
        *acv = q.value(rec.indexOf(QStringLiteral("acv"))).toString();
    return sums;
}
