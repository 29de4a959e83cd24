/*
 * Checks the presence list against a real database that is seeded once with six people, whose
 * passages lie on known sides of the 48-hour limit. The tests set up a model, refresh it from the
 * shared connection and compare uids, texts, colours or raw cells with expected values. Further
 * checks put the filter proxy, the print and the query plan on top of the same model. Expected
 * times are derived from one moment taken at the start, so they agree with the seeded rows. Tests
 * that add rows delete them at the end, because later ones count on the original six people.
 */
#include "keptprints.h"
#include "presentpeoplemodel.h"
#include "printpresence.h"
#include "rptengine.h"
#include "schemadatabase.h"
#include "testdatabase.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <algorithm>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// The presence list: the 48-hour rule, the administrator's people, employment periods and the
// proxy's group, branch and activity filters.
class TestPresentPeople : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this slot once before the others, then the rest in the order declared here. A
    // slot ending in _data is not a test itself but fills the table of rows for the slot of the
    // same name.
    void initTestCase();
    void presentAndAbsent_data();
    void presentAndAbsent();
    void texts();
    void proxy_data();
    void proxy();
    void sameRowsAsGroupedStatement();
    void printHasNoBars();
    void departuresShown();
    void fallbackReadByIndex();

private:
    // Reads the uid column from top to bottom, from the view when one is given and otherwise from
    // the model itself, so one helper serves both the plain list and the proxy.
    QStringList uids(PresentPeopleModel &m, QAbstractItemModel *view = nullptr);
    QSqlDatabase m_db;
    // Seconds since the epoch, fixed once in initTestCase. Passage times and expected values are
    // offsets from it, while the SQL compares with the server's clock at the time of the query.
    qint64 m_now = 0;
};

void TestPresentPeople::initTestCase()
{
    OPEN_SCHEMA_DATABASE(m_db, "present");
    m_now = QDateTime::currentSecsSinceEpoch();
    // 400 days back, earlier than any passage the tests insert; the oldest are about 100 days old.
    const qint64 hired = m_now - 86400 * 400;
    QVERIFY(TestDb::exec(m_db, "INSERT INTO `groups` (gid, name, flexi) VALUES (3, 'A', 0), (4, 'B', 0)"));
    // 1 in for 47 h 58 min; 2 in, but the passage is 48 h 2 min old; 3 no passage; 4 employment
    // ended yesterday; 5 off register since yesterday (open end); 6 in today.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, gid, name, surname, status, begin, end, rsBegin, present) VALUES "
                               "(1, 42, 3, 'Ján', 'Malý', 1, ?, NULL, NULL, 1), (2, 0, 3, 'Eva', 'Stará', 1, ?, NULL, NULL, 1), "
                               "(3, 7, 4, 'Ivan', 'Nový', 1, ?, NULL, NULL, 0), (4, 8, 4, 'Odišiel', 'Preč', 1, ?, ?, NULL, 0), "
                               "(5, 9, 4, 'Mimo', 'Stavu', 1, ?, NULL, ?, 1), (6, 10, 3, 'Dnes', 'Prišla', 1, ?, NULL, NULL, 1)",
                         {hired, hired, hired, hired, m_now - 86400, hired, m_now - 86400, hired}));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO inters (iid, name, shortcut) VALUES (500, 'Práca', 'XP')"));
    const qint64 today = currentDayStart();
    // Persons 1 and 2 sit 120 seconds either side of 172800 seconds (48 hours), so person 1 counts
    // as present only for about two minutes after the seed. Person 6 must have a passage from
    // today: at 00:00:30 a time of m_now - 60 would fall on yesterday, and qMax then takes
    // midnight instead.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO inters_data (id, uid, iid, type, `date`, created) VALUES "
                               "(11, 1, 500, 1, ?, 0), (12, 2, 500, 1, ?, 0), (15, 5, 500, 1, ?, 0), (16, 6, 500, 1, ?, 0)",
                         {m_now - 172800 + 120, m_now - 172800 - 120, m_now - 3600, qMax(today, m_now - 60)}));
    // Sets the deciding passage and the flag outright, whatever the inserts above left there. uid
    // + 10 matches the passage ids 11, 12, 15 and 16; persons 3 and 4 point to 13 and 14, which
    // are not inserted, so they join to no passage. Person 2 keeps present = 1 although the
    // passage is too old, which separates the flag from the 48-hour rule.
    QVERIFY(TestDb::exec(m_db, "UPDATE people SET presentID = uid + 10, present = uid IN (1, 2, 5, 6)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO admins (aid, login, status, perms, created, creator) VALUES (2, 'two', 2, 0, 0, 0)"));
    // Administrator 2 gets one person from each list, 1 from the present and 3 from the absent, so
    // the restriction shows in both modes.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO admins_people (aid, uid) VALUES (2, 1), (2, 3)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO branches (bid, name) VALUES (1, 'Sever'), (2, 'Juh')"));
    // Person 1 belongs to two branches, which would double the row if the branches were simply
    // joined. Person 3's membership starts a day ahead and must not count yet.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO brape (bid, uid, since) VALUES (1, 1, 0), (2, 1, 0), (2, 6, 0), (1, 3, ?)",
                         {m_now + 86400}));
}

QStringList TestPresentPeople::uids(PresentPeopleModel &m, QAbstractItemModel *view)
{
    QAbstractItemModel *v = view ? view : &m;
    QStringList out;
    // The edit role gives the raw uid, and the rows keep the view's own order, so comparing the
    // lists checks the sorting as well as the selection.
    for (int r = 0; r < v->rowCount(); ++r)
        out << v->index(r, PresentPeopleModel::ColUid).data(Qt::EditRole).toString();
    return out;
}

void TestPresentPeople::presentAndAbsent_data()
{
    QTest::addColumn<bool>("absent");
    QTest::addColumn<bool>("showInactive");
    QTest::addColumn<quint32>("aid");
    QTest::addColumn<QStringList>("rows");
    // Newest passage first: person 6 at most a minute ago, 5 an hour ago, 1 almost 48 hours ago.
    // Person 5 is off register yet stays in the model's list; only the proxy drops such people.
    QTest::newRow("present") << false << false << 0u << QStringList{"6", "5", "1"};
    QTest::newRow("absent: old passage, no passage last") << true << false << 0u << QStringList{"2", "3"};
    // Persons 3 and 4 both lack a passage, so the surname decides between them: Nový comes before
    // Preč.
    QTest::newRow("absent with inactive") << true << true << 0u << QStringList{"2", "3", "4"};
    // Administrator 1 has no rows in admins_people and still sees the same people as aid 0, which
    // stands for no restriction.
    QTest::newRow("administrator 1") << false << false << 1u << QStringList{"6", "5", "1"};
    QTest::newRow("administrator 2") << false << false << 2u << QStringList{"1"};
    QTest::newRow("administrator 2, absent") << true << false << 2u << QStringList{"3"};
}

void TestPresentPeople::presentAndAbsent()
{
    QFETCH(bool, absent);
    QFETCH(bool, showInactive);
    QFETCH(quint32, aid);
    QFETCH(QStringList, rows);
    PresentPeopleModel m;
    m.setAbsent(absent);
    m.setShowInactive(showInactive);
    m.setRestrictedAid(aid);
    m.refresh();
    // Checked before the rows, so that a failed statement is reported with the database's own text
    // and not as a list that differs.
    QVERIFY2(!m.lastError().isValid(), qPrintable(m.lastError().text()));
    QCOMPARE(uids(m), rows);
    QCOMPARE(m.headerData(PresentPeopleModel::ColTime, Qt::Horizontal).toString(),
             absent ? QStringLiteral("Odchod") : QStringLiteral("Príchod"));
}

void TestPresentPeople::texts()
{
    PresentPeopleModel m;
    m.setShowInactive(true);
    m.refresh();
    // Fixes the row numbers used below: row 0 is person 6, row 1 person 5, row 2 person 1.
    QCOMPARE(uids(m), (QStringList{"6", "5", "1"}));
    // Holds the model by reference, so the same lambda reads the new rows after the second
    // refresh.
    auto cell = [&](int row, int col, int role = Qt::DisplayRole) { return m.data(m.index(row, col), role); };
    // The pid 42 is padded to four digits in brackets. Person 2 further down has pid 0 and gets no
    // bracket at all; both names end with a space.
    QCOMPARE(cell(2, PresentPeopleModel::ColName).toString(), QStringLiteral("[0042] Malý Ján "));
    // Today's passage as a time of day, an older one with its date.
    const qint64 d6 = m.index(0, PresentPeopleModel::ColDate).data(Qt::EditRole).toLongLong();
    // Subtracting the start of the day leaves the seconds since midnight: a passage at 08:30 gives
    // 30600.
    QCOMPARE(cell(0, PresentPeopleModel::ColTime).toString(),
             QStringLiteral("%1 Práca").arg(secsToString(d6 - tsDayStart(quint32(d6)))));
    QVERIFY(cell(2, PresentPeopleModel::ColTime).toString().startsWith(tsToDateTimeString(quint32(m_now - 172800 + 120))));
    QVERIFY(cell(2, PresentPeopleModel::ColTime, Qt::ToolTipRole).toString().startsWith(QStringLiteral("Práca príchod ")));
    // Magenta marks person 5, who is off register; person 1 has no colour of their own, and the
    // ended employment of person 4 is red in the absent list below.
    QCOMPARE(cell(1, PresentPeopleModel::ColName, Qt::ForegroundRole).value<QColor>(), QColor(Qt::magenta));
    QVERIFY(!cell(2, PresentPeopleModel::ColName, Qt::ForegroundRole).isValid());

    // The mode changes what the next refresh reads, so the refresh has to follow. Inactive people
    // are still switched on from above, which is why person 4 appears.
    m.setAbsent(true);
    m.refresh();
    QCOMPARE(uids(m), (QStringList{"2", "3", "4"}));
    QCOMPARE(cell(0, PresentPeopleModel::ColName).toString(), QStringLiteral("Stará Eva "));
    QCOMPARE(cell(2, PresentPeopleModel::ColName, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // Person 3 has no passage: the text is empty and the tooltip is an invalid value, not an empty
    // string.
    QCOMPARE(cell(1, PresentPeopleModel::ColTime).toString(), QString());
    QVERIFY(!cell(1, PresentPeopleModel::ColTime, Qt::ToolTipRole).isValid());
}

// Rows are listed with the newest passage first; the test reverses them to get the ascending
// order. A group or branch of 0 means no filter.
void TestPresentPeople::proxy_data()
{
    QTest::addColumn<bool>("absent");
    QTest::addColumn<int>("groupId");
    QTest::addColumn<int>("branchId");
    QTest::addColumn<QStringList>("groupIds");
    QTest::addColumn<bool>("activeOnly");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("active only drops off-register") << false << 0 << 0 << QStringList() << true << QStringList{"6", "1"};
    QTest::newRow("all") << false << 0 << 0 << QStringList() << false << QStringList{"6", "5", "1"};
    // The only present person of group 4 is person 5, who is off register, so activeOnly has to be
    // false here or the list would be empty.
    QTest::newRow("group 4") << false << 4 << 0 << QStringList() << false << QStringList{"5"};
    // groupId 4 alone would give person 5; with the list {"3"} set, groupId is ignored.
    QTest::newRow("list wins over group") << false << 4 << 0 << QStringList{"3"} << false << QStringList{"6", "1"};
    // Person 1 is in branches 1 and 2 and must match either of them, as this row and the next
    // show.
    QTest::newRow("branch 1") << false << 0 << 1 << QStringList() << true << QStringList{"1"};
    QTest::newRow("branch 2") << false << 0 << 2 << QStringList() << true << QStringList{"6", "1"};
    // Out: 2's passage is too old, 3 has none (sorts below any passage, either way).
    QTest::newRow("absent") << true << 0 << 0 << QStringList() << true << QStringList{"2", "3"};
    // Person 3 joins branch 1 only tomorrow.
    QTest::newRow("absent, branch 1") << true << 0 << 1 << QStringList() << true << QStringList{};
}

void TestPresentPeople::proxy()
{
    QFETCH(bool, absent);
    QFETCH(int, groupId);
    QFETCH(int, branchId);
    QFETCH(QStringList, groupIds);
    QFETCH(bool, activeOnly);
    QFETCH(QStringList, rows);
    PresentPeopleModel m;
    m.setAbsent(absent);
    m.refresh();
    PresentPeopleProxyModel p;
    p.setSourceModel(&m);
    p.groupId = groupId;
    p.branchId = branchId;
    p.groupIds = groupIds;
    p.activeOnly = activeOnly;
    // The filter values are plain fields, so assigning them tells the proxy nothing; invalidate()
    // makes it filter again.
    p.invalidate();
    QCOMPARE(uids(m, &p), rows);
    // The passage column sorts by the passage's moment, either way.
    p.sort(PresentPeopleModel::ColTime, Qt::AscendingOrder);
    // A plain reversal is enough because no two passages in a list share a moment. A missing
    // passage ranks lowest: {"2", "3"} becomes {"3", "2"}, with person 3 first when ascending.
    QStringList ascending = rows;
    std::reverse(ascending.begin(), ascending.end());
    QCOMPARE(uids(m, &p), ascending);
    p.sort(PresentPeopleModel::ColTime, Qt::DescendingOrder);
    QCOMPARE(uids(m, &p), rows);
    // Back to the defaults, which include hiding inactive people, not showing everyone.
    p.resetFilter();
    QCOMPARE(p.groupId, 0);
    QVERIFY(p.activeOnly);
}

void TestPresentPeople::sameRowsAsGroupedStatement()
{
    // The list read with one row a person gives every cell that the statement grouping the
    // person's branch rows gave, in its order; with the groups plan too.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO groups_month (uid, month, gid) VALUES (1, monthFromTimestamp(?), 4), "
                               "(6, monthFromTimestamp(?), 4)", {m_now - 172800 + 120, m_now}));
    // Four combinations. With the plan, persons 1 and 6 move from group 3 to group 4 and the
    // others have no group, as groups_month holds no row for them.
    for (const bool plan : {false, true}) {
        for (const bool absent : {false, true}) {
            const QString groupJoin = plan
                ? QStringLiteral(" LEFT JOIN groups_month gm ON gm.uid = p.uid AND gm.month =  monthFromTimestamp(IF(id.id IS "
                                 "NULL, UNIX_TIMESTAMP(),id.date)) LEFT JOIN groups g ON g.gid = gm.gid ")
                : QStringLiteral(" LEFT JOIN groups g USING(gid) ");
            QSqlQuery grouped(m_db);
            QVERIFY(grouped.exec(
                QStringLiteral("SELECT CONCAT_WS(' ', surname, p.name) name, g.name grp, p.uid, p.pid, p.name firstname, "
                               "p.surname, i.name inter, (id.date - midnightFromTs(id.date)) tm, p.begin, p.end, id.date, "
                               "id.type, g.gid, GROUP_CONCAT(bp.bid ORDER BY bp.bid) bids, IF(p.begin <= UNIX_TIMESTAMP() AND "
                               "(p.end IS NULL OR p.end >= UNIX_TIMESTAMP()), 1, 0) active, IF(p.present AND id.date >= "
                               "UNIX_TIMESTAMP() - 172800, 1, 0) realPresent, p.rsBegin, p.rsEnd FROM people p LEFT JOIN "
                               "`inters_data` id ON id.id = p.presentID LEFT JOIN `inters` i ON id.iid = i.iid LEFT JOIN brape "
                               "bp ON p.uid = bp.uid AND bp.since <= UNIX_TIMESTAMP() ")
                + groupJoin
                + QStringLiteral("WHERE p.status=1 GROUP BY p.uid HAVING realPresent=%1 ORDER BY id.date DESC, surname, "
                                 "p.name").arg(absent ? 0 : 1)));
            // Inactive people are switched on because the grouped statement filters by status
            // alone and not by the employment period.
            PresentPeopleModel m;
            m.setAbsent(absent);
            m.setShowInactive(true);
            m.setUseGroupsPlan(plan);
            m.refresh();
            int row = 0;
            while (grouped.next()) {
                QVERIFY(row < m.rowCount());
                // The same number addresses the model's column and the item in the SELECT list, so
                // the order of the column enum must follow that list up to rsEnd.
                for (int c = 0; c <= PresentPeopleModel::ColRsEnd; ++c) {
                    QVariant mine = m.index(row, c).data(Qt::EditRole);
                    // The model may give the branches in another order, so they are sorted first:
                    // "2,1" becomes "1,2". No branches must become a null value, as GROUP_CONCAT
                    // gives NULL for them. The sort is by text, which agrees with the statement's
                    // numeric order for ids 1 and 2 but would put 10 before 2.
                    if (c == PresentPeopleModel::ColBids) {
                        QStringList bids = mine.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
                        bids.sort();
                        mine = bids.isEmpty() ? QVariant() : QVariant(bids.join(QLatin1Char(',')));
                    }
                    // Text alone cannot tell NULL from an empty string, since both convert to "",
                    // so nullness is compared separately.
                    QVERIFY2(mine.toString() == grouped.value(c).toString() && mine.isNull() == grouped.value(c).isNull(),
                             qPrintable(QStringLiteral("plan %1 absent %2 row %3 column %4: %5 / %6")
                                            .arg(plan).arg(absent).arg(row).arg(c)
                                            .arg(mine.toString(), grouped.value(c).toString())));
                }
                ++row;
            }
            // The check inside the loop catches a model with too few rows, this one a model with
            // too many; the next makes sure that something was compared.
            QCOMPARE(m.rowCount(), row);
            QVERIFY(row > 0);
        }
    }
    QVERIFY(TestDb::exec(m_db, "DELETE FROM groups_month"));
}

// The print of the list, on paper and in the HTML: no row is shaded and no field without a
// background gets a black bar.
void TestPresentPeople::printHasNoBars()
{
    PresentPeopleModel m;
    m.refresh();
    // An empty list would print no rows, and the checks for bars would pass without testing
    // anything.
    QVERIFY(m.rowCount() > 0);
    QTemporaryDir dir;
    RecordingUiServices ui;
    const QString pdf = dir.filePath(QStringLiteral("present.pdf"));
    ui.fileAnswers << pdf;
    PrintPresence print(&m, 6, nullptr);
    print.print(true);
    // QFileInfo gives size 0 for a missing file too, so this covers both a print that wrote
    // nothing and one that made no file.
    QVERIFY(QFileInfo(pdf).size() > 0);
    // Has to happen before the function returns, because QTemporaryDir then removes the folder
    // with the PDF in it.
    TestPrints::keep(pdf);

    RptEngine engine;
    QVERIFY(engine.loadReport(QStringLiteral(":/reports/presentpeople.xml")));
    // A second engine produces the HTML but takes its values from the same handlers as the paper
    // print. A direct connection runs the handler during the emit, so it has finished before the
    // engine goes on.
    connect(&engine, &RptEngine::setValue, &print, &PrintPresence::rptPresentPeople_SetValue, Qt::DirectConnection);
    connect(&engine, &RptEngine::setDSInfo, &print, &PrintPresence::rpt_setDSInfo, Qt::DirectConnection);
    const QString html = dir.filePath(QStringLiteral("present.html"));
    QVERIFY(engine.printToHtml(html, false));
    QFile f(html);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    QVERIFY(!text.contains(QStringLiteral("background:rgba(0,0,0,0.125);")));
    QVERIFY(!text.contains(QStringLiteral("background:#000000")));
}

// Every absent person who left shows the departure, however it was written: out an hour ago,
// yesterday, days ago, in one statement with the arrival, before the arrival was added, corrected,
// retired and written anew, and long ago (a backlog imported months late: the passages' trigger
// leaves the person's deciding passage unset for moments that far back).
void TestPresentPeople::departuresShown()
{
    const qint64 hired = m_now - 86400 * 400;
    for (int u = 21; u <= 28; ++u)
        QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, gid, name, surname, status, begin) VALUES (?, ?, 3, 'Left', 'All', 1, ?)",
                             {u, u, hired}));
    const qint64 today = currentDayStart();
    // Type 1 is an arrival and 0 a departure. presentID is not given here: which passage decides
    // is left to the database, and that is what this test exercises.
    const auto pass = [&](int uid, int type, qint64 at) {
        return TestDb::exec(m_db, "INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (?, 1, ?, ?, 0)", {uid, type, at});
    };
    QVERIFY(pass(21, 1, m_now - 7200) && pass(21, 0, m_now - 3600));
    QVERIFY(pass(22, 1, today - 86400 + 8 * 3600) && pass(22, 0, today - 86400 + 16 * 3600));
    QVERIFY(pass(23, 1, today - 3 * 86400 + 8 * 3600) && pass(23, 0, today - 3 * 86400 + 16 * 3600));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (24, 1, 1, ?, 0), (24, 1, 0, ?, 0)",
                         {m_now - 9000, m_now - 5000}));
    // The departure is written first and the earlier arrival second, so the moment must decide and
    // not the order of insertion.
    QVERIFY(pass(25, 0, m_now - 3000) && pass(25, 1, m_now - 9000));
    QVERIFY(pass(26, 1, m_now - 9000) && pass(26, 0, m_now - 3000));
    // Moves the departure from m_now - 3000 to m_now - 3060; the list must show the corrected
    // moment.
    QVERIFY(TestDb::exec(m_db, "UPDATE inters_data SET `date` = `date` - 60 WHERE uid = 26 AND type = 0"));
    QVERIFY(pass(27, 1, m_now - 9000) && pass(27, 0, m_now - 3000));
    // The retired departure stays in the table with del = 1, and the new one is 100 seconds later,
    // at m_now - 2900.
    QVERIFY(TestDb::exec(m_db, "UPDATE inters_data SET del = 1 WHERE uid = 27 AND type = 0"));
    QVERIFY(pass(27, 0, m_now - 2900));
    QVERIFY(pass(28, 1, today - 100 * 86400 + 8 * 3600) && pass(28, 0, today - 100 * 86400 + 16 * 3600));
    // Expected moments are read back from the table, so the correction for person 26 and the
    // replacement for person 27 are already in them.
    QSqlQuery departures(m_db);
    QVERIFY(departures.exec(QStringLiteral("SELECT uid, MAX(`date`) FROM inters_data WHERE uid BETWEEN 21 AND 28 AND del = 0 "
                                           "AND type = 0 GROUP BY uid")));
    QHash<int, qint64> left;
    while (departures.next())
        left.insert(departures.value(0).toInt(), departures.value(1).toLongLong());
    QCOMPARE(left.size(), 8);
    PresentPeopleModel m;
    m.setAbsent(true);
    m.refresh();
    QStringList wrong;
    int seen = 0;
    for (int r = 0; r < m.rowCount(); ++r) {
        const int uid = m.index(r, PresentPeopleModel::ColUid).data(Qt::EditRole).toInt();
        // Persons 2 and 3 from the seed are in the absent list as well and are passed over.
        if (!left.contains(uid))
            continue;
        ++seen;
        const QString shown = m.index(r, PresentPeopleModel::ColTime).data().toString();
        // Compares the stored moment and also asks for visible text, as a row could carry the
        // right date and still show an empty cell. Failures are collected so that one run names
        // everyone affected.
        if (m.index(r, PresentPeopleModel::ColDate).data(Qt::EditRole).toLongLong() != left.value(uid)
            || shown.isEmpty())
            wrong << QStringLiteral("%1: \"%2\"").arg(uid).arg(shown);
    }
    // Fewer than 8 means that someone who left is missing from the absent list.
    QCOMPARE(seen, 8);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
    QVERIFY(TestDb::exec(m_db, "DELETE FROM inters_data WHERE uid BETWEEN 21 AND 28"));
    QVERIFY(TestDb::exec(m_db, "DELETE FROM people WHERE uid BETWEEN 21 AND 28"));
}

// People whose deciding passage is unset get their latest passage through the person's index, and
// the others theirs through the primary key: no statement reads the whole passages table.
void TestPresentPeople::fallbackReadByIndex()
{
    const qint64 hired = m_now - 86400 * 400;
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, gid, name, surname, status, begin) "
                               "SELECT 30 + seq, 130 + seq, 3, 'Many', 'Passages', 1, ? FROM seq_1_to_30", {hired}));
    // 1800 passages ten minutes apart, 60 for each of persons 31 to 60: seq 0 to 59 go to 31, and
    // seq 1799 to 31 + 29 = 60. The last lies 87000 seconds back, and only persons 58 to 60 have a
    // latest passage younger than 48 hours.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO inters_data (uid, iid, type, `date`, created) "
                               "SELECT 31 + seq DIV 60, 1, seq % 2, ? + seq * 600, 0 FROM seq_0_to_1799",
                         {m_now - 1800 * 600 - 86400}));
    // Half of the people lose their deciding passage and need the fallback; 46 to 60 are left as
    // they are, so both ways of reading run in one statement.
    QVERIFY(TestDb::exec(m_db, "UPDATE people SET presentID = NULL WHERE uid BETWEEN 31 AND 45"));
    // Refreshes the table statistics, so that the optimizer chooses its plan for the rows just
    // added.
    QVERIFY(TestDb::exec(m_db, "ANALYZE TABLE inters_data, people"));
    QHash<int, qint64> latest;
    QSqlQuery direct(m_db);
    QVERIFY(direct.exec(QStringLiteral("SELECT uid, MAX(`date`) FROM inters_data WHERE uid BETWEEN 31 AND 60 GROUP BY uid")));
    while (direct.next())
        latest.insert(direct.value(0).toInt(), direct.value(1).toLongLong());
    QCOMPARE(latest.size(), 30);
    int seen = 0;
    for (const bool absent : {false, true}) {
        PresentPeopleModel m;
        m.setAbsent(absent);
        QSqlQuery plan(m_db);
        QVERIFY2(plan.exec(QStringLiteral("EXPLAIN ") + m.statement()), qPrintable(plan.lastError().text()));
        QStringList scans;
        int passageTables = 0;
        while (plan.next()) {
            const QString table = plan.value(QStringLiteral("table")).toString();
            // These are the two aliases counted as reads of the passages. If one were renamed in
            // the statement, the count of 2 below would fail, so the scan check cannot pass by
            // skipping it.
            if (table != QLatin1String("id") && table != QLatin1String("d"))
                continue;
            ++passageTables;
            // "index" is a scan of a whole index, "ALL" of the whole table.
            const QString type = plan.value(QStringLiteral("type")).toString();
            // A NULL key reads as an empty string, so a table read without any index is reported
            // whatever its access type.
            if (type == QLatin1String("ALL") || type == QLatin1String("index") || plan.value(QStringLiteral("key")).toString().isEmpty())
                scans << table + QLatin1Char(' ') + type;
        }
        QCOMPARE(passageTables, 2);
        QVERIFY2(scans.isEmpty(), qPrintable(scans.join(QLatin1String(", "))));
        m.refresh();
        for (int r = 0; r < m.rowCount(); ++r) {
            const int uid = m.index(r, PresentPeopleModel::ColUid).data(Qt::EditRole).toInt();
            if (!latest.contains(uid))
                continue;
            ++seen;
            // For persons 31 to 45 this proves that the fallback finds the same latest moment as a
            // direct MAX, and for the others that the stored passage is the latest.
            QCOMPARE(m.index(r, PresentPeopleModel::ColDate).data(Qt::EditRole).toLongLong(), latest.value(uid));
        }
    }
    // The present and the absent list share them out.
    QCOMPARE(seen, 30);
    QVERIFY(TestDb::exec(m_db, "DELETE FROM inters_data WHERE uid BETWEEN 31 AND 60"));
    QVERIFY(TestDb::exec(m_db, "DELETE FROM people WHERE uid BETWEEN 31 AND 60"));
}

// Supplies main() and runs the slots. The .moc include after it is needed because the Q_OBJECT
// class is declared in a .cpp and not in a header.
QTEST_MAIN(TestPresentPeople)
#include "tst_presentpeople.moc"
