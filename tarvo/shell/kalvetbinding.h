#pragma once

#include <QMutex>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QThread>

#include "kalvetloader.h"

class IKalvetPlugin;
class Kalvet;
class KalvetRepository;
class FundsRepository;

// Runs the calculation plug-in's engine over the administrator's people in a thread of its own.
// Each run opens the engine's and the funds repository's clones of the worker's connection in the
// run's thread; the funds repository takes the engine's fund moves in that same thread, so a
// person's fund moves and statuses are written before the next person and before the run ends.
class KalvetWorker : public QThread
{
    Q_OBJECT
public:
    KalvetWorker(const QSqlDatabase &db, IKalvetPlugin *plugin, QObject *parent = nullptr);
    ~KalvetWorker() override;

    bool isReady() const { return m_ready; }
    QString pluginVersion() const { return m_pluginVersion; }
    // Name of the worker's connection: "Tarvo.<database>.Kalvet".
    QString connectionName() const { return m_db.connectionName(); }
    // 0: the administrator's visible people; another id limits the next runs to that person.
    void setForcePersonUid(const unsigned &uid);
    // The visible people (comma-separated uids) used when no person is forced.
    void setPeople(const QString &uids);

    // The settings one run reads, with one query.
    static const QStringList &settingNames();

public Q_SLOTS:
    void setRealOperation(int val);
    void setUseFlexi4Shifts(bool val);

Q_SIGNALS:
    void startCalculation(int count);
    void progressCalculation(int n, int count);
    void stopCalculation();
    void noNeedCalculation();

protected:
    void run() override;

private:
    void initCalculator();

    QSqlDatabase m_db;
    IKalvetPlugin *m_plugin;
    Kalvet *m_calculator = nullptr;
    KalvetRepository *m_calcRepository = nullptr;
    FundsRepository *m_fundsRepository = nullptr;
    bool m_ready = false;
    QString m_pluginVersion;
    mutable QMutex m_mutex;
    unsigned m_forcePersonUid = 0;
    int m_realOperation = 0;
    bool m_useFlexi4Shifts = false;
    QString m_people;
};
