// Faults against the real service on a small company with fund accounts: several workers, killed
// database sessions, a killed service and a stale mark each end with every result table as a
// clean one-worker run leaves it. A job that could not calculate somebody says so.
#include "company.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "testwait.h"
#include "virtoprocess.h"

#include "resultdigest.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <random>

using namespace JobsCompany;

namespace {
constexpr int People = 30;
constexpr int Days = 8;

// One more round of jobs to kill sessions in, or why not: on a fast or a loaded machine the jobs
// may end before most polls, so the bound is time, not a count of rounds. Empty while rounds are left.
QByteArray noRoundLeft(int *rounds, int kills, const QDeadlineTimer &killing)
{
    if (++*rounds <= 400 && !killing.hasExpired())
        return {};
    return QStringLiteral("the jobs end before the sessions can be killed (%1 kills in %2 rounds)")
        .arg(kills).arg(*rounds).toUtf8();
}
} // namespace

class TestJobsFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void severalWorkersMatchOneWorker();
    void killedSessionsLoseNothing();
    void lostConnectionsAreReported_data();
    void lostConnectionsAreReported();
    void killedSessionsAreCalculatedAgain_data();
    void killedSessionsAreCalculatedAgain();
    void personStoredWhileSessionsWereLost();
    void heldPersonStoredByTheNextRound_data();
    void heldPersonStoredByTheNextRound();
    void killBetweenDaysAndFundBatch();
    void killedServiceAtRandomPoints();
    void staleMarkOfTheSameSecond();
    void passageDuringAnotherRunIsCalculated();
    void databaseRestartedDuringRun();

private:
    bool makeCompany(QSqlDatabase &company);
    bool startService(VirtoProcess &service, quint16 port, int maxWorkers);
    bool startService(VirtoProcess &service, quint16 port, int maxWorkers, const TestDb::Server &on,
                      const QString &database);
    // scripts/mariadb.sh on a server of the test's own.
    static bool mariadb(const QString &command, const QString &dir);
    QJsonObject call(quint16 port, const QByteArray &path);
    // A job added once the service takes jobs.
    QJsonObject add(quint16 port, const QByteArray &path);
    static QJsonObject body(const QByteArray &answer)
    {
        return QJsonDocument::fromJson(answer.mid(answer.indexOf("\r\n\r\n") + 4)).object();
    }
    QJsonObject waitFinished(quint16 port, uint jobId);
    // Adds one job per person and returns the ids.
    QList<uint> addJobs(quint16 port);
    // Jobs that ended saying they left people due.
    int failedJobs(quint16 port, const QList<uint> &ids);
    // Ends the service's sessions (one at work when there is one) at random moments until the
    // last of `ids` has finished or `kills` reaches `limit`.
    void killWhileRunning(quint16 port, const QList<uint> &ids, std::mt19937 &rng, int *kills, int limit);
    // The people due again, as a periodic check would leave them: one job for all of them.
    void repair(quint16 port);
    void resetResults() { resetResults(db); }
    void resetResults(QSqlDatabase &on);
    // Sessions of a killed service end once the server has seen them go (their person locks
    // with them).
    void waitForOtherSessionsToEnd();
    QByteArray digest() { return BenchDigest::resultDigest(db); }
    // The newest session of the service waiting for a person's lock, opened after `after` (a
    // killed session stays listed in its wait for a moment); 0 when none waits.
    qint64 waitingSession(qint64 after)
    {
        return scalar(db, "SELECT COALESCE(MAX(id), 0) FROM information_schema.processlist WHERE db = DATABASE() "
                          "AND state = 'User lock' AND command <> 'Killed' AND id > ?", {after});
    }
    // The rows one person's calculation writes, without ids and time stamps.
    QByteArray personDigest(uint uid);
    // The rows of one digest that the other lacks, each marked with the side it is on.
    static QString differingRows(const QByteArray &clean, const QByteArray &got);

    QSqlDatabase db;
    TestDb::Server server;
    QTemporaryDir plugins;
    QByteArray credential;
    QByteArray clean;
    QMap<uint, QByteArray> cleanPeople;
    qint64 firstLastCalc = 0;
};

void TestJobsFaults::initTestCase()
{
    // Every run is compared with a clean one calculated up to today: the runs take a few minutes,
    // so a start in a day's last four minutes waits for the next day.
    QTRY_VERIFY_WITH_TIMEOUT(QTime::currentTime() < QTime(23, 56), 250000);
    TARVO_TEST_DATABASE(created, "jobs_faults");
    db = created;
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QVERIFY(TestDb::server(&server));
    QVERIFY(makeCompany(db));
    firstLastCalc = scalar(db, "SELECT lastCalc FROM people WHERE uid=1");
    const QString kalvet = qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Kalvet");
    const QStringList libs = QDir(kalvet).entryList({QStringLiteral("*.so")}, QDir::Files);
    QVERIFY(!libs.isEmpty());
    QVERIFY(QFile::link(kalvet + QLatin1Char('/') + libs.first(), plugins.filePath(libs.first())));
    credential = "Authorization: ZELAC " + QByteArray("jobs@example.com").toBase64() + ":k3y\r\n";

    // The reference: one worker, nothing in its way.
    VirtoProcess service;
    const quint16 port = VirtoProcess::freePort();
    QVERIFY2(startService(service, port, 1), qPrintable(service.log()));
    QCOMPARE(failedJobs(port, addJobs(port)), 0);
    QVERIFY(service.stop());
    clean = digest();
    for (uint uid = 1; uid <= uint(People); ++uid)
        cleanPeople.insert(uid, personDigest(uid));
    QVERIFY(scalar(db, "SELECT COUNT(*) FROM funds_move") > 0);
    QVERIFY(scalar(db, "SELECT COUNT(*) FROM funds_status") > 0);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE entry IS NOT NULL"), qint64(People * Days));
}

bool TestJobsFaults::makeCompany(QSqlDatabase &company)
{
    if (!setUp(company))
        return false;
    for (int uid = 1; uid <= People; ++uid) {
        addPerson(company, uid, Days);
        // Every third person sees a doctor (a fund account) on two days.
        if (uid % 3 == 0) {
            for (int back : {Days - 2, 2}) {
                const qint64 m = midnight(QDate::currentDate().addDays(-back));
                if (!exec(company, "INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (?, 8, 0, ?, 0), "
                                   "(?, 8, 1, ?, 0)", {uid, m + 11 * 3600, uid, m + 12 * 3600 + 60 * uid}))
                    return false;
            }
        }
    }
    return true;
}

bool TestJobsFaults::startService(VirtoProcess &s, quint16 p, int maxWorkers)
{
    return startService(s, p, maxWorkers, server, db.databaseName());
}

bool TestJobsFaults::startService(VirtoProcess &s, quint16 p, int maxWorkers, const TestDb::Server &on,
                                  const QString &database)
{
    s.writeFile(QStringLiteral("tarvo.ini"),
                QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                    .arg(on.port).arg(database, on.user, on.password).toUtf8());
    s.writeFile(QStringLiteral("virto.ini"),
                QStringLiteral("[global]\ndebugLevel=0\n[Virto]\ninterval=600\nmaintenanceEnabled=false\n"
                               "[HTTP]\nsslProxy=false\n[Kalvet]\nmaxWorkers=%1\n"
                               "[Account]\nemail=jobs@example.com\ntoken=k3y\n")
                    .arg(maxWorkers).toUtf8());
    return s.start({QString::number(p), QStringLiteral("--no-service")}, plugins.path(), p);
}

QJsonObject TestJobsFaults::call(quint16 p, const QByteArray &path)
{
    return body(VirtoProcess::get(p, path, credential));
}

QJsonObject TestJobsFaults::add(quint16 p, const QByteArray &path)
{
    return body(VirtoProcess::addJob(p, path, credential));
}

QJsonObject TestJobsFaults::waitFinished(quint16 p, uint jobId)
{
    QJsonObject job;
    QDeadlineTimer deadline(90000);
    while (!deadline.hasExpired()) {
        job = call(p, "/attcal/get/" + QByteArray::number(jobId)).value(QStringLiteral("res")).toObject();
        if (job.value(QStringLiteral("finished")).toInteger() != 0)
            break;
        QTest::qWait(10);
    }
    return job;
}

QList<uint> TestJobsFaults::addJobs(quint16 p)
{
    QList<uint> ids;
    for (int uid = 1; uid <= People; ++uid)
        ids << uint(add(p, "/attcal/add/" + QByteArray::number(uid) + "/3").value(QStringLiteral("res")).toInt());
    return ids;
}

int TestJobsFaults::failedJobs(quint16 p, const QList<uint> &ids)
{
    int failed = 0;
    for (uint id : ids) {
        const QJsonObject job = waitFinished(p, id);
        if (job.value(QStringLiteral("finished")).toInteger() == 0)
            return -1;
        if (job.contains(QStringLiteral("error")))
            ++failed;
    }
    return failed;
}

void TestJobsFaults::killWhileRunning(quint16 p, const QList<uint> &ids, std::mt19937 &rng, int *kills, int limit)
{
    const qint64 own = scalar(db, "SELECT CONNECTION_ID()");
    const QByteArray last = "/attcal/get/" + QByteArray::number(ids.last());
    forever {
        QTest::qWait(int(rng() % 120));
        if (*kills >= limit
            || call(p, last).value(QStringLiteral("res")).toObject().value(QStringLiteral("finished")).toInteger() != 0)
            break;
        // A session at work when there is one (a worker's), else any of the service's.
        QSqlQuery q(db);
        QList<qint64> busy, any;
        if (q.exec(QStringLiteral("SELECT id, command FROM information_schema.processlist WHERE db = DATABASE() "
                                  "AND id <> %1").arg(own)))
            while (q.next())
                (q.value(1).toString() == QLatin1String("Query") ? busy : any) << q.value(0).toLongLong();
        const QList<qint64> &from = busy.isEmpty() ? any : busy;
        if (!from.isEmpty() && exec(db, QStringLiteral("KILL CONNECTION %1").arg(from.at(int(rng() % from.size())))))
            ++*kills;
    }
}

void TestJobsFaults::repair(quint16 p)
{
    // Tables a killed session left with their triggers half loaded are dropped first (as in
    // resetResults).
    QVERIFY(exec(db, "FLUSH TABLES"));
    const uint id = uint(add(p, "/attcal/add/1/0").value(QStringLiteral("res")).toInt());
    QVERIFY(id > 0);
    const QJsonObject job = waitFinished(p, id);
    QVERIFY(job.value(QStringLiteral("finished")).toInteger() != 0);
    QVERIFY2(!job.contains(QStringLiteral("error")), qPrintable(job.value(QStringLiteral("error")).toString()));
}

void TestJobsFaults::waitForOtherSessionsToEnd()
{
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM information_schema.processlist WHERE "
                                         "db = DATABASE() AND id <> CONNECTION_ID()"),
                              qint64(0), 30000);
}

QByteArray TestJobsFaults::personDigest(uint uid)
{
    static const QList<QPair<const char *, const char *>> tables = {
        {"atten", "`date`"}, {"atten_data", "`from`, iid, duration"}, {"atten_month", "month"},
        {"funds_move", "fid, day, type"}, {"funds_status", "fid, month"}, {"plan", "day, id"}, {"people", "uid"}};
    static const QStringList volatileColumns = {"id", "fmid", "created", "edited", "lct", "calc"};
    QByteArray rows;
    for (const auto &t : tables) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT * FROM %1 WHERE uid = %2 ORDER BY %3").arg(QLatin1String(t.first)).arg(uid)
                        .arg(QLatin1String(t.second))))
            return QByteArray("error: ") + t.first;
        rows += t.first;
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                if (!volatileColumns.contains(q.record().fieldName(i)))
                    row << (q.isNull(i) ? QStringLiteral("\\N") : q.value(i).toString());
            rows += '\n' + row.join(QLatin1Char('|')).toUtf8();
        }
        rows += '\n';
    }
    return rows;
}

QString TestJobsFaults::differingRows(const QByteArray &clean, const QByteArray &got)
{
    const QList<QByteArray> a = clean.split('\n'), b = got.split('\n');
    QStringList out;
    for (const QByteArray &row : a)
        if (!b.contains(row))
            out << QStringLiteral("clean only: ") + QString::fromUtf8(row);
    for (const QByteArray &row : b)
        if (!a.contains(row))
            out << QStringLiteral("run only:   ") + QString::fromUtf8(row);
    return out.join(QLatin1Char('\n'));
}

void TestJobsFaults::resetResults(QSqlDatabase &on)
{
    // A session killed while it opened a table can leave that table's cached instance with its
    // triggers half loaded ("Unknown trigger has an error in its body"); flushing drops it.
    QVERIFY(exec(on, "FLUSH TABLES"));
    for (const char *table : {"atten", "atten_data", "atten_month", "groups_month", "funds_move", "funds_status"})
        QVERIFY(exec(on, QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))));
    QVERIFY(exec(on, "UPDATE people SET lastCalc=?, calc=0, lct=0, saldo=0, wta=0", {firstLastCalc}));
}

bool TestJobsFaults::mariadb(const QString &command, const QString &dir)
{
    return TestDb::ownServer(command, dir, QStringLiteral("tarvo_outage"));
}

// Workers on neighbouring people at once, round after round, write what one worker writes.
void TestJobsFaults::severalWorkersMatchOneWorker()
{
    VirtoProcess service;
    const quint16 port = VirtoProcess::freePort();
    QVERIFY2(startService(service, port, 5), qPrintable(service.log()));
    for (int round = 1; round <= 2; ++round) {
        resetResults();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(failedJobs(port, addJobs(port)), 0);
        QCOMPARE(digest(), clean);
        // A recalculation over stored results, too.
        QVERIFY(exec(db, "UPDATE people SET lastCalc=?", {firstLastCalc}));
        QCOMPARE(failedJobs(port, addJobs(port)), 0);
        QCOMPARE(digest(), clean);
    }
    QVERIFY(service.stop());
}

// The server ends the service's sessions at random moments. A person whose session went away
// is calculated again on a new one or reported; nobody is left silently wrong, so a job for
// the people still due brings every table to the clean result.
void TestJobsFaults::killedSessionsLoseNothing()
{
    resetResults();
    if (QTest::currentTestFailed())
        return;
    VirtoProcess service;
    const quint16 port = VirtoProcess::freePort();
    QVERIFY2(startService(service, port, 5), qPrintable(service.log()));
    const qint64 own = scalar(db, "SELECT CONNECTION_ID()");
    std::mt19937 rng(19);
    const QList<uint> ids = addJobs(port);
    int kills = 0;
    while (kills < 20 && call(port, "/attcal/get/" + QByteArray::number(ids.last()))
                                 .value(QStringLiteral("res")).toObject().value(QStringLiteral("finished")).toInteger() == 0) {
        QSqlQuery q(db);
        QList<qint64> sessions;
        if (q.exec(QStringLiteral("SELECT id FROM information_schema.processlist WHERE db = DATABASE() AND id <> %1")
                       .arg(own)))
            while (q.next())
                sessions << q.value(0).toLongLong();
        if (!sessions.isEmpty() && rng() % 2 == 0) {
            exec(db, QStringLiteral("KILL CONNECTION %1").arg(sessions.at(int(rng() % sessions.size()))));
            ++kills;
        }
    }
    QVERIFY(failedJobs(port, ids) >= 0);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM people WHERE calc <> 0 AND IS_FREE_LOCK(CONCAT('tarvo.calc.', "
                        "LEFT(MD5(DATABASE()), 16), '.', uid)) = 0"), qint64(0));
    repair(port);
    QCOMPARE(digest(), clean);
    QVERIFY(service.stop());
}

void TestJobsFaults::lostConnectionsAreReported_data()
{
    QTest::addColumn<int>("workers");
    QTest::addColumn<bool>("everybody");
    QTest::newRow("one worker") << 1 << false;
    QTest::newRow("five workers") << 5 << false;
    QTest::newRow("one job for everybody, five workers") << 5 << true;
}

// The server ends the service's sessions 20 times, at random moments of rounds of one job per
// person (people taken together in batches), or of one job for everybody due. A job that says it
// finished without failure has its people's rows as a clean run leaves them; every other job
// says it failed; its people are still due, so one periodic check brings everything to the clean
// result.
void TestJobsFaults::lostConnectionsAreReported()
{
    QFETCH(int, workers);
    QFETCH(bool, everybody);
    VirtoProcess service;
    const quint16 port = VirtoProcess::freePort();
    QVERIFY2(startService(service, port, workers), qPrintable(service.log()));
    std::mt19937 rng(38 + workers);
    int kills = 0, rounds = 0, failed = 0;
    const QDeadlineTimer killing(240000);
    while (kills < 20) {
        const QByteArray over = noRoundLeft(&rounds, kills, killing);
        QVERIFY2(over.isEmpty(), over.constData());
        resetResults();
        if (QTest::currentTestFailed())
            return;
        const QList<uint> ids = everybody ? QList<uint>{uint(add(port, "/attcal/add/0/1").value(QStringLiteral("res")).toInt())}
                                          : addJobs(port);
        killWhileRunning(port, ids, rng, &kills, 20);
        for (int i = 0; i < ids.size(); ++i) {
            const QJsonObject job = waitFinished(port, ids.at(i));
            QVERIFY(job.value(QStringLiteral("finished")).toInteger() != 0);
            if (job.contains(QStringLiteral("error"))) {
                ++failed;
                continue;
            }
            QCOMPARE(job.value(QStringLiteral("peopleFailed")).toInt(), 0);
            const uint first = everybody ? 1 : uint(i + 1);
            const uint last = everybody ? uint(People) : first;
            for (uint uid = first; uid <= last; ++uid) {
                const QByteArray rows = personDigest(uid);
                if (rows != cleanPeople.value(uid)) {
                    // The whole evidence, beyond what a failure message holds.
                    qInfo().noquote() << "rows of person" << uid << "that differ from the clean run:\n"
                                      << differingRows(cleanPeople.value(uid), rows);
                    qInfo().noquote() << "the service's last log lines:\n" << service.log().right(20000);
                }
                QVERIFY2(rows == cleanPeople.value(uid),
                         qPrintable(QStringLiteral("person %1 (round %2): %3").arg(uid).arg(rounds)
                                        .arg(QString::fromUtf8(QJsonDocument(job).toJson(QJsonDocument::Compact)))));
            }
        }
    }
    qInfo("%d workers: %d kills in %d rounds, %d jobs said they failed", workers, kills, rounds, failed);
    repair(port);
    QCOMPARE(digest(), clean);
    QVERIFY(service.stop());
    // Nobody was left out as if another process held him: the lost sessions were ended first.
    QVERIFY2(!service.log().contains(QStringLiteral("being calculated by another process")), qPrintable(service.log()));
}

void TestJobsFaults::killedSessionsAreCalculatedAgain_data()
{
    QTest::addColumn<int>("workers");
    QTest::newRow("one worker") << 1;
    QTest::newRow("five workers") << 5;
}

// The same kills, but the server is back at once: a worker that lost its session goes on with
// a new one, so every job ends calculated. None says it failed, and each round leaves every
// person's rows as a clean run does, without a job for the people left due.
void TestJobsFaults::killedSessionsAreCalculatedAgain()
{
    QFETCH(int, workers);
    VirtoProcess service;
    const quint16 port = VirtoProcess::freePort();
    QVERIFY2(startService(service, port, workers), qPrintable(service.log()));
    std::mt19937 rng(57 + workers);
    int kills = 0, rounds = 0;
    const QDeadlineTimer killing(240000);
    while (kills < 20) {
        const QByteArray over = noRoundLeft(&rounds, kills, killing);
        QVERIFY2(over.isEmpty(), over.constData());
        resetResults();
        if (QTest::currentTestFailed())
            return;
        const QList<uint> ids = addJobs(port);
        killWhileRunning(port, ids, rng, &kills, 20);
        for (int i = 0; i < ids.size(); ++i) {
            const QJsonObject job = waitFinished(port, ids.at(i));
            QVERIFY(job.value(QStringLiteral("finished")).toInteger() != 0);
            QVERIFY2(!job.contains(QStringLiteral("error")) && job.value(QStringLiteral("peopleFailed")).toInt() == 0,
                     qPrintable(QString::fromUtf8(QJsonDocument(job).toJson(QJsonDocument::Compact))));
        }
        for (uint uid = 1; uid <= uint(People); ++uid)
            QVERIFY2(personDigest(uid) == cleanPeople.value(uid),
                     qPrintable(QStringLiteral("person %1 (round %2)").arg(uid).arg(rounds)));
    }
    QCOMPARE(digest(), clean);
    QVERIFY(service.stop());
}

// Each of a person's tries loses its session while it waits for his owner lock, so the round
// leaves him. Before the last loss he is found stored (as by a commit whose answer the lost
// session did not bring back): the next round, not finding him due, ends the job calculated.
void TestJobsFaults::personStoredWhileSessionsWereLost()
{
    resetResults();
    if (QTest::currentTestFailed())
        return;
    const int person = 5;
    TestDb::CalcOwnerLock hold(db.databaseName(), person);
    QVERIFY(hold.held);
    VirtoProcess service;
    const quint16 port = VirtoProcess::freePort();
    QVERIFY2(startService(service, port, 1), qPrintable(service.log()));
    const uint id = uint(add(port, "/attcal/add/" + QByteArray::number(person) + "/3").value(QStringLiteral("res")).toInt());
    QVERIFY(id > 0);
    qint64 killed = 0;
    for (int loss = 1; loss <= 3; ++loss) {
        // (seen once is enough: the macro reads its condition again after it held)
        qint64 waiting = 0;
        QTRY_VERIFY_WITH_TIMEOUT(waiting > 0 || (waiting = waitingSession(killed)) > 0, TestWait::functionTimeoutMs());
        if (loss == 3)
            QVERIFY(exec(db, "UPDATE people SET lastCalc = UNIX_TIMESTAMP() + 1100 * 86400, lct = UNIX_TIMESTAMP() "
                             "WHERE uid = ?", {person}));
        QVERIFY(exec(db, QStringLiteral("KILL CONNECTION %1").arg(waiting)));
        killed = waiting;
    }
    const QJsonObject job = waitFinished(port, id);
    QVERIFY(job.value(QStringLiteral("finished")).toInteger() != 0);
    QVERIFY2(!job.contains(QStringLiteral("error")) && job.value(QStringLiteral("peopleFailed")).toInt() == 0,
             qPrintable(QString::fromUtf8(QJsonDocument(job).toJson(QJsonDocument::Compact)) + service.log().right(6000)));
    QVERIFY(service.stop());
}

void TestJobsFaults::heldPersonStoredByTheNextRound_data()
{
    QTest::addColumn<QByteArray>("job");
    QTest::newRow("the person's job") << QByteArray("/attcal/add/5/3");
    QTest::newRow("a job for everybody") << QByteArray("/attcal/add/0/1");
}

// Another session holds person 5 when the batch begins; the worker's session is lost each time
// it waits for him after the batch, which stored the people after him. The next round
// calculates him (the others are stored, so not due): the job ends calculated, as a clean run.
void TestJobsFaults::heldPersonStoredByTheNextRound()
{
    QFETCH(QByteArray, job);
    resetResults();
    if (QTest::currentTestFailed())
        return;
    const int person = 5;
    TestDb::CalcOwnerLock hold(db.databaseName(), person);
    QVERIFY(hold.held);
    VirtoProcess service;
    const quint16 port = VirtoProcess::freePort();
    QVERIFY2(startService(service, port, 1), qPrintable(service.log()));
    const uint id = uint(add(port, job).value(QStringLiteral("res")).toInt());
    QVERIFY(id > 0);
    // Each of the engine's tries for him loses its session; then he is free.
    qint64 killed = 0;
    for (int loss = 1; loss <= 3; ++loss) {
        // (seen once is enough: the macro reads its condition again after it held)
        qint64 waiting = 0;
        QTRY_VERIFY_WITH_TIMEOUT(waiting > 0 || (waiting = waitingSession(killed)) > 0, TestWait::functionTimeoutMs());
        QVERIFY(exec(db, QStringLiteral("KILL CONNECTION %1").arg(waiting)));
        killed = waiting;
    }
    QVERIFY(hold.release());
    const QJsonObject ended = waitFinished(port, id);
    QVERIFY(ended.value(QStringLiteral("finished")).toInteger() != 0);
    QVERIFY2(!ended.contains(QStringLiteral("error")) && ended.value(QStringLiteral("peopleFailed")).toInt() == 0,
             qPrintable(QString::fromUtf8(QJsonDocument(ended).toJson(QJsonDocument::Compact)) + service.log().right(6000)));
    QVERIFY(service.stop());
    const uint last = job.endsWith("/3") ? uint(person) : uint(People);
    for (uint uid = job.endsWith("/3") ? uint(person) : 1; uid <= last; ++uid)
        QVERIFY2(personDigest(uid) == cleanPeople.value(uid),
                 qPrintable(QStringLiteral("person %1:\n").arg(uid) + differingRows(cleanPeople.value(uid), personDigest(uid))));
}

// The service dies while a person's fund batch waits, after his day records are written: none
// of it stays, the person is still due, and the next start calculates him whole.
void TestJobsFaults::killBetweenDaysAndFundBatch()
{
    resetResults();
    if (QTest::currentTestFailed())
        return;
    const int person = 3;  // sees a doctor: he has fund moves
    QSqlDatabase blocker = TestDb::open(db.databaseName(), QStringLiteral("fundBlocker"));
    QVERIFY(blocker.transaction());
    QSqlQuery hold(blocker);
    QVERIFY(hold.exec(QStringLiteral("SELECT * FROM funds_move WHERE uid = %1 FOR UPDATE").arg(person)));
    QVERIFY(hold.exec(QStringLiteral("SELECT * FROM funds_status WHERE uid = %1 FOR UPDATE").arg(person)));
    auto release = qScopeGuard([&] {
        blocker.rollback();
        blocker.close();
    });

    VirtoProcess victim;
    const quint16 port = VirtoProcess::freePort();
    QVERIFY2(startService(victim, port, 1), qPrintable(victim.log()));
    QVERIFY(call(port, "/attcal/add/" + QByteArray::number(person) + "/3").value(QStringLiteral("res")).toInt() > 0);
    // The batch waits for the blocker's rows: the person's days are written by then.
    QTRY_VERIFY_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM information_schema.processlist WHERE "
                                        "db = DATABASE() AND info LIKE 'INSERT INTO funds_move%'") > 0, 90000);
    victim.process().kill();
    QVERIFY(victim.process().waitForFinished(5000));
    release.dismiss();
    QVERIFY(blocker.rollback());

    QCOMPARE(scalar(db, "SELECT lastCalc FROM people WHERE uid=?", {person}), firstLastCalc);
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid=?", {person}), qint64(0),
                              TestWait::functionTimeoutMs());
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_data WHERE uid=?", {person}), qint64(0));
    blocker.close();
    waitForOtherSessionsToEnd();

    VirtoProcess next;
    const quint16 nextPort = VirtoProcess::freePort();
    QVERIFY2(startService(next, nextPort, 2), qPrintable(next.log()));
    QCOMPARE(failedJobs(nextPort, addJobs(nextPort)), 0);
    QCOMPARE(digest(), clean);
    QVERIFY(next.stop());
}

// SIGKILL at random points of several runs; whatever a killed run left is repaired by the next.
void TestJobsFaults::killedServiceAtRandomPoints()
{
    resetResults();
    if (QTest::currentTestFailed())
        return;
    std::mt19937 rng(4242);
    for (int run = 0; run < 3; ++run) {
        VirtoProcess victim;
        const quint16 port = VirtoProcess::freePort();
        QVERIFY2(startService(victim, port, 3), qPrintable(victim.log()));
        const QList<uint> ids = addJobs(port);
        const uint until = ids.at(int(rng() % ids.size()));
        while (call(port, "/attcal/get/" + QByteArray::number(until))
                   .value(QStringLiteral("res")).toObject().value(QStringLiteral("started")).toInteger() == 0)
            QTest::qWait(1);
        victim.process().kill();
        QVERIFY(victim.process().waitForFinished(5000));
        waitForOtherSessionsToEnd();
        // The next run recalculates half of the people over what is stored.
        QVERIFY(exec(db, "UPDATE people SET lastCalc=? WHERE uid % 2 = ?", {firstLastCalc, run % 2}));
    }
    // Only the people still due are calculated: one cut off in the middle must be among them.
    VirtoProcess next;
    const quint16 port = VirtoProcess::freePort();
    QVERIFY2(startService(next, port, 3), qPrintable(next.log()));
    repair(port);
    QCOMPARE(digest(), clean);
    QVERIFY(next.stop());
}

// A mark left in the very second the job takes the person (the killed process's last second):
// the conditional update changes no row, and the person is still the job's own.
void TestJobsFaults::staleMarkOfTheSameSecond()
{
    resetResults();
    if (QTest::currentTestFailed())
        return;
    // The trigger keeps the stored mark, as a mark of the same second leaves the row unchanged.
    QVERIFY(exec(db, "CREATE TRIGGER t_same_second BEFORE UPDATE ON people FOR EACH ROW "
                     "IF NEW.calc <> 0 AND OLD.calc <> 0 THEN SET NEW.calc = OLD.calc; END IF"));
    QVERIFY(exec(db, "UPDATE people SET calc = UNIX_TIMESTAMP() WHERE uid = 1"));
    VirtoProcess service;
    const quint16 port = VirtoProcess::freePort();
    QVERIFY2(startService(service, port, 1), qPrintable(service.log()));
    const uint id = uint(call(port, "/attcal/add/1/3").value(QStringLiteral("res")).toInt());
    const QJsonObject job = waitFinished(port, id);
    QVERIFY(exec(db, "DROP TRIGGER t_same_second"));
    QVERIFY(job.value(QStringLiteral("finished")).toInteger() != 0);
    QVERIFY(!job.contains(QStringLiteral("error")));
    QCOMPARE(scalar(db, "SELECT calc FROM people WHERE uid=1"), qint64(0));
    QVERIFY(scalar(db, "SELECT lastCalc FROM people WHERE uid=1") > firstLastCalc);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid=1 AND entry IS NOT NULL"), qint64(Days));
    QVERIFY(service.stop());
}

// A passage stored while another run holds its person, a run that read his passages before
// it and took an earlier last-calculated day (so the passage's mark moves nothing): once that
// run has stored him with its later day, the passage's job still calculates the passage's day.
void TestJobsFaults::passageDuringAnotherRunIsCalculated()
{
    resetResults();
    if (QTest::currentTestFailed())
        return;
    const int person = 5;
    const qint64 yesterday = midnight(QDate::currentDate().addDays(-1));
    // Yesterday's arrival, as stored while the other run holds him.
    const uint passage = uint(scalar(db, "SELECT id FROM inters_data WHERE uid = ? AND type = 1 AND `date` >= ? AND `date` < ?",
                                     {person, yesterday, yesterday + 86400}));
    QVERIFY(passage > 0);
    TestDb::CalcOwnerLock hold(db.databaseName(), person);
    QVERIFY(hold.held);
    QVERIFY(exec(db, "UPDATE people SET calc = UNIX_TIMESTAMP() WHERE uid = ?", {person}));
    VirtoProcess service;
    const quint16 port = VirtoProcess::freePort();
    QVERIFY2(startService(service, port, 1), qPrintable(service.log()));
    const uint id = uint(add(port, "/attcal/add/" + QByteArray::number(passage) + "/5").value(QStringLiteral("res")).toInt());
    QVERIFY(id > 0);
    // The job's worker waits for the person (or the job is over already), then the other run
    // stores him.
    bool seen = false;
    QTRY_VERIFY_WITH_TIMEOUT(seen
                                 || (seen = scalar(db, "SELECT COUNT(*) FROM information_schema.processlist WHERE db = DATABASE() "
                                                       "AND state = 'User lock'") > 0
                                         || call(port, "/attcal/get/" + QByteArray::number(id)).value(QStringLiteral("res")).toObject()
                                                    .value(QStringLiteral("finished")).toInteger() != 0),
                             TestWait::functionTimeoutMs());
    QVERIFY(exec(db, "UPDATE people SET lastCalc = ?, lct = UNIX_TIMESTAMP(), calc = 0 WHERE uid = ?",
                 {midnight(QDate::currentDate().addMonths(1)), person}));
    QVERIFY(hold.release());
    const QJsonObject job = waitFinished(port, id);
    QVERIFY(job.value(QStringLiteral("finished")).toInteger() != 0);
    QVERIFY(!job.contains(QStringLiteral("error")));
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid = ? AND `date` = ? AND entry IS NOT NULL",
                                     {person, yesterday}),
                              qint64(1), TestWait::functionTimeoutMs());
    QVERIFY(service.stop());
}

// The service's database server stops in the middle of a run and starts again (in the same folder:
// the same port and socket). Jobs that ran while it was away say so; the service finds the server
// again by itself, and what the outage left due is calculated to the clean result.
void TestJobsFaults::databaseRestartedDuringRun()
{
    QTemporaryDir dir;
    QVERIFY(mariadb(QStringLiteral("start"), dir.path()));
    auto stopServer = qScopeGuard([&] { mariadb(QStringLiteral("stop"), dir.path()); });
    const QHash<QString, QString> env = TestDb::readEnvFile(dir.filePath(QStringLiteral("server.env")));
    QVERIFY(!env.isEmpty());
    QFile password(env.value(QStringLiteral("TARVO_DB_PASSWORD_FILE")));
    QVERIFY(password.open(QIODevice::ReadOnly));
    TestDb::Server own;
    own.port = env.value(QStringLiteral("TARVO_DB_PORT")).toInt();
    own.user = env.value(QStringLiteral("TARVO_DB_USER"));
    own.password = QString::fromUtf8(password.readAll()).trimmed();
    const QString name = env.value(QStringLiteral("TARVO_DB_NAME"));
    {
        QSqlDatabase outage = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("outage"));
        outage.setHostName(QStringLiteral("127.0.0.1"));
        outage.setPort(own.port);
        outage.setDatabaseName(name);
        outage.setUserName(own.user);
        outage.setPassword(own.password);
        QVERIFY2(outage.open(), qPrintable(outage.lastError().text()));
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(outage, &error), qPrintable(error));
        QVERIFY(makeCompany(outage));

        VirtoProcess service;
        const quint16 port = VirtoProcess::freePort();
        QVERIFY2(startService(service, port, 2, own, name), qPrintable(service.log()));
        // The server goes away once the run has started.
        const QList<uint> first = addJobs(port);
        QVERIFY(waitFinished(port, first.first()).value(QStringLiteral("finished")).toInteger() != 0);
        outage.close();
        QVERIFY(mariadb(QStringLiteral("stop"), dir.path()));
        QVERIFY(failedJobs(port, first) >= 0);
        // Jobs of the outage report it instead of success.
        QCOMPARE(failedJobs(port, addJobs(port)), People);

        QVERIFY(mariadb(QStringLiteral("start"), dir.path()));
        QVERIFY(outage.open());
        // The first job after the return finds the server on its own.
        QCOMPARE(failedJobs(port, addJobs(port)), 0);
        repair(port);
        QCOMPARE(BenchDigest::resultDigest(outage), clean);
        QVERIFY(service.stop());
        outage.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("outage"));
}

QTEST_GUILESS_MAIN(TestJobsFaults)
#include "tst_jobs_faults.moc"
