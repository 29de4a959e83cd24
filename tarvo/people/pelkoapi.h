#pragma once

#include <QByteArray>
#include <QMap>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QVariant>

// Client of the maker's online account service (the administrator record at "/acc/set").
class PelkoAPI : public QObject
{
    Q_OBJECT
public:
    explicit PelkoAPI(QObject *parent = nullptr);

    // Base address of the service, "/v1" included; TARVO_ACCOUNT_SERVICE_URL overrides the
    // built-in default, setDefaultBaseUrl() overrides both for the process.
    static QString defaultBaseUrl();
    static void setDefaultBaseUrl(const QString &url);

    void setBaseUrl(const QString &url) { m_baseUrl = url; }
    QString baseUrl() const { return m_baseUrl; }
    void setApiMail(const QString &mail);
    QString apiMail() const { return m_mail; }

    quint8 debugLevel = 0;
    QString apiKey;      // second credential
    QString serverToken;

    // POSTs the fields as multipart form data, one part per entry in key order.
    void accSet(const QMap<QString, QVariant> &fields);

Q_SIGNALS:
    void accSetResponse(int err, QString res);

private:
    QNetworkAccessManager m_net;
    QString m_baseUrl;
    QString m_mail;
    QByteArray m_mailBase64;
};

QByteArray toUrlSafeBase64(const QByteArray &data);
QByteArray fromUrlSafeBase64(const QByteArray &data);
