/*
 * Closes one day record once its times are summed: it turns the work into an overtime difference,
 * splits that between saldo, pay-out fields and the working-time account, and then sets the review
 * state, expected fund and vouchers. finalizeAttenRecord fills a DayClose and passes it through
 * the steps in a fixed order; work, diff and saldo in it are changed by one step and read by the
 * next. Running totals in the context (wtaTotal, weekOvertime, person.wta) carry over from day to
 * day, so the result of a day depends on the days finished before it.
 */
#include "engine/kalvet.h"
#include "engine/personcalccontext.h"

#include <QLocale>

namespace {

// Returns non-zero when the day needs review; the first rule that matches decides. A checked value
// already on the record ends the test before any limit is compared.
int reviewTest(const PersonCalcContext &ctx, const AttenRecord &R, qint64 dayLength, qint64 diff)
{
    const GroupRecord &g = ctx.group;
    const bool working = !R.freeDay;
    qint64 T = 0;
    // A free day with no total, night or carried flag skips the order and length tests, and T
    // stays 0 for the comparisons below.
    if (working || R.total || R.night || (R.flags & AttenCarriedFromPrevious)) {
        if (R.checked)
            return R.checked;
        if (R.leave < R.entry)
            return 1;
        if (qint64(R.total) > dayLength)
            return 1;
        T = R.total;
    } else if (R.checked) {
        return R.checked;
    }
    // A limit of 0 switches its check off, and reaching a limit exactly still passes: with
    // checkLess 1800, a diff of -1800 is accepted and -1801 is flagged.
    if (g.checkUnrecog != 0 && R.unrecognisedTime > g.checkUnrecog)
        return 1;
    if (g.checkLess != 0 && diff < -qint64(g.checkLess))
        return 1;
    if (g.checkGreat != 0 && diff > g.checkGreat)
        return 1;
    if (working)
        return 0;
    // On a free day without a plan the weekend time must equal the total. If the first block was
    // skipped, T is 0, so any weekend time is flagged.
    if (R.weekendTime != T && !(R.flags & AttenHasPlan))
        return 1;
    if (T != 0)
        return 0;
    // What remains is a free day with no total: an entry without a leave, a leave without an
    // entry, or an entry after the leave asks for review.
    if (R.entrySet && R.leave == 0)
        return 1;
    if (!R.entrySet && R.leave != 0)
        return 1;
    return (R.entry != 0 && R.leave != 0 && R.entry > R.leave) ? 1 : 0;
}

// Compares whole days, so the days of both begin and end belong to the period.
bool inPeriod(qint64 day, quint32 begin, qint64 end)
{
    const qint64 from = tsDayStart(begin);
    if (day < from)
        return false;
    // An end of 0, or one before the begin, means a period that is still open.
    if (end <= 0 || end < qint64(begin))
        return true;
    return day <= tsDayStart(end);
}

// What the steps of finishing one day record hand on to each other.
struct DayClose {
    PersonCalcContext &ctx;
    AttenRecord &R;
    const PlanRecord &plan;
    const GroupRecord &g;
    const AttenRecord &stored;
    const quint8 mo;
    const qint64 day;
    const QDate date;
    const quint32 todayMonth;
    const quint32 recordMonth;
    // The amounts entered by hand are copied before the steps overwrite the record. Each is 0
    // unless its bit in mo is set: 0x02 for saldo_p, 0x04 for saldo_c, 0x08 for wta. Bit 0x01
    // marks the saldo itself.
    const qint64 editedP;
    const qint64 editedC;
    const qint64 editedW;
    qint64 uncovered = 0;
    bool H = false;
    qint64 fixedBegin = 0;
    qint64 fixedEnd = 0;
    qint64 work = 0;
    qint64 diff = 0;
    qint64 saldo = 0;
    qint64 A = 0;
    bool lastDay = false;
    // Set when the account has covered a negative day; balanceAndAccount then neither subtracts
    // the edited amounts nor adds wta to the total a second time.
    bool settled7 = false;
    // Set when the Sunday settlement has already put the difference into saldo, so
    // balanceAndAccount must not add it again.
    bool settled10 = false;
    // False on days that only collect weekly overtime; a positive balance is then kept off the
    // account.
    bool mayMove = true;
};

// Gives an empty static record when nothing is stored for the day, so the reference is valid
// either way. DayClose holds on to it, so the stored records must not change while the day is
// being closed.
const AttenRecord &storedRecord(const PersonCalcContext &ctx, qint64 day)
{
    static const AttenRecord none;
    const auto storedIt = ctx.storedAttenRecords.constFind(day);
    return storedIt != ctx.storedAttenRecords.constEnd() ? *storedIt : none;
}

// Uncovered fund.
qint64 uncoveredFund(const DayClose &d)
{
    const GroupRecord &g = d.g;
    qint64 uncovered;
    // With an all-day reference fund, a saldoTime of exactly refFundValue on a day without work
    // covers the whole day, even if the plan's fund is larger. Otherwise the rest of the fund is
    // open: 28800 planned less 7200 leaves 21600.
    if (g.refFund && g.refFundAllDay)
        uncovered = (d.R.saldoTime == g.refFundValue && d.R.work == 0) ? 0 : qint64(d.plan.fond) - d.R.saldoTime;
    else
        uncovered = qint64(d.plan.fond) - d.R.saldoTime;
    return qMax<qint64>(0, uncovered);
}

// Holiday in an irregular group.
bool holidayInIrregularGroup(const DayClose &d)
{
    if (d.g.irregularTime && d.R.hid != 0)
        return d.ctx.holidays.value(d.R.date).freeDay;
    return false;
}

// Negative day covered by a hand-edited account.
void coverNegativeDayByAccount(DayClose &d)
{
    const GroupRecord &g = d.g;
    AttenRecord &R = d.R;
    const quint8 mo = d.mo;
    if (!(g.wta && d.diff < 0 && (mo & 0x08) && R.wta < 0 && !d.H))
        return;
    d.ctx.wtaTotal += d.lastDay ? qint32(d.A) : d.stored.wta;
    if (d.todayMonth >= d.recordMonth)
        d.ctx.person.wta += d.stored.wta;
    // wta is negative here, so subtracting it lifts the difference, but never above 0: -3600 with
    // a wta of -1800 leaves -1800, and with -7200 it leaves 0.
    d.diff = qMin<qint64>(0, d.diff - R.wta);
    if (!(mo & 0x01))
        d.saldo -= d.editedP + d.editedC;
    d.settled7 = true;
}

// Rounding of work.
void roundWork(DayClose &d)
{
    if (d.g.round_work == 0)
        return;
    const qint64 rounded = d.ctx.roundDownToWorkStep(quint32(qMax<qint64>(0, d.work)));
    // Must be read before diff changes: a day that was exactly balanced and has saldoTime stays
    // balanced, although rounding takes something off its work.
    const bool wasZero = d.diff == 0;
    // The difference moves by as much as the work. Work of 29000 rounded to 28800 turns a diff of
    // 500 into 300.
    d.diff += rounded - d.work;
    if (d.R.saldoTime != 0 && wasZero)
        d.diff = 0;
    d.work = rounded;
}

// Daily annulment.
void annulDaily(DayClose &d)
{
    if (d.diff > 0 && d.g.annulDaily && !(d.R.flags & AttenManualAdrAsWork)) {
        d.work -= d.diff;
        d.diff = 0;
    }
}

// The weekly dismissal of overtime, settled on Sundays.
void dismissWeeklyOvertime(DayClose &d, qint64 capped)
{
    const GroupRecord &g = d.g;
    AttenRecord &R = d.R;
    const quint8 mo = d.mo;
    qint64 &diff = d.diff;
    qint64 &saldo = d.saldo;
    const qint32 key = PersonCalcContext::weekKey(d.date);
    // Each day adds its capped difference, less what was already moved by hand, to the total of
    // its week; the Sunday test below therefore includes Sunday itself.
    d.ctx.weekOvertime[key] += qint32(capped - d.editedP - d.editedC - d.A);
    const qint64 week = d.ctx.weekOvertime.value(key);
    if (R.dow == 7 && week >= 0) {
        // Added here because settled10 makes balanceAndAccount start from saldo alone.
        if (!(mo & 0x01))
            saldo += diff;
        const qint64 limit = g.disOverLess;
        if (week > limit) {
            if (!g.disOverLessRest || (mo & 0x02)) {
                if (!(mo & 0x04)) {
                    diff -= d.editedP;
                    R.saldo_c = qint32(limit);
                    if (!(mo & 0x01))
                        saldo -= limit + d.editedP;
                    if (!(mo & 0x02))
                        R.saldo_p = 0;
                    if (!(mo & 0x08))
                        R.wta = 0;
                }
            } else {
                // The part above the limit goes to saldo_p and the limit itself to saldo_c. With a
                // week of 36000 and a limit of 28800, saldo_p gets 7200, saldo_c gets 28800 and
                // saldo drops by the full 36000. Fields entered by hand are left alone.
                R.saldo_p = qint32(week - limit);
                if (!(mo & 0x04)) {
                    R.saldo_c = qint32(limit);
                    if (!(mo & 0x01))
                        saldo -= week;
                }
                if (!(mo & 0x08))
                    R.wta = 0;
                diff = capped;
            }
            // If the settlement pushed saldo below zero, the shortfall is taken back from saldo_c:
            // a saldo of -600 and a saldo_c of 3600 become 0 and 3000.
            if (saldo < 0 && !(mo & 0x04) && -saldo < R.saldo_c) {
                R.saldo_c += qint32(saldo);
                if (!(mo & 0x01))
                    saldo = 0;
            }
        } else if (!(mo & 0x01) && !(mo & 0x04)) {
            diff -= week;
            R.saldo_c = qint32(week);
            saldo = 0;
        }
        d.settled10 = true;
    } else {
        diff = capped;
        // Before Sunday, or with a negative week, overtime only collects; the last day of a
        // limited account is the exception, as the account is closed then.
        d.mayMove = d.lastDay;
    }
}

// Cap and dismissal of overtime.
void capOvertime(DayClose &d)
{
    const GroupRecord &g = d.g;
    if (d.R.flags & AttenManualAdrAsWork)
        return;
    qint64 &diff = d.diff;
    const qint64 before = diff;
    // A disOverGreat of 0 means no cap.
    const qint64 capped = g.disOverGreat != 0 ? qMin<qint64>(diff, g.disOverGreat) : diff;
    if (!g.disOverLessType) {
        // Here disOverLess is a threshold: with 1800, a diff of 1200 is dropped and one of 2400
        // counts in full. In the next branch it is a deduction, and 2400 leaves 600.
        if (diff > 0)
            diff = diff < g.disOverLess ? 0 : capped;
    } else if (!g.disOverLessInterval) {
        if (diff > 0)
            diff = diff < g.disOverLess ? 0 : capped - g.disOverLess;
    } else {
        dismissWeeklyOvertime(d, capped);
    }
    // Work follows the change in diff, so dismissed overtime disappears from both.
    d.work += diff - before;
}

// Rest of annual leave, then the holiday and free day settle the day's fund and work.
void restOfAnnualLeave(DayClose &d)
{
    const GroupRecord &g = d.g;
    AttenRecord &R = d.R;
    if (R.vacationAdjusted && (g.annual_rest == 0 || (g.annual_rest == 1 && d.diff < 0))) {
        d.work -= d.diff;
        d.diff = 0;
    }
    if (d.H) {
        // Set only now, after the difference was measured against the fund; the review and voucher
        // steps come later, and the review sees the holiday as a free day.
        R.freeDay = true;
        if (d.diff < 0)
            d.diff = 0;
    } else if (R.freeDay) {
        R.fond = 0;
    }
    R.work = quint32(qMax<qint64>(0, d.work));
}

// Balance and working-time account.
void balanceAndAccount(DayClose &d)
{
    PersonCalcContext &ctx = d.ctx;
    const GroupRecord &g = d.g;
    AttenRecord &R = d.R;
    const quint8 mo = d.mo;
    const qint64 A = d.A;
    const bool lastDay = d.lastDay;
    const bool settled7 = d.settled7;
    const bool settled10 = d.settled10;
    R.diff = qint32(d.diff);
    qint64 D = d.diff;
    if (mo != 0 && !settled7)
        D -= d.editedP + d.editedC + d.editedW;
    // The Sunday settlement has already counted the day's difference in saldo.
    qint64 N = settled10 ? d.saldo : d.saldo + D;
    if (g.wta) {
        if (N > 0 && d.mayMove) {
            if (!(mo & 0x08))
                R.wta = qint32(N);
            R.acWta = R.wta - qint32(A);
            ctx.wtaTotal += R.wta;
            if (d.recordMonth <= d.todayMonth)
                ctx.person.wta += R.wta;
            N = (!lastDay && !settled7 && !settled10) ? -A : 0;
        } else {
            if (!(mo & 0x08))
                R.wta = 0;
            if (!settled7)
                ctx.wtaTotal += R.wta;
            if (!lastDay && !settled7 && !settled10)
                N -= A;
        }
        // On the last day of the month whatever exceeds the limit leaves the account again. A
        // total of 40 hours with a limit of 30 gives an E of 10 hours, which goes to saldo_c when
        // wta_limitAct is 1, to saldo_p when it is 2, and otherwise stays in the saldo.
        if (lastDay && ctx.wtaTotal > g.wta_limit) {
            const qint64 E = qint64(ctx.wtaTotal) - g.wta_limit;
            N += E + (settled10 ? D : 0);
            if (!(mo & 0x08))
                R.wta -= qint32(E);
            R.acWta = R.wta - qint32(A);
            if (!(mo & 0x02))
                R.saldo_p = 0;
            if (!(mo & 0x04))
                R.saldo_c = 0;
            if (g.wta_limitAct == 1 && N > 0 && !(mo & 0x04)) {
                R.saldo_c = qint32(N);
                N = 0;
            } else if (g.wta_limitAct == 2 && N > 0 && !(mo & 0x02)) {
                R.saldo_p = qint32(N);
                N = 0;
            }
            ctx.wtaTotal -= qint32(E);
            if (d.recordMonth <= d.todayMonth)
                ctx.person.wta -= qint32(E);
        }
    } else if (!(mo & 0x08)) {
        // Without the account a move calculated before (in another group, or with the account
        // on) is not the day's: only a value entered by hand stays.
        R.wta = 0;
        R.acWta = 0;
    }
    // With bit 0x01 set, the steps before leave saldo untouched, so the stored value is written
    // back unchanged.
    R.saldo = (mo & 0x01) ? qint32(d.saldo) : qint32(N);
}

// Review state.
void setReviewState(DayClose &d)
{
    AttenRecord &R = d.R;
    const qint64 dayLength = dayLengthOf(d.day);
    // Future days are not tested.
    if (d.day > qint64(d.ctx.todayMidnight())) {
        R.ok = 1;
        return;
    }
    const bool evaluated = R.freeDay || (R.leave != 0 && R.leave > R.entry)
        || (qint64(R.total) < dayLength && qint64(R.total) >= d.uncovered)
        || qint64(R.total) >= d.fixedEnd - d.fixedBegin || (R.total == 0 && R.wta < 0)
        || (R.total != 0 && (R.hasData || (R.wta < 0 && qint64(R.wta) + R.work == R.diff))) || d.H;
    if (evaluated)
        R.ok = reviewTest(d.ctx, R, dayLength, d.diff) ? 2 : 1;
    else
        R.ok = 0;
}

// Registry state.
void markRegistryState(const PersonRecord &p, AttenRecord &R, qint64 day)
{
    if (p.rsBegin != 0 && inPeriod(day, p.rsBegin, p.rsEnd)) {
        // This replaces the state found by the review, since work during a registry period always
        // needs a look; 0x20 is then added on top.
        if (R.work != 0)
            R.ok = 2;
        R.inters = p.rsText + QStringLiteral("   ");
        R.ok |= 0x20;
    }
}

// Contract.
void markOutsideContract(const PersonRecord &p, AttenRecord &R, qint64 day)
{
    if ((p.begin != 0 && day < tsDayStart(p.begin)) || (p.end != 0 && day > tsDayStart(p.end)))
        R.ok |= 0x40;
}

// Raw times.
void keepRawTimes(AttenRecord &R)
{
    if (R.rawEntry == 0 && R.entrySet)
        R.rawEntry = R.entry;
    if (R.leave != 0 && R.rawLeave < R.leave)
        R.rawLeave = R.leave;
}

// Expected fund.
void setExpectedFund(DayClose &d)
{
    AttenRecord &R = d.R;
    if (R.fond != 0)
        return;
    if ((R.flags & AttenHasPlan) && R.shift != 0)
        R.shift = 0;
    if (R.expFund == 0) {
        quint32 fund = d.plan.fond;
        // The first non-zero source wins: the plan, the day's shift, then the group's reference
        // fund, with a negative value read as 0.
        if (fund == 0)
            fund = d.ctx.dayShifts.value(R.date).fond;
        if (fund == 0 && d.g.refFund)
            fund = quint32(qMax(0, d.g.refFundValue));
        R.expFund = fund;
        if (fund == 0)
            qWarning("Kalvet:finalizeAttenRecord(uid: %u, day: %s) - expFund is ZERO (unknown daily fund)!", R.uid,
                     qPrintable(QLocale::system().toString(d.date, QLocale::ShortFormat)));
    }
}

// Meal vouchers.
void countMealVouchers(const PersonCalcContext &ctx, const GroupRecord &g, AttenRecord &R)
{
    // Cleared first because the second threshold adds to the first: voucherTime past both limits
    // earns vouchers plus vouchers2.
    R.vouchers = 0;
    if (!(ctx.isFreeDayByMask(R.dow, true) && g.DVOW)) {
        if (g.vouchers != 0 && g.voucher_val != 0 && R.voucherTime >= qint32(g.voucher_val))
            R.vouchers = g.vouchers;
        if (g.vouchers2 != 0 && g.voucher2_val != 0 && R.voucherTime >= qint32(g.voucher2_val))
            R.vouchers += g.vouchers2;
    }
}

} // namespace

void Kalvet::finalizeAttenRecord(PersonCalcContext &ctx, AttenRecord &R, const PlanRecord &plan, qint32 startSaldo)
{
    const quint8 mo = R.manOvertime;
    const qint64 day = R.date;
    DayClose d{ctx,
               R,
               plan,
               ctx.group,
               storedRecord(ctx, R.date),
               mo,
               day,
               dateOf(day),
               tsToMonthNumber(ctx.todayMidnight()),
               tsToMonthNumber(day),
               (mo & 0x02) ? R.saldo_p : 0,
               (mo & 0x04) ? R.saldo_c : 0,
               (mo & 0x08) ? R.wta : 0};
    const GroupRecord &g = d.g;

    d.uncovered = uncoveredFund(d);
    d.H = holidayInIrregularGroup(d);
    // Fund and plan window.
    R.fond = (R.freeDay && !d.H) ? 0 : plan.fond;
    d.fixedBegin = plan.fixed_entry;
    // A plan that ends past midnight gets a day added: 79200 to 21600 becomes 79200 to 108000, a
    // window of 28800.
    d.fixedEnd = qint64(plan.fixed_leave) + (plan.fixed_leave < plan.fixed_entry ? 86400 : 0);
    // Raw difference.
    d.work = R.work;
    d.diff = R.freeDay ? d.work : d.work - d.uncovered;
    // Starting values.
    d.saldo = (mo & 0x01) ? d.stored.saldo : startSaldo;
    d.A = d.editedW;
    d.lastDay = g.wta && g.wta_limit != 0 && R.dom == d.date.daysInMonth();

    // The order matters: rounding comes before the overtime limits, the limits before the balance,
    // and the review state needs the final work, diff and wta.
    coverNegativeDayByAccount(d);
    roundWork(d);
    annulDaily(d);
    capOvertime(d);
    restOfAnnualLeave(d);
    balanceAndAccount(d);
    setReviewState(d);
    markRegistryState(ctx.person, R, day);
    markOutsideContract(ctx.person, R, day);
    keepRawTimes(R);
    setExpectedFund(d);
    countMealVouchers(ctx, g, R);

    // Checked.
    R.checked = false;
    // The mark is cleared only after reviewTest has read it. Testing the bit rather than the value
    // also catches states with 0x20 or 0x40 added.
    if (R.ok & 0x02)
        ctx.keepCheckedIfUnchanged(R);
}
