#pragma once

#include "pamtextexport.h"

// Payroll export plug-in "Ketlo": per person one ";"-separated line for each coded interruption
// (hours and days of the month) and each computed item (hours or meal units of the month).
class Ketlo : public PamTextExport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.tarvo.PamExportInterface.Ketlo" FILE "ketlo.json")
    Q_INTERFACES(PamExportInterface VerInfoInterface)

public:
    explicit Ketlo(QObject *parent = nullptr);

    QVariantHash getOptionsData() const override;
    PamOptionsWidget *getOptionsWidget() const override;
    QString getType() const override { return QStringLiteral("Ketlo"); }
    QString getVersion() const override { return QStringLiteral(KETLO_VERSION); }

protected:
    QString ostrelType() const override { return QStringLiteral("PLG.PAM.KETLO"); }
    QString fileNamePattern() const override { return QStringLiteral("dochadzka_%1_%2-ID%3.csv"); }
    int exportWidth() const override { return 9; }
    // The records and spans of the month before and after are staged too.
    bool stagesMonthsAround() const override { return true; }
    bool hasTestMode() const override { return false; }
    void buildRecords(const QVariantHash &in, uint uid) override;
    QString readBackSql() const override;
    QString lineOf(const QSqlQuery &row) const override;
    // With nothing written the texts say why, without the dropped people.
    bool namesDroppedWithoutFile() const override { return false; }
    bool writesFileWithoutLines() const override { return true; }
};
