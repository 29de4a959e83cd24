// Baldor against two private MariaDB servers: the test run's one as the local server and one of
// its own as the hosting server with the schema cdb_t1 reached as user u_t1.
#include "baldorwidget.h"
#include "dbrestorer.h"
#include "schemasetup.h"
#include "serverprograms.h"
#include "testdatabase.h"
#include "uiservices.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMutex>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Guards g_log, since Qt calls a message handler on whichever thread logs.
QMutex g_logLock;
// Log texts of the whole run, without type or time. restorerOfTheTool reads a slice of it and
// cleanupTestCase searches all of it for passwords.
QStringList g_log;
QtMessageHandler g_previous = nullptr;

// Keeps the text, then hands the message to the handler that was installed before. The inner block
// frees the lock first, so that handler's output never runs while other threads wait for g_log.
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        QMutexLocker locker(&g_logLock);
        g_log << text;
    }
    g_previous(type, context, text);
}

const QString hostedPassword = QStringLiteral("Hosted-pass1");

} // namespace

// Qt Test runs the slots in the order declared, and they build on each other: setScheme opens the
// hosted schema that the migrations need, and the rows a migration leaves behind are what the next
// tests start from. A slot that is moved or run alone may find other data than it expects.
class TestBaldor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void setScheme();
    void fixDump_data();
    void fixDump();
    void migrateLocalToHosted();
    void migrateHostedToLocal();
    void versionMismatch();
    void failingImportRestoresTheTarget();
    void blankDumpKeepsTheTarget_data();
    void blankDumpKeepsTheTarget();
    void restorerOfTheTool();
    void plainDumpOwnerOnly();

private:
    bool startHostedServer(QString *error);
    bool runMigration(QPushButton *button);
    QString hostedScalar(const QString &sql);
    QString localScalar(const QString &sql);

    // The test's own connections to both databases, apart from those the widget holds, so results
    // are read independently of the code under test.
    QSqlDatabase local;
    QSqlDatabase hosted;
    TestDb::Server server;
    // Holds the hosted server's folder, the dump wrapper with its mark files and the settings
    // file.
    QTemporaryDir work;
    // Stays empty until startHostedServer runs. cleanupTestCase takes that as the sign that there
    // is no server to stop.
    QString hostedDir;
    int hostedPort = 0;
    // Held by pointer, so it can be built after the servers are up and destroyed before they stop.
    std::unique_ptr<BaldorWidget> widget;
    // Supplies the queued answers for file and button questions and records the messages, so no
    // dialog has to be operated by hand.
    RecordingUiServices ui;
};

// Starts the second server through the project's script in a folder of its own, reads the port
// back from the file server.env there and opens the test's connection to it. A script or
// connection that fails leaves its text in `error`.
bool TestBaldor::startHostedServer(QString *error)
{
    hostedDir = work.filePath(QStringLiteral("hosted"));
    QDir().mkpath(hostedDir);
    QFile pw(hostedDir + QStringLiteral("/password"));
    if (!pw.open(QIODevice::WriteOnly) || pw.write(hostedPassword.toUtf8()) < 0)
        return false;
    // Closing flushes the password to disk before the script is started.
    pw.close();
    pw.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVO_DB_NAME"), QStringLiteral("cdb_t1"));
    env.insert(QStringLiteral("TARVO_DB_USER"), QStringLiteral("u_t1"));
    // The child must not inherit a port set for the test run. The one really in use is read from
    // server.env below.
    env.remove(QStringLiteral("TARVO_DB_PORT"));
    script.setProcessEnvironment(env);
    script.start(qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/scripts/mariadb.sh"),
                 {QStringLiteral("start"), hostedDir});
    // Also false when the script cannot be started or takes longer than two minutes.
    if (!script.waitForFinished(120000) || script.exitCode() != 0) {
        *error = QString::fromUtf8(script.readAllStandardError());
        return false;
    }
    // Plain KEY=value lines without a section are top-level keys in the INI format, so QSettings
    // can read the file.
    QSettings envFile(hostedDir + QStringLiteral("/server.env"), QSettings::IniFormat);
    hostedPort = envFile.value(QStringLiteral("TARVO_DB_PORT")).toInt();
    hosted = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("test_hosted"));
    // The numeric address makes the client library use TCP and the port. With "localhost" it would
    // take the local socket, which could lead to another server.
    hosted.setHostName(QStringLiteral("127.0.0.1"));
    hosted.setPort(hostedPort);
    hosted.setDatabaseName(QStringLiteral("cdb_t1"));
    hosted.setUserName(QStringLiteral("u_t1"));
    hosted.setPassword(hostedPassword);
    if (!hosted.open()) {
        *error = hosted.lastError().text();
        return false;
    }
    return true;
}

void TestBaldor::initTestCase()
{
    // Installed before anything else, so the password search at the end also covers what the setup
    // logs.
    g_previous = qInstallMessageHandler(recordMessage);
    local = TestDb::create(QStringLiteral("baldor_local"));
    if (!local.isOpen()) {
        // Without a database the run is skipped, unless the environment demands one. Then it is a
        // failure.
        if (TestDb::mustHaveDatabase())
            QFAIL(qPrintable(TestDb::lastError()));
        QSKIP(qPrintable(TestDb::lastError()));
    }
    QVERIFY(TestDb::server(&server));
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(local, &error), qPrintable(error));
    QVERIFY2(startHostedServer(&error), qPrintable(error));
    QVERIFY2(SchemaSetup::createCurrent(hosted, &error), qPrintable(error));
    // Each side gets a person the other lacks, so the names found after a migration tell whose
    // data is there.
    QVERIFY(TestDb::exec(local, "INSERT INTO people (uid, pid, name, surname, status) VALUES (1, 7, 'Local', 'Person', 1)"));
    // The two sides get different values under one name, which shows whether a migration keeps the
    // target's setting. The update clause covers a schema that already has the row.
    QVERIFY(TestDb::exec(local, "INSERT INTO vars (name, value) VALUES ('server.url', 'local-url') "
                                "ON DUPLICATE KEY UPDATE value = VALUES(value)"));
    QVERIFY(TestDb::exec(hosted, "INSERT INTO people (uid, pid, name, surname, status) VALUES (9, 99, 'Hosted', 'Only', 1)"));
    QVERIFY(TestDb::exec(hosted, "INSERT INTO vars (name, value) VALUES ('server.url', 'hosted-url') "
                                 "ON DUPLICATE KEY UPDATE value = VALUES(value)"));
    // The migrations need equal versions on both sides. versionMismatch breaks this on purpose and
    // repairs it at its end.
    QCOMPARE(localScalar("SELECT value FROM vars WHERE name = 'ver_db'"), hostedScalar("SELECT value FROM vars WHERE name = 'ver_db'"));

    // A dump program that writes down its command line and, for the local database while the
    // file "break" exists, leaves a statement the import refuses at the end of its dump; while
    // the file "blank" exists, the dump holds only as many blanks as that file says.
    const QString wrapper = work.filePath(QStringLiteral("dump.sh"));
    QFile w(wrapper);
    QVERIFY(w.open(QIODevice::WriteOnly));
    // %1 is the work folder, %2 the real dump program and %3 the local database. The real program
    // always runs first and its failure is passed on. The last argument is taken as the database
    // name, so the marks spoil dumps of the local database only and the hosted one's safety dump
    // stays whole. The file to spoil is found through the --result-file= argument.
    w.write(QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1/commands'\n'%2' \"$@\" || exit $?\nfor a; do last=$a; done\n"
                           "if [ -f '%1/blank' ] && [ \"$last\" = '%3' ]; then for a; do case $a in --result-file=*)\n"
                           "  f=${a#--result-file=}; head -c \"$(cat '%1/blank')\" /dev/zero | tr '\\000' ' ' > \"$f\"\n"
                           "  [ -s \"$f\" ] && printf '\\n\\t\\r\\n' >> \"$f\";; esac; done; exit 0; fi\n"
                           "[ -f '%1/break' ] && [ \"$last\" = '%3' ] || exit 0\n"
                           "for a; do case $a in --result-file=*) echo 'THIS IS NOT SQL;' >> \"${a#--result-file=}\";; esac; done\n")
                .arg(work.path(), ServerPrograms::dumpProgram(), local.databaseName())
                .toUtf8());
    w.close();
    // The widget starts the script as a program, so it needs the execute permission.
    w.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ServerPrograms::setDumpProgram(wrapper);

    const QString ini = work.filePath(QStringLiteral("tarvo.ini"));
    {
        // The block ends the life of `s`, which writes the file out before the widget reads it.
        QSettings s(ini, QSettings::IniFormat);
        // The local server is always this machine's (its socket); a host in the file is not read.
        s.setValue(QStringLiteral("DB/host"), QStringLiteral("db.host.invalid"));
        s.setValue(QStringLiteral("DB/socket"), server.socket);
        s.setValue(QStringLiteral("DB/dbName"), local.databaseName());
        s.setValue(QStringLiteral("DB/user"), server.user);
        s.setValue(QStringLiteral("DB/pass"), server.password);
    }
    // The hosting server of the build, here the test's.
    qputenv("TARVO_OSTREL_SERVER", QStringLiteral("127.0.0.1:%1").arg(hostedPort).toUtf8());
    // Built only now, when the settings file, the hosting server's address and the dump wrapper
    // are all in place.
    widget = std::make_unique<BaldorWidget>(ini);
    widget->show();
    // Runs the event loop for up to ten seconds until the widget enables the button. The log is
    // read only after that.
    QTRY_VERIFY_WITH_TIMEOUT(widget->findChild<QPushButton *>("butDumpLocal")->isEnabled(), 10000);
    const QString log = widget->findChild<QPlainTextEdit *>("logLocal")->toPlainText();
    QVERIFY2(log.contains(QStringLiteral("NAME: %1\nVERSION: ").arg(local.databaseName())), qPrintable(log));
}

// Takes things down in the reverse order of their use: the widget, the test's hosted connection,
// the hosted server, the message handler. The password search comes last, when nothing adds to the
// log or the command list any more.
void TestBaldor::cleanupTestCase()
{
    widget.reset();
    if (hosted.isValid()) {
        hosted.close();
        // The member must let go of the connection first, since Qt warns about removing a
        // connection that is still in use.
        hosted = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("test_hosted"));
    }
    if (!hostedDir.isEmpty())
        QProcess::execute(qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/scripts/mariadb.sh"),
                          {QStringLiteral("stop"), hostedDir});
    qInstallMessageHandler(g_previous);
    // No password in a log line or on a child's command line.
    QFile commands(work.filePath(QStringLiteral("commands")));
    QVERIFY(commands.open(QIODevice::ReadOnly));
    const QByteArray args = commands.readAll();
    // An empty list would pass the search below without proving anything.
    QVERIFY(!args.isEmpty());
    const QString all = g_log.join(QLatin1Char('\n'));
    // The Base64 form counts too, as it is what the password field of the form holds.
    for (const QString &secret : {hostedPassword, server.password, QString::fromLatin1(hostedPassword.toLatin1().toBase64())}) {
        QVERIFY2(!args.contains(secret.toUtf8()), args.constData());
        QVERIFY2(!all.contains(secret), qPrintable(secret));
    }
}

QString TestBaldor::hostedScalar(const QString &sql)
{
    QSqlQuery q(hosted);
    return q.exec(sql) && q.next() ? q.value(0).toString() : QStringLiteral("<none>");
}

QString TestBaldor::localScalar(const QString &sql)
{
    QSqlQuery q(local);
    return q.exec(sql) && q.next() ? q.value(0).toString() : QStringLiteral("<none>");
}

// Takes the form from a short name through bad names and a wrong password to a successful login.
// The hosted schema stays open in the widget afterwards, which the migration tests rely on.
void TestBaldor::setScheme()
{
    auto *name = widget->findChild<QLineEdit *>("editSchemeName");
    auto *pass = widget->findChild<QLineEdit *>("editSchemePass");
    auto *set = widget->findChild<QPushButton *>("butSetScheme");
    name->setText("cdb_t");
    pass->setText(QString::fromLatin1(hostedPassword.toLatin1().toBase64()));
    // The button goes by length and not by characters: "cdb_t" is too short, while "cdb/t1" with
    // six enables it and is refused only on the click.
    QVERIFY(!set->isEnabled()); // 5 characters
    // A name outside the database name rule is refused before any connection.
    for (const char *bad : {"cdb_t1` x", "cdb_t1;DROP", "-cdb_t1", "cdb/t1"}) {
        name->setText(QString::fromLatin1(bad));
        QVERIFY(set->isEnabled());
        set->click();
        QVERIFY(!widget->ostrelOpened);
        QCOMPARE(ui.messages.last().text, QStringLiteral("'%1' is not a valid database name!").arg(QLatin1String(bad)));
    }
    name->setText("cdb_t1");
    QVERIFY(set->isEnabled());
    // A wrong password: refused, the migration stays disabled.
    pass->setText(QString::fromLatin1(QByteArray("wrong-pass").toBase64()));
    set->click();
    QVERIFY(!widget->ostrelOpened);
    QCOMPARE(ui.messages.last().text, QStringLiteral("Ostrel database not opened!"));
    QVERIFY(!widget->findChild<QPushButton *>("butMigrateLocal")->isEnabled());
    // The field holds the password's Base64 form; a NUL ends it.
    pass->setText(QString::fromLatin1((hostedPassword.toLatin1() + QByteArray("\0tail", 5)).toBase64()));
    // The explicit size 5 above keeps the leading NUL, at which a plain C string would end. The
    // field thus decodes to the password, a NUL and "tail", and the login succeeds only if the
    // text is cut at the NUL.
    set->click();
    QVERIFY(widget->ostrelOpened);
    QVERIFY(widget->findChild<QPushButton *>("butMigrateLocal")->isEnabled());
    QVERIFY(widget->findChild<QPlainTextEdit *>("logOstrel")->toPlainText().contains("NAME: cdb_t1\nVERSION: "));
    // Seven stars stand for four hidden letters, so the mask does not show the real length.
    QCOMPARE(BaldorWidget::maskPassword("secret"), QStringLiteral("s*******t"));
}

void TestBaldor::fixDump_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("fixed");
    const QString l = TestDb::databaseName(QStringLiteral("baldor_local"));
    // Only the clause goes. The emptied version comment stays, which is valid SQL.
    QTest::newRow("versioned DEFINER") << 1 << "/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER x */\n"
                                       << "/*!50003 CREATE*/ /*!50017 */ /*!50003 TRIGGER x */\n";
    // A clause without back-quotes is not matched and the line passes unchanged.
    QTest::newRow("unquoted DEFINER stays") << 1 << "CREATE DEFINER=root@localhost FUNCTION f()\n"
                                            << "CREATE DEFINER=root@localhost FUNCTION f()\n";
    // The name is replaced only where it fills the whole pair of quotes, back-quotes or single
    // ones. The longer '..._x' and the bare word keep the local name.
    QTest::newRow("local name to hosted") << 1 << QStringLiteral("SELECT * FROM `%1`.t WHERE db = '%1' AND x = '%1_x' OR %1\n").arg(l)
                                          << QStringLiteral("SELECT * FROM `cdb_t1`.t WHERE db = 'cdb_t1' AND x = '%1_x' OR %1\n").arg(l);
    QTest::newRow("hosted name to local") << 4 << "USE `cdb_t1`;\n" << QStringLiteral("USE `%1`;\n").arg(l);
    // Direction 0 replaces names the same way as a dump of the hosted side: the hosted name
    // becomes the local one.
    QTest::newRow("before any operation") << 0 << "'cdb_t1'\n" << QStringLiteral("'%1'\n").arg(l);
}

// Sets `direction` by hand, so each row tests the rewriting without a migration before it. The
// dump is read back right after the click, so the work must be done before the button's slot
// returns.
void TestBaldor::fixDump()
{
    QFETCH(int, direction);
    QFETCH(QString, line);
    QFETCH(QString, fixed);
    const QString file = work.filePath(QStringLiteral("fix.sql"));
    QFile f(file);
    // All rows reuse one file, so the longer text of an earlier row must not remain.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(line.toUtf8());
    f.close();
    widget->direction = direction;
    ui.fileAnswers = {file};
    widget->findChild<QPushButton *>("butFixDump")->click();
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()), fixed);
    QVERIFY(widget->findChild<QPlainTextEdit *>("logLocal")->toPlainText().endsWith(QStringLiteral("FIXING dump file '%1' SUCCESS").arg(file)));
    // The working copy beside the dump must be gone after success.
    QVERIFY(!QFile::exists(file + ".tmp"));
}

// Clicks a migration button, agrees to everything and returns the result of the operation. Running
// out of time after three minutes also gives false, so a test that expects a failure should check
// the log as well.
bool TestBaldor::runMigration(QPushButton *button)
{
    // Created before the click, because a refused migration reports its end while the click is
    // still being handled.
    QSignalSpy done(widget.get(), &BaldorWidget::operationFinished);
    // The first Yes accepts the loss of the target's data. The second is for the question about
    // differing versions, which comes up only when hosted data goes to the local side.
    ui.buttonAnswers = {QMessageBox::Yes, QMessageBox::Yes};
    button->click();
    // wait() returns only on a new signal, so it must not be called when the signal has already
    // come.
    if (done.isEmpty() && !done.wait(180000))
        return false;
    // A re-created database leaves the connections without their current database.
    for (QSqlDatabase *db : {&local, &hosted}) {
        // Opening again selects the database anew. Without it the tests' queries, which name their
        // tables without a schema, would fail.
        db->close();
        db->open();
    }
    return done.first().first().toBool();
}

void TestBaldor::migrateLocalToHosted()
{
    QVERIFY(runMigration(widget->findChild<QPushButton *>("butMigrateLocal")));
    QVERIFY2(widget->findChild<QPlainTextEdit *>("logOstrel")->toPlainText().contains("Import SUCCESS"),
             qPrintable(widget->findChild<QPlainTextEdit *>("logOstrel")->toPlainText()));
    // The local rows, the hosted server's own "server." settings and the thin-client mark.
    QCOMPARE(hostedScalar("SELECT GROUP_CONCAT(name ORDER BY uid) FROM people"), QStringLiteral("Local"));
    // The dump brings "local-url" along, so this value survives only if it is saved before the
    // import and written back after it.
    QCOMPARE(hostedScalar("SELECT value FROM vars WHERE name = 'server.url'"), QStringLiteral("hosted-url"));
    QCOMPARE(hostedScalar("SELECT value FROM vars WHERE name = 'T-TARVO'"), QStringLiteral("1"));
    // Routines came along, defined by the importing user.
    QVERIFY(hostedScalar("SELECT COUNT(*) FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = 'cdb_t1'").toInt() > 0);
    // Counts the routines with a foreign definer. The check above is needed first, since a schema
    // without routines would also give 0.
    QCOMPARE(hostedScalar("SELECT COUNT(*) FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = 'cdb_t1' "
                          "AND DEFINER NOT LIKE 'u_t1@%'"),
             QStringLiteral("0"));
    // No routine body may still name the source database, which was created under "baldor_local".
    QCOMPARE(hostedScalar("SELECT COUNT(*) FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = 'cdb_t1' "
                          "AND ROUTINE_DEFINITION LIKE '%baldor_local%'"),
             QStringLiteral("0"));
}

// Starts from the hosted data of the previous test, uid 1 "Local", and adds uid 2 "Cloud". The
// local side must then hold "Local,Cloud".
void TestBaldor::migrateHostedToLocal()
{
    QVERIFY(TestDb::exec(hosted, "INSERT INTO people (uid, pid, name, surname, status) VALUES (2, 8, 'Cloud', 'Made', 1)"));
    QVERIFY(runMigration(widget->findChild<QPushButton *>("butMigrateOstrel")));
    QCOMPARE(localScalar("SELECT GROUP_CONCAT(name ORDER BY uid) FROM people"), QStringLiteral("Local,Cloud"));
    QCOMPARE(localScalar("SELECT value FROM vars WHERE name = 'T-TARVO'"), QStringLiteral("1"));
}

// Different versions are treated by direction: local to hosted is refused outright, hosted to
// local may go on if the user agrees.
void TestBaldor::versionMismatch()
{
    QVERIFY(TestDb::exec(hosted, "UPDATE vars SET value = '0.0.1' WHERE name = 'ver_db'"));
    // The number of messages is compared below, so those of earlier tests must go.
    ui.messages.clear();
    QVERIFY(!runMigration(widget->findChild<QPushButton *>("butMigrateLocal")));
    QVERIFY2(ui.messages.last().text.contains("migration does not start!"), qPrintable(ui.texts().join('\n')));
    // Both confirmations warn, with No the default.
    QCOMPARE(ui.messages.size(), 2);
    QCOMPARE(ui.messages.first().icon, QMessageBox::Warning);
    QCOMPARE(ui.messages.first().defaultButton, QMessageBox::No);
    QVERIFY(ui.messages.first().text.contains("will be lost!"));
    QVERIFY(widget->findChild<QPlainTextEdit *>("logLocal")->toPlainText().endsWith("Invalid database versions!"));
    QCOMPARE(hostedScalar("SELECT COUNT(*) FROM people WHERE name = 'Cloud'"), QStringLiteral("1"));
    // Hosted to local asks; No keeps everything.
    ui.buttonAnswers = {QMessageBox::Yes, QMessageBox::No};
    // Not done through runMigration, which would answer the second question with Yes.
    QSignalSpy done(widget.get(), &BaldorWidget::operationFinished);
    widget->findChild<QPushButton *>("butMigrateOstrel")->click();
    // Checked without waiting: a No ends the operation within the click.
    QCOMPARE(done.size(), 1);
    QVERIFY(ui.messages.last().text.contains("start migration anyway?"));
    // The warning about lost data comes before the version question, so it is the last message but
    // one.
    const RecordingUiServices::Message &ask = ui.messages.at(ui.messages.size() - 2);
    QCOMPARE(ask.icon, QMessageBox::Warning);
    QCOMPARE(ask.defaultButton, QMessageBox::No);
    QVERIFY(ask.text.contains("will be lost!"));
    // Makes the versions equal again, otherwise the next migration would be refused before its
    // dump.
    QVERIFY(TestDb::exec(hosted, QStringLiteral("UPDATE vars SET value = '%1' WHERE name = 'ver_db'")
                                     .arg(localScalar("SELECT value FROM vars WHERE name = 'ver_db'"))));
}

// The bad statement stands at the end of the dump, so the import has already filled the target
// when it fails. "Keep" exists on the hosted side only: "Local,Cloud,Keep" afterwards means the
// safety dump was restored, "Local,Cloud" would be the failed import's data.
void TestBaldor::failingImportRestoresTheTarget()
{
    QVERIFY(TestDb::exec(hosted, "INSERT INTO people (uid, pid, name, surname, status) VALUES (3, 9, 'Keep', 'Me', 1)"));
    const QString before = hostedScalar("SELECT GROUP_CONCAT(name ORDER BY uid) FROM people");
    QFile mark(work.filePath(QStringLiteral("break")));
    QVERIFY(mark.open(QIODevice::WriteOnly));
    mark.close();
    QVERIFY(!runMigration(widget->findChild<QPushButton *>("butMigrateLocal")));
    // Later dumps of the local database must come out whole again.
    QFile::remove(mark.fileName());
    const QString log = widget->findChild<QPlainTextEdit *>("logOstrel")->toPlainText();
    QVERIFY2(log.contains("Import FAILED") && log.contains("The target database was restored."), qPrintable(log));
    QCOMPARE(hostedScalar("SELECT GROUP_CONCAT(name ORDER BY uid) FROM people"), before);
    // The restore must bring back the routines too, not only the tables.
    QVERIFY(hostedScalar("SELECT COUNT(*) FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = 'cdb_t1'").toInt() > 0);
}

// A dump that comes out empty or blank (of any length) is not imported: the target is neither
// saved, dropped nor changed.
void TestBaldor::blankDumpKeepsTheTarget_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    // With the line ends and the tab the wrapper appends, the file has 100004 bytes. A check of
    // the first block or of the size alone would not recognise it as blank.
    QTest::newRow("blank, longer than a read") << 100000;
}

void TestBaldor::blankDumpKeepsTheTarget()
{
    QFETCH(int, size);
    // With the box ticked a migration drops the target first, which is the case where an empty
    // dump would cost the data.
    QVERIFY(widget->findChild<QCheckBox *>("cbReCreateDB")->isChecked());
    const QString people = hostedScalar("SELECT GROUP_CONCAT(name ORDER BY uid) FROM people");
    const QString tables = hostedScalar("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = 'cdb_t1'");
    QFile mark(work.filePath(QStringLiteral("blank")));
    QVERIFY(mark.open(QIODevice::WriteOnly));
    // The wrapper reads the number of blanks from the file's content.
    mark.write(QByteArray::number(size));
    mark.close();
    // The result is checked only after the mark is removed: a failing QVERIFY returns at once and
    // would leave the mark for the next tests.
    const bool migrated = runMigration(widget->findChild<QPushButton *>("butMigrateLocal"));
    QFile::remove(mark.fileName());
    QVERIFY(!migrated);
    const QString log = widget->findChild<QPlainTextEdit *>("logOstrel")->toPlainText();
    // The widget's log still holds the earlier migrations, including their "Import FAILED" and
    // safety dumps, so only the part from the last import on is examined.
    const QString run = log.mid(log.lastIndexOf(QLatin1String("IMPORTING")));
    QVERIFY2(run.contains("Import FAILED") && run.contains("is empty, the target database is left as it was."), qPrintable(run));
    QVERIFY2(!run.contains("Saving the target database"), qPrintable(run));
    QCOMPARE(hostedScalar("SELECT GROUP_CONCAT(name ORDER BY uid) FROM people"), people);
    QCOMPARE(hostedScalar("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = 'cdb_t1'"), tables);
}

// The tool's own runner: its defaults, the connection on the client's command line and its own
// log lines. The password is in no line, also where the dump's path holds it.
void TestBaldor::restorerOfTheTool()
{
    DBRestorer r;
    QCOMPARE(r.host, QStringLiteral("localhost"));
    QCOMPARE(r.port, 3306);
    QCOMPARE(r.timeoutMs, 900000);
    r.program = ServerPrograms::clientProgram();
    r.host = QStringLiteral("127.0.0.1");
    r.port = hostedPort;
    r.user = QStringLiteral("u_t1");
    r.password = hostedPassword;
    r.dbName = QStringLiteral("cdb_t1");
    const QString port = QString::number(hostedPort);
    // The option file has to come first, as the client accepts --defaults-extra-file only as its
    // first argument. The password appears nowhere in the list.
    QCOMPARE(r.clientArguments(QStringLiteral("--defaults-extra-file=F")),
             (QStringList{"--defaults-extra-file=F", "-h", "127.0.0.1", "-u", "u_t1", "-P", port, "-D", "cdb_t1",
                          "--sandbox", "--batch"}));
    // The password is put into the file name on purpose, to see it masked in the logged command.
    r.dumpFile = work.filePath(QStringLiteral("in-%1.sql").arg(hostedPassword));
    QFile dump(r.dumpFile);
    QVERIFY(dump.open(QIODevice::WriteOnly));
    // The first statement yields output and the second an error, so one run covers both kinds of
    // log line and the failure result.
    dump.write("SELECT 'tool-output-mark';\nSELECT no_such_column FROM people;\n");
    dump.close();
    // The log is shared by all tests. Only lines added from this index on belong to this run.
    qsizetype from = 0;
    {
        QMutexLocker locker(&g_logLock);
        from = g_log.size();
    }
    QSignalSpy spy(&r, &DBRestorer::restoreFinished);
    r.doRestore();
    QVERIFY(spy.wait(60000));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QVERIFY2(spy.at(0).at(1).toString().contains("no_such_column"), qPrintable(spy.at(0).at(1).toString()));
    QStringList lines;
    {
        QMutexLocker locker(&g_logLock);
        lines = g_log.mid(from);
    }
    // Gives the first line with this beginning, or an empty string, on which the checks below
    // fail.
    const auto line = [&lines](const QString &start) {
        for (const QString &l : lines)
            if (l.startsWith(start))
                return l;
        return QString();
    };
    const QString command = line(QStringLiteral("DBRestorer - command: "));
    // The name of the option file is not known beforehand, so the command is compared in two
    // parts, before and after it.
    QVERIFY2(command.startsWith(QStringLiteral("DBRestorer - command: \"%1\" --defaults-extra-file=").arg(r.program)),
             qPrintable(lines.join('\n')));
    QVERIFY2(command.endsWith(QStringLiteral(" -h 127.0.0.1 -u u_t1 -P %1 -D cdb_t1 --sandbox --batch < %2")
                                  .arg(port, work.filePath(QStringLiteral("in-*****.sql")))),
             qPrintable(command));
    QVERIFY2(line(QStringLiteral("DBRestorer - Output: ")).contains("tool-output-mark"), qPrintable(lines.join('\n')));
    // The client writes its error in pieces, each logged on a line of its own.
    QVERIFY2(lines.filter(QRegularExpression(QStringLiteral("^DBRestorer - Error: "))).join('\n').contains("no_such_column"),
             qPrintable(lines.join('\n')));
    QVERIFY(!lines.join('\n').contains(hostedPassword));
}

// A dump holds the whole database, so no one but the owner may read or write the file. The row
// "Keep" from failingImportRestoresTheTarget shows that the dump has real content.
void TestBaldor::plainDumpOwnerOnly()
{
    // A fresh folder, so that exactly one file can be expected in it.
    QTemporaryDir out;
    ui.fileAnswers = {out.path()};
    QSignalSpy done(widget.get(), &BaldorWidget::operationFinished);
    widget->findChild<QPushButton *>("butDumpOstrel")->click();
    QVERIFY(!done.isEmpty() || done.wait(120000));
    QVERIFY(done.first().first().toBool());
    const QFileInfoList files = QDir(out.path()).entryInfoList({"cdb_t1_*.sql"}, QDir::Files);
    QCOMPARE(files.size(), 1);
    // Masks out the owner's bits. What remains, the group's and others' read and write rights,
    // must be empty.
    QCOMPARE(files.first().permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                            | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    QFile dump(files.first().absoluteFilePath());
    QVERIFY(dump.open(QIODevice::ReadOnly));
    QVERIFY(dump.readAll().contains("Keep"));
}

// Provides a main() with a QApplication, which the widget needs.
QTEST_MAIN(TestBaldor)
#include "tst_baldor.moc"
