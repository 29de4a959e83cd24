// The service with the calculation plug-in on the private MariaDB: passages become jobs, the job
// API adds and reports jobs, two services share one database, and a stop loses no work.
#include "company.h"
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

// Runs a real service process against a private database, drives it over HTTP and checks the
// tables it writes. Qt Test calls the slots in declared order after initTestCase(), and they build
// on each other: one shared service, port and database serve them until
// stopWhileCalculatingLosesNothing() ends that service, so what follows must start its own. Each
// test adds persons under uids of its own, queues jobs through call(), polls them with
// waitFinished() and then counts rows. The trigger log that twoServicesShareOneDatabase() installs
// stays in the database and is read again by the stop test.
class TestJobsService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void passageBecomesRecalculatedDay();
    void jobApiOverHttp();
    void jobApiReadyWithFirstPing();
    void twoServicesShareOneDatabase();
    void stopWhileCalculatingLosesNothing();
    void killedServiceLeavesNobodyLocked();

private:
    bool startService(VirtoProcess &service, quint16 port, int maxWorkers = 2);
    QJsonObject call(quint16 port, const QByteArray &path);
    // Gives back the last answer read, also when the time runs out, so a caller must look at
    // "finished" itself.
    QJsonObject waitFinished(quint16 port, uint jobId, int timeoutMs = 90000);
    bool installOverlapLog();
    QString overlaps();

    QSqlDatabase db;
    TestDb::Server server;
    QTemporaryDir plugins;
    // Declared after the plug-in folder and so destroyed before it: the folder outlasts the object
    // that runs from it.
    VirtoProcess service;
    quint16 port = 0;
    // A complete header line with its CRLF, put into a request as it is.
    QByteArray credential;
};

void TestJobsService::initTestCase()
{
    TARVO_TEST_DATABASE(created, "jobs_service");
    db = created;
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QVERIFY(setUp(db));
    QVERIFY(TestDb::server(&server));
    // The service's plug-in folder: the calculation plug-in and the passage announcer.
    const QString kalvet = qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Kalvet");
    const QStringList libs = QDir(kalvet).entryList({QStringLiteral("*.so")}, QDir::Files);
    QVERIFY(!libs.isEmpty());
    QVERIFY(QFile::link(kalvet + QLatin1Char('/') + libs.first(), plugins.filePath(libs.first())));
    // The announcer is looked up beside the test executable, not in the plug-in directory from the
    // environment.
    QVERIFY(QFile::link(QCoreApplication::applicationDirPath() + QStringLiteral("/jobs-plugins/http"),
                        plugins.filePath(QStringLiteral("http"))));
    // The email goes in Base64, the token as plain text. Both must match the [Account] section
    // that startService() writes, or the job API answers 401.
    credential = "Authorization: ZELAC " + QByteArray("jobs@example.com").toBase64() + ":k3y\r\n";
    port = VirtoProcess::freePort();
    QVERIFY2(startService(service, port), qPrintable(service.log()));
}

// Each service gets its own port and ini files but the same database and plug-in folder, which
// lets two of them work on the same tables.
bool TestJobsService::startService(VirtoProcess &s, quint16 p, int maxWorkers)
{
    // The three strings go in with one arg() call, so a "%1" inside a password is not taken for a
    // placeholder.
    s.writeFile(QStringLiteral("tarvo.ini"),
                QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                    .arg(server.port).arg(db.databaseName(), server.user, server.password).toUtf8());
    s.writeFile(QStringLiteral("virto.ini"),
                QStringLiteral("[global]\ndebugLevel=1\n[Virto]\ninterval=600\nmaintenanceEnabled=false\n"
                               "[HTTP]\nsslProxy=false\n[Kalvet]\nmaxWorkers=%1\n"
                               "[Account]\nemail=jobs@example.com\ntoken=k3y\n")
                    .arg(maxWorkers).toUtf8());
    return s.start({QString::number(p), QStringLiteral("--no-service")}, plugins.path(), p);
}

QJsonObject TestJobsService::call(quint16 p, const QByteArray &path)
{
    const QByteArray answer = VirtoProcess::get(p, path, credential);
    // An answer without a body, such as a 204, ends up as an empty object. Reading "res" from it
    // then gives 0 or another empty object instead of an error, and the callers rely on that.
    return QJsonDocument::fromJson(answer.mid(answer.indexOf("\r\n\r\n") + 4)).object();
}

QJsonObject TestJobsService::waitFinished(quint16 p, uint jobId, int timeoutMs)
{
    QJsonObject job;
    // The deadline is checked between requests only, so one slow answer can stretch the wait
    // beyond timeoutMs.
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // Job ids are asked of the service that gave them out, hence the port beside the id. A job
        // not found reads as "finished" 0, and the polling goes on.
        job = call(p, "/attcal/get/" + QByteArray::number(jobId)).value(QStringLiteral("res")).toObject();
        if (job.value(QStringLiteral("finished")).toInteger() != 0)
            break;
        QTest::qWait(20);
    }
    return job;
}

void TestJobsService::passageBecomesRecalculatedDay()
{
    const qint64 passage = addPerson(db, 1, 2);
    const qint64 day = midnight(QDate::currentDate().addDays(-1));
    // The announcement carries only the passage's id; the person and the day have to come from the
    // database.
    QVERIFY(VirtoProcess::get(port, "/passage/" + QByteArray::number(passage)).endsWith("OK"));
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid=1 AND `date`=? AND entry IS NOT NULL "
                                         "AND `leave` IS NOT NULL", {day}), qint64(1), 90000);
    // Id 1 holds only while this is the first test to cause a job. A job added earlier to the
    // shared service would shift the number.
    const QJsonObject job = waitFinished(port, 1);
    QCOMPARE(job.value(QStringLiteral("calcType")).toInt(), 5);
    QCOMPARE(job.value(QStringLiteral("calcId")).toInteger(), passage);
    QCOMPARE(job.value(QStringLiteral("peopleCount")).toInt(), 1);
    QVERIFY(job.value(QStringLiteral("workerId")).toInt() > 0);
    QVERIFY(scalar(db, "SELECT COUNT(*) FROM atten_month WHERE uid=1") >= 1);
    // A mark of 0 means that the calculation has let the person go.
    QCOMPARE(scalar(db, "SELECT calc FROM people WHERE uid=1"), qint64(0));
    // The face result is written beside the run, and the passages' update trigger marks the day
    // before the passage's again: landing after the run took the person, that mark stays for the
    // next run.
    QTRY_VERIFY_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE id=? AND face IS NOT NULL", {passage}) == 1,
                             30000);
    const qint64 lastCalc = scalar(db, "SELECT lastCalc FROM people WHERE uid=1");
    // With today the 11th, the passage is of the 10th and the trigger's mark is midnight of the
    // 9th. Any other value below the 10th is an error.
    const qint64 faceMark = midnight(QDate::currentDate().addDays(-2));
    QVERIFY2(lastCalc >= day || lastCalc == faceMark, qPrintable(QString::number(lastCalc)));
    const QByteArray page = VirtoProcess::get(port, "/jobs");
    QVERIFY2(page.contains("|        1 |"), page.constData());
}

void TestJobsService::jobApiOverHttp()
{
    addPerson(db, 2, 3);
    const qint64 day = midnight(QDate::currentDate().addDays(-2));
    const qint64 before = day - 86400;
    // Plans of person 2: one before the day, an unlocked and a locked one from the day on.
    QVERIFY(exec(db, "INSERT INTO plan (id, uid, day, fond, locked) VALUES (101, 2, ?, 111, 0), (102, 2, ?, 222, 0), "
                     "(103, 2, ?, 333, 1)", {before, day, day + 86400}));

    // Without the credential the same path must be refused; the identical request with it follows.
    QVERIFY(VirtoProcess::get(port, "/attcal/add/2/3/" + QByteArray::number(day))
                .startsWith("HTTP/1.1 401 Unauthorized\r\n"));
    const QByteArray answer = VirtoProcess::get(port, "/attcal/add/2/3/" + QByteArray::number(day), credential);
    // The body is compared as text up to "res", so the order of the keys and the compact form are
    // checked too.
    QVERIFY2(answer.startsWith("HTTP/1.1 201 Created\r\nContent-Type: application/json; charset=\"utf-8\"\r\n"
                               "Content-Length: ")
                 && answer.mid(answer.indexOf("\r\n\r\n") + 4).startsWith("{\"arg\":2,\"cmd\":\"add\",\"err\":0,\"res\":"),
             answer.constData());
    const uint id = uint(QJsonDocument::fromJson(answer.mid(answer.indexOf("\r\n\r\n") + 4)).object().value(QStringLiteral("res")).toInt());
    QVERIFY(id > 1);
    // The whole answer is compared: no body and no further header may follow.
    QCOMPARE(VirtoProcess::get(port, "/attcal/get/0", credential),
             QByteArray("HTTP/1.1 204 No Content\r\nContent-Type: application/json; charset=\"utf-8\"\r\n"
                        "Connection: close\r\n\r\n"));

    const QJsonObject job = waitFinished(port, id);
    QCOMPARE(job.value(QStringLiteral("calcType")).toInt(), 3);
    QCOMPARE(job.value(QStringLiteral("lastCalc")).toInteger(), day);
    QCOMPARE(job.value(QStringLiteral("peopleCount")).toInt(), 1);
    QCOMPARE(job.value(QStringLiteral("peopleDone")).toInt(), 1);
    QSqlQuery q(db);
    QVERIFY(q.exec("SELECT id, del, fond FROM plan WHERE id IN (101, 102, 103) ORDER BY id"));
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1:%2:%3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt());
    // Only 102 gets its del flag, and its fond stays. 101 lies before the day the job starts from,
    // and 103 is locked.
    QCOMPARE(rows, (QStringList{QStringLiteral("101:0:111"), QStringLiteral("102:1:222"), QStringLiteral("103:0:333")}));
    // The person has passages on three days, and the job starts two days back: that day and
    // yesterday make 2.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid=2 AND `date`>=? AND entry IS NOT NULL", {day}), qint64(2));
    // "Jobs - current" counts the table's jobs, the finished ones kept for an hour included: the
    // jobs that "/jobs" lists.
    auto figure = [](const QByteArray &page, const char *pattern) {
        const QRegularExpressionMatch m = QRegularExpression(QLatin1String(pattern)).match(QString::fromUtf8(page));
        // A heading missing from the page counts as 0, so a page without one of the two lists can
        // still be summed.
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    auto listed = [&] {
        const QByteArray jobs = VirtoProcess::get(port, "/jobs");
        return figure(jobs, "<h3>Active \\((\\d+)\\):</h3>") + figure(jobs, "<h3>Finished \\((\\d+)\\):</h3>");
    };
    auto current = [&] { return figure(VirtoProcess::get(port, "/info"), "Jobs - current: <b>(\\d+)</b>"); };
    // Rules out that the next comparison passes as 0 against 0 because no pattern matched.
    QVERIFY(listed() >= 1);
    // The two numbers come from separate requests, and a job may come or go between them. Each try
    // fetches both again.
    QTRY_COMPARE_WITH_TIMEOUT(current(), listed(), 10000);
    QVERIFY(VirtoProcess::get(port, "/info").contains("Jobs - total: <b>"));
}

// Whoever sees the service answer its liveness page may add a job at once: every route is
// ready before the first connection is taken.
void TestJobsService::jobApiReadyWithFirstPing()
{
    // A route that becomes ready late would show only now and then, so the start is repeated.
    for (int start = 1; start <= 50; ++start) {
        VirtoProcess fresh;
        const quint16 p = VirtoProcess::freePort();
        QVERIFY2(startService(fresh, p), qPrintable(fresh.log()));
        // Asked once, with no second try, since a retry would hide the very gap looked for. Person
        // 9999 is in no table here; the job is accepted all the same.
        const QByteArray answer = VirtoProcess::get(p, "/attcal/add/9999/3", credential);
        QVERIFY2(answer.startsWith("HTTP/1.1 201 Created\r\n"),
                 qPrintable(QStringLiteral("start %1: %2").arg(start).arg(QString::fromUtf8(answer))));
        QVERIFY(fresh.stop());
    }
}

// Can be run again: table and trigger are kept if they exist, and old entries go. The comparison
// uses <=> because calc may be NULL; with a plain = a change from or to NULL would not be logged.
bool TestJobsService::installOverlapLog()
{
    // Every change of a person's calculation mark, in order: a mark taken while another is held
    // would be two calculations of one person at once.
    return exec(db, "CREATE TABLE IF NOT EXISTS calc_log (id INT AUTO_INCREMENT PRIMARY KEY, uid INT, calc INT)")
           && exec(db, "DELETE FROM calc_log")
           && exec(db, "CREATE TRIGGER IF NOT EXISTS calc_log_t AFTER UPDATE ON people FOR EACH ROW "
                       "IF NOT (OLD.calc <=> NEW.calc) THEN INSERT INTO calc_log (uid, calc) VALUES (NEW.uid, NEW.calc); "
                       "END IF");
}

// Gives the uids with overlapping marks, comma separated, or an empty string. Marks 5, 0, 7 of one
// person are fine; 5, 7 is reported, because 5 was not given back first.
QString TestJobsService::overlaps()
{
    QSqlQuery q(db);
    // Sorted by id within a person, the rows come in the order in which the trigger wrote them.
    q.exec("SELECT uid, calc FROM calc_log ORDER BY uid, id");
    QMap<int, qint64> held;
    QStringList bad;
    while (q.next()) {
        const int uid = q.value(0).toInt();
        const qint64 calc = q.value(1).toLongLong();
        if (calc && held.value(uid))
            bad << QString::number(uid);
        held[uid] = calc;
    }
    return bad.join(QLatin1Char(','));
}

void TestJobsService::twoServicesShareOneDatabase()
{
    // Has to come before the jobs, as marks taken earlier would be missing from the log.
    QVERIFY(installOverlapLog());
    for (int uid = 10; uid < 50; ++uid)
        addPerson(db, uid, 10);
    VirtoProcess second;
    const quint16 secondPort = VirtoProcess::freePort();
    QVERIFY2(startService(second, secondPort), qPrintable(second.log()));
    // Each service gets the same work: every person with attendance to calculate.
    QList<QPair<quint16, uint>> jobs;
    for (quint16 p : {port, secondPort})
        for (int kind : {1, 0}) {
            // The number goes where the calls ending in "/3" put a person's uid. Here it does not
            // select person 1: the checks below expect all 40 persons.
            const QJsonObject a = call(p, "/attcal/add/" + QByteArray::number(kind) + "/0");
            jobs << qMakePair(p, uint(a.value(QStringLiteral("res")).toInt()));
        }
    // Waiting starts only after all four jobs are queued, so that both services have work at the
    // same time.
    for (const auto &job : qAsConst(jobs))
        QVERIFY(waitFinished(job.first, job.second).value(QStringLiteral("finished")).toInteger() != 0);
    int secondCode = -1;
    QVERIFY2(second.stop(&secondCode), qPrintable(QStringLiteral("status %1 code %2 ").arg(second.process().exitStatus()).arg(secondCode) + second.log().right(300)));

    const qint64 yesterday = midnight(QDate::currentDate().addDays(-1));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM people WHERE uid >= 10 AND uid < 50 AND (lastCalc < ? OR calc <> 0)",
                    {yesterday}), qint64(0));
    // 40 persons with 10 days each; a day written twice would raise the count.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid >= 10 AND uid < 50 AND entry IS NOT NULL"), qint64(400));
    // Shows that the trigger saw every person. With an empty log, overlaps() would find nothing
    // and prove nothing.
    QCOMPARE(scalar(db, "SELECT COUNT(DISTINCT uid) FROM calc_log WHERE uid >= 10 AND uid < 50"), qint64(40));
    QCOMPARE(overlaps(), QString());
}

void TestJobsService::stopWhileCalculatingLosesNothing()
{
    // 60 persons with 25 days each make 1500 days, enough work for the stop to come in the middle.
    for (int uid = 100; uid < 160; ++uid)
        addPerson(db, uid, 25);
    const QJsonObject added = call(port, "/attcal/add/1/0");
    const uint id = uint(added.value(QStringLiteral("res")).toInt());
    QVERIFY(id > 0);
    // A count above 0 shows that the run has taken up its persons, so the stop meets a running job
    // and not a queued one.
    QTRY_VERIFY_WITH_TIMEOUT(call(port, "/attcal/get/" + QByteArray::number(id))
                                     .value(QStringLiteral("res")).toObject().value(QStringLiteral("peopleCount")).toInt() > 0,
                             90000);
    int code = -1;
    QVERIFY2(service.stop(&code), qPrintable(service.log().right(3000)));
    QCOMPARE(code, 0);
    // Nobody is left marked as being calculated, and no day is half written.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM people WHERE calc <> 0"), qint64(0));
    QCOMPARE(overlaps(), QString());

    // Whatever the stop left out is calculated on the next start.
    VirtoProcess again;
    const quint16 againPort = VirtoProcess::freePort();
    QVERIFY2(startService(again, againPort), qPrintable(again.log()));
    const uint next = uint(call(againPort, "/attcal/add/1/0").value(QStringLiteral("res")).toInt());
    QVERIFY(waitFinished(againPort, next).value(QStringLiteral("finished")).toInteger() != 0);
    const qint64 yesterday = midnight(QDate::currentDate().addDays(-1));
    // The open range uid >= 100 fits only while the test with person 200 comes later.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM people WHERE uid >= 100 AND (lastCalc < ? OR calc <> 0)", {yesterday}),
             qint64(0));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid >= 100 AND entry IS NOT NULL"), qint64(60 * 25));
    QVERIFY(again.stop());
}

void TestJobsService::killedServiceLeavesNobodyLocked()
{
    // Person 200 is caught in the middle of its calculation: the service writes its days while
    // another session holds them, so the person's mark is held when the service is killed.
    addPerson(db, 200, 3);
    const qint64 yesterday = midnight(QDate::currentDate().addDays(-1));
    // Gives the blocker an existing row of yesterday to lock. Its ok of -1 also tells at the end
    // whether the day was really calculated.
    QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, ok, `lock`) VALUES (200, ?, ?, -1, 0)",
                 {yesterday, QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyyMM")).toInt()}));
    QSqlDatabase blocker = TestDb::open(db.databaseName(), QStringLiteral("blocker"));
    QVERIFY(blocker.isOpen());
    // Without a transaction the row locks would end with the SELECT itself.
    QVERIFY(blocker.transaction());
    QSqlQuery hold(blocker);
    QVERIFY(hold.exec("SELECT * FROM atten WHERE uid=200 FOR UPDATE"));

    VirtoProcess victim;
    const quint16 victimPort = VirtoProcess::freePort();
    QVERIFY2(startService(victim, victimPort, 1), qPrintable(victim.log()));
    QVERIFY(call(victimPort, "/attcal/add/200/3").value(QStringLiteral("res")).toInt() > 0);
    // The blocker holds rows of atten only, so the mark in people can still be set, and read from
    // here.
    QTRY_VERIFY_WITH_TIMEOUT(scalar(db, "SELECT calc FROM people WHERE uid=200") > 0, 90000);
    // On Unix this is SIGKILL: the process gets no chance to clear the mark itself.
    victim.process().kill();
    QVERIFY(victim.process().waitForFinished(5000));
    QVERIFY(blocker.rollback());
    // Makes sure that a leftover mark exists; otherwise the next start would have nothing to
    // overcome.
    QVERIFY(scalar(db, "SELECT calc FROM people WHERE uid=200") > 0);

    // The next start calculates the person as soon as the server has seen the killed session
    // end, not after the mark has grown old.
    VirtoProcess next;
    const quint16 nextPort = VirtoProcess::freePort();
    QVERIFY2(startService(next, nextPort), qPrintable(next.log()));
    const auto calculated = [&]() {
        // Every try adds a new job, since one that ran while the mark still counted as held may
        // have passed the person over.
        const uint id = uint(call(nextPort, "/attcal/add/200/3").value(QStringLiteral("res")).toInt());
        waitFinished(nextPort, id);
        return scalar(db, "SELECT lastCalc FROM people WHERE uid=200 AND calc=0") >= yesterday;
    };
    QTRY_VERIFY_WITH_TIMEOUT(calculated(), 90000);
    // ok >= 0 leaves out the row inserted above unless it was calculated, so all three days must
    // be complete.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid=200 AND ok >= 0 AND entry IS NOT NULL "
                        "AND `leave` IS NOT NULL"), qint64(3));
    QVERIFY(next.stop());
}

// The guiless main creates a QCoreApplication, which applicationDirPath() in initTestCase() needs,
// and no display is required.
QTEST_GUILESS_MAIN(TestJobsService)
#include "tst_jobs_service.moc"
