#pragma once

#include "predzpexport.h"

// Payroll export plug-in "Klemta": Brenvo's payroll entries under its own name.
class Klemta : public PredzpExport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.tarvo.PamExportInterface.Klemta" FILE "klemta.json")
    Q_INTERFACES(PamExportInterface VerInfoInterface)

public:
    explicit Klemta(QObject *parent = nullptr) : PredzpExport(parent)
    {
        registerStagingConnection(QStringLiteral("SQLiteConnectionKlemta"));
    }
    QString getType() const override { return QStringLiteral("Klemta"); }
};
