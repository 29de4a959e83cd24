/*
 * Drives the month closure form, its exports, its prints and the attendance sheet dialog from the
 * outside: a test writes rows with SQL, builds a form or dialog, works its widgets and then checks
 * tables, files, signals or recorded message boxes. The database, the logged-in administrator and
 * the output folder are shared by the tests. The schema, the calculation plug-in and the built-in
 * payroll route are set up once, while the base rows and a full-rights login are renewed before
 * each test and each data row. Since the form loads its list during set-up, rows have to be stored
 * before the form is made or be followed by a refresh. Message boxes and file dialogs are answered
 * from queues the test fills beforehand, and an empty file queue acts as a cancelled dialog.
 */
#include "attencard.h"
#include "attendancesqlmodel.h"
#include "branchgroupfilterwidget.h"
#include "builtinexports.h"
#include "builtinpayrollroute.h"
#include "closurescreens.h"
#include "closuresqlmodel.h"
#include "closuretestkit.h"
#include "fakeatten.h"
#include "currentadmin.h"
#include "dialogattsheet.h"
#include "formdochmesprehlad.h"
#include "formdochuzavierka.h"
#include "funds/attenmonthcalculator.h"
#include "plugin/ikalvetplugin.h"
#include "processglobals.h"
#include "programstate.h"
#include "schemasetup.h"
#include "screenregistry.h"
#include "shellconfig.h"
#include "screenhost.h"
#include "testdatabase.h"
#include "timehelpers.h"
#include "ui_dialogattsheet.h"
#include "ui_formdochuzavierka.h"
#include "uiservices.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using ClosureTestKit::dumpWorkbook;
using ClosureTestKit::runTool;
using TestDb::exec;
using TestDb::scalar;

namespace {

// Both dates are fixed once at program start, so a run that crosses midnight into a new month
// keeps the old pair throughout. They stand for the 1st of their month: LastMonth.addDays(4) is
// used as the 5th, and the running month is walked from ThisMonth up to ThisMonth.addMonths(1).
const QDate ThisMonth = ClosureTestKit::thisMonth();
const QDate LastMonth = ClosureTestKit::lastMonth();
using ClosureTestKit::midnight;
using ClosureTestKit::key;

// Administrator `aid` with closure level `level` and access status `status`.
void login(int level, int status = 2)
{
    // A fresh record first, so that no right or field set by an earlier login() carries over into
    // this one.
    curAdmin = AdminRecord();
    curAdmin.aid = 1;
    // The tests use 2 for full access and 1 for view only.
    curAdmin.status = quint8(status);
    // The closure level sits above the low eight bits of the permissions: level 3 gives 3 << 8 =
    // 768, with the other permission bits left at zero.
    curAdmin.perms = quint32(level) << 8;
    // The bulk reset tests compare editorID with this 1 to tell that a month record was rewritten
    // under this login.
    curAdminId = 1;
    ProgramState::setState(ProgramState::Normal);
}

} // namespace

// Qt Test calls the private slots in the order they are declared here: initTestCase() once, init()
// before each test function and again before each data row. A slot ending in _data only fills the
// table for its namesake. The order matters in one place, the workbook count in specialReports(),
// so new tests that write to m_out should be placed with that in mind. The helpers below are
// outside the slots section and are therefore not run as tests.
class TestClosureForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void screenIsRegistered();
    void rightsPerLevelAndStatus_data();
    void rightsPerLevelAndStatus();
    void diffLimitChangesOnlyWhenTyped();
    void waitCursorUntilSetUp();
    void setUpLogsItsStages();
    void filtersSurviveRebuild();
    void emptyMonthListSaysWhy();
    void doubleClickOpensMonthlyOverview();
    void setStateFromTheForm();
    void bulkResetRebuildsMonths();
    void bulkResetKeepsClosedMonths_data();
    void bulkResetKeepsClosedMonths();
    void payrollExportThroughPlugins();
    void stagedPayrollExport();
    void payrollExportWithTaloma();
    void builtinRouteNotInstalled();
    void attendanceSheetOptions();
    void attendanceSheetFund_data();
    void attendanceSheetFund();
    void specialReports();
    void sumOfInterruptions();
    void voucherRounding_data();
    void voucherRounding();
    void vouchers();
    void attendanceCards();
    void runningMonthCardAsTheOverview();
    void cardPreviewReportsLostCard();
    void filterRowFits_data();
    void filterRowFits();
    void screenshot();
    void slotsAndStateIcons();

private:
    // With `recalculated` set, the stored entry and leave times are not looked for and the month's
    // fund may be any time, because the print then shows calculated values in place of the stored
    // ones.
    void checkCardText(const QString &pdf, bool recalculated);
    // For values wanted as text, such as the schema version; a failed query and an empty result
    // both give a null string.
    QString scalarText(const char *sql);
    // The form has no parent, so the caller owns it: the tests wrap it in a unique_ptr or hand it
    // to a parent widget. Without a calculator the form can show and print stored months, while
    // the tests of the bulk reset and of the recalculated cards pass one from m_plugin.
    FormDochUzavierka *makeForm(const QVariantMap &filter = {}, AttenMonthCalculator *calc = nullptr);
    // Selects rows without moving the current row. The form treats the two differently: printing
    // is enabled by a current row, which is why some tests enable a button by hand after this
    // call.
    void selectUids(FormDochUzavierka &form, const QList<uint> &uids);
    void fixture();

    QSqlDatabase m_db;
    // Keeps the plug-in library loaded for the whole run; m_plugin points at its root object and
    // is usable only while that library stays loaded.
    QPluginLoader m_kalvet;
    IKalvetPlugin *m_plugin = nullptr;
    // One folder for the whole run, removed with the test object. Files written by one test are
    // still there in the next, so file names have to differ or be meant to be overwritten.
    QTemporaryDir m_out;
    // Read once after the schema is created, since fixture() empties vars before each test;
    // attendanceCards() writes it back for its recalculation.
    QString m_dbVersion;
};

void TestClosureForm::initTestCase()
{
    // The macro declares `db`, which the lines below use and keep in m_db for the other tests.
    TARVO_TEST_DATABASE(db, QStringLiteral("closureform"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    // An unset TARVO_PLUGIN_DIR turns this into the folder /Kalvet; the list of files then comes
    // out empty and the check below stops the run before any test.
    const QDir dir(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Kalvet"));
    const QStringList files = dir.entryList({QStringLiteral("*Kalvet*.so")}, QDir::Files);
    QVERIFY(!files.isEmpty());
    m_kalvet.setFileName(dir.filePath(files.first()));
    // instance() loads the library on this first call and gives null if that fails. The cast
    // passes the null on, and it also gives null for a library with another interface, so the one
    // check below covers both.
    m_plugin = qobject_cast<IKalvetPlugin *>(m_kalvet.instance());
    QVERIFY2(m_plugin, qPrintable(m_kalvet.errorString()));
    // The print's in-memory recalculation loads the plug-in as the program does.
    Shell::setPluginRoot(qEnvironmentVariable("TARVO_PLUGIN_DIR"));
    // The closure's built-in payroll route, as the program installs it.
    registerBuiltinPayrollExports();
    // Has to happen here, between the creation of the schema and the first fixture(), which
    // deletes every row of vars.
    m_dbVersion = scalarText("SELECT value FROM vars WHERE name = 'ver_db'");
}

QString TestClosureForm::scalarText(const char *sql)
{
    // The conditions are evaluated left to right, so value(0) is read only after the query has run
    // and next() has found a row.
    QSqlQuery q(m_db);
    return q.exec(QString::fromUtf8(sql)) && q.next() ? q.value(0).toString() : QString();
}

// People 1 to 3 with every day of last month calculated and a month record; person 2 has a
// balance on the 10th, person 3 sits in the department "Sklad".
void TestClosureForm::fixture()
{
    // Switching the checks off lets the tables be emptied in whatever order they are listed. It is
    // a session setting, so it works because the deletes use the same connection.
    exec(m_db, "SET FOREIGN_KEY_CHECKS = 0");
    // The tables inters and holidays are not in this list: tests that need certain interruptions
    // empty inters themselves, and a holiday added by one test may still be there later.
    for (const char *t : {"atten", "atten_month", "atten_data", "funds_move", "people", "departs", "vars", "pamsettings",
                          "people_pam", "groups"})
        exec(m_db, QStringLiteral("DELETE FROM `%1`").arg(QLatin1String(t)));
    // Back on before the inserts, so rows that point to a missing department or group are refused
    // instead of quietly giving the tests wrong data.
    exec(m_db, "SET FOREIGN_KEY_CHECKS = 1");
    // The ids are given explicitly because the tests compare them: a saved department filter of 1
    // means "Sklad".
    exec(m_db, "INSERT INTO departs (did, name) VALUES (1, 'Sklad'), (2, 'Predajňa')");
    exec(m_db, "INSERT INTO `groups` (gid, name, flexi) VALUES (1, 'Denná', 0), (2, 'Nočná', 0)");
    // The status and department columns decide the filter results: with one person in department 1
    // and two in department 2, "Sklad" lists one row and its inversion two. The start date in 2020
    // lies well before the months used here.
    exec(m_db, "INSERT INTO people (uid, pid, gid, name, surname, status, did, begin) VALUES (1, 1, 1, 'Anna', 'Adamová', 1, 2, ?), "
               "(2, 2, 1, 'Boris', 'Bielik', 1, 2, ?), (3, 3, 1, 'Cyril', 'Cibula', 1, 1, ?)",
         {midnight(QDate(2020, 1, 1)), midnight(QDate(2020, 1, 1)), midnight(QDate(2020, 1, 1))});
    // The day count follows the real calendar, so expected values are written as multiples of it
    // and not as fixed numbers.
    const int days = LastMonth.daysInMonth();
    for (uint uid = 1; uid <= 3; ++uid) {
        QStringList rows;
        QVariantList binds;
        for (int d = 0; d < days; ++d) {
            const QDate day = LastMonth.addDays(d);
            // Six placeholders for the six values bound below; the literal 1 in between is the ok
            // column. A column added to one of the two lines has to be added to the other in the
            // same position, or the later values shift.
            rows << "(?, ?, ?, ?, 1, ?, ?)";
            // 28800 s is a fund of 8 hours a day, weekends included, and 5400 s is the 01:30
            // balance of person 2. The other days have a balance of 0.
            binds << uid << midnight(day) << key(day) << day.day() << (uid == 2 && day.day() == 10 ? 5400 : 0) << 28800;
        }
        // One insert carries a whole person's month, which keeps this cheap although it runs
        // before each test.
        exec(m_db, "INSERT INTO atten (uid, `date`, month, dom, ok, saldo, fond) VALUES " + rows.join(','), binds);
        // The totals agree with the day rows above: in a month of 30 days the fund is 30 * 28800 =
        // 864000 s, or 240 hours, and person 2's balance is that of the single day. The days and
        // oks columns both equal the number of rows inserted.
        exec(m_db, "INSERT INTO atten_month (uid, month, gid, status, days, locks, oks, checks, saldo, fond, diff) "
                   "VALUES (?, ?, 1, 0, ?, 0, ?, 0, ?, ?, 0)",
             {uid, key(LastMonth), days, days, uid == 2 ? 5400 : 0, days * 28800});
    }
    // Person 1 belongs to group 1 but this month record says group 2. The list filters by the
    // group of the record, so "Denná" gives persons 2 and 3; filtersSurviveRebuild() counts on it.
    exec(m_db, "UPDATE atten_month SET gid = 2 WHERE uid = 1");
    exec(m_db, "INSERT INTO vars (name, value) VALUES ('closure.continuousClosing', '0')");
}

void TestClosureForm::init()
{
    // Rows first and the login second; tests that need fewer rights call login() again, as the
    // next init() puts level 3 with full access back.
    fixture();
    login(3);
}

FormDochUzavierka *TestClosureForm::makeForm(const QVariantMap &filter, AttenMonthCalculator *calc)
{
    // Without a parent nothing deletes the form but its caller.
    auto *form = new FormDochUzavierka(nullptr, filter, calc);
    // Run directly so that the list, the combos and the rights are in place on return. Otherwise
    // the set-up waits for the event loop, which waitCursorUntilSetUp() checks on its own.
    form->init();
    return form;
}

void TestClosureForm::selectUids(FormDochUzavierka &form, const QList<uint> &uids)
{
    // The rows are those of the view's model, after the department and type filters, so a person
    // who is filtered out is silently left unselected.
    QTableView *table = form.form()->table;
    table->clearSelection();
    // The uid is read under the edit role as a number, so the match does not depend on how the
    // column is displayed or on the sort order.
    for (int r = 0; r < table->model()->rowCount(); ++r)
        if (uids.contains(table->model()->index(r, ClosureCol::Uid).data(Qt::EditRole).toUInt()))
            table->selectionModel()->select(table->model()->index(r, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Emptied before and after, since the registry is shared by the whole process: the first call
// makes sure the factory found is the one just registered, the last one leaves nothing for later
// tests.
void TestClosureForm::screenIsRegistered()
{
    Shell::clearScreens();
    registerClosureScreens();
    QVERIFY(Shell::screenFactory(GuiClosure));
    Shell::clearScreens();
}

void TestClosureForm::rightsPerLevelAndStatus_data()
{
    // The columns are fetched by these names in the test function, so a renamed column has to be
    // renamed there as well.
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("comboEnabled");
    QTest::addColumn<int>("targets");
    QTest::addColumn<bool>("resetEnabled");
    QTest::addColumn<bool>("resetVisible");
    QTest::addColumn<bool>("setEnabled");
    // At levels 0 and 1 the target combo offers 2 states, at level 2 it offers 3 and at level 3 it
    // offers 4. Setting needs level 1, the balance reset level 3.
    QTest::newRow("level 0") << 0 << 2 << false << 2 << false << true << false;
    QTest::newRow("level 1") << 1 << 2 << true << 2 << false << true << true;
    QTest::newRow("level 2") << 2 << 2 << true << 3 << false << true << true;
    QTest::newRow("level 3") << 3 << 2 << true << 4 << true << true << true;
    // The closure level alone decides the controls' own enabled flags, so they match the row
    // above. View-only access shows elsewhere: the reset button is hidden and the surrounding
    // group box is disabled.
    QTest::newRow("level 3 view only") << 3 << 1 << true << 4 << true << false << true;
}

void TestClosureForm::rightsPerLevelAndStatus()
{
    QFETCH(int, level);
    QFETCH(int, status);
    QFETCH(bool, comboEnabled);
    QFETCH(int, targets);
    QFETCH(bool, resetEnabled);
    QFETCH(bool, resetVisible);
    QFETCH(bool, setEnabled);
    // Replaces the login made by init() and has to come before the form is built, because the
    // set-up applies the rights to the controls.
    login(level, status);
    // The saved row meets the list before it is loaded: the screen opens without a current row.
    std::unique_ptr<FormDochUzavierka> form(makeForm({{"month", 1}, {"row", 1}}, m_plugin->newAttenMonthCalculator(nullptr)));
    auto *ui = form->form();
    // Row 1 was asked for in the saved filter, yet no row may be current after opening; the checks
    // further down start from that state.
    QCOMPARE(form->selectedRow(), -1);
    // isEnabledTo() looks at the control's own state up to the group box and leaves the box itself
    // out. With plain isEnabled() the view-only row would read false for each control in the
    // disabled box.
    QCOMPARE(ui->comboClosureType->isEnabledTo(ui->groupBox_2), comboEnabled);
    QCOMPARE(ui->comboClosureType->count(), targets);
    QCOMPARE(ui->butBulkResetSaldo->isEnabled(), resetEnabled);
    // The form is not shown in this test, so isVisible() would be false for everything;
    // isVisibleTo() tells whether the button would appear once the form does.
    QCOMPARE(ui->butBulkResetSaldo->isVisibleTo(form.get()), resetVisible);
    QVERIFY(!ui->butCheck->isVisibleTo(form.get()) && !ui->butFinalize->isVisibleTo(form.get()));
    QCOMPARE(ui->groupBox_2->isEnabled(), status == 2);
    QCOMPARE(form->listModel()->rowCount(), 3);
    // Picking a row enables printing, and setting for a closure level above 0: before it Set is
    // as the form gives it. What greys a control for good says which right is missing.
    QVERIFY(!ui->butPrint->isEnabled());
    // Before a row is picked the button is enabled even at level 0; the level takes effect when
    // the row below becomes current.
    QVERIFY(ui->butSet->isEnabledTo(ui->groupBox_2));
    // Only level 0 lacks the closure right altogether, so only there does the tool tip name it.
    QCOMPARE(ui->butSet->toolTip().contains(QStringLiteral("právo na uzávierku")), level == 0);
    QCOMPARE(ui->groupBox_2->toolTip().contains(QStringLiteral("len právo na čítanie")), status < 2);
    // Setting the current index stands in for the user picking a row, and the button states
    // checked below follow from it.
    ui->table->setCurrentIndex(form->filterModel()->index(0, 0));
    QVERIFY(ui->butPrint->isEnabled());
    QCOMPARE(ui->butSet->isEnabledTo(ui->groupBox_2), setEnabled);
    // A view-only administrator's edit of the limit stores nothing.
    QMetaObject::invokeMethod(form.get(), "on_editDiffLimit_textEdited", Q_ARG(QString, QStringLiteral("07:30")));
    // With full access the edit creates one row; view only leaves vars without the key.
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM vars WHERE name = 'closureSaldoLimit'"), status == 2 ? 1 : 0);
    // 07:30 is 7 * 3600 + 30 * 60 = 27000 seconds.
    if (status == 2)
        QCOMPARE(scalar(m_db, "SELECT value FROM vars WHERE name = 'closureSaldoLimit'"), qint64(27000));
}

// The stored limit stays shown through a language switch; every edit is stored at once, and a
// text that does not parse stores 0.
void TestClosureForm::diffLimitChangesOnlyWhenTyped()
{
    // Stored in seconds and shown as hours and minutes: 21600 / 3600 = 6, hence "06:00" below. The
    // row has to be there before the form is made.
    exec(m_db, "INSERT INTO vars (name, value) VALUES ('closureSaldoLimit', '21600')");
    std::unique_ptr<FormDochUzavierka> form(makeForm());
    QLineEdit *edit = form->form()->editDiffLimit;
    QCOMPARE(edit->text(), QStringLiteral("06:00"));
    // Sent directly to the form in place of installing a translator. Texts are set again on this
    // event, and the limit must come through unchanged.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(form.get(), &change);
    QCOMPARE(edit->text(), QStringLiteral("06:00"));
    // Reads the table at each call, so every check below sees what the keystroke before it has
    // stored.
    const auto stored = [this]() { return scalar(m_db, "SELECT value FROM vars WHERE name = 'closureSaldoLimit'"); };
    edit->setFocus();
    // The cursor goes to the end so that the two Backspace keys remove the minutes and leave the
    // hours.
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("06:"));
    // "06:" still parses as six hours, so the stored value stays 21600 through both deletions.
    QCOMPARE(stored(), qint64(21600));
    QTest::keyClick(edit, Qt::Key_3);
    // "06:3" counts as three minutes: 21600 + 3 * 60 = 21780. The half-typed value is really
    // stored and then replaced by the next key.
    QCOMPARE(stored(), qint64(21780));
    QTest::keyClick(edit, Qt::Key_0);
    QCOMPARE(edit->text(), QStringLiteral("06:30"));
    // Six and a half hours, 21600 + 30 * 60 = 23400.
    QCOMPARE(stored(), qint64(23400));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // The colon stays in the edit after everything is deleted. It holds no time, so the stored
    // limit drops from 23400 to 0 and the row itself remains.
    QCOMPARE(edit->text(), QStringLiteral(":"));
    QCOMPARE(stored(), qint64(0));
}

// The wait cursor shows from construction until the deferred set-up has run, and a form released
// before that leaves none behind.
void TestClosureForm::waitCursorUntilSetUp()
{
    {
        // Constructed without init() and destroyed at the end of the block with no event loop turn
        // in between, so its deferred set-up does not get to run.
        FormDochUzavierka early(nullptr, QVariantMap(), nullptr);
        // overrideCursor() is null while no override is set, hence the test of the pointer before
        // the shape.
        QVERIFY(QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
    }
    // The override cursors form a stack for the whole application. One left behind by the
    // destroyed form would keep every later window under the wait cursor.
    QVERIFY(!QApplication::overrideCursor());
    std::unique_ptr<FormDochUzavierka> form(new FormDochUzavierka(nullptr, QVariantMap(), nullptr));
    QVERIFY(QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
    // Turns the event loop until the deferred set-up has created the list model, or fails after
    // the macro's time limit.
    QTRY_VERIFY(form->listModel());
    QVERIFY(!QApplication::overrideCursor());
}

// Above debug level 1 the set-up logs a line after each of its stages, the last when it is done.
void TestClosureForm::setUpLogsItsStages()
{
    // Kept so the level can be put back after each form is built.
    const quint16 level = Tarvo::debugLevel();
    // Static because the handler has to be a plain function pointer: a lambda that captured a
    // local list would not convert to one.
    static QStringList lines;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        // Lines of other origin are dropped while this handler is installed, so the counts below
        // depend on the form's own output alone.
        if (m.startsWith(QLatin1String("FormDochUzavierka::init()")))
            lines << m;
    });
    // Level 1 is the border case that must stay short and level 2 the first that logs the stages.
    for (const quint16 debug : {quint16(1), quint16(2)}) {
        lines.clear();
        Tarvo::setDebugLevel(debug);
        std::unique_ptr<FormDochUzavierka> form(makeForm());
        // The level matters during the set-up; putting it back right after keeps the rest of the
        // round, including the form's destruction, at the normal level.
        Tarvo::setDebugLevel(level);
        if (debug == 1) {
            // At level 1 the set-up leaves exactly its opening line.
            QCOMPARE(lines, QStringList{QStringLiteral("FormDochUzavierka::init()")});
        } else {
            QVERIFY2(lines.size() > 10, qPrintable(lines.join('\n')));
            // Index 0 holds the opening line, so the stages begin at index 1.
            QCOMPARE(lines.at(1), QStringLiteral("FormDochUzavierka::init() - closure level"));
            QVERIFY(lines.contains(QStringLiteral("FormDochUzavierka::init() - list loaded")));
            QCOMPARE(lines.last(), QStringLiteral("FormDochUzavierka::init() - done"));
        }
    }
    qInstallMessageHandler(previous);
}

// The filter makes a round trip: a first form is operated and its last signal kept, then a second
// form is built from that map and has to show the same choices and the same rows.
void TestClosureForm::filtersSurviveRebuild()
{
    QVariantMap saved;
    {
        std::unique_ptr<FormDochUzavierka> form(makeForm());
        QSignalSpy spy(form.get(), &FormDochUzavierka::filterChanged);
        auto *ui = form->form();
        // Index 0 is the running month and index 1 the month before, where the fixture's rows lie.
        ui->comboMonth->setCurrentIndex(1);
        QCOMPARE(form->listModel()->rowCount(), 3);
        ui->comboDepart->setCurrentIndex(ui->comboDepart->findText(QStringLiteral("Sklad")));
        // The department narrows the filter model over the loaded list, so the list model still
        // has 3 rows here. "Sklad" leaves person 3, and the inverted choice persons 1 and 2.
        QCOMPARE(form->filterModel()->rowCount(), 1);
        ui->cbDepartInvert->click();
        QCOMPARE(form->filterModel()->rowCount(), 2);
        ui->comboTyp->setCurrentIndex(1);
        QVERIFY(!spy.isEmpty());
        QCOMPARE(spy.last().at(0).toString(), QStringLiteral("formdochuzavierka"));
        // Each signal carries the complete filter and not just the changed part, so the last one
        // is enough to rebuild the form.
        saved = spy.last().at(1).toMap();
        // The department is saved as its id, whereas type and month are saved as combo positions.
        QCOMPARE(saved.value("depart").toUInt(), 1u);
        QCOMPARE(saved.value("type").toInt(), 1);
        QCOMPARE(saved.value("month").toInt(), 1);
        // The group of the branch and group bar reloads the list.
        QComboBox *groups = form->branchGroupFilter()->comboGroup;
        groups->setCurrentIndex(groups->findText(QStringLiteral("Denná")));
        // Unlike the department, the group changes the loaded list itself: person 1's record is in
        // group 2, so 2 of the 3 rows remain.
        QCOMPARE(form->listModel()->rowCount(), 2);
        saved = spy.last().at(1).toMap();
        QCOMPARE(saved.value("group").toUInt(), 1u);
    }
    // The first form is already gone at this point; whatever the second one shows comes from the
    // saved map.
    std::unique_ptr<FormDochUzavierka> form(makeForm(saved));
    auto *ui = form->form();
    QCOMPARE(ui->comboMonth->currentIndex(), 1);
    QCOMPARE(ui->comboDepart->currentText(), QStringLiteral("Sklad"));
    QVERIFY(ui->cbDepartInvert->isChecked());
    QCOMPARE(ui->comboTyp->currentIndex(), 1);
    // The list holds persons 2 and 3 of group 1, and "not Sklad" then takes away person 3, which
    // leaves one row in the filter model.
    QCOMPARE(form->listModel()->rowCount(), 2);
    QCOMPARE(form->filterModel()->rowCount(), 1);
    QCOMPARE(form->branchGroupFilter()->activeGroup(), 1u);
    QVERIFY(ui->butResetFilter->isEnabled());

    QSignalSpy spy(form.get(), &FormDochUzavierka::filterChanged);
    ui->butResetFilter->click();
    // A reset is announced with an empty map, the same value makeForm() passes for a form without
    // a saved filter.
    QCOMPARE(spy.last().at(1).toMap(), QVariantMap());
    QCOMPARE(ui->comboMonth->currentIndex(), 0);
    QVERIFY(!ui->butResetFilter->isEnabled());
    QCOMPARE(form->branchGroupFilter()->activeGroup(), 0u);
    // Back to the month with rows: all 3 people show again, which proves that the group
    // restriction went with the reset and not just its display.
    ui->comboMonth->setCurrentIndex(1);
    QCOMPARE(form->listModel()->rowCount(), 3);
}

// While every first day of attendance lies in a month still to come, the month list is empty
// and says why; with a month begun it lists it under its own tool tip.
void TestClosureForm::emptyMonthListSaysWhy()
{
    const QDate today = QDate::currentDate();
    // The first day of the month after next, so the only attendance left lies wholly in the future
    // on whatever day the test runs.
    const QDate ahead = QDate(today.year(), today.month(), 1).addMonths(2);
    QSqlQuery q(m_db);
    // Day rows alone are removed. The month records of the fixture stay, and the empty combo shows
    // that they do not fill the month list.
    QVERIFY(q.exec(QStringLiteral("DELETE FROM atten")));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO atten (uid, `date`, ok) VALUES (1, %1, 0)")
                       .arg(QDateTime(ahead, QTime(0, 0)).toSecsSinceEpoch())));
    {
        std::unique_ptr<FormDochUzavierka> form(makeForm());
        QComboBox *combo = form->form()->comboMonth;
        QCOMPARE(combo->count(), 0);
        QCOMPARE(combo->placeholderText(), QStringLiteral("žiadny mesiac"));
        QVERIFY(combo->toolTip().contains(QStringLiteral("nezačal")));
    }
    // The future row is still there. The count of 1 below therefore also shows that it adds no
    // months beyond the running one.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO atten (uid, `date`, ok) VALUES (1, %1, 0)")
                       .arg(QDateTime(QDate(today.year(), today.month(), 1), QTime(0, 0)).toSecsSinceEpoch())));
    std::unique_ptr<FormDochUzavierka> form(makeForm());
    QComboBox *combo = form->form()->comboMonth;
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->toolTip(), QStringLiteral("Filter mesiaca"));
}

void TestClosureForm::doubleClickOpensMonthlyOverview()
{
    std::unique_ptr<FormDochUzavierka> form(makeForm({{"month", 1}}));
    QSignalSpy spy(form.get(), &FormDochUzavierka::gotoGUI);
    // Row 1, so a handler that took the first row regardless would be caught; the column is of no
    // importance.
    const QModelIndex index = form->filterModel()->index(1, 2);
    QMetaObject::invokeMethod(form.get(), "on_table_doubleClicked", Q_ARG(QModelIndex, index));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().at(0).toInt(), 8);
    const QVariantMap filter = spy.first().at(1).toMap();
    // The filter names the person by uid, read from the clicked row, not by the row's position in
    // the sorted list.
    QCOMPARE(filter.value("person").toUInt(), form->filterModel()->index(1, ClosureCol::Uid).data(Qt::EditRole).toUInt());
    // The month travels as text in the combo's own format. runningMonthCardAsTheOverview() opens
    // the overview with a filter of the same shape.
    QCOMPARE(filter.value("month").toString(), LastMonth.toString(QStringLiteral("MM / yyyy")));
    // -1 stands for no particular day, since a row of this list covers a whole month.
    QCOMPARE(filter.value("day").toInt(), -1);
}

void TestClosureForm::setStateFromTheForm()
{
    std::unique_ptr<FormDochUzavierka> form(makeForm({{"month", 1}}));
    // While it exists it takes the place of the real boxes and dialogs: it records what would have
    // been shown and hands out the queued answers, so nothing waits for a user.
    RecordingUiServices ui;
    ui.buttonAnswers << QMessageBox::Yes;
    selectUids(*form, {1, 3});
    // Position 2 in the combo corresponds to status 2 in the tables, as the counts below show.
    form->form()->comboClosureType->setCurrentIndex(2);
    // Forced on, so the click reaches its handler whatever the form has made of a selection that
    // came without a current row.
    form->form()->butSet->setEnabled(true);
    form->form()->butSet->click();
    QCOMPARE(ui.messages.first().title, QStringLiteral("Tarvo - uzavrieť dochádzku"));
    // The list "1,3" plus 0 is read by the database as the number before the comma, so this line
    // compares the lowest uid; the next one counts the records.
    QCOMPARE(scalar(m_db, "SELECT GROUP_CONCAT(uid ORDER BY uid) + 0 FROM atten_month WHERE status = 2"), qint64(1));
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM atten_month WHERE status = 2"), qint64(2));
    // The state goes to each day of both people as well as to their month records: 60 day rows in
    // a month of 30 days.
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM atten WHERE `lock` = 2"), qint64(2 * LastMonth.daysInMonth()));
    // The list shows the new state at once.
    QCOMPARE(form->filterModel()->index(0, ClosureCol::Locks).data().toString(), QStringLiteral("schválené"));

    // A view-only administrator changes nothing.
    login(3, 1);
    // Drops the recorded messages, so what follows starts with an empty record.
    ui.clear();
    selectUids(*form, {2});
    form->form()->butSet->click();
    // Still the two records from before. Person 2 was selected and the button clicked, but the
    // rights had been lowered while the form was open.
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM atten_month WHERE status = 2"), qint64(2));
}

void TestClosureForm::bulkResetRebuildsMonths()
{
    // Person 2's balance lies in last month; the reset for this month moves it and rebuilds both.
    exec(m_db, "UPDATE atten_month SET month = ? WHERE uid = 2", {key(ThisMonth)});
    // Person 2 now has two month records. The older one covers the day that really carries the
    // balance, the newer one is what the form lists and the user selects.
    exec(m_db, "INSERT INTO atten_month (uid, month, days, locks, oks, saldo) VALUES (2, ?, 1, 0, 1, 5400)",
         {key(LastMonth)});
    // Days and oks agree with each other in both records, so neither looks like a month with
    // uncalculated days.
    exec(m_db, "UPDATE atten_month SET days = 1, oks = 1 WHERE uid = 2 AND month = ?", {key(ThisMonth)});
    // The calculator is needed because the reset recalculates months after changing their days.
    // Month position 0 is the running month.
    std::unique_ptr<FormDochUzavierka> form(makeForm({{"month", 0}}, m_plugin->newAttenMonthCalculator(nullptr)));
    RecordingUiServices ui;
    // One answer for the one question asked; a single recorded message below means that no failure
    // box followed.
    ui.buttonAnswers << QMessageBox::Yes;
    selectUids(*form, {2});
    QCOMPARE(form->selectedClosureRows().size(), 1);
    form->form()->butBulkResetSaldo->click();
    QCOMPARE(ui.messages.size(), 1);
    QVERIFY2(ui.messages.first().text.startsWith(QStringLiteral("Naozaj si prajete vynulovať saldo zamestnancovi [")),
             qPrintable(ui.messages.first().text));
    // Two columns checked in one number: saldo_c 5400 times 10 plus manOvertime 5 gives 54005. The
    // balance was moved into saldo_c and not simply deleted.
    QCOMPARE(scalar(m_db, "SELECT saldo_c * 10 + manOvertime FROM atten WHERE uid = 2 AND dom = 10 AND month = ?",
                    {key(LastMonth)}),
             qint64(54005));
    // The other half of the move: no day of person 2 keeps a balance of its own.
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM atten WHERE uid = 2 AND saldo <> 0"), qint64(0));
    // The editor is the logged-in administrator 1. It is last month's record that is checked,
    // although the form shows this month, so the rebuild reached the month of the changed day.
    QCOMPARE(scalar(m_db, "SELECT editorID FROM atten_month WHERE uid = 2 AND month = ?", {key(LastMonth)}), qint64(1));

    // The month record still shows a balance, but no day carries one: nobody is reset.
    ui.clear();
    ui.buttonAnswers << QMessageBox::Yes;
    // Selected again, because the reset may have reloaded the list.
    selectUids(*form, {2});
    form->form()->butBulkResetSaldo->click();
    // Text 0 is the question, answered with Yes; the failure is the message after it.
    QCOMPARE(ui.texts().value(1), QStringLiteral("Prepočítanie mesačných výsledkov zlyhalo!"));
    // Nobody eligible: the warning, nothing asked.
    exec(m_db, "UPDATE atten_month SET saldo = 0 WHERE uid = 2");
    // The form decides who is eligible from its loaded rows, so the change made behind its back
    // has to be read in first.
    form->refreshData();
    ui.clear();
    selectUids(*form, {2});
    form->form()->butBulkResetSaldo->click();
    QCOMPARE(ui.texts(), QStringList{QStringLiteral("Označeným zamestnancom nie je možné vynulovať saldo!")});
}

// The changed day's earlier month is rebuilt only while its closure lets the administrator
// (level 3) change it.
void TestClosureForm::bulkResetKeepsClosedMonths_data()
{
    // With a single day in the record, the value equals the lock of that day. screenshot() uses
    // the same relation for a whole month, locks = 3 * days.
    QTest::addColumn<int>("locks"); // last month's record, one day
    QTest::addColumn<bool>("rebuilt");
    QTest::newRow("open") << 0 << true;
    // Lock 3 does not exceed the administrator's level 3, so the record may still be rewritten;
    // 100 lies above any level used here.
    QTest::newRow("locked") << 3 << true;
    QTest::newRow("blocked") << 100 << false;
}

void TestClosureForm::bulkResetKeepsClosedMonths()
{
    QFETCH(int, locks);
    QFETCH(bool, rebuilt);
    // The same arrangement as in bulkResetRebuildsMonths(): the selected record is this month's,
    // the balance lies on a day of last month.
    exec(m_db, "UPDATE atten_month SET month = ?, days = 1, oks = 1 WHERE uid = 2", {key(ThisMonth)});
    exec(m_db, "INSERT INTO atten_month (uid, month, days, locks, oks, saldo) VALUES (2, ?, 1, ?, 1, 5400)",
         {key(LastMonth), locks});
    std::unique_ptr<FormDochUzavierka> form(makeForm({{"month", 0}}, m_plugin->newAttenMonthCalculator(nullptr)));
    RecordingUiServices ui;
    ui.buttonAnswers << QMessageBox::Yes;
    selectUids(*form, {2});
    form->form()->butBulkResetSaldo->click();
    // Holds for all three rows: the day's balance goes even where the month record must be left as
    // it is.
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM atten WHERE uid = 2 AND saldo <> 0"), qint64(0));
    // The inserted record names no editor, so IFNULL turns an untouched one into 0, while a
    // rebuilt one carries administrator 1.
    QCOMPARE(scalar(m_db, "SELECT IFNULL(editorID, 0) FROM atten_month WHERE uid = 2 AND month = ?", {key(LastMonth)}),
             qint64(rebuilt ? 1 : 0));
}

void TestClosureForm::stagedPayrollExport()
{
    // A real staged payroll plug-in from the program's plug-in folder, run by the export button.
    const QString pam = qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/pam");
    // A missing library fails here with a clear reason and not later as a confusing export
    // message.
    QVERIFY(QFileInfo::exists(pam + QStringLiteral("/Tessal.so")));
    const QString out = m_out.filePath(QStringLiteral("tessal"));
    QVERIFY(QDir().mkpath(out));
    // Two days of 8 hours per person make the 16.00 hours looked for in the exported file.
    exec(m_db, "UPDATE atten SET work = 28800 WHERE dom <= 2");
    // The "inters" map ties interruption 1 to the code W1, which then appears in the lines of the
    // file. With "allPeople" set, no rows in people_pam are needed.
    const QVariantHash data{{"exportPath", out}, {"allPeople", true}, {"inters", QVariantHash{{"1", "W1"}}}, {"items", QStringList{"15"}}};
    exec(m_db, "INSERT INTO pamsettings (id, active, type, name, data) VALUES (8, 1, 'Tessal', 'Mzdy', ?)",
         {QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantHash(data)).toJson())});
    RecordingUiServices ui;
    std::unique_ptr<FormDochUzavierka> form(makeForm({{"month", 1}}));
    // The folder and the route are set on each form, before the click that uses them.
    form->setPamPluginsPath(pam);
    // True sends the export button through the plug-ins; with false it takes the built-in route,
    // as builtinRouteNotInstalled() does.
    form->setUseNewPamExports(true);
    form->form()->butExport->click();
    // The month is padded to two digits: for March 2024 and setting 8 the name is
    // ds032024_ID-8.txt. The year is that of the exported month, so a run in January looks for the
    // previous year.
    const QString file = QStringLiteral("ds%1%2_ID-8.txt").arg(LastMonth.month(), 2, 10, QLatin1Char('0')).arg(LastMonth.year());
    QCOMPARE(ui.texts(), QStringList{QStringLiteral("Export bol úspešne dokončený.\nVyexportovaných bolo 3 záznamov "
                                                    "(zamestnancov: 3) do súboru '%1'\n\n")
                                         .arg(file)});
    QCOMPARE(ui.messages.first().title, QStringLiteral("Export do PaM '[8] Mzdy (Tessal 1.1.0.0)'"));
    QFile f(QDir(out).filePath(file));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // One line for each of the 3 people, with the 2 * 8 hours set above.
    QCOMPARE(f.readAll().count("|W1|16.00|"), 3);
}

// The built-in targets are installed by the program; without them the route says so and writes nothing.
void TestClosureForm::builtinRouteNotInstalled()
{
    // The installed targets are shared by the process, so this takes them away from every form
    // until they are registered again.
    BuiltinPayrollRoute::install({});
    // Runs at the end of the function even when a check returns early, so the tests after this one
    // find the route installed.
    const auto reinstall = qScopeGuard([] { registerBuiltinPayrollExports(); });
    RecordingUiServices ui;
    std::unique_ptr<FormDochUzavierka> form(makeForm({{"month", 1}}));
    form->setUseNewPamExports(false);
    form->form()->butExport->click();
    QCOMPARE(ui.texts(), QStringList{QStringLiteral("Tento modul nie je v tejto verzii programu Tarvo dostupný.")});
    QCOMPARE(ui.messages.first().title, QStringLiteral("Export do PaM"));
}

void TestClosureForm::payrollExportThroughPlugins()
{
    // The plug-in for this test lies beside the test program, apart from the plug-ins found
    // through TARVO_PLUGIN_DIR.
    const QString pam = QCoreApplication::applicationDirPath() + QStringLiteral("/pam");
    QVERIFY(QDir(pam).exists());
    const QString out = m_out.path();
    // Builds the JSON a setting stores, with the extra entries merged over the two common ones.
    // The stored month of 1 is on purpose not the month to be exported; the input file is checked
    // for that below.
    const auto data = [&out](const QVariantHash &extra) {
        QVariantHash h{{"exportPath", out}, {"month", 1}};
        h.insert(extra);
        return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantHash(h)).toJson());
    };
    // Four settings for four outcomes: 4 exports, 5 names a plug-in that does not exist, 6 reaches
    // the same plug-in under another letter case but yields nothing, and 7 is inactive and must
    // leave no message.
    exec(m_db, "INSERT INTO pamsettings (id, active, type, name, data) VALUES (4, 1, 'TESTPAM', 'Mzdy', ?), "
               "(5, 1, 'Neznamy', 'Iné', '{}'), (6, 1, 'testpam', 'Dohody', ?), (7, 0, 'Testpam', 'Vypnutý', '{}')",
         {data({{"mode", "test"}, {"dbName", "prepared.db"}, {"testWorkPath", out}, {"iidPN", 3}, {"ocrInter", 4},
                {"userNote", "pozn."}}),
          data({{"optWidget", QVariantHash{{"result", 0}}}})});
    // Setting 4 has no "allPeople", so it is limited to these two people; they arrive at the
    // plug-in as "1,3".
    exec(m_db, "INSERT INTO people_pam (uid, id) VALUES (1, 4), (3, 4)");
    RecordingUiServices ui;
    // The second round repeats everything with a new form after the first one is gone, so a
    // plug-in that was used and released has to load and run again.
    for (int round = 0; round < 2; ++round) {
        ui.clear();
        std::unique_ptr<FormDochUzavierka> form(makeForm({{"month", 1}}));
        form->setPamPluginsPath(pam);
        form->setUseNewPamExports(true);
        form->form()->butExport->click();
        // The texts come in the order of the settings' ids, and a setting that fails does not stop
        // the next. The 12 people are the plug-in's own answer; the fixture has just three.
        QCOMPARE(ui.texts(),
                 (QStringList{QStringLiteral("Export bol úspešne dokončený.\nVyexportovaných bolo 1 záznamov "
                                             "(zamestnancov: 12) do súboru '%1'")
                                  .arg(QDir(out).filePath("input_4.json")),
                              QStringLiteral("Plugin  'Neznamy' nieje validný - nieje možné vykonať export!"),
                              QStringLiteral("Nič nebolo vyexportované!")}));
        QCOMPARE(ui.messages.first().title, QStringLiteral("Export do PaM '[4] Mzdy (TESTPAM 1.2.3.4)'"));
    }
    // The plug-in's root object belongs to the form that ran it: kept alive by another loader,
    // it outlives the run and goes with the form.
    const QStringList libraries = QDir(pam).entryList({QStringLiteral("*testpam*")}, QDir::Files);
    // Exactly one library may match, since the first one found is loaded below.
    QCOMPARE(libraries.size(), 1);
    // A second loader for the same library keeps it in memory, so the root object can be watched
    // after the form has finished with it.
    QPluginLoader holder(QDir(pam).absoluteFilePath(libraries.first()));
    // A QPointer becomes null when its object is deleted; a plain pointer would dangle after the
    // form is gone and could not be tested.
    QPointer<QObject> root = holder.instance();
    QVERIFY(root);
    QCOMPARE(root->parent(), nullptr);
    {
        ui.clear();
        std::unique_ptr<FormDochUzavierka> form(makeForm({{"month", 1}}));
        form->setPamPluginsPath(pam);
        form->setUseNewPamExports(true);
        form->form()->butExport->click();
        QCOMPARE(ui.texts().size(), 3);
        // The run has made the form the parent of the plug-in's root object.
        QCOMPARE(root->parent(), form.get());
    }
    // Deleted together with the form as one of its children.
    QVERIFY(root.isNull());
    // After the root object is gone, the library is no longer needed by this test.
    holder.unload();
    // The test plug-in writes down the input it was given, so the file shows what the host hands
    // over.
    QFile f(QDir(out).filePath("input_4.json"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QVariantHash input = QJsonDocument::fromJson(f.readAll()).object().toVariantHash();
    // The setting stores month 1; the key of the exported month has replaced it.
    QCOMPARE(input.value("month").toInt(), key(LastMonth));
    QCOMPARE(input.value("beginDay").toLongLong(), midnight(LastMonth));
    // The end is exclusive: midnight of the first day after the exported month.
    QCOMPARE(input.value("endDay").toLongLong(), midnight(ThisMonth));
    QCOMPARE(input.value("selPeople").toString(), QStringLiteral("1,3"));
    QCOMPARE(input.value("pamSettingsId").toUInt(), 4u);
    QCOMPARE(input.value("exportName").toString(), QStringLiteral("[4] Mzdy (TESTPAM 1.2.3.4)"));
    // The setting's whole stored data reaches its plug-in.
    QCOMPARE(input.value("mode").toString(), QStringLiteral("test"));
    QCOMPARE(input.value("dbName").toString(), QStringLiteral("prepared.db"));
    QCOMPARE(input.value("iidPN").toInt(), 3);
    QCOMPARE(input.value("ocrInter").toInt(), 4);
    QCOMPARE(input.value("userNote").toString(), QStringLiteral("pozn."));
    QCOMPARE(input.value("exportPath").toString(), out);

    // The built-in route with no built-in target active; no active setting stops the run.
    ui.clear();
    // No route is chosen on this new form, so it uses the built-in one by default. The active
    // settings name plug-ins and none of the built-in targets.
    std::unique_ptr<FormDochUzavierka> form(makeForm());
    form->setPamPluginsPath(pam);
    form->form()->butExport->click();
    QCOMPARE(ui.texts(), QStringList{QStringLiteral("V nastavení PAM nie je aktivovaný ani jeden export. \nZaškrtnite "
                                                    "políčko \"Aktívny\" vo formulári želaného PAM.")});
    // Now nothing is active, which the plug-in route reports in words of its own.
    exec(m_db, "UPDATE pamsettings SET active = 0");
    ui.clear();
    form->setUseNewPamExports(true);
    form->form()->butExport->click();
    QVERIFY(ui.texts().value(0).startsWith(QStringLiteral("Export nemôže pokračovať - nenašiel sa ani jeden aktívny export!")));
    ui.clear();
    // A folder that holds output files but no plug-ins.
    form->setPamPluginsPath(m_out.path());
    form->form()->butExport->click();
    // The settings are still all inactive, yet the missing plug-ins are what is reported, so the
    // folder is looked at before the settings.
    QCOMPARE(ui.texts(), QStringList{QStringLiteral("Nenašiel sa ani jeden exportný plugin, export nemôže pokračovať!")});
}

void TestClosureForm::payrollExportWithTaloma()
{
    // A real payroll plug-in from the build: Anna's vacation day of last month in a csv file,
    // announced in the host's box.
    const QString pam = qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/pam");
    // Checked up front, so a build without this plug-in fails with the reason in plain sight.
    QVERIFY(QFileInfo::exists(QDir(pam).filePath(QStringLiteral("Taloma.so"))));
    const QString out = m_out.filePath(QStringLiteral("taloma"));
    QVERIFY(QDir().mkpath(out));
    // Interruption 3 is mapped to the code 1009 of the expected line; any other interruption has
    // no code here. The file type is chosen by the entry in "optWidget".
    const QVariantHash data{{"exportPath", out},
                            {"allPeople", true},
                            {"inters", QVariantHash{{"3", "1009"}}},
                            {"items", QVariantList{}},
                            {"optWidget", QVariantHash{{"fileTypeCSV", true}}}};
    exec(m_db, "INSERT INTO pamsettings (id, active, type, name, data) VALUES (9, 1, 'Taloma', 'Mzdy', ?)",
         {QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantHash(data)).toJson())});
    // The 5th of last month; the expected line is built from the same date.
    const QDate day = LastMonth.addDays(4);
    // 27000 s is seven and a half hours, written as 7.50 in the file. The record starts at 8:00
    // local time.
    exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (1, 3, ?, 27000, 0)",
         {QDateTime(day, QTime(8, 0)).toSecsSinceEpoch()});
    RecordingUiServices ui;
    std::unique_ptr<FormDochUzavierka> form(makeForm({{"month", 1}}));
    form->setPamPluginsPath(pam);
    form->setUseNewPamExports(true);
    form->form()->butExport->click();
    const QString name = QStringLiteral("AM%1-ID9.csv").arg(key(LastMonth));
    const QString path = QDir(out).filePath(name);
    // The box gives the full path here, while the staged plug-in above names just the file. The
    // text is compared by its beginning because more may follow.
    QVERIFY2(ui.texts().value(0).startsWith(QStringLiteral("Export bol úspešne dokončený.\nVyexportovaných bolo 1 záznamov "
                                                           "(zamestnancov: 3) do súboru '%1'")
                                                .arg(path)),
             qPrintable(ui.texts().join(QLatin1Char('|'))));
    QCOMPARE(ui.messages.first().title, QStringLiteral("Export do PaM '[9] Mzdy (Taloma 1.1.1)'"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The complete file is compared, so an extra line, a header or another line ending would fail
    // the test as well.
    QCOMPARE(f.readAll(), QStringLiteral("1,1009,%1,7.50\r\n").arg(day.toString(QStringLiteral("dd.MM.yyyy"))).toLatin1());
}

void TestClosureForm::attendanceSheetOptions()
{
    // fixture() leaves this table alone, so rows of the schema or of another test could otherwise
    // appear in the expected list.
    exec(m_db, "DELETE FROM inters");
    exec(m_db, "INSERT INTO inters (iid, name, shortcut) VALUES (1, 'Práca', 'P'), (2, 'Lekár', 'L'), (3, 'Dovolenka', 'D'), "
               "(4, 'PN', 'PN'), (5, 'OČR', 'OCR'), (6, 'Obed', 'O'), (7, 'Služobne', 'SC')");
    // A view-only administrator opens and saves without writing any key.
    login(3, 1);
    {
        DialogAttSheet d;
        // The list follows the ids and leaves out interruption 1, work.
        QCOMPARE(d.assignedList(), QStringLiteral("L,D,PN,OCR,O,SC"));
        // The dialog has to accept the click quietly; that nothing was written is checked on the
        // table after the block.
        d.form()->btnSave->click();
    }
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM vars WHERE name LIKE 'AttenSheet%'"), qint64(0));
    // Full access without extended overtime management: the switched-off option is stored on opening.
    login(3, 2);
    {
        DialogAttSheet d;
        // Checked before anything is clicked, as merely opening the dialog stores this 0.
        QCOMPARE(scalar(m_db, "SELECT value FROM vars WHERE name = 'AttenSheetSaldoP'"), qint64(0));
        QVERIFY(!d.form()->cbSaldopActive->isEnabled());
        QVERIFY(!d.form()->editFund2->isEnabled());
        QVERIFY(d.form()->rbHours->isChecked());
        // Choosing work only moves the display from hours to decimal numbers, which the next line
        // verifies.
        d.form()->cbWorkOnly->click();
        QVERIFY(d.form()->rbDecimal->isChecked());
        d.form()->btnSave->click();
    }
    // Saving writes 10 keys. The fixed fund is not among them, since its box was not ticked; the
    // check two lines down confirms that.
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM vars WHERE name LIKE 'AttenSheet%'"), qint64(10));
    QCOMPARE(scalar(m_db, "SELECT value FROM vars WHERE name = 'AttenSheetWorkOnly'"), qint64(1));
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM vars WHERE name = 'AttenSheetFund2Value'"), qint64(0));
    // A new dialog reads the stored options back, so this is the other half of the round trip.
    DialogAttSheet d;
    QVERIFY(d.form()->cbWorkOnly->isChecked());
    QVERIFY(!d.form()->groupBox_3->isEnabled());
}

// The fixed daily fund is stored as the edit holds it and the dialog closes; a zero fund is the
// sheet's to guard.
void TestClosureForm::attendanceSheetFund_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("whole") << "08:15";
    QTest::newRow("no time") << "00:00";
}

void TestClosureForm::attendanceSheetFund()
{
    QFETCH(QString, typed);
    exec(m_db, "DELETE FROM vars WHERE name = 'AttenSheetFund2Value'");
    RecordingUiServices ui;
    DialogAttSheet d;
    // Spied on from before the click: one emission means that Save has closed the dialog.
    QSignalSpy closed(&d, &QDialog::finished);
    // Ticking the box is what gets the edit's text stored; attendanceSheetOptions() saves without
    // it and finds no such key.
    d.form()->cbFixFund2->setChecked(true);
    d.form()->editFund2->setText(typed);
    d.form()->btnSave->click();
    QCOMPARE(closed.size(), 1);
    QVERIFY(ui.texts().isEmpty());
    // Read as text on purpose, since "08:15" has to come back exactly as typed and not as a
    // number.
    QSqlQuery q(m_db);
    QVERIFY(q.exec("SELECT value FROM vars WHERE name = 'AttenSheetFund2Value'") && q.next());
    QCOMPARE(q.value(0).toString(), typed);
}

void TestClosureForm::specialReports()
{
    std::unique_ptr<FormDochUzavierka> form(makeForm({{"month", 1}}));
    // The launchers are addressed by position below, so adding or moving one changes which dialog
    // is tested.
    QCOMPARE(form->specialReports().size(), 14);
    QAction *absences = form->specialReports().first();
    RecordingUiServices ui;
    // A cancelled save dialog: the message, no file.
    absences->trigger();
    // No file answer was queued, so the dialog returns an empty name, which is reported as an
    // invalid one.
    QCOMPARE(ui.texts(), QStringList{QStringLiteral("Neplatné meno súboru!")});
    QCOMPARE(ui.messages.first().title, absences->text());
    // Counts every workbook in the shared folder and therefore relies on running before the tests
    // that write some there.
    QCOMPARE(QDir(m_out.path()).entryList({"*.xls*"}, QDir::Files).size(), 0);
    ui.clear();
    // One answer for one dialog; it is used up by the next trigger.
    ui.fileAnswers << m_out.filePath(QStringLiteral("absences.xls"));
    absences->trigger();
    // Nobody was absent, so there are 0 records, but the workbook is written all the same.
    QCOMPARE(ui.texts(), QStringList{QStringLiteral("Export '%1' prebehol úspešne, vyexportovaných záznamov: 0. \n ")
                                         .arg(absences->text())});
    QVERIFY(QFile::exists(m_out.filePath(QStringLiteral("absences.xls"))));
    // A launcher whose dialog is not in this version says so.
    ui.clear();
    form->specialReports().at(3)->trigger();
    QCOMPARE(ui.texts(), QStringList{QStringLiteral("Táto funkcia nie je v tejto verzii dostupná.")});
}

void TestClosureForm::sumOfInterruptions()
{
    // The legend lists this whole table, so it must hold nothing but the rows below.
    exec(m_db, "DELETE FROM inters");
    exec(m_db, "INSERT INTO inters (iid, name, shortcut) VALUES (1, 'Práca', 'P'), (2, 'Obed', 'O'), (3, 'Dovolenka', 'D'), "
               "(8, 'Lekár', 'L')");
    // The empty entry between the commas keeps its place: D is column 1, nothing is column 2, L is
    // column 3 and O is column 4.
    exec(m_db, "INSERT INTO vars (name, value) VALUES ('SumIntInterrupts', 'D,,L,O'), ('SumIntWorkTime', '1'), "
               "('companyName', 'Šťastná spoločnosť s.r.o.')");
    // Midnight of the 3rd, the base for the start times below.
    const qint64 d3 = midnight(LastMonth.addDays(2));
    // Two of the records must not count: the doctor's hour marked as deleted, which would raise
    // column 3 of person 1, and person 3's vacation starting at midnight of this month, just
    // outside the printed one.
    exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (1, 3, ?, 5400, 0), (1, 8, ?, 30, 0), "
               "(1, 8, ?, 3600, 1), (1, 2, ?, 1800, 0), (3, 8, ?, 7200, 0), (3, 3, ?, 28800, 0)",
         {d3 + 8 * 3600, d3 + 12 * 3600, d3 + 13 * 3600, d3 + 11 * 3600, d3 + 9 * 3600, midnight(ThisMonth)});
    // The same 1800 s of lunch as in the interruption record above. The result is 00:30, so the
    // two are not added together.
    exec(m_db, "UPDATE atten SET lunch = 1800, work = 3600 WHERE uid = 1 AND `date` = ?", {d3});
    std::unique_ptr<FormDochUzavierka> form(makeForm({{"month", 1}}));
    // The return value is the number of people, including person 2, who has no interruptions at
    // all.
    QCOMPARE(form->loadPrintDataSumInt(), 3);
    const QList<QVariantMap> recs = form->sumInterrupts().pages().value(0);
    QCOMPARE(recs.size(), 3);
    // Adamová: vacation 01:30, the doctor's 30 s as 00:00, lunch from the day rows, worked time.
    QCOMPARE(recs.at(0).value("name").toString(), QStringLiteral("Adamová Anna"));
    QCOMPARE(recs.at(0).value("d1").toString(), QStringLiteral("01:30"));
    // An unused column has no entry, unlike a column whose total rounds down to 00:00.
    QVERIFY(!recs.at(0).contains("d2"));
    QCOMPARE(recs.at(0).value("d3").toString(), QStringLiteral("00:00"));
    QCOMPARE(recs.at(0).value("d4").toString(), QStringLiteral("00:30"));
    // Column 17 stands apart from the chosen interruptions and is filled because SumIntWorkTime is
    // 1.
    QCOMPARE(recs.at(0).value("d17").toString(), QStringLiteral("01:00"));
    QCOMPARE(recs.at(0).value("i17").toString(), QStringLiteral("Odprac. čas"));
    QCOMPARE(recs.at(2).value("d3").toString(), QStringLiteral("02:00"));
    // The vacation of person 3 begins in the following month, so this column does not appear for
    // the person.
    QVERIFY(!recs.at(2).contains("d1"));
    // Every interruption of the table is explained, in the order of the ids, including work, which
    // has no column here. The closing comma belongs to the text.
    QCOMPARE(form->sumInterrupts().legend(),
             QStringLiteral("P - Práca, O - Obed, D - Dovolenka, L - Lekár, "));

    RecordingUiServices ui;
    // PDF: one page with the people, the headers and the Slovak texts.
    form->form()->actionPrintToPDF->setChecked(true);
    const QString pdf = m_out.filePath("sumint.pdf");
    ui.fileAnswers << pdf;
    form->form()->butSumInt->click();
    // The last proposed path ends with the default name; the file itself goes to the queued
    // answer.
    QVERIFY(ui.saveStartPaths.last().endsWith(QStringLiteral("/month_inters_sum.pdf")));
    QVERIFY(ui.texts().isEmpty());
    // A finished PDF is handed over to be opened, without a message box.
    QCOMPARE(ui.openedUrls.last(), QUrl::fromLocalFile(pdf));
    ClosureTestKit::keepPrint(pdf);
    // The -layout option keeps the columns in place, so text that stands side by side can be
    // compared by position; "-" sends the result to the output.
    const QString text = runTool("pdftotext", {"-layout", pdf, "-"});
    for (const char *want : {"Mesačný sumár podľa prerušení", "Šťastná spoločnosť s.r.o.", "Adamová Anna", "Cibula Cyril",
                             "Odprac.", "01:30", "02:00", "Spracoval", "Schválil", "L - Lekár"})
        QVERIFY2(text.contains(QString::fromUtf8(want)), qPrintable(text));
    // The processor signs on the left as in the workbook.
    QVERIFY2(text.indexOf(QStringLiteral("Spracoval")) < text.indexOf(QStringLiteral("Schválil")), qPrintable(text));
    QVERIFY(runTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
    // A cancelled dialog writes nothing.
    ui.clear();
    // The answer queue is empty again, so the save dialog counts as cancelled.
    form->form()->butSumInt->click();
    QVERIFY(ui.messages.isEmpty());

    // Workbooks of both kinds, read back by the independent readers.
    form->form()->actionExportToXLS->setChecked(true);
    for (const char *suffix : {"xls", "xlsx"}) {
        ui.clear();
        // The extension of the chosen name decides which of the two formats is written.
        const QString file = m_out.filePath(QStringLiteral("sumint.%1").arg(QLatin1String(suffix)));
        ui.fileAnswers << file;
        form->form()->butSumInt->click();
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("Export mesačného sumáru prebehol úspešne. \n")});
        const QJsonObject book = dumpWorkbook(file);
        const QJsonObject sheet = book.value("sheets").toArray().first().toObject();
        QCOMPARE(sheet.value("name").toString(), QStringLiteral("Mesačný sumár podľa prerušení"));
        // Cells are looked up by "row,column", both counted from 0. A cell that is not there gives
        // an empty string, so a shifted table shows up as a failed comparison.
        const auto cell = [&sheet](int r, int c) {
            return sheet.value("cells").toObject().value(QStringLiteral("%1,%2").arg(r).arg(c)).toObject().value("value").toString();
        };
        QCOMPARE(cell(0, 0), QStringLiteral(" Mesačný sumár podľa prerušení"));
        QCOMPARE(cell(3, 1), QStringLiteral("Šťastná spoločnosť s.r.o."));
        // Column n of the summary lands in sheet column n + 1: the first at 2, the third at 4 and
        // the worked time, number 17, at 18.
        QCOMPARE(cell(9, 2), QStringLiteral("D"));
        QCOMPARE(cell(9, 18), QStringLiteral("Odprac. čas"));
        QCOMPARE(cell(10, 1), QStringLiteral("Adamová Anna"));
        QCOMPARE(cell(10, 2), QStringLiteral("01:30"));
        // Row 10 is the first person, so row 12 is the third, Cibula, with the two hours in column
        // 3 of the summary.
        QCOMPARE(cell(12, 4), QStringLiteral("02:00"));
        // Three people fill rows 10 to 12. The signature line stands two rows below the first free
        // row, 13 + 2 = 15, and the closing line at 13 + 6 = 19.
        QCOMPARE(cell(15, 0), QStringLiteral("Spracoval:  - - - - - - - - - - - -"));
        QCOMPARE(cell(19, 1), QStringLiteral("Zelvano Tarvo"));
        const QJsonArray merges = sheet.value("merges").toArray();
        // The two readers describe merged ranges differently, so a count serves both formats here.
        QVERIFY2(merges.size() >= 8, qPrintable(QString::number(merges.size())));
    }
    // An unwritable path: the failure box, no file.
    ui.clear();
    // The folder "missing" does not exist, so the file cannot be created.
    ui.fileAnswers << m_out.filePath("missing/sumint.xlsx");
    form->form()->butSumInt->click();
    QVERIFY(ui.texts().value(0).startsWith(QStringLiteral("Zápis do súboru")));
    // A failed export has to give the button back, or the user could not try again.
    QVERIFY(form->form()->butSumInt->isEnabled());

    // Work's records run from entry to leave: its column is the presence, the break in it, as
    // the legend says; the worked time is the column of its own.
    exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (1, 1, ?, 30600, 0)", {d3 + 7 * 3600});
    // The numbers fit together: 30600 s of presence is 08:30, less 00:30 of lunch leaves the 08:00
    // stored as work.
    exec(m_db, "UPDATE atten SET lunch = 1800, work = 28800 WHERE uid = 1 AND `date` = ?", {d3});
    exec(m_db, "UPDATE vars SET value = 'P,O' WHERE name = 'SumIntInterrupts'");
    // The same form loads the report a second time and picks up the changed list of interruptions,
    // so the setting is read at each load.
    QCOMPARE(form->loadPrintDataSumInt(), 3);
    const QVariantMap adamova = form->sumInterrupts().pages().value(0).value(0);
    QCOMPARE(adamova.value("i1").toString(), QStringLiteral("P"));
    QCOMPARE(adamova.value("d1").toString(), QStringLiteral("08:30"));
    QCOMPARE(adamova.value("d2").toString(), QStringLiteral("00:30"));
    QCOMPARE(adamova.value("d17").toString(), QStringLiteral("08:00"));
    QVERIFY(form->sumInterrupts().legend().startsWith(QStringLiteral("P - Práca, O - Obed, ")));
}

// One rounding, halves away from zero, whether rows are selected or not.
void TestClosureForm::voucherRounding_data()
{
    // Text and not a number, so a missing value can be told from a zero.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("zero") << "0.0" << 0;
    QTest::newRow("below half") << "12.4" << 12;
    QTest::newRow("half") << "12.5" << 13;
    // Rounding halves to the even neighbour would give 2 here and 12 for the row above.
    QTest::newRow("half, even below") << "2.5" << 3;
    QTest::newRow("above half") << "0.6" << 1;
    // A null string, which the test turns into a database NULL.
    QTest::newRow("missing") << QString() << 0;
}

void TestClosureForm::voucherRounding()
{
    QFETCH(QString, stored);
    QFETCH(int, expected);
    // isNull() and not isEmpty() marks the missing value; it is bound as a null of type double.
    exec(m_db, "UPDATE atten_month SET vouchers = ? WHERE uid = 1",
         {stored.isNull() ? QVariant(QMetaType(QMetaType::Double)) : QVariant(stored)});
    // Known values for the other two people, 1 each, so the total can be worked out.
    exec(m_db, "UPDATE atten_month SET vouchers = 1 WHERE uid <> 1");
    std::unique_ptr<FormDochUzavierka> form(makeForm({{"month", 1}}));
    // Loading goes one way for the whole list and another for selected rows; both have to round
    // alike.
    for (bool selected : {false, true}) {
        if (selected)
            selectUids(*form, {1});
        const int n = form->loadPrintDataVouchers();
        QCOMPARE(n, selected ? 1 : 3);
        const QList<QVariantMap> recs = form->vouchers().pages().value(0);
        // Looked up by name, because the position differs between the whole list and the
        // selection.
        const auto adamova = std::find_if(recs.begin(), recs.end(),
                                          [](const QVariantMap &r) { return r.value("name") == QStringLiteral("Adamová Anna"); });
        QVERIFY(adamova != recs.end());
        QCOMPARE(adamova->value("vouchers").toInt(), expected);
        // For a stored 12.5 the total is 13 with the row selected and 13 + 2 = 15 without a
        // selection.
        QCOMPARE(form->vouchers().voucherTotal(), expected + (selected ? 0 : 2));
    }
}

void TestClosureForm::vouchers()
{
    // Persons 1 and 3 swap personal numbers: each keeps the kind of its own record.
    exec(m_db, "UPDATE people SET pid = 99, tom = 1 WHERE uid = 1");
    // Person 1 was first moved to 99, so the number 1 is free at this moment and no two people
    // share one at any step of the swap.
    exec(m_db, "UPDATE people SET pid = 1, tom = 2 WHERE uid = 3");
    exec(m_db, "UPDATE people SET pid = 3 WHERE uid = 1");
    // Gives 10.5, 20.5 and 30.5, which round to 11, 21 and 31: 63 for everybody and 42 for persons
    // 1 and 3.
    exec(m_db, "UPDATE atten_month SET vouchers = uid * 10 + 0.5");
    exec(m_db, "INSERT INTO vars (name, value) VALUES ('companyName', 'Šťastná spoločnosť s.r.o.')");
    std::unique_ptr<FormDochUzavierka> form(makeForm({{"month", 1}}));
    QCOMPARE(form->loadPrintDataVouchers(), 3);
    QMap<QString, QString> kinds;
    for (int r = 0; r < 3; ++r) {
        QVariant name, kind;
        // The report engine's way of asking: row, field name, the value to fill in and the page,
        // counted from 0.
        form->rptVouchers_SetValue(r, "name", name, 0);
        form->rptVouchers_SetValue(r, "tom", kind, 0);
        kinds.insert(name.toString(), kind.toString());
    }
    // The kind follows the person's tom column: 1 gives this text, 2 on person 3 an empty one, and
    // person 2, whose column was not set, gets "SL".
    QCOMPARE(kinds.value(QStringLiteral("Adamová Anna")), QStringLiteral("príspevok"));
    QCOMPARE(kinds.value(QStringLiteral("Bielik Boris")), QStringLiteral("SL"));
    QCOMPARE(kinds.value(QStringLiteral("Cibula Cyril")), QString());
    // A page that does not exist leaves the value alone.
    QVariant untouched(QStringLiteral("x"));
    // There are just three records, all on page 0, so page 1 has none to offer.
    form->rptVouchers_SetValue(0, "name", untouched, 1);
    QCOMPARE(untouched.toString(), QStringLiteral("x"));
    // Between selected rows the form lets its events run.
    selectUids(*form, {1, 3});
    bool ran = false;
    // A timer of 0 ms fires at the next event loop turn. As nothing here runs the loop, `ran` can
    // become true only if the loader itself lets events through.
    QTimer::singleShot(0, form.get(), [&ran] { ran = true; });
    QCOMPARE(form->loadPrintDataVouchers(), 2);
    QVERIFY(ran);
    // With no selection the print below covers all three people.
    form->form()->table->clearSelection();

    RecordingUiServices ui;
    const QString month = LastMonth.toString(QStringLiteral("MMyyyy"));
    form->form()->actionPrintToPDF->setChecked(true);
    // A cancelled dialog prints nothing and gives the button back.
    form->form()->butVouchers->click();
    QVERIFY(ui.messages.isEmpty());
    QVERIFY(form->form()->butVouchers->isEnabled());
    const QString pdf = m_out.filePath("vouchers.pdf");
    ui.fileAnswers << pdf;
    form->form()->butVouchers->click();
    QVERIFY(ui.texts().isEmpty());
    // Exactly one file opened; the cancelled attempt before it has added none.
    QCOMPARE(ui.openedUrls, QList<QUrl>{QUrl::fromLocalFile(pdf)});
    ClosureTestKit::keepPrint(pdf);
    const QString text = runTool("pdftotext", {"-layout", pdf, "-"});
    for (const char *want : {"Stravné jednotky za mesiac", "Šťastná spoločnosť s.r.o.", "Adamová Anna", "Cibula Cyril",
                             "príspevok", "Typ SJ", "Podpis"})
        QVERIFY2(text.contains(QString::fromUtf8(want)), qPrintable(text));
    // The rounded vouchers add up, 11 + 21 + 31 = 63.
    QVERIFY2(text.contains(QRegularExpression("Spolu:\\s+zamestnancov 3\\s+/\\s+SJ\\s+63")), qPrintable(text));
    QVERIFY(runTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));

    // Workbooks of both kinds; the kind follows the extension, not the setting.
    form->form()->actionExportToXLS->setChecked(true);
    // The selection limits the workbook to two records, on which the row numbers below depend.
    selectUids(*form, {1, 3});
    for (const char *suffix : {"xls", "xlsx"}) {
        ui.clear();
        const QString file = m_out.filePath(QStringLiteral("vouchers.%1").arg(QLatin1String(suffix)));
        ui.fileAnswers << file;
        form->form()->butVouchers->click();
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("Export stravných jednotiek prebehol úspešne. \n")});
        const QJsonObject book = dumpWorkbook(file);
        const QJsonObject sheet = book.value("sheets").toArray().first().toObject();
        QCOMPARE(sheet.value("name").toString(), QStringLiteral("Export stravných lístkov"));
        // The sheet prints its row and column headings.
        QVERIFY(sheet.value("print").toObject().value("headings").toBool());
        // The cell is returned as a variant because vouchers are stored as real numbers and the
        // other cells as text.
        const auto cell = [&sheet](int r, int c) {
            return sheet.value("cells").toObject().value(QStringLiteral("%1,%2").arg(r).arg(c)).toObject().value("value").toVariant();
        };
        QCOMPARE(cell(0, 0).toString(), QStringLiteral("Stravné jednotky za mesiac: ") + form->form()->comboMonth->currentText());
        QCOMPARE(cell(0, 13).toString(), QStringLiteral("Šťastná spoločnosť s.r.o."));
        QCOMPARE(cell(9, 0).toString(), QStringLiteral("ID"));
        QCOMPARE(cell(9, 3).toString(), QStringLiteral("Typ SJ"));
        QCOMPARE(cell(10, 1).toString(), QStringLiteral("Adamová Anna"));
        // 10.5 rounded up, the same value as in the print.
        QCOMPARE(cell(10, 2).toDouble(), 11.0);
        QCOMPARE(cell(10, 3).toString(), QStringLiteral("príspevok"));
        // The second record is Cibula, now with the personal number 1 from the swap.
        QCOMPARE(cell(11, 0).toString(), QStringLiteral("1"));
        QCOMPARE(cell(11, 2).toDouble(), 31.0);
        // Two records: E = 12, the total two rows below, the closing line at E + 6.
        QCOMPARE(cell(14, 10).toString(), QStringLiteral("Spolu: zamestnancov 2 / SJ 42"));
        QCOMPARE(cell(18, 1).toString(), QStringLiteral("Zelvano Tarvo"));
        const QJsonArray merges = sheet.value("merges").toArray();
        // xlrd gives "first row,last row,first column,last column", openpyxl cell ranges.
        const bool xlsx = QLatin1String(suffix) == QLatin1String("xlsx");
        // The pairs describe the same ranges: A1:M2 is rows 0 to 1 and columns 0 to 12 counted
        // from zero, hence "0,1,0,12".
        for (const QString &m : xlsx ? QStringList{"A1:M2", "A6:A7", "K15:S15", "A18:S18", "I19:S19"}
                                     : QStringList{"0,1,0,12", "5,6,0,0", "14,14,10,18", "17,17,0,18", "18,18,8,18"})
            QVERIFY2(merges.contains(m), qPrintable(m));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // An xlsx file is a zip archive and starts with "PK"; an xls file does not. The content is
        // checked here, independently of the name.
        QCOMPARE(f.read(2) == "PK", QLatin1String(suffix) == QLatin1String("xlsx"));
    }
    // An unwritable path: the failure box, no file.
    ui.clear();
    ui.fileAnswers << m_out.filePath("missing/vouchers.xlsx");
    form->form()->butVouchers->click();
    QVERIFY(ui.texts().value(0).startsWith(QStringLiteral("Zápis do súboru")));
    QVERIFY(form->form()->butVouchers->isEnabled());
}

void TestClosureForm::attendanceCards()
{
    // 28800 and 57600 seconds after midnight are 08:00 and 16:00, the times looked for on the
    // card.
    exec(m_db, "UPDATE atten SET work = 28800, total = 28800, entry = 28800, `leave` = 57600 WHERE uid = 1");
    // Ten times nine characters make 90; the card's note is cut to 50, as checked further down.
    exec(m_db, "UPDATE atten SET note = REPEAT('poznámka ', 10) WHERE uid = 1 AND dom = 3");
    // 620100 s is 172:15 and -9000 s is -02:30, two values that cannot be mistaken for the fund or
    // for a day's work.
    exec(m_db, "UPDATE atten_month SET work = 620100, totalSaldo = -9000 WHERE uid = 1");
    // The schema version is put back because fixture() has emptied vars and the recalculating
    // print below works with this database.
    exec(m_db, "INSERT INTO vars (name, value) VALUES ('companyName', 'Šťastná spoločnosť s.r.o.'), ('ver_db', ?)",
         {m_dbVersion});
    std::unique_ptr<FormDochUzavierka> form(makeForm({{"month", 1}}, m_plugin->newAttenMonthCalculator(nullptr)));
    RecordingUiServices ui;
    selectUids(*form, {1, 3});
    form->form()->actionPrintToPDF->setChecked(true);
    const QString pdf = m_out.filePath("attencard.pdf");
    ui.fileAnswers << pdf;
    // Each print attempt that gets past the file dialog emits this twice. The running totals 2 and
    // 6 below count three attempts.
    QSignalSpy pause(form.get(), &FormDochUzavierka::pauseAutoCalc);
    // The progress as it is shown whenever the print lets events through (the dialog shown at
    // once): the cards' PDF is drawn in one pass, its pages told without steps, the dialog
    // closed at the last one.
    QStringList progress;
    QTimer watch;
    // An interval of 0 fires whenever the event loop turns, so no change of the progress text is
    // missed as long as the print lets events through.
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, form.get(), [&form, &progress]() {
        auto *dialog = form->findChild<QProgressDialog *>();
        if (!dialog)
            return;
        // Shown by hand at the first sighting, because a progress dialog otherwise waits before it
        // appears and a fast print would be over by then.
        if (progress.isEmpty())
            dialog->show();
        const QString state = dialog->labelText() + (dialog->isVisible() ? QString() : QStringLiteral(" [closed]"));
        // Equal states in a row are stored once. On the empty list, position -1 gives an empty
        // string, so the first state is added too.
        if (progress.value(progress.size() - 1) != state)
            progress << state;
    });
    watch.start();
    // The selection was made without a current row, and it is the current row that enables
    // printing.
    form->form()->butPrint->setEnabled(true);
    form->form()->butPrint->click();
    watch.stop();
    QVERIFY(ui.texts().isEmpty());
    QCOMPARE(ui.openedUrls.last(), QUrl::fromLocalFile(pdf));
    QCOMPARE(pause.size(), 2);
    // The people printed stay selected over a refresh of the list (the attendance sheet's print
    // refreshes it first), not the last of them alone.
    form->refreshData();
    QCOMPARE(form->form()->table->selectionModel()->selectedRows().size(), 2);
    // What was shown before the PDF stage is left out of the comparison, which starts at the first
    // text about creating the PDF.
    QCOMPARE(progress.mid(progress.indexOf(QStringLiteral("Vytváram PDF, čakajte prosím..."))),
             (QStringList{QStringLiteral("Vytváram PDF, čakajte prosím..."),
                          QStringLiteral("Vytváram PDF (strana 1), čakajte prosím..."),
                          QStringLiteral("Vytváram PDF (strana 2), čakajte prosím... [closed]")}));
    // The print streams: the form keeps the card of the last page only.
    QCOMPARE(form->attenCard().sumsList.size(), 1);
    QCOMPARE(form->attenCard().sumsList.at(0).value("name").toString(), QStringLiteral("Cyril Cibula"));
    // The print's records of both people, read as the print reads them.
    AttenCard card(this);
    QList<QList<QPair<QString, QString>>> inters;
    QList<AttenCard::Person> people;
    // The people are taken in the order of the table, the order in which the print goes through
    // them.
    for (int r = 0; r < form->form()->table->model()->rowCount(); ++r)
        if (QList<uint>{1, 3}.contains(form->cardPerson(r).uid))
            people << form->cardPerson(r);
    // The range runs from midnight of the 1st up to midnight of the next month's 1st.
    QVERIFY(card.loadStored(people, key(LastMonth), uint(midnight(LastMonth)), uint(midnight(LastMonth.addMonths(1))),
                            &inters));
    QCOMPARE(card.sumsList.size(), 2);
    QCOMPARE(card.dayLists.at(0).size(), LastMonth.daysInMonth());
    const QVariantMap sums = card.sumsList.at(0);
    QCOMPARE(sums.value("workTime").toString(), QStringLiteral("172:15"));
    QCOMPARE(sums.value("lastSaldo").toString(), QStringLiteral("-02:30"));
    // The number is padded to four digits.
    QCOMPARE(sums.value("id").toString(), QStringLiteral("0001"));
    // Index 2 is the 3rd, the day that was given the long note.
    QCOMPARE(card.dayLists.at(0).at(2).value("note").toString().size(), 50);
    QCOMPARE(runTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+2\\n")), true);
    const QString text = runTool("pdftotext", {"-layout", pdf, "-"});
    for (const char *want : {"Mesačný prehľad dochádzky", "Anna Adamová", "Cyril Cibula",
                             "Šťastná spoločnosť s.r.o.", "Prenášané saldo", "Nadriadený", "08:00",
                             "16:00", "172:15"})
        QVERIFY2(text.contains(QString::fromUtf8(want)), qPrintable(QString::fromUtf8(want) + " :: " + text.right(2500)));
    QVERIFY2(!text.contains(QStringLiteral("penalizácia")), qPrintable(text.right(2500))); // no legend of the codes
    // Optional picture of the first page for looking at by eye; without the variable nothing is
    // made.
    if (!qEnvironmentVariableIsEmpty("TARVO_CARD_PNG"))
        runTool("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", pdf, qEnvironmentVariable("TARVO_CARD_PNG")});

    checkCardText(pdf, false);

    // One card through the loader slot: the current row's person, with the days of the month.
    QTableView *table = form->form()->table;
    // NoUpdate moves the current row and leaves both people selected, which later prints in this
    // test rely on.
    for (int r = 0; r < table->model()->rowCount(); ++r)
        if (table->model()->index(r, ClosureCol::Uid).data(Qt::EditRole).toUInt() == 1)
            table->selectionModel()->setCurrentIndex(table->model()->index(r, 0), QItemSelectionModel::NoUpdate);
    int days = -1;
    // Called by name and without its argument, the way the report engine reaches it.
    QVERIFY(QMetaObject::invokeMethod(form.get(), "loadPrintData", Q_RETURN_ARG(int, days)));
    QCOMPARE(days, LastMonth.daysInMonth());
    QCOMPARE(form->attenCard().sumsList.last().value("name").toString(), QStringLiteral("Anna Adamová"));

    // A card that cannot be loaded (its recalculation fails, or its row is gone) still takes its
    // place: the next person's card is the next one, without the failed one's interruptions.
    {
        // The rows of the view are sorted, so the position of person 3 is searched for and not
        // assumed.
        const int rowOf3 = [table]() {
            for (int r = 0; r < table->model()->rowCount(); ++r)
                if (table->model()->index(r, ClosureCol::Uid).data(Qt::EditRole).toUInt() == 3)
                    return r;
            return -1;
        }();
        QVERIFY(rowOf3 >= 0);
        // Ten in the morning of the 5th. This gives Anna's card an interruption, so leftovers from
        // it could be noticed on the card after it.
        exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (1, 3, ?, 3600, 0)",
             {midnight(LastMonth.addDays(4)) + 36000});
        // A reference to the form's own card, so the checks below see each load as it happens.
        const AttenCard &cards = form->attenCard();
        const int before = int(cards.sumsList.size());
        QCOMPARE(cards.dayLists.size(), before);
        QCOMPARE(form->loadPrintData(false), LastMonth.daysInMonth());
        QVERIFY(!cards.interRows.isEmpty());
        auto *fake = form->findChild<FakeAtten *>();
        QVERIFY(fake && fake->hasCalculator());
        // Taking the calculator away makes the recalculation fail; the pointer is kept and put
        // back two lines later, so the object is neither lost nor deleted.
        Kalvet *calculator = std::exchange(fake->aCalc, nullptr);
        QCOMPARE(form->loadPrintData(true), 0);
        fake->aCalc = calculator;
        // Although the load failed, Anna's interruptions from the load before must be gone.
        QVERIFY(cards.interRows.isEmpty());
        // An invalid index means no current row, as when the row has disappeared from the list.
        table->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        QCOMPARE(form->loadPrintData(false), 0);
        table->selectionModel()->setCurrentIndex(table->model()->index(rowOf3, 0), QItemSelectionModel::NoUpdate);
        QCOMPARE(form->loadPrintData(false), LastMonth.daysInMonth());
        // Four loads, four places: Anna, the failed recalculation, the missing row and Cyril. Were
        // a failure to take no place, the cards after it would move up to the wrong person.
        QCOMPARE(cards.sumsList.size(), before + 4);
        QCOMPARE(cards.dayLists.size(), before + 4);
        QCOMPARE(cards.sumsList.at(before).value("name").toString(), QStringLiteral("Anna Adamová"));
        for (int i : {before + 1, before + 2}) {
            QVERIFY(cards.dayLists.at(i).isEmpty());
            QVERIFY(cards.sumsList.at(i).isEmpty());
        }
        QCOMPARE(cards.sumsList.last().value("name").toString(), QStringLiteral("Cyril Cibula"));
        QCOMPARE(cards.dayLists.last().size(), LastMonth.daysInMonth());
        // Removed again so the recalculated print below starts without this extra interruption.
        exec(m_db, "DELETE FROM atten_data WHERE uid = 1");
    }

    // The in-memory route recalculates and still gives one full page per person.
    ui.clear();
    const QString limited = m_out.filePath("attencard-limit.pdf");
    ui.fileAnswers << limited;
    // This option sends the print through the calculator, with no stored values shown.
    form->form()->actionNoOvertime->setChecked(true);
    form->form()->butPrint->click();
    QVERIFY(ui.texts().isEmpty());
    QCOMPARE(ui.openedUrls.last(), QUrl::fromLocalFile(limited));
    // Not before + 5: a new print starts its lists afresh and then keeps the last page's card.
    QCOMPARE(form->attenCard().dayLists.size(), 1);
    QCOMPARE(form->attenCard().sumsList.at(0).value("name").toString(), QStringLiteral("Cyril Cibula"));
    QCOMPARE(runTool("pdfinfo", {limited}).contains(QRegularExpression("Pages:\\s+2\\n")), true);
    checkCardText(limited, true);

    // Without the recalculation nothing is printed, and the person is told so.
    auto *fake = form->findChild<FakeAtten *>();
    QVERIFY(fake && fake->hasCalculator());
    // Same trick as above, this time for the print as a whole.
    Kalvet *calculator = std::exchange(fake->aCalc, nullptr);
    ui.clear();
    const QString refused = m_out.filePath("attencard-refused.pdf");
    ui.fileAnswers << refused;
    QSignalSpy status(form.get(), &FormDochUzavierka::showStatusMessage);
    form->form()->butPrint->click();
    QCOMPARE(ui.texts(), QStringList{FormDochUzavierka::noRecalculationText()});
    // The status bar keeps the refusal for 30 s.
    const auto said = std::find_if(status.cbegin(), status.cend(), [](const QList<QVariant> &args) {
        return args.at(0).toString() == FormDochUzavierka::noRecalculationText();
    });
    QVERIFY(said != status.cend());
    // The second argument of the signal is the display time in milliseconds.
    QCOMPARE(said->at(1).toInt(), 30000);
    QVERIFY(!QFile::exists(refused));
    // Three attempts of two signals each. The refused one counts too, so the pause is also ended
    // when nothing is printed.
    QCOMPARE(pause.size(), 6);
    QVERIFY(form->form()->butPrint->isEnabled());
    // Put back before the form is destroyed, together with the option that needs it.
    fake->aCalc = calculator;
    form->form()->actionNoOvertime->setChecked(false);

    // A cancelled file dialog prints nothing; more than 1000 people are refused.
    ui.clear();
    form->form()->butPrint->click();
    QVERIFY(ui.messages.isEmpty());
    // Unchanged, since cancelling the file dialog ends the attempt before any pause begins.
    QCOMPARE(pause.size(), 6);
}

// This month's card, printed from the closure while the month runs: Anna carries -0:20 from
// last month; her days before today are days off without values (the 1st a holiday), those from
// today on working days not worked yet, which the month's saldo counts as missed. The card's
// saldo and carried saldo are the one as of today, as the monthly overview shows it (its line of
// the last day before today, on the 1st the saldo carried in).
void TestClosureForm::runningMonthCardAsTheOverview()
{
    const QDate today = QDate::currentDate();
    const QDate first = ThisMonth;
    // IGNORE covers a holiday that already exists on this date, because the fixture does not empty
    // this table.
    QVERIFY(exec(m_db, "INSERT IGNORE INTO holidays (date, name) VALUES (?, 'Sviatok testu')", {midnight(first)}));
    // The id is read back because it may belong to a row that was there before.
    const QString hid = scalarText(qPrintable(QStringLiteral("SELECT hid FROM holidays WHERE date = %1").arg(midnight(first))));
    // The -0:20 carried over, in seconds.
    qint64 saldo = -1200;
    for (QDate d = first; d < first.addMonths(1); d = d.addDays(1)) {
        // Example for the 11th of a month with 30 days: ten days have a fund of 0 and keep -1200,
        // the other twenty take away 28800 each, which ends at -1200 - 576000 = -577200 s.
        const int fond = d < today ? 0 : 28800;
        saldo -= fond;
        QVERIFY(exec(m_db, "INSERT INTO atten (uid, `date`, month, dom, dow, ok, fond, diff, saldo, freeDay, hid) "
                           "VALUES (1, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?)",
                     {midnight(d), key(first), d.day(), d.dayOfWeek(), fond, -fond, saldo, d < today ? 1 : 0,
                      d == first ? QVariant(hid.toInt()) : QVariant()}));
    }
    // The month record as the calculation stores it: no current saldo (no day with values
    // before today), the saldo of the month's last day.
    QVERIFY(exec(m_db, "INSERT INTO atten_month (uid, month, gid, status, days, locks, oks, checks, saldo, curSaldo, fond, diff) "
                       "VALUES (1, ?, 1, 0, ?, 0, ?, 0, ?, 0, ?, ?)",
                 {key(first), first.daysInMonth(), first.daysInMonth(), saldo, -saldo - 1200, saldo + 1200}));
    // The end of the month, -160:20 in the example above, is the text that must not appear on the
    // card.
    const QString asOfToday = QStringLiteral("-00:20"), monthEnd = secsToTimeString(saldo, 2, false);

    std::unique_ptr<FormDochUzavierka> form(makeForm({{"month", 0}}));
    // Position 0 has to be the running month, otherwise the print below would test another one.
    QCOMPARE(form->form()->comboMonth->currentText(), first.toString(QStringLiteral("MM / yyyy")));
    RecordingUiServices ui;
    selectUids(*form, {1});
    form->form()->actionPrintToPDF->setChecked(true);
    const QString pdf = m_out.filePath("running.pdf");
    ui.fileAnswers << pdf;
    form->form()->butPrint->setEnabled(true);
    form->form()->butPrint->click();
    QVERIFY2(QFile::exists(pdf), qPrintable(ui.texts().join('|')));
    ClosureTestKit::keepPrint(pdf);
    const AttenCard &card = form->attenCard();
    // Asks the card as the report engine does, for page 0 and row 0, and gives an empty string for
    // an unknown field.
    const auto value = [&card](const char *name) {
        QVariant v;
        card.value(0, QLatin1String(name), v, 0);
        return v.toString();
    };
    QCOMPARE(value("carriedSaldo"), asOfToday);
    QCOMPARE(value("mf_saldo"), asOfToday);
    const QString text = runTool("pdftotext", {"-layout", pdf, "-"});
    // Looks for both labels with the value of today and makes sure that the month-end balance is
    // printed nowhere.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Saldo:\\s+%1").arg(asOfToday)))
                 && text.contains(QRegularExpression(QStringLiteral("Prenášané saldo:\\s+%1").arg(asOfToday)))
                 && !text.contains(monthEnd),
             qPrintable(text));

    // The monthly overview of the same month.
    FormDochMesPrehlad overview(nullptr, nullptr, nullptr,
                                {{QStringLiteral("person"), 1u}, {QStringLiteral("month"), first.toString(QStringLiteral("MM / yyyy"))}});
    overview.init();
    // The tables are found by object name, so renaming them in the form's design would break this
    // test.
    const QAbstractItemModel *days = overview.findChild<QTableView *>(QStringLiteral("tableDoch"))->model();
    const QAbstractItemModel *saldos = overview.findChild<QTableView *>(QStringLiteral("tableSaldo"))->model();
    QCOMPARE(days->rowCount(), first.daysInMonth());
    // On the 11th the line wanted is the 10th, at index 9, hence day - 2. On the 1st there is no
    // earlier line, so the carried balance in the first cell of the other table is used.
    const QString shown = today == first ? saldos->index(0, 0).data().toString()
                                         : days->index(today.day() - 2, AttendanceSqlModel::ColSaldo).data().toString();
    // Passing through seconds brings the overview's text to the format of the card, so only the
    // value is compared.
    QCOMPARE(secsToTimeString(timeStringToSecs(shown.trimmed()), 2, false), value("carriedSaldo"));
    QVERIFY(exec(m_db, "DELETE FROM atten WHERE month = ?", {key(first)}));
    QVERIFY(exec(m_db, "DELETE FROM atten_month WHERE month = ?", {key(first)}));
}

// The preview of the cards reads each card back from its temporary file; a card that does not
// read back (the file cut short after the first card was read) ends the document there, and the
// user is told, as a PDF that could not be written is.
void TestClosureForm::cardPreviewReportsLostCard()
{
#ifndef Q_OS_LINUX
    QSKIP("the temporary file is reached through /proc");
#else
    // A folder of its own makes the cards' file recognisable, as nothing else is opened under this
    // path.
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    // A null array means that the variable was not set, which differs from an empty value; the
    // guard below restores either case.
    const QByteArray tmpdir = qgetenv("TMPDIR");
    // Qt takes the folder for temporary files from this variable, so it must be set before the
    // print creates its file.
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    auto restore = qScopeGuard([&tmpdir] {
        if (tmpdir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmpdir);
    });
    // The cards' file may have no name in its folder: it is found among the open files.
    const auto cutCards = [&temp] {
        bool done = false;
        const QDir fds(QStringLiteral("/proc/self/fd"));
        // System entries are included because the links of this folder may point to things that
        // are not regular files.
        for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            if (QFileInfo(fds.filePath(fd)).symLinkTarget().startsWith(temp.path() + QLatin1Char('/')))
                done = QFile::resize(fds.filePath(fd), 1) || done;
        return done;
    };
    std::unique_ptr<FormDochUzavierka> form(makeForm({{"month", 1}}, m_plugin->newAttenMonthCalculator(nullptr)));
    RecordingUiServices ui;
    selectUids(*form, {1, 3});
    // The printer route opens a preview, where cards are read back from the file while the pages
    // are drawn.
    form->form()->actionPrintToPrinter->setChecked(true);
    QVERIFY(!form->form()->actionPrintToPDF->isChecked());
    bool cut = false;
    int previewPages = -1;
    QTimer watch;
    watch.setInterval(0);
    // The click below returns only when the preview is closed, so both cutting the file and
    // closing the dialog have to happen from this timer.
    connect(&watch, &QTimer::timeout, form.get(), [&]() {
        auto *progress = form->findChild<QProgressDialog *>();
        // The first card has been read for the preview.
        if (!cut && progress && progress->labelText().contains(QStringLiteral("strana 1)")))
            cut = cutCards();
        // The preview is looked up among the top-level windows because the test holds no pointer
        // to it.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(w);
            if (preview && preview->isVisible()) {
                // The page count is read before the dialog is rejected. Without the reject the
                // click would not return.
                if (auto *pages = preview->findChild<QPrintPreviewWidget *>())
                    previewPages = pages->pageCount();
                preview->reject();
            }
        }
    });
    watch.start();
    form->form()->butPrint->setEnabled(true);
    form->form()->butPrint->click();
    watch.stop();
    QVERIFY(cut);
    // Two people were selected; the document ends after the first card.
    QCOMPARE(previewPages, 1);
    QCOMPARE(ui.texts(), QStringList{QStringLiteral("Vygenerovanie tlačovej zostavy zlyhalo!")});
    QCOMPARE(ui.messages.first().icon, QMessageBox::Critical);
    QVERIFY(form->form()->butPrint->isEnabled());
#endif
}

// The card PDF against the stored rows: per page the person's number and name, the title with
// the month, one line per stored day (its day label, and the stored entry and leave where the
// print shows the stored values), the worked total over the fund; the PDF's title names the month.
void TestClosureForm::checkCardText(const QString &pdf, bool recalculated)
{
    ClosureTestKit::keepPrint(pdf);
    const QString month = LastMonth.toString(QStringLiteral("MM / yyyy"));
    QVERIFY(runTool("pdfinfo", {pdf}).contains(
        QRegularExpression(QStringLiteral("Title:\\s+Mesačný prehľad dochádzky – %1\\n").arg(QRegularExpression::escape(month)))));
    // pdftotext ends each page with a form feed. A missing page gives an empty text through
    // value(), so the checks fail with a message and do not read past the list.
    const QStringList pages = runTool("pdftotext", {"-layout", pdf, "-"}).split(QLatin1Char('\f'));
    // In the order of the table, which is the order of the pages.
    const QList<std::pair<int, const char *>> people{{1, "Anna Adamová"}, {3, "Cyril Cibula"}};
    for (int page = 0; page < people.size(); ++page) {
        const auto [uid, name] = people.at(page);
        const QString text = pages.value(page);
        // The person's number is expected with four digits, such as 0003.
        for (const QString &want : {QStringLiteral("Mesačný prehľad dochádzky - dochádzková karta"), QString::fromUtf8(name),
                                    QStringLiteral("%1").arg(uid, 4, 10, QLatin1Char('0')), month})
            QVERIFY2(text.contains(want), qPrintable(want + " :: " + text));
        QSqlQuery q(m_db);
        q.prepare("SELECT `date`, entry, `leave` FROM atten WHERE uid = ? AND month = ? ORDER BY `date`");
        q.addBindValue(uid);
        q.addBindValue(key(LastMonth));
        QVERIFY(q.exec());
        int days = 0;
        while (q.next()) {
            ++days;
            const QDate day = QDateTime::fromSecsSinceEpoch(q.value(0).toLongLong()).date();
            // "3. St" and the day's times on one line.
            QString line = QStringLiteral("\\n\\s*%1\\.\\s+\\S+").arg(day.day());
            // Days without an entry have no times to look for. For person 1 this adds 08:00 and
            // 16:00 to the pattern.
            if (!recalculated && q.value(1).toLongLong() > 0)
                line += QStringLiteral("\\s+%1\\s+%2").arg(secsToString(q.value(1).toLongLong()), secsToString(q.value(2).toLongLong()));
            QVERIFY2(text.contains(QRegularExpression(line)), qPrintable(line + " :: " + text));
        }
        // Also guards the loop above: a query without rows would otherwise pass with nothing
        // checked.
        QCOMPARE(days, LastMonth.daysInMonth());
        // The stored month's fund; the recalculated one follows the group's shifts.
        const QString fund = recalculated ? QStringLiteral("\\d+:\\d\\d") : secsToString(qint64(LastMonth.daysInMonth()) * 28800);
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Celkom odpracované: \\d+:\\d\\d / %1").arg(fund))),
                 qPrintable(text));
    }
}

// With the branch filter shown, the filter row fits the form at the window's smallest width (it
// wraps onto more lines) and stays one line where there is room.
void TestClosureForm::filterRowFits_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("oneRow");
    // False means that one line is not demanded here; the test does not require a wrap, just that
    // everything fits.
    QTest::newRow("narrow") << 640 << false;
    QTest::newRow("1280 px window") << 1082 << true;
}

void TestClosureForm::filterRowFits()
{
    QFETCH(int, width);
    QFETCH(bool, oneRow);
    // Inside a window, as the screen is: the window does not grow to the form's wishes.
    QWidget window;
    // Fixed before the form goes in, so the width comes from the test and not from the form.
    window.resize(width, 600);
    // A plain pointer, as the window becomes the owner on the next line and deletes the form at
    // the end.
    FormDochUzavierka *form = makeForm();
    form->setParent(&window);
    // The fixture has no branches, so the parts of the branch filter are shown by hand to get the
    // widest row.
    for (QWidget *w : form->branchGroupFilter()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        w->show();
    form->resize(width, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *row = form->form()->widget_2;
    // The layout settles over several event loop turns, so the condition is tried repeatedly
    // before it counts as failed.
    QTRY_VERIFY2(form->width() == width && row->width() <= width,
                 qPrintable(QStringLiteral("%1 px in %2 px").arg(row->width()).arg(form->width())));
    // Every control of the row lies inside it; a narrow window wraps it onto more lines.
    const QList<QWidget *> controls{form->form()->comboTyp, form->form()->butResetFilter, form->form()->comboDepart};
    for (QWidget *w : controls) {
        QTRY_VERIFY(w->isVisible());
        // Translated into the coordinates of the row, as a control may sit inside a nested
        // container.
        const QRect inRow(w->mapTo(row, QPoint(0, 0)), w->size());
        QVERIFY2(row->rect().contains(inRow), qPrintable(w->objectName()));
    }
    // Compares the vertical middle and not the top, since controls of different height on one line
    // share their middle; 10 px are allowed as a difference.
    const auto middle = [row](QWidget *w) { return w->mapTo(row, QPoint(0, w->height() / 2)).y(); };
    const bool oneLine = qAbs(middle(form->form()->comboDepart) - middle(form->form()->butResetFilter)) < 10;
    if (oneRow)
        QVERIFY(oneLine);
}

// TARVO_CLOSURE_SCREENSHOT=<file> renders the screen with a closed month into that file.

void TestClosureForm::screenshot()
{
    // The value is both the switch and the target file, whose extension tells the picture format.
    const QString file = qEnvironmentVariable("TARVO_CLOSURE_SCREENSHOT");
    if (file.isEmpty())
        QSKIP("no screenshot asked for");
    // Shows a fully closed month: each day holds lock 3, so the record's sum is 3 times the number
    // of days.
    exec(m_db, "UPDATE atten_month SET status = 3, locks = 3 * days WHERE uid = 1");
    // Two days with a check pending are taken off the finished ones, so the sum still covers the
    // month.
    exec(m_db, "UPDATE atten_month SET checks = 2, oks = days - 2 WHERE uid = 3");
    exec(m_db, "UPDATE atten_month SET diff = 30000, work = fond + 30000 WHERE uid = 2");
    exec(m_db, "UPDATE atten_month SET work = fond, ref_fond = fond, vouchers = 20");
    std::unique_ptr<FormDochUzavierka> form(makeForm({{"month", 1}}));
    form->resize(1132, 857);
    form->show();
    // A current row makes the picture show the buttons in their enabled state.
    form->form()->table->selectRow(0);
    QVERIFY(form->grab().save(file));
}

// Expands to main(), which creates the application and runs the slots of the class. It may stand
// before the last test's body because the class is already declared in full.
QTEST_MAIN(TestClosureForm)
// The form's interface as the main window and the report engine reach it, and the state icons
// of its combos.
void TestClosureForm::slotsAndStateIcons()
{
    std::unique_ptr<FormDochUzavierka> form(makeForm());
    const QMetaObject *mo = form->metaObject();
    // Slots called by name fail at run time and not at compile time, so a renamed one would
    // otherwise go unnoticed. loadPrintData is listed twice because its default argument gives it
    // a second signature.
    for (const char *slot : {"on_butFinalize_clicked()", "on_butUnfinalize_clicked()", "loadPrintData(bool)",
                             "loadPrintData()", "loadPrintDataAttenSheet()", "loadPrintDataSumInt()",
                             "loadPrintDataVouchers()", "loadPrintDataSumRepMN()",
                             "rptSumRepMN_SetValue(int,QString,QVariant&,int)", "rpt_setDSInfo(DataSetInfo&)",
                             "on_butPrintAll_clicked()", "doSumIntXls(QString)"})
        QVERIFY2(mo->indexOfSlot(QMetaObject::normalizedSignature(slot)) >= 0, slot);
    // The record count the engine asks for is the last loader's.
    form->recordCount = 7;
    DataSetInfo info;
    form->rpt_setDSInfo(info);
    QCOMPARE(info.recordCount, 7);
    QComboBox *typ = form->form()->comboTyp;
    QComboBox *target = form->form()->comboClosureType;
    // These entries of the type filter have no icon, while positions 2 to 4 must have one.
    for (int i : {0, 1, 5})
        QVERIFY(typ->itemIcon(i).isNull());
    for (int i : {2, 3, 4})
        QVERIFY2(!typ->itemIcon(i).isNull(), qPrintable(typ->itemText(i)));
    QVERIFY(target->itemIcon(0).isNull());
    // Runs to count() because the number of targets depends on the closure level; at level 3 there
    // are four, the first of them without an icon.
    for (int i = 1; i < target->count(); ++i)
        QVERIFY2(!target->itemIcon(i).isNull(), qPrintable(target->itemText(i)));
}

#include "tst_closureform.moc"
