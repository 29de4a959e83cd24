// Every screen the program registers, opened in turn in the main window on a fresh database:
// each builds its form (no fallback panel where a screen is registered) and the window survives.
#include "currentadmin.h"
#include "formdashboard.h"
#include "formdochuzavierka.h"
#include "processglobals.h"
#include "screenregistry.h"
#include "screens.h"
#include "shellconfig.h"
#include "shellwidgets.h"
#include "tarvowindow.h"
#include "testdatabase.h"
#include "uiservices.h"
#include "windowtest.h"

#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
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
        WindowTest::useDataDirectory(m_data.path());
        m_ui = std::make_unique<RecordingUiServices>();
        TARVO_TEST_DATABASE(db, "allscreens");
        QVERIFY(WindowTest::writeIni(m_data.path(), TestDb::databaseName(QStringLiteral("allscreens"))));
        registerScreens();
        m_window = std::make_unique<TarvoWindow>(QStringLiteral("sk"));
        TarvoWindow &window = *m_window;
        WindowTest::prepare(&window);
        QVERIFY(WindowTest::start(&window));
        // Full rights for every screen.
        curAdmin.status = 2;
        curAdmin.perms = 0xffff;
        // The workstation's own choices in tarvo.ini: the home chart not centred on the shift,
        // the old payroll route although the database's setting is the new one.
        window.iniSettings()->setValue(QStringLiteral("GUI/centerChartToShift"), false);
        window.iniSettings()->setValue(QStringLiteral("global/newPamExports"), false);
        int registered = 0;
        window.resize(1400, 900);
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
            // A month choice shows its whole "MM / yyyy" (once the layouts have taken its filled list).
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            for (const QComboBox *month : form->findChildren<QComboBox *>(QStringLiteral("comboMonth"))) {
                if (!month->isVisible() || month->currentText().isEmpty())
                    continue;
                QStyleOptionComboBox option;
                option.initFrom(month);
                const QRect field = month->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                   QStyle::SC_ComboBoxEditField, month);
                QVERIFY2(field.width() >= month->fontMetrics().horizontalAdvance(month->currentText()),
                         qPrintable(QStringLiteral("screen %1: %2 px for %3").arg(state).arg(field.width())
                                        .arg(month->currentText())));
            }
        }
        QVERIFY2(registered >= 15, qPrintable(QString::number(registered)));
        // Every screen the sidebar or a menu opens has its factory (hidden entries too).
        QList<QAction *> entries = window.sidebarActions();
        for (QAction *menu : window.menuBar()->actions())
            if (menu->menu())
                entries += menu->menu()->actions();
        for (QAction *a : qAsConst(entries)) {
            const QVariant state = a->property("guiState");
            if (state.isValid())
                QVERIFY2(Shell::screenFactory(state.toInt()),
                         qPrintable(QStringLiteral("%1 opens screen %2 without a factory").arg(a->objectName()).arg(state.toInt())));
        }
        window.setGuiState(GuiHome);
        auto *home = qobject_cast<FormDashboard *>(window.centralWidget());
        QVERIFY(home);
        QVERIFY(!home->centerChartToShift());
        window.setGuiState(GuiClosure);
        auto *closure = qobject_cast<FormDochUzavierka *>(window.centralWidget());
        QVERIFY(closure);
        QVERIFY(!closure->usesNewPamExports());
        // The information screen answers the window's update check.
        window.setGuiState(GuiInfo);
        QVERIFY(window.centralWidget()->inherits("FormInfo"));
        // (the screens opened before are gone)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_ui->messages.clear();
        emit window.check4updatesDone(0);
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.first().text, QStringLiteral("Vaša verzia Tarvo je aktuálna"));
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
