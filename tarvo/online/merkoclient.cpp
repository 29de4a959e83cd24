#include "merkoclient.h"

#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

namespace {

QString g_scheme = QStringLiteral("https");
QString g_host;
int g_port = 80;

QByteArray partBody(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QByteArray();
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray();
    return value.toString().toUtf8();
}

} // namespace

MerkoClient::MerkoClient(QObject *parent) : MerkoClient(defaultHost(), parent)
{
}

MerkoClient::MerkoClient(const QString &host, QObject *parent) : QObject(parent), host(host)
{
    port = g_port;
    scheme = g_scheme;
    init();
}

MerkoClient::~MerkoClient()
{
    delete m_manager;
}

void MerkoClient::setDefaultAddress(const QString &scheme, const QString &host, int port)
{
    g_scheme = scheme;
    g_host = host;
    g_port = port;
}

QString MerkoClient::defaultHost()
{
    if (!g_host.isEmpty())
        return g_host;
    const QString host = qEnvironmentVariable("TARVO_MERKO_HOST");
    return host.isEmpty() ? QStringLiteral("api.zelvano.sk") : host;
}

void MerkoClient::init()
{
    userAgent = QStringLiteral("Tarvo 1.0");
    debugLevel = 0;
    m_manager = new QNetworkAccessManager;
    connect(m_manager, &QNetworkAccessManager::finished, this, &MerkoClient::replyFinished);
}

void MerkoClient::setApiMail(const QString &apiMail)
{
    QByteArray latin = apiMail.toLatin1();
    const int zero = int(latin.indexOf('\0'));
    if (zero >= 0)
        latin.truncate(zero);
    m_encodedMail = latin.toBase64();
    if (debugLevel > 1)
        qDebug() << "MerkoClient::setApiMail(" << apiMail << ") encoded:" << m_encodedMail;
}

void MerkoClient::sendMerkoObject(const QString &object, const QVariantMap &fields, const QByteArray &data)
{
    if (debugLevel)
        qDebug() << "MerkoClient::sendMerkoObject(" << object << ")";
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(it.key()));
        part.setBody(partBody(it.value()));
        multi->append(part);
    }
    if (!data.isEmpty()) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"data\""));
        part.setBody(data);
        multi->append(part);
    }
    QUrl url = requestUrl(basePath + object);
    if (debugLevel > 1) {
        url.setQuery(QStringLiteral("debug=1"));
        qDebug() << "MerkoClient URL:" << url.toString();
    }
    QNetworkReply *reply = m_manager->post(request(url, "POST"), multi);
    multi->setParent(reply);
    connect(reply, &QNetworkReply::finished, this, &MerkoClient::finished);
}

QUrl MerkoClient::requestUrl(const QString &path) const
{
    QUrl url;
    url.setScheme(scheme);
    url.setHost(host);
    if (port != 80)
        url.setPort(port);
    url.setPath(path);
    return url;
}

QNetworkRequest MerkoClient::request(const QUrl &url, const QByteArray &method) const
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("User-Agent", userAgent.toLocal8Bit());
    request.setRawHeader("Authorization",
                         QStringLiteral("Zelpelko %1:%2").arg(QString::fromLatin1(m_encodedMail), apiToken).toLatin1());
    request.setRawHeader("Method", method);
    return request;
}

void MerkoClient::get(const QUrl &url)
{
    if (debugLevel > 1)
        qDebug() << "MerkoClient URL:" << url.toString();
    QNetworkReply *reply = m_manager->get(request(url, "GET"));
    connect(reply, &QNetworkReply::finished, this, &MerkoClient::finished);
}

void MerkoClient::loadMerkoObject(const QString &object, int id, const QStringList &fields)
{
    if (debugLevel)
        qDebug() << "MerkoClient::loadMerkoObject(" << object << id << ")";
    QUrl url = requestUrl(QStringLiteral("%1/%2").arg(basePath + object).arg(id));
    QUrlQuery query;
    if (debugLevel > 1)
        query.addQueryItem(QStringLiteral("debug"), QStringLiteral("1"));
    if (!fields.isEmpty())
        query.addQueryItem(QStringLiteral("fields"), fields.join(QLatin1Char(',')));
    url.setQuery(query);
    get(url);
}

void MerkoClient::loadMerkoObjects(const QString &object, const QVariantMap &filter, const QStringList &fields,
                                   const QStringList &sort, int limit, int offset)
{
    if (debugLevel)
        qDebug() << "MerkoClient::loadMerkoObjects(" << object << ")";
    QUrl url = requestUrl(basePath + object);
    QUrlQuery query;
    if (debugLevel > 1)
        query.addQueryItem(QStringLiteral("debug"), QStringLiteral("1"));
    for (auto it = filter.cbegin(); it != filter.cend(); ++it)
        query.addQueryItem(it.key(), it.value().toString());
    if (!fields.isEmpty())
        query.addQueryItem(QStringLiteral("fields"), fields.join(QLatin1Char(',')));
    if (!sort.isEmpty())
        query.addQueryItem(QStringLiteral("sort"), sort.join(QLatin1Char(',')));
    if (limit)
        query.addQueryItem(QStringLiteral("limit"), QString::number(limit));
    if (offset)
        query.addQueryItem(QStringLiteral("offset"), QString::number(offset));
    url.setQuery(query);
    get(url);
}

void MerkoClient::finished()
{
    if (debugLevel)
        qDebug("MerkoClient::finished()");
}

void MerkoClient::replyFinished(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray method = reply->request().rawHeader("Method");
    if (debugLevel)
        qDebug() << "MerkoClient::replyFinished() status:" << status << " Method:" << method;
    if (method == "POST")
        parsePostReply(reply);
    else if (method == "GET")
        parseGetReply(reply);
    else
        qWarning() << "MerkoClient: unsupported request method:" << method;
    reply->deleteLater();
}

void MerkoClient::parsePostReply(QNetworkReply *reply)
{
    if (debugLevel)
        qDebug("MerkoClient::parsePostReply()");
    const QByteArray body = reply->readAll();
    if (reply->error() != QNetworkReply::NoError) {
        qCritical() << "MerkoClient - network error:" << reply->errorString();
        if (debugLevel > 1)
            qDebug() << "MerkoClient - reply data:" << body;
        emit merkoObjectSent(-1);
        return;
    }
    if (body.isEmpty()) {
        if (debugLevel > 1)
            qDebug("data is empty");
        emit merkoObjectSent(0);
        return;
    }
    if (debugLevel > 2)
        qDebug() << "MerkoClient - reply data:" << body;
    const QJsonObject o = QJsonDocument::fromJson(body).object();
    if (o.value(QStringLiteral("err")).toInt(0) > 201)
        qWarning() << "Error message:" << o.value(QStringLiteral("err_msg")).toString();
    const int gid = o.value(QStringLiteral("gid")).toInt(0);
    if (debugLevel > 1)
        qDebug() << "MerkoClient - gid:" << gid;
    emit merkoObjectSent(gid);
}

void MerkoClient::parseGetReply(QNetworkReply *reply)
{
    if (debugLevel)
        qDebug("MerkoClient::parseGetReply()");
    if (reply->error() != QNetworkReply::NoError)
        qCritical() << "MerkoClient - network error:" << reply->errorString();
    const QByteArray body = reply->readAll();
    if (body.isEmpty()) {
        if (debugLevel > 1)
            qDebug("MerkoClient: data is empty");
        emit merkoObjectsLoaded(QVariantList());
        return;
    }
    if (debugLevel > 2)
        qDebug() << "MerkoClient - reply data:" << body;
    const QJsonObject o = QJsonDocument::fromJson(body).object();
    const int err = o.value(QStringLiteral("err")).toInt(0);
    if (err != 0)
        qWarning() << "MerkoClient: Reply Error (" << err << "):" << o.value(QStringLiteral("err_msg")).toString();
    emit merkoObjectsLoaded(o.value(QStringLiteral("data")).toArray().toVariantList());
}
