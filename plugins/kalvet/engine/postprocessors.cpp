/*
 * Corrects a day's record once its intervals exist: it clears the balance at period starts, fills
 * in automatic attendance, deducts breaks and handles midnight and clock changes. The steps meet
 * in the record R and in the context, where adrList holds the intervals, attenRecords the
 * neighbouring days and runningSaldo the balance. Finalising starts from runningSaldo and writes
 * the day's saldo back, so an annulment counts for a day only when it runs before that day's
 * finalising, and days have to go in date order. R.entry and R.leave are seconds from R.date,
 * while intervals carry absolute times; mixing the two shifts everything by the date.
 */
#include "engine/postprocessors.h"

#include "engine/kalvet.h"
#include "engine/personcalccontext.h"

#include <algorithm>

// ---- overtime annulment ----------------------------------------------------------------

void AnnulOvertimePostprocessor::process(AttenRecord &R, PersonCalcContext &ctx)
{
    const GroupRecord &g = ctx.group;
    // The month number is year * 100 + month, so 202404 % 100 gives 4, and 4 % 3 == 1 marks April
    // as the start of a quarter.
    const int month = int(tsToMonthNumber(R.date) % 100);
    const bool firstOfMonth = R.dom == 1;
    const bool quarterStart = firstOfMonth && month % 3 == 1;
    const bool yearStart = firstOfMonth && month == 1;
    const bool weekStart = R.dow == 1;
    const bool noGroup = g.gid == 0;
    if (ctx.runningSaldo > 0) {
        // Level 1 of a period setting clears a positive balance only. A person without a group
        // (gid 0) loses it on the 1st of the month whatever the settings say.
        if ((firstOfMonth && (noGroup || g.month >= 1)) || (weekStart && g.week >= 1)
            || (quarterStart && g.quarter >= 1) || (yearStart && g.annulYearly >= 1))
            ctx.runningSaldo = 0;
    } else if (ctx.runningSaldo < 0) {
        // A debt needs level 2: with month set to 1, a balance of 3600 goes on the 1st but -3600
        // stays.
        if ((firstOfMonth && (noGroup || g.month >= 2)) || (weekStart && g.week >= 2)
            || (quarterStart && g.quarter >= 2) || (yearStart && g.annulYearly >= 2))
            ctx.runningSaldo = 0;
    }
}

// ---- automatic attendance --------------------------------------------------------------

void AutomaticAttendancePostprocessor::process(AttenRecord &R, PersonCalcContext &ctx)
{
    const ShiftRecord shift = ctx.dayShifts.value(R.date);
    // Attendance is made up only for a day that has none: a total other than 0 means something was
    // already counted. A day planned with a zero fund stays empty, and so does a day whose shift
    // has no fund to take a length from.
    if (!ctx.group.autoCalc || R.freeDay || (R.fond == 0 && (R.flags & AttenHasPlan)) || R.total != 0
        || shift.fond == 0)
        return;
    R.shift = shift.shift;
    const qint32 allDay = ctx.refFundAllDayValue();
    // The all-day fund, when there is one, goes before the shift's own fund as the length to fall
    // back on.
    const quint32 fallback = allDay != 0 ? quint32(allDay) : shift.fond;
    const InterruptAttributes &attr = ctx.attributes(ctx.workIid);
    const PlanRecord plan = ctx.plans.value(R.date);
    quint32 duration = PersonCalcContext::plannedDuration(plan, attr.durat, fallback);
    // The automatic break takes break_len off the work again, so it is added first: 28800 planned
    // plus a break of 1800 gives 30600, and the deduction leads back to 28800.
    if (attr.durat != 1 && shift.break_auto != 0) {
        duration += shift.break_len;
        R.lunchAttrTime = qint32(duration);
    }
    // The start is an offset within the day, which is why R.date is added only for the interval
    // below.
    const quint32 start = PersonCalcContext::centeredStart(plan, duration);
    R.entry = start;
    R.leave = start + duration;
    R.inters = QStringLiteral("Auto");
    // The interval has to be in adrList before it is folded, because the fold works on the stored
    // record; addAdr answers its index there. Passage id 0 says that no passage lies behind it.
    const int idx = ctx.addAdr(ctx.person.uid, ctx.workIid, qint64(R.date) + start, duration, 0);
    ctx.foldAdrIntoDay(*ctx.adrList[idx], R, true, false);
}

// ---- leave of work past midnight -------------------------------------------------------

void AttenLeavePostprocessor::process(AttenRecord &R, PersonCalcContext &ctx)
{
    if (ctx.group.shifts == 0 || !(R.flags & AttenSplitAtMidnight))
        return;
    // A day with a clock change is not 86400 seconds long, so the limit is asked for that very
    // day.
    const qint64 dayLength = dayLengthOf(R.date);
    // Neither an entry nor a leave means that the day holds only work from over midnight. Its
    // length then serves as the leave: work of 21600 gives a leave six hours into the day.
    if (R.entrySet == 0 && R.leave == 0) {
        if (R.work != 0) {
            R.entrySet = 1;
            R.leave = R.work;
        }
    } else if (dayLength < qint64(R.leave)) {
        // The part after midnight belongs to the next day, so a leave of 93600 on an ordinary day
        // becomes 86400.
        R.leave = quint32(dayLength);
    }
}

// ---- automatic break -------------------------------------------------------------------

// The time that entitles to the break counts by continuous stretches: the day's records one
// after another, where a gap without work at least as long as the break is the break and begins
// a new stretch. An absence (a private exit, a doctor's visit, a leave) is no work and leaves a
// gap; presence and work of any kind keep the parts one stretch. A record the day counts only in
// part (a trip beyond the day's limit) entitles with that part. Answers the longest stretch's
// entitling time, or -1 when the day's records do not add up to the time the day counted (it is
// then taken whole).
qint64 longestEntitlingStretch(const PersonCalcContext &ctx, const AttenRecord &R, qint64 breakLen,
                               qint64 lunchAttrTime)
{
    // With a length of 0 even two records that touch would count as separated by a break, so no
    // stretches are formed.
    if (breakLen <= 0)
        return -1;
    struct Piece {
        qint64 from, length, entitling;
        bool bridges; // keeps the parts around it one stretch
        bool operator<(const Piece &o) const { return from < o.from; }
    };
    QList<Piece> pieces;
    qint64 counted = 0;
    // Collects one record as a piece and adds its entitling part to the sum checked below.
    // Deleted, empty and display-only records, and those booked on another day, stay out.
    const auto take = [&](const AttenDataRecord &a) {
        if (a.del || a.duration <= 0 || (a.flags & AdrDisplayOnly) || a.bookDay != R.date)
            return;
        const quint32 iid = ctx.effectiveIid(a);
        const bool lunchAttr = ctx.attributes(iid).lunch;
        const bool absence = !lunchAttr && iid < InterUnrecognised && !ctx.isWorkLike(iid) && !ctx.attributes(iid).work;
        // A negative `counted` means no limit, so the whole duration entitles. With 14400 counted
        // of 28800 only 14400 entitles, yet the piece keeps its full length, as gaps are measured
        // from its real end.
        const qint64 part = a.counted >= 0 ? qMin<qint64>(a.counted, a.duration) : qint64(a.duration);
        pieces << Piece{qint64(a.from), qint64(a.duration), lunchAttr ? part : 0, !absence};
        if (lunchAttr)
            counted += part;
    };
    for (const AttenDataRecord *a : qAsConst(ctx.adrList))
        take(*a);
    // A manual record already used is passed over, since its time would be added a second time if
    // a calculated record counts as it.
    for (const AttenDataRecord *m : qAsConst(ctx.manualAdrs))
        if (!m->manualUsed)
            take(*m);
    // A sum that differs from the day's own shows that the pieces do not describe the day fully;
    // the caller then keeps the whole time.
    if (counted != lunchAttrTime)
        return -1;
    std::stable_sort(pieces.begin(), pieces.end());
    qint64 longest = 0;
    qint64 stretch = 0;
    qint64 end = 0;
    bool first = true;
    for (const Piece &p : qAsConst(pieces)) {
        if (!p.bridges)
            continue;
        // With a break of 1800, work 06:00-10:00 and 10:45-14:45 has a gap of 2700 and gives two
        // stretches of 14400. A gap of 900 would give one of 28800.
        if (!first && p.from - end >= breakLen)
            stretch = 0;
        first = false;
        stretch += p.entitling;
        // A record lying inside a longer one must not pull the end back, or a gap would appear
        // where there was work.
        end = qMax(end, p.from + p.length);
        longest = qMax(longest, stretch);
    }
    return longest;
}

// Adds a break record to adrList and cuts it out of the first work record, in list order, that it
// overlaps. `cut` receives that record's span as it was before the cut, which the night deduction
// needs; it stays empty when no work is met. The break is added in either case and adrList then
// owns it.
void AutoBreakPostprocessor::insertBreak(PersonCalcContext &ctx, const AttenRecord &R, qint64 begin, qint64 length,
                                         Cut *cut)
{
    *cut = Cut();
    auto *lunch = new AttenDataRecord;
    lunch->uid = ctx.person.uid;
    lunch->iid = ctx.lunchIid;
    lunch->dayDate = dateOf(begin);
    lunch->from = quint32(begin);
    lunch->duration = qint32(length);
    lunch->bookDay = R.date;
    const qint64 end = begin + length;
    const int count = int(ctx.adrList.size());
    for (int i = 0; i < count; ++i) {
        AttenDataRecord *a = ctx.adrList[i];
        const qint64 aFrom = a->from;
        const qint64 aEnd = aFrom + a->duration;
        // Records that only touch the break do not overlap it.
        if (a->duration <= 0 || (a->flags & AdrDisplayOnly) || !ctx.isWorkLike(ctx.effectiveIid(*a))
            || aEnd <= begin || aFrom >= end)
            continue;
        *cut = Cut{aFrom, aEnd, a->bookDay ? qint64(a->bookDay) : tsDayStart(aFrom)};
        // Time not accepted that was accepted as work keeps its record (the one entered by hand
        // stands for it); its night loses the break all the same.
        if (!ctx.isWorkLike(a->iid))
            break;
        // Work 08:00-16:00 with a break 12:00-12:30 becomes 08:00-12:00, the break, and a new
        // record 12:30-16:00. When the work ends inside the break there is no rest to add.
        if (aFrom < begin) {
            a->duration = qint32(begin - aFrom);
            ctx.adrList.append(lunch);
            if (aEnd > end) {
                auto *rest = new AttenDataRecord(*a);
                // The rest is a record of its own, so it must not keep the id, the rounding or the
                // passage of the record it was copied from.
                rest->id = 0;
                rest->from = quint32(end);
                rest->dayDate = dateOf(end);
                rest->duration = qint32(aEnd - end);
                rest->rounded = 0;
                rest->sourcePassageId = 0;
                ctx.adrList.append(rest);
            }
        } else {
            // A work record starting inside the break loses the part the break covers.
            if (aEnd > end) {
                a->from = quint32(end);
                // The break may end past midnight, so the date has to follow the new start.
                a->dayDate = dateOf(end);
                a->duration = qint32(aEnd - end);
            } else {
                // Work wholly inside the break stays in the list with length 0; the searches for
                // work here pass over it.
                a->duration = 0;
            }
            ctx.adrList.append(lunch);
        }
        return;
    }
    ctx.adrList.append(lunch);
}

// Finds the same work record as insertBreak would, but leaves adrList untouched; for a break that
// is deducted without being inserted.
void AutoBreakPostprocessor::breakSpan(PersonCalcContext &ctx, qint64 begin, qint64 length, Cut *cut)
{
    *cut = Cut();
    const qint64 end = begin + length;
    for (const AttenDataRecord *a : qAsConst(ctx.adrList)) {
        const qint64 aFrom = a->from;
        const qint64 aEnd = aFrom + a->duration;
        if (a->duration <= 0 || (a->flags & AdrDisplayOnly) || !ctx.isWorkLike(ctx.effectiveIid(*a))
            || aEnd <= begin || aFrom >= end)
            continue;
        *cut = Cut{aFrom, aEnd, a->bookDay ? qint64(a->bookDay) : tsDayStart(aFrom)};
        return;
    }
}

// Takes the part of the break that falls into the night off the night time, on the day or days
// where the group's `night` setting booked it. Needs the `cut` of insertBreak or breakSpan for the
// same break; an empty one ends it at once.
void AutoBreakPostprocessor::takeBreakFromNight(PersonCalcContext &ctx, AttenRecord &breakDay, const ShiftRecord &shift,
                                                qint64 begin, qint64 length, const Cut &cut)
{
    const GroupRecord &g = ctx.group;
    const qint64 cutFrom = cut.from;
    const qint64 cutEnd = cut.end;
    // Only the calculated work record the break cuts was counted as night work.
    if (cutEnd <= cutFrom || length <= 0)
        return;
    // Its night was counted on the day it was folded into: for a shift carried whole to the next
    // day (its work and break there) the day it began, where the night stayed above the work.
    const auto folded = ctx.attenRecords.find(quint32(cut.day));
    AttenRecord &R = folded != ctx.attenRecords.end() ? *folded : breakDay;
    const qint64 day = R.date;
    const qint64 dayLength = dayLengthOf(day);
    const qint64 nightBegin = g.night_begin;
    // A night running over midnight gets an end beyond the day: 22:00-06:00 becomes 79200 to
    // 108000 on a day of 86400.
    const qint64 nightEnd = qint64(g.night_end) + (g.night_end < g.night_begin ? dayLength : 0);
    if (g.night1 == 1 && shift.shift == 1)
        return;
    // With night1 at 2 the night counts only for the shift recognised from the night window
    // itself, so for another shift there is nothing to take back.
    if (g.night1 == 2 && shift.shift != ctx.recogniseShift(nightBegin, nightEnd, g.flexi, dayLength))
        return;
    const auto overlap = [](qint64 a1, qint64 a2, qint64 b1, qint64 b2) {
        return qMax<qint64>(0, qMin(a2, b2) - qMax(a1, b1));
    };
    // The windows the work record was counted in (see the fold of a day's records).
    qint64 eveningBegin = day + nightBegin;
    qint64 eveningEnd = day + nightEnd;
    bool evening = overlap(cutFrom, cutEnd, eveningBegin, eveningEnd) > 0;
    // Without shifts, work that misses this day's evening window is measured against the next
    // day's.
    if (g.shifts == 0 && !evening) {
        eveningBegin += dayLength;
        eveningEnd += dayLength;
    }
    const qint64 end = begin + length;
    // The tail of the night before: 108000 - 86400 leaves 00:00-06:00 of this day. For a night
    // that does not cross midnight the end falls at or before the day's start and the overlap is
    // 0.
    const qint64 morningEnd = day + nightEnd - dayLength;
    const qint64 nextDay = day + dayLength;
    // The break's night seconds before and after the next midnight.
    const auto nightIn = [&](qint64 from, qint64 to) {
        return overlap(from, to, day, morningEnd) + overlap(from, to, eveningBegin, eveningEnd);
    };
    // A break 23:45-00:15 in a night 22:00-06:00 gives 900 before midnight and 900 after. A side
    // the break does not reach comes out as a reversed range, which overlap turns into 0.
    const qint64 before = nightIn(begin, qMin(end, nextDay));
    const qint64 after = nightIn(qMax(begin, nextDay), end);
    if (before + after == 0)
        return;
    // The values are unsigned, so the subtraction runs in qint64 and stops at 0 instead of
    // wrapping round.
    const auto reduce = [](quint32 &value, qint64 by) { value = quint32(qMax<qint64>(0, qint64(value) - by)); };
    const auto next = ctx.attenRecords.find(quint32(nextDay));
    const bool toNext = evening && next != ctx.attenRecords.end();
    // Setting 1 has the whole night on the next day, setting 2 splits it at midnight, and
    // otherwise it is on the day itself. The break of 1800 above thus costs the next day 1800,
    // each day 900, or this day 1800.
    if (toNext && g.night == 1) {
        reduce(next->night, before + after);
    } else if (toNext && g.night == 2) {
        reduce(R.night, before);
        reduce(next->night, after);
    } else {
        reduce(R.night, before + after);
    }
}

// Deducts the first break when the day has none and the entitling time exceeds break_auto, then
// the group's second break when the time reaches lunch2_val. Each is either inserted as a record
// or only deducted and noted in the break fields of R.
void AutoBreakPostprocessor::process(AttenRecord &R, PersonCalcContext &ctx)
{
    const GroupRecord &g = ctx.group;
    const ShiftRecord shift = ctx.dayShifts.value(R.date);
    const qint64 S = R.entry != 0 ? R.entry : shift.fixed_entry;
    // A shift carried whole from the day before (no entry of its own) began there.
    qint64 shiftStart = qint64(R.date) + S;
    // A shift begun at 22:00 the day before and carried here whole has its start on that day; with
    // a break_auto of 14400 its break then falls at 02:00 of this day, not at 04:00.
    if ((R.flags & AttenCarriedFromPrevious) && !(R.flags & AttenSplitAtMidnight) && !R.entrySet) {
        const auto prev = ctx.attenRecords.constFind(quint32(tsPrevDayStart(R.date)));
        if (prev != ctx.attenRecords.cend() && prev->entrySet)
            shiftStart = qint64(prev->date) + prev->entry;
    }
    // Equal bounds mean that no fixed window is set, and the break is placed by the length of work
    // before it.
    const bool window = shift.break_begin != shift.break_end;
    bool inserted = false;
    const auto reduce = [](auto &value, qint64 by) {
        value = qMax<qint64>(0, qint64(value) - by);
    };
    // Applies where no break is deducted from the work: the night alone loses the break's length
    // if the day carries the flag and its night exceeds break_auto.
    const auto nightRule = [&]() {
        if ((R.flags & AttenNightBreak) && R.night > shift.break_auto)
            reduce(R.night, shift.break_len);
    };
    R.breakFrom = R.breakLength = R.break2From = R.break2Length = 0;
    // Entitled by the longest continuous stretch: taken from the day's whole time, a day worked
    // in two parts with the break's length between them lost a break it never had.
    qint64 entitling = R.lunchAttrTime;
    if (shift.break_auto != 0 && R.lunch == 0) {
        const qint64 stretch = longestEntitlingStretch(ctx, R, shift.break_len, R.lunchAttrTime);
        // The stretch can only lower the time. Two halves of 14400 with a long enough gap give
        // 14400 instead of 28800, and a break_auto of 21600 is then not reached.
        if (stretch >= 0)
            entitling = qMin(entitling, stretch);
    }

    if (shift.break_auto != 0 && R.lunch == 0) {
        // Exactly break_auto does not entitle yet; one second more does.
        if (entitling <= qint64(shift.break_auto)) {
            nightRule();
            return;
        }
        R.lunch = shift.break_len;
        reduce(R.voucherTime, shift.break_len);
        reduce(R.work, shift.break_len);
        Cut cut;
        if (ctx.settings.autoCreateBreak) {
            const qint64 begin = window ? qint64(R.date) + shift.break_begin : shiftStart + shift.break_auto;
            const qint64 length = window ? qMin<qint64>(shift.break_len, qint64(shift.break_end) - shift.break_begin)
                                         : qint64(shift.break_len);
            // The order matters: insertBreak fills `cut` before it shortens the work, and the
            // night deduction reads it.
            insertBreak(ctx, R, begin, length, &cut);
            takeBreakFromNight(ctx, R, shift, begin, length, cut);
            inserted = true;
        } else if (g.nightBreak && R.night > shift.break_auto) {
            R.breakFrom = quint32(window ? qint64(R.date) + shift.break_begin : shiftStart + shift.break_auto);
            R.breakLength = window ? qMin<quint32>(shift.break_len, shift.break_end - shift.break_begin) : shift.break_len;
            const quint32 nextDay = quint32(tsNextDayStart(R.date));
            // The check for the next day comes first, because operator[] would create an empty
            // record for a day that has none.
            if (g.night == 2 && ctx.attenRecords.contains(nextDay) && ctx.attenRecords[nextDay].night > R.night)
                reduce(ctx.attenRecords[nextDay].night, shift.break_len);
            else
                reduce(R.night, shift.break_len);
        } else {
            // Deducted, not inserted: where it would be inserted, it is no night work either.
            const qint64 begin = window ? qint64(R.date) + shift.break_begin : shiftStart + shift.break_auto;
            const qint64 length = window ? qMin<qint64>(shift.break_len, qint64(shift.break_end) - shift.break_begin)
                                         : qint64(shift.break_len);
            breakSpan(ctx, begin, length, &cut);
            takeBreakFromNight(ctx, R, shift, begin, length, cut);
            R.breakFrom = quint32(begin);
            R.breakLength = quint32(length);
        }
        // Here the break's time is seconds from midnight, as the bonus window is; the window's end
        // is not part of it. Bit 0x01 of bonusBreak is for the first break, 0x02 for the second.
        const qint64 s2 = qint64(R.entry) + shift.break_auto;
        if (g.bonus && (g.bonusBreak & 0x01) && qint64(g.bonusBegin) <= s2 && s2 < qint64(g.bonusEnd))
            R.bonus -= qMin(R.bonus, shift.break_len);
    } else {
        // Reached with a break already on the day, or with no automatic break set for the shift;
        // only the second break can still follow.
        if (!g.lunch2)
            return;
        int lunches = 0;
        const qint64 from = qint64(R.date) + R.entry;
        const qint64 to = qint64(R.date) + R.leave;
        for (const AttenDataRecord *a : qAsConst(ctx.adrList))
            if (a->iid == ctx.lunchIid && qint64(a->from) >= from && qint64(a->from) + a->duration <= to)
                ++lunches;
        // Two break records between entry and leave mean that the second break was already taken.
        if (lunches > 1)
            return;
        if (entitling <= qint64(shift.break_auto)) {
            nightRule();
            return;
        }
    }

    // Here reaching the limit is enough, unlike for the first break. The first break does not
    // lessen the entitling time.
    if (g.lunch2 && entitling >= qint64(g.lunch2_val)) {
        const quint16 L = g.break2 != 0 ? g.break2 : quint16(shift.break_len);
        // Added to the first break, not put in its place: 1800 and 900 give a lunch of 2700.
        R.lunch += L;
        reduce(R.voucherTime, L);
        reduce(R.work, L);
        if (ctx.settings.autoCreateBreak) {
            Cut cut;
            const qint64 begin = qint64(R.date) + S + g.lunch2_val;
            insertBreak(ctx, R, begin, L, &cut);
            takeBreakFromNight(ctx, R, shift, begin, L, cut);
            inserted = true;
        } else if (g.nightBreak && R.night > shift.break_auto) {
            reduce(R.night, L);
            R.break2From = quint32(qint64(R.date) + S + g.lunch2_val);
            R.break2Length = L;
        } else {
            Cut cut;
            const qint64 begin = qint64(R.date) + S + g.lunch2_val;
            breakSpan(ctx, begin, L, &cut);
            takeBreakFromNight(ctx, R, shift, begin, L, cut);
            R.break2From = quint32(begin);
            R.break2Length = L;
        }
        const qint64 s2 = qint64(g.lunch2_val) + R.entry;
        if (g.bonus && (g.bonusBreak & 0x02) && qint64(g.bonusBegin) <= s2 && s2 < qint64(g.bonusEnd))
            R.bonus -= qMin<quint32>(R.bonus, L);
    }

    // Shows a deducted break that has no record of its own. The display-only flag keeps it from
    // cutting work or counting towards the entitling time.
    if (!inserted && ctx.settings.viewBreakInterval && R.lunch != 0) {
        auto *view = new AttenDataRecord;
        view->uid = ctx.person.uid;
        view->iid = ctx.lunchIid;
        view->flags = AdrDisplayOnly;
        qint64 start = shiftStart + shift.break_auto;
        qint64 length = R.lunch;
        if (window) {
            start = qint64(R.date) + shift.break_begin;
            length = qMin<qint64>(length, qint64(shift.break_end) - shift.break_begin);
        }
        view->from = quint32(start);
        view->dayDate = dateOf(start);
        view->bookDay = R.date;
        view->duration = qint32(length);
        ctx.adrList.append(view);
    }
}

// ---- finalising ------------------------------------------------------------------------

void FinalizeAttenRecordPostprocessor::process(AttenRecord &R, PersonCalcContext &ctx)
{
    m_context = &ctx;
    // After the end of the contract each day starts from 0, so no balance is carried on past it.
    const qint32 start = (ctx.person.end != 0 && ctx.person.end < R.date) ? 0 : ctx.runningSaldo;
    Kalvet::finalizeAttenRecord(ctx, R, ctx.plans.value(R.date), start);
    ctx.runningSaldo = R.saldo;
}

// ---- daylight-saving change ------------------------------------------------------------

void TimeShiftPostprocessor::process(AttenRecord &R, PersonCalcContext &ctx)
{
    m_context = &ctx;
    const qint64 a = qint64(R.date) + R.entry;
    const qint64 b = qint64(R.date) + R.leave;
    const int change = utcOffsetChange(a, b);
    // Only the direction of the change is used: a falling offset means clocks put back and gives
    // -3600.
    m_shift = change < 0 ? -3600 : (change > 0 ? 3600 : 0);
    if (m_shift == 0)
        return;
    // A Saturday's shift meets the change in the night to Sunday, so the hours count from the next
    // midnight; otherwise from the day's own.
    m_reference = R.dow == 6 ? qint64(R.date) + 86400 : qint64(R.date);
    const qint64 split = m_reference + (m_shift < 0 ? 10800 : 7200);
    // The count is fixed beforehand: an added part starts exactly at the split and would meet the
    // condition again, without end.
    const int count = int(ctx.adrList.size());
    for (int i = 0; i < count; ++i) {
        AttenDataRecord *adr = ctx.adrList[i];
        const qint64 end = qint64(adr->from) + adr->duration;
        if (adr->duration > 0 && qint64(adr->from) <= split && split < end) {
            const qint64 remainder = end - split;
            adr->duration -= qint32(remainder);
            const int added = ctx.addAdr(adr->uid, adr->iid, split, remainder, 0);
            // addAdr is not given the booking day, so it is copied here to keep both parts on the
            // same day.
            ctx.adrList[added]->bookDay = adr->bookDay;
        }
    }
    if (m_shift < 0) {
        // Turns elapsed time into clock time: at 06:00 after the clocks went back 25200 seconds
        // have passed, and 21600 is the leave to show.
        R.leave = quint32(qMax<qint64>(0, qint64(R.leave) - 3600));
        // The repeated hour is night work as far as it was worked: an hour not accepted (the
        // shift's planned length reached) made the night an hour longer than the work.
        R.night = quint32(qMin<qint64>(qint64(R.night) + 3600, qMax<qint64>(R.night, R.work)));
    } else {
        R.leave += 3600;
    }
    // Such a group counts the night as if the clocks had not changed: nine hours worked over the
    // repeated hour become eight. The balance and the difference may go below 0, the other sums
    // may not.
    if (ctx.group.ignoreTimeShift) {
        R.work = quint32(qMax<qint64>(0, qint64(R.work) + m_shift));
        R.total = quint32(qMax<qint64>(0, qint64(R.total) + m_shift));
        R.night = quint32(qMax<qint64>(0, qint64(R.night) + m_shift));
        R.saldo += m_shift;
        R.diff += m_shift;
    }
}
