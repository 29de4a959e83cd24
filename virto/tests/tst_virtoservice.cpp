// The service program run against the private MariaDB: heartbeat, built-in endpoints, an HTTP
// plug-in, malformed, slow and hostile clients, and a clean stop.
#include "buildstamp.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "virtoprocess.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <sys/resource.h>

class TestVirtoService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void heartbeatIsWritten();
    void builtInEndpoints_data();
    void builtInEndpoints();
    void timeProbeEchoesClientTime();
    void infoPage();
    void infoNamesIpv6ClientsByAddress();
    void dbconnAndJobsPages();
    void descriptorsAreCloseOnExec();
    void diagnosticsOnlyForLocalClients();
    void routesToPlugin();
    void malformedRequests_data();
    void malformedRequests();
    void requestFraming_data();
    void requestFraming();
    void headerBlockLimit_data();
    void headerBlockLimit();
    void splitHeaderAndBody_data();
    void splitHeaderAndBody();
    void slowAndSilentClientsDoNotBlock();
    void slowClientsFromSeveralAddresses();
    void slowAnswerHoldsUpNoOther();
    void hostileClients();
    void clientWarningsAreBounded();
    void stopsCleanly();
    void failedPluginStartEndsServiceWithCode2();
    void commandLine();

private:
    QSqlDatabase db;
    VirtoProcess service;
    quint16 port = 0;
    QString pluginDir;
};

void TestVirtoService::initTestCase()
{
    TARVO_TEST_DATABASE(created, "virto_service");
    db = created;
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    port = VirtoProcess::freePort();
    service.writeFile(QStringLiteral("tarvo.ini"),
                      QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                          .arg(server.port).arg(db.databaseName(), server.user, server.password)
                          .toUtf8());
    service.writeFile(QStringLiteral("virto.ini"),
                      "[global]\ndebugLevel=1\n[Virto]\ninterval=600\n"
                      "[HTTP]\nport=1\nsslProxy=false\nidleTimeout=1\nrequestTimeout=3\n"
                      "maxHeaderSize=8192\nmaxBodySize=100000\nthreads=3\n");
    pluginDir = QFINDTESTDATA("virto-plugins");
    if (pluginDir.isEmpty())
        pluginDir = QCoreApplication::applicationDirPath() + QStringLiteral("/virto-plugins");
    // The first argument, a port number, wins over HTTP/port.
    QVERIFY2(service.start({QString::number(port), QStringLiteral("--no-service")}, pluginDir, port),
             qPrintable(service.log()));
}

void TestVirtoService::cleanupTestCase()
{
    if (service.process().state() != QProcess::NotRunning)
        service.stop();
}

void TestVirtoService::heartbeatIsWritten()
{
    // The first heartbeat is written at start, while the HTTP thread may already answer.
    auto heartbeat = [this] {
        QSqlQuery q(db);
        return q.exec(QStringLiteral("SELECT value FROM vars WHERE name = 'VIRTO.alive'")) && q.next()
                   ? q.value(0).toLongLong() : qint64(0);
    };
    QTRY_VERIFY_WITH_TIMEOUT(heartbeat() > 0, 10000);
    const qint64 alive = heartbeat();
    QVERIFY(qAbs(QDateTime::currentSecsSinceEpoch() - alive) < 120);
    QVERIFY(service.log().contains(QStringLiteral("DB/pass")) == false
            || !service.log().contains(QStringLiteral("built-in default password")));
}

void TestVirtoService::builtInEndpoints_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("expected");
    // Every answer carries its length, so a client need not wait for the close, and says that
    // the connection closes.
    const QByteArray ok = "HTTP/1.1 200 OK\r\nContent-Type: text; charset=\"utf-8\"\r\nContent-Length: 2\r\n"
                          "Connection: close\r\n\r\nOK";
    const QByteArray notFound =
        "HTTP/1.1 404 NotFound\r\nContent-Type: text/html; charset=\"utf-8\"\r\nContent-Length: 220\r\n"
        "Connection: close\r\n\r\n"
        "<html>\n<head>\n<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">\n"
        "<title>Virto - 404 NotFound</title>\n</head>\n<body>\n<h1>Requested page Not Found!</h1>\n"
        "<p></p>\nVirto Core Version: 7.3.0.0\n</body>\n</html>\n";
    const QByteArray badNtph = "HTTP/1.1 400 Bad request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    QTest::newRow("ping") << QByteArray("/ping.html") << ok;
    QTest::newRow("ping below") << QByteArray("/ping.html/x?y=1") << ok;
    QTest::newRow("ping other case") << QByteArray("/PING.HTML") << notFound;
    QTest::newRow("unknown") << QByteArray("/nothing/here") << notFound;
    QTest::newRow("root") << QByteArray("/") << notFound;
    QTest::newRow("ntph alone") << QByteArray("/ntph") << badNtph;
    QTest::newRow("ntph empty") << QByteArray("/ntph/") << badNtph;
    QTest::newRow("ntph zero") << QByteArray("/ntph/0") << badNtph;
    QTest::newRow("ntph negative") << QByteArray("/ntph/-5") << badNtph;
    QTest::newRow("ntph text") << QByteArray("/ntph/abc") << badNtph;
    QTest::newRow("job api without credential")
        << QByteArray("/attcal/get/5")
        << QByteArray("HTTP/1.1 401 Unauthorized\r\nContent-Type: application/json; charset=\"utf-8\"\r\n"
                      "Content-Length: 32\r\nConnection: close\r\n\r\n{\"err\":401,\"res\":\"Unauthorized\"}");
}

void TestVirtoService::builtInEndpoints()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, expected);
    QCOMPARE(VirtoProcess::get(port, path), expected);
}

void TestVirtoService::timeProbeEchoesClientTime()
{
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const QByteArray answer = VirtoProcess::get(port, "/ntph/1234567");
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    const int head = answer.indexOf("\r\n\r\n") + 4;
    QVERIFY2(answer.startsWith("HTTP/1.1 200 OK\r\nContent-Length: ") && answer.mid(head).startsWith("NTPH:1234567:"),
             answer.constData());
    QCOMPARE(answer.mid(head).size(), answer.mid(33, answer.indexOf("\r\n", 33) - 33).toInt());
    const QList<QByteArray> parts = answer.mid(head).split(':');
    QCOMPARE(parts.size(), 4);
    const qint64 received = parts.at(2).toLongLong();
    const qint64 sent = parts.at(3).toLongLong();
    QVERIFY(received >= before - 5 && received <= sent && sent <= after + 5);
}

void TestVirtoService::infoPage()
{
    const QByteArray page = VirtoProcess::get(port, "/info?x=1");
    QVERIFY2(page.startsWith("HTTP/1.1 200 OK\r\nContent-Length: "), page.constData());
    QVERIFY2(page.contains("\r\n\r\n<html><body><h1>Virto HTTP server</h1>\n"
                           "Virto Core Version: 7.3.0.0\n<h2>Info</h2>\r\n"), page.constData());
    for (const char *line : {"Plugins HTTP: <b>VirtoTestHttpPlugin 1.2.3</b><br />\n",
                             "Threads - current: <b>3</b><br />\n", "Threads - max: <b>3</b><br />\n", "Workers - busy: <b>0 / 0</b><br />\n",
                             "Workers - max: <b>5</b><br />\n", "<br /><b>Connected clients:</b>\r\n<ol>\r\n",
                             "] 127.0.0.1</li>\r\n"})
        QVERIFY2(page.contains(line), line);
    QVERIFY(page.contains("MySQL processes: <b>"));
    QVERIFY(page.endsWith("</ol>\r\n</body></html>\r\n"));
    // Entries come in key order.
    QVERIFY(page.indexOf("Connections:") < page.indexOf("Database connections:"));
    QVERIFY(page.indexOf("Database connections:") < page.indexOf("Jobs - current:"));
    // No secrets of the configuration reach the page.
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    QVERIFY(!page.contains(server.password.toUtf8()));
}

// An IPv6 client is listed by its address, not by the group its connections are counted in.
void TestVirtoService::infoNamesIpv6ClientsByAddress()
{
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    VirtoProcess any;
    const quint16 anyPort = VirtoProcess::freePort();
    any.writeFile(QStringLiteral("tarvo.ini"),
                  QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                      .arg(server.port).arg(db.databaseName(), server.user, server.password)
                      .toUtf8());
    any.writeFile(QStringLiteral("virto.ini"),
                  QStringLiteral("[global]\ndebugLevel=0\n[Virto]\ninterval=0\n"
                                 "[HTTP]\nport=%1\nsslProxy=false\nlistenAny=true\n").arg(anyPort).toUtf8());
    QVERIFY2(any.start({QStringLiteral("--no-service")}, QStringLiteral("/nonexistent"), anyPort),
             qPrintable(any.log()));
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHostIPv6, anyPort);
    QVERIFY(s.waitForConnected(3000));
    s.write("GET /info HTTP/1.1\r\nHost: localhost\r\n\r\n");
    const QByteArray page = VirtoProcess::readToEnd(s, 5000);
    QVERIFY2(page.contains("] ::1</li>\r\n") && !page.contains("/64"), page.constData());
    QVERIFY(any.stop());
}

void TestVirtoService::dbconnAndJobsPages()
{
    const QByteArray dbconn = VirtoProcess::get(port, "/dbconn");
    QVERIFY2(dbconn.startsWith("HTTP/1.1 200 OK\r\nContent-Length: "), dbconn.constData());
    QVERIFY2(dbconn.contains("\r\n\r\n<html><body><h2>Database connections ["), dbconn.constData());
    QVERIFY(dbconn.contains("<li>VIRTO.TARVODB</li>\r\n"));
    QVERIFY(dbconn.contains(QStringLiteral("<li>VIRTO.%1.Alive</li>\r\n").arg(db.databaseName()).toUtf8()));
    QVERIFY(dbconn.endsWith("</ol>\r\n</body></html>\r\n"));
    const QByteArray jobs = VirtoProcess::get(port, "/jobs");
    // No job yet: the heading only.
    QCOMPARE(jobs.mid(jobs.indexOf("\r\n\r\n")), QByteArray("\r\n\r\n<html><body><h1>Virto HTTP server</h1>\n"
                                                            "Virto Core Version: 7.3.0.0\n<h2>Jobs</h2>\r\n</body></html>\r\n"));
}

// No program the service starts (the gateway, a dump) inherits its sockets or files: its database
// connections, listening socket and log files are all close-on-exec.
void TestVirtoService::descriptorsAreCloseOnExec()
{
    QVERIFY(VirtoProcess::get(port, "/dbconn").contains("<li>VIRTO.TARVODB</li>"));
    const QString dir = QStringLiteral("/proc/%1/fdinfo").arg(service.process().processId());
    QStringList inherited;
    int sockets = 0;
    for (const QString &fd : QDir(dir).entryList(QDir::Files)) {
        if (fd.toInt() <= 2)
            continue;
        QFile info(dir + QLatin1Char('/') + fd);
        if (!info.open(QIODevice::ReadOnly))
            continue; // closed meanwhile
        const QByteArray text = info.readAll();
        const int at = text.indexOf("flags:");
        const quint32 flags = text.mid(at + 6, text.indexOf('\n', at) - at - 6).trimmed().toUInt(nullptr, 8);
        const QString target = QFile::symLinkTarget(QStringLiteral("/proc/%1/fd/%2").arg(service.process().processId()).arg(fd));
        if (target.contains(QLatin1String("socket:")))
            ++sockets;
        if (!(flags & 02000000))
            inherited << fd + QLatin1Char(' ') + target;
    }
    // The listening socket, its copies in the HTTP workers and the database connections.
    QVERIFY(sockets >= 5);
    QVERIFY2(inherited.isEmpty(), qPrintable(inherited.join(QStringLiteral("; "))));
}

void TestVirtoService::diagnosticsOnlyForLocalClients()
{
    // A request relayed by the gateway carries the client's address in a forwarding header.
    for (const char *path : {"/info", "/dbconn", "/jobs"}) {
        const QByteArray answer = VirtoProcess::get(port, path, "X-Forwarded-For: 203.0.113.9\r\n");
        QVERIFY2(answer.startsWith("HTTP/1.1 403 Forbidden\r\n"), path);
        // The TLS gateway names no client, only its own side.
        const QByteArray relayed = VirtoProcess::get(port, path, "X-Forwarded-Proto: https\r\nX-Forwarded-Port: 8443\r\n");
        QVERIFY2(relayed.startsWith("HTTP/1.1 403 Forbidden\r\n"), path);
    }
    QVERIFY(VirtoProcess::get(port, "/ping.html", "X-Real-IP: 203.0.113.9\r\n").endsWith("OK"));
    // Straight from a loopback address, with a made-up gateway key: no relay, so the plug-in
    // hears of no other address, scheme or host, and the key and the claimed addresses are not
    // passed on.
    const QByteArray claimed = VirtoProcess::get(port, "/virtotest",
                                                 "X-Real-IP: 203.0.113.9\r\nX-Forwarded-For: 203.0.113.9\r\n"
                                                 "X-Virto-Gateway: " + QByteArray(64, 'a') + "\r\nX-Forwarded-Proto: https\r\n"
                                                 "X-Forwarded-Host: evil.example\r\nX-Forwarded-Addr: 203.0.113.9\r\n"
                                                 "x-forwarded-port: 8443\r\nForwarded: proto=https;host=evil.example\r\n");
    QVERIFY2(claimed.contains("\nheaders=3\n") && claimed.contains("\nclient=\nforwarded=\n"), claimed.constData());
}

void TestVirtoService::routesToPlugin()
{
    const QByteArray get = VirtoProcess::get(port, "/virtotest/a/b?q=1");
    QVERIFY2(get.startsWith("HTTP/1.1 200 OK\r\n"), get.constData());
    QVERIFY(get.contains("method=GET\npath=/virtotest/a/b\nquery=q=1\nheaders=3\nlast=0d0a\n"
                         "debug=1\nmanager=yes\n"));
    const QByteArray post = VirtoProcess::exchange(
        port, "POST /virtotest HTTP/1.1\r\nContent-Length: 2\r\n\r\n\xfb\xff");
    QVERIFY2(post.contains("method=POST\npath=/virtotest\n"), post.constData());
    QVERIFY(post.endsWith("body=-_8@"));
    // A plug-in's notification reaches the service object in the main thread.
    QVERIFY(VirtoProcess::get(port, "/virtotest/record").startsWith("HTTP/1.1 200 OK\r\n"));
    QTRY_VERIFY_WITH_TIMEOUT(service.log().contains(
        QStringLiteral("Virto::slotRecordCreated() table: \"inters_data\"  ID: 4242")), 5000);
}

void TestVirtoService::malformedRequests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("expected"); // start of the answer; empty: closed without one
    QTest::newRow("one word") << QByteArray("GET\r\n\r\n") << QByteArray("HTTP/1.1 400 Bad Request\r\n");
    QTest::newRow("no method") << QByteArray(" /ping.html HTTP/1.1\r\n\r\n")
                               << QByteArray("HTTP/1.1 405 Method Not Allowed\r\n");
    QTest::newRow("HEAD") << QByteArray("HEAD /ping.html HTTP/1.1\r\n\r\n")
                          << QByteArray("HTTP/1.1 405 Method Not Allowed\r\n");
    QTest::newRow("lower case") << QByteArray("get /ping.html HTTP/1.1\r\n\r\n")
                                << QByteArray("HTTP/1.1 405 Method Not Allowed\r\n");
    QTest::newRow("huge length")
        << QByteArray("POST /virtotest HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\nabc")
        << QByteArray("HTTP/1.1 413 Payload Too Large\r\n");
    QTest::newRow("huge body sent anyway")
        << QByteArray("POST /virtotest HTTP/1.1\r\nContent-Length: 400000\r\n\r\n") + QByteArray(400000, 'x')
        << QByteArray("HTTP/1.1 413 Payload Too Large\r\n");
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe\x01\r\n\r\n", 8)
                                    << QByteArray("HTTP/1.1 400 Bad Request\r\n");
    QTest::newRow("endless header line") << QByteArray(20000, 'A')
                                         << QByteArray("HTTP/1.1 431 Request Header Fields Too Large\r\n");
    QTest::newRow("conflicting lengths")
        << QByteArray("POST /virtotest HTTP/1.1\r\nContent-Length: 3\r\ncontent-length: 5\r\n\r\nabcde")
        << QByteArray("HTTP/1.1 400 Bad Request\r\n");
    QTest::newRow("length given twice alike")
        << QByteArray("POST /virtotest HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 3\r\n\r\nabc")
        << QByteArray("HTTP/1.1 200 OK\r\n");
    QTest::newRow("length named inside another header")
        << QByteArray("POST /virtotest HTTP/1.1\r\nX-Note: content-length: 9\r\nContent-Length: 3\r\n\r\nabc")
        << QByteArray("HTTP/1.1 200 OK\r\n");
    // A page without a body reads what is announced within the body limit, and refuses more.
    QTest::newRow("body to a page without one")
        << QByteArray("POST /ping.html HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\nabc")
        << QByteArray("HTTP/1.1 413 Payload Too Large\r\n");
    // A sign is no digit; a server that reads no chunks refuses a request framed both ways.
    QTest::newRow("length +5") << QByteArray("POST /virtotest HTTP/1.1\r\nContent-Length: +5\r\n\r\nhello")
                               << QByteArray("HTTP/1.1 400 Bad Request\r\n");
    QTest::newRow("GET length +0") << QByteArray("GET /ping.html HTTP/1.1\r\nContent-Length: +0\r\n\r\n")
                                   << QByteArray("HTTP/1.1 400 Bad Request\r\n");
    QTest::newRow("chunked and length")
        << QByteArray("POST /virtotest HTTP/1.1\r\nTransfer-Encoding: chunked\r\nContent-Length: 3\r\n\r\n"
                      "3\r\nabc\r\n0\r\n\r\n")
        << QByteArray("HTTP/1.1 400 Bad Request\r\n");
    QTest::newRow("length and chunked")
        << QByteArray("POST /ping.html HTTP/1.1\r\nContent-Length: 3\r\ntransfer-encoding : chunked\r\n\r\nabc")
        << QByteArray("HTTP/1.1 400 Bad Request\r\n");
    QTest::newRow("body never taken as request")
        << QByteArray("POST /virtotest HTTP/1.1\r\nContent-Length: 3\r\n\r\nabcGET /ping.html HTTP/1.1\r\n\r\n")
        << QByteArray("HTTP/1.1 200 OK\r\n");
}

// A client sending malformed requests without end cannot fill the log: the warnings about
// clients are bounded to 60 a minute, and each request is still answered.
void TestVirtoService::clientWarningsAreBounded()
{
    const auto warnings = [this] { return int(service.log().count(QStringLiteral("Invalid HTTP Request from"))); };
    // Every connection is logged at this debug level: the burst is in the log when its 150 are.
    const auto taken = [this] { return int(service.log().count(QStringLiteral("HttpServer::acceptConnection("))); };
    const int before = warnings();
    const int connections = taken();
    for (int i = 0; i < 150; ++i)
        QVERIFY(VirtoProcess::exchange(port, "GET\r\n\r\n").startsWith("HTTP/1.1 400 Bad Request\r\n"));
    QTRY_VERIFY_WITH_TIMEOUT(taken() >= connections + 150, 10000);
    QVERIFY2(warnings() - before <= 60, qPrintable(QString::number(warnings() - before)));
    QVERIFY(VirtoProcess::get(port, "/ping.html").endsWith("\r\n\r\nOK"));
}

void TestVirtoService::malformedRequests()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, expected);
    const QByteArray answer = VirtoProcess::exchange(port, request);
    QVERIFY2(answer.startsWith(expected), answer.left(200).constData());
    if (QByteArray(QTest::currentDataTag()) == "body never taken as request")
        QVERIFY2(answer.endsWith("body=YWJj"), answer.constData());
    // The server keeps answering others.
    QVERIFY(VirtoProcess::get(port, "/ping.html").endsWith("\r\n\r\nOK"));
}

// Every route reads a request as its length frames it, whether it takes the body (the plug-in)
// or not (the liveness page): a body without a usable length is refused, a declared one is read
// whole before the answer, and one over the limit is refused even while the client goes on
// sending (the answer arrives, not a reset).
void TestVirtoService::requestFraming_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("expected"); // start of the answer
    QTest::addColumn<QByteArray>("ending");   // end of the answer; empty: not checked
    const QByteArray lengthRequired = "HTTP/1.1 411 Content-Length Required\r\n";
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    for (const QByteArray &route : {QByteArray("/virtotest"), QByteArray("/ping.html")}) {
        const bool takesBody = route == "/virtotest";
        const auto row = [&route](const char *name, const QByteArray &head, const QByteArray &body,
                                  const QByteArray &expected, const QByteArray &ending = QByteArray()) {
            const int space = int(head.indexOf(' '));
            QTest::newRow((route + ": " + name).constData())
                << head.left(space) + ' ' + route + " HTTP/1.1\r\n" + head.mid(space + 1) + "\r\n" + body
                << expected << ending;
        };
        row("POST body, no length", "POST ", "hello", lengthRequired);
        row("PUT body, no length", "PUT ", "hello", lengthRequired);
        row("length abc", "POST Content-Length: abc\r\n", "hello", lengthRequired);
        row("length 5, 100", "POST Content-Length: 5, 100\r\n", "hello", lengthRequired);
        row("length empty", "PUT Content-Length:\r\n", "hello", lengthRequired);
        row("length abc, no body", "POST Content-Length: abc\r\n", "", lengthRequired);
        row("length negative", "POST Content-Length: -5\r\n", "hello", lengthRequired);
        row("GET length abc", "GET Content-Length: abc\r\n", "", "HTTP/1.1 400 Bad Request\r\n");
        row("POST without body or length", "POST ", "", ok);
        row("POST length 5", "POST Content-Length: 5\r\n", "hello", ok, takesBody ? "body=aGVsbG8@" : "\r\n\r\nOK");
        row("DELETE length 3", "DELETE Content-Length: 3\r\n", "abc", ok, takesBody ? "body=YWJj" : "\r\n\r\nOK");
        row("length over the limit", "POST Content-Length: 100001\r\n", "abc", "HTTP/1.1 413 Payload Too Large\r\n");
        row("body over the limit sent anyway", "PUT Content-Length: 400000\r\n", QByteArray(400000, 'x'),
            "HTTP/1.1 413 Payload Too Large\r\n");
    }
}

void TestVirtoService::requestFraming()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, expected);
    QFETCH(QByteArray, ending);
    const QByteArray answer = VirtoProcess::exchange(port, request);
    QVERIFY2(answer.startsWith(expected), answer.left(300).constData());
    QVERIFY2(ending.isEmpty() || answer.endsWith(ending), answer.left(300).constData());
    QVERIFY2(answer.contains("\r\nContent-Length: ") && answer.contains("\r\nConnection: close\r\n"),
             answer.left(300).constData());
}

// The header block's limit (maxHeaderSize, 8 KiB in this service's settings; blank line
// included) holds whether the block comes in one write or in several.
void TestVirtoService::headerBlockLimit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("firstWrite"); // bytes of the first write; 0: all in one
    QTest::addColumn<QByteArray>("expected");
    const int limit = 8192;
    const QByteArray ok = "HTTP/1.1 200 OK\r\n", tooLarge = "HTTP/1.1 431 Request Header Fields Too Large\r\n";
    QTest::newRow("at the limit, one write") << limit << 0 << ok;
    QTest::newRow("one byte over, one write") << limit + 1 << 0 << tooLarge;
    QTest::newRow("twice the limit, one write") << 2 * limit << 0 << tooLarge;
    QTest::newRow("just over, rest with the blank line") << limit + 100 << limit - 1000 << tooLarge;
    QTest::newRow("at the limit, two writes") << limit << limit - 1000 << ok;
}

void TestVirtoService::headerBlockLimit()
{
    QFETCH(int, size);
    QFETCH(int, firstWrite);
    QFETCH(QByteArray, expected);
    QByteArray block = "GET /ping.html HTTP/1.1\r\n";
    // Lines "X:aaa...\r\n" of at most 1004 bytes fill it up to the blank line.
    for (int rest = size - block.size() - 2; rest > 0;) {
        const int n = rest <= 1004 ? rest : (rest - 1004 >= 4 ? 1004 : rest - 4);
        block += "X:" + QByteArray(n - 4, 'a') + "\r\n";
        rest -= n;
    }
    block += "\r\n";
    QCOMPARE(block.size(), size);
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(s.waitForConnected(3000));
    if (firstWrite) {
        s.write(block.left(firstWrite));
        QVERIFY(s.waitForBytesWritten(3000));
    }
    s.write(block.mid(firstWrite));
    s.waitForBytesWritten(3000);
    const QByteArray answer = VirtoProcess::readToEnd(s, 10000);
    QVERIFY2(answer.startsWith(expected), answer.left(200).constData());
}

void TestVirtoService::splitHeaderAndBody_data()
{
    QTest::addColumn<QByteArray>("route");
    QTest::addColumn<QByteArray>("ending");
    QTest::newRow("route with a body") << QByteArray("/virtotest")
                                       << "body=" + QByteArray("abcdefghij").toBase64().replace('=', '@');
    QTest::newRow("route without a body") << QByteArray("/ping.html") << QByteArray("\r\n\r\nOK");
}

void TestVirtoService::splitHeaderAndBody()
{
    QFETCH(QByteArray, route);
    QFETCH(QByteArray, ending);
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(s.waitForConnected(3000));
    s.write("POST " + route + " HTTP/1.1\r\nContent-Len");
    QVERIFY(s.waitForBytesWritten(1000));
    s.write("gth:   10\r\n");
    QVERIFY(s.waitForBytesWritten(1000));
    s.write("\r\nabcd");
    QVERIFY(s.waitForBytesWritten(1000));
    // Nothing is answered before the whole body is in.
    QVERIFY(!s.waitForReadyRead(300));
    s.write("efghij");
    const QByteArray answer = VirtoProcess::readToEnd(s);
    QVERIFY2(answer.startsWith("HTTP/1.1 200 OK\r\n"), answer.constData());
    QVERIFY2(answer.endsWith(ending), answer.constData());
}

void TestVirtoService::slowAndSilentClientsDoNotBlock()
{
    QTcpSocket silent, slow;
    silent.connectToHost(QHostAddress::LocalHost, port);
    slow.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(silent.waitForConnected(3000) && slow.waitForConnected(3000));
    slow.write("GET /ping.html HTTP/1.1\r\nHost: x\r\n");
    QVERIFY(slow.waitForBytesWritten(1000));
    // Others are served meanwhile.
    QVERIFY(VirtoProcess::get(port, "/ping.html").endsWith("\r\n\r\nOK"));
    // The idle timeout (1 s here) ends both: the slow one with 408, the silent one without answer.
    QVERIFY(slow.waitForDisconnected(5000));
    QVERIFY(slow.readAll().startsWith("HTTP/1.1 408 Request Timeout\r\n"));
    QVERIFY(silent.waitForDisconnected(5000));
    QCOMPARE(silent.readAll(), QByteArray());
    // A client that trickles bytes within the idle time still meets the request deadline.
    QTcpSocket trickle;
    trickle.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(trickle.waitForConnected(3000));
    trickle.write("GET /ping.html HTTP/1.1\r\n");
    QDeadlineTimer deadline(8000);
    while (trickle.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        trickle.write("X-A: b\r\n");
        trickle.waitForDisconnected(500);
    }
    QVERIFY(trickle.state() != QAbstractSocket::ConnectedState);
    QVERIFY(trickle.readAll().startsWith("HTTP/1.1 408 Request Timeout"));
}

// Slow clients from several addresses, each within its share, fill the connection ceiling (4,096
// for a limit of 4,352 descriptors, less where the test has fewer): the oldest incomplete
// requests make room, and a client on another address is served while thousands of slow
// connections are open.
void TestVirtoService::slowClientsFromSeveralAddresses()
{
    struct rlimit files = {};
    QVERIFY(::getrlimit(RLIMIT_NOFILE, &files) == 0);
    if (files.rlim_max == RLIM_INFINITY || files.rlim_max > 16384)
        files.rlim_cur = qMax<rlim_t>(files.rlim_cur, 16384);
    else
        files.rlim_cur = files.rlim_max;
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &files) == 0);
    // The service's limit leaves the test room for the crowd, the extra clients and its own files.
    const int serviceLimit = qMin(4352, int(files.rlim_cur) * 2 / 3);
    const int ceiling = serviceLimit - 256;
    QVERIFY2(ceiling >= 64, "the test needs at least 500 descriptors");
    const int share = ceiling / 4, extra = qMax(16, share / 8);

    VirtoProcess crowded;
    const quint16 crowdedPort = VirtoProcess::freePort();
    crowded.setDescriptorLimit(serviceLimit);
    crowded.writeFile(QStringLiteral("tarvo.ini"), "[DB]\nhost=127.0.0.1\nport=1\nuser=x\npass=y\n");
    crowded.writeFile(QStringLiteral("virto.ini"),
                      QStringLiteral("[Virto]\ninterval=0\n[HTTP]\nport=%1\nsslProxy=false\nthreads=2\n"
                                     "headerTimeout=60\nheaderTimeoutUnderLoad=60\nidleTimeout=60\nrequestTimeout=60\n")
                          .arg(crowdedPort).toUtf8());
    QVERIFY2(crowded.start({QStringLiteral("--no-service")}, pluginDir, crowdedPort), qPrintable(crowded.log()));

    // An address's share from each of four addresses, then a few more from each of four others.
    std::vector<std::unique_ptr<QTcpSocket>> slow;
    for (int address = 2; address <= 9; ++address) {
        for (int i = 0; i < (address <= 5 ? share : extra); ++i) {
            auto s = std::make_unique<QTcpSocket>();
            s->bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(address)));
            QObject::connect(s.get(), &QTcpSocket::connected, s.get(),
                             [raw = s.get()] { raw->write("GET /ping.html HTTP/1.1\r\nHost: x\r\n"); });
            s->connectToHost(QHostAddress::LocalHost, crowdedPort);
            slow.push_back(std::move(s));
        }
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(slow.begin(), slow.end(), [](const auto &s) {
                                     return s->state() != QAbstractSocket::ConnectingState && s->bytesToWrite() == 0;
                                 }), 30000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(crowded.log().contains(QStringLiteral("%1 connections open (the ceiling)").arg(ceiling)), 10000);
    QElapsedTimer served;
    served.start();
    const QByteArray answer = VirtoProcess::get(crowdedPort, "/ping.html");
    QVERIFY2(answer.endsWith("\r\n\r\nOK"), answer.constData());
    const int open = int(std::count_if(slow.begin(), slow.end(), [](const auto &s) {
        return s->state() == QAbstractSocket::ConnectedState;
    }));
    qInfo("ceiling %d: served in %lld ms beside %d slow connections", ceiling, served.elapsed(), open);
    QVERIFY(open >= ceiling * 9 / 10);
    for (auto &s : slow)
        s->abort();
    slow.clear();
    QVERIFY(crowded.stop());
}

void TestVirtoService::slowAnswerHoldsUpNoOther()
{
    // One request is held inside its plug-in worker; other workers answer meanwhile.
    QTcpSocket held;
    held.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(held.waitForConnected(3000));
    held.write("GET /virtotest/hold HTTP/1.1\r\n\r\n");
    QVERIFY(held.waitForBytesWritten(1000));
    QVERIFY(VirtoProcess::get(port, "/ping.html").endsWith("\r\n\r\nOK"));
    QVERIFY(VirtoProcess::get(port, "/virtotest/release").startsWith("HTTP/1.1 200 OK\r\n"));
    const QByteArray answer = VirtoProcess::readToEnd(held);
    QVERIFY2(answer.contains("path=/virtotest/hold\n"), answer.constData());
}

void TestVirtoService::hostileClients()
{
    // A service of its own with small limits: 12 connections, 4 per address, 2 s for a header
    // block, bodies of at most 100,000 bytes within 150,000 for all connections. One HTTP worker
    // takes the connections strictly in the order they come.
    VirtoProcess hostile;
    const quint16 hostilePort = VirtoProcess::freePort();
    hostile.writeFile(QStringLiteral("tarvo.ini"), "[DB]\nhost=127.0.0.1\nport=1\nuser=x\npass=y\n");
    hostile.writeFile(QStringLiteral("virto.ini"),
                      QStringLiteral("[Virto]\ninterval=0\n[HTTP]\nport=%1\nsslProxy=false\nthreads=1\n"
                                     "maxConnections=12\nmaxConnectionsPerAddress=4\nheaderTimeout=2\n"
                                     "idleTimeout=30\nrequestTimeout=60\nmaxBodySize=100000\nbodyBudget=150000\n"
                                     "maxBodyBytesPerAddress=100000\ntrustedProxies=127.0.0.1\n")
                          .arg(hostilePort).toUtf8());
    QVERIFY2(hostile.start({QStringLiteral("--no-service")}, pluginDir, hostilePort), qPrintable(hostile.log()));

    // Slow clients from three addresses, each sending a header block that never ends.
    auto openSlow = [hostilePort](const char *from) {
        auto *s = new QTcpSocket;
        s->bind(QHostAddress(QString::fromLatin1(from)));
        s->connectToHost(QHostAddress::LocalHost, hostilePort);
        if (s->waitForConnected(3000)) {
            s->write("GET /ping.html HTTP/1.1\r\nHost: x\r\n");
            s->waitForBytesWritten(1000);
        }
        return s;
    };
    auto refused = [](QTcpSocket *s) {
        s->waitForDisconnected(3000);
        return s->readAll().startsWith("HTTP/1.1 503 Service Unavailable\r\n");
    };
    QList<QTcpSocket *> slow;
    for (int i = 0; i < 4; ++i)
        slow << openSlow("127.0.0.2");
    // One address holds no more than its share; others are still served.
    std::unique_ptr<QTcpSocket> overShare(openSlow("127.0.0.2"));
    QVERIFY(refused(overShare.get()));
    QVERIFY(VirtoProcess::get(hostilePort, "/ping.html").endsWith("\r\n\r\nOK"));
    for (int i = 0; i < 8; ++i)
        slow << openSlow(i < 4 ? "127.0.0.3" : "127.0.0.4");
    // All connections taken: the oldest incomplete request makes room for a newcomer, and is
    // closed without an answer; the header deadline ends the others.
    std::unique_ptr<QTcpSocket> overAll(openSlow("127.0.0.5"));
    QVERIFY(slow.first()->state() != QAbstractSocket::ConnectedState || slow.first()->waitForDisconnected(5000));
    QCOMPARE(slow.first()->readAll(), QByteArray());
    QVERIFY(overAll->waitForDisconnected(5000));
    QVERIFY(overAll->readAll().startsWith("HTTP/1.1 408 Request Timeout\r\n"));
    for (QTcpSocket *s : slow.mid(1)) {
        QVERIFY(s->state() != QAbstractSocket::ConnectedState || s->waitForDisconnected(5000));
        QVERIFY(s->readAll().startsWith("HTTP/1.1 408 Request Timeout\r\n"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(hostile.log().contains(QStringLiteral("12 connections open (the ceiling)")), 10000);
    qDeleteAll(slow);
    // Served again as soon as the server has seen them go.
    QTRY_VERIFY_WITH_TIMEOUT(VirtoProcess::get(hostilePort, "/ping.html").endsWith("\r\n\r\nOK"), 5000);

    // Bodies are charged as they arrive, to the budget of all connections (150,000 here) and to
    // the share of their address (100,000 here). A declared length holds
    // nothing: a second body is taken beside one that has sent only its first bytes.
    const auto sendFrom = [hostilePort](const char *from, const QByteArray &request) {
        QTcpSocket s;
        s.bind(QHostAddress(QString::fromLatin1(from)));
        s.connectToHost(QHostAddress::LocalHost, hostilePort);
        if (!s.waitForConnected(3000))
            return QByteArray();
        s.write(request);
        s.waitForBytesWritten(3000);
        return VirtoProcess::readToEnd(s);
    };
    const QByteArray head = "POST /virtotest HTTP/1.1\r\nContent-Length: 90000\r\n\r\n";
    const QByteArray body(90000, 'b');
    QTcpSocket first;
    first.bind(QHostAddress(QStringLiteral("127.0.0.2")));
    first.connectToHost(QHostAddress::LocalHost, hostilePort);
    QVERIFY(first.waitForConnected(3000));
    first.write(head + body.left(10));
    QVERIFY(first.waitForBytesWritten(1000));
    QVERIFY(sendFrom("127.0.0.3", head + body).startsWith("HTTP/1.1 200 OK\r\n"));
    // Once the first has sent most of its body, a whole one from elsewhere is over the budget,
    // and a smaller one from the first's address over its share.
    first.write(body.mid(10, 79990));
    QVERIFY(first.waitForBytesWritten(1000));
    QTRY_VERIFY_WITH_TIMEOUT(sendFrom("127.0.0.3", head + body).startsWith("HTTP/1.1 503 Service Unavailable\r\n"), 5000);
    const QByteArray over = sendFrom("127.0.0.2", "POST /virtotest HTTP/1.1\r\nContent-Length: 40000\r\n\r\n"
                                                  + QByteArray(40000, 'c'));
    QVERIFY2(over.startsWith("HTTP/1.1 413 Payload Too Large\r\n"), over.left(200).constData());
    first.write(body.mid(80000));
    const QByteArray answer = VirtoProcess::readToEnd(first);
    QVERIFY2(answer.startsWith("HTTP/1.1 200 OK\r\n"), answer.left(200).constData());
    QVERIFY(answer.endsWith(body.toBase64().replace('=', '@')));
    // Everything was handed back.
    QVERIFY(sendFrom("127.0.0.3", head + body).startsWith("HTTP/1.1 200 OK\r\n"));
    QVERIFY(sendFrom("127.0.0.2", head + body).startsWith("HTTP/1.1 200 OK\r\n"));

    // Relayed by a trusted proxy (127.0.0.1 here), a body counts for the address it names, an
    // IPv6 one by its /64: two addresses of one /64 share one bound, an address of the next /64
    // has its own.
    const auto relayed = [](const char *realIp, int length) {
        return "POST /virtotest HTTP/1.1\r\nX-Forwarded-Proto: https\r\nX-Real-IP: " + QByteArray(realIp)
               + "\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n";
    };
    QTcpSocket held;
    held.connectToHost(QHostAddress::LocalHost, hostilePort);
    QVERIFY(held.waitForConnected(3000));
    held.write(relayed("2001:db8:1:2::a", 90000) + body.left(80000));
    QVERIFY(held.waitForBytesWritten(1000));
    QTRY_VERIFY_WITH_TIMEOUT(sendFrom("127.0.0.1", relayed("2001:db8:1:2::b", 40000) + QByteArray(40000, 'c'))
                                 .startsWith("HTTP/1.1 413 Payload Too Large\r\n"), 5000);
    const QByteArray neighbour = sendFrom("127.0.0.1", relayed("2001:db8:1:3::a", 40000) + QByteArray(40000, 'c'));
    QVERIFY2(neighbour.startsWith("HTTP/1.1 200 OK\r\n"), neighbour.left(200).constData());
    QVERIFY2(neighbour.contains("\nclient=2001:db8:1:3::a\nforwarded=X-Forwarded-Proto: https\n"),
             neighbour.left(400).constData());
    // Another loopback address is no trusted proxy: what it names is its own word, and every
    // body it sends is charged to it, whatever address each claims.
    held.write(body.mid(80000));
    const QByteArray heldAnswer = VirtoProcess::readToEnd(held);
    QVERIFY2(heldAnswer.startsWith("HTTP/1.1 200 OK\r\n"), heldAnswer.left(200).constData());
    QTcpSocket liar;
    liar.bind(QHostAddress(QStringLiteral("127.0.0.2")));
    liar.connectToHost(QHostAddress::LocalHost, hostilePort);
    QVERIFY(liar.waitForConnected(3000));
    liar.write(relayed("198.51.100.1", 90000) + body.left(80000));
    QVERIFY(liar.waitForBytesWritten(1000));
    QTRY_VERIFY_WITH_TIMEOUT(sendFrom("127.0.0.2", relayed("198.51.100.2", 40000) + QByteArray(40000, 'c'))
                                 .startsWith("HTTP/1.1 413 Payload Too Large\r\n"), 5000);
    liar.write(body.mid(80000));
    const QByteArray liarAnswer = VirtoProcess::readToEnd(liar);
    QVERIFY2(liarAnswer.startsWith("HTTP/1.1 200 OK\r\n"), liarAnswer.left(200).constData());
    QVERIFY2(liarAnswer.contains("\nclient=\nforwarded=\n"), liarAnswer.left(400).constData());
    QVERIFY(hostile.stop());
}

void TestVirtoService::stopsCleanly()
{
    int code = -1;
    QVERIFY(service.stop(&code));
    QCOMPARE(code, 0);
    const QString log = service.log();
    QVERIFY(log.contains(QStringLiteral("Virto::stop()")));
    QVERIFY(log.contains(QStringLiteral("*****   END   *****")));
    // Every connection of the suite had its data when it was read: none was dropped as broken.
    QVERIFY(!log.contains(QStringLiteral("can't read!")));
    // Secrets never reach the log.
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    QVERIFY(!log.contains(server.password));
    QVERIFY(!log.contains(QStringLiteral("built-in default password")));
}

void TestVirtoService::failedPluginStartEndsServiceWithCode2()
{
    VirtoProcess failing;
    failing.writeFile(QStringLiteral("tarvo.ini"), "[DB]\nhost=127.0.0.1\nport=1\nuser=x\npass=y\n");
    failing.writeFile(QStringLiteral("virto.ini"), "[HTTP]\nsslProxy=false\nport=0\n");
    QVERIFY(failing.start({QStringLiteral("-exec")},
                          QCoreApplication::applicationDirPath() + QStringLiteral("/virto-failing")));
    QVERIFY(failing.process().waitForFinished(20000));
    QCOMPARE(failing.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(failing.process().exitCode(), 2);
    QVERIFY(failing.log().contains(QStringLiteral("Virto not started properly!")));
}

void TestVirtoService::commandLine()
{
    QTemporaryDir data;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VIRTO_DATA_DIR"), data.path());
    env.insert(QStringLiteral("VIRTO_SYSTEMD_UNIT_DIR"), data.path());
    env.insert(QStringLiteral("VIRTO_SYSTEMCTL"), QStringLiteral("true")); // never the real one
    auto run = [&env](const QStringList &args, QByteArray *output) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(VirtoProcess::programPath(), args);
        p.waitForFinished(20000);
        *output = p.readAll();
        return p.exitCode();
    };
    QByteArray output;
    QCOMPARE(run({QStringLiteral("--version")}, &output), 0);
    const QList<QByteArray> lines = output.trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QByteArray("Version: 7.3.0.0"));
    // The time this build was made, not a configured constant: the program and this test link the
    // same object.
    QVERIFY(QRegularExpression(QStringLiteral("^BUILD: \\d{10}$")).match(QString::fromLatin1(lines.at(1))).hasMatch());
    QCOMPARE(QString::fromLatin1(lines.at(1)), QStringLiteral("BUILD: ") + BuildStamp::current());
    QVERIFY(!QFile::exists(data.filePath(QStringLiteral("logs"))));
    QCOMPARE(run({QStringLiteral("-v")}, &output), 0);
    QCOMPARE(output, QByteArray("The service Virto 7.3.0.0 is not installed\n"));
    QVERIFY(!QFile::exists(data.filePath(QStringLiteral("logs"))));
    // The options are printed, and no service starts.
    for (const char *help : {"--help", "-h"}) {
        QCOMPARE(run({QString::fromLatin1(help)}, &output), 0);
        QVERIFY2(output.startsWith("Virto 7.3.0.0 - Tarvo Helper Service\nUsage: Virto [option]\n"), output.constData());
        QVERIFY(output.contains("-i, -install [account]"));
    }
    QVERIFY(!QFile::exists(data.filePath(QStringLiteral("logs"))));

    // The service does not accept pause and continue nor custom commands; the help says so.
    QVERIFY(output.contains("-p, -pause; -r, -resume    refused: the service does not accept pause and continue\n"));
    QVERIFY(output.contains("-c, -command <n>           refused: the service takes no custom commands\n"));
    for (const char *refused : {"-pause", "-p", "-resume", "-r"}) {
        QCOMPARE(run({QString::fromLatin1(refused)}, &output), 1);
        QVERIFY2(output.contains(QByteArray(refused) + " is not supported: the service does not accept pause and continue"),
                 output.constData());
    }
    QCOMPARE(run({QStringLiteral("-command"), QStringLiteral("128")}, &output), 1);
    QVERIFY(output.contains("-command is not supported: the service takes no custom commands"));

    // The unit is written even where systemd is missing, and that is said.
    const int installed = run({QStringLiteral("-install"), QStringLiteral("tarvo")}, &output);
    const QString unit = data.filePath(QStringLiteral("virto.service"));
    QVERIFY2(QFile::exists(unit), output.constData());
    QVERIFY(installed == 0 || output.contains("systemd is not running"));
    QCOMPARE(run({QStringLiteral("-uninstall")}, &output), 0);
    QVERIFY(!QFile::exists(unit));
    QCOMPARE(run({QStringLiteral("-uninstall")}, &output), 1);
    QVERIFY(output.contains("not installed"));
}

QTEST_GUILESS_MAIN(TestVirtoService)
#include "tst_virtoservice.moc"
