/*
 * Runs the post-migration tasks on a real database and checks the runner's signals as well as the
 * rows the tasks leave. One database is created in initTestCase and reached through m_db, so init
 * empties the tables the tasks work on before each test. The runner is driven either by addTasks,
 * which registers its four tasks and starts them, or by addTask followed by run; the conversion
 * tests call their task directly. Tests that hide a column or a table put it back before they
 * check the outcome, because a failed check leaves the function at once and the next test shares
 * the database.
 */
#include "migratepostprocess.h"
#include "mpt004convertpamsettings.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QtTest>

namespace {

// The first test compares these with the titles that addTasks registers, in this order, so a title
// changed there has to change here too.
const QString title1 = QStringLiteral("MPT_001 Fix Begin of Employee's Contract");
const QString title2 = QStringLiteral("MPT_002 Fix End of Employee's Contract");
const QString title3 = QStringLiteral("MPT_003 Fix people.lastCalc values");
const QString title4 = QStringLiteral("MPT_004 Convert Settings of PaM Exports (vars -> pamsettings)");

// The zone of the database server, not of the test process: repairsPeople works out its expected
// midnights with it.
QTimeZone serverZone()
{
    TestDb::Server server;
    TestDb::server(&server);
    return QTimeZone(server.timeZone.toUtf8());
}

} // namespace

class TestPostMigration : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void runnerReportsEveryTask();
    void failingTaskDoesNotStopTheRun();
    void runnerWithoutTasksIsSilent();
    void closedDatabaseEndsWithNoSuccess();
    void databaseWithoutSchemaFailsEveryTask();
    void repairsPeople();
    void convertsPayrollSettings();
    void conversionSkipsMalformedKeys();
    void conversionIsAllOrNothing();
    void conversionRunsOnlyOnce();
    void failedCountIsAFailure();

private:
    // Binds the values to the question marks in order. A failure is logged with its statement and
    // returned, so callers wrap the call in QVERIFY.
    bool exec(const QString &sql, const QVariantList &values = {});
    // A failed query and an empty result both give an invalid QVariant, which toInt() turns into
    // 0.
    QVariant value(const QString &sql, const QVariantList &values = {});
    // Reads the first column only, so queries that need several values pack them into one string
    // with CONCAT. After a failed query there is nothing to step through and the list stays empty.
    QStringList rows(const QString &sql);
    // QVERIFY returns only from this helper: a failed insert marks the test as failed, but the
    // calling test runs on.
    void setVar(const QString &name, const QByteArray &value);

    QSqlDatabase m_db;
};

bool TestPostMigration::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(m_db);
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        qWarning() << q.lastError().text() << sql;
        return false;
    }
    return true;
}

QVariant TestPostMigration::value(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(m_db);
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        return QVariant();
    return q.value(0);
}

QStringList TestPostMigration::rows(const QString &sql)
{
    QStringList out;
    QSqlQuery q(m_db);
    if (!q.exec(sql))
        qWarning() << q.lastError().text() << sql;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

void TestPostMigration::setVar(const QString &name, const QByteArray &v)
{
    QVERIFY(exec("INSERT INTO vars (name, value) VALUES (?, ?)", {name, v}));
}

void TestPostMigration::initTestCase()
{
    // A static setting, made once before the first runner exists, so it holds for the runners of
    // all the tests.
    MigratePostprocessorBase::setPauseMilliseconds(0);
    m_db = TestDb::create("postmigration");
    if (!m_db.isOpen()) {
        // Skipping here skips every test of the class. Where a database is required, its absence
        // is a failure instead.
        if (TestDb::mustHaveDatabase())
            QFAIL(qPrintable(TestDb::lastError()));
        QSKIP(qPrintable(TestDb::lastError()));
    }
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(m_db, &error), qPrintable(error));
}

void TestPostMigration::init()
{
    // The rows of people_pam point at both pamsettings and people, so they go first. Of vars only
    // the export keys are removed; its other rows belong to the created schema.
    QVERIFY(exec("DELETE FROM people_pam"));
    QVERIFY(exec("DELETE FROM pamsettings"));
    QVERIFY(exec("DELETE FROM vars WHERE name LIKE 'exportPam%'"));
    QVERIFY(exec("DELETE FROM atten"));
    QVERIFY(exec("DELETE FROM people"));
}

void TestPostMigration::runnerReportsEveryTask()
{
    TarvoMigratePostprocessor runner(m_db);
    QSignalSpy begin(&runner, &MigratePostprocessorBase::begin);
    QSignalSpy running(&runner, &MigratePostprocessorBase::runningTask);
    QSignalSpy failed(&runner, &MigratePostprocessorBase::failedTask);
    QSignalSpy end(&runner, &MigratePostprocessorBase::end);
    // An expected message that does not arrive fails the test, so these three lines are checks too
    // and must match the runner's text letter for letter.
    QTest::ignoreMessage(QtInfoMsg, "TarvoMigratePostprocessor - running 4 task(s)..");
    QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("TarvoMigratePostprocessor - running task:[4] '%1'").arg(title4)));
    QTest::ignoreMessage(QtInfoMsg, "TarvoMigratePostprocessor - executed 4 task(s) successfuly");
    // Starts the run itself, with no call of run(), so the spies have to be connected before it.
    runner.addTasks();
    QCOMPARE(begin.size(), 1);
    QCOMPARE(begin.at(0).at(0).toInt(), 4);
    QCOMPARE(running.size(), 4);
    const QStringList titles{title1, title2, title3, title4};
    for (int i = 0; i < 4; ++i) {
        // The signal numbers the tasks from 1, while the spy's list counts from 0.
        QCOMPARE(running.at(i).at(0).toInt(), i + 1);
        QCOMPARE(running.at(i).at(1).toString(), titles.at(i));
    }
    QCOMPARE(failed.size(), 0);
    QCOMPARE(end.size(), 1);
    QCOMPARE(end.at(0).at(0).toInt(), 4);
}

void TestPostMigration::failingTaskDoesNotStopTheRun()
{
    // With the column `end` gone the second task fails and the other three still succeed.
    QVERIFY(exec("ALTER TABLE people RENAME COLUMN `end` TO `end_hidden`"));
    TarvoMigratePostprocessor runner(m_db);
    QSignalSpy running(&runner, &MigratePostprocessorBase::runningTask);
    QSignalSpy failed(&runner, &MigratePostprocessorBase::failedTask);
    QSignalSpy end(&runner, &MigratePostprocessorBase::end);
    runner.addTasks();
    // Put back before the results are compared, or a failed comparison would leave the later tests
    // without the column.
    QVERIFY(exec("ALTER TABLE people RENAME COLUMN `end_hidden` TO `end`"));
    QCOMPARE(running.size(), 4);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), 2);
    QCOMPARE(failed.at(0).at(1).toString(), title2);
    // The end signal carries the number of tasks that succeeded: 4 - 1 = 3.
    QCOMPARE(end.at(0).at(0).toInt(), 3);
}

void TestPostMigration::runnerWithoutTasksIsSilent()
{
    // Without tasks even the begin and end signals are left out, unlike a run whose tasks all
    // fail.
    MigratePostprocessorBase runner(m_db);
    QSignalSpy begin(&runner, &MigratePostprocessorBase::begin);
    QSignalSpy end(&runner, &MigratePostprocessorBase::end);
    runner.run();
    QCOMPARE(begin.size(), 0);
    QCOMPARE(end.size(), 0);
}

// Started with the tasks forced on a database not yet made: each task fails and says so, the
// run ends and nothing is created.
void TestPostMigration::databaseWithoutSchemaFailsEveryTask()
{
    QSqlDatabase bare = TestDb::create("postmigration_bare", "bare");
    QVERIFY2(bare.isOpen(), qPrintable(TestDb::lastError()));
    {
        TarvoMigratePostprocessor runner(bare);
        QSignalSpy running(&runner, &MigratePostprocessorBase::runningTask);
        QSignalSpy failed(&runner, &MigratePostprocessorBase::failedTask);
        QSignalSpy end(&runner, &MigratePostprocessorBase::end);
        runner.addTasks();
        QCOMPARE(running.size(), 4);
        QCOMPARE(failed.size(), 4);
        QCOMPARE(end.size(), 1);
        QCOMPARE(end.at(0).at(0).toInt(), 0);
    }
    QSqlQuery q(bare);
    // Counts the tables of the bare database, so a table created by one of the tasks would show
    // here.
    QVERIFY(q.exec("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()") && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
    const QString name = bare.connectionName();
    bare.close();
    // Qt complains about removing a connection while a handle to it is alive. The name is read
    // before the handle is emptied, because an empty handle no longer has it.
    bare = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

void TestPostMigration::closedDatabaseEndsWithNoSuccess()
{
    // The connection is set up but not opened: the runner tries that itself, and port 1 on this
    // machine is expected to refuse.
    QSqlDatabase broken = QSqlDatabase::addDatabase("QMYSQL", "broken");
    broken.setHostName("127.0.0.1");
    broken.setPort(1);
    {
        MigratePostprocessorBase runner(broken);
        runner.addTask(title1, new MPT_001_FixBeginOfContract);
        runner.addTask(title2, new MPT_002_FixEndOfContract);
        QSignalSpy begin(&runner, &MigratePostprocessorBase::begin);
        QSignalSpy running(&runner, &MigratePostprocessorBase::runningTask);
        QSignalSpy end(&runner, &MigratePostprocessorBase::end);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^MigratePostprocessorBase - can't open database!"));
        runner.run();
        // A listener still gets its pair of signals: begin announces the two tasks, none is
        // started, and end reports 0 successes.
        QCOMPARE(begin.at(0).at(0).toInt(), 2);
        QCOMPARE(running.size(), 0);
        QCOMPARE(end.at(0).at(0).toInt(), 0);
    }
    broken = QSqlDatabase();
    QSqlDatabase::removeDatabase("broken");
}

void TestPostMigration::repairsPeople()
{
    const QTimeZone zone = serverZone();
    auto midnight = [&](QDate d) { return QDateTime(d, QTime(0, 0), zone).toSecsSinceEpoch(); };
    // The date is taken in the server's zone as well, since around midnight it can differ from the
    // date on the testing machine.
    const qint64 today = midnight(QDateTime::currentDateTime().toTimeZone(zone).date());
    // The last end date that is kept: person 2 ends exactly here and stays as is, person 3 ends
    // one second later and gets NULL.
    const qint64 limit = midnight(QDate(2037, 12, 31));
    const qint64 march = midnight(QDate(2024, 3, 4));

    // pid, begin, end, lastCalc -> expected begin, end, lastCalc
    QVERIFY(exec("INSERT INTO people (uid, pid, begin, end, lastCalc) VALUES "
                 "(1, 1, NULL, NULL, 0), (2, 2, 0, ?, 1420070400), (3, 3, ?, ?, ?), (4, 4, ?, NULL, ?)",
                 {limit, march, limit + 1, march - 86400, march, march - 86401}));
    // Person 2 has no usable begin and takes the earliest day in atten. The later day is inserted
    // first, so taking whichever row comes first would give the wrong one. Person 1 has no days at
    // all and begins today.
    QVERIFY(exec("INSERT INTO atten (uid, date) VALUES (2, ?), (2, ?)", {march + 86400, march}));

    // The second pass runs on the repaired rows and has to find nothing to change.
    for (int run = 0; run < 2; ++run) {
        MigratePostprocessorBase runner(m_db);
        runner.addTask(title1, new MPT_001_FixBeginOfContract);
        runner.addTask(title2, new MPT_002_FixEndOfContract);
        runner.addTask(title3, new MPT_003_FixLastCalc);
        QSignalSpy end(&runner, &MigratePostprocessorBase::end);
        if (run == 1) {
            // Nothing left to repair.
            QTest::ignoreMessage(QtDebugMsg, "MPT_001_FixBeginOfContract - affected rows: 0");
            QTest::ignoreMessage(QtDebugMsg, "MPT_002_FixEndOfContract - affected rows: 0");
            QTest::ignoreMessage(QtDebugMsg, "MPT_003_FixLastCalc - affected rows: 0");
        }
        runner.run();
        QCOMPARE(end.at(0).at(0).toInt(), 3);
        // The lastCalc may lie up to one day before begin: person 3, at march - 86400, keeps it,
        // while person 4, one second earlier, is moved to begin. Persons 1 and 2 get the begin
        // that the first task has just repaired, which is why that task comes before the third.
        QCOMPARE(rows("SELECT CONCAT_WS('/', uid, IFNULL(begin, '-'), IFNULL(end, '-'), lastCalc) FROM people "
                      "ORDER BY uid"),
                 (QStringList{QStringLiteral("1/%1/-/%1").arg(today),
                              QStringLiteral("2/%1/%2/%1").arg(march).arg(limit),
                              QStringLiteral("3/%1/-/%2").arg(march).arg(march - 86400),
                              QStringLiteral("4/%1/-/%1").arg(march)}));
    }
}

void TestPostMigration::convertsPayrollSettings()
{
    // Vema selects "5,7,5,x": pids 5 and 7 lead to uids 10 and 11, the repeated 5 adds no second
    // row and x is dropped. Pid 9 is not selected and must get no link.
    QVERIFY(exec("INSERT INTO people (uid, pid) VALUES (10, 5), (11, 7), (12, 9)"));
    setVar("exportPam.Abra.active", "1");
    setVar("exportPam.Abra.exportPath", "C:\\exp");
    setVar("exportPam.Abra.QtwI.12", "330");
    setVar("exportPam.Abra.QtwIpse.0", "100");
    setVar("exportPam.Abra.QtwIpse.1", "200");
    setVar("exportPam.Abra.sumarize", "1");
    setVar("exportPam.Vema.active", "0");
    setVar("exportPam.Vema.selPeople", "5,7,5,x");
    // The number at the end of the key is the position in the array. Position 1 has no key and
    // position 0 is empty, so both become null ahead of this value.
    setVar("exportPam.Vema.QtwIpse.2", "Ľ30");
    setVar("exportPam.Vema.QtwIpse.0", "");

    MPT_004_ConvertSettingsOfPamExports task;
    QVERIFY(task.run(m_db));

    const QStringList types = rows("SELECT CONCAT(type, ':', active) FROM pamsettings ORDER BY id");
    QCOMPARE(types, (QStringList{"Abra:1", "Vema:0"}));
    QVERIFY(value("SELECT name FROM pamsettings WHERE type = 'Abra'").toString().startsWith("Abra - automatický import "));

    const QJsonObject abra = QJsonDocument::fromJson(value("SELECT data FROM pamsettings WHERE type = 'Abra'").toByteArray()).object();
    // Abra has no selPeople key, which means everybody; Vema has one and gets 0 below.
    QCOMPARE(abra.value("allPeople").toInt(), 1);
    QCOMPARE(abra.value("exportPath").toString(), QStringLiteral("C:\\exp"));
    // QtwI values go into an object under their number, QtwIpse values into an array by position.
    // Both stay strings.
    QCOMPARE(QJsonDocument(abra.value("inters").toObject()).toJson(QJsonDocument::Compact), QByteArray("{\"12\":\"330\"}"));
    QCOMPARE(QJsonDocument(abra.value("items").toArray()).toJson(QJsonDocument::Compact), QByteArray("[\"100\",\"200\"]"));
    QVERIFY(!abra.contains("sumarize"));

    const QJsonObject vema = QJsonDocument::fromJson(value("SELECT data FROM pamsettings WHERE type = 'Vema'").toByteArray()).object();
    QCOMPARE(vema.value("allPeople").toInt(), 0);
    QVERIFY(!vema.contains("exportPath"));
    QCOMPARE(QJsonDocument(vema.value("items").toArray()).toJson(QJsonDocument::Compact),
             QByteArray("[null,null,\"Ľ30\"]"));

    const uint vemaId = value("SELECT id FROM pamsettings WHERE type = 'Vema'").toUInt();
    QCOMPARE(rows("SELECT CONCAT(uid, ':', id) FROM people_pam ORDER BY uid"),
             (QStringList{QStringLiteral("10:%1").arg(vemaId), QStringLiteral("11:%1").arg(vemaId)}));
    // The old keys stay.
    QCOMPARE(value("SELECT COUNT(*) FROM vars WHERE name LIKE 'exportPam%'").toInt(), 10);
}

void TestPostMigration::conversionSkipsMalformedKeys()
{
    // These two keys have no setting after the type part, so they must not create a type of their
    // own.
    setVar("exportPam.lastGroup", "3");
    setVar("exportPam.lastBranch", "");
    setVar("exportPam..active", "1");
    setVar("exportPamOther.x.active", "1");
    // A position has to be a number, and one within bounds: 99999999 would otherwise stretch the
    // array to that length.
    setVar("exportPam.Txt.QtwIpse.abc", "1");
    setVar("exportPam.Txt.QtwIpse.99999999", "1");
    setVar("exportPam.Txt.QtwI", "1");
    setVar("exportPam.Txt.exportPath", "/tmp/x");

    MPT_004_ConvertSettingsOfPamExports task;
    QVERIFY(task.run(m_db));
    // Only Txt gets a row, and since it has no active key it is inactive.
    QCOMPARE(rows("SELECT CONCAT(type, ':', active) FROM pamsettings"), QStringList{"Txt:0"});
    const QJsonObject txt = QJsonDocument::fromJson(value("SELECT data FROM pamsettings").toByteArray()).object();
    QCOMPARE(txt.value("items").toArray().size(), 0);
    QCOMPARE(txt.value("inters").toObject().size(), 0);
    QCOMPARE(txt.value("exportPath").toString(), QStringLiteral("/tmp/x"));
}

void TestPostMigration::conversionIsAllOrNothing()
{
    // The selected person gives the first type a row in people_pam as well, so the undoing is
    // checked in both tables.
    QVERIFY(exec("INSERT INTO people (uid, pid) VALUES (10, 5)"));
    setVar("exportPam.Abra.active", "1");
    setVar("exportPam.Abra.selPeople", "5");
    // A code longer than the type column makes the second insert fail.
    setVar("exportPam." + QByteArray(46, 'Z') + ".active", "1");

    MPT_004_ConvertSettingsOfPamExports task;
    QVERIFY(!task.run(m_db));
    QCOMPARE(value("SELECT COUNT(*) FROM pamsettings").toInt(), 0);
    QCOMPARE(value("SELECT COUNT(*) FROM people_pam").toInt(), 0);
}

void TestPostMigration::conversionRunsOnlyOnce()
{
    // One row of any type is enough to stop the conversion, and having nothing to do counts as
    // success.
    QVERIFY(exec("INSERT INTO pamsettings (active, type, name) VALUES (1, 'Own', 'made by hand')"));
    setVar("exportPam.Abra.active", "1");
    MPT_004_ConvertSettingsOfPamExports task;
    QVERIFY(task.run(m_db));
    QCOMPARE(rows("SELECT type FROM pamsettings"), QStringList{"Own"});
}

void TestPostMigration::failedCountIsAFailure()
{
    // The check whether to convert counts the rows of this table. If that count fails, the task
    // has to fail too and not take it for a table already filled.
    QVERIFY(exec("RENAME TABLE pamsettings TO pamsettings_hidden"));
    MPT_004_ConvertSettingsOfPamExports task;
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^MPT_004_ConvertSettingsOfPamExports::needConvert - SQL error: "));
    const bool ok = task.run(m_db);
    QVERIFY(exec("RENAME TABLE pamsettings_hidden TO pamsettings"));
    QVERIFY(!ok);
}

// No window system is needed, so the test also runs on a machine without a display.
QTEST_GUILESS_MAIN(TestPostMigration)
#include "tst_postmigration.moc"
