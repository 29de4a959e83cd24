/*
 * Checks how a database server is set up and looked after: private option files, service names and
 * units, dump, restore and update runs, and the installation of the database service. The runners
 * are used alike: public fields are filled, the run is started and the result is read from the
 * finished signal, whose first argument is success and whose second is a message or the file made.
 * Database tests log in with what TestDb::server gives them. The two installation tests put a
 * ProcessServices in as the shared ServiceControl instance and set it back to null at the end.
 */
#include "dbbackuper.h"
#include "processglobals.h"
#include "dbrestorer.h"
#include "dbupdater.h"
#include "processservices.h"
#include "serversetup.h"
#include "testports.h"
#include "serverprograms.h"
#include "servicecontrol.h"
#include "testdatabase.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QSettings>
#include <QStandardPaths>
#include <QSqlError>
#include <QSqlQuery>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

} // namespace

// Each database test uses database names of its own and each run writes to a temporary folder, so
// the tests do not rely on the order in which they run.
class TstInstall : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void optionFileIsPrivateAndQuoted();
    void serviceNames_data();
    void serviceNames();
    void unitTextQuotesEveryWord();
    void backupChecks_data();
    void backupChecks();
    void backupCommandLogHidesPassword();
    void restoreChecks_data();
    void restoreChecks();
    void restoreTimeoutStopsTheClient();
    void dumpAndRestoreRoundTrip();
    void defaultDumpKeepsRoutinesAndTriggers();
    void restoreRunsSandboxed();
    void accountScriptQuotes_data();
    void accountScriptQuotes();
    void databaseServiceFromNothing();
    void preferredPortTriedAgainAmongDefaults();
    void backupFileOnlyOnSuccess();
    void updateScripts_data();
    void updateScripts();
};

void TstInstall::optionFileIsPrivateAndQuoted()
{
    // Declared outside the block because the path is needed after the object is gone: the last
    // check wants the file removed by the destructor.
    QString path;
    {
        // A quote, a backslash followed by s, a blank and a hash: in an option file \s stands for
        // a blank and # can begin a comment, so an unescaped value would be read back as another
        // password.
        ClientOptionFile f(QStringLiteral("127.0.0.1"), 3366, QStringLiteral("tarvo"), QStringLiteral("p\"a\\ss word#"));
        QVERIFY(f.isValid());
        path = f.path();
        QCOMPARE(f.argument(), QStringLiteral("--defaults-extra-file=") + path);
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QVERIFY(QFileInfo(path).permissions() & QFileDevice::ReadOwner);
        QCOMPARE(QFileInfo(path).permissions() & others, QFileDevice::Permissions());
        // The folder around the file is closed to others too, not just the file.
        QCOMPARE(QFileInfo(QFileInfo(path).absolutePath()).permissions() & others, QFileDevice::Permissions());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.startsWith(QLatin1String("[client]\n")));
        // The password is put in double quotes with a backslash before each quote and backslash,
        // so p"a\ss word# becomes "p\"a\\ss word#".
        QVERIFY(text.contains(QLatin1String("password=\"p\\\"a\\\\ss word#\"\n")));
        QVERIFY(text.contains(QLatin1String("port=3366\n")));
    }
    QVERIFY(!QFileInfo::exists(path));
}

// Letters, digits, a dash and a dot pass; an empty name, a blank, a semicolon and a slash do not.
// A valid name can thus be used in a unit's file name and as a systemctl argument.
void TstInstall::serviceNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("database") << "TARVODB" << true;
    QTest::newRow("service") << "Virto" << true;
    QTest::newRow("dotted") << "tarvo-db.2" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("space") << "a b" << false;
    QTest::newRow("shell") << "x;rm -rf /" << false;
    QTest::newRow("path") << "../x" << false;
}

void TstInstall::serviceNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(ServiceControl::isValidName(name), valid);
}

void TstInstall::unitTextQuotesEveryWord()
{
    ServiceControl::Definition d;
    d.name = QStringLiteral("Virto");
    d.program = QStringLiteral("/opt/tarvo 2/Virto");
    // systemd expands both percent specifiers and dollar variables in ExecStart. Each sign is
    // therefore doubled and the quote escaped: 50%$HOME"x is written as 50%%$$HOME\"x and reaches
    // the program as given here.
    d.arguments = {QStringLiteral("-e"), QStringLiteral("50%$HOME\"x")};
    d.environment.insert(QStringLiteral("VIRTO_DATA_DIR"), QStringLiteral("/var/lib/tarvo"));
    const QString text = SystemdServiceControl::unitText(d);
    QVERIFY(text.contains(QLatin1String("ExecStart=\"/opt/tarvo 2/Virto\" \"-e\" \"50%%$$HOME\\\"x\"\n")));
    QVERIFY(text.contains(QLatin1String("Environment=\"VIRTO_DATA_DIR=/var/lib/tarvo\"\n")));
    // Enabling a unit needs this line, as it names the target that starts the service at boot.
    QVERIFY(text.contains(QLatin1String("WantedBy=multi-user.target")));
}

void TstInstall::backupChecks_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("message");
    // The later rows need a real program, because the program is checked first and would otherwise
    // hide the message they are after.
    const QString dump = ServerPrograms::dumpProgram();
    QTest::newRow("no program") << "/nonexistent/dump" << "u" << "d" << "This is not a file '/nonexistent/dump'!";
    QTest::newRow("no user") << dump << "" << "d" << "Username is required!";
    QTest::newRow("no database") << dump << "u" << "" << "Database name is required!";
    // A name with leading dashes would be taken by the dump program as an option, here one that
    // dumps every database.
    QTest::newRow("option-like database") << dump << "u" << "--all-databases" << "Invalid database name '--all-databases'!";
}

void TstInstall::backupChecks()
{
    QFETCH(QString, program);
    QFETCH(QString, user);
    QFETCH(QString, database);
    QFETCH(QString, message);
    QTemporaryDir dir;
    DBBackuper b;
    QSignalSpy spy(&b, &DBBackuper::backupFinished);
    b.program = program;
    b.user = user;
    b.dbName = database;
    b.outPath = dir.path();
    b.doBackup();
    // No event loop runs between the call and these checks: a refused backup reports before
    // doBackup returns.
    QVERIFY(b.isFinished());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QCOMPARE(spy.at(0).at(1).toString(), message);
}

// Every run that cannot start its client reports once and ends finished; the same runner then
// takes a second run.
void TstInstall::restoreChecks_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("message");   // empty: the process's own failure
    // As with the backup, the rows about user and database need a real client to get past the
    // first check.
    const QString client = ServerPrograms::clientProgram();
    QTest::newRow("no program") << "/nonexistent/mariadb" << "u" << "d" << "This is not a file '/nonexistent/mariadb'!";
    // "plain" and "garbage" are marks and not paths: restoreChecks makes a file for each and puts
    // its full path in for %1.
    QTest::newRow("not executable") << "plain" << "u" << "d" << "This is not a executable file '%1'!";
    QTest::newRow("no user") << client << "" << "d" << "Username is required!";
    // With both missing, the user is the one reported, which fixes the order of the checks.
    QTest::newRow("neither user nor database") << client << "" << "" << "Username is required!";
    QTest::newRow("no database") << client << "u" << "" << "Database name is required!";
    QTest::newRow("option-like database") << client << "u" << "--force" << "Invalid database name '--force'!";
    // This file has the execute right and passes every check, so the failure comes from starting
    // the process. Its wording is the system's, and only a non-empty message is asked for.
    QTest::newRow("cannot be started") << "garbage" << "u" << "d" << "";
}

void TstInstall::restoreChecks()
{
    QFETCH(QString, program);
    QFETCH(QString, user);
    QFETCH(QString, database);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString dump = dir.filePath(QStringLiteral("dump.sql"));
    QFile f(dump);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("SELECT 1;\n");
    f.close();
    if (program == QLatin1String("plain") || program == QLatin1String("garbage")) {
        // An executable file that is no program cannot be started.
        const bool executable = program == QLatin1String("garbage");
        // The mark becomes a real path, and the expected message gets the same one below.
        program = dir.filePath(program);
        QFile p(program);
        QVERIFY(p.open(QIODevice::WriteOnly));
        p.write(QByteArray("\x01\x02\x03 not a program\n"));
        p.close();
        if (executable)
            QVERIFY(p.setPermissions(p.permissions() | QFileDevice::ExeOwner));
        message = message.arg(program);
    }
    DBRestorer r;
    QSignalSpy started(&r, &DBRestorer::restoreStarted);
    QSignalSpy spy(&r, &DBRestorer::restoreFinished);
    r.program = program;
    r.user = user;
    r.dbName = database;
    r.dumpFile = dump;
    // The same runner is used twice, and both counters must equal the number of the run: one
    // started and one finished signal each time, even when a check refuses the run at once.
    for (int run = 1; run <= 2; ++run) {
        r.doRestore();
        QTRY_VERIFY(r.isFinished());
        // A second report still waiting in the event queue is delivered here and would be seen in
        // the counts.
        QCoreApplication::processEvents();
        QCOMPARE(started.count(), run);
        QCOMPARE(spy.count(), run);
        QCOMPARE(spy.last().at(0).toBool(), false);
        if (message.isEmpty())
            QVERIFY(!spy.last().at(1).toString().isEmpty());
        else
            QCOMPARE(spy.last().at(1).toString(), message);
    }
}

// A client that does not end in time is reported once and stopped.
void TstInstall::restoreTimeoutStopsTheClient()
{
    QTemporaryDir dir;
    const QString pidFile = dir.filePath(QStringLiteral("pid"));
    const QString program = dir.filePath(QStringLiteral("slow-client"));
    // The script writes its own pid and then becomes sleep through exec, which keeps that pid. The
    // file therefore names the very process that the runner has to stop, and its 60 seconds are
    // far longer than the timeout set below.
    QFile p(program);
    QVERIFY(p.open(QIODevice::WriteOnly));
    p.write(QStringLiteral("#!/bin/sh\necho $$ > '%1'\nexec sleep 60\n").arg(pidFile).toUtf8());
    p.close();
    QVERIFY(p.setPermissions(p.permissions() | QFileDevice::ExeOwner));
    DBRestorer r;
    // The default of 1,800,000 ms is 30 minutes; it is checked before the test cuts it to one
    // second.
    QCOMPARE(r.timeoutMs, 1800000);
    r.program = program;
    r.user = QStringLiteral("u");
    r.dbName = QStringLiteral("d");
    // The dump only has to be a file that exists, since this client does not read it.
    r.dumpFile = program;
    r.timeoutMs = 1000;
    QSignalSpy spy(&r, &DBRestorer::restoreFinished);
    r.doRestore();
    QVERIFY(spy.wait(20000));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("Restorer timeout!"));
    QFile pid(pidFile);
    QVERIFY(pid.open(QIODevice::ReadOnly));
    const QByteArray number = pid.readAll().trimmed();
    QVERIFY(!number.isEmpty());
    // The entry under /proc goes away once the process has ended and its parent has collected it,
    // which can take a moment; hence the repeated look.
    QTRY_VERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(QString::fromLatin1(number))));
    QCoreApplication::processEvents();
    // Stopping the client makes its process finish as well, and that must not lead to a second
    // report.
    QCOMPARE(spy.count(), 1);
}

// A dump of one database read back into another through the client program.
namespace {
// A message handler is a plain function and cannot carry a list of its own, so it finds its target
// here. While this is null, messages are dropped.
QStringList *capturedLog = nullptr;
void captureLog(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (capturedLog)
        *capturedLog << text;
}
} // namespace

// The runner logs its command at every debug level, and never the password: not even where
// its text is also the database's name.
void TstInstall::backupCommandLogHidesPassword()
{
    QTemporaryDir dir;
    // The level is shared by the whole process, so it is kept here and put back at the end.
    const quint16 level = Tarvo::debugLevel();
    struct Case { quint16 level; QString dbName; QString password; };
    // In the third case the database has the same text as the password, so the name at the end of
    // the command has to be masked too.
    const QList<Case> cases{{0, QStringLiteral("tarvo"), QStringLiteral("s3cret")},
                            {2, QStringLiteral("tarvo"), QStringLiteral("s3cret")},
                            {0, QStringLiteral("s3cret"), QStringLiteral("s3cret")}};
    for (const Case &c : cases) {
        Tarvo::setDebugLevel(c.level);
        DBBackuper b;
        // A runner takes over the level that is set when it is made, so the level must be set
        // before that.
        QCOMPARE(int(b.debugLevel), int(c.level));
        // The program true takes any arguments and ends with success, so the command is built and
        // logged without a database server.
        b.program = QStandardPaths::findExecutable(QStringLiteral("true"));
        b.outPath = dir.path();
        b.dbName = c.dbName;
        b.user = QStringLiteral("tarvo");
        b.password = c.password;
        // Recording the last backup would need a database to write to, and there is none here.
        b.recordLastBackup = false;
        QSignalSpy spy(&b, &DBBackuper::backupFinished);
        QStringList log;
        capturedLog = &log;
        const QtMessageHandler previous = qInstallMessageHandler(captureLog);
        b.doBackup();
        // The report may already have come during doBackup; waiting for another one would then use
        // up the full 30 seconds and fail.
        QVERIFY(spy.count() || spy.wait(30000));
        // The old handler returns before the list is examined, so a failed check below is reported
        // in the usual way.
        qInstallMessageHandler(previous);
        capturedLog = nullptr;
        const auto command = std::find_if(log.cbegin(), log.cend(), [](const QString &l) {
            return l.contains(QLatin1String("DBBackuper - command:"));
        });
        QVERIFY2(command != log.cend(), qPrintable(log.join(QLatin1Char('\n'))));
        QVERIFY(command->contains(QLatin1String("--result-file=")));
        // The database name is the last word of the command: the first case ends in " tarvo", the
        // third in " *****".
        QVERIFY(command->endsWith(c.dbName == c.password ? QStringLiteral(" *****") : QLatin1Char(' ') + c.dbName));
        // Every captured line is searched, not only the command.
        QVERIFY(std::none_of(log.cbegin(), log.cend(), [&c](const QString &l) { return l.contains(c.password); }));
    }
    Tarvo::setDebugLevel(level);
}

void TstInstall::dumpAndRestoreRoundTrip()
{
    TARVO_TEST_DATABASE(db, "install_src");
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    // The rows hold what a dump easily spoils: a letter outside ASCII, the bytes 00 and ff, a
    // quote inside a text and a NULL.
    QVERIFY(TestDb::execScript(db, QStringLiteral(
        "CREATE TABLE t (id INT PRIMARY KEY, name VARCHAR(40), data BLOB);\n"
        "INSERT INTO t VALUES (1, 'Ľubomír', x'00ff10'), (2, 'O''Brien', NULL);\n")));
    QTemporaryDir dir;
    DBBackuper b;
    b.program = ServerPrograms::dumpProgram();
    // The folder does not exist yet, so the runner has to make it.
    b.outPath = dir.filePath(QStringLiteral("sub"));
    b.dbName = TestDb::databaseName(QStringLiteral("install_src"));
    b.user = server.user;
    b.password = server.password;
    b.host = QStringLiteral("127.0.0.1");
    b.port = server.port;
    b.recordLastBackup = false;
    // --hex-blob writes binary columns as hexadecimal digits, so their bytes do not depend on the
    // character set of the dump file.
    b.setOptions(QStringLiteral("--hex-blob --skip-triggers"));
    QSignalSpy spy(&b, &DBBackuper::backupFinished);
    b.doBackup();
    QVERIFY(spy.wait(30000));
    QVERIFY2(spy.at(0).at(0).toBool(), qPrintable(spy.at(0).at(1).toString()));
    // On success the second argument is the path of the dump, which the restore below takes as its
    // input.
    const QString file = spy.at(0).at(1).toString();
    QVERIFY(file.startsWith(dir.filePath(QStringLiteral("sub/")) + b.dbName + QLatin1Char('_')));
    QVERIFY(file.endsWith(QLatin1String(".sql")));

    // A second, separate database: rows found in it can only have come from the dump.
    TARVO_TEST_DATABASE(target, "install_dst");
    DBRestorer r;
    r.program = ServerPrograms::clientProgram();
    r.dumpFile = file;
    r.user = server.user;
    r.password = server.password;
    r.host = QStringLiteral("127.0.0.1");
    r.port = server.port;
    r.dbName = TestDb::databaseName(QStringLiteral("install_dst"));
    QSignalSpy rspy(&r, &DBRestorer::restoreFinished);
    QSignalSpy rstarted(&r, &DBRestorer::restoreStarted);
    r.doRestore();
    // The started signal is emitted inside doRestore, so it is there before the first wait.
    QCOMPARE(rstarted.count(), 1);
    QVERIFY(rspy.wait(30000));
    QVERIFY2(rspy.at(0).at(0).toBool(), qPrintable(rspy.at(0).at(1).toString()));
    QCOMPARE(rspy.at(0).at(1).toString(), QStringLiteral("OK"));
    QSqlQuery q(target);
    QVERIFY(q.exec(QStringLiteral("SELECT id, name, HEX(data) FROM t ORDER BY id")));
    QVERIFY(q.next());
    QCOMPARE(q.value(1).toString(), QStringLiteral("Ľubomír"));
    QCOMPARE(q.value(2).toString(), QStringLiteral("00FF10"));
    QVERIFY(q.next());
    QCOMPARE(q.value(1).toString(), QStringLiteral("O'Brien"));

    // A wrong password fails with the program's own message.
    r.password = QStringLiteral("wrong");
    rspy.clear();
    r.doRestore();
    QVERIFY(rspy.wait(30000));
    QCOMPARE(rspy.at(0).at(0).toBool(), false);
    QVERIFY(rspy.at(0).at(1).toString().contains(QLatin1String("Access denied")));
    // The program's error block is kept as read.
    QCOMPARE(r.errorText.trimmed(), rspy.at(0).at(1).toString());

    // So is the dump program's.
    b.password = QStringLiteral("wrong");
    spy.clear();
    b.doBackup();
    QVERIFY(spy.wait(30000));
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QVERIFY2(spy.at(0).at(1).toString().contains(QLatin1String("Access denied")), qPrintable(spy.at(0).at(1).toString()));
    QCOMPARE(b.errorText().trimmed(), spy.at(0).at(1).toString());
}

// A backup made with the runner's own options restores a database whose start-up check passes:
// its stored routines and triggers come along with the tables.
void TstInstall::defaultDumpKeepsRoutinesAndTriggers()
{
    TARVO_TEST_DATABASE(db, "install_routines");
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    QSqlQuery q(db);
    QVERIFY2(q.exec(QStringLiteral("CREATE TABLE t (id INT PRIMARY KEY, n INT)")), qPrintable(q.lastError().text()));
    QVERIFY2(q.exec(QStringLiteral("CREATE FUNCTION twice(x INT) RETURNS INT DETERMINISTIC RETURN x * 2")),
             qPrintable(q.lastError().text()));
    // The trigger calls the function, so it can work in the restored database only if both were
    // dumped.
    QVERIFY2(q.exec(QStringLiteral("CREATE TRIGGER t_bi BEFORE INSERT ON t FOR EACH ROW SET NEW.n = twice(NEW.id)")),
             qPrintable(q.lastError().text()));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO t (id) VALUES (21)")));

    QTemporaryDir dir;
    DBBackuper b;
    // The defaults matter here: -R adds the stored routines, --triggers the triggers, and
    // --single-transaction gives a consistent view of transactional tables without locking them.
    // The test does not set options, so that these are the ones used.
    QCOMPARE(b.options(), (QStringList{QStringLiteral("--single-transaction"), QStringLiteral("-R"),
                                       QStringLiteral("--triggers")}));
    b.program = ServerPrograms::dumpProgram();
    b.outPath = dir.path();
    b.dbName = TestDb::databaseName(QStringLiteral("install_routines"));
    b.user = server.user;
    b.password = server.password;
    b.host = QStringLiteral("127.0.0.1");
    b.port = server.port;
    b.recordLastBackup = false;
    QSignalSpy spy(&b, &DBBackuper::backupFinished);
    b.doBackup();
    QVERIFY(spy.wait(30000));
    QVERIFY2(spy.at(0).at(0).toBool(), qPrintable(spy.at(0).at(1).toString()));

    TARVO_TEST_DATABASE(target, "install_routines_back");
    DBRestorer r;
    r.program = ServerPrograms::clientProgram();
    r.dumpFile = spy.at(0).at(1).toString();
    r.user = server.user;
    r.password = server.password;
    r.host = QStringLiteral("127.0.0.1");
    r.port = server.port;
    r.dbName = TestDb::databaseName(QStringLiteral("install_routines_back"));
    QSignalSpy rspy(&r, &DBRestorer::restoreFinished);
    r.doRestore();
    QVERIFY(rspy.wait(30000));
    QVERIFY2(rspy.at(0).at(0).toBool(), qPrintable(rspy.at(0).at(1).toString()));
    QSqlQuery back(target);
    // The function must exist and give 10 for 5. The row 21 must hold 42, the value its trigger
    // stored in the source database.
    QVERIFY2(back.exec(QStringLiteral("SELECT twice(5), (SELECT n FROM t WHERE id = 21)")), qPrintable(back.lastError().text()));
    QVERIFY(back.next());
    QCOMPARE(back.value(0).toInt(), 10);
    QCOMPARE(back.value(1).toInt(), 42);
    // A new row in the restored database shows that the trigger is active there: id 4 must get n =
    // 8.
    QVERIFY(back.exec(QStringLiteral("INSERT INTO t (id) VALUES (4)")));
    QVERIFY(back.exec(QStringLiteral("SELECT n FROM t WHERE id = 4")) && back.next());
    QCOMPARE(back.value(0).toInt(), 8);
}

// A dump with a client command is not allowed to run it: the client runs sandboxed.
void TstInstall::restoreRunsSandboxed()
{
    TARVO_TEST_DATABASE(target, "install_sandbox");
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    QTemporaryDir dir;
    const QString ran = dir.filePath(QStringLiteral("ran"));
    QFile dump(dir.filePath(QStringLiteral("dump.sql")));
    QVERIFY(dump.open(QIODevice::WriteOnly));
    // In the client a line with \! runs a shell command. If that happened, touch would leave the
    // file whose absence is checked below.
    dump.write("CREATE TABLE t (id INT);\n\\! touch " + QFile::encodeName(ran) + "\nINSERT INTO t VALUES (1);\n");
    dump.close();
    DBRestorer r;
    r.program = ServerPrograms::clientProgram();
    r.dumpFile = dump.fileName();
    r.user = server.user;
    r.password = server.password;
    r.host = QStringLiteral("127.0.0.1");
    r.port = server.port;
    r.dbName = TestDb::databaseName(QStringLiteral("install_sandbox"));
    QSignalSpy spy(&r, &DBRestorer::restoreFinished);
    r.doRestore();
    QVERIFY(spy.wait(30000));
    QVERIFY(!QFile::exists(ran));
    // The forbidden command makes the whole restore a failure, so a dump is not reported as
    // restored when part of it was refused.
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QVERIFY2(spy.at(0).at(1).toString().contains(QLatin1String("sandbox")), qPrintable(spy.at(0).at(1).toString()));
}

// The account's password reaches the server as written whether or not the server treats a
// backslash as an escape.
void TstInstall::accountScriptQuotes_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("mode");
    // Four passwords in two server modes give eight rows. The mode is part of the row's name, so a
    // failure tells which one it was.
    for (const char *mode : {"", "NO_BACKSLASH_ESCAPES"}) {
        QTest::addRow("quote, %s", mode) << QStringLiteral("it's") << QString::fromLatin1(mode);
        QTest::addRow("backslash and quote, %s", mode) << QStringLiteral("s3cr\\'et\\x") << QString::fromLatin1(mode);
        QTest::addRow("trailing backslash, %s", mode) << QStringLiteral("end\\") << QString::fromLatin1(mode);
        QTest::addRow("quote and semicolon, %s", mode) << QStringLiteral("a'; DROP USER x; --") << QString::fromLatin1(mode);
    }
}

void TstInstall::accountScriptQuotes()
{
    QFETCH(QString, password);
    QFETCH(QString, mode);
    QCOMPARE(ServerSetup::sqlText(QStringLiteral("o'k\\")), QStringLiteral("'o''k\\'"));
    // The literal as the account script writes it, read back by the server in that mode.
    TARVO_TEST_DATABASE(db, "install_quotes");
    const QString script = ServerSetup::accountScript(QStringLiteral("u"), password);
    QVERIFY(script.startsWith(QLatin1String("SET SESSION sql_mode")));
    const QString literal = ServerSetup::sqlText(password);
    QVERIFY(script.contains(QStringLiteral("IDENTIFIED BY %1;\n").arg(literal)));
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SET SESSION sql_mode = '%1'").arg(mode)));
    // Only the first line of the script is run, the one that sets the mode. It comes after the
    // row's own mode and must make the literal readable whichever that was.
    QVERIFY2(q.exec(script.section(QLatin1Char('\n'), 0, 0)), qPrintable(q.lastError().text()));
    QVERIFY2(q.exec(QStringLiteral("SELECT %1").arg(literal)) && q.next(), qPrintable(q.lastError().text()));
    QCOMPARE(q.value(0).toString(), password);
}

// A new server: data folder initialised, the administrator's option file edited line by line
// (comments, includes and lists kept), the service started on the first free candidate port
// (a busy one is passed over), and the installation's account able to log in over TCP.
void TstInstall::databaseServiceFromNothing()
{
    QTemporaryDir dir(QStringLiteral("/tmp/tsi.XXXXXX"));   // short: the socket path is limited
    QVERIFY(dir.isValid());
    // Declared after the folder and so destroyed before it: a server still running at the end is
    // stopped before its data folder is deleted.
    ProcessServices services;
    ServiceControl::setInstance(&services);
    ServerSetup setup(dir.filePath(QStringLiteral("bin/server")), dir.path());
    // Holds its port for the whole test, so the first of the two candidates cannot be used.
    QTcpServer busy;
    QVERIFY(busy.listen(QHostAddress::Any, 0));
    const quint16 port = testFreePort();
    setup.dbPorts = {busy.serverPort(), port};
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("conf.d"))));
    {
        QFile inc(dir.filePath(QStringLiteral("conf.d/extra.cnf")));
        QVERIFY(inc.open(QIODevice::WriteOnly));
        inc.write("[mysqld]\nmax_connections=77\n");
        QFile ini(setup.dbOptionFile());
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // Both sections carry a port that has to be replaced, one written with blanks around the
        // equals sign. The sql_mode list, the comments and the includedir line must come through
        // unchanged.
        ini.write("# Tarvo database server\n[client]\nport=1\n\n[mysqld]\n# kept comment\n"
                  "sql_mode=STRICT_TRANS_TABLES,NO_ZERO_DATE,NO_ENGINE_SUBSTITUTION,NO_BACKSLASH_ESCAPES\nport = 2\n"
                  "character-set-server=utf8mb4\n\n!includedir " + QFile::encodeName(dir.filePath(QStringLiteral("conf.d"))) + "\n");
    }
    // The installation's account cannot be made: the service started for it is stopped and
    // removed and the new data folder goes, so the next try makes both again.
    setup.setDatabaseAccount(QStringLiteral("no such user"), QStringLiteral("x"));
    // The 0 given means no preferred port, and the 0 returned means failure. The reason is in
    // lastError.
    QCOMPARE(setup.installDBService(QStringLiteral("TARVODB"), 0), quint16(0));
    QVERIFY2(setup.lastError().contains(QStringLiteral("database user name")), qPrintable(setup.lastError()));
    QVERIFY(!services.isInstalled(QStringLiteral("TARVODB")));
    QVERIFY(!services.isRunning(QStringLiteral("TARVODB")));
    QVERIFY(!QFileInfo::exists(setup.dbDataFolder()));
    // The option file was there before the installation, so the clean-up leaves it.
    QVERIFY(QFileInfo::exists(setup.dbOptionFile()));

    setup.setDatabaseAccount(QStringLiteral("tarvo"), QStringLiteral("s3cr'et\\x"));
    // The same object is used after the failure, and the second candidate is returned because the
    // first is still busy.
    QCOMPARE(setup.installDBService(QStringLiteral("TARVODB"), 0), port);
    QVERIFY(services.isRunning(QStringLiteral("TARVODB")));
    // The server accepts --defaults-file only as its first argument, so its place in the list
    // matters.
    QCOMPARE(services.definitions.value(QStringLiteral("TARVODB")).arguments.first(),
             QStringLiteral("--defaults-file=") + setup.dbOptionFile());
    QFile ini(setup.dbOptionFile());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    // The client's port=1 was changed on its own line, with the comment and the section heading
    // above it kept.
    QVERIFY(text.startsWith("# Tarvo database server\n[client]\nport=" + QByteArray::number(port) + "\n"));
    QVERIFY(text.contains("# kept comment\n"));
    QVERIFY(text.contains("!includedir "));
    // One for each section: the mysqld line "port = 2" was rewritten without blanks, and no
    // further port line was added.
    QCOMPARE(text.count("port="), 2);
    // What the server reads: the kept lines, the included file and the new keys.
    QProcess print;
    // my_print_defaults reads option files as the server does and prints the mysqld group as
    // arguments, so max_connections=77 shows that the included folder is still followed.
    print.start(QStringLiteral("my_print_defaults"), {QStringLiteral("--defaults-file=") + setup.dbOptionFile(),
                                                       QStringLiteral("mysqld")});
    QVERIFY(print.waitForFinished(30000));
    const QStringList printed = QString::fromUtf8(print.readAllStandardOutput()).split(QLatin1Char('\n'));
    QVERIFY(printed.contains(QStringLiteral("--sql_mode=STRICT_TRANS_TABLES,NO_ZERO_DATE,NO_ENGINE_SUBSTITUTION,NO_BACKSLASH_ESCAPES")));
    QVERIFY(printed.contains(QStringLiteral("--max_connections=77")));
    QVERIFY(printed.contains(QStringLiteral("--port=%1").arg(port)));
    QVERIFY(printed.contains(QStringLiteral("--datadir=") + dir.filePath(QStringLiteral("db"))));
    // The file already had this key, so the installation must not add a second one.
    QCOMPARE(printed.filter(QStringLiteral("--character-set-server")).size(), 1);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("newserver"));
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(port);
        db.setUserName(QStringLiteral("tarvo"));
        db.setPassword(QStringLiteral("s3cr'et\\x"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery q(db);
        // Asked of the running server: the character set comes from the option file and the 77
        // from the included one.
        QVERIFY(q.exec(QStringLiteral("SELECT @@character_set_server, @@max_connections")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("utf8mb4"));
        QCOMPARE(q.value(1).toInt(), 77);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newserver"));
    // Installed already: nothing is done.
    QCOMPARE(setup.installDBService(QStringLiteral("TARVODB"), 0), quint16(0));
    QCOMPARE(setup.lastError(), QStringLiteral("Service is already installed!"));
    ServiceControl::setInstance(nullptr);
}

// A preferred port that is also a default one is tried in its own turn again; every failed
// start removes the service before the next try.
void TstInstall::preferredPortTriedAgainAmongDefaults()
{
    QTemporaryDir dir(QStringLiteral("/tmp/tsp.XXXXXX"));
    QVERIFY(dir.isValid());
    // Each start is refused; the port it would have used is the one in the option file.
    struct Refusing : ProcessServices
    {
        QString optionFile;
        QList<quint16> tries;
        bool start(const QString &, QString *error) override
        {
            OptionFileEditor e;
            // Read at the moment of the start, so the list also proves that the port was written
            // to the file beforehand. A file that cannot be loaded would show as 0.
            tries << (e.load(optionFile) ? e.value(QStringLiteral("mysqld"), QStringLiteral("port")).toUShort() : 0);
            if (error)
                *error = QStringLiteral("refused");
            return false;
        }
    } services;
    ServiceControl::setInstance(&services);
    ServerSetup setup(dir.filePath(QStringLiteral("bin/server")), dir.path());
    services.optionFile = setup.dbOptionFile();
    // Both are asked for in one call because the test needs two different ports.
    const QList<quint16> ports = testFreePorts(2);
    setup.dbPorts = {ports.at(0), ports.at(1)};
    QCOMPARE(setup.installDBService(QStringLiteral("TARVODB"), ports.at(0)), quint16(0));
    ServiceControl::setInstance(nullptr);
    // The first port is tried once as the preferred one and once more as the first default, then
    // the second default follows: three tries in all.
    QCOMPARE(services.tries, QList<quint16>({ports.at(0), ports.at(0), ports.at(1)}));
    QCOMPARE(setup.lastError(), QStringLiteral("Service is installed, but not running!"));
    QVERIFY(!services.isInstalled(QStringLiteral("TARVODB")));
}

// The dump is written as ".part", owner-only, and named only after success; the settings store
// gets the time in Unix seconds. A failed dump leaves no file at all.
void TstInstall::backupFileOnlyOnSuccess()
{
    TARVO_TEST_DATABASE(db, "install_bak");
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    // A successful backup writes its file name and time to this table. Recording is on by default,
    // which is why other tests switch it off.
    QVERIFY(TestDb::execScript(db, QStringLiteral("CREATE TABLE vars (name VARCHAR(64) PRIMARY KEY, value TEXT);\n")));
    QTemporaryDir dir;
    // Makes a fresh runner for each call and gives back the signal's arguments, or an empty list
    // when there was no report in time or more than one.
    auto run = [&](const QString &database) {
        DBBackuper b;
        b.program = ServerPrograms::dumpProgram();
        b.outPath = dir.path();
        b.dbName = database;
        b.user = server.user;
        b.password = server.password;
        b.host = QStringLiteral("127.0.0.1");
        b.port = server.port;
        QSignalSpy spy(&b, &DBBackuper::backupFinished);
        b.doBackup();
        if (!spy.wait(30000) || spy.size() != 1)
            return QVariantList();
        return spy.first();
    };
    const QVariantList failed = run(QStringLiteral("no_such_database_x"));
    QCOMPARE(failed.value(0).toBool(), false);
    // value(0) of an empty list is also false, so the message is what proves that a failure was
    // really reported.
    QVERIFY(!failed.value(1).toString().isEmpty());
    // The folder must be empty, so the unfinished ".part" file has been removed as well.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());

    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const QVariantList ok = run(TestDb::databaseName(QStringLiteral("install_bak")));
    QVERIFY2(ok.value(0).toBool(), qPrintable(ok.value(1).toString()));
    const QString file = ok.value(1).toString();
    // Exactly one file under its final name: no ".part" is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()});
    QCOMPARE(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    QSqlQuery q(db);
    // Sorted by name, so the row with the file name comes first and the one with the time second.
    QVERIFY(q.exec(QStringLiteral("SELECT name, value FROM vars ORDER BY name")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("lastBackup.file"));
    QCOMPARE(q.value(1).toString(), QFileInfo(file).fileName());
    QVERIFY(q.next());
    // The time must lie between the start of the run and 60 seconds later; a value in milliseconds
    // would be far too large.
    QVERIFY(q.value(1).toLongLong() >= before && q.value(1).toLongLong() <= before + 60);
}

void TstInstall::updateScripts_data()
{
    QTest::addColumn<QStringList>("scripts");
    QTest::addColumn<int>("badDigest"); // index of a script listed with a wrong digest, or -1
    QTest::addColumn<int>("noDigest");  // index of a script listed without a digest, or -1
    QTest::addColumn<bool>("success");
    QTest::addColumn<QStringList>("tables"); // tables present afterwards
    QTest::addColumn<QString>("message");
    // The second script fills a table made by the first, so the run succeeds only in the given
    // order.
    QTest::newRow("two in order") << QStringList{"CREATE TABLE u1 (id INT);", "INSERT INTO u1 VALUES (1); CREATE TABLE u2 (id INT);"}
                                  << -1 << -1 << true << QStringList{"u1", "u2"} << "Všetky aktualizácie boli aplikované";
    // Scripts are not undone: u1 from the first one remains when the second fails, and the message
    // names the missing table.
    QTest::newRow("second fails, first stays") << QStringList{"CREATE TABLE u1 (id INT);", "INSERT INTO missing VALUES (1);"}
                                               << -1 << -1 << false << QStringList{"u1"} << "missing";
    // The CREATE TABLE stands before the shell command, yet no table may exist afterwards. The
    // script is refused as a whole before its first statement runs.
    QTest::newRow("shell escape refused") << QStringList{"CREATE TABLE u1 (id INT);\n\\! touch /tmp/tarvo-owned\n"}
                                          << -1 << -1 << false << QStringList() << "refused";
    QTest::newRow("digest mismatch never runs") << QStringList{"CREATE TABLE u1 (id INT);"} << 0 << -1 << false << QStringList()
                                                << "digest";
    // One entry listed without a digest (its size alone says nothing of its origin): the run
    // does not start, not even the verified script before it.
    QTest::newRow("no digest, nothing runs") << QStringList{"CREATE TABLE u1 (id INT);", "CREATE TABLE u2 (id INT);"} << -1 << 1
                                             << false << QStringList() << "gives no digest";
}

void TstInstall::updateScripts()
{
    QFETCH(QStringList, scripts);
    QFETCH(int, badDigest);
    QFETCH(int, noDigest);
    QFETCH(bool, success);
    QFETCH(QStringList, tables);
    QFETCH(QString, message);
    TARVO_TEST_DATABASE(db, "install_upd");
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    QTemporaryDir dir;
    QList<DlUpdFile> files;
    for (int i = 0; i < scripts.size(); ++i) {
        DlUpdFile f;
        f.localPath = dir.filePath(QStringLiteral("%1.sql").arg(i));
        QFile out(f.localPath);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(scripts.at(i).toUtf8());
        out.close();
        // The wrong digest has the 64 digits of a real one, so it is the comparison with the
        // file's content that has to refuse it.
        f.sha256 = i == badDigest ? QString(64, QLatin1Char('0'))
                                  : QString::fromLatin1(QCryptographicHash::hash(scripts.at(i).toUtf8(), QCryptographicHash::Sha256).toHex());
        // The digest is replaced by the correct size, which must not be enough to let the script
        // run.
        if (i == noDigest) {
            f.sha256.clear();
            f.size = scripts.at(i).toUtf8().size();
        }
        files << f;
    }
    DBUpdater u;
    u.program = ServerPrograms::clientProgram();
    u.user = server.user;
    u.password = server.password;
    u.host = QStringLiteral("127.0.0.1");
    u.port = server.port;
    u.dbName = TestDb::databaseName(QStringLiteral("install_upd"));
    QSignalSpy progress(&u, &DBUpdater::updateProgress);
    QSignalSpy done(&u, &DBUpdater::updateFinished);
    u.startUpdate(files);
    // The scripts run one after the other in the background, so the wait covers the whole list and
    // not just one script.
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
    QCOMPARE(done.first().at(0).toBool(), success);
    // Only a part of the message is compared, because the rest can be the client program's own
    // wording.
    QVERIFY2(done.first().at(1).toString().contains(message), qPrintable(done.first().at(1).toString()));
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SHOW TABLES")));
    QStringList present;
    while (q.next())
        present << q.value(0).toString();
    // Sorted, so the comparison does not depend on the order in which the server lists its tables.
    present.sort();
    QCOMPARE(present, tables);
    // The file that the shell command in the third row would have made; it is looked for after
    // every row.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/tarvo-owned")));
    // On success there is one progress signal for each script.
    if (success)
        QCOMPARE(progress.size(), scripts.size());
    // No progress at all means that the digests of the whole list were looked at before the first
    // script was run.
    if (noDigest >= 0)
        QCOMPARE(progress.size(), 0);
}

QTEST_GUILESS_MAIN(TstInstall)
#include "tst_install.moc"
