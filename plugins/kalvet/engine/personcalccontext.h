#pragma once

#include "engine/kalvetsettings.h"
#include "icalcrepository.h"

#include <QMultiMap>

// Everything the calculation of one person needs and produces.
class PersonCalcContext
{
public:
    PersonCalcContext() = default;
    ~PersonCalcContext();
    PersonCalcContext(const PersonCalcContext &) = delete;
    PersonCalcContext &operator=(const PersonCalcContext &) = delete;

    // Copied in by the engine.
    quint8 debugLevel = 0;
    ICalcRepository *repository = nullptr;
    PersonRecord person;
    QMap<quint32, GroupRecord> groups;
    QMap<quint32, HolidayRecord> holidays;
    QMap<quint16, InterruptAttributes> interruptAttributes;
    bool enableRegions = false;
    quint16 workIid = 1;
    quint16 lunchIid = 2;
    quint16 vacationIid = 3;
    quint16 pnIid = 15;
    KalvetSettings settings;
    QList<RPPRecord> readinessRules;
    QMultiMap<quint16, quint16> readinessRuleIndex;
    QList<quint16> fundIids;

    // Filled by load().
    GroupRecord group;
    qint64 firstAttenDay = 0;
    qint64 lastAttenDay = 0;
    qint64 fromDay = 0;
    quint32 contractMonthStart = 0;
    InterruptRecord lastPassageBefore;
    // The passage that stands for "none": no interruption, no direction, dated before fromDay.
    InterruptRecord defaultPassage;
    qint32 wtaTotal = 0;
    QMap<quint32, AttenRecord> storedAttenRecords;
    // The locked months (year * 100 + month) with the days of them that have a row: a day of
    // such a month without one is locked too.
    QHash<quint32, QSet<quint32>> lockedMonths;
    bool lockedByMonth(qint64 day) const;
    QList<InterruptRecord> passages;
    QList<AttenDataRecord *> manualAdrs; // owned
    // Whole-day interruptions entered by hand that a worked day replaced; retired by the save.
    QList<AttenDataRecord> retiredManualAdrs;  // given way to the day's work
    QList<AttenDataRecord> restoredManualAdrs; // back where the work no longer covers them
    QList<AttenDataRecord> movedManualAdrs;    // moved off a start the day's work took
    QMap<quint32, PlanRecord> storedPlans;
    bool locked = false; // the calculation mark was taken

    // Built by the calculation.
    QMap<quint32, AttenRecord> attenRecords;
    // By day; looked up, never walked in order.
    QHash<quint32, PlanRecord> plans;
    QHash<quint32, ShiftRecord> dayShifts;
    QList<AttenDataRecord *> adrList; // owned
    QList<FundMoveDay *> fundMoveDays; // owned
    QDate firstWrited;
    quint32 calcTo = 0;
    QDate fromDate;
    QMap<QString, ShiftRecord> dayShiftCandidates;
    QString dayShiftKey;
    // The candidates last built, with the shifts and the day of week they came from.
    struct ShiftCandidates {
        bool valid = false;
        QMap<QString, ShiftRecord> source;
        quint8 shifts = 0;
        int dow = 0;
        QMap<QString, ShiftRecord> candidates;
        QList<ShiftRecord> records; // the group's records of the candidates, in their order
        QString key;
    } shiftCandidatesCache;
    qint32 runningSaldo = 0;
    QMap<qint32, qint32> weekOvertime;
    QHash<quint32, InterruptRecord> passageById;
    QMap<quint32, QMap<quint32, qint32>> interruptionSums;
    QHash<quint32, quint32> dayEnds; // by day
    quint32 nightBegin = 0;
    quint32 nightEnd = 0;
    struct Readiness {
        bool valid = false;
        qint64 begin = 0;
        qint64 end = 0;
    } dayReadiness;
    quint32 acceptedBreakIid = 0;
    int openAdr = -1;
    int openBreakAdr = -1;

    // Lookups
    bool isWorkLike(quint32 iid) const;
    // A business trip: an interruption counted as work that runs over days and, unlike an errand,
    // is not closed at the planned end (no automatic leave). Whether it entitles to the break is
    // its own `lunch` attribute, as for any other interruption.
    bool isTrip(quint32 iid) const;
    // The attributes of an interruption (empty ones when unknown); valid for the whole run.
    const InterruptAttributes &attributes(quint32 iid) const;
    // The interruption a record counts as: a calculated one that a record entered by hand with
    // its start and length matched (time not accepted, accepted as work) counts as that one.
    quint32 effectiveIid(const AttenDataRecord &a) const;
    bool hasNoShifts() const { return group.shifts == 0; }
    quint16 shiftTolerance() const { return group.shifts ? 7200 : 0; }
    bool isFreeDayByMask(int dow, bool useSetting) const;
    qint32 refFundAllDayValue() const;
    quint32 roundDownToWorkStep(quint32 t) const;
    bool holidayFreeDay(quint32 day) const;
    // A day that a continuing interruption does not fill: one day is one kind, its hours follow
    // the day's fund. A day planned free, and a free weekday or holiday without a plan, take none
    // whatever the type; a type running over free days fills a day planned with a fund. (Such a
    // type booked the first shift's length on every free day: sick leave took 8 h on the weekend
    // and the holiday, where a whole-day entry of the same days takes none.)
    static bool takesNoContinuation(bool planned, quint32 fund, bool calendarFree, bool overFreeDays)
    {
        return (planned && fund == 0) || (calendarFree && !(planned && overFreeDays));
    }
    bool isAdrIndexValid(int i) const { return i >= 0 && i < adrList.size(); }
    static bool adrsOverlap(const AttenDataRecord &a, const AttenDataRecord &b);
    static bool isOpenAdr(const AttenDataRecord &adr) { return adr.from != 0 && adr.duration == 0; }
    // `manual`, booked on `day`, is a whole-day vacation entered by hand (not a request's).
    bool isWholeDayVacation(const AttenDataRecord &manual, qint64 day) const;
    // ... over which the calculated records show the day worked for at least its length.
    bool workedOverWholeDay(const AttenDataRecord &manual, qint64 day) const;
    static qint32 weekKey(const QDate &date);
    static bool isOutsideContract(quint32 begin, quint32 end, qint64 t);
    static quint32 centeredStart(const PlanRecord &plan, quint32 duration);
    static quint32 plannedDuration(const PlanRecord &plan, quint8 durat, quint32 fallback);
    static PlanRecord planFromShift(const ShiftRecord &shift);
    static ShiftRecord shiftFromPlan(const PlanRecord &plan);
    static ShiftRecord unwrapShift(const ShiftRecord &shift, quint32 dayLength);
    static PlanRecord unwrapPlan(const PlanRecord &plan, quint32 dayLength);
    quint32 currentShiftLeave(bool useFlexi, quint32 dayLength) const;
    bool findPassageTimes(const QList<InterruptRecord> &list, qint64 from, qint64 to, qint64 base,
                          qint64 &firstEntry, qint64 &lastExit) const;
    void prepareAttenRecords(quint32 uid, qint64 from, qint64 to);
    void keepCheckedIfUnchanged(AttenRecord &record) const;
    // Puts the group of `day`'s month in place (the groups plan's, else the person's own), with
    // the holidays of its region.
    void selectGroup(qint64 day);
    // With the groups plan on, the group of `day`'s month when another month's is in place.
    void useGroupOf(qint64 day);
    // The month whose group `group` holds, and a day of it; the group each month was given.
    quint32 groupMonth = 0;
    qint64 groupDay = 0;
    QHash<quint32, quint32> monthGids;
    struct RegionHolidays {
        quint32 from = 0;
        QMap<quint32, HolidayRecord> days;
    };
    QHash<quint32, RegionHolidays> regionHolidays; // by region
    // Takes out the withdrawn holidays that do not hold for the person.
    void siftWithdrawn(QMap<quint32, HolidayRecord> &days);
    QSet<quint32> heldWithdrawn; // the withdrawn holidays' dates that do
    bool heldWithdrawnLoaded = false;
    bool holidaysSifted = false; // `holidays` as the engine copied it in, without regions

    // ADR operations
    int addAdr(quint32 uid, quint32 iid, qint64 from, qint64 duration, quint32 sourcePassageId);
    void foldAdrIntoDay(AttenDataRecord &adr, AttenRecord &dayRecord, bool checkManual, bool inReadiness);
    bool closeAtPlannedEnd(int index, qint64 day);
    // The steps of foldAdrIntoDay.
    struct AdrFold;
    void matchManualAdr(AdrFold &f);
    void applyReadinessRule(AdrFold &f);
    bool replacedByManualAdr(const AdrFold &f) const;
    void roundAdr(AdrFold &f);
    void adjustVacationUnits(AdrFold &f);
    void limitTripAfterShift(AdrFold &f);
    void splitAtMidnight(AdrFold &f);
    void countWorkNightAndBonus(AdrFold &f);
    void markWorkBeyondShift(AdrFold &f);
    void sumDelayedInterruption(AdrFold &f);
    void addAttributeSums(AdrFold &f);
    RPPRecord findIntervalRule(quint32 iid, bool freeDay, qint64 startOffset, qint64 endOffset) const;
    RPPRecord findTimeRule(quint32 iid, bool freeDay, qint64 timeOffset) const;
    AttenRecord &dayRecord(qint64 day); // creates the record when missing

    // Shifts and plans
    void refreshShiftCandidates(qint64 day, quint32 gid);
    quint8 recogniseShift(qint64 entryOffset, qint64 leaveOffset, bool useFlexi, qint64 dayLength) const;
    ShiftRecord shiftFromPassages(const QList<InterruptRecord> &list, qint64 day);
    void fillPlans(const QList<InterruptRecord> &list, qint64 fromDay, qint64 toDay);
    ShiftRecord groupShift(quint8 number, int dow) const;
    // The shift of a stored plan with a shift number (255: the plan's own times).
    ShiftRecord plannedShift(const PlanRecord &plan, int dow) const;

    // Load and save through the repository; load answers false when the person is skipped.
    // Takes the mark and opens the person's unit of writes; false when another process holds
    // the person (`locked` stays false) or the unit could not be opened.
    bool load();
    // Writes the results into the unit; false when a save failed.
    bool save();
    // Sets each day's premiumWork from the intervals and the placed breaks of the run.
    void setPremiumWork();

    quint32 todayMidnight() const { return settings.todayMidnight; }

private:
    // The steps of load().
    struct ContractCleanUp {
        quint32 first = 0;       // the first stored day, as asked before a clean-up
        bool firstKnown = false; // still so after the clean-ups
        bool beginMoved = false; // days of the begin's month inside the contract before were emptied
    };
    // What lies after a past end and before the begin goes.
    ContractCleanUp cleanUpOutsideContract();
    // firstAttenDay, lastAttenDay, contractMonthStart and the first day to calculate.
    void setDayRange(const ContractCleanUp &cleanUp);
    // Back to the start of a shift or interruption begun earlier and to the 1st of its month;
    // the passage before the start (or the default one).
    void adjustStartDay();
    // The passages from fromDay to the horizon, a shift still open there calculated whole.
    void loadPassages();
    qint64 employmentFirstDay() const;
};

// While it lives, the group of `day`'s month is in place (with the groups plan on), with its
// night window; then the group in place before comes back.
class DayGroup
{
public:
    DayGroup(PersonCalcContext &ctx, qint64 day);
    ~DayGroup();
    DayGroup(const DayGroup &) = delete;
    DayGroup &operator=(const DayGroup &) = delete;

private:
    PersonCalcContext &m_ctx;
    bool m_switched = false;
    qint64 m_before = 0;
    quint32 m_nightBegin = 0;
    quint32 m_nightEnd = 0;
};

// The key of a group's shift in GroupRecord::shiftRecords: shift number and day of week.
const QString &shiftKey(int number, int dow);

// The time of the day `R` that entitles to its break, by continuous stretches: the longest
// stretch's, or -1 when the day's records do not add up to `lunchAttrTime`.
qint64 longestEntitlingStretch(const PersonCalcContext &ctx, const AttenRecord &R, qint64 breakLen,
                               qint64 lunchAttrTime);

// Local-time day helpers.
qint64 tsDayStart(qint64 t);
qint64 tsNextDayStart(qint64 t);
qint64 tsPrevDayStart(qint64 t);
qint64 tsMonthStart(qint64 t);
quint32 tsToMonthNumber(qint64 t);
qint64 dayLengthOf(qint64 day);
// How far the UTC offset changes from a to b (seconds; 0 on most days).
int utcOffsetChange(qint64 a, qint64 b);
QDate dateOf(qint64 t);
qint64 midnightOf(const QDate &date);
