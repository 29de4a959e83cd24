#include "versioncheck.h"

#include "componentversions.h"
#include "processglobals.h"
#include "shellconfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QtDebug>

namespace {

struct UpdateValues
{
    bool autoUpdate = false;
    quint16 updateLevel = 0;
    QString repositoryUrl;
    uint versionId = 0;
    QString displayVersion;
    QString fullVersion;
};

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

int UpdateChecker::checkForUpdates()
{
    updateList.clear();
    updateItems.clear();
    updateKeys.clear();

    QProcess process;
    process.start(programPath(), {QStringLiteral("ch"), QStringLiteral("--st"), m_repositoryUrl},
                  QIODevice::ReadWrite);
    if (!process.waitForStarted(startTimeoutMs)) {
        qCritical() << "UpdateChecker:: Wait For Started Error:" << process.errorString();
        return -1;
    }
    qDebug("UpdateChecker:: maintainer process started");
    process.closeWriteChannel();
    if (!process.waitForFinished(finishTimeoutMs)) {
        qCritical() << "UpdateChecker:: Wait For Finished Error:" << process.errorString();
        process.kill();
        process.waitForFinished(3000);
        return -2;
    }
    qDebug("UpdateChecker:: maintainer process finished");
    if (process.exitStatus() != QProcess::NormalExit) {
        qCritical() << "UpdateChecker:: Maintainer Error Output:" << QString::fromLocal8Bit(process.readAllStandardError());
        return -3;
    }
    QByteArray out = process.readAllStandardOutput();
    if (out.trimmed().isEmpty())
        return 0;
    const int zero = int(out.indexOf('\0'));
    if (zero >= 0)
        out.truncate(zero);
    const QStringList parts = QString::fromLocal8Bit(out).split(QStringLiteral("\r\n"));
    QStringList document;
    for (const QString &part : parts) {
        if (!part.isEmpty() && !part.startsWith(QLatin1Char('[')))
            document << part;
    }
    if (!document.isEmpty()) {
        // The whole text at once: its end is the document's end.
        QXmlStreamReader xml(document.join(QLatin1Char('\n')));
        while (!xml.atEnd() && !xml.hasError()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("update"))
                continue;
            const QXmlStreamAttributes attrs = xml.attributes();
            const QString name = attrs.value(QLatin1String("name")).toString();
            const QString version = attrs.value(QLatin1String("version")).toString();
            qDebug() << "UpdateChecker:: Update - name:" << name << " version:" << version;
            const QString line = QStringLiteral("%1 %2").arg(name, version);
            updateList << line;
            updateItems << QStringLiteral("<li>%1</li>").arg(line);
            updateKeys << QStringLiteral("%1_%2").arg(attrs.value(QLatin1String("id")).toString(), version);
        }
        if (xml.hasError())
            qWarning() << "UpdateChecker:: XML Reader Error:" << xml.errorString();
    }
    return int(updateList.size());
}

bool UpdateChecker::runUpdater()
{
    const bool started = QProcess::startDetached(
        programPath(), {QStringLiteral("--su"), QStringLiteral("--st"), m_repositoryUrl});
    if (!started)
        qWarning() << "UpdateChecker:: Program" << programPath() << "NOT started!";
    return started;
}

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

UpdaterThreadWorker::UpdaterThreadWorker(QObject *parent) : QObject(parent) {}

UpdaterThreadWorker::UpdaterThreadWorker(const QString &currentVersion, const QString &minVersion, QObject *parent)
    : QObject(parent), m_currentVersion(currentVersion), m_minVersion(minVersion)
{
}

void UpdaterThreadWorker::setUpdaterPath(const QString &path)
{
    m_updaterPath = path;
    m_updaterDir = QFileInfo(path).absolutePath();
    if (!QFileInfo(m_updaterDir).exists()) {
        if (debugLevel)
            qDebug() << "Updater path" << m_updaterDir << "does not exists - creating..";
        if (!QDir().mkpath(m_updaterDir))
            qCritical() << "Create path" << m_updaterDir << "FAIL!";
    }
}

void UpdaterThreadWorker::doUpdate()
{
    if (debugLevel)
        qDebug("UpdaterThreadWorker::doUpdate()");
    QString version;
    if (QFileInfo(m_updaterPath).isFile())
        version = VersionCheck::programVersion(m_updaterPath);
    else
        qWarning() << "Updater not found on path:" << m_updaterPath;
    if (version.isEmpty())
        version = QStringLiteral("0.0.0.0");
    if (Tarvo::debugLevel())
        qDebug() << "Updater - version after copy:" << version;
    // Compared as numbers: 2.10.0 is newer than 2.4.9.
    if (compareVersions(version, m_minVersion) >= 0) {
        emit updateDone(true, version);
        return;
    }
    qWarning() << "UpdaterThreadWorker: updater" << version << "is older than" << m_minVersion
               << "- no source of updater files on this platform, install a newer updater with the program";
    emit updateDone(false, QString());
}

// ---------------------------------------------------------------------------------------------

QString VersionCheck::programVersion(const QString &path, int timeoutMs)
{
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
        const QString v = real.mid(so + 4);
        if (v.count(QLatin1Char('.')) >= 1)
            return v;
    }
    // A Qt plug-in records the Qt release it was built for (major and minor).
    const QJsonObject meta = QPluginLoader(fi.absoluteFilePath()).metaData();
    const int qt = meta.value(QLatin1String("version")).toInt();
    if (qt > 0)
        return QStringLiteral("%1.%2").arg((qt >> 16) & 0xff).arg((qt >> 8) & 0xff);
    return QString();
}

int VersionCheck::checkLibraries(const QString &listPath, const QString &programDir, const QString &expected,
                                 const QString &lowestStart, QString &verFrom)
{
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
