#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Update settings that the online-service client takes from its answers (program-wide,
// GUI thread only). The start-up sequence and the version checks read them.
namespace OnlineUpdate {
bool autoUpdate();
void setAutoUpdate(bool on);
quint16 updateLevel();
void setUpdateLevel(quint16 level);
QString repositoryUrl();
void setRepositoryUrl(const QString &url);
uint versionId();
void setVersionId(uint vid);
} // namespace OnlineUpdate

// Version texts of the running program.
namespace AppVersion {
// The display version ("2.0.382.00") and the full text with the build stamp; both empty until
// TarvoWindow::parseAppVer has run.
QString displayVersion();
QString fullVersion();
void set(const QString &display, const QString &full);
} // namespace AppVersion

// Asks the installation's maintenance tool whether updates are available and starts it to
// apply them. The tool runs with argument lists only ("ch --st <repository>" to check,
// "--su --st <repository>" detached to update); its check prints XML "update" elements.
class UpdateChecker : public QObject
{
    Q_OBJECT
public:
    explicit UpdateChecker(QObject *parent = nullptr);
    UpdateChecker(const QString &program, QObject *parent = nullptr);

    // A file name in the program folder, or an absolute path.
    QString program() const { return m_program; }
    void setProgram(const QString &program) { m_program = program; }
    QString programPath() const;
    QString repositoryUrl() const { return m_repositoryUrl; }
    void setRepositoryUrl(const QString &url);

    // Number of updates (> 0), 0 none, -1 the tool did not start (missing), -2 it did not
    // finish in time, -3 it crashed.
    int checkForUpdates();
    bool runUpdater();

    QStringList updateList;  // "name version"
    QStringList updateItems; // "<li>name version</li>"
    QStringList updateKeys;  // "id_version"

    // Time limits of the check (ms); tests shorten them.
    int startTimeoutMs = 30000;
    int finishTimeoutMs = 60000;

public Q_SLOTS:
    void doCheck4updates();
    void doRunTarvoUpdater();

Q_SIGNALS:
    void check4UpdatesDone(int result);
    void runTarvoUpdaterDone(bool result);

private:
    QString m_program;
    QString m_repositoryUrl;
};

// Brings the separate updater program up to the required version; worker object for a thread
// of its own. On this platform the updater reports its version when run with "--version";
// there is no download source for newer updater files, so an outdated updater is reported
// as a failed update.
class UpdaterThreadWorker : public QObject
{
    Q_OBJECT
public:
    explicit UpdaterThreadWorker(QObject *parent = nullptr);
    UpdaterThreadWorker(const QString &currentVersion, const QString &minVersion, QObject *parent = nullptr);

    quint8 debugLevel = 0;
    void setUpdaterPath(const QString &path);
    void setAppDir(const QString &dir) { m_appDir = dir; }
    void setCurrentVersion(const QString &v) { m_currentVersion = v; }
    void setMinVersion(const QString &v) { m_minVersion = v; }

public Q_SLOTS:
    void doUpdate();

Q_SIGNALS:
    void updateDone(bool success, QString realVersion = QString());

private:
    QString m_currentVersion;
    QString m_minVersion;
    QString m_updaterPath;
    QString m_updaterDir;
    QString m_appDir;
};

namespace VersionCheck {
// The version an executable reports for "--version" (the first dotted number of its first
// output line), or an empty text when it is missing, does not answer within `timeoutMs` or
// prints no version.
QString programVersion(const QString &path, int timeoutMs = 5000);
// The version of a shared library from its real file name ("libQt6Core.so.6.4.2" gives
// 6.4.2), of a Qt plug-in from its metadata; empty when unknown.
QString libraryVersion(const QString &path);

// Library check over a list file (one path per line, relative to `programDir`, or absolute).
// Returns -1 when the list cannot be read, -2 when it is empty, else the number of files
// missing or older than `expected`; `verFrom` gets the lowest version found (starting from
// `lowestStart`).
int checkLibraries(const QString &listPath, const QString &programDir, const QString &expected,
                   const QString &lowestStart, QString &verFrom);
} // namespace VersionCheck
