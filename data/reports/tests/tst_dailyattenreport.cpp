#include "dailyattenreport.h"
#include "reporttestkit.h"

#include <QtTest>

using namespace ReportTestKit;

class TestDailyAttenReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void twoMonths_data();
    void twoMonths();
    void oneMonth_data();
    void oneMonth();

private:
    QSqlDatabase m_db;
    QTemporaryDir m_dir;
};

void TestDailyAttenReport::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("dailyattenreport"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY(seedPeople(db));
    // Person 1: a minute of work against a full fund, more work than fund with closed overtime,
    // and an hour on the Sunday on which summer time starts (a day of 23 hours).
    QVERIFY(addDay(db, 1, QDate(2024, 3, 4), {{"fond", 28800}, {"work", 60}, {"diff", -28740}}));
    QVERIFY(addDay(db, 1, QDate(2024, 3, 6), {{"fond", 28800}, {"work", 30000}, {"diff", 1200}, {"saldo_p", 1800}}));
    QVERIFY(addDay(db, 1, QDate(2024, 3, 31), {{"work", 3600}, {"diff", 3600}, {"ok", 0}}));
    // Person 2: 59 seconds of work, nothing else.
    QVERIFY(addDay(db, 2, QDate(2024, 3, 4), {{"work", 59}}));
    // Unrecognised time half an hour after the short Sunday: it belongs to April 1.
    QVERIFY(addData(db, 1, 1000, at(2024, 4, 1, 0, 30), 600));
    // A deleted rounding never counts; the shift does.
    QVERIFY(addData(db, 1, 1001, at(2024, 3, 4, 10), 900, 1));
    QVERIFY(addData(db, 1, 1003, at(2024, 3, 4, 10), 1800));
    // Two holidays (D) and one doctor (L) record, half an hour each.
    QVERIFY(addData(db, 1, 3, at(2024, 3, 4, 8), 1800));
    QVERIFY(addData(db, 1, 3, at(2024, 3, 4, 9), 1800));
    QVERIFY(addData(db, 1, 8, at(2024, 3, 4, 11), 1800));
    QVERIFY(addData(db, 1, 8, at(2024, 3, 4, 12), 1800, 1));
    // Branch assignments of person 1: the latest one counts.
    QVERIFY(TestDb::exec(db, "INSERT INTO brape (bid, uid, since) VALUES (2, 1, 200), (1, 1, 100)"));
    QVERIFY(m_dir.isValid());
}

void TestDailyAttenReport::twoMonths_data()
{
    QTest::addColumn<QString>("ext");
    QTest::newRow("xls") << "xls";
    QTest::newRow("xlsx") << "xlsx";
}

void TestDailyAttenReport::twoMonths()
{
    QFETCH(QString, ext);
    const QString file = m_dir.filePath("DennyReport2m_032024." + ext);
    DailyAttenReport::Options o;
    o.minusSign = true;
    // Days and people in the order they were chosen.
    const QList<QDate> days{QDate(2024, 3, 6), QDate(2024, 3, 4), QDate(2024, 3, 31), QDate(2024, 4, 1)};
    const ReportKit::Result r = DailyAttenReport::write(file, QDate(2024, 3, 1), days, {person(2), person(1)}, o);
    QVERIFY2(r.saved, qPrintable(r.error));
    QCOMPARE(r.rows, 8);
    const QJsonObject s = firstSheet(file);
    QCOMPARE(s.value("name").toString(), QStringLiteral("Denný rep. doch. 2 mes. 03-2024"));
    QCOMPARE(text(s, 0, 0), QStringLiteral("OSCISLO"));
    QCOMPARE(text(s, 0, 17), QStringLiteral("PRERUSENIA"));
    struct Cell
    {
        int row, col;
        QString value;  // empty: the cell holds nothing
    };
    const QList<Cell> cells{
        {1, 0, "22"}, {1, 3, "06.03"},       {2, 0, "11"},          {2, 1, "Alfa Adam"},  {2, 2, "G1"},
        {2, 4, "08:20:00"}, {2, 5, ""},      {2, 6, "00:20:00"},    // more work than fund: no unworked time
        {3, 3, "04.03"}, {3, 4, ""},         // 59 seconds are left out
        {4, 4, "00:01:00"}, {4, 5, "-07:59:00"}, {4, 8, ""}, {4, 9, "00:30:00"},
        {4, 17, "[D 01:00:00-2x][L 00:30:00]"},
        {6, 3, "31.03"}, {6, 13, "01:00:00"}, {6, 6, ""}, {6, 7, ""},  // not closed: no overtime
        {8, 3, "01.04"}, {8, 7, "00:10:00"}, {8, 17, ""},
    };
    for (const Cell &c : cells) {
        const QString got = empty(s, c.row, c.col) ? QString() : text(s, c.row, c.col).remove(QRegularExpression("\\.0$"));
        QVERIFY2(got == c.value, qPrintable(QStringLiteral("%1,%2: %3").arg(c.row).arg(c.col).arg(got)));
    }
}

void TestDailyAttenReport::oneMonth_data()
{
    QTest::addColumn<QString>("ext");
    QTest::newRow("xls") << "xls";
    QTest::newRow("xlsx") << "xlsx";
}

void TestDailyAttenReport::oneMonth()
{
    QFETCH(QString, ext);
    const QString file = m_dir.filePath("DennyReport_032024." + ext);
    DailyAttenReport::Options o;
    o.variant = DailyAttenReport::OneMonth;
    o.timeDec = true;
    o.minusSign = true;
    o.homeBranch = false;
    o.advancedOvertime = true;
    const ReportKit::Result r =
        DailyAttenReport::write(file, QDate(2024, 3, 1), {QDate(2024, 3, 4), QDate(2024, 3, 6)}, {person(1), person(2)}, o);
    QVERIFY2(r.saved, qPrintable(r.error));
    const QJsonObject s = firstSheet(file);
    QCOMPARE(s.value("name").toString(), QStringLiteral("Denný report doch. 03-2024"));
    QCOMPARE(text(s, 0, 13), QStringLiteral("PRERUSENIA"));
    QCOMPARE(text(s, 1, 4), QStringLiteral("B2"));   // the latest assignment, not the home branch
    QVERIFY(empty(s, 2, 4));                          // no assignment
    QCOMPARE(number(s, 1, 5), 4.0);
    QCOMPARE(number(s, 1, 6), 60.0 / 3600);
    QCOMPARE(number(s, 1, 7), -28740.0 / 3600);
    QCOMPARE(text(s, 1, 13), QStringLiteral("[D 1-2x][L 0.5]"));
    QVERIFY(empty(s, 2, 6));
    QCOMPARE(number(s, 3, 8), 0.5);                   // paid overtime with the advanced setting
    QCOMPARE(ClosureTestKit::cellOf(s, 1, 6).value("fmt").toObject().value("numFormat").toString(), QStringLiteral("#0.00"));
}

QTEST_GUILESS_MAIN(TestDailyAttenReport)
#include "tst_dailyattenreport.moc"
