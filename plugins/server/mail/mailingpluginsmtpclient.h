#pragma once

#include "mailinterface.h"
#include "mailnames.h"
#include "smtpkit.h"
#include "smtpsettings.h"

#include <QObject>

// Sends one message per SMTP session, blocking its thread until the session ends.
class MailingPluginSmtpClient : public QObject, public MailInterface
{
    Q_OBJECT
    Q_INTERFACES(MailInterface)
    Q_PROPERTY(SmtpSettings settings READ getSettings WRITE setSettings NOTIFY settingsChanged)
public:
    explicit MailingPluginSmtpClient(QObject *parent = nullptr);

    quint8 debugLevel = 0;
    SmtpSettings getSettings() const { return settings; }
    // Extra certificate authorities trusted beside the system's.
    void setCaCertificates(const QList<QSslCertificate> &ca) { caCertificates = ca; }

signals:
    void sentDone(uint mid, QString status, QString apiID = QString());
    void settingsChanged(SmtpSettings settings);

public slots:
    bool sendMail(uint mid, QString from, QString to, QString subject, QByteArray body, QByteArray mailData) override;
    void setSettings(SmtpSettings settings);
    void smtpClientError(SmtpClient::SmtpError e);

private:
    QString statusFor() const;

    SmtpSettings settings;
    int lastError = -1;
    QList<QSslCertificate> caCertificates;
};
