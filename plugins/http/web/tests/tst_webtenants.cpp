// Hosted operation: two tenants under /cdb/<name> stay apart (sessions, limiter, data).
#include "schemasetup.h"
#include "testdatabase.h"
#include "virtoprocess.h"
#include "webclient.h"

#include <QtTest>

// Runs one service process against two tenant databases and checks over HTTP that a login, its
// token, a card file and the count of failed logins hold in one tenant only. initTestCase builds
// the databases and starts the service once; the other slots share that process and the arrays
// tenant, names and prefix, where index 0 is Alpha and index 1 is Beta. Qt Test runs the slots in
// the order of their declaration, so the wrong logins of the limiter test come after everything
// that still has to log in at Alpha. Each slot uses clients of its own, so no cookie passes
// between tests.
class TestWebTenants : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void loginStaysInItsTenant();
    void foreignTenantToken();
    void unknownOrMissingTenant();
    void cardPdfOfItsTenant();
    void limiterCountsPerTenant(); // last: it blocks Alpha's boss

private:
    WebResponse login(WebClient &c, const QByteArray &prefix, const QString &id, const QString &pass);
    QSqlDatabase main, info;
    QSqlDatabase tenant[2];
    QString names[2];
    QByteArray prefix[2];
    VirtoProcess service;
    quint16 port = 0;
};

// The main and the info database come first, because each tenant is then entered in the info
// database and created over the main connection. The service starts last, when both ini files are
// written and everything they name exists.
void TestWebTenants::initTestCase()
{
    TARVO_TEST_DATABASE(created, "web_tenants_main");
    main = created;
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    info = TestDb::create(QStringLiteral("web_tenants_info"), QStringLiteral("info"));
    QVERIFY(info.isOpen());
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(main, &error), qPrintable(error));
    // The info database holds just this one table, written by hand here; the others get their
    // tables from SchemaSetup. SCHEMAS is a reserved word in MySQL, hence the backticks.
    QVERIFY(TestDb::exec(info, "CREATE TABLE `schemas` (sid INT AUTO_INCREMENT PRIMARY KEY, token VARCHAR(64), "
                               "name VARCHAR(64), user VARCHAR(64), pass VARCHAR(255), status TINYINT, "
                               "recalc BIGINT NULL, maintenance BIGINT NULL)"));
    // The tenant rows carry the password as Base64 of its UTF-8 bytes, while the two ini files
    // below carry it as plain text.
    const QString pass = QString::fromLatin1(server.password.toUtf8().toBase64());
    for (int i = 0; i < 2; ++i) {
        // Tenant databases are named after their path: /cdb/<x> is the database cdb_<x>.
        const QString x = QStringLiteral("web%1%2").arg(QChar('a' + i)).arg(QCoreApplication::applicationPid());
        // With process id 4242 the first round has x = weba4242, so the database cdb_weba4242 and
        // the prefix /cdb/weba4242; the second round has webb4242. The process id keeps two runs
        // on one server apart.
        names[i] = QStringLiteral("cdb_") + x;
        prefix[i] = "/cdb/" + x.toLatin1();
        // A run that ended before its cleanup may have left a database of this name, and CREATE
        // would then fail. Both statements go over the main connection, since the tenant's own can
        // only open once its database exists.
        QVERIFY(TestDb::exec(main, QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(names[i])));
        QVERIFY(TestDb::exec(main, QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4").arg(names[i])));
        tenant[i] = TestDb::open(names[i], QStringLiteral("tenant%1").arg(i));
        QVERIFY(tenant[i].isOpen());
        QVERIFY2(SchemaSetup::createCurrent(tenant[i], &error), qPrintable(error));
        // Both tenants get the same aid, login and password and differ only in the names, so a
        // name on a page tells which database it was read from.
        QVERIFY(TestDb::exec(tenant[i], "INSERT INTO admins (aid, login, name, pass, status, perms) VALUES "
                                        "(5, 'boss', ?, PASSWORD('Secret-1'), 2, 3)",
                             {i == 0 ? QStringLiteral("Alpha Boss") : QStringLiteral("Beta Boss")}));
        QVERIFY(TestDb::exec(tenant[i], "INSERT INTO people (uid, pid, name, surname, status, `begin`) VALUES (1, 1, ?, 'Worker', 1, 0)",
                             {i == 0 ? QStringLiteral("Alphonse") : QStringLiteral("Bertram")}));
        QVERIFY(TestDb::exec(tenant[i], "INSERT INTO admins_people (aid, uid, request) VALUES (5, 1, 0)"));
        QVERIFY(TestDb::exec(info, "INSERT INTO `schemas` (token, name, user, pass, status) VALUES (?, ?, ?, ?, 1)",
                             {QStringLiteral("tok%1web%2").arg(i).arg(QCoreApplication::applicationPid()), names[i],
                              server.user, pass}));
    }
    service.writeFile(QStringLiteral("tarvo.ini"),
                      QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                          .arg(server.port).arg(main.databaseName(), server.user, server.password).toUtf8());
    service.writeFile(QStringLiteral("virto.ini"),
                      QStringLiteral("[global]\ndebugLevel=0\n[Virto]\ninterval=600\nmaintenanceEnabled=false\n"
                                     "[HTTP]\nport=1\nsslProxy=false\nthreads=3\n"
                                     "[InfoDB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                          .arg(server.port).arg(info.databaseName(), server.user, server.password).toUtf8());
    // The clients reach the service on this port, handed over as its first argument, and not on
    // the port=1 of virto.ini.
    port = VirtoProcess::freePort();
    QVERIFY2(service.start({QString::number(port), QStringLiteral("--no-service")},
                           qEnvironmentVariable("TARVO_PLUGIN_DIR"), port),
             qPrintable(service.log()));
}

// The service stops first, so that it no longer uses the databases when they are dropped. It may
// never have started if initTestCase failed early, hence the look at its state.
void TestWebTenants::cleanupTestCase()
{
    if (service.process().state() != QProcess::NotRunning)
        service.stop();
    for (int i = 0; i < 2; ++i) {
        // The name is read before the handle is reset, because an empty handle has none. The
        // handle must be gone before removeDatabase, or Qt warns that the connection is still in
        // use.
        const QString name = tenant[i].connectionName();
        tenant[i].close();
        tenant[i] = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        TestDb::exec(main, QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(names[i]));
    }
}

WebResponse TestWebTenants::login(WebClient &c, const QByteArray &p, const QString &id, const QString &pass)
{
    return c.post(p + "/tarvo/login", {{"loginID", id}, {"loginPwd", pass}, {"wasLogin", "ok"}});
}

void TestWebTenants::loginStaysInItsTenant()
{
    for (int i = 0; i < 2; ++i) {
        WebClient c(port);
        const WebResponse r = login(c, prefix[i], "boss", "Secret-1");
        QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 302 Found"));
        QCOMPARE(r.header("Location"), prefix[i] + "/tarvo");
        // With Path=/ a browser sends this token to the other tenant's pages and to paths without
        // a prefix too, so the service has to tell the tenants apart itself.
        QVERIFY(QRegularExpression(QStringLiteral("^token=[0-9a-f]{64}; Path=/; HttpOnly; SameSite=Lax$"))
                    .match(QString::fromLatin1(r.setCookie("token"))).hasMatch());
        const WebResponse home = c.get(prefix[i] + "/tarvo");
        QCOMPARE(home.statusLine, QByteArray("HTTP/1.1 200 OK"));
        QVERIFY(home.text().contains(i == 0 ? "Alpha Boss" : "Beta Boss"));
        QVERIFY(!home.text().contains(i == 0 ? "Beta Boss" : "Alpha Boss"));
        QVERIFY(home.text().contains("href=\"" + prefix[i] + "/tarvo/attendance/read\""));
        // Without the prefix the session's own tenant is used.
        const WebResponse bare = c.get("/tarvo");
        QVERIFY(bare.text().contains(i == 0 ? "Alpha Boss" : "Beta Boss"));
    }
}

void TestWebTenants::foreignTenantToken()
{
    WebClient c(port);
    QCOMPARE(login(c, prefix[0], "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // Alpha's token on Beta's pages: not logged in there.
    const WebResponse r = c.get(prefix[1] + "/tarvo");
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
    QVERIFY(r.text().contains("name=\"loginID\""));
    // Alpha's name would mean that the token was taken across tenants, Beta's that the session's
    // aid 5 was looked up in Beta's table, where it exists as well.
    QVERIFY(!r.text().contains("Alpha Boss"));
    QVERIFY(!r.text().contains("Beta Boss"));
    // And still logged in at Alpha.
    QVERIFY(c.get(prefix[0] + "/tarvo").text().contains("Alpha Boss"));
}

void TestWebTenants::unknownOrMissingTenant()
{
    WebClient c(port);
    WebResponse r = c.get("/cdb/nobody/tarvo");
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 404 Not found"));
    QVERIFY(r.text().contains("Database schema not found!"));
    // Decoded, the name asked for is x' OR '1'='1. It must be looked up as a plain name, which no
    // row of `schemas` holds.
    r = c.get("/cdb/x'%20OR%20'1'='1/tarvo");
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 404 Not found"));
    // Hosted operation without a tenant in the path or the session.
    r = c.get("/tarvo");
    // The capital F sets this answer apart from the two above, and QCOMPARE is exact.
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 404 Not Found"));
    QVERIFY(!r.text().contains("name=\"loginID\""));
    // Static files need no tenant.
    QCOMPARE(c.get("/tarvo/files/style.css").statusLine, QByteArray("HTTP/1.1 200 OK"));
}

void TestWebTenants::limiterCountsPerTenant()
{
    // A new client for each wrong login: the count must not hang on a cookie. The fourth try is
    // refused even with the right password, while Beta's boss of the same name gets in at once.
    for (int n = 0; n < 3; ++n) {
        WebClient c(port);
        QVERIFY(login(c, prefix[0], "boss", "wrong").text().contains("Prihlasovacie údaje sú nesprávne!"));
    }
    WebClient c(port);
    QVERIFY(login(c, prefix[0], "boss", "Secret-1").loginBlocked());
    QCOMPARE(login(c, prefix[1], "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
}

void TestWebTenants::cardPdfOfItsTenant()
{
    WebClient alpha(port);
    QCOMPARE(login(alpha, prefix[0], "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const WebResponse r = alpha.get(prefix[0] + "/tarvo/attendance/pdf");
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 302 Found"));
    // The file's address has no tenant prefix: the session names the tenant.
    const QByteArray path = QUrl(QString::fromLatin1(r.header("Location"))).path().toLatin1();
    QVERIFY2(path.startsWith("/tarvo/tmpf/attencard-"), r.header("Location").constData());
    const WebResponse pdf = alpha.get(path);
    QCOMPARE(pdf.header("Content-Type"), QByteArray("application/pdf"));
    QVERIFY(pdf.body.startsWith("%PDF"));
    WebClient beta(port);
    QCOMPARE(login(beta, prefix[1], "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // Beta asks with a valid session of its own and still gets the answer for a file that does not
    // exist.
    QCOMPARE(beta.get(path).statusLine, QByteArray("HTTP/1.1 404 File not found"));
}

QTEST_GUILESS_MAIN(TestWebTenants)
#include "tst_webtenants.moc"
