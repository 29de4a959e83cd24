// The options form in the running service: what the page offers is saved, anything else is
// refused with one message and changes nothing.
#include "testdatabase.h"
#include "webclient.h"
#include "webfixture.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>

// The data function lists posts for two logins, and values() runs one of them per row: it resets
// the stored language, logs in with a fresh client, posts the form and checks the answer, the
// database and the cookies. The rows share one service and one connection, both set up in
// initTestCase(), so that reset is what keeps a row independent of the one before.
class TestWebOptions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void values_data();
    void values();

private:
    WebFixture fixture;
    QSqlDatabase db;
    quint16 port = 0;
};

void TestWebOptions::initTestCase()
{
    QString error;
    // Only a missing test database skips the tests, and only where mustHaveDatabase() is false;
    // other start errors fail. Both macros return, so db and port are set only after a successful
    // start.
    if (!fixture.start(QStringLiteral("web_options"), &error)) {
        if (!TestDb::mustHaveDatabase() && error.startsWith(QLatin1String("no test database")))
            QSKIP(qPrintable(error));
        QFAIL(qPrintable(error));
    }
    db = fixture.db;
    port = fixture.port;
}

void TestWebOptions::cleanupTestCase()
{
    fixture.stop();
}

void TestWebOptions::values_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("lng");      // posted; "-" not posted
    QTest::addColumn<QString>("seconds");  // posted cbOptSec; "-" not posted
    QTest::addColumn<QString>("alert");    // the one alert of the answer
    QTest::addColumn<QString>("stored");   // the user's language after; the seed is EN
    QTest::addColumn<QByteArray>("secondsCookie"); // empty: none set
    const QString refusedLanguage = QStringLiteral("Nastavenie jazyka sa nepodarilo uložiť!");
    const QString changed = QStringLiteral("Nastavenia boli zmenené");
    // Each case runs for an administrator, whose language is in admins, and for an employee, whose
    // language is in people.
    for (const QString &login : {QStringLiteral("boss"), QStringLiteral("1001")}) {
        const auto row = [&login](const char *name) -> QTestData & { return QTest::newRow(qPrintable(login + QStringLiteral(": ") + name)) << login; };
        // The seconds value is a good one here, yet no cookie is expected: a refused language
        // stops the whole form.
        row("a language the page does not offer") << "XX" << "on" << refusedLanguage << "EN" << QByteArray();
        row("a code in small letters") << "de" << "-" << refusedLanguage << "EN" << QByteArray();
        row("a code with a blank") << "DE " << "-" << refusedLanguage << "EN" << QByteArray();
        row("a seconds value the box never sends is off") << "DE" << "yes" << changed << "DE" << QByteArray("off");
        row("an empty seconds value is off") << "" << "" << changed << "EN" << QByteArray("off");
        row("language and seconds") << "DE" << "on" << changed << "DE" << QByteArray("on");
        row("seconds off, the language kept") << "" << "-" << changed << "EN" << QByteArray("off");
    }
}

void TestWebOptions::values()
{
    QFETCH(QString, login);
    QFETCH(QString, lng);
    QFETCH(QString, seconds);
    QFETCH(QString, alert);
    QFETCH(QString, stored);
    QFETCH(QByteArray, secondsCookie);
    const bool admin = login == QLatin1String("boss");
    const QString column = admin ? QStringLiteral("SELECT lng FROM admins WHERE aid = 5") : QStringLiteral("SELECT lng FROM people WHERE uid = 101");
    QVERIFY(TestDb::exec(db, admin ? "UPDATE admins SET lng = 'EN' WHERE aid = 5" : "UPDATE people SET lng = 'EN' WHERE uid = 101"));
    WebClient c(port);
    c.cookies.insert("lng", "SK");
    QCOMPARE(c.post("/tarvo/login", {{"loginID", login}, {"loginPwd", admin ? "Secret-1" : "emp-pass1"}, {"wasLogin", "ok"}}).statusLine,
             QByteArray("HTTP/1.1 302 Found"));
    // The expected alerts are Slovak, so the cookie is put back to SK after the login and before
    // the pages are read.
    c.cookies.insert("lng", "SK");
    const QString csrf = QRegularExpression(QStringLiteral("name=\"csrf\" value=\"([0-9a-f]{64})\""))
                             .match(c.get("/tarvo/options").text()).captured(1);
    QList<QPair<QString, QString>> fields{{"csrf", csrf}, {"formName", "optionsForm"}, {"applyOpt", ""}};
    // "-" leaves the field out altogether, as a browser does with an unticked box; an empty value
    // is still posted.
    if (lng != QLatin1String("-"))
        fields.append({"lng", lng});
    if (seconds != QLatin1String("-"))
        fields.append({"cbOptSec", seconds});
    const WebResponse r = c.post("/tarvo/options", fields);
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
    const QString page = r.text();
    // One answer: a refusal never says the settings changed as well.
    QVERIFY2(page.contains(alert), qPrintable(page.right(1500)));
    QCOMPARE(page.count(QStringLiteral("alert-dismissible\" role=\"alert\"")), 1);
    QSqlQuery q(db);
    QVERIFY(q.exec(column) && q.next());
    QCOMPARE(q.value(0).toString(), stored);
    QCOMPARE(r.cookieValue("cbOptSec"), secondsCookie);
    // Every row starts from EN, so EN afterwards means no change and no language cookie; the rows
    // that store DE expect the cookie DE.
    QCOMPARE(r.cookieValue("lng"), stored == QLatin1String("EN") ? QByteArray() : stored.toUtf8());
}

QTEST_GUILESS_MAIN(TestWebOptions)
#include "tst_weboptions.moc"
