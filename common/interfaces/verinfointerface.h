#pragma once

#include <QMap>
#include <QString>
#include <QtPlugin>

// Version information of a plug-in. Keys: "VER" (version text), "ostrelType" ("PLG." and the
// plug-in's code), "BUILD" (build stamp yyMMddhhmm, absent when it does not parse), "TARVODB"
// (the database version the plug-in was built for) and optionally "files".
class VerInfoInterface
{
public:
    virtual ~VerInfoInterface() = default;
    virtual QMap<QString, QString> getVerInfo() const = 0;
};

#define VerInfoInterface_iid "com.zelvano.VerInfoInterface"
Q_DECLARE_INTERFACE(VerInfoInterface, VerInfoInterface_iid)
