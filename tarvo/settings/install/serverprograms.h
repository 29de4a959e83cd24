#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QObject;
class QProcess;
class QTemporaryDir;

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

// Connection options for the client programs in an owner-only file inside an owner-only
// temporary folder; the password never reaches a command line. Removed with the object.
class ClientOptionFile
{
public:
    ClientOptionFile(const QString &host, int port, const QString &user, const QString &password,
                     const QString &socket = QString());
    ~ClientOptionFile();

    bool isValid() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    // The first argument of a client program: "--defaults-extra-file=<path>".
    QString argument() const;

    // A value of an option file, double-quoted with "\" and "\"" escaped.
    static QString quoteValue(const QString &value);

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};
