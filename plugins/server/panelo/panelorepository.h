#pragma once

#include "panelotypes.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QVector>

using AuthZones = QHash<quint32, QHash<quint32, quint8>>; // pin -> tzId -> door mask

void addAuthZoneTo(quint32 pin, quint8 doorMask, quint32 tzId, AuthZones &hash);
void delAuthZoneFrom(quint32 pin, quint8 doorMask, quint32 tzId, AuthZones &hash);

// The mirror one panel worker keeps of its panel: door terminals, people with their pins,
// authorisations and time zones. Used only in the worker's thread.
class PaneloRepository : public QObject
{
    Q_OBJECT
public:
    explicit PaneloRepository(QObject *parent = nullptr);

    void setDebugLevel(quint8 level) { m_debugLevel = level; }
    quint8 debugLevel() const { return m_debugLevel; }

    // Terminals
    void clearTerminals();
    void addTerminal(quint8 door, quint32 tid, quint8 tzFlag);
    int terminalCount() const { return int(doorTids.size()); }
    QString tids() const { return tidList; }
    QList<quint8> doors() const { return doorTids.keys(); }
    quint32 tidByDoor(quint8 door) const { return doorTids.value(door); }
    quint8 doorByTid(quint32 tid) const { return tidDoors.value(tid); }
    quint8 tzFlagByTid(quint32 tid) const { return tidTzFlags.value(tid); }
    QString tidsByTzFlag(quint8 flag) const;
    // Bit of the tid's door; a tid that is not one of the panel's counts as door 1.
    quint8 doorBit(quint32 tid) const;

    // People
    void clearPeople();
    int peopleCount() const { return int(people.size()); }
    void setPerson(quint32 uid, quint64 card, quint32 tid, quint32 begin, quint32 end);
    void setPerson(quint32 pin, quint64 card);
    bool deletePerson(quint32 uid);
    bool deletePersonAuth(quint32 uid, quint32 tid);
    void reindexPeople();
    PersonData getPerson(quint32 uid) const;
    quint32 uidByPin(quint32 pin) const;
    quint32 pinByUid(quint32 uid) const;
    quint32 uidByCard(quint64 card) const;
    quint32 maxPin() const;
    QList<PersonData> peopleWithoutPin() const;
    QList<quint64> cardsWithoutUid() const;
    QList<quint64> cardsWithoutPin() const;
    QList<PersonData> peopleByTid(quint32 tid) const;

    // Authorisations
    void clearAuthZones();
    void addAuthZone(quint32 pin, quint8 doorMask, quint32 tzId);
    void delAuthZone(quint32 pin, quint8 doorMask, quint32 tzId);
    // Drops every authorisation of a pin that left the panel, so a later user of the pin starts clean.
    void delAuthZonesOfPin(quint32 pin);
    AuthZones authZones() const { return auth; }
    QHash<quint32, quint8> authZonesByPin(quint32 pin) const { return auth.value(pin); }
    quint8 authZone(quint32 pin, quint32 tzId) const { return auth.value(pin).value(tzId); }
    bool hasAuthZone(quint32 pin, quint8 doorMask, quint32 tzId) const { return authZone(pin, tzId) & doorMask; }
    bool isTimezoneUsed(quint32 tzId) const { return zoneDoors.value(tzId) != 0; }

    // Time zones
    void clearTimezones();
    void addTimezone(const TimezoneData &z);
    void removeTimezone(const TimezoneData &z);
    QVector<TimezoneData> timezones() const { return zones; }
    TimezoneData timezoneByZid(quint32 zid) const;
    TimezoneData timezoneByTzId(quint32 tzId) const;

    void dump() const;

private:
    quint32 doorBitOf(quint8 door) const { return door ? (1u << (door - 1)) & 0xff : 0; }
    void rebuildZonePositions();

    QHash<quint8, quint32> doorTids;
    QHash<quint32, quint8> tidDoors;
    QString tidList;
    QList<PersonData> people;
    QHash<quint32, int> uidIndexes;
    QHash<quint32, int> pinIndexes;
    QHash<quint64, int> cardIndexes;
    quint8 m_debugLevel = 0;
    quint32 number = 0;
    QVector<TimezoneData> zones;
    QHash<quint32, int> zidPositions;
    QHash<quint32, int> tzIdPositions;
    AuthZones auth;
    QHash<quint8, quint8> doorTzFlags;
    QHash<quint32, quint8> tidTzFlags;
    QHash<quint32, quint8> zoneDoors;
    QMutex lock;
};
