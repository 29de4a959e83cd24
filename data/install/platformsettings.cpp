/*
 * Settles which INI file holds the settings: the path from setFile() first, then
 * TARVO_PLATFORM_SETTINGS, then Qt's system-wide file; open() asks anew on each call.
 */
#include "platformsettings.h"

namespace PlatformSettings {

namespace {
QString g_file;
}

void setFile(const QString &path)
{
    g_file = path;
}

QString file()
{
    if (!g_file.isEmpty())
        return g_file;
    const QString env = qEnvironmentVariable("TARVO_PLATFORM_SETTINGS");
    if (!env.isEmpty())
        return env;
    QSettings s(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Zelvano"), QStringLiteral("Tarvo"));
    return s.fileName();
}

std::unique_ptr<QSettings> open()
{
    return std::make_unique<QSettings>(file(), QSettings::IniFormat);
}

} // namespace PlatformSettings
