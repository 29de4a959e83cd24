/*
 * Checks how closure workbooks name their sheets, how the daily absence list is exported and which
 * lines creating a workbook logs. The naming test works on a workbook it never saves. The export
 * test fills a test database, lets AbsencesPerDay write a real file and reads that back through
 * dumpWorkbook, so an independent reader judges the result. Each test takes its cases from the
 * _data method before it; the export runs once as XLS and once as XLSX.
 */
#include "closuresheets.h"
#include "closuretestkit.h"
#include "processglobals.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using ClosureTestKit::dumpWorkbook;
using TestDb::exec;

namespace {

// Local start of the day in seconds since the epoch. Going through the date keeps it right across
// a clock change, where adding 86400 seconds per day would end up an hour off.
qint64 midnight(const QDate &d)
{
    return d.startOfDay().toSecsSinceEpoch();
}

// Rows and columns count from zero, so (0, 0) is the first heading. A cell that the dump lacks
// comes back as Undefined and not as an error, because each missing step yields an empty object;
// the check for the end of the table relies on it.
QJsonValue cell(const QJsonObject &sheet, int row, int col)
{
    return sheet.value("cells").toObject().value(QStringLiteral("%1,%2").arg(row).arg(col)).toObject().value("value");
}

} // namespace

class TestClosureSheets : public QObject
{
    Q_OBJECT

private slots:
    void sheetNames_data();
    void sheetNames();
    void absencesPerDay_data();
    void absencesPerDay();
    void localeLogLines_data();
    void localeLogLines();
};

void TestClosureSheets::sheetNames_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("name");
    QTest::newRow("fits") << QStringList{} << "Neprítomnosť po dňoch %1" << "032024" << "Neprítomnosť po dňoch 032024";
    QTest::newRow("drops the prefix") << QStringList{} << "Tarvo - Mesačný sumár podľa prerušení" << ""
                                      << "Mesačný sumár podľa prerušení";
    // The fixed text keeps its 11 characters and the variable part is cut to the 20 that remain:
    // 11 + 20 = 31, the longest sheet name Excel accepts.
    QTest::newRow("shortens the variable part")
        << QStringList{} << "Tarvo - Výkaz MN - %1" << "Stredisko Bratislava - Petržalka juh"
        << "Výkaz MN - Stredisko Bratislava";
    // Each of the seven characters Excel forbids becomes one underscore, so the length stays the
    // same.
    QTest::newRow("forbidden characters") << QStringList{} << "ID %1" << "a/b:c*d?[e]\\" << "ID a_b_c_d__e__";
    QTest::newRow("clash numbered") << QStringList{"ID 7", "ID 7 (2)"} << "ID %1" << "7" << "ID 7 (3)";
    // Excel treats names that differ only in case as the same sheet, so "id 7" already occupies
    // "ID 7".
    QTest::newRow("clash ignores case") << QStringList{"id 7"} << "ID %1" << "7" << "ID 7 (2)";
    // The number counts towards the limit too: 11 fixed characters, 16 of the variable part and 4
    // for " (2)" make 31.
    QTest::newRow("long clash stays short") << QStringList{"Výkaz MN - Stredisko Bratislava"} << "Tarvo - Výkaz MN - %1"
                                            << "Stredisko Bratislava - Petržalka" << "Výkaz MN - Stredisko Bratis (2)";
    QTest::newRow("apostrophes") << QStringList{} << "'%1'" << "Ján" << "Ján";
    QTest::newRow("empty") << QStringList{} << "%1" << "" << "Sheet";
}

void TestClosureSheets::sheetNames()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, pattern);
    QFETCH(QString, variable);
    QFETCH(QString, name);
    sheets::Book book(sheets::Book::Xlsx);
    for (const QString &s : existing)
        QVERIFY(book.addSheet(s));
    const QString got = ClosureSheets::sheetName(book, pattern, variable);
    QCOMPARE(got, name);
    QVERIFY(got.size() <= 31);
    // Adding the sheet shows that the book itself takes the name, beyond the comparison with the
    // expected text.
    QVERIFY2(book.addSheet(got), qPrintable(book.errorMessage()));
}

void TestClosureSheets::absencesPerDay_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("xls") << "xls";
    QTest::newRow("xlsx") << "xlsx";
}

void TestClosureSheets::absencesPerDay()
{
    QFETCH(QString, suffix);
    TARVO_TEST_DATABASE(db, QStringLiteral("closuresheets"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    exec(db, "DELETE FROM inters");
    // Only absences may reach the list: person 1 also gets records of interruptions 1 (work) and 9
    // (ignor = 1), and neither appears among the expected rows.
    exec(db, "INSERT INTO inters (iid, name, shortcut, ignor) VALUES (1, 'Práca', 'P', 0), (2, 'Obed', 'O', 0), "
             "(3, 'Dovolenka', 'D', 0), (8, 'Lekár', 'L', 0), (9, 'Skrytý', 'X', 1)");
    // The ID column shows pamId where there is a real one; '0' and NULL both fall back to pid,
    // giving "M-17", "8" and "9".
    exec(db, "INSERT INTO people (uid, pid, pamId, name, surname, status) VALUES (1, 7, 'M-17', 'Ľubica', 'Ďurišová', 1), "
             "(2, 8, '0', 'Ján', 'Žilka', 1), (3, 9, NULL, 'Ôndrej', 'Bálint', 1)");
    const QDate mar(2024, 3, 1);
    const qint64 d5 = midnight(mar.addDays(4));
    // The times bind in the order of the rows. Person 2 has one vacation inside March, one marked
    // as deleted and one at midnight of 1 April, so just the first counts. The visit of person 3
    // is built from a clock time, because 23 hours after midnight is already the next day when the
    // day has 23 hours.
    exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES "
             "(1, 8, ?, 8100, 0), (1, 8, ?, 8100, 0), (1, 3, ?, 28800, 0), (1, 1, ?, 28800, 0), (1, 9, ?, 3600, 0), "
             "(2, 3, ?, 28800, 0), (2, 3, ?, 28800, 1), (2, 3, ?, 28800, 0), (3, 8, ?, 7200, 0)",
         {d5 + 8 * 3600, d5 + 12 * 3600, d5 + 23 * 3600, d5 + 9 * 3600, d5 + 10 * 3600, midnight(mar),
          midnight(mar.addDays(1)), midnight(QDate(2024, 4, 1)), QDateTime(mar.addDays(30), QTime(23, 0)).toSecsSinceEpoch()});
    QTemporaryDir dir;
    QCOMPARE(AbsencesPerDay::defaultFileName(uint(midnight(mar)), true), QStringLiteral("NepritomnostPoDnoch_032024.xlsx"));
    const QString file = dir.filePath("absences." + suffix);
    const uint apr = uint(midnight(QDate(2024, 4, 1)));
    // The result is the number of rows written: four here, although five records qualify, since
    // the two visits of one person on one day share a row.
    QCOMPARE(AbsencesPerDay::write(file, uint(midnight(mar)), apr, suffix == "xls", 1), 4);
    const QJsonObject book = dumpWorkbook(file);
    const QJsonArray sheets = book.value("sheets").toArray();
    QCOMPARE(sheets.size(), 1);
    const QJsonObject sheet = sheets.first().toObject();
    QCOMPARE(sheet.value("name").toString(), QStringLiteral("Neprítomnosť po dňoch 032024"));
    const QStringList heads{"ID", "Meno", "dátum", "dôvod neprítomnosti", "počet hodín"};
    for (int c = 0; c < 5; ++c)
        QCOMPARE(cell(sheet, 0, c).toString(), heads.at(c));
    // B to D 17, then C and E 10.
    const QJsonObject widths = sheet.value("colWidths").toObject();
    // The dump keys widths by zero-based index for XLS and by letter for XLSX. Widths may differ
    // by less than one.
    for (const auto &[xls, xlsx, width] : {std::tuple{"1", "B", 17.0}, {"2", "C", 10.0}, {"3", "D", 17.0}, {"4", "E", 10.0}})
        QVERIFY2(qAbs(widths.value(suffix == "xls" ? xls : xlsx).toDouble() - width) < 1, xlsx);
    // Bálint (personal number, a visit at 23:00 of the 23-hour day counted on its day), then Ďurišová with the two
    // visits summed and the vacation, then Žilka (payroll id "0").
    const QList<QStringList> rows{{"9", "Bálint Ôndrej", "31.3.2024", "L"},
                                  {"M-17", "Ďurišová Ľubica", "5.3.2024", "L"},
                                  {"M-17", "Ďurišová Ľubica", "5.3.2024", "D"},
                                  {"8", "Žilka Ján", "1.3.2024", "D"}};
    // The two visits of 8100 s add up to 16200 s, or 4.5 hours. The vacation begun at 23:00 keeps
    // its full 8 hours on the day it started.
    const QList<double> hours{2, 4.5, 8, 8};
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 4; ++c)
            QCOMPARE(cell(sheet, r + 1, c).toString(), rows.at(r).at(c));
        QCOMPARE(cell(sheet, r + 1, 4).toDouble(), hours.at(r));
    }
    QVERIFY(cell(sheet, 5, 0).isUndefined());
    // The file's kind follows its extension, whatever the setting says.
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // An XLSX file is a zip archive and therefore starts with "PK"; an XLS file does not.
    QCOMPARE(f.read(2) == "PK", suffix == "xlsx");
    // An unwritable target: no file, failure.
    QCOMPARE(AbsencesPerDay::write(dir.filePath("missing/a." + suffix), uint(midnight(mar)), apr, true, 1), -2);
    // Administrator 5 sees only the people assigned to it.
    exec(db, "DELETE FROM admins_people");
    exec(db, "INSERT INTO admins (aid, login) VALUES (5, 'veduca') ON DUPLICATE KEY UPDATE login = login");
    exec(db, "INSERT INTO admins_people (aid, uid) VALUES (5, 2)");
    // Of the four rows only Žilka's vacation of 1 March belongs to person 2.
    QCOMPARE(AbsencesPerDay::write(file, uint(midnight(mar)), apr, true, 5), 1);
}


void TestClosureSheets::localeLogLines_data()
{
    QTest::addColumn<int>("log");
    QTest::addColumn<int>("debugLevel");
    QTest::addColumn<QStringList>("expected");
    const QString font = QStringLiteral("defaultFont MS Shell Dlg 2 10");
    const QString sheetOk = QStringLiteral("FormDochUzavierka::doExportXls() ::: setLocale OK");
    QTest::newRow("quiet at level 0") << int(ClosureSheets::LocaleLog::Debug) << 0 << QStringList();
    QTest::newRow("debug level 1") << int(ClosureSheets::LocaleLog::Debug) << 1 << QStringList{"setLocale OK"};
    QTest::newRow("report sheets always") << int(ClosureSheets::LocaleLog::Always) << 0 << QStringList{"setLocale OK"};
    QTest::newRow("report sheets, font at level 1") << int(ClosureSheets::LocaleLog::Always) << 1
                                                    << QStringList{"setLocale OK", font};
    QTest::newRow("attendance sheet") << int(ClosureSheets::LocaleLog::AttenSheet) << 0 << QStringList{sheetOk};
    QTest::newRow("attendance sheet, level 2") << int(ClosureSheets::LocaleLog::AttenSheet) << 2 << QStringList{sheetOk};
    QTest::newRow("attendance sheet, font at level 3") << int(ClosureSheets::LocaleLog::AttenSheet) << 3
                                                       << QStringList{sheetOk, font};
}

// The workbook's locale is logged as each export names it, or not at all; the report-style
// sheets name their default font at their debug level.
void TestClosureSheets::localeLogLines()
{
    QFETCH(int, log);
    QFETCH(int, debugLevel);
    QFETCH(QStringList, expected);
    const quint16 level = Tarvo::debugLevel();
    Tarvo::setDebugLevel(quint16(debugLevel));
    // Static, because a message handler is a plain function pointer and its lambda can capture
    // nothing. It outlives each case, hence the clear() before use.
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        lines << m;
    });
    ClosureSheets::createBook(QStringLiteral("x.xlsx"), true, true, ClosureSheets::LocaleLog(log));
    // The old handler and the debug level return before the comparison, which leaves the function
    // on failure; otherwise later cases would run with the changed settings.
    qInstallMessageHandler(previous);
    Tarvo::setDebugLevel(level);
    QCOMPARE(lines, expected);
}

QTEST_GUILESS_MAIN(TestClosureSheets)
#include "tst_closuresheets.moc"
