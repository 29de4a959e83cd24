#pragma once

#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>

// A bound on the log lines of one kind that outside requests cause: at most `perMinute` lines
// in a minute; the lines left out are counted and named by the next line written.
class LogThrottle
{
public:
    explicit LogThrottle(int perMinute) : m_perMinute(perMinute) {}

    // True when a line may be written at `now` (Unix seconds); `*leftOut` is then the count of
    // the lines left out since the last one written.
    bool allow(qint64 now, int *leftOut)
    {
        QMutexLocker locker(&m_lock);
        if (now - m_start >= 60 || now < m_start) {
            m_start = now;
            m_written = 0;
        }
        if (m_written >= m_perMinute) {
            ++m_leftOut;
            return false;
        }
        ++m_written;
        *leftOut = m_leftOut;
        m_leftOut = 0;
        return true;
    }
    bool allow(int *leftOut) { return allow(QDateTime::currentSecsSinceEpoch(), leftOut); }

private:
    QMutex m_lock;
    const int m_perMinute;
    qint64 m_start = 0;
    int m_written = 0;
    int m_leftOut = 0;
};
