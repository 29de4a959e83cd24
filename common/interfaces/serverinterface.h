/*
 * Lets a host drive a plug-in through start, stop, pause and resume; the two setters only store
 * their value in a public member, so an implementation that must react to a change overrides them.
 */
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QtPlugin>

// Interface of the service's server plug-ins (devices, mail, reports, imports).
class ServerInterface
{
public:
    virtual ~ServerInterface() = default;
    virtual QString getVersion() const = 0;
    virtual bool start() = 0;
    virtual void stop() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void setDebugLevel(int level) { debugLevel = level; }
    virtual void setDatabase(const QSqlDatabase &db) { database = db; }

    int debugLevel = 0;
    QSqlDatabase database;
};

#define ServerInterface_iid "com.zelvano.virto.ServerInterface"
Q_DECLARE_INTERFACE(ServerInterface, ServerInterface_iid)
