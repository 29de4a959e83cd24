#pragma once

#include "pamstagedexport.h"

// Payroll export plug-in "Tessal": per person the month's worked hours, the sickness-benefit
// spans, the other absences by day and the payroll items, as a text file with "|" between the
// fields.
class Tessal : public PamStagedExport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.tarvo.PamExportInterface.Tessal" FILE "tessal.json")
    Q_INTERFACES(PamExportInterface VerInfoInterface)

public:
    explicit Tessal(QObject *parent = nullptr);

    QVariantHash getOptionsData() const override;
    PamOptionsWidget *getOptionsWidget() const override;
    QString getType() const override { return QStringLiteral("Tessal"); }
    QString getVersion() const override { return QStringLiteral(TESSAL_VERSION); }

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
    void exportWorkSummary(const QVariantHash &in, uint uid);
    void exportPNOCRspans(const QVariantHash &in, uint uid);
    void exportInterupts(const QVariantHash &in, uint uid);
    void exportBonusItems(const QVariantHash &in, uint uid);
    // Payroll item `item` of the person: by day (items 0-3, 5-8) or for the month (4, 9, 10).
    QMap<int, double> getItemDaily(QSqlQuery query, int item, uint uid);
    double getItemSummary(QSqlQuery query, int item, uint uid);

    // Interruption ids of maternity leave, work injury and quarantine (options) and the month
    // "MM", copied with the input; the payroll id of the person being exported.
    int iidMD = 0;
    int iidUr = 0;
    int iidKar = 0;
    QString monthText;
    QString &personalNumber = exportNumber;

protected:
    QString ostrelType() const override { return QStringLiteral("PLG.PAM.TESSAL"); }
    QString fileNamePattern() const override { return QStringLiteral("ds%1%2_ID-%3.txt"); }
    int exportWidth() const override { return 8; }
    bool exportWithPid() const override { return true; }
    QString fileSeparator() const override { return QStringLiteral("|"); }
    QStringList refusedSeparators() const override { return {fileSeparator()}; }
    QStringList extraSettings() const override;
    void applySettings(const QMap<QString, QVariant> &settings) override;
    void exportPerson(const QVariantHash &in, uint uid) override;
    bool writeContent(QByteArray &content, int &count, QStringList &notes, QString &error) override;

private:
    QString dayOf(int dom) const { return dayText(dom, QStringLiteral("ddMMyyyy")); }
    void store(const QString &code, double value, const QString &from, const QString &to, const QString &type = QString());
    int option(const char *key) const { return optWidget.value(QLatin1String(key)).toInt(); }
};
