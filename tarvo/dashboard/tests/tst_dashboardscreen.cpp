#include "currentadmin.h"
#include "dashboardloader.h"
#include "dashboardscreens.h"
#include "formdashboard.h"
#include "kalvetloader.h"
#include "programstate.h"
#include "schemasetup.h"
#include "quietscreenhost.h"
#include "screenhost.h"
#include "screenregistry.h"
#include "shellconfig.h"
#include "testdatabase.h"
#include "uiservices.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <memory>

// A window that counts the calculations it is asked for.
class CountingScreenHost : public QuietScreenHost
{
public:
    using QuietScreenHost::QuietScreenHost;
    void calculateAttendance() override { ++calculations; }
    int calculations = 0;
};

// The home screen from its registration, with a calculation plug-in that makes no month
// calculator and no funds repository.
class TestDashboardScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void homeScreenWithoutCalculator();
};

void TestDashboardScreen::initTestCase()
{
    TARVO_TEST_DATABASE(d, QStringLiteral("dashboardscreen"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(d, &err), qPrintable(err));
    curAdmin = AdminRecord();
    curAdmin.aid = 1;
    curAdmin.status = 2;
    curAdminId = 1;
    ProgramState::setState(ProgramState::Normal);
}

void TestDashboardScreen::homeScreenWithoutCalculator()
{
    Shell::setPluginRoot(qEnvironmentVariable("FAKE_KALVET_ROOT"));
    QVERIFY(KalvetLoader::loadPlugin());
    RecordingUiServices ui;
    registerDashboardScreens();
    const Shell::ScreenFactory factory = Shell::screenFactory(GuiHome);
    QVERIFY(factory);
    QTemporaryDir dir;
    CountingScreenHost host(dir.filePath(QStringLiteral("tarvo.ini")));
    std::unique_ptr<QWidget> screen(factory(&host, {}));
    auto *form = qobject_cast<FormDashboard *>(screen.get());
    QVERIFY(form);
    // The home screen's request for a calculation reaches the window's.
    emit form->forceCalculateAttendance();
    QCOMPARE(host.calculations, 1);
    screen.reset();
    QTRY_COMPARE(DashboardLoader::alive(), 0);
}

QTEST_MAIN(TestDashboardScreen)
#include "tst_dashboardscreen.moc"
