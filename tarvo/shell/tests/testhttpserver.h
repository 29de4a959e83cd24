/*
 * Gives tests a local HTTP or TLS server, the certificates for it, and a reader for multipart
 * bodies. A new connection is queued by the inner server class, picked up by accept(), and its
 * bytes are gathered per socket until one request is complete; then the request is recorded,
 * answered, and announced by a signal. For TLS, make() has to succeed before trust() and
 * enableTls() can use its files. Replies are looked up when a request completes, so they must be
 * set before the client sends it.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A test certificate authority and a server certificate for 127.0.0.1 and localhost, made with
// the openssl program in `dir`. trust() adds the authority to the process's default TLS
// configuration, so clients verify the server as they would a real one.
struct TestCertificates
{
    QString caCert, serverCert, serverKey, otherCert, otherKey;

    bool make(const QString &dir)
    {
        // Succeeds when the program ends within 60 seconds with exit code 0. It runs inside `dir`,
        // so the plain file names in the arguments below refer to files there.
        auto run = [&dir](const QStringList &args) {
            QProcess p;
            p.setWorkingDirectory(dir);
            p.start(QStringLiteral("openssl"), args);
            return p.waitForFinished(60000) && p.exitCode() == 0;
        };
        const QString ext = dir + QStringLiteral("/san.ext");
        QFile f(ext);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write("subjectAltName=DNS:localhost,IP:127.0.0.1\n");
        f.close();
        caCert = dir + QStringLiteral("/ca.pem");
        serverCert = dir + QStringLiteral("/server.pem");
        serverKey = dir + QStringLiteral("/server.key");
        otherCert = dir + QStringLiteral("/other.pem");
        otherKey = dir + QStringLiteral("/other.key");
        // The order matters: signing server.csr needs ca.pem and ca.key from the first command.
        // The chain stops at the first command that fails, and make() then returns false.
        return run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
                    "-subj", "/CN=Tarvo Test CA"})
            && run({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=localhost"})
            && run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-out",
                    "server.pem", "-days", "2", "-extfile", "san.ext"})
            // Self-signed and known to nobody: a server with it is not to be trusted.
            && run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "other.key", "-out", "other.pem", "-days", "2",
                    "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1"});
    }

    void trust() const
    {
        // The default configuration belongs to the whole process, so this also affects TLS sockets
        // created later by code outside the test.
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.addCaCertificates(QSslCertificate::fromPath(caCert));
        QSslConfiguration::setDefaultConfiguration(config);
    }
};

// A local HTTP server for tests: records every request and answers with the reply set for its
// path (200 with an empty body when none is set). One request per connection.
class TestHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QUrl url;
        QHash<QByteArray, QByteArray> headers; // lower-case names
        QByteArray body;
    };
    struct Reply
    {
        int status = 200;
        QByteArray body;
    };

    explicit TestHttpServer(QObject *parent = nullptr) : QObject(parent)
    {
        connect(&m_server, &QTcpServer::newConnection, this, &TestHttpServer::accept);
        // Port 0 lets the system choose a free port, so tests running side by side do not collide;
        // clients ask port() for it.
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    // From now on every connection speaks TLS with this certificate and key.
    bool enableTls(const QString &certFile, const QString &keyFile)
    {
        const QList<QSslCertificate> certs = QSslCertificate::fromPath(certFile);
        QFile key(keyFile);
        if (certs.isEmpty() || !key.open(QIODevice::ReadOnly))
            return false;
        m_server.certificate = certs.first();
        m_server.key = QSslKey(&key, QSsl::Rsa);
        // A key that cannot be parsed is null; tls then becomes false and the caller gets false.
        m_server.tls = !m_server.key.isNull();
        return m_server.tls;
    }

    quint16 port() const { return m_server.serverPort(); }
    // Setting a reply again for the same path replaces the earlier one.
    void setReply(const QString &path, int status, const QByteArray &body) { m_replies.insert(path, Reply{status, body}); }

    QList<Request> requests;

Q_SIGNALS:
    void requestReceived();

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        // A request may arrive in several pieces, so the bytes collect here and every readyRead
        // starts the parse again from the beginning.
        buffer += socket->readAll();
        const int end = int(buffer.indexOf("\r\n\r\n"));
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        Request request;
        // "GET /a?x=1 HTTP/1.1" gives the method "GET" and the URL "/a?x=1". value() yields an
        // empty array where a part is absent.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.url = QUrl(QString::fromLatin1(first.value(1)));
        for (int i = 1; i < lines.size(); ++i) {
            // Splits at the first colon, so "Host: localhost:80" keeps "localhost:80" as its
            // value. Lines without a name before the colon are skipped.
            const int colon = int(lines.at(i).indexOf(':'));
            if (colon > 0)
                request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
        }
        // Without a content-length header this is 0, and the request counts as complete after its
        // headers.
        const int length = request.headers.value("content-length").toInt();
        // The 4 is the blank line's "\r\n\r\n". With end 50 and length 10 the request needs 64
        // bytes.
        if (buffer.size() < end + 4 + length)
            return;
        // The body is copied out first, because `buffer` refers to the hash entry that the next
        // line removes.
        request.body = buffer.mid(end + 4, length);
        m_buffers.remove(socket);
        requests << request;
        // The lookup uses the path alone, so "/a?x=1" gets the reply set for "/a".
        const Reply reply = m_replies.value(request.url.path());
        QByteArray answer = "HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\nContent-Type: text/plain\r\n"
            + "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
        socket->write(answer);
        // The socket closes after the pending answer has been written.
        socket->disconnectFromHost();
        // Emitted after the append, so a slot can already read this request as the last of
        // `requests`.
        emit requestReceived();
    }

    class Server : public QTcpServer
    {
    public:
        bool tls = false;
        QSslCertificate certificate;
        QSslKey key;

    protected:
        void incomingConnection(qintptr descriptor) override
        {
            if (!tls) {
                QTcpServer::incomingConnection(descriptor);
                return;
            }
            auto *socket = new QSslSocket(this);
            if (!socket->setSocketDescriptor(descriptor)) {
                delete socket;
                return;
            }
            socket->setLocalCertificate(certificate);
            socket->setPrivateKey(key);
            socket->setPeerVerifyMode(QSslSocket::VerifyNone);
            QObject::connect(socket, &QSslSocket::sslErrors, socket, [socket]() { socket->abort(); });
            // The base class is bypassed for TLS, so the socket has to be queued here for
            // nextPendingConnection() to return it in accept().
            addPendingConnection(socket);
            socket->startServerEncryption();
        }
    };

    Server m_server;
    QHash<QString, Reply> m_replies;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

// The text of the multipart part named `name` in a request body.
inline QByteArray formPart(const QByteArray &body, const QByteArray &name)
{
    // The closing quote keeps a search for "a" from matching a part named "ab".
    const QByteArray marker = "name=\"" + name + "\"";
    const int at = int(body.indexOf(marker));
    if (at < 0)
        return QByteArray();
    const int start = int(body.indexOf("\r\n\r\n", at)) + 4;
    // The part ends before the line break that precedes the next boundary: "\r\n\r\nabc\r\n--"
    // yields "abc".
    const int end = int(body.indexOf("\r\n--", start));
    return body.mid(start, end - start);
}
