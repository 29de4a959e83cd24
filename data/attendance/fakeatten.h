#pragma once

#include "attendancesummary.h"

#include <QObject>
#include <QVariant>

#include <memory>

class Kalvet;
class KalvetRepositoryIP;
struct MockDB;
class AttendanceMockModel;
class InterSumMockModel;

// Recalculates one person's days into memory for a print, under the report limits, with a
// private engine of the calculation plug-in over an in-memory repository that reads the
// database and writes nothing. The print reads day rows, interruption sums and month sums.
class FakeAtten : public QObject
{
    Q_OBJECT
public:
    explicit FakeAtten(QObject *parent = nullptr);
    ~FakeAtten() override;

    bool hasCalculator() const { return aCalc != nullptr; }

public Q_SLOTS:
    // False when the engine calculated nobody (refused the database, failed, or found the
    // person not due): the results are then empty.
    bool recalc(QString uids, uint firstMidnight, uint lastMidnight);
    QVariant getValue(uint dateTs, int attenModelValID);
    int getAttenCount();
    QVariant getAttenValue(int row, QString fieldName);
    QString getAttenTimeValue(int row, QString fieldName);
    int getAttenDataSumCount();
    QVariant getAttenDataSumValue(int row, int col);
    AttendanceSums getSums();
    void setFreeDaysInWeek(uchar days, bool refDays);
    void setFreeDaysInWeek(uchar days);
    void setHolidayInWeekIntoFund(bool val);
    void setHolidayInWeekendIntoFund(bool val);
    void setRefFund(uint val);
    void setNoHolidays(bool val);
    void endCalc();
    void noCalc();

private Q_SLOTS:
    void calculationStarted(int count);

public:
    Kalvet *aCalc = nullptr;
    KalvetRepositoryIP *mRepoIP = nullptr;
    std::unique_ptr<MockDB> mockDB;
    std::unique_ptr<AttendanceMockModel> attenModel;
    std::unique_ptr<AttendanceSummary> summary;
    std::unique_ptr<InterSumMockModel> interSums;
    uint uid = 0;

private:
    int m_started = 0;
};
