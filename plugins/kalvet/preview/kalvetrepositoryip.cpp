/*
 * Feeds a calculation from a clone of a database or from an in-memory store and collects the
 * results in that store. The setters and setDatabase() come first; the load methods then supply
 * people, groups and days, and saveAttenRecords() and saveADRList() take the results back. While
 * m_reader exists the reads go through it, otherwise through the base class or the store. Methods
 * that would change persons, plans or stored rows do nothing but log or answer a fixed value.
 * m_mutex guards the store where this class itself touches it.
 */
#include "preview/kalvetrepositoryip.h"

#include "engine/personcalccontext.h"
#include "repository/kalvetrepository.h"

#include <QDebug>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Joins person and time into one map key. The separator keeps pairs apart that would otherwise run
// together: 1 and 23 give "1_23", 12 and 3 give "12_3".
QString storeKey(quint32 uid, quint32 value)
{
    return QStringLiteral("%1_%2").arg(uid).arg(value);
}
} // namespace

KalvetRepositoryIP::KalvetRepositoryIP(MockDB *db)
    : MemoryCalcRepository(db)
{
}

KalvetRepositoryIP::~KalvetRepositoryIP()
{
    dropReader();
}

// Returns the object to the store's input tables. It takes no lock itself: setDatabase() calls it
// with m_mutex held, and during destruction no other thread may use the object. Without a database
// both steps do nothing.
void KalvetRepositoryIP::dropReader()
{
    // The reader closes its connection when it goes; then the clone is forgotten.
    m_reader.reset();
    if (!m_readerConnection.isEmpty()) {
        QSqlDatabase::removeDatabase(m_readerConnection);
        m_readerConnection.clear();
    }
}

void KalvetRepositoryIP::setDatabase(const QSqlDatabase &db)
{
    if (debugLevel >= 1)
        qDebug("KalvetRepositoryIP::setDatabase()");
    QMutexLocker lock(&m_mutex);
    // The old reader must go first, since the new clone gets the same name when db has the same
    // connection name. An invalid db ends the call after this step, which leaves the reads to the
    // store.
    dropReader();
    if (!db.isValid())
        return;
    // A clone of its own per object, so several previews never share or close each other's one.
    m_readerConnection = QStringLiteral("%1.KalvetRepositoryIP.%2").arg(db.connectionName()).arg(quintptr(this), 0, 16);
    QSqlDatabase clone = QSqlDatabase::cloneDatabase(db, m_readerConnection);
    m_reader = std::make_unique<KalvetRepository>();
    m_reader->debugLevel = debugLevel;
    // The reads are the preview's: their log lines (a failed open among them) carry its name.
    m_reader->setLogClass(QStringLiteral("KalvetRepositoryIP"));
    m_reader->setDatabase(clone, false);
}

// Accepted from the host but without effect on the preview, whose start comes from
// setAuxiliaryLastCalc().
void KalvetRepositoryIP::setLastCalc(quint32 uid, quint32 time)
{
    if (debugLevel >= 2)
        qDebug() << "KalvetRepositoryIP::setLastCalc(" << uid << time << ")";
}

// Start of the preview. It becomes lastCalc of each loaded person, and saveAttenRecords() begins
// storing at the first day with dom 1 dated after it, so a first of the month equal to this value
// doesn't count as the start.
void KalvetRepositoryIP::setAuxiliaryLastCalc(const quint32 &value)
{
    if (debugLevel >= 2)
        qDebug("KalvetRepositoryIP::setAuxiliaryLastCalc(%u)", value);
    m_auxiliaryLastCalc = value;
}

// Exclusive end of the stored days that loadAttenRecords() returns; at its initial 0 no stored day
// qualifies.
void KalvetRepositoryIP::setAuxiliaryTodayMidnight(const quint32 &value)
{
    if (debugLevel >= 2)
        qDebug("KalvetRepositoryIP::setAuxiliaryTodayMidnight(%u)", value);
    m_auxiliaryTodayMidnight = value;
}

// Must be set before loadGroups(), which clears the flexi fields when it is off.
// saveAttenRecords() reads it too: when on, a present day runs from first entry to last leave, the
// monthly cap applies and the balancing starts from this month's sums.
void KalvetRepositoryIP::setDailyMaxByFund(bool value)
{
    if (debugLevel >= 2)
        qDebug("KalvetRepositoryIP::setDailyMaxByFund(%u)", unsigned(value));
    m_dailyMaxByFund = value;
}

// saveAttenRecords() reads the bits as signed, so 4294967295 means a limit of -1. The limit counts
// only while setDailyMaxByFund() is on.
void KalvetRepositoryIP::setOverTimeLimit(const quint32 &value)
{
    if (debugLevel >= 2)
        qDebug("KalvetRepositoryIP::setOverTimeLimit(%u)", value);
    m_overTimeLimit = value;
}

// When on, days without the AttenHasPlan flag are stored as bare calendar days.
void KalvetRepositoryIP::setOnlyPlan(bool value)
{
    if (debugLevel >= 2)
        qDebug("KalvetRepositoryIP::setOnlyPlan(%u)", unsigned(value));
    m_onlyPlan = value;
}

void KalvetRepositoryIP::loadGroups(QMap<quint32, GroupRecord> &groups, const QString &gids)
{
    if (m_reader)
        m_reader->loadGroups(groups, gids);
    else
        MemoryCalcRepository::loadGroups(groups, gids);
    // A failed read left the store's groups empty, and every later day of the preview had no group.
    if (m_reader && m_reader->groupsReadFailed())
        return;
    // Changes the caller's map before it is copied to the store, so the calculation and the
    // readers of the store see the same groups.
    if (!m_dailyMaxByFund) {
        for (GroupRecord &g : groups) {
            g.flexi = false;
            for (ShiftRecord &s : g.shiftRecords) {
                s.flexi_entry = 0;
                s.flexi_leave = 0;
            }
        }
    }
    QMutexLocker lock(&m_mutex);
    m_db->groups = groups;
}

void KalvetRepositoryIP::loadInterruptAttributes(QMap<quint16, InterruptAttributes> &attributes)
{
    QMutexLocker lock(&m_mutex);
    m_db->inters.clear();
    if (m_reader) {
        m_reader->loadInterruptAttributes(attributes);
        // Prints show the types by name, which the calculation itself does not read.
        QSqlQuery q(m_reader->database());
        // Names are filled in just for types the reader has loaded; other rows are passed over. A
        // failed read is logged and the attributes are stored all the same.
        if (q.exec(QStringLiteral("SELECT iid, name FROM inters"))) {
            while (q.next()) {
                const auto it = attributes.find(quint16(q.value(0).toUInt()));
                if (it != attributes.end())
                    it->name = q.value(1).toString();
            }
        } else {
            qCritical().noquote() << "KalvetRepositoryIP::loadInterruptAttributes() ERROR:\n" + q.lastError().text();
        }
    } else
        MemoryCalcRepository::loadInterruptAttributes(attributes);
    m_db->inters = attributes;
}

void KalvetRepositoryIP::loadAttenRecords(quint32 uid, quint32 from, QMap<quint32, AttenRecord> &records)
{
    if (debugLevel >= 1)
        qDebug() << "KalvetRepositoryIP::loadAttenRecords(" << uid << from << ") todayMidnight:"
                 << m_auxiliaryTodayMidnight;
    records.clear();
    QMutexLocker lock(&m_mutex);
    loadAttenRecordsLocked(uid, from, records);
}

// The caller must hold m_mutex. Both branches return, keyed by date, the marked days starting at
// from and ending before m_auxiliaryTodayMidnight. When the query fails, records stays empty and
// saveAttenRecords() goes on with the calculated days alone.
void KalvetRepositoryIP::loadAttenRecordsLocked(quint32 uid, quint32 from, QMap<quint32, AttenRecord> &records)
{
    records.clear();
    if (m_reader) {
        // The stored days with manual parts, up to the preview's today. A closed day is read
        // without its lock and without its calculated values: the preview works it out again,
        // so the print shows its difference and hands on its intervals.
        QSqlQuery q(m_reader->database());
        q.prepare(QStringLiteral(
            "SELECT a.date, uid, dom, dow, hid, note, man, saldo, readBegin, readEnd, freeDay, `lock`, ok, saldo, "
            "saldo_p, saldo_c, wta FROM atten a WHERE uid=? AND a.date >= ? AND (note IS NOT NULL OR man=1 OR "
            "readBegin != readEnd OR saldo_p > 0 OR saldo_c > 0 OR checked > 0 OR wta OR acWta) AND a.date < ?"));
        q.addBindValue(uid);
        q.addBindValue(from);
        q.addBindValue(m_auxiliaryTodayMidnight);
        if (!q.exec()) {
            qCritical().noquote() << "KalvetRepositoryIP::loadAttenRecords() ERROR:\n" + q.lastError().text();
            return;
        }
        // Values are taken by position. Columns 11 (lock) and 13 (saldo again) are passed over, so
        // a change to the SELECT list shifts the indexes below.
        while (q.next()) {
            AttenRecord r;
            r.date = q.value(0).toUInt();
            r.uid = q.value(1).toUInt();
            r.dayDate = dateOf(r.date);
            r.dom = quint8(q.value(2).toUInt());
            r.dow = quint8(q.value(3).toUInt());
            r.hid = q.value(4).toUInt();
            r.note = q.value(5).toString();
            r.man = q.value(6).toInt() != 0;
            r.saldo = q.value(7).toInt();
            r.readBegin = q.value(8).toUInt();
            r.readEnd = q.value(9).toUInt();
            r.freeDay = q.value(10).toInt() != 0;
            r.ok = q.value(12).toInt();
            r.saldo_p = q.value(14).toInt();
            r.saldo_c = q.value(15).toInt();
            r.wta = q.value(16).toInt();
            records.insert(r.date, r);
        }
        return;
    }
    const QMap<quint32, AttenRecord> all = m_db->storedAtten.value(uid);
    for (auto it = all.lowerBound(from); it != all.constEnd() && it.key() < m_auxiliaryTodayMidnight; ++it) {
        const AttenRecord &s = *it;
        // The store's counterpart of the query's condition: a day with none of these marks is left
        // out.
        if (s.note.isEmpty() && !s.man && s.readBegin == s.readEnd && s.saldo_p <= 0 && s.saldo_c <= 0
            && !s.checked && !s.wta && !s.acWta)
            continue;
        AttenRecord r;
        r.uid = s.uid;
        r.date = s.date;
        r.dayDate = dateOf(s.date);
        r.dom = s.dom;
        r.dow = s.dow;
        r.hid = s.hid;
        r.saldo = s.saldo;
        r.man = s.man;
        r.freeDay = s.freeDay;
        r.ok = s.ok;
        r.readBegin = s.readBegin;
        r.readEnd = s.readEnd;
        r.note = s.note;
        r.saldo_p = s.saldo_p;
        r.saldo_c = s.saldo_c;
        r.wta = s.wta;
        records.insert(r.date, r);
    }
}

QHash<QString, QVariant> KalvetRepositoryIP::loadSettings(const QStringList &)
{
    return {};
}

// Fills out with the listed people and returns the earliest last calculation among them, at most
// the start of the day after endDay. An empty list gives that start and no people.
quint32 KalvetRepositoryIP::loadPeople4Calculation(quint32 endDay, const QString &people, QList<PersonRecord> &out)
{
    if (debugLevel >= 1)
        qDebug() << "KalvetRepositoryIP::loadPeople4Calculation(" << endDay << people << ")";
    QMutexLocker lock(&m_mutex);
    out.clear();
    if (m_reader)
        return loadPeopleFromDatabase(endDay, people, out);
    quint32 result = quint32(tsNextDayStart(endDay));
    // An id unknown to the store is skipped; one listed twice is added twice.
    for (const QString &id : people.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto it = m_db->people.constFind(id.trimmed().toUInt());
        if (it == m_db->people.constEnd())
            continue;
        PersonRecord p;
        p.uid = it->uid;
        p.gid = it->gid;
        p.begin = it->begin;
        p.end = it->end;
        p.wta = it->wta;
        p.rsBegin = it->rsBegin;
        p.rsEnd = it->rsEnd;
        p.rsText = it->rsText;
        // Each person starts from the preview's own mark, while the returned minimum takes the
        // mark kept in the store.
        p.lastCalc = m_auxiliaryLastCalc;
        result = qMin(result, it->lastCalc);
        out.append(p);
    }
    qDebug() << "q.size()" << out.size();
    return result;
}

// Every listed active person, whether the stored calculation is up to date or not, calculated
// from the auxiliary last calculation on.
quint32 KalvetRepositoryIP::loadPeopleFromDatabase(quint32 endDay, const QString &people, QList<PersonRecord> &out)
{
    quint32 result = quint32(tsNextDayStart(endDay));
    QList<quint32> ids;
    QStringList marks;
    // One placeholder per id: "3, 7" becomes IN(?,?) with 3 and 7 bound in that order. Text that
    // is no number binds as 0.
    for (const QString &id : people.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        ids << id.trimmed().toUInt();
        marks << QStringLiteral("?");
    }
    // An empty list would give IN(), which many SQL databases reject.
    if (ids.isEmpty())
        return result;
    QSqlQuery q(m_reader->database());
    q.prepare(QStringLiteral("SELECT uid, gid, begin, end, wta, rsBegin, rsEnd, rsText FROM people "
                             "WHERE status = 1 AND uid IN(%1)")
                  .arg(marks.join(QLatin1Char(','))));
    for (quint32 id : ids)
        q.addBindValue(id);
    if (!q.exec()) {
        qCritical().noquote() << "KalvetRepositoryIP::calculateAll() ERROR:\n" + q.lastError().text();
        return result;
    }
    qDebug() << "q.size()" << q.size();
    while (q.next()) {
        PersonRecord p;
        p.uid = q.value(0).toUInt();
        p.gid = q.value(1).toUInt();
        p.begin = q.value(2).toUInt();
        p.end = q.value(3).toUInt();
        p.wta = q.value(4).toInt();
        p.rsBegin = q.value(5).toUInt();
        p.rsEnd = q.value(6).toInt();
        p.rsText = q.value(7).toString();
        p.lastCalc = m_auxiliaryLastCalc;
        // From the preview's own start: holidays are read from two years before the result, and
        // a stored mark later than that left a print of an older month without its holidays.
        result = qMin(result, p.lastCalc);
        out.append(p);
    }
    return result;
}

quint32 KalvetRepositoryIP::getFirstAttenDate(quint32)
{
    return 0;
}

qint32 KalvetRepositoryIP::getFirstLockedAttenDate(quint32)
{
    return 0;
}

quint32 KalvetRepositoryIP::getLastAttenDate(quint32)
{
    return 0;
}

qint32 KalvetRepositoryIP::getWta(quint32 uid, quint32 day)
{
    // Read as the calculation reads it: the plain sum left out the account's adjustments, and a
    // print's account differed from the calculated one.
    if (m_reader)
        return m_reader->getWta(uid, day);
    QMutexLocker lock(&m_mutex);
    qint32 sum = 0;
    const QMap<quint32, AttenRecord> &days = m_db->storedAtten[uid];
    // The map is sorted by date, so the loop may stop at the first key not before day. Stored
    // values of 30 and -10 before it and 5 on it give 20.
    for (auto it = days.constBegin(); it != days.constEnd() && it.key() < day; ++it)
        sum += it->wta;
    return sum;
}

// Works in three passes: the first copies one month's days into the store and adds them up, the
// second cuts a balance over the limit, the third evens out days below and above zero. records
// must belong to one person, since the stored days are loaded for the first record's uid. Returns
// whether a day was stored.
bool KalvetRepositoryIP::saveAttenRecords(const QMap<quint32, AttenRecord> &records, QDate *)
{
    if (debugLevel >= 1)
        qDebug("KalvetRepositoryIP::saveAttenRecords() lastCalc: %u", m_auxiliaryLastCalc);
    QMap<quint32, AttenRecord> work;
    if (!records.isEmpty()) {
        // Runs before m_mutex is taken here, as loadAttenRecords() locks it and one thread can't
        // lock this kind of mutex twice. Calculated days go in afterwards and replace stored ones
        // of the same date.
        loadAttenRecords(records.first().uid, m_auxiliaryLastCalc, work);
        for (auto it = records.constBegin(); it != records.constEnd(); ++it)
            work.insert(it.key(), *it);
    }
    QMutexLocker lock(&m_mutex);

    bool started = false;
    quint8 lastDom = 0;
    qint32 monthBalance = 0;
    qint64 diffSum = 0;
    int positiveDays = 0;
    int negativeDays = 0;
    qint64 negativeSum = 0;
    // Keys of the days stored by this call: the cap and the balancing below touch only these.
    QStringList storedKeys;
    for (AttenRecord r : qAsConst(work)) {
        // Storing begins at a day with dom 1 and stops when dom falls again. Of days with dom 30,
        // 31, 1 to 31, 1, 2 the middle run is stored: the first two come before the start, and the
        // last two are below lastDom, which moves on stored days only.
        if (!started && r.dom == 1 && r.date > m_auxiliaryLastCalc)
            started = true;
        if (!started || r.uid == 0 || r.dom < lastDom) {
            if (debugLevel >= 1)
                qDebug().noquote() << "Skipping AttenRecord:" << attenRecordText(r);
            continue;
        }
        // Keeps what identifies the day and leaves the rest, diff included, at its defaults; this
        // has to happen before the sums below read the record.
        if (m_onlyPlan && !(r.flags & AttenHasPlan)) {
            AttenRecord bare;
            bare.uid = r.uid;
            bare.date = r.date;
            bare.dom = r.dom;
            bare.dow = r.dow;
            bare.hid = r.hid;
            bare.entrySet = r.entrySet;
            bare.dayDate = dateOf(r.date);
            bare.ok = 1;
            r = bare;
        }
        diffSum += r.diff;
        // A free day keeps what the calculation found (work on a weekend or a holiday); it only
        // stays out of the cap and the balancing below.
        monthBalance += r.diff;
        // saldo is the balance up to and including this day: diffs of 30, -10 and 20 give 30, 20
        // and 40.
        r.saldo = monthBalance;
        if (r.freeDay) {
            if (r.ok < 1)
                r.ok = 1;
        } else {
            // The days counted here are the ones that share the cut below; a day with fond 0 isn't
            // cut.
            if (r.diff > 0 && r.fond != 0)
                ++positiveDays;
            if (r.diff < 0) {
                ++negativeDays;
                negativeSum += -qint64(r.diff);
            }
        }
        r.saldo_p = 0;
        r.saldo_c = 0;
        if (m_dailyMaxByFund && r.present) {
            r.entry = r.firstEntry;
            r.leave = r.lastLeave;
        }
        const QString key = storeKey(r.uid, r.date);
        m_db->atten.insert(key, r);
        storedKeys << key;
        lastDom = r.dom;
    }

    qint64 carry = diffSum;
    bool limited = false;
    if (m_dailyMaxByFund && qint64(monthBalance) > qint64(qint32(m_overTimeLimit))) {
        limited = true;
        // Spreads the excess over the positive days. Diffs of 10 and 170 with a limit of 100 give
        // an excess of 80 and a share of 40; the first day gives up its 10, the remaining 70
        // become the share of the second, and the diffs end at 0 and 100 with a saldo of 100.
        const qint64 excess = qint64(monthBalance) - qint32(m_overTimeLimit);
        qint64 share = positiveDays ? qint64(quint32(excess) / quint32(positiveDays)) : 0;
        qint64 remainder = excess;
        int dayCounter = 1;
        qint64 cutTotal = 0;
        // Counted afresh in the loop, after the cuts have changed diff.
        negativeDays = 0;
        negativeSum = 0;
        for (const QString &key : qAsConst(storedKeys)) {
            AttenRecord &r = m_db->atten[key];
            if (r.freeDay) {
                // A free day isn't cut itself, but its saldo falls by what earlier days lost.
                r.saldo -= qint32(cutTotal);
                continue;
            }
            qint64 cut;
            qint64 nextRemainder;
            if (r.diff > share) {
                cut = share;
                nextRemainder = remainder - share;
            } else {
                cut = r.diff;
                nextRemainder = remainder - r.diff;
                if (r.diff != 0 && r.diff != share && positiveDays > dayCounter)
                    share = nextRemainder / (positiveDays - dayCounter);
            }
            if (r.fond != 0 && r.diff > 0) {
                // The last positive day also takes what the integer division left over: an excess
                // of 81 over two long enough days gives a share of 40, so this day is cut by 41.
                if (dayCounter >= positiveDays && nextRemainder > 0) {
                    cut = remainder;
                    nextRemainder = 0;
                }
                r.diff -= qint32(cut);
                r.work -= quint32(cut);
                // A cut day's calendar-day hours are its work.
                if (cut != 0)
                    r.premiumWork = -1;
                // leave moves earlier by the same amount, so that it still fits the shortened
                // work.
                r.leave -= quint32(cut);
                cutTotal += cut;
                ++dayCounter;
            }
            r.saldo -= qint32(cutTotal);
            if (r.diff < 0) {
                ++negativeDays;
                negativeSum += -qint64(r.diff);
            }
            remainder = nextRemainder;
        }
        carry = excess;
    }

    // Without a negative day there is nothing to balance, and equal numbers of positive and
    // negative days are left as they are too. positiveDays still holds the count of the first
    // pass.
    if (negativeDays == 0 || (positiveDays > 0 && positiveDays == negativeDays))
        return !storedKeys.isEmpty();

    // With the daily maximum off, negative days are filled from the saldo that getLastSaldo()
    // gives for the day after the last stored one, not from this month's sum.
    if (!m_dailyMaxByFund) {
        carry = 0;
        if (!storedKeys.isEmpty()) {
            // last is a copy and no reference into the store is held here, so the map may change
            // while the mutex is released for getLastSaldo().
            const AttenRecord last = m_db->atten.value(storedKeys.last());
            lock.unlock();
            carry = getLastSaldo(last.uid, quint32(tsNextDayStart(last.date)));
            lock.relock();
        }
    } else if (!limited) {
        carry = diffSum;
    }
    qint64 running = 0;
    for (const QString &key : qAsConst(storedKeys)) {
        AttenRecord &r = m_db->atten[key];
        if (r.freeDay) {
            running += r.diff;
            r.saldo = qint32(running);
            continue;
        }
        qint64 change = 0;
        // Raises a negative day out of carry and lowers a positive one by the shortfall still
        // open. With carry 50 and negativeSum 60, a day of -60 becomes -10 and a later day of 90
        // becomes 30; both amounts are then used up.
        if (r.diff < 0 && carry > 0) {
            change = qMin<qint64>(-qint64(r.diff), carry);
            carry -= change;
        } else if (r.diff > 0 && negativeSum != 0) {
            change = -qMin<qint64>(r.diff, negativeSum);
            negativeSum += change;
        }
        r.diff += qint32(change);
        // change may be negative, so the sum is formed in qint64 before it goes back to quint32.
        r.leave = quint32(qint64(r.leave) + change);
        r.work = quint32(qint64(r.work) + change);
        if (change != 0)
            r.premiumWork = -1;
        // saldo is rebuilt from the changed diffs and replaces the values of the earlier passes.
        running += r.diff;
        r.saldo = qint32(running);
        // On a present day leave is put together anew from its parts, which replaces the shift by
        // change above.
        if (r.present)
            r.leave = r.work + r.lunch + r.entry + r.otherTime;
    }
    return !storedKeys.isEmpty();
}

// Reads of the database when one is set, else of the store's input tables.
void KalvetRepositoryIP::loadPlans(quint32 uid, quint32 from, QMap<quint32, PlanRecord> &plans)
{
    // Without deleted plan rows, as the calculation reads them: a record carries no deletion, so
    // a deleted shift was planned again in every print.
    m_reader ? m_reader->loadPlans(uid, from, plans) : MemoryCalcRepository::loadPlans(uid, from, plans);
}

void KalvetRepositoryIP::loadHolidays(quint32 from, QMap<quint32, HolidayRecord> &holidays, quint32 rid)
{
    m_reader ? m_reader->loadHolidays(from, holidays, rid) : MemoryCalcRepository::loadHolidays(from, holidays, rid);
}

QSet<quint32> KalvetRepositoryIP::loadHeldWithdrawnDays(quint32 uid)
{
    return m_reader ? m_reader->loadHeldWithdrawnDays(uid) : MemoryCalcRepository::loadHeldWithdrawnDays(uid);
}

QHash<quint32, QSet<quint32>> KalvetRepositoryIP::loadLockedMonths(quint32 uid, quint32 from)
{
    return m_reader ? m_reader->loadLockedMonths(uid, from) : MemoryCalcRepository::loadLockedMonths(uid, from);
}

void KalvetRepositoryIP::loadManADR(quint32 uid, quint32 from, QList<AttenDataRecord> &adrs)
{
    m_reader ? m_reader->loadManADR(uid, from, adrs) : MemoryCalcRepository::loadManADR(uid, from, adrs);
}

void KalvetRepositoryIP::loadRPPRecords(QList<RPPRecord> &rules)
{
    m_reader ? m_reader->loadRPPRecords(rules) : MemoryCalcRepository::loadRPPRecords(rules);
}

void KalvetRepositoryIP::loadFundsIids(QList<quint16> &iids)
{
    m_reader ? m_reader->loadFundsIids(iids) : MemoryCalcRepository::loadFundsIids(iids);
}

InterruptRecord KalvetRepositoryIP::lastCalcInter(quint32 uid, quint32 day, const InterruptRecord &def)
{
    return m_reader ? m_reader->lastCalcInter(uid, day, def) : MemoryCalcRepository::lastCalcInter(uid, day, def);
}

void KalvetRepositoryIP::loadIntersData(quint32 uid, quint32 from, quint32 to, QList<InterruptRecord> &passages)
{
    m_reader ? m_reader->loadIntersData(uid, from, to, passages)
             : MemoryCalcRepository::loadIntersData(uid, from, to, passages);
}

// saveAttenRecords() calls this with m_mutex released; it takes no lock itself.
qint32 KalvetRepositoryIP::getLastSaldo(quint32 uid, quint32 day)
{
    return m_reader ? m_reader->getLastSaldo(uid, day) : MemoryCalcRepository::getLastSaldo(uid, day);
}

quint32 KalvetRepositoryIP::getPersonCalc(quint32 uid)
{
    return m_reader ? m_reader->getPersonCalc(uid) : MemoryCalcRepository::getPersonCalc(uid);
}

quint32 KalvetRepositoryIP::getPersonWta(quint32 uid)
{
    return m_reader ? m_reader->getPersonWta(uid) : MemoryCalcRepository::getPersonWta(uid);
}

QString KalvetRepositoryIP::getDbVersion()
{
    return m_reader ? m_reader->getDbVersion() : MemoryCalcRepository::getDbVersion();
}

quint32 KalvetRepositoryIP::getCurrentGid(quint32 uid, quint32 month, quint32 gid)
{
    return m_reader ? m_reader->getCurrentGid(uid, month, gid) : MemoryCalcRepository::getCurrentGid(uid, month, gid);
}

void KalvetRepositoryIP::loadPlannedGroupIds(QList<quint32> &gids)
{
    m_reader ? m_reader->loadPlannedGroupIds(gids) : MemoryCalcRepository::loadPlannedGroupIds(gids);
}

qint32 KalvetRepositoryIP::getWeekOvertime(quint32 uid, const QDate &date)
{
    return m_reader ? m_reader->getWeekOvertime(uid, date) : MemoryCalcRepository::getWeekOvertime(uid, date);
}

// Dropped: a preview's plans reach neither the store nor the database.
void KalvetRepositoryIP::savePlans(const QMap<quint32, PlanRecord> &) {}

void KalvetRepositoryIP::saveADRList(const QList<AttenDataRecord> &adrs)
{
    if (debugLevel >= 1)
        qDebug("KalvetRepositoryIP::saveADRList()");
    QMutexLocker lock(&m_mutex);
    // Records with an iid of 1000 or above are passed over. The key is made of person and start,
    // so two records of one person with the same from share one key.
    for (const AttenDataRecord &a : adrs)
        if (a.iid < 1000)
            m_db->attenData.insert(storeKey(a.uid, a.from), a);
}

void KalvetRepositoryIP::setPersonAfterCalc(quint32 uid, quint32 lastCalc, qint32 wta)
{
    if (debugLevel >= 2)
        qDebug() << "KalvetRepositoryIP::setPersonAfterCalc(" << uid << lastCalc << wta << ")";
}

// Leaves the person's mark alone and answers false, as setPersonWta() does for its value.
bool KalvetRepositoryIP::setPersonCalc(quint32, quint32)
{
    return false;
}

bool KalvetRepositoryIP::setPersonWta(quint32, qint32)
{
    return false;
}

bool KalvetRepositoryIP::lockPersonCalc(quint32, quint32)
{
    return true;
}

// This and the delete methods below do no more than log, so stored rows stay as they are.
void KalvetRepositoryIP::deleteBadAttenRecords(quint32 uid, quint32 from)
{
    if (debugLevel >= 2)
        qDebug() << "KalvetRepositoryIP::deleteBadAttenRecords(" << uid << from << ")";
}

void KalvetRepositoryIP::deleteADRsOverContract(const PersonRecord &person)
{
    if (debugLevel >= 2)
        qDebug().noquote() << "KalvetRepositoryIP::deleteADRsOverContract(" << personRecordText(person) << ")";
}

void KalvetRepositoryIP::deleteOldADRs(quint32 uid, quint32 from)
{
    if (debugLevel >= 2)
        qDebug() << "KalvetRepositoryIP::deleteOldADRs(" << uid << from << ")";
}

void KalvetRepositoryIP::deleteDataOverTime(quint32 uid, quint32 begin, quint32 end, bool fromPlan)
{
    if (debugLevel >= 2)
        qDebug() << "KalvetRepositoryIP::deleteDataOverTime(" << uid << begin << end << fromPlan << ")";
}

// Nothing is deleted, hence the fixed false.
bool KalvetRepositoryIP::deleteDataUnderTime(quint32 uid, quint32 begin, bool fromPlan)
{
    if (debugLevel >= 2)
        qDebug() << "KalvetRepositoryIP::deleteDataUnderTime(" << uid << begin << fromPlan << ")";
    return false;
}
