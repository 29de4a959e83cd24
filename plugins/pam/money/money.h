#pragma once

#include "paminlineexport.h"

// Payroll export plug-in "Money": per payroll id the absences, the worked hours and the wage
// supplements of the month as XML (MoneyData).
class Money : public PamInlineExport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.tarvo.PamExportInterface.Money" FILE "money.json")
    Q_INTERFACES(PamExportInterface VerInfoInterface)

public:
    explicit Money(QObject *parent = nullptr);

    QVariantHash getOptionsData() const override;
    QString getType() const override { return QStringLiteral("Money"); }
    QString getVersion() const override { return QStringLiteral(MONEY_VERSION); }

    // Whether `code` can be written as an XML element name.
    static bool isXmlName(const QString &code);

protected:
    QString ostrelType() const override { return QStringLiteral("PLG.PAM.MONEY"); }
    QString fileNamePattern() const override { return QStringLiteral("Dochadzka-%1%2-ID%3.XML"); }
    int exportWidth() const override { return 6; }
    // A run with nobody or no line still writes its file (empty, or what the writer made of no
    // line), so that an older file of the same name does not pass for this run's.
    bool namesDroppedWithoutFile() const override { return false; }
    bool writesFileWithoutLines() const override { return true; }
    const char *insertLogMethod() const override { return "runExport()"; }
    QString writerQueryLabel() const override { return QStringLiteral("(SELECT item0 FROM export )"); }
    void exportPerson(const QVariantHash &in, uint uid) override;
    bool writeContent(QByteArray &content, int &count, QStringList &notes, QString &error) override;
};
