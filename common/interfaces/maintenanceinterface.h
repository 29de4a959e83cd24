#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QtPlugin>

// Interface of the service's maintenance plug-ins. The plug-in object also has the signals
// started(QString) and finished(QString) carrying the connection name it works on.
class MaintenanceInterface
{
public:
    virtual void addDatabase(const QSqlDatabase &db) = 0;
    virtual QString getVersion() const = 0;

    int debugLevel = 0;

protected:
    ~MaintenanceInterface() = default;
};

#define MaintenanceInterface_iid "com.zelvano.virto.MaintenanceInterface"
Q_DECLARE_INTERFACE(MaintenanceInterface, MaintenanceInterface_iid)
