/*
 * Picks the data directory by trying one source after another until one gives a non-empty path,
 * and remembers the result for the whole process behind a mutex. currentDataDir() reads that
 * memory without searching, so it is empty until getDataDir() has run. Trouble met by checkDir()
 * is only logged; the path is returned regardless.
 */
#include "datadirhelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>

namespace {
QMutex g_mutex;
QString g_current;
} // namespace

namespace DataDirHelper {

QString getDataDir(bool ensure, const QString &appDir)
{
    QString result = qEnvironmentVariable("VIRTO_DATA_DIR");
    if (result.isEmpty()) {
        QString folder = appDir.isEmpty() ? QCoreApplication::applicationDirPath() : appDir;
        QString key = folder;
        // QSettings treats "/" in a key as a group separator, so "/opt/app" is looked up as
        // "|opt|app".
        key.replace(QLatin1Char('/'), QLatin1Char('|'));
        QSettings registry(QSettings::SystemScope, QStringLiteral("ZELVANO"), QStringLiteral("Tarvo"));
        registry.beginGroup(QStringLiteral("dataDirs"));
        result = QDir::fromNativeSeparators(registry.value(key).toString());
    }
    if (result.isEmpty()) {
        // The machine-wide folder is taken only where this account may write it.
        const QStringList shared = QStandardPaths::standardLocations(QStandardPaths::AppLocalDataLocation);
        // The first location is the user's own folder, so a shared one can only follow from index
        // 1.
        if (shared.size() >= 2) {
            const QFileInfo info(shared.at(1));
            if (info.isDir() && info.isWritable())
                result = shared.at(1);
        }
    }
    if (result.isEmpty())
        result = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (ensure)
        checkDir(result);
    QMutexLocker lock(&g_mutex);
    g_current = result;
    return result;
}

QString getLogsDir(const QString &appDir)
{
    // The folder is not created here, but the search still replaces what currentDataDir() returns.
    return getDataDir(false, appDir) + QStringLiteral("/logs");
}

void checkDir(const QString &path)
{
    QDir dir(path);
    if (!dir.exists()) {
        if (!QDir().mkpath(path))
            qCritical("Directory '%s' is not created!", qPrintable(path));
        // Its files are the owner's (umask 077); others may only pass through to the gateway's
        // temporary folders.
        else
            QFile::setPermissions(path, kPassThrough);
    }
    if (!QFileInfo(path).isWritable())
        qCritical("Directory '%s' is not writable!", qPrintable(path));
}

QString currentDataDir()
{
    QMutexLocker lock(&g_mutex);
    return g_current;
}

} // namespace DataDirHelper
