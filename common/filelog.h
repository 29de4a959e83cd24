#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QReadWriteLock>
#include <QString>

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
    void openFile();
    void rotate();
    // Reports the file's error and closes it when it has one (the next write opens it again).
    void checkError();

    bool m_flushOnWrite;
    bool m_useTimestamp = true;
    bool m_useThread = false;
    QString m_fileName;
    QString m_timestampFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");
    QString m_msgFormat = QStringLiteral("{timestamp} => {msg}");
    qint64 m_maxSize = 10475520;
    int m_maxBackups = 9;
    QSettings *m_settings = nullptr;
    std::unique_ptr<QFile> m_file;
    QBasicTimer m_settingsTimer;
    int m_flushInterval;
    QBasicTimer m_flushTimer;
    // Guards every member above; only ever taken for writing.
    mutable QReadWriteLock m_lock{QReadWriteLock::Recursive};
};
