#pragma once

#include "pamdirectexport.h"

#include <QDate>
#include <QHash>
#include <QMap>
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
    // One line of the file: a person's code, its day and hours.
    struct Record
    {
        QString kod;
        QDate date;
        double dur = 0;
    };

    // The steps of runExport.
    bool openOutput(const QVariantHash &in, QVariantHash &out, QString *path);
    QHash<uint, double> readMonthWork(const QList<uint> &admitted, uint monthKey);
    void readInterruptions(const QList<uint> &admitted, const QVariantHash &inters,
                           QMap<uint, QVector<Record>> &interruptions);
    void readDayItems(const QList<uint> &admitted, uint monthKey, const QVariantHash &items,
                      const QHash<uint, double> &monthWork, QMap<uint, QVector<Record>> &computed);
    int writeRecords(const QString &path, QMap<uint, QVector<Record>> &interruptions,
                     QMap<uint, QVector<Record>> &computed, QVariantHash &out);

    uint m_begin = 0;
    uint m_end = 0;
    qint64 m_readEnd = 0; // end of the days read: m_end, or today's midnight in a month still running
    QDate m_date;
    bool m_advancedOvertime = false;
    QVector<uint> m_admitted;
    QStringList m_skipped;
    QHash<uint, QString> m_pamPid;
};
