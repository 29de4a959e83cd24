/*
 * Drives the closure's report dialogs through their own widgets and checks the lists they show,
 * the messages they give, the files they write and the variables they store. `initTestCase` builds
 * one seeded database for the whole run; `init` renews the login, the administrator's people and
 * the collected warnings before each test, but stored variables, added rows and written files
 * stay. A test that changes shared data therefore sets its keys first or puts them back. A local
 * `RecordingUiServices` collects messages, progress steps and file choosers, so that no box waits
 * for a person.
 */
#include "closurestates.h"
#include "branchgroupfilterwidget.h"
#include "dialogannualovertime.h"
#include "dialogannualwork.h"
#include "dialogattendbdovrak.h"
#include "dialogdailyatten.h"
#include "dialogdailyatten2m.h"
#include "dialogdailyovertime.h"
#include "dialogdailyovertimepdf.h"
#include "dialogmonthlyatten.h"
#include "dialogmonthlykpc.h"
#include "dialogmonthlyovertime.h"
#include "dialogtxtsumar.h"
#include "formdochuzavierka.h"
#include "reportdialogs.h"
#include "reporttestkit.h"
#include "specialreports.h"
#include "ui_dialogannualwork.h"
#include "ui_dialogannualovertime.h"
#include "ui_dialogattendbdovrak.h"
#include "ui_dialogdailyovertimepdf.h"
#include "ui_dialogmonthlykpc.h"
#include "ui_dialogdailyatten.h"
#include "ui_dialogdailyatten2m.h"
#include "ui_dialogdailyovertime.h"
#include "ui_dialogmonthlyatten.h"
#include "ui_dialogmonthlyovertime.h"
#include "ui_dialogtxtsumar.h"
#include "ui_formdochuzavierka.h"
#include "uiservices.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QTimeEdit>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTableView>
#include <QMetaMethod>
#include <QtTest>

using namespace ReportTestKit;
using ClosureTestKit::storedVar;

namespace {

// Qt warnings since the last clearing, filled by `collect`. `init` empties it before each test and
// `formsConnectBySlotName` before each dialog.
QStringList g_warnings;
// The handler that was active before `collect`; it has to be set before messages can be passed on.
QtMessageHandler g_previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    // Other message types are passed on without being kept, so debug output cannot disturb a check
    // on `g_warnings`.
    if (type == QtWarningMsg)
        g_warnings << msg;
    // Passing the message on keeps it in the test's normal output; without this line the collected
    // warnings would vanish from the log.
    g_previous(type, context, msg);
}

// Clicks the first rows of a view one by one (MultiSelection toggles each).
void clickRows(QAbstractItemView *view, const QList<int> &rows)
{
    // Works on the selection model, not with mouse events: `Select` adds to what is chosen
    // already, and a chosen row named again stays chosen. The order of `rows` counts, because some
    // reports keep it: {1, 0} chooses Beta before Alfa.
    for (int r : rows)
        view->selectionModel()->select(view->model()->index(r, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Returns the display texts of the first column from top to bottom, or an empty list for a model
// without rows, so a whole list and its order can be compared at once.
QStringList column0(const QAbstractItemModel *model)
{
    QStringList texts;
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->index(r, 0).data().toString();
    return texts;
}

// Hands a drop to what watches the view's viewport. Without a drag in progress the application
// delivers no drop event, and the offscreen platform runs no drag.
void dropOn(QObject &watcher, QAbstractItemView *view, QDropEvent *drop)
{
    // The watcher is passed as a plain `QObject` because `eventFilter` is public there and
    // protected in `QDialog`. True means the filter has consumed the drop, so the view's own drop
    // handling would not run after it. A failed check leaves this helper only; the calling test
    // goes on to its next line.
    QVERIFY(watcher.eventFilter(view->viewport(), drop));
}

// Every dialog of the closure's special-report menu, as its launcher makes it.
const QList<std::function<QDialog *()>> &allDialogs()
{
    // The list is built once, but each call of a maker gives a new dialog without a parent, so the
    // caller owns it and holds it in a `unique_ptr`. The PDF dialog takes names and ids as two
    // parallel lists: "Dovolenka" at place 1 has id 3.
    static const QList<std::function<QDialog *()>> makers{
        []() { return new DialogDailyAtten2m(nullptr, QDate(2024, 3, 1)); },
        []() { return new DialogDailyAtten(nullptr, QDate(2024, 3, 1)); },
        []() { return new DialogMonthlyOvertime(nullptr, QDate(2024, 3, 1)); },
        []() { return new DialogMonthlyKPC(nullptr, QDate(2024, 3, 1)); },
        []() { return new DialogDailyOvertime(nullptr, QDate(2024, 3, 1)); },
        []() { return new DialogDailyOvertimePdf({"- vyberte -", "Dovolenka"}, {0, 3}, nullptr, QDate(2024, 3, 1)); },
        []() { return new DialogAnnualWork(nullptr, 2020); },
        []() { return new DialogAnnualOvertime(nullptr, 2020); },
        []() { return new DialogMonthlyAtten(QDate(2024, 3, 1), nullptr); },
        []() { return new DialogTxtSumar(nullptr, QDate(2024, 3, 1)); },
        []() { return new DialogAttenDBDovrak(QDate(2024, 3, 1), nullptr); },
    };
    return makers;
}

} // namespace

// Qt Test runs the test slots in the order they are declared here. That order matters:
// `emptyPathAndCancel` expects an empty folder and no stored `dattenInters`, so it has to stay
// ahead of the tests that save reports.
class TestReportDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void launchersOpenTheirDialogs();
    void formsConnectBySlotName();
    void ownSlotsInTheFormsOrder();
    void peopleListsShowNamedValues();
    void peopleOfTheAdministratorOnly();
    void emptyPathAndCancel();
    void dailySettingsStoredAndRestored();
    void dailyAutomaticReport();
    void emptyPathEverywhere();
    void pdfRequestCarriesTheIid();
    void settingsOfTheOtherDialogs();
    void monthlyAutomaticReportNeedsEveryone();
    void monthlyChosenTypesReorderedByDrag();
    void textSummaryCancelled();
    void customerExportSettings();
    void customerExportAsAPersonUsesIt();
    void branchFilterOfTheMonthDialogs();
    void dailyReportsListThePlannedGroup();
    void remainingKeys();
    void xlsxWhileTheSettingIsNotStored();

private:
    // A `QSqlDatabase` is a handle to a named connection, so this copy works on the same
    // connection that `initTestCase` opened.
    QSqlDatabase m_db;
    // Shared by the tests and removed with the test object. Files of earlier tests are still there
    // in later ones, so a new test needs a file name of its own or a comparison with the state
    // before.
    QTemporaryDir m_dir;
};

// Prepares what the tests take for granted: the current schema, the seeded people (Alfa with uid 1
// and number 11, Beta with uid 2 and number 22, and a third active person) and the registered
// dialogs.
void TestReportDialogs::initTestCase()
{
    // The macro declares `db`, which the rest of this method uses.
    TARVO_TEST_DATABASE(db, QStringLiteral("reportdialogs"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY(seedPeople(db));
    // The form's menu finds its dialogs by class name, so they have to be registered before a test
    // triggers a menu entry.
    registerReportDialogs();
    // Installed last, so warnings from building the schema and seeding are not collected. The call
    // returns the handler it replaces, which `collect` needs for passing messages on.
    g_previous = qInstallMessageHandler(collect);
}

// Tests may change the login or the list of people and leave it so, because both are set again
// here before the next one.
void TestReportDialogs::init()
{
    ClosureTestKit::login(2);
    // Person 3 is left out on purpose: the lists then show two people, and
    // `monthlyAutomaticReportNeedsEveryone` has someone who is missing.
    curAdmin.peopleUids = QStringLiteral("1,2");
    g_warnings.clear();
}

// Triggers the form's special-report entries one after another and compares the class name of the
// modal dialog that comes up with the expected one.
void TestReportDialogs::launchersOpenTheirDialogs()
{
    FormDochUzavierka form(nullptr, {}, nullptr);
    form.init();
    // The form's own months are replaced by a single entry, so the dialogs open for March 2024
    // whatever today's date is.
    form.form()->comboMonth->clear();
    form.form()->comboMonth->addItem(QStringLiteral("03 / 2024"));
    RecordingUiServices ui;
    // Menu entries in their order and the dialog each opens.
    const QList<QPair<int, QString>> entries{
        {3, "DialogDailyAtten"},     {4, "DialogDailyAtten2m"}, {5, "DialogAnnualWork"},       {6, "DialogAnnualOvertime"},
        {7, "DialogMonthlyOvertime"}, {8, "DialogDailyOvertime"}, {9, "DialogDailyOvertimePdf"}, {10, "DialogMonthlyAtten"},
        {11, "DialogMonthlyKPC"},     {12, "DialogAttenDBDovrak"}, {13, "DialogTxtSumar"}};
    for (const auto &e : entries) {
        QString opened;
        // The timer has to be queued before `trigger`, which does not return while the modal
        // dialog runs. It fires inside the dialog's own event loop, notes the class name and
        // closes the dialog. When no modal dialog is up, `opened` stays empty and the comparison
        // fails.
        QTimer::singleShot(0, this, [&opened]() {
            if (QWidget *w = QApplication::activeModalWidget()) {
                opened = QString::fromLatin1(w->metaObject()->className());
                static_cast<QDialog *>(w)->reject();
            }
        });
        form.specialReports().at(e.first)->trigger();
        QCOMPARE(opened, e.second);
    }
    // Opening the dialogs must not give a message; one list covers the whole loop, so the failure
    // text shows what was said.
    QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.texts().join('|')));
}

// Every people list shows only columns with a heading of their own, and no raw Unix time; the
// customer export alone shows begin and end as stored, and the daily overtime report the group's
// id, under their field names.
void TestReportDialogs::peopleListsShowNamedValues()
{
    // Nine or more digits and nothing else. A time such as 1709251200 (1 March 2024, midnight UTC)
    // matches, while a personal number such as 11 or a formatted date does not.
    const QRegularExpression rawTime(QStringLiteral("^\\d{9,}$"));
    for (const auto &make : allDialogs()) {
        std::unique_ptr<QDialog> d(make());
        const QString name = QString::fromLatin1(d->metaObject()->className());
        auto *people = d->findChild<QTableView *>(QStringLiteral("tableFreePeople"));
        // Dialogs without a people list or with no rows are passed over; there is nothing in them
        // to compare.
        if (!people || !people->model() || people->model()->rowCount() == 0)
            continue;
        const QAbstractItemModel *m = people->model();
        // Decides by class name whether columns 7 and 8 may hold raw times. They get their own
        // exact check first and are then left out of the general one.
        const bool storedTimes = name == QLatin1String("DialogAttenDBDovrak");
        if (storedTimes) {
            for (int r = 0; r < m->rowCount(); ++r) {
                QSqlQuery q(m_db);
                q.prepare(QStringLiteral("SELECT `begin`, `end` FROM people WHERE uid = ?"));
                // Column 3 of this list holds the uid, which ties the shown row to its database
                // record whatever the sorting.
                q.addBindValue(m->index(r, 3).data());
                QVERIFY(q.exec() && q.next());
                // Model columns 7 and 8 match the query's fields 0 and 1, hence `c - 7`. Comparing
                // as strings lets a NULL end equal an empty cell.
                for (int c : {7, 8}) {
                    QVERIFY2(!people->isColumnHidden(c), qPrintable(QStringLiteral("column %1 hidden").arg(c)));
                    QCOMPARE(m->headerData(c, Qt::Horizontal).toString(), QLatin1String(c == 7 ? "begin" : "end"));
                    QCOMPARE(m->index(r, c).data().toString(), q.value(c - 7).toString());
                }
            }
        }
        if (name == QLatin1String("DialogDailyOvertime")) {
            QVERIFY(!people->isColumnHidden(4));
            QCOMPARE(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral("gid"));
        }
        // Checks the visible columns except those the test accepts under their field names; hidden
        // ones may carry ids and raw values.
        for (int c = 0; c < m->columnCount(); ++c) {
            if (people->isColumnHidden(c) || (storedTimes && (c == 7 || c == 8))
                || (name == QLatin1String("DialogDailyOvertime") && c == 4))
                continue;
            const QString heading = m->headerData(c, Qt::Horizontal).toString();
            // A Qt model without a heading for a column gives the section number, so "5" over
            // column 4 means that none was set. A text equal to its own lower case is taken for a
            // bare field name, such as "gid"; an empty heading fails in the same way.
            QVERIFY2(heading != QString::number(c + 1) && heading != heading.toLower(),
                     qPrintable(name + QStringLiteral(": column %1 headed \"%2\"").arg(c).arg(heading)));
            for (int r = 0; r < m->rowCount(); ++r)
                QVERIFY2(!rawTime.match(m->index(r, c).data().toString()).hasMatch(),
                         qPrintable(name + QStringLiteral(": ") + m->index(r, c).data().toString()));
        }
    }
}

// Qt connects slots named `on_<object>_<signal>` while the form is set up and only warns when no
// such object or signal exists. A renamed widget would thus leave a dead button without any build
// error; this test turns the warning into a failure.
void TestReportDialogs::formsConnectBySlotName()
{
    for (const auto &make : allDialogs()) {
        // Cleared before each dialog, so a failure lists the warnings of the dialog just made and
        // not those of an earlier one.
        g_warnings.clear();
        std::unique_ptr<QDialog> d(make());
        // Only the two kinds of connection warning count; other warnings from making a dialog are
        // ignored here.
        const QStringList bad = g_warnings.filter(QRegularExpression("No matching signal|QObject::connect"));
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join('\n')));
    }
}

// Each dialog answers its form with slots of its own, in the order the form's interface lists
// them (the shared helpers do the work behind them).
void TestReportDialogs::ownSlotsInTheFormsOrder()
{
    // The run of five slots that four of the dialogs have in common and in the same order; it is
    // spliced into their expected lists below.
    const QString filter = QStringLiteral("checkSaveEnabled(),on_butSelExportDir_clicked(),branchChanged(uint),"
                                          "groupChanged(uint),saveFilter()");
    // Signatures are written as Qt's meta-object system normalises them: no blanks, no parameter
    // names, and no `const` or reference on `const QString &`. A slot moved, added or renamed in
    // one of these classes has to be changed here too.
    const QHash<QString, QString> expected{
        {"DialogDailyAtten", "on_butSave_clicked(),on_butNextMonth_clicked(),on_butPrevMonth_clicked(),refreshPeople(),"
                             "on_comboGroup_activated(int),checkSaveEnabled(),on_butSelExportDir_clicked(),"
                             "on_butSaveScrivo_clicked()"},
        {"DialogMonthlyOvertime", "on_butSave_clicked(),on_butNextMonth_clicked(),on_butPrevMonth_clicked(),refreshPeople(),"
                                  "on_comboGroup_activated(int),checkSaveEnabled(),on_butSelExportDir_clicked()"},
        {"DialogAnnualWork", "on_butSave_clicked(),on_butNextYear_clicked(),on_butPrevYear_clicked(),refreshPeople(),"
                             "on_comboGroup_activated(int)," + filter},
        {"DialogAnnualOvertime", "on_butSave_clicked(),on_butNextYear_clicked(),on_butPrevYear_clicked(),refreshPeople(),"
                                 "on_comboGroup_activated(int)," + filter + ",on_editReportPath_textChanged(QString)"},
        {"DialogMonthlyAtten", "on_butSave_clicked(),init(),on_butNextMonth_clicked(),on_butPrevMonth_clicked(),refreshPeople(),"
                               + filter + ",on_pushButton_clicked(),on_butFwd_clicked(),on_butBack_clicked(),refresh(),"
                               "on_tableAll_doubleClicked(QModelIndex),on_tableSel_doubleClicked(QModelIndex),"
                               "on_tableAll_clicked(QModelIndex),on_tableSel_clicked(QModelIndex)"},
        {"DialogAttenDBDovrak", "on_butSave_clicked(),on_butNextMonth_clicked(),on_butPrevMonth_clicked(),refreshPeople(),"
                                + filter + ",on_butFwd_clicked(),on_butBack_clicked(),on_butSaveOnly_clicked(),"
                                "on_editReportPath_textEdited(QString),on_editReportPath_textChanged(QString),"
                                "refreshGlobalLists(),on_tableAll_doubleClicked(QModelIndex),on_tableSel_clicked(QModelIndex),"
                                "on_tableSel_doubleClicked(QModelIndex),on_butFwdBonusDec_clicked(),"
                                "on_butBackBonusDec_clicked(),refreshBonusDecInters(),on_comboDepart_currentIndexChanged(int),"
                                "on_comboAbs_currentIndexChanged(int),timeRoundDn(double,int),timeRoundDn(double)"},
    };
    // Counts the dialogs that were compared, because the loop passes over classes that are not in
    // `expected`.
    int seen = 0;
    for (const auto &make : allDialogs()) {
        std::unique_ptr<QDialog> d(make());
        const QMetaObject *mo = d->metaObject();
        const QString name = QString::fromLatin1(mo->className());
        if (!expected.contains(name))
            continue;
        QStringList slotList;
        // Starting at `methodOffset` leaves out what the base classes declare, so a slot that is
        // merely inherited does not count as the dialog's own. The index order follows the
        // declarations.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            if (mo->method(i).methodType() == QMetaMethod::Slot)
                slotList << QString::fromLatin1(mo->method(i).methodSignature());
        QCOMPARE(slotList.join(QLatin1Char(',')), expected.value(name));
        ++seen;
    }
    // A misspelt class name in `expected`, or a dialog taken out of `allDialogs`, would otherwise
    // go unnoticed.
    QCOMPARE(seen, int(expected.size()));
}

// The people list depends on `curAdmin.peopleUids` at the time a dialog is made, so each step
// changes the list first and then makes a new dialog.
void TestReportDialogs::peopleOfTheAdministratorOnly()
{
    DialogDailyAtten2m d(nullptr, QDate(2024, 3, 1));
    QAbstractItemModel *m = d.form()->tableFreePeople->model();
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("Alfa Adam"));
    // An administrator without people sees an empty list, not everyone.
    curAdmin.peopleUids = QString();
    DialogDailyAtten other(nullptr, QDate(2024, 3, 1));
    QCOMPARE(other.form()->tableFreePeople->model()->rowCount(), 0);
    // A list that is not made of ids reaches no statement.
    curAdmin.peopleUids = QStringLiteral("1,2) OR (1=1");
    // Split at the comma, the text gives "1" and "2) OR (1=1". Only the first is an id, so one
    // person is listed, neither two nor all.
    DialogDailyAtten injected(nullptr, QDate(2024, 3, 1));
    QCOMPARE(injected.form()->tableFreePeople->model()->rowCount(), 1);
}

// Follows two ways out of the dialog that must leave no trace: Save with an empty path, and Cancel
// after changes.
void TestReportDialogs::emptyPathAndCancel()
{
    ClosureTestKit::setVars(m_db, {{"dattenFileName", ""}});
    RecordingUiServices ui;
    DialogDailyAtten2m d(nullptr, QDate(2024, 3, 1));
    clickRows(d.form()->tableFreePeople, {0});
    clickRows(d.form()->listDays, {3});
    // A person and a day are both chosen by now, which is enough to turn Save on.
    QVERIFY(d.form()->butSave->isEnabled());
    d.form()->editReportPath->clear();
    d.form()->butSave->click();
    QCOMPARE(ui.texts(), QStringList{"Neplatné meno súboru!"});
    QCOMPARE(storedVar(m_db, "dattenInters"), QStringLiteral("<none>"));
    // A chooser that is cancelled empties the path; Cancel stores and writes nothing.
    d.form()->editReportPath->setText(m_dir.filePath("x.xls"));
    // The recording service names no file here, which the dialog takes as a cancelled chooser.
    d.form()->butSelExportDir->click();
    QCOMPARE(d.form()->editReportPath->text(), QString());
    d.form()->cbInters->setChecked(false);
    d.form()->butCancel->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(storedVar(m_db, "dattenInters"), QStringLiteral("<none>"));
    // This holds because no earlier test writes into the shared folder.
    QVERIFY(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

// Saves a report from one daily dialog with settings changed, then opens new dialogs to see that
// the settings come back from the database and not from the widgets.
void TestReportDialogs::dailySettingsStoredAndRestored()
{
    RecordingUiServices ui;
    const QString file = m_dir.filePath("daily.xlsx");
    {
        // The block destroys the first dialog before the others are made, so they can only show
        // what was stored.
        DialogDailyAtten d(nullptr, QDate(2024, 3, 1));
        // Beta is chosen before Alfa, against the order of the list, so that the first row of the
        // sheet tells which order the report follows.
        clickRows(d.form()->tableFreePeople, {1, 0});
        clickRows(d.form()->listDays, {5});
        d.form()->editReportPath->setText(file);
        d.form()->rbTimeDec->setChecked(true);
        d.form()->cbSign->setChecked(true);
        d.form()->cbInters->setChecked(false);
        d.form()->cbHomeBranch->setChecked(false);
        d.form()->butSave->click();
        // One message and no other is expected; it shows the path with the separators of the
        // platform.
        QCOMPARE(ui.texts(), QStringList{"Denný report dochádzky bol vytvorený. \n" + QDir::toNativeSeparators(file)});
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
    // The kind follows the name; the rows follow the order of clicking.
    const QJsonObject s = firstSheet(file);
    QCOMPARE(text(s, 1, 1), QStringLiteral("Beta Bea"));
    QCOMPARE(number(s, 1, 5), 6.0);
    // The two daily dialogs share their keys.
    DialogDailyAtten2m again(nullptr, QDate(2024, 3, 1));
    // Written by `DialogDailyAtten` and read back by `DialogDailyAtten2m`: renaming a key in one
    // of them alone would break this.
    QCOMPARE(again.form()->editReportPath->text(), file);
    QVERIFY(again.form()->rbTimeDec->isChecked());
    QVERIFY(again.form()->cbSign->isChecked());
    QVERIFY(!again.form()->cbInters->isChecked());
    DialogDailyAtten one(nullptr, QDate(2024, 3, 1));
    QVERIFY(!one.form()->cbHomeBranch->isChecked());
}

// Stores the automatic report's settings from the dialog, then checks the raw values and what a
// new dialog makes of them.
void TestReportDialogs::dailyAutomaticReport()
{
    RecordingUiServices ui;
    {
        DialogDailyAtten d(nullptr, QDate(2024, 3, 1));
        clickRows(d.form()->tableFreePeople, {1, 0});
        d.form()->cbEnableScrivo->setChecked(true);
        d.form()->timeSendReport->setTime(QTime(6, 30));
        d.form()->editEmails->setText(QStringLiteral("  a@x.sk;  b@x.sk "));
        // No day has been chosen: this button saves the automatic report's settings and needs
        // people, but no days.
        d.form()->butSaveScrivo->click();
        QCOMPARE(ui.texts(), QStringList{"Nastavenia automatického generovania reportu boli uložené"});
    }
    QCOMPARE(storedVar(m_db, "scrivo.DailyAtten.enabled"), QStringLiteral("1"));
    QCOMPARE(storedVar(m_db, "scrivo.DailyAtten.time"), QStringLiteral("06:30:00"));
    QCOMPARE(storedVar(m_db, "scrivo.DailyAtten.emails"), QStringLiteral("a@x.sk, b@x.sk"));
    // Uids in the order of clicking, not sorted and not the personal numbers.
    QCOMPARE(storedVar(m_db, "scrivo.DailyAtten.uids"), QStringLiteral("2,1"));
    // Written straight into the database as seconds since 1970. `ScrivoSettings::load` leaves the
    // label alone for 0, so a real time is needed for the check on its text.
    ClosureTestKit::setVars(m_db, {{"scrivo.DailyAtten.lastGenerated", QDateTime(QDate(2024, 3, 5), QTime(6, 30)).toSecsSinceEpoch()}});
    DialogDailyAtten shown(nullptr, QDate(2024, 3, 1));
    QVERIFY(shown.form()->cbEnableScrivo->isChecked());
    QCOMPARE(shown.form()->timeSendReport->time(), QTime(6, 30));
    QVERIFY(!shown.form()->label_lastAutoGenerated->text().isEmpty());
    // An administrator with limited rights cannot change them.
    ClosureTestKit::login(1);
    DialogDailyAtten limited(nullptr, QDate(2024, 3, 1));
    QVERIFY(!limited.form()->butSaveScrivo->isEnabled());
}

// Sends an empty path through Save in every dialog of `allDialogs`. The widgets are found by
// object name, so a new dialog in the list needs the same names for its path, people and Save
// button.
void TestReportDialogs::emptyPathEverywhere()
{
    for (const auto &make : allDialogs()) {
        RecordingUiServices ui;
        // Earlier tests have left files in the folder, so the listing is compared with this one
        // and not with an empty list.
        const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
        std::unique_ptr<QDialog> d(make());
        const QString name = QString::fromLatin1(d->metaObject()->className());
        // Emptied first: the annual overtime dialog turns its button off with the path.
        d->findChild<QLineEdit *>("editReportPath")->clear();
        clickRows(d->findChild<QTableView *>("tableFreePeople"), {0});
        // The month and year dialogs have no list of days, so a day is chosen only where the list
        // exists.
        if (auto *days = d->findChild<QListView *>("listDays"))
            clickRows(days, {1});
        d->findChild<QAbstractButton *>("butSave")->click();
        // These two have no name check: the empty path ends in the write failure.
        const bool writes = name == QLatin1String("DialogMonthlyAtten") || name == QLatin1String("DialogAttenDBDovrak");
        // Nine dialogs refuse the name at once; the two others go on to writing and report the
        // failure with the empty path between the quotes.
        const QString expected = writes ? QStringLiteral("Zápis do súboru \"\" zlyhal! \nSkontrolujte, či súbor xls nie je "
                                                         "používaný inou aplikáciou.")
                                        : QStringLiteral("Neplatné meno súboru!");
        // Looks for the expected text among the messages, so a dialog may say something else as
        // well.
        QVERIFY2(ui.texts().contains(expected), qPrintable(name + ": " + ui.texts().join('|')));
        QVERIFY2(QDir(m_dir.path()).entryList(QDir::Files) == before, qPrintable(name));
    }
}

// Opens the PDF dialog through the form's menu and chooses a type whose id differs from its place
// in the combo box, so a mix-up of the two shows in the stored key.
void TestReportDialogs::pdfRequestCarriesTheIid()
{
    // A type after a gap in the ids: its place in the list is not its id.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO inters (iid, name, shortcut) VALUES (40, 'Nadčas X', 'NX')"));
    // The day's sums fit together: 28800 s planned are 8 h, 32400 s worked are 9 h, and the
    // difference of 3600 s is the hour entered under type 40 from 15:00.
    QVERIFY(addDay(m_db, 1, QDate(2024, 3, 4), {{"fond", 28800}, {"work", 32400}, {"diff", 3600}}));
    QVERIFY(addData(m_db, 1, 40, at(2024, 3, 4, 15), 3600));
    FormDochUzavierka form(nullptr, {}, nullptr);
    form.init();
    form.form()->comboMonth->clear();
    form.form()->comboMonth->addItem(QStringLiteral("03 / 2024"));
    RecordingUiServices ui;
    // A folder of its own, so the PDF counted below can only come from this request.
    QTemporaryDir out;
    int chosen = -1;
    // Queued before the menu entry is triggered, because the dialog blocks that call. Here the
    // handler does the whole request, and Save closes the dialog, after which `trigger` returns.
    QTimer::singleShot(0, this, [&]() {
        auto *d = qobject_cast<DialogDailyOvertimePdf *>(QApplication::activeModalWidget());
        if (!d)
            return;
        chosen = d->findChild<QComboBox *>("comboInters")->findText("Nadčas X");
        d->findChild<QComboBox *>("comboInters")->setCurrentIndex(chosen);
        clickRows(d->findChild<QTableView *>("tableFreePeople"), {0});
        d->findChild<QLineEdit *>("editReportPath")->setText(out.path());
        d->findChild<QAbstractButton *>("butSave")->click();
    });
    // Place 9 in the menu is the PDF entry, as `launchersOpenTheirDialogs` lists it.
    form.specialReports().at(9)->trigger();
    // Guards the test's own premise: the type was found after the "- vyberte -" entry, and its
    // place is not also its id. Otherwise the next check could not tell one from the other.
    QVERIFY(chosen > 0 && chosen != 40);
    QCOMPARE(storedVar(m_db, "dailyOvertimePdf.interID"), QStringLiteral("40"));
    const QStringList pdfs = QDir(out.path()).entryList({"*.pdf"}, QDir::Files);
    QVERIFY2(pdfs.size() == 1, qPrintable(ui.texts().join('|')));
    const QString text = ClosureTestKit::pdfText(QDir(out.path()).filePath(pdfs.first()));
    QVERIFY2(text.contains("Nadčas X") || text.contains("Alfa"), qPrintable(text));
    // The next opening shows the same type again.
    DialogDailyOvertimePdf again({"- vyberte -", "Dovolenka", "Nadčas X"}, {0, 3, 40}, nullptr, QDate(2024, 3, 1));
    // The stored id 40 is looked up in the new dialog's id list {0, 3, 40}, which gives place 2.
    QCOMPARE(again.findChild<QComboBox *>("comboInters")->currentIndex(), 2);
}

// Goes through further dialogs in short blocks: each changes some settings in one dialog, lets it
// go, and then looks at the stored keys or at a new dialog.
void TestReportDialogs::settingsOfTheOtherDialogs()
{
    RecordingUiServices ui;
    // Path and time format of the month reports; the workbook kind follows the name.
    {
        DialogMonthlyOvertime d(nullptr, QDate(2024, 3, 1));
        clickRows(d.form()->tableFreePeople, {0});
        d.form()->editReportPath->setText(m_dir.filePath("mo.xlsx"));
        d.form()->rbTimeDec->setChecked(true);
        d.form()->butSave->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
    QCOMPARE(ui.texts().last(), QStringLiteral("Mesačný report nadčasových hodín bol vytvorený. \n") + QDir::toNativeSeparators(m_dir.filePath("mo.xlsx")));
    QVERIFY(QFile::exists(m_dir.filePath("mo.xlsx")));
    DialogMonthlyOvertime mo(nullptr, QDate(2024, 3, 1));
    QCOMPARE(mo.form()->editReportPath->text(), m_dir.filePath("mo.xlsx"));
    QVERIFY(mo.form()->rbTimeDec->isChecked());
    // The daily overtime: the interruption source and its place.
    {
        DialogDailyOvertime d(nullptr, QDate(2024, 3, 1));
        clickRows(d.form()->tableFreePeople, {0});
        // The combo box is enabled together with this tick, so both have to come back in the new
        // dialog.
        d.form()->cbInt->setChecked(true);
        d.form()->comboInters->setCurrentIndex(2);
        d.form()->editReportPath->setText(m_dir.filePath("do.xls"));
        d.form()->butSave->click();
    }
    DialogDailyOvertime dov(nullptr, QDate(2024, 3, 1));
    QVERIFY(dov.form()->cbInt->isChecked());
    QVERIFY(dov.form()->comboInters->isEnabled());
    QCOMPARE(dov.form()->comboInters->currentIndex(), 2);
    // The annual report remembers its filter at every change.
    {
        DialogAnnualWork d(nullptr, 2020);
        // The spy has to exist before the branch is changed, as it records only signals sent after
        // its creation.
        QSignalSpy changed(&d, &DialogAnnualWork::filterChanged);
        d.filter()->comboBranch->setCurrentIndex(d.filter()->comboBranch->findText("B2"));
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.last().at(0).toString(), QStringLiteral("dialogannualwork"));
        // The map carries the branch's id, which is 2 for "B2", and not its place in the combo
        // box.
        QCOMPARE(changed.last().at(1).toMap().value("branch").toUInt(), 2u);
        // Right after opening there is no later year to go to but there is an earlier one: the
        // dialog starts at the last year it offers.
        QVERIFY(!d.form()->butNextYear->isEnabled());
        QVERIFY(d.form()->butPrevYear->isEnabled());
    }
    // Save was not clicked in this dialog; changing the filter is enough to store it.
    QCOMPARE(storedVar(m_db, "annualWork.lastBranch"), QStringLiteral("2"));
    // The monthly attendance stores its further types with the report.
    {
        DialogMonthlyAtten d(QDate(2024, 3, 1), nullptr);
        d.form()->tableAll->selectRow(0);
        // Read before the double click, because the row leaves this list when its type is chosen.
        const QString first = d.form()->tableAll->model()->index(0, 0).data().toString();
        // Sent as a signal, since the dialog is not shown and there is no place to click on. It
        // runs the same slot as a real double click.
        emit d.form()->tableAll->doubleClicked(d.form()->tableAll->model()->index(0, 0));
        QCOMPARE(d.chosen(), first);
        clickRows(d.form()->tableFreePeople, {0});
        d.form()->editReportPath->setText(m_dir.filePath("ma.xls"));
        d.form()->butSave->click();
        QCOMPARE(storedVar(m_db, "monthAttenInterrupts"), first);
    }
    // The text summary remembers its path and the personal numbers chosen.
    {
        DialogTxtSumar d(nullptr, QDate(2024, 3, 1));
        clickRows(d.form()->tableFreePeople, {1, 0});
        d.form()->editReportPath->setText(m_dir.filePath("sumar.txt"));
        d.form()->butSave->click();
        QVERIFY(d.isVisible() || d.result() == 0);
    }
    // Personal numbers in the order of clicking: 22 is Beta and 11 is Alfa, where uids would have
    // given "2,1".
    QCOMPARE(storedVar(m_db, "txtSumar.selPeople"), QStringLiteral("22,11"));
    QCOMPARE(storedVar(m_db, "txtSumarFileName"), m_dir.filePath("sumar.txt"));
}

// The monthly automatic report covers everyone, so its button depends on whether the
// administrator's list holds all active people as well as on the login.
void TestReportDialogs::monthlyAutomaticReportNeedsEveryone()
{
    RecordingUiServices ui;
    // Person 3 is active and not in the list: the report for everyone is not this administrator's.
    {
        DialogMonthlyAtten d(QDate(2024, 3, 1), nullptr);
        QVERIFY(!d.form()->pushButton->isEnabled());
        // Calls the slot directly, past the disabled button. The slot has to make the check
        // itself, or the settings would be stored here.
        QMetaObject::invokeMethod(&d, "on_pushButton_clicked");
        QCOMPARE(storedVar(m_db, "scrivo.MonthlyAtten.enabled"), QStringLiteral("<none>"));
    }
    curAdmin.peopleUids = QStringLiteral("1,2,3");
    {
        DialogMonthlyAtten d(QDate(2024, 3, 1), nullptr);
        QVERIFY(d.form()->pushButton->isEnabled());
        d.form()->cbEnableScrivo->setChecked(true);
        d.form()->timeSendReport->setTime(QTime(5, 0));
        // The blank before the semicolon is a single one and stays, so the stored text has " ," in
        // the middle.
        d.form()->editEmails->setText("x@y.sk ;z@y.sk");
        d.form()->pushButton->click();
    }
    QCOMPARE(storedVar(m_db, "scrivo.MonthlyAtten.enabled"), QStringLiteral("1"));
    QCOMPARE(storedVar(m_db, "scrivo.MonthlyAtten.time"), QStringLiteral("05:00:00"));
    QCOMPARE(storedVar(m_db, "scrivo.MonthlyAtten.emails"), QStringLiteral("x@y.sk ,z@y.sk"));
    ClosureTestKit::login(1);
    DialogMonthlyAtten limited(QDate(2024, 3, 1), nullptr);
    QVERIFY(!limited.form()->pushButton->isEnabled());
}

// Chooses three types, stores them as the starting order and then drops rows at several places,
// checking the list, the selection and the stored key after each drop.
void TestReportDialogs::monthlyChosenTypesReorderedByDrag()
{
    RecordingUiServices ui;
    ClosureTestKit::setVars(m_db, {{"monthAttenInterrupts", ""}});
    QStringList types;
    {
        DialogMonthlyAtten d(QDate(2024, 3, 1), nullptr);
        // Three types are taken from this list, and more than three make sure that it does not run
        // empty.
        QVERIFY(d.form()->tableAll->model()->rowCount() > 3);
        for (int i = 0; i < 3; ++i) {
            // Row 0 is a different type in each round, because the one chosen before has left the
            // list.
            types << d.form()->tableAll->model()->index(0, 0).data().toString();
            d.form()->tableAll->selectRow(0);
            emit d.form()->tableAll->doubleClicked(d.form()->tableAll->model()->index(0, 0));
        }
        QCOMPARE(d.chosen(), types.join(','));
    }
    // The dialog above was not saved, so the order is stored by hand; each case below starts from
    // it.
    ClosureTestKit::setVars(m_db, {{"monthAttenInterrupts", types.join(',')}});

    // A row dragged within the chosen list and dropped on a row (or below the last) takes that
    // place; nothing is overwritten and the view removes nothing afterwards.
    const struct
    {
        int from;
        int onto; // -1: the empty space below the rows
        // Holds the old places in their new order. With the types A, B, C, dragging row 0 onto row
        // 2 gives {1, 2, 0}, that is B, C, A. Dropping row 1 below the rows gives A, C, B, and
        // dropping it on itself changes nothing.
        QList<int> order;
    } cases[] = {{0, 2, {1, 2, 0}}, {2, 0, {2, 0, 1}}, {0, 1, {1, 0, 2}}, {1, -1, {0, 2, 1}}, {1, 1, {0, 1, 2}}};
    for (const auto &c : cases) {
        DialogMonthlyAtten d(QDate(2024, 3, 1), nullptr);
        d.show();
        // Row rectangles and hits depend on the laid-out view, so the window has to be on the
        // screen before positions are taken.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTableView *view = d.form()->tableSel;
        QCOMPARE(column0(view->model()), types);
        view->selectRow(c.from);
        const QRect last = view->visualRect(view->model()->index(2, 0));
        // For -1 the point lies ten pixels under the last row, in the empty part of the viewport;
        // otherwise it is the middle of the target row.
        const QPoint at = c.onto < 0 ? QPoint(last.center().x(), last.bottom() + 10)
                                     : view->visualRect(view->model()->index(c.onto, 0)).center();
        // Checks the test's own geometry: an index that is not valid has row -1, the value used
        // for the empty space.
        QCOMPARE(view->indexAt(at).row(), c.onto);
        // `mimeData` hands the object to the caller, and the drop event only points to it, so it
        // has to live until the drop has been handled.
        std::unique_ptr<QMimeData> dragged(view->model()->mimeData(view->selectionModel()->selectedIndexes()));
        QDropEvent drop(at, Qt::MoveAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
        dropOn(d, view, &drop);
        QVERIFY(drop.isAccepted());
        // After a drag that ends as a move, a Qt item view removes the rows it dragged. Reporting
        // `IgnoreAction` on an accepted drop keeps the view from deleting the row that the dialog
        // has already moved.
        QCOMPARE(drop.dropAction(), Qt::IgnoreAction);
        QStringList expected;
        for (int i : c.order)
            expected << types.at(i);
        QCOMPARE(column0(view->model()), expected);
        QCOMPARE(d.chosen(), expected.join(','));
        // The selection follows the moved type to its new place. Without a selected row,
        // `value(0)` gives row -1 and the comparison fails.
        QCOMPARE(view->selectionModel()->selectedRows().value(0).row(), expected.indexOf(types.at(c.from)));
        // The report takes the new order and so does the stored key.
        clickRows(d.form()->tableFreePeople, {0});
        d.form()->editReportPath->setText(m_dir.filePath("ma-order.xlsx"));
        d.form()->butSave->click();
        QCOMPARE(storedVar(m_db, "monthAttenInterrupts"), expected.join(','));
        // Puts the starting order back, since the Save above has stored the new one and the next
        // case reads this key.
        ClosureTestKit::setVars(m_db, {{"monthAttenInterrupts", types.join(',')}});
    }
    // Cancel keeps the stored order.
    {
        DialogMonthlyAtten d(QDate(2024, 3, 1), nullptr);
        QTableView *view = d.form()->tableSel;
        view->selectRow(0);
        std::unique_ptr<QMimeData> dragged(view->model()->mimeData(view->selectionModel()->selectedIndexes()));
        QDropEvent drop(view->visualRect(view->model()->index(1, 0)).center(), Qt::MoveAction, dragged.get(),
                        Qt::LeftButton, Qt::NoModifier);
        dropOn(d, view, &drop);
        // Row 0 dropped on row 1 swaps the first two types in the open dialog, so there is a
        // change for Cancel to drop.
        QCOMPARE(d.chosen(), QStringList({types[1], types[0], types[2]}).join(','));
        d.form()->butCancel->click();
    }
    QCOMPARE(storedVar(m_db, "monthAttenInterrupts"), types.join(','));
}

// Runs the text export three times from one open dialog, which Save does not close: once in full,
// once cancelled at the start and once cancelled after one person.
void TestReportDialogs::textSummaryCancelled()
{
    RecordingUiServices ui;
    const QString path = m_dir.filePath("sumar-cancel.txt");
    // Reads the whole file each time it is called; a file that cannot be opened gives an empty
    // array.
    const auto contents = [&path]() {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    DialogTxtSumar d(nullptr, QDate(2024, 3, 1));
    clickRows(d.form()->tableFreePeople, {0, 1});
    d.form()->editReportPath->setText(path);
    d.form()->butSave->click();
    QCOMPARE(ui.progresses.size(), 1);
    QCOMPARE(ui.progresses[0].label, QStringLiteral("Exportujem txt sumár..."));
    QCOMPARE(ui.progresses[0].cancelText, QStringLiteral("Prerušiť"));
    QCOMPARE(ui.progresses[0].maximum, 2);
    // Two people give the maximum 2: the progress starts at 0 and moves on once for each person.
    QCOMPARE(ui.progresses[0].values, QList<int>({0, 1, 2}));
    const QByteArray before = contents();
    // Three line ends: the header and one line for each of the two people.
    QCOMPARE(before.count("\r\n"), 3);

    // Cancelled before the first person: no person line, so the earlier file stays as it was.
    ui.cancelProgressAfter = 1;
    d.form()->butSave->click();
    QCOMPARE(ui.progresses.size(), 2);
    // The cancel is seen right after the step 0, so step 1 is missing, and the 2 is the progress
    // being closed at its maximum.
    QCOMPARE(ui.progresses[1].values, QList<int>({0, 2}));
    QCOMPARE(ui.messages.last().icon, QMessageBox::Warning);
    QVERIFY(ui.messages.last().text.startsWith(QStringLiteral("Export neprebehol")));
    // Without a person's line there is nothing to write; the full export from the first run must
    // not be replaced by a bare header.
    QCOMPARE(contents(), before);

    // Cancelled after the first person: the header and that person's line.
    ui.cancelProgressAfter = 2;
    d.form()->butSave->click();
    // The steps look like those of a full run because the last one again closes the progress; the
    // file below shows the difference.
    QCOMPARE(ui.progresses[2].values, QList<int>({0, 1, 2}));
    QCOMPARE(ui.messages.last().icon, QMessageBox::Information);
    QVERIFY(ui.messages.last().text.endsWith(QStringLiteral(": 2")));
    const QByteArray after = contents();
    QCOMPARE(after.count("\r\n"), 2);
    // The shortened file is the beginning of the full one, so the header and the first person's
    // line are the same in both.
    QVERIFY(before.startsWith(after));
}

// Changes the customer export's columns, department and minimum time, stores them with the button
// that only saves and then also writes a workbook.
void TestReportDialogs::customerExportSettings()
{
    RecordingUiServices ui;
    {
        DialogAttenDBDovrak d(QDate(2024, 3, 1), nullptr);
        // The twelve built-in columns; the department "Dep2" by its place.
        QCOMPARE(d.form()->tableSel->model()->rowCount(), 12);
        QCOMPARE(d.form()->tableSel->model()->headerData(1, Qt::Vertical).toString(), QStringLiteral("K"));
        d.form()->comboDepart->setCurrentIndex(2);
        // This choice is what enables the minimum time field.
        d.form()->rbOtherTime->setChecked(true);
        QVERIFY(d.form()->editMinTime->isEnabled());
        d.form()->editMinTime->setTime(QTime(3, 30));
        // A heading with a comma is refused and nothing is stored.
        d.form()->tableSel->model()->setData(d.form()->tableSel->model()->index(0, 1), "Dovolenka, riadna");
        // Codes are stored as one text joined by commas, as "211,630," shows below, so a comma
        // inside an entry could not be told from a separator.
        d.form()->butSaveOnly->click();
        QCOMPARE(ui.messages.last().icon, QMessageBox::Critical);
        QVERIFY(!storedVar(m_db, "attenDBDovrakIntersNames").contains("riadna"));
        // A refused save leaves the changes unsaved, so the button stays on; after the good save
        // below it goes off.
        QVERIFY(d.form()->butSaveOnly->isEnabled());
        d.form()->tableSel->model()->setData(d.form()->tableSel->model()->index(0, 1), "Dovolenka");
        // Column 1 of the chosen list holds the heading and column 2 the code; row 0 is the first
        // export column.
        d.form()->tableSel->model()->setData(d.form()->tableSel->model()->index(0, 2), "211");
        d.form()->butSaveOnly->click();
        QVERIFY(!d.form()->butSaveOnly->isEnabled());
        clickRows(d.form()->tableFreePeople, {0});
        d.form()->editReportPath->setText(m_dir.filePath("export.xlsx"));
        d.form()->butSave->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
    QVERIFY(QFile::exists(m_dir.filePath("export.xlsx")));
    QCOMPARE(storedVar(m_db, "attenDBDovrak.departID"), QStringLiteral("2"));
    // Stored without a leading zero and without seconds, unlike the "06:30:00" of the automatic
    // reports.
    QCOMPARE(storedVar(m_db, "attenDBDovrak.claimToBonusMinTimeValue"), QStringLiteral("3:30"));
    QVERIFY(storedVar(m_db, "attenDBDovrakIntersCodes").startsWith("211,630,"));
    DialogAttenDBDovrak again(QDate(2024, 3, 1), nullptr);
    QCOMPARE(again.form()->comboDepart->currentIndex(), 2);
    QVERIFY(again.form()->rbOtherTime->isChecked());
    QCOMPARE(again.form()->editMinTime->time(), QTime(3, 30));
    QCOMPARE(again.form()->tableSel->model()->index(0, 1).data().toString(), QStringLiteral("Dovolenka"));
    QCOMPARE(again.form()->editReportPath->text(), m_dir.filePath("export.xlsx"));
    const QJsonObject s = firstSheet(m_dir.filePath("export.xlsx"));
    // The code typed in the dialog has reached the workbook, not just the database.
    QCOMPARE(text(s, 7, 4), QStringLiteral("211"));
}

// The customer export's lists as a person uses them: a row deselected with Ctrl+Space is moved
// by neither arrow (its current row stays), a row selected is; a save the database refuses is
// said and keeps "Uložiť" enabled.
void TestReportDialogs::customerExportAsAPersonUsesIt()
{
    RecordingUiServices ui;
    DialogAttenDBDovrak d(QDate(2024, 3, 1), nullptr);
    d.show();
    // Mouse clicks need real row positions, so the dialog has to be visible first.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto *f = d.form();
    // Clicks the middle of the row's first cell, so the view itself changes the selection and the
    // current row as it does for a person.
    const auto click = [](QAbstractItemView *view, int row) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 0)).center());
    };
    // One of the twelve columns removed: room for another.
    click(f->tableSel, 11);
    f->butBack->click();
    QCOMPARE(f->tableSel->model()->rowCount(), 11);
    QVERIFY(f->butFwd->isEnabled());
    f->tableSel->clearSelection();
    const QString bonus = f->editIntersBonusDec->text();
    click(f->tableAll, 1);
    QVERIFY(f->tableAll->selectionModel()->isRowSelected(1, QModelIndex()));
    // Ctrl+Space takes the selection off the row but leaves it current. The two arrows have to go
    // by the selection; going by the current row would move row 1 here.
    QTest::keyClick(f->tableAll, Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(!f->tableAll->selectionModel()->hasSelection());
    QCOMPARE(f->tableAll->currentIndex().row(), 1);
    f->butFwd->click();
    f->butFwdBonusDec->click();
    QCOMPARE(f->tableSel->model()->rowCount(), 11);
    QCOMPARE(f->editIntersBonusDec->text(), bonus);
    QTest::keyClick(f->tableAll, Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(f->tableAll->selectionModel()->isRowSelected(1, QModelIndex()));
    f->butFwd->click();
    f->butFwdBonusDec->click();
    // The row is still in the left list after the move, unlike in the monthly attendance dialog,
    // so its shortcut can be read afterwards.
    const QString shortcut = f->tableAll->model()->index(1, 0).data().toString();
    QCOMPARE(f->tableSel->model()->rowCount(), 12);
    // A new column goes to the end, which is row 11 of twelve.
    QCOMPARE(f->tableSel->model()->index(11, 0).data().toString(), shortcut);
    QVERIFY(f->editIntersBonusDec->text().endsWith(shortcut));

    QVERIFY(f->butSaveOnly->isEnabled());
    // Without its table the write fails in the database itself. The table gets its name back
    // before the results are compared, so a failed comparison does not leave the later tests
    // without it.
    QVERIFY(TestDb::exec(m_db, "RENAME TABLE vars TO vars_away"));
    f->butSaveOnly->click();
    QVERIFY(TestDb::exec(m_db, "RENAME TABLE vars_away TO vars"));
    QCOMPARE(ui.texts(), QStringList{QStringLiteral("Nastavenia sa nepodarilo uložiť do databázy!")});
    QVERIFY(f->butSaveOnly->isEnabled());
    // Because the button stayed on, the same changes can be saved again once the database takes
    // them.
    f->butSaveOnly->click();
    QVERIFY(!f->butSaveOnly->isEnabled());
    // A successful save says nothing; the one message is that of the failure.
    QCOMPARE(ui.messages.size(), 1);
}

// The monthly attendance and the customer export keep their branch under their own keys and
// announce it under their own module; the export lists the people employed in its month.
void TestReportDialogs::branchFilterOfTheMonthDialogs()
{
    // One row for each dialog: how to make it, the module name it sends with the signal and the
    // key under which it stores the branch. Module and key do not share a spelling, so both are
    // listed.
    const struct {
        std::function<QDialog *()> make;
        const char *module;
        const char *key;
    } cases[] = {
        {[]() { return new DialogMonthlyAtten(QDate(2024, 3, 1), nullptr); }, "dialogmonthlyatten", "monthlyAtten.lastBranch"},
        {[]() { return new DialogAttenDBDovrak(QDate(2024, 3, 1), nullptr); }, "attenDBDovrak", "attenDBDovrak.lastBranch"},
    };
    for (const auto &c : cases) {
        // Starts without a branch filter, so both people are listed before the change.
        ClosureTestKit::setVars(m_db, {{c.key, "0"}});
        {
            std::unique_ptr<QDialog> d(c.make());
            auto *people = d->findChild<QTableView *>(QStringLiteral("tableFreePeople"));
            QCOMPARE(people->model()->rowCount(), 2);
            // The maker returns a plain `QDialog`, which has no such member, so the signal is
            // named by its text and looked up at run time.
            QSignalSpy changed(d.get(), SIGNAL(filterChanged(QString,QVariantMap)));
            auto *filter = d->findChild<BranchGroupFilterWidget *>();
            filter->comboBranch->setCurrentIndex(filter->comboBranch->findText("B2"));
            QVERIFY2(!changed.isEmpty(), c.module);
            QCOMPARE(changed.last().at(0).toString(), QString::fromLatin1(c.module));
            QCOMPARE(changed.last().at(1).toMap().value("branch").toUInt(), 2u);
            QCOMPARE(people->model()->rowCount(), 0); // nobody is assigned to B2
        }
        // Checked after the block, when the dialog is gone; Save was not clicked.
        QCOMPARE(storedVar(m_db, c.key), QStringLiteral("2"));
        std::unique_ptr<QDialog> again(c.make());
        QCOMPARE(again->findChild<BranchGroupFilterWidget *>()->activeBranch(), 2u);
        QCOMPARE(again->findChild<QTableView *>(QStringLiteral("tableFreePeople"))->model()->rowCount(), 0);
        // Clears the filter for the tests and dialogs that follow, which would otherwise list
        // nobody.
        ClosureTestKit::setVars(m_db, {{c.key, "0"}});
    }

    // Beta left at the end of February: March lists Alfa only, February both.
    QVERIFY(TestDb::exec(m_db, "UPDATE people SET `end` = ? WHERE uid = 2", {ReportTestKit::at(2024, 3, 1)}));
    DialogAttenDBDovrak d(QDate(2024, 3, 1), nullptr);
    QCOMPARE(column0(d.form()->tableFreePeople->model()), QStringList{"11"});
    d.form()->butPrevMonth->click();
    // Going back a month has to load the list again, as the people depend on the month shown.
    QCOMPARE(column0(d.form()->tableFreePeople->model()), (QStringList{"11", "22"}));
    QVERIFY(TestDb::exec(m_db, "UPDATE people SET `end` = NULL WHERE uid = 2"));
}

// With the groups plan on, the daily reports list a group's people by the group they show, the
// one planned for the month, not by the person's own group.
void TestReportDialogs::dailyReportsListThePlannedGroup()
{
    ClosureTestKit::setVars(m_db, {{"groupsPlanEnabled", "1"}});
    // The month is a number made of year and month: March 2024 is 2024 * 100 + 3 = 202403.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO groups_month (uid, month, gid) VALUES (1, 202403, 1), (2, 202403, 2)"));
    // A failed comparison returns from the test at once; the guard runs then too, so the plan does
    // not stay on for the following tests.
    const auto restore = qScopeGuard([this] {
        TestDb::exec(m_db, "DELETE FROM groups_month");
        ClosureTestKit::setVars(m_db, {{"groupsPlanEnabled", "0"}});
    });
    const std::function<QDialog *()> dialogs[] = {
        []() { return new DialogDailyAtten(nullptr, QDate(2024, 3, 1)); },
        []() { return new DialogDailyAtten2m(nullptr, QDate(2024, 3, 1)); },
    };
    for (const auto &make : dialogs) {
        std::unique_ptr<QDialog> d(make());
        const QString name = QString::fromLatin1(d->metaObject()->className());
        d->show();
        auto *group = d->findChild<QComboBox *>(QStringLiteral("comboGroup"));
        // The model is fetched once, so the test expects the dialog to refill this model when the
        // group changes and not to put another in its place.
        const QAbstractItemModel *people = d->findChild<QTableView *>(QStringLiteral("tableFreePeople"))->model();
        // "pid group" of the listed people.
        const auto listed = [people] {
            QStringList rows;
            for (int r = 0; r < people->rowCount(); ++r)
                rows << people->index(r, 0).data().toString() + QLatin1Char(' ') + people->index(r, 3).data().toString();
            return rows;
        };
        QCOMPARE(listed(), (QStringList{"11 G1", "22 G2"}));
        group->setFocus();
        for (const char *shown : {"G1", "G2"}) {
            // Steps down with the keyboard until the wanted group shows; the bound at the last
            // entry ends the loop when the group is missing. Only Down is pressed, so G1 has to be
            // tried before G2.
            while (group->currentText() != QLatin1String(shown) && group->currentIndex() < group->count() - 1)
                QTest::keyClick(group, Qt::Key_Down);
            QCOMPARE(group->currentText(), QLatin1String(shown));
            // `shown` is a plain character pointer; the `QByteArray` makes this a comparison of
            // texts and not of addresses.
            QVERIFY2(listed() == QStringList{QLatin1String(shown == QByteArray("G1") ? "11 G1" : "22 G2")},
                     qPrintable(name + QStringLiteral(" %1: ").arg(QLatin1String(shown)) + listed().join(QLatin1Char('|'))));
        }
    }
}

// Covers settings the other tests leave out: the working-time account, the name suggested for the
// annual overtime report and the folder of the PDF request.
void TestReportDialogs::remainingKeys()
{
    RecordingUiServices ui;
    // The working-time account: path and time format.
    {
        DialogMonthlyKPC d(nullptr, QDate(2024, 3, 1));
        clickRows(d.form()->tableFreePeople, {0});
        d.form()->editReportPath->setText(m_dir.filePath("kpc.xls"));
        d.form()->rbTimeDec->setChecked(true);
        d.form()->butSave->click();
    }
    DialogMonthlyKPC kpc(nullptr, QDate(2024, 3, 1));
    QCOMPARE(kpc.form()->editReportPath->text(), m_dir.filePath("kpc.xls"));
    QVERIFY(kpc.form()->rbTimeDec->isChecked());
    // The annual overtime suggests this year's name at first; a year change empties the path
    // and turns the button off until a person is chosen again.
    ClosureTestKit::setVars(m_db, {{"exportUseXLSX", "0"}});
    {
        // With a stored name the dialog would show that one, so it is removed to see the
        // suggestion.
        TestDb::exec(m_db, "DELETE FROM vars WHERE name = 'anovrtmFileName'");
        DialogAnnualOvertime d(nullptr, 2020);
        // The suggestion carries the current year and not the 2020 given to the constructor; the
        // ending is "xls" because the XLSX setting was turned off above.
        QCOMPARE(d.form()->editReportPath->text(), QStringLiteral("RocnyReportNadcasov_%1.xls").arg(QDate::currentDate().year()));
        clickRows(d.form()->tableFreePeople, {0});
        d.form()->butPrevYear->click();
        QVERIFY(d.form()->editReportPath->text().isEmpty());
        QVERIFY(!d.form()->butSave->isEnabled());
        QVERIFY(d.form()->butNextYear->isEnabled());
        d.form()->editReportPath->setText(m_dir.filePath("ao.xls"));
        // `click` does nothing on a disabled button, so the name stored below also shows that the
        // new path turned Save on again.
        d.form()->butSave->click();
    }
    QCOMPARE(storedVar(m_db, "anovrtmFileName"), m_dir.filePath("ao.xls"));
    ClosureTestKit::setVars(m_db, {{"exportUseXLSX", "1"}});
    // The PDF request remembers a typed folder.
    {
        DialogDailyOvertimePdf d({"- vyberte -", "Dovolenka"}, {0, 3}, nullptr, QDate(2024, 3, 1));
        clickRows(d.form()->tableFreePeople, {0});
        d.form()->comboInters->setCurrentIndex(1);
        d.form()->editReportPath->setText(m_dir.path());
        QSignalSpy sent(&d, &DialogDailyOvertimePdf::sendData);
        d.form()->butSave->click();
        QCOMPARE(sent.size(), 1);
        // The fourth argument is the id 3 of "Dovolenka", while the combo box stands at place 1.
        QCOMPARE(sent.first().at(3).toInt(), 3);
        // This dialog passes its request on and ends as accepted, where the daily and monthly
        // reports that write their own file end as rejected.
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QCOMPARE(storedVar(m_db, "dailyOvertimePdf.lastDir"), m_dir.path());
}

// The settings page shows XLSX ticked while "exportUseXLSX" is not stored; the daily reports and
// the customer export suggest an XLSX file then too.
void TestReportDialogs::xlsxWhileTheSettingIsNotStored()
{
    // Remembers the earlier setting, because the record itself is deleted for this test.
    const QString kept = storedVar(m_db, "exportUseXLSX");
    QVERIFY(TestDb::exec(m_db, "DELETE FROM vars WHERE name = 'exportUseXLSX'"));
    RecordingUiServices ui;
    {
        DialogDailyAtten d(nullptr, QDate(2024, 3, 1));
        // The chooser is cancelled by the recording service; what counts is the path it would have
        // started with.
        d.form()->butSelExportDir->click();
    }
    {
        DialogAttenDBDovrak d(QDate(2024, 3, 1), nullptr);
        d.form()->butSelExportDir->click();
    }
    {
        DialogDailyAtten2m d(nullptr, QDate(2024, 3, 1));
        d.form()->butSelExportDir->click();
    }
    if (kept != QLatin1String("<none>"))
        ClosureTestKit::setVars(m_db, {{"exportUseXLSX", kept}});
    QCOMPARE(ui.saveStartPaths.size(), 3);
    // The three paths are in the order of the blocks above: daily, customer export, daily for two
    // months. Only the ends are compared, because the starting folder is not fixed here; 032024 is
    // the month and year of the dialogs.
    QVERIFY2(ui.saveStartPaths.at(2).endsWith(QStringLiteral("DennyReport2m_032024.xlsx")), qPrintable(ui.saveStartPaths.at(2)));
    QVERIFY2(ui.saveStartPaths.at(0).endsWith(QStringLiteral("DennyReport_032024.xlsx")), qPrintable(ui.saveStartPaths.at(0)));
    QVERIFY2(ui.saveStartPaths.at(1).endsWith(QStringLiteral("dochadzka_import pre mzdy_032024.xlsx")),
             qPrintable(ui.saveStartPaths.at(1)));
}

// Supplies `main` with a `QApplication`, which the widgets need. The included moc output belongs
// to the class declared in this source file.
QTEST_MAIN(TestReportDialogs)
#include "tst_reportdialogs.moc"
