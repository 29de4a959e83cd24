#pragma once

#include "pamtextexport.h"

// Payroll export plug-in "Dorvex": one line of 28 ";"-separated fields per person, the hours of
// eleven fixed payroll codes in their own columns, in Windows-1250.
class Dorvex : public PamTextExport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.tarvo.PamExportInterface.Dorvex" FILE "dorvex.json")
    Q_INTERFACES(PamExportInterface VerInfoInterface)

public:
    explicit Dorvex(QObject *parent = nullptr);

    QVariantHash getOptionsData() const override;
    PamOptionsWidget *getOptionsWidget() const override;
    QString getType() const override { return QStringLiteral("Dorvex"); }
    QString getVersion() const override { return QStringLiteral(DORVEX_VERSION); }

    // The codes with a column of their own, in the order of their columns.
    static const QStringList &fixedCodes();
    // Hours of one of the seven items over the staged month, from the staging database.
    double getItemSummary(QSqlQuery query, int type, int uid);

protected:
    QString ostrelType() const override { return QStringLiteral("PLG.PAM.DORVEX"); }
    QString runName() const override { return QStringLiteral("DORVEX"); }
    QString fileNamePattern() const override { return QStringLiteral("tarvo%1%2-ID%3.csv"); }
    bool monthFirst() const override { return true; }
    int exportWidth() const override { return 28; }
    // The records and spans of the month before and after are staged too.
    bool stagesMonthsAround() const override { return true; }
    bool hasTestMode() const override { return false; }
    void startRecords() override { m_unfiled.clear(); }
    void buildRecords(const QVariantHash &in, uint uid) override;
    // The file, and a note naming the hours filed under codes without a field.
    bool writeContent(QByteArray &content, int &count, QStringList &notes, QString &error) override;
    QString readBackSql() const override;
    QString lineOf(const QSqlQuery &row) const override;
    QString headerLine() const override;
    int idColumn() const override { return 3; }
    // With nothing written the texts say why, without the dropped people.
    bool namesDroppedWithoutFile() const override { return false; }
    bool writesFileWithoutLines() const override { return true; }

private:
    // "Name (ID): DM290 64.00 h" of each person with hours under a code without a field.
    QStringList m_unfiled;
};
