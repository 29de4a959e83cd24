/*
 * Checks the overtime intervals that DailyOvertimeReport derives for one month, the workbook it
 * writes from them and the cell values of a duration in three reports. initTestCase() fills one
 * database that the later tests only read, so its days and intervals fix the expected results of
 * fromDays() and workbook(). The rows come from one of two sources: the difference of a day
 * against its shift, or the recorded intervals of a chosen interruption. timeCellValues() needs
 * none of the seeded records and compares the static conversion functions side by side.
 */
#include "dailyattenreport.h"
#include "dailyovertimereport.h"
#include "monthlyreports.h"
#include "reporttestkit.h"

#include <QtTest>

using namespace ReportTestKit;

class TestDailyOvertimeReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fromDays_data();
    void fromDays();
    void workbook_data();
    void workbook();
    void timeCellValues_data();
    void timeCellValues();

private:
    QSqlDatabase m_db;
    // Holds the workbooks written by workbook(); QTemporaryDir removes the folder and its content
    // when the test object is destroyed.
    QTemporaryDir m_dir;
};

// QtTest runs this once before the other tests, and a failed QVERIFY here keeps them from running
// on half a fixture.
void TestDailyOvertimeReport::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("dailyovertime"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY(seedPeople(db));
    // Group 1: shift 1 from 7:00 to 15:00, on Fridays from 6:00 to 14:00; shift 2 the night 22:00 to 6:00.
    QVERIFY(TestDb::exec(db, "INSERT INTO shifts (shift, gid, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave) VALUES "
                             "(1, 1, 0, 28800, 0, 0, 25200, 54000), (1, 1, 5, 28800, 0, 0, 21600, 50400), "
                             "(2, 1, 0, 28800, 0, 0, 79200, 21600)"));
    // Times are seconds from midnight of the day, so 23400 is 6:30, and a leave past midnight goes
    // beyond 86400. The note carries the day number, which shows in the expected rows which record
    // an interval came from.
    const auto working = [&](int d, int entry, int leave, int diff, int shift = 1) {
        return addDay(db, 1, QDate(2024, 3, d), {{"fond", 28800}, {"entry", entry}, {"leave", leave}, {"diff", diff}, {"shift", shift},
                                                  {"note", QStringLiteral("n%1").arg(d)}});
    };
    QVERIFY(working(4, 23400, 56700, 4500));         // 6:30 to 15:45, 1 h 15 min
    QVERIFY(working(5, 23400, 56700, 3000));         // the same day with 50 min
    QVERIFY(working(6, 23400, 56700, 0));            // no difference, no row
    QVERIFY(working(8, 19800, 50400, 1800));         // a Friday: 5:30 against 6:00
    QVERIFY(working(31, 79200, 86400 + 23400, 1800, 2));  // night into April 1 (after the short Sunday)
    QVERIFY(addDay(db, 1, QDate(2024, 3, 9), {{"entry", 28800}, {"leave", 52200}, {"diff", 21600}}));  // no fund
    // Intervals of interruption 5: one of 1 h 20 min over midnight, one of no length, one deleted.
    QVERIFY(addData(db, 1, 5, at(2024, 3, 10, 23, 30), 4800, 0, QStringLiteral("late")));
    QVERIFY(addData(db, 1, 5, at(2024, 3, 11, 8), 0));
    QVERIFY(addData(db, 1, 5, at(2024, 3, 12, 8), 600, 1));
    QVERIFY(m_dir.isValid());
}

void TestDailyOvertimeReport::fromDays_data()
{
    QTest::addColumn<bool>("interruption");
    QTest::addColumn<QStringList>("rows");  // "day secs from to note"
    // The difference limits what the clock times offer. Day 4 has 4500 s: 1800 before 7:00 and
    // 2700 after 15:00. Day 5 has the same times but 3000 s, so 1800 go before the shift and the
    // remaining 1200 end at 15:20, not 15:45. Day 9 has no fund, so its 21600 s run from the entry
    // at 8:00 to 14:00, although the leave is 14:30. The night of the 31st gives its half hour to
    // day 1, where it falls.
    QTest::newRow("days") << false
                          << QStringList{"4 1800 06:30:00 07:00:00 n4", "4 2700 15:00:00 15:45:00 n4",
                                         "5 1800 06:30:00 07:00:00 n5", "5 1200 15:00:00 15:20:00 n5",
                                         "8 1800 05:30:00 06:00:00 n8", "9 21600 08:00:00 14:00:00 ",
                                         "1 1800 06:00:00 06:30:00 n31"};
    // An interval over midnight stays one row under the day it starts: 23:30 plus 4800 s is 00:50.
    // The intervals of no length and the deleted one give no row.
    QTest::newRow("interruption") << true << QStringList{"10 4800 23:30:00 00:50:00 late"};
}

void TestDailyOvertimeReport::fromDays()
{
    QFETCH(bool, interruption);
    QFETCH(QStringList, rows);
    DailyOvertimeReport::Options o;
    o.fromInterruption = interruption;
    o.iid = 5;
    QStringList got;
    // Rows are compared in order as plain strings, so a changed order fails as well; a day without
    // a note leaves a trailing space.
    for (const auto &r : DailyOvertimeReport::rows(person(1), QDate(2024, 3, 1), o))
        got << QStringLiteral("%1 %2 %3 %4 %5").arg(r.day).arg(r.secs).arg(r.from, r.to, r.note);
    QCOMPARE(got, rows);
}

void TestDailyOvertimeReport::workbook_data()
{
    QTest::addColumn<QString>("ext");
    QTest::addColumn<bool>("dec");
    QTest::newRow("xls text") << "xls" << false;
    QTest::newRow("xlsx hours") << "xlsx" << true;
}

void TestDailyOvertimeReport::workbook()
{
    QFETCH(QString, ext);
    QFETCH(bool, dec);
    // The two data rows differ in the extension, so neither reads the other's file.
    const QString file = m_dir.filePath("overtime." + ext);
    DailyOvertimeReport::Options o;
    o.timeDec = dec;
    o.fromInterruption = true;
    o.iid = 5;
    // Person 2 has nothing and leaves no gap.
    const ReportKit::Result r = DailyOvertimeReport::write(file, QDate(2024, 3, 1), {person(2), person(1)}, o);
    QVERIFY2(r.saved, qPrintable(r.error));
    // The count covers the data rows without the heading, which is row 0 of the sheet.
    QCOMPARE(r.rows, 1);
    const QJsonObject s = firstSheet(file);
    QCOMPARE(s.value("name").toString(), QStringLiteral("Denný report nadčas. h. 03-2024"));
    QCOMPARE(text(s, 0, 4), QStringLiteral("NADČAS"));
    QCOMPARE(number(s, 1, 0), 11.0);
    QCOMPARE(number(s, 1, 3), 10.0);
    if (dec) {
        // 4800 / 3600 is 1.333..., so the value keeps more places than the two its number format
        // shows.
        QCOMPARE(number(s, 1, 4), 1.333333);
        QCOMPARE(ClosureTestKit::cellOf(s, 1, 4).value("fmt").toObject().value("numFormat").toString(), QStringLiteral("#0.00"));
    } else {
        QCOMPARE(text(s, 1, 4), QStringLiteral("01:20:00"));
    }
    QCOMPARE(text(s, 1, 7), QStringLiteral("late"));
}

// The three reports' cell values of one duration: the two-month report rounds its hours to four
// places, the overtime and the account reports leave the rounding to the cell; the account's
// text has no seconds. Nothing for 0 s or less.
void TestDailyOvertimeReport::timeCellValues_data()
{
    QTest::addColumn<double>("secs");
    QTest::addColumn<QVariantList>("twoMonths"); // decimal, text
    QTest::addColumn<QVariantList>("overtime");
    QTest::addColumn<QVariantList>("account");
    QTest::newRow("7.5 h") << 27000.0 << QVariantList{7.5, "07:30:00"} << QVariantList{7.5, "07:30:00"}
                           << QVariantList{7.5, "07:30"};
    // 1000 s is 16 min 40 s: the account's text cuts the seconds to 00:16 instead of rounding up
    // to 00:17.
    QTest::newRow("1000 s") << 1000.0 << QVariantList{0.2778, "00:16:40"} << QVariantList{1000.0 / 3600, "00:16:40"}
                            << QVariantList{1000.0 / 3600, "00:16"};
    // Hours run on past 24, so 450000 s must not wrap into days.
    QTest::newRow("125 h") << 450000.0 << QVariantList{125.0, "125:00:00"} << QVariantList{125.0, "125:00:00"}
                           << QVariantList{125.0, "125:00"};
    QTest::newRow("zero") << 0.0 << QVariantList{QVariant(), QVariant()} << QVariantList{QVariant(), QVariant()}
                          << QVariantList{QVariant(), QVariant()};
    QTest::newRow("negative") << -60.0 << QVariantList{QVariant(), QVariant()} << QVariantList{QVariant(), QVariant()}
                              << QVariantList{QVariant(), QVariant()};
}

void TestDailyOvertimeReport::timeCellValues()
{
    QFETCH(double, secs);
    QFETCH(QVariantList, twoMonths);
    QFETCH(QVariantList, overtime);
    QFETCH(QVariantList, account);
    const QVariantList got2{DailyAttenReport::timeCellValue(secs, true), DailyAttenReport::timeCellValue(secs, false)};
    const QVariantList gotO{DailyOvertimeReport::timeCellValue(secs, true), DailyOvertimeReport::timeCellValue(secs, false)};
    const QVariantList gotA{MonthlyReports::accountTimeValue(secs, true), MonthlyReports::accountTimeValue(secs, false)};
    QCOMPARE(got2, twoMonths);
    QCOMPARE(gotO, overtime);
    QCOMPARE(gotA, account);
}

QTEST_GUILESS_MAIN(TestDailyOvertimeReport)
#include "tst_dailyovertimereport.moc"
