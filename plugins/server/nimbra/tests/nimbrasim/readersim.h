#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

class QUdpSocket;

// One simulated reader answering the reader library's datagrams on a loopback UDP port.
class ReaderSim : public QObject
{
    Q_OBJECT
public:
    ReaderSim(const QJsonObject &fixture, QObject *parent = nullptr);
    bool listen(quint16 port);
    quint16 port() const;
    QStringList command(const QStringList &args);

private:
    struct Record
    {
        qint64 ts;
        QByteArray card;
        quint16 code;
        QList<int> fields; // year, month, day, hour, minute, second as written; empty: from ts
    };
    struct Fault
    {
        QString kind; // fail | badframe | drop
        int code = 0;
        QString variant;
        int count = 1; // < 0: always
    };

    void onDatagram();
    QByteArray answer(quint8 cmd, const QByteArray &payload, int *status);
    qint64 readerNow() const;
    QJsonObject state() const;
    static QByteArray cardFromText(const QString &text);

    QUdpSocket *socket;
    QString serial;
    QString version;
    QMap<quint16, QByteArray> users;
    QList<Record> records;
    qint64 clockOffset = 0; // seconds between the reader's clock and the computer's
    int timesSet = 0;
    bool off = false;
    QHash<QString, Fault> faults;
    QHash<QString, int> requests;
};
