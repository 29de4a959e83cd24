// The service in hosted operation on the private MariaDB: an information database lists two
// tenant databases; jobs of the job API carry a tenant token and are calculated in that tenant's
// database only, a request is admitted by a known tenant's token and never by the service's
// credential pair, and the periodic check recalculates a tenant's day marked out of date.
#include "company.h"
#include "dbmanager.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "virtoprocess.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace JobsCompany;

class TestJobsTenants : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void jobsAreCalculatedInTheirTenant();
    void requestsWithoutAKnownTenantAreRefused();
    void jobsOfUnknownTenantsCalculateNothing();
    void periodicCheckRecalculatesTenantDay();
    void noTokenOnAnyPage();
    void cleanupTestCase();

private:
    QByteArray tokenHeader(const QByteArray &token) const;
    QJsonObject call(const QByteArray &path, const QByteArray &token, QByteArray *head = nullptr);
    QJsonObject callWith(const QByteArray &path, const QByteArray &headers, QByteArray *head = nullptr);
    QJsonObject waitFinished(uint jobId, const QByteArray &token);
    qint64 days(QSqlDatabase &tenant, int uid);

    TestDb::Server server;
    QSqlDatabase mainDb, info, tenantA, tenantB;
    QTemporaryDir plugins;
    VirtoProcess service;
    quint16 port = 0;
    QByteArray credential;
    qint64 yesterday = 0;
};

void TestJobsTenants::initTestCase()
{
    TARVO_TEST_DATABASE(created, "jobs_tenants_main");
    mainDb = created;
    QVERIFY(TestDb::server(&server));
    info = TestDb::create(QStringLiteral("jobs_info"), QStringLiteral("info"));
    tenantA = TestDb::create(QStringLiteral("jobs_tenant_a"), QStringLiteral("tenant.a"));
    tenantB = TestDb::create(QStringLiteral("jobs_tenant_b"), QStringLiteral("tenant.b"));
    QVERIFY(info.isOpen() && tenantA.isOpen() && tenantB.isOpen());
    for (QSqlDatabase *db : {&mainDb, &tenantA, &tenantB}) {
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(*db, &error), qPrintable(error));
        QVERIFY(setUp(*db));
    }
    QVERIFY(exec(info, "CREATE TABLE `schemas` (sid INT AUTO_INCREMENT PRIMARY KEY, token VARCHAR(64), "
                       "name VARCHAR(64), user VARCHAR(64), pass VARCHAR(255), status TINYINT, "
                       "recalc BIGINT NULL, maintenance BIGINT NULL)"));
    const QString pass = QString::fromLatin1(server.password.toUtf8().toBase64());
    // "tokGamma93" is switched off and names the main database: its jobs must not reach it; "tokDelta94"
    // cannot be reached (wrong password).
    QVERIFY(exec(info, "INSERT INTO `schemas` (sid, token, name, user, pass, status) VALUES "
                       "(1, 'tokAlpha91', ?, ?, ?, 1), (2, 'tokBeta92', ?, ?, ?, 1), (3, 'tokGamma93', ?, ?, ?, 0), "
                       "(4, 'tokDelta94', ?, ?, ?, 1)",
                 {tenantA.databaseName(), server.user, pass, tenantB.databaseName(), server.user, pass,
                  mainDb.databaseName(), server.user, pass, tenantA.databaseName(), server.user,
                  QString::fromLatin1(QByteArray("wrong").toBase64())}));

    // The same person in every database; tenant beta also has one whose calculated day is marked
    // out of date, for the periodic check.
    for (QSqlDatabase *db : {&mainDb, &tenantA, &tenantB})
        addPerson(*db, 1, 3);
    addPerson(tenantB, 30, 2);
    yesterday = midnight(QDate::currentDate().addDays(-1));
    QVERIFY(exec(tenantB, "UPDATE people SET lastCalc=?, lct=UNIX_TIMESTAMP() WHERE uid=30",
                 {midnight(QDate::currentDate())}));
    QVERIFY(exec(tenantB, "INSERT INTO atten (uid, `date`, month, ok, `lock`) VALUES (30, ?, ?, -1, 0)",
                 {yesterday, QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyyMM")).toInt()}));

    const QString kalvet = qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Kalvet");
    const QStringList libs = QDir(kalvet).entryList({QStringLiteral("*.so")}, QDir::Files);
    QVERIFY(!libs.isEmpty());
    QVERIFY(QFile::link(kalvet + QLatin1Char('/') + libs.first(), plugins.filePath(libs.first())));
    credential = "Authorization: ZELAC " + QByteArray("jobs@example.com").toBase64() + ":k3y\r\n";

    service.writeFile(QStringLiteral("tarvo.ini"),
                      QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                          .arg(server.port).arg(mainDb.databaseName(), server.user, server.password).toUtf8());
    // One worker: it switches between the tenants' databases from job to job.
    service.writeFile(QStringLiteral("virto.ini"),
                      QStringLiteral("[global]\ndebugLevel=3\n[Virto]\ninterval=10\nmaintenanceEnabled=false\n"
                                     "manageUnusedDbConnections=true\n[HTTP]\nsslProxy=false\n"
                                     "[Kalvet]\nmaxWorkers=1\n[Account]\nemail=jobs@example.com\ntoken=k3y\n"
                                     "[InfoDB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                          .arg(server.port).arg(info.databaseName(), server.user, server.password).toUtf8());
    port = VirtoProcess::freePort();
    QVERIFY2(service.start({QString::number(port), QStringLiteral("--no-service")}, plugins.path(), port),
             qPrintable(service.log()));
}

static const QList<QByteArray> tokens{"tokAlpha91", "tokBeta92", "tokGamma93", "tokDelta94", "tokNobody95", "TOKALPHA91"};

void TestJobsTenants::noTokenOnAnyPage()
{
    for (const char *path : {"/info", "/dbconn", "/jobs"}) {
        const QByteArray page = VirtoProcess::get(port, path);
        QVERIFY2(page.startsWith("HTTP/1.1 200 OK\r\n"), path);
        for (const QByteArray &token : tokens)
            QVERIFY2(!page.contains(token), qPrintable(QString::fromLatin1(path) + QLatin1Char(' ') + token));
    }
    // Tenant connections and jobs are shown by the token's id.
    const QString id = DBManager::tokenId(QStringLiteral("tokAlpha91"));
    QVERIFY(VirtoProcess::get(port, "/dbconn").contains("_dbc_" + id.toLatin1()));
    QVERIFY(VirtoProcess::get(port, "/jobs").contains(id.toLatin1()));
}

void TestJobsTenants::cleanupTestCase()
{
    QVERIFY2(service.stop(), qPrintable(service.log().right(2000)));
    // The most verbose log names no tenant by its token.
    const QString log = service.log();
    QVERIFY(log.contains(DBManager::tokenId(QStringLiteral("tokBeta92"))));
    for (const QByteArray &token : tokens) {
        const int at = log.indexOf(QString::fromLatin1(token));
        QVERIFY2(at < 0, qPrintable(log.mid(qMax(0, log.lastIndexOf(QLatin1Char('\n'), at)), 300)));
    }
}

QByteArray TestJobsTenants::tokenHeader(const QByteArray &token) const
{
    return token.isEmpty() ? credential : credential + "Pragma: token = " + token + "\r\n";
}

QJsonObject TestJobsTenants::call(const QByteArray &path, const QByteArray &token, QByteArray *head)
{
    return callWith(path, tokenHeader(token), head);
}

QJsonObject TestJobsTenants::callWith(const QByteArray &path, const QByteArray &headers, QByteArray *head)
{
    const QByteArray answer = path.startsWith("/attcal/add/") ? VirtoProcess::addJob(port, path, headers)
                                                              : VirtoProcess::get(port, path, headers);
    if (head)
        *head = answer.left(answer.indexOf("\r\n"));
    return QJsonDocument::fromJson(answer.mid(answer.indexOf("\r\n\r\n") + 4)).object();
}

QJsonObject TestJobsTenants::waitFinished(uint jobId, const QByteArray &token)
{
    QJsonObject job;
    QDeadlineTimer deadline(90000);
    while (!deadline.hasExpired()) {
        job = call("/attcal/get/" + QByteArray::number(jobId), token).value(QStringLiteral("res")).toObject();
        if (job.value(QStringLiteral("finished")).toInteger() != 0)
            break;
        QTest::qWait(20);
    }
    return job;
}

qint64 TestJobsTenants::days(QSqlDatabase &tenant, int uid)
{
    return scalar(tenant, "SELECT COUNT(*) FROM atten WHERE uid=? AND entry IS NOT NULL AND `leave` IS NOT NULL", {uid});
}

void TestJobsTenants::jobsAreCalculatedInTheirTenant()
{
    const QByteArray day = QByteArray::number(midnight(QDate::currentDate().addDays(-4)));
    QByteArray head;
    const uint a = uint(call("/attcal/add/1/3/" + day, "tokAlpha91", &head).value(QStringLiteral("res")).toInt());
    QCOMPARE(head, QByteArray("HTTP/1.1 201 Created"));
    const QJsonObject jobA = waitFinished(a, "tokAlpha91");
    // The tenant's token is no part of the answer.
    QVERIFY(!jobA.contains(QStringLiteral("token")));
    QCOMPARE(jobA.value(QStringLiteral("peopleDone")).toInt(), 1);
    QCOMPARE(days(tenantA, 1), qint64(3));
    QCOMPARE(days(tenantB, 1), qint64(0));
    QCOMPARE(days(mainDb, 1), qint64(0));
    QCOMPARE(scalar(tenantA, "SELECT calc FROM people WHERE uid=1"), qint64(0));
    // A tenant sees only its own jobs.
    call("/attcal/get/" + QByteArray::number(a), "tokBeta92", &head);
    QCOMPARE(head, QByteArray("HTTP/1.1 204 No Content"));

    // The same worker moves to the other tenant, and back.
    const uint b = uint(call("/attcal/add/1/3/" + day, "tokBeta92").value(QStringLiteral("res")).toInt());
    QCOMPARE(waitFinished(b, "tokBeta92").value(QStringLiteral("peopleDone")).toInt(), 1);
    QCOMPARE(days(tenantB, 1), qint64(3));
    QCOMPARE(days(mainDb, 1), qint64(0));

    addPerson(tenantA, 2, 2);
    const uint a2 = uint(call("/attcal/add/2/3/" + day, "tokAlpha91").value(QStringLiteral("res")).toInt());
    QCOMPARE(waitFinished(a2, "tokAlpha91").value(QStringLiteral("workerId")).toInt(),
             jobA.value(QStringLiteral("workerId")).toInt());
    QCOMPARE(days(tenantA, 2), qint64(2));
    QCOMPARE(days(tenantB, 2), qint64(0));
}

// The service's credential pair names no tenant: without a known, enabled tenant's token a
// request is refused and makes no job, so nothing reaches the central database.
void TestJobsTenants::requestsWithoutAKnownTenantAreRefused()
{
    addPerson(mainDb, 5, 2);
    addPerson(tenantA, 5, 2);
    // From a day on, so a periodic check that came first does not leave the person undue.
    const QByteArray path = "/attcal/add/5/3/" + QByteArray::number(midnight(QDate::currentDate().addDays(-4)));
    QByteArray head;
    const uint first = uint(call(path, "tokBeta92", &head).value(QStringLiteral("res")).toInt());
    QCOMPARE(head, QByteArray("HTTP/1.1 201 Created"));
    // A switched-off tenant (naming the central database), an unknown token, a known one in other
    // letters, an empty token and none.
    for (const QByteArray &headers : {tokenHeader("tokGamma93"), tokenHeader("tokNobody95"), tokenHeader("TOKALPHA91"),
                                      credential + "Pragma: token = \r\n", credential, QByteArray()}) {
        const QJsonObject answer = callWith(path, headers, &head);
        QVERIFY2(head == "HTTP/1.1 401 Unauthorized", headers.constData());
        QCOMPARE(answer.value(QStringLiteral("err")).toInt(), 401);
    }
    callWith("/attcal/get/" + QByteArray::number(first), credential, &head);
    QCOMPARE(head, QByteArray("HTTP/1.1 401 Unauthorized"));
    // A known tenant's token alone admits.
    const uint next = uint(callWith(path, "Pragma: token = tokAlpha91\r\n", &head)
                               .value(QStringLiteral("res")).toInt());
    QCOMPARE(head, QByteArray("HTTP/1.1 201 Created"));
    QCOMPARE(waitFinished(first, "tokBeta92").value(QStringLiteral("peopleCount")).toInt(), 0);
    QCOMPARE(waitFinished(next, "tokAlpha91").value(QStringLiteral("peopleDone")).toInt(), 1);
    QCOMPARE(days(tenantA, 5), qint64(2));
    QCOMPARE(days(mainDb, 5), qint64(0));
    // The refused requests made no job: person 5's kind-3 jobs are those two.
    const QString page = QString::fromUtf8(VirtoProcess::get(port, "/jobs"));
    QCOMPARE(page.count(QRegularExpression(QStringLiteral("\\|\\s*\\d+ \\| [0-9: -]+ \\|\\s+3\\s+\\|\\s+5 \\|"))), 2);
}

void TestJobsTenants::jobsOfUnknownTenantsCalculateNothing()
{
    // A tenant known and enabled but out of reach: its job is taken and calculates nothing.
    addPerson(mainDb, 3, 2);
    const uint id = uint(call("/attcal/add/3/3", "tokDelta94").value(QStringLiteral("res")).toInt());
    QVERIFY(id > 0);
    const QJsonObject job = waitFinished(id, "tokDelta94");
    QVERIFY(job.value(QStringLiteral("finished")).toInteger() != 0);
    QCOMPARE(job.value(QStringLiteral("peopleCount")).toInt(), 0);
    QCOMPARE(days(mainDb, 3), qint64(0));
    // The service goes on serving the tenants it knows.
    addPerson(tenantB, 4, 1);
    const uint b = uint(call("/attcal/add/4/3", "tokBeta92").value(QStringLiteral("res")).toInt());
    QCOMPARE(waitFinished(b, "tokBeta92").value(QStringLiteral("peopleDone")).toInt(), 1);
    QCOMPARE(days(tenantB, 4), qint64(1));
}

void TestJobsTenants::periodicCheckRecalculatesTenantDay()
{
    // The first tick comes 10 s after the start: both reachable tenants are checked and stamped,
    // and the marked day of beta's person 30 is calculated again. The unreachable one keeps no
    // stamp, so it comes first in the next tick.
    QTRY_COMPARE_WITH_TIMEOUT(scalar(tenantB, "SELECT COUNT(*) FROM atten WHERE uid=30 AND `date`=? AND ok >= 0 "
                                              "AND entry IS NOT NULL", {yesterday}), qint64(1), 90000);
    QTRY_COMPARE_WITH_TIMEOUT(scalar(info, "SELECT COUNT(*) FROM `schemas` WHERE recalc IS NOT NULL AND sid IN (1, 2)"),
                              qint64(2), 90000);
    QCOMPARE(scalar(info, "SELECT COUNT(*) FROM `schemas` WHERE recalc IS NOT NULL AND sid IN (3, 4)"), qint64(0));
    QTRY_COMPARE_WITH_TIMEOUT(scalar(tenantB, "SELECT calc FROM people WHERE uid=30"), qint64(0), 90000);
}

QTEST_GUILESS_MAIN(TestJobsTenants)
#include "tst_jobs_tenants.moc"
