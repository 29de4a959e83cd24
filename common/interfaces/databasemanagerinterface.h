#pragma once

#include <QtPlugin>

class DBManager;

// A plug-in that works on tenant databases receives the service's tenant database manager.
// The pointer is not owned and stays valid for the life of the service.
class DatabaseManagerInterface
{
public:
    virtual ~DatabaseManagerInterface() = default;
    virtual void setDatabaseManager(DBManager *manager) { dbManager = manager; }

    DBManager *dbManager = nullptr;
};

#define DatabaseManagerInterface_iid "com.zelvano.virto.DatabaseManagerInterface"
Q_DECLARE_INTERFACE(DatabaseManagerInterface, DatabaseManagerInterface_iid)
