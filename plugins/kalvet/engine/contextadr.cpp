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

void PersonCalcContext::foldAdrIntoDay(AttenDataRecord &adr, AttenRecord &R, bool checkManual, bool inReadiness)
{
    const DayGroup dayGroup(*this, R.date);
    const qint64 day = R.date;
    const qint64 nextDay = tsNextDayStart(day);
    const qint64 dayLength = nextDay - day;
    quint32 iid = adr.iid;
    // Every interval of a shift belongs to the day the shift is booked on.
    adr.bookDay = R.date;

    // 1. Manual match.
    bool manualMatched = false;
    if (checkManual) {
        for (AttenDataRecord *m : qAsConst(manualAdrs)) {
            if (m->duration == adr.duration && m->from == adr.from) {
                m->manualUsed = 1;
                iid = m->iid;
                manualMatched = true;
                if (isWorkLike(iid))
                    R.flags |= AttenManualAdrAsWork;
                break;
            }
        }
    }

    // 2. Readiness rules.
    bool ruleApplied = false;
    if (settings.readinessPostProcess && iid < 65536 && readinessRuleIndex.contains(quint16(iid))) {
        RPPRecord rule;
        if (adr.sourcePassageId != 0) {
            const auto p = passageById.constFind(adr.sourcePassageId);
            if (p != passageById.constEnd() && p->type == PassageExit)
                rule = findTimeRule(iid, R.freeDay, qint64(p->date) - day);
        }
        if (rule.id == 0)
            rule = findIntervalRule(iid, R.freeDay, qint64(adr.from) - day, qint64(adr.from) - day + adr.duration);
        if (rule.id != 0) {
            ruleApplied = true;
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
    if (checkManual && !manualMatched) {
        for (const AttenDataRecord *m : qAsConst(manualAdrs)) {
            if (m->from == adr.from && m->duration > 0 && !m->del && !isWholeDayVacation(*m, day))
                return;
        }
    }

    // 3.
    if (adr.duration < 1)
        return;

    // 4.
    const ShiftRecord shift = dayShifts.value(quint32(day));
    AttenRecord &N = dayRecord(nextDay);
    const InterruptAttributes &attr = attributes(iid);

    // 5. Rounding.
    if (attr.round != 0 && quint32(adr.duration) % attr.round > 0) {
        adr.rounded = qint32(attr.round - quint32(adr.duration) % attr.round);
        adr.duration += adr.rounded;
    } else {
        adr.rounded = 0;
    }

    // 6. Vacation units.
    if (iid == vacationIid && !adr.man) {
        const quint32 fund = (group.refFund && group.refFundAllDay && group.refFundValue != 0)
            ? quint32(group.refFundValue) : shift.fond;
        const quint32 dayDuration = plannedDuration(plans.value(quint32(day)), attr.durat, fund);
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
            R.vacationAdjusted = 1;
            R.vacationDelta = qint32(now) - qint32(old);
        }
    }

    // A business trip after the shift is work only up to the day's limit of worked time (the
    // automatic break that the day's work will give taken into account); the rest is not booked.
    if (settings.workLimit != 0 && attr.work && isTrip(iid) && adr.duration > 0) {
        const PlanRecord plan = unwrapPlan(plans.value(quint32(day)), quint32(dayLength));
        const qint64 plannedEnd = qMax(plan.fixed_leave, plan.flexi_leave);
        if (plan.fixed_entry < plan.fixed_leave && qint64(adr.from) >= day + plannedEnd) {
            const qint64 pendingBreak = shift.break_len != 0 && shift.break_auto != 0 && R.lunch == 0
                    && qint64(shift.break_auto) < R.lunchAttrTime
                ? qint64(shift.break_len)
                : 0;
            const qint64 room = qMax<qint64>(0, qint64(settings.workLimit) + pendingBreak - qint64(R.work));
            if (adr.duration > room)
                adr.duration = qint32(room);
        }
    }

    // 7, 8. Split at midnight.
    qint64 c = adr.duration;
    qint64 carry = 0;
    bool shiftSplit = false;
    const qint64 adrStart = adr.from;
    const qint64 adrEnd = adrStart + adr.duration;
    if (group.worked == 1) {
        if (adrEnd > nextDay) {
            carry = c;
            c = 0;
        }
    } else if (group.worked == 2) {
        if (adrEnd > nextDay) {
            if (adrStart >= nextDay) {
                carry = c;
                c = 0;
            } else {
                carry = adrEnd - nextDay;
                c = nextDay - adrStart;
                R.flags |= AttenSplitAtMidnight;
                N.flags |= AttenSplitAtMidnight;
                if (R.leave > dayLength)
                    R.leave = quint32(dayLength);
                shiftSplit = group.shifts != 0;
            }
        }
    }
    const qint64 end = adrStart + c;

    // 9.
    R.total += quint32(c);

    // 10. Work, night, bonus.
    if (attr.work) {
        R.work += quint32(c);
        if (inReadiness)
            R.wore += quint32(c);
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
            // or a shift that ends after it.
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
        if (group.wtnd && carry == 0 && eveningOverlap > 0) {
            R.total -= quint32(c);
            R.work -= quint32(c);
            carry = c;
            c = 0;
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

    // 11. Check mark for work beyond the shift.
    if (!R.freeDay && !inReadiness && !ruleApplied && group.shifts != 0 && !manualMatched) {
        const ShiftRecord s = unwrapShift(shift, quint32(dayLength));
        qint64 wBegin = s.fixed_entry;
        qint64 wEnd = s.fixed_leave;
        if (group.flexi && s.flexi_entry < s.flexi_leave) {
            wBegin = qMin<qint64>(s.fixed_entry, s.flexi_entry);
            wEnd = qMax<qint64>(s.flexi_leave, s.fixed_leave);
        }
        if (iid < 1000 && wBegin < wEnd && day + wEnd + 60 < end)
            R.checked = true;
    }

    // 12. Delay check.
    if (attr.checkDelay != 0) {
        qint32 &sum = interruptionSums[quint32(day)][iid];
        sum += qint32(c);
        if (!R.checked && quint32(sum) > attr.checkDelay)
            R.checked = true;
    }

    // 13. Attribute sums.
    const bool voucherAttr = attr.vouchers
        && (shift.calculate_meal_unit || attr.ignore_shift_meal || (R.freeDay && group.freeday_meal));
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
    if (shiftSplit && carry > 0) {
        addSums(R, c, false);
        if (attr.lunch)
            R.lunchAttrTime += qint32(c + carry);
        if (voucherAttr)
            R.voucherTime += qint32(c + carry);
    } else {
        addSums(R, c, true);
    }
    if (carry > 0) {
        N.total += quint32(carry);
        if (attr.work)
            N.work += quint32(carry);
        addSums(N, carry, !shiftSplit);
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
