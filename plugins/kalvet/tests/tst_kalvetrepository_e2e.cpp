#include <QScopeGuard>
#include <QtTest>

#include "daysofrest.h"
#include "engine/kalvet.h"
#include "funds/attenmonthcalculator.h"
#include "funds/fundsrepository.h"
#include "heldholidays.h"
#include "repository/kalvetrepository.h"
#include "repository/sqlhelpers.h"
#include "tarvodbmigrator.h"
#include "tst_kalvetrepository_db.h"

using namespace KdTest;
using KalvetSql::midnightOf;

// One full recalculation of a small company on the database, with the funds repository on the
// engine's signals: the stored days, monthly records, fund moves and statuses agree.
class TestKalvetEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fullRecalculation();
    void seededHolidaysLeaveTheFund();
    void daysOfRestByTheLawMakeTheFund();
    void withdrawnDayStaysForTheLockedMonthAlone();
    void groupAccountFollowsTheSystemSetting_data();
    void groupAccountFollowsTheSystemSetting();
    void checkMarkKeptWhileDayUnchanged_data();
    void checkMarkKeptWhileDayUnchanged();

private:
    int count(const QString &sql, const QVariantList &binds = {}) { return scalar(m_db, sql, binds).toInt(); }
    QSqlDatabase m_db;
};

void TestKalvetEndToEnd::initTestCase()
{
    KD_SETUP_DB(m_db, "kalvete2e");
    registerKalvetMetaTypes();
}

void TestKalvetEndToEnd::fullRecalculation()
{
    reset(m_db);
    setVar(m_db, "ver_db", "22.03.21");
    addGroup(m_db, 1, "checkUnrecog, vouchers, voucher_val, night_begin, night_end", {1800, 1, 14400, 79200, 21600});
    exec(m_db, "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, "
               "break_auto, break_len) VALUES (1, 1, 0, 28800, 0, 0, 28800, 59400, 21600, 1800)");
    // Vacation (3) in days, doctor (8) in seconds, both taken from the fund.
    exec(m_db, "INSERT INTO funds (unit, iid, type) VALUES (2, 3, 0), (0, 8, 0)");
    const uint vacation = scalar(m_db, "SELECT fid FROM funds WHERE iid=3").toUInt();
    const uint doctor = scalar(m_db, "SELECT fid FROM funds WHERE iid=8").toUInt();
    const QDate month(2024, 2, 1);
    QVariantList rows;
    int id = 0;
    for (uint uid = 1; uid <= 3; ++uid) {
        addPerson(m_db, uid, 1, day(2020, 1, 1), 0, midnightOf(month.addDays(-1)));
        for (QDate d = month; d.month() == 2; d = d.addDays(1)) {
            if (d.dayOfWeek() > 5 || (uid == 2 && d.day() >= 13 && d.day() <= 15))
                continue;
            const uint m = uint(midnightOf(d));
            exec(m_db, "INSERT INTO inters_data (id, uid, iid, type, `date`, created) VALUES (?, ?, 1, 1, ?, 0)",
                 {++id, uid, m + 8 * 3600 - 120});
            if (uid == 3 && d.day() == 14) {
                exec(m_db, "INSERT INTO inters_data (id, uid, iid, type, `date`, created) VALUES (?, ?, 8, 0, ?, 0), "
                           "(?, ?, 8, 1, ?, 0)",
                     {++id, uid, m + 11 * 3600, ++id, uid, m + 12 * 3600 + 1800});
            }
            // Person 2 leaves for a vacation after the 12th and is back on the 16th.
            const int iid = (uid == 2 && d.day() == 12) ? 3 : 1;
            exec(m_db, "INSERT INTO inters_data (id, uid, iid, type, `date`, created) VALUES (?, ?, ?, 0, ?, 0)",
                 {++id, uid, iid, m + 16 * 3600 + 1800 + uid * 60});
        }
    }

    Kalvet engine;
    auto *repo = qobject_cast<KalvetRepository *>(engine.ownRepository());
    QVERIFY(repo);
    QSqlDatabase host = TestDb::open(m_db.databaseName(), "host");
    repo->setDatabase(host, true);
    FundsRepository funds(false);
    funds.setDatabase(repo->database(), false);
    funds.init();
    funds.attachToCalculation(&engine, repo);
    QSignalSpy batches(&funds, &FundsRepository::fundMovesBatchDone);
    engine.settings.todayMidnight = uint(midnightOf(QDate(2024, 2, 29)));
    engine.calculateAll();

    QCOMPARE(batches.size(), 3);
    for (const QList<QVariant> &b : qAsConst(batches))
        QVERIFY(b.at(1).toBool());
    for (uint uid = 1; uid <= 3; ++uid) {
        QVERIFY2(count("SELECT COUNT(*) FROM atten WHERE uid=? AND month=202402", {uid}) >= 20, "days stored");
        QCOMPARE(count("SELECT calc FROM people WHERE uid=?", {uid}), 0);
        QCOMPARE(count("SELECT gid FROM groups_month WHERE uid=? AND month=202402", {uid}), 1);
        // The monthly record sums the stored days.
        const QVariantMap m = row(m_db, "SELECT * FROM atten_month WHERE uid=? AND month=202402", {uid});
        QVERIFY(!m.isEmpty());
        QCOMPARE(m.value("days").toInt(), count("SELECT COUNT(*) FROM atten WHERE uid=? AND month=202402 AND ok < 3", {uid}));
        QCOMPARE(m.value("work").toInt(),
                 count("SELECT COALESCE(SUM(work), 0) FROM atten WHERE uid=? AND month=202402 AND ok < 3 AND ok & 96 = 0",
                       {uid}));
        QCOMPARE(m.value("diff").toInt(), count("SELECT COALESCE(SUM(diff), 0) FROM atten WHERE uid=? AND month=202402 "
                                                "AND ok < 3", {uid}));
        QVERIFY(m.value("work").toInt() > 0);
    }
    // Fund statuses are the running sums of the moves.
    QSqlQuery s(m_db);
    QVERIFY(s.exec("SELECT uid, fid, month, value FROM funds_status"));
    int statuses = 0;
    while (s.next()) {
        ++statuses;
        const uint month = s.value(2).toUInt();
        const int sum = count("SELECT COALESCE(SUM(value), 0) FROM funds_move WHERE uid=? AND fid=? AND type != 2 AND "
                              "DATE_FORMAT(FROM_UNIXTIME(`day`), '%Y%m') <= ?",
                              {s.value(0), s.value(1), month});
        QCOMPARE(s.value(3).toInt(), sum);
    }
    QVERIFY(statuses >= 2);
    // The doctor's visit is taken from the fund in seconds, the vacation in hundredths of days.
    const int visit = count("SELECT COALESCE(SUM(duration), 0) FROM atten_data WHERE uid=3 AND iid=8");
    QVERIFY(visit > 0);
    QCOMPARE(count("SELECT SUM(value) FROM funds_move WHERE uid=3 AND fid=?", {doctor}), -visit);
    QVERIFY(count("SELECT COUNT(*) FROM funds_move WHERE uid=2 AND fid=?", {vacation}) >= 3);
    QVERIFY(count("SELECT MAX(value) FROM funds_move WHERE uid=2 AND fid=?", {vacation}) < 0);
    QCOMPARE(count("SELECT COUNT(*) FROM funds_move WHERE uid IN (1, 3) AND fid=?", {vacation}), 0);

    // A second run finds nobody due and changes nothing.
    const int moves = count("SELECT COUNT(*) FROM funds_move");
    QSignalSpy none(&engine, &Kalvet::noNeedCalculation);
    engine.calculateAll();
    QCOMPARE(none.size(), 1);
    QCOMPARE(count("SELECT COUNT(*) FROM funds_move"), moves);
}

// A fresh database knows the public holidays of later years: in December 2026 the 24th and 25th
// (weekdays) and the 26th are holidays, and the month's fund leaves the weekdays out.
void TestKalvetEndToEnd::seededHolidaysLeaveTheFund()
{
    reset(m_db);
    setVar(m_db, "ver_db", "22.03.21");
    QCOMPARE(count("SELECT COUNT(*) FROM holidays WHERE `date` BETWEEN ? AND ?",
                   {midnightOf(QDate(2026, 12, 24)), midnightOf(QDate(2026, 12, 26))}),
             3);
    addGroup(m_db, 1);
    exec(m_db, "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, "
               "break_auto, break_len) VALUES (1, 1, 0, 28800, 0, 0, 28800, 59400, 21600, 1800)");
    addPerson(m_db, 1, 1, day(2020, 1, 1), 0, midnightOf(QDate(2026, 11, 30)));

    Kalvet engine;
    auto *repo = qobject_cast<KalvetRepository *>(engine.ownRepository());
    QVERIFY(repo);
    QSqlDatabase host = TestDb::open(m_db.databaseName(), "host_holidays");
    repo->setDatabase(host, true);
    engine.settings.todayMidnight = uint(midnightOf(QDate(2026, 12, 31)));
    engine.calculateAll();

    QSqlQuery q(m_db);
    QVERIFY(q.exec("SELECT dom FROM atten WHERE uid = 1 AND month = 202612 AND hid IS NOT NULL ORDER BY dom"));
    QList<int> holidays;
    while (q.next())
        holidays << q.value(0).toInt();
    QCOMPARE(holidays, (QList<int>{24, 25, 26}));
    // 23 weekdays less the two holidays on a weekday, 8 hours each (184:00 without them).
    QCOMPARE(count("SELECT fond FROM atten_month WHERE uid = 1 AND month = 202612"), 21 * 28800);
}

// The monthly fund of a group of 8-hour weekdays in September and November 2026, when none of
// 1 and 15 September and 17 November is a day of rest: 22 and 21 weekdays. A database with the
// older calendar has 20 in each; the calendar migration mends it and the recalculation it asks
// for gives the fresh database's funds.
void TestKalvetEndToEnd::daysOfRestByTheLawMakeTheFund()
{
    reset(m_db);
    setVar(m_db, "ver_db", "22.03.21");
    const QList<QPair<QDate, QString>> older{{QDate(2026, 9, 1), QStringLiteral("Deň ústavy Slovenskej republiky")},
                                             {QDate(2026, 9, 15), QStringLiteral("Sedembolestná Panna Mária")},
                                             {QDate(2026, 11, 17), QStringLiteral("Deň boja za slobodu a demokraciu")}};
    const auto dropOlder = [this, &older]() {
        for (const auto &d : older)
            exec(m_db, "DELETE FROM holidays WHERE `date` = ? AND rid = 1", {midnightOf(d.first)});
    };
    const auto guard = qScopeGuard(dropOlder);
    QCOMPARE(count("SELECT COUNT(*) FROM holidays WHERE `date` >= ? AND `date` < ?",
                   {midnightOf(QDate(2026, 9, 1)), midnightOf(QDate(2026, 12, 1))}),
             1); // 1 November, a Sunday
    addGroup(m_db, 1);
    exec(m_db, "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, "
               "break_auto, break_len) VALUES (1, 1, 0, 28800, 0, 0, 28800, 59400, 21600, 1800)");
    addPerson(m_db, 1, 1, day(2026, 9, 1), 0, midnightOf(QDate(2026, 8, 31)));
    int run = 0;
    const auto calculate = [this, &run]() {
        Kalvet engine;
        auto *repo = qobject_cast<KalvetRepository *>(engine.ownRepository());
        QSqlDatabase host = TestDb::open(m_db.databaseName(), QStringLiteral("host_daysofrest_%1").arg(++run));
        repo->setDatabase(host, true);
        engine.settings.todayMidnight = uint(midnightOf(QDate(2026, 12, 1)));
        engine.calculateAll();
    };
    const auto funds = [this]() {
        return QList<int>{count("SELECT fond FROM atten_month WHERE uid = 1 AND month = 202609"),
                          count("SELECT fond FROM atten_month WHERE uid = 1 AND month = 202611")};
    };
    const auto holidayDays = "SELECT COUNT(*) FROM atten WHERE uid = 1 AND month IN (202609, 202611) AND hid IS NOT NULL";

    calculate();
    QCOMPARE(funds(), (QList<int>{22 * 28800, 21 * 28800}));
    QCOMPARE(count(holidayDays), 1);

    // The same months under the older calendar, calculated again.
    for (const auto &d : older)
        QVERIFY(exec(m_db, "INSERT INTO holidays (`date`, name) VALUES (?, ?)", {midnightOf(d.first), d.second}));
    exec(m_db, "UPDATE people SET lastCalc = ? WHERE uid = 1", {midnightOf(QDate(2026, 8, 31))});
    calculate();
    QCOMPARE(funds(), (QList<int>{20 * 28800, 20 * 28800}));
    QCOMPARE(count(holidayDays), 4);
    // 17 November was then edited by hand: the calculation keeps such a day as it stands.
    const QString edited = QStringLiteral("SELECT CONCAT_WS('|', IFNULL(hid, 0) > 0, fond, freeDay, man, expFund) "
                                          "FROM atten WHERE uid = 1 AND `date` = %1").arg(midnightOf(QDate(2026, 11, 17)));
    QVERIFY(exec(m_db, "UPDATE atten SET man = 1 WHERE uid = 1 AND `date` = ?", {midnightOf(QDate(2026, 11, 17))}));
    QCOMPARE(scalar(m_db, edited).toString(), QStringLiteral("1|0|1|1|28800"));

    DaysOfRest::Outcome outcome;
    QString error;
    QVERIFY2(DaysOfRest::amend(m_db, &outcome, &error), qPrintable(error));
    QCOMPARE(outcome.marked, QList<uint>{1});
    QVERIFY(outcome.toCheck.isEmpty());
    QCOMPARE(count("SELECT lastCalc FROM people WHERE uid = 1"), int(midnightOf(QDate(2026, 8, 31))));
    calculate();
    // The edited day, too, is a working day of the shift's fund.
    QCOMPARE(funds(), (QList<int>{22 * 28800, 21 * 28800}));
    QCOMPARE(count(holidayDays), 1);
    QCOMPARE(scalar(m_db, edited).toString(), QStringLiteral("0|28800|0|1|28800"));
    // Nothing worked on it: 8 h short, as the other weekdays without passages.
    QCOMPARE(count("SELECT diff FROM atten WHERE uid = 1 AND `date` = ?", {midnightOf(QDate(2026, 11, 17))}), -28800);
}

// Two people of one group (region 1) were calculated under the older calendar, in which 1 September
// 2025 (a Monday) was a day of rest; September 2025 is then locked for Horváth alone. After the
// upgrade and a recalculation her locked day and month are as they were, while Kováčová's 1 September
// is a working day of the shift's fund and her month has the law's 21 working days (15 September is
// a day of rest). The notice names Horváth and her month; a second run changes nothing.
void TestKalvetEndToEnd::withdrawnDayStaysForTheLockedMonthAlone()
{
    reset(m_db);
    setVar(m_db, "ver_db", "22.03.21");
    DaysOfRest::SeedDay seed;
    for (const DaysOfRest::SeedDay &d : DaysOfRest::withdrawnSeedDays())
        if (DaysOfRest::dayOf(d.date) == QDate(2025, 9, 1))
            seed = d;
    QCOMPARE(qint64(midnightOf(QDate(2025, 9, 1))), seed.date);
    QVERIFY(exec(m_db, "INSERT INTO holidays (`date`, name, rid, country) VALUES (?, ?, 1, 'SK')", {seed.date, seed.name}));
    const auto cleanUp = qScopeGuard([this, &seed]() {
        reset(m_db);
        exec(m_db, "DELETE FROM migration_log");
        exec(m_db, "DELETE FROM holidays WHERE `date` = ? AND rid = 1", {seed.date});
    });
    addGroup(m_db, 1);
    exec(m_db, "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, "
               "break_auto, break_len) VALUES (1, 1, 0, 28800, 0, 0, 28800, 59400, 21600, 1800)");
    addPerson(m_db, 1, 1, day(2025, 9, 1), 0, midnightOf(QDate(2025, 8, 31)));
    addPerson(m_db, 2, 1, day(2025, 9, 1), 0, midnightOf(QDate(2025, 8, 31)));
    QVERIFY(exec(m_db, "UPDATE people SET surname = IF(uid = 1, 'Horváth', 'Kováčová'), name = IF(uid = 1, 'Eva', 'Mária')"));
    int run = 0;
    const auto calculate = [this, &run]() {
        Kalvet engine;
        auto *repo = qobject_cast<KalvetRepository *>(engine.ownRepository());
        QSqlDatabase host = TestDb::open(m_db.databaseName(), QStringLiteral("host_withdrawn_%1").arg(++run));
        repo->setDatabase(host, true);
        engine.settings.todayMidnight = uint(midnightOf(QDate(2025, 10, 1)));
        engine.calculateAll();
    };
    const auto rows = [this](const QString &sql, const QVariantList &binds = {}) {
        QSqlQuery q(m_db);
        q.prepare(sql);
        for (const QVariant &v : binds)
            q.addBindValue(v);
        QStringList out;
        if (!q.exec())
            return QStringList{q.lastError().text()};
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    };
    const QString lockedDay = QStringLiteral("SELECT * FROM atten WHERE uid = 1 AND month = 202509 ORDER BY `date`");
    const QString lockedMonth = QStringLiteral("SELECT * FROM atten_month WHERE uid = 1 AND month = 202509");
    const QString firstDay = QStringLiteral("SELECT IFNULL(hid, 0) > 0, fond, freeDay FROM atten WHERE uid = ? AND `date` = ?");
    const QString monthFund = QStringLiteral("SELECT fond FROM atten_month WHERE uid = ? AND month = 202509");

    calculate();
    QCOMPARE(rows(firstDay, {1, seed.date}), QStringList{"1|0|1"});
    QCOMPARE(rows(firstDay, {2, seed.date}), QStringList{"1|0|1"});
    QCOMPARE(count(monthFund, {2}), 20 * 28800);
    // The closure locks September for Horváth alone.
    QVERIFY(exec(m_db, "UPDATE atten SET `lock` = 3 WHERE uid = 1 AND month = 202509"));
    QVERIFY(exec(m_db, "UPDATE atten_month SET `status` = 3, locks = 3 * days WHERE uid = 1 AND month = 202509"));
    const QStringList lockedBefore = rows(lockedDay) + rows(lockedMonth);
    QVERIFY(lockedBefore.size() == 31);

    // The database as the version before this one left it, then upgraded in place.
    QVERIFY(exec(m_db, "ALTER TABLE holidays DROP COLUMN IF EXISTS withdrawn"));
    QVERIFY(exec(m_db, "DELETE FROM tarvodb_migrations WHERE version IN ('M202612311200_days_of_rest_by_law', "
                       "'M202701011400_holidays_withdrawn')"));
    QString error;
    QVERIFY2(TarvoDbMigrator::migrate(m_db, nullptr, &error), qPrintable(error));
    calculate();

    QCOMPARE(rows(lockedDay) + rows(lockedMonth), lockedBefore);
    QCOMPARE(rows(firstDay, {2, seed.date}), QStringList{"0|28800|0"});
    QCOMPARE(count(monthFund, {2}), 21 * 28800);
    QCOMPARE(count(monthFund, {1}), 20 * 28800);
    // The readers of one person and of many hold the day as the calculation does.
    const auto readersAgree = [this, &rows, &seed](const QStringList &held) {
        for (uint uid : {1u, 2u})
            QCOMPARE(count("SELECT COUNT(*) FROM holidays h WHERE h.`date` = ? AND " + HeldHolidays::forPersonSql("h", uid),
                           {seed.date}),
                     count("SELECT COUNT(*) FROM atten WHERE uid = ? AND `date` = ? AND hid IS NOT NULL", {uid, seed.date}));
        QCOMPARE(rows(HeldHolidays::heldWithdrawnSql(), {midnightOf(QDate(2025, 9, 1)), midnightOf(QDate(2025, 10, 1))}),
                 held);
    };
    readersAgree({QStringLiteral("1|%1").arg(seed.date)});
    if (QTest::currentTestFailed())
        return;
    // The notice: the day, for Horváth, in her locked September.
    bool ok = false;
    const QList<DaysOfRest::LeftDay> told = DaysOfRest::takeUntoldLeftDays(m_db, 1, &ok);
    QVERIFY(ok);
    QCOMPARE(told.size(), 1);
    QCOMPARE(DaysOfRest::dayOf(told.at(0).date), QDate(2025, 9, 1));
    QCOMPARE(told.at(0).person, QStringLiteral("Horváth Eva"));
    QCOMPARE(told.at(0).kind, int(DaysOfRest::KeptInLockedMonth));

    // A second run of the upgrade and the calculation changes nothing.
    const auto everything = [&rows]() {
        return rows(QStringLiteral("SELECT * FROM holidays ORDER BY hid"))
            + rows(QStringLiteral("SELECT * FROM atten ORDER BY id"))
            + rows(QStringLiteral("SELECT * FROM atten_month ORDER BY id"))
            + rows(QStringLiteral("SELECT uid, lastCalc FROM people ORDER BY uid"))
            + rows(QStringLiteral("SELECT migration, `day`, uid, kind, `text`, shown FROM migration_log ORDER BY id"));
    };
    const QStringList upgraded = everything();
    QVERIFY(exec(m_db, "DELETE FROM tarvodb_migrations WHERE version IN ('M202612311200_days_of_rest_by_law', "
                       "'M202701011400_holidays_withdrawn')"));
    QVERIFY2(TarvoDbMigrator::migrate(m_db, nullptr, &error), qPrintable(error));
    calculate();
    QCOMPARE(everything(), upgraded);

    // Kováčová's September locked after the upgrade: her day stays an ordinary one.
    QVERIFY(exec(m_db, "UPDATE atten SET `lock` = 3 WHERE uid = 2 AND month = 202509"));
    QVERIFY(exec(m_db, "UPDATE atten_month SET `status` = 3, locks = 3 * days WHERE uid = 2 AND month = 202509"));
    calculate();
    QCOMPARE(rows(firstDay, {2, seed.date}), QStringList{"0|28800|0"});
    readersAgree({QStringLiteral("1|%1").arg(seed.date)});
    if (QTest::currentTestFailed())
        return;
    // Horváth's September opened again and recalculated: an ordinary day for her too, and it
    // stays so when the month is locked again.
    QVERIFY(exec(m_db, "UPDATE atten SET `lock` = 0 WHERE uid = 1 AND month = 202509"));
    QVERIFY(exec(m_db, "UPDATE atten_month SET `status` = 0, locks = 0 WHERE uid = 1 AND month = 202509"));
    QVERIFY(exec(m_db, "UPDATE people SET lastCalc = ? WHERE uid = 1", {midnightOf(QDate(2025, 8, 31))}));
    calculate();
    QCOMPARE(rows(firstDay, {1, seed.date}), QStringList{"0|28800|0"});
    QCOMPARE(count(monthFund, {1}), 21 * 28800);
    QVERIFY(exec(m_db, "UPDATE atten SET `lock` = 3 WHERE uid = 1 AND month = 202509"));
    readersAgree({});
}

void TestKalvetEndToEnd::groupAccountFollowsTheSystemSetting_data()
{
    QTest::addColumn<QVariant>("systemWta");
    QTest::addColumn<bool>("moved");
    QTest::newRow("no setting") << QVariant() << false;
    QTest::newRow("off") << QVariant(0) << false;
    QTest::newRow("on") << QVariant(1) << true;
}

// A group with the working-time account moves positive balances into it only while the
// system's account is on; otherwise the balance stays where every screen shows it.
void TestKalvetEndToEnd::groupAccountFollowsTheSystemSetting()
{
    QFETCH(QVariant, systemWta);
    QFETCH(bool, moved);
    reset(m_db);
    setVar(m_db, "ver_db", "22.03.21");
    if (systemWta.isValid())
        setVar(m_db, "wta", systemWta);
    addGroup(m_db, 1, "wta, shifts", {1, 0});
    exec(m_db, "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave) "
               "VALUES (1, 1, 0, 28800, 0, 0, 28800, 57600)");
    addPerson(m_db, 1, 1, day(2026, 11, 1), 0, 0);
    // A quarter of an hour over the fund on each weekday of two weeks.
    for (QDate d(2026, 11, 2); d <= QDate(2026, 11, 13); d = d.addDays(1)) {
        if (d.dayOfWeek() > 5)
            continue;
        const uint m = uint(midnightOf(d));
        exec(m_db, "INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (1, 1, 1, ?, 0), (1, 1, 0, ?, 0)",
             {m + 8 * 3600, m + 16 * 3600 + 900});
    }

    Kalvet engine;
    auto *repo = qobject_cast<KalvetRepository *>(engine.ownRepository());
    QVERIFY(repo);
    QSqlDatabase host = TestDb::open(m_db.databaseName(), QStringLiteral("host_wta_%1").arg(QTest::currentDataTag()));
    repo->setDatabase(host, true);
    engine.settings.todayMidnight = uint(midnightOf(QDate(2026, 11, 30)));
    engine.calculateAll();

    const uint friday = day(2026, 11, 13);
    QVERIFY(count("SELECT COUNT(*) FROM atten WHERE uid = 1 AND month = 202611") >= 30);
    if (moved) {
        QVERIFY(count("SELECT SUM(wta) FROM atten WHERE uid = 1") > 0);
    } else {
        QCOMPARE(count("SELECT COUNT(*) FROM atten WHERE uid = 1 AND wta IS NOT NULL AND wta != 0"), 0);
        QCOMPARE(count("SELECT saldo FROM atten WHERE uid = 1 AND `date` = ?", {friday}), 10 * 900);
        QCOMPARE(count("SELECT wta FROM people WHERE uid = 1"), 0);
    }
}

void TestKalvetEndToEnd::checkMarkKeptWhileDayUnchanged_data()
{
    QTest::addColumn<bool>("planned");
    QTest::addColumn<int>("leaveMoved");
    QTest::addColumn<bool>("kept");
    QTest::newRow("unchanged") << false << 0 << true;
    QTest::newRow("unchanged planned day") << true << 0 << true;
    QTest::newRow("left earlier") << false << -1800 << false;
    QTest::newRow("planned day left earlier") << true << -1800 << false;
}

// An administrator's check mark on a day to review (an hour short) survives a recalculation that
// leaves the day's values as they were, on a planned day as on any other.
void TestKalvetEndToEnd::checkMarkKeptWhileDayUnchanged()
{
    QFETCH(bool, planned);
    QFETCH(int, leaveMoved);
    QFETCH(bool, kept);
    reset(m_db);
    setVar(m_db, "ver_db", "22.03.21");
    addGroup(m_db, 1, "checkLess", {600});
    exec(m_db, "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave) "
               "VALUES (1, 1, 0, 28800, 0, 0, 28800, 57600)");
    const qint64 lastCalc = midnightOf(QDate(2026, 10, 31));
    addPerson(m_db, 1, 1, day(2026, 11, 1), 0, lastCalc);
    const uint monday = day(2026, 11, 2);
    if (planned)
        exec(m_db, "INSERT INTO plan (uid, day, shift, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave) "
                   "VALUES (1, ?, 1, 28800, 0, 0, 28800, 57600)",
             {monday});
    exec(m_db, "INSERT INTO inters_data (id, uid, iid, type, `date`, created) VALUES (1, 1, 1, 1, ?, 0), "
               "(2, 1, 1, 0, ?, 0)",
         {monday + 8 * 3600, monday + 15 * 3600});

    Kalvet engine;
    auto *repo = qobject_cast<KalvetRepository *>(engine.ownRepository());
    QVERIFY(repo);
    QSqlDatabase host = TestDb::open(m_db.databaseName(), QStringLiteral("host_checked_%1").arg(QTest::currentDataTag()));
    repo->setDatabase(host, true);
    engine.settings.todayMidnight = uint(midnightOf(QDate(2026, 11, 30)));
    engine.calculateAll();
    QCOMPARE(count("SELECT work FROM atten WHERE uid = 1 AND `date` = ?", {monday}), 25200);
    QCOMPARE(count("SELECT ok FROM atten WHERE uid = 1 AND `date` = ?", {monday}), 2);

    exec(m_db, "UPDATE atten SET checked = 1 WHERE uid = 1 AND `date` = ?", {monday});
    exec(m_db, "UPDATE inters_data SET `date` = `date` + ? WHERE id = 2", {leaveMoved});
    exec(m_db, "UPDATE people SET lastCalc = ? WHERE uid = 1", {lastCalc});
    engine.calculateAll();
    QCOMPARE(count("SELECT work FROM atten WHERE uid = 1 AND `date` = ?", {monday}), 25200 + leaveMoved);
    QCOMPARE(count("SELECT checked FROM atten WHERE uid = 1 AND `date` = ?", {monday}), kept ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestKalvetEndToEnd)
#include "tst_kalvetrepository_e2e.moc"
