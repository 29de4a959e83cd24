// The service with the mail plug-in only, in hosted operation over tenants of the private
// MariaDB: SMTP against aiosmtpd servers (plain, TLS, STARTTLS) under a test CA, the HTTP API
// against a local stub, and the workers that the tenants get.
#include "schemasetup.h"
#include "testdatabase.h"
#include "virtoprocess.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace TestDb;

namespace {
const QString kPython = QStringLiteral("/usr/bin/python3");
const QString kUser = QStringLiteral("mailer");
// Not plain ASCII, so its UTF-8 bytes have to survive the Base64 of the vars table and that of the
// login.
const QString kPassword = QStringLiteral("heslo-žlť");
const QString kApiKey = QStringLiteral("test-api-key");
const QString kGlobal = QStringLiteral("office@tarvo.example");
// Beyond ASCII too: the mail header has to carry it in encoded form and still read back unchanged.
const QString kSubject = QStringLiteral("Dochádzka – mesačný výkaz");
const QByteArray kAttachment("%PDF-1.4\n\x00\x01\x02\xff binary \r\n.\r\n end", 36);

// What initTestCase writes into the vars table of one tenant, with the handle of that tenant's
// database. The token names the database and the entry in schemas, and smtpSessions builds the
// recipient from it.
struct Tenant
{
    QString token;
    int mailingType;  // 0 API, 1 SMTP
    QString server;   // "plain", "tls", "starttls", "none"
    // 0 is PLAIN and 1 LOGIN, as in SmtpSettings; the badmethod tenant has 7, which has to be
    // turned down.
    int method;
    QString password;
    // Empty in the table of tenants; initTestCase opens it before it queues the first mail.
    QSqlDatabase db;
};
} // namespace

// All tests share one service process, started at the end of initTestCase, and follow it through
// the rows in the tenants' databases, its log and the files that the stubs write. Qt Test runs the
// slots in the order of their declaration, and tenantGetsWorkerAfterFirstMail relies on that: the
// tenants it counts include two that get their mails in the API tests. The service works on its
// own timers, so results are awaited with the QTRY macros.
class TestMailing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void smtpSessions_data();
    void smtpSessions();
    void smtpOutcomes();
    void addressFormCheckedBeforeConnecting_data();
    void addressFormCheckedBeforeConnecting();
    void failedSettingsReadKeepsTransport();
    void transportSetLaterSendsWaitingMail();
    void apiQueuedThenSent();
    void apiTypedTextStaysText();
    void apiLateReplySendsOnce();
    void apiServerErrorLeavesRowPending();
    void tenantGetsWorkerAfterFirstMail();

private:
    bool startStub(const QStringList &args);
    Tenant &tenant(const QString &token);
    int queue(QSqlDatabase &db, const QString &from, const QString &to, const QString &subject,
              const QByteArray &data = QByteArray(), const QString &body = QString());
    QString status(QSqlDatabase &db, int mid);
    QJsonObject received(const QString &server, const QString &to);
    QList<QJsonObject> apiRequests(const QString &kind);
    QByteArray attachmentData() const;
    // The rows of the address form check: tenant, row tag, sender, recipient.
    struct AddressRow {
        QString token;
        QString tag;
        QString from;
        QString to;
    };
    static QList<AddressRow> addressRows();
    QMap<QString, int> addressMails; // row tag -> its mail

    // Root of the CA, the certificates and one subdirectory per stub: the mode name for SMTP,
    // "api" for the HTTP API.
    QTemporaryDir dir;
    Server server;
    QSqlDatabase mainDb, info;
    QList<Tenant> tenants;
    // Keyed by server name, plus "api"; "none" has a port with no stub behind it.
    QMap<QString, quint16> ports;
    QList<QProcess *> stubs;
    QStringList refusals; // log lines of mails refused for their addresses
    // Holds a link to Mailing.so alone, which keeps other plug-ins out of the service.
    QTemporaryDir plugins;
    // Declared last and so destroyed first, while the temporary directories above still exist.
    VirtoProcess service;
};

// Starts mailstub.py and returns true once its standard output says READY, so that initTestCase
// goes on only after the stub has reported itself. False when the process does not start within 5
// s, ends early or stays silent for 10 s.
bool TestMailing::startStub(const QStringList &args)
{
    auto *p = new QProcess(this);
    // The stub's errors go straight to the stderr of the test; standard output stays a pipe,
    // because the loop below reads it.
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(kPython, QStringList{QStringLiteral(MAIL_TEST_DIR "/mailstub.py")} + args);
    stubs << p;
    if (!p->waitForStarted(5000))
        return false;
    // The 10 s start anew after each piece of output, so other lines printed before READY do not
    // use up the time.
    while (p->waitForReadyRead(10000))
        if (p->readAll().contains("READY"))
            return true;
    return false;
}

void TestMailing::initTestCase()
{
    TARVO_TEST_DATABASE(created, "mail_main");
    mainDb = created;
    QVERIFY(TestDb::server(&server));
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(mainDb, &error), qPrintable(error));

    // A test CA and a server certificate for 127.0.0.1 signed by it.
    const QString d = dir.path();
    // Runs in the temporary directory, so the bare file names below land there. A missing openssl,
    // a run over 30 s and a nonzero exit code all give false.
    auto openssl = [&](const QStringList &args) {
        QProcess p;
        p.setWorkingDirectory(d);
        p.start(QStringLiteral("openssl"), args);
        return p.waitForFinished(30000) && p.exitCode() == 0;
    };
    // -x509 makes this one self-signed, and -nodes leaves the key without a passphrase, since
    // nobody is there to type one.
    QVERIFY(openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
                     "-subj", "/CN=Tarvo Mail Test CA"}));
    QVERIFY(openssl({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "srv.key", "-out", "srv.csr", "-subj", "/CN=localhost"}));
    QFile ext(dir.filePath("ext.cnf"));
    QVERIFY(ext.open(QIODevice::WriteOnly));
    ext.write("subjectAltName=DNS:localhost,IP:127.0.0.1\n");
    ext.close();
    QVERIFY(openssl({"x509", "-req", "-in", "srv.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-out",
                     "srv.pem", "-days", "2", "-extfile", "ext.cnf"}));

    for (const QString &mode : {QStringLiteral("plain"), QStringLiteral("tls"), QStringLiteral("starttls")}) {
        // Each mode gets its own port and directory; the directory name is what received() later
        // takes as the server name.
        ports[mode] = VirtoProcess::freePort();
        QVERIFY(QDir(d).mkpath(mode));
        QVERIFY2(startStub({"smtp", mode, QString::number(ports[mode]), dir.filePath(mode), dir.filePath("srv.pem"),
                            dir.filePath("srv.key"), kUser, kPassword}), qPrintable(mode));
    }
    // Reserved but never served: the nolistener tenant connects here and finds nobody.
    ports["none"] = VirtoProcess::freePort();
    ports["api"] = VirtoProcess::freePort();
    QVERIFY(QDir(d).mkpath("api"));
    QVERIFY(startStub({"api", QString::number(ports["api"]), dir.filePath("api"), dir.filePath("srv.pem"),
                       dir.filePath("srv.key"), kApiKey}));

    // Tenants: one per SMTP connection type and method, the outcomes, the API and a late one.
    tenants = {{"p0", 1, "plain", 0, kPassword, {}},      {"p1", 1, "plain", 1, kPassword, {}},
               {"s0", 1, "tls", 0, kPassword, {}},        {"s1", 1, "tls", 1, kPassword, {}},
               {"t0", 1, "starttls", 0, kPassword, {}},   {"t1", 1, "starttls", 1, kPassword, {}},
               {"codes", 1, "starttls", 1, kPassword, {}}, {"refused", 1, "tls", 0, QStringLiteral("wrong"), {}},
               {"nolistener", 1, "none", 0, kPassword, {}}, {"api", 0, "none", 0, QString(), {}},
               {"api500", 0, "none", 0, QString(), {}},    {"later", 1, "tls", 1, kPassword, {}},
               {"empty", 1, "tls", 1, kPassword, {}},     {"clearauth", 1, "plain", 0, kPassword, {}},
               {"badmethod", 1, "tls", 7, kPassword, {}},  {"keeps", 1, "starttls", 0, kPassword, {}},
               {"retype", 2, "tls", 1, kPassword, {}}};
    // The list of tenants for the service: each row pairs a token with a database name and the
    // login to it.
    info = create(QStringLiteral("mail_info"), QStringLiteral("info"));
    QVERIFY(info.isOpen());
    QVERIFY(exec(info, "CREATE TABLE `schemas` (sid INT AUTO_INCREMENT PRIMARY KEY, token VARCHAR(64), "
                       "name VARCHAR(64), user VARCHAR(64), pass VARCHAR(255), status TINYINT, "
                       "recalc BIGINT NULL, maintenance BIGINT NULL)"));
    // In schemas the database password is stored as Base64, like smtpPass in the vars tables; the
    // ini files below take it in clear.
    const QString pass = QString::fromLatin1(server.password.toUtf8().toBase64());
    const int type[] = {0, 1, 2, 1};  // plain, tls, starttls, none
    for (Tenant &t : tenants) {
        t.db = create(QStringLiteral("mail_") + t.token, QStringLiteral("tenant.") + t.token);
        QVERIFY(t.db.isOpen());
        QVERIFY2(SchemaSetup::createCurrent(t.db, &error), qPrintable(error));
        // The position in the name list picks the number: "starttls" is at index 2 and gives 2,
        // "none" at index 3 gives 1, the same as "tls".
        const int connectionType = type[QStringList{"plain", "tls", "starttls", "none"}.indexOf(t.server)];
        // With mailingUseReplyTo at 1, SMTP mail leaves under globalEmail and the row's own sender
        // moves to Reply-To, which smtpSessions checks.
        const QMap<QString, QVariant> vars{
            {"mailingType", t.mailingType},
            {"smtpHost", "127.0.0.1"},
            {"smtpPort", ports.value(t.server)},
            {"smtpUser", kUser},
            {"smtpPass", t.password.toUtf8().toBase64()},
            {"smtpType", connectionType},
            {"smtpMethod", t.method},
            {"mailingUseReplyTo", 1},
            {"globalEmail", kGlobal}};
        for (auto it = vars.begin(); it != vars.end(); ++it)
            QVERIFY(exec(t.db, "REPLACE INTO vars (name, value) VALUES (?, ?)", {it.key(), it.value()}));
        QVERIFY(exec(info, "INSERT INTO `schemas` (token, name, user, pass, status) VALUES (?, ?, ?, ?, 1)",
                     {t.token, t.db.databaseName(), server.user, pass}));
    }

    // A password in clear to another host, an unknown login method; settings read again every 10 s.
    QVERIFY(exec(tenant("clearauth").db, "UPDATE vars SET value = '192.0.2.10' WHERE name = 'smtpHost'"));
    QVERIFY(exec(tenant("keeps").db, "INSERT INTO vars (name, value) VALUES ('mailingReloadSettingsInterval', '10')"));
    QVERIFY(exec(tenant("retype").db, "INSERT INTO vars (name, value) VALUES ('mailingReloadSettingsInterval', '10')"));
    // A reload interval beyond the timer's range keeps the timer running (no "Timers cannot" below).
    QVERIFY(exec(tenant("s0").db, "INSERT INTO vars (name, value) VALUES ('mailingReloadSettingsInterval', '3000000')"));

    // One mail in every SMTP session tenant; the others queue theirs in their tests.
    for (const char *token : {"p0", "p1", "s0", "s1", "t0", "t1", "refused", "nolistener", "clearauth", "badmethod", "keeps", "retype"})
        queue(tenant(token).db, QStringLiteral("boss@firma.sk"), QString::fromLatin1(token) + "@example.sk", kSubject,
              attachmentData());
    // The codes tenant: a 450 and a 550 reply, a line break in an address and in a subject.
    auto &codes = tenant("codes").db;
    // The order of these five calls matters: in a fresh table they get the mids 1 to 5, and
    // smtpOutcomes looks them up by number.
    queue(codes, "boss@firma.sk", "busy@example.sk", "busy");
    queue(codes, "boss@firma.sk", "nobody@example.sk", "unknown");
    queue(codes, "boss@firma.sk", "victim@example.sk\r\nBcc: evil@example.sk", "header in the address");
    queue(codes, "boss@firma.sk", "victim2@example.sk", "Hello\r\nBcc: evil2@example.sk");
    queue(codes, "boss@firma.sk\nBcc: evil3@example.sk", "victim3@example.sk", "header in the sender");

    QVERIFY(QFile::link(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Mailing.so"),
                        plugins.filePath(QStringLiteral("Mailing.so"))));
    service.writeFile(QStringLiteral("tarvo.ini"),
                      QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                          .arg(server.port).arg(mainDb.databaseName(), server.user, server.password).toUtf8());
    // The first arg() fills %1, the one with four values %2 to %5, the last two %6 and %7; a new
    // placeholder has to keep that sequence. The interval of 5 is the queue's period in seconds,
    // which apiLateReplySendsOnce counts on, and caFile is what lets the service accept the stubs'
    // certificates.
    service.writeFile(QStringLiteral("virto.ini"),
                      QStringLiteral("[global]\ndebugLevel=1\n[Virto]\ninterval=0\nmaintenanceEnabled=false\n"
                                     "[HTTP]\nsslProxy=false\n"
                                     "[InfoDB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n"
                                     "[MailingPlugin]\ninterval=5\ncheckInterval=10\ncaFile=%5\n"
                                     "apiUrl=https://127.0.0.1:%6\napiKey=%7\n")
                          .arg(server.port)
                          .arg(info.databaseName(), server.user, server.password, dir.filePath("ca.pem"))
                          .arg(ports["api"])
                          .arg(kApiKey)
                          .toUtf8());
    // Started last, when the databases, the first mails, the stubs and both ini files are in
    // place, so the first round of the queue already finds work.
    const quint16 port = VirtoProcess::freePort();
    QVERIFY2(service.start({QString::number(port), QStringLiteral("--no-service")}, plugins.path(), port),
             qPrintable(service.log()));
}

// Checks on the whole log come here because it is complete only after the service has stopped. The
// stubs go last, so the service never runs without them.
void TestMailing::cleanupTestCase()
{
    service.stop();
    const QString log = service.log();
    for (const QString &line : qAsConst(refusals))
        QVERIFY2(log.contains(line), qPrintable(line));
    // Neither secret may show up in the log, although the service read both and used them in its
    // sessions.
    QVERIFY(!log.contains(kPassword));
    QVERIFY(!log.contains(kApiKey));
    // The second text is part of Qt's warning about negative timer intervals. Tenant s0 provokes
    // it with a reload interval of 3000000 s: that is 3000000000 ms, above the 2147483647 of a
    // 32-bit int, and would wrap to -1294967296.
    for (const char *wrong : {"does not belong to the calling thread", "Timers cannot", "QThread: Destroyed while"})
        QVERIFY2(!log.contains(QLatin1String(wrong)), wrong);
    for (QProcess *p : qAsConst(stubs)) {
        // Closing its standard input is the stub's signal to end; one still running 5 s later is
        // killed.
        p->closeWriteChannel();
        if (!p->waitForFinished(5000))
            p->kill();
    }
}

// Returns a reference into the list, which stays valid because tenants is not changed after
// initTestCase has filled it. An unknown token aborts the whole run, so a mistyped one cannot pass
// as an empty tenant.
Tenant &TestMailing::tenant(const QString &token)
{
    for (Tenant &t : tenants)
        if (t.token == token)
            return t;
    qFatal("no tenant %s", qPrintable(token));
}

QByteArray TestMailing::attachmentData() const
{
    // The second entry has no content. The SMTP path drops it, so smtpSessions finds one
    // attachment, while the API request passes both entries on as they are, which
    // apiQueuedThenSent compares.
    const QJsonObject data{{"attachments", QJsonArray{QJsonObject{{"type", "application/pdf"},
                                                                  {"name", QStringLiteral("výkaz.pdf")},
                                                                  {"content", QString::fromLatin1(kAttachment.toBase64())}},
                                                      QJsonObject{{"name", "skipped.txt"}}}}};
    return QJsonDocument(data).toJson(QJsonDocument::Compact);
}

// Inserts a mail the way an application would, as a row in emails, and returns its mid. A failed
// insert is only warned about and gives 0, a number that no queued mail has.
int TestMailing::queue(QSqlDatabase &db, const QString &from, const QString &to, const QString &subject,
                       const QByteArray &data, const QString &body)
{
    QSqlQuery q(db);
    // from and to are reserved words in SQL and need the backticks.
    q.prepare(QStringLiteral("INSERT INTO emails (`from`, `to`, subject, body, created, data) "
                             "VALUES (?, ?, ?, ?, UNIX_TIMESTAMP(), ?)"));
    q.addBindValue(from);
    q.addBindValue(to);
    q.addBindValue(subject);
    // The default body has a line with a single dot, which would end the message in SMTP unless it
    // were dot-stuffed.
    q.addBindValue((body.isEmpty() ? QStringLiteral("Dobrý deň,\n.\nv prílohe je výkaz.\n") : body).toUtf8());
    // No data means a typed NULL in the column, not an empty string.
    q.addBindValue(data.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(data));
    if (!q.exec())
        qWarning() << q.lastError().text();
    return q.lastInsertId().toInt();
}

// Condenses a row into one string for comparing: "S 1 done" for a sent mail, "N 0 open" for one
// still pending, "S 1 done id-7" when the API gave an id. "?" stands for a failed query or an
// unknown mid, so a QTRY comparison simply goes on waiting.
QString TestMailing::status(QSqlDatabase &db, int mid)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT status, sent, done IS NOT NULL, apiID FROM emails WHERE mid = ?"));
    q.addBindValue(mid);
    if (!q.exec() || !q.next())
        return QStringLiteral("?");
    // The fourth value brings its own leading space, so a row without an API id has no trailing
    // blank to compare.
    return QStringLiteral("%1 %2 %3%4")
        .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toInt() ? "done" : "open",
             q.value(3).isNull() ? QString() : QStringLiteral(" ") + q.value(3).toString());
}

// Parses the stored mails of one stub until the recipient matches exactly, and returns an empty
// object when none does. Tests therefore use a recipient of their own for each mail they look up.
QJsonObject TestMailing::received(const QString &serverName, const QString &to)
{
    const QDir out(dir.filePath(serverName));
    for (const QString &f : out.entryList({QStringLiteral("*.eml")}, QDir::Files)) {
        QProcess p;
        p.start(kPython, {QStringLiteral(MAIL_TEST_DIR "/parsemail.py"), out.filePath(f)});
        p.waitForFinished(20000);
        const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        if (o.value("to").toString() == to)
            return o;
    }
    return {};
}

// Reads back the requests that the API stub stored, where kind is the end of the file name: "send"
// or "info". A file that does not parse yields an empty object; its mid reads as 0 and so matches
// no queued mail.
QList<QJsonObject> TestMailing::apiRequests(const QString &kind)
{
    QList<QJsonObject> out;
    const QDir d(dir.filePath("api"));
    for (const QString &f : d.entryList({QStringLiteral("*-") + kind + QStringLiteral(".json")}, QDir::Files)) {
        QFile file(d.filePath(f));
        if (file.open(QIODevice::ReadOnly))
            out << QJsonDocument::fromJson(file.readAll()).object();
    }
    return out;
}

void TestMailing::smtpSessions_data()
{
    QTest::addColumn<QString>("token");
    QTest::newRow("plain, PLAIN") << "p0";
    QTest::newRow("plain, LOGIN") << "p1";
    QTest::newRow("implicit TLS, PLAIN") << "s0";
    QTest::newRow("implicit TLS, LOGIN") << "s1";
    QTest::newRow("STARTTLS, PLAIN") << "t0";
    QTest::newRow("STARTTLS, LOGIN") << "t1";
}

void TestMailing::smtpSessions()
{
    QFETCH(QString, token);
    Tenant &t = tenant(token);
    // Mid 1 is the mail that initTestCase queued as the first row of this tenant's table.
    QTRY_COMPARE_WITH_TIMEOUT(status(t.db, 1), QStringLiteral("S 1 done"), 60000);
    const QString to = token + QStringLiteral("@example.sk");
    const QJsonObject m = received(t.server, to);
    QVERIFY2(!m.isEmpty(), qPrintable(to));
    // The row was queued with another sender: the global address takes its place in From and the
    // original one is kept in Reply-To.
    QCOMPARE(m.value("from").toString(), kGlobal);
    QCOMPARE(m.value("replyTo").toString(), QStringLiteral("boss@firma.sk"));
    QCOMPARE(m.value("subject").toString(), kSubject);
    QCOMPARE(m.value("type").toString(), QStringLiteral("multipart/mixed"));
    // Dot-stuffed on the wire, the text comes back as written.
    QCOMPARE(m.value("text").toString(), QStringLiteral("Dobrý deň,\n.\nv prílohe je výkaz.\n"));
    const QJsonArray att = m.value("attachments").toArray();
    // Two entries were queued; the one without content is left out.
    QCOMPARE(att.size(), 1);
    QCOMPARE(att.at(0).toObject()["name"].toString(), QStringLiteral("výkaz.pdf"));
    QCOMPARE(att.at(0).toObject()["type"].toString(), QStringLiteral("application/pdf"));
    QCOMPARE(QByteArray::fromBase64(att.at(0).toObject()["content"].toString().toLatin1()), kAttachment);
}

void TestMailing::smtpOutcomes()
{
    auto &codes = tenant("codes").db;
    QTRY_COMPARE_WITH_TIMEOUT(status(codes, 1), QStringLiteral("E 0 done"), 90000);   // 450
    QTRY_COMPARE_WITH_TIMEOUT(status(codes, 2), QStringLiteral("B 0 done"), 90000);   // 550
    QTRY_COMPARE_WITH_TIMEOUT(status(codes, 3), QStringLiteral("B 0 done"), 90000);   // CR LF in the address
    QTRY_COMPARE_WITH_TIMEOUT(status(codes, 4), QStringLiteral("B 0 done"), 90000);   // in the subject
    QTRY_COMPARE_WITH_TIMEOUT(status(codes, 5), QStringLiteral("B 0 done"), 90000);   // in the sender
    // The codes tenant uses STARTTLS, so its recipients are logged in that stub's directory, along
    // with those of t0, t1 and keeps.
    QFile rcpt(dir.filePath("starttls/rcpt.log"));
    QVERIFY(rcpt.open(QIODevice::ReadOnly));
    const QByteArray seen = rcpt.readAll();
    // Finding the two recipients that got a reply proves that the log is being written, without
    // which the check for absent ones below would mean nothing.
    QVERIFY(seen.contains("busy@example.sk") && seen.contains("nobody@example.sk"));
    // The two substrings cover all three victim recipients and all the injected evil ones.
    QVERIFY2(!seen.contains("victim") && !seen.contains("evil"), seen.constData());

    // A refused login is a bad account; no listener leaves the row to be sent again.
    QTRY_COMPARE_WITH_TIMEOUT(status(tenant("refused").db, 1), QStringLiteral("B 0 done"), 60000);
    // Wait for the log line first: "N 0 open" is also how a row looks before the first attempt, so
    // the status alone would not show that sending was tried.
    QTRY_VERIFY_WITH_TIMEOUT(service.log().contains(QLatin1String("smtpClientError(0 - Connection timeout)")), 60000);
    QCOMPARE(status(tenant("nolistener").db, 1), QStringLiteral("N 0 open"));

    // No login in clear to another host, no unknown method: refused before any connection.
    QTRY_COMPARE_WITH_TIMEOUT(status(tenant("clearauth").db, 1), QStringLiteral("E 0 done"), 60000);
    // Tenant clearauth differs from p0 just in its host, yet p0 is sent and clearauth ends as E;
    // an unknown method ends as B, like a refused login.
    QTRY_COMPARE_WITH_TIMEOUT(status(tenant("badmethod").db, 1), QStringLiteral("B 0 done"), 60000);
    QVERIFY(received("tls", "badmethod@example.sk").isEmpty());
}

// The same eight malformed pairs for an SMTP tenant and an API tenant, 16 rows in all. Both the
// data function and the test call this, so the tags, such as "t1: comma list", agree and can serve
// as keys of addressMails.
QList<TestMailing::AddressRow> TestMailing::addressRows()
{
    QList<AddressRow> rows;
    for (const char *token : {"t1", "api"}) {
        const auto row = [&rows, token](const char *name, const QString &from, const QString &to) {
            rows.append({QString::fromLatin1(token), QStringLiteral("%1: %2").arg(QLatin1String(token), QLatin1String(name)),
                         from, to});
        };
        // Recipients here end in @x.sk or @y.sk or are "nodomainhere", since the test searches the
        // stub's log for just these strings; a new row has to keep to them.
        row("SMTP parameter after '>'", "boss@firma.sk", "ok@x.sk> NOTIFY=NEVER ORCPT=rfc822;evil@y.sk");
        row("two addresses", "boss@firma.sk", "<a@x.sk>,<b@y.sk>");
        row("comma list", "boss@firma.sk", "a@x.sk,b@y.sk");
        row("space inside", "boss@firma.sk", "ok@x.sk evil@y.sk");
        row("angle brackets", "boss@firma.sk", "<ok@x.sk>");
        row("no domain", "boss@firma.sk", "nodomainhere");
        row("sender with a comma", "boss@firma.sk,evil@y.sk", "ok@x.sk");
        row("sender with '>'", "boss@firma.sk> SIZE=1", "ok@x.sk");
    }
    return rows;
}

void TestMailing::addressFormCheckedBeforeConnecting_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    for (const AddressRow &r : addressRows())
        QTest::newRow(qPrintable(r.tag)) << r.token << r.from << r.to;
}

// Whichever row runs first queues the mails of all 16, so a single row can also be run alone. Each
// row then waits for its own mail, found by its tag.
void TestMailing::addressFormCheckedBeforeConnecting()
{
    QFETCH(QString, token);
    QFETCH(QString, from);
    QFETCH(QString, to);
    // Every row's mail is queued with the first row, so that one round of the queue takes them
    // all instead of a round a row.
    if (addressMails.isEmpty())
        for (const AddressRow &r : addressRows())
            addressMails.insert(r.tag, queue(tenant(r.token).db, r.from, r.to, QStringLiteral("form")));
    auto &db = tenant(token).db;
    const int mid = addressMails.value(QString::fromUtf8(QTest::currentDataTag()));
    // Catches both a tag missing from the map and an insert that failed, as each gives 0.
    QVERIFY(mid > 0);
    QTRY_COMPARE_WITH_TIMEOUT(status(db, mid), QStringLiteral("B 0 done"), 60000);
    // Neither the SMTP server nor the API saw it.
    QFile rcpt(dir.filePath("starttls/rcpt.log"));
    QVERIFY(rcpt.open(QIODevice::ReadOnly));
    const QByteArray seen = rcpt.readAll();
    // The other mails to this server go to example.sk, which contains none of these strings, so a
    // hit can come only from a refused row.
    QVERIFY2(!seen.contains("@x.sk") && !seen.contains("@y.sk") && !seen.contains("nodomainhere"), seen.constData());
    for (const QJsonObject &r : apiRequests("send"))
        QVERIFY(r["message"].toObject()["to"].toArray().at(0).toObject()["email"].toString() != to);
    // The refusal's log line is looked for once the service has stopped and written its log.
    refusals << QStringLiteral("mail %1 not sent: an address is not of the form name@domain (from: '%2', to: '%3')")
                    .arg(mid)
                    .arg(from, to);
}

// With the vars table out of reach, a reload finds no data; the worker has to keep the SMTP
// settings it already has and not fall back to another transport.
void TestMailing::failedSettingsReadKeepsTransport()
{
    auto &db = tenant("keeps").db;
    // A mail sent first shows that the SMTP settings were loaded before the table is taken away.
    QTRY_COMPARE_WITH_TIMEOUT(status(db, 1), QStringLiteral("S 1 done"), 60000);
    // The log is never reset, so the count before the rename is what tells a new failed read from
    // an earlier one.
    const qint64 empty = service.log().count("loadSettings() - data is empty!");
    QVERIFY(exec(db, "RENAME TABLE vars TO vars_away"));
    QTRY_VERIFY_WITH_TIMEOUT(service.log().count("loadSettings() - data is empty!") > empty, 40000);
    // Queued after a reload has failed and while the table is still away, so the mail can go out
    // only on the settings kept in memory.
    const int mid = queue(db, "boss@firma.sk", "keeps2@example.sk", kSubject);
    QTRY_COMPARE_WITH_TIMEOUT(status(db, mid), QStringLiteral("S 1 done"), 60000);
    QVERIFY(exec(db, "RENAME TABLE vars_away TO vars"));
    // Still SMTP: the message reached the SMTP server, not the API.
    QVERIFY(!received("starttls", "keeps2@example.sk").isEmpty());
    for (const QJsonObject &r : apiRequests("send"))
        QVERIFY(r["message"].toObject()["to"].toArray().at(0).toObject()["email"].toString() != "keeps2@example.sk");
}

void TestMailing::transportSetLaterSendsWaitingMail()
{
    // A mailing type without a transport: the mail handed over gets no reply. Once the type is
    // corrected, the mail still pending goes out over the new transport.
    auto &db = tenant("retype").db;
    QTRY_VERIFY_WITH_TIMEOUT(service.log().contains(QStringLiteral("setMailingType(2) - mailing type is not implemented!")),
                             30000);
    // Still pending and not closed as failed; otherwise the corrected type would have nothing left
    // to send.
    QCOMPARE(status(db, 1), QStringLiteral("N 0 open"));
    // No restart follows: the tenant reads its settings again every 10 s and picks up the change
    // by itself. Its other settings already point to the TLS stub.
    QVERIFY(exec(db, "UPDATE vars SET value = '1' WHERE name = 'mailingType'"));
    QTRY_COMPARE_WITH_TIMEOUT(status(db, 1), QStringLiteral("S 1 done"), 60000);
    QVERIFY(!received("tls", "retype@example.sk").isEmpty());
}

void TestMailing::apiQueuedThenSent()
{
    auto &db = tenant("api").db;
    const int mid = queue(db, "boss@firma.sk", "queued@example.sk", kSubject, attachmentData());
    // The trailing id shows that the API's reply was stored with the row; mid 9 would end in
    // "id-9".
    QTRY_COMPARE_WITH_TIMEOUT(status(db, mid), QStringLiteral("S 1 done id-%1").arg(mid), 60000);
    // The request as the API gets it.
    QJsonObject request;
    // The metadata carries the mid, which ties a stored request to its row.
    for (const QJsonObject &r : apiRequests("send"))
        if (r["message"].toObject()["metadata"].toObject()["mid"].toInt() == mid)
            request = r;
    QVERIFY(!request.isEmpty());
    QCOMPARE(request["key"].toString(), kApiKey);
    const QJsonObject message = request["message"].toObject();
    QCOMPARE(message["text"].toString(), QStringLiteral("Dobrý deň,\n.\nv prílohe je výkaz.\n"));
    QCOMPARE(message["subject"].toString(), kSubject);
    // Unlike SMTP with the global address, the API mail keeps the row's sender in from_email and
    // repeats it in Reply-To.
    QCOMPARE(message["from_email"].toString(), QStringLiteral("boss@firma.sk"));
    QCOMPARE(message["to"].toArray(), (QJsonArray{QJsonObject{{"email", "queued@example.sk"}, {"type", "to"}}}));
    QCOMPARE(message["attachments"].toArray(), QJsonDocument::fromJson(attachmentData()).object()["attachments"].toArray());
    QCOMPARE(request["headers"].toObject()["Reply-To"].toString(), QStringLiteral("boss@firma.sk"));
    bool asked = false;
    // At least one info request has to name this id: the mail became sent by asking the API again,
    // not by the first reply.
    for (const QJsonObject &r : apiRequests("info"))
        asked = asked || r["id"].toString() == QStringLiteral("id-%1").arg(mid);
    QVERIFY(asked);
}

// A text mail that carries typed text with brackets goes as text; a body of markup as HTML.
void TestMailing::apiTypedTextStaysText()
{
    auto &db = tenant("api").db;
    // The pair of b tags is deliberate: a tag somewhere in typed text must not turn the whole mail
    // into HTML.
    const QString typed = QStringLiteral("Dobrý deň,\nPoznámka:\ntlak <90 a >60, <b>udalosť</b>\n");
    const QString markup = QStringLiteral("<html><body><p>Výkaz</p></body></html>");
    const int text = queue(db, "boss@firma.sk", "typed@example.sk", "typed", {}, typed);
    const int html = queue(db, "boss@firma.sk", "markup@example.sk", "markup", {}, markup);
    // The first five characters, "S 1 d", leave out a possible API id, which does not matter here.
    for (int mid : {text, html})
        QTRY_COMPARE_WITH_TIMEOUT(status(db, mid).left(5), QStringLiteral("S 1 d"), 60000);
    QMap<int, QJsonObject> sent;
    for (const QJsonObject &r : apiRequests("send"))
        sent[r["message"].toObject()["metadata"].toObject()["mid"].toInt()] = r["message"].toObject();
    QCOMPARE(sent.value(text)["text"].toString(), typed);
    QVERIFY(!sent.value(text).contains("html"));
    QCOMPARE(sent.value(html)["html"].toString(), markup);
    QVERIFY(!sent.value(html).contains("text"));
}

// Sent at 0 s, the mail is still unanswered when the next round comes at 5 s, as the reply takes
// until 8 s. That round must not hand the same row over again.
void TestMailing::apiLateReplySendsOnce()
{
    // The stub answers after 8 s, longer than the queue's period of 5 s.
    auto &db = tenant("api").db;
    const int slow = queue(db, "boss@firma.sk", "slow@example.sk", "slow");
    QTRY_COMPARE_WITH_TIMEOUT(status(db, slow), QStringLiteral("S 1 done"), 60000);
    // A second mail going through proves that the queue ran on after the slow one, so a repeated
    // send would have had its chance before the count.
    const int after = queue(db, "boss@firma.sk", "after@example.sk", "after");
    QTRY_COMPARE_WITH_TIMEOUT(status(db, after), QStringLiteral("S 1 done"), 60000);
    int sends = 0;
    for (const QJsonObject &r : apiRequests("send"))
        sends += r["message"].toObject()["metadata"].toObject()["mid"].toInt() == slow;
    QCOMPARE(sends, 1);
}

// A server error is no verdict on the mail, so the row stays open and is tried again. A tenant of
// its own keeps these retries out of the queue of the api tenant.
void TestMailing::apiServerErrorLeavesRowPending()
{
    auto &db = tenant("api500").db;
    const int mid = queue(db, "boss@firma.sk", "fail500@example.sk", "fails");
    auto attempts = [&]() {
        int n = 0;
        for (const QJsonObject &r : apiRequests("send"))
            n += r["message"].toObject()["metadata"].toObject()["mid"].toInt() == mid;
        return n;
    };
    // Two requests for the same mid prove a retry; after the first one alone, the pending status
    // could still be changed by a reply under way.
    QTRY_VERIFY_WITH_TIMEOUT(attempts() >= 2, 60000);
    QCOMPARE(status(db, mid), QStringLiteral("N 0 open"));
}

// Has to run after the API tests: api and api500 get their first mails there, and without those
// the number of workers stays below the expected one.
void TestMailing::tenantGetsWorkerAfterFirstMail()
{
    // Every tenant with mails has a worker; "later" and "empty" have none.
    const int withMails = int(tenants.size()) - 2;
    // With 17 tenants this waits for 15 workers. The " / " after the number makes the match exact,
    // so 1 cannot match 15.
    QTRY_VERIFY_WITH_TIMEOUT(service.log().contains(QStringLiteral("active workers: %1 / ").arg(withMails)), 30000);
    // Has to be checked before the next mail is queued, since that one brings the count to 16.
    QVERIFY(!service.log().contains(QStringLiteral("active workers: %1 / ").arg(withMails + 1)));
    auto &db = tenant("later").db;
    const int mid = queue(db, "boss@firma.sk", "later@example.sk", kSubject);
    QTRY_COMPARE_WITH_TIMEOUT(status(db, mid), QStringLiteral("S 1 done"), 60000);
    QVERIFY(service.log().contains(QStringLiteral("active workers: %1 / ").arg(withMails + 1)));
    // A 17th worker would mean that the empty tenant got one without having any mail.
    QVERIFY(!service.log().contains(QStringLiteral("active workers: %1 / ").arg(withMails + 2)));
}

// Runs on a QCoreApplication, so no display is needed, while timers and processes still have their
// event loop.
QTEST_GUILESS_MAIN(TestMailing)
#include "tst_mailing.moc"
