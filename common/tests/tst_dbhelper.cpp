/*
 * Checks how DBHelper loads and saves connection settings, deletes the records before a cut-off,
 * answers small lookups and keeps its database handle. The settings tests work on temporary ini
 * files and open no connection; the others create a test database and fill it from the schema
 * below. DBHelper's handle outlives a single test, so tests that set it put it back, and those
 * that rely on the default connection reset it first. Expected log messages are announced before
 * the call that causes them, as Qt Test requires.
 */
#include "dbhelper.h"
#include "testdatabase.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

class TestDbHelper : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void connectionDefaults();
    void connectionRoundTrip();
    void passwordFileIsOwnerOnly();
    void deleteTestingData();
    void deleteTestingDataIsAllOrNothing_data();
    void deleteTestingDataIsAllOrNothing();
    void lookups();
    void handleOfEachThread();
};

// Loading from an empty ini file has to give the built-in values and leave the connect options
// alone. The connection is only described, not opened, so no server is needed.
void TestDbHelper::connectionDefaults()
{
    QTemporaryDir dir;
    QSettings ini(dir.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("c1"));
    db.setConnectOptions(QStringLiteral("UNIX_SOCKET=/x"));
    // The announced warning must appear, or the test fails: loading the default password is meant
    // to be noticed.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("default password"));
    DBHelper::loadDbConnectionSettings(db, ini);
    QCOMPARE(db.hostName(), QStringLiteral("localhost"));
    QCOMPARE(db.port(), 3366);
    QCOMPARE(db.databaseName(), QStringLiteral("tarvo"));
    QCOMPARE(db.userName(), QStringLiteral("tarvo"));
    QCOMPARE(db.password(), DBHelper::defaultPassword());
    QCOMPARE(db.connectOptions(), QStringLiteral("UNIX_SOCKET=/x"));
    // The handle has to be dropped before removeDatabase(), otherwise Qt warns that the connection
    // is still in use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("c1"));

    // The default is a setting of the installation.
    qputenv("TARVO_DB_DEFAULT_PASSWORD", "from-env");
    QCOMPARE(DBHelper::defaultPassword(), QStringLiteral("from-env"));
    // Unset again so that the later tests get the built-in default.
    qunsetenv("TARVO_DB_DEFAULT_PASSWORD");
    QVERIFY(!DBHelper::defaultPassword().isEmpty());
}

// Saves and loads twice, first with the default credentials and then with own ones, since the two
// are stored differently.
void TestDbHelper::connectionRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tarvo.ini"));
    {
        QSettings ini(path, QSettings::IniFormat);
        // Old credentials that saving the defaults must remove; left in the file, they would win
        // over the defaults at the next load.
        ini.setValue(QStringLiteral("DB/user"), QStringLiteral("old"));
        ini.setValue(QStringLiteral("DB/pass"), QStringLiteral("old"));
        DBHelper::saveDbConnectionSettings(ini, QStringLiteral("db.example"), 3366,
                                           QStringLiteral("firma"), DBHelper::defaultUser(),
                                           DBHelper::defaultPassword());
    }
    // The first QSettings object is gone by now and has written its changes, so this one reads
    // what is in the file.
    QSettings ini(path, QSettings::IniFormat);
    // Default user and password are left out of the file. allKeys() returns the keys sorted, hence
    // this order.
    QCOMPARE(ini.allKeys(), (QStringList{"DB/dbName", "DB/host", "DB/port"}));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("c2"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("default password"));
    DBHelper::loadDbConnectionSettings(db, ini);
    QCOMPARE(db.hostName(), QStringLiteral("db.example"));
    QCOMPARE(db.port(), 3366);
    QCOMPARE(db.databaseName(), QStringLiteral("firma"));
    QCOMPARE(db.userName(), DBHelper::defaultUser());

    DBHelper::saveDbConnectionSettings(ini, QStringLiteral("h"), 3307, QStringLiteral("d"),
                                       QStringLiteral("u"), QStringLiteral("p4ss"));
    // Loads into the same handle, so the values of the first load must all be replaced.
    DBHelper::loadDbConnectionSettings(db, ini); // no warning: own password
    QCOMPARE(db.port(), 3307);
    QCOMPARE(db.userName(), QStringLiteral("u"));
    QCOMPARE(db.password(), QStringLiteral("p4ss"));
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("c2"));
}

void TestDbHelper::passwordFileIsOwnerOnly()
{
    QTemporaryDir dir;
    // The folder "sub" does not exist yet; saving has to create it.
    const QString path = dir.filePath(QStringLiteral("sub/tarvo.ini"));
    // The checks mask the permissions with these two sets because QFile also reports flags for the
    // current user, which would spoil a plain comparison.
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
        | QFileDevice::WriteOther;
    {
        QSettings ini(path, QSettings::IniFormat);
        DBHelper::saveDbConnectionSettings(ini, QStringLiteral("h"), 1, QStringLiteral("d"),
                                           QStringLiteral("u"), QStringLiteral("secret"));
        // Checked while `ini` is still alive: the save itself must put the file on disk, not the
        // destructor later.
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFile::permissions(path) & (ownerOnly | others), ownerOnly);
        // A later write of other keys keeps the file closed to others.
        ini.setValue(QStringLiteral("global/debugLevel"), 2);
    }
    // The destructor has written the additional key by now, and the permissions must have survived
    // that write.
    QCOMPARE(QFile::permissions(path) & (ownerOnly | others), ownerOnly);
    QSettings ini(path, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("DB/pass")).toString(), QStringLiteral("secret"));
}

namespace {

// Day and time columns hold seconds since the epoch, month columns a number such as 202402. The
// unique key of inters_data includes `del`, so a passage may exist once live and once deleted, but
// not twice deleted; fill() builds on that.
const char kSchema[] =
    "CREATE TABLE people (uid INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, "
    "  bid SMALLINT UNSIGNED NULL DEFAULT NULL, status TINYINT UNSIGNED NOT NULL DEFAULT 1, "
    "  lastCalc INT UNSIGNED NOT NULL DEFAULT 0, `begin` INT UNSIGNED NULL DEFAULT NULL, "
    "  `end` INT UNSIGNED NULL DEFAULT NULL);\n"
    "CREATE TABLE branches (bid SMALLINT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, "
    "  name VARCHAR(64) NULL, onlyRequest TINYINT(1) NOT NULL DEFAULT 0);\n"
    "CREATE TABLE atten (id INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, "
    "  uid INT UNSIGNED NOT NULL, date INT UNSIGNED NOT NULL);\n"
    "CREATE TABLE atten_month (id INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, "
    "  uid INT UNSIGNED NOT NULL, month INT(6) UNSIGNED NULL DEFAULT NULL, "
    "  status TINYINT(1) UNSIGNED NOT NULL DEFAULT 0);\n"
    "CREATE TABLE plan (id INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, "
    "  uid INT UNSIGNED NOT NULL, day INT UNSIGNED NOT NULL, UNIQUE KEY uid_day (uid, day));\n"
    "CREATE TABLE atten_data (id INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, "
    "  uid INT UNSIGNED NULL DEFAULT 0, iid INT UNSIGNED NOT NULL DEFAULT 0, "
    "  `from` INT UNSIGNED NOT NULL, del TINYINT(1) UNSIGNED NOT NULL DEFAULT 0);\n"
    "CREATE TABLE funds_move (fmid INT NOT NULL AUTO_INCREMENT PRIMARY KEY, "
    "  uid INT UNSIGNED NOT NULL, day INT(11) NULL DEFAULT NULL);\n"
    "CREATE TABLE funds_status (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, "
    "  uid INT UNSIGNED NOT NULL, month INT(10) UNSIGNED NULL DEFAULT NULL);\n"
    "CREATE TABLE inters_data (id INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, "
    "  uid INT UNSIGNED NOT NULL, iid INT UNSIGNED NOT NULL, type TINYINT UNSIGNED NOT NULL DEFAULT 255, "
    "  date INT UNSIGNED NOT NULL, del TINYINT(1) UNSIGNED NOT NULL DEFAULT 0, "
    "  UNIQUE KEY `replace` (uid, iid, type, date, del));\n"
    "CREATE TABLE funds (fid INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, "
    "  iid INT UNSIGNED NOT NULL, noNegative TINYINT(1) NOT NULL DEFAULT 0, UNIQUE KEY (iid));\n"
    "CREATE TABLE holidays (hid INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, "
    "  date INT UNSIGNED NOT NULL, name VARCHAR(50) NOT NULL, localName VARCHAR(50) NULL, "
    "  freeDay TINYINT(1) UNSIGNED NOT NULL DEFAULT 1, country CHAR(2) NOT NULL DEFAULT 'SK', "
    "  rid INT UNSIGNED NOT NULL DEFAULT 1, UNIQUE KEY date_rid (date, rid));\n";

// Full hours in local time, so the expected values follow the time zone of the machine.
qint64 ts(int y, int m, int d, int h = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, 0)).toSecsSinceEpoch();
}

// A failed query gives -1, which matches no expected count, so a missing table is not taken for an
// empty one. The name is joined into the text because a table name cannot be bound.
int count(QSqlDatabase &db, const QString &table)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// Gives each table a record on either side of the cut-off. A failed check in here only leaves this
// function, so the callers have to ask currentTestFailed() before they go on.
void fill(QSqlDatabase &db)
{
    // Two sides of the cut-off 2024-03-10: 2024-02-20 and 2024-03-15.
    const qint64 before = ts(2024, 2, 20), after = ts(2024, 3, 15);
    QString sql;
    sql += QStringLiteral("INSERT INTO atten (uid, date) VALUES (1, %1), (1, %2);\n").arg(before).arg(after);
    sql += QStringLiteral("INSERT INTO atten_month (uid, month) VALUES (1, 202402), (1, 202403);\n");
    sql += QStringLiteral("INSERT INTO plan (uid, day) VALUES (1, %1), (1, %2);\n").arg(before).arg(after);
    // 28800 seconds after midnight is 08:00; the passages below also use 57600, which is 16:00.
    sql += QStringLiteral("INSERT INTO atten_data (uid, `from`) VALUES (1, %1), (1, %2);\n").arg(before + 28800).arg(after);
    sql += QStringLiteral("INSERT INTO funds_move (uid, day) VALUES (1, %1), (1, %2);\n").arg(before).arg(after);
    sql += QStringLiteral("INSERT INTO funds_status (uid, month) VALUES (1, 202402), (1, 202403);\n");
    // A deleted twin blocks the marking of its passage, which is then removed physically.
    sql += QStringLiteral("INSERT INTO inters_data (uid, iid, type, date, del) VALUES "
                          "(1, 1, 1, %1, 0), (1, 1, 0, %2, 0), (1, 1, 0, %2, 1), (1, 1, 1, %3, 0);\n")
               .arg(before + 28800).arg(before + 57600).arg(after + 28800);
    // people: 1 due to be reset; 2 inactive; 3 already before; 4 contract ended; 5 begins later
    const qint64 y = ts(2024, 3, 9);
    // Person 5 begins at 01:00 on 9 March, one hour after the midnight to which lastCalc is set
    // back, and so tests the border closely.
    sql += QStringLiteral("INSERT INTO people (uid, status, lastCalc, `begin`, `end`) VALUES "
                          "(1, 1, %1, %2, NULL), (2, 0, %1, %2, NULL), (3, 1, %3, %2, NULL), "
                          "(4, 1, %1, %2, %4), (5, 1, %1, %5, NULL);\n")
               .arg(after).arg(ts(2023, 1, 1)).arg(y).arg(ts(2024, 3, 1)).arg(ts(2024, 3, 9, 1));
    QVERIFY2(TestDb::execScript(db, sql), qPrintable(TestDb::lastError()));
}

} // namespace

// Runs a cut-off that touches nothing and then one between the two dates, and checks each table,
// the passages and the people afterwards.
void TestDbHelper::deleteTestingData()
{
    TARVO_TEST_DATABASE(db, "dbhelper");
    // DBHelper now uses the default connection, whatever handle an earlier test left.
    DBHelper::resetDatabase();
    QVERIFY(TestDb::execScript(db, QLatin1String(kSchema)));
    fill(db);
    if (QTest::currentTestFailed())
        return;

    // A cut-off before every record deletes nothing.
    QVERIFY(DBHelper::deleteTestingData(quint32(ts(2020, 1, 1))));
    // Two rows in atten, two in plan and four in inters_data.
    QCOMPARE(count(db, "atten") + count(db, "plan") + count(db, "inters_data"), 8);

    // The cut-off is at noon, yet lastCalc is expected at the midnight of 9 March: the day counts,
    // not the hour.
    QVERIFY(DBHelper::deleteTestingData(quint32(ts(2024, 3, 10, 12))));
    for (const char *t : {"atten", "atten_month", "plan", "atten_data", "funds_move", "funds_status"})
        QCOMPARE(count(db, QLatin1String(t)), 1);
    QSqlQuery q(db);
    QVERIFY(q.exec("SELECT date, del FROM inters_data ORDER BY date, del"));
    QList<QPair<qint64, int>> rows;
    while (q.next())
        rows.append({q.value(0).toLongLong(), q.value(1).toInt()});
    const qint64 before = ts(2024, 2, 20);
    // Four passages become three. The one at 08:00 is marked as deleted; the live one at 16:00 is
    // gone, since marking it would repeat the key of its deleted twin; the one in March stays
    // live.
    const QList<QPair<qint64, int>> expected{
        {before + 28800, 1}, {before + 57600, 1}, {ts(2024, 3, 15) + 28800, 0}};
    QCOMPARE(rows, expected);

    QVERIFY(q.exec("SELECT uid, lastCalc FROM people ORDER BY uid"));
    const qint64 y = ts(2024, 3, 9), after = ts(2024, 3, 15);
    // In the order of uid: only person 1 moves, from 15 March to 9 March. Person 3 already had
    // that value, and the others keep theirs.
    const QList<qint64> lastCalc{y, after, y, after, after};
    for (qint64 expectedCalc : lastCalc) {
        QVERIFY(q.next());
        QCOMPARE(q.value(1).toLongLong(), expectedCalc);
    }
}

// Both rows expect the same outcome, reached by failures at different points of the transaction.
void TestDbHelper::deleteTestingDataIsAllOrNothing_data()
{
    QTest::addColumn<bool>("commitFails");
    QTest::newRow("a late statement fails") << false;
    QTest::newRow("the commit fails") << true;
}

// A statement that fails late (the passages), or the commit, leaves every table as it was.
void TestDbHelper::deleteTestingDataIsAllOrNothing()
{
    QFETCH(bool, commitFails);
    TARVO_TEST_DATABASE(db, "dbhelper_fail");
    DBHelper::setDatabase(db);
    QVERIFY(TestDb::execScript(db, QLatin1String(kSchema)));
    fill(db);
    if (QTest::currentTestFailed())
        return;
    QSqlQuery q(db);
    // Held by pointer because it exists in the commit case only and has to end before the test
    // does.
    std::unique_ptr<TestDb::CommitBlocker> blocker;
    if (commitFails) {
        blocker = std::make_unique<TestDb::CommitBlocker>(db);
        QVERIFY2(blocker->isActive(), qPrintable(TestDb::lastError()));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^DBHelper::deleteTestingData\\(\\) - COMMIT failed:"));
    } else {
        // The rename is done before the call, so it is not part of the transaction under test. The
        // statement for the passages then finds no table, after other tables have already been
        // changed.
        QVERIFY(q.exec("ALTER TABLE inters_data RENAME TO inters_gone"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^DBHelper::deleteTestingData\\(\\) \\[UPDATE inters_data\\] SQl ERROR:"));
    }
    QVERIFY(!DBHelper::deleteTestingData(quint32(ts(2024, 3, 10))));
    // Ends the block before the tables are read; with no blocker this does nothing.
    blocker.reset();
    // Both rows are back in each table, so the earlier deletions were rolled back.
    for (const char *t : {"atten", "atten_month", "plan", "atten_data", "funds_move", "funds_status"})
        QCOMPARE(count(db, QLatin1String(t)), 2);
    // The update of people belongs to the same transaction: person 1, who would be set back to 9
    // March, still has 15 March.
    QVERIFY(q.exec("SELECT lastCalc FROM people WHERE uid = 1") && q.next());
    QCOMPARE(q.value(0).toLongLong(), ts(2024, 3, 15));
    // Gives up DBHelper's copy of the handle before the test database goes out of scope.
    DBHelper::resetDatabase();
}

// Checks the answers for a match, for no match and for a failed query, which are not equally easy
// to tell apart.
void TestDbHelper::lookups()
{
    TARVO_TEST_DATABASE(db, "dbhelper_lookups");
    DBHelper::resetDatabase();
    QVERIFY(TestDb::execScript(db, QLatin1String(kSchema)));
    // Person 1 is in a branch with onlyRequest, person 2 in one without, person 3 in none. The
    // latest holiday of all is a Czech one, which must not count for "SK".
    QVERIFY(TestDb::execScript(db, QStringLiteral(
        "INSERT INTO branches (bid, name, onlyRequest) VALUES (1, 'A', 1), (2, 'B', 0);\n"
        "INSERT INTO people (uid, bid) VALUES (1, 1), (2, 2), (3, NULL);\n"
        "INSERT INTO funds (iid, noNegative) VALUES (3, 1), (20, 0);\n"
        "INSERT INTO holidays (date, name, country) VALUES (%1, 'a', 'SK'), (%2, 'b', 'SK'), (%3, 'c', 'CZ');\n")
        .arg(ts(2024, 1, 1)).arg(ts(2024, 12, 26)).arg(ts(2025, 1, 1))));

    QCOMPARE(DBHelper::getLastHolidayDate(QStringLiteral("SK")), QDate(2024, 12, 26));
    // A country without holidays gives the date of second 0 of the epoch, whereas a failed query
    // gives a null date, as checked below.
    QCOMPARE(DBHelper::getLastHolidayDate(QStringLiteral("AT")), QDateTime::fromSecsSinceEpoch(0).date());
    QVERIFY(DBHelper::getOnlyRequest4Person(1));
    QVERIFY(!DBHelper::getOnlyRequest4Person(2));
    // No branch and an unknown person both count as false.
    QVERIFY(!DBHelper::getOnlyRequest4Person(3));
    QVERIFY(!DBHelper::getOnlyRequest4Person(99));
    QVERIFY(DBHelper::getNoNegaive4Inter(3));
    QVERIFY(!DBHelper::getNoNegaive4Inter(20));
    QVERIFY(!DBHelper::getNoNegaive4Inter(4));

    QSqlQuery q(db);
    // Dropping the tables makes the next two lookups fail in the database.
    QVERIFY(q.exec("DROP TABLE holidays, funds"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("getLastHolidayDate\\(\\) ERROR"));
    QVERIFY(DBHelper::getLastHolidayDate(QStringLiteral("SK")).isNull());
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("getNoNegaive4Inter\\(\\) ERROR"));
    // A failed query gives the same false as a missing row; only the log shows the difference.
    QVERIFY(!DBHelper::getNoNegaive4Inter(3));
}

// A worker that sets its own connection (the web plug-in's workers, the requests repository in
// them) neither sees nor changes the handle of another thread.
void TestDbHelper::handleOfEachThread()
{
    TARVO_TEST_DATABASE(db, "dbhelper_threads");
    QVERIFY(TestDb::execScript(db, QLatin1String(kSchema)));
    QVERIFY(TestDb::exec(db, QStringLiteral("INSERT INTO funds (iid, noNegative) VALUES (3, 1)")));
    // Taken out as plain text because a connection must not be used from another thread; the
    // worker opens its own by this name.
    const QString dbName = db.databaseName();
    // A named connection, so that the check at the end can tell it from the default one.
    QSqlDatabase mine = TestDb::open(dbName, QStringLiteral("dbhelper_main"));
    DBHelper::setDatabase(mine);

    // Written by the worker through references and read here only after wait(), so they need no
    // lock.
    QString seenBefore, seenAfter;
    bool noNegative = false;
    QScopedPointer<QThread> worker(QThread::create([&] {
        seenBefore = DBHelper::database().connectionName();
        {
            // Opened inside the worker, as Qt ties a connection to the thread that created it. The
            // inner block ends the handle before removeDatabase() is called.
            QSqlDatabase own = TestDb::open(dbName, QStringLiteral("dbhelper_worker"));
            DBHelper::setDatabase(own);
            seenAfter = DBHelper::database().connectionName();
            noNegative = DBHelper::getNoNegaive4Inter(3);
            // DBHelper holds a copy of the handle for this thread, which also has to go before the
            // connection is removed.
            DBHelper::resetDatabase();
            own.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("dbhelper_worker"));
    }));
    // A thread that set nothing gets the default connection, which is not its own.
    QTest::ignoreMessage(QtWarningMsg, "QSqlDatabasePrivate::database: requested database does not belong to the calling thread.");
    worker->start();
    // Fails after 30 seconds instead of hanging if the worker gets stuck.
    QVERIFY(worker->wait(30000));

    // The default connection belongs to the main thread, so Qt hands the worker an invalid handle
    // with an empty name.
    QVERIFY(seenBefore.isEmpty());
    QCOMPARE(seenAfter, QStringLiteral("dbhelper_worker"));
    QVERIFY(noNegative);
    // The worker has set and reset its handle in the meantime; this thread must still have its
    // own, and the lookup below must still work through it.
    QCOMPARE(DBHelper::database().connectionName(), QStringLiteral("dbhelper_main"));
    QVERIFY(DBHelper::getNoNegaive4Inter(3));
    // The copies go in turn, DBHelper's and then the local one, so that none is left when the
    // connection is removed.
    DBHelper::resetDatabase();
    mine.close();
    mine = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("dbhelper_main"));
}

QTEST_GUILESS_MAIN(TestDbHelper)
#include "tst_dbhelper.moc"
