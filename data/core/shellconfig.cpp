/*
 * Works out the program's folders, command-line values and settings store, and picks the data
 * folder for the process. The data folder comes from the first non-empty source among environment,
 * per-user ini store and platform default, and is then published through the Tarvo globals. The
 * plug-in root and the force-server flag are plain process-wide variables without locking.
 */
#include "shellconfig.h"

#include "globaldefaults.h"
#include "processglobals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
QString g_pluginRoot;
bool g_forceServer = false;
}

namespace Shell {

QString programDir()
{
    return QCoreApplication::applicationDirPath();
}

QString pluginRoot()
{
    return g_pluginRoot.isEmpty() ? programDir() + QStringLiteral("/plugins") : g_pluginRoot;
}

void setPluginRoot(const QString &dir)
{
    g_pluginRoot = dir;
}

QString pluginRootOverride()
{
    return g_pluginRoot;
}

// A failed cd() leaves the QDir where it was, so a missing folder just ends the descent. With both
// folders present, "/opt/tarvo/release" gives "/opt/tarvo/plugins/tarvo".
QString menuPluginDir(const QString &programDir)
{
    QDir dir(programDir);
    const QString last = dir.dirName().toLower();
    if (last == QLatin1String("debug") || last == QLatin1String("release"))
        dir.cdUp();
    if (dir.cd(QStringLiteral("plugins")))
        dir.cd(QStringLiteral("tarvo"));
    return dir.absolutePath();
}

QSettings *platformSettings()
{
    return new QSettings(QSettings::IniFormat, QSettings::UserScope, QLatin1String(organisationName),
                         QLatin1String(applicationName));
}

// QSettings reads "/" in a key as a group separator, so "/opt/tarvo" is stored as "|opt|tarvo" to
// stay one key.
QString platformKey(const QString &path)
{
    QString key = QDir::fromNativeSeparators(path);
    key.replace(QLatin1Char('/'), QLatin1Char('|'));
    return key;
}

bool hasOption(const QStringList &args, const QString &option)
{
    return args.indexOf(option) > 0;
}

QString optionValue(const QStringList &args, const QString &option)
{
    const int i = int(args.indexOf(option));
    if (i > 0 && i + 1 < args.size())
        return args.at(i + 1);
    return QString();
}

bool forceServer()
{
    return g_forceServer;
}

void setForceServer(bool on)
{
    g_forceServer = on;
}

} // namespace Shell

bool ensureWritableDir(const QString &path)
{
    QDir dir(path);
    if (!dir.exists() && !QDir().mkpath(path))
        qCritical("Directory '%s' is not created!", qPrintable(path));
    const QFileInfo info(path);
    if (info.exists() && !info.isWritable())
        qCritical("Directory '%s' is not writable!", qPrintable(path));
    // True means only that the path exists; one that is not writable is logged and still gives
    // true.
    return info.exists();
}

namespace DataDirHelper {

QString getDataDir(bool ensure)
{
    QString dir = qEnvironmentVariable("TARVO_DATA_DIR");
    if (dir.isEmpty()) {
        QScopedPointer<QSettings> store(Shell::platformSettings());
        store->beginGroup(QStringLiteral("dataDirs"));
        dir = QDir::fromNativeSeparators(store->value(Shell::platformKey(Shell::programDir())).toString());
    }
    // The shared (all users) location of the other platform is not writable here: only the
    // user's own application-data folder is taken.
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    dir = QDir::fromNativeSeparators(QDir::cleanPath(QDir(dir).absolutePath()));
    if (ensure)
        ensureWritableDir(dir);
    // The globals are set on every call, also with ensure false, so getLogsDir() refreshes them
    // too.
    Tarvo::setDataDirectory(dir);
    TarvoGlobals::lastDataDirectory = dir;
    TarvoGlobals::lastLogDirectory = dir + QStringLiteral("/logs");
    return dir;
}

QString getLogsDir()
{
    const QString logs = getDataDir(false) + QStringLiteral("/logs");
    ensureWritableDir(logs);
    return logs;
}

} // namespace DataDirHelper
