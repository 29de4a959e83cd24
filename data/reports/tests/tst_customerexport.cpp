/*
 * Checks the payroll export for March 2024 with nine people, 10 to 18, most of them set up to
 * trigger one particular rule. initTestCase() keeps them in `m_who` and stores their days,
 * absences and monthly records; people() turns the same list into the export's input. The order of
 * that list ties everything together: the person at index i stands in sheet row 8 + i and at place
 * i of the expected bonuses. The rounding of hours is tested separately, without the database.
 */
#include "customerexport.h"
#include "reporttestkit.h"

#include <QtTest>

using namespace ReportTestKit;

namespace {

// One source for both the `people` row and the Person handed to the export, so the two can't drift
// apart. An `end` of 0 is an open employment.
struct Who
{
    uint uid;
    int type;
    int did;
    qint64 begin;
    qint64 end;
};

} // namespace

class TestCustomerExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundDown_data();
    void roundDown();
    void workbook_data();
    void workbook();

private:
    QList<ReportKit::Person> people() const;

    QSqlDatabase m_db;
    QTemporaryDir m_dir;
    // Append new people at the end: the row numbers in workbook() and the bonus lists count on
    // this order.
    QList<Who> m_who;
};

void TestCustomerExport::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("customerexport"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    // Supplies the group and the departments 1 and 2 used below. Its people have uids 1 to 3, so
    // 10 and up are free.
    QVERIFY(seedPeople(db));
    const qint64 since = at(2020, 1, 1);
    m_who = {{10, 1, 1, since, 0},
             {11, 1, 1, since, 0},
             {12, 1, 1, since, 0},
             {13, 1, 2, since, 0},
             {14, 1, 1, at(2024, 3, 2), 0},          // starts after the first day
             {15, 1, 1, since, day(2024, 3, 31) - 1}, // ends before the last day
             {16, 6, 1, since, 0},                    // an agreement worker with an unexcused absence
             {17, 1, 1, since, 0},                    // no monthly record
             {18, 6, 1, since, 0}};                   // an agreement worker without a monthly record
    // The number uid * 10 and the surname "S" + uid must match what people() builds.
    for (const Who &w : m_who)
        QVERIFY(TestDb::exec(db, "INSERT INTO people (uid, pid, name, surname, status, gid, did, type, begin, end) "
                                 "VALUES (?, ?, 'N', ?, 1, 1, ?, ?, ?, ?)",
                             {w.uid, w.uid * 10, QStringLiteral("S%1").arg(w.uid), w.did, w.type, w.begin, w.end}));
    // Seconds: person 10 has 5400 (1.5 h) of overtime and 3600 (1 h) of Saturday, person 16 has
    // 36000 (10 h) of work. Person 11's negative balance must leave the overtime cell blank.
    // Persons 14 and 15 have no record either, besides 17 and 18.
    QVERIFY(TestDb::exec(db, "INSERT INTO atten_month (uid, month, totalSaldo, saldo_p, day6sum, day7sum, holidaySum, night, work) VALUES "
                             "(10, 202403, 5400, 0, 3600, 0, 0, 0, 100000), (11, 202403, -3600, 0, 0, 0, 0, 0, 0), "
                             "(12, 202403, 0, 0, 0, 0, 0, 0, 0), (13, 202403, 0, 0, 0, 0, 0, 0, 0), "
                             "(16, 202403, 0, 0, 3600, 0, 0, 0, 36000)"));
    // Days with their funds; person 10 works exactly 4:00 one day and 3:59 another.
    QVERIFY(addDay(db, 10, QDate(2024, 3, 4), {{"fond", 28800}, {"work", 14400}}));
    QVERIFY(addDay(db, 10, QDate(2024, 3, 5), {{"fond", 28800}, {"work", 14340}}));
    // The fund against which the 720 s of doctor on this day are measured; with no work, the day
    // doesn't count for the transport allowance.
    QVERIFY(addDay(db, 10, QDate(2024, 3, 7), {{"fond", 28800}}));
    QVERIFY(addDay(db, 13, QDate(2024, 3, 4), {{"fond", 28800}, {"work", 28800}}));
    // `diff` holds an hour so that overtime wrongly taken from a day would show up in the row of
    // person 17.
    QVERIFY(addDay(db, 17, QDate(2024, 3, 4), {{"fond", 28800}, {"work", 28800}, {"diff", 3600}}));
    // Two days of 8 h tell the cases apart: the day count must be 2, while neither 8 nor 16 may
    // appear as the month's hours.
    QVERIFY(addDay(db, 18, QDate(2024, 3, 4), {{"fond", 28800}, {"work", 28800}}));
    QVERIFY(addDay(db, 18, QDate(2024, 3, 5), {{"fond", 28800}, {"work", 28800}}));
    // Gives days 11 and 12 a fund; an absence of 28800 s then fills the whole day.
    for (int d : {11, 12})
        QVERIFY(addDay(db, 11, QDate(2024, 3, d), {{"fond", 28800}}));
    for (int d : {11, 12, 13})
        QVERIFY(addDay(db, 12, QDate(2024, 3, d), {{"fond", 28800}}));
    // 1.49 h of holiday (D) and 0.2 h of doctor (L, below the day's fund: no lower bonus) for person 10.
    QVERIFY(addData(db, 10, 3, at(2024, 3, 6, 8), 5364));
    // 720 s are 0.2 h, which rounds down to 0 and so must leave the cell blank.
    QVERIFY(addData(db, 10, 8, at(2024, 3, 7, 8), 720));
    // One whole-day doctor for person 11; two for person 12 and a short one that does not count.
    QVERIFY(addData(db, 11, 8, at(2024, 3, 11, 7), 28800));
    QVERIFY(addData(db, 12, 8, at(2024, 3, 11, 7), 28800));
    QVERIFY(addData(db, 12, 8, at(2024, 3, 12, 7), 28800));
    QVERIFY(addData(db, 12, 8, at(2024, 3, 13, 7), 600));
    // An unexcused absence (NV) of person 16.
    QVERIFY(addData(db, 16, 9, at(2024, 3, 14, 7), 600));
    QVERIFY(m_dir.isValid());
}

QList<ReportKit::Person> TestCustomerExport::people() const
{
    QList<ReportKit::Person> out;
    for (const Who &w : m_who) {
        ReportKit::Person p;
        p.uid = w.uid;
        p.pid = w.uid * 10;
        p.name = QStringLiteral("S%1").arg(w.uid);
        p.firstName = QStringLiteral("N");
        p.type = w.type;
        p.did = w.did;
        p.begin = w.begin;
        p.end = w.end;
        out << p;
    }
    return out;
}

// The step is in minutes and the result in hours: 1.49 h are 89.4 minutes, five full quarters, so
// 1.25. A negative value goes away from zero: -0.1 h is -6 minutes and becomes -15, so -0.25.
void TestCustomerExport::roundDown_data()
{
    QTest::addColumn<double>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<double>("expected");
    QTest::newRow("1.49") << 1.49 << 15 << 1.25;
    QTest::newRow("7.9 by 15") << 7.9 << 15 << 7.75;
    QTest::newRow("7.9 by 30") << 7.9 << 30 << 7.5;
    QTest::newRow("exact") << 8.25 << 15 << 8.25;
    QTest::newRow("negative") << -0.1 << 15 << -0.25;
}

void TestCustomerExport::roundDown()
{
    QFETCH(double, hours);
    QFETCH(int, minutes);
    QFETCH(double, expected);
    QCOMPARE(CustomerExport::timeRoundDown(hours, minutes), expected);
}

// No whole-day doctor gives 50, one gives 20, two give nothing. Persons 14 and 15 get none because
// they weren't employed all month, person 16 because of the unexcused absence. A missing monthly
// record doesn't cost persons 17 and 18 the bonus.
void TestCustomerExport::workbook_data()
{
    QTest::addColumn<QString>("ext");
    QTest::addColumn<int>("department");
    QTest::addColumn<QList<int>>("bonus");  // column W of persons 10 to 18 (0: blank)
    QTest::newRow("xlsx department 1") << "xlsx" << 1 << QList<int>{50, 20, 0, 0, 0, 0, 0, 50, 50};
    // Department 0 sets no limit, so person 13 of department 2 gets the 50 that the row above
    // denies.
    QTest::newRow("xls every department") << "xls" << 0 << QList<int>{50, 20, 0, 50, 0, 0, 0, 50, 50};
}

void TestCustomerExport::workbook()
{
    QFETCH(QString, ext);
    QFETCH(int, department);
    QFETCH(QList<int>, bonus);
    CustomerExport::Settings st;
    st.shortcuts = QString::fromUtf8(CustomerExport::DefaultShortcuts).split(',');
    st.names = QString::fromUtf8(CustomerExport::DefaultNames).split(',');
    st.codes = QString::fromUtf8(CustomerExport::DefaultCodes).split(',');
    // The first two places are set to the shortcuts of the seeded absences, so the checks on
    // columns 4 and 10 don't hang on the default shortcuts.
    st.shortcuts[0] = "D";
    st.shortcuts[1] = "L";
    // Absences that lower the bonus; of these two just L has seeded records.
    st.bonusDecShortcuts = {"L", "OCR"};
    st.absenceShortcut = "NV";
    st.departId = department;
    st.organisation = "Firma s.r.o.";
    const QString file = m_dir.filePath("dochadzka_import pre mzdy_032024." + ext);
    const ReportKit::Result r = CustomerExport::write(file, QDate(2024, 3, 1), people(), st, "export-test");
    QVERIFY2(r.saved, qPrintable(r.error));
    const QJsonObject s = firstSheet(file);
    QCOMPARE(s.value("name").toString(), QStringLiteral("Export pre mzdy"));
    // Rows 1 to 8.
    QCOMPARE(text(s, 0, 0), QStringLiteral("Firma s.r.o."));
    // Rows and columns count from 0 here, so row 1 is the sheet's second row and column 22 is W.
    QCOMPARE(text(s, 1, 0), QStringLiteral("Obdobie výplaty:"));
    QCOMPARE(text(s, 1, 3), QStringLiteral("2024-03"));
    QCOMPARE(text(s, 5, 4), QStringLiteral("Čerpanie dovolenky"));
    QCOMPARE(text(s, 5, 22), QStringLiteral("Dochádzková odmena"));
    QCOMPARE(text(s, 5, 42), QStringLiteral("DOH_Prípl. práca vo sviatok 100%"));
    QCOMPARE(text(s, 6, 4), QStringLiteral("hodiny"));
    QCOMPARE(text(s, 6, 21), QStringLiteral("čiastka"));
    QCOMPARE(text(s, 6, 29), QStringLiteral("aktívna"));
    QCOMPARE(text(s, 6, 30), QStringLiteral("neaktívna"));
    QCOMPARE(text(s, 7, 4), QStringLiteral("210"));
    QCOMPARE(text(s, 7, 10), QStringLiteral("630"));
    QCOMPARE(text(s, 7, 22), QStringLiteral("11715"));
    // The code must be a text cell: as a number, 212.20 would lose its last zero.
    for (int c : {29, 30}) {
        QCOMPARE(ClosureTestKit::cellOf(s, 7, c).value("type").toString(), QStringLiteral("text"));
        QCOMPARE(text(s, 7, c), QStringLiteral("212.20"));
    }
    // Row 5, columns 29 to 30: one heading spans the "aktívna" and "neaktívna" columns.
    QVERIFY(ClosureTestKit::merges(s).contains("5,5,29,30"));
    const QJsonObject print = s.value("print").toObject();
    // Both forms describe the same freeze, 8 rows and 3 columns: D9 is the first cell that
    // scrolls.
    if (ext == "xlsx") {
        QCOMPARE(print.value("frozen").toString(), QStringLiteral("D9"));
        QVERIFY2(print.value("titles").toString().contains("$1:$8"), qPrintable(print.value("titles").toString()));
    } else {
        QCOMPARE(print.value("frozen").toArray(), (QJsonArray{8, 3}));
    }
    // Person rows from row 9.
    QCOMPARE(text(s, 8, 0), QStringLiteral("100"));
    QCOMPARE(number(s, 8, 4), 1.25);       // 1.49 h of holiday
    QVERIFY(empty(s, 8, 10));              // 0.2 h of doctor
    QCOMPARE(number(s, 8, 5), 1.5);        // overtime
    QCOMPARE(number(s, 8, 6), 1.0);        // Saturday
    // The limit is inclusive: 14400 s count as a day, 14340 s don't.
    QCOMPARE(number(s, 8, 28), 1.0);       // 4:00 counts, 3:59 does not
    QVERIFY(empty(s, 9, 5));               // a negative balance
    // Row 14 is person 16, at index 6; 36000 s make 10 h.
    QCOMPARE(number(s, 14, 37), 10.0);     // agreement worker's hours
    QCOMPARE(number(s, 14, 40), 1.0);      // and his Saturday among the DOH_ columns
    // An agreement worker's Saturday must not appear a second time in the ordinary column.
    QVERIFY(empty(s, 14, 6));
    QVERIFY(empty(s, 15, 5));              // no monthly record: no overtime from a day
    QVERIFY(empty(s, 15, 36));
    // An agreement worker without a monthly record: his first day's 8 h are not the month's hours.
    QVERIFY2(empty(s, 16, 37), qPrintable(text(s, 16, 37)));
    // Row 16 is person 18: the allowance comes from the day rows, so it needs no monthly record.
    QCOMPARE(number(s, 16, 28), 2.0);      // his days still give the transport allowance
    for (int i = 0; i < bonus.size(); ++i) {
        // Tested apart from the number, because an empty cell and a written 0 could both read as
        // 0; where no bonus is due the cell must hold nothing.
        const bool blank = empty(s, 8 + i, 22);
        QVERIFY2(bonus.at(i) == 0 ? blank : (!blank && number(s, 8 + i, 22) == bonus.at(i)),
                 qPrintable(QStringLiteral("person %1: %2").arg(m_who.at(i).uid).arg(text(s, 8 + i, 22))));
    }
}

QTEST_GUILESS_MAIN(TestCustomerExport)
#include "tst_customerexport.moc"
