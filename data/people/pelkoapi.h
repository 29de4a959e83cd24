#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "urlsafe.h"

class HttpManager;
class QNetworkReply;

// Client of the maker's online account API: update lists ("%1/ups/%2/%3") and the administrator
// record ("%1/acc/set"). Replies are told apart by their path.
class PelkoAPI : public QObject
{
    Q_OBJECT
public:
    explicit PelkoAPI(QObject *parent = nullptr);
    ~PelkoAPI() override;

    // Base address of the service, "/v1" included; TARVO_ACCOUNT_SERVICE_URL overrides the
    // built-in default, setDefaultBaseUrl() overrides both for the process.
    static QString defaultBaseUrl();
    static void setDefaultBaseUrl(const QString &url);

    void setBaseUrl(const QString &url) { m_baseUrl = url; }
    QString baseUrl() const { return m_baseUrl; }
    void setApiMail(const QString &mail);
    QString apiMail() const { return m_mail; }
    QByteArray encodedMail() const { return m_encodedMail; }

    quint8 debugLevel = 0;
    QString apiToken;
    QString serviceToken;

public Q_SLOTS:
    void upsGet(const QString &type, const QVariant &value);
    // POSTs the fields as multipart form data, one part per entry in key order.
    void accSet(const QVariantMap &data);
    void httpReply(QNetworkReply *reply);

Q_SIGNALS:
    void upsGetResponse(QVariantMap info, QVariantMap data);
    // err 0: accepted. A request that got no answer at all is reported with -1 and the error.
    void accSetResponse(int err, QString res);

private:
    void addHeaders(class QNetworkRequest &request) const;

    HttpManager *m_http;
    QString m_baseUrl;
    QString m_mail;
    QByteArray m_encodedMail;
};
