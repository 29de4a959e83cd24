#pragma once

#include "reportkit.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// One customer's monthly hand-over to payroll: the workbook "Export pre mzdy" with one row per
// person and one column per payroll item (hours rounded down to quarter hours, the attendance
// bonus and the transport allowance). The month is staged in a private in-memory SQLite
// database under `connectionName`.
class CustomerExport
{
public:
    struct Settings
    {
        // The twelve interruption columns E, K to U: shortcut, heading and wage code.
        QStringList shortcuts, names, codes;
        QStringList bonusDecShortcuts;
        QString absenceShortcut;   // the unexcused absence
        int departId = 0;          // the department of the claims; 0 = every department
        bool otherMinTime = false; // else half a day (4 hours) gives the transport allowance
        QString minTime = QStringLiteral("0:00");
        int absMinPercent = 100;
        double sumCest = 1.0;
        QString kodColW = QStringLiteral("11715");
        bool advancedOvertime = false;
        QString organisation;
        bool useXlsx = false;
    };

    // The built-in columns (shortcuts, headings, codes) as stored, comma-joined.
    static const char *const DefaultShortcuts;
    static const char *const DefaultNames;
    static const char *const DefaultCodes;

    // Hours rounded down to whole steps of `minutes`.
    static double timeRoundDown(double hours, int minutes = 15);

    static ReportKit::Result write(const QString &fileName, const QDate &month, const QList<ReportKit::Person> &people,
                                   const Settings &settings, const QString &connectionName);
};
