#pragma once

#include "nimbratypes.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

// The plug-in's door to the readers: one reader at a time over the reader library's UDP
// communication. Failures are logged with the library's code text and reported by results.
class CV96Control
{
public:
    explicit CV96Control(quint8 debugLevel);

    bool initAPI();
    QString getApiVer();
    bool isConnected(quint8 tries);
    bool udpConnect(const QString &ip, quint16 port);
    bool udpDisconnect();
    void stopAllUDPCommunications();
    QString getDevSN();
    QString getDevVer();
    int getUsersCount();
    // The reader's cards by user index; false (map incomplete) when the reader's list could not
    // be read whole.
    bool getUsers(QMap<quint32, QString> &users);
    bool addUser(const QString &card);
    bool delUser(const QString &card);
    // Index of the reader's newest event record (records 0 to that index; 0 also when the reader
    // holds none); all bits set on failure.
    quint32 getEventsCount();
    // Why a reader is read from its first record rather than from the bookmark.
    enum class Reset { None, Fewer, Other };
    // Records from `fromIndex` up to the newest one, oldest first, at most kMaxEvents; a record
    // that cannot be read ends the list, so the caller's bookmark never passes it. The reader was
    // cleared or replaced when its newest record lies before `fromIndex - 1`, the last one read
    // (Fewer), or when its record just before `fromIndex` is not the one `mark` names (Other;
    // `found` is that record's mark): it is read from its first record then. When that record
    // cannot be read, nothing is read this time. Returns the index the list starts at.
    quint32 loadEvents(quint32 fromIndex, QList<ReaderEvent> &events, const QString &mark = QString(),
                       Reset *reset = nullptr, QString *found = nullptr);
    // One record; the library's code (0: read).
    int readEvent(quint32 index, quint8 *flag, ReaderEvent *event);
    // Unix seconds of a record's local date and time; false when they are not a real moment
    // between 1970 and 2038 (the passages' range).
    static bool recordTime(int year, int month, int day, int hour, int minute, int second, qint32 *ts);
    // The reader keeps local time without an offset: the records of one read, oldest first, read
    // at `readAt`, get the moments their times mean in the reader's order (see localclock.h).
    static void resolveTimes(QList<ReaderEvent> &events, qint64 readAt);
    bool setTime();

    static QString returnCodeText(int code);
    static quint8 toBcd(int value);
    static QByteArray clockRecord(const QDateTime &local);
    static QByteArray cardBytes(const QString &card);
    static QString cardText(const quint8 *bytes);

    static constexpr quint32 kMaxEvents = 1001;
    qint32 address = 0;
};
