#pragma once

#include <QDateTime>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>
#include <QThread>

class DBManager;
class EnviroSettings;
class FaceManager;
class FileLog;
class HttpServerWrapper;
class IKalvetPlugin;
class JobsManager;
class MaintenanceInterface;
class QCoreApplication;
class QPluginLoader;
class QTimer;
class ServerInterface;

// The service's central object: configuration, connections, plug-ins, the cycle timer with the
// heartbeat and the HTTP thread.
class Virto : public QObject
{
    Q_OBJECT
public:
    explicit Virto(FileLog *fileLog, QObject *parent = nullptr);
    ~Virto() override;

    bool init(QCoreApplication *app);
    bool start();
    void initHttpServer();
    bool dbOpen();
    void initFaceManager();
    FaceManager *faces() const { return faceManager; }

    void loadPlugins();
    bool checkPluginEnabled(const QString &className) const;
    void addUsedCorePlugin(const QString &className, const QString &version);
    void initKalvet(IKalvetPlugin *plugin);
    bool startPlugins();
    void startMaintenancePlugins(const QSqlDatabase &db);

    void setAlive();
    bool initMaintainerThread(const QSqlDatabase &db, const QString &token);
    void checkInvalidAttendance();

    // Part-by-part numeric comparison of dotted versions ("2.9.0" < "2.15.0").
    static int compareVersions(const QString &a, const QString &b);
    // The process's time zone as "/info" shows it; when the database server converts local
    // times otherwise (at noon of 15 January, 15 July and today), `differs` is set and the
    // text says so.
    static QString timeZoneNote(const QSqlDatabase &db, bool *differs);
    // Daily maintenance is due when it never ran, or more than 12 hours after the last run in
    // the minute hhmm (hour * 100 + minute). A minute that fell between two cycles (the cycle
    // before, previousCycle, came before it) is caught up by the first cycle after it; the
    // first cycle after a start or a pause has no cycle before it (previousCycle invalid).
    static bool dailyMaintenanceDue(qint64 lastRun, const QDateTime &now, uint hhmm,
                                    const QDateTime &previousCycle);

    bool isRunning() const { return running; }
    bool cycleTimerActive() const;
    bool isHosted() const { return hosted; }
    quint16 httpPort() const { return m_httpPort; }
    quint8 debugLevel() const { return m_debugLevel; }
    QStringList usedCorePlugins() const { return m_usedCorePlugins; }
    HttpServerWrapper *httpSide() const { return httpServer; }

signals:
    void sigTimeout();
    void sigRecordCreated(QString tbl, uint id, QString token, uchar flags);
    void sigStop();
    void sigPause();
    void sigResume();
    void sigKalvetVersionChanged(QString value);
    void sigUsedCorePluginsChanged(QStringList value);
    void sigEnabledPluginsChanged(QStringList plugins);
    void sigAcWorkersCountChanged(uint busy, uint free);

public slots:
    void stop();
    void pause();
    void resume();
    void doWork();
    void slotRecordCreated(QString tbl, uint id, QString token, uchar flags);
    void faceDetectDone(uint id, qint8 isFace);
    void faceDetectAllDone(uint faces, uint records, QString list);
    void maintainerStarted(QString dbName, QString token);
    void maintainerFinished(QString dbName, QString token, QString cName);
    void maintenancePluginStarted(QString cName);
    void maintenancePluginFinished(QString cName);
    void prepareQuit();

private:
    QString minKalvetVersion = QStringLiteral("2.15.0");
    HttpServerWrapper *httpServer = nullptr;
    int configuredHttpPort = 0;
    quint16 m_httpPort = 0;
    QList<ServerInterface *> serverPlugins;
    QMap<ServerInterface *, QString> serverPluginNames;
    quint8 m_debugLevel = 0;
    QTimer *timer = nullptr;
    QSqlDatabase tarvoDb;
    quint64 cycle = 0;
    bool faceJobs = false;
    QCoreApplication *app = nullptr;
    QStringList excludedPlugins;
    QStringList pluginsWithoutJobs;
    JobsManager *jobsManager = nullptr;
    DBManager *dbManager = nullptr;
    FaceManager *faceManager = nullptr;
    EnviroSettings *settings = nullptr;
    QList<MaintenanceInterface *> maintenancePlugins;
    QList<QThread *> maintenanceThreads;
    QList<QPluginLoader *> pluginLoaders;
    QStringList m_usedCorePlugins;
    QThread httpThread;
    QThread kalvetThread;
    bool hosted = false;
    QSet<QString> dbInMaintenance;
    QMutex aliveLock;
    bool cycleBusy = false;
    // Time of the last cycle since the timer was started; invalid before the first one.
    QDateTime lastCycleAt;
    bool running = false;
    FileLog *fileLog;
    QString accountEmail;
    QString accountToken;
    QString m_timeZoneNote;
    IKalvetPlugin *kalvetPlugin = nullptr;
};
