#pragma once

#include "plugin/ikalvetplugin.h"

#include <QDir>
#include <QPluginLoader>

// The built calculation plug-in, loaded from TARVO_PLUGIN_DIR as the program loads it; null
// with `error` set when it is missing or not accepted.
inline IKalvetPlugin *loadKalvetPlugin(QPluginLoader &loader, QString *error)
{
    const QDir dir(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Kalvet"));
    const QStringList files = dir.entryList({QStringLiteral("*Kalvet*.so")}, QDir::Files);
    if (files.isEmpty()) {
        *error = QStringLiteral("calculation plug-in not built");
        return nullptr;
    }
    loader.setFileName(dir.filePath(files.first()));
    auto *plugin = qobject_cast<IKalvetPlugin *>(loader.instance());
    if (!plugin)
        *error = loader.errorString();
    return plugin;
}
