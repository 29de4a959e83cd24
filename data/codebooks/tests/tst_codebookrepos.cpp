/*
 * Runs the interruption-type, rule and holiday repositories against a test database and checks the
 * outcome with direct SQL, not through the repositories' own reads. The schema is created once;
 * before each test the shared tables are emptied, three terminals are inserted and the built-in
 * types are reset, so the tests do not depend on each other's rows. Tests with a `_data` slot run
 * once per row of its table. The holiday test prepares its own people, groups and regions, which
 * the common setup leaves alone.
 */
#include "holidaysrepository.h"
#include "intersrepository.h"
#include "readpprepo.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <functional>

namespace {

// Works on the default connection, the one the repositories use here too, so session settings made
// through it also apply to them.
bool exec(const QString &sql, const QVariantList &binds = {})
{
    QSqlDatabase db = QSqlDatabase::database();
    return TestDb::exec(db, sql, binds);
}

qint64 scalar(const QString &sql, const QVariantList &binds = {})
{
    QSqlDatabase db = QSqlDatabase::database();
    return TestDb::scalar(db, sql, binds);
}

// Types 1-15 as text rows, without the times the insert trigger sets.
QStringList builtInTypes()
{
    // Each row becomes "column=value" pairs taken from the record itself, so a comparison covers
    // whatever columns the table has, apart from `created`. NULL and an empty string look the same
    // in this form.
    QStringList rows;
    QSqlQuery q(QStringLiteral("SELECT * FROM inters WHERE iid < 16 ORDER BY iid"));
    while (q.next()) {
        QStringList cols;
        const QSqlRecord r = q.record();
        for (int c = 0; c < r.count(); ++c)
            if (r.fieldName(c) != QLatin1String("created"))
                cols << r.fieldName(c) + QLatin1Char('=') + r.value(c).toString();
        rows << cols.join(QLatin1Char('|'));
    }
    return rows;
}

// Sorted, so expected lists do not depend on the order of writing. "1 U inters iid=3 f1" reads as
// terminal 1, an update, table `inters`, the row with iid 3, flags 1.
QStringList termSyncRows()
{
    QStringList rows;
    QSqlQuery q(QStringLiteral("SELECT tid, type, ref, ref_col, ref_id, flags FROM term_sync ORDER BY tid, type, ref, ref_id"));
    while (q.next())
        rows << QStringLiteral("%1 %2 %3 %4=%5 f%6")
                    .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                         q.value(4).toString(), q.value(5).toString());
    return rows;
}

} // namespace

class TestCodebookRepos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void resetRestoresBuiltInTypes();
    void resetRefusesTakenShortcutAndUnknownCountry();
    void saveWritesAssignmentsAndQueue();
    void saveRefusalsWriteNothing();
    void deleteRefusesUsedTypes();
    void newIdProposal();
    void requestCodes_data();
    void requestCodes();
    void ruleWindows_data();
    void ruleWindows();
    void ruleRoundTripAndResults();
    void holidayChangesMarkTheirPeople();

private:
    // Snapshot of types 1-15 taken before a test can change them; the reset test compares against
    // it.
    QStringList m_factory;
};

// The snapshot comes from the freshly created schema, so a reset to "sk" has to reproduce exactly
// what creating the schema stores. A failure here makes Qt Test skip the tests.
void TestCodebookRepos::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("codebookrepos"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_factory = builtInTypes();
    QCOMPARE(m_factory.size(), 15);
}

// Terminal 1 active and synchronising, 2 active without synchronisation, 3 inactive.
void TestCodebookRepos::init()
{
    // Rows that refer to others go first: assignments before their terminals, and rules and
    // assignments before the types from 16 up, which foreign keys would otherwise hold.
    for (const char *t : {"term_sync", "inters_term", "rpp", "inters_data", "term"})
        QVERIFY(exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
    QVERIFY(exec(QStringLiteral("DELETE FROM inters WHERE iid >= 16")));
    QVERIFY(exec(QStringLiteral("INSERT INTO term (tid, mac, name, status, flags) VALUES (1, 'm1', 'Vrátnica', 1, 1), "
                                "(2, 'm2', 'Sklad', 1, 0), (3, 'm3', 'Starý', 0, 1)")));
    // The previous test may have altered types 1 to 15. The queue and the `syn` marks are cleared
    // after the reset, so a test sees only the notices it causes itself.
    IntersRepository repo;
    QString message;
    QVERIFY2(repo.resetToDefaults(QStringLiteral("sk"), &message), qPrintable(message));
    QVERIFY(exec(QStringLiteral("DELETE FROM term_sync")));
    QVERIFY(exec(QStringLiteral("UPDATE term SET syn = 0")));
}

void TestCodebookRepos::resetRestoresBuiltInTypes()
{
    QVERIFY(exec(QStringLiteral("UPDATE inters SET name = 'Dovolenka 2', color = '#000000', work = 1, request = 0, "
                                "round = 900 WHERE iid = 3")));
    // Locked flag and shortcut are changed on a second type, so the reset has to repair several
    // rows and columns, not just type 3.
    QVERIFY(exec(QStringLiteral("UPDATE inters SET shortcut = 'Q', locked = 0 WHERE iid = 12")));
    QVERIFY(exec(QStringLiteral("INSERT INTO inters (iid, name, shortcut) VALUES (16, 'Pohotovosť', 'POH')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO inters_term (iid, tid) VALUES (3, 1), (3, 2), (16, 1)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO rpp (iid, name, acceptInterrupt) VALUES (3, 'noc', 9)")));
    // The rule above refers to type 9, so the type can be deleted only with the checks off. They
    // are on again before the reset, which then has to bring back a missing row and not only
    // update existing ones.
    QVERIFY(exec(QStringLiteral("SET FOREIGN_KEY_CHECKS=0")));
    QVERIFY(exec(QStringLiteral("DELETE FROM inters WHERE iid = 9")));
    QVERIFY(exec(QStringLiteral("SET FOREIGN_KEY_CHECKS=1")));

    IntersRepository repo;
    QString message;
    QVERIFY2(repo.resetToDefaults(QStringLiteral("sk"), &message), qPrintable(message));

    QCOMPARE(builtInTypes(), m_factory);
    // Ordered by iid, so the first row is the altered type 3 and the second is type 9, which had
    // been deleted.
    QSqlQuery q(QStringLiteral("SELECT name, shortcut, color, work, next, saldo, autoentry, autoleave, request, locked "
                               "FROM inters WHERE iid IN (3, 9) ORDER BY iid"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("Dovolenka"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("D"));
    QCOMPARE(q.value(2).toString(), QStringLiteral("#55aaff"));
    QCOMPARE(q.value(3).toInt(), 0);
    QCOMPARE(q.value(8).toInt(), 1);
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("Náhradné voľno"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("NV"));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM inters WHERE iid = 16 AND shortcut = 'POH'")), 1);
    // All three assignments survive, including the two of the reset type 3; replacing its row must
    // not take them along.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM inters_term")), 3);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM rpp WHERE iid = 3 AND acceptInterrupt = 9")), 1);
    // The reset must leave the session's foreign key checks on, as it found them.
    QCOMPARE(scalar(QStringLiteral("SELECT @@FOREIGN_KEY_CHECKS")), 1);
    // Only the synchronising active terminal that offers a reset type hears of it.
    QCOMPARE(termSyncRows(), QStringList{QStringLiteral("1 U inters iid=3 f1")});
    // A queued notice comes with the terminal's `syn` mark. Terminal 2 offers type 3 as well, but
    // does not synchronise and stays unmarked.
    QCOMPARE(scalar(QStringLiteral("SELECT syn FROM term WHERE tid = 1")), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT syn FROM term WHERE tid = 2")), 0);
}

void TestCodebookRepos::resetRefusesTakenShortcutAndUnknownCountry()
{
    // Shortcuts are unique, so type 9 first has to give up NV before type 16 can take it. The
    // reset then cannot give NV back to type 9 and must refuse.
    QVERIFY(exec(QStringLiteral("UPDATE inters SET shortcut = 'N9' WHERE iid = 9")));
    QVERIFY(exec(QStringLiteral("INSERT INTO inters (iid, name, shortcut) VALUES (16, 'Nočná', 'NV')")));
    // A change the defaults would undo: if a refused reset kept part of its work, type 1 would
    // differ from the `before` snapshot.
    QVERIFY(exec(QStringLiteral("UPDATE inters SET name = 'Zmenená' WHERE iid = 1")));
    const QStringList before = builtInTypes();

    IntersRepository repo;
    QString message;
    QVERIFY(!repo.resetToDefaults(QStringLiteral("sk"), &message));
    QVERIFY2(message.contains(QLatin1String("NV")), qPrintable(message));
    QCOMPARE(builtInTypes(), before);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM inters WHERE iid = 16 AND shortcut = 'NV'")), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT @@FOREIGN_KEY_CHECKS")), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM term_sync")), 0);

    // Emptied so that the check below proves the second refusal wrote a message of its own.
    message.clear();
    QVERIFY(!repo.resetToDefaults(QStringLiteral("cz"), &message));
    QVERIFY(!message.isEmpty());
    QCOMPARE(builtInTypes(), before);
}

void TestCodebookRepos::saveWritesAssignmentsAndQueue()
{
    IntersRepository repo;
    InterTypeRecord r;
    r.iid = 20;
    r.name = QStringLiteral("Pohotovosť");
    r.shortcut = QStringLiteral("POH");
    r.color = QStringLiteral("#123456");
    // Segment 1 and type 1 give 16 * 1 + 1 + 1 = 18, the value read back below.
    r.request = IntersRepository::requestCode(true, 1, 1);
    // A negative id asks for an insert; the save then puts the new id 20 here, which turns the
    // second save into an update.
    int current = -1;
    QCOMPARE(repo.save(r, current, {{1u, true}, {2u, true}}, 1), IntersRepository::SaveResult::Saved);
    QCOMPARE(current, 20);
    QCOMPARE(scalar(QStringLiteral("SELECT request FROM inters WHERE iid = 20")), 18);
    QCOMPARE(scalar(QStringLiteral("SELECT creator FROM inters WHERE iid = 20")), 1);
    // The terminal numbers are joined without a separator and read as one number: 12 means
    // terminals 1 and 2.
    QCOMPARE(scalar(QStringLiteral("SELECT GROUP_CONCAT(tid ORDER BY tid SEPARATOR '') FROM inters_term WHERE iid = 20")), 12);
    // Terminal 2 does not synchronise, yet a save queues its assignment too, unlike the reset,
    // which passes such terminals over.
    QCOMPARE(termSyncRows(), (QStringList{QStringLiteral("1 I inters_term iid=20 f1"),
                                          QStringLiteral("2 I inters_term iid=20 f1")}));

    // An inactive terminal that still holds the type gets no notice; the offsets the dialog
    // cannot show are cleared by an edit.
    QVERIFY(exec(QStringLiteral("INSERT INTO inters_term (iid, tid) VALUES (20, 3)")));
    QVERIFY(exec(QStringLiteral("UPDATE inters SET autoentry_val = -3600, autoleave_val = 7200 WHERE iid = 20")));
    QVERIFY(exec(QStringLiteral("DELETE FROM term_sync")));
    r.name = QStringLiteral("Pohotovosť doma");
    // Terminal 1 keeps the type and gets an update of it, while terminal 2 loses it and gets a
    // delete of the assignment. Terminal 3 is not in the map, so its row has to stay.
    QCOMPARE(repo.save(r, current, {{1u, true}, {2u, false}}, 0), IntersRepository::SaveResult::Saved);
    QCOMPARE(scalar(QStringLiteral("SELECT editor FROM inters WHERE iid = 20")), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT ABS(autoentry_val) + ABS(autoleave_val) FROM inters WHERE iid = 20")), 0);
    // 13 stands for terminals 1 and 3.
    QCOMPARE(scalar(QStringLiteral("SELECT GROUP_CONCAT(tid ORDER BY tid SEPARATOR '') FROM inters_term WHERE iid = 20")), 13);
    QCOMPARE(termSyncRows(), (QStringList{QStringLiteral("1 U inters iid=20 f1"),
                                          QStringLiteral("2 D inters_term iid=20 f1")}));
}

void TestCodebookRepos::saveRefusalsWriteNothing()
{
    IntersRepository repo;
    // Counted before the refused saves; an unchanged count after each of them shows that no type
    // was left behind.
    const qint64 types = scalar(QStringLiteral("SELECT COUNT(*) FROM inters"));
    struct Case
    {
        const char *tag;
        int iid;
        const char *shortcut;
        QMap<uint, bool> terms;
        IntersRepository::SaveResult result;
    };
    // Each case breaks one rule only: "ZZ" is a free shortcut, so with id 3 just the id clashes,
    // and 0 and 1000 lie directly outside the range 1 to 999. In the last case terminal 1 is valid
    // and comes before 99 in the map, so the empty assignment table shows that the type and any
    // assignment already written were rolled back.
    const QList<Case> cases = {
        {"shortcut taken", 30, "D", {{1u, true}}, IntersRepository::SaveResult::Duplicate},
        {"id taken", 3, "ZZ", {{1u, true}}, IntersRepository::SaveResult::Duplicate},
        {"id 0", 0, "ZZ", {{1u, true}}, IntersRepository::SaveResult::InvalidId},
        {"id 1000", 1000, "ZZ", {{1u, true}}, IntersRepository::SaveResult::InvalidId},
        {"unknown terminal", 31, "ZZ", {{1u, true}, {99u, true}}, IntersRepository::SaveResult::Failed},
    };
    for (const Case &c : cases) {
        InterTypeRecord r;
        r.iid = c.iid;
        r.name = QStringLiteral("Nový");
        r.shortcut = QLatin1String(c.shortcut);
        // Must still be -1 after a refusal, or the next attempt would be taken for an update of a
        // type that was not stored.
        int current = -1;
        QVERIFY2(repo.save(r, current, c.terms, 1) == c.result, c.tag);
        QVERIFY2(current == -1, c.tag);
        QVERIFY2(scalar(QStringLiteral("SELECT COUNT(*) FROM inters")) == types, c.tag);
        QVERIFY2(scalar(QStringLiteral("SELECT COUNT(*) FROM inters_term")) == 0, c.tag);
        QVERIFY2(scalar(QStringLiteral("SELECT COUNT(*) FROM term_sync")) == 0, c.tag);
    }
}

void TestCodebookRepos::deleteRefusesUsedTypes()
{
    // One type per outcome: 20 has an assignment, 21 a rule, 22 a passage and 23 nothing.
    QVERIFY(exec(QStringLiteral("INSERT INTO inters (iid, name, shortcut) VALUES (20, 'A', 'A'), (21, 'B', 'B'), "
                                "(22, 'C', 'C'), (23, 'E', 'E')")));
    // Terminal 3 is inactive, but its assignment still counts as use.
    QVERIFY(exec(QStringLiteral("INSERT INTO inters_term (iid, tid) VALUES (20, 3)")));
    // A rule is not among the counted uses; the foreign key stops the delete, hence Referenced and
    // not Used.
    QVERIFY(exec(QStringLiteral("INSERT INTO rpp (iid, name) VALUES (21, 'x')")));
    // The common setup does not clear `people`, so the insert has to cope with a person 900 who is
    // already there.
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status) VALUES (900, 900, 'A', 'B', 1) "
                                "ON DUPLICATE KEY UPDATE status = 1")));
    QVERIFY(exec(QStringLiteral("INSERT INTO inters_data (uid, iid, tid, date, created) VALUES (900, 22, 1, 1700000000, 1700000000)")));
    IntersRepository repo;
    QCOMPARE(repo.remove(20), IntersRepository::DeleteResult::Used);
    QCOMPARE(repo.remove(21), IntersRepository::DeleteResult::Referenced);
    QCOMPARE(repo.remove(22), IntersRepository::DeleteResult::Used);
    QCOMPARE(repo.remove(23), IntersRepository::DeleteResult::Deleted);
    // Of the four types only 23 is gone.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM inters WHERE iid BETWEEN 20 AND 23")), 3);
}

void TestCodebookRepos::newIdProposal()
{
    IntersRepository repo;
    // Ids from 1000 up are left out of the search: the highest one below is 15, so 16 is proposed.
    QVERIFY(exec(QStringLiteral("INSERT INTO inters (iid, name, shortcut) VALUES (1000, 'P1', 'P1'), (1001, 'P2', 'P2')")));
    QCOMPARE(repo.newInterId(), 16);
    // With 999 taken, the next id would be 1000, which is out of range, so the answer falls back
    // to 1.
    QVERIFY(exec(QStringLiteral("INSERT INTO inters (iid, name, shortcut) VALUES (999, 'L', 'L9')")));
    QCOMPARE(repo.newInterId(), 1);
}

void TestCodebookRepos::requestCodes_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("segment");
    QTest::addColumn<int>("code");
    // Type and segment are set on purpose: without permission both are ignored and the code is 0.
    QTest::newRow("not allowed") << false << 1 << 2 << 0;
    QTest::newRow("interruption, whole day") << true << 0 << 0 << 1;
    QTest::newRow("information, half day") << true << 1 << 1 << 18;
    // 16 * 2 + 0 + 1 = 33; type 1 in the same segment gives 34.
    QTest::newRow("interruption, range") << true << 0 << 2 << 33;
    QTest::newRow("information, range") << true << 1 << 2 << 34;
}

void TestCodebookRepos::requestCodes()
{
    QFETCH(bool, allowed);
    QFETCH(int, type);
    QFETCH(int, segment);
    QFETCH(int, code);
    QCOMPARE(int(IntersRepository::requestCode(allowed, type, segment)), code);
    // Code 0 carries neither a type nor a segment, so only allowed codes are decoded back.
    if (allowed) {
        QCOMPARE(IntersRepository::requestTypeIndex(quint8(code)), type);
        QCOMPARE(IntersRepository::requestSegmentIndex(quint8(code)), segment);
    }
}

void TestCodebookRepos::ruleWindows_data()
{
    QTest::addColumn<uint>("from");
    QTest::addColumn<uint>("to");
    QTest::addColumn<uint>("storedTo");
    // Seconds from midnight: the end 21600 is before the start 79200, so 86400 is added and 108000
    // is stored.
    QTest::newRow("22-06") << 79200u << 21600u << 108000u;
    // An end at midnight is 0 and becomes 86400, the end of the same day.
    QTest::newRow("22-00") << 79200u << 0u << 86400u;
    QTest::newRow("00-06") << 0u << 21600u << 21600u;
    QTest::newRow("0-0") << 0u << 0u << 0u;
    // Equal non-zero times mean a whole day: 28800 + 86400 = 115200. Only 0-0 stays as it is.
    QTest::newRow("08-08") << 28800u << 28800u << 115200u;
    // Saving a rule that was stored before must not add a second day.
    QTest::newRow("already wrapped") << 79200u << 108000u << 108000u;
}

void TestCodebookRepos::ruleWindows()
{
    QFETCH(uint, from);
    QFETCH(uint, to);
    QFETCH(uint, storedTo);
    ReadPPRepo repo;
    RPPRecord r;
    r.iid = 3;
    r.name = QStringLiteral("okno");
    // Both windows get the same times, as each is shifted by a condition of its own.
    r.condFrom = from;
    r.condTo = to;
    r.acceptFrom = from;
    r.acceptTo = to;
    // A length, not a time of day, so it has to be stored unchanged.
    r.acceptDuration = 3600;
    const quint32 id = repo.addRPP(r);
    QVERIFY(id > 0);
    QCOMPARE(scalar(QStringLiteral("SELECT condTo FROM rpp WHERE id = ?"), {id}), qint64(storedTo));
    QCOMPARE(scalar(QStringLiteral("SELECT acceptTo FROM rpp WHERE id = ?"), {id}), qint64(storedTo));
    QCOMPARE(scalar(QStringLiteral("SELECT acceptDuration FROM rpp WHERE id = ?"), {id}), 3600);
}

void TestCodebookRepos::ruleRoundTripAndResults()
{
    ReadPPRepo repo;
    RPPRecord r;
    r.iid = 3;
    // Quotes, a percent sign and a backslash must come back exactly as given, which holds because
    // the name is bound and not pasted into the SQL.
    r.name = QStringLiteral("Noc 'pohotovosť' 100% \\ \"x\"");
    r.acceptType = 1;
    const quint32 id = repo.addRPP(r);
    QVERIFY(id > 0);
    QSqlQuery q;
    // acceptInterrupt was left unset in the record and has to arrive as NULL, not as 0.
    q.prepare(QStringLiteral("SELECT name, acceptInterrupt IS NULL FROM rpp WHERE id = ?"));
    q.addBindValue(id);
    QVERIFY(q.exec() && q.next());
    QCOMPARE(q.value(0).toString(), r.name);
    QCOMPARE(q.value(1).toInt(), 1);

    r.id = quint16(id);
    QVERIFY(!repo.updateRPP(r)); // nothing changed: no row affected
    r.acceptInterrupt = 9;
    QVERIFY(repo.updateRPP(r));
    QCOMPARE(scalar(QStringLiteral("SELECT acceptInterrupt FROM rpp WHERE id = ?"), {id}), 9);
    // The foreign key rejects the value, so this false comes from a failed statement, whereas the
    // first one above came from an update that changed nothing.
    r.acceptInterrupt = 777; // no such type
    QVERIFY(!repo.updateRPP(r));
    // Type 555 does not exist, so the insert fails and 0 is returned in place of an id.
    RPPRecord orphan;
    orphan.iid = 555;
    orphan.name = QStringLiteral("x");
    QCOMPARE(repo.addRPP(orphan), 0u);
    QVERIFY(repo.deleteRPP(id));
    // The row is already gone: the statement succeeds but affects none.
    QVERIFY(!repo.deleteRPP(id));
    RPPRecord missing = r;
    // An id without a row; the update matches nothing.
    missing.id = 60000;
    QVERIFY(!repo.updateRPP(missing));
}

// Needs no GUI application. It can stand ahead of the last test's body because the class is
// declared above.
QTEST_GUILESS_MAIN(TestCodebookRepos)
namespace {

// Local midnight in epoch seconds. lastCalcs() converts back in local time too, so a date comes
// out as the same date.
qint64 day(int y, int m, int d)
{
    return QDate(y, m, d).startOfDay().toSecsSinceEpoch();
}

// The last calculated day of people 1-4, as dates.
QStringList lastCalcs()
{
    // Ordered by uid, so position 0 is person 1 and position 3 is person 4; the expected lists
    // rely on this.
    QStringList out;
    QSqlQuery q(QStringLiteral("SELECT lastCalc FROM people WHERE uid BETWEEN 1 AND 4 ORDER BY uid"));
    while (q.next())
        out << QDateTime::fromSecsSinceEpoch(q.value(0).toLongLong()).date().toString(Qt::ISODate);
    return out;
}

// Leaves out person 4, whose early date has to last through the whole test. A failed check returns
// from this helper only, not from the calling test.
void calculateAllTo(int y, int m, int d)
{
    QVERIFY(exec(QStringLiteral("UPDATE people SET lastCalc = ? WHERE uid BETWEEN 1 AND 3"), {day(y, m, d)}));
}

} // namespace

// Region 2 is the east: person 1 in a western group, 2 in an eastern one, 3 western but planned
// into the east, 4 calculated only to early January. Every write the calculation reads moves the
// last calculated day back to the day before the earliest date touched, for the holiday's people.
void TestCodebookRepos::holidayChangesMarkTheirPeople()
{
    // These tables are not part of the common setup. Planned groups and people are removed before
    // the groups they refer to.
    for (const char *t : {"atten", "holidays", "groups_plan"})
        QVERIFY(exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
    QVERIFY(exec(QStringLiteral("DELETE FROM people WHERE uid BETWEEN 1 AND 4")));
    QVERIFY(exec(QStringLiteral("DELETE FROM `groups` WHERE gid IN (71, 72)")));
    // Without this variable regions are off, the state the first save needs.
    QVERIFY(exec(QStringLiteral("DELETE FROM vars WHERE name = 'enableRegions'")));
    QVERIFY(exec(QStringLiteral("INSERT IGNORE INTO regions (rid, name) VALUES (2, 'Východ')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO `groups` (gid, name, flexi, rid) VALUES (71, 'Západ', 0, 1), (72, 'Východ', 0, 2)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, status, gid) VALUES (1, 1, 1, 71), (2, 2, 1, 72), "
                                "(3, 3, 1, 71), (4, 4, 1, 72)")));
    // Places person 3 in the eastern group by plan while gid stays 71, so eastern holidays are
    // expected to move person 3 along with person 2.
    QVERIFY(exec(QStringLiteral("INSERT INTO groups_plan (gid, uid, since) VALUES (72, 3, 202503)")));
    // Earlier than each holiday below, so a write must leave it alone: the last calculated day
    // moves back, not forward.
    QVERIFY(exec(QStringLiteral("UPDATE people SET lastCalc = ? WHERE uid = 4"), {day(2025, 1, 10)}));
    const QString all = QStringLiteral("2025-12-31");
    const QString early = QStringLiteral("2025-01-10");

    // Regions off: the calculation reads region 1 for everyone.
    calculateAllTo(2025, 12, 31);
    HolidaysRepository repo;
    HolidayRecord rec;
    rec.date = QDate(2025, 5, 8).startOfDay();
    rec.name = QStringLiteral("Deň víťazstva");
    // The first save inserts and fills in `hid`; later saves of the same record therefore edit
    // this row.
    QCOMPARE(repo.save(rec), HolidaysRepository::Result::Ok);
    QVERIFY(rec.hid > 0);
    // The holiday is on 8 May, so people 1 to 3 go back to 7 May, whatever their group.
    QCOMPARE(lastCalcs(), QStringList({"2025-05-07", "2025-05-07", "2025-05-07", early}));

    QVERIFY(exec(QStringLiteral("INSERT INTO vars (name, value) VALUES ('enableRegions', '1')")));
    struct Step
    {
        const char *what;
        // The writes capture `rec` by reference and run only in the loop below. Each continues
        // from the row the previous one left, so the steps cannot be reordered.
        std::function<HolidaysRepository::Result()> write;
        QStringList expected;
    };
    // Moving 8 May in the west to 10 June in the east takes persons 1, 2 and 3 to 7 May, the day
    // before the older date. From 10 June to 1 April only the east changes, giving 31 March.
    // Deleting the holiday moves the east even though it is no longer a free day by then.
    const QList<Step> steps = {
        {"moved into the east: both regions from the old date",
         [&] { rec.rid = 2; rec.date = QDate(2025, 6, 10).startOfDay(); return repo.save(rec); },
         {"2025-05-07", "2025-05-07", "2025-05-07", early}},
        {"renamed: nothing the calculation reads", [&] { rec.name = QStringLiteral("Iný názov"); return repo.save(rec); },
         {all, all, all, early}},
        {"moved earlier: the east from the new date",
         [&] { rec.date = QDate(2025, 4, 1).startOfDay(); return repo.save(rec); },
         {all, "2025-03-31", "2025-03-31", early}},
        {"no longer a free day", [&] { rec.freeDay = false; return repo.save(rec); },
         {all, "2025-03-31", "2025-03-31", early}},
        {"deleted", [&] { return repo.remove(rec.hid); }, {all, "2025-03-31", "2025-03-31", early}},
        {"a new one in the east", [&] {
             // A record of its own, so `rec.hid` still names the deleted holiday when its absence
             // is checked after the loop.
             HolidayRecord east;
             east.date = QDate(2025, 11, 2).startOfDay();
             east.name = QStringLiteral("Miestny");
             east.rid = 2;
             return repo.save(east);
         },
         {all, "2025-11-01", "2025-11-01", early}},
    };
    for (const Step &s : steps) {
        // Put back to the end of the year before each write, so the dates show the effect of that
        // step alone.
        calculateAllTo(2025, 12, 31);
        QCOMPARE(s.write(), HolidaysRepository::Result::Ok);
        QVERIFY2(lastCalcs() == s.expected, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(s.what),
                                                                                       lastCalcs().join(QLatin1Char(' ')))));
    }
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM holidays WHERE hid = ?"), {rec.hid}), 0);

    // A refused write moves no one: a second holiday on a taken day of the region.
    calculateAllTo(2025, 12, 31);
    // The last step already stored a holiday in region 2 on 2 November, so this one is refused as
    // a duplicate and the dates stay at the end of the year.
    HolidayRecord taken;
    taken.date = QDate(2025, 11, 2).startOfDay();
    taken.name = QStringLiteral("Druhý");
    taken.rid = 2;
    QCOMPARE(repo.save(taken), HolidaysRepository::Result::Duplicate);
    QCOMPARE(lastCalcs(), QStringList({all, all, all, early}));
}

#include "tst_codebookrepos.moc"
