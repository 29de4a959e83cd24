#pragma once

#include "pamtextexport.h"

// Payroll export plug-in "Zudiv": one comma-separated line per day of work, interruption entry
// and computed item of every person, under a header line.
class Zudiv : public PamTextExport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.tarvo.PamExportInterface.Zudiv" FILE "zudiv.json")
    Q_INTERFACES(PamExportInterface VerInfoInterface)

public:
    explicit Zudiv(QObject *parent = nullptr);

    int makeExport(const QVariantHash &in, QVariantHash *out) override;
    QVariantHash getOptionsData() const override;
    QString getType() const override { return QStringLiteral("Zudiv"); }
    QString getVersion() const override { return QStringLiteral(ZUDIV_VERSION); }

    // "0042": the payroll id right-aligned in four digits; a longer id stays whole.
    static QString paddedId(const QString &id);

protected:
    QString ostrelType() const override { return QStringLiteral("PLG.PAM.ZUDIV"); }
    QString fileNamePattern() const override { return QStringLiteral("dochadzka_%1_%2-ID%3.txt"); }
    QString fileSeparator() const override { return QStringLiteral(","); }
    int exportWidth() const override { return 17; }
    // A run with nobody or no line still writes its file (empty, or what the writer made of no
    // line), so that an older file of the same name does not pass for this run's.
    bool namesDroppedWithoutFile() const override { return false; }
    bool writesFileWithoutLines() const override { return true; }
    void buildRecords(const QVariantHash &in, uint uid) override;
    QString readBackSql() const override;
    QString lineOf(const QSqlQuery &row) const override;
    QString headerLine() const override;
    int idColumn() const override { return 4; }

private:
    // Names of the interruption types, read once per run.
    QHash<int, QString> m_interNames;
    bool m_namesRead = false;
};
