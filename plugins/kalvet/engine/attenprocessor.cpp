#include "engine/attenprocessor.h"

#include "engine/etrancescalculator.h"
#include "engine/kalvet.h"
#include "engine/personcalccontext.h"
#include "engine/postprocessors.h"

#include <QDebug>

AttenProcessor::AttenProcessor()
{
    m_calculators << new EtrancesCalculator;
    m_breaks = new AutoBreakPostprocessor;
    m_postprocessors << new AnnulOvertimePostprocessor << new AutomaticAttendancePostprocessor
                     << new AttenLeavePostprocessor << m_breaks << new FinalizeAttenRecordPostprocessor
                     << new TimeShiftPostprocessor;
}

AttenProcessor::~AttenProcessor()
{
    qDeleteAll(m_calculators);
    qDeleteAll(m_postprocessors);
}

namespace {

// The last day of the calculation: the months ahead from the start month, at least the last
// attendance day, and at most the end of the month in which the contract ends, past or not.
// (Days of later months would be outside the contract: a run that met them while a change
// marked them left a month record that no later run rewrites.)
qint64 endDayOf(const PersonCalcContext &ctx, quint32 today)
{
    const QDate startMonth = dateOf(tsMonthStart(qMax<qint64>(ctx.fromDay, today)));
    qint64 endDay = midnightOf(startMonth.addMonths(ctx.settings.attenPlusMonths).addDays(-1));
    if (ctx.lastAttenDay > endDay)
        endDay = ctx.lastAttenDay;
    if (ctx.person.end != 0) {
        const QDate e = dateOf(ctx.person.end);
        const qint64 lastOfEndMonth = midnightOf(QDate(e.year(), e.month(), 1).addMonths(1).addDays(-1));
        endDay = qMin(endDay, lastOfEndMonth);
    }
    return endDay;
}

// The interruption still open after the last passage, closed at its day's planned end.
void closeOpenInterruption(PersonCalcContext &ctx)
{
    if (!ctx.isAdrIndexValid(ctx.openAdr))
        return;
    AttenDataRecord &A = *ctx.adrList[ctx.openAdr];
    if (!(A.from != 0 && A.duration == 0 && ctx.attributes(A.iid).autoleave))
        return;
    // An interruption that left a shift begun the day before (a night shift's last
    // hours) is that shift's: closed at its planned end and booked on its day.
    qint64 day = tsDayStart(A.from);
    const qint64 previous = tsPrevDayStart(day);
    const auto shift = ctx.attenRecords.constFind(quint32(previous));
    if (shift != ctx.attenRecords.constEnd() && shift->leave > day - previous && shift->entry < shift->leave
        && previous + shift->entry < qint64(A.from) && previous + shift->leave >= qint64(A.from))
        day = previous;
    if (ctx.closeAtPlannedEnd(ctx.openAdr, day)) {
        const qint64 before = qint64(A.from) + A.duration;
        ctx.foldAdrIntoDay(A, ctx.dayRecord(day), true, false);
        const qint64 after = qint64(A.from) + A.duration;
        if (ctx.settings.readinessPostProcess && ctx.acceptedBreakIid != 0 && after < before) {
            const int idx = ctx.addAdr(ctx.person.uid, ctx.acceptedBreakIid, after, before - after, 0);
            ctx.closeAtPlannedEnd(idx, ctx.fromDay);
            ctx.foldAdrIntoDay(*ctx.adrList[idx], ctx.dayRecord(ctx.fromDay), true, false);
        }
    }
}

// An interruption that continues after the last passage fills the following days that have no
// time of their own, each with its planned duration.
void continueLastInterruption(PersonCalcContext &ctx, qint64 endDay)
{
    const InterruptRecord &last = ctx.passages.isEmpty() ? ctx.lastPassageBefore : ctx.passages.constLast();
    const InterruptAttributes &la = ctx.attributes(last.iid);
    const bool opens = ctx.isWorkLike(last.iid) ? last.type == PassageEntry : last.type == PassageExit;
    if (!(la.next && last.iid != 0 && opens))
        return;
    const qint64 passageDay = tsDayStart(last.date);
    for (qint64 d = ctx.fromDay; d <= endDay; d = tsNextDayStart(d)) {
        if (d < passageDay)
            continue;
        const DayGroup dayGroup(ctx, d);
        const qint32 dayRefFund = ctx.refFundAllDayValue();
        const quint32 defaultFond = ctx.group.shiftRecords.isEmpty()
            ? 0 : std::as_const(ctx.group.shiftRecords).first().fond;
        AttenRecord &R = ctx.dayRecord(d);
        const bool calendarFree = ctx.isFreeDayByMask(R.dow, last.iid == ctx.pnIid) || ctx.holidayFreeDay(R.date);
        if (R.total != 0
            || PersonCalcContext::takesNoContinuation((R.flags & AttenHasPlan) != 0, R.fond, calendarFree, la.weekend))
            continue;
        quint32 fallback = quint32(dayRefFund);
        if (fallback == 0 && la.weekend)
            fallback = defaultFond;
        const PlanRecord plan = ctx.plans.value(quint32(d));
        const quint32 duration = PersonCalcContext::plannedDuration(plan, la.durat, fallback);
        if (duration == 0)
            continue;
        const quint32 start = PersonCalcContext::centeredStart(plan, duration);
        const int idx = ctx.addAdr(ctx.person.uid, last.iid, d + start, duration, 0);
        ctx.foldAdrIntoDay(*ctx.adrList[idx], R, true, false);
    }
}

// Continuing interruptions.
void continueInterruptions(PersonCalcContext &ctx, qint64 endDay)
{
    if (endDay <= ctx.fromDay)
        return;
    ctx.prepareAttenRecords(ctx.person.uid, ctx.fromDay, endDay);
    ctx.fillPlans(ctx.passages, ctx.fromDay, endDay);
    closeOpenInterruption(ctx);
    continueLastInterruption(ctx, endDay);
}

// Manual ADRs folded into their days.
void foldManualAdrs(PersonCalcContext &ctx)
{
    for (AttenDataRecord *m : qAsConst(ctx.manualAdrs)) {
        // A record from a midnight is that day's (whole-day records entered day by day), unless
        // it continues the attendance of the day before (below).
        const qint64 current = tsDayStart(m->from);
        qint64 useDay = current;
        const qint64 length = tsNextDayStart(current) - current;
        if (!ctx.attenRecords.contains(quint32(useDay))) {
            // Only outside the calculated range; nothing to fold into.
            qWarning() << "AttenRecord for day" << useDay << "NOT exists!";
            continue;
        }
        AttenRecord &R0 = ctx.attenRecords[quint32(useDay)];
        if (R0.lock)
            continue;
        const qint64 prevDayStart = tsPrevDayStart(current);
        const ShiftRecord prevShift = ctx.dayShifts.value(quint32(prevDayStart));
        const qint64 prevLeave = prevShift.flexi_leave ? prevShift.flexi_leave : prevShift.fixed_leave;
        if (prevLeave > length && qint64(m->from) == prevDayStart + prevLeave) {
            useDay = prevDayStart;
        } else if (const auto prev = ctx.attenRecords.constFind(quint32(prevDayStart));
                   prev != ctx.attenRecords.constEnd() && prev->leave > prev->entry
                   && qint64(m->from) >= prevDayStart + prev->entry && qint64(m->from) < prevDayStart + prev->leave) {
            // Entered by hand inside the attendance of the day before (a night shift past
            // midnight): the shift's, as its other intervals and as the prints book it.
            useDay = prevDayStart;
        }
        AttenRecord &R = ctx.attenRecords[quint32(useDay)];
        if (R.lock)
            continue;
        if (!m->manualUsed && ctx.workedOverWholeDay(*m, useDay)) {
            // A whole-day vacation entered for a day that was then worked: the work takes its
            // place, on the day and in the stored records, until the work is gone again (kept,
            // the day counted the vacation and the work).
            if (!m->gaveWay)
                ctx.retiredManualAdrs << *m;
            m->duration = 0;
            continue;
        }
        // A whole-day vacation beside work that starts at its very second: one record a start,
        // so the vacation moves on by the seconds taken (the minute it shows stays).
        const quint32 start = m->from;
        if (ctx.isWholeDayVacation(*m, useDay)) {
            for (bool taken = true; taken;) {
                taken = false;
                for (const AttenDataRecord *adr : qAsConst(ctx.adrList))
                    if (!adr->man && adr->duration > 0 && adr->from == m->from) {
                        ++m->from;
                        taken = true;
                    }
            }
            m->dayDate = dateOf(m->from);
        }
        if (m->gaveWay) {
            ctx.restoredManualAdrs << *m;
            m->gaveWay = false;
            m->del = false;
        } else if (m->from != start) {
            ctx.movedManualAdrs << *m;
        }
        if (!m->manualUsed) {
            ctx.foldAdrIntoDay(*m, R, false, false);
            R.hasData = 1;
        }
        if (ctx.isWorkLike(m->iid)) {
            const qint64 s = qint64(m->from) - useDay;
            const qint64 e = s + m->duration;
            if (!R.entrySet || s < qint64(R.entry)) {
                R.entry = quint32(qMax<qint64>(0, s));
                R.entrySet = 1;
            }
            if (e > qint64(R.leave))
                R.leave = quint32(e);
        }
    }
}

// Postprocess days: each day of the range through the postprocessors, in date order; the days
// to drop afterwards are returned.
QList<quint32> postprocessDays(PersonCalcContext &ctx, qint64 endDay,
                               const QList<IAttenRecordPostprocessor *> &postprocessors,
                               IAttenRecordPostprocessor *breaks)
{
    const QList<quint32> days = ctx.attenRecords.keys();
    QList<quint32> dropped;
    bool seeded = false;
    const quint32 endMonth = tsToMonthNumber(endDay);
    for (quint32 key : days) {
        AttenRecord &R = ctx.attenRecords[key];
        if (R.man) {
            seeded = true;
            if (tsToMonthNumber(R.date) <= endMonth) {
                ctx.runningSaldo = R.saldo;
                ctx.person.wta += R.wta;
            }
            ctx.wtaTotal += R.wta;
            dropped << key;
            continue;
        }
        if (key != R.date || R.date == 0 || R.date < ctx.contractMonthStart || qint64(R.date) > endDay) {
            dropped << key;
            continue;
        }
        if (R.lock) {
            if (!(R.freeDay && R.saldo == 0 && R.total == 0))
                R.saldo = ctx.runningSaldo;
            // The locked balance is final: the following days continue from it.
            const auto stored = ctx.storedAttenRecords.constFind(key);
            if (stored != ctx.storedAttenRecords.constEnd() && stored->lock) {
                ctx.runningSaldo = stored->saldo;
                seeded = true;
            } else if (ctx.lockedByMonth(key)) {
                // Locked by its month without a row: the next day goes on from the stored balance.
                seeded = false;
            }
            ctx.wtaTotal += R.wta;
            if (tsToMonthNumber(R.date) <= endMonth)
                ctx.person.wta += R.wta;
            ctx.calcTo = R.date;
            // The locked row is not written, but its break is placed as on an open day: what
            // the break takes out after the day's midnight belongs to the next day (the night
            // counted there, a break record there, its calendar-day hours). Skipped, the day
            // after a locked day had a figure another than the one calculated before the lock.
            if (breaks) {
                const DayGroup dayGroup(ctx, key);
                if (!ctx.plans.contains(key))
                    ctx.fillPlans(ctx.passages, key, key);
                // From the locked arrival (records entered by hand are not folded into the day).
                if (stored != ctx.storedAttenRecords.constEnd() && stored->lock && stored->entry != 0)
                    R.entry = stored->entry;
                breaks->process(R, ctx);
            }
            continue;
        }
        if (!seeded) {
            ctx.runningSaldo = ctx.repository->getLastSaldo(ctx.person.uid, R.date);
            seeded = true;
        }
        // Each day is finished with the group of its own month.
        const DayGroup dayGroup(ctx, key);
        if (!ctx.plans.contains(key))
            ctx.fillPlans(ctx.passages, key, key);
        // In place: the postprocessors change only this day and the days after it.
        for (IAttenRecordPostprocessor *p : postprocessors)
            p->process(R, ctx);
    }
    return dropped;
}

} // namespace

void AttenProcessor::process(PersonCalcContext *context)
{
    PersonCalcContext &ctx = *context;
    m_context = context;
    m_debugLevel = ctx.debugLevel;
    if (m_debugLevel)
        qDebug("AttenProcessor::process()");

    prepare(ctx);
    for (ICalculator *c : qAsConst(m_calculators))
        c->calculate(ctx);
    // Start day.
    const quint32 today = ctx.todayMidnight();
    if (ctx.fromDay == 0)
        ctx.fromDay = tsMonthStart(qMax<qint64>(ctx.person.begin, today));
    const qint64 endDay = endDayOf(ctx, today);
    continueInterruptions(ctx, endDay);
    foldManualAdrs(ctx);
    const QList<quint32> dropped = postprocessDays(ctx, endDay, m_postprocessors, m_breaks);
    Kalvet::calculateIntersColumn(ctx);
    for (quint32 key : dropped)
        ctx.attenRecords.remove(key);
}

// Prepare: the person's per-run state cleared, the first day's plan and record, the reference
// fund, the default shift and the week's overtime so far.
void AttenProcessor::prepare(PersonCalcContext &ctx)
{
    allDayRefFund = 0;
    ctx.weekOvertime.clear();
    ctx.passageById.clear();
    ctx.interruptionSums.clear();
    ctx.dayShiftKey.clear();
    ctx.acceptedBreakIid = 0;
    if (ctx.fromDay != 0) {
        ctx.fillPlans(ctx.passages, ctx.fromDay, ctx.fromDay);
        ctx.prepareAttenRecords(ctx.person.uid, ctx.fromDay, ctx.fromDay);
        ctx.fromDate = dateOf(ctx.fromDay);
    }
    allDayRefFund = ctx.refFundAllDayValue();
    defaultShift = ctx.group.shiftRecords.isEmpty() ? ShiftRecord() : std::as_const(ctx.group.shiftRecords).first();
    // The week's overtime before the first day, under the first day's week: read for a date not
    // yet set, it was always 0, and a week begun in the month before lost its first days.
    if (ctx.group.disOverLessType && ctx.group.disOverLessInterval) {
        ctx.weekOvertime.insert(PersonCalcContext::weekKey(ctx.fromDate),
                                ctx.repository->getWeekOvertime(ctx.person.uid, ctx.fromDate));
    }
}
