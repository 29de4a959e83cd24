#include "attendancesummary.h"

#include "iattendancesummarymodel.h"
#include "standbytime.h"
#include "timehelpers.h"

namespace {
const char *const indexKeys[] = {"monthFund",     "weekFund",      "work",        "workdays",       "vouchers",
                                 "night",         "holidays",      "holidaysWorked", "weekends",     "minDayFund",
                                 "avgDayFund",    "maxDayFund",    "saldo",       "workdaysCount",  "holidaysCount",
                                 "refMonthFund",  "refWeekFund",   "workdaysRefCount", "readiness", "lunchBreakSum",
                                 "wore",          "curSaldo",      "saldo_p",     "saldo_c",        "plan_saldo",
                                 "bonus",         "wta",           "wta_p",       "wta_m"};
} // namespace

AttendanceSummary::AttendanceSummary(IAttendanceSummaryModel *model, QObject *parent)
    : QObject(parent), model(model)
{
}

void AttendanceSummary::setFreeDaysInWeek(uchar days, bool refDays)
{
    if (refDays)
        freeRefDaysMask = days;
    else
        freeDaysInWeekMask = days;
}

int AttendanceSummary::sumValue(uint index) const
{
    if (index >= sizeof(indexKeys) / sizeof(indexKeys[0]))
        return 0;
    return sums.value(QLatin1String(indexKeys[index]), 0);
}

void AttendanceSummary::calculateSums()
{
    sums.clear();
    for (const char *key : {"monthFund", "weekFund", "work", "workdays", "vouchers", "night", "holidays",
                            "holidaysWorked", "weekends", "minDayFund", "maxDayFund", "workdaysCount",
                            "workdaysRefCount", "holidaysCount", "refMonthFund", "refWeekFund", "readiness",
                            "lunchBreakSum", "wore", "saldo_p", "saldo_c", "plan_saldo", "bonus", "wta", "wta_p",
                            "wta_m", "holidaysRefCount"})
        sums.insert(QLatin1String(key), 0);
    sums[QStringLiteral("minDayFund")] = -1;

    const quint32 today = quint32(currentDayStart());
    quint32 fundSum = 0;
    qint32 workdays = 0;
    qint32 lastSaldo = 0;
    qint32 currentSaldo = 0;
    quint8 daysWithFund = 0;
    quint8 fundHolidays = 0;
    quint8 weekHolidaysToCredit = 0;
    quint8 weekendHolidaysToCredit = 0;
    quint8 holidaysOnRefWorkdays = 0;

    const auto add = [this](const char *key, qint32 value) { sums[QLatin1String(key)] += value; };
    const int rows = model ? model->attenCount() : 0;
    for (int row = 0; row < rows; ++row) {
        const auto v = [&](const char *field) { return model->attenValue(row, QLatin1String(field)); };
        if (v("ok").toInt() & 0x60)
            continue;
        const quint32 fund = v("fond").toUInt();
        const quint32 work = v("work").toUInt();
        const bool holiday = v("hid").toBool();
        const bool flagFree = v("flags").toUInt() & 1;
        const bool markedFree = fund == 0 && flagFree;
        const bool freeDay = markedFree || v("freeDay").toBool();
        const int dow = v("dow").toInt();
        const uint dayBit = (dow >= 1 && dow <= 8) ? (1u << (dow - 1)) : 0;
        const bool groupWorkday = !(freeDaysInWeekMask & dayBit);
        const bool refWorkday = !(freeRefDaysMask & dayBit);

        if (fund != 0)
            ++daysWithFund;
        fundSum += fund;
        add("work", qint32(work));
        add("lunchBreakSum", v("lunch").toInt());
        if (!freeDay) {
            add("workdays", qint32(work));
            ++workdays;
        }
        if (refWorkday) {
            if (!holiday || holidayInWeekIntoFund || holidayAsRefWorkday)
                add("refMonthFund", qint32(refFund));
            if (!holiday || holidayAsRefWorkday)
                add("workdaysRefCount", 1);
        }
        add("vouchers", v("vouchers").toInt());
        add("night", v("night").toInt());
        if (holiday) {
            const bool fundHoliday = freeDay && (groupWorkday || holidayInWeekendIntoFund);
            if (fundHoliday) {
                add("holidaysWorked", qint32(work));
                ++fundHolidays;
                if (fund == 0 && !flagFree) {
                    if (groupWorkday && holidayInWeekIntoFund)
                        ++weekHolidaysToCredit;
                    else if (!groupWorkday && holidayInWeekendIntoFund)
                        ++weekendHolidaysToCredit;
                }
            } else if (allHolidayWork) {
                add("holidaysWorked", qint32(work));
            }
            if (refWorkday) {
                if (holidayInWeekIntoFund)
                    ++holidaysOnRefWorkdays;
                add("holidaysRefCount", 1);
            }
            if (freeDay)
                add("holidaysCount", 1);
        }
        if (!refWorkday) {
            add("weekends", qint32(work));
            sums[QStringLiteral("freeDay_%1").arg(dow)] += qint32(work);
        }
        if (fund < quint32(sums.value(QStringLiteral("minDayFund"))))
            sums[QStringLiteral("minDayFund")] = qint32(fund);
        if (fund > quint32(sums.value(QStringLiteral("maxDayFund"))))
            sums[QStringLiteral("maxDayFund")] = qint32(fund);
        if (!(freeDay && !v("total").toBool())) {
            lastSaldo = v("saldo").toInt();
            // "date": the day's midnight, a number in every model ("day" may be a display text).
            if (v("date").toUInt() < today)
                currentSaldo = lastSaldo;
        }
        add("saldo_p", v("saldo_p").toInt());
        add("saldo_c", v("saldo_c").toInt());
        {
            // The list shows a standby past midnight with a day added to its end.
            const qint64 begin = v("readBegin").toLongLong();
            qint64 end = v("readEnd").toLongLong();
            if (end >= 86400 && end - 86400 < begin)
                end -= 86400;
            add("readiness", qint32(standbySeconds(v("date").toLongLong(), begin, end)));
        }
        add("wore", v("wore").toInt());
        add("bonus", v("bonus").toInt());
        const qint32 wta = v("wta").toInt();
        add("wta", wta);
        if (wta > 0)
            add("wta_p", wta);
        else if (wta < 0)
            add("wta_m", -wta);
    }

    sums[QStringLiteral("workdaysCount")] = workdays;
    quint32 average = daysWithFund ? fundSum / daysWithFund : 0;
    quint32 dayFund = refFund ? refFund : average;
    quint32 divisor = daysWithFund;
    if (holidayInWeekIntoFund) {
        fundSum += dayFund * weekHolidaysToCredit;
        divisor += weekHolidaysToCredit;
    }
    if (holidayInWeekendIntoFund) {
        fundSum += dayFund * weekendHolidaysToCredit;
        divisor += weekendHolidaysToCredit;
    }
    sums[QStringLiteral("holidaysInWeekRefCnt")] = holidaysOnRefWorkdays;
    if (holidayInWeekIntoFund || holidayInWeekendIntoFund) {
        average = daysWithFund && divisor ? fundSum / divisor : 0;
        dayFund = refFund ? refFund : average;
    }
    sums[QStringLiteral("avgDayFund")] = qint32(average);
    sums[QStringLiteral("monthFund")] = qint32(fundSum);
    const qint32 planSaldo = refFund ? qint32(fundSum) - sums.value(QStringLiteral("refMonthFund")) : 0;
    sums[QStringLiteral("plan_saldo")] = planSaldo;
    const int refWorkdays = countClearedWeekdayBits(freeRefDaysMask);
    sums[QStringLiteral("weekFund")] = qint32(average) * refWorkdays;
    sums[QStringLiteral("holidays")] = noHolidays ? 0 : qint32(fundHolidays * dayFund);
    qint32 worked = extraWork + sums.value(QStringLiteral("work"));
    if (holidayInWeekIntoFund)
        worked += sums.value(QStringLiteral("holidays"));
    qint32 saldo;
    switch (m_saldoMode) {
    case 0:
        saldo = lastSaldo + planSaldo;
        break;
    case 1:
        saldo = worked - qint32(fundSum);
        break;
    case 2:
        saldo = refFund ? worked - sums.value(QStringLiteral("refMonthFund")) : worked - qint32(fundSum);
        break;
    default:
        saldo = lastSaldo;
        break;
    }
    sums[QStringLiteral("saldo")] = saldo;
    sums[QStringLiteral("curSaldo")] = currentSaldo;
    sums[QStringLiteral("refWeekFund")] = qint32(refFund) * refWorkdays;
}
