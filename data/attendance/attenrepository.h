#pragma once

#include "attendancesummary.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

class QSqlQuery;

class AttenMonthCalculator;

// Marks calculated days as checked and has the person's month record rebuilt by the
// calculation plug-in's month calculator (not owned; may be null).
class AttenRepository
{
public:
    explicit AttenRepository(AttenMonthCalculator *calculator);

    // Marks the unlocked rows of `ids` (decimal row ids, comma-separated); true when a row changed.
    bool setDayChecked(const QString &ids);
    // As above; on a change the month record of uid and month (yyyyMM) is rebuilt.
    bool setDayChecked(uint uid, uint month, const QString &ids);
    void recalculateAttenMonth(uint uid, uint month);

    // The decimal ids of a comma-separated list; false when an item is no unsigned number.
    static bool parseIds(const QString &ids, QList<uint> *out);

private:
    QSqlDatabase db;
    AttenMonthCalculator *calculator;
};

// A stored month record of atten_month under the keys of the month sums.
class AttenMonthLoader
{
public:
    // The connection `load` reads on when none is given: default-constructed, it stands for the
    // program's default connection.
    static QSqlDatabase db;

    // `result`: 1 loaded, 0 no record, -1 query failed.
    static AttendanceSums load(uint uid, uint month, QString *acv = nullptr, int *result = nullptr);
    // The same on `connection` (the web interface loads from several threads, each on its own).
    static AttendanceSums load(uint uid, uint month, QString *acv, int *result, const QSqlDatabase &connection);
    // The month records of these people in one statement, by uid (people without one are left
    // out); false when the query failed.
    static bool loadMany(const QList<uint> &uids, uint month, QHash<uint, AttendanceSums> *out,
                         const QSqlDatabase &db = QSqlDatabase::database());

private:
    static AttendanceSums monthSums(const QSqlQuery &q, QString *acv);
};
