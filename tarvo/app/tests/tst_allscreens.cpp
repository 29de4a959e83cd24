// Every screen the program registers, opened in turn in the main window on a fresh database:
// each builds its form (no fallback panel where a screen is registered) and the window survives.
#include "adminauth.h"
#include "currentadmin.h"
#include "formdashboard.h"
#include "processglobals.h"
#include "screenregistry.h"
#include "screens.h"
#include "shellconfig.h"
#include "shellwidgets.h"
#include "tarvowindow.h"
#include "testdatabase.h"
#include "uiservices.h"

#include <QDialog>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestAllScreens : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    std::unique_ptr<RecordingUiServices> m_ui;
    std::unique_ptr<TarvoWindow> m_window;

private Q_SLOTS:
    void everyScreenOpens()
    {
        qputenv("TARVO_DATA_DIR", m_data.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_data.filePath(QStringLiteral("config")).toUtf8());
        Tarvo::setDataDirectory(m_data.path());
        Shell::setPluginRoot(qEnvironmentVariable("TARVO_PLUGIN_DIR"));
        m_ui = std::make_unique<RecordingUiServices>();
        TARVO_TEST_DATABASE(db, "allscreens");
        TestDb::Server server;
        QVERIFY(TestDb::server(&server));
        {
            QSettings ini(m_data.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("DB/host"), QStringLiteral("127.0.0.1"));
            ini.setValue(QStringLiteral("DB/port"), server.port);
            ini.setValue(QStringLiteral("DB/dbName"), TestDb::databaseName(QStringLiteral("allscreens")));
            ini.setValue(QStringLiteral("DB/user"), server.user);
            ini.setValue(QStringLiteral("DB/pass"), server.password);
            ini.setValue(QStringLiteral("ostrel/host"), QStringLiteral("127.0.0.1"));
            ini.setValue(QStringLiteral("ostrel/port"), 9);
        }
        registerScreens();
        m_window = std::make_unique<TarvoWindow>(QStringLiteral("sk"));
        TarvoWindow &window = *m_window;
        window.quitFunction = []() {};
        window.execDialog = [](QDialog *) { return int(QDialog::Rejected); };
        window.loginFunction = []() {
            AdminRecord admin;
            if (!AdminAuth::loadAdmin(1, &admin))
                return false;
            AdminAuth::makeCurrent(admin);
            return true;
        };
        QSignalSpy done(&window, &TarvoWindow::startupDone);
        window.show();
        QVERIFY(done.wait(60000));
        QVERIFY(done.first().first().toBool());
        // Full rights for every screen.
        curAdmin.status = 2;
        curAdmin.perms = 0xffff;
        int registered = 0;
        for (int state = GuiHome; state <= GuiBranches; ++state) {
            if (state == GuiReserved || state == GuiEmpty)
                continue;
            window.setGuiState(GUIStates(state));
            QCoreApplication::processEvents();
            QWidget *form = window.centralWidget();
            QVERIFY2(form, qPrintable(QString::number(state)));
            if (Shell::screenFactory(state)) {
                ++registered;
                QVERIFY2(!qobject_cast<UnavailablePanel *>(form),
                         qPrintable(QStringLiteral("screen %1 shows the fallback panel").arg(state)));
            }
        }
        QVERIFY2(registered >= 15, qPrintable(QString::number(registered)));
        window.setGuiState(GuiHome);
        QCoreApplication::processEvents();
    }

    // While the home screen has a dialog open, the window's refresh tick does not reach it.
    void dashboardPausesTheWindowRefresh()
    {
        QVERIFY(m_window);
        auto *form = qobject_cast<FormDashboard *>(m_window->centralWidget());
        QVERIFY(form);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->kalvetActive(), 60000);
        QSignalSpy ticks(m_window.get(), &TarvoWindow::sigAutoRefresh);
        emit form->sigPauseAutoRefresh(true);
        m_window->doAutoRefresh();
        QCOMPARE(ticks.count(), 0);
        emit form->sigPauseAutoRefresh(false);
        m_window->doAutoRefresh();
        QCOMPARE(ticks.count(), 1);
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_ui.reset();
    }
};

QTEST_MAIN(TestAllScreens)
#include "tst_allscreens.moc"
