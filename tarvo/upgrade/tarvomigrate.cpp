/*
 * Carries an older Tarvo installation over to the running one. findOldTarvo() picks the old
 * installation from the platform settings and fills the fields that migrateAvailable() judges and
 * doMigrate() works from, so detection has to come first. doMigrate() copies the settings files
 * and, on a server installation, replaces the services, builds the central schema and brings in
 * the old rows. For those rows a temporary mysqld serves the old data directory, its content is
 * dumped to a file and imported with the triggers set aside. Long steps block the calling thread
 * but process events in between.
 */
#include "tarvomigrate.h"

#include "componentversions.h"
#include "tarvoversions.h"
#include "dbbackuper.h"
#include "dbhelper.h"
#include "dbrestorer.h"
#include "migratepostprocess.h"
#include "platformsettings.h"
#include "processglobals.h"
#include "schemasetup.h"
#include "serverprograms.h"
#include "serversetup.h"
#include "servicecontrol.h"
#include "sqlscript.h"
#include "tarvodbmigrator.h"
#include "uiservices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QtDebug>

#include <algorithm>

namespace {

// Milliseconds that waitSeconds() and pause() take for one second. A smaller value shortens both,
// while the loops that poll a process, a dump or a restore keep their own fixed sleeps.
int g_secondLength = 1000;
// Largest file, in bytes, that mysqlImport() reads into memory; a bigger one goes to the client
// program through mysqlRestoreFile().
qint64 g_importLimit = 10485760;

// Names of the two Qt SQL connections: the first leads to the new installation's server, the
// second to the temporary server over the old data directory. They need different names because
// doMigrateData() and bringToLevelOf() have both open at once.
const char *const kMigrateConnection = "tarvodb_migrate";
const char *const kTemporaryConnection = "temporary-migrate";
const char *const kRunningVersion = TARVO_VERSION;
// Migration that builds the first schema version. It is applied to an empty schema, and an old
// database without a migration record counts as having just this one.
const char *const kInitMigration = "M20220527142836_init_TARVODB220321";

// The do/while wrapper makes the macro a single statement that takes a semicolon. The name has to
// be a string literal, because it is joined with the literals around it at compile time.
#define TM_DEBUG(name)                                                                                           \
    do {                                                                                                         \
        if (Tarvo::debugLevel())                                                                                 \
            qDebug().noquote() << "TarvoMigrate::" name "()";                                                    \
    } while (0)

// The scripts createDbTriggers() runs, in this order. There are eight of them, the same number
// below which triggersMissing() asks for them to be run.
const QStringList &triggerScripts()
{
    static const QStringList list{
        QStringLiteral("TARVODB_t_admins_perms_BINS.sql"), QStringLiteral("TARVODB_t_groups_BINS.sql"),
        QStringLiteral("TARVODB_t_people_BINS.sql"),       QStringLiteral("TARVODB_t_people_au.sql"),
        QStringLiteral("TARVODB_t_inters_BINS.sql"),       QStringLiteral("TARVODB_t_AD_inters_data.sql"),
        QStringLiteral("TARVODB_t_AI_inters_data.sql"),    QStringLiteral("TARVODB_t_AU_inters_data.sql")};
    return list;
}

// Runs a counting statement with the schema bound; -1 when it fails or returns no row.
int countRows(QSqlDatabase &db, const QString &sql, const QString &schema, const char *warning)
{
    // The schema is the one value bound, so the statement must hold exactly one placeholder. The
    // -1 for a failure matters to the callers: a test for n == 0 takes it as "not empty", while a
    // test such as n < 10 takes it as "missing".
    QSqlQuery q(db);
    q.prepare(sql);
    q.addBindValue(schema);
    if (!q.exec()) {
        qWarning("%s", qPrintable(QString::fromLatin1(warning).arg(q.lastError().text())));
        return -1;
    }
    return q.next() ? q.value(0).toInt() : -1;
}

// The count is logged beside the answer so that a failed query, shown as -1, can be told from a
// real result.
void logCheck(const char *name, const QString &schema, bool answer, int count)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << QStringLiteral("TarvoMigrate::%1(%2): %3, count: %4")
                                  .arg(QLatin1String(name), schema, answer ? QStringLiteral("YES") : QStringLiteral("NO"))
                                  .arg(count);
}

// What restoreTriggers() needs to write a CREATE TRIGGER statement again, as read from
// information_schema before the trigger is dropped.
struct TriggerDefinition
{
    QString name, timing, event, table, statement;
};

// An empty list has two meanings, which the ok flag separates: true says the schema has no
// triggers, false that they could not be read. importWithoutTriggers() must not import in the
// second case, since it would have nothing to put back. ACTION_ORDER comes last in the sort so
// that several triggers of the same table, event and timing are recreated in the order in which
// they fire.
QList<TriggerDefinition> readTriggers(QSqlDatabase &db, const QString &schema, bool *ok)
{
    QList<TriggerDefinition> list;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT TRIGGER_NAME, ACTION_TIMING, EVENT_MANIPULATION, EVENT_OBJECT_TABLE, "
                             "ACTION_STATEMENT FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = ? "
                             "ORDER BY EVENT_OBJECT_TABLE, EVENT_MANIPULATION, ACTION_TIMING, ACTION_ORDER"));
    q.addBindValue(schema);
    *ok = q.exec();
    if (!*ok) {
        qCritical().noquote() << "TarvoMigrate - reading triggers: SQL ERROR:" << q.lastError().text();
        return list;
    }
    while (q.next())
        list << TriggerDefinition{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                  q.value(3).toString(), q.value(4).toString()};
    return list;
}

// Stops at the first failure, with the triggers before it already gone. The caller therefore has
// to run its restore step after a false answer too, as importWithoutTriggers() does.
bool dropTriggers(QSqlDatabase &db, const QString &schema, const QList<TriggerDefinition> &list)
{
    for (const TriggerDefinition &t : list) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.%2")
                        .arg(SchemaSetup::quoteIdentifier(schema), SchemaSetup::quoteIdentifier(t.name)))) {
            qCritical().noquote() << "TarvoMigrate - dropping trigger" << t.name << "SQL ERROR:" << q.lastError().text();
            return false;
        }
    }
    return true;
}

// Goes on after a failure so that as many triggers as possible come back; a single failed one
// makes the answer false. A trigger that already exists would fail here, which is why the caller
// passes just the missing ones.
bool restoreTriggers(QSqlDatabase &db, const QString &schema, const QList<TriggerDefinition> &list)
{
    bool ok = true;
    for (const TriggerDefinition &t : list) {
        static const QStringList timings{QStringLiteral("BEFORE"), QStringLiteral("AFTER")};
        static const QStringList events{QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE")};
        // Timing and event are keywords and can be neither quoted nor bound, so they go into the
        // statement unquoted and are first checked against the fixed lists.
        if (!timings.contains(t.timing) || !events.contains(t.event)) {
            ok = false;
            continue;
        }
        QSqlQuery q(db);
        // All six values go in through one arg() call. Chained calls would also replace a "%1"
        // that happens to stand in the trigger's own body, for example in a LIKE pattern.
        const QString sql = QStringLiteral("CREATE TRIGGER %1.%2 %3 %4 ON %1.%5 FOR EACH ROW %6")
                                .arg(SchemaSetup::quoteIdentifier(schema), SchemaSetup::quoteIdentifier(t.name),
                                     t.timing, t.event, SchemaSetup::quoteIdentifier(t.table), t.statement);
        if (!q.exec(sql)) {
            qCritical().noquote() << "TarvoMigrate - restoring trigger" << t.name << "SQL ERROR:" << q.lastError().text();
            ok = false;
        }
    }
    return ok;
}

// Reads the names afresh from the server, so importWithoutTriggers() compares with what is really
// there and not with what its earlier statements should have done.
QStringList presentTriggers(QSqlDatabase &db, const QString &schema, bool *ok)
{
    QStringList names;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT TRIGGER_NAME FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = ?"));
    q.addBindValue(schema);
    *ok = q.exec();
    if (!*ok)
        qWarning().noquote() << "TarvoMigrate - reading triggers: SQL ERROR:" << q.lastError().text();
    while (*ok && q.next())
        names << q.value(0).toString();
    return names;
}

// Applied migration names of the schema; `hasTracker` false when the tracker table is missing.
QStringList appliedMigrations(QSqlDatabase &db, const QString &schema, bool *hasTracker, bool *ok)
{
    // A missing tracker table is no error: ok stays true, hasTracker becomes false and the list is
    // empty. bringToLevelOf() tells this case from an unreadable record, where ok is false.
    QStringList names;
    *ok = true;
    *hasTracker = countRows(db, QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? "
                                               "AND TABLE_NAME = 'tarvodb_migrations'"),
                            schema, "TarvoMigrate::appliedMigrations - SQL ERRROR: %s")
                  > 0;
    if (!*hasTracker)
        return names;
    QSqlQuery q(db);
    // An identifier cannot be bound as a value, so the schema name is quoted into the text. The
    // sort by version gives the order in which bringToLevelOf() later applies the names.
    if (!q.exec(QStringLiteral("SELECT version FROM %1.tarvodb_migrations ORDER BY version")
                    .arg(SchemaSetup::quoteIdentifier(schema)))) {
        qCritical().noquote() << "TarvoMigrate::appliedMigrations - SQL ERROR:" << q.lastError().text();
        *ok = false;
        return names;
    }
    while (q.next())
        names << q.value(0).toString();
    return names;
}

} // namespace

TarvoMigrate::TarvoMigrate(const QString &programFilePath, const QString &dataDirectory, bool serverInstallation,
                           QObject *parent)
    : QObject(parent),
      m_exeFilePath(programFilePath),
      m_dataDir(dataDirectory),
      m_serverInstallation(serverInstallation),
      m_layoutThreshold(versionToNumber(QStringLiteral("1.1.5.18")))
{
}

TarvoMigrate::~TarvoMigrate()
{
    // A temporary server can still be running here, since the failure paths of doMigrateData()
    // leave it. The signals are cut first so that no slot of this object runs during its
    // destruction; then the server gets its orderly shutdown, which the QProcess destructor would
    // not give it, as that one kills.
    if (m_mysqldProcess) {
        m_mysqldProcess->disconnect(this);
        stopMysqldProcess();
    }
}

// Shortens or lengthens the waits of the whole program run, as the value is shared by all objects
// of the class. A negative length becomes 0, which leaves the loops of waitSeconds() without sleep
// but still processing events.
void TarvoMigrate::setSecondLength(int ms)
{
    g_secondLength = qMax(0, ms);
}

int TarvoMigrate::secondLength()
{
    return g_secondLength;
}

// Sleeps in tenths of a second so that the window is served ten times a second. With the default
// length, waitSeconds(3) makes 30 rounds of 100 ms; with a length of 50 it makes 30 rounds of 5
// ms. Below 10 the division gives 0 and the rounds do not sleep at all.
void TarvoMigrate::waitSeconds(int seconds)
{
    const int rounds = seconds * 10;
    for (int i = 0; i < rounds; ++i) {
        QThread::msleep(ulong(g_secondLength / 10));
        QCoreApplication::processEvents();
    }
}

// Unlike waitSeconds(), this sleeps in one piece and processes no events. The time scales with the
// second length: pause(2000) takes 2000 ms at 1000, and 20 ms at 10. The product is computed in 64
// bits so that it cannot overflow an int.
void TarvoMigrate::pause(int ms)
{
    QThread::msleep(ulong(qint64(ms) * g_secondLength / 1000));
}

qint64 TarvoMigrate::inProcessImportLimit()
{
    return g_importLimit;
}

void TarvoMigrate::setInProcessImportLimit(qint64 bytes)
{
    g_importLimit = bytes;
}

// ---------------------------------------------------------------------------------------------
// Detection and plan

bool TarvoMigrate::findOldTarvo(QString &oldExeDir, QString &oldDataDir)
{
    TM_DEBUG("findOldTarvo");
    // The result comes in two parts: the fields (version, layout, found files, steps) are set
    // along the way, and the two output folders are written at the end, only when a data folder is
    // known.
    auto settings = PlatformSettings::open();
    // Versions compared part by part as numbers: the newest older installation comes first.
    auto newer = [](const QString &a, const QString &b) { return compareVersions(a, b) > 0; };
    QList<QPair<QString, QString>> versions;   // version text, executable path
    // Keeps one path for each version text; a later entry with the same text replaces the path and
    // keeps its place in the list. The top-level Path and Version, put in last, therefore win over
    // a listed installation of the same version.
    auto put = [&versions](const QString &version, const QString &path) {
        for (auto &v : versions)
            if (v.first == version) {
                v.second = path;
                return;
            }
        versions.append({version, path});
    };
    const QString ownVersion = normalizeVersion(QLatin1String(kRunningVersion));
    const QFileInfo ownExe(m_exeFilePath);

    settings->beginGroup(QStringLiteral("versions"));
    for (const QString &key : settings->childKeys()) {
        const QVariant value = settings->value(key);
        if (value.isNull() || value.toString().isEmpty())
            continue;
        QString path = key;
        // QSettings takes "/" in a key as a group separator, so the paths stand in the keys with
        // "|" in its place: "C:|Tarvo|tarvo.exe" becomes "C:/Tarvo/tarvo.exe".
        path.replace(QLatin1Char('|'), QLatin1Char('/'));
        // The running installation must not be found as its own predecessor. It is left out by its
        // version, by its real path with links resolved, and by the plain path text, which works
        // for a file that no longer exists as well.
        if (normalizeVersion(value.toString()) == ownVersion)
            continue;
        const QFileInfo fi(path);
        if (ownExe.exists() && fi.exists() && fi.canonicalFilePath() == ownExe.canonicalFilePath())
            continue;
        if (QDir::cleanPath(path) == QDir::cleanPath(m_exeFilePath))
            continue;
        put(value.toString(), path);
    }
    settings->endGroup();

    // Data folders by program folder. The lookup further down uses the absolute folder of the
    // found executable, so the keys hold folders, not executables.
    QMap<QString, QString> dataDirs;
    settings->beginGroup(QStringLiteral("dataDirs"));
    for (const QString &key : settings->childKeys()) {
        const QVariant value = settings->value(key);
        if (value.isNull() || value.toString().isEmpty())
            continue;
        QString path = key;
        path.replace(QLatin1Char('|'), QLatin1Char('/'));
        dataDirs.insert(path, value.toString());
    }
    settings->endGroup();

    const QString topPath = settings->value(QStringLiteral("Path")).toString();
    if (!topPath.isEmpty())
        put(settings->value(QStringLiteral("Version")).toString(), QDir::fromNativeSeparators(topPath));

    // Newest first, so the loop below stops at the latest version whose executable can still be
    // read. Parts are compared as numbers, which puts 1.1.10 before 1.1.9, where a text comparison
    // would not.
    std::stable_sort(versions.begin(), versions.end(),
                     [&newer](const auto &a, const auto &b) { return newer(a.first, b.first); });
    if (Tarvo::debugLevel()) {
        qDebug() << "TarvoMigrate - versions:" << versions;
        qDebug() << "TarvoMigrate - data dirs:" << dataDirs;
    }

    // Counted anew on each call, so asking twice does not add up. The total is 1 for settings to
    // copy plus serverSteps for an old server, and doMigrate() reports it as the position of its
    // last message.
    m_steps = 0;
    QString found;
    for (const auto &v : std::as_const(versions)) {
        // Set for each candidate before its file is checked, so after the break it holds the
        // version of the installation that was found.
        m_oldVersion = v.first;
        if (Tarvo::debugLevel() >= 2)
            qDebug().noquote() << v.first + QStringLiteral(": ") + v.second;
        const QFileInfo fi(v.second);
        if (fi.exists() && fi.isReadable()) {
            found = v.second;
            break;
        }
    }
    if (found.isEmpty()) {
        if (Tarvo::debugLevel())
            qDebug() << "TarvoMigrate - older installation: NO";
        return false;
    }

    const QString exeDir = QFileInfo(found).absolutePath();
    m_oldLayout = versionToNumber(m_oldVersion) < m_layoutThreshold;
    QString dataDir;
    if (m_oldLayout)
        dataDir = exeDir;
    else
        dataDir = QDir::fromNativeSeparators(dataDirs.value(exeDir));

    const QFileInfo ini(dataDir + QStringLiteral("/tarvo.ini"));
    // The test for an empty folder is needed because "" plus "/tarvo.ini" would otherwise name a
    // file in the root of the file system.
    m_oldIniExists = !dataDir.isEmpty() && ini.exists() && ini.isReadable() && ini.isFile();
    if (m_oldIniExists)
        m_steps += 1;
    if (Tarvo::debugLevel())
        qDebug() << "TarvoMigrate - IniExists:" << (m_oldIniExists ? "true" : "false");
    // A client installation has no central database to take over, so the old server folder is
    // looked for on a server installation alone.
    if (m_serverInstallation) {
        const QFileInfo server(dataDir + QStringLiteral("/server/mysql/"));
        m_oldServerExists = !dataDir.isEmpty() && server.exists() && server.isReadable() && server.isDir();
        if (m_oldServerExists)
            m_steps += serverSteps;
        if (Tarvo::debugLevel())
            qDebug().noquote() << "TarvoMigrate - ServerExists:" << (m_oldServerExists ? "true" : "false")
                               << " in:" << server.absoluteFilePath();
    }
    const bool ok = !dataDir.isEmpty();
    if (ok) {
        oldExeDir = exeDir;
        oldDataDir = dataDir;
    }
    if (Tarvo::debugLevel())
        qDebug() << "TarvoMigrate - older installation:" << (ok ? "YES" : "NO");
    return ok;
}

// Has to run before doMigrate(), because it fills the old folders and flags that the steps read.
// What counts as worth migrating depends on the installation: a server needs the old database
// folder, a client the old tarvo.ini.
bool TarvoMigrate::migrateAvailable()
{
    TM_DEBUG("migrateAvailable");
    if (!findOldTarvo(m_oldExeDir, m_oldDataDir))
        return false;
    if (Tarvo::debugLevel())
        qDebug().noquote() << "TarvoMigrate - old version:" << m_oldVersion << "program:" << m_oldExeDir
                           << "data:" << m_oldDataDir;
    const QFileInfo oldData(m_oldDataDir);
    const QFileInfo newData(m_dataDir);
    // An old installation that shares its data folder with the new one has nothing to move, and
    // copying would work on its own files. The canonical paths also catch a folder reached through
    // a link; they are compared only when the old folder exists, as a missing one gives an empty
    // path.
    if (QDir::cleanPath(oldData.absoluteFilePath()) == QDir::cleanPath(newData.absoluteFilePath())
        || (oldData.exists() && oldData.canonicalFilePath() == newData.canonicalFilePath()))
        return false;
    return m_serverInstallation ? m_oldServerExists : m_oldIniExists;
}

// The order matters. The settings come first, because the database steps read the account, port
// and schema name from the new tarvo.ini. The old services go before the new ones are prepared,
// since they are looked up under the same names: while the old one is installed,
// prepareTARVODBService() would find a service and install none. It also ends the old server's
// hold on the data directory that the temporary server opens later.
bool TarvoMigrate::doMigrate()
{
    TM_DEBUG("doMigrate");
    if (m_oldIniExists)
        doMigrateIniFiles();
    if (m_serverInstallation) {
        doMigrateNginx();
        if (m_oldServerExists)
            deactivateOldServices();
        if (!doMigrateTARVODB())
            return false;
        if (!doMigrateVirto())
            return false;
    }
    emit migrateProgress(m_steps, tr("všetko je hotové"), false);
    pause(2000);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Settings files, gateway configuration, services

bool TarvoMigrate::copyFile(const QString &source, const QString &target)
{
    const QString from = QDir::fromNativeSeparators(source);
    const QString to = QDir::fromNativeSeparators(target);
    if (Tarvo::debugLevel())
        qInfo("TarvoMigrate - copying file from '%s' to '%s'..", qPrintable(from), qPrintable(to));
    // QFile::copy() refuses to overwrite, so an existing target is removed first. That happens
    // only when the source exists; otherwise a missing source would cost the target as well.
    if (QFile::exists(from) && QFile::exists(to))
        QFile::remove(to);
    return QFile::copy(from, to);
}

void TarvoMigrate::doMigrateIniFiles()
{
    TM_DEBUG("doMigrateIniFiles");
    emit migrateProgress(1, tr("obnovujem nastavenia"));
    pause(1000);
    const QFileInfoList files =
        QDir(m_oldDataDir).entryInfoList({QStringLiteral("*.ini")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &fi : files) {
        const QString target = QDir(m_dataDir).filePath(fi.fileName());
        // A settings file the new installation already has is kept, so running the upgrade again
        // does not undo changes made since. The first run brings in the old file and a second one
        // passes over it.
        if (QFileInfo::exists(target))
            continue;
        // A failed copy is logged and the loop goes on; the database steps then work with the
        // defaults for whatever the settings do not name.
        if (!copyFile(fi.filePath(), target))
            qWarning("TarvoMigrate - copy file '%s' FAILED!", qPrintable(fi.filePath()));
        else if (fi.fileName().compare(QLatin1String("tarvo.ini"), Qt::CaseInsensitive) == 0)
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);   // may hold a password
    }
}

void TarvoMigrate::doMigrateNginx()
{
    TM_DEBUG("doMigrateNginx");
    if (m_oldDataDir.isEmpty())
        return;
    // The gateway's configuration moved between the layouts: old installations keep it under
    // server/nginx/conf, newer ones under gateway/conf. The target folder is the newer one in both
    // cases.
    const QString source = m_oldLayout ? m_oldDataDir + QStringLiteral("/server/nginx/conf")
                                       : m_oldDataDir + QStringLiteral("/gateway/conf");
    const QString target = m_dataDir + QStringLiteral("/gateway/conf");
    if (!QDir().mkpath(target))
        qWarning("TarvoMigrate - make path '%s' FAILED!", qPrintable(target));
    // Just these three files are carried over, and a file already present in the target is kept. A
    // failure is logged without stopping the upgrade.
    for (const char *name : {"listen.conf", "listen_ssl.conf", "virto.conf"}) {
        const QString from = source + QLatin1Char('/') + QLatin1String(name);
        const QString to = target + QLatin1Char('/') + QLatin1String(name);
        if (QFileInfo::exists(from) && !QFileInfo::exists(to) && !copyFile(from, to))
            qWarning("TarvoMigrate - copy file '%s' FAILED!", qPrintable(from));
    }
}

// A service counts as old when its executable path contains the old program folder. The name alone
// does not tell, because the new installation uses the same service names. Both paths are brought
// to native separators first, or "C:/Tarvo" would not be found in "C:\Tarvo".
QStringList TarvoMigrate::findOldServices(const QStringList &names)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << "TarvoMigrate::findOldServices(" + names.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (m_oldExeDir.isEmpty()) {
        qWarning("TarvoMigrate - old exe path is empty, can not find old services!");
        return {};
    }
    const QString oldDir = QDir::toNativeSeparators(m_oldExeDir);
    QStringList found;
    for (const QString &name : names) {
        if (!isServiceInstalled(name))
            continue;
        const QString exe = QDir::toNativeSeparators(ServiceControl::instance()->executablePath(name));
        if (exe.contains(oldDir, Qt::CaseSensitive))
            found << name;
    }
    return found;
}

// The services are stopped before they are uninstalled. The wait that follows concerns the
// database service, because prepareTARVODBService() asks right afterwards whether that name is
// installed and would take one still being removed for the new service.
void TarvoMigrate::deactivateOldServices()
{
    TM_DEBUG("deactivateOldServices");
    const QStringList old = findOldServices({m_dbServiceName, m_virtoServiceName});
    if (old.isEmpty())
        return;
    emit migrateProgress(2, tr("Deaktivácia starých služieb (%1)").arg(old.join(QStringLiteral(", "))));
    stopServices(old);
    uninstallServices(old);
    if (old.contains(m_dbServiceName)) {
        // At most a minute: a service that is never removed hung the upgrade for good.
        for (int i = 0; i < 30 && isServiceInstalled(m_dbServiceName); ++i) {
            qDebug() << "TarvoMigrate::deactivateOldServices() - waiting for service uninstalation..";
            waitSeconds(2);
        }
    }
}

bool TarvoMigrate::isServiceInstalled(const QString &name)
{
    return ServiceControl::instance()->isInstalled(name);
}

bool TarvoMigrate::isServiceRunning(const QString &name)
{
    return ServiceControl::instance()->isRunning(name);
}

bool TarvoMigrate::startService(const QString &name)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoMigrate::startService(%s)", qPrintable(name));
    QString error;
    const bool ok = ServiceControl::instance()->start(name, &error);
    if (!ok)
        qWarning().noquote() << "TarvoMigrate::startService -" << name << error;
    return ok;
}

void TarvoMigrate::stopService(const QString &name)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoMigrate::stopService(%s)", qPrintable(name));
    ServiceControl::instance()->stop(name);
}

void TarvoMigrate::uninstallService(const QString &name)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoMigrate::uninstallService(%s)", qPrintable(name));
    ServiceControl::instance()->uninstall(name);
}

void TarvoMigrate::stopServices(const QStringList &names)
{
    for (const QString &n : names)
        stopService(n);
}

void TarvoMigrate::uninstallServices(const QStringList &names)
{
    for (const QString &n : names)
        uninstallService(n);
}

// Works on the server folder beside the running program and on the new data folder. This object is
// the parent, but the callers release the setup with deleteLater() when they finish, so that
// repeated calls do not collect them.
ServerSetup *TarvoMigrate::createServerSetup()
{
    auto *setup = new ServerSetup(QFileInfo(m_exeFilePath).absolutePath() + QStringLiteral("/server"), m_dataDir, this);
    ServerSetup::setDebugLevel(Tarvo::debugLevel());
    return setup;
}

// Installs and starts only what is missing, so a second run over a working service goes straight
// to the final question. The answer of startService() is not used: after the five seconds the
// state of the service itself decides.
bool TarvoMigrate::prepareTARVODBService()
{
    TM_DEBUG("prepareTARVODBService");
    if (!isServiceInstalled(m_dbServiceName)) {
        emit migrateProgress(3, tr("Inštalujem databázovú službu"));
        if (installTARVODBService() == 0)
            return false;
        waitSeconds(3);
    }
    if (!isServiceRunning(m_dbServiceName)) {
        emit migrateProgress(3, tr("Štarujem databázovú službu"));
        startService(m_dbServiceName);
        waitSeconds(5);
    }
    return isServiceRunning(m_dbServiceName);
}

quint16 TarvoMigrate::installTARVODBService()
{
    TM_DEBUG("installTARVODBService");
    emit migrateProgress(3, tr("Inštalujem databázovú službu %1").arg(m_dbServiceName));
    ServerSetup *setup = createServerSetup();
    // A server this object initialises gets the account of the running installation: without it
    // the new server had no account the settings name, and the upgrade could not log in.
    QSettings tarvoIni(m_dataDir + QStringLiteral("/tarvo.ini"), QSettings::IniFormat);
    setup->setDatabaseAccount(tarvoIni.value(QStringLiteral("DB/user"), DBHelper::defaultUser()).toString(),
                              tarvoIni.value(QStringLiteral("DB/pass"), DBHelper::defaultPassword()).toString());
    // The port already in the server's option file is offered to the installation, 0 when there is
    // none. A returned port of 0 means failure and is passed on as such to
    // prepareTARVODBService().
    QSettings options(setup->dbOptionFile(), QSettings::IniFormat);
    const quint16 before = quint16(options.value(QStringLiteral("mysqld/port"), 0).toUInt());
    const quint16 port = setup->installDBService(m_dbServiceName, before);
    m_dbPort = port;
    if (port) {
        if (port != before) {
            // The setup may have written the option file through a settings object of its own, so
            // it is read again before the port is changed. Server and client sections get the same
            // value, since a client reading this file would otherwise try the old port.
            options.sync();
            options.setValue(QStringLiteral("mysqld/port"), port);
            options.setValue(QStringLiteral("client/port"), port);
            options.sync();
        }
        // The port is part of the rule's name, so deleting first replaces an equal rule instead of
        // adding a second one. Neither failure stops the installation, as the server itself
        // already works.
        const QString rule = QStringLiteral("Open port %1 for %2").arg(port).arg(m_dbServiceName);
        if (!setup->deleteFirewallRule(rule))
            qWarning("Can't delete firewall rule '%s'!", qPrintable(rule));
        if (!setup->createFirewallRule4Port(rule, port, false))
            qWarning("Can't create firewall rule '%s'!", qPrintable(rule));
    }
    setup->deleteLater();
    return port;
}

// Runs last and makes the whole migration fail when the service cannot be installed or started. By
// then the database is complete, and on another run doMigrateTARVODB() finds its parts present and
// passes over most of its steps.
bool TarvoMigrate::doMigrateVirto()
{
    TM_DEBUG("doMigrateVirto");
    emit migrateProgress(14, tr("Kontrolujem službu Virto"));
    if (!isServiceInstalled(m_virtoServiceName)) {
        emit migrateProgress(14, tr("Inštalujem službu %1").arg(m_virtoServiceName));
        waitSeconds(1);
        if (installVirtoService() == 0) {
            emit migrateProgress(14, tr("Službu %1 sa nepodarilo nainštalovať!").arg(m_virtoServiceName),
                                 true);
            return false;
        }
    }
    if (!isServiceRunning(m_virtoServiceName)) {
        emit migrateProgress(14, tr("Štarujem službu %1").arg(m_virtoServiceName));
        waitSeconds(1);
        if (startService(m_virtoServiceName)) {
            waitSeconds(5);
        } else {
            emit migrateProgress(14, tr("Službu %1 sa nepodarilo naštartovať!").arg(m_virtoServiceName),
                                 true);
            return false;
        }
    }
    return isServiceRunning(m_virtoServiceName);
}

// A port of 0 means that the installation failed; the firewall rule is then left as it is.
quint16 TarvoMigrate::installVirtoService()
{
    TM_DEBUG("installVirtoService");
    ServerSetup *setup = createServerSetup();
    setup->setSslRedirectEnabled(false);
    const quint16 port = setup->installVirtoService(m_virtoServiceName);
    if (port)
        setup->resetFirewallRuleForPort(QStringLiteral("Allow Inbound for %1").arg(m_virtoServiceName), port);
    setup->deleteLater();
    return port;
}

// ---------------------------------------------------------------------------------------------
// Central database

// The scripts run on the sequence's own connection: the application's one was set up before the
// settings were copied and the database service installed, so it named the old port and account.
QSqlDatabase TarvoMigrate::migrateDb() const
{
    // The false keeps Qt from opening the connection as a side effect. Before doMigrateTARVODB()
    // has registered the name the result is invalid, which the callers test with isValid().
    return QSqlDatabase::database(QLatin1String(kMigrateConnection), false);
}

// Gives a server that has just started time to accept connections. Each failed try is followed by
// a wait of five seconds, the last one too, so three tries take about 15 seconds before the answer
// is false.
bool TarvoMigrate::openDbRepeat(QSqlDatabase &db, int tries)
{
    for (int i = 1; i <= tries; ++i) {
        if (Tarvo::debugLevel())
            qDebug("TarvoMigrate::openDbRepeat(%i) - try %i. open", tries, i);
        if (db.open())
            return true;
        waitSeconds(5);
    }
    return db.isOpen();
}

// Asks by selecting the schema, so on success it is also the current one of this connection. Any
// error counts as "does not exist"; createSchema() copes with that through IF NOT EXISTS. The name
// is checked first because it is written into the statement and cannot be bound.
bool TarvoMigrate::schemaExists(QSqlDatabase &db, const QString &schema)
{
    if (!SchemaSetup::isValidSchemaName(schema))
        return false;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("USE %1").arg(SchemaSetup::quoteIdentifier(schema)))) {
        qWarning("TarvoMigrate::schemaExists - SQL ERRROR: %s", qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

bool TarvoMigrate::createSchema(QSqlDatabase &db, const QString &schema)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << "TarvoMigrate::createSchema(" + schema + QLatin1Char(')');
    if (!SchemaSetup::isValidSchemaName(schema)) {
        qWarning("TarvoMigrate::createSchema - SQL ERRROR: %s", "invalid schema name");
        return false;
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS %1 DEFAULT CHARACTER SET utf8 COLLATE utf8_general_ci")
                    .arg(SchemaSetup::quoteIdentifier(schema)))) {
        qWarning("TarvoMigrate::createSchema - SQL ERRROR: %s", qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

// A failed count is -1 and so not "empty": doMigrateTARVODB() then does not try to build the first
// version over tables it could not see.
bool TarvoMigrate::schemaIsEmpty(QSqlDatabase &db, const QString &schema)
{
    const int n = countRows(db, QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?"),
                            schema, "TarvoMigrate::schemaIsEmpty - SQL ERRROR: %s");
    const bool answer = n == 0;
    logCheck("schemaIsEmpty", schema, answer, n);
    return answer;
}

// Fewer than ten routines count as missing, so a partly created set leads to the script being run
// again as well.
bool TarvoMigrate::routinesMissing(QSqlDatabase &db, const QString &schema)
{
    const int n = countRows(db, QStringLiteral("SELECT COUNT(*) FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = ?"),
                            schema, "TarvoMigrate::routinesMissing - SQL ERRROR: %s");
    const bool answer = n < 10;
    logCheck("routinesMissing", schema, answer, n);
    return answer;
}

// Fewer than eight triggers count as missing: seven lead to the whole set of scripts, eight to
// none. The question has to be asked after the data import, which takes the triggers away and puts
// them back.
bool TarvoMigrate::triggersMissing(QSqlDatabase &db, const QString &schema)
{
    const int n = countRows(db, QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = ?"),
                            schema, "TarvoMigrate::triggersMissing - SQL ERRROR: %s");
    const bool answer = n < 8;
    logCheck("triggersMissing", schema, answer, n);
    return answer;
}

// Answers true for a table that was read and is empty. A failed query leaves n at -1, so no
// accounts are added to a table whose content is unknown.
bool TarvoMigrate::noAdmins(QSqlDatabase &db, const QString &schema)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << "TarvoMigrate::noAdmins(" + schema + QLatin1Char(')');
    if (!SchemaSetup::isValidSchemaName(schema))
        return false;
    QSqlQuery q(db);
    int n = -1;
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1.admins").arg(SchemaSetup::quoteIdentifier(schema))))
        qWarning("TarvoMigrate::noAdmins - SQL ERRROR: %s", qPrintable(q.lastError().text()));
    else if (q.next())
        n = q.value(0).toInt();
    const bool answer = n == 0;
    logCheck("noAdmins", schema, answer, n);
    return answer;
}

bool TarvoMigrate::noPeople(QSqlDatabase &db, const QString &schema)
{
    if (!SchemaSetup::isValidSchemaName(schema))
        return false;
    // Tells doMigrateData() whether the new database is already in use. A failed query leaves n at
    // -1 and gives false, the same answer as an empty table.
    QSqlQuery q(db);
    int n = -1;
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1.people").arg(SchemaSetup::quoteIdentifier(schema))))
        qWarning("TarvoMigrate::noPeople - SQL ERRROR: %s", qPrintable(q.lastError().text()));
    else if (q.next())
        n = q.value(0).toInt();
    // True when the table has people: the transfer then keeps the new database as it is.
    const bool answer = n > 0;
    logCheck("noPeople", schema, answer, n);
    return answer;
}

// Runs the text on the migration's own connection, whichever connection the caller works with, and
// opens it when it is closed. A reconnect selects the schema by the connection's database name, so
// scripts without a USE depend on doMigrateTARVODB() having set it.
bool TarvoMigrate::mysqlImportData(const QByteArray &data, QString &error)
{
    if (Tarvo::debugLevel() >= 2)
        qDebug("TarvoMigrate::mysqlImportData(data size: %i)", int(data.size()));
    QCoreApplication::processEvents();
    QSqlDatabase db = migrateDb();
    if (!db.isValid()) {
        qWarning("TarvoMigrate::mysqlImportData() - invalid database!");
        return false;
    }
    if (!db.isOpen() && !db.open()) {
        error = db.lastError().text();
        qWarning("TarvoMigrate::mysqlImportData() - database is not open! Error: %s", qPrintable(error));
        return false;
    }
    // The script ends at the first zero byte, if there is one; the rest is ignored. Data with raw
    // binary values would be cut there, which is one reason for the dump to write them as hex.
    const int zero = data.indexOf('\0');
    const QString text = QString::fromUtf8(zero < 0 ? data : data.left(zero));
    QString e;
    if (!SqlScript::exec(db, text, &e)) {
        error = e;
        qWarning("TarvoMigrate::mysqlImportData() - exec fail! Error: %s", qPrintable(error));
        return false;
    }
    return true;
}

// Chooses the way by size: up to the limit the file is read whole and run here, above it the
// client program does the work. With the default limit a file of 10485760 bytes is still read, one
// byte more is not. The useDatabase flag matters to the second way alone; the first uses the
// schema current on the connection.
bool TarvoMigrate::mysqlImport(const QString &path, QString &error, bool useDatabase)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << "TarvoMigrate::mysqlImport(" + path + QLatin1Char(')');
    const QFileInfo fi(path);
    // An empty file is refused and not taken as a script without statements, so a dump that came
    // out empty is reported as an error.
    if (!fi.isFile() || !fi.isReadable() || fi.size() == 0) {
        qWarning("TarvoMigrate - mysqlImport: file '%s' is invalid!", qPrintable(path));
        error = QStringLiteral("file '%1' is invalid").arg(path);
        return false;
    }
    if (fi.size() > g_importLimit)
        return mysqlRestoreFile(path, error, useDatabase);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = f.errorString();
        qWarning("TarvoMigrate - mysqlImport: file '%s' is invalid!", qPrintable(path));
        return false;
    }
    const QByteArray data = f.readAll();
    if (data.isEmpty()) {
        qWarning("TarvoMigrate - mysqlImport: buffer is empty - no data for import!");
        return false;
    }
    return mysqlImportData(data, error);
}

bool TarvoMigrate::mysqlRestoreFile(const QString &path, QString &error, bool useDatabase)
{
    auto *restorer = new DBRestorer(this);
    connect(restorer, &DBRestorer::restoreFinished, this, &TarvoMigrate::restorerFinished);
    QSettings ini(m_dataDir + QStringLiteral("/tarvo.ini"), QSettings::IniFormat);
    QSqlDatabase db = migrateDb();
    restorer->dumpFile = path;
    restorer->program = ServerPrograms::clientProgram();
    restorer->user = ini.value(QStringLiteral("DB/user"), DBHelper::defaultUser()).toString();
    restorer->password = ini.value(QStringLiteral("DB/pass"), DBHelper::defaultPassword()).toString();
    // The host and port of the live connection go before those in the settings, so that the client
    // program reaches the same server as the statements run in this process.
    restorer->host = db.isValid() ? db.hostName() : ini.value(QStringLiteral("DB/host"), DBHelper::defaultHost()).toString();
    restorer->port = db.isValid() ? db.port() : ini.value(QStringLiteral("DB/port"), DBHelper::defaultPort()).toInt();
    if (db.isValid()) {
        const QString opts = db.connectOptions();
        const int at = opts.indexOf(QLatin1String("UNIX_SOCKET="));
        // The 12 is the length of "UNIX_SOCKET=". From
        // "UNIX_SOCKET=/run/db.sock;MYSQL_OPT_RECONNECT=1" the rest after it is taken up to the
        // first semicolon, which gives "/run/db.sock".
        if (at >= 0)
            restorer->socket = opts.mid(at + 12).section(QLatin1Char(';'), 0, 0);
    }
    // The client program needs a database to connect to; the file's own USE switches it.
    restorer->dbName = useDatabase ? ini.value(QStringLiteral("DB/dbName"), DBHelper::defaultDbName()).toString()
                                     : QStringLiteral("mysql");
    // Cleared before the start, because the restorer may report its end during doRestore() itself;
    // clearing it afterwards would lose that report and the loop below would not end.
    m_restoreFinished = false;
    restorer->doRestore();
    // Turns the restorer's signal into a plain return value. The loop ends through
    // restorerFinished() alone, so the restorer has to report each outcome, failures included.
    while (!m_restoreFinished) {
        QCoreApplication::processEvents();
        QThread::msleep(100);
    }
    restorer->deleteLater();
    if (!m_restoreResult)
        error = m_restoreMessage;
    return m_restoreResult;
}

// Stores the outcome for the loop in mysqlRestoreFile(). The flag is set last, after the result
// and message it announces.
void TarvoMigrate::restorerFinished(bool isRestored, QString msg)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoMigrate::restorerFinished(%s, %s)", isRestored ? "SUCCESS" : "FAILED", qPrintable(msg));
    m_restoreResult = isRestored;
    m_restoreMessage = msg;
    m_restoreFinished = true;
}

// Stops at the first script that fails and leaves the triggers made before it in place. These
// scripts hold the first version of the triggers, so they suit a schema that has none yet;
// importWithoutTriggers() puts back the triggers it read instead.
bool TarvoMigrate::createDbTriggers()
{
    TM_DEBUG("createDbTriggers");
    for (const QString &name : triggerScripts()) {
        QString error;
        if (!mysqlImport(QStringLiteral(":/sql/") + name, error, true)) {
            qCritical("TarvoMigrate::createDbTriggers() mysql import '%s' failed! Error: %s", qPrintable(name),
                      qPrintable(error));
            return false;
        }
    }
    return true;
}

// Fills a new installation that has no old data to take over. It returns nothing on purpose of the
// flow: a failure is shown as an error in the progress, the remaining defaults are skipped, and
// doMigrateTARVODB() still ends with success.
void TarvoMigrate::importDefaultData()
{
    TM_DEBUG("importDefaultData");
    QString error;
    emit migrateProgress(13, tr("Importujem predvolené prerušenia"));
    if (!mysqlImport(QStringLiteral(":/sql/inters_sk.sql"), error, true)) {
        qCritical("TarvoMigrate::importDefaultData() mysql import 'inters_sk.sql' failed! Error: %s", qPrintable(error));
        emit migrateProgress(13, tr("Nepodarilo sa naimportovať predvolené prerušenia!"), true);
        return;
    }
    emit migrateProgress(13, tr("Predvolené prerušenia boli vytvorené"));
    waitSeconds(1);
    emit migrateProgress(13, tr("Importujem predvolené údaje stravovacieho systému"));
    if (!mysqlImport(QStringLiteral(":/sql/catering_sk.sql"), error, true)) {
        qCritical("TarvoMigrate::importDefaultData() mysql import 'catering_sk.sql' failed! Error: %s",
                  qPrintable(error));
        emit migrateProgress(13, tr("Nepodarilo sa naimportovať predvolené údaje stravovacieho systému!"),
                             true);
        return;
    }
    emit migrateProgress(13, tr("Predvolené údaje stravovacieho systému boli vytvorené"));
    waitSeconds(1);
}

// The slots are connected before addTasks() and the runner is deleted right after it, so whatever
// the tasks report has to arrive during that call. No result comes back: a failed task is shown to
// the user and does not make the migration fail.
void TarvoMigrate::runMigratePostprocess(QSqlDatabase &db)
{
    TM_DEBUG("runMigratePostprocess");
    auto *runner = new TarvoMigratePostprocessor(db, this);
    runner->setDebugLevel(Tarvo::debugLevel());
    connect(runner, &MigratePostprocessorBase::begin, this, &TarvoMigrate::onBeginPostprocess);
    connect(runner, &MigratePostprocessorBase::runningTask, this, &TarvoMigrate::onRunningPostprocessTask);
    connect(runner, &MigratePostprocessorBase::failedTask, this, &TarvoMigrate::onFailedPostprocessTask);
    connect(runner, &MigratePostprocessorBase::end, this, &TarvoMigrate::onEndPostprocess);
    runner->addTasks();
    delete runner;
}

void TarvoMigrate::onBeginPostprocess(int taskCount)
{
    // Kept for the "2/5" style of the running messages, because the signal of a single task
    // carries its own number but not the total.
    m_postprocessTaskCount = taskCount;
}

void TarvoMigrate::onRunningPostprocessTask(int taskNo, QString name)
{
    if (Tarvo::debugLevel() >= 2)
        qDebug("TarvoMigrate::onRunningPostprocessTask(%i, %s)", taskNo, qPrintable(name));
    emit migrateProgress(13, tr("Spúšťam migračný postproces %1/%2..").arg(taskNo).arg(m_postprocessTaskCount));
}

void TarvoMigrate::onFailedPostprocessTask(int taskNo, QString name)
{
    emit migrateProgress(13, tr("Migračný postproces %1 zlyhal!").arg(taskNo), true);
}

void TarvoMigrate::onEndPostprocess(int successCount)
{
    emit migrateProgress(13, tr("Migračný postproces je dokončený, úspešne vykonaných úloh: %1").arg(successCount));
}

// Each step first asks the server whether it is still needed, so the method can run again after an
// interruption and go on from where it stopped. The order is fixed: tables and routines before the
// old rows, triggers after them, and accounts last, since the old rows may bring their own. A
// false answer stops the migration.
bool TarvoMigrate::doMigrateTARVODB()
{
    TM_DEBUG("doMigrateTARVODB");
    // Names left from an earlier run of this object would stop this one further down, even if the
    // import is not repeated.
    m_lostTriggers.clear();
    emit migrateProgress(3, tr("Kontrolujem databázovú službu"));
    if (!prepareTARVODBService()) {
        emit migrateProgress(3, tr("Databázovú službu sa nepodarilo nainicializovať, migrácia je prerušená"),
                             true);
        return false;
    }

    emit migrateProgress(4, tr("Kontrolujem databázu"));
    const QString settingsFile = m_dataDir + QStringLiteral("/tarvo.ini");
    QSettings ini(settingsFile, QSettings::IniFormat);
    ini.sync();
    {
        QSqlDatabase old = QSqlDatabase::database(QLatin1String(kMigrateConnection), false);
        // The connection may be left open by an earlier run. New settings take effect when a
        // connection is opened, so it is closed before they are loaded into it.
        if (old.isValid())
            old.close();
    }
    QSqlDatabase db = QSqlDatabase::contains(QLatin1String(kMigrateConnection))
                          ? QSqlDatabase::database(QLatin1String(kMigrateConnection), false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QLatin1String(kMigrateConnection));
    // Reads the settings as they are now, after doMigrateIniFiles() may have put the old tarvo.ini
    // in place.
    DBHelper::loadDbConnectionSettings(db, ini);
    const QString schema = db.databaseName();
    m_schema = schema;
    // The schema may not exist yet, and a login that names an unknown database is refused. The
    // name is therefore kept aside, the connection opened without one, and the name set again once
    // the schema is there.
    db.setDatabaseName(QString());

    if (!SchemaSetup::isValidSchemaName(schema)) {
        qCritical("TarvoMigrate::doMigrateTARVODB - invalid database name '%s'", qPrintable(schema));
        emit migrateProgress(4, tr("Nepodarilo sa pripojiť k databázovému serveru!"), true);
        return false;
    }
    if (!openDbRepeat(db, 3)) {
        qCritical("TarvoMigrate::doMigrateTARVODB - can not open database '%s'! ERROR: %s", qPrintable(schema),
                  qPrintable(db.lastError().text()));
        emit migrateProgress(4, tr("Nepodarilo sa pripojiť k databázovému serveru!"), true);
        return false;
    }
    if (!schemaExists(db, schema)) {
        emit migrateProgress(5, tr("Vytváram databázu"));
        if (!createSchema(db, schema))
            return false;
    }
    // Has no effect on the open connection, but each later reconnect selects the schema by it. The
    // USE statement just below does the same for the session that is already open.
    db.setDatabaseName(schema);
    QString error;
    if (!mysqlImportData(QStringLiteral("USE %1;").arg(SchemaSetup::quoteIdentifier(schema)).toUtf8(), error)) {
        qCritical("TarvoMigrate::doMigrateTARVODB() USE DB '%s' failed! Error: %s", qPrintable(schema), qPrintable(error));
        emit migrateProgress(5, tr("Nepodarilo sa aktivovať databázu, migrácia je prerušená!"), true);
        return false;
    }

    // Applying the migration, rather than a bare script, also records it. bringToLevelOf() later
    // reads that record to find out what the new schema lacks.
    if (schemaIsEmpty(db, schema)) {
        // The first schema version with its routines, triggers and the migration record.
        emit migrateProgress(6, tr("Vytváram štruktúru tabuliek"));
        auto context = TarvoDbMigrator::prepareManager(db);
        if (!context || !context->apply(QLatin1String(kInitMigration))) {
            qCritical("TarvoMigrate::doMigrateTARVODB() mysql import 'TARVODB.sql' failed! Error: %s",
                      qPrintable(context ? context->lastError() : db.lastError().text()));
            emit migrateProgress(5, tr("Nepodarilo sa vytvoriť štruktúru tabuliek, migrácia je prerušená!"),
                                 true);
            return false;
        }
    }
    if (routinesMissing(db, schema)) {
        emit migrateProgress(7, tr("Vytváram rutiny"));
        if (!mysqlImport(QStringLiteral(":/sql/TARVODB_f.sql"), error, true)) {
            qCritical("TarvoMigrate::doMigrateTARVODB() mysql import 'TARVODB_f.sql' failed! Error: %s", qPrintable(error));
            emit migrateProgress(5, tr("Nepodarilo sa vytvoriť rutiny, migrácia je prerušená!"), true);
            return false;
        }
    }
    // False means that the user chose to stop after a failed transfer. True does not promise that
    // rows came over: the new database may already have had people, or the user agreed to go on
    // without the old data.
    if (m_oldServerExists && !doMigrateData(db, schema, settingsFile))
        return false;
    // The first version's triggers over the old database's level would stay wrong: later
    // trigger migrations are recorded and never run again.
    if (!m_lostTriggers.isEmpty()) {
        emit migrateProgress(11, tr("Nepodarilo sa vytvoriť spúšťače, migrácia je prerušená!"), true);
        return false;
    }
    // Comes after the import so that a new trigger cannot fire for old rows. Triggers that the
    // import set aside are back by now, so normally this finds nothing to do after a transfer.
    if (triggersMissing(db, schema)) {
        emit migrateProgress(11, tr("Vytváram databázové spúšťače"));
        if (!createDbTriggers()) {
            emit migrateProgress(11, tr("Nepodarilo sa vytvoriť spúšťače, migrácia je prerušená!"), true);
            return false;
        }
        emit migrateProgress(11, tr("Databázové spúšťače boli vytvorené"));
        waitSeconds(3);
    }
    // Asked after the import, because the old database usually brings its administrators along;
    // the default accounts are meant for a table that is still empty.
    if (noAdmins(db, schema)) {
        emit migrateProgress(12, tr("Vytváram administrátorské prístupy"));
        if (!mysqlImport(QStringLiteral(":/sql/TARVODB_a.sql"), error, true)) {
            qCritical("TarvoMigrate::doMigrateTARVODB() mysql import 'TARVODB_a.sql' failed! Error: %s", qPrintable(error));
            emit migrateProgress(12, tr("Nepodarilo sa vytvoriť administrátorské prístupy, migrácia je prerušená!"),
                                 true);
            return false;
        }
        emit migrateProgress(12, tr("Administrátorské prístupy boli vytvorené"));
        waitSeconds(3);
    }

    if (m_oldServerExists) {
        emit migrateProgress(13, tr("Spúšťam migračný postproces.."));
        // The postprocess gets a newly opened connection. The name set above makes the new session
        // select the schema by itself, so no further USE is needed.
        db.close();
        if (!openDbRepeat(db, 3)) {
            qCritical("TarvoMigrate::doMigrateTARVODB - can not open database '%s'! ERROR: %s", qPrintable(schema),
                      qPrintable(db.lastError().text()));
            emit migrateProgress(13, tr("Nepodarilo sa obnoviť spojenie s databázový serverom, migračný "
                                                    "postproces je prerušený!"),
                                 true);
            return false;
        }
        runMigratePostprocess(db);
        waitSeconds(3);
        db.close();
    } else {
        // Without an old server there are no rows that could clash with the defaults. After a
        // transfer they are not imported, even when the user went on with a clean database.
        importDefaultData();
        db.close();
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Data of the older installation

QString TarvoMigrate::getTarvodbVersion(QSqlDatabase &db, const QString &schema)
{
    // Missing table, missing row and failed query all give an empty text. For the old database
    // compatibleVersions4migrate() turns that into a refusal, since an empty text sorts before the
    // lowest version accepted.
    if (!SchemaSetup::isValidSchemaName(schema))
        return QString();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT value FROM %1.vars WHERE name = ? LIMIT 1").arg(SchemaSetup::quoteIdentifier(schema)));
    q.addBindValue(QStringLiteral("ver_db"));
    if (!q.exec()) {
        qCritical("TarvoMigrate::getTarvodbVersion failed!");
        if (q.lastError().isValid())
            qCritical().noquote() << q.lastError().text();
        return QString();
    }
    return q.next() ? q.value(0).toString() : QString();
}

bool TarvoMigrate::compatibleVersions4migrate(const QString &oldVersion, const QString &newVersion)
{
    // Compares the versions as text, character by character, which follows the dates as long as
    // the parts have two digits each. Old "22.03.21" with new "22.05.27" passes; the reverse does
    // not, as the new one would be lower. An old version below "22.03.21" is refused whatever the
    // new one is.
    const bool ok = !(newVersion < oldVersion) && !(oldVersion < QLatin1String("22.03.21"));
    if (Tarvo::debugLevel())
        qDebug("TarvoMigrate::compatibleVersions4migrate(%s, %s): %s", qPrintable(oldVersion), qPrintable(newVersion),
               ok ? "YES" : "NO");
    return ok;
}

QStringList TarvoMigrate::oldServerArguments(quint16 port) const
{
    QStringList args;
    const QString base = m_oldDataDir + QStringLiteral("/server/mysql");
    const QString config = base + QStringLiteral("/my.cnf");
    // mysqld accepts --defaults-file and --no-defaults only as its first argument, so this choice
    // has to stay at the head of the list. Without a configuration file the data directory is
    // named directly, and no system-wide configuration gets in.
    if (QFileInfo(config).isFile())
        args << QStringLiteral("--defaults-file=") + config;
    else
        args << QStringLiteral("--no-defaults") << QStringLiteral("--datadir=") + base + QStringLiteral("/data");
    // Given after the configuration file, these override what it says: the old file's own port
    // could be the one the new server uses. The loopback address keeps the old data away from the
    // network.
    args << QStringLiteral("--port=%1").arg(port) << QStringLiteral("--bind-address=127.0.0.1");
    // The socket and pid file lie in this run's folder so that they do not collide with those of
    // another server. isStartedServer() recognises the process by this pid file.
    if (m_mysqldRunDir && m_mysqldRunDir->isValid())
        args << QStringLiteral("--socket=") + m_mysqldRunDir->filePath(QStringLiteral("mysqld.sock"))
             << QStringLiteral("--pid-file=") + m_mysqldRunDir->filePath(QStringLiteral("mysqld.pid"));
    args << ServerPrograms::runAsArguments();
    return args;
}

// Returns true once the process runs and takes connections. After a false answer the process
// object stays in m_mysqldProcess, possibly with a running server; stopMysqldProcess(), at the
// latest from the destructor, clears it up.
bool TarvoMigrate::startMysqldProcess(const QString &program, quint16 port)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoMigrate::startMysqldProcess(%s, %u)", qPrintable(program), unsigned(port));
    m_mysqldRunDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tarvo-old.XXXXXX"));
    if (!m_mysqldRunDir->isValid()) {
        // Without its own pid file the server could not be told from another one on the port.
        qWarning("TarvoMigrate::startMysqldProcess - no folder for the server's pid file and socket: %s",
                 qPrintable(m_mysqldRunDir->errorString()));
        m_mysqldRunDir.reset();
        return false;
    }
    auto *process = new QProcess(this);
    m_mysqldProcess = process;
    m_mysqldPort = port;
    connect(process, &QProcess::stateChanged, this, &TarvoMigrate::mysqldProcess_stateChanged);
    connect(process, &QProcess::errorOccurred, this, &TarvoMigrate::mysqldProcess_errorOccurred);
    connect(process, &QProcess::readyReadStandardOutput, this, &TarvoMigrate::mysqldProcess_readyReadStandardOutput);
    connect(process, &QProcess::readyReadStandardError, this, &TarvoMigrate::mysqldProcess_readyReadStandardError);
    // Cleared before the start, since the output of the new process can set it as soon as events
    // are processed.
    m_mysqldReady = false;
    process->start(program, oldServerArguments(port), QIODevice::ReadWrite);
    if (!process->waitForStarted(30000))
        return false;
    // Waits for 300 rounds at most. A round costs 100 ms of sleep plus up to 100 ms for the probe,
    // so the limit lies between about 30 and 60 seconds. It ends early when the process exits, for
    // example because the port is taken.
    for (int i = 0; i < 300 && !m_mysqldReady && process->state() == QProcess::Running; ++i) {
        // Delivers the output signals, through which readMysqldOutput() may set the ready flag.
        QCoreApplication::processEvents();
        if (!m_mysqldReady) {
            // A server whose own configuration logs into a file says nothing here: the open
            // port tells as well.
            QTcpSocket probe;
            probe.connectToHost(QStringLiteral("127.0.0.1"), port);
            if (probe.waitForConnected(100)) {
                m_mysqldReady = true;
                break;
            }
            QThread::msleep(100);
        }
    }
    // Both conditions are needed: a foreign server on the port can answer the probe while the
    // started process has already given up.
    return process->state() == QProcess::Running && m_mysqldReady;
}

// Guards against importing from the wrong server. An open port and a successful login prove
// little, as another server with the same account could be listening; the pid file path the server
// names settles it.
bool TarvoMigrate::isStartedServer(QSqlDatabase &db, QString *why) const
{
    if (!m_mysqldProcess || m_mysqldProcess->state() != QProcess::Running || !m_mysqldRunDir) {
        *why = QStringLiteral("the started server is not running");
        return false;
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT @@pid_file")) || !q.next()) {
        *why = QStringLiteral("its pid file cannot be read: ") + q.lastError().text();
        return false;
    }
    // Only the started process was given this pid file, in a folder of this run.
    const QFileInfo named(q.value(0).toString());
    const QFileInfo own(m_mysqldRunDir->filePath(QStringLiteral("mysqld.pid")));
    // The plain paths can differ although the file is the same, for instance when the temporary
    // folder is reached through a link. The canonical paths resolve that, and the existence test
    // keeps two empty canonical paths from counting as equal.
    const bool same = named.absoluteFilePath() == own.absoluteFilePath()
                      || (own.exists() && named.canonicalFilePath() == own.canonicalFilePath());
    if (!same)
        *why = QStringLiteral("it names the pid file '%1', the started one '%2'")
                   .arg(named.filePath(), own.absoluteFilePath());
    return same;
}

// Can be called at any time and more than once; without a process it returns at once. A server
// that has not ended 30 seconds after the request is killed, which gets up to five more seconds.
void TarvoMigrate::stopMysqldProcess()
{
    TM_DEBUG("stopMysqldProcess");
    if (!m_mysqldProcess)
        return;
    m_mysqldReady = false;
    QProcess *p = m_mysqldProcess;
    if (p->state() != QProcess::NotRunning) {
        p->terminate();   // SIGTERM: the server shuts down cleanly
        if (!p->waitForFinished(30000)) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    // Cut off after the server has ended, so its shutdown messages still reach the log. The object
    // is deleted later and not here, because this can run while events of the process are being
    // handled.
    p->disconnect(this);
    p->deleteLater();
    m_mysqldProcess = nullptr;
    // Removes the folder with the socket and pid file. It must come after the process has ended,
    // as the server still uses both while it shuts down.
    m_mysqldRunDir.reset();
}

void TarvoMigrate::mysqldProcess_stateChanged(QProcess::ProcessState state)
{
    if (Tarvo::debugLevel())
        qDebug() << "mysqldProcess - stateChanged: " << state;
}

void TarvoMigrate::mysqldProcess_errorOccurred(QProcess::ProcessError error)
{
    qWarning() << "mysqldProcess error occured:" << error;
}

void TarvoMigrate::mysqldProcess_readyReadStandardOutput()
{
    // A queued signal can arrive after stopMysqldProcess() has cleared the pointer, hence the
    // test.
    if (m_mysqldProcess)
        readMysqldOutput(m_mysqldProcess->readAllStandardOutput());
}

void TarvoMigrate::mysqldProcess_readyReadStandardError()
{
    if (m_mysqldProcess)
        readMysqldOutput(m_mysqldProcess->readAllStandardError());
}

// Both output channels end here, as it depends on the server's configuration where it writes. The
// phrase is searched in each chunk by itself; if it is split over two, the port probe of
// startMysqldProcess() still notices the server.
void TarvoMigrate::readMysqldOutput(const QByteArray &chunk)
{
    if (Tarvo::debugLevel())
        qInfo() << "mysqldProcess output:" << chunk;
    if (chunk.contains("ready for connections"))
        m_mysqldReady = true;
}

// Keeps the outcome for makeDataDump(). After a success the message is the path of the dump, which
// doMigrateData() passes to mysqlImport(); after a failure it is the reason.
void TarvoMigrate::backuperFinished(bool result, QString msg)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << "TarvoMigrate::backuperFinished() result:" << (result ? "true" : "false") << " message:" << msg;
    m_dumpResult = result;
    m_dumpMessage = msg;
}

// Dumps the rows alone, since the new schema already has its tables, routines and triggers. The
// call waits for the backuper and then returns the result stored by backuperFinished().
bool TarvoMigrate::makeDataDump(QSqlDatabase &db, const QString &folder)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoMigrate::makeDataDump(%s)", qPrintable(folder));
    auto *backuper = new DBBackuper(this);
    connect(backuper, &DBBackuper::backupFinished, this, &TarvoMigrate::backuperFinished);
    backuper->outPath = folder;
    backuper->program = ServerPrograms::dumpProgram();
    backuper->dbName = db.databaseName();
    backuper->password = db.password();
    backuper->user = db.userName();
    backuper->host = db.hostName();
    backuper->port = db.port();
    // The dump is a temporary file of this run: it is not the installation's last backup.
    backuper->recordLastBackup = false;
    // Complete inserts name their columns, so the column order of the two schemas may differ.
    // Writing REPLACE lets an old row take the place of one the new schema already holds under the
    // same key, where an INSERT would fail. Hex keeps binary values readable in a text script, and
    // the single transaction gives a consistent state of transactional tables.
    backuper->setOptions(QStringList{QStringLiteral("--no-create-info"), QStringLiteral("--skip-triggers"),
                                     QStringLiteral("--skip-routines"), QStringLiteral("--complete-insert"),
                                     QStringLiteral("--single-transaction"), QStringLiteral("--hex-blob"),
                                     QStringLiteral("--replace")});
    // Reset before the start, so that a run that ends without a report counts as failed and does
    // not return the previous result.
    m_dumpResult = false;
    m_dumpMessage.clear();
    backuper->doBackup();
    while (!backuper->isFinished()) {
        QThread::msleep(100);
        QCoreApplication::processEvents();
    }
    backuper->deleteLater();
    return m_dumpResult;
}

// True means going on with a clean database, and doMigrateData() returns this answer as its own.
// "No" is the default button, so a hasty key press stops the upgrade and does not drop the old
// data from it.
bool TarvoMigrate::askContinueWithCleanDatabase(const QString &text)
{
    QString message = text;
    if (!message.isEmpty())
        message += QStringLiteral("<br /><br />");
    message += tr("<b>Pokračovať v inicializácii čistej databázy?</b><ul><li>Stlačením \"Áno\" bude Tarvo "
                   "pokračovať bez importu dát zo staršej verzie</li><li>Stlačením \"Nie\" sa zastaví "
                   "inicializácia Tarvo a po odstránení problému bude možné v migrácii dát pokračovať</li></ul>");
    return UiServices::instance()->message(m_parentWidget, QMessageBox::Warning,
                                           tr("Tarvo - import dát zo staršej verzie programu"), message,
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

// Runs the import between dropping the triggers and putting them back. The return value speaks of
// the import alone; triggers that could not be restored are listed in lostTriggers, so a caller
// has to look at both. The import may succeed and still leave names there.
bool TarvoMigrate::importWithoutTriggers(QSqlDatabase &db, const QString &schema,
                                         const std::function<bool(QString *)> &import, QString *error,
                                         QStringList *lostTriggers)
{
    lostTriggers->clear();
    bool triggersRead = false;
    const QList<TriggerDefinition> triggers = readTriggers(db, schema, &triggersRead);
    if (!triggersRead)
        *error = QStringLiteral("the triggers cannot be set aside");
    // The chain stops at the first failure, so the import does not start while some trigger is
    // still active. The loop below runs regardless, because a drop that failed halfway has already
    // removed some.
    const bool imported = triggersRead && dropTriggers(db, schema, triggers) && import(error);
    if (triggersRead && !imported && error->isEmpty())
        *error = QStringLiteral("the triggers cannot be set aside");
    // The schema is at a later level than the first scripts: the triggers go back as they were
    // read, never as the first version. A long import may outlive the connection: once more on
    // a new one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0) {
            db.close();
            if (!openDbRepeat(db, 3))
                break;
        }
        bool ok = false;
        // Restores the difference and not the whole list. If A, B and C were read and dropping
        // failed at B, then B and C are still there and A alone is created. On the second round
        // the same comparison skips what the first one managed.
        const QStringList present = presentTriggers(db, schema, &ok);
        if (!ok)
            continue;
        QList<TriggerDefinition> missing;
        for (const TriggerDefinition &t : triggers)
            if (!present.contains(t.name))
                missing << t;
        if (missing.isEmpty() || restoreTriggers(db, schema, missing))
            return imported;
    }
    // Reached when both attempts failed or the reconnect did. If the server cannot be asked, all
    // triggers count as lost, since none of them is known to be there.
    bool ok = false;
    const QStringList present = presentTriggers(db, schema, &ok);
    for (const TriggerDefinition &t : triggers)
        if (!ok || !present.contains(t.name))
            *lostTriggers << t.name;
    return imported;
}

// Applies to the new schema the migrations that the old database has and the new one lacks,
// so that the old rows fit the tables. False (with the reason) when the old database knows
// migrations this program does not, or the new schema is already past the old one.
bool TarvoMigrate::bringToLevelOf(QSqlDatabase &oldDb, QSqlDatabase &db, QString *why)
{
    bool hasTracker = false, ok = false;
    QStringList oldApplied = appliedMigrations(oldDb, m_schema, &hasTracker, &ok);
    if (!ok) {
        *why = QStringLiteral("the old migration record cannot be read");
        return false;
    }
    // A database older than the migration record is taken to be at the first schema version, so
    // everything the new schema has beyond that one makes it "past the old one".
    if (!hasTracker)
        oldApplied = {QLatin1String(kInitMigration)};
    bool newTracker = false;
    const QStringList newApplied = appliedMigrations(db, m_schema, &newTracker, &ok);
    if (!ok) {
        *why = QStringLiteral("the new migration record cannot be read");
        return false;
    }
    // Both checks come before anything is applied, so a refusal leaves the new schema unchanged.
    // The first one catches old data from a newer program, whose tables this one cannot build.
    const QStringList defined = TarvoDbMigrator::buildMigrations().keys();
    for (const QString &name : std::as_const(oldApplied))
        if (!defined.contains(name)) {
            *why = QStringLiteral("the old database has the unknown migration %1").arg(name);
            return false;
        }
    // Migrations are applied forwards here, not taken back, so the new schema may have nothing
    // that the old one lacks. With old M1, M2, M3 and new M1 the loop below applies M2 and M3;
    // with old M1 and new M1, M2 the transfer is refused.
    for (const QString &name : newApplied)
        if (!oldApplied.contains(name)) {
            *why = QStringLiteral("the new database is already past the old one (%1)").arg(name);
            return false;
        }
    auto context = TarvoDbMigrator::prepareManager(db);
    if (!context) {
        *why = db.lastError().text();
        return false;
    }
    for (const QString &name : std::as_const(oldApplied)) {
        if (newApplied.contains(name))
            continue;
        // Stops at the first failure; the migrations before it stay applied and recorded.
        if (!context->apply(name)) {
            *why = context->lastError();
            return false;
        }
    }
    return true;
}

// Moves the old rows in five stages: start a server over the old data, make sure it is the right
// one, level the new schema, dump, import. Each failure ends in the question whether to go on with
// a clean database, and the answer becomes the return value. Lost triggers are left in
// m_lostTriggers, which the caller checks by itself.
bool TarvoMigrate::doMigrateData(QSqlDatabase &db, const QString &schema, const QString &settingsFile)
{
    TM_DEBUG("doMigrateData");
    m_schema = schema;
    // Rows are brought into an unused database only, because the dump replaces rows with the same
    // key. A repeated upgrade therefore keeps what has been entered since.
    if (noPeople(db, schema)) {
        qInfo("TarvoMigrate::doMigrateData - people exists, data migration was aborted");
        return true;
    }
    // A program set beforehand is kept, which allows the old data to be opened by another server
    // program than the installed one.
    if (m_oldServerProgram.isEmpty())
        m_oldServerProgram = ServerPrograms::serverProgram();
    emit migrateProgress(8, tr("Kontrolujem dostupnoť dát pre migráciu"));
    const quint16 port = temporaryPort(quint16(db.port() > 0 ? db.port() : DBHelper::defaultPort()));

    if (!startMysqldProcess(m_oldServerProgram, port)) {
        qWarning("TarvoMigrate::doMigrateData - can not start DB server '%s' on port %u", qPrintable(m_oldServerProgram),
                 unsigned(port));
        const QString text =
            tr("Nepodarilo sa naštartovať databázový server pre migráciu dát, migrácia dát je prerušená!");
        emit migrateProgress(8, text, true);
        return askContinueWithCleanDatabase(text);
    }

    bool answer = true;
    {
        // This inner block exists for the connection: Qt wants all QSqlDatabase and QSqlQuery
        // objects of a connection gone before removeDatabase(), which follows after the block.
        if (QSqlDatabase::contains(QLatin1String(kTemporaryConnection)))
            QSqlDatabase::removeDatabase(QLatin1String(kTemporaryConnection));
        QSqlDatabase oldDb = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QLatin1String(kTemporaryConnection));
        QSettings ini(settingsFile, QSettings::IniFormat);
        // The account and the schema name come from the new tarvo.ini, so the old database is
        // expected to know the same ones. Host, port and options are then changed to lead to the
        // temporary server.
        DBHelper::loadDbConnectionSettings(oldDb, ini);
        // The temporary server listens on the loopback address only; "localhost" would make the
        // client library take the default socket instead of the port.
        oldDb.setHostName(QStringLiteral("127.0.0.1"));
        oldDb.setPort(port);
        // Options taken from the settings could name a UNIX_SOCKET, which would lead past the port
        // just set.
        oldDb.setConnectOptions(QString());

        QString failure;
        QString why;
        if (!oldDb.open()) {
            qCritical("TarvoMigrate::doMigrateData - can not open temporay database! ERROR: %s",
                      qPrintable(oldDb.lastError().text()));
            failure = tr("Nepodarilo sa pripojiť k serveru pre migráciu dát, migrácia je prerušená!");
        } else if (!isStartedServer(oldDb, &why)) {
            // Another server holds the port: its data are not the old installation's.
            qCritical("TarvoMigrate::doMigrateData - the server on port %u is not the one started (%s)!",
                      unsigned(port), qPrintable(why));
            failure = tr("Nepodarilo sa naštartovať databázový server pre migráciu dát, migrácia dát je prerušená!");
        }
        if (failure.isEmpty()) {
            const QString oldVersion = getTarvodbVersion(oldDb, schema);
            const QString newVersion = getTarvodbVersion(db, schema);
            // The version check goes first because bringToLevelOf() changes the new schema.
            // Through the short circuit a pair that does not fit leaves it untouched.
            if (!compatibleVersions4migrate(oldVersion, newVersion) || !bringToLevelOf(oldDb, db, &why)) {
                qCritical("TarvoMigrate::doMigrateData - Incompatible versions for data migration (%s and %s) %s",
                          qPrintable(oldVersion), qPrintable(newVersion), qPrintable(why));
                failure = tr("Nekompatibilné verzie databáz pre migráciu dát (%1 a %2), migrácia je prerušená!")
                              .arg(oldVersion, newVersion);
            }
        }
        if (!failure.isEmpty()) {
            // The old server keeps running until this object goes.
            oldDb.close();
            emit migrateProgress(8, failure, true);
            answer = askContinueWithCleanDatabase(failure);
        } else {
            emit migrateProgress(9, tr("Získavam data pre migráciu.."));
            QCoreApplication::processEvents();
            // Private, owner-only folder for the dump; removed with everything in it.
            QTemporaryDir dumpDir(QDir::tempPath() + QStringLiteral("/tarvo-migrate.XXXXXX"));
            // The folder lives until the end of this branch, so the dump file is still there for
            // the import below. An invalid folder counts as a failed dump.
            const bool dumped = dumpDir.isValid() && makeDataDump(oldDb, dumpDir.path());
            oldDb.close();
            // From here on everything needed is in the dump, so the old server can go before the
            // import starts.
            stopMysqldProcess();
            if (!dumped) {
                qCritical("TarvoMigrate::doMigrateData - makeDataDump FAILED %s", qPrintable(m_dumpMessage));
                const QString text = tr("Nepodarilo sa získať data pre migráciu, migrácia je prerušená!");
                emit migrateProgress(9, text, true);
                answer = askContinueWithCleanDatabase(text);
            } else {
                emit migrateProgress(10, tr("Importujem data.."));
                QCoreApplication::processEvents();
                // The old rows must not fire the triggers: they are set aside for the import.
                QString error;
                const bool imported = importWithoutTriggers(db, schema, [this](QString *why) {
                    // m_dumpMessage holds the path of the dump here, as the dump succeeded. A
                    // large file goes through the client program and with that over a connection
                    // of its own.
                    const bool ok = mysqlImport(m_dumpMessage, *why, true);
                    QString unlockError;
                    // A dump locks its tables around the inserts. An import that breaks off in
                    // between leaves this session holding the lock, and statements on other
                    // tables, such as those restoring the triggers, would be refused. It is
                    // therefore sent after a failure as well.
                    if (!mysqlImportData("UNLOCK TABLES;", unlockError))
                        qCritical("TarvoMigrate::doMigrateData() mysql UNLOCK TABLES failed! Error: %s",
                                  qPrintable(unlockError));
                    return ok;
                }, &error, &m_lostTriggers);
                if (!m_lostTriggers.isEmpty())
                    qCritical("TarvoMigrate::doMigrateData() triggers could not be restored: %s",
                              qPrintable(m_lostTriggers.join(QLatin1String(", "))));
                if (!imported) {
                    qCritical("TarvoMigrate::doMigrateData() mysql import '%s' failed! Error: %s",
                              qPrintable(m_dumpMessage), qPrintable(error));
                    const QString text = tr("Nepodarilo sa naimportovať data!");
                    emit migrateProgress(10, text, true);
                    // Going on after a failed import keeps the rows that were already written, as
                    // nothing is taken back here.
                    answer = askContinueWithCleanDatabase(text);
                } else {
                    emit migrateProgress(10, tr("Data boli úspešne naimportované"));
                    waitSeconds(5);
                }
            }
        }
    }
    // Allowed only now, with oldDb out of scope; earlier Qt would warn that the connection is
    // still in use.
    QSqlDatabase::removeDatabase(QLatin1String(kTemporaryConnection));
    return answer;
}
