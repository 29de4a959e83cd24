#include "preview/kalvetrepositoryip.h"

#include "engine/personcalccontext.h"

#include <QDebug>
#include <QMutexLocker>
#include <QSqlError>

namespace {
const char *const connectionName = "KalvetRepositoryIP";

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
    if (m_connection.isValid()) {
        if (m_connection.isOpen())
            m_connection.close();
        m_connection = QSqlDatabase();
        QSqlDatabase::removeDatabase(QLatin1String(connectionName));
    }
}

void KalvetRepositoryIP::setDatabase(const QSqlDatabase &db)
{
    if (debugLevel >= 1)
        qDebug("KalvetRepositoryIP::setDatabase()");
    if (m_connection.isValid() && m_connection.isOpen())
        m_connection.close();
    m_connection = QSqlDatabase();
    if (QSqlDatabase::contains(QLatin1String(connectionName)))
        QSqlDatabase::removeDatabase(QLatin1String(connectionName));
    m_connection = QSqlDatabase::cloneDatabase(db, QLatin1String(connectionName));
    if (!m_connection.open())
        qCritical().noquote() << "KalvetRepositoryIP::setDatabase() - ERROR: " + m_connection.lastError().text();
}

void KalvetRepositoryIP::setLastCalc(quint32 uid, quint32 time)
{
    if (debugLevel >= 2)
        qDebug() << "KalvetRepositoryIP::setLastCalc(" << uid << time << ")";
}

void KalvetRepositoryIP::setAuxiliaryLastCalc(const quint32 &value)
{
    if (debugLevel >= 2)
        qDebug("KalvetRepositoryIP::setAuxiliaryLastCalc(%u)", value);
    m_auxiliaryLastCalc = value;
}

void KalvetRepositoryIP::setAuxiliaryTodayMidnight(const quint32 &value)
{
    if (debugLevel >= 2)
        qDebug("KalvetRepositoryIP::setAuxiliaryTodayMidnight(%u)", value);
    m_auxiliaryTodayMidnight = value;
}

void KalvetRepositoryIP::setDailyMaxByFund(bool value)
{
    if (debugLevel >= 2)
        qDebug("KalvetRepositoryIP::setDailyMaxByFund(%u)", unsigned(value));
    m_dailyMaxByFund = value;
}

void KalvetRepositoryIP::setOverTimeLimit(const quint32 &value)
{
    if (debugLevel >= 2)
        qDebug("KalvetRepositoryIP::setOverTimeLimit(%u)", value);
    m_overTimeLimit = value;
}

void KalvetRepositoryIP::setOnlyPlan(bool value)
{
    if (debugLevel >= 2)
        qDebug("KalvetRepositoryIP::setOnlyPlan(%u)", unsigned(value));
    m_onlyPlan = value;
}

void KalvetRepositoryIP::loadGroups(QMap<quint32, GroupRecord> &groups, const QString &gids)
{
    MemoryCalcRepository::loadGroups(groups, gids);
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
    m_db->groupRecords = groups;
}

void KalvetRepositoryIP::loadInterruptAttributes(QMap<quint16, InterruptAttributes> &attributes)
{
    QMutexLocker lock(&m_mutex);
    m_db->interruptAttributes.clear();
    MemoryCalcRepository::loadInterruptAttributes(attributes);
    m_db->interruptAttributes = attributes;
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

void KalvetRepositoryIP::loadAttenRecordsLocked(quint32 uid, quint32 from, QMap<quint32, AttenRecord> &records)
{
    records.clear();
    const QMap<quint32, AttenRecord> all = m_db->atten.value(uid);
    for (auto it = all.lowerBound(from); it != all.constEnd() && it.key() < m_auxiliaryTodayMidnight; ++it) {
        const AttenRecord &s = *it;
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

quint32 KalvetRepositoryIP::loadPeople4Calculation(quint32 endDay, const QString &people, QList<PersonRecord> &out)
{
    if (debugLevel >= 1)
        qDebug() << "KalvetRepositoryIP::loadPeople4Calculation(" << endDay << people << ")";
    QMutexLocker lock(&m_mutex);
    out.clear();
    quint32 result = quint32(tsNextDayStart(endDay));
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
        p.lastCalc = m_auxiliaryLastCalc;
        result = qMin(result, it->lastCalc);
        out.append(p);
    }
    qDebug() << "q.size()" << out.size();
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
    QMutexLocker lock(&m_mutex);
    qint32 sum = 0;
    const QMap<quint32, AttenRecord> &days = m_db->atten[uid];
    for (auto it = days.constBegin(); it != days.constEnd() && it.key() < day; ++it)
        sum += it->wta;
    return sum;
}

bool KalvetRepositoryIP::saveAttenRecords(const QMap<quint32, AttenRecord> &records, QDate *)
{
    if (debugLevel >= 1)
        qDebug("KalvetRepositoryIP::saveAttenRecords() lastCalc: %u", m_auxiliaryLastCalc);
    QMap<quint32, AttenRecord> work;
    if (!records.isEmpty()) {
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
        if (!started && r.dom == 1 && r.date > m_auxiliaryLastCalc)
            started = true;
        if (!started || r.uid == 0 || r.dom < lastDom) {
            if (debugLevel >= 1)
                qDebug().noquote() << "Skipping AttenRecord:" << attenRecordText(r);
            continue;
        }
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
        if (r.freeDay) {
            r.fond = r.entry = r.leave = r.total = r.work = 0;
            r.shift = r.vouchers = 0;
            r.lunch = 0;
            r.diff = 0;
            r.night = 0;
            if (r.ok < 1)
                r.ok = 1;
            r.saldo = monthBalance;
        } else {
            monthBalance += r.diff;
            r.saldo = monthBalance;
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
        m_db->attenRecords.insert(key, r);
        storedKeys << key;
        lastDom = r.dom;
    }

    qint64 carry = diffSum;
    bool limited = false;
    if (m_dailyMaxByFund && qint64(monthBalance) > qint64(qint32(m_overTimeLimit))) {
        limited = true;
        const qint64 excess = qint64(monthBalance) - qint32(m_overTimeLimit);
        qint64 share = positiveDays ? qint64(quint32(excess) / quint32(positiveDays)) : 0;
        qint64 remainder = excess;
        int dayCounter = 1;
        qint64 cutTotal = 0;
        negativeDays = 0;
        negativeSum = 0;
        for (const QString &key : qAsConst(storedKeys)) {
            AttenRecord &r = m_db->attenRecords[key];
            if (r.freeDay)
                continue;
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
                if (dayCounter >= positiveDays && nextRemainder > 0) {
                    cut = remainder;
                    nextRemainder = 0;
                }
                r.diff -= qint32(cut);
                r.work -= quint32(cut);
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

    if (negativeDays == 0 || (positiveDays > 0 && positiveDays == negativeDays))
        return !storedKeys.isEmpty();

    if (!m_dailyMaxByFund) {
        carry = 0;
        if (!storedKeys.isEmpty()) {
            const AttenRecord last = m_db->attenRecords.value(storedKeys.last());
            lock.unlock();
            carry = getLastSaldo(last.uid, quint32(tsNextDayStart(last.date)));
            lock.relock();
        }
    } else if (!limited) {
        carry = diffSum;
    }
    qint64 running = 0;
    for (const QString &key : qAsConst(storedKeys)) {
        AttenRecord &r = m_db->attenRecords[key];
        qint64 change = 0;
        if (r.diff < 0 && carry > 0) {
            change = qMin<qint64>(-qint64(r.diff), carry);
            carry -= change;
        } else if (r.diff > 0 && negativeSum != 0) {
            change = -qMin<qint64>(r.diff, negativeSum);
            negativeSum += change;
        }
        r.diff += qint32(change);
        r.leave = quint32(qint64(r.leave) + change);
        r.work = quint32(qint64(r.work) + change);
        running += r.diff;
        r.saldo = qint32(running);
        if (r.present)
            r.leave = r.work + r.lunch + r.entry + r.otherTime;
    }
    return !storedKeys.isEmpty();
}

void KalvetRepositoryIP::savePlans(const QMap<quint32, PlanRecord> &) {}

void KalvetRepositoryIP::saveADRList(const QList<AttenDataRecord> &adrs)
{
    if (debugLevel >= 1)
        qDebug("KalvetRepositoryIP::saveADRList()");
    QMutexLocker lock(&m_mutex);
    for (const AttenDataRecord &a : adrs)
        if (a.iid < 1000)
            m_db->attenDataRecords.insert(storeKey(a.uid, a.from), a);
}

void KalvetRepositoryIP::setPersonAfterCalc(quint32 uid, quint32 lastCalc, qint32 wta)
{
    if (debugLevel >= 2)
        qDebug() << "KalvetRepositoryIP::setPersonAfterCalc(" << uid << lastCalc << wta << ")";
}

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

void KalvetRepositoryIP::deleteDataUnderTime(quint32 uid, quint32 begin, bool fromPlan)
{
    if (debugLevel >= 2)
        qDebug() << "KalvetRepositoryIP::deleteDataUnderTime(" << uid << begin << fromPlan << ")";
}
