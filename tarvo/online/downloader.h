#pragma once

#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QSslError>

class HttpManager;
class QAuthenticator;
class QNetworkProxy;

// Fetches files over HTTP(S) and stores each under a target path (a file path, or an existing
// directory: the file then takes the last segment of the URL as its name). Every download is a
// job; its end is reported once by downloadFinished with 0 or an error code.
class Downloader : public QObject
{
    Q_OBJECT
public:
    enum ErrorCode { NoFileName = 11, NoBody = 20, WriteFailed = 30, CannotOpen = 31 };

    explicit Downloader(QObject *parent = nullptr);
    ~Downloader() override;

    // The job id (1 and up), -1 for an empty URL, -2 for an invalid one.
    int downloadFile(const QUrl &url, const QString &target);
    int pendingJobs() const { return int(jobUrls.size()); }

Q_SIGNALS:
    void downloadFinished(int jobID, int errCode);
    void replyError(int errCode, QString msg);

public Q_SLOTS:
    void replyFinished(QNetworkReply *reply);
    void requestError(const QString &error, int code);
    void authenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void proxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator);
    void sslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    void networkAccessibleChanged(int accessible);

private:
    void removeJob(int jobID);
    void finishJob(int jobID, int errCode);

    int lastJobId = 0;
    QMap<int, QString> jobUrls;
    QMap<int, QString> jobTargets;
    HttpManager *m_http;
};
