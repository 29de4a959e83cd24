// The tester's window offscreen: the database and the account read at start, COMPARE and UPDATE
// against a TLS stub of the account service, the update asked over its script.
#include "dbtesterfixture.h"
#include "pelkotarvodb.h"
#include "testdatabase.h"
#include "testermain.h"
#include "testhttpserver.h"
#include "ui_widget.h"
#include "uiservices.h"
#include "urlsafe.h"
#include "widget.h"

#include <QTemporaryDir>
#include <QtTest>

using TestDb::exec;
using TestDb::scalar;
using namespace DbTesterFixture;

// Qt Test runs the slots in declaration order, with init() and cleanup() around each test. The
// stub's request list is not reset between tests, so a count such as 1 in the compare test holds
// just while no earlier test fetches.
class TestDbTesterWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startShowsDatabaseAndAccount();
    void compareThenUpdateAskedFirst();
    void resultTexts();
    void programInstallsNoTranslation();

private:
    // Reads the private form; Widget names this class as a friend for that.
    QString log() const { return window->ui->logEdit->toPlainText(); }
    Ui::Widget *form() const { return window->ui; }

    QSqlDatabase db;
    TestDb::Server server;
    TestCertificates certs;
    QTemporaryDir dir;
    TestHttpServer http;
    QByteArray referenceJson;
    // Made anew by init() and destroyed by cleanup(), so no window state passes from one test to
    // the next.
    QScopedPointer<Widget> window;
    // Stands in for the question boxes: it takes its answers from buttonAnswers and keeps what was
    // asked in messages.
    RecordingUiServices ui;
};

void TestDbTesterWidget::initTestCase()
{
    // The reference structure: the fixture read from a database of its own.
    QSqlDatabase ref = TestDb::create(QStringLiteral("dbtw_ref"), QStringLiteral("ref"));
    // A skip here skips the whole test program. Where mustHaveDatabase() says a database is
    // required, the same condition is a failure.
    if (!ref.isOpen()) {
        if (TestDb::mustHaveDatabase())
            QFAIL(qPrintable(TestDb::lastError()));
        QSKIP(qPrintable(TestDb::lastError()));
    }
    for (const char *sql : kFixture)
        QVERIFY(exec(ref, QString::fromUtf8(sql)));
    {
        PelkoTarvoDB reader;
        QVERIFY(reader.collectDbSchema(ref));
        referenceJson = envelope(toJson(reader.localSchema));
    }
    QVERIFY(TestDb::server(&server));
    QVERIFY(certs.make(dir.path()));
    QVERIFY(http.enableTls(certs.serverCert, certs.serverKey));
    // This is the one reply set up: type "all" for version 22.03.22, which the compare test types
    // into the form.
    http.setReply(QStringLiteral("/v1/tarvodb/all/22032200"), 200, referenceJson);
    // Set before init() builds the first window, so that the client's requests go to the stub at
    // the port it was given.
    qputenv("TARVO_ACCOUNT_SERVICE_URL", QStringLiteral("https://127.0.0.1:%1/v1").arg(http.port()).toUtf8());

    // A named connection beside the window's default one. Both reach the same database, so the
    // tests can check the window's work from outside.
    db = TestDb::create(QStringLiteral("dbtw_local"), QStringLiteral("local"));
    QVERIFY(db.isOpen());
    QFile ini(dir.filePath(QStringLiteral("tarvo.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The server through its socket, the port a wrong one: DB/socket is taken.
    QVERIFY(!server.socket.isEmpty());
    ini.write(QStringLiteral("[DB]\nhost=localhost\nport=1\nsocket=%1\ndbName=%2\nuser=%3\npass=%4\n[Pelko]\ncaFile=%5\n")
                  .arg(server.socket, db.databaseName(), server.user, server.password, certs.caCert).toUtf8());
}

void TestDbTesterWidget::init()
{
    // The update test adds a table and raises the version, so each test drops everything and
    // builds the fixture again.
    QVERIFY(exec(db, "DROP TABLE IF EXISTS child"));
    QVERIFY(exec(db, "DROP TABLE IF EXISTS parent"));
    QVERIFY(exec(db, "DROP TABLE IF EXISTS vars"));
    QVERIFY(exec(db, "DROP FUNCTION IF EXISTS twice"));
    QVERIFY(exec(db, "DROP PROCEDURE IF EXISTS touch_parent"));
    for (const char *sql : kFixture)
        QVERIFY(exec(db, QString::fromUtf8(sql)));
    // The reference was read with this table present, so its absence is the difference that
    // COMPARE has to find.
    QVERIFY(exec(db, "DROP TABLE child"));
    // The mail is stored as URL-safe Base64 with a closing zero byte, which
    // loadAccountCredentials() has to cut off. Its non-ASCII letters show that the bytes are read
    // as UTF-8. The token is stored as plain text.
    QVERIFY(exec(db, "INSERT INTO vars (name, value) VALUES ('LCNSM', ?), ('LCNST', 'tok-123')",
                 {toUrlSafeBase64(QByteArray("šéf@example.com").append('\0'))}));
    window.reset(new Widget(dir.filePath(QStringLiteral("tarvo.ini"))));
    Widget::setLogWindow(window.data());
    window->show();
    // The constructor starts initDatabase() by a one-second timer, so the label fills some time
    // after show().
    QTRY_COMPARE_WITH_TIMEOUT(form()->labDbVersion->text(), QStringLiteral("22.03.21"), 10000);
    QTRY_VERIFY(log().contains(QStringLiteral("Sucessfully connected to database")));
    QVERIFY(log().contains(QStringLiteral("Settings file: ")
                           + QDir::toNativeSeparators(QFileInfo(dir.filePath(QStringLiteral("tarvo.ini"))).absoluteFilePath())));
    // Forgets what was recorded during the start, so a test counts its own questions from zero.
    ui.clear();
}

void TestDbTesterWidget::cleanup()
{
    // The order matters: first the log lets go of the window, then the window goes and with it its
    // QSqlDatabase handle. Qt warns that a connection is still in use if it is removed while a
    // handle exists.
    Widget::setLogWindow(nullptr);
    window.reset();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

void TestDbTesterWidget::startShowsDatabaseAndAccount()
{
    QCOMPARE(form()->labDbName->text(), db.databaseName());
    QCOMPARE(form()->editVersion->text(), QStringLiteral("22.03.21"));
    QCOMPARE(form()->editEmail->text(), QStringLiteral("šéf@example.com"));
    // The client must hold the same account as the fields, since setting a field's text from code
    // does not pass through the textEdited slots.
    QCOMPARE(window->client()->apiMail(), QStringLiteral("šéf@example.com"));
    QCOMPARE(window->client()->token, QStringLiteral("tok-123"));
    QCOMPARE(form()->editToken->echoMode(), QLineEdit::Password);
    QVERIFY(form()->groupBoxAuth->isHidden());
    QVERIFY(form()->butCompare->isEnabled());
    QCOMPARE(form()->comboType->count(), 7);
    QCOMPARE(form()->comboType->currentText(), QStringLiteral("all"));
    QCOMPARE(form()->spinDebugLevel->maximum(), 3);
    // The token is never written into the log pane.
    QVERIFY(!log().contains(QLatin1String("tok-123")));
    window->toggleAuthPanelVisible();
    QVERIFY(!form()->groupBoxAuth->isHidden());

    // Log messages reach the pane as time stamp, level and text; none without a window.
    const QtMessageHandler previous = qInstallMessageHandler(Widget::messageHandler);
    qWarning("pane line");
    Widget::setLogWindow(nullptr);
    qWarning("dropped line");
    Widget::setLogWindow(window.data());
    qInstallMessageHandler(previous);
    const QStringList lines = log().split(QLatin1Char('\n'));
    // The stamp ends with a space, the level has one after its colon, and the pattern adds one
    // between the parts. That gives two spaces on both sides, as in "220321-101500  W:  pane
    // line".
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{6}-\\d{6}  W:  pane line$")).match(lines.last()).hasMatch());
    QVERIFY(!log().contains(QLatin1String("dropped line")));
    // TARVO_DBTESTER_SCREENSHOT=FILE renders the window with its account panel shown.
    const QString shot = qEnvironmentVariable("TARVO_DBTESTER_SCREENSHOT");
    if (!shot.isEmpty())
        QVERIFY(window->grab().save(shot));
}

void TestDbTesterWidget::compareThenUpdateAskedFirst()
{
    // The database holds 22.03.21, so the script needs both the missing table and the new version
    // value.
    form()->editVersion->setText(QStringLiteral("22.03.22"));
    // click() returns after the whole check has run, so the result can be read at once.
    form()->butCompare->click();
    QVERIFY(log().contains(QLatin1String("RESULT: TARVODB structure is DIFFERENT")));
    QVERIFY(form()->sqlEdit->toPlainText().contains(QLatin1String("CREATE TABLE  `child`")));
    QVERIFY(form()->sqlEdit->toPlainText().contains(QLatin1String("UPDATE `vars` SET `value` = '22.03.22'")));
    QVERIFY(form()->butCompare->isEnabled() && form()->butGetData->isEnabled());
    QCOMPARE(http.requests.size(), 1);
    QCOMPARE(http.requests.last().headers.value("authorization"),
             "Zelpelko " + QString::fromUtf8("šéf@example.com").toLatin1().toBase64() + ":tok-123");

    // Answered No: nothing changes.
    ui.buttonAnswers = {QMessageBox::No};
    form()->butUpdate->click();
    QCOMPARE(ui.messages.size(), 1);
    QVERIFY(ui.messages.first().text.contains(QLatin1String("CREATE TABLE  `child`")));
    // Asked over the test's own connection, so it shows the real table list and not what the
    // window believes.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM information_schema.TABLES WHERE table_schema = DATABASE() AND table_name = 'child'"), 0);
    QCOMPARE(form()->labDbVersion->text(), QStringLiteral("22.03.21"));

    // Yes: dumped, changed, and the new version shown.
    ui.buttonAnswers = {QMessageBox::Yes};
    // After a successful update the window reads the version again, which moves the label from
    // 22.03.21 to 22.03.22.
    form()->butUpdate->click();
    QVERIFY2(log().contains(QLatin1String("RESULT: TARVODB structure was UPDATED")), qPrintable(log()));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM information_schema.TABLES WHERE table_schema = DATABASE() AND table_name = 'child'"), 1);
    QCOMPARE(form()->labDbVersion->text(), QStringLiteral("22.03.22"));
    // The constructor puts the backup folder beside the ini file, here inside the temporary
    // directory.
    QVERIFY(!QDir(dir.filePath(QStringLiteral("backups"))).entryList({QStringLiteral("*.sql")}, QDir::Files).isEmpty());
    // The cached structure of that version serves the next check.
    form()->butCompare->click();
    QVERIFY(log().endsWith(QLatin1String("RESULT: TARVODB structure is OK\n")) || log().contains(QLatin1String("RESULT: TARVODB structure is OK\n")));
    // Still the request of the first compare: two updates and a second compare added none.
    QCOMPARE(http.requests.size(), 1);
}

void TestDbTesterWidget::resultTexts()
{
    // The numbers are raw result values. 64 alone means different versions, but 65 is no longer
    // equal to 64 and reads as DIFFERENT. 8192 | 64 reads as UPDATED after an update and as OK
    // after a check.
    const struct
    {
        bool update;
        uint result;
        const char *text;
    } cases[] = {
        {false, 64, "TARVODB structure is OK (different versions)"},
        {false, 65, "TARVODB structure is DIFFERENT"},
        {true, 0, "TARVODB structure is OK"},
        {true, 8192 | 64, "TARVODB structure was UPDATED"},
        {false, 8192 | 64, "TARVODB structure is OK"},
        {true, 128 | 5, "Update error!"},
        {false, 2048, "Ostrel error!"},
    };
    for (const auto &c : cases) {
        // With the pane empty, the comparison covers the exact text, including the line breaks
        // around it.
        form()->logEdit->clear();
        window->showResult(c.update, c.result);
        QCOMPARE(form()->logEdit->toPlainText(), QStringLiteral("\nRESULT: %1\n").arg(QLatin1String(c.text)));
    }
}

// Under a German system language the program's window and lines stay as written: it installs no
// translation.
void TestDbTesterWidget::programInstallsNoTranslation()
{
    const QLocale system;
    // Set before the program starts, so that a translation picked by the locale would show in the
    // texts read below.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Qt has no getter for the handler: installing null returns the current one, and the next line
    // puts it back. It is kept because runTester() may leave another in place.
    const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(testHandler);
    QString button, line;
    bool seen = false;
    // Once its window is on screen inside the program's event loop: read it, close it, end the loop.
    QTimer probe;
    probe.setInterval(20);
    QObject::connect(&probe, &QTimer::timeout, qApp, [&] {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows) {
            auto *tester = qobject_cast<Widget *>(w);
            // The window made by init() is a Widget too and still open, so it has to be passed
            // over.
            if (!tester || tester == window.data() || !tester->isVisible())
                continue;
            probe.stop();
            seen = true;
            button = tester->findChild<QPushButton *>(QStringLiteral("butCompare"))->text();
            // Looked up in the context that Widget's tr() uses, while the program runs, so an
            // installed translator would change it.
            line = QCoreApplication::translate("Widget", "Sucessfully connected to database");
            tester->close();
            // Closing the program's window would not end the loop, because the window from init()
            // is still visible.
            QCoreApplication::quit();
        }
    });
    probe.start();
    // Blocks until the probe quits the loop.
    const int code = runTester(*qApp);
    // Handler and locale are restored before the checks, since a failing check leaves the function
    // at once.
    qInstallMessageHandler(testHandler);
    QLocale::setDefault(system);
    QVERIFY(seen);
    QCOMPARE(code, 0);
    QCOMPARE(button, QStringLiteral("COMPARE"));
    QCOMPARE(line, QStringLiteral("Sucessfully connected to database"));
}

// Creates the QApplication that the widgets need and that runTester() receives as qApp.
QTEST_MAIN(TestDbTesterWidget)
#include "tst_dbtesterwidget.moc"
