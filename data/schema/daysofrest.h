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
// The later one that holds a kept row for the people whose month is locked alone.
constexpr const char *perPersonMigrationName = "M202701011400_holidays_withdrawn";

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

// What a row of `migration_log` says of a person's day.
enum LogKind {
    KeptInLockedMonth = 0, // the day stays a holiday: its month is locked for the person
    EditedDayToCheck = 1,  // a day edited by hand whose figures the calendar's change may have made wrong
};

struct PersonDay
{
    uint uid = 0;
    qint64 date = 0;
    bool operator==(const PersonDay &o) const { return uid == o.uid && date == o.date; }
};

struct Outcome
{
    QList<qint64> removed;      // dates whose seed row was deleted
    QList<qint64> left;         // dates whose seed row stays because their month is locked for someone
    QList<uint> marked;         // people whose calculation was moved back
    QList<PersonDay> toCheck;   // days edited by hand listed for the administrator
};

// Deletes each withdrawn seed row (date, name, region 1 and country "SK" as the seed wrote them;
// a row an administrator entered or renamed stays) unless a person's day of it carries it in a
// month the closure locked for that person: the day locked, a month record of that month in a
// closure state, or a locked day in it. A row kept so is logged in `migration_log` once per such
// person (rows of that date naming anyone else go) and, once the holidays table has its
// `withdrawn` column, marked withdrawn: it stays a holiday for those people alone.
// The calculated days of everyone else that carried a deleted or withdrawn row lose the holiday
// and are marked, and their people are calculated again from the day before. A day edited by hand keeps the clerk's figures and its `ok`; its fund and
// kind of day become the calendar's (a working day gets the shift's fund the calculation kept in
// `expFund`, or the fund of its plan), a difference and balance the calculation had left as they
// were follow the new fund; a day whose fund cannot be known, whose plan was typed with the
// holiday's fund, or whose difference was typed by hand is logged for the administrator.
// One transaction; a second run changes nothing.
bool amend(QSqlDatabase &db, Outcome *outcome = nullptr, QString *error = nullptr);

struct LeftDay
{
    qint64 date = 0;
    QString name;   // the holiday's name
    uint uid = 0;   // the person (0 in rows of older versions)
    QString person; // "surname name"
    int kind = KeptInLockedMonth;
};

// The logged days no administrator has been told of yet, by date and person, recorded as told by `aid`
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
