#pragma once

#include <functional>

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <memory>

class QTemporaryDir;
#include <QWidget>
class ServerSetup;

// Takes over an older installation of the product on this machine (settings files, gateway
// configuration, services and central database) and, on a server installation without one,
// initialises a new server: database service, central database and background service.
//
// Use from the start-up checks (GUI thread; the plan blocks and keeps the window alive):
//   TarvoMigrate m(programFilePath, dataDirectory, serverInstallation);
//   const bool available = m.migrateAvailable();
//   if (available && m.steps() > 0) {        // progress maximum: m.steps()
//       m.setParentWidget(mainWindow);        // status line: m.oldVersion()
//       connect(&m, &TarvoMigrate::migrateProgress, ...); m.doMigrate();
//   } else if (serverInstallation) {
//       connect(&m, &TarvoMigrate::migrateProgress, ...); m.doMigrate();
//   }
// doMigrate() is false when the database or the background-service step failed; the older
// installation is never changed except for its services, which are stopped and removed.
class TarvoMigrate : public QObject
{
    Q_OBJECT
public:
    TarvoMigrate(const QString &programFilePath, const QString &dataDirectory, bool serverInstallation,
                 QObject *parent = nullptr);
    ~TarvoMigrate() override;

    static constexpr int serverSteps = 14;

    bool migrateAvailable();
    int steps() const { return m_steps; }
    QString oldVersion() const { return m_oldVersion; }
    QString oldProgramDirectory() const { return m_oldExeDir; }
    QString oldDataDirectory() const { return m_oldDataDir; }
    bool oldSettingsFound() const { return m_oldIniExists; }
    bool oldServerFound() const { return m_oldServerExists; }
    bool oldLayout() const { return m_oldLayout; }
    quint16 databasePort() const { return m_dbPort; }
    void setParentWidget(QWidget *parent) { m_parentWidget = parent; }
    bool doMigrate();

    bool findOldTarvo(QString &oldExeDir, QString &oldDataDir);

    // Waits while pending events are processed (seconds x 10 rounds of 100 ms).
    static void waitSeconds(int seconds);
    // Length of one second of the plan's waits and pauses in milliseconds (default 1000).
    static void setSecondLength(int ms);
    static int secondLength();

    // Settings files, gateway configuration, services.
    void doMigrateIniFiles();
    void doMigrateNginx();
    void deactivateOldServices();
    QStringList findOldServices(const QStringList &names);
    bool prepareTARVODBService();
    quint16 installTARVODBService();
    bool doMigrateVirto();
    quint16 installVirtoService();
    ServerSetup *createServerSetup();
    static bool copyFile(const QString &source, const QString &target);
    static bool isServiceInstalled(const QString &name);
    static bool isServiceRunning(const QString &name);
    static bool startService(const QString &name);
    static void stopService(const QString &name);
    static void uninstallService(const QString &name);
    static void stopServices(const QStringList &names);
    static void uninstallServices(const QStringList &names);

    // Central database.
    bool doMigrateTARVODB();
    static bool schemaExists(QSqlDatabase &db, const QString &schema);
    static bool createSchema(QSqlDatabase &db, const QString &schema);
    static bool schemaIsEmpty(QSqlDatabase &db, const QString &schema);
    static bool routinesMissing(QSqlDatabase &db, const QString &schema);
    static bool triggersMissing(QSqlDatabase &db, const QString &schema);
    static bool noAdmins(QSqlDatabase &db, const QString &schema);
    static bool openDbRepeat(QSqlDatabase &db, int tries);
    bool mysqlImport(const QString &path, QString &error, bool useDatabase);
    bool mysqlImportData(const QByteArray &data, QString &error);
    bool mysqlRestoreFile(const QString &path, QString &error, bool useDatabase);
    bool createDbTriggers();
    void importDefaultData();
    void runMigratePostprocess(QSqlDatabase &db);
    // Scripts up to this size run in-process, larger ones through the client program.
    static qint64 inProcessImportLimit();
    static void setInProcessImportLimit(qint64 bytes);

    // Data of the older installation's database server.
    bool doMigrateData(QSqlDatabase &db, const QString &schema, const QString &settingsFile);
    // Runs `import` with the schema's triggers set aside and puts them back afterwards, on a
    // connection opened again when the import outlived the old one. False when the triggers
    // cannot be set aside (nothing imported) or `import` failed; `lostTriggers` names those that
    // could not be put back.
    static bool importWithoutTriggers(QSqlDatabase &db, const QString &schema, const std::function<bool(QString *)> &import,
                                      QString *error, QStringList *lostTriggers);
    static bool noPeople(QSqlDatabase &db, const QString &schema);
    QString getTarvodbVersion(QSqlDatabase &db, const QString &schema);
    static bool compatibleVersions4migrate(const QString &oldVersion, const QString &newVersion);
    static quint16 temporaryPort(quint16 port) { return quint16((port + 50000) % 65536); }
    bool startMysqldProcess(const QString &program, quint16 port);
    // The server answering on db is the process startMysqldProcess started.
    bool isStartedServer(QSqlDatabase &db, QString *why) const;
    void stopMysqldProcess();
    bool makeDataDump(QSqlDatabase &db, const QString &folder);
    bool askContinueWithCleanDatabase(const QString &text);
    // Arguments of the older installation's server: its own option file
    // "<old data>/server/mysql/my.cnf" when present, else its data folder "server/mysql/data".
    QStringList oldServerArguments(quint16 port) const;

    QString dumpMessage() const { return m_dumpMessage; }

Q_SIGNALS:
    void migrateProgress(int val, QString txt, bool isError = false);

private Q_SLOTS:
    void mysqldProcess_stateChanged(QProcess::ProcessState state);
    void mysqldProcess_errorOccurred(QProcess::ProcessError error);
    void mysqldProcess_readyReadStandardOutput();
    void mysqldProcess_readyReadStandardError();
    void backuperFinished(bool result, QString msg);
    void restorerFinished(bool isRestored, QString msg);
    void onBeginPostprocess(int taskCount);
    void onRunningPostprocessTask(int taskNo, QString name);
    void onFailedPostprocessTask(int taskNo, QString name);
    void onEndPostprocess(int successCount);

private:
    void readMysqldOutput(const QByteArray &chunk);
    QSqlDatabase migrateDb() const;
    bool bringToLevelOf(QSqlDatabase &oldDb, QSqlDatabase &db, QString *why);
    static void pause(int ms);

    QString m_oldExeDir;
    QString m_oldDataDir;
    QString m_exeFilePath;
    QString m_dataDir;
    bool m_serverInstallation = false;
    QString m_oldVersion;
    int m_steps = 0;
    quint32 m_layoutThreshold = 0;
    bool m_oldIniExists = false;
    bool m_oldServerExists = false;
    QStringList m_lostTriggers; // set aside for the data import and not put back
    bool m_oldLayout = false;
    QString m_oldServerProgram;
    const QString m_dbServiceName = QStringLiteral("TARVODB");
    const QString m_virtoServiceName = QStringLiteral("Virto");
    quint16 m_dbPort = 0;
    QPointer<QProcess> m_mysqldProcess;
    std::unique_ptr<QTemporaryDir> m_mysqldRunDir;
    bool m_mysqldReady = false;
    quint16 m_mysqldPort = 0;
    bool m_dumpResult = false;
    QString m_dumpMessage;
    QPointer<QWidget> m_parentWidget;
    int m_postprocessTaskCount = 0;
    bool m_restoreFinished = false;
    bool m_restoreResult = false;
    QString m_restoreMessage;
    QString m_schema;
};
