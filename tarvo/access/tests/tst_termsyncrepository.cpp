/*
 * Runs the repository's writes against a real test database and checks what they leave in
 * term_sync and in the syn column of term. The schema is created once, and the tables are refilled
 * before each test, so tests don't depend on one another's rows. A test calls the repository, then
 * compares the text from rows() with a literal that covers both tables at once.
 */
#include "schemasetup.h"
#include "termsyncrepository.h"
#include "testdatabase.h"

#include <QSqlQuery>
#include <QtTest>

class TestTermSyncRepository : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void personOnHisTerminals();
    void onePersonOneTerminal();
    void peopleOnOneTerminal();
    void otherConnection();

private:
    QString rows();
    // Handle to the connection opened in initTestCase(). Copies of a QSqlDatabase share one
    // connection, so keeping a copy here is enough for the later tests.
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
    // Tables that refer to others are emptied first; with foreign keys enforced, deleting term
    // while term_sync still points at it would be refused.
    for (const char *t : {"term_sync", "people_term", "people", "term"})
        QVERIFY(TestDb::exec(m_db, QStringLiteral("DELETE FROM `%1`").arg(QLatin1String(t))));
    // 1 active with people, 2 active without people, 3 inactive with people
    QVERIFY(TestDb::exec(m_db, "INSERT INTO term (tid, mac, status, flags) VALUES (1,'a',1,2),(2,'b',1,1),(3,'c',0,2)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, name, surname, status, begin) VALUES "
                               "(10,10,'A','A',1,0),(11,11,'B','B',1,0),(12,12,'C','C',0,0)"));
    // Person 10 is linked to all three terminals, 11 to terminal 1, and 12 to none.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people_term (uid, tid) VALUES (10,1),(10,2),(10,3),(11,1)"));
}

// "tid type ref ref_id flags" per row, then "|" and the syn of the terminals 1..3.
QString TestTermSyncRepository::rows()
{
    QSqlQuery q(m_db);
    QStringList out;
    // The creation time differs from run to run, so it is reduced to 1 or 0. The ordering keeps
    // the joined text stable.
    q.exec("SELECT tid, type, ref, ref_col, ref_id, flags, created > 0 FROM term_sync ORDER BY tid, ref_id");
    while (q.next())
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7").arg(q.value(0).toString(), q.value(1).toString(),
                                                         q.value(2).toString(), q.value(3).toString(),
                                                         q.value(4).toString(), q.value(5).toString(),
                                                         q.value(6).toString());
    QStringList syn;
    q.exec("SELECT syn FROM term ORDER BY tid");
    while (q.next())
        syn << q.value(0).toString();
    return out.join(QLatin1Char(';')) + QLatin1Char('|') + syn.join(QLatin1Char(','));
}

// Person 10 has three terminals, yet one row is expected: terminal 2 has flags 1 and terminal 3
// has status 0, which leaves terminal 1. Its syn goes from 0 to 2.
void TestTermSyncRepository::personOnHisTerminals()
{
    TermSyncRepository r;
    QVERIFY(r.addTermSyncPerson(10, QLatin1Char('U'), QStringLiteral("people")));
    QCOMPARE(rows(), QStringLiteral("1 U people uid 10 2 1|2,0,0"));
    // A person without terminals gets nothing; a quote in the reference is only data.
    QVERIFY(r.addTermSyncPerson(12, QLatin1Char('D'), QStringLiteral("x'); DROP TABLE term; --")));
    QCOMPARE(rows(), QStringLiteral("1 U people uid 10 2 1|2,0,0"));
}

void TestTermSyncRepository::onePersonOneTerminal()
{
    TermSyncRepository r;
    // Person 11 has no people_term link to terminal 3, and the row is still written: this overload
    // takes the terminal as given.
    QVERIFY(r.addTermSyncPerson(3, 11, QLatin1Char('I'), QStringLiteral("people_term")));
    QVERIFY(r.addTermSyncPerson(1, 11, QLatin1Char('D'), QStringLiteral("people_term")));
    // Both rows, but only the active terminal is marked.
    QCOMPARE(rows(), QStringLiteral("1 D people_term uid 11 2 1;3 I people_term uid 11 2 1|2,0,0"));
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
    QCOMPARE(rows(), QStringLiteral("2 I people_term uid 10 2 1;2 I people_term uid 11 2 1|0,2,0"));
    // An empty list counts as success and changes neither table.
    QVERIFY(r.addTermSyncPeople(1, {}, QLatin1Char('D')));
    QCOMPARE(rows(), QStringLiteral("2 I people_term uid 10 2 1;2 I people_term uid 11 2 1|0,2,0"));
    // Succeeds on the inactive terminal 3, although its syn stays 0.
    QVERIFY(r.setTermSyn(3, 2));
    // The 4 joins the 2 left by addTermSyncPeople(), giving 6 instead of replacing it.
    QVERIFY(r.setTermSyn(2, 4));
    QCOMPARE(rows().section(QLatin1Char('|'), 1), QStringLiteral("0,6,0"));
}

void TestTermSyncRepository::otherConnection()
{
    QSqlDatabase other = TestDb::open(m_db.databaseName(), QStringLiteral("other"));
    QVERIFY(other.isOpen());
    TermSyncRepository r;
    // From here the repository writes through the second connection, while rows() keeps reading
    // through m_db. That split is what makes the open transaction visible to the test.
    r.setDatabase(other);
    QVERIFY(other.transaction());
    QVERIFY(r.addTermSyncPerson(11, QLatin1Char('U'), QStringLiteral("people")));
    // Not committed on the other connection yet: the default one sees nothing.
    QCOMPARE(rows(), QStringLiteral("|0,0,0"));
    QVERIFY(other.commit());
    QCOMPARE(rows(), QStringLiteral("1 U people uid 11 2 1|2,0,0"));
}

QTEST_GUILESS_MAIN(TestTermSyncRepository)
#include "tst_termsyncrepository.moc"
