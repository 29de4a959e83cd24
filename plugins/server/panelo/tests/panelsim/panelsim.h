#pragma once

#include "panelwire.h"

#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

// One simulated access panel on one TCP port: parameters, the four tables, the real-time log,
// a journal of the calls it answered and faults on demand.
class SimPanel : public QObject
{
    Q_OBJECT
public:
    SimPanel(const QJsonObject &fixture, QObject *parent = nullptr);

    bool listen(quint16 port);
    quint16 port() const { return m_port; }
    // The UDP port of the search and the address change (loopback).
    bool listenSearch(quint16 port);
    quint16 searchPort() const;
    void switchOff();
    bool switchOn();

    // Control commands; the answer lines.
    QStringList command(const QStringList &args);

private:
    using Row = QMap<QByteArray, quint64>;
    struct Fault
    {
        QByteArray op;      // operation name, optionally ":table"
        QByteArray kind;    // fail, drop, badframe
        int code = 0;
        int count = 1;
        QByteArray variant; // badframe: crc, magic, length, seq or cut
    };

    void onConnection();
    void onSearchDatagram();
    void onData(QTcpSocket *s);
    void reply(QTcpSocket *s, const PanelWire::Frame &req, int code, const QList<QByteArray> &fields = {});
    int handle(QTcpSocket *s, const PanelWire::Frame &req, QList<QByteArray> *answer, bool *drop, QByteArray *corrupt);
    const Fault *matchFault(const QByteArray &op, const QByteArray &table, const QByteArray &kind);
    static QByteArrayList columns(const QByteArray &table);
    bool parseRow(const QByteArray &table, const QByteArray &text, Row *row, bool conditions,
                  QList<QPair<QByteArray, QPair<char, quint64>>> *conds) const;
    QList<Row> *table(const QByteArray &name);
    QByteArray tableText(const QByteArray &name, const QByteArray &filter, bool *ok);
    int setData(const QByteArray &table, const QByteArray &data);
    int deleteData(const QByteArray &table, const QByteArray &data);
    QByteArray swipe(quint64 card, int door, int inOut, const QDateTime &when);
    bool zoneAllows(quint64 tzId, const QDateTime &when) const;

    QTcpServer server;
    QUdpSocket *udp;
    bool off = false;
    QList<QPointer<QTcpSocket>> clients;
    QHash<QTcpSocket *, QByteArray> buffers;
    QSet<QTcpSocket *> authed;
    quint16 m_port = 0;
    QByteArray password;
    QMap<QByteArray, QByteArray> params;
    QList<Row> users, auths, zones, events;
    QList<QByteArray> rtLog;
    QStringList journal;
    QList<Fault> faults;
    QSet<QByteArray> badRowTables;
    // Rows as text, added to every read of their table until "fault clear".
    QHash<QByteArray, QByteArrayList> extraRows;
    int slowMs = 0;
    quint64 writes = 0;
    qint64 connectedAt = 0;
    qint64 firstReadAt = 0;
    qint64 lastWriteAt = 0;
};
