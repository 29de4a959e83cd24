// The panel service tool offscreen against two simulated panels: connection, parameters with
// their descriptions, clock, doors, the device tables, the raw editor, the live log, the search
// and the address change.
#include "dialogmodifypanel.h"
#include "mainwidget.h"
#include "simcontrol.h"
#include "toolkittranslation.h"
#include "ui_dialogmodifypanel.h"
#include "ui_mainwidget.h"
#include "uiservices.h"

#include <QStandardItemModel>
#include <QTranslator>
#include <QtTest>

namespace {
QStringList g_log;

void recordMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_log << text;
}

const char *const kFixture = R"({"panels": [
  {"mac": "00:17:61:00:00:0A", "serial": "SNA", "deviceId": 3, "lockCount": 2, "password": "s3cret",
   "ip": "192.168.1.201",
   "params": {"Door1Drivertime": 5, "Door2Drivertime": 7, "Door3Drivertime": 9, "Door4Drivertime": 11},
   "user": [{"CardNo": 12345678, "Pin": 1, "StartTime": 0, "EndTime": 0}, {"CardNo": 255, "Pin": 2}],
   "userauthorize": [{"Pin": 1, "AuthorizeTimezoneId": 1, "AuthorizeDoorId": 15}, {"Pin": 2, "AuthorizeTimezoneId": 1, "AuthorizeDoorId": 1}],
   "timezone": [{"TimezoneId": 1, "MonTime1": 54396625}]},
  {"mac": "00:17:61:00:00:0B", "serial": "SNB", "lockCount": 4, "ip": "192.168.1.202", "gateway": "192.168.1.1"}]})";
} // namespace

class TestKestrum : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startState();
    void connectAndParameters();
    void clockAndDoors();
    void realTimeRecords_data();
    void realTimeRecords();
    void deviceTables();
    void rawTable();
    void rawTableNamesAreNotTranslated();
    void searchAndAddressChange();
    void addressChecks_data();
    void addressChecks();
    void screenshot();

private:
    void connectTo(int panel, const QString &password = QString());
    QString status() const { return w->ui->label_status->text(); }
    QStringList journal(int panel) { return sim.cmd(panel, QStringLiteral("journal clear")); }
    // Answers the next modal dialog with these values (a null IP cancels it).
    void answerDialog(const QString &ip, const QString &mask, const QString &gateway);

    SimControl sim;
    QScopedPointer<MainWidget> w;
    RecordingUiServices uiServices;
};

void TestKestrum::initTestCase()
{
    QVERIFY(sim.start(kFixture));
    QCOMPARE(sim.ports.size(), 2);
}

void TestKestrum::init()
{
    g_log.clear();
    qInstallMessageHandler(recordMessage);
    w.reset(new MainWidget);
    w->resize(1280, 800);
    w->show();
    uiServices.clear();
}

void TestKestrum::cleanup()
{
    w.reset();
    qInstallMessageHandler(nullptr);
}

void TestKestrum::connectTo(int panel, const QString &password)
{
    w->ui->editIP->setText(QStringLiteral("127.0.0.1"));
    w->ui->spinPort->setValue(sim.ports.value(panel));
    w->ui->editPassword->setText(password);
    QTest::mouseClick(w->ui->butConnect, Qt::LeftButton);
    QVERIFY2(w->api->isConnected(), qPrintable(status()));
}

void TestKestrum::answerDialog(const QString &ip, const QString &mask, const QString &gateway)
{
    QTimer::singleShot(0, this, [=] {
        auto *d = qobject_cast<DialogModifyPanel *>(QApplication::activeModalWidget());
        QVERIFY(d);
        if (ip.isNull()) {
            d->ui->butCancel->click();
            return;
        }
        d->ui->editIP->setText(ip);
        d->ui->editMask->setText(mask);
        d->ui->editGate->setText(gateway);
        d->ui->butModify->click();
    });
}

void TestKestrum::startState()
{
    QVERIFY(!w->ui->tab_params->isEnabled() && !w->ui->tab_control->isEnabled() && !w->ui->tab_raw->isEnabled());
    QVERIFY(!w->ui->butGetData->isEnabled() && !w->ui->butDisconnect->isEnabled());
    QVERIFY(w->ui->tab_data->isEnabled() && w->ui->tab_find->isEnabled());
    QCOMPARE(w->ui->tabWidget->currentWidget(), w->ui->tab_find);
    QCOMPARE(w->ui->tabWidgetData->currentWidget(), w->ui->tab_RTLog);
    QCOMPARE(w->ui->comboControlOper->currentIndex(), -1);
    QVERIFY(!w->ui->spinControlParam1->isEnabled() && !w->ui->butControl->isEnabled());
    QCOMPARE(w->ui->comboParams->count(), 86);
    QCOMPARE(w->ui->comboParams->currentIndex(), -1);
    QVERIFY(w->ui->label_ver->text().startsWith(QLatin1String("Pull SDK Ver.: ")));
    QCOMPARE(status(), QString());
    QCOMPARE(w->ui->editPassword->echoMode(), QLineEdit::Password);
    // The first interface entry broadcasts to all.
    QCOMPARE(w->broadcastAddress(), QStringLiteral("255.255.255.255"));

    const QHash<QString, QString> kv = MainWidget::parseKeyValueList(QStringLiteral("A=1,,B,C=2=3,A=4"), QStringLiteral("="));
    QCOMPARE(kv, (QHash<QString, QString>{{QStringLiteral("A"), QStringLiteral("4")}, {QStringLiteral("C"), QStringLiteral("2")}}));

    // The German texts are built in, as the program loads them; table names stay untranslated.
    QTranslator de;
    QVERIFY(de.load(QLocale(QLocale::German), QStringLiteral("kestrum"), QStringLiteral("_"), QStringLiteral(":/translations")));
    QCOMPARE(de.translate("MainWidget", "Search"), QStringLiteral("Suchen"));
    QCOMPARE(de.translate("MainWidget", "userauthorize"), QStringLiteral("userauthorize"));
    QCOMPARE(de.translate("DialogModifyPanel", "Modify"), QStringLiteral("\u00c4ndern"));
    // Qt's own buttons follow the language the tool's texts were loaded in.
    QCOMPARE(de.language().section(QLatin1Char('_'), 0, 0), QStringLiteral("de"));
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    {
        QTranslator toolkit;
        QVERIFY(installToolkitTranslation(toolkit, de.language().section(QLatin1Char('_'), 0, 0)));
        QCOMPARE(cancel(), QStringLiteral("Abbrechen"));
        QVERIFY(installToolkitTranslation(toolkit, QStringLiteral("sk")));
        QVERIFY(!installToolkitTranslation(toolkit, QStringLiteral("en")));
        QCOMPARE(cancel(), QStringLiteral("Cancel"));
    }
}

void TestKestrum::connectAndParameters()
{
    // A wrong password fails with the panel's error; the password is never logged.
    w->ui->editIP->setText(QStringLiteral("127.0.0.1"));
    w->ui->spinPort->setValue(sim.ports.value(0));
    w->ui->editPassword->setText(QStringLiteral("wrong-pw"));
    QTest::mouseClick(w->ui->butConnect, Qt::LeftButton);
    QCOMPARE(status(), QStringLiteral("Connect to device 127.0.0.1 on port %1 FAILED!   ERROR: %2")
                           .arg(sim.ports.value(0))
                           .arg(PaneloApi::errorText(-14)));
    QVERIFY(w->ui->butConnect->isEnabled() && !w->ui->tab_params->isEnabled());

    connectTo(0, QStringLiteral("s3cret"));
    QVERIFY(status().endsWith(QLatin1String(" SUCCESS")));
    QCOMPARE(w->ui->label_info->text(), QStringLiteral("Panelo-200 [3] SN: SNA, MAC: 00:17:61:00:00:0A"));
    QVERIFY(w->ui->tab_params->isEnabled() && w->ui->tab_control->isEnabled() && w->ui->tab_raw->isEnabled());
    QVERIFY(!w->ui->editIP->isEnabled() && !w->ui->editPassword->isEnabled());
    // Two doors: their lock times and groups are usable, the other two are not.
    QCOMPARE(w->ui->spinParamLockDriverTimeLength2->value(), 7);
    QCOMPARE(w->ui->spinParamLockDriverTimeLength3->value(), 9);
    QVERIFY(w->ui->spinParamLockDriverTimeLength2->isEnabled() && !w->ui->spinParamLockDriverTimeLength3->isEnabled());
    QVERIFY(w->ui->door2Control->isEnabled() && !w->ui->door3Control->isEnabled());

    // Choosing a parameter shows its description and reads its value.
    w->ui->comboParams->setCurrentText(QStringLiteral("LockCount"));
    QCOMPARE(w->ui->labParamInfo->text(), w->api->getParamDescription(QStringLiteral("LockCount")));
    QVERIFY(!w->ui->labParamInfo->text().isEmpty());
    QCOMPARE(w->ui->lineParamValue->text(), QStringLiteral("2"));
    QCOMPARE(status(), QStringLiteral("GET Parameter SUCCESS - 'LockCount=2'"));

    // A write the panel refuses shows its error; a good one reaches the panel.
    w->ui->comboParams->setCurrentText(QStringLiteral("Door1Drivertime"));
    w->ui->lineParamValue->setText(QStringLiteral("abc"));
    QTest::mouseClick(w->ui->butParameterSet, Qt::LeftButton);
    QCOMPARE(status(), QStringLiteral("SET Parameter 'Door1Drivertime=abc' FAILED - error: %1").arg(PaneloApi::errorText(-11)));
    w->ui->lineParamValue->setText(QStringLiteral("12"));
    QTest::mouseClick(w->ui->butParameterSet, Qt::LeftButton);
    QCOMPARE(status(), QStringLiteral("SET Parameter 'Door1Drivertime=12' SUCCESS"));
    QCOMPARE(sim.cmd(0, QStringLiteral("param Door1Drivertime")).value(0), QStringLiteral("12"));

    // A lock time is written when its editing ends, not while loading.
    w->ui->spinParamLockDriverTimeLength2->setValue(30);
    QCOMPARE(sim.cmd(0, QStringLiteral("param Door2Drivertime")).value(0), QStringLiteral("7"));
    emit w->ui->spinParamLockDriverTimeLength2->editingFinished();
    QCOMPARE(sim.cmd(0, QStringLiteral("param Door2Drivertime")).value(0), QStringLiteral("30"));

    for (const QString &line : qAsConst(g_log))
        QVERIFY2(!line.contains(QLatin1String("s3cret")) && !line.contains(QLatin1String("wrong-pw")), qPrintable(line));

    QTest::mouseClick(w->ui->butDisconnect, Qt::LeftButton);
    QVERIFY(!w->api->isConnected());
    QVERIFY(w->ui->butConnect->isEnabled() && !w->ui->tab_params->isEnabled());
    QCOMPARE(w->ui->label_info->text(), QString());
}

void TestKestrum::clockAndDoors()
{
    connectTo(1);
    QCOMPARE(w->ui->label_info->text(), QStringLiteral("Panelo-400 [1] SN: SNB, MAC: 00:17:61:00:00:0B"));
    journal(1);

    // The live log: a swipe becomes an event row; status records set the door labels and the device time.
    QCOMPARE(sim.cmd(1, QStringLiteral("swipe 4660 3 1")).value(0), QStringLiteral("27"));
    QTRY_COMPARE(w->rtLogModel->rowCount(), 1);
    QCOMPARE(w->rtLogModel->index(0, 2).data().toString(), QStringLiteral("4660 (1234)"));
    QCOMPARE(w->rtLogModel->index(0, 4).data().toString(), QStringLiteral("27: Unregistered Card"));
    QCOMPARE(w->rtLogModel->index(0, 5).data().toString(), QStringLiteral("1: exit"));
    QTRY_COMPARE(w->ui->labDssDoor1->text(), QStringLiteral("not configured"));
    QTRY_VERIFY(!w->ui->labDeviceTime->text().isEmpty());
    QVERIFY(!w->ui->labPcTime->text().isEmpty());

    // The clock is set to the PC's time (the button is enabled only while the clocks differ).
    const quint32 before = encodeDeviceTime(QDateTime::currentDateTime());
    w->on_butSetDeviceTime_clicked();
    QVERIFY(status().startsWith(QLatin1String("SET Device time to ")) && status().endsWith(QLatin1String(" SUCCESS")));
    const quint32 set = sim.cmd(1, QStringLiteral("param DateTime")).value(0).toUInt();
    QVERIFY2(set >= before && set <= encodeDeviceTime(QDateTime::currentDateTime()), qPrintable(QString::number(set)));

    // Doors: normal open, close, open for the chosen seconds.
    w->ui->tabWidget->setCurrentWidget(w->ui->tab_control);
    QTest::mouseClick(w->ui->butDoor4Open, Qt::LeftButton);
    QCOMPARE(status(), QStringLiteral("Control Door 4 (door state: 255) SUCESS"));
    QTest::mouseClick(w->ui->butDoor4Close, Qt::LeftButton);
    w->ui->spinDoor2Duration->setValue(9);
    QTest::mouseClick(w->ui->butDoor2OpenDuration, Qt::LeftButton);
    const QStringList controls = journal(1).filter(QRegularExpression(QStringLiteral("^control ")));
    QCOMPARE(controls, (QStringList{QStringLiteral("control 1 4 1 255 0  -> 0"), QStringLiteral("control 4 4 0 0 0  -> 0"),
                                    QStringLiteral("control 1 2 1 9 0  -> 0")}));

    // A raw operation: its parameters follow the operation; a refused one shows the error.
    w->ui->comboControlOper->setCurrentIndex(3);
    QCOMPARE(w->ui->spinControlParam1->maximum(), 4);
    QCOMPARE(w->ui->spinControlParam2->maximum(), 1);
    QVERIFY(!w->ui->spinControlParam3->isEnabled() && w->ui->butControl->isEnabled());
    w->ui->spinControlParam1->setValue(3);
    w->ui->spinControlParam2->setValue(1);
    sim.cmd(1, QStringLiteral("fault fail control -12 1"));
    QTest::mouseClick(w->ui->butControl, Qt::LeftButton);
    QCOMPARE(status(), QStringLiteral("Control Device (operation: Enable / disable normal open state, param1: 3, param2: 1, "
                                      "param3: 0)FAILED! API ERROR: %1").arg(PaneloApi::errorText(-12)));
    w->ui->comboControlOper->setCurrentIndex(1);
    QVERIFY(!w->ui->spinControlParam1->isEnabled() && w->ui->spinControlParam1->value() == 0);

    QTest::mouseClick(w->ui->butDisconnect, Qt::LeftButton);
    QCOMPARE(w->ui->comboControlOper->currentIndex(), -1);
    QVERIFY(!w->ui->butControl->isEnabled());
    QCOMPARE(w->ui->labDssDoor1->text(), QString());
}

void TestKestrum::realTimeRecords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("taken");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QStringList>("dss");
    const QStringList none;
    QTest::newRow("status 513") << "2026-12-17 10:00:00,513,0,0,255,0,0" << 1 << none
                                << QStringList{"door closed", "door OPEN", "not configured", "not configured", "no alarm"};
    QTest::newRow("card 255, unknown type and state")
        << "2026-12-17 10:00:01,7,255,1,999,7,4,extra" << 1
        << QStringList{"2026-12-17 10:00:01", "7", "255 (FF)", "1", "999: Unknown event type (999)!", "7: unknown", "4"}
        << none;
    QTest::newRow("card 0") << "2026-12-17 10:00:02,7,0,2,200,0,1\r\n\r\n" << 1
                            << QStringList{"2026-12-17 10:00:02", "7", "0", "2", "200: Door Opened Correctly", "0: entry", "1"}
                            << none;
    QTest::newRow("empty field") << "2026-12-17 10:00:03,7,,2,200,0,1" << 0 << none << none;
    QTest::newRow("bad type") << "2026-12-17 10:00:03,7,1,2,x,0,1\r\n2026-12-17 10:00:04,1,3,0,255,0,0" << 1 << none
                              << QStringList{"door closed", "not configured", "not configured", "not configured", "ALARM & opening timeout no alarm"};
    QTest::newRow("empty") << "" << -1 << none << none;
}

void TestKestrum::realTimeRecords()
{
    QFETCH(QString, text);
    QFETCH(int, taken);
    QFETCH(QStringList, row);
    QFETCH(QStringList, dss);
    QCOMPARE(w->parseRealTimeLog(text, QDateTime::currentDateTime()), taken);
    QCOMPARE(w->rtLogModel->rowCount(), row.isEmpty() ? 0 : 1);
    for (int c = 0; c < row.size(); ++c)
        QCOMPARE(w->rtLogModel->index(0, c).data().toString(), row.at(c));
    if (!dss.isEmpty()) {
        QCOMPARE((QStringList{w->ui->labDssDoor1->text(), w->ui->labDssDoor2->text(), w->ui->labDssDoor3->text(),
                              w->ui->labDssDoor4->text(), w->ui->labAlarmDoor1->text()
                                  + (w->ui->labAlarmDoor2->text() == w->ui->labAlarmDoor1->text() ? QString()
                                                                                                 : QStringLiteral(" ") + w->ui->labAlarmDoor2->text())}),
                 dss);
        // The device clock differs from now: the clock may be set.
        QVERIFY(w->ui->butSetDeviceTime->isEnabledTo(w->ui->tab_params));
    }
    QCOMPARE(MainWidget::toHexText(513), QStringLiteral("0x0201"));
    QCOMPARE(MainWidget::toHexText(0), QStringLiteral("0x00"));
}

void TestKestrum::deviceTables()
{
    connectTo(0, QStringLiteral("s3cret"));
    w->ui->tabWidget->setCurrentWidget(w->ui->tab_data);
    QTest::mouseClick(w->ui->butGetData, Qt::LeftButton);
    QCOMPARE(status(), QStringLiteral("GET DATA SUCCESS"));
    QCOMPARE(w->usersModel->rowCount(), 2);
    QCOMPARE(w->usersModel->columnCount(), 7);
    QCOMPARE(w->usersModel->headerData(0, Qt::Horizontal).toString(), QStringLiteral("CardNo"));
    QCOMPARE(w->usersModel->index(0, 0).data().toString(), QStringLiteral("12345678 (BC614E)"));
    QCOMPARE(w->authModel->index(0, 2).data().toString(), QStringLiteral("15 (1111)"));
    QCOMPARE(w->authModel->index(1, 2).data().toString(), QStringLiteral("1 (0001)"));
    int monday = -1;
    for (int c = 0; c < w->timeZonesModel->columnCount(); ++c)
        if (w->timeZonesModel->headerData(c, Qt::Horizontal).toString() == QLatin1String("MonTime1"))
            monday = c;
    QVERIFY(monday > 0);
    QCOMPARE(w->timeZonesModel->index(0, monday).data().toString(), QStringLiteral("54396625"));
    QCOMPARE(w->timeZonesModel->index(0, monday).data(Qt::ToolTipRole).toString(), QStringLiteral("08:30 - 17:45"));

    // A failed user read stops the load; the other views keep their rows.
    sim.cmd(0, QStringLiteral("fault fail getdata:user -100 1"));
    QTest::mouseClick(w->ui->butGetData, Qt::LeftButton);
    QCOMPARE(status(), QStringLiteral("GET user data FAILED - error: %1").arg(PaneloApi::errorText(-100)));
    QCOMPARE(w->usersModel->rowCount(), 0);
    QCOMPARE(w->authModel->rowCount(), 2);
}

void TestKestrum::rawTable()
{
    connectTo(0, QStringLiteral("s3cret"));
    w->ui->comboRawTable->setCurrentText(QStringLiteral("user"));
    w->ui->editRawFields->setText(QStringLiteral("*"));
    QTest::mouseClick(w->ui->butRawGet, Qt::LeftButton);
    QCOMPARE(status(), QStringLiteral("GET RAW DATA SUCCESS"));
    const int users = w->rawModel->rowCount();
    QVERIFY(users >= 2);

    // Typed escapes become the record's TAB separators.
    w->ui->editRawData->setText(QStringLiteral("CardNo=777\\tPin=9"));
    QTest::mouseClick(w->ui->butRawSet, Qt::LeftButton);
    QCOMPARE(status(), QStringLiteral("GET RAW DATA SUCCESS")); // read again after the write
    QCOMPARE(w->rawModel->rowCount(), users + 1);
    QCOMPARE(sim.cmd(0, QStringLiteral("count user")).value(0).toInt(), users + 1);

    // A delete without a condition would empty the table: refused, nothing sent.
    journal(0);
    for (const QString &empty : {QString(), QStringLiteral("  "), QStringLiteral("\\t\\r\\n"), QStringLiteral("=5")}) {
        w->ui->editRawData->setText(empty);
        QTest::mouseClick(w->ui->butRawDel, Qt::LeftButton);
        QVERIFY2(status().startsWith(QLatin1String("DELETE data refused")), qPrintable(status()));
    }
    QVERIFY(journal(0).filter(QStringLiteral("deletedata")).isEmpty());
    QCOMPARE(sim.cmd(0, QStringLiteral("count user")).value(0).toInt(), users + 1);

    w->ui->editRawData->setText(QStringLiteral("Pin=9"));
    QTest::mouseClick(w->ui->butRawDel, Qt::LeftButton);
    QCOMPARE(w->rawModel->rowCount(), users);
    QCOMPARE(sim.cmd(0, QStringLiteral("count user")).value(0).toInt(), users);

    w->ui->editRawFilter->setText(QStringLiteral("Pin=1"));
    QTest::mouseClick(w->ui->butRawCount, Qt::LeftButton);
    QVERIFY2(status().startsWith(QLatin1String("Data count for table 'user' and filter 'Pin=1' is: ")), qPrintable(status()));
    w->ui->comboRawTable->setCurrentText(QStringLiteral("holiday"));
    QTest::mouseClick(w->ui->butRawCount, Qt::LeftButton);
    QCOMPARE(status(), QStringLiteral("Data count for table 'holiday' and filter 'Pin=1' is: -100"));
    QTest::mouseClick(w->ui->butRawGet, Qt::LeftButton);
    QCOMPARE(status(), QStringLiteral("GET RAW data FAILED - error: %1").arg(PaneloApi::errorText(-100)));
}

// The raw tables are the device's own names, sent as they are: a translation of the window
// leaves them alone.
void TestKestrum::rawTableNamesAreNotTranslated()
{
    class Shouting : public QTranslator
    {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char *, const char *source, const char *, int) const override
        {
            return QString::fromUtf8(source).toUpper();
        }
    } shouting;
    QApplication::installTranslator(&shouting);
    MainWidget translated;
    QApplication::removeTranslator(&shouting);
    QStringList names;
    for (int i = 0; i < translated.ui->comboRawTable->count(); ++i)
        names << translated.ui->comboRawTable->itemText(i);
    QCOMPARE(names, (QStringList{"user", "userauthorize", "timezone", "transaction", "holiday", "firstcard", "multicard",
                                 "inoutfun"}));
}

void TestKestrum::searchAndAddressChange()
{
    w->addNetwork(QStringLiteral("sim"), QStringLiteral("127.0.0.1:%1,127.0.0.1:%2").arg(sim.searchPorts.value(0)).arg(sim.searchPorts.value(1)));
    w->ui->comboNetworks->setCurrentIndex(w->ui->comboNetworks->count() - 1);
    QTest::mouseClick(w->ui->butSearch, Qt::LeftButton);
    QCOMPARE(status(), QStringLiteral("Search finished - found 2 device(s)"));
    QCOMPARE(w->panelsModel->rowCount(), 2);
    const int b = w->panelsModel->index(0, 5).data().toString() == QLatin1String("SNB") ? 0 : 1;
    QCOMPARE(w->panelsModel->index(b, 1).data().toString(), QStringLiteral("00:17:61:00:00:0B"));
    QCOMPARE(w->panelsModel->index(b, 2).data().toString(), QStringLiteral("192.168.1.202"));
    QCOMPARE(w->panelsModel->index(b, 4).data().toString(), QStringLiteral("192.168.1.1"));
    QCOMPARE(w->panelsModel->headerData(2, Qt::Horizontal).toString(), QStringLiteral("IP Address"));

    // A click copies the address while disconnected.
    const QRect cell = w->ui->tableViewPannels->visualRect(w->panelsModel->index(b, 1));
    QTest::mouseClick(w->ui->tableViewPannels->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(w->ui->editIP->text(), QStringLiteral("192.168.1.202"));
    QVERIFY(w->ui->butModifyPanel->isEnabled());

    // Cancel sends nothing; unchanged values send nothing.
    journal(1);
    answerDialog(QString(), QString(), QString());
    QTest::mouseClick(w->ui->butModifyPanel, Qt::LeftButton);
    QVERIFY(w->ui->butModifyPanel->isEnabled());
    answerDialog(QStringLiteral("192.168.1.202"), QStringLiteral("255.255.255.0"), QStringLiteral("192.168.1.1"));
    QTest::mouseClick(w->ui->butModifyPanel, Qt::LeftButton);
    QVERIFY(!w->ui->butModifyPanel->isEnabled());

    // A comma in a value would add a parameter to the request: refused before sending.
    QTest::mouseClick(w->ui->tableViewPannels->viewport(), Qt::LeftButton, {}, cell.center());
    answerDialog(QStringLiteral("10.0.0.9,Reboot=1"), QStringLiteral("255.255.255.0"), QStringLiteral("192.168.1.1"));
    QTest::mouseClick(w->ui->butModifyPanel, Qt::LeftButton);
    QVERIFY2(status().contains(QLatin1String("refused")), qPrintable(status()));
    QCOMPARE(uiServices.messages.size(), 1);
    QCOMPARE(uiServices.messages.value(0).icon, QMessageBox::Warning);
    QVERIFY(w->ui->butModifyPanel->isEnabled());
    QVERIFY(journal(1).filter(QStringLiteral("modifyip")).isEmpty());

    // Gateway only changed, mask emptied: the request carries the address and the gateway.
    answerDialog(QStringLiteral("192.168.1.202"), QString(), QStringLiteral("192.168.1.254"));
    QTest::mouseClick(w->ui->butModifyPanel, Qt::LeftButton);
    QVERIFY(journal(1).contains(QStringLiteral("modifyip MAC=00:17:61:00:00:0B,IPAddress=192.168.1.202,GATEIPAddress=192.168.1.254")));
    // The list is searched again and shows the new gateway.
    QCOMPARE(status(), QStringLiteral("Search finished - found 2 device(s)"));
    QVERIFY(!w->ui->butModifyPanel->isEnabled());
    QCOMPARE(sim.cmd(1, QStringLiteral("param GATEIPAddress")).value(0), QStringLiteral("192.168.1.254"));

    // A double click opens the change; a refused change keeps the list and shows the error.
    const int b2 = w->panelsModel->index(0, 5).data().toString() == QLatin1String("SNB") ? 0 : 1;
    QCOMPARE(w->panelsModel->index(b2, 4).data().toString(), QStringLiteral("192.168.1.254"));
    const QRect cell2 = w->ui->tableViewPannels->visualRect(w->panelsModel->index(b2, 1));
    sim.cmd(1, QStringLiteral("fault fail modifyip -12 1"));
    answerDialog(QStringLiteral("10.1.2.3"), QStringLiteral("255.0.0.0"), QStringLiteral("10.0.0.1"));
    QTest::mouseClick(w->ui->tableViewPannels->viewport(), Qt::LeftButton, {}, cell2.center());
    QTest::mouseDClick(w->ui->tableViewPannels->viewport(), Qt::LeftButton, {}, cell2.center());
    QVERIFY2(status().contains(QLatin1String("FAILED! API Error: ")), qPrintable(status()));
    QVERIFY(w->ui->butModifyPanel->isEnabled());
    QCOMPARE(w->panelsModel->rowCount(), 2);
    QCOMPARE(sim.cmd(1, QStringLiteral("param IPAddress")).value(0), QStringLiteral("192.168.1.202"));

    // Nobody answers: an empty list and an empty message.
    sim.cmd(0, QStringLiteral("off"));
    sim.cmd(1, QStringLiteral("off"));
    QTest::mouseClick(w->ui->butSearch, Qt::LeftButton);
    QCOMPARE(status(), QStringLiteral("Search finished - found 0 devices (received message: )"));
    QCOMPARE(w->panelsModel->rowCount(), 0);
    sim.cmd(0, QStringLiteral("on"));
    sim.cmd(1, QStringLiteral("on"));
}

void TestKestrum::addressChecks_data()
{
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<bool>("ok");
    const QString mac = QStringLiteral("00:17:61:00:00:0a");
    QTest::newRow("all") << mac << "10.0.0.7" << "255.255.0.0" << "10.0.0.1" << true;
    QTest::newRow("no mask, no gateway") << mac << "10.0.0.7" << "" << "" << true;
    QTest::newRow("short address") << mac << "10.0.7" << "" << "" << false;
    QTest::newRow("octet 256") << mac << "10.0.0.256" << "" << "" << false;
    QTest::newRow("blank") << mac << " 10.0.0.7" << "" << "" << false;
    QTest::newRow("comma in mask") << mac << "10.0.0.7" << "255.0.0.0,Reboot=1" << "" << false;
    QTest::newRow("gateway name") << mac << "10.0.0.7" << "" << "router" << false;
    QTest::newRow("comma in mac") << "00:17:61:00:00:0A,X=1" << "10.0.0.7" << "" << "" << false;
    QTest::newRow("empty address") << mac << "" << "" << "" << false;
}

void TestKestrum::addressChecks()
{
    QFETCH(QString, mac);
    QFETCH(QString, ip);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(bool, ok);
    QCOMPARE(MainWidget::checkAddressChange(mac, ip, mask, gateway).isEmpty(), ok);
}

// TARVO_KESTRUM_SCREENSHOT=<file> renders the window at 1280x800, connected, with a search done.
void TestKestrum::screenshot()
{
    const QString file = qEnvironmentVariable("TARVO_KESTRUM_SCREENSHOT");
    if (file.isEmpty())
        QSKIP("no screenshot asked for");
    // The file as asked (English, 1280x800), and beside it "-de" and "-960x600" variants.
    for (const QString lang : {QString(), QStringLiteral("de")}) {
        QTranslator translator;
        if (!lang.isEmpty()) {
            QVERIFY(translator.load(QLocale(lang), QStringLiteral("kestrum"), QStringLiteral("_"), QStringLiteral(":/translations")));
            QApplication::installTranslator(&translator);
            w.reset(new MainWidget);
            w->show();
        }
        connectTo(0, QStringLiteral("s3cret"));
        w->addNetwork(QStringLiteral("sim"), QStringLiteral("127.0.0.1:%1,127.0.0.1:%2").arg(sim.searchPorts.value(0)).arg(sim.searchPorts.value(1)));
        w->ui->comboNetworks->setCurrentIndex(w->ui->comboNetworks->count() - 1);
        QTest::mouseClick(w->ui->butSearch, Qt::LeftButton);
        QTRY_VERIFY(!w->ui->labDeviceTime->text().isEmpty());
        const char *const tabs[] = {"", "-params", "-data", "-control"};
        for (const QSize size : {QSize(1280, 800), QSize(960, 600)}) {
            w->resize(size);
            for (int tab = 0; tab < 4; ++tab) {
                w->ui->tabWidget->setCurrentIndex(tab);
                QCoreApplication::processEvents();
                QString name = file;
                name.chop(4);
                if (!lang.isEmpty())
                    name += QLatin1Char('-') + lang;
                if (size.width() != 1280)
                    name += QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
                QVERIFY(w->grab().save(name + QLatin1String(tabs[tab]) + QStringLiteral(".png")));
            }
            w->ui->tabWidget->setCurrentIndex(0);
        }
        w.reset();
        if (!lang.isEmpty())
            QApplication::removeTranslator(&translator);
    }
}

QTEST_MAIN(TestKestrum)
#include "tst_kestrum.moc"
