/*
 * Checks people on their way from a workbook file through the import preview into the database,
 * and back out as a workbook, QR images or a PDF. Test workbooks are laid out as JSON cells and
 * built by a Python script, which also reads exported files back, so the program's own reader is
 * not the only judge. Some tests call read() or PeopleImporter directly; others click through
 * FormLudia while RecordingUiServices supplies file names and collects messages. The tests share
 * one database and one temporary folder, so init() empties the tables and restores the
 * administrator before a test runs.
 */
#include "currentadmin.h"
#include "dialogimportpeople.h"
#include "formludia.h"
#include "globaldefaults.h"
#include "keptprints.h"
#include "peopleimporter.h"
#include "peoplerepository.h"
#include "peopleworkbook.h"
#include "programlanguage.h"
#include "programstate.h"
#include "rptengine.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "timehelpers.h"
#include "ui_dialogimportpeople.h"
#include "ui_dialogimppeoplelastwarning.h"
#include "ui_formludia.h"
#include "uiservices.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTimer>
#include <QSqlError>
#include <QGroupBox>
#include <QMetaMethod>
#include <QtTest>

using namespace PeopleWorkbook;

namespace {

// Text and number cells are kept apart by their key, because the reader treats them differently:
// n(0) in the ID column asks for an automatic number, while s("0") stays the ID 0.
QJsonValue s(const QString &t) { return QJsonObject{{QStringLiteral("s"), t}}; }
QJsonValue n(double v) { return QJsonObject{{QStringLiteral("n"), v}}; }

// Built from headers(), so the row follows the language in use; returned by value, which lets
// badFiles() spoil a single title in its own copy.
QJsonArray headerRow()
{
    QJsonArray row;
    for (const QString &h : headers())
        row << s(h);
    return row;
}

// A row of 17 cells from (column, cell) pairs.
QJsonArray row(const QList<QPair<int, QJsonValue>> &cells)
{
    // The row starts as ColumnCount nulls, so a column the caller does not name becomes an empty
    // cell, and the pairs may come in any order. If a column is given twice, the later pair wins.
    QJsonArray r;
    for (int c = 0; c < ColumnCount; ++c)
        r << QJsonValue(QJsonValue::Null);
    for (const auto &cell : cells)
        r[cell.first] = cell.second;
    return r;
}

QString python()
{
    return QStringLiteral("/usr/bin/python3");
}

// The source folder comes from the environment variable TARVO_SOURCE_DIR, which has to be set for
// the run; otherwise the path starts at the file system's root and the script is not found there.
QString script()
{
    return QString::fromLocal8Bit(qgetenv("TARVO_SOURCE_DIR")) + QStringLiteral("/tarvo/people/tests/workbooks.py");
}

// Writes the layout as JSON next to the target, for example rules.xls.json for rules.xls, and lets
// the script turn it into the workbook. No format is passed, only the target's name. Returns false
// when the layout cannot be opened or the script ends with an error, whose text goes to the test
// log.
bool writeBook(const QString &file, const QJsonArray &rows, const QString &sheet = QStringLiteral("Tarvo - people"))
{
    const QString layout = file + QStringLiteral(".json");
    QFile f(layout);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QJsonDocument(QJsonObject{{QStringLiteral("sheets"),
                                       QJsonArray{QJsonObject{{QStringLiteral("name"), sheet}, {QStringLiteral("rows"), rows}}}}})
                .toJson());
    // Closing flushes the JSON to disk; the script is another process and would otherwise see an
    // empty or partial layout.
    f.close();
    QProcess p;
    p.start(python(), {script(), QStringLiteral("write"), layout, file});
    p.waitForFinished(60000);
    if (p.exitCode() != 0)
        qWarning() << p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Returns the sheets as objects with "name" and "rows". Output that is not valid JSON gives an
// empty array, so callers check the number of sheets before they index into it.
QJsonArray readBook(const QString &file)
{
    QProcess p;
    p.start(python(), {script(), QStringLiteral("read"), file});
    p.waitForFinished(60000);
    if (p.exitCode() != 0)
        qWarning() << p.readAllStandardError();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object().value(QStringLiteral("sheets")).toArray();
}

// Gives back standard output only. A tool that prints nothing yields an empty string, which then
// fails the caller's comparison.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Runs on the default connection, like text() below, and not on the fixture's m_db member. The
// values in binds fill the question marks of the statement in order.
bool exec(const QString &sql, const QVariantList &binds = {})
{
    QSqlDatabase d = QSqlDatabase::database();
    return TestDb::exec(d, sql, binds);
}

QString text(const QString &sql)
{
    QSqlQuery q;
    return q.exec(sql) && q.next() ? q.value(0).toString() : QStringLiteral("<none>");
}

// The reader puts the current date in place of a missing or invalid begin date, so the expected
// value has to be computed in the same dd.MM.yyyy form.
QString today()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

// Runs `act` on the modal dialog of type T once it is shown (the caller may process events first).
template<typename T, typename F>
void whenModal(QObject *context, F act, int tries = 1000)
{
    // Must be called before the click that opens the dialog, because a modal dialog blocks the
    // caller until it closes; the zero timer then fires inside the dialog's own event loop. While
    // another widget, or none, is modal it queues itself again, up to 1000 times by default, and
    // then gives up silently. Callers therefore set a flag inside `act` and check it afterwards.
    QTimer::singleShot(0, context, [context, act, tries]() {
        if (auto *d = qobject_cast<T *>(QApplication::activeModalWidget()))
            act(d);
        else if (tries > 0)
            whenModal<T>(context, act, tries - 1);
    });
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row, with init() before every
// run.
class TestPeopleWorkbook : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void readerRules_data();
    void readerRules();
    void badFiles_data();
    void badFiles();
    void importThroughTheForm();
    void previewEditing();
    void repeatedNumberRefused();
    void restrictedImport();
    void importMarksForRecalculation();
    void failedRowsKeepTheNewNames();
    void importMovesHomeBranch();
    void headersAgreeInEachLanguage();
    void importLinksAndPayroll_data();
    void importLinksAndPayroll();
    void exportReadBack_data();
    void exportReadBack();
    void qrFilesAndCards();

private:
    QSqlDatabase m_db;
    // Removed with its contents when the test object is destroyed. The tests share it, so each
    // uses file names of its own.
    QTemporaryDir m_dir;
};

void TestPeopleWorkbook::initTestCase()
{
    // The macro declares the connection `d`, which is kept in the member so that the schema can be
    // created on it. If this slot fails, Qt Test skips the test functions.
    TARVO_TEST_DATABASE(d, "people_workbook");
    m_db = d;
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(m_db, &err), qPrintable(err));
    QVERIFY(m_dir.isValid());
}

void TestPeopleWorkbook::init()
{
    // Link and queue tables are emptied before the people, branches and terminals they refer to.
    // The order matters wherever the schema ties them together, so a new table belongs ahead of
    // the ones it points at.
    for (const char *t : {"term_sync", "people_term", "admins_people", "brape", "bradm", "term", "people", "branches", "departs"})
        QVERIFY(exec(QStringLiteral("DELETE FROM `%1`").arg(QLatin1String(t))));
    exec(QStringLiteral("DELETE FROM `groups` WHERE gid > 2"));
    // Groups 1 and 2 are what the tests count on by number and name: 'Ranná' is gid 1 and 'Nočná'
    // is gid 2. IGNORE leaves rows that already exist as they are.
    exec(QStringLiteral("INSERT IGNORE INTO `groups` (gid, name, flexi) VALUES (1, 'Ranná', 0), (2, 'Nočná', 0)"));
    // Only these settings are reset here. A test that stores another one, such as allEverywhere,
    // has to clear it itself.
    exec(QStringLiteral("DELETE FROM vars WHERE name IN ('impPeopleCardDec', 'exportUseXLSX', 'generateQR') "
                        "OR name LIKE 'exportPam.%'"));
    exec(QStringLiteral("DELETE FROM admins WHERE aid > 1"));
    // curAdmin is global and restrictedImport() changes it, so it is rebuilt here before every
    // run; 65535 sets all sixteen low permission bits.
    curAdmin = AdminRecord();
    curAdmin.aid = 1;
    curAdmin.login = QStringLiteral("admin");
    curAdmin.status = 2;
    curAdmin.perms = 65535;
    ProgramState::setState(ProgramState::Normal);
}

void TestPeopleWorkbook::readerRules_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("xlsx (openpyxl)") << "xlsx";
    QTest::newRow("xls (xlwt)") << "xls";
}

// One sheet holds good, odd and broken cells, and both file kinds must give the same result. The
// first half describes the rows, the second states what read() makes of them.
void TestPeopleWorkbook::readerRules()
{
    QFETCH(QString, suffix);
    const QString file = m_dir.filePath(QStringLiteral("rules.") + suffix);
    QJsonArray rows{headerRow()};
    // The baseline row, mostly with numeric cells. 44197 is the spreadsheet day number of
    // 01.01.2021, and 305419896 is 0x12345678, so the card is expected as the hexadecimal text
    // 12345678.
    rows << row({{ColId, n(42)}, {ColPamId, n(1234567)}, {ColName, s("Ján")}, {ColSurname, s("Prvý")}, {ColGroup, s("Ranná")},
                 {ColCard, n(305419896)}, {ColBranch, s("Sever")}, {ColType, n(3)}, {ColBegin, n(44197)},
                 {ColPhone, n(905123456)}, {ColEmail, s(" a@b.sk ")}, {ColPassword, n(1234.9)}, {ColMeal, s("sl")}});
    // The same ID as the row above, but as text with spaces and leading zeros. The type code 12
    // has no name, the day number 1500 is not accepted as a begin date, and 31 February does not
    // exist.
    rows << row({{ColId, s(" 0042 ")}, {ColPamId, s("P-2")}, {ColName, s("Eva")}, {ColCard, s("305419896")}, {ColType, n(12)},
                 {ColBegin, n(1500)}, {ColEnd, s("31.02.2021")}, {ColMeal, s(" SL ")}});
    // A fractional ID is cut to 42, which makes this the third row with that number. The dates try
    // a dotted form with spaces and a year-first form.
    rows << row({{ColId, n(42.7)}, {ColName, s("X")}, {ColBranch, s("Sever")}, {ColType, s("dohodár")},
                 {ColBegin, s("5. 3. 2021")}, {ColEnd, s("2021-03-05")}, {ColMeal, s("fp")}});
    // A numeric zero counts as no ID, so this row gets an automatic number. The slash date is not
    // understood and the meal code is unknown.
    rows << row({{ColId, n(0)}, {ColSurname, s("Auto")}, {ColBegin, s("3/5/2021")}, {ColMeal, s("x")}});
    rows << row({{ColId, s("0")}, {ColName, s("Zero")}, {ColBegin, s("31.02.2021")}});
    // A row with nothing but a title is not a person: it is left out of the rows and counted as
    // skipped.
    rows << row({{ColTitle2, s("Ing.")}});
    rows << row({{ColId, s("A12")}, {ColSurname, s("Text ID")}, {ColBegin, s("05.03.2021")}});
    QVERIFY(writeBook(file, rows));

    Lookups lookups;
    // Stands for the database's highest personal number. The IDs in the sheet are lower, so the
    // first automatic number has to be 120 + 1 = 121.
    lookups.maxPid = 120;
    lookups.groups = {QStringLiteral("Ranná")};
    ImportResult r;
    QCOMPARE(read(file, lookups, true, &r), ReadOk);
    QCOMPARE(r.rows.size(), 6);
    QCOMPARE(r.skipped, 1);
    auto cells = [&](int i) { return r.rows.at(i).cells; };
    // What happens to numeric cells depends on the column. The payroll number 1234567 is shortened
    // to six significant digits, the password 1234.9 loses its fraction, and the phone number
    // comes out empty. The e-mail address loses its surrounding spaces, and a missing end date
    // reads as open-ended.
    QCOMPARE(cells(0), QStringList({"42", "1.23457e+06", "", "Ján", "Prvý", "", "Ranná", "12345678", "Sever", "",
                                    "agentúrny zamestnanec", "01.01.2021", "neurčito", "", "a@b.sk", "1234", "SL"}));
    QCOMPARE(cells(1).mid(0, 2), QStringList({"42", "P-2"}));
    QCOMPARE(cells(1).at(ColCard), QStringLiteral("12345678"));
    // An unknown type code becomes an empty cell, whereas the type given as a word in the next row
    // passes through unchanged.
    QCOMPARE(cells(1).at(ColType), QString());
    QCOMPARE(cells(1).at(ColBegin), today());
    // An impossible date in dotted form is marked as invalid in the end column, while in the begin
    // column the current date replaces it. The year-first end date further down is not flagged but
    // read as open-ended.
    QCOMPARE(cells(1).at(ColEnd), QStringLiteral("neplatný dátum"));
    QCOMPARE(cells(1).at(ColMeal), QStringLiteral("SL"));
    QCOMPARE(cells(2).at(ColId), QStringLiteral("42"));
    QCOMPARE(cells(2).at(ColType), QStringLiteral("dohodár"));
    QCOMPARE(cells(2).at(ColBegin), QStringLiteral("05.03.2021"));
    QCOMPARE(cells(2).at(ColEnd), QStringLiteral("neurčito"));
    QCOMPARE(cells(2).at(ColMeal), QStringLiteral("FP"));
    QCOMPARE(cells(3).at(ColId), QStringLiteral("121")); // above the database's highest number
    QCOMPARE(cells(3).at(ColMeal), QStringLiteral("x"));
    QCOMPARE(cells(4).at(ColId), QStringLiteral("0"));
    QCOMPARE(cells(5).at(ColId), QStringLiteral("A12"));
    QCOMPARE(r.automaticIds, QStringList({"121"}));
    // Three rows share the ID 42 after conversion, yet it is listed once. Likewise the branch
    // Sever is used twice and reported once as new, and the group Ranná is not reported because
    // the lookups already hold it.
    QCOMPARE(r.repeatedIds, QStringList({"42"}));
    QCOMPARE(r.newBranches, QStringList({"Sever"}));
    QVERIFY(r.newGroups.isEmpty());
    // The positions count people from 1 below the header, not sheet rows. The rows with the
    // replaced begin date have the indexes 1, 3 and 4, which gives 2, 4 and 5.
    QCOMPARE(r.statusText(), QStringLiteral("Dátum \"Zam. od\" na riadku: 2, 4, 5 nie je vyplnený alebo je neplatný. Použil sa aktuálny dátum."));

    // Decimal cards off: a number cell is no card.
    ImportResult plain;
    QCOMPARE(read(file, lookups, false, &plain), ReadOk);
    QCOMPARE(plain.rows.at(0).cells.at(ColCard), QString());
    // With decimal cards off the same digits given as text are taken as the card itself, without
    // conversion to hexadecimal.
    QCOMPARE(plain.rows.at(1).cells.at(ColCard), QStringLiteral("305419896"));
}

void TestPeopleWorkbook::badFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    // The message names the title found and then the one expected. The second case differs only in
    // its first letter, which shows that titles are compared with regard to case.
    QTest::newRow("header") << "header" << "Importovaný súbor nemá správny formát. \nNezhodný stĺpec: Typ (očakáva sa: Typ PP)";
    QTest::newRow("lower-case header") << "lower" << "Importovaný súbor nemá správny formát. \nNezhodný stĺpec: meno (očakáva sa: Meno)";
    QTest::newRow("not a workbook") << "junk" << "XLS súbor pre import sa nepodarilo načítať!";
}

void TestPeopleWorkbook::badFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QString file = m_dir.filePath(QStringLiteral("bad-%1.xlsx").arg(kind));
    QJsonArray head = headerRow();
    if (kind == QLatin1String("header"))
        head[ColType] = s("Typ");
    if (kind == QLatin1String("lower"))
        head[ColName] = s("meno");
    if (kind == QLatin1String("junk")) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The QFile is closed when it leaves this block, so the content is on disk before the form
        // opens the file.
        f.write("not a workbook");
    } else {
        // A usable person follows the bad header, so the zero count at the end shows that the
        // header alone stops the import.
        QVERIFY(writeBook(file, {head, row({{ColId, n(5)}, {ColName, s("A")}})}));
    }
    FormLudia form;
    form.init();
    // fileAnswers takes the place of the file dialog, and the messages the form would show are
    // collected for comparison.
    RecordingUiServices ui;
    ui.fileAnswers = {file};
    form.form()->tButimport->click();
    QCOMPARE(ui.texts(), QStringList({message}));
    QCOMPARE(text(QStringLiteral("SELECT COUNT(*) FROM people")), QStringLiteral("0"));
}

void TestPeopleWorkbook::importThroughTheForm()
{
    // An existing person with columns the workbook does not carry, a deleted person, and a higher
    // number already stored.
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin, access, description, lastCalc, "
                                "creator, admin, rsBegin, rsText, authstr) VALUES (1, 130, 'Old', 'Meno', 1, 0, 1, 'poznámka', "
                                "777, 0, 1, 1000, 'MD', PASSWORD('keep'))")));
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin) VALUES (2, 131, '<anonym>', "
                                "'<anonym>', 0, 0), (3, 120, 'H', 'H', 1, 0)")));
    const QString file = m_dir.filePath(QStringLiteral("import.xlsx"));
    QJsonArray rows{headerRow()};
    // An update of person 130 that also brings a group the database does not have, so the preview
    // should list one new group.
    rows << row({{ColId, n(130)}, {ColName, s("Nové")}, {ColSurname, s("Meno")}, {ColGroup, s("Nová skupina")},
                 {ColBegin, s("01.02.2024")}, {ColEnd, s("31.12.2024")}, {ColMeal, s("FP")}});
    rows << row({{ColName, s("Prvý")}, {ColSurname, s("Auto")}, {ColBranch, s("Juh")}, {ColDepart, s("Sklad")},
                 {ColBegin, s("01.02.2024")}, {ColPassword, s("tajne")}});
    // An explicit number higher than any stored one, placed after the first row without an ID.
    // Automatic numbers must stay clear of it: the highest stored is 131, the highest in the file
    // is 135, so the two blank rows get 136 and 137.
    rows << row({{ColId, n(135)}, {ColName, s("Druhý")}, {ColSurname, s("Explicit")}, {ColBegin, s("01.02.2024")}});
    rows << row({{ColName, s("Tretí")}, {ColSurname, s("Auto")}, {ColBegin, s("01.02.2024")}});
    rows << row({{ColId, n(131)}, {ColName, s("Späť")}, {ColSurname, s("Obnovený")}, {ColBegin, s("01.02.2024")}});
    QVERIFY(writeBook(file, rows));

    FormLudia form;
    form.init();
    // The spy has to exist before the click, since it records only signals emitted after it was
    // connected.
    QSignalSpy calc(&form, &FormLudia::needCalculateAttendance);
    RecordingUiServices ui;
    ui.fileAnswers = {file};
    // Set only in the innermost handler, so it proves that both the preview and the last warning
    // really appeared.
    bool confirmed = false;
    whenModal<DialogImportPeople>(this, [&](DialogImportPeople *dlg) {
        QVERIFY(!dlg->form()->labelYellow->isHidden());
        QCOMPARE(dlg->form()->listNewGroupsW->count(), 1);
        QVERIFY(!dlg->form()->butSetGroup->isEnabled());
        // The last warning wants the word IMPORT in capitals.
        whenModal<DialogImpPeopleLastWarning>(this, [&](DialogImpPeopleLastWarning *warning) {
            warning->form()->editImport->setText(QStringLiteral("import"));
            QVERIFY(!warning->form()->butOk->isEnabled());
            warning->form()->editImport->setText(QStringLiteral("IMPORT"));
            confirmed = true;
            warning->form()->butOk->click();
        });
        // Blocks while the last warning is open, which is why the handler for that warning is
        // queued just before.
        dlg->form()->butImport->click();
    });
    // Returns only after the preview has closed, so the local variables captured by reference in
    // the handlers are still alive while those run.
    form.form()->tButimport->click();
    QVERIFY(confirmed);
    // The existing number is announced; the deleted person's is not, and his row comes back.
    QCOMPARE(ui.messages.first().title, QStringLiteral("Import existujúceho zamestnanca!"));
    QVERIFY(ui.messages.first().text.startsWith(QStringLiteral("Zamestnanec s ID: 130 v dochádzke už existuje")));
    QCOMPARE(ui.messages.last().text,
             QStringLiteral("Import prebehol úspešne. \nPočet importovaných zamestnancov: 5 \n\nReport:\nAutomatické ID (2): 136, 137\n"));
    QCOMPARE(calc.count(), 1);
    // Only the carried columns changed, and the person is recalculated from the start (mark 0);
    // the end is the day's last second.
    QCOMPARE(text(QStringLiteral("SELECT CONCAT_WS('|', name, access, description, lastCalc, creator, admin, rsText, tom, "
                                 "authstr = PASSWORD('keep'), end = UNIX_TIMESTAMP('2025-01-01 00:00:00') - 1) FROM people WHERE pid = 130")),
             QStringLiteral("Nové|1|poznámka|0|0|1|MD|1|1|1"));
    // A group created by the import gets its remaining values by default: no flexible time, 96 in
    // days and 14401 in voucher_val.
    QCOMPARE(text(QStringLiteral("SELECT CONCAT(g.name, '|', g.flexi, '|', g.days, '|', g.voucher_val) FROM people p JOIN `groups` g "
                                 "USING(gid) WHERE pid = 130")), QStringLiteral("Nová skupina|0|96|14401"));
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(pid ORDER BY pid) FROM people WHERE surname = 'Auto'")), QStringLiteral("136,137"));
    QCOMPARE(text(QStringLiteral("SELECT CONCAT(status, name) FROM people WHERE pid = 131")), QStringLiteral("1Späť"));
    // The password from the sheet ends up hashed in authstr, and the pass column stays NULL, shown
    // here as a dash. The branch and department named in the row were created along the way,
    // otherwise the joins would find nothing.
    QCOMPARE(text(QStringLiteral("SELECT CONCAT(b.name, '|', d.name, '|', authstr = PASSWORD('tajne'), '|', IFNULL(pass, '-')) "
                                 "FROM people p JOIN branches b USING(bid) JOIN departs d USING(did) WHERE pid = 136")),
             QStringLiteral("Juh|Sklad|1|-"));
    QCOMPARE(form.importCount(), 5);
}

void TestPeopleWorkbook::previewEditing()
{
    // Declared before the dialog, as is the query, so both outlive it: the dialog receives
    // pointers to them. The model plays the role of an import already read, with three people
    // named Meno1 to Meno3.
    QStandardItemModel model(0, ColumnCount);
    for (const QString &id : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
        QList<QStandardItem *> items;
        for (int c = 0; c < ColumnCount; ++c)
            items << new QStandardItem(c == ColId ? id : c == ColName ? QStringLiteral("Meno") + id : QString());
        model.appendRow(items);
    }
    QSqlQuery query;
    DialogImportPeople d(&model, {QStringLiteral("Nová")}, {QStringLiteral("Ranná")}, {}, {}, {}, {}, employmentTypeNames(),
                         QString(), &query, {});
    // The dialog is never shown in this test. isHidden() reports the explicit hide flag and works
    // here, whereas isVisible() would be false for every widget.
    QVERIFY(d.form()->labelYellow->isHidden());
    QVERIFY(d.form()->gboxInfo->isHidden());
    // New names come before the existing ones in the list, so index 0 is Nová and index 1, used
    // below, is Ranná.
    QCOMPARE(d.form()->comboGroup->itemText(0), QStringLiteral("Nová"));
    // An edited cell turns orange; its own text again gives the row colour back.
    model.item(1, ColName)->setText(QStringLiteral("Iné"));
    // The colour follows a comparison with the text first loaded, not the mere fact of an edit:
    // typing Meno2 again into the row with ID 2 turns it white.
    QCOMPARE(model.item(1, ColName)->background().color(), DialogImportPeople::changedColor());
    model.item(1, ColName)->setText(QStringLiteral("Meno2"));
    QCOMPARE(model.item(1, ColName)->background().color(), QColor(Qt::white));
    // Values for the selected rows; the buttons follow the selection.
    QVERIFY(!d.form()->butSetGroup->isEnabled());
    d.form()->tableImport->selectRow(0);
    // Adds the third row to the selection instead of replacing it, so the bulk edit is tried on
    // rows that are not adjacent and the middle one must stay empty.
    d.form()->tableImport->selectionModel()->select(model.index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(d.form()->butSetGroup->isEnabled());
    d.form()->comboGroup->setCurrentIndex(1);
    d.form()->butSetGroup->click();
    QCOMPARE(model.item(0, ColGroup)->text(), QStringLiteral("Ranná"));
    QCOMPARE(model.item(1, ColGroup)->text(), QString());
    QCOMPARE(model.item(2, ColGroup)->text(), QStringLiteral("Ranná"));
    // Applying a value drops the selection, which disables the buttons again; the next edit
    // therefore has to select its row first.
    QVERIFY(!d.form()->butSetGroup->isEnabled());
    d.form()->tableImport->selectRow(1);
    // With the box checked the button writes the open-ended word instead of a date.
    d.form()->cbNeurcito->setChecked(true);
    d.form()->butDateEnd->click();
    QCOMPARE(model.item(1, ColEnd)->text(), QStringLiteral("neurčito"));
    // The password column shows masks only.
    auto *mask = qobject_cast<QStyledItemDelegate *>(d.form()->tableImport->itemDelegateForColumn(ColPassword));
    QVERIFY(mask);
    // The mask exists only in the view, one dot for each character: five for "tajne". The model
    // keeps the real text, which the import needs.
    QCOMPARE(mask->displayText(QStringLiteral("tajne"), QLocale()), QString(5, QChar(0x25CF)));
    // The bulk edits' frame has a bold title; its boxes do not take it over.
    QVERIFY(d.form()->groupBox_7->font().bold());
    // Child widgets normally inherit the font of their parent, so the bold title would spread to
    // the inner boxes and their buttons unless they are given a font of their own.
    for (QGroupBox *box : d.form()->groupBox_7->findChildren<QGroupBox *>())
        QVERIFY2(!box->font().bold(), qPrintable(box->objectName()));
    QVERIFY(!d.form()->butSetGroup->font().bold());
    // Signal and slots in the dialog's declared order.
    QStringList members;
    const QMetaObject *meta = d.metaObject();
    // Starting at methodOffset() leaves out what the base classes declare. name() carries no
    // signature, so the two dataChanged entries look alike. Adding or reordering a signal or slot
    // in the dialog means changing this list too.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        members << QString::fromLatin1(meta->method(i).name());
    QCOMPARE(members, QStringList({"sendSuccess", "on_butImport_clicked", "refresh", "on_butDateBegin_clicked",
                                   "on_butDateEnd_clicked", "on_butSetGroup_clicked", "on_butSetBranch_clicked",
                                   "on_butSetDepart_clicked", "on_cbNeurcito_toggled", "on_tableViewSelection",
                                   "on_butSetTypPP_clicked", "on_tbOK_clicked", "dataChanged", "dataChanged",
                                   "on_butSetTypMeal_clicked"}));
}

void TestPeopleWorkbook::repeatedNumberRefused()
{
    const QString file = m_dir.filePath(QStringLiteral("repeated.xls"));
    // The number 7 and the text "7" become the same ID. The file is refused as a whole, before the
    // preview, and not even the first of the two rows is written.
    QVERIFY(writeBook(file, {headerRow(), row({{ColId, n(7)}, {ColName, s("A")}}), row({{ColId, s("7")}, {ColName, s("B")}})}));
    FormLudia form;
    form.init();
    RecordingUiServices ui;
    ui.fileAnswers = {file};
    form.form()->tButimport->click();
    QCOMPARE(ui.texts(), QStringList({QStringLiteral("ID 7 sa v importnom súbore opakuje, import nebol vykonaný.")}));
    QCOMPARE(text(QStringLiteral("SELECT COUNT(*) FROM people")), QStringLiteral("0"));
}

void TestPeopleWorkbook::restrictedImport()
{
    // Administrator 5 is linked to person 10 only. He may update that person and add new ones, but
    // person 11 belongs to someone else.
    QVERIFY(exec(QStringLiteral("INSERT INTO admins (aid, login, mail, status, perms) VALUES (5, 'veduci', 'v@example.com', 2, 8)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin) VALUES (1, 10, 'Môj', 'M', 1, 0), "
                                "(2, 11, 'Cudzí', 'C', 1, 0)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO admins_people (aid, uid) VALUES (5, 1)")));
    curAdmin.aid = 5;
    curAdmin.status = 2;
    curAdmin.perms = 8;
    PeopleImporter importer(5);
    // Builds a row the way the reader delivers it: one string per column, dates already in dotted
    // form and the open end written as a word.
    auto line = [](const QString &id, const QString &name) {
        QStringList r(ColumnCount);
        r[ColId] = id;
        r[ColName] = name;
        r[ColBegin] = QStringLiteral("01.01.2024");
        r[ColEnd] = QStringLiteral("neurčito");
        return r;
    };
    const PeopleImporter::Outcome out = importer.write({line("10", "Zmenený"), line("11", "Prepísaný"), line("12", "Nový")}, {}, {}, {});
    QCOMPARE(out.written, 2);
    // The refused person is reported by number and does not stop the rest: the row after him is
    // still written.
    QCOMPARE(out.refused, QStringList({"11"}));
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(name ORDER BY pid) FROM people")), QStringLiteral("Zmenený,Cudzí,Nový"));
    // The new person 12 is linked to the administrator who imported him; without that link he
    // could not reach him under his own limits.
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(p.pid ORDER BY p.pid) FROM admins_people ap JOIN people p USING(uid) "
                                 "WHERE aid = 5")), QStringLiteral("10,12"));
}

namespace {
// The columns not set here, among them branch and department, stay empty strings, which the
// importer takes as not filled in.
QStringList importLine(const QString &id, const QString &name, const QString &group = QString())
{
    QStringList r(ColumnCount);
    r[ColId] = id;
    r[ColName] = name;
    r[ColGroup] = group;
    r[ColBegin] = QStringLiteral("01.01.2024");
    r[ColEnd] = QStringLiteral("neurčito");
    return r;
}
} // namespace

// An imported person whose group, begin or end may have changed is recalculated from the
// start: his recalculation mark is cleared; a new person starts without one.
void TestPeopleWorkbook::importMarksForRecalculation()
{
    // Starts with the current time as the mark, so the expected 0 can only come from the import.
    // The person also moves from group 1 to group 2.
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin, gid, lastCalc) VALUES "
                                "(1, 10, 'Starý', 'S', 1, 0, 1, UNIX_TIMESTAMP())")));
    const PeopleImporter::Outcome out
        = PeopleImporter(1).write({importLine("10", "Starý", "Nočná"), importLine("11", "Nový", "Ranná")}, {}, {}, {});
    QCOMPARE(out.written, 2);
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(pid, ':', gid, ':', lastCalc) ORDER BY pid) FROM people")),
             QStringLiteral("10:2:0,11:1:0"));
}

// Each row is written on its own: rows the database refuses are not counted, the rows before them
// stay written, and the new group, branch and department stay created.
void TestPeopleWorkbook::failedRowsKeepTheNewNames()
{
    // The trigger makes the database itself refuse one row: 10 passes, 11 raises an error.
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER t_block_people BEFORE INSERT ON people FOR EACH ROW "
                                "BEGIN IF NEW.pid > 10 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'blocked'; END IF; END")));
    const PeopleImporter::Outcome out
        = PeopleImporter(1).write({importLine("10", "Prvý", "Nová"), importLine("11", "Druhý", "Nová")}, {QStringLiteral("Nová")},
                                  {QStringLiteral("Nové stredisko")}, {QStringLiteral("Nové zaradenie")});
    // Dropped before the first comparison, because a failed one leaves the function at once and
    // the trigger would then block inserts in later tests.
    exec(QStringLiteral("DROP TRIGGER t_block_people"));
    QCOMPARE(out.written, 1);
    QVERIFY(out.notCreated.isEmpty());
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(p.pid, ':', g.name)) FROM people p JOIN `groups` g USING(gid)")),
             QStringLiteral("10:Nová"));
    // Two counts written side by side: one branch and one department, not eleven.
    QCOMPARE(text(QStringLiteral("SELECT CONCAT((SELECT COUNT(*) FROM branches), (SELECT COUNT(*) FROM departs))")),
             QStringLiteral("11"));
}

// A person moved to another home branch leaves the old one and its terminal; an administrator of
// both branches keeps him; a person whose branch cell is empty keeps his links.
void TestPeopleWorkbook::importMovesHomeBranch()
{
    // Both people start in branch 1 with its terminal and the same administrator, who also looks
    // after branch 2. Only the first is moved, so the second shows what must stay untouched.
    QVERIFY(exec(QStringLiteral("INSERT INTO branches (bid, name) VALUES (1, 'Sever'), (2, 'Juh')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO term (tid, mac, name, status, bid, flags) VALUES (1, 'm1', 'T1', 1, 1, 0), "
                                "(2, 'm2', 'T2', 1, 2, 0)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO admins (aid, login, mail, status, perms) VALUES (3, 'oba', 'o@example.com', 2, 8)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO bradm (bid, aid) VALUES (1, 3), (2, 3)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin, bid) VALUES "
                                "(1, 10, 'Presunutý', 'P', 1, 0, 1), (2, 11, 'Zostáva', 'Z', 1, 0, 1)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO brape (bid, uid) VALUES (1, 1), (1, 2)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO people_term (tid, uid) VALUES (1, 1), (1, 2)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO admins_people (aid, uid) VALUES (3, 1), (3, 2)")));
    QStringList moved = importLine("10", "Presunutý");
    moved[ColBranch] = QStringLiteral("Juh");
    const PeopleImporter::Outcome out = PeopleImporter(1).write({moved, importLine("11", "Zostáva")}, {}, {}, {});
    QCOMPARE(out.written, 2);
    // One template serves the three link tables: %1 is the column to show and %2 the table, and
    // the result lists it next to the personal number.
    const QString links = QStringLiteral("SELECT GROUP_CONCAT(CONCAT(p.pid, ':', x.%1) ORDER BY p.pid, x.%1) FROM %2 x "
                                         "JOIN people p USING(uid)");
    // The empty branch cell clears the home branch of person 11, shown as a dash, yet the queries
    // below still find his links to branch 1, its terminal and the administrator.
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(pid, ':', IFNULL(bid, '-')) ORDER BY pid) FROM people")),
             QStringLiteral("10:2,11:-"));
    QCOMPARE(text(links.arg("bid", "brape")), QStringLiteral("10:2,11:1"));
    QCOMPARE(text(links.arg("tid", "people_term")), QStringLiteral("10:2,11:1"));
    QCOMPARE(text(links.arg("aid", "admins_people")), QStringLiteral("10:3,11:3"));
}

// The header row the export writes is the one the import expects, in each language.
void TestPeopleWorkbook::headersAgreeInEachLanguage()
{
    for (const char *language : {"sk", "en", "de"}) {
        // The language applies while this object lives, so each pass of the loop compares the
        // titles within one language.
        const ProgramLanguage shown(QString::fromLatin1(language));
        QVERIFY(shown.loaded());
        QCOMPARE(headers().size(), int(ColumnCount));
        QCOMPARE(headers(), readHeaders());
    }
}

void TestPeopleWorkbook::importLinksAndPayroll_data()
{
    QTest::addColumn<bool>("everywhere");
    QTest::addColumn<QString>("brape");
    QTest::addColumn<QString>("terms");
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("admins");
    // Expected links are written as branch, terminal or administrator, a colon and the personal
    // number. The queue entry 1Ipeople_term:10 is terminal 1, type I, table people_term, person
    // 10.
    QTest::newRow("own branch") << false << "1:10,1:11,1:14,2:12" << "1:10,1:11,1:14,2:12"
                                << "1Ipeople_term:10,1Ipeople_term:11,1Ipeople_term:14,2Ipeople_term:12" << "3:10,3:11,3:14";
    // New people are linked to both branches and also to terminal 3, which has no branch. Person
    // 10 is only updated, so he joins just his own branch, and the queue holds no entries for
    // terminal 3.
    QTest::newRow("everyone everywhere") << true << "1:10,1:11,1:12,1:14,2:11,2:12,2:14"
                                         << "1:10,1:11,1:12,1:14,2:11,2:12,2:14,3:11,3:12,3:14"
                                         << "1Ipeople_term:10,1Ipeople_term:11,1Ipeople_term:12,1Ipeople_term:14,"
                                            "2Ipeople_term:11,2Ipeople_term:12,2Ipeople_term:14"
                                         << "3:10,3:11,3:12,3:14";
}

// New people join the payroll selection and their branch (with its terminals and administrators),
// or every branch and the terminals for everyone; an updated person joins his branch; a row the
// database refuses and a row without a number leave no trace.
void TestPeopleWorkbook::importLinksAndPayroll()
{
    QFETCH(bool, everywhere);
    // init() leaves this setting in place, so the row stored by the first data set would still be
    // there when the second one inserts its own.
    QVERIFY(exec(QStringLiteral("DELETE FROM vars WHERE name = 'allEverywhere'")));
    QVERIFY(exec(QStringLiteral("INSERT INTO vars (name, value) VALUES ('exportPam.mzdy.active', '1'), "
                                "('exportPam.mzdy.selPeople', '5'), ('allEverywhere', ?)"), {int(everywhere)}));
    QVERIFY(exec(QStringLiteral("INSERT INTO branches (bid, name) VALUES (1, 'Sever'), (2, 'Juh')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO term (tid, mac, name, status, bid, flags) VALUES (1, 'm1', 'T1', 1, 1, 0), "
                                "(2, 'm2', 'T2', 1, 2, 0), (3, 'm3', 'T3', 1, NULL, 2)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO admins (aid, login, mail, status, perms) VALUES (3, 'sever', 's@example.com', 2, 8)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO bradm (bid, aid) VALUES (1, 3)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin) VALUES (1, 10, 'Starý', 'S', 1, 0)")));
    auto line = [](const QString &id, const QString &surname, const QString &branch) {
        QStringList r(ColumnCount);
        r[ColId] = id;
        r[ColName] = QStringLiteral("Meno");
        r[ColSurname] = surname;
        r[ColBranch] = branch;
        r[ColBegin] = QStringLiteral("01.01.2024");
        r[ColEnd] = QStringLiteral("neurčito");
        return r;
    };
    // Six rows, four written: 13 has a surname of 200 characters, which the database refuses, and
    // "x" is not a number. Both stand between good rows, so the last row also shows that the
    // import goes on after them.
    const PeopleImporter::Outcome out = PeopleImporter(1).write(
        {line("10", "Zmenený", "Sever"), line("11", "Nový", "Sever"), line("12", "Južný", "Juh"),
         line("13", QString(200, QLatin1Char('x')), "Sever"), line("x", "Bez čísla", "Sever"), line("14", "Tretí", "Sever")},
        {}, {}, {});
    QCOMPARE(out.written, 4);
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(pid, ':', surname, ':', IFNULL(bid, '-')) ORDER BY pid) FROM people")),
             QStringLiteral("10:Zmenený:1,11:Nový:1,12:Južný:2,14:Tretí:1"));
    // The new numbers are added behind the 5 already selected. Person 10 is missing because he was
    // updated, not added, and 13 because he was not written.
    QCOMPARE(text(QStringLiteral("SELECT value FROM vars WHERE name = 'exportPam.mzdy.selPeople'")), QStringLiteral("5,11,12,14"));
    const QString perBranch = QStringLiteral("SELECT GROUP_CONCAT(CONCAT(x.%1, ':', p.pid) ORDER BY x.%1, p.pid) FROM %2 x "
                                             "JOIN people p USING(uid)");
    // QTEST compares with the named column of the current data row, so the same queries serve both
    // settings.
    QTEST(text(perBranch.arg("bid", "brape")), "brape");
    QTEST(text(perBranch.arg("tid", "people_term")), "terms");
    QTEST(text(perBranch.arg("aid", "admins_people")), "admins");
    // The terminals' queue: every person joining a terminal, once.
    QTEST(text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(s.tid, s.type, s.ref, ':', p.pid) ORDER BY s.tid, p.pid) FROM term_sync s "
                              "JOIN people p ON p.uid = s.ref_id")), "queue");
}

void TestPeopleWorkbook::exportReadBack_data()
{
    QTest::addColumn<bool>("xlsx");
    QTest::addColumn<bool>("cardDecimal");
    // Each file kind is paired with one card format, so two runs cover both values of both
    // settings.
    QTest::newRow("xlsx, read by openpyxl") << true << true;
    QTest::newRow("xls, read by xlrd") << false << false;
}

void TestPeopleWorkbook::exportReadBack()
{
    QFETCH(bool, xlsx);
    QFETCH(bool, cardDecimal);
    QVERIFY(exec(QStringLiteral("INSERT INTO vars (name, value) VALUES ('exportUseXLSX', ?), ('impPeopleCardDec', ?)"),
                 {int(xlsx), int(cardDecimal)}));
    QVERIFY(exec(QStringLiteral("INSERT INTO branches (bid, name) VALUES (3, 'Sever')")));
    // The people are stored out of order and one is deleted (status 0). The export has to sort by
    // personal number, giving 3 and then 20, and leave out number 9. FFFFFFFF is the largest
    // 32-bit card and would show an overflow in the decimal form.
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin, end, gid, card, bid, type, tom) VALUES "
                                "(1, 20, 'Zuzana', 'Druhá', 1, UNIX_TIMESTAMP('2024-01-01'), NULL, 1, 'FFFFFFFF', 3, 2, 1), "
                                "(2, 3, 'Adam', 'Prvý', 1, UNIX_TIMESTAMP('2024-01-01'), UNIX_TIMESTAMP('2030-06-30 23:59:59'), "
                                "NULL, NULL, NULL, 1, 0), (3, 9, 'Zmazaný', 'X', 0, 0, NULL, NULL, NULL, NULL, 0, 2)")));
    FormLudia form;
    form.init();
    RecordingUiServices ui;
    // The kind follows the setting, not the name's suffix.
    const QString file = m_dir.filePath(xlsx ? QStringLiteral("export.xlsx") : QStringLiteral("export.xls"));
    ui.fileAnswers = {file};
    form.doExportPeople();
    QCOMPARE(ui.texts(), QStringList({QStringLiteral("Export prebehol úspešne. \n Počet zapísaných záznamov: 2\n") + QDir::toNativeSeparators(file)}));
    // Keeps a copy under a name of its own, since the temporary folder disappears with the test
    // object.
    TestPrints::keep(file, QStringLiteral("people.") + QFileInfo(file).suffix());
    const QJsonArray sheets = readBook(file);
    QCOMPARE(sheets.size(), 2);
    const QJsonArray people = sheets.at(0).toObject().value(QStringLiteral("rows")).toArray();
    QCOMPARE(sheets.at(0).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Tarvo - people"));
    QStringList head;
    for (const QJsonValue &v : people.at(0).toArray())
        head << v.toString();
    QCOMPARE(head, headers());
    // The header and two people; the deleted one adds no row.
    QCOMPARE(people.size(), 3);
    const QJsonArray first = people.at(1).toArray(), second = people.at(2).toArray();
    QCOMPARE(first.at(ColId).toDouble(), 3.0); // ordered by personal number
    // The stored end is the day's last second, and it must come out as that same day, not the next
    // one.
    QCOMPARE(first.at(ColEnd).toString(), tsToDateString(quint32(QDateTime(QDate(2030, 6, 30), QTime(23, 59, 59)).toSecsSinceEpoch())));
    QCOMPARE(first.at(ColMeal).toString(), QStringLiteral("SL"));
    QCOMPARE(second.at(ColName).toString(), QStringLiteral("Zuzana"));
    QCOMPARE(second.at(ColGroup).toString(), QStringLiteral("Ranná"));
    QCOMPARE(second.at(ColBranch).toString(), QStringLiteral("Sever"));
    QCOMPARE(second.at(ColType).toDouble(), 2.0);
    QCOMPARE(second.at(ColEnd).toString(), QStringLiteral("neurčito"));
    QCOMPARE(second.at(ColMeal).toString(), QStringLiteral("FP"));
    // The decimal card is written as text, ten digits long, so no spreadsheet number format can
    // change it.
    QCOMPARE(second.at(ColCard).toString(), cardDecimal ? QStringLiteral("4294967295") : QStringLiteral("FFFFFFFF"));
    const QJsonArray legend = sheets.at(1).toObject().value(QStringLiteral("rows")).toArray();
    QCOMPARE(sheets.at(1).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Typ PP"));
    // The second sheet explains the numeric type codes used on the first; the last of its nine
    // rows has SZČO in the second column.
    QCOMPARE(legend.size(), 9);
    QCOMPARE(legend.at(8).toArray().at(1).toString(), QStringLiteral("SZČO"));
    // The export reads back through the import's reader.
    ImportResult back;
    // Closes the circle: the decimal card returns as FFFFFFFF, and the type exported as the number
    // 2 comes back as its name. The same card setting has to be used in both directions.
    QCOMPARE(read(file, Lookups(), cardDecimal, &back), ReadOk);
    QCOMPARE(back.rows.at(1).cells.at(ColCard), QStringLiteral("FFFFFFFF"));
    QCOMPARE(back.rows.at(1).cells.at(ColType), QStringLiteral("brigádnik"));
}

void TestPeopleWorkbook::qrFilesAndCards()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO vars (name, value) VALUES ('generateQR', '2')")));
    // One person has a payroll number with a space in it; the other has none and carries a slash
    // in the surname, which cannot stand in a file name.
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, pamId, name, surname, status, begin) VALUES "
                                "(1, 7, 'A 12', 'Ján', 'Novák', 1, 0), (2, 8, NULL, 'Eva', 'Malá/Veľká', 1, 0)")));
    FormLudia form;
    form.init();
    QVERIFY(!form.form()->tButPrintQRCards->isHidden());
    const QString dir = m_dir.filePath(QStringLiteral("qr"));
    QVERIFY(QDir().mkpath(dir));
    RecordingUiServices ui;
    ui.fileAnswers = {dir};
    // The export button follows the checked action, so this choice has to come before the click.
    form.form()->actQRcodes->setChecked(true);
    form.form()->tButExport->click();
    QCOMPARE(ui.texts(), QStringList({QStringLiteral("Export dokončený, bolo vygenerovaných 2 QR kódov")}));
    QStringList files = QDir(dir).entryList(QDir::Files, QDir::Name);
    // A name is built from the personal number padded to ten digits, an underscore and the payroll
    // number if there is one, then a dash, the surname and the first name. The slash turns into an
    // underscore.
    QCOMPARE(files, QStringList({"0000000007_A 12-Novák Ján.png", "0000000008-Malá_Veľká Eva.png"}));
    const QString codes = run(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), dir + QLatin1Char('/') + files.first()});
    QStringList decoded = codes.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One image holds two codes that differ in the last field, 0 or 1. They are sorted because the
    // order in which the tool finds them is not part of the check.
    decoded.sort();
    QCOMPARE(decoded, QStringList({"0|0000000007|A 12|0", "0|0000000007|A 12|1"}));

    // The panel's image of the current person, saved by hand.
    ui.clear();
    const QString single = m_dir.filePath(QStringLiteral("single.png"));
    ui.fileAnswers = {single};
    form.form()->butSaveQR->click();
    QCOMPARE(ui.texts(), QStringList({QStringLiteral("QR kód bol uložený do súboru %1").arg(single)}));
    const QString one = run(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), single});
    QVERIFY2(one.contains(QStringLiteral("|0000000008")), qPrintable(one)); // the first row: Malá/Veľká Eva

    // A folder that cannot be written: failures are told apart from written files.
    ui.clear();
    // The folder does not exist and the export does not create it, so both images fail and the
    // message counts them separately from the written ones.
    ui.fileAnswers = {m_dir.filePath(QStringLiteral("missing/folder"))};
    form.doExportQRcodes();
    QCOMPARE(ui.messages.last().text, QStringLiteral("Export dokončený, bolo vygenerovaných 0 QR kódov, 2 sa nepodarilo uložiť."));

    // The QR card print of the listed people, rendered to PDF.
    RptEngine *engine = form.prepareQRCards(false);
    QVERIFY(engine);
    const QString pdf = m_dir.filePath(QStringLiteral("cards.pdf"));
    QVERIFY(engine->printToPdf(pdf));
    delete engine;
    const QString printed = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(printed.contains(QStringLiteral("PRÍCHOD")) && printed.contains(QStringLiteral("ODCHOD")), qPrintable(printed));
    QVERIFY(printed.contains(QStringLiteral("Ján Novák")));
    QVERIFY(printed.contains(QStringLiteral("A 12")));
    QVERIFY(printed.contains(QStringLiteral("0008")));
    // The document's title names the cards, not the template.
    QVERIFY2(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Title:\\s+QR karty\\n"))),
             qPrintable(run(QStringLiteral("pdfinfo"), {pdf})));
}

// Provides main() with an application object, which the forms and dialogs need before any widget
// is created. The moc file is included below because the test class with Q_OBJECT is declared in
// this source file and not in a header.
QTEST_MAIN(TestPeopleWorkbook)
#include "tst_peopleworkbook.moc"
