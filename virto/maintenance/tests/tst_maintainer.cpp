/*
 * Checks the maintenance pass end to end: databases are filled with rows on both sides of a limit,
 * a real run is started on the pool, and the tables are read back with SQL. runOn() starts one run
 * and checks its signals and the removal of its connection; its true does not say that the tasks
 * succeeded, so the tests look at the data. seed() supplies rows shared by several tests, whose
 * expected ids and counts depend on them. Others build their own data for the face settings and
 * the one-time repairs.
 */
#include "attenmonthcalculator.h"
#include "ikalvetplugin.h"
#include "schemasetup.h"
#include "tarvodbmaintainer.h"
#include "tarvodbsettings.h"
#include "testdatabase.h"

#include <QDir>
#include <QPluginLoader>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QThreadPool>
#include <QtTest>

// Maintenance runs on seeded databases, on the thread pool as the service starts them.
class TestMaintainer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void flags_data();
    void flags();
    void seededRun();
    void anonymizedWholeOrNotAtAll();
    void settingsSwitchOff();
    void twoDatabases();
    void unreachableDatabase();
    void faceCropsKeptWhateverFaceMode_data();
    void faceCropsKeptWhateverFaceMode();
    void monthRecordRepairsRunOnce();
    void monthRecordsUnderOnlyFullGroupBy();

private:
    static void seed(QSqlDatabase &db);
    static bool runOn(const QSqlDatabase &db, const QString &token = QString(), QString *cName = nullptr,
                      AttenMonthCalculator *calculator = nullptr);
};

// Returns the first column of the first row. A failed query or an empty result gives -999, which
// no test expects, so it cannot pass for a count of 0.
static qlonglong value(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next()) {
        qWarning() << sql << q.lastError().text();
        return -999;
    }
    return q.value(0).toLongLong();
}

static QString text(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    return q.exec(sql) && q.next() ? q.value(0).toString() : QStringLiteral("<none>");
}

// The do/while makes the macro a single statement, so it can stand under a for without braces.
// QVERIFY2 returns from the enclosing function on failure, which therefore has to return void.
#define EXEC(db, sql)                                                                     \
    do {                                                                                  \
        QSqlQuery q_(db);                                                                 \
        QVERIFY2(q_.exec(sql), qPrintable(q_.lastError().text() + "\n" + QString(sql))); \
    } while (0)

void TestMaintainer::flags_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("expected");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("FALSE") << "FALSE" << false;
    QTest::newRow("one") << "1" << true;
    QTest::newRow("true") << "true" << true;
    // The repairs store their end as seconds since 1970, and the maintainer reads that stamp as a
    // set flag.
    QTest::newRow("time") << "1700000000" << true;
}

void TestMaintainer::flags()
{
    QFETCH(QString, stored);
    QFETCH(bool, expected);
    QCOMPARE(TarvoDbMaintainer::flagValue(stored), expected);
}

// Starts one run and waits for it. False means a timeout, a wrong database name or token in the
// signals, or a connection that is still registered. The runner takes over the calculator, so a
// caller passes a new one for each run.
bool TestMaintainer::runOn(const QSqlDatabase &db, const QString &token, QString *cName,
                           AttenMonthCalculator *calculator)
{
    auto *m = new TarvoDbMaintainer(calculator);
    m->debugLevel = 2;
    m->setDB(db);
    if (!token.isEmpty())
        m->setToken(token);
    // The spies are connected before the start, because a short run could emit its signals before
    // a later connection is made.
    QSignalSpy started(m, &TarvoDbMaintainer::started);
    QSignalSpy finished(m, &TarvoDbMaintainer::finished);
    QThreadPool::globalInstance()->start(m, 0);
    // The runner is freed by the pool: the spies outlive it only through their queued copies.
    if (!finished.wait(30000))
        return false;
    if (started.size() != 1 || started.first().at(0).toString() != db.databaseName()
        || started.first().at(1).toString() != token)
        return false;
    const QString name = finished.first().at(2).toString();
    if (cName)
        *cName = name;
    // finished is emitted from inside run(), so the runner still exists at that moment. Waiting
    // for the pool lets its destructor finish before the caller goes on to use or drop the
    // database.
    QThreadPool::globalInstance()->waitForDone(10000);
    return finished.first().at(0).toString() == db.databaseName()
        && name.startsWith(QStringLiteral("VIRTO.TarvoDbMaintainer.") + db.databaseName() + '.')
        && !QSqlDatabase::contains(name); // the run removed its own connection
}

// A failed check in here returns from seed() alone, not from the test that called it. Callers
// therefore ask currentTestFailed() straight after and stop, or they would test a half-filled
// database.
void TestMaintainer::seed(QSqlDatabase &db)
{
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 day = 86400;
    // 1 ended 100 days ago, untouched for days: anonymised. 2 ended 100 days ago but edited
    // just now: later. 3 ended 10 days ago: not yet. 4 no end: never. 5 anonymised 100 days ago:
    // taken out of the list. 6 anonymised yesterday: stays.
    const QList<QVariantList> people = {
        {1, "Novak", "Jan", now - 400 * day, now - 100 * day, now - 50 * day, "secret1", 1},
        {2, "Kral", "Eva", now - 400 * day, now - 100 * day, now - 10, QVariant(), 1},
        {3, "Mraz", "Ivo", now - 400 * day, now - 10 * day, now - 5 * day, QVariant(), 1},
        {4, "Biely", "Ada", now - 400 * day, QVariant(), now - 200 * day, "secret4", 1},
        {5, "<anonym>", "<anonym>", now - 800 * day, now - 500 * day, now - 100 * day, QVariant(), 1},
        {6, "<anonym>", "<anonym>", now - 800 * day, now - 500 * day, now - day, QVariant(), 1},
    };
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO people (uid, pid, surname, name, begin, end, edited, pass, status, "
                             "email, phone, card, title) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'a@b.c', '0900', "
                             "'CARD', 'Ing.')"));
    for (const QVariantList &p : people) {
        q.bindValue(0, p.at(0));
        q.bindValue(1, p.at(0).toUInt() + 100);
        // The pid is not in the list but made as uid + 100, so from the surname on a value's place
        // in the statement is one higher than in the list: p.at(1), the surname, goes to place 2.
        for (int i = 1; i < p.size(); ++i)
            q.bindValue(i + 1, p.at(i));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    // Passages: old and recent photos, one in the future without a presence stamp.
    q.prepare(QStringLiteral("INSERT INTO inters_data (id, uid, iid, type, date, created, photo, calculatedPresent) "
                             "VALUES (?, ?, 1, 1, ?, ?, 'JPEG', NULL)"));
    // With the default of 60 days passage 1 loses its photo by age and passage 2 keeps it. Passage
    // 3 is just 10 days old but belongs to person 1, so its photo goes with the anonymisation.
    // Passage 4 lies an hour ahead.
    const QList<QVariantList> passages = {
        {1, 4, now - 90 * day}, {2, 4, now - 30 * day}, {3, 1, now - 10 * day}, {4, 4, now + 3600},
    };
    for (const QVariantList &p : passages) {
        q.bindValue(0, p.at(0));
        q.bindValue(1, p.at(1));
        q.bindValue(2, p.at(2));
        q.bindValue(3, p.at(2));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    // Both terminals are active, but terminal 1 alone has flag 2. Person 1 is assigned to both, so
    // a removal request is due for the first and none for the second.
    EXEC(db, QStringLiteral("INSERT INTO term (tid, mac, status, flags, syn) VALUES (1, 'aa', 1, 2, 0), (2, 'bb', 1, 0, 0)"));
    EXEC(db, QStringLiteral("INSERT INTO people_term (uid, tid) VALUES (1, 1), (1, 2), (4, 1)"));
    EXEC(db, QStringLiteral("INSERT INTO faces (id, uid, refId, data) VALUES (1, 1, 3, 'x'), (2, 4, 1, 'y')"));
    // Administrators: 10 deleted long ago, 11 deleted recently, 12 active.
    EXEC(db, QStringLiteral("INSERT INTO admins (aid, login, name, mail, pass, personalNumber, del, edited) VALUES "
                            "(10, 'old', 'Old Admin', 'o@x', 'h', '77', 1, %1), "
                            "(11, 'recent', 'New Admin', 'n@x', 'h', '78', 1, %2), "
                            "(12, 'active', 'Active', 'a@x', 'h', '79', 0, %1)")
                 .arg(now - 100 * day).arg(now - day));
    // Month records: person 4 before the contract begin; a month spent wholly in the registry state.
    const QDate begin = QDateTime::fromSecsSinceEpoch(now - 400 * day).date().addMonths(-2);
    // Months are stored as yyyymm. The shift by two months is done on the date and not on the
    // number: January 2023 minus two gives 202211, whereas 202301 - 2 would give 202299, which is
    // no month.
    const int before = begin.year() * 100 + begin.month();
    const QDate last = QDate::currentDate().addMonths(-1);
    const int month = last.year() * 100 + last.month();
    const qint64 d1 = QDateTime(QDate(last.year(), last.month(), 1), QTime(0, 0)).toSecsSinceEpoch();
    const qint64 d2 = d1 + day;
    // Record 1 lies before the contract of person 4. Record 2 has two days and both day records of
    // person 3 carry bit 32 (32 and 33), so it goes. Record 3 has two days but one such record (32
    // and 1), so it stays. Last month is not after the end of person 3's contract, which leaves
    // record 2 to the registry rule.
    EXEC(db, QStringLiteral("INSERT INTO atten_month (id, uid, month, days) VALUES (1, 4, %1, 30), (2, 3, %2, 2), "
                            "(3, 4, %2, 2)").arg(before).arg(month));
    EXEC(db, QStringLiteral("INSERT INTO atten (id, uid, date, month, dom, ok) VALUES (1, 3, %2, %1, 1, 32), "
                            "(2, 3, %3, %1, 2, 33), (3, 4, %2, %1, 1, 32), (4, 4, %3, %1, 2, 1)")
                 .arg(month).arg(d1).arg(d2));
}

void TestMaintainer::seededRun()
{
    TARVO_TEST_DATABASE(db, "maintained");
    seed(db);
    if (QTest::currentTestFailed())
        return;
    EXEC(db, QStringLiteral("INSERT INTO vars (name, value) VALUES ('faceMode', '2')"));
    QVERIFY(runOn(db, QStringLiteral("tok")));

    // Photos older than 60 days expire; the anonymised person's photos go whatever their age.
    QCOMPARE(value(db, "SELECT COUNT(*) FROM inters_data WHERE photo IS NOT NULL"), 2);
    QCOMPARE(value(db, "SELECT photo IS NULL FROM inters_data WHERE id = 1"), 1);
    QCOMPARE(value(db, "SELECT photo IS NULL FROM inters_data WHERE id = 3"), 1);

    // The pid 101 survives, as the anonymisation does not touch it. Status stays 1 because edited
    // has just been renewed, and the wait before retiring counts from there.
    QCOMPARE(text(db, "SELECT CONCAT(name, '|', surname, '|', pid, '|', COALESCE(email, 'null'), '|', "
                      "COALESCE(card, 'null'), '|', status) FROM people WHERE uid = 1"),
             QStringLiteral("<anonym>|<anonym>|101|null|null|1"));
    for (int uid : {2, 3, 4})
        QVERIFY2(text(db, QStringLiteral("SELECT name FROM people WHERE uid = %1").arg(uid)) != "<anonym>",
                 qPrintable(QString::number(uid)));
    // Person 5 was last edited 100 days ago, beyond the 60 days, and person 6 one day ago.
    QCOMPARE(value(db, "SELECT status FROM people WHERE uid = 5"), 0);
    QCOMPARE(value(db, "SELECT status FROM people WHERE uid = 6"), 1);
    // Their terminal assignments, training faces and a removal request for the devices.
    QCOMPARE(value(db, "SELECT COUNT(*) FROM people_term WHERE uid = 1"), 0);
    QCOMPARE(value(db, "SELECT COUNT(*) FROM people_term WHERE uid = 4"), 1);
    QCOMPARE(value(db, "SELECT COUNT(*) FROM faces"), 1);
    // Reads as terminal 1, type D, person 1, flags 2. The next check on the number of rows shows
    // that terminal 2 got no request.
    QCOMPARE(text(db, "SELECT CONCAT(tid, type, ref_id, flags) FROM term_sync"), QStringLiteral("1D12"));
    QCOMPARE(value(db, "SELECT COUNT(*) FROM term_sync"), 1);
    QCOMPARE(value(db, "SELECT syn FROM term WHERE tid = 1"), 2);

    QCOMPARE(text(db, "SELECT CONCAT(login, '|', name, '|', COALESCE(mail, 'null'), '|', COALESCE(pass, 'null')) "
                      "FROM admins WHERE aid = 10"),
             QStringLiteral("anonym10|<anonym>|null|null"));
    QCOMPARE(text(db, "SELECT login FROM admins WHERE aid = 11"), QStringLiteral("recent"));
    QCOMPARE(text(db, "SELECT login FROM admins WHERE aid = 12"), QStringLiteral("active"));

    // Plain passwords become hashes.
    QCOMPARE(value(db, "SELECT COUNT(*) FROM people WHERE pass IS NOT NULL"), 0);
    // Person 4 is compared because its contract has no end: the row is not anonymised, and the
    // password is the one change expected in it.
    QCOMPARE(text(db, "SELECT authstr = PASSWORD('secret4') FROM people WHERE uid = 4"), QStringLiteral("1"));

    // Month records: outside the contract and wholly in the registry state go; the rest stays.
    QCOMPARE(value(db, "SELECT GROUP_CONCAT(id ORDER BY id) FROM atten_month"), 3);

    // Presence stamps only for passages whose time has come.
    QCOMPARE(value(db, "SELECT COUNT(*) FROM inters_data WHERE calculatedPresent IS NULL"), 1);
    QCOMPARE(value(db, "SELECT calculatedPresent IS NULL FROM inters_data WHERE id = 4"), 1);

    // A second run finds nothing more to anonymise and changes nothing it should keep.
    QVERIFY(runOn(db));
    QCOMPARE(value(db, "SELECT COUNT(*) FROM term_sync"), 1);
    // Persons 1, 5 and 6. Person 5 is counted although its status is now 0, since retiring keeps
    // the row and the name.
    QCOMPARE(value(db, "SELECT COUNT(*) FROM people WHERE name = '<anonym>'"), 3);
}

// A step of the anonymisation fails: the person keeps name and data and is taken again by the
// next run, which finishes the work.
void TestMaintainer::anonymizedWholeOrNotAtAll()
{
    TARVO_TEST_DATABASE(db, "anonymized_whole");
    seed(db);
    if (QTest::currentTestFailed())
        return;
    // Deleting from faces is the last step of the transaction, so by the time the trigger raises
    // its error the other steps have been carried out and must be undone. The trigger fires per
    // row, which is why the test needs the seeded face of person 1.
    EXEC(db, QStringLiteral("CREATE TRIGGER faces_keep BEFORE DELETE ON faces FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'kept'"));
    // runOn() succeeds despite the failing step: the run logs the error, goes on with its other
    // tasks and still emits finished.
    QVERIFY(runOn(db));
    QCOMPARE(text(db, "SELECT name FROM people WHERE uid = 1"), QStringLiteral("Jan"));
    QCOMPARE(value(db, "SELECT COUNT(*) FROM people_term WHERE uid = 1"), 2);
    QCOMPARE(value(db, "SELECT COUNT(*) FROM faces WHERE uid = 1"), 1);
    // The removal request was inserted before the failing step, so an empty table shows the
    // rollback and not merely a step that was left out.
    QCOMPARE(value(db, "SELECT COUNT(*) FROM term_sync"), 0);
    EXEC(db, QStringLiteral("DROP TRIGGER faces_keep"));
    // The rollback also restored the old edited time of person 1. Had the new time stayed, the
    // rule of one day without edits would keep the person out of this second run.
    QVERIFY(runOn(db));
    QCOMPARE(text(db, "SELECT name FROM people WHERE uid = 1"), QStringLiteral("<anonym>"));
    QCOMPARE(value(db, "SELECT COUNT(*) FROM people_term WHERE uid = 1"), 0);
    QCOMPARE(value(db, "SELECT COUNT(*) FROM faces WHERE uid = 1"), 0);
}

void TestMaintainer::settingsSwitchOff()
{
    TARVO_TEST_DATABASE(db, "switched_off");
    seed(db);
    if (QTest::currentTestFailed())
        return;
    TarvoDbSettings vars(db);
    // "False" is written with a capital to go through the comparison without case. For the two
    // delays 0 means off, unlike for the photo delay used further down.
    QVERIFY(vars.variableSetMultiple({{"maintenance.photo.enabled", "False"},
                                      {"maintenance.anonymize.delay", 0},
                                      {"maintenance.delete.anonymized.delay", 0}}));
    QVERIFY(runOn(db));
    QCOMPARE(value(db, "SELECT COUNT(*) FROM inters_data WHERE photo IS NOT NULL"), 4);
    // Persons 5 and 6 as they were seeded: person 1 was not anonymised, and person 5 was not
    // retired although its time had passed.
    QCOMPARE(value(db, "SELECT COUNT(*) FROM people WHERE name = '<anonym>' AND status = 1"), 2);
    QCOMPARE(text(db, "SELECT login FROM admins WHERE aid = 10"), QStringLiteral("old"));

    // A photo delay of 0 removes every photo whose time has passed.
    QVERIFY(vars.variableSetMultiple({{"maintenance.photo.enabled", "1"}, {"maintenance.photo.delay", 0}}));
    QVERIFY(runOn(db));
    // The list of ids is read as a number, which works for a single id: "4" gives 4, while "2,4"
    // does not convert and gives 0. So the check proves that passage 4 is the one left; its date
    // lies ahead and is not below the current time.
    QCOMPARE(value(db, "SELECT GROUP_CONCAT(id) FROM inters_data WHERE photo IS NOT NULL"), 4);
}

void TestMaintainer::twoDatabases()
{
    TARVO_TEST_DATABASE(first, "tenant_one");
    QSqlDatabase second = TestDb::create(QStringLiteral("tenant_two"), QStringLiteral("second"));
    QVERIFY(second.isOpen());
    seed(first);
    seed(second);
    if (QTest::currentTestFailed())
        return;
    // runOn() waits for its run to end, so the two runners are started by hand here to let them
    // overlap where the pool has the threads. The tokens show that the signals of one run are not
    // mixed up with those of the other.
    auto *a = new TarvoDbMaintainer(nullptr);
    auto *b = new TarvoDbMaintainer(nullptr);
    a->setDB(first);
    a->setToken(QStringLiteral("one"));
    b->setDB(second);
    b->setToken(QStringLiteral("two"));
    QSignalSpy doneA(a, &TarvoDbMaintainer::finished);
    QSignalSpy doneB(b, &TarvoDbMaintainer::finished);
    QThreadPool::globalInstance()->start(a);
    QThreadPool::globalInstance()->start(b);
    // Both runners may be deleted by the pool from here on, so what follows reads the spies and
    // the databases and no longer touches a or b.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    QCOMPARE(doneA.size(), 1);
    QCOMPARE(doneB.size(), 1);
    QCOMPARE(doneA.first().at(1).toString(), QStringLiteral("one"));
    QCOMPARE(doneB.first().at(1).toString(), QStringLiteral("two"));
    for (QSqlDatabase *db : {&first, &second}) {
        QCOMPARE(value(*db, "SELECT COUNT(*) FROM people WHERE pass IS NOT NULL"), 0);
        QCOMPARE(text(*db, "SELECT name FROM people WHERE uid = 1"), QStringLiteral("<anonym>"));
    }
}

void TestMaintainer::unreachableDatabase()
{
    // Serves as a carrier of parameters and is not opened by the test. setDB() reads the settings
    // from it, and the attempt to connect, to port 1 on the local machine, is made on the pool
    // thread.
    QSqlDatabase bad = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("bad"));
    bad.setDatabaseName(QStringLiteral("no_such_database_here"));
    bad.setHostName(QStringLiteral("127.0.0.1"));
    bad.setPort(1);
    auto *m = new TarvoDbMaintainer(nullptr);
    m->setDB(bad);
    m->setToken(QStringLiteral("gone"));
    QSignalSpy started(m, &TarvoDbMaintainer::started);
    QSignalSpy finished(m, &TarvoDbMaintainer::finished);
    QThreadPool::globalInstance()->start(m);
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    QCOMPARE(started.size(), 1);
    QCOMPARE(finished.size(), 1);
    // The run registers its connection before it tries to open it, so the name has to be removed
    // after a failed open as well.
    QVERIFY(!QSqlDatabase::contains(finished.first().at(2).toString()));
}

void TestMaintainer::faceCropsKeptWhateverFaceMode_data()
{
    QTest::addColumn<QString>("faceMode"); // empty: not set
    QTest::addColumn<int>("kept");
    // Training faces leave only with their passage or person, never with the face setting.
    QTest::newRow("not set (detection)") << "" << 2;
    QTest::newRow("off") << "0" << 2;
    QTest::newRow("detection") << "1" << 2;
    QTest::newRow("recognition") << "2" << 2;
}

void TestMaintainer::faceCropsKeptWhateverFaceMode()
{
    QFETCH(QString, faceMode);
    QFETCH(int, kept);
    TARVO_TEST_DATABASE(db, "crops");
    QString err;
    // The bare schema is enough here. The one person has no contract end and so is not anonymised,
    // which would delete the faces and spoil the count.
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    EXEC(db, QStringLiteral("INSERT INTO people (uid, pid, surname, name, begin) VALUES (1, 101, 'Biely', 'Ada', 0)"));
    // The passages are 60 and 30 seconds old, far below the 60 days after which photos expire.
    EXEC(db, QStringLiteral("INSERT INTO inters_data (id, uid, iid, type, date, created, photo) VALUES "
                            "(1, 1, 1, 1, UNIX_TIMESTAMP() - 60, UNIX_TIMESTAMP(), 'JPEG'), "
                            "(2, 1, 1, 1, UNIX_TIMESTAMP() - 30, UNIX_TIMESTAMP(), 'JPEG')"));
    // The second face has no data, so the count also shows that such a row is kept.
    EXEC(db, QStringLiteral("INSERT INTO faces (uid, refId, data) VALUES (1, 1, 'crop'), (1, 2, NULL)"));
    if (!faceMode.isEmpty())
        QVERIFY(TarvoDbSettings(db).variableSet(QStringLiteral("faceMode"), faceMode));
    QVERIFY(runOn(db));
    QCOMPARE(value(db, "SELECT COUNT(*) FROM faces"), kept);
    // Photos of passages stay until their own expiry.
    QCOMPARE(value(db, "SELECT COUNT(*) FROM inters_data WHERE photo IS NOT NULL"), 2);
}

// The three one-time repairs of monthly records, with the calculator of the calculation plug-in.
void TestMaintainer::monthRecordRepairsRunOnce()
{
    const QString dir = qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Kalvet");
    const QStringList libs = QDir(dir).entryList({QStringLiteral("*.so")}, QDir::Files);
    // A missing plug-in fails the test instead of skipping it, since without the calculator the
    // maintainer would leave out the repairs and nothing here would be tested.
    QVERIFY(!libs.isEmpty());
    QPluginLoader loader(dir + QLatin1Char('/') + libs.first());
    auto *plugin = qobject_cast<IKalvetPlugin *>(loader.instance());
    QVERIFY2(plugin, qPrintable(loader.errorString()));

    TARVO_TEST_DATABASE(db, "repairs");
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    const QDate today = QDate::currentDate();
    const auto key = [](const QDate &d) { return d.year() * 100 + d.month(); };
    const auto first = [](const QDate &d) {
        return QDateTime(QDate(d.year(), d.month(), 1), QTime(0, 0)).toSecsSinceEpoch();
    };
    // December 2009 gives 200912, below the 201000 from which the holiday repair starts, so that
    // record has to stay stale. The other two months are finished ones and fall within its range.
    const QDate m2 = today.addMonths(-2), m1 = today.addMonths(-1), old(2009, 12, 1);
    const int M2 = key(m2), M1 = key(m1), M0 = key(today), OLD = key(old);
    // The contracts begin in January 2009 and have no end. So no record here lies outside a
    // contract, and the deletion that follows the repairs leaves them in place.
    EXEC(db, QStringLiteral("INSERT INTO people (uid, pid, surname, name, begin) VALUES (1, 101, 'Novak', 'Jan', %1), "
                            "(2, 102, 'Kral', 'Eva', %1), (3, 103, 'Mraz', 'Ivo', %1)")
                 .arg(QDateTime(QDate(2009, 1, 1), QTime(0, 0)).toSecsSinceEpoch()));
    // Day records: uid | month | first day | days | work per day | time-account per day.
    const QList<QList<qint64>> days = {
        {1, M2, first(m2), 2, 3600, 600}, {1, M1, first(m1), 2, 7200, 300}, {1, M0, first(today), 1, 1800, 0},
        {1, OLD, first(old), 1, 100, 0},  {2, M1, first(m1), 1, 5000, 0},   {3, M0, first(today), 1, 1800, 900},
    };
    // Turns a row into one day record per day. The first gives person 1 two days of 3600 work and
    // 600 time-account each, which a rebuilt month must show as 7200 and 1200. The ok value 1
    // lacks bit 32, so the registry rule does not remove these months.
    for (const QList<qint64> &d : days)
        for (int i = 0; i < d.at(3); ++i)
            EXEC(db, QStringLiteral("INSERT INTO atten (uid, month, `date`, dom, ok, fond, `work`, wta) "
                                    "VALUES (%1, %2, %3, %4, 1, 28800, %5, %6)")
                         .arg(d.at(0)).arg(d.at(1)).arg(d.at(2) + i * 86400).arg(i + 1).arg(d.at(4)).arg(d.at(5)));
    // Stale monthly records; person 2 has none for its month, person 3's current month lacks its total.
    EXEC(db, QStringLiteral("INSERT INTO atten_month (uid, month, days, `work`, wtaTotal, status) VALUES "
                            "(1, %1, 9, 1, 5, 0), (1, %2, 9, 1, NULL, 2), (1, %3, 9, 1, 77, 0), (1, %4, 9, 1, 0, 0), "
                            "(3, %3, 9, 1, NULL, 0)")
                 .arg(M2).arg(M1).arg(M0).arg(OLD));

    // A text per record, sorted by person and month, so that an index in the list means the same
    // record after each run. A failed query returns its error text, which then shows up in the
    // comparison.
    const auto rows = [&db] {
        QSqlQuery q(db);
        QStringList out;
        if (!q.exec(QStringLiteral("SELECT uid, month, days, `work`, COALESCE(wtaTotal, 'null') FROM atten_month "
                                   "ORDER BY uid, month")))
            return QStringList{q.lastError().text()};
        while (q.next())
            out << QStringLiteral("%1 %2 %3 %4 %5").arg(q.value(0).toString(), q.value(1).toString(),
                                                       q.value(2).toString(), q.value(3).toString(),
                                                       q.value(4).toString());
        return out;
    };
    const auto repairs = [&db] {
        QSqlQuery q(db);
        QStringList out;
        q.exec(QStringLiteral("SELECT name, value FROM vars WHERE name LIKE 'maintenance.%' ORDER BY name"));
        while (q.next())
            out << q.value(0).toString() + '=' + q.value(1).toString();
        return out;
    };

    // A new calculator is made for this run and again for the later ones, because the runner
    // disposes of the one it was given.
    QVERIFY(runOn(db, QString(), nullptr, plugin->newAttenMonthCalculator(nullptr)));
    // Holidays: every month before the current one rebuilt from its days (also the closed one);
    // missing records: person 2's month created; totals: person 3's filled in, nothing else.
    const QStringList expected = {
        QStringLiteral("1 %1 9 1 0").arg(OLD),       QStringLiteral("1 %1 2 7200 1200").arg(M2),
        QStringLiteral("1 %1 2 14400 1800").arg(M1), QStringLiteral("1 %1 9 1 77").arg(M0),
        QStringLiteral("2 %1 1 5000 0").arg(M1),    QStringLiteral("3 %1 9 1 900").arg(M0),
    };
    // The values 9 days and 1 work do not follow from the day records, so they tell an untouched
    // record from a rebuilt one. The current month of person 3 keeps both and gets just its total,
    // 900.
    QStringList after = rows();
    // The closed month's total depends on the order the months are rebuilt in: checked apart.
    QCOMPARE(after.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        if (i == 2)
            QVERIFY2(after.at(i).startsWith(QStringLiteral("1 %1 2 14400 ").arg(M1)), qPrintable(after.at(i)));
        else
            QCOMPARE(after.at(i), expected.at(i));
    }
    // Kept for later: an unchanged list after the second run proves that the repairs did not even
    // write a new start time.
    const QStringList stamps = repairs();
    const auto setting = [&stamps](const QString &name) {
        for (const QString &s : stamps)
            if (s.startsWith(name + '='))
                return s.mid(name.size() + 1);
        return QStringLiteral("<none>");
    };
    // The two months rebuilt are those one and two months back, both of person 1. The current
    // month is not below the upper limit, and December 2009 is not above the lower one.
    QCOMPARE(setting("maintenance.AttenMonthRecords-holidays-fix-#4167.res"), QStringLiteral("2"));
    QCOMPARE(setting("maintenance.createAbsentAttenMonthRecords.res"), QStringLiteral("1"));
    // The month of person 1 seeded without a total had been rebuilt by the holiday repair, so
    // person 3's is the one still missing when this repair runs.
    QCOMPARE(setting("maintenance.calculateAbsentAttenMonthWtaTotal.res"), QStringLiteral("1"));
    for (const char *name : {"maintenance.AttenMonthRecords-holidays-fix-#4167", "maintenance.createAbsentAttenMonthRecords",
                             "maintenance.calculateAbsentAttenMonthWtaTotal"}) {
        QVERIFY2(setting(QLatin1String(name) + ".beg").toLongLong() > 0, name);
        QVERIFY2(setting(QLatin1String(name) + ".end").toLongLong() > 0, name);
    }

    // Made stale again, nothing is repaired a second time and the results stay.
    EXEC(db, QStringLiteral("UPDATE atten_month SET days = 9, `work` = 1 WHERE uid = 1 AND month = %1").arg(M2));
    EXEC(db, QStringLiteral("UPDATE atten_month SET wtaTotal = NULL WHERE uid = 3"));
    EXEC(db, QStringLiteral("DELETE FROM atten_month WHERE uid = 2"));
    // Taken after the three changes by hand, so the comparison below would show a repair of any of
    // them.
    const QStringList stale = rows();
    QVERIFY(runOn(db, QString(), nullptr, plugin->newAttenMonthCalculator(nullptr)));
    QCOMPARE(rows(), stale);
    QCOMPARE(repairs(), stamps);

    // Removing a repair's end stamp runs that repair alone once more.
    EXEC(db, QStringLiteral("DELETE FROM vars WHERE name = 'maintenance.createAbsentAttenMonthRecords.end'"));
    QVERIFY(runOn(db, QString(), nullptr, plugin->newAttenMonthCalculator(nullptr)));
    after = rows();
    QVERIFY(after.contains(QStringLiteral("2 %1 1 5000 0").arg(M1)));
    // Field 4, counted from 0, is the time-account total: "1 202401 9 1 1200" gives 1200. The
    // record must still have the stale 9 and 1, which shows that the holiday repair did not run
    // along with the other.
    QVERIFY(after.contains(QStringLiteral("1 %1 9 1 %2").arg(M2).arg(stale.at(1).section(' ', 4))));
    // The total is still missing, so the repair of totals kept to its own end stamp.
    QVERIFY(after.contains(QStringLiteral("3 %1 9 1 null").arg(M0)));
}

// A server with ONLY_FULL_GROUP_BY (a server of the test's own): the monthly records outside the
// contract and those of months spent in the registry state go as on the default server.
void TestMaintainer::monthRecordsUnderOnlyFullGroupBy()
{
    // Declared before the guard that stops the server, so it is destroyed after it: the server has
    // been stopped by the time its directory is deleted.
    QTemporaryDir dir;
    const QString name = QStringLiteral("tarvo_fullgroupby");
    const QString mode = QStringLiteral("ONLY_FULL_GROUP_BY,STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION");
    if (!TestDb::ownServer(QStringLiteral("start"), dir.path(), name, mode)) {
        // Where a database is required, a server that does not start fails the test; elsewhere the
        // test is skipped.
        if (TestDb::mustHaveDatabase())
            QFAIL("no MariaDB server could be started (scripts/mariadb.sh)");
        QSKIP("no MariaDB server could be started (scripts/mariadb.sh)");
    }
    // The guard also runs when a check below returns early, so a failed test does not leave the
    // server running.
    auto stop = qScopeGuard([&] { TestDb::ownServer(QStringLiteral("stop"), dir.path(), name); });
    {
        QSqlDatabase db = TestDb::openOwnServer(dir.path(), QStringLiteral("fullgroupby"));
        QVERIFY2(db.isOpen(), qPrintable(TestDb::lastError()));
        // Makes sure the strict mode is in force. Without this check the test could pass on a
        // server where the grouped queries were not put to the proof.
        QVERIFY(text(db, "SELECT @@SESSION.sql_mode").contains(QLatin1String("ONLY_FULL_GROUP_BY")));
        seed(db);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(runOn(db));
        // A refused query is logged and the run still finishes, so the remaining id is the real
        // proof: records 1 and 2 are gone by the two grouped queries, and 3 stays.
        QCOMPARE(value(db, "SELECT GROUP_CONCAT(id ORDER BY id) FROM atten_month"), 3);
        db.close();
    }
    // Called after the block has ended, when the handle inside it is gone, as Qt requires before a
    // connection is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("fullgroupby"));
}

// Gives the tests a QCoreApplication, whose event loop the waiting spies need, without asking for
// a display.
QTEST_GUILESS_MAIN(TestMaintainer)
#include "tst_maintainer.moc"
