/*
 * Checks PeopleRepository on a real database, together with the conversions of PersonRecord and
 * the transactions of PeopleLinks. A test usually writes through the repository and reads the
 * tables back with plain SQL, so that a mistake in writing is not hidden by the same mistake in
 * reading. init() empties the tables before each test. Failures are provoked with triggers, a
 * unique index or a renamed table; these change the schema, which init() does not restore, so the
 * test that makes them removes them again.
 */
#include "peoplelinks.h"
#include "peoplerepository.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Returns the QVariant as it comes, so that passwordRule() can compare a NULL in the table with a
// NULL from another query.
QVariant scalar(const QString &sql)
{
    QSqlQuery q;
    if (!q.exec(sql) || !q.next()) {
        qWarning() << q.lastError().text() << sql;
        return QVariant();
    }
    return q.value(0);
}

// A false result does not end the test by itself; statements the test depends on stand in QVERIFY.
bool exec(const QString &sql)
{
    QSqlQuery q;
    if (!q.exec(sql)) {
        qWarning() << q.lastError().text() << sql;
        return false;
    }
    return true;
}

PersonRecord person(uint pid, const QString &surname)
{
    PersonRecord p;
    p.pid = pid;
    p.surname = surname;
    p.name = QStringLiteral("Ján");
    p.status = true;
    p.begin = 1000;
    p.email = QStringLiteral("x%1@example.com").arg(pid);
    p.card = QStringLiteral("C%1").arg(pid);
    return p;
}

} // namespace

class TestPeopleRepository : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void recordValues();
    void insertUpdateAndDuplicates();
    void passwordRule_data();
    void passwordRule();
    void cards();
    void deleteAnonymisesAndQueues();
    void deleteRollsBackOnFailure();
    void readsAndCounts();
    void payrollSelection();
    void funds();
    void everywhereAndBranch();
    void auditColumnsOnUpdate();
    void activeWholeEndDay_data();
    void activeWholeEndDay();
    void failedCardLookUp();
    void transactionEndedByTheServer();

private:
    // Keeps a handle of the connection; copies of a QSqlDatabase share the same connection.
    QSqlDatabase m_db;
};

void TestPeopleRepository::initTestCase()
{
    TARVO_TEST_DATABASE(db, "people_repo");
    m_db = db;
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(m_db, &err), qPrintable(err));
}

// Rows that link to people, terminals and branches go before those themselves, so no link is left
// pointing at a deleted row. The tables admins and groups are not emptied, which is why tests
// insert there with ON DUPLICATE KEY UPDATE.
void TestPeopleRepository::init()
{
    for (const char *t : {"term_sync", "people_term", "people_attr", "admins_people", "brape", "bradm", "groups_plan",
                          "groups_month", "funds_move", "funds_status", "inters_data", "people", "term", "branches"})
        QVERIFY(exec(QStringLiteral("DELETE FROM `%1`").arg(QLatin1String(t))));
    // Only the settings that the tests here write are removed; the rest of vars stays.
    exec(QStringLiteral("DELETE FROM vars WHERE name LIKE 'exportPam.%' OR name = 'allEverywhere'"));
}

// Needs no table. It shows which zeros become NULL (end and gid, but not begin), which names
// value() does not know, and what the hash constructor takes over.
void TestPeopleRepository::recordValues()
{
    PersonRecord p;
    QVERIFY(p.value(QStringLiteral("end")).isNull());
    QVERIFY(p.value(QStringLiteral("gid")).isNull());
    QCOMPARE(p.value(QStringLiteral("begin")).toUInt(), 0u);
    QVERIFY(!p.value(QStringLiteral("begin")).isNull());
    QVERIFY(!p.value(QStringLiteral("grpName")).isValid());
    QVERIFY(!p.value(QStringLiteral("calendarID")).isValid());
    PersonRecord h(QVariantHash{{QStringLiteral("pid"), 7}, {QStringLiteral("wta"), 5}, {QStringLiteral("calendarID"), 3}});
    QCOMPARE(h.pid, 7u);
    QCOMPARE(h.wta, 5);
    QCOMPARE(h.calendarID, 0);
    h.surname = QStringLiteral("Malý");
    QCOMPARE(h.value(QStringLiteral("SURNAME")).toString(), QStringLiteral("Malý"));
    QCOMPARE(h.value(QStringLiteral("Pid")).toUInt(), 7u);
    h.name = QStringLiteral("Eva");
    QCOMPARE(h.value(QStringLiteral("name")).toString(), QStringLiteral("Eva"));
    // type has 8 bits, so 300 is stored as 300 - 256 = 44, while the negative saldo passes through
    // an unsigned number and comes back whole.
    PersonRecord t(QVariantHash{{QStringLiteral("type"), 300}, {QStringLiteral("saldo"), -90}});
    QCOMPARE(int(t.type), 44);
    QCOMPARE(t.value(QStringLiteral("saldo")).toInt(), -90);
}

void TestPeopleRepository::insertUpdateAndDuplicates()
{
    PeopleRepository repo;
    // A personal number of 0 is refused: the result 0 means that nothing was inserted.
    PersonRecord p = person(0, QStringLiteral("Nula"));
    QCOMPARE(repo.insertPerson(p), 0u);

    p = person(10, QStringLiteral("Novák"));
    // The insert leaves the photo out, so the column must be NULL; further down updatePerson()
    // does store one.
    p.photo = "photo";
    const uint uid = repo.insertPerson(p);
    QVERIFY(uid > 0);
    QVERIFY(scalar(QStringLiteral("SELECT photo IS NULL FROM people WHERE uid=%1").arg(uid)).toBool());
    const uint created = scalar(QStringLiteral("SELECT created FROM people WHERE uid=%1").arg(uid)).toUInt();
    QVERIFY(created > 0);

    bool dup = false;
    PersonRecord second = person(10, QStringLiteral("Druhý"));
    // person() gave both records the card C10. Without it, only the personal number can be the
    // duplicate.
    second.card.clear();
    QCOMPARE(repo.insertPerson(second, false, &dup), 0u);
    QVERIFY(dup);
    // Marks the row with a creation time and a password that the second record does not have, to
    // see what survives the overwrite.
    exec(QStringLiteral("UPDATE people SET created = 5, authstr = PASSWORD('tajne') WHERE uid=%1").arg(uid));
    // With true as second argument the row that holds the number is updated instead of refused,
    // and dup goes back to false. The last argument keeps the stored password although the record
    // brings none.
    QVERIFY(repo.insertPerson(second, true, &dup, true) > 0);
    QVERIFY(!dup);
    QCOMPARE(scalar(QStringLiteral("SELECT surname FROM people WHERE uid=%1").arg(uid)).toString(), QStringLiteral("Druhý"));
    QCOMPARE(scalar(QStringLiteral("SELECT created FROM people WHERE uid=%1").arg(uid)).toUInt(), 5u);
    QCOMPARE(scalar(QStringLiteral("SELECT authstr FROM people WHERE uid=%1").arg(uid)).toString(),
             scalar(QStringLiteral("SELECT PASSWORD('tajne')")).toString());

    PersonRecord stored = repo.personByUid(uid);
    QCOMPARE(stored.pid, 10u);
    stored.pass = stored.authstr; // the stored hash travels unchanged
    // False means here that no row changed, not that the statement failed.
    QVERIFY(!repo.updatePerson(stored)); // nothing changed
    stored.photo = "face";
    QVERIFY(repo.updatePerson(stored));
    QCOMPARE(scalar(QStringLiteral("SELECT photo FROM people WHERE uid=%1").arg(uid)).toByteArray(), QByteArray("face"));

    PersonRecord noUid = stored;
    // Without a uid there is no row to address, so the update is refused.
    noUid.uid = 0;
    QVERIFY(!repo.updatePerson(noUid));
    // savePerson() gives the uid when something was written and 0 when the row was already the
    // same, so its 0 is no proof of an error.
    QCOMPARE(repo.savePerson(stored), 0u); // unchanged row
    stored.phone = QStringLiteral("123");
    QCOMPARE(repo.savePerson(stored), uid);
}

// The password "=" is only a mark in this table; the test replaces it with the stored hash. The
// expected value is a query, so that the server computes the hash to compare with.
void TestPeopleRepository::passwordRule_data()
{
    QTest::addColumn<QString>("pass");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("expected"); // SQL giving the expected authstr

    QTest::newRow("empty clears") << QString() << false << QStringLiteral("SELECT NULL");
    QTest::newRow("empty kept") << QString() << true << QStringLiteral("SELECT PASSWORD('old')");
    QTest::newRow("stored hash") << QStringLiteral("=") << false << QStringLiteral("SELECT PASSWORD('old')");
    QTest::newRow("new password") << QStringLiteral("nove") << false << QStringLiteral("SELECT PASSWORD('nove')");
}

void TestPeopleRepository::passwordRule()
{
    QFETCH(QString, pass);
    QFETCH(bool, keep);
    QFETCH(QString, expected);
    PeopleRepository repo;
    const uint uid = repo.insertPerson(person(20, QStringLiteral("Heslo")));
    QVERIFY(uid);
    exec(QStringLiteral("UPDATE people SET authstr = PASSWORD('old') WHERE uid=%1").arg(uid));
    PersonRecord p = repo.personByUid(uid);
    if (pass == QLatin1String("=")) {
        p.pass = p.authstr;
    } else {
        p.pass = pass;
        // Clears the hash in the record as well, so that only the keep argument can save the
        // stored one.
        if (keep)
            p.authstr.clear();
    }
    // A change that happens in each case. Where the password stays as it is, updatePerson() would
    // otherwise find nothing to write and return false.
    p.phone = QStringLiteral("changed");
    QVERIFY(repo.updatePerson(p, nullptr, keep));
    QCOMPARE(scalar(QStringLiteral("SELECT authstr FROM people WHERE uid=%1").arg(uid)), scalar(expected));
    // Whatever the case, the clear-text column must stay NULL; a new password reaches only
    // authstr.
    QVERIFY(scalar(QStringLiteral("SELECT pass IS NULL FROM people WHERE uid=%1").arg(uid)).toBool());
}

void TestPeopleRepository::cards()
{
    PeopleRepository repo;
    const uint a = repo.insertPerson(person(1, QStringLiteral("A")));
    const uint b = repo.insertPerson(person(2, QStringLiteral("B")));
    QVERIFY(a && b);
    // The terminals differ in flags: 2 for the first, 0 for the second. A is linked to both, so
    // the missing queue entry for the second comes from its flags and not from a missing link.
    QVERIFY(exec(QStringLiteral("INSERT INTO term (tid, mac, status, flags) VALUES (1, 'm1', 1, 2), (2, 'm2', 1, 0)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO people_term (uid, tid) VALUES (%1, 1), (%1, 2)").arg(a)));

    // Installations that keep card codes unique refuse a second holder.
    exec(QStringLiteral("ALTER TABLE people ADD UNIQUE INDEX card_unique (card)"));
    QCOMPARE(repo.setCard(a, QStringLiteral("ABCD")), 1);
    // A new card has to reach the terminal, so the change queues a U entry for A.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM term_sync WHERE ref_id=%1 AND type='U' AND tid=1").arg(a)).toInt(), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM term_sync")).toInt(), 1); // the other terminal takes no people
    QCOMPARE(repo.setCard(b, QStringLiteral("ABCD")), 0); // duplicate
    // The refused change must leave the card with its first holder.
    QCOMPARE(repo.findByCard(QStringLiteral("ABCD")), a);
    QCOMPARE(repo.findByCard(QStringLiteral("NONE")), 0u);
    // A person with status 0 keeps the card in the table but is no longer found by it.
    exec(QStringLiteral("UPDATE people SET status = 0 WHERE uid=%1").arg(a));
    QCOMPARE(repo.findByCard(QStringLiteral("ABCD")), 0u);
    QVERIFY(repo.clearCard(a));
    // NULL and not an empty text: a unique index accepts many NULLs but only one empty text.
    QVERIFY(scalar(QStringLiteral("SELECT card IS NULL FROM people WHERE uid=%1").arg(a)).toBool());
    // The index belongs to this test alone; left in place it would change how the later tests run.
    exec(QStringLiteral("ALTER TABLE people DROP INDEX card_unique"));
}

// A delete keeps the row with its uid and personal number and clears what identifies the person.
// Links to terminals and administrators go, and the terminals are told through the queue.
void TestPeopleRepository::deleteAnonymisesAndQueues()
{
    PeopleRepository repo;
    PersonRecord p = person(3, QStringLiteral("Zmazaný"));
    p.phone = QStringLiteral("0900");
    const uint uid = repo.insertPerson(p);
    QVERIFY(uid);
    QVERIFY(exec(QStringLiteral("UPDATE people SET pass = 'x', authstr = PASSWORD('y') WHERE uid=%1").arg(uid)));
    // Both terminals have flags 2 here, so two D entries are expected, one for each.
    QVERIFY(exec(QStringLiteral("INSERT INTO term (tid, mac, status, flags) VALUES (1, 'm1', 1, 2), (2, 'm2', 1, 2)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO people_term (uid, tid) VALUES (%1, 1), (%1, 2)").arg(uid)));
    QVERIFY(exec(QStringLiteral("INSERT INTO admins_people (aid, uid) VALUES (1, %1)").arg(uid)));

    QVERIFY(repo.deletePerson(uid));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM term_sync WHERE type='D' AND ref_id=%1").arg(uid)).toInt(), 2);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM people_term WHERE uid=%1").arg(uid)).toInt(), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM admins_people WHERE uid=%1").arg(uid)).toInt(), 0);
    PersonRecord d = repo.personByUid(uid);
    QVERIFY(!d.status);
    QCOMPARE(d.name, QStringLiteral("<anonym>"));
    QCOMPARE(d.surname, QStringLiteral("<anonym>"));
    QVERIFY(d.card.isEmpty() && d.phone.isEmpty() && d.email.isEmpty());
    // The clear-text legacy password goes; the hash stays with the row, as the other kept columns.
    QVERIFY(d.pass.isEmpty());
    QCOMPARE(d.authstr, scalar(QStringLiteral("SELECT PASSWORD('y')")).toString());
    QCOMPARE(d.pid, 3u);

    // Undeleting brings back the status only; the overwritten name and contact details are gone
    // for good.
    QVERIFY(repo.undeletePerson(uid));
    d = repo.personByUid(uid);
    QVERIFY(d.status);
    QCOMPARE(d.name, QStringLiteral("<anonym>"));
}

void TestPeopleRepository::deleteRollsBackOnFailure()
{
    PeopleRepository repo;
    const uint uid = repo.insertPerson(person(4, QStringLiteral("Pevný")));
    QVERIFY(uid);
    QVERIFY(exec(QStringLiteral("INSERT INTO admins_people (aid, uid) VALUES (1, %1)").arg(uid)));
    // A later step fails: nothing of the delete stays.
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER t_block_brape BEFORE DELETE ON brape FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'blocked'")));
    // A row trigger fires only when there is a row to delete, so the person needs a branch link
    // for the delete to fail.
    QVERIFY(exec(QStringLiteral("INSERT INTO branches (bid, name) VALUES (1, 'B')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO brape (bid, uid) VALUES (1, %1)").arg(uid)));
    QVERIFY(!repo.deletePerson(uid));
    exec(QStringLiteral("DROP TRIGGER t_block_brape"));
    // The name and the administrator link must both be as before, which shows that the delete runs
    // as one transaction.
    QCOMPARE(repo.personByUid(uid).surname, QStringLiteral("Pevný"));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM admins_people WHERE uid=%1").arg(uid)).toInt(), 1);
}

void TestPeopleRepository::readsAndCounts()
{
    PeopleRepository repo;
    const uint a = repo.insertPerson(person(30, QStringLiteral("C")));
    const uint b = repo.insertPerson(person(5, QStringLiteral("D")));
    PersonRecord ended = person(6, QStringLiteral("E"));
    // The end lies at second 2000, long past today but after the 1500 asked for below, so this
    // person counts as active in one question and not in the other.
    ended.end = 2000;
    const uint c = repo.insertPerson(ended);
    QVERIFY(a && b && c);
    // The group may be left from an earlier run of this statement, since init() does not empty
    // groups; the UPDATE part makes the insert repeatable.
    QVERIFY(exec(QStringLiteral("INSERT INTO groups (gid, name, flexi) VALUES (7, 'Ranná', 0) ON DUPLICATE KEY UPDATE name='Ranná'")));
    exec(QStringLiteral("UPDATE people SET gid = 7 WHERE uid=%1").arg(a));

    QCOMPARE(repo.personByPid(30).grpName, QStringLiteral("Ranná"));
    QCOMPARE(repo.personByPid(0).uid, 0u);
    // An empty text selects everybody, ordered by personal number: 5, 6, 30. Otherwise the text is
    // a list of uids parted by commas.
    const QList<PersonRecord> list = repo.personList(QString());
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.first().pid, 5u);
    QCOMPARE(repo.personList(QStringLiteral("%1,%2").arg(a).arg(c)).size(), 2);
    // A text that is no plain list of numbers must give no rows, not the whole table.
    QCOMPARE(repo.personList(QStringLiteral("1) OR (1=1")).size(), 0);
    QCOMPARE(repo.personHash(QString()).value(a).pid, 30u);
    // The map is keyed by uid and a QMap sorts its keys, so the first is the smallest uid,
    // whatever the personal numbers are.
    QCOMPARE(repo.personMap(QString()).firstKey(), qMin(a, qMin(b, c)));
    QCOMPARE(repo.maxPid(), 30u);
    // At second 1500 the three have begun and none has ended, so the count is 3. Without a time
    // the present counts, and the one that ended at 2000 drops out.
    QCOMPARE(repo.activePersonsCount(1500), 3u);
    QCOMPARE(repo.activePersonsCount(), 2u);
    QCOMPARE(repo.allPersons(true), 3u);
    exec(QStringLiteral("UPDATE people SET rsBegin = 1000, rsEnd = NULL WHERE uid=%1").arg(a));
    exec(QStringLiteral("UPDATE people SET rsBegin = 1000, rsEnd = 1200 WHERE uid=%1").arg(b));
    // At second 1100 both are off the register. Today the one with rsEnd 1200 is back, and the one
    // with a NULL end still counts.
    QCOMPARE(repo.offRegisterCount(1100), 2u);
    QCOMPARE(repo.offRegisterCount(), 1u);
    // Legacy plain passwords become hashes.
    exec(QStringLiteral("UPDATE people SET pass = 'plain' WHERE uid=%1").arg(a));
    QCOMPARE(repo.convertPasswords(), 1);
    // Two conditions in one query: the clear text is gone and the hash fits it. Each gives 1,
    // hence "11".
    QCOMPARE(scalar(QStringLiteral("SELECT CONCAT(pass IS NULL, authstr = PASSWORD('plain')) FROM people WHERE uid=%1").arg(a))
                 .toString(), QStringLiteral("11"));
    QVERIFY(repo.isPersonActive(a));
    QVERIFY(!repo.isPersonActive(c));
    PersonRecord today = person(1, QStringLiteral("T"));
    // An end at today's first second still leaves the person active, as the end day counts whole.
    today.end = quint32(QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch());
    QVERIFY(repo.isPersonActive(today));
}

void TestPeopleRepository::payrollSelection()
{
    PeopleRepository repo;
    QVERIFY(!repo.addPersonIntoPam(5)); // no active export
    QVERIFY(exec(QStringLiteral("INSERT INTO vars (name, value) VALUES ('exportPam.abc.active', '1'), "
                                "('exportPam.abc.selPeople', '1,2')")));
    // The number is appended without a look at what is there: "1,2" becomes "1,2,2".
    QVERIFY(repo.addPersonIntoPam(2));
    QCOMPARE(scalar(QStringLiteral("SELECT value FROM vars WHERE name='exportPam.abc.selPeople'")).toString(),
             QStringLiteral("1,2,2"));
    // A second active export; the call below is then expected to give false, although it succeeded
    // with one.
    QVERIFY(exec(QStringLiteral("INSERT INTO vars (name, value) VALUES ('exportPam.xyz.active', '1')")));
    QVERIFY(!repo.addPersonIntoPam(3));
}

void TestPeopleRepository::funds()
{
    PeopleRepository repo;
    const uint uid = repo.insertPerson(person(40, QStringLiteral("F")));
    const qint64 day = QDateTime(QDate(2026, 3, 10), QTime(0, 0)).toSecsSinceEpoch();
    // With no moves there is nothing to find and nothing to remove, and both calls answer false.
    QVERIFY(!repo.checkPersonFunds(uid, day));
    QVERIFY(!repo.removePersonFunds(uid, day));
    // The fund 1 named in the move does not exist here, so the foreign key would refuse the row.
    // The setting belongs to the connection and is switched on again right after.
    exec(QStringLiteral("SET FOREIGN_KEY_CHECKS=0"));
    QVERIFY(exec(QStringLiteral("INSERT INTO funds_move (uid, day, fid) VALUES (%1, %2, 1)").arg(uid).arg(day - 86400)));
    exec(QStringLiteral("SET FOREIGN_KEY_CHECKS=1"));
    QVERIFY(repo.checkPersonFunds(uid, day));
    // Calculated past the removed moves: due again from the day before them.
    QVERIFY(exec(QStringLiteral("UPDATE people SET lastCalc=%2 WHERE uid=%1").arg(uid).arg(day + 5 * 86400)));
    QVERIFY(repo.removePersonFunds(uid, day));
    // The removed move lies on 9 March and lastCalc stood at 15 March, so lastCalc goes back to 9
    // March and the days from there are calculated again.
    QCOMPARE(scalar(QStringLiteral("SELECT lastCalc FROM people WHERE uid=%1").arg(uid)).toLongLong(), day - 86400);

    // A day due before the removed moves stays due.
    const qint64 earlier = day - 20 * 86400;
    QVERIFY(exec(QStringLiteral("UPDATE people SET lastCalc=%2 WHERE uid=%1").arg(uid).arg(earlier)));
    exec(QStringLiteral("SET FOREIGN_KEY_CHECKS=0"));
    QVERIFY(exec(QStringLiteral("INSERT INTO funds_move (uid, day, fid) VALUES (%1, %2, 1)").arg(uid).arg(day - 86400)));
    exec(QStringLiteral("SET FOREIGN_KEY_CHECKS=1"));
    QVERIFY(repo.removePersonFunds(uid, day));
    // Here lastCalc stood at 18 February, before the removed move of 9 March. It must not be moved
    // forward, or the days between would be skipped.
    QCOMPARE(scalar(QStringLiteral("SELECT lastCalc FROM people WHERE uid=%1").arg(uid)).toLongLong(), earlier);

    // The statuses cannot go: the removal is no success.
    exec(QStringLiteral("SET FOREIGN_KEY_CHECKS=0"));
    QVERIFY(exec(QStringLiteral("INSERT INTO funds_move (uid, day, fid) VALUES (%1, %2, 1)").arg(uid).arg(day - 86400)));
    QVERIFY(exec(QStringLiteral("INSERT INTO funds_status (uid, fid, month) VALUES (%1, 1, 202601)").arg(uid)));
    exec(QStringLiteral("SET FOREIGN_KEY_CHECKS=1"));
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER funds_status_keep BEFORE DELETE ON funds_status FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'kept'")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("delete funds_status"));
    // Kept in a variable so that the trigger is dropped before a failing check can leave the
    // function.
    const bool removed = repo.removePersonFunds(uid, day);
    QVERIFY(exec(QStringLiteral("DROP TRIGGER funds_status_keep")));
    QVERIFY(!removed);
}

void TestPeopleRepository::everywhereAndBranch()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO branches (bid, name) VALUES (1, 'Sever'), (2, 'Juh')")));
    // The only terminal stands in branch 2, and administrator 5 is attached to that branch as
    // well, so one insert can be followed into four tables.
    QVERIFY(exec(QStringLiteral("INSERT INTO term (tid, mac, status, flags, bid) VALUES (1, 'm1', 1, 2, 2)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO admins (aid, login, mail) VALUES (5, 'veduci', 'v@example.com') "
                                "ON DUPLICATE KEY UPDATE login='veduci'")));
    QVERIFY(exec(QStringLiteral("INSERT INTO bradm (bid, aid) VALUES (2, 5)")));
    {
        PeopleRepository repo;
        PersonRecord p = person(50, QStringLiteral("Pobočka"));
        p.bid = 2;
        const uint uid = repo.insertPerson(p);
        QVERIFY(uid);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM brape WHERE uid=%1").arg(uid)).toInt(), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM people_term WHERE uid=%1 AND tid=1").arg(uid)).toInt(), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM term_sync WHERE ref_id=%1 AND type='I'").arg(uid)).toInt(), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM admins_people WHERE uid=%1 AND aid=5").arg(uid)).toInt(), 1);
    }
    QVERIFY(exec(QStringLiteral("INSERT INTO vars (name, value) VALUES ('allEverywhere', '1')")));
    // A new repository, made after the setting is stored, so the test does not depend on when the
    // setting is read.
    PeopleRepository repo;
    const uint uid = repo.insertPerson(person(51, QStringLiteral("Všade")));
    // The person has no branch set and is still linked to both. There is one terminal in the two
    // branches, so people_term gets one row.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM brape WHERE uid=%1").arg(uid)).toInt(), 2);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM people_term WHERE uid=%1").arg(uid)).toInt(), 1);
    // init() does not empty admins, so account 5 is removed here, after the rows that refer to it.
    exec(QStringLiteral("DELETE FROM admins_people"));
    exec(QStringLiteral("DELETE FROM bradm"));
    exec(QStringLiteral("DELETE FROM admins WHERE aid = 5"));
}

void TestPeopleRepository::auditColumnsOnUpdate()
{
    PeopleRepository repo;
    const uint uid = repo.insertPerson(person(60, QStringLiteral("Audit")));
    QVERIFY(uid);
    PersonRecord p = repo.personByUid(uid);
    QCOMPARE(p.edited, 0u);
    // The record's edited and editor are never written; the other fields are.
    QVERIFY(exec(QStringLiteral("UPDATE people SET edited = 7 WHERE uid=%1").arg(uid)));
    p.edited = 99;
    p.editor = 1;
    p.phone = QStringLiteral("0911");
    QVERIFY(repo.updatePerson(p, nullptr, true));
    p = repo.personByUid(uid);
    QCOMPARE(p.phone, QStringLiteral("0911"));
    QCOMPARE(p.edited, 7u);
    QCOMPARE(p.editor, 0u);
    // An unchanged save writes nothing and says so.
    QVERIFY(!repo.updatePerson(p, nullptr, true));
    // The save without changes must not touch the edit time either.
    QCOMPARE(repo.personByUid(uid).edited, 7u);
}

// The end may be stored as the first or the last second of its day, and both must mean the whole
// day. 86399 is 23:59:59 of the end day, 86400 the next midnight. The last row catches a rule that
// simply adds a day to the stored second, which would keep the person active until the next
// evening.
void TestPeopleRepository::activeWholeEndDay_data()
{
    QTest::addColumn<int>("endSecond"); // second of the end day that is stored
    QTest::addColumn<int>("at");        // seconds after the end day's midnight
    QTest::addColumn<bool>("active");
    QTest::newRow("midnight, same day") << 0 << 86399 << true;
    QTest::newRow("midnight, next day") << 0 << 86400 << false;
    QTest::newRow("last second, same day") << 86399 << 86399 << true;
    QTest::newRow("last second, next day") << 86399 << 86400 << false;
    QTest::newRow("last second, next noon") << 86399 << 86400 + 43200 << false;
}

void TestPeopleRepository::activeWholeEndDay()
{
    QFETCH(int, endSecond);
    QFETCH(int, at);
    QFETCH(bool, active);
    // A day with a daylight-saving change in Bratislava is not 86400 s long; a plain day is used.
    const qint64 midnight = QDateTime(QDate(2026, 6, 10), QTime(0, 0)).toSecsSinceEpoch();
    PersonRecord p = person(1, QStringLiteral("D"));
    p.end = quint32(midnight + endSecond);
    // A static call on a record and a time, so this test reads no person from the database.
    QCOMPARE(IPeopleRepository::isActiveAt(p, midnight + at), active);
    // One second before the begin is too early, whatever the end is.
    QVERIFY(!IPeopleRepository::isActiveAt(p, p.begin - 1));
    p.status = false;
    // At this midnight the person would be active by the dates; status false overrules them.
    QVERIFY(!IPeopleRepository::isActiveAt(p, midnight));
}

// findByCard() gives 0 both when nobody has the card and when the query fails, and only ok tells
// the two apart. A caller that must not take a failure for an unknown card has to ask for it.
void TestPeopleRepository::failedCardLookUp()
{
    PeopleRepository repo;
    bool ok = false;
    QCOMPARE(repo.findByCard(QStringLiteral("X"), &ok), 0u);
    QVERIFY(ok);
    QVERIFY(exec(QStringLiteral("RENAME TABLE people TO people_away")));
    QCOMPARE(repo.findByCard(QStringLiteral("X"), &ok), 0u);
    QVERIFY(!ok);
    // Without this the following tests, and init() before them, would find no table.
    QVERIFY(exec(QStringLiteral("RENAME TABLE people_away TO people")));
}

// A deadlock or a lock wait timeout ends the server's transaction by itself: the commit that follows
// succeeds on nothing, so the write must count as failed (here the body ends it itself).
void TestPeopleRepository::transactionEndedByTheServer()
{
    // Both statements succeed, so the body returns true. That the transaction is already over must
    // be noticed by inTransaction() itself.
    const bool kept = PeopleLinks::inTransaction([](QSqlDatabase db) {
        QSqlQuery q(db);
        return q.exec(QStringLiteral("INSERT INTO people (pid, name, surname, status, begin) VALUES (71, 'A', 'A', 1, 0)"))
            && q.exec(QStringLiteral("ROLLBACK"));
    });
    QVERIFY(!kept);
    // The row was rolled back with the transaction, so reporting success would have claimed a
    // write that is not there.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM people WHERE pid = 71")).toInt(), 0);
    // An open transaction commits as before.
    QVERIFY(PeopleLinks::inTransaction([](QSqlDatabase db) {
        return QSqlQuery(db).exec(QStringLiteral("INSERT INTO people (pid, name, surname, status, begin) VALUES (72, 'B', 'B', 1, 0)"));
    }));
    // The counterpart: a body that returns true and leaves the transaction open gets its row
    // committed, so the check above does not refuse good writes.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM people WHERE pid = 72")).toInt(), 1);
}

QTEST_GUILESS_MAIN(TestPeopleRepository)
#include "tst_peoplerepository.moc"
