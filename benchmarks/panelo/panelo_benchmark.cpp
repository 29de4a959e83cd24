// The access-panel plug-in in the running service against panelsim:
//  1. a backlog of stored panel events turned into passages, against plain inserts of the same
//     rows on one connection;
//  2. a full synchronisation of many people into an empty panel, against the simulator's bare
//     write rate (one user row per call through the panel client library).
//
//   TARVO_TEST_DB_ENV=build/testdb/server.env build/bin/panelo_benchmark [events=20000] [people=5000]
// (start the private server first: scripts/mariadb.sh start build/testdb)
#include "panelsdk.h"
#include "schemasetup.h"
#include "simcontrol.h"
#include "testdatabase.h"
#include "virtoprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

const QString kMacA = QStringLiteral("00:17:61:BE:00:01");
const QString kMacB = QStringLiteral("00:17:61:BE:00:02");

// Returns -1 when the statement fails or yields no row. The waiting loop below compares with "less
// than", so a failed count reads as not finished yet.
qint64 scalar(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    return q.exec(sql) && q.next() ? q.value(0).toLongLong() : -1;
}

// Reads one number from the simulator's statistics, a line of names each followed by its value. In
// "a 5 b 9" the key "b" is field 2, so field 3 gives 9.
qint64 statValue(SimControl &sim, int panel, const QString &key)
{
    const QStringList f = sim.cmd(panel, QStringLiteral("stats")).value(0).split(QLatin1Char(' '));
    return f.value(f.indexOf(key) + 1).toLongLong();
}

// Writes the three configuration files and then starts the service on a free port. Only one device
// is configured, so each run talks to a single panel. On failure the service log is printed and
// false returned; after success the caller has to stop the service.
bool runService(VirtoProcess &service, const TestDb::Server &server, QSqlDatabase &db, const QString &pluginDir,
                quint16 panelPort, const QString &mac)
{
    // The name, user and password are filled in by one call with three arguments, so a "%1" inside
    // a password is not taken for a place to fill.
    service.writeFile(QStringLiteral("tarvo.ini"),
                      QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                          .arg(server.port).arg(db.databaseName(), server.user, server.password).toUtf8());
    service.writeFile(QStringLiteral("virto.ini"),
                      "[global]\ndebugLevel=0\n[Virto]\ninterval=600\nmaintenanceEnabled=false\n"
                      "disableCreateJobPlugins=PaneloPlugin\n[HTTP]\nsslProxy=false\n[logging]\nlevel=0\n");
    // Arguments fill the lowest number first, not the first place in the text: the port goes to
    // %1, the address to %2 and the log level to %3, although %3 stands at the top.
    service.writeFile(QStringLiteral("panelo.ini"),
                      QStringLiteral("[global]\ndebugLevel=%3\ndevices=1\nrtInterval=1000\nsyncInterval=600\n"
                                     "[device1]\nip=127.0.0.1\nport=%1\nmac=%2\n")
                          .arg(panelPort).arg(mac).arg(qEnvironmentVariableIsSet("PANELO_BENCH_LOG") ? 1 : 0).toUtf8());
    const quint16 port = VirtoProcess::freePort();
    if (service.start({QString::number(port), QStringLiteral("--no-service")}, pluginDir, port))
        return true;
    std::fprintf(stderr, "service did not start\n%s\n", qPrintable(service.log()));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Unbuffered output shows each result as soon as it is measured, although the waits can last
    // minutes, and keeps it in order with the messages on stderr.
    setvbuf(stdout, nullptr, _IONBF, 0);
    const int events = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    const int people = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5000;
    // Needs the application object for its folder. A value already set wins, and the link to the
    // plug-in below reads the variable again.
    if (qEnvironmentVariableIsEmpty("TARVO_PLUGIN_DIR"))
        qputenv("TARVO_PLUGIN_DIR", (QCoreApplication::applicationDirPath() + QStringLiteral("/plugins")).toLocal8Bit());
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));

    QSqlDatabase db = TestDb::create(QStringLiteral("panelo_bench"));
    QString error;
    if (!db.isOpen() || !SchemaSetup::createCurrent(db, &error)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    TestDb::Server server;
    TestDb::server(&server);
    // The service gets a folder that holds nothing but a link to this one plug-in, so no other
    // plug-in from the build folder is loaded from there and shares the measured time.
    QTemporaryDir plugins;
    QFile::link(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Panelo.so"),
                plugins.filePath(QStringLiteral("Panelo.so")));

    // The same day in two forms: seconds for the `people` table and a number such as 20240315 for
    // the panel. Both must stay the same day, because the database and the panel describe the same
    // people.
    const qint64 begin = QDateTime(QDate::currentDate().addYears(-2), QTime(0, 0)).toSecsSinceEpoch();
    const quint32 startYmd = QDate::currentDate().addYears(-2).toString(QStringLiteral("yyyyMMdd")).toUInt();
    QSqlQuery q(db);
    // The terminal types agree with the simulated panels below: the C3-400 has four locks, the
    // C3-100 one.
    q.exec(QStringLiteral("INSERT INTO term (mac, type, flags) VALUES ('%1.1', 'C3-400', 2), ('%2.1', 'C3-100', 2)")
               .arg(kMacA, kMacB));
    // The database assigns the terminal numbers, so they are read back for the rows that link
    // people to panels.
    const qint64 tidA = scalar(db, QStringLiteral("SELECT tid FROM term WHERE mac = '%1.1'").arg(kMacA));
    const qint64 tidB = scalar(db, QStringLiteral("SELECT tid FROM term WHERE mac = '%1.1'").arg(kMacB));
    // One transaction around all the inserts spares a commit per row. This preparation is not
    // timed.
    db.transaction();
    q.prepare(QStringLiteral("INSERT INTO people (uid, pid, begin, status, access, card) VALUES (?, ?, ?, 1, 1, ?)"));
    QSqlQuery pt(db);
    pt.prepare(QStringLiteral("INSERT INTO people_term (uid, tid) VALUES (?, ?)"));
    // The backlog belongs to the first 100 people (panel A), the synchronisation to the others (B).
    constexpr int backlogPeople = 100;
    // With 5000 people this makes 5100 rows: 1 to 100 belong to panel A, 101 to 5100 to panel B.
    for (int uid = 1; uid <= people + backlogPeople; ++uid) {
        q.addBindValue(uid);
        q.addBindValue(uid);
        q.addBindValue(begin);
        // The card is stored as hexadecimal text, while the panel takes it as a decimal number:
        // person 1 has "100001" here and 1048577 in the simulator.
        q.addBindValue(QString::number(0x100000 + uid, 16));
        q.exec();
        pt.addBindValue(uid);
        pt.addBindValue(uid <= backlogPeople ? tidA : tidB);
        pt.exec();
    }
    db.commit();

    QStringList backlogUsers, backlogRights;
    // Panel A already holds its people with the card numbers and start date from the database, so
    // the first run is about the backlog and not about sending users.
    for (int uid = 1; uid <= backlogPeople; ++uid) {
        backlogUsers << QStringLiteral("{\"CardNo\": %1, \"Pin\": %2, \"StartTime\": %3, \"EndTime\": 29991231}")
                            .arg(0x100000 + uid).arg(uid).arg(startYmd);
        backlogRights << QStringLiteral("{\"Pin\": %1, \"AuthorizeTimezoneId\": 1, \"AuthorizeDoorId\": 1}").arg(uid);
    }
    // Panel 0 has the first people and the backlog; panel 1 is empty; panel 2 takes the bare writes.
    const QByteArray fixture = QStringLiteral(
        "{\"panels\": [{\"mac\": \"%1\", \"serial\": \"BENCH1\", \"lockCount\": 4,"
        "  \"user\": [%3], \"userauthorize\": [%4]},"
        " {\"mac\": \"%2\", \"serial\": \"BENCH2\", \"lockCount\": 1},"
        " {\"mac\": \"00:17:61:BE:00:03\", \"serial\": \"BENCH3\", \"lockCount\": 1}]}")
                                 .arg(kMacA, kMacB, backlogUsers.join(QLatin1Char(',')), backlogRights.join(QLatin1Char(','))).toUtf8();
    SimControl sim;
    if (!sim.start(fixture)) {
        std::fprintf(stderr, "panelsim did not start\n");
        return 1;
    }
    std::printf("panelo_benchmark: %d stored events of %d people, full synchronisation of %d people; %d cores\n", events,
                backlogPeople, people, QThread::idealThreadCount());

    // 1. Backlog into passages.
    const qint64 first = QDateTime::currentSecsSinceEpoch() - qint64(events) * 30 - 3600;
    // The card number is written in decimal, 1048577, which is the card of person 1 in the
    // fixture.
    sim.cmd(0, QStringLiteral("backlog %1 %2 1 %3 30 %4").arg(events).arg(0x100001).arg(first).arg(backlogPeople));
    double backlogRate = 0;
    {
        VirtoProcess service;
        if (!runService(service, server, db, plugins.path(), sim.ports.value(0), kMacA))
            return 1;
        QElapsedTimer waited;
        waited.start();
        // Polls until the table has as many rows as there are events, or ten minutes have passed.
        // It relies on one row per event; the table is empty before the first run.
        while (scalar(db, QStringLiteral("SELECT COUNT(*) FROM inters_data")) < events && waited.elapsed() < 600000)
            QThread::msleep(100);
        // The loop also ends on timeout, so the rows are counted once more to tell the two cases
        // apart.
        if (scalar(db, QStringLiteral("SELECT COUNT(*) FROM inters_data")) < events) {
            std::fprintf(stderr, "backlog not stored\n%s\n", qPrintable(service.log()));
            return 1;
        }
        const qint64 done = QDateTime::currentMSecsSinceEpoch();
        // The start is the moment the simulator noted for the connection, so starting the service
        // is not counted. The end is when the poll saw the last row, which can be about 100 ms
        // late.
        const qint64 ms = done - statValue(sim, 0, QStringLiteral("connected"));
        // At least one millisecond is assumed, which avoids a division by zero. 20000 events in
        // 4000 ms give 5000 events/s.
        backlogRate = events * 1000.0 / qMax<qint64>(1, ms);
        if (qEnvironmentVariableIsSet("PANELO_BENCH_LOG"))
            std::fprintf(stderr, "%s\n", qPrintable(service.log()));
        std::printf("  backlog -> passages:        %6lld ms  %8.0f events/s (from the panel connection to the last row)\n",
                    (long long)ms, backlogRate);
        // Stopped before the reference is measured, so that the service does not load the database
        // or add rows meanwhile.
        service.stop();
    }
    // The same rows, inserted one by one on one connection.
    {
        QSqlQuery rows(db);
        rows.exec(QStringLiteral("SELECT uid, iid, type, tid, date FROM inters_data ORDER BY date"));
        // The rows are held in memory before the timer starts, so only inserting them is timed.
        QVector<QVariantList> data;
        while (rows.next())
            data << QVariantList{rows.value(0), rows.value(1), rows.value(2), rows.value(3), rows.value(4)};
        // The table must be emptied first. Otherwise the statement below would find the keys
        // present and measure updates instead of inserts.
        QSqlQuery(db).exec(QStringLiteral("DELETE FROM inters_data"));
        QSqlQuery ins(db);
        ins.prepare(QStringLiteral("INSERT INTO inters_data (uid, iid, type, tid, date, created) "
                                   "VALUES (?, ?, ?, ?, ?, UNIX_TIMESTAMP()) ON DUPLICATE KEY UPDATE created = VALUES(created)"));
        QElapsedTimer t;
        t.start();
        // No transaction is open here, so each row is committed on its own. The five values are
        // bound in the column order of the SELECT above.
        for (const QVariantList &r : qAsConst(data)) {
            for (const QVariant &v : r)
                ins.addBindValue(v);
            if (!ins.exec()) {
                std::fprintf(stderr, "insert failed: %s\n", qPrintable(ins.lastError().text()));
                return 1;
            }
        }
        const qint64 ms = t.elapsed();
        const double rate = data.size() * 1000.0 / qMax<qint64>(1, ms);
        // A ratio above 1 means that the plug-in stored passages faster than these single inserts.
        std::printf("  plain inserts, 1 connection: %6lld ms  %8.0f rows/s     -> ratio %.2f\n", (long long)ms, rate,
                    backlogRate / rate);
    }

    // 2. Full synchronisation into an empty panel.
    double syncRate = 0;
    {
        VirtoProcess service;
        // A second service with the other address and port, so that it meets only the empty panel.
        if (!runService(service, server, db, plugins.path(), sim.ports.value(1), kMacB))
            return 1;
        QElapsedTimer waited;
        waited.start();
        // Users and their rights are separate tables in the panel, and the synchronisation is
        // complete only when both have a row per person. An empty reply counts as 0 and the wait
        // goes on.
        while ((sim.cmd(1, QStringLiteral("count user")).value(0).toInt() < people
                || sim.cmd(1, QStringLiteral("count userauthorize")).value(0).toInt() < people)
               && waited.elapsed() < 600000)
            QThread::msleep(20);
        // Both moments come from the simulator, so neither the start of the service nor the 20 ms
        // polling step enters the time.
        const qint64 ms = statValue(sim, 1, QStringLiteral("lastwrite")) - statValue(sim, 1, QStringLiteral("firstread"));
        syncRate = people * 1000.0 / qMax<qint64>(1, ms);
        std::printf("  full sync into empty panel: %6lld ms  %8.0f users/s (first table read to the last write)\n", (long long)ms,
                    syncRate);
        service.stop();
    }
    {
        const QString params = QStringLiteral("protocol=TCP,ipaddress=127.0.0.1,port=%1,timeout=5000,passwd=")
                                   .arg(sim.ports.value(2));
        PanelSdk::Handle h = PanelSdk::Connect(params.toLatin1().constData());
        if (!h) {
            std::fprintf(stderr, "bare connection failed: %d\n", PanelSdk::PullLastError());
            return 1;
        }
        // One row to a call, and a hundred rows to a call as the plug-in sends them.
        for (const int perCall : {1, 100}) {
            // Empties the table before each of the two passes, so that the second writes new rows
            // like the first and does not replace them.
            PanelSdk::DeleteDeviceData(h, "user", "", nullptr);
            QElapsedTimer t;
            t.start();
            for (int i = 1; i <= people; i += perCall) {
                QByteArrayList rows;
                // The second condition shortens the last call: 250 people at 100 per call go out
                // as 100, 100 and 50 rows.
                for (int k = i; k < i + perCall && k <= people; ++k)
                    rows << QStringLiteral("Pin=%1\tCardNo=%2\tStartTime=%3\tEndTime=29991231")
                                .arg(k).arg(0x100000 + backlogPeople + k).arg(startYmd).toLatin1();
                // Rows are separated by CR LF within one call, and a result other than 0 counts as
                // failure.
                if (PanelSdk::SetDeviceData(h, "user", rows.join("\r\n").constData(), "") != 0) {
                    std::fprintf(stderr, "bare write failed\n");
                    return 1;
                }
            }
            const qint64 ms = t.elapsed();
            const double rate = people * 1000.0 / qMax<qint64>(1, ms);
            // The ratio sets the full synchronisation against this bare rate. Below 1 the
            // synchronisation was slower than writing user rows alone; it also wrote a right for
            // each person.
            std::printf("  bare user writes, %3d/call: %6lld ms  %8.0f rows/s     -> ratio %.2f\n", perCall,
                        (long long)ms, rate, syncRate / rate);
        }
        PanelSdk::Disconnect(h);
    }
    sim.cmd(0, QStringLiteral("quit"));
    return 0;
}
