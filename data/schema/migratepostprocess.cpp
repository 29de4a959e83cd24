/*
 * Runs repair tasks one after another on one database connection and reports progress through
 * signals. Tasks are added by title first; run() then opens the connection if needed, announces
 * the task count, runs the tasks in title order and ends with the number of successes. A failed
 * task is reported and the rest still run. The derived runner connects these signals to its own
 * logging slots, and the repairs defined here are single UPDATE statements sent through a shared
 * helper.
 */
#include "migratepostprocess.h"

#include "mpt004convertpamsettings.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtDebug>

namespace {

int g_pauseMs = 1000;

// Both texts are printf formats with one argument: errorText needs one %s for the database's
// message, successText one %i for the row count. The statement is sent as it stands, without bound
// values.
bool runRepair(QSqlDatabase &db, const char *statement, const char *errorText, const char *successText)
{
    QSqlQuery q(db);
    if (!q.exec(QString::fromLatin1(statement))) {
        qCritical(errorText, qPrintable(q.lastError().text()));
        return false;
    }
    qDebug(successText, q.numRowsAffected());
    return true;
}

} // namespace

MigratePostprocessorBase::MigratePostprocessorBase(const QSqlDatabase &db, QObject *parent)
    : QObject(parent), m_db(db)
{
}

MigratePostprocessorBase::~MigratePostprocessorBase() = default;

int MigratePostprocessorBase::pauseMilliseconds()
{
    return g_pauseMs;
}

void MigratePostprocessorBase::setPauseMilliseconds(int ms)
{
    // Negative values become 0, which pause() takes as no wait at all.
    g_pauseMs = qMax(0, ms);
}

void MigratePostprocessorBase::pause()
{
    if (g_pauseMs > 0)
        QThread::msleep(ulong(g_pauseMs));
}

void MigratePostprocessorBase::addTask(const QString &title, MigratePostprocessInterface *task)
{
    m_tasks.insert(title, QSharedPointer<MigratePostprocessInterface>(task));
}

void MigratePostprocessorBase::run()
{
    if (m_tasks.isEmpty())
        return;
    Q_EMIT begin(int(m_tasks.size()));
    if (!m_db.isOpen() && !m_db.open()) {
        qWarning("MigratePostprocessorBase - can't open database!\nError: %s", qPrintable(m_db.lastError().text()));
        // The begin signal has already gone out, so the failure path still sends end, with 0, to
        // close the run for listeners.
        Q_EMIT end(0);
        return;
    }
    int taskNo = 0;
    int successes = 0;
    for (auto it = m_tasks.cbegin(); it != m_tasks.cend(); ++it) {
        ++taskNo;
        Q_EMIT runningTask(taskNo, it.key());
        pause();
        it.value()->debugLevel = m_debugLevel;
        if (it.value()->run(m_db))
            ++successes;
        else
            Q_EMIT failedTask(taskNo, it.key());
    }
    Q_EMIT end(successes);
}

TarvoMigratePostprocessor::TarvoMigratePostprocessor(const QSqlDatabase &db, QObject *parent)
    : MigratePostprocessorBase(db, parent)
{
    connect(this, &MigratePostprocessorBase::begin, this, &TarvoMigratePostprocessor::onBegin);
    connect(this, &MigratePostprocessorBase::runningTask, this, &TarvoMigratePostprocessor::onRunningTask);
    connect(this, &MigratePostprocessorBase::failedTask, this, &TarvoMigratePostprocessor::onFailedTask);
    connect(this, &MigratePostprocessorBase::end, this, &TarvoMigratePostprocessor::onEnd);
}

void TarvoMigratePostprocessor::addTasks()
{
    // The zero-padded numbers fix the order, because the map sorts by title and not by insertion.
    addTask(QStringLiteral("MPT_001 Fix Begin of Employee's Contract"), new MPT_001_FixBeginOfContract);
    addTask(QStringLiteral("MPT_002 Fix End of Employee's Contract"), new MPT_002_FixEndOfContract);
    addTask(QStringLiteral("MPT_003 Fix people.lastCalc values"), new MPT_003_FixLastCalc);
    addTask(QStringLiteral("MPT_004 Convert Settings of PaM Exports (vars -> pamsettings)"),
            new MPT_004_ConvertSettingsOfPamExports);
    run();
}

void TarvoMigratePostprocessor::onBegin(int taskCount)
{
    qInfo("TarvoMigratePostprocessor - running %i task(s)..", taskCount);
}

void TarvoMigratePostprocessor::onRunningTask(int taskNo, QString name)
{
    qInfo("TarvoMigratePostprocessor - running task:[%i] '%s'", taskNo, name.toLocal8Bit().constData());
}

void TarvoMigratePostprocessor::onFailedTask(int taskNo, QString name)
{
    qWarning("TarvoMigratePostprocessor - task: [%i] '%s' FAILED!", taskNo, name.toLocal8Bit().constData());
}

void TarvoMigratePostprocessor::onEnd(int successCount)
{
    qInfo("TarvoMigratePostprocessor - executed %i task(s) successfuly", successCount);
}

bool MPT_001_FixBeginOfContract::run(QSqlDatabase &db)
{
    // MIN(date) is NULL for a person without attendance rows; then, or when it is 0, begin falls
    // back to a value built from the current time. Only people whose begin is NULL or 0 are
    // touched.
    return runRepair(db,
                     "UPDATE people p SET begin = (SELECT IF(MIN(date) IS NULL OR !MIN(date), "
                     "midnightFromTs(unix_timestamp()), MIN(date)) FROM atten a WHERE a.uid = p.uid ) "
                     "WHERE p.begin IS NULL or !p.begin",
                     "MPT_001_FixBeginOfContract error: %s", "MPT_001_FixBeginOfContract - affected rows: %i");
}

bool MPT_002_FixEndOfContract::run(QSqlDatabase &db)
{
    // A NULL end does not match the comparison, so a rerun leaves repaired rows alone.
    return runRepair(db, "UPDATE people p SET p.end = NULL WHERE p.end > UNIX_TIMESTAMP('2037-12-31')",
                     "MPT_002_FixEndOfContract - error: %s", "MPT_002_FixEndOfContract - affected rows: %i");
}

bool MPT_003_FixLastCalc::run(QSqlDatabase &db)
{
    // 86400 is a day in seconds, and a lag of exactly one day is left: with begin at 1000000,
    // lastCalc 913600 stays and 913599 is raised to 1000000.
    return runRepair(db,
                     "UPDATE people p SET p.lastCalc = p.begin WHERE p.lastCalc IS NOT NULL AND lastCalc +86400 < "
                     "p.begin",
                     "MPT_003_FixLastCalc - error: %s", "MPT_003_FixLastCalc - affected rows: %i");
}
