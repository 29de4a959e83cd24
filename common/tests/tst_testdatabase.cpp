#include "testdatabase.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QtTest>

// The harness itself: a private server per run, one database per test, utf8mb4 and a pinned
// time zone shared by the process and the server.
class TestDatabaseHarness : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void freshDatabase();
    void timeZonePinned();
};

void TestDatabaseHarness::freshDatabase()
{
    TARVO_TEST_DATABASE(db, "harness");
    QSqlQuery q(db);
    QVERIFY(q.exec("SELECT DATABASE(), @@character_set_database"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), TestDb::databaseName("harness"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("utf8mb4"));

    QVERIFY(q.exec("CREATE TABLE t (name VARCHAR(20))"));
    QVERIFY(q.prepare("INSERT INTO t VALUES (?)"));
    q.addBindValue(QStringLiteral("Ľuboš Šťastný 😀"));
    QVERIFY(q.exec());
    QVERIFY(q.exec("SELECT name FROM t"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("Ľuboš Šťastný 😀"));

    // A second create() starts empty again.
    db.close();
    TARVO_TEST_DATABASE(db2, "harness");
    QSqlQuery q2(db2);
    QVERIFY(q2.exec("SHOW TABLES"));
    QVERIFY(!q2.next());
}

void TestDatabaseHarness::timeZonePinned()
{
    TARVO_TEST_DATABASE(db, "harness_tz");
    QSqlQuery q(db);
    // Local midnight of a day in summer time, as the process and as the server see it.
    const QDateTime midnight(QDate(2026, 7, 1), QTime(0, 0));
    QVERIFY(q.exec(QStringLiteral("SELECT UNIX_TIMESTAMP('2026-07-01 00:00:00')")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toLongLong(), midnight.toSecsSinceEpoch());
}

QTEST_GUILESS_MAIN(TestDatabaseHarness)
#include "tst_testdatabase.moc"
