#include "mailingpluginsmtpclient.h"

#include "texthelpers.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

namespace {

QString bodyText(const QByteArray &body)
{
    const int zero = body.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? body : body.left(zero));
}

bool isLoopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress a(host);
    return !a.isNull() && a.isLoopback();
}

} // namespace

MailingPluginSmtpClient::MailingPluginSmtpClient(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<SmtpSettings>();
}

void MailingPluginSmtpClient::setSettings(SmtpSettings s)
{
    if (s == settings)
        return;
    settings = s;
    emit settingsChanged(settings);
}

bool MailingPluginSmtpClient::sendMail(uint mid, QString from, QString to, QString subject, QByteArray body,
                                        QByteArray mailData)
{
    if (debugLevel)
        qDebug("%s::sendMail(mid: %u)", MAIL_SMTP_NAME, mid);
    if (mid == 0 || from.isEmpty() || to.isEmpty()) {
        qWarning("%s::sendMail(mid: %u) - invalid arguments (from: '%s', to: '%s', subject: '%s')!", MAIL_SMTP_NAME, mid,
                 qPrintable(from), qPrintable(to), qPrintable(subject));
        emit sentDone(mid, QStringLiteral("rejected"), QString());
        return false;
    }
    const bool credentials = !settings.user.isEmpty() && !settings.pass.isEmpty();
    // Credentials travel in clear only to this machine.
    const bool clearAuth = credentials && settings.type == SmtpClient::TcpConnection && !isLoopback(settings.host);
    if (settings.port == 0 || settings.host.isEmpty() || settings.type < 0 || settings.type > 2 || clearAuth) {
        qWarning("%s::sendMail(mid: %u) - invalid SMTP settings!", MAIL_SMTP_NAME, mid);
        emit sentDone(mid, QStringLiteral("error"), QString());
        return false;
    }
    // An unknown method would send without logging in while the login counted as done.
    if (credentials && settings.method != SmtpClient::AuthPlain && settings.method != SmtpClient::AuthLogin) {
        qWarning("%s::sendMail(mid: %u) - unknown authentication method %i!", MAIL_SMTP_NAME, mid, settings.method);
        emit sentDone(mid, QStringLiteral("invalid"), QString());
        return false;
    }
    if (debugLevel > 1)
        qDebug() << MAIL_SMTP_NAME "::sendMail(mid: " << mid << ") - SMTP settings: connection type =" << settings.type
                 << "auth method =" << settings.method;

    MimeMessage message;
#ifdef MAIL_MANDRILL
    message.setSender(EmailAddress(from));
#else
    message.setSender(EmailAddress(settings.useReplyTo ? settings.globalEmail : from));
    if (settings.useReplyTo)
        message.setReplyTo(EmailAddress(from));
#endif
    message.addTo(EmailAddress(to));
    message.setSubject(subject);
    message.setText(MimeText{bodyText(body)});
    if (!mailData.isEmpty()) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(mailData, &error);
        if (error.error != QJsonParseError::NoError)
            qCritical("%s::sendMail() - JSON data parse error: %s", MAIL_SMTP_NAME, qPrintable(error.errorString()));
        const QJsonArray attachments = doc.object().value(QStringLiteral("attachments")).toArray();
        for (const QJsonValue &v : attachments) {
            const QJsonObject a = v.toObject();
            if (!a.contains(QStringLiteral("content")))
                continue;
            MimeAttachment part(QByteArray::fromBase64(a.value(QStringLiteral("content")).toString().toLatin1()),
                                a.value(QStringLiteral("name")).toString());
            if (a.contains(QStringLiteral("type")))
                part.contentType = a.value(QStringLiteral("type")).toString();
            message.addAttachment(part);
        }
    }
    // A line break in a header value would add header lines of the sender's choosing.
    if (!message.headersAreSafe()) {
        qWarning("%s::sendMail(mid: %u) - line break in an address, the subject or a name!", MAIL_SMTP_NAME, mid);
        emit sentDone(mid, QStringLiteral("bad"), QString());
        return false;
    }
    // Every address of the envelope and the headers has the plain form before any connection:
    // the address goes into "RCPT TO:<...>" as it is, so a '>' would add SMTP parameters of the
    // writer's choosing (NOTIFY, ORCPT), and a list would send the mail to more people.
    if (!isValidEmail(to) || !isValidEmail(from)) {
        qWarning("%s::sendMail(mid: %u) - an address is not of the form name@domain!", MAIL_SMTP_NAME, mid);
        emit sentDone(mid, QStringLiteral("bad"), QString());
        return false;
    }
#ifndef MAIL_MANDRILL
    // The settings' sender goes into "MAIL FROM:<...>" the same way; an empty one would send the
    // mail with the null sender kept for bounces, so no failure report could ever come back.
    if (settings.useReplyTo && !isValidEmail(settings.globalEmail)) {
        qWarning("%s::sendMail(mid: %u) - the sender address of the settings is not of the form name@domain!",
                 MAIL_SMTP_NAME, mid);
        emit sentDone(mid, QStringLiteral("error"), QString());
        return false;
    }
#endif

    // Cleared per session: a failure without an error of its own would take another session's
    // code, and another mail's final status.
    lastError = -1;
    SmtpClient client(settings.host, settings.port, settings.type);
    connect(&client, &SmtpClient::smtpError, this, &MailingPluginSmtpClient::smtpClientError);
    if (!caCertificates.isEmpty())
        client.setCaCertificates(caCertificates);
    if (credentials) {
        client.setUser(settings.user);
        client.setPassword(settings.pass);
    }
    client.setAuthMethod(settings.method);
    bool established = client.connectToHost();
    if (established && credentials)
        established = client.login();
    const bool sent = established && client.sendMail(message);
    client.quit();

    const QString status = sent ? QStringLiteral("sent") : statusFor();
    emit sentDone(mid, status, QString());
    return sent;
}

QString MailingPluginSmtpClient::statusFor() const
{
    switch (lastError) {
    case SmtpClient::ConnectionTimeoutError:
    case SmtpClient::ResponseTimeoutError:
    case SmtpClient::SendDataTimeoutError:
        return QStringLiteral("neterror");
    case SmtpClient::AuthenticationFailedError:
        return QStringLiteral("invalid");
    case SmtpClient::ServerError:
        return QStringLiteral("error");
    case SmtpClient::ClientError:
        return QStringLiteral("bad");
    default:
        return QString();
    }
}

void MailingPluginSmtpClient::smtpClientError(SmtpClient::SmtpError e)
{
    lastError = e;
    static const char *names[] = {"Connection timeout", "Response timeout", "Send data timeout",
                                  "Authentication failed", "Server error", "Client error"};
    const char *name = int(e) >= 0 && int(e) < 6 ? names[int(e)] : "Unknown error";
    if (!debugLevel)
        return;
#ifdef MAIL_MANDRILL
    qDebug("%s::smtpClientError(%i - %s)", MAIL_SMTP_NAME, int(e), name);
#else
    const auto *client = qobject_cast<SmtpClient *>(sender());
    // The server's reply never holds the password: AUTH answers are status lines.
    qDebug("%s::smtpClientError(%i - %s) RAW response: '%s'", MAIL_SMTP_NAME, int(e), name,
           client ? qPrintable(client->responseText()) : "");
#endif
}
