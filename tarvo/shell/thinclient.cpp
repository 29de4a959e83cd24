#include "thinclient.h"

#include "globalsettings.h"
#include "httpmanager.h"
#include "processglobals.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QtDebug>

// ---------------------------------------------------------------------------------------------
// KalvetClient

namespace {
// The request's number, carried in the request itself.
constexpr auto kRequestNumber = QNetworkRequest::Attribute(QNetworkRequest::User + 1);
} // namespace

KalvetClient::KalvetClient(QObject *parent) : QObject(parent), m_http(new HttpManager)
{
    connect(m_http, &HttpManager::sigReplyFinished, this, &KalvetClient::httpReply);
}

KalvetClient::~KalvetClient()
{
    m_http->deleteLater();
}

void KalvetClient::setApiHost(const QString &host)
{
    if (debugLevel)
        qDebug() << "KalvetClient::setApiHost(" << host << ")";
    m_apiHost = host;
}

void KalvetClient::setApiPort(const quint16 &port)
{
    if (debugLevel)
        qDebug() << "KalvetClient::setApiPort(" << port << ")";
    m_apiPort = port;
}

void KalvetClient::setAuthId(const QString &id)
{
    m_authId = id;
    m_authIdBase64 = id.isEmpty() ? QByteArray() : id.toLocal8Bit().toBase64();
}

void KalvetClient::sendAddRequest(uint id, uchar type, uint time)
{
    sendRequest(QStringLiteral("/attcal/add/%1/%2/%3").arg(id).arg(uint(type)).arg(time));
}

void KalvetClient::sendGetRequest(uint jobId)
{
    sendRequest(QStringLiteral("/attcal/get/%1").arg(jobId));
}

void KalvetClient::sendRequest(const QString &path)
{
    if (debugLevel > 1)
        qDebug() << "KalvetClient::sendRequest(" << path << ")";
    if (m_busy)
        return;
    m_busy = true;
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(m_apiHost);
    url.setPort(m_apiPort);
    url.setPath(path);
    QNetworkRequest request(url);
    request.setAttribute(kRequestNumber, ++m_sent);
    request.setRawHeader("Authorization",
                         QStringLiteral("ZELAC %1:%2").arg(QString::fromLatin1(m_authIdBase64), m_authToken).toLatin1());
    if (!m_pragmaToken.isEmpty())
        request.setRawHeader("Pragma", QStringLiteral("token = %1").arg(m_pragmaToken).toLocal8Bit());
    m_http->getData(request);
}

void KalvetClient::abortPending()
{
    if (!m_busy)
        return;
    m_givenUp = m_sent;
    m_busy = false;
}

void KalvetClient::httpReply(QNetworkReply *reply)
{
    // The manager deletes the reply later.
    const quint32 number = reply->request().attribute(kRequestNumber).toUInt();
    if (number <= m_givenUp)
        return;
    m_busy = false;
    if (debugLevel > 1)
        qDebug() << "KalvetClient::httpReply()" << "URL:" << reply->url().path();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (debugLevel && (debugLevel > 1 || status != 200))
        qDebug() << "KalvetClient: statusCode:" << status;
    const QStringList parts = reply->url().path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (debugLevel > 1)
        qDebug() << "KalvetClient: pathParts:" << parts;
    if (parts.size() > 2 && parts.first() == QLatin1String("attcal")) {
        const QVariantMap info{{QStringLiteral("cmd"), parts.at(1)},
                               {QStringLiteral("id"), parts.at(2)},
                               {QStringLiteral("status"), status},
                               {QStringLiteral("err"), int(reply->error())},
                               {QStringLiteral("errMsg"), reply->error() == QNetworkReply::NoError ? QString() : reply->errorString()}};
        const QByteArray bytes = reply->readAll();
        if (debugLevel > 2) {
            // A job record carries the tenant's token: it never reaches the log.
            QByteArray shown = bytes;
            if (!m_pragmaToken.isEmpty())
                shown.replace(m_pragmaToken.toUtf8(), "***");
            qDebug() << "bytes:" << shown;
        }
        const QJsonDocument doc = QJsonDocument::fromJson(bytes);
        emit sigResponse(info, doc.isObject() ? doc.object().toVariantMap() : QVariantMap());
        return;
    }
    qWarning("KalvetClient::httpReply() - NOT parsed!");
}

// ---------------------------------------------------------------------------------------------
// KalvetAPI

KalvetAPI::KalvetAPI(QObject *parent) : QObject(parent), m_client(new KalvetClient(this))
{
    m_client->debugLevel = quint8(Tarvo::debugLevel() & 0xff);
    m_client->setAuthId(ThinClient::installationId());
    m_client->setAuthToken(ThinClient::installationToken());
    m_client->setPragmaToken(ThinClient::serverToken());
    connect(m_client, &KalvetClient::sigResponse, this, &KalvetAPI::clientResponse);
    const QMap<QString, QVariant> server = GlobalSettings::variableGetMultiple(
        QStringList{QStringLiteral("server.host"), QStringLiteral("server.port")});
    const QString host = server.value(QStringLiteral("server.host")).toString().trimmed();
    if (!host.isEmpty())
        m_client->setApiHost(host);
    const quint16 port = quint16(server.value(QStringLiteral("server.port")).toUInt() & 0xffff);
    if (port != 0)
        m_client->setApiPort(port);
    m_abortTimer.setInterval(60000);
    connect(&m_abortTimer, &QTimer::timeout, this, &KalvetAPI::doAbort);
    m_pollTimer.setSingleShot(true);
    m_pollTimer.setInterval(1000);
    connect(&m_pollTimer, &QTimer::timeout, this, &KalvetAPI::checkJob);
}

void KalvetAPI::sendRequest(uchar type, uint id, uint time)
{
    if (Tarvo::debugLevel())
        qDebug() << "KalvetAPI::sendRequest(" << type << id << time << ")";
    if (m_client->isBusy()) {
        if (Tarvo::debugLevel())
            qDebug("KalvetAPI::sendRequest(): client is busy - skipping!");
        return;
    }
    m_jobId = 0;
    m_started = false;
    m_pollTimer.stop();
    m_abortTimer.start();
    m_client->sendAddRequest(id, type, time);
}

void KalvetAPI::checkJob()
{
    if (Tarvo::debugLevel())
        qDebug("KalvetAPI::checkJob()");
    if (m_jobId == 0)
        return;
    m_abortTimer.start();
    m_client->sendGetRequest(m_jobId);
}

void KalvetAPI::doAbort()
{
    if (Tarvo::debugLevel())
        qWarning("KalvetAPI: ABORTED!");
    m_abortTimer.stop();
    // A request without an answer would keep the client busy for good: it is given up, and
    // a late answer is dropped.
    m_client->abortPending();
    emit noNeedCalculation(-1, QStringLiteral("Request timeout (aborted)"));
}

void KalvetAPI::clientResponse(const QVariantMap &info, const QVariantMap &data)
{
    if (Tarvo::debugLevel())
        qDebug("KalvetAPI::clientResponse()");
    m_abortTimer.stop();
    const QString cmd = info.value(QStringLiteral("cmd")).toString();
    const int status = info.value(QStringLiteral("status")).toInt();
    int err = data.value(QStringLiteral("err")).toInt();
    if (status == 0 && err == 0)
        err = info.value(QStringLiteral("err")).toInt();
    m_lastMessage = info.value(QStringLiteral("errMsg")).toString();
    if (!(status >= 1 && status <= 399 && err == 0)) {
        qWarning() << "KalvetAPI: ERROR status code:" << status;
        if (Tarvo::debugLevel())
            qDebug() << "KalvetAPI: cmd:" << cmd << " id:" << info.value(QStringLiteral("id")).toString()
                     << " status:" << status << " err:" << err;
        const QString msg = QStringLiteral("BAD status %1 (err: %2)")
                                .arg(status)
                                .arg(m_lastMessage.isEmpty() ? QString::number(err) : m_lastMessage);
        emit noNeedCalculation(status != 0 ? status : err, msg);
        return;
    }
    if (cmd == QLatin1String("add")) {
        // 208: an equal job was queued already; it is followed like a new one, so the caller
        // learns when it ends.
        const uint id = (status == 201 || status == 208) ? data.value(QStringLiteral("res")).toUInt() : 0;
        if (id != 0) {
            m_jobId = id;
            checkJob();
            return;
        }
        // No job to follow: the caller waiting for the run's end is told that nothing is
        // calculated for it.
        emit noNeedCalculation(0, QString());
        return;
    }
    if (cmd == QLatin1String("get")) {
        const QVariantMap res = data.value(QStringLiteral("res")).toMap();
        const uint started = res.value(QStringLiteral("started")).toUInt();
        const uint finished = res.value(QStringLiteral("finished")).toUInt();
        const int count = int(res.value(QStringLiteral("peopleCount")).toUInt());
        const int done = int(res.value(QStringLiteral("peopleDone")).toUInt());
        if (status == 200 && Tarvo::debugLevel())
            qDebug() << "jobId:" << res.value(QStringLiteral("jobId")).toUInt() << " started:" << started
                     << " finished:" << finished << " people:" << done << "/" << count;
        if (finished != 0 && res.contains(QStringLiteral("error"))) {
            // The service finished the job but could not calculate everybody.
            m_lastMessage = res.value(QStringLiteral("error")).toString();
            qWarning() << "KalvetAPI: job" << m_jobId << "failed for" << res.value(QStringLiteral("peopleFailed")).toUInt()
                       << "people:" << m_lastMessage;
            emit noNeedCalculation(500, m_lastMessage);
            return;
        }
        if (finished != 0 || status == 204) {
            if (!m_started && count == 0) {
                emit noNeedCalculation(0, QString());
            } else {
                emit progressCalculation(done, count);
                emit stopCalculation();
            }
            return;
        }
        if (started != 0 && count != 0) {
            if (!m_started) {
                m_started = true;
                emit startCalculation(count);
            } else {
                emit progressCalculation(done, count);
            }
        }
        m_pollTimer.start();
        return;
    }
    qWarning() << "KalvetAPI: BAD command:" << cmd;
    emit noNeedCalculation(1000, QStringLiteral("BAD command '%1'").arg(cmd));
}
