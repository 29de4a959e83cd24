// KalvetRepository: batches of people in one transaction.
#include "kalvetrepository.h"
#include "kalvetrepository_p.h"

#include <QDebug>
#include <QMutexLocker>
#include <QSqlError>

#include "sqlretry.h"

using namespace KalvetSql;
using namespace KalvetRepositoryRows;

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
