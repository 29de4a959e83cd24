#include "filelog.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QThread>
#include <QTimerEvent>

#include <atomic>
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

namespace {

std::atomic<quint64> generations{0};
constexpr int kPendingBlock = 64 * 1024;

// Holds the line buffer's lock: a few instructions of copying, so a waiter spins (and yields
// when it waits long, as when the holder was preempted) instead of going to sleep.
class LineLocker
{
public:
    explicit LineLocker(std::atomic<bool> &flag) : m_flag(flag)
    {
        int spins = 0;
        while (m_flag.exchange(true, std::memory_order_acquire)) {
            while (m_flag.load(std::memory_order_relaxed)) {
#if defined(__x86_64__) || defined(__i386__)
                __builtin_ia32_pause();
#endif
                if (++spins > 1000) {
                    QThread::yieldCurrentThread();
                    spins = 0;
                }
            }
        }
    }
    ~LineLocker() { m_flag.store(false, std::memory_order_release); }
    LineLocker(const LineLocker &) = delete;
    LineLocker &operator=(const LineLocker &) = delete;

private:
    std::atomic<bool> &m_flag;
};

} // namespace

// Per writing thread: the log's format as last seen and the last time stamp text, for the
// millisecond (or second) it was made in.
struct FileLog::ThreadCache
{
    quint64 generation = 0;
    Format format;
    bool stampMs = true;
    qint64 stampKey = -1;
    QString stampText;
};

FileLog::FileLog(const QString &fileName, bool flushOnWrite, int flushInterval,
                 int settingsRefreshInterval, QObject *parent)
    : QObject(parent), m_flushOnWrite(flushOnWrite), m_generation(++generations),
      m_fileName(fileName), m_flushInterval(flushInterval)
{
    if (flushInterval > 99)
        m_flushTimer.start(flushInterval, this);
    if (settingsRefreshInterval > 999)
        m_settingsTimer.start(settingsRefreshInterval, this);
    QMutexLocker locker(&m_lock);
    openFile();
}

FileLog::~FileLog()
{
    m_flushTimer.stop();
    m_settingsTimer.stop();
    QMutexLocker locker(&m_lock);
    writePendingLocked();
    if (m_file)
        m_file->flush();
    closeFileLocked();
}

void FileLog::openFile()
{
    if (m_fileName.isEmpty()) {
        toStdErr(QStringLiteral("FileLog ::: Name of logFile is empty!\n"));
        return;
    }
    auto file = std::make_unique<QFile>(m_fileName);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered)) {
        toStdErr(QStringLiteral("FileLog ::: Cannot open file '%1' for write!  Error: %2\n")
                     .arg(m_fileName, file->errorString()));
        return;
    }
    m_file = std::move(file);
    updateFastPath();
}

void FileLog::updateFastPath()
{
    m_fast.store(m_file && !m_flushOnWrite, std::memory_order_release);
}

void FileLog::writePendingLocked()
{
    {
        LineLocker line(m_lineLock);
        m_pending.swap(m_writing);
    }
    if (m_file && !m_writing.isEmpty())
        m_file->write(m_writing);
    m_writing.truncate(0); // the block keeps its room for later lines
}

void FileLog::closeFileLocked()
{
    writePendingLocked();
    if (m_file) {
        m_file->close();
        m_file.reset();
    }
    updateFastPath();
}

void FileLog::closeFile()
{
    QMutexLocker locker(&m_lock);
    closeFileLocked();
}

bool FileLog::isOpen() const
{
    QMutexLocker locker(&m_lock);
    return m_file != nullptr;
}

void FileLog::formatChanged()
{
    m_generation.store(++generations, std::memory_order_release);
}

void FileLog::write(const QString &message)
{
    // The whole line is formatted outside the lock, from this thread's copy of the format. The
    // message goes in after the time stamp, so a "{timestamp}" or "{msg}" inside it stays as it is.
    thread_local ThreadCache cache;
    const quint64 generation = m_generation.load(std::memory_order_acquire);
    if (cache.generation != generation) {
        QMutexLocker locker(&m_lock);
        cache.format = m_format;
        cache.generation = m_generation.load(std::memory_order_relaxed);
        cache.stampMs = cache.format.timestampFormat.contains(u'z');
        cache.stampKey = -1;
    }
    QString out = cache.format.msgFormat;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (cache.format.useTimestamp) {
        // Formatting local time is costly: reuse the text while it cannot change.
        const qint64 key = cache.stampMs ? now : now / 1000;
        if (key != cache.stampKey) {
            cache.stampKey = key;
            cache.stampText = QDateTime::fromMSecsSinceEpoch(now).toString(cache.format.timestampFormat);
        }
        out.replace(QLatin1String("{timestamp}"), cache.stampText);
    }
    out += u'\n';
    out.replace(QLatin1String("{msg}"), message);
    if (cache.format.useThread)
        out.replace(QLatin1String("{thread}"),
                    QString::asprintf("%p", static_cast<void *>(QThread::currentThreadId())));
    const QByteArray bytes = out.toLocal8Bit();

    // Lines gather in memory and go to the file in large blocks (or at once when flushed on
    // every write): a line costs a copy under a short lock, not a system call. Lines join the
    // block in the order their threads take that lock, a moment after their time stamps, so
    // the file keeps the lines of all threads in time order. Whoever fills a block writes it,
    // holding the file lock from before the block is taken until it is written, so blocks keep
    // their order too.
    if (m_fast.load(std::memory_order_acquire)) {
        bool full = false;
        {
            LineLocker line(m_lineLock);
            m_pending.append(bytes);
            full = m_pending.size() >= kPendingBlock;
        }
        if (full && m_lock.tryLock()) {
            writePendingLocked();
            checkErrorLocked();
            m_lock.unlock();
        }
        return;
    }
    QMutexLocker locker(&m_lock);
    if (!m_file)
        openFile();
    if (!m_file) {
        toStdErr(QStringLiteral("FileLog ::: NO log file '%1' - message '%2' not logged!\n")
                     .arg(m_fileName, out));
        return;
    }
    {
        LineLocker line(m_lineLock);
        m_pending.append(bytes);
    }
    if (m_flushOnWrite)
        flushLocked(true);
    else
        writePendingLocked();
    checkErrorLocked();
}

void FileLog::checkErrorLocked()
{
    if (m_file && m_file->error() != QFileDevice::NoError) {
        toStdErr(QStringLiteral("FileLog ::: Cannot write to log file %1: %2\n")
                     .arg(m_fileName, m_file->errorString()));
        closeFileLocked();
    }
}

void FileLog::flushFile(bool force)
{
    QMutexLocker locker(&m_lock);
    flushLocked(force);
}

void FileLog::flushLocked(bool force)
{
    if (!force && m_flushOnWrite)
        return;
    if (!m_file)
        return;
    writePendingLocked();
    const bool flushed = m_file->flush();
    // A write that failed is reported here too, not only on the next line's write.
    checkErrorLocked();
    if (flushed && m_file && m_maxSize > 0 && m_file->size() >= m_maxSize) {
        closeFileLocked();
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
    QSettings *settings;
    {
        QMutexLocker locker(&m_lock);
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
    QMutexLocker locker(&m_lock);
    m_format.useTimestamp = s.value(QStringLiteral("useTimestamp"), m_format.useTimestamp).toBool();
    formatChanged();
}

void FileLog::setSettings(QSettings *settings)
{
    {
        QMutexLocker locker(&m_lock);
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
    QMutexLocker locker(&m_lock);
    m_fileName = fileName;
    closeFileLocked();
    openFile();
}

QString FileLog::fileName() const
{
    QMutexLocker locker(&m_lock);
    return m_fileName;
}

bool FileLog::flushOnWrite() const
{
    QMutexLocker locker(&m_lock);
    return m_flushOnWrite;
}

void FileLog::setFlushOnWrite(bool on)
{
    QMutexLocker locker(&m_lock);
    m_flushOnWrite = on;
    updateFastPath();
}

void FileLog::setMaxBackups(int count)
{
    QMutexLocker locker(&m_lock);
    m_maxBackups = count;
}

int FileLog::maxBackups() const
{
    QMutexLocker locker(&m_lock);
    return m_maxBackups;
}

void FileLog::setMaxSize(qint64 bytes)
{
    QMutexLocker locker(&m_lock);
    m_maxSize = bytes;
}

qint64 FileLog::maxSize() const
{
    QMutexLocker locker(&m_lock);
    return m_maxSize;
}

void FileLog::setTimestampFormat(const QString &format)
{
    QMutexLocker locker(&m_lock);
    if (format == m_format.timestampFormat)
        return;
    m_format.timestampFormat = format;
    formatChanged();
}

QString FileLog::timestampFormat() const
{
    QMutexLocker locker(&m_lock);
    return m_format.timestampFormat;
}

void FileLog::setMsgFormat(const QString &format)
{
    QMutexLocker locker(&m_lock);
    if (format == m_format.msgFormat)
        return;
    m_format.msgFormat = format;
    m_format.useTimestamp = format.contains(QLatin1String("{timestamp}"));
    m_format.useThread = format.contains(QLatin1String("{thread}"));
    formatChanged();
}

QString FileLog::msgFormat() const
{
    QMutexLocker locker(&m_lock);
    return m_format.msgFormat;
}

bool FileLog::useTimestamp() const
{
    QMutexLocker locker(&m_lock);
    return m_format.useTimestamp;
}

bool FileLog::useThread() const
{
    QMutexLocker locker(&m_lock);
    return m_format.useThread;
}

void FileLog::setFlushInterval(int ms)
{
    QMutexLocker locker(&m_lock);
    if (ms == m_flushInterval || ms < 100)
        return;
    m_flushInterval = ms;
    m_flushTimer.start(ms, this);
}

int FileLog::flushInterval() const
{
    QMutexLocker locker(&m_lock);
    return m_flushInterval;
}
