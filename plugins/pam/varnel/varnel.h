#pragma once

#include "pamtextexport.h"

// Payroll export plug-in "Varnel": per person its work days, interruption spans (marked "X"
// when sick leave or family care runs to the month's end) and daily items, fields joined by "|".
class Varnel : public PamTextExport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.tarvo.PamExportInterface.Varnel" FILE "varnel.json")
    Q_INTERFACES(PamExportInterface VerInfoInterface)

public:
    explicit Varnel(QObject *parent = nullptr);

    QVariantHash getOptionsData() const override;
    QString getType() const override { return QStringLiteral("Varnel"); }
    QString getVersion() const override { return QStringLiteral(VARNEL_VERSION); }

protected:
    QString ostrelType() const override { return QStringLiteral("PLG.PAM.VARNEL"); }
    QString fileNamePattern() const override { return QStringLiteral("DS%1%2-ID%3.txt"); }
    bool monthFirst() const override { return true; }
    QString fileSeparator() const override { return QStringLiteral("|"); }
    int exportWidth() const override { return 8; }
    // A run with nobody or no line still writes its file (empty, or what the writer made of no
    // line), so that an older file of the same name does not pass for this run's.
    bool namesDroppedWithoutFile() const override { return false; }
    bool writesFileWithoutLines() const override { return true; }
    void buildRecords(const QVariantHash &in, uint uid) override;
    QString readBackSql() const override;
    QString lineOf(const QSqlQuery &row) const override;
    int idColumn() const override { return 3; }
};
