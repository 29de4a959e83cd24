/*
 * Finds the calculation plug-in in the program's Kalvet folder and hands out calculators from it.
 * loadKalvet goes through loadPlugin on each call, and loadPlugin searches once and remembers its
 * answer, found or not. debugLevel governs the logging here and is copied to the plug-in when it
 * is accepted, so a level meant for the plug-in has to be set before the first load.
 */
#include "kalvetloader.h"

#include "componentversions.h"
#include "engine/kalvet.h"
#include "plugin/ikalvetplugin.h"
#include "processglobals.h"
#include "shellconfig.h"

#include <QDir>
#include <QLibrary>
#include <QPluginLoader>

namespace KalvetLoader {

quint8 debugLevel = 0;
QString engineVersion;

IKalvetPlugin *loadPlugin()
{
    static IKalvetPlugin *plugin = nullptr;
    static bool tried = false;
    if (tried)
        return plugin;
    // Set before the search, so a failed search is not repeated either: a plug-in added to the
    // folder later is found only after a restart.
    tried = true;
    if (debugLevel)
        qDebug("KalvetLoader::loadPlugin()");
    // Only the program's own plug-in folder: no library search path, no current folder.
    const QDir dir(Shell::pluginRoot() + QStringLiteral("/Kalvet"));
    const QStringList files = dir.entryList(QDir::Files);
    for (const QString &file : files) {
        const QString path = dir.absoluteFilePath(file);
        if (!QLibrary::isLibrary(path))
            continue;
        auto *loader = new QPluginLoader(path);
        QObject *instance = loader->instance();
        auto *candidate = instance ? qobject_cast<IKalvetPlugin *>(instance) : nullptr;
        if (!candidate) {
            if (instance)
                qWarning("KalvetLoader: plugin Kalvet NOT loaded!");
            else if (debugLevel)
                qDebug("KalvetLoader: '%s' not loaded: %s", qPrintable(path), qPrintable(loader->errorString()));
            loader->unload();
            delete loader;
            continue;
        }
        // The interface id carries no version: an older plug-in casts all the same, and calls
        // through its other interface and engine layout crash the program.
        const QString minimum = requiredVersion(QStringLiteral("Kalvet"));
        if (!minimum.isEmpty() && !versionAtLeast(candidate->version(), minimum)) {
            qCritical("KalvetLoader: plug-in version %s is below the required %s", qPrintable(candidate->version()),
                      qPrintable(minimum));
            // Unloading destroys the plug-in object, so candidate must not be used after this; the
            // message that asks it for its version has to come first.
            loader->unload();
            delete loader;
            continue;
        }
        // A level set beforehand wins; 0 takes the low 8 bits of the process-wide level.
        if (!debugLevel)
            debugLevel = quint8(Tarvo::debugLevel() & 0xff);
        candidate->debugLevel = debugLevel;
        engineVersion = candidate->version();
        if (debugLevel)
            qDebug("Loaded Kalvet plugin %s from '%s'", qPrintable(engineVersion), qPrintable(loader->fileName()));
        // The first file that passes both checks wins and later ones are not tried. Its loader is
        // not unloaded, as the pointer kept here needs the library in memory.
        plugin = candidate;
        return plugin;
    }
    if (debugLevel)
        qDebug("KalvetLoader: no calculation plug-in in '%s'", qPrintable(dir.absolutePath()));
    return nullptr;
}

Kalvet *loadKalvet(bool newInstance)
{
    if (debugLevel)
        qDebug("KalvetLoader::loadKalvet(newInstance = %s)", newInstance ? "YES" : "NO");
    IKalvetPlugin *plugin = loadPlugin();
    if (!plugin)
        return nullptr;
    return newInstance ? plugin->newCalculator() : plugin->sharedCalculator();
}

} // namespace KalvetLoader
