#include "filelog.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QThread>
#include <QTimerEvent>

#include <cstdio>

namespace {

void toStdErr(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    fflush(stderr);
}

QString backupName(const QString &fileName, int index)
{
    return QStringLiteral("%1.%2").arg(fileName).arg(index);
}

} // namespace

FileLog::FileLog(const QString &fileName, bool flushOnWrite, int flushInterval,
                 int settingsRefreshInterval, QObject *parent)
    : QObject(parent), m_flushOnWrite(flushOnWrite), m_fileName(fileName),
      m_flushInterval(flushInterval)
{
    if (flushInterval > 99)
        m_flushTimer.start(flushInterval, this);
    if (settingsRefreshInterval > 999)
        m_settingsTimer.start(settingsRefreshInterval, this);
    QWriteLocker locker(&m_lock);
    openFile();
}

FileLog::~FileLog()
{
    m_flushTimer.stop();
    m_settingsTimer.stop();
    QWriteLocker locker(&m_lock);
    if (m_file)
        m_file->flush();
    closeFile();
}

void FileLog::openFile()
{
    if (m_fileName.isEmpty()) {
        toStdErr(QStringLiteral("FileLog ::: Name of logFile is empty!\n"));
        return;
    }
    auto file = std::make_unique<QFile>(m_fileName);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        toStdErr(QStringLiteral("FileLog ::: Cannot open file '%1' for write!  Error: %2\n")
                     .arg(m_fileName, file->errorString()));
        return;
    }
    m_file = std::move(file);
}

void FileLog::closeFile()
{
    QWriteLocker locker(&m_lock);
    if (m_file) {
        m_file->close();
        m_file.reset();
    }
}

bool FileLog::isOpen() const
{
    QWriteLocker locker(&m_lock);
    return m_file != nullptr;
}

void FileLog::write(const QString &message)
{
    // Format outside the lock. The message goes in after the time stamp, so a "{timestamp}"
    // or "{msg}" inside it stays as it is.
    QString out;
    bool useThread;
    {
        QWriteLocker locker(&m_lock);
        out = m_msgFormat;
        useThread = m_useThread;
        if (m_useTimestamp) {
            // Formatting local time is costly: reuse the text while it cannot change.
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            const qint64 key = m_timestampFormat.contains(u'z') ? now : now / 1000;
            if (key != m_stampKey || m_stampFormat != m_timestampFormat) {
                m_stampKey = key;
                m_stampFormat = m_timestampFormat;
                m_stampText = QDateTime::fromMSecsSinceEpoch(now).toString(m_timestampFormat);
            }
            out.replace(QLatin1String("{timestamp}"), m_stampText);
        }
    }
    out += u'\n';
    out.replace(QLatin1String("{msg}"), message);
    if (useThread)
        out.replace(QLatin1String("{thread}"),
                    QString::asprintf("%p", static_cast<void *>(QThread::currentThreadId())));

    m_lock.lockForWrite();
    if (!m_file)
        openFile();
    if (!m_file) {
        toStdErr(QStringLiteral("FileLog ::: NO log file '%1' - message '%2' not logged!\n")
                     .arg(m_fileName, out));
        m_lock.unlock();
        return;
    }
    m_file->write(out.toLocal8Bit());
    if (m_flushOnWrite) {
        m_lock.unlock();
        flushFile(true);
        m_lock.lockForWrite();
    }
    if (m_file && m_file->error() != QFileDevice::NoError) {
        toStdErr(QStringLiteral("FileLog ::: Cannot write to log file %1: %2\n")
                     .arg(m_fileName, m_file->errorString()));
        closeFile();
    }
    m_lock.unlock();
}

void FileLog::flushFile(bool force)
{
    QWriteLocker locker(&m_lock);
    if (!force && m_flushOnWrite)
        return;
    if (!m_file)
        return;
    if (m_file->flush() && m_maxSize > 0 && m_file->size() >= m_maxSize) {
        closeFile();
        rotate();
        openFile();
    }
}

void FileLog::rotate()
{
    int n = 0;
    while (QFile::exists(backupName(m_fileName, n + 1)))
        ++n;
    if (m_maxBackups > 0) {
        while (n >= m_maxBackups) {
            QFile::remove(backupName(m_fileName, n));
            --n;
        }
    }
    for (int i = n; i >= 1; --i)
        QFile::rename(backupName(m_fileName, i), backupName(m_fileName, i + 1));
    QFile::rename(m_fileName, backupName(m_fileName, 1));
}

void FileLog::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_settingsTimer.timerId()) {
        refreshSettings();
    } else if (event->timerId() == m_flushTimer.timerId()) {
        if (isOpen())
            flushFile(false);
    } else {
        QObject::timerEvent(event);
    }
}

void FileLog::refreshSettings()
{
    QWriteLocker locker(&m_lock);
    if (!m_settings)
        return;
    QSettings &s = *m_settings;
    s.sync();
    setMaxBackups(s.value(QStringLiteral("maxBackups"), m_maxBackups).toInt());
    setMaxSize(s.value(QStringLiteral("maxSize"), m_maxSize).toLongLong());
    setTimestampFormat(s.value(QStringLiteral("timestampFormat"), m_timestampFormat).toString());
    setFlushOnWrite(s.value(QStringLiteral("flushOnWrite"), m_flushOnWrite).toBool());
    setMsgFormat(s.value(QStringLiteral("msgFormat"), m_msgFormat).toString());
    setFlushInterval(s.value(QStringLiteral("flushInterval"), m_flushInterval).toInt());
    m_useTimestamp = s.value(QStringLiteral("useTimestamp"), m_useTimestamp).toBool();
}

void FileLog::setSettings(QSettings *settings)
{
    {
        QWriteLocker locker(&m_lock);
        m_settings = settings;
    }
    refreshSettings();
}

void FileLog::setFileName(const QString &fileName)
{
    if (fileName.isEmpty() || fileName == this->fileName())
        return;
    fprintf(stdout, "%s", qPrintable(QStringLiteral("FileLog - new file name: '%1'\n").arg(fileName)));
    fflush(stdout);
    QWriteLocker locker(&m_lock);
    m_fileName = fileName;
    closeFile();
    openFile();
}

QString FileLog::fileName() const
{
    QWriteLocker locker(&m_lock);
    return m_fileName;
}

bool FileLog::flushOnWrite() const
{
    QWriteLocker locker(&m_lock);
    return m_flushOnWrite;
}

void FileLog::setFlushOnWrite(bool on)
{
    QWriteLocker locker(&m_lock);
    m_flushOnWrite = on;
}

void FileLog::setMaxBackups(int count)
{
    QWriteLocker locker(&m_lock);
    m_maxBackups = count;
}

int FileLog::maxBackups() const
{
    QWriteLocker locker(&m_lock);
    return m_maxBackups;
}

void FileLog::setMaxSize(qint64 bytes)
{
    QWriteLocker locker(&m_lock);
    m_maxSize = bytes;
}

qint64 FileLog::maxSize() const
{
    QWriteLocker locker(&m_lock);
    return m_maxSize;
}

void FileLog::setTimestampFormat(const QString &format)
{
    QWriteLocker locker(&m_lock);
    m_timestampFormat = format;
}

QString FileLog::timestampFormat() const
{
    QWriteLocker locker(&m_lock);
    return m_timestampFormat;
}

void FileLog::setMsgFormat(const QString &format)
{
    QWriteLocker locker(&m_lock);
    if (format == m_msgFormat)
        return;
    m_msgFormat = format;
    m_useTimestamp = format.contains(QLatin1String("{timestamp}"));
    m_useThread = format.contains(QLatin1String("{thread}"));
}

QString FileLog::msgFormat() const
{
    QWriteLocker locker(&m_lock);
    return m_msgFormat;
}

bool FileLog::useTimestamp() const
{
    QWriteLocker locker(&m_lock);
    return m_useTimestamp;
}

bool FileLog::useThread() const
{
    QWriteLocker locker(&m_lock);
    return m_useThread;
}

void FileLog::setFlushInterval(int ms)
{
    QWriteLocker locker(&m_lock);
    if (ms == m_flushInterval || ms < 100)
        return;
    m_flushInterval = ms;
    m_flushTimer.start(ms, this);
}

int FileLog::flushInterval() const
{
    QWriteLocker locker(&m_lock);
    return m_flushInterval;
}
