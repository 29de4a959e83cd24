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

private:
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

void TestRequestsCalculation::approvedLeaveIsCalculated()
{
    // Two working days of the previous month from its second week on, a Tuesday and a Wednesday
    // that are no holidays (15 September is one).
    const QDate first = QDate::currentDate().addMonths(-1);
    QDate tue(first.year(), first.month(), 8);
    // (in the server's calendar: the holidays are its midnights, also when this test runs in UTC)
    const auto holiday = [this](const QDate &d) {
        return TestDb::scalar(m_db, "SELECT COUNT(*) FROM holidays WHERE DATE(FROM_UNIXTIME(`date`)) = ?",
                              {d.toString(Qt::ISODate)}) > 0;
    };
    while (tue.dayOfWeek() != 2 || holiday(tue) || holiday(tue.addDays(1)))
        tue = tue.addDays(1);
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

QTEST_GUILESS_MAIN(TestRequestsCalculation)
#include "tst_requestscalculation.moc"
