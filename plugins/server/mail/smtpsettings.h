/*
 * A plain value for an SMTP account's connection and login that compares member by member and can
 * travel in a QVariant; the Reply-To members, and their share in the comparison, exist unless
 * MAIL_MANDRILL is defined.
 */
#pragma once

#include <QMetaType>
#include <QString>

struct SmtpSettings
{
    QString host;
    quint16 port = 465;
    QString user;
    QString pass;
    int type = 1;    // 0 plain TCP, 1 TLS from the first byte, 2 STARTTLS
    int method = 0;  // 0 PLAIN, 1 LOGIN
#ifndef MAIL_MANDRILL
    bool useReplyTo = false;
    QString globalEmail;
#endif

    bool operator==(const SmtpSettings &o) const
    {
        return host == o.host && port == o.port && user == o.user && pass == o.pass && type == o.type
               && method == o.method
#ifndef MAIL_MANDRILL
               && useReplyTo == o.useReplyTo && globalEmail == o.globalEmail
#endif
            ;
    }
    bool operator!=(const SmtpSettings &o) const { return !(*this == o); }
};
Q_DECLARE_METATYPE(SmtpSettings)
