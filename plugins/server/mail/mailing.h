#pragma once

#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QTimer>
#include <QVariantHash>

// The mail queue of one database: reads the pending rows of `emails`, hands one message at a
// time to the transport and writes each outcome into the row.
class Mailing : public QObject
{
    Q_OBJECT
public:
    explicit Mailing(QObject *parent = nullptr);
    ~Mailing() override;

    void setDebugLevel(const quint8 &level) { debugLevel = level; }
    void initDB(const QSqlDatabase &database);
    bool dbConnect();
    void startQueue(int ms);
    // The transport was rewired: no reply is awaited from the one before, and the mails handed
    // to it are read again while they are pending.
    void transportChanged();

signals:
    void toSend(uint mid, QString from, QString to, QString subject, QByteArray body, QByteArray data);
    void toCheck(uint mid, QString id);

public slots:
    void sentReply(uint mid, QString status, QString apiID);
    void processQueue();

private:
    quint8 debugLevel = 0;
    QSqlDatabase db;
    QTimer *timer;
    QList<QVariantHash> stack;
    int interval = 0;
    // True while no handed-over message waits for its reply.
    bool ready = true;
    quint32 callCount = 0;
    bool busy = false;
    // Messages handed to the transport and not yet answered: never read again meanwhile.
    QSet<uint> handedOver;
};
