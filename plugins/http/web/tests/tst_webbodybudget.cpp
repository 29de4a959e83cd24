// Large bodies from many addresses that fill the body budget and stall leave small ones their
// place: the service in front of the WEB plug-in with a budget of 8 MiB (a share of 1 MiB per
// address, 1 MiB kept for small bodies) and its time limits shortened. A normal client on
// 127.0.0.1 logs in and sends the options form every half second through each attack.
#include "testdatabase.h"
#include "webclient.h"
#include "webfixture.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QMap>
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
    QByteArray path = "/tarvo/attendance/write/check";
    qint64 declared = 2 * share;
    QByteArray extraHeaders; // lines of its own, each ending in CR LF
    qint64 written = 0; // bytes of bodies sent, over all its connections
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
        s->write("POST " + path + " HTTP/1.1\r\nHost: localhost\r\n" + extraHeaders
                 + "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                 + QByteArray::number(declared) + "\r\n\r\n"
                 + (first ? "iid=1&img_data=" + QByteArray(int(first) - 15, 'x') : QByteArray()));
        written += first;
        return true;
    }
    void send(int bytes)
    {
        socket->write(QByteArray(bytes, 'x'));
        written += bytes;
    }
    bool answered() const { return closed || !answer.isEmpty(); }
    QByteArray status() const { return answer.left(answer.indexOf("\r\n")); }
};

// A normal client's round: a login, the options page and its form. Empty, or what went wrong.
QString normalRound(quint16 port)
{
    WebClient c(port);
    c.answerTimeoutMs = 10000;
    c.cookies["lng"] = "EN";
    WebResponse r = c.post("/tarvo/login", {{"loginID", "boss"}, {"loginPwd", "Secret-1"}, {"wasLogin", "ok"}});
    if (r.statusLine != "HTTP/1.1 302 Found")
        return QStringLiteral("login: ") + QString::fromLatin1(r.statusLine);
    r = c.get("/tarvo/options");
    const QString csrf = QRegularExpression(QStringLiteral("name=\"csrf\" value=\"([0-9a-f]{64})\""))
                             .match(r.text()).captured(1);
    r = c.post("/tarvo/options", {{"csrf", csrf}, {"formName", "optionsForm"}, {"applyOpt", "1"}});
    if (r.statusLine != "HTTP/1.1 200 OK" || !r.text().contains(QLatin1String("The settings were changed")))
        return QStringLiteral("form: ") + QString::fromLatin1(r.statusLine);
    return QString();
}

// The normal client's rounds every half second while it runs, with what went wrong in each.
struct NormalClient
{
    quint16 port = 0;
    int rounds = 0;
    QStringList failures;
    QTimer timer;

    void start(quint16 to)
    {
        port = to;
        timer.setInterval(500);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
            ++rounds;
            const QString failure = normalRound(port);
            if (!failure.isEmpty())
                failures << QStringLiteral("%1 %2").arg(rounds).arg(failure);
        });
        timer.start();
    }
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
    void tricklingMixLeavesLoginsServed();
    void largeBodyBehindGivesWayToLogin();
    void ipv6NetworkSharesTheBudget();

private:
    WebFixture fixture;
    quint16 port = 0;
};

void TestWebBodyBudget::initTestCase()
{
    QString error;
    if (!fixture.start(QStringLiteral("web_body_budget"), &error,
                       "bodyBudget=8388608\nbodyGracePeriod=3\nbodyRateWindow=3\n"
                       "bodyGracePeriodUnderLoad=1\nbodyRateWindowUnderLoad=1\n"
                       // A proxy in front that names IPv6 clients, as the gateway does.
                       "trustedProxies=127.0.9.1\n")) {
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
                a->send(a->trickle);
            }
        }
    });
    ticks.start();

    // The normal client, every half second: a login, the options page and its form.
    NormalClient normal;
    normal.start(port);
    // Until the attackers were cut a good many times over (each round of theirs fills the budget
    // again) and the normal client had at least twelve rounds.
    QElapsedTimer clock;
    clock.start();
    const auto sent = [&attackers] {
        qint64 sum = 0;
        for (const auto &a : attackers)
            sum += a->written;
        return sum;
    };
    const qint64 before = sent();
    QTRY_VERIFY_WITH_TIMEOUT(normal.rounds >= 12 && cut >= 2 * addresses, 60000);
    normal.timer.stop();
    ticks.stop();
    qInfo("attack: %.2f MiB/s over %.1f s, %d cut or refused; normal client: %d of %d rounds failed",
          double(sent() - before) / 1024.0 / 1024.0 / (double(clock.elapsed()) / 1000.0),
          double(clock.elapsed()) / 1000.0, cut, int(normal.failures.size()), normal.rounds);
    QVERIFY2(normal.failures.isEmpty(), qPrintable(normal.failures.join(QStringLiteral("; "))));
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

// Large bodies nearly sent and then trickling at 1,500 bytes a second (above the minimum rate,
// too slow to end within the request's time), and many small login bodies that keep the rest of
// the budget full to a few bytes: the normal client is served in every round, and the attack's
// rate and the answers are printed.
void TestWebBodyBudget::tricklingMixLeavesLoginsServed()
{
    std::vector<std::unique_ptr<Attacker>> large, small;
    // Seven addresses with two clock-ins of half the share each (the large bodies' part of the
    // budget): all but 100 KiB sent, then 1,500 bytes a second, 68 s for the rest.
    for (int i = 0; i < 14; ++i) {
        auto a = std::make_unique<Attacker>();
        a->from = QStringLiteral("127.0.0.%1").arg(20 + i / 2);
        a->declared = share / 2;
        a->first = share / 2 - 100 * 1024;
        a->trickle = 1500;
        QVERIFY(a->open(port));
        large.push_back(std::move(a));
    }
    // Six more with eight logins of 64 KiB each: 56 KiB at once, then 32 bytes every 50 ms
    // (above the minimum rate), so that the budget stays full but for a few bytes.
    const auto openSmall = [this](Attacker &a) {
        a.path = "/tarvo/login";
        a.declared = 64 * 1024;
        a.first = 56 * 1024;
        return a.open(port);
    };
    for (int i = 0; i < 48; ++i) {
        auto a = std::make_unique<Attacker>();
        a->from = QStringLiteral("127.0.0.%1").arg(40 + i / 8);
        QVERIFY(openSmall(*a));
        small.push_back(std::move(a));
    }
    QMap<QByteArray, int> largeAnswers;
    QTimer ticks;
    ticks.setInterval(50);
    int tick = 0;
    connect(&ticks, &QTimer::timeout, this, [&] {
        ++tick;
        for (auto &a : large) {
            if (a->answered()) {
                ++largeAnswers[a->status()];
                a->socket->abort();
                a->open(port);
            } else if (tick % 5 == 0) {
                a->send(a->trickle / 4);
            }
        }
        for (auto &a : small) {
            if (a->answered()) {
                a->socket->abort();
                openSmall(*a);
            } else {
                a->send(32);
            }
        }
    });
    const auto written = [&] {
        qint64 sum = 0;
        for (const auto *group : {&large, &small})
            for (const auto &a : *group)
                sum += a->written;
        return sum;
    };
    QElapsedTimer clock;
    clock.start();
    const qint64 before = written();
    ticks.start();

    // The normal client, every half second: a login, the options page and its form.
    NormalClient normal;
    // Once the attack holds the budget.
    QTest::qWait(1000);
    normal.start(port);
    QTRY_VERIFY_WITH_TIMEOUT(normal.rounds >= 30, 60000);
    normal.timer.stop();
    ticks.stop();
    const double rate = double(written() - before) / 1024.0 / 1024.0 / (double(clock.elapsed()) / 1000.0);
    QStringList answers;
    for (auto it = largeAnswers.cbegin(); it != largeAnswers.cend(); ++it)
        answers << QStringLiteral("%1 x%2").arg(QString::fromLatin1(it.key())).arg(it.value());
    qInfo("attack: %.2f MiB/s over %.1f s; normal client: %d of %d rounds refused; large bodies answered: %s",
          rate, double(clock.elapsed()) / 1000.0, int(normal.failures.size()), normal.rounds, qPrintable(answers.join(QStringLiteral(", "))));
    QVERIFY2(normal.failures.isEmpty(), qPrintable(normal.failures.join(QStringLiteral("; "))));
    // The large bodies gave way (503), none was let through: on a loaded machine a trickle that
    // stalled past its grace is timed out (408), also a refusal.
    QVERIFY(largeAnswers.value("HTTP/1.1 503 Service Unavailable") > 0);
    for (auto it = largeAnswers.cbegin(); it != largeAnswers.cend(); ++it)
        QVERIFY2(it.key() == "HTTP/1.1 503 Service Unavailable" || it.key() == "HTTP/1.1 408 Request Timeout",
                 it.key().constData());
    for (const auto *group : {&large, &small})
        for (const auto &a : *group)
            a->socket->abort();
}

// The budget held to its last 8 bytes: large bodies that have gone silent (within their grace
// period here, 5 s) and small logins that wait for their last bytes (within theirs, 30 s). A
// normal client's login and form get in: the large bodies, which can no longer end in time, give
// way, and only as many as the small bodies need. Its own service, for the longer grace periods.
void TestWebBodyBudget::largeBodyBehindGivesWayToLogin()
{
    WebFixture held;
    QString error;
    QVERIFY2(held.start(QStringLiteral("web_body_budget_held"), &error,
                        "bodyBudget=8388608\nbodyGracePeriod=30\nbodyRateWindow=3\n"
                        "bodyGracePeriodUnderLoad=5\nbodyRateWindowUnderLoad=1\n"),
             qPrintable(error));
    constexpr qint64 budget = 8 * share;
    constexpr int largeFirst = 384 * 1024;
    std::vector<std::unique_ptr<Attacker>> large, small;
    // Seven addresses with two clock-ins each: 384 KiB sent of 512 KiB (three quarters of the large
    // bodies' part: under pressure).
    for (int i = 0; i < 14; ++i) {
        auto a = std::make_unique<Attacker>();
        a->from = QStringLiteral("127.0.0.%1").arg(120 + i / 2);
        a->declared = share / 2;
        a->first = largeFirst;
        QVERIFY(a->open(held.port));
        large.push_back(std::move(a));
    }
    // Logins of 64 KiB, each a byte short, and one that leaves 8 bytes of the budget.
    qint64 left = budget - 14 * largeFirst;
    for (int i = 0; left > 8; ++i) {
        auto a = std::make_unique<Attacker>();
        a->from = QStringLiteral("127.0.0.%1").arg(140 + i / 8);
        a->path = "/tarvo/login";
        a->declared = 64 * 1024;
        a->first = qMin<qint64>(left - 8, 64 * 1024 - 1);
        left -= a->first;
        QVERIFY(a->open(held.port));
        small.push_back(std::move(a));
    }
    // Past the rate window of a large body under pressure: the silent ones are behind.
    QTest::qWait(1500);
    for (const auto *group : {&large, &small})
        for (const auto &a : *group)
            QVERIFY2(!a->answered(), a->status().constData());
    const QString first = normalRound(held.port);
    QVERIFY2(first.isEmpty(), qPrintable(first));
    const QString second = normalRound(held.port);
    QVERIFY2(second.isEmpty(), qPrintable(second));
    const auto gaveWay = [&large] {
        return std::count_if(large.begin(), large.end(), [](const auto &a) { return a->answered(); });
    };
    // A login and a form need a few hundred bytes: one large body makes room for both.
    QTRY_COMPARE(gaveWay(), 1L);
    QTest::qWait(200);
    QCOMPARE(gaveWay(), 1L);
    for (const auto &a : large)
        if (a->answered())
            QCOMPARE(a->status(), QByteArray("HTTP/1.1 503 Service Unavailable"));
    for (const auto &a : small)
        QVERIFY2(!a->answered(), a->status().constData());
    for (const auto *group : {&large, &small})
        for (const auto &a : *group)
            a->socket->abort();
    held.stop();
}

// One network's /64s (48 of them in six /56s of one /48, as one customer's /48 holds 65,536)
// behind a proxy, each with eight logins of 64 KiB sent but for their last bytes and then a
// trickle: counted per /64 alone they filled the budget (three times over) and locked logins
// and forms out. Their /56s and their /48 share a bounded part of it: the normal client is
// served throughout.
void TestWebBodyBudget::ipv6NetworkSharesTheBudget()
{
    std::vector<std::unique_ptr<Attacker>> small;
    const auto openSmall = [this](Attacker &a) {
        a.path = "/tarvo/login";
        a.declared = 64 * 1024;
        a.first = 56 * 1024;
        return a.open(port);
    };
    for (int i = 0; i < 48 * 8; ++i) {
        auto a = std::make_unique<Attacker>();
        a->from = QStringLiteral("127.0.9.1");
        const int net = i / 8; // the /64: 8 of them in each /56
        a->extraHeaders = QStringLiteral("X-Real-IP: 2001:db8:7:%1%2::%3\r\n")
                              .arg(net / 8, 2, 16, QLatin1Char('0'))
                              .arg(net % 8, 2, 16, QLatin1Char('0'))
                              .arg(i % 8 + 1)
                              .toLatin1();
        QVERIFY(openSmall(*a));
        small.push_back(std::move(a));
    }
    QMap<QByteArray, int> answers;
    QTimer ticks;
    ticks.setInterval(50);
    connect(&ticks, &QTimer::timeout, this, [&] {
        for (auto &a : small) {
            if (a->answered()) {
                ++answers[a->status()];
                a->socket->abort();
                openSmall(*a);
            } else {
                a->send(32);
            }
        }
    });
    ticks.start();
    NormalClient normal;
    QTest::qWait(1000);
    normal.start(port);
    QTRY_VERIFY_WITH_TIMEOUT(normal.rounds >= 20, 60000);
    normal.timer.stop();
    ticks.stop();
    QStringList seen;
    for (auto it = answers.cbegin(); it != answers.cend(); ++it)
        seen << QStringLiteral("%1 x%2").arg(QString::fromLatin1(it.key())).arg(it.value());
    qInfo("one /48 with 48 /64s: normal client %d of %d rounds refused; the attack's answers: %s",
          int(normal.failures.size()), normal.rounds, qPrintable(seen.join(QStringLiteral(", "))));
    QVERIFY2(normal.failures.isEmpty(), qPrintable(normal.failures.join(QStringLiteral("; "))));
    // The network's bodies over its share are refused as they arrive; it never holds the whole
    // budget (before, its bodies met a full budget: 503).
    QVERIFY(answers.value("HTTP/1.1 413 Payload Too Large") > 0);
    QCOMPARE(answers.value("HTTP/1.1 503 Service Unavailable"), 0);
    for (auto &a : small)
        a->socket->abort();
}

QTEST_GUILESS_MAIN(TestWebBodyBudget)
#include "tst_webbodybudget.moc"
