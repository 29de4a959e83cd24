/*
 * Tests BranchesRepository against a real database: what a change to a branch's people, terminals
 * or administrators does to the linked tables, the terminal queue and the syn flags. The schema is
 * created once, and init puts the same small fixture back before each test function and each data
 * row. Tests change data through the repository or plain SQL, then compare whole tables as short
 * texts, so an unexpected extra row fails as surely as a missing one.
 */
#include "branchesrepository.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include "orgtestdb.h"

using OrgTestDb::exec;
using OrgTestDb::scalar;

namespace {



// The rows of a query as "a-b" texts joined by blanks (the query orders them).
QString rows(const QString &sql)
{
    QSqlQuery q;
    // A failed query gives a text that equals no expected result, so it cannot pass for an empty
    // table.
    if (!q.exec(sql))
        return QStringLiteral("<error>");
    QStringList out;
    while (q.next()) {
        QStringList cols;
        for (int c = 0; c < q.record().count(); ++c)
            cols << q.value(c).toString();
        // Two rows (1, 1) and (1, 3) become "1-1 1-3"; an empty table gives an empty string.
        out << cols.join(QLatin1Char('-'));
    }
    return out.join(QLatin1Char(' '));
}

QString peopleTerm() { return rows(QStringLiteral("SELECT tid, uid FROM people_term ORDER BY tid, uid")); }
QString adminsPeople() { return rows(QStringLiteral("SELECT aid, uid FROM admins_people ORDER BY aid, uid")); }
// Texts are terminal, type, person: "1-I-1" is an insert of person 1 queued for terminal 1,
// "1-D-1" a removal.
QString termSync() { return rows(QStringLiteral("SELECT tid, type, ref_id FROM term_sync WHERE ref = 'people_term' ORDER BY tid, ref_id")); }
QString termSyn() { return rows(QStringLiteral("SELECT tid, syn FROM term ORDER BY tid")); }
QString brape() { return rows(QStringLiteral("SELECT bid, uid FROM brape ORDER BY bid, uid")); }

// People 1 and 2 active, 3 deleted; branches 1 and 2; terminals 1 (active) and 2 (inactive) of
// branch 1, 3 of branch 2, 4 without a branch; administrators 11 and 12.
void baseFixture()
{
    // Linking tables go first and the rows they point to later, so that foreign keys do not hold
    // up a delete.
    for (const char *t : {"term_sync", "people_term", "admins_people", "brape", "bradm", "bas", "sec_branch", "term",
                          "sections", "attributes", "branches"})
        exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    // From people and admins only the fixture's own ids are removed; other rows in these tables
    // stay.
    exec(QStringLiteral("DELETE FROM people WHERE uid IN (1, 2, 3)"));
    exec(QStringLiteral("DELETE FROM admins WHERE aid IN (11, 12)"));
    exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status) VALUES (1, 1, 'A', 'A', 1), "
                        "(2, 2, 'B', 'B', 1), (3, 3, 'C', 'C', 0)"));
    exec(QStringLiteral("INSERT INTO branches (bid, name) VALUES (1, 'Prvá'), (2, 'Druhá')"));
    exec(QStringLiteral("INSERT INTO term (tid, mac, name, status, bid) VALUES (1, 'm1', 'T1', 1, 1), "
                        "(2, 'm2', 'T2', 0, 1), (3, 'm3', 'T3', 1, 2), (4, 'm4', 'T4', 1, NULL)"));
    exec(QStringLiteral("INSERT INTO admins (aid, login, name) VALUES (11, 'a11', 'A11'), (12, 'a12', 'A12')"));
}

} // namespace

class TestBranches : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void propagation_data();
    void propagation();
    void failingStepChangesNothing();
    void joinsCallersTransaction();
    void idListsAndRefusals();
    void branchRowsRoundTrip();
    void basBatchRowByRow();
};

void TestBranches::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("branches"));
    QString err;
    // Creates the tables only; the rows come from init.
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
}

void TestBranches::init()
{
    // Qt Test calls this before every data row too, so no row of propagation() sees what the one
    // before it left.
    baseFixture();
}

void TestBranches::propagation_data()
{
    // SQL statements run on top of the fixture, before the repository is created.
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<bool>("connectDeleted");
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("bid");
    QTest::addColumn<QString>("ids");
    QTest::addColumn<bool>("result");
    // Expected tables after the call, in the formats of the helpers above: terminal-person,
    // administrator-person, terminal-type-person and terminal-syn.
    QTest::addColumn<QString>("peopleTermRows");
    QTest::addColumn<QString>("adminsPeopleRows");
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("syn");

    // All four fixture terminals with syn 0, for cases in which no terminal is marked.
    const QString noSyn = QStringLiteral("1-0 2-0 3-0 4-0");
    // The list "1,,3, x" yields people 1 and 3. Both reach terminal 1 and administrator 11, but
    // person 3 is deleted and so not queued. Inactive terminal 2 gets nothing, and only terminal 1
    // goes to syn 2.
    QTest::newRow("people added: active terminals, administrators, queue for active people")
        << QStringList{QStringLiteral("INSERT INTO bradm VALUES (1, 11)")} << true << "addPeople" << 1 << "1,,3, x"
        << true << "1-1 1-3" << "11-1 11-3" << "1-I-1" << "1-2 2-0 3-0 4-0";
    // 999 has no row in people; it is left out and does not make the call fail.
    QTest::newRow("people without a row are skipped")
        << QStringList{QStringLiteral("INSERT INTO bradm VALUES (1, 11)")} << true << "addPeople" << 1 << "2,999"
        << true << "1-2" << "11-2" << "1-I-2" << "1-2 2-0 3-0 4-0";
    // The pair of terminal 1 and person 1 is there beforehand, with grp 5, so people_term shows no
    // new row; the queue entry and syn 2 are still expected.
    QTest::newRow("people kept by their colour group are queued again")
        << QStringList{QStringLiteral("INSERT INTO people_term (uid, tid, grp, syn) VALUES (1, 1, 5, 1)")} << true
        << "addPeople" << 1 << "1" << true << "1-1" << "" << "1-I-1" << "1-2 2-0 3-0 4-0";
    // Person 1 is also in branch 2, so terminal 3 keeps him, and so does terminal 4, which has no
    // branch. Administrator 11 has both branches and keeps him; administrator 12 has only branch 1
    // and loses him. Person 2 is not touched.
    QTest::newRow("people removed: other branches and own terminals stay, administrator of both keeps")
        << QStringList{QStringLiteral("INSERT INTO brape (bid, uid) VALUES (1, 1), (2, 1), (1, 2)"),
                       QStringLiteral("INSERT INTO bradm VALUES (1, 11), (2, 11), (1, 12)"),
                       QStringLiteral("INSERT INTO people_term (uid, tid) VALUES (1, 1), (1, 3), (1, 4), (2, 1)"),
                       QStringLiteral("INSERT INTO admins_people (aid, uid) VALUES (11, 1), (12, 1), (12, 2)")}
        << true << "delPeople" << 1 << "1" << true << "1-2 3-1 4-1" << "11-1 12-2" << "1-D-1" << "1-2 2-0 3-0 4-0";
    // With connectDeleted off the call still succeeds, but terminals, administrators, queue and
    // syn stay as they were.
    QTest::newRow("people removed without propagation")
        << QStringList{QStringLiteral("INSERT INTO brape (bid, uid) VALUES (1, 1)"),
                       QStringLiteral("INSERT INTO people_term (uid, tid) VALUES (1, 1)"),
                       QStringLiteral("INSERT INTO bradm VALUES (1, 11)"),
                       QStringLiteral("INSERT INTO admins_people (aid, uid) VALUES (11, 1)")}
        << false << "delPeople" << 1 << "1" << true << "1-1" << "11-1" << "" << noSyn;
    // Terminal 3 is set inactive in branch 2 first. It still receives people 1 and 3 and a queue
    // entry for person 1, but its syn stays 0; active terminal 4 goes to 2. Deleted person 3 is
    // linked but not queued.
    QTest::newRow("terminal assigned: all people of the branch, whatever its status")
        << QStringList{QStringLiteral("INSERT INTO brape (bid, uid) VALUES (1, 1), (1, 3)"),
                       QStringLiteral("UPDATE term SET status = 0, bid = 2 WHERE tid = 3")}
        << true << "addTerms" << 1 << "3,4" << true << "3-1 3-3 4-1 4-3" << "" << "3-I-1 4-I-1" << "1-0 2-0 3-0 4-2";
    // Person 2 is on terminal 1 without being in branch 1, so his row survives, while person 1
    // goes and is queued for removal.
    QTest::newRow("terminal taken away: people given outside the branch stay")
        << QStringList{QStringLiteral("INSERT INTO brape (bid, uid) VALUES (1, 1)"),
                       QStringLiteral("INSERT INTO people_term (uid, tid) VALUES (1, 1), (2, 1)")}
        << true << "delTerms" << 1 << "1" << true << "1-2" << "" << "1-D-1" << "1-2 2-0 3-0 4-0";
    // Terminal 3 belongs to branch 2, so taking it from branch 1 changes no row and returns false.
    QTest::newRow("terminal of another branch is not detached: nothing changed")
        << QStringList{QStringLiteral("INSERT INTO brape (bid, uid) VALUES (1, 1)"),
                       QStringLiteral("INSERT INTO people_term (uid, tid) VALUES (1, 3)")}
        << true << "delTerms" << 1 << "3" << false << "3-1" << "" << "" << noSyn;
    // The deleted person 3 is linked as well; administrators have no queue, so syn stays 0.
    QTest::newRow("administrator assigned: every person of the branch")
        << QStringList{QStringLiteral("INSERT INTO brape (bid, uid) VALUES (1, 1), (1, 3)")}
        << true << "addAdmins" << 1 << "11" << true << "" << "11-1 11-3" << "" << noSyn;
    // Administrator 11 still has branch 2, which holds person 1, so that link stays. Person 2 is
    // only in branch 1 and goes.
    QTest::newRow("administrator taken away keeps people of his other branches")
        << QStringList{QStringLiteral("INSERT INTO brape (bid, uid) VALUES (1, 1), (2, 1), (1, 2)"),
                       QStringLiteral("INSERT INTO bradm VALUES (1, 11), (2, 11)"),
                       QStringLiteral("INSERT INTO admins_people (aid, uid) VALUES (11, 1), (11, 2)")}
        << true << "delAdmins" << 1 << "11" << true << "" << "11-1" << "" << noSyn;
    // The assignment itself succeeds, but without people there is nothing to queue and terminal 4
    // keeps syn 0.
    QTest::newRow("branch without people: nothing to carry on")
        << QStringList{} << true << "addTerms" << 1 << "4" << true << "" << "" << "" << noSyn;
    // The pair exists already, so the result is false and no links are made.
    QTest::newRow("existing administrator pair changes nothing")
        << QStringList{QStringLiteral("INSERT INTO bradm VALUES (1, 11)")} << true << "addAdmins" << 1 << "11" << false
        << "" << "" << "" << noSyn;
}

void TestBranches::propagation()
{
    QFETCH(QStringList, setup);
    QFETCH(bool, connectDeleted);
    QFETCH(QString, op);
    QFETCH(int, bid);
    QFETCH(QString, ids);
    QFETCH(bool, result);
    for (const QString &sql : setup)
        QVERIFY(exec(sql));
    BranchesRepository repo(nullptr, true, connectDeleted);
    QSignalSpy removed(&repo, &BranchesRepository::sigDeletedPeopleFromBranch);
    // Stays false if op matches none of the names below, so a mistyped name fails in the rows that
    // expect true.
    bool ok = false;
    const ushort b = ushort(bid);
    if (op == QLatin1String("addPeople"))
        ok = repo.addPeopleToBranch(b, ids);
    else if (op == QLatin1String("delPeople"))
        ok = repo.delPeopleFromBranch(b, ids);
    else if (op == QLatin1String("addTerms"))
        ok = repo.addBranchToTerms(b, ids);
    else if (op == QLatin1String("delTerms"))
        ok = repo.delBranchFromTerms(b, ids);
    else if (op == QLatin1String("addAdmins"))
        ok = repo.addAdminsToBranch(b, ids);
    else if (op == QLatin1String("delAdmins"))
        ok = repo.delAdminsFromBranch(b, ids);
    QCOMPARE(ok, result);
    // QTEST compares with the named column of the current data row.
    QTEST(peopleTerm(), "peopleTermRows");
    QTEST(adminsPeople(), "adminsPeopleRows");
    QTEST(termSync(), "queue");
    QTEST(termSyn(), "syn");
    // One signal per call, also when the propagation is switched off.
    if (op == QLatin1String("delPeople"))
        QCOMPARE(removed.count(), 1);
}

void TestBranches::failingStepChangesNothing()
{
    exec(QStringLiteral("INSERT INTO bradm VALUES (1, 11)"));
    // Person 2 is already on terminal 1 but not yet in the branch, so the state to come back to is
    // not empty.
    exec(QStringLiteral("INSERT INTO people_term (uid, tid) VALUES (2, 1)"));
    // The queue refuses person 2: the whole change stays undone.
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER t_fail_queue BEFORE INSERT ON term_sync FOR EACH ROW "
                                "BEGIN IF NEW.ref_id = 2 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; "
                                "END IF; END")));
    BranchesRepository repo;
    QVERIFY(!repo.addPeopleToBranch(1, QStringLiteral("1,2")));
    // Person 1 could have been queued without trouble; his rows must be gone as well, which shows
    // that the call is all or nothing.
    QCOMPARE(brape(), QString());
    QCOMPARE(peopleTerm(), QStringLiteral("1-2"));
    QCOMPARE(adminsPeople(), QString());
    QCOMPARE(termSync(), QString());
    QCOMPARE(termSyn(), QStringLiteral("1-0 2-0 3-0 4-0"));

    // Put in by plain SQL, as the repository cannot add person 2 while the trigger refuses him.
    exec(QStringLiteral("INSERT INTO brape (bid, uid) VALUES (1, 2)"));
    QVERIFY(!repo.delPeopleFromBranch(1, QStringLiteral("2")));
    QCOMPARE(brape(), QStringLiteral("1-2"));
    QCOMPARE(peopleTerm(), QStringLiteral("1-2"));
    // With the trigger gone the same call succeeds, so the refusal above came from the queue
    // alone. The fixture clears rows and not triggers, so it has to be dropped here for the later
    // tests.
    exec(QStringLiteral("DROP TRIGGER t_fail_queue"));
    QVERIFY(repo.delPeopleFromBranch(1, QStringLiteral("2")));
    QCOMPARE(brape(), QString());
    QCOMPARE(peopleTerm(), QString());
}

void TestBranches::joinsCallersTransaction()
{
    QSqlDatabase db = QSqlDatabase::database();
    // The caller opens the transaction, and the repository has to work inside it. If it committed
    // by itself, the rows would outlast the rollback and the two comparisons would fail.
    QVERIFY(db.transaction());
    BranchesRepository repo;
    QVERIFY(repo.addPeopleToBranch(1, QStringLiteral("1")));
    QVERIFY(db.rollback());
    QCOMPARE(brape(), QString());
    QCOMPARE(peopleTerm(), QString());
}

void TestBranches::idListsAndRefusals()
{
    BranchesRepository repo;
    repo.debugLevel = 1;
    QSignalSpy added(&repo, &BranchesRepository::sigAddedPeopleToBranch);
    QVERIFY(!repo.addPeopleToBranch(0, QStringLiteral("1")));
    QVERIFY(!repo.addPeopleToBranch(1, QString()));
    // None of the three parts is a usable id, so the list counts as empty; 0 and negative numbers
    // are not ids.
    QVERIFY(!repo.addPeopleToBranch(1, QStringLiteral("x,0,-2")));
    QVERIFY(!repo.addPeopleToBranch(1, QStringLiteral("1) OR (1=1")));
    // A well-formed id, but no such person exists, so nothing is added and no signal is sent.
    QVERIFY(!repo.addPeopleToBranch(1, QStringLiteral("999")));
    QCOMPARE(added.count(), 0);
    QVERIFY(repo.addPeopleToBranch(1, QStringLiteral(" 1, 2 ")));
    QCOMPARE(added.count(), 1);
    // The signal carries the list as the caller wrote it, blanks included, not the parsed ids.
    QCOMPARE(added.at(0).at(1).toString(), QStringLiteral(" 1, 2 "));
    QCOMPARE(brape(), QStringLiteral("1-1 1-2"));
    // People not in the branch: nothing changed, so false, and nothing is told.
    QSignalSpy removed(&repo, &BranchesRepository::sigDeletedPeopleFromBranch);
    QVERIFY(!repo.delPeopleFromBranch(2, QStringLiteral("1,2")));
    // An empty error text tells "nothing to change" from a failed statement, since both return
    // false.
    QVERIFY(repo.lastError().isEmpty());
    QCOMPARE(removed.count(), 0);
    QCOMPARE(brape(), QStringLiteral("1-1 1-2"));
    // Empty parts and text are dropped, blanks around a number are accepted and the order is kept.
    QCOMPARE(BranchesRepository::parseIds(QStringLiteral("12,,15, 7 ,a")), (QList<uint>{12, 15, 7}));

    exec(QStringLiteral("INSERT INTO sections (secid, name, color) VALUES (5, 'S', '#ff0000')"));
    QVERIFY(repo.addSectionsToBranch(1, QStringLiteral("5")));
    QVERIFY(!repo.addSectionsToBranch(1, QStringLiteral("5"))); // exists already: no change
    QVERIFY(repo.delSectionsFromBranch(1, QStringLiteral("5"))); // no attribute ties, the assignment goes
    QVERIFY(!repo.delSectionsFromBranch(1, QStringLiteral("5")));
    // The two branches of the fixture; the refused calls above added none.
    QCOMPARE(repo.loadAllBranchIds().size(), 2);
}

void TestBranches::branchRowsRoundTrip()
{
    BranchesRepository repo;
    BranchRecord b;
    QCOMPARE(repo.addBranch(b), quint16(0)); // a name is required
    b.name = QStringLiteral("Tretia");
    b.address = QStringLiteral("Hlavná 1");
    // The first number picks the day, the second the begin (0) or the end (1): 730 and 1630 belong
    // to wh1b and wh1e.
    b.setHour(1, 0, 730);
    b.setHour(1, 1, 1630);
    // A begin of 0 beside a real end has to survive the round trip, unlike the pair of zeros set
    // further down.
    b.setHour(2, 0, 0);
    b.setHour(2, 1, 1600);
    b.onlyRequest = true;
    b.bid = repo.addBranch(b);
    QVERIFY(b.bid > 0);
    // Each IS NULL counts 1, so 4 means that all four fields left unset were stored as NULL and
    // not as 0.
    QCOMPARE(scalar(QStringLiteral("SELECT (number IS NULL) + (mgid IS NULL) + (wh3b IS NULL) + (wh3e IS NULL) "
                                   "FROM branches WHERE bid = ?"), {b.bid}),
             4);
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("SELECT * FROM branches WHERE bid = %1").arg(b.bid)) && q.next());
    // Compares the whole record, so a field that is written but not read back, or the reverse,
    // shows up here.
    QCOMPARE(BranchRecord::fromSqlRecord(q.record()), b);

    // Saving the same values again changes no row: false, as for a missing branch.
    QVERIFY(!repo.saveBranch(b));
    BranchRecord missing = b;
    missing.bid = 999;
    QVERIFY(!repo.saveBranch(missing));
    BranchRecord dup = b;
    // Cleared so that only the name can clash with the stored branch.
    dup.bid = 0;
    QCOMPARE(repo.addBranch(dup), quint16(0)); // duplicate name
    b.number = 17;
    // Begin and end both 0 mean no hours for that day, and both columns become NULL.
    b.setHour(1, 0, 0);
    b.setHour(1, 1, 0);
    QVERIFY(repo.saveBranch(b));
    // Two NULL columns count 1 each and number is 17, which makes 19.
    QCOMPARE(scalar(QStringLiteral("SELECT (wh1b IS NULL) + (wh1e IS NULL) + number FROM branches WHERE bid = ?"),
                    {b.bid}),
             19);
}

void TestBranches::basBatchRowByRow()
{
    exec(QStringLiteral("INSERT INTO sections (secid, name, color) VALUES (5, 'S', '#ff0000'), (6, 'T', '#00ff00')"));
    exec(QStringLiteral("INSERT INTO attributes (attrid, name) VALUES (12, 'Vodičák')"));
    BranchesRepository repo;
    // An empty list is refused, not taken as a success with nothing to do.
    QVERIFY(!repo.addBAS(QStringList{}));
    // A key of two parts is the row (0, 0, 0), which the keys refuse; the row before it stays.
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression(QStringLiteral("^BranchesRepository::addBAS\\(\\) - execBatch failed, "
                                                           "SQL ERROR: \".+\"$")));
    QVERIFY(!repo.addBAS({QStringLiteral("1-12-5"), QStringLiteral("1-12")}));
    // Unlike the changes to people, a batch is not undone as a whole: the good key before the bad
    // one is stored.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM bas")), 1);
    // The first key is already there from the failed batch, so only "1-12-6" is new and the table
    // ends with two rows.
    QVERIFY(repo.addBAS({QStringLiteral("1-12-5"), QStringLiteral("1-12-6")}));
    QVERIFY(repo.addBAS({QStringLiteral("1-12-5")})); // existing row unchanged
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM bas")), 2);
    // A key that matches no row does not stop the others, and the call still returns true.
    QVERIFY(repo.deleteBAS({QStringLiteral("1-12-6"), QStringLiteral("bad")}));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM bas")), 1);
    // The overload for one record takes branch, attribute and section, in the order of the key
    // "1-12-5".
    QVERIFY(repo.deleteBAS(BasRecord{1, 12, 5}));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM bas")), 0);
}

// Runs with a QCoreApplication, so no display is needed. The moc include below belongs to it, as
// the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestBranches)
#include "tst_branches.moc"
