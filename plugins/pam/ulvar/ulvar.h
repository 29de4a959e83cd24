#pragma once

#include "pamstagedexport.h"

#include <array>

class QSaveFile;

// Payroll export plug-in "Ulvar", the reference run of the export core: per person the absences
// (IT2001), the bonus items of the person's category (IT2010), the time events (IT2011) and the
// shift plan (IT2003), as four semicolon-separated files written together.
class Ulvar : public PamStagedExport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.tarvo.PamExportInterface.Ulvar" FILE "ulvar.json")
    Q_INTERFACES(PamExportInterface VerInfoInterface)

public:
    explicit Ulvar(QObject *parent = nullptr);

    int makeExport(const QVariantHash &in, QVariantHash *out) override;

    QVariantHash getOptionsData() const override;
    PamOptionsWidget *getOptionsWidget() const override;
    QString getType() const override { return QStringLiteral("Ulvar"); }
    QString getVersion() const override { return QStringLiteral(ULVAR_VERSION); }

    // The infotypes in the order of their files, with the number of fields a line carries.
    static QList<QPair<QString, int>> infotypes();
    QString infotypeFileName(const QString &infotype) const;

    // The records of one person (public for the tests on small staging tables).
    void exportInterupts(const QVariantHash &in, uint uid);
    void exportBonusItems(const QVariantHash &in, uint uid);
    void doItemsIteration(const QMap<int, double> &values, const QString &code);
    void exportTimeEvents(const QVariantHash &in, uint uid);
    void completeTabLinters_data(uint uid);
    void exportShiftSchedule(const QVariantHash &in, uint uid);
    // The four infotype files from the export table, written together.
    int createCSVfile(const QVariantHash &in, QVariantHash &out) override;

protected:
    QString ostrelType() const override { return QStringLiteral("PLG.PAM.ULVAR"); }
    QString fileNamePattern() const override { return QStringLiteral("IMP_%1%2_%3.CSV"); }
    bool monthFirst() const override { return false; }
    int exportWidth() const override { return 8; }
    StagingVariant stagingVariant() const override { return StagingVariant(); }
    bool logsOptions() const override { return true; }
    void exportPerson(const QVariantHash &in, uint uid) override;
    bool writeContent(QByteArray &, int &, QStringList &, QString &) override { return false; }
    // Puts a written file in place of the old one.
    virtual bool commitFile(QSaveFile &file);

private:
    // What a file held before the run replaced it.
    struct PreviousFile
    {
        QString path;
        bool existed = false;
        bool read = false;
        QByteArray content;
    };
    // The old file back in place (or the new one gone where there was none); false with `error`.
    bool putBack(const PreviousFile &previous, QString *error);
    // Writes the files into `folder`, all of them or none; false with "errorString" set.
    bool writeFiles(const QString &folder, const QList<QPair<QString, PamOutputFile>> &files, QVariantHash &out);

    // A shift's definition on one weekday: the weekday condition of its group's type, its fixed
    // entry and its breaks (length, begin, end, automatic start), read once per run.
    struct ShiftDay
    {
        QString weekday;
        qint64 fixedEntry = 0;
        QList<std::array<qint64, 4>> breaks;
    };
    const ShiftDay &shiftDay(int gid, int shift, int dayOfWeek);
    QHash<QString, ShiftDay> m_shiftDays;

    QString dayOf(int dom) const { return dayText(dom, QStringLiteral("yyyyMMdd")); }
    void store(const QStringList &fields, const QString &infotype);
    void insertEvent(uint uid, int iid, int type, qint64 date);
};
