/*
 * Follows moves on people's funds from the table to the displayed texts and back, on a real
 * database and with the repository that the loaded plug-in makes. initTestCase opens the
 * connection and seeds funds, groups and people once; init empties moves, balances and attendance
 * before each test, so a test brings its own moves and picks its own fmids. Moves enter by a plain
 * insert through addMove or through FundsMoveWriter, and the tests then compare model rows, stored
 * moves and monthly balances. An empty string from the writer means success, other text is the
 * refusal.
 */
#include "funds/fundsrepository.h"
#include "fundsmovemodel.h"
#include "fundsmovewriter.h"
#include "peopleselectproxymodel.h"
#include "kalvetplugin.h"
#include "schemadatabase.h"
#include "testdatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QPluginLoader>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// Local midnight in the program's time zone. SQL turns the number back into a date in the
// session's zone, so a day on the edge of a month can land in another month there;
// editKeepsTheServersMonths builds on that.
qint64 day(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0)).toSecsSinceEpoch();
}
} // namespace

// Fund moves: the list model and its proxies head-less, the writes through the funds
// repository of the loaded calculation plug-in.
class TestFundsMove : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void modelTexts();
    void modelSelection();
    void peopleSelectProxy();
    void valueTexts_data();
    void valueTexts();
    void addMoves();
    void editRebuildsBalances();
    void editKeepsTheServersMonths();
    void readOnlyMoves();

private:
    qint64 scalar(const QString &sql) { return TestDb::scalar(m_db, sql); }
    void addMove(uint fmid, uint uid, uint fid, qint64 d, int type, int value, int locked = 0);
    // Balance at the month of `d` equals the sum of the moves up to that month.
    void checkBalance(uint uid, uint fid, qint64 d);
    QSqlDatabase m_db;
    QPluginLoader m_loader;
    IKalvetPlugin *m_plugin = nullptr;
};

void TestFundsMove::initTestCase()
{
    QString pluginError;
    m_plugin = loadKalvetPlugin(m_loader, &pluginError);
    QVERIFY2(m_plugin, qPrintable(pluginError));
    // The macro can return from here: QFAIL or QSKIP inside it ends initTestCase, and Qt Test then
    // runs none of the test functions on a closed m_db.
    OPEN_SCHEMA_DATABASE(m_db, "fundsmove");
    QVERIFY(TestDb::exec(m_db, "DELETE FROM funds"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO inters (iid, name, shortcut) VALUES (801, 'Dovolenka T', 'T1'), "
                               "(802, 'KPC T', 'T2'), (803, 'Lekar T', 'T3')"));
    // 10 days (yearly reset), 11 working-time account, 12 hours.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO funds (fid, unit, iid, type, annulYearly, info, noNegative) VALUES "
                               "(10, 2, 801, 0, 1, 0, 0), (11, 0, 802, 1, 0, 0, 0), (12, 1, 803, 0, 0, 0, 0)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO `groups` (gid, name, flexi, shifts) VALUES (5, 'A', 0, 0), (6, 'B', 0, 0)"));
    // The pids cover three forms of the person text in modelTexts: 42 is padded to [0042], 0 shows
    // no brackets, and 12345 is wider than four digits and stays whole. Persons 1 and 3 share
    // group 5 for the group filter in modelSelection.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, name, surname, gid, status) VALUES "
                               "(1, 42, 'Jana', 'Kováčová', 5, 1), (2, 0, 'Peter', 'Novák', 6, 1), "
                               "(3, 12345, 'Eva', 'Malá', 5, 1)"));
}

void TestFundsMove::init()
{
    QVERIFY(TestDb::exec(m_db, "DELETE FROM funds_move"));
    QVERIFY(TestDb::exec(m_db, "DELETE FROM funds_status"));
    QVERIFY(TestDb::exec(m_db, "DELETE FROM atten"));
    // editKeepsTheServersMonths moves the session's zone to -10:00 on this same connection;
    // without the reset, the tests after it would have their months cut in that zone.
    QVERIFY(TestDb::exec(m_db, "SET time_zone = @@global.time_zone"));
}

// Writes the row as given, past the writer's rules, so a test can hold types and locks that
// FundsMoveWriter would change or refuse. The caller chooses the fmid and later finds the row by
// it.
void TestFundsMove::addMove(uint fmid, uint uid, uint fid, qint64 d, int type, int value, int locked)
{
    QVERIFY(TestDb::exec(m_db, QStringLiteral("INSERT INTO funds_move (fmid, uid, fid, day, type, value, locked) "
                                              "VALUES (%1, %2, %3, %4, %5, %6, %7)")
                                   .arg(fmid).arg(uid).arg(fid).arg(d).arg(type).arg(value).arg(locked)));
}

void TestFundsMove::checkBalance(uint uid, uint fid, qint64 d)
{
    const int month = QDateTime::fromSecsSinceEpoch(d).date().year() * 100 + QDateTime::fromSecsSinceEpoch(d).date().month();
    // Type 2, the yearly reset, stays out of the sum. arg() replaces only a % followed by a digit,
    // so %Y%m reaches the server untouched, and the text it yields there is compared with the
    // month as a number.
    const qint64 sum = scalar(QStringLiteral("SELECT COALESCE(SUM(value), 0) FROM funds_move WHERE uid = %1 AND fid = %2 "
                                             "AND type != 2 AND DATE_FORMAT(FROM_UNIXTIME(day), '%Y%m') <= %3")
                                  .arg(uid).arg(fid).arg(month));
    // Balances are kept for the months with moves; a month without one carries the last.
    const qint64 status = scalar(QStringLiteral("SELECT COALESCE((SELECT value FROM funds_status WHERE uid = %1 "
                                                "AND fid = %2 AND month <= %3 ORDER BY month DESC LIMIT 1), 0)")
                                     .arg(uid).arg(fid).arg(month));
    QVERIFY2(status == sum, qPrintable(QStringLiteral("uid %1 fid %2 month %3: status %4, moves %5")
                                           .arg(uid).arg(fid).arg(month).arg(status).arg(sum)));
}

void TestFundsMove::modelTexts()
{
    // One move for each unit and special case: 5400 in the hours fund reads 5400 / 3600 = 1.5, -90
    // in the seconds fund reads -00:01:30, 150 in the days fund reads 150 / 100 = 1.5, and type 7
    // has no text of its own.
    addMove(1, 1, 12, day(2026, 3, 2), 1, 5400);
    addMove(2, 2, 11, day(2026, 3, 3), 0, -90, 3);
    addMove(3, 3, 10, day(2026, 3, 4), 2, 150);
    addMove(4, 1, 11, day(2026, 3, 5), 7, 0);
    FundsMoveModel m;
    m.mUids = QStringLiteral("1,2,3");
    m.refresh();
    QCOMPARE(m.rowCount(), 4);
    auto text = [&](uint fmid, int col) { return m.index(m.rowOfFmid(fmid), col).data(); };
    QCOMPARE(m.rowOfFmid(4), 0); // newest day first
    QCOMPARE(m.rowOfFmid(99), -1);
    QCOMPARE(text(1, 1).toString(), QStringLiteral("[0042] Kováčová Jana "));
    QCOMPARE(text(2, 1).toString(), QStringLiteral("Novák Peter "));
    QCOMPARE(text(3, 1).toString(), QStringLiteral("[12345] Malá Eva "));
    QCOMPARE(text(1, 6).toDouble(), 1.5);
    QCOMPARE(text(2, 6).toString(), QStringLiteral("-00:01:30"));
    QCOMPARE(text(3, 6).toDouble(), 1.5);
    QCOMPARE(text(1, 5).toString(), QStringLiteral("hodina"));
    QCOMPARE(text(1, 3).toString(), QStringLiteral("manuálny"));
    QCOMPARE(text(3, 3).toString(), QStringLiteral("ročné nulovanie"));
    QCOMPARE(text(4, 3).toString(), QStringLiteral("???"));
    QCOMPARE(m.index(m.rowOfFmid(1), 6).data(Qt::TextAlignmentRole).toInt(), 6);
    QCOMPARE(m.moveAt(m.rowOfFmid(2)).locked, quint8(1));
    QCOMPARE(m.moveAt(m.rowOfFmid(2)).value, -90);
    // Rows outside 0 to 3 give an empty record with fmid 0, so moveAt can take the -1 that
    // rowOfFmid returns for an unknown move.
    QCOMPARE(m.moveAt(-1).fmid, 0u);
    QCOMPARE(m.moveAt(4).fmid, 0u);
    // An annulment of a fund with yearly reset is struck out in every column, others are not.
    QVERIFY(m.index(m.rowOfFmid(3), 0).data(Qt::FontRole).value<QFont>().strikeOut());
    QVERIFY(!m.index(m.rowOfFmid(1), 0).data(Qt::FontRole).value<QFont>().strikeOut());
    QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Zamestnanec"));

    FundsMoveProxyModel proxy;
    proxy.setSourceModel(&m);
    proxy.setFilterFid(11);
    QCOMPARE(proxy.rowCount(), 2);
    proxy.setFilterFid(99);
    QCOMPARE(proxy.rowCount(), 0);
    proxy.setFilterFid(0);
    QCOMPARE(proxy.rowCount(), 4);
}

void TestFundsMove::modelSelection()
{
    addMove(1, 1, 12, day(2026, 3, 2), 1, 3600);
    addMove(2, 2, 12, day(2026, 3, 3), 1, 3600);
    addMove(3, 3, 12, day(2026, 4, 4), 1, 3600);
    FundsMoveModel m;
    m.refresh(); // nobody chosen
    QCOMPARE(m.rowCount(), 0);
    m.mUids = QStringLiteral("1,2,3");
    m.mGid = 5;
    m.refresh();
    QCOMPARE(m.rowCount(), 2);
    m.setDays(int(day(2026, 3, 1)), int(day(2026, 3, 31)));
    m.refresh();
    QCOMPARE(m.rowCount(), 1);
    // A zero end is a real bound here, not an open one: no day lies between 1 March and 0. With
    // both at 0, as below, the period is off.
    m.setDays(int(day(2026, 3, 1)), 0); // both bounds apply
    m.refresh();
    QCOMPARE(m.rowCount(), 0);
    m.mGid = 0;
    m.setDays(0, 0);
    m.mUid = 2;
    m.refresh();
    QCOMPARE(m.rowCount(), 1);
    // Text pasted into the id list never reaches the statement.
    m.mUid = 0;
    // Put into the statement as it is, this text would close the list and make the condition true
    // for every move. No row and no SQL error show that it chose nobody.
    m.mUids = QStringLiteral("1) OR (1=1");
    m.refresh();
    QVERIFY(!m.lastError().isValid());
    QCOMPARE(m.rowCount(), 0);
}

void TestFundsMove::peopleSelectProxy()
{
    QStandardItemModel people;
    for (int uid : {4, 7, 9})
        people.appendRow({new QStandardItem(QString::number(uid * 10)), new QStandardItem(QStringLiteral("x")),
                          new QStandardItem(QString::number(uid)), new QStandardItem()});
    PeopleSelectProxyModel freeList, used;
    freeList.setSourceModel(&people);
    used.setSourceModel(&people);
    // The two proxies split one source: this one shows the people not chosen, the other, left at
    // its default, the chosen ones. Each keeps its own set, so a uid is added to both to move it
    // across.
    freeList.setShowFree(true);
    QCOMPARE(freeList.rowCount(), 3);
    QCOMPARE(used.rowCount(), 0);
    freeList.addUid(7);
    used.addUid(7);
    QCOMPARE(freeList.rowCount(), 2);
    QCOMPARE(used.rowCount(), 1);
    QCOMPARE(used.index(0, 2).data().toUInt(), 7u);
    used.setSelectedUids({4, 7, 9, 7});
    used.removeUid(7);
    QCOMPARE(used.rowCount(), 2);
    used.setSelectedUids({});
    QCOMPARE(used.rowCount(), 0);
}

void TestFundsMove::valueTexts_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    // Unit 1 is typed in hours and stored in seconds: 7.5 * 3600 = 27000. Comma and point are both
    // read, the point is shown, and text that is no number gives 0.
    QTest::newRow("hours comma") << 1 << "7,5" << 27000 << "7.5";
    QTest::newRow("hours point") << 1 << "7.5" << 27000 << "7.5";
    QTest::newRow("hours negative") << 1 << "-2,25" << -8100 << "-2.25";
    QTest::newRow("hours no number") << 1 << "abc" << 0 << "0";
    QTest::newRow("days") << 2 << "1,5" << 150 << "1.5";
    QTest::newRow("days negative") << 2 << "-0,5" << -50 << "-0.5";
    // Unit 0 is written as hh:mm:ss with a place for the sign in front: a space from zero up, a
    // minus below. 8 * 3600 = 28800, but a lone "8" counts as 0, not as 8 hours.
    QTest::newRow("seconds") << 0 << " 08:00:00" << 28800 << " 08:00:00";
    QTest::newRow("seconds negative") << 0 << "-01:30:00" << -5400 << "-01:30:00";
    QTest::newRow("seconds one part") << 0 << "8" << 0 << " 00:00:00";
}

void TestFundsMove::valueTexts()
{
    QFETCH(int, unit);
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(QString, shown);
    QCOMPARE(FundsMoveWriter::valueFromText(typed, unit), value);
    QCOMPARE(FundsMoveWriter::valueText(value, unit), shown);
}

void TestFundsMove::addMoves()
{
    std::unique_ptr<FundsRepository> repo(m_plugin->newFundsRepository(true, nullptr));
    FundMoveRecord move;
    move.fid = 12;
    move.day = quint32(day(2026, 2, 10));
    move.value = 7200;
    move.type = 0; // stored as manual whatever the caller held
    move.uid = 1;
    QCOMPARE(FundsMoveWriter::addMoves(repo.get(), {move}), QString());
    QCOMPARE(scalar("SELECT COUNT(*) FROM funds_move WHERE uid = 1 AND fid = 12 AND type = 1 AND value = 7200"), qint64(1));
    checkBalance(1, 12, move.day);

    // Several people; one of them has the day locked: nothing is written.
    QVERIFY(TestDb::exec(m_db, QStringLiteral("INSERT INTO atten (uid, date, `lock`) VALUES (3, %1, 1)").arg(move.day)));
    QList<FundMoveRecord> many;
    for (uint uid : {2u, 3u}) {
        move.uid = uid;
        many << move;
    }
    // Person 2's day is free, yet person 3's lock refuses the whole batch, and the count stays at
    // the one move stored above. Storing move by move would leave 2.
    QVERIFY(!FundsMoveWriter::addMoves(repo.get(), many).isEmpty());
    QCOMPARE(scalar("SELECT COUNT(*) FROM funds_move"), qint64(1));
    QVERIFY(TestDb::exec(m_db, "UPDATE atten SET `lock` = 0"));
    QCOMPARE(FundsMoveWriter::addMoves(repo.get(), many), QString());
    QCOMPARE(scalar("SELECT COUNT(*) FROM funds_move WHERE fid = 12 AND type = 1"), qint64(3));
    checkBalance(2, 12, move.day);
    checkBalance(3, 12, move.day);

    // A month in any closure state (checked, approved, locked) refuses a move also on a day the
    // closure left unlocked (a day to come): nothing stands unlocked, without its padlock, among
    // the month's locked rows.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO atten_month (uid, month, status, days, locks) VALUES (2, 202602, 0, 28, 0)"));
    move.uid = 2;
    move.day = quint32(day(2026, 2, 20));
    for (int status : {1, 2, 3}) {
        // A single arg() fills both %1. With 28 days, states 1, 2 and 3 give locks of 28, 56 and
        // 84.
        QVERIFY(TestDb::exec(m_db, QStringLiteral("UPDATE atten_month SET status = %1, locks = %1 * days WHERE uid = 2")
                                       .arg(status)));
        QVERIFY2(!FundsMoveWriter::addMoves(repo.get(), {move}).isEmpty(), qPrintable(QString::number(status)));
        QCOMPARE(scalar("SELECT COUNT(*) FROM funds_move WHERE uid = 2"), qint64(1));
    }
    QVERIFY(TestDb::exec(m_db, "UPDATE atten_month SET status = 0, locks = 0 WHERE uid = 2"));
    QCOMPARE(FundsMoveWriter::addMoves(repo.get(), {move}), QString());
    QCOMPARE(scalar("SELECT COUNT(*) FROM funds_move WHERE uid = 2"), qint64(2));
    QVERIFY(TestDb::exec(m_db, "UPDATE atten_month SET status = 3, locks = 84 WHERE uid = 2"));
    // February is closed again with 3 * 28 = 84, but this move falls into March, which has no
    // atten_month row, and is accepted.
    move.day = quint32(day(2026, 3, 2));
    QCOMPARE(FundsMoveWriter::addMoves(repo.get(), {move}), QString());
}

void TestFundsMove::editRebuildsBalances()
{
    std::unique_ptr<FundsRepository> repo(m_plugin->newFundsRepository(true, nullptr));
    // Person 1 has moves in January, March and May in the hours fund; person 2 one in the account.
    addMove(1, 1, 12, day(2026, 1, 15), 1, 3600);
    addMove(2, 1, 12, day(2026, 3, 15), 1, 7200);
    addMove(3, 1, 12, day(2026, 5, 15), 1, 1800);
    addMove(4, 2, 11, day(2026, 5, 20), 1, 600);
    // The moves were inserted directly, so the balances are first built from January on; the edits
    // below then have stored months to correct.
    repo->updateFundStatus(1, 12, day(2026, 1, 1), 0);
    repo->updateFundStatus(2, 11, day(2026, 1, 1), 0);
    FundsMoveModel m;
    m.mUids = QStringLiteral("1,2");
    m.refresh();
    // The writer takes the move as stored beside the edited one, since balances change at the old
    // month, fund and person as well as at the new.
    FundMoveRecord old = m.moveAt(m.rowOfFmid(2));

    auto checkAll = [&] {
        for (uint uid : {1u, 2u})
            for (uint fid : {11u, 12u})
                for (int month : {1, 2, 3, 4, 5})
                    checkBalance(uid, fid, day(2026, month, 10));
    };
    // Earlier day: March's move to February.
    FundMoveRecord edited = old;
    // Fund 12 of person 1 then stands at 3600 in January, 10800 from February to April and 12600
    // in May.
    edited.day = quint32(day(2026, 2, 10));
    QCOMPARE(FundsMoveWriter::updateMove(repo.get(), old, edited), QString());
    checkAll();
    // Later day: back to April.
    old = edited;
    edited.day = quint32(day(2026, 4, 10));
    QCOMPARE(FundsMoveWriter::updateMove(repo.get(), old, edited), QString());
    checkAll();
    // Another fund and another person.
    old = edited;
    // Both keys change at once: person 1 falls to 3600 + 1800 = 5400 in May, while person 2 has
    // 7200 in April and 7800 in May.
    edited.fid = 11;
    edited.uid = 2;
    QCOMPARE(FundsMoveWriter::updateMove(repo.get(), old, edited), QString());
    checkAll();
    // A locked day of the new person refuses the edit.
    old = edited;
    edited.uid = 1;
    QVERIFY(TestDb::exec(m_db, QStringLiteral("INSERT INTO atten (uid, date, `lock`) VALUES (1, %1, 1)").arg(edited.day)));
    QVERIFY(!FundsMoveWriter::updateMove(repo.get(), old, edited).isEmpty());
    QCOMPARE(scalar("SELECT uid FROM funds_move WHERE fmid = 2"), qint64(2));
}

// A server west of the program puts a day's local midnight into the day before: the month
// balances are the repository's, in the server's months, and the rebuild after an edit drops
// and writes those same months, as a rebuild from scratch does.
void TestFundsMove::editKeepsTheServersMonths()
{
    std::unique_ptr<FundsRepository> repo(m_plugin->newFundsRepository(true, nullptr));
    // With the program at UTC, midnight of 1 April is 14:00 on 31 March for the server, so move 2
    // belongs to 202603 in its months. init puts the zone back.
    QVERIFY(TestDb::exec(m_db, "SET time_zone = '-10:00'"));
    addMove(1, 1, 12, day(2026, 1, 15), 1, 3600);
    addMove(2, 1, 12, day(2026, 4, 1), 1, 7200);
    repo->updateFundStatus(1, 12, day(2026, 1, 1), 0);
    const auto statuses = [this] {
        QSqlQuery q(m_db);
        q.exec("SELECT month, value FROM funds_status WHERE uid = 1 AND fid = 12 ORDER BY month");
        QStringList out;
        while (q.next())
            out << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
        return out;
    };
    QCOMPARE(statuses(), (QStringList{"202601=3600", "202603=10800"}));
    FundsMoveModel m;
    m.mUid = 1;
    m.refresh();
    const FundMoveRecord old = m.moveAt(m.rowOfFmid(2));
    FundMoveRecord edited = old;
    edited.day = quint32(day(2026, 4, 10));
    QCOMPARE(FundsMoveWriter::updateMove(repo.get(), old, edited), QString());
    const QStringList afterEdit = statuses();
    // 10 April is in April for the server too, so the row of 202603 has to go and 202604 takes
    // over the 10800. Dropping months by the program's calendar, from April on, would leave 202603
    // behind.
    QCOMPARE(afterEdit, (QStringList{"202601=3600", "202604=10800"}));
    QVERIFY(repo->recalculateFundStatuses(1, 12, 202601));
    QCOMPARE(statuses(), afterEdit);
}

void TestFundsMove::readOnlyMoves()
{
    std::unique_ptr<FundsRepository> repo(m_plugin->newFundsRepository(true, nullptr));
    addMove(1, 1, 12, day(2026, 1, 15), 0, 3600);
    addMove(2, 1, 10, day(2026, 1, 1), 2, -500);
    addMove(3, 1, 12, day(2026, 1, 16), 3, 60);
    FundsMoveModel m;
    m.mUid = 1;
    m.refresh();
    for (uint fmid : {1u, 2u}) {
        const FundMoveRecord old = m.moveAt(m.rowOfFmid(fmid));
        QVERIFY(FundsMoveWriter::isReadOnly(old));
        FundMoveRecord edited = old;
        // None of the seeded values is 1, so a row with 1 afterwards could only come from an edit
        // that got through.
        edited.value = 1;
        QVERIFY(!FundsMoveWriter::updateMove(repo.get(), old, edited).isEmpty());
    }
    QCOMPARE(scalar("SELECT COUNT(*) FROM funds_move WHERE value = 1"), qint64(0));
    // A correction may be edited and becomes manual.
    const FundMoveRecord correction = m.moveAt(m.rowOfFmid(3));
    QVERIFY(!FundsMoveWriter::isReadOnly(correction));
    FundMoveRecord edited = correction;
    edited.value = 120;
    QCOMPARE(FundsMoveWriter::updateMove(repo.get(), correction, edited), QString());
    QCOMPARE(scalar("SELECT type FROM funds_move WHERE fmid = 3"), qint64(1));
}

QTEST_MAIN(TestFundsMove)
#include "tst_fundsmove.moc"
