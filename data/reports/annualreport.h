#pragma once

#include "reportkit.h"

#include <QList>
#include <QString>
#include <QVariant>

// A year by months per person: worked time (sum of the days' `work`) or overtime (positive
// monthly sums of `diff`, or of `saldo_p` with advanced overtime), a yearly total, and "mimo PP"
// in the months outside the person's employment.
class AnnualReport
{
public:
    enum Kind { Work, Overtime };

    struct Options
    {
        Kind kind = Work;
        bool timeDec = false;
        bool advancedOvertime = false;
        bool useXlsx = true;
    };

    static ReportKit::Result write(const QString &fileName, int year, const QList<ReportKit::Person> &people,
                                   const Options &options);

    // Seconds as a cell value: invalid for 0 or less; hours rounded to four places (a double)
    // with `isDec`, else the "hh:mm:ss" text.
    static QVariant timeCellValue(double secs, bool isDec);
};
