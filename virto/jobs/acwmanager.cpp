/*
 * Hands lists of jobs to a pool of worker threads and passes the workers' reports on with the
 * worker's number and the job's id. startWorker takes a free worker or creates one, files its jobs
 * in busyWorkers and schedules its start; the worker's signals then reach the slots, which
 * identify it through sender(). finishWorker puts it back among the free and ends each of its
 * jobs. The containers have no lock: signals emitted in a worker's thread are queued to the
 * manager's thread, so startWorker has to be called in that thread too.
 */
#include "acwmanager.h"

#include "kalvetworker.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

AcwManager::AcwManager(IKalvetPlugin *calcInterface, QObject *parent)
    : QObject(parent), calcInterface(calcInterface)
{
}

AcwManager::~AcwManager()
{
    // Each worker ends with its thread: a running job is completed first, so nothing is left
    // half calculated; one waiting for its database gives up at once.
    const QList<QThread *> threads = workerThreads.values();
    // Every thread is told to stop before the first wait, so they wind down side by side and the
    // wait lasts as long as the slowest, not the sum of them.
    for (QThread *thread : threads) {
        thread->requestInterruption();
        thread->quit();
    }
    for (QThread *thread : threads)
        thread->wait();
}

// False means that nothing was handed over: the list was empty, or no worker was free and the pool
// was full.
bool AcwManager::startWorker(QSqlDatabase db, const QList<KalvetJob> &jobs)
{
    if (jobs.isEmpty())
        return false;
    if (debugLevel)
        qDebug() << "AcwManager::startWorker(" << db.databaseName() << jobs.first().jobId << ") - thread:"
                 << QThread::currentThreadId();
    KalvetWorker *worker = getFreeWorker();
    if (!worker) {
        qWarning("AcwManager - all workers are busy!");
        return false;
    }
    worker->setDB(db);
    worker->setJobs(jobs);
    // Filed before the start is scheduled, because holdsJob rejects reports from a worker that is
    // not in busyWorkers.
    setWorkingBusy(jobs, worker);
    reportWorkersCount();
    // With the worker as context the call runs in the worker's thread, not in this one, and is
    // dropped if the worker is gone by then.
    QTimer::singleShot(10, worker, &KalvetWorker::start);
    return true;
}

// The worker returned is in neither list, so the caller must file it as busy or it is lost to the
// pool. With a maximum of 5 and three busy workers a fourth is created; with five busy the result
// is null.
KalvetWorker *AcwManager::getFreeWorker()
{
    if (debugLevel)
        qDebug("AcwManager::getFreeWorker()");
    if (freeWorkers.isEmpty())
        return totalCount() < maxWorkers ? createWorker() : nullptr;
    return freeWorkers.takeFirst();
}

KalvetWorker *AcwManager::createWorker()
{
    if (debugLevel)
        qDebug("AcwManager::createWorker()");
    auto *thread = new QThread;
    auto *worker = new KalvetWorker(calcInterface, debugLevel, nullptr);
    worker->setDatabaseManager(dbManager);
    thread->setObjectName(QStringLiteral("ACWorker_%1").arg(worker->number()));
    // moveToThread works only on an object without a parent, so the worker's lifetime is tied to
    // its thread by the connections below.
    worker->moveToThread(thread);
    connect(thread, &QThread::started, worker, &KalvetWorker::threadStarted);
    connect(worker, &KalvetWorker::jobStarted, this, &AcwManager::slotWorkerStart);
    connect(worker, &KalvetWorker::jobProgress, this, &AcwManager::slotWorkerProgress);
    connect(worker, &KalvetWorker::stopCalculation, this, &AcwManager::slotWorkerStop);
    connect(worker, &KalvetWorker::noNeedCalculation, this, &AcwManager::slotWorkerDone);
    connect(worker, &KalvetWorker::jobFailed, this, &AcwManager::slotWorkerFailed);
    connect(worker, &KalvetWorker::usingConnectionName, this, &AcwManager::addUsingConnectionName);
    connect(worker, &QObject::destroyed, this, &AcwManager::slotWorkerDestroyed);
    // finished is emitted in the worker's own thread: the worker closes its connections and is
    // deleted there.
    connect(thread, &QThread::finished, worker, &KalvetWorker::releaseConnections, Qt::DirectConnection);
    // Slots run in the order they were connected, so the connections are released before the
    // deletion is requested. Qt carries out such deferred deletions as the thread finishes.
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The number is kept here because slotWorkerDestroyed can no longer ask the worker for it.
    workerNumbers.insert(worker, worker->number());
    if (debugLevel)
        qDebug("AcwManager - new worker #%u", worker->number());
    insertWorkerThread(thread, worker);
    thread->start(QThread::InheritPriority);
    return worker;
}

void AcwManager::setWorkingBusy(const QList<KalvetJob> &jobs, KalvetWorker *worker)
{
    // The entry is created or emptied, so no started mark of an earlier assignment can decide how
    // these jobs end.
    Assignment &a = busyWorkers[worker];
    a = Assignment();
    for (const KalvetJob &job : jobs) {
        if (debugLevel)
            qDebug("AcwManager::setWorkingBusy(#%u, JOB: %llu) - thread: %p", worker->number(), job.jobId,
                   (void *)QThread::currentThreadId());
        a.jobs << uint(job.jobId);
    }
}

void AcwManager::insertWorkerThread(QThread *thread, KalvetWorker *worker)
{
    if (debugLevel)
        qDebug("AcwManager - insertWorkerThread for worker #%u and thread %p", worker->number(),
               (void *)QThread::currentThreadId());
    workerThreads.insert(worker, thread);
}

void AcwManager::reportWorkersCount()
{
    if (debugLevel > 1)
        qDebug() << "AcwManager - workers: free =" << freeCount() << " busy =" << busyCount()
                 << " total =" << freeCount() + busyCount() << "/" << maxWorkers;
    emit workersCountChange(busyCount(), freeCount());
}

// Works only inside a slot called by a worker's signal; otherwise sender() gives no worker, the
// result is null and the number 0.
KalvetWorker *AcwManager::senderWorker(uint *number) const
{
    auto *worker = qobject_cast<KalvetWorker *>(sender());
    *number = worker ? workerNumbers.value(worker) : 0;
    return worker;
}

bool AcwManager::holdsJob(KalvetWorker *worker, uint no, uint jobId, const char *where) const
{
    const auto it = busyWorkers.constFind(worker);
    if (it == busyWorkers.constEnd()) {
        qCritical() << where << "- worker" << no << "not found in busy workers!";
        return false;
    }
    if (!it->jobs.contains(jobId)) {
        qCritical() << where << "- worker" << no << "does not hold JOB" << jobId;
        return false;
    }
    return true;
}

void AcwManager::slotWorkerStart(uint jobId, int count)
{
    uint no = 0;
    KalvetWorker *worker = senderWorker(&no);
    if (debugLevel)
        qDebug("AcwManager:  Worker #%u start, count: %u (JOB: %u)", no, uint(count), jobId);
    if (!holdsJob(worker, no, jobId, "AcwManager::workerStart()"))
        return;
    // holdsJob has just found the entry, so operator[] does not create one here. The mark makes
    // finishWorker end this job as calculated.
    busyWorkers[worker].started.insert(jobId);
    emit workerStart(no, jobId, count);
}

void AcwManager::slotWorkerProgress(uint jobId, int n, int count)
{
    uint no = 0;
    KalvetWorker *worker = senderWorker(&no);
    if (debugLevel)
        qDebug("AcwManager:  Worker #%u progress, done %u of %u (JOB: %u)", no, uint(n), uint(count), jobId);
    if (holdsJob(worker, no, jobId, "AcwManager::slotWorkerProgress()"))
        emit workerProgress(no, jobId, n, count);
}

// The flag only words the log messages; how a job ends depends on its own started mark. If a
// worker holds jobs 11 and 12 and only 11 reported a start, 11 ends with workerStop and 12 with
// workerDone, whichever signal the worker sent.
bool AcwManager::finishWorker(bool calculated)
{
    uint no = 0;
    KalvetWorker *worker = senderWorker(&no);
    if (debugLevel)
        qDebug("AcwManager:  Worker #%u finished%s", no, calculated ? "" : " without calculation");
    if (!busyWorkers.contains(worker)) {
        qCritical() << (calculated ? "AcwManager::slotWorkerStop() - worker" : "AcwManager::slotWorkerDone() - worker")
                    << no << "not found in busy workers!";
        return false;
    }
    // The assignment is taken out and the worker freed before anything is emitted, so a slot may
    // call startWorker and get this same worker at once. The loop below runs on its own copy and
    // is not disturbed.
    const Assignment done = busyWorkers.take(worker);
    freeWorkers.append(worker);
    emit workersCountChange(busyCount(), freeCount());
    // Each job ends as its own calculation would have: calculated when the engine began its
    // people, without calculation otherwise.
    for (uint jobId : done.jobs) {
        if (done.started.contains(jobId))
            emit workerStop(no, jobId);
        else
            emit workerDone(no, jobId);
    }
    return true;
}

// A failure is only passed on: the job stays in the assignment and the worker stays busy until its
// stop or done signal.
void AcwManager::slotWorkerFailed(uint jobId, uint people, QString cause)
{
    uint no = 0;
    KalvetWorker *worker = senderWorker(&no);
    if (holdsJob(worker, no, jobId, "AcwManager::slotWorkerFailed()"))
        emit workerFailed(no, jobId, people, cause);
}

void AcwManager::slotWorkerStop()
{
    finishWorker(true);
}

void AcwManager::slotWorkerDone()
{
    finishWorker(false);
}

void AcwManager::addUsingConnectionName(QString name)
{
    uint no = 0;
    KalvetWorker *worker = senderWorker(&no);
    if (debugLevel)
        qDebug("AcwManager::addUsingConnectionName(%s) worker: #%u", qPrintable(name), no);
    workerConnections.insert(worker, name);
}

void AcwManager::slotWorkerDestroyed(QObject *obj)
{
    // The object is being destroyed: it is found by its address only.
    const uint no = workerNumbers.value(obj);
    if (debugLevel)
        qDebug("AcwManager:  destroing Worker #%u..", no);
    // The map is keyed by KalvetWorker pointers and obj can no longer be cast down to one, so the
    // keys are compared as QObject addresses.
    for (auto it = busyWorkers.begin(); it != busyWorkers.end();) {
        if (static_cast<QObject *>(it.key()) == obj)
            it = busyWorkers.erase(it);
        else
            ++it;
    }
    freeWorkers.removeIf([obj](KalvetWorker *w) { return static_cast<QObject *>(w) == obj; });
    if (QThread *thread = workerThreads.take(obj)) {
        thread->quit();
        thread->wait(300);
        thread->deleteLater();
    }
    if (debugLevel)
        qDebug("AcwManager:  Worker #%u destroyed", no);
    removeConnections(obj);
    workerNumbers.remove(obj);
    emit workersCountChange(busyCount(), freeCount());
}

void AcwManager::removeConnections(QObject *worker)
{
    if (debugLevel)
        qDebug("AcwManager::removeConnections(%p)", (void *)worker);
    // A worker may have reported several names; each is announced as unused before its entries are
    // dropped.
    const QStringList names = workerConnections.values(worker);
    for (const QString &name : names)
        emit addUnusedConnection(name);
    workerConnections.remove(worker);
}
