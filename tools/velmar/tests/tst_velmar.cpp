// The runner as PaneloVelmar hosting the panel plug-in against panelsim and the private
// MariaDB: a swipe becomes a passage, SIGTERM ends it cleanly, and the two refusals end it
// with 101 (no database) and 102 (no plug-in). A probe plug-in shows where the runner looks for
// its plug-in and which of several it runs.
#include "company.h"
#include "schemasetup.h"
#include "simcontrol.h"
#include "testdatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>

using namespace JobsCompany;

namespace {
const QString kMac = QStringLiteral("00:17:61:AA:CC:01");
const quint64 kCard = 0xD4D4;
} // namespace

class TestVelmar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusals_data();
    void refusals();
    void pluginSearch_data();
    void pluginSearch();
    void swipeBecomesPassageAndSigtermStops();
    void pauseAndResumeOptionsSignalTheUnit();

private:
    // A copy of the runner named `program` in a fresh folder, with Panelo in `pluginFolder`.
    QString install(QTemporaryDir &dir, const QString &program, const QString &pluginFolder);
    void writeData(bool goodDatabase);
    QString readLog(const QString &file) const;

    QSqlDatabase db;
    TestDb::Server server;
    QTemporaryDir data;
    SimControl sim;
    qint64 tid = 0;
};

void TestVelmar::initTestCase()
{
    TARVO_TEST_DATABASE(created, "velmar");
    db = created;
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QVERIFY(setUp(db));
    QVERIFY(TestDb::server(&server));
    QVERIFY(exec(db, "INSERT INTO term (mac, type, flags) VALUES (?, 'C3-400', 2)", {kMac + QStringLiteral(".1")}));
    tid = scalar(db, "SELECT tid FROM term WHERE mac = ?", {kMac + QStringLiteral(".1")});
    QVERIFY(exec(db, "INSERT INTO people (uid, pid, gid, begin, lastCalc, status, access, card) VALUES (4, 4, 1, ?, ?, 1, 1, 'd4d4')",
                 {midnight(QDate::currentDate().addYears(-1)), midnight(QDate::currentDate().addDays(-3))}));
    QVERIFY(exec(db, "INSERT INTO people_term (uid, tid) VALUES (4, ?)", {tid}));
    QVERIFY(sim.start(QStringLiteral("{\"panels\": [{\"mac\": \"%1\", \"password\": \"pw\","
                                     " \"user\": [{\"CardNo\": %2, \"Pin\": 4, \"StartTime\": 20200101, \"EndTime\": 29991231}]}]}")
                          .arg(kMac).arg(kCard).toUtf8()));
}

QString TestVelmar::install(QTemporaryDir &dir, const QString &program, const QString &pluginFolder)
{
    const QString bin = QFileInfo(qEnvironmentVariable("TARVO_PLUGIN_DIR")).absolutePath();
    const QString exe = dir.filePath(program);
    if (!QFile::copy(bin + QStringLiteral("/Velmar"), exe))
        return QString();
    QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(dir.path()).mkpath(pluginFolder);
    QFile::link(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Panelo.so"),
                dir.filePath(pluginFolder + QStringLiteral("/Panelo.so")));
    return exe;
}

void TestVelmar::writeData(bool goodDatabase)
{
    const auto write = [this](const char *name, const QString &text) {
        QFile f(data.filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        f.write(text.toUtf8());
    };
    // The server through its socket, the port a wrong one (DB/socket is taken); a bad database
    // is the wrong port alone.
    write("tarvo.ini", QStringLiteral("[DB]\nhost=%1\nport=1\n%2dbName=%3\nuser=%4\npass=%5\n")
                           .arg(goodDatabase ? QStringLiteral("localhost") : QStringLiteral("127.0.0.1"),
                                goodDatabase ? QStringLiteral("socket=%1\n").arg(server.socket) : QString(),
                                db.databaseName(), server.user, server.password));
    write("virto.ini", QStringLiteral("[global]\ndebugLevel=257\n"));
    write("panelo.ini", QStringLiteral("[global]\ndebugLevel=1\ndevices=1\nrtInterval=50\nsyncInterval=1\n"
                                       "[device1]\nip=127.0.0.1\nport=%1\nmac=%2\npassword=pw\n")
                            .arg(sim.ports.value(0)).arg(kMac));
}

QString TestVelmar::readLog(const QString &file) const
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

void TestVelmar::refusals_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("pluginFolder");
    QTest::addColumn<bool>("goodDatabase");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("logged");
    QTest::newRow("no database") << "PaneloVelmar" << "plugins" << false << 101
                                 << "Cannot start Plugin Service - TARVODB not initialized!";
    QTest::newRow("no plug-in name") << "Velmar" << "plugins" << true << 102
                                     << "Cannot start Plugin Service - Plugin '' not loaded!";
    QTest::newRow("no such plug-in") << "NimbusVelmar" << "plugins" << true << 102
                                     << "Cannot start Plugin Service - Plugin 'Nimbus' not loaded!";
    // The library's file name is matched with its letter case, as the file system has it.
    QTest::newRow("plug-in name in another case") << "paneloVelmar" << "plugins" << true << 102
                                                  << "Cannot start Plugin Service - Plugin 'panelo' not loaded!";
}

void TestVelmar::refusals()
{
    QFETCH(QString, program);
    QFETCH(QString, pluginFolder);
    QFETCH(bool, goodDatabase);
    QFETCH(int, exitCode);
    QFETCH(QString, logged);
    writeData(goodDatabase);
    QTemporaryDir dir;
    const QString exe = install(dir, program, pluginFolder);
    QVERIFY(!exe.isEmpty());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VIRTO_DATA_DIR"), data.path());
    p.setProcessEnvironment(env);
    p.start(exe, {});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), exitCode);
    const QString log = readLog(dir.filePath(program + QStringLiteral(".log")));
    QVERIFY2(log.contains(logged), qPrintable(log));
    QVERIFY(!log.contains(server.password));
}

void TestVelmar::pluginSearch_data()
{
    // Files below a fresh folder: "path=probe" a copy of the probe plug-in, "path=panelo" the
    // panel plug-in (its class does not name the probe), "path=junk" no library at all.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<bool>("noPluginsFolder");
    QTest::newRow("plugins folder") << "ProbeVelmar" << QStringList{"plugins/ProbeA.so=probe", "ProbeBeside.so=probe"}
                                    << QStringList{"ProbeA.so"} << false;
    QTest::newRow("no plugins folder: the program's own")
        << "bin/ProbeVelmar" << QStringList{"bin/ProbeA.so=probe", "plugins/ProbeUp.so=probe"} << QStringList{"ProbeA.so"}
        << true;
    QTest::newRow("release folder: two levels up")
        << "x/y/rElease/ProbeVelmar"
        << QStringList{"x/plugins/ProbeA.so=probe", "x/y/plugins/ProbeOne.so=probe", "x/y/rElease/plugins/ProbeOwn.so=probe"}
        << QStringList{"ProbeA.so"} << false;
    QTest::newRow("debug folder, no plugins folder two levels up")
        << "x/y/Debug/ProbeVelmar" << QStringList{"x/ProbeA.so=probe", "x/y/Debug/ProbeOwn.so=probe"}
        << QStringList{"ProbeA.so"} << true;
    QTest::newRow("every candidate tried")
        << "ProbeVelmar"
        << QStringList{"plugins/ProbeA.so=probe", "plugins/ProbeB.so=probe", "plugins/ProbeC.so=probe",
                       "plugins/ProbeJunk.so=junk", "plugins/ProbePanelo.so=panelo"}
        << QStringList{"ProbeA.so", "ProbeB.so", "ProbeC.so"} << false;
}

// Every accepted library gets the debug level and the connection; the last one accepted is the
// one started and stopped.
void TestVelmar::pluginSearch()
{
    QFETCH(QString, program);
    QFETCH(QStringList, files);
    QFETCH(QStringList, accepted);
    QFETCH(bool, noPluginsFolder);
    writeData(true);
    QTemporaryDir dir;
    const QString bin = QFileInfo(qEnvironmentVariable("TARVO_PLUGIN_DIR")).absolutePath();
    const QString exe = dir.filePath(program);
    QVERIFY(QDir().mkpath(QFileInfo(exe).absolutePath()));
    QVERIFY(QFile::copy(bin + QStringLiteral("/Velmar"), exe));
    QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const QString &entry : qAsConst(files)) {
        const QString path = dir.filePath(entry.section(QLatin1Char('='), 0, 0));
        const QString kind = entry.section(QLatin1Char('='), 1);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        if (kind == QLatin1String("probe")) {
            QVERIFY(QFile::copy(QStringLiteral(VELMAR_PROBE), path));  // a file of its own: loaded on its own
        } else if (kind == QLatin1String("panelo")) {
            QVERIFY(QFile::link(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Panelo.so"), path));
        } else {
            QFile junk(path);
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write("not a library\n");
        }
    }
    const QString probeLog = dir.filePath(QStringLiteral("probe.log"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VIRTO_DATA_DIR"), data.path());
    env.insert(QStringLiteral("VELMAR_PROBE_LOG"), probeLog);
    p.setProcessEnvironment(env);
    p.start(exe, {});
    QVERIFY(p.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(readLog(probeLog).contains(QStringLiteral(" start\n")), 20000);
    p.terminate();
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 0);

    const QString log = readLog(exe + QStringLiteral(".log"));
    QCOMPARE(log.contains(QStringLiteral("plugins directory NOT exists!")), noPluginsFolder);
    // The library loaded last is the one that runs.
    static const QRegularExpression loaded(QStringLiteral("Loaded plugin 'VelmarProbePlugin' \\((\\S+)\\), version: 0.0.7"));
    QStringList order;
    for (auto it = loaded.globalMatch(log); it.hasNext();)
        order << it.next().captured(1);
    QStringList sortedOrder = order;
    sortedOrder.sort();
    QCOMPARE(sortedOrder, accepted);
    const QString runs = order.last();
    QStringList expected;
    for (const QString &name : qAsConst(accepted))
        expected << name + QStringLiteral(" debugLevel 1") << name + QStringLiteral(" database open");
    expected << runs + QStringLiteral(" start") << runs + QStringLiteral(" stop");
    QStringList calls = readLog(probeLog).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    calls.sort();
    expected.sort();
    QCOMPARE(calls, expected);
    if (files.size() > 3) {
        QVERIFY2(log.contains(QStringLiteral("Plugin \"ProbeJunk.so\" NOT loaded!")), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("Plugin class name (PaneloPlugin) does not contains plugin name (Probe) - can't load plugin!")));
    }
}

void TestVelmar::swipeBecomesPassageAndSigtermStops()
{
    writeData(true);
    QTemporaryDir dir;
    const QString exe = install(dir, QStringLiteral("PaneloVelmar"), QStringLiteral("plugins"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VIRTO_DATA_DIR"), data.path());
    p.setProcessEnvironment(env);
    p.start(exe, {});
    QVERIFY(p.waitForStarted(5000));
    const QString logFile = dir.filePath(QStringLiteral("PaneloVelmar.log"));
    QTRY_VERIFY_WITH_TIMEOUT(readLog(logFile).contains(QStringLiteral("Loaded plugin 'PaneloPlugin' (Panelo.so), version:")), 20000);
    QVERIFY(readLog(logFile).contains(QStringLiteral("Debug level: 1")));
    const QDateTime when(QDate::currentDate().addDays(-1), QTime(8, 1));
    // The panel's users are in step once the full synchronisation is through.
    QTRY_VERIFY_WITH_TIMEOUT(sim.cmd(0, QStringLiteral("dump user")).size() == 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(sim.cmd(0, QStringLiteral("dump userauthorize")).size() == 2, 20000);
    QCOMPARE(sim.cmd(0, QStringLiteral("swipe %1 1 0 %2").arg(kCard).arg(when.toString(Qt::ISODate))).value(0),
             QStringLiteral("0"));
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 4 AND date = ? AND tid = ?",
                                     {when.toSecsSinceEpoch(), tid}), qint64(1), 30000);
    // SIGUSR1 pauses and SIGUSR2 resumes the service and its plug-in; neither ends it.
    QVERIFY(::kill(pid_t(p.processId()), SIGUSR1) == 0);
    QTRY_VERIFY_WITH_TIMEOUT(readLog(logFile).contains(QStringLiteral("Pause PaneloPlugin..")), 10000);
    QVERIFY(::kill(pid_t(p.processId()), SIGUSR2) == 0);
    QTRY_VERIFY_WITH_TIMEOUT(readLog(logFile).contains(QStringLiteral("Resume PaneloPlugin..")), 10000);
    QCOMPARE(p.state(), QProcess::Running);
    {
        const QString log = readLog(logFile);
        QVERIFY(log.contains(QStringLiteral("Velmar: pause requested by signal")));
        QVERIFY(log.indexOf(QStringLiteral("Velmar::pause()")) < log.indexOf(QStringLiteral("Velmar::resume()")));
        QVERIFY(!log.contains(QStringLiteral("stop requested")));
    }
    p.terminate();
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    const QString log = readLog(logFile);
    QVERIFY(log.contains(QStringLiteral("Velmar: stop requested by signal")));
    QVERIFY(log.contains(QStringLiteral("Velmar::stop()")));
    QVERIFY(!log.contains(server.password));
    QVERIFY(!log.contains(QStringLiteral("QThread: Destroyed while")));
}

// -p and -r send the pause and resume signals to the unit's main process through systemd.
void TestVelmar::pauseAndResumeOptionsSignalTheUnit()
{
    QTemporaryDir dir;
    const QString exe = install(dir, QStringLiteral("PaneloVelmar"), QStringLiteral("plugins"));
    const QString fake = dir.filePath(QStringLiteral("systemctl"));
    QFile f(fake);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1/calls'\n").arg(dir.path()).toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VIRTO_SYSTEMCTL"), fake);
    for (const char *option : {"-p", "-pause", "-r", "-resume"}) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(exe, {QString::fromLatin1(option), QStringLiteral("--no-log")});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
    }
    QCOMPARE(readLog(dir.filePath(QStringLiteral("calls"))),
             QStringLiteral("kill --kill-who=main --signal=SIGUSR1 velmar-panelo.service\n").repeated(2)
                 + QStringLiteral("kill --kill-who=main --signal=SIGUSR2 velmar-panelo.service\n").repeated(2));
    QProcess help;
    help.start(exe, {QStringLiteral("-h"), QStringLiteral("--no-log")});
    QVERIFY(help.waitForFinished(10000));
    const QByteArray text = help.readAllStandardOutput();
    QVERIFY2(text.contains("-p, -pause") && text.contains("-r, -resume"), text.constData());
}

QTEST_GUILESS_MAIN(TestVelmar)
#include "tst_velmar.moc"
