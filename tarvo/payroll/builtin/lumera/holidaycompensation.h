#pragma once

#include <QString>

class DeprecatedPamExportsExec;

// The holiday compensation of the Lumera and Qi items: the selection of a person's holidays
// of month `yyyymm` with the day's fund, `work` and `total` (and `date`), from the person's
// work-time group. Runs on x.query; false when the item's statement failed.
bool selectHolidayCompensation(DeprecatedPamExportsExec &x, int selUid, int yyyymm, bool lumera,
                               const QString &lockCondition, const char *who);
