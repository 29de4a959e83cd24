#pragma once

#include "pamstagedexport.h"

// Payroll export plug-in "Parvi": per person the worked hours and the absences by day, the
// sick-leave and family-care spans and the payroll items as a fixed-width data file, and when
// chosen the month's meal-voucher days as a workbook.
class Parvi : public PamStagedExport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.tarvo.PamExportInterface.Parvi" FILE "parvi.json")
    Q_INTERFACES(PamExportInterface VerInfoInterface)

public:
    explicit Parvi(QObject *parent = nullptr);

    QVariantHash getOptionsData() const override;
    PamOptionsWidget *getOptionsWidget() const override;
    QString getType() const override { return QStringLiteral("Parvi"); }
    QString getVersion() const override { return QStringLiteral(PARVI_VERSION); }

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

    // The records of one person (public for the tests on small staging tables).
    void exportInterupts(const QVariantHash &in, uint uid);
    void exportBonusItems(const QVariantHash &in, uint uid);
    // Payroll item `item` (0-8) of the person by day.
    QMap<int, double> getItemDaily(QSqlQuery query, int item, uint uid);
    // One line of the data file from the export table's items.
    static QString fixedLine(const QStringList &items);
    // The meal-voucher workbook of the people in `uids`; its outcome goes into "doneString"
    // (and "errorString" when it cannot be saved).
    void makeVouchersXls(const QVariantHash &in, QVariantHash &out, const QString &uids);

    // Voucher workbook wanted, voucher workbook as XLSX (setting), negative differences wanted;
    // the options are copied with the input.
    bool isVouchChecked = false;
    bool exportUseXLSX = true;
    bool isNegDiffChecked = false;
    // The payroll id of the person being exported.
    QString &personalNumber = exportNumber;

protected:
    QString ostrelType() const override { return QStringLiteral("PLG.PAM.PARVI"); }
    QString fileNamePattern() const override { return QStringLiteral("%1_%2_ID-%3.dat"); }
    int exportWidth() const override { return 10; }
    bool exportWithPid() const override { return true; }
    // Fixed-width fields: no separator can shift them.
    QStringList refusedSeparators() const override { return {}; }
    QStringList extraSettings() const override { return {QStringLiteral("exportUseXLSX")}; }
    void applySettings(const QMap<QString, QVariant> &settings) override;
    void exportPerson(const QVariantHash &in, uint uid) override;
    bool writeContent(QByteArray &content, int &count, QStringList &notes, QString &error) override;
    int createFiles(const QVariantHash &in, QVariantHash &out) override;

private:
    QString dayOf(int dom) const { return dayText(dom, QStringLiteral("dd.MM.yyyy")); }
    void store(const QString &code, const QString &day, double value);
};
