#pragma once

#include "pamtextexport.h"

// Payroll export plug-in "Vozor": per person and day every interruption entry and computed item
// in minutes, "id|code|minutes|day".
class Vozor : public PamTextExport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.tarvo.PamExportInterface.Vozor" FILE "vozor.json")
    Q_INTERFACES(PamExportInterface VerInfoInterface)

public:
    explicit Vozor(QObject *parent = nullptr);

    QVariantHash getOptionsData() const override;
    QString getType() const override { return QStringLiteral("Vozor"); }
    QString getVersion() const override { return QStringLiteral(VOZOR_VERSION); }

protected:
    QString ostrelType() const override { return QStringLiteral("PLG.PAM.VOZOR"); }
    QString fileNamePattern() const override { return QStringLiteral("dochadzka_%1%2-ID%3.txt"); }
    QString fileSeparator() const override { return QStringLiteral("|"); }
    int exportWidth() const override { return 4; }
    // A run with nobody or no line still writes its file (empty, or what the writer made of no
    // line), so that an older file of the same name does not pass for this run's.
    bool namesDroppedWithoutFile() const override { return false; }
    bool writesFileWithoutLines() const override { return true; }
    QString exportColumns() const override;
    void buildRecords(const QVariantHash &in, uint uid) override;
    QString readBackSql() const override;
    QString lineOf(const QSqlQuery &row) const override;
};
