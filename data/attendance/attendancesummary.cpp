/*
 * Turns one person's day rows into month totals, reads matching day counts from the stored month
 * record, and decides which day an interruption belongs to. The summing makes one pass over the
 * model's rows to collect raw totals, then derives averages, holiday pay and the saldo from them,
 * so the later steps depend on the order of the earlier ones. Settings must be in place before a
 * run, since the results in the shared sums reflect only the values held at that moment. The
 * database count applies similar free-day and holiday rules but takes its settings from the
 * month's group. Booking needs a load first; the lookup then works from memory alone.
 */
#include "attendancesummary.h"

#include "iattendancesummarymodel.h"
#include "standbytime.h"
#include "timehelpers.h"

#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

namespace {
// The position of a key here is the index that sumValue() accepts, so reordering or inserting in
// the middle changes what callers receive. Some sums have no index, such as "holidaysRefCount",
// "holidaysInWeekRefCnt" and the "freeDay_" keys, and are reached only by name.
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

// With no model or no rows the loop does nothing and the derivation below still runs, so the
// derived keys exist after each run. Keys are created with zero first, which lets a reader tell an
// empty month from a run that never happened.
void AttendanceSummary::calculateSums()
{
    sums.clear();
    for (const char *key : {"monthFund", "weekFund", "work", "workdays", "vouchers", "night", "holidays",
                            "holidaysWorked", "weekends", "minDayFund", "maxDayFund", "workdaysCount",
                            "workdaysRefCount", "holidaysCount", "refMonthFund", "refWeekFund", "readiness",
                            "lunchBreakSum", "wore", "saldo_p", "saldo_c", "plan_saldo", "bonus", "wta", "wta_p",
                            "wta_m", "holidaysRefCount"})
        sums.insert(QLatin1String(key), 0);
    // Read as unsigned in the comparison below, -1 is the largest 32-bit value, so the first
    // counted row always replaces it unless its fund is that same value. It stays -1 when no row
    // is counted.
    sums[QStringLiteral("minDayFund")] = -1;

    const quint32 today = quint32(currentDayStart());
    quint32 fundSum = 0;
    qint32 workdays = 0;
    qint32 lastSaldo = 0;
    qint32 currentSaldo = 0;
    quint8 daysWithFund = 0;
    quint8 fundHolidays = 0;
    quint8 workedFundHolidays = 0;
    quint8 weekHolidaysToCredit = 0;
    quint8 weekendHolidaysToCredit = 0;
    quint8 holidaysOnRefWorkdays = 0;

    const auto add = [this](const char *key, qint32 value) { sums[QLatin1String(key)] += value; };
    const int rows = model ? model->attenCount() : 0;
    for (int row = 0; row < rows; ++row) {
        const auto v = [&](const char *field) { return model->attenValue(row, QLatin1String(field)); };
        // Rows with either of these bits set add to no total at all, not even to worked time.
        if (v("ok").toInt() & 0x60)
            continue;
        const quint32 fund = v("fond").toUInt();
        const quint32 work = v("work").toUInt();
        // The holiday, Saturday and Sunday hours: those on the calendar day, where the model knows.
        const QVariant premiumValue = v("premiumWork");
        const quint32 premium = premiumValue.isValid() ? premiumValue.toUInt() : work;
        const bool holiday = v("hid").toBool();
        const bool flagFree = v("flags").toUInt() & 1;
        // The flag alone does not make a day free: a flagged day that has a fund is free only if
        // its own freeDay value says so.
        const bool markedFree = fund == 0 && flagFree;
        const bool freeDay = markedFree || v("freeDay").toBool();
        const int dow = v("dow").toInt();
        // Day 1 is bit 0, so the default mask 0x60 (bits 5 and 6) marks days 6 and 7 as free. A
        // number outside 1 to 8 gives no bit and therefore counts as a working day under both
        // masks.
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
            // A holiday can raise the reference fund without raising the count of reference
            // workdays: holidayInWeekIntoFund affects only the fund, while holidayAsRefWorkday
            // affects both.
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
                add("holidaysWorked", qint32(premium));
                ++fundHolidays;
                if (work > 0)
                    ++workedFundHolidays;
                // Only a holiday without a fund of its own is credited later, otherwise its hours
                // would enter the month fund twice. The flag also rules out the credit, although
                // such a day still counts as a fund holiday.
                if (fund == 0 && !flagFree) {
                    if (groupWorkday && holidayInWeekIntoFund)
                        ++weekHolidaysToCredit;
                    else if (!groupWorkday && holidayInWeekendIntoFund)
                        ++weekendHolidaysToCredit;
                }
            } else if (allHolidayWork) {
                add("holidaysWorked", qint32(premium));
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
            add("weekends", qint32(premium));
            // A separate sum per day number, for example "freeDay_6" for day 6. The key appears
            // only if such a row was met, because it is not among the keys created above.
            sums[QStringLiteral("freeDay_%1").arg(dow)] += qint32(premium);
        }
        if (fund < quint32(sums.value(QStringLiteral("minDayFund"))))
            sums[QStringLiteral("minDayFund")] = qint32(fund);
        if (fund > quint32(sums.value(QStringLiteral("maxDayFund"))))
            sums[QStringLiteral("maxDayFund")] = qint32(fund);
        // A free day with no total keeps the saldo of the row before it. This relies on the rows
        // coming in date order, because the last accepted row supplies the month's saldo.
        if (!(freeDay && !v("total").toBool())) {
            lastSaldo = v("saldo").toInt();
            // "date": the day's midnight, a number in every model ("day" may be a display text).
            if (v("date").toUInt() < today)
                currentSaldo = lastSaldo;
        }
        add("saldo_p", v("saldo_p").toInt());
        add("saldo_c", v("saldo_c").toInt());
        // The standby by calendar day where the model knows it, as the month record counts it
        // (a night past the month's end is not all this month's); else on the day it begins.
        const QVariant standbyDay = v("standbyDay");
        if (standbyDay.isValid()) {
            add("readiness", standbyDay.toInt());
            add("wore", v("woreDay").toInt());
        } else {
            // A standby past midnight has its end before the begin, which end − begin alone
            // would count negative (the list adds a day to such an end instead).
            const qint64 begin = v("readBegin").toLongLong();
            qint64 end = v("readEnd").toLongLong();
            // Brings an end counted past 24 hours back to a time of day. A standby from 72000
            // (20:00) to 108000 (30:00) becomes 72000 to 21600, the form with the end before the
            // begin. An end a full day or more after the begin is left as it is.
            if (end >= 86400 && end - 86400 < begin)
                end -= 86400;
            add("readiness", qint32(standbySeconds(v("date").toLongLong(), begin, end)));
            add("wore", v("wore").toInt());
        }
        add("bonus", v("bonus").toInt());
        const qint32 wta = v("wta").toInt();
        add("wta", wta);
        if (wta > 0)
            add("wta_p", wta);
        else if (wta < 0)
            add("wta_m", -wta);
    }

    sums[QStringLiteral("workdaysCount")] = workdays;
    // First average, over funded days only; it prices the credited holidays when there is no
    // reference fund. With 20 days of 28800 and one weekday holiday credited, the fund grows from
    // 576000 to 604800 and the divisor from 20 to 21.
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
        // The average is taken again because the fund and the divisor have both grown. With a
        // reference fund of 27000, the example above gives 603000 / 21 = 28714, while the day fund
        // for holidays stays 27000.
        average = daysWithFund && divisor ? fundSum / divisor : 0;
        dayFund = refFund ? refFund : average;
    }
    sums[QStringLiteral("avgDayFund")] = qint32(average);
    sums[QStringLiteral("monthFund")] = qint32(fundSum);
    // Must follow the holiday credits, so that the planned fund and the reference fund are
    // compared with holidays included. Without a reference fund there is no plan to compare with
    // and the difference is 0.
    const qint32 planSaldo = refFund ? qint32(fundSum) - sums.value(QStringLiteral("refMonthFund")) : 0;
    sums[QStringLiteral("plan_saldo")] = planSaldo;
    const int refWorkdays = countClearedWeekdayBits(freeRefDaysMask);
    sums[QStringLiteral("weekFund")] = qint32(average) * refWorkdays;
    // The holidays not worked, as on the month record: a holiday worked is paid as work
    // ("holidaysWorked"); counted here too, it would be paid twice, and saldo modes 1 and 2
    // would stand a day fund above the month record's for each.
    sums[QStringLiteral("holidays")] = noHolidays ? 0 : qint32((fundHolidays - workedFundHolidays) * dayFund);
    qint32 worked = extraWork + sums.value(QStringLiteral("work"));
    // The unworked holidays are added as if worked because the fund subtracted below already
    // contains the credited ones; without this each would show as missing time.
    if (holidayInWeekIntoFund)
        worked += sums.value(QStringLiteral("holidays"));
    qint32 saldo;
    // Mode 0 carries on the saldo of the last day row, while modes 1 and 2 recompute it from the
    // totals. In mode 2, 20 worked days of 28800 plus one unworked holiday make 604800; against 21
    // reference days of 28800 the saldo is 0.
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

// Adds only the holidays the stored fund lacks. With a fund of 576000, two holidays, one already
// credited and one not worked with a holiday fund of 28800, the result is 604800. When all
// holidays were worked, the average day fund prices them instead.
qint64 MonthDays::fundWithHolidays() const
{
    if (fundHolidays <= 0)
        return monthFund;
    // The month record's holiday fund holds the holidays not worked; each holiday has its day fund.
    const qint64 dayFund = notWorkedHolidays > 0 ? holidayFund / notWorkedHolidays : avgDayFund;
    return monthFund + dayFund * (fundHolidays - creditedHolidays);
}

bool loadMonthDays(uint uid, uint monthKey, MonthDays *out, const QSqlDatabase &db)
{
    *out = MonthDays();
    // A failed query clears this flag but does not end the function, so the remaining counts are
    // still read as far as possible.
    bool ok = true;
    const auto failed = [&ok](const QSqlQuery &q, const char *what) {
        qWarning("loadMonthDays() - SQL ERROR (%s): %s", what, qPrintable(q.lastError().text()));
        ok = false;
    };
    uint gid = 0;
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT fond, holidayFond, workDays, gid FROM atten_month WHERE uid = ? AND month = ?"));
        q.addBindValue(uid);
        q.addBindValue(monthKey);
        if (!q.exec())
            failed(q, "month");
        else if (q.next()) {
            out->monthFund = q.value(0).toLongLong();
            out->holidayFund = q.value(1).toLongLong();
            out->workingDays = q.value(2).toInt();
            gid = q.value(3).toUInt();
        }
    }
    uchar freeDays = 0x60;
    bool creditWeekday = false, creditFree = false;
    // Without a group, days 6 and 7 stay free and no holiday is credited.
    if (gid) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT days, holiday, hwFund FROM `groups` WHERE gid = ?"));
        q.addBindValue(gid);
        if (!q.exec())
            failed(q, "group");
        else if (q.next()) {
            freeDays = uchar(q.value(0).toUInt());
            creditWeekday = q.value(1).toBool();
            creditFree = q.value(2).toBool();
        }
    }
    struct Row
    {
        qint64 work, fund;
    };
    QList<Row> worked;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT work, fond, expFund, hid, dow, freeDay, flags, ok, dom FROM atten "
                                 "WHERE uid = ? AND month = ?"));
        q.addBindValue(uid);
        q.addBindValue(monthKey);
        if (!q.exec())
            failed(q, "days");
        while (q.next()) {
            const qint64 work = q.value(0).toLongLong();
            const qint64 fond = q.value(1).toLongLong();
            // Collected before the filter below, so a worked row the month record leaves out still
            // counts towards workedDays. A day without a fund brings its expFund instead.
            if (work > 0)
                worked.append({work, fond > 0 ? fond : q.value(2).toLongLong()});
            // The month record counts these rows only.
            const int rowOk = q.value(7).toInt();
            if (rowOk >= 3 || (rowOk & 0x60))
                continue;
            const uint flags = q.value(6).toUInt();
            const bool freeDay = ((flags & 1) && fond == 0) || q.value(5).toBool();
            const int dow = q.value(4).toInt();
            const bool groupFree = dow >= 1 && dow <= 7 && (freeDays & (1u << (dow - 1)));
            if (fond > 0)
                ++out->daysWithFund;
            if (q.value(3).toUInt() != 0 && freeDay && (!groupFree || creditFree)) {
                ++out->fundHolidays;
                out->fundHolidayDays.append(q.value(8).toInt());
                if (work == 0)
                    ++out->notWorkedHolidays;
                // The setting that applies depends on the day: creditFree on the group's free
                // days, creditWeekday on the others.
                if (fond == 0 && !(flags & 1) && (groupFree ? creditFree : creditWeekday))
                    ++out->creditedHolidays;
            }
        }
    }
    const int fundDays = out->daysWithFund + out->creditedHolidays;
    // Has to wait until all rows are read, and is needed before the shares below are added up.
    out->avgDayFund = fundDays > 0 ? out->monthFund / fundDays : 0;
    double sum = 0;
    for (const Row &r : worked) {
        // Work of 14400 against a fund of 28800 adds 0.5 day. If neither the row nor the average
        // gives a fund, the day adds nothing, which also avoids a division by zero.
        const qint64 fund = r.fund > 0 ? r.fund : out->avgDayFund;
        if (fund > 0)
            sum += double(r.work) / double(fund);
    }
    out->workedDays = sum;
    return ok;
}

bool BookedDays::load(uint uid, qint64 from, qint64 to, const QSqlDatabase &db)
{
    // Cleared before any query, so a failed load never leaves another person's days behind;
    // dayOf() then falls back to the calendar day where it has no data.
    m_spans.clear();
    m_dayBefore.clear();
    QSqlQuery c(db);
    c.setForwardOnly(true);
    c.prepare(QStringLiteral("SELECT `from` FROM atten_data WHERE uid = ? AND man = 0 AND del = 0 AND (flags & 2) AND "
                             "`from` >= ? AND `from` < ?"));
    c.addBindValue(uid);
    c.addBindValue(tsPrevDayStart(from));
    // Reaches one day past `to`, because a record belonging to the last day can start after
    // midnight on the following date.
    c.addBindValue(tsNextDayStart(to));
    if (!c.exec()) {
        qWarning("BookedDays::load() - SQL ERROR: %s", qPrintable(c.lastError().text()));
        return false;
    }
    while (c.next())
        m_dayBefore.insert(c.value(0).toLongLong());
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT `date`, entry, `leave` FROM atten WHERE uid = ? AND `date` >= ? AND `date` < ? "
                             "AND `leave` > entry ORDER BY `date`"));
    q.addBindValue(uid);
    // A shift from the day before `from` can run into the period, so its span is needed as well.
    // Entry and leave are seconds from the day's midnight, and a leave over 86400 lies on the next
    // date.
    q.addBindValue(tsPrevDayStart(from));
    q.addBindValue(to);
    if (!q.exec()) {
        qWarning("BookedDays::load() - SQL ERROR: %s", qPrintable(q.lastError().text()));
        return false;
    }
    while (q.next()) {
        const qint64 day = q.value(0).toLongLong();
        m_spans.append({day, day + q.value(1).toLongLong(), day + q.value(2).toLongLong()});
    }
    return true;
}

qint64 BookedDays::dayOf(qint64 start) const
{
    // The explicit mark is checked first because such a start can lie outside every span, for
    // instance after the shift has ended.
    if (m_dayBefore.contains(start))
        return tsPrevDayStart(tsDayStart(start));
    // The end is exclusive, and where spans overlap the earlier day wins because they were loaded
    // by date. A shift from 79200 (22:00) to 108000 (06:00 the next day) claims a record starting
    // at 02:00.
    for (const Span &s : m_spans)
        if (start >= s.begin && start < s.end)
            return s.day;
    return tsDayStart(start);
}
