/*
 * Walks one person's passages in list order and turns them into attendance records and day totals.
 * calculate() clears the state of the last run, then gives each passage and its neighbours to
 * processPassage(), which closes the day once the passage reaches dayBoundary, prepares the new
 * day through daySetup(), and only then dispatches on the passage type. The context behind m_ctx
 * holds what outlives a passage: fromDay, the plans, the record list and the indices openAdr and
 * openBreakAdr. Day times are absolute seconds in the members, but offsets from midnight in plans,
 * shifts and day records.
 */
#include "engine/etrancescalculator.h"

#include <QDebug>

namespace {
// The start is widened before the addition, so the sum is made in 64 bits.
qint64 adrEnd(const AttenDataRecord &a)
{
    return qint64(a.from) + a.duration;
}
} // namespace

// Moves v up to the next multiple of step: 29100 with step 900 leaves 300 over and gives 29700,
// while 28800 stays. A step of zero or less turns rounding off.
qint64 EtrancesCalculator::roundUp(qint64 v, qint64 step)
{
    if (step <= 0)
        return v;
    // The % operator keeps the sign of v, so the second modulo brings the remainder into
    // 0..step-1. For -100 and 900 it is 800, and roundUp() returns 0.
    const qint64 r = ((v % step) + step) % step;
    return r == 0 ? v : v + (step - r);
}

// The counterpart of roundUp(): 29100 with step 900 gives 28800, and -100 gives -900, so negative
// values also move towards the earlier time.
qint64 EtrancesCalculator::roundDown(qint64 v, qint64 step)
{
    if (step <= 0)
        return v;
    const qint64 r = ((v % step) + step) % step;
    return v - r;
}

// Works on offsets or absolute times as long as e and r use the same base. With a shift of 300, a
// penalty of 600 and rounding to 900, e = 28800 and r = 28900 give 29100 after the shift; r is
// earlier, so the penalty applies and the result is 29700.
EtrancesCalculator::EntryAdjust EtrancesCalculator::entryAdjustment(qint64 e, qint64 r) const
{
    const GroupRecord &g = m_ctx->group;
    EntryAdjust out;
    out.shift = g.adjust_entry;
    qint64 a = e + out.shift;
    out.penalty = r < a ? qint64(g.entrancePenalty) : 0;
    a += out.penalty;
    // A negative shift is reported in the result structure, yet rounding starts from the plain e,
    // so neither the shift nor the penalty moves the entry.
    const qint64 base = out.shift < 0 ? e : a;
    out.result = roundUp(base, g.round_entry);
    out.rounding = out.result - base;
    return out;
}

// Adds a record to the day's totals at most once per run. m_folded remembers the record pointers,
// and a set that did not grow on insert shows that this one was already counted.
void EtrancesCalculator::fold(int index, qint64 day, bool inReadiness)
{
    if (!m_ctx->isAdrIndexValid(index))
        return;
    AttenDataRecord *a = m_ctx->adrList[index];
    const qsizetype folded = m_folded.size();
    m_folded.insert(a);
    if (m_folded.size() == folded)
        return;
    m_ctx->foldAdrIntoDay(*a, recordOf(day), true, inReadiness);
}

// The record is counted for foldDay even when its start lies on another calendar day, as the rest
// of a night after a readiness window does.
int EtrancesCalculator::addFold(quint32 iid, qint64 from, qint64 duration, qint64 foldDay, quint32 source,
                                bool inReadiness)
{
    const int index = m_ctx->addAdr(m_ctx->person.uid, iid, from, duration, source);
    fold(index, foldDay, inReadiness);
    return index;
}

// The record starts with length 0 and is not folded, so the totals do not contain it until a later
// step gives it a length and calls fold().
int EtrancesCalculator::open(quint32 iid, qint64 from, quint32 source)
{
    return m_ctx->addAdr(m_ctx->person.uid, iid, from, 0, source);
}

// The first entry wins; later calls change nothing until entrySet is cleared. The offset is
// clamped before the cast because a negative value would wrap to a huge unsigned one.
void EtrancesCalculator::setEntryOnce(qint64 offset)
{
    AttenRecord &r = rec();
    if (r.entrySet)
        return;
    r.entry = quint32(qMax<qint64>(0, offset));
    r.entrySet = 1;
}

quint32 EtrancesCalculator::workIidOf(const InterruptRecord &p) const
{
    return m_ctx->isWorkLike(p.iid) ? p.iid : m_ctx->workIid;
}

// Both ends count as inside. The window is kept as offsets, so it must belong to the current
// fromDay.
bool EtrancesCalculator::insideReadiness(qint64 t) const
{
    const auto &r = m_ctx->dayReadiness;
    return r.valid && m_ctx->fromDay + r.begin <= t && t <= m_ctx->fromDay + r.end;
}

// The window is measured from prevDay and may end after that day's midnight, so a time early in
// the current day can still match.
bool EtrancesCalculator::insidePrevReadiness(qint64 t) const
{
    return prevReadiness.valid && prevDay + prevReadiness.begin <= t && t <= prevDay + prevReadiness.end;
}

// Returns the day's readiness window as offsets, with valid left false when the day has no record
// or both ends are 0.
EtrancesCalculator::Readiness EtrancesCalculator::readinessOf(qint64 day, qint64 length) const
{
    Readiness out;
    const auto it = m_ctx->attenRecords.constFind(quint32(day));
    if (it == m_ctx->attenRecords.constEnd())
        return out;
    out.begin = it->readBegin;
    out.end = it->readEnd;
    if (out.begin == 0 && out.end == 0)
        return out;
    // A window that ends at or before its begin runs over midnight: 79200 to 21600 in a day of
    // 86400 becomes 79200 to 108000. Equal ends other than 0 span a full day length.
    if (out.begin >= out.end)
        out.end += length;
    out.valid = out.begin < out.end;
    return out;
}

// Gives the time from which a passage belongs to the next day. The maps are keyed by day start, so
// a t inside the day finds no entry and gets the plain next midnight.
qint64 EtrancesCalculator::dayBoundaryOf(qint64 t) const
{
    const qint64 result = tsNextDayStart(t);
    const qint64 dl = result - tsDayStart(t);
    // The tolerance is a third of the fund, at most 14400: a fund of 28800 gives 9600, one of
    // 45000 is capped at 14400. Without a fund the general shift tolerance applies under the same
    // cap.
    const auto tolFor = [this](quint32 fond) {
        return qMin<qint64>(fond ? fond / 3 : m_ctx->shiftTolerance(), 14400);
    };
    const auto de = m_ctx->dayEnds.constFind(quint32(t));
    if (de != m_ctx->dayEnds.constEnd()) {
        const qint64 end = t + *de;
        if (result >= end)
            return result;
        const auto ds = m_ctx->dayShifts.constFind(quint32(t));
        if (ds != m_ctx->dayShifts.constEnd()) {
            const ShiftRecord s = PersonCalcContext::unwrapShift(*ds, quint32(dl));
            const qint64 leave = (m_ctx->group.flexi && s.flexi_entry < s.flexi_leave) ? s.flexi_leave : s.fixed_leave;
            // A night shift leaving at 108000 with a fund of 28800 and a stored end of 117600
            // gives 108000 + 9600 = 117600 after t, so a late exit next morning still belongs to
            // the shift's day.
            return qMin(end, qMax(result, t + leave)) + tolFor(s.fond);
        }
        return end + m_ctx->shiftTolerance();
    }
    const auto pl = m_ctx->plans.constFind(quint32(t));
    if (pl != m_ctx->plans.constEnd()) {
        const PlanRecord p = PersonCalcContext::unwrapPlan(*pl, quint32(dl));
        const qint64 leave = (m_ctx->group.flexi && p.flexi_entry < p.flexi_leave) ? p.flexi_leave : p.fixed_leave;
        // Only a plan that reaches midnight or goes beyond it moves the boundary; a day shift
        // keeps the next midnight without tolerance.
        if (t + leave >= result)
            return t + leave + tolFor(p.fond);
        return result;
    }
    return result;
}

// Resets the members of this object; openAdr and openBreakAdr live in the context and are not
// touched here. The context must outlive the run, since its address is kept.
void EtrancesCalculator::calculate(PersonCalcContext &context)
{
    m_ctx = &context;
    m_record = nullptr;
    if (context.debugLevel)
        qDebug("EtrancesCalculator::calculate()");
    // The set holds pointers, so entries left from an earlier run could make a new record at the
    // same address look already counted.
    m_folded.clear();
    currentDay = 0;
    freeDay = false;
    flexiEntry = flexiLeave = fixedEntry = fixedLeave = 0;
    breakLen = breakBegin = breakEnd = 0;
    breakWindow = flexiDay = fixedWindow = false;
    plannedStart = plannedEnd = 0;
    workDay = false;
    plannedStartOffset = 0;
    prevReadiness = Readiness();
    leaveRecorded = false;
    dayBoundary = 0;
    breakClosed = false;
    daySetupNeeded = true;
    dayShift = ShiftRecord();
    dayPlan = PlanRecord();
    breakExtended = false;
    firstLimit = 0;
    readinessExit = false;

    resetDayValues();
    lastWorkIid = context.workIid;
    refFundAllDay = context.group.refFund && context.group.refFundAllDay;

    if (context.passages.isEmpty())
        return;
    const QList<InterruptRecord> &list = context.passages;
    const InterruptRecord &empty = context.defaultPassage;
    for (int i = 0; i < list.size(); ++i) {
        const InterruptRecord &cur = list.at(i);
        // Only the readiness rules look passages up by id.
        if (cur.id != 0 && context.settings.readinessPostProcess)
            context.passageById.insert(cur.id, cur);
        const InterruptRecord &prev = i == 0 ? context.lastPassageBefore : list.at(i - 1);
        const InterruptRecord *next = i + 1 < list.size() ? &list.at(i + 1) : &empty;
        // For repeated passages next is the first later one with another iid or type: for entry,
        // entry, exit the first entry sees the exit. If only repeats follow, it stays on the last
        // of them. prev is always the direct neighbour, which the repeated-entry test relies on.
        if (i + 1 < list.size() && next->iid == cur.iid && next->type == cur.type) {
            for (int j = i + 2; j < list.size(); ++j) {
                next = &list.at(j);
                if (next->iid != cur.iid || next->type != cur.type)
                    break;
            }
        }
        processPassage(i, cur, prev, *next);
    }
}

// Derives the calendar values from fromDay and the night window from the group, so it has to run
// again whenever either changes.
void EtrancesCalculator::resetDayValues()
{
    const qint64 from = m_ctx->fromDay;
    prevDay = tsPrevDayStart(from);
    dayLength = tsNextDayStart(from) - tsDayStart(from);
    // This is 3600 on a day of 25 hours, -3600 on one of 23 hours and 0 otherwise. dstSwitch has a
    // meaning only when it is not 0.
    dstDelta = dayLength - 86400;
    dstSwitch = from + (dstDelta > 0 ? 10800 : 7200);
    m_ctx->nightBegin = m_ctx->group.night_begin;
    // A night window that ends before it begins runs into the next day: 79200 to 21600 becomes
    // 79200 to 108000.
    m_ctx->nightEnd = m_ctx->group.night_end + (m_ctx->group.night_end < m_ctx->group.night_begin ? dayLength : 0);
}

void EtrancesCalculator::processPassage(int i, const InterruptRecord &cur, const InterruptRecord &prev,
                                        const InterruptRecord &next)
{
    PersonCalcContext &ctx = *m_ctx;
    // Begin.
    if (ctx.fromDay == 0) {
        // With no start day given, the run begins at the first passage's month. The day values
        // computed from a zero fromDay are then stale and are made again.
        ctx.fromDay = tsMonthStart(cur.date);
        ctx.fromDate = dateOf(ctx.fromDay);
        resetDayValues();
    }
    // Cleared for each passage because closeOpenAtDayChange() books a break under this iid; a
    // value left from an earlier passage would create a false one.
    ctx.acceptedBreakIid = 0;
    // Holds for the first passage, before any daySetup(). The passage before it decides whether
    // this one already opens a new day.
    if (dayBoundary == 0) {
        prevReadiness = readinessOf(prevDay, ctx.fromDay - prevDay);
        const Readiness r = readinessOf(ctx.fromDay, dayLength);
        ctx.dayReadiness = {r.valid, r.begin, r.end};
        dayBoundary = dayBoundaryOf(prev.date);
    }
    breakClosed = false;
    breakExtended = false;

    // Day change. Back after midnight from an interruption of the day (a business trip) and gone
    // again before the next day's work: both passages are the day's (as the next day's, the trip
    // vanished and the return became time not accepted).
    bool advance = true;
    // One second past next keeps that passage below the boundary too, since the test below is "at
    // or after".
    if (qint64(cur.date) >= dayBoundary && backAfterMidnight(cur, next))
        dayBoundary = qint64(next.date) + 1;
    if (qint64(cur.date) >= dayBoundary)
        advance = closeDay(cur, prev);
    if (advance) {
        // This is the passage's calendar day and may be later than fromDay while a shift runs past
        // midnight. After a false from closeDay() it keeps its old value.
        currentDay = tsDayStart(cur.date);
        ctx.dayRecord(currentDay);
    }
    if (daySetupNeeded)
        daySetup();

    // Repeated entry.
    if (i > 0 && cur.type != PassageExit && tsDayStart(prev.date) == ctx.fromDay && prev.iid == cur.iid
        && prev.type == cur.type)
        return;

    // A repeated entry has already returned above, so it leaves the open records running.
    workLeave(cur, next);

    if (ctx.isAdrIndexValid(ctx.openAdr) && PersonCalcContext::isOpenAdr(adr(ctx.openAdr)))
        closeUnfinishedAdr(cur);
    if (ctx.isAdrIndexValid(ctx.openBreakAdr) && PersonCalcContext::isOpenAdr(adr(ctx.openBreakAdr)))
        closeUnfinishedBreak(cur);

    if (ctx.settings.manualEntrance && cur.aid != 0)
        rec().flags |= AttenManualEntrance;

    // The earlier of the planned start and the next passage: a start of 28800 and a next passage
    // at 27000 give 27000. An iid of 0 means there is no next passage.
    firstLimit = plannedStart;
    if (next.iid != 0 && qint64(next.date) < plannedStart)
        firstLimit = next.date;

    switch (cur.type) {
    case PassageExit:
        if (ctx.isWorkLike(cur.iid))
            workExit(cur);
        else if (cur.iid == ctx.lunchIid)
            lunchExit(cur, prev);
        else
            interruptionExit(cur, next);
        break;
    // breakClosed was cleared at the start of this passage. If a step above has set it, the break
    // is already finished and a lunch return is handled as an ordinary interruption.
    case PassageEntry:
        if (ctx.isWorkLike(cur.iid))
            workEntry(cur, prev);
        else if (cur.iid == ctx.lunchIid && !breakClosed)
            lunchEntry(cur);
        else
            interruptionEntry(cur, prev);
        break;
    // These types book nothing here, but the day change and the closing of open records have
    // already run for them.
    case PassageIgnored:
    case PassageNone:
        break;
    default:
        qWarning().noquote() << "EtrancesCalculator - Unknown interrupt type:" << cur.type << "( key:"
                             << interruptRecordKey(cur) << ")";
        break;
    }
}

// Settles the plan and shift of fromDay and derives the absolute limits from them. A stored plan
// comes first, then a plan and shift already held in the context, and last a shift recognised from
// the passages.
void EtrancesCalculator::daySetup()
{
    PersonCalcContext &ctx = *m_ctx;
    // The day's group first: its night window and reference fund are the day's.
    ctx.useGroupOf(ctx.fromDay);
    resetDayValues();
    refFundAllDay = ctx.group.refFund && ctx.group.refFundAllDay;
    const qint64 day = ctx.fromDay;
    const int dow = dateOf(day).dayOfWeek();
    AttenRecord &R = rec();

    const auto stored = ctx.storedPlans.constFind(quint32(day));
    if (stored != ctx.storedPlans.constEnd()) {
        dayPlan = *stored;
        R.flags |= AttenHasPlan;
        const quint8 number = dayPlan.shift;
        // A numbered shift is looked up; without a number, a fund means the shift is recognised
        // from the passages, and with neither the plan's own times serve as the shift.
        if (number != 0) {
            dayShift = ctx.plannedShift(dayPlan, dow);
        } else if (dayPlan.fond != 0) {
            dayShift = ctx.shiftFromPassages(ctx.passages, day);
        } else {
            dayShift = PersonCalcContext::shiftFromPlan(dayPlan);
        }
        dayShift = PersonCalcContext::unwrapShift(dayShift, quint32(dayLength));
        if (number != 0)
            ctx.dayShifts.insert(quint32(day), dayShift);
        if (number != 0 && number != 255) {
            const qint64 leave = (ctx.group.flexi) ? qMax(dayShift.flexi_leave, dayShift.fixed_leave) : dayShift.fixed_leave;
            // Kept from the day's midnight, as the shift recognition keeps it: the boundary adds it.
            const qint64 limit = leave + (dayShift.fond ? dayShift.fond / 3 : ctx.shiftTolerance());
            // The stored end only grows, so a later end found before is kept. It must be in place
            // before dayBoundaryOf() is called below.
            if (!ctx.dayEnds.contains(quint32(day)) || ctx.dayEnds.value(quint32(day)) < quint32(limit))
                ctx.dayEnds.insert(quint32(day), quint32(limit));
            ctx.refreshShiftCandidates(day, 0);
        }
    } else if (ctx.plans.contains(quint32(day)) && ctx.dayShifts.contains(quint32(day))) {
        dayPlan = ctx.plans.value(quint32(day));
        dayShift = ctx.dayShifts.value(quint32(day));
    } else {
        dayShift = ctx.shiftFromPassages(ctx.passages, day);
        dayPlan = PersonCalcContext::planFromShift(dayShift);
        dayPlan.uid = ctx.person.uid;
    }
    dayPlan.day = quint32(day);
    dayPlan.dayDate = dateOf(day);

    R.shift = (ctx.hasNoShifts() && dayPlan.shift != 255) ? 0 : dayPlan.shift;
    // Stored before the boundary is computed, because dayBoundaryOf() falls back on this map;
    // fundRest() also reads the day's plan from here.
    ctx.plans.insert(quint32(day), dayPlan);

    prevReadiness = readinessOf(prevDay, day - prevDay);
    const Readiness r = readinessOf(day, dayLength);
    ctx.dayReadiness = {r.valid, r.begin, r.end};
    dayBoundary = dayBoundaryOf(day);

    freeDay = R.freeDay;
    const PlanRecord p = PersonCalcContext::unwrapPlan(dayPlan, quint32(dayLength));
    fixedEntry = day + p.fixed_entry;
    fixedLeave = day + p.fixed_leave;
    flexiEntry = day + p.flexi_entry;
    flexiLeave = day + p.flexi_leave;
    breakLen = dayShift.break_len;
    breakBegin = day + dayShift.break_begin;
    breakEnd = day + dayShift.break_end;
    // Plan offsets are clock times, so those at or after the switch move with the clock: 28800 on
    // a day of 25 hours lies 32400 seconds after midnight.
    if (dstDelta != 0) {
        for (qint64 *t : {&fixedEntry, &fixedLeave, &flexiEntry, &flexiLeave, &breakBegin, &breakEnd})
            if (*t >= dstSwitch)
                *t += dstDelta;
    }
    breakWindow = ctx.group.breakLimit && breakBegin < breakEnd;
    flexiDay = ctx.group.flexi && flexiEntry < flexiLeave;
    fixedWindow = fixedEntry < fixedLeave;
    plannedStart = flexiDay ? qMin(flexiEntry, fixedEntry) : fixedEntry;
    plannedEnd = flexiDay ? qMax(fixedLeave, flexiLeave) : fixedLeave;
    workDay = !freeDay && plannedStart < plannedEnd;
    // Counting from 86400 before the next midnight gives the clock time again: on the day of 25
    // hours, 32400 - 3600 = 28800.
    plannedStartOffset = workDay ? plannedStart - (tsNextDayStart(day) - 86400) : 0;
    daySetupNeeded = false;
}

bool EtrancesCalculator::backAfterMidnight(const InterruptRecord &cur, const InterruptRecord &next)
{
    PersonCalcContext &ctx = *m_ctx;
    if (cur.type != PassageEntry || next.type != PassageExit || next.iid == 0 || next.date < cur.date
        || !ctx.isAdrIndexValid(ctx.openAdr))
        return false;
    // Left during the day on an interruption that is still open.
    const AttenDataRecord &A = adr(ctx.openAdr);
    const qint64 nextDay = tsNextDayStart(ctx.fromDay);
    // Work, lunch and unrecognised time do not qualify; the record must have started on fromDay
    // and cur must fall on the very next calendar day.
    if (!PersonCalcContext::isOpenAdr(A) || A.iid >= InterUnrecognised || A.iid == ctx.lunchIid
        || ctx.isWorkLike(A.iid) || qint64(A.from) < ctx.fromDay || qint64(A.from) >= nextDay
        || tsDayStart(cur.date) != nextDay)
        return false;
    // Both passages before the next day's planned start.
    return tripBackBeforeWork(A, cur.date) && tripBackBeforeWork(A, next.date);
}

// The return must be strictly before the next day's work and no later than one day length after
// leaving.
bool EtrancesCalculator::tripBackBeforeWork(const AttenDataRecord &a, qint64 t)
{
    return t < nextDayWorkStart() && t - qint64(a.from) <= dayLengthOf(a.from);
}

qint64 EtrancesCalculator::nextDayWorkStart()
{
    PersonCalcContext &ctx = *m_ctx;
    const qint64 nextDay = tsNextDayStart(ctx.fromDay);
    // Back in the afternoon of a free day is back on the day before.
    ctx.fillPlans(ctx.passages, nextDay, nextDay);
    const PlanRecord p = ctx.plans.value(quint32(nextDay));
    const bool flexi = ctx.group.flexi && p.flexi_entry < p.flexi_leave;
    // If the next day has no planned window, today's start time is used on it: after a working
    // Friday starting at 08:00 the limit is Saturday 08:00. If today has none either, the limit is
    // the end of the next day.
    return (!flexi && p.fixed_entry >= p.fixed_leave)
        ? (workDay ? nextDay + (plannedStart - ctx.fromDay) : tsNextDayStart(nextDay))
        : nextDay + (flexi ? qMin(p.fixed_entry, p.flexi_entry) : p.fixed_entry);
}

// Ends the day before cur is handled. False means cur still belongs to the old day and currentDay
// must not move; true alone does not mean that fromDay has moved.
bool EtrancesCalculator::closeDay(const InterruptRecord &cur, const InterruptRecord &prev)
{
    PersonCalcContext &ctx = *m_ctx;
    const qint64 newDay = tsDayStart(cur.date);
    leaveRecorded = false;
    ctx.fillPlans(ctx.passages, ctx.fromDay, newDay);
    ctx.prepareAttenRecords(ctx.person.uid, ctx.fromDay, newDay);
    if (ctx.openAdr >= 0 && ctx.isAdrIndexValid(ctx.openAdr)) {
        AttenDataRecord &A = adr(ctx.openAdr);
        // Work begun in readiness is cut at the window's end, and the time up to the passage
        // becomes unrecognised. Work from 18:00 with a window to 22:00 and a passage at 06:00
        // gives 4 hours of work and 8 unrecognised.
        if (ctx.dayReadiness.valid && PersonCalcContext::isOpenAdr(A) && ctx.isWorkLike(A.iid)
            && qint64(A.from) >= ctx.fromDay + ctx.dayReadiness.begin) {
            const qint64 rEnd = ctx.fromDay + ctx.dayReadiness.end;
            if (rEnd < qint64(cur.date)) {
                A.duration = qint32(rEnd - A.from);
                addFold(InterUnrecognised, rEnd, qint64(cur.date) - rEnd, ctx.fromDay);
            } else {
                A.duration = qint32(qint64(cur.date) - A.from);
            }
            fold(ctx.openAdr, ctx.fromDay, true);
            ctx.openAdr = -1;
            return false;
        }
        // Time not accepted from an arrival left again the same minute ended there: the hours
        // at home until the next day's passage are no presence.
        if (PersonCalcContext::isOpenAdr(A) && A.iid == InterUnrecognised && prev.type == PassageExit
            && qint64(prev.date) >= qint64(A.from))
            ctx.openAdr = -1;
        else if (PersonCalcContext::isOpenAdr(A) && !closeOpenAtDayChange(cur, newDay))
            return true;
    }
    // Not reached when closeOpenAtDayChange() returned false: fromDay then stays, and the open
    // work runs on past midnight.
    transitionDays(cur, prev, newDay);
    return true;
}

// Returns false when the open record must go on and the day must not change; otherwise the caller
// moves to the new day.
bool EtrancesCalculator::closeOpenAtDayChange(const InterruptRecord &cur, qint64 newDay)
{
    PersonCalcContext &ctx = *m_ctx;
    const GroupRecord &g = ctx.group;
    if (ctx.hasNoShifts()) {
        const qint64 adjust = qMin<qint64>(g.adjust_leave, 0);
        if (!ctx.isWorkLike(cur.iid)) {
            // Only a negative leave adjustment counts. The offset is taken from the old day's
            // midnight and so may exceed a day's length.
            rec().leave = quint32(qMax<qint64>(0, roundDown(qint64(cur.date) + adjust - ctx.fromDay, g.round_leave)));
            setEntry(newDay, 0, false, false);
            return true;
        }
        leaveCalculation(ctx.fromDay, cur.date, cur, insideReadiness(cur.date));
        // Back with an arrival, the new day's leave is its later exit's.
        leaveRecorded = cur.type == PassageExit;
        ctx.dayRecord(newDay).leave =
            quint32(qMax<qint64>(0, roundDown(qint64(cur.date) + adjust - newDay, g.round_leave)));
        return true;
    }
    AttenDataRecord &A = adr(ctx.openAdr);
    const qint64 secondMidnight = tsNextDayStart(tsNextDayStart(ctx.fromDay));
    if (A.iid == InterUnrecognised && qint64(cur.date) < secondMidnight) {
        A.duration = qint32(qint64(cur.date) - A.from);
        fold(ctx.openAdr, ctx.fromDay);
    } else if (ctx.closeAtPlannedEnd(ctx.openAdr, ctx.fromDay)) {
        const qint64 before = adrEnd(A);
        fold(ctx.openAdr, ctx.fromDay);
        // If folding shortened the record, the piece cut off is booked under the accepted break:
        // an end moved from 61200 to 59400 leaves 1800.
        if (ctx.settings.readinessPostProcess && ctx.acceptedBreakIid != 0 && adrEnd(A) < before) {
            const int idx = ctx.addAdr(ctx.person.uid, ctx.acceptedBreakIid, adrEnd(A), before - adrEnd(A), 0);
            ctx.closeAtPlannedEnd(idx, ctx.fromDay);
            fold(idx, ctx.fromDay);
        }
    } else if (cur.type == PassageExit && ctx.isWorkLike(cur.iid) && cur.iid == A.iid) {
        // An exit from the same work before the first shift's entry ends the old day's work: with
        // an entry at 21600, an exit at 7200 keeps the day open.
        const qint64 firstShiftEntry = g.shiftRecords.isEmpty() ? 0 : g.shiftRecords.first().fixed_entry;
        if (qint64(cur.date) < newDay + firstShiftEntry)
            return false;
    }
    const PlanRecord p = PersonCalcContext::unwrapPlan(ctx.plans.value(quint32(newDay)), quint32(dayLengthOf(newDay)));
    qint64 start = p.fixed_entry;
    if (g.flexi && p.flexi_entry < p.fixed_entry && p.flexi_entry < p.flexi_leave)
        start = p.flexi_entry;
    const qint64 end = qMax(p.fixed_leave, p.flexi_leave);
    // A record begun inside the new day's planned window belongs to that day, so it gives the
    // entry there and openAdr stays set.
    if (PersonCalcContext::isOpenAdr(A) && qint64(A.from) >= newDay && qint64(A.from) >= newDay + start
        && qint64(cur.date) <= newDay + end) {
        AttenRecord &N = ctx.dayRecord(newDay);
        N.entry = quint32(qint64(A.from) - newDay);
        return true;
    }
    // A business trip left on this day ends at the return when the person is back after midnight
    // before the next day's work and within a day of leaving, whether he goes home first or works
    // on. Not back by then, it covers the rest of its own day (the rest of the day's fund, or to
    // midnight when it left after the planned end or on a free day); the days between are the
    // continuing-interruption rule's. (Closed at the planned end, the trip lost its length or
    // was not booked at all.)
    if (PersonCalcContext::isOpenAdr(A) && isTrip(A.iid) && qint64(A.from) >= ctx.fromDay
        && qint64(A.from) < tsNextDayStart(ctx.fromDay)) {
        // Midnight is the default end. A trip left at 13:00 with 3 hours of fund remaining ends at
        // 16:00 instead.
        qint64 end = tsNextDayStart(ctx.fromDay);
        if (cur.type == PassageEntry && tsDayStart(cur.date) == end && tripBackBeforeWork(A, cur.date))
            end = cur.date;
        else if (workDay && qint64(A.from) < plannedEnd)
            end = qMin(end, qint64(A.from) + fundRest(ctx.fromDay, A.iid));
        A.duration = qint32(end - qint64(A.from));
        fold(ctx.openAdr, ctx.fromDay);
    }
    ctx.openAdr = -1;
    return true;
}

// A fund of 28800 with 14400 worked leaves 14400. If the iid counts for lunch, 14400 of lunch time
// so far plus this rest passes an automatic limit of 21600, so a break of 1800 makes it 16200. A
// day already filled gives 0.
qint64 EtrancesCalculator::fundRest(qint64 day, quint32 iid) const
{
    const PersonCalcContext &ctx = *m_ctx;
    const PlanRecord plan = PersonCalcContext::unwrapPlan(ctx.plans.value(quint32(day)), quint32(dayLengthOf(day)));
    const AttenRecord R = ctx.attenRecords.value(quint32(day));
    qint64 rest = qint64(plan.fond) - R.saldoTime - qint64(R.work);
    // The automatic break the day's time entitles to lies inside it.
    const ShiftRecord shift = ctx.dayShifts.value(quint32(day));
    if (shift.break_len != 0 && shift.break_auto != 0 && R.lunch == 0) {
        const qint64 lunchBase = R.lunchAttrTime + (ctx.attributes(iid).lunch ? rest : 0);
        if (qint64(shift.break_auto) < lunchBase)
            rest += shift.break_len;
    }
    return qMax<qint64>(rest, 0);
}

bool EtrancesCalculator::isTrip(quint32 iid) const
{
    return m_ctx->isTrip(iid);
}

// Finishes an open break, books a continuing interruption on the days from fromDay to newDay, and
// then makes newDay current.
void EtrancesCalculator::transitionDays(const InterruptRecord &cur, const InterruptRecord &prev, qint64 newDay)
{
    PersonCalcContext &ctx = *m_ctx;
    const GroupRecord &g = ctx.group;
    if (ctx.isAdrIndexValid(ctx.openBreakAdr) && PersonCalcContext::isOpenAdr(adr(ctx.openBreakAdr))) {
        if (ctx.closeAtPlannedEnd(ctx.openBreakAdr, ctx.fromDay))
            fold(ctx.openBreakAdr, ctx.fromDay);
    }
    ctx.openBreakAdr = -1;

    const InterruptAttributes &pa = ctx.attributes(prev.iid);
    const InterruptAttributes &ca = ctx.attributes(cur.iid);
    const bool prevWork = ctx.isWorkLike(prev.iid);
    const bool curWork = ctx.isWorkLike(cur.iid);
    // The previous passage starts a continuation if it was an arrival to work or an exit to an
    // interruption; c2 is an arrival from an interruption. When both hold, the previous passage's
    // iid is used.
    const bool c1 = pa.next && ((prev.type == PassageEntry && prevWork) || (prev.type == PassageExit && !prevWork));
    const bool c2 = ca.next && cur.type == PassageEntry && !curWork
        && (g.shifts != 0 || (!prevWork && prev.type != PassageNone));
    quint32 iid = 0;
    if (c2)
        iid = c1 ? prev.iid : cur.iid;
    else if (c1)
        iid = prev.iid;

    if (iid != 0) {
        const InterruptAttributes &attr = ctx.attributes(iid);
        // The range includes both end days, and stepping by day start keeps it right on days of 23
        // or 25 hours.
        for (qint64 d = ctx.fromDay; d <= newDay; d = tsNextDayStart(d)) {
            const DayGroup dayGroup(ctx, d);
            const AttenRecord R0 = ctx.attenRecords.value(quint32(d));
            const int dow = dateOf(d).dayOfWeek();
            const bool calendarFree = ctx.isFreeDayByMask(dow, iid == ctx.pnIid) || ctx.holidays.contains(quint32(d));
            if (R0.total != 0
                || PersonCalcContext::takesNoContinuation((R0.flags & AttenHasPlan) != 0, R0.fond, calendarFree,
                                                          attr.weekend))
                continue;
            const PlanRecord plan = ctx.plans.value(quint32(d));
            // On the new day the interruption is booked only if the passage comes at or after the
            // planned leave; before that, the passage itself decides the day.
            if (d == newDay) {
                if (ctx.hasNoShifts())
                    continue;
                const PlanRecord up = PersonCalcContext::unwrapPlan(plan, quint32(dayLengthOf(d)));
                const qint64 leave = (g.flexi && up.flexi_entry < up.flexi_leave) ? up.flexi_leave : up.fixed_leave;
                if (leave != 0 && qint64(cur.date) < d + leave)
                    continue;
            }
            quint32 fund = g.shiftRecords.isEmpty() || g.shifts == 0 ? 0 : g.shiftRecords.first().fond;
            if ((g.refFund && g.refFundAllDay) || !attr.weekend)
                fund = quint32(ctx.refFundAllDayValue());
            quint32 duration = PersonCalcContext::plannedDuration(plan, attr.durat, fund);
            if (duration == 0 && attr.durat != 1)
                duration = PersonCalcContext::plannedDuration(plan, 1, 0);
            if (duration == 0) {
                qWarning("duration is ZERO - skipping day..");
                continue;
            }
            const quint32 offset = PersonCalcContext::centeredStart(plan, duration);
            bool manual = false;
            // A manual record with the same start and length already covers the day, and another
            // would count the time twice.
            for (const AttenDataRecord *m : qAsConst(ctx.manualAdrs))
                if (qint64(m->from) == d + offset && quint32(m->duration) == duration)
                    manual = true;
            if (manual)
                continue;
            AttenRecord &R = ctx.dayRecord(d);
            const int idx = ctx.addAdr(ctx.person.uid, iid, d + offset, duration, 0);
            // Marked by hand because the record is folded here directly; otherwise a later fold()
            // of it would count it again.
            m_folded.insert(ctx.adrList[idx]);
            ctx.foldAdrIntoDay(*ctx.adrList[idx], R, true, false);
            if (attr.work) {
                R.entry = R.rawEntry = offset;
                R.leave = R.rawLeave = offset + duration;
            }
        }
    }
    // Taken before fromDay is overwritten. daySetup() then runs in processPassage(), once
    // closeDay() has returned.
    prevDay = ctx.fromDay;
    ctx.fromDay = newDay;
    ctx.fromDate = dateOf(newDay);
    daySetupNeeded = true;
}

// Without force an entry already set stays. Unlike entryAdjustment(), the penalty is added without
// comparing times: 28800 with an adjustment of 300, a penalty of 0 and rounding to 900 gives
// 29700. A negative adjustment drops both and only rounds the offset.
void EtrancesCalculator::setEntry(qint64 day, qint64 offset, bool adjust, bool force)
{
    AttenRecord &R = recordOf(day);
    if (!force && R.entrySet)
        return;
    const GroupRecord &g = m_ctx->group;
    qint64 o = offset;
    if (adjust) {
        o = offset + g.adjust_entry;
        if (o > 0)
            o += g.entrancePenalty;
        if (g.adjust_entry < 0)
            o = offset;
        o = roundUp(o, g.round_entry);
    }
    R.entry = quint32(qMax<qint64>(0, o));
    R.entrySet = 1;
}
