// The web API in hosted operation: the tenant token of the request picks the tenant's database,
// and each tenant answers from its own database only.
#include "dbmanager.h"
#include "ravlofixture.h"
#include "schemasetup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace RavloFixture;

// Runs the real service process against freshly made databases and checks over HTTP which one
// answers. The set-up fills a main database, a table of tenants and two tenant databases with
// different people, writes the configuration and starts the service. The tests share that process
// and its port, and send the same administrator token with varying tenant headers, so that only
// the tenant can explain a different answer. The clean-up stops the service and then searches its
// log for tokens.
class TestRavloTenants : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tenantsAnswerFromTheirOwnDatabase();
    void tenantErrors_data();
    void tenantErrors();
    void cleanupTestCase();

private:
    QSqlDatabase mainDb, info, tenantA, tenantB;
    // Declared before the service, so it is destroyed after it: the directory with the linked
    // plug-in stays in place while the process object still exists.
    QTemporaryDir plugins;
    VirtoProcess service;
    quint16 port = 0;
};

static const QByteArray kAlpha = "tenAlpha-71x";
static const QByteArray kBeta = "tenBeta-72y";
static const QByteArray kOff = "tenOff-73z";
static const QDate kDay(2024, 5, 2);

// The closing CRLF is part of the value, so the result is a complete header line. An empty
// QByteArray in its place stands for a request without a tenant.
static QByteArray pragma(const QByteArray &token)
{
    return "Pragma: token = " + token + "\r\n";
}

void TestRavloTenants::initTestCase()
{
    TARVO_TEST_DATABASE(created, "ravlo_tenants_main");
    mainDb = created;
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    info = TestDb::create(QStringLiteral("ravlo_info"), QStringLiteral("info"));
    tenantA = TestDb::create(QStringLiteral("ravlo_tenant_a"), QStringLiteral("tenant.a"));
    tenantB = TestDb::create(QStringLiteral("ravlo_tenant_b"), QStringLiteral("tenant.b"));
    QVERIFY(info.isOpen() && tenantA.isOpen() && tenantB.isOpen());
    // The same administrator token in every database, with other people in each.
    int uid = 1;
    // With uid 1, 2 and 3 the main database gets Person1 with pid 101 and 3600 s, tenant A Person2
    // with pid 102 and 7200 s, tenant B Person3 with pid 103 and 10800 s. No two databases can
    // therefore give the same answer for kDay.
    for (QSqlDatabase *db : {&mainDb, &tenantA, &tenantB}) {
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(*db, &error), qPrintable(error));
        QVERIFY(addAdmin(*db, 10, "boss", 1, 2, 0, bossToken));
        QVERIFY(addPerson(*db, uid, 100 + uid, "P", QStringLiteral("Person%1").arg(uid), "X", QDate(2020, 1, 1)));
        QVERIFY(exec(*db, "INSERT INTO admins_people (aid, uid) VALUES (10, ?)", {uid}));
        QVERIFY(addDay(*db, uid, kDay, "work", {3600 * uid}));
        ++uid;
    }
    // The backquotes are needed because SCHEMAS is a reserved word in MySQL.
    QVERIFY(exec(info, "CREATE TABLE `schemas` (sid INT AUTO_INCREMENT PRIMARY KEY, token VARCHAR(64), "
                       "name VARCHAR(64), user VARCHAR(64), pass VARCHAR(255), status TINYINT, "
                       "recalc BIGINT NULL, maintenance BIGINT NULL)"));
    // The table holds the password in Base64, while both ini files below get it as plain text.
    const QString pass = QString::fromLatin1(server.password.toUtf8().toBase64());
    // A switched-off tenant that names the main database must not reach it.
    QVERIFY(exec(info, "INSERT INTO `schemas` (token, name, user, pass, status) VALUES (?, ?, ?, ?, 1), "
                       "(?, ?, ?, ?, 1), (?, ?, ?, ?, 0)",
                 {QString::fromLatin1(kAlpha), tenantA.databaseName(), server.user, pass,
                  QString::fromLatin1(kBeta), tenantB.databaseName(), server.user, pass,
                  QString::fromLatin1(kOff), mainDb.databaseName(), server.user, pass}));

    QDir http(plugins.path());
    QVERIFY(http.mkpath(QStringLiteral("http")));
    const QString built = qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/http");
    const QStringList libs = QDir(built).entryList({QStringLiteral("*Ravlo*.so")}, QDir::Files);
    // Exactly one match is required: first() must not run on an empty list, and with two libraries
    // it would be unclear which one is tested.
    QCOMPARE(libs.size(), 1);
    QVERIFY(QFile::link(built + QLatin1Char('/') + libs.first(), plugins.filePath(QStringLiteral("http/") + libs.first())));
    // This file names the main database, while virto.ini below points its InfoDB section at the
    // table of tenants. Both are written before the start of the process.
    service.writeFile(QStringLiteral("tarvo.ini"),
                      QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                          .arg(server.port).arg(mainDb.databaseName(), server.user, server.password).toUtf8());
    // One HTTP worker: its thread moves between the tenants' connections.
    service.writeFile(QStringLiteral("virto.ini"),
                      QStringLiteral("[global]\ndebugLevel=3\n[Virto]\ninterval=0\nmaintenanceEnabled=false\n"
                                     "[HTTP]\nsslProxy=false\nthreads=1\n"
                                     "[InfoDB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                          .arg(server.port).arg(info.databaseName(), server.user, server.password).toUtf8());
    port = VirtoProcess::freePort();
    QVERIFY2(service.start({QString::number(port), QStringLiteral("--no-service")}, plugins.path(), port),
             qPrintable(service.log()));
}

void TestRavloTenants::tenantsAnswerFromTheirOwnDatabase()
{
    // Alternating, so that one thread's connections of both tenants are reused.
    for (int round = 0; round < 2; ++round) {
        // The expected values follow from the uid: for tenant A, pid 102 gives the name Person2,
        // and 7200 s give 2.0 hours. The whole array is compared, so an extra row from another
        // database fails too.
        for (const auto &[token, pid, worked] : {std::tuple{kAlpha, 102, 2.0}, std::tuple{kBeta, 103, 3.0}}) {
            const Answer a = call(port, "/ravlo/work/daily/2024-05-02", bossToken, "GET", pragma(token));
            QCOMPARE(a.status(), 200);
            const QJsonArray expected{QJsonObject{{"personId", pid}, {"personName", QStringLiteral("Person%1 X").arg(pid - 100)},
                                                  {"worked", worked}}};
            QCOMPARE(a.array(), expected);
        }
    }
    // The administrator of one tenant is not one of another.
    QVERIFY(exec(tenantB, "UPDATE admins SET apiToken = NULL WHERE aid = 10"));
    // Only tenant B's row has changed. That the same token still gets 200 from tenant A shows that
    // the administrator is looked up in the tenant's own database.
    QCOMPARE(call(port, "/ravlo/work/daily/2024-05-02", bossToken, "GET", pragma(kBeta)).status(), 401);
    QCOMPARE(call(port, "/ravlo/work/daily/2024-05-02", bossToken, "GET", pragma(kAlpha)).status(), 200);
    // The column holds the hash, not the token itself. Writing it back lets bossToken work for
    // tenant B again, whatever runs next.
    QVERIFY(exec(tenantB, "UPDATE admins SET apiToken = ? WHERE aid = 10", {hashApiToken(bossToken)}));
}

void TestRavloTenants::tenantErrors_data()
{
    QTest::addColumn<QByteArray>("headers");
    QTest::newRow("no tenant token") << QByteArray();
    QTest::newRow("unknown tenant") << pragma("tenNobody-74");
    QTest::newRow("switched-off tenant") << pragma(kOff);
}

// All three cases get the same answer, so a caller cannot tell a switched-off tenant from an
// unknown one. bossToken is valid in the main database and kDay has a row there, so falling back
// to that database would show up as 200 instead of 401.
void TestRavloTenants::tenantErrors()
{
    QFETCH(QByteArray, headers);
    const Answer a = call(port, "/ravlo/work/daily/2024-05-02", bossToken, "GET", headers);
    QCOMPARE(a.status(), 401);
    QCOMPARE(a.object(), (QJsonObject{{"code", 100206}, {"message", "Invalid tenant token!"}}));
}

void TestRavloTenants::cleanupTestCase()
{
    // The service is stopped before the log is read for the checks, so that what it writes while
    // ending is searched as well.
    QVERIFY2(service.stop(), qPrintable(service.log().right(2000)));
    const QString log = service.log();
    // The tenant's identifier must be in the log. Without this check an empty log would pass the
    // search for secrets below.
    QVERIFY(log.contains(DBManager::tokenId(QString::fromLatin1(kAlpha))));
    for (const QString &secret : {QString::fromLatin1(kAlpha), QString::fromLatin1(kBeta), QString::fromLatin1(kOff),
                                  QStringLiteral("tenNobody-74"), bossToken}) {
        const int at = log.indexOf(secret);
        // indexOf() gives -1 when the secret is absent. On a hit the message shows up to 300
        // characters from 200 before it, or from the start of the log if the hit is nearer than
        // that.
        QVERIFY2(at < 0, qPrintable(log.mid(qMax(0, at - 200), 300)));
    }
}

QTEST_GUILESS_MAIN(TestRavloTenants)
#include "tst_ravlo_tenants.moc"
