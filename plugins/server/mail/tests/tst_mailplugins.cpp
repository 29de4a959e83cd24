// Both deliverables of the mail source, loaded as the service loads them.
#include "datadirhelper.h"
#include "mailingpluginclient.h"
#include "serverinterface.h"
#include "smtpkit.h"
#include "verinfointerface.h"

#include <QElapsedTimer>
#include <QPluginLoader>
#include <QScopeGuard>
#include <QSettings>
#include <QTcpSocket>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>

// Checks the mail plug-ins from outside and their two sending paths from inside. The libraries are
// loaded from the directory named in TARVO_PLUGIN_DIR and asked for their metadata, version and
// start result; the HTTP client and the SMTP client are built directly and talk to TCP servers
// opened on localhost. Qt Test runs a slot ending in _data first and then its partner once for
// each row. The tests that need a data directory point VIRTO_DATA_DIR at a fresh temporary one
// before creating the object under test, so no installed settings take part.
class TestMailPlugins : public QObject
{
    Q_OBJECT

private slots:
    void deliverables_data();
    void deliverables();
    void apiKeyOfTheIniOrTheBuild_data();
    void apiKeyOfTheIniOrTheBuild();
    void sessionGivesUpWhenItsThreadStops();
};

void TestMailPlugins::deliverables_data()
{
    // The column names and types must match the QFETCH calls in deliverables(), which look them up
    // by name at run time; a mismatch aborts the test rather than failing to compile.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("code");
    QTest::newRow("Mailing") << "Mailing.so" << "MailingPlugin" << "1.1.1" << "PLG.ML";
    QTest::newRow("Mandrill") << "Mandrill.so" << "Mandrill" << "1.5.5" << "PLG.MD";
}

void TestMailPlugins::deliverables()
{
    QFETCH(QString, file);
    QFETCH(QString, className);
    QFETCH(QString, version);
    QFETCH(QString, code);
    QTemporaryDir data;
    // Set before the library is loaded, so code that runs during loading or in the plug-in's
    // constructor already sees the temporary directory.
    qputenv("VIRTO_DATA_DIR", data.path().toUtf8());
    QPluginLoader loader(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QLatin1Char('/') + file);
    // metaData() is read from the file without running the plug-in's code, so a wrong interface ID
    // or class name is reported before instance() loads the library.
    QCOMPARE(loader.metaData().value("IID").toString(), QStringLiteral("com.zelvano.virto.ServerInterface"));
    QCOMPARE(loader.metaData().value("className").toString(), className);
    QObject *object = loader.instance();
    QVERIFY2(object, qPrintable(loader.errorString()));
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
    auto *server = qobject_cast<ServerInterface *>(object);
    QVERIFY(server);
    QCOMPARE(server->getVersion(), version);
    const auto info = qobject_cast<VerInfoInterface *>(object)->getVerInfo();
    QCOMPARE(info.value("ostrelType"), code);
    QCOMPARE(info.value("TARVODB"), QStringLiteral("20.03.05"));
    // A host that hands over no tenant database manager cannot run it.
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("!!! %1: Database manager not initialized !!!")
                                                       .arg(className == "Mandrill" ? "Mandrill" : "MailingPlugin")));
    QVERIFY(!server->start());
}

// An empty iniKey stands for a virto.ini with no apiKey entry, so the test body leaves that
// setting out instead of writing an empty value.
void TestMailPlugins::apiKeyOfTheIniOrTheBuild_data()
{
    QTest::addColumn<QString>("iniKey");
    QTest::newRow("none in virto.ini: the build's") << QString();
    QTest::newRow("the installation's own") << QStringLiteral("own-key-1");
}

// The key sent is virto.ini's, else the build's with a warning once; a build without one sends
// nothing and the mail stays pending ("neterror" leaves its row as it is).
void TestMailPlugins::apiKeyOfTheIniOrTheBuild()
{
    QFETCH(QString, iniKey);
    const QString builtIn = QStringLiteral(TARVO_MANDRILL_BUILTIN_KEY);
    QTcpServer api;
    QVERIFY(api.listen(QHostAddress::LocalHost));
    QByteArray request;
    // The fake API collects the request and hangs up without sending a response, which the client
    // has to report as a network error. Bytes of later connections are appended to the same
    // buffer, so the first request stays at its start.
    connect(&api, &QTcpServer::newConnection, &api, [&api, &request]() {
        QTcpSocket *socket = api.nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, socket, [socket, &request]() {
            request += socket->readAll();
            // The whole request is there: its headers and the body of their Content-Length.
            const qsizetype end = request.indexOf("\r\n\r\n");
            const QRegularExpression length(QStringLiteral("content-length: *(\\d+)"), QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch m = length.match(QString::fromLatin1(request.left(end)));
            // The 4 is the length of the blank line that ends the headers. With end at 120 and a
            // Content-Length of 300, the connection is closed once 424 bytes are there. Closing
            // earlier would cut the body, since readyRead may deliver it in several pieces.
            if (end >= 0 && m.hasMatch() && request.size() - end - 4 >= m.captured(1).toLongLong())
                socket->disconnectFromHost();
        });
    });
    QTemporaryDir data;
    qputenv("VIRTO_DATA_DIR", data.path().toUtf8());
    // Confirms that the override took effect; otherwise the ini file written below would not be
    // the one the client reads.
    QCOMPARE(DataDirHelper::getDataDir(false), data.path());
    {
        // The inner block matters: the destructor of QSettings writes the file, so virto.ini is on
        // disk before the client is created.
        QSettings ini(data.filePath(QStringLiteral("virto.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("MailingPlugin/apiUrl"), QStringLiteral("http://127.0.0.1:%1").arg(api.serverPort()));
        if (!iniKey.isEmpty())
            ini.setValue(QStringLiteral("MailingPlugin/apiKey"), iniKey);
    }
    const QString expected = iniKey.isEmpty() ? builtIn : iniKey;
    MailingPluginClient client;
    // ignoreMessage also sets an expectation: the test fails if no matching warning arrives. It
    // therefore has to be registered before takeInUse().
    if (iniKey.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(builtIn.isEmpty() ? QStringLiteral("no API key: mails wait in the queue")
                                                                                : QStringLiteral("the built-in API key is in use")));
    client.takeInUse();
    client.takeInUse();
    // The spy has to exist before sendMail(), because without a key sentDone is emitted during the
    // call itself; the count of 1 is checked with no event loop in between.
    QSignalSpy done(&client, &MailingPluginClient::sentDone);
    const bool sent = client.sendMail(7, QStringLiteral("boss@firma.sk"), QStringLiteral("to@example.sk"), QStringLiteral("s"),
                                      QByteArray("body"), QByteArray());
    QCOMPARE(sent, !expected.isEmpty());
    if (expected.isEmpty()) {
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(1).toString(), QStringLiteral("neterror"));
        QVERIFY(request.isEmpty());
        return;
    }
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("network error")));
    // The wait runs the event loop, which both the client and the fake API need, as they live in
    // this same thread.
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 30000);
    // (the manager may send the request again on a closed connection: the first is read)
    const qsizetype end = request.indexOf("\r\n\r\n");
    const QRegularExpression length(QStringLiteral("content-length: *(\\d+)"), QRegularExpression::CaseInsensitiveOption);
    // Cuts out exactly the first body by its Content-Length, so that a repeated request behind it
    // does not spoil the JSON.
    const QByteArray body = request.mid(end + 4, length.match(QString::fromLatin1(request.left(end))).captured(1).toInt());
    QCOMPARE(QJsonDocument::fromJson(body).object().value(QStringLiteral("key")).toString(), expected);
    QCOMPARE(done.at(0).at(0).toUInt(), 7u);
}

void TestMailPlugins::sessionGivesUpWhenItsThreadStops()
{
    // A server that takes the connection and never answers. Asked to stop, the worker's thread
    // ends at once, not at the session's response time-out (a plug-in destroyed at the service's
    // stop would destroy it running), and the error is a network one: the mail stays pending.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const quint16 port = server.serverPort();
    // Both start at values the expected outcome cannot leave in place: -1 means no error was
    // signalled, and true would mean a greeting was received. They are atomic because the worker
    // writes them while this thread owns them.
    std::atomic<int> error{-1};
    std::atomic<bool> greeted{true};
    QScopedPointer<QThread> thread(QThread::create([&] {
        SmtpClient client(QStringLiteral("127.0.0.1"), port, SmtpClient::TcpConnection);
        // Longer than both limits checked below (5000 ms for the wait, 2000 ms for the elapsed
        // time), so a thread that merely runs into its time-out fails the test.
        client.responseTimeout = 8000;
        // Connected without a context object, so the lambda runs directly in the worker when the
        // signal is emitted, and the error is stored before connectToHost() returns.
        QObject::connect(&client, &SmtpClient::smtpError, [&](SmtpClient::SmtpError e) { error = int(e); });
        greeted = client.connectToHost();
    }));
    // Declared after the thread pointer and so destroyed before it. If a check returns early, the
    // worker is still waited for; deleting a running QThread would abort the program.
    const auto ended = qScopeGuard([&] { thread->wait(); });
    thread->start();
    // The interruption must not come before the connection stands, or the test would not reach the
    // wait for the greeting.
    QTRY_VERIFY(server.hasPendingConnections());
    QElapsedTimer took;
    took.start();
    thread->requestInterruption();
    QVERIFY(thread->wait(5000));
    QVERIFY2(took.elapsed() < 2000, qPrintable(QString::number(took.elapsed())));
    QVERIFY(!greeted);
    QCOMPARE(error.load(), int(SmtpClient::ResponseTimeoutError));
}

QTEST_GUILESS_MAIN(TestMailPlugins)
#include "tst_mailplugins.moc"
