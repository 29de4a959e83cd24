// The plug-in's parts without panel or database: frames, panel time, zone packing, card texts,
// the wrapper's error bookkeeping and the mirror.
#include "paneloapi.h"
#include "panelorepository.h"
#include "panelotypes.h"
#include "panelsdk.h"
#include "panelwire.h"
#include "simcontrol.h"

#include <QtTest>

class TestPaneloParts : public QObject
{
    Q_OBJECT

private slots:
    void frames();
    void panelTime();
    void panelTimesAcrossTheRepeatedHour();
    void zonePacking_data();
    void zonePacking();
    void cards();
    void reconnectCodes();
    void mirrorPeople();
    void mirrorTerminalsZonesAndRights();
    void clientLibraryAgainstSimulator();
    void searchAndAddressChange();
    void parameterDescriptions();
    void settingsFileBesideProgramFirst();
};

void TestPaneloParts::frames()
{
    PanelWire::Frame f;
    f.kind = 'A';
    f.op = PanelWire::OpGetData;
    f.seq = 77;
    f.code = -11;
    f.fields = {QByteArray("user"), QByteArray(), QByteArray("a\r\nb")};
    const QByteArray bytes = PanelWire::encode(f);

    QByteArray buffer = bytes + bytes.left(5);
    PanelWire::Frame out;
    QCOMPARE(PanelWire::take(buffer, &out), PanelWire::ReadResult::Complete);
    QCOMPARE(out.kind, 'A');
    QCOMPARE(out.seq, 77u);
    QCOMPARE(out.code, -11);
    QCOMPARE(out.fields, f.fields);
    QCOMPARE(PanelWire::take(buffer, &out), PanelWire::ReadResult::NeedMore);

    // Damaged frames are refused, never half read.
    QByteArray crc = bytes;
    crc[crc.size() - 1] = char(crc.at(crc.size() - 1) ^ 1);
    QByteArray magic = bytes;
    magic[0] = 'X';
    QByteArray huge = bytes;
    huge[4] = char(0x7f);
    QByteArray field = bytes;
    field[8 + 14] = char(0x7f); // length of the first field
    for (QByteArray bad : {crc, magic, huge, field})
        QCOMPARE(PanelWire::take(bad, &out), PanelWire::ReadResult::Malformed);
}

void TestPaneloParts::panelTime()
{
    QCOMPARE(encodeDeviceTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0))), 0u);
    QCOMPARE(encodeDeviceTime(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59))), 0u);
    QCOMPARE(encodeDeviceTime(QDateTime(QDate(2000, 2, 1), QTime(0, 0))), 2678400u);
    QCOMPARE(decodeDeviceTime(2678400), QDateTime(QDate(2000, 2, 1), QTime(0, 0)));
    for (const QDateTime &t : {QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)), QDateTime(QDate(2024, 2, 29), QTime(7, 5, 3))})
        QCOMPARE(decodeDeviceTime(encodeDeviceTime(t)), t);
}

// The panel's clock shows local time without an offset: events of its table across the hour
// repeated on 31 October 2027 keep the panel's order and never lie after the read.
void TestPaneloParts::panelTimesAcrossTheRepeatedHour()
{
    if (QDateTime(QDate(2027, 7, 1), QTime(12, 0)).offsetFromUtc() == QDateTime(QDate(2027, 1, 1), QTime(12, 0)).offsetFromUtc())
        QSKIP("the zone keeps one offset all year");
    const auto utc = [](int day, int h, int m) {
        return QDateTime(QDate(2027, 10, day), QTime(h, m), Qt::UTC).toSecsSinceEpoch();
    };
    const auto events = [](const QList<QTime> &times) {
        QVector<TransactionData> out;
        for (const QTime &t : times) {
            TransactionData e;
            e.time = decodeDeviceTime(encodeDeviceTime(QDateTime(QDate(2027, 10, 31), t)));
            out.append(e);
        }
        return out;
    };
    const auto moments = [](const QVector<TransactionData> &e) {
        QList<qint64> out;
        for (const TransactionData &t : e)
            out << t.moment;
        return out;
    };
    // Read after the hour: summer time up to 02:45, winter time from 02:10 on.
    QVector<TransactionData> read = events({QTime(1, 55), QTime(2, 30), QTime(2, 45), QTime(2, 10), QTime(3, 0)});
    Panelo::resolveMoments(read, utc(31, 4, 0));
    QCOMPARE(moments(read), (QList<qint64>{utc(30, 23, 55), utc(31, 0, 30), utc(31, 0, 45), utc(31, 1, 10), utc(31, 2, 0)}));
    // Read in the hour's first pass, and a minute into its second.
    read = events({QTime(2, 30)});
    Panelo::resolveMoments(read, utc(31, 0, 31));
    QCOMPARE(moments(read), QList<qint64>{utc(31, 0, 30)});
    Panelo::resolveMoments(read, utc(31, 1, 31));
    QCOMPARE(moments(read), QList<qint64>{utc(31, 1, 30)});
}

void TestPaneloParts::zonePacking_data()
{
    QTest::addColumn<uint>("from");
    QTest::addColumn<uint>("to");
    QTest::addColumn<uint>("packed");
    QTest::newRow("office") << 8u * 3600 << 16u * 3600 + 1800 << 800u * 65536 + 1630;
    QTest::newRow("to 24:00") << 8u * 3600 << 0u << 800u * 65536 + 2359;
    QTest::newRow("whole day") << 0u << 0u << 2359u;
    QTest::newRow("to 86400") << 22u * 3600 << 86400u << 2200u * 65536 + 2359;
}

void TestPaneloParts::zonePacking()
{
    QFETCH(uint, from);
    QFETCH(uint, to);
    QFETCH(uint, packed);
    const TimezoneData z = Panelo::makeZone(4, from, to, 0x41); // Monday and Sunday
    QCOMPARE(z.tzId, 5u);
    QCOMPARE(z.dayTimes[0], packed);
    QCOMPARE(z.dayTimes[6], packed);
    QCOMPARE(z.dayTimes[1], 0u);
    // What a panel answers for it compares equal in packed form.
    TimezoneData panel = z;
    panel.from_time = panel.to_time = 1;
    QVERIFY(z.samePacked(panel));
    QVERIFY(z != panel);
}

void TestPaneloParts::cards()
{
    QCOMPARE(Panelo::flipCardBytes(QStringLiteral("1A2B3")), quint64(0xB3A201));
    QCOMPARE(Panelo::flipCardBytes(QStringLiteral("12AB")), quint64(0xAB12));
    QCOMPARE(Panelo::cardFromDb(QStringLiteral("d4d4"), false), quint64(0xD4D4));
    QCOMPARE(Panelo::cardFromDb(QStringLiteral("xyz"), false), quint64(0));
    QCOMPARE(Panelo::cardText(0xA1B2C3, 3), QStringLiteral("10597059 [A1B2C3]"));
    const QString masked = Panelo::cardText(0xA1B2C3, 2);
    QVERIFY(!masked.contains(QStringLiteral("A1B2")) && !masked.contains(QStringLiteral("10597059")));
    QCOMPARE(Panelo::ymdFromTime(0, true), 29991231u);

    TransactionData t;
    t.time = QDateTime(QDate(2024, 3, 1), QTime(7, 30, 5));
    t.pin = 12;
    t.cardNo = 0xA1B2C3;
    t.door = 2;
    t.eventType = 27;
    t.inOutState = 1;
    QCOMPARE(Panelo::transactionText(t, 3), QStringLiteral("2024-03-01 07:30:05 P:12, C:10597059 [a1b2c3], D:2, T:27, S:1"));
    const QString event = Panelo::transactionText(t, 2);
    QVERIFY(!event.contains(QStringLiteral("a1b2"), Qt::CaseInsensitive) && !event.contains(QStringLiteral("10597059")));
}

void TestPaneloParts::reconnectCodes()
{
    PaneloApi api;
    api.addError(10054);
    QVERIFY(!api.needReconnect());
    api.addError(-10054);
    QVERIFY(api.needReconnect());
    QCOMPARE(api.getErrors(), (QStringList{QStringLiteral("Connection reset by peer"), QStringLiteral("Unknown error (-10054)")}));
    QVERIFY(api.getErrors().isEmpty());
    PaneloApi bad;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("malformed data from the panel")));
    bad.addError(-10);
    QVERIFY(bad.needReconnect());
    QCOMPARE(bad.takeFirstError(), QStringLiteral("Data error: PullSDK cannot resolve the data"));
    QCOMPARE(PaneloApi::eventTypeText(38), QStringLiteral("Unknown event type (38)!"));
}

void TestPaneloParts::mirrorPeople()
{
    PaneloRepository r;
    r.addTerminal(2, 20, 0);
    r.addTerminal(3, 30, 0);
    r.setPerson(7, 0xAA, 20, 20240101, 29991231);
    r.setPerson(7, 0xAA, 30, 20240102, 29991231);
    QCOMPARE(r.peopleCount(), 1);
    QCOMPARE(r.getPerson(7).authDoor, quint8(6));
    QCOMPARE(r.getPerson(7).begin, 20240102u);
    r.setPerson(5, 0xAA);
    QCOMPARE(r.uidByPin(5), 7u);
    QCOMPARE(r.pinByUid(7), 5u);
    QCOMPARE(r.maxPin(), 5u);
    // A changed card leaves a stale index behind, which lookups refuse.
    r.setPerson(7, 0xBB, 20, 20240102, 29991231);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("INVALID index")));
    QCOMPARE(r.uidByCard(0xAA), 0u);
    QCOMPARE(r.uidByCard(0xBB), 7u);
    r.setPerson(9, 0xCC);
    QCOMPARE(r.cardsWithoutUid(), QList<quint64>{0xCC});
    QVERIFY(r.peopleWithoutPin().isEmpty());
    QCOMPARE(r.peopleByTid(99).size(), 0); // door 1: nobody
    QVERIFY(r.deletePersonAuth(7, 30));
    QCOMPARE(r.getPerson(7).authDoor, quint8(2));
    QVERIFY(!r.deletePerson(1));
    QVERIFY(r.deletePerson(7));
    QCOMPARE(r.uidByCard(0xCC), 0u);
    QCOMPARE(r.peopleCount(), 1);
}

void TestPaneloParts::mirrorTerminalsZonesAndRights()
{
    PaneloRepository r;
    r.addTerminal(1, 3, 0);
    r.addTerminal(2, 12, 1);
    r.addTerminal(3, 1, 0);
    r.addTerminal(2, 12, 1);
    QCOMPARE(r.tids(), QStringLiteral("3,12,1"));
    QCOMPARE(r.tidsByTzFlag(1), QStringLiteral("12"));
    QCOMPARE(r.doorBit(99), quint8(1));

    r.addAuthZone(5, 2, 3);
    r.addAuthZone(6, 1, 3);
    r.delAuthZone(5, 2, 3);
    QVERIFY(r.authZonesByPin(5).isEmpty());
    QVERIFY(r.isTimezoneUsed(3));
    r.delAuthZonesOfPin(6);
    QVERIFY(!r.isTimezoneUsed(3));

    const TimezoneData a = Panelo::makeZone(1, 0, 3600, 1), b = Panelo::makeZone(2, 0, 7200, 2),
                       c = Panelo::makeZone(3, 0, 60, 4);
    r.addTimezone(a);
    r.addTimezone(b);
    r.addTimezone(c);
    r.removeTimezone(a);
    QCOMPARE(r.timezoneByZid(2), b);
    QCOMPARE(r.timezoneByTzId(4), c);
    QCOMPARE(r.timezoneByZid(1).zid, 0u);
    r.clearTerminals();
    QCOMPARE(r.terminalCount(), 0);
    QCOMPARE(r.tids(), QString());
}

void TestPaneloParts::clientLibraryAgainstSimulator()
{
    SimControl sim;
    QVERIFY(sim.start("{\"panels\": [{\"mac\": \"00:17:61:00:00:09\", \"password\": \"pw\", \"lockCount\": 2}]}"));
    const QByteArray base = QStringLiteral("protocol=TCP,ipaddress=127.0.0.1,port=%1,timeout=300,passwd=").arg(sim.ports.value(0)).toLatin1();

    QVERIFY(!PanelSdk::Connect(base + "wrong"));
    QCOMPARE(PanelSdk::PullLastError(), int(PanelSdk::ErrWrongPassword));
    PanelSdk::Handle h = PanelSdk::Connect(base + "pw");
    QVERIFY(h);
    char buffer[256];
    QCOMPARE(PanelSdk::GetDeviceParam(h, buffer, sizeof buffer, "LockCount,MAC"), 0);
    QCOMPARE(QByteArray(buffer), QByteArray("LockCount=2,MAC=00:17:61:00:00:09"));
    // Rows are checked: unknown fields and values that are no numbers are refused.
    QCOMPARE(PanelSdk::SetDeviceData(h, "user", "Pin=1\tCardNo=77\tStartTime=20240101\tEndTime=29991231", ""), 0);
    QCOMPARE(PanelSdk::SetDeviceData(h, "user", "Pin=2\tCardNo=7x", ""), -11);
    QCOMPARE(PanelSdk::SetDeviceData(h, "user", "Pin=2\tColour=1", ""), -11);
    QCOMPARE(PanelSdk::GetDeviceDataCount(h, "user", "", ""), 1);
    QCOMPARE(PanelSdk::GetDeviceData(h, buffer, 10, "user", "*", "", ""), int(PanelSdk::ErrBufferTooSmall));
    // A call failing with a code, then working again.
    sim.cmd(0, QStringLiteral("fault fail setparam -12"));
    QCOMPARE(PanelSdk::SetDeviceParam(h, "DateTime=1"), -12);
    QCOMPARE(PanelSdk::SetDeviceParam(h, "DateTime=1"), 0);
    // A slow answer: the call gives up and so does the connection.
    sim.cmd(0, QStringLiteral("fault slow 1000"));
    QCOMPARE(PanelSdk::GetDeviceDataCount(h, "user", "", ""), int(PanelSdk::ErrNoResponse));
    QCOMPARE(PanelSdk::GetDeviceDataCount(h, "user", "", ""), int(PanelSdk::ErrConnectionReset));
    PanelSdk::Disconnect(h);
    sim.cmd(0, QStringLiteral("fault clear"));
    h = PanelSdk::Connect(base + "pw");
    QVERIFY(h);
    QCOMPARE(PanelSdk::GetDeviceDataCount(h, "user", "", ""), 1);
    const QStringList journal = sim.cmd(0, QStringLiteral("journal"));
    QVERIFY(journal.contains(QStringLiteral("setparam DateTime=1 -> -12")));
    PanelSdk::Disconnect(h);
    QCOMPARE(PanelSdk::GetDeviceDataCount(nullptr, "user", "", ""), int(PanelSdk::ErrNotAuthorized));
}

void TestPaneloParts::searchAndAddressChange()
{
    SimControl sim;
    QVERIFY(sim.start(R"({"panels": [{"mac": "00:17:61:00:00:0A", "serial": "SNA", "ip": "192.168.1.201"},
                                      {"mac": "00:17:61:00:00:0B", "serial": "SNB", "ip": "192.168.1.202",
                                       "params": {"FirmVer": "AC Ver 5.0"}}]})"));
    QCOMPARE(sim.searchPorts.size(), 2);
    const QString both = QStringLiteral("127.0.0.1:%1,127.0.0.1:%2").arg(sim.searchPorts.value(0)).arg(sim.searchPorts.value(1));
    PaneloApi api;
    QVERIFY(api.getSdkVersion().startsWith(QLatin1String("2.2.0")));
    QStringList lines;
    QVERIFY(api.searchDevices(both, lines));
    QCOMPARE(lines.size(), 2);
    lines.sort();
    QCOMPARE(lines.value(0), QStringLiteral("MAC=00:17:61:00:00:0A,IP=192.168.1.201,NetMask=255.255.255.0,"
                                            "GATEIPAddress=0.0.0.0,SN=SNA,Device=C3-400,Ver=AC Ver 4.3.4 Apr 28 2017"));
    QVERIFY(lines.value(1).endsWith(QLatin1String("SN=SNB,Device=C3-400,Ver=AC Ver 5.0")));

    // Mask only: no gateway pair; the panel of that MAC takes it, the other stays.
    QVERIFY(api.modifyIP(both, QStringLiteral("00:17:61:00:00:0B"), QStringLiteral("10.0.0.7"), QStringLiteral("255.255.0.0"),
                         QString()));
    QVERIFY(sim.cmd(1, QStringLiteral("journal")).contains(
        QStringLiteral("modifyip MAC=00:17:61:00:00:0B,IPAddress=10.0.0.7,NetMask=255.255.0.0")));
    QCOMPARE(sim.cmd(1, QStringLiteral("param IPAddress")).value(0), QStringLiteral("10.0.0.7"));
    QCOMPARE(sim.cmd(1, QStringLiteral("param GATEIPAddress")).value(0), QStringLiteral("0.0.0.0"));
    QCOMPARE(sim.cmd(0, QStringLiteral("param IPAddress")).value(0), QStringLiteral("192.168.1.201"));
    QVERIFY(!api.hasErrors());

    // A MAC nobody has, an address that is none, a panel that refuses: one queued error each
    // in the form with mask and gateway; the address-only form only logs its refusal.
    QVERIFY(!api.modifyIP(both, QStringLiteral("00:17:61:00:00:FF"), QStringLiteral("10.0.0.8"), QString(), QString()));
    QCOMPARE(api.getErrors(), QStringList{PaneloApi::errorText(PanelSdk::ErrNoResponse)});
    QVERIFY(!api.modifyIP(both, QStringLiteral("00:17:61:00:00:0A"), QStringLiteral("10.0.0.8,Reboot=1"), QString(),
                          QString()));
    QCOMPARE(api.getErrors(), QStringList{PaneloApi::errorText(PanelSdk::ErrDataParameter)});
    QCOMPARE(sim.cmd(0, QStringLiteral("param Reboot")).value(0), QString());
    QTest::ignoreMessage(QtWarningMsg, "PaneloApi::modifyIP() FAILED!");
    QVERIFY(!api.modifyIP(both, QStringLiteral("00:17:61:00:00:FF"), QStringLiteral("10.0.0.8")));
    QVERIFY(!api.hasErrors());
    sim.cmd(0, QStringLiteral("fault fail modifyip -12"));
    QVERIFY(!api.modifyIP(both, QStringLiteral("00:17:61:00:00:0a"), QStringLiteral("10.0.0.8"), QString(), QString()));
    QCOMPARE(api.getErrors().size(), 1);
    QCOMPARE(sim.cmd(0, QStringLiteral("param IPAddress")).value(0), QStringLiteral("192.168.1.201"));
    QVERIFY(api.modifyIP(both, QStringLiteral("00:17:61:00:00:0B"), QStringLiteral("10.0.0.9")));
    QCOMPARE(sim.cmd(1, QStringLiteral("param IPAddress")).value(0), QStringLiteral("10.0.0.9"));

    // Nobody answers: success with no line; a bad address: an error and no line.
    sim.cmd(0, QStringLiteral("off"));
    sim.cmd(1, QStringLiteral("off"));
    QVERIFY(api.searchDevices(both, lines));
    QVERIFY(lines.isEmpty());
    QVERIFY(!api.searchDevices(QStringLiteral("not-an-address"), lines));
    QCOMPARE(api.getErrors().size(), 1);
}

void TestPaneloParts::parameterDescriptions()
{
    const PaneloApi api;
    const QMap<QString, QString> all = api.getParamsDescriptions();
    QCOMPARE(all.size(), 86);
    QCOMPARE(api.getParamDescription(QStringLiteral("~SerialNumber")), QStringLiteral("SerialNumber of device (Read only)"));
    QCOMPARE(api.getParamDescription(QStringLiteral("LockCount")),
             QStringLiteral("Number of doors (locks) on the control board (Read only)"));
    QCOMPARE(api.getParamDescription(QStringLiteral("Door1VerifyType")),
             QStringLiteral("Verify mode for Door 1 (1:Fingerprint, 4: Card, 6:Card or fingerprint, 10:Card and fingerprint, 11: Card and password)"));
    // The maker's texts as they are, their typos, full-width colons and typographic quotes included.
    QCOMPARE(api.getParamDescription(QStringLiteral("GATEIPAddress")), QStringLiteral("Gateway (Default value is IPAddres)"));
    QCOMPARE(api.getParamDescription(QStringLiteral("Door3Intertime")),
             QStringLiteral("Punch interval for Door 3 (0 means no interval [second])"));
    QCOMPARE(api.getParamDescription(QStringLiteral("WeekOfMonth1")),
             QString::fromUtf8("Mode 2 of daylight saving time\uff1a Month (The value range are 1 to 12)"));
    QCOMPARE(api.getParamDescription(QStringLiteral("StandardTime")),
             QString::fromUtf8("Mode of daylight saving time - Over time (The value have 4 bytes: \u201cmonth-date-hour-minute\u201d)"));
    for (const char *name : {"Door4Intertime", "WeekOfMonth10", "InBIOTowWay", "~DSTF", "GATEIPAddress"})
        QVERIFY2(!api.getParamDescription(QLatin1String(name)).isEmpty(), name);
    QVERIFY(api.getParamDescription(QStringLiteral("Colour")).isEmpty());
}

// The file beside the program wins; one only in the data directory is still read; with none the
// path beside the program is the one named.
void TestPaneloParts::settingsFileBesideProgramFirst()
{
    QTemporaryDir program, data;
    const auto put = [](const QTemporaryDir &dir) {
        QFile f(dir.filePath(QStringLiteral("panelo.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
    };
    const QString beside = program.filePath(QStringLiteral("panelo.ini"));
    QCOMPARE(Panelo::settingsFile(program.path(), data.path()), beside);
    put(data);
    QCOMPARE(Panelo::settingsFile(program.path(), data.path()), data.filePath(QStringLiteral("panelo.ini")));
    put(program);
    QCOMPARE(Panelo::settingsFile(program.path(), data.path()), beside);
}

QTEST_GUILESS_MAIN(TestPaneloParts)
#include "tst_paneloparts.moc"
