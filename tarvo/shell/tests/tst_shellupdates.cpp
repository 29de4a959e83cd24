// The main window's version checks and updates, thin-client calculation through the
// service's job API, database operations in progress, the gateway's redirect port, the
// update countdown and the database checker's repairs, against the private database.
#include "componentversions.h"
#include "currentadmin.h"
#include "dbchecker.h"
#include "dialogcountdown.h"
#include "globalsettings.h"
#include "nginxgateway.h"
#include "processglobals.h"
#include "schemasetup.h"
#include "shellconfig.h"
#include "shellwidgets.h"
#include "stylesheeteditor.h"
#include "tarvowindow.h"
#include "testdatabase.h"
#include "thinclient.h"
#include "uiservices.h"
#include "updatecheck.h"
#include "versioncheck.h"
#include "windowtest.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <functional>

namespace {

using TestDb::scalar;
using TestDb::exec;

// Replaces the whole content of the file. The result tells whether the file could be opened. The
// folder must already exist, since QFile makes none, which is why tests call mkpath() before
// writing into a subfolder.
bool writeFile(const QString &path, const QByteArray &bytes, bool executable = false)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write(bytes);
    f.close();
    // A newly created file carries no execute bit, and QProcess cannot start a script without one.
    // The owner's three rights replace whatever permissions the file had.
    if (executable)
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

// A file that is not there reads as an empty array. QTRY_COMPARE can therefore poll a file that a
// freshly started process has yet to write, without a separate test for its existence.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Message boxes answered from a queue, with the buttons each one offered.
class ButtonRecorder : public RecordingUiServices
{
public:
    // One entry for each box shown, in the order of showing. init() empties it separately from the
    // recorder's clear(), so after a clear() in the middle of a test, indexes here and in messages
    // no longer match.
    QList<QMessageBox::StandardButtons> offered;
    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        // Noted before the base class picks the queued answer, so the entry is there whatever
        // answer follows.
        offered << buttons;
        return RecordingUiServices::message(parent, icon, title, text, buttons, defaultButton);
    }
};

// Global because a Qt message handler is a plain function pointer and cannot carry an object. A
// test clears it just before it installs collectJobLog().
QStringList g_jobLog;
// While installed it takes the place of the previous handler, so messages land in the list and are
// not printed. The tests put the previous handler back before their first check, so that a failing
// check cannot leave this one installed for the tests that follow.
void collectJobLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_jobLog << message;
}

// A small HTTP server standing in for the service's job API.
class FakeJobServer : public QTcpServer
{
public:
    struct Request
    {
        QString path;
        QMap<QString, QString> headers;
    };
    // Handlers fill this by position, so the order of the members matters. For example {201, body,
    // false, true} is status 201, not silent, but held, and {200, body} leaves both flags off.
    struct Answer
    {
        int status = 200;
        QByteArray body;
        // The request is still recorded and its connection stays open, so the client has to run
        // into its own time limit.
        bool silent = false; // never answer
        bool held = false;   // answered by release()
    };
    // Requests in order of arrival. Each is added before its answer is chosen, so silent and held
    // ones count too. Tests clear the list before each scenario and then compare exact paths and
    // counts.
    QList<Request> requests;
    // Asked once for each complete request. It stays in place until another test replaces it, and
    // init() does not reset it. A handler that refers to local variables must therefore be
    // replaced before those variables go out of scope.
    std::function<Answer(const QString &path)> handler;

    int heldCount() const { return int(m_held.size()); }
    // Sends the held answers in the order their requests came. The socket is kept as a QPointer,
    // which turns null when the socket is deleted, so a client that gave up in the meantime is
    // skipped.
    void release()
    {
        for (const auto &h : std::as_const(m_held))
            if (h.first)
                answer(h.first, h.second);
        // Emptied so that a second release() does not write to the same sockets again.
        m_held.clear();
    }

    FakeJobServer()
    {
        // Connections are taken in a loop until none is pending. Each socket is the context of its
        // own handlers, so they vanish with it, and it deletes itself once the client is gone.
        connect(this, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() { onRead(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

private:
    // A request can arrive in several pieces, so the bytes so far are kept in a property of the
    // socket, and nothing happens until the blank line that ends the headers. A request body is
    // not interpreted, because the job API calls used here carry everything in path and headers.
    void onRead(QTcpSocket *socket)
    {
        QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
        socket->setProperty("buffer", buffer);
        if (!buffer.contains("\r\n\r\n"))
            return;
        // Splitting at the line feed leaves a carriage return at the end of lines, which trimmed()
        // drops below. From "GET /attcal/get/42 HTTP/1.1" the second word, "/attcal/get/42",
        // becomes the path. value() gives an empty path instead of a crash when the line is too
        // short.
        const QList<QByteArray> lines = buffer.left(buffer.indexOf("\r\n\r\n")).split('\n');
        Request request;
        request.path = QString::fromLatin1(lines.value(0).split(' ').value(1));
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            // The first colon divides name from value, so a value with colons of its own, such as
            // the credentials "ZELAC ...:s3cret", stays whole. A line with no colon, or with
            // nothing before it, is skipped.
            const int colon = int(line.indexOf(':'));
            if (colon > 0)
                request.headers.insert(QString::fromLatin1(line.left(colon)).toLower(),
                                       QString::fromLatin1(line.mid(colon + 1).trimmed()));
        }
        requests << request;
        // Without a handler each request gets 404 with an empty body.
        const Answer a = handler ? handler(request.path) : Answer{404, QByteArray()};
        if (a.silent)
            return;
        // The answer is decided now and sent by release(). This lets a test look at the window
        // while the client is still waiting for its reply.
        if (a.held) {
            m_held.append({socket, a});
            return;
        }
        answer(socket, a);
    }

    // Sends one complete reply and ends the connection, so each connection carries one request.
    // That agrees with onRead(), which does not empty its buffer after a request.
    void answer(QTcpSocket *socket, const Answer &a)
    {
        // Content-Length is the size in bytes, taken from the QByteArray. The body is appended
        // after the placeholders are filled in, so a percent sign in it is left alone.
        socket->write(QStringLiteral("HTTP/1.1 %1 X\r\nContent-Type: application/json\r\nContent-Length: %2\r\n"
                                     "Connection: close\r\n\r\n")
                          .arg(a.status)
                          .arg(a.body.size())
                          .toLatin1()
                      + a.body);
        // disconnectFromHost() first sends what is still waiting to be written, so the reply is
        // not cut off.
        socket->disconnectFromHost();
    }

    QList<QPair<QPointer<QTcpSocket>, Answer>> m_held;
};

} // namespace

// Has signals and no behaviour: a test passes it to connectOstrelVersionSignals() and emits what
// the online service would report. The names and parameter types here have to agree with what the
// window connects to.
class FakeOstrel : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void minVerDBParsed(QString ver);
    void updateParsed(QVariantMap data);
    void minVerUpdaterParsed(QString ver);
    void minVerKalvetParsed(QString ver);
    // The type selects the component. "Virto" is used as it stands, while "PLG.Ravlo" sets the
    // version of "Ravlo", as onlineServiceAnswersSetVersions() checks.
    void versionDependencyParsed(uint vid, QString type, QString ver, QString build);
    void informationParsed();
};

// One window, one database, one job server and one tool folder serve all the test functions, which
// Qt Test runs in the order of declaration. A test that changes shared state, such as the update
// level, the language, timers or intervals, therefore sets it back at its end. A new test should
// do the same and should set up its own job handler and maintenance tool.
class TestShellUpdates : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    // Holds the fake maintenance tool, its files out.txt, args.txt and run.txt, and the fake
    // updater in the folder "updater". It is apart from the data directory the window works in.
    QTemporaryDir m_tools;
    QSqlDatabase m_db;
    TarvoWindow *m_window = nullptr;
    ButtonRecorder *m_ui = nullptr;
    FakeJobServer m_jobs;
    // Set by the window's quitFunction, so that a test can see that the program wanted to end
    // while the test process goes on. init() clears it.
    bool m_quit = false;

    QString toolPath() const { return m_tools.filePath(QStringLiteral("tarvo-setup")); }

    // The fake maintenance tool prints `out`, records its arguments and ends with `code`;
    // `crash` makes it die from a signal.
    void makeTool(const QByteArray &out, int code = 0, bool crash = false, bool removeItself = false)
    {
        // The output goes through a file that the script prints with cat. Quotes, carriage returns
        // and line feeds thus reach the checker unchanged and need no shell escaping.
        QVERIFY(writeFile(m_tools.filePath(QStringLiteral("out.txt")), out));
        // Both records of earlier runs are deleted, so a test can prove that the tool was not run
        // by the absence of args.txt or run.txt.
        QFile::remove(m_tools.filePath(QStringLiteral("args.txt")));
        QFile::remove(m_tools.filePath(QStringLiteral("run.txt")));
        const QString dir = m_tools.path();
        QByteArray script = "#!/bin/sh\n";
        // The update mode is told by its first argument "--su". It records its arguments in
        // run.txt and ends with 0 at once, so code, crash and the prepared output affect just the
        // checking mode.
        script += "if [ \"$1\" = \"--su\" ]; then echo \"$@\" > '" + dir.toUtf8() + "/run.txt'; exit 0; fi\n";
        script += "echo \"$@\" > '" + dir.toUtf8() + "/args.txt'\n";
        // The signal comes before the output is printed, so a crashed run leaves its arguments but
        // no list of updates.
        if (crash)
            script += "kill -SEGV $$\n";
        // On Unix a running script can delete its own file, and the shell still reads it to the
        // end. The check is answered normally, and the next attempt to start the tool finds
        // nothing.
        if (removeItself)
            script += "rm -f \"$0\"\n";
        script += "cat '" + dir.toUtf8() + "/out.txt'\n";
        script += "exit " + QByteArray::number(code) + "\n";
        QVERIFY(writeFile(toolPath(), script, true));
    }

    // Imitates a tool that prints a message line before its XML and ends lines with CR LF. For a
    // count of 2 it lists ids p1 and p2 with versions 2.1.1 and 2.1.2, from which the checker
    // makes the keys "p1_2.1.1" and "p2_2.1.2".
    static QByteArray updatesXml(int count)
    {
        QByteArray xml = "[tool] checking repository\r\n<updates>\r\n";
        // arg() replaces every %1, so one number fills the name, the version and the id.
        for (int i = 1; i <= count; ++i)
            xml += QStringLiteral("<update name=\"Tarvo part %1\" version=\"2.1.%1\" id=\"p%1\"/>\r\n").arg(i).toUtf8();
        return xml + "</updates>\r\n";
    }

private slots:
    // The order matters. The job server has to listen before its port is stored in the database,
    // and both the database rows and tarvo.ini have to exist before the window is created and
    // started. quitFunction is set before the start, so that even an early quit would only set the
    // flag.
    void initTestCase()
    {
        initRequiredVersions();
        WindowTest::useDataDirectory(m_data.path());
        m_ui = new ButtonRecorder;
        // No port is given, so the system picks a free one, and serverPort() is read for the
        // database row below.
        QVERIFY(m_jobs.listen(QHostAddress::LocalHost));

        m_db = TestDb::create(QStringLiteral("shellupd"), QStringLiteral("shellupdtest"));
        if (!m_db.isOpen()) {
            // The environment of the tests decides whether a missing database is a failure or a
            // skip. Either one in initTestCase() keeps the test functions from running, so they
            // can rely on m_window being there.
            if (TestDb::mustHaveDatabase())
                QFAIL(qPrintable(TestDb::lastError()));
            QSKIP("no test database");
        }
        // A thin client: the service's address and tenant token are in the database.
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(m_db, &error), qPrintable(error));
        QVERIFY(exec(m_db, QStringLiteral("REPLACE INTO vars (name, value) VALUES ('server.host', '127.0.0.1'), "
                                          "('server.port', ?), ('server.token', 'tenant-7')"),
                     {m_jobs.serverPort()}));

        // The e-mail and token of the account return in the Authorization header checked by the
        // thin-client test. The debug level 0 is what updaterReportIsLogged() relies on.
        QVERIFY(WindowTest::writeIni(m_data.path(), TestDb::databaseName(QStringLiteral("shellupd")),
                                     {{QStringLiteral("global/debugLevel"), 0},
                                      {QStringLiteral("Account/email"), QStringLiteral("desk@example.sk")},
                                      {QStringLiteral("Account/token"), QStringLiteral("s3cret")},
                                      {QStringLiteral("updates/maintenanceTool"), toolPath()},
                                      {QStringLiteral("updates/updaterPath"), m_tools.filePath(QStringLiteral("updater/updater"))}}));

        // Every job finishes at once without anybody to calculate unless a test says otherwise.
        m_jobs.handler = [](const QString &path) -> FakeJobServer::Answer {
            // The new job gets the number 11. Its first status query already shows a finish time
            // other than 0, so any calculation the window starts by itself ends after one poll.
            if (path.startsWith(QLatin1String("/attcal/add/")))
                return {201, "{\"err\":0,\"res\":11}"};
            return {200, "{\"err\":0,\"res\":{\"jobId\":11,\"started\":0,\"finished\":5,\"peopleCount\":0,\"peopleDone\":0}}"};
        };

        m_window = new TarvoWindow(QStringLiteral("sk"));
        WindowTest::prepare(m_window);
        m_window->quitFunction = [this]() { m_quit = true; };
        QVERIFY(WindowTest::start(m_window));
    }

    void cleanupTestCase()
    {
        // The window goes first, since it may still use the recorder while it is being destroyed.
        // After a skipped setup both can be null, which delete accepts.
        delete m_window;
        delete m_ui;
    }

    // Runs before each test function and before each row of its data. It leaves the job handler,
    // the tool's files, the update level and the ini values as the test before left them.
    void init()
    {
        m_ui->clear();
        m_ui->offered.clear();
        m_quit = false;
    }

    void programVersionTexts()
    {
        QCOMPARE(m_window->parseAppVer(), QStringLiteral("2.0.382.00 (BUILD: 2309291043)"));
        QCOMPARE(AppVersion::displayVersion(), QStringLiteral("2.0.382.00"));
        QCOMPARE(AppVersion::fullVersion(), QStringLiteral("2.0.382.00 (BUILD: 2309291043)"));
    }

    // ---- maintenance tool

    void updateCheckerReadsTheToolsAnswer_data()
    {
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("crash");
        // Zero or more is the number of updates found, and a negative value is a failure: -3 for a
        // tool that died, and -1, in the tests below, for one that was refused or could not be
        // started.
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("messages then two updates") << updatesXml(2) << 0 << false << 2
                                                   << QStringList{"p1_2.1.1", "p2_2.1.2"};
        // The exit code 3 changes nothing: the two updates printed still count.
        QTest::newRow("non-zero exit code") << updatesXml(2) << 3 << false << 2 << QStringList{"p1_2.1.1", "p2_2.1.2"};
        QTest::newRow("line feeds only, starting with a message")
            << QByteArray("[tool] hello\n<updates><update name=\"a\" version=\"1\" id=\"x\"/></updates>\n") << 0 << false
            << 0 << QStringList();
        QTest::newRow("white space only") << QByteArray("  \r\n \t") << 0 << false << 0 << QStringList();
        // Without an id the key is just the underscore and the version. This output has no message
        // line before the XML, so it is read although it has no line break at all.
        QTest::newRow("no id attribute") << QByteArray("<updates><update name=\"a\" version=\"1.0\"/></updates>") << 0
                                         << false << 1 << QStringList{"_1.0"};
        // What was complete before the cut still counts, so a broken end of the XML does not lose
        // the first update.
        QTest::newRow("cut off after the first update")
            << QByteArray("<updates>\r\n<update name=\"a\" version=\"1.0\" id=\"x\"/>\r\n<upd") << 0 << false << 1
            << QStringList{"x_1.0"};
        QTest::newRow("an element over two lines")
            << QByteArray("<updates><update name=\"a\"\r\nversion=\"1.0\" id=\"x\"/></updates>\r\n") << 0 << false << 1
            << QStringList{"x_1.0"};
        QTest::newRow("crash") << updatesXml(1) << 0 << true << -3 << QStringList();
    }

    void updateCheckerReadsTheToolsAnswer()
    {
        QFETCH(QByteArray, out);
        QFETCH(int, code);
        QFETCH(bool, crash);
        QFETCH(int, result);
        QFETCH(QStringList, keys);
        makeTool(out, code, crash);
        UpdateChecker checker(toolPath());
        checker.setRepositoryUrl(QStringLiteral("https://repo.example/tarvo"));
        // An old key is put in beforehand to prove that a check starts with an empty list. The
        // crash row shows this holds for a failed check too, since no keys are expected there.
        checker.updateKeys << QStringLiteral("stale");
        QCOMPARE(checker.checkForUpdates(), result);
        QCOMPARE(checker.updateKeys, keys);
        QCOMPARE(checker.updateItems.size(), keys.size());
        if (!crash)
            QCOMPARE(readFile(m_tools.filePath(QStringLiteral("args.txt"))).trimmed(),
                     QByteArray("ch --st https://repo.example/tarvo"));
        // The rows with two updates both use updatesXml(2), so the text of the first list item is
        // known: name and version, already as HTML for the message box.
        if (result == 2)
            QCOMPARE(checker.updateItems.first(), QStringLiteral("<li>Tarvo part 1 2.1.1</li>"));
    }

    void optionLikeRepositoryIsRefused()
    {
        // The tool is present and working, so the -1 below comes from the refused address and not
        // from a tool that cannot be started.
        makeTool("<updates/>\r\n", 0, false);
        UpdateChecker checker(toolPath());
        for (const char *url : {"--script=/tmp/x.qs", "-v"}) {
            checker.setRepositoryUrl(QString::fromLatin1(url));
            QCOMPARE(checker.checkForUpdates(), -1);
            QVERIFY(!checker.runUpdater());
        }
        // makeTool() removed both files, so their absence shows that neither the check nor the
        // updater got as far as starting the tool.
        QVERIFY(!QFile::exists(m_tools.filePath(QStringLiteral("args.txt"))));
        QVERIFY(!QFile::exists(m_tools.filePath(QStringLiteral("run.txt"))));
    }

    void missingToolIsReportedNotInstalled()
    {
        UpdateChecker checker(m_tools.filePath(QStringLiteral("no-such-tool")));
        // Shortens the wait for a start that cannot succeed.
        checker.startTimeoutMs = 2000;
        QCOMPARE(checker.checkForUpdates(), -1);
        QVERIFY(!checker.runUpdater());

        // The window's tool path is changed just for this one check and put back before the
        // comparisons. A failing comparison would leave the function at once and keep the wrong
        // path for later tests.
        m_window->iniSettings()->setValue(QStringLiteral("updates/maintenanceTool"), checker.programPath());
        QSignalSpy done(m_window, &TarvoWindow::check4updatesDone);
        m_window->doCheck4updates();
        m_window->iniSettings()->setValue(QStringLiteral("updates/maintenanceTool"), toolPath());
        // The signal is expected by the time doCheck4updates() returns, so no waiting is needed.
        // The failure shows up as -1 in the signal and as a text in the status line, not as a
        // message box.
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.first().first().toInt(), -1);
        QCOMPARE(m_window->lastStatusMessage(), QStringLiteral("Dostupné aktualizácie sa nepodarilo skontrolovať!"));
        QVERIFY(m_ui->messages.isEmpty());
    }

    void versionCheckWithoutUpdate()
    {
        // A tool that prints nothing means that no update is available, which is different from a
        // failed check: the result is 0 and the status line says the program is current.
        makeTool(QByteArray());
        QSignalSpy done(m_window, &TarvoWindow::check4updatesDone);
        m_window->doCheck4updates();
        QCOMPARE(done.first().first().toInt(), 0);
        QCOMPARE(m_window->lastStatusMessage(), QStringLiteral("Používate aktuálnu verziu programu"));
        QVERIFY(m_ui->messages.isEmpty());
        QVERIFY(!m_quit);
    }

    void versionCheckOffersUpdates_data()
    {
        // The title and the header have a singular and a plural form, chosen by the number of
        // updates.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("header");
        QTest::newRow("one") << 1 << QStringLiteral("Tarvo - dostupná aktualizácia") << QStringLiteral("Je dostupná novšia verzia:");
        QTest::newRow("two") << 2 << QStringLiteral("Tarvo - dostupné aktualizácie") << QStringLiteral("Sú dostupné novšie verzie:");
    }

    void versionCheckOffersUpdates()
    {
        QFETCH(int, count);
        QFETCH(QString, title);
        QFETCH(QString, header);
        makeTool(updatesXml(count));
        OnlineUpdate::setRepositoryUrl(QStringLiteral("https://repo.example/tarvo"));
        // Answers are queued before the call, because the message box is answered inside
        // doCheck4updates().
        m_ui->buttonAnswers << QMessageBox::Yes;
        QSignalSpy done(m_window, &TarvoWindow::check4updatesDone);
        m_window->doCheck4updates();
        QCOMPARE(done.first().first().toInt(), count);
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.first().title, title);
        QVERIFY(m_ui->messages.first().text.startsWith(header + QStringLiteral("<br /><ul><li>Tarvo part 1 2.1.1</li>")));
        QVERIFY(m_ui->messages.first().text.endsWith(QStringLiteral("</ul> <b>Prajete si spustiť aktualizáciu?</b>")));
        // From the information screen there is no Ignore button.
        QCOMPARE(m_ui->offered.first(), QMessageBox::Yes | QMessageBox::No);
        // Yes starts the tool in update mode and ends the program.
        QTRY_COMPARE(readFile(m_tools.filePath(QStringLiteral("run.txt"))).trimmed(),
                     QByteArray("--su --st https://repo.example/tarvo"));
        QVERIFY(m_quit);
        QCOMPARE(m_window->lastStatusMessage(), QStringLiteral("Našli sa dostupné aktualizácie (%1)").arg(count));
    }

    void updateThatCannotStartIsReported()
    {
        // The tool answers the check and is gone when the update should start.
        makeTool(updatesXml(1), 0, false, true);
        // The question is answered with Yes, and then starting the tool fails. Two messages are
        // expected: the question and a warning. The return value is still 1, the number of updates
        // found, and the program goes on running.
        m_ui->buttonAnswers << QMessageBox::Yes;
        QCOMPARE(m_window->check4updates(false), 1);
        QCOMPARE(m_ui->messages.size(), 2);
        QCOMPARE(m_ui->messages.at(1).icon, QMessageBox::Warning);
        QCOMPARE(m_ui->messages.at(1).title, QStringLiteral("Tarvo - aktualizácia"));
        QVERIFY(m_ui->messages.at(1).text.startsWith(QStringLiteral("Aktualizáciu sa nepodarilo spustiť!\n\n")));
        QVERIFY(!m_quit);
    }

    void automaticCheckRespectsLevelAndIgnoredSets()
    {
        makeTool(updatesXml(1));
        OnlineUpdate::setRepositoryUrl(QStringLiteral("https://repo.example/tarvo"));
        // Update level 0: the tool is never run.
        OnlineUpdate::setUpdateLevel(0);
        // With level 0 the call returns false, meaning that no check took place. The later calls
        // return true even when the user ignores the updates or no box is shown.
        QVERIFY(!m_window->checkNewVersion());
        QVERIFY(!QFile::exists(m_tools.filePath(QStringLiteral("args.txt"))));

        // The automatic check offers Ignore; ignoring stores the set.
        OnlineUpdate::setUpdateLevel(1);
        m_ui->buttonAnswers << QMessageBox::Ignore;
        QVERIFY(m_window->checkNewVersion());
        QCOMPARE(m_ui->offered.value(0), QMessageBox::Yes | QMessageBox::No | QMessageBox::Ignore);
        {
            // platformSettings() returns an object the caller has to delete, hence the scoped
            // pointer, and the inner block ends its life before the next check. The name of the
            // stored value is made from the update key, here "p1_2.1.1".
            QScopedPointer<QSettings> store(Shell::platformSettings());
            QVERIFY(store->value(QStringLiteral("ignoreUpdates/p1_2.1.1")).toBool());
        }
        // The same set is not offered again automatically ...
        m_ui->clear();
        QVERIFY(m_window->checkNewVersion());
        QVERIFY(m_ui->messages.isEmpty());
        // ... but a check from the information screen asks, and another set asks again.
        m_ui->buttonAnswers << QMessageBox::No;
        // The stored choice does not apply here, so the same single update is offered once more.
        m_window->doCheck4updates();
        QCOMPARE(m_ui->messages.size(), 1);
        // The set now holds p1 and p2. It differs from the ignored one, although p1 is in both, so
        // the automatic check asks again.
        makeTool(updatesXml(2));
        m_ui->buttonAnswers << QMessageBox::No;
        QVERIFY(m_window->checkNewVersion());
        QCOMPARE(m_ui->messages.size(), 2);
        QVERIFY(!m_quit);
        // Back to no automatic checks, because later tests use the same window and settings.
        OnlineUpdate::setUpdateLevel(0);
    }

    void firstAnswerRunsTheAutomaticCheckOnce()
    {
        // Three updates form a set that has not been ignored. The test before stored "p1_2.1.1" as
        // ignored, and a single update would therefore bring up no box.
        makeTool(updatesXml(3));
        FakeOstrel ostrel;
        m_window->connectOstrelVersionSignals(&ostrel);
        // An answer without automatic updates runs nothing.
        emit ostrel.informationParsed();
        // Gives work queued by the signal a chance to run, without which the missing args.txt
        // would prove little.
        QCoreApplication::processEvents();
        QVERIFY(!QFile::exists(m_tools.filePath(QStringLiteral("args.txt"))));

        OnlineUpdate::setAutoUpdate(true);
        OnlineUpdate::setUpdateLevel(1);
        OnlineUpdate::setRepositoryUrl(QStringLiteral("https://repo.example/tarvo"));
        m_ui->buttonAnswers << QMessageBox::No;
        // The earlier answer, with automatic updates off, did not use up the one check, so this
        // one still starts it. The box is waited for, as the check may run later from the event
        // loop.
        emit ostrel.informationParsed();
        QTRY_COMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.first().title, QStringLiteral("Tarvo - dostupné aktualizácie"));
        QCOMPARE(m_ui->offered.first(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Ignore);
        // Later answers do not ask again.
        emit ostrel.informationParsed();
        QCoreApplication::processEvents();
        QCOMPARE(m_ui->messages.size(), 1);
        // Both settings are shared by the whole process and go back to off.
        OnlineUpdate::setAutoUpdate(false);
        OnlineUpdate::setUpdateLevel(0);
    }

    // ---- online-service answers

    void onlineServiceAnswersSetVersions()
    {
        FakeOstrel ostrel;
        m_window->connectOstrelVersionSignals(&ostrel);
        emit ostrel.minVerDBParsed(QStringLiteral("23.01.01"));
        QCOMPARE(m_window->minDbVersion(), QStringLiteral("23.01.01"));
        emit ostrel.minVerUpdaterParsed(QStringLiteral("1.0.0"));
        QCOMPARE(m_window->minUpdaterVersion(), QStringLiteral("1.0.0"));
        // A new minimum from the service makes the updater unverified again, so that the next
        // checkUpdaterVersion() has something to do.
        QVERIFY(!m_window->updaterVerified());
        // The update description's updater version wins over the dependency list.
        emit ostrel.updateParsed({{QStringLiteral("tarvo_ver"), QStringLiteral("2.1.0.0")},
                                  {QStringLiteral("updater_ver"), QStringLiteral("2.5.0")}});
        // The minimum was 1.0.0 and is now 2.5.0, taken from "updater_ver" in the description,
        // while "tarvo_ver" stays available through updateInfo().
        QCOMPARE(m_window->minUpdaterVersion(), QStringLiteral("2.5.0"));
        QCOMPARE(m_window->updateInfo().value(QStringLiteral("tarvo_ver")).toString(), QStringLiteral("2.1.0.0"));
        emit ostrel.minVerKalvetParsed(QStringLiteral("2.19.0"));
        QCOMPARE(requiredVersion(QStringLiteral("Kalvet")), QStringLiteral("2.19.0"));
        emit ostrel.versionDependencyParsed(5, QStringLiteral("Virto"), QStringLiteral("5.2.0"), QStringLiteral("b"));
        QCOMPARE(requiredVersion(QStringLiteral("Virto")), QStringLiteral("5.2.0"));
        emit ostrel.versionDependencyParsed(6, QStringLiteral("PLG.Ravlo"), QStringLiteral("1.4.0"), QString());
        QCOMPARE(requiredVersion(QStringLiteral("Ravlo")), QStringLiteral("1.4.0"));
        // Unknown types create nothing.
        emit ostrel.versionDependencyParsed(7, QStringLiteral("PLG.Nothing"), QStringLiteral("9.9"), QString());
        emit ostrel.versionDependencyParsed(8, QStringLiteral("OTHER"), QStringLiteral("9.9"), QString());
        // Versions are taken over for known components. Neither the name after "PLG." nor a type
        // without that prefix may add an entry to the list.
        QVERIFY(!requiredVersions().contains(QStringLiteral("Nothing")));
        QVERIFY(!requiredVersions().contains(QStringLiteral("OTHER")));
        // The minimum database version goes back to 22.03.21, since the window is used by the
        // following tests as well.
        m_window->ostrelMinVerDBParsed(QStringLiteral("22.03.21"));
    }

    // ---- the separate updater

    void updaterUpkeep_data()
    {
        QTest::addColumn<QString>("installed"); // empty: no updater
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("verifiedAfterWorker");
        QTest::newRow("missing") << QString() << QStringLiteral("0.0.0.0") << false;
        QTest::newRow("current") << QStringLiteral("2.4.9") << QStringLiteral("2.4.9") << true;
        // As text 2.10.0 would be older than 2.4.9.
        QTest::newRow("two-digit minor") << QStringLiteral("2.10.0") << QStringLiteral("2.10.0") << true;
        QTest::newRow("outdated") << QStringLiteral("2.3.1") << QStringLiteral("2.3.1") << false;
    }

    void updaterUpkeep()
    {
        QFETCH(QString, installed);
        QFETCH(QString, current);
        QFETCH(bool, verifiedAfterWorker);
        const QString updater = m_tools.filePath(QStringLiteral("updater/updater"));
        QDir().mkpath(m_tools.filePath(QStringLiteral("updater")));
        // Removes the updater of the row before, as all rows use the same path.
        QFile::remove(updater);
        if (!installed.isEmpty())
            QVERIFY(writeFile(updater, "#!/bin/sh\necho \"Tarvo updater " + installed.toUtf8() + "\"\n", true));
        // A low minimum from the service is raised to the required updater version first.
        m_window->ostrelMinVerUpdaterParsed(QStringLiteral("0.4.5"));
        // The minimum 0.4.5 just received is lower than the 2.4.9 the program requires, so after
        // the call the minimum is 2.4.9. A minimum above that would not be raised.
        m_window->checkUpdaterVersion();
        QCOMPARE(m_window->minUpdaterVersion(), m_window->requiredUpdaterVersion());
        QCOMPARE(m_window->requiredUpdaterVersion(), QStringLiteral("2.4.9"));
        QCOMPARE(m_window->currentUpdaterVersion(), current);
        // The mark is set as soon as the check has been made, even for a missing or outdated
        // updater. For those two rows it falls back to false when the worker reports that the
        // update did not succeed.
        QVERIFY(m_window->updaterVerified());
        // The worker (started only for an older updater) reports back through the event loop.
        if (!verifiedAfterWorker)
            QTRY_VERIFY_WITH_TIMEOUT(!m_window->updaterVerified(), 60000);
        QCoreApplication::processEvents();
        QCOMPARE(m_window->updaterVerified(), verifiedAfterWorker);
        // Checked once: a second call changes nothing until the service names a new minimum.
        if (verifiedAfterWorker) {
            QFile::remove(updater);
            m_window->checkUpdaterVersion();
            QCOMPARE(m_window->currentUpdaterVersion(), current);
        }
    }

    // The worker's report is logged at every debug level.
    void updaterReportIsLogged()
    {
        // The premise of the test: at level 0 a message that depended on the level would not
        // appear.
        QCOMPARE(int(Tarvo::debugLevel()), 0);
        g_jobLog.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectJobLog);
        // The reports are given by direct calls, without a worker, first a failure and then a
        // success. Each one logs two lines, which makes the four expected below.
        m_window->updateCheck()->updateOfUpdaterDone(false, QString());
        m_window->updateCheck()->updateOfUpdaterDone(true, QStringLiteral("2.4.9"));
        qInstallMessageHandler(previous);
        QVERIFY(m_window->updaterVerified());
        QCOMPARE(g_jobLog.size(), 4);
        QCOMPARE(g_jobLog.at(0), QStringLiteral("TarvoWindow::updateOfUpdaterDone(false)"));
        QVERIFY2(g_jobLog.at(1).startsWith(QLatin1String("Tarvo Updater - update to version")), qPrintable(g_jobLog.at(1)));
        QCOMPARE(g_jobLog.mid(2), (QStringList{"TarvoWindow::updateOfUpdaterDone(true)", "Tarvo Updater was updated to version \"2.4.9\""}));
    }

    // ---- Qt libraries

    void libraryCheck()
    {
        QTemporaryDir dir;
        // Real files carry the version; the listed names are links as on an installed system.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("libA.so.6.4.2")), "x"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("libB.so.6.3.1")), "x"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("libC.so.6.10.0")), "x"));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("libA.so.6.4.2")), dir.filePath(QStringLiteral("libA.so.6"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("libB.so.6.3.1")), dir.filePath(QStringLiteral("libB.so.6"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("libC.so.6.10.0")), dir.filePath(QStringLiteral("libC.so.6"))));
        const QString list = dir.filePath(QStringLiteral("list.txt"));
        // A recognisable text that shows whether the call wrote to the variable. It has to stay
        // when the list is missing (-1) or holds no names (-2).
        QString from = QStringLiteral("unchanged");
        QCOMPARE(VersionCheck::checkLibraries(dir.filePath(QStringLiteral("none.txt")), dir.path(), "6.4.2", "6.4.0", from), -1);
        QVERIFY(writeFile(list, "\n  \n"));
        QCOMPARE(VersionCheck::checkLibraries(list, dir.path(), "6.4.2", "6.4.0", from), -2);
        QCOMPARE(from, QStringLiteral("unchanged"));
        // Spaces around a name do not count. Library C has version 6.10.0, which as text would
        // sort before 6.4.0, so the result 0 also shows that the parts are compared as numbers.
        QVERIFY(writeFile(list, " libA.so.6 \nlibC.so.6\n"));
        QCOMPARE(VersionCheck::checkLibraries(list, dir.path(), "6.4.2", "6.4.0", from), 0);
        QCOMPARE(from, QStringLiteral("6.4.0"));
        // Two of the four are counted: B, whose version 6.3.1 is too low, and the one that does
        // not exist. The variable then holds the low version found, 6.3.1.
        QVERIFY(writeFile(list, "libA.so.6\nlibB.so.6\nlibMissing.so.6\nlibC.so.6\n"));
        QCOMPARE(VersionCheck::checkLibraries(list, dir.path(), "6.4.2", "6.4.0", from), 2);
        QCOMPARE(from, QStringLiteral("6.3.1"));

        // The program's own list against the Qt it runs with.
        QString verFrom;
        QString verTo;
        QCOMPARE(m_window->checkLibrariesVersions(verFrom, verTo), 0);
        QCOMPARE(verTo, QStringLiteral(QT_VERSION_STR));
    }

    // ---- thin-client calculation

    void thinClientRunsJobsOnTheService()
    {
        // What the rows server.host, server.port and server.token written by initTestCase() lead
        // to: the window has a job client and counts as ready to calculate.
        QVERIFY(m_window->jobClient());
        QVERIFY(m_window->kalvetReady());
        QVERIFY(Tarvo::thinClient());
        // Polling every 10 milliseconds lets the job go through its states quickly.
        m_window->jobClient()->setPollInterval(10);
        int polls = 0;
        m_jobs.requests.clear();
        // Plays the life of job 42 over four polls: queued, started with 5 people, 2 of them done,
        // finished. The counter is captured by reference, and the handler is replaced further down
        // before the function ends.
        m_jobs.handler = [&polls](const QString &path) -> FakeJobServer::Answer {
            if (path.startsWith(QLatin1String("/attcal/add/")))
                return {201, "{\"err\":0,\"res\":42}"};
            ++polls;
            if (polls == 1)
                return {200, "{\"err\":0,\"res\":{\"jobId\":42,\"started\":0,\"finished\":0,\"peopleCount\":0}}"};
            if (polls == 2)
                return {200, "{\"err\":0,\"res\":{\"jobId\":42,\"started\":100,\"finished\":0,\"peopleCount\":5,\"peopleDone\":0}}"};
            if (polls == 3)
                return {200, "{\"err\":0,\"res\":{\"jobId\":42,\"started\":100,\"finished\":0,\"peopleCount\":5,\"peopleDone\":2}}"};
            return {200, "{\"err\":0,\"res\":{\"jobId\":42,\"started\":100,\"finished\":130,\"peopleCount\":5,\"peopleDone\":5}}"};
        };
        // Of the four polls the second gives the start signal with 5 people, and the third and
        // fourth give the progress pairs 2 of 5 and 5 of 5. The queued state and the start with
        // nobody done give no progress signal.
        QSignalSpy start(m_window->jobClient(), &KalvetAPI::startCalculation);
        QSignalSpy progress(m_window->jobClient(), &KalvetAPI::progressCalculation);
        QSignalSpy active(m_window, &TarvoWindow::kalvetActiveChanged);
        m_window->calculateAttendance();
        QVERIFY(m_window->kalvetActive());
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->kalvetActive(), 10000);
        QCOMPARE(m_window->lastStatusMessage(), QStringLiteral("Dochádzka bola prepočítaná"));
        QCOMPARE(start.count(), 1);
        QCOMPARE(start.first().first().toInt(), 5);
        QCOMPARE(progress.count(), 2);
        QCOMPARE(progress.at(0), (QVariantList{2, 5}));
        QCOMPARE(progress.at(1), (QVariantList{5, 5}));
        QVERIFY(m_window->recalcTimer()->isActive());
        // Type 1 for the administrator's people, with the installation's credentials and the
        // tenant's token.
        QCOMPARE(m_jobs.requests.first().path, QStringLiteral("/attcal/add/%1/1/0").arg(curAdmin.aid));
        QCOMPARE(m_jobs.requests.at(1).path, QStringLiteral("/attcal/get/42"));
        // The credentials are the Base64 form of the e-mail, a colon, and the token as it is.
        QCOMPARE(m_jobs.requests.first().headers.value(QStringLiteral("authorization")),
                 QStringLiteral("ZELAC %1:s3cret").arg(QString::fromLatin1(QByteArray("desk@example.sk").toBase64())));
        QCOMPARE(m_jobs.requests.first().headers.value(QStringLiteral("pragma")), QStringLiteral("token = tenant-7"));

        // A person's change becomes a job of type 3 from the given time; the marks stay local.
        m_jobs.requests.clear();
        // The given time is local midnight of 1 March 2026 in seconds, and it forms the last part
        // of the job's path.
        const uint from = uint(QDateTime(QDate(2026, 3, 1), QTime(0, 0)).toSecsSinceEpoch());
        m_window->doChangeLastCalc(LastCalcPerson, 17, from);
        QTRY_VERIFY(!m_jobs.requests.isEmpty());
        QCOMPARE(m_jobs.requests.first().path, QStringLiteral("/attcal/add/17/3/%1").arg(from));
        // The next part needs an idle client, otherwise its first request could be held back by
        // this job.
        QTRY_VERIFY(!m_window->jobClient()->isBusy());

        // A run asked for while the client is out with such a change sends nothing and ends
        // with that job.
        m_jobs.requests.clear();
        // The add is held, which keeps the client busy for as long as the test needs. The status
        // query is answered normally.
        m_jobs.handler = [](const QString &path) -> FakeJobServer::Answer {
            if (path.startsWith(QLatin1String("/attcal/add/")))
                return {201, "{\"err\":0,\"res\":60}", false, true};
            return {200, "{\"err\":0,\"res\":{\"jobId\":60,\"started\":1,\"finished\":2,\"peopleCount\":1,"
                         "\"peopleDone\":1}}"};
        };
        m_window->doChangeLastCalc(LastCalcPerson, 17, from);
        QVERIFY(m_window->jobClient()->isBusy());
        QSignalSpy carried(m_window, &TarvoWindow::kalvetActiveChanged);
        m_window->calculateAttendance();
        // One held request shows that calculateAttendance() sent nothing of its own, while the
        // window already counts as calculating.
        QTRY_COMPARE(m_jobs.heldCount(), 1);
        QVERIFY(m_window->kalvetActive());
        m_jobs.release();
        QTRY_VERIFY(!m_window->kalvetActive());
        QTRY_VERIFY(!m_window->jobClient()->isBusy());
        QCOMPARE(m_window->lastStatusMessage(), QStringLiteral("Dochádzka bola prepočítaná"));
        // Active once, and idle once: when the change's job ended.
        QCOMPARE(carried.count(), 2);
        QCOMPARE(carried.last().first().toBool(), false);
        QStringList sent;
        for (const auto &r : m_jobs.requests)
            sent << r.path;
        QCOMPARE(sent, (QStringList{QStringLiteral("/attcal/add/17/3/%1").arg(from), QStringLiteral("/attcal/get/60")}));

        // A calculation asked for while one runs is kept and runs when the first one ends.
        m_jobs.requests.clear();
        m_jobs.handler = [](const QString &path) -> FakeJobServer::Answer {
            if (path.startsWith(QLatin1String("/attcal/add/")))
                return {201, "{\"err\":0,\"res\":50}"};
            return {200, "{\"err\":0,\"res\":{\"jobId\":50,\"started\":1,\"finished\":2,\"peopleCount\":1,"
                         "\"peopleDone\":1}}"};
        };
        // The first call starts a job, the second is remembered, and the third adds nothing to
        // that, so two jobs run in all.
        m_window->calculateAttendance();
        m_window->calculateAttendance();
        m_window->calculateAttendance();
        // Each job takes an add and one status query, so two jobs make four requests. The count is
        // part of the condition because the window could be idle for a moment between the two
        // jobs.
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->kalvetActive() && m_jobs.requests.size() >= 4, 10000);
        QTRY_VERIFY(!m_window->kalvetActive());
        int adds = 0;
        for (const auto &r : m_jobs.requests)
            adds += r.path.startsWith(QLatin1String("/attcal/add/")) ? 1 : 0;
        // One pending request, whatever the number of asks.
        QCOMPARE(adds, 2);
    }

    void thinClientErrors_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("silent");
        // The number given with the failure: the HTTP status for an error reply, or -1 when the
        // client gave up waiting.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("shown");
        QTest::newRow("refused credentials") << 401 << QByteArray("{\"err\":401,\"res\":\"Unauthorized\"}") << false
                                             << 401
                                             << QStringLiteral("Dochádzku sa nepodarilo prepočítať - pri komunikácii s dochádzkovým serverom došlo k chybe");
        QTest::newRow("no answer in time") << 0 << QByteArray() << true << -1
                                           << QStringLiteral("Dochádzku sa nepodarilo prepočítať - čas na pripojenie k dochádzkovému serveru vypršal!");
    }

    void thinClientErrors()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, silent);
        QFETCH(int, number);
        QFETCH(QString, shown);
        // The values are captured by copy, because the handler stays installed after this row's
        // function has returned.
        m_jobs.handler = [=](const QString &) -> FakeJobServer::Answer { return {status, body, silent}; };
        // Brings the time limit down to 300 milliseconds for the row without an answer. The job
        // client belongs to the shared window, so the limit goes back to 60000 below.
        m_window->jobClient()->setAbortInterval(300);
        QSignalSpy failed(m_window->jobClient(), &KalvetAPI::noNeedCalculation);
        m_window->calculateAttendance();
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.first().first().toInt(), number);
        QVERIFY(!m_window->kalvetActive());
        QVERIFY2(m_window->lastStatusMessage().startsWith(shown), qPrintable(m_window->lastStatusMessage()));
        // An error reply is shown with the job client's text of it.
        if (number > 0) {
            QVERIFY(!m_window->jobClient()->lastMessage().isEmpty());
            QVERIFY(m_window->lastStatusMessage().endsWith(QStringLiteral("(%1)!").arg(m_window->jobClient()->lastMessage())));
        }
        m_window->jobClient()->setAbortInterval(60000);
        // The window is free for the next run.
        QVERIFY(m_window->recalcTimer()->isActive());
    }

    void jobClientWithoutService()
    {
        // Nothing listens on the port: the network error comes back as the number.
        QTcpServer closed;
        // Listening for a moment gets a free port from the system. The number has to be read
        // before close(), after which the server reports none.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        // A job client of its own, apart from the window's, so its signals and settings do not
        // touch the window.
        KalvetAPI api;
        api.client()->setApiHost(QStringLiteral("127.0.0.1"));
        api.client()->setApiPort(port);
        QSignalSpy failed(&api, &KalvetAPI::noNeedCalculation);
        api.sendRequest(1, 1, 0);
        // One request at a time: a second one is dropped.
        QVERIFY(api.isBusy());
        api.sendRequest(1, 1, 0);
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.count(), 1);
        // Without an HTTP reply the number is Qt's network error code, and the message tells
        // status 0.
        QCOMPARE(failed.first().first().toInt(), int(QNetworkReply::ConnectionRefusedError));
        QVERIFY(failed.first().at(1).toString().startsWith(QStringLiteral("BAD status 0 (err: ")));

        // An "add" answered "Already Added" names the queued job: it is followed like a new one,
        // so the caller learns when it ends.
        m_jobs.requests.clear();
        m_jobs.handler = [](const QString &path) -> FakeJobServer::Answer {
            if (path.startsWith(QLatin1String("/attcal/add/")))
                return {208, "{\"err\":0,\"res\":9}"};
            return {200, "{\"err\":0,\"res\":{\"jobId\":9,\"started\":5,\"finished\":6,"
                         "\"peopleCount\":3,\"peopleDone\":3}}"};
        };
        // From here on the same client talks to the fake service, after its first request has
        // failed and left it free.
        api.client()->setApiPort(m_jobs.serverPort());
        QSignalSpy any(&api, &KalvetAPI::stopCalculation);
        QSignalSpy done(&api, &KalvetAPI::progressCalculation);
        failed.clear();
        // The first argument is the job type and the second the id. They appear in the path the
        // other way round: sendRequest(3, 17, 0) asks for "/attcal/add/17/3/0".
        api.sendRequest(2, 4, 0);
        QTRY_COMPARE(any.count(), 1);
        QCOMPARE(m_jobs.requests.size(), 2);
        QCOMPARE(m_jobs.requests.at(1).path, QStringLiteral("/attcal/get/9"));
        // The job was already finished at the first poll, and the progress is still reported up to
        // 3 of 3.
        QCOMPARE(done.last(), (QVariantList{3, 3}));
        QCOMPARE(failed.count(), 0);
        any.clear();

        // A job the service finished without calculating everybody is a failure with its cause.
        m_jobs.handler = [](const QString &path) -> FakeJobServer::Answer {
            if (path.startsWith(QLatin1String("/attcal/add/")))
                return {201, "{\"err\":0,\"res\":11}"};
            return {200, "{\"err\":0,\"res\":{\"jobId\":11,\"started\":5,\"finished\":6,\"peopleCount\":3,"
                         "\"peopleDone\":3,\"peopleFailed\":1,\"error\":\"Lost connection to server\"}}"};
        };
        failed.clear();
        api.sendRequest(2, 4, 0);
        QTRY_COMPARE(failed.count(), 1);
        // All 3 people are done but one failed, so the job ends with the failure signal. The
        // number is 500, although the HTTP status was 200, and the text is the service's own
        // error.
        QCOMPARE(failed.first().first().toInt(), 500);
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Lost connection to server"));
        QCOMPARE(any.count(), 0);
        QCOMPARE(api.lastMessage(), QStringLiteral("Lost connection to server"));
        failed.clear();

        // A new job while the one before waits for its next poll: that poll is given up, and the
        // new job ends once.
        m_jobs.requests.clear();
        // The job for id 1 becomes 42 and does not finish. Any other job becomes 43 and is
        // finished at its first poll.
        m_jobs.handler = [](const QString &path) -> FakeJobServer::Answer {
            if (path.startsWith(QLatin1String("/attcal/add/1/")))
                return {201, "{\"err\":0,\"res\":42}"};
            if (path.startsWith(QLatin1String("/attcal/add/")))
                return {201, "{\"err\":0,\"res\":43}"};
            if (path == QLatin1String("/attcal/get/42"))
                return {200, "{\"err\":0,\"res\":{\"jobId\":42,\"started\":100,\"finished\":0,\"peopleCount\":5}}"};
            return {200, "{\"err\":0,\"res\":{\"jobId\":43,\"started\":100,\"finished\":130,\"peopleCount\":3,\"peopleDone\":3}}"};
        };
        // The long interval leaves a pause between the first poll of job 42 and its next one, in
        // which the second request can be made.
        api.setPollInterval(1000);
        api.sendRequest(1, 1, 0);
        QTRY_COMPARE(m_jobs.requests.size(), 2);
        // Between two polls the client counts as not busy, and therefore accepts another request
        // instead of dropping it.
        QTRY_VERIFY(!api.isBusy());
        api.sendRequest(3, 17, 0);
        QVERIFY(any.wait(10000));
        // Waits 1300 milliseconds, longer than the poll interval of 1000, so a poll of job 42 that
        // was still planned would come due in this time. The exact list of paths below shows that
        // it was asked for once.
        QVERIFY(!any.wait(1300));
        QCOMPARE(any.count(), 1);
        QStringList paths;
        for (const auto &r : m_jobs.requests)
            paths << r.path;
        QCOMPARE(paths, (QStringList{"/attcal/add/1/1/0", "/attcal/get/42", "/attcal/add/17/3/0", "/attcal/get/43"}));

        // The most verbose log shows the replies, without the tenant's token they carry.
        m_jobs.handler = [](const QString &path) -> FakeJobServer::Answer {
            if (path.startsWith(QLatin1String("/attcal/add/")))
                return {201, "{\"err\":0,\"res\":44}"};
            return {200, "{\"err\":0,\"res\":{\"jobId\":44,\"started\":1,\"finished\":2,\"peopleCount\":1,"
                         "\"peopleDone\":1,\"token\":\"tenant-secret-9\"}}"};
        };
        api.client()->debugLevel = 3;
        api.client()->setPragmaToken(QStringLiteral("tenant-secret-9"));
        g_jobLog.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectJobLog);
        any.clear();
        api.sendRequest(1, 1, 0);
        // The result is kept and checked later, so that the message handler and the debug level
        // are set back even if the job does not end in time.
        const bool ended = any.wait(10000);
        qInstallMessageHandler(previous);
        api.client()->debugLevel = 0;
        QVERIFY(ended);
        // Shows that the reply was really logged. Without this the check for the absent token
        // would also pass on an empty log.
        QVERIFY(g_jobLog.join(QLatin1Char('\n')).contains(QLatin1String("peopleDone")));
        QVERIFY(!g_jobLog.join(QLatin1Char('\n')).contains(QLatin1String("tenant-secret-9")));
    }

    // ---- database operations, gateway, style sheet

    void databaseModesPauseAndResume()
    {
        m_window->setAutoRefreshInterval(10);
        m_window->watchTimer()->start();
        m_window->recalcTimer()->start();
        Sidebar *sidebar = m_window->sidebarWidget();
        // The sidebar has to be enabled at the start, otherwise its being disabled by the backup
        // would prove nothing.
        QTRY_VERIFY(sidebar->isEnabled());

        // A backup stops the recalculation and the sidebar but lets the watch go on. A restore
        // stops the watch and the automatic refresh too.
        m_window->databaseModeChanged(Tarvo::DatabaseBackup, true);
        QVERIFY(!sidebar->isEnabled());
        QVERIFY(!m_window->recalcTimer()->isActive());
        QVERIFY(m_window->watchTimer()->isActive());
        m_window->databaseModeChanged(Tarvo::DatabaseRestore, true);
        QVERIFY(!m_window->watchTimer()->isActive());
        QVERIFY(!m_window->autoRefreshTimer()->isActive());
        // The modes are flags, so both can be on at once, and each is cleared by its own call with
        // false.
        QCOMPARE(Tarvo::curDatabaseMode(), Tarvo::DatabaseBackup | Tarvo::DatabaseRestore);
        // The restore ends first: nothing resumes while the backup runs.
        m_window->databaseModeChanged(Tarvo::DatabaseRestore, false);
        QCOMPARE(Tarvo::curDatabaseMode(), Tarvo::DatabaseMode(Tarvo::DatabaseBackup));
        QVERIFY(!m_window->watchTimer()->isActive());
        QVERIFY(!sidebar->isEnabled());
        // When the last mode ends, the three timers that ran before the first one began are
        // started again.
        m_window->databaseModeChanged(Tarvo::DatabaseBackup, false);
        QCOMPARE(int(Tarvo::curDatabaseMode()), 0);
        QVERIFY(m_window->recalcTimer()->isActive());
        QVERIFY(m_window->watchTimer()->isActive());
        QVERIFY(m_window->autoRefreshTimer()->isActive());
        QVERIFY(sidebar->isEnabled());

        // Without running timers nothing is resumed, but the sidebar comes back.
        m_window->recalcTimer()->stop();
        m_window->watchTimer()->stop();
        m_window->autoRefreshTimer()->stop();
        // All three timers were stopped by hand before this, so ending the mode must not start
        // them. This shows that the window remembers what was running.
        m_window->databaseModeChanged(Tarvo::DatabaseRestore, true);
        m_window->databaseModeChanged(Tarvo::DatabaseRestore, false);
        QVERIFY(!m_window->recalcTimer()->isActive());
        QVERIFY(!m_window->watchTimer()->isActive());
        QVERIFY(sidebar->isEnabled());
        m_window->recalcTimer()->start();
        m_window->watchTimer()->start();
    }

    void gatewayRedirectPortIsWrittenOnce()
    {
        const QString conf = m_data.filePath(QStringLiteral("gateway/conf"));
        QVERIFY(QDir().mkpath(conf));
        // Port 8888 is where the redirect configuration has to pass requests on to. It appears as
        // $virtoPort in the written file.
        QVERIFY(writeFile(m_data.filePath(QStringLiteral("virto.ini")), "[HTTP]\nport=8888\n"));
        // No TLS listener: nothing is written and the rewrite stays due.
        m_window->checkSslRedirectPort();
        QVERIFY(!QFile::exists(conf + QStringLiteral("/virto.conf")));
        // The row in vars marks the work as done. While it is missing, the next call tries again.
        QCOMPARE(scalar(m_db, QStringLiteral("SELECT COUNT(*) FROM vars WHERE name = 'checkSslRedirectPort2'")), 0);

        QVERIFY(writeFile(conf + QStringLiteral("/listen_ssl.conf"), "# TLS\nlisten 8443 ssl;\n"));
        m_window->checkSslRedirectPort();
        // The bytes are kept for the comparison at the end of the test.
        const QByteArray virto = readFile(conf + QStringLiteral("/virto.conf"));
        QVERIFY(virto.startsWith("# Automatically created by Tarvo on "));
        QVERIFY(virto.contains("set $virtoPort 8888;\n"));
        QVERIFY(virto.contains("set $proxyPassURL \thttp://127.0.0.1:$virtoPort;\n"));
        QVERIFY(virto.contains("set $sslRedirectPort \t8443;\n"));
        QFile resource(QStringLiteral(":/conf/nginx.conf"));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        // As this machine gets it: with the workers' account, or without it where it cannot be made.
        QCOMPARE(readFile(conf + QStringLiteral("/nginx.conf")), NginxGateway::configForMachine(resource.readAll()));
        // The marker is stored with a value above 0, and this is what makes the last call of this
        // test do nothing.
        QVERIFY(scalar(m_db, QStringLiteral("SELECT value FROM vars WHERE name = 'checkSslRedirectPort2'")) > 0);

        // The written configuration is one nginx accepts, with the gateway's other files.
        const QString nginx = QStringLiteral("/usr/sbin/nginx");
        // This part depends on the machine: it is left out where nginx or openssl is not
        // installed, and the checks before and after it still run.
        if (QFileInfo(nginx).isExecutable() && !QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty()) {
            const QString gw = m_data.filePath(QStringLiteral("gateway"));
            QVERIFY(QDir().mkpath(gw + QStringLiteral("/ssl")) && QDir().mkpath(gw + QStringLiteral("/logs")));
            QVERIFY(writeFile(conf + QStringLiteral("/listen.conf"), "listen 127.0.0.1:18080;\n"));
            QVERIFY(writeFile(conf + QStringLiteral("/redirect.conf"), "\n"));
            // The configuration names a certificate and its key, and nginx loads both even when it
            // only tests a configuration. A self-signed pair valid for two days is therefore made
            // in the gateway's ssl folder.
            QProcess openssl;
            openssl.start(QStringLiteral("openssl"),
                          {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                           QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                           QStringLiteral("-keyout"), gw + QStringLiteral("/ssl/cert.key"), QStringLiteral("-out"),
                           gw + QStringLiteral("/ssl/cert.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                           QStringLiteral("-subj"), QStringLiteral("/CN=localhost")});
            QVERIFY(openssl.waitForFinished(30000) && openssl.exitCode() == 0);
            QProcess test;
            // With -t nginx checks the configuration and exits without serving. The prefix given
            // by -p makes relative paths resolve inside the test's gateway folder, and the pid
            // file is placed there as well.
            test.start(nginx, {QStringLiteral("-t"), QStringLiteral("-p"), gw + QLatin1Char('/'), QStringLiteral("-c"),
                               QStringLiteral("conf/nginx.conf"), QStringLiteral("-g"), QStringLiteral("pid logs/nginx.pid;")});
            QVERIFY(test.waitForFinished(30000));
            QVERIFY2(test.exitCode() == 0, test.readAllStandardError().constData());
        }

        // Done once: later changes of the ports touch no file.
        QVERIFY(writeFile(m_data.filePath(QStringLiteral("virto.ini")), "[HTTP]\nport=9999\n"));
        m_window->checkSslRedirectPort();
        // Port 9999 must not appear: the file has to be byte for byte the one written for port
        // 8888.
        QCOMPARE(readFile(conf + QStringLiteral("/virto.conf")), virto);
    }

    void styleSheetEditorAppliesText()
    {
        StyleSheetEditor *editor = m_window->styleSheetEditor();
        QVERIFY(editor);
        auto *text = editor->findChild<QTextEdit *>(QStringLiteral("styleTextEdit"));
        auto *apply = editor->findChild<QPushButton *>(QStringLiteral("applyButton"));
        QVERIFY(text && apply);
        // The editor starts with the application's current style sheet, and the button stays
        // disabled until the text differs from what is applied.
        QCOMPARE(text->toPlainText(), qApp->styleSheet());
        QVERIFY(!apply->isEnabled());
        const QString before = qApp->styleSheet();
        text->setPlainText(QStringLiteral("QLabel { color: green; }"));
        QVERIFY(apply->isEnabled());
        apply->click();
        QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel { color: green; }"));
        QVERIFY(!apply->isEnabled());
        // The style sheet belongs to the whole application, so the one from before is put back for
        // the tests that follow.
        qApp->setStyleSheet(before);
    }

    // ---- database checker

    void checkerRepairsDamagedDatabase()
    {
        // A database of its own, because the test damages tables that the window's database needs.
        QSqlDatabase db = TestDb::create(QStringLiteral("shellupd_chk"), QStringLiteral("shellupdchk"));
        QVERIFY2(db.isOpen(), qPrintable(TestDb::lastError()));
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
        const qint64 day = QDateTime(QDate(2026, 3, 10), QTime(0, 0)).toSecsSinceEpoch();
        // The last second of the day, 86399 seconds after its local midnight. An end of contract
        // is expected to lie there.
        const qint64 endOfDay = QDateTime(QDate(2026, 3, 10), QTime(23, 59, 59)).toSecsSinceEpoch();
        // Contract ends in the middle of a day, at its last second and open.
        QVERIFY(exec(db, QStringLiteral("INSERT INTO people (uid, pid, name, `end`) VALUES (1, 1, 'A', ?), (2, 2, 'B', ?), "
                                        "(3, 3, 'C', NULL)"),
                     {day + 3600, endOfDay}));
        QVERIFY(exec(db, QStringLiteral("INSERT INTO inters (iid, name, shortcut) VALUES (900, 'Fund', 'ZQ9')")));
        QVERIFY(exec(db, QStringLiteral("INSERT INTO funds (fid, iid) VALUES (1, 900)")));
        // A locked day and an open one, each with a calculated fund move.
        QVERIFY(exec(db, QStringLiteral("INSERT INTO atten (uid, `date`, `lock`) VALUES (1, ?, 1), (1, ?, 0)"),
                     {day, day + 86400}));
        QVERIFY(exec(db, QStringLiteral("INSERT INTO funds_move (type, `day`, value, fid, uid) VALUES (0, ?, 60, 1, 1), "
                                        "(0, ?, 60, 1, 1)"),
                     {day, day + 86400}));
        QVERIFY(exec(db, QStringLiteral("ALTER TABLE `people` COLLATE 'utf8_general_ci'")));

        DBChecker checker(db);
        checker.setProgramVersion(QStringLiteral("2.0.382.0"));
        QVERIFY(checker.checkConsistency());
        QCOMPARE(int(checker.checkTimezone()), 1);
        // One row is changed: person 1, whose contract ended an hour after midnight, now ends at
        // 23:59:59. Person 2 already ends there, and person 3 has an open contract, which stays
        // NULL.
        QCOMPARE(checker.checkAndFixPersonEnd(), 1u);
        QCOMPARE(scalar(db, QStringLiteral("SELECT `end` FROM people WHERE uid = 1")), endOfDay);
        QCOMPARE(scalar(db, QStringLiteral("SELECT `end` FROM people WHERE uid = 2")), endOfDay);
        QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM people WHERE uid = 3 AND `end` IS NULL")), 1);
        // Once per database.
        QVERIFY(exec(db, QStringLiteral("UPDATE people SET `end` = ? WHERE uid = 2"), {day + 60}));
        // Person 2 now ends one minute after midnight and would need the repair, but the count is
        // 0 because the first run is remembered.
        QCOMPARE(checker.checkAndFixPersonEnd(), 0u);

        QVERIFY(!checker.fundsMoveLocked_isFixed());
        // A fund move takes over the lock of the attendance day it belongs to: the move of the
        // locked 10 March becomes locked, and the one a day later stays open.
        checker.fix_fundsMoveLocked();
        QVERIFY(checker.fundsMoveLocked_isFixed());
        QCOMPARE(scalar(db, QStringLiteral("SELECT locked FROM funds_move WHERE `day` = %1").arg(day)), 1);
        QCOMPARE(scalar(db, QStringLiteral("SELECT locked FROM funds_move WHERE `day` = %1").arg(day + 86400)), 0);

        checker.fixTablePeopleCollation();
        QSqlQuery c(db);
        QVERIFY(c.exec(QStringLiteral("SELECT table_collation FROM information_schema.tables WHERE table_schema = DATABASE() "
                                      "AND table_name = 'people'")) && c.next());
        // The ending alone is compared, because the first part is the name of the character set,
        // which can differ between database servers.
        QVERIFY2(c.value(0).toString().endsWith(QLatin1String("_slovak_ci")), qPrintable(c.value(0).toString()));

        // The unwanted unique key is reported.
        QVERIFY(exec(db, QStringLiteral("ALTER TABLE atten_data DROP INDEX uniq, ADD UNIQUE INDEX uniq (request)")));
        // The key over the column request must not be unique, and checkConsistency(), which
        // returned true for the same database earlier, now returns false.
        QVERIFY(!checker.checkConsistency());
    }

    void checkerComparesVersionsAsNumbers_data()
    {
        QTest::addColumn<QVariant>("verTarvo"); // invalid: no row
        QTest::addColumn<QVariant>("verDb");
        QTest::addColumn<bool>("tarvoOk");
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<bool>("dbOk");
        QTest::newRow("equal") << QVariant("2.0.382.0") << QVariant("22.03.21") << true << "2.0.382.00" << true;
        QTest::newRow("no rows") << QVariant() << QVariant() << false << "" << false;
        // Compared as text "10.0.0" would sort before "2.0.382.0".
        QTest::newRow("newer program recorded") << QVariant("10.0.0.0") << QVariant("22.10.1") << false << "10.0.00.00"
                                                << true;
        // The program's version part passes, as 9 is lower than 382. The database's does not:
        // 22.03.9 is older than the required 22.03.21, although as text it would sort after it.
        QTest::newRow("older database") << QVariant("2.0.9.0") << QVariant("22.03.9") << true << "2.0.09.00" << false;
    }

    void checkerComparesVersionsAsNumbers()
    {
        QFETCH(QVariant, verTarvo);
        QFETCH(QVariant, verDb);
        QFETCH(bool, tarvoOk);
        QFETCH(QString, recorded);
        QFETCH(bool, dbOk);
        QSqlDatabase db = TestDb::create(QStringLiteral("shellupd_ver"), QStringLiteral("shellupdver"));
        QVERIFY2(db.isOpen(), qPrintable(TestDb::lastError()));
        // The checker needs just this one table here. The plain CREATE TABLE relies on create()
        // handing out an empty database for each row.
        QVERIFY(exec(db, QStringLiteral("CREATE TABLE vars (name VARCHAR(64) PRIMARY KEY, value TEXT)")));
        if (verTarvo.isValid())
            QVERIFY(exec(db, QStringLiteral("INSERT INTO vars VALUES ('ver_tarvo', ?)"), {verTarvo}));
        if (verDb.isValid())
            QVERIFY(exec(db, QStringLiteral("INSERT INTO vars VALUES ('ver_db', ?)"), {verDb}));
        DBChecker checker(db);
        checker.setProgramVersion(QStringLiteral("2.0.382.0"));
        QCOMPARE(checker.requiredDbVersion(), QStringLiteral("22.03.21"));
        QCOMPARE(checker.checkTarvoVersion(), tarvoOk);
        QCOMPARE(checker.recordedVersion(), recorded);
        QCOMPARE(checker.checkDBVersion(), dbOk);
    }

    // ---- countdown while the server's database is updated

    void countdownDialog()
    {
        // The number of dialogs created so far decides whether one can be postponed, so the count
        // has to start from 0: the first two can, the third cannot.
        DialogCountdown::resetCreatedCount();
        DialogCountdown first;
        DialogCountdown second;
        DialogCountdown third;
        QVERIFY(first.canPostpone());
        QVERIFY(second.canPostpone());
        QVERIFY(!third.canPostpone());
        auto *ok = first.findChild<QPushButton *>(QStringLiteral("butOK"));
        QCOMPARE(ok->text(), QStringLiteral("OK ( 15 )"));
        // The program's own button pictures.
        auto *wait = first.findChild<QPushButton *>(QStringLiteral("butWait"));
        // Compares the drawn pixels at 36 by 18, since separately loaded icons cannot be compared
        // directly. A missing resource gives a null image, which is refused, so that two missing
        // pictures do not count as equal.
        const auto sameImage = [](const QIcon &icon, const char *resource) {
            const QImage expected = QIcon(QLatin1String(resource)).pixmap(36, 18).toImage();
            return !expected.isNull() && icon.pixmap(36, 18).toImage() == expected;
        };
        QVERIFY(sameImage(ok->icon(), ":/images/button_ok.png"));
        QVERIFY(sameImage(wait->icon(), ":/images/button_cancel.png"));
        QCOMPARE(first.windowTitle(), QStringLiteral("Automatické vypnutie programu"));
        QSignalSpy finished(&first, &QDialog::finished);
        // open() returns at once, unlike exec(), so the test itself can do the counting. 14 steps
        // bring 15 down to 1, and the 15th closes the dialog as rejected.
        first.open();
        for (int i = 0; i < 14; ++i)
            first.updateCountdown();
        QCOMPARE(ok->text(), QStringLiteral("OK ( 1 )"));
        QCOMPARE(finished.count(), 0);
        first.updateCountdown();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));

        // English and German texts.
        m_window->changeLanguageTo(QStringLiteral("EN"), false);
        DialogCountdown english;
        QCOMPARE(english.windowTitle(), QStringLiteral("Automatic program shutdown"));
        m_window->changeLanguageTo(QStringLiteral("DE"), false);
        StyleSheetEditor german;
        QCOMPARE(german.windowTitle(), QStringLiteral("Stil-Editor"));
        m_window->changeLanguageTo(QStringLiteral("SK"), false);
    }

    // Stays the last test function: it ends with the window's database connection closed, which
    // the tests above need.
    void countdownDuringDatabaseUpdate()
    {
        DialogCountdown::resetCreatedCount();
        QVERIFY(exec(m_db, QStringLiteral("REPLACE INTO vars (name, value) VALUES ('updateDbInProgress', '1')")));
        // With "--force-server" no countdown comes.
        Shell::setForceServer(true);
        m_window->checkGoneAway();
        QCoreApplication::processEvents();
        QCOMPARE(DialogCountdown::createdCount(), quint8(0));
        Shell::setForceServer(false);

        // A flag whose migration run was killed (its session, and with it the lock, gone) ends
        // nobody's work: the watch clears it.
        QVERIFY(exec(m_db, QStringLiteral("REPLACE INTO vars (name, value) VALUES ('updateDbInProgress.session', '4711')")));
        // The flag is set but its session no longer exists, so no countdown is created, and both
        // rows are left with the value 0 or removed. The flag is then set anew for the parts
        // below.
        m_window->checkGoneAway();
        QCoreApplication::processEvents();
        QCOMPARE(DialogCountdown::createdCount(), quint8(0));
        QCOMPARE(scalar(m_db, QStringLiteral("SELECT COUNT(*) FROM vars WHERE name LIKE 'updateDbInProgress%' AND value <> '0'")), 0);
        QVERIFY(exec(m_db, QStringLiteral("REPLACE INTO vars (name, value) VALUES ('updateDbInProgress', '1')")));

        // Postponed: the watch runs again.
        auto answer = [this](bool postpone) {
            // The countdown dialog blocks its caller, so it has to be answered from inside its own
            // event loop. This timer looks every 10 milliseconds for an active modal dialog and
            // then either postpones it or counts it down.
            auto *poll = new QTimer(this);
            poll->setInterval(10);
            connect(poll, &QTimer::timeout, this, [this, poll, postpone]() {
                auto *dialog = qobject_cast<DialogCountdown *>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                // The timer is stopped before the dialog is touched, so that it does not fire
                // again for the same dialog or a later one.
                poll->deleteLater();
                poll->stop();
                // While the countdown is shown the watch is stopped, so it cannot open a second
                // dialog on top.
                QVERIFY(!m_window->watchTimer()->isActive());
                if (postpone) {
                    dialog->findChild<QPushButton *>(QStringLiteral("butWait"))->click();
                } else {
                    for (int i = 0; i < 15; ++i)
                        dialog->updateCountdown();
                }
            });
            poll->start();
        };
        answer(true);
        // Returns after the timer above has clicked the wait button. The watch is then running
        // again and the connection is still open.
        m_window->showUpdateCountdown();
        QVERIFY(m_window->watchTimer()->isActive());
        QVERIFY(!m_quit);
        QVERIFY(m_window->database().isOpen());

        // Run out: the connection is closed and the program ends.
        answer(false);
        // This time the dialog comes by way of the watch itself, which finds the flag in the
        // database.
        m_window->checkGoneAway();
        QTRY_VERIFY(m_quit);
        QVERIFY(!m_window->database().isOpen());
        // One dialog was postponed and one ran out. The calls with the forced server and with the
        // dead session added none.
        QCOMPARE(DialogCountdown::createdCount(), quint8(2));
    }
};

// QTEST_MAIN creates a QApplication, which the window, the dialogs and the style sheet need.
QTEST_MAIN(TestShellUpdates)
#include "tst_shellupdates.moc"
