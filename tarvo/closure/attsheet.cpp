/*
 * Builds the monthly attendance sheet of a group of people and serves it to a print template or
 * writes it as a workbook. load() reads the options, then turns each person into one record of
 * named values and closes the page with a totals record, fed by the running sums in LoadRun.
 * value() hands out captions and record fields as display text, while AttenSheetWriter reads the
 * same records and takes decimal numbers unrounded by the display. A load has to come before
 * value() or writeWorkbook(). saldoP and xlsExportMode also have to be set before load(), because
 * they decide what goes into the records.
 */
#include "attsheet.h"

#include "attendancesummary.h"
#include "closuresheets.h"
#include "globalsettings.h"
#include "processglobals.h"
#include "timehelpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>
#include <memory>
#include <optional>

namespace {


// A failed query is logged and the load goes on: its loop sees no rows, so the figures it feeds
// stay at their defaults. It is called after the reading loop, before the query object is used
// again, since a new statement replaces the last error.
void logError(const QSqlQuery &q)
{
    if (q.lastError().isValid())
        qCritical("FormDochUzavierka::loadPrintDataAttenSheet() ERROR: %s", qPrintable(q.lastError().text()));
}

// Accepts "1", " 1 " and "1.0". A missing setting arrives as an invalid variant, whose empty text
// does not convert, so it reads as off.
bool isOne(const QVariant &v)
{
    bool ok = false;
    return v.toString().trimmed().toDouble(&ok) == 1.0 && ok;
}

// Halves go up: 1.4375 becomes 143.75 + 0.5 = 144.25, floor 144, so 1.44. A negative half moves
// towards zero: -0.125 gives -0.12.
double round2(double value)
{
    return std::floor(value * 100.0 + 0.5) / 100.0;
}

// Decimal numbers are written in the program's locale, without group separators.
QLocale numberLocale()
{
    // A default-constructed QLocale is the one set with QLocale::setDefault, or the system's if
    // none was set.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// The counterpart of parseNumber(): texts made here go into the records, and the workbook turns
// them back into numbers with the same locale.
QString twoDecimals(double value)
{
    return numberLocale().toString(value, 'f', 2);
}

// A number of the sheet's texts, in the program's locale or as written in C.
double parseNumber(const QString &text, bool *ok)
{
    // The locale is tried first, so with a decimal comma "1,50" reads as 1.5; a text it rejects
    // gets a second try in C notation. ok is dereferenced and must not be null.
    const double x = numberLocale().toDouble(text, ok);
    return *ok ? x : text.toDouble(ok);
}

QString hm(qint64 secs)
{
    return secsToTimeString(secs, 2, false);
}

// "[-]h:mm[:ss]" as the sheet shows it, with the two options given.
QString sheetTime(const QString &text, bool decimal)
{
    // Zero, negative and unreadable times that come out as 0 all give an empty text, so the sheet
    // shows a blank cell instead of 0:00. In decimal mode 7:30 is 27000 s / 3600 = 7.5, written
    // with two decimals.
    const qint64 t = timeStringToSecs(text);
    if (t <= 0)
        return QString();
    return decimal ? twoDecimals(double(t) / 3600.0) : hm(t);
}

// One interruption of a day: the shortcut as stored in inters, empty for an unknown type, and the
// length in seconds.
struct Interrupt
{
    QString shortcut;
    qint64 duration;
};

} // namespace

AttenSheet::Options AttenSheet::Options::load()
{
    // All settings come from one call; a key that is not there leaves its flag off and the fixed
    // fund at 0.
    const QMap<QString, QVariant> v = GlobalSettings::variableGetMultiple(QStringLiteral("AttenSheet"));
    Options o;
    o.workOnly = isOne(v.value(QStringLiteral("AttenSheetWorkOnly")));
    o.noLunch = isOne(v.value(QStringLiteral("AttenSheetNoLunch")));
    o.extraOvertime = isOne(v.value(QStringLiteral("AttenSheetExtraOvertime")));
    o.fund2Active = isOne(v.value(QStringLiteral("AttenSheetFund2Active")));
    o.daySum = isOne(v.value(QStringLiteral("AttenSheetDaySum")));
    o.timeDecimal = isOne(v.value(QStringLiteral("AttenSheetTimeDecimal")));
    o.holForceD = isOne(v.value(QStringLiteral("AttenSheetHolForceD")));
    // This one is compared as exact text: " 1" or "1.0" turns the other flags on but not this one.
    o.showA = v.value(QStringLiteral("AttenSheetShowA")).toString() == QLatin1String("1");
    // The fixed day fund is stored as a time text and kept in seconds. Negative values become 0,
    // which the calculations treat as not set.
    o.fund2Value = qMax(0, timeStringToSecs(v.value(QStringLiteral("AttenSheetFund2Value")).toString()));
    return o;
}

QString AttenSheet::timeText(const QString &text)
{
    // Reads the settings on each call, unlike the steps of a load, which keep to the options taken
    // at its start. Either of the two settings is enough for decimal hours.
    const QMap<QString, QVariant> v = GlobalSettings::variableGetMultiple(
        QStringList{QStringLiteral("AttenSheetTimeDecimal"), QStringLiteral("AttenSheetWorkOnly")});
    return sheetTime(text, isOne(v.value(QStringLiteral("AttenSheetTimeDecimal")))
                               || isOne(v.value(QStringLiteral("AttenSheetWorkOnly"))));
}

// What the steps of one load share: the month, its lookups and the running totals.
struct AttenSheet::LoadRun {
    // The month runs from monthBegin up to, but not including, monthEnd.
    uint monthBegin = 0;
    uint monthEnd = 0;
    // The month as atten_month stores it, for example 202302 for February 2023.
    int monthKey = 0;
    QString letterA;
    QHash<uint, QString> shortcuts;
    QHash<uint, QString> payrollNumbers;
    // Seconds, summed from the work texts the caller passes with the people, not from the month
    // records.
    qint64 totalWork = 0;
    qint64 extraOvertime = 0;
    // Worked seconds by day of the month, over all people. The index is the day itself, 1 to 31,
    // so element 0 stays unused.
    qint64 dayTotals[32] = {};
};

// One person's month as read for the sheet.
struct AttenSheet::PersonMonth {
    // The maps are keyed by day of the month. A day without a record has no entry, and the readers
    // then take 0 or an empty list.
    QHash<int, QList<Interrupt>> inters;
    QHash<int, qint64> work, overtime;
    // Both in seconds. fund is the day's own fund; refFund falls back to the expected fund when
    // the day's own is 0, as on a holiday.
    QHash<int, double> fund, refFund;
    QSet<int> employed; // days of the employment (the month record counts no others)
    QSet<int> fundHolidays; // holidays on the group's working days
    QSet<int> toCome;       // days from today on: not worked out yet, never an absence
};

int AttenSheet::load(const QList<Person> &people, uint monthBegin, uint monthEnd)
{
    // The options come first because the later steps read m_opt; one load thus uses one set of
    // them even if the settings change meanwhile.
    m_opt = Options::load();
    m_missingFund = false;
    const Options &o = m_opt;
    if (Tarvo::debugLevel() > 1)
        qDebug("showAen %s", o.showA ? "true" : "false");
    // Cleared before the check for an empty list, so a load without people leaves no page of an
    // earlier month behind.
    m_pages.clear();
    m_monthDays = QDateTime::fromSecsSinceEpoch(monthBegin).date().daysInMonth();
    LoadRun run;
    run.monthBegin = monthBegin;
    run.monthEnd = monthEnd;
    run.letterA = QCoreApplication::translate("FormDochUzavierka", "A");
    if (people.isEmpty())
        return 0;
    loadLookups(run);
    run.monthKey = tsToMonthNumber(monthBegin);
    QList<QVariantMap> records;
    for (const Person &p : people)
        records.append(personRecord(run, p));
    // The totals have to come last: they use sums that personRecord() adds up, and the workbook
    // takes the last record of the page as the totals and the ones before it as people.
    records.append(totalsRecord(run));
    m_pages.append(records);
    return int(people.size());
}

// The interruption shortcuts and the payroll numbers.
void AttenSheet::loadLookups(LoadRun &run) const
{
    QSqlQuery q;
    q.exec(QStringLiteral("SELECT iid, shortcut FROM inters"));
    while (q.next())
        run.shortcuts.insert(q.value(0).toUInt(), q.value(1).toString());
    logError(q);
    // The payroll number is pamId; where that is NULL, empty or "0", the personal number stands
    // in. With pamId "0" and pid 42 the sheet shows 42.
    q.exec(QStringLiteral("SELECT uid, IF(pamId IS NULL OR pamId = '' OR pamId = '0', pid, pamId) pid FROM people"));
    while (q.next())
        run.payrollNumbers.insert(q.value(0).toUInt(), q.value(1).toString());
    logError(q);
}

// The person's interruptions and day records of the month.
AttenSheet::PersonMonth AttenSheet::loadPersonMonth(const LoadRun &run, uint uid) const
{
    PersonMonth pm;
    // Each record on the day its shift is booked on: a night shift's break after midnight
    // is the shift's day's, in the month's last night too.
    BookedDays booked;
    booked.load(uid, run.monthBegin, run.monthEnd);
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT iid, ad.from, duration FROM atten_data ad WHERE (ad.from >= ? AND ad.from < ?) "
                             "AND uid = ? AND (iid < 1000 && iid > 1) AND del = 0 ORDER BY ad.from"));
    // The query reaches one day beyond the month on both sides, since a record's own date can
    // differ from the day it is booked on. The check on the booked day below makes the final
    // choice.
    q.addBindValue(tsPrevDayStart(run.monthBegin));
    q.addBindValue(tsNextDayStart(run.monthEnd));
    q.addBindValue(uid);
    q.exec();
    while (q.next()) {
        const qint64 day = booked.dayOf(q.value(1).toLongLong());
        // A break at 01:00 on 1 February that belongs to the shift of 31 January is booked on 31
        // January, so it falls out of February's sheet here.
        if (day < qint64(run.monthBegin) || day >= qint64(run.monthEnd))
            continue;
        const int dom = QDateTime::fromSecsSinceEpoch(day).date().day();
        // Rows come ordered by start time, so a day's list, and with it the text of its cell,
        // follows the course of the day.
        pm.inters[dom].append({run.shortcuts.value(q.value(0).toUInt()), q.value(2).toLongLong()});
    }
    logError(q);

    // A holiday not worked: a holiday on a working day of the person's group (on its days off too
    // where the group counts holidays there into the fund), without work; as the month counts it.
    // Counted as the holidays of Monday to Friday, a group working other days got another count
    // here than on its month record.
    q.prepare(QStringLiteral("SELECT a.dom, a.work, a.inters, a.fond, a.saldo, a.diff, a.saldo_p, a.dow, a.expFund, a.ok, "
                             "a.hid > 0 AND (a.freeDay OR (a.flags & 1 AND a.fond = 0)) AND NOT IFNULL(g.noHolidays, 0) "
                             "AND ((IFNULL(g.days, 96) & (1 << (a.dow - 1))) = 0 OR IFNULL(g.hwFund, 0)) fundHoliday, a.date "
                             "FROM atten a LEFT JOIN people p ON p.uid = a.uid LEFT JOIN groups_month gm ON gm.uid = a.uid "
                             "AND gm.month = a.month LEFT JOIN `groups` g ON g.gid = IFNULL(gm.gid, p.gid) "
                             "WHERE a.uid = ? AND a.date >= ? AND a.date < ? ORDER BY a.date"));
    q.addBindValue(uid);
    q.addBindValue(run.monthBegin);
    q.addBindValue(run.monthEnd);
    q.exec();
    // Taken once before the loop, so that all days are compared with the same start of today.
    const qint64 today = currentDayStart();
    while (q.next()) {
        const int dom = q.value(0).toInt();
        pm.work.insert(dom, q.value(1).toLongLong());
        pm.fund.insert(dom, q.value(3).toDouble());
        // With fond 0 and expFund 28800, as on a holiday on a Monday, the reference is 8 hours.
        // Without it, interruptions and missed holidays on such days could not be turned into days
        // or hours.
        pm.refFund.insert(dom, q.value(3).toDouble() > 0 ? q.value(3).toDouble() : q.value(8).toDouble());
        pm.overtime.insert(dom, q.value(6).toLongLong());
        // A day with either bit of 0x60 set in a.ok stays out of the set, and a holiday on it is
        // then not counted as missed.
        if (!(q.value(9).toInt() & 0x60))
            pm.employed.insert(dom);
        // In the group's days mask a set bit is a day off, with Monday as bit 0; a missing mask
        // counts as 96, Saturday and Sunday. A Monday holiday tests 96 & 1 = 0 and counts; a
        // Saturday one tests 96 & 32 and counts only with hwFund. The group of that month goes
        // before the person's present one, and noHolidays rules out all holidays.
        if (q.value(10).toBool())
            pm.fundHolidays.insert(dom);
        // Today itself is among the days to come, so a person who has not yet worked today is not
        // marked absent.
        if (q.value(11).toLongLong() >= today)
            pm.toCome.insert(dom);
    }
    logError(q);
    return pm;
}

// Adds to the shared sums in run as well as building the record, so calling it twice for one
// person in the same run would double that person's part of the totals.
QVariantMap AttenSheet::personRecord(LoadRun &run, const Person &p)
{
    QVariantMap rec;
    rec.insert(QStringLiteral("id"), run.payrollNumbers.value(p.uid));
    rec.insert(QStringLiteral("name"), p.name);
    rec.insert(QStringLiteral("group"), p.group);
    rec.insert(QStringLiteral("vouchers"), p.vouchers);
    run.totalWork += timeStringToSecs(p.work);
    const PersonMonth pm = loadPersonMonth(run, p.uid);
    addMonthFigures(run, p.uid, rec);
    addDays(run, pm, rec);
    return rec;
}

// The month record's worked time and overtime, and the days worked.
void AttenSheet::addMonthFigures(LoadRun &run, uint uid, QVariantMap &rec) const
{
    const Options &o = m_opt;
    const bool decimal = o.timeDecimal;
    // The time texts of one run follow the options read at its start.
    const auto timeText = [&o](const QString &text) { return sheetTime(text, o.timeDecimal || o.workOnly); };
    // These stay 0 when the person has no record for the month; the time texts then come out
    // blank.
    double mWork = 0, mSaldo = 0, mSaldoP = 0, mSaldoC = 0;
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT  work, saldo, workDays, workDaysVal, saldo_p, saldo_c FROM atten_month am "
                             "WHERE uid = ? AND am.month = ?"));
    q.addBindValue(uid);
    q.addBindValue(run.monthKey);
    if (q.exec() && q.next()) {
        mWork = q.value(0).toDouble();
        mSaldo = q.value(1).toDouble();
        mSaldoP = q.value(4).toDouble();
        mSaldoC = q.value(5).toDouble();
    }
    logError(q);
    // A negative saldo does not reduce the overtime: saldo -3600 with saldo_p 1800 and saldo_c 0
    // gives 1800 s.
    const double overtimeTotal = mSaldoC + mSaldoP + qMax(0.0, mSaldo);
    // The running total follows the column it stands under: with saldoP the workbook shows
    // monthSaldoP there, otherwise the whole overtime.
    run.extraOvertime = qint64(double(run.extraOvertime) + (saldoP ? mSaldoP : overtimeTotal));
    // With the extra-overtime option the overtime has its own column and is taken off the worked
    // time: 165 hours with 5 of overtime show as 160 and 5.
    const double worked = o.extraOvertime ? mWork - overtimeTotal : mWork;
    // The days worked, counted as the monthly statement counts them, to two decimals as the
    // other figures: the workbook's cells and its column sum are the printed values. The month
    // record's workDays are the fund's working days: under "days worked" they were wrong.
    MonthDays monthDays;
    loadMonthDays(uid, uint(run.monthKey), &monthDays);
    rec.insert(QStringLiteral("workSumD"), round2(monthDays.workedDays));
    // The type stored here matters later: value() and the workbook writer recognise a decimal
    // figure by its being a double. Without the option the fields hold texts, which may still be
    // decimal hours when only worked time is shown.
    if (decimal) {
        rec.insert(QStringLiteral("saldo"), overtimeTotal / 3600.0);
        rec.insert(QStringLiteral("monthSaldoP"), mSaldoP / 3600.0);
        rec.insert(QStringLiteral("workSumH"), round2(worked / 3600.0));
    } else {
        rec.insert(QStringLiteral("saldo"), timeText(hm(qint64(overtimeTotal))));
        rec.insert(QStringLiteral("monthSaldoP"), timeText(secsToString(qint64(mSaldoP))));
        rec.insert(QStringLiteral("workSumH"), timeText(secsToString(qint64(worked))));
    }
}

// The day cells, the missed holidays, the interruption columns, the absences and the days not worked.
void AttenSheet::addDays(LoadRun &run, const PersonMonth &pm, QVariantMap &rec)
{
    const Options &o = m_opt;
    const bool decimal = o.timeDecimal;
    const auto timeText = [&o](const QString &text) { return sheetTime(text, o.timeDecimal || o.workOnly); };
    // In days: by the fixed day fund when it is on and set, else by the day's own fund.
    const auto convert = [&](qint64 duration, double dayFund) -> double {
        // Without the day option the result is plain hours, and 0 for a day that has no fund while
        // the fixed fund is off.
        if (!o.daySum)
            return (o.fund2Active || dayFund > 0) ? double(duration) / 3600.0 : 0.0;
        // A fixed fund of 7:30 is 27000 s, so 13500 s make 0.5 day. Without it, 14400 s on a day
        // with a fund of 28800 s also make 0.5.
        if (o.fund2Active && o.fund2Value > 0)
            return double(duration) / double(o.fund2Value);
        if (dayFund > 0)
            return double(duration) / dayFund;
        // The interruption cannot be expressed in days and counts as 0; the flag records that this
        // happened, and load() resets it.
        m_missingFund = true;
        return 0.0;
    };
    // Sums for the fields int2 to int7, in days or hours as convert() returns them.
    double columns[6] = {};
    double notWorked = 0, absenceHours = 0, holidayFund = 0;
    int holidaysMissed = 0, absenceDays = 0;
    // Runs to 31 in every month; days the month does not have find no entries and add nothing.
    for (int d = 1; d <= 31; ++d) {
        const qint64 w = pm.work.value(d, 0);
        run.dayTotals[d] += w;
        const double dayRef = pm.refFund.value(d, 0.0);
        const QList<Interrupt> list = pm.inters.value(d);
        if (pm.fundHolidays.contains(d) && w == 0 && pm.employed.contains(d)) {
            // Only a holiday without work inside the employment gets here, so a holiday that was
            // worked does not count as missed.
            ++holidaysMissed;
            // Without a stored fixed fund (the key is stored only while the fixed fund is on) the
            // day's reference fund: the holidays not worked printed 0.00 hours otherwise.
            holidayFund += o.fund2Value > 0 ? double(o.fund2Value) : dayRef;
        }
        // A day to come is not missed yet: its fund without work marks no absence.
        const bool absent = qint64(pm.fund.value(d, 0.0)) > 0 && w == 0 && list.isEmpty() && !pm.toCome.contains(d);
        const QString key = QStringLiteral("d%1").arg(d);
        if (o.workOnly) {
            // A few seconds round away: 10 s are 0.0028 hours, which gives 0.00, and the day gets
            // no value at all.
            const double v = std::floor(double(w) / 3600.0 * 100.0 + 0.5) / 100.0;
            if (v > 0)
                rec.insert(key, v);
        } else {
            QString cell;
            if (w > 0)
                cell = timeText(secsToString(w)) + QLatin1Char(' ');
            // The option governs only the letter in the cell; the absence is counted further down
            // either way.
            if (absent && o.showA)
                cell += run.letterA;
            for (const Interrupt &i : list) {
                const QString s = i.shortcut.trimmed();
                // Leaves the lunch out of the cell's text only. The sums below go through the
                // whole list again.
                if (o.noLunch && s == QLatin1String("O"))
                    continue;
                // Each entry ends with a space, so several in one day stay apart: two hours of D
                // in decimal mode add "D", a space, 2 with two decimals, and a space.
                cell += s + QLatin1Char(' ') + (decimal ? twoDecimals(double(i.duration) / 3600.0) : hm(i.duration))
                        + QLatin1Char(' ');
            }
            if (saldoP && xlsExportMode && pm.overtime.value(d, 0) > 0)
                cell += QStringLiteral("NCAS ") + timeText(hm(pm.overtime.value(d)));
            rec.insert(key, cell);
        }
        // In days, an absence goes into both counts at once. In hours it is only gathered here and
        // joins notWorked after the loop; adding it here too would count it twice.
        if (absent) {
            if (o.daySum) {
                ++absenceDays;
                notWorked += 1;
            } else {
                absenceHours += pm.fund.value(d, 0.0) / 3600.0;
            }
        }
        for (const Interrupt &i : list) {
            // The position in sheetInterrupts picks the column: index 0 goes to int2, index 5 to
            // int7. An entry after the sixth has no column and is not summed.
            const int k = sheetInterrupts.indexOf(i.shortcut);
            if (k >= 0) {
                if (k < 6)
                    columns[k] += convert(i.duration, dayRef);
            } else if (notWorkedShortcuts.contains(i.shortcut) && dayRef > 0) {
                // Shortcuts without a column of their own go straight into the total of time not
                // worked, but only on days that have a reference fund.
                notWorked += convert(i.duration, dayRef);
            }
        }
    }
    // Missed holidays have their own field and are not part of notWorked. Two of them with an
    // 8-hour fund give 2 in days, or 57600 / 3600 = 16 in hours. With none the field is left out,
    // which reads as blank.
    if (holidaysMissed != 0) {
        if (o.daySum || o.holForceD) {
            rec.insert(QStringLiteral("int1"), holidaysMissed);
        } else {
            const double hours = holidayFund / 3600.0;
            rec.insert(QStringLiteral("int1"), decimal ? QVariant(hours) : QVariant(twoDecimals(hours)));
        }
    }
    for (int k = 0; k < 6; ++k) {
        // An empty column is 0 for the workbook and an empty text for print; the workbook's
        // number() writes a blank cell for 0.
        QVariant v = xlsExportMode ? QVariant(0) : QVariant(QString());
        if (columns[k] > 0) {
            // Each column joins the total once, after all days are summed, so the total is built
            // from unrounded values.
            notWorked += columns[k];
            v = xlsExportMode ? QVariant(columns[k]) : QVariant(twoDecimals(columns[k]));
        }
        rec.insert(QStringLiteral("int%1").arg(k + 2), v);
    }
    if (o.daySum) {
        rec.insert(QStringLiteral("int8"), QString::number(absenceDays));
    } else {
        rec.insert(QStringLiteral("int8"), twoDecimals(absenceHours));
        notWorked += absenceHours;
    }
    rec.insert(QStringLiteral("notWorkD"), twoDecimals(notWorked));
}

// The totals record after the people's.
QVariantMap AttenSheet::totalsRecord(const LoadRun &run) const
{
    // Reads sums that are complete only after the last person's record has been made.
    const Options &o = m_opt;
    const bool decimal = o.timeDecimal;
    const auto timeText = [&o](const QString &text) { return sheetTime(text, o.timeDecimal || o.workOnly); };
    QVariantMap totals;
    totals.insert(QStringLiteral("totalExtraOvrtm"),
                  decimal ? QVariant(round2(double(run.extraOvertime) / 3600.0)) : QVariant(hm(run.extraOvertime)));
    const bool decimalTotal = GlobalSettings::variableGet(QStringLiteral("AttenSheetTimeDecimal"), 0).toInt() == 1;
    totals.insert(QStringLiteral("totalWorkAll"),
                  decimalTotal ? QVariant(round2(double(run.totalWork) / 3600.0)) : QVariant(secsToString(run.totalWork)));
    // All 31 keys are present, so days without work, or beyond the end of the month, give an empty
    // text.
    for (int d = 1; d <= 31; ++d)
        totals.insert(QStringLiteral("dt%1").arg(d), run.dayTotals[d] > 0 ? timeText(secsToString(run.dayTotals[d])) : QString());
    return totals;
}

// Fills value in stages: the values common to the closure sheets, then this sheet's captions, then
// the fields of record recNo. A name that matches no stage leaves the value as it stood. Captions
// strI2 to strI7 take the digit less 2 as index into sheetInterrupts, which matches the columns
// int2 to int7.
void AttenSheet::value(int recNo, const QString &name, QVariant &value, int page) const
{
    // Holds the source texts only. They are translated at each call, so the static table does not
    // fix the language of the first use.
    static const QHash<QString, const char *> texts{
        {QStringLiteral("strTitle"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Evidencia dochádzky")},
        {QStringLiteral("strMonth"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Mesiac")},
        {QStringLiteral("strDayOfMonth"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Deň mesiaca")},
        {QStringLiteral("strName"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Meno")},
        {QStringLiteral("strWorkSum"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Počet odprac. hodín")},
        {QStringLiteral("strWorkDays"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Počet odprac. dní")},
        {QStringLiteral("strI1"), QT_TRANSLATE_NOOP("FormDochUzavierka", "S")},
        {QStringLiteral("strI8"), QT_TRANSLATE_NOOP("FormDochUzavierka", "A")}};
    ClosureSheets::commonValue(name, month, group, company, value);
    if (name == QLatin1String("strInters"))
        value = m_opt.daySum ? QCoreApplication::translate("FormDochUzavierka", "Počet neodpracovaných dní") : QCoreApplication::translate("FormDochUzavierka", "Počet neodpracovaných hodín");
    else if (name == QLatin1String("strNotWorkD"))
        value = m_opt.daySum ? QCoreApplication::translate("FormDochUzavierka", "Počet neod. dní") : QCoreApplication::translate("FormDochUzavierka", "Počet neod. hodín");
    else if (texts.contains(name))
        value = QCoreApplication::translate("FormDochUzavierka", texts.value(name));
    else if (name.size() == 5 && name.startsWith(QLatin1String("strI")) && name.at(4) >= QLatin1Char('2')
             && name.at(4) <= QLatin1Char('7'))
        value = sheetInterrupts.value(name.at(4).digitValue() - 2);

    // Captions are already set at this point, so they can be asked for with no record loaded.
    if (page < 0 || page >= m_pages.size() || recNo < 0 || recNo >= m_pages.at(page).size())
        return;
    // Keeps captions from being overwritten by a lookup in the record, which would return an
    // invalid value for them. "d31" and "dt7" pass; "d32" and "int9" do not.
    static const QRegularExpression recordName(QStringLiteral(
        "^(id|name|group|workSumH|saldo|workSumD|notWorkD|totalWorkAll|vouchers|monthSaldoP|totalExtraOvrtm|"
        "int[1-8]|dt?([1-9]|[12][0-9]|3[01]))$"));
    if (!recordName.match(name).hasMatch())
        return;
    // A field the record lacks comes back invalid and shows as blank.
    value = m_pages.at(page).at(recNo).value(name);
    // The days worked print with two decimals, in the program's locale as the other numbers
    // (the template's number format would write a point in every language).
    if (name == QLatin1String("workSumD") && value.isValid()) {
        value = twoDecimals(value.toDouble());
        return;
    }
    // Decimal numbers as text in the program's locale; whole ones without decimals.
    if (value.typeId() == QMetaType::Double) {
        // 16.0 is shown as 16 and 7.5 with two decimals.
        const double x = value.toDouble();
        value = numberLocale().toString(x, 'f', x == std::floor(x) ? 0 : 2);
    }
}

namespace {

// The attendance sheet's workbook, written from the loaded page in the order below: the formats
// are numbered and the merges kept in the order they are made.
class AttenSheetWriter
{
public:
    // Keeps references to the sheet and its options, so the sheet has to outlive the writer and
    // must not be loaded again while it writes.
    explicit AttenSheetWriter(const AttenSheet &a) : a(a), o(a.options()) {}

    bool write(const QString &fileName, bool useXlsx, QString *error)
    {
        book = ClosureSheets::createBook(fileName, useXlsx, true, ClosureSheets::LocaleLog::AttenSheet);
        groupPicture = book->addPicture(QStringLiteral(":/images/sidebar/groups2.png"));
        if (Tarvo::debugLevel() > 1)
            qDebug("imgGroup %d %s", groupPicture, qPrintable(book->errorMessage()));
        hmFormat = book->addCustomNumFormat(QStringLiteral("[h]:mm"));
        decFormat = book->addCustomNumFormat(QStringLiteral("#0.00"));
        sheet = book->addSheet(ClosureSheets::sheetName(*book, QCoreApplication::translate("FormDochUzavierka", "Tarvo - Evidencia dochádzky")));
        if (!sheet) {
            if (error)
                *error = book->errorMessage();
            return false;
        }
        // The layout needs the sheet to exist, hence the optional member filled only now; the
        // steps from here on use it.
        layout.emplace(*book, sheet);
        setUpPage();
        makeFormats();
        setUpColumns();
        writeHeader();
        // The last record is the totals, so n is both the number of people and the index of the
        // totals record. With no page loaded it is 0, and the totals row reads blank values.
        n = a.pages().isEmpty() ? 0 : int(a.pages().first().size()) - 1;
        for (int i = 0; i < n; ++i)
            writePersonRow(i);
        writeTotals();
        // Comes after the totals because it measures what the cells hold, and before the
        // signatures, whose long lines are thus not measured.
        fitColumns();
        sheet->setPrintRepeatRows(0, 9);
        writeSignatures();
        if (n > 20)
            sheet->split(10, 0);
        // On failure the reason is logged and, if the caller passed a pointer, copied to error,
        // which may be null.
        const bool ok = book->save(fileName);
        if (!ok) {
            qWarning("FormDochUzavierka::doExportXls() ::: ERROR: %s", qPrintable(book->errorMessage()));
            if (error)
                *error = book->errorMessage();
        }
        return ok;
    }

private:
    const AttenSheet &a;
    const AttenSheet::Options &o;
    std::unique_ptr<sheets::Book> book;
    sheets::Sheet *sheet = nullptr;
    std::optional<ClosureSheets::ReportSheet> layout;
    int groupPicture = -1;
    int hmFormat = 0;
    int decFormat = 0;
    sheets::Format *companyFmt = nullptr, *groupFmt = nullptr, *signature = nullptr, *cell = nullptr,
                   *totalsLabel = nullptr, *textCell = nullptr, *timeCell = nullptr, *numberCell = nullptr,
                   *totalsTime = nullptr, *header = nullptr, *headerLeft = nullptr, *headerSmall = nullptr;
    int n = 0;
    // Seconds shown in column 47, added up row by row when times are written as text, because a
    // SUM formula cannot add texts. In decimal mode it stays 0 and a formula does the work.
    qint64 overtimeTotal = 0;

    QVariant get(const QString &name, int recNo = 0) const
    {
        QVariant v;
        // value() turns doubles into rounded display text, so the record's own variant is
        // preferred when it is a double: 7.3333 goes into the cell whole while the print shows
        // 7.33. Lookups outside the page return empty values.
        a.value(recNo, name, v, 0);
        // Numbers go in as calculated, not as the print shows them.
        const QVariant calculated = a.pages().value(0).value(recNo).value(name);
        return calculated.typeId() == QMetaType::Double ? calculated : v;
    }

    // A double becomes text here without the program's locale, so decimal figures go through
    // number() or twoDecimals() instead.
    QString text(const QString &name, int recNo = 0) const { return get(name, recNo).toString(); }

    // A number when it is above 0, else a blank cell of the same format.
    void number(int row, int col, const QVariant &v, sheets::Format *fmt) const
    {
        // Record fields may be locale texts, such as notWorkD, or real numbers; both end as
        // numeric cells that the column sums can add. Zero, negative, missing and unreadable
        // values all become blanks that keep the border.
        bool ok = false;
        const double x = v.typeId() == QMetaType::QString ? parseNumber(v.toString().trimmed(), &ok) : v.toDouble(&ok);
        if (ok && x > 0)
            sheet->writeNum(row, col, x, fmt);
        else
            sheet->writeBlank(row, col, fmt);
    }

    // One landscape page wide (set up by the layout), the extra-overtime column after a break of
    // its own, centred, printed at 83 %.
    void setUpPage()
    {
        if (!sheet->setVerPageBreak(47, true))
            qCritical("Nemožný vertikálny zlom strany!");
        sheet->setHCenter(true);
        sheet->setPrintZoom(83);
        // The library's zoom replaces the fit; the sheet keeps both.
        sheet->setPrintFit(1, 0);
    }

    sheets::Font *font(int size, bool bold, sheets::Color color)
    {
        sheets::Font *f = book->addFont();
        f->setName(QStringLiteral("MS Shell Dlg 2"));
        f->setSize(size);
        f->setBold(bold);
        f->setColor(color);
        return f;
    }

    void makeFormats()
    {
        const sheets::Color blue = sheets::Book::colorPack(0, 173, 239);
        const sheets::Color white = sheets::Book::colorPack(255, 255, 255);
        companyFmt = layout->format(15, true, blue, sheets::ALIGNH_GENERAL, sheets::ALIGNV_BOTTOM);
        groupFmt = layout->format(12, false, sheets::COLOR_NONE, sheets::ALIGNH_GENERAL, sheets::ALIGNV_CENTER);
        signature = layout->format(12, true, sheets::COLOR_NONE, sheets::ALIGNH_GENERAL, sheets::ALIGNV_CENTER);
        cell = book->addFormat();
        cell->setAlignH(sheets::ALIGNH_CENTER);
        cell->setAlignV(sheets::ALIGNV_CENTER);
        cell->setBorder();
        cell->setBorderColor(sheets::COLOR_GRAY25);
        cell->setFont(font(6, false, sheets::COLOR_NONE));
        cell->setWrap();
        // The formats below start from cell as it is set up at this point, with its border,
        // wrapping and alignment, and change only what differs.
        totalsLabel = book->addFormat(cell);
        totalsLabel->setFont(font(8, true, sheets::COLOR_NONE));
        totalsLabel->setBorderColor(sheets::COLOR_GRAY50);
        textCell = book->addFormat(cell);
        textCell->setAlignH(sheets::ALIGNH_LEFT);
        textCell->setFont(font(8, false, sheets::COLOR_NONE));
        timeCell = book->addFormat(cell);
        timeCell->setNumFormat(hmFormat);
        timeCell->setAlignH(sheets::ALIGNH_RIGHT);
        numberCell = book->addFormat(cell);
        numberCell->setNumFormat(decFormat);
        numberCell->setAlignH(sheets::ALIGNH_RIGHT);
        totalsTime = book->addFormat(numberCell);
        totalsTime->setBorderColor(sheets::COLOR_GRAY50);
        // This is the layout's own format, not a new one, so the font set on it applies wherever
        // the layout uses its heading.
        header = layout->head;
        header->setFont(font(8, false, white));
        headerLeft = layout->headLeft;
        headerLeft->setFont(header->font());
        headerSmall = book->addFormat(header);
        headerSmall->setFont(font(6, false, white));
    }

    void setUpColumns()
    {
        // The column plan the other methods rely on: 0 to 2 identity, 3 worked hours, 4 to 34 the
        // days, 35 overtime, 36 days worked, 37 missed holidays, 38 to 43 interruptions, 44
        // absences, 45 time not worked, 46 vouchers, 47 extra overtime. The widths are minimums
        // that fitColumns() may raise.
        sheet->setCol(0, 0, 5);
        sheet->setCol(1, 2, 12);
        sheet->setCol(3, 3, 3.3);
        sheet->setCol(4, 34, 2.6);
        sheet->setCol(35, 36, 3.3);
        sheet->setCol(37, 37, 1.57);
        sheet->setCol(38, 43, 2.6);
        sheet->setCol(44, 44, 1.57);
        sheet->setCol(45, 47, 3.3);
        sheet->setRow(8, 14);
        sheet->setRow(9, 40);
    }

    // Title, company, group and the column headings.
    void writeHeader()
    {
        layout->merged(0, 1, 0, 20, QStringLiteral(" ") + text(QStringLiteral("strTitle")), layout->title);
        layout->merged(0, 1, 21, 46, text(QStringLiteral("strMonth")) + QStringLiteral(": ") + text(QStringLiteral("month")),
                       layout->titleRight);
        layout->merged(3, 3, 1, 45, text(QStringLiteral("company")), companyFmt);
        layout->merged(5, 6, 1, 45, a.group, groupFmt);
        if (groupPicture >= 0)
            sheet->setPicture(5, 0, groupPicture, 1.0);
        layout->ruleRow(7, 45);
        // Fills the gaps between the two merged headings of this row, so that the heading band
        // runs on without holes.
        for (int c : {0, 1, 2, 34, 35, 36, 46})
            sheet->writeBlank(8, c, header);
        layout->merged(8, 8, 3, 33, text(QStringLiteral("strDayOfMonth")), header);
        layout->merged(8, 8, 37, 45, text(QStringLiteral("strInters")), header);
        if (o.extraOvertime)
            sheet->writeBlank(8, 47, header);
        sheet->writeStr(9, 0, QStringLiteral("ID"), header);
        sheet->writeStr(9, 1, text(QStringLiteral("strName")), headerLeft);
        sheet->writeStr(9, 2, QCoreApplication::translate("FormDochUzavierka", "Skupina"), headerLeft);
        sheet->writeStr(9, 3, text(QStringLiteral("strWorkSum")), headerSmall);
        // Day d stands in column 3 + d, 1 in column 4 and 31 in column 34; the person rows and the
        // totals use the same offset.
        for (int d = 1; d <= 31; ++d)
            sheet->writeStr(9, 3 + d, QString::number(d), header);
        sheet->writeStr(9, 35, a.saldoP && a.xlsExportMode ? QCoreApplication::translate("FormDochUzavierka", "Prepl. nadčas") : QCoreApplication::translate("FormDochUzavierka", "Saldo"), headerSmall);
        sheet->writeStr(9, 36, text(QStringLiteral("strWorkDays")), headerSmall);
        sheet->writeStr(9, 37, text(QStringLiteral("strI1")), header);
        for (int k = 2; k <= 7; ++k)
            sheet->writeStr(9, 36 + k, text(QStringLiteral("strI%1").arg(k)), headerSmall);
        sheet->writeStr(9, 44, text(QStringLiteral("strI8")), header);
        sheet->writeStr(9, 45, text(QStringLiteral("strNotWorkD")), headerSmall);
        sheet->writeStr(9, 46, QCoreApplication::translate("FormDochUzavierka", "SL"), header);
        if (o.extraOvertime)
            sheet->writeStr(9, 47, QCoreApplication::translate("FormDochUzavierka", "Počet nadčas hodín"), headerSmall);
    }

    void writePersonRow(int i)
    {
        // Rows 0 to 9 are the heading. The totals row and the sum formulas count on people
        // starting at row 10 without gaps.
        const int row = 10 + i;
        sheet->writeStr(row, 0, text(QStringLiteral("id"), i), cell);
        sheet->writeStr(row, 1, text(QStringLiteral("name"), i), textCell);
        sheet->writeStr(row, 2, text(QStringLiteral("group"), i), textCell);
        if (o.workOnly)
            number(row, 3, get(QStringLiteral("workSumH"), i), numberCell);
        else {
            // In decimal mode a number: as text in the program's locale, as the cells beside it.
            const QVariant work = get(QStringLiteral("workSumH"), i);
            sheet->writeStr(row, 3, work.typeId() == QMetaType::Double ? twoDecimals(work.toDouble()) : work.toString(),
                            timeCell);
        }
        // When only worked time is shown the cells are numbers; otherwise they may hold several
        // entries and letters, so they are written as text.
        for (int d = 1; d <= 31; ++d) {
            const QString key = QStringLiteral("d%1").arg(d);
            if (o.workOnly)
                number(row, 3 + d, get(key, i), numberCell);
            else
                sheet->writeStr(row, 3 + d, text(key, i), numberCell);
        }
        // The same choice as for the running overtime total, so that the column and the figure
        // under it agree.
        const QString saldoKey = a.saldoP ? QStringLiteral("monthSaldoP") : QStringLiteral("saldo");
        if (o.timeDecimal)
            number(row, 35, get(saldoKey, i), numberCell);
        else if (a.saldoP && text(saldoKey, i).isEmpty())
            sheet->writeBlank(row, 35, timeCell);
        else
            sheet->writeStr(row, 35, text(saldoKey, i), a.saldoP ? timeCell : cell);
        number(row, 36, get(QStringLiteral("workSumD"), i), numberCell);
        // Field int1 lands in column 37 and int8 in column 44, under the headings written in row
        // 9.
        for (int k = 1; k <= 8; ++k)
            number(row, 36 + k, get(QStringLiteral("int%1").arg(k), i), numberCell);
        number(row, 45, get(QStringLiteral("notWorkD"), i), numberCell);
        number(row, 46, get(QStringLiteral("vouchers"), i), cell);
        // The overtime taken off the worked hours.
        if (o.extraOvertime && o.timeDecimal) {
            number(row, 47, get(QStringLiteral("saldo"), i), numberCell);
        } else if (o.extraOvertime) {
            sheet->writeStr(row, 47, text(QStringLiteral("saldo"), i), timeCell);
            overtimeTotal += qMax(0, timeStringToSecs(text(QStringLiteral("saldo"), i)));
        }
    }

    void writeTotals()
    {
        // Zero-based, so t is also the one-based number of the last person's row, which is why the
        // formulas use it as the end of their range.
        const int t = n + 10;
        layout->merged(t, t, 0, 2, QCoreApplication::translate("FormDochUzavierka", "Odprac. hod. CELKOM"), totalsLabel);
        // In decimal mode the total is a number: written as text in the program's locale, as the
        // numbers beside it.
        const QVariant totalWork = get(QStringLiteral("totalWorkAll"), n);
        sheet->writeStr(t, 3, totalWork.typeId() == QMetaType::Double ? twoDecimals(totalWork.toDouble()) : totalWork.toString(),
                        totalsTime);
        for (int d = 1; d <= 31; ++d) {
            const QString key = QStringLiteral("dt%1").arg(d);
            if (o.workOnly)
                number(t, 3 + d, get(key, n), numberCell);
            else
                sheet->writeStr(t, 3 + d, text(key, n), numberCell);
        }
        // Second letters of the columns AJ to AU, which are 35 to 46 counted from zero.
        const QString letters = QStringLiteral("JKLMNOPQRSTU");
        // With 3 people t is 13: column 35 gets the sum of AJ10:AJ13 in row 14. The range starts
        // at the heading row, whose text SUM ignores, so with no people it is AJ10:AJ10 and does
        // not include the total itself.
        for (int c = 35; c <= 46; ++c)
            sheet->writeFormula(t, c, QStringLiteral("ROUND(SUM(A%1%3:A%1%2);2)").arg(letters.at(c - 35)).arg(t).arg(10), cell);
        // Writes column 35 again after the loop: outside decimal mode its cells are time texts,
        // which SUM would skip, so the total calculated during the load replaces the formula.
        if (o.timeDecimal)
            sheet->writeFormula(t, 35, QStringLiteral("ROUND(SUM(AJ%2:AJ%1);2)").arg(t).arg(10), cell);
        else if (!text(QStringLiteral("totalExtraOvrtm"), n).isEmpty())
            sheet->writeStr(t, 35, text(QStringLiteral("totalExtraOvrtm"), n), timeCell);
        else
            sheet->writeBlank(t, 35, numberCell);
        if (o.extraOvertime && o.timeDecimal)
            sheet->writeFormula(t, 47, QStringLiteral("ROUND(SUM(AV%2:AV%1);2)").arg(t).arg(10), numberCell);
        else if (o.extraOvertime && overtimeTotal > 0)
            sheet->writeStr(t, 47, hm(overtimeTotal), timeCell);
        else if (o.extraOvertime)
            sheet->writeBlank(t, 47, numberCell);
    }

    // Columns as wide as their values need, never narrower than laid out: times and numbers
    // neither wrap nor turn into "###".
    void fitColumns()
    {
        for (int c = 0; c <= sheet->lastCol(); ++c) {
            const double needed = sheets::contentColumnWidth(sheet, c);
            // A negative width means that none is set for the column; 8.43 is then taken as its
            // present width.
            const double width = sheet->colWidth(c) < 0 ? 8.43 : sheet->colWidth(c);
            if (needed > width)
                sheet->setCol(c, c, needed);
        }
    }

    // The signature lines, the closing line and the footer under the last row.
    void writeSignatures()
    {
        // Read once before anything is added below, since all positions that follow are counted
        // from it.
        const int e = sheet->lastRow();
        sheet->setRow(e + 1, 50);
        sheet->setRow(e + 2, 12.75);
        sheet->setRow(e + 3, 50);
        sheet->setRow(e + 4, 12.75);
        sheet->setRow(e + 5, 5);
        const QString line = QStringLiteral(":  - - - - - - - - - - - -");
        layout->merged(e + 2, e + 2, 0, 17, text(QStringLiteral("strProcessor")) + line, signature);
        layout->merged(e + 2, e + 2, 18, 43, text(QStringLiteral("strSuperior")) + line, signature);
        layout->ruleRow(e + 5, 46);
        layout->closingLine(e + 6, text(QStringLiteral("strPrinted")), 12, 43);
        layout->finish(text(QStringLiteral("strPager")));
    }
};

} // namespace

// Writes what the last load() left and changes nothing in the sheet, so one load can be written to
// several files. Returns false when the sheet cannot be added or the file cannot be saved.
bool AttenSheet::writeWorkbook(const QString &fileName, bool useXlsx, QString *error) const
{
    return AttenSheetWriter(*this).write(fileName, useXlsx, error);
}
