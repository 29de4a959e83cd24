#pragma once

#include <QSettings>
#include <QString>
#include <memory>

// The machine-wide settings store of organisation "Zelvano" and application "Tarvo" (groups
// "versions" and "dataDirs", top-level "Path" and "Version"). On this platform it is an INI
// file: the system-scope file of Qt unless TARVO_PLATFORM_SETTINGS or setFile() names another.
namespace PlatformSettings {

std::unique_ptr<QSettings> open();
// Empty: back to the environment or the system default.
void setFile(const QString &path);
QString file();

} // namespace PlatformSettings
