// The main window's hooks to the online services and the support channels, against the private
// database and a local HTTP server standing in for the maker's services.
#include "dialogwizard.h"
#include "ui_dialogwizard.h"
#include "connectaccountwidget.h"
#include "currentadmin.h"
#include "dbhelper.h"
#include "globalsettings.h"
#include "dialogsendmerko.h"
#include "dwhelp.h"
#include "failwidget.h"
#include "merkoclient.h"
#include "ostrel.h"
#include "pelkoapi.h"
#include "processglobals.h"
#include "schemasetup.h"
#include "shellconfig.h"
#include "shellwidgets.h"
#include "tarvowindow.h"
#include "testdatabase.h"
#include "testhttpserver.h"
#include "texthelpers.h"
#include "uiservices.h"
#include "windowtest.h"
#include "versioncheck.h"
#include "ui_connectaccountwidget.h"
#include "ui_dialogsendmerko.h"
#include "ui_failwidget.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>


namespace {

using TestDb::scalar;
using TestDb::exec;

// Shared by collect() and networkProxy(). A Qt message handler is a plain function pointer and
// cannot capture test state, so the lines it gathers have to live at file scope. networkProxy()
// empties the list before each capture.
QStringList g_log;
QtMessageHandler g_previous = nullptr;

// Keeps a copy of each message and hands it on, so the normal test output still appears while a
// capture is running.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_log << message;
    // The handler is already active while qInstallMessageHandler() is still returning the old one.
    // A message arriving in that gap on the first capture finds a null pointer here.
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

// One window, one database and one HTTP server are set up in initTestCase() and shared by the
// tests, which run in the order of their declaration. A test therefore has to clear recorded
// messages and requests before it counts them, and put back global state such as curAdmin, the
// proxy and the dialog answer. accountConnectionScreen() gives up the shared window, so it has to
// stay last.
class TestOnlineHooks : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    QSqlDatabase m_db;
    QString m_dbName;
    TestDb::Server m_server;
    TarvoWindow *m_window = nullptr;
    RecordingUiServices *m_ui = nullptr;
    TestCertificates m_certs;
    TestHttpServer *m_http = nullptr;
    // Stands in for a user at a modal dialog: it gets the dialog and returns its result code.
    // While it is empty, a dialog counts as rejected. Tests set it to lambdas that may refer to
    // their local variables, so they reset it to nullptr before those variables go out of scope.
    std::function<int(QDialog *)> m_dialogAnswer;

    // Rewrites the whole tarvo.ini from scratch. The port is the only parameter because
    // accountConnectionScreen() needs a file that is valid apart from an unreachable database.
    // m_dbName, m_server and m_http must be filled before the call.
    void writeIni(int dbPort)
    {
        QSettings ini(m_data.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
        ini.clear();
        ini.setValue(QStringLiteral("DB/host"), QStringLiteral("127.0.0.1"));
        ini.setValue(QStringLiteral("DB/port"), dbPort);
        ini.setValue(QStringLiteral("DB/dbName"), m_dbName);
        ini.setValue(QStringLiteral("DB/user"), m_server.user);
        ini.setValue(QStringLiteral("DB/pass"), m_server.password);
        ini.setValue(QStringLiteral("global/debugLevel"), 0);
        ini.setValue(QStringLiteral("ostrel/host"), QStringLiteral("127.0.0.1"));
        ini.setValue(QStringLiteral("ostrel/port"), m_http->port());
        ini.setValue(QStringLiteral("ostrel/path"), QStringLiteral("/ostrel"));
        // These two values come back in sendForCheck(), which expects them in the Authorization
        // header of the upload.
        ini.setValue(QStringLiteral("Account/email"), QStringLiteral("office@firma.sk"));
        ini.setValue(QStringLiteral("Account/token"), QStringLiteral("acc-T0ken"));
        // Writes the file out now, so that a window built right after this call finds the new
        // values on disk.
        ini.sync();
    }

    TarvoWindow *newWindow()
    {
        auto *w = new TarvoWindow(QStringLiteral("sk"));
        WindowTest::prepare(w);
        // The lambda captures the test object and not the current answer, so a test can change
        // m_dialogAnswer long after the window was made.
        w->execDialog = [this](QDialog *dialog) { return m_dialogAnswer ? m_dialogAnswer(dialog) : int(QDialog::Rejected); };
        return w;
    }

    // Fills the e-mail, presses "Odoslať" and waits for the dialog to end or to come back to
    // its input page.
    int sendFromDialog(QDialog *d)
    {
        // Any other kind of dialog is turned down without being touched.
        auto *dialog = qobject_cast<DialogSendMerko *>(d);
        if (!dialog)
            return QDialog::Rejected;
        dialog->form()->editEmail->setText(QStringLiteral("office@firma.sk"));
        // A description that the caller already supplied is kept. Only a text of three characters
        // or fewer is replaced, so that the form has something to send.
        if (dialog->form()->textEdit->toPlainText().size() <= 3)
            dialog->form()->textEdit->setPlainText(QStringLiteral("Chyba vo výpočte"));
        dialog->checkInputs();
        if (!dialog->form()->butDone->isEnabled())
            return QDialog::Rejected;
        // The spy has to exist before the click, or a dialog that finishes at once would go
        // unnoticed and the wait would run into its 20 second limit.
        QSignalSpy finished(dialog, &QDialog::finished);
        dialog->form()->butDone->click();
        // Two things end the wait: the dialog finishes, or widgetInfo is shown again after a
        // failed upload. This needs the click to have hidden widgetInfo before it returns,
        // otherwise the condition is true at once. isHidden() reads the widget's own flag, so it
        // also works when the dialog itself is not on screen.
        QTest::qWaitFor([&]() { return !finished.isEmpty() || !dialog->form()->widgetInfo->isHidden(); }, 20000);
        // A return to the input page and a timeout both leave the spy empty and both count as
        // rejected.
        return finished.isEmpty() ? int(QDialog::Rejected) : dialog->result();
    }

private slots:
    void initTestCase()
    {
        WindowTest::useDataDirectory(m_data.path());
        m_ui = new RecordingUiServices;
        // The online services speak only https with verified certificates.
        QVERIFY(m_certs.make(m_data.path()));
        // The certificates must be trusted before the first window starts, because its start-up
        // already sends a request to the local server.
        m_certs.trust();
        m_http = new TestHttpServer(this);
        QVERIFY(m_http->enableTls(m_certs.serverCert, m_certs.serverKey));
        QVERIFY(m_http->port() > 0);
        MerkoClient::setDefaultAddress(QStringLiteral("https"), QStringLiteral("127.0.0.1"), m_http->port());

        m_db = TestDb::create(QStringLiteral("onlinehooks"), QStringLiteral("onlinehooks"));
        if (!m_db.isOpen()) {
            // A missing database is a failure where one is required and a skip elsewhere. A skip
            // in initTestCase() skips all the tests of the class, but cleanupTestCase() still
            // runs.
            if (TestDb::mustHaveDatabase())
                QFAIL(qPrintable(TestDb::lastError()));
            QSKIP("no test database");
        }
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(m_db, &error), qPrintable(error));
        m_dbName = TestDb::databaseName(QStringLiteral("onlinehooks"));
        QVERIFY(TestDb::server(&m_server));
        // Settings that must never leave the installation.
        QVERIFY(exec(m_db, QStringLiteral("INSERT INTO vars (name, value) VALUES ('mail.smtpPass', 'S3cret-Pass'), "
                                          "('server.token', 'tok-4711'), ('companyName', 'Firma s.r.o.')")));
        // Comes after the database name, the server data and the HTTP port are known, and before
        // the window is built, since the window takes its connection from this file.
        writeIni(m_server.port);

        m_window = newWindow();
        QVERIFY(WindowTest::start(m_window));
        // The start-up asked the online service for its information, with the newest holiday
        // known to the database.
        QTRY_VERIFY_WITH_TIMEOUT(!m_http->requests.isEmpty(), 10000);
        // Nothing has contacted the server before the window started, so the first recorded
        // request is the one from the start-up.
        const QUrlQuery query(m_http->requests.first().url);
        QCOMPARE(m_http->requests.first().url.path(), QStringLiteral("/ostrel"));
        QCOMPARE(query.queryItemValue(QStringLiteral("holDate")),
                 DBHelper::getLastHolidayDate(QStringLiteral("SK")).toString(Qt::ISODate));
        QVERIFY(!query.hasQueryItem(Ostrel::plainMarker()));
    }

    void cleanupTestCase()
    {
        // The pointer is null here if initTestCase() stopped early or accountConnectionScreen()
        // has deleted the window already. Deleting null does nothing.
        delete m_window;
        delete m_ui;
        // The application proxy belongs to the whole process and not to the window, so deleting
        // the window does not reset it.
        QNetworkProxy::setApplicationProxy(QNetworkProxy());
    }

    // The first column holds the settings to write, the others the proxy state expected
    // afterwards.
    void networkProxy_data()
    {
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("capabilities");
        // There is no proxy/type key in this map, so the "http with user" row also fixes the
        // default: an enabled proxy without a type is an HTTP proxy.
        const QVariantMap full{{"proxy/enabled", true}, {"proxy/host", "proxy.firma.sk"}, {"proxy/port", 3128},
                               {"proxy/user", "jan"}, {"proxy/pass", "Pr0xy-Heslo"}};
        // The expected values are those of the placeholder proxy that networkProxy() installs
        // beforehand. If the disabled setting were ignored, host "x" would show up instead.
        QTest::newRow("disabled: nothing else is read") << QVariantMap{{"proxy/enabled", false}, {"proxy/host", "x"}}
                                                        << int(QNetworkProxy::FtpCachingProxy) << "untouched" << 1 << "" << ""
                                                        << false;
        QTest::newRow("http with user") << full << int(QNetworkProxy::HttpProxy) << "proxy.firma.sk" << 3128 << "jan"
                                        << "Pr0xy-Heslo" << false;
        QVariantMap socks = full;
        // Type 1 selects SOCKS5. Host, port, user and password are taken over from the HTTP row,
        // so only the type and the capabilities differ.
        socks.insert("proxy/type", 1);
        socks.insert("proxy/setCapabilities", true);
        QTest::newRow("socks with capabilities") << socks << int(QNetworkProxy::Socks5Proxy) << "proxy.firma.sk" << 3128
                                                 << "jan" << "Pr0xy-Heslo" << true;
        QVariantMap other{{"proxy/enabled", true}, {"proxy/type", 7}, {"proxy/host", "p"}, {"proxy/port", 8080},
                          {"proxy/user", ""}, {"proxy/pass", ""}};
        // The platform's configuration: no proxy of the application's own.
        QTest::newRow("unknown type, empty user and password") << other << int(QNetworkProxy::NoProxy) << "" << 0
                                                               << "" << "" << false;
    }

    void networkProxy()
    {
        QFETCH(QVariantMap, settings);
        QFETCH(int, type);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, capabilities);
        // A recognisable proxy that no setting asks for. If it is still there afterwards,
        // setNetworkProxy() has changed nothing, which is what the disabled row expects.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::FtpCachingProxy, QStringLiteral("untouched"), 1));
        QSettings *ini = m_window->iniSettings();
        // Removes the whole group, so that no key of the previous row, such as proxy/type, leaks
        // into this one.
        ini->remove(QStringLiteral("proxy"));
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            ini->setValue(it.key(), it.value());
        g_log.clear();
        g_previous = qInstallMessageHandler(collect);
        // Debug output is turned up just for this call, so that the password check at the end also
        // covers what is logged at level 3.
        Tarvo::setDebugLevel(3);
        m_window->setNetworkProxy();
        Tarvo::setDebugLevel(0);
        qInstallMessageHandler(g_previous);
        // The results are copied first and the global state is put back before the first
        // comparison. A failing QCOMPARE leaves the function at once, and a proxy left in place
        // would divert the later tests' requests to the local server.
        const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
        const bool platform = QNetworkProxyFactory::usesSystemConfiguration();
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        ini->remove(QStringLiteral("proxy"));
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        QCOMPARE(int(proxy.type()), type);
        QCOMPARE(proxy.hostName(), host);
        QCOMPARE(int(proxy.port()), port);
        QCOMPARE(proxy.user(), user);
        QCOMPARE(proxy.password(), password);
        // Only type 7 hands the choice to the platform. A row without proxy/type reads as 0 here
        // and so expects false.
        QCOMPARE(platform, settings.value("proxy/type").toInt() == 7);
        const QNetworkProxy::Capabilities all = QNetworkProxy::TunnelingCapability | QNetworkProxy::ListeningCapability
            | QNetworkProxy::CachingCapability | QNetworkProxy::HostNameLookupCapability;
        // Without proxy/setCapabilities the proxy must keep the defaults of its type, which are
        // read from a fresh proxy of the same type.
        QCOMPARE(proxy.capabilities(), capabilities ? all : QNetworkProxy(proxy.type()).capabilities());
        QVERIFY(!g_log.join(QLatin1Char('\n')).contains(QStringLiteral("Pr0xy-Heslo")));
    }

    // Holidays from the online service's answer are offered once per administrator; a "No" is
    // remembered for that offer; "Yes" imports what is new and asks for a recalculation.
    void holidayOffer()
    {
        // Read before anything is imported. The remembered offer is built from the newest holiday
        // in the database, and the import below moves that date.
        const QDate last = DBHelper::getLastHolidayDate(QStringLiteral("SK"));
        QJsonArray holidays;
        for (int d = 1; d <= 5; ++d) {
            // The loop gives one holiday a month with equal day and month, so d = 3 becomes
            // 2041-03-03 with the names "Sviatok 3" and "Holiday 3".
            holidays.append(QJsonObject{
                {"date", QJsonObject{{"date", QStringLiteral("2041-0%1-0%1 00:00:00.000000").arg(d)}}},
                {"country", "SK"}, {"name", QStringLiteral("Sviatok %1").arg(d)}, {"iName", QStringLiteral("Holiday %1").arg(d)},
                {"freeDay", true}});
        }
        // Here the date is a plain string instead of an object. The entry is dropped while
        // parsing, so six entries are sent and five are kept.
        holidays.append(QJsonObject{{"date", "2041-07-07"}, {"name", "skipped: no date object"}});
        const QJsonObject envelope{{"err", 0}, {"args", QJsonObject{{"op", "info"}, {"cmd", "get"}}},
                                   {"res", QJsonObject{{"holidays", holidays}}}};
        m_http->setReply(QStringLiteral("/ostrel"), 200, toUrlSafeBase64(QJsonDocument(envelope).toJson(QJsonDocument::Compact)));
        QSignalSpy parsed(m_window->ostrel(), &Ostrel::holidaysParsed);
        m_window->ostrel()->requestInformation(QStringLiteral("2.0.382.0"));
        QVERIFY(parsed.wait(10000));
        QCOMPARE(m_window->ostrelHolidays().size(), 5);

        // An offer is identified by the newest known holiday and the number of holidays offered.
        // With 2030-12-26 as the newest, the text would be "2030-12-26_5". A different date or
        // count makes a new offer, to which an old "No" no longer applies.
        const QString offer = QStringLiteral("%1_5").arg(last.toString(QStringLiteral("yyyy-MM-dd")));
        // curAdmin is global and is changed below to play other administrators, so the original is
        // kept and put back at the end.
        AdminRecord admin1 = curAdmin;
        // "No" is remembered for this administrator and this offer.
        m_ui->clear();
        m_ui->buttonAnswers << QMessageBox::No;
        m_window->checkOstrelHolidays();
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.first().title, QStringLiteral("Nové sviatky pre import"));
        QVERIFY(m_ui->messages.first().text.endsWith(QStringLiteral("Spustiť import sviatkov (5)?")));
        // The variable's name ends in the administrator's id, which is why the answer of
        // administrator 1 does not silence the question for administrator 7 below.
        QCOMPARE(GlobalSettings::variableGet(QStringLiteral("ostrelHolidaysNo-1")).toString(), offer);
        m_ui->clear();
        m_window->checkOstrelHolidays();
        QVERIFY(m_ui->messages.isEmpty());

        // Another administrator is still asked; "Ignore" writes nothing.
        curAdmin.aid = 7;
        m_ui->buttonAnswers << QMessageBox::Ignore;
        m_window->checkOstrelHolidays();
        QCOMPARE(m_ui->messages.size(), 1);
        QVERIFY(!GlobalSettings::variableGet(QStringLiteral("ostrelHolidaysNo-7")).isValid());
        // A view-only administrator is not asked.
        m_ui->clear();
        curAdmin.status = 1;
        m_window->checkOstrelHolidays();
        QVERIFY(m_ui->messages.isEmpty());
        // Back to a status that may be asked, still as administrator 7. No "No" is stored for that
        // id, so the import question appears again.
        curAdmin.status = 2;

        // Two of the five are in the database already: three are imported.
        QVERIFY(exec(m_db, QStringLiteral("INSERT INTO holidays (date, name, country) VALUES (?, 'x', 'SK'), (?, 'y', 'SK')"),
                     {QDateTime(QDate(2041, 1, 1), QTime(0, 0)).toSecsSinceEpoch(),
                      QDateTime(QDate(2041, 3, 3), QTime(0, 0)).toSecsSinceEpoch()}));
        // Cleared first, so that a true value afterwards can only come from the import.
        QVERIFY(GlobalSettings::variableSet(QStringLiteral("needRecalculate"), false));
        m_ui->clear();
        m_ui->buttonAnswers << QMessageBox::Yes;
        m_window->checkOstrelHolidays();
        // The first message is the question, the second the result of the import.
        QCOMPARE(m_ui->texts().size(), 2);
        QCOMPARE(m_ui->messages.at(1).title, QStringLiteral("Import sviatkov"));
        QCOMPARE(m_ui->messages.at(1).text, QStringLiteral("Bolo naimportovaných 3 z 5 sviatkov!"));
        // The service's local (Slovak) name is the one shown, in column `name`.
        QCOMPARE(scalar(m_db, QStringLiteral("SELECT COUNT(*) FROM holidays WHERE date >= ? AND name LIKE 'Sviatok %'"),
                        {QDateTime(QDate(2041, 1, 1), QTime(0, 0)).toSecsSinceEpoch()}),
                 3);
        // Checks one imported row in full: the service's iName ends up in localName, and freeDay
        // is taken over.
        QCOMPARE(scalar(m_db, QStringLiteral("SELECT COUNT(*) FROM holidays WHERE date = ? AND localName = 'Holiday 2' AND freeDay = 1"),
                        {QDateTime(QDate(2041, 2, 2), QTime(0, 0)).toSecsSinceEpoch()}),
                 1);
        QVERIFY(GlobalSettings::variableGet(QStringLiteral("needRecalculate")).toBool());

        // Nothing new any more: the import fails as a whole.
        m_ui->clear();
        m_ui->buttonAnswers << QMessageBox::Yes;
        m_window->checkOstrelHolidays();
        QCOMPARE(m_ui->messages.at(1).text, QStringLiteral("Import sviatkov zlyhal!"));
        QCOMPARE(m_ui->messages.at(1).icon, QMessageBox::Critical);
        curAdmin = admin1;
    }

    // The screen that is open decides both the address of the upload and the module name in it, so
    // each row gives the two together.
    void sendForCheck_data()
    {
        QTest::addColumn<bool>("monthlyOverview");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("module");
        QTest::newRow("any screen") << false << "/v1/merko/global" << "HomePanel";
        QTest::newRow("monthly overview") << true << "/v1/merko/attenmonth" << "Kalvet";
    }

    // Ctrl+K's dialog: the package goes to the data-check service without passwords or tokens,
    // and the service's id is shown.
    void sendForCheck()
    {
        QFETCH(bool, monthlyOverview);
        QFETCH(QString, path);
        QFETCH(QString, module);
        m_window->setGuiState(monthlyOverview ? GuiMonthlyOverview : GuiHome);
        if (monthlyOverview) {
            // December 2029 and January 2030 of one person, a passage before the month and two in it.
            const qint64 jan1 = QDateTime(QDate(2030, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
            const qint64 nov30 = QDateTime(QDate(2029, 11, 30), QTime(0, 0)).toSecsSinceEpoch();
            const qint64 dec31 = QDateTime(QDate(2029, 12, 31), QTime(0, 0)).toSecsSinceEpoch();
            // Person 1 may exist already, in which case IGNORE keeps the row. The attendance and
            // the passages are deleted and written anew, because the expected sums and counts
            // depend on exactly these rows.
            QVERIFY(exec(m_db, QStringLiteral("INSERT IGNORE INTO people (uid, pid, name) VALUES (1, 1, 'Ada')")));
            QVERIFY(exec(m_db, QStringLiteral("DELETE FROM atten WHERE uid = 1")));
            QVERIFY(exec(m_db, QStringLiteral("INSERT INTO atten (uid, date, month, saldo_p, saldo_c, wta, acWta, note) VALUES "
                                              "(1, %1, 202911, 60, 70, 1, 2, 'nov'), (1, %2, 202912, 600, 700, 10, 20, 'dec'), "
                                              "(1, %3, 203001, 5, 5, 5, 5, 'jan')")
                                   .arg(nov30).arg(dec31).arg(jan1)));
            QVERIFY(exec(m_db, QStringLiteral("DELETE FROM inters_data WHERE uid = 1")));
            // dec31 is the midnight that begins 31 December, so the first two passages fall on 30
            // December at 22:00 and 23:00. The other two are on 1 January at 8:00 and 16:00.
            QVERIFY(exec(m_db, QStringLiteral("INSERT INTO inters_data (uid, iid, type, date, created) VALUES "
                                              "(1, 1, 0, %1, 0), (1, 1, 1, %2, 0), (1, 1, 0, %3, 0), (1, 1, 1, %4, 0)")
                                   .arg(dec31 - 7200).arg(dec31 - 3600).arg(jan1 + 8 * 3600).arg(jan1 + 16 * 3600)));
            // The two midnights are 2678400 seconds apart, which is 31 days: the start of January
            // and the start of February 2030, counted in UTC+1. The two texts come back in the
            // dialog's introduction, which is compared below.
            m_window->setFilter(QStringLiteral("formdochmesprehlad"),
                                {{"person", 1}, {"firstMidnight", 1893452400}, {"lastMidnight", 1896130800},
                                 {"personText", "Nová Ada"}, {"monthText", "01/2030"}});
        }
        // Both addresses give the same good answer. An upload to the wrong one would still succeed
        // in the dialog and is then caught by the comparison of the path.
        m_http->setReply(QStringLiteral("/v1/merko/global"), 200, R"({"err":0,"gid":1234})");
        m_http->setReply(QStringLiteral("/v1/merko/attenmonth"), 200, R"({"err":0,"gid":1234})");
        // Drops the requests of the start-up and of earlier tests, so that exactly one request is
        // expected after the upload.
        m_http->requests.clear();
        m_ui->clear();
        QString info;
        m_dialogAnswer = [this, &info, monthlyOverview](QDialog *d) {
            // The introduction is read before sending, while the dialog is still on its input
            // page.
            info = qobject_cast<DialogSendMerko *>(d)->form()->label_info->text();
            // TARVO_SCREENSHOTS=DIR keeps a picture of the dialog for the documentation.
            if (monthlyOverview && qEnvironmentVariableIsSet("TARVO_SCREENSHOTS"))
                d->grab().save(qEnvironmentVariable("TARVO_SCREENSHOTS") + QStringLiteral("/screenshot-send-for-check.png"));
            return sendFromDialog(d);
        };
        m_window->merkoShortcutTriggered();
        m_dialogAnswer = nullptr;
        // The number in the message is the gid of the server's reply, and it is the only message
        // expected.
        QCOMPARE(m_ui->texts(), QStringList{QStringLiteral("Data boli úspešne odoslané na kontrolu (Merko ID: 1234)")});
        if (monthlyOverview)
            QCOMPARE(info, QStringLiteral("Po kliknutí na tlačidlo 'Odoslať' sa dochádzkové data zamestnanca Nová Ada za mesiac 01/2030 odošlú na kontrolu technickej podpore."));
        QCOMPARE(m_http->requests.size(), 1);
        const TestHttpServer::Request request = m_http->requests.first();
        QCOMPARE(request.url.path(), path);
        QCOMPARE(formPart(request.body, "module"), module.toUtf8());
        QCOMPARE(formPart(request.body, "email"), QByteArray("office@firma.sk"));
        QCOMPARE(formPart(request.body, "severity"), QByteArray("check"));
        QVERIFY(!formPart(request.body, "screenshot").isEmpty());
        QCOMPARE(request.headers.value("authorization"), QByteArray("Zelpelko b2ZmaWNlQGZpcm1hLnNr:acc-T0ken"));
        const QJsonObject document = QJsonDocument::fromJson(formPart(request.body, "data")).object();
        // The attendance tables are added for the monthly overview only. From any other screen the
        // package has no "db" part at all.
        QCOMPARE(document.contains(QStringLiteral("db")), monthlyOverview);
        if (monthlyOverview) {
            const QJsonObject db = document.value(QStringLiteral("db")).toObject();
            const QJsonObject atten = db.value(QStringLiteral("atten")).toObject();
            const QJsonArray fields = atten.value(QStringLiteral("fields")).toArray();
            QCOMPARE(fields.size(), 42);
            const QJsonArray rows = atten.value(QStringLiteral("data")).toArray();
            // Three rows were stored and two are sent: November and December are folded into one
            // summary row, and January follows unchanged.
            QCOMPARE(rows.size(), 2);
            // The summary of the earlier months: the newest row before the month, its balances
            // the sums of those months.
            const QJsonArray summary = rows.at(0).toArray();
            // The rows carry values without names, so a value is found through its position in the
            // field list. This keeps the checks independent of the column order. An unknown name
            // gives index -1, for which QJsonArray returns an undefined value, and the comparison
            // then fails.
            auto column = [&fields](const QJsonArray &row, const char *name) {
                return row.at(int(fields.toVariantList().indexOf(QString::fromLatin1(name))));
            };
            QCOMPARE(column(summary, "note").toString(), QStringLiteral("auto generated (Merko Manager)"));
            // 60 from November plus 600 from December. The acWta value below adds up in the same
            // way, 2 + 20 = 22.
            QCOMPARE(column(summary, "saldo_p").toVariant().toInt(), 660);
            QCOMPARE(column(summary, "acWta").toVariant().toInt(), 22);
            QCOMPARE(column(summary, "man").toVariant().toInt(), 1);
            QCOMPARE(column(rows.at(1).toArray(), "note").toString(), QStringLiteral("jan"));
            // The last passage before the month comes first, then the month's.
            const QJsonArray passages = db.value(QStringLiteral("inters_data")).toObject().value(QStringLiteral("data")).toArray();
            // Four passages were stored. The one at 22:00 on 30 December is left out, because only
            // the last one before the month is sent along with the month's own two.
            QCOMPARE(passages.size(), 3);
            QCOMPARE(passages.at(0).toArray().at(4).toVariant().toLongLong(),
                     QDateTime(QDate(2029, 12, 30), QTime(23, 0)).toSecsSinceEpoch());
            for (const char *table : {"plan", "shifts", "rpp", "pamsettings", "holidays", "groups"})
                QVERIFY2(db.contains(QLatin1String(table)), table);
        }
        QCOMPARE(document.value(QStringLiteral("admin")).toObject().value(QStringLiteral("login")).toString(), QStringLiteral("admin"));
        if (!monthlyOverview)
            QCOMPARE(document.value(QStringLiteral("settings")).toObject().value(QStringLiteral("companyName")).toString(),
                     QStringLiteral("Firma s.r.o."));
        // The raw body is searched, not just the parsed data, so a secret in any other part of the
        // form would be found too. The account token may travel in the header but not in the body.
        QVERIFY(!request.body.contains("S3cret-Pass"));
        QVERIFY(!request.body.contains("tok-4711"));
        QVERIFY(!request.body.contains("acc-T0ken"));
    }

    // A failed upload returns to the input page with the failure message.
    void sendForCheckFails()
    {
        m_window->setGuiState(GuiHome);
        // The status is 200 but the body is empty. Without a result in the reply the upload has to
        // count as failed, whatever the HTTP status says.
        m_http->setReply(QStringLiteral("/v1/merko/global"), 200, QByteArray());
        m_ui->clear();
        m_dialogAnswer = [this](QDialog *d) { return sendFromDialog(d); };
        // The text is longer than three characters, so sendFromDialog() leaves it in place.
        m_window->showSendMerkoDialog(QStringLiteral("Niečo nejde"));
        m_dialogAnswer = nullptr;
        QCOMPARE(m_ui->texts(), QStringList{QStringLiteral("Odoslanie dát zlyhalo!")});
    }

    // The failure screen opens the send-for-check dialog with the last status message; its
    // button opens the support page.
    void failureScreen()
    {
        m_window->showStatusMessage(QStringLiteral("Databázové migrácie sa nepodarilo aplikovať!"), 0, true);
        QString description;
        // Only looks at the description and rejects the dialog, so nothing is sent from here.
        m_dialogAnswer = [&description](QDialog *d) {
            description = qobject_cast<DialogSendMerko *>(d)->form()->textEdit->toPlainText();
            return int(QDialog::Rejected);
        };
        m_window->showFailWidget();
        m_dialogAnswer = nullptr;
        QCOMPARE(description, QStringLiteral("Databázové migrácie sa nepodarilo aplikovať!"));
        // The failure screen takes the place of the window's central widget. Setting the home
        // state at the end replaces it again for the tests that follow.
        auto *fail = qobject_cast<FailWidget *>(m_window->centralWidget());
        QVERIFY(fail);
        QVERIFY(!fail->form()->label->pixmap().isNull());
        m_ui->clear();
        fail->form()->butHelp->click();
        QCOMPARE(m_ui->openedUrls, QList<QUrl>{supportTicketUrl()});
        m_window->setGuiState(GuiHome);
    }

    void supportAboutAndWizard()
    {
        m_ui->clear();
        m_window->runTeamViewer();
        // Expects that the remote support client cannot be started on the machine running the
        // test. The user then gets this one message, and no web page is opened in its place.
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.first().title, QStringLiteral("Spustenie vzdialenej podpory"));
        QCOMPARE(m_ui->messages.first().text, QStringLiteral("Klienta vzdialenej podpory sa nepodarilo spustiť!"));
        QVERIFY(m_ui->openedUrls.isEmpty());
        m_ui->clear();
        m_window->on_actionOprograme_triggered();
        QCOMPARE(m_ui->messages.first().title, QStringLiteral("O programe Tarvo"));
        QCOMPARE(m_ui->messages.first().text,
                 QStringLiteral("Tarvo\n\nProgram na spracovanie dochádzky zamestnancov.\n\nVerzia: %1").arg(AppVersion::fullVersion()));
        QVERIFY(AppVersion::fullVersion().startsWith(QStringLiteral("2.0.382.00")));
        // The entry points start nothing and report no success, not even with the program ending.
        m_ui->clear();
        QVERIFY(!m_window->startWizard());
        QVERIFY(!m_window->startWizard(1));
        m_window->startWizard_repairDB();
        // A dialog is a window of its own even when it has a parent, so a wizard would turn up in
        // this list. One that exists but is not shown is accepted.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<DialogWizard *>(w) || !w->isVisible());
        QVERIFY(m_ui->messages.isEmpty());
    }

    // A change of focus shows the widget's help in the dock and postpones the recalculation.
    void contextHelp()
    {
        DWHelp *dock = m_window->helpDock();
        QVERIFY(dock);
        QCOMPARE(m_window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
        // The field is never really focused. focusChanged() is called directly below, which makes
        // the test independent of the window system's focus handling.
        auto *edit = new QLineEdit(m_window->centralWidget());
        edit->setObjectName(QStringLiteral("editHeslo"));
        edit->setWhatsThis(QStringLiteral("Heslo administrátora"));
        // A full minute, so that the recalculation cannot fire while the test is running.
        m_window->recalcTimer()->start(60000);
        QTest::qWait(0);
        m_window->focusChanged(nullptr, edit);
        QCOMPARE(dock->helpTitle(), QStringLiteral("editHeslo"));
        QCOMPARE(dock->helpText(), QStringLiteral("Heslo administrátora"));
        QVERIFY(m_window->recalcTimer()->remainingTime() > 59000);
        m_window->recalcTimer()->stop();
        // Losing the focus to nothing keeps the last help on display, and it must not start a
        // timer that was stopped.
        m_window->focusChanged(edit, nullptr);
        QCOMPARE(dock->helpTitle(), QStringLiteral("editHeslo"));
        QVERIFY(!m_window->recalcTimer()->isActive());
        // The field is a child of the shared window's central widget and would otherwise stay
        // there for the later tests.
        delete edit;
    }

    // Answers of the account service: errors in a box, the connection of a ready account filled
    // and saved, an account still being prepared asked for again until cancelled.
    void accountLoginReplies()
    {
        // A file of its own, because the screen saves the connection it receives. Written to
        // tarvo.ini, it would replace the connection of the test database.
        QSettings ini(m_data.filePath(QStringLiteral("account.ini")), QSettings::IniFormat);
        ConnectAccountWidget screen(&ini);
        QSignalSpy done(&screen, &ConnectAccountWidget::done);
        Ui::ConnectAccountWidget *form = screen.form();
        // Login only with a valid e-mail and a password of more than 3 characters.
        QVERIFY(!form->butLogin->isEnabled());
        // The rows sit on the limit: four characters are enough and three are not. The last row
        // has a long password but no valid address.
        const struct { const char *mail; const char *pass; bool enabled; } inputs[] = {
            {"office@firma.sk", "abcd", true}, {"office@firma.sk", "abc", false}, {"office", "abcdef", false}};
        for (const auto &in : inputs) {
            form->editAccountEmail->setText(QString::fromLatin1(in.mail));
            form->editAccountPassword->setText(QString::fromLatin1(in.pass));
            QCOMPARE(form->butLogin->isEnabled(), in.enabled);
        }
        const struct { int errNo; QString text; } errors[] = {
            {401, QStringLiteral("Chyba autorizácie - skontrolujte zadané údaje!")},
            {5, QStringLiteral("Pri prihlasovaní sa vyskytol problém!\nSkúste to neskôr, alebo kontaktujte technickú podporu.")}};
        for (const auto &e : errors) {
            m_ui->clear();
            // Puts the button into the state it has during a login, so that the check below proves
            // that the error has enabled it again.
            form->butLogin->setEnabled(false);
            screen.accDbResult(e.errNo, QStringLiteral("x"), QVariantMap());
            QCOMPARE(m_ui->messages.size(), 1);
            QCOMPARE(m_ui->messages.first().icon, QMessageBox::Critical);
            QCOMPARE(m_ui->messages.first().title, QStringLiteral("Prihlásenie účtom"));
            QCOMPARE(m_ui->messages.first().text, e.text);
            QVERIFY(form->butLogin->isEnabled());
        }
        // An error must neither finish the screen nor write a connection to the settings.
        QVERIFY(done.isEmpty());
        QVERIFY(!ini.contains(QStringLiteral("DB/host")));

        m_ui->clear();
        form->butLogin->setEnabled(false);
        // The password arrives in URL-safe base64 and has to appear decoded as "pw-7" in the form.
        // With created set to false the connection data are complete, but the database is not
        // ready yet.
        QVariantMap reply{{"host", "db.hosted.sk"}, {"port", "3366"}, {"name", "tenant7"}, {"user", "t7"},
                          {"pass", QString::fromLatin1(toUrlSafeBase64("pw-7"))}, {"login", "admin7"}, {"created", false}};
        screen.accDbResult(0, QStringLiteral("OK"), reply);
        QVERIFY(m_ui->messages.isEmpty());
        QCOMPARE(form->editHost->text(), QStringLiteral("db.hosted.sk"));
        QCOMPARE(form->editPass->text(), QStringLiteral("pw-7"));
        QVERIFY(done.isEmpty());
        auto *wait = screen.findChild<QProgressDialog *>(QStringLiteral("accountWait"));
        QVERIFY(wait);
        QCOMPARE(wait->labelText(), QStringLiteral("Váš účet sa pripravuje, čakajte prosím.."));
        auto *retry = screen.findChild<QTimer *>(QStringLiteral("accountRetry"));
        QVERIFY(retry && retry->isActive());
        // The account is asked for again every 15 seconds. The login button stays disabled for
        // that time, so a second login cannot run beside the repeated one.
        QCOMPARE(retry->interval(), 15000);
        QVERIFY(!form->butLogin->isEnabled());
        auto *cancel = wait->findChild<QPushButton *>();
        QVERIFY(cancel);
        // Cancelling has to stop the timer as well as close the window, otherwise the next request
        // would go out although the user has given up.
        cancel->click();
        QVERIFY(form->butLogin->isEnabled());
        QVERIFY(!retry->isActive());
        // The busy window may disappear only once events are processed, so its absence is polled
        // for.
        QTRY_VERIFY(!screen.findChild<QProgressDialog *>(QStringLiteral("accountWait")));

        // A ready database is saved a moment later, without the busy window.
        reply.insert(QStringLiteral("created"), true);
        screen.accDbResult(0, QStringLiteral("OK"), reply);
        // The signal is not sent from within accDbResult() but a little later from the event loop.
        // That is why it is 0 here and 1 after the wait below.
        QCOMPARE(done.size(), 0);
        QVERIFY(!screen.findChild<QProgressDialog *>(QStringLiteral("accountWait")));
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(ini.value(QStringLiteral("DB/host")).toString(), QStringLiteral("db.hosted.sk"));
        QCOMPARE(ini.value(QStringLiteral("DB/dbName")).toString(), QStringLiteral("tenant7"));
    }

    // A workstation that cannot reach its database shows the account-connection screen; the
    // connection typed there is tested, saved and the start-up runs again.
    void accountConnectionScreen()
    {
        // The shared window goes first, so that it no longer runs when tarvo.ini is rewritten
        // underneath it. cleanupTestCase() copes with the null pointer.
        delete m_window;
        m_window = nullptr;
        writeIni(1); // nothing listens on port 1
        m_ui->clear();
        m_ui->buttonAnswers << QMessageBox::No; // no retry
        // The scoped pointer also deletes the window when a failing check leaves the function
        // early.
        QScopedPointer<TarvoWindow> w(newWindow());
        // Set up before show(), so that the end of the start-up cannot be missed.
        QSignalSpy done(w.data(), &TarvoWindow::startupDone);
        w->show();
        QVERIFY(done.wait(60000));
        QCOMPARE(done.first().first().toBool(), false);
        auto *screen = qobject_cast<ConnectAccountWidget *>(w->centralWidget());
        QVERIFY(screen);
        Ui::ConnectAccountWidget *form = screen->form();
        QCOMPARE(form->stack->currentWidget(), form->page_account);
        form->butManualSettings->click();
        // The manual page is filled from the settings file, which holds port 1 at this point.
        QCOMPARE(form->editPort->text(), QStringLiteral("1"));

        struct Case { QString port; QString schema; QString result; };
        // The three outcomes are no server, a server without the schema, and both present. The
        // working case has to be last, because its values stay in the form and are the ones saved
        // below.
        const QList<Case> cases{{QStringLiteral("1"), m_dbName, QStringLiteral("Pripojenie k databáze zlyhalo!")},
                                {QString::number(m_server.port), QStringLiteral("no_such_db"),
                                 QStringLiteral("Pripojenie je OK, ale databázová schéma neexistuje!")},
                                {QString::number(m_server.port), m_dbName, QStringLiteral("Pripojenie k databáze je OK")}};
        for (const Case &c : cases) {
            form->editPort->setText(c.port);
            form->editSchema->setText(c.schema);
            form->butTestConnect->click();
            QCOMPARE(form->label_schemaTest->text(), c.result);
        }
        // Forgets the failed first start, so that first() below refers to the start-up that saving
        // sets off.
        done.clear();
        form->butSave->click();
        QVERIFY(done.wait(60000));
        QVERIFY(done.first().first().toBool());
        // Reads the file through a new object to show that the connection was really saved, and
        // not just used by the running window.
        QSettings ini(m_data.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("DB/port")).toInt(), m_server.port);
        QCOMPARE(w->currentGuiState(), GuiHome);
        QVERIFY(w->startupFinished());
    }
};

// Creates the QApplication that the widgets need and runs the private slots. The .moc file has to
// be included after the class, because a class with Q_OBJECT defined in a .cpp file gets its
// meta-object code that way.
QTEST_MAIN(TestOnlineHooks)
#include "tst_onlinehooks.moc"
