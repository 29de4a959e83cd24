#pragma once

#include "records.h"

#include <QObject>
#include <QString>
#include <QVector>

struct CycleItemRecord
{
    uint id = 0;
    uint cid = 0;
    uint sid = 0;
    qint16 day = 0;
    bool freeDay = false;
    ShiftRecord shift;
};

struct CycleRecord
{
    uint cid = 0;
    QString name;
    QString shortcut;
    uint gid = 0;
    QString note;
    QVector<CycleItemRecord> items;
};

// Shift cycles of a work-time group with their days (`cycles`, `cycle_items`) and their
// user-defined shifts (rows of `shifts` without a group). Default connection.
class CycleRepository : public QObject
{
    Q_OBJECT
public:
    explicit CycleRepository(QObject *parent = nullptr);

    // An empty record when the cycle is missing or unreadable.
    CycleRecord loadCycle(uint cid);
    // Stores a new cycle (`cid` 0, which is then set) or replaces a stored one with its days
    // numbered 1..N in vector order; new user-defined shifts become `shifts` rows without a
    // group. One transaction: on any failure nothing is written and the result is false.
    bool saveCycle(CycleRecord &cycle);
    // Deletes the days, the user-defined shifts no other cycle uses and the cycle by the ids of a
    // loaded record: all or nothing, in a transaction of its own; false for a record without a cycle.
    // `inTransaction`: within the caller's open transaction, which a failure leaves to the caller.
    bool deleteCycle(const CycleRecord &cycle, bool inTransaction = false);
    bool deleteCycleById(uint cid, bool inTransaction = false);
};
