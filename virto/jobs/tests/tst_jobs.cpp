// Job table and job API in process: merging of equal jobs, removal, the text listing and every
// answer of the API byte for byte.
#include "dbmanager.h"
#include "jobsmanager.h"
#include "kalvetservice.h"
#include "kalvetworker.h"

#include <QSignalSpy>
#include <QtTest>

// Tests that use a job table build their own, so ids start at 1 in each of them and the expected
// ids can be literal numbers. API tests call KalvetService::buildResponse() directly, without a
// network connection, and compare its bytes. A warning a test expects is announced with
// QTest::ignoreMessage() before the call that causes it; one that then does not come fails the
// test.
class TestJobs : public QObject
{
    Q_OBJECT

private slots:
    void equalJobsMergeOnlyWhileWaiting();
    void finishedJobsAreRemovedBeforeCutoff();
    void listing();
    void apiAnswers_data();
    void apiAnswers();
    void apiWithoutCredentialRefusesEverything();
    void apiWithoutCredentialAdmitsKnownTenantsOnly();
    void apiAnswersJobsOfOwnTenantOnly();
    void apiBoundsWaitingJobsPerTenant();
    void apiBoundFollowsTheTenantsPeople();
    void finishedJobsKeptAreBounded();
    void workerSlotsOutsideAJob();
};

// addJob() returns the id of the job that now holds the request, a new one or the waiting one it
// merged into, and 0 when the table takes none. isNew tells the first two apart.
void TestJobs::equalJobsMergeOnlyWhileWaiting()
{
    JobsManager jobs;
    QSignalSpy added(&jobs, &JobsManager::jobAdded);
    QCOMPARE(jobs.addJob(3, 42, 1000, QString()), quint64(0)); // disabled
    QCOMPARE(added.count(), 0);
    jobs.setEnabled(true);

    bool isNew = false;
    QCOMPARE(jobs.addJob(3, 42, 5000, QString(), &isNew), quint64(1));
    QVERIFY(isNew);
    // The table keeps the unknown kind 9 as kind 0, while the API refuses such a request with 400.
    QCOMPARE(jobs.addJob(9, 1, 0, QString()), quint64(2));
    QCOMPARE(jobs.getJob(2).calcType, 0);

    // A later day is covered by the waiting job; an earlier one lowers its day.
    QCOMPARE(jobs.addJob(3, 42, 7000, QString(), &isNew), quint64(1));
    QVERIFY(!isNew);
    QCOMPARE(jobs.getJob(1).lastCalc, qint64(5000));
    QCOMPARE(jobs.addJob(3, 42, 2000, QString(), &isNew), quint64(1));
    QCOMPARE(jobs.getJob(1).lastCalc, qint64(2000));
    // Day 0 names no day, so it does not count as an earlier one: the job keeps 2000.
    QCOMPARE(jobs.addJob(3, 42, 0, QString()), quint64(1));
    QCOMPARE(jobs.getJob(1).lastCalc, qint64(2000));
    // Another tenant is another job.
    QCOMPARE(jobs.addJob(3, 42, 0, QStringLiteral("t1")), quint64(3));
    // The signal comes for merged requests as well: six calls were accepted since the table was
    // enabled, though they made only three jobs.
    QCOMPARE(added.count(), 6);

    // A running job has selected its people already: the request becomes a new job, and
    // later requests merge into that one.
    KalvetJob running = jobs.getJob(1);
    running.started = 100;
    jobs.setJob(running);
    QCOMPARE(jobs.addJob(3, 42, 9000, QString(), &isNew), quint64(4));
    QVERIFY(isNew);
    running.finished = 200;
    jobs.setJob(running);
    QCOMPARE(jobs.addJob(3, 42, 8000, QString(), &isNew), quint64(4));
    QVERIFY(!isNew);
    QCOMPARE(jobs.getJob(4).lastCalc, qint64(8000));
    QCOMPARE(jobs.getLastJobId(), 4u);

    jobs.resetJob(1);
    QCOMPARE(jobs.getJob(1).started, qint64(0));
    QVERIFY(jobs.deleteJob(4));
    QVERIFY(!jobs.deleteJob(4));
    // A deleted id is not given out again: the next job is 5, not 4. The request is not merged
    // into the reset job 1 either.
    QCOMPARE(jobs.addJob(3, 42, 0, QString(), &isNew), quint64(5));
    QVERIFY(isNew);
    // An unknown id gives a job with jobId 0 instead of an error; real ids begin at 1.
    QCOMPARE(jobs.getJob(99).jobId, quint64(0));
}

void TestJobs::finishedJobsAreRemovedBeforeCutoff()
{
    JobsManager jobs;
    jobs.setEnabled(true);
    for (int i = 0; i < 3; ++i)
        jobs.addJob(2, uint(i), 0, QString());
    KalvetJob a = jobs.getJob(1);
    a.started = 900;
    a.finished = 999;
    jobs.setJob(a);
    KalvetJob b = jobs.getJob(2);
    b.started = 900;
    b.finished = 1000;
    jobs.setJob(b);
    // The cutoff itself is kept: 999 lies before 1000 and goes, 1000 stays. Job 3 has no finish
    // time, and its 0 is not taken for an early one.
    QCOMPARE(jobs.deleteFinishedJobs(1000), 1);
    QCOMPARE(jobs.getAllJobsId(), (QList<quint64>{2, 3}));
    QCOMPARE(jobs.getJobsCount(), 2);
}

void TestJobs::listing()
{
    JobsManager jobs;
    const QString rule = QLatin1Char(' ') + QString(141, QLatin1Char('-'));
    const QString empty = jobs.getJobsTable(true, false);
    QVERIFY(empty.startsWith(QStringLiteral("<pre>") + rule + QLatin1Char('\n')));
    QVERIFY(empty.endsWith(QStringLiteral("|\n\n") + rule + QStringLiteral("</pre>")));
    QCOMPARE(empty.count(QLatin1Char('\n')), 4);

    KalvetJob waiting;
    waiting.jobId = 7;
    waiting.calcType = 3;
    waiting.calcId = 42;
    waiting.created = QDateTime(QDate(2024, 5, 15), QTime(8, 0, 1)).toSecsSinceEpoch();
    // Values not yet known are listed as blanks as wide as their column, which keeps the rows
    // aligned: 19 for a date with time, 10 for a day, 11 for the people and 8 for the duration.
    QCOMPARE(JobsManager::jobRow(waiting, false),
             QStringLiteral("|        7 | 2024-05-15 08:00:01 |   3  |       42 | %1 | %2 | %3 | %1 | %4 |      0 |")
                 .arg(QString(19, QLatin1Char(' ')), QString(10, QLatin1Char(' ')), QString(11, QLatin1Char(' ')),
                      QString(8, QLatin1Char(' '))));

    KalvetJob done = waiting;
    done.started = waiting.created;
    done.finished = waiting.created + 125;
    done.peopleCount = 12;
    done.peopleDone = 12;
    done.workerId = 2;
    done.lastCalc = QDateTime(QDate(2024, 5, 1), QTime(0, 0)).toSecsSinceEpoch();
    done.token = QStringLiteral("abc");
    // The 125 seconds are listed as 02:05 and lead from 08:00:01 to 08:02:06. The second argument
    // of jobRow() adds the tenant column, which shows DBManager::tokenId() and not the token
    // itself.
    QCOMPARE(JobsManager::jobRow(done, true),
             QStringLiteral("|        7 | 2024-05-15 08:00:01 |   3  |       42 | 2024-05-15 08:00:01 | 2024-05-01 |     12 / 12 | "
                            "2024-05-15 08:02:06 |   02:05  |      2 | %1 |").arg(DBManager::tokenId(done.token)));
    done.finished = done.started;
    QVERIFY(JobsManager::jobRow(done, false).contains(QStringLiteral("08:00:01 |          |")));

    // The page has a section only where there are jobs, with their count.
    QCOMPARE(jobs.getJobsSections(false), QString());
    // setJob() also takes in a job the table did not have; 7 and 8 were not given out by addJob().
    jobs.setJob(done);
    QVERIFY(!jobs.getJobsTable(true, false).contains(QStringLiteral("|        7 |")));
    QVERIFY(jobs.getJobsTable(false, true).contains(QStringLiteral("|        7 |")));
    QVERIFY(!jobs.getJobsTable(false, true).contains(QStringLiteral("abc")));
    const QString finished = QStringLiteral("<h3>Finished (1):</h3>") + jobs.getJobsTable(false, true) + QStringLiteral("<br />\n");
    QCOMPARE(jobs.getJobsSections(true), finished);
    waiting.jobId = 8;
    jobs.setJob(waiting);
    QCOMPARE(jobs.getJobsSections(true),
             QStringLiteral("<h3>Active (1):</h3>") + jobs.getJobsTable(true, true) + QStringLiteral("<br />\n") + finished);
}

namespace {
const QString user = QStringLiteral("admin@example.com");
const QString key = QStringLiteral("s3cret");
// Only the user is in base64; the key follows the colon as it is. There is no line end, so that
// rows can append one or spoil the line.
QString credential()
{
    return QStringLiteral("Authorization: ZELAC ") + QString::fromLatin1(user.toLocal8Bit().toBase64()) + QLatin1Char(':') + key;
}
// The blank line ending the head is included, so a body can be appended directly; a 204 answer is
// this head alone.
QByteArray head(const char *status)
{
    return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: application/json; charset=\"utf-8\"\r\n\r\n";
}
// A tenant registry that knows these tokens.
std::function<bool(const QString &, bool *)> registryOf(const QStringList &tokens)
{
    return [tokens](const QString &token, bool *read) {
        *read = true;
        return tokens.contains(token);
    };
}
// The warning names a tenant by t and 15 hex digits instead of its token, so one pattern fits
// whichever token was refused.
const QRegularExpression unknownTenantLine(QStringLiteral("job request refused, t[0-9a-f]{15} is no known, enabled tenant$"));
} // namespace

// The rows rely on the two jobs apiAnswers() adds first: job 1 waits for person 42 with kind 3 and
// day 500, job 2 for person 12 with kind 1. A new job therefore gets id 3, which is the res of a
// 201 answer. The path reads /attcal/command/argument, then for add optionally the kind and the
// time.
void TestJobs::apiAnswers_data()
{
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QByteArray>("answer");

    // The tab and line end after the key must be dropped before it is compared, or this credential
    // would be refused.
    const QStringList ok{QStringLiteral("GET /attcal HTTP/1.1\r\n"), credential() + QStringLiteral("\t\r\n")};
    QTest::newRow("new job") << ok << "/attcal/add/13" << true
                             << head("201 Created") + R"({"arg":13,"cmd":"add","err":0,"res":3})";
    // Kind, person and tenant equal those of job 1, so the answer is 208 with that job's id and no
    // job is made.
    QTest::newRow("equal waiting job") << ok << "/attcal/add/42/3/500" << true
                                       << head("208 Already Added") + R"({"arg":42,"cmd":"add","err":0,"res":1})";
    // Person 12 has a waiting job already, but of kind 1: another kind is another job.
    QTest::newRow("kind 5 with its time") << ok << "/attcal/add/12/5/0" << true
                                          << head("201 Created") + R"({"arg":12,"cmd":"add","err":0,"res":3})";
    // A kind or time that is no number of its range is refused, never taken as 0.
    for (const char *kind : {"257", "9", "-1", "abc", "NaN", "1e309", "+1"})
        QTest::newRow(qPrintable(QStringLiteral("kind %1 refused").arg(kind))) << ok << QStringLiteral("/attcal/add/12/%1/0").arg(kind)
                                                                    << true << head("400 Bad kind!") + R"({"arg":12,"cmd":"add","err":400,"res":"Bad kind!"})";
    // 9223372036854775808 is one above the largest signed 64-bit number, and 12x must not be read
    // as 12.
    for (const char *time : {"-1", "9223372036854775808", "NaN", "1e309", "12x"})
        QTest::newRow(qPrintable(QStringLiteral("time %1 refused").arg(time))) << ok << QStringLiteral("/attcal/add/12/3/%1").arg(time)
                                                                    << true << head("400 Bad time!") + R"({"arg":12,"cmd":"add","err":400,"res":"Bad time!"})";
    QTest::newRow("disabled") << ok << "/attcal/add/12" << false
                              << head("503 Job manager is disabled")
                                     + R"({"arg":12,"cmd":"add","err":503,"res":"Job manager is disabled"})";
    // apiAnswers() puts the creation time in place of CREATED, as it is known only once job 1
    // exists. The keys stand in alphabetical order, and a change there fails the comparison.
    QTest::newRow("get") << ok << "/attcal/get/1" << true
                         << head("200 Ok") + R"({"arg":1,"cmd":"get","err":0,"res":{"calcId":42,"calcType":3,)"
                                             R"("created":CREATED,"finished":0,"jobId":1,"lastCalc":500,)"
                                             R"("peopleCount":0,"peopleDone":0,"started":0,"workerId":0}})";
    QTest::newRow("get 0") << ok << "/attcal/get/0" << true << head("204 No Content");
    QTest::newRow("get unknown") << ok << "/attcal/get/99" << true << head("204 No Content");
    QTest::newRow("missing") << ok << "/attcal/add" << true
                             << head("404 Argument missing!") + R"({"err":404,"res":"Argument missing!"})";
    QTest::newRow("bad argument") << ok << "/attcal/add/x" << true
                                  << head("404 Bad Argument!") + R"({"err":404,"res":"Bad Argument!"})";
    // 4294967296 is 2 to the power of 32, the first number an unsigned 32-bit id cannot hold; cut
    // to 32 bits it would become 0.
    QTest::newRow("too big") << ok << "/attcal/get/4294967296" << true
                             << head("404 Bad Argument!") + R"({"err":404,"res":"Bad Argument!"})";
    QTest::newRow("bad command") << ok << "/attcal/del/5" << true
                                 << head("404 Bad command!") + R"({"arg":5,"cmd":"del","err":404,"res":"Bad command!"})";
    // The escaped bytes C5 99 are one UTF-8 letter, which the answer must give back as the same
    // two bytes.
    QTest::newRow("utf-8 command") << ok << "/attcal/p%C5%99id/5" << true
                                   << head("404 Bad command!")
                                          + QStringLiteral(R"({"arg":5,"cmd":"přid","err":404,"res":"Bad command!"})").toUtf8();

    const QByteArray refused = head("401 Unauthorized") + R"({"err":401,"res":"Unauthorized"})";
    QTest::newRow("no headers") << QStringList() << "/attcal/get/1" << true << refused;
    // This row and the next two each spoil one detail of the line: the end of the key, the blank
    // after the header's colon, the case of the scheme. The comparison is exact, so each is
    // refused.
    QTest::newRow("wrong key") << QStringList{credential() + QLatin1Char('x')} << "/attcal/get/1" << true << refused;
    QTest::newRow("no blank after colon")
        << QStringList{credential().replace(QStringLiteral(": "), QStringLiteral(":"))} << "/attcal/get/1" << true
        << refused;
    QTest::newRow("scheme case") << QStringList{credential().replace(QStringLiteral("ZELAC"), QStringLiteral("zelac"))}
                                 << "/attcal/get/1" << true << refused;
    QTest::newRow("token without credential") << QStringList{QStringLiteral("Pragma: token = t1")} << "/attcal/add/1"
                                              << true << refused;

    // The pair admits the main database. A single database has no tenants: a tenant's token is
    // refused, or its job could never run. The last token line counts.
    const QString tokenT1 = QStringLiteral("Pragma: token = t1\r\n");
    const QString emptyToken = QStringLiteral("Pragma: token = \r\n");
    QTest::newRow("empty token after a tenant's") << ok + QStringList{tokenT1, emptyToken} << "/attcal/add/13" << true
                                                  << head("201 Created") + R"({"arg":13,"cmd":"add","err":0,"res":3})";
    // apiAnswers() looks for the words "unknown tenant" at the start of a row's name to expect the
    // registry warning, so renaming such a row, or adding one under another name, changes what is
    // checked.
    QTest::newRow("unknown tenant") << ok + QStringList{tokenT1} << "/attcal/add/13" << true << refused;
    QTest::newRow("unknown tenant after an empty token") << ok + QStringList{emptyToken, tokenT1} << "/attcal/get/1"
                                                         << true << refused;
}

void TestJobs::apiAnswers()
{
    QFETCH(QStringList, headers);
    QFETCH(QString, path);
    QFETCH(bool, enabled);
    QFETCH(QByteArray, answer);

    JobsManager jobs;
    jobs.setEnabled(true);
    jobs.addJob(3, 42, 500, QString());
    jobs.addJob(1, 12, 0, QString());
    // The jobs must be added before this, as a disabled table takes none and the row's ids would
    // not fit.
    jobs.setEnabled(enabled);
    KalvetService api(&jobs);
    api.setAuthVars(user, key);
    answer.replace("CREATED", QByteArray::number(jobs.getJob(1).created));
    if (QByteArray(QTest::currentDataTag()).startsWith("unknown tenant"))
        QTest::ignoreMessage(QtWarningMsg, unknownTenantLine);
    QCOMPARE(api.buildResponse(QStringLiteral("GET"), QUrl(path), headers, QByteArray()), answer);
    // A refused request makes no job.
    if (!answer.startsWith("HTTP/1.1 2"))
        QCOMPARE(jobs.getJobsCount(), 2);
}

void TestJobs::apiWithoutCredentialRefusesEverything()
{
    JobsManager jobs;
    jobs.setEnabled(true);
    KalvetService api(&jobs);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("BAD authentification variables")));
    // A user without a key makes no pair, and tenantKnown is not set either, so nothing is left
    // that could admit a request.
    api.setAuthVars(user, QString());
    for (const QStringList &headers : {QStringList{credential()}, QStringList{QStringLiteral("Pragma: token = t1")},
                                       QStringList{QStringLiteral("Authorization: ZELAC :")}})
        QCOMPARE(api.buildResponse(QStringLiteral("GET"), QUrl(QStringLiteral("/attcal/add/1")), headers, {}),
                 head("401 Unauthorized") + R"({"err":401,"res":"Unauthorized"})");
    QCOMPARE(jobs.getJobsCount(), 0);
}

// Without the pair (hosted operation) the first Pragma token admits a request, and only when the
// tenant registry knows it; the registry is asked once a token, and a token it could not check
// is refused.
void TestJobs::apiWithoutCredentialAdmitsKnownTenantsOnly()
{
    JobsManager jobs;
    jobs.setEnabled(true);
    KalvetService api(&jobs);
    QHash<QString, int> asked;
    api.tenantKnown = [&asked](const QString &token, bool *read) {
        ++asked[token];
        *read = token != QLatin1String("down");
        return token == QLatin1String("A");
    };
    api.setAuthVars(user, QString());
    const auto call = [&api](const char *path, const QStringList &headers) {
        return api.buildResponse(QStringLiteral("GET"), QUrl(QString::fromLatin1(path)), headers, {});
    };
    const QByteArray refused = head("401 Unauthorized") + R"({"err":401,"res":"Unauthorized"})";
    const QString tokenA = QStringLiteral("Pragma: token = A\r\n");
    const QString tokenU = QStringLiteral("Pragma: token = U\r\n");

    // The pair alone names no tenant, nor does an empty token.
    QCOMPARE(call("/attcal/add/7/3", {credential()}), refused);
    QCOMPARE(call("/attcal/add/7/3", {}), refused);
    QCOMPARE(call("/attcal/add/7/3", {credential(), QStringLiteral("Pragma: token = \r\n")}), refused);
    // U was asked about and is unknown, down could not be checked; the caller gets the same 401
    // and the log the same warning.
    for (const QString &line : {tokenU, QStringLiteral("Pragma: token = down\r\n")}) {
        QTest::ignoreMessage(QtWarningMsg, unknownTenantLine);
        QCOMPARE(call("/attcal/add/7/3", {credential(), line}), refused);
    }
    QCOMPARE(jobs.getJobsCount(), 0);

    // The first token line counts, whatever the Authorization line says.
    QVERIFY(call("/attcal/add/7/3", {QStringLiteral("Authorization: ZELAC x:y\r\n"), tokenA, tokenU})
                .startsWith(head("201 Created")));
    QCOMPARE(jobs.getJob(1).token, QStringLiteral("A"));
    QTest::ignoreMessage(QtWarningMsg, unknownTenantLine);
    QCOMPARE(call("/attcal/add/7/3", {tokenU, tokenA}), refused);
    QVERIFY(call("/attcal/add/7/3", {tokenA}).startsWith(head("208 Already Added")));
    QVERIFY(call("/attcal/get/1", {tokenA}).startsWith(head("200 Ok")));
    QCOMPARE(jobs.getJobsCount(), 1);
    // A decided three requests and U two, with one question each, so both admission and refusal
    // are remembered. Requests without a token, or with an empty one, were refused without asking.
    QCOMPARE(asked, (QHash<QString, int>{{QStringLiteral("A"), 1}, {QStringLiteral("U"), 1}, {QStringLiteral("down"), 1}}));
}

void TestJobs::apiAnswersJobsOfOwnTenantOnly()
{
    JobsManager jobs;
    jobs.setEnabled(true);
    KalvetService api(&jobs);
    api.tenantKnown = registryOf({QStringLiteral("A")});
    api.setAuthVars(user, key);
    // With the pair set the last token line counts, while without it the first does. The token
    // "first" is not in the registry, so taking the wrong line would give 401 here.
    const QStringList tenantA{credential(), QStringLiteral("Pragma: token = first"), QStringLiteral("Pragma: token = A")};
    const QStringList main{credential()};
    QVERIFY(api.buildResponse(QStringLiteral("POST"), QUrl(QStringLiteral("/attcal/add/7/4/1000")), tenantA, {})
                .startsWith(head("201 Created")));
    const KalvetJob job = jobs.getJob(1);
    QCOMPARE(job.token, QStringLiteral("A"));
    QCOMPARE(job.calcType, 4);
    QCOMPARE(job.lastCalc, qint64(1000));
    QVERIFY(api.buildResponse(QStringLiteral("GET"), QUrl(QStringLiteral("/attcal/get/1")), tenantA, {})
                .startsWith(head("200 Ok")));
    // To the main database another tenant's job looks like an id that does not exist.
    QCOMPARE(api.buildResponse(QStringLiteral("GET"), QUrl(QStringLiteral("/attcal/get/1")), main, {}),
             head("204 No Content"));
    // The same request from the main database is another job.
    QVERIFY(api.buildResponse(QStringLiteral("GET"), QUrl(QStringLiteral("/attcal/add/7/4/1000")), main, {})
                .startsWith(head("201 Created")));
    // The token checked is the one the job would carry: an unknown last one is refused.
    QTest::ignoreMessage(QtWarningMsg, unknownTenantLine);
    QCOMPARE(api.buildResponse(QStringLiteral("GET"), QUrl(QStringLiteral("/attcal/add/7/4/1000")),
                               {credential(), QStringLiteral("Pragma: token = A"), QStringLiteral("Pragma: token = first")}, {}),
             head("401 Unauthorized") + R"({"err":401,"res":"Unauthorized"})");
    QCOMPARE(jobs.getJobsCount(), 2);
}

// A caller cannot fill the job table: past its tenant's bound a new job is refused with 429,
// while an equal waiting job still absorbs the request and other tenants are not held up.
void TestJobs::apiBoundsWaitingJobsPerTenant()
{
    JobsManager jobs;
    jobs.setEnabled(true);
    KalvetService api(&jobs);
    api.tenantKnown = registryOf({QStringLiteral("A"), QStringLiteral("B")});
    api.setAuthVars(user, key);
    // With this cap three jobs are enough to reach the bound; without it the bound follows the
    // tenant's people.
    api.maxWaitingJobs = 3;
    const QStringList tenantA{credential(), QStringLiteral("Pragma: token = A")};
    const QStringList tenantB{credential(), QStringLiteral("Pragma: token = B")};
    const auto add = [&api](const QStringList &headers, int person) {
        return api.buildResponse(QStringLiteral("GET"), QUrl(QStringLiteral("/attcal/add/%1/3").arg(person)), headers, {});
    };
    for (int person = 1; person <= 3; ++person)
        QVERIFY(add(tenantA, person).startsWith(head("201 Created")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("job refused, 3 jobs of tenant .* wait already")));
    QCOMPARE(add(tenantA, 4), head("429 Too many waiting jobs") + R"({"arg":4,"cmd":"add","err":429,"res":"Too many waiting jobs"})");
    QCOMPARE(jobs.getJobsCount(), 3);
    // An equal waiting job is looked for before the bound is applied: person 2 merges and the
    // count stays 3.
    QVERIFY(add(tenantA, 2).startsWith(head("208 Already Added")));
    QVERIFY(add(tenantB, 4).startsWith(head("201 Created")));
    // A job taken by a worker waits no more: room for the next one.
    KalvetJob first = jobs.getJob(1);
    // A start time takes job 1 out of the waiting count, 3 becomes 2, and person 4, refused above,
    // now fits.
    first.started = 1000;
    jobs.setJob(first);
    QCOMPARE(jobs.waitingJobsCount(QStringLiteral("A")), 2);
    QVERIFY(add(tenantA, 4).startsWith(head("201 Created")));
}

// Without a cap of the operator's the bound follows the tenant's size: one job a person of each
// kind may wait, a tenant of unknown size keeps the floor, and the people are read again only
// after a minute.
void TestJobs::apiBoundFollowsTheTenantsPeople()
{
    JobsManager jobs;
    jobs.setEnabled(true);
    KalvetService api(&jobs);
    api.tenantKnown = registryOf({QStringLiteral("A"), QStringLiteral("U")});
    api.setAuthVars(user, key);
    int asked = 0;
    // An answer of 0 means the size is unknown, as for tenant U, and leaves the floor in force.
    api.peopleCounter = [&asked](const QString &token) {
        ++asked;
        return token == QLatin1String("A") ? 50 : 0;
    };
    const QStringList tenantA{credential(), QStringLiteral("Pragma: token = A")};
    const QStringList unsized{credential(), QStringLiteral("Pragma: token = U")};
    const auto add = [&api](const QStringList &headers, int person, int kind) {
        return api.buildResponse(QStringLiteral("GET"), QUrl(QStringLiteral("/attcal/add/%1/%2").arg(person).arg(kind)), headers, {});
    };
    const int bound = 50 * KalvetService::kJobKinds;
    QCOMPARE(api.waitingBound(QStringLiteral("A")), KalvetService::kMinWaitingBound);
    QCOMPARE(asked, 0);   // a small queue asks nobody
    // Each pair of kind and person is a different job, so none merges. The loops offer 300 pairs
    // and stop at the bound; persons above 50 show that the bound limits the number of jobs, not
    // whom they are for.
    int added = 0;
    for (int kind = 1; kind <= 5 && added < bound; ++kind)
        for (int person = 1; person <= 60 && added < bound; ++person, ++added)
            QVERIFY2(add(tenantA, person, kind).startsWith(head("201 Created")), qPrintable(QString::number(added)));
    QCOMPARE(jobs.waitingJobsCount(QStringLiteral("A")), bound);
    QCOMPARE(asked, 1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("job refused, %1 jobs of tenant .* wait already").arg(bound)));
    // Person 61 lies outside the loops, so this request cannot merge into a waiting job and has to
    // meet the bound.
    QVERIFY(add(tenantA, 61, 5).startsWith(head("429 Too many waiting jobs")));
    for (int person = 1; person <= KalvetService::kMinWaitingBound; ++person)
        QVERIFY(add(unsized, person, 3).startsWith(head("201 Created")));
    // 100 here and 101 below are the value of kMinWaitingBound written out; when the floor changes
    // they must change with it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("job refused, 100 jobs of tenant .* wait already")));
    QVERIFY(add(unsized, 101, 3).startsWith(head("429 Too many waiting jobs")));
    // The operator's cap lies below the tenant's size.
    api.maxWaitingJobs = 120;
    QCOMPARE(api.waitingBound(QStringLiteral("A")), 120);
}

void TestJobs::finishedJobsKeptAreBounded()
{
    JobsManager jobs;
    jobs.setEnabled(true);
    // Five jobs more than are kept: ids run from 1 to n, so 1 to 5 are dropped as later ones
    // finish, and 6 is the oldest left.
    const int n = JobsManager::MaxFinishedKept + 5;
    for (int i = 1; i <= n; ++i) {
        KalvetJob job = jobs.getJob(uint(jobs.addJob(3, uint(i), 0, QString())));
        job.started = 1000;
        job.finished = 1001;
        jobs.setJob(job);
    }
    // Added after the others were trimmed; unfinished jobs do not count towards the limit, so the
    // table holds one more than it.
    jobs.addJob(3, 0, 0, QString()); // one still waiting
    QCOMPARE(jobs.getJobsCount(), JobsManager::MaxFinishedKept + 1);
    // The oldest went; the waiting one stays.
    QCOMPARE(jobs.getJob(5).jobId, quint64(0));
    QCOMPARE(jobs.getJob(6).jobId, quint64(6));
    QCOMPARE(jobs.getActiveJobsCount(), 1);
    QCOMPARE(jobs.deleteFinishedJobs(2000), JobsManager::MaxFinishedKept);
    QCOMPARE(jobs.getJobsCount(), 1);
}

void TestJobs::workerSlotsOutsideAJob()
{
    // The worker has no calculation plug-in and is never run, so its slots are called without an
    // engine or a database.
    KalvetWorker worker(nullptr, 0);
    // Without an engine the calculation slot only reports it; the service goes on.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(
        "^KalvetWorker::doCalculate\\(\\) - calculator NOT initialized! \\(worker: %1\\)$").arg(worker.number())));
    worker.doCalculate();

    // A fund-moves batch begun while one is under way is reported, once; after its end a new
    // one is quiet again.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("FundsRepository is ACTIVE!")));
    // From here a warning that is not announced fails the test. One ignoreMessage() covers one
    // message, so a second warning at the repeated begin, or one after the end, would be noticed.
    worker.beginFundsRepositoryBatch();
    QVERIFY(worker.isFundsBatchActive());
    QTest::ignoreMessage(QtWarningMsg, "KalvetWorker::beginFundsRepositoryBatch() - FundsRepository is ACTIVE!");
    worker.beginFundsRepositoryBatch();
    // One end is enough after two begins: the batch is a flag, not a count.
    worker.endFundsRepositoryBatch();
    QVERIFY(!worker.isFundsBatchActive());
    worker.beginFundsRepositoryBatch();
    QVERIFY(worker.isFundsBatchActive());
}

// A core application without a GUI suffices. The moc output is included below because the Q_OBJECT
// class is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(TestJobs)
#include "tst_jobs.moc"
