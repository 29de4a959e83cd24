// A month locked in the closure between two calculations: a full recalculation afterwards gives
// every open month the figures it had before the lock, and writes nothing into the locked month.
// The cases: a night over the year's end into a holiday of another group (the groups plan), a
// night worker's nights over a locked month's end, and a locked month some of whose days have no
// row (any more).
#include "closurestates.h"
#include "kalvetloader.h"
#include "pamfixture.h"
#include "recalckit.h"
#include "schemasetup.h"
#include "shellconfig.h"
#include "testdatabase.h"
#include "timehelpers.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

using Recalc::at;
using Recalc::day;

enum Person : quint32 { Dana = 1, Nora = 2 };

// Every calculation of the test at the same moment, whatever day it runs on.
const qint64 Now = at(2027, 2, 15, 10, 0);

bool passage(QSqlDatabase db, quint32 uid, qint64 when, int type)
{
    return TestDb::exec(db,
                        QStringLiteral("INSERT INTO inters_data (uid, iid, type, aid, `date`, created, del, face) "
                                       "VALUES (?, 1, ?, 1, ?, UNIX_TIMESTAMP(), 0, 0)"),
                        {uid, type, when});
}

// A day group 08:00-16:30 and a night group 22:00-06:00 (7:30), both with a break of 0:30 after
// six hours; 1 and 6 January are holidays. Dana is in the day group in December and in the night
// group from January (the groups plan) and works the days of December; Nora works nights on
// weekdays from 1 September.
bool createCompany(QSqlDatabase &db, bool insertBreaks, int nightRule, QString *why)
{
    if (!SchemaSetup::createCurrent(db, why))
        return false;
    *why = QStringLiteral("the company was not stored (see the log)");
    if (!TestDb::exec(db, QStringLiteral("REPLACE INTO vars (name, value) VALUES ('autoCreateBreak', ?)"), {insertBreaks ? 1 : 0}))
        return false;
    const QStringList statements = {
        "REPLACE INTO vars (name, value) VALUES ('attenPlusMonths', '1'), ('groupsPlanEnabled', '1')",
        "INSERT INTO `groups` (gid, name, type, flexi, shifts) VALUES (1, 'Denna', 0, 0, 1), (2, 'Nocna', 0, 0, 1)",
        "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, break_auto, "
        "break_len) VALUES (1, 1, 0, 28800, 0, 0, 28800, 59400, 21600, 1800), "
        "(2, 1, 0, 27000, 0, 0, 79200, 21600, 21600, 1800)",
    };
    for (const QString &sql : statements)
        if (!TestDb::exec(db, sql))
            return false;
    for (const qint64 h : {day(2027, 1, 1), day(2027, 1, 6)})
        if (!TestDb::exec(db, QStringLiteral("INSERT INTO holidays (`date`, name, freeDay, rid) VALUES (?, 'Sviatok', 1, 1) "
                                             "ON DUPLICATE KEY UPDATE freeDay = 1"),
                          {h}))
            return false;
    const struct {
        Person uid;
        const char *name;
        int gid;
        qint64 begin;
    } people[] = {{Dana, "Dana", 1, day(2026, 12, 1)}, {Nora, "Nora", 2, day(2026, 9, 1)}};
    for (const auto &p : people)
        if (!TestDb::exec(db,
                          QStringLiteral("INSERT INTO people (uid, pid, name, surname, gid, `begin`, lastCalc, status) "
                                         "VALUES (?, ?, ?, 'Test', ?, ?, ?, 1)"),
                          {quint32(p.uid), 100 + quint32(p.uid), QLatin1String(p.name), p.gid, p.begin, p.begin - 86400}))
            return false;
    if (!TestDb::exec(db, QStringLiteral("INSERT INTO groups_plan (gid, uid, since) VALUES (1, 1, 202612), (2, 1, 202701)"))
        || !TestDb::exec(db, QStringLiteral("UPDATE `groups` SET night = ? WHERE gid = 2"), {nightRule}))
        return false;
    for (QDate d(2026, 12, 1); d <= QDate(2026, 12, 30); d = d.addDays(1))
        if (d.dayOfWeek() <= 5
            && (!passage(db, Dana, at(2026, 12, d.day(), 8, 0), 1) || !passage(db, Dana, at(2026, 12, d.day(), 16, 30), 0)))
            return false;
    if (!passage(db, Dana, at(2026, 12, 31, 22, 0), 1) || !passage(db, Dana, at(2027, 1, 1, 6, 0), 0))
        return false;
    for (QDate d(2026, 9, 1); d <= QDate(2026, 10, 30); d = d.addDays(1)) {
        if (d.dayOfWeek() > 5)
            continue;
        const qint64 m = day(d.year(), d.month(), d.day());
        if (!passage(db, Nora, m + 22 * 3600, 1) || !passage(db, Nora, tsNextDayStart(m) + 6 * 3600, 0))
            return false;
    }
    return true;
}

// The closure's lock of `month` for `uid`, as the closure screen sets it (older open months
// blocked).
bool lockMonth(QSqlDatabase db, quint32 uid, int month, QString *why)
{
    PamFixture::Month m;
    m.first = QDate(month / 100, month % 100, 1);
    m.beginDay = uint(m.first.startOfDay().toSecsSinceEpoch());
    m.endDay = uint(m.first.addMonths(1).startOfDay().toSecsSinceEpoch());
    m.month = month;
    return PamFixture::setClosureState(db, m, {uid}, ClosureStates::Locked, true, why);
}

// "Recalculate the attendance of all employees" from `first` on, as the main window marks it.
bool recalculateAllFrom(QSqlDatabase db, qint64 first)
{
    const qint64 from = tsPrevDayStart(first);
    return TestDb::exec(db, QStringLiteral("UPDATE atten SET ok = -1 WHERE `lock` = 0 AND man = 0 AND `date` >= ?"), {first})
        && TestDb::exec(db, QStringLiteral("UPDATE people SET calc = 0, lastCalc = ? WHERE status = 1 AND lastCalc > ?"),
                        {from, from});
}

// The result rows of the months after `month` (the day rows, records and month records).
QStringList openMonths(QSqlDatabase db, int month)
{
    const QDate next = QDate(month / 100, month % 100, 1).addMonths(1);
    const QString first = next.toString(QStringLiteral("yyyy-MM-dd"));
    const int nextMonth = next.year() * 100 + next.month();
    QStringList out;
    const Recalc::Results all = Recalc::results(db);
    for (const QString &table : {QStringLiteral("atten"), QStringLiteral("atten_data")})
        for (const QString &r : all.value(table))
            if (r.section(QLatin1Char('|'), 0, 0).mid(5) >= first)
                out << table + QLatin1Char(' ') + r;
    for (const QString &r : all.value(QStringLiteral("atten_month"))) {
        const QStringList fields = r.split(QLatin1Char('|'));
        for (const QString &f : fields)
            if (f.startsWith(QLatin1String("month=")) && f.mid(6).toInt() >= nextMonth)
                out << QStringLiteral("atten_month ") + r;
    }
    return out;
}

// The figures of `uid`'s day rows in `month`.
QStringList monthRows(QSqlDatabase db, quint32 uid, int month)
{
    QStringList rows;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT CONCAT_WS(' ', `date`, work, night, lunch, diff, saldo) FROM atten WHERE uid = ? AND "
                             "month = ? ORDER BY `date`"));
    q.addBindValue(uid);
    q.addBindValue(month);
    if (!q.exec())
        return {q.lastError().text()};
    while (q.next())
        rows << q.value(0).toString();
    return rows;
}

} // namespace

class TestRecalcLocks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lockBetweenTwoCalculations_data();
    void lockBetweenTwoCalculations();

private:
    IKalvetPlugin *plugin = nullptr;
};

void TestRecalcLocks::initTestCase()
{
    Shell::setPluginRoot(qEnvironmentVariable("TARVO_PLUGIN_DIR"));
    plugin = KalvetLoader::loadPlugin();
    QVERIFY(plugin);
}

void TestRecalcLocks::lockBetweenTwoCalculations_data()
{
    QTest::addColumn<quint32>("uid");
    QTest::addColumn<int>("month");          // locked
    QTest::addColumn<qint64>("from");        // the recalculation's first day
    QTest::addColumn<int>("missingFrom");    // days of the locked month from this one lose their row (0: none)
    QTest::addColumn<bool>("insertBreaks");  // the automatic breaks as records of their own
    QTest::addColumn<int>("nightRule");      // the night group's: 1 counts the night on the day it is finished
    // 31 December 22:00 to 1 January 06:00, accepted as work in the day dialog: 7:30 worked and
    // at night, 5:30 of it on the holiday (6:00 less the break at 04:00).
    QTest::newRow("night into the next year's holiday") << quint32(Dana) << 202612 << day(2026, 12, 1) << 0 << false << 0;
    QTest::newRow("night into the next year's holiday, breaks inserted")
        << quint32(Dana) << 202612 << day(2026, 12, 1) << 0 << true << 0;
    for (const bool breaks : {false, true}) {
        const QString inserted = breaks ? QStringLiteral(", breaks inserted") : QString();
        QTest::newRow(qPrintable(QStringLiteral("nights over the locked month's end") + inserted))
            << quint32(Nora) << 202609 << day(2026, 10, 1) << 0 << breaks << 0;
        QTest::newRow(qPrintable(QStringLiteral("nights, from the locked month") + inserted))
            << quint32(Nora) << 202609 << day(2026, 9, 1) << 0 << breaks << 0;
    }
    QTest::newRow("nights counted on the day finished") << quint32(Nora) << 202609 << day(2026, 10, 1) << 0 << false << 1;
    QTest::newRow("locked days without a row") << quint32(Nora) << 202609 << day(2026, 10, 1) << 21 << false << 0;
}

void TestRecalcLocks::lockBetweenTwoCalculations()
{
    QFETCH(quint32, uid);
    QFETCH(int, month);
    QFETCH(qint64, from);
    QFETCH(int, missingFrom);
    QFETCH(bool, insertBreaks);
    QFETCH(int, nightRule);
    TARVO_TEST_DATABASE(db, QStringLiteral("recalc_locks"));
    QString why;
    QVERIFY2(createCompany(db, insertBreaks, nightRule, &why), qPrintable(why));
    QVERIFY2(Recalc::calculate(db, plugin, &why, Recalc::runAt(Now)), qPrintable(why));
    // "uznať" of the night in the day dialog: the time not accepted becomes work.
    QVERIFY(TestDb::exec(db, QStringLiteral("UPDATE atten_data SET iid = 1, man = 1 WHERE uid = ? AND iid = 1000 AND `from` = ?"),
                         {quint32(Dana), at(2026, 12, 31, 22, 0)}));
    QVERIFY(Recalc::writeWindowMarks(db, {{Dana, quint32(day(2026, 12, 31))}}));
    QVERIFY2(Recalc::calculate(db, plugin, &why, Recalc::runAt(Now)), qPrintable(why));

    const auto figures = [&db]() {
        return QStringLiteral("31.12. work %1 night %2; January holidays %3")
            .arg(TestDb::scalar(db, QStringLiteral("SELECT work FROM atten WHERE uid = 1 AND `date` = ?"), {day(2026, 12, 31)}))
            .arg(TestDb::scalar(db, QStringLiteral("SELECT night FROM atten WHERE uid = 1 AND `date` = ?"), {day(2026, 12, 31)}))
            .arg(TestDb::scalar(db, QStringLiteral("SELECT holidaySum FROM atten_month WHERE uid = 1 AND month = 202701")));
    };
    const QString dana = QStringLiteral("31.12. work 27000 night 27000; January holidays 19800");
    if (uid == Dana)
        QCOMPARE(figures(), dana);
    const QStringList before = openMonths(db, month);
    const QStringList lockedRows = monthRows(db, uid, month);

    QVERIFY2(lockMonth(db, uid, month, &why), qPrintable(why));
    const QDate first(month / 100, month % 100, 1);
    if (missingFrom != 0)
        QVERIFY(TestDb::exec(db, QStringLiteral("DELETE FROM atten WHERE uid = ? AND `date` >= ? AND `date` < ?"),
                             {uid, day(first.year(), first.month(), missingFrom),
                              first.addMonths(1).startOfDay().toSecsSinceEpoch()}));
    QVERIFY(recalculateAllFrom(db, from));
    QVERIFY2(Recalc::calculate(db, plugin, &why, Recalc::runAt(Now)), qPrintable(why));

    if (uid == Dana)
        QCOMPARE(figures(), dana);
    const QStringList after = openMonths(db, month);
    for (int i = 0; i < qMin(after.size(), before.size()); ++i)
        if (after.at(i) != before.at(i))
            qInfo().noquote() << "after: " << after.at(i) << "\nbefore:" << before.at(i);
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after, before);
    // The locked month keeps its rows, and gets none unlocked.
    QCOMPARE(TestDb::scalar(db, QStringLiteral("SELECT COUNT(*) FROM atten a JOIN atten_month m ON m.uid = a.uid AND "
                                               "m.month = a.month WHERE m.status <> 0 AND a.`lock` = 0")),
             qint64(0));
    QCOMPARE(monthRows(db, uid, month), missingFrom ? lockedRows.mid(0, missingFrom - 1) : lockedRows);
}

QTEST_MAIN(TestRecalcLocks)
#include "tst_recalc_locks.moc"
