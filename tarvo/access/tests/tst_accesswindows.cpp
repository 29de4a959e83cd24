/*
 * Drives the zone and zone-assignment windows as a user would, by clicks, selections and combo
 * changes, and compares the shown rows, the recorded messages and the database. init() rebuilds
 * the same small data set before each test, so the literal ids and row numbers in the checks refer
 * to it. Dialogs run modally inside a click: onModal() has to be called before that click, and the
 * code after the click sees the finished result. Message boxes go to the recording service in
 * m_ui, whose answers are queued in advance.
 */
#include "accesstestdb.h"
#include "currentadmin.h"
#include "dialogpeoplefilter.h"
#include "ui_dialogpeoplefilter.h"
#include "formtimezones.h"
#include "formtzassign.h"
#include "programstate.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "timezonemodels.h"
#include "uiservices.h"
#include "ui_dialogtimezone.h"
#include "ui_dialogtzassign.h"
#include "ui_formtimezones.h"
#include "ui_formtzassign.h"

#include <QApplication>
#include <QComboBox>
#include <QSortFilterProxyModel>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTranslator>
#include <QtTest>

using AccessTestDb::all;
using AccessTestDb::exec;

namespace {

// Runs `body` on the next modal dialog of type T once the event loop shows it.
template<typename T, typename F>
void onModal(F body)
{
    // The zero timer fires once an event loop runs, which here is the one inside the dialog's
    // exec(). The checks in the body leave only the lambda when they fail, hence the visibility
    // test after it.
    QTimer::singleShot(0, [body]() {
        auto *d = qobject_cast<T *>(QApplication::activeModalWidget());
        QVERIFY(d);
        body(d);
        // A dialog that a failed check left open must not block the test.
        if (d->isVisible()) {
            d->reject();
            QFAIL("the dialog stayed open");
        }
    });
}

// Texts of the visible rows of `view`'s columns 0..3.
QStringList rows(QAbstractItemModel *m, int columns)
{
    // Joins the display texts of the first `columns` columns with "|", one string per row in model
    // order. Given a table's own model, it sees the rows as the table sorts and filters them.
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList f;
        for (int c = 0; c < columns; ++c)
            f << m->index(r, c).data().toString();
        out << f.join(QLatin1Char('|'));
    }
    return out;
}

// English for a few of the zone dialog's texts.
class ZoneTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded file counts as empty, and installing an empty one sends no
    // LanguageChange event, so the windows would never set their texts again.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string means "no translation here", and Qt then falls back to the source text.
        // The same holds for texts missing from the table below.
        if (qstrcmp(context, "DialogTimezone") != 0)
            return QString();
        static const QHash<QString, QString> english = {{"Zrušiť", "Cancel"}, {"Pridať časovú zónu", "Add time zone"}};
        return english.value(QString::fromUtf8(source));
    }
};

} // namespace

// Qt Test runs the private slots in the order of declaration, with init() and cleanup() around
// each; a slot ending in _data supplies the rows for the slot of the same name.
class TestAccessWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void daysText_data();
    void daysText();
    void zoneAddAndEdit();
    void zoneRightsAndEmergency_data();
    void zoneRightsAndEmergency();
    void filterCombosBeforeInit();
    void assignmentList();
    void assignmentDialogBatch();
    void assignmentDeletion();
    void assignmentRightsAndEmergency_data();
    void assignmentRightsAndEmergency();

private:
    // New for each test, so messages and queued answers do not leak from one test into the next.
    RecordingUiServices *m_ui = nullptr;
};

// The schema is built once for the whole run; init() only replaces the rows.
void TestAccessWindows::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("accesswindows"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
}

// Zones 1 "Ranná" (Mon-Fri 06:00-14:00) and 2 "Víkend" (inactive); people 1 (access), 2 (no
// access), 3; terminals 1 and 2 taking zones, 3 not; administrator 11 sees people 1 and 2.
void TestAccessWindows::init()
{
    m_ui = new RecordingUiServices;
    // Tests below change curAdmin.aid and curAdmin.status, so each one starts with a new login.
    AccessTestDb::loginAdministrator(QString());
    // Table names cannot be bound as values, so they are put into the text. From people and admins
    // only the rows inserted below are removed; others stay.
    for (const char *t : {"term_sync", "pzt", "zones", "people_term", "admins_people", "term"})
        QVERIFY(exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
    QVERIFY(exec("DELETE FROM people WHERE uid IN (1, 2, 3)"));
    QVERIFY(exec("DELETE FROM admins WHERE aid = 11"));
    QVERIFY(exec("INSERT INTO zones (zid, name, from_time, to_time, days, status) VALUES "
                 "(1, 'Ranná', 21600, 50400, 31, 1), (2, 'Víkend', 0, 0, 96, 0)"));
    QVERIFY(exec("INSERT INTO people (uid, pid, name, surname, status, access) VALUES (1, 7, 'Anna', 'Adamová', 1, 1), "
                 "(2, 8, 'Boris', 'Bielik', 1, 0), (3, 9, 'Cyril', 'Cibula', 1, 1)"));
    // Flags 66 is 64 + 2, and terminal 3 lacks the 64 that marks a terminal taking zones. Only
    // terminal 1 has an ostrelID, which the lists show as the prefix in "[5] Vrátnica".
    QVERIFY(exec("INSERT INTO term (tid, mac, name, ostrelID, status, flags) VALUES (1, 'm1', 'Vrátnica', 5, 1, 66), "
                 "(2, 'm2', 'Sklad', NULL, 1, 66), (3, 'm3', 'Dielňa', NULL, 1, 2)"));
    QVERIFY(exec("INSERT INTO admins (aid, login, name) VALUES (11, 'veduci', 'Vedúci')"));
    QVERIFY(exec("INSERT INTO admins_people (aid, uid) VALUES (11, 1), (11, 2)"));
}

void TestAccessWindows::cleanup()
{
    delete m_ui;
    m_ui = nullptr;
}

// Monday is bit 0 and Sunday bit 6: 31 is 1 + 2 + 4 + 8 + 16, Monday to Friday, and 96 is 32 + 64,
// the weekend.
void TestAccessWindows::daysText_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("work days") << 31 << QStringLiteral("PO, UT, ST, ŠT, PI");
    QTest::newRow("weekend") << 96 << QStringLiteral("SO, NE");
    QTest::newRow("all") << 127 << QStringLiteral("PO, UT, ST, ŠT, PI, SO, NE");
}

void TestAccessWindows::daysText()
{
    QFETCH(int, days);
    QFETCH(QString, text);
    QCOMPARE(daysToText(uchar(days), true), text);
    // The model has to give back the mask it was given, as the dialog stores the days from such a
    // list of ticks.
    DaysInWeekModel m;
    m.setDays(uchar(days));
    QCOMPARE(int(m.days()), days);
}

// One form goes through adding, saving unchanged, switching off and a failing write; each step
// builds on the rows the previous one left.
void TestAccessWindows::zoneAddAndEdit()
{
    FormTimezones form;
    auto *ui = form.form();
    // Stored seconds appear as times: 21600 as 06:00 and 50400 as 14:00. No row is selected here,
    // so the details checked next show that the form itself starts on the first zone.
    QCOMPARE(rows(ui->tableTimezones->model(), 5),
             QStringList({"1|Ranná|06:00|14:00|PO, UT, ST, ŠT, PI", "2|Víkend|00:00|00:00|SO, NE"}));
    QCOMPARE(ui->label_time->text(), QStringLiteral("06:00 - 14:00"));
    QVERIFY(ui->cbStatus->isChecked());
    QVERIFY(ui->butEdit->isEnabled());
    // The inactive zone is struck out.
    QVERIFY(ui->tableTimezones->model()->index(1, 1).data(Qt::FontRole).value<QFont>().strikeOut());

    // A night zone till midnight: the end 00:00 is stored as 0, the days as ticked.
    onModal<DialogTimezone>([](DialogTimezone *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Pridať časovú zónu"));
        QCOMPARE(d->property("editState").toString(), QStringLiteral("add"));
        // A language change sets the texts again; the add title and the time format stay.
        ZoneTranslator english;
        QCoreApplication::installTranslator(&english);
        // Top-level widgets get the language change as a posted event, so the new text arrives
        // only after the event loop has run; QTRY_COMPARE keeps it running while it waits.
        QTRY_COMPARE(d->form()->butZrusit->text(), QStringLiteral("Cancel"));
        QCOMPARE(d->windowTitle(), QStringLiteral("Add time zone"));
        QCOMPARE(d->form()->timeFrom->displayFormat(), QStringLiteral("HH:mm"));
        // The translator is a local object and has to be removed before the lambda ends; this also
        // tests the way back to the source texts.
        QCoreApplication::removeTranslator(&english);
        QTRY_COMPARE(d->form()->butZrusit->text(), QStringLiteral("Zrušiť"));
        QCOMPARE(d->windowTitle(), QStringLiteral("Pridať časovú zónu"));
        d->form()->editName->setText(QStringLiteral("Nočná"));
        d->form()->timeFrom->setTime(QTime(22, 0));
        d->form()->timeTo->setTime(QTime(0, 0));
        auto *days = d->form()->daysList->model();
        // Ticks row 0, Monday, and row 6, Sunday, which gives the mask 1 + 64 = 65 expected below.
        // The start 22:00 is expected as 22 * 3600 = 79200.
        days->setData(days->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        days->setData(days->index(6, 0), Qt::Checked, Qt::CheckStateRole);
        d->form()->butUlozit->click();
    });
    // Returns only after the dialog has closed, so the query below already sees the new zone.
    ui->butAdd->click();
    QCOMPARE(all("SELECT name, from_time, to_time, days, status FROM zones WHERE zid > 2"),
             QStringLiteral("Nočná 79200 0 65 1"));
    QCOMPARE(ui->label_ID->text(), QStringLiteral("1")); // the current row stays
    QVERIFY(m_ui->messages.isEmpty());

    // Saving the zone unchanged is no failure; it is queued again for the terminals holding it.
    QVERIFY(exec("INSERT INTO people_term (uid, tid) VALUES (1, 1)"));
    QVERIFY(exec("INSERT INTO pzt (uid, zid, tid) VALUES (1, 1, 1)"));
    onModal<DialogTimezone>([](DialogTimezone *d) {
        QCOMPARE(d->form()->timeTo->time(), QTime(14, 0));
        QCOMPARE(d->property("editState").toString(), QStringLiteral("edit"));
        d->form()->butUlozit->click();
    });
    ui->butEdit->click();
    QVERIFY2(m_ui->messages.isEmpty(), qPrintable(m_ui->texts().join('\n')));
    QCOMPARE(all("SELECT tid, type, ref, ref_id FROM term_sync"), QStringLiteral("1 U zones 1"));

    // Switched off: the details follow.
    onModal<DialogTimezone>([](DialogTimezone *d) {
        d->form()->cbStatus->setChecked(false);
        d->form()->butUlozit->click();
    });
    ui->butEdit->click();
    QVERIFY(!ui->cbStatus->isChecked());
    QCOMPARE(all("SELECT status FROM zones WHERE zid = 1"), QStringLiteral("0"));

    // A failed write is reported.
    QVERIFY(exec("ALTER TABLE zones RENAME TO zones_away"));
    onModal<DialogTimezone>([](DialogTimezone *d) { d->form()->butUlozit->click(); });
    ui->butEdit->click();
    // Renamed back before the check, because a failing QCOMPARE leaves the function at once and
    // later tests need the table.
    QVERIFY(exec("ALTER TABLE zones_away RENAME TO zones"));
    QCOMPARE(m_ui->texts(), QStringList{QStringLiteral("Časovú zónu sa nepodarilo zapísať do databázy!")});
}

// Read-only rights hide the buttons, while the emergency state leaves them shown but disabled; the
// two are therefore separate columns. The assignment test uses the same table.
void TestAccessWindows::zoneRightsAndEmergency_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("full") << 2 << int(ProgramState::Normal) << true << true;
    QTest::newRow("read-only") << 1 << int(ProgramState::Normal) << false << false;
    QTest::newRow("emergency") << 2 << int(ProgramState::SafeMode) << true << false;
}

void TestAccessWindows::zoneRightsAndEmergency()
{
    QFETCH(int, status);
    QFETCH(int, state);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);
    // Rights and state are set before the form is built, because the buttons are checked right
    // after its construction.
    curAdmin.status = quint8(status);
    ProgramState::setState(state);
    FormTimezones form;
    auto *ui = form.form();
    // The form is never shown, so isVisible() would be false for any button; isHidden() tells
    // whether the form hid this one itself.
    QCOMPARE(!ui->butAdd->isHidden(), shown);
    QCOMPARE(!ui->butEdit->isHidden(), shown);
    QCOMPARE(ui->butAdd->isEnabled() && !ui->butAdd->isHidden(), enabled);
    QCOMPARE(ui->butEdit->isEnabled() && !ui->butEdit->isHidden(), enabled);
    if (!enabled) {
        // A double click opens nothing: no modal dialog would be answered, and none may block.
        emit ui->tableTimezones->doubleClicked(ui->tableTimezones->model()->index(0, 0));
        QVERIFY(!QApplication::activeModalWidget());
    }
}

// Effective rows plain, the others struck out with the reason in red; the administrator's people
// only; filters combine.
// Until the lists are loaded each filter combo holds only its placeholder.
void TestAccessWindows::filterCombosBeforeInit()
{
    // init() is not called and no event loop runs in between, so the combos are seen as the
    // constructor leaves them.
    FormTZAssign form(nullptr, {});
    const auto *f = form.form();
    const QList<QPair<QComboBox *, QString>> combos{{f->comboTZ, QStringLiteral("- všetky -")},
                                                   {f->comboMeno, QStringLiteral("- všetci -")},
                                                   {f->comboTerminal, QStringLiteral("- všetky -")}};
    for (const auto &c : combos) {
        QCOMPARE(c.first->count(), 1);
        QCOMPARE(c.first->itemText(0), c.second);
    }
}

void TestAccessWindows::assignmentList()
{
    QVERIFY(exec("INSERT INTO people_term (uid, tid) VALUES (1, 1), (2, 1), (3, 3)"));
    // Only the first row is effective: person 2 has no access, terminal 3 takes no zones, zone 2
    // is inactive and person 1 is not a member of terminal 2.
    QVERIFY(exec("INSERT INTO pzt (uid, zid, tid) VALUES (1, 1, 1), (2, 1, 1), (1, 2, 2), (3, 1, 3)"));
    FormTZAssign form(nullptr, {});
    form.init();
    auto *ui = form.form();
    auto *m = ui->tableTZA->model();
    QCOMPARE(rows(m, 4), QStringList({"[1] Ranná|[7] Adamová Anna|áno|[5] Vrátnica",
                                      "[1] Ranná|[8] Bielik Boris|nie|[5] Vrátnica",
                                      "[1] Ranná|[9] Cibula Cyril|áno|Dielňa", "[2] Víkend|[7] Adamová Anna|áno|Sklad"}));
    // Both helpers read the roles the view paints with. The negated checks below make sure that
    // red marks the column with the reason and not the whole row.
    auto red = [m](int r, int c) { return m->index(r, c).data(Qt::ForegroundRole).value<QColor>() == Qt::red; };
    auto struck = [m](int r) { return m->index(r, 0).data(Qt::FontRole).value<QFont>().strikeOut(); };
    QVERIFY(!struck(0));
    QVERIFY(struck(1) && red(1, 2) && !red(1, 1));   // no access
    QVERIFY(struck(2) && red(2, 3) && !red(2, 1));   // terminal takes no zones
    QVERIFY(struck(3) && red(3, 0) && red(3, 1));    // inactive zone, not a member of Sklad

    // Filters: zone 1 and terminal 1.
    ui->comboTZ->setCurrentIndex(1);
    QVERIFY(ui->butReset->isEnabled());
    ui->comboTerminal->setCurrentIndex(1);
    QCOMPARE(m->rowCount(), 2);
    // findText() compares the whole text by default, so the trailing space of the combo entry has
    // to be part of the search.
    ui->comboMeno->setCurrentIndex(ui->comboMeno->findText(QStringLiteral("[8] Bielik Boris ")));
    QCOMPARE(rows(m, 2), QStringList({"[1] Ranná|[8] Bielik Boris"}));
    QCOMPARE(form.filter().value("uid").toUInt(), 2u);
    ui->butReset->click();
    QCOMPARE(m->rowCount(), 4);
    // The people search picks the person (the second of the administrator's list: Bielik).
    onModal<DialogPeopleFilter>([](DialogPeopleFilter *d) {
        d->form()->listPeople->setCurrentIndex(d->form()->listPeople->model()->index(1, 0));
        d->form()->butOK->click();
    });
    ui->butPersonFIlter->click();
    QCOMPARE(ui->comboMeno->currentText(), QStringLiteral("[8] Bielik Boris "));
    QCOMPARE(m->rowCount(), 1);
    QVERIFY(ui->butPersonFIlter->isEnabled());
    ui->butReset->click();
    QVERIFY(!ui->butReset->isEnabled());
    QCOMPARE(ui->comboMeno->currentIndex(), 0);

    // Administrator 11 sees only his people, in the list and in the filter.
    curAdmin.aid = 11;
    FormTZAssign restricted(nullptr, {});
    restricted.init();
    QCOMPARE(restricted.form()->tableTZA->model()->rowCount(), 3);
    QCOMPARE(restricted.form()->comboMeno->count(), 3);
}

void TestAccessWindows::assignmentDialogBatch()
{
    QVERIFY(exec("INSERT INTO people_term (uid, tid) VALUES (1, 1)"));
    // This pair is also part of the batch below, so of the 2 x 2 = 4 combinations only three are
    // new.
    QVERIFY(exec("INSERT INTO pzt (uid, zid, tid) VALUES (1, 1, 1)"));
    FormTZAssign form(nullptr, {});
    form.init();
    // Two people on both zone terminals: one of the four exists already, which is no failure.
    onModal<DialogTZAssign>([](DialogTZAssign *d) {
        auto *f = d->form();
        QCOMPARE(f->tableTerms->model()->rowCount(), 2); // terminal 3 takes no zones
        // Saving becomes possible only after a zone, a person and a terminal are chosen. The four
        // expected pairs also need the second selectRow() on a table to add to the first.
        QVERIFY(!f->butSave->isEnabled());
        f->tableZones->selectRow(0);
        f->tablePeople->selectRow(0); // Adamová
        f->tablePeople->selectRow(1); // Bielik
        f->tableTerms->selectRow(0);
        f->tableTerms->selectRow(1);
        QVERIFY(f->butSave->isEnabled());
        f->butSave->click();
    });
    form.form()->butAdd->click();
    QCOMPARE(m_ui->texts(), QStringList{QStringLiteral("Bolo zapísaných 3 / 4 záznamov!")});
    // A count below the total comes with the warning icon, although nothing failed.
    QCOMPARE(m_ui->messages.value(0).icon, QMessageBox::Warning);
    QCOMPARE(all("SELECT uid, zid, tid FROM pzt ORDER BY uid, tid"), QStringLiteral("1 1 1;1 1 2;2 1 1;2 1 2"));
    // The batch also makes the people members of the terminals: one membership before, four after.
    QCOMPARE(all("SELECT uid, tid FROM people_term ORDER BY uid, tid"), QStringLiteral("1 1;1 2;2 1;2 2"));
    // The queue gets four rows although only three assignments were new, so the existing one is
    // sent to its terminal again.
    QCOMPARE(all("SELECT COUNT(*) FROM term_sync WHERE ref = 'pzt' AND type = 'I'"), QStringLiteral("4"));
    QCOMPARE(form.form()->tableTZA->model()->rowCount(), 4);

    // All existing: the dialog closes with 0 / 2 and nothing failed.
    m_ui->clear();
    onModal<DialogTZAssign>([](DialogTZAssign *d) {
        auto *f = d->form();
        f->tableZones->selectRow(0);
        f->tablePeople->selectRow(0);
        f->tableTerms->selectRow(0);
        f->tableTerms->selectRow(1);
        f->butSave->click();
    });
    form.form()->butAdd->click();
    QCOMPARE(m_ui->texts(), QStringList{QStringLiteral("Bolo zapísaných 0 / 2 záznamov!")});
    QVERIFY(!QApplication::activeModalWidget());
}

void TestAccessWindows::assignmentDeletion()
{
    QVERIFY(exec("INSERT INTO people_term (uid, tid) VALUES (1, 1), (2, 1)"));
    QVERIFY(exec("INSERT INTO pzt (uid, zid, tid) VALUES (1, 1, 1), (2, 1, 1), (1, 2, 2)"));
    FormTZAssign form(nullptr, {});
    form.init();
    auto *ui = form.form();
    ui->tableTZA->selectAll();
    // Making a row current replaces the selection with that row, so everything is selected again
    // afterwards.
    ui->tableTZA->setCurrentIndex(ui->tableTZA->model()->index(0, 0));
    ui->tableTZA->selectAll();
    QVERIFY(ui->butDel->isEnabled());
    QVERIFY(ui->butPerson->isEnabled());

    // No: nothing deleted, the button stays off.
    m_ui->buttonAnswers << QMessageBox::No;
    ui->butDel->click();
    QCOMPARE(m_ui->texts(), QStringList{QStringLiteral("Naozaj si prajete odstrániť označené záznamy (3)?")});
    QVERIFY(!ui->butDel->isEnabled());
    QCOMPARE(all("SELECT COUNT(*) FROM pzt"), QStringLiteral("3"));

    // One removed meanwhile elsewhere: 2 / 3 with a warning, the list refreshed, 'D' queued.
    QVERIFY(exec("DELETE FROM pzt WHERE zid = 2"));
    m_ui->clear();
    m_ui->buttonAnswers << QMessageBox::Yes;
    ui->tableTZA->setCurrentIndex(ui->tableTZA->model()->index(1, 0)); // another row: the button is back
    ui->tableTZA->selectAll();
    ui->butDel->click();
    // Text 0 is the question and text 1 the result.
    QCOMPARE(m_ui->texts().value(1), QStringLiteral("Bolo zmazaných 2 / 3 záznamov!"));
    QCOMPARE(ui->tableTZA->model()->rowCount(), 0);
    // The removal is queued for all three selected assignments, including the one already gone.
    // The memberships in people_term stay, unlike in adding, which creates them.
    QCOMPARE(all("SELECT COUNT(*) FROM term_sync WHERE type = 'D' AND ref = 'pzt'"), QStringLiteral("3"));
    QCOMPARE(all("SELECT COUNT(*) FROM people_term"), QStringLiteral("2"));
}

// Calling the other data function adds its columns and rows to the table of the test now being
// prepared.
void TestAccessWindows::assignmentRightsAndEmergency_data()
{
    zoneRightsAndEmergency_data();
}

void TestAccessWindows::assignmentRightsAndEmergency()
{
    QFETCH(int, status);
    QFETCH(int, state);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);
    curAdmin.status = quint8(status);
    ProgramState::setState(state);
    // One assignment is needed so that a row can be made current; without one, a disabled delete
    // button would say nothing about the rights.
    QVERIFY(exec("INSERT INTO pzt (uid, zid, tid) VALUES (1, 1, 1)"));
    FormTZAssign form(nullptr, {});
    form.init();
    auto *ui = form.form();
    ui->tableTZA->setCurrentIndex(ui->tableTZA->model()->index(0, 0));
    QCOMPARE(!ui->butAdd->isHidden(), shown);
    QCOMPARE(!ui->butDel->isHidden(), shown);
    QCOMPARE(ui->butAdd->isEnabled() && !ui->butAdd->isHidden(), enabled);
    QCOMPARE(ui->butDel->isEnabled() && !ui->butDel->isHidden(), enabled);
    QVERIFY(ui->butPerson->isEnabled()); // the card opens for everybody
}

// The .moc include below holds the meta-object code of the test class, which is defined in this
// .cpp and not in a header.
QTEST_MAIN(TestAccessWindows)
#include "tst_accesswindows.moc"
