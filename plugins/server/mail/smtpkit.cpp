#include "smtpkit.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QThread>

namespace {

// Reads and writes wait in slices of at most this long, so that a session gives up at once when
// its thread is asked to stop (the mail then stays pending, as after a network error).
constexpr qint64 kSliceMs = 200;

bool stopRequested()
{
    return QThread::currentThread()->isInterruptionRequested();
}

QByteArray addressHeader(const EmailAddress &a)
{
    if (a.name.isEmpty())
        return "<" + a.address.toUtf8() + ">";
    return MimeMessage::encodeHeader(a.name) + " <" + a.address.toUtf8() + ">";
}

// A parameter value of Content-Type / Content-Disposition: quoted ASCII, or RFC 2231 UTF-8.
QByteArray parameter(const char *name, const QString &value)
{
    bool ascii = true;
    for (QChar c : value)
        if (c.unicode() > 126 || c.unicode() < 32 || c == QLatin1Char('"') || c == QLatin1Char('\\'))
            ascii = false;
    if (ascii)
        return QByteArray("; ") + name + "=\"" + value.toLatin1() + "\"";
    return QByteArray("; ") + name + "*=utf-8''" + value.toUtf8().toPercentEncoding();
}

QByteArray crlf(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 40);
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text.at(i + 1) == '\n')
                ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray base64Lines(const QByteArray &data)
{
    const QByteArray b = data.toBase64();
    QByteArray out;
    for (int i = 0; i < b.size(); i += 76)
        out += b.mid(i, 76) + "\r\n";
    return out;
}

} // namespace

bool MimeMessage::hasLineBreak(const QString &value)
{
    return value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')) || value.contains(QChar(0));
}

QByteArray MimeMessage::encodeHeader(const QString &value)
{
    bool ascii = true;
    for (QChar c : value)
        if (c.unicode() > 126 || (c.unicode() < 32 && c != QLatin1Char('\t')))
            ascii = false;
    if (ascii)
        return value.toLatin1();
    // Encoded words of at most 75 characters, split between characters, not inside one.
    QByteArray out;
    QByteArray chunk;
    auto flush = [&]() {
        if (chunk.isEmpty())
            return;
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?utf-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (int i = 0; i < value.size(); ++i) {
        QString ch = value.mid(i, 1);
        if (value.at(i).isHighSurrogate() && i + 1 < value.size())
            ch = value.mid(i++, 2);
        const QByteArray bytes = ch.toUtf8();
        if (((chunk.size() + bytes.size() + 2) / 3) * 4 > 60)
            flush();
        chunk += bytes;
    }
    flush();
    return out;
}

bool MimeMessage::headersAreSafe() const
{
    QList<EmailAddress> all = m_to;
    all << m_sender << m_replyTo;
    for (const EmailAddress &a : all)
        if (hasLineBreak(a.address) || hasLineBreak(a.name))
            return false;
    if (hasLineBreak(m_subject))
        return false;
    for (const MimeAttachment &a : m_attachments)
        if (hasLineBreak(a.fileName) || hasLineBreak(a.contentType))
            return false;
    return true;
}

QByteArray MimeMessage::toBytes() const
{
    const QByteArray boundary = "=_tarvo_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    QByteArray h;
    h += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    h += "From: " + addressHeader(m_sender) + "\r\n";
    QList<QByteArray> to;
    for (const EmailAddress &a : m_to)
        to << addressHeader(a);
    h += "To: " + to.join(",\r\n ") + "\r\n";
    if (!m_replyTo.address.isEmpty())
        h += "Reply-To: " + addressHeader(m_replyTo) + "\r\n";
    h += "Subject: " + encodeHeader(m_subject) + "\r\n";
    h += "MIME-Version: 1.0\r\n";
    h += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";

    h += "--" + boundary + "\r\n";
    h += "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n";
    // The line break before a boundary belongs to the boundary: the text keeps its own last one.
    h += crlf(m_text.text.toUtf8()) + "\r\n";
    for (const MimeAttachment &a : m_attachments) {
        h += "--" + boundary + "\r\n";
        h += "Content-Type: " + a.contentType.toLatin1() + parameter("name", a.fileName) + "\r\n";
        h += "Content-Disposition: attachment" + parameter("filename", a.fileName) + "\r\n";
        h += "Content-Transfer-Encoding: base64\r\n\r\n";
        h += base64Lines(a.content);
    }
    h += "--" + boundary + "--\r\n";
    return h;
}

SmtpClient::SmtpClient(const QString &host, quint16 port, int connectionType, QObject *parent)
    : QObject(parent), m_host(host), m_port(port), m_type(connectionType)
{
}

SmtpClient::~SmtpClient()
{
    m_socket.abort();
}

QByteArray SmtpClient::dotStuff(const QByteArray &data)
{
    QByteArray out;
    out.reserve(data.size() + 64);
    bool lineStart = true;
    for (char c : data) {
        if (lineStart && c == '.')
            out += '.';
        out += c;
        lineStart = c == '\n';
    }
    return out;
}

bool SmtpClient::readResponse()
{
    // A reply is one or more lines "ddd-text" ending with "ddd text".
    QDeadlineTimer deadline(responseTimeout);
    m_responseText.clear();
    m_responseCode = 0;
    for (;;) {
        while (!m_socket.canReadLine()) {
            if (m_socket.state() != QAbstractSocket::ConnectedState || deadline.hasExpired() || stopRequested()) {
                fail(ResponseTimeoutError);
                return false;
            }
            m_socket.waitForReadyRead(int(qMin(deadline.remainingTime(), kSliceMs)));
        }
        const QByteArray line = m_socket.readLine().trimmed();
        m_responseText += QString::fromUtf8(line) + QLatin1Char('\n');
        if (line.size() < 3)
            continue;
        if (line.size() == 3 || line.at(3) == ' ') {
            m_responseCode = line.left(3).toInt();
            m_responseText = m_responseText.trimmed();
            return true;
        }
    }
}

bool SmtpClient::write(const QByteArray &data)
{
    m_socket.write(data);
    QDeadlineTimer deadline(sendTimeout);
    while (m_socket.bytesToWrite() > 0) {
        if (m_socket.state() != QAbstractSocket::ConnectedState || deadline.hasExpired() || stopRequested()) {
            fail(SendDataTimeoutError);
            return false;
        }
        m_socket.waitForBytesWritten(int(qMin(deadline.remainingTime(), kSliceMs)));
    }
    return true;
}

bool SmtpClient::command(const QByteArray &line, int expected, int alternative)
{
    if (!write(line + "\r\n") || !readResponse())
        return false;
    if (m_responseCode == expected || (alternative && m_responseCode == alternative))
        return true;
    if (m_responseCode >= 400 && m_responseCode < 500)
        fail(ServerError);
    else if (m_responseCode >= 500 && m_responseCode < 600)
        fail(ClientError);
    return false;
}

bool SmtpClient::ehlo()
{
    return command("EHLO localhost", 250);
}

bool SmtpClient::connectToHost()
{
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    if (!m_ca.isEmpty())
        conf.addCaCertificates(m_ca);
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_socket.setSslConfiguration(conf);
    if (m_type == SslConnection) {
        m_socket.connectToHostEncrypted(m_host, m_port);
        if (!m_socket.waitForEncrypted(connectionTimeout)) {
            fail(ConnectionTimeoutError);
            return false;
        }
    } else {
        m_socket.connectToHost(m_host, m_port);
        if (!m_socket.waitForConnected(connectionTimeout)) {
            fail(ConnectionTimeoutError);
            return false;
        }
    }
    if (!readResponse())
        return false;
    if (m_responseCode != 220) {
        fail(m_responseCode >= 500 ? ClientError : ServerError);
        return false;
    }
    if (!ehlo())
        return false;
    if (m_type == TlsConnection) {
        if (!command("STARTTLS", 220))
            return false;
        m_socket.startClientEncryption();
        if (!m_socket.waitForEncrypted(connectionTimeout)) {
            fail(ConnectionTimeoutError);
            return false;
        }
        if (!ehlo())
            return false;
    }
    return true;
}

bool SmtpClient::login()
{
    bool ok = false;
    if (m_method == AuthPlain) {
        const QByteArray token = (QByteArray(1, '\0') + m_user.toUtf8() + QByteArray(1, '\0') + m_password.toUtf8()).toBase64();
        ok = write("AUTH PLAIN " + token + "\r\n") && readResponse() && m_responseCode == 235;
    } else if (m_method == AuthLogin) {
        ok = write("AUTH LOGIN\r\n") && readResponse() && m_responseCode == 334
             && write(m_user.toUtf8().toBase64() + "\r\n") && readResponse() && m_responseCode == 334
             && write(m_password.toUtf8().toBase64() + "\r\n") && readResponse() && m_responseCode == 235;
    }
    if (!ok && m_responseCode >= 400)
        fail(AuthenticationFailedError);
    return ok;
}

bool SmtpClient::sendMail(const MimeMessage &message)
{
    if (!command("MAIL FROM:<" + message.sender().address.toUtf8() + ">", 250))
        return false;
    for (const EmailAddress &to : message.recipients())
        if (!command("RCPT TO:<" + to.address.toUtf8() + ">", 250, 251))
            return false;
    if (!command("DATA", 354))
        return false;
    return command(dotStuff(message.toBytes()) + ".", 250);
}

void SmtpClient::quit()
{
    if (m_socket.state() == QAbstractSocket::ConnectedState) {
        // Errors of the farewell are not the session's outcome.
        const QSignalBlocker quiet(this);
        command("QUIT", 221);
    }
    m_socket.disconnectFromHost();
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.waitForDisconnected(1000);
}
