#include "mailingpluginclient.h"

#include "mailsettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSettings>
#include <QtDebug>

#ifndef TARVO_MANDRILL_BUILTIN_KEY
#define TARVO_MANDRILL_BUILTIN_KEY ""
#endif

MailingPluginClient::MailingPluginClient(QObject *parent)
    : QObject(parent), manager(new QNetworkAccessManager(this))
{
    connect(manager, &QNetworkAccessManager::finished, this, &MailingPluginClient::replyFinished);
    QSettings ini(MailSettings::iniPath(), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral(MAIL_PLUGIN_NAME));
    apiUrl = QUrl(ini.value(QStringLiteral("apiUrl"), QStringLiteral("https://mandrillapp.com")).toString());
    apiKey = ini.value(QStringLiteral("apiKey")).toString();
    // The delivered key is the build's setting; while it serves, a warning asks for the
    // installation's own (a key every installation shares is no one's credential).
    if (apiKey.isEmpty()) {
        apiKey = QStringLiteral(TARVO_MANDRILL_BUILTIN_KEY);
        builtInKey = !apiKey.isEmpty();
    }
    ssl = QSslConfiguration::defaultConfiguration();
    const QList<QSslCertificate> ca = MailSettings::caCertificates();
    if (!ca.isEmpty())
        ssl.addCaCertificates(ca);
}

void MailingPluginClient::takeInUse()
{
    if (builtInKeyReported || (!builtInKey && !apiKey.isEmpty()))
        return;
    builtInKeyReported = true;
    if (apiKey.isEmpty())
        qWarning("%s: no API key: mails wait in the queue until apiKey is set in the group [%s] of virto.ini",
                 MAIL_CLIENT_NAME, MAIL_PLUGIN_NAME);
    else
        qWarning("%s: the built-in API key is in use; set apiKey in the group [%s] of virto.ini", MAIL_CLIENT_NAME,
                 MAIL_PLUGIN_NAME);
}

QNetworkReply *MailingPluginClient::post(const QString &path, const QByteArray &body)
{
    QUrl url = apiUrl;
    url.setPath(url.path().remove(QRegularExpression(QStringLiteral("/+$"))) + path);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setSslConfiguration(ssl);
    request.setTransferTimeout(kTransferTimeoutMs);
    return manager->post(request, body);
}

bool MailingPluginClient::sendMail(uint mid, QString from, QString to, QString subject, QByteArray body,
                                    QByteArray mailData)
{
    if (debugLevel)
        qDebug("%s::sendMail(mid: %u)", MAIL_CLIENT_NAME, mid);
    currentMid = mid;
    // Without an account key nothing goes to the API: the mail stays pending.
    if (apiKey.isEmpty()) {
        if (debugLevel)
            qWarning("%s::sendMail(mid: %u) - no API key, not sent", MAIL_CLIENT_NAME, mid);
        emit sentDone(mid, QStringLiteral("neterror"), QString());
        return false;
    }
    QJsonObject message;
    if (!mailData.isEmpty()) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(mailData, &error);
        if (error.error != QJsonParseError::NoError)
            qCritical("%s::sendMail() - data parse error: %s", MAIL_CLIENT_NAME, qPrintable(error.errorString()));
        message = doc.object();
    }
    const int zero = body.indexOf('\0');
    const QString text = QString::fromUtf8(zero < 0 ? body : body.left(zero));
    // Only a body that is markup from its first character goes as HTML: a text mail that carries
    // what a person typed (a request's reason, "tlak <90 a >60", "<b>") stays text, so nothing
    // typed becomes markup in the recipient's mail.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    const bool markup = text.trimmed().startsWith(QLatin1Char('<')) && text.contains(tag);
    message.insert(markup ? QStringLiteral("html") : QStringLiteral("text"), text);
    message.insert(QStringLiteral("auto_text"), true);
    message.insert(QStringLiteral("subject"), subject);
    message.insert(QStringLiteral("from_email"), from);
    message.insert(QStringLiteral("to"), QJsonArray{QJsonObject{{QStringLiteral("email"), to}, {QStringLiteral("type"), QStringLiteral("to")}}});
    message.insert(QStringLiteral("metadata"), QJsonObject{{QStringLiteral("mid"), double(mid)}});
    const QJsonObject request{{QStringLiteral("key"), apiKey},
                              {QStringLiteral("message"), message},
                              {QStringLiteral("headers"), QJsonObject{{QStringLiteral("Reply-To"), from}}}};
    QNetworkReply *reply = post(QStringLiteral("/api/1.0/messages/send.json"), QJsonDocument(request).toJson(QJsonDocument::Indented));
    // Each reply answers for the message of its own request: a failed info request answered for
    // `currentMid` would free a send still in flight, and its row would be sent twice.
    reply->setProperty("mid", mid);
    return true;
}

void MailingPluginClient::checkMail(uint mid, QString id)
{
    if (debugLevel)
        qDebug("%s::checkMail(mid: %u, id: %s)", MAIL_CLIENT_NAME, mid, qPrintable(id));
    if (apiKey.isEmpty())
        return;
    const QJsonObject request{{QStringLiteral("key"), apiKey}, {QStringLiteral("id"), id}};
    QNetworkReply *reply = post(QStringLiteral("/api/1.0/messages/info.json"), QJsonDocument(request).toJson(QJsonDocument::Indented));
    reply->setProperty("mid", mid);
    reply->setProperty("apiId", id);
}

void MailingPluginClient::replyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    const int statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (debugLevel)
        qDebug() << MAIL_CLIENT_NAME "::replyFinished() statusCode:" << statusCode;
    const uint mid = reply->property("mid").isValid() ? reply->property("mid").toUInt() : currentMid;
    const bool info = reply->url().toString().contains(QLatin1String("/info.json"));
    if (reply->error() != QNetworkReply::NoError) {
        qCritical("%s::replyFinished()  - network error: %s (HTTP status code: %i)", MAIL_CLIENT_NAME,
                  qPrintable(reply->errorString()), statusCode);
        emit sentDone(mid, QStringLiteral("neterror"), QString());
        return;
    }
    const QByteArray data = reply->readAll();
    if (data.isEmpty()) {
        qWarning("%s::replyFinished() Unknown ERROR: Empty data !", MAIL_CLIENT_NAME);
        if (!info)
            emit sentDone(mid, QStringLiteral("error"), QString());
        return;
    }
    if (!info) {
        QString status, email, id, reason;
        const QJsonArray results = QJsonDocument::fromJson(data).array();
        for (const QJsonValue &v : results) {
            const QJsonObject o = v.toObject();
            status = o.value(QStringLiteral("status")).toString();
            email = o.value(QStringLiteral("email")).toString();
            id = o.value(QStringLiteral("_id")).toString();
            reason = o.value(QStringLiteral("reject_reason")).toString();
        }
        if (status == QLatin1String("sent")) {
            if (debugLevel > 1)
                qDebug() << MAIL_CLIENT_NAME "::replyFinished() STATUS: " << status << email << id << reason;
        } else {
            qWarning() << MAIL_CLIENT_NAME "::replyFinished() STATUS: " << status << email << id << reason;
        }
        emit sentDone(mid, status, id);
        return;
    }
    const QJsonObject o = QJsonDocument::fromJson(data).object();
    if (o.value(QStringLiteral("status")).toString().isEmpty()) {
        // Only an answer about the message that was asked for changes its row (a late answer
        // about another message would set that message's state on this row).
        const QString id = o.value(QStringLiteral("_id")).toString();
        if (id != reply->property("apiId").toString()) {
            qWarning("%s::replyFinished() - INFO answers for another message!", MAIL_CLIENT_NAME);
            return;
        }
        emit sentDone(mid, o.value(QStringLiteral("state")).toString(), id);
    } else {
        qWarning("%s::replyFinished() - Get INFO failed! Error [%u]: %s", MAIL_CLIENT_NAME,
                 uint(o.value(QStringLiteral("code")).toInt()), qPrintable(o.value(QStringLiteral("message")).toString()));
    }
}
