#include "downloader.h"

#include "httpmanager.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <QtDebug>

namespace {

// The last segment of a URL's path, decoded. A segment that could name another folder ("..",
// an encoded "/" or "\") is no file name.
QString urlFileName(const QUrl &url)
{
    const QString path = url.path(QUrl::FullyEncoded);
    const QString last = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const QString name = QUrl::fromPercentEncoding(last.toLatin1());
    if (name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return QString();
    return name;
}

} // namespace

Downloader::Downloader(QObject *parent) : QObject(parent), m_http(new HttpManager(this))
{
    connect(m_http, &HttpManager::sigReplyFinished, this, &Downloader::replyFinished);
    connect(m_http, &HttpManager::requestError, this, &Downloader::requestError);
}

Downloader::~Downloader() = default;

int Downloader::downloadFile(const QUrl &url, const QString &target)
{
    qDebug() << "Downloader::downloadFile(" << url.toString(QUrl::RemoveQuery) << ")";
    if (url.isEmpty()) {
        qDebug() << "Downloader::downloadFile(" << url.toString() << ") - empty URL!";
        return -1;
    }
    if (!url.isValid()) {
        qDebug() << "Downloader::downloadFile(" << url.toString(QUrl::RemoveQuery) << ") - invalid URL!";
        return -2;
    }
    const int id = ++lastJobId;
    jobUrls.insert(id, url.toString());
    jobTargets.insert(id, target);
    m_http->getData(url);
    return id;
}

void Downloader::removeJob(int jobID)
{
    jobUrls.remove(jobID);
    jobTargets.remove(jobID);
}

void Downloader::finishJob(int jobID, int errCode)
{
    // Removed first: a receiver that counts the pending jobs sees this one done.
    removeJob(jobID);
    emit downloadFinished(jobID, errCode);
}

void Downloader::replyFinished(QNetworkReply *reply)
{
    qDebug("Downloader::replyFinished()");
    const QString urlText = reply->url().toString();
    int jobID = 0;
    for (auto it = jobUrls.constBegin(); it != jobUrls.constEnd(); ++it) {
        if (it.value() == urlText) {
            jobID = it.key();
            break;
        }
    }
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "Downloader::replyFinished() - error:" << reply->errorString();
        emit replyError(int(reply->error()), reply->errorString());
        finishJob(jobID, int(reply->error()));
        return;
    }
    const QString target = jobTargets.value(jobID);
    const QFileInfo targetInfo(target);
    const bool toDirectory = !target.isEmpty() && targetInfo.isDir();
    const QString fileName = toDirectory ? urlFileName(reply->url())
                                         : target.mid(target.lastIndexOf(QLatin1Char('/')) + 1);
    qDebug() << "Downloader::replyFinished() - fileName = " << fileName;
    if (fileName.isEmpty()) {
        qDebug("Downloader::replyFinished() - fileName.isEmpty()");
        finishJob(jobID, NoFileName);
        return;
    }
    QString filePath = target;
    if (toDirectory) {
        qDebug("Downloader::replyFinished() - pathInfo.isDir()");
        filePath = QDir(target).filePath(fileName);
    }
    qDebug() << "Downloader::replyFinished() - filepath = " << filePath;
    const QByteArray data = reply->readAll();
    qDebug() << "Downloader::replyFinished() - data length:" << data.size();
    if (data.isEmpty()) {
        qDebug("Downloader::replyFinished() - data.isNull()");
        finishJob(jobID, NoBody);
        return;
    }
    // Written beside the target and renamed over it only when every byte is on disk.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug("Downloader::replyFinished() - file not open");
        finishJob(jobID, CannotOpen);
        return;
    }
    if (file.write(data) != data.size() || !file.commit()) {
        file.cancelWriting();
        qDebug("Downloader::replyFinished() -file save exception");
        finishJob(jobID, WriteFailed);
        return;
    }
    finishJob(jobID, 0);
    reply->deleteLater();
}

void Downloader::requestError(const QString &error, int code)
{
    qDebug() << "Downloader::requestError()" << code << error;
}

void Downloader::authenticationRequired(QNetworkReply *reply, QAuthenticator *)
{
    qDebug("Downloader::authenticationRequired()");
    if (reply->error() != QNetworkReply::NoError)
        emit replyError(int(reply->error()), reply->errorString());
}

void Downloader::proxyAuthenticationRequired(const QNetworkProxy &, QAuthenticator *)
{
    qDebug("Downloader::proxyAuthenticationRequired()");
}

void Downloader::sslErrors(QNetworkReply *reply, const QList<QSslError> &)
{
    qDebug("Downloader::sslErrors()");
    if (reply->error() != QNetworkReply::NoError)
        emit replyError(int(reply->error()), reply->errorString());
}

void Downloader::networkAccessibleChanged(int accessible)
{
    qDebug() << "Downloader::networkAccessibleChanged(" << accessible << ")";
}
