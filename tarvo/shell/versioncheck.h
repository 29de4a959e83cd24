#pragma once

#include <QMap>
#include <QObject>
#include <QVariantMap>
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
    // False (and a warning) for an address the tool would take for an option.
    bool repositoryUrlUsable() const;

    QString m_program;
    QString m_repositoryUrl;
};

class Downloader;
class PelkoAPI;
class QProcess;
class QTemporaryDir;

// One archive of the updater's update list.
struct UpdaterFile
{
    uint vid = 0;
    QString ver;
    QString url;
    int jobID = 0;
    int errCode = 0;
    QString localPath;
    QString sha256; // lower-case hex from the list; an archive without one is not unpacked
    qint64 size = -1; // when the list gives it
};

// Brings the separate updater program up to the required version; worker object for a thread
// of its own. It copies the libraries the updater needs, asks the online account service for
// the "tarvoupd" archives between the installed and the required version, downloads them over
// https from the download base, checks each against the list's digest (and size), and unpacks
// them in order with the system's 7-Zip: each archive into a staging folder first, moved into
// the updater folder only when it unpacked whole and every entry lies inside. Nothing
// executable is downloaded.
class UpdaterThreadWorker : public QObject
{
    Q_OBJECT
public:
    explicit UpdaterThreadWorker(QObject *parent = nullptr);
    UpdaterThreadWorker(const QString &currentVersion, const QString &minVersion, QObject *parent = nullptr);
    ~UpdaterThreadWorker() override;

    quint8 debugLevel = 0;
    void setUpdaterPath(const QString &path);
    void setAppDir(const QString &dir) { appDir = dir; }
    void setCurrentVersion(const QString &v) { currentVersion = v; }
    void setMinVersion(const QString &v) { minVersion = v; }
    // The online account the update list is asked with.
    void setAccount(const QString &mail, const QString &token) { apiMail = mail; apiToken = token; }
    // Where the archives come from: taken only as an https address.
    void setDownloadBase(const QString &base);
    QString downloadBase() const { return m_downloadBase; }
    // The 7-Zip program; by default "7za" in the program folder, TARVO_7Z, or "7za"/"7z" on the path.
    void setUnzipProgram(const QString &program) { unzipProgram = program; }
    QString temporaryPath() const;

    static QString defaultDownloadBase();

public Q_SLOTS:
    void doUpdate();
    void upsGetResponse(const QVariantMap &info, const QVariantMap &data);
    void downloadFinished(int jobID, int errCode);
    void applyUpdates();
    void copyLibs();

Q_SIGNALS:
    void updateDone(bool success, QString realVersion = QString());

private:
    bool verify(const UpdaterFile &file) const;
    // Runs the unzipper once; false (with the log lines) when it failed.
    bool runUnzipper(QProcess *process, const QStringList &args, QByteArray *out);
    bool unpack(QProcess *process, const QString &archive, const QString &staging);
    void finish(bool success, const QString &version);

    QString currentVersion;
    QString minVersion;
    QString updaterPath;
    QString updaterDir;
    QString appDir;
    QString apiMail;
    QString apiToken;
    QString unzipProgram;
    QString m_downloadBase;
    QList<UpdaterFile> files;
    QMap<int, int> jobIndex;
    quint16 doneCount = 0;
    quint16 failCount = 0;
    QTemporaryDir *tempDir;
    bool reported = false;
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
