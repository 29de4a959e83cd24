#pragma once

#include <QList>

class QProcess;

// Open descriptors and the programs a process starts.
namespace Descriptors {

// Marks every open descriptor above 2 close-on-exec, so that no program started later inherits
// it. For descriptors a library opens without the flag (the database client's sockets).
void markCloseOnExec();

// Makes the process start its program with descriptors 0 to 2 only: every other one is marked
// close-on-exec in the child before the program runs.
void startWithStandardOnly(QProcess &process);

// The inodes of the sockets ("socket:[N]") among the open descriptors above 2 of the process.
QList<quint64> openSockets(qint64 pid);

} // namespace Descriptors
