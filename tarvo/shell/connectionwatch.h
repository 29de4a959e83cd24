#pragma once

#include "statustext.h"

#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QTimer>

class QWidget;

// The watch of the service and the database connection: the server installation's and the
// thin client's checks, the service's start and restart, the gateway's redirect port, and the
// 15-second watch that reads the service's heartbeat, notices a database update elsewhere and
// handles a lost connection. Owned by the main window; it reports through its signals.
class ConnectionWatch : public QObject
{
    Q_OBJECT
public:
    explicit ConnectionWatch(QWidget *dialogParent, QObject *parent = nullptr);
    ~ConnectionWatch() override;

    QTimer *timer() { return &m_watchTimer; }
    void setDatabase(const QSqlDatabase &db) { m_db = db; }
    void setServerInstallation(bool server) { m_isServer = server; }
    // The working window is disabled by a failed watch.
    bool holdsWindow() const { return m_uiDisabledByWatch; }

    // True when the program's folder holds a readable "server" folder.
    static bool checkServerInst();
    static bool checkThinTarvo();

public Q_SLOTS:
    void checkVirto();
    void checkGoneAway();
    void showUpdateCountdown();
    void checkSslRedirectPort();
    void restartVirtoService();
    void slotServiceRestarted(const QString &name, bool status);
    void setCalculationRunning(bool running) { m_calcRunning = running; }

Q_SIGNALS:
    void statusMessage(const StatusText &message, int timeout = 0, bool error = false);
    // The service state read (0 unknown, 1 stopped by hand, 2 and 3 inactive, 4 active) and
    // the time shown with it.
    void serviceStateRead(int state, qint64 time);
    // The watch's query failed: background work stops and the working window is disabled; it
    // works again: both come back.
    void suspendWork();
    void resumeWork();
    // No more tries: the working window gives way to the failure screen.
    void watchGivenUp();
    void endProgramRequested();

private:
    // The watch's query and what it shows; false with the error number when the query failed.
    bool runWatchCheck(int *errorNumber);
    void connectionLost(int errorNumber);

    QPointer<QWidget> m_dialogParent;
    QSqlDatabase m_db;
    QTimer m_watchTimer;
    bool m_isServer = false;
    bool m_calcRunning = false;
    bool m_uiDisabledByWatch = false;
    // A lost connection is being handled (its boxes are open); the user gave up reconnecting.
    bool m_handlingConnectionLoss = false;
    bool m_watchGivenUp = false;
};
