#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include "installationcredentials.h"

class HttpManager;
class QNetworkReply;

// HTTP layer of the job client: one request at a time to "/attcal/..." on the service, each
// reply turned into an info map and a data map.
class KalvetClient : public QObject
{
    Q_OBJECT
public:
    explicit KalvetClient(QObject *parent = nullptr);
    ~KalvetClient() override;

    quint8 debugLevel = 0;
    void setApiHost(const QString &host);
    void setApiPort(const quint16 &port);
    void setAuthId(const QString &id);
    void setAuthToken(const QString &token) { m_authToken = token; }
    void setPragmaToken(const QString &token) { m_pragmaToken = token; }
    QString apiHost() const { return m_apiHost; }
    quint16 apiPort() const { return m_apiPort; }
    bool isBusy() const { return m_busy; }
    // Gives up the request that is out: its reply is dropped and the client is free again.
    void abortPending();

public Q_SLOTS:
    void sendAddRequest(uint id, uchar type = 0, uint time = 0);
    void sendGetRequest(uint jobId);
    void sendRequest(const QString &path);
    void httpReply(QNetworkReply *reply);

Q_SIGNALS:
    void sigResponse(QVariantMap info, QVariantMap data);

private:
    HttpManager *m_http;
    // Numbers of the requests sent and of the last one given up: a reply of a given-up request
    // is dropped.
    quint32 m_sent = 0;
    quint32 m_givenUp = 0;
    QString m_apiHost = QStringLiteral("localhost");
    QString m_authToken;
    QString m_authId;
    quint16 m_apiPort = 88;
    QByteArray m_authIdBase64;
    bool m_busy = false;
    QString m_pragmaToken;
};

// Client of the service's calculation job API: adds a job, polls it every second and reports
// it through the same signals as the local calculation worker; gives up after 60 s without
// an answer.
class KalvetAPI : public QObject
{
    Q_OBJECT
public:
    explicit KalvetAPI(QObject *parent = nullptr);

    bool isBusy() const { return m_client->isBusy(); }
    QString lastMessage() const { return m_lastMessage; }
    KalvetClient *client() const { return m_client; }
    uint jobId() const { return m_jobId; }
    // Tests shorten the time limit and the poll interval.
    void setAbortInterval(int ms) { m_abortTimer.setInterval(ms); }
    void setPollInterval(int ms) { m_pollTimer.setInterval(ms); }

public Q_SLOTS:
    void sendRequest(uchar type, uint id = 0, uint time = 0);
    void checkJob();
    void doAbort();
    void clientResponse(const QVariantMap &info, const QVariantMap &data);

Q_SIGNALS:
    void startCalculation(int count);
    void progressCalculation(int n, int count);
    void stopCalculation();
    void noNeedCalculation(int number = 0, QString msg = QString());

private:
    uint m_jobId = 0;
    bool m_started = false;
    KalvetClient *m_client;
    QTimer m_abortTimer;
    // The next poll of the job; a new job cancels the poll of the one before.
    QTimer m_pollTimer;
    QString m_lastMessage;
};
