// The service with the report plug-in only, on a seeded company of the private MariaDB: both
// workbooks queued once per recipient, read back with python's openpyxl and xlrd. Then the
// reports on their own: the due rule, the interruption cell and a decimal XLSX day.
#include "dailyattenreport.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "virtoprocess.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace TestDb;
using Rows = QList<QPair<QString, qint64>>;

// Qt Test runs the slots in the order they are declared, and they build on each other: the service
// started in initTestCase() queues the mails that the two workbook tests read back.
// dailyDecimalWorkbookForFilteredPeople() stops that service and changes its settings, so it has
// to stay behind the slots that need them.
class TestScrivo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mailsQueuedOncePerRecipient();
    void dailyWorkbook();
    void monthlyWorkbook();
    void dueRule_data();
    void dueRule();
    void interruptionCell_data();
    void interruptionCell();
    void dailyDecimalWorkbookForFilteredPeople();
    void emptyWorkbookNotMailed();

private:
    // Returns an empty object and leaves fileName alone when no mail has such a subject, so a
    // missing mail shows up as a failed comparison in the caller.
    QJsonObject workbook(const QString &subjectStart, QString *fileName);
    // Counts the whole table, whichever report a mail belongs to.
    qint64 mails() { return scalar(db, "SELECT COUNT(*) FROM emails"); }

    QSqlDatabase db;
    QDate reportDay;  // the day the reports are made for (a run started late waits for the next day)
    // Used twice: as the TMPDIR of the service and as the folder where the tests unpack the
    // attachments.
    QTemporaryDir tmp;
    QTemporaryDir plugins;
    // Declared last, so it is destroyed before the two folders the process works with.
    VirtoProcess service;
};

// Everything is seeded before the service starts, so that its first activation already finds the
// people, the times and the report settings.
void TestScrivo::initTestCase()
{
    TARVO_TEST_DATABASE(created, "scrivo");
    db = created;
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    Server server;
    QVERIFY(TestDb::server(&server));

    // The reports cover the day of their run, and the runs take up to three minutes from the
    // start: a start in a day's last four minutes waits for the next day.
    QTRY_VERIFY_WITH_TIMEOUT(QTime::currentTime() < QTime(23, 56), 250000);
    // Read after the wait, not before it: the 250 s outlast the four minutes left until midnight,
    // and the seeded rows must then belong to the new day.
    reportDay = QDate::currentDate();
    // Local midnight in epoch seconds; the attendance rows are placed relative to it.
    const qint64 midnight = QDateTime(reportDay, QTime(0, 0)).toSecsSinceEpoch();
    const qint64 begin = QDateTime(reportDay.addYears(-2), QTime(0, 0)).toSecsSinceEpoch();
    // Year and month in one number, for example 202403 for March 2024.
    const int month = reportDay.year() * 100 + reportDay.month();
    QVERIFY(exec(db, "INSERT INTO groups (gid, name, flexi) VALUES (5, 'Výroba', 0)"));
    QVERIFY(exec(db, "INSERT INTO departs (did, name) VALUES (6, 'Montáž')"));
    QVERIFY(exec(db, "INSERT INTO branches (bid, name) VALUES (7, 'Žilina'), (8, 'Nitra')"));
    QVERIFY(exec(db, "INSERT INTO people (uid, pid, name, surname, title, status, begin, gid, did, bid) VALUES "
                     "(1, 101, 'Jana', 'Nováková', 'Ing.', 1, ?, 5, 6, 7), (2, 102, 'Peter', 'Bývalý', NULL, 1, ?, 5, 6, 7)",
                 {begin, begin}));
    // Ends one second before the report day begins, so uid 2 was employed until yesterday and must
    // be missing from the daily sheet.
    QVERIFY(exec(db, "UPDATE people SET end = ? WHERE uid = 2", {midnight - 1}));
    // Two assignments a day apart. The later one, branch 8, has to win over branch 7, which is
    // also the one stored in people.
    QVERIFY(exec(db, "INSERT INTO brape (uid, bid, since) VALUES (1, 7, ?), (1, 8, ?)", {begin, begin + 86400}));
    // Seconds: 8 hours planned, 7 worked, 1 missing.
    QVERIFY(exec(db, "INSERT INTO atten (uid, date, month, fond, work, diff, ok) VALUES (1, ?, ?, 28800, 25200, -3600, 1)",
                 {midnight, month}));
    // The two half hours share iid 3 to show that rows of one kind are added up and counted; 120 s
    // and 7200 s stand alone.
    QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration) VALUES (1, 1001, ?, 120), (1, 3, ?, 1800), "
                     "(1, 3, ?, 1800), (1, 8, ?, 7200)",
                 {midnight + 3600, midnight + 7200, midnight + 9000, midnight + 10000}));
    // Also seconds: 576000 / 3600 gives the 160 planned hours of the monthly sheet, 540000 the 150
    // worked ones. The zero in night is there to check that it leaves the cell empty.
    QVERIFY(exec(db, "INSERT INTO atten_month (uid, month, fond, work, totalSaldo, saldo_p, holidayFond, night) "
                     "VALUES (1, ?, 576000, 540000, 7200, 3600, 28800, 0)",
                 {month}));
    // Two reports for two recipients make the four mails expected later; the empty entry between
    // the commas must not add a fifth. A time of midnight makes both reports due at the first
    // activation, and the two spellings of it, with and without seconds, must both be understood.
    const QMap<QString, QString> vars{{"scrivo.DailyAtten.enabled", "1"},
                                      {"scrivo.DailyAtten.emails", "boss@firma.sk,,hr@firma.sk"},
                                      {"scrivo.DailyAtten.time", "00:00:00"},
                                      {"scrivo.MonthlyAtten.enabled", "1"},
                                      {"scrivo.MonthlyAtten.emails", "boss@firma.sk,hr@firma.sk"},
                                      {"scrivo.MonthlyAtten.time", "00:00"},
                                      {"exportUseXLSX", "0"},
                                      {"dattenIsMinusSign", "1"},
                                      {"dattenInters", "1"},
                                      {"globalEmail", "dochadzka@firma.sk"}};
    for (auto it = vars.begin(); it != vars.end(); ++it)
        QVERIFY(exec(db, "REPLACE INTO vars (name, value) VALUES (?, ?)", {it.key(), it.value()}));

    // Workbooks are written below the service's temporary folder.
    qputenv("TMPDIR", tmp.path().toUtf8());
    // The folder holds nothing but this link, which is what limits the service to the one plug-in.
    // TARVO_PLUGIN_DIR has to name the folder with the built Scrivo.so.
    QVERIFY(QFile::link(qEnvironmentVariable("TARVO_PLUGIN_DIR") + "/Scrivo.so", plugins.filePath("Scrivo.so")));
    service.writeFile("tarvo.ini", QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                                       .arg(server.port).arg(db.databaseName(), server.user, server.password).toUtf8());
    service.writeFile("virto.ini", "[global]\ndebugLevel=1\n[Virto]\ninterval=0\nmaintenanceEnabled=false\n[HTTP]\nsslProxy=false\n");
    const quint16 port = VirtoProcess::freePort();
    QVERIFY2(service.start({QString::number(port), "--no-service"}, plugins.path(), port), qPrintable(service.log()));
    // A running process keeps the environment it was started with, so the service still has its
    // folder, while code run later inside the test gets the default one again.
    qunsetenv("TMPDIR");
}

// Runs after the last test, when the service has normally been stopped once already by
// dailyDecimalWorkbookForFilteredPeople().
void TestScrivo::cleanupTestCase()
{
    service.stop();
    // Qt only logs this warning when a connection is used outside the thread that opened it, so
    // the log is the place to notice a worker that runs on a connection of another thread.
    QVERIFY(!service.log().contains("does not belong to the calling thread"));
}

void TestScrivo::mailsQueuedOncePerRecipient()
{
    // The first activation comes a minute after the start.
    QTRY_COMPARE_WITH_TIMEOUT(mails(), 4LL, 150000);
    // With four mails in all, two distinct addresses rule out a mail to the empty entry of the
    // list.
    QCOMPARE(scalar(db, "SELECT COUNT(DISTINCT `to`) FROM emails"), 2);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM emails WHERE `from` = 'dochadzka@firma.sk' AND type = 'E' AND status = 'N'"), 4);
    // Booked once the mails are queued.
    QTRY_VERIFY_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM vars WHERE name = 'scrivo.DailyAtten.lastGenerated' AND value > 0") == 1,
                             10000);
    // The next activation finds both reports made today.
    const qint64 activations = service.log().count("ScrivoWorker - activateReports()");
    // Waits for one more activation in the log instead of sleeping for a fixed time; 150 s cover
    // two ticks of the one-minute timer.
    QTRY_VERIFY_WITH_TIMEOUT(service.log().count("ScrivoWorker - activateReports()") > activations, 150000);
    QCOMPARE(mails(), 4LL);
    // The run's folder is gone once the mails are queued.
    QCOMPARE(QDir(tmp.path()).entryList({"scrivo-*"}, QDir::Dirs | QDir::Files | QDir::Hidden), QStringList());
}

QJsonObject TestScrivo::workbook(const QString &subjectStart, QString *fileName)
{
    QSqlQuery q(db);
    // Both recipients get the same subject, so several rows match; the lowest mid makes the choice
    // stable.
    q.prepare("SELECT data, subject, body FROM emails WHERE subject LIKE ? ORDER BY mid LIMIT 1");
    q.addBindValue(subjectStart + "%");
    if (!q.exec() || !q.next())
        return {};
    // A missing key or an empty list gives empty values here instead of an error, and the
    // comparisons in the caller then fail.
    const QJsonObject attachment = QJsonDocument::fromJson(q.value(0).toByteArray()).object()["attachments"].toArray().at(0).toObject();
    *fileName = attachment["name"].toString();
    const QString path = tmp.filePath(*fileName);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // JSON cannot carry raw bytes, so the file travels as base64 text.
    f.write(QByteArray::fromBase64(attachment["content"].toString().toLatin1()));
    f.close();
    // With TARVO_PRINTS_KEEP set, a copy of the workbook outlives the temporary folder and can be
    // opened by hand.
    if (const QString keep = qEnvironmentVariable("TARVO_PRINTS_KEEP"); !keep.isEmpty() && QDir().mkpath(keep)) {
        // QFile::copy() does not overwrite, so the copy of an earlier run has to go first.
        QFile::remove(QDir(keep).filePath(*fileName));
        QFile::copy(path, QDir(keep).filePath(*fileName));
    }
    QProcess p;
    p.start("/usr/bin/python3", {SCRIVO_TEST_DIR "/readbook.py", path});
    p.waitForFinished(30000);
    // The script must print one JSON object and nothing else; any other output, or none within the
    // 30 s, gives an empty book.
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Reads the mail the service queued, so it needs mailsQueuedOncePerRecipient() to have waited for
// it. Cell numbers count from 0.
void TestScrivo::dailyWorkbook()
{
    QString name;
    const QJsonObject book = workbook(QStringLiteral("Denný report dochádzky za %1").arg(reportDay.toString("d. M. yyyy")), &name);
    // The old format, because exportUseXLSX is still 0 here.
    QCOMPARE(name, QStringLiteral("DailyAttenReport.xls"));
    QCOMPARE(book["name"].toString(), QStringLiteral("Denný report doch. %1").arg(reportDay.toString("MM-yyyy")));
    const QJsonArray rows = book["rows"].toArray();
    QCOMPARE(rows.size(), 2);  // the person who left yesterday is not listed
    QCOMPARE(rows.at(0).toArray().at(13).toString(), QStringLiteral("PRERUSENIA"));
    const QJsonArray r = rows.at(1).toArray();
    // The pid, not the uid.
    QCOMPARE(r.at(0).toDouble(), 101.0);
    QCOMPARE(r.at(1).toString(), QStringLiteral("Nováková Jana Ing."));
    QCOMPARE(r.at(2).toString(), QStringLiteral("Výroba"));
    QCOMPARE(r.at(4).toString(), QStringLiteral("Nitra"));  // the latest assignment
    QCOMPARE(r.at(5).toDouble(), double(reportDay.day()));
    // The 25200 s of work as text; the decimal variant of the same cell is checked in
    // dailyDecimalWorkbookForFilteredPeople().
    QCOMPARE(r.at(6).toString(), QStringLiteral("07:00:00"));
    QCOMPARE(r.at(7).toString(), QStringLiteral("-01:00:00"));
    QCOMPARE(r.at(8).toString(), QString());
    QCOMPARE(r.at(10).toString(), QStringLiteral("00:02:00"));
    // Twice 1800 s under iid 3 become one entry of an hour with the count 2x. The shortcut in
    // front of the blank is not checked here.
    QVERIFY2(r.at(13).toString().contains(QLatin1String(" 01:00:00-2x]")), qPrintable(r.at(13).toString()));
}

void TestScrivo::monthlyWorkbook()
{
    QString name;
    const QJsonObject book = workbook(QStringLiteral("Mesačný report dochádzky za %1 / %2").arg(reportDay.month()).arg(reportDay.year()), &name);
    // An .xlsx although exportUseXLSX is 0: that setting does not change the monthly file.
    QCOMPARE(name, QStringLiteral("MesReportDochadzky.xlsx"));
    QCOMPARE(book["name"].toString(), QStringLiteral("Mes. report dochádzky"));
    const QJsonArray rows = book["rows"].toArray();
    // The headings and uid 1; no month is seeded for uid 2.
    QCOMPARE(rows.size(), 2);
    const QJsonArray h = rows.at(0).toArray();
    QCOMPARE(h.at(2).toString(), QStringLiteral("Plánovaný mesačný fond"));
    QCOMPARE(h.at(20).toString(), QStringLiteral("Nočná"));
    const QJsonArray r = rows.at(1).toArray();
    QCOMPARE(r.at(0).toDouble(), 101.0);
    QCOMPARE(r.at(1).toString(), QStringLiteral("Nováková Jana Ing."));
    QCOMPARE(r.at(2).toDouble(), 160.0);
    QCOMPARE(r.at(3).toDouble(), 1.0);   // holiday: two rows of half an hour
    QCOMPARE(r.at(4).toDouble(), 2.0);   // doctor
    QCOMPARE(r.at(9).toDouble(), 2.0);   // total balance
    QCOMPARE(r.at(10).toDouble(), 150.0);
    // The reader returns formulas as text, not their results. Column K is cell 10 (worked) and C
    // is cell 2 (planned), so this one stands for 150 - 160 = -10 hours.
    QCOMPARE(r.at(11).toString(), QStringLiteral("=K2-C2"));
    // Worked hours in percent of the plan: 150 / (160 / 100) = 93.75.
    QCOMPARE(r.at(12).toString(), QStringLiteral("=K2/(C2/100)"));
    QCOMPARE(r.at(14).toString(), QStringLiteral("=N2*(K2/100)"));
    QCOMPARE(r.at(15).toDouble(), 8.0);
    // A zero leaves the cell without a value; a written 0 would fail here.
    QVERIFY(r.at(20).isNull());
}

void TestScrivo::dueRule_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QDateTime>("last");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("due");
    // Fixed dates keep the rows independent of the day the test runs on.
    const QDate today(2024, 3, 5);
    const QDate yesterday = today.addDays(-1);
    // Only 23:59:40 have passed since the last run, yet the report is due: the day counts, not the
    // elapsed time.
    QTest::newRow("made yesterday a little after the time") << QTime(7, 30) << QDateTime(yesterday, QTime(7, 30, 20))
                                                            << QDateTime(today, QTime(7, 30)) << true;
    QTest::newRow("time not reached") << QTime(7, 30) << QDateTime(yesterday, QTime(7, 30, 20))
                                      << QDateTime(today, QTime(7, 29, 59)) << false;
    // A run shortly before the set time counts as the run of the day. The row with the time moved
    // to 9:00 shows the other side: a run 89 minutes earlier does not count.
    QTest::newRow("made today 30 s before the time") << QTime(7, 30) << QDateTime(today, QTime(7, 29, 30))
                                                     << QDateTime(today, QTime(7, 31)) << false;
    QTest::newRow("made today at the time") << QTime(7, 30) << QDateTime(today, QTime(7, 30, 5))
                                            << QDateTime(today, QTime(23, 59)) << false;
    QTest::newRow("time moved later the same day") << QTime(9, 0) << QDateTime(today, QTime(7, 31))
                                                   << QDateTime(today, QTime(9, 0)) << true;
    // An invalid QTime means that no time is set, and a new day alone makes the report due.
    QTest::newRow("no time: after midnight") << QTime() << QDateTime(yesterday, QTime(0, 0, 30))
                                             << QDateTime(today, QTime(0, 1)) << true;
    // A last run of 0 seconds stands for a report that was never made.
    QTest::newRow("never made") << QTime(7, 30) << QDateTime::fromSecsSinceEpoch(0) << QDateTime(today, QTime(8, 0)) << true;
}

void TestScrivo::dueRule()
{
    QFETCH(QTime, time);
    QFETCH(QDateTime, last);
    QFETCH(QDateTime, now);
    QFETCH(bool, due);
    // The current time is an argument of isDue(), which lets the rows choose it without touching
    // the clock.
    QCOMPARE(ReportBase::isDue(time, last.toSecsSinceEpoch(), now), due);
}

void TestScrivo::interruptionCell_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("decimal");
    QTest::addColumn<QString>("text");
    // The input order is L, D, D, L. The totals are 2 x 14400 s = 08:00:00 and 2 x 900 s =
    // 00:30:00, and a count is added only for more than one row.
    QTest::newRow("sorted by shortcut, counted") << Rows{{"L", 900}, {"D", 14400}, {"D", 14400}, {"L", 900}} << false
                                                 << "[D 08:00:00-2x][L 00:30:00-2x]";
    // Under a minute no time is printed, but the blank after the shortcut stays.
    QTest::newRow("a total under a minute") << Rows{{"P", 59}} << false << "[P ]";
    // 1000 / 3600 = 0.27777..., rounded to four decimals; 5400 / 3600 needs just one.
    QTest::newRow("decimal hours") << Rows{{"D", 5400}, {"L", 1000}} << true << "[D 1.5][L 0.2778]";
    // Unlike the clock format, the decimal one does print a zero.
    QTest::newRow("decimal zero") << Rows{{"Z", 0}} << true << "[Z 0]";
    QTest::newRow("no shortcut and a non-ASCII one") << Rows{{"§", 3600}, {"", 60}} << false << "[ 00:01:00][§ 01:00:00]";
}

void TestScrivo::interruptionCell()
{
    // The alias Rows is needed: the comma inside the full template type would split the argument
    // of the macro.
    QFETCH(Rows, rows);
    QFETCH(bool, decimal);
    QFETCH(QString, text);
    QCOMPARE(DailyAttenReport::interruptionText(rows, decimal), text);
}

// Runs the report inside the test, on the test's own connection, with decimal hours, XLSX and a
// filter of people.
void TestScrivo::dailyDecimalWorkbookForFilteredPeople()
{
    // The service's reports are done for today; it is stopped so that only this run writes.
    service.stop();
    QVERIFY(exec(db, "INSERT INTO people (uid, pid, name, surname, status, begin) VALUES (4, 104, 'Adam', 'Ďalší', 1, 0)"));
    // The filter holds an empty entry and a uid that does not exist; neither may break the query.
    // lastGenerated goes back to 0 so that the check after the run proves this run booked itself.
    const QMap<QString, QString> vars{{"scrivo.DailyAtten.uids", "1,,3"},
                                      {"scrivo.DailyAtten.emails", "boss@firma.sk"},
                                      {"scrivo.DailyAtten.lastGenerated", "0"},
                                      {"exportUseXLSX", "1"},
                                      {"dattenIsTimeDec", "1"},
                                      {"globalEmail", " "}};
    for (auto it = vars.begin(); it != vars.end(); ++it)
        QVERIFY(exec(db, "REPLACE INTO vars (name, value) VALUES (?, ?)", {it.key(), it.value()}));
    // The service's mails stay in the table; anything with a higher mid comes from this run.
    const qint64 before = scalar(db, "SELECT MAX(mid) FROM emails");
    DailyAttenReport report(db);
    report.doWork();
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM emails WHERE mid > ?", {before}), 1LL);
    // An empty sender setting counts as none: the mail still goes, from the built-in address.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM emails WHERE mid > ? AND `from` = 'info@zelvano.sk'", {before}), 1LL);
    QVERIFY(scalar(db, "SELECT value FROM vars WHERE name = 'scrivo.DailyAtten.lastGenerated'") > 0);

    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT data FROM emails WHERE mid > %1").arg(before)) && q.next());
    // workbook() would not do here: it picks the lowest mid for a subject, which is the .xls mail
    // of the service.
    const QJsonObject attachment = QJsonDocument::fromJson(q.value(0).toByteArray()).object()["attachments"].toArray().at(0).toObject();
    QCOMPARE(attachment["name"].toString(), QStringLiteral("DailyAttenReport.xlsx"));
    QCOMPARE(attachment["type"].toString(), QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"));
    const QString path = tmp.filePath(QStringLiteral("DailyAttenReport.xlsx"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromBase64(attachment["content"].toString().toLatin1()));
    f.close();
    if (const QString keep = qEnvironmentVariable("TARVO_PRINTS_KEEP"); !keep.isEmpty() && QDir().mkpath(keep)) {
        QFile::remove(QDir(keep).filePath(QFileInfo(path).fileName()));
        QFile::copy(path, QDir(keep).filePath(QFileInfo(path).fileName()));
    }
    QProcess p;
    p.start("/usr/bin/python3", {SCRIVO_TEST_DIR "/readbook.py", path});
    QVERIFY(p.waitForFinished(30000));
    const QJsonObject book = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    const QJsonArray rows = book["rows"].toArray();
    QCOMPARE(rows.size(), 2);  // uid 4 is not in the filter
    const QJsonArray r = rows.at(1).toArray();
    QCOMPARE(r.at(1).toString(), QStringLiteral("Nováková Jana Ing."));
    QCOMPARE(r.at(6).toDouble(), 7.0);
    QCOMPARE(r.at(7).toDouble(), -1.0);
    // 120 s are 0.0333... hours. The cell holds the unrounded value, and the two-decimal format
    // checked below affects only its display.
    QVERIFY(qAbs(r.at(10).toDouble() - 120.0 / 3600.0) < 1e-9);
    // iid 3 with 3600 s in two rows, then iid 8 with 7200 s in one.
    QCOMPARE(r.at(13).toString(), QStringLiteral("[D 1-2x][L 2]"));
    const QJsonArray formats = book["formats"].toArray().at(1).toArray();
    QCOMPARE(formats.at(6).toString(), QStringLiteral("#0.00"));
    QCOMPARE(formats.at(7).toString(), QStringLiteral("#0.00"));
}

namespace {
// Reaches the queueing step with a file of the test's choosing.
class QueueProbe : public ReportBase
{
public:
    // The prefix names the settings of the report, so its booking would be found under
    // scrivo.Probe.lastGenerated.
    explicit QueueProbe(const QSqlDatabase &db) : ReportBase(db) { prefix = QStringLiteral("scrivo.Probe."); }
    // Does nothing, as the test calls the single steps itself.
    void doWork() override {}
    using ReportBase::mailFor;
    using ReportBase::queue;
};
} // namespace

void TestScrivo::emptyWorkbookNotMailed()
{
    const QString file = tmp.filePath(QStringLiteral("Probe.xlsx"));
    QFile f(file);
    // Opening for writing and closing at once leaves a file of zero bytes.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const qint64 before = mails();
    QueueProbe probe(db);
    // The expected messages must be announced before the call. Qt Test fails the test when one
    // does not arrive, so the two lines also check that both steps complain.
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("Probe makeMail - file '%1' is empty!").arg(file)));
    QTest::ignoreMessage(QtWarningMsg, "Probe - invalid email (attachment missing)!");
    probe.queue("Probe", probe.mailFor("Probe", file, QStringLiteral("Report"), QStringLiteral("Body")),
                {QStringLiteral("boss@firma.sk")});
    QCOMPARE(mails(), before);
    // Nothing is booked either, so a failed report does not count as made.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM vars WHERE name = 'scrivo.Probe.lastGenerated'"), 0LL);
}

// Needs no display: it creates a QCoreApplication only.
QTEST_GUILESS_MAIN(TestScrivo)
#include "tst_scrivo.moc"
