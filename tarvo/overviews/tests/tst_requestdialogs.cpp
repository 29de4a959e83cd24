/*
 * Drives the request dialogs and the shift list model against one real database and checks what
 * they show and what they return. A test typically inserts rows, fills a RequestRecord, hands it
 * to the dialog with setRequest(), changes child widgets found by object name, clicks a button and
 * compares the returned record in epoch seconds. The database and the global curAdmin are shared
 * by the whole run, so rows left by one test are seen by the next. Qt Test calls the slots in the
 * order the class declares them, not the order of their bodies. Object names and Slovak texts are
 * part of what is checked.
 */
#include "combomodelshifts.h"
#include "currentadmin.h"
#include "dialogcloserequest.h"
#include "dialogrequest.h"
#include "uiservices.h"
#include "schemadatabase.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QPushButton>
#include <QTranslator>
#include <QDir>
#include <QScreen>
#include <QtTest>

// The request close dialog and the shift choices of a half-day request.
class TestRequestDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the other slots. The remaining slots rely on the group, shifts, person and
    // types inserted there.
    void initTestCase();
    void closeDialogTitle_data();
    void closeDialogTitle();
    void closeDialogConfirmAndCancel();
    void shiftTexts();
    void requestWholeDayAndSlice();
    void typedDates();
    void requestHalfDay_data();
    void requestHalfDay();
    void requestHalfDayPlannedGroup();
    void halfDayLiesInTheShift_data();
    void halfDayLiesInTheShift();
    void halfDayInEachLanguage_data();
    void halfDayInEachLanguage();
    void requestSegmentLimit();
    void requestDetailIsReadOnly();
    // Declared last and therefore run last, although its body stands before
    // requestDetailIsReadOnly().
    void fundBalanceOfTheType();

private:
    // One connection for the whole run. Nothing rolls it back between tests, so a test that
    // inserts needs ids that are still free, an INSERT IGNORE, or a cleanup of its own.
    QSqlDatabase m_db;
};

// Sets up the administrator and the rows that newRequest() refers to: person 9 in group 8, and the
// types 50 and 51. Changing a number here moves the expected times and counts in several tests.
void TestRequestDialogs::initTestCase()
{
    OPEN_SCHEMA_DATABASE(m_db, "requestdialogs");
    curAdmin.aid = 1;
    curAdmin.status = 2;
    QVERIFY(TestDb::exec(m_db, "INSERT INTO `groups` (gid, name, flexi) VALUES (8, 'Dielňa', 0)"));
    // Times are seconds from midnight. Shift 1 runs 21600 to 50400, that is 06:00-14:00, and shift
    // 2 runs 79200 to 21600, that is 22:00-06:00 over midnight. Both have a fund of 28800, eight
    // hours, which fills the shift exactly, so half of either is four hours.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, "
                               "fixed_leave) VALUES (8, 1, 0, 28800, 0, 0, 21600, 50400), "
                               "(8, 2, 0, 28800, 0, 0, 79200, 21600)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, status, gid, surname, name) "
                               "VALUES (9, 9, 1, 8, 'Hrubá', 'Eva')"));
    // The request column uses the same numbers as a record's type and names the longest list of
    // lengths allowed: 33 leaves whole day, half day and time slice open, while 1 leaves the whole
    // day only. requestSegmentLimit() switches between these two types to see the difference.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO inters (iid, name, shortcut, durat, weekend, request) VALUES "
                               "(50, 'Dovolenka', 'Q1', 1, 0, 33), (51, 'Lekár', 'Q2', 1, 0, 1)"));
}

namespace {
// Builds an unsaved request of person 9. The segment goes into the type as segment * 16 + 1, so 0,
// 1 and 2 (whole day, half day, time slice) give 1, 17 and 33. Both ends are set to local
// midnight; a test that needs a time of day overwrites from and to afterwards. Status and rid are
// left as the record has them by default.
RequestRecord newRequest(quint32 iid, int segment, const QDate &from, const QDate &to, quint16 shift = 0)
{
    RequestRecord rec;
    rec.uid = 9;
    rec.iid = iid;
    rec.type = quint32(segment * 16 + 1);
    rec.from = quint32(QDateTime(from, QTime(0, 0)).toSecsSinceEpoch());
    rec.to = quint32(QDateTime(to, QTime(0, 0)).toSecsSinceEpoch());
    rec.shift = shift;
    return rec;
}

// Expected moment as epoch seconds, read as local wall-clock time just as newRequest() does.
// Adding days to the date before the conversion, not 86400 to the result, keeps the expectation
// right across a clock change.
quint32 at(const QDate &day, int h, int m = 0)
{
    return quint32(QDateTime(day, QTime(h, m)).toSecsSinceEpoch());
}
} // namespace

// One row per action code. The last row uses a code without a verb of its own: the title then
// keeps its leading space and only the noun.
void TestRequestDialogs::closeDialogTitle_data()
{
    QTest::addColumn<QChar>("action");
    QTest::addColumn<QString>("title");
    QTest::newRow("approve") << QChar('A') << QStringLiteral("Potvrdiť žiadanku");
    QTest::newRow("deny") << QChar('D') << QStringLiteral("Zamietnuť žiadanku");
    QTest::newRow("cancel") << QChar('S') << QStringLiteral("Stornovať žiadanku");
    QTest::newRow("unknown") << QChar('X') << QStringLiteral(" žiadanku");
}

void TestRequestDialogs::closeDialogTitle()
{
    QFETCH(QChar, action);
    QFETCH(QString, title);
    DialogCloseRequest dialog(action);
    QCOMPARE(dialog.windowTitle(), title);
    // The confirm button keeps the same text for every action; only the window title depends on
    // the code.
    QCOMPARE(dialog.findChild<QPushButton *>("butPotvrdit")->text(), QStringLiteral("Potvrdiť"));
}

// Shows that statement() and emails() return stored values, not the current text of the fields:
// the fields are copied only on confirmation. One dialog goes through cancel, confirm and confirm
// again, so each step starts from what the previous one left in it.
void TestRequestDialogs::closeDialogConfirmAndCancel()
{
    DialogCloseRequest dialog('D');
    dialog.setStatement(QStringLiteral("pôvodné"));
    dialog.setEmails(QStringLiteral("a@x.sk,b@x.sk"));
    auto *statement = dialog.findChild<QPlainTextEdit *>("statementText");
    auto *emails = dialog.findChild<QPlainTextEdit *>("emailsText");
    QCOMPARE(statement->toPlainText(), QStringLiteral("pôvodné"));
    QCOMPARE(emails->toPlainText(), QStringLiteral("a@x.sk,b@x.sk"));

    // Cancelling keeps what the caller set, whatever was typed.
    statement->setPlainText(QStringLiteral("zmenené"));
    // click() runs the connected slots before it returns, so the result can be read on the next
    // line without an event loop.
    dialog.show();
    dialog.findChild<QPushButton *>("butZrusit")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.statement(), QStringLiteral("pôvodné"));
    QCOMPARE(dialog.emails(), QStringLiteral("a@x.sk,b@x.sk"));

    // Confirming takes the fields as they are, empty ones included: the caller decides.
    statement->setPlainText(QString());
    emails->setPlainText(QString());
    dialog.show();
    dialog.findChild<QPushButton *>("butPotvrdit")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.statement(), QString());
    QCOMPARE(dialog.emails(), QString());

    // A second run still shows the typed text and takes multi-line input unchanged.
    statement->setPlainText(QStringLiteral("riadok 1\nriadok 2"));
    emails->setPlainText(QStringLiteral("c@x.sk\nd@x.sk"));
    dialog.findChild<QPushButton *>("butPotvrdit")->click();
    QCOMPARE(dialog.statement(), QStringLiteral("riadok 1\nriadok 2"));
    QCOMPARE(dialog.emails(), QStringLiteral("c@x.sk\nd@x.sk"));
}

// Checks the texts of the shift list for a group's weekday and for a person's planned day. The
// expected strings follow from the seconds in the rows: 25200 is 07:00, 52200 is 14:30, and the
// flexible limits 21600 and 54000 appear in brackets as 06:00 and 15:00.
void TestRequestDialogs::shiftTexts()
{
    QVERIFY(TestDb::exec(m_db, "INSERT INTO `groups` (gid, name, flexi) VALUES (7, 'Zmenová', 0)"));
    // Shift 2 is inserted before shift 1, yet the model must list shift 1 first. The row with dow
    // 4 must not appear when dow 3 is loaded, hence the expected count of two.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, "
                               "fixed_leave) VALUES (7, 2, 3, 28800, 79200, 0, 79200, 21600), "
                               "(7, 1, 3, 28800, 21600, 54000, 25200, 52200), (7, 1, 4, 3600, 0, 0, 0, 0)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, status) VALUES (5, 5, 1)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO plan (uid, day, fond, fixed_entry, fixed_leave, shift) VALUES "
                               "(5, 1000, 27000, 30600, 57600, 255)"));

    ComboModelShifts model;
    model.loadShifts(7, 3);
    QVERIFY(!model.isPlan());
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("1.  ([06:00] 07:00 - 14:30 [15:00]) fond 08:00"));
    // Over midnight: flexi equal to fixed is not shown.
    QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("2.  (22:00 - 06:00) fond 08:00"));
    // The further columns give raw seconds instead of formatted text: 79200 is the 22:00 of the
    // second row.
    QCOMPARE(model.data(model.index(1, 4)).toInt(), 79200);

    // Loading a plan replaces the two group shifts and turns isPlan() on. The planned day runs
    // from 30600 to 57600, 08:30-16:00, with a fund of 27000, 07:30.
    model.loadPlan(5, 1000);
    QVERIFY(model.isPlan());
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("UD  (08:30 - 16:00) fond 07:30"));
    // EditRole gives the bare shift number behind the text. 255 is displayed as "UD", while an
    // ordinary number such as 2 becomes "P2." in a plan.
    QCOMPARE(model.data(model.index(0, 0), Qt::EditRole).toInt(), 255);
    QVERIFY(TestDb::exec(m_db, "UPDATE plan SET shift = 2 WHERE uid = 5"));
    model.loadPlan(5, 1000);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("P2.  (08:30 - 16:00) fond 07:30"));

    // A day without a plan row leaves the model empty; the row of the previous load must not
    // remain.
    model.loadPlan(5, 2000);
    QCOMPARE(model.rowCount(), 0);
}

// Covers saving of whole days and time slices, including refused input. The message recorder lives
// for the whole function, so its counts add up over the blocks: none after the first save, one
// after the reversed dates, two after the reversed times. A block added in between shifts the
// later counts.
void TestRequestDialogs::requestWholeDayAndSlice()
{
    RecordingUiServices ui;
    const QDate d3(2026, 3, 3), d5(2026, 3, 5);
    {
        DialogRequest dialog;
        dialog.setRequest(newRequest(50, 0, d3, d5));
        dialog.findChild<QPushButton *>("butUlozit")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const RequestRecord rec = dialog.request();
        // The record passed in had no status set; the dialog gives a new request 'N'.
        QCOMPARE(rec.status, QChar('N'));
        QCOMPARE(rec.uid, 9u);
        QCOMPARE(rec.iid, 50u);
        QCOMPARE(rec.type, 1u);
        QCOMPARE(rec.from, at(d3, 0));
        // A whole-day request ends with the last second of its last day: for 5 March that is
        // midnight of 6 March minus one, 23:59:59. The record went in with the midnight at the
        // start of 5 March, so the dialog has extended it.
        QCOMPARE(rec.to, at(d5.addDays(1), 0) - 1);
        QVERIFY(ui.messages.isEmpty());
    }
    {
        // The first day shows as itself (the edit keeps UTC, a day ahead of it here), and a day
        // picked in it starts at its local midnight.
        DialogRequest dialog;
        dialog.setRequest(newRequest(50, 0, d3, d5));
        QCOMPARE(dialog.findChild<QDateEdit *>("dateFrom")->date(), d3);
        dialog.findChild<QDateEdit *>("dateFrom")->setDate(d3.addDays(-1));
        dialog.findChild<QPushButton *>("butUlozit")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.request().from, at(d3.addDays(-1), 0));
    }
    {
        // A loaded whole-day request keeps its start's time of day, also on another first day.
        RequestRecord late = newRequest(50, 0, d3, d5);
        // Only the date can be seen in the field, so the 08:00 has to be carried along by the
        // dialog. Saved untouched it stays 3 March 08:00, and after the date is moved by a day it
        // becomes 4 March 08:00.
        late.from = at(d3, 8);
        DialogRequest dialog;
        dialog.setRequest(late);
        dialog.findChild<QPushButton *>("butUlozit")->click();
        QCOMPARE(dialog.request().from, at(d3, 8));
        dialog.findChild<QDateEdit *>("dateFrom")->setDate(d3.addDays(1));
        dialog.findChild<QPushButton *>("butUlozit")->click();
        QCOMPARE(dialog.request().from, at(d3.addDays(1), 8));
    }
    {
        DialogRequest dialog;
        // First day 5 March, last day 3 March. A fresh dialog's result is already Rejected, so it
        // is the recorded message that proves the refusal.
        dialog.setRequest(newRequest(50, 0, d5, d3));
        dialog.findChild<QPushButton *>("butUlozit")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages.last().text, QStringLiteral("'Dátum - do' nemôže byť menší ako 'Dátum - od'!"));
    }
    {
        // A time slice does not cross midnight.
        RequestRecord slice = newRequest(50, 2, d3, d3);
        slice.from = at(d3, 9);
        slice.to = at(d3, 11, 30);
        DialogRequest dialog;
        dialog.setRequest(slice);
        dialog.findChild<QPushButton *>("butUlozit")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.request().type, 33u);
        QCOMPARE(dialog.request().from, at(d3, 9));
        QCOMPARE(dialog.request().to, at(d3, 11, 30));
        // 08:00 lies before the slice's start at 09:00 on the same day, so this save must be
        // refused.
        dialog.findChild<QTimeEdit *>("timeTo")->setTime(QTime(8, 0));
        // The accepted save above left Accepted as the result. Without this reset the check below
        // would read that old value, because a refused save leaves the result alone.
        dialog.setResult(QDialog::Rejected);
        dialog.findChild<QPushButton *>("butUlozit")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(ui.messages.size(), 2);
    }
    {
        // Nobody to choose (the one assigned person's requests go to someone else): the
        // required-data message.
        const uint saved = curAdmin.aid;
        QVERIFY(TestDb::exec(m_db, "INSERT INTO admins (aid, name) VALUES (77, 'obmedzený')"));
        QVERIFY(TestDb::exec(m_db, "INSERT INTO admins_people (aid, uid, request) VALUES (77, 9, 0)"));
        // The dialog is constructed as administrator 77, whose only assigned person has request 0,
        // and so has nobody to offer. The global is put back straight after the constructor: a
        // failing check returns from the function at once and would otherwise leave 77 in place
        // for the following tests.
        curAdmin.aid = 77;
        DialogRequest dialog;
        curAdmin.aid = saved;
        dialog.findChild<QPushButton *>("butUlozit")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(ui.messages.last().text, QStringLiteral("'Zamestnanec', 'Prerušenie' a 'Dátum' sú povinné údaje!"));
    }
}

// Dates typed into the fields, as in the person dialog: over the whole date and part by part.
void TestRequestDialogs::typedDates()
{
    RecordingUiServices ui;
    DialogRequest dialog;
    dialog.setRequest(newRequest(50, 0, QDate(2026, 3, 3), QDate(2026, 3, 5)));
    // Key events need a shown window and a focused field, so the test waits for exposure before
    // typing.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *from = dialog.findChild<QDateEdit *>("dateFrom");
    auto *to = dialog.findChild<QDateEdit *>("dateTo");
    for (QDateEdit *e : {from, to}) {
        // A fixed format makes the order of day, month and year independent of the system's
        // locale, which the typed strings depend on.
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        e->setFocus();
        // Home puts the cursor into the first part, so the string runs through day, month and
        // year. The second entry replaces the selected text as a whole and leaves out the leading
        // zeros.
        QTest::keyClick(e, Qt::Key_Home);
        QTest::keyClicks(e, QStringLiteral("15.01.2027"));
        QCOMPARE(e->date(), QDate(2027, 1, 15));
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("3.2.2027"));
        QCOMPARE(e->date(), QDate(2027, 2, 3));
    }
    // After the loop both fields hold 3 February 2027. The last day is moved to 5 February, so the
    // saved request ends one second before 6 February.
    to->selectAll();
    QTest::keyClicks(to, QStringLiteral("05.02.2027"));
    dialog.findChild<QPushButton *>("butUlozit")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.request().from, at(QDate(2027, 2, 3), 0));
    QCOMPARE(dialog.request().to, at(QDate(2027, 2, 6), 0) - 1);
}

// fromDay and toDay are offsets from the requested day. In a shift value the low bits are the
// shift number and 0x8000 marks the second half, so 0x8001 is the second half of shift 1. The
// night shift 22:00-06:00 is split at 02:00: its first half ends on the next day and its second
// half lies there entirely, hence the offsets 0 and 1, then 1 and 1.
void TestRequestDialogs::requestHalfDay_data()
{
    QTest::addColumn<quint16>("recordShift");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("fromDay");
    QTest::addColumn<int>("fromHour");
    QTest::addColumn<int>("toDay");
    QTest::addColumn<int>("toHour");
    QTest::addColumn<quint16>("shift");
    QTest::newRow("first half") << quint16(1) << 0 << 0 << 6 << 0 << 10 << quint16(1);
    QTest::newRow("second half") << quint16(1) << 1 << 0 << 10 << 0 << 14 << quint16(0x8001);
    QTest::newRow("night first half") << quint16(2) << 0 << 0 << 22 << 1 << 2 << quint16(2);
    QTest::newRow("night second half") << quint16(0x8002) << 1 << 1 << 2 << 1 << 6 << quint16(0x8002);
}

void TestRequestDialogs::requestHalfDay()
{
    QFETCH(quint16, recordShift);
    QFETCH(int, part);
    QFETCH(int, fromDay);
    QFETCH(int, fromHour);
    QFETCH(int, toDay);
    QFETCH(int, toHour);
    QFETCH(quint16, shift);
    RecordingUiServices ui;
    const QDate day(2026, 3, 4);
    DialogRequest dialog;
    dialog.setRequest(newRequest(50, 1, day, day, recordShift));
    // Person 9's own group 8 has two shifts. requestHalfDayPlannedGroup() expects one here, which
    // is how the two groups are told apart.
    QCOMPARE(dialog.findChild<QComboBox *>("comboShift")->count(), 2);
    // Must be checked before the next line changes the part: it shows that the high bit of the
    // loaded record selects the half.
    QCOMPARE(dialog.findChild<QComboBox *>("comboShiftPart")->currentIndex(), (recordShift & 0x8000) ? 1 : 0);
    dialog.findChild<QComboBox *>("comboShiftPart")->setCurrentIndex(part);
    dialog.findChild<QPushButton *>("butUlozit")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const RequestRecord rec = dialog.request();
    QCOMPARE(rec.type, 17u);
    QCOMPARE(rec.shift, shift);
    QCOMPARE(rec.from, at(day.addDays(fromDay), fromHour));
    QCOMPARE(rec.to, at(day.addDays(toDay), toHour));
}

// Gives person 9 a planned group 6 whose single shift is 08:00-16:00 and whose reference fund is
// 14400, four hours. Four hours centred in eight leave two on either side, 10:00-14:00, and the
// first half of that is 10:00-12:00. Group 8 would have given 06:00-10:00 instead.
void TestRequestDialogs::requestHalfDayPlannedGroup()
{
    // With the groups plan the month's group gives the shifts and the reference fund, not the
    // person's own group.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO `groups` (gid, name, flexi, refFund, refFundAllDay, refFundValue) "
                               "VALUES (6, 'Plánovaná', 0, 1, 1, 14400)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, "
                               "fixed_leave) VALUES (6, 1, 0, 28800, 0, 0, 28800, 57600)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO inters (iid, name, shortcut, durat, weekend, request) VALUES "
                               "(52, 'Pol dňa', 'Q3', 0, 0, 17)"));
    const QDate today = QDate::currentDate();
    // The month is stored as year * 100 + month, so December 2026 would be 202612. The row is for
    // the current month, which need not be the month of the requested day.
    QVERIFY(TestDb::exec(m_db, QStringLiteral("INSERT INTO groups_month (uid, month, gid) VALUES (9, %1, 6)")
                                   .arg(today.year() * 100 + today.month())));
    QVERIFY(TestDb::exec(m_db, "REPLACE INTO vars (name, value) VALUES ('groupsPlanEnabled', '1')"));
    // A guard, because a failing check leaves the function early. Were the variable and the
    // month's row to stay, later tests would see person 9 in group 6. It is declared before the
    // dialog and therefore runs after the dialog is gone.
    const auto restore = qScopeGuard([this] {
        TestDb::exec(m_db, "DELETE FROM vars WHERE name = 'groupsPlanEnabled'");
        TestDb::exec(m_db, "DELETE FROM groups_month WHERE uid = 9");
    });

    RecordingUiServices ui;
    const QDate day(2026, 3, 4);
    DialogRequest dialog;
    dialog.setRequest(newRequest(52, 1, day, day, 1));
    // Only group 6 has a single shift, so the count proves that the planned group was used.
    QCOMPARE(dialog.findChild<QComboBox *>("comboShift")->count(), 1);
    dialog.findChild<QPushButton *>("butUlozit")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Four hours centred in 08:00-16:00; the first half of them.
    QCOMPARE(dialog.request().from, at(day, 10));
    QCOMPARE(dialog.request().to, at(day, 12));
}

// Both ends fall on the quarter hour, so fromMinute serves for the end as well: 07:15-11:15 and
// 11:15-15:15.
void TestRequestDialogs::halfDayLiesInTheShift_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("fromHour");
    QTest::addColumn<int>("fromMinute");
    QTest::addColumn<int>("toHour");
    QTest::newRow("first half") << 0 << 7 << 15 << 11;
    QTest::newRow("second half") << 1 << 11 << 15 << 15;
}

// A shift of 07:00-15:30 with a fund of 8:00: the whole day is the fund centred in the shift,
// 07:15-15:15, and the dialog saves the chosen half of it.
void TestRequestDialogs::halfDayLiesInTheShift()
{
    QFETCH(int, part);
    QFETCH(int, fromHour);
    QFETCH(int, fromMinute);
    QFETCH(int, toHour);
    // The function runs once per data row on the same database, and halfDayInEachLanguage()
    // inserts the same rows again. IGNORE lets the repeated inserts pass over rows that already
    // exist.
    TestDb::exec(m_db, "INSERT IGNORE INTO `groups` (gid, name, flexi) VALUES (7, 'Ranná', 0)");
    TestDb::exec(m_db, "INSERT IGNORE INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, "
                       "fixed_leave) VALUES (7, 1, 0, 28800, 0, 0, 25200, 55800)");
    TestDb::exec(m_db, "INSERT IGNORE INTO people (uid, pid, status, gid, surname, name) VALUES (10, 10, 1, 7, 'Nová', 'Anna')");
    TestDb::exec(m_db, "INSERT IGNORE INTO inters (iid, name, shortcut, durat, weekend, request) VALUES "
                       "(53, 'Dovolenka fond', 'Q4', 0, 0, 17)");
    RecordingUiServices ui;
    const QDate day(2026, 3, 4);
    DialogRequest dialog;
    RequestRecord rec = newRequest(53, 1, day, day, 1);
    rec.uid = 10;
    dialog.setRequest(rec);
    dialog.findChild<QComboBox *>("comboShiftPart")->setCurrentIndex(part);
    dialog.findChild<QPushButton *>("butUlozit")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.request().from, at(day, fromHour, fromMinute));
    QCOMPARE(dialog.request().to, at(day, toHour, fromMinute));
}

// The words are only a part of the tooltip, since the check uses contains(). They have to match
// the translation files, so a reworded translation needs a change here too.
void TestRequestDialogs::halfDayInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");
    QTest::newRow("sk") << "sk" << QString::fromUtf8("nie je pre toto prerušenie v žiadankách povolené");
    QTest::newRow("en") << "en" << QStringLiteral("is not allowed in requests for this interruption");
    QTest::newRow("de") << "de" << QString::fromUtf8("ist für diese Unterbrechung in Anträgen nicht erlaubt");
}

// The greyed lengths' reason in the dialog's language; with
// TARVO_SCREENSHOT_DIR the dialog is saved there.
void TestRequestDialogs::halfDayInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, word);
    QTranslator translator;
    // Slovak is the language of the source texts and needs no translator. The others are installed
    // before the dialog is constructed, so that texts set in its constructor are translated as
    // well.
    if (language != QLatin1String("sk")) {
        QVERIFY(translator.load(QStringLiteral("tarvo_%1").arg(language), QStringLiteral(":/translations")));
        QCoreApplication::installTranslator(&translator);
    }
    // Removes the translator on every way out, so the next row or test starts in Slovak. For "sk"
    // it was never installed and the call does nothing.
    const auto untranslate = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    TestDb::exec(m_db, "INSERT IGNORE INTO `groups` (gid, name, flexi) VALUES (7, 'Ranná', 0)");
    TestDb::exec(m_db, "INSERT IGNORE INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, "
                       "fixed_leave) VALUES (7, 1, 0, 28800, 0, 0, 25200, 55800)");
    TestDb::exec(m_db, "INSERT IGNORE INTO people (uid, pid, status, gid, surname, name) VALUES (10, 10, 1, 7, 'Nová', 'Anna')");
    TestDb::exec(m_db, "INSERT IGNORE INTO inters (iid, name, shortcut, durat, weekend, request) VALUES "
                       "(53, 'Dovolenka fond', 'Q4', 0, 0, 17)");
    RecordingUiServices ui;
    DialogRequest dialog;
    RequestRecord rec = newRequest(53, 1, QDate(2026, 3, 4), QDate(2026, 3, 4), 0x8001);
    rec.uid = 10;
    dialog.setRequest(rec);
    auto *segment = dialog.findChild<QComboBox *>("comboSegment");
    // Item 2 is the time slice. Type 53 has request 17, which allows lengths up to the half day,
    // so this entry is greyed and carries the reason.
    const QString greyed = qobject_cast<QStandardItemModel *>(segment->model())->item(2)->toolTip();
    QVERIFY2(greyed.contains(word), qPrintable(greyed));
    // Pictures are optional: without the variable the test ends with the tooltip check. The file
    // name holds language and screen size, for example request-halfday-de-1920x1080.png, so runs
    // on different screens do not overwrite each other.
    if (const QString dir = qEnvironmentVariable("TARVO_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QSize screen = dialog.screen()->size();
        QVERIFY(dialog.grab().save(QDir(dir).filePath(
            QStringLiteral("request-halfday-%1-%2x%3.png").arg(language).arg(screen.width()).arg(screen.height()))));
    }
}

// Starts with a type that allows every length and a time slice chosen, then changes the type with
// the dialog open. The list of lengths must follow each change, in both directions.
void TestRequestDialogs::requestSegmentLimit()
{
    DialogRequest dialog;
    dialog.setRequest(newRequest(50, 2, QDate(2026, 3, 3), QDate(2026, 3, 3)));
    auto *segment = dialog.findChild<QComboBox *>("comboSegment");
    QCOMPARE(segment->currentIndex(), 2);
    // Choosing a type that allows whole days only moves the segment back and disables the others.
    auto *inter = dialog.findChild<QComboBox *>("comboInter");
    // Entries read "[shortcut] name". findText() returns -1 when the text is missing, and setting
    // -1 clears the combo box, so the next check catches a changed label before the segment checks
    // mislead.
    inter->setCurrentIndex(inter->findText(QStringLiteral("[Q2] Lekár")));
    QVERIFY(inter->currentIndex() >= 0);
    QCOMPARE(segment->currentIndex(), 0);
    auto *segments = qobject_cast<QStandardItemModel *>(segment->model());
    QVERIFY(segments->item(0)->isEnabled());
    QVERIFY(!segments->item(1)->isEnabled());
    QVERIFY(!segments->item(2)->isEnabled());
    // The greyed lengths name the setting that allows them.
    for (int r : {1, 2}) {
        const QString tip = segments->item(r)->toolTip();
        QVERIFY2(tip.contains(QStringLiteral("„povolené v žiadankách“")) && tip.contains(QStringLiteral("„celý deň“")),
                 qPrintable(tip));
    }
    QVERIFY(segment->toolTip().contains(QStringLiteral("Prerušenia")));
    // A type that allows every length greys none and explains none.
    inter->setCurrentIndex(inter->findText(QStringLiteral("[Q1] Dovolenka")));
    QVERIFY(segments->item(2)->isEnabled());
    QVERIFY(segments->item(1)->toolTip().isEmpty());
    QVERIFY(segment->toolTip().isEmpty());
}

// The fund balance of the chosen type; a type without a shown fund says so.
void TestRequestDialogs::fundBalanceOfTheType()
{
    QVERIFY(TestDb::exec(m_db, "INSERT INTO funds (fid, unit, iid, type, info) VALUES (40, 2, 50, 0, 1)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO funds_status (month, value, fid, uid) VALUES (200001, 1800, 40, 9)"));
    DialogRequest dialog;
    dialog.setRequest(newRequest(50, 0, QDate(2026, 3, 3), QDate(2026, 3, 3)));
    auto *balance = dialog.findChild<QLabel *>("label_fundStatus");
    auto *caption = dialog.findChild<QLabel *>("label_fs");
    // Only the beginning of the text is compared, so what follows the 18 is left open.
    QVERIFY2(balance->text().startsWith(QStringLiteral("18")), qPrintable(balance->text()));
    QVERIFY(caption->isEnabled());
    auto *inter = dialog.findChild<QComboBox *>("comboInter");
    inter->setCurrentIndex(inter->findText(QStringLiteral("[Q2] Lekár")));
    QCOMPARE(balance->text(), QStringLiteral("bez fondu"));
    QVERIFY(!caption->isEnabled());
    QVERIFY(!balance->toolTip().isEmpty());
    // A fund the person holds but without its balance shown: the dialog names the setting.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO funds (fid, unit, iid, type, info) VALUES (41, 2, 51, 0, 0)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO funds_status (month, value, fid, uid) VALUES (200001, 2000, 41, 9)"));
    // The rows were added with the dialog open and the type already selected. Setting the same
    // index again emits no change, so the test goes to another type and back to have the balance
    // read anew.
    inter->setCurrentIndex(inter->findText(QStringLiteral("[Q1] Dovolenka")));
    inter->setCurrentIndex(inter->findText(QStringLiteral("[Q2] Lekár")));
    QCOMPARE(balance->text(), QStringLiteral("nezobrazuje sa"));
    QVERIFY2(balance->toolTip().contains(QStringLiteral("„Info o zostatku“")), qPrintable(balance->toolTip()));
    // Clears both tables, so no balance remains for a test that might be added after this one.
    QVERIFY(TestDb::exec(m_db, "DELETE FROM funds_status"));
    QVERIFY(TestDb::exec(m_db, "DELETE FROM funds"));
}

// The status decides the mode: a stored request with 'N' can still be edited, whereas 'A' opens as
// a detail with the save button hidden and the fields locked.
void TestRequestDialogs::requestDetailIsReadOnly()
{
    RequestRecord rec = newRequest(50, 0, QDate(2026, 3, 3), QDate(2026, 3, 3));
    rec.rid = 12;
    rec.status = QLatin1Char('N');
    {
        DialogRequest dialog;
        dialog.setRequest(rec);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Upraviť žiadanku"));
        QCOMPARE(dialog.property("editState").toString(), QStringLiteral("edit"));
        QCOMPARE(dialog.findChild<QPushButton *>("butUlozit")->text(), QStringLiteral("Uložiť"));
    }
    rec.status = QLatin1Char('A');
    rec.adminName = QStringLiteral("Správca");
    rec.statement = QStringLiteral("schválené");
    DialogRequest dialog;
    dialog.setRequest(rec);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Detail žiadanky"));
    QCOMPARE(dialog.property("editState").toString(), QStringLiteral("detail"));
    // The dialog is never shown here, so isVisible() would be false for every child. isHidden()
    // tells whether the widget itself was hidden.
    QVERIFY(dialog.findChild<QPushButton *>("butUlozit")->isHidden());
    QCOMPARE(dialog.findChild<QPushButton *>("butZrusit")->text(), QStringLiteral("Zavrieť"));
    QVERIFY(!dialog.findChild<QWidget *>("panelClosed")->isHidden());
    QVERIFY(!dialog.findChild<QComboBox *>("comboPerson")->isEnabled());
    QVERIFY(!dialog.findChild<QDateEdit *>("dateFrom")->isEnabled());
    QVERIFY(dialog.findChild<QPlainTextEdit *>("textReason")->isReadOnly());
    QCOMPARE(dialog.findChild<QPlainTextEdit *>("textStatement")->toPlainText(), QStringLiteral("schválené"));
    QCOMPARE(dialog.findChild<QComboBox *>("comboStatus")->currentIndex(), 1);
}

// QTEST_MAIN supplies the QApplication that widgets need. The moc output is included at the end
// because the Q_OBJECT class is defined in this .cpp and must be known before it.
QTEST_MAIN(TestRequestDialogs)
#include "tst_requestdialogs.moc"
