#pragma once

#include "pamexportframe.h"

// A payroll export built on the export core only for the tests: per person the daily worked
// time, the sick-leave and care spans and the month's worked time, written as one
// semicolon-separated file in the system code page, each line followed by the person's name.
class Framepam : public PamExportFrame
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.tarvo.PamExportInterface.Framepam")
    Q_INTERFACES(PamExportInterface VerInfoInterface)

public:
    QVariantHash getOptionsData() const override { return {}; }
    QString getType() const override { return QStringLiteral("Framepam"); }
    QString getVersion() const override { return QStringLiteral("1.0.0.1"); }

protected:
    QString ostrelType() const override { return QStringLiteral("PLG.PAM.FRAMEPAM"); }
    void exportPerson(const QVariantHash &in, uint uid) override;
    int createFiles(const QVariantHash &in, QVariantHash &out) override;
};
