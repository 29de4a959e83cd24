#pragma once

#include "pamexportframe.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// The run shared by the XML and text payroll plug-ins. The export core does the checks, the
// staging and the record loop; this class adds what these plug-ins have in common: one output
// file named from a pattern, the per-day item values, and the result texts. A plug-in supplies
// its records (exportPerson) and turns the export table into the file's bytes (writeContent).
class PamInlineExport : public PamExportFrame
{
    Q_OBJECT

public:
    explicit PamInlineExport(QObject *parent = nullptr);

    // Installs the translation ":/<name>/<name>_<en|de>.qm" for the program's language (none in
    // Slovak, the source language), once per name and language for the whole process.
    static void installTranslations(const QString &name);

    // The run's texts follow the program's language at the time of the run.
    int makeExport(const QVariantHash &in, QVariantHash *out) override;

    // "Brenvo-%1%2-ID%3.xml" filled with year, month (two digits) and the setting's id.
    QString outputFileName(const QVariantHash &in) const;

    // Day of month -> value of one computed item of one person, days above 0 only. Hours for
    // items 0 to 8 (standby in whole hours), meal vouchers for 9 and 10; another `unit` (60:
    // minutes) divides the seconds by it instead.
    QMap<int, double> getItemDaily(int item, uint uid, double unit = 3600.0);

    // "\n<n> s ID: ... z dôvodu neuzavretých dní." for the dropped people ("" for none).
    QString droppedText() const;
    static QString emptyListText();
    static QString noDataText();
    static QString openFailedText();

    // Text-mode line ends: every LF becomes CR LF.
    static QByteArray crlf(const QByteArray &lf);
    // A day of the export month written "yyyyMMdd 00:00:00:000"; empty for a day the month lacks.
    QString dayText(int dom, const QString &format) const;

protected:
    // File-name pattern; %1 and %2 are year and month, swapped when monthFirst().
    virtual QString fileNamePattern() const = 0;
    virtual bool monthFirst() const { return false; }
    // Number of item columns of the export table.
    virtual int exportWidth() const = 0;
    QString exportColumns() const override;
    // "Brenvo::makeExport()" at the host's debug flag only.
    QString entryLine() const override;
    // The coded absences of types 2 to 999, the people with their own branch, no shifts; the
    // months around the period only where a plug-in reads them.
    StagingVariant stagingVariant() const override;
    virtual bool stagesMonthsAround() const { return false; }
    // The dialog shows from the start of the run, before the people are checked.
    bool progressFromStart() const override { return true; }

    // The file's bytes from the export table. `count` is what the file holds (the run's result);
    // `notes` go into "doneString". False with `error` when the export table cannot be read.
    virtual bool writeContent(QByteArray &content, int &count, QStringList &notes, QString &error) = 0;

    int createFiles(const QVariantHash &in, QVariantHash &out) override;
    // Whether a run that writes nothing still names the people it dropped.
    virtual bool namesDroppedWithoutFile() const { return true; }
    // Whether a run with nobody to export or no line still writes its file (empty, or its header
    // alone for no line), so that an older file of the same name does not pass for this run's.
    virtual bool writesFileWithoutLines() const { return false; }
    // The file of a run with nobody to export (empty by default).
    virtual QByteArray emptyListContent() { return QByteArray(); }
    // Writes `content` whole in place of the file at `path`; false with "errorString" set.
    static bool saveFile(const QString &path, const QByteArray &content, QVariantHash &out);
    // The writer's name in its log lines ("runExport()").
    virtual QString writerName() const { return QStringLiteral("runExport()"); }
    // The statement named in the writer's log line when the export table cannot be read.
    virtual QString writerQueryLabel() const { return QStringLiteral("(SELECT * FROM export )"); }
};
