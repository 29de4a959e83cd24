#include "engine/personcalccontext.h"
#include "engine/premiumhours.h"

#include "localtimecache.h"

#include <QDateTime>
#include <QDebug>
#include <QStringList>

#include <algorithm>

// ---- local-time day helpers ------------------------------------------------------------
// Through the cached conversions of common/: the calculation asks for the same few days again
// and again. In front of them a few days per thread remember their span [midnight, next
// midnight), so that a time inside a known day needs no look-up at all.

namespace {

struct DaySpan {
    qint64 begin = 0; // local midnight
    qint64 end = 0;   // the next local midnight; end == begin: an empty slot
    qint64 julian = 0;
    qint64 monthJulian = 0; // the first of the month
    quint32 monthNumber = 0; // year * 100 + month
    bool uniform = false; // one UTC offset over the whole span
};

struct MidnightSlot {
    qint64 julian = 0;
    qint64 midnight = 0;
    bool used = false;
};

constexpr int SpanSlots = 128;
thread_local DaySpan daySpans[SpanSlots];
thread_local MidnightSlot midnightSlots[SpanSlots];

// A day is kept in the slot of the UTC day of its middle; any moment of it lies in that UTC
// day or in one of its neighbours.
inline DaySpan &spanSlot(qint64 utcDay)
{
    return daySpans[utcDay & (SpanSlots - 1)];
}

qint64 localMidnight(qint64 julian)
{
    MidnightSlot &slot = midnightSlots[julian & (SpanSlots - 1)];
    if (!slot.used || slot.julian != julian) {
        slot.midnight = cachedLocalMidnight(QDate::fromJulianDay(julian));
        slot.julian = julian;
        slot.used = true;
    }
    return slot.midnight;
}

Q_NEVER_INLINE const DaySpan &otherDaySpan(qint64 t)
{
    const qint64 utcDay = t / 86400;
    for (const qint64 day : {utcDay + 1, utcDay - 1}) {
        const DaySpan &slot = spanSlot(day);
        if (t >= slot.begin && t < slot.end)
            return slot;
    }
    thread_local DaySpan single;
    DaySpan span;
    span.julian = cachedLocalDate(t).toJulianDay();
    span.begin = localMidnight(span.julian);
    span.end = localMidnight(span.julian + 1);
    int year = 0;
    int month = 0;
    int dom = 0;
    QDate::fromJulianDay(span.julian).getDate(&year, &month, &dom);
    span.monthJulian = span.julian - (dom - 1);
    span.monthNumber = quint32(year * 100 + month);
    // Remembered only when every moment of the span lies on that date: both ends do, and the
    // clock is not set back inside it (a set-back over midnight repeats the previous date).
    const int firstOffset = cachedUtcOffset(span.begin);
    const int lastOffset = cachedUtcOffset(span.end - 1);
    span.uniform = firstOffset == lastOffset && span.end - span.begin == 86400;
    if (span.begin <= t && t < span.end && cachedLocalDate(span.begin).toJulianDay() == span.julian
        && cachedLocalDate(span.end - 1).toJulianDay() == span.julian && firstOffset <= lastOffset) {
        DaySpan &slot = spanSlot((span.begin + span.end) / 2 / 86400);
        slot = span;
        return slot;
    }
    single = span;
    return single;
}

inline const DaySpan &daySpanOf(qint64 t)
{
    const DaySpan &slot = spanSlot(t / 86400);
    if (t >= slot.begin && t < slot.end)
        return slot;
    return otherDaySpan(t);
}

} // namespace

QDate dateOf(qint64 t)
{
    return QDate::fromJulianDay(daySpanOf(t).julian);
}

qint64 midnightOf(const QDate &date)
{
    return date.isValid() ? localMidnight(date.toJulianDay()) : cachedLocalMidnight(date);
}

qint64 tsDayStart(qint64 t)
{
    return daySpanOf(t).begin;
}

qint64 tsNextDayStart(qint64 t)
{
    return daySpanOf(t).end;
}

qint64 tsPrevDayStart(qint64 t)
{
    return localMidnight(daySpanOf(t).julian - 1);
}

qint64 tsMonthStart(qint64 t)
{
    return localMidnight(daySpanOf(t).monthJulian);
}

quint32 tsToMonthNumber(qint64 t)
{
    return daySpanOf(t).monthNumber;
}

int utcOffsetChange(qint64 a, qint64 b)
{
    const DaySpan &span = daySpanOf(a);
    if (span.uniform && b >= span.begin && b < span.end)
        return 0;
    return cachedUtcOffset(b) - cachedUtcOffset(a);
}

qint64 dayLengthOf(qint64 day)
{
    const DaySpan &span = daySpanOf(day);
    return span.end - span.begin;
}

// ---- context ---------------------------------------------------------------------------

PersonCalcContext::~PersonCalcContext()
{
    qDeleteAll(adrList);
    qDeleteAll(manualAdrs);
    qDeleteAll(fundMoveDays);
}

bool PersonCalcContext::isTrip(quint32 iid) const
{
    const InterruptAttributes &a = attributes(iid);
    return iid < InterUnrecognised && iid != lunchIid && !isWorkLike(iid) && a.work && a.next && a.autoleave == 0;
}

bool PersonCalcContext::isWorkLike(quint32 iid) const
{
    if (iid == workIid)
        return true;
    const auto it = interruptAttributes.constFind(quint16(iid));
    return iid < 65536 && it != interruptAttributes.constEnd() && it->aliasWork;
}

const InterruptAttributes &PersonCalcContext::attributes(quint32 iid) const
{
    static const InterruptAttributes none;
    if (iid >= 65536)
        return none;
    const auto it = interruptAttributes.constFind(quint16(iid));
    return it != interruptAttributes.constEnd() ? *it : none;
}

bool PersonCalcContext::isFreeDayByMask(int dow, bool useSetting) const
{
    if (dow < 1 || dow > 7)
        return false;
    const quint8 mask = useSetting ? settings.freeRefDays : group.days;
    return mask & (1u << (dow - 1));
}

qint32 PersonCalcContext::refFundAllDayValue() const
{
    return (group.refFund && group.refFundAllDay) ? group.refFundValue : 0;
}

quint32 PersonCalcContext::roundDownToWorkStep(quint32 t) const
{
    return group.round_work ? t - (t % group.round_work) : t;
}

bool PersonCalcContext::holidayFreeDay(quint32 day) const
{
    const auto it = holidays.constFind(day);
    return it != holidays.constEnd() && it->freeDay;
}

bool PersonCalcContext::adrsOverlap(const AttenDataRecord &a, const AttenDataRecord &b)
{
    return a.iid != 0 && b.iid != 0 && qint64(a.from) < qint64(b.from) + b.duration
        && qint64(b.from) < qint64(a.from) + a.duration;
}

qint32 PersonCalcContext::weekKey(const QDate &date)
{
    if (!date.isValid())
        return 0;
    int year = 0;
    const int week = date.weekNumber(&year);
    return year * 100 + week;
}

bool PersonCalcContext::isOutsideContract(quint32 begin, quint32 end, qint64 t)
{
    if (begin == 0 && end == 0)
        return false;
    const qint64 beginDay = begin ? tsDayStart(begin) : 0;
    if (t < beginDay)
        return true;
    if (end != 0) {
        const qint64 endDay = (tsDayStart(end) == end) ? qint64(end) : tsDayStart(end) + 86399;
        if (endDay > beginDay && t > endDay)
            return true;
    }
    return false;
}

quint32 PersonCalcContext::centeredStart(const PlanRecord &plan, quint32 duration)
{
    const qint64 middle = plan.fixed_entry < plan.fixed_leave
        ? qint64(plan.fixed_entry) + (qint64(plan.fixed_leave) - plan.fixed_entry) / 2
        : 43200;
    return quint32(qMax<qint64>(0, middle - duration / 2));
}

quint32 PersonCalcContext::plannedDuration(const PlanRecord &plan, quint8 durat, quint32 fallback)
{
    if (durat == 2)
        return plan.fond;
    if (durat == 1 && plan.fixed_entry < plan.fixed_leave)
        return plan.fixed_leave - plan.fixed_entry;
    return (plan.fond == 0 || fallback != 0) ? fallback : plan.fond;
}

PlanRecord PersonCalcContext::planFromShift(const ShiftRecord &shift)
{
    PlanRecord plan;
    plan.flexi_entry = shift.flexi_entry;
    plan.flexi_leave = shift.flexi_leave;
    plan.fixed_entry = shift.fixed_entry;
    plan.fixed_leave = shift.fixed_leave;
    plan.fond = shift.fond;
    plan.shift = shift.shift;
    plan.break_len = shift.break_len;
    plan.break_auto = shift.break_auto;
    return plan;
}

ShiftRecord PersonCalcContext::shiftFromPlan(const PlanRecord &plan)
{
    ShiftRecord shift;
    shift.flexi_entry = plan.flexi_entry;
    shift.flexi_leave = plan.flexi_leave;
    shift.fixed_entry = plan.fixed_entry;
    shift.fixed_leave = plan.fixed_leave;
    shift.fond = plan.fond;
    shift.shift = plan.shift;
    shift.break_len = plan.break_len;
    shift.break_auto = plan.break_auto;
    shift.calculate_meal_unit = true;
    return shift;
}

ShiftRecord PersonCalcContext::unwrapShift(const ShiftRecord &shift, quint32 dayLength)
{
    ShiftRecord s = shift;
    if (s.fixed_leave < s.fixed_entry)
        s.fixed_leave += dayLength;
    if (s.flexi_leave < s.flexi_entry || (s.flexi_leave != 0 && s.flexi_leave < s.fixed_leave))
        s.flexi_leave += dayLength;
    if (s.break_begin < s.fixed_entry)
        s.break_begin += dayLength;
    if (s.break_end < s.break_begin)
        s.break_end += dayLength;
    return s;
}

PlanRecord PersonCalcContext::unwrapPlan(const PlanRecord &plan, quint32 dayLength)
{
    PlanRecord p = plan;
    if (p.fixed_leave < p.fixed_entry)
        p.fixed_leave += dayLength;
    if (p.flexi_leave < p.flexi_entry || (p.flexi_leave != 0 && p.flexi_leave < p.fixed_leave))
        p.flexi_leave += dayLength;
    return p;
}

quint32 PersonCalcContext::currentShiftLeave(bool useFlexi, quint32 dayLength) const
{
    if (dayShiftCandidates.isEmpty())
        return 0;
    const ShiftRecord s = unwrapShift(dayShiftCandidates.value(dayShiftKey), dayLength);
    if (useFlexi && s.flexi_entry < s.flexi_leave && s.fixed_leave < s.flexi_leave)
        return s.flexi_leave;
    return s.fixed_leave;
}

bool PersonCalcContext::findPassageTimes(const QList<InterruptRecord> &list, qint64 from, qint64 to,
                                         qint64 base, qint64 &firstEntry, qint64 &lastExit) const
{
    bool found = false;
    for (const InterruptRecord &p : list) {
        if (qint64(p.date) < from)
            continue;
        if (qint64(p.date) > to)
            break;
        if (p.type == PassageEntry && !found && isWorkLike(p.iid)) {
            firstEntry = qint64(p.date) - base;
            found = true;
        }
        if (p.type == PassageExit && p.iid != 0 && p.iid != lunchIid)
            lastExit = qint64(p.date) - base;
    }
    return found;
}

void PersonCalcContext::selectGroup(qint64 day)
{
    quint32 gid = person.gid;
    const quint32 month = tsToMonthNumber(day);
    if (settings.groupsPlanEnabled && repository) {
        const auto known = monthGids.constFind(month);
        if (known != monthGids.constEnd()) {
            gid = *known;
        } else {
            gid = repository->getCurrentGid(person.uid, month, person.gid);
            monthGids.insert(month, gid);
        }
    }
    groupMonth = month;
    groupDay = day;
    const auto found = groups.constFind(gid);
    group = found != groups.constEnd() ? *found : GroupRecord();
    if (enableRegions && repository) {
        // Each region's holidays are read once, from the first month asked for.
        const quint32 from = quint32(tsMonthStart(day));
        auto it = regionHolidays.find(group.rid);
        if (it == regionHolidays.end() || it->from > from) {
            RegionHolidays loaded;
            loaded.from = from;
            repository->loadHolidays(from, loaded.days, group.rid);
            siftWithdrawn(loaded.days);
            it = regionHolidays.insert(group.rid, loaded);
        }
        holidays = it->days;
    } else if (!holidaysSifted) {
        siftWithdrawn(holidays);
        holidaysSifted = true;
    }
}

void PersonCalcContext::siftWithdrawn(QMap<quint32, HolidayRecord> &days)
{
    const bool any = std::any_of(days.cbegin(), days.cend(), [](const HolidayRecord &h) { return h.withdrawn; });
    if (!any)
        return;
    if (!heldWithdrawnLoaded) {
        if (repository)
            heldWithdrawn = repository->loadHeldWithdrawnDays(person.uid);
        heldWithdrawnLoaded = true;
    }
    for (auto it = days.begin(); it != days.end();) {
        if (it->withdrawn && !heldWithdrawn.contains(it.key()))
            it = days.erase(it);
        else
            ++it;
    }
}

void PersonCalcContext::useGroupOf(qint64 day)
{
    if (settings.groupsPlanEnabled && tsToMonthNumber(day) != groupMonth)
        selectGroup(day);
}

DayGroup::DayGroup(PersonCalcContext &ctx, qint64 day)
    : m_ctx(ctx)
{
    if (!ctx.settings.groupsPlanEnabled || tsToMonthNumber(day) == ctx.groupMonth)
        return;
    m_switched = true;
    m_before = ctx.groupDay;
    m_nightBegin = ctx.nightBegin;
    m_nightEnd = ctx.nightEnd;
    ctx.selectGroup(day);
    const GroupRecord &g = ctx.group;
    ctx.nightBegin = g.night_begin;
    ctx.nightEnd = g.night_end + (g.night_end < g.night_begin ? quint32(dayLengthOf(tsDayStart(day))) : 0);
}

DayGroup::~DayGroup()
{
    if (!m_switched)
        return;
    m_ctx.selectGroup(m_before);
    m_ctx.nightBegin = m_nightBegin;
    m_ctx.nightEnd = m_nightEnd;
}

AttenRecord &PersonCalcContext::dayRecord(qint64 day)
{
    // Asked for all the time: one detach and one look-up when the record exists.
    attenRecords.detach();
    const auto it = std::as_const(attenRecords).constFind(quint32(day));
    if (it != std::as_const(attenRecords).constEnd())
        return const_cast<AttenRecord &>(*it);
    prepareAttenRecords(person.uid, day, day);
    return attenRecords[quint32(day)];
}

void PersonCalcContext::prepareAttenRecords(quint32 uid, qint64 from, qint64 to)
{
    if (to < from)
        return;
    for (qint64 d = from; d <= to; d = tsNextDayStart(d)) {
        // Each day with the group of its own month: its free days, its holidays.
        const DayGroup dayGroup(*this, d);
        const auto existing = attenRecords.constFind(quint32(d));
        if (existing != attenRecords.constEnd() && existing->uid == uid && existing->date == quint32(d))
            continue;
        AttenRecord r;
        r.uid = uid;
        r.date = quint32(d);
        const auto stored = storedAttenRecords.constFind(quint32(d));
        if (stored != storedAttenRecords.constEnd() && stored->uid != 0 && stored->date != 0) {
            if (stored->man) {
                r = *stored;
            } else {
                r.freeDay = stored->freeDay;
                r.lock = stored->lock;
                r.ok = stored->ok;
                r.readBegin = stored->readBegin;
                r.readEnd = stored->readEnd;
                r.note = stored->note;
                r.saldo_p = stored->saldo_p;
                r.saldo_c = stored->saldo_c;
                r.manOvertime = stored->manOvertime;
                if (stored->wta != 0)
                    r.wta = stored->wta;
            }
        }
        // A day of a locked month changes only by unlocking the month, also one without a row.
        if (!r.lock && lockedByMonth(d))
            r.lock = true;
        r.uid = uid;
        r.date = quint32(d);
        r.dayDate = dateOf(d);
        r.dom = quint8(r.dayDate.day());
        r.dow = quint8(r.dayDate.dayOfWeek());
        const auto hol = holidays.constFind(quint32(d));
        r.hid = hol != holidays.constEnd() ? hol->hid : 0;
        const auto plan = storedPlans.constFind(quint32(d));
        const bool hasPlan = plan != storedPlans.constEnd();
        if (hasPlan) {
            r.flags |= AttenHasPlan;
            r.fond = plan->fond;
            r.shift = plan->fond ? plan->shift : 0;
        }
        const bool base = r.fond == 0 && (r.flags & AttenHasPlan);
        if (hasPlan && plan->fond != 0) {
            r.freeDay = base;
        } else {
            const quint8 bit = quint8(1u << (r.dow - 1));
            const bool holidayFree = hol != holidays.constEnd() && hol->freeDay;
            if (group.days & bit)
                r.freeDay = (r.hid == 0 || holidayFree) ? true : base;
            else
                r.freeDay = (r.hid != 0 && int(holidayFree) > int(group.HAWD)) ? true : base;
        }
        attenRecords.insert(quint32(d), r);
    }
}

bool PersonCalcContext::lockedByMonth(qint64 day) const
{
    if (lockedMonths.isEmpty())
        return false;
    const auto month = lockedMonths.constFind(tsToMonthNumber(day));
    return month != lockedMonths.constEnd() && !month->contains(quint32(day));
}

void PersonCalcContext::keepCheckedIfUnchanged(AttenRecord &record) const
{
    const auto stored = storedAttenRecords.constFind(record.date);
    if (stored == storedAttenRecords.constEnd() || stored->uid == 0 || stored->date == 0 || !stored->checked)
        return;
    const AttenRecord prev = attenRecords.value(quint32(tsPrevDayStart(record.date)));
    const bool skip = prev.total > 86399;
    record.checked = stored->crc(skip) == record.crc(skip);
}

// ---- load ------------------------------------------------------------------------------

bool PersonCalcContext::load()
{
    ICalcRepository *repo = repository;
    const quint32 uid = person.uid;
    const quint32 now = quint32(QDateTime::currentSecsSinceEpoch());

    // 1. Lock: one atomic take of the calculation mark.
    if (!repo->lockPersonCalc(uid, now))
        return false;  // the caller says what becomes of the person
    locked = true;
    // Everything from here to the end of the person is stored together or not at all.
    if (!repo->beginPersonWrites(uid))
        return false;
    // A mark written since the people were chosen moves the start back.
    quint32 taken = 0;
    if (repo->takenLastCalc(uid, &taken) && taken < person.lastCalc)
        person.lastCalc = taken;

    // 2. and 3. Contract end and begin.
    const ContractCleanUp cleanUp = cleanUpOutsideContract();
    // A failed statement ends the loading: the caller drops the unit without further reads.
    if (repo->personWritesFailed())
        return true;

    // 4. Day range; 5. start-day adjustment.
    setDayRange(cleanUp);
    adjustStartDay();

    // 6. Group for the first day.
    selectGroup(fromDay);

    // 7. Working-time account.
    wtaTotal = 0;
    if (group.wta) {
        wtaTotal = repo->getWta(uid, quint32(fromDay));
        person.wta = wtaTotal;
    } else {
        // Without the account the days move nothing: the balance is what the days before hold,
        // not what a calculation in another group left.
        person.wta = repo->getWta(uid, quint32(fromDay));
    }

    if (repo->personWritesFailed())
        return true;

    // 8. Old data.
    repo->deleteADRsOverContract(person);
    repo->deleteOldADRs(uid, quint32(fromDay));

    // 9. Stored day records.
    repo->loadAttenRecords(uid, quint32(tsPrevDayStart(fromDay)), storedAttenRecords);
    lockedMonths = repo->loadLockedMonths(uid, quint32(tsPrevDayStart(fromDay)));
    for (auto it = storedAttenRecords.begin(); it != storedAttenRecords.end(); ++it)
        it->hid = holidays.value(it.key()).hid;

    if (repo->personWritesFailed())
        return true;

    // 10. Passages.
    loadPassages();

    // 11. Manual ADRs.
    QList<AttenDataRecord> manual;
    repo->loadManADR(uid, quint32(fromDay), manual);
    for (const AttenDataRecord &adr : qAsConst(manual))
        manualAdrs.append(new AttenDataRecord(adr));

    // 12. Plans.
    repo->loadPlans(uid, quint32(fromDay), storedPlans);
    return true;
}

PersonCalcContext::ContractCleanUp PersonCalcContext::cleanUpOutsideContract()
{
    ICalcRepository *repo = repository;
    const quint32 uid = person.uid;
    ContractCleanUp out;
    // 2. Contract end: what lies after a past end goes, with or without a begin date.
    bool cleaned = false;  // the first day asked below may have changed
    if (person.end != 0 && person.end < todayMidnight()) {
        repo->deleteDataOverTime(uid, 0, quint32(tsNextDayStart(tsDayStart(person.end))), true);
        cleaned = true;
    }

    // 3. Contract begin; without a begin date there is nothing to clean before it. A clean-up
    // from the begin covers everything before its month too, so the second one runs only
    // without the first.
    if (person.begin != 0) {
        out.first = repo->getFirstAttenDate(uid);
        out.firstKnown = !cleaned;
        if (out.first < person.begin) {
            out.beginMoved = repo->deleteDataUnderTime(uid, person.begin, true);
            out.firstKnown = false;
        }
        else if (repo->getFirstLockedAttenDate(uid) < qint32(tsMonthStart(person.begin))) {
            repo->deleteDataUnderTime(uid, quint32(tsMonthStart(person.begin)), true);
            out.firstKnown = false;
        }
    }
    return out;
}

void PersonCalcContext::setDayRange(const ContractCleanUp &cleanUp)
{
    ICalcRepository *repo = repository;
    const quint32 uid = person.uid;
    quint32 first = cleanUp.first;
    if (!cleanUp.firstKnown)
        first = repo->getFirstAttenDate(uid);
    firstAttenDay = first > 86400 ? tsDayStart(first) : 0;
    const quint32 last = repo->getLastAttenDate(uid);
    lastAttenDay = last > 86400 ? tsDayStart(last) : 0;
    qint64 from = person.lastCalc ? tsNextDayStart(person.lastCalc) : 0;
    if (lastAttenDay != 0 && lastAttenDay < from)
        from = lastAttenDay;
    // A run on an earlier day took that day as today and the days after it as days to come:
    // the calculation starts from that day again.
    quint32 lct = 0;
    if (from != 0 && repo->takenCalcTime(uid, &lct) && lct != 0 && tsDayStart(lct) < todayMidnight())
        from = qMin<qint64>(from, tsDayStart(lct));
    from = qMax(from, firstAttenDay);
    contractMonthStart = person.begin ? quint32(tsMonthStart(person.begin)) : 0;
    // The begin's month is calculated again once its first days are no longer the contract's.
    if (cleanUp.beginMoved)
        from = qMin<qint64>(from, contractMonthStart);
    from = qMax<qint64>(from, contractMonthStart);
    fromDay = from;
}

void PersonCalcContext::adjustStartDay()
{
    ICalcRepository *repo = repository;
    const quint32 uid = person.uid;
    // The default passage always lies before the day the run starts from: dated after it, it
    // would open the run's first day and book the first passages there.
    const qint64 lastCalcDefault = person.lastCalc ? tsPrevDayStart(person.lastCalc) : 0;
    const auto defaultBefore = [lastCalcDefault](qint64 day) {
        InterruptRecord d;
        d.type = PassageNone;
        const qint64 date = (day != 0 && lastCalcDefault >= day) ? tsPrevDayStart(day) : lastCalcDefault;
        d.date = quint32(qMax<qint64>(0, date));
        d.dateTime = cachedLocalDateTime(d.date);
        return d;
    };
    // Passages before the employment's first day are not the person's: the days before it stay
    // empty (and outside the contract), as the clean-up before the begin leaves them.
    const qint64 beginDay = employmentFirstDay();
    const auto forcesEarlierStart = [this, beginDay](const InterruptRecord &r) {
        if (qint64(r.date) < beginDay)
            return false;
        const bool w = isWorkLike(r.iid);
        const quint8 al = attributes(r.iid).autoleave;
        return r.type == PassageEntry || (r.type == PassageExit && !w) || (al && !(w && r.type == PassageExit));
    };
    // The month of the live operation's start is the earliest a run goes back to.
    const qint64 earliest = settings.realOperation ? tsMonthStart(settings.realOperation) : 0;
    InterruptRecord r = repo->lastCalcInter(uid, quint32(fromDay), defaultBefore(fromDay));
    int guard = 0;
    for (;;) {
        while (forcesEarlierStart(r) && tsDayStart(r.date) < fromDay && guard++ < 1000) {
            fromDay = tsDayStart(r.date);
            r = repo->lastCalcInter(uid, quint32(fromDay), defaultBefore(fromDay));
        }
        if (fromDay < qint64(settings.realOperation)) {
            fromDay = tsDayStart(settings.realOperation);
            r = defaultBefore(fromDay);
        }
        if (fromDay != 0 && dateOf(fromDay).day() > 1) {
            const qint64 old = fromDay;
            fromDay = tsMonthStart(fromDay);
            if (debugLevel)
                qInfo() << "Kalvet::calculatePersonAtten(" << personRecordText(person) << ") - current date ("
                        << dateOf(old).toString(Qt::ISODate) << ") adjusted to:" << dateOf(fromDay).toString(Qt::ISODate);
            r = repo->lastCalcInter(uid, quint32(fromDay), defaultBefore(fromDay));
            // A shift begun before the 1st (a night shift over the month's end) is calculated
            // whole, as a calculation from an earlier day calculates it.
            if (forcesEarlierStart(r) && tsDayStart(r.date) < fromDay && tsDayStart(r.date) >= earliest && guard < 1000)
                continue;
        }
        break;
    }
    lastPassageBefore = r;
    defaultPassage = defaultBefore(fromDay);
}

qint64 PersonCalcContext::employmentFirstDay() const
{
    return person.begin ? tsDayStart(person.begin) : 0;
}

void PersonCalcContext::loadPassages()
{
    ICalcRepository *repo = repository;
    const quint32 uid = person.uid;
    const qint64 beginDay = employmentFirstDay();
    const qint64 start = qMax<qint64>(fromDay, todayMidnight());
    qint64 horizon;
    if (person.end != 0) {
        const QDate e = dateOf(person.end);
        horizon = midnightOf(QDate(e.year(), e.month(), 1).addMonths(1));
    } else {
        const QDate s = dateOf(tsMonthStart(start));
        horizon = midnightOf(s.addMonths(settings.attenPlusMonths));
    }
    repo->loadIntersData(uid, quint32(fromDay), quint32(horizon), passages);
    if (beginDay > fromDay)
        passages.erase(std::remove_if(passages.begin(), passages.end(),
                                      [beginDay](const InterruptRecord &p) { return qint64(p.date) < beginDay; }),
                       passages.end());
    if (qint64(lastPassageBefore.date) < beginDay && lastPassageBefore.type != PassageNone)
        lastPassageBefore = defaultPassage;
    // A shift still open at the horizon (a night shift of the last day) is calculated whole: the
    // next day's passages up to its departure from work join it.
    if (!passages.isEmpty() && passages.constLast().type == PassageEntry) {
        QList<InterruptRecord> next;
        repo->loadIntersData(uid, quint32(horizon + 1), quint32(tsNextDayStart(horizon)), next);
        bool ended = false;
        for (const InterruptRecord &p : qAsConst(next)) {
            // A new arrival at work is the next day's own shift.
            if (p.type == PassageEntry && isWorkLike(p.iid))
                break;
            passages.append(p);
            if (p.type == PassageExit && isWorkLike(p.iid)) {
                ended = true;
                break;
            }
        }
        // The shift ended on an interruption (an errand for the rest of it): the next arrival,
        // however late, closes it as a calculation with a later horizon closes it.
        const InterruptRecord &last = passages.constLast();
        if (!ended && last.type == PassageExit && !isWorkLike(last.iid)) {
            QList<InterruptRecord> later;
            repo->loadIntersData(uid, last.date + 1, quint32(last.date + 31 * 86400), later);
            for (const InterruptRecord &p : qAsConst(later)) {
                if (p.type == PassageEntry) {
                    passages.append(p);
                    break;
                }
            }
        }
    }
}

bool PersonCalcContext::isWholeDayVacation(const AttenDataRecord &manual, qint64 day) const
{
    // Entered by hand or by an approved request alike.
    if (manual.iid != vacationIid || manual.duration <= 0)
        return false;
    const quint32 whole = plannedDuration(plans.value(quint32(day)), attributes(manual.iid).durat,
                                          quint32(refFundAllDayValue()));
    return whole != 0 && quint32(manual.duration) >= whole;
}

bool PersonCalcContext::workedOverWholeDay(const AttenDataRecord &manual, qint64 day) const
{
    if (!isWholeDayVacation(manual, day))
        return false;
    const quint32 whole = plannedDuration(plans.value(quint32(day)), attributes(manual.iid).durat,
                                          quint32(refFundAllDayValue()));
    // Worked for at least the vacation's length, over the vacation; a shorter visit, or work
    // beside it, leaves both to be reviewed.
    qint64 worked = 0;
    bool over = false;
    const qint64 from = manual.from;
    const qint64 to = from + manual.duration;
    for (const AttenDataRecord *adr : adrList) {
        if (adr->man || adr->duration <= 0 || qint64(adr->bookDay) != day || !attributes(adr->iid).work)
            continue;
        worked += adr->duration;
        over = over || (qint64(adr->from) < to && qint64(adr->from) + adr->duration > from);
    }
    return over && worked >= whole;
}

// ---- save ------------------------------------------------------------------------------

namespace {

// The calendar of the premium hours: the engine's cached local days.
struct EngineDays {
    static qint64 midnight(qint64 t) { return tsDayStart(t); }
    static qint64 nextMidnight(qint64 day) { return tsNextDayStart(day); }
};

} // namespace

// The holiday, Saturday and Sunday hours by calendar day, stored with each day: booked whole on
// the day a shift began, a night shift into a holiday was paid its premium on the wrong day.
void PersonCalcContext::setPremiumWork()
{
    QSet<qint64> carriedInto;
    for (AttenRecord &R : attenRecords) {
        R.premiumWork = -1;
        if (R.flags & AttenCarriedFromPrevious)
            carriedInto.insert(R.date);
    }
    // The intervals by the day they are stored for: a calculated one that a shift of the day
    // before owns counts there.
    QList<PremiumHours::Interval> worked;
    worked.reserve(adrList.size());
    // Breaks inserted as records over work whose record stays whole (time not accepted that was
    // accepted as work), by the day they are booked on.
    QHash<qint64, QList<PremiumHours::Span>> inserted;
    bool elsewhere = false; // some work lies off the day it counts on
    for (const AttenDataRecord *adr : qAsConst(adrList)) {
        if (adr->iid == lunchIid && !adr->man && adr->duration > 0 && !(adr->flags & AdrDisplayOnly) && adr->bookDay)
            inserted[adr->bookDay] << PremiumHours::Span{qint64(adr->from), qint64(adr->from) + adr->duration};
        if (adr->duration <= 0 || (adr->flags & AdrDisplayOnly) || !attributes(quint16(adr->iid)).work)
            continue;
        const qint64 own = tsDayStart(adr->from);
        qint64 day = own;
        if (!adr->man && adr->bookDay != 0 && qint64(adr->bookDay) < day)
            day = tsPrevDayStart(day);
        const qint64 to = qint64(adr->from) + adr->duration;
        elsewhere = elsewhere || day != own || to > tsNextDayStart(own);
        worked << PremiumHours::Interval{day, qint64(adr->from), to};
    }
    // Every day's hours lie on the day itself: each day's figure is its work.
    if (!elsewhere && carriedInto.isEmpty())
        return;
    QHash<qint64, PremiumHours::Day> days;
    days.reserve(attenRecords.size());
    for (const AttenRecord &R : qAsConst(attenRecords)) {
        PremiumHours::Day &day = days[R.date];
        day.work = qint64(R.work);
        day.byCalendar = (R.flags & AttenSplitAtMidnight) != 0;
        // The automatic breaks deducted without a record, where the break placement put them.
        if (R.breakLength)
            day.breaks << PremiumHours::Span{qint64(R.breakFrom), qint64(R.breakFrom) + R.breakLength};
        if (R.break2Length)
            day.breaks << PremiumHours::Span{qint64(R.break2From), qint64(R.break2From) + R.break2Length};
        day.breaks += inserted.value(R.date);
    }
    PremiumHours::bookOnNextDays<EngineDays>(worked, days, carriedInto);
    const QHash<qint64, qint64> hours = PremiumHours::byCalendarDay<EngineDays>(worked, days);
    for (auto it = hours.cbegin(); it != hours.cend(); ++it) {
        const auto R = attenRecords.find(quint32(it.key()));
        if (R != attenRecords.end())
            R->premiumWork = it.value();
    }
}

bool PersonCalcContext::save()
{
    ICalcRepository *repo = repository;
    const quint32 uid = person.uid;
    if (attenRecords.isEmpty()) {
        repo->setPersonAfterCalc(uid, todayMidnight(), person.wta);
        return true;
    }
    lastAttenDay = attenRecords.lastKey();

    {
        const auto keyOf = [](const AttenDataRecord *adr) { return (quint64(adr->uid) << 32) | adr->from; };
        // A request's record gives way to a record entered by hand with its start; it is kept
        // otherwise (a preview hands its store every record, the request's too).
        QSet<quint64> manualKeys;
        for (const AttenDataRecord *adr : qAsConst(adrList))
            if (adr->man && adr->request == 0)
                manualKeys.insert(keyOf(adr));
        for (const AttenDataRecord *adr : qAsConst(manualAdrs))
            if (adr->request == 0)
                manualKeys.insert(keyOf(adr));
        QList<AttenDataRecord> toSave;
        toSave.reserve(adrList.size());
        for (const AttenDataRecord *adr : qAsConst(adrList)) {
            if (adr->duration < 1 || (adr->flags & AdrDisplayOnly))
                continue;
            // A locked day keeps its records: nothing new is written into it.
            const auto day = attenRecords.constFind(quint32(tsDayStart(adr->from)));
            if (day != attenRecords.constEnd() && day->lock)
                continue;
            if (adr->request != 0
                && manualKeys.contains(keyOf(adr)))
                continue;
            toSave.append(*adr);
            // The stored records say which of them a shift of the day before owns (read by their
            // start, the sheet and the statement booked them on the wrong day).
            AttenDataRecord &saved = toSave.last();
            const bool before = saved.bookDay != 0 && qint64(saved.bookDay) < tsDayStart(saved.from);
            saved.flags = quint8((saved.flags & ~AdrBookedDayBefore) | (before ? AdrBookedDayBefore : 0));
        }
        // A record that gives way is set aside first, so that a computed row with its start
        // does not take its place; one that comes back returns once the computed rows are gone.
        // (Kept as it was, the worked-over vacation counted again beside the work.)
        if (!retiredManualAdrs.isEmpty() && !repo->setManualADRsGaveWay(retiredManualAdrs, true))
            return false;
        if (!movedManualAdrs.isEmpty() && !repo->setManualADRsGaveWay(movedManualAdrs, false))
            return false;
        // Also without rows: the person's old computed rows are replaced by none.
        repo->saveADRList(toSave);
        if (!restoredManualAdrs.isEmpty() && !repo->setManualADRsGaveWay(restoredManualAdrs, false))
            return false;
    }

    setPremiumWork();
    if (!repo->saveAttenRecords(attenRecords, &firstWrited))
        return false;
    calcTo = quint32(lastAttenDay);
    if (calcTo != 0)
        repo->setPersonAfterCalc(uid, calcTo, person.wta);
    else
        repo->setPersonCalc(uid, 0);
    if (firstAttenDay != 0 && calcTo != 0)
        repo->deleteDataOverTime(uid, 0, calcTo, false);
    return true;
}
