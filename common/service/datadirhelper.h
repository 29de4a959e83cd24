#pragma once

#include <QString>

// Finds the service's data directory (ini files, logs, gateway) for a program folder.
#include <QFileDevice>

// A folder that only its owner can list, read and write; others may pass through it.
inline constexpr QFileDevice::Permissions kPassThrough = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;

namespace DataDirHelper {

// Order: the environment variable VIRTO_DATA_DIR; the "dataDirs" entry of the system settings
// store (organisation ZELVANO, application Tarvo) for the program folder; an existing,
// writable shared application data folder; the user's writable application data folder.
QString getDataDir(bool ensure, const QString &appDir = QString());
QString getLogsDir(const QString &appDir = QString());
void checkDir(const QString &path);
// The last result of getDataDir().
QString currentDataDir();

} // namespace DataDirHelper
