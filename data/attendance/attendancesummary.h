#pragma once

#include <QHash>
#include <QObject>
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
