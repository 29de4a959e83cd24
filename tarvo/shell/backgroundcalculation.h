#pragma once

#include "statustext.h"

#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QThreadPool>
#include <QTimer>
#include <QVariantList>

#include "screenhost.h"

class IKalvetPlugin;
class KalvetAPI;
class KalvetWorker;
class QProgressBar;
class QWidget;
class TaskbarProgress;

// The desktop program's background recalculation: chooses the engine (the plug-in's worker or
// the service's job client), runs it from the recalculation timer and on request, shows the run
// in the progress indicators, moves the last-calculated marks back, and drives the automatic
// refresh of the home screen. Owned by the main window; it reports through its signals.
class BackgroundCalculation : public QObject
{
    Q_OBJECT
public:
    // The automatic refresh's interval in milliseconds (0: off; the timer then keeps 10000 ms).
    BackgroundCalculation(int autoRefreshInterval, QWidget *dialogParent, QObject *parent = nullptr);
    ~BackgroundCalculation() override;

    bool isRunning() const { return m_calcRunning; }
    bool isReady() const { return m_calcReady; }
    QTimer *recalcTimer() { return &m_recalcTimer; }
    QTimer *autoRefreshTimer() { return &m_autoRefreshTimer; }
    KalvetAPI *jobClient() const { return m_jobClient; }
    IKalvetPlugin *plugin() const { return m_kalvet; }
    void setDatabase(const QSqlDatabase &db) { m_db = db; }
    void setThinClient(bool thin) { m_thinClient = thin; }
    void setChangeLastCalcMode(uint mode) { m_changeLastCalcMode = mode; }
    // The indicators a run is shown in: the sidebar's bar and the taskbar button's progress.
    void setProgressBar(QProgressBar *bar);
    void setTaskbarProgress(TaskbarProgress *progress);
    // The first screen is shown: the automatic refresh starts.
    void startAutoRefresh();

public Q_SLOTS:
    void initKalvet();
    void calculateAttendance();
    void doCalculateAttendance();
    void startCalculation(int count);
    void progressCalculation(int n, int count);
    void finishCalculation();
    void noNeedCalculation(int number = 0, const QString &msg = QString());
    void runPendingCalculation();
    void setProgressVisible(bool visible = false);
    void setProgressMaximum(int maximum);
    void setProgressValue(int value);
    void setProgressToMax();
    void setKalvetInterval(int seconds);
    void pauseAutoCalc(bool pause);
    void doChangeLastCalc(LastCalcModes mode, uint id = 0, uint time = 0);
    void slotCalculateAttenFrom(uint uid, uint day, bool forceCalculate);
    void recalculateAllAttendance(bool startNow);
    void slotRealOperationChanged(int time);
    void changeUseFlexi4Shifts(bool value);
    void setAutoRefreshInterval(quint16 seconds);
    void pauseAutoRefresh(bool paused);
    void doAutoRefresh();
    // The connection watch found the database gone (timers stop), found it back (the timers
    // that ran start again) or gave up (nothing starts any more).
    void suspendForWatch();
    void resumeAfterWatch();
    void setWatchGivenUp();

Q_SIGNALS:
    void statusMessage(const StatusText &message, int timeout = 0, bool error = false);
    void kalvetActiveChanged(bool active);
    // Every change of the running flag, as it happens (the watch skips while it is set).
    void runningChanged(bool running);
    // The refresh step: the home screen, when it is shown, refreshes.
    void refreshDue();
    // A local run stops the service watch while it runs and starts it again at its end.
    void pauseWatch();
    void resumeWatch();

public:
    // How long the window waits for rows a calculation holds before a mark's write goes on in
    // the background.
    static constexpr int GuiLockWaitSeconds = 1;
    // Marks of doChangeLastCalc still being written in the background.
    bool marksPending() const { return m_marksPending > 0; }

private:
    // The writes of one change of marks: the days, the people (local operation) and the job
    // the service is sent (thin-client operation, jobType 0: none).
    struct MarkWrites {
        QString atten;
        QVariantList attenValues;
        QString people;
        QVariantList peopleValues;
        uchar jobType = 0;
        uint jobId = 0;
        uint jobFrom = 0;
    };
    void writeMarks(const MarkWrites &w);
    // The writes from step `first` on, on `db`; false when the days could not be marked.
    static bool runMarkWrites(QSqlDatabase &db, const MarkWrites &w, int first, int firstAttempts);
    void writeMarksLater(const MarkWrites &w, int first, int firstAttempts);
    void marksWritten(const MarkWrites &w, bool ok);
    void sendMarksJob(const MarkWrites &w);
    void setRunning(bool running);
    void restartBackgroundTimers();

    QPointer<QWidget> m_dialogParent;
    QSqlDatabase m_db;
    QTimer m_recalcTimer;
    QTimer m_autoRefreshTimer;
    int m_autoRefreshInterval = 10000;
    bool m_autoRefreshPaused = true;
    bool m_autoRefreshWasRunning = false;
    uint m_changeLastCalcMode = 1;
    bool m_thinClient = false;
    IKalvetPlugin *m_kalvet = nullptr;
    KalvetWorker *m_worker = nullptr;
    KalvetAPI *m_jobClient = nullptr;
    bool m_calcReady = false;
    bool m_calcRunning = false;
    bool m_calcPending = false;
    uint m_pendingPerson = 0;
    bool m_timersStoppedByRun = false;
    bool m_heldByWatch = false;
    bool m_watchGivenUp = false;
    QThreadPool m_marksPool;
    int m_marksPending = 0;
    bool m_runAfterMarks = false;
    QPointer<QProgressBar> m_progress;
    QPointer<TaskbarProgress> m_taskbarProgress;
};
