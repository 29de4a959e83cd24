#include "testdatabase.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// The harness itself: a private server per run, one database per test, utf8mb4 and a pinned
// time zone shared by the process and the server.
class TestDatabaseHarness : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void freshDatabase();
    void strayTriggerBackupDoesNotBlockTheNextCreate();
    void timeZonePinned();
    void serverEnvOfAFolderWithASpace();
};

void TestDatabaseHarness::freshDatabase()
{
    TARVO_TEST_DATABASE(db, "harness");
    QSqlQuery q(db);
    QVERIFY(q.exec("SELECT DATABASE(), @@character_set_database"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), TestDb::databaseName("harness"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("utf8mb4"));

    QVERIFY(q.exec("CREATE TABLE t (name VARCHAR(20))"));
    QVERIFY(q.prepare("INSERT INTO t VALUES (?)"));
    q.addBindValue(QStringLiteral("Ľuboš Šťastný 😀"));
    QVERIFY(q.exec());
    QVERIFY(q.exec("SELECT name FROM t"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("Ľuboš Šťastný 😀"));

    // A second create() starts empty again.
    db.close();
    TARVO_TEST_DATABASE(db2, "harness");
    QSqlQuery q2(db2);
    QVERIFY(q2.exec("SHOW TABLES"));
    QVERIFY(!q2.next());
}

// The server leaves a trigger file's backup in a database's folder now and then; its drop then
// fails with errno 39 and every later create() of that name failed.
void TestDatabaseHarness::strayTriggerBackupDoesNotBlockTheNextCreate()
{
    TARVO_TEST_DATABASE(db, "harness_stray");
    QSqlQuery q(db);
    QVERIFY(q.exec("CREATE TABLE inters_data (id INT)"));
    QVERIFY(q.exec("SELECT @@datadir"));
    QVERIFY(q.next());
    const QString folder = QDir(q.value(0).toString()).filePath(TestDb::databaseName("harness_stray"));
    QFile stray(QDir(folder).filePath(QStringLiteral("inters_data.TRG-")));
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.write("TYPE=TRIGGERS\n");
    stray.close();
    db.close();

    QSqlDatabase db2 = TestDb::create(QStringLiteral("harness_stray"));
    QVERIFY2(db2.isOpen(), qPrintable(TestDb::lastError()));
    QVERIFY(!stray.exists());
    QSqlQuery q2(db2);
    QVERIFY(q2.exec("SHOW TABLES"));
    QVERIFY(!q2.next());
}

void TestDatabaseHarness::timeZonePinned()
{
    TARVO_TEST_DATABASE(db, "harness_tz");
    QSqlQuery q(db);
    // Local midnight of a day in summer time, as the process and as the server see it.
    const QDateTime midnight(QDate(2026, 7, 1), QTime(0, 0));
    QVERIFY(q.exec(QStringLiteral("SELECT UNIX_TIMESTAMP('2026-07-01 00:00:00')")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toLongLong(), midnight.toSecsSinceEpoch());
}

// A server started in a folder whose path has a space and a quote (a clone in "Tom's projects"),
// its socket in a temporary folder with a space: the shell and the tests read the same values
// from server.env, a client reaches the server through them, and a second start of the folder
// keeps its port and socket folder.
void TestDatabaseHarness::serverEnvOfAFolderWithASpace()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString dir = tmp.filePath(QStringLiteral("Tom's projects/tarvo/db"));
    const QString sockets = tmp.filePath(QStringLiteral("tmp dir"));
    QVERIFY(QDir().mkpath(sockets));
    const QString script = qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/scripts/mariadb.sh");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), sockets);
    env.insert(QStringLiteral("TARVO_DB_NAME"), QStringLiteral("spaced"));
    env.remove(QStringLiteral("TARVO_DB_PORT"));
    const auto run = [&](const QString &program, const QStringList &args, QByteArray *out = nullptr) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, args);
        const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (out)
            *out = p.readAllStandardOutput();
        if (!ok)
            qWarning().noquote() << program << args << p.readAllStandardError();
        return ok;
    };
    QVERIFY(run(script, {QStringLiteral("start"), dir}));
    auto stop = qScopeGuard([&] { run(script, {QStringLiteral("stop"), dir}); });

    const QString file = dir + QStringLiteral("/server.env");
    const QHash<QString, QString> read = TestDb::readEnvFile(file);
    const QStringList keys = read.keys();
    QCOMPARE(keys.size(), 9);
    QByteArray shellOut;
    QVERIFY(run(QStringLiteral("bash"),
                QStringList{QStringLiteral("-c"), QStringLiteral(". \"$1\" && shift && for k; do printf '%s\\0' \"${!k}\"; done"),
                            QStringLiteral("_"), file} + keys,
                &shellOut));
    const QList<QByteArray> shell = shellOut.split('\0');
    QCOMPARE(shell.size(), keys.size() + 1);
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(QString::fromUtf8(shell.at(i)), read.value(keys.at(i)));
    QCOMPARE(read.value(QStringLiteral("TARVO_DB_PASSWORD_FILE")), dir + QStringLiteral("/password"));
    QVERIFY2(read.value(QStringLiteral("TARVO_DB_SOCKET")).startsWith(sockets + QLatin1Char('/')),
             qPrintable(read.value(QStringLiteral("TARVO_DB_SOCKET"))));

    {
        QFile password(read.value(QStringLiteral("TARVO_DB_PASSWORD_FILE")));
        QVERIFY(password.open(QIODevice::ReadOnly));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("spaced"));
        db.setHostName(QStringLiteral("localhost"));
        db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + read.value(QStringLiteral("TARVO_DB_SOCKET")));
        db.setUserName(read.value(QStringLiteral("TARVO_DB_USER")));
        db.setPassword(QString::fromUtf8(password.readAll()));
        db.setDatabaseName(read.value(QStringLiteral("TARVO_DB_NAME")));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("spaced"));

    QVERIFY(run(script, {QStringLiteral("status"), dir}));
    QVERIFY(run(script, {QStringLiteral("stop"), dir}));
    QVERIFY(run(script, {QStringLiteral("start"), dir}));
    const QHash<QString, QString> again = TestDb::readEnvFile(file);
    QCOMPARE(again.value(QStringLiteral("TARVO_DB_PORT")), read.value(QStringLiteral("TARVO_DB_PORT")));
    QCOMPARE(again.value(QStringLiteral("TARVO_DB_SOCKET_DIR")), read.value(QStringLiteral("TARVO_DB_SOCKET_DIR")));
}

QTEST_GUILESS_MAIN(TestDatabaseHarness)
#include "tst_testdatabase.moc"
