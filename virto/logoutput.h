#pragma once

#include <QString>
#include <QtGlobal>

class FileLog;

// Process-wide log output of the service: the message handler writes every message either to
// the rotating file log or, without one, straight to the console or the log file.
namespace LogOutput {

void setLogFilePath(const QString &path);
QString logFilePath();
void setFileLogging(bool on);
bool fileLogging();
void setFileLog(FileLog *log);
FileLog *fileLog();

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Prints a text file or resource line by line to standard output.
void putFileContent(const QString &path);

} // namespace LogOutput
