// Times the web API's "/ravlo/attendance/monthly" and "/ravlo/report/monthly-detailed" for a
// company of generated people, through the running service, next to the same rows read by the
// same statement on one connection of this program (the reference), in the same run.
//
//   TARVO_TEST_DB_ENV=/tmp/tarvo-bench/server.env build/bin/ravlo_benchmark [people=1000] [rounds=7]
// (start a private server of its own first: scripts/mariadb.sh start /tmp/tarvo-bench)
// The service's port is taken from TARVO_PORT_RANGE ("LOW-HIGH", default 20000-31999), so that
// runs side by side can be given ranges of their own.

#include "../common/benchargs.h"
#include "apitoken.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "virtoprocess.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Fills a fresh database with one month of generated attendance and compares two ways of reading
// it: through the web service over HTTP, and through the same SQL on this program's own
// connection. main() builds the company, starts the service on that same database, then alternates
// overHttp() and plainQuery() and prints medians, best times and their ratio. The month, the
// administrator id 10 and the token tie the parts together: buildCompany() stores them, the
// request paths and headers name them, and plainQuery() binds them. The company must be complete
// before the service starts, and both sides are run once untimed before the rounds that count.
const QDate kMonth(2024, 5, 1);
const QString kToken = QStringLiteral("bench-Admin-Token-1");

// Seconds since the epoch at local midnight. The inserted rows and the query bounds both come from
// here, so they agree whatever zone the program runs in.
qint64 midnight(const QDate &d)
{
    return QDateTime(d, QTime(0, 0)).toSecsSinceEpoch();
}

// Inserts rows of `values` texts in chunks of one statement each.
bool insertRows(QSqlDatabase &db, const QString &head, const QStringList &rows)
{
    // mid() stops at the end of the list, so the last chunk may be shorter: 31,000 day rows go out
    // as 15 statements of 2,000 and one of 1,000. An empty list sends nothing and counts as
    // success.
    for (int i = 0; i < rows.size(); i += 2000) {
        QSqlQuery q(db);
        if (!q.exec(head + rows.mid(i, 2000).join(QLatin1Char(',')))) {
            std::fprintf(stderr, "insert failed: %s\n", qPrintable(q.lastError().text()));
            return false;
        }
    }
    return true;
}

// Collects all rows as SQL text first and inserts them table by table at the end. Everything
// derives from uid and the day number, so two runs with the same number of people read identical
// data.
bool buildCompany(QSqlDatabase &db, int people)
{
    QStringList persons, assigned, days, months, records;
    const qint64 first = midnight(kMonth);
    for (int uid = 1; uid <= people; ++uid) {
        // arg() fills all places of the lowest marker left, so %1 and %2 may stand twice in the
        // text. Surnames repeat after 97 people while names stay unique, which gives the month
        // statement's ORDER BY ties to settle by name.
        persons << QStringLiteral("(%1, %2, 'P%2', 'Surname%3', 'Name%1', %4, 1)").arg(uid).arg(1000 + uid)
                       .arg(uid % 97).arg(midnight(QDate(2020, 1, 1)));
        assigned << QStringLiteral("(10, %1)").arg(uid);
        // The month row is set by formula and is not summed from the day rows. Its fund does fit
        // them: May 2024 has 23 weekdays, and 23 x 28800 s = 662400 s.
        months << QStringLiteral("(%1, 202405, 2, 31, 0, 23, 23, 662400, %2, 23.0, %3, %4, 0, 0, 662400, 3600, 41400, "
                                 "23, 0, 144000, 23, 0, 144000, 0, 0, 0, %2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '3.6.2.0')")
                      .arg(uid).arg(662400 + uid * 60).arg(uid * 60 - 30000).arg(uid * 60);
        for (int d = 0; d < kMonth.daysInMonth(); ++d) {
            const QDate day = kMonth.addDays(d);
            const qint64 start = midnight(day);
            const bool work = day.dayOfWeek() <= 5;
            // Weekend days get a row too, with zero fund, work and difference. For uid 1 on 1 May
            // (d = 0) the work is 27000 + 1 = 27001 s and the difference 7 - 1800 = -1793 s.
            days << QStringLiteral("(%1, %2, 202405, %3, %4, %5, %6, %7, 0)")
                        .arg(uid).arg(start).arg(day.day()).arg(day.dayOfWeek()).arg(work ? 28800 : 0)
                        .arg(work ? 27000 + (uid + d) % 3600 : 0).arg(work ? (uid * 7 + d * 13) % 3600 - 1800 : 0);
            if (!work)
                continue;
            // On these days one record of 8 hours replaces the usual three. For uid 1 that happens
            // once, at d = 16 (Friday 17 May), so this person has 22 x 3 + 1 = 67 records.
            if ((uid + d) % 17 == 0) {
                records << QStringLiteral("(%1, 3, %2, 28800)").arg(uid).arg(start + 8 * 3600);
                continue;
            }
            // The three records join without a gap: 8:00 to 12:00, 12:00 to 12:30 and 12:30 to
            // 16:30.
            records << QStringLiteral("(%1, 1, %2, 14400)").arg(uid).arg(start + 8 * 3600)
                    << QStringLiteral("(%1, 2, %2, 1800)").arg(uid).arg(start + 12 * 3600)
                    << QStringLiteral("(%1, 1, %2, 14400)").arg(uid).arg(start + 12 * 3600 + 1800);
        }
    }
    Q_UNUSED(first)
    QSqlQuery q(db);
    // The table receives the hash of the token, while overHttp() sends the token itself. The chain
    // stops at the first insert that fails, and rows already inserted stay in the database.
    return q.exec(QStringLiteral("INSERT INTO admins (aid, login, status, perms, apiToken) VALUES (10, 'bench', 2, 2, '%1')")
                      .arg(hashApiToken(kToken)))
        && insertRows(db, QStringLiteral("INSERT INTO people (uid, pid, pamId, surname, name, begin, status) VALUES "), persons)
        && insertRows(db, QStringLiteral("INSERT INTO admins_people (aid, uid) VALUES "), assigned)
        && insertRows(db, QStringLiteral("INSERT INTO atten (uid, `date`, month, dom, dow, fond, work, diff, ok) VALUES "), days)
        && insertRows(db, QStringLiteral("INSERT INTO atten_month (uid, month, status, days, locks, oks, checks, fond, work, "
                                         "vouchers, diff, saldo, saldo_p, saldo_c, ref_fond, night, break, workDays, holidays, "
                                         "wFond, ref_workDays, ref_holidays, ref_wFond, curSaldo, planSaldo, totalSaldo, "
                                         "workDaysVal, day6sum, day7sum, holidayFond, holidaySum, wta, wtaPlus, wtaMinus, "
                                         "wtaTotal, readiness, readWorked, acv) VALUES "), months)
        && insertRows(db, QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration) VALUES "), records);
}

// The endpoints' statements, read row by row and value by value.
const QString kMonthSql = QStringLiteral(
    "SELECT a.month month, p.pid personId, p.pamId pamId, CONCAT_WS(' ',  p.surname, p.name) personName, "
    "a.gid groupId, g.name groupName, mg.name masterGroupName, p.did departmentId, "
    "a.status lockedStatus, a.locks daysLocked, a.days days, a.oks daysOK, a.checks daysChecked, "
    "a.fond fond, a.work worked, a.vouchers foodUnits, a.diff diff, a.saldo saldo, a.saldo_p paid, "
    "a.saldo_c cancelled, adm.login editor, FROM_UNIXTIME(a.edited) edited, a.ref_fond referenceFond, "
    "a.night nightWork, a.break `break`, a.bonus bonus, a.workDays workDays, a.holidays holidays, "
    "a.wfond weekFond, a.ref_workDays referenceWorkDays, a.ref_holidays referenceHolidays, "
    "a.ref_wFond referenceWeekFond, a.curSaldo saldoCurrent, a.planSaldo saldoPlaned, "
    "a.totalSaldo saldoTotal, a.workDaysVal workDaysWorked, a.day6sum day6worked, "
    "a.day7sum day7worked, a.holidayFond holidayFond, a.holidaySum holidaysWorked, "
    "a.wta workTimeAccount, a.wtaPlus workTimeAccountPlus, a.wtaMinus workTimeAccountMinus, "
    "a.wtaTotal workTimeAccountTotal, a.readiness readiness, a.readWorked readinessWorked, "
    "a.acv versionAC "
    "FROM atten_month a LEFT JOIN people p ON p.uid = a.uid "
    "LEFT JOIN `groups` g ON a.gid = g.gid LEFT JOIN mastergroups mg ON g.parent = mg.mgId "
    "LEFT JOIN admins adm ON a.editorID = adm.aid "
    "WHERE a.month = :month AND a.uid IN (SELECT ap.uid FROM admins_people ap WHERE ap.aid = :aid) "
    "ORDER BY p.surname, p.name");
// The two upper bounds differ in kind: :date2 is the midnight of the last day and is included,
// because day rows are stamped with midnight, while :date3 is the next midnight and is excluded,
// so that records late on the last day still count. For May these are 31 May and 1 June at 0:00.
// The sum of differences is a subquery on the record's person, so it repeats on all rows of that
// person.
const QString kDetailedSql = QStringLiteral(
    "SELECT p.uid, p.pid, p.pamId, p.surname, p.name, i.shortcut, ad.from `from`, "
    "ad.from+ad.duration `to`, ad.duration, ad.iid, i.present, i.work, "
    "(SELECT SUM(diff) FROM atten a WHERE a.uid = ad.uid AND a.date >= :date1 and a.date <= :date2) as diff "
    "FROM atten_data ad LEFT JOIN inters i ON ad.iid = i.iid  LEFT JOIN people p ON p.uid = ad.uid "
    "WHERE ad.iid < 1000 AND ad.del=0 AND ad.from >= :date1 AND ad.from < :date3 "
    "and ad.uid IN (SELECT ap.uid FROM admins_people ap WHERE ap.aid = :aid) ORDER BY ad.uid, ad.from, ad.id");

// Returns microseconds for preparing, running and reading the whole statement, or -1 when it
// fails, in which case the row count keeps its earlier value.
qint64 plainQuery(QSqlDatabase &db, bool detailed, int *rows)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q(db);
    // Must be set before the statement runs. The rows are read once from first to last, so the
    // driver need not keep them for moving back.
    q.setForwardOnly(true);
    // DECIMAL results, such as the SUM over differences, arrive as doubles instead of strings.
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    q.prepare(detailed ? kDetailedSql : kMonthSql);
    const QDate last(kMonth.year(), kMonth.month(), kMonth.daysInMonth());
    if (detailed) {
        // :date1 stands twice in the statement; binding by name fills both places.
        q.bindValue(QStringLiteral(":date1"), midnight(kMonth));
        q.bindValue(QStringLiteral(":date2"), midnight(last));
        q.bindValue(QStringLiteral(":date3"), midnight(last.addDays(1)));
    } else {
        q.bindValue(QStringLiteral(":month"), 202405);
    }
    q.bindValue(QStringLiteral(":aid"), 10);
    if (!q.exec()) {
        std::fprintf(stderr, "plain query failed: %s\n", qPrintable(q.lastError().text()));
        return -1;
    }
    *rows = 0;
    const int columns = q.record().count();
    qint64 sink = 0;
    while (q.next()) {
        // Fetching each value makes the reference pay for turning columns into QVariants as well;
        // stepping through the rows alone would leave that cost out.
        for (int i = 0; i < columns; ++i)
            sink += q.value(i).isNull() ? 0 : 1;
        ++*rows;
    }
    Q_UNUSED(sink)
    return t.nsecsElapsed() / 1000;
}

// Returns microseconds for the complete exchange and replaces the previous answer. The JSON is
// parsed later in main(), so that cost stays out of the figure.
qint64 overHttp(quint16 port, const QByteArray &path, QByteArray *answer)
{
    QElapsedTimer t;
    t.start();
    *answer = VirtoProcess::exchange(port, "GET " + path + " HTTP/1.1\r\nHost: localhost\r\nX-TARVO-AID: "
                                               + kToken.toUtf8() + "\r\n\r\n", 60000);
    return t.nsecsElapsed() / 1000;
}

// Takes a copy, so sorting leaves the caller's list in the order of the rounds. With an even count
// it returns the upper of the two middle values: for 6 rounds, the fourth smallest. The list must
// not be empty.
qint64 median(QList<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int people = argc > 1 ? BenchArgs::positive(argv[1]) : 1000;
    const int rounds = argc > 2 ? BenchArgs::positive(argv[2]) : 7;
    // A negative number is how a bad argument shows here.
    if (argc > 3 || people < 0 || rounds < 0)
        return BenchArgs::usage("ravlo_benchmark", "[people=1000] [rounds=7]");
    if (!BenchArgs::haveDatabase("ravlo_benchmark"))
        return 2;
    // Set before the variable is read again below to find the built plug-in; a value given by the
    // caller wins.
    if (qEnvironmentVariableIsEmpty("TARVO_PLUGIN_DIR"))
        qputenv("TARVO_PLUGIN_DIR", (QCoreApplication::applicationDirPath() + QStringLiteral("/plugins")).toLocal8Bit());
    // Messages other than critical ones format to nothing, which keeps them out of the printed
    // results.
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));

    QSqlDatabase db = TestDb::create(QStringLiteral("ravlo_bench"));
    QString error;
    // The order matters: the schema needs an open connection, and the company needs the tables.
    if (!db.isOpen() || !SchemaSetup::createCurrent(db, &error) || !buildCompany(db, people)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    TestDb::Server server;
    TestDb::server(&server);

    // The service with the web API plug-in alone.
    QTemporaryDir plugins;
    QDir(plugins.path()).mkpath(QStringLiteral("http"));
    const QString built = qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/http");
    const QStringList libs = QDir(built).entryList({QStringLiteral("*Ravlo*.so")}, QDir::Files);
    // The service gets a folder holding a link to this one library, so no other plug-in is there
    // to load. The temporary folder is declared before the service and therefore outlives it.
    if (libs.isEmpty() || !QFile::link(built + QLatin1Char('/') + libs.first(),
                                       plugins.filePath(QStringLiteral("http/") + libs.first()))) {
        std::fprintf(stderr, "no web API plug-in in %s\n", qPrintable(built));
        return 1;
    }
    VirtoProcess service;
    // The service is pointed at the database that plainQuery() reads, so both sides work on the
    // same rows.
    service.writeFile(QStringLiteral("tarvo.ini"),
                      QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                          .arg(server.port).arg(db.databaseName(), server.user, server.password).toUtf8());
    service.writeFile(QStringLiteral("virto.ini"),
                      "[global]\ndebugLevel=0\n[Virto]\ninterval=0\nmaintenanceEnabled=false\n"
                      "[HTTP]\nsslProxy=false\nthreads=2\n");
    const quint16 port = VirtoProcess::freePort();
    if (!service.start({QString::number(port), QStringLiteral("--no-service")}, plugins.path(), port)) {
        std::fprintf(stderr, "service did not start\n%s\n", qPrintable(service.log().right(2000)));
        return 1;
    }

    std::printf("ravlo_benchmark: %d people, May 2024, %d rounds (median; best in brackets)\n", people, rounds);
    struct Case { const char *path; bool detailed; };
    bool ok = true;
    // The month in both paths has to match kMonth and the 202405 bound in plainQuery(), otherwise
    // the two sides would read different rows.
    for (const Case &c : {Case{"/ravlo/attendance/monthly/2024-05", false}, Case{"/ravlo/report/monthly-detailed/2024-05", true}}) {
        QList<qint64> http, plain;
        int rows = 0;
        QByteArray answer;
        // One warm-up of each, then alternating rounds.
        overHttp(port, c.path, &answer);
        plainQuery(db, c.detailed, &rows);
        // Taking turns spreads a slow change in the machine's load over both sides instead of one.
        for (int r = 0; r < rounds; ++r) {
            http << overHttp(port, c.path, &answer);
            plain << plainQuery(db, c.detailed, &rows);
        }
        // Parses the body of the last round's answer, after the blank line that ends the headers.
        // Without such a line indexOf() gives -1, the text is cut at 3, and an answer that then
        // fails to parse counts as 0 entries.
        const QJsonDocument doc = QJsonDocument::fromJson(answer.mid(answer.indexOf("\r\n\r\n") + 4));
        int listed = 0;
        if (c.detailed) {
            // The detailed report nests its records under people, so they are added up across
            // people to stand beside the row count of the flat statement.
            for (const QJsonValue &e : doc.object().value(QStringLiteral("employeeData")).toArray())
                listed += e.toObject().value(QStringLiteral("attendanceData")).toArray().size();
        } else {
            listed = doc.array().size();
        }
        // Looks at the last round's answer. A failure still prints the figures but turns the exit
        // code to 1.
        if (!answer.startsWith("HTTP/1.1 200 ")) {
            std::fprintf(stderr, "%s answered: %s\n", c.path, answer.left(300).constData());
            ok = false;
        }
        // The lower limit of 1 microsecond keeps the division from hitting zero.
        const double ratio = double(median(http)) / double(qMax<qint64>(1, median(plain)));
        // Times are kept in microseconds and divided by 1000 here. The byte count is that of the
        // whole answer, headers included.
        std::printf("  %-42s %6d rows, %8d bytes of JSON (%d entries): %7.1f ms [%.1f]; plain query %7.1f ms [%.1f]; "
                    "%.2f times\n",
                    c.path, rows, int(answer.size()), listed, median(http) / 1000.0,
                    *std::min_element(http.begin(), http.end()) / 1000.0, median(plain) / 1000.0,
                    *std::min_element(plain.begin(), plain.end()) / 1000.0, ratio);
    }
    service.stop();
    return ok ? 0 : 1;
}
