/*
 * Checks the annual report by writing real workbooks and reading their cells back. initTestCase()
 * seeds one database with two people and three day rows, and months() then runs once per row of
 * months_data(), varying the report kind, the file format and the form of the times. While a
 * report is written, a message handler gathers the logged statements in a global list, so the
 * queries are tested as well as the cells.
 */
#include "annualreport.h"
#include "reporttestkit.h"

#include <QtTest>

using namespace ReportTestKit;

namespace {

// Global because a Qt message handler is a plain function and can't carry state; months() empties
// it before each report.
QStringList g_statements;

void collectStatements(QtMsgType, const QMessageLogContext &, const QString &message)
{
    // Messages without this prefix are dropped, so warnings stay silent while the handler is
    // installed.
    if (message.startsWith(QLatin1String("qryStr: ")))
        g_statements << message;
}

} // namespace

class TestAnnualReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void months_data();
    void months();

private:
    QSqlDatabase m_db;
    // Removes the written workbooks when the test object goes.
    QTemporaryDir m_dir;
};

void TestAnnualReport::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("annualreport"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    // The people must exist before the UPDATE below can change person 1.
    QVERIFY(seedPeople(db));
    // Person 1 employed from 15 March to 20 October 2024 (the end is the last second of that day).
    QVERIFY(TestDb::exec(db, "UPDATE people SET begin = ?, end = ? WHERE uid = 1", {at(2024, 3, 15), day(2024, 10, 21) - 1}));
    // `diff` (3 h) and `saldo_p` (2 h) differ on purpose: the overtime cell then shows which of
    // the two columns was summed.
    QVERIFY(addDay(db, 1, QDate(2024, 3, 20), {{"work", 27000}, {"diff", 10800}, {"saldo_p", 7200}}));
    // April's balance is -5 h. If it were added to March's 3 h, the total would be negative
    // instead of the expected 03:00:00.
    QVERIFY(addDay(db, 1, QDate(2024, 4, 2), {{"work", 45}, {"diff", -18000}}));
    // Person 2, open employment: 45 seconds in the whole year, on the last day of October (a 25-hour day).
    QVERIFY(addDay(db, 2, QDate(2024, 10, 27), {{"work", 45}, {"diff", 45}}));
    QVERIFY(m_dir.isValid());
}

// An empty string means a cell without a value, "mimo PP" a month wholly outside the employment.
// March and October are partly employed, so they count as normal months. Person 2's total is
// expected blank although October shows 00:00:45.
void TestAnnualReport::months_data()
{
    QTest::addColumn<QString>("ext");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("dec");
    QTest::addColumn<bool>("advanced");
    QTest::addColumn<QStringList>("person1");  // January to December, then the total
    QTest::addColumn<QStringList>("person2");
    const QString out = "mimo PP";
    QTest::newRow("work xls text") << "xls" << int(AnnualReport::Work) << false << false
                                   << QStringList{out, out, "07:30:00", "00:00:45", "", "", "", "", "", "", out, out, "07:30:45"}
                                   << QStringList{"", "", "", "", "", "", "", "", "", "00:00:45", "", "", ""};
    // 27000 s are 7.5 h and 45 s are 0.0125 h, together 7.5125.
    QTest::newRow("work xlsx hours") << "xlsx" << int(AnnualReport::Work) << true << false
                                     << QStringList{out, out, "7.5", "0.0125", "", "", "", "", "", "", out, out, "7.5125"}
                                     << QStringList{"", "", "", "", "", "", "", "", "", "0.0125", "", "", ""};
    // A negative month is left out of the total; with advanced overtime the paid part counts.
    QTest::newRow("overtime xlsx") << "xlsx" << int(AnnualReport::Overtime) << false << false
                                   << QStringList{out, out, "03:00:00", "", "", "", "", "", "", "", out, out, "03:00:00"}
                                   << QStringList{"", "", "", "", "", "", "", "", "", "00:00:45", "", "", ""};
    // 7200 s of `saldo_p` give 2 h. Person 2 has none, so the whole row is blank although `diff`
    // holds 45 s.
    QTest::newRow("overtime advanced xls") << "xls" << int(AnnualReport::Overtime) << true << true
                                           << QStringList{out, out, "2", "", "", "", "", "", "", "", out, out, "2"}
                                           << QStringList{"", "", "", "", "", "", "", "", "", "", "", "", ""};
}

void TestAnnualReport::months()
{
    QFETCH(QString, ext);
    QFETCH(int, kind);
    QFETCH(bool, dec);
    QFETCH(bool, advanced);
    QFETCH(QStringList, person1);
    QFETCH(QStringList, person2);
    // The data tag keeps the files of the runs apart; its spaces become underscores.
    const QString file = m_dir.filePath(QStringLiteral("annual%1.%2").arg(QTest::currentDataTag()).arg(ext).replace(' ', '_'));
    AnnualReport::Options o;
    o.kind = AnnualReport::Kind(kind);
    o.timeDec = dec;
    o.advancedOvertime = advanced;
    g_statements.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectStatements);
    // Person 2 is passed first and so takes sheet row 1, person 1 row 2.
    const ReportKit::Result r = AnnualReport::write(file, 2024, {person(2), person(1)}, o);
    // Restored before the first check, because a failing QVERIFY2 returns at once and would leave
    // the collector installed.
    qInstallMessageHandler(previous);
    QVERIFY2(r.saved, qPrintable(r.error));
    // The overtime report logs each month's statement before it runs it: twelve months of the
    // open employment, March to October of the other.
    if (kind == int(AnnualReport::Overtime)) {
        // Must precede first(), which needs a list that isn't empty.
        QCOMPARE(g_statements.size(), 20);
        QVERIFY2(g_statements.first().contains(QStringLiteral("SELECT %1 FROM atten a WHERE uid = 2 AND (date >= %2 AND date < %3)")
                                                   .arg(advanced ? "SUM(saldo_p)" : "SUM(diff)")
                                                   .arg(day(2024, 1, 1))
                                                   .arg(day(2024, 2, 1))),
                 qPrintable(g_statements.first()));
    } else {
        QVERIFY(g_statements.isEmpty());
    }
    const QJsonObject s = firstSheet(file);
    QCOMPARE(text(s, 0, 3), QStringLiteral("Január"));
    QCOMPARE(text(s, 0, 15), QStringLiteral("CELKOM"));
    QCOMPARE(number(s, 1, 0), 22.0);  // the order chosen
    // A failing QVERIFY2 leaves just this lambda; the test is marked failed, yet the later checks
    // still run.
    const auto check = [&](int row, const QStringList &expected) {
        for (int m = 0; m < 13; ++m) {
            const QString got = empty(s, row, 3 + m) ? QString() : text(s, row, 3 + m);
            // Decimal hours are compared as numbers with a tolerance, since the text read back may
            // differ in the last digits.
            const bool same = got == expected.at(m) || (dec && !got.isEmpty() && qFuzzyCompare(got.toDouble(), expected.at(m).toDouble()));
            QVERIFY2(same, qPrintable(QStringLiteral("row %1 col %2: '%3'").arg(row).arg(3 + m).arg(got)));
        }
    };
    check(2, person1);
    check(1, person2);
    // "mimo PP" is grey; every month cell is bordered.
    QCOMPARE(ClosureTestKit::cellOf(s, 2, 3).value("fmt").toObject().value("color").toString(), QStringLiteral("C0C0C0"));
    // Column 8 is June (3 + 5), a month without data for person 1.
    QCOMPARE(ClosureTestKit::cellOf(s, 2, 8).value("fmt").toObject().value("borders").toArray().at(0).toString(), QStringLiteral("thin"));
}

QTEST_GUILESS_MAIN(TestAnnualReport)
#include "tst_annualreport.moc"
