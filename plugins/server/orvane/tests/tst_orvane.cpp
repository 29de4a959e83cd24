// The service with the import plug-in only: the foreign attendance database on a second
// private MariaDB server, read through a read-only account, imported into the central one.
#include "importer.h"
#include "orvane.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "virtoprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace TestDb;

class TestOrvane : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void peopleAndPassagesArrive();
    void secondPollAddsNothing();
    void countMismatchWritesNothing();
    void failingPassageStopsBatchAndIsRetried();
    void emptiedTableReadFromItsStart();
    void repeatedHourKeepsTheRowsOrder();
    void intervalSetting_data();
    void intervalSetting();
    void stopEndsBatchAtAPassage();

private:
    int lastID();
    qint64 polls() { return service.log().count(QStringLiteral("*** QuenloClient::mTimeOut() ***")); }
    void waitPolls(int more);
    bool history(int id, int idDoch, int pr, int typ, const QString &datum, const QString &vlozil);

    QTemporaryDir dir;
    QString serverDir;
    Server quenlo;
    QSqlDatabase central, foreign;
    QTemporaryDir plugins;
    VirtoProcess service;
    int inters = 0;
};

void TestOrvane::initTestCase()
{
    TARVO_TEST_DATABASE(created, "orvane");
    central = created;
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(central, &error), qPrintable(error));
    Server main;
    QVERIFY(TestDb::server(&main));
    inters = int(scalar(central, "SELECT COUNT(iid) FROM inters"));
    QVERIFY(inters > 2);
    // A person the central database knows already (pid 503).
    QVERIFY(exec(central, "INSERT INTO people (pid, name, surname, status) VALUES (503, 'Eva', 'Stará', 1)"));

    // The foreign system's server.
    serverDir = dir.filePath("quenlo");
    QProcess start;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TARVO_DB_NAME", "dochadzka");
    env.insert("TARVO_DB_USER", "quenlo");
    start.setProcessEnvironment(env);
    start.setProcessChannelMode(QProcess::ForwardedChannels);
    start.start(QStringLiteral("bash"), {qEnvironmentVariable("TARVO_SOURCE_DIR") + "/scripts/mariadb.sh", "start", serverDir});
    QVERIFY(start.waitForFinished(120000) && start.exitCode() == 0);
    const QByteArray mainEnv = qgetenv("TARVO_TEST_DB_ENV");
    qputenv("TARVO_TEST_DB_ENV", (serverDir + "/server.env").toUtf8());
    QVERIFY(TestDb::server(&quenlo));
    qputenv("TARVO_TEST_DB_ENV", mainEnv);
    QVERIFY(quenlo.port != main.port);
    foreign = QSqlDatabase::addDatabase("QMYSQL", "foreign");
    foreign.setHostName("127.0.0.1");
    foreign.setPort(quenlo.port);
    foreign.setUserName(quenlo.user);
    foreign.setPassword(quenlo.password);
    foreign.setDatabaseName("dochadzka");
    QVERIFY2(foreign.open(), qPrintable(foreign.lastError().text()));
    QVERIFY(execScript(foreign,
                       "CREATE TABLE history (id INT PRIMARY KEY, id_doch INT, pr INT, typ INT, datum CHAR(14), "
                       "vlozil VARCHAR(40), pozn VARCHAR(80), pridane DATETIME NULL);\n"
                       "CREATE TABLE clovek (id_doch INT PRIMARY KEY, meno VARCHAR(30), priez VARCHAR(30), "
                       "titl VARCHAR(15), zam_od CHAR(8), zam_do CHAR(8));\n"
                       "CREATE TABLE cards (id_doch VARCHAR(10), iclockmf BIGINT);\n"
                       "CREATE TABLE prerusenia (id INT PRIMARY KEY);\n"
                       "CREATE USER 'reader'@'127.0.0.1' IDENTIFIED BY 'r3ad-only';\n"
                       "GRANT SELECT ON dochadzka.* TO 'reader'@'127.0.0.1';\n"));
    for (int i = 1; i <= inters; ++i)
        QVERIFY(exec(foreign, "INSERT INTO prerusenia (id) VALUES (?)", {i}));
    QVERIFY(exec(foreign, "INSERT INTO clovek VALUES (501, 'Ján', 'Nový', 'Ing.', '20200115', ''), "
                          "(503, 'Eva', 'Stará-Nová', '', '20190101', '20301231')"));
    QVERIFY(exec(foreign, "INSERT INTO cards VALUES ('501', 11259375), ('', 99)"));
    // Person 502 is missing from `clovek`; the row before the from-date is never imported.
    QVERIFY(history(1, 501, 0, 0, "20231231235959", "old"));
    QVERIFY(history(2, 501, 0, 0, "20240301073000", "term1"));
    QVERIFY(history(3, 501, 0, 1, "20240301160000", "term1"));
    QVERIFY(history(4, 502, 1, 0, "20240301080000", "term2"));
    QVERIFY(history(5, 503, 2, 0, "20240301081500", "ručne"));

    QVERIFY(QFile::link(qEnvironmentVariable("TARVO_PLUGIN_DIR") + "/Orvane.so", plugins.filePath("Orvane.so")));
    // The central server through its socket, the port a wrong one: the service and the importer
    // both take DB/socket.
    QVERIFY(!main.socket.isEmpty());
    service.writeFile("tarvo.ini", QStringLiteral("[DB]\nhost=localhost\nport=1\nsocket=%1\ndbName=%2\nuser=%3\npass=%4\n")
                                       .arg(main.socket, central.databaseName(), main.user, main.password).toUtf8());
    service.writeFile("virto.ini", QStringLiteral("[global]\ndebugLevel=3\n[Virto]\ninterval=0\nmaintenanceEnabled=false\n"
                                                  "[HTTP]\nsslProxy=false\n"
                                                  "[Quenlo]\ninterval=1\nhost=127.0.0.1\nport=%1\ndbName=dochadzka\n"
                                                  "user=reader\npass=r3ad-only\nfromDate=\" 20240101 \"\n")
                                       .arg(quenlo.port).toUtf8());
    const quint16 port = VirtoProcess::freePort();
    QVERIFY2(service.start({QString::number(port), "--no-service"}, plugins.path(), port), qPrintable(service.log()));
    QVERIFY(service.log().contains("Orvane interval = 1000"));
}

void TestOrvane::cleanupTestCase()
{
    service.stop();
    QVERIFY(!service.log().contains("r3ad-only"));
    QVERIFY(!service.log().contains("does not belong to the calling thread"));
    foreign = QSqlDatabase();
    QSqlDatabase::removeDatabase("foreign");
    QProcess::execute("bash", {qEnvironmentVariable("TARVO_SOURCE_DIR") + "/scripts/mariadb.sh", "stop", serverDir});
}

bool TestOrvane::history(int id, int idDoch, int pr, int typ, const QString &datum, const QString &vlozil)
{
    return exec(foreign, "INSERT INTO history VALUES (?, ?, ?, ?, ?, ?, 'x', '2024-03-01 09:00:00')",
                {id, idDoch, pr, typ, datum, vlozil});
}

// The foreign table emptied and filled again below the position: its rows arrive, one imported
// before stays a single row. (The waits are bounded by the test's own time: a loaded machine of
// two cores took over 40 s for a poll.)
void TestOrvane::emptiedTableReadFromItsStart()
{
    QCOMPARE(lastID(), 8);
    // In one transaction, so a poll sees the table before or after.
    QVERIFY(foreign.transaction());
    QVERIFY(exec(foreign, "DELETE FROM history"));
    QVERIFY(history(1, 501, 0, 0, "20240301073000", "term1")); // imported before as id 2
    QVERIFY(history(2, 501, 0, 0, "20240304073000", "term1"));
    QVERIFY(history(3, 503, 2, 1, "20240304161500", "term2"));
    QVERIFY(foreign.commit());
    QTRY_COMPARE_WITH_TIMEOUT(lastID(), 3, 240000);
    QCOMPARE(scalar(central, "SELECT COUNT(*) FROM inters_data"), 9);
    QCOMPARE(scalar(central, "SELECT COUNT(*) FROM inters_data WHERE date = ?",
                    {QDateTime(QDate(2024, 3, 1), QTime(7, 30)).toSecsSinceEpoch()}), 1);
    QCOMPARE(scalar(central, "SELECT COUNT(*) FROM inters_data WHERE date IN (?, ?)",
                    {QDateTime(QDate(2024, 3, 4), QTime(7, 30)).toSecsSinceEpoch(),
                     QDateTime(QDate(2024, 3, 4), QTime(16, 15)).toSecsSinceEpoch()}), 2);
    QTRY_COMPARE_WITH_TIMEOUT(service.log().count("the highest id of history is 3, below the import position 8"), 1, 240000);
}

// The foreign rows carry local times without an offset. Across the hour repeated on 26 October
// 2025, the rows' order of addition settles which pass of the hour each lies in, and a passage
// lies not after its row was added. A row of the hour skipped on 30 March 2025 (a server clock
// not yet put forward) is taken at the offset of before the change.
void TestOrvane::repeatedHourKeepsTheRowsOrder()
{
    QCOMPARE(lastID(), 3);
    const qint64 before = scalar(central, "SELECT COUNT(*) FROM inters_data");
    QVERIFY(exec(foreign, "INSERT INTO history VALUES (4, 501, 0, 0, '20250330023000', 'term1', 'x', "
                          "'2025-03-30 02:30:05')"));
    struct Row { const char *datum; const char *added; int h, m, addedH, addedM, addedS; };
    const QList<Row> rows{{"20251026023000", "2025-10-26 02:30:05", 0, 30, 0, 30, 5},
                          {"20251026024500", "2025-10-26 02:45:03", 0, 45, 0, 45, 3},
                          {"20251026021000", "2025-10-26 02:10:02", 1, 10, 1, 10, 2},
                          {"20251026023000", "2025-10-26 02:31:00", 1, 30, 1, 31, 0}};
    int id = 5;
    QVERIFY(foreign.transaction());
    for (const Row &r : rows)
        QVERIFY(exec(foreign, "INSERT INTO history VALUES (?, 501, 0, 0, ?, 'term1', 'x', ?)", {id++, r.datum, r.added}));
    QVERIFY(foreign.commit());
    QTRY_COMPARE_WITH_TIMEOUT(lastID(), 8, 240000);
    QCOMPARE(scalar(central, "SELECT COUNT(*) FROM inters_data"), before + 1 + rows.size());
    const QString spring = QStringLiteral("term1 {Quenlo [history].id:4} ");
    const qint64 springDay = QDateTime(QDate(2025, 3, 30), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    QCOMPARE(scalar(central, "SELECT date FROM inters_data WHERE description = ? AND date >= ?", {spring, springDay}),
             springDay + 5400);
    QCOMPARE(scalar(central, "SELECT created FROM inters_data WHERE description = ? AND date >= ?", {spring, springDay}),
             springDay + 5405);
    const auto utc = [](int h, int m, int s) {
        return QDateTime(QDate(2025, 10, 26), QTime(h, m, s), Qt::UTC).toSecsSinceEpoch();
    };
    // The ids of before the table was emptied come again: this day's rows alone.
    const qint64 day = utc(0, 0, 0) - 86400;
    id = 5;
    for (const Row &r : rows) {
        const QString description = QStringLiteral("term1 {Quenlo [history].id:%1} ").arg(id++);
        QCOMPARE(scalar(central, "SELECT date FROM inters_data WHERE description = ? AND date >= ?", {description, day}),
                 utc(r.h, r.m, 0));
        QCOMPARE(scalar(central, "SELECT created FROM inters_data WHERE description = ? AND date >= ?", {description, day}),
                 utc(r.addedH, r.addedM, r.addedS));
    }
}

// Seconds become milliseconds; only a setting that would poll without pause is raised.
void TestOrvane::intervalSetting_data()
{
    QTest::addColumn<QVariant>("seconds");
    QTest::addColumn<uint>("ms");
    QTest::newRow("default") << QVariant(60) << 60000u;
    QTest::newRow("1 s") << QVariant("1") << 1000u;
    QTest::newRow("9 s") << QVariant("9") << 9000u;
    QTest::newRow("0") << QVariant("0") << Orvane::kMinimumIntervalMs;
    QTest::newRow("negative") << QVariant("-5") << Orvane::kMinimumIntervalMs;
    QTest::newRow("not a number") << QVariant("often") << Orvane::kMinimumIntervalMs;
    QTest::newRow("beyond a timer") << QVariant("4294967295") << 0x7fffffffu;
}

void TestOrvane::intervalSetting()
{
    QFETCH(QVariant, seconds);
    QFETCH(uint, ms);
    QCOMPARE(Orvane::intervalFromSetting(seconds), ms);
}

int TestOrvane::lastID()
{
    QSettings ini(service.dataDir() + "/virto.ini", QSettings::IniFormat);
    return ini.value("Quenlo/lastID", -1).toInt();
}

void TestOrvane::waitPolls(int more)
{
    const qint64 target = polls() + more;
    QTRY_VERIFY_WITH_TIMEOUT(polls() >= target, 15000 * more);
}

void TestOrvane::peopleAndPassagesArrive()
{
    QTRY_COMPARE_WITH_TIMEOUT(lastID(), 5, 240000);
    QCOMPARE(scalar(central, "SELECT COUNT(*) FROM inters_data"), 4);
    // New people: the one in `clovek` with card and employment, the unknown one without.
    QSqlQuery p(central);
    QVERIFY(p.exec("SELECT pid, name, surname, title, card, begin, end, description FROM people "
                   "WHERE pid IN (501, 502) ORDER BY pid"));
    QVERIFY(p.next());
    QCOMPARE(p.value(1).toString(), QStringLiteral("Ján"));
    QCOMPARE(p.value(2).toString(), QStringLiteral("Nový"));
    QCOMPARE(p.value(3).toString(), QStringLiteral("Ing."));
    QCOMPARE(p.value(4).toString(), QStringLiteral("ABCDEF"));
    QCOMPARE(p.value(5).toLongLong(), QDateTime(QDate(2020, 1, 15), QTime(0, 0)).toSecsSinceEpoch());
    QCOMPARE(p.value(6).toLongLong(), 4294967295LL);
    QCOMPARE(p.value(7).toString(), QStringLiteral("Orvane"));
    QVERIFY(p.next());
    QCOMPARE(p.value(1).toString(), QString());
    QCOMPARE(p.value(4).toString(), QString());
    QVERIFY(!p.next());
    // The known person keeps its row.
    QCOMPARE(scalar(central, "SELECT COUNT(*) FROM people WHERE pid = 503"), 1);

    QSqlQuery d(central);
    QVERIFY(d.exec("SELECT p.pid, i.iid, i.type, i.date, i.description, i.created FROM inters_data i "
                   "JOIN people p ON p.uid = i.uid ORDER BY i.date"));
    const qint64 created = QDateTime(QDate(2024, 3, 1), QTime(9, 0)).toSecsSinceEpoch();
    const QList<QVariantList> expected{
        {501, 1, 0, QDateTime(QDate(2024, 3, 1), QTime(7, 30)).toSecsSinceEpoch(), "term1 {Quenlo [history].id:2} "},
        {502, 2, 0, QDateTime(QDate(2024, 3, 1), QTime(8, 0)).toSecsSinceEpoch(), "term2 {Quenlo [history].id:4} "},
        {503, 3, 0, QDateTime(QDate(2024, 3, 1), QTime(8, 15)).toSecsSinceEpoch(), "ručne {Quenlo [history].id:5} "},
        {501, 1, 1, QDateTime(QDate(2024, 3, 1), QTime(16, 0)).toSecsSinceEpoch(), "term1 {Quenlo [history].id:3} "}};
    for (const QVariantList &e : expected) {
        QVERIFY(d.next());
        for (int c = 0; c < 5; ++c)
            QCOMPARE(d.value(c).toString(), e.at(c).toString());
        QCOMPARE(d.value(5).toLongLong(), created);
    }
    QVERIFY(!d.next());
}

void TestOrvane::secondPollAddsNothing()
{
    waitPolls(2);
    // A poll that starts while one still runs ends at once: the answer comes with a whole one.
    QTRY_VERIFY_WITH_TIMEOUT(service.log().contains("QuenloClient::mTimeOut() ::: No new records"), 240000);
    QCOMPARE(scalar(central, "SELECT COUNT(*) FROM inters_data"), 4);
    QCOMPARE(scalar(central, "SELECT COUNT(*) FROM people WHERE pid IN (501, 502)"), 2);
    QCOMPARE(lastID(), 5);
}

void TestOrvane::countMismatchWritesNothing()
{
    QVERIFY(exec(foreign, "INSERT INTO prerusenia (id) VALUES (999)"));
    QVERIFY(history(6, 501, 0, 0, "20240302073000", "term1"));
    QTRY_VERIFY_WITH_TIMEOUT(service.log().contains("Interupts number mismatch"), 240000);
    QCOMPARE(scalar(central, "SELECT COUNT(*) FROM inters_data"), 4);
    QCOMPARE(lastID(), 5);
    // Once the counts agree the row arrives.
    QVERIFY(exec(foreign, "DELETE FROM prerusenia WHERE id = 999"));
    QTRY_COMPARE_WITH_TIMEOUT(lastID(), 6, 240000);
    QCOMPARE(scalar(central, "SELECT COUNT(*) FROM inters_data"), 5);
}

void TestOrvane::failingPassageStopsBatchAndIsRetried()
{
    // Code `inters` maps to no interruption type: row 7 fails, row 8 waits behind it.
    const qint64 errorsBefore = service.log().count("MySQL ERROR in \"INSERT INTO inters_data");
    QVERIFY(history(7, 502, inters, 0, "20240303073000", "term2"));
    QVERIFY(history(8, 501, 0, 1, "20240303160000", "term1"));
    QTRY_VERIFY_WITH_TIMEOUT(service.log().count("MySQL ERROR in \"INSERT INTO inters_data") >= errorsBefore + 2, 240000);
    QCOMPARE(lastID(), 6);
    QCOMPARE(scalar(central, "SELECT COUNT(*) FROM inters_data"), 5);
    QVERIFY(service.log().contains("Estimated cause: id_doch=502 -> pid=502"));
    // Mended at the source, the next poll writes both.
    QVERIFY(exec(foreign, "UPDATE history SET pr = 1 WHERE id = 7"));
    QTRY_COMPARE_WITH_TIMEOUT(lastID(), 8, 240000);
    QCOMPARE(scalar(central, "SELECT COUNT(*) FROM inters_data"), 7);
}

void TestOrvane::stopEndsBatchAtAPassage()
{
    // The writer in this process, in a thread asked to stop while it writes a long batch: the
    // thread ends at the next passage (a stop waits 5 s; the batch would take far longer), and
    // the stored position is the last passage written, so the next start goes on from there.
    QSqlDatabase target = create(QStringLiteral("orvane_stop"), QStringLiteral("orvane_stop"));
    QVERIFY(target.isOpen());
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(target, &error), qPrintable(error));
    const int types = int(scalar(target, "SELECT COUNT(iid) FROM inters"));
    Server main;
    QVERIFY(TestDb::server(&main));
    QTemporaryDir data;
    QFile ini(data.filePath("tarvo.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                  .arg(main.port).arg(target.databaseName(), main.user, main.password).toUtf8());
    ini.close();
    const QByteArray dataDir = qgetenv("VIRTO_DATA_DIR");
    qputenv("VIRTO_DATA_DIR", data.path().toUtf8());
    const auto restore = qScopeGuard([&] { qputenv("VIRTO_DATA_DIR", dataDir); });

    const int rows = 40000;
    QList<QVariantHash> batch;
    const QDateTime first(QDate(2024, 3, 4), QTime(0, 0));
    for (int i = 1; i <= rows; ++i)
        batch << QVariantHash{{"id", i}, {"id_doch", 901}, {"pr", 0}, {"typ", i % 2},
                              {"datum", first.addSecs(60 * i).toString("yyyyMMddhhmmss")}, {"vlozil", "t"},
                              {"pridane", uint(first.toSecsSinceEpoch())}, {"meno", "Stop"}, {"priezvisko", "Test"}};
    QScopedPointer<QThread> thread(QThread::create([&] {
        Importer writer;
        writer.initDB();
        writer.writeDB(batch, uint(types));
    }));
    const auto ended = qScopeGuard([&] { thread->wait(); });
    thread->start();
    QTRY_VERIFY_WITH_TIMEOUT(scalar(target, "SELECT COUNT(*) FROM inters_data") > 10, 60000);
    QElapsedTimer took;
    took.start();
    thread->requestInterruption();
    QVERIFY(thread->wait(10000));
    QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));
    const qint64 written = scalar(target, "SELECT COUNT(*) FROM inters_data");
    QVERIFY(written < rows);
    QSettings virto(data.filePath("virto.ini"), QSettings::IniFormat);
    QCOMPARE(virto.value("Quenlo/lastID").toLongLong(), written);
}

QTEST_GUILESS_MAIN(TestOrvane)
#include "tst_orvane.moc"
