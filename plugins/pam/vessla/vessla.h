#pragma once

#include "pamdirectexport.h"
#include "vesslarules.h"

#include <QDate>
#include <QSqlDatabase>
#include <QHash>
#include <QStringList>
#include <QVector>

class PamOutputFile;
class QSqlQuery;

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
    // What the steps of one export run share.
    struct VesslaRun {
        uint begin = 0;
        uint end = 0;
        qint64 readEnd = 0; // end of the days read: `end`, or today's midnight in a month still running
        QDate date;
        uint monthKey = 0;
        bool advancedOvertime = false;
        QVariantHash inters;
        QStringList itemCodes;
        QString workCode;
        QVector<uint> people;
        QHash<uint, QString> oc;
    };
    bool loadPeople(const QVariantHash &in, VesslaRun &run, QVariantHash &out);
    void addDailyLines(const VesslaRun &run, QSqlQuery &q, uint uid, const QString &id, PamOutputFile &mainFile) const;
    void addMonthlyTotals(const VesslaRun &run, QSqlQuery &q, uint uid, const QString &id, PamOutputFile &mainFile) const;
    void addSickLeaveLines(const VesslaRun &run, QSqlQuery &q, QSqlDatabase &expdata, uint uid, const QString &id,
                           PamOutputFile &sickFile) const;
    int writeFiles(const VesslaRun &run, const QString &mainPath, const QString &sickPath, const PamOutputFile &mainFile,
                   const PamOutputFile &sickFile, QVariantHash &out) const;
    QString hours(double seconds) const;
    bool m_timeDec = false;
};
