#pragma once

#include <QDialog>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "connectaccountwidget.h"

namespace Ui {
class DialogWizard;
}
class Ostrel;
class ServerSetup;
class WizardUpdate;

// The set-up wizard: language, the local server's services, the search for a reachable server,
// a database connection typed by hand or given by the account login (tested, then saved
// owner-only into tarvo.ini), the schema check and creation, and the database update of page 6.
class DialogWizard : public QDialog
{
    Q_OBJECT
public:
    enum Page { PageLanguage = 0, PageServer = 1, PageNoServer = 2, PageSchema = 3, PageFind = 4, PageDone = 5,
                PageUpdate = 6, PageAccount = 7 };

    // `iniPath`: the workstation's tarvo.ini.
    explicit DialogWizard(const QString &iniPath, QWidget *parent = nullptr);
    ~DialogWizard() override;

    Ui::DialogWizard *form() const { return ui; }
    // The connection of the schema and update pages, with its user's password.
    void setDatabase(const QSqlDatabase &db, const QString &password, const QString &socket = QString());
    WizardUpdate *updateRun() const { return m_update; }
    // The set-up of the integrated server: "<program folder>/server" and the data directory
    // unless another is set (the wizard takes it over).
    ServerSetup *serverSetup() const { return m_setup; }
    void setServerSetup(ServerSetup *setup);
    // A server installation: its server folder is there, or one of its services is installed.
    bool isServerInstallation() const;

    // The first page of exec(), and the versions of the update page.
    void setStartPage(ushort page) { m_startPage = page; }
    void setUpdateVersions(const QString &fromVersion, const QString &toVersion);

Q_SIGNALS:
    void languageChanged(QString lng);

public Q_SLOTS:
    virtual int exec(ushort startPage = 0);
    // The language of the workstation's settings, else of the system, in comboLng.
    void findLocale();
    void startWizard();
    // Page 1: the database and Virto services of a server installation are installed and
    // started where they are missing; a failure is shown and the search follows.
    void checkServer();
    void checkDB();
    // The port of the new database service, 0 on failure.
    ushort installDB();
    bool startDB();
    // A local connection of tarvo.ini follows the database service's port.
    void changeMysqlPort();
    void checkWEB();
    // The HTTP port of the new Virto service, 0 on failure.
    ushort installVirto();
    bool startVirto();
    // The gateway's service port follows the port of virto.ini when `setNginxPort`.
    void changeVirtoPort(bool setNginxPort = false);
    // The search: the connection of tarvo.ini and the integrated server on this computer.
    void initFinder();
    void finderResponse(const QVariantMap &data);
    void finderDone(bool isOK = false);
    void showNoServerPage();
    void checkSchema();
    // The database opens and holds the version row (mark "Databáza je inicializovaná").
    void checkSchemaOpen();
    // Its version is at least the required one (mark "Verzia databázy je správna").
    void checkSchemaVer();
    // The current schema in the open, empty database.
    bool installSchema(QString &error);
    // An SQL file, or SQL text, run on the wizard's connection; without `useDBName` on the
    // server alone (for statements that create the database).
    bool mysqlImport(const QString &fileName, QString &error, bool useDBName = true);
    bool mysqlImportData(const QByteArray &data, QString &error, bool useDBName = true);
    // Creates the database when it is missing, then the current schema in it.
    bool installSchemaHelper();
    void on_butSave_clicked();
    void on_butUseLng_clicked();
    void on_comboLng_activated(int index);
    void on_butTestConnect_clicked();
    void on_butSupport_clicked();
    DBTestConnectStates testConnectDB(const QString &host, ushort port, const QString &user, const QString &pass,
                                      const QString &schema);
    void showUpdatePage();
    // The update's steps, each passed on to the update run.
    void dbUpdater_backup();
    void backuperFinished(bool success, const QString &result);
    void doPelkoApiGet();
    void upsGetResponse(const QVariantMap &info, const QVariantMap &data);
    void startDownloader();
    void downloadFinished(int jobID, int errCode);
    void stopVirto();
    void checkActiveConnections();
    void dbUpdater_update();
    void updaterProgress(int current);
    void updaterFinished(bool success, const QString &result);
    void startVirtoService();
    void showDonePage();
    void on_butUpdNext_clicked();
    void on_comboCountry_activated(int idx);
    void on_butManualSettings_clicked();
    void on_butGoToAccount_clicked();
    void on_butLogin_clicked();
    void on_editAccountEmail_textChanged(const QString &arg1);
    void on_editAccountPassword_textChanged(const QString &arg1);
    void accDbResult(int errNo, const QString &msg, const QVariantMap &data);
    void on_butShowPass_toggled(bool checked);
    void enableLoginButton();
    void on_butUpdIgnore_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    DBTestConnectStates testConnection(QString *error);
    // The wizard's own connection to the saved database.
    void openSavedConnection();
    void setMark(class QLabel *label, bool ok);
    void updateStep(int step, bool started, bool finished, bool ok);
    void updateFinished(bool success, const QString &message);
    void serverProgress(const QString &text);
    void serverFailed(const QString &text);
    // Writes the connection into tarvo.ini, owner-only.
    void saveConnection(const QString &host, quint16 port, const QString &schema, const QString &user,
                        const QString &password);
    bool startServerService(const QString &name, const QString &progress, const QString &failure);
    bool serviceMarks(const QString &name, class QLabel *installed, class QLabel *running);

    Ui::DialogWizard *ui;
    QString m_iniPath;
    QSqlDatabase m_db;
    QString m_password;
    QString m_socket;
    WizardUpdate *m_update = nullptr;
    Ostrel *m_ostrel = nullptr;
    ServerSetup *m_setup = nullptr;
    QStringList m_serverErrors;
    bool m_found = false;
    ushort m_startPage = 0;
    // What checkSchemaOpen and checkSchemaVer found.
    bool m_schemaOpen = false;
    bool m_schemaInstalled = false;
    bool m_schemaCurrent = false;
    QString m_schemaVersion;
};
