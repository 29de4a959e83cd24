// The WEB plug-in in the running service on the private MariaDB: login, logout, password change,
// the limiter, sessions and the safe forms, with exact status lines and cookies.
#include "testdatabase.h"
#include "webfixture.h"
#include "webclient.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QHostAddress>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Anchored at both ends, so an added or reordered attribute fails the match. The value has to be
// exactly 64 lower-case hex digits, and with neither Max-Age nor Expires the browser keeps the
// cookie for its own session only.
const QRegularExpression tokenCookie(QStringLiteral("^token=[0-9a-f]{64}; Path=/; HttpOnly; SameSite=Lax$"));
// The complete Set-Cookie line that removes the session cookie: an empty value, with both
// Max-Age=0 and an Expires in the past. Logout, password change and the blocked administrator
// compare against it byte for byte, so the attribute order is part of the expectation.
const QByteArray expiredToken = "token=; Path=/; Max-Age=0; Expires=Thu, 01 Jan 1970 00:00:00 GMT; HttpOnly; SameSite=Lax";

// Reads the form token from a page. A hidden form field is tried first, then the t parameter of
// the logout link, which also serves on pages without a form. When neither pattern matches the
// result is a null string, because captured() of a failed match returns one.
QString csrfOf(const WebResponse &r)
{
    // The pattern fixes the attribute order (name before value) as well as the length of 64
    // lower-case hex digits, so a shortened or differently written token is not picked up.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("name=\"csrf\" value=\"([0-9a-f]{64})\""))
                                          .match(r.text());
    if (m.hasMatch())
        return m.captured(1);
    return QRegularExpression(QStringLiteral("logout\\?t=([0-9a-f]{64})")).match(r.text()).captured(1);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, against one service process and
// one database. Stored rows, counted login failures and clock-ins therefore carry over from one
// test to the next. Tests that use up a login's failures mostly have an account of their own, and
// a new test must neither log in with a blocked one nor add failures to a login whose count a
// later test relies on.
class TestWebHttp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void loginPageWithoutSession();
    void employeeLoginAndLogout();
    void loginFailures_data();
    void loginFailures();
    void limiterIsProcessWide();
    void limiterKeepsFailuresOverAnOwnersLogin();
    // Depends on the failure count of 1002 still being zero. The loginFailures row for 1002 uses
    // the right password, which is not counted; a wrong one there would block the login one try
    // too early here.
    void endedEmploymentIsNoFailure();
    void returnPaths_data();
    void returnPaths();
    void passwordChange();
    void postWithoutToken_data();
    void postWithoutToken();
    void scriptPayloadShownAsText();
    void blockedAdministratorLosesSession();
    void staticAllowList_data();
    void staticAllowList();
    void languagesShowNoSlovak();
    void optionsForm();
    void languageOfAFirstVisit_data();
    void languageOfAFirstVisit();
    void languageChosenInEachLanguage_data();
    void languageChosenInEachLanguage();
    void monthOverview();
    void personChoiceStaysWithinRights_data();
    void personChoiceStaysWithinRights();
    void dayDetail();
    void clockIn();
    void clockInRefusals_data();
    // Logs in as personal number 1005, so it has to stay ahead of
    // limiterCountsThePersonNotTheSpelling.
    void clockInRefusals();
    void parallelGuessesGetTheLimitsChecks_data();
    void parallelGuessesGetTheLimitsChecks();
    void repeatedClockInIsTheSamePassage();
    // Uses up the daily limit of personal number 1001. The tests that need an accepted clock-in
    // from him, clockIn and repeatedClockInIsTheSamePassage, have to be declared before it.
    void clockInsOfADayAreBounded();

    // Last: it leaves personal number 1005 blocked.
    void limiterCountsThePersonNotTheSpelling();

private:
    // Posts the login form and returns the direct answer, so a successful login is seen as its
    // 302. The session cookie ends up in c.cookies and later requests of the same client use it.
    // The query is appended to the path as it is: it has to bring its own question mark and be
    // percent-encoded already.
    WebResponse login(WebClient &c, const QString &id, const QString &pass, const QByteArray &query = QByteArray());
    // Sends every request on a connection of its own at once, then reads the answers.
    QList<WebResponse> burst(const QList<QByteArray> &requests);
    // Holds the service process and its database for the whole run: started once in initTestCase,
    // stopped in cleanupTestCase.
    WebFixture fixture;
    // A QSqlDatabase is a handle, so this copy works on the same connection as the fixture's. The
    // tests use it to prepare rows and to check what the service really stored.
    QSqlDatabase db;
    quint16 port = 0;
};

// Starts the service before the first test. A failure or a skip raised here makes Qt Test leave
// out the test functions as well, so they need no check of their own for a running service.
void TestWebHttp::initTestCase()
{
    QString error;
    if (!fixture.start(QStringLiteral("web_http"), &error)) {
        // A skip needs both conditions: the run does not insist on a database, and the error is
        // about the absent database. Another start error, for example of the service itself, still
        // fails the run instead of hiding behind a skip.
        if (!TestDb::mustHaveDatabase() && error.startsWith(QLatin1String("no test database")))
            QSKIP(qPrintable(error));
        QFAIL(qPrintable(error));
    }
    db = fixture.db;
    port = fixture.port;
}

void TestWebHttp::cleanupTestCase()
{
    fixture.stop();
}

WebResponse TestWebHttp::login(WebClient &c, const QString &id, const QString &pass, const QByteArray &query)
{
    return c.post("/tarvo/login" + query, {{"loginID", id}, {"loginPwd", pass}, {"wasLogin", "ok"}});
}

// Works in phases over all sockets: connect, send, read. Handling one socket completely before the
// next would turn the requests into a sequence and no longer let them meet inside the service. The
// answers come back in the order of the requests.
QList<WebResponse> TestWebHttp::burst(const QList<QByteArray> &requests)
{
    // QTcpSocket is a QObject and cannot be copied or moved, so the vector holds pointers. They
    // also close and free the sockets when the function returns.
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < requests.size(); ++i) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        sockets.back()->connectToHost(QHostAddress::LocalHost, port);
    }
    // connectToHost only starts a connection. Waiting in a loop of its own lets the connections
    // build up side by side.
    for (auto &s : sockets)
        s->waitForConnected(3000);
    // write() only fills the socket's buffer. No event loop runs here, so the waitForBytesWritten
    // calls below are what pushes the requests out.
    for (int i = 0; i < requests.size(); ++i)
        sockets.at(size_t(i))->write(requests.at(i));
    for (auto &s : sockets)
        s->waitForBytesWritten(3000);
    // Reading one socket after the other is enough: the answers to the later ones wait in their
    // receive buffers meanwhile. The 15 seconds apply to each socket, not to the whole burst.
    QList<WebResponse> answers;
    for (auto &s : sockets)
        answers << WebClient::parse(VirtoProcess::readToEnd(*s, 15000));
    return answers;
}

void TestWebHttp::loginPageWithoutSession()
{
    WebClient c(port);
    // A page asked for without a session answers with the login form itself, status 200 and no
    // redirect. The path asked for travels in the form's r parameter, so that the login can lead
    // back to it.
    const WebResponse r = c.get("/tarvo/attendance/read");
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
    QCOMPARE(r.header("Content-Type"), QByteArray("text/html; charset=utf-8"));
    QVERIFY(r.setCookie("token").isEmpty());
    QVERIFY(r.text().contains("name=\"loginID\""));
    QVERIFY(r.text().contains("action=\"/tarvo/login?r=/tarvo/attendance/read\""));
    // The form token belongs to a session, and before the login there is none; the login form
    // therefore carries no csrf field and no token cookie is set.
    QVERIFY(!r.text().contains("name=\"csrf\""));
    QVERIFY(r.header("X-Frame-Options").isEmpty());
    // No template tag is left in the page; its description is the site's.
    QVERIFY(!r.text().contains("[#"));
    QVERIFY(r.text().contains("<meta name=\"description\" content=\"Tarvo Web - dochádzkový systém\">"));
}

void TestWebHttp::employeeLoginAndLogout()
{
    WebClient c(port);
    WebResponse r = login(c, "1001", "emp-pass1");
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 302 Found"));
    QCOMPARE(r.header("Location"), QByteArray("/tarvo"));
    QVERIFY2(tokenCookie.match(QString::fromLatin1(r.setCookie("token"))).hasMatch(), r.setCookie("token"));
    QVERIFY(r.body.isEmpty());
    // A login writes the session's cookies only.
    for (const QByteArray &line : r.all("Set-Cookie"))
        QVERIFY2(line.startsWith("token=") || line.startsWith("lng="), line);
    // Kept before the logout, whose answer expires the cookie. The replay at the end needs the old
    // value.
    const QByteArray token = c.cookies.value("token");

    r = c.get("/tarvo");
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
    QVERIFY(r.text().contains("Prezeranie dochádzky"));
    QVERIFY(r.text().contains("Zápis dochádzky"));
    QVERIFY(!r.text().contains("Plán dochádzky"));
    // The form token is written into pages and links, while the session cookie is HttpOnly. The
    // two must differ, or the page would show scripts the value the cookie flag hides from them.
    const QString csrf = csrfOf(r);
    QCOMPARE(csrf.size(), 64);
    QVERIFY(csrf != QString::fromLatin1(token));

    // A logout link without the session's token only asks.
    r = c.get("/tarvo/logout");
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
    QVERIFY(r.text().contains("action=\"/tarvo/logout\""));
    QVERIFY(c.cookies.contains("token"));

    // With the token in t the logout happens at once. Its answer expires the session cookie and
    // also writes personUid and monthIdx, so the person and month chosen in this session do not
    // stay as they were for the next user of the browser.
    r = c.get("/tarvo/logout?t=" + csrf.toLatin1());
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 302 Found"));
    QCOMPARE(r.header("Location"), QByteArray("/tarvo/login"));
    QCOMPARE(r.setCookie("token"), expiredToken);
    QVERIFY(!r.setCookie("personUid").isEmpty());
    QVERIFY(!r.setCookie("monthIdx").isEmpty());

    // The old token is dead on every worker.
    WebClient replay(port);
    replay.cookies.insert("token", token);
    // Several requests, because one could by chance reach a worker that knows of the logout while
    // another still accepts the token.
    for (int i = 0; i < 6; ++i) {
        r = replay.get("/tarvo");
        QVERIFY(r.text().contains("name=\"loginID\""));
    }
}

// Every row except the ended employment counts as a failure for its login in the running service.
// With a limit of three failures a login can appear here only once or twice, and 1001, which later
// tests log in with, must stay below the limit.
void TestWebHttp::loginFailures_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("pass");
    QTest::addColumn<QString>("alert");
    QTest::newRow("wrong password") << "1001" << "nope" << "Prihlasovacie údaje sú nesprávne!";
    QTest::newRow("employee without password, setting off") << "1003" << "" << "Prihlasovacie údaje sú nesprávne!";
    QTest::newRow("unknown number") << "99999" << "x" << "Prihlasovacie údaje sú nesprávne!";
    QTest::newRow("administrator without password") << "reader" << "" << "Prihlasovacie údaje sú nesprávne!";
    QTest::newRow("SYSTEM without password") << "SYSTEM" << "" << "Prihlasovacie údaje sú nesprávne!";
    QTest::newRow("ended employment") << "1002" << "emp-pass2" << "Mimo pracovný pomer!";
    QTest::newRow("SQL text as login") << "' OR '1'='1" << "' OR '1'='1" << "Prihlasovacie údaje sú nesprávne!";
}

void TestWebHttp::loginFailures()
{
    QFETCH(QString, id);
    QFETCH(QString, pass);
    QFETCH(QString, alert);
    WebClient c(port);
    const WebResponse r = login(c, id, pass);
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
    QVERIFY(r.setCookie("token").isEmpty());
    QVERIFY2(r.text().contains(alert), qPrintable(r.text().left(3000)));
    // The login text is shown again in the field, escaped. toHtmlEscaped leaves the apostrophe
    // alone, so it is replaced afterwards; done first, the & of &#39; would itself be escaped. The
    // SQL row's ' OR '1'='1 becomes &#39; OR &#39;1&#39;=&#39;1.
    QVERIFY(r.text().contains("name=\"loginID\" id=\"loginID\" value=\"" + id.toHtmlEscaped().replace("'", "&#39;") + "\""));
}

// Three wrong passwords are answered as ordinary failures, and the try after them is blocked
// before the right password can help.
void TestWebHttp::limiterIsProcessWide()
{
    // Failures reach different HTTP workers (new connection each); the fourth try is refused
    // even with the right password, under another spelling of the login too.
    for (int i = 0; i < 3; ++i) {
        WebClient c(port);
        // The second of the three tries uses a capital letter and a trailing space. If the
        // spellings were counted apart, "limited" would stand at two failures and LIMITED at none,
        // and the login below would succeed.
        const WebResponse r = login(c, i == 1 ? "Limited " : "limited", "wrong");
        QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
        QVERIFY(r.text().contains("Prihlasovacie údaje sú nesprávne!"));
    }
    WebClient c(port);
    WebResponse r = login(c, "LIMITED", "Limit-1");
    QVERIFY(r.loginBlocked());
    QVERIFY(r.setCookie("token").isEmpty());
    QVERIFY(r.text().contains("Bol dosiahnutý limit neplatných pokusov o prihlásenie - prístup je blokovaný na 15min!"));
    // Another login is not affected.
    r = login(c, "boss", "Secret-1");
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 302 Found"));
}

// The owner's own login between someone's guesses leaves them counted.
void TestWebHttp::limiterKeepsFailuresOverAnOwnersLogin()
{
    // An account of its own, since the test ends with the login blocked. PASSWORD() lets the
    // database compute the hash in the form the service compares with.
    QVERIFY(TestDb::exec(db, "INSERT INTO admins (login, name, pass, status, perms) VALUES ('owner', 'Owner', PASSWORD('Owner-1'), 2, 3)"));
    // Two guesses here and one after the owner's login make three failures. If his success cleared
    // the count, it would stand at one by then and the right password in the last check would log
    // in instead of being blocked.
    for (int i = 0; i < 2; ++i) {
        WebClient c(port);
        QVERIFY(login(c, "owner", "guess").text().contains("Prihlasovacie údaje sú nesprávne!"));
    }
    WebClient own(port);
    QCOMPARE(login(own, "owner", "Owner-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    WebClient c(port);
    QVERIFY(login(c, "owner", "guess").text().contains("Prihlasovacie údaje sú nesprávne!"));
    QVERIFY(login(c, "owner", "Owner-1").loginBlocked());
}

// An ended employee's right password is refused with its reason, as often as he tries, and is
// neither counted nor logged as a refused login; a wrong one still counts.
void TestWebHttp::endedEmploymentIsNoFailure()
{
    // Four tries, one more than the limit of three failures: if these refusals were counted, the
    // fourth would show the block instead of the reason.
    for (int i = 0; i < 4; ++i) {
        WebClient c(port);
        const WebResponse r = login(c, "1002", "emp-pass2");
        QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
        QVERIFY(r.setCookie("token").isEmpty());
        QVERIFY(r.text().contains("Mimo pracovný pomer!"));
        QVERIFY(!r.text().contains("Prihlasovacie údaje sú nesprávne!"));
    }
    // Has to be checked before the wrong passwords below, because the log is cumulative and those
    // tries are real refusals of the same number.
    QVERIFY(!fixture.service.log().contains("login refused for 1002"));
    WebClient c(port);
    // Three wrong passwords are still answered as failures, which also proves that the four tries
    // above left the count at zero. After them even the right password gets the block and no
    // longer the employment message.
    for (int i = 0; i < 3; ++i)
        QVERIFY(login(c, "1002", "wrong").text().contains("Prihlasovacie údaje sú nesprávne!"));
    QVERIFY(login(c, "1002", "emp-pass2").loginBlocked());
}

// One failure under each of three spellings adds up to three only if the limiter counts by the
// person found. Counted by the typed text, each spelling would stand at one and the right password
// would still log in.
void TestWebHttp::limiterCountsThePersonNotTheSpelling()
{
    // Every spelling logs in as personal number 1005, so all count against him.
    for (const char *spelling : {"01005", "+1005", " 1005 "}) {
        WebClient c(port);
        const WebResponse r = login(c, spelling, "wrong");
        QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
        QVERIFY(r.text().contains("Prihlasovacie údaje sú nesprávne!"));
    }
    // The plain number and a spelling not used before are both blocked. The password is the right
    // one, so the refusal can come from the limiter only.
    for (const char *spelling : {"1005", "001005"}) {
        WebClient c(port);
        const WebResponse r = login(c, spelling, "other-pass5");
        QVERIFY(r.loginBlocked());
        QVERIFY(r.setCookie("token").isEmpty());
    }
}

// Guesses sent at once over every worker get the checks the limit allows and no more, also
// when earlier failures left less of it.
void TestWebHttp::parallelGuessesGetTheLimitsChecks_data()
{
    // In both rows earlier plus checks makes three, the number of failures the limit allows: 0 + 3
    // and 2 + 1.
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("earlier");
    QTest::addColumn<int>("checks");
    QTest::newRow("fresh login") << "burst" << "Burst-1" << 0 << 3;
    QTest::newRow("two failures before") << "burst2" << "Burst-2" << 2 << 1;
}

void TestWebHttp::parallelGuessesGetTheLimitsChecks()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(int, earlier);
    QFETCH(int, checks);
    // The data rows use different logins, so the failures of the first burst do not reduce what
    // the second may check.
    QVERIFY(TestDb::exec(db, "INSERT INTO admins (login, name, pass, status, perms) VALUES (?, 'Burst', PASSWORD(?), 2, 3)",
                         {login, password}));
    WebClient c(port);
    // this-> is needed because the fetched column named login hides the method of the same name.
    for (int i = 0; i < earlier; ++i)
        QCOMPARE(this->login(c, login, "wrong").statusLine, QByteArray("HTTP/1.1 200 OK"));
    // The body is put together by hand and not percent-encoded. That works because the logins of
    // the data rows consist of letters and digits only.
    const QByteArray body = "loginID=" + login.toLatin1() + "&loginPwd=wrong&wasLogin=ok";
    const QByteArray request = "POST /tarvo/login HTTP/1.1\r\nHost: localhost\r\nAccept-Language: sk-SK,sk;q=0.9\r\n"
                               "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                               + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    int checked = 0;
    int blocked = 0;
    // 48 guesses are in the service at the same time. If the limiter looked at the count first and
    // raised it only after the password check, several guesses could pass on the same old count
    // and checked would come out too high.
    for (const WebResponse &r : burst(QList<QByteArray>(48, request))) {
        if (r.statusLine == "HTTP/1.1 200 OK" && r.text().contains("Prihlasovacie údaje sú nesprávne!"))
            ++checked;
        else if (r.loginBlocked())
            ++blocked;
    }
    // Answers that are neither a checked failure nor a block go into no counter, so a broken or
    // empty answer makes one of the sums wrong. Expected are 3 checked and 45 blocked for the
    // fresh login, 1 and 47 for the other.
    QCOMPARE(checked, checks);
    QCOMPARE(blocked, 48 - checks);
    // The right password waits for the window too.
    QVERIFY(this->login(c, login, password).loginBlocked());
}

// A second click within the same second stores nothing new and names the stored passage.
void TestWebHttp::repeatedClockInIsTheSamePassage()
{
    WebClient c(port);
    // Each post waits for the person while the service calculates the last one: on a loaded
    // machine that is longer than the client's usual wait.
    c.answerTimeoutMs = 60000;
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const QString csrf = csrfOf(c.get("/tarvo/attendance/write/1"));
    // Empty at the start, so the first answer's Location differs from it and the earliest possible
    // match is between the first and the second post.
    QByteArray last;
    // Two posts can fall on either side of a second's change and are then two passages. The loop
    // therefore compares neighbouring posts and is content with one pair that got the same
    // Location, which carries the id of the stored row.
    for (int i = 0; i < 10; ++i) {
        const WebResponse r = c.post("/tarvo/attendance/write/check", {{"csrf", csrf}, {"iid", "1"}, {"type", "1"}});
        QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 302 Found"));
        if (r.header("Location") == last)
            return;
        last = r.header("Location");
    }
    QFAIL("no two posts within one second");
}

// Every web passage queues jobs of the service: one person's passages of a day are bounded,
// and a refused one writes nothing.
void TestWebHttp::clockInsOfADayAreBounded()
{
    WebClient c(port);
    // Each clock-in queues the person's calculation, and the next one's insert waits for the
    // running one to let the person go: on a loaded machine that is more than the usual bound.
    c.answerTimeoutMs = 90000;
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const QString csrf = csrfOf(c.get("/tarvo/attendance/write/1"));
    int accepted = 0;
    WebResponse r;
    // The test does not fix the size of the limit: it accepts a refusal after 1 to 60 passages.
    // The exact number is open because the person already has web passages of today from earlier
    // tests.
    for (int i = 0; i < 61; ++i) {
        // The direction alternates 0, 1, 0, so neighbouring posts are not the repeated click that
        // stores nothing new.
        r = c.post("/tarvo/attendance/write/check", {{"csrf", csrf}, {"iid", "1"}, {"type", QString::number(i % 2)}});
        if (r.statusLine != "HTTP/1.1 302 Found")
            break;
        ++accepted;
    }
    // An empty status line means the client gave up waiting. The end of the service log is printed
    // then, since the checks below would only report a wrong status.
    if (r.statusLine.isEmpty()) // no answer: what the service was doing
        qInfo().noquote() << "post" << accepted << "unanswered; service log:\n" << fixture.service.log().right(20000);
    QVERIFY2(accepted < 61 && accepted > 0, qPrintable(QString::number(accepted)));
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
    QVERIFY2(r.text().contains("Bol dosiahnutý denný limit zápisov - skúste to znova neskôr!"),
             qPrintable(QString::number(accepted) + QLatin1Char(' ') + r.text().mid(r.text().indexOf("alert alert-"), 400)));
    QVERIFY(r.text().contains("id=\"form_write_entrance\""));
    // Counted after the first refusal. One more refused post has to leave the number unchanged,
    // which shows that the alert is not shown next to a stored row. Uid 101 is the person behind
    // personal number 1001.
    const qint64 rows = TestDb::scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 101");
    r = c.post("/tarvo/attendance/write/check", {{"csrf", csrf}, {"iid", "1"}, {"type", "1"}});
    QVERIFY(r.text().contains("Bol dosiahnutý denný limit zápisov"));
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 101"), rows);
}

// Only a path within the site is followed after the login; every other value leads to the start
// page. The refused rows cover the different ways to leave the site, to break the header and to
// come back to the login page.
void TestWebHttp::returnPaths_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("location");
    QTest::newRow("page") << QByteArray("?r=/tarvo/attendance/read") << QByteArray("/tarvo/attendance/read");
    QTest::newRow("protocol-relative") << QByteArray("?r=//evil.example/x") << QByteArray("/tarvo");
    // %5C is a backslash. Browsers treat it like a slash in an address, so "/\" at the start would
    // lead to another host just as "//" does.
    QTest::newRow("backslash") << QByteArray("?r=/%5Cevil.example") << QByteArray("/tarvo");
    QTest::newRow("absolute") << QByteArray("?r=https://evil.example/") << QByteArray("/tarvo");
    // Decoded, %0D%0A is a line end. Copied into Location it would end that header and start a
    // Set-Cookie of the sender's choice; the test looks for that line in the raw answer.
    QTest::newRow("header injection") << QByteArray("?r=/tarvo%0D%0ASet-Cookie:%20x=1") << QByteArray("/tarvo");
    QTest::newRow("login loop") << QByteArray("?r=/tarvo/login") << QByteArray("/tarvo");
    QTest::newRow("none") << QByteArray() << QByteArray("/tarvo");
}

void TestWebHttp::returnPaths()
{
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, location);
    WebClient c(port);
    const WebResponse r = login(c, "boss@firma.sk", "Secret-1", query);
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 302 Found"));
    QCOMPARE(r.header("Location"), location);
    // Comparing the first Location is not enough: a second one would leave the choice to the
    // browser.
    QCOMPARE(r.all("Location").size(), 1);
    QVERIFY(!r.raw.contains("\r\nSet-Cookie: x=1"));
}

// Leaves personal number 1004 with the password n4n4, so a later test can no longer log in with
// the old one. The refused changes come first, while the old password is still valid and both
// sessions live.
void TestWebHttp::passwordChange()
{
    WebClient c(port);
    QCOMPARE(login(c, "1004", "old-pass4").statusLine, QByteArray("HTTP/1.1 302 Found"));
    WebClient second(port); // another browser of the same person
    QCOMPARE(login(second, "1004", "old-pass4").statusLine, QByteArray("HTTP/1.1 302 Found"));
    WebResponse r = c.get("/tarvo/password");
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
    const QString csrf = csrfOf(r);
    QVERIFY(r.text().contains("<form name=\"pass\" id=\"passForm\" method=\"post\" action=\"/tarvo/password\">"
                              "<input type=\"hidden\" name=\"csrf\" value=\"" + csrf + "\">"));

    // The desktop's rules: at least 4 characters, not the old one, not blank. Each refusal
    // leaves the stored password as it was.
    struct Case { QString oldPass, newPass, newPass2, alert; };
    // Each row breaks the rule its alert names. The last one also shows the order of the checks:
    // three spaces are shorter than four characters too, yet the alert is the one for a blank
    // password, so blank is tested before the length.
    const QList<Case> refused = {
        {"", "new-pass4", "new-pass4", "Všetky 3 údaje sú povinné!"},
        {"old-pass4", "new-pass4", "new-pass5", "Nové heslá sa nezhodujú!"},
        {"bad-old", "new-pass4", "new-pass4", "Staré heslo nieje správne!"},
        {"old-pass4", "a", "a", "Nové heslo musí mať aspoň 4 znaky!"},
        {"old-pass4", "old-pass4", "old-pass4", "Nové heslo musí byť iné ako staré!"},
        {"old-pass4", "   ", "   ", "Heslo nemôže byť prázdne!"},
    };
    for (const Case &k : refused) {
        r = c.post("/tarvo/password", {{"csrf", csrf}, {"changePass", "ok"}, {"oldPass", k.oldPass},
                                       {"newPass", k.newPass}, {"newPass2", k.newPass2}});
        QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
        QVERIFY2(r.text().contains(k.alert), qPrintable(k.alert));
        QCOMPARE(TestDb::scalar(db, "SELECT authstr = PASSWORD('old-pass4') FROM people WHERE uid = 104"), 1);
    }
    // Four characters is the shortest password the rule allows, so this also tests the lower bound
    // from the accepted side.
    r = c.post("/tarvo/password", {{"csrf", csrf}, {"changePass", "ok"}, {"oldPass", "old-pass4"},
                                   {"newPass", "n4n4"}, {"newPass2", "n4n4"}});
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 302 Found"));
    QCOMPARE(r.header("Location"), QByteArray("/tarvo/login?m=pass"));
    QCOMPARE(r.setCookie("token"), expiredToken);
    r = c.get("/tarvo/login?m=pass");
    QVERIFY(r.text().contains("Heslo bolo úspešne zmenené, pri nasledujúcom prihlásení použite nové heslo"));
    // Every session of the person ended.
    r = second.get("/tarvo");
    QVERIFY(r.text().contains("name=\"loginID\""));
    QCOMPARE(TestDb::scalar(db, "SELECT authstr = PASSWORD('n4n4') FROM people WHERE uid = 104"), 1);
    // The old password has to fail and the new one to work through the login itself, not only by
    // the stored hash. The failure counts for 1004 as one of the three allowed.
    QCOMPARE(login(c, "1004", "old-pass4").statusLine, QByteArray("HTTP/1.1 200 OK"));
    QCOMPARE(login(c, "1004", "n4n4").statusLine, QByteArray("HTTP/1.1 302 Found"));
}

void TestWebHttp::postWithoutToken_data()
{
    QTest::addColumn<QString>("csrf");
    QTest::newRow("none") << QString();
    QTest::newRow("wrong") << QString(64, QLatin1Char('a'));
    // The word "session" is only a marker. The real value exists after the login, so
    // postWithoutToken replaces it with the client's session cookie there.
    QTest::newRow("the session token") << QStringLiteral("session");
}

void TestWebHttp::postWithoutToken()
{
    QFETCH(QString, csrf);
    WebClient c(port);
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    if (csrf == QLatin1String("session"))
        csrf = QString::fromLatin1(c.cookies.value("token"));
    // Apart from the token the form is complete and correct, with the right old password and two
    // equal new ones. The 403 can therefore only come from the token, and without it the password
    // would really change.
    QList<QPair<QString, QString>> fields = {{"changePass", "ok"}, {"oldPass", "Secret-1"},
                                             {"newPass", "Hacked-1"}, {"newPass2", "Hacked-1"}};
    if (!csrf.isEmpty())
        fields.prepend({"csrf", csrf});
    WebResponse r = c.post("/tarvo/password", fields);
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 403 Forbidden"));
    QVERIFY(r.text().contains("Formulár nie je platný, načítajte stránku znova."));
    QCOMPARE(TestDb::scalar(db, "SELECT pass = PASSWORD('Secret-1') FROM admins WHERE aid = 5"), 1);
    // The options form (language) too.
    r = c.post("/tarvo/options", {{"formName", "optionsForm"}, {"lng", "DE"}, {"applyOpt", "1"}});
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 403 Forbidden"));
    QVERIFY(r.setCookie("lng").isEmpty());
}

// The markup comes from four places: the person's name, the request path, the administrator's name
// and the typed login. Checks for the escaped form, where there is one, stand next to checks that
// the raw form is absent, so text that simply was not shown does not pass as escaped.
void TestWebHttp::scriptPayloadShownAsText()
{
    WebClient c(port);
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    WebResponse r = c.get("/tarvo");
    QVERIFY(r.text().contains("Ján &lt;script&gt;alert(1)&lt;/script&gt;"));
    QVERIFY(!r.text().contains("<script>alert(1)</script>"));
    // An unknown page of the session is the page frame, its path nowhere as markup.
    r = c.get("/tarvo/%3Cimg%20src=x%20onerror=alert(1)%3E");
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
    QVERIFY(!r.text().contains("<img src=x"));
    // An administrator's name.
    WebClient a(port);
    QCOMPARE(login(a, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    r = a.get("/tarvo");
    QVERIFY(r.text().contains("boss (Big &lt;b&gt;Boss&lt;/b&gt;)"));
    // A login text on the failed login page: as typed, escaped.
    r = login(c, "\"><script>x()</script>", "p");
    QVERIFY(r.text().contains("value=\"&quot;&gt;&lt;script&gt;x()&lt;/script&gt;\""));
    QVERIFY(!r.text().contains("<script>x()"));
}

void TestWebHttp::blockedAdministratorLosesSession()
{
    WebClient c(port);
    QCOMPARE(login(c, "gone", "Gone-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    QCOMPARE(c.get("/tarvo").statusLine, QByteArray("HTTP/1.1 200 OK"));
    // Changes the account behind the service's back, straight in the database. The very next
    // request has to notice it, so the status is checked with the request and not only at login.
    QVERIFY(TestDb::exec(db, "UPDATE admins SET status = 0 WHERE aid = 7"));
    WebResponse r = c.get("/tarvo");
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 302 Found"));
    QCOMPARE(r.header("Location"), QByteArray("/tarvo/login?m=blocked"));
    QCOMPARE(r.setCookie("token"), expiredToken);
    QVERIFY(TestDb::exec(db, "UPDATE admins SET status = 2 WHERE aid = 7"));
    // The session does not come back.
    WebClient replay(port);
    replay.cookies.insert("token", r.cookieValue("token"));
    QVERIFY(replay.get("/tarvo").text().contains("name=\"loginID\""));
    QCOMPARE(login(c, "gone", "Gone-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // Deleting ends the session in the same way as blocking. The row stays deleted afterwards, so
    // a later test cannot log in as "gone".
    QVERIFY(TestDb::exec(db, "UPDATE admins SET del = 1 WHERE aid = 7"));
    QCOMPARE(c.get("/tarvo").header("Location"), QByteArray("/tarvo/login?m=blocked"));
}

// A row with an empty type stands for a refused path, and staticAllowList branches on that. The
// refused rows name files of the program that are not meant for the browser, and paths that climb
// out of the directory.
void TestWebHttp::staticAllowList_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("type");
    QTest::newRow("jquery") << QByteArray("/tarvo/tpl/sadaka/assets/js/jquery.min.js") << QByteArray("HTTP/1.1 200 OK")
                            << QByteArray("application/javascript; charset=utf-8");
    QTest::newRow("jquery of the pages' heads") << QByteArray("/tarvo/js/jquery.js") << QByteArray("HTTP/1.1 200 OK")
                                               << QByteArray("application/javascript; charset=utf-8");
    QTest::newRow("bootstrap css") << QByteArray("/tarvo/tpl/sadaka/assets/css/bootstrap.min.css") << QByteArray("HTTP/1.1 200 OK")
                                   << QByteArray("text/css; charset=utf-8");
    QTest::newRow("font") << QByteArray("/tarvo/tpl/sadaka/assets/fonts/fontawesome-webfont.woff2") << QByteArray("HTTP/1.1 200 OK")
                          << QByteArray("font/woff2");
    QTest::newRow("favicon") << QByteArray("/favicon.ico") << QByteArray("HTTP/1.1 200 OK")
                             << QByteArray("image/vnd.microsoft.icon");
    QTest::newRow("style") << QByteArray("/tarvo/files/style.css") << QByteArray("HTTP/1.1 200 OK")
                           << QByteArray("text/css; charset=utf-8");
    // The face and state pictures.
    for (const char *image : {"face-smile.png", "face-uncertain.png", "warning24.png", "checked.png", "blocked.png", "locked.png",
                              "finalized.png"})
        QTest::newRow(image) << QByteArray("/tarvo/images/") + image << QByteArray("HTTP/1.1 200 OK") << QByteArray("image/png");
    // The export pictures at the site's root.
    for (const char *image : {"pdf.png", "excel.png", "html.png"})
        QTest::newRow(image) << QByteArray("/tarvo/") + image << QByteArray("HTTP/1.1 200 OK") << QByteArray("image/png");
    QTest::newRow("demo_wm.jpg") << QByteArray("/tarvo/images/demo_wm.jpg") << QByteArray("HTTP/1.1 200 OK") << QByteArray("image/jpeg");
    QTest::newRow("report template") << QByteArray("/tarvo/reports/attencard.xml") << QByteArray("HTTP/1.1 404 File not found") << QByteArray();
    QTest::newRow("invitation template") << QByteArray("/tarvo/files/invite.ics.tpl") << QByteArray("HTTP/1.1 404 File not found") << QByteArray();
    QTest::newRow("translation") << QByteArray("/tarvo/translations/web_en.qm") << QByteArray("HTTP/1.1 404 File not found") << QByteArray();
    QTest::newRow("schema") << QByteArray("/tarvo/sql/TARVODB.sql") << QByteArray("HTTP/1.1 404 File not found") << QByteArray();
    // The dots are percent-encoded and the slashes plain; in the next row it is the slashes that
    // are encoded. A check made before decoding would see no ".." path segment in either of them.
    QTest::newRow("dot-dot") << QByteArray("/tarvo/files/%2e%2e/%2e%2e/sql/TARVODB.sql") << QByteArray("HTTP/1.1 404 File not found") << QByteArray();
    QTest::newRow("system file") << QByteArray("/tarvo/files/..%2f..%2f..%2fetc/passwd.x") << QByteArray("HTTP/1.1 404 File not found") << QByteArray();
}

void TestWebHttp::staticAllowList()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, type);
    // A refused file is logged at every debug level.
    const QString missing = QStringLiteral("not found, or can");
    // The log grows over the whole run, so only an increase over this earlier count belongs to the
    // request below.
    const int logged = fixture.service.log().count(missing);
    WebClient c(port);
    const WebResponse r = c.get(path);
    QCOMPARE(r.statusLine, status);
    if (type.isEmpty()) {
        QVERIFY(r.body.isEmpty());
        // The log text comes from another process and can arrive after the answer, so the check is
        // repeated until it holds or the time is up.
        QTRY_VERIFY(fixture.service.log().count(missing) > logged);
        return;
    }
    QCOMPARE(r.header("Content-Type"), type);
    if (!type.isEmpty()) {
        QVERIFY(!r.body.isEmpty());
        QCOMPARE(r.header("Content-Length"), QByteArray::number(r.body.size()));
        QVERIFY(!r.header("ETag").isEmpty());
    }
}

void TestWebHttp::languagesShowNoSlovak()
{
    const QStringList slovak = {"Prihlásenie", "Heslo", "Prihlásiť", "Dochádzka", "Žiadanky", "Strava",
                                "Zmeniť heslo", "Odhlásiť", "Hlavná stránka", "Prihlásený"};
    for (const QByteArray &lng : {QByteArray("en"), QByteArray("de")}) {
        WebClient c(port);
        // Gives "en-EN,en;q=0.9" or "de-DE,de;q=0.9", the regional language first and the plain
        // one second, as browsers send it.
        c.acceptLanguage = lng + "-" + lng.toUpper() + "," + lng + ";q=0.9";
        WebResponse r = c.get("/tarvo");
        QVERIFY(r.text().contains(lng == "en" ? "Log in" : "Anmelden"));
        QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
        r = c.get("/tarvo");
        QVERIFY(r.text().contains(lng == "en" ? "Employees&#39; attendance" : "Anwesenheit der Mitarbeiter"));
        // A Slovak word counts only as the whole text of an element or as a label with a colon.
        // Searched for bare, "Strava" or "Heslo" could also be found inside other text and fail
        // the test without an untranslated label.
        for (const QString &s : slovak)
            QVERIFY2(!r.text().contains(">" + s + "<") && !r.text().contains(s + ":"), qPrintable(lng + " " + s));
        // The options form switches to German and keeps it in a cookie; its confirmation is in
        // the language of the page it was sent from.
        const QString csrf = csrfOf(r);
        // The answer mixes two languages on purpose: the confirmation is in the language of the
        // page the form came from, while the page frame around it is already German.
        r = c.post("/tarvo/options?redir=/tarvo", {{"csrf", csrf}, {"formName", "optionsForm"}, {"lng", "DE"},
                                                    {"cbOptSec", "on"}, {"applyOpt", "1"}});
        QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
        QCOMPARE(r.setCookie("lng"), QByteArray("lng=DE; Path=/; SameSite=Lax"));
        QCOMPARE(r.setCookie("cbOptSec"), QByteArray("cbOptSec=on; Path=/; SameSite=Lax"));
        QVERIFY(r.text().contains(lng == "en" ? "The settings were changed" : "Die Einstellungen wurden geändert"));
        QVERIFY(r.text().contains("<html lang=\"de\""));
        // A language code outside the list is refused.
        r = c.post("/tarvo/options", {{"csrf", csrf}, {"formName", "optionsForm"}, {"lng", "XX"}, {"applyOpt", "1"}});
        QVERIFY(r.text().contains("Die Sprache konnte nicht gespeichert werden!"));
    }
    // The choice is stored with the administrator as well as in the cookie. It is set back to NULL
    // because languageOfAFirstVisit requires an account without a stored language, and later tests
    // look for Slovak texts on this account's pages.
    QCOMPARE(TestDb::scalar(db, "SELECT lng = 'DE' FROM admins WHERE aid = 5"), 1);
    QVERIFY(TestDb::exec(db, "UPDATE admins SET lng = NULL WHERE aid = 5"));
}

void TestWebHttp::optionsForm()
{
    WebClient c(port);
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // The language of the cookie is marked; the form goes back to the page it was opened from.
    c.cookies["lng"] = "EN";
    c.cookies["cbOptSec"] = "on";
    WebResponse r = c.get("/tarvo/options?redir=/tarvo/requests");
    // The checks compare exact markup, the two spaces after name included. A language that is not
    // chosen has just a space between its value and the closing bracket.
    QVERIFY(r.text().contains("id=\"lngEn\" name=\"lng\"  value=\"EN\" checked> English (English)</div>"));
    QVERIFY(r.text().contains("id=\"lngSk\" name=\"lng\"  value=\"SK\" > Slovak (Slovak)</div>"));
    QVERIFY(r.text().contains("id=\"lngDe\" name=\"lng\"  value=\"DE\" > German (Deutsch)</div>"));
    // A code in other letters than the form's marks none.
    c.cookies["lng"] = "en";
    QVERIFY(!c.get("/tarvo/options").text().contains("checked> English"));
    c.cookies["lng"] = "EN";
    QVERIFY(r.text().contains("<input type=\"checkbox\" id=\"cbSec\" name=\"cbOptSec\" checked>&nbsp;Show seconds"));
    QVERIFY(r.text().contains("action=\"/tarvo/requests\""));
    QVERIFY(r.text().contains("name=\"url\" value=\"/tarvo/requests\""));
    // A return path to another site falls back to the options page.
    QVERIFY(c.get("/tarvo/options?redir=//evil.example/x").text().contains("action=\"/tarvo/options\""));
    const QString csrf = csrfOf(r);
    // Without its button the form was not submitted: nothing changes.
    r = c.post("/tarvo/options", {{"csrf", csrf}, {"formName", "optionsForm"}, {"lng", "DE"}});
    QVERIFY(r.setCookie("lng").isEmpty());
    QVERIFY(r.setCookie("cbOptSec").isEmpty());
    QVERIFY(!r.text().contains("The settings were changed"));
    // The cleared box turns seconds off, and the form shows it cleared although the request's
    // cookie still said on.
    r = c.post("/tarvo/options", {{"csrf", csrf}, {"formName", "optionsForm"}, {"applyOpt", "1"}});
    QCOMPARE(r.setCookie("cbOptSec"), QByteArray("cbOptSec=off; Path=/; SameSite=Lax"));
    QVERIFY(r.text().contains("The settings were changed"));
    QVERIFY(r.text().contains("name=\"cbOptSec\" >&nbsp;Show seconds"));
}

void TestWebHttp::languageOfAFirstVisit_data()
{
    // The header is split at commas and at semicolons, and the second piece is taken.
    // "sk-SK,sk;q=0.9" gives "sk", but "sk;q=0.9,en;q=0.8" gives "q=0.9", which is no language and
    // is reported in capitals as Q=0.9.
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("failed");   // the code the failure alert names, as shown
    // The second part of the header counts: the plain language after a regional one.
    QTest::newRow("Slovak") << QByteArray("sk-SK,sk;q=0.9,en;q=0.8") << "sk" << "";
    QTest::newRow("German") << QByteArray("de-DE,de;q=0.9,en;q=0.8") << "de" << "";
    // None named there: English.
    QTest::newRow("one part") << QByteArray("de") << "en" << "";
    // Whatever else stands second has no translation: the Slovak texts, and a logged-in user is
    // told which code failed.
    QTest::newRow("French") << QByteArray("fr-FR,fr;q=0.9") << "sk" << "FR";
    QTest::newRow("English second") << QByteArray("de,en-US;q=0.7,en;q=0.3") << "sk" << "EN-US";
    QTest::newRow("a weight second") << QByteArray("sk;q=0.9,en;q=0.8") << "sk" << "Q=0.9";
    QTest::newRow("markup second") << QByteArray("de,<b>x</b>;q=0.5,en") << "sk" << "&lt;B&gt;X&lt;/B&gt;";
}

// No cookie and nothing stored: the browser's header gives the language, before the login and
// after it, and the settings mark no language as chosen.
void TestWebHttp::languageOfAFirstVisit()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, lang);
    QFETCH(QString, failed);
    // Makes the precondition visible: a language left behind by another test would take the place
    // of the header's, and the checks below would fail for a reason hard to see.
    QCOMPARE(TestDb::scalar(db, "SELECT lng IS NULL FROM admins WHERE aid = 5"), 1);
    WebClient c(port);
    c.acceptLanguage = header;
    WebResponse r = c.get("/tarvo");
    QVERIFY2(r.text().contains(QStringLiteral("<html lang=\"%1\"").arg(lang)), qPrintable(r.text().left(300)));
    QVERIFY(!r.text().contains("Jazyk sa nepodarilo zmeniť"));
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // With nothing stored the login writes no language cookie. The settings page that follows is
    // therefore still drawn from the header.
    QVERIFY(!c.cookies.contains("lng"));
    r = c.get("/tarvo/options");
    QVERIFY2(r.text().contains(QStringLiteral("<html lang=\"%1\"").arg(lang)), qPrintable(r.text().left(300)));
    if (failed.isEmpty())
        QVERIFY(!r.text().contains("Jazyk sa nepodarilo zmeniť"));
    else
        QVERIFY2(r.text().contains(QStringLiteral("Jazyk sa nepodarilo zmeniť na %1!").arg(failed)),
                 qPrintable(r.text().section(QStringLiteral("<body"), 1).left(1500)));
    // The failure alert shows the code in capitals, so the unescaped markup would appear as
    // <B>X</B>; the comparison ignores the case to find that too.
    QVERIFY(!r.text().contains("<b>x</b>", Qt::CaseInsensitive));
    QVERIFY(r.text().contains("name=\"lng\"  value=\"SK\" >"));
    QVERIFY(r.text().contains("name=\"lng\"  value=\"EN\" >"));
    QVERIFY(r.text().contains("name=\"lng\"  value=\"DE\" >"));
}

void TestWebHttp::languageChosenInEachLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QStringList>("labels");
    // The form is sent from a German page in the SK and EN rows and from a Slovak one in the DE
    // row, so the expected confirmation is never in the chosen language.
    QTest::addColumn<QString>("done");   // in the language of the page the form was sent from
    QTest::newRow("SK") << "SK" << QByteArray("sk-SK,sk;q=0.9")
                        << QStringList{"Slovenský (Slovak)", "Anglický (English)", "Nemecký (Deutsch)"}
                        << "Die Einstellungen wurden geändert";
    QTest::newRow("EN") << "EN" << QByteArray("en-GB,en;q=0.9")
                        << QStringList{"Slovak (Slovak)", "English (English)", "German (Deutsch)"}
                        << "Die Einstellungen wurden geändert";
    QTest::newRow("DE") << "DE" << QByteArray("de-DE,de;q=0.9")
                        << QStringList{"Slowakisch (Slovak)", "Englisch (English)", "Deutsch (Deutsch)"}
                        << "Nastavenia boli zmenené";
}

// A user picks a language in the settings, starting from a page in another one: the form's
// confirmation still speaks the old one, the page after it the new one; the choice is stored and
// marked on the next visit and after the next login.
void TestWebHttp::languageChosenInEachLanguage()
{
    QFETCH(QString, code);
    QFETCH(QByteArray, header);
    QFETCH(QStringList, labels);
    QFETCH(QString, done);
    // QCOMPARE and QVERIFY leave the function when they fail. The guard resets the stored language
    // on that way out as well; otherwise one failure would carry the language into the tests that
    // follow.
    auto cleanup = qScopeGuard([this] { TestDb::exec(db, "UPDATE admins SET lng = NULL WHERE aid = 5"); });
    const QStringList codes = {"SK", "EN", "DE"};
    const QByteArray other = code == QLatin1String("DE") ? QByteArray("sk-SK,sk;q=0.9") : QByteArray("de-DE,de;q=0.9");
    // Returns the codes of all checked languages instead of a yes or no. The comparisons thus also
    // notice two languages marked at once, or one marked where there should be none.
    const auto marked = [&codes](const QString &page) {
        QStringList m;
        for (const QString &c : codes)
            if (page.contains(QStringLiteral("value=\"%1\" checked>").arg(c)))
                m << c;
        return m;
    };
    WebClient c(port);
    c.acceptLanguage = other;
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    WebResponse r = c.get("/tarvo/options?redir=/tarvo/options");
    QCOMPARE(marked(r.text()), QStringList());
    r = c.post("/tarvo/options", {{"csrf", csrfOf(r)}, {"formName", "optionsForm"}, {"url", "/tarvo/options"},
                                  {"lng", code}, {"applyOpt", "1"}});
    QVERIFY2(r.text().contains(done), qPrintable(r.text().right(1500)));
    QVERIFY2(r.text().contains(QStringLiteral("<html lang=\"%1\"").arg(code.toLower())), qPrintable(r.text().left(300)));
    QCOMPARE(r.setCookie("lng"), QStringLiteral("lng=%1; Path=/; SameSite=Lax").arg(code).toUtf8());
    QCOMPARE(TestDb::scalar(db, "SELECT lng = ? FROM admins WHERE aid = 5", {code}), 1);
    // The first round uses the cookie set by the form. The second has a fresh client without
    // cookies whose header asks for the other language, so the chosen one can only come from the
    // stored row.
    for (int visit = 0; visit < 2; ++visit) {
        // The next page of this browser, then a new login from a browser of the other language.
        WebClient next(port);
        if (visit == 0) {
            r = c.get("/tarvo/options");
        } else {
            next.acceptLanguage = other;
            QCOMPARE(login(next, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
            r = next.get("/tarvo/options");
        }
        const QString page = r.text();
        QVERIFY2(page.contains(QStringLiteral("<html lang=\"%1\"").arg(code.toLower())), qPrintable(page.left(300)));
        QCOMPARE(marked(page), QStringList{code});
        // codes and labels run in parallel, in the order SK, EN, DE. For a language that is not
        // chosen the second placeholder is empty, which leaves the single space the page has
        // there.
        for (int i = 0; i < codes.size(); ++i)
            QVERIFY2(page.contains(QStringLiteral("value=\"%1\" %2> %3</div>")
                                       .arg(codes.at(i), codes.at(i) == code ? QStringLiteral("checked") : QString(), labels.at(i))),
                     qPrintable(page.section(QStringLiteral("lngSk"), 1).left(600)));
    }
}

// Day 1 is entered by hand, day 2 is a holiday and day 3 is locked, each with its own look in the
// table. The rows lie in the current month because that is what the page shows without a choice.
// Holiday name and passage text contain markup, to be found escaped or not at all.
void TestWebHttp::monthOverview()
{
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    // The month is stored as one number, year times 100 plus month: March 2024 is 202403.
    const uint month = uint(first.year() * 100 + first.month());
    QVERIFY(TestDb::exec(db, "INSERT INTO holidays (hid, `date`, name, country) VALUES (9001, ?, '<i>Holiday</i>', 'SK')",
                         {first.addDays(1).startOfDay().toSecsSinceEpoch()}));
    for (int d = 0; d < 3; ++d) {
        const QDate day = first.addDays(d);
        // Times of day are seconds since midnight: entry 25200 is 07:00, leave 55800 is 15:30, and
        // 28800 is the 8 hours of work and of the fund. The date itself is the local midnight in
        // seconds since the epoch, which is also the id of the table row.
        QVERIFY(TestDb::exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, fond, shift, ok, `lock`, entry, `leave`, work, "
                                 "hid, freeDay, man, inters) VALUES (101, ?, ?, ?, ?, 28800, 1, 1, ?, 25200, 55800, 28800, ?, ?, ?, ?)",
                             {day.startOfDay().toSecsSinceEpoch(), month, day.day(), day.dayOfWeek(), d == 2 ? 1 : 0,
                              d == 1 ? QVariant(9001) : QVariant(QMetaType(QMetaType::Int)), d == 1 ? 1 : 0, d == 0 ? 1 : 0,
                              d == 0 ? QStringLiteral("[D] <script>x()</script> 1:00") : QString()}));
    }
    WebClient c(port);
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const WebResponse r = c.get("/tarvo/attendance/read");
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
    const QString page = r.text();
    QVERIFY(page.contains("<table id=\"month-overview\""));
    for (int d = 0; d < 3; ++d)
        QVERIFY(page.contains(QStringLiteral("<tr id=\"%1\"").arg(first.addDays(d).startOfDay().toSecsSinceEpoch())));
    // Manual day gray with white text; holiday bold and green.
    QVERIFY(page.contains("style=\"color: #ffffff;background-color: #808080;\""));
    QVERIFY(page.contains("background-color: #ccffcc;"));
    QVERIFY(page.contains(" style=\"font-weight: bold\">"));
    QVERIFY(page.contains("07:00"));
    QVERIFY(page.contains("&lt;script&gt;x()&lt;/script&gt;"));
    QVERIFY(!page.contains("<script>x()"));
    QVERIFY(!page.contains("<i>Holiday</i>"));
    QVERIFY(page.contains("Ján &lt;script&gt;"));
    QVERIFY(page.contains("1001"));
    // An employee has no person choice.
    QVERIFY(!page.contains("id=\"personSel\""));
    QVERIFY(page.contains("id=\"monthSel\""));

    // Each closure state of a day has its own picture in front of the day: finalized (at its own
    // size), checked, locked and blocked by the closure (20 px high); an open day has none.
    QVERIFY(TestDb::exec(db, "UPDATE atten SET `lock` = 0 WHERE uid = 101 AND month = ?", {month}));
    // The four closure states go to days 4 to 7, behind the three days above, which were just set
    // back to open.
    const QList<int> locks{1, 2, 3, 100};
    for (int i = 0; i < locks.size(); ++i) {
        const QDate day = first.addDays(3 + i);
        QVERIFY(TestDb::exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, fond, ok, `lock`) VALUES (101, ?, ?, ?, ?, 28800, 1, ?)",
                             {day.startOfDay().toSecsSinceEpoch(), month, day.day(), day.dayOfWeek(), locks.at(i)}));
    }
    const QString states = c.get("/tarvo/attendance/read").text();
    // The page has been read already, so the extra days are removed before the first check on it.
    // A failing check leaves the function and would otherwise leave them in the table for the
    // later tests.
    QVERIFY(TestDb::exec(db, "DELETE FROM atten WHERE uid = 101 AND month = ? AND dom > 3", {month}));
    // Cuts out the text from the day's row id to the end of its first cell and decodes the picture
    // embedded there. A null image means that the day has none, which is what the open first day
    // must give.
    const auto picture = [&states](const QDate &day) {
        const QString row = states.section(QStringLiteral("<tr id=\"%1\"").arg(day.startOfDay().toSecsSinceEpoch()), 1)
                                .section(QStringLiteral("</td>"), 0, 0);
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("<img src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\" alt=\"\"> ")).match(row);
        return m.hasMatch() ? QImage::fromData(QByteArray::fromBase64(m.captured(1).toLatin1()), "PNG") : QImage();
    };
    QVERIFY(picture(first).isNull());
    QList<QImage> pictures;
    for (int i = 0; i < locks.size(); ++i) {
        const QImage image = picture(first.addDays(3 + i));
        QVERIFY2(!image.isNull(), qPrintable(QStringLiteral("lock %1").arg(locks.at(i))));
        QCOMPARE(image.height(), locks.at(i) == 1 ? 22 : 20);
        // Each picture is compared with those before it, so two states cannot share one. Both
        // sides are converted to one pixel format, because images in different formats would count
        // as different even when they look the same.
        for (const QImage &other : qAsConst(pictures))
            QVERIFY2(image.convertToFormat(QImage::Format_ARGB32) != other.convertToFormat(QImage::Format_ARGB32),
                     qPrintable(QStringLiteral("lock %1").arg(locks.at(i))));
        pictures << image;
    }
    QVERIFY(!states.contains("fa-lock"));
}

// The shown column is who the page really displays. Where the asked person lies outside the user's
// rights or does not exist, the page falls back to a person he may see and gives no hint about the
// other.
void TestWebHttp::personChoiceStaysWithinRights_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("pass");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("shown");
    QTest::newRow("administrator, own person") << "boss" << "Secret-1" << "104" << "Mária Changer";
    QTest::newRow("administrator, foreign person") << "boss" << "Secret-1" << "105" << "Ján &lt;script&gt;";
    QTest::newRow("administrator, no such person") << "boss" << "Secret-1" << "99999" << "Ján &lt;script&gt;";
    QTest::newRow("employee asks for another") << "1001" << "emp-pass1" << "105" << "Ján &lt;script&gt;";
}

void TestWebHttp::personChoiceStaysWithinRights()
{
    QFETCH(QString, login);
    QFETCH(QString, pass);
    QFETCH(QString, asked);
    QFETCH(QString, shown);
    WebClient c(port);
    QCOMPARE(this->login(c, login, pass).statusLine, QByteArray("HTTP/1.1 302 Found"));
    const QString csrf = csrfOf(c.get("/tarvo/attendance/read"));
    WebResponse r = c.post("/tarvo/attendance/read", {{"csrf", csrf}, {"personUid", asked}, {"monthIdx", "0"}});
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
    QVERIFY2(r.text().contains("<td colspan=\"3\" class=\"bold\">" + shown), qPrintable(shown));
    QVERIFY(!r.text().contains("Oto Other"));
    // The cookie alone does not widen it either.
    c.cookies.insert("personUid", asked.toLatin1());
    r = c.get("/tarvo/attendance/read");
    QVERIFY(!r.text().contains("Oto Other"));
}

void TestWebHttp::dayDetail()
{
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    const qint64 day = first.startOfDay().toSecsSinceEpoch();
    // One passage of the logged-in person at 07:00 (25200 s) and one of somebody else at 07:05
    // (25500 s) on the same day. The foreign one is told apart by its time alone, so the two times
    // have to stay different.
    QVERIFY(TestDb::exec(db, "INSERT INTO inters_data (uid, iid, type, tid, aid, `date`, created, description, del) "
                             "VALUES (101, 1, 1, 0, 5, ?, ?, 'door 1', 0), (105, 1, 1, 0, 0, ?, ?, 'foreign', 0)",
                         {day + 25200, day, day + 25500, day}));
    WebClient c(port);
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    WebResponse r = c.get("/tarvo/attendance/detail/" + QByteArray::number(day));
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
    QVERIFY(r.text().contains("<td class=\"alCenter\">07:00</td><td>boss</td>"));
    QVERIFY(!r.text().contains("07:05"));
    // A locked day shows the model's lock picture in front of the day.
    const qint64 locked = first.addDays(3).startOfDay().toSecsSinceEpoch();
    // The row for that day may exist already, in which case it is only locked. Either way the day
    // is removed again below, so that it does not appear in other tests' overviews.
    QVERIFY(TestDb::exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, fond, ok, `lock`) VALUES (101, ?, ?, ?, ?, 28800, 1, 3) "
                             "ON DUPLICATE KEY UPDATE `lock` = 3",
                         {locked, first.year() * 100 + first.month(), first.addDays(3).day(), first.addDays(3).dayOfWeek()}));
    r = c.get("/tarvo/attendance/detail/" + QByteArray::number(locked));
    QVERIFY2(r.text().contains(QRegularExpression(QStringLiteral("<td class=\"alLeft\" title=\"[^\"]*\"><img src=\"data:image/png;base64,[A-Za-z0-9+/=]{40,}\" alt=\"\"> "))),
             qPrintable(r.text().mid(r.text().indexOf("month-overview-detail"), 1500)));
    QVERIFY(TestDb::exec(db, "DELETE FROM atten WHERE uid = 101 AND `date` = ?", {locked}));
    // A time that is no day start: the neighbours are the dates' midnights, the lists start at it.
    r = c.get("/tarvo/attendance/detail/" + QByteArray::number(day + 3600));
    QVERIFY(r.text().contains(QStringLiteral("/tarvo/attendance/detail/%1\"").arg(first.addDays(-1).startOfDay().toSecsSinceEpoch())));
    QVERIFY(r.text().contains(QStringLiteral("/tarvo/attendance/detail/%1\"").arg(first.addDays(1).startOfDay().toSecsSinceEpoch())));
    QVERIFY(r.text().contains("<td class=\"alCenter\">07:00</td>"));
    // An administrator without the attendance right.
    WebClient n(port);
    QCOMPARE(login(n, "noperm", "Noperm-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // Both pages answer with status 200 and the alert. The checks for the table ids make sure that
    // no part of the data is sent along with it.
    for (const QByteArray &path : {QByteArray("/tarvo/attendance/read"), "/tarvo/attendance/detail/" + QByteArray::number(day)}) {
        r = n.get(path);
        QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
        QVERIFY(r.text().contains("Na zobrazenie tejto stránky nemáte dostatočné oprávnenia!"));
        QVERIFY(!r.text().contains("entrances-info"));
        QVERIFY(!r.text().contains("month-overview"));
    }
}

// Makes a JPEG of pseudo-random pixels. Noise hardly compresses, so the size of the file follows
// from the dimensions: large for the camera picture, small for the 32 by 32 one. The start value
// is fixed, so each run produces the same pixels.
static QByteArray noisyJpeg(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    quint32 x = 12345;
    for (int y = 0; y < h; ++y) {
        // Format_RGB32 has one 32-bit value per pixel, so a line can be written as quint32.
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int i = 0; i < w; ++i) {
            // Unsigned arithmetic wraps at 32 bits, which the generator relies on. The shift below
            // drops the low eight bits, the least random ones of such a generator, and the top
            // byte is set to opaque.
            x = x * 1103515245u + 12345u;
            line[i] = 0xff000000u | (x >> 8);
        }
    }
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return out;
}

// Follows passages from the form to the stored row and on to the withdrawal. The id of the first
// one and the form token are used until the end, so the order of the steps matters.
void TestWebHttp::clockIn()
{
    WebClient c(port);
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    WebResponse r = c.get("/tarvo/attendance/write");
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
    QVERIFY(r.text().contains("href=\"/tarvo/attendance/write/1\""));
    r = c.get("/tarvo/attendance/write/1");
    QVERIFY(r.text().contains("id=\"form_write_entrance\""));
    QVERIFY(r.text().contains("src=\"/tarvo/files/write_entrance.js\""));
    QVERIFY(!r.text().contains("[#begin-date-js#]"));
    // The clock starts from the server's moment in milliseconds (a local time would be the first
    // pass of the hour repeated in autumn); the form from its time: seven plain numbers, the
    // month from 0.
    const QRegularExpressionMatch seed = QRegularExpression(QStringLiteral("new Date\\((\\d+)\\)")).match(r.text());
    QVERIFY2(seed.hasMatch(), qPrintable(r.text()));
    QVERIFY(qAbs(seed.captured(1).toLongLong() - QDateTime::currentMSecsSinceEpoch()) < 60000);
    // With the service's offset from UTC at that moment (the service runs in the test's zone):
    // a device in another zone shows the service's clock.
    const QRegularExpressionMatch offset = QRegularExpression(QStringLiteral("new Date\\(\\d+\\),o=(-?\\d+);")).match(r.text());
    QVERIFY2(offset.hasMatch(), qPrintable(r.text()));
    // The page has the offset in milliseconds, Qt gives seconds: one hour ahead of UTC is 3600 and
    // becomes 3600000. It is computed for the page's own moment and not for now, so a clock change
    // in between makes no difference.
    QCOMPARE(offset.captured(1).toLongLong(),
             qint64(QDateTime::fromMSecsSinceEpoch(seed.captured(1).toLongLong()).offsetFromUtc()) * 1000);
    // A number without leading zeros, used for the four parts after the date. Together with year,
    // month 0 to 11 and day 1 to 31 that makes seven, for example 2024,0,31,7,5,0,0.
    const QString number = QStringLiteral("(0|[1-9]\\d*)");
    const QString args = QStringLiteral("\\d{4},(\\d|1[01]),([1-9]|[12]\\d|3[01])(,%1){4}").arg(number);
    QVERIFY(r.text().contains(QRegularExpression(QStringLiteral("<p id=\"begin-date-js\" class=\"hidden\">%1</p>").arg(args))));
    const QString csrf = csrfOf(r);

    // A camera picture far above the column's limit: stored re-encoded, 640 pixels wide.
    const QByteArray big = noisyJpeg(1920, 1080);
    // Checks the test's own picture first: only if it is well above the 65535 bytes allowed below
    // does the test show that the service made it smaller.
    QVERIFY(big.size() > 200000);
    // Uid 105 is somebody else and must be ignored in favour of the session's person. A longitude
    // of 0 counts as no position and is stored as NULL, while the latitude next to it is kept.
    r = c.post("/tarvo/attendance/write/check",
               {{"csrf", csrf}, {"iid", "1"}, {"type", "1"}, {"uid", "105"}, {"latitude", "48.1"}, {"longitude", "0"},
                {"img_data", "data:image/jpeg;base64," + QString::fromLatin1(big.toBase64())}},
               "application/x-www-form-urlencoded; charset=UTF-8");
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 302 Found"));
    QVERIFY(r.header("Location").startsWith("/tarvo/attendance/write/check/"));
    // 30 is the length of "/tarvo/attendance/write/check/", so the rest is the id of the new row.
    // The later checks cut the Location in the same way.
    const qint64 id = r.header("Location").mid(30).toLongLong();
    QVERIFY(id > 0);
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT uid, iid, type, tid, description, latitude, longitude IS NULL, LENGTH(photo), photo, del "
                                  "FROM inters_data WHERE id = %1").arg(id)));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toUInt(), 101u); // the posted uid does not count
    QCOMPARE(q.value(3).toUInt(), 50u);
    QCOMPARE(q.value(4).toString(), QStringLiteral("Tarvo Web"));
    QCOMPARE(q.value(5).toDouble(), 48.1);
    QVERIFY(q.value(6).toBool());
    QVERIFY(q.value(7).toInt() > 0 && q.value(7).toInt() <= 65535);
    const QImage stored = QImage::fromData(q.value(8).toByteArray(), "JPEG");
    // 1920 by 1080 reduced to a width of 640 is a third on both sides, so the height has to be
    // 360.
    QCOMPARE(stored.size(), QSize(640, 360));

    r = c.get(r.header("Location"));
    QVERIFY(r.text().contains("id=\"entrance-photo\""));
    QVERIFY(!r.text().contains("entrance-position")); // shown only with both coordinates
    QVERIFY(r.text().contains("Práca - príchod"));

    // A small photo is stored as sent; none gives NULL.
    const QByteArray small = noisyJpeg(32, 32);
    r = c.post("/tarvo/attendance/write/check", {{"csrf", csrf}, {"iid", "1"}, {"type", "0"},
                                                 {"img_data", "data:image/jpeg;base64," + QString::fromLatin1(small.toBase64())}});
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 302 Found"));
    QCOMPARE(TestDb::scalar(db, "SELECT photo = ? FROM inters_data WHERE id = ?", {small, r.header("Location").mid(30).toUInt()}), 1);
    // Bytes without the data-URL marker are the photo itself: stored as posted, NUL bytes, bytes
    // that are no UTF-8 and "<...>" runs included.
    QByteArray raw = small;
    raw.append(QByteArray("\0<b>\xff\xfe", 6));
    r = c.postBytes("/tarvo/attendance/write/check", {{"csrf", csrf.toLatin1()}, {"iid", "1"}, {"type", "1"}, {"img_data", raw}});
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 302 Found"));
    QCOMPARE(TestDb::scalar(db, "SELECT photo = ? FROM inters_data WHERE id = ?", {raw, r.header("Location").mid(30).toUInt()}), 1);

    // Withdrawal: only with the form token, only the own web passage.
    r = c.get("/tarvo/attendance/write/del/" + QByteArray::number(id));
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 403 Forbidden"));
    QCOMPARE(TestDb::scalar(db, "SELECT del FROM inters_data WHERE id = ?", {id}), 0);
    // The service may be recalculating the person's days after the passages above: a deadlock
    // with it rolls the insert back whole and is retried (the check runs the statement again).
    QTRY_VERIFY_WITH_TIMEOUT(TestDb::exec(db, "INSERT INTO inters_data (id, uid, iid, type, tid, `date`, created, del) VALUES "
                                              "(990, 104, 1, 1, 50, 1000, 1000, 0), (991, 101, 1, 1, 7, 1000, 1000, 0) "
                                              "ON DUPLICATE KEY UPDATE del = 0"),
                             20000);
    // Each row breaks one condition only: 990 has the web's tid 50 but belongs to person 104,
    // while 991 is the person's own but has another tid. With a valid token both stay undeleted,
    // and the page of a stored passage does not show them either.
    for (const QByteArray &foreign : {QByteArray("990"), QByteArray("991")}) {
        r = c.get("/tarvo/attendance/write/del/" + foreign + "?t=" + csrf.toLatin1());
        QVERIFY(r.text().contains("Prístup nie je váš zápis cez Tarvo Web, alebo už bol zmazaný!"));
        QCOMPARE(TestDb::scalar(db, "SELECT del FROM inters_data WHERE id = " + QString::fromLatin1(foreign)), 0);
        QVERIFY(!c.get("/tarvo/attendance/write/check/" + foreign).text().contains("entrance-photo"));
    }
    // The service recalculates the person's days after his passages meanwhile: a deadlock with
    // it is retried.
    QTRY_VERIFY_WITH_TIMEOUT(TestDb::exec(db, "UPDATE atten SET ok = 1 WHERE uid = 101"), 20000);
    // With the token the own passage is withdrawn. The row is not removed but marked with del = 1,
    // which is why it can still be read afterwards.
    r = c.get("/tarvo/attendance/write/del/" + QByteArray::number(id) + "?t=" + csrf.toLatin1());
    QVERIFY(r.text().contains("Prístup bol zmazaný"));
    QCOMPARE(TestDb::scalar(db, "SELECT del FROM inters_data WHERE id = ?", {id}), 1);
}

// Each row reaches a different refusal: the interruption, the direction, the person's permission
// for the web terminal and the kind of user. Everything else in a row is valid, so the alert names
// the one thing that is wrong.
void TestWebHttp::clockInRefusals_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("pass");
    QTest::addColumn<QString>("iid");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("alert");
    QTest::newRow("interruption not on the terminal") << "1001" << "emp-pass1" << "2" << "1" << "Neplatné prerušenie!";
    QTest::newRow("no interruption") << "1001" << "emp-pass1" << "abc" << "1" << "Neplatné prerušenie!";
    QTest::newRow("direction 2") << "1001" << "emp-pass1" << "1" << "2" << "Neplatný typ prístupu!";
    QTest::newRow("person not on the terminal") << "1005" << "other-pass5" << "1" << "1" << "nemá povolený zápis dochádzky cez Tarvo Web!";
    QTest::newRow("administrator") << "boss" << "Secret-1" << "1" << "1" << "Na zobrazenie tejto stránky nemáte dostatočné oprávnenia!";
}

void TestWebHttp::clockInRefusals()
{
    QFETCH(QString, login);
    QFETCH(QString, pass);
    QFETCH(QString, iid);
    QFETCH(QString, type);
    QFETCH(QString, alert);
    WebClient c(port);
    QCOMPARE(this->login(c, login, pass).statusLine, QByteArray("HTTP/1.1 302 Found"));
    // Taken from the start page, since the persons refused here may not get the clock-in form. The
    // token is valid, so the refusal does not come from the token check.
    const QString csrf = csrfOf(c.get("/tarvo"));
    // Counts the whole table and not one person's rows, so a passage stored under a wrong person
    // would be noticed too.
    const qint64 before = TestDb::scalar(db, "SELECT COUNT(*) FROM inters_data");
    const WebResponse r = c.post("/tarvo/attendance/write/check", {{"csrf", csrf}, {"iid", iid}, {"type", type}});
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
    QVERIFY2(r.text().contains(alert), qPrintable(alert));
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM inters_data"), before);
}

// Runs with a QCoreApplication and so needs no display; QImage works without a GUI application.
// The moc file is included below because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_GUILESS_MAIN(TestWebHttp)
#include "tst_webhttp.moc"
