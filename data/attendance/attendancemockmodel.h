#pragma once

#include "iattendancesummarymodel.h"
#include "standbytime.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QStringList>

struct MockDB;

// Day records that a print recalculated into memory, as day rows for the month sums.
class AttendanceMockModel : public IAttendanceSummaryModel
{
public:
    explicit AttendanceMockModel(MockDB *db) : mockDB(db) {}

    int attenCount() const override;
    QVariant attenValue(int row, const QString &fieldName) const override;
    // Keeps the days in [firstMidnight, lastMidnight) and removes the others from the store. The
    // standby by calendar day reads the days and records of the store, and of `before` and
    // `beforeWork` (the stored day before the range) the days the store does not hold.
    void trimToRange(uint firstMidnight, uint lastMidnight, const QList<StandbyRow> &before = {},
                     const QList<StandbyWork> &beforeWork = {});

private:
    MockDB *mockDB;
    QStringList keys;
    StandbyDays standby; // by calendar day, worked out before the trim
};

// Seconds per interruption type (work and lunch left out) of the recalculated intervals.
class InterSumMockModel
{
public:
    explicit InterSumMockModel(MockDB *db) : mockDB(db) {}

    void calculate(uint firstMidnight, uint lastMidnight);
    int count() const { return int(sums.size()); }
    // Column 0 the type's name, 1 the seconds.
    QVariant value(int row, int col) const;

private:
    MockDB *mockDB;
    QList<uint> iids;
    QMap<uint, qint64> sums;
};
