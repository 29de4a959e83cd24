#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QReadWriteLock>
#include <QString>
#include <QVariantMap>

// One recalculation job of the service: whom to recalculate (kind and reference id), for which
// database (tenant token, empty = the main database) and from which day, with its progress.
struct KalvetJob {
    quint64 jobId = 0;
    qint32 calcType = 0;
    quint32 calcId = 0;
    QString token;
    quint32 peopleCount = 0;
    quint32 peopleDone = 0;
    qint64 created = QDateTime::currentSecsSinceEpoch();
    qint64 started = 0;
    qint64 finished = 0;
    qint64 lastCalc = 0;
    quint32 workerId = 0;
    // People the job left uncalculated (still due) and the cause; 0 and empty when it calculated.
    quint32 peopleFailed = 0;
    QString error;
    // A part of a job spread over several workers: the worker takes the people whose id gives
    // `part` modulo the parts in use, that is `parts`, or fewer so that each part has at least
    // `partMinimum` people. Set only on the copies handed to the workers.
    quint16 part = 0;
    quint16 parts = 1;
    quint32 partMinimum = 1;

    QString key() const;
    QString text() const;
    QVariantMap toMap() const;
};
Q_DECLARE_METATYPE(KalvetJob)

// The service's in-memory job table. Equal jobs (kind, reference id, token) are merged while the
// stored one waits for a worker; a running job never absorbs a new request.
class JobsManager : public QObject
{
    Q_OBJECT
public:
    explicit JobsManager(QObject *parent = nullptr);

    quint8 debugLevel = 0;

    void setEnabled(bool enabled);
    bool isEnabled() const;

    quint64 addJob(unsigned char calcType, unsigned int calcId, unsigned int lastCalc, const QString &token,
                   bool *added = nullptr);
    // As addJob for a caller that may keep at most `maxWaiting` jobs of its tenant waiting (0: no
    // bound): a request that would be one more is refused (0 returned, `*overLimit` set, nothing
    // announced); a request an equal waiting job absorbs is not one more. Without the bound one
    // client's requests would queue without end ahead of every other tenant's jobs.
    quint64 addBoundedJob(unsigned char calcType, unsigned int calcId, unsigned int lastCalc, const QString &token,
                          int maxWaiting, bool *added, bool *overLimit);
    // Jobs of the tenant that wait for a worker.
    int waitingJobsCount(const QString &token) const;
    // Finished jobs are kept an hour for their callers, and never more than this many: the
    // oldest go first. Unbounded, a client repeating requests would grow the table and the
    // process's memory without end.
    static constexpr int MaxFinishedKept = 10000;
    void setJob(const KalvetJob &job);
    KalvetJob getJob(uint jobId) const;
    void resetJob(uint jobId);
    bool deleteJob(uint jobId);
    int deleteFinishedJobs(uint before);
    QList<KalvetJob> getAllJobs() const;
    QList<quint64> getAllJobsId() const;
    uint getLastJobId() const;
    int getJobsCount() const;
    // Jobs not finished yet (waiting or running).
    int getActiveJobsCount() const;
    QString getJobsTable(bool active, bool withToken) const;
    // The sections of the "/jobs" page: "Active (n):" and "Finished (n):" with their tables,
    // each only when it has jobs. Tokens show as their ids (DBManager::tokenId).
    QString getJobsSections(bool withToken) const;

    static QString jobRow(const KalvetJob &job, bool withToken);

signals:
    void jobAdded(uint jobId);

private:
    bool insertJob(KalvetJob &job, int maxWaiting = 0, bool *overLimit = nullptr);
    // Under the write lock.
    int waitingLocked(const QString &token) const;
    void dropOldestFinished();

    uint lastJobId = 0;
    bool enabled = false;
    QMutex mutex;
    mutable QReadWriteLock lock{QReadWriteLock::Recursive};
    QMap<quint64, KalvetJob> jobs;
    QMap<QString, quint64> keyIndex;
    int finishedKept = 0; // jobs in the table with a finish time
};
