#pragma once

#include <QByteArray>
#include <QString>
#include <QtPlugin>

// A mail transport. The outcome of each call comes through the transport's signal
// sentDone(uint mid, QString status, QString apiID) with one of the status words "sent",
// "queued", "rejected", "bad", "invalid", "error" or "neterror".
class MailInterface
{
public:
    virtual ~MailInterface() = default;
    virtual bool sendMail(uint mid, QString from, QString to, QString subject, QByteArray body, QByteArray mailData) = 0;
    virtual void checkMail(uint mid, QString id) {}
};

Q_DECLARE_INTERFACE(MailInterface, "MailInterface")
