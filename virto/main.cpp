#include "buildstamp.h"
#include "datadirhelper.h"
#include "faceworker.h"
#include "filelog.h"
#include "fileversion.h"
#include "logoutput.h"
#include "records.h"
#include "serviceshell.h"
#include "servicestop.h"
#include "virto.h"
#include "virtoversion.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

TARVO_FILE_VERSION(VIRTO_VERSION)

namespace {

std::atomic<int> g_exitCode{0};

void logEnd(int code)
{
    if (code != 0) {
        qCritical("Application return code: %i", code);
        qCritical("***** FAILURE *****");
    } else {
        qDebug("*****   END   *****");
    }
}

// The stop's bound has passed: what still runs (a statement the server did not end, a thread
// that does not return) ends with the process; the database rolls back what it left open.
void endAtTheBound()
{
    qCritical("Virto: the stop did not end within %d s - the process ends with what still runs",
              ServiceStop::BoundMs / 1000);
    logEnd(g_exitCode.load());
    if (FileLog *log = LogOutput::fileLog())
        log->flushFile(true);
    ::_exit(g_exitCode.load());
}

} // namespace

int main(int argc, char *argv[])
{
    // The service renders reports (card PDFs) without a display: the offscreen platform unless
    // another one is set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setOrganizationName(QStringLiteral("ZELVANO"));
    QCoreApplication::setApplicationName(
        QStringLiteral("Virto_%1.%2").arg(VIRTO_VERSION_MAJOR).arg(VIRTO_VERSION_MINOR));

    QString joined;
    for (int i = 0; i < argc; ++i)
        joined += QString::fromLocal8Bit(argv[i]) + QLatin1Char(' ');
    auto has = [&joined](const char *option) { return joined.contains(QLatin1String(option)); };

    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--help" || a == "-help" || a == "-h" || a == "-?") {
            std::printf("%s\n", qPrintable(VirtoService::helpText()));
            return 0;
        }
        // Only prints: no data or log folder is made for it.
        if (i == 1 && (a == "-v" || a == "-version")) {
            std::printf("%s\n", qPrintable(VirtoService::versionText()));
            return 0;
        }
    }
    // Logs, settings and caches the service writes are its own account's only.
    ::umask(077);
    // Each HTTP connection takes a descriptor: the service may use as many as its account may
    // (up to 65,536); its connection ceiling follows this limit.
    struct rlimit files = {};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0) {
        const rlim_t wanted = files.rlim_max == RLIM_INFINITY ? rlim_t(65536) : qMin<rlim_t>(files.rlim_max, 65536);
        if (files.rlim_cur != RLIM_INFINITY && files.rlim_cur < wanted) {
            files.rlim_cur = wanted;
            ::setrlimit(RLIMIT_NOFILE, &files);
        }
    }

    if (has("--version")) {
        std::printf("Version: " VIRTO_VERSION "\n");
        const QString built = BuildStamp::current();
        if (!built.isEmpty())
            std::printf("BUILD: %s\n", qPrintable(built));
        return 0;
    }
    if (has("--put-update-list")) {
        LogOutput::putFileContent(QStringLiteral(":/update-list.txt"));
        return 0;
    }

    if (argc >= 1) {
        const QString programDir = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath();
        if (!QDir::setCurrent(programDir))
            qWarning() << "Cannot change current directory to:" << programDir;
        QCoreApplication temporary(argc, argv);
        DataDirHelper::getDataDir(true);
        LogOutput::setLogFilePath(DataDirHelper::getLogsDir() + QStringLiteral("/virto.log"));
    }

    if (has("--no-log")) {
        LogOutput::setLogFilePath(QString());
        LogOutput::setFileLogging(false);
    }

    FileLog *fileLog = nullptr;
    if (!has("--disable-message-handler")) {
        const QString logDir = QFileInfo(LogOutput::logFilePath()).absolutePath();
        if (!LogOutput::logFilePath().isEmpty())
            qInfo() << "log path:" << logDir;
        qInstallMessageHandler(LogOutput::messageHandler);
        if (LogOutput::fileLogging()) {
            if (!QDir().mkpath(logDir)) {
                LogOutput::setFileLogging(false);
                LogOutput::setLogFilePath(QString());
                qCritical("Can not create log directory '%s' - file logging is disabled!",
                          qPrintable(logDir));
            } else {
                // Made earlier under another umask: owner-only from now on.
                const auto rwx = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
                if (!QFile::setPermissions(logDir, rwx))
                    qWarning("Can not make the log directory '%s' owner-only!", qPrintable(logDir));
                if (QFile::exists(LogOutput::logFilePath()))
                    QFile::setPermissions(LogOutput::logFilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            }
            if (LogOutput::fileLogging() && !has("--old-file-logger")) {
                fileLog = new FileLog(LogOutput::logFilePath(), false, 0, 0, nullptr);
                fileLog->setMsgFormat(QStringLiteral("{timestamp} {msg}"));
                fileLog->setTimestampFormat(QStringLiteral("yyMMdd-hhmmss.zzz"));
                fileLog->setMaxBackups(9);
                LogOutput::setFileLog(fileLog);
            }
        }
    }
    qDebug() << " " << "***** INIT *****";

    // Types that cross threads in queued signals: the calculation's day sums per interruption
    // and the face worker's enumerations.
    if (qRegisterMetaType<ADRSumData>("ADRSumData") == 0)
        qWarning("ADRSumData NOT registered as MetaType!");
    if (qRegisterMetaType<ADRSumDataMap>("ADRSumDataMap") == 0)
        qWarning("ADRSumDataMap NOT registered as MetaType!");
    qRegisterMetaType<FaceWorker::WorkState>("FaceWorkerWorkState");
    qRegisterMetaType<FaceWorker::RunMode>("FaceWorkerRunMode");

    ServiceStop::setBoundHandler(&endAtTheBound);
    const bool console = has("-no-service");
    qInfo("Starting via QtService: %s", console ? "NO" : "YES");

    int result;
    if (!console) {
        VirtoService service(argc, argv);
        if (fileLog) {
            service.setLogger(fileLog);
            fileLog->flushFile(true);
        }
        result = service.exec();
    } else {
        QGuiApplication app(argc, argv);
        installQuitSignals(&app);
        auto *virto = new Virto(fileLog);
        virto->init(&app);
        if (fileLog)
            fileLog->flushFile(true);
        if (!virto->start())
            qCritical("Virto not started properly!");
        result = app.exec();
        g_exitCode = result;
        delete virto;
    }
    // Logged when the service's objects are gone: the last line of a process that ends.
    g_exitCode = result;
    ServiceStop::finish();
    logEnd(result);
    if (fileLog)
        fileLog->flushFile(true);
    LogOutput::setFileLog(nullptr);
    return result;
}
