// Every form of every page posted in headless chromium, by one role (TARVO_WEBFORMS_ROLE:
// employee, limited (an administrator of some people, then one who only reads), admin) in Slovak, English and German: valid data, then each field empty or
// invalid, the one-time forms with each field that may be empty left empty; the JSON API and the
// job API with valid, empty and invalid bodies and keys (browser/web_forms.py). The service's log
// is read for lines it must never write.
#include "clientoptionfile.h"
#include "testdatabase.h"
#include "webfixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <memory>

class TestWebForms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void forms();

private:
    QTemporaryDir plugins;
    QTemporaryDir runtime;
    WebFixture fixture;
    QString role;
    QByteArray jobKey;
    // The JSON API's keys of the role's administrators, as the script names them.
    QByteArray apiKeys;
    // The browser script reads the tables a form may write through the client program.
    std::unique_ptr<ClientOptionFile> dbOptions;
};

void TestWebForms::initTestCase()
{
    role = qEnvironmentVariable("TARVO_WEBFORMS_ROLE", QStringLiteral("employee"));
    if (QStandardPaths::findExecutable(QStringLiteral("chromedriver")).isEmpty())
        QSKIP("chromium-driver is not installed (scripts/install-deps.sh)");
    // The service with the web, the API and the calculation only: the other plug-ins of a full
    // build (devices, mail, backup) start without their settings and say so in the log.
    const QDir built(qEnvironmentVariable("TARVO_PLUGIN_DIR"));
    QVERIFY(plugins.isValid());
    for (const QFileInfo &entry : built.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (entry.isDir() || entry.fileName() == QLatin1String("libKalvet.so"))
            QVERIFY(QFile::link(entry.absoluteFilePath(), plugins.filePath(entry.fileName())));
    fixture.pluginDir = plugins.path();
    // The service's own runtime folder: without one Qt warns at its start.
    QVERIFY(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QString error;
    // The job API's account, so that the service takes job requests (it warns that it refuses
    // them all without one).
    jobKey = QUuid::createUuid().toByteArray(QUuid::Id128);
    const QByteArray account = "[Account]\nemail=jobs@example.com\ntoken=" + jobKey + "\n";
    if (!fixture.start(QStringLiteral("web_forms_") + role, &error, account)) {
        if (!TestDb::mustHaveDatabase() && error.startsWith(QLatin1String("no test database")))
            QSKIP(qPrintable(error));
        QFAIL(qPrintable(error));
    }
    QVERIFY2(fixture.seedCompany(&error), qPrintable(error));
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    dbOptions = std::make_unique<ClientOptionFile>(server.host, server.port, server.user, server.password);
    QVERIFY(dbOptions->isValid());
    // The month's other days as the service keeps them, so that each can be planned; on a month's
    // last day the next month's too, which a run that passes midnight plans in.
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    const QDate seeded = QDate::currentDate().addDays(1).day() == 1 ? first.addMonths(2) : first.addMonths(1);
    for (QDate d = first; d < seeded; d = d.addDays(1))
        QVERIFY(TestDb::exec(fixture.db, "INSERT IGNORE INTO atten (uid, `date`, month, dom, dow, fond, shift, ok) "
                                         "VALUES (101, ?, ?, ?, ?, 28800, 1, 0)",
                             {d.startOfDay().toSecsSinceEpoch(), d.year() * 100 + d.month(), d.day(), d.dayOfWeek()}));
    // A request of the employee for the deciding forms, on a Monday of next month (the fixture
    // closes days of this month's end): the script files its own requests on Tuesdays to
    // Thursdays, which never meet it.
    QDate day = first.addMonths(1).addDays(7);
    while (day.dayOfWeek() != 1 || (day.month() == 1 && day.day() <= 6) || (day.month() == 12 && day.day() >= 24))
        day = day.addDays(1);
    QVERIFY(TestDb::exec(fixture.db, "INSERT INTO requests (rid, uid, iid, type, `from`, `to`, status, reason, created) "
                                     "VALUES (900, 101, 3, 1, ?, ?, 'N', 'seeded', UNIX_TIMESTAMP())",
                         {day.startOfDay().toSecsSinceEpoch(), day.startOfDay().toSecsSinceEpoch() + 86399}));
    // API keys: the main administrator's, the limited one's, the reader's, one without the
    // attendance right and a blocked one's; stored as their digests, as the desktop stores them.
    QVERIFY(TestDb::exec(fixture.db, "INSERT INTO admins (aid, login, name, pass, status, perms) VALUES (10, 'blocked', 'Blocked', PASSWORD('Blocked-1'), 0, 3)"));
    const struct {
        const char *name;
        int aid;
    } keyed[] = {{"admin", 1}, {"limited", 8}, {"reader", 6}, {"noperm", 9}, {"blocked", 10}};
    for (const auto &k : keyed) {
        const QByteArray key = QUuid::createUuid().toByteArray(QUuid::Id128);
        QVERIFY(TestDb::exec(fixture.db, "UPDATE admins SET apiToken = SHA2(?, 256) WHERE aid = ?", {key, k.aid}));
        apiKeys += QByteArray(k.name) + '=' + key + ',';
    }
    // The administrator with limited rights: people 101 and 104, the requests of 101 only.
    QVERIFY(TestDb::exec(fixture.db, "INSERT INTO admins_people (aid, uid, request) VALUES (8, 101, 1), (8, 104, 0)"));
    // He orders meals for them too (the catering permission); the reader has it and may only look.
    QVERIFY(TestDb::exec(fixture.db, "UPDATE admins SET perms = perms | 4096 WHERE aid IN (6, 8)"));
    // Records and requests of people an administrator may not touch: 105 is nobody's of theirs,
    // 104's requests are not the limited one's.
    QVERIFY(TestDb::exec(fixture.db, "INSERT INTO inters_data (id, uid, iid, type, tid, `date`, created, description, del) "
                                     "VALUES (90105, 105, 1, 0, 0, ?, ?, 'door 1', 0)",
                         {first.startOfDay().toSecsSinceEpoch() + 28800, first.startOfDay().toSecsSinceEpoch()}));
    QVERIFY(TestDb::exec(fixture.db, "INSERT INTO atten_data (id, uid, iid, `from`, duration, man) VALUES (90105, 105, 3, ?, 3600, 1)",
                         {first.startOfDay().toSecsSinceEpoch() + 36000}));
    QVERIFY(TestDb::exec(fixture.db, "INSERT INTO requests (rid, uid, iid, type, `from`, `to`, status, reason, created) "
                                     "VALUES (901, 105, 3, 1, ?, ?, 'N', 'seeded', UNIX_TIMESTAMP()), "
                                     "(902, 104, 3, 1, ?, ?, 'N', 'seeded', UNIX_TIMESTAMP())",
                         {day.startOfDay().toSecsSinceEpoch(), day.startOfDay().toSecsSinceEpoch() + 86399,
                          day.startOfDay().toSecsSinceEpoch(), day.startOfDay().toSecsSinceEpoch() + 86399}));
}

void TestWebForms::cleanupTestCase()
{
    fixture.stop();
}

void TestWebForms::forms()
{
    const QString script = qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/plugins/http/web/tests/browser/web_forms.py");
    const QString out = QCoreApplication::applicationDirPath() + QStringLiteral("/web-shots/forms-") + role;
    const QString log = fixture.service.dataDir() + QStringLiteral("/logs/virto.log");
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                             : QStringLiteral("python3");
    QStringList args{script, QStringLiteral("--port"), QString::number(fixture.port), QStringLiteral("--out"), out,
                     QStringLiteral("--log"), log, QStringLiteral("--role"), role,
                     QStringLiteral("--db-options"), dbOptions->path(), QStringLiteral("--db"), fixture.db.databaseName()};
    const QString only = qEnvironmentVariable("TARVO_WEBFORMS_ONLY");
    if (!only.isEmpty())
        args << QStringLiteral("--only") << only;
    // The job API's credential reaches the script through its environment, never its command line.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVO_JOB_CREDENTIAL"),
               QStringLiteral("ZELAC ") + QString::fromLatin1(QByteArray("jobs@example.com").toBase64() + ':' + jobKey));
    env.insert(QStringLiteral("TARVO_API_KEYS"), QString::fromLatin1(apiKeys));
    p.setProcessEnvironment(env);
    p.start(python, args);
    QVERIFY(p.waitForStarted());
    QVERIFY2(p.waitForFinished(800000), "browser run timed out");
    const QString output = QString::fromUtf8(p.readAll());
    qInfo().noquote() << output;
    const bool ran = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;

    // The whole log once the service has written it out: no warning or critical line, nothing "Unknown"
    // (the database's words for a column or table a statement named wrongly).
    fixture.stop();
    // Known and accepted lines, each with its reason (the same table stands in web_forms.py).
    struct Accepted {
        const char *pattern;
        const char *reason;
    };
    static const Accepted accepted[] = {
        {"No duration!\\s*$", "the page asks for this line for a bad post"},
        {"WebWorker::\\w+\\(\\) - NO days!", "the page asks for this line for a bad post"},
        {"WebWorker::\\w+\\(\\) - JSON parse ERROR", "the page asks for this line for a bad post"},
        {"WebWorker::dbMakeAllDayEntrance\\(\\) - NO group ID!", "the page asks for this line for a bad post"},
        {"WebWorker::dbMakeAllDayEntrance\\(\\) - NO interrupt ID!", "the page asks for this line for a bad post"},
        // An interruption type that does not exist: the statement succeeds and finds no row.
        {"WebWorker::dbMakeAllDayEntrance\\(\\) - SQL ERROR:\\s*$", "the page asks for this line for a bad post"},
        {"W: +WebWorker: login refused for ", "a refused login is logged, a bounded number of lines a minute"},
        {"W: .*(tried|trying) again.*(Deadlock found|Lock wait timeout)",
         "a write that met the service's calculation is tried again; its last failure stays critical"},
        {"W: +Kalvet: Attendance of Person .* not saved \\((Deadlock found|Lock wait timeout)[^)]*\\) - trying again\\s*$",
         "a person's calculation that met another calculation's rows (the day's change at midnight) runs again"},
        {"W: +AttenRecord for day \\d+ NOT exists!",
         "an approved request in the weeks ahead is calculated; the calculation notes the days ahead it has no record of yet"},
        {"W: +context->attenRecords NOT contains lastMN: \\d+$", "as above: the request's days lie ahead"},
        // The test puts the watched rows back beneath the service's calculation: a statement of the
        // calculation can meet it (deadlock or lock wait), and the batch or person is run again.
        {"W: +KalvetRepository::\\w+\\(\\)( \\[\\w+\\])? ERROR:\\s*$",
         "a statement of the calculation met the test's restore of the rows; the batch or person is run again"},
        {"W: +Kalvet: a batch of \\d+ people is not stored \\((Deadlock found|Lock wait timeout)",
         "as above, three times: the batch's people are calculated one by one"},
        {"W: +FaceRepo::getPhotoById\\(\\) - Cannot select row \\d+ !\\s*$",
         "the test's restore deletes a clock-in's passage after the face check listed its photo"},
        {"W: +RequestsRepository::sendRequestMail\\(\\) - no recipients, email not add\\s*$",
         "a decision posted without addresses queues no mail and says so"},
        {"W: +KalvetManager: JOB \\d+ already started!\\s*$",
         "the job API's add, posted again while its job runs, answers the running job"},
        {"W: +HttpServer::readSocket\\(\\w+\\) - Peer IP: 127\\.0\\.0\\.1 - body of \\d+ bytes refused \\(the route takes \\d+\\)\\s*$",
         "a body over its route's limit is refused and logged, a bounded number of lines a minute"},
    };
    QStringList bad;
    static const QRegularExpression badLine(QStringLiteral("\\b[CFW]: |Unknown"));
    for (const QString &line : fixture.service.log().split(QLatin1Char('\n'))) {
        if (!badLine.match(line).hasMatch())
            continue;
        bool known = false;
        for (const Accepted &a : accepted)
            known = known || QRegularExpression(QString::fromLatin1(a.pattern)).match(line).hasMatch();
        if (!known)
            bad << line.left(300);
    }
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
    QVERIFY2(ran, qPrintable(output.right(6000)));
}

QTEST_GUILESS_MAIN(TestWebForms)
#include "tst_webforms.moc"
