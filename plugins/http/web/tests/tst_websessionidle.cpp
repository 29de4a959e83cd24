// The web session's idle limit: each request checks it with the setting of its own database,
// whatever the worker served before.
#include "dbmanager.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "websessions.h"
#include "webworker.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// A worker on a clock the test moves.
class ClockedWorker : public WebWorker
{
public:
    qint64 now = 1893456000; // 2030-01-01 00:00 UTC
    qint64 nowSecs() const override { return now; }
};

QByteArray loginRequest(WebWorker &w, const QString &pass)
{
    const QByteArray body = "loginID=boss&loginPwd=" + QUrl::toPercentEncoding(pass) + "&wasLogin=ok";
    const QByteArray answer = w.buildResponse(QStringLiteral("POST"), QUrl(QStringLiteral("/tarvo/login")),
                                              {QStringLiteral("Host: localhost"),
                                               QStringLiteral("Content-Type: application/x-www-form-urlencoded")},
                                              body);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Set-Cookie: token=([0-9a-f]{64});"))
                                          .match(QString::fromLatin1(answer));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

// True when the home page answers as logged in.
bool loggedIn(WebWorker &w, const QByteArray &token)
{
    const QByteArray answer = w.buildResponse(QStringLiteral("GET"), QUrl(QStringLiteral("/tarvo")),
                                              {QStringLiteral("Host: localhost"),
                                               QStringLiteral("Cookie: lng=SK; token=") + QString::fromLatin1(token)},
                                              QByteArray());
    return answer.contains("Idle Boss") && !answer.contains("name=\"loginID\"");
}

QString pageOf(WebWorker &w, const QByteArray &token, const QString &lng)
{
    return QString::fromUtf8(w.buildResponse(QStringLiteral("GET"), QUrl(QStringLiteral("/tarvo")),
                                             {QStringLiteral("Host: localhost"),
                                              QStringLiteral("Cookie: lng=%1; token=%2").arg(lng, QString::fromLatin1(token))},
                                             QByteArray()));
}

} // namespace

class TestWebSessionIdle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void limitOfThisRequest();
    void idleEndIsSaid_data();
    void idleEndIsSaid();

private:
    bool setIdleMinutes(int minutes);
    QSqlDatabase db;
    DBManager manager;
};

void TestWebSessionIdle::initTestCase()
{
    TARVO_TEST_DATABASE(created, "web_session_idle");
    db = created;
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QVERIFY(TestDb::exec(db, "INSERT INTO admins (aid, login, name, pass, status, perms) VALUES "
                             "(5, 'boss', 'Idle Boss', PASSWORD('Secret-1'), 2, 3)"));
    manager.setTarvoDB(db);
}

bool TestWebSessionIdle::setIdleMinutes(int minutes)
{
    return TestDb::exec(db, "REPLACE INTO vars (name, value) VALUES ('webSessionIdleMinutes', ?)",
                        {QString::number(minutes)});
}

void TestWebSessionIdle::limitOfThisRequest()
{
    SessionStore::instance().clear();
    // Sessions made under a long limit, which then becomes 1 minute.
    QVERIFY(setIdleMinutes(600));
    ClockedWorker first;
    first.setDatabaseManager(&manager);
    const QByteArray token = loginRequest(first, QStringLiteral("Secret-1"));
    QVERIFY(!token.isEmpty());
    QVERIFY(loggedIn(first, token));
    const QByteArray other = loginRequest(first, QStringLiteral("Secret-1"));
    QVERIFY(!other.isEmpty());
    const QByteArray kept = loginRequest(first, QStringLiteral("Secret-1"));
    QVERIFY(!kept.isEmpty());
    QVERIFY(setIdleMinutes(1));

    // The first request of a worker: 10 minutes idle against a limit of 1.
    ClockedWorker fresh;
    fresh.setDatabaseManager(&manager);
    fresh.now = first.now + 600;
    QVERIFY(!loggedIn(fresh, token));

    // Within the limit a session stays, and each request renews it.
    for (int i = 0; i < 3; ++i) {
        first.now += 50;
        QVERIFY(loggedIn(first, kept));
    }
    // The worker's last request ran under 600 minutes; this one is under 1.
    QVERIFY(setIdleMinutes(600));
    QVERIFY(loggedIn(first, kept));
    QVERIFY(setIdleMinutes(1));
    first.now += 600;
    QVERIFY(!loggedIn(first, other));
    QVERIFY(!loggedIn(first, kept));
}

void TestWebSessionIdle::idleEndIsSaid_data()
{
    QTest::addColumn<QString>("lng");
    QTest::addColumn<QString>("said");
    QTest::newRow("SK") << "SK" << "Prihlásenie vypršalo, prihláste sa znova.";
    QTest::newRow("EN") << "EN" << "The login has expired, please log in again.";
    QTest::newRow("DE") << "DE" << "Die Anmeldung ist abgelaufen, bitte melden Sie sich erneut an.";
}

// The page after an idle end says why the login form is back, once; other ends and unknown
// tokens show the form without it.
void TestWebSessionIdle::idleEndIsSaid()
{
    QFETCH(QString, lng);
    QFETCH(QString, said);
    SessionStore::instance().clear();
    QVERIFY(setIdleMinutes(1));
    ClockedWorker w;
    w.setDatabaseManager(&manager);
    const QByteArray onPage = loginRequest(w, QStringLiteral("Secret-1"));
    const QByteArray swept = loginRequest(w, QStringLiteral("Secret-1"));
    const QByteArray loggedOut = loginRequest(w, QStringLiteral("Secret-1"));
    QVERIFY(!onPage.isEmpty() && !swept.isEmpty() && !loggedOut.isEmpty());
    QVERIFY(!pageOf(w, onPage, lng).contains(said));
    QVERIFY(SessionStore::instance().remove(QString::fromLatin1(loggedOut)));

    w.now += 61;
    // Found idle by the request itself.
    QString page = pageOf(w, onPage, lng);
    QVERIFY2(page.contains(said) && page.contains("name=\"loginID\""), qPrintable(page.left(3000)));
    QVERIFY(page.contains("token=; Path=/"));
    QVERIFY(!pageOf(w, onPage, lng).contains(said));
    // Ended by the sweep before its next request.
    QCOMPARE(SessionStore::instance().prune(w.now), 1);
    page = pageOf(w, swept, lng);
    QVERIFY(page.contains(said) && page.contains("name=\"loginID\""));
    // Logged out, or never a session.
    for (const QByteArray &token : {loggedOut, QByteArray(64, 'a')}) {
        page = pageOf(w, token, lng);
        QVERIFY(page.contains("name=\"loginID\""));
        QVERIFY(!page.contains(said));
    }
}

QTEST_GUILESS_MAIN(TestWebSessionIdle)
#include "tst_websessionidle.moc"
