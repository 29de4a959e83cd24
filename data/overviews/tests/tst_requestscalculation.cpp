#include "currentadmin.h"
#include "dbhelper.h"
#include "engine/kalvet.h"
#include "funds/fundsrepository.h"
#include "kalvetplugin.h"
#include "repository/kalvetrepository.h"
#include "requestsrepository.h"
#include "schemadatabase.h"
#include "testdatabase.h"
#include "timehelpers.h"

#include <QDateTime>
#include <QDir>
#include <QPluginLoader>
#include <QtTest>

// An approved leave request reaches the calculation: the loaded calculation plug-in (never
// linked) counts it in the day and month records with its fund move; cancelled, it is gone.
class TestRequestsCalculation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void approvedLeaveIsCalculated();
    void wholeDaysFromMidnight();

private:
    // A Tuesday of the previous month from its second week on, whose Wednesday is no holiday either.
    QDate workingTuesday();
    qint64 scalar(const QString &sql, const QVariantList &binds = {}) { return TestDb::scalar(m_db, sql, binds); }
    void recalculate();
    QSqlDatabase m_db;
    IKalvetPlugin *m_plugin = nullptr;
    QPluginLoader m_loader;
};

void TestRequestsCalculation::initTestCase()
{
    QString pluginError;
    m_plugin = loadKalvetPlugin(m_loader, &pluginError);
    QVERIFY2(m_plugin, qPrintable(pluginError));

    OPEN_SCHEMA_DATABASE(m_db, "reqcalc");
    DBHelper::resetDatabase();
    QVERIFY(TestDb::exec(m_db, "INSERT INTO `groups` (gid, name, flexi, type, shifts, days) VALUES (3, 'day', 0, 0, 1, 96)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO shifts (shift, gid, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, dow) "
                               "VALUES (1, 3, 27000, 25200, 55800, 25200, 55800, 0)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO inters (iid, name, shortcut, durat, weekend, request, work) VALUES "
                               "(900, 'Dovolenka', 'XD', 0, 0, 1, 1)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO funds (unit, iid, type) VALUES (2, 900, 0)"));
    // A flexible shift without a fixed window, and a type that lasts by the fixed time.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO `groups` (gid, name, flexi, type, shifts, days) VALUES (4, 'flexi', 1, 0, 1, 96)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO shifts (shift, gid, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, dow) "
                               "VALUES (1, 4, 28800, 21600, 64800, 0, 0, 0)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO inters (iid, name, shortcut, durat, weekend, request, work) VALUES "
                               "(902, 'Lekár', 'XL', 1, 0, 1, 1)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO funds (unit, iid, type) VALUES (2, 902, 0)"));
    curAdmin.aid = 1;
    curAdmin.login = QStringLiteral("admin");
}

void TestRequestsCalculation::recalculate()
{
    // As the desktop program runs it: the fund batch on the calculation's own connection,
    // inside each person's unit of writes.
    Kalvet *engine = m_plugin->newCalculator();
    auto *calc = static_cast<KalvetRepository *>(engine->ownRepository());
    calc->setDatabase(m_db, true);
    engine->settings.todayMidnight = quint32(currentDayStart());
    QObject owner;
    FundsRepository *funds = m_plugin->newFundsRepository(false, &owner);
    funds->setUseMutex(false);
    funds->attachToCalculation(engine, calc);
    funds->setDatabase(calc->database(), false);
    funds->init();
    engine->calculateAll();
    funds->setDatabase(QSqlDatabase(), false);
    delete engine;
}

QDate TestRequestsCalculation::workingTuesday()
{
    // Holidays are no working days (15 September is one), in the server's calendar: the holidays
    // are its midnights, also when this test runs in UTC.
    const QDate first = QDate::currentDate().addMonths(-1);
    QDate tue(first.year(), first.month(), 8);
    const auto holiday = [this](const QDate &d) {
        return TestDb::scalar(m_db, "SELECT COUNT(*) FROM holidays WHERE DATE(FROM_UNIXTIME(`date`)) = ?",
                              {d.toString(Qt::ISODate)}) > 0;
    };
    while (tue.dayOfWeek() != 2 || holiday(tue) || holiday(tue.addDays(1)))
        tue = tue.addDays(1);
    return tue;
}

void TestRequestsCalculation::approvedLeaveIsCalculated()
{
    // Two working days of the previous month, a Tuesday and a Wednesday.
    const QDate first = QDate::currentDate().addMonths(-1);
    const QDate tue = workingTuesday();
    const qint64 from = QDateTime(tue, QTime(0, 0)).toSecsSinceEpoch();
    const qint64 to = QDateTime(tue.addDays(1), QTime(23, 59)).toSecsSinceEpoch();
    const qint64 monthStart = QDateTime(QDate(first.year(), first.month(), 1), QTime(0, 0)).toSecsSinceEpoch();
    const int month = first.year() * 100 + first.month();
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, gid, pid, name, surname, status, begin, lastCalc) "
                               "VALUES (1, 3, 1, 'Ján', 'Malý', 1, ?, ?)", {monthStart - 86400 * 40, tsPrevDayStart(monthStart)}));
    recalculate();
    QVERIFY(scalar("SELECT COUNT(*) FROM atten WHERE uid = 1 AND month = ?", {month}) > 20);
    QCOMPARE(scalar("SELECT COUNT(*) FROM funds_move WHERE uid = 1"), qint64(0));

    RequestsRepository repo;
    RequestRecord rec;
    rec.uid = 1;
    rec.type = 1;
    rec.iid = 900;
    rec.from = quint32(from);
    rec.to = quint32(to);
    const int rid = repo.addRequest(rec);
    QVERIFY(rid > 0);
    QVERIFY(repo.closeRequest(quint32(rid), 1, QLatin1Char('A'), QString()));
    QVERIFY(scalar("SELECT lastCalc FROM people WHERE uid = 1") < from);
    recalculate();

    const QString dayInters = QStringLiteral("SELECT COUNT(*) FROM atten WHERE uid = 1 AND `date` IN (?, ?) AND ok >= 0 "
                                             "AND inters LIKE '%XD%'");
    const QVariantList days{from, tsNextDayStart(from)};
    QCOMPARE(scalar(dayInters, days), qint64(2));
    QCOMPARE(scalar("SELECT SUM(value) FROM funds_move WHERE uid = 1 AND `day` IN (?, ?)", days), qint64(-200));
    QCOMPARE(scalar("SELECT value FROM funds_status WHERE uid = 1 AND month = ?", {month}), qint64(-200));
    // The leave counts as worked time in the month record.
    const QString monthWork = QStringLiteral("SELECT work FROM atten_month WHERE uid = 1 AND month = ?");
    QCOMPARE(scalar(monthWork, {month}), qint64(2 * 27000));

    QVERIFY(repo.closeRequest(quint32(rid), 1, QLatin1Char('S'), QString()));
    recalculate();
    QCOMPARE(scalar(dayInters, days), qint64(0));
    QCOMPARE(scalar("SELECT COUNT(*) FROM funds_move WHERE uid = 1 AND value <> 0"), qint64(0));
    QCOMPARE(scalar("SELECT COALESCE(SUM(value), 0) FROM funds_status WHERE uid = 1 AND month = ?", {month}), qint64(0));
    QCOMPARE(scalar(monthWork, {month}), qint64(0));
}

// Whole days by the fixed time in a group without a fixed window start at the day's midnight;
// each day's interval stays on its own day (none booked twice on the day before).
void TestRequestsCalculation::wholeDaysFromMidnight()
{
    const QDate tue = workingTuesday();
    const qint64 from = QDateTime(tue, QTime(0, 0)).toSecsSinceEpoch();
    const qint64 wed = tsNextDayStart(from);
    const qint64 monthStart = QDateTime(QDate(tue.year(), tue.month(), 1), QTime(0, 0)).toSecsSinceEpoch();
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, gid, pid, name, surname, status, begin, lastCalc) "
                               "VALUES (2, 4, 2, 'Eva', 'Pružná', 1, ?, ?)", {monthStart - 86400 * 40, tsPrevDayStart(monthStart)}));
    recalculate();

    RequestsRepository repo;
    RequestRecord rec;
    rec.uid = 2;
    rec.type = 1;
    rec.iid = 902;
    rec.from = quint32(from);
    rec.to = quint32(QDateTime(tue.addDays(1), QTime(23, 59)).toSecsSinceEpoch());
    const int rid = repo.addRequest(rec);
    QVERIFY(rid > 0);
    QVERIFY(repo.closeRequest(quint32(rid), 1, QLatin1Char('A'), QString()));
    // Each day's interval from its midnight (the fixed entry, 0), the shift's fund long.
    QCOMPARE(scalar("SELECT COUNT(*) FROM atten_data WHERE request = ?", {rid}), qint64(2));
    QCOMPARE(scalar("SELECT COUNT(*) FROM atten_data WHERE request = ? AND `from` IN (?, ?) AND duration = 28800",
                    {rid, from, wed}), qint64(2));
    recalculate();

    // Both days: the fund's day as worked time, no difference, one day of the fund each.
    const QVariantList days{tsPrevDayStart(from), from, wed};
    QSqlQuery q(m_db);
    q.prepare("SELECT `date`, COALESCE(work, 0), COALESCE(diff, 0), inters LIKE '%XL%', ok FROM atten WHERE uid = 2 "
              "AND `date` IN (?, ?, ?) ORDER BY `date`");
    for (const QVariant &d : days)
        q.addBindValue(d);
    QVERIFY(q.exec());
    QStringList got;
    while (q.next())
        got << QStringLiteral("%1 %2 %3 %4 %5").arg(QDateTime::fromSecsSinceEpoch(q.value(0).toLongLong()).date().dayOfWeek())
                   .arg(q.value(1).toInt()).arg(q.value(2).toInt()).arg(q.value(3).toInt()).arg(q.value(4).toInt() >= 0);
    QCOMPARE(got, (QStringList{"1 0 -28800 0 1", "2 28800 0 1 1", "3 28800 0 1 1"}));
    QCOMPARE(scalar("SELECT COUNT(*) FROM funds_move WHERE uid = 2 AND `day` IN (?, ?) AND value = -100", {from, wed}),
             qint64(2));
    QCOMPARE(scalar("SELECT COUNT(*) FROM funds_move WHERE uid = 2 AND value <> 0"), qint64(2));
}

QTEST_GUILESS_MAIN(TestRequestsCalculation)
#include "tst_requestscalculation.moc"
