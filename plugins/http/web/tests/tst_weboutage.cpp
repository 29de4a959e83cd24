// The database server killed for a few seconds under the web's sessions (a server of the
// test's own): an employee's and an administrator's session are told that the database is not
// available and stay; logins meanwhile are not counted as failed; after the server is back
// both sessions go on, and only a real answer (blocked, employment ended) ends them.
#include "testdatabase.h"
#include "webclient.h"
#include "webfixture.h"

#include <QSqlError>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

const QString kDatabase = QStringLiteral("tarvo_weboutage");

bool loggedIn(WebClient &c, const QString &login, const QString &password)
{
    const WebResponse r = c.post("/tarvo/login", {{"loginID", login}, {"loginPwd", password}, {"wasLogin", "ok"}});
    return r.statusLine == "HTTP/1.1 302 Found" && !c.cookies.value("token").isEmpty();
}

} // namespace

class TestWebOutage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void sessionsOutliveAnOutage();

private:
    QTemporaryDir serverDir;
    WebFixture fixture;
};

void TestWebOutage::initTestCase()
{
    if (!TestDb::ownServer(QStringLiteral("start"), serverDir.path(), kDatabase)) {
        if (TestDb::mustHaveDatabase())
            QFAIL("no MariaDB server could be started (scripts/mariadb.sh)");
        QSKIP("no MariaDB server could be started (scripts/mariadb.sh)");
    }
    TestDb::Server own;
    QSqlDatabase db = TestDb::openOwnServer(serverDir.path(), QStringLiteral("weboutage"), &own);
    QVERIFY2(db.isOpen(), qPrintable(TestDb::lastError()));
    QString error;
    QVERIFY2(fixture.startOn(db, own, &error), qPrintable(error));
}

void TestWebOutage::cleanupTestCase()
{
    fixture.stop();
    fixture.db.close();
    TestDb::ownServer(QStringLiteral("stop"), serverDir.path(), kDatabase);
}

void TestWebOutage::sessionsOutliveAnOutage()
{
    const quint16 port = fixture.port;
    WebClient employee(port), boss(port);
    for (WebClient *c : {&employee, &boss})
        c->cookies["lng"] = "EN";
    QVERIFY(loggedIn(employee, QStringLiteral("1001"), QStringLiteral("emp-pass1")));
    QVERIFY(loggedIn(boss, QStringLiteral("boss"), QStringLiteral("Secret-1")));
    QCOMPARE(employee.get("/tarvo").statusLine, QByteArray("HTTP/1.1 200 OK"));
    QCOMPARE(boss.get("/tarvo").statusLine, QByteArray("HTTP/1.1 200 OK"));
    const QByteArray employeeToken = employee.cookies.value("token");
    const QByteArray bossToken = boss.cookies.value("token");

    // The server killed: each session's next page says so, and the session stays.
    const qint64 pid = TestDb::readEnvFile(serverDir.filePath(QStringLiteral("server.env")))
                           .value(QStringLiteral("TARVO_DB_PID")).toLongLong();
    QVERIFY(pid > 0);
    QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(::kill(pid_t(pid), 0) != 0, 10000);
    for (WebClient *c : {&employee, &boss}) {
        const WebResponse r = c->get("/tarvo/attendance");
        QVERIFY2(r.statusLine == "HTTP/1.1 503 Service Unavailable", r.raw.left(600).constData());
        QVERIFY2(r.text().contains(QLatin1String("The database is not available, try again.")), qPrintable(r.text()));
        QVERIFY(r.header("Location").isEmpty());
        QVERIFY(r.setCookie("token").isEmpty());
    }
    // Logins meanwhile are no verdict: the right password four times over (three failures
    // block a login) is answered the same way.
    WebClient changer(port);
    changer.cookies["lng"] = "EN";
    for (int i = 0; i < 4; ++i) {
        const WebResponse r = changer.post("/tarvo/login", {{"loginID", "1004"}, {"loginPwd", "old-pass4"}, {"wasLogin", "ok"}});
        QVERIFY2(r.statusLine == "HTTP/1.1 503 Service Unavailable", r.raw.left(600).constData());
        QVERIFY(r.text().contains(QLatin1String("The database is not available, try again.")));
    }

    // Back again: the sessions go on where they were, the login is not blocked.
    QVERIFY(TestDb::ownServer(QStringLiteral("start"), serverDir.path(), kDatabase));
    QVERIFY(fixture.db.open());
    for (WebClient *c : {&employee, &boss})
        QTRY_COMPARE_WITH_TIMEOUT(c->get("/tarvo").statusLine, QByteArray("HTTP/1.1 200 OK"), 20000);
    QCOMPARE(employee.cookies.value("token"), employeeToken);
    QCOMPARE(boss.cookies.value("token"), bossToken);
    const QString employeePage = employee.get("/tarvo").text();
    QVERIFY2(employeePage.contains(QStringLiteral("Ján &lt;script&gt;")), qPrintable(employeePage));
    const QString bossPage = boss.get("/tarvo").text();
    QVERIFY2(bossPage.contains(QLatin1String("Big &lt;b&gt;Boss&lt;/b&gt;")), qPrintable(bossPage));
    QVERIFY(loggedIn(changer, QStringLiteral("1004"), QStringLiteral("old-pass4")));

    // A real answer ends a session: the administrator blocked, the employment over.
    QVERIFY(TestDb::exec(fixture.db, QStringLiteral("UPDATE admins SET status = 0 WHERE aid = 5")));
    QVERIFY(TestDb::exec(fixture.db, QStringLiteral("UPDATE people SET `end` = 1000000 WHERE uid = 101")));
    QVERIFY(boss.get("/tarvo").header("Location").endsWith("/tarvo/login?m=blocked"));
    QVERIFY(employee.get("/tarvo").header("Location").endsWith("/tarvo/login?m=ended"));
}

QTEST_GUILESS_MAIN(TestWebOutage)
#include "tst_weboutage.moc"
