#include "panelorepository.h"

#include <QAtomicInteger>

namespace {
QAtomicInteger<quint32> g_repoCount;
}

void addAuthZoneTo(quint32 pin, quint8 doorMask, quint32 tzId, AuthZones &hash)
{
    hash[pin][tzId] |= doorMask;
}

void delAuthZoneFrom(quint32 pin, quint8 doorMask, quint32 tzId, AuthZones &hash)
{
    quint8 &m = hash[pin][tzId];
    m &= quint8(~doorMask);
    if (m == 0)
        hash[pin].remove(tzId);
}

PaneloRepository::PaneloRepository(QObject *parent) : QObject(parent), number(++g_repoCount) {}

void PaneloRepository::clearTerminals()
{
    if (m_debugLevel >= 2)
        qDebug("PaneloRepository::clearTerminals() #%u", number);
    doorTids.clear();
    tidDoors.clear();
    tidList.clear();
    doorTzFlags.clear();
    tidTzFlags.clear();
}

void PaneloRepository::addTerminal(quint8 door, quint32 tid, quint8 tzFlag)
{
    if (m_debugLevel >= 2)
        qDebug("PaneloRepository::addTerminal(%u, %u, %u) #%u", door, tid, tzFlag, number);
    doorTids.insert(door, tid);
    tidDoors.insert(tid, door);
    const QString t = QString::number(tid);
    if (tidList.isEmpty())
        tidList = t;
    else if (!tidList.split(QLatin1Char(',')).contains(t))
        tidList += QLatin1Char(',') + t;
    doorTzFlags.insert(door, tzFlag);
    tidTzFlags.insert(tid, tzFlag);
}

QString PaneloRepository::tidsByTzFlag(quint8 flag) const
{
    QStringList out;
    for (auto it = tidTzFlags.constBegin(); it != tidTzFlags.constEnd(); ++it)
        if (it.value() == flag)
            out << QString::number(it.key());
    return out.join(QLatin1Char(','));
}

quint8 PaneloRepository::doorBit(quint32 tid) const
{
    const quint8 door = doorByTid(tid);
    return quint8(door ? doorBitOf(door) : 1);
}

void PaneloRepository::clearPeople()
{
    if (m_debugLevel >= 2)
        qDebug("PaneloRepository::clearPeople() #%u", number);
    QMutexLocker l(&lock);
    people.clear();
    uidIndexes.clear();
    pinIndexes.clear();
    cardIndexes.clear();
}

void PaneloRepository::setPerson(quint32 uid, quint64 card, quint32 tid, quint32 begin, quint32 end)
{
    if (m_debugLevel >= 2)
        qDebug("PaneloRepository::setPerson(uid: %u, card: %s, tid: %u, begin: %u, end: %u) #%u", uid,
               qPrintable(Panelo::cardNumber(card & 0xffffffffu, m_debugLevel)), tid, begin, end, number);
    if (card == 0 || uid == 0)
        return;
    QMutexLocker l(&lock);
    int pos = -1;
    PersonData p;
    if (uidIndexes.contains(uid) && uidIndexes.value(uid) < people.size() && people.at(uidIndexes.value(uid)).uid == uid) {
        pos = uidIndexes.value(uid);
        p = people.at(pos);
        p.card = card;
    } else if (cardIndexes.contains(card) && cardIndexes.value(card) < people.size()
               && people.at(cardIndexes.value(card)).card == card) {
        pos = cardIndexes.value(card);
        p = people.at(pos);
        p.uid = uid;
    } else {
        p.uid = uid;
        p.card = card;
    }
    const quint8 door = tidDoors.value(tid);
    if (door)
        p.authDoor |= quint8(doorBitOf(door));
    p.begin = begin;
    p.end = end;
    if (pos >= 0) {
        people[pos] = p;
    } else {
        people << p;
        pos = int(people.size()) - 1;
    }
    uidIndexes.insert(uid, pos);
    cardIndexes.insert(card, pos);
}

void PaneloRepository::setPerson(quint32 pin, quint64 card)
{
    if (m_debugLevel >= 2)
        qDebug("PaneloRepository::setPerson(pin: %u, card: %s) #%u", pin,
               qPrintable(Panelo::cardNumber(card & 0xffffffffu, m_debugLevel)),
               number);
    if (card == 0 || pin == 0)
        return;
    QMutexLocker l(&lock);
    if (cardIndexes.contains(card) && cardIndexes.value(card) < people.size()) {
        const int pos = cardIndexes.value(card);
        people[pos].pin = pin;
        pinIndexes.insert(pin, pos);
    } else if (pinIndexes.contains(pin) && pinIndexes.value(pin) < people.size()) {
        const int pos = pinIndexes.value(pin);
        people[pos].card = card;
        cardIndexes.insert(card, pos);
    } else {
        PersonData p;
        p.pin = pin;
        p.card = card;
        people << p;
        const int pos = int(people.size()) - 1;
        pinIndexes.insert(pin, pos);
        cardIndexes.insert(card, pos);
    }
}

bool PaneloRepository::deletePerson(quint32 uid)
{
    if (m_debugLevel >= 2)
        qDebug("PaneloRepository::deletePerson(uid: %u) #%u", uid, number);
    if (!uidIndexes.contains(uid))
        return false;
    PersonData p;
    {
        QMutexLocker l(&lock);
        const int pos = uidIndexes.value(uid);
        if (pos < people.size())
            p = people.at(pos);
        uidIndexes.remove(uid);
        pinIndexes.remove(p.pin);
        cardIndexes.remove(p.card);
        if (pos < people.size())
            people.removeAt(pos);
    }
    if (m_debugLevel >= 2)
        qDebug("PaneloRepository #%u - person '%s' was deleted", number, qPrintable(Panelo::personText(p, m_debugLevel)));
    reindexPeople();
    return true;
}

bool PaneloRepository::deletePersonAuth(quint32 uid, quint32 tid)
{
    if (m_debugLevel >= 2)
        qDebug("PaneloRepository::deletePersonAuth(uid: %u, tid: %u) #%u", uid, tid, number);
    const quint8 door = tidDoors.value(tid);
    if (!uidIndexes.contains(uid) || !door)
        return false;
    QMutexLocker l(&lock);
    const int pos = uidIndexes.value(uid);
    if (pos >= people.size() || people.at(pos).uid != uid)
        return false;
    people[pos].authDoor &= quint8(~doorBitOf(door));
    return true;
}

void PaneloRepository::reindexPeople()
{
    if (m_debugLevel >= 2)
        qDebug("PaneloRepository::reindexPeople() #%u", number);
    QMutexLocker l(&lock);
    uidIndexes.clear();
    pinIndexes.clear();
    cardIndexes.clear();
    for (int i = 0; i < people.size(); ++i) {
        uidIndexes.insert(people.at(i).uid, i);
        pinIndexes.insert(people.at(i).pin, i);
        cardIndexes.insert(people.at(i).card, i);
    }
}

PersonData PaneloRepository::getPerson(quint32 uid) const
{
    const auto it = uidIndexes.constFind(uid);
    if (it == uidIndexes.constEnd() || it.value() >= people.size())
        return PersonData();
    const PersonData &p = people.at(it.value());
    if (p.uid != uid) {
        qCritical("PaneloRepository::getPerson(%u) #%u - INVALID index for uid %u (invalid person based on uidIndexes: %s)",
                  uid, number, uid, qPrintable(Panelo::personText(p, m_debugLevel)));
        return PersonData();
    }
    return p;
}

quint32 PaneloRepository::uidByPin(quint32 pin) const
{
    const auto it = pinIndexes.constFind(pin);
    if (it == pinIndexes.constEnd() || it.value() >= people.size())
        return 0;
    const PersonData &p = people.at(it.value());
    if (p.pin != pin) {
        qCritical("PaneloRepository::uidByPin(%u) #%u - INVALID index for pin %u (invalid uid based on pinIndexes: %u)",
                  pin, number, pin, p.uid);
        return 0;
    }
    return p.uid;
}

quint32 PaneloRepository::pinByUid(quint32 uid) const
{
    const auto it = uidIndexes.constFind(uid);
    if (it == uidIndexes.constEnd() || it.value() >= people.size())
        return 0;
    const PersonData &p = people.at(it.value());
    if (p.uid != uid) {
        qCritical("PaneloRepository::pinByUid(%u) #%u - INVALID index for uid %u (invalid pin based on uidIndexes: %u)",
                  uid, number, uid, p.pin);
        return 0;
    }
    return p.pin;
}

quint32 PaneloRepository::uidByCard(quint64 card) const
{
    const auto it = cardIndexes.constFind(card);
    if (it == cardIndexes.constEnd() || it.value() >= people.size())
        return 0;
    const PersonData &p = people.at(it.value());
    if (p.card != card) {
        const QString text = Panelo::cardNumber(card, m_debugLevel);
        qCritical("PaneloRepository::uidByCard(%s) #%u - INVALID index for card %s (invalid uid based on cardIndexes: %u)",
                  qPrintable(text), number, qPrintable(text), p.uid);
        return 0;
    }
    return p.uid;
}

quint32 PaneloRepository::maxPin() const
{
    quint32 m = 0;
    for (const PersonData &p : people)
        m = qMax(m, p.pin);
    return m;
}

QList<PersonData> PaneloRepository::peopleWithoutPin() const
{
    QList<PersonData> out;
    for (const PersonData &p : people)
        if (p.card && !p.pin)
            out << p;
    return out;
}

QList<quint64> PaneloRepository::cardsWithoutUid() const
{
    QList<quint64> out;
    for (const PersonData &p : people)
        if (p.card && !p.uid)
            out << p.card;
    return out;
}

QList<quint64> PaneloRepository::cardsWithoutPin() const
{
    QList<quint64> out;
    for (const PersonData &p : people)
        if (p.card && !p.pin)
            out << p.card;
    return out;
}

QList<PersonData> PaneloRepository::peopleByTid(quint32 tid) const
{
    if (tid == 0)
        return people;
    const quint8 bit = doorBit(tid);
    QList<PersonData> out;
    for (const PersonData &p : people)
        if (p.authDoor & bit)
            out << p;
    return out;
}

void PaneloRepository::clearAuthZones()
{
    QMutexLocker l(&lock);
    auth.clear();
    zoneDoors.clear();
}

void PaneloRepository::addAuthZone(quint32 pin, quint8 doorMask, quint32 tzId)
{
    if (m_debugLevel >= 2)
        qDebug("PaneloRepository::addAuthZone(pin: %u, doorId: %u, tzId: %u) #%u", pin, doorMask, tzId, number);
    QMutexLocker l(&lock);
    auth[pin][tzId] |= doorMask;
    zoneDoors[tzId] |= doorMask;
}

void PaneloRepository::delAuthZone(quint32 pin, quint8 doorMask, quint32 tzId)
{
    if (m_debugLevel >= 2)
        qDebug("PaneloRepository::delAuthZone(pin: %u, doorAuth: %u, tzId: %u) #%u", pin, doorMask, tzId, number);
    QMutexLocker l(&lock);
    delAuthZoneFrom(pin, doorMask, tzId, auth);
    quint8 &z = zoneDoors[tzId];
    z &= quint8(~doorMask);
    if (z == 0)
        zoneDoors.remove(tzId);
}

void PaneloRepository::delAuthZonesOfPin(quint32 pin)
{
    QMutexLocker l(&lock);
    const QHash<quint32, quint8> zones = auth.take(pin);
    for (auto it = zones.constBegin(); it != zones.constEnd(); ++it) {
        bool used = false;
        for (const auto &other : qAsConst(auth))
            used = used || (other.value(it.key()) & it.value());
        if (!used) {
            quint8 &z = zoneDoors[it.key()];
            z &= quint8(~it.value());
            if (z == 0)
                zoneDoors.remove(it.key());
        }
    }
}

void PaneloRepository::clearTimezones()
{
    if (m_debugLevel >= 2)
        qDebug("PaneloRepository::clearTimezones() #%u", number);
    QMutexLocker l(&lock);
    zones.clear();
    zidPositions.clear();
    tzIdPositions.clear();
}

void PaneloRepository::addTimezone(const TimezoneData &z)
{
    QMutexLocker l(&lock);
    zones << z;
    zidPositions.insert(z.zid, int(zones.size()) - 1);
    tzIdPositions.insert(z.tzId, int(zones.size()) - 1);
}

void PaneloRepository::removeTimezone(const TimezoneData &z)
{
    QMutexLocker l(&lock);
    zones.removeIf([&](const TimezoneData &x) { return x == z; });
    rebuildZonePositions();
}

void PaneloRepository::rebuildZonePositions()
{
    zidPositions.clear();
    tzIdPositions.clear();
    for (int i = 0; i < zones.size(); ++i) {
        zidPositions.insert(zones.at(i).zid, i);
        tzIdPositions.insert(zones.at(i).tzId, i);
    }
}

TimezoneData PaneloRepository::timezoneByZid(quint32 zid) const
{
    if (!zid || !zidPositions.contains(zid))
        return TimezoneData();
    return zones.value(zidPositions.value(zid));
}

TimezoneData PaneloRepository::timezoneByTzId(quint32 tzId) const
{
    if (!tzId || !tzIdPositions.contains(tzId))
        return TimezoneData();
    return zones.value(tzIdPositions.value(tzId));
}

void PaneloRepository::dump() const
{
    qInfo("PaneloRepository #%u ALL DATA", number);
    qInfo("PaneloRepository #%u ALL people:", number);
    for (const PersonData &p : people)
        qInfo("%s", qPrintable(Panelo::personText(p, m_debugLevel)));
    qInfo("PaneloRepository #%u ALL timezones:", number);
    for (const TimezoneData &z : zones)
        qInfo("%s", qPrintable(Panelo::timezoneText(z)));
}
