// The control export: the month's orders as MonthlyOverviewModel lists them, and the workbook the
// menu page writes (read back with openpyxl: cells, merges, frozen panes, hidden columns), on the
// private MariaDB with the plug-in loaded by the real main window, offscreen.
#include "cateringwindow.h"
#include "controlexport.h"
#include "keptprints.h"
#include "menuplugininterface.h"
#include "monthlyoverviewmodel.h"
#include "schemasetup.h"
#include "sheets.h"
#include "uiservices.h"
#include "windowtest.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolButton>

using namespace TestDb;

using namespace CateringWindow;

namespace {

// Dumps the first sheet: name, cells ("r,c" zero-based -> value), merges, frozen cell, hidden columns,
// the heights of rows that have one ("r" zero-based -> points).
const char *DumpScript = R"(
import json, re, sys, zipfile, openpyxl
from openpyxl.utils import column_index_from_string
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
cells = {}
for row in ws.iter_rows():
    for c in row:
        if c.value is not None:
            cells["%d,%d" % (c.row - 1, c.column - 1)] = c.value
with zipfile.ZipFile(sys.argv[1]) as z:
    found = re.search(r"<oddFooter>(.*?)</oddFooter>", z.read("xl/worksheets/sheet1.xml").decode())
footer = found.group(1).replace("&amp;", "&") if found else ""
hidden = []
for key, dim in ws.column_dimensions.items():
    if dim.hidden:
        first = dim.min or column_index_from_string(key)
        last = dim.max or first
        hidden.extend(range(first - 1, last))
heights = {str(r - 1): d.height for r, d in ws.row_dimensions.items() if d.height}
print(json.dumps({"name": ws.title, "cells": cells, "heights": heights, "merges": sorted(str(r) for r in ws.merged_cells.ranges),
                  "freeze": ws.freeze_panes, "hidden": sorted(set(hidden)),
                  "landscape": ws.page_setup.orientation, "footer": footer}))
)";

// Returns the printed JSON as an object, or an empty object when the interpreter cannot start,
// runs over the limit or exits with an error. The caller checks isEmpty() first, because at() on
// an empty object gives an empty text for any cell and would pass for a blank one.
QJsonObject dump(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(DumpScript), path});
    // The wait comes first because exitCode() means something only after the process has ended;
    // the script's error output goes to the test log.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning("%s", p.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Numbers and texts both come back as text, so a count of 3 compares with "3". The script leaves
// out cells without a value, so a blank cell gives an empty string and can be told from a written
// 0.
QString at(const QJsonObject &book, int row, int col)
{
    return book.value(QStringLiteral("cells")).toObject().value(QStringLiteral("%1,%2").arg(row).arg(col)).toVariant().toString();
}

QString cellName(int row, int col)
{
    return sheets::cellName(row, col);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and initTestCase() fills the
// database and starts the window that the first two tests use. The last two need only the dates,
// as they call ControlExport::build() with models of their own. The expected numbers in all tests
// follow from the rows inserted in initTestCase(), so a change there moves several of them.
class TestControlExport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    QSqlDatabase m_db;
    // Stands in for the user: fileAnswers holds the path the file dialog gives back, and messages
    // collects the boxes that would have been shown.
    RecordingUiServices *m_ui = nullptr;
    TarvoWindow *m_window = nullptr;
    QDate m_first;    // the month of the page's shown week
    QDate m_weekday;  // first Monday to Friday of the month
    QDate m_saturday;
    QDate m_sunday;   // a weekend day nobody ordered for

    // Opens the page the way a user does, through the plug-in's own menu, then clicks its switch
    // button. Gives null when the plug-in, its menu or the page is missing, so callers verify the
    // result before using it.
    QWidget *menuPage()
    {
        MenuPluginInterface *p = catering(m_window);
        auto *menu = p ? qobject_cast<QMenu *>(p->widget()) : nullptr;
        if (!menu)
            return nullptr;
        for (QAction *a : menu->actions())
            if (a->text() == QLatin1String("Menu"))
                a->trigger();
        QWidget *page = m_window->centralWidget();
        // The page is recognised by its meta-object's class name, so the test needs no declaration
        // of the plug-in's widget.
        if (!page || page->metaObject()->className() != QByteArray("MenuWidget"))
            return nullptr;
        page->findChild<QToolButton *>(QStringLiteral("butMenuSwitch"))->click();
        return page;
    }

private slots:
    // The order matters: the data directory is set first, then the schema, the ini file and the
    // rows follow, and the window starts last, on a complete database. A failure or skip here
    // keeps the tests from running, but cleanupTestCase() is still called.
    void initTestCase()
    {
        WindowTest::useDataDirectory(m_data.path());
        m_ui = new RecordingUiServices;
        m_db = TestDb::create(QStringLiteral("controlexport"), QStringLiteral("controlexport"));
        // Without a database the run is skipped, unless the environment insists on one; then it
        // fails with the connection error.
        if (!m_db.isOpen()) {
            if (TestDb::mustHaveDatabase())
                QFAIL(qPrintable(TestDb::lastError()));
            QSKIP("no test database");
        }
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(m_db, &error), qPrintable(error));
        QVERIFY(WindowTest::writeIni(m_data.path(), TestDb::databaseName(QStringLiteral("controlexport"))));
        const QDate today = QDate::currentDate();
        // The week belongs to the month of its Thursday. On Sunday 2 March 2025 dayOfWeek() is 7,
        // so 4 - 7 goes back three days to 27 February, and m_first is 1 February although today
        // is in March.
        const QDate thursday = today.addDays(4 - today.dayOfWeek());
        m_first = QDate(thursday.year(), thursday.month(), 1);
        // Runs until both days are found, at the latest on the 7th. In a month that starts on a
        // Sunday the weekday is the 2nd and the Saturday the 7th.
        for (QDate d = m_first; !m_weekday.isValid() || !m_saturday.isValid(); d = d.addDays(1)) {
            if (!m_weekday.isValid() && d.dayOfWeek() <= 5)
                m_weekday = d;
            if (!m_saturday.isValid() && d.dayOfWeek() == 6)
                m_saturday = d;
        }
        // The Saturday is at most the 7th, so this Sunday is at most the 8th and stays inside the
        // month.
        m_sunday = m_saturday.addDays(1);

        QVERIFY(exec(m_db, "UPDATE admins SET status = 2 WHERE aid = 1"));
        QVERIFY(exec(m_db, "INSERT INTO vars (name, value) VALUES ('companyName', 'Firma s.r.o.') "
                           "ON DUPLICATE KEY UPDATE value = VALUES(value)"));
        QVERIFY(exec(m_db, "INSERT INTO branches (bid, name) VALUES (7, 'Žilina')"));
        // The second segment doubles the columns of each day, so the tests can tell segment
        // columns from meal-type columns.
        QVERIFY(exec(m_db, "INSERT INTO cat_segments (segmentID, name, position) VALUES (2, 'Večera', 2)"));
        // Soup sorts after the main dish: columns follow the type list, not the type ids.
        QVERIFY(exec(m_db, "UPDATE cat_types SET position = 3 WHERE typeID = 1"));
        // The people cover the cases of the payroll number: NULL, "0" and empty, where the
        // personal number is shown instead, and "X1" shared by two people. The last person has
        // status 0 and must not appear.
        QVERIFY(exec(m_db, "INSERT INTO people (uid, pid, pamId, title, name, surname, title2, status, `begin`) VALUES "
                           "(1, 11, NULL, NULL, 'Jana', 'Nová', NULL, 1, 0), (2, 12, '0', NULL, 'Peter', 'Malý', NULL, 1, 0), "
                           "(3, 13, '', 'Ing.', 'Ema', 'Dlhá', 'PhD.', 1, 0), (5, 20, 'X1', NULL, 'Prvý', 'Nula', NULL, 1, 0), "
                           "(6, 21, 'X1', NULL, 'Druhý', 'Nula', NULL, 1, 0), (8, 18, NULL, NULL, 'Zmazaný', 'Preč', NULL, 0, 0)"));
        QVERIFY(exec(m_db, "INSERT INTO cat_suppliers (supplierID, name, deadline, shortcut, daysto) VALUES (2, 'Jedáleň', '10:00', 'JD', 1)"));
        // Food 20 is a main dish (type 2) and food 22 a soup (type 1); every expected count per
        // meal type rests on these two.
        QVERIFY(exec(m_db, "INSERT INTO cat_foods (foodID, typeID, supplierID, name, description, price) VALUES "
                           "(20, 2, 2, 'Guláš', '', 4.20), (22, 1, 2, 'Vývar', '', 1.10)"));
        // The dates are bound in the order of the rows: 300 and 301 are goulash and soup at the
        // weekday's lunch, 302 is soup on Saturday evening, 303 is goulash on the menu of branch
        // 7, and 304 falls on the last day of the month before.
        QVERIFY(exec(m_db, "INSERT INTO cat_orderables (orderableID, foodID, segmentID, bid, date, position, price, locked) VALUES "
                           "(300, 20, 1, NULL, ?, 1, 4.20, 1), (301, 22, 1, NULL, ?, 2, 1.10, 1), "
                           "(302, 22, 2, NULL, ?, 1, 1.10, 1), (303, 20, 1, 7, ?, 1, 4.20, 1), (304, 20, 1, NULL, ?, 1, 4.20, 1)",
                     {m_weekday, m_weekday, m_saturday, m_weekday, m_first.addDays(-1)}));
        // Jana twice the same goulash; Peter also on the branch's menu; the two people sharing a
        // payroll number stay apart; the deleted person and last month's order are left out.
        QVERIFY(exec(m_db, "INSERT INTO cat_orders (orderableID, uid, quantity) VALUES (300, 1, 1), (300, 1, 2), (302, 2, 1), "
                           "(303, 2, 1), (300, 5, 1), (300, 6, 1), (301, 3, 1), (300, 8, 5), (304, 1, 4)"));

        m_window = new TarvoWindow(QStringLiteral("sk"));
        // The window's administrator 1 looks after every person and branch.
        QVERIFY(exec(m_db, "INSERT INTO admins_people (aid, uid) SELECT 1, uid FROM people"));
        QVERIFY(exec(m_db, "INSERT INTO bradm (bid, aid) SELECT bid, 1 FROM branches"));
        // The links to people and branches are written before the start, so the administrator's
        // rights are complete when the window comes up.
        WindowTest::prepare(m_window, 1);
        QVERIFY(WindowTest::start(m_window));
    }

    // The window goes first, so the recorder outlives it. Both pointers are still null if the
    // setup stopped early, and deleting null does nothing.
    void cleanupTestCase()
    {
        delete m_window;
        delete m_ui;
    }

    // Works on the model alone, without the window. Each order is a row of its own here, so Jana's
    // two goulash orders stay two rows; adding them up is left to the workbook.
    void monthlyOverviewListsTheMonthsOrders()
    {
        MonthlyOverviewModel model(m_db);
        // The 4th, not the 1st: the model has to list the whole month around the date, including
        // orders from its first days.
        model.setDate(m_first.addDays(3));
        model.refresh();
        QStringList rows;
        for (int r = 0; r < model.rowCount(); ++r)
            rows << QStringLiteral("%1|%2|%3|%4|%5|%6")
                        .arg(model.index(r, MonthlyOverviewModel::Pid).data().toString(),
                             model.index(r, MonthlyOverviewModel::PersonName).data().toString(),
                             model.index(r, MonthlyOverviewModel::Uid).data().toString(),
                             model.index(r, MonthlyOverviewModel::Quantity).data().toString(),
                             model.index(r, MonthlyOverviewModel::SegName).data().toString(),
                             model.index(r, MonthlyOverviewModel::TypeName).data().toString());
        // Only the start of the row is compared, as the order of Jana's two rows, with quantities
        // 1 and 2, is not fixed here.
        QVERIFY(rows.at(0).startsWith(QStringLiteral("11|Nová Jana|1|")));
        QVERIFY(rows.at(1).startsWith(QStringLiteral("11|Nová Jana|1|")));
        // A payroll number "0" or empty gives way to the personal number; titles follow the name.
        QCOMPARE(rows.filter(QStringLiteral("12|Malý Peter|2|")).size(), 2);
        QCOMPARE(rows.at(4), QStringLiteral("13|Dlhá Ema Ing. PhD.|3|1|obed|Polievka"));
        // With the same payroll number, Prvý (uid 5) comes before Druhý (uid 6), which sorting by
        // name would turn round.
        QCOMPARE(rows.at(5), QStringLiteral("X1|Nula Prvý|5|1|obed|Hlavné jedlo"));
        QCOMPARE(rows.at(6), QStringLiteral("X1|Nula Druhý|6|1|obed|Hlavné jedlo"));
        // Nine orders were inserted; the deleted person's and last month's drop out, which leaves
        // seven.
        QCOMPARE(rows.size(), 7);

        // Narrows the list to the branch's own menu, leaving just Peter's order 303. Without a
        // branch that order is listed too, which is why Peter had two rows above.
        model.setBid(7);
        model.refresh();
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, MonthlyOverviewModel::Uid).data().toInt(), 2);

        // An administrator who looks after Jana only sees her; without an administrator nobody.
        QVERIFY(exec(m_db, "INSERT INTO admins (aid, login, status, perms, created, creator) VALUES (2, 'kuchar', 2, 0, 0, 0)"));
        QVERIFY(exec(m_db, "INSERT INTO admins_people (aid, uid) VALUES (2, 1)"));
        model.setBid(0);
        model.setAccess(CateringAccess::admin(m_db, 2));
        model.refresh();
        // Jana's two orders, the same two rows that opened the full list.
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(1, MonthlyOverviewModel::Uid).data().toInt(), 1);
        // This access empties the list, whereas the model on which setAccess() had not yet been
        // called listed all seven rows.
        model.setAccess(CateringAccess::none());
        model.refresh();
        QCOMPARE(model.rowCount(), 0);
    }

    // Exports four times from the page: cancelled, written, written again after the host's options
    // change, and to a path that cannot be opened. The layout is checked on the second export, and
    // the third is compared with it.
    void pageWritesTheWorkbook()
    {
        QWidget *page = menuPage();
        QVERIFY(page);
        auto *exportButton = page->findChild<QToolButton *>(QStringLiteral("toolButtonExport"));
        QVERIFY(exportButton && !exportButton->isHidden());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kontrola.xlsx"));

        // Cancelled: nothing written, nothing said.
        m_ui->clear();
        // No file answer has been set yet, which the page sees as a cancelled dialog.
        exportButton->click();
        QVERIFY(m_ui->messages.isEmpty());
        QVERIFY(!QFile::exists(path));

        m_ui->fileAnswers = {path};
        exportButton->click();
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.first().title, QStringLiteral("Tarvo - Kontrolný export stravy"));
        QCOMPARE(m_ui->messages.first().icon, QMessageBox::Information);
        TestPrints::keep(path);
        const QJsonObject book = dump(path);
        QVERIFY(!book.isEmpty());

        // Two columns for identifier and name come first, then P columns for each day, then T
        // columns of totals. N is the number of people with orders this month. In a month of 30
        // days the totals begin at column 122 and the last column is 123, counted from zero.
        const int D = m_first.daysInMonth();
        const int S = 2, T = 2, P = S * T, N = 5;
        const int totals = D * P + 2, last = D * P + T + 1;
        // Zero-based column of a day, segment and meal type, the latter two given by position in
        // their lists, not by id. For the 3rd, second segment, first type: 2 + 2 * 4 + 1 * 2 + 0 =
        // 12, which is column M.
        auto dayCol = [&](const QDate &d, int s, int t) { return 2 + (d.day() - 1) * P + s * T + t; };
        // This title is exactly 31 characters long, the most Excel allows for a sheet name, so a
        // longer one would not fit.
        QCOMPARE(book.value(QStringLiteral("name")).toString(), QStringLiteral("Tarvo - Kontrolný export stravy"));
        // Freezing at A13 keeps the twelve heading rows in view and no columns; the first employee
        // is on row index 12.
        QCOMPARE(book.value(QStringLiteral("freeze")).toString(), QStringLiteral("A13"));
        QCOMPARE(book.value(QStringLiteral("landscape")).toString(), QStringLiteral("landscape"));
        // Excel's codes for the page number and the number of pages.
        QCOMPARE(book.value(QStringLiteral("footer")).toString(), QStringLiteral("&P / &N"));
        // The month's own name, as in the monthly prints ("december", not "decembra").
        QCOMPARE(at(book, 0, 0), QStringLiteral("Kontrolný export stravy - ") +
                                     QLocale().standaloneMonthName(m_first.month(), QLocale::LongFormat) + QLatin1Char(' ') +
                                     QString::number(m_first.year()));
        QCOMPARE(at(book, 0, 3), QStringLiteral("Firma s.r.o."));
        QCOMPARE(at(book, 3, 0), QStringLiteral("Stredisko:"));
        QCOMPARE(at(book, 3, 1), QStringLiteral("- bez strediska -"));
        // The main dish stands before the soup because the setup moved the soup's position behind
        // it; the heading cells below use the same abbreviations.
        QCOMPARE(at(book, 6, 0), QStringLiteral("LEGENDA: ob-obed, Ve-Večera, H-Hlavné jedlo, P-Polievka"));
        QCOMPARE(at(book, 9, 0), QStringLiteral("ID"));
        QCOMPARE(at(book, 9, dayCol(m_weekday, 0, 0)), QString::number(m_weekday.day()) + QLatin1Char('.'));
        QCOMPARE(at(book, 10, dayCol(m_weekday, 1, 0)), QStringLiteral("Ve"));
        QCOMPARE(at(book, 11, dayCol(m_weekday, 0, 0)), QStringLiteral("H"));
        QCOMPARE(at(book, 11, dayCol(m_weekday, 0, 1)), QStringLiteral("P"));
        QCOMPARE(at(book, 9, totals), QStringLiteral("Počet"));
        const QJsonArray merges = book.value(QStringLiteral("merges")).toArray();
        // Covers the title and company blocks, the two headings that span three rows, one day, one
        // segment, the totals heading and the label of the first sum row, which with N = 5 is
        // A18:B18. Further merges in the sheet are allowed.
        for (const QString &range : {QStringLiteral("A1:C2"), cellName(0, 3) + QLatin1Char(':') + cellName(1, last),
                                     QStringLiteral("A10:A12"), QStringLiteral("B10:B12"),
                                     cellName(9, dayCol(m_weekday, 0, 0)) + QLatin1Char(':') + cellName(9, dayCol(m_weekday, 0, 0) + P - 1),
                                     cellName(10, dayCol(m_weekday, 1, 0)) + QLatin1Char(':') + cellName(10, dayCol(m_weekday, 1, 1)),
                                     cellName(9, totals) + QLatin1Char(':') + cellName(10, last),
                                     cellName(12 + N, 0) + QLatin1Char(':') + cellName(12 + N, 1)})
            QVERIFY2(merges.contains(range), qPrintable(range));

        // Employees by identifier as text, each person on a row of his own.
        QCOMPARE(at(book, 12, 0), QStringLiteral("11"));
        QCOMPARE(at(book, 12, 1), QStringLiteral("Nová Jana"));
        QCOMPARE(at(book, 13, 1), QStringLiteral("Malý Peter"));
        QCOMPARE(at(book, 14, 1), QStringLiteral("Dlhá Ema Ing. PhD."));
        QCOMPARE(at(book, 15, 0), QStringLiteral("X1"));
        QCOMPARE(at(book, 15, 1), QStringLiteral("Nula Prvý"));
        QCOMPARE(at(book, 16, 0), QStringLiteral("X1"));
        QCOMPARE(at(book, 16, 1), QStringLiteral("Nula Druhý"));
        QCOMPARE(at(book, 12, dayCol(m_weekday, 0, 0)), QStringLiteral("3"));  // two orders of one day summed
        QCOMPARE(at(book, 12, totals), QStringLiteral("3"));
        QCOMPARE(at(book, 12, totals + 1), QString());                         // no soup: blank, not 0
        QCOMPARE(at(book, 13, dayCol(m_saturday, 1, 1)), QStringLiteral("1"));
        // Peter's only main dish is the one from the branch's menu, so an export without a chosen
        // branch counts branch orders too.
        QCOMPARE(at(book, 13, totals), QStringLiteral("1"));
        QCOMPARE(at(book, 13, totals + 1), QStringLiteral("1"));
        QCOMPARE(at(book, 14, dayCol(m_weekday, 0, 1)), QStringLiteral("1"));
        QCOMPARE(at(book, 16, dayCol(m_weekday, 0, 0)), QStringLiteral("1"));

        // Day sums per meal type.
        QCOMPARE(at(book, 12 + N, 0), QStringLiteral("    Súčet za deň a segment - Hlavné jedlo :"));
        // Jana 3, Peter 1 and the two people sharing X1 one each make 6. The deleted person's 5
        // would raise it to 11.
        QCOMPARE(at(book, 12 + N, dayCol(m_weekday, 0, 0)), QStringLiteral("6"));
        // A sum stands in the first column of its segment, whatever the meal type: the soup's sum
        // is found at type position 0, although the soup orders themselves are one column to the
        // right.
        QCOMPARE(at(book, 12 + N + 1, dayCol(m_weekday, 0, 0)), QStringLiteral("1"));
        QCOMPARE(at(book, 12 + N + 1, dayCol(m_saturday, 1, 0)), QStringLiteral("1"));
        // No main dish was ordered for Saturday evening, so the sum is left blank and not written
        // as 0.
        QCOMPARE(at(book, 12 + N, dayCol(m_saturday, 1, 0)), QString());
        // With two meal types the sums end on row index 18, well above this line at N + 20;
        // sumRowsSurviveManyMealTypes() covers the case where they reach it.
        QCOMPARE(at(book, N + 20, 1), QStringLiteral("Zelvano Tarvo"));

        // The segment and meal-type headings take one line of their 12 points: hidden weekend
        // columns carry none of their text, a letter wider than its column is not broken.
        const QJsonObject heights = book.value(QStringLiteral("heights")).toObject();
        // The keys are zero-based, so these are sheet rows 11 and 12. A row without a height of
        // its own has no entry and reads as 0, which is within the limit.
        for (const char *row : {"10", "11"})
            QVERIFY2(heights.value(QLatin1String(row)).toDouble(0) <= 15.75,
                     qPrintable(QStringLiteral("row %1: %2 pt").arg(row).arg(heights.value(QLatin1String(row)).toDouble())));

        // The Saturday with an order stays, a Sunday nobody ordered for is hidden.
        const QJsonArray hidden = book.value(QStringLiteral("hidden")).toArray();
        QVERIFY(!hidden.contains(dayCol(m_saturday, 0, 0)));
        QVERIFY(!hidden.contains(dayCol(m_weekday, 0, 0)));
        // All columns of the day have to be hidden, or a strip of the empty Sunday would remain.
        for (int k = 0; k < P; ++k)
            QVERIFY(hidden.contains(dayCol(m_sunday, 0, 0) + k));

        // Without the host's organisation name the one kept in the database is written.
        catering(m_window)->setOptions(QVariantHash{{QStringLiteral("adminID"), 1}, {QStringLiteral("readOnly"), false}});
        page = menuPage();
        exportButton = page->findChild<QToolButton *>(QStringLiteral("toolButtonExport"));
        // The same path again, so the first workbook is replaced; its content is still held in
        // book for the comparison below.
        m_ui->fileAnswers = {path};
        exportButton->click();
        const QJsonObject again = dump(path);
        QCOMPARE(at(again, 0, 3), QStringLiteral("Firma s.r.o."));
        QCOMPARE(at(again, 6, 0), at(book, 6, 0));  // the legend once, as the first time

        // A file that cannot be written: the critical message names it.
        m_ui->clear();
        // The directory "chyba" does not exist in the temporary directory, so the file cannot be
        // created.
        const QString bad = dir.filePath(QStringLiteral("chyba/kontrola.xlsx"));
        m_ui->fileAnswers = {bad};
        exportButton->click();
        // The recorder was cleared just before, so this counts the failed attempt alone and not
        // the messages of the earlier exports.
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.first().icon, QMessageBox::Critical);
        QVERIFY(m_ui->messages.first().text.contains(QStringLiteral("\"%1\"").arg(bad)));
    }

    // Calls the builder directly with an order model that has no rows. With no employees the sum
    // rows move up to row index 12, right under the headings.
    void emptyMonthHidesEveryWeekend()
    {
        QStandardItemModel orders;
        ControlExport::Input input;
        input.month = m_first;
        // A segment is given as name and id, a meal type as id and name. The order of the lists is
        // the order of the columns.
        input.segments = {{QStringLiteral("obed"), 1}};
        input.types = {{2, QStringLiteral("Hlavné jedlo")}, {1, QStringLiteral("Polievka")}};
        input.orders = &orders;
        sheets::Book *book = ControlExport::build(input);
        sheets::Sheet *sheet = book->getSheet(0);
        QCOMPARE(sheet->readStr(12, 0), QStringLiteral("    Súčet za deň a segment - Hlavné jedlo :"));
        QCOMPARE(sheet->readStr(13, 0), QStringLiteral("    Súčet za deň a segment - Polievka :"));
        QCOMPARE(sheet->cellType(12, 2), sheets::CELLTYPE_BLANK);
        for (int d = 1; d <= m_first.daysInMonth(); ++d) {
            const bool weekend = m_first.addDays(d - 1).dayOfWeek() >= 6;
            // One segment with two types makes two columns a day, so the 3rd takes columns 6 and
            // 7. With no orders the hiding depends on the day of the week alone.
            QCOMPARE(sheet->colHidden(2 + (d - 1) * 2), weekend);
            QCOMPARE(sheet->colHidden(3 + (d - 1) * 2), weekend);
        }
        // The book is handed over by build() and has to be released by the caller, after the last
        // read from its sheet.
        book->release();
    }

    void sumRowsSurviveManyMealTypes()
    {
        // Nine meal types: the closing rule and the footer come below the last sum row.
        QStandardItemModel orders;
        QList<QStandardItem *> row;
        // One item for every column up to Uid, so the model columns can be used as indexes below;
        // columns not filled in stay empty.
        for (int c = 0; c <= MonthlyOverviewModel::Uid; ++c)
            row << new QStandardItem;
        row[MonthlyOverviewModel::Pid]->setText(QStringLiteral("11"));
        row[MonthlyOverviewModel::PersonName]->setText(QStringLiteral("Nová Jana"));
        // Date and numbers are set as typed values under the display role, not as text, so the
        // builder can read them as a date and integers.
        row[MonthlyOverviewModel::Date]->setData(m_weekday, Qt::DisplayRole);
        row[MonthlyOverviewModel::Quantity]->setData(2, Qt::DisplayRole);
        row[MonthlyOverviewModel::Segment]->setData(1, Qt::DisplayRole);
        // The order is for the ninth and last type, so its quantity shows up in the lowest sum
        // row.
        row[MonthlyOverviewModel::TypeID]->setData(9, Qt::DisplayRole);
        row[MonthlyOverviewModel::Uid]->setData(1, Qt::DisplayRole);
        orders.appendRow(row);
        ControlExport::Input input;
        input.month = m_first;
        input.segments = {{QStringLiteral("obed"), 1}};
        for (int t = 1; t <= 9; ++t)
            input.types.append({t, QStringLiteral("Typ %1").arg(t)});
        input.orders = &orders;
        input.created = QDateTime(m_first, QTime(8, 0));
        sheets::Book *book = ControlExport::build(input);
        sheets::Sheet *sheet = book->getSheet(0);
        const int N = 1;
        for (int t = 0; t < 9; ++t)
            QCOMPARE(sheet->readStr(12 + N + t, 0), QStringLiteral("    Súčet za deň a segment - Typ %1 :").arg(t + 1));
        // The lowest sum row is at index 21, just where N + 20 would put the closing text for one
        // employee. If the weekday is the 3rd, the sum is in column 2 + 2 * 9 = 20, while the
        // employee's own cell for type 9 is eight columns further right.
        QCOMPARE(sheet->readNum(12 + N + 8, 2 + (m_weekday.day() - 1) * 9), 2.0);  // in the first column of the day block
        // The closing rule is on row 22 and the text on row 23, both moved down by the number of
        // sum rows; the rule's cell holds a single space.
        QCOMPARE(sheet->readStr(12 + N + 9, 0), QStringLiteral(" "));
        QCOMPARE(sheet->readStr(12 + N + 10, 1), QStringLiteral("Zelvano Tarvo"));
        book->release();
    }
};

// Creates the QApplication the widgets need and runs the slots. The moc file is included because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestControlExport)
#include "tst_controlexport.moc"
