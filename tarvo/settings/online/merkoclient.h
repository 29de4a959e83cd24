#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class QNetworkAccessManager;
class QNetworkReply;

// Client of the maker's data-check service Merko: uploads one object as multipart form data
// and reports the id the service stored it under.
class MerkoClient : public QObject
{
    Q_OBJECT
public:
    explicit MerkoClient(QObject *parent = nullptr);
    MerkoClient(const QString &host, QObject *parent = nullptr);
    ~MerkoClient() override;

    // The service's address for new clients: scheme, host and port. TARVO_MERKO_HOST from the
    // environment or the maker's host, https, port 80 (the scheme's default port).
    static void setDefaultAddress(const QString &scheme, const QString &host, int port);
    static QString defaultHost();

    void setApiMail(const QString &apiMail);
    void sendMerkoObject(const QString &object, const QVariantMap &fields, const QByteArray &data);

    QString host;
    int port = 80;
    QString basePath = QStringLiteral("/v1/merko/");
    QString scheme = QStringLiteral("https");
    QString userAgent = QStringLiteral("Tarvo 1.0");
    quint8 debugLevel = 0;
    QString apiToken;

Q_SIGNALS:
    void merkoObjectSent(int done);

public Q_SLOTS:
    void replyFinished(QNetworkReply *reply);

private:
    void init();
    void parsePostReply(QNetworkReply *reply);

    QByteArray m_encodedMail;
    QNetworkAccessManager *m_manager = nullptr;
};
