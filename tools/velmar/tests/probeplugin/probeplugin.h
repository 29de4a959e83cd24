#pragma once

#include "serverinterface.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <dlfcn.h>

// Server plug-in that writes each call it gets, with the file name it was loaded from, to the
// file named by VELMAR_PROBE_LOG: "<library> <call> [value]".
class VelmarProbePlugin : public QObject, public ServerInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ServerInterface_iid)
    Q_INTERFACES(ServerInterface)
public:
    QString getVersion() const override { return QStringLiteral("0.0.7"); }
    bool start() override
    {
        note("start");
        return true;
    }
    void stop() override { note("stop"); }
    void pause() override { note("pause"); }
    void resume() override { note("resume"); }
    void setDebugLevel(int level) override
    {
        ServerInterface::setDebugLevel(level);
        note("debugLevel " + QByteArray::number(level));
    }
    void setDatabase(const QSqlDatabase &db) override
    {
        ServerInterface::setDatabase(db);
        note("database " + QByteArray(db.isOpen() ? "open" : "closed"));
    }

private:
    static void note(const QByteArray &call)
    {
        Dl_info info = {};
        const QByteArray library = dladdr(reinterpret_cast<void *>(&VelmarProbePlugin::note), &info) && info.dli_fname
                                       ? QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName().toLocal8Bit()
                                       : QByteArray("?");
        QFile f(qEnvironmentVariable("VELMAR_PROBE_LOG"));
        if (f.open(QIODevice::WriteOnly | QIODevice::Append))
            f.write(library + ' ' + call + '\n');
    }
};
