#pragma once

#include "cyclerepository.h"
#include "planmodel.h"
#include "records.h"

#include <QList>
#include <QMap>
#include <QVariant>
#include <QSet>
#include <QSqlDatabase>
#include <functional>

class QSqlError;
class QSqlQuery;

class IFundsRepository;

// The outcome of a whole-day interruption run.
struct AllDayInterResult
{
    int written = 0;               // atten_data rows; 0 when nothing was stored
    int affected = 0;              // rows the insert changed as the server counts them (2 an overwritten one)
    int skipped = 0;               // people of request-only branches left out
    int appended = 0;              // rows made for the insert (also when it then failed)
    bool fundCheckFailed = false;  // the fund state could not be verified
    QSet<uint> negative;           // people whose fund would go negative
};

// The names and the debug level of a writer's log lines: the plan window's unless a caller
// (the web's plan page) gives its own.
struct PlanWriterLog
{
    // The writing function as its lines name it ("WebWorker::dbMakeAllDayEntrance"); empty: the
    // plan window's own lines.
    QString caller;
    // The recalculation marks' name in their lines ("WebWorker::setLastCalcMulti"); empty: the
    // plan window's.
    QString marks;
    // Debug lines by this level; below 0 the program's.
    int debugLevel = -1;
    // When given: set by each run of the recalculation marks, false only when both of their
    // batches failed (one of them written still needs the recalculation it marks).
    bool *marksSet = nullptr;

    int level() const;
};

// The writes of the plan window: plans of selected cells, cycles, sections and the
// recalculation marks, on the default connection unless one is given. Only numbers from the
// cells reach the statements.
class PlanWriter
{
public:
    // Marks each person's unlocked days from his day on for recalculation and moves his
    // `lastCalc` back; false when either batch failed.
    static bool setLastCalcMulti(const QMap<uint, uint> &fromDay, const QSqlDatabase &db = QSqlDatabase(),
                                 const PlanWriterLog &log = PlanWriterLog());

    // How a shift is written: the plan window sets the break columns too and counts every cell;
    // the web's plan page keeps a row's break columns and counts the rows the database changed
    // (1 inserted, 2 changed, 0 unchanged).
    enum ShiftWrite { WithBreaksCountCells, KeepBreaksCountChanged };

    // `group` resolves shift numbers 1..254 per day (by weekday when its type is not 0).
    // Returns the count of `mode`, 0 when no cell or on failure.
    static int makePlanFromShift(const QList<PlanDayCell> &cells, const ShiftRecord &shift, const GroupRecord &group,
                                 const QSqlDatabase &db = QSqlDatabase(), const PlanWriterLog &log = PlanWriterLog(),
                                 ShiftWrite mode = WithBreaksCountCells);
    // Deletes the plans and the manual attendance data of the cells' days; -1 on failure.
    static int deletePlans(const QList<PlanDayCell> &cells);
    // Sets the section on planned working days of people that have it; returns rows updated.
    static int makeSectionPlan(const QList<PlanDayCell> &cells, const QList<QStringList> &personSections, uint secid);
    // Lays the cycle from item `cycleDay` (1-based, 0 = first) over every day of [beginTs, endTs].
    static bool makePlanFromCycle(const CycleRecord &cycle, ushort cycleDay, uint uid, uint beginTs, uint endTs,
                                  const GroupRecord &group);

    // Whole-day interruption `iid` on the cells in one transaction: plans `shift` on unplanned
    // days of multi-shift groups, skips days holding another interruption, and stores nothing
    // when a no-negative fund would go below 0 for anybody. month 0: the funds are checked in
    // December of the year of the latest planned end. shiftOfEachDay: each day takes the group's
    // shift of `shift`'s number for its own weekday.
    static AllDayInterResult makeAllDayInter(const QList<PlanDayCell> &cells, const ShiftRecord &shift,
                                             const GroupRecord &group, uint iid, uchar iaDurat, bool isRequestType,
                                             bool systemAdmin, IFundsRepository *funds, uint month,
                                             const QSqlDatabase &db = QSqlDatabase(), bool shiftOfEachDay = false,
                                             bool iaSaldo = false, const PlanWriterLog &log = PlanWriterLog());

    // The plan of `day` for a whole-day interruption: the stored live row (`stored` true), else the
    // times of `shift` with a leave before its entry moved into the next day. False when the
    // plan cannot be read; its error line begins with `logPrefix`.
    static bool allDayPlan(QSqlDatabase &db, uint uid, uint day, const ShiftRecord &shift, PlanRecord &plan,
                           bool &stored, const QString &logPrefix = QString());

    // The earliest day of each person of the cells.
    static QMap<uint, uint> earliestDays(const QList<PlanDayCell> &cells);

    // Runs the prepared `q` once per row of the bound value lists (one list per placeholder) and
    // returns the rows changed by all runs, or -1 at the first failure (earlier runs stay). The
    // driver's batch reports only the rows of its last run.
    static int execEach(QSqlQuery &q, const QList<QVariantList> &values);

private:
    // One transaction of makeAllDayInter(); `ended` gets the error of a failed write or commit
    // (a deadlock or lock wait may run again).
    static AllDayInterResult makeAllDayInterOnce(const QList<PlanDayCell> &cells, const ShiftRecord &shift,
                                                 const GroupRecord &group, uint iid, uchar iaDurat, bool isRequestType,
                                                 bool systemAdmin, IFundsRepository *funds, uint month,
                                                 const QSqlDatabase &db, bool shiftOfEachDay, const PlanWriterLog &log,
                                                 QSqlError *ended);
};
