// Large bodies from many addresses that fill the body budget and stall leave small ones their
// place: the service in front of the WEB plug-in with a budget of 8 MiB (a share of 1 MiB per
// address, 1 MiB kept for small bodies) and its time limits shortened. A normal client on
// 127.0.0.1 logs in and sends the options form every half second through each attack.
#include "testdatabase.h"
#include "webclient.h"
#include "webfixture.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QRegularExpression>
#include <QSet>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int share = 1024 * 1024;

// One attacker address: it sends its request's first part at once, then `trickle` bytes a
// second (none: it stalls), and opens a new connection whenever the service has answered.
struct Attacker
{
    QString from;
    qint64 first = 0;
    int trickle = 0;
    std::unique_ptr<QTcpSocket> socket;
    QByteArray answer;
    bool closed = false;

    bool open(quint16 port)
    {
        socket = std::make_unique<QTcpSocket>();
        answer.clear();
        closed = false;
        if (!socket->bind(QHostAddress(from)))
            return false;
        QTcpSocket *s = socket.get();
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { answer += s->readAll(); });
        QObject::connect(s, &QTcpSocket::disconnected, s, [this] { closed = true; });
        s->connectToHost(QHostAddress::LocalHost, port);
        if (!s->waitForConnected(3000))
            return false;
        // A clock-in takes an upload: its body may be large, here twice the share. `first` 0:
        // the header block alone.
        s->write("POST /tarvo/attendance/write/check HTTP/1.1\r\nHost: localhost\r\n"
                 "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                 + QByteArray::number(2 * share) + "\r\n\r\n"
                 + (first ? "iid=1&img_data=" + QByteArray(int(first) - 15, 'x') : QByteArray()));
        return true;
    }
    bool answered() const { return closed || !answer.isEmpty(); }
    QByteArray status() const { return answer.left(answer.indexOf("\r\n")); }
};

} // namespace

class TestWebBodyBudget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void routeRefusesLargeBodyUnread();
    void stalledLargeBodyCutSoonerUnderPressure();
    void smallBodiesGetInWhileLargeOnesFillTheBudget_data();
    void smallBodiesGetInWhileLargeOnesFillTheBudget();

private:
    WebFixture fixture;
    quint16 port = 0;
};

void TestWebBodyBudget::initTestCase()
{
    QString error;
    if (!fixture.start(QStringLiteral("web_body_budget"), &error,
                       "bodyBudget=8388608\nbodyGracePeriod=3\nbodyRateWindow=3\n"
                       "bodyGracePeriodUnderLoad=1\nbodyRateWindowUnderLoad=1\n")) {
        if (!TestDb::mustHaveDatabase() && error.startsWith(QLatin1String("no test database")))
            QSKIP(qPrintable(error));
        QFAIL(qPrintable(error));
    }
    port = fixture.port;
}

void TestWebBodyBudget::cleanupTestCase()
{
    fixture.stop();
}

// A login takes a form, no upload: a login of 2 MiB is refused as soon as its header block is
// in, with none of its body sent.
void TestWebBodyBudget::routeRefusesLargeBodyUnread()
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(s.waitForConnected(3000));
    s.write("POST /tarvo/login HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            "Content-Length: 2097152\r\n\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(s.bytesAvailable() > 0 || s.state() != QAbstractSocket::ConnectedState, 5000);
    const QByteArray answer = s.readAll();
    QVERIFY2(answer.startsWith("HTTP/1.1 413 Payload Too Large\r\n"), answer.constData());
}

// A large body that stalls keeps its place for the grace period (3 s here) while the budget has
// room; once large bodies hold most of their part, or a body was refused for the budget, it is
// cut after the shorter grace (1 s). Runs before the attacks: no body was refused yet.
void TestWebBodyBudget::stalledLargeBodyCutSoonerUnderPressure()
{
    // Sends the header block of a large body and nothing more; how long until it is cut.
    const auto stall = [this](qint64 *elapsedMs) {
        Attacker victim;
        victim.from = QStringLiteral("127.0.0.200");
        QElapsedTimer clock;
        clock.start();
        if (!victim.open(port))
            return QByteArray("not connected");
        const bool answered = QTest::qWaitFor([&] { return victim.answered(); }, 8000);
        *elapsedMs = clock.elapsed();
        return answered ? victim.status() : QByteArray("no answer");
    };
    std::vector<std::unique_ptr<Attacker>> holders;
    const auto hold = [&](int count, qint64 first) {
        for (int i = 0; i < count; ++i) {
            auto a = std::make_unique<Attacker>();
            a->from = QStringLiteral("127.0.0.%1").arg(100 + i);
            a->first = first;
            if (!a->open(port))
                return false;
            holders.push_back(std::move(a));
        }
        return true;
    };
    const auto release = [&] {
        for (auto &a : holders)
            a->socket->abort();
        holders.clear();
    };

    // Calm: the normal grace.
    qint64 ms = 0;
    QCOMPARE(stall(&ms), QByteArray("HTTP/1.1 408 Request Timeout"));
    QVERIFY2(ms >= 3000, qPrintable(QString::number(ms)));

    // Six addresses hold most of the large bodies' part (7 MiB) and keep sending above the
    // minimum rate, so none is refused and none is cut.
    QVERIFY(hold(6, share - 64 * 1024));
    QTimer trickle;
    trickle.setInterval(250);
    connect(&trickle, &QTimer::timeout, this, [&] {
        for (auto &a : holders)
            a->socket->write(QByteArray(250, 'x'));
    });
    trickle.start();
    QTest::qWait(300);
    QCOMPARE(stall(&ms), QByteArray("HTTP/1.1 408 Request Timeout"));
    QVERIFY2(ms < 2500, qPrintable(QString::number(ms)));
    trickle.stop();
    for (auto &a : holders)
        QVERIFY2(!a->answered(), a->status().constData());
    release();

    // Eight full shares: the eighth is refused for the budget, and for a while after that a
    // stalled large body is cut sooner too, though the budget has room again.
    QVERIFY(hold(8, share));
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(holders.begin(), holders.end(), [](const auto &a) {
                                 return a->status() == "HTTP/1.1 503 Service Unavailable";
                             }),
                             5000);
    release();
    QCOMPARE(stall(&ms), QByteArray("HTTP/1.1 408 Request Timeout"));
    QVERIFY2(ms < 2500, qPrintable(QString::number(ms)));
}

void TestWebBodyBudget::smallBodiesGetInWhileLargeOnesFillTheBudget_data()
{
    QTest::addColumn<int>("addresses");
    QTest::addColumn<int>("first");   // bytes of the body sent at once
    QTest::addColumn<int>("trickle"); // then bytes each second
    // Eight addresses each send their whole share, stall, and come again when cut.
    QTest::newRow("eight full shares") << 8 << share << 0;
    // Two bytes under the share, then a byte a second (far under the minimum rate).
    QTest::newRow("two bytes under the share, crawling") << 8 << share - 2 << 1;
    // The same bytes spread over 39 addresses, a fifth of the share each.
    QTest::newRow("a fifth of the share from 39 addresses") << 39 << share / 5 << 0;
}

void TestWebBodyBudget::smallBodiesGetInWhileLargeOnesFillTheBudget()
{
    QFETCH(int, addresses);
    QFETCH(int, first);
    QFETCH(int, trickle);
    std::vector<std::unique_ptr<Attacker>> attackers;
    for (int i = 0; i < addresses; ++i) {
        auto a = std::make_unique<Attacker>();
        a->from = QStringLiteral("127.0.0.%1").arg(i + 2);
        a->first = first;
        a->trickle = trickle;
        QVERIFY(a->open(port));
        attackers.push_back(std::move(a));
    }
    QSet<QByteArray> attackerAnswers;
    int cut = 0;
    QTimer ticks;
    ticks.setInterval(250);
    int tick = 0;
    connect(&ticks, &QTimer::timeout, this, [&] {
        ++tick;
        for (auto &a : attackers) {
            if (a->answered()) {
                attackerAnswers << a->status();
                ++cut;
                a->socket->abort();
                a->open(port);
            } else if (a->trickle && tick % 4 == 0) {
                a->socket->write(QByteArray(a->trickle, 'x'));
            }
        }
    });
    ticks.start();

    // The normal client, every half second: a login, the options page and its form.
    QStringList failures;
    int rounds = 0;
    QTimer normal;
    normal.setInterval(500);
    connect(&normal, &QTimer::timeout, this, [&] {
        ++rounds;
        WebClient c(port);
        c.answerTimeoutMs = 10000;
        c.cookies["lng"] = "EN";
        WebResponse r = c.post("/tarvo/login", {{"loginID", "boss"}, {"loginPwd", "Secret-1"}, {"wasLogin", "ok"}});
        if (r.statusLine != "HTTP/1.1 302 Found") {
            failures << QStringLiteral("%1 login: %2").arg(rounds).arg(QString::fromLatin1(r.statusLine));
            return;
        }
        r = c.get("/tarvo/options");
        const QString csrf = QRegularExpression(QStringLiteral("name=\"csrf\" value=\"([0-9a-f]{64})\""))
                                 .match(r.text()).captured(1);
        r = c.post("/tarvo/options", {{"csrf", csrf}, {"formName", "optionsForm"}, {"applyOpt", "1"}});
        if (r.statusLine != "HTTP/1.1 200 OK" || !r.text().contains(QLatin1String("The settings were changed")))
            failures << QStringLiteral("%1 form: %2").arg(rounds).arg(QString::fromLatin1(r.statusLine));
    });
    normal.start();
    // Until the attackers were cut a good many times over (each round of theirs fills the budget
    // again) and the normal client had at least twelve rounds.
    QTRY_VERIFY_WITH_TIMEOUT(rounds >= 12 && cut >= 2 * addresses, 60000);
    normal.stop();
    ticks.stop();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    // The attackers got nothing but refusals: 408 when cut, 413 over their share, 503 over the
    // budget; and the budget was really filled.
    const QSet<QByteArray> refusals{"HTTP/1.1 408 Request Timeout", "HTTP/1.1 413 Payload Too Large",
                                    "HTTP/1.1 503 Service Unavailable"};
    for (const QByteArray &status : qAsConst(attackerAnswers))
        QVERIFY2(refusals.contains(status), status.constData());
    QVERIFY(attackerAnswers.contains("HTTP/1.1 408 Request Timeout"));
    QVERIFY(attackerAnswers.contains("HTTP/1.1 503 Service Unavailable"));
    for (auto &a : attackers)
        a->socket->abort();
}

QTEST_GUILESS_MAIN(TestWebBodyBudget)
#include "tst_webbodybudget.moc"
