#pragma once

#include <QDateTime>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVariant>

struct ReaderSetting
{
    quint16 intId = 0;
    quint8 intT = 0;
};

// One access panel as panelo.ini describes it, plus the identity read from the panel.
struct DeviceData
{
    quint32 deviceId = 0;
    QString mac;
    QString ip;
    quint16 port = 0;
    QString type;
    QString name1, name2, name3, name4;
    QString serialNumber;
    quint8 doorCount = 0;
    ReaderSetting readers[4];
    QMap<QString, QVariant> params;
    // Communication password of the panel; never written to a log.
    QString password;
};

// One event of a panel.
struct TransactionData
{
    QDateTime time; // as the panel's clock shows it (local time without an offset)
    qint64 moment = -1; // the moment it means (see resolveMoments); -1 while not settled
    quint32 pin = 0;
    quint64 cardNo = 0;
    quint8 door = 0;
    quint8 eventType = 0;
    quint8 inOutState = 0;
};

struct PersonData
{
    quint32 uid = 0;
    quint32 pin = 0;
    quint64 card = 0;
    quint8 authDoor = 0;
    quint32 begin = 0;
    quint32 end = 0;
};

struct TimezoneData
{
    quint32 zid = 0;
    quint32 from_time = 0;
    quint32 to_time = 0;
    quint32 days = 0;
    quint32 tzId = 0;
    quint32 dayTimes[7] = {0, 0, 0, 0, 0, 0, 0};

    bool operator==(const TimezoneData &o) const;
    bool operator!=(const TimezoneData &o) const { return !(*this == o); }
    // What the panel holds of a zone: number, days and the packed intervals.
    bool samePacked(const TimezoneData &o) const;
};

struct TermSyncPeopleData
{
    quint32 tid = 0;
    QString type;
    quint32 uid = 0;
    quint64 card = 0;
    quint32 created = 0;
    quint8 flags = 0;
    bool status = false;
    bool access = false;
    quint32 begin = 0;
    quint32 end = 0;
    quint32 refId = 0;
};

struct TermSyncZoneData
{
    quint32 tid = 0;
    QString type;
    quint32 uid = 0;
    quint32 created = 0;
    quint8 flags = 0;
    quint32 zid = 0;
    quint32 from_time = 0;
    quint32 to_time = 0;
    quint8 days = 0;
    bool status = false;
    quint32 refId = 0;
};

Q_DECLARE_METATYPE(DeviceData)
Q_DECLARE_METATYPE(TransactionData)

namespace Panelo {

// hh * 100 + mm of a time of day in seconds; the end of a day (0 or 24:00 as an end) is 2359.
quint32 hhmm(quint32 seconds, bool isEnd = false);
// A zone built from its database values (zid, times, day bits).
TimezoneData makeZone(quint32 zid, quint32 fromTime, quint32 toTime, quint32 days);

// The card as text for a log line: decimal and upper-case hexadecimal, masked below level 3.
QString cardText(quint64 card, quint8 level);
// The card's decimal number and its hexadecimal text alone, masked like cardText.
QString cardNumber(quint64 card, quint8 level);
QString cardHexText(quint64 card, quint8 level);
QString cardHex(quint64 card);
QString personText(const PersonData &p, quint8 level = 3);
QString timezoneText(const TimezoneData &z);
QString transactionText(const TransactionData &t, quint8 level = 3);
// What tells one panel event from another, the same from the real-time log and the stored table:
// its time in the panel's encoding, PIN, card, door, event type and in/out state.
QString transactionMark(const TransactionData &t);
// The panel's clock keeps local time without an offset: the events of one read, in the panel's
// order (oldest first), read at `readAt`, get the moments their times mean (see localclock.h).
void resolveMoments(QVector<TransactionData> &events, qint64 readAt);

quint32 todayYmd();
quint32 ymdFromTime(quint32 unixTime, bool isEnd);
quint64 flipCardBytes(const QString &hex, bool *ok = nullptr);
quint64 cardFromDb(const QString &text, bool flip);

// panelo.ini beside the program, else the one of the data directory; the first when neither exists.
QString settingsFile(const QString &programDir, const QString &dataDir);

} // namespace Panelo
