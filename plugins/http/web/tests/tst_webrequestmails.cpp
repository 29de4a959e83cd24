// The request mails of the web as they arrive: the service with the web and the mail plug-in
// sends them to an SMTP server of the test (aiosmtpd), in the language of the page that made
// them, whatever language the recipient's own pages have.
#include "testdatabase.h"
#include "virtoprocess.h"
#include "webclient.h"
#include "webfixture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Prefers the system's interpreter and otherwise lets the PATH decide. Both helper scripts run
// with it, the SMTP server and the mail parser, so the Python packages they import must be
// installed for this interpreter.
const QString kPython = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                         : QStringLiteral("python3");

// Takes the token from a form's hidden field and, on a page without a form, from the logout link
// that carries the same kind of token. With neither on the page the result is an empty string, and
// the post that follows carries an empty token.
QString csrfOf(const WebResponse &r)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("name=\"csrf\" value=\"([0-9a-f]{64})\"")).match(r.text());
    if (m.hasMatch())
        return m.captured(1);
    return QRegularExpression(QStringLiteral("logout\\?t=([0-9a-f]{64})")).match(r.text()).captured(1);
}

// What a mail in one language is expected to contain. The struct is filled by position in
// textsOf(), so a new field or another order has to be followed in each of its three lists.
struct MailTexts
{
    // A QDate pattern. 5 March 2024 gives 05/03/2024 in English, 05.03.2024 in German and 5. 3.
    // 2024 in Slovak.
    QString dateFormat;
    QString created;  // subject of a new request
    QString rejected; // subject of a denial
    QString employee; // caption of the person's line
    // Caption of the decision's note; the note itself is expected on the line below it.
    QString statement;
};

// Slovak is the fallback and not a case of its own: "SK" and a code this function does not know
// both end at the last return.
MailTexts textsOf(const QString &lng)
{
    if (lng == QLatin1String("EN"))
        return {"dd/MM/yyyy", "A request was created in the attendance system", "A request was rejected in the attendance system",
                "Employee:", "Statement:"};
    if (lng == QLatin1String("DE"))
        return {"dd.MM.yyyy", "Im Anwesenheitssystem wurde ein Antrag angelegt", "Im Anwesenheitssystem wurde ein Antrag abgelehnt",
                "Mitarbeiter:", "Stellungnahme:"};
    return {"d. M. yyyy", QString::fromUtf8("V dochádzkovom systéme bola vytvorená žiadanka"),
            QString::fromUtf8("V dochádzkovom systéme bola zamietnutá žiadanka"), "Zamestnanec:", "Vyjadrenie:"};
}

} // namespace

// One service and one SMTP server, both started in initTestCase(), serve all rows. A row signs in
// with login(), files and denies a request over HTTP, and finds the two resulting mails with
// receivedMail(). Received mails stay in the folder from row to row, so rows are kept apart by the
// pair of recipient and subject and by their own days.
class TestWebRequestMails : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void mailsInThePagesLanguage_data();
    void mailsInThePagesLanguage();

private:
    // The mail the SMTP server received for `to` with `subject`, read by python's email package;
    // waits for it.
    QJsonObject receivedMail(const QString &to, const QString &subject);
    WebResponse login(WebClient &c, const QString &id, const QString &pass);

    // Holds the certificate, its key and the folder of received mails. Members are destroyed in
    // reverse order, so both folders outlive the service's fixture and the SMTP process.
    QTemporaryDir dir;
    QTemporaryDir plugins;
    QProcess smtp;
    WebFixture fixture;
};

// The order matters: the SMTP server comes first because its port goes into the service's
// settings, and the fixture's fields have to be filled before start() uses them.
void TestWebRequestMails::initTestCase()
{
    QVERIFY(dir.isValid() && plugins.isValid());
    QProcess openssl;
    openssl.setWorkingDirectory(dir.path());
    openssl.start(QStringLiteral("openssl"), {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "srv.key", "-out",
                                              "srv.pem", "-days", "2", "-subj", "/CN=localhost"});
    // waitForFinished() is also false when openssl could not be started, so a machine without it
    // stops here and not later at the SMTP server.
    QVERIFY(openssl.waitForFinished(30000) && openssl.exitCode() == 0);
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("smtp")));
    const quint16 smtpPort = VirtoProcess::freePort();
    // Errors of the Python process go straight to the test's own output, which leaves its standard
    // output free for the READY line read below.
    smtp.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    smtp.start(kPython, {qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/plugins/server/mail/tests/mailstub.py"),
                         "smtp", "plain", QString::number(smtpPort), dir.filePath("smtp"), dir.filePath("srv.pem"),
                         dir.filePath("srv.key"), "mailer", "Mail-pass1"});
    QVERIFY(smtp.waitForStarted(5000));
    // A started process does not listen yet. The loop waits up to 20 s for each new piece of
    // output; it ends without READY when the time runs out or the process has ended, and the check
    // below then names the missing package.
    bool ready = false;
    while (!ready && smtp.waitForReadyRead(20000))
        ready = smtp.readAll().contains("READY");
    QVERIFY2(ready, "the SMTP server of the test did not start (python3-aiosmtpd)");

    // The service loads the web and the mail plug-in only.
    const QString built = qEnvironmentVariable("TARVO_PLUGIN_DIR");
    // The folder of links repeats the build's layout, with the web plug-in under http/ and the
    // mail plug-in beside that folder. A further plug-in the test needs has to be linked here too.
    QVERIFY(QDir(plugins.path()).mkpath(QStringLiteral("http")));
    QVERIFY(QFile::link(built + QStringLiteral("/http/WEB.so"), plugins.filePath(QStringLiteral("http/WEB.so"))));
    QVERIFY(QFile::link(built + QStringLiteral("/Mailing.so"), plugins.filePath(QStringLiteral("Mailing.so"))));
    fixture.pluginDir = plugins.path();
    // The upsert replaces values the database already has. %1 is the port the server above was
    // started with, and the password goes in as base64 although the server got it in plain form.
    const QString vars = QStringLiteral("INSERT INTO vars (name, value) VALUES ('mailingType', '1'), ('smtpHost', '127.0.0.1'), "
                                        "('smtpPort', '%1'), ('smtpUser', 'mailer'), ('smtpPass', '%2'), ('smtpType', '0'), "
                                        "('smtpMethod', '0'), ('globalEmail', 'tarvo@firma.sk') "
                                        "ON DUPLICATE KEY UPDATE value = VALUES(value)")
                             .arg(smtpPort)
                             .arg(QString::fromLatin1(QByteArray("Mail-pass1").toBase64()));
    // With the holidays gone, a row's Tuesday cannot be refused as a day off. The address of
    // person 101 and the group's day fund of 28800 s (8 h) complete what the whole-day request and
    // its denial need.
    fixture.setupBeforeStart = {vars, "UPDATE inters SET request = 33 WHERE iid = 3", "DELETE FROM holidays",
                                "UPDATE people SET email = 'jan@firma.sk' WHERE uid = 101",
                                "UPDATE `groups` SET refFund = 1, refFundAllDay = 1, refFundValue = 28800 WHERE gid = 1"};
    QString error;
    // Without a database the whole test is skipped, unless the environment demands one; other
    // errors fail. A skip here also skips the rows, as Qt Test runs nothing after a skipped
    // initTestCase() but the cleanup.
    if (!fixture.start(QStringLiteral("web_requestmails"), &error, "[MailingPlugin]\ninterval=1\ncheckInterval=10\n")) {
        if (!TestDb::mustHaveDatabase() && error.startsWith(QLatin1String("no test database")))
            QSKIP(qPrintable(error));
        QFAIL(qPrintable(error));
    }
}

void TestWebRequestMails::cleanupTestCase()
{
    if (QTest::currentTestFailed())
        qInfo().noquote() << fixture.service.log().right(4000);
    // The service goes first, so that it does not lose its SMTP server while it may still be
    // sending. Closing the server's standard input asks it to end; after 5 s it is killed.
    fixture.stop();
    if (smtp.state() != QProcess::NotRunning) {
        smtp.closeWriteChannel();
        if (!smtp.waitForFinished(5000))
            smtp.kill();
    }
}

// Returns the answer to the login post itself: callers take a 302 as success. The session stays in
// the client, so later calls need the same WebClient.
WebResponse TestWebRequestMails::login(WebClient &c, const QString &id, const QString &pass)
{
    return c.post("/tarvo/login", {{"loginID", id}, {"loginPwd", pass}, {"wasLogin", "ok"}});
}

// Reads the whole folder again at each poll and returns the first mail whose recipient and subject
// both match. After 60 s it returns an empty object, which callers have to check.
QJsonObject TestWebRequestMails::receivedMail(const QString &to, const QString &subject)
{
    QJsonObject found;
    QStringList seen;
    const bool arrived = QTest::qWaitFor([&] {
        seen.clear();
        const QDir out(dir.filePath(QStringLiteral("smtp")));
        for (const QString &f : out.entryList({QStringLiteral("*.eml")}, QDir::Files)) {
            QProcess p;
            p.start(kPython, {qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/plugins/server/mail/tests/parsemail.py"),
                              out.filePath(f)});
            // A file that is still being written gives output that is no JSON and thus an empty
            // object. That matches nothing, and the next poll reads the file again.
            p.waitForFinished(20000);
            const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
            seen << o.value(QStringLiteral("to")).toString() + QStringLiteral(": ") + o.value(QStringLiteral("subject")).toString();
            if (o.value(QStringLiteral("to")).toString() == to && o.value(QStringLiteral("subject")).toString() == subject) {
                found = o;
                return true;
            }
        }
        return false;
    }, 60000);
    // Tells two failures apart: a count above 0 means mails still wait in the service's queue,
    // while 0 points to a mail sent with another recipient or subject, or never queued.
    if (!arrived)
        qWarning().noquote() << "received:" << seen << "\nqueue:" << TestDb::scalar(fixture.db, "SELECT COUNT(*) FROM emails WHERE sent = 0");
    return found;
}

void TestWebRequestMails::mailsInThePagesLanguage_data()
{
    // Each mail takes the language of the page that sent it; the recipient's own language is
    // another one.
    QTest::addColumn<QString>("employee");
    QTest::addColumn<QString>("administrator");
    // Keeps the rows' days a week apart, at 21, 28 and 35 days before the move to a Tuesday. The
    // languages differ per row in each column too; a repeated one could match an earlier row's
    // mail.
    QTest::addColumn<int>("weeks");
    QTest::newRow("SK employee, EN administrator") << "SK" << "EN" << 3;
    QTest::newRow("EN employee, DE administrator") << "EN" << "DE" << 4;
    QTest::newRow("DE employee, SK administrator") << "DE" << "SK" << 5;
}

void TestWebRequestMails::mailsInThePagesLanguage()
{
    QFETCH(QString, employee);
    QFETCH(QString, administrator);
    QFETCH(int, weeks);
    // Both languages are stored before the logins, since the pages' language is checked right
    // after them.
    QVERIFY(TestDb::exec(fixture.db, "UPDATE people SET lng = ? WHERE uid = 101", {employee}));
    QVERIFY(TestDb::exec(fixture.db, "UPDATE admins SET lng = ? WHERE aid = 5", {administrator}));
    // A Tuesday a few weeks ahead, a day of its own per row.
    QDate day = QDate::currentDate().addDays(7 * weeks);
    while (day.dayOfWeek() != 2)
        day = day.addDays(1);

    WebClient emp(fixture.port);
    QCOMPARE(login(emp, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    WebResponse r = emp.get("/tarvo/requests/add");
    QVERIFY2(r.text().contains(QStringLiteral("<html lang=\"%1\"").arg(employee.toLower())), qPrintable(r.text().left(400)));
    const QString reason = QStringLiteral("note ") + employee;
    r = emp.post("/tarvo/requests/add",
                 {{"csrf", csrfOf(r)}, {"formName", "requestForm"}, {"url", "/tarvo/requests/"}, {"rid", "0"}, {"aid", "0"},
                  {"status", ""}, {"type", "1"}, {"uid", "101"}, {"iid", "3"}, {"segment", "0"},
                  {"dateFrom", day.toString(Qt::ISODate)}, {"dateTo", day.toString(Qt::ISODate)}, {"reason", reason}});
    // The reason contains the row's language and so finds this row's request alone. A refused post
    // stores none, and the check then prints the page's alert.
    const uint rid = uint(TestDb::scalar(fixture.db, "SELECT MAX(rid) FROM requests WHERE uid = 101 AND reason = ?", {reason}));
    QVERIFY2(rid > 0, qPrintable(r.text().section(QStringLiteral("alert"), 1, 3).left(1500)));

    // To the administrator, in the employee's language.
    const MailTexts e = textsOf(employee);
    const QString date = day.toString(e.dateFormat);
    QJsonObject mail = receivedMail(QStringLiteral("boss@firma.sk"), e.created);
    QVERIFY(!mail.isEmpty());
    QString text = mail.value(QStringLiteral("text")).toString();
    QVERIFY2(text.contains(e.employee + QStringLiteral("  Ján")), qPrintable(text));
    // Both %1 take the same date, as the request begins and ends on one day: "05/03/2024 -
    // 05/03/2024" for an English page.
    QVERIFY2(text.contains(QStringLiteral("%1 - %1").arg(date)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("/tarvo/requests/%1").arg(rid)), qPrintable(text));

    // The administrator denies it with a word: to the person, in the administrator's language.
    WebClient boss(fixture.port);
    QCOMPARE(login(boss, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const QByteArray path = "/tarvo/requests/" + QByteArray::number(rid) + "/d";
    r = boss.get(path);
    QVERIFY2(r.text().contains(QStringLiteral("<html lang=\"%1\"").arg(administrator.toLower())), qPrintable(r.text().left(400)));
    const QString statement = QStringLiteral("busy week ") + administrator;
    // The form's address field decides who gets the mail, so the person's address is posted here.
    r = boss.post(path, {{"csrf", csrfOf(r)}, {"formName", "requestStatForm"}, {"url", "/tarvo/requests/" + QString::number(rid)},
                         {"rid", QString::number(rid)}, {"status", "D"}, {"statement", statement}, {"emails", "jan@firma.sk"}});
    QCOMPARE(TestDb::scalar(fixture.db, "SELECT status = 'D' FROM requests WHERE rid = ?", {rid}), 1);
    const MailTexts a = textsOf(administrator);
    mail = receivedMail(QStringLiteral("jan@firma.sk"), a.rejected);
    QVERIFY(!mail.isEmpty());
    text = mail.value(QStringLiteral("text")).toString();
    QVERIFY2(text.contains(a.employee + QStringLiteral("  Ján")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("%1 - %1").arg(day.toString(a.dateFormat))), qPrintable(text));
    QVERIFY2(text.contains(a.statement + QStringLiteral("\n") + statement), qPrintable(text));
    // The link stands on a line of its own, the last one.
    QVERIFY2(QRegularExpression(QStringLiteral("\\n[^\\n]*/tarvo/requests/%1\\r?\\n$").arg(rid)).match(text).hasMatch(), qPrintable(text));
}

// A core application is enough: the waits need its event loop, but no display.
QTEST_GUILESS_MAIN(TestWebRequestMails)
#include "tst_webrequestmails.moc"
