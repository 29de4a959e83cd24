// Recalculates the generated company of the calculation benchmark through the running service:
// one job per person through the job API, timed until every job has finished, for 1, 2 and the
// default number of workers.
//
//   TARVO_TEST_DB_ENV=/tmp/tarvo-bench/server.env build/bin/jobs_benchmark [people=1000] [workers=1,2,5] [funds] [socket] [alldue]
// (start a private server of its own first: scripts/mariadb.sh start /tmp/tarvo-bench; for 10,000
// people give it a buffer pool that holds their tables, TARVO_DB_BUFFER_POOL=1G, and compare with
// 1,000 people on the same server)
// "funds" gives vacation and doctor visits fund accounts, so fund moves and statuses are written too.
// "socket" lets the service reach the server through its socket instead of TCP.
// "alldue" adds one job of everybody due (kind 1 for the main administrator) instead of one job a
// person, as the periodic check and the main job's example do.
// The service's port is taken from TARVO_PORT_RANGE ("LOW-HIGH", default 20000-31999).
// Every round prints the digest of all result tables; all rounds must agree.

// The company generator of the calculation benchmark, taken over as it is.
#define main kalvet_benchmark_main
#include "../kalvet/kalvet_benchmark.cpp"
#undef main

#include "../common/resultdigest.h"
#include "virtoprocess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QSqlRecord>
#include <QThread>

namespace {

// A global status counter or variable of the server (0 when it cannot be read).
qint64 serverValue(QSqlDatabase &db, const QString &statement)
{
    QSqlQuery q(db);
    return q.exec(statement) && q.next() ? q.value(q.record().count() - 1).toLongLong() : 0;
}

qint64 pagesReadFromDisk(QSqlDatabase &db)
{
    return serverValue(db, QStringLiteral("SHOW GLOBAL STATUS LIKE 'Innodb_buffer_pool_reads'"));
}

// The machine's load average of the last minute, printed beside the figures.
QByteArray machineLoad()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').value(0) : QByteArray("?");
}

// CPU seconds (user and system) a running process has used so far; -1 when unknown.
double processCpu(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 13 ? double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / double(sysconf(_SC_CLK_TCK))
                              : -1;
}

const QByteArray credential = "Authorization: ZELAC " + QByteArray("bench@example.com").toBase64() + ":b3nch\r\n";

QByteArray body(const QByteArray &answer)
{
    return answer.mid(answer.indexOf("\r\n\r\n") + 4);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const char *const arguments = "[people=1000] [workers=1,2,5] [funds] [socket] [alldue]";
    const int people = argc > 1 ? BenchArgs::positive(argv[1]) : 1000;
    QSet<QByteArray> words;
    for (int i = 3; i < argc; ++i)
        words.insert(argv[i]);
    if (argc > 6 || people < 0 || !(words - QSet<QByteArray>{"funds", "socket", "alldue"}).isEmpty())
        return BenchArgs::usage("jobs_benchmark", arguments);
    QList<int> workerCounts{1, 2, 5};
    if (argc > 2) {
        workerCounts.clear();
        for (const QString &n : QString::fromLocal8Bit(argv[2]).split(QLatin1Char(','))) {
            const int count = BenchArgs::positive(n.toLocal8Bit().constData());
            if (count < 0)
                return BenchArgs::usage("jobs_benchmark", arguments);
            workerCounts << count;
        }
    }
    if (!BenchArgs::haveDatabase("jobs_benchmark"))
        return 2;
    if (qEnvironmentVariableIsEmpty("TARVO_PLUGIN_DIR"))
        qputenv("TARVO_PLUGIN_DIR", (QCoreApplication::applicationDirPath() + QStringLiteral("/plugins")).toLocal8Bit());
    const QString kalvetDir = qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Kalvet");
    // Last full month, so the service's "today" follows it.
    const QDate month = QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1).addMonths(-1);
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));

    MockDB company;
    buildRules(company);
    std::mt19937 rng(20260301);
    for (int i = 1; i <= people; ++i)
        buildPerson(company, quint32(i), month, rng);
    QSqlDatabase sql = TestDb::create(QStringLiteral("jobs_bench"));
    QString error;
    if (!sql.isOpen() || !SchemaSetup::createCurrent(sql, &error) || !writeCompany(sql, company)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    TestDb::Server server;
    TestDb::server(&server);
    const qint64 lastCalc = midnightOf(month.addDays(-1));
    const int days = int(month.daysTo(QDate::currentDate()));
    const bool withFunds = words.contains("funds");
    // The service reaches the server through its socket instead of TCP (a server on the same host).
    const QString socketLine = words.contains("socket") && !server.socket.isEmpty()
                                   ? QStringLiteral("socket=%1\n").arg(server.socket)
                                   : QString();
    const QString host = socketLine.isEmpty() ? QStringLiteral("127.0.0.1") : QStringLiteral("localhost");
    if (withFunds)
        QSqlQuery(sql).exec(QStringLiteral("INSERT INTO funds (unit, iid, type) VALUES (2, %1, 0), (0, %2, 0)")
                                .arg(int(Vacation)).arg(int(Doctor)));
    std::printf("jobs_benchmark: %d people, passages of %s, calculated from its first day (%d days to today)%s%s%s; "
                "server buffer pool %lld MB; load %s\n",
                people, qPrintable(month.toString(QStringLiteral("MMMM yyyy"))), days,
                words.contains("alldue") ? ", one all-due job" : ", one job a person",
                withFunds ? ", with fund accounts" : "", socketLine.isEmpty() ? "" : ", through the server's socket",
                serverValue(sql, QStringLiteral("SELECT @@innodb_buffer_pool_size")) >> 20,
                machineLoad().constData());
    QSet<QByteArray> digests;
    int failedRounds = 0;
    QMap<int, qint64> fastest;  // workers -> best time of their rounds

    for (int workers : qAsConst(workerCounts)) {
        QSqlQuery reset(sql);
        for (const char *table : {"atten", "atten_data", "atten_month", "groups_month", "funds_move", "funds_status", "plan"})
            reset.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        reset.exec(QStringLiteral("UPDATE people SET lastCalc=%1, calc=0, lct=0").arg(lastCalc));
        // The deleted rows are purged before the round starts, not by the server's background
        // threads while the round runs.
        reset.exec(QStringLiteral("SET GLOBAL innodb_max_purge_lag_wait = 0"));

        VirtoProcess service;
        service.writeFile(QStringLiteral("tarvo.ini"),
                          QStringLiteral("[DB]\nhost=%1\nport=%2\ndbName=%3\nuser=%4\npass=%5\n%6")
                              .arg(host).arg(server.port).arg(sql.databaseName(), server.user, server.password, socketLine)
                              .toUtf8());
        service.writeFile(QStringLiteral("virto.ini"),
                          QStringLiteral("[global]\ndebugLevel=0\n[Virto]\ninterval=600\nmaintenanceEnabled=false\n"
                                         "[HTTP]\nsslProxy=false\n[Kalvet]\nmaxWorkers=%1\n"
                                         "[Account]\nemail=bench@example.com\ntoken=b3nch\n[logging]\nlevel=0\n")
                              .arg(workers).toUtf8());
        const quint16 port = VirtoProcess::freePort();
        if (!service.start({QString::number(port), QStringLiteral("--no-service")}, kalvetDir, port)) {
            std::fprintf(stderr, "service did not start\n%s\n", qPrintable(service.log().right(2000)));
            return 1;
        }
        const double serverCpuBefore = BenchStatus::cpu().server;
        const BenchStatus::Counts before = BenchStatus::read(sql);
        const qint64 readsBefore = pagesReadFromDisk(sql);
        QElapsedTimer timer;
        timer.start();
        QSet<QByteArray> open;
        int failedJobs = 0;
        const bool allDue = words.contains("alldue");
        for (int uid = 1; uid <= (allDue ? 1 : people); ++uid) {
            const QByteArray answer = VirtoProcess::addJob(
                port, allDue ? QByteArray("/attcal/add/1/1") : "/attcal/add/" + QByteArray::number(uid) + "/3",
                credential);
            if (!answer.startsWith("HTTP/1.1 201")) {
                std::fprintf(stderr, "job not added: %s\n", answer.constData());
                return 1;
            }
            open.insert(QJsonDocument::fromJson(body(answer)).object().value(QStringLiteral("res")).toVariant().toByteArray());
        }
        const qint64 addMs = timer.elapsed();
        QDeadlineTimer deadline(600000);
        while (!open.isEmpty() && !deadline.hasExpired()) {
            const QList<QByteArray> ids = open.values();
            for (const QByteArray &id : ids) {
                const QJsonObject job = QJsonDocument::fromJson(body(VirtoProcess::get(port, "/attcal/get/" + id, credential)))
                                            .object().value(QStringLiteral("res")).toObject();
                if (job.value(QStringLiteral("finished")).toInteger() != 0) {
                    open.remove(id);
                    if (job.contains(QStringLiteral("error")))
                        ++failedJobs;
                }
                else
                    break; // jobs finish roughly in order: look again later
            }
            if (!open.isEmpty())
                QThread::msleep(20);
        }
        const qint64 ms = qMax<qint64>(1, timer.elapsed());
        const BenchStatus::Counts used = BenchStatus::read(sql) - before;
        const qint64 reads = pagesReadFromDisk(sql) - readsBefore;
        const double serverCpu = BenchStatus::cpu().server - serverCpuBefore;
        // The service's CPU from its start (about 0.1 s of it before the round).
        const double serviceCpu = processCpu(service.process().processId());
        service.stop();
        // Engine batches the service rolled back and calculated again person by person.
        const QString serviceLog = service.log();
        const int rolledBack = int(serviceLog.count(QStringLiteral("they are calculated one by one")));
        QSqlQuery count(sql);
        count.exec(QStringLiteral("SELECT COUNT(*) FROM atten"));
        count.next();
        // Person-months as the day records written (the engine calculates to the end of the month).
        std::printf("  %d worker(s): %lld day records, jobs added in %lld ms, all finished after %lld ms: "
                    "%.1f person-months/s (%.1f people/s), load %s\n",
                    workers, count.value(0).toLongLong(), addMs, ms, count.value(0).toLongLong() / 30.44 * 1000.0 / ms,
                    people * 1000.0 / ms, machineLoad().constData());
        const double personMonths = qMax(1.0, count.value(0).toLongLong() / 30.44);
        std::printf("  %d worker(s): %.1f statements (%.1f prepared executes), %.1f round trips per person-month; "
                    "%lld prepares\n",
                    workers, used.questions / personMonths, used.executes / personMonths,
                    used.roundTrips() / personMonths, used.prepares);
        if (serverCpuBefore >= 0 && serviceCpu >= 0)
            std::printf("  %d worker(s): CPU: service %.2f s, server %.2f s\n", workers, serviceCpu, serverCpu);
        // Pages the server had to read from disk: the tables did not fit its buffer pool.
        std::printf("  %d worker(s): %lld pages read from disk\n", workers, reads);
        if (rolledBack)
            std::printf("  %d worker(s): %d batches rolled back and calculated person by person\n", workers, rolledBack);
        if (!open.isEmpty())
            std::printf("  %d worker(s): %d jobs did not finish\n", workers, int(open.size()));
        if (failedJobs)
            std::printf("  %d worker(s): %d jobs reported people left uncalculated\n", workers, failedJobs);
        if (!open.isEmpty() || failedJobs)
            ++failedRounds;
        const QByteArray digest = BenchDigest::resultDigest(sql);
        digests.insert(digest);
        if (!fastest.contains(workers) || ms < fastest.value(workers))
            fastest.insert(workers, ms);
        std::printf("  %d worker(s): result digest %s\n", workers, digest.constData());
    }
    // The aim beside its reference from the same run: one worker (one connection).
    for (auto it = fastest.constBegin(); it != fastest.constEnd(); ++it)
        if (it.key() != 1 && fastest.contains(1))
            std::printf("%d workers: best %lld ms, %.1f times one worker's %lld ms (aim for 5 workers: the whole "
                        "company in at most 3000 ms)\n",
                        it.key(), it.value(), double(fastest.value(1)) / double(it.value()), fastest.value(1));
    std::printf("%s\n", digests.size() == 1 && !failedRounds ? "all rounds: one result digest"
                                                              : "ROUNDS DIFFER: not every round gave the same result");
    return digests.size() == 1 && !failedRounds ? 0 : 2;
}
