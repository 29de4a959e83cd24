#pragma once

#include <QString>
#include <QtGlobal>

// Debug level shared by the plug-in, its worker and the reader wrapper: 0 none, 1 ordinary
// lines, 2 and more also the detailed ones.
extern quint32 nimbraDebugLevel;

// One event record read from a reader.
struct ReaderEvent
{
    qint32 ts = 0;
    QString card; // 8 upper-case hexadecimal digits
    quint8 code = 0;
    QString badTime; // the record's date and time as read when they are no real moment; ts is 0 then
    QString stamp;   // the record's date and time as read, "yyyy-MM-dd hh:mm:ss"

    QString toString() const { return QStringLiteral("|%1|%2|%3|").arg(ts).arg(card).arg(code); }
    // What tells this record from another: its time as the reader wrote it (so a change of the
    // computer's zone does not change it), its card and its kind.
    QString mark() const { return QStringLiteral("%1|%2|%3").arg(stamp, card).arg(code); }
};

// One configured reader, a row of the local cache's `devices`.
struct ReaderDevice
{
    quint32 did = 0;
    QString mac;
    QString ip;
    quint16 port = 0;
    QString type;
    QString ver;
    QString name;
    QString sn;
    quint8 RDCOK = 0;
    quint8 RDC2OK = 0;
    qint32 lastSyn = 0;
    qint32 lastSynTime = 0;
    quint32 events = 0;
    quint32 iid = 0;
    quint8 syn = 0;
    QString mark; // `mark()` of the record just before `events`; empty when not known

    QString toString() const
    {
        return QStringLiteral("|%1|%2|%3|%4|%5 _ %6|%7|%8|%9|%10 _ %11|%12|%13|%14|%15|")
            .arg(did).arg(mac, ip).arg(port).arg(type, ver, name, sn).arg(RDCOK).arg(RDC2OK).arg(lastSyn)
            .arg(lastSynTime).arg(events).arg(iid).arg(syn);
    }
};
