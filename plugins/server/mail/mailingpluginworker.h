#pragma once

#include "mailnames.h"
#include "smtpsettings.h"

#include <QObject>
#include <QSqlDatabase>
#include <QTimer>

class Mailing;
class MailingPluginClient;
class MailingPluginSmtpClient;
class TarvoDbSettings;

// Sends the mail queue of one database in a thread of its own, over the transport that the
// database's settings choose; reads the settings again on a timer.
class MailingPluginWorker : public QObject
{
    Q_OBJECT
public:
    explicit MailingPluginWorker(QObject *parent = nullptr);
    ~MailingPluginWorker() override;

    quint8 debugLevel = 0;

    void setDB(const QSqlDatabase &db);
    QString connectionName() const { return m_connectionName; }
    bool checkEmails();
    void setTimeInterval(const quint32 &ms);
    void setMailingType(quint8 type);
    void setSmtpSettings(const SmtpSettings &settings);
#ifndef MAIL_MANDRILL
    void setGlobalEmail(const QString &email);
#endif
    quint8 mailingType() const { return m_mailingType; }

public slots:
    void start();
    void loadSettings();

private:
    bool openOwnConnection();
    bool settingsReadable();

    Mailing *mailing = nullptr;
    MailingPluginClient *apiClient = nullptr;
    MailingPluginSmtpClient *smtpClient = nullptr;
    QSqlDatabase source;  // handed in; cloned in the worker's own thread
    QSqlDatabase db;
    QString m_connectionName;
    TarvoDbSettings *settings = nullptr;
    quint32 id;
    quint32 interval = 10000;
    quint8 m_mailingType = 255;
    SmtpSettings smtp;
    QTimer *reloadTimer = nullptr;
#ifndef MAIL_MANDRILL
    QString globalEmail;
#endif
    QList<QMetaObject::Connection> wiring;
};
