#pragma once

#include <QBasicTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QFile;
class QSettings;

// Rotating text-file log. Lines may come from any thread; when the file reaches its maximum
// size (checked at flush time) it becomes backup "<file>.1", older backups move up by one and
// at most maxBackups - 1 of them are kept before the move.
class FileLog : public QObject
{
    Q_OBJECT
public:
    FileLog(const QString &fileName, bool flushOnWrite, int flushInterval,
            int settingsRefreshInterval, QObject *parent = nullptr);
    ~FileLog() override;

    virtual void write(const QString &message);

    // Keys read from the settings' current group: maxBackups, maxSize, timestampFormat,
    // flushOnWrite, msgFormat, flushInterval, useTimestamp. Not owned.
    void setSettings(QSettings *settings);
    void setFileName(const QString &fileName);
    QString fileName() const;
    bool flushOnWrite() const;
    void setFlushOnWrite(bool on);
    void setMaxBackups(int count);
    int maxBackups() const;
    void setMaxSize(qint64 bytes);
    qint64 maxSize() const;
    void setTimestampFormat(const QString &format);
    QString timestampFormat() const;
    // "{timestamp}", "{msg}" and "{thread}" are replaced in every line.
    void setMsgFormat(const QString &format);
    QString msgFormat() const;
    bool useTimestamp() const;
    bool useThread() const;
    // Below 100 ms is ignored.
    void setFlushInterval(int ms);
    int flushInterval() const;
    bool isOpen() const;
    void closeFile();

public Q_SLOTS:
    void flushFile(bool force);
    void flushFile() { flushFile(false); }
    void refreshSettings();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    // What a line looks like; each writing thread keeps a copy while the generation holds.
    struct Format
    {
        QString msgFormat;
        QString timestampFormat;
        bool useTimestamp = true;
        bool useThread = false;
    };
    struct ThreadCache;

    void openFile();
    void closeFileLocked();
    void writePendingLocked();
    void checkErrorLocked();
    void updateFastPath();
    void flushLocked(bool force);
    void rotate();
    void formatChanged();

    bool m_flushOnWrite;
    Format m_format{QStringLiteral("{timestamp} => {msg}"),
                    QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"), true, false};
    // Unique over all logs of the process, changed with every change of m_format.
    std::atomic<quint64> m_generation;
    QString m_fileName;
    qint64 m_maxSize = 10475520;
    int m_maxBackups = 9;
    QSettings *m_settings = nullptr;
    std::unique_ptr<QFile> m_file;
    // Lines not yet handed to the file, under m_lineLock; the block being written, under m_lock.
    QByteArray m_pending;
    QByteArray m_writing;
    std::atomic<bool> m_lineLock{false};
    // The file is open and lines are not flushed one by one: a line only joins m_pending.
    std::atomic<bool> m_fast{false};
    QBasicTimer m_settingsTimer;
    int m_flushInterval;
    QBasicTimer m_flushTimer;
    // One short hold per line: the line is formatted before, outside the lock.
    mutable QMutex m_lock;
};
