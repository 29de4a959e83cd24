#pragma once

#include "jobsmanager.h"

#include <QMutex>
#include <QObject>
#include <QRunnable>
#include <QSqlDatabase>
#include <QStringList>

class DBManager;
class IKalvetPlugin;
class Kalvet;
class KalvetRepository;
class FundsRepository;
class QSqlQuery;

// Runs one recalculation job at a time in its own thread, on its own connection, with its own
// calculation engine and funds repository.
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

    QStringList getJobUids(QSqlDatabase db, const KalvetJob &job);
    void updateLastCalc(const QString &uids, QSqlDatabase db, const KalvetJob &job);
    void updatePlan(QSqlQuery &query, const QString &uids, const KalvetJob &job);
    void prepareData();

    static bool sameDatabase(const QSqlDatabase &a, const QSqlDatabase &b);

signals:
    void startCalculation(int count);
    void progressCalculation(int n, int count);
    void stopCalculation();
    void noNeedCalculation();
    void usingConnectionName(QString name);
    // Emitted before the job's end when it left people uncalculated (people 0: the job could
    // not calculate at all); the cause is the database's error.
    void jobFailed(uint people, QString cause);

public slots:
    void setDB(QSqlDatabase aDB);
    void setJob(KalvetJob job);
    void start();
    void threadStarted();
    void slotStartCalculation(int count);
    void slotProgressCalculation(int n, int count);
    void slotStopCalculation();
    void slotNoNeedCalculation();
    void slotCalculationFailed(uint uid, QString cause);
    bool openConnections();
    void closeConnections();
    void endCalculation();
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
    void failJob(const QString &cause);

    bool active = false;
    bool initialized = false;
    Kalvet *engine = nullptr;
    KalvetRepository *repository = nullptr;
    FundsRepository *fundsRepository = nullptr;
    quint8 debugLevel;
    QSqlDatabase sourceDb;
    QSqlDatabase calcDb;
    KalvetJob job;
    uint m_number;
    IKalvetPlugin *calcInterface;
    QMutex mutex;
    QStringList ownNames;
    DBManager *dbManager = nullptr;
    QString calcToken;  // tenant of calcDb; empty for the main database
    uint failedPeople = 0;
    QString failure;    // first cause of the running job
};
