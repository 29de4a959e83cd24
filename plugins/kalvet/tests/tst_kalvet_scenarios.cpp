/*
 * Runs the Kalvet calculation on named scenarios and compares what ends up in a MockDB with
 * figures written out by hand. A scenario is a Builder, a function that fills a Setup with a
 * store, a date for today and settings; run() then calculates, and the tests read `storedAtten`
 * for the days and `storedAttenData` for the intervals. Two tests check fixed values, the others
 * compare two ways to one result or sum up several nights. Entry and leave are clock times in
 * seconds, and a leave after midnight goes on past 86400: 108000 is 06:00 on the next day.
 */
#include "scenarios.h"

#include <QtTest>

using namespace Scenario;

// Lets a Builder be held in a QVariant, which the columns of type Builder and their QFETCH rely
// on. The macro has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(Scenario::Builder)


class TestKalvetScenarios : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row, so the two names have to change together.
    void dayRecords_data();
    void dayRecords();
    void attendanceRecords_data();
    void attendanceRecords();
    void recalculationFromLaterDay_data();
    void recalculationFromLaterDay();
    void nightIsWorkedTime_data();
    void nightIsWorkedTime();
    void plannedShiftEndsItsDayAsRecognised_data();
    void plannedShiftEndsItsDayAsRecognised();
};

// A row gives a scenario, a day in it and just the fields that matter there. `saldo` runs on from
// day to day, so a row for a later day also depends on the days before it in the scenario.
void TestKalvetScenarios::dayRecords_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("inters"); // "*" = not checked

    // 07:55-16:05 on an 08:00-16:00 plan: 5 min unrecognised before the plan, 8:05 of work.
    QTest::newRow("plain day") << "plain" << "2026-03-02"
                               << "fond=28800 entry=28800 leave=57900 total=29400 work=29100 lunch=0 diff=300 "
                                  "saldo=300 ok=1 vouchers=1 freeDay=0"
                               << "[! 00:05] ";
    // The day's entry and leave are clock times, on either side of the change.
    QTest::newRow("spring change, arrival before it") << "clock changes" << "2026-03-29" << "entry=5400 leave=32400" << "*";
    // 28500 is 07:55 and 57900 is 16:05: the next day's clock times keep no trace of the moved
    // hour.
    QTest::newRow("day after the spring change") << "clock changes" << "2026-03-30" << "entry=28500 leave=57900" << "*";
    // The sums are those of the plain day, 8:10 present and 8:05 worked, although this date is an
    // hour shorter.
    QTest::newRow("planned day of the spring change") << "planned day of a clock change" << "2026-03-29"
                                                      << "fond=28800 entry=28800 total=29400 work=29100 diff=300" << "*";
    // 9000 is 02:30 and 32400 is 09:00 on the clock. With the extra hour 09:00 comes ten hours
    // after midnight, so counting elapsed seconds would give 36000 instead.
    QTest::newRow("autumn change, arrival before it") << "clock changes" << "2026-10-25" << "entry=9000 leave=32400" << "*";
    // The whole fund is missing, and the balance goes on from the 300 of the day before: 300 -
    // 28800 = -28500.
    QTest::newRow("day without passages") << "plain" << "2026-03-03"
                                          << "fond=28800 entry=0 leave=0 total=0 work=0 diff=-28800 saldo=-28500 ok=0 vouchers=0"
                                          << "";
    // Tuesday to Friday are missed: 300 - 4 x 28800 = -114900. The free day adds nothing and
    // passes the balance on; `expFund` still holds 28800 while `fond` is 0.
    QTest::newRow("weekend after missing days") << "plain" << "2026-03-07"
                                                 << "fond=0 freeDay=1 diff=0 saldo=-114900 ok=1 expFund=28800" << "";
    // 08:00-17:30 is 9:30 of work, 1:30 over the fund.
    QTest::newRow("overtime") << "overtime and early leave" << "2026-03-02"
                              << "entry=28800 leave=63000 total=34200 work=34200 diff=5400 saldo=5400 ok=1" << "";
    // Leaving at 14:00 gives 6 h, two short of the fund. 5400 - 7200 = -1800 shows that the
    // overtime of the day before is carried over.
    QTest::newRow("early leave") << "overtime and early leave" << "2026-03-03"
                                 << "entry=28800 leave=50400 total=21600 work=21600 diff=-7200 saldo=-1800 ok=1" << "";
    // An arrival at 08:05 counts as work from 08:15. The ten minutes stay in `total` (27900 + 600
    // = 28500) but not in `work`, so the day is 15 minutes short, not 5.
    QTest::newRow("rounding") << "entry rounding" << "2026-03-02"
                              << "entry=29700 leave=57600 total=28500 work=27900 diff=-900 saldo=-900" << "[~ 00:10] ";
    // The figures are those of the rounding row; the mark in `inters` is what tells a penalty from
    // a rounding.
    QTest::newRow("penalty") << "entry penalty" << "2026-03-02"
                             << "entry=29700 leave=57600 total=28500 work=27900 diff=-900" << "[!! 00:10] ";
    // `total` is 28800 of work, 300 adjusted and 120 unrecognised. Neither of the two small parts
    // is work, so `diff` stays 0 and the entry is 08:00.
    QTest::newRow("adjustment") << "entry adjustment" << "2026-03-02"
                                << "entry=28800 leave=57600 total=29220 work=28800 diff=0 ok=1"
                                << "[! 00:02] [-> 00:05] ";
    // The 40 minutes add to `total` (28800 + 2400 = 31200) but not to `work`. Being over the
    // limit, they turn `ok` to 2.
    QTest::newRow("unrecognised over the limit") << "unrecognised time" << "2026-03-02"
                                                 << "entry=28800 total=31200 work=28800 diff=0 ok=2" << "[! 00:40] ";
    // 08:00-16:30 is 8:30 present; the 30 minutes of lunch count in `total` and `lunch`, not in
    // `work`.
    QTest::newRow("lunch passages") << "lunch passages" << "2026-03-02"
                                    << "entry=28800 leave=59400 total=30600 work=28800 lunch=1800 diff=0 ok=1"
                                    << "[O 00:30] ";
    // The result matches the row with lunch passages: 8:30 present, 30 minutes of it taken as the
    // break.
    QTest::newRow("automatic break") << "automatic break" << "2026-03-02"
                                     << "total=30600 work=28800 lunch=1800 diff=0 saldo=0" << "[O 00:30] ";
    // Six hours of work exactly get no break. The threshold has to be passed, not just reached, or
    // this day would lose 30 minutes more.
    QTest::newRow("no break at the threshold") << "automatic break" << "2026-03-03"
                                               << "total=21600 work=21600 lunch=0 diff=-7200 saldo=-7200" << "";
    // The hour from 07:00 to 08:00 counts as work here, where a fixed plan from 08:00 leaves early
    // minutes unrecognised.
    QTest::newRow("flexible overtime") << "flexible time" << "2026-03-02"
                                       << "entry=25200 leave=57600 work=32400 diff=3600 saldo=3600 ok=1" << "";
    // 7 h of work give -3600, which cancels the +3600 of the day before. `ok` stays 1 although the
    // day is short.
    QTest::newRow("flexible balance") << "flexible time" << "2026-03-03"
                                      << "entry=25200 leave=50400 work=25200 diff=-3600 saldo=0 ok=1" << "";
    // With a fund of 0, a holiday without passages brings no minus.
    QTest::newRow("holiday") << "free day and holiday" << "2026-03-04"
                             << "hid=7 freeDay=1 fond=0 total=0 diff=0 ok=1" << "";
    // The fund is 0, so the 4 h from 08:00 to 12:00 are overtime in full, and `ok` is 2 where a
    // plain day has 1.
    QTest::newRow("work on a free day") << "free day and holiday" << "2026-03-07"
                                        << "freeDay=1 fond=0 entry=28800 leave=43200 work=14400 diff=14400 ok=2" << "";
    // The whole shift is booked on the day it starts. `total` is 8 h of work plus 10 unrecognised
    // minutes, which leaves `diff` at 0.
    QTest::newRow("night shift") << "night shift" << "2026-03-02"
                                 << "entry=79200 leave=108000 total=29400 work=28800 night=28800 diff=0 saldo=0 ok=1"
                                 << "[! 00:10] "; // the 06:00-06:05 part is the shift's too
    // Of 9:30 worked, 1:30 is night. It is booked on the day of the work, and the next row checks
    // that 3 March gets none of it.
    QTest::newRow("evening work, night on its day") << "night on the day finished" << "2026-03-02"
                                                     << "work=34200 night=5400 flags=0" << "*";
    QTest::newRow("no night the day after") << "night on the day finished" << "2026-03-03"
                                            << "work=0 night=0" << "*";
    // 7140 is 1:59: work and night both stop at 23:59, and the row after this one checks that
    // nothing spills over to 3 March.
    QTest::newRow("night up to a flexible leave of 23:59") << "night past a flexible leave of 23:59" << "2026-03-02"
                                                           << "work=7140 night=7140" << "*";
    QTest::newRow("no night after a flexible leave of 23:59") << "night past a flexible leave of 23:59"
                                                              << "2026-03-03" << "work=0 night=0" << "*";
    // Work and night of one shift part here: the 8 h of work stay on 2 March, where the shift
    // begins, and the next row finds its 8 h of night on 3 March.
    QTest::newRow("night shift, night on the next day") << "night shift on the day finished" << "2026-03-02"
                                                        << "work=28800 night=0" << "*";
    QTest::newRow("night shift's night on its last day") << "night shift on the day finished" << "2026-03-03"
                                                         << "night=28800" << "*";
    // The inserted break is no night work; the break and the hour after the planned end are the
    // shift's, listed on the day it is booked on.
    QTest::newRow("night shift over the month's end")
        << "night shift over the month's end" << "2026-11-30"
        << "entry=79200 leave=108000 total=32400 work=27000 night=27000 lunch=1800 diff=-1800 ok=2"
        << "[O 00:30] [! 01:00] ";
    // The hours after midnight are booked on 30 November and must not count again here, so the
    // full fund of this day is missing.
    QTest::newRow("day after a night shift") << "night shift over the month's end" << "2026-12-01"
                                             << "total=0 work=0 night=0 lunch=0 diff=-28800 ok=0" << "";
    // Seven hours of work and the visit of one hour make up the eight hours of the shift.
    QTest::newRow("night of another group's shift, visit at its end")
        << "planned night of another group's shift" << "2026-03-02" << "work=25200" << "[L 01:00] ";
    QTest::newRow("night of another group's shift, the next night")
        << "planned night of another group's shift" << "2026-03-03" << "work=28800 total=28800" << "";
    // The unrecognised hour on Sunday is the shift's; not worked, it is no night work either.
    QTest::newRow("clocks put back") << "clocks put back" << "2026-10-24"
                                     << "leave=104400 total=32400 work=28800 night=28800 diff=0 saldo=-86400 ok=2"
                                     << "[! 01:00] ";
    // In nominal hours the night has 8 h in all: 7 h worked and one unrecognised. The missing hour
    // takes the balance from -86400 to -90000.
    QTest::newRow("clocks put back, nominal") << "clocks put back, nominal hours" << "2026-10-24"
                                              << "leave=104400 total=28800 work=25200 night=25200 diff=-3600 saldo=-90000"
                                              << "*";
    // Four rows follow one balance past a locked day: 3600, then 3600 + 1200 = 4800 on the locked
    // day, the same 4800 over the free day, and 4800 - 28800 = -24000 on the 9th.
    QTest::newRow("before a locked day") << "locked day" << "2026-03-02" << "work=32400 diff=3600 saldo=3600" << "*";
    QTest::newRow("locked day untouched") << "locked day" << "2026-03-03"
                                          << "lock=1 total=30000 work=30000 diff=1200 saldo=4800" << "*";
    QTest::newRow("after a locked day") << "locked day" << "2026-03-04" << "freeDay=1 diff=0 saldo=4800" << "*";
    QTest::newRow("balance continues") << "locked day" << "2026-03-09" << "diff=-28800 saldo=-24000" << "*";
    // Of the absence from 11:50 to 12:45 only 12:00-12:30 is a break; the 10 minutes before it and
    // the 15 after it are unrecognised. Work is 13800 + 11700 = 25500, which is 55 minutes below
    // the fund.
    QTest::newRow("break window") << "break window" << "2026-03-02"
                                  << "entry=28800 leave=57600 work=25500 lunch=1800 diff=-3300 ok=1"
                                  << "[O 00:30] [! 00:25] ";
    // The visit of 2 h fills up the fund without being work: 6 h of work, yet `diff` is 0.
    QTest::newRow("doctor before work") << "doctor before work" << "2026-03-02"
                                        << "entry=28800 leave=57600 work=21600 diff=0 ok=1" << "[L 02:00] ";
    // The 15 minutes of breaks come off the work: 28800 - 900 = 27900.
    QTest::newRow("counted breaks") << "counted breaks" << "2026-03-02" << "work=27900 diff=-900 ok=1"
                                    << "[K 00:15-3x] ";
    // The vacation covers the fund, so `diff` is 0 with no work at all.
    QTest::newRow("manual vacation") << "manual records" << "2026-03-02"
                                     << "total=28800 work=0 diff=0 ok=1" << "M [D 08:00] ";
    QTest::newRow("manual work") << "manual records" << "2026-03-03"
                                 << "entry=32400 leave=61200 total=28800 work=28800 diff=0 ok=1" << "M ";
    // Four hours of work up to 12:00 and four of vacation make up the fund. The days that follow
    // have no work and take the full 8 h from the same vacation.
    QTest::newRow("vacation from midday") << "continuing vacation" << "2026-03-02"
                                          << "entry=28800 leave=43200 total=28800 work=14400 diff=0 ok=1"
                                          << "[D 04:00] ";
    QTest::newRow("vacation day filled") << "continuing vacation" << "2026-03-03"
                                         << "total=28800 work=0 diff=0 ok=1" << "[D 08:00] ";
    QTest::newRow("second vacation day") << "continuing vacation" << "2026-03-04"
                                         << "total=28800 work=0 diff=0" << "[D 08:00] ";
    QTest::newRow("back at work") << "continuing vacation" << "2026-03-05"
                                  << "entry=28800 leave=57600 total=28800 work=28800 diff=0 saldo=0" << "";
    // A break record entered over the night's work overlaps it: the day is to be reviewed, and
    // its night is no more than its work.
    QTest::newRow("night with a break record over its work") << "night, break entered as a row" << "2024-02-05"
                                                             << "total=30600 work=28800 night=28800 lunch=1800 ok=2 flags=64"
                                                             << "M [O 00:30] ";
    // Whole-day rows from 00:00: each on its own day, working day or not.
    QTest::newRow("row from midnight, a Thursday") << "whole-day rows from midnight" << "2024-02-01"
                                                   << "total=28800 work=0 diff=0 ok=1" << "M [PN 08:00] ";
    QTest::newRow("row from midnight, the Friday after") << "whole-day rows from midnight" << "2024-02-02"
                                                         << "total=28800 work=0 diff=0 ok=1" << "M [PN 08:00] ";
    // The Saturday lists the hours in `total` as the working days do, but having no fund to cover,
    // it keeps `diff` at 0.
    QTest::newRow("row from midnight, a Saturday") << "whole-day rows from midnight" << "2024-02-03"
                                                   << "total=28800 freeDay=1 diff=0" << "M [PN 08:00] ";
    QTest::newRow("row from midnight, the last one") << "whole-day rows from midnight" << "2024-02-09"
                                                     << "total=28800 diff=0 ok=1" << "M [PN 08:00] ";
    // ... unless the day before has a night shift that runs past that midnight.
    QTest::newRow("row from midnight inside a night shift") << "night, row from midnight" << "2024-02-05"
                                                            << "work=27000 night=27000 lunch=1800" << "M [O 00:30] [L 01:00] ";
    // Work, night and lunch equal those of the night before, so the row entered at midnight took
    // nothing away from that shift.
    QTest::newRow("the next night without it") << "night, row from midnight" << "2024-02-06"
                                                << "work=27000 night=27000 lunch=1800" << "[O 00:30] ";
    // Sick leave continuing from a departure at midnight, running over free days: the working
    // days hold it, the weekend and the holiday take no hours (as whole-day entries of those days
    // take none), whether the person is back or the leave runs on to today.
    for (const char *scenario : {"sick leave from midnight, back", "sick leave from midnight, not back"}) {
        // Friday to Monday have to come out alike in both scenarios. They differ on Tuesday, which
        // the two rows after the loop check.
        const QByteArray name(scenario);
        QTest::newRow((name + ", Friday").constData()) << scenario << "2026-03-06" << "total=28800 work=0 diff=0" << "[PN 08:00] ";
        QTest::newRow((name + ", Saturday").constData()) << scenario << "2026-03-07" << "freeDay=1 total=0 diff=0" << "";
        QTest::newRow((name + ", Sunday").constData()) << scenario << "2026-03-08" << "freeDay=1 total=0 diff=0" << "";
        QTest::newRow((name + ", the holiday").constData()) << scenario << "2026-03-09" << "hid=9 freeDay=1 total=0 diff=0" << "";
    }
    QTest::newRow("sick leave from midnight, back on Tuesday") << "sick leave from midnight, back" << "2026-03-10"
                                                               << "total=28800 work=28800 diff=0" << "";
    QTest::newRow("sick leave from midnight, Tuesday still on it") << "sick leave from midnight, not back"
                                                                   << "2026-03-10" << "total=28800 work=0 diff=0"
                                                                   << "[PN 08:00] ";
    // Passages from the very start of a whole-day vacation entered by hand: the work is no
    // correction of the vacation, both stand as when the work starts later (the vacation moves
    // off the second the work took).
    QTest::newRow("work from the start of a vacation") << "work inside a vacation from its start" << "2024-02-20"
                                                       << "entry=28800 leave=30600 total=30600 work=1800 diff=1800 ok=2"
                                                       << "M [D 08:00] ";
    // Starting later, both intervals stand: the day is to be reviewed.
    QTest::newRow("work inside a vacation") << "work inside a vacation" << "2024-02-20"
                                            << "total=30600 work=1800 diff=1800 ok=2 flags=64" << "M [D 08:00] ";
    // A business trip belongs to the day it left on and keeps its whole length, back the same
    // evening (13:00-20:00) or after midnight (13:00-01:00); of it after the planned end, work up
    // to the day's limit of 12 hours. The minute after the return is not accepted.
    QTest::newRow("business trip back the same day") << "business trip back the same day" << "2024-12-16"
                                                     << "entry=28800 leave=57600 total=43260 work=43200 diff=14400 ok=2"
                                                     << "[SLC 07:00] [! 00:01] ";
    // The trip of 12 h is listed whole. Together with the 5 h before it that would make 17 h, but
    // work stops at the limit of 43200, so `diff` is 43200 - 28800 = 14400 and `total` is the
    // limit plus the unaccepted minute.
    QTest::newRow("business trip over midnight") << "business trip over midnight" << "2024-12-16"
                                                 << "entry=28800 leave=57600 total=43260 work=43200 diff=14400 ok=2"
                                                 << "[SLC 12:00] [! 00:01] ";
    // The trip's hour after midnight stays with the 16th; this day has nothing and misses its
    // whole fund.
    QTest::newRow("the day after a business trip") << "business trip over midnight" << "2024-12-17"
                                                   << "entry=0 total=0 work=0 diff=-28800" << "";
    // Without a shift to end the day, `leave` is 90060, one minute past 01:00 of the next day,
    // where the rows with a shift have 16:00. `ok` is 1 here, not 2.
    QTest::newRow("business trip over midnight, no shifts") << "business trip over midnight, no shifts"
                                                            << "2024-12-16"
                                                            << "entry=28800 leave=90060 total=43260 work=43200 diff=14400 ok=1"
                                                            << "[SLC 12:00] [! 00:01] ";
    QTest::newRow("the day after a business trip, no shifts") << "business trip over midnight, no shifts"
                                                              << "2024-12-17" << "entry=0 total=0 work=0" << "";
    // 20 December 2024 is a Friday, so the hour after midnight falls on a Saturday. It still
    // belongs to the Friday, and the next row checks that the free day stays empty.
    QTest::newRow("business trip over midnight onto a free day") << "business trip over midnight onto a free day"
                                                                 << "2024-12-20"
                                                                 << "entry=28800 leave=57600 total=43260 work=43200 diff=14400 ok=2"
                                                                 << "[SLC 12:00] [! 00:01] ";
    QTest::newRow("the free day after a business trip") << "business trip over midnight onto a free day"
                                                        << "2024-12-21" << "freeDay=1 entry=0 total=0 work=0 diff=0" << "";
    // The groups plan: the month's first days take the month's group (10:00-18:00).
    QTest::newRow("the last day before a planned group") << "planned group from a month starting on a holiday"
                                                         << "2026-10-30" << "entry=28800 leave=57600 work=28800 diff=0 ok=1" << "";
    // The holiday has no fund of its own, yet `expFund` is 28800.
    QTest::newRow("holiday starting a planned group") << "planned group from a month starting on a holiday"
                                                      << "2026-11-01" << "hid=7 freeDay=1 fond=0 expFund=28800" << "";
    // 36000 is 10:00 and 64800 is 18:00, so the planned group's hours are in force on the first
    // working day, not the 08:00-16:00 that the row for 30 October shows.
    QTest::newRow("first working day of a planned group") << "planned group from a month starting on a holiday"
                                                          << "2026-11-02"
                                                          << "fond=28800 entry=36000 leave=64800 work=28800 diff=0 ok=1" << "";
    // The figures equal those of the row before: it makes no difference here whose group the plan
    // names.
    QTest::newRow("first working day of another's planned group")
        << "another's group planned from a month starting on a holiday" << "2026-11-02"
                                                          << "fond=28800 entry=36000 leave=64800 work=28800 diff=0 ok=1" << "";
    // With no holiday in front, the planned hours have to apply on the very first day of the
    // month.
    QTest::newRow("planned group from a working day") << "planned group from a month starting on a working day"
                                                      << "2026-10-01"
                                                      << "fond=28800 entry=36000 leave=64800 work=28800 diff=0 ok=1" << "";
    QTest::newRow("another's group planned from a working day")
        << "another's group planned from a month starting on a working day" << "2026-10-01"
                                                      << "fond=28800 entry=36000 leave=64800 work=28800 diff=0 ok=1" << "";
    // A day without passages shows that the plan holds beyond the 1st: it has its fund, and misses
    // all of it.
    QTest::newRow("later day of a planned group") << "planned group from a month starting on a working day"
                                                  << "2026-10-02" << "fond=28800 expFund=28800 work=0 diff=-28800" << "";
}

void TestKalvetScenarios::dayRecords()
{
    QFETCH(QString, scenario);
    QFETCH(QString, date);
    QFETCH(QString, expected);
    QFETCH(QString, inters);
    // The table is built once and shared by the rows. What a row changes lives in its own Setup.
    static const QHash<QString, Builder> all = builders();
    QVERIFY(all.contains(scenario));
    Setup s;
    all.value(scenario)(s);
    run(s.db, s.today, s.settings);
    const QMap<quint32, AttenRecord> &days = s.db.storedAtten[1];
    // This has to come before the lookup: value() returns a default record for a missing day, and
    // a row that expects zeros might then pass.
    QVERIFY2(days.contains(day(date)), "day record not written");
    const AttenRecord r = days.value(day(date));
    const QStringList wrong = mismatches(r, expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    // An empty string is a real expectation, a day with nothing listed; "*" alone skips the check.
    if (inters != QLatin1String("*"))
        QCOMPARE(r.inters, inters);
    QCOMPARE(s.db.calcMarks.value(1), 0u); // the calculation mark is released
}

// For the day after, a time is written as "+" and the hours since midnight of the scenario day, so
// "+28:00" is 04:00. Within a row, start plus duration gives the next start, which helps when a
// row is changed: 07:55 plus 300 s is 08:00.
void TestKalvetScenarios::attendanceRecords_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QStringList>("expected"); // "HH:mm iid duration" from the scenario day, in start order
    QTest::addColumn<QString>("date");

    // The two durations add up to the `total` of this day in dayRecords_data: 300 + 29100 = 29400.
    QTest::newRow("plain day") << "plain" << QStringList{"07:55 1000 300", "08:00 1 29100"} << "2026-03-02";
    QTest::newRow("rounding") << "entry rounding" << QStringList{"08:05 1001 600", "08:15 1 27900"} << "2026-03-02";
    QTest::newRow("penalty") << "entry penalty" << QStringList{"08:05 1002 600", "08:15 1 27900"} << "2026-03-02";
    QTest::newRow("adjustment") << "entry adjustment"
                                << QStringList{"07:53 1003 300", "07:58 1000 120", "08:00 1 28800"} << "2026-03-02";
    // The break cuts the work in two: six hours up to 14:00, 30 minutes of break, then two hours
    // up to 16:30.
    QTest::newRow("break inserted") << "automatic break"
                                    << QStringList{"08:00 1 21600", "14:00 2 1800", "14:30 1 7200"} << "2026-03-02";
    // Counted from midnight of 30 November, 22:00 plus 6 h is 28:00. After the break, 28:30 plus
    // 1:30 reaches the planned end at 30:00, and the last hour is unrecognised.
    QTest::newRow("break inserted at night")
        << "night shift over the month's end"
        << QStringList{"22:00 1 21600", "+28:00 2 1800", "+28:30 1 5400", "+30:00 1000 3600"} << "2026-11-30";
    // Five hours after 22:00 the clocks go back, 27 hours after midnight, and the work is split
    // there. Three more hours lead to 30 elapsed hours, which is 05:00 on the clock; the last hour
    // is not accepted as work.
    QTest::newRow("work cut at the clock change")
        << "clocks put back" << QStringList{"22:00 1 18000", "+27:00 1 10800", "+30:00 1000 3600"} << "2026-10-24";
    QTest::newRow("break window") << "break window"
                                  << QStringList{"08:00 1 13800", "11:50 1000 600", "12:00 2 1800", "12:30 1000 900",
                                                 "12:45 1 11700"}
                                  << "2026-03-02";
    // One break is expected in spite of a second exit: 12:10 plus 1800 s is 12:40, and the work
    // then runs unbroken to 16:00.
    QTest::newRow("second lunch exit") << "second lunch exit"
                                       << QStringList{"08:00 1 15000", "12:10 2 1800", "12:40 1 12000"} << "2026-03-02";
    QTest::newRow("doctor before work") << "doctor before work" << QStringList{"08:00 10 7200", "10:00 1 21600"}
                                        << "2026-03-02";
    // The filled day has to hold one record of 8 h, not two halves split at noon.
    QTest::newRow("vacation filled around noon") << "continuing vacation" << QStringList{"08:00 3 28800"}
                                                 << "2026-03-03";
}

void TestKalvetScenarios::attendanceRecords()
{
    QFETCH(QString, scenario);
    QFETCH(QStringList, expected);
    QFETCH(QString, date);
    static const QHash<QString, Builder> all = builders();
    Setup s;
    all.value(scenario)(s);
    run(s.db, s.today, s.settings);
    const qint64 d = day(date);
    // The next midnight is asked for instead of adding 86400, because a day with a clock change is
    // an hour shorter or longer.
    const qint64 next = tsNextDayStart(d);
    QList<AttenDataRecord> adrs;
    // Records of the following 24 hours are taken only if the row expects a time with "+". Such a
    // row needs a scenario whose next day has no records of its own, since they would be picked up
    // as well.
    for (const AttenDataRecord &a : s.db.storedAttenData[1])
        if (qint64(a.from) >= d && qint64(a.from) < next + 86400 && (qint64(a.from) < next || expected.join(' ').contains('+')))
            adrs << a;
    // The rows are written in order of start, and the list comparison depends on it.
    std::sort(adrs.begin(), adrs.end(), [](const AttenDataRecord &a, const AttenDataRecord &b) { return a.from < b.from; });
    QStringList actual;
    for (const AttenDataRecord &a : adrs) {
        const qint64 offset = qint64(a.from) - d;
        // From 86400 on the label shows elapsed hours, so 100800 becomes "+28:00" whatever the
        // clocks did in between. Before that it is the local clock time.
        const QString time = offset >= 86400 ? QStringLiteral("+%1:%2").arg(offset / 3600, 2, 10, QLatin1Char('0')).arg((offset % 3600) / 60, 2, 10, QLatin1Char('0'))
                                             : QDateTime::fromSecsSinceEpoch(a.from).toString(QStringLiteral("hh:mm"));
        actual << QStringLiteral("%1 %2 %3").arg(time).arg(a.iid).arg(a.duration);
    }
    QCOMPARE(actual, expected);
}

namespace {

// What a calculation stores of a person: the day records and the attendance data records.
QStringList storedResult(const MockDB &db)
{
    // Lines of text let a failed QCOMPARE print the first day or interval that differs, with its
    // date.
    QStringList out;
    // `inters` is filled in last, because a later arg() would also replace any place markers found
    // in text already inserted.
    for (const AttenRecord &r : db.storedAtten.value(1))
        out << QStringLiteral("%1 fond=%2 entry=%3 leave=%4 total=%5 work=%6 lunch=%7 night=%8 diff=%9 saldo=%10 "
                              "ok=%11 flags=%12 shift=%13 vouchers=%14 freeDay=%15 wta=%16 inters=%17")
                   .arg(dateOf(r.date).toString(Qt::ISODate))
                   .arg(r.fond).arg(r.entry).arg(r.leave).arg(r.total).arg(r.work).arg(r.lunch).arg(r.night)
                   .arg(r.diff).arg(r.saldo).arg(r.ok).arg(r.flags).arg(r.shift).arg(r.vouchers).arg(r.freeDay)
                   .arg(r.wta).arg(r.inters);
    for (const AttenDataRecord &a : db.storedAttenData.value(1))
        out << QStringLiteral("adr %1 %2 %3").arg(QDateTime::fromSecsSinceEpoch(a.from).toString(Qt::ISODate))
                   .arg(a.iid).arg(a.duration);
    return out;
}

// A night group: 22:00-06:00 with a break inserted after six hours, people from `begin`.
void nightStore(Setup &s, const QString &begin)
{
    // This comes first, since the lines below change the group and its first shift in place. `sh`
    // is a reference, so the new hours go straight into the store.
    baseStore(s.db, begin);
    s.today = QStringLiteral("2026-12-19");
    s.db.groupTable[1].shifts = 1;
    ShiftRecord &sh = firstShift(s.db);
    sh.fixed_entry = hm(22);
    sh.fixed_leave = hm(6);
    sh.break_auto = hm(6);
    sh.break_len = 1800;
    s.settings.autoCreateBreak = true;
}

// Adds `count` nights in a row, with departure an hour after the planned end. For "2026-11-30" and
// 1 that is in on 30 November at 22:00 and out on 1 December at 07:00; a count of 0 adds nothing.
void nights(Setup &s, const QString &first, int count)
{
    const QDate d = QDate::fromString(first, Qt::ISODate);
    for (int i = 0; i < count; ++i) {
        in(s.db, d.addDays(i).toString(Qt::ISODate) + QStringLiteral(" 22:00"));
        out(s.db, d.addDays(i + 1).toString(Qt::ISODate) + QStringLiteral(" 07:00"));
    }
}

} // namespace

// A calculation from a later day, as an edit of that day asks for it, gives what a calculation
// from scratch gives.
void TestKalvetScenarios::recalculationFromLaterDay_data()
{
    // `before` is the state of the first run and `edit` adds passages to it. An edit has to start
    // with its earliest passage, because the test takes the recalculation mark from the first one
    // added.
    QTest::addColumn<Builder>("before");
    QTest::addColumn<Builder>("edit");

    // A recalculation from the first day of a month whose group comes from the groups plan.
    const QHash<QString, Builder> all = builders();
    // The lambda is wrapped in Builder explicitly: the column has that type, and a bare lambda
    // would be a value of a type of its own.
    QTest::newRow("planned group from a month starting on a holiday")
        << all.value("planned group from a month starting on a holiday") << Builder([](Setup &s) {
               in(s.db, "2026-11-04 10:00");
               out(s.db, "2026-11-04 18:10");
           });
    QTest::newRow("planned group from a month starting on a working day")
        << all.value("planned group from a month starting on a working day") << Builder([](Setup &s) {
               in(s.db, "2026-10-05 09:50");
               out(s.db, "2026-10-05 18:00");
           });

    // November 2026 starts on a Sunday holiday; no passage lies before it.
    QTest::newRow("month starting on a holiday")
        << Builder([](Setup &s) {
               // The person starts on the holiday itself, so the month begins with a day that has
               // neither a fund nor an earlier day to continue from.
               baseStore(s.db, "2026-11-01");
               s.today = QStringLiteral("2026-12-19");
               HolidayRecord h;
               h.hid = 7;
               h.date = day("2026-11-01");
               h.freeDay = true;
               h.rid = 1;
               s.db.holidays << h;
               in(s.db, "2026-11-02 07:02");
               out(s.db, "2026-11-02 15:41");
           })
        << Builder([](Setup &s) {
               in(s.db, "2026-11-04 08:00");
               out(s.db, "2026-11-04 16:00");
               in(s.db, "2026-11-09 07:50");
               out(s.db, "2026-11-09 16:10");
           });
    // The first night is also the first day of employment. The edit adds the night of 30 November,
    // so the second run starts from the 29th.
    QTest::newRow("night worker employed from the 23rd")
        << Builder([](Setup &s) {
               nightStore(s, "2026-11-23");
               nights(s, "2026-11-23", 5);
           })
        << Builder([](Setup &s) { nights(s, "2026-11-30", 1); });
    // The night over the month's end is already calculated when the edit comes. With nights added
    // from 8 December, the second run starts from the 7th and must leave November as it is.
    QTest::newRow("night shift over the month's end")
        << Builder([](Setup &s) {
               nightStore(s, "2026-11-01");
               nights(s, "2026-11-23", 5);
               nights(s, "2026-11-30", 1);
           })
        << Builder([](Setup &s) { nights(s, "2026-12-08", 2); });
    // A run from the day a business trip came back on (the edit is on the day after it).
    QTest::newRow("business trip over midnight")
        << all.value("business trip over midnight") << Builder([](Setup &s) {
               in(s.db, "2024-12-18 08:00");
               out(s.db, "2024-12-18 16:00");
           });
    // The trip left on Friday the 20th and came back on Saturday; the edit on Sunday the 22nd sets
    // the mark to that Saturday. The trip's hours must then neither appear on it nor vanish from
    // the Friday.
    QTest::newRow("business trip over midnight onto a free day")
        << all.value("business trip over midnight onto a free day") << Builder([](Setup &s) {
               in(s.db, "2024-12-22 10:00");
               out(s.db, "2024-12-22 12:00");
           });
}

void TestKalvetScenarios::recalculationFromLaterDay()
{
    QFETCH(Builder, before);
    QFETCH(Builder, edit);

    // The reference: all passages are in place before a single run.
    Setup full;
    before(full);
    edit(full);
    run(full.db, full.today, full.settings);

    // The same passages, but calculated once without the edit and again after it, from the mark
    // on. Days before the mark keep what the first run stored.
    Setup later;
    before(later);
    run(later.db, later.today, later.settings);
    // The number of passages before the edit is the index of the first one it appends, so it has
    // to be read before edit() is called.
    const quint32 firstBefore = later.db.passages[1].isEmpty() ? 0 : later.db.passages[1].size();
    edit(later);
    // The mark a new passage sets: the midnight of the day before it.
    const InterruptRecord added = later.db.passages[1].at(int(firstBefore));
    // For a passage on 4 November at 08:00 this gives 3 November 00:00. Without moving the mark
    // back, the second run would go on from where the first one ended.
    later.db.people[1].lastCalc = quint32(tsDayStart(added.date - 86400));
    run(later.db, later.today, later.settings);

    // Days and intervals are compared together, so an interval that is lost or stored twice fails
    // the test even where the daily sums agree.
    QCOMPARE(storedResult(later.db), storedResult(full.db));
}

// A break is not worked, so it is no night work, however it comes: a night of 22:00-06:00 with
// its break of 30 min counts 7:30 of work and 7:30 of night, on the night's day or on the day it
// ends.
void TestKalvetScenarios::nightIsWorkedTime_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("nightBooking"); // the group's `night`
    // Three forms of the break times two ways of booking the night give six rows with the same
    // expected sums.
    for (const char *form : {"night, break inserted", "night, break deducted", "night, break by lunch passages"}) {
        QTest::newRow(form) << QString::fromLatin1(form) << 0;
        QTest::newRow(qPrintable(QStringLiteral("%1, on the day it ends").arg(QLatin1String(form))))
            << QString::fromLatin1(form) << 1;
    }
}

void TestKalvetScenarios::nightIsWorkedTime()
{
    QFETCH(QString, scenario);
    QFETCH(int, nightBooking);
    Setup s;
    builders().value(scenario)(s);
    // Set after the builder has filled the store, so that the row's value is the one in force.
    s.db.groupTable[1].night = quint8(nightBooking);
    run(s.db, s.today, s.settings);
    qint64 work = 0;
    qint64 night = 0;
    qint64 lunch = 0;
    QStringList over;
    for (const AttenRecord &r : s.db.storedAtten.value(1)) {
        work += r.work;
        night += r.night;
        lunch += r.lunch;
        // Day by day the rule holds only while night is booked on the night's own day. Booked on
        // the day it ends, the last such day can have night and no work, so there only the sums
        // are compared.
        if (nightBooking == 0 && r.night > r.work)
            over << QStringLiteral("%1: night %2 > worked %3").arg(dateOf(r.date).toString(Qt::ISODate)).arg(r.night).arg(r.work);
    }
    QVERIFY2(over.isEmpty(), qPrintable(over.join(QStringLiteral("; "))));
    // Three nights at 7:30 make 22:30 of work and as much night; the three breaks add up to 1:30.
    QCOMPARE(work, 3 * qint64(hm(7, 30)));
    QCOMPARE(night, 3 * qint64(hm(7, 30)));
    QCOMPARE(lunch, 3 * 1800);
}

void TestKalvetScenarios::plannedShiftEndsItsDayAsRecognised_data()
{
    QTest::addColumn<QStringList>("passages"); // "in/out/outD (to the doctor) yyyy-MM-dd hh:mm"
    // 08:00 to 00:30 runs 8:30 past the planned end of the day shift and over midnight, with an
    // ordinary day following.
    QTest::newRow("overtime past midnight")
        << QStringList{"in 2026-03-02 08:00", "out 2026-03-03 00:30", "in 2026-03-03 08:00", "out 2026-03-03 16:00"};
    // The arrival at 01:30 comes 9:30 after the last departure, and long before the shift of its
    // own day begins.
    QTest::newRow("early next day")
        << QStringList{"in 2026-03-02 08:00", "out 2026-03-02 16:00", "in 2026-03-03 01:30", "out 2026-03-03 16:00"};
    // The day shift 08:00-16:00 ends at midnight: the next day's passages are the next day's.
    QTest::newRow("no exit, next day early")
        << QStringList{"in 2026-03-02 08:00", "in 2026-03-03 01:30", "out 2026-03-03 16:00"};
    // The visit begins at 12:00 and the return is after midnight, so the interval itself spans the
    // end of the day.
    QTest::newRow("doctor, back after midnight")
        << QStringList{"in 2026-03-02 08:00", "outD 2026-03-02 12:00", "in 2026-03-03 00:30", "out 2026-03-03 16:00"};
}

// The day of the group's shift ends where it ends whether a plan names the shift or the day's
// passages find it: the same passages give the same days.
void TestKalvetScenarios::plannedShiftEndsItsDayAsRecognised()
{
    QFETCH(QStringList, passages);
    // Both stores get the same passages. The plan repeats the fund and hours of the group's own
    // shift, so the one difference is whether the shift is named or has to be found.
    const auto build = [&passages](Setup &s, bool planned) {
        baseStore(s.db, "2026-03-01");
        s.db.groupTable[1].days = mondayTuesday;
        for (const QString &p : passages) {
            // Everything after the first word is the time, date and hour together: "outD
            // 2026-03-02 12:00" gives "2026-03-02 12:00".
            const QString when = p.section(QLatin1Char(' '), 1);
            // "outD" has to be tested before the plain exit, which is the last branch; otherwise
            // the visit would be entered as an ordinary departure.
            if (p.startsWith(QLatin1String("in")))
                in(s.db, when);
            else if (p.startsWith(QLatin1String("outD")))
                out(s.db, when, Doctor);
            else
                out(s.db, when);
        }
        if (!planned)
            return;
        const ShiftRecord &shift = firstShift(s.db);
        for (const char *d : {"2026-03-02", "2026-03-03"}) {
            PlanRecord plan;
            plan.uid = 1;
            plan.day = day(QLatin1String(d));
            plan.shift = shift.shift;
            plan.fond = shift.fond;
            plan.fixed_entry = shift.fixed_entry;
            plan.fixed_leave = shift.fixed_leave;
            s.db.plans[1].insert(plan.day, plan);
        }
    };
    Setup recognised;
    build(recognised, false);
    run(recognised.db, recognised.today, recognised.settings);
    Setup planned;
    build(planned, true);
    run(planned.db, planned.today, planned.settings);
    // 4 March has neither passages nor a plan. It is compared too, so that hours pushed on to the
    // day after would show, as would a differing balance.
    for (const char *d : {"2026-03-02", "2026-03-03", "2026-03-04"}) {
        const AttenRecord a = recognised.db.storedAtten.value(1).value(day(QLatin1String(d)));
        const AttenRecord b = planned.db.storedAtten.value(1).value(day(QLatin1String(d)));
        // The planned result is written in the form of an `expected` string, so the recognised day
        // can be checked by mismatches() like a row of dayRecords.
        const QString values = QStringLiteral("fond=%1 entry=%2 leave=%3 total=%4 work=%5 lunch=%6 diff=%7 saldo=%8 "
                                              "night=%9")
                                   .arg(b.fond).arg(b.entry).arg(b.leave).arg(b.total).arg(b.work).arg(b.lunch)
                                   .arg(b.diff).arg(b.saldo).arg(b.night);
        const QStringList differ = mismatches(a, values);
        QVERIFY2(differ.isEmpty(), qPrintable(QStringLiteral("%1 recognised against planned: %2")
                                                  .arg(QLatin1String(d), differ.join(QStringLiteral(", ")))));
        QCOMPARE(a.inters, b.inters);
        // Equal results could still both be wrong. A day that failed to end at its midnight would
        // gather the next day's hours, and this bound catches a total of 24 h or more.
        QVERIFY2(b.total < 86400, d);
    }
}

// The test class is declared in this .cpp, so the code that moc generates for it has to be
// included after it.
QTEST_MAIN(TestKalvetScenarios)
#include "tst_kalvet_scenarios.moc"
