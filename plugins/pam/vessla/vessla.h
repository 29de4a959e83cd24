#pragma once

#include "pamdirectexport.h"
#include "vesslarules.h"

#include <QHash>
#include <QVector>

// Payroll export plug-in "Vessla": a main file of daily interruptions, holiday work and monthly
// totals per person, and a sick-leave file of runs of sick days, both ";"-separated.
class Vessla : public PamDirectExport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.tarvo.PamExportInterface.Vessla" FILE "vessla.json")
    Q_INTERFACES(PamExportInterface VerInfoInterface)

public:
    explicit Vessla(QObject *parent = nullptr);

    int makeExport(const QVariantHash &in, QVariantHash *out) override;
    QVariantHash getOptionsData() const override;
    PamOptionsWidget *getOptionsWidget() const override;
    QString getType() const override { return QStringLiteral("Vessla"); }
    QString getVersion() const override { return QStringLiteral(VESSLA_VERSION); }

    int runExport(const QVariantHash &in, QVariantHash &out);

    // "7:30" for 27000 s: hours and two-digit minutes, both cut toward zero.
    static QString durationToStr(qint64 seconds) { return VesslaRules::durationToStr(seconds); }

protected:
    QString ostrelType() const override { return QStringLiteral("PLG.PAM.VESSLA"); }

private:
    QString hours(double seconds) const;
    bool m_timeDec = false;
};
