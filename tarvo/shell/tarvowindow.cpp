#include "tarvowindow.h"

#include "headerarrowstyle.h"
#include "ui_tarvowindow.h"

#include "builtinaddresses.h"
#include "componentversions.h"
#include "currentadmin.h"
#include "adminauth.h"
#include "dbchecker.h"
#include "dbhelper.h"
#include "dwhelp.h"
#include "filelog.h"
#include "globaldefaults.h"
#include "daysofrest.h"
#include "globalsettings.h"
#include "kalvetbinding.h"
#include "plugin/ikalvetplugin.h"
#include "migratepostprocess.h"
#include "ostrel.h"
#include "processglobals.h"
#include "programlog.h"
#include "programstate.h"
#include "schemasetup.h"
#include "screenregistry.h"
#include "servicecontrol.h"
#include "shellconfig.h"
#include "dialogplacement.h"
#include "dialogregistry.h"
#include "shellicons.h"
#include "shellwidgets.h"
#include "stylesheeteditor.h"
#include "taskbar.h"
#include "tarvodbmigrator.h"
#include "texthelpers.h"
#include "thinclient.h"
#include "timehelpers.h"
#include "uiservices.h"
#include "versioncheck.h"

#ifdef TARVO_HAS_UPGRADE
#include "tarvomigrate.h"
#endif

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkProxy>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QThread>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

InstallationUpgradeHook g_upgradeHook;

// Applied to every widget before it is first shown:
// - a date field shows its date in the program's format (the one of the lists), whatever its form
//   says; month choices ("MM / yyyy") and time fields are left as they are;
// - a value label still showing its form's "?" placeholder (nothing chosen, nothing loaded) is
//   left empty; the screens name the empty state in words where it matters.
class FieldPolish : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto *label = qobject_cast<QLabel *>(watched)) {
                const QString text = label->text();
                if (text == QLatin1String("?") || text == QLatin1String("????"))
                    label->clear();
            } else if (auto *edit = qobject_cast<QDateEdit *>(watched)) {
                const QString format = edit->displayFormat();
                if (format.contains(u'd') && format.contains(QLatin1String("yy")) && !format.contains(u'h')
                    && !format.contains(u'H') && format != dateFormat())
                    edit->setDisplayFormat(dateFormat());
            }
        }
        return false;
    }
};

// The locale of the program's language: dates, numbers and day names follow it.
QLocale languageLocale(const QString &lng)
{
    if (lng == QLatin1String("EN"))
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    if (lng == QLatin1String("DE"))
        return QLocale(QLocale::German, QLocale::Germany);
    return QLocale(QLocale::Slovak, QLocale::Slovakia);
}

} // namespace

QString TarvoWindow::languageOf(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::English: return QStringLiteral("EN");
    case QLocale::German: return QStringLiteral("DE");
    default: return QStringLiteral("SK");
    }
}

// A program language code as it is, or a locale name ("en-GB", "de_AT") by its language.
QString TarvoWindow::languageOf(const QString &language)
{
    const QString code = language.toUpper();
    if (code.isEmpty() || code == QLatin1String("SK") || code == QLatin1String("EN") || code == QLatin1String("DE"))
        return code;
    return languageOf(QLocale(language));
}

namespace {

struct ScreenInfo
{
    GUIStates state;
    const char *objectName;
    const char *icon; // the glyph of the not-available panel
    const char *group;
};

// The screen entries of the form, in menu order within their groups.
const ScreenInfo kScreens[] = {
    {GuiHome, "actionDomov", "home", "home"},
    {GuiMonthlyOverview, "actionMesacnyPrehlad", "atten", "atten"},
    {GuiPlanning, "actionPlan", "plan", "atten"},
    {GuiPassages, "actionPristupy", "passages", "atten"},
    {GuiClosure, "actionUzavierka", "closure", "atten"},
    {GuiTimeZoneAssignment, "actionTZAssign", "access", "access"},
    {GuiTimeZones, "actionTimezones", "timezones", "access"},
    {GuiOverviews, "actionOverview", "overview", "overview"},
    {GuiEmployees, "actionZamestnanci", "employees", "list"},
    {GuiGroups, "actionSkupiny", "groups", "list"},
    {GuiOldBranches, "actionPobocky", "branches", "list"},
    {GuiInterruptions, "actionPrerusenia", "interruptions", "list"},
    {GuiTerminals, "actionTerms", "terminals", "list"},
    {GuiAdministrators, "actionAdministratori", "admins", "list"},
    {GuiBranches, "actionBranches", "branches", "list"},
    {GuiHolidays, "actionHolidays", "holidays", "list"},
    {GuiFunds, "actionFondy", "funds", "list"},
    {GuiSettings, "actionNastavenia", "settings", "sett"},
    {GuiInfo, "actionInfo", "info", "info"},
};

const ScreenInfo *screenInfo(int state)
{
    for (const ScreenInfo &s : kScreens)
        if (s.state == state)
            return &s;
    return nullptr;
}

// A stored setting counts as true when it is not empty and neither "0" nor "false".
bool countsAsTrue(const QVariant &value)
{
    const QString text = value.toString().trimmed();
    return !text.isEmpty() && text != QLatin1String("0") && text.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

qint64 nowSecs()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

void setInstallationUpgradeHook(InstallationUpgradeHook hook)
{
    g_upgradeHook = std::move(hook);
}

// ---------------------------------------------------------------------------------------------
// Construction

TarvoWindow::TarvoWindow(const QString &language, QWidget *parent) : QMainWindow(parent)
{
    QCoreApplication::setOrganizationName(QLatin1String(Shell::organisationName));
    QCoreApplication::setOrganizationDomain(QStringLiteral("zelvano.sk"));
    QCoreApplication::setApplicationName(QLatin1String(Shell::applicationName));

    {
        QScopedPointer<QSettings> store(Shell::platformSettings());
        store->beginGroup(QStringLiteral("versions"));
        store->setValue(Shell::platformKey(QCoreApplication::applicationFilePath()), QLatin1String(Shell::programVersion));
        store->endGroup();
        store->beginGroup(QStringLiteral("dataDirs"));
        store->setValue(Shell::platformKey(Shell::programDir()), QDir::toNativeSeparators(Tarvo::dataDirectory()));
        store->endGroup();
    }

    m_hostSignals = new ScreenHostSignals(this);
    connect(this, &TarvoWindow::sigAutoRefresh, m_hostSignals, &ScreenHostSignals::autoRefresh);
    connect(this, &TarvoWindow::kalvetActiveChanged, m_hostSignals, &ScreenHostSignals::calculationActiveChanged);

    ui = new Ui::TarvoWindow;
    ui->setupUi(this);
    fitMinimumSize();
    createActions();
    menuBar()->hide();
    setDockNestingEnabled(true);

    m_iniPath = iniFilePath();
    m_ini = new QSettings(m_iniPath, QSettings::IniFormat);
    if (FileLog *log = ProgramLog::fileLog()) {
        auto *logSettings = new QSettings(m_iniPath, QSettings::IniFormat, log);
        logSettings->beginGroup(QStringLiteral("logging"));
        log->setSettings(logSettings);
    }
    Tarvo::setDebugLevel(quint16(m_ini->value(QStringLiteral("global/debugLevel"), 1).toUInt()));
    qDebug() << "Version:" << parseAppVer();
    m_requiredUpdaterVersion = requiredVersion(QStringLiteral("updater"));
    if (m_requiredUpdaterVersion.isEmpty())
        m_requiredUpdaterVersion = QStringLiteral("2.4.9");
    if (Tarvo::debugLevel())
        qDebug("debugLevel: %u", Tarvo::debugLevel());
    ServiceControl::setUnit(QStringLiteral("Virto"), m_ini->value(QStringLiteral("services/virtoUnit")).toString());
    ServiceControl::setUnit(QStringLiteral("TARVODB"), m_ini->value(QStringLiteral("services/databaseUnit")).toString());

    showSplash();

    setSkin(QStringLiteral("tarvo_win"));
    actionPagefold->setChecked(true);
    // Every dialog of the program opens centred on its parent, inside the screen.
    DialogPlacement::install();
    m_styleSheetEditor = new StyleSheetEditor(this);
    Tarvo::setSecondPrecision(m_ini->value(QStringLiteral("global/secondPrecision"), false).toBool());

    QCoreApplication::installTranslator(&m_translator);
    qApp->installEventFilter(new FieldPolish(this));
    QString lng = languageOf(language);
    if (m_ini->contains(QStringLiteral("global/language")))
        lng = m_ini->value(QStringLiteral("global/language")).toString().toUpper();
    m_language = lng.isEmpty() ? QStringLiteral("SK") : lng;
    TarvoGlobals::languageCode = m_language;
    if (m_language != QLatin1String("SK")) {
        changeLanguageTo(m_language, false);
    } else {
        QLocale::setDefault(languageLocale(m_language));
        actionLngSlovak->setChecked(true);
        loadToolkitTranslation();
    }

    m_ostrel = new Ostrel(m_ini->value(QStringLiteral("ostrel/host"), Ostrel::defaultHost()).toString(),
                          quint16(m_ini->value(QStringLiteral("ostrel/port"), 80).toUInt()),
                          m_ini->value(QStringLiteral("ostrel/path"), Ostrel::defaultPath()).toString(), this);
    connect(m_ostrel, &Ostrel::holidaysParsed, this, &TarvoWindow::ostrelHolidaysParsed);
    connectOstrelVersionSignals(m_ostrel);
    connect(m_ostrel, &Ostrel::informationParsed, this, []() {
        OnlineUpdate::setAutoUpdate(Ostrel::autoUpdate());
        OnlineUpdate::setUpdateLevel(Ostrel::updateLevel());
        OnlineUpdate::setRepositoryUrl(Ostrel::updateRepositoryUrl());
        OnlineUpdate::setVersionId(Ostrel::programVid());
    });
    m_programStartTime = QDateTime::currentSecsSinceEpoch();

    m_recalcTimer.setInterval(59999);
    m_watchTimer.setInterval(15000);
    connect(&m_watchTimer, &QTimer::timeout, this, &TarvoWindow::checkGoneAway);
    connect(&m_watchTimer, &QTimer::timeout, m_hostSignals, &ScreenHostSignals::periodicCheck);
    connect(this, &TarvoWindow::check4updatesDone, m_hostSignals, &ScreenHostSignals::updatesChecked);
    connect(this, &TarvoWindow::supportWindowVisibleChanged, m_hostSignals, &ScreenHostSignals::supportWindowVisibleChanged);
    m_autoRefreshInterval = int(m_ini->value(QStringLiteral("GUI/autoRefresh"), 10).toUInt()) * 1000;
    m_autoRefreshTimer.setInterval(m_autoRefreshInterval ? m_autoRefreshInterval : 10000);
    connect(&m_autoRefreshTimer, &QTimer::timeout, this, &TarvoWindow::doAutoRefresh);
    connect(&m_recalcTimer, &QTimer::timeout, this, &TarvoWindow::calculateAttendance);

    QFont font = statusBar()->font();
    font.setBold(true);
    font.setPointSize(10);
    statusBar()->setFont(font);
    m_modeLabel = new QLabel(this);
    m_modeLabel->setObjectName(QStringLiteral("modeLabel"));
    m_modeLabel->setToolTip(tr("Režim prevádzky programu Tarvo"));
    m_adminLabel = new QLabel(this);
    m_adminLabel->setObjectName(QStringLiteral("adminLabel"));
    m_adminLabel->setToolTip(tr("Aktuálne prihlásený používateľ (administrátor)"));
    m_serviceLabel = new QLabel(this);
    m_serviceLabel->setObjectName(QStringLiteral("serviceLabel"));
    applyServiceState(0, 0);
    statusBar()->addPermanentWidget(m_modeLabel);
    statusBar()->addPermanentWidget(m_adminLabel);
    statusBar()->addPermanentWidget(m_serviceLabel);

    QTimer::singleShot(10, this, &TarvoWindow::resizeWindow);
    QTimer::singleShot(200, this, &TarvoWindow::checkConfig);
    Shell::setForceServer(QCoreApplication::arguments().indexOf(QStringLiteral("--force-server")) > 0);
    auto *support = new QShortcut(QKeySequence(QStringLiteral("Ctrl+T")), this);
    connect(support, &QShortcut::activated, this, &TarvoWindow::runTeamViewer);
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow constructed");
}

TarvoWindow::~TarvoWindow()
{
    if (Tarvo::debugLevel())
        qDebug("~TarvoWindow()");
    m_recalcTimer.stop();
    m_watchTimer.stop();
    m_autoRefreshTimer.stop();
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
        m_worker = nullptr;
    }
    if (m_ini && windowHandle() && !isMaximized() && !isFullScreen())
        m_ini->setValue(QStringLiteral("global/windowGeometry"), saveGeometry());
    delete m_ini;
    m_ini = nullptr;
    const QString name = m_db.connectionName();
    if (m_db.isOpen())
        m_db.close();
    m_db = QSqlDatabase();
    GlobalSettings::setDatabase(QSqlDatabase());
    if (!name.isEmpty() && QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
    delete ui;
    ui = nullptr;
    qDebug("*****   END   *****");
}

QString TarvoWindow::iniFilePath()
{
    QString path = QStringLiteral("%1/tarvo.ini").arg(Tarvo::dataDirectory());
    const QString given = Shell::optionValue(QCoreApplication::arguments(), QStringLiteral("--ini"));
    if (!given.isEmpty())
        path = given;
    if (Tarvo::debugLevel())
        qInfo("INI Path: %s", qPrintable(path));
    return path;
}

void TarvoWindow::createActions()
{
    menuProgram = ui->menuProgram;
    menuDochadzka = ui->menuDochadzka;
    menuAccess = ui->menuAccess;
    menuZoznamy = ui->menuZoznamy;
    menuNastavenia = ui->menuNastavenia;
    menuVzhlad = ui->menuVzh_ad;
    menuJazyk = ui->menuJazyk;
    menuHelp = ui->menuPomoc;
    for (const ScreenInfo &s : kScreens) {
        auto *action = findChild<QAction *>(QLatin1String(s.objectName), Qt::FindDirectChildrenOnly);
        Q_ASSERT(action);
        action->setProperty("groupName", QLatin1String(s.group));
        action->setProperty("guiState", int(s.state));
        m_screenActions.insert(s.state, action);
    }
    actionDomov = ui->actionDomov;
    actionPristupy2 = ui->actionPristupy2;
    actionPristupy2->setProperty("groupName", QStringLiteral("access"));
    actionPristupy2->setProperty("guiState", int(GuiPassages));
    actionBegining = ui->actionBegining;
    actionBegining->setProperty("groupName", QStringLiteral("begining"));
    actionBegining->setEnabled(false);
    actionQuit = ui->actionQuit;
    actionDefault = ui->actionDefault;
    actionPagefold = ui->actionPagefold;
    actionDarkOrange = ui->actionDarkOrange;
    actionLngSlovak = ui->actionLngSlovak;
    actionLngEnglish = ui->actionLngEnglish;
    actionLngGerman = ui->actionLngGerman;
    actionToggleMenu = ui->actionToggleMenu;
    actionEditStyleSheet = ui->actionEditStyleSheet;
    actionSupport = ui->actionSupport;
    actionChat = ui->actionChat;
    actionOprograme = ui->actionOprograme;
    actionStrava = ui->actionStrava;

    auto *skins = new QActionGroup(this);
    for (QAction *a : {actionDefault, actionPagefold, actionDarkOrange})
        skins->addAction(a);
    auto *languages = new QActionGroup(this);
    for (QAction *a : {actionLngSlovak, actionLngEnglish, actionLngGerman})
        languages->addAction(a);
    // The window shortcuts of the entries work while the menu bar is hidden.
    addAction(actionToggleMenu);
    addAction(ui->actionSkupiny);
}

void TarvoWindow::retranslate()
{
    ui->retranslateUi(this);
    for (const QString &group : {QStringLiteral("atten"), QStringLiteral("list"), QStringLiteral("access")}) {
        const QString title = groupMenu(group)->title().toUpper();
        if (QAction *button = groupButton(group))
            button->setText(title);
        if (QAction *header = groupHeader(group)) {
            header->setText(title);
            if (group == QLatin1String("access"))
                header->setToolTip(menuAccess->toolTip());
        }
    }
    if (accGroupButton)
        accGroupButton->setToolTip(tr("Prístupový systém"));
}

QAction *TarvoWindow::screenAction(GUIStates state) const
{
    return m_screenActions.value(state);
}

QList<QAction *> TarvoWindow::sidebarActions() const
{
    return m_sidebarGroup ? m_sidebarGroup->actions() : QList<QAction *>();
}

// ---------------------------------------------------------------------------------------------
// Start-up

void TarvoWindow::checkConfig()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::checkConfig()");
    showStatusMessage(tr("Overujem konfiguráciu.."));

    setNetworkProxy();
    setIsServer();
    if (Tarvo::debugLevel() > 1)
        qDebug("TarvoWindow::checkConfig() - isServer = %s", m_isServer ? "TRUE" : "FALSE");
    emit incrementSplashProgress();

    if (!initSqlDB(false)) {
        qCritical("Tarvo - init SQL database FAILED!");
        showStatusMessage(tr("Databázový driver sa nepodarilo nainicializovať, skontrolujte inštaláciu programu!"), 0, true);
        showFailWidget();
        emit startupDone(false);
        return;
    }

    const bool iniEmpty = m_ini->allKeys().isEmpty();
    bool needMigrate = false;
    if (!m_isServer) {
        needMigrate = iniEmpty;
    } else {
        needMigrate = serverNeedsMigration();
    }
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow - need migrate: %s", needMigrate ? "YES" : "NO");
    if (needMigrate && !doMigrateServices()) {
        QTimer::singleShot(5000, this, &TarvoWindow::showFailWidget);
        emit startupDone(false);
        return;
    }

    const bool opened = (needMigrate || iniEmpty) ? openTARVODB() : openTARVODBInteractive();
    if (!opened) {
        if (m_isServer)
            showFailWidget();
        else
            showConnectAccountWidget();
        emit startupDone(false);
        return;
    }

    if (QCoreApplication::arguments().indexOf(QStringLiteral("--force-migrate-postprocess")) > 0 && databaseHasSchema()) {
        TarvoMigratePostprocessor processor(m_db, this);
        processor.setDebugLevel(Tarvo::debugLevel());
        processor.addTasks();
    }

    if (m_ini->value(QStringLiteral("GUI/dbInfo"), false).toBool()) {
        m_dbLabel = new QLabel(QStringLiteral(" %1 : %2 ").arg(m_db.hostName(), m_db.databaseName()), this);
        m_dbLabel->setToolTip(tr("Pripojenie k datábáze TARVODB (server : databáza)"));
        statusBar()->addPermanentWidget(m_dbLabel);
    }

    loadGlobalSettings();
    if (!m_isServer && !Shell::forceServer() && m_updateDbInProgress) {
        const QString contact = m_techContact.isEmpty() ? QStringLiteral(".") : QStringLiteral(" (%1).").arg(m_techContact);
        UiServices::warning(this, windowTitle(),
                            tr("Prebieha aktualizácia databázy, alebo je zapnutý režim údržby servera - program bude ukončený!\n\n"
                               "Chvíľu počkajte a potom spustiťe Tarvo znova.\n"
                               "Ak tento stav pretrváva dlhší čas, kontaktujte správcu dochádzkového servera%1")
                                .arg(contact));
        emit startupDone(false);
        endProgram();
        return;
    }
    emit incrementSplashProgress();

    if (!checkDatabaseMigrate()) {
        QTimer::singleShot(10000, this, &TarvoWindow::showFailWidget);
        emit startupDone(false);
        return;
    }
    loadGlobalSettings();
    emit incrementSplashProgress();

    if (!checkDatabase()) {
        emit startupDone(false);
        endProgram();
        return;
    }
    m_dbVersionText = TarvoDbMigrator::lastAppliedMigration(m_db);

    const QString host = m_db.hostName().toLower();
    const QHostAddress address(host);
    const bool localDb = host == QLatin1String("localhost") || address.isLoopback();
    if (Tarvo::debugLevel())
        qDebug() << "isLocalhostDB =" << localDb;
    if (!localDb)
        m_isServer = false;
    m_thinClient = checkThinTarvo();
    Tarvo::setThinClient(m_thinClient);
    if (Tarvo::debugLevel())
        qDebug() << "isServer =" << m_isServer << "  thinTarvo =" << m_thinClient;
    if (m_isServer) {
        checkSslRedirectPort();
        checkVirto();
    }

    // The newest public holiday known, so that the online service offers only later ones.
    m_lastHolidayDate = DBHelper::getLastHolidayDate(QStringLiteral("SK"));
    m_ostrel->setLastHolidayDate(m_lastHolidayDate);
    m_ostrel->requestInformation(QLatin1String(Shell::programVersion));

    emit incrementSplashProgress();
    m_watchTimer.start();
    if (OnlineUpdate::autoUpdate() && !m_autoUpdateChecked) {
        m_autoUpdateChecked = true;
        checkNewVersion();
    }
    emit incrementSplashProgress();
    initGUI();
}

// The server installation is set up (again) when its database folder is missing or empty, the
// database server's service is not installed, the database is unknown
// to the server or the database check finds any problem; tested in that order.
bool TarvoWindow::serverNeedsMigration()
{
    const QFileInfo dbDir(Tarvo::dataDirectory() + QStringLiteral("/db"));
    if (!dbDir.exists() || !dbDir.isDir() || QDir(dbDir.filePath()).isEmpty())
        return true;
    // The database server is the machine's own program, run by the unit the set-up installs
    // for this data directory: the unit being installed is what counts.
    if (Tarvo::debugLevel() > 1)
        qDebug("TarvoWindow::validTarvodbServiceLocation()");
    ServiceControl *services = ServiceControl::instance();
    const QString service = QStringLiteral("TARVODB");
    const bool located = services->isInstalled(service);
    if (Tarvo::debugLevel() > 1)
        qDebug() << "servicePath: " << services->executablePath(service) << " appPath:" << Shell::programDir();
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::validTarvodbServiceLocation(): %s", located ? "YES" : "NO");
    if (!located)
        return true;
    if (!m_db.isOpen() && !m_db.open()) {
        if (m_db.lastError().text().contains(QLatin1String("unknown database"), Qt::CaseInsensitive))
            return true;
        return false;
    }
    return databaseHasSchema() && checkDB() != DbCheckOk;
}

bool TarvoWindow::doLogin()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::doLogin()");
    QApplication::restoreOverrideCursor();
    // The splash screen steps aside while the login dialog runs.
    if (centralWidget())
        centralWidget()->hide();
    QCoreApplication::processEvents();
    bool accepted = false;
    if (loginFunction) {
        accepted = loginFunction();
    } else {
        Dialogs::Request request;
        request.parent = this;
        QScopedPointer<QDialog> dialog(Dialogs::create(QStringLiteral("DialogLogin"), request));
        accepted = dialog && runDialog(dialog.data()) == QDialog::Accepted;
    }
    if (!accepted) {
        qWarning("TarvoWindow: login failed!");
        showStatusMessage(tr("Prihlásenie zlyhalo!"));
        return false;
    }
    if (Tarvo::debugLevel() > 1)
        qDebug() << "curAdmin.peopleUids:" << curAdmin.peopleUids;

    // Every administrator but the built-in one needs a usable e-mail address.
    if (curAdminId != 0 && !isValidEmail(curAdmin.mail)) {
        UiServices::warning(this, windowTitle(),
                            curAdmin.mail.isEmpty()
                                ? tr("Nemáte zadanú e-mailovú adresu - pre pokračovanie je potrebné zadať vašu e-mailovú adresu!")
                                : tr("Vaša e-mailová adresa nieje platná - pre pokračovanie je potrebné zadať korektnú e-mailovú adresu!"));
        Dialogs::Request request;
        request.parent = this;
        request.arguments = {{QStringLiteral("aid"), uint(curAdminId)},
                             {QStringLiteral("editState"), QStringLiteral("edit")}};
        QScopedPointer<QDialog> dialog(Dialogs::create(QStringLiteral("DialogAdmin"), request));
        if (dialog && runDialog(dialog.data()) == QDialog::Accepted) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            reloadAdminAccount();
            QApplication::restoreOverrideCursor();
        }
        if (!isValidEmail(curAdmin.mail))
            return false;
    }
    if (centralWidget())
        centralWidget()->show();
    QCoreApplication::processEvents();
    m_adminLabel->setText(QStringLiteral(" %1 ").arg(curAdmin.login));
    if (Tarvo::debugLevel()) {
        qInfo("Logged in: %s (aid: %u)", qPrintable(curAdmin.login), uint(curAdminId));
        currentAdminChanged();
    }
    return true;
}

void TarvoWindow::reloadAdminAccount()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::reloadAdminAccount()");
    AdminRecord admin;
    QString error;
    if (!AdminAuth::loadAdmin(quint8(curAdminId), &admin, &error)) {
        if (!error.isEmpty())
            qCritical() << "TarvoWindow::reloadAdminAccount() SQL Error: " << error;
        return;
    }
    curAdmin = admin;
    curAdmin.peopleUids.clear();
    loadAdminPeopleIds();
}

void TarvoWindow::currentAdminChanged()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::currentAdminChanged() adminID: %u", uint(curAdminId));
}

void TarvoWindow::initGUI()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::initGUI()");
    setContextMenuPolicy(Qt::NoContextMenu);
    if (!doLogin()) {
        showStatusMessage(QString());
        UiServices::critical(this, windowTitle(), tr("Prihlásenie nebolo úspešné - program sa ukončí!"));
        emit startupDone(false);
        endProgram();
        return;
    }
    showStatusMessage(tr("Prihlásenie úspešné, prihlásený: %1").arg(curAdmin.adminDisplayName()));
    if (!m_emergency) {
        checkOstrelHolidays();
        showDaysOfRestLeft();
    }
    emit incrementSplashProgress();

    // The server installation records the newest program version that works on the database.
    if (m_isServer && !m_emergency && compareVersions(m_dbTarvoVersion, QLatin1String(Shell::programVersion)) < 0) {
        const uint vid = OnlineUpdate::versionId();
        const bool ok = GlobalSettings::variableSetMultiple(
            {{QStringLiteral("ver_tarvo"), QLatin1String(Shell::programVersion)}, {QStringLiteral("tarvoVid"), vid}});
        if (!ok) {
            qWarning() << "Set min. ver. Tarvo to" << Shell::programVersion << "FAILED!";
            qWarning("SET tarvoVid to %u %s", vid, "FAILED!");
        } else if (Tarvo::debugLevel()) {
            qDebug() << "Set min. ver. Tarvo to" << Shell::programVersion << "DONE";
            qDebug("SET tarvoVid to %u %s", vid, "DONE");
        }
    }

    // The plug-ins, the sidebar, the dashboard and the calculation take a while.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        QScopedPointer<QSettings> store(Shell::platformSettings());
        m_filters = store->value(QStringLiteral("filters")).toMap();
    }
    m_companyName = GlobalSettings::variableGet(QStringLiteral("companyName")).toString();
    if (m_emergency) {
        setWindowTitle(QStringLiteral("%1 - %2").arg(appCodeName(), tr("núdzový režim!")));
        m_modeLabel->setText(QStringLiteral(" %1 ").arg(tr("núdzový režim!")));
        m_modeLabel->setStyleSheet(QStringLiteral("QLabel{background-color: darkorange; color: white;}"));
        ProgramState::setState(ProgramState::SafeMode);
    } else {
        setTitleText(QString());
        ProgramState::setState(ProgramState::Normal);
    }
    // The window's taskbar button and its progress, driven with the sidebar's bar.
    if (!m_taskbarButton) {
        m_taskbarButton = new TaskbarButton(this);
        m_taskbarButton->setOverlayIcon(QIcon());
        m_taskbarProgress = m_taskbarButton->progress();
        m_taskbarProgress->setMinimum(0);
        m_taskbarProgress->setMaximum(0);
    }
    emit incrementSplashProgress();

    loadPlugins();
    initSidebar();
    initDashboard();
    menuBar()->setVisible(m_ini->value(QStringLiteral("global/showMenu"), false).toBool());
    if (!m_emergency)
        initKalvet();
    if (GlobalSettings::variableGet(QStringLiteral("attenPlus1Month"), false).toBool()) {
        GlobalSettings::variableDel(QStringLiteral("attenPlus1Month"));
        GlobalSettings::variableSet(QStringLiteral("attenPlusMonths"), 1);
    }
    emit incrementSplashProgress();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);

    // The home screen's service card shows the heartbeat read now, not "unknown" until the
    // first watch tick.
    checkGoneAway();
    setGuiState(GuiHome);
    fitMinimumSize();
    if (m_autoRefreshInterval)
        m_autoRefreshTimer.start();
    m_autoRefreshPaused = false;
    auto *merko = new QShortcut(QKeySequence(tr("Ctrl+K")), this);
    connect(merko, &QShortcut::activated, this, &TarvoWindow::merkoShortcutTriggered);
    QApplication::restoreOverrideCursor();
    m_startupFinished = true;
    emit startupDone(true);
}

void TarvoWindow::endProgram()
{
    if (quitFunction) {
        quitFunction();
        return;
    }
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void TarvoWindow::resizeWindow()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::resizeWindow()");
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    if (isMaximized() || isFullScreen()) {
        qWarning("TarvoWindow::resizeWindow() - Window is Maximized, resizing skipped ");
        return;
    }
    QScreen *s = screen();
    if (!s)
        return;
    const QRect avail = s->availableGeometry();
    fitMinimumSize();
    // The size the window was left at, while it still fits the screen.
    const QByteArray saved = m_ini ? m_ini->value(QStringLiteral("global/windowGeometry")).toByteArray() : QByteArray();
    if (!saved.isEmpty() && restoreGeometry(saved) && avail.contains(geometry()))
        return;
    const int W = avail.width();
    const int H = avail.height();
    if (Tarvo::debugLevel() > 1)
        qDebug() << "screen size:" << W << " x" << H << "Tarvo size:" << width() << height();
    // The ladder only enlarges; below its smallest step the window keeps its size here.
    int w = width();
    if (W > 2050) w = 2000;
    else if (W > 1950) w = 1900;
    else if (W > 1850) w = 1800;
    else if (W > 1750) w = 1700;
    else if (W > 1650) w = 1600;
    else if (W > 1550) w = 1500;
    else if (W > 1450) w = 1400;
    else if (W > 1350) w = 1300;
    else if (W > 1250) w = 1200;
    else if (W >= 1151) w = 1100;
    int h = height();
    if (H > 1300) h = 1200;
    else if (H > 1200) h = 1100;
    else if (H > 1100) h = 1000;
    else if (H > 1000) h = 900;
    else if (H > 950) h = 850;
    else if (H >= 901) h = 800;
    QRect g = geometry();
    bool changed = false;
    if (w > width()) {
        g.setLeft(W / 2 + avail.x() - w / 2);
        g.setWidth(w);
        changed = true;
        if (Tarvo::debugLevel() > 1)
            qDebug() << "new width:" << w;
    }
    if (h > height()) {
        g.setTop(H / 2 + avail.y() - h / 2);
        g.setHeight(h);
        changed = true;
        if (Tarvo::debugLevel() > 1)
            qDebug() << "new height:" << h;
    }
    // A screen smaller than the window (below the smallest step): the window takes the screen's
    // available area, less its frame, centred.
    const QMargins frame(geometry().x() - frameGeometry().x(), geometry().y() - frameGeometry().y(),
                         frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    const QRect fit = avail.marginsRemoved(frame);
    setMinimumSize(minimumSize().boundedTo(fit.size()));
    if (g.width() > fit.width()) {
        w = fit.width();
        g.setWidth(w);
        g.moveLeft(fit.x());
        changed = true;
        if (Tarvo::debugLevel() > 1)
            qDebug() << "new width:" << w;
    }
    if (g.height() > fit.height()) {
        h = fit.height();
        g.setHeight(h);
        g.moveTop(fit.y());
        changed = true;
        if (Tarvo::debugLevel() > 1)
            qDebug() << "new height:" << h;
    }
    if (changed) {
        setGeometry(g);
        updateGeometry();
        ProgramState::setMainWindowSize(QSize(w, h));
    }
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::resizeWindow() - END");
}

QSize TarvoWindow::smallestSize()
{
    return QSize(1200, 750);
}

void TarvoWindow::fitMinimumSize()
{
    // Never smaller than 1200 x 750, never larger than the screen: a smaller screen gets the
    // whole screen as the smallest window.
    const QSize screenSize = screen() ? screen()->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumSize(smallestSize().expandedTo(minimumSizeHint()).boundedTo(screenSize));
}

void TarvoWindow::showStatusMessage(const QString &message, int timeout, bool error)
{
    m_lastStatusMessage = message;
    statusBar()->showMessage(message, timeout);
    statusBar()->setStyleSheet(error ? QStringLiteral("QStatusBar{color:red;}") : QString());
    emit sigStatusMessage(message, error);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TarvoWindow::on_actionQuit_triggered()
{
    qDebug("QUIT");
    endProgram();
}

void TarvoWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// Database

bool TarvoWindow::initSqlDB(bool force)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::initSqlDB()");
    // The program's main connection is the application's default one: the forms use it.
    const QString name = QLatin1String(QSqlDatabase::defaultConnection);
    if (!m_dbInitialised || force) {
        if (m_db.isOpen())
            m_db.close();
        m_db = QSqlDatabase();
        if (QSqlDatabase::contains(name))
            QSqlDatabase::removeDatabase(name);
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
    }
    DBHelper::loadDbConnectionSettings(m_db, *m_ini);
    QString options = QStringLiteral("MYSQL_OPT_RECONNECT=1;CLIENT_IGNORE_SPACE=1");
    const QString socket = m_ini->value(QStringLiteral("DB/socket")).toString();
    if (!socket.isEmpty())
        options += QStringLiteral(";UNIX_SOCKET=") + socket;
    m_db.setConnectOptions(options);
    if (m_db.hostName().isEmpty())
        m_db.setHostName(QStringLiteral("127.0.0.1"));
    if (Tarvo::debugLevel())
        qDebug() << "initSqlDB() Host: " << m_db.hostName() << " port:" << m_db.port() << " dbName:" << m_db.databaseName();
    m_dbInitialised = m_db.isValid();
    return m_dbInitialised;
}

bool TarvoWindow::openTARVODB()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::openTARVODB()");
    if (m_db.isOpen())
        return true;
    showStatusMessage(tr("Pripájam sa k databáze, čakajte.."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = m_db.open();
    QApplication::restoreOverrideCursor();
    if (!ok) {
        qCritical("openTARVODB() - ERROR: %s", qPrintable(m_db.lastError().text()));
        showStatusMessage(tr("Nepodarilo sa pripojiť k databáze, SQL chyba: %1").arg(m_db.lastError().text()), 0, true);
        return false;
    }
    showStatusMessage(tr("Pripojenie k databáze prebehlo úspešne"), 10000);
    return true;
}

bool TarvoWindow::openTARVODBInteractive()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::openTARVODBInteractive()");
    if (m_db.isOpen())
        return true;
    for (;;) {
        showStatusMessage(tr("Pripájam sa k databáze, čakajte.."));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool ok = m_db.open();
        QApplication::restoreOverrideCursor();
        if (ok) {
            showStatusMessage(tr("Pripojenie k databáze prebehlo úspešne"), 10000);
            return true;
        }
        const QSqlError error = m_db.lastError();
        showStatusMessage(tr("Nepodarilo sa pripojiť k databáze (host: %1, port: %3)!\nProblém: \n%2")
                              .arg(m_db.hostName(), error.text())
                              .arg(m_db.port()),
                          0, true);
        qWarning() << "TarvoWindow::openTARVODBInteractive - database not opened - ERROR:" << error.nativeErrorCode()
                   << error.text();
        QString question = error.nativeErrorCode() == QLatin1String("1040")
            ? tr("Nepodarilo sa pripojiť k databáze - bol dosiahnutý maximálny limit spojení k serveru!")
            : tr("Nepodarilo sa pripojiť k databáze!\nPopis problému: \n%1!").arg(error.text());
        question += QStringLiteral("\n\n") + tr("Pokúsiť sa o pripojenie znova?");
        if (UiServices::instance()->message(this, QMessageBox::Critical, windowTitle(), question,
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
            != QMessageBox::Yes)
            return m_db.isOpen();
    }
}

bool TarvoWindow::databaseHasSchema()
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = DATABASE() AND table_name = ?"));
    q.addBindValue(QStringLiteral("vars"));
    return q.exec() && q.next() && q.value(0).toInt() > 0;
}

CheckDatabaseResult TarvoWindow::checkDB()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::checkDB()");
    DBChecker checker(m_db);
    checker.setProgramVersion(QLatin1String(Shell::programVersion));
    if (!m_minDbVersion.isEmpty())
        checker.setRequiredDbVersion(m_minDbVersion);

    const bool tarvoOk = checker.checkTarvoVersion();
    m_dbTarvoVersion = checker.recordedVersion();
    if (!m_dbTarvoVersion.isEmpty())
        TarvoGlobals::requiredProgramVersion = m_dbTarvoVersion;
    if (!tarvoOk && !m_dbTarvoVersion.isEmpty())
        return DbForNewerProgram;

    const bool dbOk = checker.checkDBVersion();
    m_dbVersionText = checker.databaseVersion();
    TarvoGlobals::dbVersionText = m_dbVersionText.isEmpty() ? QStringLiteral("?") : m_dbVersionText;
    if (!dbOk) {
        showStatusMessage(tr("Databáza je zastaralá - nie je možné spustiť Tarvo v. %1 nad databázou v. %2!")
                              .arg(QLatin1String(Shell::programVersion), checker.databaseVersion()),
                          0, true);
        return DbTooOld;
    }
    if (!checker.checkConsistency()) {
        showStatusMessage(tr("Databáza je nekonzistentná!"), 0, true);
        return DbInconsistent;
    }
    const qint8 zone = checker.checkTimezone();
    if (zone == 0)
        return DbTimeMismatch;
    if (zone < 0)
        return DbTimezoneUnverified;

    const uint ends = checker.checkAndFixPersonEnd();
    if (ends && Tarvo::debugLevel())
        qDebug("TarvoWindow::checkDB(): End time fixed on %u person(s)", ends);
    if (!checker.fundsMoveLocked_isFixed())
        checker.fix_fundsMoveLocked();
    checker.fixTablePeopleCollation();
    return DbCheckOk;
}

bool TarvoWindow::checkDatabase()
{
    const CheckDatabaseResult result = checkDB();
    if (result == DbCheckOk)
        return true;
    QString text;
    switch (result) {
    case DbTooOld:
        text = tr("Databáza je zastaralá (potrebná verzia databázy %1)!").arg(m_minDbVersion);
        break;
    case DbInconsistent:
        text = tr("Databáza nie je konzistentná!");
        break;
    case DbTimezoneUnverified:
        text = tr("Nepodarilo sa overiť časovú zónu!");
        break;
    case DbTimeMismatch:
        text = tr("Čas na vašom počítači sa príliš líši od času na serveri!<br />\nSkontrolujte nastavenia času (časová zóna musí byť rovnaká)");
        break;
    case DbForNewerProgram:
        text = tr("Databáza je určená k novšej verzii programu Tarvo (%1)!").arg(m_dbTarvoVersion);
        break;
    case DbCheckOk:
        break;
    }
    text += QStringLiteral("<br />")
        + tr("<b>Nie je zaručená správna funkčnosť Tarvo a preto je odporúčané program ukončiť!</b><br /><br />"
             "<b>Ukončiť program Tarvo?</b><ul><li>Stlačením \"Áno\" sa program zatvorí</li>"
             "<li>Stlačením \"Nie\" sa spustí v núdzovom režime</li></ul>");
    const auto answer = UiServices::instance()->message(this, QMessageBox::Warning, tr("Tarvo - problém s databázou"),
                                                        text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return false;
    m_emergency = true;
    return true;
}

bool TarvoWindow::checkDatabaseMigrate()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::checkDatabaseMigrate()");
    if (!databaseHasSchema()) {
        // A new, empty database gets the whole current schema.
        showStatusMessage(tr("Vytváram databázovú schému.."));
        QString error;
        SchemaSetup::Report report;
        if (!SchemaSetup::createCurrent(m_db, &report, &error)) {
            qCritical("TarvoWindow - schema set-up failed: %s", qPrintable(error));
            showStatusMessage(tr("Databázové migrácie sa nepodarilo aplikovať!"), 0, true);
            return false;
        }
        GlobalSettings::variableSet(QStringLiteral("updateDbInProgress"), 0);
        showStatusMessage(tr("Databázové migrácie (%1) boli aplikované").arg(report.migrationsApplied.size()));
        return true;
    }
    const int count = TarvoDbMigrator::pendingMigrationCount(m_db);
    if (count == 0)
        return true;
    if (Tarvo::debugLevel())
        qDebug("unaplied database migrations: %i", count);
    showStatusMessage(tr("Aplikujem databázové migrácie (%1)..").arg(count));
    setUpdateDbInProgress(true);
    QCoreApplication::processEvents();
    QString error;
    const bool ok = count > 0 && TarvoDbMigrator::migrate(m_db, nullptr, &error);
    setUpdateDbInProgress(false);
    if (!ok) {
        qCritical("TarvoWindow - TarvoDbMigrator::migrate() failed! %s", qPrintable(error));
        showStatusMessage(tr("Databázové migrácie sa nepodarilo aplikovať!"), 0, true);
        return false;
    }
    showStatusMessage(tr("Databázové migrácie (%1) boli aplikované").arg(count));
    return true;
}

void TarvoWindow::showDaysOfRestLeft()
{
    // Told once, to the first administrator with full rights who logs in.
    if (curAdmin.status < 2 || !m_db.isOpen())
        return;
    bool ok = false;
    const QList<DaysOfRest::LeftDay> days = DaysOfRest::takeUntoldLeftDays(m_db, uint(curAdmin.aid), &ok);
    if (!ok || days.isEmpty())
        return;
    QStringList lines;
    for (const DaysOfRest::LeftDay &d : days)
        lines << QStringLiteral("%1  %2").arg(DaysOfRest::dayOf(d.date).toString(dateFormat()), d.name);
    UiServices::warning(this, tr("Dni pracovného pokoja"),
                        tr("Podľa zákona č. 241/1993 Z. z. v znení konsolidačných balíčkov tieto dni nie sú dňami "
                           "pracovného pokoja:\n\n%1\n\nPatria do mesiacov uzamknutých v uzávierke, preto ostali "
                           "v zozname sviatkov a ich dochádzka sa neprepočítala.")
                            .arg(lines.join(QLatin1Char('\n'))));
}

void TarvoWindow::startDatabaseMigration()
{
    emit databaseMigrationDone(checkDatabaseMigrate());
}

bool TarvoWindow::doMigrateServices()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::doMigrateServices()");
    if (g_upgradeHook)
        return g_upgradeHook(this, m_isServer);
#ifdef TARVO_HAS_UPGRADE
    TarvoMigrate migrate(QCoreApplication::applicationFilePath(), Tarvo::dataDirectory(), m_isServer);
    if (migrate.migrateAvailable() && migrate.steps() > 0) {
        migrate.setParentWidget(this);
        if (Tarvo::debugLevel())
            qDebug("TarvoWindow::doMigrate() - migrate steps: %i", migrate.steps());
        emit sigMigrateSteps(migrate.steps());
        showStatusMessage(tr("Spúšťa sa migrácia dát zo staršej verzie Tarvo (%1)").arg(migrate.oldVersion()));
        connect(&migrate, &TarvoMigrate::migrateProgress, this, &TarvoWindow::slotMigrateProgress);
        QCoreApplication::processEvents();
        return migrate.doMigrate();
    }
    if (m_isServer) {
        showStatusMessage(tr("Spúšťa sa inicializácia služieb"));
        QCoreApplication::processEvents();
        connect(&migrate, &TarvoMigrate::migrateProgress, this, &TarvoWindow::slotInitServicesProgress);
        return migrate.doMigrate();
    }
    return true;
#else
    qInfo("TarvoWindow::doMigrateServices() - upgrade of an older installation is not part of this build - skipped");
    return true;
#endif
}

void TarvoWindow::slotMigrateProgress(int val, const QString &txt, bool isError)
{
    if (Tarvo::debugLevel())
        qDebug() << "TarvoWindow::slotMigrateProgress() :" << val << txt;
    showStatusMessage(tr("Migrácia: %1").arg(txt), 0, isError);
    emit sigMigrateProgress(val);
}

void TarvoWindow::slotInitServicesProgress(int val, const QString &txt, bool isError)
{
    if (Tarvo::debugLevel())
        qDebug() << "TarvoWindow::slotInitServicesProgress() :" << val << txt;
    showStatusMessage(tr("Inicializácia služieb: %1").arg(txt), 0, isError);
}

void TarvoWindow::commitDB()
{
    if (Tarvo::debugLevel() > 1)
        qDebug("TarvoWindow::commitDB()");
    const bool ok = m_db.commit();
    if (Tarvo::debugLevel())
        qDebug() << "TarvoWindow::commitDB():" << ok;
}

void TarvoWindow::setUpdateDbInProgress(bool inProgress)
{
    if (GlobalSettings::variableSet(QStringLiteral("updateDbInProgress"), inProgress ? 1 : 0))
        m_updateDbInProgress = inProgress;
    else
        qWarning("setUpdateDbInProgress() FAILED!");
}

void TarvoWindow::loadGlobalSettings()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::loadGlobalSettings()");
    GlobalSettings::setDatabase(m_db);
    DBHelper::setDatabase(m_db);
    const QMap<QString, QVariant> values = GlobalSettings::variableGetMultiple(
        QStringList{QStringLiteral("server.token"), QStringLiteral("globalEmail"), QStringLiteral("techContact"),
                    QStringLiteral("kalvet.changeLastCalcMode"), QStringLiteral("updateDbInProgress")});
    m_serverToken = values.value(QStringLiteral("server.token")).toString();
    m_globalEmail = values.value(QStringLiteral("globalEmail"), BuiltinAddresses::mailSender()).toString();
    TarvoGlobals::emailSender = m_globalEmail;
    m_techContact = values.value(QStringLiteral("techContact")).toString();
    TarvoGlobals::techContact = m_techContact;
    TarvoGlobals::accountToken = m_serverToken;
    m_changeLastCalcMode = values.contains(QStringLiteral("kalvet.changeLastCalcMode"))
        ? values.value(QStringLiteral("kalvet.changeLastCalcMode")).toUInt()
        : m_ini->value(QStringLiteral("kalvet/changeLastCalcMode"), 1).toUInt();
    m_updateDbInProgress = countsAsTrue(values.value(QStringLiteral("updateDbInProgress"), false));
    // Credentials of the service's job API (thin-client operation); never logged.
    ThinClient::setServerToken(m_serverToken);
    ThinClient::setInstallationCredentials(m_ini->value(QStringLiteral("Account/email")).toString(),
                                           m_ini->value(QStringLiteral("Account/token")).toString());
}

// ---------------------------------------------------------------------------------------------
// Screens

QWidget *TarvoWindow::createNoAccessLabel()
{
    auto *label = new QLabel(tr("Na zobrazenie tohto modulu nemáte dostatočné oprávnenia!"), this);
    label->setObjectName(QStringLiteral("noAccessLabel"));
    QFont f = label->font();
    f.setPixelSize(18);
    f.setBold(true);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    label->setProperty("hidestripe", true);
    return label;
}

QWidget *TarvoWindow::createHomePanel()
{
    auto count = [this](const QString &sql) -> QString {
        QSqlQuery q(m_db);
        if (!q.exec(sql) || !q.next())
            return QStringLiteral("–");
        return q.value(0).toString();
    };
    QList<HomePanel::Card> cards;
    cards << HomePanel::Card{tr("Zamestnanci"), count(QStringLiteral("SELECT COUNT(*) FROM people WHERE status = 1")),
                             tr("aktívnych zamestnancov v evidencii"), QStringLiteral("employees")};
    cards << HomePanel::Card{tr("Skupiny a zmeny"), count(QStringLiteral("SELECT COUNT(*) FROM `groups`")),
                             tr("pracovných skupín"), QStringLiteral("groups")};
    cards << HomePanel::Card{tr("Administrátori"), count(QStringLiteral("SELECT COUNT(*) FROM admins WHERE aid > 0")),
                             tr("účtov s prístupom do programu"), QStringLiteral("admins")};
    static const char *const serviceTexts[] = {QT_TR_NOOP("neznámy"), QT_TR_NOOP("zastavená"), QT_TR_NOOP("neaktívna"),
                                               QT_TR_NOOP("neaktívna"), QT_TR_NOOP("aktívna")};
    cards << HomePanel::Card{tr("Služba Virto"), tr(serviceTexts[qBound(0, m_serviceState, 4)]),
                             m_serviceLabel->toolTip(), QStringLiteral("settings")};
    cards << HomePanel::Card{tr("Prepočet dochádzky"),
                             m_calcReady ? tr("zapnutý") : tr("vypnutý"),
                             m_calcReady ? tr("každých %1 s na pozadí").arg(m_recalcTimer.interval() / 1000)
                                         : tr("výpočtový modul nie je načítaný"),
                             QStringLiteral("atten")};
    cards << HomePanel::Card{tr("Databáza"), m_db.databaseName(),
                             tr("%1, schéma %2").arg(m_db.hostName(), m_dbVersionText), QStringLiteral("list")};
    const bool english = m_language == QLatin1String("EN"), german = m_language == QLatin1String("DE");
    const QString date = QLocale(english ? QLocale::English : german ? QLocale::German : QLocale::Slovak)
                             .toString(QDate::currentDate(), english  ? QStringLiteral("dddd, d MMMM yyyy")
                                                             : german ? QStringLiteral("dddd, d. MMMM yyyy")
                                                                      : QStringLiteral("dddd d. MMMM yyyy"));
    return new HomePanel(tr("Dobrý deň, %1").arg(curAdmin.name.isEmpty() ? curAdmin.login : curAdmin.name),
                         m_companyName.isEmpty() ? date : QStringLiteral("%1 · %2").arg(m_companyName, date), cards, this);
}

QWidget *TarvoWindow::buildScreen(GUIStates state, const QVariantMap &filter)
{
    if (const Shell::ScreenFactory factory = Shell::screenFactory(int(state)))
        return factory(this, filter);
    if (state == GuiHome)
        return createHomePanel();
    const ScreenInfo *info = screenInfo(state);
    QAction *action = m_screenActions.value(state);
    return new UnavailablePanel(int(state), action ? action->text() : QString(),
                                info ? QLatin1String(info->icon) : QStringLiteral("info"), this);
}

void TarvoWindow::setGuiState(GUIStates state, QAction *sender, const QVariantMap &filter)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::setGuiState(%d)", int(state));
    QApplication::restoreOverrideCursor();
    const bool trace = Tarvo::debugLevel() > 2;
    if (trace) {
        qDebug("TarvoWindow::setGuiState() - sidebar: %p, dwHelp: %p", static_cast<void *>(m_sidebar),
               static_cast<void *>(m_dwHelp));
        qDebug("TarvoWindow::setGuiState() - before sidebar->setEnabled");
    }
    if (m_sidebar) {
        m_sidebar->setEnabled(false);
        m_sidebar->repaint();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (trace)
        qDebug("TarvoWindow::setGuiState() - before dwHelp->hide()");
    if (m_dwHelp)
        m_dwHelp->hide();
    if (trace)
        qDebug("TarvoWindow::setGuiState() - before ui->actionDomov->setChecked");
    if (QAction *home = m_screenActions.value(GuiHome))
        home->setChecked(state == GuiHome);

    QWidget *form = nullptr;
    // No screen stands behind 0, 1, 10 and values above the last screen: everybody gets the
    // no-permission label there.
    const bool noScreen = state == GuiNone || state == GuiBeginning || state == GuiReserved || int(state) > GuiBranches;
    if (noScreen || !adminHasAccess(uint(state)))
        form = createNoAccessLabel();
    else if (state != GuiEmpty) {
        if (trace && state == GuiHome)
            qDebug("TarvoWindow::setGuiState() - before create FormDashboard");
        form = buildScreen(state, filter);
    }
    // The context help accompanies every screen but the home screen, when it is switched on.
    const bool allowed = form && !qobject_cast<QLabel *>(form);
    if (m_dwHelp && allowed && state != GuiHome && m_ini->value(QStringLiteral("GUI/contextHelp"), false).toBool())
        m_dwHelp->show();

    QString text = sender ? sender->toolTip() : QString();
    if (!sender && state == GuiMonthlyOverview)
        text = m_screenActions.value(GuiMonthlyOverview)->toolTip();
    setTitleText(text);
    if (form && !text.isEmpty())
        form->setWindowTitle(QStringLiteral("%1 - %2").arg(appCodeName(), text));

    QWidget *old = takeCentralWidget();
    if (old) {
        old->hide();
        old->deleteLater();
    }
    m_splash = nullptr;
    if (form)
        setCentralWidget(form);
    m_currentGuiState = state;
    QTimer::singleShot(1000, this, &TarvoWindow::setSidebarEnabled);
    QApplication::restoreOverrideCursor();
}

void TarvoWindow::gotoGuiState(GUIStates state, const QVariantMap &filter)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::gotoGuiState(%d)", int(state));
    QAction *action = nullptr;
    if (state == GuiMonthlyOverview || state == GuiSettings)
        action = m_screenActions.value(state);
    if (action) {
        action->setChecked(true);
        sidebarActionTriggered(action);
    }
    setGuiState(state, action, filter);
}

void TarvoWindow::setFilter(const QString &module, const QVariantMap &data)
{
    if (Tarvo::debugLevel() > 1)
        qDebug("TarvoWindow::setFilter(%s)", qPrintable(module));
    m_filters.insert(module, data);
    QScopedPointer<QSettings> store(Shell::platformSettings());
    store->setValue(QStringLiteral("filters"), m_filters);
}

void TarvoWindow::setSidebarEnabled()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::setSidebarEnabled()");
    if (m_sidebar && !m_uiDisabledByWatch)
        m_sidebar->setEnabled(true);
}

void TarvoWindow::setTitleText(const QString &text)
{
    m_titleText = text;
    QString title = m_companyName.isEmpty() ? appCodeName() : QStringLiteral("%1 | %2").arg(m_companyName, appCodeName());
    if (m_emergency)
        title = QStringLiteral("%1 - %2").arg(appCodeName(), tr("núdzový režim!"));
    if (!text.isEmpty())
        title += QStringLiteral(" - %1").arg(text);
    setWindowTitle(title);
}

// ---------------------------------------------------------------------------------------------
// Sidebar, skins, language

void TarvoWindow::initSidebar()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::initSidebar()");
    m_sidebar = new Sidebar(this);
    m_sidebar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_sidebarGroup = new QActionGroup(this);
    m_sidebarGroup->setExclusive(true);
    connect(m_sidebarGroup, &QActionGroup::triggered, this, &TarvoWindow::sidebarActionTriggered);
    for (QAction *a : qAsConst(m_screenActions))
        m_sidebarGroup->addAction(a);
    m_sidebarGroup->addAction(actionPristupy2);
    m_sidebarGroup->addAction(actionBegining);
    actionBegining->setEnabled(false);

    // A group button shows the group's picture 3, disabled 2.
    auto addGroupButton = [this](const QString &group, const QString &image, GUIStates access,
                                 void (TarvoWindow::*slot)()) {
        const QString base = QStringLiteral(":/images/sidebar/") + image;
        QIcon icon(base + QStringLiteral("3.png"));
        icon.addFile(base + QStringLiteral("2.png"), QSize(32, 32), QIcon::Disabled, QIcon::Off);
        auto *button = new QAction(icon, groupMenu(group)->title().toUpper(), this);
        button->setObjectName(group + QStringLiteral("GroupButton"));
        button->setEnabled(adminHasAccess(uint(access)));
        connect(button, &QAction::triggered, this, slot);
        groupButton(group) = button;
        m_sidebar->addAction(button);
    };
    auto addPlain = [this](GUIStates state) {
        QAction *a = m_screenActions.value(state);
        a->setEnabled(adminHasAccess(uint(state)));
        m_sidebar->addAction(a);
    };
    m_sidebar->addAction(actionDomov);
    addGroupButton(QStringLiteral("atten"), QStringLiteral("doch"), GuiMonthlyOverview, &TarvoWindow::activateAttBar);
    addGroupButton(QStringLiteral("access"), QStringLiteral("access"), GuiPassages, &TarvoWindow::activateAccBar);
    accGroupButton->setToolTip(tr("Prístupový systém"));
    addMenuPluginParentActions();
    addPlain(GuiOverviews);
    addGroupButton(QStringLiteral("list"), QStringLiteral("list"), GuiEmployees, &TarvoWindow::activateLstBar);
    addPlain(GuiSettings);
    addPlain(GuiInfo);
    attachMenuPlugins();

    auto *foot = new QWidget(this);
    foot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    foot->setStyleSheet(QStringLiteral("QWidget{background-color: transparent; padding: 0; margin: 0}"));
    auto *layout = new QVBoxLayout(foot);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(1);
    layout->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Preferred, QSizePolicy::Expanding));
    m_progress = new QProgressBar(foot);
    m_progress->setObjectName(QStringLiteral("calcProgress"));
    m_progress->setTextVisible(false);
    m_progress->setMaximumHeight(14);
    m_progress->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_progress->setStyleSheet(QStringLiteral("QWidget{background-color: transparent; border: 1px solid gray;}"));
    m_progress->hide();
    layout->addWidget(m_progress);
    m_sidebar->addWidget(foot);
    addToolBar(Qt::LeftToolBarArea, m_sidebar);
    QTimer::singleShot(1000, m_sidebar, &Sidebar::toggle);
}

QAction *&TarvoWindow::groupButton(const QString &group)
{
    if (group == QLatin1String("atten"))
        return attGroupButton;
    if (group == QLatin1String("list"))
        return lstGroupButton;
    return accGroupButton;
}

QToolBar *&TarvoWindow::groupBar(const QString &group)
{
    if (group == QLatin1String("atten"))
        return attBar;
    if (group == QLatin1String("list"))
        return lstBar;
    return accBar;
}

QAction *&TarvoWindow::groupHeader(const QString &group)
{
    if (group == QLatin1String("atten"))
        return attHeader;
    if (group == QLatin1String("list"))
        return lstHeader;
    return accHeader;
}

QMenu *TarvoWindow::groupMenu(const QString &group) const
{
    if (group == QLatin1String("atten"))
        return menuDochadzka;
    if (group == QLatin1String("list"))
        return menuZoznamy;
    return menuAccess;
}

namespace {
// The name each group's operations log under ("Att" for TarvoWindow::showAttBar() and so on).
const char *groupTag(const QString &group)
{
    if (group == QLatin1String("atten"))
        return "Att";
    if (group == QLatin1String("list"))
        return "Lst";
    return "Acc";
}

// The picture family of each group's sub-bar.
QString groupImage(const QString &group)
{
    if (group == QLatin1String("atten"))
        return QStringLiteral("doch");
    if (group == QLatin1String("list"))
        return QStringLiteral("list");
    return QStringLiteral("access");
}
} // namespace

// The sub-bar of a group: its header (1, active 3, disabled 2) and the actions of its menu.
void TarvoWindow::showGroupBar(const QString &group)
{
    if (Tarvo::debugLevel() > 1)
        qDebug("TarvoWindow::show%sBar()", groupTag(group));
    QMenu *menu = groupMenu(group);
    auto *bar = new QToolBar(this);
    bar->setObjectName(group + QStringLiteral("Bar"));
    bar->setOrientation(Qt::Vertical);
    bar->setIconSize(QSize(32, 32));
    bar->setToolButtonStyle(m_sidebar->entryStyle());
    const QString base = QStringLiteral("://images/sidebar/") + groupImage(group);
    QIcon icon(base + QStringLiteral("1.png"));
    icon.addFile(base + QStringLiteral("3.png"), QSize(32, 32), QIcon::Active, QIcon::Off);
    icon.addFile(base + QStringLiteral("2.png"), QSize(32, 32), QIcon::Disabled, QIcon::Off);
    QAction *header = bar->addAction(icon, menu->title().toUpper());
    header->setObjectName(group + QStringLiteral("Header"));
    if (menu == menuAccess)
        header->setToolTip(menu->toolTip());
    QFont f = header->font();
    f.setBold(true);
    header->setFont(f);
    const QList<QAction *> actions = menu->actions();
    if (QAction *first = actions.value(0))
        connect(header, &QAction::triggered, first, &QAction::trigger);
    for (QAction *a : actions) {
        const int state = a->property("guiState").toInt();
        a->setEnabled(a == actionPristupy2 ? adminHasAccess(GuiPassages) : adminHasAccess(uint(state)));
        bar->addAction(a);
    }
    groupHeader(group) = header;
    groupBar(group) = bar;
    QCoreApplication::processEvents();
}

void TarvoWindow::hideGroupBar(const QString &group)
{
    if (Tarvo::debugLevel() > 1)
        qDebug("TarvoWindow::hide%sBar()", groupTag(group));
    if (QAction *button = groupButton(group))
        button->setVisible(true);
    if (QToolBar *&bar = groupBar(group)) {
        bar->hide();
        bar->deleteLater();
        bar = nullptr;
    }
    groupHeader(group) = nullptr;
}

void TarvoWindow::activateGroup(const QString &group, QAction *sender)
{
    if (Tarvo::debugLevel() > 1)
        qDebug("TarvoWindow::activate%sBar()", groupTag(group));
    QAction *button = groupButton(group);
    if (!sender || !button || groupBar(group))
        return;
    showGroupBar(group);
    m_sidebar->insertWidget(button, groupBar(group));
    button->setVisible(false);
    if (group == QLatin1String("list"))
        m_sidebar->update();
    m_sidebar->applyEntryStyle();
    QAction *first = group == QLatin1String("atten") ? m_screenActions.value(GuiMonthlyOverview)
        : group == QLatin1String("list")           ? m_screenActions.value(GuiEmployees)
                                                   : actionPristupy2;
    first->trigger();
}

void TarvoWindow::activateAttBar()
{
    activateGroup(QStringLiteral("atten"), qobject_cast<QAction *>(sender()));
}

void TarvoWindow::activateLstBar()
{
    activateGroup(QStringLiteral("list"), qobject_cast<QAction *>(sender()));
}

void TarvoWindow::activateAccBar()
{
    activateGroup(QStringLiteral("access"), qobject_cast<QAction *>(sender()));
}

void TarvoWindow::showAttBar()
{
    showGroupBar(QStringLiteral("atten"));
}

void TarvoWindow::showLstBar()
{
    showGroupBar(QStringLiteral("list"));
}

void TarvoWindow::showAccBar()
{
    showGroupBar(QStringLiteral("access"));
}

void TarvoWindow::hideAttBar()
{
    hideGroupBar(QStringLiteral("atten"));
}

void TarvoWindow::hideLstBar()
{
    hideGroupBar(QStringLiteral("list"));
}

void TarvoWindow::hideAccBar()
{
    hideGroupBar(QStringLiteral("access"));
}

void TarvoWindow::sidebarActionTriggered(QAction *action)
{
    if (Tarvo::debugLevel() > 1)
        qDebug("TarvoWindow::sidebarActionTriggered()");
    const QString group = action->property("groupName").toString();
    if (Tarvo::debugLevel() > 1)
        qDebug() << "sidebarActionTriggered() grp= " << group;
    if (group == currentGroup)
        return;
    if (currentGroup == QLatin1String("atten"))
        hideAttBar();
    else if (currentGroup == QLatin1String("list"))
        hideLstBar();
    else if (currentGroup == QLatin1String("access"))
        hideAccBar();
    else if (menuPluginsByName.contains(currentGroup))
        hideMenuPluginBar(currentGroup);
    currentGroup = group;
}

// ---------------------------------------------------------------------------------------------
// The entries of the form

void TarvoWindow::openFromAction(GUIStates state, QAction *action)
{
    setGuiState(state, action);
}

void TarvoWindow::on_actionDomov_triggered()
{
    openFromAction(GuiHome, nullptr);
}

void TarvoWindow::on_actionZamestnanci_triggered()
{
    openFromAction(GuiEmployees, ui->actionZamestnanci);
}

void TarvoWindow::on_actionSkupiny_triggered()
{
    openFromAction(GuiGroups, ui->actionSkupiny);
}

void TarvoWindow::on_actionPobocky_triggered()
{
    openFromAction(GuiOldBranches, ui->actionPobocky);
}

void TarvoWindow::on_actionPrerusenia_triggered()
{
    openFromAction(GuiInterruptions, ui->actionPrerusenia);
}

void TarvoWindow::on_actionAdministratori_triggered()
{
    openFromAction(GuiAdministrators, ui->actionAdministratori);
}

void TarvoWindow::on_actionMesacnyPrehlad_triggered()
{
    openFromAction(GuiMonthlyOverview, ui->actionMesacnyPrehlad);
}

void TarvoWindow::on_actionPristupy_triggered()
{
    openFromAction(GuiPassages, ui->actionPristupy);
}

void TarvoWindow::on_actionPristupy2_triggered()
{
    openFromAction(GuiPassages, ui->actionPristupy2);
}

void TarvoWindow::on_actionUzavierka_triggered()
{
    openFromAction(GuiClosure, ui->actionUzavierka);
}

void TarvoWindow::on_actionTerms_triggered()
{
    openFromAction(GuiTerminals, ui->actionTerms);
}

void TarvoWindow::on_actionNastavenia_triggered()
{
    openFromAction(GuiSettings, ui->actionNastavenia);
}

void TarvoWindow::on_actionInfo_triggered()
{
    openFromAction(GuiInfo, ui->actionInfo);
}

void TarvoWindow::on_actionHolidays_triggered()
{
    openFromAction(GuiHolidays, ui->actionHolidays);
}

void TarvoWindow::on_actionFondy_triggered()
{
    openFromAction(GuiFunds, ui->actionFondy);
}

void TarvoWindow::on_actionOverview_triggered()
{
    openFromAction(GuiOverviews, ui->actionOverview);
}

void TarvoWindow::on_actionTimezones_triggered()
{
    openFromAction(GuiTimeZones, ui->actionTimezones);
}

void TarvoWindow::on_actionTZAssign_triggered()
{
    openFromAction(GuiTimeZoneAssignment, ui->actionTZAssign);
}

void TarvoWindow::on_actionPlan_triggered()
{
    openFromAction(GuiPlanning, ui->actionPlan);
}

void TarvoWindow::on_actionBranches_triggered()
{
    openFromAction(GuiBranches, ui->actionBranches);
}

void TarvoWindow::showBeginning()
{
}

void TarvoWindow::on_actionBegining_triggered()
{
}

void TarvoWindow::on_actionDefault_triggered()
{
    setSkin(QString());
}

void TarvoWindow::on_actionPagefold_triggered()
{
    setSkin(QStringLiteral("tarvo_win"));
}

void TarvoWindow::on_actionDarkOrange_triggered()
{
    setSkin(QStringLiteral("darkorange"));
}

void TarvoWindow::on_actionToggleMenu_triggered()
{
    menuBar()->setVisible(!menuBar()->isVisible());
}

void TarvoWindow::on_actionLngSlovak_triggered()
{
    changeLanguageTo(QStringLiteral("SK"));
}

void TarvoWindow::on_actionLngEnglish_triggered()
{
    changeLanguageTo(QStringLiteral("EN"));
}

void TarvoWindow::on_actionLngGerman_triggered()
{
    changeLanguageTo(QStringLiteral("DE"));
}

void TarvoWindow::setSkin(const QString &skinName)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::setSkin('%s')", qPrintable(skinName));
    HeaderArrowStyle::install();
    if (skinName.isEmpty()) {
        qApp->setStyleSheet(QString());
        return;
    }
    QFile file(QStringLiteral(":/skin/%1.qss").arg(skinName.toLower()));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.readAll();
    const int zero = int(bytes.indexOf('\0'));
    if (zero >= 0)
        bytes.truncate(zero);
    qApp->setStyleSheet(QString::fromLatin1(bytes));
    if (skinName.toLower() == QLatin1String("pagefold"))
        actionPagefold->setChecked(true);
    else if (skinName.toLower() == QLatin1String("darkorange"))
        actionDarkOrange->setChecked(true);
}

void TarvoWindow::changeLanguageTo(const QString &lng, bool save)
{
    const QString base = QStringLiteral("tarvo_%1").arg(lng.toLower());
    const QString folder = Shell::programDir() + QStringLiteral("/translations");
    const QFileInfo candidate(QStringLiteral("%1/%2.qm").arg(folder, base));
    bool loaded = false;
    QString path = QStringLiteral(":/translations");
    if (candidate.exists() && candidate.isReadable()) {
        loaded = m_translator.load(base, folder);
        if (loaded) {
            path = folder;
        } else if (Tarvo::debugLevel()) {
            qDebug() << "TarvoWindow::changeLanguageTo(" << lng << save << ") path: " << folder << " load OK:" << false
                     << "realFileOK:" << true;
        }
    }
    if (!loaded)
        loaded = m_translator.load(base, path);
    if (!loaded)
        qWarning() << "TarvoWindow::changeLanguageTo(" << lng << save << ") path: " << path << " Translation NOT loaded!";
    else if (Tarvo::debugLevel())
        qDebug() << "TarvoWindow::changeLanguageTo(" << lng << save << ") path: " << path << " load OK:" << true;
    if (save)
        m_ini->setValue(QStringLiteral("global/language"), lng);
    m_language = lng.toUpper();
    TarvoGlobals::languageCode = m_language;
    QLocale::setDefault(languageLocale(m_language));
    if (m_language == QLatin1String("SK"))
        actionLngSlovak->setChecked(true);
    else if (m_language == QLatin1String("EN")) {
        actionLngEnglish->setChecked(true);
        // Stored in the menu's own form.
        if (save)
            m_ini->setValue(QStringLiteral("global/language"), QStringLiteral("EN"));
    } else if (m_language == QLatin1String("DE"))
        actionLngGerman->setChecked(true);
    loadToolkitTranslation();
    // An explicit event as well: the translator may not have changed (Slovak is built in).
    QEvent event(QEvent::LanguageChange);
    changeEvent(&event);
}

// Qt's own translation (qtbase_xx) for the program's language, beside the program or Qt's.
void TarvoWindow::loadToolkitTranslation()
{
    const QString base = QStringLiteral("qtbase_") + m_language.toLower();
    QString dir = Shell::programDir() + QStringLiteral("/translations");
    if (!QFileInfo(QStringLiteral("%1/%2.qm").arg(dir, base)).isReadable())
        dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QCoreApplication::removeTranslator(&m_qtTranslator);
    QCoreApplication::removeTranslator(&m_qtExtraTranslator);
    qDebug() << "Using localization:" << m_language;
    if (!m_qtTranslator.load(base, dir))
        qWarning() << "Translation" << base << "from" << dir << "not loaded!";
    else if (!QCoreApplication::installTranslator(&m_qtTranslator))
        qWarning() << "Translation" << base << "from" << dir << "not installed!";
    else
        qInfo() << "Installed translation" << base << "from" << dir;
    if (m_qtExtraTranslator.load(QStringLiteral("qtplatform_") + m_language.toLower(), QStringLiteral(":/translations")))
        QCoreApplication::installTranslator(&m_qtExtraTranslator);
}

void TarvoWindow::changeEvent(QEvent *event)
{
    if (Tarvo::debugLevel() > 2)
        qDebug() << "TarvoWindow::changeEvent() type:" << event->type();
    if (event->type() == QEvent::LanguageChange && menuProgram) {
        retranslate();
        if (m_startupFinished)
            setTitleText(m_titleText);
    }
    QMainWindow::changeEvent(event);
}

void TarvoWindow::resizeEvent(QResizeEvent *event)
{
    if (Tarvo::debugLevel() > 2)
        qDebug() << "TarvoWindow::resizeEvent() size:" << event->size();
    QMainWindow::resizeEvent(event);
    ProgramState::setMainWindowSize(size());
}

// ---------------------------------------------------------------------------------------------
// Background recalculation

void TarvoWindow::initKalvet()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::initKalvet()");
    const QMap<QString, QVariant> values = GlobalSettings::variableGetMultiple(
        QStringList{QStringLiteral("realOperation"), QStringLiteral("AutoCalcInterval")});
    m_kalvet = KalvetLoader::loadPlugin();
    TarvoGlobals::kalvetVersion = m_kalvet ? m_kalvet->version() : QString();
    if (!m_kalvet) {
        UiServices::warning(this, QStringLiteral("Kalvet plugin"),
                            tr("Kalvet plugin sa nepodarilo načítať - funkcionalita spojená s výpočtom dochádzky a fondami nebude dostupná!"));
        m_thinClient = true;
    } else if (!m_thinClient) {
        m_worker = new KalvetWorker(m_db, m_kalvet);
        if (m_worker->isReady()) {
            m_worker->setRealOperation(values.value(QStringLiteral("realOperation"), 0).toInt());
            m_worker->setPeople(curAdmin.peopleUids);
            connect(m_worker, &KalvetWorker::startCalculation, this, &TarvoWindow::startCalculation);
            connect(m_worker, &KalvetWorker::progressCalculation, this, &TarvoWindow::progressCalculation);
            connect(m_worker, &KalvetWorker::stopCalculation, this, &TarvoWindow::finishCalculation);
            connect(m_worker, &KalvetWorker::noNeedCalculation, this, [this]() { noNeedCalculation(); });
            // A run that ends without a word (a failure inside the engine) still frees the window.
            connect(m_worker, &QThread::finished, this, [this]() {
                if (m_calcRunning)
                    noNeedCalculation();
            });
            m_calcReady = true;
        } else {
            delete m_worker;
            m_worker = nullptr;
            m_thinClient = true;
        }
    }
    if (m_thinClient) {
        // The service calculates: its job API reports through the same slots.
        Tarvo::setThinClient(true);
        m_jobClient = new KalvetAPI(this);
        connect(m_jobClient, &KalvetAPI::startCalculation, this, &TarvoWindow::startCalculation);
        connect(m_jobClient, &KalvetAPI::progressCalculation, this, &TarvoWindow::progressCalculation);
        connect(m_jobClient, &KalvetAPI::stopCalculation, this, &TarvoWindow::finishCalculation);
        connect(m_jobClient, &KalvetAPI::noNeedCalculation, this,
                [this](int number, const QString &msg) { noNeedCalculation(number, msg); });
        m_calcReady = true;
    }
    if (GlobalSettings::variableGet(QStringLiteral("needRecalculate"), false).toBool()) {
        doChangeLastCalc(LastCalcAll, 0, 0);
        GlobalSettings::variableSet(QStringLiteral("needRecalculate"), false);
        QTimer::singleShot(3000, this, &TarvoWindow::calculateAttendance);
    }
    setKalvetInterval(values.value(QStringLiteral("AutoCalcInterval"), -1).toInt());
    m_recalcTimer.start();
}

void TarvoWindow::calculateAttendance()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::calculateAttendance()");
    if (!m_calcReady) {
        qWarning("TarvoWindow::calculateAttendance() - Kalvet is NOT initialized!");
        return;
    }
    if (m_calcRunning) {
        // Kept (one pending request) and run when the current calculation stops.
        m_calcPending = true;
        return;
    }
    m_calcRunning = true;
    showStatusMessage(tr("Prepočítavam dochádzku, prosím čakajte..."));
    // A busy indicator until the run reports its people.
    if (m_taskbarProgress)
        m_taskbarProgress->resume();
    setProgressMaximum(0);
    setProgressValue(0);
    setProgressVisible(true);
    emit kalvetActiveChanged(true);
    QTimer::singleShot(0, this, &TarvoWindow::doCalculateAttendance);
}

void TarvoWindow::doCalculateAttendance()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::doCalculateAttendance()");
    if (m_calcReady && m_thinClient && m_jobClient) {
        // A busy client follows another job (a change of marks): its signals end this run.
        if (!m_jobClient->isBusy())
            m_jobClient->sendRequest(1, curAdmin.aid, 0);
        m_pendingPerson = 0;
        return;
    }
    if (!m_calcReady || !m_worker) {
        qWarning("TarvoWindow::calculateAttendance() - Kalvet is NOT initialized!");
        noNeedCalculation();
        return;
    }
    m_worker->setPeople(curAdmin.peopleUids);
    m_worker->setForcePersonUid(m_pendingPerson);
    m_pendingPerson = 0;
    // The run before has reported its end and is only returning.
    m_worker->wait();
    m_worker->start(QThread::LowPriority);
}

void TarvoWindow::startCalculation(int count)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::startCalculation(%d)", count);
    if (count > 1)
        setProgressMaximum(count);
    showStatusMessage(tr("Prepočítavam dochádzku, prosím čakajte... (zamestnancov:  %1)").arg(count));
    m_recalcTimer.stop();
    if (!m_thinClient)
        m_watchTimer.stop();
    m_autoRefreshTimer.stop();
    m_timersStoppedByRun = true;
}

void TarvoWindow::progressCalculation(int n, int count)
{
    if (Tarvo::debugLevel() > 1)
        qDebug("TarvoWindow::progressCalculation(%d, %d)", n, count);
    if (count > 1)
        setProgressValue(n);
    showStatusMessage(tr("Prepočítavam dochádzku (%1/%2), prosím čakajte...").arg(n).arg(count));
}

void TarvoWindow::restartBackgroundTimers()
{
    if (!m_uiDisabledByWatch)
        m_recalcTimer.start();
    if (!m_thinClient)
        m_watchTimer.start();
    if (m_autoRefreshInterval && !m_uiDisabledByWatch)
        m_autoRefreshTimer.start();
    m_timersStoppedByRun = false;
}

void TarvoWindow::finishCalculation()
{
    m_calcRunning = false;
    showStatusMessage(tr("Dochádzka bola prepočítaná"), 30000);
    restartBackgroundTimers();
    emit kalvetActiveChanged(false);
    // The refresh step of the automatic refresh: the home screen shows the new figures.
    if (!m_autoRefreshPaused && m_currentGuiState == GuiHome)
        emit sigAutoRefresh();
    setProgressToMax();
    QTimer::singleShot(1500, this, [this]() { setProgressVisible(false); });
    runPendingCalculation();
}

void TarvoWindow::runPendingCalculation()
{
    if (!m_calcPending)
        return;
    m_calcPending = false;
    QTimer::singleShot(0, this, &TarvoWindow::calculateAttendance);
}

void TarvoWindow::noNeedCalculation(int number, const QString &msg)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::noNeedCalculation(errNum: %i, errMsg: %s)", number, qPrintable(msg));
    const bool wasRunning = m_calcRunning;
    m_calcRunning = false;
    // Timers that a started run stopped are started again whatever the outcome.
    if (m_timersStoppedByRun)
        restartBackgroundTimers();
    if (wasRunning)
        emit kalvetActiveChanged(false);
    if (number == 0 && msg.isEmpty()) {
        showStatusMessage(QString());
        setProgressVisible(false);
    } else if (number < 0) {
        showStatusMessage(tr("Dochádzku sa nepodarilo prepočítať - čas na pripojenie k dochádzkovému serveru vypršal!"), 0, true);
    } else {
        // The job client's own text of the failed reply, else the number.
        const QString detail = m_jobClient && !m_jobClient->lastMessage().isEmpty() ? m_jobClient->lastMessage()
                                                                                     : QString::number(number);
        showStatusMessage(tr("Dochádzku sa nepodarilo prepočítať - pri komunikácii s dochádzkovým serverom došlo k chybe (%1)!")
                              .arg(detail),
                          0, true);
    }
    if (number != 0 || !msg.isEmpty()) {
        // The failed run stays on the taskbar button, stopped; the sidebar's bar goes.
        if (m_progress)
            m_progress->setVisible(false);
        if (m_taskbarProgress) {
            m_taskbarProgress->setMaximum(10);
            m_taskbarProgress->setValue(10);
            m_taskbarProgress->stop();
        }
    }
    runPendingCalculation();
}

void TarvoWindow::setProgressVisible(bool visible)
{
    if (m_progress)
        m_progress->setVisible(visible);
    if (m_taskbarProgress)
        m_taskbarProgress->setVisible(visible);
}

void TarvoWindow::setProgressMaximum(int maximum)
{
    if (m_progress)
        m_progress->setRange(0, maximum);
    if (m_taskbarProgress)
        m_taskbarProgress->setMaximum(maximum);
}

void TarvoWindow::setProgressValue(int value)
{
    if (m_progress)
        m_progress->setValue(value);
    if (m_taskbarProgress)
        m_taskbarProgress->setValue(value);
}

void TarvoWindow::setProgressToMax()
{
    if (m_progress)
        m_progress->setValue(m_progress->maximum());
    if (m_taskbarProgress)
        m_taskbarProgress->setValue(m_taskbarProgress->maximum());
}

void TarvoWindow::setKalvetInterval(int seconds)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::setKalvetInterval(%d)", seconds);
    // No value (or a nonsense one) keeps the period.
    if (seconds > 0)
        m_recalcTimer.setInterval(seconds * 1000);
}

void TarvoWindow::pauseAutoCalc(bool pause)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::pauseAutoCalc(%i)", int(pause));
    if (pause)
        m_recalcTimer.stop();
    // A run starts the timer when it ends; behind a window the watch disabled (or gave up) it
    // stays stopped.
    else if (m_calcReady && !m_calcRunning && !m_uiDisabledByWatch && !m_watchGivenUp)
        m_recalcTimer.start();
}

void TarvoWindow::doChangeLastCalc(LastCalcModes mode, uint id, uint time)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::doChangeLastCalc(%d, %u, %u)", int(mode), id, time);
    qint64 from;
    if (time != 0 && mode == LastCalcPerson) {
        from = time;
    } else if (m_changeLastCalcMode == 1) {
        from = qint64(tsMonthStart(quint32(QDateTime::currentDateTime().addMonths(-1).toSecsSinceEpoch()))) - 86400;
    } else {
        from = QDateTime(QDate(1999, 12, 31), QTime(0, 0)).toSecsSinceEpoch();
    }
    QStringList visible;
    for (const QString &uid : curAdmin.peopleUids.split(QLatin1Char(','), Qt::SkipEmptyParts))
        visible << QString::number(uid.trimmed().toUInt());
    if (visible.isEmpty())
        visible << QStringLiteral("0");
    QStringList persons{QStringLiteral("0")};
    auto select = [&](const QString &sql, const QVariantList &values) {
        QSqlQuery q(m_db);
        q.prepare(sql);
        for (const QVariant &v : values)
            q.addBindValue(v);
        if (!q.exec()) {
            qCritical("TarvoWindow::doChangeLastCalc() SQL ERROR: %s", qPrintable(q.lastError().text()));
            return;
        }
        QStringList found;
        while (q.next())
            found << QString::number(q.value(0).toUInt());
        if (!found.isEmpty())
            persons = found;
    };
    // The visible uids are numbers built above, bound one by one.
    const QString placeholders = QStringList(QList<QString>(visible.size(), QStringLiteral("?"))).join(QLatin1Char(','));
    QVariantList visibleValues;
    for (const QString &v : qAsConst(visible))
        visibleValues << v.toUInt();
    switch (mode) {
    case LastCalcAll:
        m_pendingPerson = 0;
        break;
    case LastCalcGroup:
        m_pendingPerson = 0;
        select(QStringLiteral("SELECT DISTINCT uid FROM people WHERE uid IN (%1) AND status = 1 AND gid = ?").arg(placeholders),
               visibleValues + QVariantList{id});
        break;
    case LastCalcPerson:
        m_pendingPerson = id;
        persons = QStringList{QString::number(id)};
        break;
    case LastCalcInter:
        m_pendingPerson = 0;
        select(QStringLiteral("SELECT DISTINCT uid FROM atten_data WHERE uid IN (%1) AND iid = ? AND `from` >= ?").arg(placeholders),
               visibleValues + QVariantList{id, from});
        break;
    default:
        m_pendingPerson = 0;
        qCritical("TarvoWindow::doChangeLastCalc() - Unsupported mode!");
        break;
    }
    if (Tarvo::debugLevel())
        qDebug().noquote() << "TarvoWindow::doChangeLastCalc() lastCalc:" << from << " uids:" << persons.join(QLatin1Char(','));
    const qint64 dayAfter = tsNextDayStart(from);
    QSqlQuery q(m_db);
    QVariantList values{dayAfter};
    QString sql = QStringLiteral("UPDATE atten SET ok = -1 WHERE `lock` = 0 AND man = 0 AND `date` >= ?");
    if (mode != LastCalcAll) {
        sql += QStringLiteral(" AND uid IN (%1)").arg(QStringList(QList<QString>(persons.size(), QStringLiteral("?"))).join(QLatin1Char(',')));
        for (const QString &p : qAsConst(persons))
            values << p.toUInt();
    }
    q.prepare(sql);
    for (const QVariant &v : qAsConst(values))
        q.addBindValue(v);
    if (!q.exec()) {
        qCritical("TarvoWindow::doChangeLastCalc() - FAILURE update atten! SQL ERROR: %s", qPrintable(q.lastError().text()));
        return;
    }
    if (m_thinClient) {
        // The service moves the marks: a job of the matching type from `from` on.
        if (m_jobClient && int(mode) >= LastCalcAll && int(mode) <= LastCalcInter)
            m_jobClient->sendRequest(uchar(int(mode) + 1), mode == LastCalcAll ? uint(curAdmin.aid) : id, uint(from));
        return;
    }
    QSqlQuery p(m_db);
    // Change mode 2: back to the person's first day that is not locked (`from` when there is none).
    QString peopleSql = m_changeLastCalcMode == 2
                            ? QStringLiteral("UPDATE people SET calc = 0, lastCalc = COALESCE((SELECT MIN(a.`date`) FROM atten a "
                                             "WHERE a.uid = people.uid AND a.`lock` = 0 AND a.`date` > 0), ?) "
                                             "WHERE status = 1 AND lastCalc > ?")
                            : QStringLiteral("UPDATE people SET calc = 0, lastCalc = ? WHERE status = 1 AND lastCalc > ?");
    QVariantList peopleValues{from, from};
    if (mode != LastCalcAll) {
        peopleSql += QStringLiteral(" AND uid IN (%1)").arg(QStringList(QList<QString>(persons.size(), QStringLiteral("?"))).join(QLatin1Char(',')));
        for (const QString &u : qAsConst(persons))
            peopleValues << u.toUInt();
    }
    p.prepare(peopleSql);
    for (const QVariant &v : qAsConst(peopleValues))
        p.addBindValue(v);
    if (!p.exec()) {
        qCritical("TarvoWindow::doChangeLastCalc() - FAILURE update people!");
        qCritical().noquote() << "TarvoWindow::doChangeLastCalc() - ERROR:" << p.lastError().text() << " SQL:" << peopleSql;
    }
}

void TarvoWindow::slotCalculateAttenFrom(uint uid, uint day, bool forceCalculate)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::slotCalculateAttenFrom(%u, %u, %d)", uid, day, int(forceCalculate));
    // The day before: the edited day itself is the first one marked.
    doChangeLastCalc(LastCalcPerson, uid, uint(tsPrevDayStart(day)));
    if (forceCalculate)
        calculateAttendance();
}

void TarvoWindow::recalculateAllAttendance(bool startNow)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::recalculateAllAttendance(%d)", int(startNow));
    doChangeLastCalc(LastCalcAll);
    if (startNow)
        calculateAttendance();
}

void TarvoWindow::setAutoRefreshInterval(quint16 seconds)
{
    // Below 5 s the refresh would keep the screens busy: 1 to 4 s count as 5 s.
    m_autoRefreshInterval = seconds == 0 ? 0 : (seconds < 5 ? 5000 : int(seconds) * 1000);
    if (Tarvo::debugLevel())
        qDebug() << "TarvoWindow::setAutoRefreshInterval(" << seconds << ") interval:" << m_autoRefreshInterval;
    if (!m_autoRefreshInterval) {
        m_autoRefreshTimer.stop();
        return;
    }
    m_autoRefreshTimer.setInterval(m_autoRefreshInterval);
    m_autoRefreshTimer.start();
}

void TarvoWindow::pauseAutoRefresh(bool paused)
{
    m_autoRefreshPaused = paused;
}

void TarvoWindow::doAutoRefresh()
{
    if (m_autoRefreshPaused || m_calcRunning)
        return;
    if (Tarvo::debugLevel() > 1)
        qDebug("TarvoWindow::doAutoRefresh()");
    if (m_currentGuiState == GuiHome)
        emit sigAutoRefresh();
}

// ---------------------------------------------------------------------------------------------
// Service and database watch

bool TarvoWindow::checkServerInst()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::checkServerInst()");
    const QFileInfo server(QDir::toNativeSeparators(Shell::programDir() + QStringLiteral("/server")));
    return server.isDir() && server.isReadable();
}

void TarvoWindow::setIsServer()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::setIsServer()");
    m_isServer = checkServerInst();
    qInfo("isServer: %s", m_isServer ? "YES" : "NO");
}

bool TarvoWindow::checkThinTarvo()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::checkThinTarvo()");
    const QMap<QString, QVariant> v = GlobalSettings::variableGetMultiple(
        QStringList{QStringLiteral("server.port"), QStringLiteral("server.host"), QStringLiteral("T-TARVO")});
    return countsAsTrue(v.value(QStringLiteral("T-TARVO"), true)) && countsAsTrue(v.value(QStringLiteral("server.port")))
        && countsAsTrue(v.value(QStringLiteral("server.host")));
}

void TarvoWindow::checkVirto()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::checkVirto()");
    if (countsAsTrue(GlobalSettings::variableGet(QStringLiteral("stopVirto.time")))) {
        qWarning("Virto was stopped manually - checking skipped");
        return;
    }
    auto *thread = new QThread;
    auto *checker = new ServiceChecker(QStringLiteral("Virto"));
    checker->debug = Tarvo::debugLevel() != 0;
    checker->moveToThread(thread);
    connect(thread, &QThread::started, checker, &ServiceChecker::checkAndStart);
    connect(thread, &QThread::finished, checker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(checker, &ServiceChecker::doneWorking, thread, &QThread::quit);
    thread->start();
}

void TarvoWindow::applyServiceState(int state, qint64 time)
{
    m_serviceState = state;
    m_serviceLabel->setPixmap(QPixmap(QStringLiteral(":/images/servicestate_%1.png").arg(qBound(0, state, 4))));
    const QString when = QLocale().toString(QDateTime::fromSecsSinceEpoch(time), QLocale::ShortFormat);
    switch (state) {
    case 0:
        m_serviceLabel->setToolTip(tr("Stav služby Virto: nezámy"));
        break;
    case 1:
        m_serviceLabel->setToolTip(tr("Stav služby Virto: manuálne zastavená od %1").arg(when));
        break;
    case 2:
    case 3:
        m_serviceLabel->setToolTip(tr("Stav služby Virto: neaktívna (posledná aktivita %1)").arg(when));
        break;
    default:
        m_serviceLabel->setToolTip(tr("Stav služby Virto: aktívna (posledná aktivita %1)").arg(when));
        break;
    }
}

void TarvoWindow::setWorkingUiEnabled(bool enabled)
{
    menuBar()->setEnabled(enabled);
    if (centralWidget())
        centralWidget()->setEnabled(enabled);
    if (m_sidebar)
        m_sidebar->setEnabled(enabled);
}

void TarvoWindow::checkGoneAway()
{
    if (Tarvo::debugLevel() > 1)
        qDebug("TarvoWindow::checkGoneAway()");
    // Behind the failure screen nothing is watched any more; while a lost connection is being
    // handled its boxes are not asked again.
    if (m_watchGivenUp) {
        m_watchTimer.stop();
        return;
    }
    if (m_handlingConnectionLoss)
        return;
    if (m_calcRunning) {
        if (Tarvo::debugLevel() > 1)
            qWarning("TarvoWindow::checkGoneAway() - Kalvet is active - skipping");
        return;
    }
    int errorNumber = 0;
    if (!runWatchCheck(&errorNumber))
        connectionLost(errorNumber);
}

bool TarvoWindow::runWatchCheck(int *errorNumber)
{
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT name, value FROM vars WHERE name IN ('updateDbInProgress', 'VIRTO.alive', 'stopVirto.time');"))) {
        qWarning("TarvoWindow::checkGoneAway() - SQL ERROR: %s", qPrintable(q.lastError().text()));
        *errorNumber = q.lastError().nativeErrorCode().toInt();
        return false;
    }
    bool update = false;
    qint64 alive = 0;
    qint64 stopped = 0;
    while (q.next()) {
        const QString name = q.value(0).toString();
        if (name == QLatin1String("updateDbInProgress"))
            update = countsAsTrue(q.value(1));
        else if (name == QLatin1String("VIRTO.alive"))
            alive = q.value(1).toLongLong();
        else if (name == QLatin1String("stopVirto.time"))
            stopped = q.value(1).toLongLong();
    }
    // The connection works again: undo what an earlier failed watch switched off.
    if (m_uiDisabledByWatch) {
        m_uiDisabledByWatch = false;
        setWorkingUiEnabled(true);
        if (m_calcReady)
            m_recalcTimer.start();
        if (m_autoRefreshWasRunning && m_autoRefreshInterval)
            m_autoRefreshTimer.start();
        m_autoRefreshWasRunning = false;
        showStatusMessage(tr("Spojenie s databázou bolo úspešne obnovené"), 10000);
    }
    const qint64 now = nowSecs();
    if (alive == 0 && stopped <= 0)
        applyServiceState(0, 0);
    else if (alive >= stopped)
        applyServiceState(now <= alive + 300 ? 4 : (now <= alive + 900 ? 3 : 2), alive);
    else
        applyServiceState(1, stopped);
    if (update && !m_isServer && !Shell::forceServer())
        QTimer::singleShot(0, this, &TarvoWindow::showUpdateCountdown);
    return true;
}

void TarvoWindow::connectionLost(int errorNumber)
{
    m_handlingConnectionLoss = true;
    const auto handled = qScopeGuard([this]() { m_handlingConnectionLoss = false; });
    if (!m_uiDisabledByWatch)
        m_autoRefreshWasRunning = m_autoRefreshTimer.isActive();
    m_autoRefreshTimer.stop();
    m_recalcTimer.stop();
    m_watchTimer.stop();
    m_uiDisabledByWatch = true;
    setWorkingUiEnabled(false);
    showStatusMessage(tr("Chyba spojenia s databázovým serverom [%1]: %2").arg(errorNumber).arg(m_db.lastError().text()));
    // The watch goes on in every case that does not end the program, so a connection that
    // comes back enables the window again.
    if (errorNumber != 0)
        qWarning() << "TarvoWindow::checkGoneAway() - SQL ERROR" << errorNumber << ":" << m_db.lastError().text();
    if (errorNumber == 2003 || errorNumber == 2006 || errorNumber == 2013) {
        qWarning(" TarvoWindow::checkGoneAway() - server not connected!");
        showStatusMessage(tr("Spojenie s databázovým serverom bolo stratené!"));
        if (UiServices::instance()->message(this, QMessageBox::Warning, tr("Tarvo - spojenie s databázou stratené"),
                                            tr("Spojenie s databázou bolo stratené, mám sa pokúsiť obnoviť spojenie?"),
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
            == QMessageBox::Yes) {
            for (;;) {
                showStatusMessage(tr("Obnovujem spojenie s databázou.."));
                if (m_db.isOpen())
                    m_db.close();
                // Restored only when the watch's own check works on the new connection; it
                // enables the window and its timers again.
                int again = 0;
                if (m_db.open() && runWatchCheck(&again)) {
                    UiServices::information(this, QStringLiteral("Tarvo"), tr("Spojenie s databázou bolo úspešne obnovené"));
                    m_watchTimer.start();
                    return;
                }
                showStatusMessage(tr("Spojenie s databázou sa nepodarilo obnoviť!"));
                if (UiServices::instance()->message(this, QMessageBox::Critical, QStringLiteral("Tarvo"),
                                                    tr("Spojenie s databázou sa nepodarilo obnoviť!\n\nMám sa znova pokúsiť obnoviť spojenie?"),
                                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
                    != QMessageBox::Yes) {
                    // No more tries: the working window gives way to the failure screen, and the
                    // watch ends for good.
                    m_watchGivenUp = true;
                    m_watchTimer.stop();
                    menuBar()->hide();
                    if (m_sidebar)
                        removeToolBar(m_sidebar);
                    showFailWidget();
                    return;
                }
            }
        }
        m_watchTimer.start();
        return;
    }
    if (errorNumber == -1) {
        if (UiServices::instance()->message(this, QMessageBox::Warning, tr("Tarvo - ovládač databázy zlyhal"),
                                            tr("<p>Data nemôžu byť zobrazené, pretože zlyhal ovládač databázy - tento problém sa dá vyriešiť pravdepodobne len preinštalovaním programu Tarvo!</p><p><b>Ukončit Tarvo?</b></p>"),
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
            == QMessageBox::Yes) {
            endProgram();
            return;
        }
        m_watchTimer.start();
        return;
    }
    if (errorNumber == 0) {
        m_watchTimer.start();
        return;
    }
    qWarning("TarvoWindow::checkGoneAway() - Unexpected MySQL ERROR!");
    UiServices::critical(this, QStringLiteral("Tarvo"),
                         tr("Neočakávaná chyba pripojenia k databázovému serveru - aplikácia Tarvo bude ukončená!"));
    endProgram();
}
