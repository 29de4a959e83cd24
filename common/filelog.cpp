/*
 * Appends formatted lines to a text file and moves the file aside as a numbered backup once it
 * reaches a size limit. write() builds a line and hands it to QFile's buffer; flushFile(), called
 * by write() or the flush timer, empties the buffer, checks the size and rotates. A failed open or
 * write is reported on stderr and leaves no file open, so the next write() tries again. The lock
 * is recursive because methods that hold it call others that take it too.
 */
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
    : QObject(parent), m_flushOnWrite(flushOnWrite), m_fileName(fileName), m_flushInterval(flushInterval)
{
    // A flush interval below 100 ms or a refresh interval below 1000 ms starts no timer. With
    // neither the flush timer nor flush on write, lines stay in QFile's buffer until it fills,
    // flushFile() is called or the file is closed.
    if (flushInterval > 99)
        m_flushTimer.start(flushInterval, this);
    if (settingsRefreshInterval > 999)
        m_settingsTimer.start(settingsRefreshInterval, this);
    QWriteLocker locker(&m_lock);
    openFile();
}

FileLog::~FileLog()
{
    {
        QWriteLocker locker(&m_lock);
        if (m_file) {
            // Flushed directly and not through flushFile(), so destruction does not rotate the
            // file.
            m_file->flush();
            closeFile();
        }
    }
    m_flushTimer.stop();
    m_settingsTimer.stop();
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

void FileLog::checkError()
{
    if (m_file && m_file->error() != QFileDevice::NoError) {
        toStdErr(QStringLiteral("FileLog ::: Cannot write to log file %1: %2\n")
                     .arg(m_fileName, m_file->errorString()));
        closeFile();
    }
}

void FileLog::write(const QString &message)
{
    // The line is made before the lock is taken for the write. Its format is copied under the
    // lock: read bare, a setter on another thread would change the strings while they are copied.
    QString line;
    QString stampFormat;
    bool stamp;
    bool thread;
    {
        QWriteLocker locker(&m_lock);
        line = m_msgFormat;
        stampFormat = m_timestampFormat;
        stamp = m_useTimestamp;
        thread = m_useThread;
    }
    line += u'\n';
    // The message goes in after the time stamp, so a "{timestamp}" or "{msg}" inside it stays.
    if (stamp)
        line.replace(QLatin1String("{timestamp}"), QDateTime::currentDateTime().toString(stampFormat));
    line.replace(QLatin1String("{msg}"), message);
    if (thread)
        line.replace(QLatin1String("{thread}"),
                     QString::asprintf("%p", static_cast<void *>(QThread::currentThreadId())));

    m_lock.lockForWrite();
    if (!m_file)
        openFile();
    if (!m_file) {
        toStdErr(QStringLiteral("FileLog ::: NO log file '%1' - message '%2' not logged!\n").arg(m_fileName, line));
        m_lock.unlock();
        return;
    }
    m_file->write(line.toLocal8Bit());
    if (m_flushOnWrite) {
        // Another thread may close the file while the lock is released, which is why checkError()
        // accepts a null m_file.
        m_lock.unlock();
        flushFile(true);
        m_lock.lockForWrite();
    }
    checkError();
    m_lock.unlock();
}

void FileLog::flushFile(bool force)
{
    QWriteLocker locker(&m_lock);
    // With flush on write the timer has nothing left to flush, so only forced calls go on.
    if (!force && m_flushOnWrite)
        return;
    if (!m_file)
        return;
    if (!m_file->flush()) {
        // Reported at once: the lines the flush held are lost, and no later line may come to
        // report it.
        checkError();
        return;
    }
    // With a limit of 1000, a file of 990 bytes that takes a 50-byte line reaches 1040 and is
    // moved whole; a line is not split over two files. A limit of zero or less turns rotation off.
    if (m_maxSize > 0 && m_file->size() >= m_maxSize) {
        // Closed before the renaming, as an open handle would follow the renamed file on Unix and
        // block the rename on Windows.
        closeFile();
        rotate();
        openFile();
    }
}

void FileLog::rotate()
{
    // Counts the unbroken run of backups from .1: with .1, .2 and .4 present n is 2, and .2 later
    // moves into the gap at .3.
    int n = 0;
    while (QFile::exists(backupName(m_fileName, n + 1)))
        ++n;
    if (m_maxBackups > 0) {
        // With m_maxBackups 3 and .1 to .3 present, .3 is deleted and n becomes 2; the moves below
        // then give .1 to .3 again. Zero or less deletes nothing, so backups pile up.
        while (n >= m_maxBackups) {
            QFile::remove(backupName(m_fileName, n));
            --n;
        }
    }
    // Highest number first, because QFile::rename() does not overwrite an existing file.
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
    QSettings *settings;
    {
        QWriteLocker locker(&m_lock);
        // The pointer is used after the lock is released, so the settings object must outlive a
        // running refresh.
        settings = m_settings;
    }
    if (!settings)
        return;
    QSettings &s = *settings;
    s.sync();
    setMaxBackups(s.value(QStringLiteral("maxBackups"), maxBackups()).toInt());
    setMaxSize(s.value(QStringLiteral("maxSize"), maxSize()).toLongLong());
    setTimestampFormat(s.value(QStringLiteral("timestampFormat"), timestampFormat()).toString());
    setFlushOnWrite(s.value(QStringLiteral("flushOnWrite"), flushOnWrite()).toBool());
    setMsgFormat(s.value(QStringLiteral("msgFormat"), msgFormat()).toString());
    setFlushInterval(s.value(QStringLiteral("flushInterval"), flushInterval()).toInt());
    QWriteLocker locker(&m_lock);
    // Must follow setMsgFormat(), which derives the flag from a new format; a stored key has the
    // last word. When it is false, "{timestamp}" stays in the line as plain text.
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
    if (on != m_flushOnWrite)
        m_flushOnWrite = on;
}

void FileLog::setMaxBackups(int count)
{
    QWriteLocker locker(&m_lock);
    if (count != m_maxBackups)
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
    if (bytes != m_maxSize)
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
    if (format != m_timestampFormat)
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
    // An unchanged format leaves both flags alone, so a time stamp switched off by the settings is
    // not switched on again here.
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
    // An unchanged value must not restart the timer: refreshSettings() passes it each time, and
    // refreshes closer together than the flush interval would keep putting the flush off.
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
