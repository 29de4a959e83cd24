// Pieces of the service that need neither a database nor a running server.
#include "buildstamp.h"
#include "envirosettings.h"
#include "httppluginworker.h"
#include "httpserver.h"
#include "serviceshell.h"
#include "virto.h"

#include <QTemporaryDir>
#include <QtTest>

// Checks helper functions that can be called without an object, plus one settings class, mostly
// against tables of inputs and expected results. Qt Test runs the private slots in declaration
// order; a slot whose name ends in _data fills the table for the slot of the same name without
// that ending, which then runs once per row. QFETCH finds a column by its name, so column names
// and types have to agree between the two slots. The slots share no members, but the settings test
// changes the process environment and removes its variables at the end.
class TestVirtoUnits : public QObject
{
    Q_OBJECT

private slots:
    void versionsCompareAsNumbers_data();
    void versionsCompareAsNumbers();
    void buildStamp_data();
    void buildStamp();
    void dailyMaintenance_data();
    void dailyMaintenance();
    void settingsFileWinsOverEnvironment();
    void reasonPhrases_data();
    void reasonPhrases();
    void urlSafeBase64_data();
    void urlSafeBase64();
    void secretHeadersAreHidden_data();
    void secretHeadersAreHidden();
    void secretQueryItemsAreHidden_data();
    void secretQueryItemsAreHidden();
    void clientAddressText();
    void shareGroup_data();
    void shareGroup();
    void shareGroups_data();
    void shareGroups();
    void systemdUnit();
};

// Each version is measured against the minimum 2.15.0 that the test function passes in; accepted
// means equal or newer.
void TestVirtoUnits::versionsCompareAsNumbers_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("engine of this system") << "3.6.2.0" << true;
    QTest::newRow("equal") << "2.15.0" << true;
    // An absent part counts as zero, so 2.15 equals 2.15.0.
    QTest::newRow("missing part") << "2.15" << true;
    QTest::newRow("two digits") << "10.0.0" << true;
    // Compared as text, 2.9.0 would come after 2.15.0 because the character 9 is greater than 1;
    // as numbers, 9 is below 15 and the version is refused.
    QTest::newRow("9 below 15") << "2.9.0" << false;
    QTest::newRow("older major") << "1.99.99" << false;
}

void TestVirtoUnits::versionsCompareAsNumbers()
{
    QFETCH(QString, version);
    QFETCH(bool, accepted);
    QCOMPARE(Virto::compareVersions(version, QStringLiteral("2.15.0")) >= 0, accepted);
}

// The inputs have the layout of the compiler's __DATE__ and __TIME__ macros. The stamp is year,
// month, day, hour and minute with two digits each, so Sep 29 2023 10:43:07 becomes 2309291043 and
// the seconds are dropped.
void TestVirtoUnits::buildStamp_data()
{
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QByteArray>("time");
    QTest::addColumn<QString>("stamp");
    QTest::newRow("two-digit day") << QByteArray("Sep 29 2023") << QByteArray("10:43:07") << "2309291043";
    // __DATE__ pads a one-digit day with a blank, hence the two spaces; the stamp needs a zero
    // there, giving 05.
    QTest::newRow("day padded with a blank") << QByteArray("Mar  5 2026") << QByteArray("09:05:59") << "2603050905";
    QTest::newRow("last minute of a year") << QByteArray("Dec 31 2026") << QByteArray("23:59:59") << "2612312359";
    // Input that can't be read gives an empty stamp rather than a partly filled one.
    QTest::newRow("unknown month") << QByteArray("Foo  1 2026") << QByteArray("09:05:59") << "";
    QTest::newRow("unreadable time") << QByteArray("Mar  5 2026") << QByteArray("25:00:00") << "";
    QTest::newRow("nothing") << QByteArray() << QByteArray() << "";
}

void TestVirtoUnits::buildStamp()
{
    QFETCH(QByteArray, date);
    QFETCH(QByteArray, time);
    QFETCH(QString, stamp);
    // constData() of an empty QByteArray points to a terminating zero, so the last row passes
    // empty strings and not null pointers.
    QCOMPARE(BuildStamp::fromTexts(date.constData(), time.constData()), stamp);
}

void TestVirtoUnits::dailyMaintenance_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("now");
    // The time of day is written as hour times 100 plus minute: 230 is 02:30, 2359 is 23:59 and 0
    // is midnight. The u suffix in the rows is needed because Qt Test requires the type of a value
    // to match its column.
    QTest::addColumn<uint>("time");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<bool>("due");
    // Local times (the tests run in Europe/Bratislava and in UTC); "previous" is the cycle
    // before, none for the first cycle after a start.
    QTest::newRow("never ran") << "" << "2026-03-10 14:00" << 230u << "" << true;
    QTest::newRow("before today's time") << "2026-03-09 02:31" << "2026-03-10 02:29" << 230u << "2026-03-10 02:28" << false;
    // Without a previous cycle the run is due in the very minute that was set.
    QTest::newRow("at the time") << "2026-03-09 02:31" << "2026-03-10 02:30" << 230u << "" << true;
    // The previous cycle was at 02:29 and this one is at 02:47, so 02:30 lies between them and the
    // run is made up for.
    QTest::newRow("tick missed the minute") << "2026-03-09 02:31" << "2026-03-10 02:47" << 230u << "2026-03-10 02:29" << true;
    // The missed 23:59 belongs to March 10 while now is already March 11, so looking at today's
    // time alone would lose this run.
    QTest::newRow("missed minute of the day before") << "2026-03-09 23:59" << "2026-03-11 00:01" << 2359u
                                                     << "2026-03-10 23:58" << true;
    // 02:30 is before the previous cycle at 02:47, so the window from that cycle to now no longer
    // contains it.
    QTest::newRow("later cycle after a missed minute") << "2026-03-09 02:31" << "2026-03-10 02:48" << 230u
                                                       << "2026-03-10 02:47" << false;
    // With no previous cycle there is no window to search, and 18:00 is not the set minute; the
    // run waits for the next 02:30 even though the last one is days old.
    QTest::newRow("service was down at the time") << "2026-03-07 02:30" << "2026-03-10 18:00" << 230u << "" << false;
    QTest::newRow("already ran today") << "2026-03-10 02:30" << "2026-03-10 23:59" << 230u << "2026-03-10 23:58" << false;
    QTest::newRow("ran early today by hand") << "2026-03-10 01:00" << "2026-03-10 02:30" << 230u << "2026-03-10 02:29" << false;
    // The new time 14:00 is reached exactly, but the last run at 02:30 is just 11.5 hours ago, so
    // a changed setting does not cause a second run so soon.
    QTest::newRow("time moved within 12 hours") << "2026-03-10 02:30" << "2026-03-10 14:00" << 1400u << "" << false;
    QTest::newRow("midnight") << "2026-03-09 00:00" << "2026-03-10 00:00" << 0u << "2026-03-09 23:59" << true;
    // In Bratislava the clock jumps from 02:00 to 03:00 on this day, so 00:59 to 03:10 is 1 hour
    // 11 minutes there but 2 hours 11 minutes in UTC. 01:00 lies in between in both zones.
    QTest::newRow("day of the clock change") << "2026-03-28 01:00" << "2026-03-29 03:10" << 100u << "2026-03-29 00:59" << true;
    // 2599 has no valid minute, so it is never due, although the other values match a row that is.
    QTest::newRow("time that is none") << "2026-03-09 02:31" << "2026-03-10 02:47" << 2599u << "2026-03-10 02:29" << false;
}

void TestVirtoUnits::dailyMaintenance()
{
    QFETCH(QString, last);
    QFETCH(QString, now);
    QFETCH(uint, time);
    QFETCH(QString, previous);
    QFETCH(bool, due);
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm");
    // Zero stands for "never ran". fromString reads the text as local time, so the epoch seconds
    // depend on the time zone of the test run.
    const qint64 lastRun = last.isEmpty() ? 0 : QDateTime::fromString(last, format).toSecsSinceEpoch();
    // A null QDateTime tells the function that there was no cycle before this one.
    const QDateTime before = previous.isEmpty() ? QDateTime() : QDateTime::fromString(previous, format);
    QCOMPARE(Virto::dailyMaintenanceDue(lastRun, QDateTime::fromString(now, format), time, before), due);
}

void TestVirtoUnits::settingsFileWinsOverEnvironment()
{
    QTemporaryDir dir;
    // The directory is fresh for this run and is removed with the QTemporaryDir object, so no
    // settings file from elsewhere can affect the result.
    const QString path = dir.filePath(QStringLiteral("virto.ini"));
    {
        // The inner scope destroys this object, which writes the value to disk before
        // EnviroSettings opens the same path.
        QSettings file(path, QSettings::IniFormat);
        file.setValue(QStringLiteral("Virto/proxyPort"), 120);
    }
    qputenv("VIRTO_INTERVAL", "30");
    qputenv("VIRTO_PROXYPORT", "9000");
    qputenv("HTTP_PORT", "8081");
    EnviroSettings s(path, QSettings::IniFormat);
    // The file has no such key, so the environment's 30 is taken before the default 60.
    QCOMPARE(s.value(QStringLiteral("Virto/interval"), 60).toInt(), 30);
    // Here both sources have a value: the file's 120 beats the environment's 9000, and the default
    // 8888 is not reached.
    QCOMPARE(s.value(QStringLiteral("Virto/proxyPort"), 8888).toInt(), 120);
    QCOMPARE(s.value(QStringLiteral("Virto/absent"), 7).toInt(), 7);
    QCOMPARE(s.value(QStringLiteral("Virto/absent")).toString(), QString());
    s.beginGroup(QStringLiteral("HTTP"));
    // environmentKey takes the full key and does not add the open group again; otherwise the name
    // would start with HTTP_HTTP_.
    QCOMPARE(s.environmentKey(QStringLiteral("HTTP/writtenTimeout")), QStringLiteral("HTTP_WRITTENTIMEOUT"));
    // value() does honour the group: port inside HTTP is looked up as HTTP_PORT.
    QCOMPARE(s.value(QStringLiteral("port"), 1).toInt(), 8081);
    s.endGroup();
    // The spy counts signals from here on. Setting the same prefix a second time must not emit, so
    // the count stays at 1.
    QSignalSpy spy(&s, &EnviroSettings::prefixChanged);
    s.setPrefix(QStringLiteral("tarvo"));
    s.setPrefix(QStringLiteral("tarvo"));
    QCOMPARE(spy.count(), 1);
    // The prefix is put in front in upper case. It is set after the value checks because those
    // rely on variable names without a prefix.
    QCOMPARE(s.environmentKey(QStringLiteral("DB/pass")), QStringLiteral("TARVO_DB_PASS"));
    // Environment variables outlive the function that sets them, so later code in this process
    // would still see these values.
    qunsetenv("VIRTO_INTERVAL");
    qunsetenv("VIRTO_PROXYPORT");
    qunsetenv("HTTP_PORT");
}

// A code with a phrase of its own gets that phrase. Other codes from 100 to 599 get the general
// phrase of their hundred, as 419 gives Client Error, and codes outside that range give Unknown.
void TestVirtoUnits::reasonPhrases_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("404") << 404 << "Not Found";
    QTest::newRow("418") << 418 << "I'm a teapot";
    QTest::newRow("599") << 599 << "Network Connect Timeout Error";
    QTest::newRow("203") << 203 << "Non-authoritative Information";
    QTest::newRow("100") << 100 << "Continue";
    QTest::newRow("150") << 150 << "Information";
    QTest::newRow("250") << 250 << "Success";
    QTest::newRow("306") << 306 << "Redirect";
    QTest::newRow("419") << 419 << "Client Error";
    QTest::newRow("509") << 509 << "Server Error";
    QTest::newRow("0") << 0 << "Unknown";
    QTest::newRow("99") << 99 << "Unknown";
    QTest::newRow("600") << 600 << "Unknown";
}

void TestVirtoUnits::reasonPhrases()
{
    QFETCH(int, code);
    QFETCH(QString, phrase);
    QCOMPARE(HttpPluginWorker::httpReasonPhrase(quint16(code)), phrase);
}

void TestVirtoUnits::urlSafeBase64_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("one byte") << QByteArray("a") << QByteArray("YQ@@");
    // Standard Base64 of these two bytes is +/8=, so this one row covers all three replacements: -
    // for +, _ for / and @ for the padding =.
    QTest::newRow("FB FF") << QByteArray("\xfb\xff") << QByteArray("-_8@");
    QTest::newRow("abc") << QByteArray("abc") << QByteArray("YWJj");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestVirtoUnits::urlSafeBase64()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, encoded);
    QCOMPARE(HttpPluginWorker::toUrlSafeBase64(data), encoded);
    // Decoding has to give back the original bytes, with the @ padding accepted as input.
    QCOMPARE(HttpPluginWorker::fromUrlSafeBase64(encoded), data);
    // Characters outside the alphabet are skipped.
    QCOMPARE(HttpPluginWorker::fromUrlSafeBase64("Y W\nJj"), QByteArray("abc"));
}

void TestVirtoUnits::secretHeadersAreHidden_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("authorization") << "Authorization: ZELAC dXNlcg==:a2V5\r\n" << true;
    QTest::newRow("cookie") << "cookie: session=abc\r\n" << true;
    // The header name does not hint at a secret, but the value is a tenant token here, so it must
    // not be shown.
    QTest::newRow("tenant token") << "Pragma: 3f2a9c\r\n" << true;
    QTest::newRow("token header") << "X-Auth-Token: abc\r\n" << true;
    QTest::newRow("proxy") << "Proxy-Authorization: Basic abc\r\n" << true;
    QTest::newRow("web API administrator") << "X-TARVO-AID: Zk3-adm\r\n" << true;
    QTest::newRow("web API developer") << "x-ravlo-devel-env: d3v\r\n" << true;
    QTest::newRow("plain") << "Content-Length: 10\r\n" << false;
    // The word token in a path does not make a header; a request line passes through unchanged.
    QTest::newRow("request line") << "GET /ravlo/token HTTP/1.1\r\n" << false;
}

void TestVirtoUnits::secretHeadersAreHidden()
{
    QFETCH(QString, line);
    QFETCH(bool, hidden);
    const QString shown = HttpServer::redactHeaderLine(line);
    QCOMPARE(shown != line, hidden);
    // The header name and the line ending stay, so the shown text still tells which header was
    // sent.
    if (hidden) {
        QVERIFY(shown.endsWith(QLatin1String(": <hidden>\r\n")));
        // The value starts two characters after the first colon, past the blank; trimmed() removes
        // the line ending. Later colons, as in the authorization row, remain part of the value.
        QVERIFY(!shown.contains(line.mid(line.indexOf(QLatin1Char(':')) + 2).trimmed()));
    }
}

void TestVirtoUnits::secretQueryItemsAreHidden_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    QTest::newRow("logout form token") << "GET /tarvo/logout?t=3fa9c0 HTTP/1.1"
                                       << "GET /tarvo/logout?t=<hidden> HTTP/1.1";
    QTest::newRow("token among others") << "GET /x?a=1&t=abc&b=2 HTTP/1.1" << "GET /x?a=1&t=<hidden>&b=2 HTTP/1.1";
    // A bare URL is accepted as well as a request line, and the hidden value ends before the # so
    // that the fragment is kept.
    QTest::newRow("named token, URL") << "http://localhost:8888/api?access_token=zz#top"
                                      << "http://localhost:8888/api?access_token=<hidden>#top";
    QTest::newRow("password") << "POST /login?user=a&password=p%20w HTTP/1.1"
                              << "POST /login?user=a&password=<hidden> HTTP/1.1";
    // Item names are compared whole: tab and at contain a t but are not the item t.
    QTest::newRow("other items stay") << "GET /x?tab=2&at=5 HTTP/1.1" << "GET /x?tab=2&at=5 HTTP/1.1";
    QTest::newRow("path, no query") << "GET /ravlo/token/t=1 HTTP/1.1" << "GET /ravlo/token/t=1 HTTP/1.1";
}

void TestVirtoUnits::secretQueryItemsAreHidden()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QCOMPARE(HttpServer::redactRequestLine(line), shown);
}

void TestVirtoUnits::clientAddressText()
{
    // A socket that serves both IPv4 and IPv6 reports IPv4 clients in this mapped form; the text
    // is reduced to the plain IPv4 address.
    QCOMPARE(HttpServer::clientAddressText(QHostAddress(QStringLiteral("::ffff:192.0.2.7"))),
             QStringLiteral("192.0.2.7"));
    QCOMPARE(HttpServer::clientAddressText(QHostAddress(QStringLiteral("2001:db8::1"))),
             QStringLiteral("2001:db8::1"));
}

void TestVirtoUnits::shareGroup_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("group");
    QTest::newRow("IPv4") << "192.0.2.7" << "192.0.2.7";
    QTest::newRow("IPv4 mapped") << "::ffff:192.0.2.7" << "192.0.2.7";
    // The first four 16-bit groups are kept and the rest is cleared, because one client can
    // usually choose freely among the addresses of its /64.
    QTest::newRow("IPv6") << "2001:db8:1:2::a" << "2001:db8:1:2::/64";
    QTest::newRow("IPv6, same /64") << "2001:db8:1:2:ffff:ffff:ffff:ffff" << "2001:db8:1:2::/64";
    QTest::newRow("IPv6, next /64") << "2001:db8:1:3::a" << "2001:db8:1:3::/64";
    // The interface name after the percent sign is dropped and does not become part of the group.
    QTest::newRow("IPv6 with a scope") << "fe80::fc:ff:fe00:1%eth0" << "fe80::/64";
    QTest::newRow("loopback") << "::1" << "::/64";
    QTest::newRow("not an address") << "unknown" << "unknown";
}

// Two addresses of one /64 charge one share; what is no address stays as the gateway sent it.
void TestVirtoUnits::shareGroup()
{
    QFETCH(QString, address);
    QFETCH(QString, group);
    QCOMPARE(HttpServer::shareGroup(address), group);
}

void TestVirtoUnits::shareGroups_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("groups");
    QTest::newRow("IPv4") << "192.0.2.7" << "192.0.2.7 x1";
    // The number after x grows with the prefix: 1 for the /64, 2 for the /56, 4 for the /48. The
    // /56 keeps the upper 8 bits of the fourth group, so 1ff (01ff) becomes 100.
    QTest::newRow("IPv6 /64") << "2001:db8:7:1ff::/64" << "2001:db8:7:1ff::/64 x1, 2001:db8:7:100::/56 x2, 2001:db8:7::/48 x4";
    // All three prefixes have the same address text here; the length at the end is what keeps them
    // apart.
    QTest::newRow("first /64 of a /48") << "2001:db8:7::/64" << "2001:db8:7::/64 x1, 2001:db8:7::/56 x2, 2001:db8:7::/48 x4";
    QTest::newRow("not an address") << "unknown" << "unknown x1";
}

// The /64s of one /56 and of one /48 share those prefixes' bounded shares as well.
void TestVirtoUnits::shareGroups()
{
    QFETCH(QString, group);
    QFETCH(QString, groups);
    QStringList shown;
    for (const auto &g : HttpServer::shareGroups(group))
        shown << QStringLiteral("%1 x%2").arg(g.first).arg(g.second);
    // Joining the pairs into one text also checks their order, from the narrowest prefix to the
    // widest.
    QCOMPARE(shown.join(QStringLiteral(", ")), groups);
}

void TestVirtoUnits::systemdUnit()
{
    const QString unit = VirtoService::unitText(QStringLiteral("/opt/tarvo/bin/Virto"), QStringLiteral("tarvo"));
    // The name tarvo is used twice: capitalised in the description and unchanged as the account.
    // The line feed in the expected texts makes sure that nothing follows the value.
    QVERIFY(unit.contains(QLatin1String("Description=Tarvo Helper Service\n")));
    // The quotes keep a program path with blanks together as one word for systemd.
    QVERIFY(unit.contains(QLatin1String("ExecStart=\"/opt/tarvo/bin/Virto\"\n")));
    QVERIFY(unit.contains(QLatin1String("User=tarvo\n")));
    // Exit code 2 (a failed start) is not restarted over and over.
    QVERIFY(unit.contains(QLatin1String("RestartPreventExitStatus=2\n")));
    // What the service writes is readable by its own account only.
    QVERIFY(unit.contains(QLatin1String("UMask=0077\n")));
    QVERIFY(unit.contains(QLatin1String("WantedBy=multi-user.target\n")));
}

// Creates a QCoreApplication, so the tests run without a display. The moc file is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestVirtoUnits)
#include "tst_virtounits.moc"
