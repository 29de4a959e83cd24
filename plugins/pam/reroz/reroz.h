#pragma once

#include "pamtextexport.h"

#include <QMap>
#include <QPair>

// Payroll export plug-in "Reroz": one line "id,code,hours,dd.MM.yyyy" per person, day and code;
// sick leave under "380" takes its day code by the length of the sickness.
class Reroz : public PamTextExport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.tarvo.PamExportInterface.Reroz" FILE "reroz.json")
    Q_INTERFACES(PamExportInterface VerInfoInterface)

public:
    explicit Reroz(QObject *parent = nullptr);

    QVariantHash getOptionsData() const override;
    QString getType() const override { return QStringLiteral("Reroz"); }
    QString getVersion() const override { return QStringLiteral(REROZ_VERSION); }

    // Day codes of the person's sick days under "380" (RerozRules::pnDayCodes), read through the
    // staging database.
    QMap<int, QString> getCorrectPNCodes(uint uid, QSqlQuery query);
    // Day of month -> value of one of the eleven items for one person, from the staging database.
    QMap<int, double> getItemDaily(QSqlQuery query, int item, uint uid);

protected:
    QString ostrelType() const override { return QStringLiteral("PLG.PAM.REROZ"); }
    QString fileNamePattern() const override { return QStringLiteral("dochadzka-%1%2-ID%3.csv"); }
    bool monthFirst() const override { return true; }
    QString fileSeparator() const override { return QStringLiteral(","); }
    int exportWidth() const override { return 4; }
    // The records and spans of the month before and after are staged too.
    bool stagesMonthsAround() const override { return true; }
    bool hasTestMode() const override { return false; }
    void buildRecords(const QVariantHash &in, uint uid) override;
    QString readBackSql() const override;
    QString lineOf(const QSqlQuery &row) const override;
    // With nothing written the texts say why, without the dropped people.
    bool namesDroppedWithoutFile() const override { return false; }
    bool writesFileWithoutLines() const override { return true; }
};
