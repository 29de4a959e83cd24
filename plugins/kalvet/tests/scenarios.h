#pragma once

// The attendance scenarios shared by the in-memory and the database runs.

#include "scenariosupport.h"

#include <functional>

namespace Scenario {

struct Setup {
    MockDB db;
    KalvetSettings settings;
    QString today = QStringLiteral("2026-03-31");
};

// Only Monday and Tuesday are working days, so balances stay readable.
constexpr quint8 mondayTuesday = 0x7C;

using Builder = std::function<void(Setup &)>;

// Day shifts: clock changes, entry rounding, lunch and automatic breaks, flexible time, free days.
inline void addDayBuilders(QHash<QString, Builder> &b)
{
    // Days of a change of the clock worked as any other day (no free days): summer time begins
    // on 29 March 2026 at 02:00, ends on 25 October 2026 at 03:00.
    b["clock changes"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.today = QStringLiteral("2026-10-31");
        s.db.groupTable[1].days = 0;
        // A shift over the whole day: every passage is the day's own.
        s.db.groupTable[1].flexi = true;
        firstShift(s.db).flexi_entry = firstShift(s.db).fixed_entry = 0;
        firstShift(s.db).flexi_leave = firstShift(s.db).fixed_leave = hm(23, 59);
        in(s.db, "2026-03-29 01:30");
        out(s.db, "2026-03-29 09:00");
        in(s.db, "2026-03-30 07:55");
        out(s.db, "2026-03-30 16:05");
        in(s.db, "2026-10-25 02:30");
        out(s.db, "2026-10-25 09:00");
    };
    b["planned day of a clock change"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groupTable[1].days = 0;
        in(s.db, "2026-03-29 07:55");
        out(s.db, "2026-03-29 16:05");
    };
    b["plain"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        in(s.db, "2026-03-02 07:55");
        out(s.db, "2026-03-02 16:05");
    };
    b["overtime and early leave"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groupTable[1].days = mondayTuesday;
        in(s.db, "2026-03-02 08:00");
        out(s.db, "2026-03-02 17:30");
        in(s.db, "2026-03-03 08:00");
        out(s.db, "2026-03-03 14:00");
    };
    b["entry rounding"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groupTable[1].days = mondayTuesday;
        s.db.groupTable[1].round_entry = 900;
        in(s.db, "2026-03-02 08:05");
        out(s.db, "2026-03-02 16:00");
    };
    b["entry penalty"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groupTable[1].days = mondayTuesday;
        s.db.groupTable[1].round_entry = 900;
        s.db.groupTable[1].entrancePenalty = 600;
        in(s.db, "2026-03-02 08:05");
        out(s.db, "2026-03-02 16:00");
    };
    b["entry adjustment"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groupTable[1].days = mondayTuesday;
        s.db.groupTable[1].adjust_entry = -300;
        in(s.db, "2026-03-02 07:58");
        out(s.db, "2026-03-02 16:00");
    };
    b["unrecognised time"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groupTable[1].days = mondayTuesday;
        in(s.db, "2026-03-02 07:20");
        out(s.db, "2026-03-02 16:00");
    };
    b["lunch passages"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groupTable[1].days = mondayTuesday;
        in(s.db, "2026-03-02 08:00");
        out(s.db, "2026-03-02 12:00", Lunch);
        in(s.db, "2026-03-02 12:30", Lunch);
        out(s.db, "2026-03-02 16:30");
    };
    b["automatic break"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groupTable[1].days = mondayTuesday;
        firstShift(s.db).break_auto = hm(6);
        firstShift(s.db).break_len = 1800;
        s.settings.autoCreateBreak = true;
        in(s.db, "2026-03-02 08:00");
        out(s.db, "2026-03-02 16:30");
        in(s.db, "2026-03-03 08:00");
        out(s.db, "2026-03-03 14:00");
    };
    b["flexible time"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        GroupRecord &g = s.db.groupTable[1];
        g.days = mondayTuesday;
        g.flexi = true;
        ShiftRecord &sh = firstShift(s.db);
        sh.flexi_entry = hm(6);
        sh.flexi_leave = hm(18);
        sh.fixed_entry = hm(9);
        sh.fixed_leave = hm(14);
        in(s.db, "2026-03-02 07:00");
        out(s.db, "2026-03-02 16:00");
        in(s.db, "2026-03-03 07:00");
        out(s.db, "2026-03-03 14:00");
    };
    b["free day and holiday"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        HolidayRecord h;
        h.hid = 7;
        h.date = day("2026-03-04");
        h.freeDay = true;
        h.rid = 1;
        s.db.holidays << h;
        in(s.db, "2026-03-07 08:00");
        out(s.db, "2026-03-07 12:00");
    };
}

// Night shifts and the nights of a change of the clock.
inline void addNightBuilders(QHash<QString, Builder> &b)
{
    b["night shift"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        GroupRecord &g = s.db.groupTable[1];
        g.days = mondayTuesday;
        g.shifts = 1;
        ShiftRecord &sh = firstShift(s.db);
        sh.fixed_entry = hm(22);
        sh.fixed_leave = hm(6);
        in(s.db, "2026-03-02 21:55");
        out(s.db, "2026-03-03 06:05");
    };
    // Night work counted on the day it is finished: evening work of a day shift on its own day,
    // a night shift on the next.
    b["night on the day finished"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        GroupRecord &g = s.db.groupTable[1];
        g.days = mondayTuesday;
        g.night = 1;
        in(s.db, "2026-03-02 14:00");
        out(s.db, "2026-03-02 23:30");
    };
    // Flexible time up to 23:59: a night's work after it is not accepted, and the night before
    // it is the day's.
    b["night past a flexible leave of 23:59"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        GroupRecord &g = s.db.groupTable[1];
        g.days = mondayTuesday;
        g.night = 1;
        g.flexi = true;
        g.shifts = 1;
        ShiftRecord &sh = firstShift(s.db);
        sh.flexi_entry = hm(6);
        sh.flexi_leave = hm(23, 59);
        in(s.db, "2026-03-02 22:00");
        out(s.db, "2026-03-03 06:00");
    };
    b["night shift on the day finished"] = [night = b["night shift"]](Setup &s) {
        night(s);
        s.db.groupTable[1].night = 1;
    };
    // A night shift across the month's end: the break is inserted at 04:00 and the hour after
    // the planned end is not accepted.
    b["night shift over the month's end"] = [](Setup &s) {
        baseStore(s.db, "2026-11-01");
        s.today = QStringLiteral("2026-12-31");
        GroupRecord &g = s.db.groupTable[1];
        g.shifts = 1;
        ShiftRecord &sh = firstShift(s.db);
        sh.fixed_entry = hm(22);
        sh.fixed_leave = hm(6);
        sh.break_auto = hm(6);
        sh.break_len = 1800;
        s.settings.autoCreateBreak = true;
        in(s.db, "2026-11-30 22:00");
        out(s.db, "2026-12-01 07:00");
    };
    // A group without shifts whose days are still planned as night shifts of a shift it has not
    // (the person changed group): a visit to the doctor from 05:00 ends the night of the 2nd.
    b["planned night of another group's shift"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        for (const char *d : {"2026-03-02", "2026-03-03"}) {
            PlanRecord p;
            p.uid = 1;
            p.day = day(QLatin1String(d));
            p.shift = 2;
            p.fixed_entry = hm(22);
            p.fixed_leave = hm(6);
            p.fond = hm(7, 30);
            s.db.plans[1].insert(p.day, p);
        }
        in(s.db, "2026-03-02 22:00");
        out(s.db, "2026-03-03 05:00", Doctor);
        in(s.db, "2026-03-03 22:00");
        out(s.db, "2026-03-04 06:00");
    };
    // Three earlier Saturdays without attendance leave a balance of -24 h.
    const auto autumn = [](Setup &s, bool ignoreShift) {
        baseStore(s.db, "2026-10-01");
        s.today = QStringLiteral("2026-10-31");
        GroupRecord &g = s.db.groupTable[1];
        g.days = 0x5F; // Saturday only
        g.shifts = 1;
        g.ignoreTimeShift = ignoreShift;
        ShiftRecord &sh = firstShift(s.db);
        sh.fixed_entry = hm(22);
        sh.fixed_leave = hm(6);
        in(s.db, "2026-10-24 22:00");
        out(s.db, "2026-10-25 06:00");
    };
    b["clocks put back"] = [autumn](Setup &s) { autumn(s, false); };
    b["clocks put back, nominal hours"] = [autumn](Setup &s) { autumn(s, true); };
}

// A locked day, records entered by hand, a continuing vacation, breaks by passages, a visit.
inline void addRecordBuilders(QHash<QString, Builder> &b)
{
    b["locked day"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groupTable[1].days = mondayTuesday;
        AttenRecord locked;
        locked.uid = 1;
        locked.date = day("2026-03-03");
        locked.fond = hm(8);
        locked.total = 30000;
        locked.work = 30000;
        locked.diff = 1200;
        locked.saldo = 4800;
        locked.ok = 1;
        locked.lock = true;
        s.db.storedAtten[1].insert(locked.date, locked);
        in(s.db, "2026-03-02 08:00");
        out(s.db, "2026-03-02 17:00");
        in(s.db, "2026-03-03 08:00");
        out(s.db, "2026-03-03 12:00");
    };
    b["manual records"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groupTable[1].days = mondayTuesday;
        manualAdr(s.db, Vacation, "2026-03-02 08:00", hm(8));
        manualAdr(s.db, Work, "2026-03-03 09:00", hm(8));
    };
    b["continuing vacation"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groupTable[1].annual = 1;
        in(s.db, "2026-03-02 08:00");
        out(s.db, "2026-03-02 12:00", Vacation);
        in(s.db, "2026-03-05 08:00");
        out(s.db, "2026-03-05 16:00");
    };
    // A break window of 12:00-12:30 and a break of 30 min: leaving early and coming back late.
    b["break window"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groupTable[1].days = mondayTuesday;
        s.db.groupTable[1].breakLimit = true;
        ShiftRecord &sh = firstShift(s.db);
        sh.break_begin = hm(12);
        sh.break_end = hm(12, 30);
        sh.break_len = 1800;
        in(s.db, "2026-03-02 08:00");
        out(s.db, "2026-03-02 11:50", Lunch);
        in(s.db, "2026-03-02 12:45", Lunch);
        out(s.db, "2026-03-02 16:00");
    };
    b["second lunch exit"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groupTable[1].days = mondayTuesday;
        in(s.db, "2026-03-02 08:00");
        out(s.db, "2026-03-02 12:00", Lunch);
        out(s.db, "2026-03-02 12:10", Lunch);
        in(s.db, "2026-03-02 12:40", Lunch);
        out(s.db, "2026-03-02 16:00");
    };
    // The day starts with the return from the doctor: the visit runs from the planned entry.
    b["doctor before work"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groupTable[1].days = mondayTuesday;
        s.db.interTable[Doctor].autoentry = 1;
        s.db.interTable[Doctor].next = true;
        in(s.db, "2026-03-02 10:00", Doctor);
        out(s.db, "2026-03-02 16:00");
    };
    b["counted breaks"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groupTable[1].days = mondayTuesday;
        InterruptAttributes smoke;
        smoke.iid = 12;
        smoke.shortcut = QStringLiteral("K");
        s.db.interTable.insert(smoke.iid, smoke);
        s.settings.useInterColumnCount = true;
        in(s.db, "2026-03-02 08:00");
        for (const char *h : {"09", "10", "11"}) {
            out(s.db, QStringLiteral("2026-03-02 %1:00").arg(QLatin1String(h)), smoke.iid);
            in(s.db, QStringLiteral("2026-03-02 %1:05").arg(QLatin1String(h)), smoke.iid);
        }
        out(s.db, "2026-03-02 16:00");
    };
}

// The break of a night shift, inserted, deducted or entered.
inline void addNightBreakBuilders(QHash<QString, Builder> &b)
{
    // A night group 22:00-06:00 with a fund of 7:30 and a break of 30 min after six hours;
    // three nights of February 2024, with the break entered by lunch passages when asked.
    const auto nightWithBreak = [](Setup &s, bool lunchPassages) {
        baseStore(s.db, "2024-02-01");
        s.today = QStringLiteral("2024-02-29");
        s.db.groupTable[1].shifts = 1;
        ShiftRecord &sh = firstShift(s.db);
        sh.fond = hm(7, 30);
        sh.fixed_entry = hm(22);
        sh.fixed_leave = hm(6);
        sh.break_auto = hm(6);
        sh.break_len = 1800;
        for (int d = 5; d <= 7; ++d) {
            const QString night = QStringLiteral("2024-02-%1 ").arg(d, 2, 10, QLatin1Char('0'));
            const QString morning = QStringLiteral("2024-02-%1 ").arg(d + 1, 2, 10, QLatin1Char('0'));
            in(s.db, night + QStringLiteral("22:00"));
            if (lunchPassages) {
                out(s.db, morning + QStringLiteral("02:00"), Lunch);
                in(s.db, morning + QStringLiteral("02:30"), Lunch);
            }
            out(s.db, morning + QStringLiteral("06:00"));
        }
    };
    b["night, break inserted"] = [nightWithBreak](Setup &s) {
        nightWithBreak(s, false);
        s.settings.autoCreateBreak = true;
    };
    b["night, break deducted"] = [nightWithBreak](Setup &s) { nightWithBreak(s, false); };
    b["night, break by lunch passages"] = [nightWithBreak](Setup &s) {
        nightWithBreak(s, true);
        // Entered by an administrator in the day dialog.
        for (InterruptRecord &p : s.db.passages[1])
            if (p.iid == Lunch)
                p.aid = 1;
    };
    // The break entered by hand as a record over the night's work.
    b["night, break entered as a row"] = [nightWithBreak](Setup &s) {
        nightWithBreak(s, false);
        manualAdr(s.db, Lunch, "2024-02-06 02:00", 1800);
    };
    // A visit to the doctor entered from midnight inside the first night: the night's.
    b["night, row from midnight"] = [nightWithBreak](Setup &s) {
        nightWithBreak(s, false);
        s.settings.autoCreateBreak = true;
        manualAdr(s.db, Doctor, "2024-02-06 00:00", hm(1));
    };
}

// Absences entered from midnight and work inside a vacation.
inline void addAbsenceBuilders(QHash<QString, Builder> &b)
{
    // Sick leave entered as one row a day from midnight, 24 January to 9 February 2024, in a
    // group with a fixed shift of 08:00-16:30.
    b["whole-day rows from midnight"] = [](Setup &s) {
        baseStore(s.db, "2024-01-01");
        s.today = QStringLiteral("2024-02-29");
        ShiftRecord &sh = firstShift(s.db);
        sh.fixed_leave = hm(16, 30);
        sh.break_auto = hm(6);
        sh.break_len = 1800;
        InterruptAttributes sick;
        sick.iid = 15;
        sick.saldo = true;
        sick.next = true;
        sick.weekend = true;
        sick.autoleave = 1;
        sick.durat = 1;
        sick.shortcut = QStringLiteral("PN");
        s.db.interTable.insert(sick.iid, sick);
        for (QDate d(2024, 1, 24); d <= QDate(2024, 2, 9); d = d.addDays(1))
            manualAdr(s.db, sick.iid, d.toString(Qt::ISODate) + QStringLiteral(" 00:00"), hm(8));
    };
    // Sick leave begun by a departure on its type at midnight on Thursday 5 March 2026, over the
    // weekend and the holiday of Monday 9th; back on Tuesday 10th, or not yet back on the 12th.
    const auto sickFromMidnight = [](Setup &s, bool back) {
        baseStore(s.db, "2026-03-01");
        s.today = QStringLiteral("2026-03-12");
        InterruptAttributes sick;
        sick.iid = 15;
        sick.saldo = true;
        sick.next = true;
        sick.weekend = true;
        sick.shortcut = QStringLiteral("PN");
        s.db.interTable.insert(sick.iid, sick);
        HolidayRecord h;
        h.hid = 9;
        h.date = day("2026-03-09");
        h.freeDay = true;
        h.rid = 1;
        s.db.holidays << h;
        out(s.db, "2026-03-05 00:00", sick.iid);
        if (back) {
            in(s.db, "2026-03-10 08:00");
            out(s.db, "2026-03-10 16:00");
        }
    };
    b["sick leave from midnight, back"] = [sickFromMidnight](Setup &s) { sickFromMidnight(s, true); };
    b["sick leave from midnight, not back"] = [sickFromMidnight](Setup &s) { sickFromMidnight(s, false); };
    // A whole-day vacation entered by hand from 08:00 and half an hour of passages in it.
    const auto workInVacation = [](Setup &s, const QString &from, const QString &to) {
        baseStore(s.db, "2024-02-01");
        s.today = QStringLiteral("2024-02-29");
        manualAdr(s.db, Vacation, "2024-02-20 08:00", hm(8));
        in(s.db, QStringLiteral("2024-02-20 ") + from);
        out(s.db, QStringLiteral("2024-02-20 ") + to);
    };
    b["work inside a vacation from its start"] = [workInVacation](Setup &s) { workInVacation(s, "08:00", "08:30"); };
    b["work inside a vacation"] = [workInVacation](Setup &s) { workInVacation(s, "08:10", "08:40"); };
}

// Business trips.
inline void addTripBuilders(QHash<QString, Builder> &b)
{
    // Leaving on a business trip at 13:00 on `left` (December 2024) and coming back at `back`,
    // with a departure a minute later.
    const auto trip = [](Setup &s, bool shifts, const QString &left, const QString &back) {
        baseStore(s.db, "2024-12-01");
        s.today = QStringLiteral("2024-12-31");
        s.db.groupTable[1].shifts = shifts ? 1 : 0;
        InterruptAttributes t;
        t.iid = 4;
        t.work = true;
        t.next = true;
        t.autoentry = 1;
        t.durat = 1;
        t.vouchers = true;
        t.shortcut = QStringLiteral("SLC");
        s.db.interTable.insert(t.iid, t);
        in(s.db, left + QStringLiteral(" 08:00"));
        out(s.db, left + QStringLiteral(" 13:00"), t.iid);
        const QDateTime backAt = QDateTime::fromString(back, QStringLiteral("yyyy-MM-dd hh:mm"));
        in(s.db, back);
        out(s.db, backAt.addSecs(60).toString(QStringLiteral("yyyy-MM-dd hh:mm")));
    };
    b["business trip back the same day"] = [trip](Setup &s) { trip(s, true, "2024-12-16", "2024-12-16 20:00"); };
    b["business trip over midnight"] = [trip](Setup &s) { trip(s, true, "2024-12-16", "2024-12-17 01:00"); };
    b["business trip over midnight, no shifts"] = [trip](Setup &s) {
        trip(s, false, "2024-12-16", "2024-12-17 01:00");
    };
    // From a Friday back on the Saturday, a free day without a shift (a week group with shifts
    // from Monday to Friday only).
    b["business trip over midnight onto a free day"] = [trip](Setup &s) {
        trip(s, true, "2024-12-20", "2024-12-21 01:00");
        GroupRecord &g = s.db.groupTable[1];
        g.type = 1;
        ShiftRecord sh = g.shiftRecords.take(QStringLiteral("1_0"));
        for (int dow = 1; dow <= 5; ++dow) {
            sh.dow = quint8(dow);
            g.shiftRecords.insert(QStringLiteral("1_%1").arg(dow), sh);
        }
    };
}

// Groups given by the groups plan.
inline void addPlannedGroupBuilders(QHash<QString, Builder> &b)
{
    // The groups plan gives the person a group that is no person's own (10:00-18:00) from the
    // month of `since`; the passages of the day before and of the month's first working day.
    // With `shared`, a second person (without passages) has that group as his own.
    const auto plannedGroup = [](Setup &s, const QString &since, const QString &before, const QString &first,
                                 bool shared) {
        baseStore(s.db, "2026-09-01");
        s.today = QStringLiteral("2026-12-19");
        s.settings.groupsPlanEnabled = true;
        HolidayRecord h;
        h.hid = 7;
        h.date = day("2026-11-01");
        h.freeDay = true;
        h.rid = 1;
        s.db.holidays << h;
        s.db.groupTable[1].shifts = 1;
        GroupRecord late = s.db.groupTable[1];
        late.gid = 2;
        late.name = QStringLiteral("Late");
        late.shiftRecords[QStringLiteral("1_0")].gid = 2;
        late.shiftRecords[QStringLiteral("1_0")].fixed_entry = hm(10);
        late.shiftRecords[QStringLiteral("1_0")].fixed_leave = hm(18);
        s.db.groupTable.insert(2, late);
        if (shared) {
            PersonRecord other = s.db.people.value(1);
            other.uid = 2;
            other.gid = 2;
            s.db.people.insert(2, other);
        }
        const QDate month = QDate::fromString(since + QStringLiteral("01"), QStringLiteral("yyyyMMdd"));
        s.db.groupsPlan[1].insert(quint32(month.year() * 100 + month.month()), 2);
        in(s.db, before + QStringLiteral(" 08:00"));
        out(s.db, before + QStringLiteral(" 16:00"));
        in(s.db, first + QStringLiteral(" 10:00"));
        out(s.db, first + QStringLiteral(" 18:00"));
    };
    // 1 November 2026 is a Sunday and a holiday, 1 October a Thursday.
    b["planned group from a month starting on a holiday"] = [plannedGroup](Setup &s) {
        plannedGroup(s, "202611", "2026-10-30", "2026-11-02", false);
    };
    b["planned group from a month starting on a working day"] = [plannedGroup](Setup &s) {
        plannedGroup(s, "202610", "2026-09-30", "2026-10-01", false);
    };
    b["another's group planned from a month starting on a holiday"] = [plannedGroup](Setup &s) {
        plannedGroup(s, "202611", "2026-10-30", "2026-11-02", true);
    };
    b["another's group planned from a month starting on a working day"] = [plannedGroup](Setup &s) {
        plannedGroup(s, "202610", "2026-09-30", "2026-10-01", true);
    };
}

inline QHash<QString, Builder> builders()
{
    QHash<QString, Builder> b;
    addDayBuilders(b);
    addNightBuilders(b);
    addRecordBuilders(b);
    addNightBreakBuilders(b);
    addAbsenceBuilders(b);
    addTripBuilders(b);
    addPlannedGroupBuilders(b);
    return b;
}


} // namespace Scenario
