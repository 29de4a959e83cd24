#include "pelkoapi.h"

#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QtDebug>

namespace {
QString g_baseUrl;
}

QByteArray toUrlSafeBase64(const QByteArray &data)
{
    QByteArray b = data.toBase64();
    b.replace('+', '-').replace('/', '_').replace('=', '@');
    return b;
}

QByteArray fromUrlSafeBase64(const QByteArray &data)
{
    QByteArray b = data;
    b.replace('-', '+').replace('_', '/').replace('@', '=');
    return QByteArray::fromBase64(b);
}

PelkoAPI::PelkoAPI(QObject *parent) : QObject(parent), m_baseUrl(defaultBaseUrl()) {}

QString PelkoAPI::defaultBaseUrl()
{
    if (!g_baseUrl.isEmpty())
        return g_baseUrl;
    const QString env = qEnvironmentVariable("TARVO_ACCOUNT_SERVICE_URL");
    return env.isEmpty() ? QStringLiteral("https://api.zelvano.sk/v1") : env;
}

void PelkoAPI::setDefaultBaseUrl(const QString &url)
{
    g_baseUrl = url;
}

void PelkoAPI::setApiMail(const QString &mail)
{
    m_mail = mail;
    m_mailBase64 = mail.toLatin1().toBase64();
}

void PelkoAPI::accSet(const QMap<QString, QVariant> &fields)
{
    QNetworkRequest req(QUrl(m_baseUrl + QStringLiteral("/acc/set")));
    req.setRawHeader("Authorization", "Zelpelko " + m_mailBase64 + ':' + apiKey.toLatin1());
    if (!serverToken.isEmpty())
        req.setRawHeader("Pragma", QStringLiteral("token = %1").arg(serverToken).toLatin1());
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(it.key()));
        const QVariant &v = it.value();
        part.setBody(v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8());
        multi->append(part);
    }
    QNetworkReply *reply = m_net.post(req, multi);
    multi->setParent(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply]() {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 400 || reply->error() != QNetworkReply::NoError)
            qWarning().noquote() << "PelkoAPI::accSet() HTTP" << status << reply->errorString();
        const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
        int err = 0;
        QString res;
        if (doc.isObject()) {
            err = doc.object().value(QStringLiteral("err")).toInt();
            res = doc.object().value(QStringLiteral("res")).toVariant().toString();
        } else if (reply->error() != QNetworkReply::NoError) {
            // No answer from the service is a failure, not an acceptance.
            err = -1;
            res = reply->errorString();
        }
        emit accSetResponse(err, res);
    });
}
