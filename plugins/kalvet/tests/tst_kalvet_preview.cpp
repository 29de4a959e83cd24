/*
 * Checks what a calculation leaves behind when its results go through KalvetRepositoryIP, laid
 * over a MockDB. Some tests hand ready-made day records straight to saveAttenRecords and read them
 * back from `atten`; the last two run the Kalvet engine on passages and look at `atten` and
 * `attenData`. Rows in both maps have keys of the form person_timestamp, so a test finds a day by
 * building that string. The last calculation date and the switches are set on the repository
 * before saving, because they decide which days are kept and how overtime is cut.
 */
#include "preview/kalvetrepositoryip.h"
#include "scenariosupport.h"

#include <QtTest>

using namespace Scenario;

namespace {

// Builds a day of person 1 from its balance. With diff = +2 h the record has 10 h of work and
// leave at 18:00; with -1 h it has 7 h, and leave stays at 16:00. The sum goes through qint64 so
// that a negative `diff` is subtracted before the cast; fund plus `diff` must not fall below zero,
// since `work` is unsigned.
AttenRecord dayRecord(const QString &date, qint32 diff, quint32 fond = hm(8), bool freeDay = false)
{
    AttenRecord r;
    r.uid = 1;
    r.date = day(date);
    const QDate d = QDate::fromString(date, Qt::ISODate);
    r.dom = quint8(d.day());
    r.dow = quint8(d.dayOfWeek());
    r.fond = fond;
    r.work = quint32(qint64(fond) + diff);
    r.leave = hm(16) + quint32(qMax(0, diff));
    r.diff = diff;
    r.freeDay = freeDay;
    r.flags = AttenHasPlan;
    r.ok = 1;
    return r;
}

} // namespace

class TestKalvetPreview : public QObject
{
    Q_OBJECT
private slots:
    void storesOneMonthAfterLastCalc();
    void overtimeLimit();
    void freeDaysKeepTheirValues();
    void onlyPlan();
    void attendanceDataAndMarks();
    void previewRun();
    void monthEndNightShiftAndRequest();
};

void TestKalvetPreview::storesOneMonthAfterLastCalc()
{
    MockDB db;
    KalvetRepositoryIP repo(&db);
    // A mark in mid-month tells "after the mark" from "from the next 1st": 20 March is later than
    // the mark and still must not be stored.
    repo.setAuxiliaryLastCalc(day("2026-03-15"));
    QMap<quint32, AttenRecord> in;
    for (const QString &d : {"2026-03-20", "2026-04-01", "2026-04-02", "2026-05-01", "2026-05-02"})
        in.insert(day(d), dayRecord(d, 0));
    // Its date, 3 April, would qualify, so the zero `uid` alone keeps it out.
    AttenRecord orphan = dayRecord("2026-04-03", 0);
    orphan.uid = 0;
    in.insert(orphan.date, orphan);
    QVERIFY(repo.saveAttenRecords(in, nullptr));
    // March lies before the first 1st after the mark; 1 May is skipped (its day number is
    // below the last stored one), 2 May is not; the record without a person is not stored.
    QStringList expected{QStringLiteral("1_%1").arg(day("2026-04-01")), QStringLiteral("1_%1").arg(day("2026-04-02")),
                         QStringLiteral("1_%1").arg(day("2026-05-02"))};
    // QCOMPARE on lists depends on order, so the expected keys are put in the string order that
    // keys() returns.
    expected.sort();
    QCOMPARE(db.atten.keys(), expected);
}

void TestKalvetPreview::overtimeLimit()
{
    // Three days of +2 h make a balance of 6 h against a limit of 3 h. The excess of 3 h comes off
    // as one hour a day: diff goes from 2 h to 1 h, work from 10 h to 9 h and leave from 18:00 to
    // 17:00.
    MockDB db;
    KalvetRepositoryIP repo(&db);
    repo.setAuxiliaryLastCalc(day("2026-03-31"));
    repo.setDailyMaxByFund(true);
    repo.setOverTimeLimit(hm(3));
    QMap<quint32, AttenRecord> in;
    for (const QString &d : {"2026-04-01", "2026-04-02", "2026-04-03"})
        in.insert(day(d), dayRecord(d, hm(2)));
    QVERIFY(repo.saveAttenRecords(in, nullptr));
    for (const AttenRecord &r : db.atten) {
        QCOMPARE(r.diff, qint32(hm(1)));
        QCOMPARE(r.work, hm(9));
        QCOMPARE(r.leave, hm(17));
    }

    // A balance equal to the limit keeps every day.
    MockDB same;
    KalvetRepositoryIP equal(&same);
    equal.setAuxiliaryLastCalc(day("2026-03-31"));
    equal.setDailyMaxByFund(true);
    equal.setOverTimeLimit(hm(6));
    // The input map is used a second time, so the expected 2 h also depends on the first save
    // leaving it unchanged.
    QVERIFY(equal.saveAttenRecords(in, nullptr));
    for (const AttenRecord &r : same.atten)
        QCOMPARE(r.diff, qint32(hm(2)));

    // The cap and the balancing leave other people's days and earlier months alone.
    for (bool capped : {true, false}) {
        MockDB shared;
        AttenRecord other = dayRecord("2026-04-02", hm(2));
        other.uid = 2;
        AttenRecord short2 = dayRecord("2026-04-03", -hm(1));
        short2.uid = 2;
        AttenRecord earlier = dayRecord("2026-03-02", hm(2));
        const QString otherKey = QStringLiteral("2_%1").arg(other.date);
        const QString short2Key = QStringLiteral("2_%1").arg(short2.date);
        const QString earlierKey = QStringLiteral("1_%1").arg(earlier.date);
        shared.atten.insert(otherKey, other);
        shared.atten.insert(short2Key, short2);
        shared.atten.insert(earlierKey, earlier);
        KalvetRepositoryIP mixed(&shared);
        mixed.setAuxiliaryLastCalc(day("2026-03-31"));
        mixed.setDailyMaxByFund(capped);
        mixed.setOverTimeLimit(hm(3));
        // With a day of -1 h added the balance is 5 h, still over the limit of 3 h, so both rounds
        // have an excess to cut and a short day to set it against.
        QMap<quint32, AttenRecord> own = in;
        own.insert(day("2026-04-06"), dayRecord("2026-04-06", -hm(1)));
        QVERIFY(mixed.saveAttenRecords(own, nullptr));
        QCOMPARE(shared.atten.value(otherKey).diff, other.diff);
        QCOMPARE(shared.atten.value(otherKey).work, other.work);
        QCOMPARE(shared.atten.value(short2Key).diff, short2.diff);
        QCOMPARE(shared.atten.value(earlierKey).diff, earlier.diff);
        QCOMPARE(shared.atten.value(earlierKey).saldo, earlier.saldo);
    }
}

// Work on a Saturday stays as calculated and counts in the balance; the cap cuts weekdays only.
void TestKalvetPreview::freeDaysKeepTheirValues()
{
    for (bool capped : {false, true}) {
        MockDB db;
        KalvetRepositoryIP repo(&db);
        repo.setAuxiliaryLastCalc(day("2026-03-31"));
        repo.setDailyMaxByFund(capped);
        repo.setOverTimeLimit(hm(7));
        QMap<quint32, AttenRecord> in;
        for (const QString &d : {"2026-04-01", "2026-04-02", "2026-04-03"})
            in.insert(day(d), dayRecord(d, hm(2)));
        // With a fund of 0 the 4 h are overtime in full. Entry, total and night are filled in here
        // because dayRecord does not set them, and the checks below need values that could be
        // lost.
        AttenRecord saturday = dayRecord("2026-04-04", hm(4), 0, true);
        saturday.entry = hm(8);
        saturday.total = hm(4);
        saturday.night = hm(1);
        in.insert(saturday.date, saturday);
        QVERIFY(repo.saveAttenRecords(in, nullptr));
        const AttenRecord sat = db.atten.value(QStringLiteral("1_%1").arg(saturday.date));
        QCOMPARE(sat.fond, 0u);
        QCOMPARE(sat.entry, hm(8));
        QCOMPARE(sat.leave, saturday.leave);
        QCOMPARE(sat.total, hm(4));
        QCOMPARE(sat.work, hm(4));
        QCOMPARE(sat.diff, qint32(hm(4)));
        QCOMPARE(sat.night, hm(1));
        // 3 x 2 h + 4 h; capped at 7 h by an hour off each weekday.
        QCOMPARE(sat.saldo, qint32(capped ? hm(7) : hm(10)));
        const AttenRecord friday = db.atten.value(QStringLiteral("1_%1").arg(day("2026-04-03")));
        QCOMPARE(friday.diff, qint32(capped ? hm(1) : hm(2)));
        QCOMPARE(friday.saldo, qint32(capped ? hm(3) : hm(6)));
    }
}

void TestKalvetPreview::onlyPlan()
{
    MockDB db;
    KalvetRepositoryIP repo(&db);
    repo.setAuxiliaryLastCalc(day("2026-03-31"));
    repo.setOnlyPlan(true);
    QMap<quint32, AttenRecord> in;
    AttenRecord planned = dayRecord("2026-04-01", 0);
    AttenRecord unplanned = dayRecord("2026-04-02", 0);
    // Without AttenHasPlan the 8 h of work become 0 and `ok` goes from 0 to 1, while the day is
    // still stored and keeps its `hid`.
    unplanned.flags = 0;
    unplanned.hid = 4;
    unplanned.ok = 0;
    in.insert(planned.date, planned);
    in.insert(unplanned.date, unplanned);
    QVERIFY(repo.saveAttenRecords(in, nullptr));
    const AttenRecord a = db.atten.value(QStringLiteral("1_%1").arg(planned.date));
    const AttenRecord b = db.atten.value(QStringLiteral("1_%1").arg(unplanned.date));
    QCOMPARE(a.work, hm(8));
    QCOMPARE(b.work, 0u);
    QCOMPARE(b.hid, 4u);
    QCOMPARE(b.ok, 1);
}

void TestKalvetPreview::attendanceDataAndMarks()
{
    MockDB db;
    baseStore(db, "2026-03-01");
    // This stored day gives the zeros expected below their meaning: the repository has to answer
    // as if nothing were calculated although the database holds a record.
    db.storedAtten[1].insert(day("2026-03-02"), dayRecord("2026-03-02", 0));
    KalvetRepositoryIP repo(&db);
    AttenDataRecord work;
    work.uid = 1;
    work.iid = Work;
    work.from = quint32(at("2026-03-02 08:00"));
    work.duration = hm(8);
    AttenDataRecord unrecognised = work;
    unrecognised.iid = InterUnrecognised;
    // A minute later means a key of its own. With the same start it would share the work record's
    // key, and the list of keys could not show that it was dropped.
    unrecognised.from += 60;
    repo.saveADRList({work, unrecognised});
    QCOMPARE(db.attenData.keys(), QStringList{QStringLiteral("1_%1").arg(work.from)});
    QVERIFY(!repo.setPersonCalc(1, 100));
    QCOMPARE(db.calcMarks.value(1), 0u);
    QCOMPARE(repo.getFirstAttenDate(1), 0u);
    QCOMPARE(repo.getLastAttenDate(1), 0u);
    QCOMPARE(repo.getFirstLockedAttenDate(1), 0);
    QVERIFY(repo.loadSettings({QStringLiteral("enableRegions")}).isEmpty());
}

void TestKalvetPreview::previewRun()
{
    MockDB db;
    baseStore(db, "2026-03-01");
    db.groupTable[1].days = 0x7C;
    in(db, "2026-03-02 08:00");
    out(db, "2026-03-02 17:00");
    KalvetRepositoryIP repo(&db);
    // A last calculation on 28 February makes 1 March the first day to be stored. Today's midnight
    // is given both to the repository and to the engine's settings, with the same value.
    repo.setAuxiliaryLastCalc(day("2026-02-28"));
    repo.setAuxiliaryTodayMidnight(day("2026-03-31"));
    Kalvet engine(&repo);
    engine.settings.todayMidnight = day("2026-03-31");
    engine.settings.people = QStringLiteral("1");
    engine.calculateAll();
    // 08:00-17:00 is 9 h, one over the 8 h that remain after the balancing.
    const AttenRecord monday = db.atten.value(QStringLiteral("1_%1").arg(day("2026-03-02")));
    // The hour of overtime is balanced against the missing Tuesdays of the month.
    QCOMPARE(monday.work, hm(8));
    QCOMPARE(monday.diff, 0);
    QVERIFY(db.storedAtten.value(1).isEmpty()); // nothing written besides the store's output
    QCOMPARE(db.groups.keys(), QList<quint32>{1});
    QVERIFY(!db.attenData.isEmpty());
}

// A print of November: the night shift of the 30th ends in December and is printed whole, its
// later records marked as the day before's; an approved request's leave is in the store.
void TestKalvetPreview::monthEndNightShiftAndRequest()
{
    MockDB db;
    baseStore(db, "2026-11-01");
    GroupRecord &g = db.groupTable[1];
    g.shifts = 1;
    ShiftRecord &sh = firstShift(db);
    sh.fixed_entry = hm(22);
    sh.fixed_leave = hm(6);
    sh.break_auto = hm(6);
    sh.break_len = 1800;
    in(db, "2026-11-30 22:00");
    out(db, "2026-12-01 07:00");
    in(db, "2026-12-01 22:00"); // the next night is December's
    manualAdr(db, Vacation, "2026-11-26 22:00", hm(8));
    // last() is the row that manualAdr has just added, so this must come before another row is
    // entered.
    db.manualAdrs[1].last().request = 5;
    KalvetRepositoryIP repo(&db);
    repo.setAuxiliaryLastCalc(day("2026-10-31"));
    repo.setAuxiliaryTodayMidnight(day("2026-12-01"));
    Kalvet engine(&repo);
    engine.settings.todayMidnight = day("2026-12-01");
    engine.settings.attenPlusMonths = 0;
    engine.settings.autoCreateBreak = true;
    engine.settings.people = QStringLiteral("1");
    engine.calculateAll();

    const AttenRecord night = db.atten.value(QStringLiteral("1_%1").arg(day("2026-11-30")));
    // The 9 h from 22:00 to 07:00 split into 6 h of work up to 04:00, the 30 min break, 1:30 of
    // work up to the planned end at 06:00 and one unrecognised hour. Work and night are both 6:00
    // + 1:30.
    QCOMPARE(night.work, hm(7, 30));
    QCOMPARE(night.night, hm(7, 30));
    QCOMPARE(night.inters, QStringLiteral("[O 00:30] [! 01:00] "));
    // Six hours after 22:00 the break starts at 04:00 on 1 December, so it carries the flag; the
    // record from 22:00 lies on the day it is booked on and does not.
    const AttenDataRecord brk = db.attenData.value(QStringLiteral("1_%1").arg(at("2026-12-01 04:00")));
    QCOMPARE(brk.iid, quint32(Lunch));
    QVERIFY(brk.flags & AdrBookedDayBefore);
    QVERIFY(!(db.attenData.value(QStringLiteral("1_%1").arg(at("2026-11-30 22:00"))).flags & AdrBookedDayBefore));
    QVERIFY(!db.attenData.contains(QStringLiteral("1_%1").arg(at("2026-12-01 22:00"))));
    QCOMPARE(db.attenData.value(QStringLiteral("1_%1").arg(at("2026-11-26 22:00"))).request, 5u);
}

QTEST_MAIN(TestKalvetPreview)
#include "tst_kalvet_preview.moc"
