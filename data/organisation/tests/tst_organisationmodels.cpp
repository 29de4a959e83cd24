/*
 * Checks the list models and filters for groups, branches, people and inters against a real
 * database, along with how a refused group save is reported. One schema and a few base rows are
 * set up first. The tests then add rows of their own, set a model's options, refresh it and
 * compare its rows, texts and lookups. All tests share the same tables, so a row or setting left
 * behind is seen by the later ones. The two filter tests are the exception, as they run the proxy
 * over hand-built models without SQL.
 */
#include "branchesmodel.h"
#include "combomodelbranches.h"
#include "combomodelgroups.h"
#include "combomodelinters.h"
#include "combomodelpeople.h"
#include "globalsettings.h"
#include "groupsrepository.h"
#include "peopleproxymodel.h"
#include "processglobals.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QtTest>

// Qt Test runs these slots in declaration order, with initTestCase() first. A slot named like a
// test plus "_data" is not a test itself: it fills a table, and the test of that name runs once
// for each row in it. Bodies that insert rows and have a data table must therefore stand being
// repeated on the same database.
class TestOrganisationModels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void groupsCombo();
    void branches();
    void peopleFilter_data();
    void peopleFilter();
    void peopleFilterCombo_data();
    void peopleFilterCombo();
    void peopleChoicePeriodAndPlannedGroup();
    void peopleChoiceAdministrator_data();
    void peopleChoiceAdministrator();
    void peopleChoiceRows();
    void intersChoice_data();
    void intersChoice();
    void failedGroupSave_data();
    void failedGroupSave();

private:
    // Handle to the connection opened in initTestCase(), used by the tests for their own SQL. The
    // models are constructed without it.
    QSqlDatabase m_db;
};

// Every later expectation counts on these rows: groups 5 to 7, branches 3 and 4, and person 1, who
// belongs to branch 3. The ids deliberately disagree with the name order, so sorting by id instead
// of by name shows up as a failure.
void TestOrganisationModels::initTestCase()
{
    TARVO_TEST_DATABASE(db, "organisation_models");
    m_db = db;
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(m_db, &err), qPrintable(err));
    // Starts from an empty table because groupsCombo() compares exact row counts and positions;
    // any group left by the schema setup would shift them.
    QVERIFY(TestDb::exec(m_db, "DELETE FROM `groups`"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO mastergroups (mgid, name) VALUES (1, 'A-master'), (2, 'B-master')"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO `groups` (gid, name, flexi, parent) VALUES "
                               "(5, 'Zmena', 0, 1), (6, 'Denná', 0, 2), (7, 'Aaa', 0, NULL)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO branches (bid, name) VALUES (3, 'Sever'), (4, 'Juh')"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, name, surname, status, begin) VALUES (1, 1, 'A', 'B', 1, 0)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO brape (bid, uid, since) VALUES (3, 1, 0)"));
}

// Walks one model through its options. Changing the all-row shows only after refresh(), while
// setMasterGroup() with a new id reloads at once.
void TestOrganisationModels::groupsCombo()
{
    ComboModelGroups m;
    // A quote in the leading text is only data.
    m.setAllText(QStringLiteral("- všetky ' -"));
    m.refresh();
    QCOMPARE(m.rowCount(), 4);
    QCOMPARE(m.data(m.index(0, 0)).toString(), QStringLiteral("- všetky ' -"));
    // Ungrouped first, then by master group name.
    QCOMPARE(m.gidAt(0), 0u);
    // Group 7 has no parent and comes first. Group 5 (Zmena) precedes 6 (Denná) although its own
    // name sorts later, because A-master comes before B-master.
    QCOMPARE(m.gidAt(1), 7u);
    QCOMPARE(m.gidAt(2), 5u);
    QCOMPARE(m.gidAt(3), 6u);
    QCOMPARE(m.rowOfGid(6), 3);
    QCOMPARE(m.rowOfGid(99), -1);
    // Groups show their master group; the all-row stays plain.
    const auto texts = [&m] {
        QStringList list;
        for (int r = 0; r < m.rowCount(); ++r)
            list << m.data(m.index(r, 0)).toString();
        return list;
    };
    QCOMPARE(texts(), QStringList({"- všetky ' -", "[- žiadna -] Aaa", "[A-master] Zmena", "[B-master] Denná"}));
    m.setShowAll(false);
    m.refresh();
    QCOMPARE(m.rowCount(), 3);
    // With the all-row off, gid 0 has no row any more and the lookup gives -1, the same as for an
    // unknown gid.
    QCOMPARE(m.rowOfGid(0), -1);
    QCOMPARE(texts().first(), QStringLiteral("[- žiadna -] Aaa"));
    // One master group: its groups only, names plain; the same id again does not reload.
    m.setShowAll(true);
    m.setMasterGroup(2, true);
    QCOMPARE(texts(), QStringList({"- všetky ' -", "Denná"}));
    // Moves group 5 under master group 2 behind the model's back. The repeated setMasterGroup(2)
    // still shows 2 rows, the all-row and Denná; only the explicit refresh() finds the third.
    QVERIFY(TestDb::exec(m_db, "UPDATE `groups` SET parent = 2 WHERE gid = 5"));
    m.setMasterGroup(2, true);
    QCOMPARE(m.rowCount(), 2);
    m.refresh();
    QCOMPARE(texts(), QStringList({"- všetky ' -", "Denná", "Zmena"}));
    // Puts the parent back so that later tests find the groups as initTestCase() left them.
    QVERIFY(TestDb::exec(m_db, "UPDATE `groups` SET parent = 1 WHERE gid = 5"));
}

// Covers the combo model with its optional empty row, then the table model with its optional
// restriction to one person.
void TestOrganisationModels::branches()
{
    ComboModelBranches c;
    c.refresh();
    QCOMPARE(c.rowCount(), 3);
    QCOMPARE(c.record(0).value(0).toString(), QStringLiteral("- žiadne -"));
    QCOMPARE(c.rowOfBid(0), 0);
    // Branches are sorted by name after the empty row: Juh (4) at row 1, Sever (3) at row 2.
    QCOMPARE(c.rowOfBid(3), 2);
    QCOMPARE(c.bidAt(1), 4u);
    // A row outside the model gives bid 0, which is also the id of the empty row, so a caller
    // can't tell the two apart by the bid alone.
    QCOMPARE(c.bidAt(3), 0u);
    QCOMPARE(c.bidAt(-1), 0u);
    c.showEmpty = false;
    c.refresh();
    QCOMPARE(c.rowCount(), 2);

    BranchesModel b;
    b.refresh();
    QCOMPARE(b.rowCount(), 2);
    // Person 1 has a single brape row, for branch 3, so the list shrinks from two branches to
    // Sever.
    b.setPersonUid(1);
    b.refresh();
    QCOMPARE(b.rowCount(), 1);
    QCOMPARE(b.data(b.index(0, 2)).toString(), QStringLiteral("Sever"));
}

// Each row gives a filter text and how many of the two people built in peopleFilter() should
// remain. Together they show that matching ignores case but respects accents, and that part of a
// cell is enough.
void TestOrganisationModels::peopleFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("rows");
    QTest::newRow("empty") << QString() << 2;
    QTest::newRow("id") << "0007" << 1;
    QTest::newRow("name without its accents") << "novak" << 0;
    QTest::newRow("name with its accents") << "novák" << 1;
    QTest::newRow("name other case") << "NOVÁK" << 1;
    QTest::newRow("group") << "denn" << 1;
    QTest::newRow("card") << "ab12" << 1;
    QTest::newRow("department") << "sklad" << 1;
    QTest::newRow("payroll id") << "p-9" << 1;
    QTest::newRow("not searched column") << "0900" << 0;
    QTest::newRow("none") << "xyz" << 0;
}

void TestOrganisationModels::peopleFilter()
{
    QFETCH(QString, filter);
    QFETCH(int, rows);
    // The proxy finds its columns by position, so the source needs all 21 even though few are
    // filled. It is declared before the proxy and therefore outlives it.
    QStandardItemModel src(0, 21);
    auto addRow = [&src](const QStringList &cells) {
        QList<QStandardItem *> items;
        // QStringList::value() gives an empty string past the end of the list, and appendRow()
        // hands the items over to the model, which deletes them.
        for (int c = 0; c < 21; ++c)
            items << new QStandardItem(cells.value(c));
        src.appendRow(items);
    };
    QStringList a(21), b(21);
    // Column 3 is filled only to prove that it is left out of the search: the filter "0900" must
    // find nobody.
    a[1] = "0007"; a[2] = "Novák Ján"; a[3] = "0900"; a[7] = "Denná"; a[9] = "AB12"; a[11] = "Sklad"; a[20] = "P-9";
    b[1] = "0012"; b[2] = "Malá Eva";
    addRow(a);
    addRow(b);
    PeopleProxyModel p;
    p.setSourceModel(&src);
    p.setFilterText(filter);
    QCOMPARE(p.rowCount(), rows);
}

void TestOrganisationModels::peopleFilterCombo_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("rows");
    // Finds two people by different columns: "12" is part of the pid 0120 of the first and is the
    // whole group id of the second.
    QTest::newRow("pid or group id") << "12" << 2;
    QTest::newRow("accented filter") << "ľuboš" << 1;
    QTest::newRow("plain filter misses accented") << "lubos" << 0;
    QTest::newRow("plain part of an accented name") << "kr" << 1;
    QTest::newRow("payroll id") << "pam-3" << 1;
    // Two blanks are searched for as they stand and occur in no cell. Were they trimmed to an
    // empty filter, all three people would be listed.
    QTest::newRow("blanks only") << "  " << 0;
    QTest::newRow("list column not searched") << "sklad" << 0;
}

// Over a people choice model: pid (6), name (0), pamId (7) and gid (11).
void TestOrganisationModels::peopleFilterCombo()
{
    QFETCH(QString, filter);
    QFETCH(int, rows);
    QStandardItemModel src(0, 12);
    auto addRow = [&src](const QStringList &cells) {
        QList<QStandardItem *> items;
        for (int c = 0; c < 12; ++c)
            items << new QStandardItem(cells.value(c));
        src.appendRow(items);
    };
    QStringList a(12), b(12), c(12);
    a[0] = "Ľuboš Kráľ"; a[6] = "0120"; a[7] = "PAM-3"; a[11] = "4"; a[2] = "sklad";
    b[0] = "Eva Malá"; b[6] = "0007"; b[11] = "12";
    c[0] = "Ján Novák"; c[6] = "0033"; c[11] = "5";
    addRow(a);
    addRow(b);
    addRow(c);
    PeopleProxyModel p;
    // Switches the proxy to the column layout of the people choice model; the same positions mean
    // something else in the 21-column list used by peopleFilter().
    p.setComboModel(true);
    p.setSourceModel(&src);
    p.setFilterText(filter);
    QCOMPARE(p.rowCount(), rows);
}

// The period lists people with day rows in it who were still employed at its start; an empty or
// reversed period filters nothing. The groups plan takes the planned group of the period's month,
// and without a period that of the current month (not of January 1970).
void TestOrganisationModels::peopleChoicePeriodAndPlannedGroup()
{
    const QDate thisMonth(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    const QDate march(2024, 3, 1);
    // Local midnight of the day in seconds since 1970, the form in which the tables and the
    // model's period take their dates.
    const auto ts = [](const QDate &d) { return uint(QDateTime(d, QTime(0, 0)).toSecsSinceEpoch()); };
    // Months are stored as year * 100 + month, so March 2024 is 202403.
    const int monthNo = thisMonth.year() * 100 + thisMonth.month();
    // Both people have group 5 as their own. Person 12 left on 29 February 2024, the day before
    // the period starts, yet has a day row on 4 March, so only the check of the employment's end
    // can drop him.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, name, surname, status, begin, gid, `end`) VALUES "
                               "(11, 11, 'Eva', 'Stála', 1, 0, 5, NULL), (12, 12, 'Ján', 'Odišiel', 1, 0, 5, ?)",
                         {ts(march.addDays(-1))}));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO atten (uid, date) VALUES (11, ?), (12, ?)",
                         {ts(march.addDays(3)), ts(march.addDays(3))}));
    // Only person 11 is planned: group 6 in March 2024 and group 7 in the current month. The month
    // the model picks thus decides which gid finds her.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO groups_month (gid, uid, month) VALUES (6, 11, 202403), (7, 11, ?)", {monthNo}));
    const auto uids = [](const ComboModelPeople &m) {
        QList<uint> list;
        // Drops the people of the base rows, so the cases need to name only 11 and 12.
        for (int r = 0; r < m.rowCount(); ++r)
            if (m.uidAt(r) >= 11)
                list << m.uidAt(r);
        return list;
    };
    struct Case
    {
        const char *tag;
        bool plan;
        QDate begin, end;
        uint gid;
        QList<uint> listed;
    };
    // The lists are in the expected order, by surname: Odišiel (12) before Stála (11). The last
    // case asks for group 5, which is nobody's planned group, so it must be empty although both
    // people have it as their own.
    const QList<Case> cases = {
        {"own group, no period", false, {}, {}, 5, {12, 11}},
        {"period, employment ended before it", false, march, march.addMonths(1), 0, {11}},
        {"reversed period filters nothing", false, march.addMonths(1), march, 5, {12, 11}},
        {"planned group of the period's month", true, march, march.addMonths(1), 6, {11}},
        {"planned group of the current month", true, {}, {}, 7, {11}},
        {"own group ignored with the plan", true, {}, {}, 5, {}},
    };
    for (const Case &c : cases) {
        // The setting is stored outside the model, so it is written before each model is built and
        // refreshed, and switched off again after the loop.
        QVERIFY(GlobalSettings::variableSet(QStringLiteral("groupsPlanEnabled"), c.plan ? 1 : 0));
        ComboModelPeople m(nullptr, true, true);
        // A begin and end of 0 stand for no period.
        m.periodBegin = c.begin.isValid() ? ts(c.begin) : 0;
        m.periodEnd = c.end.isValid() ? ts(c.end) : 0;
        m.setGroup(c.gid);
        m.refresh(false);
        // The tag is the message because these cases run in a plain loop, where Qt Test can't name
        // the failing one itself.
        QVERIFY2(!m.lastError().isValid(), c.tag);
        QVERIFY2(uids(m) == c.listed, c.tag);
    }
    QVERIFY(GlobalSettings::variableSet(QStringLiteral("groupsPlanEnabled"), 0));
    QVERIFY(TestDb::exec(m_db, "DELETE FROM groups_month"));
    QVERIFY(TestDb::exec(m_db, "DELETE FROM atten"));
    QVERIFY(TestDb::exec(m_db, "DELETE FROM people WHERE uid IN (11, 12)"));
}

void TestOrganisationModels::peopleChoiceAdministrator_data()
{
    QTest::addColumn<uint>("aid");
    QTest::addColumn<bool>("requestOnly");
    QTest::addColumn<QList<uint>>("listed");
    QTest::newRow("built-in administrator") << 0u << false << QList<uint>{21, 22, 23};
    // Asks for requests only on purpose: administrator 1 still gets all three people, so that
    // option narrows nothing for him.
    QTest::newRow("administrator 1") << 1u << true << QList<uint>{21, 22, 23};
    QTest::newRow("assigned people") << 2u << false << QList<uint>{21, 22};
    QTest::newRow("their requests only") << 2u << true << QList<uint>{21};
    QTest::newRow("nobody assigned") << 3u << false << QList<uint>{};
}

// Administrators 0 and 1 see everybody; from 2 up only their assigned people, and for requests
// only those whose requests they handle.
void TestOrganisationModels::peopleChoiceAdministrator()
{
    QFETCH(uint, aid);
    QFETCH(bool, requestOnly);
    QFETCH(QList<uint>, listed);
    // The body runs once per data row and leaves its rows in place, hence the IGNORE and ON
    // DUPLICATE KEY forms; a plain INSERT would fail on the second run.
    QVERIFY(TestDb::exec(m_db, "INSERT IGNORE INTO admins (aid, login, name) VALUES (2, 'veduci', 'Vedúci'), (3, 'novy', 'Nový')"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, name, surname, status, begin) VALUES "
                               "(21, 21, 'Ada', 'Zz1', 1, 0), (22, 22, 'Bea', 'Zz2', 1, 0), (23, 23, 'Cyril', 'Zz3', 1, 0) "
                               "ON DUPLICATE KEY UPDATE status = 1"));
    // Administrator 2 has both people assigned but handles requests only for 21. Administrator 3
    // exists without any assignment and must see nobody.
    QVERIFY(TestDb::exec(m_db, "INSERT IGNORE INTO admins_people (aid, uid, request) VALUES (2, 21, 1), (2, 22, 0)"));
    ComboModelPeople m(nullptr, true, true);
    m.setRestrictedAid(aid);
    m.setRequestPeopleOnly(requestOnly);
    m.refresh(false);
    QList<uint> uids;
    for (int r = 0; r < m.rowCount(); ++r)
        if (m.uidAt(r) > 20)
            uids << m.uidAt(r);
    QCOMPARE(uids, listed);
}

// The all-row, the "[pid] Surname Name" display, the colours of the employment and
// off-register periods, and the branch's request flag.
void TestOrganisationModels::peopleChoiceRows()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Person 34's employment ended a day ago and person 35's rsBegin lies a day back, which should
    // colour them red and magenta. Only person 31 has a branch in bid, the one given the request
    // flag below.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, title, name, surname, title2, status, begin, `end`, "
                               "rsBegin, access, bid) VALUES "
                               "(31, 7, '', 'Ema', 'Yy1', '', 1, 0, NULL, NULL, 1, 3), "
                               "(32, 0, '', 'Fero', 'Yy2', '', 1, 0, NULL, NULL, 0, NULL), "
                               "(33, 12345, 'Ing.', '', '', 'PhD.', 1, 0, NULL, NULL, 0, NULL), "
                               "(34, 34, '', 'Gita', 'Yy4', '', 1, 0, ?, NULL, 0, NULL), "
                               "(35, 35, '', 'Hana', 'Yy5', '', 1, 0, NULL, ?, 0, NULL)",
                         {now - 86400, now - 86400}));
    QVERIFY(TestDb::exec(m_db, "UPDATE branches SET onlyRequest = 1 WHERE bid = 3"));
    ComboModelPeople m(nullptr, true, true);
    m.setWithBranchOnlyRequest(true);
    m.refresh(true);
    QVERIFY2(!m.lastError().isValid(), qPrintable(m.lastError().text()));
    QCOMPARE(m.data(m.index(0, ComboModelPeople::ColName)).toString(), QStringLiteral(" - všetci - "));
    QCOMPARE(m.uidAt(0), 0u);
    QCOMPARE(m.record(0).value(QStringLiteral("onlyRequest")).toInt(), 0);
    // The width is the digit count of the longest personal number listed, here 12345. The others
    // are padded to it, so 7 is shown as [00007].
    QCOMPARE(m.pidWidth(), 5);

    struct Row
    {
        uint uid;
        const char *text;
        QColor colour;
        const char *access;
        bool onlyRequest;
    };
    // Texts are compared exactly, including the blanks left by empty parts: three between the
    // titles of person 33 and one at the end of the others. An invalid QColor means that the model
    // gives no colour.
    const QList<Row> rows = {
        {33, "[12345] Ing.   PhD.", QColor(), "nie", false}, // no names: the full name with its titles
        {31, "[00007] Yy1 Ema ", QColor(), "áno", true},
        {32, "Yy2 Fero ", QColor(), "nie", false},           // personal number 0: no brackets
        {34, "[00034] Yy4 Gita ", QColor(Qt::red), "nie", false},
        {35, "[00035] Yy5 Hana ", QColor(Qt::magenta), "nie", false},
    };
    for (const Row &r : rows) {
        const int row = m.rowOfUid(r.uid);
        // Row 0 is the all-row, so a person who is found must be below it.
        QVERIFY2(row > 0, qPrintable(QString::number(r.uid)));
        QCOMPARE(m.data(m.index(row, ComboModelPeople::ColName)).toString(), QString::fromUtf8(r.text));
        QCOMPARE(m.data(m.index(row, ComboModelPeople::ColAccess)).toString(), QString::fromUtf8(r.access));
        QCOMPARE(m.data(m.index(row, ComboModelPeople::ColSurname), Qt::ForegroundRole).value<QColor>(), r.colour);
        QCOMPARE(m.record(row).value(QStringLiteral("onlyRequest")).toBool(), r.onlyRequest);
    }
    QCOMPARE(m.rowOfUid(999), -1);

    // The web's variant has no pamId column: the later columns, the yes/no one among them, move left.
    ComboModelPeople web(nullptr, true, false);
    web.setWithoutPamId(true);
    web.refresh(true);
    QVERIFY2(!web.lastError().isValid(), qPrintable(web.lastError().text()));
    QCOMPARE(web.record().indexOf(QStringLiteral("pamId")), -1);
    QCOMPARE(web.columnCount(), m.columnCount() - 2); // neither pamId nor onlyRequest
    // The Col constants count pamId in, so for columns behind it this variant needs column() to
    // turn them into real positions. ColName lies before it and can be used directly.
    QCOMPARE(web.record().indexOf(QStringLiteral("access")), web.column(ComboModelPeople::ColAccess));
    const int emaRow = web.rowOfUid(31);
    QVERIFY(emaRow > 0);
    QCOMPARE(web.data(web.index(emaRow, web.column(ComboModelPeople::ColAccess))).toString(), QStringLiteral("áno"));
    QCOMPARE(web.data(web.index(emaRow, ComboModelPeople::ColName)).toString(), QStringLiteral("[00007] Yy1 Ema "));

    // The branch it already has does not reload; a new one does, with the all-row.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO brape (bid, uid, since) VALUES (4, 32, 0), (3, 32, 0)"));
    m.setBranch(0, true);
    QVERIFY(m.rowOfUid(31) > 0);
    m.setBranch(4, true);
    // The all-row and person 32, the only one with a brape row for branch 4.
    QCOMPARE(m.rowCount(), 2);
    QCOMPARE(m.uidAt(1), 32u);
    m.setBranch(3, false);
    m.refresh(false);
    // Membership comes from brape, not from the person's own bid. Person 31 has bid 3 but no brape
    // row; if listed, Yy1 would take row 1 and push 32 down to row 2.
    QCOMPARE(m.rowOfUid(32), 1);   // in two branches, listed once
    QCOMPARE(m.rowOfUid(1), 0);

    // Nobody listed: the width falls to 0.
    m.setRestrictedAid(77);
    m.refresh(false);
    QCOMPARE(m.rowCount(), 0);
    QCOMPARE(m.pidWidth(), 0);
    QVERIFY(TestDb::exec(m_db, "DELETE FROM brape WHERE uid = 32"));
    QVERIFY(TestDb::exec(m_db, "DELETE FROM people WHERE uid BETWEEN 31 AND 35"));
}


void TestOrganisationModels::intersChoice_data()
{
    QTest::addColumn<bool>("allRow");
    QTest::addColumn<bool>("requestOnly");
    QTest::addColumn<bool>("noRequest");
    QTest::addColumn<QList<uint>>("iids");
    QTest::newRow("all") << false << false << false << QList<uint>{901, 902};
    QTest::newRow("requestable") << false << true << false << QList<uint>{902};
    QTest::newRow("not requestable") << false << false << true << QList<uint>{901};
    // With both options set, the request-only one decides; the two do not cancel out into an empty
    // list.
    QTest::newRow("requestable wins") << false << true << true << QList<uint>{902};
    QTest::newRow("all-row first") << true << true << false << QList<uint>{0, 902};
}

void TestOrganisationModels::intersChoice()
{
    QFETCH(bool, allRow);
    QFETCH(bool, requestOnly);
    QFETCH(bool, noRequest);
    QFETCH(QList<uint>, iids);
    // Clears what the previous data row inserted, so the same ids can be inserted again.
    QVERIFY(TestDb::exec(m_db, "DELETE FROM inters WHERE iid > 900"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO inters (iid, shortcut, name, request, durat) VALUES "
                               "(901, 'X1', 'Bez', 0, 0), (902, 'X2', 'Žiadaná', 2, 3)"));
    // The all-row switched on after construction, with its own text, as the rule dialog does.
    ComboModelInters m(false);
    m.setWithAllRow(allRow);
    m.setAllText(QStringLiteral("- žiadne -"));
    m.setRequestOnly(requestOnly);
    m.setNoRequest(noRequest);
    m.refresh();
    QList<uint> listed;
    const int iidCol = m.record().indexOf(QStringLiteral("iid"));
    for (int r = 0; r < m.rowCount(); ++r) {
        const uint iid = m.data(m.index(r, iidCol)).toUInt();
        // Keeps the all-row (iid 0) and the two rows inserted here; anything else in the table is
        // ignored.
        if (iid == 0 || iid > 900)
            listed << iid;
    }
    QCOMPARE(listed, iids);
    // Callers read request and durat by name; the all-row's union column comes before them.
    const QSqlRecord rec = m.record();
    QCOMPARE(rec.indexOf(QStringLiteral("request")), allRow ? 5 : 4);
    QCOMPARE(rec.indexOf(QStringLiteral("durat")), allRow ? 6 : 5);
    // This is the last row of the whole model, not just of the filtered list, so the checks below
    // also need the inserted rows to sort behind any others.
    const int last = m.rowCount() - 1;
    // The last row is 902 except when only non-requestable ones are listed; then it is 901, with
    // durat 0 instead of 3.
    const bool requestable = iids.last() == 902;
    QCOMPARE(m.data(m.index(last, 0)).toString(), requestable ? QStringLiteral("[X2] Žiadaná") : QStringLiteral("[X1] Bez"));
    QCOMPARE(m.data(m.index(last, rec.indexOf(QStringLiteral("durat")))).toInt(), requestable ? 3 : 0);
    QCOMPARE(m.rowOfIid(iids.last()), last);
    QCOMPARE(m.rowOfIid(999999), -1);
    if (allRow) {
        QCOMPARE(m.data(m.index(0, 0)).toString(), QStringLiteral("- žiadne -"));
        QCOMPARE(m.data(m.index(0, rec.indexOf(QStringLiteral("unionOrder")))).toInt(), 0);
    }
}

void TestOrganisationModels::failedGroupSave_data()
{
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("debugLevel");
    QTest::newRow("insert, level 0") << true << 0;
    QTest::newRow("insert, level 1") << true << 1;
    QTest::newRow("update, level 0") << false << 0;
    QTest::newRow("update, level 1") << false << 1;
}

// A refused statement is reported to the caller at every level; its text is logged only
// above level 0.
void TestOrganisationModels::failedGroupSave()
{
    QFETCH(bool, insert);
    QFETCH(int, debugLevel);
    // Static because a message handler is a plain function pointer: the lambda can't capture
    // anything, but it can reach a static local. The list survives from one data row to the next
    // and is cleared each time.
    static QStringList logged;
    logged.clear();
    const quint16 level = Tarvo::debugLevel();
    Tarvo::setDebugLevel(quint16(debugLevel));
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        logged << m;
    });
    QVariantMap values = GroupRow::newGroup();
    // A column the table doesn't have makes the database refuse the statement, for the insert and
    // the update alike.
    values.insert(QStringLiteral("noSuchColumn"), 1);
    QString error;
    const int result = insert ? GroupsRepository::insert(values, 1, &error) : GroupsRepository::update(5, values, 1, &error);
    // The handler and the level are global to the process. Both are restored before the first
    // comparison, since a failing QCOMPARE returns at once and would leave them changed for the
    // rest of the run.
    qInstallMessageHandler(previous);
    Tarvo::setDebugLevel(level);
    QCOMPARE(result, -1);
    QVERIFY(error.contains(QStringLiteral("noSuchColumn")));
    const QStringList failed = logged.filter(QStringLiteral("DialogGroup::on_butUlozit_clicked() failed:"));
    // Level 0 must log no such message and level 1 exactly one; the error text and the result of
    // -1 are the same for both.
    QCOMPARE(failed.size(), debugLevel ? 1 : 0);
    if (debugLevel)
        QVERIFY(failed.first().contains(insert ? QStringLiteral("INSERT INTO groups") : QStringLiteral("UPDATE groups")));
}

// Runs with a QCoreApplication only, so no display is needed; the item models and QColor work
// without one.
QTEST_GUILESS_MAIN(TestOrganisationModels)
#include "tst_organisationmodels.moc"
