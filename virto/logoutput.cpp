/*
 * Keeps the log path, the file logging switch and the FileLog pointer under one mutex and routes
 * Qt messages by them. messageHandler copies these settings under the lock, then writes through
 * the FileLog or, without one, appends a timestamped line to the path, falling back to the
 * console. putFileContent uses none of this state and prints straight to stdout.
 */
#include "logoutput.h"

#include "filelog.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {
QMutex g_lock;
QString g_path = QStringLiteral("virto.log");
bool g_fileLogging = true;
FileLog *g_fileLog = nullptr;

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
} // namespace

namespace LogOutput {

void setLogFilePath(const QString &path) { QMutexLocker l(&g_lock); g_path = path; }
QString logFilePath() { QMutexLocker l(&g_lock); return g_path; }
void setFileLogging(bool on) { QMutexLocker l(&g_lock); g_fileLogging = on; }
bool fileLogging() { QMutexLocker l(&g_lock); return g_fileLogging; }
void setFileLog(FileLog *log) { QMutexLocker l(&g_lock); g_fileLog = log; }
FileLog *fileLog() { QMutexLocker l(&g_lock); return g_fileLog; }

void messageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    const QString prefix = QString::fromLatin1(prefixOf(type));
    FileLog *log = nullptr;
    QString path;
    {
        // Scoped because the mutex is not recursive: the direct output below locks it again and
        // would deadlock.
        QMutexLocker l(&g_lock);
        // Switching file logging off only bypasses the FileLog; a non-empty path is still appended
        // to below.
        if (g_fileLogging)
            log = g_fileLog;
        path = g_path;
    }
    if (log) {
        log->write(prefix + QLatin1Char(' ') + message);
        // Flushed before abort(), which runs no destructors.
        if (type == QtCriticalMsg || type == QtFatalMsg)
            log->flushFile(true);
        if (type == QtFatalMsg)
            std::abort();
        return;
    }
    // Held to the end so that lines from different threads do not mix.
    QMutexLocker l(&g_lock);
    const bool toErr = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
    // Declared before the stream, so it outlives it.
    QFile file;
    QTextStream out(toErr ? stderr : stdout);
    if (!path.isEmpty()) {
        file.setFileName(path);
        if (file.open(QIODevice::Append | QIODevice::Text))
            out.setDevice(&file);
    }
    out << QDateTime::currentDateTime().toString(QStringLiteral("yyMMdd-hhmmss.zzz "))
        << QStringLiteral("TH 0x%1 \t").arg(quintptr(QThread::currentThreadId()), 0, 16)
        << prefix << message << '\n';
    out.flush();
    if (file.isOpen())
        file.close();
    if (type == QtFatalMsg)
        std::abort();
}

void putFileContent(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical("putFileContent() - cannot open '%s' for read!", qPrintable(path));
        return;
    }
    while (!f.atEnd()) {
        // Also strips indentation; the line break is put back below.
        QByteArray line = f.readLine().trimmed();
        const int nul = line.indexOf('\0');
        if (nul >= 0)
            line.truncate(nul);
        std::fputs(QString::fromUtf8(line).toLocal8Bit().constData(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

} // namespace LogOutput
