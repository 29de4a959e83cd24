#pragma once

#include <QSqlDatabase>
#include <QStringList>

class AttenMonthCalculator;

// The bulk saldo reset of the closure screen without its widgets: moves each person's latest
// day balance up to the month's end into the cancelled balance and has the calculation plug-in's
// month calculator rebuild the touched months.
namespace SaldoReset {

// True when at least one person was reset and at least one month record was rebuilt. The
// month of a changed day before the chosen one is rebuilt only while its state is at most
// `closureLevel`.
bool run(const QStringList &ids, uint monthEnd, int monthKey, AttenMonthCalculator *calculator, uint adminId,
         int closureLevel, const QSqlDatabase &db = QSqlDatabase::database());

} // namespace SaldoReset
