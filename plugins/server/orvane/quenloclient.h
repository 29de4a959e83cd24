#pragma once

#include <QList>
#include <QObject>
#include <QSettings>
#include <QSqlDatabase>
#include <QTimer>
#include <QVariantHash>

// Reads new passages of the foreign attendance system's MySQL database (table `history` with
// the people of `clovek` and the cards of `cards`) on a timer and hands each batch on.
class QuenloClient : public QObject
{
    Q_OBJECT
public:
    explicit QuenloClient(QObject *parent = nullptr);
    ~QuenloClient() override;

    void setDebugLevel(const quint8 &level) { debugLevel = level; }
    void initDB();
    bool dbConnect();
    bool dbDisconnect();
    void startPoll(int ms);
    void stopPoll();
    bool getData();

signals:
    void sendData(QList<QVariantHash> data, uint numInters);

public slots:
    void mTimeOut();

private:
    quint8 debugLevel = 0;
    QSqlDatabase db;
    QTimer *timer;
    QSettings *settings;
    qint32 lastID = 0;
    qint32 fetchBound = 0;
    QList<QVariantHash> batch;
    int interval = 0;
};
