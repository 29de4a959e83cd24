#pragma once

#include <QMutex>
#include <QSqlDatabase>
#include <QString>
#include <QThread>

class IKalvetPlugin;
class QPluginLoader;

// Finds the calculation plug-in in the program's own plug-in folder ("<plugins>/Kalvet").
namespace KalvetLoader {
// The plug-in's interface, or null (logged). Loaded once per process.
IKalvetPlugin *loadPlugin();
}

// Runs the calculation plug-in's engine over the current administrator's people in a thread of
// its own, on its own clone of the host connection, and reports through queued signals.
class KalvetWorker : public QThread
{
    Q_OBJECT
public:
    KalvetWorker(const QSqlDatabase &db, IKalvetPlugin *plugin, QObject *parent = nullptr);
    ~KalvetWorker() override;

    bool isReady() const { return m_plugin != nullptr && m_db.isValid(); }
    // 0: the administrator's visible people; another id limits the next runs to that person.
    void setForcePersonUid(uint uid);
    void setRealOperation(int time);
    void setUseFlexi4Shifts(bool on);
    // The visible people (comma-separated uids) used when no person is forced.
    void setPeople(const QString &uids);

Q_SIGNALS:
    void startCalculation(int count);
    void progressCalculation(int n, int count);
    void stopCalculation();
    void noNeedCalculation();

protected:
    void run() override;

private:
    QSqlDatabase m_db; // template; the run clones it in its own thread
    IKalvetPlugin *m_plugin;
    mutable QMutex m_mutex;
    uint m_forceUid = 0;
    int m_realOperation = 0;
    bool m_useFlexi4Shifts = false;
    QString m_people;
    int m_runNo = 0;
};
