/*
 * Checks AttenMonthCalculator against a real database: the tests insert days and month records,
 * let the calculator build or complete atten_month rows, and read those rows back. Test and
 * calculator use two connections to the same database, so the comparisons see what was really
 * stored. init resets the database and makes a new calculator before each test, and several tests
 * start from the same hand-made February. Besides the sums, the tests pin what happens when a
 * month is closed, the settings can't be read or a trigger refuses a write, including the progress
 * signals and the rollback.
 */
#include <QSignalSpy>
#include <QtTest>

#include "funds/attenmonthcalculator.h"
#include "tst_kalvetrepository_db.h"

using namespace KdTest;

class TestAttenMonth : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before each test function, and again before each row of a function with a
    // _data twin, so one row does not see the records of another.
    void init();

    void monthRecordByColumn();
    void totalSaldoModes_data();
    void totalSaldoModes();
    void closedMonthOnlyWhenForced();
    void standbyAcrossMidnight_data();
    void standbyAcrossMidnight();
    void standbyOnlyOnCountedDays();
    void workListAndRefusals();
    void settingsUnreadable();
    void absentMonths();
    void openWtaTotals();
    void openWtaTotalAfterStoredMonth();
    void helpers();

private:
    void fillFebruary();
    int count(const QString &sql, const QVariantList &binds = {}) { return scalar(m_db, sql, binds).toInt(); }

    // The test's own connection, for preparing and reading data; the calculator gets a separate
    // one in init.
    QSqlDatabase m_db;
    AttenMonthCalculator *m_calc = nullptr;
};

void TestAttenMonth::initTestCase()
{
    KD_SETUP_DB(m_db, "attenmonth");
}

void TestAttenMonth::init()
{
    reset(m_db);
    // A new calculator drops what the old one held from the test before, such as its error,
    // administrator and settings. The pointer is null before the first test, which delete allows.
    delete m_calc;
    m_calc = new AttenMonthCalculator(this);
    // workListAndRefusals looks this connection up by its name to put a transaction around the
    // calculator's writes.
    m_calc->setDB(TestDb::open(m_db.databaseName(), "amc"));
    // This text must come back in the acv column of the month record.
    m_calc->setKalvetVersion("3.6.2.0");
}

// February 2024 of person 1 (group 1: Saturday and Sunday free, holidays count in the fund):
// Thu 1 and Fri 2 worked, Sat 3 worked on a free day, Sun 4 free, Mon 5 a holiday, Tue 6
// marked for recalculation, Wed 7 worked and not yet checked.
void TestAttenMonth::fillFebruary()
{
    // 96 is 32 + 64, two set bits for two free days; helpers checks the same mask as a five-day
    // week.
    addGroup(m_db, 1, "days, holiday", {96, 1});
    addPerson(m_db, 1, 1, day(2023, 1, 1));
    exec(m_db, "INSERT INTO holidays (hid, `date`, name, freeDay, rid) VALUES (9001, ?, 'h', 1, 1)", {day(2024, 2, 5)});
    // February's running total starts from this 1000: 1000 - 900 = 100.
    exec(m_db, "INSERT INTO atten_month (uid, month, status, wtaTotal) VALUES (1, 202401, 0, 1000)");
    addDay(m_db, 1, day(2024, 2, 1), {{"fond", 28800}, {"work", 30000}, {"total", 30600}, {"lunch", 1800},
                                      {"diff", 1200}, {"saldo", 1200}, {"vouchers", 1}, {"bonus", 100},
                                      {"wta", 600}, {"ok", 1}, {"lock", 2}, {"editor", 2}});
    // acWta adjusts the day's value here: -1800 + 300 = -1500. With the 600 of the day before, the
    // month gets wta -900, wtaPlus 600 and wtaMinus 1500.
    addDay(m_db, 1, day(2024, 2, 2), {{"fond", 28800}, {"work", 27000}, {"total", 28000}, {"lunch", 1800},
                                      {"diff", -1800}, {"saldo", -600}, {"vouchers", 1}, {"night", 3600},
                                      {"wta", -1800}, {"acWta", 300}, {"manOvertime", 8}, {"readBegin", 3600},
                                      {"readEnd", 7200}, {"wore", 1800}, {"ok", 1}, {"editor", 2},
                                      {"edited", 1700000000}});
    addDay(m_db, 1, day(2024, 2, 3), {{"freeDay", 1}, {"work", 7200}, {"total", 7200}, {"diff", 7200},
                                      {"saldo", 6600}, {"ok", 1}});
    addDay(m_db, 1, day(2024, 2, 4), {{"freeDay", 1}, {"ok", 1}});
    addDay(m_db, 1, day(2024, 2, 5), {{"freeDay", 1}, {"hid", 9001}, {"ok", 1}});
    // With ok -1 the day is still one of the 7 days, but its work and its wta of 999 stay out of
    // the month.
    addDay(m_db, 1, day(2024, 2, 6), {{"fond", 28800}, {"work", 28800}, {"total", 28800}, {"diff", 500},
                                      {"saldo", 7100}, {"wta", 999}, {"ok", -1}});
    addDay(m_db, 1, day(2024, 2, 7), {{"fond", 28800}, {"work", 28800}, {"total", 28800}, {"lunch", 1800},
                                      {"diff", 0}, {"saldo", 6600}, {"vouchers", 1}, {"ok", 2}});
    addDay(m_db, 1, day(2024, 2, 8), {{"fond", 28800}, {"work", 1}, {"ok", 3}});   // never selected
}

void TestAttenMonth::monthRecordByColumn()
{
    fillFebruary();
    QVERIFY(m_calc->createAttenMonthRecord(1, 202402, false));
    // The expected work is 30000 + 27000 + 7200 + 28800 = 93000 and the break three times 1800,
    // both without the marked Tuesday. The expected diff does include it: 1200 - 1800 + 7200 + 500
    // + 0 = 7100.
    const QVariantMap r = row(m_db, "SELECT * FROM atten_month WHERE uid=1 AND month=202402");

    // Worked out by hand from the rules of the monthly record.
    const QList<QPair<const char *, QVariant>> expected{
        {"uid", 1}, {"month", 202402}, {"gid", 1}, {"status", 1}, {"days", 7}, {"locks", 2}, {"oks", 5},
        {"checks", 1}, {"fond", 115200}, {"work", 93000}, {"vouchers", 3.0}, {"diff", 7100}, {"saldo", 6600},
        {"saldo_p", 0}, {"saldo_c", 0}, {"editorID", QVariant()}, {"edited", 1700000000}, {"refFund", 0},
        {"night", 3600}, {"break", 5400}, {"bonus", 100}, {"workDays", 3}, {"holidays", 1}, {"wFond", 144000},
        {"ref_workDays", 3}, {"ref_holidays", 1}, {"ref_wFond", 0}, {"ref_fond", 0}, {"curSaldo", 6600},
        {"planSaldo", 0}, {"totalSaldo", 6600}, {"workDaysVal", 114600}, {"day6sum", 7200}, {"day7sum", 0},
        {"holidayFond", 28800}, {"holidaySum", 0}, {"wta", -900}, {"wtaPlus", 600}, {"wtaMinus", 1500},
        {"wtaTotal", 100}, {"readiness", 3600}, {"readWorked", 1800}, {"acv", "3.6.2.0"}};
    // A column added to the calculator fails here until its expected value is listed above.
    QCOMPARE(expected.size(), AttenMonthCalculator::columns().size());
    // The computed record has every column, the engine version too; a month without days has no group.
    const QVariantMap collected = m_calc->collectAttenMonthData(1, 202402);
    QStringList names = AttenMonthCalculator::columns();
    names.sort();
    QCOMPARE(QStringList(collected.keys()), names);
    QCOMPARE(collected.value("acv").toString(), QStringLiteral("3.6.2.0"));
    QVERIFY(!m_calc->collectAttenMonthData(1, 202405).contains("gid"));
    QCOMPARE(m_calc->collectAttenMonthData(1, 202405).size(), AttenMonthCalculator::MonthWidth - 1);
    for (const auto &e : expected) {
        // Doubles are compared with a tolerance and other values as text, because the database
        // driver may return another type than the literal in the table.
        const QVariant got = r.value(e.first);
        if (e.second.isNull())
            QVERIFY2(got.isNull(), e.first);
        else if (e.second.typeId() == QMetaType::Double)
            QVERIFY2(qFuzzyCompare(got.toDouble(), e.second.toDouble()), e.first);
        else
            QVERIFY2(got.toString() == e.second.toString(),
                     qPrintable(QStringLiteral("%1: %2 != %3").arg(e.first, got.toString(), e.second.toString())));
    }

    // Its locked day gave the month status 1, so only a forced rebuild touches it; with
    // unchanged days it is the same row.
    const QVariant id = r.value("id");
    QVERIFY(!m_calc->createAttenMonthRecord(1, 202402, false));
    QVERIFY(m_calc->createAttenMonthRecord(1, 202402, true));
    const QVariantMap again = row(m_db, "SELECT * FROM atten_month WHERE uid=1 AND month=202402");
    // The whole row is compared, edited included: without an administrator a rebuild keeps the
    // 1700000000 taken from the days and does not put in the current time.
    QCOMPARE(again, r);
    QCOMPARE(again.value("id"), id);

    // Stamped with the administrator.
    m_calc->setUseAdminId(true, 5);
    QVERIFY(m_calc->createAttenMonthRecord(1, 202402, true));
    QCOMPARE(scalar(m_db, "SELECT editorID FROM atten_month WHERE uid=1 AND month=202402").toUInt(), 5u);
    // With an administrator set, edited is the time of the rebuild; a minute is allowed for the
    // run and for clock differences.
    QVERIFY(qAbs(scalar(m_db, "SELECT edited FROM atten_month WHERE uid=1 AND month=202402").toLongLong()
                 - QDateTime::currentSecsSinceEpoch()) < 60);
}

void TestAttenMonth::totalSaldoModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("totalSaldo");
    // Modes 1 and 2: work 93000 + saldo intervals 7200 + one credited holiday 28800 - fund 115200.
    QTest::newRow("saldo and plan") << 0 << 6600;
    QTest::newRow("overall minus fund") << 1 << 13800;
    QTest::newRow("overall minus reference or fund") << 2 << 13800;
    QTest::newRow("other: saldo") << 7 << 6600;
}

void TestAttenMonth::totalSaldoModes()
{
    QFETCH(int, mode);
    QFETCH(int, totalSaldo);
    fillFebruary();
    // The mode is read from the vars table, so it has to be stored before the record is built.
    setVar(m_db, "attendanceMonthSaldoMode", mode);
    // The test runs once for each mode, so IGNORE keeps a row that is already present from failing
    // the insert.
    exec(m_db, "INSERT IGNORE INTO inters (iid, name, shortcut, saldo) VALUES (906, 't906', 'q906', 1), "
               "(907, 't907', 'q907', 0)");
    // A saldo interval from the last evening of January counts whole; deleted and other ones do not.
    exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (1, 906, ?, 7200, 0), "
               "(1, 906, ?, 600, 1), (1, 907, ?, 600, 0), (1, 906, ?, 600, 0)",
         {day(2024, 1, 31) + 82800, day(2024, 2, 9), day(2024, 2, 9), day(2024, 3, 1)});
    QVERIFY(m_calc->createAttenMonthRecord(1, 202402, false));
    QCOMPARE(scalar(m_db, "SELECT totalSaldo FROM atten_month WHERE uid=1 AND month=202402").toInt(), totalSaldo);
    // The stored number is kept as it is, even 7, which gives the same result as the plain saldo.
    QCOMPARE(m_calc->saldoMode(), quint8(mode));
    // The first interval runs from 23:00 on 31 January to 01:00. It is not cut at midnight, which
    // would leave 3600, and the three intervals of 600 add nothing.
    QCOMPARE(m_calc->getOveralSaldoSum(1, 202402), 7200u);
}

void TestAttenMonth::closedMonthOnlyWhenForced()
{
    fillFebruary();
    // These days can't give a count of 99, so that value shows whether the row was rewritten.
    exec(m_db, "INSERT INTO atten_month (uid, month, status, days, locks) VALUES (1, 202402, 2, 99, 198)");
    QVERIFY(!m_calc->checkAttenMonthStatus(1, 202402));
    QVERIFY(m_calc->checkAttenMonthStatus(1, 202401));
    // January has status 0 and May has no record at all; both may be written without force.
    QVERIFY(m_calc->checkAttenMonthStatus(1, 202405));
    QVERIFY(!m_calc->createAttenMonthRecord(1, 202402, false));
    QCOMPARE(count("SELECT days FROM atten_month WHERE uid=1 AND month=202402"), 99);
    QVERIFY(m_calc->createAttenMonthRecord(1, 202402, true));
    const QVariantMap r = row(m_db, "SELECT days, status FROM atten_month WHERE uid=1 AND month=202402");
    QCOMPARE(r.value("days").toInt(), 7);
    // The forced rebuild sets the status anew as well: 2 becomes the 1 that the locked day gives.
    QCOMPARE(r.value("status").toInt(), 1);
}

// A standby whose end is before its begin runs over midnight: it is the day's standby up to
// its end on the next day, measured from the stored day's midnight as the calculation places
// it (so a day of 23 or 25 hours gives one hour less or more).
void TestAttenMonth::standbyAcrossMidnight_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<uint>("begin");
    QTest::addColumn<uint>("end");
    QTest::addColumn<uint>("readiness");

    QTest::newRow("same day") << QDate(2024, 2, 2) << 3600u << 7200u << 3600u;
    QTest::newRow("22:00-06:00") << QDate(2024, 2, 2) << 79200u << 21600u << 28800u;
    // An end above 86400 is already counted from the first midnight: 108000 - 79200 = 28800, the
    // same as an end of 21600 on the next day.
    QTest::newRow("22:00-30:00") << QDate(2024, 2, 2) << 79200u << 108000u << 28800u;
    // An end of 0 is below the begin, so it means the next midnight: 86400 - 79200 = 7200.
    QTest::newRow("to midnight") << QDate(2024, 2, 2) << 79200u << 0u << 7200u;
    // 30 March itself has 24 hours, so the end lies 86400 + 21600 = 108000 after its midnight and
    // the result is the usual 28800, although the clock changes during that night.
    QTest::newRow("night before spring change") << QDate(2024, 3, 30) << 79200u << 21600u << 28800u;
    // The month's last day: only the hour before midnight is March's (the standby is 7 hours).
    QTest::newRow("23-hour day") << QDate(2024, 3, 31) << 79200u << 21600u << 3600u;
    // This day has 90000 seconds: 90000 + 21600 - 79200 = 32400. The day in the row above has
    // 82800, so 82800 - 79200 = 3600 falls in March. Both rows need a time zone that changes its
    // clock on these dates.
    QTest::newRow("25-hour day") << QDate(2024, 10, 27) << 79200u << 21600u << 32400u;
    QTest::newRow("empty") << QDate(2024, 2, 2) << 0u << 0u << 0u;
    // Equal times mean no standby, not one of 24 hours.
    QTest::newRow("begin equals end") << QDate(2024, 2, 2) << 3600u << 3600u << 0u;
}

void TestAttenMonth::standbyAcrossMidnight()
{
    QFETCH(QDate, date);
    QFETCH(uint, begin);
    QFETCH(uint, end);
    QFETCH(uint, readiness);
    addGroup(m_db, 1);
    addPerson(m_db, 1, 1, day(2023, 1, 1));
    const uint midnight = day(date.year(), date.month(), date.day());
    // wore reaches readWorked in each row, even where the standby itself has no length.
    addDay(m_db, 1, midnight, {{"readBegin", begin}, {"readEnd", end}, {"wore", 1800}, {"ok", 1}});
    // A same-day standby on another day of the month adds to it.
    addDay(m_db, 1, day(date.year(), date.month(), 10), {{"readBegin", 3600}, {"readEnd", 5400}, {"ok", 1}});
    const uint month = uint(date.year() * 100 + date.month());
    QVERIFY2(m_calc->createAttenMonthRecord(1, month, false), qPrintable(m_calc->lastError().text()));
    const QVariantMap r = row(m_db, "SELECT readiness, readWorked FROM atten_month WHERE uid=1 AND month=?", {month});
    // The added 1800 is the standby of the tenth, 5400 - 3600.
    QCOMPARE(r.value("readiness").toUInt(), readiness + 1800);
    QCOMPARE(r.value("readWorked").toUInt(), 1800u);
}

// The standby counts on the days the month's other sums count: a day marked for recalculation
// (its night into the month's first day too) adds neither standby nor work.
void TestAttenMonth::standbyOnlyOnCountedDays()
{
    addGroup(m_db, 1);
    addPerson(m_db, 1, 1, day(2023, 1, 1));
    // If this day counted, the part from midnight to 06:00 would bring 21600 into February.
    addDay(m_db, 1, day(2024, 1, 31), {{"readBegin", 79200}, {"readEnd", 21600}, {"ok", -1}});
    addDay(m_db, 1, day(2024, 2, 5), {{"readBegin", 3600}, {"readEnd", 5400}, {"work", 100}, {"ok", 1}});
    addDay(m_db, 1, day(2024, 2, 6), {{"readBegin", 3600}, {"readEnd", 10800}, {"wore", 1800}, {"work", 200}, {"ok", -1}});
    QVERIFY2(m_calc->createAttenMonthRecord(1, 202402, false), qPrintable(m_calc->lastError().text()));
    const QVariantMap r = row(m_db, "SELECT readiness, readWorked, `work` FROM atten_month WHERE uid=1 AND month=202402");
    QCOMPARE(r.value("work").toUInt(), 100u);
    // Just 5 February is left: 5400 - 3600 = 1800. The marked sixth would have added 7200 here and
    // 1800 to readWorked.
    QCOMPARE(r.value("readiness").toUInt(), 1800u);
    QCOMPARE(r.value("readWorked").toUInt(), 0u);
}

void TestAttenMonth::workListAndRefusals()
{
    fillFebruary();
    addDay(m_db, 1, day(2023, 12, 4), {{"ok", 1}});
    QSignalSpy progress(m_calc, &AttenMonthCalculator::createAttenMonthRecordsProgress);
    // An empty list gives -1 and no signal. A list with nothing but person 0 is a finished run
    // instead: 0 months written and one closing signal.
    QCOMPARE(m_calc->createAttenMonthRecords({}, false), -1);
    QVERIFY(progress.isEmpty());

    QCOMPARE(m_calc->createAttenMonthRecords({{0, {202401}}}, false), 0);
    QCOMPARE(progress.size(), 1);
    QCOMPARE(progress.takeFirst(), QVariantList({0u, 0u, 0u, 0u}));

    // Months in ascending order, 0 skipped, a month whose days all have ok >= 3 refused.
    QCOMPARE(m_calc->createAttenMonthRecords({{1, {0, 202402, 202312, 202403}}}, false), 2);
    // Dropping the 0 leaves three months. A refused month still has its signal, so with the
    // closing one there are four.
    QCOMPARE(progress.size(), 4);
    QCOMPARE(progress.at(0), QVariantList({0u, 3u, 1u, 202312u}));
    QCOMPARE(progress.at(1), QVariantList({1u, 3u, 1u, 202402u}));
    QCOMPARE(progress.at(2), QVariantList({2u, 3u, 1u, 202403u}));
    // The closing signal has the number of written months in the place of the person, and 0 for
    // the month.
    QCOMPARE(progress.at(3), QVariantList({3u, 3u, 2u, 0u}));

    // A month the database refuses is left as it was and not counted; the months around it are
    // written, the one after it building on what is stored before it, and the error says why.
    addDay(m_db, 1, day(2024, 3, 4), {{"wta", 50}, {"ok", 1}});
    // The records must go before the unforced call: February has status 1 from its locked day and
    // would be refused before the database gets to see it.
    exec(m_db, "DELETE FROM atten_month WHERE month IN (202312, 202402, 202403)");
    QVERIFY(exec(m_db, "CREATE TRIGGER t_test_fail BEFORE INSERT ON atten_month FOR EACH ROW "
                       "IF NEW.month = 202402 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF"));
    progress.clear();
    // Kept in a variable so that the trigger is dropped before a failing QCOMPARE can leave the
    // function.
    const int written = m_calc->createAttenMonthRecords({{1, {202402, 202312, 202403}}}, false);
    exec(m_db, "DROP TRIGGER t_test_fail");
    QCOMPARE(written, 2);
    QCOMPARE(progress.last(), QVariantList({3u, 3u, 2u, 0u}));
    // March was written after the failure, yet the error reported at the end is still February's.
    QVERIFY(m_calc->lastError().text().contains(QLatin1String("refused")));
    QCOMPARE(count("SELECT COUNT(*) FROM atten_month WHERE uid=1 AND month IN (202312, 202403)"), 2);
    QCOMPARE(count("SELECT COUNT(*) FROM atten_month WHERE uid=1 AND month=202402"), 0);
    const auto marchTotal = [this] {
        return scalar(m_db, "SELECT wtaTotal FROM atten_month WHERE uid=1 AND month=202403").toInt();
    };
    const int withoutFebruary = marchTotal();
    // 50 is March's own daily value. With no February record, the total is built from what else is
    // stored before March.
    QCOMPARE(withoutFebruary, m_calc->calculateWtaTotal(1, 202403, 50));

    QCOMPARE(m_calc->createAttenMonthRecords({{1, {202402, 202312, 202403}}}, false), 3);
    // A run without failures clears the error of the run before.
    QVERIFY(!m_calc->lastError().isValid());
    // February now stores 1000 - 900 = 100, so March must come to 150.
    QCOMPARE(marchTotal(), scalar(m_db, "SELECT wtaTotal FROM atten_month WHERE uid=1 AND month=202402").toInt() + 50);
    QVERIFY(marchTotal() != withoutFebruary);

    // Inside a caller's transaction the first failure fails the call, and the caller's rollback
    // keeps every month as it was.
    QVERIFY(exec(m_db, "UPDATE atten_month SET days = 99 WHERE uid = 1"));
    // The three rows exist by now and a rebuild updates them, so this trigger watches UPDATE
    // instead of INSERT.
    QVERIFY(exec(m_db, "CREATE TRIGGER t_test_fail BEFORE UPDATE ON atten_month FOR EACH ROW "
                       "IF NEW.month = 202402 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF"));
    // This is the calculator's connection; a transaction on m_db would not cover its writes.
    QSqlDatabase own = QSqlDatabase::database("amc");
    QVERIFY(own.transaction());
    m_calc->setInOuterTransaction(true);
    // Forced, because February has status 1. December comes first in order, so its row is already
    // rewritten when February fails: the 0 reports a failed call, and it is the rollback that
    // restores December.
    QCOMPARE(m_calc->createAttenMonthRecords({{1, {202402, 202312, 202403}}}, true), 0);
    m_calc->setInOuterTransaction(false);
    QVERIFY(m_calc->lastError().text().contains(QLatin1String("refused")));
    QVERIFY(own.rollback());
    // Dropped after the rollback, since MySQL makes the drop wait while an open transaction still
    // uses the table.
    exec(m_db, "DROP TRIGGER t_test_fail");
    QCOMPARE(count("SELECT COUNT(*) FROM atten_month WHERE uid=1 AND month IN (202312, 202402, 202403) AND days = 99"), 3);
}

// Without its settings the calculator writes nothing rather than months built on the defaults.
void TestAttenMonth::settingsUnreadable()
{
    fillFebruary();
    setVar(m_db, "attendanceMonthSaldoMode", 7);
    QVERIFY(exec(m_db, "RENAME TABLE vars TO vars_away"));
    const bool written = m_calc->createAttenMonthRecord(1, 202402, false);
    // Renamed back before the checks: a failing QVERIFY returns at once and would leave the next
    // tests without the table.
    QVERIFY(exec(m_db, "RENAME TABLE vars_away TO vars"));
    QVERIFY(!written);
    QVERIFY(m_calc->lastError().isValid());
    QCOMPARE(count("SELECT COUNT(*) FROM atten_month WHERE uid=1 AND month=202402"), 0);
    QVERIFY(m_calc->createAttenMonthRecord(1, 202402, false));
    // Finding the stored 7 shows that the second call read the table again; the failed read did
    // not settle the calculator on its defaults.
    QCOMPARE(m_calc->saldoMode(), quint8(7));
}

void TestAttenMonth::absentMonths()
{
    fillFebruary();
    // Inserted by hand instead of with addDay, to get a day whose month is NULL.
    exec(m_db, "INSERT INTO atten (uid, `date`, month, ok) VALUES (1, ?, NULL, 1)", {day(2024, 4, 2)});
    QSignalSpy progress(m_calc, &AttenMonthCalculator::createAttenMonthRecordsProgress);
    QCOMPARE(m_calc->createAbsentAttenMonthRecords(), 1);   // February (the NULL month is no month)
    QCOMPARE(count("SELECT COUNT(*) FROM atten_month WHERE uid=1 AND month=202402"), 1);
    progress.clear();
    // A second run finds nothing to build and, unlike a run with work, sends no closing signal.
    QCOMPARE(m_calc->createAbsentAttenMonthRecords(), 0);
    QVERIFY(progress.isEmpty());
}

void TestAttenMonth::openWtaTotals()
{
    addGroup(m_db, 1);
    addPerson(m_db, 5, 1, day(2023, 1, 1));
    addPerson(m_db, 9, 1, day(2023, 1, 1));
    // Person 5 has a stored October to build on, while person 9 has no record before the open
    // December.
    exec(m_db, "INSERT INTO atten_month (uid, month, wtaTotal) VALUES (5, 202310, 100), (5, 202311, NULL), "
               "(5, 202312, NULL), (9, 202312, NULL)");
    addDay(m_db, 5, day(2023, 11, 6), {{"wta", 10}});
    addDay(m_db, 5, day(2023, 12, 6), {{"wta", 20}, {"acWta", 5}, {"manOvertime", 8}});
    addDay(m_db, 9, day(2023, 10, 6), {{"wta", 3}});
    addDay(m_db, 9, day(2023, 12, 6), {{"wta", 30}});
    QSignalSpy progress(m_calc, &AttenMonthCalculator::calculateAbsentWtaTotalProgress);
    QCOMPARE(m_calc->calculateAbsentWtaTotal(), 3);
    const auto total = [this](uint uid, uint month) {
        return scalar(m_db, "SELECT wtaTotal FROM atten_month WHERE uid=? AND month=?", {uid, month}).toInt();
    };
    // 100 + 10 = 110, and December builds on this new total: 110 + 20 + 5 = 135. A person's open
    // months therefore have to be filled in ascending order.
    QCOMPARE(total(5, 202311), 110);
    QCOMPARE(total(5, 202312), 135);           // the adjusted value counts as in the month record
    // With no earlier record the daily values are summed, October's included: 3 + 30 = 33.
    QCOMPARE(total(9, 202312), 33);
    QCOMPARE(progress.size(), 4);
    QCOMPARE(progress.at(0), QVariantList({0, 3, 5u, 202311u}));
    QCOMPARE(progress.at(2), QVariantList({2, 3, 9u, 202312u}));
    // The closing signal has zeros for person and month; unlike the one for month records, it does
    // not carry a count.
    QCOMPARE(progress.at(3), QVariantList({3, 3, 0u, 0u}));
    progress.clear();
    QCOMPARE(m_calc->calculateAbsentWtaTotal(), 0);
    QVERIFY(progress.isEmpty());

    // A failing batch leaves every total open.
    exec(m_db, "UPDATE atten_month SET wtaTotal=NULL WHERE month > 202310");
    // The totals are opened before this trigger exists, because it would refuse that update for
    // person 9 too.
    QVERIFY(exec(m_db, "CREATE TRIGGER t_test_fail BEFORE UPDATE ON atten_month FOR EACH ROW "
                       "IF NEW.uid = 9 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF"));
    // Person 9 comes last, so the two totals of person 5 are already set when the write fails and
    // have to be undone with it. The negative result tells a failed batch from the 0 of an empty
    // one.
    QCOMPARE(m_calc->calculateAbsentWtaTotal(), -3);
    exec(m_db, "DROP TRIGGER t_test_fail");
    QCOMPARE(count("SELECT COUNT(*) FROM atten_month WHERE wtaTotal IS NULL"), 3);
}

void TestAttenMonth::openWtaTotalAfterStoredMonth()
{
    // September and November open, October stored between them, December open after a month
    // without a record: each starts from what lies before it.
    addGroup(m_db, 1);
    addPerson(m_db, 7, 1, day(2023, 1, 1));
    exec(m_db, "INSERT INTO atten_month (uid, month, wtaTotal) VALUES (7, 202309, NULL), (7, 202310, 500), "
               "(7, 202311, NULL), (7, 202401, NULL)");
    addDay(m_db, 7, day(2023, 9, 6), {{"wta", 40}});
    addDay(m_db, 7, day(2023, 10, 6), {{"wta", 60}});
    addDay(m_db, 7, day(2023, 11, 6), {{"wta", 7}});
    addDay(m_db, 7, day(2023, 12, 6), {{"wta", 11}});
    addDay(m_db, 7, day(2024, 1, 8), {{"wta", 13}});
    QCOMPARE(m_calc->calculateAbsentWtaTotal(), 3);
    const auto total = [this](uint month) {
        return scalar(m_db, "SELECT wtaTotal FROM atten_month WHERE uid=7 AND month=?", {month}).toInt();
    };
    QCOMPARE(total(202309), 40);
    // October's stored 500 is taken as it stands: 500 + 7, not the daily sum 40 + 60 + 7 = 107.
    QCOMPARE(total(202311), 507);
    // With no December record, the total is the sum of the daily values from September on, 131.
    // The stored 500 of October plays no part, as the month directly before decides.
    QCOMPARE(total(202401), 40 + 60 + 7 + 11 + 13);
}

void TestAttenMonth::helpers()
{
    // Each set bit of the mask is a free day: 96 has two, 127 has seven and 0 has none, which
    // leaves 5, 0 and 7 working days.
    QCOMPARE(m_calc->workingDaysInWeek(96), quint8(5));
    QCOMPARE(m_calc->workingDaysInWeek(127), quint8(0));
    QCOMPARE(m_calc->workingDaysInWeek(0), quint8(7));
    // 90061 is 86400 + 3600 + 60 + 1. With true the whole day is dropped and the hours are 01;
    // with false they run on to 25. The second argument is the number of parts shown.
    QCOMPARE(m_calc->tsToTimeString(90061, 3, true), QStringLiteral("01:01:01"));
    QCOMPARE(m_calc->tsToTimeString(90061, 3, false), QStringLiteral("25:01:01"));
    QCOMPARE(m_calc->tsToTimeString(-3661, 2, false), QStringLiteral("-01:01"));
    // With a single part the result is the hours alone, without the minus sign.
    QCOMPARE(m_calc->tsToTimeString(-3661, 1, false), QStringLiteral("01"));
    // The month before January is December of the year before.
    addGroup(m_db, 1);
    addPerson(m_db, 1, 1, day(2023, 1, 1));
    exec(m_db, "INSERT INTO atten_month (uid, month, wtaTotal) VALUES (1, 202312, 70)");
    // Subtracting 1 from 202401 would give 202400, which has no record; 70 + 5 = 75 shows that
    // 202312 was found.
    QCOMPARE(m_calc->calculateWtaTotal(1, 202401, 5), 75);
}

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestAttenMonth)
#include "tst_attenmonth.moc"
