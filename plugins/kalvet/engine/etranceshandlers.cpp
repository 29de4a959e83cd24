/*
 * Turns one passage at a time, an entry or exit for work, lunch or another interruption, into
 * attendance records and into the entry and leave of its day. A handler opens a record at a
 * passage; a later passage gives it a duration, through the closeUnfinished methods or
 * leaveCalculation, and folds it into a day. The link between them is the shared state: the
 * openAdr and openBreakAdr indexes in the context, and flags such as leaveRecorded, breakClosed
 * and breakExtended. m_ctx and the day's limits must be set up before a handler runs, and workExit
 * relies on what workLeave has left in its flags. Passage times and record starts are absolute
 * seconds, while a day's entry and leave are offsets from that day's start.
 */
#include "engine/etrancescalculator.h"

#include <QDebug>

namespace {
qint64 endOf(const AttenDataRecord &a)
{
    // The start is widened before the addition, so the sum is formed in 64 bits. The result means
    // something only once the record has its duration.
    return qint64(a.from) + a.duration;
}
} // namespace

// Decides which day an exit from work belongs to and lets leaveCalculation close the open record
// there. readinessExit is cleared ahead of the guards, so after the call it is true only if this
// exit got a leave calculation; workExit tests it for that.
void EtrancesCalculator::workLeave(const InterruptRecord &cur, const InterruptRecord &next)
{
    PersonCalcContext &ctx = *m_ctx;
    readinessExit = false;
    if (leaveRecorded)
        return;
    // A group without shifts may pass without an entry, because leaveCalculation then takes the
    // entry from the plan. With shifts there is nothing to leave until the entry is set.
    if (!ctx.hasNoShifts() && !rec().entrySet)
        return;
    if (cur.type != PassageExit || !ctx.isWorkLike(cur.iid))
        return;
    // Such an exit still belongs to the previous day. leaveRecorded stays false, so a later exit
    // can still set the current day's leave.
    if (insidePrevReadiness(cur.date)) {
        leaveCalculation(prevDay, cur.date, cur, true);
        ctx.dayRecord(prevDay).rawLeave = quint32(qint64(cur.date) - prevDay);
        readinessExit = true;
        return;
    }
    leaveCalculation(ctx.fromDay, cur.date, cur, insideReadiness(cur.date));
    leaveRecorded = true;
    // With no further passage up to the planned end the day is finished, so a boundary lying
    // beyond the next midnight is pulled back to it, provided the recorded leave itself falls
    // before that midnight.
    if (!(next.iid != 0 && qint64(next.date) <= plannedEnd)) {
        const qint64 nm = tsNextDayStart(ctx.fromDay);
        if (nm < dayBoundary && ctx.fromDay + qint64(rec().leave) < nm)
            dayBoundary = nm;
    }
    // Measured back from the next midnight to give the clock reading on a day with a time change:
    // on a day of 82800 seconds, an exit 54000 seconds after midnight is stored as 57600, which is
    // 16:00.
    rec().rawLeave = quint32(qint64(cur.date) - (tsNextDayStart(ctx.fromDay) - 86400));
    readinessExit = true;
}

// Ends day `d` at the exit time `x`: closes the open record, books adjustment and rounding as
// records of their own and writes the day's leave. There are three outcomes: an interruption still
// open past the end of its day, an exit before the planned leave or on an unplanned day, and an
// exit at or after the planned leave.
void EtrancesCalculator::leaveCalculation(qint64 d, qint64 x, const InterruptRecord &cur, bool inReadiness)
{
    PersonCalcContext &ctx = *m_ctx;
    const GroupRecord &g = ctx.group;
    AttenRecord &R = recordOf(d);
    const qint64 dl = dayLengthOf(d);
    // The current day's plan is already held in dayPlan; another day, such as the previous one,
    // has to be looked up.
    const PlanRecord plan = PersonCalcContext::unwrapPlan(d == ctx.fromDay ? dayPlan : ctx.plans.value(quint32(d)),
                                                          quint32(dl));
    const bool flexiPlan = g.flexi && plan.flexi_entry < plan.flexi_leave;
    qint64 plannedLeave = flexiPlan ? qMax(plan.flexi_leave, plan.fixed_leave) : plan.fixed_leave;
    int A = ctx.isAdrIndexValid(ctx.openAdr) ? ctx.openAdr : -1;
    qint64 leaveBase = d + plannedLeave;
    // A record begun in the readiness period is measured against the end of readiness, not the
    // earlier planned leave.
    if (ctx.dayReadiness.valid && A >= 0 && qint64(adr(A).from) >= d + ctx.dayReadiness.begin)
        leaveBase = qMax(leaveBase, d + ctx.dayReadiness.end);
    qint64 fe = d + plan.fixed_entry;
    qint64 fl = d + plan.fixed_leave;
    const qint64 delta = dl - 86400;
    // Plan offsets are clock times, while the comparisons below use elapsed seconds, so limits
    // from the switch onwards move by the difference. On a day of 82800 seconds a planned leave at
    // 57600 becomes 54000.
    if (delta != 0) {
        const qint64 sw = d + (delta > 0 ? 10800 : 7200);
        for (qint64 *t : {&fe, &fl, &leaveBase})
            if (*t >= sw)
                *t += delta;
    }
    const bool planned = !R.freeDay && (flexiPlan || plan.fixed_entry < plan.fixed_leave);
    // Only a negative adjustment enters the rounded leave. With an adjustment of -120 and a step
    // of 900, an exit at 57900 gives rawOffset 57780, leaveOffset 57600 and rest 180.
    const qint64 adjustDown = qMin<qint64>(g.adjust_leave, 0);
    const qint64 rawOffset = x + adjustDown - d;
    const qint64 leaveOffset = roundDown(rawOffset, g.round_leave);
    const qint64 rest = rawOffset - leaveOffset;
    const qint64 leaveAt = d + leaveOffset;
    // Unlike rawOffset, this takes a positive adjustment as well, so it can lie after leaveBase
    // although leaveAt lies before it.
    qint64 adjustedExit = x + g.adjust_leave;

    if (g.adjust_leave < 0)
        addFold(InterAdjustment, x + g.adjust_leave, -qint64(g.adjust_leave), d);

    if (flexiPlan && A >= 0 && PersonCalcContext::isOpenAdr(adr(A)) && ctx.attributes(adr(A).iid).noFlexi
        && fe < qint64(adr(A).from) && fl < x) {
        adr(A).duration = qint32(fl - adr(A).from);
        fold(A, d);
        ctx.openAdr = open(cur.iid, fl);
        // The steps below must close the newly opened remainder, not the part just folded, so the
        // local index follows.
        A = ctx.openAdr;
    }
    const bool aOpen = A >= 0 && PersonCalcContext::isOpenAdr(adr(A));
    if (aOpen && !ctx.isWorkLike(adr(A).iid) && adr(A).iid < InterUnrecognised && x >= d + dl) {
        // An interruption still open at a later day's exit covers the rest of its own day
        // only; the days between are filled by the continuing-interruption rule. (Time not
        // accepted after a return past midnight ends at the exit, as on the day itself.)
        // A business trip covers the rest of the day's fund (to midnight when it left after the
        // planned end or on a free day), as at the day change of a group with shifts; back after
        // midnight before the next day's work, it ends at the return (cut at the planned end, the
        // trip lost the hours it lasted).
        AttenDataRecord &a = adr(A);
        // Taking the later of leaveBase and the start gives an interruption begun after the
        // planned leave a length of zero, not a negative one.
        qint64 end = planned ? qMax<qint64>(leaveBase, a.from) : d + dl;
        // For a trip begun at 50400 with leaveBase at 57600 and 10800 of the fund left, the end
        // becomes 61200, capped at the end of the day.
        if (isTrip(a.iid) && d == ctx.fromDay && cur.type == PassageEntry && x < tsNextDayStart(d + dl)
            && tripBackBeforeWork(a, x))
            end = x;
        else if (isTrip(a.iid))
            end = planned && qint64(a.from) < leaveBase ? qMin<qint64>(d + dl, qint64(a.from) + fundRest(d, a.iid)) : d + dl;
        a.duration = qint32(qMax<qint64>(0, end - a.from));
        fold(A, d, inReadiness);
        // The person was last present when the interruption began, so the leave is raised to that
        // moment unless the day has an entry and a leave that is at least as late.
        if (!R.entrySet || qint64(R.leave) < qint64(a.from) - d)
            R.leave = quint32(qint64(a.from) - d);
        return;
    }

    if (leaveAt < leaveBase || !planned) {
        const qint64 roundedExit = roundDown(adjustedExit - d, g.round_leave);
        // No record is waiting to be closed. In a group without shifts the work is then assumed to
        // run from the fixed entry to the rounded exit; otherwise only the leave is written.
        if (!aOpen) {
            if (ctx.hasNoShifts()) {
                if (!R.entrySet) {
                    R.entry = plan.fixed_entry;
                    R.entrySet = 1;
                }
                const qint64 start = d + plan.fixed_entry;
                const qint64 end = d + roundedExit;
                // Only on a planned day: on a free day the work counted from the fixed entry
                // (midnight there) was never worked.
                if (end > start && planned) {
                    addFold(workIidOf(cur), start, end - start, d);
                    if (adjustedExit - end > 0)
                        addFold(InterRounding, end, adjustedExit - end, d);
                }
            }
            R.leave = quint32(qMax<qint64>(0, roundedExit));
        } else {
            AttenDataRecord &a = adr(A);
            // The adjusted exit can pass leaveBase even here. With leaveBase at 57600, an exit at
            // 57540 and an adjustment of 300, adjustedExit is 57840: the record ends at 57600 and
            // the remaining 240 are booked as adjustment.
            if (adjustedExit > leaveBase && planned) {
                a.duration = qint32(qMax<qint64>(0, leaveBase - a.from));
                fold(A, d, inReadiness);
                addFold(g.adjust_leave < 1 ? InterUnrecognised : InterAdjustment, leaveBase, adjustedExit - leaveBase, d);
                adjustedExit = leaveBase;
            } else {
                // The record stops at the rounded exit, and the seconds lost by rounding become a
                // separate record, so the two together still reach the adjusted exit.
                const qint64 end = d + roundedExit;
                a.duration = qint32(qMax<qint64>(0, end - a.from));
                fold(A, d, inReadiness);
                if (adjustedExit - end > 0)
                    addFold(InterRounding, end, adjustedExit - end, d);
            }
            R.leave = quint32(qMax<qint64>(0, roundDown(adjustedExit - d, g.round_leave)));
        }
    } else {
        // From here the exit is at or after the planned leave of a planned day. rawOffset left a
        // positive adjustment out, so it is booked here, after the exit.
        if (g.adjust_leave > 0)
            addFold(InterAdjustment, x, g.adjust_leave, d);
        if (rest != 0)
            addFold(InterRounding, leaveAt, qAbs(rest), d);
        if (aOpen) {
            AttenDataRecord &a = adr(A);
            // Without shifts the work counts up to the rounded exit, and the leave moves with it.
            if (ctx.hasNoShifts()) {
                a.duration = qint32(qMax<qint64>(0, leaveAt - a.from));
                if (plannedLeave < leaveAt - d)
                    plannedLeave = leaveAt - d;
            } else {
                // With shifts the work stops at leaveBase and workExit deals with the time after
                // it. A record that itself began after leaveBase would get no length that way, so
                // it runs to the rounded exit.
                const qint64 end = qint64(a.from) > leaveBase ? leaveAt : leaveBase;
                a.duration = qint32(qMax<qint64>(0, end - a.from));
            }
            fold(A, d, inReadiness);
        }
        R.leave = quint32(plannedLeave);
    }
    // The part of the leave beyond midnight is also written to the following day: a leave of 93600
    // on a day of 86400 gives that day a leave of 7200.
    if ((R.flags & AttenNightToNext) && qint64(R.leave) > dl)
        ctx.dayRecord(tsNextDayStart(d)).leave = quint32(qint64(R.leave) - dl);
}

// Chooses the day that counts a closed record. The passage's time decides first, then the record's
// start: a start within the previous day goes to that day, and both a later and a still earlier
// start go to the current one. The duration must already be set, because the readiness test uses
// the record's end.
void EtrancesCalculator::foldClosedAdr(int index, const InterruptRecord &cur)
{
    PersonCalcContext &ctx = *m_ctx;
    const AttenDataRecord &A = adr(index);
    if (insidePrevReadiness(cur.date)) {
        fold(index, prevDay, true);
    } else if (qint64(A.from) >= ctx.fromDay || qint64(A.from) < prevDay) {
        fold(index, ctx.fromDay, insideReadiness(A.from) && insideReadiness(endOf(A)));
    } else {
        fold(index, prevDay);
    }
}

// Ends the open record at the passage `cur` and folds it. Time past the limit that applies, the
// planned end or the end of readiness, is split off as unrecognised.
void EtrancesCalculator::closeUnfinishedAdr(const InterruptRecord &cur)
{
    PersonCalcContext &ctx = *m_ctx;
    if (!ctx.isAdrIndexValid(ctx.openAdr)) {
        qWarning("EtrancesCalculator::CalculateUnfinishedLastADR - invalid ADR index: %i", ctx.openAdr);
        return;
    }
    const int index = ctx.openAdr;
    const qint64 t = cur.date;
    // A business trip keeps its whole length, back the same evening or after midnight; how much
    // of it after the planned end is work is the day's limit of worked time (see
    // limitTripAfterShift). Cut at the planned end, the rest as time not accepted, the trip's
    // record was short of the time away.
    const bool trip = isTrip(adr(index).iid);
    // With the planned end at 57600, a record begun at 50400 and a passage at 61200 give a record
    // of 7200 and 3600 unrecognised.
    if (workDay && plannedEnd < t && qint64(adr(index).from) < plannedEnd && !trip) {
        addFold(InterUnrecognised, plannedEnd, t - plannedEnd, ctx.fromDay);
        adr(index).duration = qint32(plannedEnd - adr(index).from);
        if (ctx.attributes(cur.iid).saldo && qint64(rec().leave) < plannedEnd - ctx.fromDay)
            rec().leave = quint32(plannedEnd - ctx.fromDay);
    } else if (ctx.dayReadiness.valid && insideReadiness(adr(index).from)
               && t > ctx.fromDay + ctx.dayReadiness.end) {
        const qint64 rEnd = ctx.fromDay + ctx.dayReadiness.end;
        adr(index).duration = qint32(rEnd - adr(index).from);
        addFold(InterUnrecognised, rEnd - dstDelta, t - rEnd, ctx.fromDay);
    } else {
        adr(index).duration = qint32(qMax<qint64>(0, t - adr(index).from));
    }
    foldClosedAdr(index, cur);
    // Runs after the fold, when the record's end is final, and fills what remains up to the
    // passage with the accepted break.
    if (ctx.settings.readinessPostProcess && ctx.acceptedBreakIid != 0) {
        const qint64 e = endOf(adr(index));
        if (t > e)
            foldClosedAdr(ctx.addAdr(ctx.person.uid, ctx.acceptedBreakIid, e, t - e, 0), cur);
    }
}

// Ends the open lunch break at the passage `cur`, fits it to the break window and the prescribed
// length, and folds it. openBreakAdr must be a valid index, as it is used here without a check.
void EtrancesCalculator::closeUnfinishedBreak(const InterruptRecord &cur)
{
    PersonCalcContext &ctx = *m_ctx;
    const int bi = ctx.openBreakAdr;
    const qint64 t = cur.date;
    // A second lunch exit without a return restarts the break at the new time, so the break stays
    // open.
    if (cur.type == PassageExit && cur.iid == ctx.lunchIid) {
        AttenDataRecord &B = adr(bi);
        if (ctx.isAdrIndexValid(ctx.openAdr)) {
            AttenDataRecord &A = adr(ctx.openAdr);
            if (endOf(A) == qint64(B.from) && t > qint64(B.from)) {
                // The work ran on to the second lunch exit: count the extension too.
                AttenDataRecord extension = A;
                // Only the added stretch goes into the day through this copy; folding the whole
                // record would count its earlier part again. Work ending at 43200 with a second
                // exit at 43500 adds just 300.
                extension.from = B.from;
                extension.duration = qint32(t - B.from);
                A.duration += extension.duration;
                const qint64 foldDay = qint64(A.from) >= ctx.fromDay ? ctx.fromDay : prevDay;
                ctx.foldAdrIntoDay(extension, ctx.dayRecord(foldDay), false, false);
            }
        }
        B.from = quint32(t);
        B.dayDate = dateOf(t);
        return;
    }
    bool ended = false;
    if (breakWindow) {
        if (t < breakBegin) {
            qWarning() << "EtrancesCalculator - jump to line:" << 344;
            return;
        }
        // A return after the window ends the break at the window's end, or at the passage if the
        // break itself began after the window.
        if (t > breakEnd) {
            AttenDataRecord &B = adr(bi);
            B.duration = qint32(qint64(B.from) > breakEnd ? t - B.from : breakEnd - B.from);
            ended = true;
        }
    }
    AttenDataRecord &B = adr(bi);
    if (!ended)
        B.duration = qint32(qMax<qint64>(0, t - B.from));
    const qint64 foldDay = (qint64(B.from) < ctx.fromDay && qint64(B.from) >= prevDay) ? prevDay : ctx.fromDay;
    if (breakLen != 0 && breakLen != B.duration) {
        // With breakLen 1800, a break from 43200 to 45900 is cut to end at 45000, and the other
        // 900 are booked under the passage's iid or as unrecognised.
        if (B.duration > breakLen) {
            const qint64 excessStart = qint64(B.from) + breakLen;
            B.duration = qint32(breakLen);
            addFold(cur.iid > 2 ? cur.iid : quint32(InterUnrecognised), excessStart, t - excessStart, foldDay);
        } else if (ctx.group.fixedLunch) {
            // A shorter break is stretched to the full length. breakExtended then makes lunchEntry
            // and interruptionEntry start the work at the break's end, even if the return was
            // earlier.
            B.duration = qint32(breakLen);
            breakExtended = true;
        }
    }
    AttenDataRecord &B2 = adr(bi);
    const qint64 bEnd = endOf(B2);
    // The excess booked above may already cover exactly the stretch from the break's end to the
    // passage. The last record is compared with it so that the time is not booked twice.
    const AttenDataRecord *last = ctx.adrList.last();
    if (bEnd < t && !(qint64(last->from) == bEnd && endOf(*last) == t))
        addFold(InterUnrecognised, bEnd, t - bEnd, foldDay);
    fold(bi, foldDay);
    // Keeps lunchEntry from folding the break again and lets workEntry start no earlier than the
    // break's end.
    breakClosed = true;
    // Work still open when the break began ends where the break starts.
    if (ctx.isAdrIndexValid(ctx.openAdr) && PersonCalcContext::isOpenAdr(adr(ctx.openAdr)))
        adr(ctx.openAdr).duration = qint32(qMax<qint64>(0, qint64(adr(bi).from) - adr(ctx.openAdr).from));
}

// Moves `pos` from the passage through adjustment, penalty and rounding, booking each step as its
// own record, and then opens the day's work at the resulting time. The order matters, because each
// step starts where the one before it ended.
void EtrancesCalculator::workEntry(const InterruptRecord &cur, const InterruptRecord &prev)
{
    PersonCalcContext &ctx = *m_ctx;
    const qint64 day = ctx.fromDay;
    const qint64 r = fixedWindow ? fixedEntry - day : 0;
    const EntryAdjust adj = entryAdjustment(qint64(cur.date) - day, r);
    qint64 pos = cur.date;
    if (adj.shift > 0) {
        addFold(InterAdjustment, pos, adj.shift, day);
        pos += adj.shift;
    } else if (adj.shift < 0) {
        // Entry at 28800 with a shift of -600 gives 28200. If firstLimit is 28500, only the 300 up
        // to it are booked as adjustment and work starts at 28500. When the moved entry is not
        // before firstLimit nothing is booked, since the work record itself covers the gained
        // time.
        pos = qint64(cur.date) + adj.shift;
        if (workDay && pos < firstLimit) {
            qint64 len = -adj.shift;
            if (firstLimit > pos && firstLimit < qint64(cur.date))
                len = firstLimit - pos;
            addFold(InterAdjustment, pos, len, day);
            pos += len;
        }
    }
    if (adj.penalty != 0) {
        addFold(InterPenalty, pos, adj.penalty, day);
        pos += adj.penalty;
    }
    // An entry at 28860 with a step of 900 moves to 29700, and the 840 between are booked as
    // rounding.
    const qint64 o = roundUp(pos - day, ctx.group.round_entry) - (pos - day);
    if (o != 0 && !(adj.shift < 0 && (!workDay || pos == firstLimit))) {
        addFold(InterRounding, pos, o, day);
        pos += o;
    }

    bool done = false;
    if (workDay && pos < firstLimit) {
        if (insidePrevReadiness(pos)) {
            ctx.openAdr = open(cur.iid, pos);
            AttenRecord &R = rec();
            R.entry = quint32(qMax<qint64>(0, pos - day - clockChangeBefore(pos)));
            R.entrySet = 1;
        } else {
            // Too early to count: the time up to firstLimit is unrecognised. Work opens at
            // firstLimit only if that reaches the planned start, and the day's entry is then the
            // planned start.
            ctx.openAdr = addFold(InterUnrecognised, pos, firstLimit - pos, day);
            if (firstLimit >= plannedStart) {
                setEntryOnce(plannedStartOffset);
                ctx.openAdr = open(workIidOf(cur), firstLimit);
            }
        }
        done = true;
    } else if (workDay && pos > plannedEnd) {
        // After the planned end, work opens at once inside readiness or at the start of readiness
        // when that is still ahead; otherwise the time is unrecognised.
        if (insideReadiness(pos)) {
            ctx.openAdr = open(cur.iid, pos);
        } else if (ctx.dayReadiness.valid && pos < day + ctx.dayReadiness.begin) {
            const qint64 rb = day + ctx.dayReadiness.begin;
            addFold(InterUnrecognised, pos, rb - pos, day);
            ctx.openAdr = open(cur.iid, rb);
        } else {
            ctx.openAdr = open(InterUnrecognised, pos);
        }
        done = true;
    }
    if (!done) {
        // An interruption that continues over days and supplies the entry is credited from the
        // fixed entry up to the return. nextBreak is in minutes, so with 30 the return must be
        // more than 1800 seconds after the fixed entry.
        const InterruptAttributes &pa = ctx.attributes(prev.iid);
        // (Not on a free day the interruption does not cover: back on a Saturday from Friday's
        // trip is no trip from the Saturday's planned start.)
        if (pa.next && pa.autoentry && prev.type != PassageIgnored && !rec().entrySet && fixedEntry < pos
            && qint64(cur.date) - fixedEntry > qint64(pa.nextBreak) * 60 && (!freeDay || pa.weekend)) {
            ctx.openAdr = addFold(prev.iid, fixedEntry, pos - fixedEntry, day);
            if (prev.iid == ctx.vacationIid && ctx.isAdrIndexValid(ctx.openAdr))
                pos = endOf(adr(ctx.openAdr));
        }
        if (breakClosed && ctx.isAdrIndexValid(ctx.openBreakAdr)) {
            const qint64 bEnd = endOf(adr(ctx.openBreakAdr));
            if (bEnd > pos)
                pos = bEnd;
        }
        setEntryOnce(pos - day - clockChangeBefore(pos));
        quint32 iid = cur.iid;
        // `pos` can equal the planned end here or have been moved past it by the steps above; in a
        // group with shifts such time is not work.
        if (workDay && pos >= plannedEnd && !ctx.hasNoShifts() && dayPlan.fond != 0)
            iid = InterUnrecognised;
        ctx.openAdr = open(iid, pos);
        // Presence has begun again, so the next exit from work may calculate a new leave.
        leaveRecorded = false;
    }
    rec().rawEntry = quint32(qMax<qint64>(0, qint64(cur.date) - day));
    // Remembered so that a return from lunch or an interruption can resume the same kind of work.
    lastWorkIid = workIidOf(cur);
}

// Resumes the last kind of work after lunch. The break is expected to have its duration by now,
// since its end sets where the work starts.
void EtrancesCalculator::lunchEntry(const InterruptRecord &cur)
{
    PersonCalcContext &ctx = *m_ctx;
    const qint64 t = cur.date;
    if (t < plannedStart) {
        ctx.openAdr = open(InterUnrecognised, t);
        return;
    }
    if (breakWindow && breakEnd < t) {
        // Time after the window counts as unrecognised, but only from the end of the open record
        // on, so that nothing already booked there is covered twice.
        qint64 a = breakEnd;
        if (ctx.isAdrIndexValid(ctx.openAdr))
            a = qMax(a, endOf(adr(ctx.openAdr)));
        if (t > a)
            addFold(InterUnrecognised, a, t - a, ctx.fromDay);
    }
    if (ctx.openBreakAdr >= 0 && !breakClosed)
        fold(ctx.openBreakAdr, ctx.fromDay);
    if (workDay && t >= plannedEnd)
        return;
    qint64 start = t;
    if (ctx.isAdrIndexValid(ctx.openBreakAdr)) {
        const qint64 bEnd = endOf(adr(ctx.openBreakAdr));
        start = breakExtended ? bEnd : qMax(t, bEnd);
    }
    ctx.openAdr = open(lastWorkIid, start);
    setEntryOnce(start - ctx.fromDay - clockChangeBefore(start));
}

// Handles a return from an interruption: trims it to the flexible plan, credits it from the fixed
// entry if it supplies the entry, and then opens work. An entry that is already set, also by that
// credit, means the day's work simply resumes.
void EtrancesCalculator::interruptionEntry(const InterruptRecord &cur, const InterruptRecord &prev)
{
    PersonCalcContext &ctx = *m_ctx;
    const qint64 day = ctx.fromDay;
    const InterruptAttributes &ca = ctx.attributes(cur.iid);
    const qint64 t = cur.date;

    if (flexiDay && ctx.isAdrIndexValid(ctx.openAdr) && ca.noFlexi && endOf(adr(ctx.openAdr)) > fixedLeave) {
        AttenDataRecord &A = adr(ctx.openAdr);
        const qint64 R = ctx.attributes(A.iid).round;
        if (R <= 0) {
            A.duration = qint32(qMax<qint64>(0, fixedLeave - A.from));
            ctx.openAdr = addFold(InterUnrecognised, fixedLeave, t - fixedLeave, day);
        } else {
            // Whole steps are removed while the end would still stay after fixedLeave. With a step
            // of 900, fixedLeave at 50400 and an end at 52500, the end goes to 51600 and stops at
            // 50700, so it can remain up to one step late.
            while (A.duration > 0 && endOf(A) - R > fixedLeave)
                A.duration -= qint32(R);
            if (endOf(A) < t)
                ctx.openAdr = addFold(InterUnrecognised, endOf(A), t - endOf(A), day);
        }
    }
    if (workDay && t >= plannedEnd) {
        if (t > plannedEnd)
            ctx.openAdr = open(InterUnrecognised, t);
        return;
    }
    qint64 pos = t;
    if (ca.autoentry && !rec().entrySet && fixedEntry < pos) {
        qint64 duration = pos - fixedEntry;
        qint64 start = fixedEntry;
        // The credit is capped and its latest part kept: from a fixed entry at 28800 to a return
        // at 43200, a limit of 10800 moves the start to 32400. A limit of 0 means no cap.
        const qint64 limit = refFundAllDay ? ctx.refFundAllDayValue() : qint64(dayShift.fond);
        if (limit != 0 && limit < duration) {
            duration = limit;
            start = pos - limit;
        }
        setEntryOnce(start - day - clockChangeBefore(start));
        ctx.openAdr = addFold(cur.iid, start, duration, day);
        if (cur.iid == ctx.vacationIid && ctx.isAdrIndexValid(ctx.openAdr)) {
            const qint64 E = endOf(adr(ctx.openAdr));
            if (ctx.group.annual_rest == 2 && E < pos)
                addFold(InterUnrecognised, E, pos - E, day);
            else
                pos = E;
        }
    }
    if (rec().entrySet) {
        qint64 start = pos;
        if (ctx.isAdrIndexValid(ctx.openBreakAdr)) {
            const qint64 bEnd = endOf(adr(ctx.openBreakAdr));
            start = breakExtended ? bEnd : qMax(pos, bEnd);
        }
        ctx.openAdr = open(lastWorkIid, start);
        return;
    }
    if (workDay && pos < firstLimit) {
        const bool prevWorkExit = prev.type == PassageExit && ctx.isWorkLike(prev.iid);
        if (cur.iid != ctx.vacationIid && !prevWorkExit) {
            // The last record ended before today, so the time since midnight is not covered by any
            // record and is booked as unrecognised.
            bool gap;
            if (ctx.isAdrIndexValid(ctx.openAdr))
                gap = endOf(adr(ctx.openAdr)) < day;
            else
                gap = !ctx.adrList.isEmpty() && endOf(*ctx.adrList.last()) < day;
            if (gap && pos > day)
                addFold(InterUnrecognised, day, pos - day, day);
        }
        addFold(InterUnrecognised, pos, firstLimit - pos, day);
        if (firstLimit >= plannedStart)
            setEntryOnce(plannedStartOffset - clockChangeBefore(day + plannedStartOffset));
        pos = firstLimit;
        // The entry rules are applied to firstLimit, where the work begins, and not to the earlier
        // passage.
        const EntryAdjust adj = entryAdjustment(firstLimit - day, 0);
        if (day + adj.result > firstLimit) {
            addFold(adj.shift != 0 ? InterAdjustment : InterRounding, firstLimit, day + adj.result - firstLimit, day);
            pos = day + adj.result;
        }
    } else {
        setEntryOnce(pos - day - clockChangeBefore(pos));
    }
    const quint32 iid = workIidOf(cur);
    ctx.openAdr = open(iid, pos);
    lastWorkIid = iid;
}

// Finishes an exit from work after workLeave has run. Up to the planned end it trims or supplies
// records; past it, it books the remaining time as unrecognised.
void EtrancesCalculator::workExit(const InterruptRecord &cur)
{
    PersonCalcContext &ctx = *m_ctx;
    const qint64 t = cur.date;
    const qint64 day = ctx.fromDay;
    if (insideReadiness(t) || !workDay || t <= plannedEnd) {
        bool trim = false;
        if (!ctx.hasNoShifts() || leaveRecorded) {
            if (workDay)
                trim = true;
            else if (!(freeDay && !leaveRecorded))
                return;
        } else {
            // No leave was recorded and the group has no shifts, so the work is taken to have
            // begun at the fixed entry.
            if (workDay && fixedEntry < t)
                addFold(workIidOf(cur), fixedEntry, t - fixedEntry, day);
            else if (workDay)
                trim = true;
            else if (!freeDay)
                return;
        }
        if (trim && t < plannedStart) {
            // An exit before the planned start can leave the latest records, booked ahead to a
            // limit, reaching past it; the last two are cut back to the exit.
            for (int i = qMax(0, int(ctx.adrList.size()) - 2); i < ctx.adrList.size(); ++i) {
                AttenDataRecord &a = *ctx.adrList[i];
                if (endOf(a) > t)
                    a.duration = qint32(qMax<qint64>(0, t - a.from));
            }
        }
        if (freeDay && !leaveRecorded) {
            rec().leave = quint32(qMax<qint64>(0, roundDown(t - day, ctx.group.round_leave)));
            leaveRecorded = true;
        }
        return;
    }
    if (readinessExit && leaveRecorded && ctx.isAdrIndexValid(ctx.openAdr)) {
        const AttenDataRecord &A = adr(ctx.openAdr);
        // Uses the same rounded exit as leaveCalculation. With the planned end at 57600 and a
        // rounded exit at 59400, 1800 are booked as unrecognised if the work record ended at the
        // planned end.
        const qint64 l = day + roundDown(t + qMin<qint64>(ctx.group.adjust_leave, 0) - day, ctx.group.round_leave);
        if (A.iid != InterUnrecognised && qint64(A.from) <= l) {
            // Only the part after the planned end that the closed work record does not cover yet.
            const qint64 from = qMax(plannedEnd, endOf(A));
            if (l - from > 0)
                addFold(InterUnrecognised, from, l - from, day);
        }
    }
}

// Opens the break record that closeUnfinishedBreak later ends. A break too early for the window
// starts at the window, and one begun after it is opened as unrecognised.
void EtrancesCalculator::lunchExit(const InterruptRecord &cur, const InterruptRecord &prev)
{
    PersonCalcContext &ctx = *m_ctx;
    const qint64 t = cur.date;
    const qint64 day = ctx.fromDay;
    if (t < plannedStart) {
        ctx.openAdr = open(InterUnrecognised, t);
        return;
    }
    qint64 breakStart = t;
    bool direct = false;
    if (breakWindow) {
        if (t < breakBegin) {
            addFold(InterUnrecognised, t, breakBegin - t, day);
            breakStart = breakBegin;
            direct = true;
        } else if (t > breakEnd && (!workDay || t > plannedEnd)) {
            return;
        }
    } else if (workDay && t > plannedEnd) {
        return;
    }
    // In a group without shifts the last work entry may lie on an earlier day. Today's entry is
    // then the planned start, and work is booked from there unless the open record already ends at
    // this exit.
    if (!direct && ctx.hasNoShifts() && prev.type == PassageEntry && ctx.isWorkLike(prev.iid)
        && tsDayStart(prev.date) < day) {
        setEntry(day, plannedStartOffset, true, false);
        const bool openEndsHere = ctx.isAdrIndexValid(ctx.openAdr) && endOf(adr(ctx.openAdr)) == t;
        if (!openEndsHere && t > plannedStart)
            addFold(workIidOf(cur), plannedStart, t - plannedStart, day);
    }
    const quint32 iid = (breakWindow && breakEnd < breakStart) ? quint32(InterUnrecognised) : ctx.lunchIid;
    ctx.openBreakAdr = open(iid, breakStart);
}

// Opens the interruption the person leaves on, or unrecognised time where the interruption does
// not count. The first matching case applies: whole day, before firstLimit, during the day, trip
// after the shift, other exit after the shift.
void EtrancesCalculator::interruptionExit(const InterruptRecord &cur, const InterruptRecord &next)
{
    PersonCalcContext &ctx = *m_ctx;
    const qint64 t = cur.date;
    const qint64 day = ctx.fromDay;
    const InterruptAttributes &ca = ctx.attributes(cur.iid);
    if (workDay && t < plannedStart && ca.next && !ca.work && !rec().entrySet
        && !(ctx.isAdrIndexValid(ctx.openAdr) && PersonCalcContext::isOpenAdr(*ctx.adrList[ctx.openAdr]))
        && (next.iid == 0 || qint64(next.date) >= plannedEnd)) {
        // Leaving on a continuing interruption (sickness, leave) before the day's work began, and
        // not back before its end: the whole day is that interruption, as on the days it goes on
        // and as a whole-day interruption books it, without time not accepted before it.
        const quint32 duration = PersonCalcContext::plannedDuration(dayPlan, ca.durat, quint32(ctx.refFundAllDayValue()));
        if (duration > 0) {
            addFold(cur.iid, day + PersonCalcContext::centeredStart(dayPlan, duration), duration, day, cur.id);
            // The whole day is already booked, so nothing may stay open for the next passage to
            // close.
            ctx.openAdr = -1;
            rec().rawLeave = quint32(qMax<qint64>(0, t - day));
            return;
        }
    }
    if (workDay && t < firstLimit) {
        ctx.openAdr = addFold(InterUnrecognised, t, firstLimit - t, day);
        if (firstLimit >= plannedStart) {
            ctx.openAdr = open(cur.iid, firstLimit);
            setEntry(day, firstLimit - day, true, false);
        }
    } else if (!workDay || t < plannedEnd) {
        qint64 start = t;
        if (ctx.isAdrIndexValid(ctx.openBreakAdr))
            start = qMax(start, endOf(adr(ctx.openBreakAdr)));
        // An interruption marked noFlexi counts only within the fixed hours. Time before them is
        // unrecognised up to the fixed entry, or up to the next passage if that comes first; time
        // after them runs to the next passage.
        if (flexiDay && ca.noFlexi && (t < fixedEntry || t > fixedLeave)) {
            const qint64 end = (qint64(next.date) < fixedEntry || t > fixedLeave) ? qint64(next.date) : fixedEntry;
            if (end > start) {
                ctx.openAdr = addFold(InterUnrecognised, start, end - start, day);
                start = end;
            }
        }
        // Once the leave is recorded, a continuing interruption opens no further record for this
        // day.
        if (!(leaveRecorded && ca.next)) {
            ctx.openAdr = open(cur.iid, start, cur.id);
            if (!rec().entrySet && ca.work)
                setEntryOnce(start - day);
        }
        AttenRecord &R = rec();
        if (!R.entrySet)
            R.checked = true;
        R.leave = quint32(qMax<qint64>(0, start - day));
    } else if (isTrip(cur.iid)) {
        // Leaving on a business trip after the shift: the trip, not time to be accepted (that time
        // could not be accepted past the day's limit, and the trip was lost).
        ctx.openAdr = open(cur.iid, t, cur.id);
        rec().leave = quint32(qMax<qint64>(0, t - day));
    } else if (!(ca.saldo && !ca.work)) {
        // Other exits after the planned end open unrecognised time, except an interruption with
        // saldo and without work, which opens nothing.
        ctx.openAdr = open(InterUnrecognised, t);
    }
    rec().rawLeave = quint32(qMax<qint64>(0, t - day));
}
