#pragma once

#include "migrationkit.h"

#include <QSqlDatabase>
#include <QString>

// The calendar-day hours (atten.premiumWork) of the days locked before the calculation stored
// them. A locked day is never calculated again, so its hours are worked out once from its own
// stored rows, as the month record and the payroll exports of that time read them: the worked
// records from two days before its month, each day's break where its shift puts it.
namespace LockedPremiumWork {

// Stores the hours of every locked day whose hours are not stored yet (its other columns stay).
class FillCommand : public Migrations::Command
{
public:
    QString describe() const override;
    bool execute(QSqlDatabase &db, Migrations::CommandPtr *reverse, QString *error) const override;
};

} // namespace LockedPremiumWork
