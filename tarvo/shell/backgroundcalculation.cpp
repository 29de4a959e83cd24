#include "backgroundcalculation.h"
#include "sqlretry.h"

#include "currentadmin.h"
#include "globaldefaults.h"
#include "globalsettings.h"
#include "kalvetbinding.h"
#include "plugin/ikalvetplugin.h"
#include "processglobals.h"
#include "taskbar.h"
#include "thinclient.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProgressBar>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QWidget>

BackgroundCalculation::BackgroundCalculation(int autoRefreshInterval, QWidget *dialogParent, QObject *parent)
    : QObject(parent), m_dialogParent(dialogParent), m_autoRefreshInterval(autoRefreshInterval)
{
    // Marks written in the background run one after another, in the order asked for.
    m_marksPool.setMaxThreadCount(1);
    m_recalcTimer.setInterval(59999);
    m_autoRefreshTimer.setInterval(m_autoRefreshInterval ? m_autoRefreshInterval : 10000);
    connect(&m_autoRefreshTimer, &QTimer::timeout, this, &BackgroundCalculation::doAutoRefresh);
    connect(&m_recalcTimer, &QTimer::timeout, this, &BackgroundCalculation::calculateAttendance);
}

BackgroundCalculation::~BackgroundCalculation()
{
    // Marks still being written end first (their outcome is not reported any more).
    m_marksPool.waitForDone();
    m_recalcTimer.stop();
    m_autoRefreshTimer.stop();
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
        m_worker = nullptr;
    }
}

void BackgroundCalculation::setRunning(bool running)
{
    m_calcRunning = running;
    emit runningChanged(running);
}

void BackgroundCalculation::setProgressBar(QProgressBar *bar)
{
    m_progress = bar;
}

void BackgroundCalculation::setTaskbarProgress(TaskbarProgress *progress)
{
    m_taskbarProgress = progress;
}

void BackgroundCalculation::startAutoRefresh()
{
    if (m_autoRefreshInterval)
        m_autoRefreshTimer.start();
    m_autoRefreshPaused = false;
}

void BackgroundCalculation::suspendForWatch()
{
    if (!m_heldByWatch)
        m_autoRefreshWasRunning = m_autoRefreshTimer.isActive();
    m_autoRefreshTimer.stop();
    m_recalcTimer.stop();
    m_heldByWatch = true;
}

void BackgroundCalculation::resumeAfterWatch()
{
    m_heldByWatch = false;
    if (m_calcReady)
        m_recalcTimer.start();
    if (m_autoRefreshWasRunning && m_autoRefreshInterval)
        m_autoRefreshTimer.start();
    m_autoRefreshWasRunning = false;
}

void BackgroundCalculation::setWatchGivenUp()
{
    m_watchGivenUp = true;
}

void BackgroundCalculation::initKalvet()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::initKalvet()");
    const QMap<QString, QVariant> values = GlobalSettings::variableGetMultiple(
        QStringList{QStringLiteral("realOperation"), QStringLiteral("AutoCalcInterval")});
    KalvetLoader::debugLevel = quint8(Tarvo::debugLevel() & 0xff);
    m_kalvet = KalvetLoader::loadPlugin();
    TarvoGlobals::kalvetVersion = m_kalvet ? m_kalvet->version() : QString();
    if (!m_kalvet) {
        UiServices::warning(m_dialogParent, QStringLiteral("Kalvet plugin"),
                            QCoreApplication::translate("TarvoWindow", "Kalvet plugin sa nepodarilo načítať - funkcionalita spojená s výpočtom dochádzky a fondami nebude dostupná!"));
        m_thinClient = true;
    } else if (!m_thinClient) {
        m_worker = new KalvetWorker(m_db, m_kalvet);
        if (m_worker->isReady()) {
            m_worker->setRealOperation(values.value(QStringLiteral("realOperation"), 0).toInt());
            m_worker->setPeople(curAdmin.peopleUids);
            connect(m_worker, &KalvetWorker::startCalculation, this, &BackgroundCalculation::startCalculation);
            connect(m_worker, &KalvetWorker::progressCalculation, this, &BackgroundCalculation::progressCalculation);
            connect(m_worker, &KalvetWorker::stopCalculation, this, &BackgroundCalculation::finishCalculation);
            connect(m_worker, &KalvetWorker::noNeedCalculation, this, [this]() { noNeedCalculation(); });
            // A run that ends without a word (a failure inside the engine) still frees the window.
            connect(m_worker, &QThread::finished, this, [this]() {
                if (m_calcRunning)
                    noNeedCalculation();
            });
            m_calcReady = true;
        } else {
            delete m_worker;
            m_worker = nullptr;
            m_thinClient = true;
        }
    }
    if (m_thinClient) {
        // The service calculates: its job API reports through the same slots.
        Tarvo::setThinClient(true);
        m_jobClient = new KalvetAPI(this);
        connect(m_jobClient, &KalvetAPI::startCalculation, this, &BackgroundCalculation::startCalculation);
        connect(m_jobClient, &KalvetAPI::progressCalculation, this, &BackgroundCalculation::progressCalculation);
        connect(m_jobClient, &KalvetAPI::stopCalculation, this, &BackgroundCalculation::finishCalculation);
        connect(m_jobClient, &KalvetAPI::noNeedCalculation, this,
                [this](int number, const QString &msg) { noNeedCalculation(number, msg); });
        m_calcReady = true;
    }
    if (GlobalSettings::variableGet(QStringLiteral("needRecalculate"), false).toBool()) {
        doChangeLastCalc(LastCalcAll, 0, 0);
        GlobalSettings::variableSet(QStringLiteral("needRecalculate"), false);
        QTimer::singleShot(3000, this, &BackgroundCalculation::calculateAttendance);
    }
    setKalvetInterval(values.value(QStringLiteral("AutoCalcInterval"), -1).toInt());
    m_recalcTimer.start();
}

void BackgroundCalculation::calculateAttendance()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::calculateAttendance()");
    if (!m_calcReady) {
        qWarning("TarvoWindow::calculateAttendance() - Kalvet is NOT initialized!");
        return;
    }
    if (m_calcRunning) {
        // Kept (one pending request) and run when the current calculation stops: a day edited
        // while a run went showed its old figures until the next timed run.
        m_calcPending = true;
        return;
    }
    setRunning(true);
    emit statusMessage(StatusText(QT_TRANSLATE_NOOP("TarvoWindow", "Prepočítavam dochádzku, prosím čakajte...")));
    // A busy indicator until the run reports its people.
    if (m_taskbarProgress)
        m_taskbarProgress->resume();
    setProgressMaximum(0);
    setProgressValue(0);
    setProgressVisible(true);
    emit kalvetActiveChanged(true);
    QTimer::singleShot(0, this, &BackgroundCalculation::doCalculateAttendance);
}

void BackgroundCalculation::doCalculateAttendance()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::doCalculateAttendance()");
    if (m_marksPending > 0) {
        // The marks asked for before are still being written: the run follows them.
        m_runAfterMarks = true;
        return;
    }
    if (m_calcReady && m_thinClient && m_jobClient) {
        // A busy client follows another job (a change of marks): its signals end this run.
        if (!m_jobClient->isBusy())
            m_jobClient->sendRequest(1, curAdmin.aid, 0);
        m_pendingPerson = 0;
        return;
    }
    if (!m_calcReady || !m_worker) {
        qWarning("TarvoWindow::calculateAttendance() - Kalvet is NOT initialized!");
        noNeedCalculation();
        return;
    }
    m_worker->setPeople(curAdmin.peopleUids);
    m_worker->setForcePersonUid(m_pendingPerson);
    m_pendingPerson = 0;
    // The run before has reported its end and is only returning.
    m_worker->wait();
    m_worker->start(QThread::LowPriority);
}

void BackgroundCalculation::startCalculation(int count)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::startCalculation(%d)", count);
    if (count > 1)
        setProgressMaximum(count);
    emit statusMessage(StatusText(QT_TRANSLATE_NOOP("TarvoWindow", "Prepočítavam dochádzku, prosím čakajte... (zamestnancov:  %1)"), {QString::number(count)}));
    m_recalcTimer.stop();
    if (!m_thinClient)
        emit pauseWatch();
    m_autoRefreshTimer.stop();
    m_timersStoppedByRun = true;
}

void BackgroundCalculation::progressCalculation(int n, int count)
{
    if (Tarvo::debugLevel() > 1)
        qDebug("TarvoWindow::progressCalculation(%d, %d)", n, count);
    if (count > 1)
        setProgressValue(n);
    emit statusMessage(StatusText(QT_TRANSLATE_NOOP("TarvoWindow", "Prepočítavam dochádzku (%1/%2), prosím čakajte..."), {QString::number(n), QString::number(count)}));
}

void BackgroundCalculation::restartBackgroundTimers()
{
    if (!m_heldByWatch)
        m_recalcTimer.start();
    if (!m_thinClient)
        emit resumeWatch();
    if (m_autoRefreshInterval && !m_heldByWatch)
        m_autoRefreshTimer.start();
    m_timersStoppedByRun = false;
}

void BackgroundCalculation::finishCalculation()
{
    setRunning(false);
    emit statusMessage(StatusText(QT_TRANSLATE_NOOP("TarvoWindow", "Dochádzka bola prepočítaná")), 30000);
    restartBackgroundTimers();
    emit kalvetActiveChanged(false);
    // The refresh step of the automatic refresh: the home screen shows the new figures.
    if (!m_autoRefreshPaused)
        emit refreshDue();
    setProgressToMax();
    QTimer::singleShot(1500, this, [this]() { setProgressVisible(false); });
    runPendingCalculation();
}

void BackgroundCalculation::runPendingCalculation()
{
    if (!m_calcPending)
        return;
    m_calcPending = false;
    QTimer::singleShot(0, this, &BackgroundCalculation::calculateAttendance);
}

void BackgroundCalculation::noNeedCalculation(int number, const QString &msg)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::noNeedCalculation(errNum: %i, errMsg: %s)", number, qPrintable(msg));
    const bool wasRunning = m_calcRunning;
    setRunning(false);
    // Timers that a started run stopped are started again whatever the outcome (left stopped,
    // no calculation ran again).
    if (m_timersStoppedByRun)
        restartBackgroundTimers();
    // The property's notify signal: without it the screens waited for the end of a run that
    // had ended.
    if (wasRunning)
        emit kalvetActiveChanged(false);
    if (number == 0 && msg.isEmpty()) {
        emit statusMessage(StatusText());
        setProgressVisible(false);
    } else if (number < 0) {
        emit statusMessage(StatusText(QT_TRANSLATE_NOOP("TarvoWindow", "Dochádzku sa nepodarilo prepočítať - čas na pripojenie k dochádzkovému serveru vypršal!")), 0, true);
    } else {
        // The job client's own text of the failed reply, else the number.
        const QString detail = m_jobClient && !m_jobClient->lastMessage().isEmpty() ? m_jobClient->lastMessage()
                                                                                     : QString::number(number);
        emit statusMessage(StatusText(QT_TRANSLATE_NOOP("TarvoWindow", "Dochádzku sa nepodarilo prepočítať - pri komunikácii s dochádzkovým serverom došlo k chybe (%1)!"), {detail}),
                          0, true);
    }
    if (number != 0 || !msg.isEmpty()) {
        // The failed run stays on the taskbar button, stopped; the sidebar's bar goes.
        if (m_progress)
            m_progress->setVisible(false);
        if (m_taskbarProgress) {
            m_taskbarProgress->setMaximum(10);
            m_taskbarProgress->setValue(10);
            m_taskbarProgress->stop();
        }
    }
    runPendingCalculation();
}

void BackgroundCalculation::setProgressVisible(bool visible)
{
    if (m_progress)
        m_progress->setVisible(visible);
    if (m_taskbarProgress)
        m_taskbarProgress->setVisible(visible);
}

void BackgroundCalculation::setProgressMaximum(int maximum)
{
    if (m_progress)
        m_progress->setRange(0, maximum);
    if (m_taskbarProgress)
        m_taskbarProgress->setMaximum(maximum);
}

void BackgroundCalculation::setProgressValue(int value)
{
    if (m_progress)
        m_progress->setValue(value);
    if (m_taskbarProgress)
        m_taskbarProgress->setValue(value);
}

void BackgroundCalculation::setProgressToMax()
{
    if (m_progress)
        m_progress->setValue(m_progress->maximum());
    if (m_taskbarProgress)
        m_taskbarProgress->setValue(m_taskbarProgress->maximum());
}

void BackgroundCalculation::setKalvetInterval(int seconds)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::setKalvetInterval(%d)", seconds);
    // No value (or a nonsense one) keeps the period.
    if (seconds > 0)
        m_recalcTimer.setInterval(seconds * 1000);
}

void BackgroundCalculation::pauseAutoCalc(bool pause)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::pauseAutoCalc(%i)", int(pause));
    if (pause)
        m_recalcTimer.stop();
    // A run starts the timer when it ends; behind a window the watch disabled (or gave up) it
    // stays stopped.
    else if (m_calcReady && !m_calcRunning && !m_heldByWatch && !m_watchGivenUp)
        m_recalcTimer.start();
}

void BackgroundCalculation::doChangeLastCalc(LastCalcModes mode, uint id, uint time)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::doChangeLastCalc(%d, %u, %u)", int(mode), id, time);
    qint64 from;
    if (time != 0 && mode == LastCalcPerson) {
        from = time;
    } else if (m_changeLastCalcMode == 1) {
        from = qint64(tsMonthStart(quint32(QDateTime::currentDateTime().addMonths(-1).toSecsSinceEpoch()))) - 86400;
    } else {
        from = QDateTime(QDate(1999, 12, 31), QTime(0, 0)).toSecsSinceEpoch();
    }
    QStringList visible;
    for (const QString &uid : curAdmin.peopleUids.split(QLatin1Char(','), Qt::SkipEmptyParts))
        visible << QString::number(uid.trimmed().toUInt());
    if (visible.isEmpty())
        visible << QStringLiteral("0");
    QStringList persons{QStringLiteral("0")};
    auto select = [&](const QString &sql, const QVariantList &values) {
        QSqlQuery q(m_db);
        q.prepare(sql);
        for (const QVariant &v : values)
            q.addBindValue(v);
        if (!q.exec()) {
            qCritical("TarvoWindow::doChangeLastCalc() SQL ERROR: %s", qPrintable(q.lastError().text()));
            return;
        }
        QStringList found;
        while (q.next())
            found << QString::number(q.value(0).toUInt());
        if (!found.isEmpty())
            persons = found;
    };
    // The visible uids are numbers built above, bound one by one.
    const QString placeholders = QStringList(QList<QString>(visible.size(), QStringLiteral("?"))).join(QLatin1Char(','));
    QVariantList visibleValues;
    for (const QString &v : qAsConst(visible))
        visibleValues << v.toUInt();
    switch (mode) {
    case LastCalcAll:
        m_pendingPerson = 0;
        break;
    case LastCalcGroup:
        m_pendingPerson = 0;
        select(QStringLiteral("SELECT DISTINCT uid FROM people WHERE uid IN (%1) AND status = 1 AND gid = ?").arg(placeholders),
               visibleValues + QVariantList{id});
        break;
    case LastCalcPerson:
        m_pendingPerson = id;
        persons = QStringList{QString::number(id)};
        break;
    case LastCalcInter:
        m_pendingPerson = 0;
        select(QStringLiteral("SELECT DISTINCT uid FROM atten_data WHERE uid IN (%1) AND iid = ? AND `from` >= ?").arg(placeholders),
               visibleValues + QVariantList{id, from});
        break;
    default:
        m_pendingPerson = 0;
        qCritical("TarvoWindow::doChangeLastCalc() - Unsupported mode!");
        break;
    }
    if (Tarvo::debugLevel())
        qDebug().noquote() << "TarvoWindow::doChangeLastCalc() lastCalc:" << from << " uids:" << persons.join(QLatin1Char(','));
    const qint64 dayAfter = tsNextDayStart(from);
    MarkWrites w;
    w.atten = QStringLiteral("UPDATE atten SET ok = -1 WHERE `lock` = 0 AND man = 0 AND `date` >= ?");
    w.attenValues = {dayAfter};
    if (mode != LastCalcAll) {
        w.atten += QStringLiteral(" AND uid IN (%1)").arg(QStringList(QList<QString>(persons.size(), QStringLiteral("?"))).join(QLatin1Char(',')));
        for (const QString &p : qAsConst(persons))
            w.attenValues << p.toUInt();
    }
    if (m_thinClient) {
        // The service moves the marks: a job of the matching type from `from` on.
        if (int(mode) >= LastCalcAll && int(mode) <= LastCalcInter) {
            w.jobType = uchar(int(mode) + 1);
            w.jobId = mode == LastCalcAll ? uint(curAdmin.aid) : id;
            w.jobFrom = uint(from);
        }
    } else {
        // Change mode 2: back to the person's first day that is not locked (`from` when there is none).
        w.people = m_changeLastCalcMode == 2
                       ? QStringLiteral("UPDATE people SET calc = 0, lastCalc = COALESCE((SELECT MIN(a.`date`) FROM atten a "
                                        "WHERE a.uid = people.uid AND a.`lock` = 0 AND a.`date` > 0), ?) "
                                        "WHERE status = 1 AND lastCalc > ?")
                       : QStringLiteral("UPDATE people SET calc = 0, lastCalc = ? WHERE status = 1 AND lastCalc > ?");
        w.peopleValues = {from, from};
        if (mode != LastCalcAll) {
            w.people += QStringLiteral(" AND uid IN (%1)").arg(QStringList(QList<QString>(persons.size(), QStringLiteral("?"))).join(QLatin1Char(',')));
            for (const QString &u : qAsConst(persons))
                w.peopleValues << u.toUInt();
        }
    }
    writeMarks(w);
}

namespace {

constexpr const char *MarksWho = "TarvoWindow::doChangeLastCalc()";

bool execMark(QSqlDatabase &db, const QString &sql, const QVariantList &values, int attempts, QSqlError *error,
              int lockWait = 0)
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    // A bounded wait for rows a calculation holds: the session's own wait is put back after.
    QVariant wait;
    if (lockWait > 0) {
        QSqlQuery s(db);
        if (s.exec(QStringLiteral("SELECT @@SESSION.innodb_lock_wait_timeout")) && s.next())
            wait = s.value(0);
        if (wait.isValid())
            s.exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = %1").arg(lockWait));
    }
    const bool ok = SqlRetry::exec(q, MarksWho, attempts);
    if (wait.isValid()) {
        QSqlQuery s(db);
        s.exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = %1").arg(wait.toLongLong()));
    }
    *error = q.lastError();
    return ok;
}

void logMarkFailure(int step, const QString &sql, const QSqlError &error)
{
    if (step == 0) {
        qCritical("TarvoWindow::doChangeLastCalc() - FAILURE update atten! SQL ERROR: %s", qPrintable(error.text()));
        return;
    }
    qCritical("TarvoWindow::doChangeLastCalc() - FAILURE update people!");
    qCritical().noquote() << "TarvoWindow::doChangeLastCalc() - ERROR:" << error.text() << " SQL:" << sql;
}

} // namespace

bool BackgroundCalculation::runMarkWrites(QSqlDatabase &db, const MarkWrites &w, int first, int firstAttempts)
{
    // Step 0 marks the days; step 1 moves the people's marks (none in thin-client operation).
    for (int step = first; step < 2; ++step) {
        const QString &sql = step == 0 ? w.atten : w.people;
        if (sql.isEmpty())
            continue;
        QSqlError error;
        if (!execMark(db, sql, step == 0 ? w.attenValues : w.peopleValues,
                      step == first ? firstAttempts : SqlRetry::Attempts, &error)) {
            logMarkFailure(step, sql, error);
            return step > 0;  // the job request follows marked days only
        }
    }
    return true;
}

void BackgroundCalculation::writeMarks(const MarkWrites &w)
{
    // Behind marks still written in the background these follow them there, in order.
    if (m_marksPending > 0) {
        writeMarksLater(w, 0, SqlRetry::Attempts);
        return;
    }
    // Inside the connection's own transaction, or on another driver, the statements stay on it
    // (one run each in a transaction, see SqlRetry::execShared).
    const bool mariaDb = m_db.driver() && m_db.driver()->dbmsType() == QSqlDriver::MySqlServer;
    if (!mariaDb || SqlRetry::inTransaction(m_db)) {
        if (runMarkWrites(m_db, w, 0, SqlRetry::attemptsFor(m_db)))
            sendMarksJob(w);
        return;
    }
    // The window waits briefly for rows a calculation holds; what is left of the writes then
    // runs in the background on a connection of its own, as often as here.
    for (int step = 0; step < 2; ++step) {
        const QString &sql = step == 0 ? w.atten : w.people;
        if (sql.isEmpty())
            continue;
        QSqlError error;
        if (execMark(m_db, sql, step == 0 ? w.attenValues : w.peopleValues, 1, &error, GuiLockWaitSeconds))
            continue;
        if (!SqlRetry::isRetryable(error)) {
            logMarkFailure(step, sql, error);
            if (step > 0)
                sendMarksJob(w);
            return;
        }
        qWarning("%s - tried again after error %s: %s", MarksWho, qPrintable(error.nativeErrorCode()),
                 qPrintable(error.databaseText()));
        writeMarksLater(w, step, SqlRetry::Attempts - 1);
        return;
    }
    sendMarksJob(w);
}

void BackgroundCalculation::writeMarksLater(const MarkWrites &w, int first, int firstAttempts)
{
    ++m_marksPending;
    const QString source = m_db.connectionName();
    m_marksPool.start([this, source, w, first, firstAttempts] {
        const QString name = source + QStringLiteral(".marks");
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::cloneDatabase(source, name);
            if (db.open()) {
                ok = runMarkWrites(db, w, first, firstAttempts);
            } else {
                logMarkFailure(first, first == 0 ? w.atten : w.people, db.lastError());
                ok = first > 0;
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        // The outcome goes back to the window's thread (the pool is waited for before this
        // object goes).
        QMetaObject::invokeMethod(this, [this, w, ok] { marksWritten(w, ok); }, Qt::QueuedConnection);
    });
}

void BackgroundCalculation::marksWritten(const MarkWrites &w, bool ok)
{
    --m_marksPending;
    if (ok)
        sendMarksJob(w);
    // A run asked for meanwhile starts once the marks are there, as it would after them.
    if (m_marksPending == 0 && m_runAfterMarks) {
        m_runAfterMarks = false;
        doCalculateAttendance();
    }
}

void BackgroundCalculation::sendMarksJob(const MarkWrites &w)
{
    if (m_thinClient && m_jobClient && w.jobType)
        m_jobClient->sendRequest(w.jobType, w.jobId, w.jobFrom);
}

void BackgroundCalculation::slotCalculateAttenFrom(uint uid, uint day, bool forceCalculate)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::slotCalculateAttenFrom(%u, %u, %d)", uid, day, int(forceCalculate));
    // The day before: the edited day itself is the first one marked.
    doChangeLastCalc(LastCalcPerson, uid, uint(tsPrevDayStart(day)));
    if (forceCalculate)
        calculateAttendance();
}

void BackgroundCalculation::recalculateAllAttendance(bool startNow)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::recalculateAllAttendance(%d)", int(startNow));
    doChangeLastCalc(LastCalcAll);
    if (startNow)
        calculateAttendance();
}

void BackgroundCalculation::setAutoRefreshInterval(quint16 seconds)
{
    // Below 5 s the refresh would keep the screens busy: 1 to 4 s count as 5 s.
    m_autoRefreshInterval = seconds == 0 ? 0 : (seconds < 5 ? 5000 : int(seconds) * 1000);
    if (Tarvo::debugLevel())
        qDebug() << "TarvoWindow::setAutoRefreshInterval(" << seconds << ") interval:" << m_autoRefreshInterval;
    if (!m_autoRefreshInterval) {
        m_autoRefreshTimer.stop();
        return;
    }
    m_autoRefreshTimer.setInterval(m_autoRefreshInterval);
    m_autoRefreshTimer.start();
}

void BackgroundCalculation::pauseAutoRefresh(bool paused)
{
    m_autoRefreshPaused = paused;
}

void BackgroundCalculation::doAutoRefresh()
{
    if (m_autoRefreshPaused || m_calcRunning)
        return;
    if (Tarvo::debugLevel() > 1)
        qDebug("TarvoWindow::doAutoRefresh()");
    emit refreshDue();
}

void BackgroundCalculation::slotRealOperationChanged(int time)
{
    if (m_worker)
        m_worker->setRealOperation(time);
}

void BackgroundCalculation::changeUseFlexi4Shifts(bool value)
{
    if (m_worker)
        m_worker->setUseFlexi4Shifts(value);
}
