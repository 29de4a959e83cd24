#include <QSignalSpy>
#include <functional>
#include <QtTest>

#include "funds/fundsrepository.h"
#include "tst_kalvetrepository_db.h"

using namespace KdTest;

// Emits what the engine emits for one person's calculation.
class FakeEngine : public QObject
{
    Q_OBJECT
signals:
    void sigBeginCalculation(uint uid, uint day);
    // The day is an int here but a uint in the begin and end signals, which is why callers cast
    // it.
    void sigFundMoves(uint uid, int day, uint dayFund, int dayDiff, ADRSumDataMap data);
    void sigEndCalculation(uint uid, uint day, QDate firstWrited);
    void sigBeginBatch();
    // The flag works both ways: the receiver reads it to learn whether to write the batch or drop
    // it, and sets it to false when writing fails.
    void sigEndBatch(bool *ok);
};

namespace {

// Builds one day's sums from pairs of inter id and seconds. Only total is filled in; the other
// members keep what the default constructor gives them.
ADRSumDataMap sums(std::initializer_list<std::pair<quint16, qint32>> l)
{
    ADRSumDataMap m;
    for (const auto &p : l) {
        ADRSumData d;
        d.total = p.second;
        m.insert(p.first, d);
    }
    return m;
}

} // namespace

// Qt Test calls the private slots by itself: initTestCase() once, then init() before each test
// function and again before each data row. A slot ending in _data feeds the test of the same name.
class TestFunds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void moveValues_data();
    void moveValues();
    void batchWritesMovesAndStatuses();
    void batchDoneLineTellsWhetherItWrote();
    void recalculationKeepsLockedAndRemovesGone();
    void failedBatchRollsBack();
    void engineBatchWritesAsPersonByPerson();
    void engineBatchFailureAndDrop();
    void immediateWritesOutsideBatch();
    void cumulativeAndYearlyStatuses();
    void annulment();
    void projectedBalance();
    void fundDefinitions();
    void failedFundDeletionKeepsAll();
    void statusRepairs();

private:
    // Plays one person's whole calculation. Without firstWrited the date of from is used, so the
    // days written start with the batch itself.
    void run(uint uid, uint from, uint to, const QList<QPair<uint, ADRSumDataMap>> &days, QDate firstWrited = QDate());
    // Reads a move of person 1. INT_MIN means that there is no such row, which keeps a missing
    // move apart from a stored 0.
    int move(uint fid, uint date, int type = 0);
    // Returns a null QVariant when the month has no row. toInt() would turn that into 0, so tests
    // for a missing balance use isNull().
    QVariant status(uint fid, uint month, uint uid = 1);
    QStringList fundRows();
    int count(const QString &sql, const QVariantList &binds = {}) { return scalar(m_db, sql, binds).toInt(); }

    QSqlDatabase m_db;
    // A child of the test object, replaced in init(); a QSignalSpy on it must therefore be created
    // after the last init().
    FundsRepository *m_repo = nullptr;
    FakeEngine m_engine;
    uint m_leave = 0, m_over = 0, m_hours = 0, m_yearly = 0;   // fund ids
};

void TestFunds::initTestCase()
{
    KD_SETUP_DB(m_db, "funds");
    registerKalvetMetaTypes();
}

void TestFunds::init()
{
    // Children of this set-up are built in order: inters, then funds that refer to them, then the
    // group and its people, and last the repository that works on them.
    reset(m_db);
    // IGNORE lets inters that already exist stay instead of failing on the duplicate. 905 gets no
    // fund below and serves as the inter that the repository must refuse.
    exec(m_db, "INSERT IGNORE INTO inters (iid, name, shortcut) VALUES (901, 't901', 'q901'), (902, 't902', 'q902'), "
               "(903, 't903', 'q903'), (904, 't904', 'q904'), (905, 't905', 'q905')");
    // 901 counts days (unit 2) and 902 seconds (unit 0), while 903 is in hours (unit 1) but stored
    // as seconds. Type 1 makes 902 grow with its sums and type 0 makes the others shrink. 904 is
    // the one that starts anew each year.
    exec(m_db, "INSERT INTO funds (unit, iid, type, annulYearly, noNegative) VALUES (2, 901, 0, 0, 1), (0, 902, 1, 0, 0), "
               "(1, 903, 0, 0, 0), (0, 904, 0, 1, 0)");
    m_leave = scalar(m_db, "SELECT fid FROM funds WHERE iid=901").toUInt();
    m_over = scalar(m_db, "SELECT fid FROM funds WHERE iid=902").toUInt();
    m_hours = scalar(m_db, "SELECT fid FROM funds WHERE iid=903").toUInt();
    m_yearly = scalar(m_db, "SELECT fid FROM funds WHERE iid=904").toUInt();
    addGroup(m_db, 1);
    addPerson(m_db, 1, 1, day(2023, 1, 1));
    addPerson(m_db, 2, 1, day(2023, 1, 1));

    // The pointer is null on the first call, which delete accepts. Deleting the old repository
    // also ends its connections, so a signal cannot reach two repositories.
    delete m_repo;
    m_repo = new FundsRepository(false, this);
    m_repo->setDatabase(TestDb::open(m_db.databaseName(), "funds"), true);
    m_repo->init();
    m_engine.disconnect();
    // Emitter and repository live in the same thread, so these connections are direct and an emit
    // returns after the slot has finished. The tests rely on this: they query the tables right
    // after run(), and sigEndBatch passes the address of a local variable.
    connect(&m_engine, &FakeEngine::sigBeginCalculation, m_repo, &FundsRepository::batchFundMovesStart);
    connect(&m_engine, &FakeEngine::sigFundMoves, m_repo, &FundsRepository::setFundMoves);
    connect(&m_engine, &FakeEngine::sigEndCalculation, m_repo, &FundsRepository::batchFundMovesEnd);
    connect(&m_engine, &FakeEngine::sigBeginBatch, m_repo, &FundsRepository::engineBatchBegin);
    connect(&m_engine, &FakeEngine::sigEndBatch, m_repo, &FundsRepository::engineBatchEnd);
}

// Dumps moves and balances as sorted text lines so that two runs can be compared as lists.
QStringList TestFunds::fundRows()
{
    QStringList rows;
    QSqlQuery q(m_db);
    // Funds by their inters (their ids change with every set-up).
    q.exec("SELECT CONCAT_WS(' ', 'move', m.uid, f.iid, m.type, m.`day`, m.value, m.locked) FROM funds_move m JOIN "
           "funds f ON f.fid = m.fid UNION ALL SELECT CONCAT_WS(' ', 'status', s.uid, f.iid, s.month, s.value) FROM "
           "funds_status s JOIN funds f ON f.fid = s.fid");
    while (q.next())
        rows << q.value(0).toString();
    // The query has no ORDER BY, so the server may return the rows in any order.
    rows.sort();
    return rows;
}

// The day fund is fixed at 28800, so in a fund counted in days 28800 seconds give 100 and 14400
// give 50. Each entry of days becomes one sigFundMoves, in list order.
void TestFunds::run(uint uid, uint from, uint to, const QList<QPair<uint, ADRSumDataMap>> &days, QDate firstWrited)
{
    emit m_engine.sigBeginCalculation(uid, from);
    for (const auto &d : days)
        emit m_engine.sigFundMoves(uid, int(d.first), 28800, 0, d.second);
    // The fallback converts from to a date in local time.
    emit m_engine.sigEndCalculation(uid, to, firstWrited.isValid() ? firstWrited : QDateTime::fromSecsSinceEpoch(from).date());
}

int TestFunds::move(uint fid, uint date, int type)
{
    // The type is part of the lookup, since a calculated move (0), a balancing move (1) and an
    // annulment (2) can exist for one fund on one day.
    const QVariant v = scalar(m_db, "SELECT value FROM funds_move WHERE uid=1 AND fid=? AND `day`=? AND type=?",
                              {fid, date, type});
    return v.isNull() ? INT_MIN : v.toInt();
}

QVariant TestFunds::status(uint fid, uint month, uint uid)
{
    return scalar(m_db, "SELECT value FROM funds_status WHERE uid=? AND fid=? AND month=?", {uid, fid, month});
}

void TestFunds::moveValues_data()
{
    // Qt Test matches column types exactly, so they have to agree with the QFETCH types below, and
    // the ids need the quint16 cast.
    QTest::addColumn<quint16>("iid");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("dayFund");
    QTest::addColumn<int>("value");
    // 3600 * 100 / 14400 = 25 hundredths of a day, negative because the fund is decremental.
    QTest::newRow("days: quarter of the day fund") << quint16(901) << 3600 << 14400 << -25;
    // 1000 * 100 / 14400 is 6.94, cut to 6 and then stored as -6; rounding down would give -7.
    QTest::newRow("days: truncated toward zero") << quint16(901) << 1000 << 14400 << -6;
    // A day fund of 0 has to give 0 and not a division by zero.
    QTest::newRow("days: no day fund") << quint16(901) << 3600 << 0 << 0;
    QTest::newRow("seconds, incremental") << quint16(902) << 3600 << 28800 << 3600;
    QTest::newRow("hours stored as seconds, decremental") << quint16(903) << 1800 << 28800 << -1800;
}

void TestFunds::moveValues()
{
    QFETCH(quint16, iid);
    QFETCH(int, seconds);
    QFETCH(int, dayFund);
    QFETCH(int, value);
    const uint fid = m_repo->iidFidMap().value(iid);
    // makeFundMove() takes the fund id and returns the record, whereas setFundMove() below takes
    // the inter id and stores it. Both must arrive at the same value.
    QCOMPARE(m_repo->makeFundMove(1, fid, day(2024, 3, 4), seconds, dayFund, 0).value, value);
    QVERIFY(m_repo->setFundMove(1, iid, day(2024, 3, 4), seconds, dayFund));
    QCOMPARE(move(fid, day(2024, 3, 4)), value);
    // setFundMove() also brings the month's balance up to date; with a single move in the tables
    // the two are equal.
    QCOMPARE(status(fid, 202403).toInt(), value);
    QVERIFY(!m_repo->setFundMove(1, 905, day(2024, 3, 4), seconds, dayFund));   // no fund for it
}

void TestFunds::batchWritesMovesAndStatuses()
{
    // The second argument of the signal tells whether the person's batch was written.
    QSignalSpy done(m_repo, &FundsRepository::fundMovesBatchDone);
    // Inter 1000 has no fund, so its sum is passed over without failing the batch: five sums give
    // four moves.
    run(1, day(2024, 3, 4), day(2024, 3, 5),
        {{day(2024, 3, 4), sums({{901, 14400}, {902, 3600}, {903, 1800}, {1000, 999}})},
         {day(2024, 3, 5), sums({{901, 28800}})}});
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().at(1).toBool(), true);
    QCOMPARE(move(m_leave, day(2024, 3, 4)), -50);
    QCOMPARE(move(m_leave, day(2024, 3, 5)), -100);
    QCOMPARE(move(m_over, day(2024, 3, 4)), 3600);
    QCOMPARE(move(m_hours, day(2024, 3, 4)), -1800);
    QCOMPARE(count("SELECT COUNT(*) FROM funds_move"), 4);
    // -50 from the 4th and -100 from the 5th.
    QCOMPARE(status(m_leave, 202403).toInt(), -150);
    QCOMPARE(status(m_over, 202403).toInt(), 3600);
    QCOMPARE(status(m_hours, 202403).toInt(), -1800);
    // A fund without moves gets no row at all, not a row with 0.
    QVERIFY(status(m_yearly, 202403).isNull());

    // A fund with only a balancing move from the batch's first day on gets its status too.
    exec(m_db, "INSERT INTO funds_move (type, `day`, value, fid, uid) VALUES (1, ?, 500, ?, 2)", {day(2024, 3, 10), m_hours});
    // The balancing move of the 10th lies after the batch's last day but in the same month, and
    // the sums sent here do not mention its fund. The balance still has to appear, so the batch
    // cannot limit itself to the funds it was sent.
    run(2, day(2024, 3, 4), day(2024, 3, 5), {{day(2024, 3, 4), sums({{901, 14400}})}});
    QCOMPARE(scalar(m_db, "SELECT value FROM funds_status WHERE uid=2 AND fid=? AND month=202403", {m_hours}).toInt(), 500);
}

// The batch's closing trace says whether its transaction changed anything: a repeated
// calculation of the same day writes nothing.
void TestFunds::batchDoneLineTellsWhetherItWrote()
{
    // The level belongs to this repository object, so it ends with the next init().
    m_repo->setDebugLevel(1);
    const QString done = QStringLiteral("FundsRepository::processBatchFundMoves() - DONE");
    // The order matters: the first pass inserts the move, the second sends the same sums and finds
    // nothing to change.
    for (const char *expected : {"YES", "NO"}) {
        // A fresh capture in each pass keeps find() from returning the line of the pass before.
        LogCapture log;
        run(1, day(2024, 3, 4), day(2024, 3, 4), {{day(2024, 3, 4), sums({{902, 3600}})}});
        QCOMPARE(log.find(QtDebugMsg, done),
                 done + QStringLiteral(" (inTransaction: YES, changeInTransacion %1)").arg(QLatin1String(expected)));
    }
    QCOMPARE(move(m_over, day(2024, 3, 4)), 3600);
}

void TestFunds::recalculationKeepsLockedAndRemovesGone()
{
    run(1, day(2024, 3, 4), day(2024, 3, 5),
        {{day(2024, 3, 4), sums({{901, 14400}, {902, 3600}})}, {day(2024, 3, 5), sums({{901, 28800}})}});
    // A nonzero locked value protects the move: the next calculation would make it -100, but it
    // has to stay at -50.
    exec(m_db, "UPDATE funds_move SET locked=3 WHERE fid=? AND `day`=?", {m_leave, day(2024, 3, 4)});
    // The 4th now has a whole day and no overtime; the 5th has nothing any more.
    run(1, day(2024, 3, 4), day(2024, 3, 5),
        {{day(2024, 3, 4), sums({{901, 28800}})}, {day(2024, 3, 5), sums({})}});
    QCOMPARE(move(m_leave, day(2024, 3, 4)), -50);
    QCOMPARE(move(m_leave, day(2024, 3, 5)), INT_MIN);
    QCOMPARE(move(m_over, day(2024, 3, 4)), INT_MIN);
    // The balance counts the locked -50 and no longer the -100 of the 5th, whose move is gone.
    QCOMPARE(status(m_leave, 202403).toInt(), -50);
    // With its last move the fund loses the balance row too.
    QVERIFY(status(m_over, 202403).isNull());

    // Moves before the first day the engine wrote stay.
    run(1, day(2024, 3, 6), day(2024, 3, 7), {{day(2024, 3, 7), sums({{902, 60}})}}, QDate(2024, 3, 7));
    // The batch opens on the 1st while the first written day is the 7th, so the two dates differ
    // here. The move of the 7th changes from 60 to 120 and the balance follows.
    run(1, day(2024, 3, 1), day(2024, 3, 7), {{day(2024, 3, 7), sums({{902, 120}})}}, QDate(2024, 3, 7));
    QCOMPARE(move(m_leave, day(2024, 3, 4)), -50);
    QCOMPARE(move(m_over, day(2024, 3, 7)), 120);
    QCOMPARE(status(m_over, 202403).toInt(), 120);
}

void TestFunds::failedBatchRollsBack()
{
    run(1, day(2024, 3, 4), day(2024, 3, 4), {{day(2024, 3, 4), sums({{902, 3600}})}});
    // The trigger refuses new balance rows. Fund 901 has none yet, so the second batch must insert
    // one and runs into it.
    QVERIFY(exec(m_db, "CREATE TRIGGER t_test_fail BEFORE INSERT ON funds_status FOR EACH ROW "
                       "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'"));
    QSignalSpy done(m_repo, &FundsRepository::fundMovesBatchDone);
    run(1, day(2024, 3, 4), day(2024, 3, 4), {{day(2024, 3, 4), sums({{902, 7200}, {901, 28800}})}});
    // The trigger goes before the checks, because a failing QCOMPARE returns from the function and
    // would leave it in the database.
    exec(m_db, "DROP TRIGGER t_test_fail");
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().at(1).toBool(), false);
    // Moves and statuses are as before the failed batch.
    QCOMPARE(move(m_over, day(2024, 3, 4)), 3600);
    QCOMPARE(move(m_leave, day(2024, 3, 4)), INT_MIN);
    QCOMPARE(status(m_over, 202403).toInt(), 3600);
    // The next batch works again.
    run(1, day(2024, 3, 4), day(2024, 3, 4), {{day(2024, 3, 4), sums({{902, 7200}})}});
    QCOMPARE(status(m_over, 202403).toInt(), 7200);
}

void TestFunds::engineBatchWritesAsPersonByPerson()
{
    // Three people in one engine batch: history before their first days, a yearly fund across
    // a new year, a balancing move, a locked move, a later recalculation that changes, removes
    // and adds moves, and a stored status that goes.
    const auto scenario = [this](bool together) {
        // Each variant needs empty tables and a new repository, so the set-up runs again here. It
        // creates persons 1 and 2; the third is added below.
        init();
        addPerson(m_db, 3, 1, day(2023, 1, 1));
        // Set in both variants, so that the batch signals are the one difference between them.
        m_repo->setInOuterTransaction(true);
        // The binds come in pairs of day and fund. The moves of November lie before person 1's
        // first calculated day, so balances must take them from the table and not from the batch.
        exec(m_db, "INSERT INTO funds_move (type, `day`, value, fid, uid, locked) VALUES (1, ?, 100, ?, 1, 0), "
                   "(0, ?, -100, ?, 1, 0), (1, ?, 500, ?, 2, 0), (0, ?, 7, ?, 3, 3), (2, ?, 40, ?, 1, 0)",
             {day(2023, 11, 10), m_over, day(2023, 11, 10), m_yearly, day(2024, 1, 15), m_hours, day(2024, 1, 11), m_over,
              day(2024, 1, 1), m_yearly});
        // Person 3 has no move in this fund, so this balance has nothing behind it and must
        // disappear.
        exec(m_db, "INSERT INTO funds_status (month, value, fid, uid) VALUES (202402, 999, ?, 3)", {m_leave});
        const auto round = [&](const QList<std::function<void()>> &people) {
            if (together)
                emit m_engine.sigBeginBatch();
            for (const auto &person : people)
                person();
            if (together) {
                bool ok = true;
                emit m_engine.sigEndBatch(&ok);
                // A failure leaves this lambda only; the scenario goes on, but Qt Test has already
                // recorded the test as failed.
                QVERIFY(ok);
            }
        };
        round({[&] {
                   run(1, day(2023, 12, 20), day(2024, 2, 5),
                       {{day(2023, 12, 20), sums({{901, 14400}, {904, 3600}})},
                        {day(2024, 1, 8), sums({{902, 3600}, {904, 1800}})},
                        {day(2024, 2, 5), sums({{903, 1800}})}});
               },
               [&] {
                   run(2, day(2024, 1, 10), day(2024, 1, 12),
                       {{day(2024, 1, 10), sums({{901, 28800}})}, {day(2024, 1, 12), sums({{902, 60}})}});
               },
               [&] { run(3, day(2024, 1, 11), day(2024, 2, 2), {{day(2024, 1, 11), sums({{902, 60}})}}); }});
        round({[&] {
                   // The 8th loses its 904 sum, and the 6th of February lies one day after the end
                   // given for the calculation. What becomes of that day is checked by comparing
                   // the two variants.
                   run(1, day(2024, 1, 8), day(2024, 2, 5),
                       {{day(2024, 1, 8), sums({{902, 7200}})}, {day(2024, 2, 6), sums({{904, 600}})}});
               },
               [&] { run(2, day(2024, 1, 12), day(2024, 1, 12), {{day(2024, 1, 12), sums({{902, 60}})}}); }});
        return fundRows();
    };
    const QStringList alone = scenario(false);
    const QStringList together = scenario(true);
    QCOMPARE(together, alone);
    // 100 from November plus 7200, which replaced the 3600 of the first round.
    QVERIFY(alone.contains(QStringLiteral("status 1 902 202401 7300")));
    // The year starts from 0: the moves of 2023 no longer count, the annulment of 40 is not part
    // of a balance, and the second round removed the -1800. The row is still written.
    QVERIFY(alone.contains(QStringLiteral("status 1 904 202401 0")));
    QVERIFY(alone.filter(QStringLiteral("status 3 901 ")).isEmpty());
}

void TestFunds::engineBatchFailureAndDrop()
{
    m_repo->setInOuterTransaction(true);
    QSignalSpy done(m_repo, &FundsRepository::fundMovesBatchDone);
    // A dropped batch writes nothing and reports nobody.
    emit m_engine.sigBeginBatch();
    run(1, day(2024, 3, 4), day(2024, 3, 4), {{day(2024, 3, 4), sums({{902, 3600}})}});
    // False on entry asks the repository to drop what it has queued.
    bool ok = false;
    emit m_engine.sigEndBatch(&ok);
    QCOMPARE(count("SELECT COUNT(*) FROM funds_move"), 0);
    QCOMPARE(done.size(), 0);

    // A failed write fails the batch and every person in it.
    QVERIFY(exec(m_db, "CREATE TRIGGER t_test_fail BEFORE INSERT ON funds_status FOR EACH ROW "
                       "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'"));
    emit m_engine.sigBeginBatch();
    run(1, day(2024, 3, 4), day(2024, 3, 4), {{day(2024, 3, 4), sums({{902, 3600}})}});
    run(2, day(2024, 3, 4), day(2024, 3, 4), {{day(2024, 3, 4), sums({{901, 3600}})}});
    // Inside an engine batch the per-person signal waits for the end of the batch, when the
    // outcome is known.
    QCOMPARE(done.size(), 0);
    // The variable still holds false from the dropped batch and would drop this one as well.
    ok = true;
    emit m_engine.sigEndBatch(&ok);
    exec(m_db, "DROP TRIGGER t_test_fail");
    QVERIFY(!ok);
    // One signal for each person, also for person 2, because the batch succeeds or fails as a
    // whole.
    QCOMPARE(done.size(), 2);
    for (const QList<QVariant> &d : qAsConst(done))
        QCOMPARE(d.at(1).toBool(), false);
}

void TestFunds::immediateWritesOutsideBatch()
{
    // No batch open: each day is written at once.
    m_repo->setFundMoves(1, int(day(2024, 3, 4)), 28800, 0, sums({{901, 28800}, {902, 60}}));
    QCOMPARE(move(m_leave, day(2024, 3, 4)), -100);
    QCOMPARE(status(m_over, 202403).toInt(), 60);
    // An empty day removes the day's calculated moves.
    m_repo->setFundMoves(1, int(day(2024, 3, 4)), 28800, 0, sums({}));
    QCOMPARE(count("SELECT COUNT(*) FROM funds_move"), 0);
    // Person 2 has no moves, and the call reports false when there was nothing to delete.
    QVERIFY(!m_repo->deleteAllMovesFrom(2, day(2024, 1, 1), true));

    // A day before the open batch's first day, or of another person, is not queued.
    emit m_engine.sigBeginCalculation(1, day(2024, 3, 10));
    emit m_engine.sigFundMoves(1, int(day(2024, 3, 9)), 28800, 0, sums({{902, 5}}));
    emit m_engine.sigFundMoves(2, int(day(2024, 3, 10)), 28800, 0, sums({{902, 7}}));
    // Both values can be read while person 1's batch is still open, which shows that they were
    // written at once.
    QCOMPARE(move(m_over, day(2024, 3, 9)), 5);
    QCOMPARE(scalar(m_db, "SELECT value FROM funds_move WHERE uid=2").toInt(), 7);
    // An end for another person leaves the batch open; the next start replaces it.
    emit m_engine.sigEndCalculation(2, day(2024, 3, 10), QDate(2024, 3, 10));
    // The text starts with the person of the open batch, so person 2's end did not close it.
    QVERIFY(m_repo->fundMovesBatchText().startsWith("1|"));
}

void TestFunds::cumulativeAndYearlyStatuses()
{
    auto manual = [this](uint fid, uint date, int value, uchar type = 1) {
        FundMoveRecord m;
        m.type = type;
        m.day = date;
        m.value = value;
        m.fid = fid;
        m.uid = 1;
        // The statuses are computed by the explicit updateFundStatus() calls below, after all
        // moves are in place.
        return m_repo->addFundMove(m, false);
    };
    QVERIFY(manual(m_over, day(2023, 11, 10), 100));
    QVERIFY(manual(m_over, day(2024, 2, 10), 50));
    QVERIFY(manual(m_yearly, day(2023, 11, 10), -100));
    QVERIFY(manual(m_yearly, day(2024, 2, 10), -30));
    QVERIFY(manual(m_yearly, day(2024, 2, 11), 999, FundMoveAnnulment));   // never part of a status
    m_repo->updateFundStatus(1, m_over, day(2023, 11, 1), day(2024, 3, 31));
    m_repo->updateFundStatus(1, m_yearly, day(2023, 11, 1), day(2024, 3, 31));
    QCOMPARE(status(m_over, 202311).toInt(), 100);
    // A normal fund carries its balance on: 100 from November plus 50.
    QCOMPARE(status(m_over, 202402).toInt(), 150);
    // A month without moves gets no row in a normal fund, whereas the yearly fund has a January
    // row with 0 to mark its new start.
    QVERIFY(status(m_over, 202401).isNull());
    QCOMPARE(status(m_yearly, 202311).toInt(), -100);
    QCOMPARE(status(m_yearly, 202401).toInt(), 0);
    // Neither the -100 of the year before nor the annulment of 999 is counted.
    QCOMPARE(status(m_yearly, 202402).toInt(), -30);

    // The repair recomputes from a month under table locks.
    exec(m_db, "UPDATE funds_status SET value = 1");
    // Fund 0 covers both funds of the person here.
    QVERIFY(m_repo->recalculateFundStatuses(1, 0, 202312));
    // Every stored balance was set to 1, and building on November's row would give 51. The result
    // of 150 shows that the repair sums the moves themselves.
    QCOMPARE(status(m_over, 202402).toInt(), 150);
    QCOMPARE(status(m_yearly, 202402).toInt(), -30);
    QCOMPARE(status(m_over, 202311).toInt(), 1);                 // before the month: untouched
    // The month given is not included, so November stays and February is the one row deleted.
    // deleteAllFundStatuses() below does include its month.
    QCOMPARE(m_repo->deleteGreatherFundStatuses(1, m_over, 202311), 1);
    // The over fund's November, the yearly fund's three months and its Januaries from 2025 up
    // to this year's.
    QCOMPARE(m_repo->deleteAllFundStatuses(1, 202311), 4 + (QDate::currentDate().year() - 2024));
}

void TestFunds::annulment()
{
    // Adds a move to the yearly fund, by default an unlocked balancing one.
    auto add = [this](uint uid, uint date, int value, uchar type = 1, quint8 locked = 0) {
        FundMoveRecord m;
        m.type = type;
        m.day = date;
        m.value = value;
        m.fid = m_yearly;
        m.uid = uid;
        m.locked = locked;
        m_repo->addFundMove(m, false);
    };
    addPerson(m_db, 3, 1, day(2023, 1, 1));
    add(1, day(2023, 11, 10), -100);
    add(1, day(2023, 12, 31), 40, FundMoveAnnulment, 3);   // locked: stays and counts
    add(2, day(2023, 6, 1), 37 * 3600);
    // These two cancel out, so person 3 has nothing to annul and is not counted in the result.
    add(3, day(2023, 6, 1), 500);
    add(3, day(2023, 7, 1), -500);
    // The month's status of 3 is what the new annulment move of person 1 takes over as its lock.
    exec(m_db, "INSERT INTO atten_month (uid, month, status) VALUES (1, 202401, 3)");

    QCOMPARE(m_repo->annulFunds(QDate(2024, 1, 1)), 2);
    QCOMPARE(scalar(m_db, "SELECT value FROM funds_move WHERE uid=1 AND type=2 AND `day`=?", {day(2023, 12, 31)}).toInt(), 40);
    const QVariantMap p1 = row(m_db, "SELECT value, locked FROM funds_move WHERE uid=1 AND type=2 AND `day`=?",
                               {day(2024, 1, 1)});
    // -100 and the locked 40 leave -60, and the annulment is the opposite amount.
    QCOMPARE(p1.value("value").toInt(), 60);
    QCOMPARE(p1.value("locked").toUInt(), 3u);
    QCOMPARE(scalar(m_db, "SELECT value FROM funds_move WHERE uid=2 AND type=2").toInt(), -37 * 3600);
    QCOMPARE(count("SELECT COUNT(*) FROM funds_move WHERE uid=3 AND type=2"), 0);
    QCOMPARE(status(m_yearly, 202401, 2).toInt(), 0);             // January row written

    // Again for the same date: the same values, the locked move untouched.
    exec(m_db, "UPDATE funds_move SET value=1 WHERE uid=2 AND type=2");
    // The value 1 is replaced, and the sum does not include the annulment of the same date;
    // otherwise a repeated call would change the result.
    QCOMPARE(m_repo->annulFunds(QDate(2024, 1, 1)), 2);
    QCOMPARE(scalar(m_db, "SELECT value FROM funds_move WHERE uid=2 AND type=2").toInt(), -37 * 3600);
    QCOMPARE(scalar(m_db, "SELECT value FROM funds_move WHERE uid=1 AND type=2 AND `day`=?", {day(2024, 1, 1)}).toInt(), 60);
    // An unlocked annulment move of the day before is replaced by the new sums.
    exec(m_db, "UPDATE funds_move SET locked=0 WHERE uid=1");
    // The move of the 1st is removed and does not enter the new sum. The 40 of December 31 is
    // unlocked by now but is not from the day before, so it still counts and the result is 60
    // again.
    QCOMPARE(m_repo->annulFunds(QDate(2024, 1, 2)), 2);
    QCOMPARE(count("SELECT COUNT(*) FROM funds_move WHERE uid=1 AND type=2 AND `day`=?", {day(2024, 1, 1)}), 0);
    QCOMPARE(scalar(m_db, "SELECT value FROM funds_move WHERE uid=1 AND type=2 AND `day`=?", {day(2024, 1, 2)}).toInt(), 60);
    // A move that cannot be written: the day before's move is not deleted either.
    QVERIFY(exec(m_db, "CREATE TRIGGER fm_refuse BEFORE INSERT ON funds_move FOR EACH ROW "
                       "BEGIN IF NEW.uid = 2 AND NEW.type = 2 THEN SIGNAL SQLSTATE '45000'; END IF; END"));
    // Only person 2's insert is refused, yet nothing is written for person 1 either: the call
    // takes effect for everyone or for no one.
    QCOMPARE(m_repo->annulFunds(QDate(2024, 1, 3)), 0);
    QVERIFY(exec(m_db, "DROP TRIGGER fm_refuse"));
    QCOMPARE(scalar(m_db, "SELECT value FROM funds_move WHERE uid=2 AND type=2 AND `day`=?", {day(2024, 1, 2)}).toInt(),
             -37 * 3600);
    QCOMPARE(count("SELECT COUNT(*) FROM funds_move WHERE type=2 AND `day`=?", {day(2024, 1, 3)}), 0);

    exec(m_db, "UPDATE funds SET annulYearly=0");
    QCOMPARE(m_repo->annulFunds(QDate(2025, 1, 1)), 0);
}

void TestFunds::projectedBalance()
{
    // The latest balance before the first item's month is the starting point, so 500 is used and
    // the older 900 is not.
    exec(m_db, "INSERT INTO funds_status (month, value, fid, uid) VALUES (202402, 500, ?, 1), (202312, 900, ?, 1)",
         {m_leave, m_leave});
    exec(m_db, "INSERT INTO funds_move (type, `day`, value, fid, uid) VALUES (0, ?, -100, ?, 1), (1, ?, 20, ?, 1), "
               "(0, ?, -7, ?, 1)",
         {day(2024, 3, 4), m_leave, day(2024, 3, 10), m_leave, day(2025, 1, 2), m_leave});
    QVariantList items;
    // The items start 32400 seconds into their day, so a stored move has to be matched by its day
    // and not by the exact time.
    for (const auto &it : {std::pair<uint, int>{day(2024, 3, 4) + 32400, 28800}, {day(2024, 3, 20) + 32400, 14400}}) {
        items << QVariantMap{{"uid", 1}, {"iid", 901}, {"from", it.first}, {"fond", 28800}, {"duration", it.second}};
    }
    // An unlikely start value shows whether the call really sets the result.
    int balance = 12345;
    QVERIFY(m_repo->getFundStatus4AttenData(items, 202412, balance));
    // 500 before March, the stored manual move, and the two items (the first replaces the
    // calculated move of its day); the move of 2025 lies after December.
    QCOMPARE(balance, 500 + 20 - 100 - 50);
    QVERIFY(!m_repo->getFundStatus4AttenData({}, 202412, balance));
    items = {QVariantMap{{"uid", 1}, {"iid", 905}, {"from", day(2024, 3, 4)}, {"fond", 1}, {"duration", 1}}};
    QVERIFY(!m_repo->getFundStatus4AttenData(items, 202412, balance));
}

void TestFunds::fundDefinitions()
{
    FundRecord f;
    f.iid = 902;
    f.unit = 1;
    f.type = 0;
    f.noNegative = true;
    // Inter 902 already has a fund, so addFund() updates that row: the fund id stays the same and
    // the number of funds stays at four.
    QVERIFY(m_repo->addFund(f) >= 0);
    const FundRecord stored = m_repo->getFund(m_over);
    QCOMPARE(stored.unit, quint8(1));
    QCOMPARE(stored.type, quint8(0));
    QVERIFY(stored.noNegative);
    QCOMPARE(count("SELECT COUNT(*) FROM funds"), 4);

    m_repo->setFundMove(1, 902, day(2024, 3, 4), 60, 28800);
    QSignalSpy done(m_repo, &FundsRepository::deleteFundDataDone);
    QVERIFY(m_repo->deleteFundData(m_over));
    QCOMPARE(done.size(), 1);
    QCOMPARE(count("SELECT COUNT(*) FROM funds_move"), 0);
    QCOMPARE(count("SELECT COUNT(*) FROM funds_status"), 0);
    QVERIFY(!m_repo->iidFidMap().contains(902));
    // An unknown fund comes back as a record with fund id 0.
    QCOMPARE(m_repo->getFund(m_over).fid, 0u);
    // 10 * 100 / 100 = 10, negative for the decremental fund; the text shows day 5, value -10, the
    // fund and person 1.
    QCOMPARE(fundMoveRecordText(m_repo->makeFundMove(1, m_leave, 5, 10, 100, 0)),
             QStringLiteral("|0|0|5|-10|%1|1|0").arg(m_leave));
}

// A fund's moves, balances and row go in one transaction: a failing last step keeps them all.
void TestFunds::failedFundDeletionKeepsAll()
{
    m_repo->setFundMove(1, 902, day(2024, 3, 4), 60, 28800);
    QCOMPARE(count("SELECT COUNT(*) FROM funds_move WHERE fid = ?", {m_over}), 1);
    QCOMPARE(count("SELECT COUNT(*) FROM funds_status WHERE fid = ?", {m_over}), 1);
    // Refuses the removal of the fund's own row, after its moves and balances have been deleted in
    // the same transaction.
    exec(m_db, "CREATE TRIGGER funds_keep BEFORE DELETE ON funds FOR EACH ROW "
               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'kept by the test'");
    QSignalSpy done(m_repo, &FundsRepository::deleteFundDataDone);
    // The result is kept aside so that the trigger is dropped before a check can leave the
    // function.
    const bool deleted = m_repo->deleteFundData(m_over);
    exec(m_db, "DROP TRIGGER funds_keep");
    QVERIFY(!deleted);
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().at(1).toBool(), false);
    QCOMPARE(count("SELECT COUNT(*) FROM funds_move WHERE fid = ?", {m_over}), 1);
    QCOMPARE(count("SELECT COUNT(*) FROM funds_status WHERE fid = ?", {m_over}), 1);
    // The repository's own view must agree with the tables, so the fund and its map entry are
    // still there.
    QCOMPARE(m_repo->getFund(m_over).fid, m_over);
    QVERIFY(m_repo->iidFidMap().contains(902));
    // An unknown fund deletes nothing and says so.
    QVERIFY(!m_repo->deleteFundData(999999));
    // With the trigger gone the same call succeeds, so the failed attempt leaves nothing behind
    // that blocks it.
    QVERIFY(m_repo->deleteFundData(m_over));
    QCOMPARE(count("SELECT COUNT(*) FROM funds_move WHERE fid = ?", {m_over}), 0);
}

// The repairs recompute the statuses of the pairs that have rows in the months asked for.
void TestFunds::statusRepairs()
{
    m_repo->setFundMove(1, 902, day(2024, 3, 4), 60, 28800);
    m_repo->setFundMove(1, 902, day(2024, 4, 4), 40, 28800);
    m_repo->setFundMove(2, 903, day(2024, 3, 4), 30, 28800);
    // A wrong value in every row makes visible which rows a repair has written.
    exec(m_db, "UPDATE funds_status SET value = 1");
    // The 15th stands for its whole month: the move of March 4 is counted, and the later month is
    // recomputed as well.
    m_repo->updateAllFundsStatuses(day(2024, 3, 15));
    QCOMPARE(status(m_over, 202403).toInt(), 60);
    QCOMPARE(status(m_over, 202404).toInt(), 100);
    QCOMPARE(status(m_hours, 202403, 2).toInt(), -30);

    // A fund named in the set starts from the next month, so March keeps its row as it is.
    exec(m_db, "UPDATE funds_status SET value = 1");
    m_repo->checkUpdateFundStatuses(1, day(2024, 3, 10), day(2024, 4, 10), {m_over});
    QCOMPARE(status(m_over, 202403).toInt(), 1);
    // 60 from March plus 40, although March's row still says 1, because the moves are summed and
    // not the stored balance.
    QCOMPARE(status(m_over, 202404).toInt(), 100);
    m_repo->checkUpdateFundStatuses(1, day(2024, 3, 10), day(2024, 4, 10), {});
    QCOMPARE(status(m_over, 202403).toInt(), 60);

    // The settings screen reaches the full repair by name only.
    exec(m_db, "UPDATE funds_status SET value = 1");
    // The method is looked up at run time by its name and argument type. A renamed method or a
    // parameter other than qint64 would still compile, and the call would return false.
    QVERIFY(QMetaObject::invokeMethod(m_repo, "updateAllFundsStatuses", Q_ARG(qint64, qint64(day(2024, 3, 15)))));
    QCOMPARE(status(m_over, 202404).toInt(), 100);
    QCOMPARE(status(m_hours, 202403, 2).toInt(), -30);
}

// A QCoreApplication is enough because no widget is used. The moc include after it is needed since
// the Q_OBJECT classes are defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestFunds)
#include "tst_funds.moc"
