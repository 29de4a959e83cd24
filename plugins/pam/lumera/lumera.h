#pragma once

#include "pamstagedexport.h"

// Payroll export plug-in "Lumera": per person (personal number and legal relationship from the
// payroll id "1234.2") the month's worked hours, one row per absence code and the payroll items,
// as an XLSX workbook.
class Lumera : public PamStagedExport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.tarvo.PamExportInterface.Lumera" FILE "lumera.json")
    Q_INTERFACES(PamExportInterface VerInfoInterface)

public:
    explicit Lumera(QObject *parent = nullptr);

    QVariantHash getOptionsData() const override;
    PamOptionsWidget *getOptionsWidget() const override;
    QString getType() const override { return QStringLiteral("Lumera"); }
    QString getVersion() const override { return QStringLiteral(LUMERA_VERSION); }

    // The run and its staging: the staged family's steps, in this plug-in's variant (the
    // input copy adds the plug-in's options).
    int makeExport(const QVariantHash &in, QVariantHash *out) override { return PamStagedExport::makeExport(in, out); }
    void initExportVariables(const QVariantHash &in) override;
    // The run's file name is this plug-in's.
    int runExport(const QVariantHash &in, QVariantHash &out) override
    {
        fileName = outputFileName(in);
        return PamStagedExport::runExport(in, out);
    }
    void createSQLiteTables(QSqlQuery query, bool exportOnly) override
    {
        PamStagedExport::createSQLiteTables(query, exportOnly);
    }
    void loadDataToSQLiteTables(const QVariantHash &in) override { PamStagedExport::loadDataToSQLiteTables(in); }
    void spansCalc(QSqlQuery query, bool around) override { PamStagedExport::spansCalc(query, around); }

    // "1234.2.9" -> personal number "1234", legal relationship "2" ("1" when there is none).
    static QPair<QString, QString> splitPayrollId(const QString &payrollId);

    // The records of one person (public for the tests on small staging tables).
    void exportWorkSummary(const QVariantHash &in, uint uid);
    void exportInterupts(const QVariantHash &in, uint uid);
    void exportBonusItems(const QVariantHash &in, uint uid);
    double getItemSummary(QSqlQuery query, int item, uint uid);
    // The workbook of the run from the export table.
    int createXLSfile(const QVariantHash &in, QVariantHash &out);

    QString personalNumber;
    QString legalRelation;
    // Options, copied with the input: cancelled overtime off the worked time, and the
    // lowest closure level of the exported days (kept in 8 bits).
    bool cancelledOvertime = false;
    quint8 closType = 0;

protected:
    QString ostrelType() const override { return QStringLiteral("PLG.PAM.LUMERA"); }
    QString fileNamePattern() const override { return QStringLiteral("%1_%2_Lumera-%3_PAM.xlsx"); }
    int exportWidth() const override { return 7; }
    // The workbook keeps every field in a cell of its own.
    QStringList refusedSeparators() const override { return {}; }
    StagingVariant stagingVariant() const override;
    QString checkRun() const override;
    void exportPerson(const QVariantHash &in, uint uid) override;
    bool writeContent(QByteArray &, int &, QStringList &, QString &) override { return false; }
    int createFiles(const QVariantHash &in, QVariantHash &out) override { return createXLSfile(in, out); }

private:
    void store(const QString &code, double value, const QString &unit);
    double holidayCompensation(uint uid);
};
