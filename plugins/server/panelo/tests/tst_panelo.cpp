// The service with the access-panel plug-in and the calculation plug-in against panelsim and the
// private MariaDB: door terminals, full synchronisation, the change queue, passages, backlog
// after a restart and the panel's faults.
#include "company.h"
#include "schemasetup.h"
#include "simcontrol.h"
#include "testdatabase.h"
#include "virtoprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace JobsCompany;

namespace {
// Shared by the fixture and panelo.ini, so both mean the same panel. The terminal row of a door
// has this value plus a dot and the door number: door 2 ends in "BB:01.2".
const QString kMac = QStringLiteral("00:17:61:AA:BB:01");
const char kPassword[] = "s3cret";
// The panel holds cards as numbers, people.card holds them as hexadecimal text: "d4d4" in the
// database is 0xD4D4, or 54484, in the panel's user table.
const quint64 kCard1 = 0xA1B2C3, kCard4 = 0xD4D4, kCard6 = 0xE6, kCard7 = 0xF7;

using Rows = SimControl::Rows;

// 5 March 2024 becomes 20240305, the form of StartTime and EndTime in the fixture.
quint32 ymd(const QDate &d)
{
    return d.toString(QStringLiteral("yyyyMMdd")).toUInt();
}
} // namespace

// Qt Test runs the slots in the order of their declaration, and these build on each other: one
// database, one simulated panel and mostly one running service. Later tests count on users and
// passages left by earlier ones, for example three panel users after the queue test. A moved or
// added test can therefore change the numbers others expect.
class TestPanelo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstStartCreatesTerminalsAndSynchronises();
    void queuedChangesReachThePanel();
    void swipeBecomesCalculatedPassage();
    void backlogAfterRestartStoredOnce();
    void badFramesLoseNothing_data();
    void badFramesLoseNothing();
    void panelOffAndWrongPasswordLoseNothing();
    void failedInsertIsReadAgain();
    void storedEventsTakenAsTheyAre();
    void panelClockJumpsLoseNothing();
    void panelFaultsKeepQueueRow_data();
    void panelFaultsKeepQueueRow();
    void failedPeopleLoadDeletesNobody();
    void missingFileNamedAndNoPanelStarted();

private:
    bool startService();
    Rows dump(const QString &table);
    Rows usersWithCard(quint64 card);
    qint64 tid(int door);
    qint64 passages(qint64 date);
    void queue(qint64 tid, const char *type, const char *ref, const char *refCol, qint64 refId, int flags,
               const char *refCol2 = nullptr, qint64 refId2 = 0);
    void addPerson(int uid, const QString &card, int access, qint64 end, int door);
    // Counts over the whole log of the present service object. Tests that may meet the same text
    // from an earlier step take the count first and wait for it to rise.
    int logCount(const QString &text) { return service->log().count(text); }
    // For values wanted as text. A failed query and a missing row both give empty bytes, which the
    // progress() helpers below turn into an invalid QDateTime.
    QByteArray scalarBytes(const char *sql)
    {
        QSqlQuery q(db);
        return q.exec(QString::fromLatin1(sql)) && q.next() ? q.value(0).toByteArray() : QByteArray();
    }

    QSqlDatabase db;
    TestDb::Server server;
    QTemporaryDir plugins;
    SimControl sim;
    // startService() replaces the object, so log() speaks of the latest start only, while the
    // database and the simulator carry their state across restarts.
    QScopedPointer<VirtoProcess> service;
    qint64 begin = 0;
    // 09:00 of the day before. The tests place their swipes at different times of this same day
    // (10:00, 13:00, 14:30, 15:00 and so on), so a count for one second cannot be met by the
    // passage of another test.
    QDateTime yesterday;
};

void TestPanelo::initTestCase()
{
    TARVO_TEST_DATABASE(created, "panelo");
    db = created;
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QVERIFY(setUp(db));
    QVERIFY(TestDb::server(&server));
    begin = midnight(QDate::currentDate().addYears(-2));
    yesterday = QDateTime(QDate::currentDate().addDays(-1), QTime(9, 0));

    // Doors 1 and 2 are known already (door 2 works with time zones); the plug-in adds 3 and 4.
    QVERIFY(exec(db, "INSERT INTO term (mac, type, flags) VALUES (?, 'C3-400', 2), (?, 'C3-400', 66)",
                 {kMac + QStringLiteral(".1"), kMac + QStringLiteral(".2")}));
    // Times are seconds from midnight: 28800 is 08:00 and 59400 is 16:30. The five low bits in 31
    // are Monday to Friday.
    QVERIFY(exec(db, "INSERT INTO zones (zid, name, from_time, to_time, days, status) VALUES (1, 'office', ?, ?, 31, 1)",
                 {8 * 3600, 16 * 3600 + 1800}));
    // The terminal rows must exist by now, as addPerson() looks up the door's tid. Of these five
    // people only 1, 4 and 6 may reach the panel, which is the count of three that the first test
    // waits for.
    addPerson(1, QStringLiteral("A1B2C3"), 1, 0, 1);
    addPerson(2, QStringLiteral("B2"), 0, 0, 1);                                         // no access
    addPerson(3, QStringLiteral("C3"), 1, midnight(QDate::currentDate().addDays(-1)), 1); // expired
    addPerson(4, QStringLiteral("d4d4"), 1, 0, 1);
    addPerson(6, QStringLiteral("E6"), 1, 0, 2);
    QVERIFY(exec(db, "INSERT INTO pzt (uid, zid, tid) VALUES (6, 1, ?)", {tid(2)}));

    // The panel: a stranger's user, the card of person 4 twice, no time zones.
    const QString start = QString::number(ymd(QDate::currentDate().addYears(-2)));
    // The two-argument arg() fills %1 and %2 in one pass; the next call fills both places of %3
    // with the card, the last one %4. AuthorizeDoorId is a bit mask of doors, so 15 gives the
    // stranger all four and the synchronisation has rights to remove as well as users.
    const QByteArray fixture = QStringLiteral(
        "{\"panels\": [{\"mac\": \"%1\", \"serial\": \"SIMAA01\", \"deviceId\": 7, \"lockCount\": 4,"
        " \"password\": \"%2\","
        " \"user\": [{\"CardNo\": 999999, \"Pin\": 9, \"StartTime\": 20200101, \"EndTime\": 29991231},"
        "            {\"CardNo\": %3, \"Pin\": 7, \"StartTime\": %4, \"EndTime\": 29991231},"
        "            {\"CardNo\": %3, \"Pin\": 4, \"StartTime\": %4, \"EndTime\": 29991231}],"
        " \"userauthorize\": [{\"Pin\": 9, \"AuthorizeTimezoneId\": 1, \"AuthorizeDoorId\": 15}]}]}")
                                 .arg(kMac, QLatin1String(kPassword)).arg(kCard4).arg(start).toUtf8();
    // Must come before startService(), which writes the simulator's port into panelo.ini.
    QVERIFY(sim.start(fixture));

    const QString kalvet = qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Kalvet");
    const QStringList libs = QDir(kalvet).entryList({QStringLiteral("*.so")}, QDir::Files);
    QVERIFY(!libs.isEmpty());
    // The service gets this temporary folder as its plug-in path, so linking just these two
    // libraries keeps other plug-ins of the build out of the test.
    QVERIFY(QFile::link(kalvet + QLatin1Char('/') + libs.first(), plugins.filePath(libs.first())));
    QVERIFY(QFile::link(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Panelo.so"),
                        plugins.filePath(QStringLiteral("Panelo.so"))));
    QVERIFY2(startService(), service ? qPrintable(service->log()) : "");
}

void TestPanelo::cleanupTestCase()
{
    // Null when initTestCase() failed before the service was created. The log is read after
    // stop(), so it also holds the lines written while threads and connections were being closed.
    if (service) {
        service->stop();
        const QString log = service->log();
        // Secrets and card numbers stay out of the log at this level.
        QVERIFY(!log.contains(QLatin1String(kPassword)));
        // The card is looked for in both of its forms, the text of people.card and the decimal
        // 10597059 that the panel works with.
        QVERIFY(!log.contains(QStringLiteral("A1B2C3")) && !log.contains(QString::number(kCard1)));
        // Each panel's connection and timers stay in its thread, up to the end.
        for (const char *wrong : {"does not belong to the calling thread", "Timers cannot", "QThread: Destroyed while"})
            QVERIFY2(!log.contains(QLatin1String(wrong)), wrong);
        QVERIFY(log.contains(QStringLiteral("*****   END   *****")));
    }
}

// Gives each start a new process object with freshly written settings. What must survive a
// restart, such as the reading progress in vars, can therefore come only from the database. Tests
// stop the old service themselves first, which lets them change the panel or the tables while
// nothing is reading them.
bool TestPanelo::startService()
{
    service.reset(new VirtoProcess);
    // The port fills %1 and the three texts then go in together. Chained single calls would treat
    // a "%" and digit inside a user name or password as another place to fill.
    service->writeFile(QStringLiteral("tarvo.ini"),
                       QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                           .arg(server.port).arg(db.databaseName(), server.user, server.password).toUtf8());
    service->writeFile(QStringLiteral("virto.ini"),
                       "[global]\ndebugLevel=1\n[Virto]\ninterval=600\nmaintenanceEnabled=false\n"
                       "[HTTP]\nsslProxy=false\n[Kalvet]\nmaxWorkers=1\n"
                       "[Account]\nemail=panelo@example.com\ntoken=k3y\n");
    // Small intervals keep the waits of the tests short. The keep-open value carries a second
    // assignment after the comma; the first test checks that it does not reach the panel as a
    // parameter of its own.
    service->writeFile(QStringLiteral("panelo.ini"),
                       QStringLiteral("[global]\ndebugLevel=1\ndevices=1\nrtInterval=50\nsyncInterval=1\n"
                                      "[device1]\nip=127.0.0.1\nport=%1\nmac=%2\npassword=%3\n"
                                      "door1KeepOpenTimeZone=\"0,Reboot=1\"\n")
                           .arg(sim.ports.value(0)).arg(kMac, QLatin1String(kPassword)).toUtf8());
    const quint16 port = VirtoProcess::freePort();
    return service->start({QString::number(port), QStringLiteral("--no-service")}, plugins.path(), port);
}

// Writes the person and, unless door is 0, the assignment to that door; an end of 0 is stored as
// NULL, no end date. No queue row is written, so a running service has to be told through queue().
// A failing QVERIFY here marks the test as failed but returns only from this helper, and the
// caller goes on.
void TestPanelo::addPerson(int uid, const QString &card, int access, qint64 end, int door)
{
    QVERIFY(exec(db, "INSERT INTO people (uid, pid, gid, begin, end, lastCalc, status, access, card) "
                     "VALUES (?, ?, 1, ?, ?, ?, 1, ?, ?)",
                 {uid, uid, begin, end ? QVariant(end) : QVariant(QVariant::Int), midnight(QDate::currentDate().addDays(-3)),
                  access, card}));
    if (door)
        QVERIFY(exec(db, "INSERT INTO people_term (uid, tid) VALUES (?, ?)", {uid, tid(door)}));
}

qint64 TestPanelo::tid(int door)
{
    return scalar(db, "SELECT tid FROM term WHERE mac = ?", {kMac + QStringLiteral(".%1").arg(door)});
}

// Counts the passages of person 4 at exactly this second. Comparing with 1 therefore catches both
// a lost event and one stored twice.
qint64 TestPanelo::passages(qint64 date)
{
    return scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 4 AND date = ?", {date});
}

// Announces a database change to the running service. The tests make the change itself first and
// queue it second, because the row may be picked up at once and the service would then read the
// old data. An empty term_sync shows that the rows were dealt with. The second column and id are
// for changes that need two keys, and are NULL when left out.
void TestPanelo::queue(qint64 t, const char *type, const char *ref, const char *refCol, qint64 refId, int flags,
                       const char *refCol2, qint64 refId2)
{
    QVERIFY(exec(db, "INSERT INTO term_sync (tid, type, ref, ref_col, ref_id, ref_col2, ref_id2, created, flags) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, UNIX_TIMESTAMP(), ?)",
                 {t, QString::fromLatin1(type), QString::fromLatin1(ref), QString::fromLatin1(refCol), refId,
                  refCol2 ? QVariant(QString::fromLatin1(refCol2)) : QVariant(QVariant::String),
                  refId2 ? QVariant(refId2) : QVariant(QVariant::Int), flags}));
}

Rows TestPanelo::dump(const QString &table)
{
    return sim.dump(0, table);
}

// Returns a list and not a single row, so that callers can see a card held by two users: size()
// must be 1 for a person on the panel and 0 for one removed.
Rows TestPanelo::usersWithCard(quint64 card)
{
    Rows out;
    for (const auto &r : dump(QStringLiteral("user")))
        if (r.value(QStringLiteral("CardNo")) == card)
            out << r;
    return out;
}

void TestPanelo::firstStartCreatesTerminalsAndSynchronises()
{
    // Doors 3 and 4 get terminal rows of the panel's type.
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM term WHERE type = 'C3-400' AND mac LIKE '00:17:61:AA:BB:01.%'"),
                              qint64(4), 20000);
    QCOMPARE(scalar(db, "SELECT flags FROM term WHERE tid = ?", {tid(3)}), qint64(2));
    // The full synchronisation: exactly the database's users, rights and zones.
    const auto synced = [this] {
        // Both the number of users and the set of cards are needed. With card 4 still there under
        // pins 7 and 4, the set would already be right but the size would be 4. The rights are a
        // table of their own and may follow the users, so they are part of the awaited state.
        const Rows users = dump(QStringLiteral("user"));
        QSet<quint64> cards;
        for (const auto &u : users)
            cards << u.value(QStringLiteral("CardNo"));
        return users.size() == 3 && cards == QSet<quint64>{kCard1, kCard4, kCard6} && dump(QStringLiteral("userauthorize")).size() == 3;
    };
    QTRY_VERIFY_WITH_TIMEOUT(synced(), 20000);
    QCOMPARE(usersWithCard(kCard4).value(0).value(QStringLiteral("Pin")), quint64(4)); // the lower of the two pins
    // The pins of new users are not fixed by the test. They only have to differ from each other
    // and lie above the 4 that person 4 keeps.
    const quint64 pin1 = usersWithCard(kCard1).value(0).value(QStringLiteral("Pin"));
    const quint64 pin6 = usersWithCard(kCard6).value(0).value(QStringLiteral("Pin"));
    QVERIFY(pin1 > 4 && pin6 > 4 && pin1 != pin6);
    // Each right is written as pin/zone/door mask. Persons 1 and 4 have the all-day zone 1 at door
    // 1; person 6 has panel zone 2 at door 2, whose mask is also 2. A set is used because the
    // order of the rows does not matter.
    QSet<QString> auth;
    for (const auto &a : dump(QStringLiteral("userauthorize")))
        auth << QStringLiteral("%1/%2/%3").arg(a.value(QStringLiteral("Pin"))).arg(a.value(QStringLiteral("AuthorizeTimezoneId")))
                    .arg(a.value(QStringLiteral("AuthorizeDoorId")));
    QCOMPARE(auth, (QSet<QString>{QStringLiteral("%1/1/1").arg(pin1), QStringLiteral("4/1/1"), QStringLiteral("%1/2/2").arg(pin6)}));
    // The all-day zone 1 and database zone 1 as panel zone 2 (Monday to Friday, 08:00-16:30).
    const Rows zones = dump(QStringLiteral("timezone"));
    QCOMPARE(zones.size(), 2);
    for (const auto &z : zones) {
        if (z.value(QStringLiteral("TimezoneId")) == 1) {
            QCOMPARE(z.value(QStringLiteral("SunTime1")), quint64(2359));
        } else {
            QCOMPARE(z.value(QStringLiteral("TimezoneId")), quint64(2));
            // Start and end share one number, each as hours times 100 plus minutes, with the start
            // in the upper 16 bits: 08:00 to 16:30 is 800 * 65536 + 1630 = 52430430. In the
            // all-day zone the start is 0, which leaves just 2359.
            QCOMPARE(z.value(QStringLiteral("MonTime1")), quint64(800 * 65536 + 1630));
            QCOMPARE(z.value(QStringLiteral("FriTime1")), quint64(800 * 65536 + 1630));
            QCOMPARE(z.value(QStringLiteral("SatTime1")), quint64(0));
        }
    }
    // Keep-open parameters are numbers: the text "0,Reboot=1" sets nothing else.
    QCOMPARE(sim.cmd(0, QStringLiteral("param Door1KeepOpenTimeZone")).value(0), QStringLiteral("0"));
    // A null and an empty QString compare equal, so this holds whether the simulator answers with
    // an empty line or with none.
    QCOMPARE(sim.cmd(0, QStringLiteral("param Reboot")).value(0), QString());
}

void TestPanelo::queuedChangesReachThePanel()
{
    // Person 1 off door 1 (the only door): the user leaves the panel.
    QVERIFY(exec(db, "DELETE FROM people_term WHERE uid = 1"));
    queue(tid(1), "D", "people_term", "uid", 1, 2);
    // Zone 1 now ends at 24:00.
    QVERIFY(exec(db, "UPDATE zones SET to_time = 0 WHERE zid = 1"));
    queue(tid(2), "U", "zones", "zid", 1, 64);
    // Person 7 given door 3.
    addPerson(7, QStringLiteral("F7"), 1, 0, 3);
    queue(tid(3), "I", "people_term", "uid", 7, 2);

    // The queue empties only when all three changes are done; the panel's tables are then checked
    // separately, with a short wait for the first of them.
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM term_sync"), qint64(0), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(usersWithCard(kCard1).isEmpty(), 5000);
    QCOMPARE(usersWithCard(kCard7).size(), 1);
    const quint64 pin7 = usersWithCard(kCard7).value(0).value(QStringLiteral("Pin"));
    // An end of 0 in the database stands for 24:00, which the panel gets as 2359, its last minute
    // of the day. The start stays at 800 in the upper half.
    for (const auto &z : dump(QStringLiteral("timezone")))
        if (z.value(QStringLiteral("TimezoneId")) == 2)
            QCOMPARE(z.value(QStringLiteral("MonTime1")), quint64(800 * 65536 + 2359));
    // The rights of one user as zone/door mask, read from the panel anew at each call so that
    // QTRY_COMPARE can poll it. Door N has the bit 1 << (N - 1), so all-day access to door 3 is
    // "1/4".
    const auto rightsOf = [this](quint64 pin) {
        QStringList out;
        for (const auto &a : dump(QStringLiteral("userauthorize")))
            if (a.value(QStringLiteral("Pin")) == pin)
                out << QStringLiteral("%1/%2").arg(a.value(QStringLiteral("AuthorizeTimezoneId"))).arg(a.value(QStringLiteral("AuthorizeDoorId")));
        return out;
    };
    QTRY_COMPARE_WITH_TIMEOUT(rightsOf(pin7), QStringList{QStringLiteral("1/4")}, 5000);

    // Door 3 switched to time zones: without a zone assignment person 7 loses the door's rights.
    QVERIFY(exec(db, "UPDATE term SET flags = 66 WHERE tid = ?", {tid(3)}));
    queue(tid(3), "U", "term", "flags", 66, 32768);
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM term_sync"), qint64(0), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(rightsOf(pin7), QStringList(), 5000);
    // Person 7 is still assigned to a door and so stays on the panel without rights, unlike person
    // 1, who had no door left. The other two users must not be touched by the change at door 3.
    QCOMPARE(usersWithCard(kCard7).size(), 1);
    QCOMPARE(usersWithCard(kCard4).size(), 1);
    QCOMPARE(usersWithCard(kCard6).size(), 1);

    // Person 6 loses zone 1 at door 2, then gets it back.
    const quint64 pin6 = usersWithCard(kCard6).value(0).value(QStringLiteral("Pin"));
    QCOMPARE(rightsOf(pin6), QStringList{QStringLiteral("2/2")});
    QVERIFY(exec(db, "DELETE FROM pzt WHERE uid = 6"));
    // An assignment in pzt is found by zone and person together, so this row names both: zid 1 and
    // uid 6.
    queue(tid(2), "D", "pzt", "zid", 1, 64, "uid", 6);
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM term_sync"), qint64(0), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(rightsOf(pin6), QStringList(), 5000);
    QVERIFY(exec(db, "INSERT INTO pzt (uid, zid, tid) VALUES (6, 1, ?)", {tid(2)}));
    queue(tid(2), "I", "pzt", "zid", 1, 64, "uid", 6);
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM term_sync"), qint64(0), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(rightsOf(pin6), QStringList{QStringLiteral("2/2")}, 5000);
    // The rights were taken away and given back without the user being doubled.
    QCOMPARE(usersWithCard(kCard6).size(), 1);
}

void TestPanelo::swipeBecomesCalculatedPassage()
{
    // The simulator answers with the event code: 0 for a card it lets through, 27 below for one it
    // does not know.
    QCOMPARE(sim.cmd(0, QStringLiteral("swipe %1 1 0 %2").arg(kCard4).arg(yesterday.toString(Qt::ISODate))).value(0),
             QStringLiteral("0"));
    const qint64 date = yesterday.toSecsSinceEpoch();
    // Follows the swipe through its stages: the row in inters_data, the notice of the new record
    // inside the service, then the day's entry in atten worked out by the calculation plug-in. The
    // last stage gets the longest wait.
    QTRY_COMPARE_WITH_TIMEOUT(passages(date), qint64(1), 20000);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 4 AND date = ? AND iid = 1 AND type = 1 AND tid = ?",
                    {date, tid(1)}), qint64(1));
    QTRY_VERIFY_WITH_TIMEOUT(service->log().contains(QStringLiteral("Virto::slotRecordCreated() table: \"inters_data\"")), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid = 4 AND `date` = ? AND entry IS NOT NULL",
                                     {midnight(yesterday.date())}), qint64(1), 90000);
    // A denied card leaves no passage.
    QCOMPARE(sim.cmd(0, QStringLiteral("swipe 123456 1 0 %1").arg(yesterday.addSecs(60).toString(Qt::ISODate))).value(0),
             QStringLiteral("27"));
}

void TestPanelo::backlogAfterRestartStoredOnce()
{
    QVERIFY(service->stop());
    // Stored while the service was away, after every event seen so far.
    const qint64 first = QDateTime(yesterday.date(), QTime(10, 0)).toSecsSinceEpoch();
    // Three events half an hour apart, at 10:00, 10:30 and 11:00, put straight into the panel's
    // stored events.
    sim.cmd(0, QStringLiteral("backlog 3 %1 1 %2 1800").arg(kCard4).arg(first));
    // The first round fetches the backlog. The second starts against the same stored events and
    // must not add them again.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(startService());
        QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 4 AND date IN (?, ?, ?)",
                                         {first, first + 1800, first + 3600}), qint64(3), 20000);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM vars WHERE name LIKE 'C3-400.7.SIMAA01.%.ltime'"), qint64(1));
        QVERIFY(service->stop());
    }
    // The 09:00 swipe of the test before and the three of the backlog. This count covers all
    // dates, so a copy stored under another time would show too.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 4"), qint64(4));
    // The following tests expect a running service.
    QVERIFY(startService());
}

void TestPanelo::badFramesLoseNothing_data()
{
    QTest::addColumn<QString>("fault");
    // Gives each row its own swipe time, 13:00, 13:02 up to 13:10. Otherwise the passage of an
    // earlier row would satisfy the check at once.
    QTest::addColumn<int>("minute");
    QTest::newRow("checksum") << QStringLiteral("badframe rtlog crc") << 0;
    QTest::newRow("magic") << QStringLiteral("badframe rtlog magic") << 2;
    QTest::newRow("length") << QStringLiteral("badframe rtlog length") << 4;
    QTest::newRow("sequence") << QStringLiteral("badframe rtlog seq") << 6;
    QTest::newRow("cut off") << QStringLiteral("badframe rtlog cut") << 8;
    QTest::newRow("stored events") << QStringLiteral("badframe getdata:transaction crc") << 10;
}

void TestPanelo::badFramesLoseNothing()
{
    // A damaged answer: a clear line, a new connection, and the passage still arrives once.
    QFETCH(QString, fault);
    QFETCH(int, minute);
    const int before = logCount(QStringLiteral("malformed data from the panel"));
    const int notSaved = logCount(QStringLiteral("Entrance NOT saved"));
    // The last data row damages the answer to a read of the stored events and not a live one, so
    // that read has to be provoked.
    const bool stored = fault.contains(QStringLiteral("transaction"));
    // The stored events are read again after a failed insert: make one.
    if (stored)
        QVERIFY(exec(db, "CREATE TRIGGER panelo_test_fail BEFORE INSERT ON inters_data FOR EACH ROW "
                         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'test failure'"));
    // Armed before the swipe, so that the damage is in place when the service next asks the panel.
    QCOMPARE(sim.cmd(0, QStringLiteral("fault ") + fault).value(0), QStringLiteral("ok"));
    const QDateTime t(yesterday.date(), QTime(13, minute));
    sim.cmd(0, QStringLiteral("swipe %1 1 0 %2").arg(kCard4).arg(t.toString(Qt::ISODate)));
    if (stored) {
        // The trigger may go only after an insert has failed. Dropped earlier, it could let the
        // live event be saved straight away, and the stored events would not be read for its sake.
        QTRY_VERIFY_WITH_TIMEOUT(logCount(QStringLiteral("Entrance NOT saved")) > notSaved, 20000);
        QVERIFY(exec(db, "DROP TRIGGER panelo_test_fail"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(logCount(QStringLiteral("malformed data from the panel")) > before, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(passages(t.toSecsSinceEpoch()), qint64(1), 20000);
    // After the new connection the panel still has exactly persons 4, 6 and 7.
    QCOMPARE(dump(QStringLiteral("user")).size(), 3);
}

void TestPanelo::panelOffAndWrongPasswordLoseNothing()
{
    // Panel off, a swipe while off, a wrong password, then back.
    const int failures = logCount(QStringLiteral("Cannot connect"));
    // Off concerns the panel's side towards the service; the control connection stays usable, so
    // the swipe can still be made and has to be fetched later.
    sim.cmd(0, QStringLiteral("off"));
    const QDateTime t2(yesterday.date(), QTime(14, 30));
    sim.cmd(0, QStringLiteral("swipe %1 1 0 %2").arg(kCard4).arg(t2.toString(Qt::ISODate)));
    QTRY_VERIFY_WITH_TIMEOUT(logCount(QStringLiteral("Cannot connect")) > failures, 20000);
    // Changed while the panel is still off, so that the first connection after "on" already meets
    // the wrong password.
    sim.cmd(0, QStringLiteral("fault password other"));
    sim.cmd(0, QStringLiteral("on"));
    QTRY_VERIFY_WITH_TIMEOUT(service->log().contains(QStringLiteral("The communication password is not correct")), 20000);
    // Shows that the event was still waiting while the login was refused. The check after the
    // password is put right then proves it was fetched afterwards.
    QCOMPARE(passages(t2.toSecsSinceEpoch()), qint64(0));
    sim.cmd(0, QStringLiteral("fault password %1").arg(QLatin1String(kPassword)));
    QTRY_COMPARE_WITH_TIMEOUT(passages(t2.toSecsSinceEpoch()), qint64(1), 20000);
    QCOMPARE(usersWithCard(kCard4).size(), 1);
    QCOMPARE(dump(QStringLiteral("user")).size(), 3);
}

void TestPanelo::failedInsertIsReadAgain()
{
    // SIGNAL in a BEFORE INSERT trigger makes the server refuse each insert into inters_data,
    // while other tables and all reads go on working.
    QVERIFY(exec(db, "CREATE TRIGGER panelo_test_fail BEFORE INSERT ON inters_data FOR EACH ROW "
                     "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'test failure'"));
    const QDateTime t(yesterday.date(), QTime(15, 0));
    sim.cmd(0, QStringLiteral("swipe %1 1 0 %2").arg(kCard4).arg(t.toString(Qt::ISODate)));
    QTRY_VERIFY_WITH_TIMEOUT(logCount(QStringLiteral("Entrance NOT saved")) > 0, 20000);
    QVERIFY(exec(db, "DROP TRIGGER panelo_test_fail"));
    QTRY_COMPARE_WITH_TIMEOUT(passages(t.toSecsSinceEpoch()), qint64(1), 20000);
    // Nothing stored twice.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM (SELECT date FROM inters_data WHERE uid = 4 GROUP BY date HAVING COUNT(*) > 1) d"),
             qint64(0));
}

void TestPanelo::storedEventsTakenAsTheyAre()
{
    // The reading progress kept in vars, a local time as yyyyMMddhhmmss. It is invalid while there
    // is no such row, hence the isValid() before each wait on it.
    const auto progress = [this] {
        return QDateTime::fromString(QString::fromLatin1(scalarBytes("SELECT value FROM vars WHERE name LIKE "
                                                                     "'C3-400.7.SIMAA01.%.ltime'")),
                                     QStringLiteral("yyyyMMddhhmmss"));
    };
    // Stored while the service is away: an event already a passage, which the insert leaves
    // unchanged (the trigger keeps `created`, as within the same second); an event of a day no
    // calendar has (31 April in the panel's count); then a plain one.
    QVERIFY(service->stop());
    const QDateTime a(yesterday.date(), QTime(19, 0)), b(yesterday.date(), QTime(19, 30));
    QVERIFY(exec(db, "INSERT INTO inters_data (uid, iid, type, tid, date, created) VALUES (4, 1, 1, ?, ?, 1)",
                 {tid(1), a.toSecsSinceEpoch()}));
    // A repeated insert would normally renew `created`, and leaving the row unchanged would depend
    // on both falling into the same second. The trigger brings that case about every time.
    QVERIFY(exec(db, "CREATE TRIGGER panelo_test_same BEFORE UPDATE ON inters_data FOR EACH ROW "
                     "SET NEW.created = OLD.created"));
    // Taken after the row for 19:00 was put in by hand, so the only passage to be added is the one
    // at 19:30.
    const qint64 rows = scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 4");
    // The count gives every month 31 days and starts months and days at 0, so 3 is April and 30
    // its 31st day. For 2025 this is 25 * 372 + 93 + 30 = 9423 days, times 86400, plus 36000
    // seconds for 10:00.
    const quint32 noDay = (quint32(QDate::currentDate().year() - 2000) * 12 * 31 + 3 * 31 + 30) * 86400 + 10 * 3600;
    // The order matters: the plain event is stored last, so its arrival shows that neither of the
    // two before it held up the reading.
    sim.cmd(0, QStringLiteral("backlog 1 %1 1 %2 60").arg(kCard4).arg(a.toSecsSinceEpoch()));
    sim.cmd(0, QStringLiteral("stored %1 1 %2").arg(kCard4).arg(noDay));
    sim.cmd(0, QStringLiteral("backlog 1 %1 1 %2 60").arg(kCard4).arg(b.toSecsSinceEpoch()));
    QVERIFY(startService());
    QTRY_COMPARE_WITH_TIMEOUT(passages(b.toSecsSinceEpoch()), qint64(1), 20000);
    // Both taken as read, the day that is none not as a passage.
    QTRY_VERIFY_WITH_TIMEOUT(progress().isValid() && progress() >= b, 10000);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 4"), rows + 1);
    QTRY_VERIFY_WITH_TIMEOUT(service->log().contains(QStringLiteral("stored event with an invalid time skipped")), 10000);
    QVERIFY(exec(db, "DROP TRIGGER panelo_test_same"));
}

void TestPanelo::panelClockJumpsLoseNothing()
{
    const auto progress = [this] {
        return QDateTime::fromString(QString::fromLatin1(scalarBytes("SELECT value FROM vars WHERE name LIKE "
                                                                     "'C3-400.7.SIMAA01.%.ltime'")),
                                     QStringLiteral("yyyyMMddhhmmss"));
    };
    // One event while the panel's clock ran a month ahead: no passage lies in the future, it is
    // taken at the time it was read.
    const qint64 swiped = QDateTime::currentSecsSinceEpoch();
    const QDateTime ahead = QDateTime::fromSecsSinceEpoch(swiped + 30 * 86400);
    sim.cmd(0, QStringLiteral("swipe %1 1 0 %2").arg(kCard4).arg(ahead.toString(Qt::ISODate)));
    // The upper limit is worked out anew at each poll; fixed before the wait, it would shut out an
    // event read a few seconds later.
    const auto readNow = [&] {
        return scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 4 AND date BETWEEN ? AND ?",
                      {swiped, QDateTime::currentSecsSinceEpoch()});
    };
    QTRY_COMPARE_WITH_TIMEOUT(readNow(), qint64(1), 20000);
    QCOMPARE(passages(ahead.toSecsSinceEpoch()), qint64(0));
    QTRY_VERIFY_WITH_TIMEOUT(progress().isValid() && progress() > yesterday, 10000);
    // While the service is away, with the clock right again and then put back three days; the
    // progress never passes the computer's clock.
    QVERIFY(service->stop());
    const qint64 t1 = QDateTime(yesterday.date(), QTime(17, 0)).toSecsSinceEpoch();
    const qint64 back = QDateTime(QDate::currentDate().addDays(-3), QTime(8, 0)).toSecsSinceEpoch();
    // Passages at 17:00 and 17:30, earlier than the 19:30 event an earlier test has already had
    // read, followed by one from three days ago. Time alone therefore cannot tell which of the
    // stored events are new.
    sim.cmd(0, QStringLiteral("backlog 2 %1 1 %2 1800").arg(kCard4).arg(t1));
    sim.cmd(0, QStringLiteral("backlog 1 %1 1 %2 60").arg(kCard4).arg(back));
    QVERIFY(startService());
    // A sum of 3 means one passage each, together with the search for doubled dates at the end of
    // this test.
    QTRY_COMPARE_WITH_TIMEOUT(passages(t1) + passages(t1 + 1800) + passages(back), qint64(3), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(service->log().contains(QStringLiteral("(the panel's clock was put back): taken as well")), 10000);
    QVERIFY(progress() <= QDateTime::currentDateTime());
    // The table cleared while away, and a progress ahead of the computer's clock (as an older
    // version left it): the whole table is read.
    QVERIFY(service->stop());
    // Clearing the table and moving the progress both need the service stopped, as a running one
    // could write its own progress over the value set here.
    QCOMPARE(sim.cmd(0, QStringLiteral("clear transaction")).value(0), QStringLiteral("0"));
    QVERIFY(exec(db, "UPDATE vars SET value = ? WHERE name LIKE 'C3-400.7.SIMAA01.%.ltime'",
                 {ahead.toString(QStringLiteral("yyyyMMddhhmmss"))}));
    const qint64 t2 = QDateTime(yesterday.date(), QTime(18, 0)).toSecsSinceEpoch();
    sim.cmd(0, QStringLiteral("backlog 2 %1 1 %2 600").arg(kCard4).arg(t2));
    QVERIFY(startService());
    QTRY_COMPARE_WITH_TIMEOUT(passages(t2) + passages(t2 + 600), qint64(2), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(service->log().contains(QStringLiteral("lies ahead of the computer's clock")), 10000);
    // The progress a month ahead must be replaced. Left there, later events would seem to be older
    // than what was already read.
    QTRY_VERIFY_WITH_TIMEOUT(progress() <= QDateTime::currentDateTime(), 10000);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM (SELECT date FROM inters_data WHERE uid = 4 GROUP BY date HAVING COUNT(*) > 1) d"),
             qint64(0));
    QVERIFY(exec(db, "DELETE FROM inters_data WHERE date = ?", {ahead.toSecsSinceEpoch()}));
}

void TestPanelo::panelFaultsKeepQueueRow_data()
{
    // Each row has a person of its own, since the user must be new to the panel for the growth by
    // one to show. The last column is the text the fault has to leave in the log.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("uid");
    QTest::addColumn<QString>("logged");
    QTest::newRow("malformed user row") << QStringLiteral("badrow user") << 8 << QStringLiteral("invalid row data");
    QTest::newRow("write refused") << QStringLiteral("fail setdata:user -12") << 9
                                   << QStringLiteral("The command is not executed correctly");
    QTest::newRow("connection dropped") << QStringLiteral("drop getdata:user") << 10
                                        << QStringLiteral("Unknown error (-10054)");
}

void TestPanelo::panelFaultsKeepQueueRow()
{
    QFETCH(QString, fault);
    QFETCH(int, uid);
    QFETCH(QString, logged);
    // Counted before the fault is armed, because rows of this test add users one after another.
    const int users = dump(QStringLiteral("user")).size();
    QCOMPARE(sim.cmd(0, QStringLiteral("fault ") + fault).value(0), QStringLiteral("ok"));
    // Builds a card from the uid: 8 gives "A8", which is 168 on the panel, and 10 gives "Aa", or
    // 170. Reading hexadecimal ignores the case of the letters.
    const QString card = QStringLiteral("A%1").arg(uid, 0, 16);
    addPerson(uid, card, 1, 0, 4);
    queue(tid(4), "I", "people_term", "uid", uid, 2);
    // The fault comes in the middle of handling this row, so the queue may empty only after a
    // later attempt has worked. The two checks below show that the person then really is on the
    // panel, once, and that nobody else was lost or doubled.
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM term_sync"), qint64(0), 20000);
    QCOMPARE(usersWithCard(card.toULongLong(nullptr, 16)).size(), 1);
    QCOMPARE(dump(QStringLiteral("user")).size(), users + 1);
    // The log reaches its file a moment later.
    QTRY_VERIFY2_WITH_TIMEOUT(service->log().contains(logged), qPrintable(logged), 10000);
}

void TestPanelo::failedPeopleLoadDeletesNobody()
{
    QVERIFY(service->stop());
    const Rows before = dump(QStringLiteral("user"));
    // Makes the query for people fail while the connection itself is fine. If that were taken as
    // an empty list, a full synchronisation would remove every user from the panel.
    QVERIFY(exec(db, "RENAME TABLE people_term TO people_term_away"));
    QVERIFY(startService());
    QTRY_VERIFY_WITH_TIMEOUT(logCount(QStringLiteral("can't load people from TARVODB")) > 0, 20000);
    // A queue row waits while the mirror was never loaded.
    queue(tid(1), "D", "people_term", "uid", 4, 2);
    const int failures = logCount(QStringLiteral("can't load people from TARVODB"));
    // Waits for two more failures, not one: the first may belong to an attempt that was already
    // under way when the queue row was written.
    QTRY_VERIFY_WITH_TIMEOUT(logCount(QStringLiteral("can't load people from TARVODB")) > failures + 1, 20000);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM term_sync"), qint64(1));
    // Compares all columns of all users in their order, so a user deleted and written again in
    // another place would show as well.
    QCOMPARE(dump(QStringLiteral("user")), before);
    QVERIFY(exec(db, "RENAME TABLE people_term_away TO people_term"));
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM term_sync"), qint64(0), 20000);
    // Person 4 was named in a "D" row but still has the assignment in people_term, so the restored
    // data must leave the number of users as it was.
    QCOMPARE(dump(QStringLiteral("user")).size(), before.size());
    // The number alone would not reveal a user deleted and added again in between; the log does.
    QVERIFY(!service->log().contains(QStringLiteral("PaneloWorker::devDeleteUser(")));
}

// Without panelo.ini the path beside the program is named, the default panel group is refused
// for its missing address, and the service runs without a panel.
void TestPanelo::missingFileNamedAndNoPanelStarted()
{
    const QString beside = QFileInfo(VirtoProcess::programPath()).canonicalPath() + QStringLiteral("/panelo.ini");
    // A precondition: with a file there, the service would have settings to read and the messages
    // expected below would not be written.
    QVERIFY2(!QFileInfo::exists(beside), qPrintable(beside));
    // A second service with its own settings and port, on the same database and plug-in folder.
    // Leaving panelo.ini unwritten is the whole point, so it does not go through startService().
    VirtoProcess bare;
    bare.writeFile(QStringLiteral("tarvo.ini"),
                   QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                       .arg(server.port).arg(db.databaseName(), server.user, server.password).toUtf8());
    bare.writeFile(QStringLiteral("virto.ini"), "[global]\ndebugLevel=1\n[Virto]\ninterval=600\nmaintenanceEnabled=false\n"
                                                "[HTTP]\nsslProxy=false\n");
    const quint16 port = VirtoProcess::freePort();
    QVERIFY2(bare.start({QString::number(port), QStringLiteral("--no-service")}, plugins.path(), port),
             qPrintable(bare.log()));
    QVERIFY(bare.stop());
    const QString log = bare.log();
    // Compared by count, so that a message missing and a message written twice both fail.
    QCOMPARE(log.count(QStringLiteral("PaneloPlugin: INI file not found on: ") + beside), 1);
    QCOMPARE(log.count(QStringLiteral("PaneloPlugin: Device IP Address and port is required!")), 1);
    QCOMPARE(log.count(QStringLiteral("PaneloPlugin: no access panel configured")), 1);
    QVERIFY(!log.contains(QStringLiteral("PaneloPlugin::addDevice(")));
}

// Creates a QCoreApplication, which SimControl::programPath() needs for the program's folder, and
// no GUI, so the test runs without a display. The .moc file is included below because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestPanelo)
#include "tst_panelo.moc"
