#pragma once

#include "pamtextexport.h"

#include <QMap>

// Payroll export plug-in "Krotel": one fixed-width line per interruption span and per day of a
// computed item.
class Krotel : public PamTextExport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.tarvo.PamExportInterface.Krotel" FILE "krotel.json")
    Q_INTERFACES(PamExportInterface VerInfoInterface)

public:
    explicit Krotel(QObject *parent = nullptr);

    QVariantHash getOptionsData() const override;
    QString getType() const override { return QStringLiteral("Krotel"); }
    QString getVersion() const override { return QStringLiteral(KROTEL_VERSION); }
    // Registers the staging connection "SQLiteConnection" (each run starts on an empty database).
    int makeExport(const QVariantHash &in, QVariantHash *out) override;

    // Widths of the seven fields; the first two are aligned to the left.
    static constexpr int fieldWidths[7] = {7, 5, 1, 8, 8, 6, 4};
    // The line of one record's seven fields.
    static QString fixedLine(const QStringList &fields);
    // Hours in the hours field: two decimals, right-aligned in five.
    static QString hoursField(double value);

    // Day of month -> value of one of Krotel's ten kinds (0 absence ... 7 second shift, 8 and 9
    // meal vouchers) for one person, read from the staging tables (`query` is not used).
    QMap<int, double> getItemDaily(QSqlQuery query, int kind, uint uid);

protected:
    QString ostrelType() const override { return QStringLiteral("PLG.PAM.KROTEL"); }
    QString fileNamePattern() const override { return QStringLiteral("oddox_%1%2-ID%3.txt"); }
    bool monthFirst() const override { return true; }
    int exportWidth() const override { return 7; }
    // A run with nobody or no line still writes its file (empty, or what the writer made of no
    // line), so that an older file of the same name does not pass for this run's.
    bool namesDroppedWithoutFile() const override { return false; }
    bool writesFileWithoutLines() const override { return true; }
    bool logsOptions() const override { return false; }
    void buildRecords(const QVariantHash &in, uint uid) override;
    QString readBackSql() const override;
    QString lineOf(const QSqlQuery &row) const override;
};
