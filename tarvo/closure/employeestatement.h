#pragma once

#include <QList>
#include <QString>

#include <functional>

// The statement of wage claims ("Výkaz mzdových nárokov"): one sheet per employee of a month
// with the days' arrivals, departures, hours, night work and readiness, the sums, the carries of
// the time account and the wage item codes.
namespace EmployeeStatement {

// "VykazMNzam_MMyyyy.xlsx" (or ".xls").
QString defaultFileName(uint monthBegin, bool useXlsx);

// Writes one sheet per person of `uids` (in that order) for the month [monthBegin, monthEnd);
// `progress` hears (k, n) before person k (from 1) and (0, n) before the save. The workbook's kind follows the file's
// extension. False (with `error`) when the file could not be written.
bool write(const QString &fileName, const QList<uint> &uids, uint monthBegin, uint monthEnd, bool useXlsx,
           const std::function<void(int, int)> &progress = {}, QString *error = nullptr);

} // namespace EmployeeStatement
