#include "engine/personcalccontext.h"

#include <algorithm>

int PersonCalcContext::addAdr(quint32 uid, quint32 iid, qint64 from, qint64 duration, quint32 sourcePassageId)
{
    qint64 start = from;
    qint64 length = duration;
    if (adrList.isEmpty()) {
        if (length < 0)
            length = 0;
    } else {
        AttenDataRecord *last = adrList.last();
        const qint64 lastFrom = last->from;
        const qint64 lastDuration = last->duration;
        if (last->iid == lunchIid || last->iid == vacationIid) {
            // keep
        } else if (lastFrom < start && start < lastFrom + lastDuration) {
            if (attributes(last->iid).round != 0 || lastDuration < 0) {
                const qint64 lastLen = qMax<qint64>(lastDuration, 0);
                start = lastFrom + lastLen;
                length = qMax<qint64>(length - lastLen, 0);
            } else {
                last->duration = qint32(start - lastFrom);
            }
        } else if (start < lastFrom && lastDuration < 0) {
            start = lastFrom;
        }
        if (start == lastFrom && length == lastDuration)
            length = 0;
    }
    if (length < 0 || length > dayLengthOf(start))
        length = 0;

    auto *adr = new AttenDataRecord;
    adr->uid = uid;
    adr->iid = iid;
    adr->dayDate = dateOf(start);
    adr->from = quint32(start);
    adr->duration = qint32(length);
    adr->sourcePassageId = sourcePassageId;
    adrList.append(adr);
    return int(adrList.size()) - 1;
}

static qint64 overlapLength(qint64 a1, qint64 a2, qint64 b1, qint64 b2)
{
    return qMax<qint64>(0, qMin(a2, b2) - qMax(a1, b1));
}

// What the steps of folding one ADR into its day hand on to each other.
struct PersonCalcContext::AdrFold {
    AdrFold(AttenDataRecord &adr, AttenRecord &R, bool checkManual, bool inReadiness, qint64 day, qint64 nextDay)
        : adr(adr), R(R), checkManual(checkManual), inReadiness(inReadiness), day(day), nextDay(nextDay),
          dayLength(nextDay - day), iid(adr.iid)
    {
    }
    AttenDataRecord &adr;
    AttenRecord &R;
    const bool checkManual;
    const bool inReadiness;
    const qint64 day;
    const qint64 nextDay;
    const qint64 dayLength;
    quint32 iid;
    bool manualMatched = false;
    bool ruleApplied = false;
    ShiftRecord shift;
    AttenRecord *N = nullptr;
    const InterruptAttributes *attr = nullptr;
    qint64 counted = -1; // seconds of the record that count on the days, -1: all of them
    qint64 c = 0;      // seconds counted on this day
    qint64 carry = 0;  // seconds carried to the next day
    bool shiftSplit = false;
    qint64 adrStart = 0;
    qint64 adrEnd = 0;
    qint64 end = 0;
};

void PersonCalcContext::foldAdrIntoDay(AttenDataRecord &adr, AttenRecord &R, bool checkManual, bool inReadiness)
{
    const DayGroup dayGroup(*this, R.date);
    const qint64 day = R.date;
    const qint64 nextDay = tsNextDayStart(day);
    AdrFold f(adr, R, checkManual, inReadiness, day, nextDay);
    // Every interval of a shift belongs to the day the shift is booked on.
    adr.bookDay = R.date;
    adr.counted = -1;

    if (checkManual)
        matchManualAdr(f);
    applyReadinessRule(f);
    if (replacedByManualAdr(f))
        return;
    if (adr.duration < 1)
        return;
    f.shift = dayShifts.value(quint32(day));
    f.N = &dayRecord(nextDay);
    f.attr = &attributes(f.iid);
    roundAdr(f);
    adjustVacationUnits(f);
    limitTripAfterShift(f);
    if (f.counted >= 0)
        adr.counted = qint32(f.counted);
    splitAtMidnight(f);
    R.total += quint32(f.c);
    if (f.attr->work)
        countWorkNightAndBonus(f);
    markWorkBeyondShift(f);
    sumDelayedInterruption(f);
    addAttributeSums(f);
}

// Manual match: a manual ADR with the same start and duration gives its interruption.
void PersonCalcContext::matchManualAdr(AdrFold &f)
{
    for (AttenDataRecord *m : qAsConst(manualAdrs)) {
        if (m->duration == f.adr.duration && m->from == f.adr.from) {
            m->manualUsed = 1;
            f.iid = m->iid;
            f.manualMatched = true;
            if (isWorkLike(f.iid))
                f.R.flags |= AttenManualAdrAsWork;
            break;
        }
    }
}

quint32 PersonCalcContext::effectiveIid(const AttenDataRecord &a) const
{
    if (!a.man)
        for (const AttenDataRecord *m : qAsConst(manualAdrs))
            if (m->manualUsed && m->from == a.from && m->duration == a.duration - a.rounded)
                return m->iid;
    return a.iid;
}

// Readiness rules: a time rule for the exit passage, else an interval rule for the ADR.
void PersonCalcContext::applyReadinessRule(AdrFold &f)
{
    AttenDataRecord &adr = f.adr;
    const quint32 iid = f.iid;
    const qint64 day = f.day;
    if (!(settings.readinessPostProcess && iid < 65536 && readinessRuleIndex.contains(quint16(iid))))
        return;
    RPPRecord rule;
    if (adr.sourcePassageId != 0) {
        const auto p = passageById.constFind(adr.sourcePassageId);
        if (p != passageById.constEnd() && p->type == PassageExit)
            rule = findTimeRule(iid, f.R.freeDay, qint64(p->date) - day);
    }
    if (rule.id == 0)
        rule = findIntervalRule(iid, f.R.freeDay, qint64(adr.from) - day, qint64(adr.from) - day + adr.duration);
    if (rule.id != 0) {
        f.ruleApplied = true;
        if (rule.acceptType == 0) {
            adr.from = quint32(day + rule.acceptFrom);
            adr.duration = qint32(qint64(rule.acceptTo) - rule.acceptFrom);
        } else {
            adr.duration = qint32(rule.acceptDuration);
            acceptedBreakIid = rule.acceptInterrupt;
        }
    }
}

// A record entered by hand with the same start takes this one's place in the stored records
// (one record per start): the day counts that one instead. A whole-day vacation is no
// correction of the work: it moves off the start instead (day-record processor).
bool PersonCalcContext::replacedByManualAdr(const AdrFold &f) const
{
    if (!f.checkManual || f.manualMatched)
        return false;
    for (const AttenDataRecord *m : qAsConst(manualAdrs)) {
        if (m->from == f.adr.from && m->duration > 0 && !m->del && !isWholeDayVacation(*m, f.day))
            return true;
    }
    return false;
}

// Rounding up to the interruption's step.
void PersonCalcContext::roundAdr(AdrFold &f)
{
    AttenDataRecord &adr = f.adr;
    const InterruptAttributes &attr = *f.attr;
    if (attr.round != 0 && quint32(adr.duration) % attr.round > 0) {
        adr.rounded = qint32(attr.round - quint32(adr.duration) % attr.round);
        adr.duration += adr.rounded;
    } else {
        adr.rounded = 0;
    }
}

// Vacation units: whole or half days of the day's planned duration.
void PersonCalcContext::adjustVacationUnits(AdrFold &f)
{
    AttenDataRecord &adr = f.adr;
    if (!(f.iid == vacationIid && !adr.man))
        return;
    const quint32 fund = (group.refFund && group.refFundAllDay && group.refFundValue != 0)
        ? quint32(group.refFundValue) : f.shift.fond;
    const quint32 dayDuration = plannedDuration(plans.value(quint32(f.day)), f.attr->durat, fund);
    const quint32 unit = group.annual == 1 ? dayDuration / 2 : dayDuration;
    const quint32 old = quint32(adr.duration);
    if (unit != 0 && old % unit != 0) {
        quint32 now;
        if (old < unit) {
            now = unit;
        } else {
            const quint32 rest = old % unit;
            const quint32 lower = old - rest;
            if (group.annual_rest == 2 && 2 * rest < unit)
                now = lower;
            else
                now = qMin(lower + unit, dayDuration);
        }
        adr.duration = qint32(now);
        f.R.vacationAdjusted = 1;
        f.R.vacationDelta = qint32(now) - qint32(old);
    }
}

// A business trip after the shift, or its part after the planned end (on a day without a shift
// all of it), is work only up to the day's limit of worked time (the automatic break that the day's work will give taken into
// account); the rest is not counted. The part inside the shift always counts. The trip's record
// keeps its whole length. A trip entered by hand counts as typed.
// (Booked as time not accepted, a trip after the shift could not be accepted past the limit and
// was lost from the day; cut to the limit, the trip's record gave a wrong length to payroll.)
void PersonCalcContext::limitTripAfterShift(AdrFold &f)
{
    AttenDataRecord &adr = f.adr;
    const AttenRecord &R = f.R;
    const ShiftRecord &shift = f.shift;
    if (!(settings.workLimit != 0 && f.attr->work && isTrip(f.iid) && adr.duration > 0 && !adr.man))
        return;
    const PlanRecord plan = unwrapPlan(plans.value(quint32(f.day)), quint32(f.dayLength));
    const qint64 plannedEnd = qMax(plan.fixed_leave, plan.flexi_leave);
    const qint64 endPlanned = f.day + plannedEnd;
    // A day without a window (a free day) has no shift: the whole trip is beyond it.
    const bool window = plan.fixed_entry < plan.fixed_leave;
    if (!window || qint64(adr.from) + adr.duration > endPlanned) {
        const qint64 inShift = window ? qMax<qint64>(0, endPlanned - qint64(adr.from)) : 0;
        // Only time with the break attribute entitles to the break: the trip's counted part when
        // its type has it.
        const qint64 withoutBreak =
            qMin<qint64>(adr.duration, qMax<qint64>(inShift, qint64(settings.workLimit) - qint64(R.work)));
        qint64 entitling = R.lunchAttrTime + (f.attr->lunch ? withoutBreak : 0);
        const bool autoBreak = shift.break_len != 0 && shift.break_auto != 0 && R.lunch == 0;
        if (autoBreak) {
            // By continuous stretches, as the break is given.
            adr.counted = qint32(withoutBreak);
            const qint64 stretch = longestEntitlingStretch(*this, R, shift.break_len, entitling);
            adr.counted = -1;
            if (stretch >= 0)
                entitling = qMin(entitling, stretch);
        }
        const qint64 pendingBreak = autoBreak && qint64(shift.break_auto) < entitling
            ? qint64(shift.break_len)
            : 0;
        const qint64 room = qMax<qint64>(inShift, qint64(settings.workLimit) + pendingBreak - qint64(R.work));
        if (adr.duration > room)
            f.counted = room;
    }
}

// Split at midnight by the group's rule: what stays on this day and what is carried.
void PersonCalcContext::splitAtMidnight(AdrFold &f)
{
    AttenRecord &R = f.R;
    const qint64 nextDay = f.nextDay;
    f.c = f.counted >= 0 ? qMin<qint64>(f.counted, f.adr.duration) : f.adr.duration;
    f.adrStart = f.adr.from;
    f.adrEnd = f.adrStart + f.c;
    if (group.worked == 1) {
        if (f.adrEnd > nextDay) {
            f.carry = f.c;
            f.c = 0;
        }
    } else if (group.worked == 2) {
        if (f.adrEnd > nextDay) {
            if (f.adrStart >= nextDay) {
                f.carry = f.c;
                f.c = 0;
            } else {
                f.carry = f.adrEnd - nextDay;
                f.c = nextDay - f.adrStart;
                R.flags |= AttenSplitAtMidnight;
                f.N->flags |= AttenSplitAtMidnight;
                if (R.leave > f.dayLength)
                    R.leave = quint32(f.dayLength);
                f.shiftSplit = group.shifts != 0;
            }
        }
    }
    f.end = f.adrStart + f.c;
}

// Work, night, bonus.
void PersonCalcContext::countWorkNightAndBonus(AdrFold &f)
{
    AttenRecord &R = f.R;
    AttenRecord &N = *f.N;
    const ShiftRecord &shift = f.shift;
    const qint64 day = f.day;
    const qint64 nextDay = f.nextDay;
    const qint64 dayLength = f.dayLength;
    const qint64 adrStart = f.adrStart;
    const qint64 adrEnd = f.adrEnd;
    R.work += quint32(f.c);
    if (f.inReadiness)
        R.wore += quint32(f.c);
    bool countNight = true;
    if (group.night1 == 1 && shift.shift == 1)
        countNight = false;
    if (group.night1 == 2 && shift.shift != recogniseShift(nightBegin, nightEnd, group.flexi, dayLength))
        countNight = false;
    qint64 eveningOverlap = 0;
    if (countNight) {
        const qint64 morning = overlapLength(adrStart, adrEnd, day, day + qint64(nightEnd) - dayLength);
        qint64 eb = day + nightBegin;
        qint64 ee = day + nightEnd;
        eveningOverlap = overlapLength(adrStart, adrEnd, eb, ee);
        if (group.shifts == 0 && eveningOverlap == 0) {
            eb += dayLength;
            ee += dayLength;
            eveningOverlap = overlapLength(adrStart, adrEnd, eb, ee);
        }
        const qint64 nightTotal = morning + eveningOverlap;
        // Counted on the day the work is finished: the next day only for work past midnight
        // or a shift that ends after it (evening work put its night on a day without work).
        const bool finishedNextDay = adrEnd > nextDay || qMax(shift.fixed_leave, shift.flexi_leave) > dayLength;
        if (eveningOverlap > 0 && group.night == 1 && finishedNextDay) {
            N.night += quint32(nightTotal);
            R.flags |= AttenNightToNext;
        } else if (eveningOverlap > 0 && group.night == 2) {
            const qint64 s = qMax(adrStart, eb);
            const qint64 e = qMin(adrEnd, ee);
            if (e > nextDay) {
                const qint64 before = s >= nextDay ? 0 : morning + (nextDay - s);
                const qint64 after = nightTotal - before;
                R.night += quint32(before);
                N.night += quint32(after);
                if (group.nightBreak && shift.break_auto != 0 && before <= qint64(shift.break_auto)
                    && N.night > shift.break_auto)
                    N.flags |= AttenNightBreak;
            } else {
                R.night += quint32(nightTotal);
            }
        } else {
            R.night += quint32(nightTotal);
        }
    } else {
        eveningOverlap = overlapLength(adrStart, adrEnd, day + nightBegin, day + nightEnd);
    }
    if (group.wtnd && f.carry == 0 && eveningOverlap > 0) {
        R.total -= quint32(f.c);
        R.work -= quint32(f.c);
        f.carry = f.c;
        f.c = 0;
        if (group.nightBreak && shift.break_auto != 0 && R.night > shift.break_auto)
            R.flags |= AttenNightBreak;
    }
    if (group.bonus) {
        const qint64 bb = day + group.bonusBegin;
        qint64 be = day + group.bonusEnd;
        if (group.bonusEnd < group.bonusBegin)
            be += dayLength;
        R.bonus += quint32(overlapLength(adrStart, adrEnd, bb, be));
    }
}

// Check mark for work beyond the shift.
void PersonCalcContext::markWorkBeyondShift(AdrFold &f)
{
    AttenRecord &R = f.R;
    if (!(!R.freeDay && !f.inReadiness && !f.ruleApplied && group.shifts != 0 && !f.manualMatched))
        return;
    const ShiftRecord s = unwrapShift(f.shift, quint32(f.dayLength));
    qint64 wBegin = s.fixed_entry;
    qint64 wEnd = s.fixed_leave;
    if (group.flexi && s.flexi_entry < s.flexi_leave) {
        wBegin = qMin<qint64>(s.fixed_entry, s.flexi_entry);
        wEnd = qMax<qint64>(s.flexi_leave, s.fixed_leave);
    }
    if (f.iid < 1000 && wBegin < wEnd && f.day + wEnd + 60 < f.end)
        R.checked = true;
}

// Delay check: the day's seconds of an interruption that is checked past a limit.
void PersonCalcContext::sumDelayedInterruption(AdrFold &f)
{
    const InterruptAttributes &attr = *f.attr;
    if (attr.checkDelay == 0)
        return;
    qint32 &sum = interruptionSums[quint32(f.day)][f.iid];
    sum += qint32(f.c);
    if (!f.R.checked && quint32(sum) > attr.checkDelay)
        f.R.checked = true;
}

// Attribute sums of this day, and of the next day for what is carried.
void PersonCalcContext::addAttributeSums(AdrFold &f)
{
    const InterruptAttributes &attr = *f.attr;
    AttenRecord &R = f.R;
    const quint32 iid = f.iid;
    const qint64 c = f.c;
    const qint64 carry = f.carry;
    const bool voucherAttr = attr.vouchers
        && (f.shift.calculate_meal_unit || attr.ignore_shift_meal || (R.freeDay && group.freeday_meal));
    const auto addSums = [&](AttenRecord &T, qint64 secs, bool lunchAndVouchers) {
        if (attr.lunch && lunchAndVouchers)
            T.lunchAttrTime += qint32(secs);
        if (attr.saldo)
            T.saldoTime += qint32(secs);
        if (attr.flexi)
            T.flexiTime += qint32(secs);
        if (voucherAttr && lunchAndVouchers)
            T.voucherTime += qint32(secs);
        if (attr.weekend)
            T.weekendTime += qint32(secs);
        if (iid == lunchIid)
            T.lunch += quint32(secs);
        if (iid == InterUnrecognised)
            T.unrecognisedTime += qint32(secs);
    };
    if (f.shiftSplit && carry > 0) {
        addSums(R, c, false);
        if (attr.lunch)
            R.lunchAttrTime += qint32(c + carry);
        if (voucherAttr)
            R.voucherTime += qint32(c + carry);
    } else {
        addSums(R, c, true);
    }
    if (carry > 0) {
        AttenRecord &N = *f.N;
        N.total += quint32(carry);
        if (attr.work)
            N.work += quint32(carry);
        addSums(N, carry, !f.shiftSplit);
        N.flags |= AttenCarriedFromPrevious;
    }
}

bool PersonCalcContext::closeAtPlannedEnd(int index, qint64 day)
{
    if (!isAdrIndexValid(index))
        return false;
    const DayGroup dayGroup(*this, day);
    const qint64 dayLength = dayLengthOf(day);
    const PlanRecord plan = unwrapPlan(plans.value(quint32(day)), quint32(dayLength));
    qint64 plannedEnd;
    if (group.flexi && plan.flexi_entry < plan.flexi_leave) {
        plannedEnd = qMax(plan.flexi_leave, plan.fixed_leave);
        if (qMin(plan.fixed_entry, plan.flexi_entry) >= plannedEnd)
            return false;
    } else {
        plannedEnd = plan.fixed_leave;
        if (plan.fixed_entry >= plan.fixed_leave)
            return false;
    }
    AttenDataRecord &A = *adrList[index];
    const InterruptAttributes &attr = attributes(A.iid);
    if (attr.autoleave != 0 && qint64(A.from) < day + plannedEnd) {
        if (attr.autoleave == 1) {
            A.duration = qint32(day + plan.fixed_leave - A.from);
        } else if (attr.autoleave == 2) {
            const AttenRecord R = attenRecords.value(quint32(day));
            qint64 rest = qint64(plan.fond) - R.saldoTime - qint64(R.work);
            const ShiftRecord shift = dayShifts.value(quint32(day));
            if (shift.break_len != 0 && shift.break_auto != 0 && R.lunch == 0) {
                qint64 lunchBase = R.lunchAttrTime;
                if (attr.lunch)
                    lunchBase += rest;
                if (qint64(shift.break_auto) < lunchBase)
                    rest += shift.break_len;
            }
            A.duration = qint32(qMax<qint64>(rest, 0));
        }
        if (A.iid == vacationIid && group.annual_rest == 2) {
            const quint32 fund = quint32(refFundAllDayValue());
            const InterruptAttributes &vac = attributes(vacationIid);
            quint32 limit = plannedDuration(plan, vac.durat, fund ? fund : plan.fond);
            if (group.annual == 1)
                limit /= 2;
            if (A.duration > qint32(limit))
                A.duration = qint32(limit);
        }
        if (A.duration > 0) {
            const qint64 endOffset = qint64(A.from) + A.duration - day;
            AttenRecord &R = dayRecord(day);
            if (!(R.leave != 0 && qint64(R.leave) >= endOffset))
                R.leave = quint32(attr.work ? endOffset : qint64(A.from) - day);
        }
        return true;
    }
    if (qint64(A.from) >= day + plannedEnd) {
        if (A.iid == InterUnrecognised) {
            A.duration = qint32(tsNextDayStart(A.from) - A.from);
            return true;
        }
        if (isWorkLike(A.iid))
            return true;
    }
    return false;
}

static QList<quint16> rulePositions(const QMultiMap<quint16, quint16> &index, quint32 iid)
{
    QList<quint16> positions = index.values(quint16(iid));
    std::sort(positions.begin(), positions.end());
    return positions;
}

RPPRecord PersonCalcContext::findIntervalRule(quint32 iid, bool freeDay, qint64 startOffset, qint64 endOffset) const
{
    if (iid >= 65536)
        return {};
    const qint64 fromLow = startOffset <= 3600 ? 0 : startOffset - 3600;
    const qint64 fromHigh = startOffset + 3600;
    const qint64 toLow = qMax(endOffset - 3600, startOffset + 3600);
    const qint64 toHigh = endOffset + 3600;
    for (quint16 pos : rulePositions(readinessRuleIndex, iid)) {
        if (pos >= readinessRules.size())
            continue;
        const RPPRecord &r = readinessRules.at(pos);
        if (r.condType == 0 && r.freeDay == freeDay && qint64(r.condFrom) >= fromLow && qint64(r.condFrom) <= fromHigh
            && qint64(r.condTo) >= toLow && qint64(r.condTo) <= toHigh)
            return r;
    }
    return {};
}

RPPRecord PersonCalcContext::findTimeRule(quint32 iid, bool freeDay, qint64 timeOffset) const
{
    if (iid >= 65536)
        return {};
    for (quint16 pos : rulePositions(readinessRuleIndex, iid)) {
        if (pos >= readinessRules.size())
            continue;
        const RPPRecord &r = readinessRules.at(pos);
        if (r.condType != 0 && r.freeDay == freeDay && qint64(r.condFrom) <= timeOffset && timeOffset <= qint64(r.condTo))
            return r;
    }
    return {};
}
