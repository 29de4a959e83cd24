#pragma once

#include <QNetworkReply>
#include <QObject>

class QHttpMultiPart;
class QNetworkAccessManager;
class QNetworkRequest;
class QUrl;

// The desktop program's small HTTP request layer: GET and POST through one access manager,
// every finished reply turned into signals. No header, proxy, time limit or TLS setting of its
// own; redirections are never followed.
class HttpManager : public QObject
{
    Q_OBJECT
public:
    explicit HttpManager(QObject *parent = nullptr);
    ~HttpManager() override;

    void getData(const QNetworkRequest &request);
    void getData(const QUrl &url);
    void getData(const QString &url);
    void postData(const QString &url, const QString &data);
    void postData(const QUrl &url, const QByteArray &data);
    void postData(const QNetworkRequest &request, const QByteArray &data);
    void postData(const QNetworkRequest &request, QHttpMultiPart *multiPart);

    QString networkErrorText(QNetworkReply::NetworkError code) const;

Q_SIGNALS:
    void sigReplyFinished(QNetworkReply *reply);
    void requestError(QString error, int code);
    void dataReaded(QString data);

public Q_SLOTS:
    void replyFinished(QNetworkReply *reply);

private:
    QNetworkAccessManager *m_manager;
};
