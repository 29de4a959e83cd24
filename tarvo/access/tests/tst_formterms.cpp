/*
 * Drives the terminals screen FormTerms against a MySQL test database: assigning people and
 * interruption types, switching categories, full synchronisation, removal and colour groups.
 * init() gives each test two active terminals, a removed one, four people and two interruption
 * types, and the form loads itself in its constructor, so rights and data must be set before it is
 * built. After a click the tests compare the assignment tables with term_sync, the queue of
 * changes for the devices, and the term.syn mask of pending categories. Category bits link these
 * tables, for instance 1 for interruption types, 2 for people and 256 for colour groups. Answers
 * to questions are queued in m_ui beforehand, and modal dialogs are operated by single-shot
 * timers.
 */
#include "colorgroupsmodels.h"
#include "accesstestdb.h"
#include "currentadmin.h"
#include "dialogcolorgroups.h"
#include "globalsettings.h"
#include "formterms.h"
#include "programstate.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "uiservices.h"
#include "ui_dialogcolorgroups.h"
#include "ui_formterms.h"

#include <QApplication>
#include <QColorDialog>
#include <QStandardItemModel>

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using AccessTestDb::all;
using AccessTestDb::exec;

namespace {

// Reads one column from top to bottom in the model's current order, so the comparisons check the
// sorting as well as the contents.
QStringList column(QAbstractItemModel *m, int c)
{
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, c).data().toString();
    return out;
}

} // namespace

// init() and cleanup() run around each test and each data row, so a form declared inside a test is
// destroyed before the services in m_ui are.
class TestFormTerms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void detailsAndLists();
    void selectedChangesReportEveryFailure();
    void allRowsIncludeFilteredOnes();
    void flagsQueueOnlyTheZoneBit();
    void fullSyncQueuesEverythingAgain();
    void rights_data();
    void rights();
    void removeTerminal();
    void colourGroups();
    void colourPalette();
    void colourPaletteKeepsPlaces();

private:
    // Records the messages shown and hands out the queued answers. It is made anew in init(), so
    // no answer left over reaches the next test.
    RecordingUiServices *m_ui = nullptr;
};

void TestFormTerms::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("formterms"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    // Only the test's own interruption types.
    QVERIFY(exec("DELETE FROM inters"));
}

// Terminals "Brána" (people, interruptions, zones) and "Vrátnica" (people only), a removed one;
// people 1..3 visible to the administrator, 4 not; interruption types 5 (requests) and 6.
void TestFormTerms::init()
{
    m_ui = new RecordingUiServices;
    AccessTestDb::loginAdministrator(QStringLiteral("1,2,3"));
    // The queue and the assignments are emptied along with the terminals, so the queue comparisons
    // below see only what the test itself caused.
    for (const char *t : {"term_sync", "pzt", "people_term", "inters_term", "fingers_term", "term"})
        QVERIFY(exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
    QVERIFY(exec("DELETE FROM people WHERE uid IN (1, 2, 3, 4)"));
    QVERIFY(exec("DELETE FROM inters WHERE iid IN (5, 6)"));
    // The flags are a bit mask: 67 is 64 + 2 + 1, that is zones, people and interruption types,
    // while 2 is people alone. Status 0 marks the removed terminal.
    QVERIFY(exec("INSERT INTO term (tid, mac, ip, name, type, ver, ostrelID, crNum, accNum, status, flags) VALUES "
                 "(1, 'aa:bb', '10.0.0.5', 'Brána', 'PANEL', '2.1', 41, 12, 3, 1, 67), "
                 "(2, 'cc:dd', '10.0.0.6', 'Vrátnica', 'PANEL', '2.1', 42, 0, 0, 1, 2), "
                 "(3, 'ee:ff', '10.0.0.7', 'Stará', 'PANEL', '1.0', 43, 0, 0, 0, 2)"));
    // Person 4 is not in the administrator's list but is assigned to terminal 1 below. Several
    // tests use this to check that hidden people are neither shown nor lost.
    QVERIFY(exec("INSERT INTO people (uid, pid, name, surname, status, pamId) VALUES (1, 7, 'Anna', 'Adamová', 1, 'P7'), "
                 "(2, 8, 'Boris', 'Bielik', 1, 'P8'), (3, 9, 'Cyril', 'Cibula', 1, 'P9'), (4, 10, 'Dana', 'Dubová', 1, '')"));
    QVERIFY(exec("INSERT INTO people_term (uid, tid) VALUES (1, 1), (4, 1)"));
    QVERIFY(exec("INSERT INTO inters (iid, name, shortcut, request) VALUES (5, 'Lekár', 'QL', 1), (6, 'Služobne', 'QS', 0)"));
    QVERIFY(exec("INSERT INTO inters_term (iid, tid) VALUES (6, 1)"));
}

// The tests' forms are already destroyed when this runs, so nothing uses the services any more.
void TestFormTerms::cleanup()
{
    delete m_ui;
    m_ui = nullptr;
}

void TestFormTerms::detailsAndLists()
{
    FormTerms form;
    auto *ui = form.form();
    // "Stará" has status 0 and must not be listed. The first terminal of the list is chosen by the
    // constructor itself.
    QCOMPARE(column(ui->listTerms->model(), 0), QStringList({"Brána", "Vrátnica"}));
    QCOMPARE(form.currentId(), 1);
    QCOMPARE(ui->label_name->text(), QStringLiteral("Brána"));
    QCOMPARE(ui->label_ID->text(), QStringLiteral("41"));
    QCOMPARE(ui->label_MAC->text(), QStringLiteral("aa:bb"));
    // The label counts all the people assigned to the terminal, 1 and 4, although the table below
    // shows only the visible one.
    QCOMPARE(ui->label_people->text(), QStringLiteral("2"));
    // Only the administrator's people; person 4 stays out of both lists.
    QCOMPARE(column(ui->tableFreePeople->model(), 1), QStringList({"Bielik Boris", "Cibula Cyril"}));
    QCOMPARE(column(ui->tableUsedPeople->model(), 1), QStringList({"Adamová Anna"}));
    QCOMPARE(column(ui->tableFreeInters->model(), 1), QStringList({"Lekár (QL)"}));
    // Type 5 has request = 1 and gets the green background (#CFC is #CCFFCC); type 6 has request =
    // 0 and gets none.
    QCOMPARE(ui->tableFreeInters->model()->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor("#CFC"));
    QCOMPARE(column(ui->tableUsedInters->model(), 1), QStringList({"Služobne (QS)"}));
    QVERIFY(!ui->tableUsedInters->model()->index(0, 1).data(Qt::BackgroundRole).isValid());
    // The tabs follow the terminal's flags: 67 holds the bits for people and interruption types,
    // but not 256 for the colour groups in tab 3.
    QVERIFY(ui->tabWidget->isTabEnabled(1) && ui->tabWidget->isTabEnabled(2) && !ui->tabWidget->isTabEnabled(3));
    QVERIFY(ui->butFullSync->isHidden());

    // The second terminal takes people only.
    ui->listTerms->setCurrentIndex(ui->listTerms->model()->index(1, 0));
    QCOMPARE(form.currentId(), 2);
    QVERIFY(ui->tabWidget->isTabEnabled(1) && !ui->tabWidget->isTabEnabled(2));
    // Nobody is assigned to the second terminal, so all three visible people are free.
    QCOMPARE(column(ui->tableFreePeople->model(), 1), QStringList({"Adamová Anna", "Bielik Boris", "Cibula Cyril"}));

    // No visible people: the lists are empty and the buttons off.
    curAdmin.peopleUids = QStringLiteral(" ");
    form.refreshFreeAndUsedPeople();
    QCOMPARE(ui->tableFreePeople->model()->rowCount(), 0);
    QVERIFY(!ui->butAddAllPeople->isEnabled());

    // A people query that failed empties the lists; they keep their headings.
    curAdmin.peopleUids = QStringLiteral("1,2,3");
    // With the table renamed, the query fails the way a database error would.
    QVERIFY(exec("RENAME TABLE people TO people_away"));
    form.refreshFreeAndUsedPeople();
    // The table is renamed back before anything is checked, and the result is kept for later. A
    // failed check returns from the test at once and would otherwise leave the following tests
    // without a people table.
    const bool renamedBack = exec("RENAME TABLE people_away TO people");
    QVERIFY(renamedBack);
    QCOMPARE(ui->tableFreePeople->model()->rowCount(), 0);
    // The same form must recover with the next refresh once the query works again.
    form.refreshFreeAndUsedPeople();
    QCOMPARE(column(ui->tableFreePeople->model(), 1), QStringList({"Adamová Anna", "Bielik Boris", "Cibula Cyril"}));
    for (QTableView *table : {ui->tableFreePeople, ui->tableUsedPeople})
        QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Meno"));
}

// One of two selected interruption types vanished meanwhile: the other is stored and queued, the
// failure is reported.
void TestFormTerms::selectedChangesReportEveryFailure()
{
    // Gives a second free interruption type, so that one of the two selected can fail while the
    // other succeeds.
    QVERIFY(exec("INSERT INTO inters (iid, name, shortcut) VALUES (7, 'Obed', 'QO')"));
    FormTerms form;
    auto *ui = form.form();
    ui->tabWidget->setCurrentIndex(2);
    ui->tableFreeInters->selectAll();
    QVERIFY(ui->butAddInters->isEnabled());
    // Deleted behind the form's back: its list still shows type 5, and the click tries to assign
    // it.
    QVERIFY(exec("DELETE FROM inters WHERE iid = 5"));
    ui->butAddInters->click();
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages.first().title, QStringLiteral("Priradenie prerušenia k terminálu zlyhalo"));
    // all() puts a space between columns and a semicolon between rows. Type 6 was there before and
    // 7 is new; 5 could not be stored.
    QCOMPARE(all("SELECT iid FROM inters_term WHERE tid = 1 ORDER BY iid"), QStringLiteral("6;7"));
    // The change that failed leaves no row in the queue. The row for type 7 is an insert ('I') and
    // carries the interruption bit 1 in flags.
    QCOMPARE(all("SELECT tid, type, ref, ref_id, flags FROM term_sync"), QStringLiteral("1 I inters_term 7 1"));
    QCOMPARE(column(ui->tableUsedInters->model(), 0), QStringList({"6", "7"}));

    // People: selected ones go off the terminal with a 'D' row each.
    m_ui->clear();
    ui->tableUsedPeople->selectAll();
    ui->butDelPeople->click();
    QVERIFY(m_ui->messages.isEmpty());
    // Person 4 is still assigned: this administrator does not see her, so selecting all the rows
    // did not include her.
    QCOMPARE(all("SELECT uid FROM people_term WHERE tid = 1"), QStringLiteral("4"));
    // People changes carry bit 2 in flags, so this picks them out from the interruption row queued
    // above.
    QCOMPARE(all("SELECT tid, type, ref, ref_id FROM term_sync WHERE flags = 2"), QStringLiteral("1 D people_term 1"));
}

void TestFormTerms::allRowsIncludeFilteredOnes()
{
    FormTerms form;
    auto *ui = form.form();
    // Typed key by key, as a user would, so the filter reacts through the edit field's own
    // signals.
    QTest::keyClicks(ui->editFilterFree, QStringLiteral("Cib"));
    QCOMPARE(ui->tableFreePeople->model()->rowCount(), 1);
    ui->butAddAllPeople->click();
    // The table showed one row, yet both free people, 2 and 3, were added; 1 and 4 were assigned
    // before.
    QCOMPARE(all("SELECT uid FROM people_term WHERE tid = 1 ORDER BY uid"), QStringLiteral("1;2;3;4"));
    // Only the newly assigned people are queued, not those who were on the terminal already.
    QCOMPARE(all("SELECT type, ref_id FROM term_sync WHERE tid = 1 AND flags = 2 ORDER BY ref_id"),
             QStringLiteral("I 2;I 3"));
    // The people bit is now set in the terminal's mask of pending categories.
    QCOMPARE(all("SELECT syn FROM term WHERE tid = 1"), QStringLiteral("2"));

    ui->butDelAllInters->click();
    QCOMPARE(all("SELECT COUNT(*) FROM inters_term WHERE tid = 1"), QStringLiteral("0"));
    QCOMPARE(all("SELECT type, ref_id FROM term_sync WHERE flags = 1"), QStringLiteral("D 6"));
    QVERIFY(m_ui->messages.isEmpty());
}

void TestFormTerms::flagsQueueOnlyTheZoneBit()
{
    FormTerms form;
    auto *ui = form.form();
    auto *flags = ui->listViewFlags->model();
    // Balances (bit 4): stored, nothing queued.
    flags->setData(flags->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    // setData() on the model does not send the view's clicked() signal, and the form stores the
    // change on that signal, so it is sent by hand.
    emit ui->listViewFlags->clicked(flags->index(2, 0));
    // Row 2 of the list is bit 2, with the value 4: 67 + 4 = 71.
    QCOMPARE(all("SELECT flags FROM term WHERE tid = 1"), QStringLiteral("71"));
    QCOMPARE(all("SELECT COUNT(*) FROM term_sync"), QStringLiteral("0"));
    // Time zones off: one terminal-flags row with the new mask.
    flags->setData(flags->index(6, 0), Qt::Unchecked, Qt::CheckStateRole);
    emit ui->listViewFlags->clicked(flags->index(6, 0));
    // Row 6 has the value 64, so 71 - 64 = 7 remains. The queue row names the column in ref_col
    // and carries the new mask in ref_id.
    QCOMPARE(all("SELECT tid, type, ref, ref_col, ref_id, flags FROM term_sync"), QStringLiteral("1 U term flags 7 32768"));
    // A click that changes nothing writes nothing.
    emit ui->listViewFlags->clicked(flags->index(0, 0));
    QCOMPARE(all("SELECT COUNT(*) FROM term_sync"), QStringLiteral("1"));
}

// Every subscribed category pending; the terminal's interruption types and people dropped on the
// device, then sent again a second later, before the call returns. A read-only program queues
// nothing.
void TestFormTerms::fullSyncQueuesEverythingAgain()
{
    // Cleared first, so that the bits found afterwards come from the click.
    QVERIFY(exec("UPDATE term SET syn = 0"));
    {
        // The state is set before the form is built and put back straight after the click, ahead
        // of the check, so a failure here does not leave the later tests in safe mode.
        ProgramState::setState(ProgramState::SafeMode);
        FormTerms form;
        form.form()->butFullSync->click();
        ProgramState::setState(ProgramState::Normal);
        QCOMPARE(all("SELECT COUNT(*) FROM term_sync"), QStringLiteral("0"));
    }
    FormTerms form;
    auto *ui = form.form();
    // In MySQL type = 'I' is 0 or 1, so sorting by it puts the 'D' rows first and the 'I' rows
    // after them.
    const QString rows = QStringLiteral("SELECT tid, type, ref, ref_id FROM term_sync ORDER BY type = 'I', ref, ref_id");
    ui->butFullSync->click();
    QVERIFY(ui->butFullSync->isEnabled());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // The mask 67 covers the categories terminal 1 subscribes to; all of them must be pending.
    // Terminal 2 was not chosen and stays at 0.
    QCOMPARE(all("SELECT syn & 67 FROM term WHERE tid = 1"), QStringLiteral("67"));
    QCOMPARE(all("SELECT syn FROM term WHERE tid = 2"), QStringLiteral("0"));
    // Person 4 is included although the administrator does not see her: whoever is dropped on the
    // device has to be sent again, or she would be missing there.
    QCOMPARE(all(rows), QStringLiteral("1 D inters_term 6;1 D people_term 1;1 D people_term 4;"
                                       "1 I inters_term 6;1 I people_term 1;1 I people_term 4"));
    // IF gives NULL for rows of the other type, and MIN and MAX skip NULL. The difference is thus
    // the earliest insert minus the latest delete of each table, and it must be a second or more,
    // so that the inserts sort after the deletes by time.
    QCOMPARE(all("SELECT ref, MIN(IF(type = 'I', created, NULL)) - MAX(IF(type = 'D', created, NULL)) >= 1 "
                 "FROM term_sync GROUP BY ref ORDER BY ref"),
             QStringLiteral("inters_term 1;people_term 1"));

    // The window closed at once: the wait cursor is gone with it.
    {
        // The form leaves its scope right after the click, with no event loop in between.
        FormTerms closing;
        closing.form()->butFullSync->click();
    }
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// The last four columns are the expected rights. Switching categories needs administrator 1,
// status 2 and the normal state; assigning needs only status 2 and stays possible in safe mode,
// where removal and colours are off.
void TestFormTerms::rights_data()
{
    QTest::addColumn<int>("aid");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("assign");
    QTest::addColumn<bool>("flags");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("colours");
    QTest::newRow("main administrator") << 1 << 2 << int(ProgramState::Normal) << true << true << true << true;
    QTest::newRow("other administrator") << 11 << 2 << int(ProgramState::Normal) << true << false << true << true;
    QTest::newRow("read-only") << 1 << 1 << int(ProgramState::Normal) << false << false << false << false;
    QTest::newRow("emergency") << 1 << 2 << int(ProgramState::SafeMode) << true << false << false << false;
}

void TestFormTerms::rights()
{
    QFETCH(int, aid);
    QFETCH(int, status);
    QFETCH(int, state);
    QFETCH(bool, assign);
    QFETCH(bool, flags);
    QFETCH(bool, remove);
    QFETCH(bool, colours);
    curAdmin.aid = quint32(aid);
    curAdmin.status = quint8(status);
    ProgramState::setState(state);
    FormTerms form;
    auto *ui = form.form();
    // The form is never shown here, so isVisible() would be false for everything; isHidden() tells
    // whether a widget was hidden on purpose.
    QCOMPARE(ui->tableFreePeople->isEnabled() && !ui->butAddAllPeople->isHidden(), assign);
    QCOMPARE(ui->listViewFlags->isEnabled(), flags);
    QCOMPARE(ui->butDelete->isEnabled() && !ui->butDelete->isHidden(), remove);
    // Terminal 1 has no colour groups, so the whole tab is disabled and isEnabled() would be false
    // in every row. isEnabledTo() leaves the tab itself out and tells what the form set below it.
    QCOMPARE(ui->butColorsGrp->isEnabledTo(ui->tab_4) && !ui->butColorsGrp->isHidden(), colours);
    // A click on the categories where they are locked stores nothing.
    auto *m = ui->listViewFlags->model();
    // Writing to the model goes round the disabled view, so this tests that the click handler
    // itself refuses. Where it is allowed, bit 4 turns 67 into 71.
    m->setData(m->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    emit ui->listViewFlags->clicked(m->index(2, 0));
    QCOMPARE(all("SELECT flags FROM term WHERE tid = 1"), flags ? QStringLiteral("71") : QStringLiteral("67"));
}

void TestFormTerms::removeTerminal()
{
    // Gives the terminal a waiting queue row, so that the removal has something to clear in
    // term_sync too.
    QVERIFY(exec("INSERT INTO term_sync (tid, type, ref, created) VALUES (1, 'I', 'people', 1)"));
    FormTerms form;
    auto *ui = form.form();
    // Answering No must leave the terminal as it is; the same button is then used again with Yes.
    m_ui->buttonAnswers << QMessageBox::No;
    ui->butDelete->click();
    QCOMPARE(all("SELECT status FROM term WHERE tid = 1"), QStringLiteral("1"));

    m_ui->buttonAnswers << QMessageBox::Yes;
    ui->butDelete->click();
    // The terminal's row is kept with status 0, like the removed one of init(), and nothing stays
    // pending for it.
    QCOMPARE(all("SELECT status, syn FROM term WHERE tid = 1"), QStringLiteral("0 0"));
    // Counts cannot be negative, so a sum of 0 means that the queue and both assignment tables
    // hold nothing for this terminal.
    QCOMPARE(all("SELECT (SELECT COUNT(*) FROM term_sync WHERE tid = 1) + (SELECT COUNT(*) FROM people_term WHERE "
                 "tid = 1) + (SELECT COUNT(*) FROM inters_term WHERE tid = 1)"),
             QStringLiteral("0"));
    QCOMPARE(column(ui->listTerms->model(), 0), QStringList({"Vrátnica"}));
    // The terminal that was chosen is gone, so the form moves on to the one that is left.
    QCOMPARE(form.currentId(), 2);
    QCOMPARE(m_ui->texts(), QStringList({"Naozaj si prajete odstrániť terminál zo zoznamu?",
                                         "Naozaj si prajete odstrániť terminál zo zoznamu?"}));
}

// Two of the terminal's people into the second colour: their group changes on this terminal
// only, each is queued, the counts follow.
void TestFormTerms::colourGroups()
{
    // Bit 256 turns the colour groups on and with them tab 3, which is disabled for the flags set
    // in init().
    QVERIFY(exec("UPDATE term SET flags = flags | 256"));
    // Person 2 is on both terminals with different groups, which shows later whether a change
    // stays on one terminal. Group 9 lies beyond the eight colours of the default palette.
    QVERIFY(exec("INSERT INTO people_term (uid, tid, grp) VALUES (2, 1, 9), (2, 2, 0), (3, 1, 0)"));
    // Without a stored palette the form takes the default one, which the count of eight below
    // relies on.
    QVERIFY(exec("DELETE FROM vars WHERE name = 'colorGroups'"));
    // The colour-group filter: one group's people, -1 all of them.
    {
        GroupColorsPeopleModel model;
        model.peopleUids = QStringLiteral("1,2,3");
        model.tid = 1;
        QCOMPARE(model.colorGroup, -1);
        model.refresh();
        QCOMPARE(model.rowCount(), 3);
        model.colorGroup = 9;
        model.refresh();
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, GroupColorsPeopleModel::ColUid).data().toInt(), 2);
        model.colorGroup = -1;
        model.refresh();
        QCOMPARE(model.rowCount(), 3);
    }
    FormTerms form;
    auto *ui = form.form();
    QVERIFY(ui->tabWidget->isTabEnabled(3));
    auto *people = ui->tableColorsPeople->model();
    QCOMPARE(people->rowCount(), 3); // person 4 is not the administrator's
    QCOMPARE(ui->colorsList->model()->rowCount(), 8); // the default palette
    // Sorted by number, rows 0, 1 and 2 are persons 1, 2 and 3, so the row indexes below are
    // certain.
    ui->tableColorsPeople->sortByColumn(0, Qt::AscendingOrder);
    QStringList pids;
    for (int r = 0; r < people->rowCount(); ++r)
        pids << people->index(r, 0).data().toString();
    QCOMPARE(pids, QStringList({"0007", "0008", "0009"}));
    // Group 9 has no colour.
    QVERIFY(!people->index(1, 0).data(Qt::BackgroundRole).value<QColor>().isValid());
    // Person 1 has group 0, and that is the first colour of the palette: groups count from 0.
    QCOMPARE(people->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor("#663300"));

    ui->tableColorsPeople->selectRow(0);
    // The second row joins the first in the selection instead of replacing it; the question below
    // names two people.
    ui->tableColorsPeople->selectRow(1);
    m_ui->buttonAnswers << QMessageBox::Yes;
    // Index 1 is the second colour, so both people must end in group 1.
    emit ui->colorsList->clicked(ui->colorsList->model()->index(1, 0));
    QCOMPARE(m_ui->texts(), QStringList{"Naozaj si prajete zmeniť farebnú skupinu označeným zamestnancom (2) ?"});
    // On terminal 1 person 2 goes from group 9 to 1, while the row for terminal 2 keeps group 0.
    QCOMPARE(all("SELECT uid, tid, grp FROM people_term WHERE uid IN (1, 2) ORDER BY uid, tid"),
             QStringLiteral("1 1 1;2 1 1;2 2 0"));
    QCOMPARE(all("SELECT tid, type, ref, ref_id FROM term_sync WHERE flags = 256 ORDER BY ref_id"),
             QStringLiteral("1 U people_term 1;1 U people_term 2"));
    // count() belongs to the form's own model class, so the base pointer from the view has to be
    // cast.
    auto *counts = static_cast<GroupColorsModel *>(ui->colorsList->model());
    // Persons 1 and 2 are now in group 1 and person 3 is still in group 0.
    QCOMPARE(counts->count(1), 2u);
    QCOMPARE(counts->count(0), 1u);
}

// A colour that does not read keeps its place when the palette is saved, so the later colour
// groups keep theirs.
void TestFormTerms::colourPaletteKeepsPlaces()
{
    QVERIFY(exec("UPDATE term SET flags = flags | 256 WHERE tid IN (1, 2)"));
    // The middle entry is no colour. Its place still matters, because people_term.grp refers to
    // colours by position.
    QVERIFY(GlobalSettings::variableSet(QStringLiteral("colorGroups"), QStringLiteral("#ff0000,bogus,#00ff00")));
    FormTerms form;
    QVERIFY(form.form()->butColorsGrp->isEnabled());
    // A QVERIFY that fails inside the lambda leaves only the lambda. This flag lets the test
    // itself notice that the dialog was not worked through to the end.
    bool saved = false;
    // The timer is started before the click, since the click blocks in the modal dialog, whose
    // event loop then runs the lambda.
    QTimer::singleShot(0, [&saved] {
        auto *d = qobject_cast<DialogColorGroups *>(QApplication::activeModalWidget());
        QVERIFY(d);
        QCOMPARE(d->model()->rowCount(), 3);
        d->form()->butSave->click();
        saved = true;
    });
    form.form()->butColorsGrp->click();
    QVERIFY(saved);
    // The unreadable entry is saved as black. Had it been left out, the green of group 2 would
    // have moved to group 1.
    QCOMPARE(GlobalSettings::variableGet(QStringLiteral("colorGroups")).toString(), QStringLiteral("#ff0000,#000000,#00ff00"));
}

// The palette dialog: a colour removed, the rest saved in order and queued for the terminals.
void TestFormTerms::colourPalette()
{
    // Both active terminals get the colour bit, so both have to be told about the new palette.
    QVERIFY(exec("UPDATE term SET flags = flags | 256 WHERE tid IN (1, 2)"));
    // Four fields, of which the second is empty: it is dropped on loading and three colours
    // remain.
    QVERIFY(GlobalSettings::variableSet(QStringLiteral("colorGroups"), QStringLiteral("#ff0000,,#00ff00,#0000ff")));
    FormTerms form;
    QCOMPARE(form.form()->colorsList->model()->rowCount(), 3);
    QTimer::singleShot(0, [this]() {
        auto *d = qobject_cast<DialogColorGroups *>(QApplication::activeModalWidget());
        QVERIFY(d);
        QCOMPARE(d->model()->rowCount(), 3);
        // The view's signal is sent by hand to choose the green at index 1; after the deletion red
        // and blue are left.
        emit d->form()->listView->clicked(d->model()->index(1, 0));
        m_ui->buttonAnswers << QMessageBox::Yes;
        d->form()->butDel->click();
        // A double click changes the colour; the item keeps the name it was made with.
        QTimer::singleShot(0, [] {
            // This inner timer is queued before the double click below, which blocks while the
            // colour picker is open. By then the picker is the active modal widget, in front of
            // the palette dialog.
            auto *picker = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            QVERIFY(picker);
            picker->setCurrentColor(QColor(QStringLiteral("#123456")));
            picker->accept();
        });
        // Returns only after the picker has been accepted, so the new colour can be read right
        // behind it.
        emit d->form()->listView->doubleClicked(d->model()->index(0, 0));
        QCOMPARE(d->model()->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(QStringLiteral("#123456")));
        QCOMPARE(d->model()->index(0, 0).data().toString(), QStringLiteral("#ff0000"));
        d->form()->butSave->click();
    });
    form.form()->butColorsGrp->click();
    // The colour is saved from the item's background, not from its text, which still reads
    // #ff0000.
    QCOMPARE(GlobalSettings::variableGet(QStringLiteral("colorGroups")).toString(), QStringLiteral("#123456,#0000ff"));
    // The list on the screen behind the dialog has to follow the saved palette without being
    // reopened.
    QCOMPARE(form.form()->colorsList->model()->rowCount(), 2);
    // One queue row for each terminal that has colour groups; it names the variable, as the
    // palette is shared and not tied to a person.
    QCOMPARE(all("SELECT tid, type, ref, ref_col FROM term_sync WHERE flags = 256 ORDER BY tid"),
             QStringLiteral("1 U vars colorGroups;2 U vars colorGroups"));
    QVERIFY(form.form()->butColorsGrp->isEnabled());
}

// The moc output is included below because the test class is declared in this source file and not
// in a header.
QTEST_MAIN(TestFormTerms)
#include "tst_formterms.moc"
