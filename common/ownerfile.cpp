/*
 * Keeps files owner-only by setting their permissions both before and after settings are written:
 * syncSettings() calls prepare(), lets QSettings write, then calls restrict() on the result.
 */
#include "ownerfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace OwnerFile {

bool restrict(const QString &path)
{
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool prepare(const QString &path)
{
    if (path.isEmpty())
        return false;
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.close();
    }
    return restrict(path);
}

bool syncSettings(QSettings &settings)
{
    if (settings.format() != QSettings::IniFormat && settings.format() != QSettings::NativeFormat)
        return false;
    prepare(settings.fileName());
    settings.sync();
    // Syncing can replace the file with a new one, so the permissions are set again afterwards.
    return settings.status() == QSettings::NoError && restrict(settings.fileName());
}

} // namespace OwnerFile
