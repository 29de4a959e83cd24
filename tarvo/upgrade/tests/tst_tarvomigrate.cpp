/*
 * Checks the upgrade plan by building old and new installations in temporary folders, running
 * TarvoMigrate on them and comparing files, progress signals, service requests and database rows.
 * A settings file named through PlatformSettings stands for the registry, and one table of fake
 * services, shared by the whole run and emptied after each function, takes the place of the
 * machine's services. The databases are real: the new one lives on the server that TestDb
 * describes in m_server, the older one on a server started by a script. m_server has to be filled
 * before the settings files are written or the old server is started, because both take their
 * credentials from it. Expected texts are Slovak unless a translator is installed.
 */
#include "migratepostprocess.h"
#include "platformsettings.h"
#include "schemasetup.h"
#include "dbhelper.h"
#include "serverprograms.h"
#include "nginxgateway.h"
#include "servicecontrol.h"
#include "tarvodbmigrator.h"
#include "tarvomigrate.h"
#include "testdatabase.h"
#include "uiservices.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Services of the machine as a table; records what the plan asks.
class FakeServices : public ServiceControl
{
public:
    // Filled by position in braces, as in {true, path}, so the order of the two fields matters to
    // the cases that insert services.
    struct Service
    {
        bool running = false;
        QString exe;
    };
    // Cases put their starting services in here directly. That leaves no trace in calls, so calls
    // holds just what was asked through the ServiceControl interface.
    QMap<QString, Service> services;
    // One entry for each changing request, in order: the verb and the service name, and for an
    // installation also the program and its arguments, as in "install Virto /x/bin/Virto -e".
    // Queries such as isRunning() are not recorded.
    QStringList calls;
    // When false, start() still records the request but answers false and leaves the service
    // stopped; cleanup() sets it back to true.
    bool startWorks = true;

    bool isAvailable(QString *) const override { return true; }
    bool isInstalled(const QString &name) override { return services.contains(name); }
    // value() gives a default Service for an unknown name, so such a service counts as not running
    // and has an empty path, and asking does not add it to the table.
    bool isRunning(const QString &name) override { return services.value(name).running; }
    QString executablePath(const QString &name) override { return services.value(name).exe; }
    bool install(const Definition &d, QString *) override
    {
        // The separator is added even when there are no arguments; an expected entry for such a
        // service would have to end in a space.
        calls << QStringLiteral("install ") + d.name + QLatin1Char(' ') + d.program + QLatin1Char(' ')
                     + d.arguments.join(QLatin1Char(' '));
        // A new service starts out stopped, so a case that later finds it running has proved that
        // start() was called. Inserting over an existing name replaces its program and its running
        // state.
        services.insert(d.name, Service{false, d.program});
        return true;
    }
    bool uninstall(const QString &name, QString *) override
    {
        // Succeeds for unknown names too; the record is what tells a case that removal was
        // requested.
        calls << QStringLiteral("uninstall ") + name;
        services.remove(name);
        return true;
    }
    bool start(const QString &name, QString *) override
    {
        calls << QStringLiteral("start ") + name;
        // The name is checked first because operator[] below would otherwise create a service that
        // was never installed. The request is already recorded at this point, so failed starts
        // show up in calls as well.
        if (!services.contains(name) || !startWorks)
            return false;
        services[name].running = true;
        return true;
    }
    bool stop(const QString &name, QString *) override
    {
        calls << QStringLiteral("stop ") + name;
        // Same guard as in start(): stopping an unknown service must not add it to the table.
        if (services.contains(name))
            services[name].running = false;
        return true;
    }
};

// QSettings takes '/' as the separator of groups, so a path used as a key would be split into
// nested groups. With '|' it stays one key: "/tmp/a/Tarvo" becomes "|tmp|a|Tarvo" and is stored
// directly under "versions/" or "dataDirs/".
QString key(const QString &path)
{
    QString k = path;
    return k.replace(QLatin1Char('/'), QLatin1Char('|'));
}

// Creates the folder, then a shell script that ends with success, and adds the owner's execute
// right. An existing file is overwritten. A failed QVERIFY returns from this helper only; the
// failure is recorded, but the calling function goes on.
void touchExecutable(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// Returns the first column of the first row, or -1 when the query fails or gives no row. The -1
// keeps an error apart from a real count of 0, so a check for 0 rows fails if the table is missing
// or the connection is closed.
int count(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// values and texts run in parallel, one entry per signal; errors repeats those texts that were
// sent with the error flag.
struct Progress
{
    QList<int> values;
    QStringList texts;
    QStringList errors;
};

// The upgrade leaves the schema at the level it found (the first version on a new server);
// the start-up check that follows applies the rest, as the program does.
void applyRemainingAsStartUpDoes(QSqlDatabase &db, int expectedPending)
{
    // Checked before anything is applied, since this number shows at which level the upgrade left
    // the schema. After applying, both an upgrade that went too far and one that stopped short
    // would end at 0.
    QCOMPARE(TarvoDbMigrator::pendingMigrationCount(db), expectedPending);
    QString error;
    QVERIFY2(SchemaSetup::applyPendingMigrations(db, nullptr, &error), qPrintable(error));
    QCOMPARE(TarvoDbMigrator::pendingMigrationCount(db), 0);
}

// The lambda keeps the bare pointer and has no receiver object, so the connection lasts as long as
// m, and p has to exist for as long as m can still emit.
void record(TarvoMigrate &m, Progress *p)
{
    QObject::connect(&m, &TarvoMigrate::migrateProgress, [p](int v, const QString &t, bool e) {
        p->values << v;
        p->texts << t;
        if (e)
            p->errors << t;
    });
}

} // namespace

// The service's installation starts its gateway (Debian's nginx) in the data folder; it ends
// with the test.
struct GatewayGuard
{
    QString data;
    // Runs on an early return from a failed check too. The guard is declared after the temporary
    // folder, so it is destroyed first and the gateway is stopped while its folder still exists.
    // The wait is skipped when the stop request was not accepted.
    ~GatewayGuard()
    {
        const NginxGateway gateway(data + QStringLiteral("/gateway"));
        if (gateway.stop(true))
            gateway.waitStopped(10000);
    }
};

class TstTarvoMigrate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void detection_data();
    void detection();
    void settingsAndGatewayFiles();
    void progressInProgramLanguage_data();
    void progressInProgramLanguage();
    void versionsCompatibility_data();
    void versionsCompatibility();
    void newServerFromNothing();
    void olderInstallationMovedAndMigrated();
    void failedTransferKeepsOldInstallation();
    void foreignServerOnTheTemporaryPort();
    void triggersGoBackAfterTheImport_data();
    void triggersGoBackAfterTheImport();

private:
    bool startOldServer(const QString &dir, const QString &dbName, QSqlDatabase *oldDb, quint16 port = 0);
    void stopOldServer(const QString &dir);
    void writeTarvoIni(const QString &dataDir, const QString &dbName);

    // Host settings and credentials of the database server. The database cases fill it with
    // TestDb::server() before calling writeTarvoIni() or startOldServer(), which read the port,
    // user and password from it.
    TestDb::Server m_server;
    // Registered by address in initTestCase(), so it has to live for the whole run; as a member of
    // the test object it does.
    FakeServices m_services;
    QTemporaryDir m_root;
};

void TstTarvoMigrate::initTestCase()
{
    // The plan's waits are counted in seconds of this length, so 0 takes the real delay out of
    // them. The pauses between postprocessing tasks have their own setting below.
    TarvoMigrate::setSecondLength(0);
    MigratePostprocessorBase::setPauseMilliseconds(0);
    ServiceControl::setInstance(&m_services);
    QVERIFY(m_root.isValid());
}

// Qt Test calls this after each function and each data row, also after a failed one. The services
// would otherwise carry over into the next case, and so would the path of a settings file whose
// temporary folder is already gone.
void TstTarvoMigrate::cleanup()
{
    m_services.services.clear();
    m_services.calls.clear();
    m_services.startWorks = true;
    PlatformSettings::setFile(QString());
}

// Used for the old and the new installation alike, so both files name the same server, database
// and credentials. The old server is told apart by its port alone, which the plan derives with
// temporaryPort(). The values are on disk when the function returns, because the QSettings object
// writes them at the latest when it is destroyed.
void TstTarvoMigrate::writeTarvoIni(const QString &dataDir, const QString &dbName)
{
    QDir().mkpath(dataDir);
    QSettings ini(dataDir + QStringLiteral("/tarvo.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("DB/host"), QStringLiteral("127.0.0.1"));
    ini.setValue(QStringLiteral("DB/port"), m_server.port);
    ini.setValue(QStringLiteral("DB/dbName"), dbName);
    ini.setValue(QStringLiteral("DB/user"), m_server.user);
    ini.setValue(QStringLiteral("DB/pass"), m_server.password);
}

// Registry cases: the newest older installation (by numeric version) whose program exists.
void TstTarvoMigrate::detection_data()
{
    QTest::addColumn<QStringList>("entries");      // "version=program folder name"
    QTest::addColumn<QStringList>("missing");      // program folders without a program
    QTest::addColumn<bool>("server");
    QTest::addColumn<QString>("expectedVersion");  // empty: none found
    QTest::addColumn<bool>("available");
    QTest::addColumn<int>("steps");

    QTest::newRow("nothing registered") << QStringList() << QStringList() << false << "" << false << 0;
    // The program exists and lies in a folder other than the one m runs from, yet nothing may be
    // offered: being registered and present is not enough.
    QTest::newRow("only the running program") << QStringList{"2.0.382.0=other"} << QStringList() << false << ""
                                              << false << 0;
    // Compared as text, "1.9" would win over "1.10" because '9' sorts after '1'; compared part by
    // part, 10 is greater than 9.
    QTest::newRow("numeric order 1.10 over 1.9") << QStringList{"1.9.0.0=a", "1.10.0.0=b"} << QStringList() << false
                                                  << "1.10.0.0" << true << 1;
    // Folder b is registered and has its data folder and settings file, but no program, so the
    // choice falls back to the lower version in a.
    QTest::newRow("missing program passed over") << QStringList{"1.9.0.0=a", "1.10.0.0=b"} << QStringList{"b"}
                                                 << false << "1.9.0.0" << true << 1;
    // 15 is the one settings step plus the 14 of serverSteps.
    QTest::newRow("server with old database server") << QStringList{"2.0.100.0=a"} << QStringList() << true
                                                     << "2.0.100.0" << true << 15;
    QTest::newRow("old layout keeps data beside program") << QStringList{"1.1.5.10=flat"} << QStringList() << false
                                                          << "1.1.5.10" << true << 1;
}

void TstTarvoMigrate::detection()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, missing);
    QFETCH(bool, server);
    QFETCH(QString, expectedVersion);
    QFETCH(bool, available);
    QFETCH(int, steps);

    QTemporaryDir dir;
    const QString settingsFile = dir.filePath(QStringLiteral("platform.ini"));
    PlatformSettings::setFile(settingsFile);
    QSettings reg(settingsFile, QSettings::IniFormat);
    const QString newData = dir.filePath(QStringLiteral("newdata"));
    QDir().mkpath(newData);
    for (const QString &e : std::as_const(entries)) {
        const QString version = e.section(QLatin1Char('='), 0, 0);
        const QString folder = dir.filePath(e.section(QLatin1Char('='), 1));
        const QString exe = folder + QStringLiteral("/Tarvo");
        if (!missing.contains(e.section(QLatin1Char('='), 1)))
            touchExecutable(exe);
        // The folder named flat is its own data folder, which the last check of this function
        // looks for; the others get a separate one with the suffix "-data".
        const QString data = folder == dir.filePath(QStringLiteral("flat")) ? folder : folder + QStringLiteral("-data");
        // Created in every row, including those that are no server installation. Such rows still
        // expect a single step, so an old database server on disk does not by itself add the
        // server steps.
        QDir().mkpath(data + QStringLiteral("/server/mysql"));
        QFile ini(data + QStringLiteral("/tarvo.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        reg.setValue(QStringLiteral("versions/") + key(exe), version);
        reg.setValue(QStringLiteral("dataDirs/") + key(folder), data);
    }
    // reg stays open while m reads the settings, so the entries are written out here instead of at
    // the end of the function.
    reg.sync();

    TarvoMigrate m(dir.filePath(QStringLiteral("new/Tarvo")), newData, server);
    QCOMPARE(m.migrateAvailable(), available);
    QCOMPARE(m.steps(), steps);
    // With no installation expected there is no version to compare; the answer and the step count
    // cover those rows.
    if (!expectedVersion.isEmpty())
        QCOMPARE(m.oldVersion(), expectedVersion);
    if (expectedVersion == QLatin1String("1.1.5.10"))
        QCOMPARE(m.oldDataDirectory(), dir.filePath(QStringLiteral("flat")));
}

// Settings files are copied only where missing; gateway files of the old layout move to the
// new gateway folder.
void TstTarvoMigrate::settingsAndGatewayFiles()
{
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old"));
    const QString data = dir.filePath(QStringLiteral("new"));
    touchExecutable(old + QStringLiteral("/Tarvo"));
    QDir().mkpath(old + QStringLiteral("/server/nginx/conf"));
    QDir().mkpath(data + QStringLiteral("/gateway/conf"));
    // The folders have to exist already, since opening a file does not create them. The file is
    // closed when the lambda returns, so its content is complete before the plan reads it.
    auto write = [](const QString &path, const QByteArray &text) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(old + QStringLiteral("/tarvo.ini"), "old tarvo");
    write(old + QStringLiteral("/virto.ini"), "old virto");
    // Both sides get a tarvo.ini and a virto.conf, while virto.ini and listen.conf exist in the
    // old installation only. Each kind of file is thus checked once for being copied and once for
    // being left alone.
    write(data + QStringLiteral("/tarvo.ini"), "new tarvo");
    write(old + QStringLiteral("/server/nginx/conf/listen.conf"), "old listen");
    write(old + QStringLiteral("/server/nginx/conf/virto.conf"), "old virto.conf");
    write(data + QStringLiteral("/gateway/conf/virto.conf"), "new virto.conf");
    const QString settingsFile = dir.filePath(QStringLiteral("platform.ini"));
    PlatformSettings::setFile(settingsFile);
    {
        QSettings reg(settingsFile, QSettings::IniFormat);
        // Here the old installation is registered with a plain Path and Version and no data
        // folder, so its settings files have to be found beside the program. The inner block ends
        // the life of reg and so writes the entries before migrateAvailable() reads them.
        reg.setValue(QStringLiteral("Path"), old + QStringLiteral("/Tarvo"));
        reg.setValue(QStringLiteral("Version"), QStringLiteral("1.1.4.0"));
    }
    TarvoMigrate m(dir.filePath(QStringLiteral("prog/Tarvo")), data, false);
    QVERIFY(m.migrateAvailable());
    QCOMPARE(m.steps(), 1);
    Progress p;
    record(m, &p);
    QVERIFY(m.doMigrate());
    // Two signals, one for the settings step and one for the closing message, both at 1, which is
    // also the maximum given by steps().
    QCOMPARE(p.values, (QList<int>{1, 1}));
    QCOMPARE(p.texts.last(), QStringLiteral("všetko je hotové"));
    // A file that cannot be opened reads as empty, so a missing copy shows up as a failed
    // comparison with the expected text.
    auto read = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QCOMPARE(read(data + QStringLiteral("/tarvo.ini")), QByteArray("new tarvo"));
    QCOMPARE(read(data + QStringLiteral("/virto.ini")), QByteArray("old virto"));
    // Called directly because this is no server installation and its plan counts only the settings
    // step; the gateway files are checked whether or not the plan has touched them.
    m.doMigrateNginx();
    QCOMPARE(read(data + QStringLiteral("/gateway/conf/listen.conf")), QByteArray("old listen"));
    QCOMPARE(read(data + QStringLiteral("/gateway/conf/virto.conf")), QByteArray("new virto.conf"));
}

// The progress texts come in the program's language, through the program's translations.
void TstTarvoMigrate::progressInProgramLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("sk") << "sk" << QStringList{QStringLiteral("obnovujem nastavenia"), QStringLiteral("všetko je hotové")};
    QTest::newRow("en") << "en" << QStringList{QStringLiteral("restoring the settings"), QStringLiteral("all done")};
    QTest::newRow("de") << "de"
                        << QStringList{QStringLiteral("Einstellungen werden wiederhergestellt"), QStringLiteral("alles erledigt")};
}

void TstTarvoMigrate::progressInProgramLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    QTranslator translator;
    // TARVO_QM_DIR has to name the folder with the translation files; if the language cannot be
    // loaded, the row fails here and does not go on to compare untranslated texts.
    QVERIFY(translator.load(QStringLiteral("tarvo_") + language, qEnvironmentVariable("TARVO_QM_DIR")));
    QCoreApplication::installTranslator(&translator);
    // The translator applies to the whole application, and other cases compare the Slovak texts,
    // so it is taken out even when a failed check returns early.
    const auto uninstall = qScopeGuard([&translator]() { QCoreApplication::removeTranslator(&translator); });
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old"));
    touchExecutable(old + QStringLiteral("/Tarvo"));
    QFile ini(old + QStringLiteral("/tarvo.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.close();
    const QString settingsFile = dir.filePath(QStringLiteral("platform.ini"));
    PlatformSettings::setFile(settingsFile);
    {
        QSettings reg(settingsFile, QSettings::IniFormat);
        reg.setValue(QStringLiteral("Path"), old + QStringLiteral("/Tarvo"));
        reg.setValue(QStringLiteral("Version"), QStringLiteral("1.1.4.0"));
    }
    TarvoMigrate m(dir.filePath(QStringLiteral("prog/Tarvo")), dir.filePath(QStringLiteral("new")), false);
    QVERIFY(m.migrateAvailable());
    Progress p;
    record(m, &p);
    QVERIFY(m.doMigrate());
    // The whole list is compared, so an extra, missing or reordered message fails the row as well
    // as a wrong translation.
    QCOMPARE(p.texts, texts);
}

void TstTarvoMigrate::versionsCompatibility_data()
{
    QTest::addColumn<QString>("oldVersion");
    QTest::addColumn<QString>("newVersion");
    QTest::addColumn<bool>("compatible");
    // Equal versions are the one accepted pair here. A last part lower by one, an empty old
    // version and an old version above the new one are all refused.
    QTest::newRow("same") << "22.03.21" << "22.03.21" << true;
    QTest::newRow("older than minimum") << "22.03.20" << "22.03.21" << false;
    QTest::newRow("no version") << "" << "22.03.21" << false;
    QTest::newRow("old newer") << "23.01.01" << "22.03.21" << false;
}

void TstTarvoMigrate::versionsCompatibility()
{
    QFETCH(QString, oldVersion);
    QFETCH(QString, newVersion);
    QFETCH(bool, compatible);
    QCOMPARE(TarvoMigrate::compatibleVersions4migrate(oldVersion, newVersion), compatible);
    // 3366 + 50000 = 53366 is still a valid port. The next value passes the limit and wraps
    // around: 20000 + 50000 = 70000, and 70000 - 65536 = 4464.
    QCOMPARE(TarvoMigrate::temporaryPort(3366), quint16(53366));
    QCOMPARE(TarvoMigrate::temporaryPort(20000), quint16(4464));
}

// A server installation without an older one: the database is created with the current
// schema and the default data, and the background service is installed through the layer.
void TstTarvoMigrate::newServerFromNothing()
{
    TARVO_TEST_DATABASE(db, "upgrade_new");
    QVERIFY(TestDb::server(&m_server));
    const QString dbName = TestDb::databaseName(QStringLiteral("upgrade_new"));
    {
        QSqlQuery q(db);
        // The test macro has already created the database. It is dropped again so that the plan
        // has to create it, which the progress texts below confirm.
        QVERIFY(q.exec(QStringLiteral("DROP DATABASE `%1`").arg(dbName)));
    }
    QTemporaryDir dir;
    PlatformSettings::setFile(dir.filePath(QStringLiteral("platform.ini")));
    const QString data = dir.filePath(QStringLiteral("data"));
    const GatewayGuard gateway{data};
    writeTarvoIni(data, dbName);
    const QString program = dir.filePath(QStringLiteral("bin/Tarvo"));
    touchExecutable(program);
    touchExecutable(dir.filePath(QStringLiteral("bin/Virto")));
    // The database service is listed as running, standing for the test server that really answers.
    // The plan must leave it alone, hence the check below that no stop was requested.
    m_services.services.insert(QStringLiteral("TARVODB"), {true, QStringLiteral("/usr/sbin/mariadbd")});

    TarvoMigrate m(program, data, true);
    // No older installation is found and the step count is 0, but for a server installation
    // doMigrate() still has to set up the server. That is also why the last progress value is 0.
    QVERIFY(!m.migrateAvailable());
    QCOMPARE(m.steps(), 0);
    Progress p;
    record(m, &p);
    QVERIFY(m.doMigrate());
    QVERIFY2(p.errors.isEmpty(), qPrintable(p.errors.join(QLatin1Char('\n'))));
    QVERIFY(p.texts.contains(QStringLiteral("Vytváram databázu")));
    QVERIFY(p.texts.contains(QStringLiteral("Vytváram štruktúru tabuliek")));
    QCOMPARE(p.values.last(), 0);
    QCOMPARE(p.texts.last(), QStringLiteral("všetko je hotové"));

    QSqlDatabase check = TestDb::open(dbName, QStringLiteral("check_new"));
    QVERIFY(check.isOpen());
    QCOMPARE(TarvoDbMigrator::lastAppliedMigration(check), QStringLiteral("M20220527142836_init_TARVODB220321"));
    // Only the first migration has been applied, so all the others, the total less one, are still
    // pending.
    applyRemainingAsStartUpDoes(check, int(TarvoDbMigrator::buildMigrations().size()) - 1);
    QVERIFY(count(check, QStringLiteral("SELECT COUNT(*) FROM admins")) > 0);
    QVERIFY(count(check, QStringLiteral("SELECT COUNT(*) FROM inters")) > 3);
    QCOMPARE(count(check, QStringLiteral("SELECT COUNT(*) FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = DATABASE()")) >= 10, true);
    QVERIFY(count(check, QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = DATABASE()")) >= 8);
    QVERIFY(m_services.calls.contains(QStringLiteral("install Virto ") + dir.filePath(QStringLiteral("bin/Virto")) + QStringLiteral(" -e")));
    QVERIFY(m_services.services.value(QStringLiteral("Virto")).running);
    QVERIFY(!m_services.calls.contains(QStringLiteral("stop TARVODB")));
    // A second run finds the work done and changes nothing.
    const int inters = count(check, QStringLiteral("SELECT COUNT(*) FROM inters"));
    TarvoMigrate again(program, data, true);
    QVERIFY(!again.migrateAvailable());
    QVERIFY(again.doMigrate());
    QCOMPARE(count(check, QStringLiteral("SELECT COUNT(*) FROM inters")), inters);
    check.close();
}

// Runs the server script on dir and opens a connection named "old_install" to the result. The
// caller has to close it, drop the handles and remove that name before the next use, and stop the
// server with stopOldServer(). A failed script returns false and leaves oldDb as it was.
bool TstTarvoMigrate::startOldServer(const QString &dir, const QString &dbName, QSqlDatabase *oldDb, quint16 port)
{
    QDir().mkpath(dir);
    QFile pw(dir + QStringLiteral("/password"));
    // The password file is kept if it exists, so a folder whose server is started again goes on
    // with the same password.
    if (!pw.exists()) {
        if (!pw.open(QIODevice::WriteOnly))
            return false;
        pw.write(m_server.password.toUtf8());
        pw.close();
    }
    QProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVO_DB_NAME"), dbName);
    env.insert(QStringLiteral("TARVO_DB_USER"), m_server.user);
    script.setProcessEnvironment(env);
    QStringList args{QStringLiteral("start"), dir};
    // With port 0 no port is passed and the script settles it.
    if (port != 0)
        args << QString::number(port);
    script.start(qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/scripts/mariadb.sh"), args);
    // waitForFinished() also answers false when the script could not be started, so this covers a
    // missing script, one that runs longer than 60 seconds and one that ends with an error.
    if (!script.waitForFinished(60000) || script.exitCode() != 0) {
        qWarning() << script.readAllStandardError();
        return false;
    }
    // The file's lines have the form NAME=value, which QSettings can read as an INI file without
    // sections. The port is read back from it because the caller may not have chosen one.
    QSettings envFile(dir + QStringLiteral("/server.env"), QSettings::IniFormat);
    *oldDb = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("old_install"));
    oldDb->setHostName(QStringLiteral("127.0.0.1"));
    oldDb->setPort(envFile.value(QStringLiteral("TARVO_DB_PORT")).toInt());
    oldDb->setDatabaseName(dbName);
    oldDb->setUserName(m_server.user);
    oldDb->setPassword(m_server.password);
    return oldDb->open();
}

// Blocks until the script has ended. The plan can then start its own server on the same data
// folder, which two servers cannot use at once.
void TstTarvoMigrate::stopOldServer(const QString &dir)
{
    QProcess::execute(qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/scripts/mariadb.sh"),
                      {QStringLiteral("stop"), dir});
}

// An older server installation with its own database server at an older schema level: its
// data are moved into the new database and migrated, and the progress counts the plan's steps.
void TstTarvoMigrate::olderInstallationMovedAndMigrated()
{
    TARVO_TEST_DATABASE(db, "upgrade_old");
    QVERIFY(TestDb::server(&m_server));
    const QString dbName = TestDb::databaseName(QStringLiteral("upgrade_old"));
    QTemporaryDir dir;
    const QString oldProg = dir.filePath(QStringLiteral("old"));
    const QString oldData = dir.filePath(QStringLiteral("olddata"));
    touchExecutable(oldProg + QStringLiteral("/Tarvo"));
    writeTarvoIni(oldData, dbName);
    {
        QSettings virto(oldData + QStringLiteral("/virto.ini"), QSettings::IniFormat);
        virto.setValue(QStringLiteral("HTTP/port"), 8899);
    }

    // The older database: the first schema and the migrations up to 2022, a few people and
    // passages.
    QSqlDatabase oldDb;
    QVERIFY(startOldServer(oldData + QStringLiteral("/server/mysql"), dbName, &oldDb));
    {
        auto ctx = TarvoDbMigrator::prepareManager(oldDb);
        QVERIFY(ctx);
        // Stops at the first name after the limit, which relies on the names coming in ascending
        // order; the timestamp in each name gives that order. The limit itself is not greater than
        // itself, so it is still applied.
        for (const QString &name : ctx->definedMigrations()) {
            if (name > QLatin1String("M20220923151200_update_present_on_people"))
                break;
            QVERIFY2(ctx->apply(name), qPrintable(ctx->lastError()));
        }
        QString error;
        QVERIFY2(SchemaSetup::runScript(oldDb, QStringLiteral(":/sql/TARVODB_a.sql"), &error), qPrintable(error));
        QVERIFY2(SchemaSetup::runScript(oldDb, QStringLiteral(":/sql/inters_sk.sql"), &error), qPrintable(error));
        QSqlQuery q(oldDb);
        QVERIFY2(q.exec(QStringLiteral("INSERT INTO people (pid, name, surname) VALUES (101, 'Ján', 'Kováč'), "
                                       "(102, 'Mária', 'Horváthová'), (103, 'Peter', 'Šťastný')")),
                 qPrintable(q.lastError().text()));
        QList<int> uids;
        // The inserts set pid but not uid, so the uids given by the database are read back; the
        // passages below refer to people by uid.
        QVERIFY(q.exec(QStringLiteral("SELECT uid FROM people ORDER BY pid")));
        while (q.next())
            uids << q.value(0).toInt();
        QCOMPARE(uids.size(), 3);
        // Spreads twelve passages over the three people, four each, with alternating type. For i =
        // 1 that is the second person, type 0, date 1700003600 and created 1700003605. The gap of
        // 5 lets a later check tell a value copied from created from one copied from date.
        for (int i = 0; i < 12; ++i) {
            q.prepare(QStringLiteral("INSERT INTO inters_data (uid, iid, type, date, created) VALUES (?, 1, ?, ?, ?)"));
            q.addBindValue(uids.at(i % 3));
            q.addBindValue(i % 2 ? 0 : 1);
            q.addBindValue(1700000000 + i * 3600);
            q.addBindValue(1700000000 + i * 3600 + 5);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
    }
    const int oldPeople = count(oldDb, QStringLiteral("SELECT COUNT(*) FROM people"));
    const int oldPassages = count(oldDb, QStringLiteral("SELECT COUNT(*) FROM inters_data"));
    QCOMPARE(oldPassages, 12);
    QSqlQuery sample(oldDb);
    QVERIFY(sample.exec(QStringLiteral("SELECT uid, name, surname FROM people WHERE pid = 103")) && sample.next());
    const int sampleUid = sample.value(0).toInt();
    sample.finish();
    oldDb.close();
    // removeDatabase() expects that no handle of the connection is left, so this copy is replaced
    // by an empty one first.
    oldDb = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("old_install"));
    stopOldServer(oldData + QStringLiteral("/server/mysql"));

    // The new installation: its own settings, an empty database of the same name.
    const QString data = dir.filePath(QStringLiteral("data"));
    const GatewayGuard gateway{data};
    writeTarvoIni(data, dbName);
    const QString program = dir.filePath(QStringLiteral("bin/Tarvo"));
    touchExecutable(program);
    touchExecutable(dir.filePath(QStringLiteral("bin/Virto")));
    const QString settingsFile = dir.filePath(QStringLiteral("platform.ini"));
    PlatformSettings::setFile(settingsFile);
    {
        QSettings reg(settingsFile, QSettings::IniFormat);
        reg.setValue(QStringLiteral("versions/") + key(oldProg + QStringLiteral("/Tarvo")), QStringLiteral("2.0.300.0"));
        // The running program is registered too, with the higher version. It must not be taken for
        // the older installation, and the version check below would show it.
        reg.setValue(QStringLiteral("versions/") + key(program), QStringLiteral("2.0.382.0"));
        reg.setValue(QStringLiteral("dataDirs/") + key(oldProg), oldData);
    }
    // The new database server runs; the old background service still runs from the old folder.
    m_services.services.insert(QStringLiteral("TARVODB"), {true, QStringLiteral("/usr/sbin/mariadbd")});
    // The service has the name the new one will get, but its program lies in the old folder. The
    // path is what later shows that it was replaced and not merely restarted.
    m_services.services.insert(QStringLiteral("Virto"), {true, oldProg + QStringLiteral("/Virto")});

    TarvoMigrate m(program, data, true);
    QVERIFY(m.migrateAvailable());
    QCOMPARE(m.steps(), 15);
    QCOMPARE(m.oldVersion(), QStringLiteral("2.0.300.0"));
    Progress p;
    record(m, &p);
    QVERIFY(m.doMigrate());
    QVERIFY2(p.errors.isEmpty(), qPrintable(p.errors.join(QLatin1Char('\n'))));
    QCOMPARE(p.values.last(), 15);
    // The progress may repeat a value but must not go back. The list below names the steps that
    // have to be reported; 5, 6, 7, 11 and 12 are not required.
    QVERIFY(std::is_sorted(p.values.begin(), p.values.end()));
    for (int v : {1, 2, 3, 4, 8, 9, 10, 13, 14})
        QVERIFY2(p.values.contains(v), qPrintable(QString::number(v)));
    QVERIFY(p.texts.contains(QStringLiteral("Data boli úspešne naimportované")));

    // Settings copied where missing, the old service replaced by the new one.
    QVERIFY(QFile::exists(data + QStringLiteral("/virto.ini")));
    QVERIFY(m_services.calls.contains(QStringLiteral("stop Virto")));
    QVERIFY(m_services.calls.contains(QStringLiteral("uninstall Virto")));
    QCOMPARE(m_services.services.value(QStringLiteral("Virto")).exe, dir.filePath(QStringLiteral("bin/Virto")));
    QVERIFY(!m_services.calls.contains(QStringLiteral("stop TARVODB")));

    QSqlDatabase check = TestDb::open(dbName, QStringLiteral("check_old"));
    QVERIFY(check.isOpen());
    QCOMPARE(count(check, QStringLiteral("SELECT COUNT(*) FROM people")), oldPeople);
    QCOMPARE(count(check, QStringLiteral("SELECT COUNT(*) FROM inters_data")), oldPassages);
    QSqlQuery q(check);
    QVERIFY(q.exec(QStringLiteral("SELECT uid, name, surname FROM people WHERE pid = 103")) && q.next());
    // Rows have to keep their uid, because the passages refer to it; a newly assigned number would
    // attach them to the wrong person.
    QCOMPARE(q.value(0).toInt(), sampleUid);
    QCOMPARE(q.value(1).toString(), QStringLiteral("Peter"));
    QCOMPARE(q.value(2).toString(), QStringLiteral("Šťastný"));
    // The new schema was brought to the old database's level for the rows; the start-up check
    // then runs the later migrations over the moved rows.
    QCOMPARE(TarvoDbMigrator::lastAppliedMigration(check), QStringLiteral("M20220923151200_update_present_on_people"));
    // The column belongs to a later migration, so it must be absent now. Its absence confirms that
    // the schema really stopped at the old level and was not just recorded there.
    QCOMPARE(count(check, QStringLiteral("SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = "
                                         "DATABASE() AND TABLE_NAME = 'inters_data' AND COLUMN_NAME = 'calculatedPresent'")),
             0);
    // Counts the migrations after the limit, the same comparison as in the loop that built the old
    // database; these are the ones that have to be pending.
    int later = 0;
    for (const QString &name : TarvoDbMigrator::buildMigrations().keys())
        later += name > QLatin1String("M20220923151200_update_present_on_people") ? 1 : 0;
    applyRemainingAsStartUpDoes(check, later);
    // The later migrations have to fill the new column for the moved rows as well. All twelve
    // match created, which differs from date by 5 in each row.
    QCOMPARE(count(check, QStringLiteral("SELECT COUNT(*) FROM inters_data WHERE calculatedPresent = created")),
             oldPassages);
    QVERIFY(count(check, QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = DATABASE()")) >= 8);
    check.close();

    // The dump did not stay behind in the shared temporary folder.
    QVERIFY(m.dumpMessage().endsWith(QLatin1String(".sql")));
    // m still exists at this point, so the dump and its folder have been removed by the plan
    // itself and not left for the destructor.
    QVERIFY(!QFileInfo::exists(m.dumpMessage()));
    QVERIFY(!QFileInfo::exists(QFileInfo(m.dumpMessage()).absolutePath()));
    // The old data folder is still there and usable.
    QVERIFY(QFileInfo(oldData + QStringLiteral("/server/mysql/data/") + dbName).isDir());
}

// The old server cannot be started and the user keeps the upgrade stopped: the plan answers
// false, the old installation is untouched and the new database holds no moved data.
void TstTarvoMigrate::failedTransferKeepsOldInstallation()
{
    TARVO_TEST_DATABASE(db, "upgrade_fail");
    QVERIFY(TestDb::server(&m_server));
    const QString dbName = TestDb::databaseName(QStringLiteral("upgrade_fail"));
    QTemporaryDir dir;
    const QString oldProg = dir.filePath(QStringLiteral("old"));
    const QString oldData = dir.filePath(QStringLiteral("olddata"));
    touchExecutable(oldProg + QStringLiteral("/Tarvo"));
    writeTarvoIni(oldData, dbName);
    // A server folder without data: the old server does not start.
    QDir().mkpath(oldData + QStringLiteral("/server/mysql"));
    const QString data = dir.filePath(QStringLiteral("data"));
    const GatewayGuard gateway{data};
    writeTarvoIni(data, dbName);
    const QString program = dir.filePath(QStringLiteral("bin/Tarvo"));
    touchExecutable(program);
    const QString settingsFile = dir.filePath(QStringLiteral("platform.ini"));
    PlatformSettings::setFile(settingsFile);
    {
        QSettings reg(settingsFile, QSettings::IniFormat);
        reg.setValue(QStringLiteral("Path"), oldProg + QStringLiteral("/Tarvo"));
        reg.setValue(QStringLiteral("Version"), QStringLiteral("2.0.300.0"));
        reg.setValue(QStringLiteral("dataDirs/") + key(oldProg), oldData);
    }
    m_services.services.insert(QStringLiteral("TARVODB"), {true, QStringLiteral("/usr/sbin/mariadbd")});
    m_services.services.insert(QStringLiteral("Virto"), {true, oldProg + QStringLiteral("/Virto")});

    RecordingUiServices ui;
    // The answer is queued beforehand, because the question comes up in the middle of doMigrate().
    ui.buttonAnswers << QMessageBox::No;
    TarvoMigrate m(program, data, true);
    QVERIFY(m.migrateAvailable());
    Progress p;
    record(m, &p);
    QVERIFY(!m.doMigrate());
    QCOMPARE(p.errors, QStringList{QStringLiteral(
                           "Nepodarilo sa naštartovať databázový server pre migráciu dát, migrácia dát je prerušená!")});
    // The run ends at step 8 of 15, the step at which the old server should have started.
    QCOMPARE(p.values.last(), 8);
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages.at(0).title, QStringLiteral("Tarvo - import dát zo staršej verzie programu"));
    QVERIFY(ui.messages.at(0).text.contains(QStringLiteral("Pokračovať v inicializácii čistej databázy?")));
    // The old background service is removed for good; the next run installs the new one.
    QVERIFY(m_services.calls.contains(QStringLiteral("stop Virto")));
    QVERIFY(m_services.calls.contains(QStringLiteral("uninstall Virto")));
    QVERIFY(!m_services.services.contains(QStringLiteral("Virto")));
    QVERIFY(QFile::exists(oldData + QStringLiteral("/tarvo.ini")));
    QSqlDatabase check = TestDb::open(dbName, QStringLiteral("check_fail"));
    // 0 and not -1: the table exists and is empty, so the schema was created before the transfer
    // failed.
    QCOMPARE(count(check, QStringLiteral("SELECT COUNT(*) FROM people")), 0);

    // With Yes the plan goes on with a clean database and ends well.
    ui.buttonAnswers << QMessageBox::Yes;
    // A fresh object starts from the same registry and the untouched old files, so the older
    // installation is offered again after the failed run.
    TarvoMigrate again(program, data, true);
    QVERIFY(again.migrateAvailable());
    // The first run ended before the new background service was installed, so its program is
    // needed only from here on.
    touchExecutable(dir.filePath(QStringLiteral("bin/Virto")));
    QVERIFY(again.doMigrate());
    // The clean database is at the first version, so all migrations but one are pending, as on a
    // new server.
    applyRemainingAsStartUpDoes(check, int(TarvoDbMigrator::buildMigrations().size()) - 1);
    QCOMPARE(m_services.services.value(QStringLiteral("Virto")).exe, dir.filePath(QStringLiteral("bin/Virto")));
    check.close();
}

// Another server already answers on the temporary port with the installation's credentials:
// it is not taken for the old installation's server, and nothing is read from it.
void TstTarvoMigrate::foreignServerOnTheTemporaryPort()
{
    TARVO_TEST_DATABASE(db, "upgrade_foreign");
    QVERIFY(TestDb::server(&m_server));
    const QString dbName = TestDb::databaseName(QStringLiteral("upgrade_foreign"));
    QTemporaryDir dir;
    // Works out the port the plan will use for the old server from that of the new one. An unset
    // port reads as -1, in which case the default port is the base.
    const quint16 port = TarvoMigrate::temporaryPort(quint16(db.port() > 0 ? db.port() : DBHelper::defaultPort()));
    const QString foreignDir = dir.filePath(QStringLiteral("foreign"));
    // An old server of an earlier function may still be going away from that port, and in the
    // ephemeral range a client's connection may hold it as its own end for a while: wait until a
    // server can bind it.
    const auto portTaken = [port] {
        // If listening succeeds the port is free; the probe is closed at once so that it does not
        // hold the port itself.
        QTcpServer probe;
        const bool bound = probe.listen(QHostAddress::LocalHost, port);
        probe.close();
        return !bound;
    };
    // Between the probe and the server's bind, a connection elsewhere on the machine can still
    // take the port as its own end ("Address already in use"): then it is awaited and tried again.
    {
        QSqlDatabase foreign;
        bool started = false;
        for (int attempt = 0; attempt < 5 && !started; ++attempt) {
            QTRY_VERIFY_WITH_TIMEOUT(!portTaken(), 180000);
            started = startOldServer(foreignDir, dbName, &foreign, port);
        }
        QVERIFY(started);
        // Closes the connection, but the server goes on running and keeps the port. The handle
        // ends with the block, before the connection name is removed.
        foreign.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old_install"));
    // The old installation's server starts and stays up, but never listens.
    const QString oldServer = dir.filePath(QStringLiteral("oldserver/mariadbd"));
    touchExecutable(oldServer);
    {
        QFile f(oldServer);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // exec replaces the shell with sleep, so the process the plan started is the one it later
        // stops and no child is left behind. The execute right set above survives the rewriting.
        f.write("#!/bin/sh\nexec sleep 120\n");
    }
    const QString oldData = dir.filePath(QStringLiteral("olddata"));
    writeTarvoIni(oldData, dbName);

    RecordingUiServices ui;
    ui.buttonAnswers << QMessageBox::No;
    ServerPrograms::setServerProgram(oldServer);
    // Starts as true, so an answer that was never assigned cannot pass for the expected false. It
    // is checked after the server program is set back and the foreign server stopped, because a
    // failed check returns at once.
    bool answer = true;
    Progress p;
    {
        TarvoMigrate m(dir.filePath(QStringLiteral("bin/Tarvo")), dir.filePath(QStringLiteral("data")), true);
        record(m, &p);
        // Calls the data step alone. The settings file carries the user, password and database
        // name that the foreign server accepts, so a successful login proves nothing about whose
        // server answers.
        answer = m.doMigrateData(db, dbName, oldData + QStringLiteral("/tarvo.ini"));
        // The dump's path would be here if one had been made, so an empty message means the
        // foreign server was not dumped.
        QVERIFY(m.dumpMessage().isEmpty());
    }
    ServerPrograms::setServerProgram(QString());
    stopOldServer(foreignDir);
    QVERIFY(!answer);
    QCOMPARE(p.errors, QStringList{QStringLiteral(
                           "Nepodarilo sa naštartovať databázový server pre migráciu dát, migrácia dát je prerušená!")});
    QCOMPARE(ui.messages.size(), 1);
}

// The old rows are imported with the triggers of the new schema set aside; afterwards they are
// back as they were (the schema is past the first version), also when the import outlived the
// connection, and a trigger that cannot go back is named.
void TstTarvoMigrate::triggersGoBackAfterTheImport_data()
{
    // Empty for nothing, "kill" to end the importing connection, anything else is run as an SQL
    // statement from the second connection.
    QTest::addColumn<QString>("during");   // what happens while the rows go in
    QTest::addColumn<QStringList>("lost");
    QTest::newRow("plain import") << "" << QStringList();
    QTest::newRow("connection lost") << "kill" << QStringList();
    QTest::newRow("table of a trigger gone") << "DROP TABLE plan" << QStringList{"t_BU_plan"};
}

void TstTarvoMigrate::triggersGoBackAfterTheImport()
{
    QFETCH(QString, during);
    QFETCH(QStringList, lost);
    TARVO_TEST_DATABASE(db, "upgrade_triggers");
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    const QString schema = db.databaseName();
    // A second connection is needed to see the triggers from outside and to act during the import,
    // as one row ends the first connection.
    QSqlDatabase other = TestDb::open(schema, QStringLiteral("upgrade_triggers_other"));
    QVERIFY(other.isOpen());
    // Each entry joins name, timing, event and body, so a trigger that came back changed is
    // noticed, not only a missing one. The fixed order makes two lists comparable.
    const auto triggers = [&other, &schema]() {
        QStringList out;
        QSqlQuery q(other);
        q.prepare(QStringLiteral("SELECT CONCAT(TRIGGER_NAME, ' ', ACTION_TIMING, ' ', EVENT_MANIPULATION, ' ', "
                                 "ACTION_STATEMENT) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = ? ORDER BY 1"));
        q.addBindValue(schema);
        if (q.exec())
            while (q.next())
                out << q.value(0).toString();
        return out;
    };
    const QStringList before = triggers();
    // The trigger query gives an empty list when it fails; a fixed number keeps two empty lists
    // from passing as equal.
    QCOMPARE(before.size(), 11);
    // -1 means the import was not run; 0 is reached only by counting inside it.
    int duringImport = -1;
    QStringList lostTriggers;
    const bool imported = TarvoMigrate::importWithoutTriggers(db, schema, [&](QString *) {
        duringImport = int(triggers().size());
        QSqlQuery q(other);
        if (during == QLatin1String("kill")) {
            // The id is asked on db and the KILL sent on the other connection. The import then
            // reports success although its connection is gone, so the triggers can go back only
            // over a newly opened one.
            QSqlQuery id(db);
            if (!id.exec(QStringLiteral("SELECT CONNECTION_ID()")) || !id.next())
                return false;
            return q.exec(QStringLiteral("KILL CONNECTION %1").arg(id.value(0).toLongLong()));
        }
        return during.isEmpty() || q.exec(during);
    }, &error, &lostTriggers);
    // True is expected in the row with a lost trigger too: the rows are in, and the trigger is
    // reported by name instead of failing the import.
    QVERIFY2(imported, qPrintable(error));
    QCOMPARE(duringImport, 0);
    QCOMPARE(lostTriggers, lost);
    QStringList expected = before;
    // Dropping the table plan takes away what t_BU_plan was attached to, so ten of the eleven
    // triggers remain. The space after the name keeps a longer name with the same beginning from
    // matching.
    for (const QString &name : lost)
        expected.erase(std::remove_if(expected.begin(), expected.end(),
                                      [&name](const QString &t) { return t.startsWith(name + QLatin1Char(' ')); }),
                       expected.end());
    QCOMPARE(triggers(), expected);
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("upgrade_triggers_other"));
}

QTEST_MAIN(TstTarvoMigrate)
#include "tst_tarvomigrate.moc"
