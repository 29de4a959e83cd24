// The planning screen driven offscreen: plan operations from the grid selection with their
// boxes and rows read back.
#include "currentadmin.h"
#include "dbloaders.h"
#include "cycledialogs.h"
#include "dialogalldayinter.h"
#include "dialogatten.h"
#include "dialogcustomshift.h"
#include "dialogplanexpsetting.h"
#include "dialogsettingsplan.h"
#include "shiftsgroupswidget.h"
#include "shiftsmodel.h"
#include "slovakdesktop.h"
#include "formdochplan.h"
#include "globalsettings.h"
#include "planviews.h"
#include "schemasetup.h"
#include "shellconfig.h"
#include "testdatabase.h"
#include "testwait.h"
#include "ui_dialogalldayinter.h"
#include "uiservices.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMetaMethod>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>
#include <QPushButton>
#include <QToolButton>
#include <QSpinBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSettings>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>
#include <functional>
#include <vector>

using TestDb::exec;
using TestDb::scalar;

namespace {
// Local midnight at the start of `d` in epoch seconds, the form in which these tests write
// atten.date, plan.day and people.lastCalc. The value depends on the time zone of the process, so
// inserted rows and expected values match only because both go through this helper; a literal
// number would hold in one zone only.
uint midnight(const QDate &d)
{
    return uint(QDateTime(d, QTime(0, 0)).toSecsSinceEpoch());
}

// Runs `hook` when the question is asked, before answering it.
class HookedUi : public RecordingUiServices
{
public:
    // Runs synchronously inside the operation under test, after it has raised its question and
    // before it gets the answer. It stays set after the call, so it runs again for a later
    // question until a test assigns another one.
    std::function<void()> hook;
    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        // Information, warning and error boxes go straight to the recorder. A hook that clears the
        // selection therefore runs once per question and not again for the warning that follows
        // it.
        if (icon == QMessageBox::Question && hook)
            hook();
        // The base class records the text, which tests read back through texts() and messages, and
        // the answer comes from what the test queued in buttonAnswers. Queue the answer before
        // triggering the operation.
        return RecordingUiServices::message(parent, icon, title, text, buttons, defaultButton);
    }
};
} // namespace

// Each test builds a FormDochPlan on one shared database, drives it through its widgets or its
// slots, and compares the recorded messages, the emitted signals and the resulting rows. Most of
// the form's slots used here are private, as marksLegendsAndSlotAccess() checks, so the class
// needs friend access to the form. Tables other than plan, the atten.ok marks and the user's
// settings are not reset between tests: a test that changes anything else has to put it back
// itself.
class TestFormDochPlan : public QObject
{
    Q_OBJECT

    QSqlDatabase db;
    // Holds the shared tarvo.ini, the users' configuration folders and the exported workbooks.
    // QTemporaryDir deletes the folder with the test object, so nothing written there outlives the
    // run.
    QTemporaryDir dir;
    // The shared tarvo.ini that is handed to each form, as opposed to the user's own store from
    // Shell::platformSettings(). Created in initTestCase() with the test object as its parent,
    // which therefore deletes it.
    QSettings *settings = nullptr;

    // Builds a form as the tests need it: initialised, on March 2024, with Výroba as the plan
    // group. The form has no parent, so the caller owns it; the tests put it into a unique_ptr at
    // once. Settings are read while this runs, so a test must store its values before calling it.
    FormDochPlan *makeForm()
    {
        auto *form = new FormDochPlan(nullptr, nullptr, settings);
        form->init();
        auto *month = form->findChild<QComboBox *>(QStringLiteral("comboMonth"));
        const int row = month->findText(QStringLiteral("03 / 2024"));
        // If March 2024 is not offered, the form is returned on the month it opened with, instead
        // of having its combo emptied by index -1.
        if (row < 0)
            return form;
        month->setCurrentIndex(row);
        // The plan group has to be chosen by name: left alone, the form takes the first group
        // alphabetically, which is Sklad (2), while most tests plan shifts of Výroba (1).
        auto *plan = form->findChild<QComboBox *>(QStringLiteral("comboGroupPlan"));
        plan->setCurrentIndex(plan->findText(QStringLiteral("Výroba")));
        return form;
    }

    // Selects days of the person's first row in the grid.
    void select(FormDochPlan *form, uint uid, const QList<int> &days)
    {
        // The row is looked up in the source model and mapped through the proxy afterwards,
        // because the view's selection model works on proxy indexes and the proxy may order the
        // rows differently.
        const int row = form->planModel->rowOfUid(uid);
        // Day numbers count from 1, so day 4 lies three columns after firstDayColumn().
        for (int d : days) {
            const QModelIndex i =
                form->proxyModel->mapFromSource(form->planModel->index(row, form->planModel->firstDayColumn() + d - 1));
            // Select without Clear adds to what is already selected. Calling this for person 1
            // with {11, 12} and then for person 2 with {20} leaves three cells selected.
            form->tablePlan->selectionModel()->select(i, QItemSelectionModel::Select);
        }
    }

private slots:
    void initTestCase()
    {
        TARVO_TEST_DATABASE(created, "formdochplan");
        db = created;
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
        GlobalSettings::setDatabase(db);
        // An explicit file in the temporary folder keeps the run away from a real tarvo.ini.
        settings = new QSettings(dir.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat, this);
        // The user's own settings store of this run.
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
        // The planning buttons need an administrator of status 2; selectionHelpersAndRights()
        // shows that status 1 hides them. The value is global and holds for the tests that follow.
        curAdmin.status = 2;
        curAdminId = 1;
        QVERIFY(exec(db, "INSERT INTO `groups` (gid, name, flexi, shifts) VALUES (1, 'Výroba', 0, 2), (2, 'Sklad', 0, 1)"));
        // Times are seconds from midnight and funds are seconds. Shift 1 runs from 21600 (06:00)
        // to 50400 (14:00). Shift 2 runs from 79200 (22:00) to 21600 (06:00), so its leave is
        // smaller than its entry because it ends on the next day. Both have a fund of 28800, which
        // is 8 hours.
        QVERIFY(exec(db, "INSERT INTO shifts (sid, shift, gid, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave) "
                         "VALUES (1, 1, 1, 28800, 21600, 50400, 21600, 50400), (2, 2, 1, 28800, 79200, 21600, 79200, 21600)"));
        QVERIFY(exec(db, "INSERT INTO branches (bid, name) VALUES (1, 'Sever'), (2, 'Juh')"));
        // The two people differ in both group and branch: Eva is in Výroba and Sever, Ján in Sklad
        // and Juh. A shift or cycle of group 1 must therefore leave Ján out, and picking one
        // branch must leave a single row.
        QVERIFY(exec(db, "INSERT INTO people (uid, pid, surname, name, status, gid, bid, lastCalc) VALUES "
                         "(1, 1, 'Adamová', 'Eva', 1, 1, 1, ?), (2, 2, 'Bartoš', 'Ján', 1, 2, 2, ?)",
                     {midnight(QDate(2024, 4, 1)), midnight(QDate(2024, 4, 1))}));
        QVERIFY(exec(db, "INSERT INTO brape (bid, uid) VALUES (1, 1), (2, 2)"));
        // One day row per person for the whole of March, 62 in all, each with 8 hours and marked
        // ok = 1. Only Eva's 13th is locked. The export test relies on these funds: 31 days of 8
        // hours give the 248:00 it reads back.
        for (uint uid : {1u, 2u})
            for (QDate d(2024, 3, 1); d.month() == 3; d = d.addDays(1))
                QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, fond, shift, ok, `lock`) "
                                 "VALUES (?, ?, 202403, ?, ?, 28800, 1, 1, ?)",
                             {uid, midnight(d), d.day(), d.dayOfWeek(), uid == 1 && d.day() == 13 ? 1 : 0}));
    }

    // QtTest calls this before each test function and each data row. It restores only the state
    // that nearly every test changes; the people, the groups, the shared tarvo.ini and the
    // remaining tables are left as the previous test ended.
    void init()
    {
        QVERIFY(exec(db, "DELETE FROM plan"));
        // Planning operations set ok to -1 from the first changed day on, and several tests count
        // those marks, so marks left by an earlier test would falsify the counts.
        QVERIFY(exec(db, "UPDATE atten SET ok = 1"));
        // Each test starts without the user's planning settings.
        QScopedPointer<QSettings> user(Shell::platformSettings());
        // Only the user's store is cleared here. Tests that write the same groups into the shared
        // file have to remove them there themselves, otherwise the next form takes them over.
        for (const char *group : {"planCheckSettings", "GUI/planViewSettings", "planxls"})
            user->remove(QLatin1String(group));
    }

    void gridLoadsAndButtonsFollowSelection()
    {
        HookedUi ui;
        {
            // Without a choice the first group by name is the plan group.
            FormDochPlan fresh(nullptr, nullptr, settings);
            // Sklad sorts before Výroba, so without a choice the plan group is 2, although Výroba
            // has the lower id.
            fresh.init();
            QCOMPARE(fresh.planGroupId, 2u);
        }
        std::unique_ptr<FormDochPlan> form(makeForm());
        QVERIFY(form->initDone);
        QCOMPARE(form->planModel->month(), 202403u);
        QCOMPARE(form->planModel->rowCount(), 2);
        // The plan group chosen in its combo, with its shifts.
        QCOMPARE(form->planGroupId, 1u);
        QCOMPARE(form->planGroup.shiftRecords.size(), 2);
        auto *free = form->findChild<QWidget *>(QStringLiteral("butPlanFree"));
        auto *shift = form->findChild<QWidget *>(QStringLiteral("butPlanShift"));
        QVERIFY(!free->isEnabled());
        // One selected day is enough to enable the planning buttons, which were disabled while the
        // selection was empty.
        select(form.get(), 1, {4});
        QVERIFY(free->isEnabled());
        QVERIFY(shift->isEnabled());
        // The locked day cannot be selected.
        QVERIFY(!(form->proxyModel->flags(form->proxyModel->index(form->planModel->rowOfUid(1),
                                                                  form->planModel->firstDayColumn() + 12))
                  & Qt::ItemIsSelectable));
        QVERIFY(ui.messages.isEmpty());

        // Double clicks: a day opens the day dialog of that person and day, a group cell makes
        // that group the plan group.
        // The day dialog's recalculation marks (an edited group or interruption type) reach the
        // window.
        QList<uint> opened;
        // execDialog stands in for running a dialog modally. The form still builds the dialog
        // completely, and the test reads or operates it here and decides the result, so no nested
        // event loop waits for a user.
        form->execDialog = [&opened](QDialog *d) {
            if (auto *day = qobject_cast<DialogAtten *>(d)) {
                opened << day->shownDay();
                // The 7 is an arbitrary id that matches no test group. It is looked for again in
                // the window's own signal below, which proves that the form passes the dialog's
                // arguments on. The spy is made before the double click, since it records only
                // what is emitted after its creation.
                emit day->changeLastCalc(LastCalcGroup, 7);
            }
            return int(QDialog::Rejected);
        };
        QSignalSpy marks(form.get(), &FormDochPlan::changeLastCalc);
        const int row2 = form->planModel->rowOfUid(2);
        form->on_tablePlan_doubleClicked(
            form->proxyModel->mapFromSource(form->planModel->index(row2, form->planModel->firstDayColumn() + 4)));
        QCOMPARE(opened, QList<uint>{midnight(QDate(2024, 3, 5))});
        QCOMPARE(marks.count(), 1);
        QCOMPARE(marks.first().at(1).toUInt(), 7u);
        // The form is on group 1 at this point and row2 belongs to Ján, whose group is 2, so the
        // plan group must change from 1 to 2.
        form->on_tablePlan_doubleClicked(
            form->proxyModel->mapFromSource(form->planModel->index(row2, PlanModel::PM_COL_GRP)));
        QCOMPARE(form->planGroupId, 2u);
    }

    void selectionHelpersAndRights()
    {
        HookedUi ui;
        // Two days with ok = 0 are the unfinished ones. The 9th gets -1 in the next statement,
        // already waiting for calculation, and must not be selected: the expected count is 2, not
        // 3.
        QVERIFY(exec(db, "UPDATE atten SET ok = 0 WHERE uid = 2 AND `date` IN (?, ?)",
                     {midnight(QDate(2024, 3, 7)), midnight(QDate(2024, 3, 8))}));
        QVERIFY(exec(db, "UPDATE atten SET ok = -1 WHERE uid = 2 AND `date` = ?", {midnight(QDate(2024, 3, 9))}));
        std::unique_ptr<FormDochPlan> form(makeForm());
        form->selectUnfinishedDays();
        QCOMPARE(form->tablePlan->selectionModel()->selectedIndexes().size(), 2);
        QSignalSpy calc(form.get(), &FormDochPlan::forceCalculateAttendance);
        // The recalculation uses the selection made just before. The marks must begin at the
        // earliest selected day, the 7th, and not at the 9th which carried -1 beforehand; Eva had
        // nothing selected and keeps all her days.
        form->forceRecalculateDays();
        QCOMPARE(calc.count(), 1);
        QCOMPARE(scalar(db, "SELECT MIN(`date`) FROM atten WHERE uid = 2 AND ok = -1"), midnight(QDate(2024, 3, 7)));
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid = 1 AND ok = -1"), 0);
        form->deselectAll();
        QVERIFY(!form->tablePlan->selectionModel()->hasSelection());

        // An administrator below status 2 sees no plan buttons and gets no context menu.
        curAdmin.status = 1;
        std::unique_ptr<FormDochPlan> viewer(makeForm());
        QVERIFY(viewer->findChild<QWidget *>(QStringLiteral("butPlanFree"))->isHidden());
        QVERIFY(viewer->findChild<QWidget *>(QStringLiteral("butPlanInter"))->isHidden());
        QVERIFY(!viewer->findChild<QWidget *>(QStringLiteral("butXls"))->isHidden());
        curAdmin.status = 2;
    }

    void freeDayWrittenAndMarked()
    {
        HookedUi ui;
        ui.buttonAnswers << QMessageBox::Yes;
        std::unique_ptr<FormDochPlan> form(makeForm());
        QSignalSpy calc(form.get(), &FormDochPlan::forceCalculateAttendance);
        // Three cells over two people, which is the (3) in the question and the confirmation.
        select(form.get(), 1, {11, 12});
        select(form.get(), 2, {20});
        // A refresh while the question is open clears the selection: the operation stops with
        // the warning and writes nothing.
        ui.hook = [&form] {
            // Reloading and then clearing reproduces a refresh that arrives while the user is
            // still deciding. It happens after the question was counted and before Yes is
            // returned, so the operation has to look at the selection again afterwards.
            form->refreshData();
            form->tablePlan->selectionModel()->clear();
        };
        form->on_butPlanFree_clicked();
        QCOMPARE(ui.texts(), QStringList({QStringLiteral("Označené dni (3) budú nastavené na voľné, naozaj si to prajete ?"),
                                          QStringLiteral("V operácii nieje možné pokračovať - dochádzka bola prepočítaná a "
                                                         "bolo zrušené označenie dní!\n\nSkontrolujte aktuálnosť údajov.")}));
        QCOMPARE(calc.count(), 0);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan"), 0);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE ok = -1"), 0);
        // The flag must be back on although the operation was abandoned; otherwise the form would
        // stop refreshing after one cancelled action.
        QVERIFY(form->autoRefreshEnabled);

        // A refresh that selects the days again, as the periodic check does: they are written.
        ui.clear();
        ui.buttonAnswers << QMessageBox::Yes;
        select(form.get(), 1, {11, 12});
        select(form.get(), 2, {20});
        ui.hook = [&form] {
            // The list is taken before the reload, and only its row and column numbers are used
            // afterwards. The old indexes may no longer be valid once the model has been rebuilt,
            // whereas the positions still fit because the people and the month have not changed.
            const QModelIndexList selected = form->tablePlan->selectionModel()->selectedIndexes();
            form->refreshData();
            for (const QModelIndex &i : selected)
                form->tablePlan->selectionModel()->select(form->tablePlan->model()->index(i.row(), i.column()),
                                                          QItemSelectionModel::Select);
        };
        form->on_butPlanFree_clicked();
        QCOMPARE(ui.texts(), QStringList({QStringLiteral("Označené dni (3) budú nastavené na voľné, naozaj si to prajete ?"),
                                          QStringLiteral("Všetky dni (3) boli nastavené na voľné")}));
        QCOMPARE(calc.count(), 1);
        // A free day is a plan row of its own with no fund and shift 0, not the absence of a row.
        // It is also written as locked and not deleted.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE fond = 0 AND shift = 0 AND locked = 1 AND del = 0"), 3);
        // Marks from each person's earliest day; the locked 13th stays as it was.
        QCOMPARE(scalar(db, "SELECT MIN(`date`) FROM atten WHERE uid = 1 AND ok = -1"), midnight(QDate(2024, 3, 11)));
        // The 13th lies after the first changed day, the 11th, and would be marked with the rest
        // if it were not locked.
        QCOMPARE(scalar(db, "SELECT ok FROM atten WHERE uid = 1 AND `date` = ?", {midnight(QDate(2024, 3, 13))}), 1);
        QCOMPARE(scalar(db, "SELECT MIN(`date`) FROM atten WHERE uid = 2 AND ok = -1"), midnight(QDate(2024, 3, 20)));
        // The refreshed grid shows the free days.
        QCOMPARE(form->planModel->dayCell(form->planModel->index(form->planModel->rowOfUid(1),
                                                                 form->planModel->firstDayColumn() + 10))
                     .code,
                 QStringLiteral("PV"));
    }

    void shiftOfGroupSkipsOtherGroups()
    {
        HookedUi ui;
        ui.buttonAnswers << QMessageBox::Yes;
        std::unique_ptr<FormDochPlan> form(makeForm());
        select(form.get(), 1, {4, 5});
        select(form.get(), 2, {4});
        // The action takes the place of an entry in the shift menu. triggered() carries no shift,
        // so the slot depends on the properties of the action that sent it; this is why the test
        // goes through a real connection instead of calling the slot.
        QAction shiftTwo;
        shiftTwo.setProperty("shift", 2);
        // A key is the two numbers joined by an underscore, so 12 and 0 give 12_0. The refusal
        // below uses 7_0, which has the right form but names no shift of group 1.
        QCOMPARE(FormDochPlan::makeShiftKey(12, 0), QStringLiteral("12_0"));
        shiftTwo.setProperty("shiftKey", FormDochPlan::makeShiftKey(2, 0));
        QObject::connect(&shiftTwo, &QAction::triggered, form.get(), &FormDochPlan::shiftsMenuClicked);
        shiftTwo.trigger();
        // Text 0 is the question and text 1 the result. Three days were selected, two of them
        // Eva's; Ján belongs to another group and his day is left out, hence 2 / 3.
        QCOMPARE(ui.texts().value(1), QStringLiteral("Zmena 2 bola naplánovaná na 2 / 3 dňoch"));
        // The times are copied into the plan row: 79200 is the 22:00 entry of shift 2.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 1 AND shift = 2 AND fixed_entry = 79200"), 2);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 2"), 0);

        // An unknown shift key is refused before any question.
        ui.clear();
        shiftTwo.setProperty("shiftKey", QStringLiteral("7_0"));
        shiftTwo.trigger();
        // The only recorded text is the error, so the key was checked before the user was asked
        // anything.
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("Naplánovanie zmeny zlyhalo (neplatný záznam zmeny)!")});
    }

    // A whole-day interruption checks the selection after its dialog: a refresh that cleared it
    // meanwhile stops the operation with the warning, before anything is written.
    void wholeDayInterruptionAfterItsDialog()
    {
        // init() does not clear inters or atten_data, so both are emptied again at the end of this
        // test.
        QVERIFY(exec(db, "INSERT INTO inters (iid, name, shortcut, durat) VALUES (70, 'Dovolenka', 'QV', 2)"));
        HookedUi ui;
        std::unique_ptr<FormDochPlan> form(makeForm());
        // Captured by reference so that one handler serves both runs: the first clears the
        // selection, the second leaves it alone.
        bool clear = true;
        form->execDialog = [&form, &clear](QDialog *d) {
            auto *dialog = qobject_cast<DialogAllDayInter *>(d);
            QComboBox *types = dialog->form()->comboInterrupt;
            // The type is found by its id in column 1 of the combo's model, because its position
            // depends on the other interruption types in the table.
            for (int r = 0; r < types->count(); ++r)
                if (types->model()->index(r, 1).data().toUInt() == 70)
                    types->setCurrentIndex(r);
            dialog->form()->comboShift->setCurrentIndex(0);
            // The dialog is confirmed before the selection is cleared, so its values are complete
            // and valid. Only the selection can then be the reason why the operation stops.
            dialog->on_butOK_clicked();
            if (clear)
                form->tablePlan->selectionModel()->clear();
            return int(QDialog::Accepted);
        };
        QSignalSpy calc(form.get(), &FormDochPlan::forceCalculateAttendance);
        ui.buttonAnswers << QMessageBox::Yes;
        select(form.get(), 1, {4, 5});
        form->on_butPlanInter_clicked();
        QCOMPARE(ui.texts().value(1), QStringLiteral("V operácii nieje možné pokračovať - dochádzka bola prepočítaná a bolo "
                                                     "zrušené označenie dní!\n\nSkontrolujte aktuálnosť údajov."));
        // Exactly two texts, the question and the warning: no success message may follow.
        QCOMPARE(ui.texts().size(), 2);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_data WHERE iid = 70"), 0);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan"), 0);
        QCOMPARE(calc.count(), 0);
        QVERIFY(form->autoRefreshEnabled);

        // With the selection still there the days are written.
        clear = false;
        ui.clear();
        ui.buttonAnswers << QMessageBox::Yes;
        select(form.get(), 1, {4, 5});
        form->on_butPlanInter_clicked();
        QCOMPARE(ui.texts().value(1), QStringLiteral("Celodenné prerušenie bolo nastavené"));
        // Each of the two days gets an interruption as long as its whole fund, 28800 seconds or 8
        // hours.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_data WHERE uid = 1 AND iid = 70 AND duration = 28800"), 2);
        QCOMPARE(calc.count(), 1);
        QVERIFY(exec(db, "DELETE FROM atten_data"));
        QVERIFY(exec(db, "DELETE FROM inters WHERE iid = 70"));
    }

    void settingsDialogs()
    {
        settings->clear();
        {
            DialogSettingsPlanCheck check(settings);
            // The labels, group boxes and spin boxes are drawn at 10 points.
            const QList<QWidget *> texts = check.findChildren<QWidget *>();
            // Counting the checked widgets keeps the loop from passing without having compared
            // anything, for example if the dialog contained none of these types. Adding a label,
            // group box or spin box to the dialog changes the expected 12.
            int sized = 0;
            for (QWidget *w : texts)
                if (qobject_cast<QLabel *>(w) || qobject_cast<QGroupBox *>(w) || qobject_cast<QSpinBox *>(w)) {
                    QVERIFY2(w->font().pointSize() == 10, qPrintable(w->objectName()));
                    ++sized;
                }
            QCOMPARE(sized, 12);
            auto *recreation = check.findChild<QSpinBox *>(QStringLiteral("spinRecreation"));
            QCOMPARE(check.findChild<QComboBox *>(QStringLiteral("comboCheckMode"))->currentIndex(), 0);
            QCOMPARE(check.findChild<QSpinBox *>(QStringLiteral("spinShowDaysBefore"))->value(), 7);
            QCOMPARE(recreation->value(), 2);
            QVERIFY(recreation->toolTip().contains(QStringLiteral("maximálne 5 za sebov")));
            // Zero switches the rest check off instead of meaning no rest days, and the tool tip
            // has to say so.
            recreation->setValue(0);
            QVERIFY(recreation->toolTip().endsWith(QStringLiteral("(kontrola deaktivovaná)")));
        }
        // The values are chosen so that the dialog changes some of them when it saves: mode 2
        // comes back as 1 and 3 days before as 7, while 0 days after is kept. minHoursPause is not
        // stored at all and is written with its default of 12.
        settings->setValue(QStringLiteral("planCheckSettings/checkMode"), 2);
        settings->setValue(QStringLiteral("planCheckSettings/showDaysBefore"), 3);
        settings->setValue(QStringLiteral("planCheckSettings/showDaysAfter"), 0);
        {
            DialogSettingsPlanCheck check(settings);
            check.findChild<QSpinBox *>(QStringLiteral("spinRecreation"))->setValue(1);
            check.findChild<QPushButton *>(QStringLiteral("butSave"))->click();
            QCOMPARE(check.result(), int(QDialog::Accepted));
            // All six settings are returned and saved together, not only the one that was edited.
            QCOMPARE(check.values().size(), 6);
        }
        QCOMPARE(settings->value(QStringLiteral("planCheckSettings/checkMode")).toInt(), 1);
        QCOMPARE(settings->value(QStringLiteral("planCheckSettings/showDaysBefore")).toInt(), 7);
        QCOMPARE(settings->value(QStringLiteral("planCheckSettings/showDaysAfter")).toInt(), 0);
        QCOMPARE(settings->value(QStringLiteral("planCheckSettings/minHoursPause")).toInt(), 12);
        {
            settings->setValue(QStringLiteral("GUI/planViewSettings/daysMode"), 2);
            DialogSettingsPlanView view(settings);
            // The branch box has three states. Partially checked is its default, and it is stored
            // as 1 below.
            QCOMPARE(view.findChild<QCheckBox *>(QStringLiteral("cbBranch"))->checkState(), Qt::PartiallyChecked);
            view.findChild<QCheckBox *>(QStringLiteral("cbDiff"))->setChecked(false);
            view.findChild<QPushButton *>(QStringLiteral("butSave"))->click();
        }
        QCOMPARE(settings->value(QStringLiteral("GUI/planViewSettings/daysMode")).toInt(), 1);
        QCOMPARE(settings->value(QStringLiteral("GUI/planViewSettings/branch")).toInt(), 1);
        QCOMPARE(settings->value(QStringLiteral("GUI/planViewSettings/diff")).toBool(), false);

        // The window applies the saved check: 7 days before the month are loaded.
        HookedUi ui;
        std::unique_ptr<FormDochPlan> form(makeForm());
        // With the check active, the seven days before the month are loaded as well, and none
        // after it: 31 + 7 = 38 columns of days.
        QCOMPARE(form->planModel->dayTimestamps().size(), 31 + 7);
        form->execDialog = [](QDialog *d) {
            d->findChild<QComboBox *>(QStringLiteral("comboCheckMode"))->setCurrentIndex(0);
            d->findChild<QPushButton *>(QStringLiteral("butSave"))->click();
            return d->result();
        };
        form->findChild<QToolButton *>(QStringLiteral("butSettingPlanCheck"))->click();
        // With the check switched off in the dialog the extra days go, and the grid is back to the
        // 31 days of March without a new form being made.
        QCOMPARE(form->planModel->dayTimestamps().size(), 31);
        // init() leaves the shared file alone, so the check and view values written above would
        // otherwise be taken over by the next form.
        settings->clear();
    }

    // Made larger, the dialogs keep their confirming buttons at their size at the bottom, and
    // the view settings their panel at its height.
    void dialogsGrown()
    {
        HookedUi ui;
        curAdmin.aid = 1;
        std::vector<std::unique_ptr<QDialog>> dialogs;
        dialogs.emplace_back(new DialogCustomShiftOptions);
        dialogs.emplace_back(new DialogCustomShift(false));
        dialogs.emplace_back(new DialogSettingsPlanView(settings));
        for (const auto &d : dialogs) {
            d->show();
            // Twice the width and 200 pixels more height leave far more room than the contents
            // need, so a button that stretches or floats away from the lower edge shows up
            // clearly.
            d->resize(d->width() * 2, d->height() + 200);
            QCoreApplication::processEvents();
            // Resizing only schedules a new layout. Processing the events and activating the
            // layout makes sure that the sizes measured below are the final ones.
            d->layout()->activate();
            const QString name = d->metaObject()->className();
            int buttons = 0;
            for (QPushButton *b : d->findChildren<QPushButton *>()) {
                if (!b->isVisible())
                    continue;
                ++buttons;
                QVERIFY2(b->width() == b->sizeHint().width(), qPrintable(name + QLatin1Char(' ') + b->objectName()));
                // The button's lower edge is translated into dialog coordinates and subtracted
                // from the dialog's height. With a height of 500 and an edge at 488 the gap is 12,
                // which passes; 20 or more means that the button has moved up.
                QVERIFY2(d->height() - b->mapTo(d.get(), QPoint(0, b->height())).y() < 20, qPrintable(name));
            }
            // Hidden buttons are skipped above, so a dialog that shows none would otherwise pass
            // unchecked.
            QVERIFY2(buttons >= 1, qPrintable(name));
            if (auto *panel = d->findChild<QWidget *>(QStringLiteral("widget")); panel && name == "DialogSettingsPlanView")
                QCOMPARE(panel->height(), panel->sizeHint().height());
        }
    }

    // No event processing while the set-up restores a saved branch (a screen taken down
    // meanwhile would be deleted under it), nor when the user picks a branch; the footer still
    // follows the fixed columns.
    void branchWithoutEventProcessing()
    {
        HookedUi ui;
        // The map carries the saved state of the screen; init() is what restores branch 1 from it,
        // so the probe has to be queued before that call.
        FormDochPlan form(nullptr, nullptr, settings, nullptr, QVariantMap{{QStringLiteral("branch"), 1u}});
        bool ran = false;
        // A queued call runs only when events are processed. If `ran` is still false after init(),
        // nothing inside it ran the event loop. The form is the context object, so the call is
        // dropped if the form is destroyed first.
        QMetaObject::invokeMethod(&form, [&ran] { ran = true; }, Qt::QueuedConnection);
        form.init();
        QVERIFY(!ran);
        auto *branch = form.findChild<QComboBox *>(QStringLiteral("comboBranch"));
        QCOMPARE(branch->currentText(), QStringLiteral("Sever"));
        // QTRY_VERIFY does process events, so this confirms that the probe was really pending and
        // that the check before it meant something.
        QTRY_VERIFY(ran);
        auto *month = form.findChild<QComboBox *>(QStringLiteral("comboMonth"));
        month->setCurrentIndex(month->findText(QStringLiteral("03 / 2024")));
        QCOMPARE(form.planModel->rowCount(), 1);
        // The same probe again for a branch picked by hand. Each branch has one person, so the row
        // count stays 1 across the change.
        ran = false;
        QMetaObject::invokeMethod(&form, [&ran] { ran = true; }, Qt::QueuedConnection);
        branch->setCurrentIndex(branch->findText(QStringLiteral("Juh")));
        QVERIFY(!ran);
        QCOMPARE(form.planModel->rowCount(), 1);
        QTRY_VERIFY(ran);
        // (the footer follows the row header's new width once the layout has run: on a loaded
        // machine that takes longer than QTRY's 5 s)
        QTRY_COMPARE_WITH_TIMEOUT(form.tablePlan->footer()->sectionSize(0),
                                  form.tablePlan->verticalHeader()->width()
                                      + form.tablePlan->columnViewportPosition(form.planModel->firstDayColumn()),
                                  TestWait::functionTimeoutMs());
    }

    // The sections column by the view setting across branch changes: 0 never, 2 always, 1 while
    // the branch has sections.
    void sectionsColumnFollowsViewSetting()
    {
        HookedUi ui;
        // Linked to Sever only through sec_branch, which leaves Juh as the branch without
        // sections.
        QVERIFY(exec(db, "INSERT INTO sections (secid, name, color) VALUES (1, 'Linka', '#ff0000')"));
        QVERIFY(exec(db, "INSERT INTO sec_branch (secid, bid) VALUES (1, 1)"));
        for (int setting : {0, 1, 2}) {
            {
                // The inner scope destroys the QSettings object, which writes its values out,
                // before the form is built and reads them.
                QScopedPointer<QSettings> user(Shell::platformSettings());
                user->setValue(QStringLiteral("GUI/planViewSettings/sections"), setting);
            }
            std::unique_ptr<FormDochPlan> form(makeForm());
            auto *branch = form->findChild<QComboBox *>(QStringLiteral("comboBranch"));
            // Sever comes twice so that the column is also seen returning after it was hidden for
            // Juh, not only disappearing.
            for (const char *name : {"Sever", "Juh", "Sever"}) {
                branch->setCurrentIndex(branch->findText(QLatin1String(name)));
                // With setting 1 the column shows for Sever, hides for Juh and shows again; with 0
                // or 2 the branch makes no difference.
                const bool shown = setting == 2 || (setting == 1 && qstrcmp(name, "Sever") == 0);
                QVERIFY2(form->tablePlan->isColumnHidden(PlanModel::PM_COL_SECTIONS) != shown,
                         qPrintable(QStringLiteral("%1 %2").arg(setting).arg(QLatin1String(name))));
            }
        }
        QVERIFY(exec(db, "DELETE FROM sec_branch"));
        QVERIFY(exec(db, "DELETE FROM sections"));
    }

    // The footer sits right under the last row while the rows do not fill the view, else at
    // the bottom above the horizontal scroll bar.
    void footerUnderLastRow_data()
    {
        // Two rows leave room in a view 400 pixels high and 100 do not; 3 columns fit into 500
        // pixels and 60 need the horizontal scroll bar. The four data rows cover each combination.
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("few rows") << 2 << 3;
        QTest::newRow("few rows, scrolled sideways") << 2 << 60;
        QTest::newRow("more rows than fit") << 100 << 3;
        QTest::newRow("more rows than fit, scrolled sideways") << 100 << 60;
    }
    void footerUnderLastRow()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QStandardItemModel model(rows, columns);
        PlanSumsModel sums;
        // Declared after both models, so the view is destroyed first and never outlives the models
        // it shows.
        SumTableView view;
        view.setModel(&model);
        view.setFooterModel(&sums);
        view.resize(500, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.updateFooterGeometry();
        const QRect r = view.contentsRect();
        const int s = view.horizontalScrollBar()->isVisible() ? view.horizontalScrollBar()->height() : 0;
        // Makes sure that the scroll bar appears exactly in the wide cases; without this the
        // scrolled rows could pass while testing the same layout as the others.
        QCOMPARE(s > 0, columns > 10);
        // rowViewportPosition() counts from the top of the viewport, so the viewport's own offset
        // inside the view is added to get the coordinates in which the footer is placed.
        const int lastBottom = view.viewport()->geometry().top() + view.rowViewportPosition(rows - 1)
                               + view.rowHeight(rows - 1);
        const int expected = rows < 10 ? lastBottom : r.bottom() - 30 - s + 1;
        QCOMPARE(view.footer()->geometry().top(), expected);
    }

    void customShift()
    {
        curAdmin.aid = 1;
        // Options: defaults shown, every entry written on confirmation.
        {
            DialogCustomShiftOptions options;
            auto *ok = options.findChild<QPushButton *>(QStringLiteral("butOK"));
            QCOMPARE(options.findChild<QTimeEdit *>(QStringLiteral("timeEditFondMax"))->time(), QTime(12, 0));
            QCOMPARE(options.findChild<QTimeEdit *>(QStringLiteral("timeEditBreak2"))->time(), QTime(0, 30));
            // Nothing can be confirmed until a value differs from what was loaded.
            QVERIFY(!ok->isEnabled());
            options.findChild<QTimeEdit *>(QStringLiteral("timeEditFondMax"))->setTime(QTime(10, 0));
            QVERIFY(ok->isEnabled());
            ok->click();
            QCOMPARE(options.result(), int(QDialog::Accepted));
        }
        // Only the maximum fund was changed, yet all six options are stored. The maximum of 10:00
        // saved here is the limit that the second half of the test runs into.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM vars WHERE name LIKE 'plan.customShift.options.%'"), 6);
        QCOMPARE(GlobalSettings::variableGet(QStringLiteral("plan.customShift.options.fondMax")).toString(),
                 QStringLiteral("10:00"));

        HookedUi ui;
        DialogCustomShift dialog(false);
        auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("butOK"));
        QVERIFY(!ok->isEnabled());
        ShiftsModel *model = dialog.editor()->model();
        QModelIndex fond;
        // The fund cell is taken from the first row below a day, if a day row has children, and
        // otherwise from the first top-level row, so the test does not depend on which of the two
        // layouts the model uses.
        for (int r = 0; r < model->rowCount() && !fond.isValid(); ++r) {
            const QModelIndex day = model->index(r, 0);
            if (model->rowCount(day))
                fond = model->index(0, ShiftsModel::ColFond, day);
        }
        if (!fond.isValid())
            fond = model->index(0, ShiftsModel::ColFond);
        // 36060 seconds are 10 hours and 1 minute, one minute above the stored maximum of 10:00.
        QVERIFY(model->setData(fond, 36060u));
        // The value was set through the model and not typed, so the editor's signal is emitted by
        // hand before the state of the OK button is checked.
        emit dialog.editor()->dataEdited();
        QVERIFY(ok->isEnabled());
        QCOMPARE(dialog.editor()->shift(QStringLiteral("1_0")).fond, 36060u);
        ok->click();
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("Maximálna povolená hodnota denného fondu je 10:00 !")});
        // The button was enabled, so the limit is checked on confirmation: the dialog reports it
        // and stays unfinished with result 0. 22500 seconds, or 6:15, are below the limit and are
        // accepted.
        QCOMPARE(dialog.result(), 0);
        QVERIFY(model->setData(fond, 22500u));
        ok->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const ShiftRecord shift = dialog.shift();
        // A custom shift comes back with number 255 and not with one of the numbers of the group's
        // own shifts.
        QCOMPARE(int(shift.shift), 255);
        QCOMPARE(shift.break_auto, 21600u);
        // The stored options would otherwise replace the defaults that the first half of this test
        // expects.
        QVERIFY(exec(db, "DELETE FROM vars WHERE name LIKE 'plan.customShift.options.%'"));
    }

    void cycleEditorAndPlan()
    {
        // The editor accepts two days or more, a name of 3 characters and a shortcut.
        const GroupRecord group = DBHelper::loadGroup(1, false);
        {
            DialogCyclePlan plan(group, 0);
            for (const char *name : {"butAddCycle", "butEditCycle", "butCloneCycle", "butDeleteCycle"})
                QVERIFY2(!plan.findChild<QPushButton *>(QLatin1String(name))->icon().isNull(), name);
        }
        {
            DialogCycle editor;
            // An empty record starts a new cycle, so name, shortcut and days all have to be
            // entered.
            editor.setCycle(group, CycleRecord());
            auto *ok = editor.findChild<QPushButton *>(QStringLiteral("butOK"));
            // Five characters as typed but two without the surrounding blanks, so the blanks must
            // not count towards the required three.
            editor.findChild<QLineEdit *>(QStringLiteral("editName"))->setText(QStringLiteral("  Ra "));
            editor.findChild<QLineEdit *>(QStringLiteral("editShortcut"))->setText(QStringLiteral("R"));
            // Two free days meet the minimum number of days. The name is then the only condition
            // left unmet, and it alone keeps OK disabled.
            editor.on_butAddFreeDay_clicked();
            editor.on_butAddFreeDay_clicked();
            QVERIFY(!ok->isEnabled());
            editor.findChild<QLineEdit *>(QStringLiteral("editName"))->setText(QStringLiteral("Ranná"));
            editor.checkSaveCond();
            QVERIFY(ok->isEnabled());
            QCOMPARE(editor.daysModel()->index(1, 1).data().toString(), QStringLiteral("voľno"));
        }
        {
            // "Zmazať" removes the day shown selected, and only while one is: a day added after a
            // click clears the table's selection, and so does a delete.
            DialogCycle editor;
            editor.setCycle(group, CycleRecord());
            // The clicks below are real mouse events aimed at cell positions, which exist only
            // once the window is shown and laid out.
            editor.show();
            QVERIFY(QTest::qWaitForWindowExposed(&editor));
            auto *days = editor.findChild<QTableView *>(QStringLiteral("tableDays"));
            auto *del = editor.findChild<QAbstractButton *>(QStringLiteral("butDelItem"));
            const auto click = [days](int row) {
                QTest::mouseClick(days->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  days->visualRect(days->model()->index(row, 1)).center());
            };
            const auto selectedRows = [days] {
                QList<int> rows;
                for (const QModelIndex &i : days->selectionModel()->selectedRows())
                    rows << i.row();
                return rows;
            };
            // Writes the days as one string, "free" or the shift number, so that a deletion of the
            // wrong row shows directly in the comparison.
            const auto plans = [&editor] {
                QStringList texts;
                for (const CycleItemRecord &item : editor.daysModel()->items())
                    texts << (item.freeDay ? QStringLiteral("free") : QString::number(item.shift.shift));
                return texts.join(QLatin1Char(','));
            };
            editor.on_butAddFreeDay_clicked();
            QMenu *shifts = editor.findChild<QToolButton *>(QStringLiteral("butAddShift"))->menu();
            QVERIFY(shifts && !shifts->actions().isEmpty());
            shifts->actions().first()->trigger();
            QCOMPARE(plans(), QStringLiteral("free,1"));
            click(0);
            QCOMPARE(selectedRows(), QList<int>{0});
            QVERIFY(del->isEnabled());
            // Adding a day resets the selection, so the delete button must be disabled with it;
            // otherwise it could act on a row that is no longer shown as selected.
            editor.on_butAddFreeDay_clicked();
            QCOMPARE(selectedRows(), QList<int>());
            QVERIFY(!del->isEnabled());
            // The days are now free, 1, free. Deleting row 1 removes the shift and leaves
            // free,free.
            click(1);
            QVERIFY(del->isEnabled());
            del->click();
            QCOMPARE(plans(), QStringLiteral("free,free"));
            QCOMPARE(selectedRows(), QList<int>());
            QVERIFY(!del->isEnabled());
        }
        CycleRepository repo;
        CycleRecord cycle;
        cycle.gid = 1;
        cycle.name = QStringLiteral("Trojka");
        cycle.shortcut = QStringLiteral("T3");
        CycleItemRecord one, two, free;
        // The id is set in the item and in its shift record, so both refer to the same row of
        // shifts. The free day needs neither.
        one.sid = one.shift.sid = 1;
        one.shift.gid = 1;
        one.shift.shift = 1;
        two.sid = two.shift.sid = 2;
        two.shift.gid = 1;
        two.shift.shift = 2;
        free.freeDay = true;
        cycle.items = {one, free, two};
        QVERIFY(repo.saveCycle(cycle));

        HookedUi ui;
        ui.buttonAnswers << QMessageBox::Yes;
        std::unique_ptr<FormDochPlan> form(makeForm());
        // The days are selected in reverse order and the 5th is left out. The cycle still begins
        // at the earliest selected day and fills each day up to the end date, so the selection
        // sets the person and the start, not the single days.
        select(form.get(), 1, {6, 4});
        select(form.get(), 2, {4}); // another group: left out
        form->execDialog = [](QDialog *d) {
            auto *plan = qobject_cast<DialogCyclePlan *>(d);
            if (!plan)
                return int(QDialog::Rejected);
            plan->refreshData();
            auto *cycles = plan->findChild<QTableView *>(QStringLiteral("tableCycles"));
            // Rejecting unless there is exactly one cycle makes the later comparisons fail if rows
            // of another test were still in the table.
            if (cycles->model()->rowCount() != 1)
                return int(QDialog::Rejected);
            cycles->setCurrentIndex(cycles->model()->index(0, 1));
            auto *items = plan->findChild<QTableView *>(QStringLiteral("tableItems"));
            // Row 1 is the second day of the cycle, the free one, so planning begins there and not
            // at shift 1. This is the "od 2. dňa" in the question below.
            items->setCurrentIndex(items->model()->index(1, 1));
            plan->findChild<QDateEdit *>(QStringLiteral("dateEdit"))->setDate(QDate(2024, 3, 10));
            plan->findChild<QPushButton *>(QStringLiteral("butOK"))->click();
            return plan->result();
        };
        form->on_butPlanCycle_clicked();
        QCOMPARE(ui.texts().value(0),
                 QStringLiteral("Naozaj si prajete naplánovať cyklus 'T3' (Trojka) od 2. dňa pre označených zamestnancov "
                                "(1) do dátumu %1?")
                     .arg(QLocale::system().toString(QDate(2024, 3, 10), QLocale::ShortFormat)));
        QCOMPARE(ui.texts().value(1), QStringLiteral("Cyklus bol naplánovaný všetkým (1) zamestnancom"));
        QSqlQuery q(db);
        // Joined in day order because rows come back in no guaranteed order. A free day appears as
        // shift 0.
        QVERIFY(q.exec(QStringLiteral("SELECT GROUP_CONCAT(shift ORDER BY day) FROM plan WHERE uid = 1")));
        QVERIFY(q.next());
        // From the 4th to the 10th, starting with the cycle's second day.
        QCOMPARE(q.value(0).toString(), QStringLiteral("0,2,1,0,2,1,0"));
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 2"), 0);
        QCOMPARE(scalar(db, "SELECT MIN(`date`) FROM atten WHERE uid = 1 AND ok = -1"), midnight(QDate(2024, 3, 4)));
        QVERIFY(exec(db, "DELETE FROM plan"));
        {
            // A delete that fails keeps the cycle, and its button stays usable.
            DialogCyclePlan plan(group, 0);
            plan.refreshData();
            auto *cycles = plan.findChild<QTableView *>(QStringLiteral("tableCycles"));
            QCOMPARE(cycles->model()->rowCount(), 1);
            cycles->setCurrentIndex(cycles->model()->index(0, 1));
            auto *del = plan.findChild<QPushButton *>(QStringLiteral("butDeleteCycle"));
            QVERIFY(del->isEnabled());
            // The trigger makes the database itself refuse each delete from cycles, which reaches
            // the error path without replacing the repository.
            QVERIFY(exec(db, "CREATE TRIGGER cycles_keep BEFORE DELETE ON cycles FOR EACH ROW "
                             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'kept'"));
            ui.buttonAnswers << QMessageBox::Yes;
            del->click();
            // Dropped before the comparisons: a failed check leaves the test function at once, and
            // a trigger still in place would also block the delete at the end.
            QVERIFY(exec(db, "DROP TRIGGER cycles_keep"));
            QCOMPARE(ui.texts().last(), QStringLiteral("Zmazanie cyklu z databázy zlyhalo!"));
            QVERIFY(del->isEnabled());
            QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cycles"), 1);
        }
        // cycles is not cleared by init(). The id used here is the one `cycle` has after
        // saveCycle(); the test never sets it itself.
        QVERIFY(repo.deleteCycleById(cycle.cid));
    }

    void planExportReadBack()
    {
        HookedUi ui;
        std::unique_ptr<FormDochPlan> form(makeForm());
        const QString file = dir.filePath(QStringLiteral("PlanDochadzky_032024.xls"));
        QScopedPointer<QSettings> user(Shell::platformSettings());
        // Adds the telephone column, the eighth in front of the days, on which the column counts
        // below depend.
        user->setValue(QStringLiteral("planxls/planxlsIsPhone"), true);
        // Without a choice nothing is written; the dialog starts at this month's name in the
        // folder chosen last or the documents, never the working folder.
        form->on_butXls_clicked();
        // No file answer is queued yet, so the save dialog counts as cancelled. Its start path is
        // still recorded and can be checked.
        QCOMPARE(ui.saveStartPaths.size(), 1);
        QCOMPARE(QFileInfo(ui.saveStartPaths.first()).fileName(), QStringLiteral("PlanDochadzky_032024.xls"));
        QVERIFY(QFileInfo(ui.saveStartPaths.first()).isAbsolute());
        QVERIFY(QFileInfo(ui.saveStartPaths.first()).absolutePath() != QDir::currentPath());
        QVERIFY(ui.texts().isEmpty());
        // A relative name here means the working folder: a cancelled export must not leave a
        // workbook there under its default name.
        QVERIFY(!QFileInfo::exists(QStringLiteral("PlanDochadzky_032024.xls")));
        // The chosen file is written and named.
        user->setValue(QStringLiteral("planxls/planxlsFileNamePath"), file);
        ui.fileAnswers << file;
        form->on_butXls_clicked();
        // The stored path is offered whole, folder and name, in place of the default for the
        // month.
        QCOMPARE(ui.saveStartPaths.last(), file);
        QCOMPARE(ui.texts(),
                 QStringList{QStringLiteral("Plán dochádzky bol vytvorený. \n%1").arg(QDir::toNativeSeparators(file))});
        // Read by an independent reader: texts, the grey odd rows.
        const char *reader = R"(
import json, sys, xlrd
b = xlrd.open_workbook(sys.argv[1], formatting_info=True)
s = b.sheet_by_index(0)
def fill(r, c):
    xf = b.xf_list[s.cell_xf_index(r, c)]
    return b.colour_map.get(xf.background.pattern_colour_index)
print(json.dumps({"name": s.name, "rows": [s.row_values(r) for r in range(s.nrows)],
                  "fill1": fill(1, 0), "fill2": fill(2, 0)}))
)";
        QProcess p;
        // With -c, Python puts the next argument into sys.argv[1], which is how the script gets
        // the path.
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(reader), file});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QJsonObject book = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        QCOMPARE(book.value("name").toString(), QStringLiteral("Plánovanie doch."));
        const QJsonArray rows = book.value("rows").toArray();
        // A heading row and the two people.
        QCOMPARE(rows.size(), 3);
        const QJsonArray head = rows.at(0).toArray();
        // Person, group, type, reference fund, fund, plan, difference, telephone, 31 days.
        QCOMPARE(head.size(), 8 + 31);
        QCOMPARE(head.at(0).toString(), QStringLiteral("Zamestnanec"));
        QCOMPARE(head.at(1).toString(), QStringLiteral("Skupina"));
        QCOMPARE(head.at(7).toString(), QStringLiteral("Telefón"));
        QVERIFY(head.at(8).toString().contains(QLatin1Char('\n')));
        QCOMPARE(rows.at(1).toArray().at(0).toString(), form->planModel->index(0, PlanModel::PM_COL_PERSON).data().toString());
        // 31 days of 28800 seconds make 892800 seconds, which is 248 hours.
        QCOMPARE(rows.at(1).toArray().at(4).toString(), QStringLiteral("248:00"));
        // Rows count from 0 in xlrd, so row 1 is the first person, in the grey 242, and row 2 is
        // the second, which must have another colour.
        QCOMPARE(book.value("fill1").toArray(), (QJsonArray{242, 242, 242}));
        QVERIFY(book.value("fill2").toArray() != (QJsonArray{242, 242, 242}));
        // The same plan as XLSX; both kept for the comparison of the two kinds' print set-up.
        const QString sameXlsx = dir.filePath(QStringLiteral("PlanDochadzky_032024.xlsx"));
        ui.clear();
        ui.fileAnswers << sameXlsx;
        form->on_butXls_clicked();
        QCOMPARE(ui.texts().size(), 1);
        // Optional: the pair of workbooks is kept only if the variable names a folder. The old
        // copy is removed first because QFile::copy() does not overwrite.
        if (const QString keep = qEnvironmentVariable("TARVO_PRINTS_KEEP"); !keep.isEmpty()) {
            QVERIFY(QDir().mkpath(keep));
            for (const QString &f : {file, sameXlsx}) {
                QFile::remove(QDir(keep).filePath(QFileInfo(f).fileName()));
                QVERIFY(QFile::copy(f, QDir(keep).filePath(QFileInfo(f).fileName())));
            }
        }

        // A 28-day month into an .xlsx path, read by openpyxl: an XLSX workbook with 28 day columns.
        for (uint uid : {1u, 2u})
            for (QDate d(2025, 2, 1); d.month() == 2; d = d.addDays(1))
                QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, fond, shift, ok) "
                                 "VALUES (?, ?, 202502, ?, ?, 28800, 1, 1)",
                             {uid, midnight(d), d.day(), d.dayOfWeek()}));
        auto *month = form->findChild<QComboBox *>(QStringLiteral("comboMonth"));
        month->setCurrentIndex(month->findText(QStringLiteral("02 / 2025")));
        form->refreshData();
        // findText() gives -1 for a month that is not offered; this comparison makes sure that
        // February was really loaded before it is exported.
        QCOMPARE(form->planModel->month(), 202502u);
        const QString xlsx = dir.filePath(QStringLiteral("PlanDochadzky_022025.xlsx"));
        ui.clear();
        ui.fileAnswers << xlsx;
        form->on_butXls_clicked();
        QCOMPARE(ui.texts().size(), 1);
        // openpyxl counts rows and columns from 1, so cell(2, 1) is the same first person that
        // xlrd addressed as (1, 0).
        const char *xlsxReader = R"(
import json, sys, openpyxl
s = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
rows = [[c.value for c in row] for row in s.iter_rows()]
print(json.dumps({"name": s.title, "rows": rows, "fill1": s.cell(2, 1).fill.fgColor.rgb,
                  "fill2": str(s.cell(3, 1).fill.fgColor.rgb), "titleRows": s.print_title_rows}))
)";
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(xlsxReader), xlsx});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QJsonObject xbook = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        QCOMPARE(xbook.value("name").toString(), QStringLiteral("Plánovanie doch."));
        const QJsonArray xrows = xbook.value("rows").toArray();
        QCOMPARE(xrows.size(), 3);
        QCOMPARE(xrows.at(0).toArray().size(), 8 + 28);
        // 28 days of 8 hours. The sum follows the length of the month, as does the number of day
        // columns above.
        QCOMPARE(xrows.at(1).toArray().at(4).toString(), QStringLiteral("224:00"));
        // The colour is read as a hex string with an alpha part in front, so only its end is
        // compared; F2 is the 242 of the XLS file.
        QVERIFY(xbook.value("fill1").toString().endsWith(QStringLiteral("F2F2F2")));
        QVERIFY(!xbook.value("fill2").toString().endsWith(QStringLiteral("F2F2F2")));
        // No rows repeated on the printed pages.
        QVERIFY(xbook.value("titleRows").isNull());
        // The February rows were added for this export only. Left in place, they would offer
        // another month to the tests that follow.
        QVERIFY(exec(db, "DELETE FROM atten WHERE month = 202502"));
        month->setCurrentIndex(month->findText(QStringLiteral("03 / 2024")));

        // A file that cannot be written is reported with its path.
        ui.clear();
        // The folder does not exist, so the file cannot be created. The user must see an error
        // naming the path, not the success message.
        ui.fileAnswers << dir.filePath(QStringLiteral("no/such/dir/x.xls"));
        form->on_butXls_clicked();
        QCOMPARE(ui.messages.value(0).icon, QMessageBox::Critical);
        QVERIFY(ui.texts().value(0).contains(QStringLiteral("no/such/dir/x.xls")));
        user->remove(QStringLiteral("planxls"));

        // The settings dialog: defaults shown, a typed path saved as typed.
        DialogPlanExpSetting setting(user.data(), QDate(2024, 3, 1));
        QVERIFY(setting.findChild<QCheckBox *>(QStringLiteral("cbGroup"))->isChecked());
        QVERIFY(!setting.findChild<QCheckBox *>(QStringLiteral("cbType"))->isChecked());
        QVERIFY(setting.findChild<QLineEdit *>(QStringLiteral("editPath"))->text().isEmpty());
        // Its buttons carry no icons.
        for (const char *name : {"butSelDir", "butCancel", "butSave"})
            QVERIFY2(setting.findChild<QAbstractButton *>(QLatin1String(name))->icon().isNull(), name);
        // Saving only stores the text; the file is not created or looked for at this point.
        setting.findChild<QLineEdit *>(QStringLiteral("editPath"))->setText(QStringLiteral("/tmp/plan.xls"));
        setting.findChild<QPushButton *>(QStringLiteral("butSave"))->click();
        QCOMPARE(user->value(QStringLiteral("planxls/planxlsFileNamePath")).toString(), QStringLiteral("/tmp/plan.xls"));
        QCOMPARE(user->value(QStringLiteral("planxls/planxlsIsType")).toBool(), false);
        user->remove(QStringLiteral("planxls"));
    }

    // The view and export settings are the administrator's own as well: another user of the same
    // data folder does not get them, and what an earlier version kept in the shared tarvo.ini is
    // taken over by each user once.
    void viewAndExportSettingsBelongToTheUser()
    {
        HookedUi ui;
        const QString own = dir.filePath(QStringLiteral("config"));
        const QString other = dir.filePath(QStringLiteral("config-other"));
        const auto asUser = [](const QString &path) {
            // QSettings::setPath() affects only objects created afterwards. A form built after
            // this call opens the store below `path`, which is how one process plays two users.
            QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
        };
        settings->setValue(QStringLiteral("GUI/planViewSettings/diff"), false);
        settings->setValue(QStringLiteral("planxls/planxlsIsPhone"), true);
        settings->setValue(QStringLiteral("planxls/planxlsFileNamePath"), dir.filePath(QStringLiteral("shared.xls")));
        const auto diffShown = [](FormDochPlan *form) {
            // The reload comes first so that the column is judged by the settings as they are now,
            // not as they were at the last load.
            form->refreshData();
            return !form->tablePlan->isColumnHidden(PlanModel::PM_COL_DIFF);
        };
        const auto box = [](QDialog *d, const char *name) { return d->findChild<QCheckBox *>(QLatin1String(name)); };
        // What the export settings show, and their export's start path.
        struct Shown
        {
            // Filled from the dialog before anything is edited, so it shows what the user was
            // offered and not what the test then saved.
            bool phone = false, depart = false, branch = false;
            QString path;
        };
        const auto exportSettings = [&](FormDochPlan *form, const std::function<void(QDialog *)> &edit) {
            Shown shown;
            // With an empty `edit` the dialog is only read and then rejected, so nothing is
            // stored; otherwise it is edited and saved through its own button.
            form->execDialog = [&](QDialog *d) {
                if (!qobject_cast<DialogPlanExpSetting *>(d))
                    return int(QDialog::Rejected);
                shown = {box(d, "cbPhone")->isChecked(), box(d, "cbDepart")->isChecked(),
                         box(d, "cbBranch")->isChecked(), d->findChild<QLineEdit *>(QStringLiteral("editPath"))->text()};
                if (!edit)
                    return int(QDialog::Rejected);
                edit(d);
                d->findChild<QPushButton *>(QStringLiteral("butSave"))->click();
                return d->result();
            };
            form->findChild<QToolButton *>(QStringLiteral("butSettingPlanExp"))->click();
            return shown;
        };

        asUser(own);
        {
            std::unique_ptr<FormDochPlan> form(makeForm());
            // The user's store is still empty, so the difference column is hidden by the value
            // found in the shared file.
            QVERIFY(!diffShown(form.get()));
            const Shown shown = exportSettings(form.get(), [&](QDialog *d) {
                box(d, "cbDepart")->setChecked(true);
                d->findChild<QLineEdit *>(QStringLiteral("editPath"))->setText(dir.filePath(QStringLiteral("own.xls")));
            });
            QVERIFY(shown.phone);
            QCOMPARE(shown.path, dir.filePath(QStringLiteral("shared.xls")));
            form->execDialog = [&box](QDialog *d) {
                if (!qobject_cast<DialogSettingsPlanView *>(d))
                    return int(QDialog::Rejected);
                box(d, "cbDiff")->setChecked(true);
                d->findChild<QPushButton *>(QStringLiteral("butSave"))->click();
                return d->result();
            };
            form->findChild<QToolButton *>(QStringLiteral("butSettingView"))->click();
            QVERIFY(diffShown(form.get()));
            // The export writes by the user's choice.
            form->on_butXls_clicked();
            QCOMPARE(ui.saveStartPaths.last(), dir.filePath(QStringLiteral("own.xls")));
        }
        settings->sync();
        // The edited box was saved by the dialog but must not appear in the shared file, and the
        // values there must be those set at the start of the test.
        QVERIFY(!settings->contains(QStringLiteral("planxls/planxlsIsDepart")));
        QCOMPARE(settings->value(QStringLiteral("GUI/planViewSettings/diff")).toBool(), false);
        QCOMPARE(settings->value(QStringLiteral("planxls/planxlsFileNamePath")).toString(),
                 dir.filePath(QStringLiteral("shared.xls")));

        // An earlier version still writing the shared file changes nothing for a user who took over.
        settings->setValue(QStringLiteral("planxls/planxlsIsBranch"), true);
        {
            std::unique_ptr<FormDochPlan> form(makeForm());
            QVERIFY(diffShown(form.get()));
            const Shown shown = exportSettings(form.get(), {});
            QVERIFY(shown.depart);
            // Depart is the user's own choice and stays; branch was added to the shared file after
            // the takeover and is not merged in.
            QVERIFY(!shown.branch);
        }

        // Another user: the shared file's values, none of the first user's.
        asUser(other);
        {
            std::unique_ptr<FormDochPlan> form(makeForm());
            QVERIFY(!diffShown(form.get()));
            const Shown shown = exportSettings(form.get(), {});
            QVERIFY(shown.phone);
            // The second user gets what the shared file holds at the time of the first start,
            // including the late change, and nothing the first user saved: depart is off, the
            // difference column is hidden, and the path is the shared one.
            QVERIFY(shown.branch);
            QVERIFY(!shown.depart);
            form->on_butXls_clicked();
            QCOMPARE(ui.saveStartPaths.last(), dir.filePath(QStringLiteral("shared.xls")));
        }
        // The path setting is global to the process, so it is set back for the tests that follow.
        asUser(own);
        settings->remove(QStringLiteral("GUI/planViewSettings"));
        settings->remove(QStringLiteral("planxls"));
    }

    // TARVO_SCREENSHOT_DIR=<folder> saves the grid as screenshot-plan.png there.
    // The check settings are the administrator's own: the user's store, not the shared tarvo.ini.
    void planCheckSettingsBelongToTheUser()
    {
        QScopedPointer<QSettings> user(Shell::platformSettings());
        user->remove(QStringLiteral("planCheckSettings"));
        settings->remove(QStringLiteral("planCheckSettings"));
        // What an earlier version left in the shared file is taken over once.
        settings->setValue(QStringLiteral("planCheckSettings/checkMode"), 1);
        settings->setValue(QStringLiteral("planCheckSettings/recreation"), 3);
        {
            std::unique_ptr<FormDochPlan> form(makeForm());
            QCOMPARE(form->findChild<QLabel *>(QStringLiteral("checkModeIcon"))->toolTip(),
                     QStringLiteral("Informačný režim kontroly"));
        }
        // The form writes through its own settings object; sync() makes this one read what has
        // been stored in the meantime.
        user->sync();
        QCOMPARE(user->value(QStringLiteral("planCheckSettings/checkMode")).toInt(), 1);
        QCOMPARE(user->value(QStringLiteral("planCheckSettings/recreation")).toInt(), 3);

        // Saved from the planning screen's dialog: into the user's store only.
        {
            std::unique_ptr<FormDochPlan> form(makeForm());
            // Tells a dialog that was opened and checked from one that never appeared; without it
            // a dead button would be noticed only through the values further down.
            bool shown = false;
            form->execDialog = [&shown](QDialog *d) {
                auto *check = qobject_cast<DialogSettingsPlanCheck *>(d);
                if (!check)
                    return int(QDialog::Rejected);
                shown = true;
                // The dialog shows the user's values.
                if (check->findChild<QSpinBox *>(QStringLiteral("spinRecreation"))->value() != 3)
                    return int(QDialog::Rejected);
                check->findChild<QComboBox *>(QStringLiteral("comboCheckMode"))->setCurrentIndex(0);
                check->findChild<QSpinBox *>(QStringLiteral("spinMinHours"))->setValue(10);
                check->findChild<QPushButton *>(QStringLiteral("butSave"))->click();
                return check->result();
            };
            form->findChild<QToolButton *>(QStringLiteral("butSettingPlanCheck"))->click();
            QVERIFY(shown);
            // Mode 0 shows no icon, so an empty pixmap is the visible sign that the saved mode is
            // already in use.
            QVERIFY(form->findChild<QLabel *>(QStringLiteral("checkModeIcon"))->pixmap().isNull());
        }
        user->sync();
        QCOMPARE(user->value(QStringLiteral("planCheckSettings/checkMode")).toInt(), 0);
        QCOMPARE(user->value(QStringLiteral("planCheckSettings/minHoursPause")).toInt(), 10);
        settings->sync();
        // The shared file still has mode 1 and never received the pause setting, so the save
        // reached the user's store alone.
        QCOMPARE(settings->value(QStringLiteral("planCheckSettings/checkMode")).toInt(), 1);
        QVERIFY(!settings->contains(QStringLiteral("planCheckSettings/minHoursPause")));
        // The next start follows the user's choice, not the shared file.
        {
            std::unique_ptr<FormDochPlan> form(makeForm());
            QVERIFY(form->findChild<QLabel *>(QStringLiteral("checkModeIcon"))->pixmap().isNull());
        }
        user->remove(QStringLiteral("planCheckSettings"));
        settings->remove(QStringLiteral("planCheckSettings"));
    }

    // On a first start, with nothing stored, the rest check (2 days) and the break check (12 hours)
    // mark the plan: a late shift before an early one, and a sixth working day in a row.
    void planChecksOnAFirstStart()
    {
        QScopedPointer<QSettings> user(Shell::platformSettings());
        user->remove(QStringLiteral("planCheckSettings"));
        settings->remove(QStringLiteral("planCheckSettings"));
        // Day 1 runs from 50400 to 79200 (14:00 to 22:00) and the others from 21600 to 50400
        // (06:00 to 14:00). From 22:00 to 06:00 are 8 hours, less than the 12 required, so the 2nd
        // is marked. Between the later days there are 16 hours, which is enough.
        for (int d = 1; d <= 10; ++d) {
            const bool late = d == 1;
            QVERIFY(exec(db, "INSERT INTO plan (uid, day, fond, shift, fixed_entry, fixed_leave, flexi_entry, flexi_leave) "
                             "VALUES (1, ?, 28800, ?, ?, ?, ?, ?)",
                         {midnight(QDate(2024, 3, d)), late ? 2 : 1, late ? 50400 : 21600, late ? 79200 : 50400,
                          late ? 50400 : 21600, late ? 79200 : 50400}));
        }
        std::unique_ptr<FormDochPlan> form(makeForm());
        const auto tip = [&form](int day) {
            const QModelIndex i = form->planModel->index(form->planModel->rowOfUid(1), form->planModel->firstDayColumn() + day - 1);
            return form->planModel->data(i, Qt::ToolTipRole).toString();
        };
        QVERIFY2(tip(2).startsWith(QStringLiteral("Nedodržaná prestávka medzi zmenami")), qPrintable(tip(2)));
        // The shared beginning "Nedodržan" covers both messages, so these days must carry neither
        // mark. They are the third to fifth working day in a row, still within the limit of five
        // that leaves two rest days in a week.
        for (int d : {3, 4, 5})
            QVERIFY2(!tip(d).startsWith(QStringLiteral("Nedodržan")), qPrintable(tip(d)));
        QVERIFY2(tip(6).startsWith(QStringLiteral("Nedodržaný odpočinok")), qPrintable(tip(6)));
        // The settings dialog shows the values the check used.
        QList<int> shown;
        // Reads the two values and rejects, so the settings stay unstored. The dialog's defaults
        // and those used by the check have to agree.
        form->execDialog = [&shown](QDialog *d) {
            if (auto *check = qobject_cast<DialogSettingsPlanCheck *>(d))
                shown << check->findChild<QSpinBox *>(QStringLiteral("spinRecreation"))->value()
                      << check->findChild<QSpinBox *>(QStringLiteral("spinMinHours"))->value();
            return int(QDialog::Rejected);
        };
        form->findChild<QToolButton *>(QStringLiteral("butSettingPlanCheck"))->click();
        QCOMPARE(shown, (QList<int>{2, 12}));
    }

    // With nothing stored the view dialog shows the days mode the window uses, and saving it
    // unchanged keeps that mode.
    void viewSettingsOnAFirstStart()
    {
        // The user's store has already been emptied by init(); removing the shared group as well
        // leaves no value to be taken over.
        settings->remove(QStringLiteral("GUI/planViewSettings"));
        std::unique_ptr<FormDochPlan> form(makeForm());
        QCOMPARE(form->getDaysViewMode(), PlanModel::DVMode_INTERVAL);
        // -1 is no valid mode, so the comparison fails if the dialog was never opened.
        int shown = -1;
        form->execDialog = [&shown](QDialog *d) {
            if (!qobject_cast<DialogSettingsPlanView *>(d))
                return int(QDialog::Rejected);
            shown = d->findChild<QComboBox *>(QStringLiteral("comboDays"))->currentIndex();
            // Saved without touching anything. A dialog that started on another mode than the
            // window would change the user's view at this point.
            d->findChild<QPushButton *>(QStringLiteral("butSave"))->click();
            return d->result();
        };
        form->findChild<QToolButton *>(QStringLiteral("butSettingView"))->click();
        QCOMPARE(shown, int(PlanModel::DVMode_INTERVAL));
        QCOMPARE(form->getDaysViewMode(), PlanModel::DVMode_INTERVAL);
        QScopedPointer<QSettings> user(Shell::platformSettings());
        QCOMPARE(user->value(QStringLiteral("GUI/planViewSettings/daysMode")).toInt(), int(PlanModel::DVMode_INTERVAL));
    }

    // The marks beside the filters sit centred in their squares, the legends take no drops, and
    // the main window reaches only the check and the view mode.
    void marksLegendsAndSlotAccess()
    {
        std::unique_ptr<FormDochPlan> form(makeForm());
        for (const char *name : {"label_5", "label_3", "label_filterSection", "label_6"}) {
            auto *mark = form->findChild<QLabel *>(QLatin1String(name));
            QVERIFY2(mark, name);
            QCOMPARE(mark->alignment(), Qt::AlignCenter);
        }
        for (const char *name : {"sectionsList", "colorsList"}) {
            auto *legend = form->findChild<QListView *>(QLatin1String(name));
            QVERIFY2(legend, name);
            QVERIFY(!legend->showDropIndicator());
        }
        const QMetaObject *mo = form->metaObject();
        // Looks a method up by its signature in the meta-object, which lists private slots too. A
        // method that is not found gives -1, since QMetaMethod::Private is 0 and could not be told
        // from it.
        const auto access = [mo](const char *signature) {
            const int i = mo->indexOfMethod(QMetaObject::normalizedSignature(signature));
            return i < 0 ? -1 : int(mo->method(i).access());
        };
        // checkLCT is listed both with and without its argument, so callers by name may use either
        // form; both have to stay public.
        QCOMPARE(access("checkLCT(bool)"), int(QMetaMethod::Public));
        QCOMPARE(access("checkLCT()"), int(QMetaMethod::Public));
        QCOMPARE(access("setDaysViewMode(PlanModel::DaysViewMode)"), int(QMetaMethod::Public));
        for (const char *slot : {"init()", "refreshData()", "on_butPlanFree_clicked()", "setDayChecked(QString)"})
            QVERIFY2(access(slot) == int(QMetaMethod::Private), slot);
    }

    void screenshot()
    {
        const QString target = qEnvironmentVariable("TARVO_SCREENSHOT_DIR");
        // The pictures are for people to look at, so an ordinary run skips the test before it
        // writes any plan rows.
        if (target.isEmpty())
            QSKIP("TARVO_SCREENSHOT_DIR not set");
        for (int d = 1; d <= 31; ++d) {
            const QDate day(2024, 3, d);
            // Saturdays and Sundays become free days for both people. The 13th gets no plan row,
            // as it is locked for Eva.
            if (day.dayOfWeek() > 5)
                QVERIFY(exec(db, "INSERT INTO plan (uid, day, fond, shift) VALUES (1, ?, 0, 0), (2, ?, 0, 0)",
                             {midnight(day), midnight(day)}));
            else if (d != 13)
                QVERIFY(exec(db, "INSERT INTO plan (uid, day, fond, shift, fixed_entry, fixed_leave, flexi_entry, "
                                 "flexi_leave) VALUES (1, ?, 28800, ?, 21600, 50400, 21600, 50400), "
                                 "(2, ?, 28800, 1, 21600, 50400, 21600, 50400)",
                             {midnight(day), d % 3 ? 1 : 2, midnight(day)}));
        }
        QVERIFY(exec(db, "UPDATE atten SET ok = 0 WHERE `date` >= ?", {midnight(QDate(2024, 3, 25))}));
        QScopedPointer<QSettings> user(Shell::platformSettings());
        user->setValue(QStringLiteral("planCheckSettings/checkMode"), 1);
        user->setValue(QStringLiteral("planCheckSettings/recreation"), 2);
        HookedUi ui;
        const SlovakDesktop slovak;
        std::unique_ptr<FormDochPlan> form(makeForm());
        form->resize(1400, 330);
        form->show();
        form->refreshData();
        select(form.get(), 2, {18, 19});
        QCoreApplication::processEvents();
        QVERIFY(form->grab().save(QDir(target).filePath(QStringLiteral("screenshot-plan.png"))));
        // As in the main window beside the wide sidebar on a 1280 x 800 and a 960 x 600 screen.
        for (const QSize &size : {QSize(1280 - 198, 700), QSize(960 - 198, 500)}) {
            form->resize(size);
            QCoreApplication::processEvents();
            QVERIFY(form->grab().save(
                QDir(target).filePath(QStringLiteral("screenshot-plan-%1.png").arg(size.width() + 198))));
        }
        // Scrolled to the month's end: the person stays in sight beside the days.
        form->tablePlan->horizontalScrollBar()->setValue(form->tablePlan->horizontalScrollBar()->maximum());
        QCoreApplication::processEvents();
        QVERIFY(form->grab().save(QDir(target).filePath(QStringLiteral("screenshot-plan-960-scrolled.png"))));
        user->remove(QStringLiteral("planCheckSettings"));
    }

    void deleteAndRefusals()
    {
        HookedUi ui;
        std::unique_ptr<FormDochPlan> form(makeForm());
        // No selection: nothing asked.
        form->on_butPlanDel_clicked();
        QVERIFY(ui.messages.isEmpty());

        QVERIFY(exec(db, "INSERT INTO plan (uid, day, fond, shift) VALUES (1, ?, 28800, 1)", {midnight(QDate(2024, 3, 6))}));
        // The row was inserted behind the form's back, so the grid has to be loaded again before
        // the day is selected.
        form->refreshData();
        select(form.get(), 1, {6});
        ui.buttonAnswers << QMessageBox::No;
        form->on_butPlanDel_clicked();
        // Answering No must keep both the plan and the selection, since the next click works on
        // the same day without selecting it again.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan"), 1);
        ui.buttonAnswers << QMessageBox::Yes;
        form->on_butPlanDel_clicked();
        QCOMPARE(ui.texts().last(), QStringLiteral("Plány boli zmazané"));
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan"), 0);
        QVERIFY(form->autoRefreshEnabled);

        // Nothing left to delete: the warning.
        select(form.get(), 1, {6});
        ui.buttonAnswers << QMessageBox::Yes;
        form->on_butPlanDel_clicked();
        QCOMPARE(ui.messages.last().icon, QMessageBox::Warning);
    }

    // A branch limits both group lists to its master group's groups; all branches list all.
    void branchLimitsGroups()
    {
        HookedUi ui;
        QVERIFY(exec(db, "INSERT INTO mastergroups (mgid, name) VALUES (1, 'Závod A'), (2, 'Závod B')"));
        // Setting parent to gid and mgid to bid puts Výroba and Sever under the first master
        // group, Sklad and Juh under the second. The branch Juh must then offer Sklad only.
        QVERIFY(exec(db, "UPDATE `groups` SET parent = gid"));
        QVERIFY(exec(db, "UPDATE branches SET mgid = bid"));
        std::unique_ptr<FormDochPlan> form(makeForm());
        auto *branch = form->findChild<QComboBox *>(QStringLiteral("comboBranch"));
        auto *group = form->findChild<QComboBox *>(QStringLiteral("comboGroup"));
        auto *plan = form->findChild<QComboBox *>(QStringLiteral("comboGroupPlan"));
        const auto texts = [](QComboBox *combo) {
            QStringList list;
            for (int i = 0; i < combo->count(); ++i)
                list << combo->itemText(i);
            return list;
        };
        // The entry for all groups and the two groups themselves.
        QCOMPARE(group->count(), 3);
        branch->setCurrentIndex(branch->findText(QStringLiteral("Juh")));
        QCOMPARE(texts(group), QStringList({QStringLiteral("- všetky -"), QStringLiteral("Sklad")}));
        QCOMPARE(texts(plan), texts(group));
        // Výroba was chosen by makeForm() but is not in the list for Juh, so the plan group has to
        // move to the one that is left.
        QCOMPARE(form->planGroupId, 2u);
        branch->setCurrentIndex(0);
        QCOMPARE(group->count(), 3);
        // The form is destroyed before its tables are changed back, so it cannot react to the
        // intermediate state.
        form.reset();
        QVERIFY(exec(db, "UPDATE `groups` SET parent = NULL"));
        QVERIFY(exec(db, "UPDATE branches SET mgid = NULL"));
        QVERIFY(exec(db, "DELETE FROM mastergroups"));
    }

    // The person column stays over the grid while the days scroll: the same rows, heights and
    // selection, and its double click is the grid's.
    void frozenPersonColumn()
    {
        HookedUi ui;
        std::unique_ptr<FormDochPlan> form(makeForm());
        // Narrow on purpose: the 31 days must not fit, otherwise there is nothing to scroll; the
        // check of the bar's maximum below confirms it.
        form->resize(700, 400);
        form->show();
        form->refreshData();
        QCoreApplication::processEvents();
        QTableView *frozen = form->tablePlan->frozenView();
        QVERIFY(frozen);
        QTRY_VERIFY(frozen->isVisible());
        // One shared selection model, not two kept in step, so a selection in either view is at
        // once the selection of the other.
        QCOMPARE(frozen->selectionModel(), form->tablePlan->selectionModel());
        for (int c = 0; c < frozen->model()->columnCount(); ++c)
            QCOMPARE(frozen->isColumnHidden(c), c != PlanModel::PM_COL_PERSON);
        QCOMPARE(frozen->columnWidth(PlanModel::PM_COL_PERSON), form->tablePlan->columnWidth(PlanModel::PM_COL_PERSON));
        // Changing the mode and back gives the grid two occasions to set new row heights, which
        // the frozen view has to follow for the rows to stay aligned.
        form->setDaysViewMode(PlanModel::DVMode_COMPACT);
        form->setDaysViewMode(PlanModel::DVMode_INTERVAL);
        for (int r = 0; r < frozen->model()->rowCount(); ++r)
            QCOMPARE(frozen->rowHeight(r), form->tablePlan->rowHeight(r));
        QScrollBar *bar = form->tablePlan->horizontalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        // Even with the days scrolled to the end, the column starts right after the row header and
        // the frame.
        QCOMPARE(frozen->x(), form->tablePlan->verticalHeader()->width() + form->tablePlan->frameWidth());
        QSignalSpy clicks(form->tablePlan, &QTableView::doubleClicked);
        const QModelIndex person = frozen->model()->index(0, PlanModel::PM_COL_PERSON);
        // Emitted by hand; the grid must send its own doubleClicked once, with the same index, so
        // that handlers connected to the grid also serve this column.
        emit frozen->doubleClicked(person);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.first().at(0).value<QModelIndex>(), person);
    }

    // The grid selects as lists do, with the mouse: a click replaces the selection, Shift extends
    // it over the range from the last clicked day, Ctrl adds or takes away one day; a locked day
    // is never taken. The buttons follow.
    void clickSelectsLikeAList()
    {
        HookedUi ui;
        std::unique_ptr<FormDochPlan> form(makeForm());
        form->resize(1280, 800);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTableView *grid = form->tablePlan;
        const auto cell = [&form](uint uid, int day) {
            return form->proxyModel->mapFromSource(
                form->planModel->index(form->planModel->rowOfUid(uid), form->planModel->firstDayColumn() + day - 1));
        };
        const auto click = [grid, &cell](uint uid, int day, Qt::KeyboardModifiers keys = Qt::NoModifier) {
            // A cell outside the visible part cannot be hit by the mouse, so it is scrolled into
            // view before its rectangle is asked for.
            grid->scrollTo(cell(uid, day));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, keys, grid->visualRect(cell(uid, day)).center());
        };
        // "uid:day" of the selected cells, in the grid's order.
        const auto selected = [&form, grid] {
            QModelIndexList cells = grid->selectionModel()->selectedIndexes();
            // selectedIndexes() has no guaranteed order. QModelIndex sorts by row and then by
            // column, which gives the order seen in the grid.
            std::sort(cells.begin(), cells.end());
            QStringList out;
            for (const QModelIndex &i : qAsConst(cells)) {
                const QModelIndex s = form->proxyModel->mapToSource(i);
                out << QStringLiteral("%1:%2").arg(form->planModel->dayCell(s).uid).arg(s.column() - form->planModel->firstDayColumn() + 1);
            }
            return out.join(QLatin1Char(' '));
        };
        auto *free = form->findChild<QWidget *>(QStringLiteral("butPlanFree"));
        click(1, 4);
        QCOMPARE(selected(), QStringLiteral("1:4"));
        click(1, 6);
        QCOMPARE(selected(), QStringLiteral("1:6"));
        // The range starts at the 6th, the last day clicked without a key, and includes both ends.
        click(1, 9, Qt::ShiftModifier);
        QCOMPARE(selected(), QStringLiteral("1:6 1:7 1:8 1:9"));
        click(2, 2, Qt::ControlModifier);
        QCOMPARE(selected(), QStringLiteral("2:2 1:6 1:7 1:8 1:9")); // Bartoš (Juh) is listed first
        click(1, 7, Qt::ControlModifier);
        QCOMPARE(selected(), QStringLiteral("2:2 1:6 1:8 1:9"));
        QVERIFY(free->isEnabled());
        // Over the locked 13th the range takes the days beside it only.
        click(1, 11);
        click(1, 15, Qt::ShiftModifier);
        QCOMPARE(selected(), QStringLiteral("1:11 1:12 1:14 1:15"));
        // Each Ctrl click takes one day away. After the last one the selection is empty and the
        // button must be disabled again.
        click(1, 15, Qt::ControlModifier);
        click(1, 14, Qt::ControlModifier);
        click(1, 12, Qt::ControlModifier);
        click(1, 11, Qt::ControlModifier);
        QCOMPARE(selected(), QString());
        QVERIFY(!free->isEnabled());
        QVERIFY(ui.messages.isEmpty());
    }

    // Without days created ahead the newest month says why no later one is offered.
    void daysAheadNote()
    {
        HookedUi ui;
        for (int ahead : {0, 1}) {
            // 0 means that no months are created ahead. The setting is stored in the database, so
            // the test sets it back to 0 at its end.
            QVERIFY(GlobalSettings::variableSet(QStringLiteral("attenPlusMonths"), ahead));
            FormDochPlan form(nullptr, nullptr, settings);
            form.init();
            form.refreshData();
            auto *note = form.findChild<QLabel *>(QStringLiteral("daysAheadNote"));
            QVERIFY(note);
            // The form is never shown, so isVisible() would be false in each case; isVisibleTo()
            // tells whether the note would show together with the form.
            QCOMPARE(note->isVisibleTo(&form), ahead == 0);
            auto *month = form.findChild<QComboBox *>(QStringLiteral("comboMonth"));
            // Index 0 is the newest month. On an older one the note has no place, because a later
            // month can still be chosen.
            if (ahead == 0 && month->count() > 1) {
                month->setCurrentIndex(1);
                QVERIFY(!note->isVisibleTo(&form));
            }
        }
        QVERIFY(GlobalSettings::variableSet(QStringLiteral("attenPlusMonths"), 0));
    }

    // A change written in the same second as the grid's load shows at the next change check: once
    // after the screen opens, once after a check's own reload. The server's clock is held at the
    // client's second, as when a calculation ends right after the load.
    void changeInTheSecondOfTheLoad_data()
    {
        QTest::addColumn<bool>("afterCheck");
        QTest::newRow("after opening") << false;
        QTest::newRow("after a check's reload") << true;
    }

    void changeInTheSecondOfTheLoad()
    {
        QFETCH(bool, afterCheck);
        // Fixes UNIX_TIMESTAMP() for this database session, so each change below is stamped with
        // one and the same second, however long the test takes.
        QVERIFY(exec(db, QStringLiteral("SET timestamp = %1").arg(QDateTime::currentSecsSinceEpoch())));
        std::unique_ptr<FormDochPlan> form(makeForm());
        const auto shown = [&form]() {
            return form->planModel->index(form->planModel->rowOfUid(1), PlanModel::PM_COL_PERSON).data().toString();
        };
        // Stamps the person without changing the name, so that the check reloads the grid itself.
        // The later change then falls into the second of that reload instead of the second of the
        // opening.
        if (afterCheck) {
            QVERIFY(exec(db, "UPDATE people SET lct = UNIX_TIMESTAMP() WHERE uid = 1"));
            form->checkLCT();
        }
        const QString before = shown();
        QVERIFY(exec(db, "UPDATE people SET surname = 'Cibulová', lct = UNIX_TIMESTAMP() WHERE uid = 1"));
        // A check that looked only for stamps later than its last load would overlook this change,
        // since both fall into the same second.
        form->checkLCT();
        const QString after = shown();
        // The name and the clock are restored before the comparisons, because a failing one leaves
        // the function at once and would leave both to the tests that follow.
        QVERIFY(exec(db, "UPDATE people SET surname = 'Adamová', lct = 0 WHERE uid = 1"));
        QVERIFY(exec(db, "SET timestamp = DEFAULT"));
        QVERIFY2(before.contains(QStringLiteral("Adamová")), qPrintable(before));
        QVERIFY2(after.contains(QStringLiteral("Cibulová")), qPrintable(after));
    }

    // A day-row change in the day dialog that leaves the balance as it was still asks for the
    // person's recalculation from that day.
    void dayRowChangeFromTheDayDialog()
    {
        HookedUi ui;
        std::unique_ptr<FormDochPlan> form(makeForm());
        QSignalSpy calc(form.get(), &FormDochPlan::sigCalculateFrom);
        const uint d5 = midnight(QDate(2024, 3, 5));
        bool applied = false;
        form->execDialog = [&applied](QDialog *d) {
            auto *day = qobject_cast<DialogAtten *>(d);
            if (!day)
                return int(QDialog::Rejected);
            // 07:00 is typed as text into the day row and must arrive in the database as 7 * 3600
            // = 25200 seconds.
            day->dayRow()->item(0, 5)->setText(QStringLiteral("07:00"));
            day->on_butApplyManChanges_clicked();
            applied = true;
            // Rejected although a change was applied: the recalculation has to follow from the
            // change itself and not from how the dialog was closed.
            return int(QDialog::Rejected);
        };
        const int row2 = form->planModel->rowOfUid(2);
        form->on_tablePlan_doubleClicked(
            form->proxyModel->mapFromSource(form->planModel->index(row2, form->planModel->firstDayColumn() + 4)));
        QVERIFY(applied);
        QCOMPARE(scalar(db, "SELECT work FROM atten WHERE uid = 2 AND `date` = ?", {d5}), 25200);
        QCOMPARE(calc.count(), 1);
        // One request, for person 2 and from the edited day on.
        QCOMPARE(calc.last(), (QVariantList{2u, d5, true}));
        // init() resets only `ok`, so the worked time and the manual mark are taken back here.
        QVERIFY(exec(db, "UPDATE atten SET work = 0, man = 0 WHERE uid = 2 AND `date` = ?", {d5}));
    }
};

// Creates the QApplication that the widgets need and runs the private slots in the order of their
// declaration. The class with Q_OBJECT is declared in this source file, so its generated moc code
// has to be included below.
QTEST_MAIN(TestFormDochPlan)
#include "tst_formdochplan.moc"
