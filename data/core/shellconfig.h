#pragma once

#include <QString>
#include <QStringList>

#include "tarvoversions.h"

class QSettings;

// Names, versions and folders of the desktop program.
namespace Shell {

// The one organisation name used for every settings store of the program.
inline constexpr char organisationName[] = "ZELVANO";
inline constexpr char applicationName[] = "Tarvo";
inline constexpr char programVersion[] = TARVO_VERSION;
inline constexpr char buildStamp[] = TARVO_BUILD_STAMP;

// The program's own folder (of the running executable).
QString programDir();
// The folders plug-ins are loaded from: "<program folder>/plugins" unless a test set another.
QString pluginRoot();
void setPluginRoot(const QString &dir);
// The folder set by setPluginRoot, or an empty text.
QString pluginRootOverride();
// The menu and shortcut plug-in folder beside the program in `programDir`: a last folder named
// "debug" or "release" is left, then its "plugins" folder when there is one, and then that
// folder's "tarvo" folder when there is one.
QString menuPluginDir(const QString &programDir);

// The platform settings store ("dataDirs", "versions", per-user "filters", "ignoreUpdates").
// An ini file in the user's configuration folder on this platform. Caller owns it.
QSettings *platformSettings();
// The key that stands for a path in the platform store ("/" replaced by "|").
QString platformKey(const QString &path);

// Whether the argument list holds `option` at a position after the first.
bool hasOption(const QStringList &args, const QString &option);
// The argument after `option` (when the option is not the first argument and a non-empty
// value follows it), else an empty text.
QString optionValue(const QStringList &args, const QString &option);

// "Force server" flag of "--force-server".
bool forceServer();
void setForceServer(bool on);

} // namespace Shell

// Data and logs folders of this installation.
namespace DataDirHelper {
// TARVO_DATA_DIR when set; else the folder recorded in the platform store for this program
// folder; else the user's writable application-data folder. With `ensure` it is created.
QString getDataDir(bool ensure);
// "<data>/logs", created when missing.
QString getLogsDir();
} // namespace DataDirHelper

// Creates `path` when missing; logs when it cannot be created or is not writable.
bool ensureWritableDir(const QString &path);
