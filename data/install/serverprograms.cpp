/*
 * Finds the paths of the database programs and stops a client process that has to end early. The
 * setters fill the g_ variables, which each lookup reads first, so a path set later counts from
 * the next call.
 */
#include "serverprograms.h"

#include <QProcess>

#include <QFile>
#include <QStandardPaths>
#include <QtDebug>

#include <unistd.h>

namespace ServerPrograms {

namespace {

QString g_server, g_installDb, g_dump, g_client;

QString find(const QString &set, const char *env, const QString &name)
{
    if (!set.isEmpty())
        return set;
    const QString e = qEnvironmentVariable(env);
    if (!e.isEmpty())
        return e;
    QString p = QStandardPaths::findExecutable(name);
    if (p.isEmpty())
        p = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
    // With nothing found a path is returned all the same, for mariadb "/usr/sbin/mariadb", so the
    // caller has to check that it exists.
    return p.isEmpty() ? QStringLiteral("/usr/sbin/") + name : p;
}

} // namespace

QString serverProgram() { return find(g_server, "TARVO_MARIADBD", QStringLiteral("mariadbd")); }
QString installDbProgram() { return find(g_installDb, "TARVO_MARIADB_INSTALL_DB", QStringLiteral("mariadb-install-db")); }
QString dumpProgram() { return find(g_dump, "TARVO_MARIADB_DUMP", QStringLiteral("mariadb-dump")); }
QString clientProgram() { return find(g_client, "TARVO_MARIADB", QStringLiteral("mariadb")); }
void setServerProgram(const QString &path) { g_server = path; }
void setInstallDbProgram(const QString &path) { g_installDb = path; }
void setDumpProgram(const QString &path) { g_dump = path; }
void setClientProgram(const QString &path) { g_client = path; }

void stopClientProcess(QProcess *process, QObject *receiver)
{
    if (!process)
        return;
    // Disconnected first, since waitForFinished() can send the finished signal while it blocks,
    // for up to 5 s.
    process->disconnect(receiver);
    process->kill();
    process->waitForFinished(5000);
}

QStringList runAsArguments()
{
    if (geteuid() != 0)
        return {};
    return {QStringLiteral("--user=root")};
}

} // namespace ServerPrograms
