/*
 * Appends time-stamped lines to a text file and keeps no file handle between calls.
 */
#include "nimbrafilelog.h"

#include <QDateTime>
#include <QFile>
#include <QTextStream>
#include <QtDebug>

#include <exception>

namespace NimbraLog {

FileLog::FileLog(const QString &fileName) : m_fileName(fileName) {}

void FileLog::loguj(const QString &text)
{
    try {
        QFile file(m_fileName);
        // Append keeps the earlier lines. When the file cannot be opened, the line is dropped and
        // reported through qCritical only; the caller is not told.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            qCritical().noquote() << "Canot open for write: " + m_fileName;
            return;
        }
        QTextStream out(&file);
        out << QDateTime::currentDateTime().toString(m_timestampFormat) << " => " << text << "\n";
        out.flush();
        file.close();
    } catch (const std::exception &) {
        qCritical("FileLog::loguj() - FAILURE!");
    }
}

} // namespace NimbraLog
