/*
 * Sends GET and POST requests through one QNetworkAccessManager and reports the outcome by
 * signals. The request overloads return nothing and do not wait; each ends in a get() or post() on
 * the manager, whose finished signal leads to replyFinished(). There the raw reply is offered
 * first, then either an error text or the body as a string, and the reply is scheduled for
 * deletion.
 */
#include "httpmanager.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

namespace {

// Requests never follow a redirection: the reply of the 3xx status is handed over as it is.
QNetworkRequest noRedirect(QNetworkRequest request)
{
    // Set on the by-value copy, so it overrides a policy chosen by the caller without changing the
    // caller's request.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

} // namespace

HttpManager::HttpManager(QObject *parent) : QObject(parent), m_manager(new QNetworkAccessManager)
{
    connect(m_manager, &QNetworkAccessManager::finished, this, &HttpManager::replyFinished);
}

HttpManager::~HttpManager()
{
    // The manager has no parent, so it is released here. Deletion is deferred because this
    // destructor may run in a slot called from the manager's own finished signal.
    m_manager->deleteLater();
}

void HttpManager::getData(const QNetworkRequest &request)
{
    try {
        // Network failures do not arrive as exceptions; they come later through the finished
        // signal.
        m_manager->get(noRedirect(request));
    } catch (...) {
        qCritical("HttpManager::getData() - FAILURE!");
    }
}

void HttpManager::getData(const QUrl &url)
{
    getData(QNetworkRequest(url));
}

void HttpManager::getData(const QString &url)
{
    getData(QUrl(url, QUrl::TolerantMode));
}

void HttpManager::postData(const QString &url, const QString &data)
{
    m_manager->post(noRedirect(QNetworkRequest(QUrl(url, QUrl::TolerantMode))), data.toUtf8());
}

void HttpManager::postData(const QUrl &url, const QByteArray &data)
{
    postData(QNetworkRequest(url), data);
}

void HttpManager::postData(const QNetworkRequest &request, const QByteArray &data)
{
    try {
        m_manager->post(noRedirect(request), data);
    } catch (...) {
        qCritical("HttpManager::postData() - FAILURE!");
    }
}

void HttpManager::postData(const QNetworkRequest &request, QHttpMultiPart *multiPart)
{
    try {
        QNetworkReply *reply = m_manager->post(noRedirect(request), multiPart);
        // The parts are read while the upload runs, so they must live as long as the reply. The
        // reply now owns them: the caller passes a heap object and must not delete it.
        multiPart->setParent(reply);
    } catch (...) {
        qCritical("HttpManager::postData() - FAILURE!");
    }
}

QString HttpManager::networkErrorText(QNetworkReply::NetworkError code) const
{
    switch (code) {
    case QNetworkReply::ConnectionRefusedError: return QStringLiteral("Error: Connection Refused");
    case QNetworkReply::RemoteHostClosedError: return QStringLiteral("Error: Remote Host Closed");
    case QNetworkReply::HostNotFoundError: return QStringLiteral("Error: Host Not Found");
    case QNetworkReply::TimeoutError: return QStringLiteral("Error: Timeout");
    case QNetworkReply::OperationCanceledError: return QStringLiteral("Error: Operation Canceled");
    case QNetworkReply::SslHandshakeFailedError: return QStringLiteral("Error: SSL Handshake Failed");
    case QNetworkReply::TemporaryNetworkFailureError: return QStringLiteral("Error: Temporary Network Failure");
    case QNetworkReply::UnknownNetworkError: return QStringLiteral("Error: Unknown Network Error");
    case QNetworkReply::ProxyConnectionRefusedError: return QStringLiteral("Error: Proxy Connection Refused");
    case QNetworkReply::ProxyConnectionClosedError: return QStringLiteral("Error: Proxy Connection Closed");
    case QNetworkReply::ProxyNotFoundError: return QStringLiteral("Error: Proxy Not Found");
    case QNetworkReply::ProxyTimeoutError: return QStringLiteral("Error: Proxy Timeout");
    case QNetworkReply::ProxyAuthenticationRequiredError: return QStringLiteral("Error: Proxy Authentication Required");
    case QNetworkReply::UnknownProxyError: return QStringLiteral("Error: Unknown Proxy Error");
    case QNetworkReply::ContentAccessDenied: return QStringLiteral("Error: Content Access Denied");
    case QNetworkReply::ContentOperationNotPermittedError: return QStringLiteral("Error: Content Operation Not Permitted");
    case QNetworkReply::ContentNotFoundError: return QStringLiteral("Error: Content Not Found");
    case QNetworkReply::AuthenticationRequiredError: return QStringLiteral("Error: Authentication Required");
    case QNetworkReply::ContentReSendError: return QStringLiteral("Error: Content ReSend Error");
    case QNetworkReply::UnknownContentError: return QStringLiteral("Error: Unknown Content Error");
    case QNetworkReply::ProtocolUnknownError: return QStringLiteral("Error: Protocol Unknown");
    case QNetworkReply::ProtocolInvalidOperationError: return QStringLiteral("Error: Protocol Invalid Operation");
    case QNetworkReply::ProtocolFailure: return QStringLiteral("Error: Protocol Failure");
    // Codes without a text give an empty string. An HTTP 500 reply, for example, ends as
    // requestError("", 500), so receivers should look at the number too.
    default: return QString();
    }
}

void HttpManager::replyFinished(QNetworkReply *reply)
{
    // Without an HTTP response the attribute is missing and status is 0: a refused connection
    // gives requestError("Error: Connection Refused", 0).
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 200 && status != 201)
        qDebug() << "HttpManager: Reply status code = " << status << " URL:" << reply->url().toString();
    const QString target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toString();
    if (!target.isEmpty())
        qDebug() << "HttpManager: Redirection target url = " << target;
    // Emitted before the body is read. A directly connected slot that reads the reply empties it,
    // and dataReaded then carries an empty string. This is also the only way to the body of a
    // failed reply.
    emit sigReplyFinished(reply);
    if (reply->error() != QNetworkReply::NoError) {
        const QString text = networkErrorText(reply->error());
        qDebug() << "HttpManager: " << text;
        emit requestError(text, status);
    } else {
        QByteArray bytes = reply->readAll();
        // The text ends at the first zero byte: "ab", a zero byte and "cd" arrive as "ab".
        // Receivers of binary data need sigReplyFinished.
        const int zero = int(bytes.indexOf('\0'));
        if (zero >= 0)
            bytes.truncate(zero);
        emit dataReaded(QString::fromUtf8(bytes));
    }
    // The reply may still be in use further up the call stack, so it is deleted from the event
    // loop. Slots must not keep the pointer.
    reply->deleteLater();
}
