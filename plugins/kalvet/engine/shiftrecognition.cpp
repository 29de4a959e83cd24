/*
 * Settles which shift applies to each day of a person and derives the day's plan from it. A stored
 * plan that names a shift decides the day; otherwise the group's shifts for that weekday become
 * candidates, and the day's entry and leave times are matched to the closest one. The candidates
 * live in shared members, so they must be refreshed for the day before recognition runs. Results
 * also go into the tables of day shifts and day ends and into the day record, so a call can matter
 * even when its return value is dropped.
 */
#include "engine/personcalccontext.h"

#include <cstdlib>

// Shift 3 on weekday 2 has the key "3_2", at index 3 * 8 + 2 = 26 of the table. Outside the table
// the reference points to one string per thread, which the next such call on that thread
// overwrites, so copy the key to keep it.
const QString &shiftKey(int number, int dow)
{
    // The keys of the usual shift numbers are made once.
    constexpr int Numbers = 16;
    static const QList<QString> keys = [] {
        QList<QString> all;
        all.reserve(Numbers * 8);
        for (int n = 0; n < Numbers; ++n)
            for (int d = 0; d < 8; ++d)
                all << QString::number(n) + QLatin1Char('_') + QString::number(d);
        return all;
    }();
    if (number >= 0 && number < Numbers && dow >= 0 && dow < 8)
        return keys.at(number * 8 + dow);
    static thread_local QString other;
    other = QString::number(number) + QLatin1Char('_') + QString::number(dow);
    return other;
}

// A group of type 0 has its shifts under weekday 0, whatever `dow` says. A shift not found gives a
// default record.
ShiftRecord PersonCalcContext::groupShift(quint8 number, int dow) const
{
    return group.shiftRecords.value(shiftKey(number, group.type != 0 ? dow : 0), ShiftRecord());
}

ShiftRecord PersonCalcContext::plannedShift(const PlanRecord &plan, int dow) const
{
    // A plan of a shift the group has not (any more, after a change of group) keeps its own
    // times: an empty shift would end a planned night at midnight.
    const auto it = group.shiftRecords.constFind(shiftKey(plan.shift, group.type != 0 ? dow : 0));
    if (plan.shift != 255 && it != group.shiftRecords.constEnd())
        return *it;
    ShiftRecord s = shiftFromPlan(plan);
    s.shift = plan.shift;
    return s;
}

// A `gid` of 0 takes the current group; an id that is not found counts as a group without shifts,
// which leaves no candidates and an empty key.
void PersonCalcContext::refreshShiftCandidates(qint64 day, quint32 gid)
{
    static const GroupRecord noGroup;
    const GroupRecord *found = &group;
    if (gid != 0) {
        const auto it = groups.constFind(gid);
        found = it != groups.constEnd() ? &*it : &noGroup;
    }
    const GroupRecord &g = *found;
    const int dow = g.type != 0 ? dateOf(day).dayOfWeek() : 0;
    // The candidates depend only on the group's shifts and the day of week.
    ShiftCandidates &cache = shiftCandidatesCache;
    // The cache holds a copy that shares the container's data, so a write to the group's shifts
    // detaches them and this test fails. The type needs no test: type 0 gives weekday 0, the
    // others 1 to 7.
    if (cache.valid && cache.source.isSharedWith(g.shiftRecords) && cache.shifts == g.shifts && cache.dow == dow) {
        dayShiftCandidates = cache.candidates;
        dayShiftKey = cache.key;
        return;
    }
    dayShiftCandidates.clear();
    // The records may cover several weekdays, so the group's shift count bounds the loop: 21
    // records and 3 shifts give 3 candidates. A count of 0 still tries one shift if there is a
    // record.
    const int n = qMin<int>(int(g.shiftRecords.size()), qMax<int>(g.shifts, 1));
    quint32 maxLeave = 0;
    quint32 mark = 0;
    QString remembered;
    for (int i = 1; i <= n; ++i) {
        const QString &key = shiftKey(i, dow);
        const ShiftRecord shift = unwrapShift(g.shiftRecords.value(key, ShiftRecord()), 86400);
        dayShiftCandidates.insert(key, shift);
        if (shift.fixed_leave > maxLeave) {
            remembered = key;
            maxLeave = shift.fixed_leave;
            if (mark < shift.flexi_leave)
                mark = shift.flexi_entry;
        } else if (mark < shift.flexi_leave) {
            remembered = key;
            mark = shift.flexi_entry;
        }
    }
    // Nothing is remembered when all fixed and flexi leaves are 0.
    if (!remembered.isEmpty())
        dayShiftKey = remembered;
    else if (!dayShiftCandidates.isEmpty())
        dayShiftKey = dayShiftCandidates.lastKey();
    else
        dayShiftKey.clear();
    cache.valid = true;
    cache.source = g.shiftRecords;
    cache.shifts = g.shifts;
    cache.dow = dow;
    cache.candidates = dayShiftCandidates;
    // These stay as the group has them, in the key order of the candidates: shiftFromPassages
    // picks one by position and unwraps it with the day's real length instead of 86400.
    cache.records.clear();
    for (auto it = dayShiftCandidates.constBegin(); it != dayShiftCandidates.constEnd(); ++it)
        cache.records << g.shiftRecords.value(it.key());
    cache.key = dayShiftKey;
}

// Compares entry `a` and leave `b` with each candidate's window, from `start` to `U`, and answers
// the number of the nearest. Equal times answer 0; if no window is near enough, the answer is 1.
quint8 PersonCalcContext::recogniseShift(qint64 a, qint64 b, bool useFlexi, qint64 L) const
{
    if (a == b)
        return 0;
    const qint64 tolerance = group.shifts != 0 ? 7200 : 0;
    const bool flexiOn = useFlexi && settings.useFlexi4Shifts;
    qint64 bestDistance = 1000000;
    quint8 best = 0;
    bool kept = false;
    for (auto it = dayShiftCandidates.constBegin(); it != dayShiftCandidates.constEnd(); ++it) {
        const ShiftRecord s = unwrapShift(*it, quint32(L));
        const qint64 S = s.fixed_entry;
        const qint64 E = s.fixed_leave;
        const qint64 FE = s.flexi_entry;
        const qint64 FL = s.flexi_leave;
        const qint64 M = qMax(E, FL);
        // With flexi the window runs from the earlier of the two entries to the later of the two
        // leaves.
        const bool flexi = flexiOn && FE < FL;
        qint64 U = 0;
        qint64 start = 0;
        bool toleranceTest = false;
        qint64 T = 0;
        if (!flexi) {
            if (b < a) {
                // over midnight, window start S
                if (a < S)
                    return s.shift;
                toleranceTest = true;
                T = S;
            } else {
                U = E + (E < S ? L : 0);
                start = S;
            }
        } else if (FE < S) {
            if (b < a) {
                if (a >= FE) {
                    toleranceTest = true;
                    T = FE;
                } else {
                    return s.shift;
                }
            } else {
                U = M + (M < FE ? L : 0);
                start = FE;
            }
        } else if (b < a) {
            if (a < S)
                return s.shift;
            toleranceTest = true;
            T = S;
        } else {
            U = M + (M < S ? L : 0);
            start = S;
        }
        if (toleranceTest) {
            // Past midnight, an entry less than the tolerance after the window's start takes the
            // shift at once, ahead of any nearer one: for a start of 79200, an entry at 82800 is
            // lowered to 75600 and matches.
            const qint64 lowered = a <= tolerance ? 0 : a - tolerance;
            if (lowered < T)
                return s.shift;
            U = flexi ? M : E;
            if (U < T)
                U += L;
            start = T;
        }
        if (a < U || b < start) {
            // For a window of 21600 to 50400, passages at 22200 and 50100 are 300 + 600 = 900
            // away, well below its length of 28800. On equal distances the earlier candidate
            // stays.
            const qint64 distance = std::llabs(b - U) + std::llabs(a - start);
            const qint64 length = (U < start && U != 0) ? L + U - start : U - start;
            if (distance < length && distance < bestDistance) {
                bestDistance = distance;
                best = s.shift;
                kept = true;
            }
        }
    }
    return kept ? best : 1;
}

ShiftRecord PersonCalcContext::shiftFromPassages(const QList<InterruptRecord> &list, qint64 day)
{
    const DayGroup dayGroup(*this, day);
    ShiftRecord shift;
    AttenRecord &R = dayRecord(day);
    bool inContract = day >= (person.begin ? tsDayStart(person.begin) : 0);
    if (person.end != 0 && day > tsDayStart(person.end) + 86399)
        inContract = false;
    if (person.rsBegin != 0) {
        const qint64 rsFrom = tsDayStart(person.rsBegin);
        // An end that is unset or before the begin leaves the period open; otherwise its last day
        // is excluded too.
        const bool open = person.rsEnd <= 0 || qint64(person.rsEnd) < qint64(person.rsBegin);
        const qint64 rsTo = open ? 0 : tsDayStart(person.rsEnd);
        if (day >= rsFrom && (open || day <= rsTo))
            inContract = false;
    }
    if (inContract) {
        const qint64 next = tsNextDayStart(day);
        refreshShiftCandidates(day, 0);
        // The group's records of the candidates, just made or reused.
        const QList<ShiftRecord> &records = shiftCandidatesCache.records;
        // A single candidate needs no passages, and its leave replaces any day end already
        // entered.
        if (dayShiftCandidates.size() == 1) {
            shift = unwrapShift(records.constFirst(), quint32(next - day));
            const quint32 leave = (group.flexi && shift.flexi_entry < shift.flexi_leave) ? shift.flexi_leave
                                                                                          : shift.fixed_leave;
            dayEnds.insert(quint32(day), leave);
        } else if (dayShiftCandidates.size() > 1) {
            const quint32 lastFond = std::as_const(dayShiftCandidates).last().fond;
            // A third of the last candidate's fond, so 28800 allows 9600 seconds beyond the leave.
            const qint64 tolerance = lastFond ? lastFond / 3 : shiftTolerance();
            const qint64 limit = day + currentShiftLeave(group.flexi, quint32(next - day)) + tolerance;
            // The day's end is only ever moved later here.
            if (!dayEnds.contains(quint32(day)) || dayEnds.value(quint32(day)) < quint32(limit - day))
                dayEnds.insert(quint32(day), quint32(limit - day));
            qint64 entry = 0;
            qint64 leave = 0;
            bool found = findPassageTimes(list, day, limit, day, entry, leave);
            // Without passages, or with a number no candidate has, the first candidate in key
            // order is used.
            qsizetype chosen = 0;
            if (found) {
                const quint8 number = recogniseShift(entry, leave, group.flexi, next - day);
                qsizetype i = 0;
                for (auto it = dayShiftCandidates.constBegin(); it != dayShiftCandidates.constEnd(); ++it, ++i) {
                    if (it->shift == number) {
                        chosen = i;
                        break;
                    }
                }
            }
            shift = unwrapShift(records.at(chosen), quint32(next - day));
        }
    }
    if (R.freeDay || R.fond == 0) {
        // Must be read before a free day clears the fond below.
        R.expFund = shift.fond;
        if (R.freeDay)
            shift.fond = 0;
    }
    dayShifts.insert(quint32(day), shift);
    return shift;
}

// Both end days are included, and days that already have a plan are left alone.
void PersonCalcContext::fillPlans(const QList<InterruptRecord> &list, qint64 fromDay, qint64 toDay)
{
    for (qint64 d = fromDay; d <= toDay; d = tsNextDayStart(d)) {
        if (plans.contains(quint32(d)))
            continue;
        // The day's shifts are those of the group of its own month.
        const DayGroup dayGroup(*this, d);
        const auto stored = storedPlans.constFind(quint32(d));
        PlanRecord plan;
        if (stored != storedPlans.constEnd()) {
            plan = *stored;
            const qint64 L = dayLengthOf(d);
            if (plan.shift != 0) {
                dayShifts.insert(quint32(d), unwrapShift(plannedShift(plan, dateOf(d).dayOfWeek()), quint32(L)));
            } else {
                // The stored plan is kept; the call is made for the day's shift and the other
                // entries it records.
                shiftFromPassages(list, d);
            }
        } else {
            const ShiftRecord shift = shiftFromPassages(list, d);
            plan = planFromShift(shift);
            plan.uid = person.uid;
        }
        plan.day = quint32(d);
        plan.dayDate = dateOf(d);
        plans.insert(quint32(d), plan);
    }
}
