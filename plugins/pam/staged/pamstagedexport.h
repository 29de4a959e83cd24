#pragma once

#include "paminlineexport.h"
#include "pamoutputfile.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QSqlRecord;

// The run of the staged payroll plug-ins. The export core stages the month and runs the record
// loop; this class stages it the way these plug-ins take it (coded absences of types 2 to 999,
// no shifts, no branch history), keeps every record's fields apart, reads the payroll items
// of a plug-in's catalogue and writes the text files. Each plug-in supplies its records and,
// where its file is not a text file, its writer.
class PamStagedExport : public PamInlineExport
{
    Q_OBJECT

public:
    explicit PamStagedExport(QObject *parent = nullptr);

    int makeExport(const QVariantHash &in, QVariantHash *out) override;

    // How a row of an item query becomes a value.
    enum class ItemKind {
        Hours,         // seconds / 3600
        NegativeHours, // a negative value as positive hours; 0 or more gives nothing
        Count,         // the value as it is (meal vouchers)
        Span,          // standby by calendar day, each day in whole hours; the column is not read, the
                       // condition picks the day rows
    };
    struct ItemRead
    {
        QString column;
        QString condition;
        ItemKind kind = ItemKind::Hours;
    };

    // Day of month -> value of the person's rows, in day order; values above 0 (or, with
    // `keepNegative`, every value but 0). `method` names the reader in the failure line.
    QMap<int, double> readDaily(const ItemRead &item, uint uid, bool keepNegative = false,
                                const char *method = "getItemDaily()");
    // The month's value: every qualifying row of the person added up (an aggregate gives one
    // row); never negative. `extra` is appended to the condition.
    double readMonthly(const ItemRead &item, uint uid, const QString &extra = QString());

    // Whole hours of a standby window (the end before the begin lies on the next day).
    static qint64 spanHours(qint64 begin, qint64 end);
    static QString twoDecimals(double value) { return QString::number(value, 'f', 2); }
    // "0.00" right-aligned in ten characters.
    static QString paddedZero() { return QStringLiteral("      0.00"); }
    // The text shown for an export number (the payroll id) whose characters were replaced.
    QString personOf(const QString &number);

    // Installs the English or German texts of these plug-ins for the program's language.
    static void installTranslations();

    // The text file of the run from the export table (the plug-ins with another writer
    // replace it).
    virtual int createCSVfile(const QVariantHash &in, QVariantHash &out);

    // The run's fields under the names these plug-ins give them (the core's own fields).
    QDate &beginDate = exportDate;
    int &monthNumber = exportMonth;
    QString &yearText = exportYear;
    uint &monthKey = month;
    int &iidOCR = ocrInter;
    QHash<QDate, bool> &holidays = holidayMap;
    QSqlQuery &query = lquery;
    QString &rowText = row;
    QHash<uint, QString> &payrollIds = exportNumbers;
    QStringList &skippedPeople = skippedIds;

protected:
    StagingVariant stagingVariant() const override;
    // The dialog belongs to the record loop.
    bool progressFromStart() const override { return false; }
    // "*** Lumera::makeExport() ***" at every run; the options are not logged.
    QString entryLine() const override { return PamExportFrame::entryLine(); }
    bool logsOptions() const override { return false; }
    QString exportColumns() const override;
    bool monthFirst() const override { return true; }
    int createFiles(const QVariantHash &in, QVariantHash &out) override { return createCSVfile(in, out); }
    QString writerName() const override { return QStringLiteral("createCSVfile()"); }
    // With nothing written the texts say why, without the dropped people.
    bool namesDroppedWithoutFile() const override { return false; }
    // A run with nobody or no line leaves its file empty.
    bool writesFileWithoutLines() const override { return true; }

    // Text files: the export table read in `order`, one line per row from `lineOf`, in the
    // system code page with CR LF; `numberColumn` holds the payroll id that names the person.
    bool writeTextLines(QByteArray &content, int &count, QStringList &notes, QString &error, const QString &order,
                        const QString &numberColumn, const std::function<QString(const QSqlRecord &)> &lineOf);

private:
    QHash<QString, QString> m_names;
};
