// The monthly attendance statement read back by independent readers: xlrd for XLS, openpyxl for
// XLSX. Values at their cells, grey free days, empty shares on days without a fund.
#include "currentadmin.h"
#include "formdochmesprehlad.h"
#include "globalsettings.h"
#include "monthexport.h"
#include "processglobals.h"
#include "programstate.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cmath>

using TestDb::exec;

namespace {
// Prints {"name", "rows": [[values]], "grey": [row -> column A has a solid grey fill]}.
const char *reader = R"(
import json, sys
path = sys.argv[1]
if path.endswith(".xlsx"):
    import openpyxl
    s = openpyxl.load_workbook(path).worksheets[0]
    rows = [["" if c.value is None else c.value for c in r] for r in s.iter_rows(max_col=15)]
    def grey(r):
        f = s.cell(r + 1, 1).fill
        c = f.fgColor
        return f.fill_type == "solid" and (c.indexed == 22 or str(c.rgb).upper().endswith("C0C0C0"))
    name, n = s.title, s.max_row
    heights = [s.row_dimensions[r + 1].height or 0 for r in range(10)]
    wrapped = [[bool(s.cell(r + 1, c + 1).alignment.wrap_text) for c in range(15)] for r in range(10)]
else:
    heights, wrapped = [], []
    import xlrd
    b = xlrd.open_workbook(path, formatting_info=True)
    s = b.sheet_by_index(0)
    rows = [[s.cell_value(r, c) if c < s.row_len(r) else "" for c in range(15)] for r in range(s.nrows)]
    def grey(r):
        xf = b.xf_list[s.cell_xf_index(r, 0)]
        return xf.background.fill_pattern == 1 and b.colour_map.get(xf.background.pattern_colour_index) == (192, 192, 192)
    name, n = s.name, s.nrows
print(json.dumps({"name": name, "rows": rows, "grey": [grey(r) for r in range(n)], "heights": heights,
                  "wrapped": wrapped}))
)";

qint64 midnight(const QDate &d)
{
    return QDateTime(d, QTime(0, 0)).toSecsSinceEpoch();
}
} // namespace

class TestMonthExport : public QObject
{
    Q_OBJECT

    QSqlDatabase db;
    QTemporaryDir dir;

    QJsonObject readBack(const QString &file)
    {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(reader), file});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            qWarning().noquote() << p.readAllStandardError();
            return {};
        }
        return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    }

    static void keepWorkbooks(const QStringList &files)
    {
        const QString keep = qEnvironmentVariable("TARVO_PRINTS_KEEP");
        if (keep.isEmpty())
            return;
        QDir().mkpath(keep);
        for (const QString &f : files) {
            const QString to = QDir(keep).filePath(QFileInfo(f).fileName());
            QFile::remove(to);
            QVERIFY(QFile::copy(f, to));
        }
    }

private slots:
    void initTestCase()
    {
        TARVO_TEST_DATABASE(created, "monthexport");
        db = created;
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
        QVERIFY(exec(db, "INSERT INTO people (uid, pid, status, title, surname, name, title2) VALUES "
                         "(1, 42, 1, 'Ing.', 'Nov/ák:[Veľmi]-dlhé-priezvisko', 'Ján', 'PhD.')"));
        GlobalSettings::setDatabase(db);
        curAdmin.status = 2;
        curAdminId = 1;
        ProgramState::setState(ProgramState::Normal);
        QVERIFY(exec(db, "INSERT INTO branches (bid, name) VALUES (1, 'Sever')"));
        QVERIFY(exec(db, "INSERT INTO brape (bid, uid) VALUES (1, 1)"));
        QVERIFY(exec(db, "DELETE FROM inters"));
        QVERIFY(exec(db, "INSERT INTO inters (iid, name, shortcut) VALUES (1, 'p', 'P'), (3, 'd', 'D'), "
                         "(6, 's', 'S'), (8, 'l', 'L'), (13, 'ld', 'LD'), (1000, 'x', 'X')"));
    }

    void sheetNames_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "0042 - Novák Ján" << "0042 - Novák Ján";
        QTest::newRow("forbidden characters") << "0042 - A[b]:c*d?e/f\\g" << "0042 - Abcdefg";
        QTest::newRow("cut to 31") << "0042 - " + QString(40, QLatin1Char('x')) << "0042 - " + QString(24, QLatin1Char('x'));
        QTest::newRow("outer apostrophes") << "'x'" << "x";
        QTest::newRow("nothing left") << "[]:*?" << "Dochádzka";
    }

    void sheetNames()
    {
        QFETCH(QString, label);
        QFETCH(QString, name);
        QCOMPARE(monthExportSheetName(label), name);
        QCOMPARE(monthExportLabel(42, QStringLiteral("A")), QStringLiteral("0042 - A"));
        QCOMPARE(monthExportLabel(12345, QStringLiteral("A")), QStringLiteral("12345 - A"));
    }

    // February 2023 (28 days, XLSX): the day rows, shares, totals and summary. The group does
    // not credit holidays into the fund: the weekday holiday's hours come on top of it, the
    // Saturday holiday is not counted at all.
    void february()
    {
        QVERIFY(exec(db, "INSERT INTO `groups` (gid, name, flexi, days, holiday, hwFund) VALUES (7, 'Denná', 0, 96, 0, 0)"));
        QVERIFY(exec(db, "INSERT INTO atten_month (uid, month, gid, fond, holidays, holidayFond, workDays, totalSaldo) "
                         "VALUES (1, 202302, 7, 489600, 2, 28800, 18, -3600)"));
        // 1st: worked; 2nd: two vacation records; 3rd: no fund, a doctor record; 4th: a holiday on a
        // Saturday; 6th: a lunch of exactly 60 s; the 7th has no day row, only a private record;
        // Monday the 13th a holiday; the other working days a fund and nothing else.
        QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, freeDay, fond, expFund, hid, work, lunch, entry, `leave`) VALUES "
                         "(1, ?, 202302, 1, 3, 0, 28800, 0, NULL, 27000, 1800, 25200, 55800), "
                         "(1, ?, 202302, 2, 4, 0, 28800, 0, NULL, 14400, 0, 0, 0), "
                         "(1, ?, 202302, 3, 5, 0, 0, 0, NULL, 0, 0, 0, 0), "
                         "(1, ?, 202302, 4, 6, 1, 0, 0, 5, 0, 0, 0, 0), "
                         "(1, ?, 202302, 6, 1, 0, 28800, 0, NULL, 0, 60, 0, 0), "
                         "(1, ?, 202302, 13, 1, 1, 0, 28800, 6, 0, 0, 0, 0)",
                     {midnight(QDate(2023, 2, 1)), midnight(QDate(2023, 2, 2)), midnight(QDate(2023, 2, 3)),
                      midnight(QDate(2023, 2, 4)), midnight(QDate(2023, 2, 6)), midnight(QDate(2023, 2, 13))}));
        for (int d : {8, 9, 10, 14, 15, 16, 17, 20, 21, 22, 23, 24, 27, 28})
            QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, fond) VALUES (1, ?, 202302, ?, ?, 28800)",
                         {midnight(QDate(2023, 2, d)), d, QDate(2023, 2, d).dayOfWeek()}));
        const auto at = [](int d, int h) { return midnight(QDate(2023, 2, d)) + h * 3600; };
        QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES "
                         "(1, 3, ?, 7200, 0), (1, 3, ?, 7200, 0), (1, 8, ?, 3600, 0), (1, 6, ?, 1800, 0), "
                         "(1, 1, ?, 3600, 0), (1, 1000, ?, 3600, 0), (1, 3, ?, 3600, 1), (1, 3, ?, 3600, 0)",
                     {at(2, 8), at(2, 12), at(3, 9), at(7, 10), at(1, 8), at(1, 9), at(1, 10),
                      midnight(QDate(2023, 3, 1)) + 3600}));
        const QString file = dir.filePath(QStringLiteral("dochadzka_022023.xlsx"));
        const QString label = monthExportLabel(42, QStringLiteral("Nov/ák:[Veľmi]-dlhé-priezvisko Ján"));
        QCOMPARE(writeMonthAttenXls(1, label, QDate(2023, 2, 15), true, file), MonthExportResult::Saved);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(2), QByteArray("PK")); // a zip container, as its extension says

        const QJsonObject book = readBack(file);
        QCOMPARE(book.value("name").toString(), QStringLiteral("0042 - NovákVeľmi-dlhé-priezvis"));
        const QJsonArray rows = book.value("rows").toArray();
        const auto cell = [&](int r, int c) { return rows.at(r).toArray().at(c).toVariant(); };
        const auto text = [&](qint64 secs) { return QVariant(secsToString(secs)); };
        QCOMPARE(cell(0, 0).toString(), QStringLiteral("Dochádzka"));
        QCOMPARE(cell(1, 0).toString(), label);
        // The long person line wraps in its cells, its row grows; the headings wrap too (their
        // translations run longer than the cells).
        const QJsonArray heights = book.value("heights").toArray();
        const QJsonArray wrapped = book.value("wrapped").toArray();
        QVERIFY2(heights.at(1).toDouble() > heights.at(0).toDouble(), qPrintable(QJsonDocument(heights).toJson()));
        QVERIFY(wrapped.at(1).toArray().at(0).toBool());
        QVERIFY(wrapped.at(6).toArray().at(2).toBool());
        QVERIFY(wrapped.at(7).toArray().at(11).toBool());
        QCOMPARE(cell(4, 2).toString(), QStringLiteral("02/2023"));
        QCOMPARE(cell(2, 4), text(489600));
        QCOMPARE(cell(2, 6), text(28800));
        QCOMPARE(cell(2, 7), text(28800)); // 489600 over the 17 days with a fund
        QCOMPARE(cell(4, 4).toDouble(), 18.0); // the month record's working days
        QCOMPARE(cell(4, 6).toDouble(), 1.0);  // the weekday holiday only
        QCOMPARE(cell(4, 7).toDouble(), 19.0);
        QCOMPARE(cell(4, 8), text(489600 + 28800));
        // Day 1 (Wednesday): entry, leave, worked, lunch; interruptions of types 1 and 1000 left out.
        QCOMPARE(cell(8, 0).toString(), QStringLiteral("St"));
        QCOMPARE(cell(8, 1).toString(), QStringLiteral("1."));
        QCOMPARE(cell(8, 2), text(25200));
        QCOMPARE(cell(8, 3), text(55800));
        QCOMPARE(cell(8, 8), text(27000));
        QCOMPARE(cell(8, 9), text(1800));
        QCOMPARE(cell(8, 4).toString(), QString());
        // Day 2: two vacation records of 2 h on an 8 h fund.
        QCOMPARE(cell(9, 4), text(14400));
        QCOMPARE(cell(9, 6).toString(), QStringLiteral("D,D"));
        QCOMPARE(cell(9, 11).toDouble(), 0.5);
        // Day 3: a doctor record without a day fund: duration shown, share left empty.
        QCOMPARE(cell(10, 4), text(3600));
        QCOMPARE(cell(10, 6).toString(), QStringLiteral("L"));
        QCOMPARE(cell(10, 13).toString(), QString());
        // Day 4: a holiday on a Saturday, a free day of the group: grey, not marked; day 13 marked.
        QCOMPARE(cell(11, 12).toString(), QString());
        QCOMPARE(cell(20, 12).toDouble(), 1.0);
        // Day 6: a lunch of 60 s is not shown. Day 7: private time without a day row.
        QCOMPARE(cell(13, 9).toString(), QString());
        QCOMPARE(cell(14, 6).toString(), QStringLiteral("S"));
        QCOMPARE(cell(14, 10).toString(), QString());
        // Grey rows: Saturday 4th, Sunday 5th, the holiday on the 13th; not Wednesday 1st nor Monday 6th.
        const QJsonArray grey = book.value("grey").toArray();
        QVERIFY(grey.at(11).toBool() && grey.at(12).toBool() && grey.at(20).toBool());
        QVERIFY(!grey.at(8).toBool() && !grey.at(13).toBool());
        // The last day row and the totals rows.
        QCOMPARE(cell(35, 1).toString(), QStringLiteral("28."));
        QCOMPARE(cell(36, 1).toString(), QStringLiteral("spolu dní:"));
        QCOMPARE(cell(36, 10).toDouble(), 0.0);
        QCOMPARE(cell(36, 11).toDouble(), 0.5);
        QCOMPARE(cell(36, 12).toDouble(), 1.0);
        QCOMPARE(cell(36, 13).toDouble(), 0.0);
        QCOMPARE(cell(37, 1).toString(), QStringLiteral("spolu hodín:"));
        QCOMPARE(cell(37, 8), text(41400));
        QCOMPARE(cell(37, 9), text(1800));
        QCOMPARE(cell(37, 10), text(1800));
        QCOMPARE(cell(37, 11), text(14400));
        QCOMPARE(cell(37, 12), text(28800));
        QCOMPARE(cell(37, 13), text(3600));
        // Summary: worked days 27000/28800 + 14400/28800 = 1.4375, shown to one decimal; the
        // lines that add them take the exact sum.
        QCOMPARE(cell(40, 1).toString(), QStringLiteral("Sumárna položka"));
        QCOMPARE(cell(41, 7), text(1800));
        QCOMPARE(cell(43, 6).toDouble(), 1.4);
        QCOMPARE(cell(43, 7), text(41400));
        QCOMPARE(cell(48, 6).toDouble(), 2.9375); // 1.4375 + 1 + 0.5 + 0
        QCOMPARE(cell(48, 7), text(41400 + 28800 + 14400 + 3600));
        QCOMPARE(cell(49, 6).toDouble(), 19.0);
        QCOMPARE(cell(49, 7), text(489600 + 28800));
        QCOMPARE(cell(50, 1).toString(), QStringLiteral("hodiny nadčas:"));
        QCOMPARE(cell(50, 7), text(0)); // negative saldo
        QCOMPARE(cell(55, 1).toString(), QStringLiteral("Vypracoval"));
        QCOMPARE(cell(55, 7).toString(), QStringLiteral("Zodpovedný vedúci"));
    }

    // December 2026, every day fund 8:00: 110:00 worked (13 days and two of 3:00), the two weekday
    // holidays, 50:00 of vacation and a doctor's day make the 184:00 of the fund with holidays.
    // Each summary line's days are its hours over 8:00: 13.75 days worked (shown as 13.8), and
    // the 23 days of the whole beside the 23 prescribed (with the rounded 13.8, 23.05).
    void daysFollowTheHours()
    {
        const QDate first(2026, 12, 1);
        QVERIFY(exec(db, "INSERT INTO people (uid, pid, status, surname, name) VALUES (2, 43, 1, 'Malá', 'Anna')"));
        QVERIFY(exec(db, "INSERT INTO atten_month (uid, month, gid, fond, holidays, holidayFond, workDays, totalSaldo) "
                         "VALUES (2, 202612, 7, 604800, 3, 57600, 21, 0)"));
        QList<int> workdays;
        for (int d = 1; d <= 31; ++d) {
            const QDate date = first.addDays(d - 1);
            const int dow = date.dayOfWeek();
            const bool holiday = d >= 24 && d <= 26;
            if (dow >= 6 && !holiday)
                continue;
            if (!holiday)
                workdays << d;
            QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, freeDay, fond, expFund, hid) "
                             "VALUES (2, ?, 202612, ?, ?, ?, ?, ?, ?)",
                         {midnight(date), d, dow, holiday ? 1 : 0, holiday ? 0 : 28800, holiday ? 28800 : 0,
                          holiday ? QVariant(d) : QVariant(QMetaType(QMetaType::Int))}));
        }
        QCOMPARE(workdays.size(), 21);
        const auto at = [&first](int d, int h) { return midnight(first.addDays(d - 1)) + h * 3600; };
        // Days 1 to 13 worked whole; 14 and 15: 3:00 worked, 5:00 vacation; 16 to 20 vacation; 21 doctor.
        for (int i = 0; i < 21; ++i) {
            const int d = workdays.at(i);
            if (i < 15)
                QVERIFY(exec(db, "UPDATE atten SET work = ? WHERE uid = 2 AND month = 202612 AND dom = ?",
                             {i < 13 ? 28800 : 10800, d}));
            if (i == 13 || i == 14)
                QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (2, 3, ?, 18000, 0)",
                             {at(d, 11)}));
            else if (i >= 15 && i < 20)
                QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (2, 3, ?, 28800, 0)",
                             {at(d, 8)}));
            else if (i == 20)
                QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (2, 8, ?, 28800, 0)",
                             {at(d, 8)}));
        }
        const QString file = dir.filePath(QStringLiteral("dochadzka_122026.xlsx"));
        QCOMPARE(writeMonthAttenXls(2, QStringLiteral("0043 - Anna"), first, true, file), MonthExportResult::Saved);
        const QJsonArray rows = readBack(file).value("rows").toArray();
        const auto cell = [&](int r, int c) { return rows.at(r).toArray().at(c).toVariant(); };
        const int s = first.daysInMonth() + 12;
        struct Line
        {
            int row;
            const char *label;
            qint64 hours;
        };
        const Line lines[] = {{s + 3, "odpracované dni / hodiny", 110 * 3600},
                              {s + 4, "sviatok", 16 * 3600},
                              {s + 5, "odpracované hod. + SV", 126 * 3600},
                              {s + 6, "dovolenka", 50 * 3600},
                              {s + 7, "lekár", 8 * 3600},
                              {s + 8, "odpracované hodiny + SV + D + L", 184 * 3600},
                              {s + 9, "predpísané prac. hodiny + SV", 184 * 3600}};
        for (const Line &line : lines) {
            QCOMPARE(cell(line.row, 1).toString(), QString::fromUtf8(line.label));
            QCOMPARE(timeStringToSecs(cell(line.row, 7).toString()), line.hours);
            if (line.row != s + 3)
                QCOMPARE(cell(line.row, 6).toDouble(), double(line.hours) / 28800.0);
        }
        QCOMPARE(cell(s + 3, 6).toDouble(), 13.8);
        QCOMPARE(cell(s + 8, 6).toDouble(), cell(s + 9, 6).toDouble());
    }

    // March 2024 (31 days, XLS, over the clock change); then a month without a fund and a file
    // that cannot be written.
    void marchAndFailures()
    {
        QVERIFY(exec(db, "INSERT INTO atten_month (uid, month, fond, workDays, totalSaldo) VALUES (1, 202403, 604800, 21, 7200)"));
        QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, dom, fond, work) VALUES (1, ?, 202403, 29, 28800, 28800)",
                     {midnight(QDate(2024, 3, 29))}));
        const QString file = dir.filePath(QStringLiteral("dochadzka_032024.xls"));
        QCOMPARE(writeMonthAttenXls(1, QStringLiteral("0042 - Ján"), QDate(2024, 3, 1), false, file),
                 MonthExportResult::Saved);
        // The same month as XLSX, both kept for the comparison of the two kinds' print set-up.
        const QString xlsx = dir.filePath(QStringLiteral("dochadzka_032024.xlsx"));
        QCOMPARE(writeMonthAttenXls(1, QStringLiteral("0042 - Ján"), QDate(2024, 3, 1), true, xlsx),
                 MonthExportResult::Saved);
        keepWorkbooks({file, xlsx});
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(4), QByteArray("\xD0\xCF\x11\xE0", 4)); // a compound document, as its extension says

        const QJsonObject book = readBack(file);
        const QJsonArray rows = book.value("rows").toArray();
        const auto cell = [&](int r, int c) { return rows.at(r).toArray().at(c).toVariant(); };
        QCOMPARE(book.value("name").toString(), QStringLiteral("0042 - Ján"));
        QCOMPARE(cell(4, 2).toString(), QStringLiteral("03/2024"));
        QCOMPARE(cell(4, 4).toDouble(), 21.0);
        QCOMPARE(cell(36, 0).toString(), QStringLiteral("Pi"));
        QCOMPARE(cell(36, 8).toString(), secsToString(28800));
        QCOMPARE(cell(38, 0).toString(), QStringLiteral("Ne"));
        QCOMPARE(cell(38, 1).toString(), QStringLiteral("31."));
        QCOMPARE(cell(39, 1).toString(), QStringLiteral("spolu dní:"));
        QCOMPARE(cell(46, 6).toDouble(), 1.0);
        QCOMPARE(cell(53, 7).toString(), secsToString(7200));
        QCOMPARE(cell(58, 1).toString(), QStringLiteral("Vypracoval"));
        const QJsonArray grey = book.value("grey").toArray();
        QVERIFY(grey.at(38).toBool() && grey.at(37).toBool());
        QVERIFY(!grey.at(36).toBool());

        const QString none = dir.filePath(QStringLiteral("dochadzka_042024.xls"));
        QCOMPARE(writeMonthAttenXls(1, QStringLiteral("x"), QDate(2024, 4, 1), false, none),
                 MonthExportResult::NoMonthFund);
        QVERIFY(!QFile::exists(none));
        QCOMPARE(writeMonthAttenXls(1, QStringLiteral("x"), QDate(2024, 3, 1), false,
                                    dir.filePath(QStringLiteral("no/such/dir/x.xls"))),
                 MonthExportResult::SaveFailed);
    }

    // In each language the holidays have one code, the same in the column mark, the fund
    // captions and the summary lines.
    void holidaysHaveACodeOfTheirOwn_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("code");
        QTest::newRow("Slovak") << "sk" << "SV";
        QTest::newRow("English") << "en" << "PH";
        QTest::newRow("German") << "de" << "FT";
    }

    void holidaysHaveACodeOfTheirOwn()
    {
        QFETCH(QString, language);
        QFETCH(QString, code);
        QTranslator translator;
        if (language != QLatin1String("sk")) {
            QVERIFY(translator.load(QStringLiteral("tarvo_%1").arg(language), QStringLiteral(":/translations")));
            QCoreApplication::installTranslator(&translator);
        }
        const auto untranslate = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        QVERIFY(exec(db, "REPLACE INTO atten_month (uid, month, fond, workDays, totalSaldo) VALUES (1, 202403, 604800, 21, 7200)"));
        const QString file = dir.filePath(QStringLiteral("holidays_%1.xls").arg(language));
        QCOMPARE(writeMonthAttenXls(1, QStringLiteral("0042 - Ján"), QDate(2024, 3, 1), false, file), MonthExportResult::Saved);
        keepWorkbooks({file});
        const QJsonArray rows = readBack(file).value("rows").toArray();
        const auto cell = [&](int r, int c) { return rows.at(r).toArray().at(c).toString(); };
        QCOMPARE(cell(5, 12), code);
        const QRegularExpression word(QStringLiteral("(^|[^\\w])%1($|[^\\w])").arg(QRegularExpression::escape(code)));
        // "Prac.dní+…", "hod.+…"; "odpracované hod. + …", "… + D + L", "predpísané prac. hodiny + …" (31 days).
        for (const auto &[r, c] : QList<std::pair<int, int>>{{3, 7}, {3, 8}, {48, 1}, {51, 1}, {52, 1}})
            QVERIFY2(cell(r, c).contains(word),
                     qPrintable(QStringLiteral("%1,%2: %3").arg(r).arg(c).arg(cell(r, c))));
        // The leave and doctor marks stand in the summary line as in their columns.
        QVERIFY2(cell(51, 1).endsWith(QStringLiteral("+ %1 + %2").arg(cell(5, 11), cell(5, 13))), qPrintable(cell(51, 1)));
    }

    // The form's button: an empty file answer writes nothing; a month without a fund and a
    // written file are reported. The person is named as the person combo lists him.
    void formButton()
    {
        RecordingUiServices ui;
        const quint16 level = Tarvo::debugLevel();
        Tarvo::setDebugLevel(1);
        static QStringList debugLines;
        static QtMessageHandler previous = nullptr;
        debugLines.clear();
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &m) {
            if (type == QtDebugMsg)
                debugLines << m;
            else if (previous)
                previous(type, context, m);
        });
        const auto restore = qScopeGuard([&] {
            qInstallMessageHandler(previous);
            Tarvo::setDebugLevel(level);
        });
        const auto counted = [] { return debugLines.filter(QRegularExpression(QStringLiteral("^rec\\. count="))).size(); };
        FormDochMesPrehlad form(nullptr, nullptr, nullptr,
                                {{QStringLiteral("person"), 1u}, {QStringLiteral("month"), QStringLiteral("03 / 2024")}});
        form.init();
        QVERIFY(form.findChild<QWidget *>(QStringLiteral("butExportXls"))->isEnabled());
        form.on_butExportXls_clicked();
        QVERIFY(ui.messages.isEmpty());
        // Without the setting stored: XLSX, as the settings page shows it.
        QVERIFY2(ui.saveStartPaths.last().endsWith(QStringLiteral("/dochadzka_032024.xlsx")), qPrintable(ui.saveStartPaths.last()));

        const QString file = dir.filePath(QStringLiteral("form.xls"));
        ui.fileAnswers << file;
        form.on_butExportXls_clicked();
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("Export mesačnej dochádzky prebehol úspešne. \n ")});
        QCOMPARE(counted(), 1);
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.read(4), QByteArray("\xD0\xCF\x11\xE0", 4));
        QCOMPARE(readBack(file).value("rows").toArray().at(1).toArray().at(0).toString(),
                 QStringLiteral("0042 - Ing. Ján Nov/ák:[Veľmi]-dlhé-priezvisko PhD."));
        // With the XLSX setting a ".xls" name still gets an XLS file; an ".xlsx" name gets XLSX.
        form.exportUseXLSX = true;
        ui.fileAnswers << dir.filePath(QStringLiteral("form2.xls")) << dir.filePath(QStringLiteral("form3.xlsx"));
        form.on_butExportXls_clicked();
        form.on_butExportXls_clicked();
        QVERIFY(ui.saveStartPaths.last().endsWith(QStringLiteral("/dochadzka_032024.xlsx")));
        QCOMPARE(readBack(dir.filePath(QStringLiteral("form2.xls"))).value("name").toString(),
                 QStringLiteral("0042 - Ing. Ján NovákVeľmi-dlhé"));
        QFile x(dir.filePath(QStringLiteral("form3.xlsx")));
        QVERIFY(x.open(QIODevice::ReadOnly));
        QCOMPARE(x.read(2), QByteArray("PK"));
        form.exportUseXLSX = false;

        ui.clear();
        debugLines.clear();
        form.findChild<QComboBox *>(QStringLiteral("comboMonth"))->setCurrentText(QStringLiteral("04 / 2024"));
        ui.fileAnswers << dir.filePath(QStringLiteral("april.xls"));
        form.on_butExportXls_clicked();
        QCOMPARE(ui.messages.value(0).icon, QMessageBox::Critical);
        QCOMPARE(ui.messages.value(0).text,
                 QStringLiteral("Export dochádzky  nie je možné vytvoriť. \nNie je určený pracovný fond."));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("april.xls"))));
        QCOMPARE(counted(), 0);
    }
};

QTEST_MAIN(TestMonthExport)
#include "tst_monthexport.moc"
