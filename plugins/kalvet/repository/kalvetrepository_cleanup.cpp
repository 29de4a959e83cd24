// KalvetRepository: the clean-ups of a person's rows.
#include "kalvetrepository.h"
#include "kalvetrepository_p.h"

#include <QDebug>
#include <QMutexLocker>
#include <QSqlError>

using namespace KalvetSql;
using namespace KalvetRepositoryRows;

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
    // A day it already wrote so stays as it is (unless locked), with its reference fund. Emptied
    // of its times alone, such a day kept its account and balance, which the month's sums went on
    // counting: a wrong balance for days outside the contract.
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
    // The group of a month goes with the month's days: left, it named a group for a month before
    // the employment, which a calculation from scratch never writes.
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
