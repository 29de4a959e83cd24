#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtPlugin>

class HttpPluginWorker;

// Interface of the service's HTTP plug-ins. The plug-in object is a QObject; a plug-in that
// writes rows the service must react to declares the signal
// recordCreated(QString tbl, uint id, QString token, uchar flags).
class HttpPluginInterface
{
public:
    virtual ~HttpPluginInterface() = default;
    // Path prefixes answered: "/" and one segment ("/presenter"); "/" claims the root path.
    virtual QStringList paths() const = 0;
    virtual QString getVersion() const = 0;
    virtual HttpPluginWorker *getNewWorker(QObject *parent) = 0;
    // The plug-in's own worker, created on the first call; later calls return the same one.
    virtual HttpPluginWorker *getWorker() = 0;
    // The largest request body a route of the plug-in takes, in bytes; a larger one is refused
    // (413) before it is read, so a client cannot make the server buffer a body without end.
    // Negative: the server's own limit.
    virtual qint64 maxBodySize(const QString &path) const
    {
        Q_UNUSED(path);
        return -1;
    }
};

#define HttpPluginInterface_iid "com.zelvano.virto.HttpPluginInterface"
Q_DECLARE_INTERFACE(HttpPluginInterface, HttpPluginInterface_iid)
