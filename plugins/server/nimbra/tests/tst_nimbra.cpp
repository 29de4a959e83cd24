// The service with the reader plug-in and the calculation plug-in against nimbrasim and the
// private MariaDB: terminal, cards, passages and their calculation, a long backlog, the
// bookmark over a restart, an unreachable reader.
#include "company.h"
#include "readersimcontrol.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "virtoprocess.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace JobsCompany;

namespace {
// A service tick is 10 s; on a loaded machine a restarted service takes far longer to get there.
constexpr int kSyncWaitMs = 120000;
// kMac belongs to the simulated reader, kGone to one that is configured on a port with no reader
// behind it.
const QString kMac = QStringLiteral("00:0A:96:00:00:11");
const QString kGone = QStringLiteral("00:0A:96:00:00:12");
} // namespace

// The cases run in the order declared and build on each other: the database, the simulated reader,
// the service's data directory and its logs carry over. The first one makes the assignments that
// later cases need, and the last one looks for log lines written since the first start, so they
// cannot be reordered or run alone.
class TestNimbra : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void readerBecomesTerminalWithTheRightCards();
    void swipesBecomeCalculatedPassages();
    void backlogStoredOnceOverRestart();
    void resetReaderAndImpossibleTimesOverRestart();
    void clearedReaderRefilledOverRestart();
    void unreachableReaderIsLoggedAndKept();

private:
    bool startService();
    QString nimbraLog() const;
    // Looked up on each call, because the row appears only once the plug-in has met the reader.
    qint64 tid() { return scalar(db, "SELECT tid FROM term WHERE mac = ?", {kMac}); }

    QSqlDatabase db;
    TestDb::Server server;
    QTemporaryDir plugins;
    ReaderSimControl sim;
    // Empty until startService() has been called, which cleanupTestCase() checks for.
    QScopedPointer<VirtoProcess> service;
    QString dataDir;
};

void TestNimbra::initTestCase()
{
    TARVO_TEST_DATABASE(created, "nimbra");
    db = created;
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QVERIFY(setUp(db));
    QVERIFY(TestDb::server(&server));
    const qint64 begin = midnight(QDate::currentDate().addYears(-1));
    const qint64 last = midnight(QDate::currentDate().addDays(-3));
    // The terminal is made by the plug-in; the assignments wait for it (see below).
    struct P { int uid; const char *card; qint64 end; };
    // An end of 0 is stored as NULL, meaning no end. Card 1 is in lower case on purpose, while the
    // reader reports upper case; person 3 left five days ago.
    for (const P &p : {P{1, "a1b2c3d4", 0}, P{2, "B2B2B2B2", 0}, P{3, "C3C3C3C3", midnight(QDate::currentDate().addDays(-5))}})
        QVERIFY(exec(db, "INSERT INTO people (uid, pid, gid, begin, end, lastCalc, status, access, card) "
                         "VALUES (?, ?, 1, ?, ?, ?, 1, 1, ?)",
                     {p.uid, p.uid, begin, p.end ? QVariant(p.end) : QVariant(QVariant::Int), last, QString::fromLatin1(p.card)}));
    // The reader holds a stranger and the departed person's card; the second reader is away.
    QVERIFY(sim.start(R"({"readers": [{"serial": "SN0011", "version": "CV96 4.12", "clock": "2005-05-05T05:05:05",
                          "users": ["99999999", "C3C3C3C3"]}]})"));
    // The two plug-ins are linked into a directory of their own, so the service started on that
    // path finds just these and not whatever else was built.
    const QString kalvet = qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Kalvet");
    const QStringList libs = QDir(kalvet).entryList({QStringLiteral("*.so")}, QDir::Files);
    QVERIFY(!libs.isEmpty());
    QVERIFY(QFile::link(kalvet + QLatin1Char('/') + libs.first(), plugins.filePath(libs.first())));
    QVERIFY(QFile::link(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Nimbra.so"),
                        plugins.filePath(QStringLiteral("Nimbra.so"))));
    QVERIFY2(startService(), service ? qPrintable(service->log()) : "");
}

void TestNimbra::cleanupTestCase()
{
    // Without a service the set-up stopped early and there is no log to judge.
    if (!service)
        return;
    // Stopped before the log is read, so that messages from the shutdown are searched as well.
    service->stop();
    const QString log = service->log();
    QVERIFY(!log.contains(server.password));
    // These are Qt's warnings about timers or objects used from the wrong thread, a thread
    // destroyed while running and a database connection removed while in use.
    for (const char *wrong : {"does not belong to the calling thread", "Timers cannot", "QThread: Destroyed while",
                              "QSqlDatabasePrivate::removeDatabase"})
        QVERIFY2(!log.contains(QLatin1String(wrong)), wrong);
}

// Writes the settings and starts the service; a test calls it again after a stop. The simulated
// reader must be running already, since its port goes into nimbra.ini.
bool TestNimbra::startService()
{
    // The data directory outlives the service between the restarts of a test.
    if (!service)
        service.reset(new VirtoProcess);
    // The three texts are filled in by one arg() call, so a percent sign and digit inside the
    // password is not taken for a place marker.
    service->writeFile(QStringLiteral("tarvo.ini"),
                       QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                           .arg(server.port).arg(db.databaseName(), server.user, server.password).toUtf8());
    service->writeFile(QStringLiteral("virto.ini"),
                       "[global]\ndebugLevel=1\n[Virto]\ninterval=10\nmaintenanceEnabled=false\n"
                       "[HTTP]\nsslProxy=false\n[Kalvet]\nmaxWorkers=1\n"
                       "[Account]\nemail=nimbra@example.com\ntoken=k3y\n");
    // The second reader gets a free port on which nothing answers, so connecting to it fails at
    // each attempt.
    service->writeFile(QStringLiteral("nimbra.ini"),
                       QStringLiteral("[global]\ndebugLevel=1\nsynInterval=10\ninterruptionID=1\ndevices=2\n"
                                      "[device1]\nmac=%1\nip=127.0.0.1\nport=%2\nname=Main gate\nCV9=1\nCV5=0\n"
                                      "[device2]\nmac=%3\nip=127.0.0.1\nport=%4\nname=Back door\n")
                           .arg(kMac).arg(sim.ports.value(0)).arg(kGone).arg(VirtoProcess::freePort()).toUtf8());
    dataDir = service->dataDir();
    const quint16 port = VirtoProcess::freePort();
    return service->start({QString::number(port), QStringLiteral("--no-service")}, plugins.path(), port);
}

// Returns the whole log since the first start, or empty text while the file does not exist, so the
// waiting checks can call it early.
QString TestNimbra::nimbraLog() const
{
    QFile f(dataDir + QStringLiteral("/nimbra.log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

void TestNimbra::readerBecomesTerminalWithTheRightCards()
{
    // The row is made by the plug-in with the name from nimbra.ini; the test has inserted none.
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM term WHERE mac = ? AND status = 1 AND flags = 2 "
                                         "AND type = 'CV96' AND name = 'Main gate'", {kMac}), qint64(1), 30000);
    // Without assignments the reader is emptied.
    QTRY_COMPARE_WITH_TIMEOUT(sim.cards(0), QStringList(), 30000);
    // The clock is set later in the same turn.
    QTRY_VERIFY_WITH_TIMEOUT(
        qAbs(sim.cmd(0, QStringLiteral("clock")).value(0).toLongLong() - QDateTime::currentSecsSinceEpoch()) < 30, 30000);
    // All three people are assigned, the departed one too, so that it is the end date and not a
    // missing assignment that keeps card C3C3C3C3 off the reader.
    for (int uid : {1, 2, 3})
        QVERIFY(exec(db, "INSERT INTO people_term (uid, tid) VALUES (?, ?)", {uid, tid()}));
    // The lower-case card once, as the reader writes it; the departed person's card stays off.
    QTRY_COMPARE_WITH_TIMEOUT(sim.cards(0).size(), 2, kSyncWaitMs);
    QStringList cards = sim.cards(0);
    // The reader lists cards by index, which depends on the order of adding, so they are sorted
    // before comparing.
    cards.sort();
    QCOMPARE(cards, (QStringList{QStringLiteral("A1B2C3D4"), QStringLiteral("B2B2B2B2")}));
    // The number of cards sent so far is noted, then a turn that finds 2 and 2 is awaited. If the
    // lower-case card were taken for a different one, it would be sent again and the number would
    // grow.
    const int adds = sim.state(0).value(QStringLiteral("requests")).toObject().value(QStringLiteral("adduser")).toInt();
    QTRY_VERIFY_WITH_TIMEOUT(nimbraLog().count(QStringLiteral("Synchronizing people (CV96: 2, Tarvo: 2)")) >= 1, kSyncWaitMs);
    QCOMPARE(sim.state(0).value(QStringLiteral("requests")).toObject().value(QStringLiteral("adduser")).toInt(), adds);
}

// Code 0 is expected as a passage of type 1, code 9 as type 0, and code 17 as none. The swipes lie
// on yesterday, so the whole day is over when the calculation is checked.
void TestNimbra::swipesBecomeCalculatedPassages()
{
    const QDate day = QDate::currentDate().addDays(-1);
    const qint64 in = QDateTime(day, QTime(7, 58)).toSecsSinceEpoch(), out = QDateTime(day, QTime(16, 31)).toSecsSinceEpoch();
    sim.cmd(0, QStringLiteral("swipe A1B2C3D4 0 %1").arg(in));
    sim.cmd(0, QStringLiteral("swipe A1B2C3D4 9 %1").arg(out));
    sim.cmd(0, QStringLiteral("swipe A1B2C3D4 17 %1").arg(out + 60)); // not a passage
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 1"), qint64(2), kSyncWaitMs);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 1 AND iid = 1 AND type = 1 AND date = ? AND tid = ? "
                        "AND description = 'Main gate'", {in, tid()}), qint64(1));
    // The leaving swipe has the same interruption as the entry but type 0.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 1 AND iid = 1 AND type = 0 AND date = ?", {out}), qint64(1));
    // The service's periodic check calculates the day.
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid = 1 AND `date` = ? AND entry IS NOT NULL",
                                     {midnight(day)}), qint64(1), 90000);
}

// 3000 records 600 seconds apart cover almost 21 days from 40 days ago, so they end well before
// yesterday's swipes. The reader then holds 3003 records, of which the first three were read
// before the stop.
void TestNimbra::backlogStoredOnceOverRestart()
{
    // The service is stopped first, so that the whole backlog is waiting at its next start.
    QVERIFY(service->stop());
    const qint64 before = scalar(db, "SELECT COUNT(*) FROM inters_data");
    const qint64 first = QDateTime(QDate::currentDate().addDays(-40), QTime(0, 0)).toSecsSinceEpoch();
    sim.cmd(0, QStringLiteral("backlog 3000 B2B2B2B2 0 %1 600").arg(first));
    QVERIFY2(startService(), qPrintable(service->log()));
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 2 AND date >= ? AND date < ?",
                                     {first, first + 3000 * 600}), qint64(3000), 150000);
    // Person 2 has no other passages, so 3000 different times together with the range count above
    // show that nothing is missing or doubled.
    QCOMPARE(scalar(db, "SELECT COUNT(DISTINCT date) FROM inters_data WHERE uid = 2"), qint64(3000));
    // Nothing read twice after the restart: the passages of before are the same rows.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data"), before + 3000);
    // A turn takes at most 1001 records, so this backlog needs three: 1001, 1001 and 998.
    QVERIFY(nimbraLog().contains(QStringLiteral("Synchronizing events: 1001")));
    QVERIFY(!service->log().contains(QStringLiteral("NOT saved to TARVODB")));
}

void TestNimbra::resetReaderAndImpossibleTimesOverRestart()
{
    // While the service is away the reader loses its memory and then holds a passage stored
    // before, a new one and one with an impossible time: far fewer records than the bookmark.
    QVERIFY(service->stop());
    const qint64 before = scalar(db, "SELECT COUNT(*) FROM inters_data");
    // The oldest passage of person 2 is the first record of the backlog. Swiped again at the same
    // time, it must not give a second row.
    const qint64 stored = scalar(db, "SELECT MIN(date) FROM inters_data WHERE uid = 2");
    const qint64 fresh = QDateTime(QDate::currentDate().addDays(-1), QTime(12, 0)).toSecsSinceEpoch();
    sim.cmd(0, QStringLiteral("clear"));
    sim.cmd(0, QStringLiteral("swipe B2B2B2B2 0 %1").arg(stored));
    sim.cmd(0, QStringLiteral("swipeat B2B2B2B2 0 2026 13 40 8 10 0"));
    // The new swipe comes after the impossible one, so finding it in the table shows that the bad
    // record did not hold up those behind it.
    sim.cmd(0, QStringLiteral("swipe B2B2B2B2 9 %1").arg(fresh));
    QVERIFY2(startService(), qPrintable(service->log()));
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 2 AND date = ?", {fresh}), qint64(1), kSyncWaitMs);
    // Of the three records just the new one adds a row.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data"), before + 1);
    // An impossible time must not slip in as zero or another very early moment either.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE date < ?", {midnight(QDate(2000, 1, 1))}), qint64(0));
    QVERIFY(nimbraLog().contains(QStringLiteral("holds fewer records than the bookmark")));
    QVERIFY(nimbraLog().contains(QStringLiteral("Skipping event with an impossible time 2026-13-40 08:10:00")));
}

void TestNimbra::clearedReaderRefilledOverRestart()
{
    // While the service is away the reader is cleared and collects more records than it held.
    QVERIFY(service->stop());
    const qint64 before = scalar(db, "SELECT COUNT(*) FROM inters_data");
    // The previous case left 3 records, so the reader is refilled with 8. As 8 is more than the
    // bookmark, the number of records gives no hint of the clearing and only their content does.
    const int held = sim.cmd(0, QStringLiteral("count")).value(0).toInt();
    const qint64 first = QDateTime(QDate::currentDate().addDays(-1), QTime(13, 0)).toSecsSinceEpoch();
    sim.cmd(0, QStringLiteral("clear"));
    sim.cmd(0, QStringLiteral("backlog %1 A1B2C3D4 0 %2 30").arg(held + 5).arg(first));
    QVERIFY2(startService(), qPrintable(service->log()));
    // The new records are 30 seconds apart from 13:00 yesterday; with 8 of them the range ends at
    // 13:04, clear of the earlier swipes of card A1B2C3D4.
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 1 AND date >= ? AND date < ?",
                                     {first, first + (held + 5) * 30}), qint64(held + 5), kSyncWaitMs);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data"), before + held + 5);
    QVERIFY(nimbraLog().contains(QStringLiteral("Device 'Main gate' (MAC: %1) was cleared or replaced").arg(kMac)));
}

void TestNimbra::unreachableReaderIsLoggedAndKept()
{
    QVERIFY(nimbraLog().contains(QStringLiteral("Connect to device 'Back door' FAILED!")));
    QVERIFY(service->log().contains(QStringLiteral("udpConnect() to '127.0.0.1' FAILED!")));
    // A terminal row is made only for a reader that has been reached.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM term WHERE mac = ?", {kGone}), qint64(0));
    // A reader that goes away keeps its events until it answers again.
    sim.cmd(0, QStringLiteral("off"));
    const qint64 t = QDateTime(QDate::currentDate().addDays(-2), QTime(9, 0)).toSecsSinceEpoch();
    // The command does not travel over the reader's UDP port, so the swipe is recorded although
    // the reader answers nobody.
    sim.cmd(0, QStringLiteral("swipe B2B2B2B2 0 %1").arg(t));
    // The failed connection is awaited before switching on again; otherwise the service might not
    // have noticed the absence at all.
    QTRY_VERIFY_WITH_TIMEOUT(nimbraLog().contains(QStringLiteral("Connect to device 'Main gate' FAILED!")), kSyncWaitMs);
    sim.cmd(0, QStringLiteral("on"));
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 2 AND date = ?", {t}), qint64(1), kSyncWaitMs);
}

QTEST_GUILESS_MAIN(TestNimbra)
#include "tst_nimbra.moc"
