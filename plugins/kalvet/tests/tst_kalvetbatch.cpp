// People calculated in batches on the database: a batch stores what person-by-person runs
// store, and a person who cannot be stored costs the others nothing.

#include "engine/kalvet.h"
#include "repository/kalvetrepository.h"
#include "tst_kalvetrepository_db.h"
#include "testwait.h"

#include <QScopeGuard>
#include <QThread>
#include <atomic>
#include <memory>

using KdTest::day;
using KdTest::exec;
using KdTest::scalar;

namespace {

constexpr int People = 6;
const uint lastCalc = day(2026, 2, 28);

} // namespace

class TestKalvetBatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void failingPersonCostsTheOthersNothing();
    void personHeldElsewhereIsLeftAlone();
    void recalculationBuildsOnStoredRows();
    void tablesWithoutTheReadIndexes();
    void rowsOverSeveralStatements();
    void groupOfAMonthBeforeTheBeginGoes();
    void vacationMovedOffItsStartStays();
    void batchEndedByADeadlockRunsAgain();
    void batchEndedByALockWaitRunsAgain();

private:
    // One calculation of `people` ("" = everybody due); answers the people it reported failed.
    QList<uint> calculate(const QString &people = QString());
    // Every result row of every person, without ids and time stamps.
    QStringList results();
    void resetResults();
    // A calculated week, then stored balances before it and changed passages, everyone due again.
    void prepareRecalculation();

    QSqlDatabase m_db;
};

void TestKalvetBatch::initTestCase()
{
    KD_SETUP_DB(m_db, "kalvetbatch");
}

void TestKalvetBatch::init()
{
    KdTest::reset(m_db);
    exec(m_db, "DROP TRIGGER IF EXISTS refuse_days");
    KdTest::setVar(m_db, "ver_db", "22.03.21");
    exec(m_db, "DELETE FROM inters WHERE iid IN (1, 3)");
    exec(m_db, "INSERT INTO inters (iid, name, shortcut, work, lunch, vouchers) VALUES (1, 'Work', 'P', 1, 1, 1)");
    exec(m_db, "INSERT INTO inters (iid, name, shortcut, saldo, `next`) VALUES (3, 'Vacation', 'D', 1, 1)");
    KdTest::addGroup(m_db, 1, "vouchers, voucher_val", {1, 4 * 3600});
    exec(m_db, "INSERT INTO shifts (shift, gid, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, dow, "
               "break_len, break_auto) VALUES (1, 1, 28800, 0, 0, 28800, 59400, 0, 1800, 21600)");
    // A week of passages each, a little different from person to person; person 2 leaves for
    // a vacation on Wednesday.
    for (uint uid = 1; uid <= People; ++uid) {
        KdTest::addPerson(m_db, uid, 1, day(2020, 1, 1), 0, lastCalc);
        for (int d = 2; d <= 6; ++d) {
            const uint midnight = day(2026, 3, d);
            exec(m_db, "INSERT INTO inters_data (uid, iid, type, `date`, created, del) VALUES (?, 1, ?, ?, ?, 0)",
                 {uid, int(PassageEntry), midnight + 28000 + 60 * uid, midnight});
            if (uid == 2 && d > 4)
                continue;
            const uint iid = uid == 2 && d == 4 ? 3 : 1;
            exec(m_db, "INSERT INTO inters_data (uid, iid, type, `date`, created, del) VALUES (?, ?, ?, ?, ?, 0)",
                 {uid, iid, int(PassageExit), midnight + 59400 + 300 * d * uid, midnight});
        }
    }
}

QList<uint> TestKalvetBatch::calculate(const QString &people)
{
    KalvetRepository repo;
    repo.setDatabase(m_db, true);
    Kalvet engine(static_cast<ICalcRepository *>(&repo));
    engine.settings.todayMidnight = day(2026, 3, 31);
    engine.settings.people = people;
    QList<uint> failed;
    connect(&engine, &Kalvet::calculationFailed, this, [&failed](uint uid) { failed << uid; });
    engine.calculateAll();
    return failed;
}

QStringList TestKalvetBatch::results()
{
    static const QList<QPair<const char *, const char *>> tables = {
        {"atten", "uid, `date`"}, {"atten_data", "uid, `from`, iid"}, {"atten_month", "uid, month"},
        {"groups_month", "uid, month"}, {"people", "uid"}};
    QStringList rows;
    for (const auto &t : tables) {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(QLatin1String(t.first), QLatin1String(t.second)));
        const QSqlRecord rec = q.record();
        while (q.next()) {
            QStringList row{QLatin1String(t.first)};
            for (int i = 0; i < rec.count(); ++i)
                if (!QStringList{"id", "lct", "created", "edited"}.contains(rec.fieldName(i)))
                    row << rec.fieldName(i) + '=' + (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
            rows << row.join(' ');
        }
    }
    return rows;
}

void TestKalvetBatch::resetResults()
{
    for (const char *table : {"atten", "atten_month", "groups_month"})
        QVERIFY(exec(m_db, QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))));
    QVERIFY(exec(m_db, "DELETE FROM atten_data WHERE man = 0"));
    QVERIFY(exec(m_db, "UPDATE people SET lastCalc=?, saldo=0, wta=0, calc=0, lct=0", {lastCalc}));
}

// One person's day rows are refused by the database: the batch is dropped and calculated one
// by one, so every other person ends as runs of one person each leave him, and the refused
// person stays due, free and without rows.
void TestKalvetBatch::failingPersonCostsTheOthersNothing()
{
    QVERIFY(exec(m_db, "CREATE TRIGGER refuse_days BEFORE INSERT ON atten FOR EACH ROW IF NEW.uid = 3 THEN "
                       "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF"));
    QCOMPARE(calculate(), QList<uint>{3});
    const QStringList batched = results();

    resetResults();
    QList<uint> failed;
    for (uint uid = 1; uid <= People; ++uid)
        failed += calculate(QString::number(uid));
    QCOMPARE(failed, QList<uint>{3});
    QCOMPARE(batched, results());

    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM atten WHERE uid <> 3 AND `entry` IS NOT NULL").toInt(), 5 * (People - 1));
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM atten WHERE uid = 3").toInt(), 0);
    QCOMPARE(scalar(m_db, "SELECT COUNT(DISTINCT uid) FROM atten_data WHERE uid <> 3").toInt(), People - 1);
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM atten_data WHERE uid = 3").toInt(), 0);
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM people WHERE lastCalc = ?", {lastCalc}).toInt(), 1);
    QCOMPARE(scalar(m_db, "SELECT lastCalc FROM people WHERE uid = 3").toUInt(), lastCalc);
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM people WHERE calc <> 0").toInt(), 0);
    // No owner lock is left behind: another session could take every person.
    QCOMPARE(scalar(m_db, "SELECT SUM(IS_FREE_LOCK(CONCAT('tarvo.calc.', LEFT(MD5(DATABASE()), 16), '.', uid))) "
                          "FROM people").toInt(), People);

    // Without the refusal the next run stores the refused person as well, in a batch again.
    QVERIFY(exec(m_db, "DROP TRIGGER refuse_days"));
    QCOMPARE(calculate(), QList<uint>());
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM atten WHERE uid = 3 AND `entry` IS NOT NULL").toInt(), 5);
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM people WHERE lastCalc = ?", {lastCalc}).toInt(), 0);
}

// A person whose calculation another session owns is skipped inside the batch; the others are
// stored and his rows and mark stay as they were.
void TestKalvetBatch::personHeldElsewhereIsLeftAlone()
{
    QSqlDatabase other = QSqlDatabase::cloneDatabase(m_db, QStringLiteral("kalvetbatch.other"));
    QVERIFY(other.open());
    const uint mark = uint(QDateTime::currentSecsSinceEpoch());
    QVERIFY(exec(other, "UPDATE people SET calc=? WHERE uid = 4", {mark}));
    QCOMPARE(scalar(other, "SELECT GET_LOCK(CONCAT('tarvo.calc.', LEFT(MD5(DATABASE()), 16), '.', 4), 0)").toInt(), 1);

    QCOMPARE(calculate(), QList<uint>());
    QCOMPARE(scalar(m_db, "SELECT COUNT(DISTINCT uid) FROM atten WHERE `entry` IS NOT NULL").toInt(), People - 1);
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM atten WHERE uid = 4").toInt(), 0);
    QCOMPARE(scalar(m_db, "SELECT calc FROM people WHERE uid = 4").toUInt(), mark);
    QCOMPARE(scalar(m_db, "SELECT lastCalc FROM people WHERE uid = 4").toUInt(), lastCalc);
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM people WHERE calc <> 0").toInt(), 1);
    other.close();
}

void TestKalvetBatch::prepareRecalculation()
{
    QCOMPARE(calculate(), QList<uint>());
    // Person 1 has balances in January and February (the later one counts, a day without a
    // balance after it changes nothing), person 2 only in January.
    KdTest::addDay(m_db, 1, day(2026, 1, 15), {{"saldo", 100}, {"ok", 1}});
    KdTest::addDay(m_db, 1, day(2026, 2, 20), {{"saldo", 250}, {"ok", 1}});
    KdTest::addDay(m_db, 1, day(2026, 2, 25), {{"ok", 1}});
    KdTest::addDay(m_db, 2, day(2026, 1, 15), {{"saldo", -300}, {"ok", 1}});
    // Person 1 leaves for a vacation on Thursday (a stored row changes), person 4 does not come
    // on Friday (a stored row goes).
    QVERIFY(exec(m_db, "UPDATE inters_data SET iid = 3 WHERE uid = 1 AND type = ? AND `date` > ? AND `date` < ?",
                 {int(PassageExit), day(2026, 3, 5), day(2026, 3, 6)}));
    QVERIFY(exec(m_db, "DELETE FROM inters_data WHERE uid = 4 AND `date` > ?", {day(2026, 3, 6)}));
    QVERIFY(exec(m_db, "UPDATE people SET lastCalc = ?", {lastCalc}));
}

// A recalculation in a batch reads the people's stored attendance rows and balances together and
// stores what recalculations of one person each store.
void TestKalvetBatch::recalculationBuildsOnStoredRows()
{
    // Stored whole as a batch, not dropped and calculated again one by one.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("not stored")));
    const QStringList before = results();
    prepareRecalculation();
    QCOMPARE(calculate(), QList<uint>());
    const QStringList batched = results();
    QVERIFY(batched != before);
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM atten_data WHERE uid = 4 AND `from` >= ?", {day(2026, 3, 6)}).toInt(), 0);

    init();
    prepareRecalculation();
    for (uint uid = 1; uid <= People; ++uid)
        QCOMPARE(calculate(QString::number(uid)), QList<uint>());
    QCOMPARE(results(), batched);
    // The balances carried on: person 1 from February, person 2 from January.
    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("SELECT saldo - diff FROM atten WHERE uid <= 3 AND `date` = %1 ORDER BY uid")
                       .arg(day(2026, 3, 2))));
    QList<int> carried;
    while (q.next())
        carried << q.value(0).toInt();
    QCOMPARE(carried, QList<int>({250, -300, 0}));
}

// The batch reads name the indexes they join by only where the tables have them: a database
// without them calculates the same rows.
void TestKalvetBatch::tablesWithoutTheReadIndexes()
{
    QCOMPARE(calculate(), QList<uint>());
    const QStringList withIndexes = results();
    resetResults();
    const QList<QPair<const char *, const char *>> indexes = {
        {"atten", "uid_month"}, {"atten_data", "uniq"}, {"plan", "uid_day"}};
    for (const auto &i : indexes)
        QVERIFY(exec(m_db, QStringLiteral("ALTER TABLE `%1` DROP INDEX `%2`").arg(QLatin1String(i.first), QLatin1String(i.second))));
    const QList<uint> failed = calculate();
    const QStringList without = results();
    QVERIFY(exec(m_db, "ALTER TABLE atten ADD INDEX `uid_month` (`uid`, `month`)"));
    QVERIFY(exec(m_db, "ALTER TABLE atten_data ADD UNIQUE INDEX `uniq` (`uid`, `from`, `del`)"));
    QVERIFY(exec(m_db, "ALTER TABLE plan ADD UNIQUE INDEX `uid_day` (`uid`, `day`)"));
    QCOMPARE(failed, QList<uint>());
    QCOMPARE(without, withIndexes);
}

// A batch whose day and attendance rows take several statements of different sizes stores each
// row once, as runs of one person each store them.
void TestKalvetBatch::rowsOverSeveralStatements()
{
    constexpr uint Many = 24;  // 24 people x 31 days: 744 day rows
    for (uint uid = People + 1; uid <= Many; ++uid) {
        KdTest::addPerson(m_db, uid, 1, day(2020, 1, 1), 0, lastCalc);
        QVERIFY(exec(m_db, "INSERT INTO inters_data (uid, iid, type, `date`, created, del) SELECT ?, iid, type, "
                           "`date` + 60 * ?, created, 0 FROM inters_data WHERE uid = 1",
                     {uid, uid}));
    }
    QTest::failOnWarning(QRegularExpression(QStringLiteral("not stored")));
    QCOMPARE(calculate(), QList<uint>());
    const QStringList batched = results();
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM atten").toUInt(), Many * 31);
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM atten_data").toUInt(),
             scalar(m_db, "SELECT COUNT(DISTINCT uid, `from`) FROM atten_data").toUInt());

    resetResults();
    for (uint uid = 1; uid <= Many; ++uid)
        QCOMPARE(calculate(QString::number(uid)), QList<uint>());
    QCOMPARE(results(), batched);
}

// A group-month row left before the begin of employment, with nothing else before it, goes in
// a batch as it goes for one person alone.
void TestKalvetBatch::groupOfAMonthBeforeTheBeginGoes()
{
    QVERIFY(exec(m_db, "UPDATE people SET `begin` = ? WHERE uid = 4", {day(2026, 3, 1)}));
    QVERIFY(exec(m_db, "INSERT INTO groups_month (gid, uid, month) VALUES (1, 4, 202601)"));
    QVERIFY(calculate().isEmpty());
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM groups_month WHERE uid = 4 AND month < 202603").toInt(), 0);
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM groups_month WHERE month = 202603").toInt(), People);
}

// Work that begins at the very second of a whole-day vacation: the vacation moves a second on
// and stays a hand-entered vacation in a batch too, as in runs of one person each.
void TestKalvetBatch::vacationMovedOffItsStartStays()
{
    const uint monday = day(2026, 3, 9);
    QVERIFY(exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, flags, man, del) VALUES (1, 3, ?, 28800, 0, 1, 0)",
                 {monday + 28800}));
    QVERIFY(exec(m_db, "INSERT INTO inters_data (uid, iid, type, `date`, created, del) VALUES (1, 1, ?, ?, ?, 0), "
                       "(1, 1, ?, ?, ?, 0)",
                 {int(PassageEntry), monday + 28800, monday, int(PassageExit), monday + 43200, monday}));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("not stored")));
    QCOMPARE(calculate(), QList<uint>());
    const QStringList batched = results();
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM atten_data WHERE uid = 1 AND man = 1 AND del = 0 AND iid = 3 "
                          "AND `from` = ? AND duration = 28800", {monday + 28801}).toInt(), 1);
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM atten_data WHERE uid = 1 AND man = 0 AND iid = 1 AND `from` = ?",
                    {monday + 28800}).toInt(), 1);

    resetResults();
    QVERIFY(exec(m_db, "UPDATE atten_data SET `from` = ? WHERE man = 1", {monday + 28800}));
    for (uint uid = 1; uid <= People; ++uid)
        QCOMPARE(calculate(QString::number(uid)), QList<uint>());
    QCOMPARE(results(), batched);
}

// Another session, with more written than the batch, holds a person's row shared (as a row
// written for the person does) and waits for the batch's day rows, while the batch's people
// update needs the row for writing: the server ends the batch as a deadlock. The batch is run
// again whole and stores what an undisturbed batch stores, the other session goes on, and the
// ended statement is a warning, not an error.
void TestKalvetBatch::batchEndedByADeadlockRunsAgain()
{
    QCOMPARE(calculate(), QList<uint>());
    const QStringList undisturbed = results();
    resetResults();
    QVERIFY(exec(m_db, "DROP TABLE IF EXISTS ballast"));
    QVERIFY(exec(m_db, "CREATE TABLE ballast (n INT PRIMARY KEY) ENGINE=InnoDB"));

    KalvetRepository repo;
    repo.setDatabase(m_db, true);
    Kalvet engine(static_cast<ICalcRepository *>(&repo));
    engine.settings.todayMidnight = day(2026, 3, 31);
    QList<uint> failed;
    connect(&engine, &Kalvet::calculationFailed, this, [&failed](uint uid) { failed << uid; });

    std::atomic<qint64> otherId{0};
    QString otherError;
    const QString name = m_db.connectionName();
    std::unique_ptr<QThread> other(QThread::create([&] {
        {
            QSqlDatabase db = QSqlDatabase::cloneDatabase(name, QStringLiteral("kalvetbatch.other"));
            QSqlQuery q(db);
            qint64 id = -1;
            if (db.open() && q.exec(QStringLiteral("SELECT CONNECTION_ID()")) && q.next())
                id = q.value(0).toLongLong();
            // 5000 rows of its own first, more than the batch writes, so that the server ends the batch.
            bool ok = id > 0 && db.transaction()
                && q.exec(QStringLiteral("INSERT INTO ballast (n) SELECT s.n + 1000 * k.k FROM (WITH RECURSIVE s (n) AS "
                                         "(SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < 1000) SELECT n FROM s) s "
                                         "JOIN (SELECT 0 k UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 "
                                         "UNION ALL SELECT 4) k"))
                && q.exec(QStringLiteral("SELECT uid FROM people WHERE uid = 1 LOCK IN SHARE MODE"));
            if (!ok)
                otherError = db.lastError().text() + q.lastError().text();
            otherId = ok ? id : -1;
            if (ok && !(q.exec(QStringLiteral("SELECT COUNT(*) FROM atten WHERE uid = 1 FOR UPDATE")) && db.commit()))
                otherError = db.lastError().text() + q.lastError().text();
            if (!otherError.isEmpty())
                db.rollback();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("kalvetbatch.other"));
    }));
    // The month records are written after the day rows and before the people rows.
    bool queued = false;
    connect(&repo, &KalvetRepository::createAttenMonthRecordsProgress, this, [&] {
        if (queued)
            return;
        queued = true;
        other->start();
        // The other session's rows and its wait take what a loaded machine gives them.
        QTRY_VERIFY_WITH_TIMEOUT(otherId != 0, TestWait::functionTimeoutMs());
        QVERIFY2(otherId > 0, qPrintable(otherError));
        QTRY_COMPARE_WITH_TIMEOUT(scalar(m_db, "SELECT COUNT(*) FROM information_schema.INNODB_TRX WHERE trx_state = 'LOCK WAIT' "
                                               "AND trx_mysql_thread_id = ?", {qint64(otherId)}).toInt(), 1,
                                  TestWait::functionTimeoutMs());
    });
    {
        KdTest::LogCapture log;
        engine.calculateAll();
        QVERIFY(other->wait(QDeadlineTimer(TestWait::functionTimeoutMs())));
        QCOMPARE(log.find(QtCriticalMsg, QString()), QString());
        QVERIFY(log.find(QtWarningMsg, QStringLiteral("KalvetRepository::setPersonAfterCalc() ERROR:\nDeadlock found")) != QString());
        QVERIFY(log.find(QtWarningMsg, QStringLiteral("Kalvet: a batch of 6 people is not stored - tried again after: Deadlock found"))
                != QString());
        QCOMPARE(log.find(QtWarningMsg, QStringLiteral("KalvetRepository::endBatch()")), QString());
    }
    QVERIFY(queued);
    QVERIFY2(otherError.isEmpty(), qPrintable(otherError));
    QCOMPARE(failed, QList<uint>());
    QCOMPARE(results(), undisturbed);
}

// A batch the database ends by a lock wait (which takes back the waiting statement only) is
// run again whole as well.
void TestKalvetBatch::batchEndedByALockWaitRunsAgain()
{
    QCOMPARE(calculate(), QList<uint>());
    const QStringList undisturbed = results();
    resetResults();

    KalvetRepository repo;
    repo.setDatabase(m_db, true);
    QSqlDatabase conn = repo.database();
    QVERIFY(exec(conn, "SET SESSION innodb_lock_wait_timeout = 1"));
    Kalvet engine(static_cast<ICalcRepository *>(&repo));
    engine.settings.todayMidnight = day(2026, 3, 31);
    QList<uint> failed;
    connect(&engine, &Kalvet::calculationFailed, this, [&failed](uint uid) { failed << uid; });
    // Another session holds the end of the empty day table, where every new day row goes, from
    // the first batch's begin to the second's.
    QSqlDatabase other = QSqlDatabase::cloneDatabase(m_db, QStringLiteral("kalvetbatch.holder"));
    QVERIFY(other.open());
    const auto closeOther = qScopeGuard([&other] {
        other.rollback();
        other.close();
    });
    int begun = 0;
    connect(&engine, &Kalvet::sigBeginBatch, this, [&] {
        if (++begun == 1) {
            QVERIFY(other.transaction());
            QVERIFY(exec(other, "SELECT * FROM atten FOR UPDATE"));
        } else if (begun == 2) {
            QVERIFY(other.commit());
        }
    });
    {
        KdTest::LogCapture log;
        engine.calculateAll();
        QCOMPARE(log.find(QtCriticalMsg, QString()), QString());
        QVERIFY(log.find(QtWarningMsg, QStringLiteral("KalvetRepository::saveAttenRecords() ERROR:\nLock wait timeout")) != QString());
        QVERIFY(log.find(QtWarningMsg, QStringLiteral("Kalvet: a batch of 6 people is not stored - tried again after: Lock wait timeout"))
                != QString());
        QCOMPARE(log.find(QtWarningMsg, QStringLiteral("KalvetRepository::endBatch()")), QString());
    }
    QCOMPARE(begun, 2);
    QCOMPARE(failed, QList<uint>());
    QCOMPARE(results(), undisturbed);
}

QTEST_MAIN(TestKalvetBatch)
#include "tst_kalvetbatch.moc"
