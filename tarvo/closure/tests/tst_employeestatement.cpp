/*
 * Writes monthly employee statements from hand-made attendance rows, reads the workbooks back
 * through dumpWorkbook() and compares cells, merges, formats and sums. init() rebuilds the same
 * March 2024 data before every test and every data row, so expected hours can be traced to the
 * seconds inserted there. Cells are addressed by zero-based "row,column" keys, and day d of the
 * month stands in row d + 6. Three tests call EmployeeStatement::write() directly; the last one
 * goes through the form's action, with recorded messages and prepared answers in place of dialogs.
 */
#include "closuresqlmodel.h"
#include "closuretestkit.h"
#include "currentadmin.h"
#include "employeestatement.h"
#include "formdochuzavierka.h"
#include "programstate.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "ui_formdochuzavierka.h"
#include "uiservices.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using ClosureTestKit::dumpWorkbook;
using TestDb::exec;

namespace {

// The month under test. Begin and End are the local midnights of 1 March and 1 April in seconds,
// the range passed to write().
const QDate March(2024, 3, 1);
const uint Begin = uint(March.startOfDay().toSecsSinceEpoch());
const uint End = uint(March.addMonths(1).startOfDay().toSecsSinceEpoch());

// Counts from 1, so day(1) equals Begin and day(32) is 1 April. It steps by calendar days instead
// of adding 86400 seconds, so a clock change within the month does not move midnight.
qint64 day(int d)
{
    return March.addDays(d - 1).startOfDay().toSecsSinceEpoch();
}

// A merge as "row1,row2,col1,col2" whichever reader gave it ("A4:D4" from openpyxl).
QString mergeKey(const QString &m)
{
    // Text that is not in the letter-and-number form is taken to be a zero-based key already and
    // is returned as it is.
    static const QRegularExpression a1("^([A-Z]+)(\\d+):([A-Z]+)(\\d+)$");
    const QRegularExpressionMatch x = a1.match(m);
    if (!x.hasMatch())
        return m;
    // Reads the letters as a base-26 number with A = 1, then subtracts one: A gives 0, U gives 20,
    // AA gives 1 * 26 + 1 - 1 = 26.
    const auto col = [](const QString &letters) {
        int c = 0;
        for (QChar ch : letters)
            c = c * 26 + (ch.unicode() - 'A' + 1);
        return c - 1;
    };
    // Rows go first, then columns, all zero-based: "A4:D4" becomes "3,3,0,3".
    return QStringLiteral("%1,%2,%3,%4").arg(x.captured(2).toInt() - 1).arg(x.captured(4).toInt() - 1)
        .arg(col(x.captured(1))).arg(col(x.captured(3)));
}

} // namespace

class TestEmployeeStatement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void workbook_data();
    void workbook();
    void sheetNamesAndOvertime();
    void readinessByCalendarDay();
    void fromTheForm();

private:
    QSqlDatabase m_db;
    // Shared by all tests of the run, so each test uses file names of its own; the directory is
    // deleted together with the object.
    QTemporaryDir m_out;
};

void TestEmployeeStatement::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("employeestatement"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
}

// Ďurišová's March 2024: a Saturday, a normal day, night shifts, readiness and a holiday.
void TestEmployeeStatement::init()
{
    exec(m_db, "SET FOREIGN_KEY_CHECKS = 0");
    // Clearing vars also drops advancedOvertime, which one test sets and the others must not see.
    // inters and atten_data are not cleared here, so a test that needs them has to prepare them
    // itself.
    for (const char *t : {"atten", "atten_month", "people", "groups", "departs", "holidays", "vars"})
        exec(m_db, QStringLiteral("DELETE FROM `%1`").arg(QLatin1String(t)));
    exec(m_db, "SET FOREIGN_KEY_CHECKS = 1");
    // The night of this group runs from 79200 to 21600 seconds, that is from 22:00 to 06:00 of the
    // next morning.
    exec(m_db, "INSERT INTO `groups` (gid, name, flexi, night_begin, night_end) VALUES (1, 'Výroba', 0, 79200, 21600)");
    exec(m_db, "INSERT INTO departs (did, name) VALUES (1, 'Údržba')");
    // Day 29 is a Friday, so its hours count as a weekday holiday and not as a weekend.
    exec(m_db, "INSERT INTO holidays (hid, `date`, name) VALUES (1, ?, 'Veľký piatok')", {day(29)});
    exec(m_db, "INSERT INTO people (uid, pid, title, title2, name, surname, gid, did, status) VALUES "
               "(1, 7, 'Ing.', 'PhD.', 'Ľubica', 'Ďurišová', 1, 1, 1), (2, 8, '', NULL, 'Ján', 'Žilka', 1, 1, 1), "
               "(3, 9, '', NULL, 'Peter', 'Dvojník', 1, 1, 1)");
    // For person 1 the fund of 576000 s appears in the statement as 160 hours and the weekly one
    // of 144000 s as 40. The other two have month records with zero funds.
    exec(m_db, "INSERT INTO atten_month (uid, month, gid, status, days, locks, oks, checks, saldo, fond, wFond, diff) VALUES "
               "(1, 202403, 1, 0, 31, 0, 31, 0, 0, 576000, 144000, 0), (2, 202403, 1, 0, 31, 0, 31, 0, 0, 0, 0, 0), "
               "(3, 202403, 1, 0, 31, 0, 31, 0, 0, 0, 0, 0)");
    // uid, day, dow, entry, leave, work, night, diff, saldo, readBegin, readEnd, wore, freeDay, hid
    const QList<QVariantList> rows{
        {1, 1, 5, 0, 0, 0, 0, -3600, 7200, 0, 0, 0, 0, QVariant()},
        {1, 2, 6, 21600, 50400, 28800, 0, 0, 0, 0, 0, 0, 1, QVariant()},
        {1, 4, 1, 21600, 52200, 28800, 0, 3600, 0, 0, 0, 0, 0, QVariant()},
        {1, 5, 2, 79200, 108000, 28800, 28800, 0, 0, 0, 0, 0, 0, QVariant()},
        {1, 6, 3, 14400, 43200, 28800, 7200, 0, 0, 0, 0, 0, 0, QVariant()},
        {1, 7, 4, 0, 0, 0, 3600, 0, 0, 0, 0, 0, 0, QVariant()},
        {1, 8, 5, 0, 0, 0, 0, 0, 0, 57600, 72000, 0, 0, QVariant()},
        {1, 9, 6, 0, 0, 0, 0, 0, 0, 82800, 21600, 0, 1, QVariant()},
        {1, 10, 7, 0, 0, 0, 0, 0, 0, 75600, 79200, 0, 1, QVariant()},
        {1, 11, 1, 0, 0, 0, 0, 0, 0, 57600, 72000, 5400, 0, QVariant()},
        {1, 29, 5, 28800, 43200, 14400, 0, 1800, 0, 0, 0, 0, 1, 1},
        {1, 32, 1, 0, 0, 0, 0, 3600, 18000, 0, 0, 0, 0, QVariant()},
    };
    // Day 32 is stored as day 1 of month 202404; it feeds the carry-over to the next month. Day 4
    // alone gets saldo_p = 36000 and saldo_c = 14400, the 10 and 4 hours that the overtime test
    // subtracts.
    for (const QVariantList &r : rows)
        exec(m_db, "INSERT INTO atten (uid, `date`, month, dom, dow, entry, `leave`, work, night, diff, saldo, readBegin, "
                   "readEnd, wore, freeDay, hid, ok, saldo_p, saldo_c) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                   "1, ?, ?)",
             {r[0], day(r[1].toInt()), r[1].toInt() > 31 ? 202404 : 202403, r[1].toInt() > 31 ? 1 : r[1], r[2], r[3], r[4],
              r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12], r[13], r[1].toInt() == 4 ? 36000 : 0,
              r[1].toInt() == 4 ? 14400 : 0});
}

void TestEmployeeStatement::workbook_data()
{
    // The same checks run for both file kinds, and init() runs again before each of the two rows.
    QTest::addColumn<QString>("suffix");
    QTest::newRow("xls") << "xls";
    QTest::newRow("xlsx") << "xlsx";
}

void TestEmployeeStatement::workbook()
{
    QFETCH(QString, suffix);
    const QString file = m_out.filePath("statement." + suffix);
    QList<QPair<int, int>> progress;
    // The setting asks for the other kind: the extension decides.
    QVERIFY(EmployeeStatement::write(file, {1}, Begin, End, suffix == "xls",
                                     [&progress](int k, int n) { progress << qMakePair(k, n); }));
    // One call per person with k counted from 1, then a last call with k = 0 for the creation of
    // the file itself.
    QCOMPARE(progress, (QList<QPair<int, int>>{{1, 1}, {0, 1}}));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // An xlsx file is a ZIP archive and starts with "PK"; the xls file must not.
    QCOMPARE(f.read(2) == "PK", suffix == "xlsx");
    f.close();

    const QJsonArray sheets = dumpWorkbook(file).value("sheets").toArray();
    QCOMPARE(sheets.size(), 1);
    const QJsonObject sheet = sheets.first().toObject();
    // A workbook with a single person gets this fixed sheet name; with several people the names
    // are built from their numbers.
    QCOMPARE(sheet.value("name").toString(), QStringLiteral("Tarvo - Výkaz MN"));
    const QJsonObject cells = sheet.value("cells").toObject();
    // A key missing from the dump yields an empty object, so a cell that was not written reads as
    // an empty text or as 0.
    const auto cell = [&cells](int r, int c) { return cells.value(QStringLiteral("%1,%2").arg(r).arg(c)).toObject(); };
    // Goes through QVariant so that a cell holding a number can also be compared as text.
    const auto text = [&cell](int r, int c) { return cell(r, c).value("value").toVariant().toString(); };
    const auto num = [&cell](int r, int c) { return cell(r, c).value("value").toDouble(); };
    const auto empty = [&cell](int r, int c) {
        const QJsonValue v = cell(r, c).value("value");
        return v.isNull() || v.isUndefined() || v.toString().isEmpty();
    };

    // Header and fixed texts.
    const QList<std::tuple<int, int, QString>> texts{
        {0, 7, "Výkaz mzdových nárokov"}, {0, 12, "za mesiac:"}, {0, 14, "03/2024"}, {0, 17, "Pracovisko:"},
        {0, 19, "Výroba"}, {2, 2, "Ďurišová"}, {2, 5, "Ľubica"}, {2, 8, "Ing. | PhD."}, {2, 11, "Údržba"},
        {3, 0, "Týždenný fond pracovnej doby:"}, {3, 16, "Osobné číslo:"}, {3, 18, "7"},
        {4, 4, "mzdové zvýhod nenie"}, {4, 9, "práca nadčas - aktívna časť pracovnej pohotovosti"}, {5, 0, "dátum"},
        {5, 17, "počet hodín"}, {6, 0, "prevod z min. mesiaca"}, {6, 18, "Druh"}, {7, 0, "1"}, {37, 0, "31"},
        {7, 18, "11"}, {16, 18, "68"}, {38, 0, "Celkom:"}, {39, 0, "Prevod do nasl. mes."}, {39, 15, "druh"},
        {42, 0, "Podpis vedúceho pracovníka"},
        // Days: a Monday, night over midnight, night in the morning, readiness by its begin; the
        // night's readiness of the 9th on its calendar days (the 10th's own from 21:00 not shown).
        {10, 1, "06:00:00"}, {10, 2, "14:30:00"}, {11, 6, "22:00:00"}, {11, 7, "06:00:00"}, {12, 6, "04:00:00"},
        {12, 7, "06:00:00"}, {14, 12, "16:00:00"}, {14, 13, "20:00:00"}, {15, 15, "23:00:00"}, {15, 16, "24:00:00"},
        {16, 15, "00:00:00"}, {16, 16, "06:00:00"}, {17, 9, "16:00:00"}, {17, 10, "20:00:00"}};
    for (const auto &[r, c, want] : texts)
        QVERIFY2(text(r, c) == want, qPrintable(QStringLiteral("(%1,%2) %3 != %4").arg(r).arg(c).arg(text(r, c), want)));
    // The carry-overs fit saldo minus diff: 7200 + 3600 s gives 3 hours on day 1, and 18000 - 3600
    // s gives 4 on day 32. Code 11 is the 3600 s of day 4, as the 1800 s of day 29 fall on a
    // holiday. Code 50 is 28800 + 7200 + 3600 s = 11 hours. The 5400 s worked in the readiness of
    // day 11 count as one whole hour.
    const QList<std::tuple<int, int, double>> numbers{
        {3, 4, 40}, {3, 10, 160}, {6, 3, 3}, {39, 3, 4},
        {8, 3, 8}, {8, 4, 8}, {10, 3, 8}, {11, 8, 8}, {12, 8, 2}, {13, 8, 1}, {14, 14, 4}, {15, 17, 1}, {16, 17, 6}, {17, 11, 1},
        {35, 3, 4}, {35, 4, 4},
        // Codes 11 (positive differences without holidays), 36 (weekends), 38 (weekday holidays), 50 (night).
        {7, 19, 1}, {9, 19, 8}, {10, 19, 4}, {12, 19, 11}};
    // qFuzzyCompare() compares relative to the size of the values and does not suit a zero, so the
    // list holds none.
    for (const auto &[r, c, want] : numbers)
        QVERIFY2(qFuzzyCompare(num(r, c), want), qPrintable(QStringLiteral("(%1,%2) %3 != %4").arg(r).arg(c).arg(num(r, c)).arg(want)));
    // Only I on a day without arrival and departure; no readiness from 21:00; no code 15 or amount.
    QVERIFY(empty(13, 6));
    QVERIFY(empty(16, 12));
    QVERIFY(empty(8, 19) && empty(7, 20));
    QVERIFY(empty(11, 4));

    // The sums of row 39 add D, E, F, I, L, O and R.
    const QStringList sumCols{"D", "E", "F", "I", "L", "O", "R"};
    // Zero-based positions of the letters above; the two lists and the sums must stay in step.
    const QList<int> sumAt{3, 4, 5, 8, 11, 14, 17};
    const QList<double> sums{36, 12, 0, 11, 1, 4, 7};
    for (int k = 0; k < sumAt.size(); ++k) {
        const QJsonObject c = cell(38, sumAt.at(k));
        // The xlsx dump gives the formula and its cached result separately, while the xls dump
        // gives the number alone. Rows 8 to 38 of the formula are the days 1 to 31.
        if (suffix == "xlsx") {
            QCOMPARE(c.value("value").toString(), QStringLiteral("=SUM(%1:%2)").arg(sumCols.at(k) + "8", sumCols.at(k) + "38"));
            QCOMPARE(c.value("cached").toDouble(), sums.at(k));
        } else {
            QCOMPARE(c.value("value").toDouble(), sums.at(k));
        }
    }
    QVERIFY(empty(38, 6));

    // The two file kinds may report merges in different notations, so all of them are brought to
    // one form before the search.
    QStringList merges;
    for (const QJsonValue &m : sheet.value("merges").toArray())
        merges << mergeKey(m.toString());
    for (const char *want : {"0,0,19,20", "3,3,0,3", "3,3,4,5", "3,3,6,9", "3,3,16,17", "3,3,18,20", "4,4,6,8", "4,4,9,11",
                             "4,4,15,17", "6,6,0,2", "38,38,0,2", "38,38,15,16", "39,39,18,19", "41,41,0,4", "42,42,5,7"})
        QVERIFY2(merges.contains(QLatin1String(want)), qPrintable(QLatin1String(want) + QStringLiteral(" in ") + merges.join(' ')));
    QVERIFY(!merges.contains("4,4,0,3"));
    // Borders of the table: thin cells, a medium right edge at R.
    QCOMPARE(cell(20, 3).value("fmt").toObject().value("borders").toArray().first().toString(), QStringLiteral("thin"));
    QCOMPARE(cell(20, 17).value("fmt").toObject().value("borders").toArray().at(1).toString(), QStringLiteral("medium"));
    QCOMPARE(cell(8, 3).value("fmt").toObject().value("numFormat").toString(), QStringLiteral("#0.00"));
}

void TestEmployeeStatement::sheetNamesAndOvertime()
{
    // With this setting code 11 is taken from the paid and cancelled overtime instead of the daily
    // differences.
    exec(m_db, "INSERT INTO vars (name, value) VALUES ('advancedOvertime', '1')");
    const QString file = m_out.filePath("three.xlsx");
    // People without an active record still get their sheets, kept apart.
    QVERIFY(EmployeeStatement::write(file, {1, 2, 98, 99}, Begin, End, true));
    const QJsonArray sheets = dumpWorkbook(file).value("sheets").toArray();
    QStringList names;
    for (const QJsonValue &s : sheets)
        names << s.toObject().value("name").toString();
    // Uids 98 and 99 are not in people, so no number follows "ID". Sheet names must be unique
    // within a workbook, hence the "(2)" on the second one.
    QCOMPARE(names, (QStringList{"ID 7", "ID 8", "ID", "ID (2)"}));
    // Paid minus cancelled overtime: 10 h - 4 h.
    const QJsonObject first = sheets.first().toObject().value("cells").toObject();
    // The same cell holds 1 in the workbook test, where the setting is absent: 36000 - 14400 =
    // 21600 s, or 6 hours.
    QCOMPARE(first.value("7,19").toObject().value("value").toDouble(), 6.0);
    QCOMPARE(sheets.at(3).toObject().value("cells").toObject().value("2,2").toObject().value("value").toString(), QString());
    // An unwritable file fails and leaves nothing.
    QString error;
    // The directory "missing" does not exist, so the file cannot be created.
    QVERIFY(!EmployeeStatement::write(m_out.filePath("missing/x.xls"), {1}, Begin, End, false, {}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(m_out.filePath("missing/x.xls")));
}

// Žilka's readiness over midnight on its calendar days: three nights 23:00-06:00 (the middle days
// hold one night's morning and the next one's evening, apart), a night from 22:30 with 1:30 worked
// over midnight (45 minutes each side) and one from 23:00 with 2 hours worked after midnight, its
// morning running on into the next day's readiness from 06:00 with an hour worked.
void TestEmployeeStatement::readinessByCalendarDay()
{
    // init() leaves inters alone, so type 1 may already be there; the update makes sure that it
    // counts as work either way.
    exec(m_db, "INSERT INTO inters (iid, name, shortcut, work, locked) VALUES (1, 'Práca', 'P', 1, 0) "
               "ON DUPLICATE KEY UPDATE work = 1");
    // init() does not clear this table, and leftover records of this person would change the
    // worked hours.
    exec(m_db, "DELETE FROM atten_data WHERE uid = 2");
    // day, readBegin, readEnd, wore
    const QList<QList<qint64>> days{{12, 82800, 21600, 0},   {13, 82800, 21600, 0}, {14, 82800, 21600, 0},
                                    {20, 81000, 23400, 5400}, {25, 82800, 21600, 7200}, {26, 21600, 36000, 3600},
                                    {28, 90000, 100800, 0}}; // the 28th's standby from 01:00 to 04:00 after its midnight
    // Times are seconds from the midnight of the row's own day. An end below the begin means the
    // next morning: 82800 to 21600 is 23:00 to 06:00. Values above 86400 lie wholly on the next
    // day, so 90000 to 100800 on the 28th is 01:00 to 04:00 on the 29th.
    for (const QList<qint64> &d : days)
        exec(m_db, "INSERT INTO atten (uid, `date`, month, dom, dow, readBegin, readEnd, wore, ok) VALUES (2, ?, 202403, ?, ?, ?, ?, ?, 1)",
             {day(int(d[0])), d[0], QDateTime::fromSecsSinceEpoch(day(int(d[0]))).date().dayOfWeek(), d[1], d[2], d[3]});
    // These records say when the time in wore was worked: 23:15 to 24:00 on the 20th, 00:00 to
    // 00:45 on the 21st, then 02:00 to 04:00 and 07:00 to 08:00 on the 26th. The 02:00 one belongs
    // to the night that began on the 25th.
    for (const QPair<qint64, qint64> &w : QList<QPair<qint64, qint64>>{{day(20) + 83700, 2700}, {day(21), 2700},
                                                                       {day(26) + 7200, 7200}, {day(26) + 25200, 3600}})
        exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (2, 1, ?, ?, 0)", {w.first, w.second});

    const QString file = m_out.filePath("readiness.xlsx");
    QVERIFY(EmployeeStatement::write(file, {2}, Begin, End, true));
    const QJsonObject cells = dumpWorkbook(file).value("sheets").toArray().first().toObject().value("cells").toObject();
    // Row of a day: J K L (active) and P Q R (inactive from 22:00), "-" where empty.
    const auto row = [&cells](int d) {
        QStringList out;
        for (int c : {9, 10, 11, 15, 16, 17}) {
            const QJsonValue v = cells.value(QStringLiteral("%1,%2").arg(d + 6).arg(c)).toObject().value("value");
            // The number test comes first because toString() of a numeric JSON value is empty,
            // which would show 0 hours as "-".
            out << (v.isDouble() ? QString::number(v.toDouble()) : v.toString().isEmpty() ? QStringLiteral("-") : v.toString());
        }
        return out.join(QLatin1String(" | "));
    };
    QStringList shown;
    for (int d : {12, 13, 14, 15, 20, 21, 25, 26, 27, 28, 29})
        shown << QStringLiteral("%1: ").arg(d) + row(d);
    // A standby with work in it goes entirely to the active columns, one without to the inactive
    // ones. On the 13th two separate pieces share a cell on two lines, 6 + 1 = 7 hours. On the
    // 26th the morning up to 06:00 and the readiness from 06:00 join into 00:00-10:00, with 2 + 1
    // = 3 hours worked.
    QCOMPARE(shown, (QStringList{"12: - | - | - | 23:00:00 | 24:00:00 | 1",
                                 "13: - | - | - | 00:00:00\n23:00:00 | 06:00:00\n24:00:00 | 7",
                                 "14: - | - | - | 00:00:00\n23:00:00 | 06:00:00\n24:00:00 | 7",
                                 "15: - | - | - | 00:00:00 | 06:00:00 | 6",
                                 // 0:45 + 0:45 is the night's whole hour, on the day that completes it.
                                 "20: 22:30:00 | 24:00:00 | 0 | - | - | -",
                                 "21: 00:00:00 | 06:30:00 | 1 | - | - | -",
                                 "25: 23:00:00 | 24:00:00 | 0 | - | - | -",
                                 "26: 00:00:00 | 10:00:00 | 3 | - | - | -",
                                 "27: - | - | - | - | - | -",
                                 "28: - | - | - | - | - | -",
                                 "29: - | - | - | 01:00:00 | 04:00:00 | 3"}));
}

void TestEmployeeStatement::fromTheForm()
{
    ClosureTestKit::login(2);
    // Uids 10 to 35 add 26 people to the three of init(), which gives the 29 rows expected below.
    for (uint uid = 10; uid < 36; ++uid) {
        exec(m_db, "INSERT INTO people (uid, pid, name, surname, gid, status) VALUES (?, ?, 'Ján', 'Novák', 1, 1)", {uid, uid});
        exec(m_db, "INSERT INTO atten_month (uid, month, gid, status, days, locks, oks, checks, saldo, fond, diff) "
                   "VALUES (?, 202403, 1, 0, 31, 0, 31, 0, 0, 0, 0)",
             {uid});
    }
    FormDochUzavierka form(nullptr, {}, nullptr);
    form.init();
    // Once the list is emptied, the added item becomes the current one, so the form works with
    // March 2024 whatever months init() offered.
    form.form()->comboMonth->clear();
    form.form()->comboMonth->addItem(QStringLiteral("03 / 2024"));
    QTableView *table = form.form()->table;
    QCOMPARE(table->model()->rowCount(), 29);
    QAction *action = form.specialReports().at(1);
    QSignalSpy status(&form, &FormDochUzavierka::showStatusMessage);
    // Records the messages and hands out the answers queued in buttonAnswers and fileAnswers, so
    // it has to exist before the action is triggered.
    RecordingUiServices ui;
    // Nobody selected.
    action->trigger();
    QCOMPARE(ui.texts(), QStringList{"Nikto nebol označený! \nOznačte prosím jedného alebo viacerích (Ctrl/Shift) pre export."});
    // 26 selected: the question; No stops before the file dialog.
    table->selectAll();
    // Taking the first three rows out of the full selection leaves 29 - 3 = 26 people.
    table->selectionModel()->select(table->model()->index(0, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    table->selectionModel()->select(table->model()->index(1, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    table->selectionModel()->select(table->model()->index(2, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    ui.clear();
    action->trigger();
    QCOMPARE(ui.messages.size(), 1);
    QVERIFY(ui.texts().first().startsWith("Vybrali ste viac zamestnancov (26), čo znamená vytvorenie zošitu XLS s počtom hárkov 26."));
    QCOMPARE(ui.messages.first().title, QStringLiteral("Tarvo - Výkaz mzdových nárokov"));
    // Yes, then a cancelled file dialog: no file, no message.
    ui.clear();
    ui.buttonAnswers << QMessageBox::Yes;
    action->trigger();
    // The one message is the question itself; the cancelled file dialog adds none.
    QCOMPARE(ui.messages.size(), 1);
    // The directory also holds workbooks of the earlier tests, so only names with this prefix are
    // looked for.
    QVERIFY(QDir(m_out.path()).entryList({"VykazMNzam*"}).isEmpty());
    // Yes and a file: the workbook with 26 sheets, the progress and the closing status line.
    ui.clear();
    // Emptied so that the indexes below count from this run: 0 to 25 are the 26 employees, and 26
    // is the line for creating the file.
    status.clear();
    ui.buttonAnswers << QMessageBox::Yes;
    const QString file = m_out.filePath("VykazMNzam_032024.xlsx");
    ui.fileAnswers << file;
    action->trigger();
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(dumpWorkbook(file).value("sheets").toArray().size(), 26);
    QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("Pripravujem data pre Výkaz mzdových nárokov (zamestnanec 1/26) ..."));
    QCOMPARE(status.at(26).at(0).toString(), QStringLiteral("Vytváram súbor XLS, počet hárkov: 26"));
    QCOMPARE(status.last().at(0).toString(), QStringLiteral("Súbor %1 bol vytvorený.").arg(file));
    // Rows 0 to 2 were deselected, so the form's selected row has to be a later one.
    QVERIFY(form.selectedRow() >= 3);
    // An unwritable file: the long failure text.
    ui.clear();
    // With one person there is no question about the number of sheets, so only a file answer is
    // queued and the failure is the only text.
    table->clearSelection();
    table->selectionModel()->select(table->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ui.fileAnswers << m_out.filePath("missing/VykazMNzam.xls");
    action->trigger();
    QCOMPARE(ui.texts(), QStringList{QStringLiteral("Zápis do súboru \"%1\" XLS zlyhal! \nSkontrolujte, či súbor nie je "
                                                    "používaný inou aplikáciou a skúste znovu.")
                                         .arg(m_out.filePath("missing/VykazMNzam.xls"))});
}

QTEST_MAIN(TestEmployeeStatement)
#include "tst_employeestatement.moc"
