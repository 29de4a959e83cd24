#pragma once

#include <QString>
#include <QStringList>

class FileLog;
class QObject;

// Logging of the desktop program: its message handler and the rotating log file.
namespace ProgramLog {

// Sets up logging from the command line ("--logs-path", "--no-log",
// "--disable-message-handler"); the file log becomes a child of `owner`.
void setup(const QStringList &args, QObject *owner);

// The file log, or null when file logging is off.
FileLog *fileLog();
QString logFilePath();
bool fileLogging();

// The handler installed by setup(): "D: ", "W: ", "C: ", "F: ", "I: " prefixes; to the file log,
// else appended to the log file, else to the console.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// One formatted line as the handler writes it to the console ("W: text").
QString consoleLine(QtMsgType type, const QString &message);

} // namespace ProgramLog
