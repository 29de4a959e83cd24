/*
 * Serves the calculation engine from the tables of a MockDB and writes its results back into the
 * same tables. The load methods empty the caller's container and fill it with copies, setting
 * derived fields such as uid and dayDate on the copies and leaving the tables as they were. Day
 * records, plans and ADRs come back through the save methods, which skip locked or manual rows,
 * while the delete methods clear ranges beforehand. The marks in calcMarks tie a run together:
 * setPersonCalc takes one, loadPeople4Calculation passes over people with a fresh one, and
 * setPersonAfterCalc stores the result and frees it. deleteOldADRs has to run before saveADRList,
 * which replaces by equal start only and would leave vanished intervals in place.
 */
#include "preview/memorycalcrepository.h"

#include "engine/personcalccontext.h"
#include "localtimecache.h"

#include <QDateTime>

#include <algorithm>

MemoryCalcRepository::MemoryCalcRepository(MockDB *db)
    : m_db(db)
{
}

// Takes a comma-separated list of ids. Blank parts, repeats and ids missing from the table add
// nothing: "5, 7,,5" gives groups 5 and 7 if both exist.
void MemoryCalcRepository::loadGroups(QMap<quint32, GroupRecord> &groups, const QString &gids)
{
    groups.clear();
    const QStringList ids = gids.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &id : ids) {
        // Text that is not a number becomes 0, so it is dropped unless the table has a group 0.
        const quint32 gid = id.trimmed().toUInt();
        const auto it = m_db->groupTable.constFind(gid);
        if (it != m_db->groupTable.constEnd())
            groups.insert(gid, *it);
    }
}

void MemoryCalcRepository::loadInterruptAttributes(QMap<quint16, InterruptAttributes> &attributes)
{
    attributes = m_db->interTable;
}

// Returns the person's plans from the day `from` on, that day included. An unknown uid gives an
// empty map.
void MemoryCalcRepository::loadPlans(quint32 uid, quint32 from, QMap<quint32, PlanRecord> &plans)
{
    plans.clear();
    const QMap<quint32, PlanRecord> all = m_db->plans.value(uid);
    for (auto it = all.lowerBound(from); it != all.constEnd(); ++it) {
        PlanRecord p = *it;
        p.uid = uid;
        // The map key decides the day, so uid, day and dayDate agree with the table's keys even if
        // the stored row left them unset.
        p.day = it.key();
        p.dayDate = dateOf(p.day);
        plans.insert(it.key(), p);
    }
}

// Keeps the holidays of exactly this rid. The result is keyed by date, so of two rows for one date
// the later in the list wins.
void MemoryCalcRepository::loadHolidays(quint32 from, QMap<quint32, HolidayRecord> &holidays, quint32 rid)
{
    holidays.clear();
    // The loop variable is a copy on purpose: dayDate is filled in without touching the table.
    for (HolidayRecord h : qAsConst(m_db->holidays)) {
        if (h.rid == rid && h.date >= from) {
            h.dayDate = dateOf(h.date);
            holidays.insert(h.date, h);
        }
    }
}

void MemoryCalcRepository::loadManADR(quint32 uid, quint32 from, QList<AttenDataRecord> &adrs)
{
    adrs.clear();
    for (const AttenDataRecord &a : m_db->manualAdrs.value(uid))
        if (!a.del && a.from >= from)
            adrs.append(a);
    if (adrs.isEmpty())
        return;
    // Puts the records in start order whatever the table's order. The stable sort leaves records
    // with equal starts in the order they were entered.
    std::stable_sort(adrs.begin(), adrs.end(),
                     [](const AttenDataRecord &a, const AttenDataRecord &b) { return a.from < b.from; });
    for (AttenDataRecord &a : adrs) {
        a.uid = uid;
        a.man = true;
    }
}

// Returns only the days that carry something beyond a plain calculation, such as a note, a lock, a
// manual mark or a saldo correction. A day missing from the result may therefore still be stored,
// and the map must not be used to tell which days exist.
void MemoryCalcRepository::loadAttenRecords(quint32 uid, quint32 from, QMap<quint32, AttenRecord> &records)
{
    records.clear();
    const QMap<quint32, AttenRecord> all = m_db->storedAtten.value(uid);
    for (auto it = all.lowerBound(from); it != all.constEnd(); ++it) {
        const AttenRecord &r = *it;
        if (!r.note.isEmpty() || r.man || r.readBegin != r.readEnd || r.lock || r.saldo_p || r.saldo_c
            || r.checked || r.wta || r.acWta || r.manOvertime) {
            AttenRecord copy = r;
            copy.dayDate = dateOf(copy.date);
            records.insert(it.key(), copy);
        }
    }
}

void MemoryCalcRepository::loadRPPRecords(QList<RPPRecord> &rules)
{
    rules = m_db->rpp;
}

void MemoryCalcRepository::loadFundsIids(QList<quint16> &iids)
{
    iids = m_db->fundIids;
}

// Names without a stored value are left out of the result instead of being added as empty values,
// so the caller can tell the two apart.
QHash<QString, QVariant> MemoryCalcRepository::loadSettings(const QStringList &names)
{
    QHash<QString, QVariant> out;
    for (const QString &n : names)
        if (m_db->vars.contains(n))
            out.insert(n, m_db->vars.value(n));
    return out;
}

// Finds the person's latest passage strictly before `day`, passing over interruptions marked
// ignor, and returns `def` unchanged when there is none.
InterruptRecord MemoryCalcRepository::lastCalcInter(quint32 uid, quint32 day, const InterruptRecord &def)
{
    const InterruptRecord *best = nullptr;
    // Bound by reference because `best` points into this list until the result is copied below.
    const QList<InterruptRecord> &list = m_db->passages[uid];
    for (const InterruptRecord &p : list) {
        if (p.date >= day)
            continue;
        const auto attr = m_db->interTable.constFind(p.iid);
        if (attr != m_db->interTable.constEnd() && attr->ignor)
            continue;
        // On equal times the lowest id wins, whatever the list order: of ids 7 and 5 at the same
        // second, 5 is returned.
        if (!best || p.date > best->date || (p.date == best->date && p.id < best->id))
            best = &p;
    }
    if (!best)
        return def;
    InterruptRecord r = *best;
    r.uid = uid;
    const auto attr = m_db->interTable.constFind(r.iid);
    // An iid without attributes counts as not work. It is not ignored, though: the loop above
    // skips known ignor types only.
    r.work = attr != m_db->interTable.constEnd() && attr->work;
    r.dateTime = cachedLocalDateTime(r.date);
    return r;
}

// Collects the people who need calculating up to endDay and returns the earliest lastCalc among
// them, from which shared data has to be loaded. An empty `people` list means no filter. With
// nobody due it returns the start of the day after endDay.
quint32 MemoryCalcRepository::loadPeople4Calculation(quint32 endDay, const QString &people, QList<PersonRecord> &out)
{
    out.clear();
    QSet<quint32> filter;
    for (const QString &id : people.split(QLatin1Char(','), Qt::SkipEmptyParts))
        filter.insert(id.trimmed().toUInt());
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // -1 stands for "nobody yet", because 0 is a real lastCalc of a person never calculated.
    qint64 earliest = -1;
    for (PersonRecord p : qAsConst(m_db->people)) {
        if (!filter.isEmpty() && !filter.contains(p.uid))
            continue;
        const quint32 mark = m_db->calcMarks.value(p.uid);
        // A mark younger than calcLockSeconds means another run holds the person. An older one is
        // taken as abandoned and no longer blocks.
        if (mark != 0 && now - mark < ICalcRepository::calcLockSeconds)
            continue;
        // The contract ended before the time already calculated, so nothing is left to do. An end
        // of 0 is open-ended and never stops here.
        if (p.end != 0 && p.lastCalc != 0 && p.end < p.lastCalc)
            continue;
        bool due = p.lastCalc < endDay;
        const QMap<quint32, AttenRecord> days = m_db->storedAtten.value(p.uid);
        for (auto it = days.constBegin(); it != days.constEnd() && it.key() < endDay; ++it) {
            // A negative ok on a day neither locked nor manual asks for recalculation, even if
            // lastCalc is already past endDay.
            if (it->ok < 0 && !it->lock && !it->man) {
                // Goes back to the day before the marked one. With lastCalc at day 10 and day 6
                // marked, the returned copy starts from day 5, while the stored person keeps day
                // 10. Days come in ascending order, so the first hit is the earliest and the loop
                // can stop.
                const quint32 before = quint32(tsPrevDayStart(it.key()));
                if (before < p.lastCalc)
                    p.lastCalc = before;
                due = true;
                break;
            }
        }
        if (!due)
            continue;
        out.append(p);
        if (earliest < 0 || p.lastCalc < earliest)
            earliest = p.lastCalc;
    }
    return earliest < 0 ? quint32(tsNextDayStart(endDay)) : quint32(earliest);
}

// Returns the passages between `from` and `to`, both ends included, without the ignored types and
// in time order.
void MemoryCalcRepository::loadIntersData(quint32 uid, quint32 from, quint32 to, QList<InterruptRecord> &passages)
{
    passages.clear();
    const auto person = m_db->passages.constFind(uid);
    if (person == m_db->passages.constEnd())
        return;
    passages.reserve(person->size());
    for (const InterruptRecord &p : *person) {
        if (p.date < from || p.date > to)
            continue;
        const auto attr = m_db->interTable.constFind(p.iid);
        const bool known = attr != m_db->interTable.constEnd();
        if (known && attr->ignor)
            continue;
        InterruptRecord &r = passages.emplace_back(p);
        r.uid = uid;
        // Clears any engine mark left in the stored passage, so each run starts from the same
        // input.
        r.engineFlag = 0;
        r.work = known && attr->work;
        // dateTime stays as stored: the calculation reads only `date`, and building a
        // date-time for every passage cost a tenth of the whole run.
    }
    const auto byTime = [](const InterruptRecord &a, const InterruptRecord &b) { return a.date < b.date; };
    // The table is normally in time order already, so a linear check usually saves the sort.
    // Passages with equal times keep their table order.
    if (!std::is_sorted(passages.cbegin(), passages.cend(), byTime))
        std::stable_sort(passages.begin(), passages.end(), byTime);
}

// Returns the saldo of the nearest stored day strictly before `day`, or 0 when there is none. Gaps
// do not matter: with days 100 and 200 stored, asking for 300 gives the saldo of 200.
qint32 MemoryCalcRepository::getLastSaldo(quint32 uid, quint32 day)
{
    const QMap<quint32, AttenRecord> &days = m_db->storedAtten[uid];
    auto it = days.lowerBound(day);
    // Covers an empty map as well, where both iterators are equal. Stepping back from the first
    // element would be undefined.
    if (it == days.constBegin())
        return 0;
    --it;
    return it->saldo;
}

// Returns the first unlocked day after a locked start of the person's records. It gives 0 when
// there are no days, when the first day is unlocked or when all are locked.
quint32 MemoryCalcRepository::getFirstAttenDate(quint32 uid)
{
    const QMap<quint32, AttenRecord> &days = m_db->storedAtten[uid];
    if (days.isEmpty() || !days.first().lock)
        return 0;
    for (const AttenRecord &r : days)
        if (!r.lock)
            return r.date;
    return 0;
}

qint32 MemoryCalcRepository::getFirstLockedAttenDate(quint32 uid)
{
    for (const AttenRecord &r : m_db->storedAtten[uid])
        if (r.lock)
            return qint32(r.date);
    return 0;
}

quint32 MemoryCalcRepository::getLastAttenDate(quint32 uid)
{
    const QMap<quint32, AttenRecord> &days = m_db->storedAtten[uid];
    return days.isEmpty() ? 0 : days.lastKey();
}

quint32 MemoryCalcRepository::getPersonCalc(quint32 uid)
{
    return m_db->calcMarks.value(uid);
}

quint32 MemoryCalcRepository::getPersonWta(quint32 uid)
{
    return quint32(m_db->people.value(uid).wta);
}

QString MemoryCalcRepository::getDbVersion()
{
    return m_db->dbVersion.isEmpty() ? QStringLiteral("00.00.00") : m_db->dbVersion;
}

// Sums the working-time account over the stored days before `day`, that day excluded. acWta joins
// in only when bit 8 of manOvertime is set: wta 600 and acWta 300 add 900 with the bit and 600
// without it.
qint32 MemoryCalcRepository::getWta(quint32 uid, quint32 day)
{
    qint32 sum = 0;
    const QMap<quint32, AttenRecord> &days = m_db->storedAtten[uid];
    for (auto it = days.constBegin(); it != days.constEnd() && it.key() < day; ++it)
        sum += it->wta + ((it->manOvertime & 8) ? it->acWta : 0);
    return sum;
}

// Finds the group valid in `month` (yyyyMM, 0 for the current month), falling back to the given
// gid. With rows 202401 -> 5 and 202406 -> 7, month 202403 gives 5 and month 202312 gives the
// passed gid.
quint32 MemoryCalcRepository::getCurrentGid(quint32 uid, quint32 month, quint32 gid)
{
    const auto plan = m_db->groupsPlan.constFind(uid);
    if (plan == m_db->groupsPlan.constEnd() || plan->isEmpty())
        return gid;
    if (month == 0)
        month = quint32(QDate::currentDate().year() * 100 + QDate::currentDate().month());
    // The latest row from the month or before.
    auto it = plan->upperBound(month);
    if (it == plan->constBegin())
        return gid;
    --it;
    // A row with group 0 also yields the caller's gid; older rows are not searched.
    return *it ? *it : gid;
}

void MemoryCalcRepository::loadPlannedGroupIds(QList<quint32> &gids)
{
    QSet<quint32> seen;
    for (const QMap<quint32, quint32> &plan : qAsConst(m_db->groupsPlan))
        for (quint32 gid : plan)
            if (gid != 0)
                seen.insert(gid);
    // The set removes repeats but has no fixed order, so the list is sorted to give the same
    // result on each run.
    gids = seen.values();
    std::sort(gids.begin(), gids.end());
}

// Sums diff from Monday up to the day before `date`. For a Wednesday that is Monday and Tuesday; a
// Monday has no earlier days in its week and gives 0.
qint32 MemoryCalcRepository::getWeekOvertime(quint32 uid, const QDate &date)
{
    if (!date.isValid() || date.dayOfWeek() == 1)
        return 0;
    // Counting back on the QDate, not in seconds, still lands on Monday in a week when the clock
    // changes.
    const qint64 monday = midnightOf(date.addDays(1 - date.dayOfWeek()));
    const qint64 end = midnightOf(date);
    qint32 sum = 0;
    const QMap<quint32, AttenRecord> &days = m_db->storedAtten[uid];
    for (auto it = days.lowerBound(quint32(monday)); it != days.constEnd() && it.key() < end; ++it)
        sum += it->diff;
    return sum;
}

// Stores calculated days but leaves locked days and manual days not meant for recalculation alone.
// Returns false only for an empty map: if all records are skipped it still returns true, with
// firstWrited set to an invalid date.
bool MemoryCalcRepository::saveAttenRecords(const QMap<quint32, AttenRecord> &records, QDate *firstWrited)
{
    if (records.isEmpty())
        return false;
    // A person without stored days takes the calculated ones whole (shared, not copied) when
    // each of them would be stored as it is.
    const quint32 uid = records.cbegin()->uid;
    const auto stored = m_db->storedAtten.constFind(uid);
    // An empty day map counts as no stored days, because the [] lookups in the read methods leave
    // one behind for an unknown person.
    bool whole = uid != 0 && (stored == m_db->storedAtten.constEnd() || stored->isEmpty());
    // Each test mirrors something the loop further down would do: skip the record, key it by its
    // date or reset its dayDate. A new rule there needs its counterpart here, or the shortcut
    // would store different data.
    for (auto it = records.cbegin(); whole && it != records.cend(); ++it)
        whole = it->uid == uid && !it->lock && it->man <= it->manRecalc && it.key() == it->date
            && it->dayDate == dateOf(it->date);
    if (whole) {
        m_db->storedAtten[uid] = records;
        if (firstWrited)
            *firstWrited = records.cbegin()->dayDate;
        return true;
    }
    QDate first;
    QMap<quint32, AttenRecord> *days = nullptr;
    quint32 daysUid = 0;
    for (const AttenRecord &r : records) {
        if (r.uid == 0 || r.lock || r.man > r.manRecalc)
            continue;
        // The person's day map is looked up again only when the uid changes, as records of one
        // person usually follow each other.
        if (!days || daysUid != r.uid) {
            days = &m_db->storedAtten[r.uid];
            daysUid = r.uid;
        }
        const auto existing = std::as_const(*days).constFind(r.date);
        if (existing != days->constEnd() && existing->lock)
            continue;
        // manOvertime belongs to the stored day, not to the calculation: a stored 8 survives a
        // recalculated record that carries 0.
        const quint8 manOvertime = existing != days->constEnd() ? existing->manOvertime : r.manOvertime;
        // The records come in day order: mostly they go to the end.
        const auto stored = days->insert(existing != days->constEnd() ? existing : days->constEnd(), r.date, r);
        stored->manOvertime = manOvertime;
        stored->dayDate = dateOf(stored->date);
        if (!first.isValid() || stored->dayDate < first)
            first = stored->dayDate;
    }
    if (firstWrited)
        *firstWrited = first;
    return true;
}

// Replaces the stored plan of the same day. Locked plans and plans without a person are not
// written.
void MemoryCalcRepository::savePlans(const QMap<quint32, PlanRecord> &plans)
{
    for (const PlanRecord &p : plans)
        if (p.uid != 0 && !p.locked)
            m_db->plans[p.uid].insert(p.day, p);
}

// Stores calculated ADRs and skips manual ones. The first pass only checks whether all records
// belong to one person with strictly rising starts; if so and nothing is stored yet, no search for
// duplicates is needed.
void MemoryCalcRepository::saveADRList(const QList<AttenDataRecord> &adrs)
{
    // Usually the person's computed records were all deleted before and the new ones come in
    // order of their starts: then each is appended.
    const AttenDataRecord *previous = nullptr;
    bool ordered = true;
    bool manual = false;
    for (const AttenDataRecord &a : adrs) {
        if (a.man) {
            manual = true;
            continue;
        }
        // An equal start also ends the shortcut, because the second record has to replace the
        // first and not stand beside it.
        if (previous && (a.uid != previous->uid || a.from <= previous->from)) {
            ordered = false;
            break;
        }
        previous = &a;
    }
    if (ordered && previous && m_db->storedAttenData[previous->uid].isEmpty()) {
        QList<AttenDataRecord> &list = m_db->storedAttenData[previous->uid];
        if (!manual) {
            // Without manual records the whole list can be taken over, sharing its data instead of
            // copying record by record.
            list = adrs;
            return;
        }
        for (const AttenDataRecord &a : adrs)
            if (!a.man)
                list.append(a);
        return;
    }
    if (!adrs.isEmpty())
        m_db->storedAttenData[adrs.first().uid].reserve(m_db->storedAttenData[adrs.first().uid].size() + adrs.size());
    // A record replaces the person's first stored record with its start.
    quint32 indexedUid = 0;
    QList<AttenDataRecord> *list = nullptr;
    QHash<quint32, qsizetype> byStart;
    for (const AttenDataRecord &a : adrs) {
        if (a.man)
            continue; // manual records live in their own table
        if (!list || a.uid != indexedUid) {
            indexedUid = a.uid;
            list = &m_db->storedAttenData[a.uid];
            byStart.clear();
            // Runs backwards so that the lowest index is inserted last and stays. For stored
            // starts 100, 200, 100 the index maps 100 to position 0.
            for (qsizetype i = list->size() - 1; i >= 0; --i)
                byStart.insert(list->at(i).from, i);
        }
        const auto found = byStart.constFind(a.from);
        if (found != byStart.constEnd()) {
            AttenDataRecord &s = (*list)[*found];
            s = a;
            // Saving over a record that was marked deleted brings it back.
            s.del = false;
        } else {
            // New records enter the index too, so a later one in the same batch with this start
            // replaces it.
            byStart.insert(a.from, list->size());
            list->append(a);
        }
    }
}

void MemoryCalcRepository::setPersonAfterCalc(quint32 uid, quint32 lastCalc, qint32 wta)
{
    auto it = m_db->people.find(uid);
    if (it != m_db->people.end()) {
        it->lastCalc = lastCalc;
        it->wta = wta;
    }
    // The mark is released even if the person is not in the table, so it cannot linger.
    m_db->calcMarks.insert(uid, 0);
}

// A value of 0 releases the mark and tells whether one was held. Any other value is the time at
// which the caller tries to take it; false means another run still holds it.
bool MemoryCalcRepository::setPersonCalc(quint32 uid, quint32 value)
{
    const quint32 mark = m_db->calcMarks.value(uid);
    if (value == 0) {
        m_db->calcMarks.insert(uid, 0);
        return mark != 0;
    }
    // Take the mark only when it is free or stale, as the database's conditional UPDATE does.
    if (mark != 0 && qint64(value) - mark < qint64(calcLockSeconds))
        return false;
    m_db->calcMarks.insert(uid, value);
    return true;
}

// Returns true only if the balance really changed; an unknown person or an equal value gives
// false.
bool MemoryCalcRepository::setPersonWta(quint32 uid, qint32 wta)
{
    auto it = m_db->people.find(uid);
    if (it == m_db->people.end() || it->wta == wta)
        return false;
    it->wta = wta;
    return true;
}

// Removes unlocked days from `from` on whose key is not the start of a day. Such rows would
// otherwise stand beside the proper record of the same date.
void MemoryCalcRepository::deleteBadAttenRecords(quint32 uid, quint32 from)
{
    QMap<quint32, AttenRecord> &days = m_db->storedAtten[uid];
    for (auto it = days.begin(); it != days.end();) {
        if (it.key() >= from && !it->lock && tsDayStart(it.key()) != it.key())
            it = days.erase(it);
        else
            ++it;
    }
}

void MemoryCalcRepository::deleteADRsOverContract(const PersonRecord &person)
{
    QList<AttenDataRecord> &list = m_db->storedAttenData[person.uid];
    if (list.isEmpty())
        return;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const AttenDataRecord &a) {
                                  // The end day itself still belongs to the contract, so intervals
                                  // starting on it stay and removal begins with the next day.
                                  return a.from < person.begin
                                      || (person.end != 0 && a.from >= tsNextDayStart(person.end));
                              }),
               list.end());
}

// Drops calculated ADRs starting at `from` or later to make room for new ones. An interval that
// began earlier stays, even if it reaches past `from`.
void MemoryCalcRepository::deleteOldADRs(quint32 uid, quint32 from)
{
    QList<AttenDataRecord> &list = m_db->storedAttenData[uid];
    if (list.isEmpty())
        return;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const AttenDataRecord &a) { return a.from >= from && !a.man; }),
               list.end());
}

// Trims the person's data to begin..end, both days included. Days before begin go even when
// locked, days after end only when unlocked. The end is compared as given, so 0 does not mean
// open-ended here.
void MemoryCalcRepository::deleteDataOverTime(quint32 uid, quint32 begin, quint32 end, bool fromPlan)
{
    QMap<quint32, AttenRecord> &days = m_db->storedAtten[uid];
    for (auto it = days.begin(); it != days.end();) {
        if (it.key() < begin || (it.key() > end && !it->lock))
            it = days.erase(it);
        else
            ++it;
    }
    if (fromPlan) {
        QMap<quint32, PlanRecord> &plans = m_db->plans[uid];
        for (auto it = plans.begin(); it != plans.end();) {
            if (it.key() < begin || it.key() > end)
                it = plans.erase(it);
            else
                ++it;
        }
    }
}

// Clears data before the contract begin. For a begin on 15 March, February and older days are
// erased, 1 to 14 March stay as zeroed records, and the 15th onwards is untouched. Returns true if
// at least one unlocked day was zeroed.
bool MemoryCalcRepository::deleteDataUnderTime(quint32 uid, quint32 begin, bool fromPlan)
{
    const quint32 monthStart = quint32(tsMonthStart(begin));
    QMap<quint32, AttenRecord> &days = m_db->storedAtten[uid];
    bool contractDays = false;
    for (auto it = days.begin(); it != days.end();) {
        if (it.key() < monthStart) {
            it = days.erase(it);
            continue;
        }
        // As the calculation writes a day before the begin (a day it wrote so already is left as it is).
        if (begin != monthStart && it.key() < begin && (it->lock || it->ok < 0 || !(it->ok & 0x40))) {
            AttenRecord &r = *it;
            // Locked days are zeroed again on each call but do not count as a change, so a
            // repeated call returns false.
            contractDays = contractDays || !r.lock;
            r.entry = r.leave = r.fond = r.total = r.work = 0;
            r.shift = r.vouchers = 0;
            r.lunch = 0;
            r.diff = r.saldo = r.saldo_p = r.saldo_c = r.wta = r.acWta = 0;
            r.night = r.expFund = r.bonus = 0;
            r.readBegin = r.readEnd = 0;
            r.wore = 0;
            r.flags = 0;
            r.checked = false;
            r.inters.clear();
            // Contains bit 0x40, by which the next call recognises an unlocked day as already
            // written.
            r.ok = 0x41;
        }
        ++it;
    }
    // Plans need no zeroed rows, so they are erased right up to begin, including those in its own
    // month.
    if (fromPlan) {
        QMap<quint32, PlanRecord> &plans = m_db->plans[uid];
        for (auto it = plans.begin(); it != plans.end();) {
            if (it.key() < begin)
                it = plans.erase(it);
            else
                ++it;
        }
    }
    return contractDays;
}
