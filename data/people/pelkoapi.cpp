/*
 * Sends requests to the account service and turns the replies into signals. upsGet() and accSet()
 * build a request, add the common headers and pass it to HttpManager, whose finished replies
 * arrive in httpReply(). No list of pending requests is kept: the reply's URL path alone tells
 * which call it answers. Address, mail and tokens are read when a request is built, so they must
 * be set before the call.
 */
#include "pelkoapi.h"

#include "builtinaddresses.h"
#include "httpmanager.h"

#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QtDebug>

namespace {

// Shared by the whole process but read only on construction; a later change doesn't reach existing
// objects.
QString g_baseUrl;

QByteArray upToZero(QByteArray bytes)
{
    // Keeps the bytes before the first zero byte: "ab\0cd" becomes "ab"; without a zero byte
    // nothing changes.
    const int zero = int(bytes.indexOf('\0'));
    if (zero >= 0)
        bytes.truncate(zero);
    return bytes;
}

QByteArray partBody(const QVariant &value)
{
    // A null value gives an empty body, so accSet() still sends the field by name. Byte arrays go
    // out unchanged and other values as UTF-8 text, such as 5 as "5".
    if (!value.isValid() || value.isNull())
        return QByteArray();
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray();
    return value.toString().toUtf8();
}

QVariantMap bodyObject(const QByteArray &bytes)
{
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    // Broken JSON, an empty body and a JSON array all end as an empty map.
    return doc.isObject() ? doc.object().toVariantMap() : QVariantMap();
}

} // namespace

PelkoAPI::PelkoAPI(QObject *parent) : QObject(parent), m_http(new HttpManager), m_baseUrl(defaultBaseUrl())
{
    connect(m_http, &HttpManager::sigReplyFinished, this, &PelkoAPI::httpReply);
}

PelkoAPI::~PelkoAPI()
{
    // The manager was created without a parent, so it is released here, by the event loop rather
    // than at once.
    m_http->deleteLater();
}

QString PelkoAPI::defaultBaseUrl()
{
    // Setting an empty address brings the built-in one back.
    if (!g_baseUrl.isEmpty())
        return g_baseUrl;
    return BuiltinAddresses::accountServiceUrl();
}

void PelkoAPI::setDefaultBaseUrl(const QString &url)
{
    g_baseUrl = url;
}

void PelkoAPI::setApiMail(const QString &mail)
{
    m_mail = mail;
    // The encoded form is used in the headers and holds the mail as Latin-1; apiMail() still
    // returns the text as given.
    m_encodedMail = upToZero(mail.toLatin1()).toBase64();
}

void PelkoAPI::addHeaders(QNetworkRequest &request) const
{
    // Both values are filled in by one arg() call, so a "%1" or "%2" inside the token isn't taken
    // for a placeholder.
    request.setRawHeader("Authorization",
                         upToZero(QStringLiteral("Zelpelko %1:%2")
                                      .arg(QString::fromLatin1(m_encodedMail), apiToken)
                                      .toLatin1()));
    if (!serviceToken.isEmpty())
        request.setRawHeader("Pragma", QStringLiteral("token = %1").arg(serviceToken).toLocal8Bit());
}

void PelkoAPI::upsGet(const QString &type, const QVariant &value)
{
    if (debugLevel)
        qDebug() << "PelkoAPI::upsGet(" << type << value.toString() << ")";
    // type and value must each be a single path segment, because httpReply() reads them back from
    // the URL by position.
    QNetworkRequest request(QUrl(QStringLiteral("%1/ups/%2/%3").arg(m_baseUrl, type, value.toString()),
                                 QUrl::TolerantMode));
    addHeaders(request);
    m_http->getData(request);
}

void PelkoAPI::accSet(const QVariantMap &data)
{
    if (debugLevel)
        qDebug("PelkoAPI::accSet()");
    QNetworkRequest request(QUrl(m_baseUrl + QStringLiteral("/acc/set")));
    addHeaders(request);
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (auto it = data.constBegin(); it != data.constEnd(); ++it) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(it.key()));
        part.setBody(partBody(it.value()));
        multi->append(part);
    }
    m_http->postData(request, multi);
}

void PelkoAPI::httpReply(QNetworkReply *reply)
{
    if (debugLevel)
        qDebug("PelkoAPI::httpReply()");
    if (debugLevel > 1)
        qDebug() << "URL:" << reply->url().toString();
    // Without any HTTP answer the attribute is missing and the status becomes 0.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (debugLevel)
        qDebug() << "PelkoAPI: statusCode:" << status;
    if (status > 399)
        qWarning() << "PelkoAPI:response error[" << status << "]:" << reply->errorString();
    // With a base path of "/v1", the path /v1/ups/a/5 splits into v1, ups, a, 5. The tests below
    // expect the service name at index 1, so the base address must have exactly one path segment.
    QStringList parts = reply->url().path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (debugLevel > 1)
        qDebug() << "PelkoAPI: pathParts:" << parts;
    // readAll() empties the reply, so a branch may call this only once.
    auto readBody = [this, reply]() {
        const QByteArray bytes = reply->readAll();
        if (debugLevel > 2)
            qDebug() << "bytes:" << bytes;
        return bytes;
    };
    if (parts.size() > 3 && parts.at(1) == QLatin1String("ups")) {
        QVariantMap info;
        info.insert(QStringLiteral("type"), parts.at(2));
        info.insert(QStringLiteral("value"), parts.at(3));
        info.insert(QStringLiteral("status"), status);
        // Failed requests are signalled too, with their status and usually an empty map; the
        // receiver has to look at the status.
        emit upsGetResponse(info, bodyObject(readBody()));
    } else if (parts.size() > 1 && parts.at(1) == QLatin1String("acc")) {
        const QVariantMap map = bodyObject(readBody());
        int err = map.value(QStringLiteral("err")).toInt();
        QString res = map.value(QStringLiteral("res")).toString();
        // No answer at all is a failure, never an accepted record.
        if (map.isEmpty() && status == 0 && reply->error() != QNetworkReply::NoError) {
            err = -1;
            res = reply->errorString();
        }
        emit accSetResponse(err, res);
    } else {
        qWarning("PelkoAPI::httpReply() - all conditions are FALSE!");
    }
    // Reached by all branches. Deletion waits for the event loop, as the reply may still be in use
    // by the code that delivered it.
    reply->deleteLater();
}
