/*
 * Turns due recalculations into runs of a worker pool and keeps the job records up to date while
 * they run. A periodic checkAll moves people's last calculated day back where day records are
 * marked, then adds a job for the database. The job table announces that job like a client's, and
 * tryProcessJob starts it or queues its id. processJob marks it started, then joins it with
 * similar waiting jobs, splits it into parts or runs it whole. The pool's signals bring counts,
 * failures and ends back into the table, and each end schedules another look at the queue. Call
 * start first, since the pool does not exist before it.
 */
#include "kalvetmanager.h"

#include "acwmanager.h"
#include "dbmanager/dbmanager.h"
#include "descriptors.h"
#include "sqlretry.h"
#include "timehelpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QLocale>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

// Stores the pointers without creating the pool; init does that on the first start, so the pool
// belongs to the thread that runs start.
KalvetManager::KalvetManager(IKalvetPlugin *calcInterface, DBManager *dbManager, JobsManager *jobsManager,
                             unsigned char debugLevel, QObject *parent)
    : QObject(parent), debugLevel(debugLevel), jobsManager(jobsManager), dbManager(dbManager),
      calcInterface(calcInterface)
{
}

KalvetManager::~KalvetManager()
{
    // The manager's thread is ending: the pool goes now, waiting for its workers. A deferred
    // delete posted now would never run, and the workers would outlive their pool.
    delete pool;
    // Cleared so that workerFree answers false should anything still ask during the rest of the
    // teardown.
    pool = nullptr;
    // The connections this thread registered are closed and removed here, in their thread.
    QStringList names{QStringLiteral("VIRTO.%1.AC").arg(dbManager ? dbManager->getTarvoDB().databaseName() : QString())};
    for (const QString &token : qAsConst(checkedTokens))
        names << DBManager::threadConnectionName(token);
    // The check connections are named after databases, not tokens, so they cannot be rebuilt from
    // checkedTokens and are found by their prefix instead.
    const QStringList all = QSqlDatabase::connectionNames();
    for (const QString &name : all)
        if (name.startsWith(QLatin1String("VIRTO.ACManager.")))
            names << name;
    for (const QString &name : qAsConst(names)) {
        // A name can appear twice in the list, or its connection may be gone already; both cases
        // end here.
        if (!QSqlDatabase::contains(name))
            continue;
        {
            // The inner block ends this handle's life before removeDatabase: Qt warns and leaves
            // the connection's queries unusable when a handle still exists at removal.
            QSqlDatabase db = QSqlDatabase::database(name, false);
            if (!db.isValid())
                continue;  // not this thread's
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
}

// Before init the number is just remembered, and init hands it to the new pool; afterwards it
// reaches the running pool directly.
void KalvetManager::setMaximumWorkers(unsigned short n)
{
    if (debugLevel)
        qDebug() << "KalvetManager::setMaximumWorkers(" << n << ")";
    maxWorkers = n;
    if (pool)
        pool->setMaximumWorkers(n);
}

void KalvetManager::start()
{
    if (debugLevel)
        qDebug("KalvetManager::start()");
    if (!initialized)
        init();
    // Jobs are taken only once they can reach the dispatcher.
    jobsManager->setEnabled(true);
}

void KalvetManager::init()
{
    if (debugLevel)
        qDebug("KalvetManager::init()");
    // A second pass would create a second pool and connect jobAdded twice, so each announced job
    // would be handled twice.
    if (initialized)
        return;
    initialized = true;
    // Requests may add jobs from other threads. Qt's automatic connection then queues the call
    // into this object's thread, which waitingJobs and spreads rely on, as they have no lock.
    connect(jobsManager, &JobsManager::jobAdded, this, &KalvetManager::tryProcessJob);
    pool = new AcwManager(calcInterface, nullptr);
    pool->debugLevel = debugLevel;
    pool->setMaximumWorkers(maxWorkers);
    connect(pool, &AcwManager::workerStart, this, &KalvetManager::workerStart);
    connect(pool, &AcwManager::workerProgress, this, &KalvetManager::workerProgress);
    connect(pool, &AcwManager::workerStop, this, &KalvetManager::workerStop);
    connect(pool, &AcwManager::workerDone, this, &KalvetManager::workerDone);
    connect(pool, &AcwManager::workerFailed, this, &KalvetManager::workerFailed);
    connect(pool, &AcwManager::workersCountChange, this, &KalvetManager::workersCountChange);
    pool->setDatabaseManager(dbManager);
    if (dbManager && dbManager->isInfoDB())
        connect(pool, &AcwManager::addUnusedConnection, this, &KalvetManager::slotAddUnusedConnection);
}

// False also before init, when there is no pool: a job announced that early goes to the queue
// instead of being started.
bool KalvetManager::workerFree() const
{
    return pool && pool->busyCount() < pool->maximumWorkers();
}

void KalvetManager::checkAll()
{
    if (debugLevel)
        qDebug("KalvetManager::checkAll() - thread: %p", (void *)QThread::currentThreadId());
    // Reached while a check runs, because checkTenants and checkWaitingJobs process events in the
    // middle of their work and a timer's next checkAll can be delivered there.
    if (checkAllRunning) {
        qWarning("KalvetManager::checkAll() - previous 'check all' is in progress, this iteration was skipped!");
        return;
    }
    checkAllRunning = true;
    const qint64 cutoff = QDateTime::currentSecsSinceEpoch() - 3600;
    const int removed = jobsManager->deleteFinishedJobs(uint(cutoff));
    if (removed && debugLevel)
        qDebug() << "Removed" << removed << "jobs, finished before"
                 << QLocale::system().toString(QDateTime::fromSecsSinceEpoch(cutoff), QLocale::ShortFormat);
    // Waiting jobs go first. No database is checked while some wait or while the pool is full, so
    // the periodic check adds no further jobs to a backlog.
    if (!waitingJobs.isEmpty()) {
        checkWaitingJobs();
    } else if (!workerFree()) {
        qWarning("KalvetManager::checkAll() - no free worker available!");
    } else if (dbManager && dbManager->isInfoDB()) {
        checkTenants();
    } else if (dbManager) {
        checkMainDatabase();
    }
    checkAllRunning = false;
}

void KalvetManager::checkTenants()
{
    const QStringList tokens = dbManager->loadTokens4Recalculate(10);
    for (const QString &token : tokens) {
        QSqlDatabase tenant = dbManager->getDatabase(token);
        // Noted before the validity test, so that the destructor also looks for the connection of
        // a tenant skipped below.
        if (!checkedTokens.contains(token))
            checkedTokens << token;
        if (!tenant.isValid()) {
            qWarning() << "KalvetManager: Database for token" << DBManager::tokenId(token) << "is NOT valid - recalculate skipped!";
            continue;
        }
        const QString name = QStringLiteral("VIRTO.ACManager.%1").arg(tenant.databaseName());
        QSqlDatabase db;
        if (QSqlDatabase::contains(name)) {
            db = QSqlDatabase::database(name, false);
            if (db.isValid() && !db.isOpen())
                db.open();
        } else {
            // A clone takes over the connection settings but is not open yet; checkOpenDB opens
            // it. Later checks find it by name while it stays registered.
            db = QSqlDatabase::cloneDatabase(tenant, name);
        }
        // Only the check connection stays open while the tenant is checked: else every tenant
        // checked keeps an idle connection of this thread, and many tenants use up the server's
        // connection limit.
        tenant.close();
        if (!db.isValid()) {
            qWarning() << "KalvetManager: Database for token" << DBManager::tokenId(token) << "is NOT valid - recalculate skipped!";
            continue;
        }
        if (checkOpenDB(db)) {
            // The marks must be moved back before the job is added, or a worker could read the old
            // lastCalc and pass over the marked days.
            checkOutOfDateAtten(db);
            db.close();
            // Without a job id the condition stops before setRecalc, so a tenant whose job was not
            // taken is not reported as recalculated.
            if (jobsManager->addJob(0, 0, 0, token) && !dbManager->setRecalc(token))
                qWarning() << "KalvetManager: can't set recalculated in InfoDB for token" << DBManager::tokenId(token);
        } else {
            qWarning() << "KalvetManager: can't open DB" << db.databaseName() << "  cName:" << name;
        }
        // Assigning an empty handle releases the connection before its name is passed on, since Qt
        // wants no handle left when a connection is removed.
        db = QSqlDatabase();
        dbManager->addUnusedConnection(name);
    }
    scheduleCheckWaitingJobs(1000);
    QCoreApplication::processEvents();
}

void KalvetManager::checkMainDatabase()
{
    const QSqlDatabase main = dbManager->getTarvoDB();
    const QString name = QStringLiteral("VIRTO.%1.AC").arg(main.databaseName());
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::cloneDatabase(main, name);
    if (checkOpenDB(db)) {
        checkOutOfDateAtten(db);
        // Closed but still registered: the next check reopens the same named connection, and the
        // destructor removes it under that name.
        db.close();
        if (jobsManager->addJob(0, 0, 0, QString()))
            scheduleCheckWaitingJobs(100);
    }
}

bool KalvetManager::checkOpenDB(QSqlDatabase &db)
{
    if (debugLevel > 1)
        qDebug("KalvetManager::checkOpenDB(%s) connection: '%s'", qPrintable(db.connectionName()),
               qPrintable(db.databaseName()));
    // The result tells whether the connection is open. An error text left in the connection is
    // logged but does not change the answer.
    const bool ok = db.isOpen() || db.open();
    // The client library opens its socket without close-on-exec.
    Descriptors::markCloseOnExec();
    if (db.lastError().isValid())
        qCritical() << "KalvetManager::checkOpenDB()" << db.databaseName() << " ERROR:" << db.lastError().text();
    return ok;
}

void KalvetManager::checkOutOfDateAtten(QSqlDatabase &db)
{
    if (debugLevel)
        qDebug("KalvetManager::checkOutOfDateAtten(%s)", qPrintable(db.databaseName()));
    const QDate from = QDate::currentDate().addMonths(-3);
    // Year and month as one number that sorts by time: on 15 February 2024 three months back is
    // November 2023, giving 202311, which is below 202402. The query compares it with the month
    // column.
    const int key = from.year() * 100 + from.month();
    // A day marked inside the contract is due also once the last calculated day lies past the end.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT uid, MIN(`date`) FROM `people` p JOIN `atten` a USING(uid) WHERE p.status=1 "
                             "AND (p.end IS NULL OR p.end > p.lastCalc OR a.`date` <= p.end) AND a.lock=0 AND a.ok < 0 AND a.month >= ? "
                             "GROUP BY uid;"));
    q.addBindValue(key);
    // When this read fails no mark moves, yet the callers still add their job, which then works
    // from the marks as they stand.
    if (!q.exec()) {
        qCritical() << "KalvetManager::checkOutOfDateAtten - SQL ERROR:" << q.lastError().text();
        return;
    }
    QMap<uint, uint> found;
    while (q.next()) {
        if (q.value(1).isNull() || q.value(1).toLongLong() == 0)
            continue;
        // lastCalc is the last day already calculated, so it has to lie before the earliest marked
        // day for that day to become due again.
        found.insert(q.value(0).toUInt(), uint(tsPrevDayStart(q.value(1).toLongLong())));
    }
    if (found.isEmpty())
        return;
    QSqlQuery u(db);
    // The mark only ever moves back: a later day would skip days still to be calculated.
    if (!u.prepare(QStringLiteral("UPDATE people SET lastCalc = :lastCalc WHERE uid = :uid AND "
                                  "(lastCalc IS NULL OR lastCalc > :lastCalc2)"))) {
        qCritical() << "KalvetManager::checkOutOfDateAtten - PREPARE FAILED:" << u.lastError().text();
        return;
    }
    int updated = 0;
    // One prepared statement serves all the people found. A failure for one person is logged and
    // the others are still updated.
    for (auto it = found.constBegin(); it != found.constEnd(); ++it) {
        if (debugLevel > 1)
            qDebug() << "KalvetManager::checkOutOfDateAtten() - New lastCalc - uid" << it.key() << "=" << it.value();
        u.bindValue(QStringLiteral(":lastCalc"), it.value());
        u.bindValue(QStringLiteral(":lastCalc2"), it.value());
        u.bindValue(QStringLiteral(":uid"), it.key());
        // A deadlock with a running calculation would leave the marked day out of the
        // recalculation queued below, its figures wrong until a later check.
        if (SqlRetry::exec(u, "KalvetManager::checkOutOfDateAtten()"))
            updated += u.numRowsAffected();
        else
            qCritical() << "SQL ERROR:" << u.lastError().text();
    }
    if (debugLevel)
        qDebug() << "KalvetManager::checkOutOfDateAtten() - updated:" << updated;
}

// ---------------------------------------------------------------------------------------------
// Dispatch

namespace {
// A job of everybody due (every active person from its day on, or all due people).
bool spreadable(const KalvetJob &job)
{
    // Kinds 1 to 5 are specific, except kind 1 with reference id 0 or 1. The periodic job (0, 0)
    // therefore qualifies, while kind 1 with id 7 or any kind 3 job does not.
    return job.calcType < 1 || job.calcType > 5 || (job.calcType == 1 && job.calcId <= 1);
}
} // namespace

void KalvetManager::tryProcessJob(uint jobId)
{
    if (debugLevel)
        qDebug() << "KalvetManager::tryProcessJob(" << jobId << ")";
    if (workerFree() && waitingJobs.isEmpty()) {
        processJob(jobId);
        return;
    }
    // Jobs start in the order of their announcement: a new one never overtakes waiting ones. A
    // new job taking the worker freed before the queue is looked at would, under a steady flow
    // of requests, leave a waiting job waiting for good.
    addWaitingJob(jobId);
    checkWaitingJobs();
}

void KalvetManager::addWaitingJob(uint jobId)
{
    if (debugLevel)
        qDebug() << "KalvetManager::addWaitingJob(" << jobId << ")";
    waitingJobs.append(jobId);
}

void KalvetManager::processJob(uint jobId)
{
    if (debugLevel)
        qDebug() << "KalvetManager::processJob(" << jobId << ")";
    KalvetJob job = jobsManager->getJob(jobId);
    // An unknown job comes back as a blank record with id 0. Comparing ids catches that, and the
    // separate test for 0 is needed because a blank record would match it.
    if (job.jobId != jobId || jobId == 0)
        return;
    if (job.started) {
        qWarning("KalvetManager: JOB %u already started!", jobId);
        return;
    }
    job.started = QDateTime::currentSecsSinceEpoch();
    // Stored before any worker starts: from here an equal new request becomes a job of its own
    // instead of merging into this one.
    jobsManager->setJob(job);
    // The callers test for a free worker beforehand, but events processed between two queued jobs
    // in checkWaitingJobs can start another job that takes the last one.
    if (!workerFree()) {
        qWarning() << "KalvetManager::processJob() - Worker for job" << jobId << "NOT started (all workers are busy)!";
        jobsManager->resetJob(jobId);
        addWaitingJob(jobId);
        return;
    }
    if (debugLevel)
        qDebug("KalvetManager::processJob() - starting Kalvet worker..");
    QList<KalvetJob> run{job};
    takeCompanions(run);
    // A job of everybody due takes every free worker; the per-person lock keeps the parts apart.
    const int free = int(pool->maximumWorkers()) - int(pool->busyCount());
    const int lastCount = lastAllDue.value(job.token, -1);
    // With the default minimum of 100 people a part, a last count of 200 is spread and 150 is not.
    // An unknown count (-1) is spread, as nothing speaks against it yet.
    const bool large = lastCount < 0 || lastCount >= 2 * int(minPartPeople);
    // When startParts returns false no part is running, so the job falls through and is tried
    // whole below.
    if (run.size() == 1 && spreadable(job) && large && free > 1 && startParts(job, free))
        return;
    // A tenant's connection is opened by the worker in its own thread; the main database's
    // handle is handed over here.
    const QSqlDatabase db = job.token.isEmpty() && dbManager ? dbManager->getTarvoDB() : QSqlDatabase();
    if (!pool->startWorker(db, run)) {
        for (KalvetJob &j : run) {
            qCritical() << "KalvetManager::processJob() - Worker for job" << j.jobId
                        << "NOT started, JOB was finalized without calculation!";
            // Gives the job a finish time; without one it would count as running for good and its
            // caller would wait for an end that no worker reports.
            finalizeJob(j, 0);
        }
    }
}

bool KalvetManager::startParts(const KalvetJob &job, int parts)
{
    const uint jobId = uint(job.jobId);
    const QSqlDatabase db = job.token.isEmpty() && dbManager ? dbManager->getTarvoDB() : QSqlDatabase();
    Spread &spread = spreads[jobId];
    spread = Spread();
    for (int k = 0; k < parts; ++k) {
        // Each worker gets its own copy with a part number. With 3 parts in use, person 7 belongs
        // to part 1 (7 modulo 3). With 250 people, 4 parts and a minimum of 100, the header's rule
        // leaves 2 parts in use.
        KalvetJob part = job;
        part.part = quint16(k);
        part.parts = quint16(parts);
        part.partMinimum = minPartPeople;
        if (pool->startWorker(db, {part})) {
            // Counts the parts whose end must still be reported; the job is finished when this
            // falls to 0.
            ++spread.open;
        } else if (k == 0) {
            break;
        } else {
            // The free workers were counted just before: the people of this part stay due.
            qCritical() << "KalvetManager::processJob() - part" << k << "of JOB" << jobId << "NOT started!";
            // Read again from the table, because setJob writes a whole record. The error set here
            // also keeps finalizeJob from remembering a people count that lacks this part.
            KalvetJob stored = jobsManager->getJob(jobId);
            stored.error = QStringLiteral("part %1 of %2 found no free worker").arg(k + 1).arg(parts);
            jobsManager->setJob(stored);
        }
    }
    if (!spread.open) {
        spreads.remove(jobId);
        return false;
    }
    if (debugLevel)
        qDebug() << "KalvetManager::processJob() - JOB" << jobId << "spread over" << spread.open << "workers";
    return true;
}

bool KalvetManager::partEnded(uint jobId)
{
    const auto it = spreads.find(jobId);
    if (it == spreads.end())
        return true;
    // One call stands for one ended part, so a part must report either workerStop or workerDone,
    // not both. With 3 parts the count goes 2, 1, 0 and just the third call returns true. A job
    // without an entry was not spread and ends at once.
    if (--it->open > 0)
        return false;
    spreads.erase(it);
    return true;
}

namespace {
// A job that names its one person can share an engine run with others of its tenant.
bool joinable(const KalvetJob &job)
{
    return job.calcType == 3;
}
} // namespace

void KalvetManager::takeCompanions(QList<KalvetJob> &run)
{
    if (!joinable(run.first()))
        return;
    // The waiting jobs right behind the first one, in their order, while they are jobs of the
    // same kind and tenant; a fair share of the queue per worker, at most one engine batch.
    const int workers = qMax(1, int(pool->maximumWorkers()));
    // The first job has left the queue already, so the share is the waiting jobs divided by the
    // workers, plus one. With 4 workers, 10 waiting give 3 jobs a run, 200 give 51, cut to 32, and
    // an empty queue gives 1.
    const int limit = qBound(1, int((waitingJobs.size() + workers) / workers), MaxJobsPerRun);
    const qint64 now = run.first().started;
    while (run.size() < limit && !waitingJobs.isEmpty()) {
        const uint id = waitingJobs.first();
        KalvetJob next = jobsManager->getJob(id);
        // A job already started or gone from the table is dropped from the queue and the search
        // goes on. The first job of another kind or tenant ends it and stays at the head, so the
        // order is kept.
        if (next.jobId == id && next.started) {
            qWarning("KalvetManager: JOB %u already started!", id);
        } else if (next.jobId == id) {
            if (!joinable(next) || next.token != run.first().token)
                break;
            next.started = now;
            jobsManager->setJob(next);
            run << next;
        }
        waitingJobs.removeFirst();
    }
    if (debugLevel && run.size() > 1)
        qDebug() << "KalvetManager::processJob() -" << run.size() << "jobs in one run";
}

void KalvetManager::checkWaitingJobs()
{
    if (debugLevel > 1)
        qDebug("KalvetManager::checkWaitingJobs()");
    if (!workerFree())
        return;
    while (!waitingJobs.isEmpty()) {
        // The id leaves the queue before processJob runs, so takeCompanions sees just the jobs
        // behind it.
        processJob(waitingJobs.takeFirst());
        if (!workerFree())
            return;
        // Delivers pending worker signals and new announcements. Their handlers may change the
        // queue, so the loop holds no position in it and reads its head anew each time.
        QCoreApplication::processEvents();
    }
}

void KalvetManager::scheduleCheckWaitingJobs(int delay)
{
    // One timer at a time: a request for 100 ms while one of 1000 ms is pending does not bring the
    // check forward.
    if (checkScheduled) {
        if (debugLevel > 1)
            qDebug() << "KalvetManager::scheduleCheckWaitingJobs( delay:" << delay << "ms ) - already scheduled";
        return;
    }
    if (debugLevel > 1)
        qDebug() << "KalvetManager::scheduleCheckWaitingJobs( delay:" << delay << "ms )";
    QTimer::singleShot(delay, this, &KalvetManager::onCheckWaitingJobs);
    checkScheduled = true;
}

void KalvetManager::onCheckWaitingJobs()
{
    if (debugLevel > 1)
        qDebug("KalvetManager::onCheckWaitingJobs()");
    // Cleared before the check, so that a check requested while this one runs gets its own timer.
    checkScheduled = false;
    checkWaitingJobs();
}

void KalvetManager::workerStart(uint workerNo, uint jobId, int count)
{
    if (debugLevel)
        qDebug("KalvetManager::workerStart(%u, JOB: %u, count: %i)", workerNo, jobId, count);
    if (!jobId)
        return;
    KalvetJob job = jobsManager->getJob(jobId);
    const auto spread = spreads.find(jobId);
    if (spread != spreads.end()) {
        // Stored per worker, then summed: parts of 120 and 110 people show as 230. The job's total
        // grows as its parts report in.
        spread->count[workerNo] = count;
        count = 0;
        for (int c : qAsConst(spread->count))
            count += c;
    }
    job.peopleCount = quint32(count);
    job.workerId = workerNo;
    jobsManager->setJob(job);
}

void KalvetManager::workerProgress(uint workerNo, uint jobId, int n, int count)
{
    if (debugLevel)
        qDebug("KalvetManager::workerProgress(#%u, JOB: %u, %i / %i)", workerNo, jobId, n, count);
    if (!jobId)
        return;
    KalvetJob job = jobsManager->getJob(jobId);
    const auto spread = spreads.find(jobId);
    if (spread != spreads.end()) {
        // n is the running figure of this worker's part, so it replaces the previous one; adding
        // it would count the same people again.
        spread->done[workerNo] = n;
        n = 0;
        for (int d : qAsConst(spread->done))
            n += d;
    }
    job.peopleDone = quint32(n);
    job.workerId = workerNo;
    jobsManager->setJob(job);
}

void KalvetManager::workerFailed(uint workerNo, uint jobId, uint people, QString cause)
{
    if (!jobId)
        return;
    KalvetJob job = jobsManager->getJob(jobId);
    if (job.jobId != jobId)
        return;
    const auto spread = spreads.find(jobId);
    if (spread != spreads.end()) {
        // Each part reports its own people; the job keeps the first cause.
        spread->failed += people ? people : uint(spread->count.value(workerNo));
        job.peopleFailed = spread->failed;
        if (job.error.isEmpty())
            job.error = cause;
    } else {
        // 0 people means nobody was calculated, so everyone counted by workerStart is left due.
        // For a spread job the same rule applies to the reporting part alone.
        job.peopleFailed = people ? people : job.peopleCount;
        job.error = cause;
    }
    job.workerId = workerNo;
    jobsManager->setJob(job);
}

void KalvetManager::workerStop(uint workerNo, uint jobId)
{
    if (debugLevel)
        qDebug("KalvetManager::workerStop(%u, JOB: %u)", workerNo, jobId);
    // A spread job ends with its last part.
    if (jobId && partEnded(jobId))
        finalizeJob(jobId, workerNo);
    // Scheduled even without a job id, since a worker may have come free. The timer starts the
    // next job from the event loop, outside the pool's signal.
    scheduleCheckWaitingJobs(100);
}

void KalvetManager::workerDone(uint workerNo, uint jobId)
{
    if (debugLevel)
        qDebug() << "KalvetManager::workerDone(" << workerNo << jobId << ")";
    // A spread job ends with its last part.
    if (jobId && partEnded(jobId))
        finalizeJob(jobId, workerNo);
    scheduleCheckWaitingJobs(100);
}

void KalvetManager::finalizeJob(uint jobId, uint workerNo)
{
    if (debugLevel)
        qDebug() << "KalvetManager::finalizeJob(" << jobId << ")";
    if (!jobId)
        return;
    // Takes the stored record, so the progress, failures and cause written by the earlier handlers
    // survive the finish.
    KalvetJob job = jobsManager->getJob(jobId);
    if (job.jobId != jobId)
        return;
    finalizeJob(job, workerNo);
}

void KalvetManager::finalizeJob(KalvetJob &job, uint workerNo)
{
    if (debugLevel > 1)
        qDebug() << "KalvetManager::finalizeJob(" << job.text() << ")";
    // Remembered for the next spreading decision in processJob. A job with an error or without
    // people leaves the earlier figure, as its count would understate the database.
    if (spreadable(job) && job.peopleCount && job.error.isEmpty())
        lastAllDue.insert(job.token, int(job.peopleCount));
    // From this time the record counts as finished, and checkAll removes it about an hour later.
    job.finished = QDateTime::currentSecsSinceEpoch();
    job.workerId = workerNo;
    jobsManager->setJob(job);
}

void KalvetManager::slotAddUnusedConnection(QString name)
{
    if (debugLevel > 1)
        qDebug("KalvetManager::slotAddUnusedConnection(%s)", qPrintable(name));
    if (dbManager)
        dbManager->addUnusedConnection(name);
}
