#pragma once

#include "migrationkit.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

// The calendar-day hours (atten.premiumWork) of the days locked before the calculation stored
// them. A locked day is never calculated again, so its hours are worked out once from its own
// stored rows, as the month record and the payroll exports of that time read them: the worked
// records from two days before its month, each day's break where its shift puts it.
namespace LockedPremiumWork {

// The migration that stores them, after the one that added the column.
constexpr const char *migrationName = "M202701021300_atten_lockedPremiumWork";

// What a row of `migration_log` of the migration says of a person's locked month.
enum LogKind {
    Filled = 0,        // the hours stored: the month record sums them, not the days' work
    LeftAsStored = 1,  // left: the month record sums the days as they are stored
    LeftUnmatched = 2, // left: the month record sums neither
};

using PersonMonth = QPair<uint, int>; // person, month (yyyymm)

struct Outcome
{
    QList<PersonMonth> filled;
    QList<PersonMonth> leftAsStored;
    QList<PersonMonth> leftUnmatched;
};

// Stores the hours of the locked days whose hours are not stored yet (their other columns stay),
// a person's month at a time and only where the month record's holiday, Saturday and Sunday hours
// are those of the stored hours and not those of the days' work: a month locked after the
// calculation stored its hours keeps NULL where its day's work is meant. A month whose hours
// would change is logged in `migration_log` with what was done. A second run changes nothing.
bool fill(QSqlDatabase &db, Outcome *outcome = nullptr, QString *error = nullptr);

// The migration's step.
class FillCommand : public Migrations::Command
{
public:
    QString describe() const override;
    bool execute(QSqlDatabase &db, Migrations::CommandPtr *reverse, QString *error) const override;
};

} // namespace LockedPremiumWork
