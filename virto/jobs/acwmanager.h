#pragma once

#include "jobsmanager.h"

#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>

class DBManager;
class IKalvetPlugin;
class KalvetWorker;
class QThread;

// The pool of calculation workers, each in a thread of its own; grown on demand up to a maximum
// and kept for reuse. A worker may be given several jobs of one tenant at once.
class AcwManager : public QObject
{
    Q_OBJECT
public:
    explicit AcwManager(IKalvetPlugin *calcInterface, QObject *parent = nullptr);
    ~AcwManager() override;

    quint8 debugLevel = 0;
    void setMaximumWorkers(unsigned short n) { maxWorkers = n; }
    unsigned short maximumWorkers() const { return maxWorkers; }
    uint busyCount() const { return uint(busyWorkers.size()); }
    uint freeCount() const { return uint(freeWorkers.size()); }
    uint totalCount() const { return uint(workerThreads.size()); }

    bool startWorker(QSqlDatabase db, const QList<KalvetJob> &jobs);
    // Tenant manager handed to every worker: a worker opens its tenant connections through it.
    void setDatabaseManager(DBManager *manager) { dbManager = manager; }

signals:
    void workerStart(uint workerNo, uint jobId, int count);
    void workerProgress(uint workerNo, uint jobId, int n, int count);
    void workerStop(uint workerNo, uint jobId);
    void workerDone(uint workerNo, uint jobId);
    void workerFailed(uint workerNo, uint jobId, uint people, QString cause);
    void workersCountChange(uint busy, uint free);
    void addUnusedConnection(QString name);

public slots:
    void slotWorkerStart(uint jobId, int count);
    void slotWorkerProgress(uint jobId, int n, int count);
    void slotWorkerStop();
    void slotWorkerDone();
    void slotWorkerFailed(uint jobId, uint people, QString cause);
    void addUsingConnectionName(QString name);
    void slotWorkerDestroyed(QObject *obj);

private:
    KalvetWorker *getFreeWorker();
    KalvetWorker *createWorker();
    void setWorkingBusy(const QList<KalvetJob> &jobs, KalvetWorker *worker);
    // The worker's busy assignment holds the job; logs when it does not.
    bool holdsJob(KalvetWorker *worker, uint no, uint jobId, const char *where) const;
    void insertWorkerThread(QThread *thread, KalvetWorker *worker);
    void removeConnections(QObject *worker);
    void reportWorkersCount();
    KalvetWorker *senderWorker(uint *number) const;
    bool finishWorker(bool calculated);

    unsigned short maxWorkers = 5;
    IKalvetPlugin *calcInterface;
    DBManager *dbManager = nullptr;
    QList<KalvetWorker *> freeWorkers;
    // The jobs a busy worker holds; those it began calculating end as calculated.
    struct Assignment {
        QList<uint> jobs;
        QSet<uint> started;
    };
    QMap<KalvetWorker *, Assignment> busyWorkers;
    QMultiMap<QObject *, QString> workerConnections;
    QMap<QObject *, QThread *> workerThreads;
    QMap<QObject *, uint> workerNumbers;
};
