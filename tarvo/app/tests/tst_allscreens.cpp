// Every screen the program registers, opened in turn in the main window on a fresh database:
// each builds its form (no fallback panel where a screen is registered) and the window survives.
#include "currentadmin.h"
#include "processglobals.h"
#include "screenregistry.h"
#include "screens.h"
#include "shellconfig.h"
#include "shellwidgets.h"
#include "tarvowindow.h"
#include "testdatabase.h"
#include "uiservices.h"
#include "windowtest.h"

#include <QTemporaryDir>
#include <QtTest>

class TestAllScreens : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;

private Q_SLOTS:
    void everyScreenOpens()
    {
        WindowTest::useDataDirectory(m_data.path());
        RecordingUiServices ui;
        TARVO_TEST_DATABASE(db, "allscreens");
        QVERIFY(WindowTest::writeIni(m_data.path(), TestDb::databaseName(QStringLiteral("allscreens"))));
        registerScreens();
        TarvoWindow window(QStringLiteral("sk"));
        WindowTest::prepare(&window);
        QVERIFY(WindowTest::start(&window));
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
};

QTEST_MAIN(TestAllScreens)
#include "tst_allscreens.moc"
