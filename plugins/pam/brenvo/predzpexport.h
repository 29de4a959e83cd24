#pragma once

#include "paminlineexport.h"

// The payroll entries file shared by Brenvo and Klemta: root "TabPredzp", one "Predzp" per
// record with hours (worked hours of the month, absence days, daily item values). The two
// plug-ins differ only by their names.
class PredzpExport : public PamInlineExport
{
    Q_OBJECT

public:
    explicit PredzpExport(QObject *parent = nullptr);

    QVariantHash getOptionsData() const override;
    QString getVersion() const override { return QStringLiteral(PREDZP_VERSION); }

    // The payroll id right-aligned in six characters, filled with "0" (a longer id stays whole).
    static QString paddedId(const QString &id);

protected:
    QString ostrelType() const override { return QStringLiteral("PLG.PAM.") + getType().toUpper(); }
    QString fileNamePattern() const override { return getType() + QStringLiteral("-%1%2-ID%3.xml"); }
    int exportWidth() const override { return 5; }
    void exportPerson(const QVariantHash &in, uint uid) override;
    bool writeContent(QByteArray &content, int &count, QStringList &notes, QString &error) override;
    // A run with nobody or no record still writes its file; nobody: the head alone.
    bool namesDroppedWithoutFile() const override { return false; }
    bool writesFileWithoutLines() const override { return true; }
    QByteArray emptyListContent() override;
};
