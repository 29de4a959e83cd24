#include "accesstestdb.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "timezonerepository.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using AccessTestDb::all;

class TestTimezoneRepository : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void zones();
    void assignmentBatch();
    void removalBatch();
    void failedBatchWritesNothing();

private:
    QSqlDatabase m_db;
};

void TestTimezoneRepository::initTestCase()
{
    TARVO_TEST_DATABASE(db, "timezones");
    m_db = db;
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(m_db, &err), qPrintable(err));
}

void TestTimezoneRepository::init()
{
    for (const char *t : {"term_sync", "pzt", "zones", "people_term", "people", "term"})
        QVERIFY(TestDb::exec(m_db, QStringLiteral("DELETE FROM `%1`").arg(QLatin1String(t))));
    // 1 and 2 active with zones, 3 without the zone category
    QVERIFY(TestDb::exec(m_db, "INSERT INTO term (tid, mac, status, flags) VALUES (1,'a',1,66),(2,'b',1,66),(3,'c',1,2)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, name, surname, status, begin) VALUES "
                               "(10,10,'A','A',1,0),(11,11,'B','B',1,0),(12,12,'C','C',0,0)"));
}

void TestTimezoneRepository::zones()
{
    TimezoneRepository r;
    TimezoneRecord z;
    z.name = QStringLiteral("Ranná 'zmena'");
    z.from_time = 6 * 3600;
    z.to_time = 0; // till midnight
    z.days = 0x1f;
    const uint zid = r.addTimezone(z);
    QVERIFY(zid > 0);
    QCOMPARE(all("SELECT name, from_time, to_time, days, status FROM zones"),
             QStringLiteral("Ranná 'zmena' 21600 0 31 1"));
    QCOMPARE(all("SELECT COUNT(*) FROM term_sync"), QStringLiteral("0"));

    // Edited after being assigned on terminal 1: the definition goes there. Unchanged values are no
    // failure and are queued again.
    QVERIFY(r.addPZT(PZTRecord{10, zid, 1, 0}));
    QVERIFY(TestDb::exec(m_db, "DELETE FROM term_sync"));
    z.zid = zid;
    z.status = 0;
    QVERIFY(r.setTimezone(z));
    QVERIFY(r.setTimezone(z));
    QCOMPARE(all("SELECT tid, type, ref, ref_id FROM term_sync"),
             QStringLiteral("1 U zones %1;1 U zones %1").arg(zid));
    QCOMPARE(all("SELECT status FROM zones"), QStringLiteral("0"));

    // A zone with assignments stays; once free it is deleted and queued.
    QVERIFY(!r.deleteTimezone(zid));
    QVERIFY(r.delPZT(PZTRecord{10, zid, 1, 0}));
    QVERIFY(r.deleteTimezone(zid));
    QVERIFY(!r.deleteTimezone(zid));
    QCOMPARE(all("SELECT COUNT(*) FROM zones"), QStringLiteral("0"));
}

void TestTimezoneRepository::assignmentBatch()
{
    TimezoneRepository r;
    const uint zid = r.addTimezone(TimezoneRecord{0, QStringLiteral("z"), 0, 3600, 1, 1});
    QVERIFY(r.addPZT(PZTRecord{10, zid, 1, 0}));
    // Stored already: false and nothing queued.
    QVERIFY(TestDb::exec(m_db, "DELETE FROM term_sync"));
    QVERIFY(!r.addPZT(PZTRecord{10, zid, 1, 0}));
    QCOMPARE(all("SELECT COUNT(*) FROM term_sync"), QStringLiteral("0"));
    QVERIFY(TestDb::exec(m_db, "UPDATE term SET syn = 0"));

    // One existing, two new, one repeated: two rows written, every record queued.
    const QList<PZTRecord> batch{{10, zid, 1, 0}, {11, zid, 1, 0}, {10, zid, 2, 0}, {11, zid, 1, 0}};
    QCOMPARE(r.addPZT(batch), 2);
    QCOMPARE(all("SELECT uid, tid FROM pzt ORDER BY tid, uid"), QStringLiteral("10 1;11 1;10 2"));
    QCOMPARE(all("SELECT uid, tid FROM people_term ORDER BY tid, uid"), QStringLiteral("10 1;11 1;10 2"));
    // Every record's assignment, the zone's definition for each holding terminal, the people per terminal.
    QCOMPARE(all("SELECT tid, type, ref, ref_id, IFNULL(ref_id2, '-'), flags, COUNT(*) FROM term_sync "
                 "GROUP BY 1, 2, 3, 4, 5, 6 ORDER BY 1, 3, 5, 4"),
             QStringLiteral("1 I people_term 10 - 2 1;1 I people_term 11 - 2 1;1 I pzt %1 10 64 1;1 I pzt %1 11 64 2;"
                            "1 I zones %1 - 64 4;2 I people_term 10 - 2 1;2 I pzt %1 10 64 1;2 I zones %1 - 64 4")
                 .arg(zid));
    QCOMPARE(all("SELECT syn FROM term ORDER BY tid"), QStringLiteral("66;66;0"));

    // All existing: no new ones, no failure, no assignment rows; the people are queued again.
    QVERIFY(TestDb::exec(m_db, "DELETE FROM term_sync"));
    QCOMPARE(r.addPZT(batch), 0);
    QCOMPARE(all("SELECT tid, ref, COUNT(*) FROM term_sync GROUP BY 1, 2"),
             QStringLiteral("1 people_term 2;2 people_term 1"));
    QCOMPARE(r.addPZT(QList<PZTRecord>{}), 0);
    // A changed mark counts the two rows the database reports.
    QCOMPARE(r.addPZT(QList<PZTRecord>{{10, zid, 1, 1}}), 2);
}

void TestTimezoneRepository::removalBatch()
{
    TimezoneRepository r;
    const uint zid = r.addTimezone(TimezoneRecord{0, QStringLiteral("z"), 0, 3600, 1, 1});
    QCOMPARE(r.addPZT(QList<PZTRecord>{{10, zid, 1, 0}, {11, zid, 2, 0}}), 2);
    QVERIFY(TestDb::exec(m_db, "DELETE FROM term_sync"));
    // One of the three does not exist: two deleted, 'D' for every record, memberships kept.
    QCOMPARE(r.delPZT(QList<PZTRecord>{{10, zid, 1, 0}, {11, zid, 2, 0}, {12, zid, 3, 0}}), 2);
    QCOMPARE(all("SELECT COUNT(*) FROM pzt"), QStringLiteral("0"));
    QCOMPARE(all("SELECT tid, type, ref, ref_id2 FROM term_sync ORDER BY tid"),
             QStringLiteral("1 D pzt 10;2 D pzt 11;3 D pzt 12"));
    QCOMPARE(all("SELECT COUNT(*) FROM people_term"), QStringLiteral("2"));
    // Nothing to delete: 0, nothing queued.
    QVERIFY(TestDb::exec(m_db, "DELETE FROM term_sync"));
    QCOMPARE(r.delPZT(QList<PZTRecord>{{10, zid, 1, 0}}), 0);
    QVERIFY(!r.delPZT(PZTRecord{10, zid, 1, 0}));
    QCOMPARE(r.delPZT(QList<PZTRecord>{}), 0);
    QCOMPARE(all("SELECT COUNT(*) FROM term_sync"), QStringLiteral("0"));
}

// An unknown terminal makes the batch fail: -1 and no row of it stays.
void TestTimezoneRepository::failedBatchWritesNothing()
{
    TimezoneRepository r;
    const uint zid = r.addTimezone(TimezoneRecord{0, QStringLiteral("z"), 0, 3600, 1, 1});
    QCOMPARE(r.addPZT(QList<PZTRecord>{{10, zid, 1, 0}, {11, zid, 99, 0}}), -1);
    QVERIFY(!r.addPZT(PZTRecord{10, zid + 1, 1, 0}));
    QCOMPARE(all("SELECT (SELECT COUNT(*) FROM pzt) + (SELECT COUNT(*) FROM people_term) + "
                 "(SELECT COUNT(*) FROM term_sync)"),
             QStringLiteral("0"));
}

QTEST_GUILESS_MAIN(TestTimezoneRepository)
#include "tst_timezonerepository.moc"
