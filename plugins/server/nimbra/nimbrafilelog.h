#pragma once

#include <QString>

namespace NimbraLog {

// The reader plug-in's own log: one time-stamped line per call, the file opened, written and
// closed each time, so every line is on disk when the call returns.
class FileLog
{
public:
    explicit FileLog(const QString &fileName);
    virtual ~FileLog() = default;

    virtual void loguj(const QString &text);

    QString fileName() const { return m_fileName; }

private:
    QString m_fileName;
    QString m_timestampFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
};

} // namespace NimbraLog
