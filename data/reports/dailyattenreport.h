#pragma once

#include "reportkit.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

// The daily attendance reports: one row per chosen day and person with worked and unworked
// time, overtime, the booked corrections and, in the two-month report, night, weekend, holiday
// and surcharge work; optionally the day's interruptions in one cell.
class DailyAttenReport
{
public:
    enum Variant { TwoMonths, OneMonth };

    struct Options
    {
        Variant variant = TwoMonths;
        bool timeDec = false;
        bool minusSign = false;
        bool inters = true;
        bool homeBranch = true;      // one-month report: the person's own branch
        bool groupsPlanEnabled = false;
        bool advancedOvertime = false;
        bool useXlsx = false;        // for a file name without a workbook extension
    };

    // `month` names the sheet (the first month of the two); `days` in the order chosen.
    static ReportKit::Result write(const QString &fileName, const QDate &month, const QList<QDate> &days,
                                   const QList<ReportKit::Person> &people, const Options &options);

    // The interruption cell: "[shortcut time-Nx]" per shortcut in text order.
    struct InterSum
    {
        qint64 total = 0;
        int count = 0;
    };
    static QString interText(const QMap<QString, InterSum> &sums, bool timeDec, Variant variant);

    // The two-month report's cell value of a duration: empty for 0 s or less; hours rounded half
    // up to four places, or "hh:mm:ss".
    static QVariant timeCellValue(double secs, bool timeDec);
};
