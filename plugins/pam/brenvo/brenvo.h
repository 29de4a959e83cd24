#pragma once

#include "predzpexport.h"

// Payroll export plug-in "Brenvo": the month's payroll entries as XML (TabPredzp).
class Brenvo : public PredzpExport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.tarvo.PamExportInterface.Brenvo" FILE "brenvo.json")
    Q_INTERFACES(PamExportInterface VerInfoInterface)

public:
    explicit Brenvo(QObject *parent = nullptr) : PredzpExport(parent)
    {
        registerStagingConnection(QStringLiteral("SQLiteConnectionBrenvo"));
    }
    QString getType() const override { return QStringLiteral("Brenvo"); }
};
