// The catering menu page's outputs in the real main window, offscreen, on the private MariaDB:
// the monthly prints (pdftotext), the monthly workbooks (read back by xlrd), the issue list of
// a day and the list of who ordered a menu item.
#include "cateringwindow.h"
#include "keptprints.h"
#include "menuplugininterface.h"
#include "schemasetup.h"
#include "uiservices.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtMath>
#include <QToolButton>

using namespace TestDb;

using namespace CateringWindow;

namespace {

// Waits up to 30 s for pdftotext, whose "-" argument sends the text to standard output. If the
// tool can't start or runs out of time, a plain sentence comes back instead of the text. Checks
// for expected words then fail and show it, but a check that a word is absent would pass on it, so
// pair such a check with a positive one.
QString pdfText(const QString &pdf)
{
    TestPrints::keep(pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return QStringLiteral("pdftotext failed");
    // One blank between words, whatever the layout put there.
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// The title a PDF reader shows.
QString pdfTitle(const QString &pdf)
{
    // pdfinfo prints one "Name: value" pair per line. With no such line, or when the tool does not
    // finish, the result is empty, so a comparison with the expected title fails.
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(30000))
        return QString();
    // MultilineOption lets ^ and $ match at each line of the output; without it the pattern would
    // find the title only on the very first line.
    static const QRegularExpression title(QStringLiteral("^Title:\\s*(.*)$"), QRegularExpression::MultilineOption);
    return title.match(QString::fromUtf8(p.readAllStandardOutput())).captured(1).trimmed();
}

// The first sheet of a workbook as xlrd (XLS) or openpyxl (XLSX) reads it.
QJsonObject firstSheet(const QString &path)
{
    // The fixed system path wins over whichever python3 comes first in PATH. The script path
    // starts with TARVO_SOURCE_DIR, so that variable must hold the source root when the test runs.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
    QProcess p;
    p.start(python, {qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/libs/sheets/tests/dump_workbook.py"), path});
    // A failed run returns an object holding just "error" with the script's standard error. The
    // cell readers below find no cells in it, so a caller that wants the reason has to look at
    // "error" itself.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QJsonObject{{QStringLiteral("error"), QString::fromUtf8(p.readAllStandardError())}};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object().value(QStringLiteral("sheets")).toArray().first().toObject();
}

QJsonValue cellValue(const QJsonObject &sheet, int row, int col)
{
    return sheet.value(QStringLiteral("cells")).toObject().value(QStringLiteral("%1,%2").arg(row).arg(col)).toObject().value(QStringLiteral("value"));
}

// Uses the same key as cellValue and gives an empty string when the cell or its format isn't
// there.
QString cellFormat(const QJsonObject &sheet, int row, int col)
{
    return sheet.value(QStringLiteral("cells")).toObject().value(QStringLiteral("%1,%2").arg(row).arg(col)).toObject()
        .value(QStringLiteral("fmt")).toObject().value(QStringLiteral("numFormat")).toString();
}

} // namespace

// The tests share one database and one window and run in the order of their declaration, so each
// sets the mode and branch it needs and puts back what it changed. In menu mode the monthly
// outputs cover the people of the chosen branch; in orders mode they cover the single person
// chosen in comboBoxPeople.
class TestCateringPrints : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    // Receives every PDF and workbook the tests write; the directory is deleted together with the
    // test object.
    QTemporaryDir m_out;
    QSqlDatabase m_db;
    // Stands in for message boxes and file dialogs: tests queue paths in fileAnswers and read the
    // boxes shown from messages.
    RecordingUiServices *m_ui = nullptr;
    TarvoWindow *m_window = nullptr;
    // The three days that carry orders, set once in initTestCase. m_tileDay is the one with a tile
    // on the page, and month() takes its month from it.
    QDate m_tileDay, m_first, m_last;

    // Opens the page the way a user does, through the plugin's menu, and returns null if the
    // plugin, its menu or the page isn't there. The class is compared by its meta-object name, so
    // the page's header isn't needed; that is also why the tests reach its methods through
    // invokeMethod.
    QWidget *menuPage()
    {
        MenuPluginInterface *p = catering(m_window);
        auto *menu = p ? qobject_cast<QMenu *>(p->widget()) : nullptr;
        for (QAction *a : menu ? menu->actions() : QList<QAction *>())
            if (a->text() == QLatin1String("Menu"))
                a->trigger();
        QWidget *c = m_window->centralWidget();
        return c && c->metaObject()->className() == QByteArray("MenuWidget") ? c : nullptr;
    }

    // Clicks the real switch button, so the page's own handling of the change runs. The page must
    // not be null.
    void setMode(QWidget *page, bool orders)
    {
        page->findChild<QToolButton *>(orders ? QStringLiteral("butOrdersSwitch") : QStringLiteral("butMenuSwitch"))->click();
    }

    // An empty name picks the first entry, which stands for all branches. A name that isn't in the
    // box gives index -1, which leaves nothing selected.
    void selectBranch(QWidget *page, const QString &name)
    {
        auto *box = page->findChild<QComboBox *>(QStringLiteral("comboBoxBranches"));
        box->setCurrentIndex(name.isEmpty() ? 0 : box->findText(name));
    }

    // Decides what the next click on the monthly button produces: a workbook or a print.
    void setOutput(QWidget *page, bool workbook)
    {
        page->findChild<QAction *>(workbook ? QStringLiteral("actionExportToXLS") : QStringLiteral("actionPrintToPrinter"))->trigger();
    }

    // Builds text such as "<month name> 2024" with the month name in its standalone form, taken
    // from the default locale. m_tileDay always lies in the month the page shows, even when the
    // week crosses into another month.
    QString month() const
    {
        return QLocale().standaloneMonthName(m_tileDay.month(), QLocale::LongFormat) + QLatin1Char(' ') + QString::number(m_tileDay.year());
    }

    // The blank is a plain one. pdfText turns no-break spaces into plain blanks as well, so the
    // comparison holds whichever kind the print uses.
    QString money(const QString &amount) const { return amount + QStringLiteral(" €"); }

    // Changes the administrator of the running plugin without a new window. Tests call menuPage()
    // afterwards to work with the page under the new rights, and must return to administrator 1
    // when done.
    void setAdmin(int aid)
    {
        catering(m_window)->setOptions({{QStringLiteral("adminID"), aid}, {QStringLiteral("adminState"), 2},
                                        {QStringLiteral("programState"), 1}, {QStringLiteral("readOnly"), false},
                                        {QStringLiteral("companyName"), QStringLiteral("Firma")}});
    }

private slots:
    void initTestCase()
    {
        // Comes before any window exists, and the ini file that names the test database is later
        // written to this same directory.
        WindowTest::useDataDirectory(m_data.path());
        m_ui = new RecordingUiServices;
        m_db = TestDb::create(QStringLiteral("cateringprints"), QStringLiteral("cateringprints"));
        if (!m_db.isOpen()) {
            // Without a database the whole test is skipped, unless the environment insists on one;
            // then it fails with the reason.
            if (TestDb::mustHaveDatabase())
                QFAIL(qPrintable(TestDb::lastError()));
            QSKIP("no test database");
        }
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(m_db, &error), qPrintable(error));
        QVERIFY(WindowTest::writeIni(m_data.path(), TestDb::databaseName(QStringLiteral("cateringprints"))));
        // The page opens on the week of today; its month is the month of that week's Thursday.
        // The orders lie on three days of that month: its first, a day of the shown week that is
        // neither the first nor the last (Thursday, or Friday and Wednesday when Thursday is
        // one of them), and its last.
        const QDate today = QDate::currentDate();
        // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a Sunday gives 4 - 7 = -3 and
        // goes back to the Thursday of the same week.
        const QDate thursday = today.addDays(4 - today.dayOfWeek());
        m_first = QDate(thursday.year(), thursday.month(), 1);
        m_last = m_first.addMonths(1).addDays(-1);
        // Thursday the 1st gives Friday the 2nd, and Thursday the 31st gives Wednesday the 30th.
        // Either way the day stays in the same week and month, and the three days differ, which
        // the per-day checks depend on.
        m_tileDay = thursday == m_first ? thursday.addDays(1) : thursday == m_last ? thursday.addDays(-1) : thursday;

        QVERIFY(exec(m_db, "INSERT INTO branches (bid, name) VALUES (7, 'Žilina'), (8, 'Nitra')"));
        QVERIFY(exec(m_db, "UPDATE admins SET status = 2 WHERE aid = 1"));
        QVERIFY(exec(m_db, "INSERT INTO admins (aid, login, name, status) VALUES (5, 'jozo', 'Jozo', 2)"));
        // Administrator 5 gets branch 7 here and just person 1 further down, although people 1, 2
        // and 4 belong to that branch. The last test relies on this difference.
        QVERIFY(exec(m_db, "INSERT INTO bradm (bid, aid) VALUES (7, 5)"));
        // Eva and Karol have no pamId, so their printed rows go straight from the ID to the name.
        // Karol gets no orders and serves as the empty case.
        QVERIFY(exec(m_db, "INSERT INTO people (uid, pid, pamId, name, surname, status, `begin`) VALUES "
                           "(1, 11, 'P11', 'Jana', 'Nová', 1, 0), (2, 12, 'P12', 'Peter', 'Malý', 1, 0), (3, 13, NULL, 'Eva', 'Stará', 1, 0), "
                           "(4, 14, NULL, 'Karol', 'Tichý', 1, 0)"));
        QVERIFY(exec(m_db, "INSERT INTO admins_people (aid, uid) VALUES (5, 1)"));
        QVERIFY(exec(m_db, "INSERT INTO brape (bid, uid) VALUES (7, 1), (7, 2), (8, 3), (7, 4)"));
        QVERIFY(exec(m_db, "INSERT INTO cat_suppliers (supplierID, name, deadline, shortcut, daysto) VALUES (2, 'Jedáleň', '10:00', 'JD', 1)"));
        QVERIFY(exec(m_db, "INSERT INTO cat_supplierbranch (supplierID, bid) VALUES (2, NULL)"));
        QVERIFY(exec(m_db, "INSERT INTO cat_foods (foodID, typeID, supplierID, name, price) VALUES "
                           "(10, 2, 2, 'Guláš', 4.20), (13, 2, 2, 'Buchty', 2.00)"));
        // Orderable 200 costs 3.50 while its food is listed at 4.20, so the sums show which price
        // is used: two portions make 7.00, not 8.40. Orderable 203 lies one day before the month,
        // and its price of 9.00 occurs nowhere else.
        QVERIFY(exec(m_db, "INSERT INTO cat_orderables (orderableID, foodID, segmentID, bid, date, position, price, locked) VALUES "
                           "(200, 10, 1, NULL, ?, 1, 3.50, 1), (201, 10, 1, NULL, ?, 1, 4.20, 1), (202, 13, 1, NULL, ?, 2, 2.00, 1), "
                           "(203, 10, 1, NULL, ?, 1, 9.00, 1)",
                     {m_first, m_tileDay, m_last, m_first.addDays(-1)}));
        // Within the month Jana has 2 × 3.50 + 4.20 + 2.00 = 13.20 for 4 portions, Peter 3 × 4.20
        // = 12.60 for 3, and Eva 2.00 for 1: together 8 portions and 27.80. Changing a quantity or
        // price here changes the expected numbers in all the tests below.
        QVERIFY(exec(m_db, "INSERT INTO cat_orders (orderableID, uid, quantity, ordered, delivered) VALUES "
                           "(200, 1, 2, 'admin', ?), (201, 1, 1, NULL, NULL), (202, 1, 1, NULL, NULL), (203, 1, 5, NULL, NULL), "
                           "(201, 2, 3, NULL, NULL), (202, 3, 1, NULL, NULL)",
                     {QDateTime(m_first, QTime(11, 30))}));

        // The language "sk" is what the Slovak captions expected below depend on.
        m_window = new TarvoWindow(QStringLiteral("sk"));
        // The window's administrator 1 looks after every person and branch.
        QVERIFY(exec(m_db, "INSERT INTO admins_people (aid, uid) SELECT 1, uid FROM people"));
        // Both assignments are in place before the window starts, so administrator 1 has full
        // rights from the first page on.
        QVERIFY(exec(m_db, "INSERT INTO bradm (bid, aid) SELECT bid, 1 FROM branches"));
        WindowTest::prepare(m_window, 1);
        QVERIFY(WindowTest::start(m_window));
        m_window->resize(1280, 800);
        QVERIFY(catering(m_window));
    }

    void cleanupTestCase()
    {
        // The window goes first, so the recorder still exists while the window is torn down. After
        // a skipped start the window pointer is still null, and deleting null does nothing.
        delete m_window;
        delete m_ui;
    }

    void monthlyButtonAndItsMenu()
    {
        QWidget *page = menuPage();
        QVERIFY(page);
        auto *button = page->findChild<QToolButton *>(QStringLiteral("toolButtonMonthly"));
        QVERIFY(button && button->menu());
        QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);
        auto *printer = page->findChild<QAction *>(QStringLiteral("actionPrintToPrinter"));
        auto *workbook = page->findChild<QAction *>(QStringLiteral("actionExportToXLS"));
        // Compares the whole list, so an added, removed or reordered entry fails here.
        QCOMPARE(button->menu()->actions(), (QList<QAction *>{printer, workbook}));
        QVERIFY(printer->isChecked() && !workbook->isChecked());
        // Choosing one output must clear the other, as the two entries exclude each other.
        workbook->trigger();
        QVERIFY(!printer->isChecked() && workbook->isChecked());
        // Returns to printing, the choice checked at the start of this test.
        printer->trigger();
        setMode(page, false);
        QCOMPARE(button->text(), QStringLiteral("Mesačný výpis objednávok: ") + month());
        setMode(page, true);
        QCOMPARE(button->text(), QStringLiteral("Mesačný výpis obj. stravy: ") + month());
    }

    void monthlyPrints()
    {
        QWidget *page = menuPage();
        setMode(page, false);
        selectBranch(page, QString());
        const QString branchPdf = m_out.filePath(QStringLiteral("branch.pdf"));
        bool ok = false;
        // invokeMethod itself returns whether a method with this signature was found and called;
        // the method's own result arrives in ok. Both need a check.
        QVERIFY(QMetaObject::invokeMethod(page, "printMonthly", Q_RETURN_ARG(bool, ok), Q_ARG(QString, branchPdf)));
        QVERIFY(ok);
        QString text = pdfText(branchPdf);
        // Everybody's month: the order of the month before is left out; totals of portions and money.
        QVERIFY2(text.contains(QStringLiteral("Mesačný výpis objednávok zamestnancov ") + month() + QLatin1Char(' ')), qPrintable(text));
        // Titled as the report, the print time labelled.
        QCOMPARE(pdfTitle(branchPdf), QStringLiteral("Mesačný výpis objednávok zamestnancov – ") + month());
        QVERIFY2(text.contains(QStringLiteral("Vytlačené: ")), qPrintable(text));
        // Each string is a whole table row: ID, pamId if there is one, surname and name, portions,
        // amount. The last is the totals row, 4 + 3 + 1 = 8 portions and 13.20 + 12.60 + 2.00 =
        // 27.80.
        for (const QString &part : {QStringLiteral("11 P11 Nová Jana 4 ") + money("13.20"), QStringLiteral("12 P12 Malý Peter 3 ") + money("12.60"),
                                    QStringLiteral("13 Stará Eva 1 ") + money("2.00"), QStringLiteral("8 ") + money("27.80")})
            QVERIFY2(text.contains(part), qPrintable(part + QLatin1String(" | ") + text));

        // A branch: its text in the header, its members only.
        selectBranch(page, QStringLiteral("Žilina"));
        // Writes to the same path as before. The branch name after the month tells the new print
        // from the first one, where a blank follows the month.
        QVERIFY(QMetaObject::invokeMethod(page, "printMonthly", Q_RETURN_ARG(bool, ok), Q_ARG(QString, branchPdf)));
        text = pdfText(branchPdf);
        QVERIFY2(text.contains(month() + QStringLiteral(", Žilina")), qPrintable(text));
        // Jana and Peter make 4 + 3 = 7 portions and 13.20 + 12.60 = 25.80; Eva belongs to Nitra
        // and drops out.
        QVERIFY2(text.contains(QStringLiteral("7 ") + money("25.80")) && !text.contains(QStringLiteral("Stará")), qPrintable(text));
        // A member of the chosen branch without any order still gets a row, with zeros.
        QVERIFY2(text.contains(QStringLiteral("14 Tichý Karol 0 ") + money("0.00")), qPrintable(text));

        // One person: two lines per order, the price and the line amount with two decimals.
        selectBranch(page, QString());
        setMode(page, true);
        auto *people = page->findChild<QComboBox *>(QStringLiteral("comboBoxPeople"));
        // personRow takes the uid, not the ID shown in the box: uid 1 appears as "[11] Nová Jana".
        people->setCurrentIndex(personRow(people, 1));
        const QString personPdf = m_out.filePath(QStringLiteral("person.pdf"));
        QVERIFY(QMetaObject::invokeMethod(page, "printMonthly", Q_RETURN_ARG(bool, ok), Q_ARG(QString, personPdf)));
        QVERIFY(ok);
        text = pdfText(personPdf);
        QCOMPARE(pdfTitle(personPdf), QStringLiteral("Mesačný výpis objednanej stravy – ") + month() + QStringLiteral(", ID: ") + people->currentText());
        QVERIFY2(text.contains(QStringLiteral("Mesačný výpis objednanej stravy - ") + month() + QStringLiteral(", ID: ") + people->currentText()),
                 qPrintable(text));
        // The order of the first day shows its unit price 3.50, who ordered it, its delivery time
        // and the line amount 2 × 3.50 = 7.00. 13.20 is the month's total.
        for (const QString &part : {m_first.toString(QStringLiteral("dd. MM. yyyy")), money("3.50"), QStringLiteral("admin"),
                                    m_first.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 11:30:00"), money("7.00"),
                                    money("13.20"), QStringLiteral("Buchty")})
            QVERIFY2(text.contains(part), qPrintable(part + QLatin1String(" | ") + text));
        // 9.00 is the price of the order from the month before, so finding it would mean that the
        // month's lower bound is wrong.
        QVERIFY(!text.contains(money("9.00")));
    }

    void monthlyWorkbooks()
    {
        QWidget *page = menuPage();
        setMode(page, false);
        selectBranch(page, QString());
        setOutput(page, true);
        auto *button = page->findChild<QToolButton *>(QStringLiteral("toolButtonMonthly"));

        // Cancelled: nothing written, nothing said, the button stays usable.
        m_ui->clear();
        // No file answer is queued, so the click behaves like a file dialog closed without a
        // choice.
        button->click();
        QVERIFY(m_ui->messages.isEmpty());
        QVERIFY(button->isEnabled());

        const QString overview = m_out.filePath(QStringLiteral("mesacny_prehlad_objednavok.xls"));
        m_ui->fileAnswers = {overview};
        button->click();
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.first().icon, QMessageBox::Information);
        QCOMPARE(m_ui->messages.first().title, QStringLiteral("Tarvo - Mesačný výpis objednávok zamestnancov"));
        QJsonObject sheet = firstSheet(overview);
        QVERIFY2(!sheet.contains(QStringLiteral("error")), qPrintable(sheet.value(QStringLiteral("error")).toString()));
        QCOMPARE(sheet.value(QStringLiteral("name")).toString(), QStringLiteral("Mesačný výpis objednávok"));
        QCOMPARE(cellValue(sheet, 0, 0).toString(), QStringLiteral(" Mesačný výpis objednávok zamestnancov - ") + month());
        // Merges read as first row, last row, first column, last column, ends included: here rows
        // 0 to 1 across columns 0 to 4.
        QVERIFY(sheet.value(QStringLiteral("merges")).toArray().contains(QStringLiteral("0,1,0,4")));
        QCOMPARE(cellValue(sheet, 3, 0).toString(), QStringLiteral("Stredisko:"));
        QCOMPARE(cellValue(sheet, 3, 1).toString(), page->findChild<QComboBox *>(QStringLiteral("comboBoxBranches"))->currentText());
        QCOMPARE(cellValue(sheet, 7, 3).toString(), QStringLiteral("Počet objednávok"));
        // Three people in rows 8 to 10, numbers kept as numbers, totals in row 13, footer in 19.
        QCOMPARE(cellValue(sheet, 8, 0).toString(), QStringLiteral("11"));
        QCOMPARE(cellValue(sheet, 8, 2).toString(), QStringLiteral("Nová Jana"));
        QCOMPARE(cellValue(sheet, 8, 3).toDouble(), 4.0);
        // QCOMPARE compares doubles with a small tolerance, which is enough for a single person's
        // amount.
        QCOMPARE(cellValue(sheet, 8, 4).toDouble(), 13.2);
        QCOMPARE(cellFormat(sheet, 8, 4), QStringLiteral("#0.00 €"));
        QCOMPARE(cellValue(sheet, 10, 2).toString(), QStringLiteral("Stará Eva"));
        QCOMPARE(cellValue(sheet, 13, 3).toDouble(), 8.0);
        // Compared with == and not QCOMPARE, which would let a tiny binary remainder from adding
        // up prices pass.
        QVERIFY(cellValue(sheet, 13, 4).toDouble() == 27.8);  // whole cents
        QCOMPARE(cellValue(sheet, 19, 1).toString(), QStringLiteral("Zelvano Tarvo"));
        QVERIFY(sheet.value(QStringLiteral("merges")).toArray().contains(QStringLiteral("19,19,3,4")));
        // Just the whole part of the width is compared, so a fraction in the width read back
        // doesn't matter.
        QCOMPARE(qFloor(sheet.value(QStringLiteral("colWidths")).toObject().value(QStringLiteral("2")).toDouble()), 45);
        QCOMPARE(sheet.value(QStringLiteral("rowHeights")).toObject().value(QStringLiteral("5")).toDouble(), 6.0);

        // One person's listing: the person in the title, the total from price × quantity.
        setMode(page, true);
        auto *people = page->findChild<QComboBox *>(QStringLiteral("comboBoxPeople"));
        people->setCurrentIndex(personRow(people, 1));
        const QString listing = m_out.filePath(QStringLiteral("mesacny_vypis_objednanej_stravy.xls"));
        m_ui->clear();
        m_ui->fileAnswers = {listing};
        button->click();
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.first().title, QStringLiteral("Tarvo - Mesačný výpis objednanej stravy"));
        sheet = firstSheet(listing);
        QCOMPARE(cellValue(sheet, 0, 0).toString(), QStringLiteral(" Mesačný výpis objednanej stravy - ") + month() + QStringLiteral(", ID: [11] Nová Jana"));
        QVERIFY(sheet.value(QStringLiteral("merges")).toArray().contains(QStringLiteral("0,1,0,7")));
        QCOMPARE(cellValue(sheet, 3, 5).toString(), QStringLiteral("C. celkom"));
        QCOMPARE(cellValue(sheet, 4, 0).toString(), m_first.toString(QStringLiteral("dd. MM. yyyy")));
        // Prices and amounts are number cells, while the quantity in the next column is text:
        // toString() would give an empty string for a number.
        QCOMPARE(cellValue(sheet, 4, 3).toDouble(), 3.5);
        QCOMPARE(cellValue(sheet, 4, 4).toString(), QStringLiteral("2"));
        QCOMPARE(cellValue(sheet, 4, 5).toDouble(), 7.0);
        QCOMPARE(cellValue(sheet, 4, 7).toString(), m_first.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 11:30:00"));
        // Orders start in row 4 and the total stands two rows below the last possible order row: 4
        // + 3 orders + 2 = 9. The footer follows six rows later, in row 15.
        QCOMPARE(cellValue(sheet, 9, 0).toString(), QStringLiteral("Cena celkom:"));
        QVERIFY(cellValue(sheet, 9, 3).toDouble() == 13.2);  // under the prices, beside "Cena celkom:"
        // Must be Undefined, not 0: the amount column has no cell at all in the total row.
        QVERIFY(cellValue(sheet, 9, 5).isUndefined());
        QCOMPARE(cellValue(sheet, 15, 1).toString(), QStringLiteral("Zelvano Tarvo"));

        // A month without orders, written as XLSX where the name asks for it.
        people->setCurrentIndex(personRow(people, 4));
        const QString empty = m_out.filePath(QStringLiteral("empty.xlsx"));
        m_ui->clear();
        m_ui->fileAnswers = {empty};
        button->click();
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.first().icon, QMessageBox::Information);
        sheet = firstSheet(empty);
        QVERIFY2(cellValue(sheet, 0, 0).toString().endsWith(QStringLiteral(", ID: [14] Tichý Karol")), qPrintable(cellValue(sheet, 0, 0).toString()));
        QCOMPARE(cellValue(sheet, 3, 0).toString(), QStringLiteral("Dátum"));
        // With no orders the same layout gives 4 + 0 + 2 = 6 for the total and 6 + 6 = 12 for the
        // footer.
        QCOMPARE(cellValue(sheet, 6, 0).toString(), QStringLiteral("Cena celkom:"));
        QCOMPARE(cellValue(sheet, 6, 3).toDouble(), 0.0);
        // An absent cell would also read as 0.0 above; the money format shows that the total cell
        // really is there.
        QCOMPARE(cellFormat(sheet, 6, 3), QStringLiteral("#0.00 €"));
        QCOMPARE(cellValue(sheet, 12, 1).toString(), QStringLiteral("Zelvano Tarvo"));

        // A file that cannot be written is named in the failure box.
        const QString bad = m_out.filePath(QStringLiteral("missing/listing.xls"));
        m_ui->clear();
        m_ui->fileAnswers = {bad};
        button->click();
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.first().icon, QMessageBox::Critical);
        QCOMPARE(m_ui->messages.first().title, QStringLiteral("Tarvo - Mesačný výpis objednanej stravy"));
        QVERIFY(m_ui->messages.first().text.contains(bad));
        setOutput(page, false);
    }

    void issueListAndWhoOrdered()
    {
        QWidget *page = menuPage();
        setMode(page, false);
        selectBranch(page, QString());
        QWidget *tile = nullptr;
        // The tiles share one object name, so the tileDate property picks out the right one.
        for (QWidget *t : page->findChildren<QWidget *>(QStringLiteral("DayMenuWidget")))
            if (t->property("tileDate").toDate() == m_tileDay)
                tile = t;
        QVERIFY(tile);

        // Who ordered Guláš of the day: a double click on its row.
        auto *view = tile->findChild<QTableView *>(QStringLiteral("tableView"));
        QModelIndex food;
        // Matches the end of the text, as the cell may carry something in front of the food's
        // name.
        for (int r = 0; r < view->model()->rowCount(); ++r)
            if (view->model()->index(r, 0).data().toString().endsWith(QStringLiteral("Guláš")))
                food = view->model()->index(r, 0);
        QVERIFY(food.isValid());
        QList<QStringList> listed;
        QString title;
        // The dialog blocks the code that opens it, so the timer has to be set before the double
        // click. It fires inside the dialog's own event loop, reads the table and closes the
        // dialog; without the close the emit below would not return. The captured locals stay
        // alive all that time because this function is still waiting.
        QTimer::singleShot(0, this, [&]() {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            title = dialog->windowTitle();
            auto *table = dialog->findChild<QTableView *>(QStringLiteral("tableView"));
            for (int r = 0; r < table->model()->rowCount(); ++r)
                listed << QStringList{table->model()->index(r, 0).data().toString(), table->model()->index(r, 1).data().toString(),
                                      table->model()->index(r, 2).data().toString()};
            // The column headers are added after the rows, so they form the last entry of the
            // expected list.
            listed << QStringList{table->model()->headerData(0, Qt::Horizontal).toString(), table->model()->headerData(1, Qt::Horizontal).toString(),
                                  table->model()->headerData(2, Qt::Horizontal).toString()};
            dialog->close();
        });
        emit view->doubleClicked(food);
        QCOMPARE(title, QStringLiteral("Zoznam objednávok"));
        QCOMPARE(listed, (QList<QStringList>{{"11", "Jana Nová", "1"}, {"12", "Peter Malý", "3"}, {"ID", "meno", "počet"}}));

        // The issue list of the day's lunch, from the supplier order dialog.
        auto *report = tile->findChild<QAbstractButton *>(QStringLiteral("toolButtonMenuReport"));
        QVERIFY(report && report->isEnabled());
        const QString pdf = m_out.filePath(QStringLiteral("issue.pdf"));
        bool ok = false;
        // Same pattern as above: set the timer, then click. ok stays false if the dialog or its
        // button isn't found, so the check after the click fails too.
        QTimer::singleShot(0, this, [&]() {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog && dialog->findChild<QAbstractButton *>(QStringLiteral("pushButtonPrintOrders")));
            QMetaObject::invokeMethod(dialog, "printIssueList", Q_RETURN_ARG(bool, ok), Q_ARG(QString, pdf));
            dialog->close();
        });
        report->click();
        QVERIFY(ok);
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("Výpis objednávok")) && text.contains(QStringLiteral("Vytlačené: ")), qPrintable(text));
        QCOMPARE(pdfTitle(pdf), QStringLiteral("Výpis objednávok – Zoznam ku dňu: ") + m_tileDay.toString(QStringLiteral("d. M. yyyy")) +
                                    QStringLiteral(", obed"));
        QVERIFY2(text.contains(QStringLiteral("Zoznam ku dňu: ") + m_tileDay.toString(QStringLiteral("d. M. yyyy")) + QStringLiteral(", obed")),
                 qPrintable(text));
        // A row holds surname and name, the ID in brackets, the supplier's shortcut, the food and
        // the portions.
        QVERIFY2(text.contains(QStringLiteral("Malý Peter *[12] JD Guláš 3")) && text.contains(QStringLiteral("Nová Jana *[11] JD Guláš 1")),
                 qPrintable(text));

        // The supplier's order of the locked day: binding, with every portion ordered.
        const QString orderPdf = m_out.filePath(QStringLiteral("order.pdf"));
        // Cleared, so the success of the issue list can't pass for the success of this print.
        ok = false;
        QTimer::singleShot(0, this, [&]() {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog && dialog->findChild<QAbstractButton *>(QStringLiteral("pushButtonPrint")));
            QMetaObject::invokeMethod(dialog, "printOrders", Q_RETURN_ARG(bool, ok), Q_ARG(QString, orderPdf));
            dialog->close();
        });
        report->click();
        QVERIFY(ok);
        const QString order = pdfText(orderPdf);
        const QString day = m_tileDay.toString(QStringLiteral("d. M. yyyy"));
        QVERIFY2(order.contains(QStringLiteral("Objednávka")) && order.contains(QStringLiteral("Záväzná objednávka - ")) &&
                     order.contains(day + QStringLiteral(", obed: Jedáleň")) && order.contains(QStringLiteral("Položka")),
                 qPrintable(order));
        // Jana's one portion and Peter's three add up to 4.
        QVERIFY2(order.contains(QStringLiteral("Guláš 4")), qPrintable(order));

        // The person's orders of the day from the same tile in the orders mode.
        setMode(page, true);
        auto *people = page->findChild<QComboBox *>(QStringLiteral("comboBoxPeople"));
        people->setCurrentIndex(personRow(people, 1));
        const QString personPdf = m_out.filePath(QStringLiteral("personday.pdf"));
        ok = false;
        // Called on the tile and not on the page: the tile found in menu mode still serves in
        // orders mode and now reports on the chosen person.
        QVERIFY(QMetaObject::invokeMethod(tile, "printPersonReport", Q_RETURN_ARG(bool, ok), Q_ARG(QString, personPdf)));
        QVERIFY(ok);
        const QString person = pdfText(personPdf);
        QVERIFY2(person.contains(day + QStringLiteral(", obed, [11] Nová Jana")) && person.contains(QStringLiteral("Vytlačené: ")) &&
                     person.contains(QStringLiteral("Počet")),
                 qPrintable(person));
        // Jana's Buchty lie on the last day of the month, which is never the tile's day, so they
        // must not show up in a report for one day.
        QVERIFY2(person.contains(QStringLiteral("JD Guláš 1")) && !person.contains(QStringLiteral("Buchty")), qPrintable(person));
        setMode(page, false);
    }

    void outputsFollowTheAdministratorsRights()
    {
        // Jozo manages Žilina and looks after Jana only.
        setAdmin(5);
        QWidget *page = menuPage();
        setMode(page, false);
        auto *monthly = page->findChild<QToolButton *>(QStringLiteral("toolButtonMonthly"));
        auto *weekly = page->findChild<QToolButton *>(QStringLiteral("toolButtonWeekly"));
        auto *branches = page->findChild<QComboBox *>(QStringLiteral("comboBoxBranches"));
        branches->setCurrentIndex(branches->findText(QStringLiteral("Nitra")));
        // Administrator 5 doesn't manage Nitra, so both the monthly and the weekly output are
        // closed to him.
        QVERIFY(!monthly->isEnabled() && !weekly->isEnabled());
        // Starts as true, so the refusal must really write false. The call goes past the disabled
        // button and shows that the method checks the rights itself and leaves no file behind.
        bool ok = true;
        const QString pdf = m_out.filePath(QStringLiteral("refused.pdf"));
        QVERIFY(QMetaObject::invokeMethod(page, "printMonthly", Q_RETURN_ARG(bool, ok), Q_ARG(QString, pdf)));
        QVERIFY(!ok);
        QVERIFY(!QFile::exists(pdf));

        selectBranch(page, QString());
        QVERIFY(monthly->isEnabled());
        const QString all = m_out.filePath(QStringLiteral("jozo.pdf"));
        QVERIFY(QMetaObject::invokeMethod(page, "printMonthly", Q_RETURN_ARG(bool, ok), Q_ARG(QString, all)));
        QVERIFY(ok);
        const QString text = pdfText(all);
        // Peter is in Žilina too, yet he isn't assigned to this administrator, so managing the
        // branch alone doesn't bring him into the print.
        QVERIFY2(text.contains(QStringLiteral("Nová Jana")) && !text.contains(QStringLiteral("Malý")) && !text.contains(QStringLiteral("Stará")),
                 qPrintable(text));

        // The organisation name kept in the database, for outputs whose host gave none.
        QVERIFY(exec(m_db, "INSERT INTO vars (name, value) VALUES ('companyName', 'Firma s.r.o.')"));
        QString company;
        QVERIFY(QMetaObject::invokeMethod(page, "getReserveCompanyName", Q_RETURN_ARG(QString, company)));
        QCOMPARE(company, QStringLiteral("Firma s.r.o."));

        // Without an administrator nothing is printed.
        catering(m_window)->setOptions({});
        page = menuPage();
        setMode(page, false);
        QVERIFY(!page->findChild<QToolButton *>(QStringLiteral("toolButtonMonthly"))->isEnabled());
        // Gives the shared window back its usual administrator.
        setAdmin(1);
    }
};

// Creates the QApplication that the widgets need and runs the private slots, initTestCase first
// and cleanupTestCase last. The moc file is included below because the Q_OBJECT class is declared
// in this source file and not in a header.
QTEST_MAIN(TestCateringPrints)
#include "tst_cateringprints.moc"
