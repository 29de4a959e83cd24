/*
 * Keeps the calculation jobs in memory, from the request to the finished record, for use by
 * several threads. A request passes from addBoundedJob to insertJob, which joins it to a waiting
 * job with the same key or stores it under a new id; setJob then writes back the job's later
 * states. keyIndex leads from a key to the latest job stored under it until that job finishes or
 * is deleted, and finishedKept counts the finished jobs so that setJob can drop old ones. Readers
 * work on copies taken under the lock, from which the HTML tables are built as well.
 */
#include "jobsmanager.h"

#include <algorithm>

#include "dbmanager.h"

#include <QDebug>

namespace {
// Readers that use this limit log an error when it runs out and return an empty result (0, false,
// an empty list or job), which the caller can't tell from a real one.
constexpr int kReadWaitMs = 1000;

QString stamp(qint64 secs, const char *format)
{
    return QDateTime::fromSecsSinceEpoch(secs).toString(QString::fromLatin1(format));
}
} // namespace

// Two requests with the same type, reference and token are the same work; lastCalc is left out, so
// a different day does not make a different job. The separators keep 1, 23 apart from 12, 3. Type
// 2 with reference 15 gives a key starting with 327e31357e. Hex hides nothing: the token can be
// read back from the key.
QString KalvetJob::key() const
{
    return QString::fromLatin1(QStringLiteral("%1~%2~%3").arg(calcType).arg(calcId).arg(token).toLocal8Bit().toHex());
}

// The token is the tenant's access secret: the log shows only its id.
QString KalvetJob::text() const
{
    return QStringLiteral("%1|%2|%3 # %4/%5 # %6|%7|%8|%9|%10|#%11")
        .arg(jobId).arg(calcType).arg(calcId).arg(peopleDone).arg(peopleCount).arg(created).arg(started)
        .arg(lastCalc).arg(finished).arg(DBManager::tokenId(token)).arg(workerId);
}

// Unlike text(), the map carries the token itself.
QVariantMap KalvetJob::toMap() const
{
    QVariantMap map{{QStringLiteral("jobId"), jobId},
            {QStringLiteral("calcType"), calcType},
            {QStringLiteral("calcId"), calcId},
            {QStringLiteral("token"), token},
            {QStringLiteral("peopleCount"), peopleCount},
            {QStringLiteral("peopleDone"), peopleDone},
            {QStringLiteral("created"), created},
            {QStringLiteral("started"), started},
            {QStringLiteral("finished"), finished},
            {QStringLiteral("lastCalc"), lastCalc},
            {QStringLiteral("workerId"), workerId}};
    // A job that left people due says so; a calculated job answers as it always has.
    if (!error.isEmpty()) {
        map.insert(QStringLiteral("peopleFailed"), peopleFailed);
        map.insert(QStringLiteral("error"), error);
    }
    return map;
}

JobsManager::JobsManager(QObject *parent) : QObject(parent)
{
    // Lets queued connections carry a KalvetJob by value.
    qRegisterMetaType<KalvetJob>("KalvetJob");
}

// Jobs already stored are kept; in this class the flag is tested when a job is added.
void JobsManager::setEnabled(bool value)
{
    if (debugLevel)
        qDebug() << "JobsManager::setEnabled(" << (value ? "true" : "false") << ")";
    QWriteLocker w(&lock);
    enabled = value;
}

bool JobsManager::isEnabled() const
{
    if (!lock.tryLockForRead(kReadWaitMs)) {
        qCritical("Can't lock for read in JobsManager::isEnabled()!");
        return false;
    }
    const bool result = enabled;
    lock.unlock();
    return result;
}

quint64 JobsManager::addJob(unsigned char calcType, unsigned int calcId, unsigned int lastCalc,
                            const QString &token, bool *added)
{
    // A limit of 0 means that waiting jobs are not bounded.
    return addBoundedJob(calcType, calcId, lastCalc, token, 0, added, nullptr);
}

// Returns the id of the new job or of the waiting job that took the request over; added tells
// which. The result is 0 when adding is disabled or the limit is reached, and overLimit tells
// these apart.
quint64 JobsManager::addBoundedJob(unsigned char calcType, unsigned int calcId, unsigned int lastCalc,
                                   const QString &token, int maxWaiting, bool *added, bool *overLimit)
{
    if (debugLevel)
        qDebug() << "JobsManager::addJob(" << calcType << calcId << lastCalc << DBManager::tokenId(token) << ")";
    if (overLimit)
        *overLimit = false;
    if (!isEnabled())
        return 0;
    KalvetJob job;
    // Types outside 1 to 5 are stored as 0, and so share a key when reference and token match.
    job.calcType = calcType >= 1 && calcType <= 5 ? calcType : 0;
    job.calcId = calcId;
    job.token = token;
    job.lastCalc = lastCalc;
    bool over = false;
    const bool isNew = insertJob(job, maxWaiting, &over);
    if (added)
        *added = isNew;
    if (over) {
        if (overLimit)
            *overLimit = true;
        return 0;
    }
    // insertJob has released the lock by now, so a directly connected slot may call back into the
    // manager. The signal is also sent when the request joined a waiting job.
    emit jobAdded(uint(job.jobId));
    return job.jobId;
}

// The caller must hold the lock; taking it again here could deadlock under insertJob's write lock.
// Going through keyIndex counts a key once, by its latest job.
int JobsManager::waitingLocked(const QString &token) const
{
    int n = 0;
    for (auto it = keyIndex.cbegin(); it != keyIndex.cend(); ++it) {
        const auto job = jobs.constFind(it.value());
        if (job != jobs.cend() && job->started == 0 && job->finished == 0 && job->token == token)
            ++n;
    }
    return n;
}

int JobsManager::waitingJobsCount(const QString &token) const
{
    if (!lock.tryLockForRead(kReadWaitMs)) {
        qCritical("Can't lock for read in JobsManager::waitingJobsCount()!");
        return 0;
    }
    const int n = waitingLocked(token);
    lock.unlock();
    return n;
}

// Looks for a duplicate before checking the limit: with a limit of 3 and three jobs waiting, a
// repeat of one of them still gets its id, while a new key is refused. Search, count and insertion
// share one write lock, so two threads can't both add the same key or take the last place.
bool JobsManager::insertJob(KalvetJob &job, int maxWaiting, bool *overLimit)
{
    QWriteLocker w(&lock);
    const QString key = job.key();
    const auto found = keyIndex.constFind(key);
    if (found != keyIndex.constEnd()) {
        KalvetJob &stored = jobs[found.value()];
        // A waiting job takes over an earlier day, so the request is not lost; a running job
        // has already selected its people and gets a successor instead.
        if (stored.started == 0) {
            // Zero stands for no day: a stored 500 becomes 300 when 300 is asked for, a stored 0
            // becomes 500 when 500 is asked for, and a request with 0 changes nothing.
            if (job.lastCalc && (stored.lastCalc == 0 || job.lastCalc < stored.lastCalc))
                stored.lastCalc = job.lastCalc;
            job.jobId = stored.jobId;
            return false;
        }
    }
    if (maxWaiting > 0 && waitingLocked(job.token) >= maxWaiting) {
        if (overLimit)
            *overLimit = true;
        return false;
    }
    job.jobId = ++lastJobId;
    jobs.insert(job.jobId, job);
    // For the successor of a running job this moves the key from the old id to the new one.
    keyIndex.insert(key, job.jobId);
    return true;
}

void JobsManager::setJob(const KalvetJob &job)
{
    if (debugLevel)
        qDebug() << "JobsManager::setJob(" << job.text() << ")";
    // The mutex is taken before the lock here and in the other methods that use both; the opposite
    // order could deadlock.
    QMutexLocker m(&mutex);
    QWriteLocker w(&lock);
    if (job.finished) {
        const QString key = job.key();
        // The key is released only by its holder. If job 7 was running when job 8 took over its
        // key, the end of 7 leaves the entry for 8 in place.
        if (keyIndex.value(key) == job.jobId)
            keyIndex.remove(key);
    }
    const auto stored = jobs.constFind(job.jobId);
    // Read before the insert overwrites the stored record, so finishedKept changes only when the
    // finished state does; storing a finished job again does not count it twice.
    const bool wasFinished = stored != jobs.cend() && stored->finished;
    jobs.insert(job.jobId, job);
    if (job.finished && !wasFinished && ++finishedKept > MaxFinishedKept)
        dropOldestFinished();
    else if (!job.finished && wasFinished)
        --finishedKept;
}

// Needs the caller's write lock. Age goes by id, not by finish time, and unfinished jobs are
// passed over however old they are.
void JobsManager::dropOldestFinished()
{
    // The map is in the order of the ids: the oldest jobs first.
    for (auto it = jobs.begin(); it != jobs.end() && finishedKept > MaxFinishedKept;) {
        if (it->finished) {
            it = jobs.erase(it);
            --finishedKept;
        } else {
            ++it;
        }
    }
}

KalvetJob JobsManager::getJob(uint jobId) const
{
    if (debugLevel > 1)
        qDebug() << "JobsManager::getJob(" << jobId << ")";
    if (!lock.tryLockForRead(kReadWaitMs)) {
        qCritical("Can't lock for read in JobsManager::getJob(%u)!", jobId);
        return KalvetJob();
    }
    const KalvetJob job = jobs.value(jobId);
    lock.unlock();
    return job;
}

// Only the start time is cleared, which makes an unfinished job count as waiting again; an unknown
// id is ignored.
void JobsManager::resetJob(uint jobId)
{
    if (debugLevel > 1)
        qDebug() << "JobsManager::resetJob(" << jobId << ")";
    QMutexLocker m(&mutex);
    QWriteLocker w(&lock);
    auto it = jobs.find(jobId);
    if (it != jobs.end())
        it->started = 0;
}

bool JobsManager::deleteJob(uint jobId)
{
    if (debugLevel > 1)
        qDebug() << "JobsManager::deleteJob(" << jobId << ")";
    QMutexLocker m(&mutex);
    QWriteLocker w(&lock);
    auto it = jobs.find(jobId);
    if (it == jobs.end())
        return false;
    // The key is built from the record, so it has to be taken before the erase. The entry stays if
    // a successor owns it.
    const QString key = it->key();
    if (keyIndex.value(key) == jobId)
        keyIndex.remove(key);
    if (it->finished)
        --finishedKept;
    jobs.erase(it);
    return true;
}

int JobsManager::deleteFinishedJobs(uint before)
{
    if (debugLevel)
        qDebug() << "JobsManager::deleteFinishedJobs(" << before << ")";
    // The ids are gathered under a read lock, so other readers are held up only during the
    // removal. A job finished exactly at the given second is kept.
    QList<quint64> ids;
    {
        QReadLocker r(&lock);
        for (const KalvetJob &job : qAsConst(jobs))
            if (job.finished && job.finished < qint64(before))
                ids << job.jobId;
    }
    QMutexLocker m(&mutex);
    QWriteLocker w(&lock);
    int removed = 0;
    for (quint64 id : qAsConst(ids)) {
        const auto it = jobs.find(id);
        // Removed meanwhile, or taken up again.
        if (it == jobs.end() || !it->finished)
            continue;
        // keyIndex needs no change: setJob took the key out when the job finished.
        jobs.erase(it);
        --finishedKept;
        ++removed;
    }
    return removed;
}

QList<KalvetJob> JobsManager::getAllJobs() const
{
    if (!lock.tryLockForRead(kReadWaitMs)) {
        qCritical("Can't lock for read in JobsManager::getAllJobs()!");
        return {};
    }
    const QList<KalvetJob> result = jobs.values();
    lock.unlock();
    return result;
}

QList<quint64> JobsManager::getAllJobsId() const
{
    if (!lock.tryLockForRead(kReadWaitMs)) {
        qCritical("Can't lock for read in JobsManager::getAllJobsId()!");
        return {};
    }
    const QList<quint64> result = jobs.keys();
    lock.unlock();
    return result;
}

// The last id given out, even if that job has been deleted since.
uint JobsManager::getLastJobId() const
{
    if (!lock.tryLockForRead(kReadWaitMs)) {
        qCritical("Can't lock for read in JobsManager::getLastJobId()!");
        return 0;
    }
    const uint result = lastJobId;
    lock.unlock();
    return result;
}

int JobsManager::getJobsCount() const
{
    if (!lock.tryLockForRead(kReadWaitMs)) {
        qCritical("Can't lock for read in JobsManager::getJobsCount()!");
        return 0;
    }
    const int result = int(jobs.size());
    lock.unlock();
    return result;
}

// Waiting and running jobs both count as active.
int JobsManager::getActiveJobsCount() const
{
    if (!lock.tryLockForRead(kReadWaitMs)) {
        qCritical("Can't lock for read in JobsManager::getActiveJobsCount()!");
        return 0;
    }
    const int result = int(std::count_if(jobs.cbegin(), jobs.cend(),
                                         [](const KalvetJob &job) { return job.finished == 0; }));
    lock.unlock();
    return result;
}

QString JobsManager::jobRow(const KalvetJob &job, bool withToken)
{
    const char *full = "yyyy-MM-dd HH:mm:ss";
    QString progress;
    // A job with no people counted yet shows a blank, a finished one without people shows 0 / 0.
    if (job.peopleCount || job.finished)
        progress = QStringLiteral("%1 / %2").arg(job.peopleDone).arg(job.peopleCount);
    // Eight blanks, as wide as the text that replaces them: a start at 1000 and a finish at 1125
    // make 125 seconds, shown as 02:05 with two spaces before and one after. A duration of zero
    // stays blank.
    QString duration(8, QLatin1Char(' '));
    if (job.finished) {
        const qint64 d = job.finished - job.started;
        if (d)
            duration = QStringLiteral("  %1:%2 ").arg(d / 60, 2, 10, QLatin1Char('0')).arg(d % 60, 2, 10, QLatin1Char('0'));
    }
    QString row = QStringLiteral("| %1 | %2 |  %3  | %4 | %5 | %6 | %7 | %8 | %9 | %10 |")
                      .arg(job.jobId, 8)
                      .arg(stamp(job.created, full))
                      .arg(job.calcType, 2)
                      .arg(job.calcId, 8)
                      .arg(job.started ? stamp(job.started, full) : QString(19, QLatin1Char(' ')))
                      .arg(job.lastCalc ? stamp(job.lastCalc, "yyyy-MM-dd") : QString(10, QLatin1Char(' ')))
                      .arg(progress, 11)
                      .arg(job.finished ? stamp(job.finished, full) : QString(19, QLatin1Char(' ')))
                      .arg(duration)
                      .arg(job.workerId, 6);
    // The status page shows the token's id, never the token (the tenant's access secret).
    if (withToken)
        row += QStringLiteral(" %1 |").arg(DBManager::tokenId(job.token), 16);
    return row;
}

// A section without jobs is left out, so with no jobs at all the result is an empty string.
QString JobsManager::getJobsSections(bool withToken) const
{
    const QList<KalvetJob> all = getAllJobs();
    int finished = 0;
    for (const KalvetJob &job : all)
        if (job.finished)
            ++finished;
    const int active = int(all.size()) - finished;
    QString text;
    // Both values go into one arg call, so a percent sign inside the table is not taken for a
    // placeholder.
    if (active)
        text += QStringLiteral("<h3>Active (%1):</h3>%2<br />\n").arg(QString::number(active), getJobsTable(true, withToken));
    if (finished)
        text += QStringLiteral("<h3>Finished (%1):</h3>%2<br />\n").arg(QString::number(finished), getJobsTable(false, withToken));
    return text;
}

QString JobsManager::getJobsTable(bool active, bool withToken) const
{
    // The rule spans the row between its outer bars: a row has 143 characters, hence 141, and the
    // token column adds 19. A change to the widths in jobRow needs the same change here and in the
    // two header lines.
    const int width = withToken ? 160 : 141;
    const QString rule = QLatin1Char(' ') + QString(width, QLatin1Char('-'));
    QString header = rule + QLatin1Char('\n');
    header += QStringLiteral("|    ID    |     CREATED         | TYPE | REF. ID  |      STARTED        | LAST CALC  |   PROGRESS  |       FINISHED      | DURATION | WORKER |");
    if (withToken)
        header += QStringLiteral("       TOKEN      |");
    header += QLatin1Char('\n');
    header += QStringLiteral("|----------|---------------------|------|----------|---------------------|------------|-------------|---------------------|----------|--------|");
    if (withToken)
        header += QStringLiteral("------------------|");
    // Copied so that the rows are formatted without holding the lock. QReadLocker waits here
    // without a time limit.
    QList<KalvetJob> copy;
    {
        QReadLocker r(&lock);
        copy = jobs.values();
    }
    QStringList rows;
    for (const KalvetJob &job : qAsConst(copy))
        if ((job.finished == 0) == active)
            rows << jobRow(job, withToken);
    return QStringLiteral("<pre>%1\n%2\n%3</pre>").arg(header, rows.join(QLatin1Char('\n')), rule);
}
