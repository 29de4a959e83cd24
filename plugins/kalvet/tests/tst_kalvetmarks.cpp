// Recalculation marks written by another program while a person is being calculated (after the
// run has read his data, before it writes) outlive the run: the next run recalculates the
// person, and the results equal a calculation from scratch. A mark written after the run chose
// its people, before it took the person, moves the run's start back.

#include "engine/kalvet.h"
#include "repository/kalvetrepository.h"
#include "tst_kalvetrepository_db.h"

using KdTest::day;
using KdTest::exec;
using KdTest::scalar;

namespace {

constexpr int People = 3;
constexpr uint Edited = 2;  // the person edited during the run
const uint before = day(2026, 2, 28);

// Writes person by person, never in batches.
class OneByOneRepository : public KalvetRepository
{
public:
    bool beginBatch(const QList<PersonRecord> &) override { return false; }
};

} // namespace

class TestKalvetMarks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void markDuringRunSurvives_data();
    void markDuringRunSurvives();

private:
    // One run over everybody due; `during` runs when the edited person's data is read (or, with
    // `afterChoice`, when the run has chosen its people).
    void calculate(bool batches, const std::function<void()> &during = {}, bool afterChoice = false);
    QStringList results();

    QSqlDatabase m_db;
    uint m_today = 0;
    quint8 m_plusMonths = 1;  // the months calculated ahead
};

void TestKalvetMarks::initTestCase()
{
    KD_SETUP_DB(m_db, "kalvetmarks");
}

void TestKalvetMarks::init()
{
    KdTest::reset(m_db);
    KdTest::setVar(m_db, "ver_db", "22.03.21");
    exec(m_db, "DELETE FROM inters WHERE iid IN (1, 3)");
    exec(m_db, "INSERT INTO inters (iid, name, shortcut, work, lunch, vouchers) VALUES (1, 'Work', 'P', 1, 1, 1)");
    exec(m_db, "INSERT INTO inters (iid, name, shortcut, saldo, `next`) VALUES (3, 'Vacation', 'D', 1, 1)");
    KdTest::addGroup(m_db, 1, "vouchers, voucher_val", {1, 4 * 3600});
    exec(m_db, "INSERT INTO shifts (shift, gid, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, dow, "
               "break_len, break_auto) VALUES (1, 1, 28800, 0, 0, 28800, 59400, 0, 1800, 21600)");
    for (uint uid = 1; uid <= People; ++uid) {
        KdTest::addPerson(m_db, uid, 1, day(2020, 1, 1), 0, before);
        for (int d = 2; d <= 6; ++d) {
            const uint midnight = day(2026, 3, d);
            exec(m_db, "INSERT INTO inters_data (uid, iid, type, `date`, created, del) VALUES (?, 1, ?, ?, ?, 0), "
                       "(?, 1, ?, ?, ?, 0)",
                 {uid, int(PassageEntry), midnight + 28000 + 60 * uid, midnight, uid, int(PassageExit),
                  midnight + 59400 + 300 * d, midnight});
        }
    }
}

void TestKalvetMarks::calculate(bool batches, const std::function<void()> &during, bool afterChoice)
{
    std::unique_ptr<KalvetRepository> repo(batches ? new KalvetRepository : new OneByOneRepository);
    repo->setDatabase(m_db, true);
    Kalvet engine(static_cast<ICalcRepository *>(repo.get()));
    engine.settings.todayMidnight = m_today;
    engine.settings.attenPlusMonths = m_plusMonths;
    bool done = false;
    connect(&engine, &Kalvet::sigBeginCalculation, this, [&](uint uid) {
        if (uid == Edited && during && !done && !afterChoice) {
            done = true;
            during();
        }
    });
    connect(&engine, &Kalvet::peopleSelected, this, [&] {
        if (during && afterChoice) {
            done = true;
            during();
        }
    });
    engine.calculateAll();
    QVERIFY(!during || done);
}

QStringList TestKalvetMarks::results()
{
    static const QList<QPair<const char *, const char *>> tables = {
        {"atten", "uid, `date`"}, {"atten_data", "uid, `from`, iid"}, {"atten_month", "uid, month"}};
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
    QSqlQuery q(m_db);
    q.exec(QStringLiteral("SELECT uid, lastCalc, saldo, wta FROM people ORDER BY uid"));
    while (q.next())
        rows << QStringLiteral("people %1 %2 %3 %4").arg(q.value(0).toUInt()).arg(q.value(1).toUInt())
                    .arg(q.value(2).toInt()).arg(q.value(3).toInt());
    return rows;
}

void TestKalvetMarks::markDuringRunSurvives_data()
{
    QTest::addColumn<bool>("batches");
    QTest::addColumn<int>("markedBefore");  // the day of a mark pending before the run (0: none)
    QTest::addColumn<int>("markedDuring");
    QTest::addColumn<bool>("afterChoice");
    // The edited person's contract ends in April, and the runs calculate two months more: the
    // month after the end holds nothing, whatever a mark during a run left on its days.
    QTest::addColumn<bool>("endAhead");
    // Due for the day's run only: the mark during the run moves the last-calculated day back.
    QTest::newRow("calculated, batch") << true << 0 << 4 << false << false;
    QTest::newRow("calculated, one by one") << false << 0 << 4 << false << false;
    // A mark from the 3rd is pending: the one of the 5th leaves the last-calculated day as it is
    // and marks day rows that were marked already.
    QTest::newRow("marked before, batch") << true << 3 << 5 << false << false;
    QTest::newRow("marked before, one by one") << false << 3 << 5 << false << false;
    // The same, the edited person's contract ending in April (his last day calculated lies past
    // his end: only the mark makes him due).
    QTest::newRow("contract ending next month, batch") << true << 3 << 5 << false << true;
    QTest::newRow("contract ending next month, one by one") << false << 3 << 5 << false << true;
    // Chosen from the end of April, his last-calculated day moved back to March before the run
    // takes him.
    QTest::newRow("marked after the choice, batch") << true << 0 << 4 << true << false;
    QTest::newRow("marked after the choice, one by one") << false << 0 << 4 << true << false;
}

void TestKalvetMarks::markDuringRunSurvives()
{
    QFETCH(bool, batches);
    QFETCH(int, markedBefore);
    QFETCH(int, markedDuring);
    QFETCH(bool, afterChoice);
    QFETCH(bool, endAhead);
    m_plusMonths = endAhead ? 3 : 1;
    if (endAhead)
        QVERIFY(exec(m_db, "UPDATE people SET `end` = ? WHERE uid = ?", {day(2026, 4, 10), Edited}));
    // Calculated up to March's end, where the run rewrites the marked days; after the choice up
    // to April's, so that a mark in March lies in a month the run would not go back to.
    m_today = afterChoice ? day(2026, 4, 30) : day(2026, 3, 31);
    // Another program's connection, which never waits long for the run's locks.
    QSqlDatabase other = QSqlDatabase::cloneDatabase(m_db, QStringLiteral("kalvetmarks.other"));
    QVERIFY(other.open());
    QVERIFY(exec(other, "SET SESSION innodb_lock_wait_timeout = 5"));
    // A mark as the request and web writers write it: the day rows from the day on, the
    // last-calculated day back to the day before; as the person dialog writes it, only the latter.
    const auto mark = [&other](int dom, bool days = true) {
        const uint from = day(2026, 3, dom);
        if (days)
            QVERIFY(exec(other, "UPDATE atten SET ok = -1 WHERE `lock` = 0 AND uid = ? AND `date` >= ?", {Edited, from}));
        QVERIFY(exec(other, "UPDATE people SET lastCalc = ? WHERE uid = ? AND lastCalc > ?",
                     {from - 86400, Edited, from - 86400}));
    };

    calculate(batches);
    // (with months ahead, calculated to their end)
    QCOMPARE(scalar(m_db, endAhead ? "SELECT COUNT(*) FROM people WHERE lastCalc > ?" : "SELECT COUNT(*) FROM people WHERE lastCalc = ?",
                    {m_today}).toInt(),
             People);
    // Everybody due for the day's run (with months calculated ahead of a fixed today, a day's run
    // would go on to later months than a run from scratch: then only the mark makes a person due).
    if (!endAhead)
        QVERIFY(exec(m_db, "UPDATE people SET lct = 0"));
    if (markedBefore)
        mark(markedBefore);
    // While the edited person is being calculated (or once the run has chosen him), his arrival
    // of the day moves two hours later.
    calculate(batches, [&] {
        QVERIFY(exec(other, "UPDATE inters_data SET `date` = `date` + 7200 WHERE uid = ? AND type = ? AND `date` >= ? "
                            "AND `date` < ?",
                     {Edited, int(PassageEntry), day(2026, 3, markedDuring), day(2026, 3, markedDuring + 1)}));
        mark(markedDuring, !afterChoice);
    }, afterChoice);
    // The next run: nobody is due for the day's run any more, only by a mark.
    calculate(batches);
    const QStringList recalculated = results();

    // From scratch.
    for (const char *table : {"atten", "atten_month", "groups_month"})
        QVERIFY(exec(m_db, QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))));
    QVERIFY(exec(m_db, "DELETE FROM atten_data WHERE man = 0"));
    QVERIFY(exec(m_db, "UPDATE people SET lastCalc = ?, saldo = 0, wta = 0, calc = 0, lct = 0", {before}));
    calculate(batches);
    QCOMPARE(recalculated, results());
    if (endAhead)
        QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM atten WHERE uid = ? AND `date` >= ?", {Edited, day(2026, 5, 1)}).toInt(), 0);
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("kalvetmarks.other"));
}

QTEST_MAIN(TestKalvetMarks)
#include "tst_kalvetmarks.moc"
