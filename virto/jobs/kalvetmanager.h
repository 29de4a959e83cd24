#pragma once

#include "jobsmanager.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QStringList>

class AcwManager;
class DBManager;
class IKalvetPlugin;

// Scheduler of the service's recalculation: the periodic check for out-of-date day records and
// the dispatch of jobs to the worker pool. Lives in its own thread.
class KalvetManager : public QObject
{
    Q_OBJECT
public:
    KalvetManager(IKalvetPlugin *calcInterface, DBManager *dbManager, JobsManager *jobsManager,
                  unsigned char debugLevel, QObject *parent = nullptr);
    ~KalvetManager() override;

    void setMaximumWorkers(unsigned short n);
    // An all-due job is spread over the free workers only with at least this many people a part.
    void setMinimumPartPeople(uint n) { minPartPeople = qMax(1u, n); }
    void init();
    bool checkOpenDB(QSqlDatabase &db);
    void checkOutOfDateAtten(QSqlDatabase &db);
    AcwManager *workerPool() const { return pool; }

signals:
    void workersCountChange(uint busy, uint free);

public slots:
    void start();
    void checkAll();
    void tryProcessJob(uint jobId);
    void processJob(uint jobId);
    void checkWaitingJobs();
    void scheduleCheckWaitingJobs(int delay = 100);
    void onCheckWaitingJobs();
    void workerStart(uint workerNo, uint jobId, int count);
    void workerProgress(uint workerNo, uint jobId, int n, int count);
    void workerStop(uint workerNo, uint jobId);
    void workerDone(uint workerNo, uint jobId);
    // The job left people due (people 0: it calculated nobody): recorded for its finish.
    void workerFailed(uint workerNo, uint jobId, uint people, QString cause);
    void finalizeJob(uint jobId, uint workerNo);
    void finalizeJob(KalvetJob &job, uint workerNo);
    void slotAddUnusedConnection(QString name);

private:
    void addWaitingJob(uint jobId);
    // Moves the waiting jobs that may share the run of run's first job into run, started.
    void takeCompanions(QList<KalvetJob> &run);
    static constexpr int MaxJobsPerRun = 32;
    // Starts the job's people as parts on `parts` free workers; false when none could start.
    bool startParts(const KalvetJob &job, int parts);
    // A part of a spread job ended: true when it was the job's last one (or the job was whole).
    bool partEnded(uint jobId);
    // A job spread over several workers: its parts' counts, added up for the job's progress.
    struct Spread {
        int open = 0;
        QMap<uint, int> count;  // worker -> its part's people
        QMap<uint, int> done;
        uint failed = 0;
    };
    QMap<uint, Spread> spreads;
    // People the last all-due job of a database (token) calculated, when it calculated anybody:
    // one that had too few for two parts is not spread again, so small tenants do not take every
    // worker in turn.
    QHash<QString, int> lastAllDue;
    uint minPartPeople = 100;
    bool workerFree() const;
    void checkTenants();
    void checkMainDatabase();

    quint8 debugLevel;
    JobsManager *jobsManager;
    QList<uint> waitingJobs;
    DBManager *dbManager;
    IKalvetPlugin *calcInterface;
    AcwManager *pool = nullptr;
    bool checkAllRunning = false;
    bool initialized = false;
    bool checkScheduled = false;
    unsigned short maxWorkers = 0;
    QStringList checkedTokens;  // tenants whose connections this thread registered
};
