// The plan grid model on a small month, the rest-rule check and the stored shift cycles.
#include "cyclerepository.h"
#include "dbloaders.h"
#include "balancefunds.h"
#include "planmodel.h"
#include "planwriter.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "timehelpers.h"

#include <QBrush>
#include <QDateTime>
#include <QFont>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using TestDb::exec;
using TestDb::scalar;

namespace {
// Days of a cycle: a shift of group 1, a free day, a user-defined time.
CycleItemRecord groupDay(uint sid, uchar shift)
{
    CycleItemRecord item;
    // The item and the shift inside it carry the same sid. A saved cycle stores it in cycle_items,
    // so a group's shift is referred to and not copied.
    item.sid = item.shift.sid = sid;
    item.shift.gid = 1;
    item.shift.shift = shift;
    return item;
}

// The sid stays at its default; cyclesSavedAndDeleted expects such a day to be stored with a sid
// of null or 0.
CycleItemRecord freeDay()
{
    CycleItemRecord item;
    item.freeDay = true;
    return item;
}

// 255 is the shift number of a user-defined time, shown as "UD". No gid or sid is set: saving the
// cycle creates a row in shifts with a null gid. Flexible and fixed times are equal, so the day
// has no flexible span.
CycleItemRecord customDay(uint fond, uint entry, uint leave)
{
    CycleItemRecord item;
    item.shift.shift = 255;
    item.shift.fond = fond;
    item.shift.fixed_entry = item.shift.flexi_entry = entry;
    item.shift.fixed_leave = item.shift.flexi_leave = leave;
    return item;
}

uint midnight(const QDate &d)
{
    return uint(QDateTime(d, QTime(0, 0)).toSecsSinceEpoch());
}

// A row of cells from a pattern: 'W' planned working day, 'F' free day, 'C' planned day with a
// code, 'N' working day without a plan row. Shifts 08:00-16:00 unless given.
QVector<PlanDayCell> cellRow(const QDate &first, const QString &pattern)
{
    // The cells follow each other day by day from first. A cell marked 'N' keeps its hours and
    // lacks only the plan, and a cell marked 'F' has a plan but no hours.
    QVector<PlanDayCell> row;
    for (int i = 0; i < pattern.size(); ++i) {
        PlanDayCell c;
        c.date = midnight(first.addDays(i));
        const QChar k = pattern.at(i);
        c.freeDay = k == QLatin1Char('F');
        c.hasPlan = k != QLatin1Char('N');
        if (k == QLatin1Char('C'))
            c.code = QStringLiteral("D");
        if (!c.freeDay) {
            c.fixedEntry = c.shiftBegin = 8 * 3600;
            c.fixedLeave = c.shiftEnd = 16 * 3600;
        }
        row << c;
    }
    return row;
}

// One character per cell, 'x' for a marked one, so a result can be compared with the pattern
// position by position.
QString marks(const QVector<PlanDayCell> &row)
{
    QString s;
    for (const PlanDayCell &c : row)
        s += c.planError ? QLatin1Char('x') : QLatin1Char('.');
    return s;
}
} // namespace

// The month is stored once in initTestCase and shared by the tests, with no clean-up in between. A
// test that changes it has to put it back itself or leave rows that later tests allow for, and the
// order of the slots matters.
class TestPlanModel : public QObject
{
    Q_OBJECT

    QSqlDatabase db;
    const QDate march = QDate(2024, 3, 1);

    // Person 2's cells of March 2024 on the given days as the plan grid gives them, with group 1
    // and its first shift.
    struct WriterCells {
        QList<PlanDayCell> cells;
        GroupRecord group;
        ShiftRecord one;
    };
    // Builds a new model on each call, so the cells show what the database holds at that moment.
    // Day d stands d - 1 columns after the first day column, since no days of February are shown
    // here. The row is the last one of person 2.
    WriterCells writerCells(const QList<int> &days) const
    {
        PlanModel model;
        model.setDatabase(db);
        model.setMonth(202403);
        model.refresh();
        WriterCells w;
        for (int d : days)
            w.cells << model.dayCell(model.index(model.rowOfUid(2), model.firstDayColumn() + d - 1));
        w.group = DBHelper::loadGroup(1, false);
        w.one = w.group.shiftRecords.value(QStringLiteral("1_0"));
        return w;
    }

    // What a writer test leaves: interruption rows, person 2's plan from 25 March on, the marks.
    bool clearWrites()
    {
        // The chain stops at the first statement that fails and gives false. Plans before 25 March
        // are not touched, so writer tests should keep to the days from the 25th on.
        return exec(db, "DELETE FROM atten_data")
               && exec(db, "DELETE FROM plan WHERE uid = 2 AND day >= ?", {midnight(QDate(2024, 3, 25))})
               && exec(db, "UPDATE atten SET ok = 1");
    }

private slots:
    void initTestCase()
    {
        TARVO_TEST_DATABASE(created, "planmodel");
        db = created;
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
        // A group with two shifts, people in two branches; person 1 belongs to both.
        QVERIFY(exec(db, "INSERT INTO `groups` (gid, name, flexi) VALUES (1, 'Výroba', 0)"));
        // Shift 1 runs from 06:00 to 14:00. Shift 2 runs from 22:00 to 06:00 and is stored with a
        // leave smaller than its entry; the model adds the day when it loads it.
        QVERIFY(exec(db, "INSERT INTO shifts (sid, shift, gid, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave) "
                         "VALUES (1, 1, 1, 28800, 21600, 21600, 21600, 50400), (2, 2, 1, 28800, 79200, 79200, 79200, 21600)"));
        QVERIFY(exec(db, "INSERT INTO branches (bid, name) VALUES (1, 'A-Sever'), (2, 'B-Juh')"));
        // Person 2's employment begins on 4 March, so the first three days of the month fall
        // outside it.
        QVERIFY(exec(db, "INSERT INTO people (uid, pid, surname, name, status, gid, bid, `begin`) VALUES "
                         "(1, 7, 'Adamová', 'Eva', 1, 1, 1, NULL), (2, 8, 'Bartoš', 'Ján', 1, 1, 2, ?)",
                     {midnight(QDate(2024, 3, 4))}));
        // Three memberships for two people: the grid shows a row for each, which makes person 1
        // appear twice.
        QVERIFY(exec(db, "INSERT INTO brape (bid, uid) VALUES (1, 1), (2, 1), (2, 2)"));
        QVERIFY(exec(db, "INSERT INTO sections (secid, name, color) VALUES (1, 'Sklad', '#3366ff')"));
        // REPLACE overwrites a holiday that already uses this key, where a plain insert would
        // fail.
        QVERIFY(exec(db, "REPLACE INTO holidays (hid, date, name) VALUES (900, ?, 'Veľký piatok')", {midnight(QDate(2024, 3, 29))}));
        // March 2024, calculated, over the clock change of the 31st.
        for (uint uid : {1u, 2u}) {
            // The loop goes by calendar date. Adding 86400 seconds would miss midnight after a day
            // of 23 hours.
            for (QDate d = march; d < march.addMonths(1); d = d.addDays(1)) {
                const bool weekend = d.dayOfWeek() > 5;
                const bool holiday = d.day() == 29;
                // Weekends and the holiday get fund 0 and freeDay 1. The 12th carries an
                // interruption text for both people, and only person 2's 15th is locked.
                QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, hid, fond, total, shift, diff, ok, "
                                 "freeDay, inters, `lock`) VALUES (?, ?, 202403, ?, ?, ?, ?, ?, 1, 0, 1, ?, ?, ?)",
                             {uid, midnight(d), d.day(), d.dayOfWeek(), holiday ? QVariant(900) : QVariant(),
                              weekend || holiday ? 0 : 28800, weekend || holiday ? 0 : 28800, weekend || holiday ? 1 : 0,
                              d.day() == 12 ? QStringLiteral("1D [Dovolenka celodenná]") : QString(),
                              uid == 2 && d.day() == 15 ? 1 : 0}));
            }
        }
        // Plans of person 1: day 5 with a section, 6 with fund 0, 7 soft-deleted; person 2: day 5.
        QVERIFY(exec(db, "INSERT INTO plan (uid, day, flexi_entry, fixed_entry, fixed_leave, flexi_leave, fond, shift, "
                         "secid, del) VALUES (1, ?, 21600, 21600, 50400, 50400, 28800, 1, 1, 0), "
                         "(1, ?, 0, 0, 0, 0, 0, 0, NULL, 0), (1, ?, 79200, 79200, 21600, 21600, 28800, 2, NULL, 1), "
                         "(2, ?, 79200, 79200, 21600, 21600, 28800, 2, NULL, 0), (2, ?, 79200, 79200, 21600, 21600, 28800, 2, NULL, 0)",
                     {midnight(QDate(2024, 3, 5)), midnight(QDate(2024, 3, 6)), midnight(QDate(2024, 3, 7)),
                      midnight(QDate(2024, 3, 5)), midnight(QDate(2024, 3, 31))}));
    }

    // A rest of n days allows 7 - n working days in a row: a rest of 2 marks the sixth day, a rest
    // of 1 the seventh, and a rest of 7 the very first. A value of 0 turns a rule off.
    void restRules_data()
    {
        QTest::addColumn<int>("recreation");
        QTest::addColumn<int>("minHoursPause");
        QTest::addColumn<int>("monthStart"); // index of the first day of the month
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("six days, rest of 2") << 2 << 0 << 0 << "WWWWWW" << ".....x";
        // With a rest of 2, one free day is too short to start the count anew. It is not marked
        // itself, but the working day after it is the seventh and is marked again.
        QTest::newRow("single free day keeps counting") << 2 << 0 << 0 << "WWWWWWFW" << ".....x.x";
        QTest::newRow("two free days are a rest") << 2 << 0 << 0 << "WWWWWFFWWWWW" << "............";
        // Seven days in a row mark the last one. The free day then resets the count, and the six
        // days after it stay within the limit.
        QTest::newRow("rest of 1 restarts at a free day") << 1 << 0 << 0 << "WWWWWWWFWWWWWW" << "......x.......";
        // Without the coded day there are five working days, just the limit. If the code counted,
        // the last cell would be the sixth and would be marked.
        QTest::newRow("a code neither counts nor breaks") << 2 << 0 << 0 << "WWWWCW" << "......";
        QTest::newRow("a day without plan restarts") << 2 << 0 << 0 << "WWWWWNWWWW" << "..........";
        // The count starts three days before the month, so its third day is already the sixth in a
        // row. From the month's own five days alone nothing would be marked.
        QTest::newRow("days before the month count, unmarked") << 2 << 0 << 3 << "WWWWWWWW" << ".....xxx";
        QTest::newRow("rest above 6: every working day") << 7 << 0 << 0 << "WFW" << "x.x";
        QTest::newRow("pause rule off, rest off") << 0 << 0 << 0 << "WWWWWWWWWW" << "..........";
        // From 16:00 to 08:00 there are 16 hours. A minimum of 17 marks the second day, while the
        // next row, with a minimum of 16, does not: a pause of exactly the minimum is enough.
        QTest::newRow("8 h between 16:00 and 08:00 with 16 h minimum") << 0 << 17 << 0 << "WW" << ".x";
        QTest::newRow("16 h pause enough") << 0 << 16 << 0 << "WWW" << "...";
        // There is no earlier shift to measure the pause from.
        QTest::newRow("first day never checked") << 0 << 20 << 0 << "W" << ".";
    }

    void restRules()
    {
        QFETCH(int, recreation);
        QFETCH(int, minHoursPause);
        QFETCH(int, monthStart);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QVector<QVector<PlanDayCell>> cells{cellRow(march, pattern)};
        // The cells are changed in place. The final false makes the pause run from fixed leave to
        // fixed entry instead of over the flexible times.
        checkPlanCells(cells, midnight(march.addDays(monthStart)), uchar(recreation), uchar(minHoursPause), false);
        QCOMPARE(marks(cells.first()), expected);
        // A marked cell must also say why; the text is checked for presence here and for its
        // wording in other tests.
        for (const PlanDayCell &c : cells.first())
            if (c.planError)
                QVERIFY(!c.planErrorText.isEmpty());
    }

    void nightShiftPause()
    {
        // 22:00-06:00 (leave stored a day later) then 14:00: a pause of 8 h.
        QVector<QVector<PlanDayCell>> cells{cellRow(march, "WW")};
        // A reference into the row, so the changes further down reach the cells given to the
        // check. It stays valid because the row keeps its size.
        PlanDayCell &night = cells[0][0];
        night.fixedEntry = night.shiftBegin = 22 * 3600;
        // 30 hours are 06:00 of the next day. The next shift begins at 24 + 14 = 38 hours, which
        // leaves a pause of 8: enough for a minimum of 8, too short for 9. The second check also
        // shows that a run sets the marks anew.
        night.fixedLeave = night.shiftEnd = 30 * 3600;
        cells[0][1].fixedEntry = cells[0][1].shiftBegin = 14 * 3600;
        checkPlanCells(cells, midnight(march), 0, 8, false);
        QCOMPARE(marks(cells[0]), QStringLiteral(".."));
        checkPlanCells(cells, midnight(march), 0, 9, false);
        QCOMPARE(marks(cells[0]), QStringLiteral(".x"));
        QCOMPARE(cells[0][1].planErrorText, QStringLiteral("Nedodržaná prestávka medzi zmenami"));
        // A shift that starts before the previous one ended.
        cells[0][1].fixedEntry = 5 * 3600;
        // The second shift begins at 29 hours, an hour before the first one ends. The pause is
        // negative and must be marked even with a minimum of 1; taken as an unsigned number it
        // would look very long.
        checkPlanCells(cells, midnight(march), 0, 1, false);
        QCOMPARE(marks(cells[0]), QStringLiteral(".x"));
        // With flexible time the whole interval counts: the flexible end is 04:00.
        night.shiftEnd = 28 * 3600;
        // The flexible times now give 38 - 28 = 10 hours, enough for 9. The fixed entry of 05:00
        // is still in the cell and must no longer matter.
        cells[0][1].shiftBegin = 14 * 3600;
        checkPlanCells(cells, midnight(march), 0, 9, true);
        QCOMPARE(marks(cells[0]), QStringLiteral(".."));
    }

    // The same hours are set for all rows, so "without plan" also shows that they are left out
    // when the cell has no plan. In the compact form the number 255 turns into "UD" and an
    // unplanned shift 0 into a dash.
    void shiftTexts_data()
    {
        QTest::addColumn<int>("shift");
        QTest::addColumn<bool>("hasPlan");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QString>("text");
        QTest::newRow("compact number") << 2 << true << true << "2";
        QTest::newRow("compact user-defined") << 255 << true << true << "UD";
        QTest::newRow("compact none") << 0 << false << true << "-";
        QTest::newRow("interval") << 1 << true << false << "(1) 06:00 - 14:00";
        QTest::newRow("without plan") << 1 << false << false << "(1) bez plánu";
    }

    void shiftTexts()
    {
        QFETCH(int, shift);
        QFETCH(bool, hasPlan);
        QFETCH(bool, compact);
        QFETCH(QString, text);
        PlanDayCell c;
        c.shift = uchar(shift);
        c.hasPlan = hasPlan;
        c.fixedEntry = 6 * 3600;
        c.fixedLeave = 14 * 3600;
        QCOMPARE(planShiftText(c, compact), text);
    }

    void refreshLoadsMonth()
    {
        PlanModel model;
        model.setDatabase(db);
        model.setMonth(202403);
        // Two days before and three after the 31 days of March give 36 day columns. They follow
        // the 28 fixed columns, 64 in all.
        model.setShowDaysBefore(2);
        model.setShowDaysAfter(3);
        model.refresh();
        QVERIFY2(!model.lastError().isValid(), qPrintable(model.lastError().text()));
        // Person 1 has a row per branch membership.
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.firstDayColumn(), uchar(28));
        QCOMPARE(model.columnCount(), 28 + 36);
        QCOMPARE(model.dayTimestamps().size(), 36);
        // The person's number is filled with zeros to six digits here, while the cell tooltips
        // show it without them.
        QCOMPARE(model.personLabel(1), QStringLiteral("[000007] Adamová Eva"));
        QCOMPARE(model.rowOfUid(1), 1); // the last row of the person (A-Sever, B-Juh)
        // The first day column is 28 February; 1 March comes two columns later. The lambda below
        // takes the day of the month, and day 0 is 29 February.
        const int first = model.firstDayColumn() + 2; // 1 March
        const auto cell = [&](int row, int day) { return model.dayCell(model.index(row, first + day - 1)); };
        // Both rows of person 1 must carry the same plan, since the plan belongs to the person and
        // not to the branch.
        for (int row : {0, 1}) {
            QCOMPARE(cell(row, 5).uid, 1u);
            QVERIFY(cell(row, 5).hasPlan);
            QCOMPARE(cell(row, 5).sectionColor, QColor(QStringLiteral("#3366ff")));
        }
        // A planned fund 0 is a free day "PV"; the soft-deleted plan is no plan.
        QVERIFY(cell(0, 6).freeDay);
        QCOMPARE(cell(0, 6).code, QStringLiteral("PV"));
        QVERIFY(!cell(0, 7).hasPlan);
        QCOMPARE(cell(0, 12).code, QStringLiteral("D"));
        QCOMPARE(cell(0, 12).interName, QStringLiteral("[Dovolenka celodenná]"));
        QVERIFY(cell(0, 29).holiday);
        // Row 2 is person 2, whose employment begins on the 4th.
        QVERIFY(!cell(2, 1).employed);
        QVERIFY(cell(2, 4).employed);
        QVERIFY(cell(2, 15).locked);
        // Day 15 is locked and cannot be selected, which keeps it out of what a user picks for a
        // change. The 14th beside it can be.
        QVERIFY(!(model.flags(model.index(2, first + 14)) & Qt::ItemIsSelectable));
        QVERIFY(model.flags(model.index(2, first + 13)) & Qt::ItemIsSelectable);
        // Days outside the loaded month have no record; fixed columns give the empty cell.
        QCOMPARE(cell(0, 0).date, 0u);
        QCOMPARE(model.dayCell(model.index(0, 3)).date, 0u);
        // A night shift's leave gets the day's real length added (23 hours on 31 March here).
        QCOMPARE(cell(2, 5).fixedLeave, 21600u + 86400u);
        // tsNextDayStart gives the real length of the day. With 23 hours the leave is 21600 +
        // 82800; in a zone without a clock change that day the same expression gives the usual
        // 86400, so the check holds in both.
        const uint day31 = midnight(QDate(2024, 3, 31));
        QCOMPARE(cell(2, 31).fixedLeave, 21600u + uint(tsNextDayStart(day31) - day31));
        // The shift has no flexible span, so the added day must reach the end of the flexible
        // interval as well.
        QCOMPARE(cell(2, 31).shiftEnd, cell(2, 31).fixedLeave);
        // The day sums count a person once per branch membership: person 1 twice, person 2 once.
        QCOMPARE(model.dayPlanSums().at(2 + 4), 3 * 28800);
        // The list covers the two days of February too, so 6 March has the index 2 + 5 = 7, and 2
        // + 6 is 7 March, whose only plan is deleted.
        QCOMPARE(model.dayPlanSums().at(2 + 6), 0);
        // Month sums: planned funds of person 1 without the deleted plan.
        QCOMPARE(model.index(1, PlanModel::PM_COL_PLAN).data(Qt::EditRole).toInt(), 28800);
        // The edit role gives the seconds and the display role the text; both rows of the person
        // show the same sum.
        QCOMPARE(model.index(0, PlanModel::PM_COL_PLAN).data().toString(), QStringLiteral("08:00"));
        // 21 weekdays, one of them the holiday.
        QVERIFY(model.index(0, PlanModel::PM_COL_RFUND).data(Qt::ToolTipRole).toString().contains(
            QStringLiteral("Pracovných dní: <b>20</b><br />Sviatkov: <b>1</b>")));
        // The expected text is made with the default locale, so the test does not fix a language
        // for the day and month names.
        QCOMPARE(model.headerData(first, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QLocale().toString(march, QStringLiteral("dddd d. M. yyyy")));
        QVERIFY(model.headerData(first + 28, Qt::Horizontal, Qt::ToolTipRole).toString().endsWith(
            QStringLiteral(" - Veľký piatok")));

        // A second refresh inside the first one is skipped; the plan check runs with its settings.
        model.setRecreation(2);
        // setRecreation runs the check again on the loaded cells, with no refresh needed. With a
        // rest of 2 nothing is marked; with 7 even 1 March is.
        int marked = 0;
        for (int d = 1; d <= 31; ++d)
            marked += cell(0, d).planError ? 1 : 0;
        QCOMPARE(marked, 0); // weekends rest two days
        model.setRecreation(7);
        QVERIFY(cell(0, 1).planError);
        QCOMPARE(cell(0, 1).planErrorText, QStringLiteral("Nedodržaný odpočinok"));
    }

    // The sections a person may work in show on each of his rows, whatever the row order.
    void sectionsFollowTheirPerson()
    {
        QVERIFY(exec(db, "INSERT INTO attributes (attrid, name) VALUES (1, 'Skladník')"));
        // An expiration of 1000 is a moment in 1970, so person 1's attribute has run out. The null
        // of person 2 sets no end.
        QVERIFY(exec(db, "INSERT INTO people_attr (uid, attrid, expiration) VALUES (1, 1, 1000), (2, 1, NULL)"));
        // A section is open to a person through a branch and an attribute together. Both branches
        // are entered, so the empty cells of person 1 can come only from the expired attribute.
        QVERIFY(exec(db, "INSERT INTO bas (bid, attrid, secid) VALUES (1, 1, 1), (2, 1, 1)"));
        PlanModel model;
        model.setDatabase(db);
        model.setMonth(202403);
        model.refresh();
        const auto text = [&](int row, int col) { return model.index(row, col).data(Qt::EditRole).toString(); };
        // Rows: Adamová in A-Sever and B-Juh (her attribute expired), Bartoš in B-Juh.
        QCOMPARE(model.rowCount(), 3);
        for (int row : {0, 1}) {
            QCOMPARE(text(row, PlanModel::PM_COL_SECTIONS), QString());
            QCOMPARE(text(row, PlanModel::PM_COL_SEC_IDS), QString());
        }
        // Colour, id and name of the sections stand in separate columns, each as text.
        QCOMPARE(text(2, PlanModel::PM_COL_SECTIONS), QStringLiteral("#3366ff"));
        QCOMPARE(text(2, PlanModel::PM_COL_SEC_IDS), QStringLiteral("1"));
        QCOMPARE(text(2, PlanModel::PM_COL_SEC_NAMES), QStringLiteral("Sklad"));
        // The other tests count on these tables having no such rows, so they are emptied at the
        // end.
        QVERIFY(exec(db, "DELETE FROM bas") && exec(db, "DELETE FROM people_attr") && exec(db, "DELETE FROM attributes"));
    }

    void cellPresentation()
    {
        PlanModel model;
        model.setDatabase(db);
        model.setMonth(202403);
        // One day of February is shown, so 1 March is one column after the first day column and
        // day 0 in the lambdas is 29 February.
        model.setShowDaysBefore(1);
        // Selects the group whose people are shown in bold further down.
        model.setGroup4Plan(1);
        model.refresh();
        const int first = model.firstDayColumn() + 1;
        const auto idx = [&](int row, int day) { return model.index(row, first + day - 1); };
        const auto bg = [&](int row, int day) { return idx(row, day).data(Qt::BackgroundRole).value<QColor>(); };
        const auto legend = [&](const char *key) { return model.legend().value(QLatin1String(key)).second; };
        // Row 0 is even: legend colours darker by 120.
        QCOMPARE(bg(0, 2), legend("free").darker(120));            // Saturday
        QCOMPARE(bg(0, 29), legend("holiday").darker(120));         // holiday and free day
        QCOMPARE(bg(1, 2), legend("free"));                         // odd row
        QCOMPARE(bg(2, 1), legend("gray").darker(120));             // before the employment
        // Two steps of darkening add up: 120 for the even row and 150 for a cell without a record.
        QCOMPARE(bg(0, 0), legend("gray").darker(120).darker(150)); // empty cell outside the month
        // An ordinary day is white, darkened by only 110 in an even row, not by the 120 used for
        // the legend colours.
        QCOMPARE(bg(0, 4), QColor(Qt::white).darker(110));          // calculated working day
        QCOMPARE(idx(0, 5).data().toString(), QStringLiteral("1"));
        QCOMPARE(idx(0, 6).data().toString(), QStringLiteral("PV"));
        QCOMPARE(idx(0, 12).data().toString(), QStringLiteral("D"));
        QCOMPARE(idx(2, 1).data().toString(), QStringLiteral("--"));
        // This role gives the midnight of the cell's day, so a caller can get the date without
        // counting columns.
        QCOMPARE(idx(0, 5).data(Qt::UserRole + 1).toUInt(), midnight(QDate(2024, 3, 5)));
        QCOMPARE(idx(0, 5).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
        // The plan of the 5th has a section, which shows as a picture in the cell.
        QVERIFY(!idx(0, 5).data(Qt::DecorationRole).value<QPixmap>().isNull());
        // A working day without a plan still shows its shift, in grey text.
        QCOMPARE(idx(0, 4).data(Qt::ForegroundRole).value<QColor>(), QColor(QStringLiteral("#AAAAAA")));
        const QString tip = idx(2, 1).data(Qt::ToolTipRole).toString();
        QVERIFY2(tip.startsWith(QStringLiteral("mimo pracovný pomer<br /><br /><b>[8] Bartoš Ján</b><br />Stredisko: <b>B-Juh</b>")),
                 qPrintable(tip));
        QVERIFY(idx(0, 0).data(Qt::ToolTipRole).toString().startsWith(QStringLiteral("<b>[7] Adamová Eva</b>")));
        // A cell outside the loaded month has no text, though its tooltip still names the person.
        QVERIFY(idx(0, 0).data().isNull());
        // Planned group in bold, the employment type column excepted.
        QVERIFY(model.index(0, PlanModel::PM_COL_PERSON).data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(!model.index(0, PlanModel::PM_COL_TYPE).data(Qt::FontRole).value<QFont>().bold());
        QCOMPARE(model.index(0, PlanModel::PM_COL_PERSON).data(Qt::ToolTipRole).toString(), QStringLiteral("ID: 000007"));
        // The same cells now give their long forms: the shift with its hours and the name of the
        // interruption in place of its code. No refresh is needed for this.
        model.setViewMode(PlanModel::DVMode_INTERVAL);
        QCOMPARE(idx(0, 5).data().toString(), QStringLiteral("(1) 06:00 - 14:00"));
        QCOMPARE(idx(0, 12).data().toString(), QStringLiteral("[Dovolenka celodenná]"));
        QCOMPARE(idx(0, 4).data().toString(), QStringLiteral("(1) bez plánu"));
        // A recalculation mark wins over the free-day colour.
        QVERIFY(exec(db, "UPDATE atten SET ok = -1 WHERE uid = 1 AND `date` = ?", {midnight(QDate(2024, 3, 2))}));
        model.refresh();
        // ok -1 marks a day for recalculation. It is a Saturday with a free-day colour of its own,
        // which the mark must cover.
        QCOMPARE(bg(0, 2), legend("unactive").darker(120));
        QCOMPARE(idx(0, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
        QVERIFY(exec(db, "UPDATE atten SET ok = 0 WHERE uid = 1 AND `date` = ?", {midnight(QDate(2024, 3, 4))}));
        model.refresh();
        // ok 0 on a past working day gets the red of the legend, a colour different from that of
        // -1.
        QCOMPARE(bg(0, 4), legend("red").darker(120));
        // The later tests expect the whole month to be calculated.
        QVERIFY(exec(db, "UPDATE atten SET ok = 1 WHERE uid = 1"));
    }

    // The person's picture is the month's closure state: checked, approved, locked, blocked; none
    // while no day is locked. The days shown of the months around it do not count.
    void personShowsTheMonthsState_data()
    {
        // The picture names do not follow the row names: lock 1, named "checked", shows
        // finalized.png, and lock 2, named "approved", shows checked.png. The last row gives the
        // neighbouring days a higher lock than the month has and still expects the month's own
        // picture.
        QTest::addColumn<uint>("lock");
        QTest::addColumn<uint>("neighbours");
        QTest::addColumn<QString>("picture");
        QTest::newRow("open") << 0u << 0u << QString();
        QTest::newRow("checked") << 1u << 0u << QStringLiteral(":/images/finalized.png");
        QTest::newRow("approved") << 2u << 0u << QStringLiteral(":/images/checked.png");
        QTest::newRow("locked") << 3u << 0u << QStringLiteral(":/images/locked.png");
        QTest::newRow("blocked") << 100u << 0u << QStringLiteral(":/images/blocked.png");
        QTest::newRow("checked, months around locked") << 1u << 3u << QStringLiteral(":/images/finalized.png");
    }

    void personShowsTheMonthsState()
    {
        QFETCH(uint, lock);
        QFETCH(uint, neighbours);
        QFETCH(QString, picture);
        // The closure locks the days up to today; the rest of the month stays open.
        QVERIFY(exec(db, "UPDATE atten SET `lock` = IF(dom <= 20, ?, 0) WHERE uid = 1", {lock}));
        // The shown days of February and April, locked in their own months.
        for (const QDate &d : {QDate(2024, 2, 28), QDate(2024, 2, 29), QDate(2024, 4, 1), QDate(2024, 4, 2)})
            QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, fond, total, shift, diff, ok, freeDay, `lock`) "
                             "VALUES (1, ?, ?, ?, ?, 28800, 28800, 1, 0, 1, 0, ?)",
                         {midnight(d), d.year() * 100 + d.month(), d.day(), d.dayOfWeek(), neighbours}));
        // A failing check returns from the middle of the test, so the clean-up hangs on a guard.
        // It opens person 1's days and removes the days added outside March; person 2's locked
        // 15th is left alone.
        const auto restore = qScopeGuard([this] {
            exec(db, "UPDATE atten SET `lock` = 0 WHERE uid = 1");
            exec(db, "DELETE FROM atten WHERE month <> 202403");
        });
        PlanModel model;
        model.setDatabase(db);
        model.setMonth(202403);
        model.setShowDaysBefore(2);
        model.setShowDaysAfter(2);
        model.refresh();
        // 31 days and two on each side, so the four added days are really among those shown.
        QCOMPARE(model.dayTimestamps().size(), 35);
        // Without rows the loop below would pass without checking a single picture.
        QVERIFY(model.rowCount() > 0);
        // Person 1 has two rows, and each of them must show the state.
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row, PlanModel::PM_COL_UID).data(Qt::EditRole).toUInt() != 1)
                continue;
            const QPixmap shown = model.index(row, PlanModel::PM_COL_PERSON).data(Qt::DecorationRole).value<QPixmap>();
            if (picture.isEmpty()) {
                QVERIFY(shown.isNull());
            } else {
                // If the resource could not be loaded, two empty pictures would compare as equal.
                QVERIFY(!QPixmap(picture).isNull());
                QCOMPARE(shown.toImage(), QPixmap(picture).toImage());
            }
        }
    }

    void fundBalances()
    {
        QVERIFY(exec(db, "INSERT INTO inters (iid, name, shortcut) VALUES (50, 'Dovolenka', 'XDOV'), (51, 'Náhradné', 'XNV')"));
        // The two funds differ in unit and in noNegative. With unit 2 the value is in hundredths
        // of a day, so 250 shows as 2.5; with unit 1 it is in seconds, so -3600 shows as -01:00.
        QVERIFY(exec(db, "INSERT INTO funds (fid, unit, iid, info, noNegative) VALUES (1, 2, 50, 1, 1), (2, 1, 51, 1, 0)"));
        // For fund 1 the value of March 2024 counts: 250, not added to the 100 of January, and not
        // the 900 that belongs to the next year. Fund 2 has no row for March, so its value of
        // February is shown.
        QVERIFY(exec(db, "INSERT INTO funds_status (month, value, fid, uid) VALUES (202401, 100, 1, 1), (202403, 250, 1, 1), "
                         "(202501, 900, 1, 1), (202402, -3600, 2, 1), (202403, -100, 1, 2)"));
        PlanModel model;
        model.setDatabase(db);
        model.setMonth(202403);
        model.refresh();
        // The fund columns stand between the 28 fixed columns and the days, so two funds move the
        // first day to column 30. Code that looks for a day must go through firstDayColumn.
        QCOMPARE(model.firstDayColumn(), uchar(30));
        QCOMPARE(model.fundColumnCount(), 2);
        QCOMPARE(model.headerData(28, Qt::Horizontal).toString(), QStringLiteral("XDOV"));
        QCOMPARE(model.headerData(28, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QStringLiteral("Zostatok fondu Dovolenka k 31. 12. 2024 [dni]"));
        QCOMPARE(model.index(0, 28).data().toDouble(), 2.5);
        QCOMPARE(model.index(0, 29).data().toString(), QStringLiteral("-01:00"));
        // Both balances are negative, but only fund 1 has noNegative set. Fund 2 keeps the usual
        // text colour, and person 2's -100 in fund 1 turns red.
        QVERIFY(model.index(0, 29).data(Qt::ForegroundRole).isNull());
        QCOMPARE(model.index(2, 28).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        // Without the funds the day columns go back to where the other tests expect them.
        QVERIFY(exec(db, "DELETE FROM funds_status"));
        QVERIFY(exec(db, "DELETE FROM funds"));
    }

    void planWriters()
    {
        // lastCalc is set past the end of the month, so that a writer moving it back can be seen.
        QVERIFY(exec(db, "UPDATE people SET lastCalc = ?", {midnight(QDate(2024, 4, 1))}));
        PlanModel model;
        model.setDatabase(db);
        model.setMonth(202403);
        model.refresh();
        const int first = model.firstDayColumn();
        // Picks cells the way a caller has to before it hands them to the writers: with a record,
        // inside the employment and not locked. Of the four days asked for below, the locked 15th
        // drops out.
        const auto cellsOf = [&](int row, QList<int> days) {
            QList<PlanDayCell> out;
            for (int d : days) {
                const PlanDayCell c = model.dayCell(model.index(row, first + d - 1));
                if (c.date && c.employed && !c.locked)
                    out << c;
            }
            return out;
        };
        const GroupRecord group = DBHelper::loadGroup(1, false);
        QCOMPARE(group.shiftRecords.size(), 2);

        // Shift 2 on person 2 over 14..18 March; the locked 15th is not a qualifying cell.
        const QList<PlanDayCell> cells = cellsOf(2, {14, 15, 16, 18});
        QCOMPARE(cells.size(), 3);
        // Only the number is filled in. The stored rows get their fund and hours from the group's
        // shift of that number, which is why the group is passed along.
        ShiftRecord two;
        two.shift = 2;
        QCOMPARE(PlanWriter::makePlanFromShift(cells, two, group), 3);
        // The plan keeps the leave as 21600, without the day the model adds for a night shift. The
        // rows written here also have locked set to 1.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 2 AND shift = 2 AND fond = 28800 AND fixed_leave = 21600 "
                            "AND locked = 1 AND day IN (?, ?, ?)",
                        {midnight(QDate(2024, 3, 14)), midnight(QDate(2024, 3, 16)), midnight(QDate(2024, 3, 18))}),
                 3);
        // Marks from the earliest day on, the locked day left out; lastCalc moved to the day before.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid = 2 AND ok = -1"), 17);
        // From the 14th to the 31st there are 18 days; without the locked 15th 17 are marked. Days
        // after the changed ones are marked as well, not just the three planned ones.
        QCOMPARE(scalar(db, "SELECT MIN(`date`) FROM atten WHERE uid = 2 AND ok = -1"), midnight(QDate(2024, 3, 14)));
        QCOMPARE(scalar(db, "SELECT ok FROM atten WHERE uid = 2 AND `date` = ?", {midnight(QDate(2024, 3, 15))}), 1);
        QCOMPARE(scalar(db, "SELECT ok FROM atten WHERE uid = 1 AND `date` = ?", {midnight(QDate(2024, 3, 20))}), 1);
        QCOMPARE(scalar(db, "SELECT lastCalc = midnightFromTs(? - 86400) FROM people WHERE uid = 2",
                        {midnight(QDate(2024, 3, 14))}),
                 1);
        // Only the person whose plan was changed has lastCalc moved.
        QCOMPARE(scalar(db, "SELECT lastCalc FROM people WHERE uid = 1"), midnight(QDate(2024, 4, 1)));

        // A free day revives a soft-deleted row with fund 0.
        QCOMPARE(PlanWriter::makePlanFromShift(cellsOf(0, {7}), ShiftRecord(), group), 1);
        // One sum checks three columns: the row is no longer deleted, and both fund and shift are
        // 0. An empty ShiftRecord stands for a free day here.
        QCOMPARE(scalar(db, "SELECT del + fond + shift FROM plan WHERE uid = 1 AND day = ?", {midnight(QDate(2024, 3, 7))}),
                 0);
        QCOMPARE(PlanWriter::makePlanFromShift({}, two, group), 0);

        // The section writer looks at the plan inside the cells, so they must be loaded again
        // after the plans were written.
        model.refresh();
        // Sections only on planned working days of people that have the section.
        QCOMPARE(PlanWriter::makeSectionPlan(cellsOf(2, {14, 16}), {{"1"}, {"2"}}, 1), 1);
        // The second argument has a list of section ids for each cell, in the order of the cells.
        // Section 1 is wanted: the 14th has it, the 16th has only section 2 and is skipped.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 2 AND secid = 1"), 1);
        // The 7th became a free day above, so it takes no section although the person has it.
        QCOMPARE(PlanWriter::makeSectionPlan(cellsOf(0, {7}), {{"1"}}, 1), 0);

        // Deleting the plan of 31 March (23 hours) removes the manual data of that day only.
        const qint64 iid = scalar(db, "SELECT MIN(iid) FROM inters");
        const uint day31 = midnight(QDate(2024, 3, 31));
        const uint april1 = midnight(QDate(2024, 4, 1));
        // Three records that must be told apart: a manual one on the 31st, a manual one at 00:30
        // on 1 April, and a calculated one on the 31st. With a day of 23 hours, 31 March plus
        // 86400 seconds is 01:00 on 1 April, so a fixed day length would delete the second one
        // too.
        QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES (2, ?, ?, 600, 1), "
                         "(2, ?, ?, 600, 1), (2, ?, ?, 600, 0)",
                     {iid, day31 + 36000, iid, april1 + 1800, iid, day31 + 40000}));
        // The count takes in both tables: one plan row and one manual record. A second run finds
        // nothing left and gives 0.
        QCOMPARE(PlanWriter::deletePlans(cellsOf(2, {31})), 2);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 2 AND day = ?", {day31}), 0);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_data WHERE uid = 2"), 2);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_data WHERE uid = 2 AND `from` = ?", {april1 + 1800}), 1);
        QCOMPARE(PlanWriter::deletePlans(cellsOf(2, {31})), 0);
        QVERIFY(exec(db, "DELETE FROM atten_data"));

        // A cycle of three laid from its second item over the clock change: one row per local day.
        CycleRepository repo;
        CycleRecord cycle;
        cycle.gid = 1;
        cycle.shortcut = QStringLiteral("C3");
        cycle.items = {groupDay(1, 1), freeDay(), customDay(3600, 7200, 10800)};
        QVERIFY(repo.saveCycle(cycle));
        // Read back so that the items have the ids that the plan rows are compared with further
        // down.
        cycle = repo.loadCycle(cycle.cid);
        const uint begin = midnight(QDate(2024, 3, 29));
        const uint end = midnight(QDate(2024, 4, 2));
        // The cycle begins with its second item, counted from 1, and both end dates belong to the
        // range: 29 March to 2 April are five rows.
        QVERIFY(PlanWriter::makePlanFromCycle(cycle, 2, 1, begin, end, group));
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT day, shift, fond, cycitid FROM plan WHERE uid = 1 AND day >= %1 AND day <= %2 "
                                      "ORDER BY day").arg(begin).arg(end)));
        // Positions in the cycle counted from 0. Starting at the second item, the days take items
        // 1, 2, 0, 1 and 2, whose shift numbers are 0, 255, 1, 0 and 255.
        const QList<int> order{1, 2, 0, 1, 2};
        for (int i = 0; i < 5; ++i) {
            QVERIFY(q.next());
            // The day stored must be the local midnight of each date, also after the 31st.
            QCOMPARE(q.value(0).toUInt(), midnight(QDate(2024, 3, 29).addDays(i)));
            QCOMPARE(q.value(1).toInt(), int(QList<int>{1, 0, 255}.at(order.at(i))));
            QCOMPARE(q.value(3).toUInt(), cycle.items.at(order.at(i)).id);
        }
        // Five rows and no more: the end date does not start another turn.
        QVERIFY(!q.next());
        // A start item beyond the three of the cycle is refused, and so is an end before the
        // begin.
        QVERIFY(!PlanWriter::makePlanFromCycle(cycle, 4, 1, begin, end, group));
        QVERIFY(!PlanWriter::makePlanFromCycle(cycle, 1, 1, end, begin, group));
        // The plan rows go first, since they refer to the items of the cycle that is deleted next.
        QVERIFY(exec(db, "DELETE FROM plan WHERE cycitid IS NOT NULL"));
        QVERIFY(repo.deleteCycle(cycle));

        // The counts add up over all days of a batch, also when its last day changes nothing.
        QVERIFY(exec(db, "UPDATE plan SET secid = NULL"));
        model.refresh();
        // The 19th has no plan, so it gets no section and adds nothing. As the last day it must
        // not reset the count of 2 from the days before it.
        QCOMPARE(PlanWriter::makeSectionPlan(cellsOf(2, {16, 18, 19}), {{"1"}, {"1"}, {"1"}}, 1), 2);
        QCOMPARE(PlanWriter::deletePlans(cellsOf(2, {14, 16, 18, 19})), 3);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 2 AND day IN (?, ?, ?)",
                        {midnight(QDate(2024, 3, 14)), midnight(QDate(2024, 3, 16)), midnight(QDate(2024, 3, 18))}),
                 0);
    }

    void wholeDayInterruption()
    {
        // The group's number of shifts decides whether loadGroup fills the shift map; at the end
        // of this test 0 gives an empty one.
        QVERIFY(exec(db, "UPDATE `groups` SET shifts = 2 WHERE gid = 1"));
        QVERIFY(exec(db, "INSERT INTO inters (iid, name, shortcut, durat) VALUES (60, 'Dovolenka', 'QD', 1)"));
        // noNegative makes the writer ask the fund before it stores anything, which the first part
        // of the test relies on.
        QVERIFY(exec(db, "INSERT INTO funds (fid, unit, iid, info, noNegative) VALUES (9, 2, 60, 0, 1)"));
        QVERIFY(exec(db, "DELETE FROM plan WHERE uid = 2 AND day >= ?", {midnight(QDate(2024, 3, 25))}));
        // Taken after the plans from the 25th on were deleted, so the three cells have no plan and
        // the writer has to store the shift's plan itself.
        const auto [cells, group, one] = writerCells({25, 26, 27});
        QVERIFY(exec(db, "UPDATE atten SET ok = 1"));

        // A fund that would go negative: nothing stored, the plan rows rolled back too.
        BalanceFunds funds;
        // A balance below zero for person 2 stops the write. The result names the person in
        // negative, so a caller can say whose fund would not cover the days.
        funds.balance = -1;
        AllDayInterResult r = PlanWriter::makeAllDayInter(cells, one, group, 60, 1, false, true, &funds, 202403);
        QCOMPARE(r.written, 0);
        QCOMPARE(r.negative, QSet<uint>{2});
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_data WHERE iid = 60"), 0);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 2 AND day >= ?", {midnight(QDate(2024, 3, 25))}), 0);
        // This fund has to be checked, and without a BalanceFunds object it cannot be. The writer
        // reports this apart from a fund that would go negative.
        QCOMPARE(PlanWriter::makeAllDayInter(cells, one, group, 60, 1, false, true, nullptr, 202403).fundCheckFailed, true);

        // A failing write rolls everything back.
        QVERIFY(exec(db, "CREATE TRIGGER atten_data_fail BEFORE INSERT ON atten_data FOR EACH ROW "
                         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'test'"));
        // The fund now covers the days, so the trigger alone stops the write.
        funds.balance = 5;
        // Qt Test swallows the expected message, and the test fails if it does not arrive.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("SQL Error on write"));
        r = PlanWriter::makeAllDayInter(cells, one, group, 60, 1, false, true, &funds, 202403);
        QCOMPARE(r.written, 0);
        // Its rows were made: a caller says the write failed, not that nothing was to be written.
        QCOMPARE(r.appended, 3);
        // The plan rows are written in the same transaction as the interruptions and must go with
        // them.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 2 AND day >= ?", {midnight(QDate(2024, 3, 25))}), 0);
        QVERIFY(exec(db, "DROP TRIGGER atten_data_fail"));

        // A day that already holds another interruption is left out.
        const qint64 other = scalar(db, "SELECT MIN(iid) FROM inters WHERE iid > 1 AND iid <> 60");
        // The record lies on the 27th at 10:00, so it does not start with the shift; any other
        // interruption on the day is enough to leave the day out.
        QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES (2, ?, ?, 600, 1)",
                     {other, midnight(QDate(2024, 3, 27)) + 36000}));
        // A work record at the first day's planned start is no interruption: the new record
        // takes its place, and the server counts that row twice.
        QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES (2, 1, ?, 600, 0)",
                     {midnight(QDate(2024, 3, 25)) + 21600}));
        r = PlanWriter::makeAllDayInter(cells, one, group, 60, 1, false, true, &funds, 202403);
        // The 25th and 26th are written. The server reports 2 rows for the one that takes the
        // place of the work record and 1 for the other, so affected is 3. Use written for the
        // number of days.
        QCOMPARE(r.written, 2);
        QCOMPARE(r.affected, 3);
        // One row is left at that time: the new record replaced the work record and does not stand
        // beside it.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_data WHERE uid = 2 AND `from` = ?", {midnight(QDate(2024, 3, 25)) + 21600}), 1);
        // durat 1: the shift's fixed span from its fixed entry; the plan written for the shift.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_data WHERE iid = 60 AND man = 1 AND duration = 28800 AND "
                            "`from` IN (?, ?)",
                        {midnight(QDate(2024, 3, 25)) + 21600, midnight(QDate(2024, 3, 26)) + 21600}),
                 2);
        // The day that was left out gets no plan row either.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 2 AND shift = 1 AND day >= ?",
                        {midnight(QDate(2024, 3, 25))}),
                 2);
        QCOMPARE(scalar(db, "SELECT MIN(`date`) FROM atten WHERE uid = 2 AND ok = -1"), midnight(QDate(2024, 3, 25)));
        // Request-only people are skipped for request types unless a system administrator sets them.
        QList<PlanDayCell> request = cells;
        // All cells of the person are turned into request-only ones; the call below passes the two
        // flags the other way round from the calls above.
        for (PlanDayCell &c : request)
            c.onlyRequest = true;
        r = PlanWriter::makeAllDayInter(request, one, group, 60, 1, true, false, &funds, 202403);
        // skipped counts people and not days: three cells of one person give 1. No rows were made
        // for them, so appended is 0 as well.
        QCOMPARE(r.skipped, 1);
        QCOMPARE(r.written, 0);
        QCOMPARE(r.appended, 0);
        QVERIFY(exec(db, "DELETE FROM atten_data"));
        QVERIFY(exec(db, "DELETE FROM plan WHERE uid = 2 AND day >= ?", {midnight(QDate(2024, 3, 25))}));

        // A group without shifts (its map empty, no shift to choose): each day takes its day
        // template, and no plan row is written.
        QVERIFY(exec(db, "UPDATE `groups` SET shifts = 0 WHERE gid = 1"));
        // The rows in shifts still exist; it is the group's number of shifts that leaves the map
        // empty.
        const GroupRecord plain = DBHelper::loadGroup(1, false);
        QVERIFY(plain.shiftRecords.isEmpty());
        r = PlanWriter::makeAllDayInter(cells, ShiftRecord(), plain, 60, 1, false, true, &funds, 202403);
        QCOMPARE(r.written, 3);
        // Nothing was replaced this time, so affected equals written.
        QCOMPARE(r.affected, 3);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_data WHERE iid = 60 AND duration = 28800"), 3);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 2 AND day >= ?", {midnight(QDate(2024, 3, 25))}), 0);
        // writerCells in the tests below needs the shift map filled again.
        QVERIFY(exec(db, "UPDATE `groups` SET shifts = 2 WHERE gid = 1"));
        QVERIFY(exec(db, "DELETE FROM atten_data"));
        QVERIFY(exec(db, "DELETE FROM funds WHERE fid = 9"));
        QVERIFY(exec(db, "UPDATE atten SET ok = 1"));
    }

    // A caller's own writer lines (the web's plan page): its names, its processing lines, none
    // of the plan window's.
    void callersOwnLogLines()
    {
        const auto [cells, group, one] = writerCells({25, 26});
        const qint64 iid = scalar(db, "SELECT MIN(iid) FROM inters WHERE iid > 1");
        // Puts an interruption on the second day, so that the line about skipping a day is written
        // too.
        QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES (2, ?, ?, 600, 1)",
                     {iid, midnight(QDate(2024, 3, 26)) + 36000}));
        PlanWriterLog log;
        // Two names are set: caller stands in front of the writer's own lines, and marks in front
        // of the line about the recalculation marks. Level 2 also brings out the processing lines.
        log.caller = QStringLiteral("WebWorker::dbMakeAllDayEntrance");
        log.marks = QStringLiteral("WebWorker::setLastCalcMulti");
        log.debugLevel = 2;
        // A message handler is a plain function pointer, so the lambda cannot capture; the list
        // has to be static and is emptied before use.
        static QStringList lines;
        lines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &m) { lines << m; });
        const AllDayInterResult r =
            PlanWriter::makeAllDayInter(cells, one, group, uint(iid), 1, false, true, nullptr, 202403, db, false, false, log);
        // The same log object is used again with another caller name, while the name for the marks
        // stays.
        log.caller = QStringLiteral("WebWorker::dbMakePlanFromShift");
        const int planned = PlanWriter::makePlanFromShift(cells, one, group, db, log);
        // The former handler comes back before the checks, so messages from them do not end up in
        // the list.
        qInstallMessageHandler(previous);
        // The interruption writer leaves the 26th out, but the plan writer stores both days: an
        // interruption does not keep a shift from being planned.
        QCOMPARE(r.written, 1);
        QCOMPARE(planned, 2);
        const QString d25 = QString::number(midnight(QDate(2024, 3, 25)));
        const QString d26 = QString::number(midnight(QDate(2024, 3, 26)));
        // Order and wording are compared line by line. The 1 in the marks line is the number of
        // people, since two days of one person give a single entry.
        const QStringList expected{
            "WebWorker::dbMakeAllDayEntrance() - processing uid: 2",
            "WebWorker::dbMakeAllDayEntrance() - processing day: " + d25,
            "WebWorker::dbMakeAllDayEntrance() - processing day: " + d26,
            "WebWorker::dbMakeAllDayEntrance() Day " + d26 + " contains 1 interruptions - skipping!",
            "WebWorker::setLastCalcMulti(1)",
            "WebWorker::dbMakePlanFromShift() - processing uid: 2",
            "WebWorker::dbMakePlanFromShift() - processing day: " + d25,
            "WebWorker::dbMakePlanFromShift() - processing day: " + d26,
            "WebWorker::setLastCalcMulti(1)"};
        QCOMPARE(lines, expected);
        QVERIFY(clearWrites());
    }

    // The recalculation marks are two batches: their caller learns whether either of them was
    // written (it then announces the marks), and a refused one leaves the other's work standing.
    void marksReportWhatWasWritten_data()
    {
        QTest::addColumn<bool>("daysRefused");
        QTest::addColumn<bool>("lastCalcRefused");
        QTest::newRow("both written") << false << false;
        QTest::newRow("days refused") << true << false;
        QTest::newRow("lastCalc refused") << false << true;
        QTest::newRow("both refused") << true << true;
    }

    void marksReportWhatWasWritten()
    {
        QFETCH(bool, daysRefused);
        QFETCH(bool, lastCalcRefused);
        const uint day = midnight(QDate(2024, 3, 20));
        QVERIFY(exec(db, "UPDATE people SET lastCalc = ?", {midnight(QDate(2024, 4, 1))}));
        QVERIFY(exec(db, "UPDATE atten SET ok = 1"));
        // Triggers stay in the database beyond this test, so the guard drops them even when a
        // check fails. Left in place, they would refuse the updates of later tests.
        auto restore = qScopeGuard([this] {
            exec(db, "DROP TRIGGER IF EXISTS refuse_atten_marks");
            exec(db, "DROP TRIGGER IF EXISTS refuse_people_marks");
            exec(db, "UPDATE atten SET ok = 1");
        });
        // The trigger refuses each update of atten, which makes this one batch fail while the
        // other can still be written. The expected message names the column of the refused batch.
        if (daysRefused) {
            QVERIFY(exec(db, "CREATE TRIGGER refuse_atten_marks BEFORE UPDATE ON atten FOR EACH ROW "
                             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'"));
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("\\[atten\\.ok\\] SQL Error:.*refused")));
        }
        if (lastCalcRefused) {
            QVERIFY(exec(db, "CREATE TRIGGER refuse_people_marks BEFORE UPDATE ON people FOR EACH ROW "
                             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'"));
            QTest::ignoreMessage(QtCriticalMsg,
                                 QRegularExpression(QStringLiteral("\\[people\\.lastCalc\\] SQL Error:.*refused")));
        }
        PlanWriterLog log;
        bool marked = daysRefused && lastCalcRefused;   // the opposite of what must come back
        log.marksSet = &marked;
        // The return value is true only when both batches were written.
        QCOMPARE(PlanWriter::setLastCalcMulti({{2u, day}}, db, log), !daysRefused && !lastCalcRefused);
        // marksSet answers another question: it is true when at least one batch was written, so it
        // is false only if both were refused.
        QCOMPARE(marked, !(daysRefused && lastCalcRefused));
        // From the 20th to the 31st there are 12 days, none of them locked for person 2.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid = 2 AND ok = -1"), daysRefused ? 0 : 12);
        // A refused lastCalc stays on 1 April, where the test put it, so the comparison with 19
        // March gives 0.
        QCOMPARE(scalar(db, "SELECT lastCalc = midnightFromTs(? - 86400) FROM people WHERE uid = 2", {day}),
                 lastCalcRefused ? 0 : 1);
    }

    // The server ends a writer's statement or transaction (a deadlock or lock wait beside the
    // service's calculation): the write runs again and stores the days; when the server keeps
    // ending it, nothing is stored and the writer says so.
    void serverEndedWrites_data()
    {
        // interruption chooses the writer to run, and released says whether the commits get
        // through once the first run has failed.
        QTest::addColumn<bool>("interruption");
        QTest::addColumn<bool>("released");
        QTest::newRow("free day, ended once") << false << true;
        QTest::newRow("free day, ended each time") << false << false;
        QTest::newRow("all-day interruption, ended once") << true << true;
        QTest::newRow("all-day interruption, ended each time") << true << false;
    }

    void serverEndedWrites()
    {
        QFETCH(bool, interruption);
        QFETCH(bool, released);
        const auto [cells, group, one] = writerCells({25, 26});
        const qint64 iid = scalar(db, "SELECT MIN(iid) FROM inters WHERE iid > 1");
        PlanWriterLog log;
        log.caller = QStringLiteral("WebWorker::dbMakePlanFromShift");
        log.marks = QStringLiteral("WebWorker::setLastCalcMulti");
        log.debugLevel = 0;

        // The message handler cannot capture, so it reaches the blocker and the counters through
        // statics.
        static TestDb::CommitBlocker *blocker = nullptr;
        static bool releaseOnRetry = false;
        static int retries = 0;
        TestDb::CommitBlocker block(db);
        QVERIFY(block.isActive());
        blocker = &block;
        releaseOnRetry = released;
        // Statics keep their values between the data rows, so they are set again for each row.
        retries = 0;
        // The writer's line before its next run lets the commits through.
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
            // The writer's line about trying again is the only sign of a retry the test has. It
            // comes before the next run, so a release at this point lets that run store its days.
            if (!m.contains(QLatin1String("tried again")))
                return;
            ++retries;
            if (releaseOnRetry)
                blocker->release();
        });
        int written = 0;
        // Both writers get the same two days of person 2, and each of them returns a number that
        // is above 0 only when something was stored.
        if (interruption)
            written = PlanWriter::makeAllDayInter(cells, one, group, uint(iid), 1, false, true, nullptr, 202403, db, false, false,
                                                  log).written;
        else
            written = PlanWriter::makePlanFromShift(cells, ShiftRecord(), group, db, log, PlanWriter::KeepBreaksCountChanged);
        // The handler is removed and the pointer cleared before the checks. A check that fails
        // returns at once, and the handler must not be left pointing at a blocker that no longer
        // exists.
        qInstallMessageHandler(previous);
        block.release();
        blocker = nullptr;

        // One retry is enough when the commits are let through. Otherwise the line appears twice,
        // which makes three runs before the writer gives up.
        QCOMPARE(retries, released ? 1 : 2);
        const qint64 stored = interruption
                                  ? scalar(db, "SELECT COUNT(*) FROM atten_data WHERE uid = 2 AND iid = ? AND man = 1", {iid})
                                  : scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 2 AND day >= ? AND fond = 0 AND locked = 1",
                                           {midnight(QDate(2024, 3, 25))});
        // Both days or none: a run that was ended must leave no part of its work, and a repeated
        // one must not store a day twice.
        QCOMPARE(stored, released ? 2 : 0);
        QCOMPARE(written > 0, released);
        QVERIFY(clearWrites());
    }

    void cyclesSavedAndDeleted()
    {
        CycleRepository repo;
        CycleRecord c;
        c.name = QStringLiteral("Ranná-nočná");
        c.shortcut = QStringLiteral("RN");
        c.gid = 1;
        const CycleItemRecord shift = groupDay(1, 1);
        const CycleItemRecord free = freeDay();
        const CycleItemRecord custom = customDay(25200, 36000, 61200);
        c.items = {shift, free, custom};
        QVERIFY(repo.saveCycle(c));
        QVERIFY(c.cid);
        // A user-defined time becomes a row in shifts that belongs to no group. The deletion tests
        // below count these rows by their null gid.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM shifts WHERE gid IS NULL AND shift = 255 AND fond = 25200"), 1);
        // In day order the items refer to shift 1 of the group, to nothing for the free day, and
        // to the new row for the user-defined time.
        QCOMPARE(scalar(db, "SELECT GROUP_CONCAT(IFNULL(sid, 0) ORDER BY day) = CONCAT('1,0,', "
                            "(SELECT sid FROM shifts WHERE gid IS NULL)) FROM cycle_items WHERE cid = ?", {c.cid}), 1);
        QCOMPARE(scalar(db, "SELECT GROUP_CONCAT(day ORDER BY day) = '1,2,3' FROM cycle_items WHERE cid = ?", {c.cid}), 1);

        CycleRecord loaded = repo.loadCycle(c.cid);
        QCOMPARE(loaded.items.size(), 3);
        QVERIFY(loaded.items.at(1).freeDay);
        // The null gid of a user-defined shift is read back as 0.
        QCOMPARE(loaded.items.at(2).shift.gid, 0u);
        QCOMPARE(loaded.items.at(2).shift.fixed_leave, 61200u);
        // A plan day made from the cycle loses its link when the cycle is edited.
        QVERIFY(exec(db, "INSERT INTO plan (uid, day, fond, cycitid) VALUES (2, ?, 28800, ?)",
                     {midnight(QDate(2024, 4, 2)), loaded.items.at(0).id}));
        // The free day in the middle is removed. The days left must be numbered 1 and 2 without a
        // gap, since the day number is the position in the cycle.
        loaded.items.removeAt(1);
        QVERIFY(repo.saveCycle(loaded));
        QCOMPARE(scalar(db, "SELECT GROUP_CONCAT(day ORDER BY day) = '1,2' FROM cycle_items WHERE cid = ?", {c.cid}), 1);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE cycitid IS NOT NULL"), 0);

        // A failing statement part-way rolls the whole save back: the old days stay.
        QVERIFY(exec(db, "CREATE TRIGGER cycle_items_fail BEFORE INSERT ON cycle_items FOR EACH ROW "
                         "BEGIN IF NEW.day > 1 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'test'; END IF; END"));
        // The trigger lets day 1 through and refuses day 2, so the save fails when part of it has
        // already been written.
        CycleRecord edited = repo.loadCycle(c.cid);
        edited.name = QStringLiteral("Zmenená");
        edited.items << free << custom;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("INSERT INTO cycle_items"));
        QVERIFY(!repo.saveCycle(edited));
        // Items, user-defined shifts and the name are checked one by one, because the save writes
        // to three tables and all of them must be as before.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cycle_items WHERE cid = ?", {c.cid}), 2);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM shifts WHERE gid IS NULL"), 1);
        QCOMPARE(scalar(db, "SELECT name = 'Ranná-nočná' FROM cycles WHERE cid = ?", {c.cid}), 1);
        CycleRecord fresh;
        fresh.gid = 1;
        fresh.shortcut = QStringLiteral("X");
        fresh.items = {shift, free};
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("INSERT INTO cycle_items"));
        QVERIFY(!repo.saveCycle(fresh));
        // The row of the new cycle was rolled back, so its id must not stay in the record; a later
        // save would take it for an existing cycle.
        QCOMPARE(fresh.cid, 0u);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cycles"), 1);
        QVERIFY(exec(db, "DROP TRIGGER cycle_items_fail"));

        // A duplicate of the shortcut in the group is refused.
        CycleRecord twin = repo.loadCycle(c.cid);
        // An id of 0 makes the record a new cycle. Group and shortcut are still those of the
        // stored one, which the insert refuses.
        twin.cid = 0;
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("INSERT INTO cycles"));
        QVERIFY(!repo.saveCycle(twin));
        // A cycle without days is a bare row.
        CycleRecord bare;
        // Neither items nor a shortcut are set, and the save still gives an id that the deletion
        // can use.
        bare.gid = 1;
        QVERIFY(repo.saveCycle(bare));
        QVERIFY(repo.deleteCycleById(bare.cid));

        // The cycle's row cannot go: its days and shifts stay with it.
        const int items = scalar(db, "SELECT COUNT(*) FROM cycle_items");
        // With no items stored, the comparison after the refused deletion would prove nothing.
        QVERIFY(items > 0);
        QVERIFY(exec(db, "CREATE TRIGGER cycles_keep BEFORE DELETE ON cycles FOR EACH ROW "
                         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'kept'"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("DELETE FROM cycles"));
        QVERIFY(!repo.deleteCycleById(c.cid));
        QVERIFY(exec(db, "DROP TRIGGER cycles_keep"));
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cycle_items"), items);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cycles"), 1);

        QVERIFY(repo.deleteCycleById(c.cid));
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cycles"), 0);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cycle_items"), 0);
        // The user-defined shift goes with the last cycle that uses it; the group's own shifts are
        // not concerned.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM shifts WHERE gid IS NULL"), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not found"));
        // Deleting the same cycle again gives false and a warning, not a silent success.
        QVERIFY(!repo.deleteCycleById(c.cid));
    }

    // A duplicate shares its user-defined shifts: either twin can be deleted, the last one takes
    // them along, also within the caller's transaction (as a group's deletion runs it).
    void twinCyclesShareTheirShifts()
    {
        CycleRepository repo;
        CycleRecord c;
        c.gid = 1;
        c.shortcut = QStringLiteral("T1");
        c.items = {groupDay(1, 1), customDay(25200, 36000, 61200), customDay(14400, 28800, 43200)};
        QVERIFY(repo.saveCycle(c));
        // The loaded items bring the ids of their shifts along. Saved under a new id and shortcut,
        // the twin refers to the same rows in shifts and makes no copies.
        CycleRecord twin = repo.loadCycle(c.cid);
        twin.cid = 0;
        twin.shortcut = QStringLiteral("T2");
        QVERIFY(repo.saveCycle(twin));
        // The twin also has a shift of its own.
        twin = repo.loadCycle(twin.cid);
        twin.items << customDay(3600, 0, 3600);
        QVERIFY(repo.saveCycle(twin));
        // Two shared shifts and the twin's own one. Copies would have made five.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM shifts WHERE gid IS NULL"), 3);

        QVERIFY(repo.deleteCycleById(c.cid));
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cycles WHERE cid = ?", {c.cid}), 0);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cycle_items WHERE cid = ?", {c.cid}), 0);
        // The first cycle is gone, but its user-defined shifts are still in use. The twin must
        // keep its four items with their hours and funds.
        const CycleRecord left = repo.loadCycle(twin.cid);
        QCOMPARE(left.items.size(), 4);
        QCOMPARE(left.items.at(1).shift.fixed_leave, 61200u);
        QCOMPARE(left.items.at(2).shift.fond, 14400u);

        // The caller opens and commits the transaction, and the true below tells the repository
        // so. In MySQL starting a second transaction would commit the first one unasked.
        QVERIFY(db.transaction());
        QVERIFY(repo.deleteCycleById(twin.cid, true));
        QVERIFY(db.commit());
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cycles"), 0);
        // No cycle is left that uses the shared shifts or the twin's own, so all three rows are
        // gone.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM shifts WHERE gid IS NULL"), 0);
    }
};

// The tests compare pixmaps and fonts, which need a GUI application object; this macro creates
// one.
QTEST_MAIN(TestPlanModel)
#include "tst_planmodel.moc"
