#pragma once

#include <QObject>
#include <QString>

class FileLog;

// Reads the program's log files back: everything written since a time, one header per file.
class LogParser : public QObject
{
    Q_OBJECT
public:
    explicit LogParser(QObject *parent = nullptr);
    explicit LogParser(const QString &fileName, QObject *parent = nullptr);

    // The program's own file log: closed before its file is read, so nothing stays buffered.
    static void setProgramFileLog(FileLog *log);

    // The excerpt of every file that fileName (its name part may be a pattern such as "*.log")
    // selects, from the first entry stamped at or after `time` (Unix seconds); 0 takes all.
    QString parseFromTime(uint time);

    QString fileName;
    QString timeFormat = QStringLiteral("yyMMdd-hhmmss");
};
