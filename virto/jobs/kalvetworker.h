#pragma once

#include "jobsmanager.h"
#include "servicestop.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QDeadlineTimer>
#include <QObject>
#include <QRunnable>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>

class DBManager;
class IKalvetPlugin;
class Kalvet;
class KalvetRepository;
class FundsRepository;
class QSqlQuery;

// Runs recalculation jobs in its own thread, on its own connection, with its own calculation
// engine and funds repository. Jobs of one tenant handed over together are calculated in one
// engine run; each of them is still reported on its own (start, progress, failure). A run that
// loses its connection is taken up again on a new one for the people it left due, while the
// database comes back in time.
class KalvetWorker : public QObject, public QRunnable
{
    Q_OBJECT
public:
    KalvetWorker(IKalvetPlugin *calcInterface, unsigned char debugLevel, QObject *parent = nullptr);
    ~KalvetWorker() override;

    uint number() const { return m_number; }
    // Jobs of hosted tenants find their database through this manager, in the worker's thread.
    void setDatabaseManager(DBManager *manager) { dbManager = manager; }
    void run() override;
    // Jobs of one tenant for the next run; the first one names the database.
    void setJobs(const QList<KalvetJob> &list);

    QStringList getJobUids(QSqlDatabase db, const KalvetJob &job);
    void updateLastCalc(const QString &uids, QSqlDatabase db, const KalvetJob &job);
    void updatePlan(QSqlQuery &query, const QString &uids, const KalvetJob &job);
    // The mark of a job's passage (kind 5) set once more, as its insert set it: a run that took
    // the person before the passage came, with the same mark, would otherwise write it over.
    void markPassage(QSqlDatabase db, const KalvetJob &job);
    // Hands the run's people to the engine; false when the run has nobody (a part of a spread
    // job whose people are all in other parts).
    bool prepareData();
    // The people of the job's part (job.part of job.parts), from the job's own list or, empty,
    // from everybody who can be due; ok false when that could not be read.
    static QStringList partOfJob(QSqlDatabase db, const KalvetJob &job, const QStringList &people, bool *ok);

    static bool sameDatabase(const QSqlDatabase &a, const QSqlDatabase &b);
    // True while the engine's repository or the funds repository guards itself with its lock.
    bool repositoriesLocked() const;

signals:
    void startCalculation(int count);
    void progressCalculation(int n, int count);
    void stopCalculation();
    void noNeedCalculation();
    void usingConnectionName(QString name);
    // Emitted before the job's end when it left people uncalculated (people 0: the job could
    // not calculate at all); the cause is the database's error.
    void jobFailed(uint jobId, uint people, QString cause);
    // The engine began a job's people (count 0: the run could not select anybody) and finished
    // n of them.
    void jobStarted(uint jobId, int count);
    void jobProgress(uint jobId, int n, int count);

public slots:
    void setDB(QSqlDatabase aDB);
    void start();
    void threadStarted();
    void slotStartCalculation(int count);
    void slotProgressCalculation(int n, int count);
    void slotStopCalculation();
    void slotNoNeedCalculation();
    void slotCalculationFailed(uint uid, QString cause);
    void slotPeopleSelected(QList<quint32> uids);
    bool openConnections();
    void closeConnections();
    void doCalculate();
    void endCalculation();
    // Marks a batch of fund moves under way (the funds repository writes on the worker's
    // connection) and its end.
    void beginFundsRepositoryBatch();
    void endFundsRepositoryBatch();
    bool isFundsBatchActive() const { return fundsBatchActive; }
    // Closes and forgets every connection this worker registered; runs in the worker's thread.
    void releaseConnections();

private:
    void init();
    bool resolveTenantDatabase();
    void prepareDatabaseConnections();
    bool openDatabaseConnection(QSqlDatabase &db);
    void setActive(bool value);
    void loadKalvetSettings(QSqlDatabase db);
    // The connection answers, or is opened again; false when the database cannot be reached.
    bool checkConnection();
    // The server's id of the worker's session; -1 when the connection does not answer.
    qint64 sessionId();
    // Opens the connection again, waiting for the database until the deadline; false when it
    // did not come back (or the service is stopping).
    bool reconnect(const QDeadlineTimer &deadline);
    // Points the engine's repositories at the connection and, for the first round, reads the
    // settings and the job's people; done again when the connection was lost meanwhile.
    bool prepareRun(bool first, bool *hasPeople);
    // Runs the engine, and again for the people a lost connection left due.
    void runEngine();
    void finishRun();
    void failJob(const QString &cause);
    // Ends every job of the run without calculation, for the cause.
    void failAllJobs(const QString &cause);

    // One job of the current run with what the engine did for its people.
    struct RunJob {
        KalvetJob job;
        QList<quint32> uids;  // empty: every person due
        int count = 0;
        int done = 0;
        int base = 0;  // done before the current round (a job taking everybody)
        uint failedPeople = 0;
        QString failure;
        QString leftBy;  // the failure of an earlier round that left people to this one
        QSet<quint32> leftPeople;  // those it left, for a job taking everybody (empty: unknown)
    };
    // The round just run took up the job's people (one of them, or anybody for a job of all).
    bool takenUp(const RunJob &r) const;
    // The people an earlier round left to the job: its own, or those of everybody left.
    static QSet<quint32> owedPeople(const RunJob &r);
    // Waits (within the deadline) until nobody holds the people, as a lost session does until
    // the server has ended it; returns those found free, or none when the connection went away.
    QSet<quint32> waitUntilFree(const QSet<quint32> &people, const QDeadlineTimer &deadline);
    // The round chose its people after all of the job's left people were found free, and took
    // up none of them: they were not due, so an earlier round stored them (a commit whose
    // answer the lost session did not bring back).
    bool storedBefore(const RunJob &r) const;
    // Each person an earlier round left to a job taking everybody was taken up by this round or,
    // free when it began and not chosen, found stored.
    bool takenUpOrStored(const RunJob &r) const;

    bool active = false;
    bool initialized = false;
    bool fundsBatchActive = false;
    Kalvet *engine = nullptr;
    KalvetRepository *repository = nullptr;
    FundsRepository *fundsRepository = nullptr;
    quint8 debugLevel;
    QSqlDatabase sourceDb;
    QSqlDatabase calcDb;
    KalvetJob job;              // the first job of the run
    QList<KalvetJob> jobs;      // every job of the run
    QList<RunJob> runJobs;
    QList<quint32> runPeople;   // the engine's people, in the order of its progress
    QHash<quint32, QList<int>> runJobsOf;  // person -> its jobs (not those taking everybody)
    bool runStarted = false;  // the current round began its people
    int runCount = 0;
    bool countsTaken = false;  // a round has counted the jobs' people
    bool everStarted = false;  // some round began (the jobs end as calculated)
    bool engineRunning = false;
    int roundProgress = 0;     // people the current round went through
    QSet<quint32> roundFailedPeople;  // people the current round could not calculate
    int roundFailures = 0;     // of them not calculated
    bool roundStopped = false;  // the current round gave up on the rest of its people
    bool roundSelected = false;  // the current round chose its people (nobody, too)
    QSet<quint32> freeBeforeRound;  // left people nobody held when the current round began
    uint m_number;
    IKalvetPlugin *calcInterface;
    QMutex mutex;
    QStringList ownNames;
    DBManager *dbManager = nullptr;
    QString calcToken;  // tenant of calcDb; empty for the main database
    QString failure;    // first cause of a failed start
    ServiceStop::WatchedSession watchedSession;  // the run's session, whose statement a stop ends

public:
    // How long a job waits for its database to come back, and how many rounds in a row may
    // calculate nobody before the job gives up on the people left.
    static constexpr int ReconnectWindowMs = 15000;
    static constexpr int MaxRoundsWithoutProgress = 5;
    // How long a person another session holds is waited for.
    static constexpr int OwnerWaitMs = 10000;
};
