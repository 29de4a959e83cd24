/*
 * Tests the branches screen, its dialog, the sections window and the models and repositories
 * behind them against a real database, in large part by clicking widgets and then counting rows
 * with SQL. The schema is created once; before each test init() puts back the global
 * administrator, the program state and the fixture's rows, so the row numbers and counts below
 * rest on that fixture. Messages go to m_ui, which records them and takes its answers from a
 * queue, so an answer must be queued before the click that asks. Branches sort by name:
 * Bratislava, Centrála, Žilina.
 */
#include "branchesrepository.h"
#include "branchlistmodels.h"
#include "codebookforms.h"
#include "currentadmin.h"
#include "dialogbranch.h"
#include "formbranches.h"
#include "programlanguage.h"
#include "programstate.h"
#include "schemasetup.h"
#include "sectionsattributes.h"
#include "testdatabase.h"
#include "uiservices.h"
#include "ui_dialogbranch.h"
#include "ui_formbranches.h"
#include "ui_formsections.h"

#include <QApplication>
#include <algorithm>
#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QTranslator>
#include <QtTest>

#include "orgtestdb.h"

using OrgTestDb::exec;
using OrgTestDb::scalar;

namespace {



// Branch 1 "Centrála" (number 17, Monday 07:30-16:30, master group "Výroba", requests only) and
// branch 2 "Bratislava" (no hours); people 1 and 2 in branch 1, 3 free; terminal 1 of branch 1,
// 2 free; administrator 11 of branch 1; sections 5 (in branch 1) and 6 (in branch 2 and 3).
void fixture()
{
    for (const char *t : {"term_sync", "people_term", "admins_people", "brape", "bradm", "bas", "sec_branch", "term",
                          "sections", "attributes", "branches", "mastergroups"})
        exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    // Only these uids are removed, and only administrator 11 below, so other rows of people and
    // admins stay. Administrator 12 of selectedRowsMoveInEachLanguage survives that way.
    exec(QStringLiteral("DELETE FROM people WHERE uid IN (1, 2, 3)"));
    exec(QStringLiteral("DELETE FROM admins WHERE aid IN (11)"));
    exec(QStringLiteral("INSERT INTO mastergroups (mgid, name) VALUES (4, 'Výroba')"));
    exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status) VALUES (1, 7, 'Anna', 'Adamová', 1), "
                        "(2, 8, 'Boris', 'Bielik', 1), (3, 9, 'Cyril', 'Cibula', 1)"));
    // Hours are stored as hour times 100 plus minute, so 730 is 07:30 and 1630 is 16:30. Branch 3
    // carries master group 99, which does not exist, to test how the form shows an unknown id.
    exec(QStringLiteral("INSERT INTO branches (bid, number, name, wh1b, wh1e, mgid, onlyRequest) VALUES "
                        "(1, 17, 'Centrála', 730, 1630, 4, 1), (2, NULL, 'Bratislava', NULL, NULL, NULL, 0), "
                        "(3, NULL, 'Žilina', NULL, NULL, 99, 0)"));
    exec(QStringLiteral("INSERT INTO brape (bid, uid) VALUES (1, 1), (1, 2)"));
    exec(QStringLiteral("INSERT INTO term (tid, mac, name, status, bid) VALUES (1, 'm1', 'Vrátnica', 1, 1), "
                        "(2, 'm2', 'Sklad', 1, NULL)"));
    exec(QStringLiteral("INSERT INTO people_term (uid, tid) VALUES (1, 1), (2, 1)"));
    exec(QStringLiteral("INSERT INTO admins (aid, login, name) VALUES (11, 'veduci', 'Vedúci')"));
    exec(QStringLiteral("INSERT INTO bradm (bid, aid) VALUES (1, 11)"));
    exec(QStringLiteral("INSERT INTO admins_people (aid, uid) VALUES (11, 1), (11, 2)"));
    exec(QStringLiteral("INSERT INTO sections (secid, name, color) VALUES (5, 'Linka', '#ff0000'), (6, 'Expedícia', '#00ff00')"));
    exec(QStringLiteral("INSERT INTO sec_branch (secid, bid) VALUES (5, 1), (6, 2), (6, 3)"));
    exec(QStringLiteral("INSERT INTO attributes (attrid, name) VALUES (12, 'Vodičák'), (13, 'VZV')"));
    exec(QStringLiteral("INSERT INTO bas (bid, attrid, secid) VALUES (1, 12, 5)"));
}

// Runs `body` on the next modal dialog of type T once the event loop shows it.
template<typename T, typename F>
void onModal(F body)
{
    // A modal dialog blocks the click that opens it, so the body must be scheduled before that
    // click; the zero timer then fires from the dialog's own event loop. The body is captured by
    // value because onModal() has returned by then.
    QTimer::singleShot(0, [body]() {
        auto *d = qobject_cast<T *>(QApplication::activeModalWidget());
        QVERIFY(d);
        body(d);
    });
}

// Notes, with every message, whether the program's connection was inside a transaction then.
class TransactionWatchingUi : public RecordingUiServices
{
public:
    using RecordingUiServices::message;
    // One entry per message, in the order shown. The list belongs to this class, so the base's
    // clear() does not empty it and the entries add up over a test.
    QList<bool> inTransaction;
    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        // Asks on the default connection, and before the message is passed on, so the entry shows
        // whether a box would keep the user waiting while locks are held.
        QSqlQuery q;
        inTransaction << (q.exec(QStringLiteral("SELECT @@in_transaction")) && q.next() && q.value(0).toInt() != 0);
        return RecordingUiServices::message(parent, icon, title, text, buttons, defaultButton);
    }
};

} // namespace

class TestBranchForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void workingHourTexts_data();
    void workingHourTexts();
    void formShowsBranch();
    void removalAsksBeforeTheChange();
    void selectedRowsMoveInEachLanguage_data();
    void selectedRowsMoveInEachLanguage();
    void changeMadeElsewhereIsReported();
    void failedPropagationUndoesTheRemoval();
    void tabsStayWholeWhenNarrow();
    void onlyFullAdministratorsChangeAdministrators();
    void addAndEditKeepThePosition();
    void dialogHoursRoundTrip();
    void codebooksRefuseDuplicatesAndUsedRows();
    void sectionGridAndFreeList();

private:
    // Made by init() and deleted by cleanup() for each test. A test may delete it and put another
    // in its place, as failedPropagationUndoesTheRemoval does; cleanup() then deletes that one.
    RecordingUiServices *m_ui = nullptr;
};

void TestBranchForms::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("branchforms"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
}

void TestBranchForms::init()
{
    // Runs before each data row too. The globals are reset here because
    // onlyFullAdministratorsChangeAdministrators leaves another curAdmin.aid and safe mode behind.
    m_ui = new RecordingUiServices;
    curAdmin = AdminRecord();
    curAdmin.aid = 1;
    curAdmin.status = 2;
    curAdminId = 1;
    ProgramState::setState(ProgramState::Normal);
    fixture();
}

void TestBranchForms::cleanup()
{
    delete m_ui;
    m_ui = nullptr;
}

void TestBranchForms::workingHourTexts_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("null") << QVariant(QMetaType::fromType<uint>()) << "--:--";
    QTest::newRow("730") << QVariant(730u) << "07:30";
    QTest::newRow("1705") << QVariant(1705u) << "17:05";
    QTest::newRow("5") << QVariant(5u) << "00:05";
    QTest::newRow("0") << QVariant(0u) << "00:00";
    // Not a time: 2460 would be hour 24 and minute 60, and 799 below would be minute 99. Both give
    // an empty text, not the dashes of a null.
    QTest::newRow("2460") << QVariant(2460u) << "";
    QTest::newRow("799") << QVariant(799u) << "";
}

void TestBranchForms::workingHourTexts()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QCOMPARE(FormBranches::workingHourLabelText(value), text);
}

void TestBranchForms::formShowsBranch()
{
    FormBranches form;
    form.resize(1245, 666);
    QMetaObject::invokeMethod(&form, "refreshData");
    Ui::FormBranches *ui = form.form();
    QCOMPARE(ui->label_name->text(), QStringLiteral("Bratislava")); // first by name
    QCOMPARE(ui->label_ID->text(), QString());
    QCOMPARE(ui->label_MasterGroup->text(), QStringLiteral("- žiadna -"));
    ui->listBranches->setCurrentIndex(ui->listBranches->model()->index(1, 2));
    QCOMPARE(ui->label_name->text(), QStringLiteral("Centrála"));
    QCOMPARE(ui->label_ID->text(), QStringLiteral("17"));
    QCOMPARE(ui->label_MasterGroup->text(), QStringLiteral("Výroba"));
    QCOMPARE(ui->labWh1b->text(), QStringLiteral("07:30"));
    QCOMPARE(ui->labWh2b->text(), QStringLiteral("--:--"));
    QCOMPARE(ui->label_onlyRequest->text(), QStringLiteral("áno"));
    QCOMPARE(ui->tabWidget->tabText(1), QStringLiteral("Priradení zamestnanci (2)"));
    // The number shown is the pid padded to four digits, 7 to 0007, and not the uid, which is 1.
    QCOMPARE(ui->tableUsedPeople->model()->index(0, 0).data().toString(), QStringLiteral("0007"));
    QCOMPARE(ui->tabWidget->tabText(2), QStringLiteral("Priradené terminály (1)"));
    QCOMPARE(ui->tabWidget->tabText(3), QStringLiteral("Priradení administrátori (1)"));
    QCOMPARE(ui->tableSecAttr->model()->rowCount(), 1);
    // The fixture's one bas row ties attribute 12 to section 5, so the Vodičák column is ticked
    // and the VZV column, attribute 13, is not.
    QCOMPARE(ui->tableSecAttr->model()->index(0, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(ui->tableSecAttr->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked)); // "Vodičák" sorts first
    ui->listBranches->setCurrentIndex(ui->listBranches->model()->index(2, 2));
    QCOMPARE(ui->label_MasterGroup->text(), QStringLiteral("- žiadna -")); // unknown master group

    if (!qEnvironmentVariableIsEmpty("TARVO_SCREENSHOT_DIR")) {
        ui->listBranches->setCurrentIndex(ui->listBranches->model()->index(1, 2));
        form.show();
        QCoreApplication::processEvents();
        form.grab().save(qEnvironmentVariable("TARVO_SCREENSHOT_DIR") + QStringLiteral("/screenshot-branches.png"));
    }
}

void TestBranchForms::removalAsksBeforeTheChange()
{
    FormBranches form;
    QMetaObject::invokeMethod(&form, "refreshData");
    Ui::FormBranches *ui = form.form();
    ui->listBranches->setCurrentIndex(ui->listBranches->model()->index(1, 2));
    QSignalSpy removed(form.repository(), &BranchesRepository::sigDeletedPeopleFromBranch);

    // No: person 1 leaves the branch, keeps terminal and administrator; the question came first.
    ui->tableUsedPeople->selectRow(0);
    QVERIFY(ui->butDelPeople->isEnabled());
    m_ui->buttonAnswers << QMessageBox::No;
    ui->butDelPeople->click();
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages.first().icon, QMessageBox::Warning);
    QCOMPARE(m_ui->messages.first().defaultButton, QMessageBox::No);
    // The signal comes once even though the answer was No: the question only decides whether
    // terminals and administrators follow, not whether the person leaves the branch.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM brape WHERE bid = 1")), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM people_term")), 2);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM admins_people")), 2);

    // Yes: person 2 leaves terminal and administrator with the branch.
    ui->tableUsedPeople->selectRow(0);
    m_ui->buttonAnswers << QMessageBox::Yes;
    ui->butDelPeople->click();
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM brape WHERE bid = 1")), 0);
    // GROUP_CONCAT tells who is left and not only how many: with person 2 still there it would
    // read 1,2.
    QCOMPARE(scalar(QStringLiteral("SELECT GROUP_CONCAT(uid) FROM people_term")), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT GROUP_CONCAT(uid) FROM admins_people")), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM term_sync WHERE type = 'D' AND ref_id = 2")), 1);

    // Without people nothing is asked when a terminal goes.
    m_ui->clear();
    ui->tableUsedTerms->selectRow(0);
    ui->butDelTerm->click();
    QVERIFY(m_ui->messages.isEmpty());
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM term WHERE bid = 1")), 0);
    QCOMPARE(ui->tabWidget->tabText(2), QStringLiteral("Priradené terminály (0)"));
}

void TestBranchForms::selectedRowsMoveInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char *lang : {"sk", "en", "de"})
        QTest::newRow(lang) << QString::fromLatin1(lang);
}

// The selected rows of each list move with the buttons and with a double click, whatever the
// lists' captions read in the language shown.
void TestBranchForms::selectedRowsMoveInEachLanguage()
{
    QFETCH(QString, language);
    const ProgramLanguage shown(language);
    QVERIFY(shown.loaded());
    // fixture() deletes administrator 11 but not 12, so 12 is still there when the next language
    // runs, and IGNORE lets the insert pass again. The row gives the free list somebody to move,
    // as 11 already belongs to the branch.
    exec(QStringLiteral("INSERT IGNORE INTO admins (aid, login, name) VALUES (12, 'zastupca', 'Zástupca')"));
    FormBranches form;
    form.resize(1245, 666);
    form.show();
    // The mouse clicks below need a visible, laid-out window, since they aim at the place where a
    // row is drawn.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QMetaObject::invokeMethod(&form, "refreshData");
    Ui::FormBranches *ui = form.form();
    ui->listBranches->setCurrentIndex(ui->listBranches->model()->index(1, 2)); // Centrála
    QCOMPARE(ui->label_name->text(), QStringLiteral("Centrála"));

    // One pair of lists with its buttons. The count is asked of the database and not of the model,
    // so a list that only looks changed does not pass; "what" names the kind in a failed check.
    struct Kind
    {
        const char *what;
        int tab;
        QTableView *free;
        QTableView *used;
        QToolButton *add;
        QToolButton *del;
        QString count;
    };
    const QList<Kind> kinds{
        {"people", 1, ui->tableFreePeople, ui->tableUsedPeople, ui->butAddPeople, ui->butDelPeople,
         QStringLiteral("SELECT COUNT(*) FROM brape WHERE bid = 1")},
        {"terminals", 2, ui->tableFreeTerms, ui->tableUsedTerms, ui->butAddTerm, ui->butDelTerm,
         QStringLiteral("SELECT COUNT(*) FROM term WHERE bid = 1")},
        {"administrators", 3, ui->tableFreeAdmins, ui->tableUsedAdmins, ui->butAddAdmin, ui->butDelAdmin,
         QStringLiteral("SELECT COUNT(*) FROM bradm WHERE bid = 1")},
        {"sections", 4, ui->tableFreeSections, ui->tableUsedSections, ui->butAddSection, ui->butDelSection,
         QStringLiteral("SELECT COUNT(*) FROM sec_branch WHERE bid = 1")}};
    // A double click as the mouse gives it: the first click selects the row.
    const auto doubleClick = [](QTableView *view) {
        const QModelIndex first = view->model()->index(0, 0);
        view->scrollTo(first);
        const QPoint at = view->visualRect(first).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    };
    for (const Kind &k : kinds) {
        // Only the current tab's tables are visible, and the double clicks below need a visible
        // one.
        ui->tabWidget->setCurrentIndex(k.tab);
        QCoreApplication::processEvents();
        // Four moves follow and the count swings by one each time: for people 2, 3, 2, 3 and 2
        // again. Ending where it began leaves the branch filled for the next kind.
        const qint64 before = scalar(k.count);
        QVERIFY2(k.free->model()->rowCount() > 0 && k.used->model()->rowCount() > 0, k.what);
        m_ui->clear();

        k.free->selectRow(0);
        QVERIFY2(k.add->isEnabled(), k.what);
        k.add->click();
        QVERIFY2(scalar(k.count) == before + 1, k.what);

        k.used->selectRow(0);
        QVERIFY2(k.del->isEnabled(), k.what);
        k.del->click();
        QVERIFY2(scalar(k.count) == before, k.what);

        doubleClick(k.free);
        QVERIFY2(scalar(k.count) == before + 1, k.what);
        doubleClick(k.used);
        QVERIFY2(scalar(k.count) == before, k.what);
        // Only the carry-on questions were shown, never a failure.
        for (const RecordingUiServices::Message &m : qAsConst(m_ui->messages))
            QVERIFY2(m.defaultButton == QMessageBox::No, qPrintable(m.text));
    }
}

void TestBranchForms::changeMadeElsewhereIsReported()
{
    FormBranches form;
    QMetaObject::invokeMethod(&form, "refreshData");
    Ui::FormBranches *ui = form.form();
    ui->listBranches->setCurrentIndex(ui->listBranches->model()->index(1, 2)); // Centrála
    // Another workstation made each change while the lists were shown: the form's own change
    // then changes nothing, which the form reports; the list keeps what it showed.
    ui->tableUsedPeople->selectRow(0);
    exec(QStringLiteral("DELETE FROM brape WHERE bid = 1"));
    // Removing people asks before it writes, so an answer is needed though the rows are already
    // gone.
    m_ui->buttonAnswers << QMessageBox::No;
    ui->butDelPeople->click();
    ui->tableFreeTerms->selectRow(0);
    exec(QStringLiteral("UPDATE term SET bid = 1 WHERE tid = 2"));
    ui->butAddTerm->click();
    ui->tableUsedSections->selectRow(0);
    exec(QStringLiteral("DELETE FROM sec_branch WHERE bid = 1 AND secid = 5"));
    ui->butDelSection->click();
    QStringList failures;
    // The carry-on questions have No as their default button and the failure messages do not,
    // which tells the two apart without comparing texts.
    for (const RecordingUiServices::Message &m : qAsConst(m_ui->messages))
        if (m.defaultButton != QMessageBox::No)
            failures << m.text;
    QCOMPARE(failures, (QStringList{QStringLiteral("Odobratie zamestnanca(ov) zo strediska zlyhalo!"),
                                    QStringLiteral("Priradenie terminálu(ov) k stredisku zlyhalo!"),
                                    QStringLiteral("odobratie sekcie(í) zo strediska zlyhalo!")}));
    // The database now has no people, two terminals and no sections for branch 1; the lists still
    // show 2, 1 and 1 because a failed change does not reload them.
    QCOMPARE(ui->tableUsedPeople->model()->rowCount(), 2);
    QCOMPARE(ui->tableUsedTerms->model()->rowCount(), 1);
    QCOMPARE(ui->tableUsedSections->model()->rowCount(), 1);
}

void TestBranchForms::failedPropagationUndoesTheRemoval()
{
    // Each failure is told once the removal's transaction has ended, not while it holds its locks.
    delete m_ui;
    auto *watching = new TransactionWatchingUi;
    m_ui = watching;
    // The terminals refuse to lose anybody: the removal carried on by the form's slot fails.
    exec(QStringLiteral("DROP TRIGGER IF EXISTS people_term_keep"));
    // The signal raises an error for each row about to be deleted, so the people_term step fails
    // although brape itself could lose its row. That loss is what the rollback has to undo.
    exec(QStringLiteral("CREATE TRIGGER people_term_keep BEFORE DELETE ON people_term FOR EACH ROW "
                        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'kept'"));
    FormBranches form;
    QMetaObject::invokeMethod(&form, "refreshData");
    Ui::FormBranches *ui = form.form();
    ui->listBranches->setCurrentIndex(ui->listBranches->model()->index(1, 2));

    ui->tableUsedPeople->selectRow(0);
    m_ui->buttonAnswers << QMessageBox::Yes;
    ui->butDelPeople->click();
    QCOMPARE(m_ui->messages.size(), 2); // the question, then one failure
    QCOMPARE(m_ui->messages.last().text,
             QStringLiteral("Odobranie zamestnanca(ov)z terminálov a administrátorov priradených k tomuto stredisku "
                            "nebolo úspešné!\nSkontrolujte stav priradenia manuálne."));
    QCOMPARE(watching->inTransaction, (QList<bool>{false, false}));
    // Nothing may be half done: branch 1 has both its people in brape, admins_people is untouched,
    // and the tab caption still counts 2.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM brape WHERE bid = 1")), 2);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM admins_people")), 2);
    QCOMPARE(ui->tabWidget->tabText(1), QStringLiteral("Priradení zamestnanci (2)"));

    m_ui->clear();
    ui->tableUsedAdmins->selectRow(0);
    m_ui->buttonAnswers << QMessageBox::Yes;
    exec(QStringLiteral("DROP TRIGGER people_term_keep"));
    exec(QStringLiteral("CREATE TRIGGER admins_people_keep BEFORE DELETE ON admins_people FOR EACH ROW "
                        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'kept'"));
    ui->butDelAdmin->click();
    // The trigger goes before the checks. A failed QCOMPARE returns at once, and a trigger left
    // behind would make the DELETE on admins_people in fixture() fail in the tests that follow.
    exec(QStringLiteral("DROP TRIGGER admins_people_keep"));
    QCOMPARE(m_ui->messages.size(), 2);
    QCOMPARE(m_ui->messages.last().text,
             QStringLiteral("Odobranie zamestnanca(ov) nebolo úspešné!\nSkontrolujte stav priradenia manuálne."));
    // Two entries from the first removal and two from this one, as clear() leaves this list alone.
    QCOMPARE(watching->inTransaction, (QList<bool>{false, false, false, false}));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM bradm WHERE bid = 1")), 1);
}

void TestBranchForms::tabsStayWholeWhenNarrow()
{
    // A form as wide as it gets beside the sidebar on a 960 px screen, and one with room for the
    // full captions.
    for (const int width : {740, 1900}) {
        FormBranches form;
        form.resize(width, 560);
        form.show();
        QMetaObject::invokeMethod(&form, "refreshData");
        Ui::FormBranches *ui = form.form();
        ui->listBranches->setCurrentIndex(ui->listBranches->model()->index(1, 2));
        // Delivers the layout requests that are still queued, so the bar is measured after they
        // have taken effect. Other posted events stay queued.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QTabBar *bar = ui->tabWidget->tabBar();
        // The width the bar needs to show its tabs whole. Eliding is off, so the captions
        // themselves must be short enough to fit the tab widget.
        const int needed = bar->sizeHint().width();
        QVERIFY2(needed <= ui->tabWidget->width(), qPrintable(QStringLiteral("%1 > %2").arg(needed).arg(ui->tabWidget->width())));
        QCOMPARE(ui->tabWidget->elideMode(), Qt::ElideNone);
        QCOMPARE(bar->tabToolTip(2), QStringLiteral("Priradené terminály (1)"));
        // 1500 merely separates the two widths of the loop; it is not the width at which the form
        // changes its captions. The tooltip keeps the full caption at either width.
        QCOMPARE(bar->tabText(2), width < 1500 ? QStringLiteral("Terminály (1)") : QStringLiteral("Priradené terminály (1)"));
    }
}

void TestBranchForms::onlyFullAdministratorsChangeAdministrators()
{
    // curAdmin.status stays 2 as init() set it, so the administrator's id is what differs from the
    // tests in which administrators can be moved.
    curAdminId = 11;
    curAdmin.aid = 11;
    FormBranches form;
    QMetaObject::invokeMethod(&form, "refreshData");
    Ui::FormBranches *ui = form.form();
    ui->listBranches->setCurrentIndex(ui->listBranches->model()->index(1, 2));
    QVERIFY(!ui->butAddAllAdmins->isEnabled());
    QVERIFY(!ui->butDelAllAdmins->isEnabled());
    QVERIFY(ui->butAddAllPeople->isEnabled() || ui->tableFreePeople->model()->rowCount() == 0);
    ui->tableFreeAdmins->selectAll();
    QVERIFY(!ui->butAddAdmin->isEnabled());
    // Calls the slot past the disabled button: the slot has to refuse by itself, so bradm keeps
    // its one row.
    QMetaObject::invokeMethod(&form, "on_butAddAllAdmins_clicked");
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM bradm")), 1);

    ProgramState::setState(ProgramState::SafeMode);
    curAdminId = 1;
    FormBranches safe;
    QMetaObject::invokeMethod(&safe, "refreshData");
    QVERIFY(!safe.form()->butAdd->isEnabled());
    QVERIFY(!safe.form()->butEdit->isEnabled());
}

void TestBranchForms::addAndEditKeepThePosition()
{
    FormBranches form;
    QMetaObject::invokeMethod(&form, "refreshData");
    Ui::FormBranches *ui = form.form();
    ui->listBranches->setCurrentIndex(ui->listBranches->model()->index(2, 2)); // Žilina
    onModal<DialogBranch>([](DialogBranch *d) {
        d->form()->editName->setText(QStringLiteral("Banská Bystrica"));
        // QLineEdit sends textEdited only for edits by the user and not for setText(), so the test
        // emits it to trigger the dialog's reaction to typing.
        emit d->form()->editName->textEdited(d->form()->editName->text());
        QVERIFY(d->form()->butSave->isEnabled());
        d->form()->butSave->click();
    });
    ui->butAdd->click();
    QVERIFY(scalar(QStringLiteral("SELECT bid FROM branches WHERE name = 'Banská Bystrica'")) > 3);
    // The row of the list stays current: the new branch sorts first and pushes Centrála there.
    QCOMPARE(ui->label_name->text(), QStringLiteral("Centrála"));

    // A rename that moves the branch in the order: the branch now at its old row is shown.
    ui->listBranches->setCurrentIndex(ui->listBranches->model()->index(0, 2));
    onModal<DialogBranch>([](DialogBranch *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Upraviť stredisko 'Banská Bystrica'"));
        d->form()->editName->setText(QStringLiteral("Trnava"));
        emit d->form()->editName->textEdited(d->form()->editName->text());
        d->form()->butSave->click();
    });
    ui->butEdit->click();
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM branches WHERE name = 'Trnava'")), 1);
    // The order is now Bratislava, Centrála, Trnava, Žilina, so row 0 passes from the renamed
    // branch to Bratislava.
    QCOMPARE(ui->label_name->text(), QStringLiteral("Bratislava"));

    // Ticking a section-attribute cell writes only that tie.
    ui->listBranches->setCurrentIndex(ui->listBranches->model()->index(1, 2)); // Centrála
    onModal<DialogBranch>([](DialogBranch *d) {
        SectionsAttributesModel *grid = d->gridModel();
        QCOMPARE(grid->rowCount(), 1);
        // The fixture ticked only column 0, so this cell is a new tie. Saving takes the bas rows
        // of branch 1 from one to two.
        QVERIFY(grid->setData(grid->index(0, 1), Qt::Checked, Qt::CheckStateRole)); // VZV
        QVERIFY(d->form()->butSave->isEnabled());
        d->form()->butSave->click();
    });
    ui->butEdit->click();
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM bas WHERE bid = 1")), 2);
    QCOMPARE(ui->label_name->text(), QStringLiteral("Centrála"));

    // Accepting without a change writes nothing.
    onModal<DialogBranch>([](DialogBranch *d) { d->accept(); });
    ui->butEdit->click();
    // The messages have not been cleared in this test, so this covers the add and the earlier
    // edits as well.
    QVERIFY(m_ui->messages.isEmpty());
}

void TestBranchForms::dialogHoursRoundTrip()
{
    BranchRecord b;
    b.bid = 2;
    b.name = QStringLiteral("Bratislava");
    b.wh2b = 800;
    b.wh2e = 1630;
    b.wh3e = 600;
    DialogBranch dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Pridať stredisko"));
    dlg.setBranch(b);
    Ui::DialogBranch *ui = dlg.form();
    QCOMPARE(ui->editWh2b->text(), QStringLiteral("08:00"));
    QCOMPARE(ui->editWh2e->text(), QStringLiteral("16:30"));
    // A ticked box means that the day is closed: Tuesday has hours and is not ticked, Sunday has
    // none and is.
    QVERIFY(!ui->cbWh2->isChecked());
    QVERIFY(ui->cbWh7->isChecked());
    QCOMPARE(ui->editWh7b->text(), QStringLiteral("--:--"));
    QVERIFY(!ui->editWh7b->isEnabled());
    QVERIFY(!ui->butSave->isEnabled());
    QVERIFY(ui->tableSecAttr->toolTip().isEmpty()); // the branch has a section
    ui->cbWh2->click(); // close Tuesday
    ui->cbWh7->click(); // open Sunday from 00:00 to 00:00 (stays closed when saved)
    QCOMPARE(ui->editWh7b->text(), QStringLiteral("00:00"));
    ui->editID->setText(QStringLiteral("-5"));
    ui->butSave->click();
    const BranchRecord out = dlg.branch();
    QCOMPARE(out.wh2b, quint16(0));
    QCOMPARE(out.wh2e, quint16(0));
    // A zero start with an end is a real range from midnight, so Wednesday keeps 0 and 600,
    // whereas Tuesday, now closed, gives 0 and 0.
    QCOMPARE(out.wh3b, quint16(0));
    QCOMPARE(out.wh3e, quint16(600));
    QCOMPARE(out.number, 0u);

    BranchesRepository repo;
    QVERIFY(repo.saveBranch(out));
    // Five conditions, each worth 1. A day with 0 at both ends, such as Tuesday, is stored as
    // NULL, while Wednesday's start is stored as a true 0; were it NULL, the comparison and with
    // it the whole sum would be NULL.
    QCOMPARE(scalar(QStringLiteral("SELECT (wh2b IS NULL) + (wh2e IS NULL) + (wh7b IS NULL) + (wh3b = 0) + (wh3e = 600) "
                                   "FROM branches WHERE bid = 2")),
             5);
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("SELECT * FROM branches WHERE bid = 2")) && q.next());
    // Reading turns the NULL hours back into 0, so the record equals the one that was saved.
    QCOMPARE(BranchRecord::fromSqlRecord(q.record()), out);
}

void TestBranchForms::codebooksRefuseDuplicatesAndUsedRows()
{
    SectionRepository sections;
    // An id of 0 asks for a new row, while the ids 5 and 99 below ask for a change of that row.
    QVERIFY(!sections.saveSection({0, QStringLiteral("Linka"), QString(), QColor("#0000ff")})); // name taken
    QVERIFY(!sections.saveSection({0, QStringLiteral("Nová"), QString(), QColor("#ff0000")}));  // colour taken
    QVERIFY(sections.saveSection({0, QStringLiteral(" Balenie "), QStringLiteral("pozn."), QColor("#0000ff")}));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM sections WHERE name = ' Balenie '")), 1);
    // The server can report no changed rows for an update that alters nothing, so that count alone
    // would not tell this success from section 99 below, which does not exist and must fail.
    QVERIFY(sections.saveSection({5, QStringLiteral("Linka"), QString(), QColor("#ff0000")})); // unchanged: success
    QVERIFY(!sections.saveSection({99, QStringLiteral("Nič"), QString(), QColor("#123456")}));
    QVERIFY(!sections.deleteSection(5)); // assigned to a branch and in its grid
    QCOMPARE(sections.loadSection(5).color, QColor("#ff0000"));

    AttributesRepository attributes;
    QVERIFY(!attributes.saveAttribute({0, QStringLiteral("VZV"), QString()}));
    QVERIFY(attributes.saveAttribute({13, QStringLiteral("VZV"), QString()})); // unchanged: success
    QVERIFY(!attributes.deleteAttribute(12)); // used in the grid of branch 1
    QVERIFY(attributes.deleteAttribute(13));

    // The sections window deletes itself when closed.
    QPointer<FormSections> window = new FormSections(nullptr);
    window->show();
    window->refresh();
    window->form()->tableSections->setCurrentIndex(window->model()->index(0, 1));
    QVERIFY(window->form()->butDel->isEnabled());
    m_ui->buttonAnswers << QMessageBox::Yes;
    window->form()->butDel->click();
    window->form()->butCancel->click();
    // The window is deleted through the event loop, so the test has to wait; the QPointer turns
    // null when that has happened.
    QTRY_VERIFY(window.isNull());

    // Each click opens another sections window of its own.
    FormBranches form;
    form.form()->butSections->click();
    form.form()->butSections->click();
    // The window above is already gone, so just the two opened by these clicks are counted. They
    // have no parent, hence the search among the top-level widgets.
    QList<QPointer<FormSections>> opened;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<FormSections *>(w))
            opened << f;
    QCOMPARE(opened.size(), 2);
    for (const QPointer<FormSections> &f : qAsConst(opened)) {
        QVERIFY(!f->parent());
        f->close();
    }
    QTRY_VERIFY(std::all_of(opened.cbegin(), opened.cend(), [](const QPointer<FormSections> &f) { return f.isNull(); }));
}

void TestBranchForms::sectionGridAndFreeList()
{
    // Each section once: "Expedícia" of two other branches, not "Linka" of this one and another.
    exec(QStringLiteral("INSERT INTO sec_branch (secid, bid) VALUES (5, 2)"));
    // Without setShowUsed(true) the model lists sections that other branches have and this one
    // does not. Section 5 is now in branches 1 and 2, so just section 6 remains.
    SecBranchModel free;
    free.setBranchId(1);
    free.refresh();
    QCOMPARE(free.rowCount(), 1);
    QCOMPARE(free.index(0, 1).data().toString(), QStringLiteral("Expedícia"));
    SecBranchModel used;
    used.setShowUsed(true);
    used.setBranchId(1);
    used.refresh();
    QCOMPARE(used.rowCount(), 1);
    exec(QStringLiteral("DELETE FROM sec_branch WHERE secid = 5 AND bid = 2"));

    // A missing part of a name is left out, blank included.
    exec(QStringLiteral("UPDATE people SET surname = '' WHERE uid = 3"));
    BraPeModel people;
    people.setBranchId(1);
    people.refresh();
    // Persons 1 and 2 belong to branch 1, so the free list holds person 3 alone. With the surname
    // empty, the name column must show the first name without a stray blank.
    QCOMPARE(people.rowCount(), 1);
    QCOMPARE(people.index(0, BraPeModel::ColName).data().toString(), QStringLiteral("Cyril"));

    SectionsAttributesModel grid;
    grid.setBranchId(1);
    grid.refresh();
    QCOMPARE(grid.rowCount(), 1);
    QCOMPARE(grid.columnCount(), 2);
    // The columns are found by their heading, so these checks do not depend on the sort order;
    // with two columns, 1 minus one index gives the other.
    const int vodicak = grid.headerData(0, Qt::Horizontal).toString() == QStringLiteral("Vodičák") ? 0 : 1;
    const int vzv = 1 - vodicak;
    QVERIFY(grid.setData(grid.index(0, vzv), Qt::Checked, Qt::CheckStateRole));
    // The key is built as branch, attribute, section: 1-13-5 is branch 1, attribute 13, section 5.
    QCOMPARE(grid.basToAdd(), QStringList{QStringLiteral("1-13-5")});
    QVERIFY(grid.setData(grid.index(0, vzv), Qt::Unchecked, Qt::CheckStateRole));
    QVERIFY(grid.basToAdd().isEmpty());
    // Partially checked counts as not ticked, so the stored tie of attribute 12 goes on the delete
    // list.
    QVERIFY(grid.setData(grid.index(0, vodicak), Qt::PartiallyChecked, Qt::CheckStateRole));
    QCOMPARE(grid.basToDelete(), QStringList{QStringLiteral("1-12-5")});
    QVERIFY(!grid.setData(grid.index(0, vodicak), Qt::Checked, Qt::EditRole));
    QCOMPARE(grid.data(grid.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor("#ff0000"));
    grid.setReadOnly(true);
    QCOMPARE(grid.flags(grid.index(0, 0)), Qt::NoItemFlags);
    grid.refresh();
    // refresh() reloads the grid from the database and so drops the pending deletion, which had
    // not been written.
    QVERIFY(grid.basToDelete().isEmpty());
}

// The test class has Q_OBJECT and is declared in this source and not in a header, so the moc
// output has to be included below for the program to link.
QTEST_MAIN(TestBranchForms)
#include "tst_branchforms.moc"
