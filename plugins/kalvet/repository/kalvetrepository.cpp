// KalvetRepository: the connection, the run's day and the person's unit of writes.
#include "kalvetrepository.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <limits>

#include "funds/attenmonthcalculator.h"
#include "repository/sqlhelpers.h"

using namespace KalvetSql;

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
        m_statements.revalidate(m_db);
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
