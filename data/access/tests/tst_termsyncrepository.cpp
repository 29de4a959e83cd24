/*
 * Runs the queue writers against a real database and compares the resulting `term_sync` rows and
 * `syn` values as one line of text. init() rebuilds the same small set of people and terminals
 * before each test and each data row, so results do not depend on the order of the tests. The
 * terminals differ in status and flags, which shows what each writer filters by. Most writers are
 * covered by the table in rowKinds_data(), where a row holds a call and the text expected
 * afterwards. The check-box model is tested at the end without the database.
 */
#include "schemasetup.h"
#include "termsyncrepository.h"
#include "testdatabase.h"

#include <QSqlQuery>
#include <QtTest>

#include <functional>

using SyncWrite = std::function<bool(TermSyncRepository &)>;
// Lets a std::function be stored in a QVariant, which is how the data table hands the call to the
// test.
Q_DECLARE_METATYPE(SyncWrite)

class TestTermSyncRepository : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // Qt Test calls this before every test function and again for every data row.
    void init();
    void personOnHisTerminals();
    void onePersonOneTerminal();
    void peopleOnOneTerminal();
    void otherConnection();
    void rowKinds_data();
    void rowKinds();
    void removalsWhateverStatus();
    void syncFlagsModel();

private:
    // Reads on the default test connection, even when a repository writes through another one.
    QString rows();
    QSqlDatabase m_db;
};

void TestTermSyncRepository::initTestCase()
{
    TARVO_TEST_DATABASE(db, "term_sync");
    m_db = db;
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(m_db, &err), qPrintable(err));
}

void TestTermSyncRepository::init()
{
    // Tables that refer to others are emptied before those they refer to, so that foreign keys do
    // not refuse the deletion.
    for (const char *t : {"term_sync", "pzt", "zones", "inters_term", "inters", "people_term", "people", "term"})
        QVERIFY(TestDb::exec(m_db, QStringLiteral("DELETE FROM `%1`").arg(QLatin1String(t))));
    // 1 active with people, 2 active without people, 3 inactive with people
    QVERIFY(TestDb::exec(m_db, "INSERT INTO term (tid, mac, status, flags) VALUES (1,'a',1,2),(2,'b',1,1),(3,'c',0,2)"));
    // Persons 10 and 11 are active, 12 is not.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, name, surname, status, begin) VALUES "
                               "(10,10,'A','A',1,0),(11,11,'B','B',1,0),(12,12,'C','C',0,0)"));
    // Person 10 is on terminals 1, 2 and 3, but only terminal 1 is both active and taking people.
    // Person 11 is on terminal 1 alone.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people_term (uid, tid) VALUES (10,1),(10,2),(10,3),(11,1)"));
    // terminal 4: active, every category
    QVERIFY(TestDb::exec(m_db, "INSERT INTO term (tid, mac, status, flags) VALUES (4,'d',1,511)"));
}

// "tid type ref ref_id flags" per row, then "|" and the syn of the terminals 1..3.
QString TestTermSyncRepository::rows()
{
    QSqlQuery q(m_db);
    QStringList out;
    // The last field is 1 when a creation time was set, so the text does not depend on the clock.
    q.exec("SELECT tid, type, ref, ref_col, ref_id, flags, created > 0 FROM term_sync ORDER BY tid, ref_id");
    while (q.next())
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7").arg(q.value(0).toString(), q.value(1).toString(),
                                                         q.value(2).toString(), q.value(3).toString(),
                                                         q.value(4).toString(), q.value(5).toString(),
                                                         q.value(6).toString());
    QStringList syn;
    // Sorted by tid, so position equals terminal: "2,0,0,0" means bit 2 on terminal 1 and nothing
    // on 2, 3 and 4.
    q.exec("SELECT syn FROM term ORDER BY tid");
    while (q.next())
        syn << q.value(0).toString();
    return out.join(QLatin1Char(';')) + QLatin1Char('|') + syn.join(QLatin1Char(','));
}

void TestTermSyncRepository::personOnHisTerminals()
{
    TermSyncRepository r;
    QVERIFY(r.addTermSyncPerson(10, QLatin1Char('U'), QStringLiteral("people")));
    // One row although the person is on three terminals: 2 does not take people and 3 is inactive.
    QCOMPARE(rows(), QStringLiteral("1 U people uid 10 2 1|2,0,0,0"));
    // A person without terminals gets nothing; a quote in the reference is only data.
    QVERIFY(r.addTermSyncPerson(12, QLatin1Char('D'), QStringLiteral("x'); DROP TABLE term; --")));
    // The call succeeded with zero rows, so the earlier state is unchanged.
    QCOMPARE(rows(), QStringLiteral("1 U people uid 10 2 1|2,0,0,0"));
}

void TestTermSyncRepository::onePersonOneTerminal()
{
    TermSyncRepository r;
    // Terminal 3 is inactive; naming it directly still queues the row but does not raise its bit.
    QVERIFY(r.addTermSyncPerson(3, 11, QLatin1Char('I'), QStringLiteral("people_term")));
    QVERIFY(r.addTermSyncPerson(1, 11, QLatin1Char('D'), QStringLiteral("people_term")));
    // Both rows, but only the active terminal is marked.
    QCOMPARE(rows(), QStringLiteral("1 D people_term uid 11 2 1;3 I people_term uid 11 2 1|2,0,0,0"));
    // Unknown terminal: the foreign key refuses the row.
    QVERIFY(!r.addTermSyncPerson(99, 11, QLatin1Char('I'), QStringLiteral("people_term")));
}

void TestTermSyncRepository::peopleOnOneTerminal()
{
    TermSyncRepository r;
    // Deleted person 12 and junk are skipped.
    QVERIFY(r.addTermSyncPeople(2, {QStringLiteral("10"), QStringLiteral(" 11"), QStringLiteral("12"),
                                    QStringLiteral("1) OR (1=1"), QStringLiteral("0")},
                                QLatin1Char('I')));
    // " 11" is accepted despite the space, while the text with brackets and "0" give no id.
    // Terminal 2 does not take people by its flags, yet it gets the rows and the bit, as this
    // writer does not look at them.
    QCOMPARE(rows(), QStringLiteral("2 I people_term uid 10 2 1;2 I people_term uid 11 2 1|0,2,0,0"));
    // An empty list is a failed statement: logged, nothing written.
    QVERIFY(!r.addTermSyncPeople(1, {}, QLatin1Char('D')));
    QCOMPARE(rows(), QStringLiteral("2 I people_term uid 10 2 1;2 I people_term uid 11 2 1|0,2,0,0"));
    // True only when a row changed: not for an inactive terminal, nor for bits set already.
    QVERIFY(!r.setTermSyn(3, 2));
    // Bit 2 is set already, so adding 4 gives the 6 expected below.
    QVERIFY(r.setTermSyn(2, 4));
    QVERIFY(!r.setTermSyn(2, 4));
    QVERIFY(!r.setTermSyn(99, 4));
    // The part after the bar holds the syn values alone.
    QCOMPARE(rows().section(QLatin1Char('|'), 1), QStringLiteral("0,6,0,0"));
    // A writer whose bit was set already still reports its queue row as written.
    QVERIFY(r.addTermSyncPeople(2, {QStringLiteral("10")}, QLatin1Char('U')));
    // Bit 2 was set before, so the UPDATE changed nothing, yet the writer returned true;
    // setTermSyn() would return false in that case.
    QCOMPARE(rows().section(QLatin1Char('|'), 1), QStringLiteral("0,6,0,0"));
}

void TestTermSyncRepository::otherConnection()
{
    // A second connection to the same database, needed to see the difference between written and
    // committed.
    QSqlDatabase other = TestDb::open(m_db.databaseName(), QStringLiteral("other"));
    QVERIFY(other.isOpen());
    TermSyncRepository r;
    r.setDatabase(other);
    // The caller owns the transaction. The repository works inside it and does not commit by
    // itself.
    QVERIFY(other.transaction());
    QVERIFY(r.addTermSyncPerson(11, QLatin1Char('U'), QStringLiteral("people")));
    // Not committed on the other connection yet: the default one sees nothing.
    QCOMPARE(rows(), QStringLiteral("|0,0,0,0"));
    QVERIFY(other.commit());
    QCOMPARE(rows(), QStringLiteral("1 U people uid 11 2 1|2,0,0,0"));
}

// Each writer's rows: "tid type ref ref_col ref_id ref_col2 ref_id2 flags" sorted, then "|" and the
// syn of the terminals 1..4.
void TestTermSyncRepository::rowKinds_data()
{
    QTest::addColumn<SyncWrite>("write");
    QTest::addColumn<QString>("expected");
    using W = SyncWrite;
    // The lambdas run after this function has returned, so they capture these letters by value.
    const QChar I('I'), U('U'), D('D');
    QTest::newRow("person, his terminals") << W([=](auto &r) { return r.addTermSyncPerson(10, U, "people"); })
                                           << "1 U people uid 10 - - 2|2,0,0,0";
    QTest::newRow("person, one terminal") << W([=](auto &r) { return r.addTermSyncPerson(4, 11, I, "people_term"); })
                                          << "4 I people_term uid 11 - - 2|0,0,0,2";
    QTest::newRow("people, one terminal") << W([=](auto &r) { return r.addTermSyncPeople(4, {"11", "10"}, I); })
                                          << "4 I people_term uid 10 - - 2;4 I people_term uid 11 - - 2|0,0,0,2";
    // Type 5 is held by terminals 2, 3 and 4; the inactive 3 is left out.
    QTest::newRow("inter, its terminals") << W([=](auto &r) { return r.addTermSyncInter(5, U, "inters"); })
                                          << "2 U inters iid 5 - - 1;4 U inters iid 5 - - 1|0,1,0,1";
    QTest::newRow("inter, one terminal") << W([=](auto &r) { return r.addTermSyncInter(1, 6, D, "inters_term"); })
                                         << "1 D inters_term iid 6 - - 1|1,0,0,0";
    // 77 has no row in `inters` and "x" is no number, so two of the four entries remain.
    QTest::newRow("inters, one terminal: existing only")
        << W([=](auto &r) { return r.addTermSyncInters(4, {"5", "6", "77", "x"}, I); })
        << "4 I inters_term iid 5 - - 1;4 I inters_term iid 6 - - 1|0,0,0,1";
    // Of terminals 1, 3 and 4, which hold zone 20, only 4 is active and subscribed.
    QTest::newRow("zone definition") << W([=](auto &r) { return r.addTermSyncTimezone(20, U, "zones"); })
                                     << "4 U zones zid 20 - - 64|0,0,0,64";
    // Two rows: the assignment of person 11 and the zone's definition. Terminal 4 is found for the
    // definition through the stored assignment of person 10.
    QTest::newRow("assignment 'I' with definition")
        << W([=](auto &r) { return r.addTermSyncPZT(11, 20, 4, I, "pzt"); })
        << "4 I pzt zid 20 uid 11 64;4 I zones zid 20 - - 64|0,0,0,64";
    // Terminal 1 is not subscribed to time zones, yet it is marked, since the final update goes by
    // the tid alone. No definition row is added for 'D'.
    QTest::newRow("assignment 'D' alone") << W([=](auto &r) { return r.addTermSyncPZT(10, 20, 1, D, "pzt"); })
                                          << "1 D pzt zid 20 uid 10 64|64,0,0,0";
    QTest::newRow("colour group, one person") << W([=](auto &r) { return r.addColorGroup(4, 10); })
                                              << "4 U people_term uid 10 - - 256|0,0,0,256";
    // Person 12 is inactive and is dropped.
    QTest::newRow("colour group, active people")
        << W([=](auto &r) { return r.addColorGroup(4, QStringList{"10", "12"}); })
        << "4 U people_term uid 10 - - 256|0,0,0,256";
    // Terminal 4 is the only one with flag 256. The fields read ref 'vars', ref_col 'colorGroups'
    // and ref_id 0.
    QTest::newRow("colour definitions") << W([=](auto &r) { return r.addColorGroupsToTermSync(); })
                                        << "4 U vars colorGroups 0 - - 256|0,0,0,256";
    // The flags value 65 appears in ref_id, and the syn of terminal 2 stays 0.
    QTest::newRow("terminal flags, syn kept") << W([=](auto &r) { return r.addTermSyncTermFlags(2, 65, U); })
                                              << "2 U term flags 65 - - 32768|0,0,0,0";
    // The lambda turns three expected failures into one true. "0" and "junk" leave no ids, so that
    // list counts as empty as well.
    QTest::newRow("empty lists fail: no row") << W([=](auto &r) {
        return !r.addTermSyncPeople(4, {}, I) && !r.addTermSyncInters(4, {"0", "junk"}, I)
            && !r.addColorGroup(4, QStringList{});
    }) << "|0,0,0,0";
    // Type 6 is on terminal 1 alone, which lacks flag 1: the writer reports success and writes
    // nothing.
    QTest::newRow("inter on no subscribed terminal") << W([=](auto &r) { return r.addTermSyncInter(6, U, "inters"); })
                                                      << "|0,0,0,0";
}

void TestTermSyncRepository::rowKinds()
{
    QFETCH(SyncWrite, write);
    QFETCH(QString, expected);
    // Added before the write, as the writers select from these tables and would otherwise find no
    // types or zones.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO inters (iid, name, shortcut) VALUES (5,'a','a'),(6,'b','b')"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO inters_term (iid, tid) VALUES (5,2),(5,3),(5,4),(6,1)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO zones (zid, name) VALUES (20,'z')"));
    // Zone 20 on the active subscriber 4, on the non-subscriber 1 and on the inactive 3.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO pzt (uid, zid, tid) VALUES (10,20,4),(10,20,1),(10,20,3)"));
    // Terminal 3 now takes interruption types, so its absence from the results is due to its
    // status alone.
    QVERIFY(TestDb::exec(m_db, "UPDATE term SET flags = flags | 1 WHERE tid = 3"));
    TermSyncRepository r;
    QVERIFY(write(r));
    QSqlQuery q(m_db);
    // NULL in the second reference pair is shown as "-". Sorting by tid, type, ref and ref_id
    // gives a fixed order, for example pzt before zones on the same terminal.
    QVERIFY(q.exec("SELECT tid, type, ref, ref_col, ref_id, IFNULL(ref_col2, '-'), IFNULL(ref_id2, '-'), flags "
                   "FROM term_sync WHERE created >= UNIX_TIMESTAMP() - 60 ORDER BY 1, 2, 3, 5"));
    QStringList out;
    while (q.next()) {
        QStringList f;
        for (int i = 0; i < 8; ++i)
            f << q.value(i).toString();
        out << f.join(QLatin1Char(' '));
    }
    // The rows come from the wider query above, and only the syn part is taken from rows().
    QCOMPARE(out.join(QLatin1Char(';')) + QLatin1Char('|') + rows().section(QLatin1Char('|'), 1), expected);
}

// A listed person leaves the terminal whatever his status; additions take active people only.
void TestTermSyncRepository::removalsWhateverStatus()
{
    TermSyncRepository r;
    QVERIFY(r.addTermSyncPeople(1, {"12", "10"}, QLatin1Char('D')));
    // Person 12 is inactive, so no row is added, yet the call succeeds because the statement
    // itself ran.
    QVERIFY(r.addTermSyncPeople(1, {"12"}, QLatin1Char('I')));
    QCOMPARE(rows(), QStringLiteral("1 D people_term uid 10 2 1;1 D people_term uid 12 2 1|2,0,0,0"));
}

void TestTermSyncRepository::syncFlagsModel()
{
    SyncFlagsModel m;
    QCOMPARE(m.rowCount(), 9);
    QCOMPARE(m.index(6, 0).data().toString(), QStringLiteral("časové zóny"));
    // 322 = 256 + 64 + 2, which checks rows 8, 6 and 1.
    m.setFlags(322);
    QCOMPARE(m.flags(), quint16(322));
    QCOMPARE(m.index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(m.index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Checking row 0 the way a view does adds bit 1, giving 323.
    m.setData(m.index(0, 0), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(m.flags(), quint16(323));
    m.setFlags(32768 | 511);
    // 32768 has no row in the list, so it is lost on the way back.
    QCOMPARE(m.flags(), quint16(511));
    m.setFlags(0);
    QCOMPARE(m.flags(), quint16(0));
}

// A core application is enough here, since nothing is drawn.
QTEST_GUILESS_MAIN(TestTermSyncRepository)
#include "tst_termsyncrepository.moc"
