// The plug-in runner with the test plug-in on the fixture month: a normal run writes the file
// in the system code page, a test-mode run fills the output database and writes no file, and
// the runner refuses test mode outside its test folder.
#include "pamfixture.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

using TestDb::exec;

// Starts the runner as a separate process for each case and judges it by its exit code, its JSON
// answer and what it leaves on disk. run() is the single way in: it writes the input hash to a
// JSON file, passes the plug-in, that file and the database name, and unpacks the reply into an
// Answer. initTestCase() has to come first, as it fills the database, the month and the plug-in
// path used by the other tests. All files live under one temporary folder, where "testfolder" is
// the allowed area for test mode and "elsewhere" must stay absent.
class TstPamRunner : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void normalRun();
    void testMode();
    void refusals_data();
    void refusals();

private:
    // exitCode is that of the runner process, result the number the export returned in the JSON.
    // Output that is no JSON object also gives result 0 and an empty hash, so a result of 0 proves
    // little without the exit code.
    struct Answer
    {
        int exitCode = -1;
        int result = 0;
        QVariantHash output;
        QString errors;
    };
    Answer run(const QVariantHash &input, const QStringList &extra = {});

    QSqlDatabase m_db;
    PamFixture::Month m_month;
    QTemporaryDir m_dir;
    QString m_plugin;
};

void TstPamRunner::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("pamrunner"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY2(PamFixture::load(db, &m_month, &err), qPrintable(err));
    const QDir plugins(qEnvironmentVariable("PAM_PLUGINS"));
    // The wildcard covers the platform's library suffix; entryList() sorts by name, so first() is
    // a stable choice.
    const QStringList files = plugins.entryList({QStringLiteral("Framepam*")}, QDir::Files);
    QVERIFY2(!files.isEmpty(), "test plug-in not built");
    m_plugin = plugins.filePath(files.first());
}

TstPamRunner::Answer TstPamRunner::run(const QVariantHash &input, const QStringList &extra)
{
    // The counter gives each call its own file, input1.json, input2.json and so on, across all the
    // tests.
    static int n = 0;
    const QString file = m_dir.filePath(QStringLiteral("input%1.json").arg(++n));
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(QJsonDocument(QJsonObject::fromVariantHash(input)).toJson());
    // Closing flushes the buffered JSON; the runner must not start before that.
    f.close();
    QProcess p;
    p.start(qEnvironmentVariable("PAM_RUNNER"),
            QStringList{m_plugin, file, QStringLiteral("--db"), m_db.databaseName()} + extra);
    // The limit is in milliseconds, so two minutes.
    p.waitForFinished(120000);
    Answer a;
    a.exitCode = p.exitCode();
    a.errors = QString::fromUtf8(p.readAllStandardError());
    // Standard output carries the JSON alone; standard error is kept apart as text for the failure
    // messages.
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    a.result = o.value(QStringLiteral("result")).toInt();
    a.output = o.value(QStringLiteral("output")).toObject().toVariantHash();
    return a;
}

void TstPamRunner::normalRun()
{
    const QString folder = m_dir.filePath(QStringLiteral("mzdy"));
    QVERIFY(QDir().mkpath(folder));
    const Answer a = run(PamFixture::exportInput(m_month, folder, QStringLiteral("1,2,3,4,5")));
    QCOMPARE(a.exitCode, 0);
    QVERIFY2(a.result > 0, qPrintable(a.errors + a.output.value(QStringLiteral("errorString")).toString()));
    const QString path = QDir(folder).filePath(QStringLiteral("03_2024_ID-7.dat"));
    QCOMPARE(a.output.value(QStringLiteral("fileName")).toString(), QStringLiteral("03_2024_ID-7.dat"));
    // Five people are selected but three are counted, so the count is not simply the length of the
    // selection.
    QCOMPARE(a.output.value(QStringLiteral("peopleCount")).toInt(), 3);
    const QString done = a.output.value(QStringLiteral("doneString")).toString();
    QVERIFY2(done.contains(QStringLiteral("(ID: 104)")), qPrintable(done));
    QVERIFY2(done.contains(QStringLiteral("Ødegård Søren")), qPrintable(done));
    QVERIFY(!done.contains(QStringLiteral("Šťastný")));

    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.endsWith("\r\n"));
    // Equal counts mean that no line ends in a bare LF. The file is opened without the Text flag,
    // so the CR bytes are still there to count.
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    // The result of a normal run is the number of lines written.
    QCOMPARE(bytes.count("\r\n"), a.result);
    const QString text = QTextCodec::codecForName("Windows-1250")->toUnicode(bytes);
    QVERIFY(text.contains(QStringLiteral("A17;W1;04.03.2024;04.03.2024;      0.00;8.00;      0.00;Šťastný Ľubomír\r\n")));
    QVERIFY(text.contains(QStringLiteral("102;PN;;08.03.2024;8.00;64.00;      0.00;Ďurčová Zuzana Ing.\r\n")));
    // Windows-1250 has no Ø, å or ø, so each becomes "?", while the Slovak letters in the lines
    // above survive the round trip.
    QVERIFY(text.contains(QStringLiteral(";?deg?rd S?ren\r\n")));

    // A run refused at its start (a code holding the separator) leaves the file as it was.
    QVariantHash bad = PamFixture::exportInput(m_month, folder, QStringLiteral("1,2,3"));
    // The semicolon parts the fields of the file, so this code would split into two; the error has
    // to quote it.
    bad.insert(QStringLiteral("inters"), QVariantHash{{QStringLiteral("1"), QStringLiteral("W;1")}});
    const Answer refused = run(bad);
    QCOMPARE(refused.result, -1);
    QVERIFY(refused.output.value(QStringLiteral("errorString")).toString().contains(QStringLiteral("'W;1'")));
    // Reopened so that reading starts again at the first byte. The refused run had the same month
    // and folder, so opening its output too early would have emptied this file.
    f.close();
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
}

void TstPamRunner::testMode()
{
    // The prepared staging database: the staging tables the writers read, with two people.
    const QString work = m_dir.filePath(QStringLiteral("testfolder/work"));
    // VACUUM INTO does not create folders, so this one must exist before the database is written.
    QVERIFY(QDir().mkpath(work + QStringLiteral("/DB_test_paterns")));
    const QString exportFolder = m_dir.filePath(QStringLiteral("testfolder/export"));
    QVERIFY(QDir().mkpath(exportFolder));
    {
        // Built in memory and then written out in one step. The block ends the lives of stage and
        // q before removeDatabase(), which warns about a connection still in use.
        QSqlDatabase stage = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("prepare"));
        stage.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(stage.open());
        QSqlQuery q(stage);
        // The staging tables as the core makes them, with two people and their days.
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE lpeople (id INTEGER PRIMARY KEY, uid INT, pid INT, pamId TEXT, gid "
                                      "INT, bid INT, did INT, refFund INT, fullName TEXT, grpName TEXT, branchName TEXT, "
                                      "depName TEXT)")));
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE latten (id INTEGER PRIMARY KEY, uid INT, datum INT, dom INT, dow INT, "
                                      "hid INT, fond INT, work INT, shift INT, vouchers REAL, tom INT, lunch INT, diff "
                                      "INT, saldo INT, saldo_p INT, saldo_c INT, freeDay INT, night INT, readBegin INT, "
                                      "readEnd INT, wore INT, expFund INT, bonus INT, wta INT, ok INT, overtimeNote TEXT)")));
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE lintersSpans (id INTEGER PRIMARY KEY, uid INT, iid INT, kod TEXT, sum "
                                      "REAL, sumDays REAL, begDay INT, endDay INT, month INT)")));
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE lintersSpansAround (id INTEGER PRIMARY KEY, uid INT, iid INT, kod "
                                      "TEXT, sum REAL, sumDays REAL, begDay INT, endDay INT, month INT)")));
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE lvars (id INTEGER PRIMARY KEY, name TEXT, value BLOB)")));
        // Only item0 is made here; item1 to item7, read further down, have to come from the run.
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE export (id INTEGER PRIMARY KEY, item0 TEXT)")));
        // The second person has no pamId, so the expected rows show the pid, 102, where the first
        // shows A17.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO lpeople (uid, pid, pamId, fullName) VALUES (1, 101, 'A17', "
                                      "'Šťastný Ľubomír'), (2, 102, NULL, 'Ďurčová Zuzana')")));
        // Times are in seconds: 14400 gives 4.00 hours. For day 5 the expected row is 8.00, the
        // 28800 of fond, not the 8.33 that 30000 would give.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO latten (uid, dom, work, fond) VALUES (1, 4, 28800, 28800), "
                                      "(1, 5, 30000, 28800), (2, 4, 14400, 28800)")));
        // Becomes the PN row: begDay 1 and endDay 8 of month 3 turn into 01.03.2024 and
        // 08.03.2024, with 8.00 days and 64.00 hours.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO lintersSpans (uid, iid, kod, sum, sumDays, begDay, endDay, month) "
                                      "VALUES (2, 15, 'PN', 64, 8, 1, 8, 3)")));
        // Fails if the target already exists with content; the temporary folder is new for each
        // program run.
        QVERIFY(q.exec(QStringLiteral("VACUUM INTO '%1'").arg(work + QStringLiteral("/DB_test_paterns/prepared.db"))));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("prepare"));

    QVariantHash in = PamFixture::exportInput(m_month, exportFolder, QStringLiteral("1,2"));
    in.insert(QStringLiteral("mode"), QStringLiteral("test"));
    in.insert(QStringLiteral("dbName"), QStringLiteral("prepared.db"));
    in.insert(QStringLiteral("testWorkPath"), work);
    // The folder given here is the parent of both the work and the export folder.
    const Answer a = run(in, {QStringLiteral("--test-folder"), m_dir.filePath(QStringLiteral("testfolder"))});
    QCOMPARE(a.exitCode, 0);
    // Unlike a normal run, test mode reports 0 and not a line count.
    QCOMPARE(a.result, 0);
    QVERIFY2(!a.output.contains(QStringLiteral("errorString")), qPrintable(a.output.value(QStringLiteral("errorString")).toString()));
    QVERIFY(QDir(exportFolder).isEmpty());
    QSqlDatabase outDb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("outdb"));
    outDb.setDatabaseName(work + QStringLiteral("/TMP/tmp_outDatabase.db"));
    // SQLite creates a missing file on open, so success here does not show that the run wrote one;
    // the SELECT below does, as it needs the export table.
    QVERIFY(outDb.open());
    QStringList got;
    QSqlQuery q(outDb);
    // Ordering by id makes the comparison check the order of writing as well.
    QVERIFY(q.exec(QStringLiteral("SELECT item0, item1, item2, item3, item4, item5, item6, item7 FROM export ORDER BY id")));
    while (q.next()) {
        QStringList c;
        for (int i = 0; i < 8; ++i)
            c << q.value(i).toString();
        got << c.join(QLatin1Char('|'));
    }
    // Each person's day and absence rows come first, then one row with the W1 hours of the month:
    // 8.00 + 8.00 = 16.00 for A17. The 64.00 hours of PN stay out of the 4.00 for 102. The closing
    // bar comes from an empty item7.
    QCOMPARE(got, (QStringList{"A17|W1|04.03.2024|04.03.2024|      0.00|8.00|      0.00|",
                               "A17|W1|05.03.2024|05.03.2024|      0.00|8.00|      0.00|",
                               "2024||A17|W1|16.00|01032024|31032024|",
                               "102|W1|04.03.2024|04.03.2024|      0.00|4.00|      0.00|",
                               "102|PN|01.03.2024|08.03.2024|8.00|64.00|      0.00|",
                               "2024||102|W1|4.00|01032024|31032024|"}));
    // The query and the handle both refer to the connection and must let go before it is removed
    // by name.
    q = QSqlQuery();
    outDb.close();
    outDb = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("outdb"));
}

// Each row breaks one condition and keeps the others valid, so a refusal points to that condition.
void TstPamRunner::refusals_data()
{
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("dbName");
    QTest::addColumn<bool>("withFolder");
    const QString inside = m_dir.filePath(QStringLiteral("testfolder/work"));
    QTest::newRow("work path outside") << m_dir.filePath(QStringLiteral("elsewhere")) << "prepared.db" << true;
    // As text this path begins with the test folder, yet it resolves to "elsewhere" beside it, so
    // comparing prefixes of the raw path is not enough.
    QTest::newRow("work path climbing out") << inside + QStringLiteral("/../../elsewhere") << "prepared.db" << true;
    QTest::newRow("relative work path") << QStringLiteral("testfolder/work") << "prepared.db" << true;
    // The work path is fine here; the name itself climbs out of the folder that holds the prepared
    // databases.
    QTest::newRow("database with a path") << inside << "../prepared.db" << true;
    // Both values are good, but without --test-folder there is no allowed area at all.
    QTest::newRow("no test folder") << inside << "prepared.db" << false;
}

void TstPamRunner::refusals()
{
    QFETCH(QString, work);
    QFETCH(QString, dbName);
    QFETCH(bool, withFolder);
    // Clears what an earlier row may have left, so that the last check speaks for this run alone.
    QDir(m_dir.filePath(QStringLiteral("elsewhere"))).removeRecursively();
    QVariantHash in = PamFixture::exportInput(m_month, m_dir.path(), QString());
    in.insert(QStringLiteral("mode"), QStringLiteral("test"));
    in.insert(QStringLiteral("dbName"), dbName);
    in.insert(QStringLiteral("testWorkPath"), work);
    const QStringList extra = withFolder ? QStringList{QStringLiteral("--test-folder"), m_dir.filePath(QStringLiteral("testfolder"))}
                                         : QStringList{};
    const Answer a = run(in, extra);
    // The refusal shows in the process exit code, unlike the refused export in normalRun(), which
    // is read from result.
    QCOMPARE(a.exitCode, 4);
    QVERIFY2(a.errors.contains(QStringLiteral("refused")), qPrintable(a.errors));
    // Refusing is not enough: the runner must not have created the outside folder before it
    // checked the path.
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("elsewhere"))));
}

QTEST_MAIN(TstPamRunner)
#include "tst_pamrunner.moc"
