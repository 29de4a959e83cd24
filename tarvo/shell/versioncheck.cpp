/*
 * Holds the update settings and version texts in one in-process record, runs the maintenance tool
 * to look for or apply updates, refreshes the separate updater program, and reads versions from
 * programs, shared libraries and Qt plug-ins. The refresh is a chain of slots: doUpdate compares
 * versions and asks the service, upsGetResponse turns the answer into downloads, downloadFinished
 * counts them, and applyUpdates verifies, unpacks and swaps files in. Results leave the chain
 * through finish, which emits once per object. Updater path, program folder, account and minimum
 * version have to be set before doUpdate runs. New files are written whole beside their targets
 * before an old one gives way.
 */
#include "versioncheck.h"

#include "componentversions.h"
#include "downloader.h"
#include "globaldefaults.h"
#include "pelkoapi.h"
#include "processglobals.h"
#include "shellconfig.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextStream>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtDebug>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// One record behind both the OnlineUpdate and the AppVersion functions. The defaults here are what
// readers get until a setter has run.
struct UpdateValues
{
    bool autoUpdate = false;
    quint16 updateLevel = 0;
    QString repositoryUrl;
    uint versionId = 0;
    QString displayVersion;
    QString fullVersion;
};

// The function-local static is built on first use, so callers do not depend on the order of static
// initialisation. The reference lets the setters write the same record the getters read; no lock
// guards it.
UpdateValues &values()
{
    static UpdateValues v;
    return v;
}

QString firstDottedVersion(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("(\\d+(?:\\.\\d+){1,3})"));
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

// ---------------------------------------------------------------------------------------------

bool OnlineUpdate::autoUpdate() { return values().autoUpdate; }
void OnlineUpdate::setAutoUpdate(bool on) { values().autoUpdate = on; }
quint16 OnlineUpdate::updateLevel() { return values().updateLevel; }
void OnlineUpdate::setUpdateLevel(quint16 level) { values().updateLevel = level; }
QString OnlineUpdate::repositoryUrl() { return values().repositoryUrl; }
void OnlineUpdate::setRepositoryUrl(const QString &url) { values().repositoryUrl = url; }
uint OnlineUpdate::versionId() { return values().versionId; }
void OnlineUpdate::setVersionId(uint vid) { values().versionId = vid; }

QString AppVersion::displayVersion() { return values().displayVersion; }
QString AppVersion::fullVersion() { return values().fullVersion; }
void AppVersion::set(const QString &display, const QString &full)
{
    values().displayVersion = display;
    values().fullVersion = full;
}

// ---------------------------------------------------------------------------------------------
// UpdateChecker

UpdateChecker::UpdateChecker(QObject *parent) : UpdateChecker(QStringLiteral("tarvo-setup"), parent) {}

UpdateChecker::UpdateChecker(const QString &program, QObject *parent) : QObject(parent), m_program(program) {}

// A relative name is joined to the program folder and not searched for on the PATH, so a tool
// missing there shows up as a failed start.
QString UpdateChecker::programPath() const
{
    if (QDir::isAbsolutePath(m_program))
        return m_program;
    return Shell::programDir() + QLatin1Char('/') + m_program;
}

void UpdateChecker::setRepositoryUrl(const QString &url)
{
    if (Tarvo::debugLevel())
        qInfo("UpdateChecker - repository URL changed to: %s", qPrintable(url));
    m_repositoryUrl = url;
}

// Called by both the check and the update start, since each passes the address as an argument.
// Only a leading "-" is refused; an empty address passes.
bool UpdateChecker::repositoryUrlUsable() const
{
    // The address is one argument of the tool: one that starts with "-" would be read as an option.
    if (!m_repositoryUrl.startsWith(QLatin1Char('-')))
        return true;
    qWarning("UpdateChecker:: repository address refused, it starts with '-': %s", qPrintable(m_repositoryUrl));
    return false;
}

// Blocks the calling thread until the tool ends or a time limit expires: with the default limits
// up to 30 s for the start and 60 s for the run. The three result lists are cleared first, so a
// failed check leaves no entries of an earlier one, and they are filled together, so one index
// means the same update in each.
int UpdateChecker::checkForUpdates()
{
    updateList.clear();
    updateItems.clear();
    updateKeys.clear();
    if (!repositoryUrlUsable())
        return -1;

    QProcess process;
    process.start(programPath(), {QStringLiteral("ch"), QStringLiteral("--st"), m_repositoryUrl},
                  QIODevice::ReadWrite);
    if (!process.waitForStarted(startTimeoutMs)) {
        qCritical() << "UpdateChecker:: Wait For Started Error:" << process.errorString();
        return -1;
    }
    qDebug("UpdateChecker:: maintainer process started");
    // With its input closed, a tool that reads standard input sees the end of it instead of
    // waiting for an answer until the time limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(finishTimeoutMs)) {
        qCritical() << "UpdateChecker:: Wait For Finished Error:" << process.errorString();
        // The kill takes effect asynchronously; the short wait lets the process end before the
        // local QProcess is destroyed.
        process.kill();
        process.waitForFinished(3000);
        return -2;
    }
    qDebug("UpdateChecker:: maintainer process finished");
    // Only a crash gives -3. A normal end with a non-zero exit code goes on to the output below.
    if (process.exitStatus() != QProcess::NormalExit) {
        qCritical() << "UpdateChecker:: Maintainer Error Output:" << QString::fromLocal8Bit(process.readAllStandardError());
        return -3;
    }
    QByteArray out = process.readAllStandardOutput();
    if (out.trimmed().isEmpty())
        return 0;
    // Everything from the first NUL byte on is dropped, because that character is not allowed in
    // XML and would stop the reader.
    const int zero = int(out.indexOf('\0'));
    if (zero >= 0)
        out.truncate(zero);
    const QStringList parts = QString::fromLocal8Bit(out).split(QStringLiteral("\r\n"));
    QStringList document;
    for (const QString &part : parts) {
        // Text ahead of the root element would make the XML malformed, so lines starting with "["
        // are left out along with empty ones. Of "[1] text", "<a>" and "</a>" the last two remain.
        if (!part.isEmpty() && !part.startsWith(QLatin1Char('[')))
            document << part;
    }
    if (!document.isEmpty()) {
        // The parts joined by a line break: parts fed one after another would glue a tag broken
        // over two lines into one word ("name=\"a\"version=") and the element would not parse.
        QXmlStreamReader xml(document.join(QLatin1Char('\n')));
        while (!xml.atEnd() && !xml.hasError()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("update"))
                continue;
            const QXmlStreamAttributes attrs = xml.attributes();
            const QString name = attrs.value(QLatin1String("name")).toString();
            const QString version = attrs.value(QLatin1String("version")).toString();
            qDebug() << "UpdateChecker:: Update - name:" << name << " version:" << version;
            // Both values go into one arg() call, which replaces the markers in a single pass;
            // with chained calls a "%2" inside the name would be taken for a marker.
            const QString line = QStringLiteral("%1 %2").arg(name, version);
            updateList << line;
            updateItems << QStringLiteral("<li>%1</li>").arg(line);
            updateKeys << QStringLiteral("%1_%2").arg(attrs.value(QLatin1String("id")).toString(), version);
        }
        // A parse error is logged but does not fail the check: updates read before it stay in the
        // lists and are counted.
        if (xml.hasError())
            qWarning() << "UpdateChecker:: XML Reader Error:" << xml.errorString();
    }
    return int(updateList.size());
}

bool UpdateChecker::runUpdater()
{
    if (!repositoryUrlUsable())
        return false;
    // The detached tool lives on after this program ends. True means only that it was started, not
    // that the update succeeded.
    const bool started = QProcess::startDetached(
        programPath(), {QStringLiteral("--su"), QStringLiteral("--st"), m_repositoryUrl});
    if (!started)
        qWarning() << "UpdateChecker:: Program" << programPath() << "NOT started!";
    return started;
}

// Slot form of the check, so that it can be triggered by a signal. The object's thread is blocked
// until the result is emitted, hence it suits an object living in a worker thread.
void UpdateChecker::doCheck4updates()
{
    emit check4UpdatesDone(checkForUpdates());
}

void UpdateChecker::doRunTarvoUpdater()
{
    emit runTarvoUpdaterDone(runUpdater());
}

// ---------------------------------------------------------------------------------------------
// UpdaterThreadWorker

namespace {

bool sameVersionOrNewer(const QString &version, const QString &minimum)
{
    // Compared as numbers: 2.10.0 is newer than 2.4.9.
    return compareVersions(version, minimum) >= 0;
}

// An archive entry that would land outside the folder it is unpacked into.
bool unsafeEntry(const QString &path)
{
    if (path.isEmpty())
        return false;
    // Refuses rooted paths and whatever has a colon as its second character, so both "C:\x" and
    // the drive-relative "C:x" are caught.
    if (path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\'))
        || (path.size() > 1 && path.at(1) == QLatin1Char(':')))
        return true;
    // Both separators are treated alike, and ".." counts only as a whole part: "lib\..\x" is
    // refused, while "a..b/c" passes. A path such as "a/../b" is refused too, although it would
    // stay inside.
    const QStringList parts = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    return parts.contains(QStringLiteral(".."));
}

// Every file below `root`, relative to it; false when anything is a link or lies outside.
bool stagedFiles(const QString &root, QStringList &out)
{
    // The closing slash matters for the prefix test below: without it, a file in "staging10" would
    // pass as lying inside "staging1".
    const QString canonicalRoot = QDir(root).canonicalPath() + QLatin1Char('/');
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        // A link is refused even if it points inside the root. The canonical path also resolves
        // links in the parent folders. On false, `out` may already hold some names and must not be
        // used.
        if (fi.isSymLink() || !fi.canonicalFilePath().startsWith(canonicalRoot))
            return false;
        // Folders are checked but not listed; applyUpdates creates them from the file paths, so an
        // empty folder in an archive is not carried over.
        if (fi.isFile())
            out << QDir(root).relativeFilePath(fi.filePath());
    }
    return true;
}

// Writes a copy of `from` beside `to` under a name of its own and returns that name; empty when
// it could not be written whole (nothing stays behind then). The target itself is not touched.
QString writeBeside(const QString &from, const QString &to)
{
    QFile in(from);
    // The temporary file sits in the target's own folder because a rename cannot cross file
    // systems. Until auto-remove is switched off below, every early return deletes it.
    QTemporaryFile out(to + QStringLiteral(".XXXXXX.new"));
    const auto failed = [&](const QString &why) {
        qCritical() << "UpdaterThreadWorker: cannot write" << to << "-" << why;
        return QString();
    };
    if (!in.open(QIODevice::ReadOnly))
        return failed(in.errorString());
    if (!out.open())
        return failed(out.errorString());
    char buffer[65536];
    for (;;) {
        // A negative count is a read error and zero is the end of the file; mixing them up would
        // let a cut-off copy pass as whole.
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0)
            return failed(in.errorString());
        if (n == 0)
            break;
        if (out.write(buffer, n) != n)
            return failed(out.errorString());
    }
    // Moves Qt's own buffer to the system first, as fsync can only cover bytes that the system
    // already has.
    if (!out.flush())
        return failed(out.errorString());
#ifdef Q_OS_UNIX
    // On the disk before it replaces the old file: a crash leaves one of the two whole.
    if (::fsync(out.handle()) != 0)
        return failed(QString::fromLocal8Bit(strerror(errno)));
#endif
    // QTemporaryFile creates its file for the owner only, so without this step an unpacked program
    // would lose its execute bit.
    if (!out.setPermissions(in.permissions()))
        return failed(out.errorString());
    // From here on the file belongs to the caller, which has to rename or delete it.
    out.setAutoRemove(false);
    const QString name = out.fileName();
    out.close();
    return name;
}

// Puts `written` (beside `to`) in place of `to` in one step: either file is whole at any moment.
bool replaceWith(const QString &written, const QString &to)
{
    // std::rename is used because QFile::rename refuses a target that exists. Both names are in
    // one folder, which keeps this a change of name and not a copy.
    if (std::rename(QFile::encodeName(written).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    qCritical() << "UpdaterThreadWorker: cannot replace" << to << "-" << QString::fromLocal8Bit(strerror(errno));
    QFile::remove(written);
    return false;
}

// Puts every written file (beside its target) in place of its target, or none: when one cannot
// be, the targets replaced before it get their old files back and the new targets go again.
bool replaceAll(const QList<QPair<QString, QString>> &written)
{
    // One finished replacement, kept so that it can be undone if a later one fails.
    struct Done
    {
        QString target;
        QString kept; // the old file under a name of its own; empty when there was none
    };
    QList<Done> done;
    bool ok = true;
    for (const auto &w : written) {
        Done d{w.second, QString()};
        // A target that did not exist before keeps an empty `kept`, which tells the rollback to
        // delete it instead of restoring something.
        if (QFileInfo::exists(w.second) && QFileInfo(w.second).isFile()) {
            // A second name for the old file: it stays whole however the rename ends.
            QTemporaryFile name(w.second + QStringLiteral(".XXXXXX.old"));
            // Opening the temporary file creates it and thereby finds a name nobody else uses in
            // that folder.
            if (!name.open()) {
                qCritical() << "UpdaterThreadWorker: cannot keep" << w.second << "-" << name.errorString();
                ok = false;
                break;
            }
            // Only its name is wanted: the link below takes its place.
            name.setAutoRemove(false);
            d.kept = name.fileName();
            name.close();
            // The placeholder has to go first, since neither link() nor QFile::copy() overwrites
            // an existing file.
            QFile::remove(d.kept);
#ifdef Q_OS_UNIX
            // A hard link costs no copying: the rename over the target then takes away only one of
            // two names, and the old content lives on under the other. The copy serves file
            // systems without hard links.
            const bool kept = ::link(QFile::encodeName(w.second).constData(), QFile::encodeName(d.kept).constData()) == 0
                              || QFile::copy(w.second, d.kept);
#else
            const bool kept = QFile::copy(w.second, d.kept);
#endif
            if (!kept) {
                qCritical() << "UpdaterThreadWorker: cannot keep" << w.second << "-" << QString::fromLocal8Bit(strerror(errno));
                ok = false;
                break;
            }
        }
        if (!replaceWith(w.first, w.second)) {
            // The rename failed, so the old file is still at its target and its second name is not
            // needed. This entry never gets into `done`, and the rollback leaves it alone.
            if (!d.kept.isEmpty())
                QFile::remove(d.kept);
            ok = false;
            break;
        }
        done.append(d);
    }
    // On success this only drops the old files; otherwise it undoes the replacements, newest
    // first. If "a" replaced an old file, "b" was new and "c" failed, then "b" is deleted and the
    // old "a" is renamed back over the new one.
    for (auto it = done.crbegin(); it != done.crend(); ++it) {
        if (ok) {
            if (!it->kept.isEmpty())
                QFile::remove(it->kept);
        } else if (it->kept.isEmpty()) {
            QFile::remove(it->target);
        } else if (std::rename(QFile::encodeName(it->kept).constData(), QFile::encodeName(it->target).constData()) != 0) {
            // The old file stays under its kept name, and the message gives that name so it can be
            // restored by hand.
            qCritical() << "UpdaterThreadWorker: cannot put back" << it->target << "- the old file is" << it->kept;
        }
    }
    return ok;
}

} // namespace

UpdaterThreadWorker::UpdaterThreadWorker(QObject *parent) : UpdaterThreadWorker(QString(), QString(), parent) {}

// QTemporaryDir creates its folder right here. Failure to do so is not reported until doUpdate
// asks isValid().
UpdaterThreadWorker::UpdaterThreadWorker(const QString &currentVersion, const QString &minVersion, QObject *parent)
    : QObject(parent), currentVersion(currentVersion), minVersion(minVersion), m_downloadBase(defaultDownloadBase()),
      tempDir(new QTemporaryDir)
{
    tempDir->setAutoRemove(true);
}

UpdaterThreadWorker::~UpdaterThreadWorker()
{
    // Auto-remove is on, so this also deletes the downloaded archives and staging folders from the
    // disk.
    delete tempDir;
}

QString UpdaterThreadWorker::defaultDownloadBase()
{
    // A variable that is set but empty counts as not set.
    const QString env = qEnvironmentVariable("TARVO_DOWNLOAD_BASE");
    return env.isEmpty() ? TarvoGlobals::updateBaseUrl : env;
}

QString UpdaterThreadWorker::temporaryPath() const
{
    return tempDir->path();
}

// A refused base clears the stored one instead of leaving the earlier value, and doUpdate then
// ends in failure when it needs a download. Trailing slashes are cut, so "a//" at the end becomes
// "a", because upsGetResponse puts its own slash before the file part.
void UpdaterThreadWorker::setDownloadBase(const QString &base)
{
    const QUrl url(base, QUrl::StrictMode);
    if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() && url.userInfo().isEmpty()) {
        m_downloadBase = base;
        while (m_downloadBase.endsWith(QLatin1Char('/')))
            m_downloadBase.chop(1);
    } else {
        qWarning() << "UpdaterThreadWorker: download base ignored, not an https address:" << base;
        m_downloadBase.clear();
    }
}

// Also derives the folder that copyLibs and applyUpdates write into, and creates it if needed. A
// failed creation is only logged; the later writes then fail themselves.
void UpdaterThreadWorker::setUpdaterPath(const QString &path)
{
    updaterPath = path;
    updaterDir = QFileInfo(path).absolutePath();
    if (!QFileInfo(updaterDir).exists()) {
        if (debugLevel)
            qDebug() << "Updater path" << updaterDir << "does not exists - creating..";
        if (!QDir().mkpath(updaterDir))
            qCritical() << "Create path" << updaterDir << "FAIL!";
    }
}

// The flag is never reset, so an object reports one result however many paths lead here; a further
// run needs a new object.
void UpdaterThreadWorker::finish(bool success, const QString &version)
{
    if (reported)
        return;
    reported = true;
    emit updateDone(success, version);
}

// Fills gaps in the updater folder from the program folder, using the list in the program's Qt
// resources. It returns no result: doUpdate goes on in any case and judges by the version that the
// updater reports.
void UpdaterThreadWorker::copyLibs()
{
    if (debugLevel)
        qDebug("UpdaterThreadWorker::copyLibs()");
    QFile list(QStringLiteral(":/updater-files.txt"));
    if (!list.exists()) {
        qCritical("UpdaterThreadWorker: List of files does not exist!");
        return;
    }
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical("UpdaterThreadWorker: List of files cannot open for read!");
        return;
    }
    QStringList names;
    while (!list.atEnd()) {
        const QString name = QString::fromLatin1(list.readLine()).trimmed();
        if (!name.isEmpty())
            names << name;
    }
    if (names.isEmpty()) {
        qWarning("UpdaterThreadWorker: List of files is empty!");
        return;
    }
    for (const QString &name : qAsConst(names)) {
        const QString source = appDir + QLatin1Char('/') + name;
        const QString target = updaterDir + QLatin1Char('/') + name;
        // One missing file does not stop the rest from being copied.
        if (!QFileInfo::exists(source)) {
            qWarning() << "UpdaterThreadWorker: Source file" << source << "does NOT exists!";
            continue;
        }
        // Files already there are left alone, so this step never renews an old library; that is
        // left to the archives.
        if (QFileInfo::exists(target))
            continue;
        const QString folder = QFileInfo(target).absolutePath();
        if (!QDir().mkpath(folder)) {
            qCritical() << "UpdaterThreadWorker: Target path" << folder << "not created!";
            continue;
        }
        if (!QFile::copy(source, target))
            qCritical() << "Copy source" << source << "to tagret" << target << "FAIL!";
        else if (debugLevel)
            qDebug() << "Copy" << source << "to" << target << "SUCCESS";
    }
}

// Starts the refresh. It ends at once if the updater is already new enough after the copy, or if a
// requirement for the download is missing; otherwise it sends the request and returns, and
// upsGetResponse carries on.
void UpdaterThreadWorker::doUpdate()
{
    if (debugLevel)
        qDebug("UpdaterThreadWorker::doUpdate()");
    copyLibs();
    QString version;
    if (QFileInfo(updaterPath).isFile())
        version = VersionCheck::programVersion(updaterPath);
    else
        qWarning() << "Updater not found on path:" << updaterPath;
    // A missing updater, or one that reports no version, counts as the oldest, so the minimum
    // decides whether it is fetched.
    if (version.isEmpty())
        version = QStringLiteral("0.0.0.0");
    if (Tarvo::debugLevel())
        qDebug() << "Updater - version after copy:" << version;
    if (sameVersionOrNewer(version, minVersion)) {
        finish(true, version);
        return;
    }
    // The first hit wins: a program set by the caller, "7za" in the program folder, TARVO_7Z, then
    // "7za" and "7z" on the PATH. The variable's value is not tested here; a wrong one fails later
    // when runUnzipper starts it.
    if (unzipProgram.isEmpty() && QFileInfo(appDir + QStringLiteral("/7za")).isExecutable())
        unzipProgram = appDir + QStringLiteral("/7za");
    if (unzipProgram.isEmpty()) {
        unzipProgram = qEnvironmentVariable("TARVO_7Z");
        if (unzipProgram.isEmpty())
            unzipProgram = QStandardPaths::findExecutable(QStringLiteral("7za"));
        if (unzipProgram.isEmpty())
            unzipProgram = QStandardPaths::findExecutable(QStringLiteral("7z"));
    }
    if (unzipProgram.isEmpty()) {
        qWarning("UpdaterThreadWorker: no 7-Zip program (7za or 7z) installed - updater not refreshed");
        finish(false, QString());
        return;
    }
    // Checked before any request goes out. The base is empty here if setDownloadBase refused its
    // address.
    if (apiMail.isEmpty() || apiToken.isEmpty() || m_downloadBase.isEmpty() || !tempDir->isValid()) {
        finish(false, QString());
        return;
    }
    auto *api = new PelkoAPI(this);
    api->debugLevel = debugLevel;
    // Connected before the request is made, so the answer cannot arrive unheard.
    connect(api, &PelkoAPI::upsGetResponse, this, &UpdaterThreadWorker::upsGetResponse);
    api->setApiMail(apiMail);
    api->apiToken = apiToken;
    // The range travels as one text, for example "1.2.0:1.4.0" for the current and the required
    // version.
    api->upsGet(QStringLiteral("tarvoupd"), QStringLiteral("%1:%2").arg(currentVersion, minVersion));
}

void UpdaterThreadWorker::upsGetResponse(const QVariantMap &info, const QVariantMap &data)
{
    if (debugLevel)
        qDebug("UpdaterThreadWorker::upsGetResponse()");
    // An answer without a status reads as 0 and so counts as a failure too.
    if (info.value(QStringLiteral("status")).toInt() != 200) {
        finish(false, QString());
        return;
    }
    const QVariantList list = data.value(QStringLiteral("data")).toList();
    for (const QVariant &entry : list) {
        const QVariantMap o = entry.toMap();
        UpdaterFile file;
        file.vid = o.value(QStringLiteral("vid")).toUInt();
        file.ver = o.value(QStringLiteral("ver")).toString();
        file.url = m_downloadBase + QLatin1Char('/') + o.value(QStringLiteral("url")).toString();
        // Lower case is needed because verify compares with toHex(), which yields lower-case
        // digits.
        file.sha256 = o.value(QStringLiteral("sha256")).toString().toLower();
        // Without a listed size the field keeps -1, and verify skips the size comparison.
        if (o.contains(QStringLiteral("size")))
            file.size = o.value(QStringLiteral("size")).toLongLong();
        // The list order is also the order of unpacking, so a file from a later archive replaces
        // the same file from an earlier one.
        files << file;
    }
    if (debugLevel > 1)
        qDebug() << "UpdaterThreadWorker: files:" << files.size();
    if (files.isEmpty()) {
        finish(false, QString());
        return;
    }
    auto *downloader = new Downloader(this);
    connect(downloader, &Downloader::downloadFinished, this, &UpdaterThreadWorker::downloadFinished);
    doneCount = 0;
    failCount = 0;
    for (int i = 0; i < files.size(); ++i) {
        UpdaterFile &file = files[i];
        // The URL's file name, unless it could name another folder (or an earlier entry's file):
        // then the entry's position.
        const QString name = QUrl(file.url).fileName(QUrl::FullyDecoded);
        const QString path = tempDir->path() + QLatin1Char('/') + name;
        bool usable = !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
                      && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
        // Only earlier entries are compared, as later ones have no path yet. If the first two
        // entries both end in "a.7z", the second is stored as "2.archive"; with one shared path
        // its download would overwrite the first.
        for (int j = 0; usable && j < i; ++j)
            usable = files.at(j).localPath != path;
        file.localPath = usable ? path : QStringLiteral("%1/%2.archive").arg(tempDir->path()).arg(i + 1);
        file.jobID = downloader->downloadFile(QUrl(file.url), file.localPath);
        if (file.jobID < 0) {
            // Never started: counted as a failed download so the run still ends once.
            file.errCode = file.jobID;
            ++doneCount;
            ++failCount;
            qWarning() << "Failed downloading file" << file.url << ", error code:" << file.jobID;
            continue;
        }
        // Stores the position in `files`, by which downloadFinished finds the entry again.
        jobIndex.insert(file.jobID, i);
    }
    // If no download could be started, no finished signal will follow, so the failure has to be
    // reported here.
    if (doneCount == files.size())
        finish(false, QString());
}

void UpdaterThreadWorker::downloadFinished(int jobID, int errCode)
{
    if (debugLevel)
        qDebug() << "UpdaterThreadWorker::downloadFinished(" << jobID << errCode << ")";
    // Jobs not in the map are ignored. Since take() below removes the entry, a repeated signal for
    // one job is not counted twice.
    if (!jobIndex.contains(jobID))
        return;
    UpdaterFile &file = files[jobIndex.take(jobID)];
    file.errCode = errCode;
    ++doneCount;
    if (errCode != 0) {
        ++failCount;
        qWarning() << "Failed downloading file" << file.url << ", error code:" << errCode;
    }
    // Waits for every download even after one has failed. With three files of which one never
    // started, the count begins at 1, reaches 3 after two more signals, and the one failure then
    // ends the run without unpacking.
    if (doneCount < files.size())
        return;
    if (failCount)
        finish(false, QString());
    else
        applyUpdates();
}

// A digest is required, while the size is compared only if the list gave one. A file that cannot
// be opened counts as not matching.
bool UpdaterThreadWorker::verify(const UpdaterFile &file) const
{
    // Integrity and origin: the digest that the account service lists for the archive.
    if (file.sha256.isEmpty()) {
        qWarning() << "UpdaterThreadWorker: no digest listed for" << file.url;
        return false;
    }
    QFile f(file.localPath);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // The cheap size test comes first and spares hashing a file that was cut short.
    if (file.size >= 0 && f.size() != file.size) {
        qWarning() << "UpdaterThreadWorker: size of" << file.url << "is" << f.size() << "not" << file.size;
        return false;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    if (QString::fromLatin1(hash.result().toHex()) != file.sha256) {
        qWarning() << "UpdaterThreadWorker: digest of" << file.url << "does not match the update list";
        return false;
    }
    return true;
}

// Runs the program to its end, blocking for up to 30 s each for start and finish. `out` is written
// only if the program finished in time. One QProcess serves several calls in turn, which works
// because each call waits for the end before returning.
bool UpdaterThreadWorker::runUnzipper(QProcess *process, const QStringList &args, QByteArray *out)
{
    process->start(unzipProgram, args, QIODevice::ReadWrite);
    if (!process->waitForStarted(30000)) {
        qCritical() << "Unzipper NOT started - error:" << process->errorString();
        return false;
    }
    bool ok = true;
    if (!process->waitForFinished(30000)) {
        qWarning("Unzipper wait for finished timeout!");
        process->kill();
        process->waitForFinished(3000);
        ok = false;
    } else {
        *out = process->readAllStandardOutput();
        if (!out->isEmpty() && debugLevel)
            qDebug() << "OUT:" << *out;
        const QByteArray err = process->readAllStandardError();
        // Any text on the error channel counts as a failure, even with exit code 0.
        if (!err.isEmpty()) {
            qWarning() << "ERROR: " << err;
            qWarning() << "Unzipper exit code:" << process->exitCode();
            ok = false;
        } else if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0) {
            qWarning() << "Unzipper exit code:" << process->exitCode();
            ok = false;
        }
    }
    if (process->exitCode() != 0 && !process->errorString().isEmpty())
        qCritical() << "Unzipper error:" << process->errorString();
    return ok;
}

// Makes two runs of the program: the first lists the entries, the second unpacks. One refused
// entry rejects the whole archive before a file is written.
bool UpdaterThreadWorker::unpack(QProcess *process, const QString &archive, const QString &staging)
{
    if (debugLevel > 1)
        qDebug() << "processing file:" << QFileInfo(archive).fileName();
    // The entries are checked before anything is unpacked.
    QByteArray listing;
    // With "-slt" each entry gets its own "Path = " line. "-ba" leaves out the header, where the
    // archive's own absolute path would appear in the same form and be refused as an entry.
    if (!runUnzipper(process, {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-ba"), QDir::toNativeSeparators(archive)},
                     &listing))
        return false;
    for (const QByteArray &line : listing.split('\n')) {
        if (!line.startsWith("Path = "))
            continue;
        // Skips the seven characters of "Path = "; trimming also removes a carriage return left at
        // the line's end.
        const QString entry = QString::fromUtf8(line.mid(7)).trimmed();
        if (unsafeEntry(entry)) {
            qWarning() << "UpdaterThreadWorker: archive entry outside the updater folder:" << entry;
            return false;
        }
    }
    QByteArray out;
    // "-y" answers every question, as nobody could reply to a prompt and the run would sit until
    // its time limit. The folder follows "-o" without a space, as 7-Zip expects.
    return runUnzipper(process,
                       {QStringLiteral("x"), QStringLiteral("-bd"), QStringLiteral("-x!7za.exe"), QStringLiteral("-y"),
                        QStringLiteral("-o%1").arg(QDir::toNativeSeparators(staging)), QDir::toNativeSeparators(archive)},
                       &out);
}

// All archives are verified before the first is unpacked, but replacement is all-or-nothing per
// archive, not for the whole run. If the second of three fails, the first and third stay in place,
// `unpacked` is 2 and the run is reported as failed.
void UpdaterThreadWorker::applyUpdates()
{
    if (debugLevel)
        qDebug("UpdaterThreadWorker::applyUpdates()");
    if (debugLevel > 1)
        qDebug() << "files:" << files.size();
    if (files.isEmpty()) {
        finish(false, QString());
        return;
    }
    // No archive is unpacked unless every downloaded one is the one the list names.
    for (const UpdaterFile &file : qAsConst(files)) {
        if (!verify(file)) {
            finish(false, QString());
            return;
        }
    }
    const QString target = QDir::toNativeSeparators(updaterDir);
    if (debugLevel > 1) {
        qDebug() << "unzip program:   " << unzipProgram;
        qDebug() << "target directory:" << target;
    }
    auto *process = new QProcess(this);
    int unpacked = 0;
    for (int i = 0; i < files.size(); ++i) {
        // Each archive lands in its own staging folder; only a whole, clean one reaches the updater.
        const QString staging = tempDir->path() + QStringLiteral("/staging%1").arg(i + 1);
        QDir().mkpath(staging);
        QStringList staged;
        bool ok = unpack(process, files.at(i).localPath, staging);
        // The listing check saw only names; this one looks at what is really on the disk, links
        // included.
        if (ok && !stagedFiles(staging, staged)) {
            qWarning("UpdaterThreadWorker: unpacked files point outside the updater folder!");
            ok = false;
        }
        // Directory iteration promises no order; sorting makes the sequence of writes and log
        // lines the same each time.
        std::sort(staged.begin(), staged.end());
        // Every file of the archive is written beside its target first; only when all are, each
        // replaces its old file in one step. A file that cannot be written leaves the old ones.
        QList<QPair<QString, QString>> written;
        for (int k = 0; ok && k < staged.size(); ++k) {
            const QString from = staging + QLatin1Char('/') + staged.at(k);
            const QString to = updaterDir + QLatin1Char('/') + staged.at(k);
            // Archives may bring subfolders that the updater folder lacks, and the copy beside the
            // target needs its folder to exist.
            QDir().mkpath(QFileInfo(to).absolutePath());
            const QString beside = writeBeside(from, to);
            if (beside.isEmpty()) {
                qCritical() << "UpdaterThreadWorker: cannot move" << from << "to" << to;
                ok = false;
            } else {
                written.append({beside, to});
            }
        }
        if (ok && !replaceAll(written))
            ok = false;
        // Files already renamed into place no longer exist under these names, so after success
        // this does nothing; after a failure it clears the unused copies.
        for (const auto &w : qAsConst(written))
            QFile::remove(w.first); // whatever was not moved in place
        if (ok)
            ++unpacked;
    }
    process->deleteLater();
    if (unpacked < files.size())
        qWarning() << files.size() - unpacked << "/" << files.size() << "updates FAIL!";
    // The version passed on is the required one; the updater is not asked again, so the flag is
    // what tells whether the refresh worked.
    finish(unpacked == files.size(), minVersion);
}

// ---------------------------------------------------------------------------------------------

QString VersionCheck::programVersion(const QString &path, int timeoutMs)
{
    // Anything that is not an executable file gives an empty text without starting a process. The
    // time limit applies to the start and to the finish separately, so the call can block for
    // about twice `timeoutMs`. The exit code is not considered.
    const QFileInfo fi(path);
    if (!fi.isFile() || !fi.isExecutable())
        return QString();
    QProcess process;
    process.start(path, {QStringLiteral("--version")}, QIODevice::ReadOnly);
    if (!process.waitForStarted(timeoutMs))
        return QString();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(3000);
        return QString();
    }
    // Only the first line is searched, so a dotted number further down, such as a library's
    // version, is not mistaken for the program's.
    const QString first = QString::fromLocal8Bit(process.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
    return firstDottedVersion(first);
}

QString VersionCheck::libraryVersion(const QString &path)
{
    const QFileInfo fi(path);
    if (!fi.isFile())
        return QString();
    // A shared library's real file carries its full version: libQt6Core.so.6.4.2.
    const QString real = QFileInfo(fi.canonicalFilePath()).fileName();
    const int so = int(real.indexOf(QLatin1String(".so.")));
    if (so >= 0) {
        // ".so." is four characters long: in "libQt6Core.so.6.4.2" it starts at 10, and the text
        // from 14 on is "6.4.2". A name ending in ".so.6" gives just "6", which has no dot and
        // falls through to the plug-in test.
        const QString v = real.mid(so + 4);
        if (v.count(QLatin1Char('.')) >= 1)
            return v;
    }
    // A Qt plug-in records the Qt release it was built for (major and minor).
    const QJsonObject meta = QPluginLoader(fi.absoluteFilePath()).metaData();
    const int qt = meta.value(QLatin1String("version")).toInt();
    // Major and minor version sit in the third and second lowest byte: 0x060400 gives 6 and 4,
    // hence "6.4".
    if (qt > 0)
        return QStringLiteral("%1.%2").arg((qt >> 16) & 0xff).arg((qt >> 8) & 0xff);
    return QString();
}

int VersionCheck::checkLibraries(const QString &listPath, const QString &programDir, const QString &expected,
                                 const QString &lowestStart, QString &verFrom)
{
    // `verFrom` is written only at the very end, so with the results -1 and -2 it keeps the
    // caller's value.
    QFile list(listPath);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical("TarvoWindow::checkLibrariesVersions() - cannot open 'libs-files.txt' for read!");
        return -1;
    }
    QStringList names;
    QTextStream in(&list);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty())
            names << line;
    }
    if (names.isEmpty())
        return -2;

    // Files beside the program win; the system's Qt libraries and plug-ins serve the rest.
    const QStringList roots{programDir, QLibraryInfo::path(QLibraryInfo::LibrariesPath),
                            QLibraryInfo::path(QLibraryInfo::PluginsPath)};
    const quint32 expectedNumber = versionToNumber(expected);
    QString lowest = lowestStart;
    // Starts at the expected version, so `lowestStart` is returned unless some file is older than
    // expected.
    quint32 lowestNumber = expectedNumber;
    int count = 0;
    for (const QString &name : qAsConst(names)) {
        QString path;
        if (QDir::isAbsolutePath(name)) {
            path = name;
        } else {
            for (const QString &root : roots) {
                const QString candidate = root + QLatin1Char('/') + name;
                if (QFileInfo(candidate).isFile()) {
                    path = candidate;
                    break;
                }
            }
        }
        // A missing file adds to the count but has no version, so it leaves the lowest one
        // unchanged.
        if (path.isEmpty() || !QFileInfo(path).isFile()) {
            ++count;
            if (Tarvo::debugLevel())
                qDebug("TarvoWindow::checkLibrariesVersions() - file '%s' NOT exists!", qPrintable(name));
            continue;
        }
        const QString version = libraryVersion(path);
        const quint32 number = versionToNumber(version);
        // A version of fewer parts is compared with as many parts of the expected one.
        const int parts = int(version.split(QLatin1Char('.'), Qt::SkipEmptyParts).size());
        // With "6.4.2" expected, a plug-in that reports "6.4" is compared with "6.4" and not
        // counted as older. A version without parts, or with four or more, is compared with the
        // full expected number.
        const quint32 wanted = parts > 0 && parts < 4
            ? versionToNumber(expected.section(QLatin1Char('.'), 0, parts - 1))
            : expectedNumber;
        if (number < wanted) {
            ++count;
            if (Tarvo::debugLevel())
                qDebug("TarvoWindow::checkLibrariesVersions() - version of file '%s' is %s, but %s is expected!",
                       qPrintable(path), qPrintable(version), qPrintable(expected));
            if (number < lowestNumber) {
                lowest = version;
                lowestNumber = number;
            }
        }
    }
    verFrom = lowest;
    return count;
}
