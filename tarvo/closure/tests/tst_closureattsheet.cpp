/*
 * Checks the monthly attendance sheet against a test database: the records that AttenSheet::load()
 * builds from day, interruption and month rows, and the PDF and workbooks made from them.
 * initTestCase() fills March 2024 once and init() clears the settings before every test and data
 * row. A test then sets its own vars, loads a sheet and compares its records, its value() answers
 * or the cells read back from the written file. The March rows are shared, so a test that needs
 * other data uses other people or another month, or puts the changed figure back.
 */
#include "attsheet.h"
#include "closuresqlmodel.h"
#include "formdochuzavierka.h"
#include "closuretestkit.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "timehelpers.h"
#include "ui_formdochuzavierka.h"
#include "uiservices.h"

#include <QDir>
#include <QComboBox>
#include <QDateTime>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cmath>

using TestDb::exec;
using namespace ClosureTestKit;

namespace {

// The literals 202403, "03 / 2024" and the two Easter holidays below belong to this month and have
// to change with it.
const QDate March(2024, 3, 1);

// `day` counts from 1, so at(29) is midnight of 29 March and at(1, 8) is 08:00 on the 1st. The
// value is local time in seconds since the epoch, the form in which the `date` and `from` columns
// are filled.
qint64 at(int day, int hour = 0)
{
    return QDateTime(March.addDays(day - 1), QTime(hour, 0)).toSecsSinceEpoch();
}

// A missing key in `expected` is written as an invalid value: the record must not have it.
void compareRecord(const QVariantMap &rec, const QVariantMap &expected)
{
    // Only the keys named in `expected` are compared, so a data row can list just the figures its
    // setting changes. A failing QVERIFY2 or QCOMPARE returns from this helper alone: the test is
    // marked as failed, but the calling function goes on.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QString key = it.key();
        if (!it.value().isValid()) {
            QVERIFY2(!rec.contains(key), qPrintable(key + " = " + rec.value(key).toString()));
            continue;
        }
        QVERIFY2(rec.contains(key), qPrintable(key));
        // Text and number must not be swapped, because a workbook cell depends on it: "1" and 1
        // differ here although both read "1" as text. An int and a double of the same value do
        // pass as equal, since 1.0 also reads "1".
        const bool isText = it.value().typeId() == QMetaType::QString;
        QCOMPARE(rec.value(key).typeId() == QMetaType::QString, isText);
        QVERIFY2(rec.value(key).toString() == it.value().toString(),
                 qPrintable(QStringLiteral("%1: %2 != %3").arg(key, rec.value(key).toString(), it.value().toString())));
    }
}

} // namespace

// Qt Test runs the slots in the order of their declaration, and rows a test adds stay in the
// database for the later ones unless it deletes them.
class TestClosureAttSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void timeText_data();
    void timeText();
    void records_data();
    void records();
    void emptyList();
    void shorterMonth();
    void nightShiftsOnTheirDay();
    void daysToComeAreNoAbsence();
    void decimalsFollowTheLocale_data();
    void decimalsFollowTheLocale();
    void printAndWorkbooks();
    void workbookLayouts_data();
    void workbookLayouts();
    void workedDaysFollowTheHours();

private:
    QSqlDatabase m_db;
    // The directory and the files written into it are removed when the test object is destroyed.
    QTemporaryDir m_out;
};

void TestClosureAttSheet::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("closureattsheet"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    // QSqlDatabase is a handle, so the member refers to the same connection as the local `db`.
    m_db = db;
    // The interruption types get fixed ids, because the atten_data rows below refer to them by
    // number. The `work` flag separates P and SC, which count as work, from the types that are
    // time not worked.
    QVERIFY(exec(m_db, "DELETE FROM inters"));
    QVERIFY(exec(m_db, "INSERT INTO inters (iid, name, shortcut, work, locked) VALUES (1, 'Práca', 'P', 1, 0), (2, 'Obed', 'O', 0, 0), "
               "(3, 'Dovolenka', 'D', 0, 0), (8, 'Lekár', 'L', 0, 0), (9, 'Iné', 'X', 0, 0), (10, 'Služobná cesta', 'SC', 1, 0)"));
    QVERIFY(exec(m_db, "INSERT INTO `groups` (gid, name, flexi) VALUES (1, 'Denná', 0)"));
    // The two people cover both sources of the printed id: the first has a pamId and is shown as
    // "M-17", the second has pamId '0' and is shown by the pid, "8".
    QVERIFY(exec(m_db, "INSERT INTO people (uid, pid, pamId, gid, name, surname, status) VALUES (1, 7, 'M-17', 1, 'Ľubica', "
               "'Ďurišová', 1), (2, 8, '0', 1, 'Ján', 'Žilka', 1)"));
    // IGNORE lets the insert pass when the table already has these days. Their ids are therefore
    // not known here, and the UPDATE further down finds them by date, which works because both
    // tables hold the same midnight seconds.
    QVERIFY(exec(m_db, "INSERT IGNORE INTO holidays (date, name) VALUES (?, 'Veľký piatok'), (?, 'Veľkonočná nedeľa')", {at(29), at(31)}));
    // Ďurišová: 8 h on weekdays except the 1st (7:30 with 2 h at the doctor's and 30 min paid
    // overtime), an unexplained absence on the 4th, vacation on the 5th, lunch on the 6th,
    // another absence type on the 7th and the holiday on Friday the 29th.
    for (int d = 1; d <= 31; ++d) {
        const QDate day = March.addDays(d - 1);
        const bool weekday = day.dayOfWeek() <= 5;
        // The holiday on the 29th has no fund of its own; its 8:00 stand in expFund, from which
        // the holiday column can still show 8.00 hours. Sunday the 31st is a holiday as well but
        // has neither fund, and the tests expect it to add nothing to int1.
        const int fond = weekday && d != 29 ? 28800 : 0;
        int work = weekday ? 28800 : 0;
        if (d == 1)
            work = 27000;
        if (d == 4 || d == 5 || d == 29)
            work = 0;
        // March 2024 has 21 weekdays. Without the 4th, 5th and 29th that leaves 17 days of 8:00
        // and the 1st with 7:30, together 143:30 or 17.9375 days of 8:00.
        QVERIFY(exec(m_db, "INSERT INTO atten (uid, `date`, month, dom, dow, ok, fond, expFund, work, saldo_p) "
                   "VALUES (1, ?, 202403, ?, ?, 1, ?, ?, ?, ?)",
             {at(d), d, day.dayOfWeek(), fond, d == 29 ? 28800 : 0, work, d == 1 ? 1800 : 0}));
    }
    // The holidays' days as the calculation marks them: free, with the holiday's id.
    QVERIFY(exec(m_db, "UPDATE atten a JOIN holidays h ON h.`date` = a.`date` SET a.hid = h.hid, a.freeDay = 1 WHERE a.uid = 1"));
    // Two of these rows must leave no trace in the sheet: the doctor's hour on the 8th is marked
    // as deleted, so int2 stays at 2.00, and the hour on the 9th is of the type "Práca", which is
    // no interruption.
    QVERIFY(exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (1, 8, ?, 7200, 0), (1, 3, ?, 28800, 0), "
               "(1, 2, ?, 1800, 0), (1, 9, ?, 3600, 0), (1, 8, ?, 3600, 1), (1, 1, ?, 3600, 0)",
         {at(1, 8), at(5, 6), at(6, 11), at(7, 14), at(8, 9), at(9, 9)}));
    // The month's work is 139:00 (500400 s) while the day rows add up to 143:30. The difference
    // shows where a figure comes from: workSumH follows the month's hours, workSumD the days.
    QVERIFY(exec(m_db, "INSERT INTO atten_month (uid, month, gid, days, oks, work, saldo, workDays, saldo_p, saldo_c, vouchers) "
               "VALUES (1, 202403, 1, 31, 31, 500400, 3600, 19, 1800, 0, 17.5), (2, 202403, 1, 31, 31, 0, 0, 0, 0, 0, 0)"));
}

void TestClosureAttSheet::init()
{
    // Qt Test calls this before each data row too, so a setting of one row cannot reach the next
    // and a row with empty vars runs on the defaults.
    exec(m_db, "DELETE FROM vars");
    login(2);
}

void TestClosureAttSheet::timeText_data()
{
    QTest::addColumn<QVariantMap>("vars");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("hours") << QVariantMap{} << "7:30" << "07:30";
    // Seconds are cut, not rounded: 59 of them do not make 123:06. Hours are not limited to a day
    // or to two digits.
    QTest::newRow("seconds dropped") << QVariantMap{} << "123:05:59" << "123:05";
    // Zero, negative and unreadable times all give an empty text, so such a value prints as an
    // empty cell and not as 00:00.
    QTest::newRow("zero") << QVariantMap{} << "00:00" << "";
    QTest::newRow("negative") << QVariantMap{} << "-00:30" << "";
    QTest::newRow("decimal") << QVariantMap{{"AttenSheetTimeDecimal", "1"}} << "07:45" << "7.75";
    // Work-only mode implies decimal hours, even though AttenSheetTimeDecimal is not set.
    QTest::newRow("work only is decimal") << QVariantMap{{"AttenSheetWorkOnly", 1}} << "01:30:00" << "1.50";
    QTest::newRow("no number") << QVariantMap{} << "x" << "";
}

void TestClosureAttSheet::timeText()
{
    QFETCH(QVariantMap, vars);
    QFETCH(QString, in);
    QFETCH(QString, out);
    // timeText() is called without any AttenSheet object, so the settings have to be in `vars`
    // before the call.
    setVars(m_db, vars);
    QCOMPARE(AttenSheet::timeText(in), out);
}

void TestClosureAttSheet::records_data()
{
    QTest::addColumn<QVariantMap>("vars");
    QTest::addColumn<bool>("saldoP");
    QTest::addColumn<bool>("xls");
    QTest::addColumn<QVariantMap>("expected");
    // An invalid QVariant stands for a key the record must not contain; compareRecord() tells it
    // from an empty text, which must be there.
    const QVariant absent;
    // int1 is the holiday column, int2 to int7 follow sheetInterrupts (L, §, D, LD, OCR, PN) and
    // int8 is the unexplained absence. notWorkD is 2:00 L + 8:00 D + 8:00 absence + 0:30 O + 1:00
    // X = 19.50; the holiday's 8:00 are not in it. The saldo of 01:30 is the month's saldo of 1:00
    // and the paid 0:30 together.
    QTest::newRow("hours") << QVariantMap{} << false << false
                           << QVariantMap{{"id", "M-17"},
                                          {"name", "Ďurišová Ľubica"},
                                          {"vouchers", 18},
                                          {"d1", "07:30 L 02:00 "},
                                          {"d2", ""},
                                          {"d4", ""},
                                          {"d5", "D 08:00 "},
                                          {"d6", "08:00 O 00:30 "},
                                          {"d7", "08:00 X 01:00 "},
                                          {"d30", ""},
                                          {"workSumH", "139:00"},
                                          // Days worked: 17 whole days and 7:30 of 8:00 (17.9375), to
                                          // two decimals as the other figures (the month record's 19
                                          // working days are not worked days).
                                          {"workSumD", 17.94},
                                          {"saldo", "01:30"},
                                          {"monthSaldoP", "00:30"},
                                          {"int1", "8.00"},
                                          {"int2", "2.00"},
                                          {"int3", ""},
                                          {"int4", "8.00"},
                                          {"int8", "8.00"},
                                          {"notWorkD", "19.50"}};
    // Days: the 5th is one day, 2 h of 8 are a quarter; the lunch and the other type count by
    // the day's fund; the holiday is a count.
    QTest::newRow("days") << QVariantMap{{"AttenSheetDaySum", 1}} << false << false
                          << QVariantMap{{"int1", 1}, {"int2", "0.25"}, {"int4", "1.00"}, {"int8", "1"}, {"notWorkD", "2.44"}};
    // Interruptions are divided by 5:00 and not by the day's 8:00: L is 2 / 5 = 0.40 and D is 8 /
    // 5 = 1.60. The absence still counts as one whole day, so notWorkD is 0.40 + 1.60 + 0.10 (O) +
    // 0.20 (X) + 1 = 3.30.
    QTest::newRow("fixed fund") << QVariantMap{{"AttenSheetDaySum", 1}, {"AttenSheetFund2Active", 1}, {"AttenSheetFund2Value", "05:00"}}
                                << false << false
                                << QVariantMap{{"int2", "0.40"}, {"int4", "1.60"}, {"notWorkD", "3.30"}};
    // A fixed fund of zero falls back to the day's own fund.
    QTest::newRow("fixed fund zero") << QVariantMap{{"AttenSheetDaySum", 1}, {"AttenSheetFund2Active", 1}} << false << false
                                     << QVariantMap{{"int2", "0.25"}, {"int4", "1.00"}, {"notWorkD", "2.44"}};
    // The holiday becomes a number of days while the other columns stay in hours.
    QTest::newRow("holidays forced to days") << QVariantMap{{"AttenSheetHolForceD", 1}} << false << false
                                             << QVariantMap{{"int1", 1}, {"int8", "8.00"}};
    // With AttenSheetShowA the absence on the 4th is marked "A", and AttenSheetNoLunch takes the
    // lunch out of the cell of the 6th. Saldo, paid overtime and worked hours turn from texts into
    // numbers, which compareRecord() tells apart.
    QTest::newRow("decimal, A, no lunch")
        << QVariantMap{{"AttenSheetTimeDecimal", 1}, {"AttenSheetShowA", "1"}, {"AttenSheetNoLunch", 1}} << false << false
        << QVariantMap{{"d1", "7.50 L 2.00 "}, {"d4", "A"}, {"d6", "8.00 "}, {"saldo", 1.5}, {"monthSaldoP", 0.5},
                       {"workSumH", 139.0}, {"int1", 8.0}};
    // The value alone is enough here: AttenSheetFund2Active is not set, and the holiday still
    // takes 7:30 from AttenSheetFund2Value.
    QTest::newRow("holiday in hours by the fixed fund") << QVariantMap{{"AttenSheetFund2Value", "07:30"}} << false << false
                                                        << QVariantMap{{"int1", "7.50"}};
    // The saldo of 1:30 is taken off the worked hours: 139:00 - 1:30 = 137:30.
    QTest::newRow("extra overtime") << QVariantMap{{"AttenSheetExtraOvertime", 1}} << false << false
                                    << QVariantMap{{"workSumH", "137:30"}};
    // Day cells hold plain numbers in this mode, and a day without work has no key at all where
    // the other modes have a text.
    QTest::newRow("work only") << QVariantMap{{"AttenSheetWorkOnly", 1}} << false << false
                               << QVariantMap{{"d1", 7.5}, {"d4", absent}, {"d5", absent}, {"d6", 8.0}};
    // The NCAS part needs both saldoP and the export mode; the next row has the same saldoP
    // without the export and does not show it. In the export the interruption figures are numbers,
    // with 0 where the print has an empty text.
    QTest::newRow("paid overtime in the workbook") << QVariantMap{} << true << true
                                                   << QVariantMap{{"d1", "07:30 L 02:00 NCAS 00:30"}, {"int3", 0}, {"int2", 2.0}};
    QTest::newRow("paid overtime in print") << QVariantMap{} << true << false
                                            << QVariantMap{{"d1", "07:30 L 02:00 "}, {"int3", ""}};
}

void TestClosureAttSheet::records()
{
    QFETCH(QVariantMap, vars);
    QFETCH(bool, saldoP);
    QFETCH(bool, xls);
    QFETCH(QVariantMap, expected);
    setVars(m_db, vars);
    AttenSheet sheet;
    // The two lists do different jobs. notWorkedShortcuts names the interruptions counted as time
    // not worked, sheetInterrupts the ones with a column of their own. O and X are in the first
    // list alone, so they appear in the day cells and in notWorkD but have no column.
    sheet.notWorkedShortcuts = QStringList{"O", "D", "L", "X"};
    sheet.sheetInterrupts = QStringList{"L", "§", "D", "LD", "OCR", "PN"};
    sheet.saldoP = saldoP;
    sheet.xlsExportMode = xls;
    const uint begin = uint(at(1));
    // The end is exclusive: midnight of 1 April, so that the whole of 31 March belongs to the
    // sheet.
    const uint end = uint(QDateTime(QDate(2024, 4, 1), QTime(0, 0)).toSecsSinceEpoch());
    // load() returns the number of people, while the page holds one record more, the totals after
    // the last person.
    QCOMPARE(sheet.load({{1, "Ďurišová Ľubica", "Denná", 18, "139:00"}, {2, "Žilka Ján", "Denná", 0, ""}}, begin, end), 2);
    QCOMPARE(sheet.pages().size(), 1);
    const QList<QVariantMap> recs = sheet.pages().first();
    QCOMPARE(recs.size(), 3);
    compareRecord(recs.at(0), expected);

    // A person without day rows: no work, no fund, nothing carried over from the one before.
    const QVariantMap other = recs.at(1);
    QCOMPARE(other.value("id").toString(), QStringLiteral("8"));
    QVERIFY(other.value("d1").toString().isEmpty());
    QCOMPARE(other.value("notWorkD").toString(), QStringLiteral("0.00"));

    // The totals record and the values the template asks for.
    QCOMPARE(recs.at(2).value("dt1").toString(), sheet.options().workOnly || sheet.options().timeDecimal
                                                     ? QStringLiteral("7.50")
                                                     : QStringLiteral("07:30"));
    // The 2nd is a Saturday without work, and its total is an empty text like the people's cells.
    QCOMPARE(recs.at(2).value("dt2").toString(), QString());
    // value() treats three cases differently. An unknown name or a record number past the end
    // leaves the variant as it was, while a known name that the record lacks, such as the name in
    // the totals record, makes it invalid. Presetting "untouched" tells these cases apart.
    QVariant v = QStringLiteral("untouched");
    sheet.value(0, "unknown", v, 0);
    QCOMPARE(v.toString(), QStringLiteral("untouched"));
    // The headings are shifted by one against sheetInterrupts, because strI1 is the holiday
    // column: strI2 is "L" and strI3 is "§".
    sheet.value(0, "strI3", v, 0);
    QCOMPARE(v.toString(), QStringLiteral("§"));
    sheet.value(0, "strInters", v, 0);
    QCOMPARE(v.toString(), sheet.options().daySum ? QStringLiteral("Počet neodpracovaných dní")
                                                  : QStringLiteral("Počet neodpracovaných hodín"));
    v = QStringLiteral("untouched");
    sheet.value(7, "name", v, 0);
    QCOMPARE(v.toString(), QStringLiteral("untouched"));
    sheet.value(1, "name", v, 0);
    QCOMPARE(v.toString(), QStringLiteral("Žilka Ján"));
    sheet.value(2, "name", v, 0);
    QVERIFY(!v.isValid());
}

// A month of 30 days keeps the header's day 31 (its column stays empty).
void TestClosureAttSheet::shorterMonth()
{
    AttenSheet sheet;
    sheet.sheetInterrupts = QStringList{"L", "D"};
    const uint april = uint(QDateTime(QDate(2024, 4, 1), QTime(0, 0)).toSecsSinceEpoch());
    const uint may = uint(QDateTime(QDate(2024, 5, 1), QTime(0, 0)).toSecsSinceEpoch());
    QCOMPARE(sheet.load({{1, "Ďurišová Ľubica", "Denná", 18, "139:00"}}, april, may), 1);
    const QString file = m_out.filePath(QStringLiteral("attsheet-april.xlsx"));
    QVERIFY(sheet.writeWorkbook(file, true));
    const QJsonObject ws = workbookSheets(file).first().toObject();
    // Day d stands in column 3 + d, counted from 0, so the 30th is in 33 and the 31st in 34. The
    // column has to stay, since the figures after the days are at fixed columns from 35 on.
    QCOMPARE(valueOf(ws, 9, 33).toString(), QStringLiteral("30"));
    QCOMPARE(valueOf(ws, 9, 34).toString(), QStringLiteral("31"));
    QCOMPARE(valueOf(ws, 10, 34).toString(), QString());
}

void TestClosureAttSheet::emptyList()
{
    AttenSheet sheet;
    sheet.sheetInterrupts = QStringList{"L", "D"};
    QCOMPARE(sheet.load({}, uint(at(1)), uint(at(31))), 0);
    QVERIFY(sheet.pages().isEmpty());
    QVariant v;
    // With two interruptions strI2 and strI3 are taken, and strI4 is an empty text, not an invalid
    // value. The holiday heading "S" is there even though nobody was loaded.
    sheet.value(0, "strI4", v, 0);
    QCOMPARE(v.toString(), QString());
    sheet.value(0, "strI1", v, 0);
    QCOMPARE(v.toString(), QStringLiteral("S"));
}

// A night shift's break after midnight is the shift's day's: the next day, without passages,
// stays an absence; the month's last night keeps its break, the night before the month gives
// none to its first day.
void TestClosureAttSheet::nightShiftsOnTheirDay()
{
    setVars(m_db, {{"AttenSheetShowA", "1"}});
    QVERIFY(exec(m_db, "INSERT INTO people (uid, pid, gid, name, surname, status) VALUES (3, 9, 1, 'Noc', 'Nočná', 1)"));
    const auto day = [](int month, int d) { return QDateTime(QDate(2024, month, d), QTime(0, 0)).toSecsSinceEpoch(); };
    // Nights from Sunday 31 March, Thursday 25 and Tuesday 30 April: 22:00 to 06:30, a break at 04:00.
    for (const auto &[month, d] : {std::pair{3, 31}, {4, 25}, {4, 30}}) {
        // The row's times are seconds from the midnight on which the shift starts, so a value past
        // 86400 lies on the next day: the leave of 109800 is 30:30, that is 06:30 in the morning,
        // and the break at 100800 is 28:00, that is 04:00.
        const qint64 m = day(month, d);
        QVERIFY(exec(m_db, "INSERT INTO atten (uid, `date`, month, dom, ok, fond, work, entry, `leave`) "
                           "VALUES (3, ?, ?, ?, 1, 28800, 27000, 79200, 109800)",
                     {m, 202400 + month, d}));
        QVERIFY(exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration) VALUES (3, 1, ?, 21600), (3, 2, ?, 1800), "
                           "(3, 1, ?, 7200)",
                     {m + 79200, m + 100800, m + 102600}));
    }
    // Friday the 26th: a working day without passages.
    QVERIFY(exec(m_db, "INSERT INTO atten (uid, `date`, month, dom, ok, fond, work) VALUES (3, ?, 202404, 26, 1, 28800, 0)",
                 {day(4, 26)}));
    AttenSheet sheet;
    // sheetInterrupts stays empty here, so the break has no column of its own; it counts in
    // notWorkD, and the absence keeps its place in int8.
    sheet.notWorkedShortcuts = QStringList{"O"};
    QCOMPARE(sheet.load({{3, "Nočná Noc", "Denná", 0, "22:30"}}, uint(day(4, 1)), uint(day(5, 1))), 1);
    const QVariantMap rec = sheet.pages().first().first();
    QCOMPARE(rec.value("d1").toString(), QString());
    // The 07:30 is the day row's work of 27000 s, not the 8:00 that the two passages add up to.
    QCOMPARE(rec.value("d25").toString(), QStringLiteral("07:30 O 00:30 "));
    QCOMPARE(rec.value("d26").toString(), QStringLiteral("A"));
    QCOMPARE(rec.value("d30").toString(), QStringLiteral("07:30 O 00:30 "));
    QCOMPARE(rec.value("int8").toString(), QStringLiteral("8.00"));
    // The absence of the 26th gives 8:00 and the breaks of the 25th and the 30th 0:30 each,
    // together 9.00. The break of the March night would make it 9.50 if it were counted.
    QCOMPARE(rec.value("notWorkD").toString(), QStringLiteral("9.00"));
}

// The month running now: a working day before today without work or interruption is an absence
// ("A", its fund in the absence column), a day from today on is not, whatever it holds.
void TestClosureAttSheet::daysToComeAreNoAbsence()
{
    setVars(m_db, {{"AttenSheetShowA", "1"}});
    QVERIFY(exec(m_db, "INSERT INTO people (uid, pid, gid, name, surname, status) VALUES (4, 10, 1, 'Beží', 'Mesiac', 1)"));
    // The expected cells depend on the day of the run, so the rows are made for the current month
    // and no fixed date is used.
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    const int monthKey = first.year() * 100 + first.month();
    int missed = 0;
    for (QDate d = first; d < first.addMonths(1); d = d.addDays(1)) {
        QVERIFY(exec(m_db, "INSERT INTO atten (uid, `date`, month, dom, dow, ok, fond, work, diff) "
                           "VALUES (4, ?, ?, ?, ?, 1, 28800, 0, -28800)",
                     {d.startOfDay().toSecsSinceEpoch(), monthKey, d.day(), d.dayOfWeek()}));
        // Weekends get a fund of 8:00 too, which makes every day before today a missed one; on the
        // 11th, for example, that is 10 days and 80.00 hours in int8.
        missed += d < today ? 1 : 0;
    }
    AttenSheet sheet;
    QCOMPARE(sheet.load({{4, "Mesiac Beží", "Denná", 0, "00:00"}}, uint(first.startOfDay().toSecsSinceEpoch()),
                        uint(first.addMonths(1).startOfDay().toSecsSinceEpoch())),
             1);
    const QVariantMap rec = sheet.pages().first().first();
    // The rows go before the comparisons, because a failing one returns from the slot and would
    // leave this person to the later tests. `rec` is a copy and does not need them.
    QVERIFY(exec(m_db, "DELETE FROM atten WHERE uid = 4") && exec(m_db, "DELETE FROM people WHERE uid = 4"));
    for (QDate d = first; d < first.addMonths(1); d = d.addDays(1))
        QVERIFY2(rec.value(QStringLiteral("d%1").arg(d.day())).toString() == (d < today ? QStringLiteral("A") : QString()),
                 qPrintable(d.toString(Qt::ISODate)));
    QCOMPARE(rec.value("int8").toString(), QString::number(missed * 8.0, 'f', 2));
}

// Decimal hours in the program's locale, in the print's texts and the workbook's text cells;
// the workbook's number cells keep their numbers.
void TestClosureAttSheet::decimalsFollowTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("point");
    QTest::newRow("sk") << "sk_SK" << ",";
    QTest::newRow("de") << "de_DE" << ",";
    QTest::newRow("en") << "en_GB" << ".";
}

void TestClosureAttSheet::decimalsFollowTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, point);
    // A default-constructed QLocale is a copy of the current default, so it has to be taken before
    // setDefault(). The guard puts it back also when a failing check leaves the function early.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([&before]() { QLocale::setDefault(before); });
    setVars(m_db, {{"AttenSheetTimeDecimal", 1}});
    QCOMPARE(AttenSheet::timeText("07:45"), QString(QStringLiteral("7.75")).replace(QLatin1Char('.'), point));
    AttenSheet sheet;
    sheet.notWorkedShortcuts = QStringList{"O", "D", "L", "X"};
    sheet.sheetInterrupts = QStringList{"L", "§", "D", "LD", "OCR", "PN"};
    const uint end = uint(QDateTime(QDate(2024, 4, 1), QTime(0, 0)).toSecsSinceEpoch());
    QCOMPARE(sheet.load({{1, "Ďurišová Ľubica", "Denná", 18, "139:00"}}, uint(at(1)), end), 1);
    // Reads the text as the print gets it: value() does the formatting, so the record itself may
    // hold a number.
    const auto printed = [&sheet](const char *name) {
        QVariant v;
        sheet.value(0, QLatin1String(name), v, 0);
        return v.toString();
    };
    QCOMPARE(printed("d1"), QString(QStringLiteral("7.50 L 2.00 ")).replace(QLatin1Char('.'), point));
    QCOMPARE(printed("saldo"), QString(QStringLiteral("1.50")).replace(QLatin1Char('.'), point));
    // Whole hours are printed without decimals, so there is no decimal sign to translate; the
    // 139.5 hours further down do have one.
    QCOMPARE(printed("workSumH"), QStringLiteral("139"));
    // A month of 139.5 h: the employee's hours and the total in the locale, not as C writes them.
    QVERIFY(exec(m_db, "UPDATE atten_month SET work = 502200 WHERE uid = 1 AND month = 202403"));
    // The later tests expect 139:00 for this person, so the month record is restored even when a
    // check below fails.
    const auto restoreWork = qScopeGuard([this]() { exec(m_db, "UPDATE atten_month SET work = 500400 WHERE uid = 1 AND month = 202403"); });
    // The sheet works on what load() collected, so the changed month needs a new load, with the
    // hours passed for the person changed to match.
    QCOMPARE(sheet.load({{1, "Ďurišová Ľubica", "Denná", 18, "139:30"}}, uint(at(1)), end), 1);
    QCOMPARE(printed("workSumH"), QString(QStringLiteral("139.50")).replace(QLatin1Char('.'), point));
    // This figure comes from the interruptions and absences, so the changed hours of the month
    // leave it at 19.50.
    QCOMPARE(printed("notWorkD"), QString(QStringLiteral("19.50")).replace(QLatin1Char('.'), point));
    // The days worked as the other numbers, not in the template's own format with a point.
    QCOMPARE(printed("workSumD"), QString(QStringLiteral("17.94")).replace(QLatin1Char('.'), point));
    const QString file = m_out.filePath(QStringLiteral("attsheet-%1.xlsx").arg(locale));
    QVERIFY(sheet.writeWorkbook(file, true));
    const QJsonObject ws = workbookSheets(file).first().toObject();
    QCOMPARE(valueOf(ws, 10, 4).toString().trimmed(), QString(QStringLiteral("7.50 L 2.00")).replace(QLatin1Char('.'), point));
    QCOMPARE(valueOf(ws, 10, 45).toDouble(), 19.5);
    // The total worked hours below them in the same locale.
    QCOMPARE(valueOf(ws, 11, 0).toString(), QStringLiteral("Odprac. hod. CELKOM"));
    QCOMPARE(valueOf(ws, 10, 3).toString().trimmed(), QString(QStringLiteral("139.50")).replace(QLatin1Char('.'), point));
    QCOMPARE(valueOf(ws, 11, 3).toString(), QString(QStringLiteral("139.50")).replace(QLatin1Char('.'), point));
}

void TestClosureAttSheet::printAndWorkbooks()
{
    setVars(m_db, {{"companyName", "Šťastná spoločnosť s.r.o."}});
    std::unique_ptr<FormDochUzavierka> form(new FormDochUzavierka(nullptr, {}, nullptr));
    form->init();
    QComboBox *month = form->form()->comboMonth;
    month->setCurrentIndex(month->findText("03 / 2024"));
    // The person added by nightShiftsOnTheirDay() is still in the database but has no month
    // record, and the list has to stay at the two people of the month.
    QCOMPARE(form->listModel()->rowCount(), 2);
    QToolButton *button = form->form()->butAttSheet;
    // Takes the place of the dialogs: fileAnswers supplies the chosen file, and the boxes shown
    // and the addresses to open are recorded for the checks.
    RecordingUiServices ui;

    // PDF: one landscape page with the people, the headers and the Slovak texts; no viewer opens it.
    form->form()->actionPrintToPDF->setChecked(true);
    const QString pdf = m_out.filePath("attsheet.pdf");
    ui.fileAnswers << pdf;
    button->click();
    QVERIFY(ui.texts().isEmpty());
    QCOMPARE(ui.openedUrls, QList<QUrl>{QUrl::fromLocalFile(pdf)});
    const QString text = pdfText(pdf);
    for (const char *want : {"Evidencia dochádzky", "Šťastná spoločnosť s.r.o.", "Ďurišová Ľubica", "Žilka Ján", "M-17",
                             "139:00", "19.50", "Počet neodpracovaných hodín", "Spracoval", "Schválil", "03 / 2024"})
        QVERIFY2(text.contains(QString::fromUtf8(want)), qPrintable(text));
    // The processor signs on the left, the approver on the right of one line.
    const QString signatures = text.mid(text.lastIndexOf(QStringLiteral("Spracoval")));
    const int approver = signatures.indexOf(QStringLiteral("Schválil"));
    QVERIFY2(approver > 0 && approver < signatures.indexOf(QLatin1Char('\n')), qPrintable(text));
    QCOMPARE(pdfPages(pdf), 1);
    // The print leaves the interruption lists of the run on the form.
    QCOMPARE(form->attenSheet().sheetInterrupts, QStringList({"L", "§", "D", "LD", "OCR", "PN"}));
    // The lists follow the `work` flag of the types: "X" is not work and is counted as time not
    // worked, "SC" is work and must not be.
    QVERIFY(form->attenSheet().notWorkedShortcuts.contains("X"));
    QVERIFY(!form->attenSheet().notWorkedShortcuts.contains("SC"));

    // A cancelled dialog writes and shows nothing; the button is usable again.
    ui.clear();
    // No answer is waiting in fileAnswers, which makes the dialog return as cancelled.
    button->click();
    QVERIFY(ui.messages.isEmpty());
    QVERIFY(button->isEnabled());

    // The same button now exports, and the suffix of the chosen file decides between the two
    // formats.
    form->form()->actionExportToXLS->setChecked(true);
    for (const char *suffix : {"xls", "xlsx"}) {
        ui.clear();
        const QString file = m_out.filePath(QStringLiteral("attsheet.%1").arg(QLatin1String(suffix)));
        ui.fileAnswers << file;
        button->click();
        // The file written is named.
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("Export evidencie prebehol úspešne. \n") + QDir::toNativeSeparators(file)});
        QCOMPARE(ui.messages.first().title, QStringLiteral("Tarvo - Export evidencie"));
        const QJsonArray sheets = workbookSheets(file);
        QCOMPARE(sheets.size(), 1);
        const QJsonObject sheet = sheets.first().toObject();
        QCOMPARE(sheet.value("name").toString(), QStringLiteral("Tarvo - Evidencia dochádzky"));
        QCOMPARE(valueOf(sheet, 0, 0).toString(), QStringLiteral(" Evidencia dochádzky"));
        QCOMPARE(valueOf(sheet, 0, 21).toString(), QStringLiteral("Mesiac: 03 / 2024"));
        QCOMPARE(valueOf(sheet, 3, 1).toString(), QStringLiteral("Šťastná spoločnosť s.r.o."));
        QCOMPARE(valueOf(sheet, 9, 2).toString(), QStringLiteral("Skupina"));
        for (int d = 1; d <= 31; ++d)
            QCOMPARE(valueOf(sheet, 9, 3 + d).toString(), QString::number(d));
        // The paid overtime (on unless switched off) instead of the saldo, also in the day cells.
        QCOMPARE(valueOf(sheet, 9, 35).toString(), QStringLiteral("Prepl. nadčas"));
        // Columns 37 to 44 are int1 to int8, so "§", the second of sheetInterrupts, is int3 in
        // column 39. Column 45 holds notWorkD and 46 the vouchers.
        QCOMPARE(valueOf(sheet, 9, 39).toString(), QStringLiteral("§"));
        QCOMPARE(valueOf(sheet, 10, 0).toString(), QStringLiteral("M-17"));
        QCOMPARE(valueOf(sheet, 10, 1).toString(), QStringLiteral("Ďurišová Ľubica"));
        QCOMPARE(valueOf(sheet, 10, 3).toString(), QStringLiteral("139:00"));
        QCOMPARE(valueOf(sheet, 10, 4).toString(), QStringLiteral("07:30 L 02:00 NCAS 00:30"));
        QCOMPARE(valueOf(sheet, 10, 35).toString(), QStringLiteral("00:30"));
        QCOMPARE(valueOf(sheet, 10, 36).toDouble(), 17.94);
        QCOMPARE(valueOf(sheet, 10, 38).toDouble(), 2.0);
        QCOMPARE(valueOf(sheet, 10, 40).toDouble(), 8.0);
        QCOMPARE(valueOf(sheet, 10, 45).toDouble(), 19.5);
        QCOMPARE(valueOf(sheet, 10, 46).toDouble(), 18.0);
        // Empty values are blank cells, never 0.
        QCOMPARE(cellOf(sheet, 11, 37).value("type").toString(), QStringLiteral("blank"));
        QCOMPARE(cellOf(sheet, 11, 46).value("type").toString(), QStringLiteral("blank"));
        QCOMPARE(cellOf(sheet, 10, 39).value("type").toString(), QStringLiteral("blank"));
        // The totals line with the day totals and the column sums.
        QCOMPARE(valueOf(sheet, 12, 0).toString(), QStringLiteral("Odprac. hod. CELKOM"));
        QCOMPARE(valueOf(sheet, 12, 3).toString(), QStringLiteral("139:00"));
        // The day total adds the worked time alone; the two hours at the doctor's in the cell
        // above are not part of it.
        QCOMPARE(valueOf(sheet, 12, 4).toString(), QStringLiteral("07:30"));
        if (QLatin1String(suffix) == QLatin1String("xlsx")) {
            // The print scale leaves the sheet one page wide.
            const QJsonObject print = sheet.value("print").toObject();
            QVERIFY(print.value("fit").toBool());
            // The default of 1 covers a dump without this value, since one page is also the
            // format's own default. A height of 0 leaves the number of pages downwards open.
            QCOMPARE(print.value("fitWidth").toInt(1), 1);
            QCOMPARE(print.value("fitHeight").toInt(), 0);
            // The cell numbers of the readers count from 0, those in a formula from 1. AK is
            // column 36, and rows 10 to 12 are the heading row (index 9) and the two people (10
            // and 11); the heading is text, which SUM skips.
            QCOMPARE(valueOf(sheet, 12, 36).toString(), QStringLiteral("=ROUND(SUM(AK10:AK12),2)"));
            QCOMPARE(valueOf(sheet, 12, 46).toString(), QStringLiteral("=ROUND(SUM(AU10:AU12),2)"));
            // openpyxl does not calculate, so this is the result stored next to the formula, which
            // a viewer shows before it recalculates.
            QCOMPARE(cellOf(sheet, 12, 36).value("cached").toDouble(), 17.94);
        } else {
            // xlrd gives the result of a formula and not its text, so the formula itself is proved
            // by the flag for row 12, column 36.
            QCOMPARE(valueOf(sheet, 12, 36).toDouble(), 17.94);
            QCOMPARE(valueOf(sheet, 12, 45).toDouble(), 19.5);
            QVERIFY(sheet.value("print").toObject().value("formulaFlags").toObject().contains("12,36"));
            // The extra-overtime column starts a page of its own.
            QCOMPARE(sheet.value("print").toObject().value("colBreaks").toArray(), QJsonArray{47});
        }
        QCOMPARE(valueOf(sheet, 12, 35).toString(), QStringLiteral("00:30"));
        QCOMPARE(valueOf(sheet, 15, 0).toString(), QStringLiteral("Spracoval:  - - - - - - - - - - - -"));
        QCOMPARE(valueOf(sheet, 15, 18).toString(), QStringLiteral("Schválil:  - - - - - - - - - - - -"));
        QCOMPARE(valueOf(sheet, 19, 1).toString(), QStringLiteral("Zelvano Tarvo"));
        QVERIFY(valueOf(sheet, 19, 13).toString().startsWith(QStringLiteral("Vytlačené: ")));
        // Each range is first row, last row, first column, last column, counted from 0 and
        // inclusive: "0,1,21,46" is the month's heading over rows 0 and 1 from column 21 to 46.
        const QStringList m = merges(sheet);
        for (const char *range : {"0,1,0,20", "0,1,21,46", "3,3,1,45", "8,8,3,33", "8,8,37,45", "12,12,0,2", "15,15,0,17",
                                  "18,18,0,46", "19,19,13,43"})
            QVERIFY2(m.contains(QLatin1String(range)), qPrintable(range + QStringLiteral(" in ") + m.join(' ')));
    }

    // An unwritable path: the failure box, no file.
    ui.clear();
    // The folder "missing" does not exist in the temporary directory, so the file cannot be
    // created whatever the user's rights are.
    const QString bad = m_out.filePath("missing/attsheet.xlsx");
    ui.fileAnswers << bad;
    button->click();
    QCOMPARE(ui.texts().size(), 1);
    QVERIFY(ui.texts().first().startsWith(QStringLiteral("Zápis do súboru \"%1\" XLS zlyhal!").arg(bad)));
    QVERIFY(!QFile::exists(bad));
    QVERIFY(button->isEnabled());
}

void TestClosureAttSheet::workbookLayouts_data()
{
    QTest::addColumn<int>("people");
    QTest::addColumn<QVariantMap>("vars");
    // 20 and 21 people stand on both sides of the limit for the frozen panes.
    QTest::newRow("20 people") << 20 << QVariantMap{};
    QTest::newRow("21 people, work only") << 21 << QVariantMap{{"AttenSheetWorkOnly", 1}};
    QTest::newRow("decimal") << 1 << QVariantMap{{"AttenSheetTimeDecimal", 1}};
    QTest::newRow("extra overtime") << 2 << QVariantMap{{"AttenSheetExtraOvertime", 1}};
}

// Panes frozen below the header only past 20 people; numbers in work-only and decimal mode.
void TestClosureAttSheet::workbookLayouts()
{
    QFETCH(int, people);
    QFETCH(QVariantMap, vars);
    setVars(m_db, vars);
    QList<AttenSheet::Person> list{{1, "Ďurišová Ľubica", "Denná", 18, "139:00"}};
    // These people have no rows in the database at all, yet load() must count them and give each a
    // line.
    for (int i = 1; i < people; ++i)
        list.append({uint(100 + i), QStringLiteral("Osoba %1").arg(i), "Denná", 0, ""});
    AttenSheet sheet;
    sheet.sheetInterrupts = QStringList{"L", "§", "D", "LD", "OCR", "PN"};
    sheet.xlsExportMode = true;
    QCOMPARE(sheet.load(list, uint(at(1)), uint(QDateTime(QDate(2024, 4, 1), QTime(0, 0)).toSecsSinceEpoch())), people);
    const QString file = m_out.filePath(QStringLiteral("layout%1.xlsx").arg(people));
    QVERIFY(sheet.writeWorkbook(file, true));
    const QJsonObject ws = workbookSheets(file).first().toObject();
    const QJsonValue frozen = ws.value("print").toObject().value("frozen");
    // "A11" is the first cell that scrolls: rows 1 to 10 in the sheet's own numbering, title and
    // headings, stay in view.
    if (people > 20)
        QCOMPARE(frozen.toString(), QStringLiteral("A11"));
    else
        QVERIFY(frozen.isNull() || frozen.toString().isEmpty());
    // People start at row 10, counted from 0, so the totals are at 10 + people. The same number is
    // the last person's row in a formula, which counts from 1.
    const int t = 10 + people;
    QCOMPARE(valueOf(ws, t, 0).toString(), QStringLiteral("Odprac. hod. CELKOM"));
    // The sums are in the plain cell format, as the vouchers' one.
    QCOMPARE(cellOf(ws, t, 36).value("fmt").toObject().value("numFormat").toString(),
             cellOf(ws, t, 46).value("fmt").toObject().value("numFormat").toString());
    if (vars.contains("AttenSheetWorkOnly")) {
        QCOMPARE(cellOf(ws, 10, 4).value("type").toString(), QStringLiteral("number"));
        QCOMPARE(valueOf(ws, 10, 4).toDouble(), 7.5);
        // Column 7 is the 4th, the day of the absence. It has no value in this mode but keeps the
        // number format of its neighbours.
        QCOMPARE(cellOf(ws, 10, 7).value("type").toString(), QStringLiteral("blank"));
        QCOMPARE(cellOf(ws, 10, 7).value("fmt").toObject().value("numFormat").toString(), QStringLiteral("#0.00"));
        QCOMPARE(valueOf(ws, t, 4).toDouble(), 7.5);
    }
    if (vars.contains("AttenSheetTimeDecimal")) {
        // The saldo column holds numbers and its total is a formula.
        QCOMPARE(valueOf(ws, 10, 35).toDouble(), 1.5);
        QCOMPARE(valueOf(ws, t, 35).toString(), QStringLiteral("=ROUND(SUM(AJ10:AJ%1),2)").arg(t));
        QCOMPARE(valueOf(ws, 10, 4).toString(), QStringLiteral("7.50 L 2.00 "));
    }
    if (vars.contains("AttenSheetExtraOvertime")) {
        // The overtime taken off the worked hours has a column of its own.
        QCOMPARE(valueOf(ws, 9, 47).toString(), QStringLiteral("Počet nadčas hodín"));
        QCOMPARE(valueOf(ws, 10, 3).toString(), QStringLiteral("137:30"));
        // The 1:30 is the saldo of 1:00 and the paid 0:30 that were taken off the 139:00, so the
        // two columns together still give the month's hours.
        QCOMPARE(valueOf(ws, 10, 47).toString(), QStringLiteral("01:30"));
        QCOMPARE(valueOf(ws, t, 47).toString(), QStringLiteral("01:30"));
    } else {
        QVERIFY(!cellOf(ws, 9, 47).contains("value"));
    }
}

// Four people's days worked, each its hours over the day fund of 8:00, and their total the
// exact sum rounded once: 13.75 + 12.75 + 18.65 + 10.6 = 55.75 (each rounded to one decimal
// first they would add up to 55.90).
void TestClosureAttSheet::workedDaysFollowTheHours()
{
    const QDate may(2024, 5, 1);
    struct Worker
    {
        // Uids of their own and the month of May keep these rows apart from the March ones.
        uint uid;
        int wholeDays;
        qint64 lastDay; // the work of the day after them
    };
    const Worker workers[] = {{11, 13, 6 * 3600}, {12, 12, 6 * 3600}, {13, 18, 5 * 3600 + 12 * 60}, {14, 10, 4 * 3600 + 48 * 60}};
    QList<AttenSheet::Person> people;
    qint64 total = 0;
    for (const Worker &w : workers) {
        QVERIFY(exec(m_db, "INSERT INTO people (uid, pid, gid, name, surname, status) VALUES (?, ?, 1, 'A', ?, 1)",
                     {w.uid, w.uid, QStringLiteral("Osoba %1").arg(w.uid)}));
        // The third worker, for example, has 18 x 8:00 and 5:12, which is 149:12 or 18.65 days.
        const qint64 worked = w.wholeDays * 28800 + w.lastDay;
        // The month record has a fund of 23 days for everybody, which must not show up as the days
        // worked.
        QVERIFY(exec(m_db, "INSERT INTO atten_month (uid, month, gid, fond, workDays, work) VALUES (?, 202405, 1, ?, 23, ?)",
                     {w.uid, 23 * 28800, worked}));
        // The days run on from the 1st without regard to weekends, each with a fund of 8:00, so
        // that the whole days and the shorter last one add up to the month's work.
        for (int d = 1; d <= w.wholeDays + 1; ++d)
            QVERIFY(exec(m_db, "INSERT INTO atten (uid, `date`, month, dom, ok, fond, work) VALUES (?, ?, 202405, ?, 1, 28800, ?)",
                         {w.uid, QDateTime(may.addDays(d - 1), QTime(0, 0)).toSecsSinceEpoch(), d,
                          d <= w.wholeDays ? 28800 : w.lastDay}));
        total += worked;
        people.append({w.uid, QStringLiteral("Osoba %1").arg(w.uid), "Denná", 0, secsToString(worked)});
    }
    AttenSheet sheet;
    sheet.sheetInterrupts = QStringList{"L", "§", "D", "LD", "OCR", "PN"};
    sheet.xlsExportMode = true;
    QCOMPARE(sheet.load(people, uint(QDateTime(may, QTime(0, 0)).toSecsSinceEpoch()),
                        uint(QDateTime(may.addMonths(1), QTime(0, 0)).toSecsSinceEpoch())),
             4);
    const QString file = m_out.filePath(QStringLiteral("attsheet-worked-days.xlsx"));
    QVERIFY(sheet.writeWorkbook(file, true));
    const QJsonObject ws = workbookSheets(file).first().toObject();
    // Rounds halves up, which is enough for the positive figures here.
    const auto round2 = [](double x) { return std::floor(x * 100.0 + 0.5) / 100.0; };
    for (int i = 0; i < 4; ++i) {
        // The hours are read back from the cell, so the days beside them are checked against what
        // the sheet really shows.
        const qint64 hours = timeStringToSecs(valueOf(ws, 10 + i, 3).toString());
        QCOMPARE(hours, workers[i].wholeDays * 28800 + workers[i].lastDay);
        // The cell holds the printed value.
        QCOMPARE(valueOf(ws, 10 + i, 36).toDouble(), round2(double(hours) / 28800.0));
        QVariant printed;
        sheet.value(i, QStringLiteral("workSumD"), printed, 0);
        // value() gives a text in the current locale with two decimals, while the cell above holds
        // the number.
        QCOMPARE(printed.toString(), QLocale().toString(round2(double(hours) / 28800.0), 'f', 2));
    }
    QCOMPARE(valueOf(ws, 14, 0).toString(), QStringLiteral("Odprac. hod. CELKOM"));
    // The people's figures are exact at two decimals here, so the sum of the cells and the sum of
    // the seconds agree: 13.75 + 12.75 + 18.65 + 10.60 = 55.75.
    QCOMPARE(cellOf(ws, 14, 36).value("cached").toDouble(), round2(double(total) / 28800.0));
    QCOMPARE(cellOf(ws, 14, 36).value("cached").toDouble(), 55.75);
}

// The form under test is made of widgets, and with Qt Widgets in use this macro creates the
// QApplication they need. The class with Q_OBJECT is declared in a source file, so its moc output
// has to be included at the end.
QTEST_MAIN(TestClosureAttSheet)
#include "tst_closureattsheet.moc"
