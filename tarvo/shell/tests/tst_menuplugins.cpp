// Menu and shortcut plug-ins of the main window: folder, loading, options, sidebar group and
// pages, with test plug-ins copied into a plug-in folder of the test's own.
#include "currentadmin.h"
#include "menuplugininterface.h"
#include "processglobals.h"
#include "programstate.h"
#include "schemasetup.h"
#include "shellconfig.h"
#include "shellwidgets.h"
#include "shortcutplugininterface.h"
#include "tarvowindow.h"
#include "testdatabase.h"
#include "uiservices.h"
#include "windowtest.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

namespace {

using TestDb::exec;

// The interface is no QObject itself, so this casts across to the plug-in's other base, through
// which the recorded properties are read. Null stays null, so the result of pluginNamed() can be
// passed in unchecked.
QObject *pluginObject(MenuPluginInterface *plugin)
{
    return dynamic_cast<QObject *>(plugin);
}

// Returns null when no loaded plug-in has that name.
MenuPluginInterface *pluginNamed(TarvoWindow *w, const QString &name)
{
    for (MenuPluginInterface *p : w->loadedMenuPlugins())
        if (p->name() == name)
            return p;
    return nullptr;
}

} // namespace

// The tests start real main windows on one shared database and plug-in folder, and check both what
// the window shows and what the plug-ins recorded.
class TestMenuPlugins : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    QTemporaryDir m_plugins;
    QSqlDatabase m_db;
    QString m_dbName;
    RecordingUiServices *m_ui = nullptr;

    // Starts a window logged in as administrator `aid`. The caller owns the result, which is null
    // when the start fails.
    TarvoWindow *startWindow(quint8 aid)
    {
        auto *w = new TarvoWindow(QStringLiteral("sk"));
        WindowTest::prepare(w, aid);
        if (!WindowTest::start(w)) {
            delete w;
            return nullptr;
        }
        return w;
    }

private slots:
    void initTestCase()
    {
        WindowTest::useDataDirectory(m_data.path());
        m_ui = new RecordingUiServices;

        // The plug-in folder: two copies of one menu plug-in, another menu plug-in, a shortcut
        // plug-in, a library that is no plug-in and a file that is no library at all.
        const QDir built(qEnvironmentVariable("TARVO_SHELL_TEST_PLUGINS"));
        const QString catering = built.absoluteFilePath(QStringLiteral("libtst_cateringmenu.so"));
        QVERIFY(QFile::copy(catering, m_plugins.filePath(QStringLiteral("catering.so"))));
        QVERIFY(QFile::copy(catering, m_plugins.filePath(QStringLiteral("catering_copy.so"))));
        QVERIFY(QFile::copy(built.absoluteFilePath(QStringLiteral("libtst_reportsmenu.so")),
                            m_plugins.filePath(QStringLiteral("reports.so"))));
        QVERIFY(QFile::copy(built.absoluteFilePath(QStringLiteral("libtst_shortcutplugin.so")),
                            m_plugins.filePath(QStringLiteral("shortcut.so"))));
        QVERIFY(QFile::copy(built.absoluteFilePath(QStringLiteral("libtst_notaplugin.so")),
                            m_plugins.filePath(QStringLiteral("notaplugin.so"))));
        QFile broken(m_plugins.filePath(QStringLiteral("broken.so")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a library");
        broken.close();
        QVERIFY(QDir(m_plugins.path()).mkdir(QStringLiteral("pam")));
        // Has to be set before the first window starts, because the windows load their plug-ins
        // from this folder.
        Shell::setPluginRoot(m_plugins.path());

        m_db = TestDb::create(QStringLiteral("menuplugins"), QStringLiteral("menuplugins"));
        // Without a database the run is skipped, unless the environment demands one; then it
        // fails.
        if (!m_db.isOpen()) {
            if (TestDb::mustHaveDatabase())
                QFAIL(qPrintable(TestDb::lastError()));
            QSKIP("no test database");
        }
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(m_db, &error), qPrintable(error));
        m_dbName = TestDb::databaseName(QStringLiteral("menuplugins"));
        TestDb::Server server;
        QVERIFY(TestDb::server(&server));
        // The window opens its own connection from this file, so the settings have to name the
        // same server and database that m_db uses.
        QSettings ini(m_data.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("DB/host"), QStringLiteral("127.0.0.1"));
        ini.setValue(QStringLiteral("DB/port"), server.port);
        ini.setValue(QStringLiteral("DB/dbName"), m_dbName);
        ini.setValue(QStringLiteral("DB/user"), server.user);
        ini.setValue(QStringLiteral("DB/pass"), server.password);
        // This level is expected back as 1 from the shortcut action, the menu plug-ins and the
        // options map.
        ini.setValue(QStringLiteral("global/debugLevel"), 1);
        ini.setValue(QStringLiteral("ostrel/host"), QStringLiteral("127.0.0.1"));
        ini.setValue(QStringLiteral("ostrel/port"), 9);
        // Writes the file now, so that a window started later reads these values.
        ini.sync();
        QVERIFY(exec(m_db, QStringLiteral("INSERT INTO vars (name, value) VALUES ('companyName', 'Firma s.r.o.')")));
        // 4096 is 1 << 12, permission bit 12, so the cook may open the catering group and the
        // clerk may not.
        QVERIFY(exec(m_db, QStringLiteral("INSERT INTO admins (aid, login, status, perms) VALUES (2, 'clerk', 2, 0), (3, 'cook', 2, 4096)")));
    }

    void cleanupTestCase()
    {
        // The program state is global, so it is put back to normal at the end.
        ProgramState::setState(ProgramState::Normal);
        delete m_ui;
    }

    void folderBesideTheProgram_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("expected");
        // Creating this folder creates bin/plugins too, so the row also shows that the deeper
        // folder wins over its parent.
        QTest::newRow("plugins/tarvo") << "bin" << QStringList{"bin/plugins/tarvo"} << "bin/plugins/tarvo";
        QTest::newRow("plugins") << "bin" << QStringList{"bin/plugins"} << "bin/plugins";
        // For a program in a build folder such as Release or debug, the search begins one level
        // up.
        QTest::newRow("Release folder") << "x/Release" << QStringList{"x/plugins"} << "x/plugins";
        // With no plug-in folder the result is the folder where the search began: "x" here, not
        // "x/debug", and "bin" in the next row.
        QTest::newRow("debug without plugins") << "x/debug" << QStringList{} << "x";
        QTest::newRow("no plugins folder") << "bin" << QStringList{} << "bin";
    }

    void folderBesideTheProgram()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, folders);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QDir dir(root.path());
        QVERIFY(dir.mkpath(program));
        for (const QString &f : folders)
            QVERIFY(dir.mkpath(f));
        // Both sides are absolute paths, as the temporary root differs with every run.
        QCOMPARE(Shell::menuPluginDir(root.filePath(program)), QDir(root.filePath(expected)).absolutePath());
    }

    // The hidden built-in administrator: the shortcut plug-in is taken, one copy of a class,
    // every menu plug-in gets the database, debug level and options; the catering group opens
    // under its parent action and hands its pages to the window.
    void builtInAdministratorLoadsEverything()
    {
        if (!m_db.isOpen())
            QSKIP("no test database");
        // The expected warnings are registered before the window starts. Each one must appear or
        // the test fails. Either copy of the catering plug-in may be the one refused, so the
        // pattern accepts both file names.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Len jeden plugin rovnakej triedy je povoleny pre MenuPluginInterface - plugin 'catering(_copy)?\\.so' \\(ver\\. 1\\.2\\.3\\) nebude zavedeny!$")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not found parent action for menu plugin  \"reports\"$")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Plugin \"broken\\.so\" NOT loaded!")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Plugin \"notaplugin\\.so\" NOT loaded!")));
        QScopedPointer<TarvoWindow> w(startWindow(0));
        QVERIFY(w);

        QCOMPARE(w->loadedShortcutPlugins().size(), 1);
        // The plug-in made the action a child of the window, which is why findChild() reaches it.
        QAction *shortcut = w->findChild<QAction *>(QStringLiteral("testShortcutAction"));
        QVERIFY(shortcut);
        QCOMPARE(shortcut->property("debugLevel").toInt(), 1);

        // Five of the copied files are plug-in candidates for the menu or broken ones, but the two
        // catering copies count once, leaving catering and reports.
        QCOMPARE(w->loadedMenuPlugins().size(), 2);
        for (const QString &name : {QStringLiteral("catering"), QStringLiteral("reports")}) {
            QObject *plugin = pluginObject(pluginNamed(w.data(), name));
            QVERIFY2(plugin, qPrintable(name));
            QCOMPARE(plugin->property("debug").toInt(), 1);
            QCOMPARE(plugin->property("databaseName").toString(), m_dbName);
            // One call shows that starting the window hands over the options once and does not
            // repeat it.
            QCOMPARE(plugin->property("optionCalls").toInt(), 1);
            const QVariantHash options = plugin->property("options").toHash();
            QCOMPARE(options.value(QStringLiteral("adminID")).toInt(), 0);
            QCOMPARE(options.value(QStringLiteral("programState")).toInt(), 1);
            QCOMPARE(options.value(QStringLiteral("readOnly")).toBool(), false);
        }

        QAction *strava = w->menuPluginParentAction(QStringLiteral("catering"));
        QVERIFY(strava);
        QVERIFY(strava->isEnabled());
        // The reports plug-in is loaded but has no place in the sidebar, which matches the warning
        // expected above.
        QVERIFY(!w->menuPluginParentAction(QStringLiteral("reports")));
        QCOMPARE(w->currentGuiState(), GuiHome);

        strava->trigger();
        QToolBar *bar = w->menuPluginBar();
        QVERIFY(bar);
        // The bar holds a title followed by the two pages. The title is the menu's "Test catering"
        // in capitals.
        QCOMPARE(bar->actions().size(), 3);
        QCOMPARE(bar->actions().first()->text(), QStringLiteral("TEST CATERING"));
        // While the group is open, its parent action is hidden.
        QVERIFY(!strava->isVisible());
        // Opening the group shows its first page at once: the label the plug-in emitted is now the
        // central widget.
        auto *page = qobject_cast<QLabel *>(w->centralWidget());
        QVERIFY(page);
        QCOMPARE(page->text(), QStringLiteral("Page A"));
        QVERIFY(w->windowTitle().endsWith(QStringLiteral(" - Page A")));
        // A plug-in's page does not change the window's own GUI state, which stays at home.
        QCOMPARE(w->currentGuiState(), GuiHome);

        // Index 0 is the title and 1 is Page A, so 2 is Page B. Changing the page keeps the same
        // bar.
        bar->actions().at(2)->trigger();
        QCOMPARE(qobject_cast<QLabel *>(w->centralWidget())->text(), QStringLiteral("Page B"));
        QCOMPARE(w->menuPluginBar(), bar);

        // The home action closes the group and replaces the plug-in's page.
        QPointer<QToolBar> gone(bar);
        w->screenAction(GuiHome)->trigger();
        QVERIFY(!w->menuPluginBar());
        // The guarded pointer turns null when the bar is destroyed, so this proves it was deleted
        // and not just hidden.
        QVERIFY(gone.isNull());
        QVERIFY(strava->isVisible());
        QVERIFY(qobject_cast<HomePanel *>(w->centralWidget()));

        // Opened again, the group builds a new bar and a new page.
        strava->trigger();
        QVERIFY(w->menuPluginBar());
        QCOMPARE(qobject_cast<QLabel *>(w->centralWidget())->text(), QStringLiteral("Page A"));
    }

    void optionsMap_data()
    {
        // Writing needs both status 2 and program state 1. The first three rows lower the status,
        // the last one changes the program state alone.
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("programState");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("full access") << 2 << 1 << false;
        QTest::newRow("view only") << 1 << 1 << true;
        QTest::newRow("blocked") << 0 << 1 << true;
        QTest::newRow("emergency mode") << 2 << 2 << true;
    }

    void optionsMap()
    {
        if (!m_db.isOpen())
            QSKIP("no test database");
        QFETCH(int, status);
        QFETCH(int, programState);
        QFETCH(bool, readOnly);
        // The window is static, so all rows share it and each row changes just the state the
        // options are built from.
        static TarvoWindow *w = nullptr;
        if (!w) {
            w = startWindow(1);
            QVERIFY(w);
            connect(this, &QObject::destroyed, w, &QObject::deleteLater);
        }
        QVERIFY(w);
        // The current administrator is global. It is changed after the window has started, and
        // setMenuPluginsOptions() then has to pick up the new values.
        curAdmin.status = quint8(status);
        curAdmin.perms = 0x1234;
        ProgramState::setState(programState);
        w->setMenuPluginsOptions();
        // Restored before the comparisons, because a failing QCOMPARE leaves the function at once
        // and would carry emergency mode into the next tests.
        ProgramState::setState(ProgramState::Normal);
        for (MenuPluginInterface *p : w->loadedMenuPlugins()) {
            const QVariantHash options = pluginObject(p)->property("options").toHash();
            QCOMPARE(options.value(QStringLiteral("readOnly")).toBool(), readOnly);
            QCOMPARE(options.value(QStringLiteral("programState")).toInt(), programState);
            QCOMPARE(options.value(QStringLiteral("adminState")).toInt(), status);
            QCOMPARE(options.value(QStringLiteral("adminID")).toInt(), 1);
            QCOMPARE(options.value(QStringLiteral("adminPerms")).toUInt(), 0x1234u);
            QCOMPARE(options.value(QStringLiteral("companyName")).toString(), QStringLiteral("Firma s.r.o."));
            QCOMPARE(options.value(QStringLiteral("Dinora")).toBool(), false);
            QCOMPARE(options.value(QStringLiteral("debugLevel")).toInt(), 1);
        }
        // Administrator 1 is no hidden built-in one: no shortcut plug-in.
        QVERIFY(w->loadedShortcutPlugins().isEmpty());
        // Checks the window as well as the list: no action may remain from a plug-in that was
        // loaded and then dropped.
        QVERIFY(!w->findChild<QAction *>(QStringLiteral("testShortcutAction")));
    }

    // Administrators 2 and above: no shortcut plug-in; the catering group needs permission bit 12.
    void otherAdministrators_data()
    {
        QTest::addColumn<int>("aid");
        QTest::addColumn<bool>("cateringEnabled");
        // The two administrators come from initTestCase(): 2 has no permissions and 3 has bit 12.
        QTest::newRow("without catering right") << 2 << false;
        QTest::newRow("with catering right") << 3 << true;
    }

    void otherAdministrators()
    {
        if (!m_db.isOpen())
            QSKIP("no test database");
        QFETCH(int, aid);
        QFETCH(bool, cateringEnabled);
        // The scoped pointer deletes the window at the end of each row, also when a check fails
        // and returns early.
        QScopedPointer<TarvoWindow> w(startWindow(quint8(aid)));
        QVERIFY(w);
        QVERIFY(w->loadedShortcutPlugins().isEmpty());
        QVERIFY(!w->findChild<QAction *>(QStringLiteral("testShortcutAction")));
        // The missing right does not stop the plug-in from loading; it disables the action that
        // opens the group.
        QCOMPARE(w->loadedMenuPlugins().size(), 2);
        QCOMPARE(w->menuPluginParentAction(QStringLiteral("catering"))->isEnabled(), cateringEnabled);
    }
};

// The windows are widgets, so this test needs a full QApplication.
QTEST_MAIN(TestMenuPlugins)
#include "tst_menuplugins.moc"
