#pragma once

#include "testdatabase.h"
#include "virtoprocess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The service with the calculation plug-in and one job worker on `db`, answering jobs on a free
// port for the installation "desk@example.sk" / "k3y"; the port is written into `db`'s
// settings, where the job client finds it. Empty text on success, else what went wrong.
inline QString startJobService(VirtoProcess &service, QTemporaryDir &plugins, QSqlDatabase db, quint16 *port)
{
    TestDb::Server server;
    if (!TestDb::server(&server))
        return QStringLiteral("no database server");
    const QString kalvet = qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Kalvet");
    const QStringList libs = QDir(kalvet).entryList({QStringLiteral("*.so")}, QDir::Files);
    if (libs.isEmpty() || !QFile::link(kalvet + QLatin1Char('/') + libs.first(), plugins.filePath(libs.first())))
        return QStringLiteral("no calculation plug-in in ") + kalvet;
    *port = VirtoProcess::freePort();
    service.writeFile(QStringLiteral("tarvo.ini"),
                      QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                          .arg(server.port)
                          .arg(db.databaseName(), server.user, server.password)
                          .toUtf8());
    service.writeFile(QStringLiteral("virto.ini"),
                      "[global]\ndebugLevel=1\n[Virto]\ninterval=600\nmaintenanceEnabled=false\n"
                      "[HTTP]\nsslProxy=false\n[Kalvet]\nmaxWorkers=1\n"
                      "[Account]\nemail=desk@example.sk\ntoken=k3y\n");
    if (!service.start({QString::number(*port), QStringLiteral("--no-service")}, plugins.path(), *port))
        return service.log();
    if (!TestDb::exec(db, "REPLACE INTO vars (name, value) VALUES ('server.host', '127.0.0.1'), ('server.port', ?)",
                      {*port}))
        return QStringLiteral("settings not written");
    return QString();
}
