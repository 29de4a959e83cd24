#pragma once

#include <QString>
#include <QStringList>

#include "clientoptionfile.h"

class QObject;
class QProcess;

// The database server programs of the machine: mariadbd, mariadb-install-db, mariadb-dump and
// mariadb. Each is found on PATH (and /usr/sbin, /usr/bin) unless its environment variable
// (TARVO_MARIADBD, TARVO_MARIADB_INSTALL_DB, TARVO_MARIADB_DUMP, TARVO_MARIADB) or a setter
// names another path.
namespace ServerPrograms {

QString serverProgram();
QString installDbProgram();
QString dumpProgram();
QString clientProgram();
void setServerProgram(const QString &path);
void setInstallDbProgram(const QString &path);
void setDumpProgram(const QString &path);
void setClientProgram(const QString &path);

// Ends a client program that still runs; its signals no longer reach `receiver`.
void stopClientProcess(QProcess *process, QObject *receiver);

// "--user=<name>" when the process runs as root (the server refuses root otherwise), else empty.
QStringList runAsArguments();

} // namespace ServerPrograms
