// Bodies that crawl in, or stall after a fast start, hold up nobody else: the service in front of the WEB
// plug-in, with the grace period of a body shortened to 5 s and four bodies in flight per address.
#include "testdatabase.h"
#include "webclient.h"
#include "webfixture.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

class TestWebSlowBodies : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void crawlingBodiesHoldUpNoOther();
    void frontLoadedBodiesHoldUpNoOther();

private:
    WebFixture fixture;
    quint16 port = 0;
};

void TestWebSlowBodies::initTestCase()
{
    QString error;
    if (!fixture.start(QStringLiteral("web_slow_bodies"), &error, "maxBodiesPerAddress=4\nbodyGracePeriod=5\n")) {
        if (!TestDb::mustHaveDatabase() && error.startsWith(QLatin1String("no test database")))
            QSKIP(qPrintable(error));
        QFAIL(qPrintable(error));
    }
    port = fixture.port;
}

void TestWebSlowBodies::cleanupTestCase()
{
    fixture.stop();
}

namespace {

// A client that sends its request piece by piece on the event loop and keeps what comes back.
struct Sender
{
    std::unique_ptr<QTcpSocket> socket = std::make_unique<QTcpSocket>();
    QByteArray answer;
    bool closed = false;

    bool open(const char *from, quint16 port, const QByteArray &first)
    {
        if (!socket->bind(QHostAddress(QString::fromLatin1(from))))
            return false;
        QTcpSocket *s = socket.get();
        QObject::connect(s, &QTcpSocket::readyRead, s, [this] { answer += socket->readAll(); });
        QObject::connect(s, &QTcpSocket::disconnected, s, [this] {
            if (socket->isOpen())
                answer += socket->readAll();
            closed = true;
        });
        s->connectToHost(QHostAddress::LocalHost, port);
        if (!s->waitForConnected(3000))
            return false;
        s->write(first);
        return s->waitForBytesWritten(3000);
    }
    bool answered() const { return closed || !answer.isEmpty(); }
    void send(const QByteArray &bytes)
    {
        if (!closed && socket->state() == QAbstractSocket::ConnectedState)
            socket->write(bytes);
    }
};

} // namespace

// Five clock-ins (the route that takes an upload) of 4 MiB from 127.0.0.2, a byte every 2 s:
// bodies are charged as they arrive, so they hold a few bytes, not the budget. One is over its address's four bodies in flight and gets
// 413 at once; the others are cut short with 408 when the grace period ends. Meanwhile a client
// on 127.0.0.1 logs in and sends a form, and a slow phone on 127.0.0.3 that sends its login over
// longer than the grace period, but faster than the minimum rate, logs in too.
void TestWebSlowBodies::crawlingBodiesHoldUpNoOther()
{
    const QByteArray head = "POST /tarvo/login HTTP/1.1\r\nHost: localhost\r\n"
                            "Content-Type: application/x-www-form-urlencoded\r\n";
    const QByteArray clockIn = "POST /tarvo/attendance/write/check HTTP/1.1\r\nHost: localhost\r\n"
                               "Content-Type: application/x-www-form-urlencoded\r\n";
    std::vector<std::unique_ptr<Sender>> crawlers;
    for (int i = 0; i < 5; ++i) {
        crawlers.push_back(std::make_unique<Sender>());
        QVERIFY(crawlers.back()->open("127.0.0.2", port, clockIn + "Content-Length: 4194304\r\n\r\ni"));
    }
    const QByteArray phoneBody = "loginID=1001&loginPwd=emp-pass1&wasLogin=ok&note=" + QByteArray(12000, 'x');
    Sender phone;
    QVERIFY(phone.open("127.0.0.3", port, head + "Content-Length: " + QByteArray::number(phoneBody.size())
                                              + "\r\n\r\n" + phoneBody.left(1000)));
    int phoneSent = 1000, tick = 0;
    QTimer trickle;
    trickle.setInterval(500);
    connect(&trickle, &QTimer::timeout, this, [&] {
        // The phone: 1,000 bytes each half second; the crawlers: one byte every 2 s.
        if (phoneSent < phoneBody.size()) {
            phone.send(phoneBody.mid(phoneSent, 1000));
            phoneSent += 1000;
        }
        if (++tick % 4 == 0) {
            for (auto &c : crawlers)
                c->send("o");
        }
    });
    trickle.start();
    const auto answered = [&crawlers] {
        return int(std::count_if(crawlers.begin(), crawlers.end(), [](const auto &c) { return c->answered(); }));
    };
    QTRY_COMPARE_WITH_TIMEOUT(answered(), 1, 10000);

    // Answered at once while they crawl.
    WebClient c(port);
    c.cookies["lng"] = "EN";
    WebResponse r = c.post("/tarvo/login", {{"loginID", "boss"}, {"loginPwd", "Secret-1"}, {"wasLogin", "ok"}});
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 302 Found"));
    r = c.get("/tarvo/options");
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
    const QString csrf = QRegularExpression(QStringLiteral("name=\"csrf\" value=\"([0-9a-f]{64})\""))
                             .match(r.text()).captured(1);
    QVERIFY(!csrf.isEmpty());
    r = c.post("/tarvo/options", {{"csrf", csrf}, {"formName", "optionsForm"}, {"applyOpt", "1"}});
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
    QVERIFY(r.text().contains("The settings were changed"));
    QCoreApplication::processEvents();
    QCOMPARE(answered(), 1);

    const auto refused = std::find_if(crawlers.begin(), crawlers.end(), [](const auto &c) { return c->answered(); });
    QTRY_VERIFY_WITH_TIMEOUT((*refused)->closed, 5000);
    QVERIFY2((*refused)->answer.startsWith("HTTP/1.1 413 Payload Too Large\r\n"), (*refused)->answer.constData());
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(crawlers.begin(), crawlers.end(), [](const auto &c) { return c->closed; }), 30000);
    for (const auto &crawler : crawlers) {
        if (crawler != *refused)
            QVERIFY2(crawler->answer.startsWith("HTTP/1.1 408 Request Timeout\r\n"), crawler->answer.constData());
    }
    QTRY_VERIFY_WITH_TIMEOUT(phone.closed, 15000);
    QVERIFY2(phoneSent >= phoneBody.size(), qPrintable(QString::number(phoneSent)));
    QVERIFY2(phone.answer.startsWith("HTTP/1.1 302 Found\r\n"), phone.answer.left(300).constData());
}

// Bodies sent nearly whole at once, then a byte every 2 s. Four addresses that send logins of
// 32 MiB less a byte each get 413 as soon as their header block is in (a login takes no upload),
// so they never hold the budget: a client on 127.0.0.1 logs in meanwhile. A clock-in within its
// share that stalls after its fast start is cut short with 408 once the start has left the rate
// window, long before the request time-out (60 s).
void TestWebSlowBodies::frontLoadedBodiesHoldUpNoOther()
{
    const QByteArray head = "POST /tarvo/login HTTP/1.1\r\nHost: localhost\r\n"
                            "Content-Type: application/x-www-form-urlencoded\r\n";
    const int whole = 32 * 1024 * 1024, part = 8 * 1024 * 1024;
    const QByteArray clockIn = "POST /tarvo/attendance/write/check HTTP/1.1\r\nHost: localhost\r\n"
                               "Content-Type: application/x-www-form-urlencoded\r\n";
    Sender stalled;
    QVERIFY(stalled.open("127.0.0.8", port, clockIn + "Content-Length: " + QByteArray::number(part) + "\r\n\r\ni"
                                                   + QByteArray(part - 100, 'o')));
    std::vector<std::unique_ptr<Sender>> fronts;
    for (const char *from : {"127.0.0.4", "127.0.0.5", "127.0.0.6", "127.0.0.7"}) {
        fronts.push_back(std::make_unique<Sender>());
        QVERIFY(fronts.back()->open(from, port, head + "Content-Length: " + QByteArray::number(whole)
                                                    + "\r\n\r\nl" + QByteArray(whole - 2, 'o')));
    }
    QTimer trickle;
    trickle.setInterval(2000);
    connect(&trickle, &QTimer::timeout, this, [&] {
        stalled.send("o");
        for (auto &f : fronts)
            f->send("o");
    });
    trickle.start();
    for (const auto &f : fronts) {
        QTRY_VERIFY_WITH_TIMEOUT(f->answered(), 20000);
        QVERIFY2(f->answer.startsWith("HTTP/1.1 413 Payload Too Large\r\n"), f->answer.left(200).constData());
    }

    WebClient c(port);
    c.cookies["lng"] = "EN";
    const WebResponse r = c.post("/tarvo/login", {{"loginID", "boss"}, {"loginPwd", "Secret-1"}, {"wasLogin", "ok"}});
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 302 Found"));

    QTRY_VERIFY_WITH_TIMEOUT(stalled.answered(), 30000);
    QVERIFY2(stalled.answer.startsWith("HTTP/1.1 408 Request Timeout\r\n"), stalled.answer.left(200).constData());
}

QTEST_GUILESS_MAIN(TestWebSlowBodies)
#include "tst_webslowbodies.moc"
