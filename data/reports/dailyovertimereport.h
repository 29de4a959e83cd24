#pragma once

#include "reportkit.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

// One row per stretch of overtime in a month: from the day records (before the shift's fixed
// start and after its fixed end, cut to the day's difference; a day without fund its whole
// difference) or from the intervals of one interruption type.
class DailyOvertimeReport
{
public:
    struct Options
    {
        bool timeDec = false;
        bool fromInterruption = false;
        uint iid = 0;
        bool useXlsx = true;
    };

    struct Row
    {
        int day = 0;
        qint64 secs = 0;
        QString from, to, note;
    };

    // A stretch or a time of day as a cell value: empty for 0 s or less; hours (not rounded), or
    // "hh:mm:ss" of the whole seconds without a wrap at 24 hours.
    static QVariant timeCellValue(double secs, bool decimal);

    // The stretches of one person (`gid` gives the shift times).
    static QList<Row> rows(const ReportKit::Person &person, const QDate &month, const Options &options);
    static ReportKit::Result write(const QString &fileName, const QDate &month, const QList<ReportKit::Person> &people,
                                   const Options &options);
};
