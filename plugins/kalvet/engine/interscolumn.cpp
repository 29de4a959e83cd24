#include "engine/kalvet.h"
#include "engine/personcalccontext.h"
#include "engine/timetexts.h"

#include <QDebug>
#include <exception>

namespace {

QString pseudoSymbol(quint32 iid)
{
    switch (iid) {
    case InterUnrecognised:
        return QStringLiteral("!");
    case InterRounding:
        return QStringLiteral("~");
    case InterPenalty:
        return QStringLiteral("!!");
    case InterAdjustment:
        return QStringLiteral("->");
    default:
        return QStringLiteral("?");
    }
}

struct DayWalk {
    PersonCalcContext &ctx;
    ADRSumDataMap sums;
    bool manualMark = false;

    void appendColumnText(QString &text, bool manualFlag) const
    {
        if (manualFlag)
            text += QLatin1String("M ");
        for (auto it = sums.constBegin(); it != sums.constEnd(); ++it) {
            if (it.key() == ctx.workIid)
                continue;
            const auto attr = ctx.interruptAttributes.constFind(it.key());
            const QString name = attr != ctx.interruptAttributes.constEnd() ? attr->shortcut : pseudoSymbol(it.key());
            QString time;
            if (ctx.settings.viewBreakInterval && it.key() == ctx.lunchIid) {
                time = KalvetTime::secsToTimeString(it->startInDay, 2, false) + QLatin1String(" - ")
                    + KalvetTime::secsToTimeString(it->startInDay + it->total, 2, false);
            } else {
                time = KalvetTime::secsToTimeString(it->total, 2, false);
            }
            if (it->count < 2) {
                text += QLatin1Char('[');
                text += name;
                text += QLatin1Char(' ');
                text += time;
                text += QLatin1String("] ");
            } else {
                text += QStringLiteral("[%1 %2-%3x] ").arg(name, time).arg(it->count);
            }
        }
    }

    void close(qint64 day, bool last)
    {
        const auto found = ctx.attenRecords.find(quint32(day));
        if (found != ctx.attenRecords.end()) {
            AttenRecord &R = *found;
            const bool manualFlag = manualMark || (R.flags & AttenManualEntrance);
            if (!sums.isEmpty())
                appendColumnText(R.inters, manualFlag);
            else if (manualMark || (last && manualFlag))
                R.inters += QStringLiteral("M");
            bool hasFund = false;
            for (quint16 iid : qAsConst(ctx.fundIids))
                hasFund = hasFund || sums.contains(iid);
            if (hasFund && !R.lock && !R.man) {
                const GroupRecord &g = ctx.group;
                quint32 dayFund;
                if (sums.size() == 1 && ctx.attributes(sums.firstKey()).durat == 2)
                    dayFund = R.fond;
                else if (g.refFund && (g.refFundAllDay || g.holidayIncrease))
                    dayFund = quint32(qMax(0, g.refFundValue));
                else
                    dayFund = R.fond;
                if (dayFund == 0) {
                    dayFund = g.shiftRecords.value(shiftKey(ctx.dayShifts.value(quint32(day)).shift,
                                                            dateOf(day).dayOfWeek())).fond;
                }
                auto *move = new FundMoveDay;
                move->day = day;
                move->dayFund = dayFund;
                move->dayDiff = R.diff;
                move->sums = sums;
                ctx.fundMoveDays.append(move);
            }
        }
        sums.clear();
        manualMark = false;
    }
};

} // namespace

void Kalvet::calculateIntersColumn(PersonCalcContext &ctx)
{
    try {
        // Merge calculated and manual records by start; a manual record replaces a calculated
        // one, and a display-only record never displaces a real one.
        QMap<quint32, AttenDataRecord *> merged;
        QList<AttenDataRecord *> discarded;
        const auto put = [&](AttenDataRecord *adr) {
            const auto existing = merged.constFind(adr->from);
            if (existing != merged.constEnd()) {
                if ((adr->flags & AdrDisplayOnly) && !((*existing)->flags & AdrDisplayOnly)) {
                    discarded << adr;
                    return;
                }
                discarded << *existing;
            }
            merged.insert(adr->from, adr);
        };
        for (AttenDataRecord *adr : qAsConst(ctx.adrList)) {
            if (adr->duration != 0)
                put(adr);
            else
                discarded << adr;
        }
        for (const AttenDataRecord *manual : qAsConst(ctx.manualAdrs))
            if (manual->duration != 0)
                put(new AttenDataRecord(*manual));

        const AttenDataRecord *previous = nullptr;
        for (AttenDataRecord *adr : qAsConst(merged)) {
            if (adr->flags & AdrDisplayOnly)
                continue;
            if (previous && PersonCalcContext::adrsOverlap(*adr, *previous))
                adr->flags |= AdrOverlap;
            previous = adr;
        }

        ctx.adrList.clear();
        qDeleteAll(discarded);

        DayWalk walk{ctx, {}, false};
        qint64 openDay = merged.isEmpty() ? -1 : tsDayStart(merged.first()->from);
        bool openMissing = false;
        for (AttenDataRecord *adr : qAsConst(merged)) {
            const qint64 day = tsDayStart(adr->from);
            ctx.adrList.append(adr);
            if (adr->del || adr->duration < 1)
                continue;
            if (adr->flags & AdrOverlap) {
                const auto rec = ctx.attenRecords.find(quint32(day));
                if (rec != ctx.attenRecords.end()) {
                    rec->flags |= AttenOverlap;
                    if (rec->ok == 1) {
                        rec->ok = 2;
                        ctx.keepCheckedIfUnchanged(*rec);
                    }
                }
            }
            if (ctx.settings.hidePseudoInters && adr->iid >= 1000)
                continue;
            if (day != openDay) {
                walk.close(openDay, false);
                openDay = day;
                openMissing = !ctx.attenRecords.contains(quint32(openDay));
            } else if (openDay >= 0 && walk.sums.isEmpty()) {
                openMissing = !ctx.attenRecords.contains(quint32(openDay));
            }
            if (openMissing) {
                qWarning() << "context->attenRecords NOT contains lastMN:" << openDay;
                continue;
            }
            ADRSumData &s = walk.sums[quint16(adr->iid)];
            if (ctx.settings.useInterColumnCount)
                ++s.count;
            s.total += adr->duration;
            if (adr->man)
                walk.manualMark = true;
            if (ctx.settings.viewBreakInterval && adr->iid == ctx.lunchIid)
                s.startInDay = qint32(qint64(adr->from) - day);
        }
        if (openDay >= 0)
            walk.close(openDay, true);
    } catch (const std::exception &) {
        qCritical("Kalvet: Exception while calculateIntersColumn()!");
    } catch (...) {
        qCritical("Kalvet: Exception while calculateIntersColumn()!");
    }
}
