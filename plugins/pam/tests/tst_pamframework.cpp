// The export core: the whole frame on the shared fixture month (calculated and closed on the
// database), and its parts on small staging tables of their own.
#include "pamexportframe.h"
#include "pamfixture.h"
#include "pamoutputfile.h"
#include "schemasetup.h"
#include "standbytime.h"
#include "testdatabase.h"

#include <QApplication>
#include <QProgressDialog>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

using TestDb::exec;
using TestDb::scalar;

namespace {

// The export core with the common records; the "file" is the number of export rows.
class FrameUnderTest : public PamExportFrame
{
public:
    using PamExportFrame::codeOf;
    QVariantHash getOptionsData() const override { return {}; }
    QString getType() const override { return QStringLiteral("Frame"); }
    QString getVersion() const override { return QStringLiteral("1.0"); }
    QString ostrelType() const override { return QStringLiteral("PLG.PAM.FRAME"); }
    void exportPerson(const QVariantHash &in, uint uid) override
    {
        if (onPerson)
            onPerson(uid);
        exportWorkDaily(in, uid);
        exportPNOCRspans(in, uid);
        exportWorkSummary(in, uid);
    }
    int createFiles(const QVariantHash &, QVariantHash &out) override
    {
        filesWritten = true;
        out.insert(QStringLiteral("peopleCount"), int(selectedUids.size()));
        return int(scalar(ldb, "SELECT COUNT(*) FROM export"));
    }
    std::function<void(uint)> onPerson;
    bool filesWritten = false;
};

// Rows of a statement on `db`, each as its columns joined with "|".
QStringList rows(QSqlDatabase db, const QString &sql)
{
    QStringList out;
    QSqlQuery q(db);
    if (!q.exec(sql))
        return {QStringLiteral("ERROR ") + q.lastError().text()};
    while (q.next()) {
        QStringList c;
        for (int i = 0; i < q.record().count(); ++i)
            c << q.value(i).toString();
        out << c.join(QLatin1Char('|'));
    }
    return out;
}

// A frame with empty staging tables for a month and person 1.
std::unique_ptr<FrameUnderTest> staged(const QDate &month)
{
    auto f = std::make_unique<FrameUnderTest>();
    f->openStaging();
    f->createSQLiteTables(QSqlQuery(f->ldb), false);
    f->exportDate = month;
    f->selectedUids = {1};
    f->exportNumber = QStringLiteral("P123");
    return f;
}

} // namespace

class TstPamFramework : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fixtureMonth();
    void runningMonthAndEmployment();
    void fixtureItems();
    void periodBorders();
    void frameRefusals();
    void cancelledRun();
    void testRunLeavesResultMap();
    void spans_data();
    void spans();
    void items_data();
    void items();
    void standbyOverClockChange();
    void standbyOverMonthEnd();
    void records();
    void stagingReadFailuresNameTheirTable();
    void exportTable();
    void skippedMessage();
    void outputFile();

private:
    QSqlDatabase m_db;
    PamFixture::Month m_month;
    QTemporaryDir m_dir;
};

void TstPamFramework::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("pamframework"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY2(PamFixture::load(db, &m_month, &err), qPrintable(err));
}

void TstPamFramework::fixtureMonth()
{
    FrameUnderTest f;
    QVariantHash out;
    const int result = f.makeExport(PamFixture::exportInput(m_month, m_dir.path(), QStringLiteral("1,2,,3,4,5")), &out);
    QVERIFY2(!out.contains(QStringLiteral("errorString")), qPrintable(out.value(QStringLiteral("errorString")).toString()));
    // The unclosed day leaves Novák out (listed by his personal number, "0" being no payroll id);
    // Kováčová's contract ended before March: neither exported nor listed.
    QCOMPARE(f.selected(), (QVector<uint>{1, 2, 3}));
    QCOMPARE(f.skipped(), QStringList{QStringLiteral("104")});
    QCOMPARE(f.numbers().value(1), QStringLiteral("A17"));
    QCOMPARE(f.numbers().value(2), QStringLiteral("102"));
    QVERIFY(f.filesWritten);
    QSqlDatabase l = f.stagingDatabase();
    QCOMPARE(result, int(scalar(l, "SELECT COUNT(*) FROM export")));
    QCOMPARE(out.value(QStringLiteral("peopleCount")).toInt(), 3);

    // The month staged: 31 days per person whatever the clock change, the holiday marked.
    QCOMPARE(rows(l, "SELECT uid, COUNT(*), MIN(dom), MAX(dom) FROM latten GROUP BY uid"),
             (QStringList{"1|31|1|31", "2|31|1|31", "3|31|1|31"}));
    QCOMPARE(rows(l, "SELECT dom, dow FROM latten WHERE uid = 1 AND hid > 0"), QStringList{"29|5"});
    QCOMPARE(rows(l, "SELECT uid, fullName, branchName, depName FROM lpeople ORDER BY uid"),
             (QStringList{"1|Šťastný Ľubomír|Žilina|Výroba", "2|Ďurčová Zuzana Ing.||Výroba", "3|Ødegård Søren||"}));

    // Spans by hand: vacation 11 to 15 (5 days, 40 h), the doctor's half day (4 of 8 hours),
    // sick leave 1 to 8 March with its weekend (8 days, 64 h) going on from 26 February.
    QCOMPARE(rows(l, "SELECT uid, iid, kod, sum, sumDays, begDay, endDay, month FROM lintersSpans ORDER BY uid, iid, begDay"),
             (QStringList{"1|3|D|40|5|11|15|3", "1|8|L|4|0.5|6|6|3", "2|15|PN|64|8|1|8|3"}));
    QCOMPARE(rows(l, "SELECT uid, iid, kod, sum, sumDays, begDay, endDay, month FROM lintersSpansAround"),
             (QStringList{"2|15|PN|32|4|26|29|2"}));

    // Records: a worked day capped at its fund, the sick leave without its first day (it goes on
    // from February), the month's worked hours.
    const QStringList exported = rows(l, "SELECT item0, item1, item2, item3, item4, item5, item6, item7 FROM export ORDER BY id");
    QVERIFY(exported.contains(QStringLiteral("A17|W1|04.03.2024|04.03.2024|      0.00|8.00|      0.00|")));
    QVERIFY(exported.contains(QStringLiteral("A17|W1|20.03.2024|20.03.2024|      0.00|8.00|      0.00|")));
    QVERIFY(exported.contains(QStringLiteral("102|PN||08.03.2024|8.00|64.00|      0.00|")));
    QVERIFY(exported.filter(QStringLiteral("|L|")).isEmpty()); // the doctor is no sick leave
    // Person 1: 14 working days of 8 hours and the doctor's day (4 hours worked), nothing on
    // the holiday and the vacation.
    const QStringList summary = exported.filter(QRegularExpression(QStringLiteral("^2024\\|")));
    QCOMPARE(summary.size(), 3);
    QVERIFY2(summary.contains(QStringLiteral("2024||A17|W1|116.00|01032024|31032024|")), qPrintable(summary.join(", ")));
    QCOMPARE(exported.filter(QRegularExpression(QStringLiteral("^A17\\|W1\\|"))).size(), 15);

    // The same run with the people not in the selection text: "all people".
    FrameUnderTest all;
    QVariantHash allOut;
    all.makeExport(PamFixture::exportInput(m_month, m_dir.path(), QString(), true), &allOut);
    QCOMPARE(all.selected(), (QVector<uint>{1, 2, 3}));
    // An empty selection runs no statement and exports nothing.
    FrameUnderTest none;
    QVariantHash noneOut;
    QCOMPARE(none.makeExport(PamFixture::exportInput(m_month, m_dir.path(), QStringLiteral(",,")), &noneOut), 0);
    QVERIFY(none.selected().isEmpty());
    // Each object keeps its own staging database: the later runs took nothing of the first.
    QCOMPARE(scalar(l, "SELECT COUNT(*) FROM export"), qint64(result));
}

// Who is exported, named or passed over in a month that has ended and in the month running now,
// and what the running month stages: its closed records export everybody employed in it, none
// named for the days to come, and no day from today on is staged (its fund without work went as
// an absence). A person whose employment ended before the period is not named; one who begins
// after it has no closed month and is named.
void TstPamFramework::runningMonthAndEmployment()
{
    const QDate today = QDate::currentDate();
    const QDate thisMonth(today.year(), today.month(), 1), lastMonth = thisMonth.addMonths(-1);
    const auto midnight = [](const QDate &d) { return d.startOfDay().toSecsSinceEpoch(); };
    const auto key = [](const QDate &d) { return d.year() * 100 + d.month(); };
    // 31 since 2020; 32 from the 1st of this month (not employed last month); 33 employed to
    // today; 34 begins next month; 35 ended before last month. The months of their employment
    // have closed records.
    const struct
    {
        uint uid;
        qint64 begin;
        QVariant end;
        QList<QDate> months;
    } people[] = {{31, midnight(QDate(2020, 1, 1)), QVariant(), {lastMonth, thisMonth}},
                  {32, midnight(thisMonth), QVariant(), {thisMonth}},
                  {33, midnight(QDate(2020, 1, 1)), midnight(today), {lastMonth, thisMonth}},
                  {34, midnight(thisMonth.addMonths(1)), QVariant(), {}},
                  {35, midnight(QDate(2020, 1, 1)), midnight(lastMonth.addDays(-1)), {}}};
    for (const auto &p : people) {
        QVERIFY(exec(m_db, "INSERT INTO people (uid, pid, name, surname, status, begin, end) VALUES (?, ?, 'Meno', 'Beh', 1, ?, ?)",
                     {p.uid, 900 + p.uid, p.begin, p.end}));
        for (const QDate &month : p.months)
            QVERIFY(exec(m_db, "INSERT INTO atten_month (uid, month, days, oks, checks) VALUES (?, ?, 28, 28, 0)",
                         {p.uid, key(month)}));
    }
    // 31's month as calculated: worked days before today, the days from today on with their
    // fund and no work (-8 h each), a vacation planned on the month's last day.
    int worked = 0;
    for (QDate d = thisMonth; d < thisMonth.addMonths(1); d = d.addDays(1)) {
        const bool past = d < today;
        worked += past ? 1 : 0;
        QVERIFY(exec(m_db, "INSERT INTO atten (uid, `date`, month, dom, dow, ok, fond, work, diff) VALUES (31, ?, ?, ?, ?, 1, 28800, ?, ?)",
                     {midnight(d), key(thisMonth), d.day(), d.dayOfWeek(), past ? 28800 : 0, past ? 0 : -28800}));
    }
    const QDate last = thisMonth.addMonths(1).addDays(-1);
    QVERIFY(exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (31, 3, ?, 28800, 0)",
                 {QDateTime(last, QTime(8, 0)).toSecsSinceEpoch()}));
    const auto run = [this, &key, &midnight](const QDate &month, FrameUnderTest &f) {
        QVariantHash in = PamFixture::exportInput(m_month, m_dir.path(), QStringLiteral("31,32,33,34,35"));
        in.insert(QStringLiteral("beginDay"), uint(midnight(month)));
        in.insert(QStringLiteral("endDay"), uint(midnight(month.addMonths(1))));
        in.insert(QStringLiteral("month"), key(month));
        QVariantHash out;
        f.makeExport(in, &out);
        QVERIFY2(!out.contains(QStringLiteral("errorString")), qPrintable(out.value(QStringLiteral("errorString")).toString()));
    };
    FrameUnderTest ended, running;
    run(lastMonth, ended);
    run(thisMonth, running);
    QVERIFY(exec(m_db, "DELETE FROM atten WHERE uid = 31") && exec(m_db, "DELETE FROM atten_data WHERE uid = 31"));
    for (uint uid : {31u, 32u, 33u, 34u, 35u})
        QVERIFY(exec(m_db, "DELETE FROM atten_month WHERE uid = ?", {uid}) && exec(m_db, "DELETE FROM people WHERE uid = ?", {uid}));
    QCOMPARE(ended.selected(), (QVector<uint>{31, 33}));
    QCOMPARE(ended.skipped(), (QStringList{"932", "934"}));
    QCOMPARE(running.selected(), (QVector<uint>{31, 32, 33}));
    QCOMPARE(running.skipped(), QStringList{"934"});
    QSqlDatabase l = running.stagingDatabase();
    QCOMPARE(scalar(l, "SELECT COUNT(*) FROM latten WHERE uid = 31"), qint64(worked));
    QCOMPARE(scalar(l, "SELECT COUNT(*) FROM latten WHERE diff < 0 OR datum >= ?", {midnight(today)}), qint64(0));
    QCOMPARE(scalar(l, "SELECT COUNT(*) FROM latten_data WHERE uid = 31"), qint64(0));
}

void TstPamFramework::fixtureItems()
{
    FrameUnderTest f;
    QVariantHash out;
    f.makeExport(PamFixture::exportInput(m_month, m_dir.path(), QStringLiteral("1,2")), &out);
    QSqlQuery q(f.stagingDatabase());
    // What the calculation made of the month (the staged days the items read): person 1 eight
    // hours a day, 4 on the doctor's day, 11 on Wednesday 20th (3 over); person 2 four minutes
    // over on her days, 14:00 to 23:30 on Thursday 21st (1.5 night hours on the 21st, where that
    // work is finished), 7.5 hours on Saturday 23rd with 7.5 night hours on Sunday (the break is
    // no night work), standby on the 26th and 30th.
    QCOMPARE(rows(f.stagingDatabase(), "SELECT dom, work, diff, night FROM latten WHERE uid = 2 AND dom IN (21, 22, 23, 24)"),
             (QStringList{"21|32400|3600|5400", "22|29040|240|0", "23|27000|27000|0", "24|0|0|27000"}));
    // Summary and daily values by hand from those days.
    struct Case
    {
        uint uid;
        int item;
        double summary;
    };
    const QList<Case> summaries{
        {1, 0, 0},    // no missing hours
        {1, 4, 3},    // 3 hours over on Wednesday
        {1, 5, 0},
        {1, 6, 0},    // nothing worked on Good Friday
        {1, 9, 14},   // 14 days with a voucher (not the doctor's half day)
        {1, 10, 0},
        {2, 1, 2.0},  // Saturday: the night's hours before midnight
        {2, 2, 5.5},  // Sunday: the same night's hours after midnight, less its break
        {2, 3, 9.0},  // 1.5 + 7.5 night hours
        {2, 4, 6720.0 / 3600}, // 13 days of 4 minutes and Thursday's hour
        {2, 5, 7.5},
        {2, 8, 9},    // standby: 2 + 6 whole hours on the 26th and 27th and 1 on the 30th, every day counted
        {2, 9, 0},
        {2, 10, 15},  // the contribution instead of vouchers, 15 days
    };
    for (const Case &c : summaries)
        QVERIFY2(qAbs(f.getItemSummary(q, c.item, int(c.uid)) - c.summary) < 1e-9,
                 qPrintable(QStringLiteral("person %1 item %2: %3").arg(c.uid).arg(c.item).arg(f.getItemSummary(q, c.item, int(c.uid)))));
    QCOMPARE(f.getItemDaily(q, 3, 1), (QMap<int, double>{{20, 3}}));
    QCOMPARE(f.getItemDaily(q, 2, 2), (QMap<int, double>{{21, 1.5}, {24, 7.5}}));
    QCOMPARE(f.getItemDaily(q, 0, 2), (QMap<int, double>{{23, 2}}));
    QCOMPARE(f.getItemDaily(q, 1, 2), (QMap<int, double>{{24, 5.5}}));
    QCOMPARE(f.getItemDaily(q, 8, 2), (QMap<int, double>{{26, 2}, {27, 6}}));
    QCOMPARE(f.getItemDaily(q, 9, 2), (QMap<int, double>{{30, 1.5}}));
    QVERIFY(f.getItemDaily(q, 7, 1).isEmpty());
}

// Interruption records belong to [first day, next 1st), like day records; the months around
// it likewise.
void TstPamFramework::periodBorders()
{
    const qint64 before = QDate(2024, 2, 1).startOfDay().toSecsSinceEpoch();
    const qint64 after = QDate(2024, 5, 1).startOfDay().toSecsSinceEpoch();
    QVERIFY(exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES (3, 14, ?, 3600, 1), "
                       "(3, 14, ?, 3600, 1), (3, 14, ?, 3600, 1), (3, 14, ?, 3600, 1), (3, 14, ?, 3600, 1)",
                 {before - 1, before, m_month.beginDay, m_month.endDay, after}));
    FrameUnderTest f;
    QVariantHash out;
    f.makeExport(PamFixture::exportInput(m_month, m_dir.path(), QStringLiteral("3")), &out);
    exec(m_db, "DELETE FROM atten_data WHERE uid = 3 AND iid = 14");
    QCOMPARE(rows(f.stagingDatabase(), "SELECT month, dom FROM latten_data WHERE iid = 14"), QStringList{"3|1"});
    QCOMPARE(rows(f.stagingDatabase(), "SELECT month, dom FROM latten_data_around WHERE iid = 14 ORDER BY timestamp"),
             (QStringList{"2|1", "4|1"}));
}

void TstPamFramework::frameRefusals()
{
    const QVariantHash base = PamFixture::exportInput(m_month, m_dir.path(), QStringLiteral("1,2,3"));
    struct Case
    {
        const char *name;
        QVariantHash change;
        QString error;
    };
    const QList<Case> cases{
        {"test mode outside the runner", {{"mode", "test"}, {"dbName", "x.db"}, {"testWorkPath", m_dir.path()}},
         QStringLiteral("Testovací režim exportu je dostupný len v testovacom spúšťači!")},
        {"empty export folder", {{"exportPath", ""}}, QStringLiteral("Priečinok pre export nie je nastavený!")},
        {"relative export folder", {{"exportPath", "export/mzdy"}},
         QStringLiteral("Priečinok pre export 'export/mzdy' nie je úplná cesta!")},
        {"separator in a code", {{"inters", QVariantHash{{"1", "W;1"}}}}, QStringLiteral("kód prerušenia 1: 'W;1'")},
        {"separator in an item code", {{"items", QVariantList{"A", "B;"}}}, QStringLiteral("kód položky 1: 'B;'")},
    };
    for (const Case &c : cases) {
        QVariantHash in = base;
        for (auto it = c.change.cbegin(); it != c.change.cend(); ++it)
            in.insert(it.key(), it.value());
        FrameUnderTest f;
        QVariantHash out;
        QCOMPARE(f.makeExport(in, &out), -1);
        QVERIFY2(out.value(QStringLiteral("errorString")).toString().contains(c.error),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.name), out.value(QStringLiteral("errorString")).toString())));
        QVERIFY(!f.filesWritten);
    }
    // A work folder outside the runner's folder is refused, named with the "/" the run appends
    // (none after a closing quote).
    for (const auto &[given, named] : {std::pair{"/elsewhere\"", "/elsewhere\""}, std::pair{"/elsewhere", "/elsewhere/"}}) {
        QVariantHash in = base;
        in.insert(QStringLiteral("mode"), QStringLiteral("test"));
        in.insert(QStringLiteral("dbName"), QStringLiteral("x.db"));
        in.insert(QStringLiteral("testWorkPath"), QString::fromUtf8(given));
        FrameUnderTest f;
        f.setProperty(PamExportFrame::testFolderProperty, m_dir.path());
        QVariantHash out;
        QCOMPARE(f.makeExport(in, &out), -1);
        QCOMPARE(out.value(QStringLiteral("errorString")).toString(),
                 QStringLiteral("Testovací režim: pracovný priečinok '%1' nie je v testovacom priečinku!").arg(QString::fromUtf8(named)));
    }
    // A payroll id holding the separator.
    exec(m_db, "UPDATE people SET pamId = 'A;17' WHERE uid = 1");
    {
        FrameUnderTest f;
        QVariantHash out;
        QCOMPARE(f.makeExport(base, &out), -1);
        QVERIFY(out.value(QStringLiteral("errorString")).toString().contains(QStringLiteral("PaM ID zamestnanca 1: 'A;17'")));
    }
    exec(m_db, "UPDATE people SET pamId = 'A17' WHERE uid = 1");
    // The people check cannot read the month records: the run fails with its message.
    exec(m_db, "RENAME TABLE atten_month TO atten_month_away");
    {
        FrameUnderTest f;
        QVariantHash out;
        QCOMPARE(f.makeExport(base, &out), -1);
        QVERIFY(out.value(QStringLiteral("errorString"))
                    .toString()
                    .startsWith(QStringLiteral("Zoznam zamestnancov pre export nebolo možné načítať z databázy")));
        QVERIFY(!f.filesWritten);
    }
    exec(m_db, "RENAME TABLE atten_month_away TO atten_month");
    // A record that cannot enter the export table fails the run; a null result map is fine.
    FrameUnderTest f;
    f.onPerson = [&f](uint) { f.insertToExport(QSqlQuery(f.ldb), QStringLiteral("1;2;3;4;5;6;7;8;9"), QStringLiteral(";"), 0); };
    QVariantHash out;
    QCOMPARE(f.makeExport(base, &out), -1);
    QVERIFY(out.value(QStringLiteral("errorString")).toString().startsWith(QStringLiteral("Záznam '1;2;3;4;5;6;7;8;9'")));
    QVERIFY(!f.filesWritten);
    FrameUnderTest quiet;
    QVERIFY(quiet.makeExport(base, nullptr) > 0);
    // The records' transaction cannot be committed (here: ended beneath it): the run fails
    // instead of writing what may not be there.
    FrameUnderTest lost;
    lost.onPerson = [&lost](uint) { QSqlQuery(lost.ldb).exec(QStringLiteral("COMMIT")); };
    QCOMPARE(lost.makeExport(base, &out), -1);
    QVERIFY(out.value(QStringLiteral("errorString")).toString().startsWith(QStringLiteral("Exportné záznamy sa nepodarilo uložiť")));
    QVERIFY(!lost.filesWritten);
}

void TstPamFramework::cancelledRun()
{
    // Cancelled at the second person: nothing is written and the result says so.
    FrameUnderTest f;
    int seen = 0;
    f.onPerson = [&seen](uint) {
        if (++seen == 2)
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *p = qobject_cast<QProgressDialog *>(w))
                    p->cancel();
    };
    QVariantHash out;
    QCOMPARE(f.makeExport(PamFixture::exportInput(m_month, m_dir.path(), QStringLiteral("1,2,3")), &out), 0);
    QCOMPARE(seen, 2);
    QVERIFY(!f.filesWritten);
    QCOMPARE(out.value(QStringLiteral("doneString")).toString(), QStringLiteral("Export bol prerušený, výstupný súbor nebol zapísaný."));
}

void TstPamFramework::testRunLeavesResultMap()
{
    // A test run on a prepared staging database: its rows go to the output database, the
    // caller's result map stays as it was, the run's default file name is set all the same.
    const QString folder = m_dir.filePath(QStringLiteral("testrun")), work = folder + QStringLiteral("/work");
    QVERIFY(QDir().mkpath(work + QStringLiteral("/DB_test_paterns")));
    {
        QSqlDatabase prep = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("prep"));
        prep.setDatabaseName(work + QStringLiteral("/DB_test_paterns/prepared.db"));
        QVERIFY(prep.open());
        for (const char *sql : {"CREATE TABLE lvars (id INTEGER PRIMARY KEY, name TEXT, value BLOB)",
                                "CREATE TABLE lpeople (id INTEGER PRIMARY KEY, uid INT, pid INT, pamId TEXT)",
                                "CREATE TABLE latten (id INTEGER PRIMARY KEY, uid INT, dom INT, work INT, fond INT, expFund INT)",
                                "CREATE TABLE lintersSpans (id INTEGER PRIMARY KEY, uid INT, iid INT, kod TEXT, sum REAL, "
                                "sumDays REAL, begDay INT, endDay INT, month INT)",
                                "INSERT INTO lpeople (uid, pid, pamId) VALUES (1, 101, '')",
                                "INSERT INTO latten (uid, dom, work, fond) VALUES (1, 4, 28800, 28800)"})
            QVERIFY2(exec(prep, sql), sql);
        prep.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("prep"));
    FrameUnderTest f;
    f.setProperty(PamExportFrame::testFolderProperty, folder);
    // The selection as it stands: an empty or non-numeric item is person 0.
    QVariantHash in = PamFixture::exportInput(m_month, m_dir.path(), QStringLiteral("1,,x"));
    in.insert(QStringLiteral("mode"), QStringLiteral("test"));
    in.insert(QStringLiteral("dbName"), QStringLiteral("prepared.db"));
    in.insert(QStringLiteral("testWorkPath"), work);
    QVariantHash out{{QStringLiteral("caller"), 1}};
    QCOMPARE(f.makeExport(in, &out), 0);
    QCOMPARE(out, (QVariantHash{{QStringLiteral("caller"), 1}}));
    QCOMPARE(f.selected(), (QVector<uint>{1, 0, 0}));
    QVERIFY(!f.filesWritten);
    QCOMPARE(f.fileName, QStringLiteral("03_2024_ID-7.dat"));
    QCOMPARE(rows(f.outputDatabase(), "SELECT item0, item1, item2, item5 FROM export WHERE item2 <> '' ORDER BY id").value(0),
             QStringLiteral("101|W1|04.03.2024|8.00"));
}

void TstPamFramework::spans_data()
{
    // Rows "iid,duration,fund,dom,month" (fund -1: NULL); spans "iid|sum|sumDays|beg|end|month".
    QTest::addColumn<bool>("around");
    QTest::addColumn<QStringList>("data");
    QTest::addColumn<QStringList>("spans");
    QStringList weekRows, workRows;
    for (int d = 4; d <= 17; ++d) {
        const bool weekend = QDate(2024, 3, d).dayOfWeek() > 5;
        weekRows << QStringLiteral("15,28800,%1,%2,3").arg(weekend ? 0 : 28800).arg(d);
        if (!weekend)
            workRows << QStringLiteral("15,28800,28800,%1,3").arg(d);
    }
    QTest::newRow("sick leave with its weekend rows") << false << weekRows << QStringList{"15|112|14|4|17|3"};
    QTest::newRow("without weekend rows") << false << workRows << QStringList{"15|40|5|4|8|3", "15|40|5|11|15|3"};
    QTest::newRow("a part day breaks the span")
        << false << QStringList{"3,28800,28800,4,3", "3,28800,28800,5,3", "3,14400,28800,6,3", "3,28800,28800,7,3"}
        << QStringList{"3|16|2|4|5|3", "3|4|0.5|6|6|3", "3|8|1|7|7|3"};
    QTest::newRow("a full and a shorter row on one day")
        << false << QStringList{"3,28800,28800,4,3", "3,3600,28800,4,3"} << QStringList{"3|1|0.125|4|4|3", "3|9|1|4|4|3"};
    QTest::newRow("days outside the month are skipped")
        << false << QStringList{"3,28800,0,0,3", "3,28800,0,32,3", "3,28800,0,31,3"} << QStringList{"3|8|1|31|31|3"};
    QTest::newRow("no day record: the row marks its day")
        << false << QStringList{"14,7200,-1,12,3"} << QStringList{"14|2|1|12|12|3"};
    QTest::newRow("work is no absence") << false << QStringList{"1,28800,28800,4,3"} << QStringList{};
    QTest::newRow("around: only what touches the month")
        << true
        << QStringList{"15,28800,0,26,2", "15,28800,0,27,2", "15,28800,0,28,2", "15,28800,0,29,2", "3,28800,0,10,2",
                       "3,28800,0,11,2", "3,28800,0,1,4", "3,28800,0,2,4", "8,28800,0,25,4", "8,28800,0,29,4",
                       "8,28800,0,28,4", "7,28800,0,1,2", "7,28800,0,2,2", "7,28800,0,29,4", "7,28800,0,30,4"}
        << QStringList{"3|16|2|1|2|4", "7|16|2|1|2|2", "8|16|2|28|29|4", "15|32|4|26|29|2"};
    QStringList april;
    for (int d = 1; d <= 30; ++d)
        april << QStringLiteral("15,28800,0,%1,4").arg(d);
    QTest::newRow("around: April scanned over its 30 days") << true << april << QStringList{"15|240|30|1|30|4"};
}

void TstPamFramework::spans()
{
    QFETCH(bool, around);
    QFETCH(QStringList, data);
    QFETCH(QStringList, spans);
    auto f = staged(QDate(2024, 3, 1));
    f->inters = {{QStringLiteral("3"), QStringLiteral("D")}};
    QSqlQuery ins(f->ldb);
    ins.prepare(QStringLiteral("INSERT INTO %1 (uid, iid, duration, fund, kod, dom, month) VALUES (1,?,?,?,?,?,?)")
                    .arg(around ? QStringLiteral("latten_data_around") : QStringLiteral("latten_data")));
    for (const QString &r : data) {
        const QStringList c = r.split(QLatin1Char(','));
        ins.addBindValue(c[0].toInt());
        ins.addBindValue(c[1].toInt());
        ins.addBindValue(c[2].toInt() < 0 ? QVariant() : QVariant(c[2].toInt()));
        ins.addBindValue(f->codeOf(c[0].toInt()));
        ins.addBindValue(c[3].toInt());
        ins.addBindValue(c[4].toInt());
        QVERIFY(ins.exec());
    }
    f->spansCalc(QSqlQuery(f->ldb), around);
    const QString table = around ? QStringLiteral("lintersSpansAround") : QStringLiteral("lintersSpans");
    QCOMPARE(rows(f->ldb, QStringLiteral("SELECT iid, sum, sumDays, begDay, endDay, month FROM %1 ORDER BY iid, begDay, sum")
                              .arg(table)),
             spans);
    if (!around && data.size() == 3 && spans.size() == 1)
        QCOMPARE(rows(f->ldb, "SELECT kod FROM lintersSpans"), QStringList{"D"});
}

void TstPamFramework::items_data()
{
    // Day rows "dom,dow,hid,work,diff,saldo_p,night,readBegin,readEnd,wore,vouchers,tom".
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<bool>("advanced");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("daily");
    QTest::addColumn<QString>("expected"); // the summary's value, or the daily map "dom=value ..."
    // Work records inside the standby, "dom,from,to" (seconds from that day's midnight).
    QTest::addColumn<QStringList>("work");
    // Monday 4th 22:00 to Tuesday 06:00: 2 hours on the 4th, 6 on the 5th.
    const QString night = QStringLiteral("4,1,0,0,0,0,0,79200,21600,%1,0,0");
    QTest::newRow("missing hours") << QStringList{"4,1,0,0,-3600,0,0,0,0,0,0,0", "5,2,0,0,-1800,0,0,0,0,0,0,0"} << false
                                   << 0 << false << "1.5" << QStringList{};
    QTest::newRow("no missing hours") << QStringList{"4,1,0,0,3600,0,0,0,0,0,0,0"} << false << 0 << false << "0" << QStringList{};
    QTest::newRow("weekday overtime below zero") << QStringList{"4,1,0,0,1800,0,0,0,0,0,0,0", "5,2,0,0,-3600,0,0,0,0,0,0,0"}
                                                 << false << 4 << false << "0" << QStringList{};
    QTest::newRow("weekday overtime paid") << QStringList{"4,1,0,0,-3600,5400,0,0,0,0,0,0", "9,6,0,0,0,3600,0,0,0,0,0,0"}
                                           << true << 4 << false << "1.5" << QStringList{};
    // Whole hours of each calendar day: 2 + 6 + 1.
    QTest::newRow("standby on every day") << QStringList{night.arg(0), "9,6,0,0,0,0,0,28800,34200,0,0,0"} << false << 8
                                          << false << "9" << QStringList{};
    QTest::newRow("standby from midnight") << QStringList{"5,2,0,0,0,0,0,0,21600,0,0,0"} << false << 8 << false << "6"
                                           << QStringList{};
    QTest::newRow("vouchers") << QStringList{"4,1,0,0,0,0,0,0,0,0,19.5,0"} << false << 9 << false << "19.5" << QStringList{};
    QTest::newRow("contribution instead of vouchers") << QStringList{"4,1,0,0,0,0,0,0,0,0,19.5,0"} << false << 10 << false
                                                      << "0" << QStringList{};
    QTest::newRow("holiday work") << QStringList{"29,5,1,27000,0,0,0,0,0,0,0,0", "28,4,0,28800,0,0,0,0,0,0,0,0"} << false
                                  << 6 << false << "7.5" << QStringList{};
    QTest::newRow("unknown item") << QStringList{"4,1,0,28800,0,0,0,0,0,0,0,0"} << false << 11 << false << "0" << QStringList{};
    QTest::newRow("daily standby not worked") << QStringList{night.arg(3600)} << false << 8 << true << "4=2 5=5"
                                              << QStringList{"5,18000,21600"};
    QTest::newRow("daily standby all worked") << QStringList{night.arg(28800)} << false << 8 << true << ""
                                              << QStringList{"4,79200,86400", "5,0,21600"};
    QTest::newRow("daily Saturday overtime")
        << QStringList{"9,6,0,0,3600,0,0,0,0,0,0,0", "10,7,0,0,7200,0,0,0,0,0,0,0", "11,1,0,0,-60,0,0,0,0,0,0,0"} << false
        << 4 << true << "9=1" << QStringList{};
    QTest::newRow("daily unknown item") << QStringList{"4,1,0,28800,0,0,0,0,0,0,0,0"} << false << 12 << true << "" << QStringList{};
}

void TstPamFramework::items()
{
    QFETCH(QStringList, days);
    QFETCH(bool, advanced);
    QFETCH(int, item);
    QFETCH(bool, daily);
    QFETCH(QString, expected);
    QFETCH(QStringList, work);
    auto f = staged(QDate(2024, 3, 1));
    f->advancedOvertime = advanced;
    for (const QString &w : work) {
        const QStringList v = w.split(QLatin1Char(','));
        const qint64 midnight = QDate(2024, 3, v.at(0).toInt()).startOfDay().toSecsSinceEpoch();
        exec(f->ldb, "INSERT INTO lstandbywork (uid, since, until) VALUES (1, ?, ?)",
             {midnight + v.at(1).toLongLong(), midnight + v.at(2).toLongLong()});
    }
    QSqlQuery ins(f->ldb);
    ins.prepare(QStringLiteral("INSERT INTO latten (uid, dom, dow, hid, work, diff, saldo_p, night, readBegin, readEnd, "
                               "wore, vouchers, tom) VALUES (1,?,?,?,?,?,?,?,?,?,?,?,?)"));
    for (const QString &d : days) {
        for (const QString &v : d.split(QLatin1Char(',')))
            ins.addBindValue(v.toDouble());
        QVERIFY(ins.exec());
    }
    // Another person's days never count.
    exec(f->ldb, "INSERT INTO latten (uid, dom, dow, work, diff, night, readBegin, readEnd, vouchers) "
                 "VALUES (2, 4, 1, 99999, -99999, 9999, 3600, 7200, 5)");
    // No shift past midnight: each day's hours on its calendar day are its work.
    exec(f->ldb, "UPDATE latten SET premium = work");
    if (!daily) {
        QCOMPARE(QString::number(f->getItemSummary(QSqlQuery(f->ldb), item, 1)), expected);
    } else {
        QStringList got;
        const QMap<int, double> map = f->getItemDaily(QSqlQuery(f->ldb), item, 1);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            got << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
        QCOMPARE(got.join(QLatin1Char(' ')), expected);
    }
}

// Standby from 22:00 on the day of the change to summer time (23 hours where the zone has it)
// ends 7 hours later, else 8: the 6 hours after midnight belong to 1 April, the month after.
void TstPamFramework::standbyOverClockChange()
{
    const QDate day(2024, 3, 31);
    const double hours = day.startOfDay().secsTo(day.addDays(1).startOfDay()) == 82800 ? 7 : 8;
    const char *insert = "INSERT INTO %1 (uid, datum, dom, dow, readBegin, readEnd, wore) VALUES (1, ?, 31, 7, 79200, 21600, 0)";
    auto f = staged(QDate(2024, 3, 1));
    exec(f->ldb, QString::fromLatin1(insert).arg(QStringLiteral("latten")), {day.startOfDay().toSecsSinceEpoch()});
    QCOMPARE(f->getItemSummary(QSqlQuery(f->ldb), 8, 1), hours - 6);
    QCOMPARE(f->getItemDaily(QSqlQuery(f->ldb), 9, 1), (QMap<int, double>{{31, hours - 6}}));
    // April: the night before its first day, a Monday.
    auto april = staged(QDate(2024, 4, 1));
    exec(april->ldb, QString::fromLatin1(insert).arg(QStringLiteral("latten_before")), {day.startOfDay().toSecsSinceEpoch()});
    QCOMPARE(april->getItemSummary(QSqlQuery(april->ldb), 8, 1), 6.0);
    QCOMPARE(april->getItemDaily(QSqlQuery(april->ldb), 8, 1), (QMap<int, double>{{1, 6}}));
    QVERIFY(april->getItemDaily(QSqlQuery(april->ldb), 9, 1).isEmpty());
}

// Standby from Wednesday 31 January 20:00 to Thursday 06:00, its last hour worked: the staged
// items of January and of February give what the standby by calendar day gives, 4 hours on the
// 31st and 6 (one worked) on 1 February.
void TstPamFramework::standbyOverMonthEnd()
{
    const uint uid = 9;
    const qint64 jan31 = QDate(2024, 1, 31).startOfDay().toSecsSinceEpoch();
    const qint64 feb1 = QDate(2024, 2, 1).startOfDay().toSecsSinceEpoch();
    QVERIFY(exec(m_db, "INSERT INTO people (uid, pid, surname, name, tom, begin, status) VALUES (?, 909, 'Pohotový', 'Peter', 0, ?, 1)",
                 {uid, QDate(2023, 1, 1).startOfDay().toSecsSinceEpoch()}));
    struct Month
    {
        QDate first;
        double hours; // whole hours, by hand
        QMap<int, double> notWorked, worked;
    };
    struct Case
    {
        const char *name;
        qint64 begin, end, wore, workFrom, workTo; // work on 1 February, seconds after midnight
        QList<Month> months;
    };
    const QList<Case> cases{
        // 20:00-06:00, called in 05:00-06:00: 4 + 6 whole hours.
        {"20:00-06:00", 72000, 21600, 3600, 5 * 3600, 6 * 3600,
         {{QDate(2024, 1, 1), 4, {{31, 4}}, {}}, {QDate(2024, 2, 1), 6, {{1, 5}}, {{1, 1}}}}},
        // 22:30-06:30: the night's 8 whole hours as 1 + 7 (1:30 and 6:30 each floored would be 1 + 6).
        {"22:30-06:30", 81000, 23400, 0, 0, 0, {{QDate(2024, 1, 1), 1, {{31, 1.5}}, {}}, {QDate(2024, 2, 1), 7, {{1, 6.5}}, {}}}},
        // 22:00-06:00, called in 05:00-06:00: the 1st's worked standby.
        {"22:00-06:00 called in after midnight", 79200, 21600, 3600, 5 * 3600, 6 * 3600,
         {{QDate(2024, 1, 1), 2, {{31, 2}}, {}}, {QDate(2024, 2, 1), 6, {{1, 5}}, {{1, 1}}}}},
    };
    for (const Case &c : cases) {
        QVERIFY(exec(m_db, "DELETE FROM atten WHERE uid = ?", {uid}));
        QVERIFY(exec(m_db, "DELETE FROM atten_data WHERE uid = ?", {uid}));
        QVERIFY(exec(m_db, "INSERT INTO atten (uid, `date`, month, dom, dow, readBegin, readEnd, wore, ok) VALUES "
                           "(?, ?, 202401, 31, 3, ?, ?, ?, 1), (?, ?, 202402, 1, 4, 0, 0, 0, 1)",
                     {uid, jan31, c.begin, c.end, c.wore, uid, feb1}));
        if (c.workTo > c.workFrom)
            QVERIFY(exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES (?, 1, ?, ?, 1)",
                         {uid, feb1 + c.workFrom, c.workTo - c.workFrom}));
        for (const Month &m : c.months) {
            const qint64 from = m.first.startOfDay().toSecsSinceEpoch(), to = m.first.addMonths(1).startOfDay().toSecsSinceEpoch();
            StandbyDays days;
            QString error;
            QVERIFY2(standbyByCalendarDay(m_db, {uid}, from, to, &days, &error), qPrintable(error));
            QMap<int, double> notWorked, worked;
            for (auto it = days.cbegin(); it != days.cend(); ++it) {
                const int dom = QDateTime::fromSecsSinceEpoch(it.key().second).date().day();
                if (it.value().standby > it.value().worked)
                    notWorked.insert(dom, (it.value().standby - it.value().worked) / 3600.0);
                if (it.value().worked > 0)
                    worked.insert(dom, it.value().worked / 3600.0);
            }
            auto f = staged(m.first);
            f->selPeople = QString::number(uid);
            f->beginDay = uint(from);
            f->endDay = uint(to);
            f->loadDataToSQLiteTables({});
            QSqlQuery q(f->ldb);
            const QByteArray where = QByteArray(c.name) + ", " + m.first.toString(Qt::ISODate).toLatin1();
            QVERIFY2(f->getItemSummary(q, 8, int(uid)) == m.hours,
                     qPrintable(QStringLiteral("%1: %2 whole hours, by hand %3")
                                    .arg(QLatin1String(where)).arg(f->getItemSummary(q, 8, int(uid))).arg(m.hours)));
            QCOMPARE(f->getItemDaily(q, 8, int(uid)), notWorked);
            QCOMPARE(f->getItemDaily(q, 10, int(uid)), worked);
            QVERIFY2(notWorked == m.notWorked, where.constData());
            QVERIFY2(worked == m.worked, where.constData());
        }
    }
    exec(m_db, "DELETE FROM atten WHERE uid = ?", {uid});
    exec(m_db, "DELETE FROM atten_data WHERE uid = ?", {uid});
    exec(m_db, "DELETE FROM people WHERE uid = ?", {uid});
}

namespace {
QStringList capturedWarnings;
void captureWarning(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg)
        capturedWarnings << text;
}
} // namespace

// A failed read of the settings or of the day records names the table it read.
void TstPamFramework::stagingReadFailuresNameTheirTable()
{
    auto f = staged(QDate(2024, 3, 1));
    f->beginDay = uint(QDate(2024, 3, 1).startOfDay().toSecsSinceEpoch());
    f->endDay = uint(QDate(2024, 4, 1).startOfDay().toSecsSinceEpoch());
    f->selPeople = QStringLiteral("1");
    exec(m_db, "RENAME TABLE vars TO vars_away, atten TO atten_away");
    capturedWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureWarning);
    f->loadDataToSQLiteTables({});
    qInstallMessageHandler(previous);
    exec(m_db, "RENAME TABLE vars_away TO vars, atten_away TO atten");
    const auto logged = [](const QString &part) {
        return std::count_if(capturedWarnings.cbegin(), capturedWarnings.cend(),
                             [&part](const QString &w) { return w.contains(part); });
    };
    QCOMPARE(logged(QStringLiteral("ERROR (SELECT name, value FROM [vars] ...)")), 1);
    // The period's days, the day before it and the days around it.
    QCOMPARE(logged(QStringLiteral("ERROR (SELECT ... FROM atten ...)")), 3);
    // The interruption records are read from their own table and say so.
    QCOMPARE(logged(QStringLiteral("ERROR (SELECT ... FROM atten_data ...)")), 0);
}

void TstPamFramework::records()
{
    auto f = staged(QDate(2023, 4, 1));
    f->spansCalc(QSqlQuery(f->ldb), false); // the span tables, empty
    f->spansCalc(QSqlQuery(f->ldb), true);
    f->exportYear = QStringLiteral("2023");
    f->inters = {{QStringLiteral("1"), QStringLiteral("W1")}, {QStringLiteral("15"), QStringLiteral("PN")},
                 {QStringLiteral("14"), QStringLiteral("OCR")}, {QStringLiteral("3"), QString()}};
    // Worked time capped at the fund, the export fund standing in for a missing fund.
    exec(f->ldb, "INSERT INTO latten (uid, dom, work, fond, expFund) VALUES (1, 3, 27000, 28800, 0), (1, 4, 32400, 28800, 0), "
                 "(1, 5, 32400, 0, 27000), (1, 6, 32400, 0, 0), (1, 7, 0, 28800, 0), (2, 3, 28800, 28800, 0)");
    // Spans: sick leave going on from March, half a day of care, a vacation without a code.
    exec(f->ldb, "INSERT INTO lintersSpans (uid, iid, kod, sum, sumDays, begDay, endDay, month) VALUES "
                 "(1, 15, 'PN', 64, 12, 1, 12, 4), (1, 14, 'OCR', 4, 0.5, 5, 5, 4), (1, 14, 'OCR', 0, 0, 20, 20, 4), "
                 "(1, 3, '', 8, 1, 25, 25, 4), (2, 15, 'PN', 8, 1, 3, 3, 4)");
    exec(f->ldb, "INSERT INTO lintersSpansAround (uid, iid, kod, sum, sumDays, begDay, endDay, month) VALUES "
                 "(1, 15, 'PN', 40, 5, 27, 31, 3)");
    f->exportWorkDaily({}, 1);
    f->exportPNOCRspans({}, 1);
    f->exportWorkSummary({}, 1);
    QCOMPARE(rows(f->ldb, "SELECT item0, item1, item2, item3, item4, item5, item6, item7 FROM export ORDER BY id"),
             (QStringList{"P123|W1|03.04.2023|03.04.2023|      0.00|7.50|      0.00|",
                          "P123|W1|04.04.2023|04.04.2023|      0.00|8.00|      0.00|",
                          "P123|W1|05.04.2023|05.04.2023|      0.00|7.50|      0.00|",
                          "P123|W1|06.04.2023|06.04.2023|      0.00|9.00|      0.00|",
                          "P123|PN||12.04.2023|12.00|64.00|      0.00|",
                          "P123|OCR|05.04.2023|05.04.2023|0.50|4.00|      0.00|",
                          "2023||P123|W1|32.00|01042023|30042023|"}));
    // The March span ends before the 31st: the April part is a span of its own.
    exec(f->ldb, "UPDATE lintersSpansAround SET endDay = 30");
    exec(f->ldb, "DELETE FROM export");
    f->exportPNOCRspans({}, 1);
    QCOMPARE(rows(f->ldb, "SELECT item2 FROM export WHERE item1 = 'PN'"), QStringList{"01.04.2023"});
    // No work code, no worked-time records; no codes for sick leave and care, no span records
    // (not even the uncoded vacation).
    exec(f->ldb, "DELETE FROM export");
    f->inters = {{QStringLiteral("3"), QString()}};
    f->exportWorkDaily({}, 1);
    f->exportWorkSummary({}, 1);
    f->exportPNOCRspans({}, 1);
    QCOMPARE(scalar(f->ldb, "SELECT COUNT(*) FROM export"), qint64(0));
}

void TstPamFramework::exportTable()
{
    auto f = staged(QDate(2024, 3, 1));
    QSqlQuery q(f->ldb);
    QVERIFY(f->insertToExport(q, QStringLiteral("A;B;;D"), QStringLiteral(";"), 0));
    QVERIFY(f->insertToExport(q, QStringLiteral("A;B;"), QStringLiteral(";"), 0));
    QVERIFY(f->insertToExport(q, QStringLiteral("O'Brien"), QStringLiteral(";"), 0));
    QVERIFY(f->insertToExport(q, QStringLiteral("x;y"), QString(), 0));
    QVERIFY(!f->exportFailed());
    QVERIFY(!f->insertToExport(q, QStringLiteral("1;2;3;4;5;6;7;8;9"), QStringLiteral(";"), 0));
    QVERIFY(f->exportFailed());
    QCOMPARE(rows(f->ldb, "SELECT item0, item1, item2, item3, item4 IS NULL, item7 IS NULL FROM export ORDER BY id"),
             (QStringList{"A|B||D|1|1", "A|B|||1|1", "O'Brien||||1|1"}));
    QCOMPARE(scalar(f->ldb, "SELECT COUNT(*) FROM export WHERE item2 IS NULL"), qint64(1));

    // The form without a personal number stores on the query it is given, and fails the same way.
    auto g = staged(QDate(2024, 3, 1));
    QSqlQuery gq(g->ldb);
    QVERIFY(g->insertToExport(gq, QStringLiteral("A;;C"), QStringLiteral(";")));
    QVERIFY(g->insertToExport(gq, QStringLiteral("x;y"), QString()));
    QVERIFY(!g->exportFailed());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("::runExport\\(\\) ::: SQLite ERROR: \\(INSERT INTO \\[export\\]\\) :: ")));
    QVERIFY(!g->insertToExport(gq, QStringLiteral("1;2;3;4;5;6;7;8;9"), QStringLiteral(";")));
    QVERIFY(g->exportFailed());
    QCOMPARE(rows(g->ldb, "SELECT item0, item1, item2, item3 IS NULL FROM export ORDER BY id"), QStringList{"A||C|1"});

    // Creating only the export table leaves the others as they are.
    exec(f->ldb, "INSERT INTO lpeople (uid) VALUES (1)");
    f->createSQLiteTables(QSqlQuery(f->ldb), true);
    QCOMPARE(scalar(f->ldb, "SELECT COUNT(*) FROM lpeople"), qint64(1));
    QCOMPARE(scalar(f->ldb, "SELECT COUNT(*) FROM export"), qint64(0));
}

void TstPamFramework::skippedMessage()
{
    const auto ids = [](int n) {
        QStringList l;
        for (int i = 1; i <= n; ++i)
            l << QString::number(i);
        return l;
    };
    const QString head = QStringLiteral("Zamestnanci s neuzavretými dňami, alebo mimo prac. pomer neboli exportovaní! "
                                        "\nPočet zamestnancov vynechaných z exportu = %1\n(ID: ");
    QCOMPARE(skippedPeopleMessage({"A", "B", "C"}), head.arg(3) + QStringLiteral("A | B | C)"));
    QCOMPARE(skippedPeopleMessage(ids(60)), head.arg(60) + ids(60).join(QStringLiteral(" | ")) + QLatin1Char(')'));
    // Above 60 the first 61 and "...".
    QCOMPARE(skippedPeopleMessage(ids(61)), head.arg(61) + ids(61).join(QStringLiteral(" | ")) + QStringLiteral(" | ...)"));
    QCOMPARE(skippedPeopleMessage(ids(100)), head.arg(100) + ids(61).join(QStringLiteral(" | ")) + QStringLiteral(" | ...)"));
}

void TstPamFramework::outputFile()
{
    QTextCodec *cp1250 = QTextCodec::codecForName("Windows-1250");
    PamOutputFile file;
    file.addLine(QStringLiteral("101;Šťastný Ľubomír"), QStringLiteral("Šťastný Ľubomír"));
    file.addLine(QStringLiteral("103;Ødegård Søren 😀"), QStringLiteral("Ødegård Søren"));
    QCOMPARE(file.content(), cp1250->fromUnicode(QStringLiteral("101;Šťastný Ľubomír\r\n103;?deg?rd S?ren ?\r\n")));
    QCOMPARE(file.replacedPeople(), QStringList{QStringLiteral("Ødegård Søren")});
    QVERIFY(PamOutputFile::replacedMessage(file.replacedPeople()).contains(QStringLiteral("Ødegård Søren")));

    // A file that cannot be written leaves the one before as it was.
    const QString path = PamOutputFile::filePath(m_dir.path(), QStringLiteral("out.txt"));
    QVERIFY(file.write(path, nullptr));
    PamOutputFile other;
    other.addLine(QStringLiteral("x"));
    QString error;
    QVERIFY(!other.write(PamOutputFile::filePath(m_dir.filePath(QStringLiteral("missing")), QStringLiteral("out.txt")), &error));
    QVERIFY(!error.isEmpty());
    QFile back(path);
    QVERIFY(back.open(QIODevice::ReadOnly));
    QCOMPARE(back.readAll(), file.content());

    QCOMPARE(PamOutputFile::folderError(m_dir.filePath(QStringLiteral("missing"))).isEmpty(), false);
    QVERIFY(PamOutputFile::folderError(m_dir.path()).isEmpty());

    // The free file helpers.
    QVariantHash out;
    const QString lines = m_dir.filePath(QStringLiteral("lines.txt"));
    QCOMPARE(writeLinesToFile(lines, {}, out), 0);
    QVERIFY(!QFile::exists(lines));
    QCOMPARE(writeLinesToFile(lines, {"a", "b", "c"}, out), 3);
    QFile l(lines);
    QVERIFY(l.open(QIODevice::ReadOnly));
    QCOMPARE(l.readAll(), QByteArray("a\r\nb\r\nc\r\n"));
    // Characters the code page lacks: the note names the people of those lines, after what the
    // run noted before.
    QVariantHash noted{{QStringLiteral("doneString"), QStringLiteral("earlier")}};
    QCOMPARE(writeLinesToFile(lines, {"A1,Ø", "A2,x", "A3,ß€☃"}, noted, {"A1", "A2", "A3"}), 3);
    QCOMPARE(noted.value(QStringLiteral("doneString")).toString(),
             QStringLiteral("earlier\n\nZnaky, ktoré kódová stránka Windows-1250 nepozná, boli nahradené znakom \"?\" (A1, A3)."));
    QCOMPARE(writeLinesToFile(m_dir.filePath(QStringLiteral("missing/x.txt")), {"a"}, out), -1);
    QVERIFY(out.value(QStringLiteral("errorString")).toString().startsWith(QStringLiteral("Výstupný súbor sa nepodarilo")));
    QVERIFY(!isFileWritable(m_dir.filePath(QStringLiteral("missing/x.txt"))));
    const QString fresh = m_dir.filePath(QStringLiteral("fresh.txt"));
    QVERIFY(isFileWritable(fresh));
    QCOMPARE(QFileInfo(fresh).size(), 0);
}

QTEST_MAIN(TstPamFramework)
#include "tst_pamframework.moc"
