/*
 * Builds the text column of interruptions for each day and collects the days whose fund-related
 * interruptions are to be reported. Calculated and manual records are merged into one list ordered
 * by start, which replaces ctx.adrList; overlaps are marked in it. The records are then summed
 * into one DayWalk per day, and closing a walk writes the text and, where needed, a FundMoveDay.
 * Closing has to wait until every record is counted, because a record can be booked on an earlier
 * day than the one it starts on.
 */
#include "engine/kalvet.h"
#include "engine/personcalccontext.h"
#include "engine/timetexts.h"

#include <QDebug>
#include <QVarLengthArray>

#include <algorithm>
#include <exception>
#include <map>

namespace {

// Stands in for the shortcut of an interruption that has no entry in interruptAttributes.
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
    // The day's sums by interruption, in interruption order (a few a day).
    QVarLengthArray<std::pair<quint16, ADRSumData>, 8> sums;
    bool manualMark = false;

    // Finds or inserts the sum while keeping the list sorted by iid, which also fixes the order of
    // the text. The reference holds only until the next call, as an insert may move the elements.
    ADRSumData &sumOf(quint16 iid)
    {
        auto it = std::lower_bound(sums.begin(), sums.end(), iid,
                                   [](const std::pair<quint16, ADRSumData> &s, quint16 key) { return s.first < key; });
        if (it == sums.end() || it->first != iid)
            it = sums.insert(it, {iid, ADRSumData()});
        return it->second;
    }

    // Unlike sumOf, this does not create an entry, so asking about a fund interruption leaves the
    // text and the list unchanged.
    bool hasSum(quint16 iid) const
    {
        return std::any_of(sums.cbegin(), sums.cend(), [iid](const auto &s) { return s.first == iid; });
    }

    void appendColumnText(QString &text, bool manualFlag) const
    {
        // Built in a local buffer and appended once.
        QVarLengthArray<char16_t, 160> chars;
        const auto add = [&chars](QLatin1String latin) {
            // The step through uchar keeps characters above 127 from being sign-extended into
            // wrong code units.
            for (const char c : latin)
                chars.append(char16_t(uchar(c)));
        };
        const auto addText = [&chars](const QString &s) {
            chars.append(reinterpret_cast<const char16_t *>(s.constData()), s.size());
        };
        const auto addTime = [&add](qint32 secs) {
            char buffer[32];
            add(KalvetTime::timeText(buffer, secs, 2, false));
        };
        if (manualFlag)
            add(QLatin1String("M "));
        for (const auto &[iid, sum] : sums) {
            // Plain work is summed like the rest but not shown.
            if (iid == ctx.workIid)
                continue;
            const auto attr = ctx.interruptAttributes.constFind(iid);
            const QString name = attr != ctx.interruptAttributes.constEnd() ? attr->shortcut : pseudoSymbol(iid);
            const bool interval = ctx.settings.viewBreakInterval && iid == ctx.lunchIid;
            // The count stays 0 while useInterColumnCount is off, so this short form is used then
            // as well. Three breaks of one kind with counting on give the form "[name time-3x] "
            // instead.
            if (sum.count < 2) {
                add(QLatin1String("["));
                addText(name);
                add(QLatin1String(" "));
                if (interval) {
                    addTime(sum.startInDay);
                    add(QLatin1String(" - "));
                    addTime(sum.startInDay + sum.total);
                } else {
                    addTime(sum.total);
                }
                add(QLatin1String("] "));
            } else {
                const QString time = interval
                    ? KalvetTime::secsToTimeString(sum.startInDay, 2, false) + QLatin1String(" - ")
                        + KalvetTime::secsToTimeString(sum.startInDay + sum.total, 2, false)
                    : KalvetTime::secsToTimeString(sum.total, 2, false);
                addText(QStringLiteral("[%1 %2-%3x] ").arg(name, time).arg(sum.count));
            }
        }
        text.append(reinterpret_cast<const QChar *>(chars.constData()), chars.size());
    }

    // Writes the collected sums to the day's record and empties the walk. Without a record for the
    // day the sums are simply dropped.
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
                hasFund = hasFund || hasSum(iid);
            // Locked records and those made by hand take no part in fund moves.
            if (hasFund && !R.lock && !R.man) {
                const DayGroup dayGroup(ctx, day);
                const GroupRecord &g = ctx.group;
                quint32 dayFund;
                // A day whose only interruption has a durat of 2 takes the fund of the day itself,
                // even in a group with a reference fund. In mixed days the reference fund goes
                // first if it applies to whole days or to holidays.
                if (sums.size() == 1 && ctx.attributes(sums.front().first).durat == 2)
                    dayFund = R.fond;
                else if (g.refFund && (g.refFundAllDay || g.holidayIncrease))
                    dayFund = quint32(qMax(0, g.refFundValue));
                else
                    dayFund = R.fond;
                // The group's shift under the weekday it keeps its shifts by: a group of one set
                // of shifts keeps them under 0, and the day's own weekday found none (a fund of 0).
                if (dayFund == 0)
                    dayFund = ctx.groupShift(ctx.dayShifts.value(quint32(day)).shift, dateOf(day).dayOfWeek()).fond;
                // The entry is handed to ctx.fundMoveDays; calculatePersonAtten reads it from
                // there and emits sigFundMoves once the person is saved.
                auto *move = new FundMoveDay;
                move->day = day;
                move->dayFund = dayFund;
                move->dayDiff = R.diff;
                for (const auto &[iid, sum] : sums)
                    move->sums.insert(iid, sum);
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
        QList<AttenDataRecord *> merged;
        // Collected instead of deleted at once, because ctx.adrList still points to these records
        // until the merged list replaces it.
        QList<AttenDataRecord *> discarded;
        merged.reserve(ctx.adrList.size() + ctx.manualAdrs.size());
        for (AttenDataRecord *adr : qAsConst(ctx.adrList)) {
            if (adr->duration != 0)
                merged << adr;
            else
                discarded << adr;
        }
        // Manual records are copied, since the merged list may delete or flag its members while
        // ctx.manualAdrs keeps its own. They come after the calculated ones, so the stable sort
        // lets them win when both have the same start.
        for (const AttenDataRecord *manual : qAsConst(ctx.manualAdrs))
            if (manual->duration != 0)
                merged << new AttenDataRecord(*manual);
        // By start; of the records with one start, in the order above, each later one
        // replaces the one kept so far. The kept ones move to the front.
        const auto byStart = [](const AttenDataRecord *a, const AttenDataRecord *b) { return a->from < b->from; };
        if (!std::is_sorted(merged.cbegin(), merged.cend(), byStart))
            std::stable_sort(merged.begin(), merged.end(), byStart);
        AttenDataRecord **records = merged.data();
        qsizetype kept = 0;
        for (qsizetype i = 0; i < merged.size(); ++i) {
            AttenDataRecord *adr = records[i];
            if (kept > 0 && records[kept - 1]->from == adr->from) {
                AttenDataRecord *&last = records[kept - 1];
                if ((adr->flags & AdrDisplayOnly) && !(last->flags & AdrDisplayOnly)) {
                    discarded << adr;
                    continue;
                }
                // The replacing record takes over the booked day if it has none, so a manual break
                // in a night shift stays with the day of that shift.
                if (adr->bookDay == 0)
                    adr->bookDay = last->bookDay;
                discarded << last;
                last = adr;
                continue;
            }
            // The kept records are packed to the front in place; kept never runs ahead of i, so no
            // pointer is overwritten before it was looked at.
            records[kept++] = adr;
        }
        merged.resize(kept);

        const AttenDataRecord *previous = nullptr;
        for (AttenDataRecord *adr : qAsConst(merged)) {
            // Display-only records neither overlap nor become the neighbour that the next record
            // is compared with.
            if (adr->flags & AdrDisplayOnly)
                continue;
            if (previous && PersonCalcContext::adrsOverlap(*adr, *previous))
                adr->flags |= AdrOverlap;
            previous = adr;
        }

        ctx.adrList = merged;
        qDeleteAll(discarded);

        // The sums of each day, by the day the records were counted into: a night shift's
        // break and its later records belong to the day the shift is booked on.
        std::map<qint64, DayWalk> walks;
        for (AttenDataRecord *adr : qAsConst(merged)) {
            if (adr->del || adr->duration < 1)
                continue;
            // Without a booked day the record counts for the calendar day it starts on.
            const qint64 day = adr->bookDay ? qint64(adr->bookDay) : tsDayStart(adr->from);
            // Done before the filter for hidden records, so an overlap marks the day even if the
            // record is not shown.
            if (adr->flags & AdrOverlap) {
                const auto rec = ctx.attenRecords.find(quint32(day));
                if (rec != ctx.attenRecords.end()) {
                    rec->flags |= AttenOverlap;
                    // Only a plain 1 is raised to 2; an unevaluated day, or one with the registry
                    // or contract bit, keeps its state.
                    if (rec->ok == 1) {
                        rec->ok = 2;
                        ctx.keepCheckedIfUnchanged(*rec);
                    }
                }
            }
            if (ctx.settings.hidePseudoInters && adr->iid >= 1000)
                continue;
            if (!ctx.attenRecords.contains(quint32(day))) {
                qWarning() << "context->attenRecords NOT contains lastMN:" << day;
                continue;
            }
            // An existing walk is kept, so later records of the day add to the same sums.
            DayWalk &walk = walks.try_emplace(day, DayWalk{ctx, {}, false}).first->second;
            ADRSumData &s = walk.sumOf(quint16(adr->iid));
            if (ctx.settings.useInterColumnCount)
                ++s.count;
            s.total += adr->duration;
            if (adr->man)
                walk.manualMark = true;
            // Counted from the booked day, so a break at 01:00 in a night shift gives 90000, not
            // 3600. With several lunch records the start of the last one stands.
            if (ctx.settings.viewBreakInterval && adr->iid == ctx.lunchIid)
                s.startInDay = qint32(qint64(adr->from) - day);
        }
        for (auto it = walks.begin(); it != walks.end(); ++it)
            it->second.close(it->first, std::next(it) == walks.end());
    } catch (const std::exception &) {
        // An exception ends the column for this person but is not passed on to the caller.
        qCritical("Kalvet: Exception while calculateIntersColumn()!");
    } catch (...) {
        qCritical("Kalvet: Exception while calculateIntersColumn()!");
    }
}
