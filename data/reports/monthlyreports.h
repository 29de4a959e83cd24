#pragma once

#include "reportkit.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The one-row-per-person reports of a month, read from the monthly records (`atten_month`).
namespace MonthlyReports {

// The working-time account: carried balance, additions, drawings, net change and balance
// ("hh:mm" or hours).
ReportKit::Result writeAccount(const QString &fileName, const QDate &month, const QList<ReportKit::Person> &people,
                               bool timeDec, bool useXlsx);

// One figure of the working-time account as a cell value: empty for 0 s or less; hours (not
// rounded), or "hh:mm" of the whole seconds without a wrap at 24 hours.
QVariant accountTimeValue(double secs, bool decimal);

// Overtime balance, paid and cancelled overtime ("hh:mm:ss" or hours).
ReportKit::Result writeOvertime(const QString &fileName, const QDate &month, const QList<ReportKit::Person> &people,
                                bool timeDec, bool useXlsx);

// The monthly attendance in hours: fund, six fixed absences, overtime, worked hours, three
// formulas, holiday, surcharge, weekend and night hours and one column per further type
// (`furtherInters`: shortcuts in the order chosen).
struct AttendanceOptions
{
    QStringList furtherInters;
    bool advancedOvertime = false;
    bool useXlsx = true;
};
ReportKit::Result writeAttendance(const QString &fileName, const QDate &month, const QList<ReportKit::Person> &people,
                                  const AttendanceOptions &options);

} // namespace MonthlyReports
