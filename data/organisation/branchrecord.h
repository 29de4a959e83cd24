#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

class QSqlRecord;

// One row of `branches`. Working hours are hour * 100 + minute (07:30 is 730); a day whose
// begin and end are both 0 is closed.
struct BranchRecord
{
    quint16 bid = 0;
    quint32 number = 0;
    QString name;
    QString address;
    QString note;
    quint16 wh1b = 0, wh1e = 0, wh2b = 0, wh2e = 0, wh3b = 0, wh3e = 0, wh4b = 0, wh4e = 0;
    quint16 wh5b = 0, wh5e = 0, wh6b = 0, wh6e = 0, wh7b = 0, wh7e = 0;
    quint32 mgid = 0;
    bool onlyRequest = false;

    // Begin (index 0) or end (1) of day 1..7.
    quint16 hour(int day, int end) const;
    void setHour(int day, int end, quint16 value);

    bool operator==(const BranchRecord &o) const;
    bool operator!=(const BranchRecord &o) const { return !(*this == o); }

    // NULL columns give 0, empty texts or false.
    static BranchRecord fromSqlRecord(const QSqlRecord &record);
};

Q_DECLARE_METATYPE(BranchRecord)
