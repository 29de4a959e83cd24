#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslSocket>
#include <QString>

// A minimal blocking SMTP client and MIME message for one message per session.

struct EmailAddress
{
    EmailAddress(const QString &address = QString(), const QString &name = QString()) : address(address), name(name) {}
    QString address;
    QString name;
};

// A text part: text/plain, charset utf-8, 8-bit transfer encoding.
struct MimeText
{
    QString text;
};

// An attachment part: Base64, application/octet-stream unless set, disposition attachment.
struct MimeAttachment
{
    MimeAttachment(const QByteArray &content, const QString &fileName) : content(content), fileName(fileName) {}
    QByteArray content;
    QString fileName;
    QString contentType = QStringLiteral("application/octet-stream");
};

// multipart/mixed with the text first and then the attachments.
class MimeMessage
{
public:
    void setSender(const EmailAddress &a) { m_sender = a; }
    void setReplyTo(const EmailAddress &a) { m_replyTo = a; }
    void addTo(const EmailAddress &a) { m_to << a; }
    void setSubject(const QString &s) { m_subject = s; }
    void setText(const MimeText &t) { m_text = t; }
    void addAttachment(const MimeAttachment &a) { m_attachments << a; }

    EmailAddress sender() const { return m_sender; }
    QList<EmailAddress> recipients() const { return m_to; }
    // Header fields and parts with CR LF line ends, before dot-stuffing.
    QByteArray toBytes() const;
    // True when no header value (address, name, subject, attachment name or type) holds CR, LF
    // or NUL: such a value would start a header of its own.
    bool headersAreSafe() const;

    // "=?utf-8?B?...?=" words for a value that is not plain ASCII; the value itself otherwise.
    static QByteArray encodeHeader(const QString &value);
    static bool hasLineBreak(const QString &value);

private:
    EmailAddress m_sender, m_replyTo;
    QList<EmailAddress> m_to;
    QString m_subject;
    MimeText m_text;
    QList<MimeAttachment> m_attachments;
};

class SmtpClient : public QObject
{
    Q_OBJECT
public:
    enum ConnectionType { TcpConnection = 0, SslConnection = 1, TlsConnection = 2 };
    enum AuthMethod { AuthPlain = 0, AuthLogin = 1 };
    enum SmtpError {
        ConnectionTimeoutError = 0,
        ResponseTimeoutError = 1,
        SendDataTimeoutError = 2,
        AuthenticationFailedError = 3,
        ServerError = 4,
        ClientError = 5
    };
    Q_ENUM(SmtpError)

    SmtpClient(const QString &host, quint16 port, int connectionType, QObject *parent = nullptr);
    ~SmtpClient() override;

    void setUser(const QString &user) { m_user = user; }
    void setPassword(const QString &password) { m_password = password; }
    void setAuthMethod(int method) { m_method = method; }
    void setCaCertificates(const QList<QSslCertificate> &certificates) { m_ca = certificates; }

    int connectionTimeout = 5000;
    int responseTimeout = 5000;
    int sendTimeout = 60000;

    bool connectToHost();
    bool login();
    bool sendMail(const MimeMessage &message);
    void quit();
    QString responseText() const { return m_responseText; }
    int responseCode() const { return m_responseCode; }

    static QByteArray dotStuff(const QByteArray &data);

signals:
    void smtpError(SmtpClient::SmtpError e);

private:
    bool readResponse();
    bool command(const QByteArray &line, int expected, int alternative = 0);
    bool write(const QByteArray &data);
    void fail(SmtpError e) { emit smtpError(e); }
    bool ehlo();

    QString m_host;
    quint16 m_port;
    int m_type;
    QString m_user, m_password;
    int m_method = AuthPlain;
    QList<QSslCertificate> m_ca;
    QSslSocket m_socket;
    QString m_responseText;
    int m_responseCode = 0;
};
