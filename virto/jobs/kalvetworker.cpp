#include "kalvetworker.h"

#include "dbmanager/dbmanager.h"
#include "descriptors.h"
#include "engine/kalvet.h"
#include "funds/fundsrepository.h"
#include "ikalvetplugin.h"
#include "repository/kalvetrepository.h"
#include "schemaguard.h"
#include "sqlretry.h"
#include "tarvodbsettings.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {
QAtomicInteger<uint> workerCounter;

quint8 childLevel(quint8 level)
{
    return level ? quint8(level - 1) : 0;
}
} // namespace

KalvetWorker::KalvetWorker(IKalvetPlugin *calcInterface, unsigned char debugLevel, QObject *parent)
    : QObject(parent), debugLevel(debugLevel), m_number(++workerCounter), calcInterface(calcInterface)
{
    setAutoDelete(false);
    if (debugLevel)
        qDebug("KalvetWorker #%u created", m_number);
}

KalvetWorker::~KalvetWorker()
{
    releaseConnections();
}

void KalvetWorker::releaseConnections()
{
    // The engine and the repositories hold handles of the connection: they go first.
    delete static_cast<QObject *>(engine);
    engine = nullptr;
    repository = nullptr;
    delete static_cast<QObject *>(fundsRepository);
    fundsRepository = nullptr;
    initialized = false;
    calcDb.close();
    calcDb = QSqlDatabase();
    sourceDb = QSqlDatabase();
    calcToken.clear();
    for (const QString &name : qAsConst(ownNames)) {
        if (QSqlDatabase::contains(name)) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }
    ownNames.clear();
}

void KalvetWorker::run()
{
    if (debugLevel > 1)
        qDebug("KalvetWorker::run()  #%u thread: %p", m_number, (void *)QThread::currentThreadId());
    start();
}

void KalvetWorker::setDB(QSqlDatabase aDB)
{
    if (debugLevel)
        qDebug("KalvetWorker::setDB(%s) #%u", qPrintable(aDB.databaseName()), m_number);
    QMutexLocker locker(&mutex);
    sourceDb = aDB;
}

void KalvetWorker::setJobs(const QList<KalvetJob> &list)
{
    if (debugLevel)
        for (const KalvetJob &j : list)
            qDebug("KalvetWorker::setJobs(%llu) #%u", j.jobId, m_number);
    QMutexLocker locker(&mutex);
    jobs = list;
    job = list.value(0);
}

void KalvetWorker::threadStarted()
{
    if (debugLevel > 1)
        qDebug("KalvetWorker::threadStarted() #%u", m_number);
}

void KalvetWorker::failJob(const QString &cause)
{
    if (failure.isEmpty())
        failure = cause;
}

void KalvetWorker::failAllJobs(const QString &cause)
{
    for (const RunJob &r : qAsConst(runJobs))
        emit jobFailed(uint(r.job.jobId), 0, cause);
    emit noNeedCalculation();
}

void KalvetWorker::start()
{
    failure.clear();
    runJobs.clear();
    for (const KalvetJob &j : qAsConst(jobs)) {
        RunJob r;
        r.job = j;
        runJobs << r;
    }
    runPeople.clear();
    runJobsOf.clear();
    runStarted = false;
    runCount = 0;
    countsTaken = false;
    everStarted = false;
    if (debugLevel > 1)
        qDebug("KalvetWorker::start()  #%u on DB: '%s'; JOB: %llu; thread: %p", m_number,
               qPrintable(calcDb.databaseName()), job.jobId, (void *)QThread::currentThreadId());
    if (ServiceStop::requested()) {
        failAllJobs(QStringLiteral("the service stops"));
        return;
    }
    if (!initialized)
        init();
    if (!engine) {
        qWarning("KalvetWorker #%u: Attendance Calculator not initialized - exiting!", m_number);
        failAllJobs(QStringLiteral("the calculation is not available"));
        return;
    }
    if (!resolveTenantDatabase()) {
        failAllJobs(QStringLiteral("the database of the job's token is not available"));
        return;
    }
    prepareDatabaseConnections();
    if (!checkConnection()) {
        qCritical("KalvetWorker #%u: database NOT open - exiting!", m_number);
        qDebug() << "schema:" << calcDb.databaseName() << " connection name:" << calcDb.connectionName();
        qCritical("KalvetWorker #%u: JOB %llu not calculated, database NOT available: %s", m_number, job.jobId,
                  qPrintable(failure));
        failAllJobs(failure);
        return;
    }
    // A half-done upgrade calculates nothing: its tables and rows are neither the old nor the new.
    QString schema = SchemaGuard::check(calcDb, calcDb.databaseName());
    // A session lost while the schema was read says nothing of the schema: read it on a new one.
    const QDeadlineTimer schemaDeadline(ReconnectWindowMs);
    while (!schema.isEmpty() && sessionId() < 0 && reconnect(schemaDeadline))
        schema = SchemaGuard::check(calcDb, calcDb.databaseName());
    if (!schema.isEmpty()) {
        failAllJobs(QStringLiteral("nothing is calculated: ") + schema);
        return;
    }
    setActive(true);
    bool hasPeople = false;
    if (!prepareRun(true, &hasPeople)) {
        qCritical("KalvetWorker #%u: JOB %llu not calculated, the database did not come back: %s", m_number,
                  job.jobId, qPrintable(failure));
        failAllJobs(failure.isEmpty() ? QStringLiteral("the database is not available") : failure);
        endCalculation();
        return;
    }
    if (!hasPeople) {
        // A part of a spread job without people of its own.
        slotNoNeedCalculation();
        return;
    }
    runEngine();
}

bool KalvetWorker::prepareRun(bool first, bool *hasPeople)
{
    const QDeadlineTimer deadline(ReconnectWindowMs);
    forever {
        if (!reconnect(deadline))
            return false;
        repository->setDatabase(calcDb, false);
        fundsRepository->setDatabase(calcDb, false);
        fundsRepository->init();
        if (first) {
            loadKalvetSettings(calcDb);
            *hasPeople = prepareData();
        }
        // Settings, funds and people read on a connection that went away meanwhile may be
        // partial: read again on a new one.
        if (sessionId() >= 0)
            return true;
        qWarning("KalvetWorker #%u: the database connection was lost while JOB %llu was prepared - preparing again",
                 m_number, job.jobId);
        if (deadline.hasExpired() || ServiceStop::requested())
            return false;
    }
}

void KalvetWorker::runEngine()
{
    int idle = 0;
    forever {
        const qint64 session = sessionId();
        runPeople.clear();
        runStarted = false;
        runCount = 0;
        roundProgress = 0;
        roundFailures = 0;
        roundFailedPeople.clear();
        roundStopped = false;
        roundSelected = false;
        engineRunning = true;
        engine->calculateAll();
        engineRunning = false;
        // A job whose people this round took up again, or found stored already, no longer owes
        // an earlier round's failure.
        for (RunJob &r : runJobs)
            if (!r.leftBy.isEmpty() && (takenUp(r) || storedBefore(r) || takenUpOrStored(r)))
                r.leftBy.clear();
        freeBeforeRound.clear();
        if (!roundStopped && roundFailures == 0)
            break;
        // A stopping service starts no new round: the people left stay due.
        if (ServiceStop::requested()) {
            qWarning("KalvetWorker #%u: the service stops - JOB %llu leaves the people it did not calculate due",
                     m_number, job.jobId);
            break;
        }
        // Only a lost session is worth a new round; any other failure would meet the same.
        if (session >= 0 && sessionId() == session)
            break;
        idle = roundProgress > roundFailures ? 0 : idle + 1;
        if (idle >= MaxRoundsWithoutProgress) {
            qCritical("KalvetWorker #%u: JOB %llu - %d rounds in a row lost the connection without calculating "
                      "anybody; the people left stay due",
                      m_number, job.jobId, idle);
            break;
        }
        qWarning("KalvetWorker #%u: the database connection was lost during JOB %llu - the people left are "
                 "calculated again",
                 m_number, job.jobId);
        if (!prepareRun(false, nullptr)) {
            qCritical("KalvetWorker #%u: the database did not come back within %d s - JOB %llu leaves people due",
                      m_number, ReconnectWindowMs / 1000, job.jobId);
            break;
        }
        // The people a round left are the next round's: what they failed is asked again.
        QSet<quint32> left = roundFailedPeople;
        for (int i = qMax(0, roundProgress); i < runPeople.size(); ++i)
            left.insert(runPeople.at(i));
        for (RunJob &r : runJobs) {
            r.done = qMax(0, r.done - int(r.failedPeople));
            r.failedPeople = 0;
            if (!r.failure.isEmpty()) {
                r.leftBy = r.failure;
                if (r.uids.isEmpty())
                    r.leftPeople = left;
            }
            r.failure.clear();
        }
        // A lost session holds its people until the server has ended it: the next round would
        // not find them due. Once they are free, a person it does not find due is stored.
        QSet<quint32> owed;
        for (const RunJob &r : qAsConst(runJobs))
            if (!r.leftBy.isEmpty())
                owed.unite(owedPeople(r));
        freeBeforeRound = waitUntilFree(owed, QDeadlineTimer(OwnerWaitMs));
    }
    // A later round may not take up the people an earlier one left (a lost session's lock
    // still held, so they are not found due): such a job keeps that round's failure, its
    // people stay due.
    for (RunJob &r : runJobs)
        if (r.failure.isEmpty() && !r.leftBy.isEmpty()) {
            r.failure = r.leftBy;
            r.failedPeople = uint(qMax(1, r.count - r.done));
        }
    finishRun();
}

bool KalvetWorker::takenUp(const RunJob &r) const
{
    // A job taking everybody is taken up by a round that began every one of those left (or,
    // when no round named them, by any round that began).
    if (r.uids.isEmpty()) {
        if (r.leftPeople.isEmpty())
            return runStarted;
        const QSet<quint32> began(runPeople.cbegin(), runPeople.cend());
        return began.contains(r.leftPeople);
    }
    for (quint32 uid : r.uids)
        if (runPeople.contains(uid))
            return true;
    return false;
}

QSet<quint32> KalvetWorker::owedPeople(const RunJob &r)
{
    return r.uids.isEmpty() ? r.leftPeople : QSet<quint32>(r.uids.cbegin(), r.uids.cend());
}

QSet<quint32> KalvetWorker::waitUntilFree(const QSet<quint32> &people, const QDeadlineTimer &deadline)
{
    if (people.isEmpty())
        return {};
    const qint64 session = sessionId();
    if (session < 0)
        return {};
    QSet<quint32> free, held = people;
    forever {
        for (auto it = held.begin(); it != held.end();) {
            if (repository->getPersonCalc(*it) == 0) {
                free.insert(*it);
                it = held.erase(it);
            } else {
                ++it;
            }
        }
        // A failed question answers 0 as well: nothing of it counts without the same session.
        if (sessionId() != session)
            return {};
        if (held.isEmpty() || deadline.hasExpired() || QThread::currentThread()->isInterruptionRequested()
            || ServiceStop::requested())
            return free;
        QThread::msleep(50);
    }
}

bool KalvetWorker::storedBefore(const RunJob &r) const
{
    if (!roundSelected)
        return false;
    const QSet<quint32> owed = owedPeople(r);
    if (owed.isEmpty())
        return false;
    for (quint32 uid : owed)
        if (!freeBeforeRound.contains(uid) || runPeople.contains(uid))
            return false;
    return true;
}

bool KalvetWorker::takenUpOrStored(const RunJob &r) const
{
    // A job taking everybody whose left people this round partly took up (a failure among them
    // is this round's) and partly found stored.
    if (!r.uids.isEmpty() || r.leftPeople.isEmpty() || !roundSelected)
        return false;
    const QSet<quint32> began(runPeople.cbegin(), runPeople.cend());
    for (quint32 uid : r.leftPeople)
        if (!began.contains(uid) && !freeBeforeRound.contains(uid))
            return false;
    return true;
}

void KalvetWorker::finishRun()
{
    if (everStarted) {
        for (const RunJob &r : qAsConst(runJobs))
            if (!r.failure.isEmpty())
                emit jobFailed(uint(r.job.jobId), r.failedPeople, r.failure);
        emit stopCalculation();
    } else {
        emit noNeedCalculation();
    }
    endCalculation();
}

void KalvetWorker::init()
{
    if (debugLevel > 1)
        qDebug("KalvetWorker::init() worker: %u", m_number);
    const quint8 level = childLevel(debugLevel);
    engine = calcInterface ? calcInterface->newCalculator() : nullptr;
    if (!engine)
        return;
    QObject *own = engine->ownRepository();
    if (!own || qstrcmp(own->metaObject()->className(), "KalvetRepository") != 0)
        qFatal("KalvetWorker::init() - KalvetRepository NOT initialized in Kalvet!!!");
    // The engine and its repository are one object family of the plug-in; the host only
    // reaches them through their virtual operations.
    repository = static_cast<KalvetRepository *>(own);
    repository->debugLevel = level;
    // The repository serves only this worker.
    repository->useMutex = false;
    // Waited for rather than skipped: a person another worker (or program) holds would be left
    // out, and his job reported done with him not calculated.
    repository->setOwnerWait(OwnerWaitMs / 1000);
    connect(engine, SIGNAL(startCalculation(int)), this, SLOT(slotStartCalculation(int)));
    connect(engine, SIGNAL(progressCalculation(int,int)), this, SLOT(slotProgressCalculation(int,int)));
    connect(engine, SIGNAL(stopCalculation()), this, SLOT(slotStopCalculation()));
    connect(engine, SIGNAL(noNeedCalculation()), this, SLOT(slotNoNeedCalculation()));
    // Jobs calculated together learn which of the run's people are theirs.
    if (!connect(engine, SIGNAL(peopleSelected(QList<quint32>)), this, SLOT(slotPeopleSelected(QList<quint32>))))
        qCritical("KalvetWorker #%u: the engine does not name its people", m_number);
    engine->setDebugLevel(level);
    fundsRepository = calcInterface->newFundsRepository(false, nullptr);
    if (fundsRepository) {
        fundsRepository->setParent(this);
        fundsRepository->setUseMutex(false);
        fundsRepository->setDebugLevel(level);
        // The batch shares the worker's connection (calcDb): it is written inside the person's
        // unit, and a failure of it drops the unit.
        fundsRepository->attachToCalculation(engine, own);
        connect(engine, SIGNAL(calculationFailed(uint,QString)), this, SLOT(slotCalculationFailed(uint,QString)));
    } else {
        delete static_cast<QObject *>(engine);
        engine = nullptr;
        repository = nullptr;
        return;
    }
    initialized = true;
}

bool KalvetWorker::sameDatabase(const QSqlDatabase &a, const QSqlDatabase &b)
{
    return a.databaseName() == b.databaseName() && a.driverName() == b.driverName()
           && a.hostName() == b.hostName() && a.port() == b.port() && a.userName() == b.userName()
           && a.password() == b.password();
}

// A tenant's job: the tenant's connection for this thread comes from the tenant manager; the
// worker calculates on its own clone of it, so the manager's one is closed again at once.
bool KalvetWorker::resolveTenantDatabase()
{
    if (job.token.isEmpty()) {
        calcToken.clear();
        return true;
    }
    if (job.token == calcToken && calcDb.isValid()) {
        sourceDb = calcDb;
        return true;
    }
    QSqlDatabase tenant = dbManager ? dbManager->getDatabase(job.token) : QSqlDatabase();
    if (!tenant.isValid()) {
        qCritical() << "KalvetWorker #" << m_number << ": database for token" << DBManager::tokenId(job.token)
                    << "is NOT valid - exiting!";
        return false;
    }
    const QString name = tenant.connectionName();
    tenant.close();
    if (!ownNames.contains(name)) {
        ownNames << name;
        emit usingConnectionName(name);
    }
    sourceDb = tenant;
    calcToken = job.token;
    return true;
}

void KalvetWorker::prepareDatabaseConnections()
{
    if (calcDb.isValid() && sameDatabase(sourceDb, calcDb)) {
        if (debugLevel > 1)
            qDebug("KalvetWorker::prepareDatabaseConnections(%s) #%u - databases are same",
                   qPrintable(sourceDb.databaseName()), m_number);
        return;
    }
    if (debugLevel > 1)
        qDebug("KalvetWorker::prepareDatabaseConnections(%s) #%u - BEGIN", qPrintable(sourceDb.databaseName()),
               m_number);
    closeConnections();
    const QString name = QStringLiteral("VIRTO.ACWorker-%1.%2:%3.%4")
                             .arg(m_number)
                             .arg(sourceDb.hostName())
                             .arg(sourceDb.port())
                             .arg(sourceDb.databaseName());
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (debugLevel)
            qInfo("KalvetWorker #%u cName: '%s' - changing database from '%s' to '%s'", m_number,
                  qPrintable(name), qPrintable(calcDb.databaseName()), qPrintable(db.databaseName()));
        db.close();
        db.setHostName(sourceDb.hostName());
        db.setPort(sourceDb.port());
        db.setDatabaseName(sourceDb.databaseName());
        db.setUserName(sourceDb.userName());
        db.setPassword(sourceDb.password());
        calcDb = db;
    } else {
        calcDb = QSqlDatabase::cloneDatabase(sourceDb, name);
        ownNames << name;
        emit usingConnectionName(name);
    }
    calcDb.setConnectOptions(KalvetRepository::withoutReconnect(calcDb.connectOptions()));
    if (debugLevel > 1)
        qDebug("KalvetWorker::prepareDatabaseConnections(%s) #%u - END", qPrintable(sourceDb.databaseName()),
               m_number);
}

bool KalvetWorker::openConnections()
{
    if (debugLevel > 1)
        qDebug("KalvetWorker::openConnections() #%u - BEGIN", m_number);
    const bool ok = openDatabaseConnection(calcDb);
    if (debugLevel > 1)
        qDebug("KalvetWorker::openConnections() #%u - END (%s)", m_number, ok ? "success" : "failed");
    return ok;
}

bool KalvetWorker::openDatabaseConnection(QSqlDatabase &db)
{
    if (!db.isOpen()) {
        if (debugLevel > 1)
            qDebug("KalvetWorker::openDatabaseConnection(%s) #%u DB name: %s", qPrintable(db.connectionName()),
                   m_number, qPrintable(db.databaseName()));
        if (!db.open() && db.lastError().isValid())
            qCritical() << "Open Database Error:" << db.lastError().text();
        // The client library opens its socket without close-on-exec.
        Descriptors::markCloseOnExec();
    }
    return db.isOpen();
}

void KalvetWorker::closeConnections()
{
    if (debugLevel > 1)
        qDebug("KalvetWorker::closeConnections() worker: %u", m_number);
    if (calcDb.isOpen())
        calcDb.close();
}

void KalvetWorker::setActive(bool value)
{
    qDebug() << "KalvetWorker::setActive(" << (value ? "true" : "false") << ")";
    active = value;
}

bool KalvetWorker::repositoriesLocked() const
{
    return (repository && repository->useMutex) || (fundsRepository && fundsRepository->useMutex());
}

void KalvetWorker::loadKalvetSettings(QSqlDatabase db)
{
    if (debugLevel > 1)
        qDebug("KalvetWorker::loadKalvetSettings() #%u thread: %p", m_number, (void *)QThread::currentThreadId());
    const QMap<QString, QVariant> v = TarvoDbSettings(db).variableGetMultiple(
        QStringList{QStringLiteral("useInterColumnCount"), QStringLiteral("attenPlusMonths"),
                    QStringLiteral("freeRefDays"), QStringLiteral("readinessPostProcess"),
                    QStringLiteral("realOperation"), QStringLiteral("useFlexi4Shifts"), QStringLiteral("pnInter"),
                    QStringLiteral("manualEntrance"), QStringLiteral("hidePseudoInters"),
                    QStringLiteral("groupsPlanEnabled"), QStringLiteral("viewBreakInterval"),
                    QStringLiteral("autoCreateBreak"), QStringLiteral("attendanceDetail.acceptLimit")});
    const auto flag = [&](const char *key) { return v.value(QLatin1String(key)).toString().toInt() != 0; };
    const auto number = [&](const char *key, uint def) {
        const auto it = v.constFind(QLatin1String(key));
        return it == v.constEnd() ? def : it.value().toString().toUInt();
    };
    KalvetSettings &s = engine->settings;
    s.todayMidnight = quint32(QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch());
    s.useInterColumnCount = flag("useInterColumnCount");
    s.attenPlusMonths = v.contains(QStringLiteral("attenPlusMonths")) ? quint8(number("attenPlusMonths", 0) + 1) : 1;
    s.freeRefDays = quint8(number("freeRefDays", 96));
    s.readinessPostProcess = flag("readinessPostProcess");
    s.realOperation = number("realOperation", 0);
    s.useFlexi4Shifts = flag("useFlexi4Shifts");
    s.pnInter = quint16(number("pnInter", 15));
    s.manualEntrance = flag("manualEntrance");
    s.hidePseudoInters = flag("hidePseudoInters");
    s.groupsPlanEnabled = flag("groupsPlanEnabled");
    s.viewBreakInterval = flag("viewBreakInterval");
    s.autoCreateBreak = flag("autoCreateBreak");
    // Read as the desktop reads it: without it a day the service calculates gets another limit
    // of worked time than the same day calculated on the desktop.
    s.workLimit = number("attendanceDetail.acceptLimit", 43200);
}

void KalvetWorker::slotPeopleSelected(QList<quint32> uids)
{
    runPeople = uids;
    roundSelected = true;
}

void KalvetWorker::slotStartCalculation(int count)
{
    if (debugLevel > 1)
        qDebug("KalvetWorker::slotStartCalculation() #%u - count: %i", m_number, count);
    runStarted = true;
    runCount = count;
    everStarted = true;
    if (countsTaken) {
        // A round again for the people an earlier one left: the jobs keep their counts.
        for (RunJob &r : runJobs)
            r.base = r.done;
        emit startCalculation(count);
        return;
    }
    countsTaken = count > 0;
    // A job takes up those of its people that the engine found due; a job with none of them
    // ends as one that had nothing to calculate (no start), unless the run itself found nobody.
    for (quint32 uid : qAsConst(runPeople))
        for (int i : runJobsOf.value(uid))
            ++runJobs[i].count;
    for (RunJob &r : runJobs) {
        if (r.uids.isEmpty())
            r.count = count;
        r.base = 0;
        if (r.count || !count)
            emit jobStarted(uint(r.job.jobId), r.count);
    }
    emit startCalculation(count);
}

void KalvetWorker::slotProgressCalculation(int n, int count)
{
    if (debugLevel > 1)
        qDebug("KalvetWorker::slotProgressCalculation() #%u - %i / %i", m_number, n, count);
    ++roundProgress;
    const QList<int> mine = runJobsOf.value(runPeople.value(n - 1));
    for (int i = 0; i < runJobs.size(); ++i) {
        RunJob &r = runJobs[i];
        if (r.uids.isEmpty())
            r.done = qMin(r.base + n, r.count);
        else if (mine.contains(i))
            r.done = qMin(r.done + 1, r.count);
        else
            continue;
        emit jobProgress(uint(r.job.jobId), r.done, r.count);
    }
    emit progressCalculation(n, count);
}

void KalvetWorker::slotCalculationFailed(uint uid, QString cause)
{
    if (uid) {
        ++roundFailures;
        roundFailedPeople.insert(uid);
    } else {
        roundStopped = true;
    }
    const QList<int> mine = runJobsOf.value(uid);
    for (int i = 0; i < runJobs.size(); ++i) {
        RunJob &r = runJobs[i];
        bool hit;
        if (uid) {
            // The person stays due.
            hit = r.uids.isEmpty() || mine.contains(i);
            if (hit)
                ++r.failedPeople;
        } else {
            // The run stopped: every job with people not yet done (or the run before it took
            // up anybody) leaves them due.
            hit = !countsTaken || r.done < r.count;
        }
        if (hit && r.failure.isEmpty())
            r.failure = cause;
    }
}

qint64 KalvetWorker::sessionId()
{
    if (!calcDb.isOpen())
        return -1;
    QSqlQuery q(calcDb);
    if (q.exec(QStringLiteral("SELECT CONNECTION_ID()")) && q.next()) {
        const qint64 id = q.value(0).toLongLong();
        // The statements of this session are the ones a stop ends.
        watchedSession.set(calcDb, id);
        return id;
    }
    return -1;
}

bool KalvetWorker::reconnect(const QDeadlineTimer &deadline)
{
    int pause = 100;
    forever {
        if (checkConnection())
            return true;
        if (deadline.hasExpired() || QThread::currentThread()->isInterruptionRequested() || ServiceStop::requested())
            return false;
        QThread::msleep(ulong(qMin<qint64>(pause, qMax<qint64>(1, deadline.remainingTime()))));
        pause = qMin(pause * 2, 2000);
    }
}

bool KalvetWorker::checkConnection()
{
    if (calcDb.isOpen()) {
        QSqlQuery ping(calcDb);
        if (ping.exec(QStringLiteral("SELECT 1")))
            return true;
        // The server went away since the last job (or restarted): a new session.
        calcDb.close();
    }
    if (openDatabaseConnection(calcDb))
        return true;
    failJob(calcDb.lastError().text());
    return false;
}

void KalvetWorker::slotStopCalculation()
{
    if (debugLevel > 1)
        qDebug("KalvetWorker::slotStopCalculation() #%u", m_number);
    // A round of runEngine: the jobs end once no round is left.
    if (engineRunning)
        return;
    for (const RunJob &r : qAsConst(runJobs))
        if (!r.failure.isEmpty())
            emit jobFailed(uint(r.job.jobId), r.failedPeople, r.failure);
    emit stopCalculation();
    endCalculation();
}

void KalvetWorker::slotNoNeedCalculation()
{
    if (debugLevel > 1)
        qDebug("KalvetWorker::slotNoNeedCalculation() #%u", m_number);
    if (engineRunning) {
        roundSelected = true;  // nobody was due
        return;
    }
    emit noNeedCalculation();
    endCalculation();
}

void KalvetWorker::doCalculate()
{
    if (debugLevel > 1)
        qDebug("KalvetWorker::doCalculate() worker: %u", m_number);
    if (!engine) {
        // One worker without its engine is no reason to end the service with all its tenants.
        qCritical("KalvetWorker::doCalculate() - calculator NOT initialized! (worker: %u)", m_number);
        return;
    }
    engine->calculateAll();
}

void KalvetWorker::beginFundsRepositoryBatch()
{
    if (debugLevel > 1)
        qDebug("KalvetWorker::beginFundsRepositoryBatch() worker: %u", m_number);
    if (fundsBatchActive)
        qWarning("KalvetWorker::beginFundsRepositoryBatch() - FundsRepository is ACTIVE!");
    fundsBatchActive = true;
    // The funds repository writes on the worker's own connection.
    if (calcDb.isValid() && !calcDb.isOpen() && !calcDb.open())
        qWarning("KalvetWorker::beginFundsRepositoryBatch() - cant open database for FundsRepository - ERROR: %s",
                 qPrintable(calcDb.lastError().text()));
}

void KalvetWorker::endFundsRepositoryBatch()
{
    if (debugLevel > 1)
        qDebug("KalvetWorker::endFundsRepositoryBatch() worker: %u", m_number);
    fundsBatchActive = false;
}

void KalvetWorker::endCalculation()
{
    if (debugLevel > 1)
        qDebug("KalvetWorker::endCalculation() worker: %u", m_number);
    watchedSession.clear();
    setActive(false);
}

// ---------------------------------------------------------------------------------------------
// Selection of the people of a job

QStringList KalvetWorker::getJobUids(QSqlDatabase db, const KalvetJob &aJob)
{
    if (debugLevel)
        qDebug() << "KalvetWorker::getJobUids(" << aJob.jobId << ")";
    QString sql;
    const QString id = QString::number(aJob.calcId);
    const QString day = QString::number(aJob.lastCalc);
    const auto allActive = [&]() {
        return aJob.lastCalc
                   ? QStringLiteral("SELECT uid FROM people WHERE status=1 AND (end IS NULL OR end > %1)").arg(day)
                   : QString();
    };
    switch (aJob.calcType) {
    case 1:
        sql = aJob.calcId <= 1 ? allActive() : QStringLiteral("SELECT uid FROM admins_people WHERE aid = %1").arg(id);
        break;
    case 2:
        sql = QStringLiteral("SELECT uid FROM people WHERE status = 1 AND gid = %1").arg(id);
        break;
    case 3:
        return {id};
    case 4:
        sql = QStringLiteral("SELECT DISTINCT uid FROM atten_data ad WHERE iid=%1 AND ad.from >= %2").arg(id, day);
        break;
    case 5:
        sql = QStringLiteral("SELECT uid FROM inters_data WHERE id=%1").arg(id);
        break;
    default:
        sql = allActive();
        break;
    }
    QStringList result;
    if (sql.isEmpty())
        return result;
    QSqlQuery q(db);
    if (q.exec(sql))
        while (q.next())
            result << q.value(0).toString();
    return result;
}

QStringList KalvetWorker::partOfJob(QSqlDatabase db, const KalvetJob &aJob, const QStringList &people, bool *ok)
{
    *ok = true;
    QStringList list = people;
    if (list.isEmpty()) {
        // Everybody who can be due: the calculation takes only people of these states.
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT uid FROM people WHERE status > 0"))) {
            *ok = false;
            return {};
        }
        while (q.next())
            list << q.value(0).toString();
    }
    const int parts = qBound(1, int(list.size() / qMax<quint32>(1, aJob.partMinimum)), int(aJob.parts));
    QStringList mine;
    for (const QString &uid : qAsConst(list))
        if (uid.toUInt() % uint(parts) == aJob.part)
            mine << uid;
    return mine;
}

bool KalvetWorker::prepareData()
{
    if (debugLevel > 1)
        qDebug("KalvetWorker::prepareData()  #%u", m_number);
    QStringList all;
    bool everybody = false;
    bool nobody = true;
    // Prepared again after a lost connection: nothing of the former try stays.
    runJobsOf.clear();
    for (RunJob &r : runJobs)
        r.uids.clear();
    QMap<qint64, QStringList> marks;  // day -> people whose mark moves back to it
    // A passage's person held by a run of another worker is marked once that run has stored
    // him: a run that read his passages before this one keeps its earlier last-calculated day,
    // the mark would not move it, and the run's end would take the passage as calculated.
    QList<QStringList> lists;
    QSet<quint32> passagePeople;
    for (const RunJob &r : qAsConst(runJobs)) {
        lists << getJobUids(calcDb, r.job);
        if (r.job.calcType == 5)
            for (const QString &uid : qAsConst(lists.last()))
                passagePeople.insert(uid.toUInt());
    }
    for (quint32 uid : qAsConst(passagePeople))
        if (!repository->waitUntilLetGo(uid))
            qWarning("KalvetWorker::prepareData() #%u - person %u of a passage is still held by another run",
                     m_number, uid);
    for (int i = 0; i < runJobs.size(); ++i) {
        RunJob &r = runJobs[i];
        if (r.job.calcType == 5)
            markPassage(calcDb, r.job);
        QStringList list = lists.at(i);
        if (r.job.parts > 1) {
            bool ok = true;
            list = partOfJob(calcDb, r.job, list, &ok);
            // Without the list of people the first part calculates the whole job, as unspread.
            if (ok ? list.isEmpty() : r.job.part != 0)
                continue;
        }
        nobody = false;
        if (list.isEmpty())
            everybody = true;
        for (const QString &uid : list) {
            const quint32 id = uid.toUInt();
            r.uids << id;
            QList<int> &of = runJobsOf[id];
            if (of.isEmpty())
                all << uid;
            if (!of.contains(i))
                of << i;
        }
        if (r.job.lastCalc && !list.isEmpty())
            marks[r.job.lastCalc] << list;
    }
    const QString text = everybody ? QString() : all.join(QLatin1Char(','));
    if (debugLevel > 1)
        qDebug("KalvetWorker::prepareData() #%u - strUids: %s", m_number, qPrintable(text));
    for (auto it = marks.constBegin(); it != marks.constEnd(); ++it) {
        KalvetJob marking = job;
        marking.lastCalc = it.key();
        updateLastCalc(it.value().join(QLatin1Char(',')), calcDb, marking);
    }
    engine->settings.people = text;
    return !nobody;
}

void KalvetWorker::updateLastCalc(const QString &uids, QSqlDatabase db, const KalvetJob &aJob)
{
    if (debugLevel)
        qDebug() << "KalvetWorker::updateLastCalc(job: " << aJob.jobId << ")";
    QSqlQuery q(db);
    const QString day = QString::number(aJob.lastCalc);
    if (SqlRetry::exec(q, QStringLiteral("UPDATE people set lastCalc = %1 WHERE uid IN (%2) AND lastCalc > %1 ").arg(day, uids),
                       "KalvetWorker::updateLastCalc()"))
        updatePlan(q, uids, aJob);
    else
        qCritical("KalvetWorker::updateLastCalc() - FAILURE update people.lastCalc!");
    if (q.lastError().isValid())
        qCritical() << "KalvetWorker::updateLastCalc() - ERROR:" << q.lastError().text();
}

void KalvetWorker::markPassage(QSqlDatabase db, const KalvetJob &aJob)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT uid, iid, type, `date` FROM inters_data WHERE id = ?"));
    q.addBindValue(aJob.calcId);
    if (!q.exec()) {
        qCritical() << "KalvetWorker::markPassage() - ERROR:" << q.lastError().text();
        return;
    }
    if (!q.next())
        return;
    const QVariantList values{q.value(0), q.value(1), q.value(2), q.value(3)};
    q.finish();
    QSqlQuery mark(db);
    mark.prepare(QStringLiteral("CALL setLastCalc(?, ?, ?, ?)"));
    for (const QVariant &v : values)
        mark.addBindValue(v);
    if (!SqlRetry::exec(mark, "KalvetWorker::markPassage()"))
        qCritical() << "KalvetWorker::markPassage() - ERROR:" << mark.lastError().text();
}

void KalvetWorker::updatePlan(QSqlQuery &query, const QString &uids, const KalvetJob &aJob)
{
    if (debugLevel)
        qDebug() << "KalvetWorker::updatePlan(job: " << aJob.jobId << ")";
    if (!SqlRetry::exec(query,
                        QStringLiteral("UPDATE plan set del = 1 WHERE `locked`= 0 AND day >= %1 AND uid IN (%2)")
                            .arg(aJob.lastCalc)
                            .arg(uids),
                        "KalvetWorker::updatePlan()"))
        qCritical("KalvetWorker::updatePlan() - FAILURE update plan!");
    if (query.lastError().isValid())
        qCritical() << "KalvetWorker::updatePlan() - ERROR:" << query.lastError().text();
}
