/*
 * Runs DBManager against a live server, with five prepared `schemas` rows that cover working,
 * inactive and incomplete tenants. Each test builds its own DBManager, so cached names, stamps and
 * queues start empty. The table and Qt's connection registry are shared by the whole run, however,
 * so tests that depend on stamps clear them first. The expected lists follow from the rows written
 * in initTestCase(); changing a row means recalculating them.
 */
#include "dbmanager.h"
#include "testdatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

// Tenant registry over a real information database and two real tenant databases.
class TestDBManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void tokenLists();
    void stamps();
    void tenantConnections();
    void unknownOrIncompleteTenants();
    void unusedConnections();
    void infoDatabaseComesBack();

private:
    void exec(const QString &sql);
    void resetStamps();

    QSqlDatabase info;
    QString tenantA, tenantB;
    TestDb::Server server;
};

// A failing QVERIFY2 returns from this helper only: the test is marked as failed, but the calling
// function goes on with its next statement.
void TestDBManager::exec(const QString &sql)
{
    QSqlQuery q(info);
    QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + "\n" + sql));
}

// Qt Test runs this slot before the others, and a failure or skip here keeps them from running.
// mustHaveDatabase() decides which of the two a missing database causes.
void TestDBManager::initTestCase()
{
    info = TestDb::create(QStringLiteral("info"), QStringLiteral("test.info"));
    if (!info.isOpen()) {
        if (TestDb::mustHaveDatabase())
            QFAIL(qPrintable(TestDb::lastError()));
        QSKIP(qPrintable(TestDb::lastError()));
    }
    QVERIFY(TestDb::server(&server));
    QSqlDatabase a = TestDb::create(QStringLiteral("tenant_a"), QStringLiteral("test.a"));
    QSqlDatabase b = TestDb::create(QStringLiteral("tenant_b"), QStringLiteral("test.b"));
    QVERIFY(a.isOpen() && b.isOpen());
    tenantA = a.databaseName();
    tenantB = b.databaseName();
    exec(QStringLiteral("CREATE TABLE `schemas` (sid INT AUTO_INCREMENT PRIMARY KEY, token VARCHAR(64), "
                        "name VARCHAR(64), user VARCHAR(64), pass VARCHAR(255), status TINYINT, "
                        "recalc BIGINT NULL, maintenance BIGINT NULL)"));
    // loadSchema() decodes the column from Base64, so the rows hold encoded passwords. The variant
    // below needs its explicit length of 5, since a plain literal would end at its leading zero
    // byte.
    const QString pass = QString::fromLatin1(server.password.toUtf8().toBase64());
    // A password followed by a zero byte and garbage is cut at the zero byte.
    const QString passNul = QString::fromLatin1((server.password.toUtf8() + QByteArray("\0junk", 5)).toBase64());
    QSqlQuery q(info);
    q.prepare(QStringLiteral("INSERT INTO `schemas` (sid, token, name, user, pass, status) VALUES (?,?,?,?,?,?)"));
    // tokB has the lower sid but sorts after tokA, so ordering by token and by sid give different
    // lists. The recalc and maintenance columns are left out and start as NULL, which means never
    // stamped.
    const QList<QVariantList> rows = {
        {1, "tokB", tenantB, server.user, passNul, 1},
        {2, "tokA", tenantA, server.user, pass, 1},
        {3, "tokOff", tenantA, server.user, pass, 0},
        {4, "tokNoPass", tenantA, server.user, "", 1},
        {5, "tokBadPass", tenantA, server.user, QString::fromLatin1(QByteArray("wrong").toBase64()), 1},
    };
    for (const QVariantList &r : rows) {
        for (int i = 0; i < r.size(); ++i)
            q.bindValue(i, r.at(i));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
}

void TestDBManager::resetStamps()
{
    exec(QStringLiteral("UPDATE `schemas` SET recalc = NULL, maintenance = NULL"));
}

void TestDBManager::tokenLists()
{
    resetStamps();
    DBManager m;
    QCOMPARE(m.tokensCount(true), 0u); // no information database yet
    m.setInfoDB(info);
    QVERIFY(m.isInfoDB());
    // Rows 1, 2, 4 and 5 are active, incomplete credentials included, as the count looks at status
    // alone; tokOff is the inactive one.
    QCOMPARE(m.tokensCount(true), 4u);
    QCOMPARE(m.tokensCount(false), 1u);
    QCOMPARE(m.loadTokens(2, 0), QStringList({"tokA", "tokB"}));
    // The active tokens sort as tokA, tokB, tokBadPass, tokNoPass; offset 2 skips the first two,
    // and the limit of 10 exceeds what is left.
    QCOMPARE(m.loadTokens(10, 2), QStringList({"tokBadPass", "tokNoPass"}));
    // Only row 1 names tenantB. tenantA stands in several rows, so a lookup by that name would
    // have no single answer.
    QCOMPARE(m.tokenForName(tenantB), QStringLiteral("tokB"));
    QCOMPARE(m.tokenForName(QStringLiteral("nothing")), QString());

    // Never stamped first (by sid), then oldest stamps; a stamp exactly 900 s old is not due.
    exec(QStringLiteral("UPDATE `schemas` SET maintenance = UNIX_TIMESTAMP() - 2000 WHERE sid = 1"));
    exec(QStringLiteral("UPDATE `schemas` SET maintenance = UNIX_TIMESTAMP() - 1000 WHERE sid = 2"));
    exec(QStringLiteral("UPDATE `schemas` SET maintenance = UNIX_TIMESTAMP() - 900 WHERE sid = 5"));
    // Row 4 is still NULL and leads, then come the stamps 2000 and 1000 seconds old. With now at
    // 10000, row 5 holds 9100, and 9100 + 900 is not less than 10000.
    QCOMPARE(m.loadTokens4Maintenance(10), QStringList({"tokNoPass", "tokB", "tokA"}));
    QCOMPARE(m.loadTokens4Maintenance(2), QStringList({"tokNoPass", "tokB"}));

    exec(QStringLiteral("UPDATE `schemas` SET recalc = UNIX_TIMESTAMP() - 10 WHERE sid = 2"));
    exec(QStringLiteral("UPDATE `schemas` SET recalc = UNIX_TIMESTAMP() - 20 WHERE sid = 4"));
    // Rows 1 and 5 are NULL and come first by sid; then the stamp 20 seconds old precedes the one
    // 10 seconds old.
    QCOMPARE(m.loadTokens4Recalculate(10), QStringList({"tokB", "tokBadPass", "tokNoPass", "tokA"}));
}

void TestDBManager::stamps()
{
    resetStamps();
    DBManager m;
    m.setInfoDB(info);
    QVERIFY(m.setRecalc(QStringLiteral("tokA")));
    QVERIFY(!m.setRecalc(QStringLiteral("tokOff")));  // inactive rows are never stamped
    QVERIFY(!m.setRecalc(QStringLiteral("unknown")));
    QCOMPARE(m.loadTokens4Recalculate(10).last(), QStringLiteral("tokA"));

    QVERIFY(m.setMaintenance(QStringLiteral("tokA")));
    QVERIFY(!m.loadTokens4Maintenance(10).contains(QStringLiteral("tokA")));
    // Within a second the second stamp is answered without touching the database.
    exec(QStringLiteral("UPDATE `schemas` SET maintenance = 5 WHERE sid = 2"));
    // Relies on running within 1000 ms of the previous setMaintenance() for this token. That the 5
    // is still there afterwards shows that no UPDATE was sent.
    QVERIFY(m.setMaintenance(QStringLiteral("tokA")));
    QSqlQuery q(info);
    QVERIFY(q.exec(QStringLiteral("SELECT maintenance FROM `schemas` WHERE sid = 2")) && q.next());
    QCOMPARE(q.value(0).toLongLong(), 5);
    // The pause is kept per token, so this call does reach the database, where the status
    // condition matches no row.
    QVERIFY(!m.setMaintenance(QStringLiteral("tokOff")));
}

void TestDBManager::tenantConnections()
{
    DBManager m;
    QSqlDatabase main = QSqlDatabase::database(QStringLiteral("test.a"));
    m.setTarvoDB(main);
    m.setInfoDB(info);
    QCOMPARE(m.getDatabase(QString()).connectionName(), QStringLiteral("test.a"));

    QSqlDatabase a = m.getDatabase(QStringLiteral("tokA"));
    QVERIFY(a.isOpen());
    QCOMPARE(a.databaseName(), tenantA);
    QCOMPARE(a.connectionName(), DBManager::threadConnectionName(QStringLiteral("tokA")));
    QVERIFY(a.connectionName().startsWith(QStringLiteral("0x")));
    QCOMPARE(m.getDatabase(QStringLiteral("tokA")).connectionName(), a.connectionName());
    QSqlDatabase b = m.getDatabase(QStringLiteral("tokB")); // password cut at its zero byte
    QVERIFY(b.isOpen());
    QCOMPARE(b.databaseName(), tenantB);

    // Another thread gets a connection of its own, opened, used and closed there.
    QString otherName;
    bool otherOpen = false;
    // The handle and the query live and end inside the lambda, because Qt allows a connection to
    // be used only in the thread that created it.
    QThread *t = QThread::create([&] {
        QSqlDatabase db = m.getDatabase(QStringLiteral("tokA"));
        otherName = db.connectionName();
        QSqlQuery q(db);
        otherOpen = q.exec(QStringLiteral("SELECT 1")) && q.next();
        db.close();
    });
    t->start();
    // The results written by the lambda may be read only after the thread has finished, which this
    // waits for, up to 20 seconds.
    QVERIFY(t->wait(20000));
    delete t;
    QVERIFY(otherOpen);
    QVERIFY(otherName != a.connectionName());
    // Connection names carry the token's id, never the token.
    QVERIFY(otherName.endsWith(QStringLiteral("_dbc_") + DBManager::tokenId(QStringLiteral("tokA"))));
    QVERIFY(!otherName.contains(QStringLiteral("tokA")));
    QCOMPARE(DBManager::tokenId(QString()), QString());
    QVERIFY(DBManager::tokenId(QStringLiteral("tokA")) != DBManager::tokenId(QStringLiteral("tokB")));

    m.addUnusedConnection(otherName);
    a.close();
    m.addUnusedConnection(a.connectionName());
    m.addUnusedConnection(b.connectionName()); // still open: stays registered
    // The names are copied first, as resetting a handle loses its name. The reset of a below drops
    // this function's reference, without which Qt would warn that the removed connection is still
    // in use.
    const QString aName = a.connectionName(), bName = b.connectionName();
    a = QSqlDatabase();
    m.removeUnusedConnections();
    QVERIFY(!QSqlDatabase::contains(otherName));
    QVERIFY(!QSqlDatabase::contains(aName));
    QVERIFY(QSqlDatabase::contains(bName));
}

void TestDBManager::unknownOrIncompleteTenants()
{
    DBManager m;
    m.setInfoDB(info);
    const QStringList tokens = {"tokOff", "unknown", "tokNoPass"};
    for (const QString &t : tokens) {
        QVERIFY2(!m.getDatabase(t).isValid(), qPrintable(t));
        // These tokens are turned away before addDatabase(), so no registration may be left
        // behind.
        QVERIFY(!QSqlDatabase::contains(DBManager::threadConnectionName(t)));
    }
    // A wrong password is tried again by the next call, not served as open.
    QVERIFY(!m.getDatabase(QStringLiteral("tokBadPass")).isValid());
    QVERIFY(QSqlDatabase::contains(DBManager::threadConnectionName(QStringLiteral("tokBadPass"))));
    // The first call registered the connection and failed to open it. This one finds the
    // registration, tries again and gets a valid but closed handle, hence the test of isOpen()
    // instead of isValid().
    QVERIFY(!m.getDatabase(QStringLiteral("tokBadPass")).isOpen());
}

void TestDBManager::unusedConnections()
{
    DBManager m;
    m.setTarvoDB(QSqlDatabase::database(QStringLiteral("test.a")));
    m.setInfoDB(info);
    // A clone copies the settings under a new name and is not opened. The returned handles are
    // discarded, so nothing here references the clones when they are removed.
    QSqlDatabase::cloneDatabase(QStringLiteral("test.a"), QStringLiteral("virto.tarvodb"));
    QSqlDatabase::cloneDatabase(QStringLiteral("test.a"), QStringLiteral("spare"));
    // Master names are refused; the lower-case spelling is an ordinary name.
    for (const QString &name : {QStringLiteral("VIRTO.TARVODB"), QStringLiteral("test.a"),
                                QStringLiteral("test.info"), QString::fromLatin1(QSqlDatabase::defaultConnection)})
        m.addUnusedConnection(name);
    m.addUnusedConnection(QStringLiteral("virto.tarvodb"));
    m.addUnusedConnection(QStringLiteral("virto.tarvodb")); // twice: second passed over
    m.removeUnusedConnections();
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("virto.tarvodb")));
    QVERIFY(QSqlDatabase::contains(QStringLiteral("test.a")));
    QVERIFY(QSqlDatabase::database(QStringLiteral("test.info"), false).isOpen());

    // Switched off, names handed back are dropped and nothing is removed.
    m.addUnusedConnection(QStringLiteral("spare"));
    // Switching off empties the queue, so "spare" is not removed although the feature is on again
    // by then. The second round below covers a name handed in while it is off.
    m.setUnusedConnectionsEnabled(false);
    m.setUnusedConnectionsEnabled(true);
    m.removeUnusedConnections();
    QVERIFY(QSqlDatabase::contains(QStringLiteral("spare")));
    m.setUnusedConnectionsEnabled(false);
    m.addUnusedConnection(QStringLiteral("spare"));
    m.setUnusedConnectionsEnabled(true);
    m.removeUnusedConnections();
    QVERIFY(QSqlDatabase::contains(QStringLiteral("spare")));
}

void TestDBManager::infoDatabaseComesBack()
{
    // A broken information connection turns hosted operation off until an open succeeds again.
    QSqlDatabase broken = QSqlDatabase::cloneDatabase(QStringLiteral("test.info"), QStringLiteral("VIRTO.InfoDB"));
    broken.setPassword(QStringLiteral("not the password"));
    DBManager m;
    m.setInfoDB(broken);
    QVERIFY(!m.isInfoDB());
    QVERIFY(m.loadTokens(10, 0).isEmpty());
    QVERIFY(!m.getDatabase(QStringLiteral("tokA")).isValid());
    // Handles of one connection share its settings, so the copy inside m sees the new password
    // too. The next loadTokens() opens it through ensureOpen(), which sets the flag again without
    // another setInfoDB().
    broken.setPassword(server.password);
    QCOMPARE(m.loadTokens(10, 0).size(), 4);
    QVERIFY(m.isInfoDB());
}

// Creates a QCoreApplication, so the test needs no display. The moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDBManager)
#include "tst_dbmanager.moc"
