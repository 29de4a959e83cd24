/*
 * Drives the group and shift screens, their models and repositories against a real database and
 * reads the stored rows back with SQL. A test usually seeds rows through the helpers below,
 * operates a dialog or form through its generated form object, then compares widgets, emitted
 * recalculation signals and table contents. The tests share the database, the global administrator
 * record, the program state and the recorder of message boxes. The schema is built once, while
 * init resets the globals and cleanup empties the group tables around each test and data row, so a
 * test can count rows from zero.
 */
#include "currentadmin.h"
#include "dialoggroup.h"
#include "dialogmastergroups.h"
#include "formgroups.h"
#include "groupsrepository.h"
#include "mastergroups.h"
#include "programstate.h"
#include "schemasetup.h"
#include "checkboxdelegate.h"
#include "mousewheelfilter.h"
#include "shiftsgroupswidget.h"
#include "timeeditdelegate.h"
#include "shiftsmodel.h"
#include "testdatabase.h"
#include "timehelpers.h"
#include "timevalidator.h"
#include "treegroupsmodel.h"
#include "uiservices.h"
#include "ui_dialoggroup.h"
#include "ui_dialogmastergroups.h"
#include "ui_formskupiny.h"

#include <QApplication>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTreeView>
#include <QWheelEvent>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QListView>
#include <QStyleOptionViewItem>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

// Needed because the tests read the mode out of recorded signal arguments with
// value<LastCalcModes>(), which does not compile for a type the meta-type system has not been told
// about.
Q_DECLARE_METATYPE(LastCalcModes)

#include "dialogregistry.h"
#include "organisationscreens.h"
#include "orgtestdb.h"

using OrgTestDb::exec;
using OrgTestDb::scalar;

namespace {



// Starts from the defaults of a new group and lays the given columns over them, so a test names
// just what matters to it. A failed insert gives a value of zero or less and a warning with the
// database's text; callers that depend on the id check it.
int addGroup(const QString &name, const QVariantMap &changes = {})
{
    QVariantMap v = GroupRow::newGroup();
    v[QStringLiteral("name")] = name;
    // The overrides come after the name, so an entry for "name" in the changes would win over the
    // first argument.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        v[it.key()] = it.value();
    QString error;
    const int gid = GroupsRepository::insert(v, 1, &error);
    if (gid <= 0)
        qWarning() << error;
    return gid;
}

// First column of the first row as text. A failed statement and an empty result both give
// "<error>", which differs from the empty string that a NULL gives, so a comparison fails with a
// readable value.
QString text(const QString &sql, const QVariantList &binds = {})
{
    QSqlQuery q;
    q.prepare(sql);
    for (const QVariant &b : binds)
        q.addBindValue(b);
    if (!q.exec() || !q.next())
        return QStringLiteral("<error>");
    return q.value(0).toString();
}

// A shift row with every column that has no default.
bool addShift(const QVariant &gid, int shift, int dow, int fund = 0)
{
    // The times are fixed at 21600 (06:00) and 50400 (14:00), so a fund of 8 hours agrees with
    // them. The group id is a QVariant because deleteGroup needs a shift whose gid is NULL.
    return exec(QStringLiteral("INSERT INTO shifts (shift, gid, dow, fond, flexi_entry, flexi_leave, fixed_entry, "
                               "fixed_leave) VALUES (?, ?, ?, ?, 0, 0, 21600, 50400)"),
                {shift, gid, dow, fund});
}

// Counts what is stored for the group whatever its number of shifts per day says; rows of shifts
// no longer in use are included.
int shiftRows(int gid)
{
    return int(scalar(QStringLiteral("SELECT COUNT(*) FROM shifts WHERE gid = ?"), {gid}));
}

// Edits one cell of a same-days schedule through the model, as the time delegate does.
void edit(ShiftsModel &m, int row, int column, const QVariant &value)
{
    // The check returns from this helper, not from the calling test: a refused edit is recorded as
    // a failure, but the test goes on with its next line.
    QVERIFY(m.setData(m.index(row, column), value, Qt::EditRole));
}

} // namespace

// Qt Test runs the private slots in their declared order, and a slot with a matching _data slot
// runs once per row. The order matters in one place: the person with pid 901 made by deleteGroup
// is removed by deleteRefusedLeavesGroupWhole.
class TestGroups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void timeValidator_data();
    void timeValidator();
    void shiftsModelEditing_data();
    void shiftsModelEditing();
    void shiftsModelTreeShapes();
    void shiftsModelNoShiftsAndSaving();
    void shiftsModelSaveRefused_data();
    void shiftsModelSaveRefused();
    void breakThresholdEditsAsTime();
    void shiftEditorWidget();

    void newGroupStoresDefaults();
    void editedGroupConvertsAndRecalculatesOnce();
    void shiftChangeMarksPeople_data();
    void shiftChangeMarksPeople();
    void cloneCopiesShifts();
    void daysOffReadBack();
    void groupWithoutShiftsLoadsAsSaved();
    void deleteGroup();
    void deleteRefusedLeavesGroupWhole();
    void failedReadNeverWrites();
    void highlightsAgainstNewGroup();
    void readOnlyAdministrator();

    void formGroupsSummaryAndPeople();
    void formGroupsRights();
    void shiftSummaryAfterSave();
    void masterGroups();
    void treeGroupsModel();

private:
    // Lives from init to cleanup, so messages and queued answers never carry over from one test to
    // the next. Tests queue answers before the click that asks the question and read the recorded
    // messages after it.
    RecordingUiServices *m_ui = nullptr;
};

// The macro introduces db, which the schema setup then uses. The schema is created once for the
// whole run, and a failure here keeps the other tests from running at all.
void TestGroups::initTestCase()
{
    qRegisterMetaType<LastCalcModes>("LastCalcModes");
    TARVO_TEST_DATABASE(db, QStringLiteral("groups"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
}

// Runs before each data row as well. Assigning a fresh AdminRecord first clears what a test left
// in it, such as the list of people uids; after that the administrator gets status 2 and all
// permission bits. Tests of restricted rights lower the status themselves, before they build the
// dialog or form.
void TestGroups::init()
{
    m_ui = new RecordingUiServices;
    curAdmin = AdminRecord();
    curAdmin.aid = 1;
    curAdmin.status = 2;
    curAdmin.perms = 0xffffffffu;
    curAdminId = 1;
    ProgramState::setState(ProgramState::Normal);
}

// Empties the tables that the tests fill but keeps the schema. Rows of people stay, merely
// detached from their groups, so a test that adds people has to delete them itself.
void TestGroups::cleanup()
{
    delete m_ui;
    m_ui = nullptr;
    exec(QStringLiteral("UPDATE people SET gid = NULL"));
    // The order goes from rows that hold ids to the rows they point at: cycle items name cycles
    // and shifts, shifts and plans name groups, groups name master groups. The other way round, a
    // row still in use could refuse its delete.
    for (const char *t : {"cycle_items", "cycles", "shifts", "groups_plan", "groups", "mastergroups"})
        exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    exec(QStringLiteral("DELETE FROM vars WHERE name IN ('enableRegions','wta')"));
}

// Here pos is the cursor position handed to the validator and big allows hours beyond a day.
// Intermediate means that typing may go on, Invalid that the keystroke is rejected.
void TestGroups::timeValidator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pos");
    QTest::addColumn<bool>("big");
    QTest::addColumn<int>("state");
    QTest::newRow("plain") << "07:30" << 5 << false << int(QValidator::Acceptable);
    QTest::newRow("colon first") << ":30" << 0 << false << int(QValidator::Intermediate);
    QTest::newRow("no colon") << "0730" << 4 << false << int(QValidator::Intermediate);
    QTest::newRow("minus") << "-:30" << 1 << false << int(QValidator::Intermediate);
    QTest::newRow("letters") << "ab:30" << 2 << false << int(QValidator::Invalid);
    QTest::newRow("minute 60") << "07:60" << 5 << false << int(QValidator::Invalid);
    // This text and the next row's are the same; the cursor decides. At position 2 the hour is
    // still being typed and 24 may yet become something valid, while at position 4 the user is in
    // the minutes and 24 is final.
    QTest::newRow("hour 24 early") << "24:00" << 2 << false << int(QValidator::Intermediate);
    QTest::newRow("hour 24 late") << "24:00" << 4 << false << int(QValidator::Invalid);
    QTest::newRow("big hours") << "0040:00" << 7 << true << int(QValidator::Acceptable);
    QTest::newRow("blank minutes") << "07:  " << 3 << false << int(QValidator::Intermediate);
    QTest::newRow("one minute digit") << "7:5" << 3 << false << int(QValidator::Acceptable);
    QTest::newRow("negative") << "-0:30" << 5 << false << int(QValidator::Acceptable);
    // An input mask such as 99:99 leaves blanks where no digit was typed, so a blank in front of a
    // digit must be accepted. Minutes that are blank altogether, as in "blank minutes" above, are
    // merely unfinished.
    QTest::newRow("blanks of the mask") << " 7: 5" << 5 << false << int(QValidator::Acceptable);
    QTest::newRow("seconds") << "7:30:00" << 7 << false << int(QValidator::Intermediate);
    QTest::newRow("hour only") << "7" << 1 << false << int(QValidator::Intermediate);
    QTest::newRow("no minutes") << "7:" << 2 << false << int(QValidator::Intermediate);
    QTest::newRow("three minute digits") << "7:300" << 5 << false << int(QValidator::Invalid);
    // With big hours four digits are the limit: 9999:59 passes, and 10000:00 in the next row is
    // refused outright.
    QTest::newRow("big hours limit") << "9999:59" << 7 << true << int(QValidator::Acceptable);
    QTest::newRow("big hours over") << "10000:00" << 8 << true << int(QValidator::Invalid);
}

// The validator takes text and position by reference, which works because the fetched values are
// local variables. The state is compared as an int to match the data column.
void TestGroups::timeValidator()
{
    QFETCH(QString, text);
    QFETCH(int, pos);
    QFETCH(bool, big);
    QFETCH(int, state);
    TimeValidator v;
    v.setBigHour(big);
    QCOMPARE(int(v.validate(text, pos)), state);
}

void TestGroups::shiftsModelEditing_data()
{
    // Edits of row 0 (shift 1 of the common schedule) in order: column, seconds.
    QTest::addColumn<uint>("autoBreak");
    // Seconds that the times must yield before the automatic break is taken. autoBreak is the
    // length of that break, and zero switches it off.
    QTest::addColumn<uint>("minFund");
    QTest::addColumn<bool>("breakLenMode");
    QTest::addColumn<QVariantList>("edits");
    QTest::addColumn<uint>("fund");
    QTest::addColumn<uint>("breakLen");
    const int h = 3600;
    // From 7:00 to 15:30 are 8.5 hours, less the 1800 seconds of break typed first: 30600 - 1800 =
    // 28800, a fund of 8 hours.
    QTest::newRow("fund from the times") << 0u << 0u << false
        << QVariantList{6, 1800, 3, 7 * h, 4, 15 * h + 1800} << uint(8 * h) << 1800u;
    // The times alone would give 8 hours, but the 6 hours typed into the fund before them must
    // survive both later edits.
    QTest::newRow("typed fund stays") << 0u << 0u << false
        << QVariantList{1, 6 * h, 3, 7 * h, 4, 15 * h} << uint(6 * h) << 0u;
    // Entry 7:00 plus a break of 30 minutes is exactly the leave time 7:30, so nothing is left and
    // the fund is 0; an unsigned difference must not wrap round here.
    QTest::newRow("leave not after entry and break") << 0u << 0u << false
        << QVariantList{6, 1800, 3, 7 * h, 4, 7 * h + 1800} << 0u << 1800u;
    // From 6:00 to 12:30 are 23400 seconds, above the threshold of 22500 (6:15), so the break of
    // 1800 is taken: the fund is 21600 and the break is written into the row.
    QTest::newRow("automatic break") << 1800u << uint(6 * h + 900) << false
        << QVariantList{3, 6 * h, 4, 12 * h + 1800} << uint(6 * h) << 1800u;
    // Same times as the row above, but in the length mode the model takes no automatic break: the
    // fund stays at the full 23400 seconds and break_len at 0.
    QTest::newRow("automatic break, length mode") << 1800u << uint(6 * h + 900) << true
        << QVariantList{3, 6 * h, 4, 12 * h + 1800} << uint(6 * h + 1800) << 0u;
    // The user's 600 seconds win over the automatic 1800, even with a threshold of zero: 28800 -
    // 600 = 28200.
    QTest::newRow("typed break is not automatic") << 1800u << 0u << false
        << QVariantList{6, 600, 3, 6 * h, 4, 14 * h} << uint(8 * h - 600) << 600u;
}

// Options are set before refresh builds the rows, and the edits go in one by one because their
// order is what the cases are about: a typed fund or break must be there before the times arrive.
void TestGroups::shiftsModelEditing()
{
    QFETCH(uint, autoBreak);
    QFETCH(uint, minFund);
    QFETCH(bool, breakLenMode);
    QFETCH(QVariantList, edits);
    QFETCH(uint, fund);
    QFETCH(uint, breakLen);
    ShiftsModel m;
    m.setCustomShiftOptions(autoBreak, minFund);
    m.setBreakLenMode(breakLenMode);
    m.refresh();
    // Watches from after the refresh, so the count covers the edits alone. Each edit must announce
    // itself exactly once, even when it also changes the fund or the break of the same row.
    QSignalSpy changed(&m, &ShiftsModel::dataChanged);
    for (int i = 0; i < edits.size(); i += 2)
        edit(m, 0, edits.at(i).toInt(), edits.at(i + 1));
    QCOMPARE(changed.count(), edits.size() / 2);
    // The key is shift number, underscore, day of the week. Day 0 is the row common to all days,
    // so "1_0" is shift 1 of a schedule with the same days; days of their own run from 1 for
    // Monday.
    QCOMPARE(m.shift(QStringLiteral("1_0")).fond, fund);
    QCOMPARE(m.shift(QStringLiteral("1_0")).break_len, breakLen);
    QCOMPARE(m.index(0, ShiftsModel::ColFond).data().toString(), secsToString(fund));
}

// The model has three layouts: a row per shift when the days are the same, a row per day when they
// differ and there is one shift, and days with shifts as children otherwise. The setters are
// followed by refresh before the layout is checked.
void TestGroups::shiftsModelTreeShapes()
{
    ShiftsModel m;
    m.setShifts(2);
    m.refresh();
    QCOMPARE(m.rowCount(), 2);
    QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Zmena"));
    QCOMPARE(m.index(1, 0).data().toString(), QStringLiteral("Zmena 2"));
    QCOMPARE(m.index(0, ShiftsModel::ColFixedEntry).data(Qt::BackgroundRole).value<QColor>(), QColor("#0071ab"));

    m.setSameDays(false);
    m.setShifts(1);
    m.refresh();
    QCOMPARE(m.rowCount(), 7);
    QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Deň"));
    QCOMPARE(m.index(6, 0).data().toString(), QStringLiteral("Nedeľa"));
    QVERIFY(m.flags(m.index(0, ShiftsModel::ColFond)) & Qt::ItemIsEditable);

    m.setShifts(12); // at most nine
    m.refresh();
    QCOMPARE(m.shifts(), uchar(9));
    // Asked of the first day row, since with more than one shift per day the shifts hang below the
    // days. The 12 requested above are cut to 9, and the fund is then edited in those children,
    // not in the day.
    QCOMPARE(m.rowCount(m.index(0, 0)), 9);
    QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Deň / zmena"));
    QVERIFY(!(m.flags(m.index(0, ShiftsModel::ColFond)) & Qt::ItemIsEditable)); // the day row itself

    // A flexible arrival after the fixed one is red; equal ones white on gray.
    m.setShifts(1);
    m.setSameDays(true);
    m.refresh();
    edit(m, 0, ShiftsModel::ColFixedEntry, 7 * 3600);
    edit(m, 0, ShiftsModel::ColFlexiEntry, 8 * 3600);
    QCOMPARE(m.index(0, ShiftsModel::ColFlexiEntry).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    edit(m, 0, ShiftsModel::ColFlexiEntry, 7 * 3600);
    QCOMPARE(m.index(0, ShiftsModel::ColFlexiEntry).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
    m.setReadOnly(true);
    QVERIFY(!(m.flags(m.index(0, ShiftsModel::ColFond)) & Qt::ItemIsEditable));
    QVERIFY(!m.saveData());
}

// The threshold of the automatic break is a time like the other columns: 00:00 without one, the
// column's tip says what it is, and its editor takes a new time.
void TestGroups::breakThresholdEditsAsTime()
{
    // Goes through the widget rather than a bare model, because the delegate under test is the one
    // the widget installed for this column.
    ShiftsGroupsWidget w;
    w.setShifts(1);
    w.setSameDays(true);
    w.refresh();
    ShiftsModel *m = w.model();
    const QModelIndex cell = m->index(0, ShiftsModel::ColBreakAuto);
    QCOMPARE(cell.data().toString(), secsToString(0));
    QVERIFY(!cell.data(Qt::ToolTipRole).isValid());
    QCOMPARE(m->headerData(ShiftsModel::ColBreakAuto, Qt::Horizontal, Qt::ToolTipRole).toString(),
             QStringLiteral("Automatický odpočet prestávky po odpracovaní stanoveného počtu hodín"));
    QAbstractItemDelegate *delegate = w.view()->itemDelegateForColumn(ShiftsModel::ColBreakAuto);
    QWidget *editor = delegate->createEditor(w.view()->viewport(), QStyleOptionViewItem(), cell);
    delegate->setEditorData(editor, cell);
    // The cast gives null for any other kind of editor, so the check below stops the test before
    // the pointer is used.
    auto *edit = qobject_cast<QLineEdit *>(editor);
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("00:00"));
    edit->setText(QStringLiteral("06:00"));
    // The delegate turns the text into seconds for the model: 06:00 is 6 * 3600 = 21600. The same
    // index is read again afterwards, which works because an edit does not rebuild the rows.
    delegate->setModelData(editor, m, cell);
    delete editor;
    QCOMPARE(m->shift(QStringLiteral("1_0")).break_auto, 21600u);
    QCOMPARE(cell.data().toString(), secsToString(21600));
    QVERIFY(!cell.data(Qt::ToolTipRole).isValid());
}

// Follows saved rows through three models of one group: the first writes the row of a group
// without shifts, the second adds shifts per day, and the third reads back what is in the
// database.
void TestGroups::shiftsModelNoShiftsAndSaving()
{
    const int gid = addGroup(QStringLiteral("Zmeny"));
    QVERIFY(gid > 0);
    ShiftsModel m;
    m.setGroupId(uint(gid));
    m.setFlexibleTime(true);
    // Zero shifts still give one row. It spans the whole day, with a leave of 24:00 (86400
    // seconds), its times are locked and the length of the break stays editable. It is stored as
    // shift 1 of day 0.
    m.setShifts(0);
    m.refresh();
    QCOMPARE(m.index(0, 0).data().toString(), QStringLiteral("bez zmien"));
    QCOMPARE(m.index(0, ShiftsModel::ColFixedLeave).data().toString(), QStringLiteral("24:00"));
    QVERIFY(!(m.flags(m.index(0, ShiftsModel::ColFixedEntry)) & Qt::ItemIsEditable));
    QVERIFY(m.flags(m.index(0, ShiftsModel::ColBreakLen)) & Qt::ItemIsEditable);
    QVERIFY(m.saveData());
    QCOMPARE(scalar(QStringLiteral("SELECT fixed_leave FROM shifts WHERE gid = ? AND shift = 1 AND dow = 0"), {gid}),
             86400);
    QCOMPARE(scalar(QStringLiteral("SELECT flexi_leave FROM shifts WHERE gid = ? AND shift = 1 AND dow = 0"), {gid}),
             86400);
    // False does not mean an error here: saveData returns true just when it wrote something, and
    // callers use that to decide whether a recalculation is needed.
    QVERIFY(!m.saveData()); // nothing changed the second time

    // Two shifts per day with flexible time off; fewer shifts later keep the rows of the others.
    ShiftsModel d;
    d.setGroupId(uint(gid));
    d.setFlexibleTime(false);
    d.setSameDays(false);
    d.setShifts(2);
    QVERIFY(d.loadData());
    d.refresh();
    // Row 1 of the top level is Tuesday, stored as dow 2, and row 1 below it is the second shift.
    // The three edits therefore end up in the record "2_2".
    const QModelIndex tuesday = d.index(1, 0);
    QVERIFY(d.setData(d.index(1, ShiftsModel::ColFixedEntry, tuesday), 14 * 3600));
    QVERIFY(d.setData(d.index(1, ShiftsModel::ColFixedLeave, tuesday), 22 * 3600));
    // With flexible time off this value of 13:00 must not reach the table, so the stored
    // flexi_entry is checked to be 0. The fund comes from the fixed times: 22:00 - 14:00 = 8
    // hours.
    QVERIFY(d.setData(d.index(1, ShiftsModel::ColFlexiEntry, tuesday), 13 * 3600));
    QVERIFY(d.saveData());
    QCOMPARE(scalar(QStringLiteral("SELECT fond FROM shifts WHERE gid = ? AND shift = 2 AND dow = 2"), {gid}),
             8 * 3600);
    QCOMPARE(scalar(QStringLiteral("SELECT flexi_entry FROM shifts WHERE gid = ? AND shift = 2 AND dow = 2"), {gid}),
             0);
    // Going back to one shift per day is no change to any record, so nothing is written and
    // nothing deleted. The 15 rows are the common one plus 7 days with 2 shifts.
    d.setShifts(1);
    d.refresh();
    QVERIFY(!d.saveData());
    QCOMPARE(shiftRows(gid), 1 + 14); // the common row and both shifts of every day

    ShiftsModel reload;
    reload.setGroupId(uint(gid));
    QVERIFY(reload.loadData());
    // The number of shifts was not set on this model, yet the second shift of Tuesday is there:
    // loading is not limited to the shifts currently in use.
    QCOMPARE(reload.shift(QStringLiteral("2_2")).fixed_entry, 14u * 3600);
}

// A save that cannot write is false and says so: shifts of no group, or nothing to write.
void TestGroups::shiftsModelSaveRefused_data()
{
    // The two columns isolate one reason each: group false leaves the group id at 0, built false
    // skips the refresh that creates the records.
    QTest::addColumn<bool>("group");
    QTest::addColumn<bool>("built");
    QTest::newRow("no group") << false << true;
    QTest::newRow("no records") << true << false;
}

void TestGroups::shiftsModelSaveRefused()
{
    QFETCH(bool, group);
    QFETCH(bool, built);
    const int gid = group ? addGroup(QStringLiteral("Prázdna")) : 0;
    QVERIFY(!group || gid > 0);
    ShiftsModel m;
    m.setGroupId(uint(gid));
    if (built)
        m.refresh();
    // Must stand before the save. It swallows the expected critical message, and the test fails
    // when that message never comes, so the false result cannot pass for a plain "nothing
    // changed".
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression(QStringLiteral("^ShiftsModel::saveData\\(\\) ERROR:\n")));
    QVERIFY(!m.saveData());
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM shifts")), 0);
}

// Covers separate things in turn: the sizes and hidden columns of the schedule widget, the time
// and check box editors working on its model, and the wheel filter, which needs no schedule at
// all.
void TestGroups::shiftEditorWidget()
{
    ShiftsGroupsWidget w;
    w.setSameDays(true);
    w.setShifts(3);
    // Header, three rows of at least 18 px and a horizontal scroll bar.
    auto *tree = w.findChild<QTreeView *>();
    // Taken from the style rather than written as a number, because the width of a scroll bar
    // differs between platforms and the minimum height has to leave room for it.
    const int bar = tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree);
    QVERIFY(w.minimumHeight() >= tree->header()->sizeHint().height() + 3 * 18 + bar);
    QCOMPARE(w.maximumHeight(), w.minimumHeight() + 10);
    // Days that differ need a tree of unknown height, so the tight limits computed from the number
    // of shifts give way to the loose range of 25 to 1000.
    w.setSameDays(false);
    QCOMPARE(w.minimumHeight(), 25);
    QCOMPARE(w.maximumHeight(), 1000);
    w.setCompactMode(true);
    w.setFlexibleTime(false);
    w.refresh();
    QCOMPARE(w.minimumWidth(), 350);
    // Without flexible time the compact view hides these columns and needs a width of 350. Column
    // 2 comes back once flexible time is on, and the minimum width grows to 550.
    for (int c : {0, 2, 5, 7, 8, 9})
        QVERIFY(w.view()->isColumnHidden(c));
    w.setFlexibleTime(true);
    QCOMPARE(w.minimumWidth(), 550);
    QVERIFY(!w.view()->isColumnHidden(2));
    w.setReadOnly(true);
    QCOMPARE(w.view()->selectionMode(), QAbstractItemView::NoSelection);
    QVERIFY(!w.saveToDB());

    // The time editor hands seconds to the model and never grows beyond 44 pixels.
    ShiftsGroupsWidget e;
    e.setFlexibleTime(true);
    e.refresh();
    QSignalSpy edited(&e, &ShiftsGroupsWidget::dataEdited);
    TimeEditDelegate time;
    // The index points at the fixed entry of shift 1, so the text 07:30 set below has to arrive
    // there as 27000 seconds.
    const QModelIndex fund = e.model()->index(0, ShiftsModel::ColFixedEntry);
    QStyleOptionViewItem option;
    option.rect = QRect(10, 0, 100, 20);
    auto *editor = static_cast<QLineEdit *>(time.createEditor(e.view()->viewport(), option, fund));
    QCOMPARE(editor->inputMask(), QStringLiteral("99:99"));
    // The cell is 100 wide and starts at x = 10. An editor of 44 is centred in it: 10 + (100 - 44)
    // / 2 = 38, while top and height stay those of the cell.
    time.updateEditorGeometry(editor, option, fund);
    QCOMPARE(editor->geometry(), QRect(38, 0, 44, 20));
    editor->setText(QStringLiteral("07:30"));
    time.setModelData(editor, e.model(), fund);
    QCOMPARE(e.shift(QStringLiteral("1_0")).fixed_entry, 27000u);
    QCOMPARE(edited.count(), 1);

    CheckboxDelegate check;
    const QModelIndex meal = e.model()->index(0, ShiftsModel::ColMeal);
    option.rect = QRect(0, 0, 30, 20);
    auto *box = static_cast<QCheckBox *>(check.createEditor(e.view()->viewport(), option, meal));
    check.setEditorData(box, meal);
    QCOMPARE(box->text(), QStringLiteral("Áno"));
    // The caption follows the state at once, before anything goes to the model. setModelData
    // further down is what carries the unchecked state into the record.
    box->setChecked(false);
    QCOMPARE(box->text(), QStringLiteral("Nie"));
    check.updateEditorGeometry(box, option, meal);
    // The cell is just 30 wide; the box takes 50 all the same, so that its caption fits.
    QCOMPARE(box->width(), 50);
    check.setModelData(box, e.model(), meal);
    QVERIFY(!e.shift(QStringLiteral("1_0")).calculate_meal_unit);

    // The wheel filter on boxes as the dialog's form has them (strong focus): an unfocused combo or
    // spin box keeps its value and the turn reaches no parent; a focused one takes it; a box of
    // another kind is not held.
    struct Panel : QWidget {
        // Counts the wheel events that arrive from the children and accepts them. A filter that
        // merely ignored an event would let it travel on to here, which in the dialog would scroll
        // the area around the box.
        int wheels = 0;
        void wheelEvent(QWheelEvent *e) override { ++wheels; e->accept(); }
    } panel;
    auto *combo = new QComboBox(&panel);
    combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    auto *spin = new QSpinBox(&panel);
    spin->setRange(-10, 10);
    auto *fraction = new QDoubleSpinBox(&panel);
    fraction->setRange(-10, 10);
    auto *layout = new QVBoxLayout(&panel);
    // Gives the keyboard focus somewhere to be. Without another field to hold it, one of the boxes
    // could take the focus when the window opens, and the unfocused cases would test nothing.
    auto *name = new QLineEdit(&panel); // the field being typed in
    layout->addWidget(name);
    MouseWheelFilter filter;
    for (QWidget *w : std::initializer_list<QWidget *>{combo, spin, fraction}) {
        layout->addWidget(w);
        w->setFocusPolicy(Qt::StrongFocus);
        w->installEventFilter(&filter);
    }
    panel.show();
    panel.activateWindow();
    // A widget has the focus only inside an active window, so the hasFocus checks below could not
    // succeed before this.
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    name->setFocus();
    QTRY_VERIFY(name->hasFocus());
    // A turn of the mouse's wheel (spontaneous, as from the window system: such an event goes on
    // to the parents while nobody takes it).
    const auto turn = [](QWidget *w) {
        // An angle delta of -120 is one notch towards the user: it moves a combo box to its next
        // entry and lowers a spin box by one step.
        QWheelEvent wheel(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QApplication::sendEvent(w, &wheel);
    };
    turn(combo);
    turn(spin);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(spin->value(), 0);
    // Both unchanged values and this zero are needed: the values show that the boxes did not
    // react, the counter that the filter consumed the event and did not pass it up.
    QCOMPARE(panel.wheels, 0);
    // The double spin box carries the same filter and has no focus either, yet it goes from 0 to
    // -1. This pins down that the filter holds combo boxes and integer spin boxes, not whatever it
    // is installed on.
    turn(fraction);
    QCOMPARE(fraction->value(), -1.0);
    combo->setFocus();
    QTRY_VERIFY(combo->hasFocus());
    turn(combo);
    QCOMPARE(combo->currentIndex(), 1);
    spin->setFocus();
    QTRY_VERIFY(spin->hasFocus());
    turn(spin);
    QCOMPARE(spin->value(), -1);
}

// Creates a group through the dialog with nothing but a name typed, and compares the stored row
// with the defaults. A name of blanks counts as no name, so the save button stays off until real
// text is there.
void TestGroups::newGroupStoresDefaults()
{
    DialogGroup dlg;
    dlg.setWindowTitle(QStringLiteral("Pridať skupinu"));
    // The first argument is the group to edit and -1 means a new one; the second asks for a copy
    // of that group.
    dlg.initGUI(-1, false);
    Ui::DialogGroup *ui = dlg.form();
    QVERIFY(!ui->butUlozit->isEnabled());
    ui->editName->setText(QStringLiteral("   "));
    QVERIFY(!ui->butUlozit->isEnabled());
    ui->editName->setText(QStringLiteral("Ranná"));
    QVERIFY(ui->butUlozit->isEnabled());
    QSignalSpy recalc(&dlg, &DialogGroup::changeLastCalc);
    ui->butUlozit->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(dlg.groupId() > 0);
    // The shifts written for the new group ask for its (still empty) recalculation once.
    QCOMPARE(recalc.count(), 1);
    QCOMPARE(recalc.at(0).at(0).value<LastCalcModes>(), LastCalcGroup);
    QCOMPARE(recalc.at(0).at(1).toUInt(), uint(dlg.groupId()));

    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("SELECT * FROM groups WHERE gid = %1").arg(dlg.groupId())) && q.next());
    // Times are seconds of the day: 79200 is 22:00, 21600 is 06:00, 50400 is 14:00. The days off
    // are a bit mask with Monday as bit 0, so 96 = 32 + 64 is Saturday and Sunday.
    const QVariantMap expected{{"name", "Ranná"}, {"shifts", 1}, {"holiday", 1}, {"days", 96},
                               {"night_begin", 79200}, {"night_end", 21600}, {"checkUnrecog", 1800},
                               {"bonusBegin", 50400}, {"bonusEnd", 79200}, {"voucher_val", 14401},
                               {"voucher2_val", 43201}, {"harmonogram", ""}, {"rid", 1}, {"creator", 1},
                               {"flexi", 0}, {"wta_limit", 0}, {"round_entry", 0}, {"type", 0}};
    // Both sides are compared as text, so numbers and strings can share one table. An empty text
    // also equals a NULL this way, which is why parent and calendarID get their own NULL checks
    // below.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(q.value(it.key()).toString(), it.value().toString());
    QVERIFY(q.value("parent").isNull());
    QVERIFY(q.value("calendarID").isNull());
    QVERIFY(q.value("created").toUInt() > 0);
    QCOMPARE(shiftRows(dlg.groupId()), 1);
}

// Edits one stored group four times, each time with a new dialog. First come values that the
// widgets cannot show exactly, then a name alone, then calculation settings, and last the switch
// to no shifts.
void TestGroups::editedGroupConvertsAndRecalculatesOnce()
{
    exec(QStringLiteral("INSERT INTO mastergroups (name) VALUES ('Výroba')"));
    // These values do not fit the widgets. 79230 is 22:00:30, shown as 22:00 and stored back as
    // 79200; 120 is not offered for rounding, so the first entry is taken and 0 stored; -90
    // seconds become -1 minute and are stored as -60. 144000 is 40 hours and survives whole.
    const int gid = addGroup(QStringLiteral("Stará"),
                             {{"night_begin", 79230}, {"round_entry", 120}, {"adjust_entry", -90},
                              {"wta_limit", 144000}, {"holiday_over", 1}, {"calendarID", 7}, {"shifts", 2}});
    QVERIFY(gid > 0);
    // holiday_over is not a column the dialog writes; give it directly.
    exec(QStringLiteral("UPDATE groups SET holiday_over = 1 WHERE gid = ?"), {gid});

    // Changing only name, master group and schedule codes asks for no recalculation.
    {
        DialogGroup dlg;
        dlg.initGUI(gid, false);
        Ui::DialogGroup *ui = dlg.form();
        QCOMPARE(ui->editNightBegin->text(), QStringLiteral("22:00"));
        QCOMPARE(ui->comboRoundEntry->currentIndex(), 0);
        QCOMPARE(ui->spinAdjustEntry->value(), -1);
        QCOMPARE(ui->editWTA->text(), QStringLiteral("0040:00"));
        QCOMPARE(ui->editCalendarId->text(), QStringLiteral("7"));
        // The loaded widgets already differ from the row because of the rounding above, but
        // loading is not a change by the user and must not ask for a recalculation.
        QVERIFY(!dlg.needRecalculate());
        QSignalSpy recalc(&dlg, &DialogGroup::changeLastCalc);
        ui->editName->setText(QStringLiteral("Nová"));
        // Entry 0 stands for no master group, so entry 1 is the one inserted at the start of the
        // test.
        ui->comboParent->setCurrentIndex(1);
        ui->editHarmonogram->setText(QStringLiteral("  SK1,SK2 "));
        ui->editCalendarId->clear();
        ui->butUlozit->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(dlg.dataSaved());
        // The calendar field counts as a calculation setting (it has no default); name alone does not.
        QCOMPARE(recalc.count(), 1);
    }
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("SELECT name, night_begin, round_entry, adjust_entry, wta_limit, holiday_over, "
                                  "calendarID, harmonogram, parent IS NOT NULL, editor FROM groups WHERE gid = %1")
                       .arg(gid)) && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("Nová"));
    QCOMPARE(q.value(1).toInt(), 79200);
    QCOMPARE(q.value(2).toInt(), 0);
    QCOMPARE(q.value(3).toInt(), -60);
    QCOMPARE(q.value(4).toInt(), 144000);
    // The dialog does not write this column, so the 1 set directly has to survive the save: an
    // update may touch no columns beyond its own.
    QCOMPARE(q.value(5).toInt(), 1);
    QVERIFY(q.value(6).isNull());
    QCOMPARE(q.value(7).toString(), QStringLiteral("SK1,SK2"));
    QVERIFY(q.value(8).toBool());
    QCOMPARE(q.value(9).toInt(), 1);

    {
        DialogGroup dlg;
        dlg.initGUI(gid, false);
        QSignalSpy recalc(&dlg, &DialogGroup::changeLastCalc);
        dlg.form()->editName->setText(QStringLiteral("Nová 2"));
        dlg.form()->butUlozit->click();
        QCOMPARE(recalc.count(), 0);
    }
    {
        DialogGroup dlg;
        dlg.initGUI(gid, false);
        QSignalSpy recalc(&dlg, &DialogGroup::changeLastCalc);
        dlg.form()->spinVouchers->setValue(2);
        // Holidays as working days exclude the separate holiday setting, so ticking this box
        // clears the other one. Although several settings change in this dialog, one save gives
        // one signal.
        dlg.form()->cbHAWD->setChecked(true);
        QVERIFY(!dlg.form()->cbHoliday->isChecked());
        dlg.form()->butUlozit->click();
        QCOMPARE(recalc.count(), 1);
        QCOMPARE(recalc.at(0).at(0).value<LastCalcModes>(), LastCalcGroup);
        QCOMPARE(recalc.at(0).at(1).toUInt(), uint(gid));
    }
    // Packs both columns into one number: vouchers 2 and holiday 0 give 2 * 10 + 0 = 20.
    QCOMPARE(scalar(QStringLiteral("SELECT vouchers * 10 + holiday FROM groups WHERE gid = ?"), {gid}), 20);

    // A group without shifts is saved with flexible time and the fixed night settings.
    {
        DialogGroup dlg;
        dlg.initGUI(gid, false);
        dlg.form()->comboShifts->setCurrentIndex(0);
        // Setting the index from code does not emit activated, which Qt keeps for a choice made by
        // the user. The dialog reacts to that signal, so it is emitted by hand.
        emit dlg.form()->comboShifts->activated(0);
        QVERIFY(dlg.form()->cbFlexi->isChecked() && !dlg.form()->cbFlexi->isEnabled());
        QVERIFY(!dlg.form()->comboNight->isEnabled());
        dlg.form()->butUlozit->click();
    }
    // The order is shifts, flexi, breakLimit, night, annulDaily, checkUnrecog. CONCAT_WS skips
    // NULLs, so a NULL in any of these columns would shorten the list and fail the comparison too.
    QCOMPARE(text(QStringLiteral("SELECT CONCAT_WS(',', shifts, flexi, breakLimit, night, annulDaily, checkUnrecog) "
                                 "FROM groups WHERE gid = ?"), {gid}),
             QStringLiteral("0,1,0,2,0,0"));
}

// Column -1 stands for a save without an edit. The two ways of opening times five cases make ten
// rows; each edited value differs from the stored shift of 06:00 to 14:00 with a fund of 8 hours
// and no break.
void TestGroups::shiftChangeMarksPeople_data()
{
    QTest::addColumn<bool>("registry"); // opened as other screens open it, or as the groups form does
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("marks");
    for (bool registry : {false, true}) {
        const char *way = registry ? "registry" : "groups form";
        QTest::addRow("%s: entry", way) << registry << int(ShiftsModel::ColFixedEntry) << QVariant(7 * 3600) << true;
        QTest::addRow("%s: leave", way) << registry << int(ShiftsModel::ColFixedLeave) << QVariant(15 * 3600) << true;
        QTest::addRow("%s: fund", way) << registry << int(ShiftsModel::ColFond) << QVariant(6 * 3600) << true;
        QTest::addRow("%s: break", way) << registry << int(ShiftsModel::ColBreakLen) << QVariant(1800) << true;
        QTest::addRow("%s: unchanged", way) << registry << -1 << QVariant() << false;
    }
}

// A change of a shift's times, fund or break moves the recalculation of the group's people back,
// whichever screen opened the dialog; a save that changes nothing does not.
void TestGroups::shiftChangeMarksPeople()
{
    QFETCH(bool, registry);
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(bool, marks);
    const int gid = addGroup(QStringLiteral("Zmeny"), {{"shifts", 1}});
    QVERIFY(gid > 0);
    // The shift has to exist before the dialog opens. For a group without one the save would write
    // its first row, and the "unchanged" case would then have something to write.
    QVERIFY(addShift(gid, 1, 0, 8 * 3600));
    QList<uint> marked;
    // Keeps group marks and drops other modes. It refers to the local list, so the dialog must not
    // outlive this function.
    const auto mark = [&marked](LastCalcModes mode, uint id) {
        if (mode == LastCalcGroup)
            marked << id;
    };
    QDialog *dialog = nullptr;
    // Through the registry the callback travels in the request and the dialog comes back already
    // set up for editing. The other branch connects the signal and calls initGUI itself, as the
    // groups form does.
    if (registry) {
        registerOrganisationDialogs();
        Dialogs::Request request;
        request.arguments = {{QStringLiteral("gid"), gid}, {QStringLiteral("editState"), QStringLiteral("edit")}};
        request.changeLastCalc = mark;
        dialog = Dialogs::create(QStringLiteral("DialogGroup"), request);
    } else {
        auto *dlg = new DialogGroup;
        connect(dlg, &DialogGroup::changeLastCalc, dlg, mark);
        dlg->initGUI(gid, false);
        dialog = dlg;
    }
    QVERIFY(dialog);
    auto *dlg = qobject_cast<DialogGroup *>(dialog);
    QVERIFY(dlg);
    QVERIFY(!dlg->needRecalculate());
    if (column >= 0)
        edit(*dlg->shiftsWidget()->model(), 0, column, value);
    dlg->form()->butUlozit->click();
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    // Compares the whole list, so a second mark for the same group fails just as a missing one
    // does.
    QCOMPARE(marked, marks ? QList<uint>{uint(gid)} : QList<uint>{});
    // The monthly overview and the day dialog read these after the run.
    QCOMPARE(dialog->property("dataSaved").toBool() && dialog->property("needRecalculate").toBool(), marks);
    delete dialog;
}

// The days off a user clicks in the dialog's list are the ones stored in groups.days, and a
// reopened dialog shows them again.
void TestGroups::daysOffReadBack()
{
    auto clickDay = [](QListView *view, int row) {
        QStyleOptionViewItem option;
        option.initFrom(view->viewport());
        option.rect = view->visualRect(view->model()->index(row, 0));
        // Without this flag the style reserves no room for a check box, and the rectangle asked
        // for below would not be where the view draws one.
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
    };
    auto checkedDays = [](QListView *view) {
        QList<int> rows;
        for (int r = 0; r < view->model()->rowCount(); ++r)
            if (view->model()->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
                rows << r;
        return rows;
    };
    int gid = 0;
    {
        DialogGroup dlg;
        dlg.initGUI(-1, false);
        dlg.show();
        // The view has to be laid out before the rectangles of its rows mean anything; clicking a
        // dialog that was never shown would miss.
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QListView *days = dlg.form()->daysList;
        days->scrollTo(days->model()->index(6, 0));
        // Rows count from 0 for Monday, so 5 and 6 are the weekend, the same days as the default
        // mask 96.
        QCOMPARE(checkedDays(days), (QList<int>{5, 6}));
        dlg.form()->editName->setText(QStringLiteral("Víkendová"));
        // Saturday and Sunday off, Monday on.
        clickDay(days, 5);
        clickDay(days, 6);
        clickDay(days, 0);
        QCOMPARE(checkedDays(days), (QList<int>{0}));
        dlg.form()->butUlozit->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        gid = dlg.groupId();
    }
    // Monday alone is bit 0, so the mask is 1. After the second dialog adds rows 5 and 6 it is 1 +
    // 32 + 64 = 97.
    QCOMPARE(scalar(QStringLiteral("SELECT days FROM groups WHERE gid = ?"), {gid}), 1);
    {
        DialogGroup dlg;
        dlg.initGUI(gid, false);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QListView *days = dlg.form()->daysList;
        days->scrollTo(days->model()->index(6, 0));
        QCOMPARE(checkedDays(days), (QList<int>{0}));
        clickDay(days, 5);
        clickDay(days, 6);
        dlg.form()->butUlozit->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    QCOMPARE(scalar(QStringLiteral("SELECT days FROM groups WHERE gid = ?"), {gid}), 1 + 32 + 64);
}

// Copies a group of type 1, whose days differ, though just two of its days have a shift stored.
void TestGroups::cloneCopiesShifts()
{
    const int gid = addGroup(QStringLiteral("Zdroj"), {{"type", 1}});
    QVERIFY(addShift(gid, 1, 1, 28800));
    QVERIFY(addShift(gid, 1, 2, 25200));
    DialogGroup dlg;
    // The title has to be set first, because initGUI appends the name of the source group to
    // whatever is there.
    dlg.setWindowTitle(QStringLiteral("Kopírovať skupinu"));
    dlg.initGUI(gid, true);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Kopírovať skupinu [Zdroj]"));
    QCOMPARE(dlg.form()->editName->text(), QStringLiteral("Zdroj - kópia"));
    QVERIFY(!dlg.form()->butZmazat->isEnabled());
    dlg.form()->butUlozit->click();
    QVERIFY(dlg.groupId() > gid);
    // The two stored days are copied and the copy is filled up to a full week, so 7 rows are
    // written. The 25200 seconds of day 2 show that the values came along and not just the rows.
    QCOMPARE(shiftRows(dlg.groupId()), 7);
    QCOMPARE(scalar(QStringLiteral("SELECT fond FROM shifts WHERE gid = ? AND dow = 2"), {dlg.groupId()}), 25200);
    QCOMPARE(shiftRows(gid), 2); // the source is unchanged
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM groups WHERE name = 'Zdroj'")), 1);
}

// Walks through three attempts: refused because a person is in the group, declined by the user,
// and carried out. The last one has to take the shifts, the cycle and its days along.
void TestGroups::deleteGroup()
{
    const int gid = addGroup(QStringLiteral("Preč"));
    QVERIFY(addShift(gid, 1, 0));
    // A shift of no group, numbered 255, which belongs to the cycle through the item inserted
    // below. It can be found just through that item, so the deletion has to reach it before the
    // items are gone.
    QVERIFY(addShift(QVariant(QMetaType::fromType<uint>()), 255, 0, 3600));
    const qint64 own = scalar(QStringLiteral("SELECT MAX(sid) FROM shifts"));
    exec(QStringLiteral("INSERT INTO cycles (name, shortcut, gid) VALUES ('C', 'C', ?)"), {gid});
    const qint64 cid = scalar(QStringLiteral("SELECT MAX(cid) FROM cycles"));
    // The first day names the cycle's own shift, the second has none, so the deletion also has to
    // cope with a NULL sid.
    exec(QStringLiteral("INSERT INTO cycle_items (cid, sid, day) VALUES (?, ?, 1), (?, NULL, 2)"), {cid, own, cid});
    exec(QStringLiteral("INSERT INTO people (pid, name, surname, gid) VALUES (901, 'A', 'B', ?)"), {gid});

    DialogGroup dlg;
    dlg.initGUI(gid, false);
    QVERIFY(dlg.form()->butZmazat->isEnabled());
    dlg.form()->butZmazat->click();
    // The number in brackets is the count of people assigned. This refusal comes without a
    // question, so no answer is queued for this click.
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("Nieje možné zmazať skupinu ku ktorej sú priradení zamestnanci (1)!"));
    exec(QStringLiteral("UPDATE people SET gid = NULL WHERE pid = 901"));

    m_ui->buttonAnswers << QMessageBox::No;
    dlg.form()->butZmazat->click();
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM groups WHERE gid = ?"), {gid}), 1);

    m_ui->buttonAnswers << QMessageBox::Yes;
    dlg.form()->butZmazat->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM groups WHERE gid = ?"), {gid}), 0);
    // Looks for the cycle's own shift by its sid as well, because a search by gid alone would
    // never find a row whose gid is NULL.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM shifts WHERE gid = ? OR sid = ?"), {gid, own}), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM cycles")), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM cycle_items")), 0);
}

// Makes the deletion fail at two different points and checks that nothing is half deleted: rows
// already removed before the failure have to come back.
void TestGroups::deleteRefusedLeavesGroupWhole()
{
    const int gid = addGroup(QStringLiteral("Plánovaná"));
    QVERIFY(addShift(gid, 1, 0));
    exec(QStringLiteral("INSERT INTO cycles (name, shortcut, gid) VALUES ('C', 'C', ?)"), {gid});
    exec(QStringLiteral("INSERT INTO people (pid, name, surname) VALUES (902, 'P', 'Q')"));
    const qint64 uid = scalar(QStringLiteral("SELECT uid FROM people WHERE pid = 902"));
    // This entry of the plan refers to the group, and the database refuses to delete a group that
    // is referred to there. The person is not assigned to the group, so the earlier check on
    // people lets the attempt through.
    QVERIFY(exec(QStringLiteral("INSERT INTO groups_plan (gid, uid, since) VALUES (?, ?, 202401)"), {gid, uid}));

    DialogGroup dlg;
    dlg.initGUI(gid, false);
    m_ui->buttonAnswers << QMessageBox::Yes;
    dlg.form()->butZmazat->click();
    QCOMPARE(m_ui->messages.last().text,
             QStringLiteral("Pri mazaní skupiny sa vyskytla chyba!\nPravdepodobne bola skupina použitá pre výpočet dochádzky."));
    QVERIFY(dlg.result() != QDialog::Accepted);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM groups WHERE gid = ?"), {gid}), 1);
    QCOMPARE(shiftRows(gid), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM cycles WHERE gid = ?"), {gid}), 1);
    // Clears the first obstacle, so that the next attempt can fail on nothing but the trigger.
    exec(QStringLiteral("DELETE FROM groups_plan"));

    // A cycle whose delete is refused: the group, its shifts and the cycle's days all stay.
    const qint64 cid = scalar(QStringLiteral("SELECT cid FROM cycles WHERE gid = ?"), {gid});
    QVERIFY(exec(QStringLiteral("INSERT INTO cycle_items (cid, sid, day) VALUES (?, NULL, 1)"), {cid}));
    // SIGNAL raises an error inside the trigger, which makes any delete of a cycle's day fail.
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER ci_refuse BEFORE DELETE ON cycle_items FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000'")));
    m_ui->buttonAnswers << QMessageBox::Yes;
    dlg.form()->butZmazat->click();
    // Dropped before the checks below. A failed check leaves the test at once, and a trigger left
    // behind would then break the deletes in cleanup and in later tests.
    QVERIFY(exec(QStringLiteral("DROP TRIGGER ci_refuse")));
    QVERIFY(m_ui->messages.last().text.startsWith(QStringLiteral("Pri mazaní skupiny sa vyskytla chyba!")));
    QVERIFY(dlg.result() != QDialog::Accepted);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM groups WHERE gid = ?"), {gid}), 1);
    QCOMPARE(shiftRows(gid), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM cycle_items WHERE cid = ?"), {cid}), 1);
    // Takes along the person 901 from deleteGroup, which runs before this test.
    exec(QStringLiteral("DELETE FROM people WHERE pid IN (901, 902)"));
}

// A group without shifts whose row still holds the settings of shifts: the dialog shows what a
// group without shifts is, whatever the row holds, and saving stores that.
void TestGroups::groupWithoutShiftsLoadsAsSaved()
{
    // The row contradicts itself on purpose: no shifts, but with settings that make sense only
    // with shifts, and both holiday switches on.
    const int gid = addGroup(QStringLiteral("Bez zmien"),
                             {{"shifts", 0}, {"flexi", 0}, {"breakLimit", 1}, {"night", 1}, {"night1", 1},
                              {"entrancePenalty", 300}, {"annulDaily", 1}, {"checkLess", 600}, {"checkUnrecog", 900},
                              {"HAWD", 1}, {"holiday", 1}});
    QVERIFY(gid > 0);
    {
        DialogGroup dlg;
        dlg.initGUI(gid, false);
        Ui::DialogGroup *ui = dlg.form();
        QCOMPARE(ui->comboShifts->currentIndex(), 0);
        QVERIFY(ui->cbFlexi->isChecked() && !ui->cbFlexi->isEnabled());
        QVERIFY(!ui->cbBreakLimit->isChecked() && !ui->cbBreakLimit->isEnabled());
        // Entry 2 is the fixed night setting of a group without shifts. The second night box is
        // reset to 0 as well but stays usable, so it is checked apart from the locked widgets in
        // the loop.
        QCOMPARE(ui->comboNight->currentIndex(), 2);
        QCOMPARE(ui->comboNight_2->currentIndex(), 0);
        QCOMPARE(ui->spinEntrancePenalty->value(), 0);
        QVERIFY(!ui->cbDaily->isChecked());
        QCOMPARE(ui->editCheckLess->text(), QStringLiteral("00:00"));
        QCOMPARE(ui->editCheckUnrecog->text(), QStringLiteral("00:00"));
        for (QWidget *w : QList<QWidget *>{ui->comboNight, ui->spinEntrancePenalty, ui->cbDaily, ui->editCheckLess,
                                           ui->editCheckUnrecog})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(ui->comboNight_2->isEnabled());
        // Holidays as working days leave no holiday switch, whatever the row holds.
        QVERIFY(ui->cbHAWD->isChecked());
        QVERIFY(!ui->cbHoliday->isChecked() && !ui->cbHoliday->isEnabled());
        // What the dialog shows now differs from the row in many places. The difference comes from
        // loading, not from the user, so it must not count as a change.
        QVERIFY(!dlg.needRecalculate());
        ui->butUlozit->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    QCOMPARE(text(QStringLiteral("SELECT CONCAT_WS(',', flexi, breakLimit, night, night1, entrancePenalty, annulDaily, "
                                 "checkLess, checkUnrecog, holiday) FROM groups WHERE gid = ?"), {gid}),
             QStringLiteral("1,0,2,0,0,0,0,0,0"));
}

// Opens a group that does not exist. An editor filled with nothing must never be able to overwrite
// or create a row, whatever the user types afterwards.
void TestGroups::failedReadNeverWrites()
{
    DialogGroup dlg;
    dlg.initGUI(987654, false);
    QVERIFY(!dlg.form()->butUlozit->isEnabled());
    QVERIFY(!m_ui->messages.isEmpty());
    // For a new group a typed name enables the save button; after a failed read it must not.
    dlg.form()->editName->setText(QStringLiteral("Prepis"));
    QVERIFY(!dlg.form()->butUlozit->isEnabled());
    // Calling click() on a disabled button does nothing, so the slot is invoked by name to show
    // that it refuses on its own account too.
    QMetaObject::invokeMethod(&dlg, "on_butUlozit_clicked");
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM groups")), 0);
}

// Widgets whose value differs from that of a new group carry the property valueChanged. It has to
// follow changes in both directions, so each value is changed and then put back.
void TestGroups::highlightsAgainstNewGroup()
{
    DialogGroup dlg;
    dlg.initGUI(-1, false);
    Ui::DialogGroup *ui = dlg.form();
    dlg.fixComboBackground();
    for (QWidget *w : dlg.findChildren<QWidget *>())
        QVERIFY2(!w->property("valueChanged").toBool(), qPrintable(w->objectName()));
    ui->cbHoliday->setChecked(false);
    QVERIFY(ui->cbHoliday->property("valueChanged").toBool());
    ui->cbHoliday->setChecked(true);
    QVERIFY(!ui->cbHoliday->property("valueChanged").toBool());
    dlg.freeDaysModel()->item(5)->setCheckState(Qt::Unchecked);
    // The list of days carries no mark of its own; its label has it. Item 5 is Saturday, which a
    // new group has off.
    QVERIFY(ui->labFreeDays->property("valueChanged").toBool());
    dlg.freeDaysModel()->item(5)->setCheckState(Qt::Checked);
    QVERIFY(!ui->labFreeDays->property("valueChanged").toBool());

    // 75600 is 21:00 where a new group has 22:00, so the field is marked as soon as the group is
    // loaded. The mark compares with a new group, needRecalculate with the loaded values, so the
    // second stays false.
    const int gid = addGroup(QStringLiteral("Nočná"), {{"night_begin", 75600}, {"round_entry", 900}});
    DialogGroup edit;
    edit.initGUI(gid, false);
    QVERIFY(edit.form()->editNightBegin->property("valueChanged").toBool());
    QVERIFY(!edit.needRecalculate());
    QVERIFY(!edit.form()->comboRoundEntry->property("valueChanged").toBool());
    // Combo boxes get their mark from this call and not while loading, hence the opposite checks
    // before and after it.
    edit.fixComboBackground();
    QVERIFY(edit.form()->comboRoundEntry->property("valueChanged").toBool());
}

// Compares two restrictions. Status 1 takes away saving and deleting and locks the panel, while
// the safe mode of the program hides deleting and leaves saving in place.
void TestGroups::readOnlyAdministrator()
{
    const int gid = addGroup(QStringLiteral("Len čítať"));
    curAdmin.status = 1;
    DialogGroup dlg;
    dlg.initGUI(gid, false);
    // isHidden tells whether the button was hidden explicitly. isVisible would be false for all of
    // them here, since the dialog is never shown.
    QVERIFY(dlg.form()->butUlozit->isHidden());
    QVERIFY(dlg.form()->butZmazat->isHidden());
    QVERIFY(!dlg.form()->basePanel->isEnabled());
    QCOMPARE(dlg.form()->butZrusit->text(), QStringLiteral("Zatvoriť"));

    curAdmin.status = 2;
    ProgramState::setState(ProgramState::SafeMode);
    DialogGroup safe;
    safe.initGUI(gid, false);
    QVERIFY(safe.form()->butZmazat->isHidden());
    QVERIFY(!safe.form()->butUlozit->isHidden());
}

// Sets up one group below a master group and one without, then follows the form from its first
// selection through adding and removing people.
void TestGroups::formGroupsSummaryAndPeople()
{
    exec(QStringLiteral("INSERT INTO mastergroups (name) VALUES ('Prevádzka')"));
    const qint64 mg = scalar(QStringLiteral("SELECT mgid FROM mastergroups"));
    const int a = addGroup(QStringLiteral("Ranná"), {{"parent", mg}, {"wta_limitAct", 0}, {"wta_limit", 144000},
                                                     {"disOverLessInterval", 1}, {"type", 1}, {"shifts", 0}});
    const int b = addGroup(QStringLiteral("Administratíva"));
    QStringList uids;
    for (int i = 1; i <= 4; ++i) {
        // Persons 1 and 2 are active in the second group, 3 is active in the first, and 4 belongs
        // to the second but has status 0, so the form must leave it out.
        exec(QStringLiteral("INSERT INTO people (pid, name, surname, status, gid) VALUES (?, ?, 'Test', ?, ?)"),
             {100 + i, QStringLiteral("Osoba%1").arg(i), i == 4 ? 0 : 1, i == 3 ? QVariant(a) : QVariant(b)});
        uids << QString::number(scalar(QStringLiteral("SELECT uid FROM people WHERE pid = ?"), {100 + i}));
    }
    // The form limits its lists of people to these uids, so they have to be set before it is
    // built.
    curAdmin.peopleUids = uids.join(QLatin1Char(','));
    exec(QStringLiteral("INSERT INTO vars (name, value) VALUES ('wta', '1')"));

    FormGroups form;
    form.resize(1268, 910);
    form.init();
    Ui::FormSkupiny *ui = form.form();
    QSignalSpy recalc(&form, &FormGroups::changeLastCalc);
    // Tree mode: the master-group rows cannot be current; the first group under them is.
    QCOMPARE(form.currentGroupId(), b); // "- žiadna -" sorts before "Prevádzka"
    QVERIFY(!ui->treeGroups->isColumnHidden(0));
    // Used are the active people of the current group, free are the active ones elsewhere: persons
    // 1 and 2 against person 3. Once the first group is current, the counts turn round to 1 and 2.
    QCOMPARE(ui->tableUsed->model()->rowCount(), 2);
    QCOMPARE(ui->tableFree->model()->rowCount(), 1);

    // Column 1 holds the name. Row 1 of the top level is the master group, and its first child is
    // the group wanted.
    const QModelIndex groupA = ui->treeGroups->model()->index(0, 1, ui->treeGroups->model()->index(1, 0));
    ui->treeGroups->setCurrentIndex(groupA);
    QCOMPARE(form.currentGroupId(), a);
    QCOMPARE(ui->label_name->text(), QStringLiteral("Ranná"));
    QCOMPARE(ui->label_numPeople->text(), QStringLiteral("Aktívnych zamestnancov: 1"));
    QCOMPARE(ui->label_wtaLimitAct->text(), QStringLiteral("preniesť"));
    QCOMPARE(ui->label_wtaLimit->text(), QStringLiteral("0040:00"));
    QCOMPARE(ui->label_shifts->text(), QStringLiteral("bez zmien"));
    QCOMPARE(ui->label_type->text(), QStringLiteral("každý deň iný"));
    QVERIFY(!ui->label_disOverLessRest->isHidden());
    QVERIFY(ui->daysList->model()->index(5, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked);
    QVERIFY(ui->daysList->model()->index(4, 0).data(Qt::CheckStateRole).toInt() == Qt::Unchecked);

    // Two free people into the group: one statement each, one signal each.
    QCOMPARE(ui->tableFree->model()->rowCount(), 2);
    ui->tableFree->selectAll();
    QVERIFY(ui->butAdd->isEnabled());
    ui->butAdd->click();
    QCOMPARE(recalc.count(), 2);
    // Moving a person recalculates that person and not the whole group, hence two signals for two
    // people.
    QCOMPARE(recalc.at(0).at(0).value<LastCalcModes>(), LastCalcPerson);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM people WHERE gid = ?"), {a}), 3);
    QCOMPARE(ui->tableUsed->model()->rowCount(), 3);
    // The summary counts them at once.
    QCOMPARE(ui->label_numPeople->text(), QStringLiteral("Aktívnych zamestnancov: 3"));

    // Removing two asks with their number; No changes nothing.
    ui->tableUsed->selectionModel()->select(ui->tableUsed->model()->index(0, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Select without Clear adds to the selection, so two rows are marked now; making a row current
    // would have replaced the first.
    ui->tableUsed->selectionModel()->select(ui->tableUsed->model()->index(1, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_ui->buttonAnswers << QMessageBox::No;
    ui->butDel->click();
    QVERIFY(m_ui->messages.last().text.startsWith(QStringLiteral("Naozaj si prajete vyradiť 2 zamestnancov zo skupiny Ranná ?")));
    QCOMPARE(recalc.count(), 2);
    m_ui->buttonAnswers << QMessageBox::Yes;
    ui->butDel->click();
    QCOMPARE(recalc.count(), 4);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM people WHERE gid = ?"), {a}), 1);

    // Saves a picture of the form when the variable names a directory. Nothing is checked here,
    // and an ordinary run skips it.
    if (!qEnvironmentVariableIsEmpty("TARVO_SCREENSHOT_DIR")) {
        form.show();
        QCoreApplication::processEvents();
        form.grab().save(qEnvironmentVariable("TARVO_SCREENSHOT_DIR") + QStringLiteral("/screenshot-groups.png"));
    }
    exec(QStringLiteral("DELETE FROM people WHERE pid BETWEEN 101 AND 104"));
}

// A group added on the screen is current afterwards and its shift shows in the summary.
void TestGroups::shiftSummaryAfterSave()
{
    // The Add button opens a modal dialog and control returns after it has closed, so a timer has
    // to fill in the dialog while the click is still running.
    FormGroups form;
    form.resize(1268, 910);
    form.show();
    form.init();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTimer driver;
    driver.setInterval(10);
    connect(&driver, &QTimer::timeout, &form, [&driver]() {
        // Until the dialog is up there is no active modal widget and the cast gives null; the
        // timer then simply tries again 10 ms later.
        auto *dialog = qobject_cast<DialogGroup *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before the dialog is used, so the timer cannot enter it a second time should
        // saving run the event loop.
        driver.stop();
        dialog->form()->editName->setText(QStringLiteral("Ranná"));
        dialog->form()->butUlozit->click();
    });
    // Has to run before the click below, which does not come back while the dialog is open.
    driver.start();
    form.form()->butPridat->click();
    const int gid = int(scalar(QStringLiteral("SELECT gid FROM groups WHERE name = 'Ranná'")));
    QVERIFY(gid > 0);
    QCOMPARE(shiftRows(gid), 1);
    QCOMPARE(form.currentGroupId(), gid);
    QCOMPARE(form.form()->label_name->text(), QStringLiteral("Ranná"));
    auto *summary = form.findChild<ShiftsGroupsWidget *>();
    QVERIFY(summary);
    auto *view = summary->findChild<QTreeView *>();
    QVERIFY(view && view->model()->rowCount() >= 1);
    // Lets the layout settle, so that the rectangles below are those of the final sizes.
    QCoreApplication::processEvents();
    // The shift's row lies inside the visible part of the summary, also below a horizontal
    // scroll bar (the columns are wider than the panel on a 1280 x 800 screen).
    const QRect row = view->visualRect(view->model()->index(0, 0));
    const int bar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    // A visible scroll bar has already been taken off the viewport, a hidden one has not. With a
    // bar of 16 and a viewport of 60 the row must end by 44 while the bar is hidden and by 60 once
    // it shows.
    QVERIFY2(row.isValid() && row.bottom() + bar <= view->viewport()->height() + (view->horizontalScrollBar()->isVisible() ? bar : 0),
             qPrintable(QStringLiteral("row %1, viewport %2, bar %3").arg(row.bottom()).arg(view->viewport()->height()).arg(bar)));
}

// Checks two restrictions on the groups form, each with a new form, because rights and program
// state are applied while the form sets itself up.
void TestGroups::formGroupsRights()
{
    const int a = addGroup(QStringLiteral("A"));
    exec(QStringLiteral("INSERT INTO people (pid, name, surname, status) VALUES (201, 'X', 'Y', 1)"));
    curAdmin.peopleUids = QString::number(scalar(QStringLiteral("SELECT uid FROM people WHERE pid = 201")));
    // Safe mode withholds adding and cloning a group, not the moves; Clone comes back with the
    // next group made current.
    ProgramState::setState(ProgramState::SafeMode);
    {
        FormGroups form;
        form.init();
        QCOMPARE(form.currentGroupId(), a);
        QVERIFY(!form.form()->butPridat->isEnabled());
        QVERIFY(!form.form()->butClone->isEnabled());
        QVERIFY(form.form()->butUpravit->isEnabled());
        form.form()->tableFree->selectAll();
        QVERIFY(form.form()->butAdd->isEnabled());
        form.form()->butAdd->click();
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM people WHERE gid = ?"), {a}), 1);
        // Changes the person behind the form's back, so the form has to be refreshed. It also puts
        // the person back for the second half, which expects to find nobody in the group.
        exec(QStringLiteral("UPDATE people SET gid = NULL WHERE pid = 201"));
        form.refreshData();
        QVERIFY(form.form()->butClone->isEnabled());
        QVERIFY(!form.form()->butPridat->isEnabled());
    }
    ProgramState::setState(ProgramState::Normal);
    curAdmin.status = 1;
    {
        FormGroups form;
        form.init();
        QVERIFY(form.form()->butPridat->isHidden());
        QVERIFY(!form.form()->tableFree->isEnabled());
        form.form()->tableFree->selectAll();
        // The buttons cannot be used with status 1, so the slot is called by name: the move itself
        // has to check the right as well.
        QMetaObject::invokeMethod(&form, "on_butAdd_clicked");
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM people WHERE gid = ?"), {a}), 0);
    }
    exec(QStringLiteral("DELETE FROM people WHERE pid = 201"));
}

// Works upwards from the repository through the model to the dialog, with the rows of one step
// serving the next: after the repository part two master groups remain.
void TestGroups::masterGroups()
{
    MasterGroupsRepo repo;
    const int id = repo.addMGroup(QStringLiteral("Výroba"));
    QVERIFY(id > 0);
    // Adding gives the new id, 0 for a name that exists already and -1 for a name that is refused.
    // The comparison of names is the database's own, so case and accents do not tell them apart.
    QCOMPARE(repo.addMGroup(QStringLiteral("VYROBA")), 0); // same name in another case and without accents
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM mastergroups")), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT name = 'Výroba' FROM mastergroups")), 1);
    // An update that changes nothing affects no row, and neither does one for an id that does not
    // exist. The first has to count as success and the second as failure, so the number of
    // affected rows alone cannot decide.
    QVERIFY(repo.updateMGroup(uint(id), QStringLiteral("Výroba"))); // nothing changed, nothing failed
    QVERIFY(!repo.updateMGroup(uint(id) + 1000, QStringLiteral("Výroba"))); // no such group
    const int other = repo.addMGroup(QStringLiteral("Administratíva"));
    QVERIFY(!repo.updateMGroup(uint(other), QStringLiteral("Výroba")));
    QVERIFY(repo.updateMGroup(uint(other), QStringLiteral("Admin")));
    // A name the column cannot hold whole is refused, not cut or mangled; 255 characters fit.
    const QString longest(255, QChar(u'ž'));
    const int full = repo.addMGroup(longest);
    QVERIFY(full > 0);
    // HEX compares the stored bytes. A plain comparison would accept a z in place of the ž, and
    // the limit is in characters: this name takes 510 bytes in UTF-8.
    QCOMPARE(scalar(QStringLiteral("SELECT HEX(name) = HEX(?) FROM mastergroups WHERE mgid = ?"), {longest, full}), 1);
    QVERIFY(!repo.updateMGroup(uint(full), longest + QLatin1Char('x')));
    QVERIFY(repo.deleteMGroup(uint(full)));
    // One name is a single character too long; the other is short but has a character outside the
    // basic plane, which takes four bytes in UTF-8. Both are turned away before a row appears.
    for (const QString &refused : {longest + QLatin1Char('x'), QStringLiteral("Sklad \U0001F4E6")}) {
        QCOMPARE(repo.addMGroup(refused), -1);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM mastergroups")), 2);
    }

    MasterGroupsModel model;
    model.setEmptyRow(true);
    model.refresh(true);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.nameAt(0), QStringLiteral("- žiadna -"));
    QCOMPARE(model.nameAt(1), QStringLiteral("Admin"));
    // The empty row takes place 0 and the names follow in order, so the two master groups are at 1
    // and 2.
    QCOMPARE(model.rowOfMgId(uint(id)), 2);
    QCOMPARE(model.rowOfMgId(0), 0);
    // An unknown id falls back to the empty row, so a combo box shows "none" instead of nothing.
    // Without that row the answer is -1, as checked further down.
    QCOMPARE(model.rowOfMgId(4711), 0);
    // Rows out of range at either end give 0 or an empty name instead of reading past the list.
    QCOMPARE(model.mgIdAt(3), 0u);
    QVERIFY(model.nameAt(-1).isEmpty());
    model.setEmptyRow(false);
    model.refresh(false);
    QCOMPARE(model.rowOfMgId(4711), -1);

    // A master group that a group uses is not deleted.
    const int gid = addGroup(QStringLiteral("Pod"), {{"parent", id}});
    QVERIFY(gid > 0);
    QVERIFY(!repo.deleteMGroup(uint(id)));

    DialogMasterGroups dlg(&repo);
    dlg.refreshData();
    // The answer to the prompt for a name. It differs from "Admin" in case alone, so the dialog
    // has to report it as taken.
    m_ui->textAnswers << QStringLiteral("admin");
    dlg.form()->butAdd->click();
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("Nadradená skupina s rovnakým názvom už existuje!"));
    m_ui->textAnswers << QString(256, QLatin1Char('a'));
    dlg.form()->butAdd->click();
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("Názov nadradenej skupiny môže mať najviac 255 znakov!"));
    QCOMPARE(m_ui->messages.last().title, QStringLiteral("Pridať nadradenú skupinu"));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM mastergroups")), 2);
    QVERIFY(!dlg.form()->butDelete->isEnabled());
    // Row 0 is "Admin", which no group uses. The other one is the parent of a group and could not
    // be deleted, so the count going down to 1 proves that the right row went.
    dlg.form()->table->setCurrentIndex(dlg.model()->index(0, 1));
    QVERIFY(dlg.form()->butDelete->isEnabled());
    m_ui->buttonAnswers << QMessageBox::Yes;
    dlg.form()->butDelete->click();
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM mastergroups")), 1);
}

// Takes one model from empty through a flat list to a tree. loadData reads the rows and refresh
// builds the structure from them, so after each change in the database both are called, in that
// order.
void TestGroups::treeGroupsModel()
{
    TreeGroupsModel flat;
    // No columns and no rows before the first refresh; three columns after it.
    QCOMPARE(flat.columnCount(), 0);
    QCOMPARE(flat.rowCount(), 0);
    QVERIFY(flat.loadData());
    flat.refresh();
    QVERIFY(!flat.firstIndex().isValid());
    addGroup(QStringLiteral("B"));
    // Added after B but expected in row 0 below: the model orders by name and not by id.
    addGroup(QStringLiteral("A"));
    QVERIFY(flat.loadData());
    flat.refresh();
    QVERIFY(!flat.hasMasterGroups);
    QCOMPARE(flat.index(0, 1).data().toString(), QStringLiteral("A"));

    exec(QStringLiteral("INSERT INTO mastergroups (name) VALUES ('M')"));
    addGroup(QStringLiteral("C"), {{"parent", scalar(QStringLiteral("SELECT mgid FROM mastergroups"))}});
    QVERIFY(flat.loadData());
    flat.refresh();
    QVERIFY(flat.hasMasterGroups);
    QCOMPARE(flat.rowCount(), 2);
    // The rows of master groups have no flags at all, so they can be neither selected nor made
    // current. firstIndex therefore has to step down to the first group below them.
    QCOMPARE(flat.flags(flat.index(0, 0)), Qt::NoItemFlags);
    const QModelIndex first = flat.firstIndex();
    QVERIFY(first.parent().isValid());
    QCOMPARE(first.sibling(first.row(), 1).data().toString(), QStringLiteral("A"));
    QVERIFY(first.sibling(first.row(), 2).data(Qt::EditRole).toUInt() > 0);
    // A group under master group M shows M only in the edit role.
    const QModelIndex m = flat.index(1, 0);
    QCOMPARE(m.data().toString(), QStringLiteral("M"));
    const QModelIndex c = flat.index(0, 0, m);
    QCOMPARE(c.sibling(0, 1).data().toString(), QStringLiteral("C"));
    QVERIFY(c.data(Qt::DisplayRole).isNull());
    QCOMPARE(c.data(Qt::EditRole).toString(), QStringLiteral("M"));
    QCOMPARE(flat.headerData(0, Qt::Horizontal).toString(), QStringLiteral("nadradená skupina"));
    // The groups without a master group come first under "- žiadna -"; a second refresh of the
    // same rows builds the same tree.
    const QModelIndex none = flat.index(0, 0);
    QCOMPARE(none.data().toString(), QStringLiteral("- žiadna -"));
    QCOMPARE(flat.rowCount(none), 2);
    QCOMPARE(flat.index(1, 1, none).data().toString(), QStringLiteral("B"));
    QCOMPARE(flat.columnCount(), 3);
    // Called without loading again, so the model must still hold its rows and must clear the old
    // tree; otherwise the counts below would double.
    flat.refresh();
    QCOMPARE(flat.rowCount(), 2);
    QCOMPARE(flat.rowCount(flat.index(1, 0)), 1);
    QCOMPARE(flat.index(0, 1, flat.index(1, 0)).data().toString(), QStringLiteral("C"));
    // The parent is expected in column 0 even for a child in column 1. Views compare such indexes,
    // and another column would count as a different parent.
    QCOMPARE(flat.parent(flat.index(0, 1, flat.index(1, 0))), flat.index(1, 0));
}

// Supplies a main function with a QApplication, which the widgets need. The moc output is included
// below because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestGroups)
#include "tst_groups.moc"
