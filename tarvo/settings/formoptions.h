#pragma once

#include "databasemodeflags.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QTime>
#include <QVariantMap>
#include <QWidget>
#include <functional>

class PamPluginsModel;
class PamSettingsModel;
struct PamPluginInfo;
struct PamSettings;
class QDialog;
class FundsRepository;
class QSettings;
class ServerSetup;
class QModelIndex;
class QSqlQueryModel;
class QStandardItemModel;
namespace Ui {
class FormOptions;
}

// Swallows the wheel events of combo boxes, so scrolling the form never changes a setting by
// accident; the page's scroll area scrolls instead.
class ComboBoxEventFilter : public QObject
{
    Q_OBJECT
public:
    explicit ComboBoxEventFilter(QObject *parent = nullptr) : QObject(parent) {}
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The settings screen: a page list and the pages. Each page is read when it is shown; each
// control stores its one setting. The form only emits signals; the main window connects them.
class FormOptions : public QWidget
{
    Q_OBJECT
public:
    enum Page { PageGlobal = 0, PageDB = 1, PageServer = 2, PagePaM = 3, PageMail = 4 };

    // `options` "pageNo": the page shown first.
    // The form becomes the parent of `fundsRepository` (may be null).
    FormOptions(QSettings *settings, FundsRepository *fundsRepository, QWidget *parent, const QVariantMap &options = {});
    ~FormOptions() override;
    Ui::FormOptions *form() const { return ui; }
    ServerSetup *setup() const { return serverSetup; }

    // What restartApp() does; tests replace it.
    static std::function<void()> restartHandler;
    // Runs the payroll export dialogs and asks for a new export's plug-in type; tests replace them.
    std::function<int(QDialog *)> execPamDialog;
    std::function<QString(const QStringList &types)> choosePamType;
    // The program was started with "--force-server"; set by the shell.
    static bool forceServer;
    // The program runs on the server installation (the shell's `isServer`); set by the shell.
    static bool serverInstallation;
    // Host suffixes of the hosted database service, whose thin clients carry an API key.
    static QStringList hostedDomains;

Q_SIGNALS:
    void databaseModeChanged(Tarvo::DatabaseMode mode, bool active);
    void sigRealOperationChanged(int time);
    void sigNeedRecalculate();
    void languageChanged(const QString &code);
    void arIntervalChanged(quint16 seconds);
    void presenceDetailChanged(bool on);
    void autoCalcIntervalChanged(int seconds);
    void sigRecalculateAll(bool fromNow);
    void useFlexi4ShiftsChanged(bool on);

public Q_SLOTS:
    void refreshData(int pageNo);
    void refreshData() { refreshData(PageGlobal); }

    void restrictGUI();
    // Starts a new instance of the program and quits this one.
    void restartApp();

    void on_butTestConnect_clicked();
    void on_butSave_clicked();

    void on_comboLng_activated(int index);
    void on_comboSecondPrecision_activated(int index);
    void saveHomePanels();
    void on_comboArInterval_activated(int index);
    void on_comboDayIssuesInterval_activated(int index);
    void on_dateDaysCheck_userDateChanged(QDate date);
    void on_cbPresenceDetail_clicked(bool checked);
    void on_comboDailyChart_activated(int index);
    void on_comboAutoCalc_activated(int index);
    void on_cbDetailForceNote_toggled(bool checked);
    void on_timeEditDetailLimitAccept_timeChanged(QTime time);

    void on_cbBulkResetSaldo_toggled(bool checked);
    void on_cbContinuousClosing_clicked(bool checked);
    void on_cbNoCloseAbsence_toggled(bool checked);
    void on_cbNoCloseOverFond_clicked(bool checked);
    void on_cbNoClose4Check_clicked(bool checked);
    void on_cbUseXLSX_clicked(bool checked);
    void on_rbWta_clicked(bool checked);
    void on_rbRead_clicked(bool checked);
    void on_cbReportLimit_HidePseudoInters_toggled(bool checked);
    void on_cbReportLimit_onlyPlan_toggled(bool checked);
    void on_spinFontSize_valueChanged(int arg1);
    void on_cbDochKartaStredisko_clicked(bool checked);

    void on_cbRegisterCardFlip_clicked(bool checked);
    void on_spinRegisterCardTrim_valueChanged(int arg1);
    void on_comboRegisterCardType_activated(int index);
    void on_cbAllEverywhere_clicked(bool checked);
    void on_cbWebNoPass_clicked(bool checked);
    void on_cbWebPastRequest_clicked(bool checked);
    void on_comboQR_activated(int index);
    void on_rbWoCheck_clicked(bool) { saveFaceMode(); }
    void on_rbDetect_clicked(bool) { saveFaceMode(); }
    void on_rbRecognize_clicked(bool) { saveFaceMode(); }
    void on_butRealOperation_clicked();

    void on_butRecalculateAll_clicked();
    void on_cbUseInterColumnCount_clicked(bool checked);
    void on_comboPlusMonths_activated(int index);
    void on_cbRPP_clicked(bool checked);
    void on_cbUseFlexi4Shifts_clicked(bool checked);
    void on_cbManualEntrance_clicked(bool checked);
    void on_cbHidePseudoInters_clicked(bool checked);
    void on_comboGroupsPlan_activated(int index);
    void on_comboMonthSaldo_activated(int index);
    void on_cbViewBreakInterval_clicked(bool checked);
    void on_cbCreateBreak_clicked(bool checked);
    void on_cbCreateBreak_clicked() {}
    void on_cbAdvancedOvertime_clicked(bool checked);
    void on_cbShowBonus_toggled(bool checked);
    void on_cbWTA_clicked(bool checked);
    void on_cbShowReadiness_clicked(bool checked);
    void on_cbRegions_clicked(bool checked);
    void on_editOvertimeLimit_textEdited(const QString &arg1);
    void on_rbFix_toggled(bool checked);
    void on_rbFund_toggled(bool checked);

    void checkServices();
    void checkMysqlService();
    void checkVirtoService();
    void on_butRefreshDB_clicked() { checkMysqlService(); }
    void on_butRefreshWEB_clicked() { checkVirtoService(); }
    void on_lineMysqlService_textEdited(const QString &arg1);
    void on_lineApacheService_textEdited(const QString &arg1);
    void on_toolButton_toggled(bool checked);
    void on_toolButton_2_toggled(bool checked);
    void on_butMysqlInstall_clicked();
    void on_butMysqlUninstall_clicked();
    void on_butMysqlStart_clicked();
    void on_butMysqlStop_clicked();
    void on_butApacheInstall_clicked();
    void on_butApacheUninstall_clicked();
    void on_butApacheStart_clicked();
    void on_butApacheStop_clicked();
    void on_cbUpdateInProgress_clicked(bool checked);
    void on_cbAutoUpdateVirtoEnabled_clicked(bool checked);
    void on_cbAutoUpdateVirtoShowGUI_clicked(bool checked);
    void on_cbNginxControl_clicked(bool checked);
    void on_cbMaintenancePhoto_clicked(bool checked);
    void on_spinMaintenancePhoto_valueChanged(int arg1);
    void on_spinMaintenanceAnon_valueChanged(int arg1);
    void on_spinMaintenanceAnonDelete_valueChanged(int arg1);
    void on_linePath_editingFinished();
    void on_butChangePortVirto_clicked();

    void on_editServerHost_textEdited(const QString &arg1);
    void on_spinServerPort_valueChanged(int arg1);
    void on_cbTTARVO_clicked(bool checked);
    void on_editApiKey_textEdited(const QString &arg1);
    void on_butSaveSettings_clicked();
    void on_editTechContact_textEdited(const QString &arg1);
    void on_editTechContact_editingFinished() {}
    void on_butSaveTechContact_clicked();

    void checkNginx();
    void on_butRefreshNginx_clicked() { checkNginx(); }
    void on_butStart_nginx_clicked();
    void on_butStop_nginx_clicked();
    void on_butChangePortNginxHttp_clicked();
    void on_butChangePortNginxHttps_clicked();
    void on_cbNginxRedirect_clicked(bool checked);
    void on_butGenerateCSR_clicked();

    void on_butBackupDB_clicked();
    void backuperFinished(bool success, const QString &result);
    void on_butRestoreDB_clicked();
    void restoreDB(const QString &file = QString());
    bool dropAndCreateDatabase();
    void restoreCheckFinished(bool success, const QString &result);
    void restorerFinished(bool success, const QString &result);
    void on_butBackupPath_clicked();
    void saveBackupPath(const QString &path);
    void backupDaysChanged();
    void on_editMaintenanceBackupTime_textEdited(const QString &arg1);
    void on_comboBackupRotateType_activated(int index);
    void on_comboBackupRotateType_currentIndexChanged(int index);
    void on_spinBackupRotateValue_valueChanged(int arg1);

    void onButPamSettingsClicked();
    void showPamDialog(const QString &name);
    void setCurPamId(const QModelIndex &index);
    void on_butAdd_clicked();
    void on_butClone_clicked();
    void on_butEdit_clicked();
    void on_tablePamExpots_doubleClicked(const QModelIndex &index);

    void on_editGlobalEmail_editingFinished();
    void on_comboMailingType_activated(int index);
    void on_comboMailingType_currentIndexChanged(int index);
    void smtpSettingsChanged();
    void on_butSaveSmtp_clicked();
    void on_butSendTestEmail_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    QString databaseName() const; // the central database's name in the settings
    QString checkDatabaseName() const; // the database a restore's file is loaded into first
    // The database a restore's file is loaded into first ("<database>_restorecheck"), made afresh
    // (`create`) or dropped; false when that failed.
    bool prepareCheckDatabase(bool create);
    // Runs the client with the file on `database`; `finished` takes its report.
    void startRestorer(const QString &file, const QString &database, void (FormOptions::*finished)(bool, const QString &));
    void showSmtpPass(const QVariant &stored);
    Ui::FormOptions *ui;
    QString defaultBackupFolder() const;
    void continueRealOperation();
    void askGatewayRestart(const QString &title, bool plural);
    // The standard integer question, 1 to 65534; 0 when cancelled.
    quint16 askPort(const QString &title, const QString &label, quint16 current);
    bool isMainAdmin() const;
    bool isServer() const;
    // The four buttons of the database or the helper service group, until the next check.
    void disableMysqlButtons();
    void disableApacheButtons();
    void serviceAction(bool database, const std::function<void()> &step);
    void editPamSettings(PamSettings record, const QString &missingTitle, const QString &missingText);
    // The payroll folder's settings dialog of a plug-in export (null when it is not there).
    QDialog *createPamSettingsDialog(const PamPluginInfo &plugin, const PamSettings &settings);
    void storePamSettings(QDialog *dialog, const PamSettings &record);
    bool mayWritePamSettings() const;
    void storeSetting(const QString &key, const QVariant &value);
    // Program page: false while loading.
    bool programWritable() const;
    bool storeProgramVar(const QString &key, const QVariant &value);
    void storeProgramIni(const QString &key, const QVariant &value);
    // The main address field's placeholder and tool tip, in the current language.
    void setMainAddressHints();
    void loadProgramControls(const QMap<QString, QVariant> &v);
    // The server address's share of the page loading, before and after the backup panel's.
    void loadServerAddress(const QMap<QString, QVariant> &v);
    void loadServerAddressRest(const QMap<QString, QVariant> &v);
    bool updateFlagAllowed() const;
    void saveFaceMode();
    // Asks whether to recalculate now; emits sigRecalculateAll with the answer.
    void askRecalculateAll();
    // Stores a calculation setting and asks, whatever the write gave (not in the safe mode).
    void storeAndAsk(const QString &key, const QVariant &value);
    // Stores a setting the calculation reads without asking; a stored change marks everyone for
    // recalculation (the next calculation run takes it).
    void storeAndMark(const QString &key, const QVariant &value);
    // The main administrator on the server installation (or with "--force-server").
    bool canEditServerAddress() const;

    QSettings *settings;
    // The automatic refresh intervals in seconds, in the order of comboArInterval's items.
    QList<quint16> arIntervals{0, 5, 10, 30, 60, 300};
    bool m_loading = false;
    bool m_reloadQueued = false;
    // The wait cursor set by a language choice, removed by the language change.
    bool languageCursor = false;
    QString backupPath;
    qint64 lastBackupTime = 0;
    QString lastBackupFile;
    bool lastBackupRetried = false;
    QString restoreFile; // the file of the restore under way
    bool restoreAfterBackup = false;
    QStandardItemModel *freeDaysModel = nullptr;
    bool renamingBackupDays = false; // the day names follow a change of language
    FundsRepository *fundsRepository = nullptr;
    // The month count that comboPlusMonths last showed or stored.
    quint8 plusMonths = 0;
    // The helper service's HTTP port as read from virto.ini; "?" when not there.
    QString virtoPort;
    bool dbServiceInstalled = false;
    int realOperationStart = 0;
    bool realOperationAfterBackup = false;
    ServerSetup *serverSetup = nullptr;
    bool useNewPamExports = true;
    PamSettingsModel *pamSettingsModel = nullptr;
    PamPluginsModel *pamPluginsModel = nullptr;
    QString pamPluginsPath;
    quint32 curPamId = 0;
    QString dbServiceName = QStringLiteral("TARVODB");
    QString helperServiceName = QStringLiteral("Virto");
    quint16 gatewayHttpPort = 0;
    quint16 gatewayHttpsPort = 0;
};
