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

inline QHash<QString, Builder> builders()
{
    QHash<QString, Builder> b;
    b["plain"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        in(s.db, "2026-03-02 07:55");
        out(s.db, "2026-03-02 16:05");
    };
    b["overtime and early leave"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groups[1].days = mondayTuesday;
        in(s.db, "2026-03-02 08:00");
        out(s.db, "2026-03-02 17:30");
        in(s.db, "2026-03-03 08:00");
        out(s.db, "2026-03-03 14:00");
    };
    b["entry rounding"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groups[1].days = mondayTuesday;
        s.db.groups[1].round_entry = 900;
        in(s.db, "2026-03-02 08:05");
        out(s.db, "2026-03-02 16:00");
    };
    b["entry penalty"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groups[1].days = mondayTuesday;
        s.db.groups[1].round_entry = 900;
        s.db.groups[1].entrancePenalty = 600;
        in(s.db, "2026-03-02 08:05");
        out(s.db, "2026-03-02 16:00");
    };
    b["entry adjustment"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groups[1].days = mondayTuesday;
        s.db.groups[1].adjust_entry = -300;
        in(s.db, "2026-03-02 07:58");
        out(s.db, "2026-03-02 16:00");
    };
    b["unrecognised time"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groups[1].days = mondayTuesday;
        in(s.db, "2026-03-02 07:20");
        out(s.db, "2026-03-02 16:00");
    };
    b["lunch passages"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groups[1].days = mondayTuesday;
        in(s.db, "2026-03-02 08:00");
        out(s.db, "2026-03-02 12:00", Lunch);
        in(s.db, "2026-03-02 12:30", Lunch);
        out(s.db, "2026-03-02 16:30");
    };
    b["automatic break"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groups[1].days = mondayTuesday;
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
        GroupRecord &g = s.db.groups[1];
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
    b["night shift"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        GroupRecord &g = s.db.groups[1];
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
        GroupRecord &g = s.db.groups[1];
        g.days = mondayTuesday;
        g.night = 1;
        in(s.db, "2026-03-02 14:00");
        out(s.db, "2026-03-02 23:30");
    };
    // Flexible time up to 23:59: a night's work after it is not accepted, and the night before
    // it is the day's.
    b["night past a flexible leave of 23:59"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        GroupRecord &g = s.db.groups[1];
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
        s.db.groups[1].night = 1;
    };
    // A night shift across the month's end: the break is inserted at 04:00 and the hour after
    // the planned end is not accepted.
    b["night shift over the month's end"] = [](Setup &s) {
        baseStore(s.db, "2026-11-01");
        s.today = QStringLiteral("2026-12-31");
        GroupRecord &g = s.db.groups[1];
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
        GroupRecord &g = s.db.groups[1];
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
    b["locked day"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groups[1].days = mondayTuesday;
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
        s.db.atten[1].insert(locked.date, locked);
        in(s.db, "2026-03-02 08:00");
        out(s.db, "2026-03-02 17:00");
        in(s.db, "2026-03-03 08:00");
        out(s.db, "2026-03-03 12:00");
    };
    b["manual records"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groups[1].days = mondayTuesday;
        manualAdr(s.db, Vacation, "2026-03-02 08:00", hm(8));
        manualAdr(s.db, Work, "2026-03-03 09:00", hm(8));
    };
    b["continuing vacation"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groups[1].annual = 1;
        in(s.db, "2026-03-02 08:00");
        out(s.db, "2026-03-02 12:00", Vacation);
        in(s.db, "2026-03-05 08:00");
        out(s.db, "2026-03-05 16:00");
    };
    // A break window of 12:00-12:30 and a break of 30 min: leaving early and coming back late.
    b["break window"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groups[1].days = mondayTuesday;
        s.db.groups[1].breakLimit = true;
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
        s.db.groups[1].days = mondayTuesday;
        in(s.db, "2026-03-02 08:00");
        out(s.db, "2026-03-02 12:00", Lunch);
        out(s.db, "2026-03-02 12:10", Lunch);
        in(s.db, "2026-03-02 12:40", Lunch);
        out(s.db, "2026-03-02 16:00");
    };
    // The day starts with the return from the doctor: the visit runs from the planned entry.
    b["doctor before work"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groups[1].days = mondayTuesday;
        s.db.inters[Doctor].autoentry = 1;
        s.db.inters[Doctor].next = true;
        in(s.db, "2026-03-02 10:00", Doctor);
        out(s.db, "2026-03-02 16:00");
    };
    b["counted breaks"] = [](Setup &s) {
        baseStore(s.db, "2026-03-01");
        s.db.groups[1].days = mondayTuesday;
        InterruptAttributes smoke;
        smoke.iid = 12;
        smoke.shortcut = QStringLiteral("K");
        s.db.inters.insert(smoke.iid, smoke);
        s.settings.useInterColumnCount = true;
        in(s.db, "2026-03-02 08:00");
        for (const char *h : {"09", "10", "11"}) {
            out(s.db, QStringLiteral("2026-03-02 %1:00").arg(QLatin1String(h)), smoke.iid);
            in(s.db, QStringLiteral("2026-03-02 %1:05").arg(QLatin1String(h)), smoke.iid);
        }
        out(s.db, "2026-03-02 16:00");
    };
    return b;
}


} // namespace Scenario
