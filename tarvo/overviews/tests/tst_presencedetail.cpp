/*
 * Drives the presence dialog as a user would and compares its list, captions, printed pages and
 * workbooks with six known people in four groups. The database is filled once and shared by the
 * tests, while the signed-in administrator and the recorder of messages, file choices and opened
 * links are renewed before each run. A test makes its own dialog, sets the filters, queues a file
 * name where a file dialog will ask for one, and then presses the print button. Output is checked
 * from the written file itself: PDF text through pdftotext, workbook cells through a JSON dump.
 */
#include "currentadmin.h"
#include "formpresencedetail.h"
#include "keptprints.h"
#include "presentpeoplemodel.h"
#include "schemadatabase.h"
#include "testdatabase.h"
#include "treegroupsmodel.h"
#include "uiservices.h"
#include "workbookdump.h"
#include "ui_formpresencedetail.h"

#include <QDir>
#include <QAction>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The advanced presence view: the group choice and its caption, absent and inactive people,
// the reset, and the list printed to PDF and exported to XLS/XLSX (read back independently).
class TestPresenceDetail : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void groupChoice();
    void absentInactiveAndReset();
    void printToPdf_data();
    void printToPdf();
    void exportWorkbook_data();
    void exportWorkbook();
    void exportEdges();

private:
    // The dialog has no parent, so the caller owns it; the tests hold it in a unique_ptr.
    FormPresenceDetail *makeDialog();
    QModelIndex groupRow(FormPresenceDetail *d, const QString &name);
    void select(FormPresenceDetail *d, const QString &name, bool on = true);
    QStringList uids(FormPresenceDetail *d);
    void setXlsx(bool on);
    QSqlDatabase m_db;
    RecordingUiServices *m_ui = nullptr;
    // Files from the different tests land in this one folder, so their names must differ. It is
    // removed together with the test object.
    QTemporaryDir m_dir;
};

namespace {

// Gives an empty string when pdftotext cannot be started or runs longer than a minute, so the
// first expected text is then reported as not found.
QString pdfText(const QString &file)
{
    TestPrints::keep(file, QStringLiteral("presence-%1").arg(QFileInfo(file).fileName()));
    QProcess p;
    // The layout option keeps the columns of a table row on one text line, which the check of the
    // column captions relies on. The final dash sends the text to standard output instead of a
    // file.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!p.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

void TestPresenceDetail::initTestCase()
{
    OPEN_SCHEMA_DATABASE(m_db, "presencedetail");
    QVERIFY(m_dir.isValid());
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // 400 days back, so that Oto's employment, which ended a day ago, still has its begin before
    // its end. The seven values bound to the people insert are the begins of uids 1 to 5, Oto's
    // end, and Pavol's begin.
    const qint64 hired = now - 86400 * 400;
    QVERIFY(TestDb::exec(m_db, "INSERT INTO mastergroups (mgid, name) VALUES (1, 'Výroba')"));
    // Alfa and Beta belong to the master group Výroba, Gama and Delta to none, so both kinds of
    // group are covered. The name groups is a reserved word in MySQL 8, hence the backticks.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO `groups` (gid, name, parent, flexi) VALUES (3, 'Alfa', 1, 0), "
                               "(4, 'Beta', 1, 0), (5, 'Gama', NULL, 0), (6, 'Delta', NULL, 0)"));
    // 1-4 in (newest passage first), 5 out and no longer employed, 6 out without a passage.
    // Eva has no personal number; Jean's surname has two words.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, gid, name, surname, status, begin, end, present) VALUES "
                               "(1, 42, 3, 'Ján', 'Malý', 1, ?, NULL, 1), (2, 0, 4, 'Eva', 'Stará', 1, ?, NULL, 1), "
                               "(3, 7, 5, 'Jean', 'Van Damme', 1, ?, NULL, 1), (4, 8, 6, 'Ivan', 'Nový', 1, ?, NULL, 1), "
                               "(5, 9, 3, 'Oto', 'Preč', 1, ?, ?, 0), (6, 10, 4, 'Pavol', 'Doma', 1, ?, NULL, 0)",
                         {hired, hired, hired, hired, hired, now - 86400, hired}));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO inters (iid, name, shortcut) VALUES (500, 'Práca', 'XP')"));
    // The passages lie 60, 120, 180 and 240 seconds back for uids 1 to 4, which makes the expected
    // order 1, 2, 3, 4 unambiguous. Each id equals the uid of its person, and the update below
    // depends on that.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO inters_data (id, uid, iid, type, `date`, created) VALUES "
                               "(1, 1, 500, 1, ?, 0), (2, 2, 500, 1, ?, 0), (3, 3, 500, 1, ?, 0), (4, 4, 500, 1, ?, 0), "
                               "(5, 5, 500, 0, ?, 0)",
                         {now - 60, now - 120, now - 180, now - 240, now - 86400 * 2}));
    // Links each person to the passage with the same number. Pavol, uid 6, has no passage and is
    // left out.
    QVERIFY(TestDb::exec(m_db, "UPDATE people SET presentID = uid WHERE uid <= 5"));
    QVERIFY(TestDb::exec(m_db, "REPLACE INTO vars (name, value) VALUES ('companyName', 'Firma s.r.o.')"));
}

// Qt Test calls this before each test function and also before each data row, so one row's answers
// and messages cannot reach the next.
void TestPresenceDetail::init()
{
    m_ui = new RecordingUiServices;
    // These are globals. The login is expected on the printed page, and exportEdges changes
    // curAdminId, so both are set afresh here.
    curAdmin = AdminRecord();
    curAdmin.aid = 1;
    curAdmin.login = QStringLiteral("spravca");
    curAdminId = 1;
}

void TestPresenceDetail::cleanup()
{
    // The dialogs are locals of the test functions, so they are already gone when the recorder is
    // deleted.
    delete m_ui;
    m_ui = nullptr;
}

FormPresenceDetail *TestPresenceDetail::makeDialog()
{
    auto *d = new FormPresenceDetail;
    d->init();
    d->setPresenceValue(5);
    return d;
}

QModelIndex TestPresenceDetail::groupRow(FormPresenceDetail *d, const QString &name)
{
    // Group names are looked up in column 1 through all levels, because a group can sit below its
    // master group.
    const QModelIndexList found = d->groupsModel()->match(d->groupsModel()->index(0, 1), Qt::DisplayRole, name, 1,
                                                          Qt::MatchExactly | Qt::MatchRecursive);
    if (!found.isEmpty())
        return found.first();
    // Master groups are found by their name in column 0 at the top level. With no match, value(0)
    // gives an invalid index, which select() reports with the name.
    return d->groupsModel()->match(d->groupsModel()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly).value(0);
}

// Adds to or takes from the current selection without clearing it, so successive calls build up a
// choice of several groups.
void TestPresenceDetail::select(FormPresenceDetail *d, const QString &name, bool on)
{
    const QModelIndex index = groupRow(d, name);
    QVERIFY2(index.isValid(), qPrintable(name));
    d->form()->treeGroups->selectionModel()->select(
        index, (on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | QItemSelectionModel::Rows);
}

// Reads the proxy, so the result has the filter and the order of the list on screen. The
// comparisons therefore check the sorting too; the uid column is hidden in the table but still
// readable here.
QStringList TestPresenceDetail::uids(FormPresenceDetail *d)
{
    QStringList out;
    for (int r = 0; r < d->presentProxy()->rowCount(); ++r)
        out << d->presentProxy()->index(r, PresentPeopleModel::ColUid).data(Qt::EditRole).toString();
    return out;
}

// The setting stays in the shared database after a test ends, so a test that depends on it has to
// write it first.
void TestPresenceDetail::setXlsx(bool on)
{
    QVERIFY(TestDb::exec(m_db, "REPLACE INTO vars (name, value) VALUES ('exportUseXLSX', ?)", {on ? 1 : 0}));
}

// Three groups in order give "A; B; +1" and only their people.
void TestPresenceDetail::groupChoice()
{
    std::unique_ptr<FormPresenceDetail> d(makeDialog());
    Ui::FormPresenceDetail *ui = d->form();
    QCOMPARE(d->groupCaption(), QStringLiteral("- všetky -"));
    QVERIFY(!ui->treeGroups->isColumnHidden(0)); // master groups exist
    QVERIFY(ui->treeGroups->isColumnHidden(2));
    // Oto and Pavol are missing because the dialog starts with the people who are present.
    QCOMPARE(uids(d.get()), (QStringList{"1", "2", "3", "4"}));
    QVERIFY(!ui->tablePresent->isColumnHidden(PresentPeopleModel::ColTime));
    QVERIFY(ui->tablePresent->isColumnHidden(PresentPeopleModel::ColUid));
    QVERIFY(!ui->butResetFilter->isEnabled());

    select(d.get(), QStringLiteral("Alfa"));
    QCOMPARE(d->groupCaption(), QStringLiteral("Alfa"));
    select(d.get(), QStringLiteral("Beta"));
    select(d.get(), QStringLiteral("Gama"));
    // Two names are written out and the rest are counted: three groups give two names and "+1".
    QCOMPARE(d->groupCaption(), QStringLiteral("Alfa; Beta; +1"));
    QCOMPARE(d->groupIds(), (QStringList{"3", "4", "5"}));
    QCOMPARE(uids(d.get()), (QStringList{"1", "2", "3"}));
    QVERIFY(ui->butResetFilter->isEnabled());
    select(d.get(), QStringLiteral("Alfa"), false);
    // With Alfa taken out two groups remain, so both names fit and the counter disappears.
    QCOMPARE(d->groupCaption(), QStringLiteral("Beta; Gama"));

    ui->treeGroups->clearSelection();
    QCOMPARE(d->groupCaption(), QStringLiteral("- všetky -"));
    QCOMPARE(uids(d.get()).size(), 4);
    QVERIFY(!ui->butResetFilter->isEnabled());

    // A master-group row is no group: choosing it filters nothing.
    select(d.get(), QStringLiteral("Výroba"));
    QCOMPARE(d->groupCaption(), QStringLiteral("- všetky -"));
    QVERIFY(d->groupIds().isEmpty());
    // Výroba contains Alfa and Beta, yet the list keeps four people and is not narrowed to the two
    // in those groups.
    QCOMPARE(uids(d.get()).size(), 4);
}

void TestPresenceDetail::absentInactiveAndReset()
{
    std::unique_ptr<FormPresenceDetail> d(makeDialog());
    Ui::FormPresenceDetail *ui = d->form();
    ui->comboPresence->setCurrentIndex(0);
    // Setting the index from code does not emit activated(), which Qt keeps for a choice by the
    // user, so the signal is sent by hand.
    emit ui->comboPresence->activated(0);
    // Oto is out as well, but his employment ended a day ago, so he stays hidden until inactive
    // people are shown.
    QCOMPARE(uids(d.get()), QStringList{"6"});
    QCOMPARE(ui->tablePresent->model()->headerData(PresentPeopleModel::ColTime, Qt::Horizontal).toString(),
             QStringLiteral("Odchod"));
    QVERIFY(ui->butResetFilter->isEnabled());
    // click() emits clicked() as a real press does; setChecked() would not.
    ui->cbShowUnactive->click();
    // Oto has a passage and Pavol has none, and Pavol comes last.
    QCOMPARE(uids(d.get()), (QStringList{"5", "6"}));
    select(d.get(), QStringLiteral("Beta"));
    // The filters combine: Beta holds Eva and Pavol, and of these Pavol alone is absent. Oto drops
    // out because he is in Alfa.
    QCOMPARE(uids(d.get()), QStringList{"6"});

    // Three filters differ from their defaults at this point, so one click has to restore the
    // presence choice, the inactive box and the groups together.
    ui->butResetFilter->click();
    QVERIFY(!ui->cbShowUnactive->isChecked());
    QCOMPARE(ui->comboPresence->currentIndex(), 1);
    QVERIFY(d->groupIds().isEmpty());
    QCOMPARE(uids(d.get()), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(ui->tablePresent->model()->headerData(PresentPeopleModel::ColTime, Qt::Horizontal).toString(),
             QStringLiteral("Príchod"));
    QVERIFY(!ui->butResetFilter->isEnabled());
}

// The expected texts must appear on the page and the missing ones must not. Personal numbers are
// padded to four digits, so 42 is printed as [0042].
void TestPresenceDetail::printToPdf_data()
{
    QTest::addColumn<bool>("absent");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("missing");
    QTest::newRow("present, all groups")
        << false << QStringList()
        << QStringList{"Prítomní zamestnanci na pracovisku", "4/ 5", "- všetky -", "Firma s.r.o.", "Príchod",
                       "[0042] Malý Ján", "Stará Eva", "[0007] Van Damme Jean", "Delta", "Nadriadený", "spravca"}
        << QStringList{"Doma"};
    // Alfa and Gama have one present person each, hence the 2 before the slash and no Eva or Ivan.
    QTest::newRow("present, two groups")
        << false << QStringList{"Alfa", "Gama"} << QStringList{"2/ 5", "Alfa; Gama", "Malý Ján", "Van Damme Jean"}
        << QStringList{"Stará", "Nový"};
    // Pavol is the one person counted, as Oto is no longer employed. The arrival caption must be
    // gone because the time column now shows departures.
    QTest::newRow("absent") << true << QStringList() << QStringList{"Neprítomní zamestnanci", "Odchod", "[0010] Doma Pavol", "1/ 5"}
                            << QStringList{"Malý", "Príchod"};
}

void TestPresenceDetail::printToPdf()
{
    QFETCH(bool, absent);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, missing);
    std::unique_ptr<FormPresenceDetail> d(makeDialog());
    Ui::FormPresenceDetail *ui = d->form();
    if (absent) {
        ui->comboPresence->setCurrentIndex(0);
        emit ui->comboPresence->activated(0);
    }
    for (const QString &g : groups)
        select(d.get(), g);
    // Named after the data row, so the rows do not overwrite each other's PDF.
    const QString pdf = m_dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    // The answer has to be queued before the click, since the file dialog is answered from this
    // list during the printing.
    m_ui->fileAnswers << pdf;
    // Choosing the action selects the target, and the print button then does the work. The two
    // targets must exclude each other.
    ui->actionPrintToPDF->trigger();
    QVERIFY(ui->actionPrintToPDF->isChecked() && !ui->actionPrintToPrinter->isChecked());
    ui->tbutPrint->click();
    QVERIFY(ui->tbutPrint->isEnabled());
    QVERIFY(m_ui->texts().isEmpty());
    QCOMPARE(m_ui->openedUrls, QList<QUrl>{QUrl::fromLocalFile(pdf)});
    const QString text = pdfText(pdf);
    for (const QString &e : expected)
        QVERIFY2(text.contains(e), qPrintable(e + QStringLiteral(" not in:\n") + text));
    for (const QString &m : missing)
        QVERIFY2(!text.contains(m), qPrintable(m + QStringLiteral(" in:\n") + text));
    // The columns: employee, group, passage.
    const int header = text.indexOf(QStringLiteral("Zamestnanec"));
    // Cuts the caption line from its first word to the line end, so the anchored patterns below
    // accept exactly three captions. The search is case-sensitive and passes over the lower-case
    // "zamestnanci" in the title.
    const QString captions = text.mid(header, text.indexOf(QLatin1Char('\n'), header) - header);
    QVERIFY2(header >= 0 && captions.contains(QRegularExpression(absent ? QStringLiteral("^Zamestnanec\\s+Skupina\\s+Odchod$")
                                                                        : QStringLiteral("^Zamestnanec\\s+Skupina\\s+Príchod$"))),
             qPrintable(text));

    // A cancelled file dialog prints nothing and says nothing.
    m_ui->clear();
    // The queued name was used up by the first click, so this time the file dialog returns as
    // cancelled.
    ui->tbutPrint->click();
    QVERIFY(m_ui->openedUrls.isEmpty());
    QVERIFY(m_ui->messages.isEmpty());
}

// The kind follows the chosen name; a name without a workbook suffix gets the setting's.
void TestPresenceDetail::exportWorkbook_data()
{
    // The setting and the suffix disagree in two rows, and there the suffix wins. For "d.XLSX" the
    // capitals must survive in the written name; "e" under the xls setting becomes "e.xls".
    QTest::addColumn<bool>("useXlsx");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("xlsx") << true << "a.xlsx" << "a.xlsx";
    QTest::newRow("xls") << false << "b.xls" << "b.xls";
    QTest::newRow("xls chosen under the xlsx setting") << true << "c.xls" << "c.xls";
    QTest::newRow("xlsx chosen under the xls setting") << false << "d.XLSX" << "d.XLSX";
    QTest::newRow("no suffix") << false << "e" << "e.xls";
}

void TestPresenceDetail::exportWorkbook()
{
    QFETCH(bool, useXlsx);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    setXlsx(useXlsx);
    std::unique_ptr<FormPresenceDetail> d(makeDialog());
    Ui::FormPresenceDetail *ui = d->form();
    m_ui->fileAnswers << m_dir.filePath(chosen);
    ui->actionPrintToXLS->trigger();
    ui->tbutPrint->click();
    // Exactly one message is allowed, so an error shown next to the success text would fail here
    // too.
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages.first().icon, QMessageBox::Information);
    QCOMPARE(m_ui->messages.first().text, QStringLiteral("Export prítomnosti do XLS prebehol úspešne. \n "));

    // The reader is chosen by the real kind: openpyxl for XLSX, xlrd for XLS.
    const QString file = m_dir.filePath(written);
    QVERIFY(QFile::exists(file));
    // Compared without regard to case, so "d.XLSX" counts as XLSX.
    const bool xlsx = written.endsWith(QLatin1String("xlsx"), Qt::CaseInsensitive);
    TestPrints::keep(file, xlsx ? QStringLiteral("presence.xlsx") : QStringLiteral("presence.xls"));
    // The copy gets a plain name with a lower-case suffix: the row for "d.XLSX" is read from
    // "read_xlsx_chosen_under_the_xls_setting.xlsx".
    const QString copy = m_dir.filePath(QStringLiteral("read_%1.%2").arg(QTest::currentDataTag()).replace(' ', '_')
                                            .arg(xlsx ? "xlsx" : "xls"));
    // QFile::copy() refuses to overwrite, so an existing copy has to go first.
    QFile::remove(copy);
    QVERIFY(QFile::copy(file, copy));
    const QJsonObject book = dumpWorkbook(copy);
    QVERIFY(!book.isEmpty());
    const QJsonObject sheet = book.value("sheets").toArray().first().toObject();
    QCOMPARE(sheet.value("name").toString(), QStringLiteral("Tarvo export prítomnosti"));
    const QStringList header{"ID", "Zamestnanec", "Skupina", "Príchod"};
    // Row 0 of the sheet holds the captions, so person r of the list is found in sheet row r + 1.
    for (int c = 0; c < 4; ++c) {
        const QJsonObject h = cellOf(sheet, 0, c);
        QCOMPARE(h.value("value").toString(), header.at(c));
        QVERIFY(h.value("fmt").toObject().value("bold").toBool());
        QCOMPARE(h.value("fmt").toObject().value("fill").toString(), QStringLiteral("F2F2F2"));
    }
    // Number, surname and first name from their own columns.
    const QList<QStringList> rows{{"0042", "Malý  Ján", "Alfa"}, {"", "Stará  Eva", "Beta"},
                                  {"0007", "Van Damme  Jean", "Gama"}, {"0008", "Nový  Ivan", "Delta"}};
    // The sheet keeps the order of the dialog's list. Eva's personal number 0 becomes an empty
    // cell, and two spaces part surname from first name, which keeps "Van Damme" recognisable as
    // one surname.
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 3; ++c)
            QCOMPARE(cellOf(sheet, r + 1, c).value("value").toString(), rows.at(r).at(c));
        // The passage times depend on when the test runs, so they are compared with the text in
        // the dialog instead of fixed values.
        QCOMPARE(cellOf(sheet, r + 1, 3).value("value").toString(),
                 d->presentProxy()->index(r, PresentPeopleModel::ColTime).data().toString());
    }
    // Four people fill rows 1 to 4; anything in row 5 would mean that someone outside the list was
    // exported.
    QVERIFY(cellOf(sheet, 5, 0).isEmpty());
}

// Absent mode heads the time column "Odchod"; an empty list exports the header alone; a file
// that cannot be written says so and a cancelled dialog writes nothing.
void TestPresenceDetail::exportEdges()
{
    setXlsx(true);
    // Set before the dialog is made, so that its list is loaded for this administrator; init()
    // puts the value back for the next test.
    curAdminId = 2; // an administrator without people
    std::unique_ptr<FormPresenceDetail> d(makeDialog());
    Ui::FormPresenceDetail *ui = d->form();
    ui->comboPresence->setCurrentIndex(0);
    emit ui->comboPresence->activated(0);
    QCOMPARE(d->presentProxy()->rowCount(), 0);
    ui->actionPrintToXLS->trigger();

    const QString file = m_dir.filePath(QStringLiteral("empty.xlsx"));
    m_ui->fileAnswers << file;
    ui->tbutPrint->click();
    const QJsonObject sheet = firstSheetOf(file);
    QCOMPARE(cellOf(sheet, 0, 3).value("value").toString(), QStringLiteral("Odchod"));
    QVERIFY(cellOf(sheet, 1, 0).isEmpty());

    m_ui->clear();
    // The folder does not exist, so the file cannot be created whatever rights the test runs with.
    const QString bad = m_dir.filePath(QStringLiteral("missing/folder/p.xlsx"));
    m_ui->fileAnswers << bad;
    ui->tbutPrint->click();
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages.first().icon, QMessageBox::Critical);
    QCOMPARE(m_ui->messages.first().title, QStringLiteral("Tarvo - Export prítomnosti"));
    QCOMPARE(m_ui->messages.first().text,
             QStringLiteral("Zápis do súboru \"%1\" zlyhal! \nSkontrolujte, či súbor nie je používaný inou aplikáciou.").arg(bad));

    m_ui->clear();
    // No file name is queued, which stands for the cancelled dialog.
    ui->tbutPrint->click();
    QVERIFY(m_ui->messages.isEmpty());

    // A PDF that cannot be written is reported, not opened.
    const QString badPdf = m_dir.filePath(QStringLiteral("missing/folder/p.pdf"));
    m_ui->fileAnswers << badPdf;
    ui->actionPrintToPDF->trigger();
    ui->tbutPrint->click();
    // Comparing the whole list also proves that a single message appeared. The same dialog is
    // still used here, so the earlier failure and the cancelled export must not have blocked its
    // print button.
    QCOMPARE(m_ui->texts(), QStringList{QStringLiteral("Zápis do súboru \"%1\" zlyhal!").arg(badPdf)});
    QVERIFY(m_ui->openedUrls.isEmpty());
}

// The dialog needs a QApplication, which this macro creates. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPresenceDetail)
#include "tst_presencedetail.moc"
