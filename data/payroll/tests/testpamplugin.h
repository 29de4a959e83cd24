#pragma once

#include "pamexportinterface.h"

#include <QObject>

// A payroll export plug-in for the tests: writes its input map as JSON into the folder of the
// setting's "exportPath" and answers with "result" (and "doneString") of its "optWidget" map.
class Testpam : public QObject, public PamExportInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.tarvo.PamExportInterface.Testpam")
    Q_INTERFACES(PamExportInterface)

public:
    int makeExport(const QVariantHash &input, QVariantHash *output) override;
    QVariantHash getOptionsData() const override { return {}; }
    QString getType() const override { return QStringLiteral("Testpam"); }
    QString getVersion() const override { return QStringLiteral("1.2.3.4"); }
};
