// KalvetRepository: the person's calculation mark and its owner lock.
#include "kalvetrepository.h"
#include "kalvetrepository_p.h"

#include <QDebug>
#include <QMutexLocker>
#include <QSqlError>

using namespace KalvetSql;
using namespace KalvetRepositoryRows;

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
