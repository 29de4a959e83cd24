#pragma once

#include "pamtextexport.h"

// Payroll export plug-in "Ulvet": a month grid workbook (XLSX or XLS by the setting
// "exportUseXLSX"), one row per payroll id, one column per day with the codes of absences and of
// negative day balances.
class Ulvet : public PamTextExport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.tarvo.PamExportInterface.Ulvet" FILE "ulvet.json")
    Q_INTERFACES(PamExportInterface VerInfoInterface)

public:
    explicit Ulvet(QObject *parent = nullptr);

    QVariantHash getOptionsData() const override;
    QString getType() const override { return QStringLiteral("Ulvet"); }
    QString getVersion() const override { return QStringLiteral(ULVET_VERSION); }

protected:
    QString ostrelType() const override { return QStringLiteral("PLG.PAM.ULVET"); }
    QString fileNamePattern() const override;
    bool monthFirst() const override { return true; }
    int exportWidth() const override { return 7; }
    // The records and spans of the month before and after are staged too.
    bool stagesMonthsAround() const override { return true; }
    bool hasTestMode() const override { return false; }
    void buildRecords(const QVariantHash &in, uint uid) override;
    QString readBackSql() const override { return QString(); }
    QString lineOf(const QSqlQuery &) const override { return QString(); }
    int createFiles(const QVariantHash &in, QVariantHash &out) override;
    QStringList extraSettings() const override;
    void applySettings(const QMap<QString, QVariant> &stored) override;

private:
    bool m_xlsx = true;
};
