/*
 * Checks the three reports that put one row per person into a workbook from the records in
 * atten_month. initTestCase() seeds the months and some interval records once, and the tests then
 * write files in both formats and read the first sheet back. Person 2 has no monthly record, which
 * shows in each report what a row without data looks like. The seeded seconds are chosen so that
 * hours, texts and blanks can be told apart in the cells.
 */
#include "monthlyreports.h"
#include "reporttestkit.h"

#include <QtTest>

using namespace ReportTestKit;

// The reports of one row per person from the monthly records: the working-time account, the
// monthly overtime and the monthly attendance.
class TestMonthReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void account_data();
    void account();
    void overtime_data();
    void overtime();
    void attendance_data();
    void attendance();

private:
    QSqlDatabase m_db;
    QTemporaryDir m_dir;
};

void TestMonthReports::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("monthreports"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY(seedPeople(db));
    // Person 1 has records for February and March 2024 and for December 2023; person 2 none.
    QVERIFY(TestDb::exec(db, "INSERT INTO atten_month (uid, month, wtaTotal) VALUES (1, 202402, 27000), (1, 202312, 3600)"));
    // In hours the March record has a fund of 160 (576000 s), work of 150 (540000 s) and an
    // account surplus of 125 (450000 s). The negative wta of March and wtaTotal of January are
    // there for the cells that must stay blank.
    QVERIFY(TestDb::exec(db, "INSERT INTO atten_month (uid, month, wta, wtaPlus, wtaMinus, wtaTotal, totalSaldo, saldo_p, saldo_c, "
                             "fond, work, holidaySum, bonus, day6sum, day7sum, holidayFond, night) VALUES "
                             "(1, 202403, -1000, 450000, 1000, 27000, 5400, 1200, 30, 576000, 540000, 0, 3600, 7200, 0, 28800, 1800), "
                             "(1, 202401, 0, 0, 0, -60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"));
    // Holidays at the first moment of March count, the first moment of April does not, nor a
    // deleted doctor's visit; one hour of the further type SLC.
    QVERIFY(addData(db, 1, 3, at(2024, 3, 1), 28800));
    QVERIFY(addData(db, 1, 3, at(2024, 4, 1), 28800));
    QVERIFY(addData(db, 1, 8, at(2024, 3, 5, 9), 7200, 1));
    // This hour starts at 23:00 on the last day and ends at midnight, so it lies wholly within
    // March.
    QVERIFY(addData(db, 1, 4, at(2024, 3, 31, 23), 3600));
    QVERIFY(m_dir.isValid());
}

void TestMonthReports::account_data()
{
    QTest::addColumn<QString>("ext");
    QTest::addColumn<bool>("dec");
    QTest::addColumn<QStringList>("cells"); // columns 3 to 7 of person 1
    // Column 3 is the balance of the month before, here 27000 s from February, followed by wtaPlus
    // and wtaMinus. Column 6 is blank because wta is -1000, and column 7 is the March balance,
    // again 27000 s.
    QTest::newRow("xls text") << "xls" << false << QStringList{"07:30", "125:00", "00:16", "", "07:30"};
    QTest::newRow("xlsx hours") << "xlsx" << true << QStringList{"7.5", "125", "0.2778", "", "7.5"};
}

void TestMonthReports::account()
{
    QFETCH(QString, ext);
    QFETCH(bool, dec);
    QFETCH(QStringList, cells);
    const QString file = m_dir.filePath("kpc." + ext);
    const ReportKit::Result r = MonthlyReports::writeAccount(file, QDate(2024, 3, 1), {person(2), person(1)}, dec, false);
    QVERIFY2(r.saved, qPrintable(r.error));
    const QJsonObject s = firstSheet(file);
    QCOMPARE(s.value("name").toString(), QStringLiteral("Mes. report KPČ 03-2024"));
    QCOMPARE(text(s, 0, 7), QStringLiteral("STAV V MESIACI"));
    // Rows in the order chosen; a person without a record has the identity only.
    QCOMPARE(number(s, 1, 0), 22.0);
    // Blank, not 0 or 00:00, is what a missing record must give.
    for (int c = 3; c <= 7; ++c)
        QVERIFY(empty(s, 1, c));
    QCOMPARE(number(s, 2, 0), 11.0);
    for (int c = 3; c <= 7; ++c) {
        const QString got = empty(s, 2, c) ? QString() : text(s, 2, c);
        // The strings are compared first, which also covers the blank column; in the decimal rows
        // a number of another spelling but equal value passes too.
        QVERIFY2(got == cells.at(c - 3) || (dec && qFuzzyCompare(got.toDouble(), cells.at(c - 3).toDouble())),
                 qPrintable(QStringLiteral("col %1: %2").arg(c).arg(got)));
    }
    // January carries December of the year before; a negative balance is left out.
    const QString jan = m_dir.filePath("kpc-jan." + ext);
    // The month before 202401 is 202312, so plain subtraction of 1 from the key would miss it.
    // December's 3600 s must appear as 01:00, and the balance of -60 leaves column 7 blank.
    QVERIFY(MonthlyReports::writeAccount(jan, QDate(2024, 1, 1), {person(1)}, false, false).saved);
    const QJsonObject j = firstSheet(jan);
    QCOMPARE(text(j, 1, 3), QStringLiteral("01:00"));
    QVERIFY(empty(j, 1, 7));
}

void TestMonthReports::overtime_data()
{
    QTest::addColumn<QString>("ext");
    QTest::addColumn<bool>("dec");
    QTest::addColumn<QStringList>("cells");
    // The three columns come from totalSaldo 5400 s, saldo_p 1200 s and saldo_c 30 s. Unlike the
    // account, these texts keep the seconds, without which the last one would read as zero.
    QTest::newRow("xlsx text") << "xlsx" << false << QStringList{"01:30:00", "00:20:00", "00:00:30"};
    QTest::newRow("xls hours") << "xls" << true << QStringList{"1.5", "0.3333", "0.0083"};
}

void TestMonthReports::overtime()
{
    QFETCH(QString, ext);
    QFETCH(bool, dec);
    QFETCH(QStringList, cells);
    const QString file = m_dir.filePath("overtime." + ext);
    QVERIFY(MonthlyReports::writeOvertime(file, QDate(2024, 3, 1), {person(1), person(2)}, dec, true).saved);
    const QJsonObject s = firstSheet(file);
    QCOMPARE(s.value("name").toString(), QStringLiteral("Mes. report nadčas. h. 03-2024"));
    for (int c = 3; c <= 5; ++c) {
        const QString got = text(s, 1, c);
        QVERIFY2(got == cells.at(c - 3) || (dec && qFuzzyCompare(got.toDouble(), cells.at(c - 3).toDouble())),
                 qPrintable(QStringLiteral("col %1: %2").arg(c).arg(got)));
        // Person 2 still gets a row, with the three values blank.
        QVERIFY(empty(s, 2, c));
    }
}

void TestMonthReports::attendance_data()
{
    QTest::addColumn<QString>("ext");
    QTest::newRow("xls") << "xls";
    QTest::newRow("xlsx") << "xlsx";
}

void TestMonthReports::attendance()
{
    QFETCH(QString, ext);
    const QString file = m_dir.filePath("monthly." + ext);
    MonthlyReports::AttendanceOptions o;
    // The further types are chosen by shortcut, and their columns follow the fixed ones, the last
    // of which is column 20.
    o.furtherInters = QStringList{"SLC"};
    QVERIFY(MonthlyReports::writeAttendance(file, QDate(2024, 3, 1), {person(2), person(1)}, o).saved);
    const QJsonObject s = firstSheet(file);
    QCOMPARE(s.value("name").toString(), QStringLiteral("Mes. report dochádzky"));
    QCOMPARE(text(s, 0, 20), QStringLiteral("Nočná"));
    QVERIFY(!text(s, 0, 21).isEmpty());  // the further type's name
    // Person 2 (row 2): no record, worked 0, the difference only.
    QCOMPARE(number(s, 1, 0), 22.0);
    QVERIFY(empty(s, 1, 2));
    // Work is written as 0 although there is no record, so the difference formula of this row has
    // a number to start from. The fund in column 2 stays blank, and so do columns 12 and 14.
    QCOMPARE(number(s, 1, 10), 0.0);
    QVERIFY(empty(s, 1, 12));
    QVERIFY(empty(s, 1, 14));
    // Person 1 (row 3).
    struct Cell
    {
        // Column counted from 0, so 2 is C and 10 is K in the formulas below.
        int col;
        double value;
    };
    // Hours expected from the seeded seconds: 576000 gives 160, 540000 gives 150 and 1800 gives
    // 0.5. The holiday recorded on April 1 would turn 8 h into 16 h if it were counted.
    for (const Cell &c : QList<Cell>{{0, 11}, {2, 160}, {3, 8}, {4, 0}, {9, 1.5}, {10, 150}, {15, 8}, {17, 1}, {18, 2}, {20, 0.5}, {21, 1}}) {
        // A value of 0 in the list stands for a cell that must be blank, not for a written zero.
        if (c.value == 0)
            QVERIFY2(empty(s, 2, c.col), qPrintable(QString::number(c.col)));
        else
            QVERIFY2(qFuzzyCompare(number(s, 2, c.col), c.value), qPrintable(QString::number(c.col)));
    }
    if (ext == "xlsx") {
        // Formulas count rows from 1, so the sheet's row index 2 appears as 3. Reading an xlsx
        // file gives back the formula's text, reading an xls file its result.
        QCOMPARE(text(s, 2, 11), QStringLiteral("=K3-C3"));
        QCOMPARE(text(s, 2, 12), QStringLiteral("=K3/(C3/100)"));
        QCOMPARE(text(s, 2, 14), QStringLiteral("=N3*(K3/100)"));
        QCOMPARE(text(s, 1, 11), QStringLiteral("=K2-C2"));
    } else {
        QCOMPARE(number(s, 2, 11), -10.0);  // =K3-C3 as the reader sees it
        // 150 / (160 / 100) = 93.75 percent of the fund.
        QCOMPARE(number(s, 2, 12), 93.75);
    }
}

QTEST_GUILESS_MAIN(TestMonthReports)
#include "tst_monthreports.moc"
