#pragma once

#include "pamdirectexport.h"

#include <QDate>
#include <QHash>
#include <QVariantHash>
#include <QVector>

// Payroll export plug-in "Taloma": per person its coded interruptions and ten computed items by
// day, "id,code,dd.MM.yyyy,hours", in a csv or txt file.
class Taloma : public PamDirectExport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.tarvo.PamExportInterface.Taloma" FILE "taloma.json")
    Q_INTERFACES(PamExportInterface VerInfoInterface)

public:
    explicit Taloma(QObject *parent = nullptr);

    int makeExport(const QVariantHash &in, QVariantHash *out) override;
    QVariantHash getOptionsData() const override;
    PamOptionsWidget *getOptionsWidget() const override;
    QString getType() const override { return QStringLiteral("Taloma"); }
    QString getVersion() const override { return QStringLiteral(TALOMA_VERSION); }

    int runExport(const QVariantHash &in, QVariantHash &out);
    bool checkPeople(QString &uids, const QVariantHash &in, QSqlQuery query, QVariantHash &out);

protected:
    QString ostrelType() const override { return QStringLiteral("PLG.PAM.TALOMA"); }

private:
    uint m_begin = 0;
    uint m_end = 0;
    QDate m_date;
    bool m_advancedOvertime = false;
    QVector<uint> m_admitted;
    QStringList m_skipped;
    QHash<uint, QString> m_pamPid;
};
