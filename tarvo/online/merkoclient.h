#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QUrl;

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
    void loadMerkoObject(const QString &object, int id, const QStringList &fields = QStringList());
    void loadMerkoObjects(const QString &object, const QVariantMap &filter, const QStringList &fields = QStringList(),
                          const QStringList &sort = QStringList(), int limit = 0, int offset = 0);

    QString host;
    int port = 80;
    QString basePath = QStringLiteral("/v1/merko/");
    QString scheme = QStringLiteral("https");
    QString userAgent = QStringLiteral("Tarvo 1.0");
    quint8 debugLevel = 0;
    QString apiToken;

Q_SIGNALS:
    void merkoObjectSent(int done);
    void merkoObjectsLoaded(QVariantList data);

public Q_SLOTS:
    void replyFinished(QNetworkReply *reply);
    void finished();

private:
    void init();
    void parsePostReply(QNetworkReply *reply);
    void parseGetReply(QNetworkReply *reply);
    QUrl requestUrl(const QString &path) const;
    QNetworkRequest request(const QUrl &url, const QByteArray &method) const;
    void get(const QUrl &url);

    QByteArray m_encodedMail;
    QNetworkAccessManager *m_manager = nullptr;
};
