#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

class IAttendanceSummaryModel;

// Named month sums: seconds for times, plain numbers for counts.
using AttendanceSums = QHash<QString, qint32>;

// Month sums of one person's day rows: funds, worked time, holidays, work on free days, the
// reference fund, the month saldo and the working-time-account moves. Settings survive runs;
// every run rebuilds the sums from nothing.
class AttendanceSummary : public QObject
{
    Q_OBJECT
public:
    explicit AttendanceSummary(IAttendanceSummaryModel *model, QObject *parent = nullptr);

    void setFreeDaysInWeek(uchar days, bool refDays);
    uchar freeDaysInWeek(bool refDays) const { return refDays ? freeRefDaysMask : freeDaysInWeekMask; }
    void setAllHolidayWork(bool val) { allHolidayWork = val; }
    void setHolidayAsRefWorkday(bool val) { holidayAsRefWorkday = val; }
    void setExtraWork(const int &val) { extraWork = val; }
    void setSaldoMode(const uchar &mode) { m_saldoMode = mode; }
    uchar saldoMode() const { return m_saldoMode; }
    // The value of the key with that index (0 "monthFund" ... 28 "wta_m"); 0 when absent.
    int sumValue(uint index) const;

    // Written directly by the owner.
    bool holidayInWeekIntoFund = false;
    bool holidayInWeekendIntoFund = false;
    bool noHolidays = false;
    uint refFund = 0;
    AttendanceSums sums;

public Q_SLOTS:
    void calculateSums();

private:
    IAttendanceSummaryModel *model;
    uchar freeDaysInWeekMask = 0x60;
    uchar freeRefDaysMask = 0x60;
    bool allHolidayWork = false;
    bool holidayAsRefWorkday = false;
    int extraWork = 0;
    uchar m_saldoMode = 0;
};

// The day counts beside a person's stored month fund, as the monthly statement and the
// attendance sheet print them: from the month record, the day rows and the month's group.
struct MonthDays
{
    qint64 monthFund = 0;     // the month record's fund
    qint64 holidayFund = 0;   // the fund of the holidays below not worked (`holidayFond` of the month record)
    int workingDays = 0;      // days that are not free
    int fundHolidays = 0;     // holidays on the group's working days, and on its free days when it funds them
    QList<int> fundHolidayDays; // their days of the month
    int notWorkedHolidays = 0; // of those, the ones without work
    int creditedHolidays = 0; // of those, the ones the month fund already holds
    int daysWithFund = 0;
    qint64 avgDayFund = 0;    // the month fund over the days it covers
    // Each worked day as a share of its fund (else of the average), unrounded: a sum that adds
    // it to other days is rounded once, where it is shown.
    double workedDays = 0;

    // Working days with the holidays, and the fund with the holidays it does not hold yet.
    int workingDaysWithHolidays() const { return workingDays + fundHolidays; }
    qint64 fundWithHolidays() const;
};

// False (with the counts as far as read) when a query failed.
bool loadMonthDays(uint uid, uint monthKey, MonthDays *out, const QSqlDatabase &db = QSqlDatabase::database());

// The day each of a person's interruption records is booked on, as the calculation booked it: a
// calculated record that belongs to the day before the day it starts on says so (its `flags` bit
// 0x02: a night shift's break after midnight, the time not accepted after the shift, an errand
// for the rest of it); any other record belongs to the day whose span from arrival to departure
// holds its start (records entered by hand, rows stored before the bit), else to the day it
// starts on.
class BookedDays
{
public:
    // Reads the spans of the person's days and his calculated records from the day before
    // `from` to `to` (midnights).
    bool load(uint uid, qint64 from, qint64 to, const QSqlDatabase &db = QSqlDatabase::database());
    // The midnight of the day a record starting at `start` is booked on.
    qint64 dayOf(qint64 start) const;

private:
    struct Span
    {
        qint64 day, begin, end;
    };
    QList<Span> m_spans;
    QSet<qint64> m_dayBefore;  // starts of the calculated records that belong to the day before
};
