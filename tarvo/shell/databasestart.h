#pragma once

#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <functional>

class QSettings;
class QWidget;

// Result of the start-up database check.
enum CheckDatabaseResult {
    DbCheckOk,
    DbTooOld,
    DbInconsistent,
    DbForNewerProgram,
    DbTimezoneUnverified,
    DbTimeMismatch
};

// The upgrade of an older installation (or first set-up of a server installation's services).
// Set, it runs in place of the program's own upgrade (TARVO_HAS_UPGRADE); a test sets it.
using InstallationUpgradeHook = std::function<bool(QWidget *parent, bool serverInstallation)>;
void setInstallationUpgradeHook(InstallationUpgradeHook hook);

// The desktop program's database start: registers, opens, checks and migrates the central
// database and loads the settings the start-up needs. Owned by the main window, which runs the
// steps in its start-up order; its boxes open over the given parent widget, its messages go out
// as statusMessage.
class DatabaseStart : public QObject
{
    Q_OBJECT
public:
    DatabaseStart(QSettings *ini, QWidget *dialogParent, QObject *parent = nullptr);
    ~DatabaseStart() override;

    QSqlDatabase database() const { return m_db; }
    void setServerInstallation(bool server) { m_isServer = server; }
    QString minDbVersion() const { return m_minDbVersion; }
    void setMinDbVersion(const QString &version) { m_minDbVersion = version; }
    // The program version recorded in the database (read by checkDB).
    QString dbTarvoVersion() const { return m_dbTarvoVersion; }
    QString dbVersionText() const { return m_dbVersionText; }
    void setDbVersionText(const QString &text) { m_dbVersionText = text; }
    bool updateDbInProgress() const { return m_updateDbInProgress; }
    QString techContact() const { return m_techContact; }

    bool initSqlDB(bool force = false);
    bool openTARVODB();
    bool openTARVODBInteractive();
    bool databaseHasSchema();
    // Whether the server installation must be set up (again) before its database opens.
    bool serverNeedsMigration();
    CheckDatabaseResult checkDB();
    bool checkDatabase();
    bool checkDatabaseMigrate();
    bool doMigrateServices();
    void setUpdateDbInProgress(bool inProgress);
    void loadGlobalSettings();
    // Closes the connection and removes its registration (the window's end).
    void closeDatabase();

public Q_SLOTS:
    void startDatabaseMigration();
    void slotMigrateProgress(int val, const QString &txt, bool isError = false);
    void slotInitServicesProgress(int val, const QString &txt, bool isError = false);
    void commitDB();

Q_SIGNALS:
    void statusMessage(const QString &message, int timeout = 0, bool error = false);
    void sigMigrateSteps(int steps);
    void sigMigrateProgress(int value);
    void databaseMigrationDone(bool success);
    // The administrator continues despite a database problem.
    void emergencyModeChosen();
    void changeLastCalcModeLoaded(uint mode);
    // The connection the other parts of the window work on (invalid while it is replaced).
    void databaseRegistered(const QSqlDatabase &db);

private:
    void showStatus(const QString &message, int timeout = 0, bool error = false);
    // Logs and shows that a flag an interrupted update left was cleared.
    void reportStaleUpdateFlag();
    QString windowTitle() const;

    QSettings *m_ini;
    QPointer<QWidget> m_dialogParent;
    QSqlDatabase m_db;
    bool m_dbInitialised = false;
    bool m_isServer = false;
    QString m_minDbVersion = QStringLiteral("22.03.21");
    QString m_dbTarvoVersion;
    QString m_dbVersionText;
    QString m_serverToken;
    QString m_globalEmail;
    QString m_techContact;
    bool m_updateDbInProgress = false;
};
