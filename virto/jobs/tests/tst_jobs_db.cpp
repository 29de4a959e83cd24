// Selection of a job's people, the marks it moves and the periodic check, on the private
// MariaDB; the periodic check runs the real calculation plug-in.
#include "company.h"
#include "dbmanager/dbmanager.h"
#include "acwmanager.h"
#include "ikalvetplugin.h"
#include "kalvetmanager.h"
#include "kalvetworker.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "timehelpers.h"

#include <QPluginLoader>

using namespace JobsCompany;

// The slots run in the order they are declared and share one database, so each test starts from
// the rows the earlier ones left behind. Tests therefore keep to their own people (1 to 3, 20 to
// 23, 30, 40 and up), and either put marks back or set status to 0 when done. A new test that
// leaves an active person behind changes what "everybody" means for those after it.
class TestJobsDb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void selection_data();
    void selection();
    void jobDayMovesMarksOnlyBack();
    void outOfDateDaysMoveMarksOnlyBack();
    void periodicCheckRecalculatesMarkedDay();
    void workerRepositoriesServeItAlone();
    void partsOfAJobCoverItsPeopleOnce();
    void allDueJobSpreadsOverFreeWorkers();

private:
    // A QSqlDatabase is a handle, so this copy uses the same connection as the one opened in
    // initTestCase().
    QSqlDatabase db;
    // Row id of the passage inserted for person 3; the database assigns it, so it is known only at
    // run time.
    qint64 passage = 0;
};

void TestJobsDb::initTestCase()
{
    TARVO_TEST_DATABASE(created, "jobs_db");
    db = created;
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QVERIFY(setUp(db));
    QVERIFY(exec(db, "INSERT INTO `groups` (gid, name, flexi, checkUnrecog, vouchers, voucher_val) VALUES (2, 'other', 0, 1800, 1, 14400)"));
    // Each person stands for one case: 1 is active with no end, 2 is in the same group but has
    // status 0, 3 is active in the other group and ended at 1000. The marks 9000 and 500 lie on
    // either side of the day 700 used in jobDayMovesMarksOnlyBack().
    QVERIFY(exec(db, "INSERT INTO people (uid, pid, gid, status, `end`, lastCalc) VALUES (1, 1, 1, 1, NULL, 9000), "
                     "(2, 2, 1, 0, NULL, 9000), (3, 3, 2, 1, 1000, 500)"));
    QVERIFY(exec(db, "INSERT INTO admins (aid) VALUES (5)"));
    QVERIFY(exec(db, "INSERT INTO admins_people (aid, uid) VALUES (5, 3)"));
    QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration) VALUES (1, 7, 5000, 1000)"));
    QSqlQuery q(db);
    QVERIFY(q.exec("INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (3, 1, 1, 800, 0)"));
    passage = q.lastInsertId().toLongLong();
}

void TestJobsDb::selection_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<uint>("id");
    QTest::addColumn<qint64>("day");
    QTest::addColumn<QStringList>("people");

    // Kind 0 without a day gives an empty list although people 1 and 3 are active. partOfJob()
    // takes such an empty list as everybody, so empty does not mean there is nothing to do.
    QTest::newRow("all, no day: nobody listed") << 0 << 0u << qint64(0) << QStringList();
    QTest::newRow("all from a day: employed then") << 0 << 0u << qint64(2000) << QStringList{"1"};
    // Person 3 ended at 1000: day 900 still includes them, day 2000 above does not.
    QTest::newRow("all before an end") << 0 << 0u << qint64(900) << QStringList{"1", "3"};
    QTest::newRow("unknown kind is all") << 9 << 4u << qint64(2000) << QStringList{"1"};
    QTest::newRow("administrator 1 is all") << 1 << 1u << qint64(2000) << QStringList{"1"};
    QTest::newRow("administrator's people") << 1 << 5u << qint64(0) << QStringList{"3"};
    QTest::newRow("group's active people") << 2 << 1u << qint64(0) << QStringList{"1"};
    QTest::newRow("empty group") << 2 << 9u << qint64(0) << QStringList();
    // No person 42 exists in the table, so the id is expected back just as it was given.
    QTest::newRow("person") << 3 << 42u << qint64(0) << QStringList{"42"};
    QTest::newRow("interruption type, any time") << 4 << 7u << qint64(0) << QStringList{"1"};
    // The data starts at 5000 and lasts 1000. Day 5001 falls inside that span and still finds
    // nobody, so it is the start that is compared with the day, not the end.
    QTest::newRow("interruption type after its data") << 4 << 7u << qint64(5001) << QStringList();
    QTest::newRow("unknown passage") << 5 << 999999u << qint64(0) << QStringList();
}

void TestJobsDb::selection()
{
    QFETCH(int, kind);
    QFETCH(uint, id);
    QFETCH(qint64, day);
    QFETCH(QStringList, people);
    KalvetJob job;
    job.calcType = kind;
    job.calcId = id;
    job.lastCalc = day;
    KalvetWorker worker(nullptr, 0);
    QStringList found = worker.getJobUids(db, job);
    // The order of the selected people is not part of the contract, so both sides are compared as
    // sorted text.
    found.sort();
    QCOMPARE(found, people);

    // Repeated after every data row, with job.lastCalc still holding that row's day. Person 3 is
    // expected even for 2000 or 5001, later than both the passage at 800 and their end at 1000: a
    // passage is looked up regardless of the day.
    job.calcType = 5;
    job.calcId = uint(passage);
    QCOMPARE(worker.getJobUids(db, job), QStringList{"3"});
}

void TestJobsDb::jobDayMovesMarksOnlyBack()
{
    KalvetJob job;
    job.calcType = 3;
    job.lastCalc = 700;
    KalvetWorker worker(nullptr, 0);
    // With day 700 the mark of person 1 goes from 9000 back to 700, while person 3 stays at 500.
    // Raising 500 to 700 would skip days still waiting to be calculated.
    worker.updateLastCalc(QStringLiteral("1,3"), db, job);
    QCOMPARE(scalar(db, "SELECT lastCalc FROM people WHERE uid=1"), qint64(700));
    QCOMPARE(scalar(db, "SELECT lastCalc FROM people WHERE uid=3"), qint64(500));
    QVERIFY(exec(db, "UPDATE people SET lastCalc=9000 WHERE uid=1"));
}

void TestJobsDb::outOfDateDaysMoveMarksOnlyBack()
{
    const QDate today = QDate::currentDate();
    const QDate marked = today.addDays(-3);
    const QDate old = today.addMonths(-4);
    // Gives the month column's number form, for example 202405 for any day in May 2024.
    const auto month = [](const QDate &d) { return d.year() * 100 + d.month(); };
    const qint64 later = midnight(today);
    const qint64 earlier = midnight(today.addDays(-20));
    QVERIFY(exec(db, "INSERT INTO people (uid, pid, gid, status, lastCalc) VALUES (20, 20, 1, 1, ?), (21, 21, 1, 1, ?), "
                     "(22, 22, 1, 1, ?), (23, 23, 1, 1, ?)", {later, earlier, later, later}));
    // 20: marked day behind its mark; 21: mark already earlier; 22: marked day locked; 23: marked
    // day before the three-month window.
    QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, ok, `lock`) VALUES (20, ?, ?, -1, 0), (20, ?, ?, -1, 0), "
                     "(21, ?, ?, -1, 0), (22, ?, ?, -1, 1), (23, ?, ?, -1, 0)",
                 {midnight(marked), month(marked), midnight(marked.addDays(1)), month(marked.addDays(1)),
                  midnight(marked), month(marked), midnight(marked), month(marked), midnight(old), month(old)}));
    JobsManager jobs;
    KalvetManager manager(nullptr, nullptr, &jobs, 0);
    manager.checkOutOfDateAtten(db);
    // Person 20 has two marked days, and the earlier one decides. The mark lands on the start of
    // the day before it, four days before today.
    QCOMPARE(scalar(db, "SELECT lastCalc FROM people WHERE uid=20"), tsPrevDayStart(midnight(marked)));
    QCOMPARE(scalar(db, "SELECT lastCalc FROM people WHERE uid=21"), earlier);
    QCOMPARE(scalar(db, "SELECT lastCalc FROM people WHERE uid=22"), later);
    QCOMPARE(scalar(db, "SELECT lastCalc FROM people WHERE uid=23"), later);
    // Without this cleanup the marked rows and active people would be picked up by the later
    // tests.
    QVERIFY(exec(db, "DELETE FROM atten WHERE uid >= 20"));
    QVERIFY(exec(db, "UPDATE people SET status=0 WHERE uid >= 20"));
}

void TestJobsDb::periodicCheckRecalculatesMarkedDay()
{
    QVERIFY(!kalvetPluginFile().isEmpty());
    QPluginLoader loader(kalvetPluginFile());
    // The cast gives null both when the library fails to load and when its root object lacks the
    // interface, so one check covers both. The root object belongs to Qt's plug-in system and
    // outlives the loader; it must not be deleted here.
    auto *plugin = qobject_cast<IKalvetPlugin *>(loader.instance());
    QVERIFY2(plugin, qPrintable(loader.errorString()));

    // Person 30 counts as calculated up to today, but yesterday's day record is marked out of date.
    addPerson(db, 30, 2);
    // Leaves person 30 as the one candidate, so that the job count and the result below depend on
    // nobody else.
    QVERIFY(exec(db, "UPDATE people SET status=0 WHERE uid <> 30"));
    const qint64 yesterday = midnight(QDate::currentDate().addDays(-1));
    QVERIFY(exec(db, "UPDATE people SET lastCalc=?, lct=UNIX_TIMESTAMP() WHERE uid=30", {midnight(QDate::currentDate())}));
    QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, ok, `lock`) VALUES (30, ?, ?, -1, 0)",
                 {yesterday, QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyyMM")).toInt()}));

    // The manager holds pointers to dbManager and jobs, so it is declared after them and destroyed
    // before them.
    DBManager dbManager;
    dbManager.setTarvoDB(db);
    JobsManager jobs;
    KalvetManager manager(plugin, &dbManager, &jobs, 0);
    manager.setMaximumWorkers(1);
    manager.start();
    QVERIFY(jobs.isEnabled());
    manager.checkAll();
    QCOMPARE(jobs.getJobsCount(), 1);
    QCOMPARE(jobs.getJob(1).calcType, 0);
    // The wait keeps the event loop running, which queued signals between threads need, and ends
    // as soon as the job is finished; 90 seconds is just the upper limit.
    QTRY_VERIFY_WITH_TIMEOUT(jobs.getJob(1).finished != 0, 90000);
    QVERIFY(jobs.getJob(1).workerId > 0);
    // The row was inserted without an entry, so a filled entry shows that the day was really
    // calculated and not merely unmarked.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid=30 AND `date`=? AND ok >= 0 AND entry IS NOT NULL",
                    {yesterday}), qint64(1));
    QCOMPARE(scalar(db, "SELECT calc FROM people WHERE uid=30"), qint64(0));
}

// The worker's engine and funds repository serve this worker alone: neither takes its lock.
void TestJobsDb::workerRepositoriesServeItAlone()
{
    QPluginLoader loader(kalvetPluginFile());
    auto *plugin = qobject_cast<IKalvetPlugin *>(loader.instance());
    QVERIFY2(plugin, qPrintable(loader.errorString()));
    KalvetWorker worker(plugin, 0);
    // Without a database the start creates the engine and ends there.
    worker.start();
    QVERIFY(!worker.repositoriesLocked());
}

void TestJobsDb::partsOfAJobCoverItsPeopleOnce()
{
    // Parts of a listed job and of everybody: together each person once; fewer parts in use
    // when the people would not fill them.
    struct Case {
        QStringList people;
        quint16 parts;
        quint32 minimum;
        int partsInUse;
    };
    // The expected numbers follow people divided by minimum, rounded down, at least one and at
    // most the parts asked for: 7 / 1 is capped at 3, 7 / 3 gives 2, and 3 / 10 is raised to 1.
    const QList<Case> cases = {
        {{"1", "2", "3", "4", "5", "6", "7"}, 3, 1, 3},
        {{"1", "2", "3", "4", "5", "6", "7"}, 3, 3, 2},
        {{"1", "2", "3"}, 4, 10, 1},
        {{}, 2, 1, -1},  // as many parts as there are people, at most two
    };
    const QStringList everybody = [&] {
        QStringList all;
        QSqlQuery q(db);
        q.exec("SELECT uid FROM people WHERE status > 0");
        while (q.next())
            all << q.value(0).toString();
        return all;
    }();
    for (const Case &c : cases) {
        QStringList together;
        int used = 0;
        for (quint16 k = 0; k < c.parts; ++k) {
            KalvetJob job;
            job.part = k;
            job.parts = c.parts;
            job.partMinimum = c.minimum;
            bool ok = false;
            const QStringList part = KalvetWorker::partOfJob(db, job, c.people, &ok);
            // A part left without people is still a success; ok tells it apart from a failed
            // selection.
            QVERIFY(ok);
            used += part.isEmpty() ? 0 : 1;
            together << part;
        }
        // Sorting keeps duplicates, so the comparison fails both for a person placed in two parts
        // and for one left out.
        together.sort();
        QStringList expected = c.people.isEmpty() ? everybody : c.people;
        expected.sort();
        QCOMPARE(together, expected);
        QCOMPARE(used, c.partsInUse < 0 ? qMin(2, int(expected.size())) : c.partsInUse);
    }
}

namespace {
// The calculated rows of the people from 40 on, in one text.
QString calculatedRows(QSqlDatabase &db)
{
    // The fixed ORDER BY makes texts from different runs comparable. The loop bound of 8 must
    // match the number of selected columns.
    QSqlQuery q(db);
    q.exec("SELECT uid, `date`, ok, entry, `leave`, work, total, fond FROM atten WHERE uid >= 40 ORDER BY uid, `date`");
    QStringList rows;
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < 8; ++i)
            row << q.value(i).toString();
        rows << row.join(QLatin1Char(' '));
    }
    return rows.join(QLatin1Char('\n'));
}
} // namespace

void TestJobsDb::allDueJobSpreadsOverFreeWorkers()
{
    QPluginLoader loader(kalvetPluginFile());
    auto *plugin = qobject_cast<IKalvetPlugin *>(loader.instance());
    QVERIFY2(plugin, qPrintable(loader.errorString()));
    QVERIFY(exec(db, "UPDATE people SET status=0"));
    const int people = 9;
    for (int uid = 40; uid < 40 + people; ++uid)
        addPerson(db, uid, 3);
    // Both runs are reset to this common starting mark, otherwise the second would have no days
    // left to calculate.
    const qint64 from = scalar(db, "SELECT MIN(lastCalc) FROM people WHERE uid >= 40");

    // workers 1: the whole job on one worker, the reference; 3: the job in parts.
    QString reference;
    // The run with one worker has to come first, since it fills the reference the other is
    // compared with.
    for (const int workers : {1, 3}) {
        QVERIFY(exec(db, "DELETE FROM atten WHERE uid >= 40"));
        QVERIFY(exec(db, "UPDATE people SET lastCalc=?, calc=0 WHERE uid >= 40", {from}));
        DBManager dbManager;
        dbManager.setTarvoDB(db);
        JobsManager jobs;
        KalvetManager manager(plugin, &dbManager, &jobs, 0);
        manager.setMaximumWorkers(quint16(workers));
        // Nine people at two per part would allow four parts, so here the number of workers sets
        // the limit.
        manager.setMinimumPartPeople(2);
        manager.start();
        QSet<uint> takers;
        // Connected before the job is added, so no start is missed. Starts with a count of 0 are
        // ignored, and the set counts a worker once however many parts it takes.
        connect(manager.workerPool(), &AcwManager::workerStart, this,
                [&](uint worker, uint, int count) { if (count) takers.insert(worker); });
        const quint64 id = jobs.addJob(0, 0, 0, QString());
        QTRY_VERIFY_WITH_TIMEOUT(jobs.getJob(uint(id)).finished != 0, 90000);
        const KalvetJob job = jobs.getJob(uint(id));
        QCOMPARE(int(job.peopleCount), people);
        QCOMPARE(int(job.peopleDone), people);
        QCOMPARE(job.peopleFailed, 0u);
        QVERIFY2(job.error.isEmpty(), qPrintable(job.error));
        QCOMPARE(takers.size(), workers);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid >= 40 AND ok >= 0 AND entry IS NOT NULL"), qint64(people * 3));
        if (workers == 1) {
            reference = calculatedRows(db);
            continue;
        }
        QCOMPARE(calculatedRows(db), reference);

        // Nine people are too few for parts of five: the next all-due job runs on one worker.
        manager.setMinimumPartPeople(5);
        // The calculated rows stay in place this time, so equal text alone would not prove a new
        // calculation; peopleDone does. The comparison also shows that calculating again neither
        // changes nor duplicates rows.
        QVERIFY(exec(db, "UPDATE people SET lastCalc=?, calc=0 WHERE uid >= 40", {from}));
        takers.clear();
        const quint64 next = jobs.addJob(0, 0, 0, QString());
        QTRY_VERIFY_WITH_TIMEOUT(jobs.getJob(uint(next)).finished != 0, 90000);
        QCOMPARE(int(jobs.getJob(uint(next)).peopleDone), people);
        QCOMPARE(takers.size(), 1);
        QCOMPARE(calculatedRows(db), reference);
    }
}

QTEST_GUILESS_MAIN(TestJobsDb)
#include "tst_jobs_db.moc"
