// The set-up wizard offscreen: its form (object names, page order), the integrated server
// installed through a test service layer, a typed connection tested and saved owner-only, and
// the database update of page 6 against a local TLS stub of the
// online service, the private MariaDB and a stub service layer.
#include "dbhelper.h"
#include "dialogwizard.h"
#include "nginxgateway.h"
#include "processservices.h"
#include "schemasetup.h"
#include "serverprograms.h"
#include "serversetup.h"
#include "servicecontrol.h"
#include "uiservices.h"
#include "urlsafe.h"
#include "testdatabase.h"
#include "testhttpserver.h"
#include "ui_dialogwizard.h"
#include "wizardupdate.h"
#include "testports.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A service layer that only records: the services run until stopped.
class StubServices : public ServiceControl
{
public:
    // Starts and stops in the order they came, as "start Virto" or "stop Virto". Tests compare the
    // whole list, so a repeated or extra call fails them too.
    QStringList calls;
    // Names of the services that count as stopped. A name that is not in the set counts as
    // running, so an empty set means that everything runs.
    QSet<QString> stopped;
    bool isAvailable(QString *) const override { return true; }
    bool isInstalled(const QString &) override { return true; }
    bool isRunning(const QString &name) override { return !stopped.contains(name); }
    QString executablePath(const QString &) override { return QString(); }
    bool install(const Definition &, QString *) override { return true; }
    bool uninstall(const QString &, QString *) override { return true; }
    // Succeeds whatever the state was and is recorded even for a running service, so a needless
    // start shows up in calls.
    bool start(const QString &name, QString *) override
    {
        calls << QStringLiteral("start ") + name;
        stopped.remove(name);
        return true;
    }
    bool stop(const QString &name, QString *) override
    {
        calls << QStringLiteral("stop ") + name;
        stopped.insert(name);
        return true;
    }
};

// Replaces the file's content; the file is closed, and so flushed, when f goes out of scope. False
// when the file cannot be opened, for example because its folder does not exist, or when fewer
// bytes were taken than given.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

} // namespace

// The tests share one temporary folder and one set of certificates, both made ready in
// initTestCase(). Those that keep their settings in the shared folder use different file names
// there, and the others make a folder of their own, so no test reads settings left by another. A
// slot ending in _data supplies the rows for the slot of the same name.
class TstWizard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void formAsGiven();
    void integratedServer_data();
    void integratedServer();
    void serverRepair_data();
    void serverRepair();
    void connectionTestedAndSavedOwnerOnly();
    void newDatabaseOfTheConfiguredCountry_data();
    void newDatabaseOfTheConfiguredCountry();
    void serverSearch_data();
    void serverSearch();
    void accountLogin_data();
    void accountLogin();
    void updatePage_data();
    void updatePage();
    void updateListWithoutDigest();

private:
    // Holds the certificates and some of the settings files; removed with its content when the
    // test object is destroyed.
    QTemporaryDir m_dir;
    TestCertificates m_certs;
};

// Runs before the tests; if a check fails here, Qt Test runs none of them. The certificates are
// trusted for the whole process, so that the wizard's requests to the local TLS servers are
// accepted without an exception in the wizard.
void TstWizard::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_certs.make(m_dir.path()));
    m_certs.trust();
}

// Looks at the form before anything is installed or connected. The page order matters because the
// wizard is moved by index: the clicks below expect page_noserver at 2 and page_account at 7.
void TstWizard::formAsGiven()
{
    DialogWizard wizard(m_dir.filePath(QStringLiteral("form.ini")));
    Ui::DialogWizard *ui = wizard.form();
    QCOMPARE(wizard.objectName(), QStringLiteral("DialogWizard"));
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Sprievodca spustením Tarvo"));
    // The empty entry stands for page 4, which has to exist for the count but whose object name is
    // not compared.
    const QStringList pages{QStringLiteral("page_language"), QStringLiteral("page_server"), QStringLiteral("page_noserver"),
                            QStringLiteral("page_schema"), QString(), QStringLiteral("page_done"),
                            QStringLiteral("page_update"), QStringLiteral("page_account")};
    QCOMPARE(ui->stack->count(), pages.size());
    for (int i = 0; i < pages.size(); ++i)
        if (!pages.at(i).isEmpty())
            QCOMPARE(ui->stack->widget(i)->objectName(), pages.at(i));
    QCOMPARE(ui->stack->currentIndex(), 0);
    QCOMPARE(ui->comboLng->count(), 3);
    QCOMPARE(ui->comboLng->itemText(1), QStringLiteral("Slovenský (SK)"));
    // No country is preselected; -1 is the index of a combo box without a choice.
    QCOMPARE(ui->comboCountry->currentIndex(), -1);
    QCOMPARE(ui->comboCountry->itemText(1), QStringLiteral("Čína"));
    QVERIFY(!ui->butDone->isEnabled());
    QVERIFY(!ui->label_19->isEnabled());
    QVERIFY(!ui->labUpd1->isEnabled() && !ui->labUpd7->isEnabled());
    // isHidden() rather than isVisible(): the wizard is not shown in this test, so isVisible()
    // would be false for every widget on it.
    QVERIFY(ui->butUpdIgnore->isHidden());
    QCOMPARE(ui->editPass->echoMode(), QLineEdit::PasswordEchoOnEdit);
    // Digits only, at most five (a port above 9999 can be typed).
    ui->editPort->clear();
    // Key presses, because a validator does not hold back setText(). Of "33a06691" the letter is
    // dropped, leaving 3306691, and the first five digits stay: 33066.
    QTest::keyClicks(ui->editPort, QStringLiteral("33a06691"));
    QCOMPARE(ui->editPort->text(), QStringLiteral("33066"));
    ui->butManualSettings->click();
    QCOMPARE(ui->stack->currentIndex(), 2);
    ui->butGoToAccount->click();
    QCOMPARE(ui->stack->currentIndex(), 7);
    QVERIFY(!ui->butLogin->isEnabled());
    ui->editAccountEmail->setText(QStringLiteral("a@b.sk"));
    ui->editAccountPassword->setText(QStringLiteral("x"));
    QVERIFY(!ui->butLogin->isEnabled());   // too short to be sent
    // Five characters are enough while one was not, with the same e-mail address, so the button
    // follows the password's length.
    ui->editAccountPassword->setText(QStringLiteral("heslo"));
    QVERIFY(ui->butLogin->isEnabled());
    ui->butShowPass->toggle();
    QCOMPARE(ui->editAccountPassword->echoMode(), QLineEdit::Normal);
}

// The flag goes to ProcessServices::available. With false the wizard meets a machine that refuses
// to control services, and the test ends early after checking the refusal.
void TstWizard::integratedServer_data()
{
    QTest::addColumn<bool>("available");
    QTest::newRow("installed and started") << true;
    QTest::newRow("services refused") << false;
}

// A server installation without its services: after the language the database server is set
// up from nothing and the Virto service with its gateway installed, each on the first free
// candidate port; tarvo.ini gets the local connection with an account password of its own,
// the search finds the new server and the database is created in it. A machine whose
// services cannot be controlled gets the reason, and nothing is written.
void TstWizard::integratedServer()
{
    QFETCH(bool, available);
    QTemporaryDir dir(QStringLiteral("/tmp/tsw.XXXXXX"));   // short: the socket path is limited
    QVERIFY(dir.isValid());
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("server"))));
    const QString virto = dir.filePath(QStringLiteral("Virto"));
    QVERIFY(writeFile(virto, "#!/bin/sh\nexec sleep 600\n"));
    // writeFile() creates the file without the execute right, and without that right it could not
    // be started as a service.
    QVERIFY(QFile::setPermissions(virto, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    ProcessServices services;
    services.available = available;
    ServiceControl::setInstance(&services);
    // Declared after services, so it runs before that object is destroyed, also when a failing
    // check returns early. Otherwise the global instance would point to a dead object in the next
    // test.
    auto resetServices = qScopeGuard([] { ServiceControl::setInstance(nullptr); });

    auto *setup = new ServerSetup(dir.filePath(QStringLiteral("server")), dir.path());
    // Occupies a port on all interfaces for the whole test. It comes first in both candidate lists
    // below, so the setup has to notice that it is taken and go on to the second.
    QTcpServer busy;
    QVERIFY(busy.listen(QHostAddress::Any, 0));
    // In order: database server, Virto service, and the gateway's plain and TLS listeners.
    const QList<quint16> ports = testFreePorts(4);
    const quint16 dbPort = ports.at(0), httpPort = ports.at(1);
    // If busy got 40001 and the free port is 40002, the list is {40001, 40002} and the checks
    // below expect 40002 in the option file and in tarvo.ini.
    setup->dbPorts = {busy.serverPort(), dbPort};
    setup->httpPorts = {busy.serverPort(), httpPort};
    setup->setVirtoProgram(virto);
    // The gateway listens on loopback ports of the test.
    QVERIFY(QDir().mkpath(setup->gatewayDir() + QStringLiteral("/conf")));
    QVERIFY(writeFile(setup->gatewayDir() + QStringLiteral("/conf/listen.conf"),
                      "listen 127.0.0.1:" + QByteArray::number(ports.at(2)) + ";\n"));
    QVERIFY(writeFile(setup->gatewayDir() + QStringLiteral("/conf/listen_ssl.conf"),
                      "listen 127.0.0.1:" + QByteArray::number(ports.at(3)) + " ssl;\n"));
    // Runs after the wizard is gone but before the temporary folder is removed. It therefore
    // builds its own NginxGateway from the folder instead of using setup, which was handed to the
    // wizard. Waiting up to 10 seconds keeps the folder in place until the process has ended.
    auto stopGateway = qScopeGuard([&] {
        const NginxGateway gateway(dir.filePath(QStringLiteral("gateway")));
        if (gateway.isRunning() && gateway.stop(true))
            gateway.waitStopped(10000);
    });

    RecordingUiServices answers;
    // One answer for one question: it is used by the click on butSave near the end. Until then no
    // message may appear, which the test checks first.
    answers.buttonAnswers << QMessageBox::Yes;   // create the database in the new server
    const QString iniPath = dir.filePath(QStringLiteral("tarvo.ini"));
    DialogWizard wizard(iniPath);
    // Has to come before the language is confirmed, because that click already starts the
    // installation with this setup's ports and folders.
    wizard.setServerSetup(setup);
    Ui::DialogWizard *ui = wizard.form();
    // Emitted by hand because changing a combo box from code does not emit activated(). Entry 1 is
    // Slovak, which the texts compared below rely on.
    emit ui->comboLng->activated(1);
    ui->butUseLng->click();

    // The marks carry their result in the dynamic property "ok". Both services and the server as a
    // whole must agree with what the machine allowed.
    for (QLabel *mark : {ui->label_mysql_inst, ui->label_mysql_run, ui->label_apache_inst, ui->label_apache_run,
                         ui->label_server})
        QCOMPARE(mark->property("ok").toBool(), available);
    // Both rows end here, as the wizard goes on to the search page whether the installation worked
    // or not.
    QCOMPARE(ui->stack->currentIndex(), int(DialogWizard::PageNoServer));
    if (!available) {
        // After a refusal nothing may be left behind: no service definition, no option file and no
        // port in tarvo.ini.
        QVERIFY(services.definitions.isEmpty());
        QVERIFY(!QFileInfo::exists(setup->dbOptionFile()));
        QVERIFY(!QSettings(iniPath, QSettings::IniFormat).contains(QStringLiteral("DB/port")));
        // Both failures are gathered in a single message, the database service with its reason and
        // the Virto service, and the page shows the same text.
        QCOMPARE(answers.messages.size(), 1);
        const QString text = answers.messages.first().text;
        QVERIFY2(text.contains(QStringLiteral("Databázovú službu sa nepodarilo nainštalovať: services cannot be controlled"))
                     && text.contains(QStringLiteral("Virto službu sa nepodarilo nainštalovať")),
                 qPrintable(text));
        QCOMPARE(ui->labServer->text(), text);
        return;
    }
    QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.value(0).text));
    QCOMPARE(ui->labServer->text(), QStringLiteral("Integrovaný server je nainštalovaný a spustený."));

    // The units: the database server on its option file, the service with its data directory.
    const ServiceControl::Definition db = services.definitions.value(QStringLiteral("TARVODB"));
    QCOMPARE(db.program, ServerPrograms::serverProgram());
    // The MySQL programs accept --defaults-file only as the first option, hence the check of
    // argument 0 and not just of its presence.
    QCOMPARE(db.arguments.value(0), QStringLiteral("--defaults-file=") + setup->dbOptionFile());
    const ServiceControl::Definition service = services.definitions.value(QStringLiteral("Virto"));
    QCOMPARE(service.program, virto);
    QCOMPARE(service.environment.value(QStringLiteral("VIRTO_DATA_DIR")), dir.path());
    // The program path and the argument are quoted separately, and the line ends after them, so
    // nothing else is passed to the service.
    QVERIFY(SystemdServiceControl::unitText(service).contains(QStringLiteral("ExecStart=\"%1\" \"-e\"\n").arg(virto)));
    // tarvodb.ini as the server reads it.
    QProcess print;
    // Prints the options of the mysqld group one per line as --name=value. The file is thus read
    // with the server's own rules rather than those of QSettings.
    print.start(QStringLiteral("my_print_defaults"), {QStringLiteral("--defaults-file=") + setup->dbOptionFile(),
                                                       QStringLiteral("mysqld")});
    QVERIFY(print.waitForFinished(30000));
    const QStringList printed = QString::fromUtf8(print.readAllStandardOutput()).split(QLatin1Char('\n'));
    QVERIFY(printed.contains(QStringLiteral("--port=%1").arg(dbPort)));
    QVERIFY(printed.contains(QStringLiteral("--datadir=") + setup->dbDataFolder()));
    // The service's port, and the gateway in front of it.
    QCOMPARE(QSettings(dir.filePath(QStringLiteral("virto.ini")), QSettings::IniFormat).value(QStringLiteral("HTTP/port")).toInt(),
             int(httpPort));
    // The gateway's fragment must name the same port as virto.ini; if the two differed, requests
    // would be passed on to a port where the service does not listen.
    QCOMPARE(setup->fragmentVirtoPort(), httpPort);
    QVERIFY(setup->isNginxRunning());
    // tarvo.ini: the local connection, owner-only, with a password of its own that logs in.
    QCOMPARE(QFileInfo(iniPath).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    QSettings ini(iniPath, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("DB/host")).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(ini.value(QStringLiteral("DB/port")).toInt(), int(dbPort));
    const QString password = ini.value(QStringLiteral("DB/pass")).toString();
    // The password must be generated for this installation: at least 20 characters and not one
    // that DBHelper knows as a default.
    QVERIFY(password.size() >= 20 && !DBHelper::isDefaultPassword(password));

    // The search found the new server without the database; saving creates it.
    QVERIFY(ui->label_find_server->property("ok").toBool());
    QCOMPARE(ui->editPort->text(), QString::number(dbPort));
    // Uses up the queued Yes. The count of one message afterwards shows that the question about
    // the new database was the only thing the administrator was asked.
    ui->butSave->click();
    QCOMPARE(answers.messages.size(), 1);
    QCOMPARE(ui->stack->currentIndex(), int(DialogWizard::PageDone));
    {
        // A connection of the test's own, with the password read from tarvo.ini, proves that the
        // saved account works. The block ends before removeDatabase(), because Qt expects no
        // QSqlDatabase or QSqlQuery to use a connection that is being removed.
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("newserver"));
        check.setHostName(QStringLiteral("127.0.0.1"));
        check.setPort(dbPort);
        check.setUserName(DBHelper::defaultUser());
        check.setPassword(password);
        check.setDatabaseName(DBHelper::defaultDbName());
        QVERIFY2(check.open(), qPrintable(check.lastError().text()));
        QSqlQuery q(check);
        QVERIFY(q.exec(QStringLiteral("SELECT value FROM vars WHERE name = 'ver_db'")) && q.next());
        check.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newserver"));
}

void TstWizard::serverRepair_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("savedHost");
    QTest::addColumn<int>("savedPort");
    QTest::newRow("local connection follows the server") << "localhost" << "127.0.0.1" << 3399;
    QTest::newRow("another computer is left alone") << "db.firma.sk" << "db.firma.sk" << 3306;
}

// The repair entry: installed services that stopped are started, a local connection and the
// gateway follow the ports of the server's files, and the wizard may end.
void TstWizard::serverRepair()
{
    QFETCH(QString, host);
    QFETCH(QString, savedHost);
    QFETCH(int, savedPort);
    QTemporaryDir dir;
    StubServices services;
    // Both services are installed, as the stub says of every name, but stopped. The repair
    // therefore has to start them and has nothing to install.
    services.stopped = {QStringLiteral("TARVODB"), QStringLiteral("Virto")};
    ServiceControl::setInstance(&services);
    auto resetServices = qScopeGuard([] { ServiceControl::setInstance(nullptr); });
    auto *setup = new ServerSetup(dir.filePath(QStringLiteral("server")), dir.path());
    // 3399 here against the 3306 written to tarvo.ini below is the difference the repair has to
    // settle.
    QVERIFY(writeFile(setup->dbOptionFile(), "# kept\n[mysqld]\nport = 3399\n"));
    QVERIFY(QDir().mkpath(setup->gatewayDir() + QStringLiteral("/conf")));
    QVERIFY(setup->writeNginxMainConfig());
    QVERIFY(setup->setNginxListenPort(8443, true));
    // The fragment starts with 8000 while virto.ini is given 8123, so the later check for 8123 can
    // pass only if the wizard rewrote the fragment.
    QVERIFY(setup->setNginxVirtoPort(8000, 0));
    // The unnamed QSettings writes its file when it is destroyed at the end of the statement, so
    // the value is on disk before the wizard reads it. The two statements for tarvo.ini rely on
    // the same.
    QSettings(dir.filePath(QStringLiteral("virto.ini")), QSettings::IniFormat).setValue(QStringLiteral("HTTP/port"), 8123);
    const QString iniPath = dir.filePath(QStringLiteral("tarvo.ini"));
    QSettings(iniPath, QSettings::IniFormat).setValue(QStringLiteral("DB/host"), host);
    QSettings(iniPath, QSettings::IniFormat).setValue(QStringLiteral("DB/port"), 3306);

    RecordingUiServices answers;
    DialogWizard wizard(iniPath);
    wizard.setServerSetup(setup);
    // The start page must be set before startWizard(), which begins the work of that page at once;
    // the starts are compared right after it.
    wizard.setStartPage(DialogWizard::PageServer);
    wizard.startWizard();
    Ui::DialogWizard *ui = wizard.form();
    // The database server comes first and the service second, each started once and neither
    // stopped.
    QCOMPARE(services.calls, (QStringList{QStringLiteral("start TARVODB"), QStringLiteral("start Virto")}));
    QVERIFY(ui->label_server->property("ok").toBool());
    QCOMPARE(ui->labServer->text(), QStringLiteral("Integrovaný server je nainštalovaný a spustený."));
    QVERIFY(ui->butDone->isEnabled());
    QVERIFY(answers.messages.isEmpty());
    QSettings ini(iniPath, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("DB/host")).toString(), savedHost);
    QCOMPARE(ini.value(QStringLiteral("DB/port")).toInt(), savedPort);
    QCOMPARE(setup->fragmentVirtoPort(), quint16(8123));
    QFile fragment(setup->gatewayDir() + QStringLiteral("/conf/virto.conf"));
    QVERIFY(fragment.open(QIODevice::ReadOnly));
    // 8443 is the TLS port given to the gateway before the wizard ran; it has to reach the
    // fragment together with the new service port. The tab belongs to the compared text.
    QVERIFY(fragment.readAll().contains("set $sslRedirectPort \t8443;"));
}

// Walks from a wrong password to a saved connection. The order matters: the settings file must not
// exist until a save has passed its connection test, so the failing save comes first.
void TstWizard::connectionTestedAndSavedOwnerOnly()
{
    TARVO_TEST_DATABASE(db, "wizard_conn");
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    // The wizard is given a host and a port here, so a server reachable just through its socket
    // would not do.
    QVERIFY2(server.port > 0, "the private server listens on TCP");
    const QString iniPath = m_dir.filePath(QStringLiteral("tarvo.ini"));
    RecordingUiServices answers;
    // Used by the second save. The No concerns the creation of the tables and nothing else: the
    // tested connection is still saved and the wizard may end.
    answers.buttonAnswers << QMessageBox::No;   // the empty database is not initialised
    DialogWizard wizard(iniPath);
    Ui::DialogWizard *ui = wizard.form();
    ui->editHost->setText(QStringLiteral("127.0.0.1"));
    ui->editPort->setText(QString::number(server.port));
    ui->editUser->setText(server.user);
    ui->editSchema->setText(db.databaseName());
    ui->editPass->setText(QStringLiteral("wrong-password"));
    // With the wrong password the save stops at the connection test, so no file is written and the
    // label tells of the failure.
    ui->butSave->click();
    QVERIFY(!QFileInfo::exists(iniPath));
    QVERIFY(ui->label_schemaTest->text().contains(QLatin1String("zlyhalo")));
    ui->editPass->setText(server.password);
    ui->butTestConnect->click();
    QCOMPARE(ui->label_schemaTest->text(), QStringLiteral("Pripojenie k databáze je v poriadku."));
    ui->butSave->click();
    QVERIFY(ui->butDone->isEnabled());
    // Besides reading by the group and by others, writing by others is ruled out as well.
    QCOMPARE(QFileInfo(iniPath).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    QSettings ini(iniPath, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("DB/host")).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(ini.value(QStringLiteral("DB/port")).toInt(), server.port);
    QCOMPARE(ini.value(QStringLiteral("DB/dbName")).toString(), db.databaseName());
}

// The first row leaves the setting out, which has to act like sk. For zh the seeded flag is false:
// the database is created, but the country tables stay empty.
void TstWizard::newDatabaseOfTheConfiguredCountry_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<bool>("seeded");
    QTest::newRow("not configured: sk") << QString() << true;
    QTest::newRow("SK") << QStringLiteral("SK") << true;
    QTest::newRow("zh, which has no scripts") << QStringLiteral("zh") << false;
}

// A database that does not exist yet is created in utf8 and gets the starting rows of the
// configured country; the administrators whatever the country.
void TstWizard::newDatabaseOfTheConfiguredCountry()
{
    QFETCH(QString, country);
    QFETCH(bool, seeded);
    // Made and dropped again: the name is cleaned up at the end, and the wizard creates it.
    TARVO_TEST_DATABASE(made, QStringLiteral("wizard_new_") + QLatin1String(QTest::currentDataTag()));
    const QString name = made.databaseName();
    // The macro made the database, and with it the clean-up at the end of the test; dropping it
    // now leaves the name free for the wizard.
    QVERIFY(TestDb::exec(made, QStringLiteral("DROP DATABASE `%1`").arg(name)));
    made.close();
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    QTemporaryDir dir;
    const QString iniPath = dir.filePath(QStringLiteral("tarvo.ini"));
    // Without a country the key is not written at all, so that row tests a missing setting and not
    // an empty one.
    if (!country.isEmpty())
        QSettings(iniPath, QSettings::IniFormat).setValue(QStringLiteral("global/country"), country);
    RecordingUiServices answers;
    answers.buttonAnswers << QMessageBox::Yes;   // create the database
    DialogWizard wizard(iniPath);
    Ui::DialogWizard *ui = wizard.form();
    ui->editHost->setText(QStringLiteral("127.0.0.1"));
    ui->editPort->setText(QString::number(server.port));
    ui->editUser->setText(server.user);
    ui->editPass->setText(server.password);
    ui->editSchema->setText(name);
    ui->butSave->click();
    QCOMPARE(ui->labSchema->text(), QStringLiteral("Databáza bola vytvorená."));
    QCOMPARE(ui->stack->currentIndex(), int(DialogWizard::PageDone));

    // A separate connection to the new database, so the checks do not depend on the state of the
    // wizard's own.
    QSqlDatabase db = TestDb::open(name, QStringLiteral("wizard_new"));
    // The handle is emptied first because removeDatabase() expects the connection to be unused.
    // The query q is declared later and so is destroyed before this guard runs.
    auto release = qScopeGuard([&db] {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("wizard_new"));
    });
    QVERIFY(db.isOpen());
    // The server names utf8 utf8mb3.
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT DEFAULT_COLLATION_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = DATABASE()"))
            && q.next());
    QVERIFY2(QRegularExpression(QStringLiteral("^utf8(mb3)?_general_ci$")).match(q.value(0).toString()).hasMatch(),
             qPrintable(q.value(0).toString()));
    // The table is checked apart from the database, since a CREATE TABLE with its own character
    // set would override the default. The name must begin with utf8 but not with utf8mb4, which
    // leaves utf8 and utf8mb3.
    QVERIFY(q.exec(QStringLiteral("SELECT TABLE_COLLATION FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                  "AND TABLE_NAME = 'admins'")) && q.next());
    QVERIFY2(q.value(0).toString().startsWith(QLatin1String("utf8")) && !q.value(0).toString().startsWith(QLatin1String("utf8mb4")),
             qPrintable(q.value(0).toString()));
    // Two administrators in every row, including zh: they do not depend on the country.
    QCOMPARE(TestDb::scalar(db, QStringLiteral("SELECT COUNT(*) FROM admins")), 2);
    // Compares "has rows" with seeded, so the zh row fails if a single country row gets in.
    for (const char *table : {"holidays", "inters", "cat_types"})
        QVERIFY2((TestDb::scalar(db, QStringLiteral("SELECT COUNT(*) FROM `%1`").arg(QLatin1String(table))) > 0) == seeded, table);
}

// The rows differ in the stored port: the private server's own, or one where nothing listens.
void TstWizard::serverSearch_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::newRow("found, database created") << true;
    QTest::newRow("nothing answers") << false;
}

// The search tries the stored connection (and the integrated server here); a server without the
// database is saved, and the database is created on the administrator's word.
void TstWizard::serverSearch()
{
    QFETCH(bool, reachable);
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    // The search also tries this computer's port 3366. A server answering there would be found in
    // the second row too, so that row is skipped. For the first row the condition ends at
    // reachable and does not wait.
    QTcpSocket local;
    local.connectToHost(QHostAddress::LocalHost, 3366);
    if (!reachable && local.waitForConnected(1000))
        QSKIP("a server listens on this computer's default port");
    // Port 0 lets the system choose a free port. The listener is destroyed at the end of the
    // block, so a connection to the noted port should be refused at once.
    quint16 closed;
    {
        QTcpServer s;
        QVERIFY(s.listen(QHostAddress::LocalHost, 0));
        closed = s.serverPort();
    }
    // Services that are installed and running, so the server check passes without installing
    // anything and the wizard goes on to the search.
    StubServices services;
    ServiceControl::setInstance(&services);
    RecordingUiServices answers;
    // The process id keeps test runs at the same time from creating and dropping each other's
    // database.
    const QString name = QStringLiteral("wizard_new_%1").arg(QCoreApplication::applicationPid());
    QTemporaryDir dir;
    const QString iniPath = dir.filePath(QStringLiteral("tarvo.ini"));
    {
        // The block makes QSettings write the file before the wizard is constructed with it.
        QSettings ini(iniPath, QSettings::IniFormat);
        ini.setValue(QStringLiteral("DB/host"), QStringLiteral("127.0.0.1"));
        ini.setValue(QStringLiteral("DB/port"), reachable ? server.port : closed);
        ini.setValue(QStringLiteral("DB/user"), server.user);
        ini.setValue(QStringLiteral("DB/pass"), server.password);
        ini.setValue(QStringLiteral("DB/dbName"), name);
    }
    DialogWizard wizard(iniPath);
    Ui::DialogWizard *ui = wizard.form();
    // After the language the server is checked; it runs here, so the search follows.
    emit ui->comboLng->activated(1);
    ui->butUseLng->click();
    // Reset right after the clicks and before the first check, because a failing check returns and
    // services is a local object.
    ServiceControl::setInstance(nullptr);
    QVERIFY(ui->label_server->property("ok").toBool());
    QCOMPARE(ui->stack->currentIndex(), int(DialogWizard::PageNoServer));
    // The server counts as found even though its database does not exist yet; that is shown by a
    // separate mark, label_find_conf.
    QCOMPARE(ui->label_find_server->property("ok").toBool(), reachable);
    if (!reachable) {
        QCOMPARE(ui->labFind->text(), QStringLiteral("Server sa v lokálnej sieti nenašiel."));
        QVERIFY(!ui->butDone->isEnabled());
        return;
    }
    QVERIFY(!ui->label_find_conf->property("ok").toBool());   // no database yet
    QCOMPARE(ui->editPort->text(), QString::number(server.port));
    ui->butSave->click();   // the empty password field keeps the stored one
    // No answer is queued in this test, so the creation goes by what answers replies of its own
    // accord.
    QCOMPARE(answers.messages.last().text,
             QStringLiteral("Databáza '%1' nie je inicializovaná. Vytvoriť novú databázu?").arg(name));
    QCOMPARE(ui->stack->currentIndex(), int(DialogWizard::PageDone));
    QVERIFY(ui->butDone->isEnabled());
    {
        // Opened without a database name, so the query names the database itself and the same
        // connection can drop it afterwards.
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("check"));
        check.setHostName(QStringLiteral("127.0.0.1"));
        check.setPort(server.port);
        check.setUserName(server.user);
        check.setPassword(server.password);
        QVERIFY(check.open());
        QSqlQuery q(check);
        QVERIFY(q.exec(QStringLiteral("SELECT value FROM `%1`.vars WHERE name = 'ver_db'").arg(name)) && q.next());
        QVERIFY(!q.value(0).toString().isEmpty());
        // The name did not come from TARVO_TEST_DATABASE, so the test has to remove the database
        // itself.
        QVERIFY(q.exec(QStringLiteral("DROP DATABASE `%1`").arg(name)));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

// The number goes into the answer's "err" field: 0 brings a connection, 401 a refusal.
void TstWizard::accountLogin_data()
{
    QTest::addColumn<int>("err");
    QTest::newRow("connection given and saved") << 0;
    QTest::newRow("refused") << 401;
}

// The account service gives the hosted database's connection: it is tested and saved, and the
// wizard ends; a refused login says so and lets the administrator try again.
void TstWizard::accountLogin()
{
    QFETCH(int, err);
    TARVO_TEST_DATABASE(db, "wizard_acc");
    QString error;
    // The hosted database gets its tables beforehand, so the wizard finds it ready and can go
    // straight to its last page.
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    TestHttpServer http;
    QVERIFY(http.enableTls(m_certs.serverCert, m_certs.serverKey));
    // The password travels encoded inside the JSON, and the check of DB/pass below expects it
    // decoded. The port is a number, the other connection values are text.
    const QJsonObject connection{{QStringLiteral("host"), QStringLiteral("127.0.0.1")},
                                 {QStringLiteral("port"), server.port},
                                 {QStringLiteral("name"), db.databaseName()},
                                 {QStringLiteral("user"), server.user},
                                 {QStringLiteral("pass"), QString::fromLatin1(toUrlSafeBase64(server.password.toLatin1()))},
                                 {QStringLiteral("created"), true},
                                 {QStringLiteral("login"), QStringLiteral("jan")}};
    // The refusal too comes with HTTP status 200. The wizard has to read "err" from the body, as
    // the status would look like a success.
    const QJsonObject answer = err ? QJsonObject{{QStringLiteral("err"), err}, {QStringLiteral("res"), QStringLiteral("zlé heslo")}}
                                   : QJsonObject{{QStringLiteral("err"), 0}, {QStringLiteral("res"), connection}};
    // The whole JSON is encoded once more with toUrlSafeBase64(), so a password is encoded twice
    // on its way to the wizard.
    http.setReply(QStringLiteral("/accdb.php"), 200, toUrlSafeBase64(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
    QTemporaryDir dir;
    const QString iniPath = dir.filePath(QStringLiteral("tarvo.ini"));
    {
        QSettings ini(iniPath, QSettings::IniFormat);
        ini.setValue(QStringLiteral("ostrel/host"), QStringLiteral("127.0.0.1"));
        // The test server chooses its port while running, so the port has to come from the
        // settings. The reply waits at /accdb.php, where the login has to ask although the stored
        // path is /info.
        ini.setValue(QStringLiteral("ostrel/port"), http.port());
        ini.setValue(QStringLiteral("ostrel/path"), QStringLiteral("/info"));
    }
    RecordingUiServices answers;
    DialogWizard wizard(iniPath);
    Ui::DialogWizard *ui = wizard.form();
    ui->butGoToAccount->click();
    ui->editAccountEmail->setText(QStringLiteral("jan@firma.sk"));
    ui->editAccountPassword->setText(QStringLiteral("tajne-heslo"));
    ui->butLogin->click();
    // Checked straight after the click: the answer cannot be handled before the event loop runs,
    // so the button is still blocked against a second request.
    QVERIFY(!ui->butLogin->isEnabled());
    if (err) {
        // Runs the event loop until the message has come, for at most 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!answers.messages.isEmpty(), 20000);
        QCOMPARE(answers.messages.last().text, QStringLiteral("Chyba autorizácie - skontrolujte zadané údaje!"));
        QVERIFY(ui->butLogin->isEnabled());
        QCOMPARE(ui->stack->currentIndex(), int(DialogWizard::PageAccount));
        // A refused login leaves no connection behind, so a later start does not find half of one.
        QVERIFY(!QSettings(iniPath, QSettings::IniFormat).contains(QStringLiteral("DB/host")));
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(ui->stack->currentIndex(), int(DialogWizard::PageDone), 20000);
    // The header holds the e-mail address and the password, encoded separately and joined by an
    // underscore.
    QCOMPARE(http.requests.last().headers.value("authorization"),
             "ZELACC " + toUrlSafeBase64("jan@firma.sk") + "_" + toUrlSafeBase64("tajne-heslo"));
    QSettings ini(iniPath, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("DB/port")).toInt(), server.port);
    QCOMPARE(ini.value(QStringLiteral("DB/dbName")).toString(), db.databaseName());
    QCOMPARE(ini.value(QStringLiteral("DB/pass")).toString(), server.password);
    QCOMPARE(QFileInfo(iniPath).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

// The second script either adds a row to the first script's table or names a table that does not
// exist. The first script is the same in both rows, so its result can be expected in both.
void TstWizard::updatePage_data()
{
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<bool>("success");
    QTest::newRow("both applied") << QByteArray("INSERT INTO upd_one (v) VALUES (2);\n") << true;
    QTest::newRow("second fails") << QByteArray("INSERT INTO no_such_table (v) VALUES (2);\n") << false;
}

// Two scripts applied in order after a backup; a failing second script keeps the first and the
// page shows the error and where the backup is; the service is stopped and started again.
void TstWizard::updatePage()
{
    QFETCH(QByteArray, second);
    QFETCH(bool, success);
    TARVO_TEST_DATABASE(db, "wizard_upd");
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    TestHttpServer http;
    QVERIFY(http.enableTls(m_certs.serverCert, m_certs.serverKey));
    // Two statements in one file, the second needing the table of the first: the script must be
    // split and run in order.
    const QByteArray first("CREATE TABLE upd_one (v INT);\nINSERT INTO upd_one (v) VALUES (1);\n");
    const QString base = QStringLiteral("https://127.0.0.1:%1").arg(http.port());
    QJsonArray list;
    int i = 0;
    for (const QByteArray &script : {first, second}) {
        // The counter is raised here and then used for the rest of the entry: the first script
        // gets /files/1.sql, 22.1.1 and vid 1, the second /files/2.sql, 22.1.2 and vid 2.
        const QString path = QStringLiteral("/files/%1.sql").arg(++i);
        http.setReply(path, 200, script);
        // Size and digest are computed from the very bytes that are served, so both entries pass
        // the download checks.
        list.append(QJsonObject{{QStringLiteral("url"), base + path},
                                {QStringLiteral("ver"), QStringLiteral("22.1.%1").arg(i)},
                                {QStringLiteral("vid"), i},
                                {QStringLiteral("size"), script.size()},
                                {QStringLiteral("sha256"),
                                 QString::fromLatin1(QCryptographicHash::hash(script, QCryptographicHash::Sha256).toHex())}});
    }
    // The path ends in the installed and the wanted version joined by a colon. It has to agree
    // with pelkoBaseUrl and setUpdateVersions() below, or the request finds no reply.
    http.setReply(QStringLiteral("/v1/ups/tarvodb/22.1.0:22.1.2"), 200,
                  QJsonDocument(QJsonObject{{QStringLiteral("data"), list}}).toJson());

    StubServices services;
    ServiceControl::setInstance(&services);
    // The backup goes to the installation's backup folder, as the settings name it.
    QTemporaryDir backups;
    QSqlQuery vars(db);
    // The value column is a BLOB, so the path is bound as UTF-8 bytes.
    QVERIFY(vars.exec(QStringLiteral("CREATE TABLE vars (name VARCHAR(64) NOT NULL PRIMARY KEY, value BLOB NULL)")));
    QVERIFY(vars.prepare(QStringLiteral("INSERT INTO vars (name, value) VALUES ('maintenance.backup.path', ?)")));
    vars.addBindValue(backups.path().toUtf8());
    QVERIFY(vars.exec());
    DialogWizard wizard(m_dir.filePath(QStringLiteral("upd.ini")));
    // Besides the open connection the wizard gets the password and the socket.
    wizard.setDatabase(db, server.password, server.socket);
    wizard.updateRun()->pelkoBaseUrl = base + QStringLiteral("/v1");
    wizard.setUpdateVersions(QStringLiteral("22.1.0"), QStringLiteral("22.1.2"));
    wizard.showUpdatePage();
    wizard.resize(775, 509);
    wizard.show();
    // Attached before the click, so that finished() cannot be missed.
    QSignalSpy done(wizard.updateRun(), &WizardUpdate::finished);
    wizard.form()->butUpdNext->click();
    QVERIFY(done.wait(120000));
    ServiceControl::setInstance(nullptr);
    Ui::DialogWizard *ui = wizard.form();
    QCOMPARE(done.at(0).at(0).toBool(), success);
    // One stop and one start in this order, in the failing row too: an error in a script must not
    // leave the service down.
    QCOMPARE(services.calls, QStringList({QStringLiteral("stop Virto"), QStringLiteral("start Virto")}));
    QVERIFY(services.stopped.isEmpty());

    QSqlQuery q(db);
    // Sorted within the query, so the text is the same whatever order the rows are read in: "1,2"
    // when both scripts ran, "1" when the second failed.
    QVERIFY(q.exec(QStringLiteral("SELECT GROUP_CONCAT(v ORDER BY v) FROM upd_one")) && q.next());
    QCOMPARE(q.value(0).toString(), success ? QStringLiteral("1,2") : QStringLiteral("1"));

    const QString backup = wizard.updateRun()->backupFile();
    QVERIFY(QFileInfo(backup).isFile());
    QVERIFY(backup.startsWith(backups.path()));
    // A name still ending in .part would mean that the backup was not finished.
    QVERIFY(!QFileInfo(backup).fileName().endsWith(QLatin1String(".part")));
    // The place of the backup is shown on the update page and on the last page, after a success as
    // well as after a failure.
    QVERIFY(ui->labUpdate->text().contains(backup));
    QVERIFY(ui->label_done->text().contains(backup));
    // The downloads went to a temporary folder that is gone now, never beside the program.
    QCOMPARE(QDir(QDir::tempPath()).entryList({QStringLiteral("tarvo-dbupdate-*")}, QDir::Dirs).size(), 0);
    if (success) {
        QCOMPARE(ui->stack->currentIndex(), int(DialogWizard::PageDone));
        QVERIFY(ui->butDone->isEnabled());
    } else {
        // The wizard stays on the update page, where the error and butUpdIgnore can be seen.
        QCOMPARE(ui->stack->currentIndex(), int(DialogWizard::PageUpdate));
        QVERIFY(ui->labUpdate->text().contains(QLatin1String("no_such_table")));
        // An unset property would also read as false, so isValid() makes sure that step 6 was
        // really marked as failed.
        QVERIFY(ui->label_upd6->property("ok").isValid() && !ui->label_upd6->property("ok").toBool());
        // Step 7 is marked good although step 6 failed, so the run went on to it after the error.
        QVERIFY(ui->label_upd7->property("ok").toBool());
        QVERIFY(!ui->butUpdIgnore->isHidden());
        // A picture of the failed page is saved only when this variable names a folder; a usual
        // run writes none.
        const QString shot = qEnvironmentVariable("TARVO_SCREENSHOT_DIR");
        if (!shot.isEmpty())
            QVERIFY(wizard.grab().save(shot + QStringLiteral("/wizard-update.png")));
    }
}

// A list whose entry carries no digest: the script is neither fetched nor run, and the run stops
// before the service is stopped or a backup is made.
void TstWizard::updateListWithoutDigest()
{
    // The database holds no tables, so the presence of upd_one at the end can come from the script
    // alone.
    TARVO_TEST_DATABASE(db, "wizard_nodigest");
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    TestHttpServer http;
    QVERIFY(http.enableTls(m_certs.serverCert, m_certs.serverKey));
    const QByteArray script("CREATE TABLE upd_one (v INT);\n");
    const QString base = QStringLiteral("https://127.0.0.1:%1").arg(http.port());
    // The script is served all the same, so that a download would succeed and be noticed in the
    // list of requests.
    http.setReply(QStringLiteral("/files/1.sql"), 200, script);
    // Address, version, id and size are given as in updatePage(); sha256 is the one field left
    // out.
    const QJsonArray list{QJsonObject{{QStringLiteral("url"), base + QStringLiteral("/files/1.sql")},
                                      {QStringLiteral("ver"), QStringLiteral("22.1.1")},
                                      {QStringLiteral("vid"), 1},
                                      {QStringLiteral("size"), script.size()}}};
    http.setReply(QStringLiteral("/v1/ups/tarvodb/22.1.0:22.1.1"), 200,
                  QJsonDocument(QJsonObject{{QStringLiteral("data"), list}}).toJson());
    StubServices services;
    ServiceControl::setInstance(&services);
    QTemporaryDir backups;
    DialogWizard wizard(m_dir.filePath(QStringLiteral("nodigest.ini")));
    wizard.setDatabase(db, server.password, server.socket);
    // Set directly, because this database has no vars table that could name the folder. The check
    // for an empty folder below needs to know where a backup would go.
    wizard.updateRun()->backupFolder = backups.path();
    wizard.updateRun()->pelkoBaseUrl = base + QStringLiteral("/v1");
    wizard.setUpdateVersions(QStringLiteral("22.1.0"), QStringLiteral("22.1.1"));
    wizard.showUpdatePage();
    QSignalSpy done(wizard.updateRun(), &WizardUpdate::finished);
    wizard.form()->butUpdNext->click();
    QVERIFY(done.wait(60000));
    ServiceControl::setInstance(nullptr);
    // The run reports failure, and its text names the version concerned, so the administrator
    // knows which entry of the list stopped it.
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QVERIFY2(done.at(0).at(1).toString().startsWith(QStringLiteral("Aktualizácia '22.1.1' nemá v zozname kontrolný súčet")),
             qPrintable(done.at(0).at(1).toString()));
    // The request for the list itself is expected; what must be absent is a request below /files/.
    for (const auto &request : std::as_const(http.requests))
        QVERIFY(!request.url.path().startsWith(QLatin1String("/files/")));
    // No stop and no start: the refusal comes before the service is touched, so there is nothing
    // to bring back.
    QVERIFY(services.calls.isEmpty());
    QVERIFY(QDir(backups.path()).isEmpty());
    QSqlQuery q(db);
    // SHOW TABLES succeeds without a match too, so success of the query and absence of a row are
    // checked separately.
    QVERIFY(q.exec(QStringLiteral("SHOW TABLES LIKE 'upd_one'")));
    QVERIFY(!q.next());
}

// The test class is declared in this source file, so its moc output has to be included below;
// without it the meta-object and the test slots would be missing.
QTEST_MAIN(TstWizard)
#include "tst_wizard.moc"
