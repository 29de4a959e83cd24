/*
 * Runs the calculation engine on an in-memory store and checks what it stores, which signals it
 * sends and how its single steps compute. The tests of whole runs fill a MockDB, wrap it in a
 * repository, fix today through the settings and call calculateAll(), then look at the store and
 * the recorded signals. The tests of single steps build a PersonCalcContext and call its methods
 * directly, without an engine. Two repository subclasses change or record single calls to reach
 * cases a plain store does not produce. Changes to the store have to come before the run or before
 * the context is made.
 */
#include "engine/postprocessors.h"
#include "preview/kalvetrepositoryip.h"
#include "scenariosupport.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Scenario;

namespace {

// Stands in for a second process that holds the mark: the first look says free, the
// atomic take fails.
class RacingRepository : public MemoryCalcRepository
{
public:
    using MemoryCalcRepository::MemoryCalcRepository;
    // Reports the person as free whatever calcMarks holds, so the engine gets past its first look
    // and on to the atomic take.
    quint32 getPersonCalc(quint32) override { return 0; }
    // A value other than zero takes the mark, zero releases it.
    bool setPersonCalc(quint32 uid, quint32 value) override
    {
        if (value != 0) {
            // If the engine asks for 1000, the store already holds 990 when the base class is
            // called. That mark is ten seconds old, far from the 900 seconds at which
            // calculationMark() expects one to lapse.
            m_db->calcMarks.insert(uid, value - 10); // the other process was quicker
            return MemoryCalcRepository::setPersonCalc(uid, value);
        }
        ++releases;
        return MemoryCalcRepository::setPersonCalc(uid, value);
    }
    // Counts the calls that pass zero, so a test can tell that a mark it did not win was not
    // released either.
    int releases = 0;
};

// Notes the end and the fromPlan flag of each deletion and then lets the base class carry it out,
// so the store still changes as in a normal run.
class RecordingRepository : public MemoryCalcRepository
{
public:
    using MemoryCalcRepository::MemoryCalcRepository;
    void deleteDataOverTime(quint32 uid, quint32 begin, quint32 end, bool fromPlan) override
    {
        overTimeCalls << QStringLiteral("%1 %2").arg(end).arg(fromPlan);
        MemoryCalcRepository::deleteDataOverTime(uid, begin, end, fromPlan);
    }
    QStringList overTimeCalls;
};

// Builds the context for person 1 in group 1 without an engine. The caller owns the result and
// must keep the repository alive as long as it. Person and group are copied, so a test changes the
// store before this call and the context after it.
PersonCalcContext *makeContext(MockDB &db, MemoryCalcRepository &repo)
{
    auto *ctx = new PersonCalcContext;
    ctx->repository = &repo;
    ctx->person = db.people.value(1);
    ctx->groups = db.groupTable;
    ctx->group = db.groupTable.value(1);
    ctx->interruptAttributes = db.interTable;
    return ctx;
}

} // namespace

// The class has no fields: each slot builds its own store or context, so the slots do not depend
// on their order.
class TestKalvetEngine : public QObject
{
    Q_OBJECT
private slots:
    void databaseVersion_data();
    void databaseVersion();
    void nothingDue();
    void calculationMark_data();
    void calculationMark();
    void markTakenByAnotherProcess();
    void signalsPerPerson();
    void fundDayFromTheGroupsShift_data();
    void fundDayFromTheGroupsShift();
    void contractEndCleansUp_data();
    void contractEndCleansUp();
    void displayOnlyBreakNeverDisplacesRealRecord();
    void calculationEnd_data();
    void calculationEnd();
    void addAdr();
    void foldRoundingAndVacationUnits_data();
    void foldRoundingAndVacationUnits();
    void splitAtMidnight();
    void recogniseShift();
    void annulOvertime_data();
    void annulOvertime();
};

void TestKalvetEngine::databaseVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("runs");
    QTest::newRow("older") << "22.03.20" << false;
    QTest::newRow("missing") << "00.00.00" << false;
    QTest::newRow("required") << "22.03.21" << true;
    QTest::newRow("newer") << "23.01.01" << true;
    // Versions are compared as strings: "3" sorts after "2", so "3.0.0" passes against "22.03.21"
    // although its first number is smaller.
    QTest::newRow("compared as text") << "3.0.0" << true;
}

// A refused run still sends both the start and the stop signal, so a listener waiting for the end
// is not left hanging. What differs is the first argument of the start signal, 0 in place of 1,
// and that no day is stored.
void TestKalvetEngine::databaseVersion()
{
    QFETCH(QString, version);
    QFETCH(bool, runs);
    MockDB db;
    baseStore(db, "2026-03-01");
    db.dbVersion = version;
    MemoryCalcRepository repo(&db);
    Kalvet engine(&repo);
    engine.settings.todayMidnight = day("2026-03-31");
    QSignalSpy start(&engine, &Kalvet::startCalculation);
    QSignalSpy stop(&engine, &Kalvet::stopCalculation);
    // Has to be announced before the run. Qt Test also fails the test if the message does not
    // arrive, so this line checks that the refusal is logged.
    if (!runs)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Database version must be greather or equal"));
    engine.calculateAll();
    QCOMPARE(start.size(), 1);
    QCOMPARE(stop.size(), 1);
    QCOMPARE(start.first().first().toInt(), runs ? 1 : 0);
    QCOMPARE(db.storedAtten.value(1).isEmpty(), !runs);
}

// With nobody to calculate, noNeedCalculation takes the place of the start signal. Without a
// repository it is the other way round: an error is logged and the start signal is still sent.
void TestKalvetEngine::nothingDue()
{
    MockDB db;
    MemoryCalcRepository repo(&db);
    Kalvet engine(&repo);
    QSignalSpy start(&engine, &Kalvet::startCalculation);
    QSignalSpy none(&engine, &Kalvet::noNeedCalculation);
    engine.calculateAll();
    QCOMPARE(none.size(), 1);
    QCOMPARE(start.size(), 0);

    // The cast gives nullptr a type, so the constructor taking the interface is the one chosen.
    Kalvet orphan(static_cast<ICalcRepository *>(nullptr));
    QSignalSpy orphanStart(&orphan, &Kalvet::startCalculation);
    QTest::ignoreMessage(QtCriticalMsg, "Kalvet: CalcRepository not set - exiting!");
    orphan.calculateAll();
    QCOMPARE(orphanStart.size(), 1);
}

// The two ages sit on either side of the limit: at 899 seconds a mark still blocks the person, at
// 900 it may be taken over. An age of -1 stands for no mark.
void TestKalvetEngine::calculationMark_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("calculated");
    QTest::newRow("899 s old") << 899 << false;
    QTest::newRow("900 s old") << 900 << true;
    QTest::newRow("free") << -1 << true;
}

void TestKalvetEngine::calculationMark()
{
    QFETCH(int, age);
    QFETCH(bool, calculated);
    MockDB db;
    baseStore(db, "2026-03-01");
    // A mark is the time it was set, in seconds since the epoch, so its age is subtracted from
    // now; zero means free.
    const quint32 mark = age < 0 ? 0 : quint32(QDateTime::currentSecsSinceEpoch() - age);
    db.calcMarks.insert(1, mark);
    // The repository's own query would leave a person with a young mark out; this one asks the engine.
    class AllDue : public MemoryCalcRepository
    {
    public:
        using MemoryCalcRepository::MemoryCalcRepository;
        // Hands out everybody in the store and ignores the arguments, which leaves the decision
        // about the mark to the engine.
        quint32 loadPeople4Calculation(quint32, const QString &, QList<PersonRecord> &out) override
        {
            out = m_db->people.values();
            return 0;
        }
    } repo(&db);
    Kalvet engine(&repo);
    engine.settings.todayMidnight = day("2026-03-31");
    QSignalSpy progress(&engine, &Kalvet::progressCalculation);
    if (!calculated)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is being calculated by another process"));
    engine.calculateAll();
    // A skipped person counts as progress too, so the count still reaches its total.
    QCOMPARE(progress.size(), 1);
    QCOMPARE(db.storedAtten.value(1).isEmpty(), !calculated);
    // After a calculation the mark is back at zero. After a skip it keeps its old value, as it
    // belongs to somebody else.
    QCOMPARE(db.calcMarks.value(1), calculated ? 0u : mark);
}

// The person looks free but the take fails. The engine must then give up before
// sigBeginCalculation, store nothing and still report progress.
void TestKalvetEngine::markTakenByAnotherProcess()
{
    MockDB db;
    baseStore(db, "2026-03-01");
    in(db, "2026-03-02 08:00");
    out(db, "2026-03-02 16:00");
    RacingRepository repo(&db);
    Kalvet engine(&repo);
    engine.settings.todayMidnight = day("2026-03-31");
    QSignalSpy begin(&engine, &Kalvet::sigBeginCalculation);
    QSignalSpy progress(&engine, &Kalvet::progressCalculation);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is being calculated by another process"));
    engine.calculateAll();
    QCOMPARE(begin.size(), 0);
    QCOMPARE(progress.size(), 1);
    QVERIFY(db.storedAtten.value(1).isEmpty());
    QCOMPARE(repo.releases, 0); // the other process's mark is left alone
    // The planted mark must survive: clearing it would let a third process start while the second
    // is still at work.
    QVERIFY(db.calcMarks.value(1) != 0);
}

// Collects the signals of two people in one list, because their order across different signals is
// what counts and separate spies would not show it.
void TestKalvetEngine::signalsPerPerson()
{
    MockDB db;
    baseStore(db, "2026-03-01");
    // Vacation has to be listed as a fund, as the test expects a sigFundMoves for its entry.
    db.fundIids << Vacation;
    PersonRecord second = db.people.value(1);
    // The second person is a copy under another uid with no entry of its own, so a begin and an
    // end are expected but no fund move.
    second.uid = 2;
    db.people.insert(2, second);
    manualAdr(db, Vacation, "2026-03-02 08:00", hm(8));
    MemoryCalcRepository repo(&db);
    Kalvet engine(&repo);
    engine.settings.todayMidnight = day("2026-03-31");
    QStringList order;
    // Dates are written as the result of a comparison, so a 1 in the text means that the expected
    // day was passed.
    connect(&engine, &Kalvet::sigBeginCalculation, this, [&](uint uid, uint d) {
        order << QStringLiteral("begin %1 %2").arg(uid).arg(d == day("2026-03-01"));
    });
    connect(&engine, &Kalvet::sigFundMoves, this, [&](uint uid, int d, uint fund, int diff, ADRSumDataMap sums) {
        order << QStringLiteral("fund %1 %2 %3 %4 %5").arg(uid).arg(uint(d) == day("2026-03-02")).arg(fund).arg(diff)
                     .arg(sums.value(Vacation).total);
    });
    connect(&engine, &Kalvet::sigEndCalculation, this, [&](uint uid, uint d, QDate first) {
        order << QStringLiteral("end %1 %2 %3").arg(uid).arg(d == day("2026-03-31")).arg(first.toString(Qt::ISODate));
    });
    connect(&engine, &Kalvet::progressCalculation, this,
            [&](int n, int count) { order << QStringLiteral("progress %1/%2").arg(n).arg(count); });
    engine.calculateAll();
    QCOMPARE(order, (QStringList{"begin 1 1", "fund 1 1 28800 0 28800", "end 1 1 2026-03-01", "progress 1/2",
                                 "begin 2 1", "end 2 1 2026-03-01", "progress 2/2"}));
}

void TestKalvetEngine::fundDayFromTheGroupsShift_data()
{
    QTest::addColumn<int>("type"); // the group's: 0 one set of shifts, 1 shifts by weekday
    QTest::newRow("shifts for every day") << 0;
    QTest::newRow("shifts by weekday") << 1;
}

// A fund's interruption on a day without a fund of its own (a Saturday) moves the fund by the
// day's shift, found under the weekday the group keeps its shifts by.
void TestKalvetEngine::fundDayFromTheGroupsShift()
{
    QFETCH(int, type);
    MockDB db;
    baseStore(db, "2026-03-01");
    db.fundIids << Vacation;
    // 7 March 2026 is a Saturday, so the type is set to apply at weekends.
    db.interTable[Vacation].weekend = true;
    GroupRecord &g = db.groupTable[1];
    g.type = quint8(type);
    if (type != 0) {
        // Shift keys are made of the shift and the weekday. The entry "1_0" is taken out and
        // replaced by "1_1" to "1_7"; if it stayed, the engine could find the shift under weekday
        // 0 and the row would prove nothing.
        const ShiftRecord shift = g.shiftRecords.take(QStringLiteral("1_0"));
        for (int dow = 1; dow <= 7; ++dow) {
            ShiftRecord s = shift;
            s.dow = quint8(dow);
            g.shiftRecords.insert(QStringLiteral("1_%1").arg(dow), s);
        }
    }
    manualAdr(db, Vacation, "2026-03-07 08:00", hm(8));
    MemoryCalcRepository repo(&db);
    Kalvet engine(&repo);
    engine.settings.todayMidnight = day("2026-03-31");
    QStringList moves;
    connect(&engine, &Kalvet::sigFundMoves, this, [&](uint, int d, uint fund, int, ADRSumDataMap) {
        moves << QStringLiteral("%1 %2").arg(dateOf(d).toString(Qt::ISODate)).arg(fund);
    });
    engine.calculateAll();
    // Both ways of keeping shifts must give the same single move, 28800 seconds on the Saturday.
    QCOMPARE(moves, QStringList{QStringLiteral("2026-03-07 %1").arg(hm(8))});
}

void TestKalvetEngine::contractEndCleansUp_data()
{
    QTest::addColumn<bool>("hasBegin");
    QTest::newRow("with begin") << true;
    QTest::newRow("without begin") << false;
}

// The contract ends on 20 February, well before today, so the run has to clear away what lies
// after it. A begin of 0 means none is set, and the clean-up must not depend on it.
void TestKalvetEngine::contractEndCleansUp()
{
    QFETCH(bool, hasBegin);
    MockDB db;
    baseStore(db, "2026-02-01");
    PersonRecord &p = db.people[1];
    p.begin = hasBegin ? day("2026-02-01") : 0;
    p.end = day("2026-02-20");
    p.lastCalc = day("2026-01-31");
    RecordingRepository repo(&db);
    Kalvet engine(&repo);
    engine.settings.todayMidnight = day("2026-03-31");
    // An unlocked day and a plan after the end, and a locked day.
    AttenRecord after;
    after.uid = 1;
    after.date = day("2026-03-10");
    db.storedAtten[1].insert(after.date, after);
    // A copy of the unlocked day with another date and the lock set, so the lock is what decides
    // between the two.
    AttenRecord locked = after;
    locked.date = day("2026-03-11");
    locked.lock = true;
    db.storedAtten[1].insert(locked.date, locked);
    PlanRecord plan;
    plan.uid = 1;
    plan.day = day("2026-03-12");
    plan.fond = hm(8);
    db.plans[1].insert(plan.day, plan);
    engine.calculateAll();
    // Clearing starts on the day after the end, 21 February; the trailing 1 is the fromPlan flag
    // as RecordingRepository writes it.
    const QString endCall = QStringLiteral("%1 1").arg(day("2026-02-21"));
    QVERIFY(repo.overTimeCalls.contains(endCall));
    QVERIFY(!db.storedAtten[1].contains(after.date));
    QVERIFY(db.storedAtten[1].contains(locked.date));
    QVERIFY(!db.plans[1].contains(plan.day));
}

void TestKalvetEngine::displayOnlyBreakNeverDisplacesRealRecord()
{
    MockDB db;
    baseStore(db, "2026-03-01");
    db.groupTable[1].days = 0x7C;
    // The break falls due after six hours, 08:00 + 6 h = 14:00, which is the very second the visit
    // starts. The visit lasts 1200 seconds, less than the 1800 of the break.
    firstShift(db).break_auto = hm(6);
    firstShift(db).break_len = 1800;
    // A doctor's visit starts exactly where the display-only break would be shown (shorter than
    // the break, it keeps the work one stretch).
    in(db, "2026-03-02 08:00");
    out(db, "2026-03-02 14:00", Doctor);
    in(db, "2026-03-02 14:20", Doctor);
    out(db, "2026-03-02 17:00");
    KalvetSettings settings;
    settings.viewBreakInterval = true;
    run(db, "2026-03-31", settings);
    bool doctorKept = false;
    // The flag is set anew for each record starting at 14:00, so a break stored after the visit
    // with the same start would turn it back to false.
    for (const AttenDataRecord &a : db.storedAttenData.value(1))
        if (a.from == quint32(at("2026-03-02 14:00")))
            doctorKept = a.iid == Doctor && a.duration == 1200;
    QVERIFY(doctorKept);
    const AttenRecord r = db.storedAtten.value(1).value(day("2026-03-02"));
    // The break is still counted in full, 1800 seconds, while the day's text keeps the visit with
    // its own 20 minutes.
    QCOMPARE(r.lunch, 1800u);
    QVERIFY2(r.inters.contains(QStringLiteral("[L 00:20]")), qPrintable(r.inters));
}

// The end is the last day of a month and today's month counts as the first: from 15 March one
// month gives 31 March and two give 30 April.
void TestKalvetEngine::calculationEnd_data()
{
    QTest::addColumn<QString>("today");
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("end");
    QTest::newRow("current month") << "2026-03-15" << 1 << "2026-03-31";
    QTest::newRow("two months") << "2026-03-15" << 2 << "2026-04-30";
    QTest::newRow("year end") << "2026-12-01" << 1 << "2026-12-31";
}

void TestKalvetEngine::calculationEnd()
{
    QFETCH(QString, today);
    QFETCH(int, months);
    QFETCH(QString, end);
    QCOMPARE(Kalvet::calculationEndFor(day(today), quint8(months)), day(end));
}

// addAdr() returns the index of the record in adrList, and through it the checks read what was
// really stored. A duration of 0 stands for an open record, the fallback for lengths that cannot
// be right.
void TestKalvetEngine::addAdr()
{
    MockDB db;
    baseStore(db, "2026-03-01");
    MemoryCalcRepository repo(&db);
    std::unique_ptr<PersonCalcContext> ctx(makeContext(db, repo));
    const qint64 noon = at("2026-03-02 12:00");

    // Negative on an empty list: stored open.
    QCOMPARE(ctx->adrList.at(ctx->addAdr(1, Work, noon, -5, 0))->duration, 0);
    // Longer than the day: open; on the 25-hour day of the autumn change it is kept.
    QCOMPARE(ctx->adrList.at(ctx->addAdr(1, Work, noon + 3600, 90000, 0))->duration, 0);
    // In a time zone with the autumn change this day has 25 hours, that is 90000 seconds, so the
    // length refused above is valid here. Elsewhere the day is shorter and the check is left out.
    const qint64 autumn = at("2026-10-25 00:00");
    if (dayLengthOf(autumn) == 90000)
        QCOMPARE(ctx->adrList.at(ctx->addAdr(1, Doctor, autumn, 90000, 0))->duration, 90000);
    ctx->adrList.clear();

    // The same interval twice: the second is stored open.
    ctx->addAdr(1, Work, noon, 600, 0);
    QCOMPARE(ctx->adrList.at(ctx->addAdr(1, Work, noon, 600, 0))->duration, 0);

    // Starting inside the previous one cuts it, or moves behind it when that one rounds.
    qDeleteAll(ctx->adrList);
    // qDeleteAll() frees the records but leaves their pointers in the list, so clear() has to
    // follow before the next addAdr() looks at the previous record.
    ctx->adrList.clear();
    ctx->addAdr(1, Work, noon, 3600, 0);
    ctx->addAdr(1, Doctor, noon + 1800, 600, 0);
    // The visit begins 1800 seconds into the work, so the work is cut from 3600 to 1800 and the
    // visit keeps its start.
    QCOMPARE(ctx->adrList.at(0)->duration, 1800);
    QCOMPARE(ctx->adrList.at(1)->from, quint32(noon + 1800));

    // With a rounding step the earlier record may not be cut. The visit keeps its 1200 seconds,
    // and the work moves from noon + 600 to noon + 1200 while its length drops from 3600 to 2400.
    ctx->interruptAttributes[Doctor].round = 900;
    qDeleteAll(ctx->adrList);
    ctx->adrList.clear();
    ctx->addAdr(1, Doctor, noon, 1200, 0);
    const int moved = ctx->addAdr(1, Work, noon + 600, 3600, 0);
    QCOMPARE(ctx->adrList.at(0)->duration, 1200);
    QCOMPARE(ctx->adrList.at(moved)->from, quint32(noon + 1200));
    QCOMPARE(ctx->adrList.at(moved)->duration, 2400);
}

// Doctor is rounded up to steps of 900: 3601 seconds become 4500, and the 899 added are kept in
// rounded. Vacation is counted in half days of four hours: five hours are one unit and a rest,
// which gives eight hours when the rest goes up and four when it goes down. Less than one unit
// still counts as one.
void TestKalvetEngine::foldRoundingAndVacationUnits_data()
{
    QTest::addColumn<int>("iid");
    QTest::addColumn<int>("annual");
    QTest::addColumn<int>("annualRest");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("counted");
    QTest::addColumn<int>("rounded");
    QTest::newRow("rounded up") << int(Doctor) << 0 << 0 << 3601 << 4500 << 899;
    QTest::newRow("whole step") << int(Doctor) << 0 << 0 << 3600 << 3600 << 0;
    QTest::newRow("half days up to the day") << int(Vacation) << 1 << 0 << 5 * 3600 << 8 * 3600 << 0;
    QTest::newRow("half days, rest down") << int(Vacation) << 1 << 2 << 5 * 3600 << 4 * 3600 << 0;
    QTest::newRow("below one unit") << int(Vacation) << 1 << 0 << 3600 << 4 * 3600 << 0;
}

void TestKalvetEngine::foldRoundingAndVacationUnits()
{
    QFETCH(int, iid);
    QFETCH(int, annual);
    QFETCH(int, annualRest);
    QFETCH(int, duration);
    QFETCH(int, counted);
    QFETCH(int, rounded);
    MockDB db;
    baseStore(db, "2026-03-01");
    // Set in the store first, as makeContext() takes the types from there.
    db.interTable[Doctor].round = 900;
    db.groupTable[1].annual = quint8(annual);
    db.groupTable[1].annual_rest = quint8(annualRest);
    MemoryCalcRepository repo(&db);
    std::unique_ptr<PersonCalcContext> ctx(makeContext(db, repo));
    const quint32 d = day("2026-03-02");
    ctx->fillPlans({}, d, d);
    // A reference into the context, so the sums made by the fold can be read from it afterwards.
    AttenRecord &R = ctx->dayRecord(d);
    const int i = ctx->addAdr(1, quint32(iid), d + hm(8), duration, 0);
    ctx->foldAdrIntoDay(*ctx->adrList[i], R, true, false);
    QCOMPARE(int(R.total), counted);
    // For vacation this stays 0 although the counted time differs from the duration; the unit rule
    // does not use this field.
    QCOMPARE(ctx->adrList[i]->rounded, rounded);
    QCOMPARE(int(R.saldoTime), counted);
}

// Eight hours from 22:00 pass midnight, so two belong to the first day and six to the next. A
// single fold, called for the first day, has to fill both.
void TestKalvetEngine::splitAtMidnight()
{
    MockDB db;
    baseStore(db, "2026-03-01");
    db.groupTable[1].worked = 2;
    MemoryCalcRepository repo(&db);
    std::unique_ptr<PersonCalcContext> ctx(makeContext(db, repo));
    const quint32 d = day("2026-03-02");
    const quint32 next = day("2026-03-03");
    const int i = ctx->addAdr(1, Work, at("2026-03-02 22:00"), hm(8), 0);
    ctx->foldAdrIntoDay(*ctx->adrList[i], ctx->dayRecord(d), true, false);
    const AttenRecord first = ctx->attenRecords.value(d);
    // The fold has to create this record itself. Were it absent, value() would return an empty one
    // and the check for six hours would fail.
    const AttenRecord second = ctx->attenRecords.value(next);
    QCOMPARE(first.work, hm(2));
    QCOMPARE(second.work, hm(6));
    // The masks look at single bits and let others be set: 0x80 is expected on both days, 0x02 on
    // the second as well.
    QCOMPARE(first.flags & 0x80, 0x80);
    QCOMPARE(second.flags & 0x82, 0x82);
}

void TestKalvetEngine::recogniseShift()
{
    MockDB db;
    baseStore(db, "2026-03-01");
    GroupRecord &g = db.groupTable[1];
    g.shifts = 3;
    ShiftRecord morning = g.shiftRecords.value("1_0");
    morning.fixed_entry = hm(6);
    morning.fixed_leave = hm(14);
    ShiftRecord afternoon = morning;
    afternoon.shift = 2;
    afternoon.fixed_entry = hm(14);
    afternoon.fixed_leave = hm(22);
    // The night shift leaves at a smaller time of day than it enters, 22:00 to 06:00, so it
    // reaches into the next day.
    ShiftRecord night = morning;
    night.shift = 3;
    night.fixed_entry = hm(22);
    night.fixed_leave = hm(6);
    g.shiftRecords = {{"1_0", morning}, {"2_0", afternoon}, {"3_0", night}};
    MemoryCalcRepository repo(&db);
    std::unique_ptr<PersonCalcContext> ctx(makeContext(db, repo));
    // Fills the candidates for the day, which recogniseShift() chooses from; without this call the
    // list would be empty.
    ctx->refreshShiftCandidates(day("2026-03-02"), 0);
    QCOMPARE(ctx->dayShiftCandidates.size(), 3);
    // The nearest shift wins: 13:40 to 22:05 is 20 and 5 minutes off the afternoon's 14:00 to
    // 22:00.
    QCOMPARE(int(ctx->recogniseShift(hm(13, 40), hm(22, 5), false, 86400)), 2);
    QCOMPARE(int(ctx->recogniseShift(hm(5, 50), hm(14, 10), false, 86400)), 1);
    QCOMPARE(int(ctx->recogniseShift(hm(21, 50), hm(6, 10), false, 86400)), 3);
    // Entry and leave at the same time match no shift and give 0.
    QCOMPARE(int(ctx->recogniseShift(hm(8), hm(8), false, 86400)), 0);
    ctx->dayShiftCandidates.clear();
    // With no candidates at all the answer is shift 1, not 0.
    QCOMPARE(int(ctx->recogniseShift(hm(8), hm(16), false, 86400)), 1);
}

// Each period has a level: 0 leaves the balance alone, 1 clears a positive one and 2 a negative
// one too. It takes effect on the first day of the period, such as a Monday for the week.
void TestKalvetEngine::annulOvertime_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("week");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("quarter");
    QTest::addColumn<int>("yearly");
    QTest::addColumn<int>("gid");
    QTest::addColumn<int>("balance");
    QTest::addColumn<int>("after");
    QTest::newRow("month, positive") << "2026-04-01" << 0 << 1 << 0 << 0 << 1 << 600 << 0;
    QTest::newRow("month level 1 keeps negative") << "2026-04-01" << 0 << 1 << 0 << 0 << 1 << -600 << -600;
    QTest::newRow("month level 2 clears negative") << "2026-04-01" << 0 << 2 << 0 << 0 << 1 << -600 << 0;
    QTest::newRow("monday, week 2") << "2026-03-09" << 2 << 0 << 0 << 0 << 1 << -600 << 0;
    QTest::newRow("monday, week 1") << "2026-03-09" << 1 << 0 << 0 << 0 << 1 << -600 << -600;
    QTest::newRow("new year, yearly") << "2027-01-01" << 0 << 0 << 0 << 1 << 1 << 600 << 0;
    // 1 January begins a quarter as well as a year, so either setting alone clears the balance.
    QTest::newRow("new year, quarter") << "2027-01-01" << 0 << 0 << 1 << 0 << 1 << 600 << 0;
    // 11 March is a Wednesday inside its month and quarter, so even level 2 everywhere changes
    // nothing.
    QTest::newRow("mid month") << "2026-03-11" << 2 << 2 << 2 << 2 << 1 << 600 << 600;
    // With gid 0 the balance is cleared although no period is set, and a negative one too.
    QTest::newRow("no group") << "2026-04-01" << 0 << 0 << 0 << 0 << 0 << -600 << 0;
}

void TestKalvetEngine::annulOvertime()
{
    QFETCH(QString, date);
    QFETCH(int, week);
    QFETCH(int, month);
    QFETCH(int, quarter);
    QFETCH(int, yearly);
    QFETCH(int, gid);
    QFETCH(int, balance);
    QFETCH(int, after);
    PersonCalcContext ctx;
    ctx.group.gid = quint32(gid);
    ctx.group.week = quint8(week);
    ctx.group.month = quint8(month);
    ctx.group.quarter = quint8(quarter);
    ctx.group.annulYearly = quint8(yearly);
    ctx.runningSaldo = balance;
    AttenRecord r;
    r.date = day(date);
    // Without an engine run nothing fills the day of the month and of the week, so they are
    // derived from the date by hand.
    r.dom = quint8(QDate::fromString(date, Qt::ISODate).day());
    r.dow = quint8(QDate::fromString(date, Qt::ISODate).dayOfWeek());
    AnnulOvertimePostprocessor().process(r, ctx);
    QCOMPARE(ctx.runningSaldo, after);
}

QTEST_MAIN(TestKalvetEngine)
#include "tst_kalvet_engine.moc"
