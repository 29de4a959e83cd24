#pragma once

#include "mailinterface.h"
#include "mailnames.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QSslConfiguration>
#include <QUrl>

class QNetworkReply;

// Sends messages through the Mandrill HTTP API and asks it about messages it only queued.
// The API address, key and extra CA file are settings of the plug-in's virto.ini group
// ("apiUrl", "apiKey", "caFile").
class MailingPluginClient : public QObject, public MailInterface
{
    Q_OBJECT
    Q_INTERFACES(MailInterface)
public:
    explicit MailingPluginClient(QObject *parent = nullptr);

    quint8 debugLevel = 0;
    // The worker sends through this client from now on: a built-in key is reported once.
    void takeInUse();
    // A request that has not finished after this long is given up as "neterror".
    static constexpr int kTransferTimeoutMs = 30000;

signals:
    void sentDone(uint mid, QString status, QString apiID = QString());

public slots:
    bool sendMail(uint mid, QString from, QString to, QString subject, QByteArray body, QByteArray mailData) override;
    void checkMail(uint mid, QString id) override;
    void replyFinished(QNetworkReply *reply);

private:
    QNetworkReply *post(const QString &path, const QByteArray &body);

    QNetworkAccessManager *manager;
    uint currentMid = 0;
    QString apiKey;
    bool builtInKey = false;
    bool builtInKeyReported = false;
    QUrl apiUrl;
    QSslConfiguration ssl;
};
