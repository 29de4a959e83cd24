/*
 * Builds the program's main window, runs its start-up and switches its screens, skin and language.
 * The constructor prepares the settings, the helpers and the status bar and leaves the rest to two
 * timers, resizeWindow() after 10 ms and checkConfig() after 200 ms. checkConfig() opens and
 * checks the database and ends in initGUI(), which logs in, builds the sidebar and shows the home
 * screen; a step that fails there emits startupDone(false) instead of going on. Afterwards the
 * form's actions lead to setGuiState(), which builds one screen for the central area, while
 * sidebarActionTriggered() closes the sub-bar of the group just left. The helpers talk to the
 * window and to one another through the signals connected in createHelpers().
 */
#include "tarvowindow.h"

#include "headerarrowstyle.h"
#include "ui_tarvowindow.h"

#include "backgroundcalculation.h"
#include "connectionwatch.h"
#include "componentversions.h"
#include "currentadmin.h"
#include "adminauth.h"
#include "databasestart.h"
#include "dbhelper.h"
#include "dwhelp.h"
#include "filelog.h"
#include "globaldefaults.h"
#include "globalsettings.h"
#include "migratepostprocess.h"
#include "ostrel.h"
#include "processglobals.h"
#include "programlog.h"
#include "programstate.h"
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
#include "updatecheck.h"
#include "timehelpers.h"
#include "uiservices.h"
#include "versioncheck.h"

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
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSqlQuery>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Applied to every widget before it is first shown:
// - a date field shows its date in the program's format (the one of the lists), whatever its form
//   says; month choices ("MM / yyyy") and time fields are left as they are;
// - a value label still showing its form's "?" placeholder (nothing chosen, nothing loaded) is
//   left empty; the screens name the empty state in words where it matters.
class FieldPolish : public QObject
{
public:
    using QObject::QObject;
    // The filter is installed on the application object, so it sees the events of widgets in
    // dialogs as well as in the window. Polish reaches a widget before it is first shown, so the
    // changes made here are not seen as a flicker. Text or a format set after that moment is not
    // touched.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto *label = qobject_cast<QLabel *>(watched)) {
                const QString text = label->text();
                if (text == QLatin1String("?") || text == QLatin1String("????"))
                    label->clear();
            } else if (auto *edit = qobject_cast<QDateEdit *>(watched)) {
                const QString format = edit->displayFormat();
                // The letters of the format decide. "dd.MM.yyyy" has a day and a year and no hour,
                // so it is replaced by dateFormat(); "MM / yyyy" has no "d" and stays; "dd.MM.yyyy
                // hh:mm" has an "h" and stays. The last comparison saves a needless set on fields
                // that already show the right format.
                if (format.contains(u'd') && format.contains(QLatin1String("yy")) && !format.contains(u'h')
                    && !format.contains(u'H') && format != dateFormat())
                    edit->setDisplayFormat(dateFormat());
            }
        }
        // False lets the event go on to its widget. With true the widget would miss its own
        // polishing, and with it its style.
        return false;
    }
};

// The locale of the program's language: dates, numbers and day names follow it.
QLocale languageLocale(const QString &lng)
{
    // The codes are compared in upper case, as m_language holds them. A code other than "EN" and
    // "DE", the empty one included, gets the Slovak locale.
    if (lng == QLatin1String("EN"))
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    if (lng == QLatin1String("DE"))
        return QLocale(QLocale::German, QLocale::Germany);
    return QLocale(QLocale::Slovak, QLocale::Slovakia);
}

} // namespace

// The territory plays no part: German of Austria and German of Germany both give "DE". A language
// without a translation of its own, Czech for example, falls into the default branch and gives
// "SK".
QString TarvoWindow::languageOf(const QLocale &locale)
{
    switch (locale.language()) {
    // No locale set (LANG unset, "C", "POSIX"): English.
    case QLocale::C:
    case QLocale::English: return QStringLiteral("EN");
    case QLocale::German: return QStringLiteral("DE");
    default: return QStringLiteral("SK");
    }
}

// A program language code as it is, or a locale name ("en-GB", "de_AT") by its language.
QString TarvoWindow::languageOf(const QString &language)
{
    // An empty string is returned empty, so that the caller can tell "nothing given" and choose
    // its own default. "sk" becomes "SK" and is returned at once; "de_AT" becomes "DE_AT", matches
    // no code and goes through QLocale, which gives "DE".
    const QString code = language.toUpper();
    if (code.isEmpty() || code == QLatin1String("SK") || code == QLatin1String("EN") || code == QLatin1String("DE"))
        return code;
    return languageOf(QLocale(language));
}

namespace {

// One row ties a screen number to an action of the form and to the texts used for looking things
// up. A new screen entry needs a row here and an action of the same object name in the form,
// because createActions() finds the action by that name.
struct ScreenInfo
{
    GUIStates state;
    const char *objectName;
    const char *icon; // the glyph of the not-available panel
    // Becomes the action's "groupName" property. "atten", "list" and "access" are the names that
    // groupButton(), groupBar() and groupMenu() deal with; an entry of another group, such as
    // "home" or "sett", stands in the sidebar without a sub-bar.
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

// A plain search through the table. A state without a row gives nullptr, which buildScreen()
// answers with the general "info" picture.
const ScreenInfo *screenInfo(int state)
{
    for (const ScreenInfo &s : kScreens)
        if (s.state == state)
            return &s;
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

TarvoWindow::TarvoWindow(const QString &language, QWidget *parent) : QMainWindow(parent)
{
    // The three names come before the first settings object is made, because a QSettings created
    // without names of its own takes them from the application object.
    QCoreApplication::setOrganizationName(QLatin1String(Shell::organisationName));
    QCoreApplication::setOrganizationDomain(QStringLiteral("zelvano.sk"));
    QCoreApplication::setApplicationName(QLatin1String(Shell::applicationName));

    {
        // Notes the program version under a key made from the path of the executable, and the data
        // directory under a key made from the program's folder. The block ends the life of the
        // settings object, which writes its changes out before the construction goes on.
        QScopedPointer<QSettings> store(Shell::platformSettings());
        store->beginGroup(QStringLiteral("versions"));
        store->setValue(Shell::platformKey(QCoreApplication::applicationFilePath()), QLatin1String(Shell::programVersion));
        store->endGroup();
        store->beginGroup(QStringLiteral("dataDirs"));
        store->setValue(Shell::platformKey(Shell::programDir()), QDir::toNativeSeparators(Tarvo::dataDirectory()));
        store->endGroup();
    }

    // Has to exist before createHelpers(), which connects the watch's timer to it.
    m_hostSignals = new ScreenHostSignals(this);
    connect(this, &TarvoWindow::sigAutoRefresh, m_hostSignals, &ScreenHostSignals::autoRefresh);
    connect(this, &TarvoWindow::kalvetActiveChanged, m_hostSignals, &ScreenHostSignals::calculationActiveChanged);

    ui = new Ui::TarvoWindow;
    // Besides building the form, setupUi() connects the slots named on_<object>_<signal>() to the
    // actions of those names. Renaming an action in the form or such a slot here breaks the link
    // without an error from the compiler. createActions() needs the finished form too, as it looks
    // the actions up in it.
    ui->setupUi(this);
    fitMinimumSize();
    createActions();
    menuBar()->hide();
    setDockNestingEnabled(true);

    m_iniPath = iniFilePath();
    m_ini = new QSettings(m_iniPath, QSettings::IniFormat);
    if (FileLog *log = ProgramLog::fileLog()) {
        // The log gets a settings object of its own on the same file, owned by the log.
        // beginGroup() shifts the keys read through that object, so using m_ini here would send
        // the later reads of "global/..." and "GUI/..." into the "logging" group.
        auto *logSettings = new QSettings(m_iniPath, QSettings::IniFormat, log);
        logSettings->beginGroup(QStringLiteral("logging"));
        log->setSettings(logSettings);
    }
    // Without the key the level is 1: the log lines under a plain debugLevel() test are written,
    // those that ask for more than 1 or 2 are not. It is read ahead of createHelpers(), so the
    // helpers already start with the level chosen.
    Tarvo::setDebugLevel(quint16(m_ini->value(QStringLiteral("global/debugLevel"), 1).toUInt()));
    createHelpers();
    qDebug() << "Version:" << parseAppVer();
    if (Tarvo::debugLevel())
        qDebug("debugLevel: %u", Tarvo::debugLevel());
    ServiceControl::setUnit(QStringLiteral("Virto"), m_ini->value(QStringLiteral("services/virtoUnit")).toString());
    ServiceControl::setUnit(QStringLiteral("TARVODB"), m_ini->value(QStringLiteral("services/databaseUnit")).toString());

    showSplash();

    setSkin(TarvoGlobals::defaultStyleSheet);
    actionPagefold->setChecked(true);
    // Every dialog of the program opens centred on its parent, inside the screen.
    DialogPlacement::install();
    // The editor copies the application's style sheet while it is constructed, so it is made after
    // setSkin(). Made earlier, it would open with the sheet from before the skin.
    m_styleSheetEditor = new StyleSheetEditor(this);
    Tarvo::setSecondPrecision(m_ini->value(QStringLiteral("global/secondPrecision"), false).toBool());

    // This one translator object stays installed; changeLanguageTo() loads another file into it
    // and has no need to install it again.
    QCoreApplication::installTranslator(&m_translator);
    qApp->installEventFilter(new FieldPolish(this));
    // The language given to the constructor is the weaker choice: a "global/language" key in the
    // ini file replaces it. If the result is empty, Slovak is taken. For example "en_GB" from the
    // caller gives "EN", but with "de" in the ini file the program starts in German.
    QString lng = languageOf(language);
    if (m_ini->contains(QStringLiteral("global/language")))
        lng = m_ini->value(QStringLiteral("global/language")).toString().toUpper();
    m_language = lng.isEmpty() ? QStringLiteral("SK") : lng;
    TarvoGlobals::languageCode = m_language;
    // False keeps a language that was merely found at start-up from being written to the ini file
    // as if the user had chosen it.
    if (m_language != QLatin1String("SK")) {
        changeLanguageTo(m_language, false);
    } else {
        // The texts in the source are Slovak, so no translation file of the program is needed
        // here, just the locale, the menu mark and Qt's own texts. setChecked() does not emit
        // triggered(), so marking the entry does not run its slot.
        QLocale::setDefault(languageLocale(m_language));
        actionLngSlovak->setChecked(true);
        loadToolkitTranslation();
    }

    m_ostrel = new Ostrel(m_ini->value(QStringLiteral("ostrel/host"), Ostrel::defaultHost()).toString(),
                          quint16(m_ini->value(QStringLiteral("ostrel/port"), 80).toUInt()),
                          m_ini->value(QStringLiteral("ostrel/path"), Ostrel::defaultPath()).toString(), this);
    connect(m_ostrel, &Ostrel::holidaysParsed, this, &TarvoWindow::ostrelHolidaysParsed);
    connectOstrelVersionSignals(m_ostrel);
    // Hands the values of the online answer on to OnlineUpdate. The connection is made here
    // because the question is sent later, in checkConfig(); initGUI() then takes the version id
    // from OnlineUpdate.
    connect(m_ostrel, &Ostrel::informationParsed, this, []() {
        OnlineUpdate::setAutoUpdate(Ostrel::autoUpdate());
        OnlineUpdate::setUpdateLevel(Ostrel::updateLevel());
        OnlineUpdate::setRepositoryUrl(Ostrel::updateRepositoryUrl());
        OnlineUpdate::setVersionId(Ostrel::programVid());
    });
    m_programStartTime = QDateTime::currentSecsSinceEpoch();

    connect(this, &TarvoWindow::check4updatesDone, m_hostSignals, &ScreenHostSignals::updatesChecked);
    connect(this, &TarvoWindow::supportWindowVisibleChanged, m_hostSignals, &ScreenHostSignals::supportWindowVisibleChanged);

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
    // Gives the label a picture and a tooltip before the first reading: state 0 stands for
    // "unknown", and its text uses no time, so 0 can be passed for it. It needs m_serviceLabel;
    // later readings come through ConnectionWatch::serviceStateRead.
    applyServiceState(0, 0);
    statusBar()->addPermanentWidget(m_modeLabel);
    statusBar()->addPermanentWidget(m_adminLabel);
    statusBar()->addPermanentWidget(m_serviceLabel);

    // Both calls run from event processing and not inside the constructor, so the caller can show
    // the window first. The different delays put the sizing ahead of the checks, which may take
    // long and open dialogs.
    QTimer::singleShot(10, this, &TarvoWindow::resizeWindow);
    QTimer::singleShot(200, this, &TarvoWindow::checkConfig);
    // Position 0 of the argument list is the program itself and -1 means "not found", so a switch
    // counts from position 1 on. "--force-migrate-postprocess" is tested in the same way in
    // checkConfig().
    Shell::setForceServer(QCoreApplication::arguments().indexOf(QStringLiteral("--force-server")) > 0);
    auto *support = new QShortcut(QKeySequence(QStringLiteral("Ctrl+T")), this);
    connect(support, &QShortcut::activated, this, &TarvoWindow::runTeamViewer);
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow constructed");
}

// The order matters. The calculation and the watch were given the database by databaseRegistered,
// so both are deleted before closeDatabase(). What is still a child of the window then, the
// database helper among them, is deleted by the base class after this body, so m_database can
// still be called here.
TarvoWindow::~TarvoWindow()
{
    if (Tarvo::debugLevel())
        qDebug("~TarvoWindow()");
    // The screens closed below move the focus; the window's own parts are gone by then.
    disconnect(qApp, &QApplication::focusChanged, this, &TarvoWindow::focusChanged);
    // The calculation waits for its worker; neither it nor the watch keeps the connection.
    delete m_calc;
    m_calc = nullptr;
    delete m_watch;
    m_watch = nullptr;
    delete m_ini;
    m_ini = nullptr;
    m_database->closeDatabase();
    delete ui;
    ui = nullptr;
    qDebug("*****   END   *****");
}

QString TarvoWindow::iniFilePath()
{
    // The value of the "--ini" option replaces the default path as it stands, with no test whether
    // the file exists. QSettings treats a file that is not there as empty, which checkConfig()
    // takes for a first start.
    QString path = QStringLiteral("%1/tarvo.ini").arg(Tarvo::dataDirectory());
    const QString given = Shell::optionValue(QCoreApplication::arguments(), QStringLiteral("--ini"));
    if (!given.isEmpty())
        path = given;
    if (Tarvo::debugLevel())
        qInfo("INI Path: %s", qPrintable(path));
    return path;
}

// The window's parts (the database start, the background calculation, the watch of the service
// and the connection, the update check) and the signals between them.
void TarvoWindow::createHelpers()
{
    // m_ini is handed to the database start and the update check and read for the calculation's
    // interval, so it must be open by now. The window is the parent of the helpers, and they live
    // as long as it does unless the destructor deletes them earlier.
    m_database = new DatabaseStart(m_ini, this, this);
    // The ini value is in seconds and the calculation takes milliseconds: without the key, 10
    // becomes 10000.
    m_calc = new BackgroundCalculation(int(m_ini->value(QStringLiteral("GUI/autoRefresh"), 10).toUInt()) * 1000, this, this);
    m_watch = new ConnectionWatch(this, this);
    m_updates = new UpdateCheck(m_ini, this, this);
    connect(m_watch->timer(), &QTimer::timeout, m_hostSignals, &ScreenHostSignals::periodicCheck);
    connect(m_database, &DatabaseStart::statusMessage, this, &TarvoWindow::showStatusMessage);
    connect(m_calc, &BackgroundCalculation::statusMessage, this, &TarvoWindow::showStatusText);
    connect(m_watch, &ConnectionWatch::statusMessage, this, &TarvoWindow::showStatusText);
    connect(m_updates, &UpdateCheck::statusMessage, this, &TarvoWindow::showStatusText);
    connect(m_database, &DatabaseStart::sigMigrateSteps, this, &TarvoWindow::sigMigrateSteps);
    connect(m_database, &DatabaseStart::sigMigrateProgress, this, &TarvoWindow::sigMigrateProgress);
    connect(m_database, &DatabaseStart::databaseMigrationDone, this, &TarvoWindow::databaseMigrationDone);
    // The flag set here is read much later: initGUI() then leaves out the holiday checks and the
    // calculation, and setTitleText() names the emergency mode in the title.
    connect(m_database, &DatabaseStart::emergencyModeChosen, this, [this]() { m_emergency = true; });
    connect(m_database, &DatabaseStart::changeLastCalcModeLoaded, m_calc, &BackgroundCalculation::setChangeLastCalcMode);
    // The calculation and the watch learn of the database through this one signal, so neither has
    // to ask the window for the moment when it is ready.
    connect(m_database, &DatabaseStart::databaseRegistered, m_calc, &BackgroundCalculation::setDatabase);
    connect(m_database, &DatabaseStart::databaseRegistered, m_watch, &ConnectionWatch::setDatabase);

    connect(m_calc, &BackgroundCalculation::kalvetActiveChanged, this, &TarvoWindow::kalvetActiveChanged);
    // The calculation does not know which screen is open. The refresh is passed on to the screens
    // just while the home screen is the current one.
    connect(m_calc, &BackgroundCalculation::refreshDue, this, [this]() {
        if (m_currentGuiState == GuiHome)
            emit sigAutoRefresh();
    });
    connect(m_calc, &BackgroundCalculation::runningChanged, m_watch, &ConnectionWatch::setCalculationRunning);
    // While the calculation asks for a pause, the watch's timer stands still. qOverload picks
    // QTimer::start() without an argument, which starts the timer again with the interval it had.
    connect(m_calc, &BackgroundCalculation::pauseWatch, m_watch->timer(), &QTimer::stop);
    connect(m_calc, &BackgroundCalculation::resumeWatch, m_watch->timer(), qOverload<>(&QTimer::start));

    connect(m_watch, &ConnectionWatch::serviceStateRead, this, &TarvoWindow::applyServiceState);
    // Slots of one signal run in the order in which they were connected. On suspendWork the
    // calculation is stopped first and the window disabled after it; on resumeWork the window
    // comes back first and the calculation follows. Moving these lines changes that order.
    connect(m_watch, &ConnectionWatch::suspendWork, m_calc, &BackgroundCalculation::suspendForWatch);
    connect(m_watch, &ConnectionWatch::suspendWork, this, [this]() { setWorkingUiEnabled(false); });
    connect(m_watch, &ConnectionWatch::resumeWork, this, [this]() { setWorkingUiEnabled(true); });
    connect(m_watch, &ConnectionWatch::resumeWork, m_calc, &BackgroundCalculation::resumeAfterWatch);
    connect(m_watch, &ConnectionWatch::watchGivenUp, m_calc, &BackgroundCalculation::setWatchGivenUp);
    // The final state after a lost connection: the menu and the sidebar go and the failure widget
    // takes their place. removeToolBar() hides the bar without deleting it, so m_sidebar stays a
    // valid pointer. It is null when this happens before initSidebar().
    connect(m_watch, &ConnectionWatch::watchGivenUp, this, [this]() {
        menuBar()->hide();
        if (m_sidebar)
            removeToolBar(m_sidebar);
        showFailWidget();
    });
    connect(m_watch, &ConnectionWatch::endProgramRequested, this, &TarvoWindow::endProgram);

    connect(m_updates, &UpdateCheck::check4updatesDone, this, &TarvoWindow::check4updatesDone);
    connect(m_updates, &UpdateCheck::minDbVersionParsed, m_database, &DatabaseStart::setMinDbVersion);
    connect(m_updates, &UpdateCheck::endProgramRequested, this, &TarvoWindow::endProgram);
    connect(this, &TarvoWindow::startupDone, m_updates, &UpdateCheck::setStartupDone);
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
        // The search covers the window's direct children. A table row whose name fits no action
        // stops at the assert in a debug build. The two properties set below are what
        // sidebarActionTriggered() and showGroupBar() read later, so they travel with the action
        // and no second table is needed.
        auto *action = findChild<QAction *>(QLatin1String(s.objectName), Qt::FindDirectChildrenOnly);
        Q_ASSERT(action);
        action->setProperty("groupName", QLatin1String(s.group));
        action->setProperty("guiState", int(s.state));
        m_screenActions.insert(s.state, action);
    }
    actionDomov = ui->actionDomov;
    // A second action for the passages screen, placed in the "access" group, while the one in the
    // table belongs to "atten". m_screenActions holds one action for a state, so this one is kept
    // in a member of its own and gets its properties by hand.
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

    // An action group is exclusive by default: checking one entry unchecks the others. That is why
    // setSkin() and changeLanguageTo() just check the new entry and clear nothing. The window owns
    // both groups.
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
    // The group buttons and the sub-bar headers are made in code and unknown to retranslateUi(),
    // so they take their text from the menus, which must already carry the new language. A button
    // is null before initSidebar() and a header is null while its sub-bar is closed, hence the
    // tests.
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
    // Gives null for a state without a row in the table. For GuiPassages it gives the entry of the
    // "atten" group, not actionPristupy2.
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
    // The chain of start-up checks. A step that fails emits startupDone(false) and returns, so the
    // steps after it can rely on what came before: driver, migration, open connection, schema, in
    // this order. What the user sees then depends on the step: a failure widget, the form for the
    // connection account, or the end of the program.
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::checkConfig()");
    // QT_TR_NOOP just marks the text for translation and leaves it Slovak. StatusText translates
    // it when it is shown, and again after a change of language.
    showStatusText(StatusText(QT_TR_NOOP("Overujem konfiguráciu..")));

    setNetworkProxy();
    setIsServer();
    if (Tarvo::debugLevel() > 1)
        qDebug("TarvoWindow::checkConfig() - isServer = %s", m_isServer ? "TRUE" : "FALSE");
    emit incrementSplashProgress();

    if (!m_database->initSqlDB(false)) {
        qCritical("Tarvo - init SQL database FAILED!");
        showStatusText(StatusText(QT_TR_NOOP("Databázový driver sa nepodarilo nainicializovať, skontrolujte inštaláciu programu!")), 0, true);
        showFailWidget();
        emit startupDone(false);
        return;
    }

    // An ini file without a single key is taken for a first start. On a client that alone calls
    // for a migration of the settings; a server installation asks the database helper. Either a
    // migration or an empty file also leads to openTARVODB() below in place of the interactive
    // variant.
    const bool iniEmpty = m_ini->allKeys().isEmpty();
    bool needMigrate = false;
    if (!m_isServer) {
        needMigrate = iniEmpty;
    } else {
        needMigrate = m_database->serverNeedsMigration();
    }
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow - need migrate: %s", needMigrate ? "YES" : "NO");
    m_database->setServerInstallation(m_isServer);
    if (needMigrate && !m_database->doMigrateServices()) {
        // Those waiting for the signal hear of the failure at once, while the failure widget comes
        // five seconds later; until then the window keeps what it shows. A failed
        // checkDatabaseMigrate() is treated likewise, with ten seconds.
        QTimer::singleShot(5000, this, &TarvoWindow::showFailWidget);
        emit startupDone(false);
        return;
    }

    const bool opened = (needMigrate || iniEmpty) ? m_database->openTARVODB() : m_database->openTARVODBInteractive();
    if (!opened) {
        if (m_isServer)
            showFailWidget();
        else
            showConnectAccountWidget();
        emit startupDone(false);
        return;
    }

    // A switch for running the follow-up of a migration by hand. The processor lives in this block
    // alone; its destruction also takes it off the window's list of children.
    if (QCoreApplication::arguments().indexOf(QStringLiteral("--force-migrate-postprocess")) > 0) {
        TarvoMigratePostprocessor processor(database(), this);
        processor.setDebugLevel(Tarvo::debugLevel());
        processor.addTasks();
    }

    if (m_ini->value(QStringLiteral("GUI/dbInfo"), false).toBool()) {
        m_dbLabel = new QLabel(QStringLiteral(" %1 : %2 ").arg(database().hostName(), database().databaseName()), this);
        m_dbLabel->setToolTip(tr("Pripojenie k datábáze TARVODB (server : databáza)"));
        statusBar()->addPermanentWidget(m_dbLabel);
    }

    m_database->loadGlobalSettings();
    // A client is turned away while the database is being updated. The server installation goes
    // on, and so does a client started with "--force-server". The global settings are loaded just
    // before this test.
    if (!m_isServer && !Shell::forceServer() && m_database->updateDbInProgress()) {
        const QString tech = m_database->techContact();
        // Closes the last sentence of the message with or without a contact: an empty contact
        // gives ".", the contact "IT" gives " (IT).".
        const QString contact = tech.isEmpty() ? QStringLiteral(".") : QStringLiteral(" (%1).").arg(tech);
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

    if (!m_database->checkDatabaseMigrate()) {
        QTimer::singleShot(10000, this, &TarvoWindow::showFailWidget);
        emit startupDone(false);
        return;
    }
    // Loaded a second time, because checkDatabaseMigrate() may have changed the database since the
    // first load.
    m_database->loadGlobalSettings();
    emit incrementSplashProgress();

    if (!m_database->checkDatabase()) {
        emit startupDone(false);
        endProgram();
        return;
    }
    // Kept for the database card of the home screen, which shows it as the schema version.
    m_database->setDbVersionText(TarvoDbMigrator::lastAppliedMigration(database()));

    const QString host = database().hostName().toLower();
    const QHostAddress address(host);
    const bool localDb = host == QLatin1String("localhost") || address.isLoopback();
    if (Tarvo::debugLevel())
        qDebug() << "isLocalhostDB =" << localDb;
    // A server installation whose database runs on another machine counts as a client from here
    // on. The checks of the service, the role told to the watch and the version recorded in
    // initGUI() depend on this corrected value, so they must stay below it.
    if (!localDb)
        m_isServer = false;
    const bool thinClient = ConnectionWatch::checkThinTarvo();
    Tarvo::setThinClient(thinClient);
    m_calc->setThinClient(thinClient);
    if (Tarvo::debugLevel())
        qDebug() << "isServer =" << m_isServer << "  thinTarvo =" << thinClient;
    if (m_isServer) {
        m_watch->checkSslRedirectPort();
        m_watch->checkVirto();
    }

    // The newest public holiday known, so that the online service offers only later ones.
    m_lastHolidayDate = DBHelper::getLastHolidayDate(QStringLiteral("SK"));
    m_ostrel->setLastHolidayDate(m_lastHolidayDate);
    m_ostrel->requestInformation(QLatin1String(Shell::programVersion));

    emit incrementSplashProgress();
    // The watch learns its role before its timer starts, so that the first tick already works with
    // the corrected m_isServer.
    m_watch->setServerInstallation(m_isServer);
    m_watch->timer()->start();
    m_updates->checkNewVersionOnce();
    emit incrementSplashProgress();
    initGUI();
}

bool TarvoWindow::doLogin()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::doLogin()");
    // Takes off a wait cursor that may still be set, so that the login dialog has a normal one.
    // Without an override cursor the call does nothing.
    QApplication::restoreOverrideCursor();
    // The splash screen steps aside while the login dialog runs.
    if (centralWidget())
        centralWidget()->hide();
    QCoreApplication::processEvents();
    bool accepted = false;
    // A function put in from outside takes the place of the dialog. Without one, the dialog comes
    // from the registry; if none is created, the null pointer counts as a refused login.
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
        showStatusText(StatusText(QT_TR_NOOP("Prihlásenie zlyhalo!")));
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
        // The account dialog is opened for the administrator who has just logged in, as an edit of
        // the existing record and not as a new one.
        Dialogs::Request request;
        request.parent = this;
        request.arguments = {{QStringLiteral("aid"), uint(curAdminId)},
                             {QStringLiteral("editState"), QStringLiteral("edit")}};
        QScopedPointer<QDialog> dialog(Dialogs::create(QStringLiteral("DialogAdmin"), request));
        if (dialog && runDialog(dialog.data()) == QDialog::Accepted) {
            // The dialog works on the stored account, while curAdmin still holds the old address.
            // Without the reload the test below would judge the address from before the edit.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            reloadAdminAccount();
            QApplication::restoreOverrideCursor();
        }
        // The address is tested once more, so a cancelled dialog and an accepted one that still
        // has no valid address both end the login. The central widget stays hidden on this way
        // out, because initGUI() ends the program after a failed login.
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
    // The record is read into a local copy first. If that fails, curAdmin keeps its old content
    // and is not left half filled.
    AdminRecord admin;
    QString error;
    if (!AdminAuth::loadAdmin(quint8(curAdminId), &admin, &error)) {
        if (!error.isEmpty())
            qCritical() << "TarvoWindow::reloadAdminAccount() SQL Error: " << error;
        return;
    }
    curAdmin = admin;
    // The list of people is emptied before loadAdminPeopleIds() is called, so that no entry of the
    // old list is left beside the new ones.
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
    // With this policy the window does not open QMainWindow's own context menu, in which toolbars
    // can be switched off.
    setContextMenuPolicy(Qt::NoContextMenu);
    if (!doLogin()) {
        showStatusMessage(QString());
        UiServices::critical(this, windowTitle(), tr("Prihlásenie nebolo úspešné - program sa ukončí!"));
        emit startupDone(false);
        endProgram();
        return;
    }
    showStatusText(StatusText(QT_TR_NOOP("Prihlásenie úspešné, prihlásený: %1"), {curAdmin.adminDisplayName()}));
    // Emergency mode shares the login, the sidebar and the screens with normal running. It skips
    // the holiday checks here and the start of the calculation further down.
    if (!m_emergency) {
        checkOstrelHolidays();
        showDaysOfRestLeft();
    }
    emit incrementSplashProgress();

    // The server installation records the newest program version that works on the database.
    // Compared as numbers: as text "2.0.1000" sorts before "2.0.382", and an older program
    // wrote its version over a newer one's.
    if (m_isServer && compareVersions(m_database->dbTarvoVersion(), QLatin1String(Shell::programVersion)) < 0) {
        // With "2.0.382" stored, program 2.0.1000 compares as newer and writes its version; with
        // the two exchanged nothing is written. The version and its id go out in one call, so that
        // they belong together. The id is the one OnlineUpdate holds at this moment.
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
        // The saved filters are read once into m_filters. setFilter() changes one entry in memory
        // and writes the whole map back, so the map has to be loaded before the first screen
        // stores a filter.
        QScopedPointer<QSettings> store(Shell::platformSettings());
        m_filters = store->value(QStringLiteral("filters")).toMap();
    }
    // Read before setTitleText(), which puts the company name in front of the program's name.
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
        TaskbarProgress *progress = m_taskbarButton->progress();
        progress->setMinimum(0);
        progress->setMaximum(0);
        m_calc->setTaskbarProgress(progress);
    }
    emit incrementSplashProgress();

    // The order is fixed by what the steps need. initSidebar() places the entries of the plug-ins,
    // so they are loaded first; it also hands the progress bar to the calculation, so it comes
    // before initKalvet().
    loadPlugins();
    initSidebar();
    initDashboard();
    menuBar()->setVisible(m_ini->value(QStringLiteral("global/showMenu"), false).toBool());
    if (!m_emergency)
        m_calc->initKalvet();
    // Turns a yes/no setting into a number: if "attenPlus1Month" is true, it is deleted and
    // "attenPlusMonths" becomes 1. As the old key is gone afterwards, the next start skips the
    // block.
    if (GlobalSettings::variableGet(QStringLiteral("attenPlus1Month"), false).toBool()) {
        GlobalSettings::variableDel(QStringLiteral("attenPlus1Month"));
        GlobalSettings::variableSet(QStringLiteral("attenPlusMonths"), 1);
    }
    emit incrementSplashProgress();
    // Lets the new sidebar and menu be drawn before the home screen is built, for at most a
    // second.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);

    // The home screen's service card shows the heartbeat read now, not "unknown" until the
    // first watch tick.
    m_watch->checkGoneAway();
    setGuiState(GuiHome);
    fitMinimumSize();
    m_calc->startAutoRefresh();
    auto *merko = new QShortcut(QKeySequence(tr("Ctrl+K")), this);
    connect(merko, &QShortcut::activated, this, &TarvoWindow::merkoShortcutTriggered);
    // setGuiState() has already taken off the wait cursor set above, because it begins by removing
    // one cursor and sets and removes its own. With none left, this call does nothing.
    QApplication::restoreOverrideCursor();
    // Set before the signal, so that a slot of startupDone() already finds the start-up finished.
    // changeEvent() uses the flag too: the title is rebuilt after a change of language once it is
    // true.
    m_startupFinished = true;
    emit startupDone(true);
}

void TarvoWindow::endProgram()
{
    // A function put in from outside replaces the real end of the program.
    if (quitFunction) {
        quitFunction();
        return;
    }
    // quit() has no effect while no event loop runs, and the callers still have lines to finish.
    // The zero timer lets them return first and calls quit() from the event loop.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void TarvoWindow::resizeWindow()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::resizeWindow()");
    // Brings pending show and layout events to an end, so that the sizes read below are current.
    // User input and sockets are left out, so no click is handled in the middle.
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
    const int W = avail.width();
    const int H = avail.height();
    if (Tarvo::debugLevel() > 1)
        qDebug() << "screen size:" << W << " x" << H << "Tarvo size:" << width() << height();
    // The ladder only enlarges; below its smallest step the window keeps its size here.
    int w = width();
    // The width is chosen in steps that leave a margin on the screen. With 1920 available pixels
    // the first test that holds is "> 1850", so the window may grow to 1800. Below 1151 no step
    // applies and w stays the current width. The tests must run from large to small, because the
    // first match wins.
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
    // The same for the height: of 1040 available pixels the window may take 900. Below 901 the
    // current height stays.
    if (H > 1300) h = 1200;
    else if (H > 1200) h = 1100;
    else if (H > 1100) h = 1000;
    else if (H > 1000) h = 900;
    else if (H > 950) h = 850;
    else if (H >= 901) h = 800;
    QRect g = geometry();
    bool changed = false;
    if (w > width()) {
        // Centres the new width in the available area: 1920 / 2 + 0 - 1800 / 2 puts the left edge
        // at 60. QRect::setLeft() keeps the right edge and so changes the width; setWidth() has to
        // follow to set the wanted one.
        g.setLeft(W / 2 + avail.x() - w / 2);
        g.setWidth(w);
        changed = true;
        if (Tarvo::debugLevel() > 1)
            qDebug() << "new width:" << w;
    }
    if (h > height()) {
        // For 1040 and 900 this gives 520 - 450 = 70, counted from the top of the available area.
        // The height is set after the top edge for the same reason as the width above.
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
    // geometry() leaves the frame out, and so does setGeometry() below. The title bar and borders
    // are therefore taken off the available area first; otherwise a window that just fits would
    // have its frame outside the screen.
    const QRect fit = avail.marginsRemoved(frame);
    // The minimum has to shrink first, as a window is not made smaller than its minimum size. Take
    // 768 available pixels, a title bar of 30 and a window 750 high: 738 are left, the minimum
    // height drops from 750 to 738, and the height is then cut to 738 below.
    setMinimumSize(minimumSize().boundedTo(fit.size()));
    if (g.width() > fit.width()) {
        w = fit.width();
        g.setWidth(w);
        // moveLeft() shifts the rectangle and keeps its width, unlike setLeft(), so it can follow
        // setWidth().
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
    // The order of the two calls settles a conflict in favour of the screen. With a size hint of
    // 1300 x 700 and a screen of 1280 x 720, the first call gives 1300 x 750 and the second cuts
    // it to 1280 x 720. Without a screen the bound is Qt's largest widget size and cuts nothing.
    setMinimumSize(smallestSize().expandedTo(minimumSizeHint()).boundedTo(screenSize));
}

void TarvoWindow::showStatusMessage(const QString &message, int timeout, bool error)
{
    // For texts that arrive ready made. They have no source text to go back to, so a change of
    // language leaves them as they are.
    showStatusText(StatusText::plain(message), timeout, error);
}

void TarvoWindow::showStatusText(const StatusText &message, int timeout, bool error)
{
    // The message, its timeout and the moment it was shown are kept for changeEvent(), which shows
    // it again in another language for the time it has left. A timeout of 0 means that the message
    // stays until another takes its place.
    m_lastStatus = message;
    m_lastStatusTimeout = timeout;
    m_lastStatusShown.start();
    m_lastStatusMessage = message.text();
    statusBar()->showMessage(m_lastStatusMessage, timeout);
    // An ordinary message sets an empty sheet, which also removes the red of an error shown before
    // it.
    statusBar()->setStyleSheet(error ? QStringLiteral("QStatusBar{color:red;}") : QString());
    emit sigStatusMessage(m_lastStatusMessage, error);
    // Draws the message at once, even in the middle of a long start-up step. Clicks and keys are
    // held back, but timers and sockets are still served, so a caller must expect other slots of
    // the program to run during this call.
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
// Screens

QWidget *TarvoWindow::createNoAccessLabel()
{
    // The result has to be a QLabel: setGuiState() recognises the missing permission by that type
    // and then keeps the context help closed.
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
    // Reads the first column of the first row. If the query fails or returns no row, the card
    // shows a dash, and the home screen is built all the same.
    auto count = [this](const QString &sql) -> QString {
        QSqlQuery q(database());
        if (!q.exec(sql) || !q.next())
            return QStringLiteral("–");
        return q.value(0).toString();
    };
    QList<HomePanel::Card> cards;
    cards << HomePanel::Card{tr("Zamestnanci"), count(QStringLiteral("SELECT COUNT(*) FROM people WHERE status = 1")),
                             tr("aktívnych zamestnancov v evidencii"), QStringLiteral("employees")};
    // The name is quoted because GROUPS is a reserved word in newer MySQL versions.
    cards << HomePanel::Card{tr("Skupiny a zmeny"), count(QStringLiteral("SELECT COUNT(*) FROM `groups`")),
                             tr("pracovných skupín"), QStringLiteral("groups")};
    // The account with number 0 is the built-in one and is left out of the count.
    cards << HomePanel::Card{tr("Administrátori"), count(QStringLiteral("SELECT COUNT(*) FROM admins WHERE aid > 0")),
                             tr("účtov s prístupom do programu"), QStringLiteral("admins")};
    // The index is the service state, from 0 (unknown) to 4 (active); 2 and 3 share one text.
    // qBound() keeps the index inside the array: a state of 7 reads entry 4. The texts are marked
    // here and translated by tr() when the card is made.
    static const char *const serviceTexts[] = {QT_TR_NOOP("neznámy"), QT_TR_NOOP("zastavená"), QT_TR_NOOP("neaktívna"),
                                               QT_TR_NOOP("neaktívna"), QT_TR_NOOP("aktívna")};
    cards << HomePanel::Card{tr("Služba Virto"), tr(serviceTexts[qBound(0, m_serviceState, 4)]),
                             m_serviceLabel->toolTip(), QStringLiteral("settings")};
    // The timer's interval is in milliseconds and is shown in seconds.
    cards << HomePanel::Card{tr("Prepočet dochádzky"),
                             kalvetReady() ? tr("zapnutý") : tr("vypnutý"),
                             kalvetReady() ? tr("každých %1 s na pozadí").arg(m_calc->recalcTimer()->interval() / 1000)
                                         : tr("výpočtový modul nie je načítaný"),
                             QStringLiteral("atten")};
    cards << HomePanel::Card{tr("Databáza"), database().databaseName(),
                             tr("%1, schéma %2").arg(database().hostName(), m_database->dbVersionText()), QStringLiteral("list")};
    // The language the program is set to decides the day and month names and the order of the
    // date, not the language of the system.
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
    // A registered factory comes first, before the built-in home screen as well. A state with
    // neither gets the panel that says the screen is not available, with the title of its action.
    // The filter reaches nothing but a factory's screen.
    if (const Shell::ScreenFactory factory = Shell::screenFactory(int(state)))
        return factory(this, filter);
    if (state == GuiHome)
        return createHomePanel();
    const ScreenInfo *info = screenInfo(state);
    QAction *action = m_screenActions.value(state);
    return new UnavailablePanel(int(state), action ? action->text() : QString(),
                                info ? QLatin1String(info->icon) : QStringLiteral("info"), this);
}

// QMainWindow hides the screen left and deletes it later where it stands. Taken out of the window
// first, it was restyled as a window of its own (its lists of every person laid out again) only to
// be deleted.
void TarvoWindow::replaceCentralWidget(QWidget *form)
{
    // setCentralWidget() gives up the old widget, which during start-up is the splash screen, so
    // the pointer to it is cleared first. A null form is allowed and leaves the central area
    // empty.
    m_splash = nullptr;
    setCentralWidget(form);
}

// The one way to change the screen. The sender is there for the title: its tooltip becomes the
// title text. Without a sender the title has no addition, except for the monthly overview, which
// borrows the tooltip of its own action. The old screen stays in place until the new one is built.
void TarvoWindow::setGuiState(GUIStates state, QAction *sender, const QVariantMap &filter)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::setGuiState(%d)", int(state));
    // Removes a wait cursor the caller may have set, so that the one set below is the one taken
    // off at the end.
    QApplication::restoreOverrideCursor();
    const bool trace = Tarvo::debugLevel() > 2;
    if (trace) {
        qDebug("TarvoWindow::setGuiState() - sidebar: %p, dwHelp: %p", static_cast<void *>(m_sidebar),
               static_cast<void *>(m_dwHelp));
        qDebug("TarvoWindow::setGuiState() - before sidebar->setEnabled");
    }
    if (m_sidebar) {
        // Building a screen can hold up the event loop, so the sidebar is disabled and drawn that
        // way at once. This keeps a second click from starting another screen; the timer at the
        // end of this method lifts the lock.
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
    // The method is called from code too, not just by a click on the home entry, so the mark is
    // set to fit the state here.
    if (QAction *home = m_screenActions.value(GuiHome))
        home->setChecked(state == GuiHome);

    QWidget *form = nullptr;
    // No screen stands behind 0, 1, 10 and values above the last screen: everybody gets the
    // no-permission label there.
    const bool noScreen = state == GuiNone || state == GuiBeginning || state == GuiReserved || int(state) > GuiBranches;
    // noScreen is tested first, so numbers without a screen do not reach the permission check.
    // GuiEmpty, if permitted, leaves the form null, and the central area becomes empty.
    if (noScreen || !adminHasAccess(uint(state)))
        form = createNoAccessLabel();
    else if (state != GuiEmpty) {
        if (trace && state == GuiHome)
            qDebug("TarvoWindow::setGuiState() - before create FormDashboard");
        form = buildScreen(state, filter);
    }
    // The context help accompanies every screen but the home screen, when it is switched on.
    const bool allowed = form && !qobject_cast<QLabel *>(form);
    // The help stays hidden for an empty area and for the no-permission label, which the cast
    // above recognises by its type. Without the ini key it is off.
    if (m_dwHelp && allowed && state != GuiHome && m_ini->value(QStringLiteral("GUI/contextHelp"), false).toBool())
        m_dwHelp->show();

    QString text = sender ? sender->toolTip() : QString();
    if (!sender && state == GuiMonthlyOverview)
        text = m_screenActions.value(GuiMonthlyOverview)->toolTip();
    setTitleText(text);
    if (form && !text.isEmpty())
        form->setWindowTitle(QStringLiteral("%1 - %2").arg(appCodeName(), text));

    replaceCentralWidget(form);
    m_currentGuiState = state;
    // The sidebar comes back a second later through setSidebarEnabled(), which first asks whether
    // the watch is holding the window.
    QTimer::singleShot(1000, this, &TarvoWindow::setSidebarEnabled);
    QApplication::restoreOverrideCursor();
}

void TarvoWindow::gotoGuiState(GUIStates state, const QVariantMap &filter)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::gotoGuiState(%d)", int(state));
    QAction *action = nullptr;
    // For these two screens the sidebar is brought in step with the jump. setChecked() does not
    // emit triggered(), so sidebarActionTriggered() is called by hand to close the sub-bar of the
    // group left. action->trigger() would not do, because the entry's slot opens the screen
    // without the filter.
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
    // A filter saved earlier for the same module is replaced. The whole map is written, and the
    // settings object stores it when it goes out of scope.
    m_filters.insert(module, data);
    QScopedPointer<QSettings> store(Shell::platformSettings());
    store->setValue(QStringLiteral("filters"), m_filters);
}

void TarvoWindow::setSidebarEnabled()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::setSidebarEnabled()");
    // The timer of setGuiState() can fire while the watch has the window disabled. The sidebar
    // then stays disabled, and setWorkingUiEnabled(true) brings it back on resumeWork.
    if (m_sidebar && !m_watch->holdsWindow())
        m_sidebar->setEnabled(true);
}

void TarvoWindow::setTitleText(const QString &text)
{
    // The bare text is remembered so that changeEvent() can put the title together again. With the
    // company "Alfa" and the text "Info" the title is "Alfa | <program> - Info"; in emergency mode
    // the company's name gives way to the mode's.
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
    // The group reports a click on any of its members, wherever the action is shown: in the
    // sidebar, in a sub-bar or in the menu. So one slot is enough to keep the sub-bars in step.
    connect(m_sidebarGroup, &QActionGroup::triggered, this, &TarvoWindow::sidebarActionTriggered);
    for (QAction *a : qAsConst(m_screenActions))
        m_sidebarGroup->addAction(a);
    // Not in m_screenActions, so the loop above does not reach it.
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
        // The button is judged by the permission for one screen of its group, the one that
        // activateGroup() opens first.
        button->setEnabled(adminHasAccess(uint(access)));
        // The slot finds its button through sender(). Called directly, with no signal behind it,
        // sender() is null and activateGroup() returns without doing anything.
        connect(button, &QAction::triggered, this, slot);
        groupButton(group) = button;
        m_sidebar->addAction(button);
    };
    auto addPlain = [this](GUIStates state) {
        QAction *a = m_screenActions.value(state);
        a->setEnabled(adminHasAccess(uint(state)));
        m_sidebar->addAction(a);
    };
    // The order of these calls is the order in the bar. The access tooltip can be set just after
    // its button is added, because addGroupButton() fills accGroupButton.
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
    // The spacer takes up the free height, so the progress bar sits at the lower end of the
    // sidebar.
    layout->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Preferred, QSizePolicy::Expanding));
    auto *progress = new QProgressBar(foot);
    progress->setObjectName(QStringLiteral("calcProgress"));
    progress->setTextVisible(false);
    progress->setMaximumHeight(14);
    progress->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    progress->setStyleSheet(QStringLiteral("QWidget{background-color: transparent; border: 1px solid gray;}"));
    progress->hide();
    layout->addWidget(progress);
    // The calculation drives the bar from here on, and the bar stays hidden until something shows
    // it. It belongs to the foot widget and goes with it.
    m_calc->setProgressBar(progress);
    m_sidebar->addWidget(foot);
    addToolBar(Qt::LeftToolBarArea, m_sidebar);
    QTimer::singleShot(1000, m_sidebar, &Sidebar::toggle);
}

// Returns a reference to the member, so the same function serves for reading and for storing:
// initSidebar() assigns the new button through it. A name that is neither "atten" nor "list" leads
// to the access group, here and in the three functions that follow.
QAction *&TarvoWindow::groupButton(const QString &group)
{
    if (group == QLatin1String("atten"))
        return attGroupButton;
    if (group == QLatin1String("list"))
        return lstGroupButton;
    return accGroupButton;
}

// Null while the group's sub-bar is closed. activateGroup() relies on that to avoid opening a
// second one.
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
    // Builds the bar but does not place it; activateGroup() puts it into the sidebar. The style
    // comes from m_sidebar, so initSidebar() must have run.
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
    // A click on the header works like a click on the first entry of the menu. value(0) gives null
    // for an empty menu, and the header then has no effect.
    if (QAction *first = actions.value(0))
        connect(header, &QAction::triggered, first, &QAction::trigger);
    // The bar shows the menu's own actions, not copies. Enabling one here changes the menu entry
    // too, and deleting the bar later leaves the actions alive. The header is different: it was
    // made by the bar and goes with it.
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
    // The variable is a reference to the member, so setting it to null marks the group as closed.
    // The deletion waits for the event loop, because this can run while a click is still being
    // handled.
    if (QToolBar *&bar = groupBar(group)) {
        bar->hide();
        bar->deleteLater();
        bar = nullptr;
    }
    // The header belongs to the bar that was just given up. Cleared, it is skipped by
    // retranslate().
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
    // The sub-bar goes in right before the group's button and the button is hidden, so the bar
    // appears in its place. hideGroupBar() shows the button again.
    m_sidebar->insertWidget(button, groupBar(group));
    button->setVisible(false);
    if (group == QLatin1String("list"))
        m_sidebar->update();
    m_sidebar->applyEntryStyle();
    // Triggering the first entry does two things: its own slot opens the screen, and the action
    // group calls sidebarActionTriggered(). Going from "atten" to "list", the list bar opens
    // first, then the employees entry is triggered, the attendance bar closes and currentGroup
    // becomes "list".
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
    // A click inside the open group leaves its sub-bar alone. When the group changes, just the bar
    // of the old group is closed; a group without one, such as "home", matches no branch.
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
    // No sender is passed, so the title stays without an addition on the home screen.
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
    // Opens the same screen as actionPristupy. The difference is the action passed on, whose
    // tooltip becomes the title.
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
    setSkin(TarvoGlobals::defaultStyleSheet);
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

// German in place of Chinese: there is no Chinese translation (the entry showed the Slovak texts),
// and the German one the resources carry could not be chosen.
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
    // The name is turned to lower case to form the resource path. If no such skin can be opened,
    // the method returns and the sheet in use stays.
    QFile file(QStringLiteral(":/skin/%1.qss").arg(skinName.toLower()));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.readAll();
    // The text ends at the first zero byte, if there is one; the bytes from there on do not belong
    // in the style sheet.
    const int zero = int(bytes.indexOf('\0'));
    if (zero >= 0)
        bytes.truncate(zero);
    qApp->setStyleSheet(QString::fromLatin1(bytes));
    // Needed when the skin is set from code, where no click has marked the menu entry.
    if (skinName.toLower() == QLatin1String("pagefold"))
        actionPagefold->setChecked(true);
    else if (skinName.toLower() == QLatin1String("darkorange"))
        actionDarkOrange->setChecked(true);
}

void TarvoWindow::changeLanguageTo(const QString &lng, bool save)
{
    // "DE" leads to the file tarvo_de.qm. One lying in the translations folder beside the program
    // goes before the one in the resources, so a translation can be replaced without building the
    // program again.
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
    // Reached when there is no readable file beside the program, and also when there is one that
    // does not load.
    if (!loaded)
        loaded = m_translator.load(base, path);
    if (!loaded)
        qWarning() << "TarvoWindow::changeLanguageTo(" << lng << save << ") path: " << path << " Translation NOT loaded!";
    else if (Tarvo::debugLevel())
        qDebug() << "TarvoWindow::changeLanguageTo(" << lng << save << ") path: " << path << " load OK:" << true;
    if (save)
        m_ini->setValue(QStringLiteral("global/language"), lng);
    // The code and the default locale are set before the texts are renewed below, so that dates
    // and numbers formatted on the way already follow the new language. loadToolkitTranslation()
    // reads m_language as well.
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
    // Called directly and not posted, so the window's texts are renewed before the method returns.
    // If the translator has also caused an event of its own, the second pass sets the same texts
    // again.
    changeEvent(&event);
}

// Qt's own translation (qtbase_xx) for the program's language, beside the program or Qt's.
void TarvoWindow::loadToolkitTranslation()
{
    const QString base = QStringLiteral("qtbase_") + m_language.toLower();
    QString dir = Shell::programDir() + QStringLiteral("/translations");
    // Both lookups use one folder: the program's own if it holds a readable file for this
    // language, otherwise the folder of the Qt installation.
    if (!QFileInfo(QStringLiteral("%1/%2.qm").arg(dir, base)).isReadable())
        dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Taken out before loading, so that no translation of the former language stays in use if the
    // new one is missing. Removing a translator that is not installed does nothing.
    QCoreApplication::removeTranslator(&m_qtTranslator);
    QCoreApplication::removeTranslator(&m_qtExtraTranslator);
    qDebug() << "Using localization:" << m_language;
    if (!m_qtTranslator.load(base, dir))
        qWarning() << "Translation" << base << "from" << dir << "not loaded!";
    else if (m_qtTranslator.isEmpty())
        qInfo() << "Translation" << base << "from" << dir << "is empty: Qt's own texts are its source texts";
    else if (!QCoreApplication::installTranslator(&m_qtTranslator))
        qWarning() << "Translation" << base << "from" << dir << "not installed!";
    else
        qInfo() << "Installed translation" << base << "from" << dir;
    // Qt searches the translator installed last first, so the texts of this file go before those
    // of qtbase where both have one.
    if (m_qtExtraTranslator.load(QStringLiteral("qtplatform_") + m_language.toLower(), QStringLiteral(":/translations")))
        QCoreApplication::installTranslator(&m_qtExtraTranslator);
}

void TarvoWindow::changeEvent(QEvent *event)
{
    if (Tarvo::debugLevel() > 2)
        qDebug() << "TarvoWindow::changeEvent() type:" << event->type();
    // menuProgram is set in createActions(). Testing it keeps an early event from reaching
    // retranslate() before the menus are known.
    if (event->type() == QEvent::LanguageChange && menuProgram) {
        retranslate();
        if (m_startupFinished)
            setTitleText(m_titleText);
        // The message still shown, in the new language for the rest of its time (it kept the
        // language it was shown in).
        const qint64 rest = m_lastStatusTimeout > 0 ? m_lastStatusTimeout - m_lastStatusShown.elapsed() : 0;
        // A message with a timeout of 5000 that has been up for 2000 ms has 3000 left; after 6000
        // ms the rest is negative and nothing is shown. A timeout of 0 gives a rest of 0, and the
        // message stays. If the bar now shows another text, that one is left alone.
        if (m_lastStatus.translatable() && !m_lastStatusMessage.isEmpty()
            && statusBar()->currentMessage() == m_lastStatusMessage && (m_lastStatusTimeout == 0 || rest > 0)) {
            // Shown on the bar directly and not through showStatusText(), which would start the
            // clock again. This way a second change of language still counts from the first
            // showing, and the colour of an error stays.
            m_lastStatusMessage = m_lastStatus.text();
            statusBar()->showMessage(m_lastStatusMessage, int(rest));
        }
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
// Service and database watch

void TarvoWindow::setIsServer()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::setIsServer()");
    // A first answer, taken from the installation. checkConfig() withdraws it if the database
    // turns out to be on another machine.
    m_isServer = ConnectionWatch::checkServerInst();
    qInfo("isServer: %s", m_isServer ? "YES" : "NO");
}

void TarvoWindow::applyServiceState(int state, qint64 time)
{
    // The state and the tooltip set here are read again by createHomePanel() for the service card,
    // so that the card and the status bar agree.
    m_serviceState = state;
    m_serviceLabel->setPixmap(QPixmap(QStringLiteral(":/images/servicestate_%1.png").arg(qBound(0, state, 4))));
    const QString when = QLocale().toString(QDateTime::fromSecsSinceEpoch(time), QLocale::ShortFormat);
    // The time is in seconds since the epoch and appears in the program's locale. State 0 does not
    // use it; 2 and 3 share one text, and 4 is handled by the default branch.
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
    // The status bar is left out, so messages about the connection are still shown normally while
    // the rest is disabled. The central widget and the sidebar may not exist yet, hence the tests.
    menuBar()->setEnabled(enabled);
    if (centralWidget())
        centralWidget()->setEnabled(enabled);
    if (m_sidebar)
        m_sidebar->setEnabled(enabled);
}

