// The main window against the private database: start-up, login, navigation, background
// recalculation and the service watch.
#include "menuplugininterface.h"
#include "connectaccountwidget.h"
#include "failwidget.h"
#include "currentadmin.h"
#include "daysofrest.h"
#include "formadmini.h"
#include "globaldefaults.h"
#include "processglobals.h"
#include "schemasetup.h"
#include "shellconfig.h"
#include "shellwidgets.h"
#include "taskbar.h"
#include "tarvodbmigrator.h"
#include "tarvowindow.h"
#include "testdatabase.h"
#include "timehelpers.h"
#include "uiservices.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolBar>
#include "programstate.h"
#include <QMenu>
#include <QMenuBar>
#include <QKeySequence>
#include "adminauth.h"
#include <QtTest>

#include <QElapsedTimer>
#include <QThread>

#include <functional>
#include <thread>

#include "adminscreens.h"

namespace {

using TestDb::scalar;
using TestDb::exec;

// Runs `hook` with each message's text once it has been answered: what may happen while a real
// box waits for the user.
class HookedUi : public RecordingUiServices
{
public:
    using RecordingUiServices::message;
    // Empty until a test sets it; message() checks for that before calling. It may call back into
    // the window, which is how a test gets a watch tick while a box is open.
    std::function<void(const QString &)> hook;
    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        // The answer is fixed before the hook runs, so nothing the hook does can change what this
        // box returns; the caller sees the answer once the hook is done.
        const QMessageBox::StandardButton answer =
            RecordingUiServices::message(parent, icon, title, text, buttons, defaultButton);
        if (hook)
            hook(text);
        return answer;
    }
};

} // namespace

// The slots run in the order of declaration and depend on it. freshDatabaseIsMigratedAtStart opens
// m_db and m_window, the slots up to reconnectFailingAgainEndsTheWatch work on that one window and
// on rows left by earlier slots, and from startRefused on the slots delete it and start windows of
// their own. A slot that is moved may find other rows, another screen or no window.
class TestTarvoWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    QSqlDatabase m_db; // the test's own connection to the fresh database
    // Owned here. Null until the first start succeeds and again once a later slot has deleted it;
    // the slots that share the window skip when it is null.
    TarvoWindow *m_window = nullptr;
    // Collects the message boxes and hands out the answers queued in buttonAnswers. It lives
    // through all the slots, so a test that counts messages clears it before its start.
    RecordingUiServices *m_ui = nullptr;

    void writeIni(const QString &dbName)
    {
        // A failed write marks the running test as failed but returns from this helper alone; the
        // caller goes on with its next line.
        QVERIFY(WindowTest::writeIni(m_data.path(), dbName, {{QStringLiteral("global/debugLevel"), 0}}));
    }

    // Starts a window on the database; the login makes the first administrator current.
    TarvoWindow *startWindow(bool expectOk = true, bool *quit = nullptr,
                             const std::function<void(TarvoWindow *)> &beforeStart = {})
    {
        // The order counts. prepare() comes first so that beforeStart can replace what it sets,
        // and both come before start(), because much of what the tests listen to is sent while the
        // start is still running. quitFunction is set after beforeStart, so one set there would be
        // overwritten.
        auto *w = new TarvoWindow(QStringLiteral("sk"));
        WindowTest::prepare(w);
        if (beforeStart)
            beforeStart(w);
        // A request to quit is noted instead of ending the test program. The pointer is copied
        // into the function, so the bool behind it has to live as long as the window can still ask
        // to quit.
        w->quitFunction = [quit]() {
            if (quit)
                *quit = true;
        };
        // Null tells the caller that the start did not end as expected. With expectOk false, a
        // window that is returned is one whose start was refused, and the caller still owns it and
        // can look at what it shows.
        if (!WindowTest::start(w, expectOk)) {
            delete w;
            return nullptr;
        }
        return w;
    }

private slots:
    void initTestCase()
    {
        // Registered before the first window exists; everyScreenOpens expects a FormAdmini behind
        // the administrators' state.
        registerAdministratorScreens();
        // The same directory that writeIni() writes to, and where two later slots edit or remove
        // tarvo.ini. It has to be set before a window reads its settings.
        WindowTest::useDataDirectory(m_data.path());
        m_ui = new RecordingUiServices;
    }

    void cleanupTestCase()
    {
        // The window goes before the recorder, so that a message raised while it is being
        // destroyed still finds a receiver. After the slots that replace the window the pointer
        // may be null, which delete accepts.
        delete m_window;
        delete m_ui;
    }

    void freshDatabaseIsMigratedAtStart()
    {
        m_db = TestDb::create(QStringLiteral("shell_fresh"), QStringLiteral("shelltest"));
        // Without a database the outcome depends on the surroundings: a failure where one is
        // required, otherwise a skip. In both cases m_window stays null and the slots that share
        // it skip as well.
        if (!m_db.isOpen()) {
            if (TestDb::mustHaveDatabase())
                QFAIL(qPrintable(TestDb::lastError()));
            QSKIP("no test database");
        }
        writeIni(TestDb::databaseName(QStringLiteral("shell_fresh")));
        // Proof that the start below begins with nothing: whatever tables are found afterwards
        // were created by it.
        QCOMPARE(scalar(m_db, QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = DATABASE()")), 0);

        // The cursor at each step of the splash progress: the working window is built under
        // the wait cursor, from the plug-ins to the calculation.
        QList<int> cursors;
        // Connected through beforeStart because the splash steps are sent during the start, before
        // startWindow() returns. A step without an override cursor is recorded as -1, a value
        // outside Qt's cursor shapes.
        m_window = startWindow(true, nullptr, [&cursors](TarvoWindow *w) {
            connect(w, &TarvoWindow::incrementSplashProgress, w, [&cursors] {
                const QCursor *c = QApplication::overrideCursor();
                cursors << (c ? int(c->shape()) : -1);
            });
        });
        QVERIFY(m_window);
        // The checks below count from the end of the list and need three entries. With five steps
        // they would read indexes 3 and 4 for the wait cursor and index 2 for the step before it;
        // counting from the end leaves earlier steps free to change in number.
        QVERIFY2(cursors.size() >= 3, qPrintable(QString::number(cursors.size())));
        // After the login, before the plug-ins; after the calculation, before the home screen.
        QCOMPARE(cursors.mid(cursors.size() - 2), (QList<int>{int(Qt::WaitCursor), int(Qt::WaitCursor)}));
        // The step before the last two still has no override cursor, so the wait cursor is set
        // between that step and the next one, not during the login.
        QCOMPARE(cursors.at(cursors.size() - 3), -1);
        // Override cursors form a stack in Qt; a single set without its restore would leave one
        // here and keep the hourglass over the finished window.
        QVERIFY(!QApplication::overrideCursor());
        // A lower bound, not an exact count, so that a migration which adds a table does not break
        // the test.
        QVERIFY(scalar(m_db, QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = DATABASE()")) > 30);
        QCOMPARE(scalar(m_db, QStringLiteral("SELECT COUNT(*) FROM vars WHERE name = 'ver_db'")), 1);
        // Zero covers both ways in which no update is running: the row is absent, or it is there
        // with the value 0.
        QCOMPARE(scalar(m_db, QStringLiteral("SELECT COUNT(*) FROM vars WHERE name = 'updateDbInProgress' AND value <> '0'")), 0);
        QCOMPARE(m_window->currentGuiState(), GuiHome);
        // Never below 1200 x 750, nor larger than the screen.
        const QRect avail = m_window->screen()->availableGeometry();
        QCOMPARE(TarvoWindow::smallestSize(), QSize(1200, 750));
        // The screen is applied last and therefore wins. With a size hint of 1100 x 800 the
        // minimum becomes 1200 x 800 on a screen with 1920 x 1040 available, but 1024 x 768 if
        // that is all the screen has.
        QCOMPARE(m_window->minimumSize(),
                 TarvoWindow::smallestSize().expandedTo(m_window->minimumSizeHint()).boundedTo(avail.size()));
        QCOMPARE(ProgramState::mainWindowSize(), m_window->size());
        // The window must be high enough for the sidebar's own minimum, unless the screen itself
        // is lower.
        QVERIFY(m_window->height() >= qMin(m_window->sidebarWidget()->minimumSizeHint().height(), avail.height()));
        QVERIFY(!m_window->emergencyMode());
        QVERIFY(m_window->modeLabel()->text().isEmpty());
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Tarvo"));
        QCOMPARE(m_window->adminLabel()->text(), QStringLiteral(" admin "));
        QVERIFY2(m_window->kalvetReady(), "the calculation plug-in is loaded from the plug-in folder");
        QVERIFY(m_window->recalcTimer()->isActive());
        QVERIFY(m_window->watchTimer()->isActive());
        QCOMPARE(m_window->lastStatusMessage(), QStringLiteral("Prihlásenie úspešné, prihlásený: admin"));
        // The program-wide values that start-up replaces.
        QSqlQuery version(m_db);
        // The expected version is read from the database instead of being written here, so a new
        // migration needs no change in this test.
        QVERIFY(version.exec(QStringLiteral("SELECT value FROM vars WHERE name = 'ver_db'")) && version.next());
        QCOMPARE(TarvoGlobals::dbVersionText, version.value(0).toString());
        QCOMPARE(TarvoGlobals::languageCode, QStringLiteral("SK"));
        QVERIFY(TarvoGlobals::programVersionNormalized != QLatin1String("?"));
        QVERIFY(!TarvoGlobals::kalvetVersion.isEmpty());
        // The catering plug-in of the program's plug-in folder: its item is open to the main
        // administrator.
        QCOMPARE(m_window->loadedMenuPlugins().size(), 1);
        QCOMPARE(m_window->loadedMenuPlugins().first()->name(), QStringLiteral("catering"));
        // The plug-in's name is the key that leads from the loaded plug-in to its sidebar item;
        // the menuInterface property checked at the end carries the same name.
        QAction *strava = m_window->menuPluginParentAction(QStringLiteral("catering"));
        QVERIFY(strava);
        QVERIFY(strava->isEnabled());
        // The sidebar item as the window's layout has it, from the first build on.
        QCOMPARE(strava->objectName(), QStringLiteral("actionStrava"));
        QCOMPARE(strava->text(), QStringLiteral("STRAVA"));
        QCOMPARE(strava->toolTip(), QStringLiteral("Stravovací systém (objednávanie a vydávanie stravy)"));
        QVERIFY(strava->isCheckable());
        QCOMPARE(strava->property("menuInterface").toString(), QStringLiteral("catering"));
    }

    void everyScreenOpens_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("shown");
        // Runs over plain numbers, not over the enumerators, so that values which name no screen
        // are tried too. What none of the branches below picks out keeps the text set here, so a
        // newly finished screen needs a branch of its own.
        for (int s = 0; s <= 23; ++s) {
            QString shown = QStringLiteral("unavailable");
            if (s == GuiNone || s == GuiBeginning || s == GuiReserved || s > GuiBranches)
                shown = QStringLiteral("noAccess");
            else if (s == GuiAdministrators)
                shown = QStringLiteral("FormAdmini");
            else if (s == GuiEmpty)
                shown = QStringLiteral("none");
            else if (s == GuiHome)
                shown = QStringLiteral("HomePanel");
            QTest::addRow("state %d", s) << s << shown;
        }
    }

    void everyScreenOpens()
    {
        if (!m_window)
            QSKIP("no window");
        QFETCH(int, state);
        QFETCH(QString, shown);
        // Some states may have no action. The null pointer is passed on to setGuiState() as it is,
        // and the title check further down is left out for them.
        QAction *action = m_window->screenAction(GUIStates(state));
        m_window->setGuiState(GUIStates(state), action);
        QCOMPARE(int(m_window->currentGuiState()), state);
        QWidget *central = m_window->centralWidget();
        // The empty state leaves the window without any central widget, so this branch has to come
        // before those that read from it.
        if (shown == QLatin1String("none")) {
            QVERIFY(!central);
        } else if (shown == QLatin1String("noAccess")) {
            QVERIFY(central);
            QCOMPARE(central->objectName(), QStringLiteral("noAccessLabel"));
        } else if (shown == QLatin1String("FormAdmini")) {
            QVERIFY(qobject_cast<FormAdmini *>(central));
        } else if (shown == QLatin1String("HomePanel")) {
            auto *home = qobject_cast<HomePanel *>(central);
            QVERIFY(home);
            // Active employees and groups of the new database, and its two administrators.
            QCOMPARE(home->cardValues().mid(0, 3), (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")}));
        } else {
            auto *panel = qobject_cast<UnavailablePanel *>(central);
            QVERIFY(panel);
            // One panel class serves all the unavailable states. Comparing the state it carries
            // shows that the panel was built for this row and is not the one left over from the
            // row before.
            QCOMPARE(panel->guiState(), state);
            QVERIFY(!panel->findChildren<QLabel *>().isEmpty());
        }
        // The title ends with the action's tooltip, not with its shorter text.
        if (action)
            QVERIFY(m_window->windowTitle().endsWith(QStringLiteral(" - ") + action->toolTip()));
        // The sidebar is disabled during the switch and enabled again a second later.
        QVERIFY(!m_window->sidebarWidget()->isEnabled());
        // Waiting for the sidebar in one row is enough; in each of the 24 rows it would add about
        // a second. The other rows go on to the next state while the sidebar is still disabled,
        // which does not stop setGuiState().
        if (state == GuiHome)
            QTRY_VERIFY_WITH_TIMEOUT(m_window->sidebarWidget()->isEnabled(), 3000);
    }

    void sidebarGroupsOpenAndClose()
    {
        if (!m_window)
            QSKIP("no window");
        Sidebar *sidebar = m_window->sidebarWidget();
        QVERIFY(sidebar);
        QAction *listButton = m_window->findChild<QAction *>(QStringLiteral("listGroupButton"));
        QVERIFY(listButton);
        QVERIFY(listButton->isEnabled());
        // Triggering a group's button does two things at once: it opens the group's bar in place
        // of the button, which is then hidden, and it switches to a screen of the group, here the
        // employees.
        listButton->trigger();
        QCOMPARE(m_window->currentGuiState(), GuiEmployees);
        QToolBar *bar = m_window->findChild<QToolBar *>(QStringLiteral("listBar"));
        QVERIFY(bar);
        QVERIFY(!listButton->isVisible());
        // A language switch renames the open group's header with its button.
        auto *header = bar->findChild<QAction *>(QStringLiteral("listHeader"));
        QVERIFY(header);
        QCOMPARE(header->text(), QStringLiteral("ZOZNAMY"));
        // header and listButton were fetched before the switch and are read again after it, so the
        // texts have to be changed on the existing actions; a bar that was rebuilt would leave
        // these pointers behind.
        m_window->changeLanguageTo(QStringLiteral("EN"), false);
        QCOMPARE(header->text(), QStringLiteral("LISTS"));
        QCOMPARE(listButton->text(), QStringLiteral("LISTS"));
        // Back to Slovak, because the tooltip of the access group is compared in that language
        // further down.
        m_window->changeLanguageTo(QStringLiteral("SK"), false);
        QCOMPARE(header->text(), QStringLiteral("ZOZNAMY"));
        // Another group's screen closes the open group.
        m_window->screenAction(GuiHome)->trigger();
        QCOMPARE(m_window->currentGuiState(), GuiHome);
        QVERIFY(listButton->isVisible());
        // The button is visible again at once, but the bar may need a turn of the event loop
        // before it is gone, hence the check that waits.
        QTRY_VERIFY(!m_window->findChild<QToolBar *>(QStringLiteral("listBar")));
        // The access group's header carries the access menu's tooltip.
        QAction *accessButton = m_window->findChild<QAction *>(QStringLiteral("accessGroupButton"));
        QVERIFY(accessButton);
        accessButton->trigger();
        QCOMPARE(m_window->currentGuiState(), GuiPassages);
        auto *accessHeader = m_window->findChild<QAction *>(QStringLiteral("accessHeader"));
        QVERIFY(accessHeader);
        QCOMPARE(accessHeader->toolTip(),
                 QStringLiteral("Prístupový systém (riadenie prístupu zamestnancov do priestorov na základe časových zón)"));
        m_window->screenAction(GuiHome)->trigger();
        QVERIFY(accessButton->isVisible());
        // Navigation from a form checks the screen's action.
        m_window->gotoGuiState(GuiSettings, {{QStringLiteral("pageNo"), 3}});
        QCOMPARE(m_window->currentGuiState(), GuiSettings);
        // gotoGuiState() is given no action, unlike setGuiState() in everyScreenOpens, so the
        // window has to find the action of the state by itself in order to tick it.
        QVERIFY(m_window->screenAction(GuiSettings)->isChecked());
    }

    void languageSwitch_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("unavailable");
        QTest::newRow("English") << QStringLiteral("EN") << QStringLiteral("HOME")
                                 << QStringLiteral("This module is not available in this version of Tarvo.");
        // Given in lower case on purpose for the checks: the ini file must keep "de" as it was
        // passed, while the program-wide code becomes "DE".
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("START")
                                << QStringLiteral("Dieses Modul ist in dieser Tarvo-Version nicht verfügbar.");
        // A code without a translation is still stored and becomes the current code; the texts
        // fall back to Slovak.
        QTest::newRow("no such translation") << QStringLiteral("ZH") << QStringLiteral("DOMOV")
                                             << QStringLiteral("Tento modul nie je v tejto verzii programu Tarvo dostupný.");
        // Has to stay the last row: it puts the shared window and the stored setting back to
        // Slovak for the slots that follow.
        QTest::newRow("Slovak") << QStringLiteral("SK") << QStringLiteral("DOMOV")
                                << QStringLiteral("Tento modul nie je v tejto verzii programu Tarvo dostupný.");
    }

    void languageSwitch()
    {
        if (!m_window)
            QSKIP("no window");
        QFETCH(QString, code);
        QFETCH(QString, home);
        QFETCH(QString, unavailable);
        // The rows share one window, so each one switches from the language of the row before.
        // Texts left over from the last language would show up here.
        m_window->changeLanguageTo(code, true);
        QCOMPARE(m_window->screenAction(GuiHome)->text(), home);
        // The text comes from a static function, without a panel being open: what is checked is
        // the translation now in force, not a label.
        QCOMPARE(UnavailablePanel::unavailableText(), unavailable);
        QCOMPARE(m_window->iniSettings()->value(QStringLiteral("global/language")).toString(), code);
        QCOMPARE(TarvoGlobals::languageCode, code.toUpper());
    }

    // No language stored: the system locale's language, also with a region, picks the program's
    // translation, the ticked menu entry and Qt's own texts.
    void firstStartTakesTheLocaleLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("en-GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "EN" << "actionLngEnglish" << "HOME" << "Cancel";
        QTest::newRow("de-AT") << QLocale(QLocale::German, QLocale::Austria) << "DE" << "actionLngGerman" << "START" << "Abbrechen";
        QTest::newRow("de-CH") << QLocale(QLocale::German, QLocale::Switzerland) << "DE" << "actionLngGerman" << "START" << "Abbrechen";
        // No translation exists for French, so the program's own language, Slovak, is taken. The
        // empty last column means that Qt's button text is not checked in this row.
        QTest::newRow("fr-FR") << QLocale(QLocale::French, QLocale::France) << "SK" << "actionLngSlovak" << "DOMOV" << QString();
        // No locale chosen (LANG unset or "C"): English.
        QTest::newRow("C") << QLocale::c() << "EN" << "actionLngEnglish" << "HOME" << "Cancel";
    }

    void firstStartTakesTheLocaleLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, code);
        QFETCH(QString, action);
        QFETCH(QString, home);
        QFETCH(QString, cancel);
        {
            // languageSwitch has stored a language, and a stored one would win over the locale.
            // The block ends the life of the settings object, whose destructor writes the removal
            // to the file before the new window reads it.
            QSettings ini(m_data.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
            ini.remove(QStringLiteral("global/language"));
        }
        // A default-constructed QLocale is a copy of the current default, so this keeps the locale
        // to go back to.
        const QLocale before;
        QLocale::setDefault(locale);
        QCOMPARE(TarvoWindow::languageOf(QLocale()), code);
        // The locale's name, as the window was given it before.
        QScopedPointer<TarvoWindow> w(new TarvoWindow(QLocale().bcp47Name()));
        // The default locale is program-wide and the shared window lives on, so it is put back as
        // soon as the constructor has used it.
        QLocale::setDefault(before);
        QCOMPARE(TarvoGlobals::languageCode, code);
        QCOMPARE(w->screenAction(GuiHome)->text(), home);
        auto *ticked = w->findChild<QAction *>(action);
        QVERIFY(ticked);
        QVERIFY(ticked->isChecked());
        // The translation context belongs to Qt, not to the program, so this shows that Qt's own
        // catalogue was switched along with the program's.
        if (!cancel.isEmpty())
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }

    // The menu bar as the window's layout has it: menus, their entries in order, shortcuts,
    // states and the screen titles taken from the tooltips.
    void menusOfTheWindow()
    {
        if (!m_window)
            QSKIP("no window");
        // Turns a menu into a list of names that can be compared in one go. A submenu is listed
        // under the menu's object name, not under that of the action which opens it. The separator
        // test comes first, and hidden entries are listed too.
        auto names = [](const QList<QAction *> &actions) {
            QStringList result;
            for (QAction *a : actions)
                result << (a->isSeparator() ? QStringLiteral("-") : a->menu() ? a->menu()->objectName() : a->objectName());
            return result;
        };
        QCOMPARE(names(m_window->menuBar()->actions()),
                 (QStringList{"menuProgram", "menuDochadzka", "menuAccess", "menuZoznamy", "menuNastavenia", "menuPomoc"}));
        auto menu = [this](const char *name) { return m_window->findChild<QMenu *>(QLatin1String(name)); };
        QCOMPARE(names(menu("menuProgram")->actions()), QStringList{"actionQuit"});
        QCOMPARE(names(menu("menuDochadzka")->actions()),
                 (QStringList{"actionMesacnyPrehlad", "actionPlan", "actionPristupy", "actionUzavierka"}));
        QCOMPARE(names(menu("menuAccess")->actions()), (QStringList{"actionPristupy2", "actionTZAssign", "actionTimezones"}));
        QCOMPARE(names(menu("menuZoznamy")->actions()),
                 (QStringList{"actionZamestnanci", "actionSkupiny", "actionPobocky", "actionPrerusenia", "actionTerms",
                              "actionAdministratori", "actionBranches", "actionHolidays", "actionFondy"}));
        QCOMPARE(names(menu("menuNastavenia")->actions()),
                 (QStringList{"menuVzh_ad", "menuJazyk", "-", "actionNastavenia", "actionToggleMenu"}));
        // A submenu is found in the same way as a menu of the bar, since findChild() searches
        // through all levels below the window.
        QCOMPARE(names(menu("menuVzh_ad")->actions()), (QStringList{"actionPagefold", "-", "actionEditStyleSheet"}));
        QCOMPARE(names(menu("menuPomoc")->actions()), QStringList{"actionOprograme"});
        QCOMPARE(menu("menuAccess")->title(), QStringLiteral("Prístupový sys."));
        auto action = [this](const char *name) { return m_window->findChild<QAction *>(QLatin1String(name)); };
        QCOMPARE(action("actionSkupiny")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(action("actionToggleMenu")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+M")));
        // Present but not shown: names() listed this entry in menuZoznamy above, so its place in
        // the order is fixed although the user does not see it.
        QVERIFY(!action("actionPobocky")->isVisible());
        // This action belongs to the window but stands in none of the lists compared above.
        QVERIFY(!action("actionDarkOrange")->isEnabled());
        QVERIFY(action("actionPagefold")->isChecked());
        // The monthly overview opened without a sender is titled after its entry's tooltip.
        m_window->setGuiState(GuiMonthlyOverview);
        QVERIFY(m_window->windowTitle().endsWith(QStringLiteral(" - Mesačný prehľad dochádzky")));
        // The slots after this one start from the home screen.
        m_window->setGuiState(GuiHome);
    }

    // Refresh below 5 s counts as 5 s, 0 stops it; an interval of 0 or less keeps the
    // recalculation period.
    void timerRules()
    {
        if (!m_window)
            QSKIP("no window");
        QTimer *refresh = m_window->autoRefreshTimer();
        // 1 and 4 are raised to the floor of 5 s, and 5 is already on it. 65535 is the largest
        // value a quint16 can hold; as 65535000 ms it still fits the timer's int. The timer is
        // checked to be running after each value, because one of them might have stopped it.
        for (const auto &[seconds, ms] : {std::pair{1, 5000}, {4, 5000}, {5, 5000}, {65535, 65535000}}) {
            m_window->setAutoRefreshInterval(quint16(seconds));
            QCOMPARE(refresh->interval(), ms);
            QVERIFY(refresh->isActive());
        }
        m_window->setAutoRefreshInterval(0);
        QVERIFY(!refresh->isActive());
        // Starts the timer that the 0 above has stopped, so the shared window does not stay
        // without its refresh.
        m_window->setAutoRefreshInterval(10);
        m_window->setKalvetInterval(30);
        QCOMPARE(m_window->recalcTimer()->interval(), 30000);
        // Both values must leave the 30 s untouched: a 0 taken literally would make the timer fire
        // without pause.
        m_window->setKalvetInterval(0);
        m_window->setKalvetInterval(-1);
        QCOMPARE(m_window->recalcTimer()->interval(), 30000);
        // An hour is longer than the slots need, so no calculation begins by itself in the middle
        // of a later check.
        m_window->setKalvetInterval(3600);
    }

    // The periodic check reaches the screens; the update check's answer reaches them too.
    void periodicCheckReachesTheScreens()
    {
        if (!m_window)
            QSKIP("no window");
        // The spies sit on the object that the screens listen to, not on the window, so they prove
        // the whole way from the timer or the window's signal to a screen.
        QSignalSpy checks(m_window->hostSignals(), &ScreenHostSignals::periodicCheck);
        QSignalSpy updates(m_window->hostSignals(), &ScreenHostSignals::updatesChecked);
        // start(20) also replaces the timer's interval. The old one is kept here and set again as
        // soon as a tick has arrived; otherwise the watch would run fifty times a second through
        // the slots that follow.
        const int interval = m_window->watchTimer()->interval();
        m_window->watchTimer()->start(20);
        QTRY_VERIFY(checks.count() > 0);
        m_window->watchTimer()->start(interval);
        // The test sends the answer itself, so no update check is made. The -1 has to come out at
        // the other end unchanged, and exactly once.
        emit m_window->check4updatesDone(-1);
        QCOMPARE(updates.count(), 1);
        QCOMPARE(updates.first().first().toInt(), -1);
    }

    void heartbeatOfTheService_data()
    {
        // Both columns count seconds back from now, and -1 means that the row is not written at
        // all.
        QTest::addColumn<qint64>("aliveAgo");
        QTest::addColumn<qint64>("stoppedAgo");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("no heartbeat") << qint64(-1) << qint64(-1) << 0 << QStringLiteral("Stav služby Virto: nezámy");
        // The expected tooltips are beginnings: the time that follows depends on when the test
        // runs and is compared separately.
        QTest::newRow("fresh") << qint64(20) << qint64(-1) << 4 << QStringLiteral("Stav služby Virto: aktívna (posledná aktivita ");
        QTest::newRow("ten minutes") << qint64(600) << qint64(-1) << 3 << QStringLiteral("Stav služby Virto: neaktívna (posledná aktivita ");
        QTest::newRow("an hour") << qint64(3600) << qint64(-1) << 2 << QStringLiteral("Stav služby Virto: neaktívna (posledná aktivita ");
        // The same heartbeat as in the row before, an hour old, but with a stop recorded 60 s ago.
        // The later stop decides: state 1 instead of 2.
        QTest::newRow("stopped by hand") << qint64(3600) << qint64(60) << 1 << QStringLiteral("Stav služby Virto: manuálne zastavená od ");
    }

    void heartbeatOfTheService()
    {
        if (!m_window)
            QSKIP("no window");
        QFETCH(qint64, aliveAgo);
        QFETCH(qint64, stoppedAgo);
        QFETCH(int, state);
        QFETCH(QString, tooltip);
        // Read once, so that the values written to the database and the time expected in the
        // tooltip come from the same second.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Rows written for the previous case would still be there; without this, "no heartbeat"
        // could meet an old one.
        QVERIFY(exec(m_db, QStringLiteral("DELETE FROM vars WHERE name IN ('VIRTO.alive', 'stopVirto.time')")));
        if (aliveAgo >= 0)
            QVERIFY(exec(m_db, QStringLiteral("INSERT INTO vars (name, value) VALUES ('VIRTO.alive', ?)"), {now - aliveAgo}));
        if (stoppedAgo >= 0)
            QVERIFY(exec(m_db, QStringLiteral("INSERT INTO vars (name, value) VALUES ('stopVirto.time', ?)"), {now - stoppedAgo}));
        // The check is called directly instead of waiting for the watch timer, so the state can be
        // read on the next line.
        m_window->checkGoneAway();
        QCOMPARE(m_window->serviceState(), state);
        QVERIFY2(m_window->serviceStateLabel()->toolTip().startsWith(tooltip), qPrintable(m_window->serviceStateLabel()->toolTip()));
        if (aliveAgo >= 0) {
            // A stop made by hand puts its own time into the tooltip in place of the last
            // heartbeat: in the last row that is now - 60, not now - 3600. Without a heartbeat no
            // time is expected at all.
            const qint64 shownTime = stoppedAgo >= 0 ? now - stoppedAgo : now - aliveAgo;
            // In the program's locale (the window sets it from its language).
            const QString when = QLocale().toString(QDateTime::fromSecsSinceEpoch(shownTime), QLocale::ShortFormat);
            QVERIFY(m_window->serviceStateLabel()->toolTip().contains(when));
        }
    }

    void backgroundRecalculationRunsThePlugin()
    {
        if (!m_window)
            QSKIP("no window");
        QVERIFY(m_window->kalvetReady());
        QVERIFY(exec(m_db, QStringLiteral("INSERT INTO `groups` (name, flexi) VALUES ('Office', 0)")));
        const qint64 gid = scalar(m_db, QStringLiteral("SELECT MAX(gid) FROM `groups`"));
        // Midnight in local time twenty days ago, which gives the run some past days to calculate.
        // editedDayIsRecalculated later picks one of them.
        const qint64 begin = QDateTime(QDate::currentDate().addDays(-20), QTime(0, 0)).toSecsSinceEpoch();
        QVERIFY(exec(m_db, QStringLiteral("INSERT INTO people (uid, pid, name, surname, gid, status, `begin`) VALUES (1, 1, 'Ada', 'Nová', ?, 1, ?)"),
                     {gid, begin}));
        // The person was added after the login, so the list of people in curAdmin has to be loaded
        // again before it contains uid 1.
        QVERIFY(loadAdminPeopleIds());
        QCOMPARE(curAdmin.peopleUids, QStringLiteral("1"));

        // Has to exist before the timer fires, or the change to active at the beginning of the run
        // would be missed.
        QSignalSpy active(m_window, &TarvoWindow::kalvetActiveChanged);
        // One second, so the run starts by the way it takes in daily use, through the timer, and
        // not by a direct call.
        m_window->setKalvetInterval(1);
        m_window->recalcTimer()->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_window->lastStatusMessage(), QStringLiteral("Dochádzka bola prepočítaná"), 60000);
        // A live switch of the language shows the message in the new language while it stays.
        for (const auto &[code, shown] : {std::pair{"EN", "Attendance recalculated"}, std::pair{"DE", "Anwesenheit neu berechnet"},
                                          std::pair{"SK", "Dochádzka bola prepočítaná"}}) {
            // No new status message is sent here: the one already on display has to be translated
            // again. Slovak comes last, so the shared window ends in the language the later slots
            // compare with.
            m_window->changeLanguageTo(QLatin1String(code), false);
            QCOMPARE(m_window->statusBar()->currentMessage(), QString::fromUtf8(shown));
        }
        // The status text comes before the run's end is handled: wait for that.
        QTRY_VERIFY(active.size() >= 2);
        QCOMPARE(active.first().first().toBool(), true);
        QTRY_VERIFY(!m_window->kalvetActive());
        QVERIFY(scalar(m_db, QStringLiteral("SELECT COUNT(*) FROM atten WHERE uid = 1")) > 0);
        // The run stopped the timers while it ran and started them again.
        QTRY_VERIFY(m_window->recalcTimer()->isActive());
        QTRY_VERIFY(m_window->watchTimer()->isActive());
        // Undoes the one-second period from above. start() then makes the hour count from now.
        m_window->setKalvetInterval(3600);
        m_window->recalcTimer()->start();
        // The taskbar button showed the run with the sidebar's bar, full at the end, then hidden.
        TaskbarProgress *taskbar = m_window->taskbarButton()->progress();
        QCOMPARE(taskbar->value(), taskbar->maximum());
        QTRY_VERIFY(!taskbar->isVisible());
        QVERIFY(!taskbar->isStopped());
    }

    // A failed run stays on the taskbar button, full and stopped, while the sidebar's bar goes;
    // the next run takes it up again; a run with nothing to do hides both.
    void failedRunStaysOnTheTaskbar()
    {
        if (!m_window || !m_window->taskbarButton())
            QSKIP("no window");
        TaskbarProgress *taskbar = m_window->taskbarButton()->progress();
        auto *bar = m_window->findChild<QProgressBar *>(QStringLiteral("calcProgress"));
        QVERIFY(bar);
        // An empty range, as for a run whose length is not yet known. Nothing can be shown as full
        // in it, which is why the failure further down has to bring a range of its own to the
        // taskbar: 10 of 10.
        m_window->setProgressMaximum(0);
        m_window->setProgressVisible(true);
        QVERIFY(taskbar->isVisible());
        // A negative code with a text reports a failure. The English text is not shown as it is:
        // the status must contain the Slovak word for a timeout.
        m_window->noNeedCalculation(-1, QStringLiteral("Request timeout (aborted)"));
        // isHidden() tells whether the bar itself was hidden; isVisible() would also be false if
        // merely a parent were not shown.
        QVERIFY(bar->isHidden());
        QVERIFY(taskbar->isVisible());
        QVERIFY(taskbar->isStopped());
        QCOMPARE(taskbar->maximum(), 10);
        QCOMPARE(taskbar->value(), 10);
        QVERIFY(m_window->lastStatusMessage().contains(QStringLiteral("vypršal")));
        m_window->setProgressVisible(true);
        // Without arguments the same method means that there was nothing to calculate: no failure
        // is kept, so both bars go and the status line is emptied.
        m_window->noNeedCalculation();
        QVERIFY(bar->isHidden());
        QVERIFY(!taskbar->isVisible());
        QVERIFY(m_window->lastStatusMessage().isEmpty());
    }

    // A day changed in the day dialog reaches the window as "calculate from this day" (the
    // monthly overview passes the day on); the run that follows recalculates that very day.
    void editedDayIsRecalculated()
    {
        // Uses the person and the days that backgroundRecalculationRunsThePlugin has left; without
        // them there is nothing to recalculate.
        if (!m_window || !scalar(m_db, QStringLiteral("SELECT COUNT(*) FROM atten WHERE uid = 1")))
            QSKIP("no calculated person");
        const QDate date = QDate::currentDate().addDays(-3);
        // Days are stored by the seconds of their local midnight, so this one number finds the day
        // in every query below.
        const qint64 day = QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
        // The starting point has to be zero, or the total above zero at the end would prove
        // nothing. COALESCE is needed because SUM over no rows gives NULL.
        QCOMPARE(scalar(m_db, QStringLiteral("SELECT COALESCE(SUM(total), 0) FROM atten WHERE uid = 1 AND `date` = ?"), {day}), 0);
        // A manual interval of work, as the day dialog adds it (no trigger marks the day).
        QVERIFY(exec(m_db, QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES (1, 1, ?, 28800, 1)"),
                     {QDateTime(date, QTime(8, 0)).toSecsSinceEpoch()}));
        // Without a run: the day itself is marked, the person is due from the day before and no
        // longer held by a calculation.
        QVERIFY(exec(m_db, QStringLiteral("UPDATE people SET calc = 1 WHERE uid = 1")));
        // Called through the interface that the screens use. With false the day is marked and
        // nothing is started, which lets the marks be read before a run changes them.
        static_cast<ScreenHost *>(m_window)->calculateFrom(1, uint(day), false);
        QVERIFY(!m_window->kalvetActive());
        QCOMPARE(scalar(m_db, QStringLiteral("SELECT ok FROM atten WHERE uid = 1 AND `date` = ?"), {day}), -1);
        QCOMPARE(scalar(m_db, QStringLiteral("SELECT lastCalc FROM people WHERE uid = 1")), tsPrevDayStart(day));
        QCOMPARE(scalar(m_db, QStringLiteral("SELECT calc FROM people WHERE uid = 1")), 0);

        // Created after the marking call, so the two changes awaited below belong to the run that
        // the next line starts.
        QSignalSpy active(m_window, &TarvoWindow::kalvetActiveChanged);
        static_cast<ScreenHost *>(m_window)->calculateFrom(1, uint(day), true);
        // Both parts are needed: before the run begins the window is inactive as well, so the
        // count of changes tells a finished run from one that has not started.
        QTRY_VERIFY_WITH_TIMEOUT(active.size() >= 2 && !m_window->kalvetActive(), 60000);
        QVERIFY(scalar(m_db, QStringLiteral("SELECT total FROM atten WHERE uid = 1 AND `date` = ?"), {day}) > 0);
    }

    // With TARVO_SCREENSHOT=file.png the main window after login is saved as a picture.
    void screenshotOfMainWindow()
    {
        // Normally skipped. It also adds people and groups to the shared database, so the data
        // that later slots find differs when the variable is set.
        const QString path = qEnvironmentVariable("TARVO_SCREENSHOT");
        if (path.isEmpty() || !m_window)
            QSKIP("TARVO_SCREENSHOT not set");
        QVERIFY(exec(m_db, QStringLiteral("INSERT INTO `groups` (name, flexi) VALUES ('Výroba', 0), ('Sklad', 0)")));
        const char *const names[][2] = {{"Ján", "Kováč"}, {"Mária", "Horváthová"}, {"Peter", "Baláž"}, {"Zuzana", "Tóthová"},
                                        {"Martin", "Varga"}, {"Eva", "Nagyová"}, {"Tomáš", "Szabó"}};
        // Starts above uid 1, which backgroundRecalculationRunsThePlugin has used; the seven
        // people get 10 to 16, each number serving as pid too.
        uint uid = 10;
        for (const auto &n : names) {
            QVERIFY(exec(m_db, QStringLiteral("INSERT INTO people (uid, pid, name, surname, gid, status) VALUES (?, ?, ?, ?, 1, 1)"),
                         {uid, uid, QString::fromUtf8(n[0]), QString::fromUtf8(n[1])}));
            ++uid;
        }
        // REPLACE works whether or not the heartbeat slot has left a row. The check after it makes
        // the window read the new time at once.
        QVERIFY(exec(m_db, QStringLiteral("REPLACE INTO vars (name, value) VALUES ('VIRTO.alive', ?)"),
                     {QDateTime::currentSecsSinceEpoch()}));
        m_window->checkGoneAway();
        m_window->resize(1280, 800);
        m_window->setGuiState(GuiHome);
        // The sidebar reaches its full width only after a while and is disabled for a second by
        // the switch to the home screen; a picture taken before both waits are over would show it
        // narrow or greyed.
        QTRY_COMPARE_WITH_TIMEOUT(m_window->sidebarWidget()->width(), int(Sidebar::wideWidth), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->sidebarWidget()->isEnabled(), 3000);
        QVERIFY(m_window->grab().save(path));
    }

    void failedWatchQueryDoesNotDisableForGood()
    {
        if (!m_window)
            QSKIP("no window");
        // Copies of a QSqlDatabase share one connection, so closing this copy takes the connection
        // away from the window, and open() further down gives it back.
        QSqlDatabase db = m_window->database();
        db.close();
        m_window->checkGoneAway();
        QVERIFY(!m_window->sidebarWidget()->isEnabled());
        QVERIFY(!m_window->recalcTimer()->isActive());
        QVERIFY(m_window->lastStatusMessage().startsWith(QStringLiteral("Chyba spojenia s databázovým serverom")));
        QVERIFY2(m_window->watchTimer()->isActive(), "the watch goes on");
        // A print that ends (the closure's cards) does not start the calculation behind it.
        QTRY_VERIFY(!m_window->kalvetActive());
        // The pair that surrounds a print. Its second half normally lets the calculation go on,
        // but must not do so while the database is away.
        m_window->pauseAutoCalc(true);
        m_window->pauseAutoCalc(false);
        QVERIFY(!m_window->recalcTimer()->isActive());
        QVERIFY(db.open());
        // One successful check is enough to enable the window and the calculation timer again,
        // without a new login.
        m_window->checkGoneAway();
        QVERIFY(m_window->sidebarWidget()->isEnabled());
        QVERIFY(m_window->centralWidget()->isEnabled());
        QVERIFY(m_window->recalcTimer()->isActive());
    }

    // The server drops the window's connection during the watch's query; the reconnected
    // connection fails the watch's check again, twice, and the user gives up: the failure screen
    // stays, the watch ends, and no question is asked inside another.
    void reconnectFailingAgainEndsTheWatch()
    {
        if (!m_window)
            QSKIP("no window");
        // No calculation run holds the watch back.
        QTRY_VERIFY(!m_window->kalvetActive());
        // While it exists, this recorder receives the window's messages instead of m_ui, and its
        // hook acts between an answer and the window's next step.
        HookedUi ui;
        // Declared after ui and therefore run before ui is destroyed: the shared recorder is back
        // in place before the temporary one goes, on any way out of the slot.
        const auto reinstall = qScopeGuard([this]() { UiServices::install(m_ui); });
        QSqlQuery q(m_window->database());
        // Asked on the window's own connection, because the server reports the number of the
        // connection that asks. KILL needs it below.
        QVERIFY(q.exec(QStringLiteral("SELECT CONNECTION_ID()")) && q.next());
        const qint64 windowConnection = q.value(0).toLongLong();
        // Covers an early exit by a failed check: the lock is released and the table gets its name
        // back, or the slots after this one would find no vars. When the slot has already renamed
        // it, there is no vars_away left to rename.
        const auto restore = qScopeGuard([this]() {
            exec(m_db, QStringLiteral("UNLOCK TABLES"));
            exec(m_db, QStringLiteral("RENAME TABLE IF EXISTS vars_away TO vars"));
        });
        // The watch's query waits for the table; the server then ends the connection under it.
        QVERIFY(exec(m_db, QStringLiteral("LOCK TABLES vars WRITE")));
        const QString source = m_db.connectionName();
        bool killed = false;
        // The window's check blocks this thread until its connection dies, so somebody else has to
        // end it.
        std::thread killer([source, windowConnection, &killed]() {
            {
                // A Qt database connection may be used only in the thread that made it, so the
                // thread clones one by name. The inner block destroys the connection and its query
                // before removeDatabase(), which wants nobody to hold them any more.
                QSqlDatabase db = QSqlDatabase::cloneDatabase(source, QStringLiteral("killer"));
                if (db.open()) {
                    QSqlQuery wait(db);
                    QElapsedTimer timer;
                    timer.start();
                    bool waiting = false;
                    // Polls every 20 ms until the server lists the window's connection as waiting
                    // for the table. Killing it earlier would hit it between two queries, not
                    // under one. The limit of 20 s lets join() return even if the wait never
                    // shows.
                    while (!waiting && timer.elapsed() < 20000) {
                        waiting = wait.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = %1 "
                                                           "AND STATE LIKE '%metadata lock%'").arg(windowConnection))
                                  && wait.next() && wait.value(0).toInt() > 0;
                        if (!waiting)
                            QThread::msleep(20);
                    }
                    // True only if the waiting query was seen and the server accepted the KILL;
                    // the check after join() reads it when the thread has finished.
                    killed = waiting && wait.exec(QStringLiteral("KILL %1").arg(windowConnection));
                }
            }
            QSqlDatabase::removeDatabase(QStringLiteral("killer"));
        });
        int ticks = 0;
        // At the first box the lock is lifted, or the reconnected check would just wait behind it
        // again. The table is renamed instead, so the check now fails at once although the
        // connection is good.
        ui.hook = [this, &ticks](const QString &text) {
            if (text.startsWith(QStringLiteral("Spojenie s databázou bolo stratené"))) {
                QVERIFY(exec(m_db, QStringLiteral("UNLOCK TABLES")));
                QVERIFY(exec(m_db, QStringLiteral("RENAME TABLE vars TO vars_away")));
            }
            // A watch tick while the box is open.
            if (ticks++ < 3)
                m_window->checkGoneAway();
        };
        // Yes to the lost connection, Yes to the first repeat, No to the second. The table stays
        // away throughout, so both attempts fail.
        ui.buttonAnswers << QMessageBox::Yes << QMessageBox::Yes << QMessageBox::No;
        m_window->checkGoneAway();
        killer.join();
        QVERIFY(killed);
        const QString retry = QStringLiteral("Spojenie s databázou sa nepodarilo obnoviť!\n\nMám sa znova pokúsiť obnoviť spojenie?");
        // The list is compared as a whole: a question asked inside another would appear as an
        // additional entry.
        QCOMPARE(ui.texts(), (QStringList{QStringLiteral("Spojenie s databázou bolo stratené, mám sa pokúsiť obnoviť spojenie?"),
                                          retry, retry}));
        QVERIFY(qobject_cast<FailWidget *>(m_window->centralWidget()));
        QVERIFY(!m_window->watchTimer()->isActive());
        QVERIFY(!m_window->recalcTimer()->isActive());

        // The database answers again: a check that still comes (the timer started by another
        // path) does not bring the window back behind the failure screen.
        QVERIFY(exec(m_db, QStringLiteral("RENAME TABLE vars_away TO vars")));
        // The timer is started by hand to imitate such a path, and the check itself has to stop it
        // again.
        m_window->watchTimer()->start();
        m_window->checkGoneAway();
        QVERIFY(!m_window->watchTimer()->isActive());
        QVERIFY(!m_window->recalcTimer()->isActive());
        QVERIFY(!m_window->menuBar()->isEnabled());
        QVERIFY(!m_window->sidebarWidget()->isEnabled());
        QVERIFY(qobject_cast<FailWidget *>(m_window->centralWidget()));
        QCOMPARE(ui.messages.size(), 3);
        // Nor does the end of a print behind the failure screen.
        m_window->pauseAutoCalc(false);
        QVERIFY(!m_window->recalcTimer()->isActive());
    }

    // A workstation does not start while another program updates the database; the database
    // check answered with "Yes" ends the program.
    void startRefused_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        // The flag stands alone here, without the updateDbInProgress.session row that
        // updateFlagOfAKilledRun adds. Such a flag counts as a running update even though nobody
        // holds the lock.
        QTest::newRow("update in progress")
            << QStringLiteral("REPLACE INTO vars (name, value) VALUES ('updateDbInProgress', '1')")
            << QStringLiteral("Prebieha aktualizácia databázy, alebo je zapnutý režim údržby servera - program bude ukončený!");
        // The version is stored as 2.0.1000.0 and shown as 2.0.1000.00: the last part is filled up
        // to two digits in the message.
        QTest::newRow("newer program recorded")
            << QStringLiteral("REPLACE INTO vars (name, value) VALUES ('ver_tarvo', '2.0.1000.0')")
            << QStringLiteral("Databáza je určená k novšej verzii programu Tarvo (2.0.1000.00)!");
    }

    void startRefused()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        delete m_window;
        // Cleared right after the delete, since cleanupTestCase deletes the pointer again and the
        // next row of this slot does so as well.
        m_window = nullptr;
        // The length of the row's tag makes the name: "update in progress" gives shell_refused18
        // and "newer program recorded" gives shell_refused22. A further row needs a tag of another
        // length to get a database of its own.
        const QString name = QStringLiteral("shell_refused%1").arg(QLatin1String(QTest::currentDataTag()).size());
        QSqlDatabase db = TestDb::create(name, name);
        if (!db.isOpen())
            QSKIP("no test database");
        QString error;
        // The database is built at the current schema first, so the one thing that can stop the
        // start is the row that setup adds.
        QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
        QVERIFY(exec(db, setup));
        writeIni(TestDb::databaseName(name));
        m_ui->clear();
        m_ui->buttonAnswers << QMessageBox::Yes;
        bool quit = false;
        // Kept out of m_window, which stays null, so the refused window goes at the end of the
        // row.
        QScopedPointer<TarvoWindow> w(startWindow(false, &quit));
        QVERIFY(w);
        QVERIFY(quit);
        QCOMPARE(m_ui->messages.size(), 1);
        // The beginning is enough for the comparison, as the message may go on with further text.
        QVERIFY2(m_ui->messages.first().text.startsWith(message), qPrintable(m_ui->messages.first().text));
        QVERIFY(!w->startupFinished());
        QVERIFY(!w->recalcTimer()->isActive());
    }

    // The update flag of a migration run whose program was killed: nobody holds the run's lock, so
    // a workstation starts, clears the flag and says so; while the run's session lives it refuses.
    void updateFlagOfAKilledRun()
    {
        delete m_window;
        m_window = nullptr;
        const QString name = QStringLiteral("shell_staleflag");
        QSqlDatabase db = TestDb::create(name, name);
        if (!db.isOpen())
            QSKIP("no test database");
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
        // Here the flag comes with the number of a session. That is what lets the start find out
        // that the run behind it no longer exists.
        QVERIFY(exec(db, QStringLiteral("REPLACE INTO vars (name, value) VALUES ('updateDbInProgress', '1'), "
                                        "('updateDbInProgress.session', '4711')")));
        writeIni(TestDb::databaseName(name));
        // Left to the server to evaluate, so that the name follows from the database in use. The
        // MD5 keeps it at 16 + 32 = 48 characters, however long the database's name is.
        const QString lock = QStringLiteral("CONCAT('tarvodb_migrate_', MD5(DATABASE()))");

        // The run still lives (this connection holds its lock): the start is refused.
        QVERIFY(exec(db, QStringLiteral("SELECT GET_LOCK(%1, 0)").arg(lock)));
        m_ui->clear();
        bool quit = false;
        {
            // The inner block destroys the refused window before the second start, so two windows
            // never share the settings and the database.
            QScopedPointer<TarvoWindow> w(startWindow(false, &quit));
            QVERIFY(w);
            QVERIFY(quit);
            QCOMPARE(m_ui->messages.size(), 1);
            QVERIFY(m_ui->messages.first().text.startsWith(QStringLiteral("Prebieha aktualizácia databázy")));
        }
        // From here on nothing but the flag's rows is left, as after a program that was killed.
        QVERIFY(exec(db, QStringLiteral("SELECT RELEASE_LOCK(%1)").arg(lock)));

        // Its session gone, the flag blocks nobody.
        m_ui->clear();
        quit = false;
        // Declared before the window, so it is destroyed after it and the connected function has a
        // valid list for as long as the window can send.
        QStringList status;
        QScopedPointer<TarvoWindow> w(startWindow(true, &quit, [&status](TarvoWindow *win) {
            QObject::connect(win, &TarvoWindow::sigStatusMessage, win,
                             [&status](const QString &text) { status << text; });
        }));
        QVERIFY(w);
        QVERIFY(!quit);
        QVERIFY(w->startupFinished());
        // Other boxes may appear during a successful start; just the refusal must not be among
        // them.
        for (const auto &m : std::as_const(m_ui->messages))
            QVERIFY2(!m.text.startsWith(QStringLiteral("Prebieha aktualizácia databázy")), qPrintable(m.text));
        QVERIFY2(status.contains(QStringLiteral("Príznak prebiehajúcej aktualizácie databázy ostal po prerušenej "
                                                "aktualizácii - žiadna aktualizácia neprebieha, príznak bol zrušený")),
                 qPrintable(status.join(QLatin1Char('\n'))));
        // The pattern covers the flag and its session row alike: neither may be left with a value
        // other than 0.
        QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM vars WHERE name LIKE 'updateDbInProgress%' AND value <> '0'")), 0);
    }

    // A migration tracker that cannot be read ends the start on the failure path; the status
    // names no count of migrations.
    void unreadableMigrationTrackerFailsTheStart()
    {
        delete m_window;
        m_window = nullptr;
        const QString name = QStringLiteral("shell_badtracker");
        QSqlDatabase db = TestDb::create(name, name);
        if (!db.isOpen())
            QSKIP("no test database");
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
        // The table stays but loses the column that the migrations are looked up by, so reading it
        // fails. That differs from an empty tracker, which would simply make all migrations
        // pending.
        QVERIFY(exec(db, QStringLiteral("ALTER TABLE tarvodb_migrations CHANGE version name VARCHAR(255) NOT NULL")));
        writeIni(TestDb::databaseName(name));
        m_ui->clear();
        QStringList status;
        QScopedPointer<TarvoWindow> w(startWindow(false, nullptr, [&status](TarvoWindow *win) {
            QObject::connect(win, &TarvoWindow::sigStatusMessage, win,
                             [&status](const QString &text) { status << text; });
        }));
        QVERIFY(w);
        QVERIFY(!w->startupFinished());
        QCOMPARE(w->lastStatusMessage(), QStringLiteral("Databázové migrácie sa nepodarilo aplikovať!"));
        // The message about applying migrations announces work to be done, and nothing can be
        // known about that when the tracker cannot be read.
        for (const QString &text : std::as_const(status))
            QVERIFY2(!text.startsWith(QStringLiteral("Aplikujem databázové migrácie")), qPrintable(text));
    }

    // Another program is migrating the database when a workstation starts: the window says that
    // it waits and is drawn meanwhile, and goes on once the other program is done.
    void startWaitsForAnotherProgramsMigration()
    {
        delete m_window;
        m_window = nullptr;
        const QString name = QStringLiteral("shell_lockwait");
        QSqlDatabase db = TestDb::create(name, name);
        if (!db.isOpen())
            QSKIP("no test database");
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
        // Takes one entry out of the tracker, so that this migration counts as pending and the
        // start has a reason to ask for the lock.
        QVERIFY(exec(db, QStringLiteral("DELETE FROM tarvodb_migrations WHERE version = 'M202403060945_ignore_time_shift'")));
        writeIni(TestDb::databaseName(name));
        const QString lock = QStringLiteral("CONCAT('tarvodb_migrate_', MD5(DATABASE()))");
        QVERIFY(exec(db, QStringLiteral("SELECT GET_LOCK(%1, 0)").arg(lock)));
        // Short, so that a start that waits without a word fails here instead of hanging.
        const int timeout = TarvoDbMigrator::lockTimeoutSeconds();
        TarvoDbMigrator::setLockTimeoutSeconds(20);
        m_ui->clear();
        QStringList waits;
        // The start runs to its end inside this call, so the lock can be released only from within
        // it, by a function that the window's own messages trigger.
        QScopedPointer<TarvoWindow> w(startWindow(true, nullptr, [&](TarvoWindow *win) {
            QObject::connect(win, &TarvoWindow::sigStatusMessage, win, [&](const QString &text) {
                if (!text.startsWith(QStringLiteral("Databázu aktualizuje iný program")))
                    return;
                waits << text;
                // Released at the second message, not the first: this proves that the message is
                // repeated during the wait. As the count is compared with exactly 2, the release
                // happens once, and the check below expects no third message.
                if (waits.size() == 2)
                    exec(db, QStringLiteral("SELECT RELEASE_LOCK(%1)").arg(lock));
            });
        }));
        TarvoDbMigrator::setLockTimeoutSeconds(timeout);
        QVERIFY(w);
        QVERIFY(w->startupFinished());
        QCOMPARE(waits.size(), 2);
        // The first message comes before any time has passed, and its second number is the timeout
        // set above.
        QCOMPARE(waits.first(), QStringLiteral("Databázu aktualizuje iný program, čakám (0 s / 20 s).."));
        // The wait alone is not enough: the pending migration must have been applied after the
        // lock became free.
        QCOMPARE(TarvoDbMigrator::pendingMigrationCount(db), 0);
        QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM vars WHERE name = 'updateDbInProgress' AND value <> '0'")), 0);
    }

    // A database with the older calendar and a locked September 2025 is mended at the start:
    // the administrator with full rights who logs in is told once of the day left in the locked
    // month; one without full rights is not.
    void olderCalendarIsMendedAtStart()
    {
        delete m_window;
        m_window = nullptr;
        const QString name = QStringLiteral("shell_daysofrest");
        QSqlDatabase db = TestDb::create(name, name);
        if (!db.isOpen())
            QSKIP("no test database");
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
        // Local midnight again, the form in which the calendar and the attendance rows store a
        // day.
        const qint64 sep2025 = QDate(2025, 9, 1).startOfDay().toSecsSinceEpoch();
        const qint64 nov2026 = QDate(2026, 11, 17).startOfDay().toSecsSinceEpoch();
        QVERIFY(exec(db, QStringLiteral("INSERT INTO holidays (`date`, name) VALUES (?, 'Deň ústavy Slovenskej republiky'), "
                                        "(?, 'Deň boja za slobodu a demokraciu')"),
                     {sep2025, nov2026}));
        // A person no longer employed, whose September 2025 is blocked, not locked (not
        // calculated at the start).
        QVERIFY(exec(db, QStringLiteral("INSERT INTO people (uid, pid, begin, status, surname, name) "
                                        "VALUES (1, 1, 0, 0, 'Horváth', 'Ján')")));
        // The month is written as year and month in one number, 202509 for September 2025. This
        // row is what makes the month a closed one for this person.
        QVERIFY(exec(db, QStringLiteral("INSERT INTO atten_month (uid, `month`, `status`, days, locks) "
                                        "VALUES (1, 202509, 100, 30, 90)")));
        // Her blocked 1 September 2025 carries the holiday.
        QVERIFY(exec(db, QStringLiteral("INSERT INTO atten (uid, `date`, `month`, dom, hid, ok, `lock`, freeDay) "
                                        "SELECT 1, `date`, 202509, 1, hid, 1, 100, 1 FROM holidays WHERE `date` = ?"),
                     {sep2025}));
        // Her 17 November 2026 was edited by hand, its fund unknown: listed to check.
        QVERIFY(exec(db, QStringLiteral("INSERT INTO atten (uid, `date`, `month`, dom, hid, ok, man, freeDay) "
                                        "SELECT 1, `date`, 202611, 17, hid, 1, 1, 1 FROM holidays WHERE `date` = ?"),
                     {nov2026}));
        // The schema was created as current, with this migration recorded as done. Without its
        // entry the start runs it again, this time over the old calendar rows.
        QVERIFY(exec(db, QStringLiteral("DELETE FROM tarvodb_migrations WHERE version = ?"),
                     {QLatin1String(DaysOfRest::migrationName)}));
        writeIni(TestDb::databaseName(name));
        m_ui->clear();
        QScopedPointer<TarvoWindow> w(startWindow());
        QVERIFY(w);
        // One of the two is left: 17 November 2026 goes from the calendar, while 1 September 2025
        // stays for the person whose month is closed.
        QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM holidays WHERE `date` IN (?, ?)"), {sep2025, nov2026}), 1);
        // Filters by title, since a start can show other messages too. The list is built anew at
        // each call, so it follows m_ui->clear().
        const auto told = [this]() {
            QStringList texts;
            for (const auto &m : std::as_const(m_ui->messages))
                if (m.title == QStringLiteral("Dni pracovného pokoja"))
                    texts << m.text;
            return texts;
        };
        QCOMPARE(told().size(), 1);
        // The day, the month and the person it is kept for; the month is closed, which it is
        // whatever its closure state (blocked here), not "locked".
        QVERIFY2(told().first().contains(QStringLiteral(":\n\n01.09.2025  Deň ústavy Slovenskej republiky (09/2025: Horváth Ján)\n\n"
                                                        "Sviatkom ostávajú len uvedeným zamestnancom v uvedenom mesiaci, ktorý je "
                                                        "pre nich v uzávierke uzavretý (skontrolovaný, schválený, zamknutý alebo "
                                                        "blokovaný); ich dochádzka toho mesiaca sa neprepočítala.")),
                 qPrintable(told().first()));
        QVERIFY2(told().first().endsWith(QStringLiteral("skontrolujte ich:\n\n17.11.2026  Horváth Ján (Deň boja za slobodu a demokraciu)")),
                 qPrintable(told().first()));
        QCOMPARE(m_ui->messages.last().icon, QMessageBox::Warning);
        // Two entries for one message, the day that was kept and the day to be checked by hand.
        // Both are marked with the administrator who saw them.
        QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM migration_log WHERE shownBy = ?"), {curAdmin.aid}), 2);
        m_ui->clear();
        // Nothing is told a second time, because the entries are marked as shown.
        w->showDaysOfRestLeft();
        QVERIFY(told().isEmpty());

        // Not yet told, and an administrator who may only look logs in first.
        QVERIFY(exec(db, QStringLiteral("UPDATE migration_log SET shown = NULL, shownBy = NULL")));
        // curAdmin is program-wide. The copy allows its status to be lowered for one call and set
        // back afterwards.
        const AdminRecord admin = curAdmin;
        curAdmin.status = 1;
        w->showDaysOfRestLeft();
        QVERIFY(told().isEmpty());
        // Staying silent must not count as having told: both entries remain open for an
        // administrator with full rights, who is told on the next call.
        QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM migration_log WHERE shown IS NULL")), 2);
        curAdmin = admin;
        w->showDaysOfRestLeft();
        QCOMPARE(told().size(), 1);
    }

    // An administrator without a usable e-mail address is asked for one; cancelling the
    // administrator dialog ends the start.
    void loginNeedsAnEmailAddress()
    {
        delete m_window;
        m_window = nullptr;
        const QString name = QStringLiteral("shell_mail");
        QSqlDatabase db = TestDb::create(name, name);
        if (!db.isOpen())
            QSKIP("no test database");
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
        // Has a name, an @ and a host, but no dot in the host; the start must treat it as unusable
        // all the same.
        QVERIFY(exec(db, QStringLiteral("UPDATE admins SET mail = 'someone@nowhere' WHERE aid = 1")));
        writeIni(TestDb::databaseName(name));
        m_ui->clear();
        bool quit = false;
        auto *w = new TarvoWindow(QStringLiteral("sk"));
        WindowTest::prepare(w);
        QStringList dialogs;
        // Replaces the running of a dialog: the class name is noted and the dialog is cancelled at
        // once, so nothing waits for a user.
        w->execDialog = [&dialogs](QDialog *dialog) {
            dialogs << QString::fromLatin1(dialog->metaObject()->className());
            return int(QDialog::Rejected);
        };
        // Loads the administrator afresh from the database, so that the address set above is the
        // one the login sees. A failed load counts as a failed login.
        w->loginFunction = []() {
            AdminRecord admin;
            if (!AdminAuth::loadAdmin(1, &admin))
                return false;
            AdminAuth::makeCurrent(admin);
            return true;
        };
        w->quitFunction = [&quit]() { quit = true; };
        QScopedPointer<TarvoWindow> guard(w);
        QVERIFY(WindowTest::start(w, false));
        QVERIFY(quit);
        // Exactly one dialog: after the cancel the start gives up and does not ask again.
        QCOMPARE(dialogs, QStringList{QStringLiteral("DialogAdmin")});
        QStringList texts;
        for (const auto &m : qAsConst(m_ui->messages))
            texts << m.text;
        QVERIFY2(texts.contains(QStringLiteral("Vaša e-mailová adresa nieje platná - pre pokračovanie je potrebné zadať "
                                               "korektnú e-mailovú adresu!")),
                 qPrintable(texts.join(u'|')));
        QVERIFY(texts.contains(QStringLiteral("Prihlásenie nebolo úspešné - program sa ukončí!")));
    }

    // An ini file without keys: the installation step runs, the database is opened without the
    // retry question and a workstation shows the account-connection screen when it cannot be
    // reached.
    void emptySettingsShowTheAccountConnectionScreen()
    {
        delete m_window;
        m_window = nullptr;
        // The slots before have written this file. It is removed after the old window is gone, so
        // that window cannot write its settings back over the removal.
        QFile::remove(m_data.filePath(QStringLiteral("tarvo.ini")));
        m_ui->clear();
        QScopedPointer<TarvoWindow> w(startWindow(false));
        QVERIFY(w);
        QVERIFY(m_ui->messages.isEmpty());
        QVERIFY(w->centralWidget());
        QVERIFY(qobject_cast<ConnectAccountWidget *>(w->centralWidget()));
        // The server's own error text follows and differs between systems, so the fixed beginning
        // is compared.
        QVERIFY(w->lastStatusMessage().startsWith(QStringLiteral("Nepodarilo sa pripojiť k databáze, SQL chyba:")));
        QVERIFY(!w->watchTimer()->isActive());
    }

    void outdatedDatabaseOffersEmergencyMode()
    {
        delete m_window;
        m_window = nullptr;
        QSqlDatabase old = TestDb::create(QStringLiteral("shell_old"), QStringLiteral("shellold"));
        if (!old.isOpen())
            QSKIP("no test database");
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(old, &error), qPrintable(error));
        // Older than the 22.03.21 that the message names as needed. Just the recorded version is
        // lowered; the tables themselves are current.
        QVERIFY(exec(old, QStringLiteral("UPDATE vars SET value = '20.01.01' WHERE name = 'ver_db'")));
        writeIni(TestDb::databaseName(QStringLiteral("shell_old")));
        m_ui->clear();
        // No declines ending the program, so the start goes on in emergency mode; in startRefused
        // the answer is Yes and the program ends.
        m_ui->buttonAnswers << QMessageBox::No;

        // An emergency start counts as a successful one, so startWindow() is called with its
        // defaults. The window is kept in m_window and deleted by cleanupTestCase.
        m_window = startWindow();
        QVERIFY(m_window);
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.first().title, QStringLiteral("Tarvo - problém s databázou"));
        QVERIFY(m_ui->messages.first().text.startsWith(QStringLiteral("Databáza je zastaralá (potrebná verzia databázy 22.03.21)!<br />")));
        QVERIFY(m_window->emergencyMode());
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Tarvo - núdzový režim!"));
        QCOMPARE(m_window->modeLabel()->text(), QStringLiteral(" núdzový režim! "));
        QVERIFY2(!m_window->kalvetReady(), "no calculation in emergency mode");
        // The calculation is off in both respects: the plug-in is not ready and the timer that
        // would call it does not run.
        QVERIFY(!m_window->recalcTimer()->isActive());
        QCOMPARE(m_window->currentGuiState(), GuiHome);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTarvoWindow)
#include "tst_tarvowindow.moc"
