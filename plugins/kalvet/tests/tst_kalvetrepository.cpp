/*
 * Checks KalvetRepository against a real MySQL database: tests seed rows over the connection m_db,
 * run the repository over a connection of its own, and compare what it returns and what m_db then
 * reads. Since the two are separate sessions, rows the repository wrote are seen here only once
 * they are committed. The tables are reset before every test, so a test relies on nothing an
 * earlier one left. Several tests plant a trigger that refuses one kind of statement, or kill the
 * session, to prove that a unit of writes is undone as a whole. A few tests also drive the funds
 * repository, the month calculator and the preview's repository where these share a connection,
 * data or log lines.
 */
#include <QtTest>

#include "funds/attenmonthcalculator.h"
#include "funds/fundsrepository.h"
#include "preview/kalvetrepositoryip.h"
#include "repository/kalvetrepository.h"
#include "tst_kalvetrepository_db.h"

using namespace KdTest;

// Qt Test runs the private slots in the order declared here, and a slot named like a test with
// _data appended supplies that test's rows. newRepo() and count() stand outside the slots section,
// so they are helpers and are not run as tests.
class TestKalvetRepository : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void dbVersionAndSettings_data();
    void dbVersionAndSettings();
    void peopleDue();
    void peopleDueFilter_data();
    void peopleDueFilter();
    void calcLockIsTakenAtomically();
    void saveRules();
    void failingStatementLeavesNothing();
    void nightStandbyAndRefusedMonth();
    void groupMonthsFromPlan();
    void deleteOverTimeAtContractEnd();
    void deleteUnderTimeAtContractBegin();
    void deletesRollBackTogether();
    void cleanUpFindsEachTableAlone_data();
    void cleanUpFindsEachTableAlone();
    void adrsOutsideContract();
    void historyReads();
    void wtaAtDayStart();
    void adrUpsertKeepsLocked();
    void groupsWithShifts();
    void plans();
    void sharedConnectionKeptAcrossJobs();
    void statementsRecoverAfterReconnect();
    void neighboursWriteWithoutWaiting();
    void failedUnitLeavesPersonDue_data();
    void failedUnitLeavesPersonDue();
    void logLinesNameTheOperation();

private:
    // The test object becomes the parent, but callers hold the result in a QScopedPointer and so
    // delete it at the end of their scope; a QObject leaves its parent when destroyed, so it is
    // not deleted twice. Tests that need two sessions at once pass a different connection name for
    // each repository.
    KalvetRepository *newRepo(const QString &connection = QStringLiteral("repo"));
    // Also reads a single integer column, as in "SELECT work ...". A NULL converts to 0 here, so a
    // check that must tell NULL from 0 has to use row() with isNull(), or IS NULL in the
    // statement.
    int count(const QString &sql, const QVariantList &binds = {}) { return scalar(m_db, sql, binds).toInt(); }
    QSqlDatabase m_db;
};

void TestKalvetRepository::initTestCase()
{
    KD_SETUP_DB(m_db, "kalvetrepo");
}

// Runs before every test and before every row of a data-driven test, so rows may reuse the same
// uids and groups.
void TestKalvetRepository::init()
{
    reset(m_db);
}

KalvetRepository *TestKalvetRepository::newRepo(const QString &connection)
{
    auto *r = new KalvetRepository(this);
    QSqlDatabase src = TestDb::open(m_db.databaseName(), connection);
    r->setDatabase(src, true);
    return r;
}

void TestKalvetRepository::dbVersionAndSettings_data()
{
    QTest::addColumn<QString>("verDb");
    QTest::addColumn<QString>("thin");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("thinClient");
    // A null text means the row is left out of the table, which differs from a stored "0". Without
    // a version row getDbVersion() still answers, with "00.00.00".
    QTest::newRow("no rows") << QString() << QString() << "00.00.00" << false;
    QTest::newRow("thin") << "22.03.21" << "1" << "22.03.21" << true;
    QTest::newRow("not thin") << "22.03.21" << "0" << "22.03.21" << false;
}

void TestKalvetRepository::dbVersionAndSettings()
{
    QFETCH(QString, verDb);
    QFETCH(QString, thin);
    QFETCH(QString, version);
    QFETCH(bool, thinClient);
    if (!verDb.isNull())
        setVar(m_db, "ver_db", verDb);
    if (!thin.isNull())
        setVar(m_db, "T-TARVO", thin);
    setVar(m_db, "enableRegions", "1");
    QScopedPointer<KalvetRepository> r(newRepo());
    // The version is asked for before thinClient(). peopleDue() likewise calls getDbVersion()
    // again after changing T-TARVO, before it expects the new value to count.
    QCOMPARE(r->getDbVersion(), version);
    QCOMPARE(r->thinClient(), thinClient);

    // Asking for no names gives an empty result, not the whole table. Below, a name without a row
    // is left out of the hash rather than returned with an empty value, so two names asked for
    // give a size of 1.
    QVERIFY(r->loadSettings({}).isEmpty());
    const QHash<QString, QVariant> s = r->loadSettings({"enableRegions", "missing"});
    QCOMPARE(s.size(), 1);
    QCOMPARE(s.value("enableRegions").toString(), QStringLiteral("1"));
}

// Who is due, with which mark, and the lock age filter on the clock that writes the marks.
void TestKalvetRepository::peopleDue()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    addGroup(m_db, 1);
    // His own last-calculated day is 15 January, but the marked 5 January moves the start back:
    // the day before the marked one, 4 January, is expected.
    addPerson(m_db, 1, 1, day(2023, 1, 1), 0, day(2024, 1, 15));   // due, also has a marked day
    addPerson(m_db, 2, 1, day(2023, 1, 1), 0, day(2024, 1, 10));   // locked 600 s ago
    addPerson(m_db, 3, 1, day(2023, 1, 1), 0, day(2024, 2, 1));    // lock 1000 s old
    addPerson(m_db, 4, 1, day(2023, 1, 1), 0, day(2024, 1, 1));    // deleted
    addPerson(m_db, 5, 1, day(2023, 1, 1), 0, day(2024, 6, 1));    // calculated today, marked days
    addPerson(m_db, 6, 1, day(2023, 1, 1), day(2024, 1, 20), day(2024, 1, 20)); // contract over
    // Person 2's mark belongs to a process that is still calculating; person 3's to none.
    QScopedPointer<KalvetRepository> owner(newRepo(QStringLiteral("owner")));
    QVERIFY(owner->setPersonCalc(2, uint(now - 600)));
    exec(m_db, "UPDATE people SET calc=? WHERE uid=3", {now - 1000});
    exec(m_db, "UPDATE people SET status=0 WHERE uid=4");
    // A fresh lct takes both out of the day's run. Person 5 stays due through his marked days,
    // while person 6, calculated up to the end of his contract and with no marked day, drops out.
    exec(m_db, "UPDATE people SET lct=UNIX_TIMESTAMP() WHERE uid IN (5, 6)");
    addDay(m_db, 1, day(2024, 1, 5), {{"ok", -1}});
    addDay(m_db, 5, day(2024, 2, 12), {{"ok", -1}});
    addDay(m_db, 5, day(2024, 2, 10), {{"ok", -1}});
    // Locked and manual days do not make a person due. Of the marks on 7, 8, 10 and 12 February
    // only the last two count, so person 5 starts from 9 February and not from the 6th or 7th.
    addDay(m_db, 5, day(2024, 2, 8), {{"ok", -1}, {"lock", 1}});
    addDay(m_db, 5, day(2024, 2, 7), {{"ok", -1}, {"man", 1}});

    QScopedPointer<KalvetRepository> r(newRepo());
    QList<PersonRecord> people;
    const uint limit = day(2024, 3, 1);
    const uint first = r->loadPeople4Calculation(limit, QString(), people);

    // A sorted map makes the comparison independent of the order in which the repository lists
    // people.
    QMap<uint, uint> marks;
    for (const PersonRecord &p : people)
        marks.insert(p.uid, p.lastCalc);
    QCOMPARE(marks.keys(), QList<uint>({1, 3, 5}));
    // The earliest marked day wins, also over the person's own mark.
    QCOMPARE(marks.value(1), day(2024, 1, 4));
    QCOMPARE(marks.value(3), day(2024, 2, 1));
    QCOMPARE(marks.value(5), day(2024, 2, 9));
    // The return value is the earliest start among the people found: the least of 4 January, 1
    // February and 9 February.
    QCOMPARE(first, day(2024, 1, 4));
    QVERIFY(r->lastDay() >= uint(QDate::currentDate().startOfDay().toSecsSinceEpoch()));

    // Chosen people: the same marks, person 5 due only by his marked days.
    people.clear();
    QCOMPARE(r->loadPeople4Calculation(limit, QStringLiteral("5,3,4"), people), day(2024, 2, 1));
    marks.clear();
    for (const PersonRecord &p : people)
        marks.insert(p.uid, p.lastCalc);
    QCOMPARE(marks.keys(), QList<uint>({3, 5}));
    QCOMPARE(marks.value(3), day(2024, 2, 1));
    QCOMPARE(marks.value(5), day(2024, 2, 9));

    // A thin client has no marked-day part.
    setVar(m_db, "T-TARVO", "1");
    // Asking for the version again makes the repository notice the changed T-TARVO row; the people
    // are then chosen as for a thin client.
    r->getDbVersion();
    people.clear();
    r->loadPeople4Calculation(limit, QString(), people);
    // Person 5 was due through his marked days alone, so without that part only 1 and 3 remain.
    QCOMPARE(people.size(), 2);

    // Nobody due: the midnight after the limit.
    exec(m_db, "UPDATE people SET status=0");
    // The limit is 1 March, so 2 March is returned: a start past the limit, which a caller can
    // tell from a real one.
    QCOMPARE(r->loadPeople4Calculation(limit, QString(), people), day(2024, 3, 2));
    QVERIFY(people.isEmpty());
}

void TestKalvetRepository::peopleDueFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QList<uint>>("expected");
    QTest::newRow("one") << "2" << QList<uint>{2};
    QTest::newRow("two") << "1, 3" << QList<uint>{1, 3};
    // The part that is no number becomes 0, and no person has that id, so the valid 3 beside it
    // still works and the filter does not fail as a whole.
    QTest::newRow("not a number is id 0") << "3,x" << QList<uint>{3};
    // There is no comma here, so the whole text is one entry and not a number, and nobody is
    // found. Pasted unparsed into a list in the statement, it would match all three people.
    QTest::newRow("text never reaches the statement") << "1) OR (1=1" << QList<uint>{};
}

void TestKalvetRepository::peopleDueFilter()
{
    QFETCH(QString, filter);
    QFETCH(QList<uint>, expected);
    addGroup(m_db, 1);
    for (uint uid : {1u, 2u, 3u})
        addPerson(m_db, uid, 1, day(2023, 1, 1), 0, day(2024, 1, 1));
    QScopedPointer<KalvetRepository> r(newRepo());
    QList<PersonRecord> people;
    r->loadPeople4Calculation(day(2024, 3, 1), filter, people);
    QList<uint> got;
    for (const PersonRecord &p : people)
        got << p.uid;
    // The order of the people found is not what is tested, so it is evened out before comparing.
    std::sort(got.begin(), got.end());
    QCOMPARE(got, expected);
}

// The mark in people.calc says that a person is being calculated, and it counts only while the
// session that set it lives. Two repositories on sessions of their own play two processes here,
// and a third one ends to show the mark lapsing.
void TestKalvetRepository::calcLockIsTakenAtomically()
{
    addGroup(m_db, 1);
    addPerson(m_db, 7, 1, day(2023, 1, 1));
    QScopedPointer<KalvetRepository> a(newRepo("lockA"));
    QScopedPointer<KalvetRepository> b(newRepo("lockB"));
    const uint now = uint(QDateTime::currentSecsSinceEpoch());

    QVERIFY(a->setPersonCalc(7, now));
    QCOMPARE(a->getPersonCalc(7), now);
    QVERIFY(!b->setPersonCalc(7, now + 10));       // another process holds a young mark
    QCOMPARE(b->getPersonCalc(7), now);
    // MySQL by default reports no affected rows when an update stores the value already there, so
    // success cannot be judged by that count alone: the owner repeating its mark must still get
    // true.
    QVERIFY(a->setPersonCalc(7, now));             // same value, no row changed: still its own mark
    QVERIFY(!b->setPersonCalc(7, now + 901));      // a living owner holds it whatever its age
    QVERIFY(b->setPersonCalc(7, 0));               // release
    // A release tells whether there was a mark to clear: the first returned true, this second one
    // finds none and returns false.
    QVERIFY(!b->setPersonCalc(7, 0));
    QVERIFY(a->setPersonCalc(7, now));
    QVERIFY(!a->setPersonCalc(999, now));          // no such person

    // A mark whose owner's session ended holds nobody, however young: a killed process leaves
    // its person free at once.
    addPerson(m_db, 8, 1, day(2023, 1, 1));
    {
        // This repository lives only to the end of the block. Its destruction ends the session, as
        // the death of a process would, without releasing the mark.
        QScopedPointer<KalvetRepository> c(newRepo("lockC"));
        QVERIFY(c->setPersonCalc(8, now));
        QVERIFY(!b->setPersonCalc(8, now + 1));
        QList<PersonRecord> due;
        b->loadPeople4Calculation(day(2024, 3, 1), QStringLiteral("8"), due);
        QVERIFY(due.isEmpty());
    }
    // The server ends a closed session a moment later, so the value is polled instead of being
    // read once.
    QTRY_COMPARE(b->getPersonCalc(8), 0u);
    // The column still holds the old time although getPersonCalc() has just answered 0. The raw
    // value therefore does not prove that a person is taken; what counts is whether its owner's
    // session lives.
    QCOMPARE(count("SELECT calc FROM people WHERE uid=8"), int(now));
    QList<PersonRecord> due;
    b->loadPeople4Calculation(day(2024, 3, 1), QStringLiteral("8"), due);
    QCOMPARE(due.size(), 1);
    QVERIFY(b->setPersonCalc(8, now + 1));
    QVERIFY(b->setPersonCalc(8, 0));

    // Marked calculated: the mark is freed, lastCalc moved, balance and account stored.
    addDay(m_db, 7, day(2024, 1, 9), {{"saldo", 3600}});
    // Ends a calculation in one step. The balance of 3600 comes from the day row of 9 January
    // added above, since the call passes only the last-calculated day and the account of -120.
    a->setPersonAfterCalc(7, day(2024, 1, 10), -120);
    const QVariantMap p = row(m_db, "SELECT calc, lastCalc, wta, saldo, lct FROM people WHERE uid=7");
    QCOMPARE(p.value("calc").toUInt(), 0u);
    QCOMPARE(p.value("lastCalc").toUInt(), day(2024, 1, 10));
    QCOMPARE(p.value("wta").toInt(), -120);
    QCOMPARE(p.value("saldo").toInt(), 3600);
    // The server writes lct by its clock and the test compares with its own, so a minute of
    // difference is allowed.
    QVERIFY(qAbs(p.value("lct").toLongLong() - QDateTime::currentSecsSinceEpoch()) < 60);
    QVERIFY(a->setPersonWta(7, 50));
    QCOMPARE(a->getPersonWta(7), 50u);
    // The balance already stored is stored; a person who does not exist is not.
    QVERIFY(a->setPersonWta(7, 50));
    // Together with the call above this fixes the meaning of the result: storing 50 over 50
    // changes no row yet counts as done, while an unknown uid does not, although both affect no
    // rows.
    QVERIFY(!a->setPersonWta(99999, 50));

    // Marks renewed by their owner are freed by one release.
    QVERIFY(a->setPersonCalc(7, now));
    // The owner takes the person twice without a release in between. If each taking needed a
    // release of its own, the single setPersonAfterCalc() below would leave him held and the other
    // session would be refused.
    QVERIFY(a->setPersonCalc(7, now + 1));
    a->setPersonAfterCalc(7, day(2024, 1, 10), -120);
    QVERIFY(b->setPersonCalc(7, now + 2));
    QVERIFY(b->setPersonCalc(7, 0));
}

// Saves one map with a day for each storage rule and then reads the rows back column by column.
// February 2024 holds the special cases, while the current month holds the horizon case, because
// lastDay() depends on today's date.
void TestKalvetRepository::saveRules()
{
    addGroup(m_db, 1);
    addPerson(m_db, 1, 1, day(2023, 1, 1));
    // The stored work of 100 differs from the 9999 the map will bring for this day, so an
    // overwrite of the locked row would show.
    addDay(m_db, 1, day(2024, 2, 5), {{"lock", 1}, {"work", 100}, {"fond", 28800}});
    // With no months ahead the horizon is the last day of the current month, which is what
    // calculateLastDay() must find.
    setVar(m_db, "attenPlusMonths", "0");

    QScopedPointer<KalvetRepository> r(newRepo());
    r->calculateLastDay();
    const QDate today = QDate::currentDate();
    const uint lastDay = day(today.year(), today.month(), today.daysInMonth());
    QCOMPARE(r->lastDay(), lastDay);

    // A plain worked day as the starting point: 08:00 to 16:00 is 28800 seconds, equal to the
    // fund, on shift 1. The cases below change only what their rule is about.
    auto rec = [](uint date) {
        AttenRecord a;
        a.uid = 1;
        a.date = date;
        a.dayDate = QDateTime::fromSecsSinceEpoch(date).date();
        a.dom = quint8(a.dayDate.day());
        a.dow = quint8(a.dayDate.dayOfWeek());
        a.fond = 28800;
        a.entry = date + 8 * 3600;
        a.leave = date + 16 * 3600;
        a.total = a.work = 28800;
        a.shift = 1;
        a.ok = 1;
        return a;
    };
    QMap<uint, AttenRecord> m;
    // Its ok is 0 and its shift 2, yet the stored row must read ok 1 and shift NULL: a free day
    // without work is written by a rule of its own and not field by field.
    AttenRecord free = rec(day(2024, 2, 3));        // Saturday without work
    free.freeDay = true;
    free.fond = free.total = free.work = 0;
    free.entry = free.leave = 0;
    free.ok = 0;
    free.shift = 2;
    m.insert(free.date, free);
    AttenRecord locked = rec(day(2024, 2, 5));      // stored row is locked
    locked.work = 9999;
    m.insert(locked.date, locked);
    // Zero entry and leave together with present: the entry is to be stored as 0 and the leave as
    // NULL, and the shift is kept. The absent day after it differs in having no presence, which
    // turns its entry and shift into NULL.
    AttenRecord present = rec(day(2024, 2, 6));
    present.entry = 0;
    present.leave = 0;
    present.present = 1;
    m.insert(present.date, present);
    AttenRecord absent = rec(day(2024, 2, 7));
    absent.entry = 0;
    absent.flags = 2;                               // no entry, not present: shift is NULL
    absent.expFund = 0;
    absent.note = QString();
    m.insert(absent.date, absent);
    // A manual day alone is not written. The next case adds manRecalc, and only that lets a manual
    // day through, with its note and negative account.
    AttenRecord manual = rec(day(2024, 2, 8));
    manual.man = true;
    m.insert(manual.date, manual);
    AttenRecord manualRecalc = rec(day(2024, 2, 9));
    manualRecalc.man = true;
    manualRecalc.manRecalc = 1;
    manualRecalc.note = "n";
    manualRecalc.wta = -30;
    m.insert(manualRecalc.date, manualRecalc);
    AttenRecord atHorizon = rec(lastDay);
    m.insert(atHorizon.date, atHorizon);
    // The next midnight is found through the calendar and not by adding 86400, because a day on
    // which the clocks change is 23 or 25 hours long and the sum would miss midnight.
    AttenRecord beyond = rec(uint(QDateTime::fromSecsSinceEpoch(lastDay).date().addDays(1).startOfDay().toSecsSinceEpoch()));
    m.insert(beyond.date, beyond);

    QDate first;
    QSignalSpy progress(r.data(), &KalvetRepository::createAttenMonthRecordsProgress);
    // The second argument receives the earliest day saved, 3 February, which is the first key of
    // the map.
    QVERIFY(r->saveAttenRecords(m, &first));
    QCOMPARE(first, QDate(2024, 2, 3));
    // The same map again, now over rows that exist, so the write has to replace them rather than
    // collide. The date argument may be null when the caller does not need it.
    QVERIFY(r->saveAttenRecords(m, nullptr));

    const auto dayRow = [this](uint date) {
        return row(m_db, "SELECT * FROM atten WHERE uid=1 AND `date`=?", {date});
    };
    QVariantMap f = dayRow(free.date);
    // The record held zeros, and shift 2, in these columns. On a free day they become NULL, which
    // lets a reader tell "no work expected" from "worked nothing".
    for (const char *c : {"total", "work", "vouchers", "lunch", "diff", "night", "shift", "entry", "leave", "hid", "wta",
                          "note", "expFund", "bonus"})
        QVERIFY2(f.value(c).isNull(), c);
    QCOMPARE(f.value("ok").toInt(), 1);
    // Months are kept as one number, year times 100 plus month: 2024 * 100 + 2 = 202402.
    QCOMPARE(f.value("month").toUInt(), 202402u);
    QCOMPARE(f.value("freeDay").toInt(), 1);

    QVariantMap l = dayRow(locked.date);
    QCOMPARE(l.value("work").toUInt(), 100u);
    QVERIFY(l.value("total").isNull());

    QVariantMap p = dayRow(present.date);
    QCOMPARE(p.value("entry").toUInt(), 0u);
    // toUInt() gives 0 for NULL as well, so the comparison above would pass for either; this check
    // proves that a real 0 is stored.
    QVERIFY(!p.value("entry").isNull());
    QVERIFY(p.value("leave").isNull());
    QCOMPARE(p.value("shift").toUInt(), 1u);

    QVariantMap a = dayRow(absent.date);
    QVERIFY(a.value("entry").isNull());
    // An empty interruptions text is stored as the empty text, not as NULL (raw column).
    QCOMPARE(count("SELECT COUNT(*) FROM atten WHERE uid=1 AND `date`=? AND inters IS NULL", {absent.date}), 0);
    QCOMPARE(count("SELECT COUNT(*) FROM atten WHERE uid=1 AND `date`=? AND inters = ''", {absent.date}), 1);
    QVERIFY(a.value("shift").isNull());
    QCOMPARE(a.value("work").toUInt(), 28800u);

    QVERIFY(dayRow(manual.date).isEmpty());
    QVariantMap mr = dayRow(manualRecalc.date);
    QCOMPARE(mr.value("man").toInt(), 1);
    QCOMPARE(mr.value("note").toString(), QStringLiteral("n"));
    QCOMPARE(mr.value("wta").toInt(), -30);
    QVERIFY(!dayRow(atHorizon.date).isEmpty());
    QVERIFY(dayRow(beyond.date).isEmpty());

    // Follow-up: the touched months got their group and monthly records.
    const uint thisMonth = uint(today.year() * 100 + today.month());
    // Two months were touched, February 2024 through the cases and the current one through the day
    // at the horizon, so each follow-up table must hold two records. saveAttenRecords() wrote them
    // itself; nothing here calls the month functions.
    QCOMPARE(count("SELECT COUNT(*) FROM groups_month WHERE uid=1 AND gid=1 AND month IN (202402, ?)", {thisMonth}), 2);
    QCOMPARE(count("SELECT COUNT(*) FROM atten_month WHERE uid=1 AND month IN (202402, ?)", {thisMonth}), 2);
    QVERIFY(!progress.isEmpty());

    // Checksums: the shift takes part unless left out.
    AttenRecord x = rec(day(2024, 2, 12));
    AttenRecord y = x;
    y.shift = 3;
    // The argument true leaves the shift out, so 1 against 3 makes no difference; false takes it
    // in. getCrc() of the repository sees the difference too.
    QCOMPARE(x.crc(true), y.crc(true));
    QVERIFY(x.crc(false) != y.crc(false));
    QVERIFY(r->getCrc(x) != r->getCrc(y));
    // The free-day mark takes part, the calculation's flags do not.
    y = x;
    // Turns over two bits, so the flags surely differ from those of x while all else is equal.
    y.flags = quint8(x.flags ^ 0x11);
    QCOMPARE(y.crc(), x.crc());
    y.freeDay = !x.freeDay;
    QVERIFY(y.crc() != x.crc());
}

// Day 13 is refused, with days before and after it in the map. Days 1 and 12 sort ahead of it, so
// the test shows that work already done is taken back and not merely that the loop stops.
void TestKalvetRepository::failingStatementLeavesNothing()
{
    addGroup(m_db, 1);
    addPerson(m_db, 1, 1, day(2023, 1, 1));
    addDay(m_db, 1, day(2024, 2, 1), {{"work", 5}, {"fond", 10}});
    QVERIFY(exec(m_db, "CREATE TRIGGER t_test_fail BEFORE INSERT ON atten FOR EACH ROW "
                       "IF NEW.dom = 13 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF"));
    QScopedPointer<KalvetRepository> r(newRepo());
    QMap<uint, AttenRecord> m;
    for (int d : {1, 12, 13, 14}) {
        AttenRecord a;
        a.uid = 1;
        a.date = day(2024, 2, d);
        a.dayDate = QDate(2024, 2, d);
        a.dom = quint8(d);
        a.dow = quint8(a.dayDate.dayOfWeek());
        a.fond = 28800;
        a.work = 28800;
        a.total = 28800;
        m.insert(a.date, a);
    }
    // Starts as a valid date, so that the check below proves the failing save cleared it instead
    // of leaving it untouched.
    QDate first(2000, 1, 1);
    QVERIFY(!r->saveAttenRecords(m, &first));
    QVERIFY(!first.isValid());
    exec(m_db, "DROP TRIGGER t_test_fail");
    // Nothing of the person's save is stored, the earlier row is as it was, no follow-up ran.
    QCOMPARE(count("SELECT COUNT(*) FROM atten WHERE uid=1"), 1);
    // Day 1 was in the map with 28800. That the old 5 is still there shows that an update is
    // undone as well as the inserts.
    QCOMPARE(count("SELECT work FROM atten WHERE uid=1"), 5);
    QCOMPARE(count("SELECT COUNT(*) FROM atten_month"), 0);
    QCOMPARE(count("SELECT COUNT(*) FROM groups_month"), 0);
}

// A night standby (end before begin) is saved with its month; a month record that cannot be
// written fails the save instead of passing unnoticed.
void TestKalvetRepository::nightStandbyAndRefusedMonth()
{
    addGroup(m_db, 1);
    addPerson(m_db, 1, 1, day(2023, 1, 1));
    QScopedPointer<KalvetRepository> r(newRepo());
    QMap<uint, AttenRecord> m;
    for (int d : {5, 6}) {
        AttenRecord a;
        a.uid = 1;
        a.date = day(2024, 2, d);
        a.dayDate = QDate(2024, 2, d);
        a.dom = quint8(d);
        a.dow = quint8(a.dayDate.dayOfWeek());
        a.fond = a.work = a.total = 28800;
        a.ok = 1;
        // 79200 is 22:00 and 21600 is 06:00 of the next morning. The length is 86400 - 79200 +
        // 21600 = 28800 seconds, so the two days give the month 57600; a plain end minus begin
        // would be negative.
        a.readBegin = 79200;
        a.readEnd = 21600;
        m.insert(a.date, a);
    }
    QDate first;
    QVERIFY(r->saveAttenRecords(m, &first));
    QCOMPARE(scalar(m_db, "SELECT readiness FROM atten_month WHERE uid=1 AND month=202402").toUInt(), 2 * 28800u);

    // The first save created the month record, so writing it again is an update, and that is what
    // the trigger refuses.
    QVERIFY(exec(m_db, "CREATE TRIGGER t_test_fail BEFORE UPDATE ON atten_month FOR EACH ROW "
                       "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'"));
    // One hour longer, which would make the month 61200. The value read at the end is still 57600,
    // so neither the new total nor a part of it was stored.
    m[day(2024, 2, 6)].readEnd = 25200;
    // The result is kept and checked only after the trigger is dropped, because a failing QVERIFY
    // leaves the function at once and the trigger would stay behind.
    const bool saved = r->saveAttenRecords(m, &first);
    exec(m_db, "DROP TRIGGER t_test_fail");
    QVERIFY(!saved);
    QCOMPARE(scalar(m_db, "SELECT readiness FROM atten_month WHERE uid=1 AND month=202402").toUInt(), 2 * 28800u);
}

void TestKalvetRepository::groupMonthsFromPlan()
{
    addGroup(m_db, 1);
    addGroup(m_db, 5);
    addGroup(m_db, 7);
    addPerson(m_db, 1, 1, day(2023, 1, 1));
    addPerson(m_db, 2, 1, day(2023, 1, 1));
    // A plan entry holds from its month until the next entry begins: group 5 applies from 202401
    // to 202405 and group 7 from 202406 on.
    exec(m_db, "INSERT INTO groups_plan (uid, gid, since) VALUES (1, 5, 202401), (1, 7, 202406)");
    QScopedPointer<KalvetRepository> r(newRepo());
    // Person 1 is asked for on both sides of the change of group, person 2 has no plan, and person
    // 3 is not in the people table.
    QHash<uint, QSet<uint>> months{{1, {202403, 202406}}, {2, {202403}}, {3, {202403}}};
    r->createGroupsMonthRecords(months);
    const auto gid = [this](uint uid, uint month) {
        return scalar(m_db, "SELECT gid FROM groups_month WHERE uid=? AND month=?", {uid, month}).toUInt();
    };
    QCOMPARE(gid(1, 202403), 5u);
    QCOMPARE(gid(1, 202406), 7u);
    QCOMPARE(gid(2, 202403), 1u);                   // no plan: the person's group
    QCOMPARE(count("SELECT COUNT(*) FROM groups_month WHERE uid=3"), 0);   // no such person

    exec(m_db, "UPDATE groups_plan SET gid=1 WHERE uid=1 AND since=202401");
    r->createGroupsMonthRecords(months);
    QCOMPARE(gid(1, 202403), 1u);
    // Still two records for person 1 and one for person 2: the second run corrected the group of
    // 202403 in place and added no duplicates.
    QCOMPARE(count("SELECT COUNT(*) FROM groups_month"), 3);

    QCOMPARE(r->getCurrentGid(1, 202405, 9), 1u);
    // The month lies before the first entry of the plan, so the third argument, the fallback
    // group, is returned. The same happens below for person 2, who has no plan at all.
    QCOMPARE(r->getCurrentGid(1, 202312, 9), 9u);
    QCOMPARE(r->getCurrentGid(2, 202405, 9), 9u);
    // With no months to handle the result is -1, so callers can tell it from a count of 0.
    QCOMPARE(r->createAttenMonthRecords({}, false), -1);
}

// The contract ends on 15 February. In each table one row lies inside the contract and one after
// it, and rows that are locked, manual or of a raised status show what stays even after the end.
void TestKalvetRepository::deleteOverTimeAtContractEnd()
{
    addGroup(m_db, 1);
    addPerson(m_db, 1, 1, day(2023, 1, 1), day(2024, 2, 15));
    addDay(m_db, 1, day(2024, 2, 10));
    addDay(m_db, 1, day(2024, 2, 20));
    addDay(m_db, 1, day(2024, 2, 21), {{"lock", 1}});
    // February stays because the contract still covers part of it. March lies wholly after the end
    // and goes, while April does too but stays on account of its status.
    exec(m_db, "INSERT INTO atten_month (uid, month, status) VALUES (1, 202401, 0), (1, 202402, 0), (1, 202403, 0), "
               "(1, 202404, 2)");
    exec(m_db, "INSERT INTO plan (uid, day, fond) VALUES (1, ?, 1), (1, ?, 1)", {day(2024, 2, 10), day(2024, 2, 20)});
    // Two rows fall on the 20th, after the end: the computed one goes and the manual one stays.
    // The third, on the 10th, is inside the contract, so two rows remain, one of them computed.
    exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES (1, 1, ?, 60, 0), (1, 1, ?, 60, 1), "
               "(1, 1, ?, 60, 0)",
         {day(2024, 2, 20) + 36000, day(2024, 2, 20) + 39600, day(2024, 2, 10) + 36000});

    QScopedPointer<KalvetRepository> r(newRepo());
    r->deleteDataOverTime(1, 0, day(2024, 2, 15), true);

    QCOMPARE(count("SELECT COUNT(*) FROM atten WHERE uid=1 AND `date` IN (?, ?)", {day(2024, 2, 10), day(2024, 2, 21)}), 2);
    QCOMPARE(count("SELECT COUNT(*) FROM atten WHERE uid=1"), 2);
    // Joining the months into one ordered text lets a single comparison show exactly which ones
    // survived, where a count would not.
    QCOMPARE(scalar(m_db, "SELECT GROUP_CONCAT(month ORDER BY month) FROM atten_month WHERE uid=1").toString(),
             QStringLiteral("202401,202402,202404"));
    QCOMPARE(count("SELECT COUNT(*) FROM plan WHERE uid=1"), 1);
    QCOMPARE(count("SELECT COUNT(*) FROM atten_data WHERE uid=1"), 2);
    QCOMPARE(count("SELECT COUNT(*) FROM atten_data WHERE uid=1 AND man=0"), 1);
}

// The contract begins on 15 February, and days before it are treated in two ways: those in earlier
// months are deleted, while those from the 1st to the 14th keep their rows but are emptied, so the
// month stays complete. The true result tells the caller that something was emptied.
void TestKalvetRepository::deleteUnderTimeAtContractBegin()
{
    addGroup(m_db, 1);
    addPerson(m_db, 1, 1, day(2024, 2, 15));
    // Deleted in spite of its lock, being in a month before the begin. deleteDataOverTime()
    // differs here: it leaves locked days standing.
    addDay(m_db, 1, day(2024, 1, 20), {{"lock", 1}});
    addDay(m_db, 1, day(2024, 2, 1), {{"fond", 28800}, {"work", 100}, {"entry", day(2024, 2, 1) + 3600}, {"ok", 0},
                                      {"saldo", 55}});
    // Locked, and in the month of the begin: the row stays, but its ok is still changed to the
    // value of a day outside the contract.
    addDay(m_db, 1, day(2024, 2, 14), {{"fond", 28800}, {"lock", 1}});
    addDay(m_db, 1, day(2024, 2, 15), {{"fond", 28800}, {"work", 100}});
    // A free day of the earlier contract, with a balance and a note of its own.
    addDay(m_db, 1, day(2024, 2, 3), {{"ok", 0}, {"saldo", 55}, {"freeDay", 1}, {"note", "x"}, {"work", 100}});
    // A day the calculation wrote outside the contract, with the group's reference fund.
    addDay(m_db, 1, day(2024, 2, 5), {{"ok", 65}, {"expFund", 28800}});
    exec(m_db, "INSERT INTO atten_month (uid, month, status) VALUES (1, 202401, 3), (1, 202402, 0)");
    exec(m_db, "INSERT INTO plan (uid, day, fond) VALUES (1, ?, 1), (1, ?, 1)", {day(2024, 2, 14), day(2024, 2, 15)});

    QScopedPointer<KalvetRepository> r(newRepo());
    // The 1st was inside the contract: the begin's month is to be calculated again.
    QVERIFY(r->deleteDataUnderTime(1, day(2024, 2, 15), true));

    // Six days were added and only 20 January is gone.
    QCOMPARE(count("SELECT COUNT(*) FROM atten WHERE uid=1"), 5);
    // Emptied as the calculation writes a day before the begin: outside the contract.
    const QVariantMap emptied = row(m_db, "SELECT * FROM atten WHERE uid=1 AND `date`=?", {day(2024, 2, 1)});
    QVERIFY(emptied.value("entry").isNull());
    QCOMPARE(emptied.value("fond").toUInt(), 0u);
    QCOMPARE(emptied.value("work").toUInt(), 0u);
    // toUInt() reads NULL as 0, so this line is what separates the emptied working day, with a
    // stored 0, from the free day further down, whose work is NULL.
    QVERIFY(!emptied.value("work").isNull());
    QCOMPARE(emptied.value("saldo").toInt(), 0);
    QCOMPARE(emptied.value("ok").toInt(), 65);
    QCOMPARE(scalar(m_db, "SELECT ok FROM atten WHERE uid=1 AND `date`=?", {day(2024, 2, 14)}).toInt(), 65);
    // A free day outside the contract holds no times (NULL, as written for a free day) and no
    // balance; its note stays.
    const QVariantMap free = row(m_db, "SELECT * FROM atten WHERE uid=1 AND `date`=?", {day(2024, 2, 3)});
    QCOMPARE(free.value("ok").toInt(), 65);
    QVERIFY(free.value("work").isNull());
    QVERIFY(free.value("total").isNull());
    QCOMPARE(free.value("saldo").toInt(), 0);
    QCOMPARE(free.value("note").toString(), QStringLiteral("x"));
    // This day was already marked as outside the contract, so it is passed over and keeps its
    // reference fund; emptying it again would lose that value.
    QCOMPARE(scalar(m_db, "SELECT expFund FROM atten WHERE uid=1 AND `date`=?", {day(2024, 2, 5)}).toUInt(), 28800u);
    // Again: every day there is outside the contract already.
    QVERIFY(!r->deleteDataUnderTime(1, day(2024, 2, 15), true));
    // The repeated call returned false, and the values are the same as after the first. A caller
    // that recalculates the month on true therefore does so once and not on every run.
    QCOMPARE(scalar(m_db, "SELECT ok FROM atten WHERE uid=1 AND `date`=?", {day(2024, 2, 1)}).toInt(), 65);
    QCOMPARE(scalar(m_db, "SELECT work FROM atten WHERE uid=1 AND `date`=?", {day(2024, 2, 15)}).toUInt(), 100u);
    // January was removed although its status is 3, and February stays.
    QCOMPARE(count("SELECT COUNT(*) FROM atten_month WHERE uid=1"), 1);
    QCOMPARE(count("SELECT COUNT(*) FROM plan WHERE uid=1"), 1);

    // Begin on the first of a month empties nothing.
    addDay(m_db, 1, day(2024, 3, 1), {{"work", 7}});
    r->deleteDataUnderTime(1, day(2024, 3, 1), false);
    // With the begin on the 1st there are no days before it within its month. The February rows
    // now belong to an earlier month and are deleted, leaving only 1 March with its work of 7.
    QCOMPARE(count("SELECT COUNT(*) FROM atten WHERE uid=1"), 1);
    QCOMPARE(count("SELECT work FROM atten WHERE uid=1"), 7);
}

void TestKalvetRepository::deletesRollBackTogether()
{
    addGroup(m_db, 1);
    addPerson(m_db, 1, 1, day(2023, 1, 1));
    addDay(m_db, 1, day(2024, 2, 20));
    exec(m_db, "INSERT INTO atten_month (uid, month, status) VALUES (1, 202403, 0)");
    // The plan delete fails: the day and month deletes made before it are undone.
    QVERIFY(exec(m_db, "CREATE TRIGGER t_test_fail BEFORE DELETE ON plan FOR EACH ROW "
                       "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'"));
    // A delete trigger fires per row, so without a plan row to delete nothing would be refused and
    // the test would prove nothing.
    exec(m_db, "INSERT INTO plan (uid, day, fond) VALUES (1, ?, 1)", {day(2024, 2, 20)});
    QScopedPointer<KalvetRepository> r(newRepo());
    r->deleteDataOverTime(1, 0, day(2024, 2, 15), true);
    exec(m_db, "DROP TRIGGER t_test_fail");
    // This day and the March record would both be gone if each delete were stored on its own.
    QCOMPARE(count("SELECT COUNT(*) FROM atten WHERE uid=1"), 1);
    QCOMPARE(count("SELECT COUNT(*) FROM atten_month WHERE uid=1"), 1);
    QCOMPARE(count("SELECT COUNT(*) FROM plan WHERE uid=1"), 1);
    // The mutex was released: the next call works.
    r->deleteDataOverTime(1, 0, day(2024, 2, 15), true);
    // The same call with the trigger gone now removes the day, which also shows that the failed
    // one left neither an open transaction nor a held lock in the way.
    QCOMPARE(count("SELECT COUNT(*) FROM atten WHERE uid=1"), 0);
}

// The clean-ups skip their deletes when nothing matches; a single stale row in any one table
// is still found and removed.
void TestKalvetRepository::cleanUpFindsEachTableAlone_data()
{
    QTest::addColumn<bool>("overTime");
    QTest::addColumn<QString>("insert");
    QTest::addColumn<QString>("table");
    // %1 takes the day's midnight. The text is shared by the over and under cases, as only the
    // date decides on which side of the contract the row lies.
    const QString atten
        = QStringLiteral("INSERT INTO atten (uid, `date`, month, dom, dow) VALUES (1, %1, 202402, 1, 1)");
    QTest::newRow("over: day") << true << atten.arg(day(2024, 2, 20)) << "atten";
    QTest::newRow("over: month") << true << "INSERT INTO atten_month (uid, month, status) VALUES (1, 202403, 0)"
                                 << "atten_month";
    QTest::newRow("over: plan")
        << true << QStringLiteral("INSERT INTO plan (uid, day, fond) VALUES (1, %1, 1)").arg(day(2024, 2, 20))
        << "plan";
    QTest::newRow("over: attendance data")
        << true
        << QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES (1, 1, %1, 60, 0)")
               .arg(day(2024, 2, 20) + 3600)
        << "atten_data";
    // 31 January is before the month of the begin, so the row is deleted. A day from 1 to 14
    // February would only be emptied and the count in the test would stay 1.
    QTest::newRow("under: day before the month") << false << atten.arg(day(2024, 1, 31)) << "atten";
    QTest::newRow("under: month") << false << "INSERT INTO atten_month (uid, month, status) VALUES (1, 202401, 0)"
                                  << "atten_month";
    QTest::newRow("under: plan")
        << false << QStringLiteral("INSERT INTO plan (uid, day, fond) VALUES (1, %1, 1)").arg(day(2024, 2, 14))
        << "plan";
    QTest::newRow("under: group of a month") << false << "INSERT INTO groups_month (gid, uid, month) VALUES (1, 1, 202401)"
                                             << "groups_month";
}

void TestKalvetRepository::cleanUpFindsEachTableAlone()
{
    QFETCH(bool, overTime);
    QFETCH(QString, insert);
    QFETCH(QString, table);
    addGroup(m_db, 1);
    // 15 February is stored as the begin of the contract. The over cases pass the same day as the
    // end, so deleteDataOverTime() is seen to go by its argument and not by the person's row.
    addPerson(m_db, 1, 1, day(2024, 2, 15));
    QVERIFY(exec(m_db, insert));
    QScopedPointer<KalvetRepository> r(newRepo());
    if (overTime)
        r->deleteDataOverTime(1, 0, day(2024, 2, 15), true);
    else
        r->deleteDataUnderTime(1, day(2024, 2, 15), true);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE uid=1").arg(table)), 0);
}

void TestKalvetRepository::adrsOutsideContract()
{
    addGroup(m_db, 1);
    addPerson(m_db, 1, 1, day(2024, 2, 1), day(2024, 2, 20));
    // The starts lie around a contract from 1 to 20 February: an hour into the day before it,
    // inside it, at the midnight right after its last day, and an hour later.
    const QList<uint> starts{day(2024, 1, 31) + 3600, day(2024, 2, 10), day(2024, 2, 21), day(2024, 2, 21) + 3600};
    for (uint s : starts)
        exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, man, `lock`) VALUES (1, 1, ?, 60, 1, 1)", {s});
    QScopedPointer<KalvetRepository> r(newRepo());
    PersonRecord p;
    p.uid = 1;
    p.begin = day(2024, 2, 1);
    p.end = day(2024, 2, 20);
    r->deleteADRsOverContract(p);
    // The second and third start remain. An entry starting exactly at the midnight that ends the
    // last day still belongs to the contract; one starting later goes, though it is manual and
    // locked.
    QCOMPARE(scalar(m_db, "SELECT GROUP_CONCAT(`from` ORDER BY `from`) FROM atten_data").toString(),
             QStringLiteral("%1,%2").arg(starts.at(1)).arg(starts.at(2)));
    // An end of 0 means an open contract. Read as a date it would lie before everything and the
    // row of 21 February would go too; instead only that of 10 February, now before the new begin,
    // is removed.
    p.end = 0;
    p.begin = day(2024, 2, 15);
    r->deleteADRsOverContract(p);
    QCOMPARE(count("SELECT COUNT(*) FROM atten_data"), 1);

    // Stale computed data: computed unlocked ADRs go, rows off midnight go unless locked.
    exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, man, `lock`) VALUES (1, 1, ?, 60, 0, 0), "
               "(1, 1, ?, 60, 0, 1), (1, 1, ?, 60, 1, 0)",
         {day(2024, 2, 22), day(2024, 2, 22) + 60, day(2024, 2, 22) + 120});
    r->deleteOldADRs(1, day(2024, 2, 22));
    // Of the three rows added the plain computed one is gone. Either a lock or the manual mark
    // alone is enough to keep a row.
    QCOMPARE(count("SELECT COUNT(*) FROM atten_data WHERE `from` >= ?", {day(2024, 2, 22)}), 2);
    // The first two days start at noon instead of midnight and the third is in order. Only the
    // unlocked one off midnight is removed, so two remain.
    exec(m_db, "INSERT INTO atten (uid, `date`, `lock`) VALUES (1, ?, 0), (1, ?, 1), (1, ?, 0)",
         {day(2024, 2, 22) + 43200, day(2024, 2, 23) + 43200, day(2024, 2, 24)});
    r->deleteBadAttenRecords(1, day(2024, 2, 1));
    QCOMPARE(count("SELECT COUNT(*) FROM atten"), 2);
}

void TestKalvetRepository::historyReads()
{
    addGroup(m_db, 1);
    addPerson(m_db, 1, 1, day(2023, 1, 1));
    exec(m_db, "INSERT IGNORE INTO inters (iid, name, shortcut, ignor) VALUES (901, 'a', 'a', 0), (902, 'b', 'b', 1)");
    // One time for two passages, 01:00 on 7 February, while a third of an ignored kind follows a
    // minute later. The larger id is inserted first, so picking by insertion order would choose
    // wrongly.
    const uint t = day(2024, 2, 7) + 3600;
    exec(m_db, "INSERT INTO inters_data (id, uid, iid, type, `date`, created) VALUES (11, 1, 901, 1, ?, 0), "
               "(10, 1, 901, -1, ?, 0), (12, 1, 902, 0, ?, 0)",
         {t, t, t + 60});
    QScopedPointer<KalvetRepository> r(newRepo());
    InterruptRecord fallback;
    fallback.date = 42;
    // The passage at t + 60 is the latest before the limit but its kind is ignored, so the search
    // falls back to t.
    const InterruptRecord last = r->lastCalcInter(1, t + 1000, fallback);
    QCOMPARE(last.date, t);
    // The row with id 10 has type -1, which an unsigned 8-bit field holds as 255.
    QCOMPARE(last.type, quint8(255));               // the smaller id of two at the same time
    // The limit itself is excluded: a search up to t does not see the passages at t and returns
    // the fallback it was given.
    QCOMPARE(r->lastCalcInter(1, t, fallback).date, 42u);
    QList<InterruptRecord> passages;
    r->loadIntersData(1, day(2024, 2, 7), day(2024, 2, 8), passages);
    QCOMPARE(passages.size(), 2);
    QCOMPARE(passages.first().uid, 1u);

    // Only days that carry something to keep are loaded.
    addDay(m_db, 1, day(2024, 2, 5), {{"work", 10}, {"saldo", 5}});
    // The hid is NULL in the table and is expected as 0 in the record further down.
    addDay(m_db, 1, day(2024, 2, 6), {{"note", "x"}, {"hid", QVariant()}});
    addDay(m_db, 1, day(2024, 2, 7), {{"manOvertime", 8}, {"diff", 60}});
    addDay(m_db, 1, day(2024, 2, 8), {{"checked", 1}, {"diff", -20}, {"saldo", QVariant()}});
    QMap<uint, AttenRecord> days;
    r->loadAttenRecords(1, day(2024, 2, 1), days);
    // 5 February holds only computed values, which a new calculation produces again, so it is not
    // loaded. The note, the manual overtime and the checked mark are what bring in the other
    // three.
    QCOMPARE(days.keys(), QList<uint>({day(2024, 2, 6), day(2024, 2, 7), day(2024, 2, 8)}));
    QCOMPARE(days.value(day(2024, 2, 6)).dayDate, QDate(2024, 2, 6));
    QCOMPARE(days.value(day(2024, 2, 6)).hid, 0u);

    // The NULL balance on 8 February does not turn the result into 0: the 5 stored on the 5th
    // still comes through.
    QCOMPARE(r->getLastSaldo(1, day(2024, 2, 9)), 5);
    // The differences of the week add up with their signs: 60 from the 7th and -20 from the 8th.
    QCOMPARE(r->getWeekOvertime(1, QDate(2024, 2, 9)), 40);     // Friday: Monday to Thursday
    QCOMPARE(r->getWeekOvertime(1, QDate(2024, 2, 5)), 0);      // Monday
    QCOMPARE(r->getLastAttenDate(1), day(2024, 2, 8));
    // Here 0 stands for "none". The function looks for the first open day behind a locked
    // beginning, so with nothing locked there is no answer, and with all days locked, as at the
    // end, there is none either.
    QCOMPARE(r->getFirstAttenDate(1), 0u);                      // no locked start
    exec(m_db, "UPDATE atten SET `lock`=1 WHERE `date` <= ?", {day(2024, 2, 6)});
    // The 5th and 6th are locked now, so the first open day is the 7th.
    QCOMPARE(r->getFirstAttenDate(1), day(2024, 2, 7));
    QCOMPARE(r->getFirstLockedAttenDate(1), qint32(day(2024, 2, 5)));
    exec(m_db, "UPDATE atten SET `lock`=1");
    QCOMPARE(r->getFirstAttenDate(1), 0u);
}

void TestKalvetRepository::wtaAtDayStart()
{
    addGroup(m_db, 1);
    addPerson(m_db, 1, 1, day(2023, 1, 1));
    // The adjusted value counts with bit 8, also on a day whose own value is NULL.
    addDay(m_db, 1, day(2023, 12, 4), {{"wta", 100}});
    addDay(m_db, 1, day(2023, 12, 5), {{"wta", QVariant()}, {"acWta", 50}, {"manOvertime", 8}});
    // The adjusted 1000 is not used, because a manOvertime of 1 does not contain bit 8; the day
    // counts with its own 10.
    addDay(m_db, 1, day(2023, 12, 6), {{"wta", 10}, {"acWta", 1000}, {"manOvertime", 1}});
    addDay(m_db, 1, day(2024, 1, 3), {{"wta", 7}});
    QScopedPointer<KalvetRepository> r(newRepo());
    // 100 for the 4th, the adjusted 50 for the 5th and 10 for the 6th make 160. The 7 of 3 January
    // itself is missing, as the value is the one at the start of that day; a day later it is 167.
    QCOMPARE(r->getWta(1, day(2024, 1, 3)), 160);
    QCOMPARE(r->getWta(1, day(2024, 1, 4)), 167);
    // A stored December total wins for every January day.
    exec(m_db, "INSERT INTO atten_month (uid, month, wtaTotal) VALUES (1, 202312, -5)");
    QCOMPARE(r->getWta(1, day(2024, 1, 20)), -5);
    // Stores the total as well as returning it: the line below reads 160, so the -5 inserted
    // before has been replaced.
    QCOMPARE(r->getAmc()->calculateWtaTotal(1, 202312, 160), 160);
    QCOMPARE(r->getAmc()->getMonthWta(1, 202312), 160);
}

void TestKalvetRepository::adrUpsertKeepsLocked()
{
    addGroup(m_db, 1);
    addPerson(m_db, 1, 1, day(2023, 1, 1));
    const uint f = day(2024, 2, 7) + 28800;
    // Both rows exist at keys the list will write again, and only the first is locked.
    exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, man, `lock`, del) VALUES (1, 1, ?, 60, 0, 1, 0), "
               "(1, 1, ?, 60, 0, 0, 0)",
         {f, f + 3600});
    QScopedPointer<KalvetRepository> r(newRepo());
    QList<AttenDataRecord> adrs;
    for (uint from : {f, f + 3600, f + 7200}) {
        AttenDataRecord a;
        a.uid = 1;
        a.iid = 2;
        a.from = from;
        a.duration = 999;
        adrs << a;
    }
    AttenDataRecord manual = adrs.last();
    // A manual record in the list: saveADRList() is to leave it out.
    manual.from = f + 9000;
    manual.man = true;
    adrs << manual;
    r->saveADRList(adrs);
    // Each start reads as kind and duration. The locked row keeps 1:60, the unlocked one is
    // overwritten with 2:999, the third is inserted, and no fourth appears for the manual record.
    QCOMPARE(scalar(m_db, "SELECT GROUP_CONCAT(CONCAT(iid, ':', duration) ORDER BY `from`) FROM atten_data").toString(),
             QStringLiteral("1:60,2:999,2:999"));
    QCOMPARE(count("SELECT COUNT(*) FROM atten_data WHERE request IS NULL"), 3);

    QList<AttenDataRecord> manuals;
    r->loadManADR(1, 0, manuals);
    QVERIFY(manuals.isEmpty());
}

void TestKalvetRepository::groupsWithShifts()
{
    addGroup(m_db, 1, "days, holiday, refFund, refFundValue", {31, 2, 1, 27000});
    // A shift whose group row is missing still arrives, under a default group.
    exec(m_db, "SET FOREIGN_KEY_CHECKS=0");
    // Group 4 does not exist, which the foreign key would refuse. The check is switched off for
    // this session only, so all three statements have to run on m_db.
    exec(m_db, "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave) VALUES "
               "(1, 1, 1, 200, 0, 0, 0, 0), (1, 2, 0, 300, 0, 0, 0, 0), "
               "(4, 1, 3, 400, 0, 0, 0, 0)");
    exec(m_db, "SET FOREIGN_KEY_CHECKS=1");
    QScopedPointer<KalvetRepository> r(newRepo());
    QMap<uint, GroupRecord> groups;
    // "abc" is no number and must not add a group: the keys are 1 and 4, with no 0 among them.
    r->loadGroups(groups, "1,4,abc");
    QCOMPARE(groups.keys(), QList<uint>({1, 4}));
    const GroupRecord g = groups.value(1);
    QCOMPARE(g.days, quint8(31));
    QVERIFY(g.holiday);
    QVERIFY(g.refFund);
    QCOMPARE(g.refFundValue, 27000);
    QCOMPARE(g.shiftRecords.size(), 2);
    // Shifts are keyed by shift number and day of the week, so "2_0" is shift 2 with dow 0. The
    // same shift may then have a different record for each day.
    QCOMPARE(g.shiftRecords.value("1_1").fond, 200u);
    QCOMPARE(g.shiftRecords.value("2_0").fond, 300u);
    QCOMPARE(groups.value(4).days, quint8(96));     // only its shift exists
    QCOMPARE(groups.value(4).shiftRecords.value("1_3").fond, 400u);

    // Takes an interruption kind that is already in the table, so the lookup of its attributes
    // below must succeed whichever kinds the reset leaves there.
    exec(m_db, "INSERT INTO funds (iid) SELECT MIN(iid) FROM inters");
    QList<quint16> iids;
    r->loadFundsIids(iids);
    QCOMPARE(iids.size(), 1);
    QMap<quint16, InterruptAttributes> attrs;
    r->loadInterruptAttributes(attrs);
    QVERIFY(attrs.contains(iids.first()));
}

void TestKalvetRepository::plans()
{
    addGroup(m_db, 1);
    addPerson(m_db, 1, 1, day(2023, 1, 1));
    exec(m_db, "INSERT INTO plan (uid, day, fond, shift, break_len, del) VALUES (1, ?, 100, 3, 600, 0), "
               "(1, ?, 200, 1, 0, 0), (1, ?, 300, 1, 0, 1)",
         {day(2024, 2, 5), day(2024, 2, 6), day(2024, 2, 7)});
    QScopedPointer<KalvetRepository> r(newRepo());
    QMap<uint, PlanRecord> plans;
    // The start is an hour past midnight, yet the plan of that day is included, since the time is
    // cut back to the start of its day.
    r->loadPlans(1, day(2024, 2, 5) + 3600, plans);       // from the day's midnight on, not deleted
    QCOMPARE(plans.keys(), QList<uint>({day(2024, 2, 5), day(2024, 2, 6)}));
    QCOMPARE(plans.first().break_len, 600u);
    QCOMPARE(plans.first().dayDate, QDate(2024, 2, 5));

    // An update by id keeps the other columns; a plan without id replaces the day's row.
    PlanRecord byId = plans.value(day(2024, 2, 6));
    byId.fond = 250;
    // Copied from the plan with shift 3 and a break of 600 and keeping both in the record, so that
    // the NULLs read below show savePlans() not carrying these two over for a plan without id.
    PlanRecord fresh = plans.first();
    fresh.id = 0;
    fresh.fond = 150;
    PlanRecord locked = fresh;
    // A locked plan for a day without a row: nothing may be inserted for it.
    locked.day = day(2024, 2, 8);
    locked.locked = true;
    r->savePlans({{byId.day, byId}, {fresh.day, fresh}, {locked.day, locked}});
    const QVariantMap replaced = row(m_db, "SELECT fond, shift, break_len FROM plan WHERE uid=1 AND day=?", {day(2024, 2, 5)});
    QCOMPARE(replaced.value("fond").toUInt(), 150u);
    QVERIFY(replaced.value("shift").isNull());           // reset to its default
    QVERIFY(replaced.value("break_len").isNull());
    QCOMPARE(scalar(m_db, "SELECT fond FROM plan WHERE uid=1 AND day=?", {day(2024, 2, 6)}).toUInt(), 250u);
    QCOMPARE(count("SELECT COUNT(*) FROM plan WHERE day=?", {day(2024, 2, 8)}), 0);
}

// A worker hands both repositories its own connection before every job: it stays the same
// session (no reconnect) while statements prepared earlier keep answering from current rows, and
// a connection closed and opened again in between gets its statements prepared anew.
void TestKalvetRepository::sharedConnectionKeptAcrossJobs()
{
    addGroup(m_db, 1);
    addPerson(m_db, 7, 1, day(2023, 1, 1));
    exec(m_db, "INSERT INTO funds (unit, iid, type) VALUES (2, 3, 0)");
    QSqlDatabase own = TestDb::open(m_db.databaseName(), QStringLiteral("worker"));
    // The server's connection id changes with every new session, so comparing it reveals a silent
    // reconnect. A failed query gives -1, which the check for a positive id catches.
    const auto session = [&own] {
        QSqlQuery q(own);
        return q.exec(QStringLiteral("SELECT CONNECTION_ID()")) && q.next() ? q.value(0).toLongLong() : -1;
    };
    KalvetRepository repo;
    FundsRepository funds(false);
    // One job as a worker does it: both repositories get the connection, each runs a read, and the
    // mark is set and read back. Passing the same open connection again must neither reconnect nor
    // spoil the prepared statements.
    const auto job = [&](uint calc) {
        repo.setDatabase(own, false);
        funds.setDatabase(own, false);
        funds.init();
        QMap<uint, FundRecord> loaded;
        funds.loadFunds(loaded, QString());
        QMap<uint, GroupRecord> groups;
        repo.loadGroups(groups, QStringLiteral("1"));
        return repo.setPersonCalc(7, calc) && repo.getPersonCalc(7) == calc && loaded.size() == 1
               && groups.contains(1);
    };

    const uint now = uint(QDateTime::currentSecsSinceEpoch());
    QVERIFY(job(now));
    const qint64 first = session();
    QVERIFY(first > 0);
    // The row is changed from another session, so the 5 can come only from running the prepared
    // statement again and not from a remembered value.
    exec(m_db, "UPDATE people SET calc = 5 WHERE uid = 7");
    QCOMPARE(repo.getPersonCalc(7), 5u);
    QVERIFY(job(0));
    QCOMPARE(session(), first);

    // Prepared statements belong to the session they were made in. After this reopening the old
    // ones are useless, and the next job works only if setDatabase() notices the new session.
    own.close();
    QVERIFY(own.open());
    QVERIFY(session() != first);
    QVERIFY(job(now));
    QVERIFY(job(0));
    QCOMPARE(count("SELECT calc FROM people WHERE uid = 7"), 0);
}

// The service's connections reconnect by themselves; statements prepared before a lost
// connection are dead afterwards, so one failed call is the most a lost connection costs.
void TestKalvetRepository::statementsRecoverAfterReconnect()
{
    addGroup(m_db, 1);
    addPerson(m_db, 7, 1, day(2023, 1, 1));
    QVERIFY(exec(m_db, "UPDATE people SET wta = 50 WHERE uid = 7"));
    QSqlDatabase own = TestDb::open(m_db.databaseName(), QStringLiteral("reconnecting"));
    // Connect options take effect when a connection is opened, so it is closed first.
    own.close();
    own.setConnectOptions(own.connectOptions() + QStringLiteral(";MYSQL_OPT_RECONNECT=1"));
    QVERIFY(own.open());
    KalvetRepository repo;
    repo.setDatabase(own, false);
    QCOMPARE(repo.getPersonWta(7), 50u);
    QList<PersonRecord> due;
    repo.loadPeople4Calculation(day(2024, 3, 1), QString(), due);
    QCOMPARE(due.size(), 1);

    QSqlQuery id(own);
    QVERIFY(id.exec(QStringLiteral("SELECT CONNECTION_ID()")) && id.next());
    const qint64 session = id.value(0).toLongLong();
    // Ends the query's result before the session is killed from the other connection.
    id.finish();
    QVERIFY(exec(m_db, QStringLiteral("KILL CONNECTION %1").arg(session)));

    repo.getPersonWta(7);  // may fail: the connection was lost under it
    // The call before may fail, but it must have dropped the dead statement, so this one has to
    // succeed. The larger query for the people due is checked after it, because it has a statement
    // of its own.
    QCOMPARE(repo.getPersonWta(7), 50u);
    due.clear();
    repo.loadPeople4Calculation(day(2024, 3, 1), QString(), due);
    QCOMPARE(due.size(), 1);
}

// Two workers recalculate neighbouring people at once, the way jobs are handed out in uid order,
// while an open read view holds purge back (the deleted keys stay in the unique index). Each
// person's unit replaces his computed attendance data; the second must not wait for the first
// (its session gives up after 1 s instead of 50), and no row may be lost.
void TestKalvetRepository::neighboursWriteWithoutWaiting()
{
    addGroup(m_db, 1);
    const uint from = day(2024, 2, 1);
    // Builds n computed entries, one a day at 08:00. Equal uid and day give the same key whatever
    // the duration, so a second list meets the rows of the first.
    const auto rows = [&](uint uid, uint duration, int n) {
        QList<AttenDataRecord> list;
        for (int i = 0; i < n; ++i) {
            AttenDataRecord a;
            a.uid = uid;
            a.iid = 1;
            a.from = from + uint(i) * 86400 + 28800;
            a.duration = duration;
            list << a;
        }
        return list;
    };
    QScopedPointer<KalvetRepository> a(newRepo("neighbourA"));
    QScopedPointer<KalvetRepository> b(newRepo("neighbourB"));
    for (uint uid : {1u, 2u, 3u}) {
        addPerson(m_db, uid, 1, day(2023, 1, 1));
        a->saveADRList(rows(uid, 100, 5));
    }
    QSqlDatabase view = TestDb::open(m_db.databaseName(), QStringLiteral("readView"));
    QVERIFY(view.transaction());
    QSqlQuery hold(view);
    // InnoDB fixes a transaction's read view at its first consistent read and not when the
    // transaction starts, so the select is needed and its result has to be read while the view is
    // to hold.
    QVERIFY(hold.exec("SELECT COUNT(*) FROM atten_data") && hold.next());
    // The entries of person 3 on 4 and 5 February go and three stay. Their deleted keys lie next
    // to those of person 2, where his sixth entry is to be inserted.
    QVERIFY(exec(m_db, "DELETE FROM atten_data WHERE uid = 3 AND `from` > ?", {from + 3 * 86400}));
    QSqlQuery(b->database()).exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));

    // Person 1 keeps two rows and drops three, person 2 keeps all with new values and a new row.
    QVERIFY(a->beginPersonWrites(1));
    a->deleteOldADRs(1, from);
    a->saveADRList(rows(1, 200, 2));
    // The unit of person 1 is still open with its deletes and inserts uncommitted. This overlap is
    // the point of the test: were the first unit ended before, the second could never have to
    // wait.
    QVERIFY(b->beginPersonWrites(2));
    b->deleteOldADRs(2, from);
    b->saveADRList(rows(2, 300, 6));
    QVERIFY(!b->personWritesFailed());
    // The later unit ends first, which it can do only if it is not waiting for a lock of the
    // other.
    QCOMPARE(b->endPersonWrites(2, true), PersonOutcome::Stored);
    QCOMPARE(a->endPersonWrites(1, true), PersonOutcome::Stored);
    QVERIFY(view.rollback());
    QCOMPARE(b->takeFailure(), QString());

    // Person 1 goes from five rows to two and person 2 from five to six. The totals beside the
    // filtered counts show that no old duration is left over.
    QCOMPARE(count("SELECT COUNT(*) FROM atten_data WHERE uid=1 AND duration=200"), 2);
    QCOMPARE(count("SELECT COUNT(*) FROM atten_data WHERE uid=1"), 2);
    QCOMPARE(count("SELECT COUNT(*) FROM atten_data WHERE uid=2 AND duration=300"), 6);
    QCOMPARE(count("SELECT COUNT(*) FROM atten_data WHERE uid=2"), 6);
    QCOMPARE(count("SELECT COUNT(*) FROM atten_data WHERE uid=3"), 3);
}

void TestKalvetRepository::failedUnitLeavesPersonDue_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<int>("outcome");
    // Fires late in the unit, when the month follows the days, so the attendance entry and the day
    // were written already and have to be taken back.
    QTest::newRow("month record refused")
        << "CREATE TRIGGER t_unit BEFORE INSERT ON atten_month FOR EACH ROW "
           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'"
        << int(PersonOutcome::Failed);
    // The condition lets updates through that leave lastCalc alone, so setting the mark on the
    // person is not refused and only the final step of the unit fails.
    QTest::newRow("last-calculated day refused")
        << "CREATE TRIGGER t_unit BEFORE UPDATE ON people FOR EACH ROW "
           "IF NEW.lastCalc <> OLD.lastCalc THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF"
        << int(PersonOutcome::Failed);
    // An empty trigger text tells the test to kill the session instead. That has an outcome of its
    // own, Lost, as against Failed for a refused statement on a living connection.
    QTest::newRow("connection killed") << QString() << int(PersonOutcome::Lost);
}

// A failure anywhere in a person's unit stores nothing of it: no day, no attendance row, no
// month record, the last-calculated day unchanged and the person free and due again.
void TestKalvetRepository::failedUnitLeavesPersonDue()
{
    QFETCH(QString, trigger);
    QFETCH(int, outcome);
    addGroup(m_db, 1);
    addPerson(m_db, 1, 1, day(2023, 1, 1));
    const qint64 lastCalcBefore = scalar(m_db, "SELECT lastCalc FROM people WHERE uid=1").toLongLong();
    if (!trigger.isEmpty())
        QVERIFY(exec(m_db, trigger));
    QScopedPointer<KalvetRepository> r(newRepo("unit"));
    // The person is taken before the unit begins and not inside it, so undoing the unit does not
    // depend on undoing the mark.
    QVERIFY(r->lockPersonCalc(1, uint(QDateTime::currentSecsSinceEpoch())));
    QVERIFY(r->beginPersonWrites(1));
    AttenDataRecord adr;
    adr.uid = 1;
    adr.iid = 1;
    adr.from = day(2024, 2, 5) + 28800;
    adr.duration = 60;
    // This write succeeds in all three cases; its absence at the end proves the rollback.
    r->saveADRList({adr});
    QMap<uint, AttenRecord> days;
    AttenRecord d;
    d.uid = 1;
    d.date = day(2024, 2, 5);
    d.dayDate = QDate(2024, 2, 5);
    d.fond = 28800;
    d.work = 28800;
    days.insert(d.date, d);
    qint64 killed = 0;
    if (trigger.isEmpty()) {
        QSqlQuery id(r->database());
        QVERIFY(id.exec("SELECT CONNECTION_ID()") && id.next());
        killed = id.value(0).toLongLong();
        id.finish();
        QVERIFY(exec(m_db, QStringLiteral("KILL CONNECTION %1").arg(killed)));
    }
    // The results of this call and the next are ignored on purpose of the check: the unit itself
    // remembers a failure, so a caller may go on writing and ask personWritesFailed() once at the
    // end.
    r->saveAttenRecords(days, nullptr);
    r->setPersonAfterCalc(1, day(2024, 2, 5), 0);
    QVERIFY(r->personWritesFailed());
    // The argument true asks for the unit to be stored. The failure recorded before outweighs it,
    // and the outcome says which kind it was.
    QCOMPARE(int(r->endPersonWrites(1, true)), outcome);
    QVERIFY(!r->takeFailure().isEmpty());
    exec(m_db, "DROP TRIGGER IF EXISTS t_unit");

    QCOMPARE(count("SELECT COUNT(*) FROM atten WHERE uid=1"), 0);
    QCOMPARE(count("SELECT COUNT(*) FROM atten_data WHERE uid=1"), 0);
    QCOMPARE(count("SELECT COUNT(*) FROM atten_month WHERE uid=1"), 0);
    QCOMPARE(scalar(m_db, "SELECT lastCalc FROM people WHERE uid=1").toLongLong(), lastCalcBefore);
    // Free as soon as the server has ended the lost session: another session takes the person
    // (the mark of a lost session holds nobody).
    if (killed)
        QTRY_COMPARE_WITH_TIMEOUT(
            count(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = %1").arg(killed)), 0, 10000);
    // A session that never had to do with the failed unit must find no mark and be able to take
    // the person, in the refused cases as well as after the kill.
    QScopedPointer<KalvetRepository> other(newRepo("unitOther"));
    QCOMPARE(other->getPersonCalc(1), 0u);
    QVERIFY(other->lockPersonCalc(1, uint(QDateTime::currentSecsSinceEpoch())));
    // A lost connection is opened again between people.
    QVERIFY(r->checkConnection());
    // The reopened connection answers again, and the failure taken before is not reported a second
    // time.
    QCOMPARE(r->getPersonWta(1), 0u);
    QCOMPARE(r->takeFailure(), QString());
}

// Failures and traces name the operation that ran (the preview's reads the preview), so a log
// reader finds the statement's owner.
void TestKalvetRepository::logLinesNameTheOperation()
{
    addGroup(m_db, 1);
    addPerson(m_db, 1, 1, day(2023, 1, 1));
    const uint f = day(2024, 2, 7) + 28800;
    exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, man, `lock`, del) VALUES (1, 1, ?, 60, 0, 0, 0)", {f});
    addDay(m_db, 1, day(2024, 2, 7) + 43200);       // not at midnight
    addDay(m_db, 1, day(2024, 2, 5), {{"saldo", 5400}});
    QVERIFY(exec(m_db, "CREATE TRIGGER t_test_fail BEFORE DELETE ON atten_data FOR EACH ROW "
                       "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'"));
    QVERIFY(exec(m_db, "CREATE TRIGGER t_test_fail2 BEFORE DELETE ON atten FOR EACH ROW "
                       "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'"));
    // Runs on every way out of the function, including the early return of a failing check, so the
    // triggers do not outlive the test.
    const auto dropTriggers = qScopeGuard([this] {
        exec(m_db, "DROP TRIGGER IF EXISTS t_test_fail");
        exec(m_db, "DROP TRIGGER IF EXISTS t_test_fail2");
    });
    QScopedPointer<KalvetRepository> r(newRepo());
    {
        LogCapture log;
        r->deleteOldADRs(1, day(2024, 2, 1));
        const QString line = log.find(QtCriticalMsg, QStringLiteral("KalvetRepository::deleteOldADRs() ERROR:\n"));
        QVERIFY2(line.contains(QStringLiteral("refused")), qPrintable(line));
        QVERIFY2(line.contains(QStringLiteral("\nDELETE FROM atten_data")), qPrintable(line));
        // find() gives a null text when no line matches, so this shows that the failed delete was
        // not logged under the name of another operation as well.
        QVERIFY(log.find(QtCriticalMsg, QStringLiteral("KalvetRepository::saveADRList()")).isNull());
    }
    {
        LogCapture log;
        r->deleteBadAttenRecords(1, day(2024, 2, 1));
        QVERIFY(log.find(QtCriticalMsg, QStringLiteral("SQL ERROR:\n")).contains(QStringLiteral("refused")));
    }
    // Both deletes were refused, so the rows are all there: the clean-ups log their failure and go
    // on.
    QCOMPARE(count("SELECT COUNT(*) FROM atten_data"), 1);
    QCOMPARE(count("SELECT COUNT(*) FROM atten"), 2);
    {
        LogCapture log;
        r->debugLevel = 1;
        QCOMPARE(r->getLastSaldo(1, day(2024, 2, 9)), 5400);
        // 5400 seconds are also written as hours and minutes, 01:30.
        QCOMPARE(log.find(QtDebugMsg, QStringLiteral("KalvetRepository::getLastSaldo():")),
                 QStringLiteral("KalvetRepository::getLastSaldo(): 5400 01:30"));
    }

    // The preview reads through a repository of its own, under its own name.
    MockDB store;
    // Works on the store it is given; its groups are looked at directly below to see what a read
    // does to them.
    KalvetRepositoryIP preview(&store);
    preview.debugLevel = 2;
    QSqlDatabase gone = QSqlDatabase::cloneDatabase(m_db, QStringLiteral("gone"));
    // The clone points to a database that is not there, so opening it fails and every later read
    // has to cope with a connection that never opened.
    gone.setDatabaseName(m_db.databaseName() + QStringLiteral("_missing"));
    {
        LogCapture log;
        preview.setDatabase(gone);
        QMap<uint, PlanRecord> plans;
        preview.loadPlans(1, day(2024, 2, 1), plans);
        QVERIFY(plans.isEmpty());
        QVERIFY(!log.find(QtCriticalMsg, QStringLiteral("KalvetRepositoryIP::setDatabase() - ERROR: ")).isNull());
        QVERIFY(!log.find(QtDebugMsg, QStringLiteral("KalvetRepositoryIP::loadPlans(1, ")).isNull());
        QVERIFY(!log.find(QtCriticalMsg, QStringLiteral("KalvetRepositoryIP::loadPlans() ERROR:\n")).isNull());
        // The searched text ends in the two colons, so lines starting with "KalvetRepositoryIP::"
        // do not match it and only a line under the other class name would.
        QVERIFY(log.find(QtCriticalMsg, QStringLiteral("KalvetRepository::")).isNull());
        // A failed groups read leaves the groups the store holds.
        store.groups.insert(7, GroupRecord());
        QMap<quint32, GroupRecord> groups;
        preview.loadGroups(groups, QStringLiteral("1"));
        QVERIFY(groups.isEmpty());
        // The caller's map is empty after the failure, but group 7 in the store is still there, so
        // a passing fault does not wipe what the preview holds.
        QCOMPARE(store.groups.keys(), QList<quint32>({7}));
    }
    preview.setDatabase(m_db);
    {
        // A read that answers replaces them.
        QMap<quint32, GroupRecord> groups;
        // Group 8 does not exist. The read succeeds with no rows, and such an answer does clear
        // the store, unlike the failed read before.
        preview.loadGroups(groups, QStringLiteral("8"));
        QVERIFY(store.groups.isEmpty());
    }
    // Qt expects no copy of a connection to be in use when it is removed, so the repository is
    // given an empty one and the local copy is cleared before removeDatabase().
    preview.setDatabase(QSqlDatabase());
    gone = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("gone"));
}

// Starts the tests with a QCoreApplication, so no display is needed, while the event loop that
// QTRY_COMPARE relies on is available.
QTEST_GUILESS_MAIN(TestKalvetRepository)
#include "tst_kalvetrepository.moc"
