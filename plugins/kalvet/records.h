#pragma once

// Plain value records exchanged by the calculation engine, its repositories and the funds
// repository. Times are Unix seconds; a "day" is the Unix time of a local midnight; offsets
// inside a day are seconds from that midnight and may exceed 86400.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include "rpprecord.h"

struct PersonRecord {
    quint32 uid = 0;
    quint32 pid = 0;
    QString title;
    QString name;
    QString surname;
    QString title2;
    quint32 begin = 0;    // contract begin (day), 0 = none
    quint32 end = 0;      // contract end (day), 0 = open-ended
    quint32 gid = 0;
    quint32 lastCalc = 0; // attendance is calculated up to this time
    qint32 wta = 0;       // working-time account balance
    quint32 rsBegin = 0;  // registry state period
    qint32 rsEnd = 0;
    QString rsText;
    quint32 extra = 0; // not used by the calculation
};

struct ShiftRecord {
    quint32 sid = 0;
    quint8 shift = 0;
    quint32 gid = 0;
    quint32 fond = 0;
    quint32 flexi_entry = 0;
    quint32 flexi_leave = 0;
    quint32 fixed_entry = 0;
    quint32 fixed_leave = 0;
    quint8 dow = 0;
    quint32 break_len = 0;
    quint32 break_begin = 0;
    quint32 break_end = 0;
    quint32 break_auto = 0;
    bool calculate_meal_unit = true; // a shift made without a row counts meal units
};

struct GroupRecord {
    quint32 gid = 0;
    QString name;
    quint8 type = 0;
    quint8 shifts = 0;
    bool flexi = false;
    quint32 lunch_len = 0;
    quint32 lunchBegin = 0;
    quint32 lunchEnd = 0;
    quint32 voucher_val = 0;
    quint8 vouchers = 0;
    quint32 voucher2_val = 0;
    quint8 vouchers2 = 0;
    quint8 week = 0;
    quint8 month = 0;
    quint8 quarter = 0;
    quint8 annulYearly = 0;
    bool fixedLunch = false;
    bool lunch = false;
    quint32 lunch_val = 0;
    bool lunch2 = false;
    quint32 lunch2_val = 0;
    bool holiday = false;
    bool holiday_over = false;
    quint8 night = 0;
    quint8 night1 = 0;
    quint32 night_begin = 0;
    quint32 night_end = 0;
    bool wtnd = false;
    bool breakLimit = false;
    quint8 days = 96; // free weekdays, bit 0 = Monday
    bool nightBreak = false;
    quint32 round_entry = 0;
    quint32 round_leave = 0;
    quint32 round_work = 0;
    bool annulDaily = false;
    bool refFund = false;
    qint32 refFundValue = 0;
    bool refFundAllDay = false;
    qint32 checkLess = 0;
    qint32 checkGreat = 0;
    qint32 checkUnrecog = 0;
    bool noHolidays = false;
    qint32 disOverLess = 0;
    qint32 disOverGreat = 0;
    quint32 entrancePenalty = 0;
    bool autoCalc = false;
    qint32 adjust_entry = 0;
    qint32 adjust_leave = 0;
    bool HAWD = false;
    bool DVOW = false;
    quint8 worked = 0;
    QMap<QString, ShiftRecord> shiftRecords; // key "%1_%2": shift number, day of week (0 = all)
    quint8 annual = 0;
    quint8 annual_rest = 0;
    bool bonus = false;
    quint32 bonusBegin = 0;
    quint32 bonusEnd = 0;
    quint16 break2 = 0;
    bool wta = false;
    qint32 wta_limit = 0;
    quint8 wta_limitAct = 0;
    quint8 disOverLessType = 0;
    quint8 bonusBreak = 0;
    bool holidayBonus = false;
    bool holidayIncrease = false;
    bool irregularTime = false;
    bool hwFund = false;
    qint8 disOverLessInterval = 0;
    qint8 disOverLessRest = 0;
    quint32 rid = 0;
    bool freeday_meal = false;
    bool ignoreTimeShift = false;
};

struct PlanRecord {
    quint32 id = 0;
    quint32 uid = 0;
    quint32 day = 0;
    QDate dayDate;
    quint32 flexi_entry = 0;
    quint32 flexi_leave = 0;
    quint32 fixed_entry = 0;
    quint32 fixed_leave = 0;
    quint32 fond = 0;
    bool locked = false;
    quint8 shift = 0;
    quint32 cycitid = 0;
    quint32 break_len = 0;
    quint32 break_auto = 0;
};

struct HolidayRecord {
    quint32 hid = 0;
    quint32 date = 0;
    QDate dayDate;
    QString name;
    QString localName;
    bool freeDay = false;
    quint32 rid = 0;
    // A day of rest the law took away: a holiday only for the people whose month of it the
    // closure locked (ICalcRepository::loadHeldWithdrawnDays).
    bool withdrawn = false;
};

// Passage direction of InterruptRecord::type.
enum PassageType : quint8 { PassageExit = 0, PassageEntry = 1, PassageIgnored = 127, PassageNone = 255 };

struct InterruptRecord {
    quint32 id = 0;
    quint32 uid = 0;
    quint16 iid = 0;
    quint8 type = PassageNone;
    quint32 date = 0;
    quint8 engineFlag = 0;
    bool work = false;
    quint32 aid = 0;
    quint32 tid = 0;
    QDateTime dateTime;
};

struct InterruptAttributes {
    quint16 iid = 0;
    bool work = false;
    bool lunch = false;
    bool next = false;
    bool weekend = false;
    bool saldo = false;
    bool flexi = false;
    quint8 autoentry = 0;
    quint8 autoleave = 0;
    qint32 autoentry_val = 0;
    qint32 autoleave_val = 0;
    quint8 durat = 0;
    bool ignor = false;
    QString shortcut;
    bool vouchers = false;
    QString name;
    bool aliasWork = false;
    quint32 round = 0;
    bool noFlexi = false;
    quint16 nextBreak = 0;
    quint32 checkDelay = 0;
    quint16 request = 0; // may be asked for in a request (desktop loader only)
    bool ignore_shift_meal = false;
};

struct AttenRecord {
    quint32 id = 0; // engine working member; not a column
    quint32 uid = 0;
    quint32 date = 0;
    QDate dayDate;
    quint8 dom = 0;
    quint8 dow = 0;
    quint32 hid = 0;
    quint32 fond = 0;
    quint32 entry = 0;
    quint32 leave = 0;
    quint32 total = 0;
    quint32 work = 0;
    quint8 shift = 0;
    quint8 vouchers = 0;
    quint32 lunch = 0;
    // In-memory day sums by interruption attribute.
    qint32 lunchAttrTime = 0;
    qint32 voucherTime = 0;
    qint32 flexiTime = 0;
    quint32 otherTime = 0;
    qint32 saldoTime = 0;
    qint32 unrecognisedTime = 0;
    qint32 weekendTime = 0;
    qint32 diff = 0;
    qint32 saldo = 0;
    qint32 saldo_p = 0;
    qint32 saldo_c = 0;
    qint32 ok = 0;
    bool lock = false;
    QString note;
    QString inters;
    bool freeDay = false;
    quint32 night = 0;
    bool checked = false;
    bool man = false;
    quint8 manRecalc = 0;
    quint8 flags = 0;
    quint32 readBegin = 0;
    quint32 readEnd = 0;
    quint32 wore = 0;
    quint32 expFund = 0;
    quint8 present = 0;
    quint8 entrySet = 0;
    qint32 vacationDelta = 0;
    quint8 vacationAdjusted = 0;
    quint32 bonus = 0;
    qint32 wta = 0;
    qint32 acWta = 0;
    quint32 firstEntry = 0;
    quint32 lastLeave = 0;
    quint32 rawEntry = 0;
    quint32 rawLeave = 0;
    quint8 manOvertime = 0;
    quint8 hasData = 0;
    // In memory: the automatic breaks deducted without a record of their own (start, length).
    quint32 breakFrom = 0;
    quint32 breakLength = 0;
    quint32 break2From = 0;
    quint32 break2Length = 0;
    // The holiday, Saturday and Sunday hours of the calendar day where they differ from its
    // work (see PremiumHours); -1: the day's work.
    qint64 premiumWork = -1;

    // 16-bit checksum of the calculated values; the shift is left out when asked.
    quint16 crc(bool withoutShift = false) const;
};

// Day-record flags set by the calculation.
enum AttenFlags : quint8 {
    AttenHasPlan = 0x01,
    AttenCarriedFromPrevious = 0x02,
    AttenNightToNext = 0x04,
    AttenNightBreak = 0x08,
    AttenManualEntrance = 0x10,
    AttenManualAdrAsWork = 0x20,
    AttenOverlap = 0x40,
    AttenSplitAtMidnight = 0x80,
};

struct AttenDataRecord {
    quint32 id = 0;
    quint32 uid = 0;
    quint32 iid = 0;
    QDate dayDate;
    quint32 from = 0;
    qint32 duration = 0; // 0 = still open
    bool man = false;
    bool del = false;
    quint32 request = 0;
    qint32 rounded = 0;
    quint8 flags = 0; // 0x80 display only (never saved), 0x01 overlaps the previous record, 0x02 see AdrFlags
    quint32 sourcePassageId = 0;
    quint8 manualUsed = 0;
    // A record entered by hand, stored as given way to the work of its day (del = 2).
    bool gaveWay = false;
    // In memory only: the day record the interval was counted into, the day of the shift it
    // belongs to (0: the day it starts on).
    quint32 bookDay = 0;
    // In memory only: the seconds of it the day counted (-1: all of it).
    qint32 counted = -1;
};

// AdrBookedDayBefore: the interval belongs to the shift of the day before the day it starts on
// (a night shift's break and its later records), and is counted on that day.
enum AdrFlags : quint8 { AdrOverlap = 0x01, AdrBookedDayBefore = 0x02, AdrDisplayOnly = 0x80 };

// Pseudo interruptions written by the calculation.
enum PseudoInterrupt : quint16 {
    InterUnrecognised = 1000,
    InterRounding = 1001,
    InterPenalty = 1002,
    InterAdjustment = 1003,
};

struct ADRSumData {
    qint32 total = 0;
    quint8 count = 0;
    qint32 startInDay = 0;
};
using ADRSumDataMap = QMap<quint16, ADRSumData>;

struct FundMoveDay {
    qint64 day = 0;
    quint32 dayFund = 0;
    qint32 dayDiff = 0;
    ADRSumDataMap sums;
};

Q_DECLARE_METATYPE(ADRSumData)
Q_DECLARE_METATYPE(ADRSumDataMap)

// One-line text forms used in log lines.
QString attenRecordText(const AttenRecord &r);
QString attenDataRecordText(const AttenDataRecord &r);
QString personRecordText(const PersonRecord &r);
QString planRecordText(const PlanRecord &r);
QString interruptRecordKey(const InterruptRecord &r);

// Registers ADRSumData and ADRSumDataMap for queued connections (hosts call it once).
void registerKalvetMetaTypes();
