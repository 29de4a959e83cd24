#pragma once

#include "statustext.h"

#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QLocale>
#include <QMainWindow>
#include <QPointer>
#include <QSqlDatabase>
#include <QTimer>
#include <QTranslator>
#include <QVariantMap>
#include <functional>

#include "backgroundcalculation.h"
#include "connectionwatch.h"
#include "databasemode.h"
#include "databasestart.h"
#include "screenhost.h"
#include "updatecheck.h"

class QAction;
class QActionGroup;
class QDialog;
class QPluginLoader;
class DWHelp;
class MenuPluginInterface;
class Ostrel;
class ShortcutPluginInterface;
class QLabel;
class QMenu;
class QProgressBar;
class QSettings;
class QToolBar;
class IKalvetPlugin;
class KalvetAPI;
class StyleSheetEditor;
class KalvetWorker;
class AttenMonthCalculator;
class FundsRepository;
class Sidebar;
class SplashScreenWidget;
class TaskbarButton;
class TaskbarProgress;

namespace Ui {
class TarvoWindow;
}

// The desktop program's main window: start-up sequence, login, menus, sidebar, screens,
// language and skin. The database start (DatabaseStart), the background calculation
// (BackgroundCalculation), the watch of the service and the connection (ConnectionWatch) and
// the versions and updates (UpdateCheck) are its parts; they report to it through their signals.
class TarvoWindow : public QMainWindow, public ScreenHost
{
    Q_OBJECT
    Q_PROPERTY(bool kalvetActive READ kalvetActive NOTIFY kalvetActiveChanged)
public:
    explicit TarvoWindow(const QString &language, QWidget *parent = nullptr);
    // The program's language (SK, EN, DE) of a locale: English and German by language, the C locale
    // English, else Slovak.
    static QString languageOf(const QLocale &locale);
    static QString languageOf(const QString &language);
    ~TarvoWindow() override;

    static QString iniFilePath();

    // The login; by default the login dialog. Tests replace it.
    std::function<bool()> loginFunction;
    // Ends the program; by default the application's quit. Tests replace it.
    std::function<void()> quitFunction;
    // Runs a modal dialog of the window; by default its exec(). Tests replace it.
    std::function<int(QDialog *)> execDialog;

    bool kalvetActive() const { return m_calc->isRunning(); }
    bool kalvetReady() const { return m_calc->isReady(); }
    bool emergencyMode() const { return m_emergency; }
    GUIStates currentGuiState() const { return m_currentGuiState; }
    QString lastStatusMessage() const { return m_lastStatusMessage; }
    bool startupFinished() const { return m_startupFinished; }
    Sidebar *sidebarWidget() const { return m_sidebar; }
    QLabel *serviceStateLabel() const { return m_serviceLabel; }
    QLabel *modeLabel() const { return m_modeLabel; }
    QLabel *adminLabel() const { return m_adminLabel; }
    TaskbarButton *taskbarButton() const { return m_taskbarButton; }
    QTimer *recalcTimer() { return m_calc->recalcTimer(); }
    QTimer *watchTimer() { return m_watch->timer(); }
    QTimer *autoRefreshTimer() { return m_calc->autoRefreshTimer(); }
    QSqlDatabase database() const { return m_database->database(); }
    DatabaseStart *databaseStart() const { return m_database; }
    BackgroundCalculation *calculation() const { return m_calc; }
    ConnectionWatch *connectionWatch() const { return m_watch; }
    QSettings *iniSettings() const override { return m_ini; }
    // Whether this is the database server's own installation.
    bool isServer() const override { return m_isServer; }
    QAction *screenAction(GUIStates state) const;
    QList<QAction *> sidebarActions() const;
    QVariantMap filters() const override { return m_filters; }
    // The service state shown: 0 unknown, 1 stopped by hand, 2 and 3 inactive, 4 active.
    int serviceState() const { return m_serviceState; }

    // Menu and shortcut plug-ins
    QList<MenuPluginInterface *> loadedMenuPlugins() const { return menuPlugins; }
    QList<ShortcutPluginInterface *> loadedShortcutPlugins() const { return m_shortcutPlugins; }
    QAction *menuPluginParentAction(const QString &group) const { return menuPluginParentActions.value(group); }
    QToolBar *menuPluginBar() const { return currentMenuPluginBar; }

    // Online services and support
    Ostrel *ostrel() const { return m_ostrel; }
    DWHelp *helpDock() const { return m_dwHelp; }
    QVariantList ostrelHolidays() const { return m_ostrelHolidays; }
    // Versions and updates (UpdateCheck)
    UpdateCheck *updateCheck() const { return m_updates; }
    QString parseAppVer() { return m_updates->parseAppVer(); }
    int check4updates(bool ignoreEnabled) { return m_updates->check4updates(ignoreEnabled); }
    QString minDbVersion() const { return m_database->minDbVersion(); }
    QString minUpdaterVersion() const { return m_updates->minUpdaterVersion(); }
    QString requiredUpdaterVersion() const { return m_updates->requiredUpdaterVersion(); }
    QString currentUpdaterVersion() const { return m_updates->currentUpdaterVersion(); }
    bool updaterVerified() const { return m_updates->updaterVerified(); }
    QVariantMap updateInfo() const { return m_updates->updateInfo(); }
    QString maintenanceToolName() const { return m_updates->maintenanceToolName(); }
    QString updaterPath() const { return m_updates->updaterPath(); }
    void connectOstrelVersionSignals(QObject *ostrel) { m_updates->connectOstrelVersionSignals(ostrel); }
    KalvetAPI *jobClient() const { return m_calc->jobClient(); }
    // The loaded calculation plug-in, null when none.
    IKalvetPlugin *kalvetPlugin() const override { return m_calc->plugin(); }
    // The plug-in's month calculator and funds repository for the screens, made on first use
    // and owned by the window; null without the plug-in.
    AttenMonthCalculator *attenMonthCalculator() override;
    FundsRepository *fundsRepository() override;

    // What the screens use of the window.
    QWidget *hostWidget() override { return this; }
    ScreenHostSignals *hostSignals() override { return m_hostSignals; }
    void showStatus(const QString &message, int timeout) override { showStatusMessage(message, timeout); }
    void openScreen(int guiState, const QVariantMap &filter) override { gotoGuiState(GUIStates(guiState), filter); }
    void calculateFrom(uint uid, uint day, bool forceCalculate) override { m_calc->slotCalculateAttenFrom(uid, day, forceCalculate); }
    void changeLastCalc(LastCalcModes mode, uint id) override { m_calc->doChangeLastCalc(mode, id); }
    void recalculateAll(bool startNow) override { m_calc->recalculateAllAttendance(startNow); }
    StyleSheetEditor *styleSheetEditor() const { return m_styleSheetEditor; }

    void checkForUpdates() override { m_updates->doCheck4updates(); }
    bool supportWindowVisible() const override { return false; }

Q_SIGNALS:
    void updatesChecked();
    void kalvetActiveChanged(bool active);
    void beginningWindowVisibleChanged(bool visible);
    void supportWindowVisibleChanged(bool visible);
    void sigAutoRefresh();
    void check4updatesDone(int status);
    void sigStatusMessage(QString message, bool error);
    void incrementSplashProgress();
    void sigMigrateSteps(int steps);
    void sigMigrateProgress(int value);
    void databaseMigrationDone(bool success);
    // The start-up's end: an automatic-update answer that came during it is checked then.
    void startupDone(bool ok);

public Q_SLOTS:
    void checkConfig();
    void resizeWindow();
    void fitMinimumSize();
public:
    // The smallest window offered (within a 1280 x 800 screen), whatever the screen's widgets need less.
    static QSize smallestSize();
public Q_SLOTS:
    void showStatusMessage(const QString &message, int timeout = 0, bool error = false);
    // A message the window shows again in the language it is switched to while it is shown.
    void showStatusText(const StatusText &message, int timeout = 0, bool error = false);
    void on_actionQuit_triggered();
    // Re-reads the logged-in administrator's account.
    void reloadAdminAccount();
    void currentAdminChanged();

    // Database
    void commitDB() override { m_database->commitDB(); }

    // Screens
    void setGuiState(GUIStates state, QAction *sender = nullptr, const QVariantMap &filter = QVariantMap());
    void gotoGuiState(GUIStates state, const QVariantMap &filter = QVariantMap());
    void setFilter(const QString &module, const QVariantMap &data) override;
    void setSidebarEnabled();
    void setTitleText(const QString &text);

    // Sidebar, skins, language
    void initSidebar();
    void sidebarActionTriggered(QAction *action);
    void activateAttBar();
    void activateLstBar();
    void activateAccBar();
    void showAttBar();
    void showLstBar();
    void showAccBar();
    void hideAttBar();
    void hideLstBar();
    void hideAccBar();
    void setSkin(const QString &skinName);
    void on_actionDefault_triggered();
    void on_actionPagefold_triggered();
    void on_actionDarkOrange_triggered();
    void on_actionToggleMenu_triggered();
    void changeLanguageTo(const QString &lng, bool save = true);
    void on_actionLngSlovak_triggered();
    void on_actionLngEnglish_triggered();
    void on_actionLngGerman_triggered();

    // The screen entries
    void on_actionDomov_triggered();
    void on_actionZamestnanci_triggered();
    void on_actionSkupiny_triggered();
    void on_actionPobocky_triggered();
    void on_actionPrerusenia_triggered();
    void on_actionAdministratori_triggered();
    void on_actionMesacnyPrehlad_triggered();
    void on_actionPristupy_triggered();
    void on_actionPristupy2_triggered();
    void on_actionUzavierka_triggered();
    void on_actionTerms_triggered();
    void on_actionNastavenia_triggered();
    void on_actionInfo_triggered();
    void on_actionHolidays_triggered();
    void on_actionFondy_triggered();
    void on_actionOverview_triggered();
    void on_actionTimezones_triggered();
    void on_actionTZAssign_triggered();
    void on_actionPlan_triggered();
    void on_actionBranches_triggered();
    // The getting-started window is not part of this program: both do nothing.
    void showBeginning();
    void on_actionBegining_triggered();

    // Background recalculation (the settings form and the screens reach it here)
    void calculateAttendance() override { m_calc->calculateAttendance(); }
    void noNeedCalculation(int number = 0, const QString &msg = QString()) { m_calc->noNeedCalculation(number, msg); }
    void setProgressVisible(bool visible = false) { m_calc->setProgressVisible(visible); }
    void setProgressMaximum(int maximum) { m_calc->setProgressMaximum(maximum); }
    void setKalvetInterval(int seconds) { m_calc->setKalvetInterval(seconds); }
    void pauseAutoCalc(bool pause) override { m_calc->pauseAutoCalc(pause); }
    void doChangeLastCalc(LastCalcModes mode, uint id = 0, uint time = 0) { m_calc->doChangeLastCalc(mode, id, time); }
    void recalculateAllAttendance(bool startNow) { m_calc->recalculateAllAttendance(startNow); }
    void slotRealOperationChanged(int time) { m_calc->slotRealOperationChanged(time); }
    void changeUseFlexi4Shifts(bool value) { m_calc->changeUseFlexi4Shifts(value); }
    void setAutoRefreshInterval(quint16 seconds) { m_calc->setAutoRefreshInterval(seconds); }
    void pauseAutoRefresh(bool paused) override { m_calc->pauseAutoRefresh(paused); }
    void doAutoRefresh() { m_calc->doAutoRefresh(); }

    // Service and database watch
    void setIsServer();
    void checkGoneAway() { m_watch->checkGoneAway(); }

    // Menu and shortcut plug-ins
    void loadPlugins();
    void setMenuPluginsOptions();
    void activateMenuPluginBar();
    QToolBar *showMenuPluginBar(const QString &name);
    void hideMenuPluginBar(const QString &name);
    void setCentralWidgetFromPlugin(QWidget *page);
    // Versions and updates
    bool checkNewVersion() { return m_updates->checkNewVersion(); }
    void doCheck4updates() { m_updates->doCheck4updates(); }
    void ostrelMinVerDBParsed(const QString &ver) { m_updates->ostrelMinVerDBParsed(ver); }
    void ostrelMinVerUpdaterParsed(const QString &ver) { m_updates->ostrelMinVerUpdaterParsed(ver); }
    void checkUpdaterVersion() { m_updates->checkUpdaterVersion(); }
    int checkLibrariesVersions(QString &verFrom, QString &verTo) { return m_updates->checkLibrariesVersions(verFrom, verTo); }
    void showUpdateCountdown() { m_watch->showUpdateCountdown(); }

    // Database operations, gateway, style sheet
    void databaseModeChanged(Tarvo::DatabaseMode mode, bool active);
    void checkSslRedirectPort() { m_watch->checkSslRedirectPort(); }
    void on_actionEditStyleSheet_triggered();

    // Online services and support
    void setNetworkProxy();
    void checkOstrelHolidays();
    // The days of rest the calendar update left in locked months, once.
    void showDaysOfRestLeft();
    void ostrelHolidaysParsed(const QVariantList &holidays);
    void showSendMerkoDialog(const QString &description);
    void showSendMerkoDialog();
    void merkoShortcutTriggered();
    void merkoBuildStarted();
    void merkoBuildFinished();
    void showFailWidget();
    void showConnectAccountWidget();
    void connectAccountDone();
    void runTeamViewer();
    void showSupportWindow();
    void deleteSupportWindow();
    void deleteBeginningWindow();
    void on_actionOprograme_triggered();
    void on_actionChat_triggered(bool checked = false);
    void initDashboard();
    void focusChanged(QWidget *oldW, QWidget *newW);
    // The window starts no wizard of its own: these log and return false.
    bool startWizard(ushort wizardPage, bool quitOnFail);
    bool startWizard(ushort wizardPage);
    bool startWizard();
    void startWizard_repairDB();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createActions();
    void retranslate();
    void openFromAction(GUIStates state, QAction *action);
    QAction *&groupButton(const QString &group);
    QToolBar *&groupBar(const QString &group);
    QAction *&groupHeader(const QString &group);
    QMenu *groupMenu(const QString &group) const;
    void loadToolkitTranslation();
    bool doLogin();
    void initGUI();
    void createHelpers();
    void endProgram();
    QWidget *createNoAccessLabel();
    QWidget *createHomePanel();
    QWidget *buildScreen(GUIStates state, const QVariantMap &filter);
    void replaceCentralWidget(QWidget *form);
    void showGroupBar(const QString &group);
    void hideGroupBar(const QString &group);
    void activateGroup(const QString &group, QAction *sender);
    void applyServiceState(int state, qint64 time);
    void setWorkingUiEnabled(bool enabled);
    void addMenuPluginParentActions();
    void attachMenuPlugins();
    void showSplash();
    QWidget *createFailWidget();
    QWidget *createConnectAccountWidget();
    int runDialog(QDialog *dialog);

    Ui::TarvoWindow *ui = nullptr;
    QSettings *m_ini = nullptr;
    QString m_iniPath;
    DatabaseStart *m_database = nullptr;
    BackgroundCalculation *m_calc = nullptr;
    ConnectionWatch *m_watch = nullptr;
    UpdateCheck *m_updates = nullptr;
    QTranslator m_translator;
    QTranslator m_qtTranslator; // Qt's own texts (OK, Cancel, ...) in the program's language
    QTranslator m_qtExtraTranslator; // what Qt's own translation of the language lacks
    QString m_language;
    bool m_emergency = false;
    bool m_isServer = false;
    bool m_startupFinished = false;
    GUIStates m_currentGuiState = GuiNone;
    QString m_lastStatusMessage;
    StatusText m_lastStatus;
    int m_lastStatusTimeout = 0;
    QElapsedTimer m_lastStatusShown;
    QString m_companyName;

    SplashScreenWidget *m_splash = nullptr;
    QLabel *m_modeLabel = nullptr;
    QLabel *m_adminLabel = nullptr;
    QLabel *m_serviceLabel = nullptr;
    QLabel *m_dbLabel = nullptr;
    int m_serviceState = 0;

    Sidebar *m_sidebar = nullptr;
    QActionGroup *m_sidebarGroup = nullptr;
    // The group name of the sidebar entry triggered last.
    QString currentGroup;
    // The attendance, list and access groups: the button, and while the group is open its
    // sub-bar and that bar's header.
    QAction *attGroupButton = nullptr;
    QAction *lstGroupButton = nullptr;
    QAction *accGroupButton = nullptr;
    QToolBar *attBar = nullptr;
    QToolBar *lstBar = nullptr;
    QToolBar *accBar = nullptr;
    QAction *attHeader = nullptr;
    QAction *lstHeader = nullptr;
    QAction *accHeader = nullptr;
    // The window's button in the platform's taskbar (its progress shows the calculation).
    TaskbarButton *m_taskbarButton = nullptr;
    // What the title shows after the program's name (the screen's tooltip).
    QString m_titleText;
    QVariantMap m_filters;

    // Actions and menus
    QHash<int, QAction *> m_screenActions;
    QAction *actionDomov = nullptr;
    QAction *actionBegining = nullptr;
    QAction *actionPristupy2 = nullptr;
    QAction *actionQuit = nullptr;
    QAction *actionPagefold = nullptr;
    QAction *actionDefault = nullptr;
    QAction *actionDarkOrange = nullptr;
    QAction *actionLngSlovak = nullptr;
    QAction *actionLngEnglish = nullptr;
    QAction *actionLngGerman = nullptr;
    QAction *actionToggleMenu = nullptr;
    QAction *actionEditStyleSheet = nullptr;
    QMenu *menuProgram = nullptr;
    QMenu *menuDochadzka = nullptr;
    QMenu *menuAccess = nullptr;
    QMenu *menuZoznamy = nullptr;
    QMenu *menuNastavenia = nullptr;
    QMenu *menuVzhlad = nullptr;
    QMenu *menuJazyk = nullptr;
    QMenu *menuHelp = nullptr;
    QAction *actionSupport = nullptr;

    // The plug-in's calculators lent to the screens
    AttenMonthCalculator *m_monthCalculator = nullptr;
    FundsRepository *m_fundsRepository = nullptr;

    // Menu and shortcut plug-ins
    QList<MenuPluginInterface *> menuPlugins;
    QHash<QString, MenuPluginInterface *> menuPluginsByName;
    QHash<QString, QMenu *> menuPluginMenus;
    QHash<QString, QAction *> menuPluginParentActions;
    QToolBar *currentMenuPluginBar = nullptr;
    QList<ShortcutPluginInterface *> m_shortcutPlugins;
    QList<QPluginLoader *> m_pluginLoaders;
    QAction *actionStrava = nullptr;

    // Online services and support
    Ostrel *m_ostrel = nullptr;
    qint64 m_programStartTime = 0;
    QVariantList m_ostrelHolidays;
    QDate m_lastHolidayDate;
    bool m_savedFlushOnWrite = false;
    DWHelp *m_dwHelp = nullptr;
    QAction *actionChat = nullptr;
    QAction *actionOprograme = nullptr;
    // Database-mode remembered stops; style-sheet editor
    bool m_modeStoppedRecalc = false;
    bool m_modeStoppedAutoRefresh = false;
    bool m_modeStoppedWatch = false;
    StyleSheetEditor *m_styleSheetEditor = nullptr;
    ScreenHostSignals *m_hostSignals = nullptr;
};
