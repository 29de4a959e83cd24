#pragma once

#include <QDate>
#include <QString>

// Outcome of the monthly attendance statement export.
enum class MonthExportResult { Saved, NoMonthFund, SaveFailed };

// "0042 - Name": the personal number at least four digits wide, then the display name.
QString monthExportLabel(qint64 pid, const QString &name);

// The label as a sheet name: without []:*?/\ and outer apostrophes, at most 31 characters.
QString monthExportSheetName(const QString &label);

// Writes one person's month (`month` any day of it) as a printable attendance statement: XLSX
// when `xlsx`, else XLS. Reads the default connection and changes nothing. Nothing is written
// when the month record has no working fund.
MonthExportResult writeMonthAttenXls(uint uid, const QString &label, const QDate &month, bool xlsx,
                                     const QString &path);
