// The day dialog offscreen against a small fixture: loading a day, manual changes of the day
// row, passages typed on clock-change days, changed passages, and the refusal on a negative fund.
#include "attendancesqlmodel.h"
#include "company.h"
#include "currentadmin.h"
#include "dailychart.h"
#include "dcitems.h"
#include "dialogatten.h"
#include "dialogatteneditent.h"
#include "dialogalldayinter.h"
#include "dialogattendata.h"
#include "dialogatteneditentdnd.h"
#include "dialogcloserequest.h"
#include "dialogcustomshift.h"
#include "dialogmultipleaddentrance.h"
#include "dialogovertime.h"
#include "dialogregistry.h"
#include "globaldefaults.h"
#include "shiftsgroupswidget.h"
#include "shiftsmodel.h"
#include "smalldaydialogs.h"
#include "ui_dialogreadiness.h"
#include "ui_dialogovertime.h"
#include "ui_dialogmultipleaddentrance.h"
#include "ui_dialogattendata.h"
#include "ui_dialogatteneditentdnd.h"
#include "ui_dialogalldayinter.h"
#include "balancefunds.h"
#include "globalsettings.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "timehelpers.h"
#include "uiservices.h"
#include "ui_dialogatten.h"
#include "ui_dialogatteneditent.h"

#include <QActionGroup>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTimeZone>
#include <QTimer>
#include <QTranslator>
#include <QScopeGuard>
#include <QLabel>

#include <memory>

using namespace JobsCompany;

namespace {

// The manual-interval data needs this because the number of seconds between two clock times
// depends on the zone. On the change days the rows expect 39600 or 46800 s in this zone and a
// plain 43200 s when it returns false.
bool bratislavaZone()
{
    return QTimeZone::systemTimeZoneId() == "Europe/Bratislava";
}

// The text "(none)" comes back both when the query fails and when no row has the id, so a lost row
// cannot pass for an empty note. A NULL note in an existing row gives an empty string instead.
QString noteOf(QSqlDatabase &db, qint64 id)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT note FROM atten WHERE id = ?"));
    q.addBindValue(id);
    return q.exec() && q.next() ? q.value(0).toString() : QStringLiteral("(none)");
}

// Converts through the local time zone, as a person reads the clock. In the repeated autumn hour
// two different timestamps give the same text, so typedPassageTimes also compares raw seconds
// there.
QString wallClock(qint64 t)
{
    return QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

} // namespace

// QtTest runs the private slots in the order they are declared, and they share one database, the
// curAdmin globals and the row dayId. A slot that changes the shared day, the settings or the
// visible people puts them back at its end, because later slots count rows and compare stored
// values. Some rows do stay, such as the passages and intervals a test stored, so a new slot
// should measure differences or filter by day rather than expect empty tables.
class TestDialogAtten : public QObject
{
    Q_OBJECT

    QSqlDatabase db;
    // A Monday, which matches the dow 1 of the fixture row. It is row 10 in the zero-based month
    // strip.
    const QDate day = QDate(2024, 3, 11);
    // Id of the attendance row of person 1 on this day. initTestCase sets it once, and later slots
    // use it to change the row behind the dialog's back and to read what the dialog wrote.
    qint64 dayId = 0;

    // Times in the fixture are this midnight plus seconds, for example m() + 28500 for 07:55.
    // Adding raw seconds works because the clocks do not change on this day; tests on change days
    // go through tsFromWallClock or compare the wall clock.
    qint64 m() const { return midnight(day); }

private slots:
    // Runs once before the other slots. The schema has to exist before setUp fills it, and the
    // person, administrator and day rows follow because the dialogs read them together.
    void initTestCase()
    {
        TARVO_TEST_DATABASE(created, "dialogatten");
        db = created;
        TarvoGlobals::languageCode = QStringLiteral("SK"); // as the main window sets it
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
        QVERIFY(setUp(db));
        GlobalSettings::setDatabase(db);
        QVERIFY(exec(db, "INSERT INTO people (uid, pid, name, surname, gid, begin, status) VALUES (1, 1, 'Ada', 'Nová', 1, ?, 1)",
                     {midnight(QDate(2020, 1, 1))}));
        QVERIFY(exec(db, "INSERT INTO admins (aid, login, name, status) VALUES (2, 'ada', 'Ada', 2)"));
        // The dialogs act for this administrator: changedPassageKeepsHistory expects aid 2 on the
        // passage it retires. The uid list in peopleUids limits who can be seen, so the bulk tests
        // widen it and set it back to "1".
        curAdmin.aid = 2;
        curAdminId = 2;
        curAdmin.status = 2;
        curAdmin.login = QStringLiteral("ada");
        curAdmin.peopleUids = QStringLiteral("1");
        QVERIFY(exec(db, "UPDATE inters SET color = '#00aa00', shortcut = 'P' WHERE iid = 1"));
        // The numbers fit together. Entry 28500 is 07:55 and leave 90000 is 25:00, that is 01:00
        // after midnight, so total is 61500 (17:05). Less the lunch of 1800 that gives work 59700,
        // and less the fund of 28800 a difference of 30900. A leave above 86400 is intended, as
        // two tests depend on it.
        QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, fond, entry, `leave`, total, work, shift, "
                         "lunch, diff, saldo, ok, inters) VALUES (1, ?, 202403, 11, 1, 28800, 28500, 90000, 61500, "
                         "59700, 1, 1800, 30900, 30900, 1, 'D')",
                     {m()}));
        dayId = scalar(db, "SELECT id FROM atten WHERE uid = 1 AND `date` = ?", {m()});
        // The first interval runs from 07:55 for 8.5 hours to 16:25, the second, of type 8, from
        // 11:00 for one hour. The tests on the fund look up the second one by its type.
        QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration) VALUES (1, 1, ?, 30600), (1, 8, ?, 3600)",
                     {m() + 28500, m() + 11 * 3600}));
        // Type 1 is the arrival at 07:55, type 0 the departure at 90000 s, 01:00 of the next day.
        // The departure lies outside the day's own 24 hours, which loadsTheDay uses to check the
        // limits of the day's window.
        QVERIFY(exec(db, "INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (1, 1, 1, ?, 0), (1, 1, 0, ?, 0)",
                     {m() + 28500, m() + 90000}));
        // A plan row the service retired: no plan for the dialog.
        QVERIFY(exec(db, "INSERT INTO plan (uid, day, fond, fixed_entry, fixed_leave, shift, del) VALUES (1, ?, 3600, 0, 3600, 3, 1)",
                     {m()}));
    }

    void loadsTheDay()
    {
        // The exact counts below, two intervals and one passage, hold for the fixture as
        // initTestCase leaves it. This slot therefore has to stay ahead of those that add rows to
        // the day.
        BalanceFunds funds;
        DialogAtten dialog(&funds);
        dialog.personName = QStringLiteral("Nová Ada");
        // The arguments are the day as a timestamp, the person's uid and the person's first day,
        // the same 1 January 2020 as in the people row. Most other tests pass 0 for the first day.
        dialog.setPersonDay(uint(m()), 1, uint(midnight(QDate(2020, 1, 1))), 0);
        Ui::DialogAtten *ui = dialog.form();
        QVERIFY(dialog.windowTitle().contains(QStringLiteral("Nová Ada")));
        QVERIFY(dialog.windowTitle().contains(QStringLiteral("(skupina 'office')")));
        QCOMPARE(ui->labDayFond->text(), QStringLiteral("08:00"));
        // The stored leave of 90000 s is shown as a time of day: 90000 - 86400 = 3600, so "01:00".
        // The next cell is a duration, and 61500 s reads "17:05".
        QCOMPARE(dialog.dayRow()->item(0, 3)->text(), QStringLiteral("01:00"));
        QCOMPARE(dialog.dayRow()->item(0, 4)->text(), QStringLiteral("17:05"));
        // A time editor of the day row opens at zero: the whole value is typed.
        {
            // The editor is made straight through the delegate, with no mouse or keyboard. The
            // unique_ptr deletes it at the end of the block, which also takes it out of the table
            // it was given as parent.
            const QModelIndex total = dialog.dayRow()->index(0, 4);
            QAbstractItemDelegate *delegate = ui->tableAtten->itemDelegate();
            std::unique_ptr<QWidget> editor(delegate->createEditor(ui->tableAtten, QStyleOptionViewItem(), total));
            delegate->setEditorData(editor.get(), total);
            QCOMPARE(qobject_cast<QLineEdit *>(editor.get())->text(), QStringLiteral("00:00"));
        }
        QVERIFY(ui->butNextDay->isEnabled());
        // The retired plan row is no plan: the day's shift comes from the group.
        QCOMPARE(dialog.dayPlan().shift, quint8(0));
        // The retired plan row holds shift 3 and a fund of 3600. Getting 28800 here, with shift 0
        // above, shows that its del flag kept it out.
        QCOMPARE(dialog.dayPlan().fond, 28800u);
        QCOMPARE(dialog.shift().fixed_entry, 28800u);
        // The month strip has every day; the chart the intervals, passages and the shift.
        QCOMPARE(ui->listCalendar->model()->rowCount(), 31);
        // Rows of the strip count from zero, so 11 March is row 10.
        QCOMPARE(ui->listCalendar->currentIndex().row(), 10);
        DailyChart *chart = dialog.chartMain()->chart();
        QCOMPARE(chart->adrBars().size(), 2);
        // The chart draws one pixel per minute after a margin of 10. The interval starts at 28500
        // s, which is 475 minutes, so its left edge is at 485.
        QCOMPARE(chart->adrBars().at(0)->barLeft(), 10 + 475);
        // The departure after midnight belongs to the next day's window.
        QCOMPARE(chart->pins().size(), 1);
        QCOMPARE(chart->pins().at(0)->x(), 10.0 + 475);
        QCOMPARE(chart->planBars().size(), 1);
        // The fixed entry of the shift is 08:00, which is 480 minutes plus the margin of 10.
        QCOMPARE(chart->planBars().first().fixed->barLeft(), 490);
        QCOMPARE(ui->tableInters->model()->rowCount(), 1);
        QCOMPARE(ui->tableDaySum->model()->rowCount(), 2);
        // isVisibleTo asks whether the button would show if the dialog were shown. The dialog is
        // still hidden here, so isVisible would be false for every child.
        QVERIFY(ui->butAddEnt->isVisibleTo(&dialog));
        QVERIFY(!ui->tableAtten->isColumnHidden(12));
        QVERIFY(ui->tableAtten->columnWidth(12) > 0);
        QVERIFY(ui->tableAtten->isColumnHidden(13));
        QVERIFY(!ui->butApplyManChanges->isEnabled());
        // TARVO_DAY_SCREENSHOT=<file> renders the dialog into that file.
        const QString shot = qEnvironmentVariable("TARVO_DAY_SCREENSHOT");
        if (!shot.isEmpty()) {
            dialog.resize(1500, 760);
            dialog.show();
            QCoreApplication::processEvents();
            QVERIFY(dialog.grab().save(shot));
        }

        // A refresh of the shown dialog (after a passage is added) keeps the strip's width.
        dialog.resize(1200, 720);
        dialog.show();
        // The width of the strip is settled by the layout of a shown window, so it is read after
        // the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const int stripWidth = ui->listCalendar->width();
        // Guards the comparison below: a strip that was already collapsed before the refresh would
        // otherwise compare equal to itself afterwards.
        QVERIFY(stripWidth > 600);
        dialog.refreshData();
        // Lets pending layout work run first. Without it the width could be read before the
        // refresh has had any effect on it.
        QCoreApplication::processEvents();
        QCOMPARE(ui->listCalendar->width(), stripWidth);
        dialog.hide();

        // The next day has no row: empty cells, editable, the whole-day rule follows the plan.
        dialog.on_butNextDay_clicked();
        // 12 March has no attendance row at this point, so the cells, the note and the chart have
        // to come up empty and must not keep the content of 11 March.
        QCOMPARE(dialog.shownDay(), uint(midnight(day.addDays(1))));
        QCOMPARE(dialog.dayRow()->item(0, 2)->text(), QString());
        QCOMPARE(ui->labNote->text(), QString());
        // The chart pointer taken before the step is still the one in use: the dialog refills its
        // chart when the day changes.
        QCOMPARE(chart->adrBars().size(), 0);
        dialog.on_butPrevDay_clicked();
        QCOMPARE(chart->adrBars().size(), 2);
        // Each day change fills the shift menu again; it keeps one action group.
        QCOMPARE(dialog.shifts()->findChildren<QActionGroup *>().size(), 1);
    }

    // The day buttons keep the strip of the month and mark the day in it; leaving the month
    // builds the strip of the new one. A day of the strip is shown as it is.
    void stepsAcrossMonths()
    {
        // No fund balance is needed in this test, so the dialog gets no BalanceFunds.
        DialogAtten dialog(nullptr);
        dialog.setPersonDay(uint(m()), 1, 0, 0);
        QListView *strip = dialog.form()->listCalendar;
        // The address of the first item serves as a mark of the model's content. If the step to
        // the next day rebuilt the strip, row 0 would hold a different item.
        QStandardItem *first = qobject_cast<QStandardItemModel *>(strip->model())->item(0);
        dialog.on_butNextDay_clicked();
        QCOMPARE(strip->currentIndex().row(), 11);
        QCOMPARE(qobject_cast<QStandardItemModel *>(strip->model())->item(0), first);
        dialog.selectDay(strip->model()->index(0, 0));
        // Row 0 of the March strip is 1 March. One step back from there leaves the month and
        // brings the strip of February 2024, a leap month of 29 days with its last day at row 28.
        QCOMPARE(dialog.shownDay(), uint(midnight(QDate(2024, 3, 1))));
        dialog.on_butPrevDay_clicked();
        QCOMPARE(dialog.shownDay(), uint(midnight(QDate(2024, 2, 29))));
        QCOMPARE(strip->model()->rowCount(), 29);
        QCOMPARE(strip->currentIndex().row(), 28);
        dialog.on_butNextDay_clicked();
        QCOMPARE(strip->model()->rowCount(), 31);
        QCOMPARE(strip->currentIndex().row(), 0);
    }

    // The passages' columns take the width of each shown day's rows, not only of the first day's.
    void passageColumnsFollowTheDay()
    {
        // The long login makes one column of the passage table wider than the fixture's short
        // "ada" does. The passage carrying it is added on the next day, so widths measured for the
        // first day would be too small after the step.
        QVERIFY(exec(db, "UPDATE admins SET login = 'veduci.skladu.sever' WHERE aid = 2"));
        QVERIFY(exec(db, "INSERT INTO inters_data (uid, iid, type, aid, `date`, created) VALUES (1, 1, 1, 2, ?, 0)",
                     {midnight(day.addDays(1)) + 8 * 3600}));
        DialogAtten dialog(nullptr);
        dialog.setPersonDay(uint(m()), 1, 0, 0);
        QTableView *passages = dialog.form()->tableInters;
        dialog.on_butNextDay_clicked();
        QVERIFY(passages->model()->rowCount() >= 1);
        for (int c = 0; c < passages->model()->columnCount(); ++c)
            if (!passages->isColumnHidden(c))
                for (int r = 0; r < passages->model()->rowCount(); ++r) {
                    // The delegate's size hint is the width the cell needs to be read in full.
                    // Hidden columns are left out, since their width is not seen.
                    const int need = passages->itemDelegate()->sizeHint(QStyleOptionViewItem(), passages->model()->index(r, c)).width();
                    QVERIFY2(passages->columnWidth(c) >= need,
                             qPrintable(QStringLiteral("column %1: %2 < %3").arg(c).arg(passages->columnWidth(c)).arg(need)));
                }
        // The fixture's own passages were inserted without an aid, so this removes the added one
        // and leaves them. The short login goes back as well, since it is shared data.
        QVERIFY(exec(db, "DELETE FROM inters_data WHERE aid = 2"));
        QVERIFY(exec(db, "UPDATE admins SET login = 'ada' WHERE aid = 2"));
    }

    // Only the changed cell is written: the leave of 90000 s shown as "01:00" stays 90000.
    void manualChangeKeepsRawSeconds()
    {
        DialogAtten dialog(nullptr);
        dialog.setPersonDay(uint(m()), 1, 0, 0);
        // Three signals are told apart here: the request to recalculate the day, the notice of
        // changed data, and the recalculation of the days that follow. qOverload picks the form
        // with three arguments because calculateAttenFrom also exists with two.
        QSignalSpy requested(&dialog, &DialogAtten::recalculationRequested);
        QSignalSpy changed(&dialog, &DialogAtten::dataChanged);
        QSignalSpy later(&dialog, qOverload<uint, bool, uint>(&DialogAtten::calculateAttenFrom));
        // Column 5 is the worked time. Changing the item's text stands for an edit by the user and
        // is enough to enable the apply button; nothing is written before that button is used.
        dialog.dayRow()->item(0, 5)->setText(QStringLiteral("07:00"));
        QVERIFY(dialog.form()->butApplyManChanges->isEnabled());
        dialog.on_butApplyManChanges_clicked();
        QCOMPARE(scalar(db, "SELECT work FROM atten WHERE id = ?", {dayId}), qint64(25200));
        // The cell shows "01:00" for this value. Reading the text back would store 3600 and lose
        // the day the leave runs over, so an unchanged cell must not be written.
        QCOMPARE(scalar(db, "SELECT `leave` FROM atten WHERE id = ?", {dayId}), qint64(90000));
        QCOMPARE(scalar(db, "SELECT saldo FROM atten WHERE id = ?", {dayId}), qint64(30900));
        QCOMPARE(scalar(db, "SELECT man FROM atten WHERE id = ?", {dayId}), qint64(1));
        QCOMPARE(requested.count(), 1);
        QCOMPARE(changed.count(), 1);
        // The saldo text did not change: no recalculation of the following days.
        QCOMPARE(later.count(), 0);
        QVERIFY(dialog.chartMain()->chart()->overlay()->isOverlayVisible());

        // A locked day: nothing offered, nothing written.
        QVERIFY(exec(db, "UPDATE atten SET `lock` = 3 WHERE id = ?", {dayId}));
        // The lock was set directly in the database, so the dialog has to read the row again
        // before it can know about it.
        dialog.refreshData();
        QVERIFY(!dialog.form()->butApplyManChanges->isVisibleTo(&dialog));
        QVERIFY(dialog.chartMain()->readOnly);
        // The apply slot is called although its button is now hidden. This checks that the slot
        // itself refuses a locked day: the work stays at 25200 and no further recalculation is
        // requested.
        dialog.dayRow()->item(0, 5)->setText(QStringLiteral("06:00"));
        dialog.on_butApplyManChanges_clicked();
        QCOMPARE(scalar(db, "SELECT work FROM atten WHERE id = ?", {dayId}), qint64(25200));
        QCOMPARE(requested.count(), 1);
        // Takes back the lock and the manual mark, because later slots edit the same row. The
        // worked time stays at 25200 until forcedReasonsOnSeveralLines restores 59700.
        QVERIFY(exec(db, "UPDATE atten SET `lock` = 0, man = 0 WHERE id = ?", {dayId}));
    }

    // A day planned with the afternoon shift, the chart centred on it: the passages of its window
    // that belong to the next morning show their date, the day's own their time.
    void lateShiftWindowDatesTheNextMorning()
    {
        const QDate late(2024, 3, 20);
        // The next midnight is computed from the date and not by adding 86400, so the two bounds
        // fit the calendar day.
        const qint64 d = midnight(late), next = midnight(late.addDays(1));
        // The plan is shift 2, from 50400 (14:00) to 79200 (22:00), with a fund of 8 hours and no
        // flexible time outside the fixed hours.
        QVERIFY(exec(db, "INSERT INTO plan (uid, day, fond, fixed_entry, fixed_leave, flexi_entry, flexi_leave, shift, locked) "
                         "VALUES (1, ?, 28800, 50400, 79200, 50400, 79200, 2, 1)",
                     {d}));
        // An arrival at 14:05, a departure at 22:02 and an arrival at 06:00 the next morning. The
        // last belongs to the next calendar day but falls into the window centred on the late
        // shift.
        QVERIFY(exec(db, "INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (1, 1, 1, ?, 0), (1, 1, 0, ?, 0), "
                         "(1, 1, 1, ?, 0)",
                     {d + 14 * 3600 + 300, d + 22 * 3600 + 120, next + 6 * 3600}));
        // QCOMPARE and QVERIFY leave the function at the first failure. The guard removes the plan
        // and the passages on that path too, so a failure here does not spread to later slots.
        const auto clean = qScopeGuard([&] {
            exec(db, "DELETE FROM plan WHERE uid = 1 AND day = ?", {d});
            exec(db, "DELETE FROM inters_data WHERE `date` >= ? AND `date` < ?", {d, next + 86400});
        });
        DialogAtten dialog(nullptr);
        // Set before the day is loaded, so that the window is already centred when the passages
        // are listed.
        dialog.centerChartToShift = true;
        dialog.setPersonDay(uint(d), 1, 0, 0);
        QAbstractItemModel *passages = dialog.form()->tableInters->model();
        QStringList times;
        for (int r = 0; r < passages->rowCount(); ++r)
            times << passages->index(r, 3).data().toString();
        // The expected date is built with dateFormat(), as the display format is not what this
        // test is about. The two passages of the day itself carry no date.
        QCOMPARE(times, (QStringList{QStringLiteral("14:05"), QStringLiteral("22:02"),
                                     late.addDays(1).toString(dateFormat()) + QStringLiteral(" 06:00")}));
    }

    // A day of a month the closure set checked, approved, locked or blocked offers no edit, and
    // the dialog says the month's state and how it is corrected, in each language; the next day,
    // open, offers its edits and says nothing.
    void closedMonthSaysWhy_data()
    {
        // An empty language means the Slovak source texts with no translator installed; otherwise
        // it names the translation to load. The column "says" holds the part of the message that
        // names the state of the month.
        QTest::addColumn<int>("lock");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("says");
        QTest::newRow("checked") << 1 << QString() << QStringLiteral("v stave „skontrolované“");
        QTest::newRow("approved") << 2 << QString() << QStringLiteral("v stave „schválené“");
        QTest::newRow("locked") << 3 << QString() << QStringLiteral("v stave „zamknuté“");
        QTest::newRow("blocked") << 100 << QString() << QStringLiteral("v stave „blokované“");
        QTest::newRow("checked, English") << 1 << QStringLiteral("en") << QStringLiteral("set to \"checked\"");
        QTest::newRow("approved, German") << 2 << QStringLiteral("de") << QStringLiteral("den Status \"genehmigt\"");
    }

    void closedMonthSaysWhy()
    {
        QFETCH(int, lock);
        QFETCH(QString, language);
        QFETCH(QString, says);
        // The translator is declared before the guard that removes it. Locals are destroyed in
        // reverse order, so it is taken out of the application while it still exists, also when a
        // check fails.
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral("tarvo_%1").arg(language), QStringLiteral(":/translations")));
            // Installed before the dialog is built, so that texts set during construction are
            // translated as well.
            QCoreApplication::installTranslator(&translator);
        }
        const auto untranslate = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        QVERIFY(exec(db, "UPDATE atten SET `lock` = ? WHERE id = ?", {lock, dayId}));
        // Unlocks the shared day however the test ends; the next data row and later slots start
        // from an open day.
        const auto unlock = qScopeGuard([this] { exec(db, "UPDATE atten SET `lock` = 0 WHERE id = ?", {dayId}); });
        DialogAtten dialog(nullptr);
        dialog.setPersonDay(uint(m()), 1, 0, 0);
        const Ui::DialogAtten *ui = dialog.form();
        // The label is found by its object name among the dialog's children, so renaming it breaks
        // this lookup at run time and not at compile time.
        auto *note = dialog.findChild<QLabel *>(QStringLiteral("labClosure"));
        QVERIFY(note);
        // The loop needs one common type for all the buttons, hence the casts. The object name in
        // the failure text tells which button was still offered.
        for (QWidget *w : {static_cast<QWidget *>(ui->butAddEnt), static_cast<QWidget *>(ui->butEditEnt),
                           static_cast<QWidget *>(ui->butAccept), static_cast<QWidget *>(ui->butAddFullDayInter),
                           static_cast<QWidget *>(ui->butEditNote)})
            QVERIFY2(!w->isVisibleTo(&dialog), qPrintable(w->objectName()));
        // Hiding the buttons would not stop typing into the table, so the cells themselves have to
        // refuse editing too.
        QCOMPARE(ui->tableAtten->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(note->isVisibleTo(&dialog));
        QVERIFY2(note->text().contains(says), qPrintable(note->text()));
        // The message must also name the state the month has to be set to before it can be
        // corrected, in the same language as the rest.
        const QString open = language == QLatin1String("en") ? QStringLiteral("\"open\"")
                             : language == QLatin1String("de")  ? QStringLiteral("\"offen\"")
                                                               : QStringLiteral("„otvorené“");
        QVERIFY2(note->text().contains(open), qPrintable(note->text()));
        // Seen in the dialog: above the day, inside it.
        dialog.resize(1200, 720);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(note->isVisible());
        // Both positions are mapped into the dialog's coordinates, since the widgets may sit in
        // different parents. A smaller y means higher up.
        QVERIFY(note->mapTo(&dialog, QPoint(0, 0)).y() < ui->tableAtten->mapTo(&dialog, QPoint(0, 0)).y());
        // 12 March has no row with a lock. The note must go away and the buttons must come back in
        // the same dialog, with no new one opened.
        dialog.on_butNextDay_clicked();
        QVERIFY(!note->isVisibleTo(&dialog));
        QVERIFY(ui->butAddEnt->isVisibleTo(&dialog));
    }

    // A typed time is the wall clock of the chosen day, on 23- and 25-hour days too.
    void typedPassageTimes_data()
    {
        // The column "answer" is the button pressed in the question about the repeated hour. Zero
        // means that no answer is prepared, because the typed time occurs once on that day.
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("answer");
        QTest::newRow("ordinary") << QDate(2024, 3, 11) << "15:20" << "2024-03-11 15:20" << 0;
        QTest::newRow("spring, after the change") << QDate(2024, 3, 31) << "15:20" << "2024-03-31 15:20" << 0;
        QTest::newRow("autumn, after the change") << QDate(2024, 10, 27) << "15:20" << "2024-10-27 15:20" << 0;
        // On 27 October 2024 the clock in Bratislava goes back from 03:00 to 02:00, so 02:30 comes
        // twice. The answer No stands for the second one, in winter time.
        QTest::newRow("autumn, repeated hour, winter") << QDate(2024, 10, 27) << "02:30" << "2024-10-27 02:30"
                                                       << int(QMessageBox::No);
    }

    void typedPassageTimes()
    {
        QFETCH(QDate, date);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(int, answer);
        // Takes the place of real message boxes: it records what would be shown and answers from
        // the prepared list, so a box does not stop the test.
        RecordingUiServices ui;
        if (answer)
            ui.buttonAnswers << QMessageBox::StandardButton(answer);
        DialogAttenEditEnt dialog(1);
        // The first argument chooses a passage in inters_data; false, used in
        // negativeFundRefusesTheType, means an interval in atten_data. The second is the id of the
        // row to change, 0 for a new one, and the third the type. The time passed, 01:00, gives
        // the day; the clock time is typed below.
        dialog.initGUI(true, 0, 1, 1, int(midnight(date) + 3600), false);
        dialog.form()->editTime->setText(typed);
        dialog.on_butOK_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The highest id is the row that was just inserted.
        const qint64 t = scalar(db, "SELECT `date` FROM inters_data WHERE id = (SELECT MAX(id) FROM inters_data)");
        QCOMPARE(wallClock(t), stored);
        if (answer && QTimeZone::systemTimeZoneId() == "Europe/Bratislava") {
            // The second occurrence: an hour after the first one; the question names both.
            QCOMPARE(ui.messages.size(), 1);
            QCOMPARE(ui.messages.first().buttonTexts, (QStringList{QStringLiteral("Letný"), QStringLiteral("Zimný")}));
            // 9000 s is 02:30, and tsFromWallClock gives its first occurrence. The winter one
            // comes 3600 s later. The wall-clock comparison above cannot tell them apart, since
            // both read 02:30.
            QCOMPARE(t - tsFromWallClock(midnight(date), 9000), qint64(3600));
        }
    }

    // A passage is not written into a locked day: neither added (the passages screen's dialog with
    // its date, the day dialog's) nor moved out of one; the refusal names the day.
    void passagesKeepOffLockedDays()
    {
        QVERIFY(exec(db, "UPDATE atten SET `lock` = 2 WHERE id = ?", {dayId}));
        // Each refusal must leave this count as it is. It covers all passages, so a row written to
        // a wrong day would be noticed too.
        const qint64 before = scalar(db, "SELECT COUNT(*) FROM inters_data");
        RecordingUiServices boxes;
        const QString refusal = QStringLiteral("Deň %1 je uzamknutý, prístup nie je možné zapísať!\n\nPrístup zapíšte po "
                                               "odomknutí dochádzky v uzávierke.")
                                    .arg(tsToDateString(uint(m())));
        {
            // Passages -> Add: today first, then the locked day chosen.
            DialogAttenEditEnt dialog(1);
            // The dialog opens on today and the locked day is chosen afterwards. The lock
            // therefore has to be checked for the date that stands in the dialog on OK, not for
            // the one it was opened with.
            dialog.initGUI(true, 0, 1, 1, 0, true);
            dialog.form()->dateEdit->setDate(day);
            dialog.form()->editTime->setText(QStringLiteral("09:15"));
            dialog.on_butOK_clicked();
            QVERIFY(dialog.result() != int(QDialog::Accepted));
        }
        {
            // The day dialog's "Add access" on that day.
            DialogAttenEditEnt dialog(1);
            dialog.initGUI(true, 0, 1, 1, int(m() + 9 * 3600), false);
            dialog.on_butOK_clicked();
            QVERIFY(dialog.result() != int(QDialog::Accepted));
        }
        QCOMPARE(boxes.messages.size(), 2);
        for (const auto &box : boxes.messages) {
            QCOMPARE(box.icon, QMessageBox::Warning);
            QCOMPARE(box.text, refusal);
        }
        {
            // A passage of the locked day moved to the next day.
            const qint64 id = scalar(db, "SELECT MIN(id) FROM inters_data WHERE uid = 1 AND `date` >= ? AND `date` < ?",
                                     {m(), m() + 86400});
            DialogAttenEditEnt dialog(1);
            dialog.initGUI(true, uint(id), 1, 1, int(m() + 28500), true);
            // The target day is open, so a check of the new date alone would let this through.
            // Moving the passage would still change the locked day, as the old row would be
            // retired.
            dialog.form()->dateEdit->setDate(day.addDays(1));
            dialog.on_butOK_clicked();
            QVERIFY(dialog.result() != int(QDialog::Accepted));
            // The old passage is still valid. Retiring it and then refusing the new one would have
            // lost it.
            QCOMPARE(scalar(db, "SELECT del FROM inters_data WHERE id = ?", {id}), qint64(0));
            QCOMPARE(boxes.messages.size(), 3);
        }
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data"), before);
        // Unlocked again, the same passage is written.
        QVERIFY(exec(db, "UPDATE atten SET `lock` = 0 WHERE id = ?", {dayId}));
        // The same arguments as in the refused case above, with the lock removed. Success here
        // shows that the lock was the reason for the refusals.
        DialogAttenEditEnt dialog(1);
        dialog.initGUI(true, 0, 1, 1, int(m() + 9 * 3600), false);
        dialog.on_butOK_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data"), before + 1);
        // MySQL does not let DELETE read its own target table directly in a subquery. The inner
        // SELECT with the alias x makes a derived table, which it accepts. The count is back at
        // its old value afterwards.
        QVERIFY(exec(db, "DELETE FROM inters_data WHERE id = (SELECT id FROM (SELECT MAX(id) id FROM inters_data) x)"));

        // A lock check that cannot run writes nothing and says the database failed.
        boxes.clear();
        {
            DialogAttenEditEnt failing(1);
            // The dialog is filled while the table still exists, so the failure is limited to the
            // lock check behind OK.
            failing.initGUI(true, 0, 1, 1, int(m() + 9 * 3600), false);
            QVERIFY(exec(db, "RENAME TABLE atten TO atten_away"));
            failing.on_butOK_clicked();
            // Renamed back before the first check. A failing check leaves the function, and later
            // slots would then find no atten table.
            QVERIFY(exec(db, "RENAME TABLE atten_away TO atten"));
            QVERIFY(failing.result() != int(QDialog::Accepted));
        }
        QCOMPARE(boxes.messages.size(), 1);
        // The icon separates the two cases: a locked day is a warning, a check that could not be
        // made is a critical error. The text must also name the table, as the database error does.
        QCOMPARE(boxes.messages.first().icon, QMessageBox::Critical);
        QVERIFY2(boxes.messages.first().text.startsWith(
                     QStringLiteral("Nepodarilo sa overiť, či je deň %1 uzamknutý, prístup nebol zapísaný!")
                         .arg(tsToDateString(uint(m()))))
                     && boxes.messages.first().text.contains(QStringLiteral("atten")),
                 qPrintable(boxes.messages.first().text));
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data"), before);
    }

    // Manual intervals: begin and end are wall-clock times, also on clock-change days.
    void manualIntervals_data()
    {
        // The duration is elapsed time, while "from" and "to" are what the clock shows. On change
        // days the two differ by an hour.
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("begins");
        QTest::addColumn<int>("duration");
        // From 08:00 to 12:30 is 4.5 hours, 16200 s. In the next row the end is earlier than the
        // begin and is taken as the next morning, so 22:00 to 06:00 gives 28800 s.
        QTest::newRow("morning") << QDate(2024, 4, 8) << "08:00" << "12:30" << "2024-04-08 08:00" << 16200;
        QTest::newRow("over midnight") << QDate(2024, 4, 9) << "22:00" << "06:00" << "2024-04-09 22:00" << 28800;
        // At 02:00 on 31 March the clock jumps to 03:00, so midnight to noon lasts 11 hours, 39600
        // s. On 27 October an hour repeats and the same clock times span 13 hours, 46800 s.
        QTest::newRow("spring change") << QDate(2024, 3, 31) << "00:00" << "12:00" << "2024-03-31 00:00"
                                       << (bratislavaZone() ? 39600 : 43200);
        QTest::newRow("autumn change") << QDate(2024, 10, 27) << "00:00" << "12:00" << "2024-10-27 00:00"
                                       << (bratislavaZone() ? 46800 : 43200);
        // Both times lie after the change, so the duration is one plain hour. The row checks that
        // the begin is still 14:00 on the clock and not shifted by an hour.
        QTest::newRow("autumn, after the change") << QDate(2024, 10, 27) << "14:00" << "15:00" << "2024-10-27 14:00" << 3600;
    }

    void manualIntervals()
    {
        QFETCH(QDate, date);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, begins);
        QFETCH(int, duration);
        DialogAttenData dialog;
        // Here the person comes first and the day second, the other way round than in
        // DialogAtten::setPersonDay. Both are plain integers, so the compiler does not report a
        // mix-up.
        dialog.setPersonDay(1, uint(midnight(date)));
        dialog.form()->editTimeFrom->setText(from);
        dialog.form()->editTimeTo->setText(to);
        dialog.on_butOK_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Intervals entered by hand carry man = 1, so the highest such id is the one just saved.
        const qint64 id = scalar(db, "SELECT MAX(id) FROM atten_data WHERE man = 1");
        QCOMPARE(wallClock(scalar(db, "SELECT `from` FROM atten_data WHERE id = ?", {id})), begins);
        QCOMPARE(scalar(db, "SELECT duration FROM atten_data WHERE id = ?", {id}), qint64(duration));
    }

    // A dragged time is the wall clock of the day; stepping stays within the real day.
    void draggedPassage()
    {
        const QDate spring(2024, 3, 31);
        // 15 * 3600 + 1200 is 15:20 on the clock. Added to midnight as raw seconds it would read
        // 16:20 on this day, because an hour is skipped in the morning; tsFromWallClock takes care
        // of that.
        DialogAttenEditEntDnd dialog(1, 1, int(tsFromWallClock(midnight(spring), 15 * 3600 + 1200)));
        dialog.initTime();
        QCOMPARE(dialog.form()->editTime->text(), QStringLiteral("15:20"));
        dialog.shiftTime(60);
        QCOMPARE(dialog.form()->editTime->text(), QStringLiteral("15:21"));
        // This button saves the time as an arrival, which the type 1 below confirms.
        dialog.on_butPrichod_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(wallClock(scalar(db, "SELECT `date` FROM inters_data WHERE id = (SELECT MAX(id) FROM inters_data)")),
                 QStringLiteral("2024-03-31 15:21"));
        QCOMPARE(scalar(db, "SELECT type FROM inters_data WHERE id = (SELECT MAX(id) FROM inters_data)"), qint64(1));
        // A step past the end of the day stops at 23:59, and one far before its start stops at
        // 00:00. The date of the passage therefore cannot change by stepping.
        dialog.shiftTime(24 * 3600);
        QCOMPARE(dialog.form()->editTime->text(), QStringLiteral("23:59"));
        dialog.shiftTime(-48 * 3600);
        QCOMPARE(dialog.form()->editTime->text(), QStringLiteral("00:00"));
    }

    // One passage for two people on three days; not for people out of sight, not into locked days.
    void bulkPassages()
    {
        // Person 2 is going to be visible to the administrator, person 9 is not. Both are in the
        // same group and active, so visibility is what separates them.
        QVERIFY(exec(db, "INSERT INTO people (uid, pid, name, surname, gid, status) VALUES (2, 2, 'Bea', 'Biela', 1, 1), "
                         "(9, 9, 'Cyril', 'Cudzí', 1, 1)"));
        // A locked row for person 2 on 2 March. Person 1 has no lock on that day, so the day must
        // be left out for one person and kept for the other.
        QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, `lock`) VALUES (2, ?, 202403, 2, 6, 3)",
                     {midnight(QDate(2024, 3, 2))}));
        curAdmin.peopleUids = QStringLiteral("1,2");
        RecordingUiServices boxes;
        // One Yes for each of the two saves below.
        boxes.buttonAnswers << QMessageBox::Yes << QMessageBox::Yes;
        DialogMultipleAddEntrance dialog;
        dialog.setMonth(QDate(2024, 3, 1));
        auto *ui = dialog.form();
        // Persons 1 and 2. Person 9 is not offered at all, and the count for uid 9 further down
        // shows that nothing was written for that person either.
        QCOMPARE(ui->tableFreePeople->model()->rowCount(), 2);
        ui->tableFreePeople->selectAll();
        for (int row : {1, 30, 0}) // the 2nd, the 31st (after the spring change) and the 1st
            ui->listDays->selectionModel()->select(ui->listDays->model()->index(row, 0), QItemSelectionModel::Select);
        ui->comboType->setCurrentIndex(1);
        ui->editTime->setText(QStringLiteral("07:30"));
        QVERIFY(ui->butSave->isEnabled());
        const qint64 before = scalar(db, "SELECT COUNT(*) FROM inters_data");
        dialog.on_butSave_clicked();
        // 2 people x 3 days, less person 2's locked 2 March.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data") - before, qint64(5));
        QVERIFY(dialog.isSaved());
        QVERIFY(boxes.messages.last().text.startsWith(QStringLiteral("Zápis prístupov (5) bol úspešne dokončený")));
        // The 31st is the day of the spring change. The latest time must still read 07:30 there,
        // which midnight plus 27000 raw seconds would miss by an hour. The ending of the
        // description marks passages written by this dialog.
        QCOMPARE(wallClock(scalar(db, "SELECT MAX(`date`) FROM inters_data WHERE description LIKE '%(multiple add)'")),
                 QStringLiteral("2024-03-31 07:30"));
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 9"), qint64(0));
        // The same again adds nothing.
        dialog.on_butSave_clicked();
        // The count is still five above the start: passages that exist already are not written a
        // second time.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data") - before, qint64(5));
        curAdmin.peopleUids = QStringLiteral("1");
    }

    // The group filter of the bulk dialog: the all-row first, then the groups; a group narrows
    // the people, the all-row brings them back.
    void bulkPassagesByGroup()
    {
        QVERIFY(exec(db, "INSERT INTO `groups` (gid, name, flexi, shifts) VALUES (7, 'Sklad', 0, 1)"));
        QVERIFY(exec(db, "INSERT INTO people (uid, pid, name, surname, gid, status) VALUES (3, 3, 'Dan', 'Dlhý', 7, 1)"));
        // Person 2 from the previous test is out of sight again, so the list has exactly one
        // person of group 1 and one of the new group 7.
        curAdmin.peopleUids = QStringLiteral("1,3");
        DialogMultipleAddEntrance dialog;
        auto *ui = dialog.form();
        QCOMPARE(ui->comboGroup->itemText(0), QStringLiteral("- všetky -"));
        QCOMPARE(ui->tableFreePeople->model()->rowCount(), 2);
        const int sklad = ui->comboGroup->findText(QStringLiteral("Sklad"));
        // findText gives -1 when the group is missing, and row 0 is the row for all groups. A
        // value above zero rules out both.
        QVERIFY(sklad > 0);
        // QComboBox emits activated on a choice by the user and not when the index is set in code,
        // so the slot is called directly.
        dialog.on_comboGroup_activated(sklad);
        QCOMPARE(ui->tableFreePeople->model()->rowCount(), 1);
        QCOMPARE(ui->tableFreePeople->model()->index(0, 1).data().toString(), QStringLiteral("Dlhý Dan"));
        dialog.on_comboGroup_activated(0);
        QCOMPARE(ui->tableFreePeople->model()->rowCount(), 2);
        // The visible people are set back first, then the person and the group are removed, the
        // person before the group it refers to.
        curAdmin.peopleUids = QStringLiteral("1");
        QVERIFY(exec(db, "DELETE FROM people WHERE uid = 3"));
        QVERIFY(exec(db, "DELETE FROM `groups` WHERE gid = 7"));
    }

    // Time fields take times of day; the overtime fields take durations of many hours and a sign.
    void timeFieldsValidate()
    {
        DialogAttenEditEnt passage(1);
        passage.initGUI(true, 0, 1, 1, int(m() + 3600), false);
        DialogAttenEditEntDnd dragged(1, 1, int(m() + 3600));
        dragged.initTime();
        DialogAttenData interval;
        interval.setPersonDay(1, uint(m()));
        DialogMultipleAddEntrance bulk;
        DialogOvertime overtime;
        // Each field carries a name, so a failure says which dialog lets a wrong time through.
        const QList<QPair<const char *, QLineEdit *>> clock{{"passage", passage.form()->editTime},
                                                            {"dragged", dragged.form()->editTime},
                                                            {"interval from", interval.form()->editTimeFrom},
                                                            {"interval to", interval.form()->editTimeTo},
                                                            {"bulk", bulk.form()->editTime}};
        // validate takes its text and position by reference and may change them, hence the copy
        // and the local variable. A field with no validator counts as accepting everything, so it
        // fails on the 24:00 check below and does not slip past.
        const auto state = [](QLineEdit *edit, QString text) {
            int pos = text.size();
            return edit->validator() ? edit->validator()->validate(text, pos) : QValidator::Acceptable;
        };
        for (const auto &field : clock) {
            QVERIFY2(state(field.second, QStringLiteral("07:30")) == QValidator::Acceptable, field.first);
            QVERIFY2(state(field.second, QStringLiteral("23:59")) == QValidator::Acceptable, field.first);
            // Invalid and not Intermediate: a line edit does not take input its validator calls
            // invalid, so such a time cannot even be typed.
            QVERIFY2(state(field.second, QStringLiteral("24:00")) == QValidator::Invalid, field.first);
            QVERIFY2(state(field.second, QStringLiteral("07:75")) == QValidator::Invalid, field.first);
        }
        // These fields hold amounts and not times of day, so 130 hours and a minus sign are
        // accepted. Minutes above 59 are refused here as well.
        for (QLineEdit *edit : {overtime.form()->editSaldo, overtime.form()->editPay, overtime.form()->editCancel,
                                overtime.form()->editWTA}) {
            QCOMPARE(state(edit, QStringLiteral("130:15")), QValidator::Acceptable);
            QCOMPARE(state(edit, QStringLiteral("-00:15")), QValidator::Acceptable);
            QCOMPARE(state(edit, QStringLiteral("01:75")), QValidator::Invalid);
        }
    }

    // Overtime balancing keeps the sum.
    void overtimeBalancing()
    {
        DialogOvertime dialog;
        // Two hours of overtime, all of it in the saldo at first. What is paid, cancelled or moved
        // to the last field is taken from it, so the four parts keep adding up to 7200.
        dialog.setValues(7200, 0, 0, 0, QString());
        QCOMPARE(dialog.form()->editStatus->text(), QStringLiteral("02:00"));
        dialog.on_editPay_textEdited(QStringLiteral("01:30"));
        // Paying 01:30 takes 5400 from 7200 and leaves 1800.
        QCOMPARE(dialog.saldo(), 1800);
        dialog.on_editPay_editingFinished();
        dialog.on_editCancel_textEdited(QStringLiteral("00:45"));
        // Cancelling 00:45 takes another 2700: 1800 - 2700 = -900. The saldo may go below zero and
        // is then shown with its sign, "-00:15".
        QCOMPARE(dialog.saldo(), -900);
        QCOMPARE(dialog.form()->editSaldo->text(), QStringLiteral("-00:15"));
        QCOMPARE(dialog.changedMask(), 1 | 2);
        dialog.on_editCancel_editingFinished();
        // After the saldo was finished, a paid edit recomputes the cancelled part.
        dialog.on_editSaldo_editingFinished();
        dialog.on_editPay_textEdited(QStringLiteral("01:00"));
        // The saldo was the field finished last, so it stays at -900 and the cancelled part gives
        // way: 7200 - 3600 + 900 = 4500. The sum is still -900 + 3600 + 4500 + 0 = 7200.
        QCOMPARE(dialog.cancelled(), 7200 - 3600 - (-900));
        QCOMPARE(dialog.saldo() + dialog.paid() + dialog.cancelled() + dialog.wta(), 7200);
        // A value typed back to its start is no change.
        DialogOvertime back;
        back.setValues(3600, 0, 0, 0, QString());
        // The value leaves its start and returns before the edit is finished. The mask has to
        // compare with the starting values and not count edits.
        back.on_editWTA_textEdited(QStringLiteral("00:30"));
        back.on_editWTA_textEdited(QStringLiteral("00:00"));
        back.on_editWTA_editingFinished();
        QCOMPARE(back.changedMask(), 0);
        back.setAdvancedOvertime(false);
        QVERIFY(!back.form()->editWTA->isEnabled());
    }

    void readinessTimes_data()
    {
        QTest::addColumn<QStringList>("steps"); // field:text typed, or field! for a finished edit
        QTest::addColumn<uint>("begin");
        QTest::addColumn<uint>("end");
        QTest::addColumn<QString>("duration");
        // An end earlier than the begin lies on the next day and is counted on past 24 hours:
        // 06:00 becomes 86400 + 21600 = 108000.
        QTest::newRow("over midnight") << QStringList{"b:22:00", "b!", "e:06:00"} << 79200u << 108000u << "08:00";
        // Equal times mean a whole day and not an empty one: 28800 + 86400 = 115200.
        QTest::newRow("equal times") << QStringList{"b:08:00", "b!", "e:08:00"} << 28800u << 115200u << "24:00";
        // The missing end follows from the other two: 08:00 plus four hours is 12:00, 43200 s.
        QTest::newRow("begin and duration") << QStringList{"b:08:00", "b!", "d:04:00"} << 28800u << 43200u << "04:00";
        // Eight hours back from 06:00 would fall before midnight. The begin is held at 0 and the
        // typed duration stays as it is.
        QTest::newRow("end and duration") << QStringList{"e:06:00", "e!", "d:08:00"} << 0u << 21600u << "08:00";
        // The end of 00:00 is kept as 0 here and not counted into the next day, unlike in the
        // first row. No edit of the begin was finished in this one.
        QTest::newRow("end 00:00 stays") << QStringList{"b:10:00", "e:00:00"} << 36000u << 0u << "00:00";
    }

    void readinessTimes()
    {
        QFETCH(QStringList, steps);
        QFETCH(uint, begin);
        QFETCH(uint, end);
        QFETCH(QString, duration);
        DialogReadiness dialog;
        for (const QString &step : steps) {
            // The first character of a step names the field and the second says whether its edit
            // is finished or a text follows. The text starts at position 2, so "b:22:00" gives
            // "22:00".
            const QChar field = step.at(0);
            if (step.at(1) == QLatin1Char('!')) {
                field == QLatin1Char('b') ? dialog.on_editBegin_editingFinished()
                : field == QLatin1Char('e') ? dialog.on_editEnd_editingFinished() : dialog.on_editDurat_editingFinished();
                continue;
            }
            // setText does not emit textEdited, which a line edit sends for typing. The field is
            // therefore filled first and the matching slot is called by hand afterwards.
            const QString text = step.mid(2);
            (field == QLatin1Char('b') ? dialog.form()->editBegin
             : field == QLatin1Char('e') ? dialog.form()->editEnd : dialog.form()->editDurat)->setText(text);
            if (field == QLatin1Char('b'))
                dialog.on_editBegin_textEdited(text);
            else if (field == QLatin1Char('e'))
                dialog.on_editEnd_textEdited(text);
            else
                dialog.on_editDurat_textEdited(text);
        }
        dialog.on_editDurat_textChanged(QString());
        QCOMPARE(dialog.form()->editDurat->text(), duration);
        dialog.on_butOK_clicked();
        QCOMPARE(dialog.begin, begin);
        QCOMPARE(dialog.end, end);
    }

    // Accepting an unrecognised slice as the chosen type, with the forced reason.
    void acceptUnrecognisedSlice()
    {
        // Type 1000 marks a slice whose type was not recognised. This one lasts ten minutes from
        // 07:00.
        QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration) VALUES (1, 1000, ?, 600)", {m() + 7 * 3600}));
        const qint64 id = scalar(db, "SELECT id FROM atten_data WHERE iid = 1000");
        DialogAtten dialog(nullptr);
        dialog.setPersonDay(uint(m()), 1, 0, 0);
        QSignalSpy calculate(&dialog, qOverload<uint, bool, uint>(&DialogAtten::calculateAttenFrom));
        QAbstractItemModel *intervals = dialog.form()->tableAttenData->model();
        // The slice is found by the id in column 0, since its row depends on the order of the
        // model. Making it the current row is what enables the accept button.
        for (int row = 0; row < intervals->rowCount(); ++row)
            if (intervals->index(row, 0).data().toLongLong() == id)
                dialog.form()->tableAttenData->setCurrentIndex(intervals->index(row, 1));
        QVERIFY(dialog.form()->butAccept->isEnabled());
        // on_butAccept_clicked opens a dialog and waits for it, so nothing after that call could
        // answer it. The timer is started before and fires inside the waiting event loop, where it
        // finds the open dialog among the children and confirms it.
        QTimer::singleShot(0, &dialog, [&dialog]() {
            auto *accepted = dialog.findChild<DialogAcceptUnrecognized *>();
            QVERIFY(accepted);
            accepted->on_butOK_clicked();
        });
        dialog.on_butAccept_clicked();
        QCOMPARE(scalar(db, "SELECT man FROM atten_data WHERE id = ?", {id}), qint64(1));
        // The slice now has an ordinary type below 1000, so the type changed and not just the
        // manual mark.
        QVERIFY(scalar(db, "SELECT iid FROM atten_data WHERE id = ?", {id}) < 1000);
        QCOMPARE(calculate.count(), 1);
    }

    // A typed note is shown as typed, never taken for markup.
    void noteShownAsTyped()
    {
        // The text mixes bare angle brackets with a real tag. A label that guesses the format
        // could drop part of it or show it in bold.
        const QString typed = QStringLiteral("tlak <90 a >60, <b>udalosť</b>");
        QVERIFY(exec(db, "UPDATE atten SET note = ? WHERE id = ?", {typed, dayId}));
        {
            DialogAtten dialog(nullptr);
            dialog.setPersonDay(uint(m()), 1, 0, 0);
            QCOMPARE(dialog.form()->labNote->text(), typed);
            // QLabel decides by itself between plain and rich text unless a format is set, so the
            // text comparison alone would not prove what is drawn.
            QCOMPARE(dialog.form()->labNote->textFormat(), Qt::PlainText);
        }
        QVERIFY(exec(db, "UPDATE atten SET note = NULL WHERE id = ?", {dayId}));
    }

    // With forced notes both reasons are asked in a box of several lines that starts with the day's
    // note; an answer that keeps the note is refused for manual changes.
    void forcedReasonsOnSeveralLines()
    {
        // A global setting, so it acts on every dialog opened afterwards, until it is set back at
        // the end of the slot.
        GlobalSettings::variableSet(QStringLiteral("attendanceDetail.forceNote"), 1);
        QVERIFY(exec(db, "UPDATE atten SET note = 'ok' WHERE id = ?", {dayId}));
        QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration) VALUES (1, 1000, ?, 600)", {m() + 6 * 3600}));
        const qint64 slice = scalar(db, "SELECT MAX(id) FROM atten_data WHERE iid = 1000");
        RecordingUiServices boxes;
        DialogAtten dialog(nullptr);
        dialog.setPersonDay(uint(m()), 1, 0, 0);
        QCOMPARE(dialog.form()->labNote->text(), QStringLiteral("ok"));

        // Manual changes: the note itself is no reason, two lines are.
        boxes.textAnswers << QStringLiteral("ok") << QStringLiteral("Príchod opravený\npodľa knihy návštev");
        dialog.dayRow()->item(0, 5)->setText(QStringLiteral("07:30"));
        dialog.on_butApplyManChanges_clicked();
        // The first answer equals the existing note and is refused after one request. The button
        // stays enabled, so the typed change is kept and can be confirmed again with a real
        // reason.
        QCOMPARE(boxes.textRequests.size(), 1);
        QVERIFY(dialog.form()->butApplyManChanges->isEnabled());
        QCOMPARE(boxes.messages.last().text, QStringLiteral("Pre potvrdenie manuálnych úprav je povinné zapísať dôvod!"));
        dialog.on_butApplyManChanges_clicked();
        QCOMPARE(boxes.textRequests.size(), 2);
        for (const auto &asked : boxes.textRequests) {
            QVERIFY(asked.multiLine);
            QCOMPARE(asked.title, QStringLiteral("Potvrdiť manuálne úpravy"));
            QCOMPARE(asked.label, QStringLiteral("Zapíšte dôvod manuálnych úprav do poznámky"));
            // Both times the box starts with the stored note: the refused attempt has not changed
            // it.
            QCOMPARE(asked.text, QStringLiteral("ok"));
        }
        // 07:30 is 27000 s. The work is written together with the note, after the reason has been
        // accepted.
        QCOMPARE(scalar(db, "SELECT work FROM atten WHERE id = ?", {dayId}), qint64(27000));
        QCOMPARE(noteOf(db, dayId), QStringLiteral("Príchod opravený\npodľa knihy návštev"));

        // Accepting a slice whose own reason is too short: the box starts with the day's note.
        QVERIFY(exec(db, "UPDATE atten SET note = 'ok', man = 0 WHERE id = ?", {dayId}));
        // The note and the manual mark were reset in the database, and the box for the second part
        // must start from the current note.
        dialog.refreshData();
        QAbstractItemModel *intervals = dialog.form()->tableAttenData->model();
        for (int row = 0; row < intervals->rowCount(); ++row)
            if (intervals->index(row, 0).data().toLongLong() == slice)
                dialog.form()->tableAttenData->setCurrentIndex(intervals->index(row, 1));
        QVERIFY(dialog.form()->butAccept->isEnabled());
        // No reason is typed in the accept dialog, so its confirmation leads to this box. The
        // answer has to be queued before the slice is accepted.
        boxes.textAnswers << QStringLiteral("Služobná porada\nschválil vedúci");
        QTimer::singleShot(0, &dialog, [&dialog]() {
            auto *accepted = dialog.findChild<DialogAcceptUnrecognized *>();
            QVERIFY(accepted);
            accepted->on_butOK_clicked();
        });
        dialog.on_butAccept_clicked();
        QCOMPARE(boxes.textRequests.size(), 3);
        QVERIFY(boxes.textRequests.last().multiLine);
        QCOMPARE(boxes.textRequests.last().title, QStringLiteral("Dôvod uznania"));
        QCOMPARE(boxes.textRequests.last().text, QStringLiteral("ok"));
        QCOMPARE(scalar(db, "SELECT man FROM atten_data WHERE id = ?", {slice}), qint64(1));
        QCOMPARE(noteOf(db, dayId), QStringLiteral("Služobná porada\nschválil vedúci"));

        // Without this, later slots would be asked for reasons they have no answers for.
        GlobalSettings::variableSet(QStringLiteral("attendanceDetail.forceNote"), 0);
        // Brings the row back to the fixture's work of 59700 and takes away the note and the
        // manual mark; the slice goes with the next statement.
        QVERIFY(exec(db, "UPDATE atten SET note = '', man = 0, work = 59700 WHERE id = ?", {dayId}));
        QVERIFY(exec(db, "DELETE FROM atten_data WHERE id = ?", {slice}));
    }

    // The planned shift from the day's menu: plan row and day mark together; the checked mark.
    void plannedShiftAndCheckedMark()
    {
        // Shift 2 runs from 21600 (06:00) to 50400 (14:00) with a fund of 27000 (07:30) and no
        // flexible times. The menu text below shows these numbers, the unset flexible ones as
        // 00:00.
        QVERIFY(exec(db, "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, break_auto, break_len) VALUES (1, 2, 0, 27000, 0, 0, 21600, 50400, 0, 0)"));
        // The group's number of shifts decides how many entries the menu offers, so the shift row
        // alone would not be enough.
        QVERIFY(exec(db, "UPDATE `groups` SET shifts = 2 WHERE gid = 1"));
        // Starts from a mark other than the -1 expected later, so the change can be seen.
        QVERIFY(exec(db, "UPDATE atten SET ok = 2 WHERE id = ?", {dayId}));
        RecordingUiServices boxes;
        boxes.buttonAnswers << QMessageBox::Yes;
        DialogAtten dialog(nullptr);
        dialog.setPersonDay(uint(m()), 1, 0, 0);
        QSignalSpy calculate(&dialog, qOverload<uint, bool, uint>(&DialogAtten::calculateAttenFrom));
        const QList<QAction *> actions = dialog.shifts()->actions();
        QCOMPARE(actions.size(), 2);
        QVERIFY(actions.at(0)->isChecked());
        QCOMPARE(actions.at(1)->text(), QStringLiteral("Zmena 2 [00:00 [06:00 - 14:00] 00:00]  07:30"));
        actions.at(1)->trigger();
        QCOMPARE(boxes.messages.size(), 1);
        // The chosen shift is stored as a valid, locked plan row. The conditions leave out the
        // retired row of the same day, which still exists.
        QCOMPARE(scalar(db, "SELECT shift FROM plan WHERE uid = 1 AND day = ? AND del = 0 AND locked = 1", {m()}), qint64(2));
        // The value -1 marks the day as waiting for recalculation. It has to come with the plan
        // row, or the day would keep results of the old shift.
        QCOMPARE(scalar(db, "SELECT ok FROM atten WHERE id = ?", {dayId}), qint64(-1));
        QCOMPARE(calculate.count(), 1);
        QCOMPARE(dialog.dayPlan().shift, quint8(2));

        // The name setDayChecked belongs both to a method without arguments and to a signal with a
        // text, so the overload must be named. The signal carries the day's id as text, and the
        // dialog closes as accepted.
        QSignalSpy checked(&dialog, qOverload<QString>(&DialogAtten::setDayChecked));
        dialog.setDayChecked();
        QCOMPARE(checked.first().first().toString(), QString::number(dayId));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Removes just the valid plan row and leaves the fixture's retired one.
        QVERIFY(exec(db, "DELETE FROM plan WHERE uid = 1 AND day = ? AND del = 0", {m()}));
        QVERIFY(exec(db, "UPDATE atten SET ok = 1 WHERE id = ?", {dayId}));
    }

    // A planned shift whose commit fails is neither shown nor recalculated.
    void plannedShiftNotCommitted()
    {
        // The previous slot leaves its shift row behind. IGNORE skips the duplicate in a full run
        // and still creates the row when this slot runs alone.
        QVERIFY(exec(db, "INSERT IGNORE INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, break_auto, break_len) VALUES (1, 2, 0, 27000, 0, 0, 21600, 50400, 0, 0)"));
        QVERIFY(exec(db, "UPDATE `groups` SET shifts = 2 WHERE gid = 1"));
        // The check below expects exactly ok 1 and shift 1, and the previous slot planned another
        // shift for this day.
        QVERIFY(exec(db, "UPDATE atten SET shift = 1 WHERE id = ?", {dayId}));
        RecordingUiServices boxes;
        boxes.buttonAnswers << QMessageBox::Yes;
        DialogAtten dialog(nullptr);
        dialog.setPersonDay(uint(m()), 1, 0, 0);
        QSignalSpy calculate(&dialog, qOverload<uint, bool, uint>(&DialogAtten::calculateAttenFrom));
        const quint8 shown = dialog.dayPlan().shift;
        {
            // Commits fail while this object lives. The block ends before the results are read,
            // and isActive makes sure that the failure was really set up, since a commit that went
            // through would test nothing.
            TestDb::CommitBlocker blocker(db);
            QVERIFY2(blocker.isActive(), qPrintable(TestDb::lastError()));
            dialog.shifts()->actions().at(1)->trigger();
        }
        QCOMPARE(boxes.messages.size(), 1);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 1 AND day = ? AND del = 0", {m()}), qint64(0));
        // Two columns are checked in one number: ok 1 and shift 1 give 11. With the new shift and
        // the recalculation mark it would be -1 * 10 + 2 = -8.
        QCOMPARE(scalar(db, "SELECT ok * 10 + shift FROM atten WHERE id = ?", {dayId}), qint64(11));
        QCOMPARE(calculate.count(), 0);
        QCOMPARE(dialog.dayPlan().shift, shown);

        // A transaction that cannot start runs no statement: an open XA transaction refuses
        // START TRANSACTION and would take the statements, committed here afterwards.
        boxes.buttonAnswers << QMessageBox::Yes;
        // The statements between XA START and XA END belong to the XA transaction. Committing it
        // afterwards keeps whatever ran in between, so a statement sent despite the failed start
        // would show up in the checks below.
        QVERIFY(exec(db, "XA START 'tarvo-shift'"));
        dialog.shifts()->actions().at(1)->trigger();
        QVERIFY(exec(db, "XA END 'tarvo-shift'"));
        QVERIFY(exec(db, "XA COMMIT 'tarvo-shift' ONE PHASE"));
        QCOMPARE(boxes.messages.size(), 2);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 1 AND day = ? AND del = 0", {m()}), qint64(0));
        QCOMPARE(scalar(db, "SELECT ok * 10 + shift FROM atten WHERE id = ?", {dayId}), qint64(11));
        QCOMPARE(calculate.count(), 0);
        QCOMPARE(dialog.dayPlan().shift, shown);
    }

    // The day's open and approved requests, in the table and on the chart.
    void requestsOfTheDay()
    {
        QVERIFY(exec(db, "INSERT INTO requests (type, status, uid, `from`, `to`, iid, created) VALUES "
                         "(1, 'A', 1, ?, ?, 8, 0), (20, 'N', 1, ?, ?, 8, 0), (1, 'D', 1, ?, ?, 8, 0)",
                     {m() - 86400, m() + 86400, m() + 9 * 3600, m() + 10 * 3600, m(), m()}));
        // The administrator handles person 1's requests.
        QVERIFY(exec(db, "INSERT INTO admins_people (aid, uid, request) VALUES (2, 1, 1)"));
        DialogAtten dialog(nullptr);
        dialog.setPersonDay(uint(m()), 1, 0, 0);
        // The approved and the new request are listed, while the third one, with the status D for
        // denied, is left out.
        QCOMPARE(dialog.form()->tableRequests->model()->rowCount(), 2);
        QVERIFY(dialog.form()->panelRequests->isVisibleTo(&dialog));
        const auto &bars = dialog.chartMain()->chart()->requestBars();
        QCOMPARE(bars.size(), 2);
        // The request runs over three days and is cut to the shown one. Its last second is 86399,
        // and 86399 / 60 in whole numbers is 1439 minutes, not 1440.
        QCOMPARE(bars.at(0)->barWidth(), 86399 / 60);
        // 09:00 is 540 minutes after midnight plus the margin of 10; one hour is 60 pixels wide.
        QCOMPARE(bars.at(1)->barLeft(), 10 + 540);
        QCOMPARE(bars.at(1)->barWidth(), 60);
        QVERIFY(exec(db, "DELETE FROM requests"));
        QVERIFY(exec(db, "DELETE FROM admins_people"));
    }

    // A read-only administrator (status 1) decides nothing from the menu: its entries are offered
    // disabled with the reason, and a decision asked for anyway writes nothing and says why.
    void requestMenuOfAReadOnlyAdministrator()
    {
        QVERIFY(exec(db, "INSERT INTO requests (type, status, uid, `from`, `to`, iid, created) VALUES (1, 'N', 1, ?, ?, 8, 0)",
                     {m(), m() + 86399}));
        QVERIFY(exec(db, "INSERT INTO admins_people (aid, uid, request) VALUES (2, 1, 1)"));
        QVERIFY(exec(db, "UPDATE admins SET status = 1 WHERE aid = 2"));
        // The status is changed in both places, the administrator's row and the global of the
        // running session, so that they agree whichever one is asked. Both are set back at the
        // end.
        curAdmin.status = 1;
        const qint64 rid = scalar(db, "SELECT MAX(rid) FROM requests");
        DialogAtten dialog(nullptr);
        dialog.setPersonDay(uint(m()), 1, 0, 0);
        QTableView *table = dialog.form()->tableRequests;
        table->setCurrentIndex(table->model()->index(0, 1));
        // Sends the signal a right click would send, for the row that was made current just
        // before.
        emit table->customContextMenuRequested(QPoint(5, 5));
        QMenu *menu = dialog.requests();
        QTRY_VERIFY(menu->isVisible());
        for (QAction *a : menu->actions()) {
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
            QVERIFY2(a->toolTip().contains(QStringLiteral("len právo na čítanie")), qPrintable(a->toolTip()));
        }
        menu->hide();
        RecordingUiServices ui;
        ui.buttonAnswers = {QMessageBox::Yes};
        // Calls the slot behind the disabled menu entry. The right has to be checked there too,
        // not just shown in the menu.
        dialog.acceptRequestClicked();
        QCOMPARE(ui.messages.size(), 1);
        QVERIFY2(ui.messages.first().text.contains(QStringLiteral("len právo na čítanie")), qPrintable(ui.messages.first().text));
        QCOMPARE(scalar(db, "SELECT status = 'N' FROM requests WHERE rid = ?", {rid}), qint64(1));
        // Approving would write an interval linked to the request, so none may exist after the
        // refusal.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_data WHERE request = ?", {rid}), qint64(0));
        QVERIFY(exec(db, "UPDATE admins SET status = 2 WHERE aid = 2"));
        curAdmin.status = 2;
        QVERIFY(exec(db, "DELETE FROM requests"));
        QVERIFY(exec(db, "DELETE FROM admins_people"));
    }

    // A new request of the day is approved, denied or cancelled from the table's menu; a closed
    // one gets no menu. The dialog takes the main window's width less 20, at most 1500, and never
    // more than its screen's free width (the offscreen screen is 800 pixels wide).
    void closingRequestsOfTheDay()
    {
        QVERIFY(exec(db, "INSERT INTO requests (type, status, uid, `from`, `to`, iid, created) VALUES "
                         "(1, 'A', 1, ?, ?, 8, 0), (20, 'N', 1, ?, ?, 8, 0), (21, 'N', 1, ?, ?, 8, 0)",
                     {m(), m() + 86399, m() + 9 * 3600, m() + 10 * 3600, m() + 13 * 3600, m() + 14 * 3600}));
        QVERIFY(exec(db, "INSERT INTO admins_people (aid, uid, request) VALUES (2, 1, 1)"));
        // Earlier slots delete their requests, so the smallest id is the first of the three just
        // inserted. The others follow as first + 1 (09:00 to 10:00) and first + 2 (13:00 to
        // 14:00).
        const qint64 first = scalar(db, "SELECT MIN(rid) FROM requests");
        QMainWindow main;
        main.resize(1200, 700);
        DialogAtten dialog(nullptr, &main);
        dialog.setPersonDay(uint(m()), 1, 0, 0);
        const int screen = main.screen()->availableGeometry().width();
        // 1200 less 20 is 1180, but on a screen 800 pixels wide the result is 800. The wide window
        // would give 1780, which the upper limit cuts to 1500 before the screen is taken into
        // account.
        QCOMPARE(dialog.width(), qMin(1180, screen));
        main.resize(1800, 700);
        DialogAtten wide(nullptr, &main);
        wide.setPersonDay(uint(m()), 1, 0, 0);
        QCOMPARE(wide.width(), qMin(1500, screen));

        QMenu *menu = dialog.requests();
        QVERIFY(menu);
        QStringList texts;
        for (QAction *a : menu->actions())
            texts << a->text();
        // The order matters below, where the entry at position 1 is triggered to deny the request.
        QCOMPARE(texts, (QStringList{"Potvrdiť", "Zamietnuť", "Stornovať"}));
        QTableView *table = dialog.form()->tableRequests;
        QCOMPARE(table->contextMenuPolicy(), Qt::CustomContextMenu);
        const auto selectRid = [&](qint64 rid) {
            for (int r = 0; r < table->model()->rowCount(); ++r)
                if (table->model()->index(r, 0).data().toLongLong() == rid)
                    table->setCurrentIndex(table->model()->index(r, 1));
        };
        selectRid(first);
        emit table->customContextMenuRequested(QPoint(5, 5));
        // The first request is approved already, so nothing is left to decide about it and no menu
        // opens.
        QVERIFY(!menu->isVisible());
        selectRid(first + 1);
        emit table->customContextMenuRequested(QPoint(5, 5));
        QTRY_VERIFY(menu->isVisible());
        // TARVO_REQUEST_SCREENSHOT=<file> renders the whole screen with the open menu into that file.
        const QString shot = qEnvironmentVariable("TARVO_REQUEST_SCREENSHOT");
        // Happens just when the variable is set, so an ordinary run skips it. The short wait gives
        // the menu time to be painted before the screen is taken.
        if (!shot.isEmpty()) {
            dialog.show();
            QCoreApplication::processEvents();
            menu->popup(table->viewport()->mapToGlobal(table->visualRect(table->currentIndex()).center()));
            QTest::qWait(200);
            QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(shot));
            dialog.hide();
        }
        menu->hide();

        // Only approving (or cancelling) writes attendance: then the opener recalculates the
        // person from the request's first day, through either form of the signal.
        QSignalSpy calculate(&dialog, qOverload<uint, bool, uint>(&DialogAtten::calculateAttenFrom));
        QSignalSpy calculateShort(&dialog, qOverload<uint, bool>(&DialogAtten::calculateAttenFrom));

        // Denial: confirmed first, then a statement is required.
        RecordingUiServices ui;
        // Yes answers the question, Ok closes the warning about the missing statement. The two
        // statements follow the same course: the empty one is refused, the second accepted.
        ui.buttonAnswers = {QMessageBox::Yes, QMessageBox::Ok};
        QStringList statements{QString(), QStringLiteral("Nie")};
        QTimer answer;
        // The closing dialog blocks the trigger call and has to be answered twice, so a repeating
        // timer is used where a single shot would not be enough. A tick does nothing while another
        // window or none is active, or when the statements are used up.
        connect(&answer, &QTimer::timeout, [&statements]() {
            auto *d = qobject_cast<DialogCloseRequest *>(QApplication::activeModalWidget());
            if (!d || statements.isEmpty())
                return;
            d->findChild<QPlainTextEdit *>(QStringLiteral("statementText"))->setPlainText(statements.takeFirst());
            d->findChild<QPushButton *>(QStringLiteral("butPotvrdit"))->click();
        });
        answer.start(20);
        menu->actions().at(1)->trigger();
        QVERIFY(statements.isEmpty());
        // The question, the refusal of the empty statement and the final confirmation, in that
        // order.
        QCOMPARE(ui.messages.size(), 3);
        QCOMPARE(ui.messages.at(0).text, QStringLiteral("Naozaj si prajete zamietnuť žiadanku?\n\nTáto operácia je nevratná!"));
        QCOMPARE(ui.messages.at(0).title, QStringLiteral("Zamietnuť žiadanku"));
        QCOMPARE(ui.messages.at(1).text, QStringLiteral("Žiadanku nieje možné zamietnuť bez vyjadrenia!"));
        QCOMPARE(ui.messages.at(2).text, QStringLiteral("Žiadanka bola zamietnutá."));
        QCOMPARE(scalar(db, "SELECT status = 'D' FROM requests WHERE rid = ?", {first + 1}), qint64(1));
        // The denied request has left the list of three. Denying writes no attendance, so no
        // recalculation is asked for.
        QCOMPARE(table->model()->rowCount(), 2);
        QCOMPARE(calculate.count(), 0);

        // Approval without a statement; a "No" to the question leaves the request open.
        selectRid(first + 2);
        ui.messages.clear();
        ui.buttonAnswers = {QMessageBox::No};
        dialog.acceptRequestClicked();
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(scalar(db, "SELECT status = 'N' FROM requests WHERE rid = ?", {first + 2}), qint64(1));
        ui.buttonAnswers = {QMessageBox::Yes};
        // Approval goes through with an empty statement, unlike denial.
        statements = QStringList{QString()};
        dialog.acceptRequestClicked();
        QCOMPARE(ui.messages.last().text, QStringLiteral("Žiadanka bola potvrdená."));
        QCOMPARE(scalar(db, "SELECT status = 'A' FROM requests WHERE rid = ?", {first + 2}), qint64(1));
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_data WHERE request = ?", {first + 2}), qint64(1));
        QCOMPARE(table->model()->rowCount(), 2);
        QCOMPARE(calculate.count(), 1);
        // The request starts at 13:00, but the signal carries the midnight of that day, because
        // recalculation works on whole days. The last argument is the person's uid.
        QCOMPARE(calculate.last(), (QVariantList{uint(m()), true, 1u}));
        QCOMPARE(calculateShort.count(), 1);

        // A request closed meanwhile is refused and the list is reloaded.
        selectRid(first);
        ui.messages.clear();
        // This request was approved from the start, so cancelling from the slot meets one that is
        // already closed.
        dialog.stornoRequestClicked();
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages.first().text, QStringLiteral("Žiadanku nieje možné stornovať - už je uzavretá!"));
        answer.stop();
        // Removes the interval written by the approval. Intervals of the fixture have no request
        // and stay.
        QVERIFY(exec(db, "DELETE FROM atten_data WHERE request IS NOT NULL"));
        QVERIFY(exec(db, "DELETE FROM requests"));
        QVERIFY(exec(db, "DELETE FROM admins_people"));
    }

    // Changing a passage retires the old row and inserts the new one.
    void changedPassageKeepsHistory()
    {
        // The fixture's arrival at 07:55. The row is looked up by its time, and del = 0 makes sure
        // that it is still valid.
        const qint64 old = scalar(db, "SELECT id FROM inters_data WHERE uid = 1 AND `date` = ? AND del = 0", {m() + 28500});
        DialogAttenEditEnt dialog(1);
        dialog.initGUI(true, uint(old), 1, 1, int(m() + 28500), false);
        QCOMPARE(dialog.form()->editTime->text(), QStringLiteral("07:55"));
        dialog.form()->editTime->setText(QStringLiteral("07:45"));
        dialog.on_butOK_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(scalar(db, "SELECT del FROM inters_data WHERE id = ?", {old}), qint64(1));
        // The retired row names the administrator who changed it, so the history shows who did it
        // as well as what was there.
        QCOMPARE(scalar(db, "SELECT aid FROM inters_data WHERE id = ?", {old}), qint64(2));
        // 07:45 is 27900 s. The new row keeps the direction of the old one, type 1.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 1 AND `date` = ? AND del = 0 AND type = 1",
                        {m() + 27900}),
                 qint64(1));
    }

    // A person whose branch takes requestable types only through requests: the passage is
    // refused, and the refusal names the person as the people list shows it.
    void requestOnlyBranchRefusesThePassage()
    {
        // The refusal takes two settings: the branch of the person accepts such types through
        // requests only, and type 3 is marked as one that can be requested.
        QVERIFY(exec(db, "INSERT INTO branches (bid, name, onlyRequest) VALUES (7, 'Žiadanky', 1)"));
        QVERIFY(exec(db, "UPDATE people SET bid = 7 WHERE uid = 1"));
        QVERIFY(exec(db, "UPDATE inters SET request = 1 WHERE iid = 3"));
        RecordingUiServices ui;
        const qint64 before = scalar(db, "SELECT COUNT(*) FROM inters_data");
        DialogAttenEditEnt dialog(1);
        dialog.initGUI(true, 0, 3, 1, int(m() + 36000), false);
        // Makes sure that the type is found in the list, so that the refusal below is not caused
        // by an empty choice.
        QCOMPARE(dialog.form()->comboInterrupt->currentIndex() >= 0, true);
        dialog.on_butOK_clicked();
        QCOMPARE(ui.messages.size(), 1);
        QVERIFY2(ui.messages.first().text.startsWith(QStringLiteral("Nieje možné zapísať prístup ")),
                 qPrintable(ui.messages.first().text));
        QVERIFY2(ui.messages.first().text.contains(QStringLiteral("zamestnancovi Nová Ada")),
                 qPrintable(ui.messages.first().text));
        QVERIFY(ui.messages.first().text.endsWith(QStringLiteral("\n(prístup je povolené zapísať len cez žiadanky)")));
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data"), before);
        QVERIFY(dialog.result() != int(QDialog::Accepted));
        QVERIFY(exec(db, "UPDATE inters SET request = 0 WHERE iid = 3"));
        QVERIFY(exec(db, "UPDATE people SET bid = NULL WHERE uid = 1"));
        QVERIFY(exec(db, "DELETE FROM branches WHERE bid = 7"));
    }

    void negativeFundRefusesTheType()
    {
        // The fund of type 8 must not go below zero. The flag stays set after this slot, and
        // wholeDayInterruption, which expects a refusal at a balance of -1, does not set it
        // itself.
        QVERIFY(exec(db, "UPDATE funds SET noNegative = 1 WHERE iid = 8"));
        const qint64 interval = scalar(db, "SELECT id FROM atten_data WHERE uid = 1 AND iid = 8");
        // The interval is turned into type 1 first, so that changing it to type 8 is a real
        // change. A refusal must leave the 1 in place.
        QVERIFY(exec(db, "UPDATE atten_data SET iid = 1 WHERE id = ?", {interval}));
        BalanceFunds funds;
        funds.balance = -60;
        RecordingUiServices ui;
        DialogAttenEditEnt dialog(1);
        dialog.setFundsRepo(&funds);
        // False opens an interval and not a passage. Direction and time are given as -1, since
        // changing the type needs neither.
        dialog.initGUI(false, uint(interval), 8, -1, -1, false);
        dialog.on_butOK_clicked();
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages.first().text, QStringLiteral("Prerušenie nemôže byť upravené - stav fondu nemôže byť záporný!"));
        QCOMPARE(scalar(db, "SELECT iid FROM atten_data WHERE id = ?", {interval}), qint64(1));
        // Without a repository the check cannot run: refused as well.
        DialogAttenEditEnt blind(1);
        blind.initGUI(false, uint(interval), 8, -1, -1, false);
        blind.on_butOK_clicked();
        QCOMPARE(ui.messages.last().text, QStringLiteral("Overenie záporného stavu fondu zlyhalo - prerušenie nemože byť upravené!"));
        // A balance of exactly zero is not negative, so the change goes through. This is the limit
        // between refusal and acceptance.
        funds.balance = 0;
        DialogAttenEditEnt allowed(1);
        allowed.setFundsRepo(&funds);
        allowed.initGUI(false, uint(interval), 8, -1, -1, false);
        allowed.on_butOK_clicked();
        QCOMPARE(scalar(db, "SELECT iid FROM atten_data WHERE id = ?", {interval}), qint64(8));
        QCOMPARE(scalar(db, "SELECT man FROM atten_data WHERE id = ?", {interval}), qint64(1));
    }

    void wholeDayListsTheEditedWeekday()
    {
        QMap<QString, ShiftRecord> shifts;
        // The two weekdays get different entry times, 01:00 for Monday and 03:00 for Wednesday, so
        // the text in the list shows which record was taken. The keys have the form shift_weekday,
        // for example "1_3".
        for (quint8 dow : {1, 3}) {
            ShiftRecord s;
            s.shift = 1;
            s.dow = dow;
            s.fixed_entry = dow * 3600;
            s.fixed_leave = 57600;
            s.fond = 28800;
            shifts.insert(QStringLiteral("1_%1").arg(dow), s);
        }
        DialogAllDayInter dialog;
        dialog.initGUI(shifts, true, 4, 1, uint(m()));
        // The edited day is a Monday, so the Wednesday record with the same shift number must not
        // be offered.
        QCOMPARE(dialog.form()->comboShift->count(), 1);
        QCOMPARE(dialog.form()->comboShift->itemText(0), QStringLiteral("1 (01:00 - 16:00)  08:00"));
        QVERIFY(!dialog.form()->comboShift->isEnabled());
        dialog.on_butOK_clicked();
        QCOMPARE(dialog.shift().dow, quint8(1));
    }

    // The plan row and the interval of a whole-day interruption, or nothing when the fund refuses.
    void wholeDayInterruption()
    {
        // A day without an attendance row. The interruption has to work on such a day too.
        const QDate tuesday = day.addDays(1);
        BalanceFunds funds;
        funds.balance = -1;
        RecordingUiServices boxes;
        DialogAtten dialog(&funds);
        dialog.setPersonDay(uint(midnight(tuesday)), 1, 0, 0);
        QSignalSpy calculate(&dialog, qOverload<uint, bool, uint>(&DialogAtten::calculateAttenFrom));
        // Finds the open whole-day dialog, chooses type 8 by the id in column 1 and confirms. The
        // search stops at the first match. deleteLater removes the dialog once its own code has
        // returned, so that the next findChild does not get the finished one.
        const auto chooseLeave = [&dialog]() {
            auto *whole = dialog.findChild<DialogAllDayInter *>();
            QVERIFY(whole);
            QAbstractItemModel *types = whole->form()->comboInterrupt->model();
            int row = -1;
            for (int r = 0; r < types->rowCount() && row < 0; ++r)
                if (types->index(r, 1).data().toUInt() == 8)
                    row = r;
            QVERIFY(row >= 0);
            whole->form()->comboInterrupt->setCurrentIndex(row);
            whole->on_butOK_clicked();
            whole->deleteLater();
        };
        // Has to be queued before the slot below, which waits in the dialog until this answer
        // arrives.
        QTimer::singleShot(0, &dialog, chooseLeave);
        dialog.on_butAddFullDayInter_clicked();
        QCOMPARE(boxes.messages.size(), 1);
        QCOMPARE(boxes.messages.first().text,
                 QStringLiteral("Celodenné prerušenie nemôže byť vytvorené - stav fondu nemôže byť záporný!"));
        // The refusal leaves no interval behind and asks for no recalculation.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_data WHERE `from` >= ? AND `from` < ?",
                        {midnight(tuesday), midnight(tuesday.addDays(1))}),
                 qint64(0));
        QCOMPARE(calculate.count(), 0);

        funds.balance = 0;
        QTimer::singleShot(0, &dialog, chooseLeave);
        dialog.on_butAddFullDayInter_clicked();
        // Fund 8 h centred in the fixed 08:00 - 16:30: from 08:15.
        QCOMPARE(scalar(db, "SELECT duration FROM atten_data WHERE iid = 8 AND man = 1 AND `from` = ?",
                        {midnight(tuesday) + 29700}),
                 qint64(28800));
        // The shift used is stored as a locked plan, so the day keeps the hours the interruption
        // was measured against.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 1 AND day = ? AND locked = 1 AND shift = 1",
                        {midnight(tuesday)}),
                 qint64(1));
        QCOMPARE(calculate.count(), 1);
        QCOMPARE(calculate.first().at(0).toUInt(), uint(midnight(tuesday)));

        // The type edited from the chart's palette (now over the fixed window): the next day's
        // whole-day interruption takes its new duration mode.
        Dialogs::registerDialog(QStringLiteral("DialogPrerus"), [this](const Dialogs::Request &request) -> QDialog * {
            // The registered dialog stands for the type editor: it changes the duration mode in
            // the database and then closes itself as accepted. The open day dialog must notice
            // this without being opened again.
            exec(db, "UPDATE inters SET durat = 1 WHERE iid = 8");
            auto *edited = new QDialog(request.parent);
            QTimer::singleShot(0, edited, &QDialog::accept);
            return edited;
        });
        QStandardItemModel *palette = dialog.chartMain()->colorsModel();
        QModelIndex leave;
        // The palette keeps the id of the type in the role after Qt::UserRole, so the entry is
        // found by it and not by its position.
        for (int r = 0; r < palette->rowCount() && !leave.isValid(); ++r)
            if (palette->index(r, 0).data(Qt::UserRole + 1).toUInt() == 8)
                leave = palette->index(r, 0);
        QVERIFY(leave.isValid());
        dialog.colorInterDoubleClicked(leave);
        // Taken back at once, because the registry is global and would give this dialog to later
        // slots as well.
        Dialogs::unregisterDialog(QStringLiteral("DialogPrerus"));
        const QDate wednesday = tuesday.addDays(1);
        dialog.on_butNextDay_clicked();
        QCOMPARE(dialog.shownDay(), uint(midnight(wednesday)));
        QTimer::singleShot(0, &dialog, chooseLeave);
        dialog.on_butAddFullDayInter_clicked();
        // In the new mode the interval covers the whole fixed window from 08:00 to 16:30, which is
        // 30600 s. On Tuesday, in the old mode, it took the fund of 28800 s from 08:15.
        QCOMPARE(scalar(db, "SELECT duration FROM atten_data WHERE iid = 8 AND man = 1 AND `from` = ?",
                        {midnight(wednesday) + 28800}),
                 qint64(30600));
        QVERIFY(exec(db, "UPDATE inters SET durat = 0 WHERE iid = 8"));
    }

    // On the day summer time begins the interval starts at the plan's clock time, where the
    // calculation and the chart place the plan window.
    void wholeDayOnTheSpringChange()
    {
        // The last Sunday of March, when the clock jumps from 02:00 to 03:00 and the day has 23
        // hours.
        const QDate spring(2027, 3, 28);
        // The day as calculated with shift 1 (fixed 08:00 - 16:30), shown in the chart's plan row.
        QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, shift) VALUES (1, ?, 202703, 28, 7, 1)",
                     {midnight(spring)}));
        // The Sunday is planned as a working day: a free day takes no type that stays off free days.
        QVERIFY(exec(db, "INSERT INTO plan (uid, day, fond, fixed_entry, fixed_leave, shift, locked) "
                         "VALUES (1, ?, 28800, 28800, 59400, 1, 1)",
                     {midnight(spring)}));
        // In this mode the interval covers the fixed window, so its start should be exactly the
        // planned entry of 08:00.
        QVERIFY(exec(db, "UPDATE inters SET durat = 1 WHERE iid = 8"));
        BalanceFunds funds;
        funds.balance = 0;
        {
            DialogAtten dialog(&funds);
            dialog.setPersonDay(uint(midnight(spring)), 1, 0, 0);
            QTimer::singleShot(0, &dialog, [&dialog]() {
                auto *whole = dialog.findChild<DialogAllDayInter *>();
                QVERIFY(whole);
                QAbstractItemModel *types = whole->form()->comboInterrupt->model();
                for (int r = 0; r < types->rowCount(); ++r)
                    if (types->index(r, 1).data().toUInt() == 8)
                        whole->form()->comboInterrupt->setCurrentIndex(r);
                whole->on_butOK_clicked();
                whole->deleteLater();
            });
            dialog.on_butAddFullDayInter_clicked();
        }
        QVERIFY(exec(db, "UPDATE inters SET durat = 0 WHERE iid = 8"));
        // The upper bound is the midnight of the next date. Midnight plus 86400 would reach an
        // hour into the next day.
        const qint64 from = scalar(db, "SELECT `from` FROM atten_data WHERE uid = 1 AND iid = 8 AND man = 1 AND del = 0 "
                                       "AND `from` >= ? AND `from` < ?",
                                   {midnight(spring), midnight(spring.addDays(1))});
        // 28800 raw seconds after midnight would read 09:00 on this day, so this checks that the
        // start was computed from the clock.
        QCOMPARE(wallClock(from), QStringLiteral("2027-03-28 08:00"));
        DialogAtten shown(&funds);
        shown.setPersonDay(uint(midnight(spring)), 1, 0, 0);
        const DailyChart *chart = shown.chartMain()->chart();
        QCOMPARE(chart->adrBars().size(), 1);
        QVERIFY(!chart->planBars().isEmpty() && chart->planBars().first().fixed);
        // A new dialog reads the stored interval again. Comparing it with the bar of the plan, and
        // not with a fixed pixel, requires both to be placed by the same rule.
        QCOMPARE(chart->adrBars().first()->barLeft(), chart->planBars().first().fixed->barLeft());
    }

    // The days a whole-day interruption books nothing on: the button is disabled and says why.
    // With forced reasons, the same day refused where the interruption is written (it turned
    // free after the button was offered) keeps its note, and nothing is written; a working day
    // takes the interruption and its reason.
    void wholeDayOnFreeDays_data()
    {
        // The columns describe how the day becomes free: by its weekday, by a plan with a fund of
        // 0, or by a holiday. An empty text in "why" marks the day that must accept the
        // interruption.
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("planFund"); // -1: no plan row
        QTest::addColumn<bool>("holiday");
        QTest::addColumn<QString>("why");
        const QString free = QStringLiteral("Deň %1 je voľný deň - celodenné prerušenie by nič nezapísalo!");
        // 16, 18, 19 and 20 March 2024. The Wednesday is also used by
        // lateShiftWindowDatesTheNextMorning, which removes its plan and passages afterwards.
        const QDate saturday = day.addDays(5), monday = day.addDays(7), tuesday = day.addDays(8), wednesday = day.addDays(9);
        QTest::newRow("a Saturday without a plan") << saturday << -1 << false << free.arg(saturday.toString(dateFormat()));
        QTest::newRow("a Monday planned free") << monday << 0 << false << free.arg(monday.toString(dateFormat()));
        QTest::newRow("a weekday holiday")
            << tuesday << -1 << true
            << QStringLiteral("Deň %1 je sviatok - celodenné prerušenie by nič nezapísalo!").arg(tuesday.toString(dateFormat()));
        QTest::newRow("a working day") << wednesday << -1 << false << QString();
    }

    void wholeDayOnFreeDays()
    {
        QFETCH(QDate, date);
        QFETCH(int, planFund);
        QFETCH(bool, holiday);
        QFETCH(QString, why);
        const qint64 d = midnight(date), next = midnight(date.addDays(1));
        // Starts without a plan, so that a day is free just for the reason its data row names.
        QVERIFY(exec(db, "DELETE FROM plan WHERE uid = 1 AND day = ?", {d}));
        if (planFund >= 0)
            QVERIFY(exec(db, "INSERT INTO plan (uid, day, fond, shift, locked) VALUES (1, ?, ?, 0, 1)", {d, planFund}));
        if (holiday)
            QVERIFY(exec(db, "INSERT INTO holidays (`date`, name, freeDay) VALUES (?, 'Sviatok', 1)", {d}));
        const bool working = why.isEmpty();
        // The note has a known text, so a lost or overwritten note can be noticed when the
        // interruption is refused.
        QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, fond, note) VALUES (1, ?, 202403, ?, ?, ?, 'pôvodná')",
                     {d, date.day(), date.dayOfWeek(), working ? 28800 : 0}));
        const qint64 id = scalar(db, "SELECT id FROM atten WHERE uid = 1 AND `date` = ?", {d});
        // Runs at each way out, including the early return for the working day and a failed check,
        // so the next data row finds a clean day and no forced notes.
        auto cleanUp = qScopeGuard([&]() {
            exec(db, "DELETE FROM holidays WHERE `date` = ?", {d});
            exec(db, "DELETE FROM atten_data WHERE uid = 1 AND `from` >= ? AND `from` < ?", {d, next});
            exec(db, "DELETE FROM plan WHERE uid = 1 AND day = ?", {d});
            exec(db, "DELETE FROM atten WHERE id = ?", {id});
            GlobalSettings::variableSet(QStringLiteral("attendanceDetail.forceNote"), 0);
        });
        BalanceFunds funds;
        funds.balance = 0;
        RecordingUiServices boxes;
        {
            DialogAtten dialog(&funds);
            dialog.setPersonDay(uint(d), 1, 0, 0);
            // The dialog is shown because the next check uses isVisible, which needs a visible
            // window.
            dialog.show();
            QPushButton *button = dialog.form()->butAddFullDayInter;
            QVERIFY(button->isVisible());
            QCOMPARE(button->isEnabled(), working);
            QCOMPARE(button->toolTip(), why);
        }

        // Switched on after the first dialog has been checked. The reason typed below goes into
        // the day's note, so a refusal that came too late would replace "pôvodná".
        GlobalSettings::variableSet(QStringLiteral("attendanceDetail.forceNote"), 1);
        DialogAtten dialog(&funds);
        dialog.setPersonDay(uint(d), 1, 0, 0);
        QTimer::singleShot(0, &dialog, [&dialog]() {
            auto *whole = dialog.findChild<DialogAllDayInter *>();
            QVERIFY(whole);
            QAbstractItemModel *types = whole->form()->comboInterrupt->model();
            for (int r = 0; r < types->rowCount(); ++r)
                if (types->index(r, 1).data().toUInt() == 8)
                    whole->form()->comboInterrupt->setCurrentIndex(r);
            whole->form()->editNote->setPlainText(QStringLiteral("Návšteva lekára"));
            whole->form()->butOK->click();
            whole->deleteLater();
        });
        // Called directly although the button is disabled on the free days, which reaches the
        // second check, at the point of writing.
        dialog.on_butAddFullDayInter_clicked();
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_data WHERE uid = 1 AND `from` >= ? AND `from` < ?", {d, next}),
                 qint64(working ? 1 : 0));
        QCOMPARE(noteOf(db, id), working ? QStringLiteral("Návšteva lekára") : QStringLiteral("pôvodná"));
        if (working) {
            QVERIFY(boxes.messages.isEmpty());
            return;
        }
        QCOMPARE(boxes.messages.size(), 1);
        QCOMPARE(boxes.messages.first().text, why);
        // The planned free day has a plan row with shift 0 from the setup, which may stay. A row
        // with a real shift would come from the refused interruption.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 1 AND day = ? AND shift <> 0", {d}), qint64(0));
    }

    // A refused plan row: logged with its statement, and nothing of the interruption is kept.
    void wholeDayPlanFailure()
    {
        const QDate thursday = day.addDays(3);
        // The trigger raises an error for each insert into plan, which gives a real database
        // failure at just this step of the interruption.
        QVERIFY(exec(db, "CREATE TRIGGER plan_refused BEFORE INSERT ON plan FOR EACH ROW "
                         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'plan refused'"));
        BalanceFunds funds;
        // With a balance of zero the fund does not refuse, so the failing plan row is the one
        // thing that can stop the writing.
        funds.balance = 0;
        RecordingUiServices boxes;
        DialogAtten dialog(&funds);
        dialog.setPersonDay(uint(midnight(thursday)), 1, 0, 0);
        QTimer::singleShot(0, &dialog, [&dialog]() {
            auto *whole = dialog.findChild<DialogAllDayInter *>();
            QVERIFY(whole);
            whole->on_butOK_clicked();
            whole->deleteLater();
        });
        // ignoreMessage also requires the message: the test fails if it does not come. The pattern
        // asks for the database error and the statement together, since both are needed to find
        // the cause in a log.
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(QStringLiteral("^Save plan failed: .*plan refused.* SQL: INSERT INTO plan ")));
        dialog.on_butAddFullDayInter_clicked();
        // Dropped before the checks, because a failed check would otherwise leave later slots
        // unable to write a plan.
        QVERIFY(exec(db, "DROP TRIGGER plan_refused"));
        QCOMPARE(boxes.messages.size(), 1);
        QCOMPARE(boxes.messages.first().title, QStringLiteral("Chyba pri zápise"));
        // The interval belongs to the same operation as the plan row, so it must not remain when
        // that row is refused.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_data WHERE uid = 1 AND `from` >= ? AND `from` < ?",
                        {midnight(thursday), midnight(thursday.addDays(1))}),
                 qint64(0));
    }

    // "Vlastná zmena" of the day's menu: the entered time becomes the day's locked plan with
    // shift 255, the day waits for recalculation.
    void userDefinedShiftOfTheDay()
    {
        DialogAtten dialog(nullptr);
        dialog.setPersonDay(uint(m()), 1, 0, 0);
        QSignalSpy calculate(&dialog, qOverload<uint, bool, uint>(&DialogAtten::calculateAttenFrom));
        QAction *custom = nullptr;
        // The entry is found by its text among all the actions of the dialog, as it is no numbered
        // shift of the group.
        for (QAction *a : dialog.findChildren<QAction *>())
            if (a->text() == QStringLiteral("Vlastná zmena"))
                custom = a;
        QVERIFY(custom);
        QVERIFY(custom->isVisible() && custom->isEnabled());
        QTimer::singleShot(0, &dialog, [&dialog]() {
            auto *shiftDialog = dialog.findChild<DialogCustomShift *>();
            QVERIFY(shiftDialog);
            ShiftsModel *model = shiftDialog->editor()->model();
            QModelIndex fond = model->index(0, ShiftsModel::ColFond);
            // The editor's model is a tree. When the first row has children, the fund is set on
            // its first child, otherwise on the row itself.
            if (model->rowCount(model->index(0, 0)))
                fond = model->index(0, ShiftsModel::ColFond, model->index(0, 0));
            QVERIFY(model->setData(fond, 22500u));
            // setData goes past the editor's own input, so the signal that reports an edit is sent
            // by hand before OK is clicked.
            emit shiftDialog->editor()->dataEdited();
            shiftDialog->findChild<QPushButton *>(QStringLiteral("butOK"))->click();
        });
        custom->trigger();
        // One number checks both columns: 255 * 100000 + 22500, where 22500 s is a fund of 06:15.
        // The factor keeps them apart, as a fund within one day is below 100000.
        QCOMPARE(scalar(db, "SELECT shift * 100000 + fond FROM plan WHERE uid = 1 AND day = ? AND del = 0 AND locked = 1",
                        {m()}),
                 qint64(255 * 100000 + 22500));
        QCOMPARE(scalar(db, "SELECT ok FROM atten WHERE id = ?", {dayId}), qint64(-1));
        QCOMPARE(scalar(db, "SELECT shift FROM atten WHERE id = ?", {dayId}), qint64(255));
        QCOMPARE(calculate.count(), 1);
        QCOMPARE(calculate.first().at(0).toUInt(), uint(m()));
        QCOMPARE(int(dialog.dayPlan().shift), 255);
        // Removes all plan rows of the day, including the retired one of the fixture, and the next
        // line gives the day back its shift and mark.
        QVERIFY(exec(db, "DELETE FROM plan WHERE uid = 1 AND day = ?", {m()}));
        QVERIFY(exec(db, "UPDATE atten SET ok = 1, shift = 1 WHERE id = ?", {dayId}));
    }
};

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestDialogAtten)
#include "tst_dialogatten.moc"
