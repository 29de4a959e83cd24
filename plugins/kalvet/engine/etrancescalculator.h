#pragma once

#include "engine/attenprocessor.h"
#include "engine/personcalccontext.h"

#include <QSet>

// Walks a person's passages and turns them into attendance data records and day records.
class EtrancesCalculator : public ICalculator
{
public:
    EtrancesCalculator() = default;
    void calculate(PersonCalcContext &context) override;

private:
    struct Readiness {
        bool valid = false;
        qint64 begin = 0;
        qint64 end = 0;
    };

    void processPassage(int i, const InterruptRecord &cur, const InterruptRecord &prev, const InterruptRecord &next);
    Readiness readinessOf(qint64 day, qint64 length) const;
    qint64 dayBoundaryOf(qint64 t) const;
    bool closeDay(const InterruptRecord &cur, const InterruptRecord &prev);
    bool backAfterMidnight(const InterruptRecord &cur, const InterruptRecord &next);
    // Where the work of the day after the current one begins; a day without a window (a free day)
    // takes the current day's start.
    qint64 nextDayWorkStart();
    // Back at `t` from the trip `a` after midnight: before the next day's work and no more than a
    // day after the trip began (no record is longer than a day).
    bool tripBackBeforeWork(const AttenDataRecord &a, qint64 t);
    // A business trip: working time that continues over the days until the return.
    bool isTrip(quint32 iid) const;
    // The rest of the day's fund after the time counted so far, for an interruption of `iid`.
    qint64 fundRest(qint64 day, quint32 iid) const;
    bool closeOpenAtDayChange(const InterruptRecord &cur, qint64 newDay);
    void transitionDays(const InterruptRecord &cur, const InterruptRecord &prev, qint64 newDay);
    void daySetup();
    void setEntry(qint64 day, qint64 offset, bool adjust, bool force);
    AttenRecord &rec() { return recordOf(m_ctx->fromDay); }
    // The day's record, remembered: while the passages are walked day records are only
    // added, never removed, so its address stays valid.
    AttenRecord &recordOf(qint64 day)
    {
        if (!m_record || day != m_recordDay) {
            m_record = &m_ctx->dayRecord(day);
            m_recordDay = day;
        }
        return *m_record;
    }
    AttenDataRecord &adr(int i) { return *m_ctx->adrList[i]; }
    int addFold(quint32 iid, qint64 from, qint64 duration, qint64 foldDay, quint32 source = 0,
                bool inReadiness = false);
    void fold(int index, qint64 day, bool inReadiness = false);
    int open(quint32 iid, qint64 from, quint32 source = 0);
    void setEntryOnce(qint64 offset);
    quint32 workIidOf(const InterruptRecord &p) const;
    void resetDayValues();
    bool insideReadiness(qint64 t) const;
    bool insidePrevReadiness(qint64 t) const;

    struct EntryAdjust {
        qint64 result = 0;
        qint64 shift = 0;
        qint64 penalty = 0;
        qint64 rounding = 0;
    };
    EntryAdjust entryAdjustment(qint64 e, qint64 r) const;
    static qint64 roundUp(qint64 v, qint64 step);
    static qint64 roundDown(qint64 v, qint64 step);

    void workLeave(const InterruptRecord &cur, const InterruptRecord &next);
    void leaveCalculation(qint64 d, qint64 x, const InterruptRecord &cur, bool inReadiness);
    void closeUnfinishedAdr(const InterruptRecord &cur);
    void closeUnfinishedBreak(const InterruptRecord &cur);
    void foldClosedAdr(int index, const InterruptRecord &cur);
    void workEntry(const InterruptRecord &cur, const InterruptRecord &prev);
    void lunchEntry(const InterruptRecord &cur);
    void interruptionEntry(const InterruptRecord &cur, const InterruptRecord &prev);
    void workExit(const InterruptRecord &cur);
    void lunchExit(const InterruptRecord &cur, const InterruptRecord &prev);
    void interruptionExit(const InterruptRecord &cur, const InterruptRecord &next);

    PersonCalcContext *m_ctx = nullptr;
    AttenRecord *m_record = nullptr;
    qint64 m_recordDay = 0;
    QSet<AttenDataRecord *> m_folded; // every ADR is counted into a day once
    qint64 currentDay = 0;
    bool freeDay = false;
    qint64 flexiEntry = 0, flexiLeave = 0, fixedEntry = 0, fixedLeave = 0;
    qint64 breakLen = 0, breakBegin = 0, breakEnd = 0;
    bool breakWindow = false, flexiDay = false, fixedWindow = false;
    qint64 plannedStart = 0, plannedEnd = 0;
    bool workDay = false;
    qint64 plannedStartOffset = 0;
    Readiness prevReadiness;
    bool leaveRecorded = false;
    quint32 lastWorkIid = 1;
    qint64 dayBoundary = 0;
    qint64 dstSwitch = 0;
    bool breakClosed = false;
    bool daySetupNeeded = true;
    ShiftRecord dayShift;
    PlanRecord dayPlan;
    qint64 dstDelta = 0;
    // The change of the clock a moment of the current day has behind it: a time of day is the
    // distance to midnight less this (0 before the change, and on days without one).
    qint64 clockChangeBefore(qint64 t) const { return dstDelta != 0 && t >= dstSwitch ? dstDelta : 0; }
    qint64 prevDay = 0;
    qint64 dayLength = 86400;
    bool breakExtended = false;
    qint64 firstLimit = 0;
    bool readinessExit = false;
    bool refFundAllDay = false;
};
