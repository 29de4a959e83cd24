// The attendance scenarios once more, through the database repository on MariaDB: the day
// records written to `atten` must agree with the in-memory run.

#include "repository/kalvetrepository.h"
#include "scenarios.h"
#include "tst_kalvetrepository_db.h"

using namespace Scenario;

namespace {

// Writes a scenario's starting data into the real tables, so that the database run begins where
// the in-memory run does. It has to be called before run(), which adds its results to the same
// MockDB; otherwise they would be copied in as input.
void storeInDatabase(QSqlDatabase &db, const MockDB &m)
{
    KdTest::reset(db);
    KdTest::exec(db, "DELETE FROM holidays");
    KdTest::exec(db, "DELETE FROM atten_data");
    // databaseVersion() in the engine test shows 22.03.21 as the lowest version that is
    // calculated. With a lower one atten would stay empty.
    KdTest::setVar(db, "ver_db", "22.03.21");
    // A type with the same iid is replaced, while seeded types the scenario does not use stay in
    // the table.
    for (const InterruptAttributes &a : m.interTable) {
        KdTest::exec(db, "DELETE FROM inters WHERE iid = ?", {a.iid});
        // A seeded type may hold the shortcut already; the shortcut is unique.
        KdTest::exec(db, "UPDATE inters SET shortcut = CONCAT('~', iid) WHERE shortcut = ?", {a.shortcut});
        // Values bind by position, so a new column needs its name, a placeholder and its value at
        // the same index. The shortcut is bound twice, as it also serves as the name.
        KdTest::exec(db,
                     "INSERT INTO inters (iid, name, shortcut, work, lunch, `next`, weekend, saldo, flexi, autoentry, "
                     "autoleave, durat, ignor, vouchers, aliasWork, round, noFlexi, nextBreak, checkDelay) "
                     "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                     {a.iid, a.shortcut, a.shortcut, a.work, a.lunch, a.next, a.weekend, a.saldo, a.flexi, a.autoentry,
                      a.autoleave, a.durat, a.ignor, a.vouchers, a.aliasWork, a.round, a.noFlexi, a.nextBreak,
                      a.checkDelay});
    }
    for (const GroupRecord &g : m.groupTable) {
        KdTest::exec(db,
                     "INSERT INTO `groups` (gid, name, type, shifts, flexi, days, checkUnrecog, vouchers, voucher_val, "
                     "night_begin, night_end, round_entry, round_leave, entrancePenalty, adjust_entry, adjust_leave, "
                     "annual, annual_rest, worked, night, rid) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                     {g.gid, g.name, g.type, g.shifts, g.flexi, g.days, g.checkUnrecog, g.vouchers, g.voucher_val,
                      g.night_begin, g.night_end, g.round_entry, g.round_leave, g.entrancePenalty, g.adjust_entry,
                      g.adjust_leave, g.annual, g.annual_rest, g.worked, g.night, 1});
        // The gid comes from the enclosing group and not from the shift record itself.
        for (const ShiftRecord &s : g.shiftRecords)
            KdTest::exec(db,
                         "INSERT INTO shifts (shift, gid, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, "
                         "dow, break_len, break_begin, break_end, break_auto) VALUES(?,?,?,?,?,?,?,?,?,?,?,?)",
                         {s.shift, g.gid, s.fond, s.flexi_entry, s.flexi_leave, s.fixed_entry, s.fixed_leave, s.dow,
                          s.break_len, s.break_begin, s.break_end, s.break_auto});
    }
    for (const PersonRecord &p : m.people)
        KdTest::addPerson(db, p.uid, p.gid, p.begin, p.end, p.lastCalc);
    // The outer key is the uid, the inner key the day the membership starts and the inner value
    // the gid.
    for (auto plan = m.groupsPlan.cbegin(); plan != m.groupsPlan.cend(); ++plan)
        for (auto row = plan->cbegin(); row != plan->cend(); ++row)
            KdTest::exec(db, "INSERT INTO groups_plan (gid, uid, since) VALUES(?,?,?)", {row.value(), plan.key(), row.key()});
    for (const HolidayRecord &h : m.holidays)
        KdTest::exec(db, "INSERT INTO holidays (hid, `date`, name, freeDay, rid) VALUES(?,?,?,?,?)",
                     {h.hid, h.date, QStringLiteral("H%1").arg(h.hid), h.freeDay, h.rid});
    // The time of the passage doubles as its creation time, and each one is stored as not deleted.
    for (const QList<InterruptRecord> &list : m.passages)
        for (const InterruptRecord &r : list)
            KdTest::exec(db, "INSERT INTO inters_data (uid, iid, type, aid, `date`, created, del) VALUES(?,?,?,?,?,?,0)",
                         {r.uid, r.iid, r.type, r.aid, r.date, r.date});
    for (const QMap<quint32, PlanRecord> &plans : m.plans)
        for (const PlanRecord &p : plans)
            KdTest::exec(db,
                         "INSERT INTO plan (uid, day, shift, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave) "
                         "VALUES(?,?,?,?,?,?,?,?)",
                         {p.uid, p.day, p.shift, p.fond, p.flexi_entry, p.flexi_leave, p.fixed_entry, p.fixed_leave});
    // These are the manual entries, hence man = 1. Calculated records in storedAttenData are not
    // copied.
    for (const QList<AttenDataRecord> &list : m.manualAdrs)
        for (const AttenDataRecord &a : list)
            KdTest::exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES(?,?,?,?,1)",
                         {a.uid, a.iid, a.from, a.duration});
    // Of a day stored beforehand just these seven fields are passed on. A scenario that relies on
    // another field needs it added here, or the two runs start from different data.
    for (const QMap<quint32, AttenRecord> &days : m.storedAtten)
        for (const AttenRecord &r : days)
            KdTest::addDay(db, r.uid, r.date,
                           {{"fond", r.fond}, {"total", r.total}, {"work", r.work}, {"diff", r.diff},
                            {"saldo", r.saldo}, {"ok", r.ok}, {"lock", r.lock ? 1 : 0}});
}

} // namespace

class TestKalvetDbScenarios : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { KD_SETUP_DB(m_db, "kalvet_dbscenarios"); }
    void agreesWithMemory_data();
    void agreesWithMemory();

private:
    QSqlDatabase m_db;
};

// Each builder becomes a row, so a new scenario is compared here without further work unless its
// name contains "nominal".
void TestKalvetDbScenarios::agreesWithMemory_data()
{
    QTest::addColumn<QString>("scenario");
    for (const QString &name : builders().keys()) {
        if (name.contains(QLatin1String("nominal"))) // the schema has no column for nominal hours
            continue;
        QTest::newRow(qPrintable(name)) << name;
    }
}

void TestKalvetDbScenarios::agreesWithMemory()
{
    QFETCH(QString, scenario);
    Setup memory;
    builders().value(scenario)(memory);
    // Must stay ahead of run(), while memory.db still holds nothing but input.
    storeInDatabase(m_db, memory.db);
    run(memory.db, memory.today, memory.settings);

    KalvetRepository repo;
    repo.setDatabase(m_db, true);
    // KalvetRepository is a QObject too; the cast says that the engine gets it as the calculation
    // interface.
    Kalvet engine(static_cast<ICalcRepository *>(&repo));
    engine.settings = memory.settings;
    // Set after the settings are copied, because the copy would overwrite it. Both runs then share
    // the same today, whatever the clock says.
    engine.settings.todayMidnight = day(memory.today);
    engine.calculateAll();
    const QStringList night = NightCheck::faults(m_db);
    QVERIFY2(night.isEmpty(), qPrintable(night.join(QLatin1Char('\n'))));

    QSqlQuery q(m_db);
    // The order of the columns matters: the loop below reads them by index, from date at 0 to
    // inters at 12.
    QVERIFY(q.exec("SELECT `date`, fond, `entry`, `leave`, total, work, lunch, diff, saldo, ok, night, freeDay, "
                   "inters, vouchers, `lock` FROM atten WHERE uid = 1 ORDER BY `date`"));
    const QMap<quint32, AttenRecord> expected = memory.db.storedAtten.value(1);
    int rows = 0;
    while (q.next()) {
        ++rows;
        const quint32 date = q.value(0).toUInt();
        QVERIFY2(expected.contains(date), qPrintable(QStringLiteral("unexpected day %1").arg(date)));
        const AttenRecord e = expected.value(date);
        const QString where = QDateTime::fromSecsSinceEpoch(date).date().toString(Qt::ISODate);
        // Entry i belongs to column i + 1, so total at index 3 is read from column 4. The values
        // are widened to qint64 so that a negative diff or saldo compares correctly.
        const QList<QPair<const char *, qint64>> want{
            {"fond", e.fond}, {"entry", e.entry}, {"leave", e.leave}, {"total", e.total}, {"work", e.work},
            {"lunch", e.lunch}, {"diff", e.diff}, {"saldo", e.saldo}, {"ok", e.ok}, {"night", e.night},
            {"freeDay", e.freeDay}};
        for (int i = 0; i < want.size(); ++i)
            QVERIFY2(q.value(i + 1).toLongLong() == want.at(i).second,
                     qPrintable(QStringLiteral("%1 %2: %3 != %4")
                                    .arg(where, QLatin1String(want.at(i).first))
                                    .arg(q.value(i + 1).toLongLong())
                                    .arg(want.at(i).second)));
        QCOMPARE(q.value(12).toString(), e.inters);
    }
    // The loop catches days the database has in excess; a day it lacks shows up as a smaller count
    // here.
    QCOMPARE(rows, int(expected.size()));
}

QTEST_MAIN(TestKalvetDbScenarios)
#include "tst_kalvet_dbscenarios.moc"
