/*
 * Routes Qt messages to a log file or the console. setup() picks the log directory from the
 * arguments, stores the path, installs messageHandler() and then creates the FileLog. The handler
 * reads that shared state for each message: it prefers the FileLog, then appends to the file by
 * path, and uses the console when no path is set.
 */
#include "programlog.h"

#include "filelog.h"
#include "globaldefaults.h"
#include "shellconfig.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {
// Turns null by itself when the owner given to setup() deletes the FileLog; later messages are
// then appended to g_logFilePath instead.
QPointer<FileLog> g_fileLog;
QString g_logFilePath;
bool g_fileLogging = true;
// Messages can come from several threads at once; the lock keeps appended lines from mixing.
QMutex g_appendMutex;

const char *prefixOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "D: ";
    case QtWarningMsg: return "W: ";
    case QtCriticalMsg: return "C: ";
    case QtFatalMsg: return "F: ";
    case QtInfoMsg: return "I: ";
    }
    return "";
}

void disableFileLogging()
{
    g_logFilePath.clear();
    g_fileLogging = false;
    qInfo("file logging is disabled");
}
} // namespace

namespace ProgramLog {

FileLog *fileLog()
{
    return g_fileLog.data();
}

QString logFilePath()
{
    return g_logFilePath;
}

bool fileLogging()
{
    return g_fileLogging;
}

QString consoleLine(QtMsgType type, const QString &message)
{
    return QString::fromLatin1(prefixOf(type)) + message;
}

void messageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    const QString prefix = QString::fromLatin1(prefixOf(type));
    if (g_fileLogging && g_fileLog) {
        g_fileLog->write(prefix + QLatin1Char(' ') + message);
        // For a fatal message the flush has to precede abort(), which runs no destructors and
        // would lose whatever is still buffered.
        if (type == QtCriticalMsg || type == QtFatalMsg)
            g_fileLog->flushFile(false);
        if (type == QtFatalMsg)
            std::abort();
        return;
    }
    const QString line = prefix + message;
    if (!g_logFilePath.isEmpty()) {
        QMutexLocker lock(&g_appendMutex);
        QFile file(g_logFilePath);
        if (file.open(QIODevice::Append | QIODevice::Text)) {
            QTextStream out(&file);
            // Same stamp format as setup() gives the FileLog, so lines from both routes line up.
            out << QDateTime::currentDateTime().toString(QStringLiteral("yyMMdd-hhmmss ")) << line << '\n';
        }
    } else {
        const QByteArray bytes = line.toLocal8Bit() + '\n';
        FILE *stream = (type == QtDebugMsg || type == QtInfoMsg) ? stdout : stderr;
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
        std::fflush(stream);
    }
    if (type == QtFatalMsg)
        std::abort();
}

void setup(const QStringList &args, QObject *owner)
{
    QString logsDir;
    const QString given = Shell::optionValue(args, QStringLiteral("--logs-path"));
    // A relative path is made absolute once, so a later change of the working directory does not
    // move the log.
    if (!given.isEmpty())
        logsDir = QDir::cleanPath(QFileInfo(given).absoluteFilePath());
    else
        logsDir = DataDirHelper::getLogsDir();
    g_logFilePath = QStringLiteral("%1/tarvo-debug.log").arg(logsDir);
    TarvoGlobals::logFile = g_logFilePath;
    g_fileLogging = true;

    const bool noLog = args.contains(QStringLiteral("--no-log"));
    const QFileInfo info(logsDir);
    // The directory has to exist already: a missing one counts as not valid and turns file logging
    // off.
    if (info.isDir() && info.isWritable()) {
        if (!noLog)
            qInfo("logs path: %s", qPrintable(logsDir));
        else
            disableFileLogging();
    } else {
        qWarning("Logs directory '%s' is not valid, or not writable - disabling file logging!",
                 qPrintable(logsDir));
        disableFileLogging();
    }

    if (args.contains(QStringLiteral("--disable-message-handler"))) {
        // Qt's own handler stays in place, so path and flag are reset to tell callers that no file
        // is written.
        g_logFilePath.clear();
        g_fileLogging = false;
        return;
    }
    // Installed before the FileLog exists; messages raised in between take the append route.
    qInstallMessageHandler(messageHandler);
    if (!g_fileLogging)
        return;
    if (QDir().mkpath(logsDir)) {
        auto *log = new FileLog(g_logFilePath, false, 3000, 600000, owner);
        log->setMsgFormat(QStringLiteral("{timestamp} {msg}"));
        log->setTimestampFormat(QStringLiteral("yyMMdd-hhmmss"));
        log->setMaxBackups(9);
        g_fileLog = log;
    } else {
        g_fileLogging = false;
        qCritical("Can not create log directory '%s' - file logging is disabled!",
                  qPrintable(QFileInfo(logsDir).absoluteFilePath()));
    }
}

} // namespace ProgramLog
