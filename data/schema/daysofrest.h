#pragma once

#include "migrationkit.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The days of rest that the amended Act No. 241/1993 Coll. took away from the calendar that the
// seed of older versions wrote, and the repair of a database seeded with them.
namespace DaysOfRest {

// The migration that repairs an existing database.
constexpr const char *migrationName = "M202612311200_days_of_rest_by_law";

// Its log of the days it left; one row per date.
QString logTableSql();

struct SeedDay
{
    qint64 date = 0; // local midnight (Europe/Bratislava) as the old seed stored it
    QString name;    // the old seed's name of the day
};

// The rows of the old seed (2024 to 2035) that are no days of rest any more: 1 September from
// 2024 on, 17 November from 2025 on, 8 May and 15 September of 2026.
QList<SeedDay> withdrawnSeedDays();

// The calendar day of a seed date (read in Europe/Bratislava).
QDate dayOf(qint64 date);

struct Outcome
{
    QList<qint64> removed; // dates whose seed row was deleted
    QList<qint64> left;    // dates whose seed row stays because their month is locked
    QList<uint> marked;    // people whose calculation was moved back
};

// Deletes each withdrawn seed row (date, name, region 1 and country "SK" as the seed wrote them;
// a row an administrator entered or renamed stays) when neither its month nor any later one
// holds a closure lock. The calculated days that carried it lose the holiday and are marked, and
// their people are calculated again from the day before. A seed row in a locked month stays and
// is logged in `migration_log`. One transaction; a second run changes nothing.
bool amend(QSqlDatabase &db, Outcome *outcome = nullptr, QString *error = nullptr);

struct LeftDay
{
    qint64 date = 0;
    QString name;
};

// The logged days no administrator has been told of yet, by date, recorded as told by `aid`
// in the same transaction (so that two administrators starting at once are not both told).
// Empty when there are none; `ok` false on a database error.
QList<LeftDay> takeUntoldLeftDays(QSqlDatabase &db, uint aid, bool *ok = nullptr);

// The migration's step.
class AmendCommand : public Migrations::Command
{
public:
    QString describe() const override;
    bool execute(QSqlDatabase &db, Migrations::CommandPtr *reverse, QString *error) const override;
};

} // namespace DaysOfRest
