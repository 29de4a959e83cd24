/*
 * Checks the install layer in two ways: pure rules (private option file, service names, unit text
 * quoting, rejected backup settings) and one real dump and restore against a database server. The
 * rule tests touch no server; the two table-driven ones take their rows from the matching _data()
 * slot. The round trip takes the file path reported by the backup's finished signal and hands it
 * to the restorer, so a failed dump ends the test before any restore. Results of both workers are
 * read through signal spies as a success flag followed by a text.
 */
#include "dbbackuper.h"
#include "dbrestorer.h"
#include "serverprograms.h"
#include "servicecontrol.h"
#include "testdatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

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
    void dumpAndRestoreRoundTrip();
};

// The option file carries a password, so the test covers its content, its access rights and its
// lifetime. The inner block exists to end the object's life while the path is still known outside
// it.
void TstInstall::optionFileIsPrivateAndQuoted()
{
    QString path;
    {
        // The password holds the characters that need care in an option file: a quote, a
        // backslash, a space and '#', which would begin a comment if the value were not quoted.
        ClientOptionFile f(QStringLiteral("127.0.0.1"), 3366, QStringLiteral("tarvo"), QStringLiteral("p\"a\\ss word#"));
        QVERIFY(f.isValid());
        path = f.path();
        QCOMPARE(f.argument(), QStringLiteral("--defaults-extra-file=") + path);
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QVERIFY(QFileInfo(path).permissions() & QFileDevice::ReadOwner);
        QCOMPARE(QFileInfo(path).permissions() & others, QFileDevice::Permissions());
        // The folder around the file must be closed to group and others as well, not just the
        // file.
        QCOMPARE(QFileInfo(QFileInfo(path).absolutePath()).permissions() & others, QFileDevice::Permissions());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.startsWith(QLatin1String("[client]\n")));
        // Expected escaping of p"a\ss word#: the quote becomes \" and the backslash is doubled,
        // while the space and '#' stay as they are inside the quotes.
        QVERIFY(text.contains(QLatin1String("password=\"p\\\"a\\\\ss word#\"\n")));
        QVERIFY(text.contains(QLatin1String("port=3366\n")));
    }
    // The object is gone here, and the file must have gone with it, so no password stays on disk.
    QVERIFY(!QFileInfo::exists(path));
}

void TstInstall::serviceNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("database") << "TARVODB" << true;
    QTest::newRow("service") << "Virto" << true;
    // Dots and dashes are allowed, so "../x" below is refused because of its slash and not because
    // of its dots.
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

// systemd expands % specifiers and $ variables in a command line and splits it at spaces. The
// argument 50%$HOME"x must therefore come out as "50%%$$HOME\"x", and the program path with a
// space must stay one quoted word.
void TstInstall::unitTextQuotesEveryWord()
{
    ServiceControl::Definition d;
    d.name = QStringLiteral("Virto");
    d.program = QStringLiteral("/opt/tarvo 2/Virto");
    d.arguments = {QStringLiteral("-e"), QStringLiteral("50%$HOME\"x")};
    d.environment.insert(QStringLiteral("VIRTO_DATA_DIR"), QStringLiteral("/var/lib/tarvo"));
    const QString text = SystemdServiceControl::unitText(d);
    QVERIFY(text.contains(QLatin1String("ExecStart=\"/opt/tarvo 2/Virto\" \"-e\" \"50%%$$HOME\\\"x\"\n")));
    QVERIFY(text.contains(QLatin1String("Environment=\"VIRTO_DATA_DIR=/var/lib/tarvo\"\n")));
    QVERIFY(text.contains(QLatin1String("WantedBy=multi-user.target")));
}

// A row breaks a single setting and keeps the others usable, so the expected message can come from
// just one check.
void TstInstall::backupChecks_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("message");
    // The real dump program lets the later rows get past the program check and reach the one they
    // are meant for.
    const QString dump = ServerPrograms::dumpProgram();
    QTest::newRow("no program") << "/nonexistent/dump" << "u" << "d" << "This is not a file '/nonexistent/dump'!";
    QTest::newRow("no user") << dump << "" << "d" << "Username is required!";
    QTest::newRow("no database") << dump << "u" << "" << "Database name is required!";
    // A name that starts with dashes would be read by the dump program as an option, here one that
    // dumps the whole server.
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
    b.database = database;
    b.outputFolder = dir.path();
    // Refused settings are reported before doBackup() returns, which is why the spy is created
    // earlier and its count is compared without waiting.
    b.doBackup();
    QVERIFY(b.isFinished());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QCOMPARE(spy.at(0).at(1).toString(), message);
}

// A dump of one database read back into another through the client program.
void TstInstall::dumpAndRestoreRoundTrip()
{
    TARVO_TEST_DATABASE(db, "install_src");
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    // The rows hold what a dump can easily spoil: a non-ASCII letter, an apostrophe, a blob with a
    // zero byte and 0xff, and a NULL.
    QVERIFY(TestDb::execScript(db, QStringLiteral(
        "CREATE TABLE t (id INT PRIMARY KEY, name VARCHAR(40), data BLOB);\n"
        "INSERT INTO t VALUES (1, 'Ľubomír', x'00ff10'), (2, 'O''Brien', NULL);\n")));
    QTemporaryDir dir;
    DBBackuper b;
    b.program = ServerPrograms::dumpProgram();
    // The test does not create "sub", so a successful backup also shows that a missing output
    // folder gets created.
    b.outputFolder = dir.filePath(QStringLiteral("sub"));
    b.database = TestDb::databaseName(QStringLiteral("install_src"));
    b.user = server.user;
    b.password = server.password;
    b.host = QStringLiteral("127.0.0.1");
    b.port = server.port;
    b.recordLastBackup = false;
    b.setOptions(QStringLiteral("--hex-blob --skip-triggers"));
    QSignalSpy spy(&b, &DBBackuper::backupFinished);
    b.doBackup();
    // wait() sees only emissions made after it is called, so the test relies on a started backup
    // reporting from the event loop and not from inside doBackup().
    QVERIFY(spy.wait(30000));
    QVERIFY2(spy.at(0).at(0).toBool(), qPrintable(spy.at(0).at(1).toString()));
    // On success the second signal argument is the path of the dump; on failure it is the error
    // text, as the line above uses it.
    const QString file = spy.at(0).at(1).toString();
    QVERIFY(file.startsWith(dir.filePath(QStringLiteral("sub/")) + b.database + QLatin1Char('_')));
    QVERIFY(file.endsWith(QLatin1String(".sql")));

    // A second, separate database: rows found here can only have come from the dump.
    TARVO_TEST_DATABASE(target, "install_dst");
    DBRestorer r;
    r.program = ServerPrograms::clientProgram();
    r.file = file;
    r.user = server.user;
    r.password = server.password;
    r.host = QStringLiteral("127.0.0.1");
    r.port = server.port;
    r.database = TestDb::databaseName(QStringLiteral("install_dst"));
    QSignalSpy rspy(&r, &DBRestorer::restoreFinished);
    r.doRestore();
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
    // Without clearing, at(0) would still be the earlier successful restore.
    rspy.clear();
    r.doRestore();
    QVERIFY(rspy.wait(30000));
    QCOMPARE(rspy.at(0).at(0).toBool(), false);
    QVERIFY(rspy.at(0).at(1).toString().contains(QLatin1String("Access denied")));
}

// No GUI is needed, but the core application this macro creates supplies the event loop that
// spy.wait() runs on.
QTEST_GUILESS_MAIN(TstInstall)
#include "tst_install.moc"
