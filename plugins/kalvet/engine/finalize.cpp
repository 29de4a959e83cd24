#include "engine/kalvet.h"
#include "engine/personcalccontext.h"

#include <QLocale>

namespace {

int reviewTest(const PersonCalcContext &ctx, const AttenRecord &R, qint64 dayLength, qint64 diff)
{
    const GroupRecord &g = ctx.group;
    const bool working = !R.freeDay;
    qint64 T = 0;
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
    if (g.checkUnrecog != 0 && R.unrecognisedTime > g.checkUnrecog)
        return 1;
    if (g.checkLess != 0 && diff < -qint64(g.checkLess))
        return 1;
    if (g.checkGreat != 0 && diff > g.checkGreat)
        return 1;
    if (working)
        return 0;
    if (R.weekendTime != T && !(R.flags & AttenHasPlan))
        return 1;
    if (T != 0)
        return 0;
    if (R.entrySet && R.leave == 0)
        return 1;
    if (!R.entrySet && R.leave != 0)
        return 1;
    return (R.entry != 0 && R.leave != 0 && R.entry > R.leave) ? 1 : 0;
}

bool inPeriod(qint64 day, quint32 begin, qint64 end)
{
    const qint64 from = tsDayStart(begin);
    if (day < from)
        return false;
    if (end <= 0 || end < qint64(begin))
        return true;
    return day <= tsDayStart(end);
}

} // namespace

void Kalvet::finalizeAttenRecord(PersonCalcContext &ctx, AttenRecord &R, const PlanRecord &plan, qint32 startSaldo)
{
    const GroupRecord &g = ctx.group;
    static const AttenRecord none;
    const auto storedIt = ctx.storedAttenRecords.constFind(R.date);
    const AttenRecord &stored = storedIt != ctx.storedAttenRecords.constEnd() ? *storedIt : none;
    const quint8 mo = R.manOvertime;
    const qint64 day = R.date;
    const quint32 todayMonth = tsToMonthNumber(ctx.todayMidnight());
    const quint32 recordMonth = tsToMonthNumber(day);
    const qint64 editedP = (mo & 0x02) ? R.saldo_p : 0;
    const qint64 editedC = (mo & 0x04) ? R.saldo_c : 0;
    const qint64 editedW = (mo & 0x08) ? R.wta : 0;

    // 1. Uncovered fund.
    qint64 uncovered;
    if (g.refFund && g.refFundAllDay)
        uncovered = (R.saldoTime == g.refFundValue && R.work == 0) ? 0 : qint64(plan.fond) - R.saldoTime;
    else
        uncovered = qint64(plan.fond) - R.saldoTime;
    uncovered = qMax<qint64>(0, uncovered);

    // 2. Holiday in an irregular group.
    bool H = false;
    if (g.irregularTime && R.hid != 0)
        H = ctx.holidays.value(R.date).freeDay;

    // 3, 4.
    R.fond = (R.freeDay && !H) ? 0 : plan.fond;
    const qint64 fixedBegin = plan.fixed_entry;
    const qint64 fixedEnd = qint64(plan.fixed_leave) + (plan.fixed_leave < plan.fixed_entry ? 86400 : 0);

    // 5.
    qint64 work = R.work;
    qint64 diff = R.freeDay ? work : work - uncovered;

    // 6.
    qint64 saldo = (mo & 0x01) ? stored.saldo : startSaldo;
    const qint64 A = editedW;
    const QDate date = dateOf(day);
    const bool lastDay = g.wta && g.wta_limit != 0 && R.dom == date.daysInMonth();

    // 7. Negative day covered by a hand-edited account.
    bool settled7 = false;
    if (g.wta && diff < 0 && (mo & 0x08) && R.wta < 0 && !H) {
        ctx.wtaTotal += lastDay ? qint32(A) : stored.wta;
        if (todayMonth >= recordMonth)
            ctx.person.wta += stored.wta;
        diff = qMin<qint64>(0, diff - R.wta);
        if (!(mo & 0x01))
            saldo -= editedP + editedC;
        settled7 = true;
    }

    // 8. Rounding of work.
    if (g.round_work != 0) {
        const qint64 rounded = ctx.roundDownToWorkStep(quint32(qMax<qint64>(0, work)));
        const bool wasZero = diff == 0;
        diff += rounded - work;
        if (R.saldoTime != 0 && wasZero)
            diff = 0;
        work = rounded;
    }

    // 9. Daily annulment.
    if (diff > 0 && g.annulDaily && !(R.flags & AttenManualAdrAsWork)) {
        work -= diff;
        diff = 0;
    }

    // 10. Cap and dismissal of overtime.
    bool settled10 = false;
    bool mayMove = true;
    if (!(R.flags & AttenManualAdrAsWork)) {
        const qint64 before = diff;
        const qint64 capped = g.disOverGreat != 0 ? qMin<qint64>(diff, g.disOverGreat) : diff;
        if (!g.disOverLessType) {
            if (diff > 0)
                diff = diff < g.disOverLess ? 0 : capped;
        } else if (!g.disOverLessInterval) {
            if (diff > 0)
                diff = diff < g.disOverLess ? 0 : capped - g.disOverLess;
        } else {
            const qint32 key = PersonCalcContext::weekKey(date);
            ctx.weekOvertime[key] += qint32(capped - editedP - editedC - A);
            const qint64 week = ctx.weekOvertime.value(key);
            if (R.dow == 7 && week >= 0) {
                if (!(mo & 0x01))
                    saldo += diff;
                const qint64 limit = g.disOverLess;
                if (week > limit) {
                    if (!g.disOverLessRest || (mo & 0x02)) {
                        if (!(mo & 0x04)) {
                            diff -= editedP;
                            R.saldo_c = qint32(limit);
                            if (!(mo & 0x01))
                                saldo -= limit + editedP;
                            if (!(mo & 0x02))
                                R.saldo_p = 0;
                            if (!(mo & 0x08))
                                R.wta = 0;
                        }
                    } else {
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
                settled10 = true;
            } else {
                diff = capped;
                mayMove = lastDay;
            }
        }
        work += diff - before;
    }

    // 11. Rest of annual leave.
    if (R.vacationAdjusted && (g.annual_rest == 0 || (g.annual_rest == 1 && diff < 0))) {
        work -= diff;
        diff = 0;
    }
    if (H) {
        R.freeDay = true;
        if (diff < 0)
            diff = 0;
    } else if (R.freeDay) {
        R.fond = 0;
    }
    R.work = quint32(qMax<qint64>(0, work));

    // 12. Balance and working-time account.
    R.diff = qint32(diff);
    qint64 D = diff;
    if (mo != 0 && !settled7)
        D -= editedP + editedC + editedW;
    qint64 N = settled10 ? saldo : saldo + D;
    if (g.wta) {
        if (N > 0 && mayMove) {
            if (!(mo & 0x08))
                R.wta = qint32(N);
            R.acWta = R.wta - qint32(A);
            ctx.wtaTotal += R.wta;
            if (recordMonth <= todayMonth)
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
            if (recordMonth <= todayMonth)
                ctx.person.wta -= qint32(E);
        }
    } else if (!(mo & 0x08)) {
        // Without the account a move calculated before (in another group, or with the account
        // on) is not the day's: only a value entered by hand stays.
        R.wta = 0;
        R.acWta = 0;
    }
    R.saldo = (mo & 0x01) ? qint32(saldo) : qint32(N);

    // 13. Review state.
    const qint64 dayLength = dayLengthOf(day);
    if (day > qint64(ctx.todayMidnight())) {
        R.ok = 1;
    } else {
        const bool evaluated = R.freeDay || (R.leave != 0 && R.leave > R.entry)
            || (qint64(R.total) < dayLength && qint64(R.total) >= uncovered)
            || qint64(R.total) >= fixedEnd - fixedBegin || (R.total == 0 && R.wta < 0)
            || (R.total != 0 && (R.hasData || (R.wta < 0 && qint64(R.wta) + R.work == R.diff))) || H;
        if (evaluated)
            R.ok = reviewTest(ctx, R, dayLength, diff) ? 2 : 1;
        else
            R.ok = 0;
    }

    // 14. Registry state.
    const PersonRecord &p = ctx.person;
    if (p.rsBegin != 0 && inPeriod(day, p.rsBegin, p.rsEnd)) {
        if (R.work != 0)
            R.ok = 2;
        R.inters = p.rsText + QStringLiteral("   ");
        R.ok |= 0x20;
    }

    // 15. Contract.
    if ((p.begin != 0 && day < tsDayStart(p.begin)) || (p.end != 0 && day > tsDayStart(p.end)))
        R.ok |= 0x40;

    // 16. Raw times.
    if (R.rawEntry == 0 && R.entrySet)
        R.rawEntry = R.entry;
    if (R.leave != 0 && R.rawLeave < R.leave)
        R.rawLeave = R.leave;

    // 17. Expected fund.
    if (R.fond == 0) {
        if ((R.flags & AttenHasPlan) && R.shift != 0)
            R.shift = 0;
        if (R.expFund == 0) {
            quint32 fund = plan.fond;
            if (fund == 0)
                fund = ctx.dayShifts.value(R.date).fond;
            if (fund == 0 && g.refFund)
                fund = quint32(qMax(0, g.refFundValue));
            R.expFund = fund;
            if (fund == 0)
                qWarning("Kalvet:finalizeAttenRecord(uid: %u, day: %s) - expFund is ZERO (unknown daily fund)!", R.uid,
                         qPrintable(QLocale::system().toString(date, QLocale::ShortFormat)));
        }
    }

    // 18. Meal vouchers.
    R.vouchers = 0;
    if (!(ctx.isFreeDayByMask(R.dow, true) && g.DVOW)) {
        if (g.vouchers != 0 && g.voucher_val != 0 && R.voucherTime >= qint32(g.voucher_val))
            R.vouchers = g.vouchers;
        if (g.vouchers2 != 0 && g.voucher2_val != 0 && R.voucherTime >= qint32(g.voucher2_val))
            R.vouchers += g.vouchers2;
    }

    // 19. Checked.
    R.checked = false;
    if (R.ok & 0x02)
        ctx.keepCheckedIfUnchanged(R);
}
