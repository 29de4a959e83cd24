// One panel's worker driven cycle by cycle against panelsim and the private MariaDB: what a bad
// panel row or a failed terminal load leaves of the synchronisation.
#include "company.h"
#include "paneloworker.h"
#include "schemasetup.h"
#include "simcontrol.h"
#include "testdatabase.h"

#include <QSqlQuery>

using namespace JobsCompany;

namespace {
const QString kMac = QStringLiteral("00:17:61:AA:CC:02");
const quint64 kCard1 = 0xA1, kCard2 = 0xB2, kCard3 = 0xC3;

using Rows = SimControl::Rows;
} // namespace

class TestPaneloWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void oneBadRowStopsNoStep_data();
    void oneBadRowStopsNoStep();
    void failedTerminalLoadWorksNoQueue();
    void refusedZoneRightStaysQueued();

private:
    // A worker connected to the simulated panel, its first cycle not run yet.
    PaneloWorker *newWorker();
    Rows dump(const QString &table);
    bool hasCard(quint64 card) { return pinOf(card) != 0; }
    quint64 pinOf(quint64 card);
    qint64 tid(int door) { return scalar(db, "SELECT tid FROM term WHERE mac = ?", {kMac + QStringLiteral(".%1").arg(door)}); }

    QSqlDatabase db;
    SimControl sim;
};

void TestPaneloWorker::initTestCase()
{
    TARVO_TEST_DATABASE(created, "paneloworker");
    db = created;
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QVERIFY(setUp(db));
    // Door 1 takes people at any time, door 2 works with time zones.
    QVERIFY(exec(db, "INSERT INTO term (mac, type, flags) VALUES (?, 'C3-400', 2), (?, 'C3-400', 66), "
                     "(?, 'C3-400', 2), (?, 'C3-400', 2)",
                 {kMac + QStringLiteral(".1"), kMac + QStringLiteral(".2"), kMac + QStringLiteral(".3"),
                  kMac + QStringLiteral(".4")}));
    QVERIFY(exec(db, "INSERT INTO zones (zid, name, from_time, to_time, days, status) VALUES (1, 'office', ?, ?, 31, 1)",
                 {8 * 3600, 16 * 3600}));
    const qint64 begin = midnight(QDate::currentDate().addYears(-1));
    for (int uid : {1, 2, 3})
        QVERIFY(exec(db, "INSERT INTO people (uid, pid, gid, begin, lastCalc, status, access, card) "
                         "VALUES (?, ?, 1, ?, ?, 1, 1, ?)",
                     {uid, uid, begin, begin, QString::number(uid == 1 ? kCard1 : uid == 2 ? kCard2 : kCard3, 16)}));
    QVERIFY(exec(db, "INSERT INTO people_term (uid, tid) VALUES (1, ?), (2, ?)", {tid(1), tid(2)}));
    QVERIFY(exec(db, "INSERT INTO pzt (uid, zid, tid) VALUES (2, 1, ?)", {tid(2)}));
    QVERIFY(sim.start(QStringLiteral("{\"panels\": [{\"mac\": \"%1\", \"serial\": \"SIMCC02\", \"lockCount\": 4}]}")
                          .arg(kMac)
                          .toUtf8()));
}

void TestPaneloWorker::init()
{
    QCOMPARE(sim.cmd(0, QStringLiteral("fault clear")).value(0), QStringLiteral("ok"));
    for (const char *table : {"user", "userauthorize", "timezone"})
        sim.cmd(0, QStringLiteral("clear ") + QLatin1String(table));
    QVERIFY(exec(db, "DELETE FROM term_sync"));
    QVERIFY(exec(db, "DELETE FROM people_term WHERE uid = 3"));
}

PaneloWorker *TestPaneloWorker::newWorker()
{
    DeviceData d;
    d.ip = QStringLiteral("127.0.0.1");
    d.port = sim.ports.value(0);
    d.mac = kMac;
    auto *w = new PaneloWorker(d);
    w->setDatabase(db);
    w->setTsInterval(0);
    // Its first cycle is driven by the test: the one init() schedules never runs, as no event
    // loop turns here.
    w->init();
    return w;
}

Rows TestPaneloWorker::dump(const QString &table)
{
    return sim.dump(0, table);
}

quint64 TestPaneloWorker::pinOf(quint64 card)
{
    for (const auto &u : dump(QStringLiteral("user")))
        if (u.value(QStringLiteral("CardNo")) == card)
            return u.value(QStringLiteral("Pin"));
    return 0;
}

// A row the panel answers that does not parse is passed over alone: the full synchronisation
// still writes the people, the zone and the rights, and counts as done for today.
void TestPaneloWorker::oneBadRowStopsNoStep_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("row");
    QTest::newRow("user without start") << "user" << "77,55,0,0,,29991231,0";
    QTest::newRow("user with a word for its end") << "user" << "77,55,0,0,20200101,never,0";
    QTest::newRow("user row cut short") << "user" << "77,55,0";
    QTest::newRow("right cut short") << "userauthorize" << "5,2";
    QTest::newRow("right with words") << "userauthorize" << "5,x,y";
    QTest::newRow("zone cut short") << "timezone" << "9,1,2";
}

void TestPaneloWorker::oneBadRowStopsNoStep()
{
    QFETCH(QString, table);
    QFETCH(QString, row);
    QCOMPARE(sim.cmd(0, QStringLiteral("fault row %1 %2").arg(table, row)).value(0), QStringLiteral("ok"));
    QScopedPointer<PaneloWorker> w(newWorker());
    w->doSync();
    QCOMPARE(w->lastFullSyncDay, Panelo::todayYmd());
    QVERIFY(hasCard(kCard1) && hasCard(kCard2));
    bool zone = false;
    for (const auto &z : dump(QStringLiteral("timezone")))
        zone = zone || (z.value(QStringLiteral("TimezoneId")) == 2 && z.value(QStringLiteral("MonTime1")) == 800 * 65536 + 1600);
    QVERIFY(zone);
    QMap<quint64, QMap<quint64, quint64>> rights;
    for (const auto &a : dump(QStringLiteral("userauthorize")))
        rights[a.value(QStringLiteral("Pin"))][a.value(QStringLiteral("AuthorizeTimezoneId"))] = a.value(QStringLiteral("AuthorizeDoorId"));
    QCOMPARE(rights.value(pinOf(kCard1)), (QMap<quint64, quint64>{{1, 1}}));
    QCOMPARE(rights.value(pinOf(kCard2)), (QMap<quint64, quint64>{{2, 2}}));
}

// A terminal load that fails leaves the worker without terminals: the change queue waits instead
// of being worked on the doors loaded before, and the next cycle's full synchronisation takes
// it up once the terminals load again.
void TestPaneloWorker::failedTerminalLoadWorksNoQueue()
{
    QScopedPointer<PaneloWorker> w(newWorker());
    w->doSync();
    QCOMPARE(w->mRepo->terminalCount(), 4);
    // As after midnight: the next cycle runs the full synchronisation again.
    w->lastFullSyncDay = Panelo::ymdFromTime(quint32(midnight(QDate::currentDate().addDays(-1))), false);
    QVERIFY(exec(db, "INSERT INTO people_term (uid, tid) VALUES (3, ?)", {tid(1)}));
    QVERIFY(exec(db, "INSERT INTO term_sync (tid, type, ref, ref_col, ref_id, created, flags) "
                     "VALUES (?, 'I', 'people_term', 'uid', 3, UNIX_TIMESTAMP(), 2)",
                 {tid(1)}));

    QVERIFY(exec(db, "RENAME TABLE term TO term_away"));
    QCOMPARE(w->dbLoadDevices(), 0u);
    QCOMPARE(w->mRepo->terminalCount(), 0);
    w->doSync();
    const bool renamedBack = exec(db, "RENAME TABLE term_away TO term");
    QVERIFY(renamedBack);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM term_sync"), qint64(1));
    QVERIFY(!hasCard(kCard3));

    w->doSync();
    QCOMPARE(w->lastFullSyncDay, Panelo::todayYmd());
    QVERIFY(hasCard(kCard3));
}

// A zone right for someone the panel does not hold (no pin yet) is refused by the panel writer;
// the row stays queued for every later cycle instead of being taken as written.
void TestPaneloWorker::refusedZoneRightStaysQueued()
{
    QScopedPointer<PaneloWorker> w(newWorker());
    w->doSync();
    QVERIFY(exec(db, "INSERT INTO term_sync (tid, type, ref, ref_col, ref_id, ref_col2, ref_id2, created, flags) "
                     "VALUES (?, 'I', 'pzt', 'zid', 1, 'uid', 3, UNIX_TIMESTAMP(), 64)",
                 {tid(2)}));
    const Rows rights = dump(QStringLiteral("userauthorize"));
    for (int cycle = 0; cycle < 2; ++cycle)
        w->doSync();
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM term_sync"), qint64(1));
    QCOMPARE(dump(QStringLiteral("userauthorize")), rights);
}

QTEST_GUILESS_MAIN(TestPaneloWorker)
#include "tst_paneloworker.moc"
