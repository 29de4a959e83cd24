#pragma once

#include "records.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariant>

// How the calculation of one person ended. Conflict (deadlock, lock wait) and Lost (the
// connection went away) leave nothing written and may be tried again.
enum class PersonOutcome { Stored, Skipped, Conflict, Lost, Failed };

// Data access of the calculation engine. The engine reads and writes everything through it;
// implementations: KalvetRepository (central database) and KalvetRepositoryIP (preview store).
class ICalcRepository
{
public:
    virtual ~ICalcRepository() = default;

    quint8 debugLevel = 0;

    virtual void loadGroups(QMap<quint32, GroupRecord> &groups, const QString &gids) = 0;
    virtual void loadInterruptAttributes(QMap<quint16, InterruptAttributes> &attributes) = 0;
    virtual void loadPlans(quint32 uid, quint32 from, QMap<quint32, PlanRecord> &plans) = 0;
    virtual void loadHolidays(quint32 from, QMap<quint32, HolidayRecord> &holidays, quint32 rid) = 0;
    // The dates of withdrawn holidays that still hold for the person: days of months the
    // closure locked for the person. None where nothing is withdrawn.
    virtual QSet<quint32> loadHeldWithdrawnDays(quint32 uid)
    {
        Q_UNUSED(uid);
        return {};
    }
    // The person's months from the month of `from` on whose month record is locked (year * 100
    // + month), each with the days of it that have a day row: the days without one are locked too
    // (they were written as unlocked rows into the locked month).
    virtual QHash<quint32, QSet<quint32>> loadLockedMonths(quint32 uid, quint32 from)
    {
        Q_UNUSED(uid);
        Q_UNUSED(from);
        return {};
    }
    virtual void loadManADR(quint32 uid, quint32 from, QList<AttenDataRecord> &adrs) = 0;
    virtual void loadAttenRecords(quint32 uid, quint32 from, QMap<quint32, AttenRecord> &records) = 0;
    virtual void loadRPPRecords(QList<RPPRecord> &rules) = 0;
    virtual void loadFundsIids(QList<quint16> &iids) = 0;
    virtual QHash<QString, QVariant> loadSettings(const QStringList &names) = 0;
    virtual InterruptRecord lastCalcInter(quint32 uid, quint32 day, const InterruptRecord &def) = 0;
    virtual quint32 loadPeople4Calculation(quint32 endDay, const QString &people,
                                           QList<PersonRecord> &out) = 0;
    virtual void loadIntersData(quint32 uid, quint32 from, quint32 to,
                                QList<InterruptRecord> &passages) = 0;
    virtual qint32 getLastSaldo(quint32 uid, quint32 day) = 0;
    virtual quint32 getFirstAttenDate(quint32 uid) = 0;
    virtual qint32 getFirstLockedAttenDate(quint32 uid) = 0;
    virtual quint32 getLastAttenDate(quint32 uid) = 0;
    virtual quint32 getPersonCalc(quint32 uid) = 0;
    // Waits until no other session holds the person (his run has stored him); false while he
    // is still held. A store of one process holds nobody.
    virtual bool waitUntilLetGo(quint32 uid)
    {
        Q_UNUSED(uid);
        return true;
    }
    virtual quint32 getPersonWta(quint32 uid) = 0;
    virtual QString getDbVersion() = 0;
    virtual qint32 getWta(quint32 uid, quint32 day) = 0;
    virtual quint32 getCurrentGid(quint32 uid, quint32 month, quint32 gid) = 0;
    // Every group a group plan names (with the groups plan on, a month's group may be one
    // that is no person's own).
    virtual void loadPlannedGroupIds(QList<quint32> &gids) = 0;
    virtual qint32 getWeekOvertime(quint32 uid, const QDate &date) = 0;
    virtual bool saveAttenRecords(const QMap<quint32, AttenRecord> &records, QDate *firstWrited) = 0;
    virtual void savePlans(const QMap<quint32, PlanRecord> &plans) = 0;
    virtual void saveADRList(const QList<AttenDataRecord> &adrs) = 0;
    // Marks these records entered by hand as deleted (a worked day replaced them).
    // Records entered by hand that give way to the day's work (stored as del = 2), or come back
    // or stay (del = 0), each at the start it carries. False: a row was not written.
    virtual bool setManualADRsGaveWay(const QList<AttenDataRecord> &adrs, bool gaveWay)
    {
        Q_UNUSED(adrs);
        Q_UNUSED(gaveWay);
        return true;
    }
    virtual void setPersonAfterCalc(quint32 uid, quint32 lastCalc, qint32 wta) = 0;
    // value != 0 takes the calculation mark: it must succeed only when the stored mark is free
    // (NULL or 0, older than calcLockSeconds, or left by an ended process) and answer whether it
    // took the mark; a stored mark equal to value (the same second) does not make it fail.
    // value == 0 releases the mark.
    virtual bool setPersonCalc(quint32 uid, quint32 value) = 0;
    virtual bool setPersonWta(quint32 uid, qint32 wta) = 0;
    virtual void deleteBadAttenRecords(quint32 uid, quint32 from) = 0;
    virtual void deleteADRsOverContract(const PersonRecord &person) {}
    virtual void deleteOldADRs(quint32 uid, quint32 from) {}
    virtual void deleteDataOverTime(quint32 uid, quint32 begin, quint32 end, bool fromPlan) {}
    // True when it emptied a day that was inside the contract (the begin moved later): the
    // begin's month is calculated again.
    virtual bool deleteDataUnderTime(quint32 uid, quint32 begin, bool fromPlan) { return false; }

    // Takes the person's calculation mark for a run starting at `now`; false when another
    // process holds a mark younger than calcLockSeconds. Repositories without a shared
    // store override it to always grant the mark.
    virtual bool lockPersonCalc(quint32 uid, quint32 now) { return setPersonCalc(uid, now); }

    // One person's writes form a unit: everything from beginPersonWrites to endPersonWrites is
    // stored together or not at all. Inside the unit the last-calculated day moves and the
    // mark clears with the rest; a failed statement (read or write) fails the unit, and its
    // later writes are skipped. endPersonWrites(ok) stores the unit when ok and nothing failed,
    // otherwise drops it and clears the mark, leaving the person due; then it frees the person.
    virtual bool beginPersonWrites(quint32 uid) { Q_UNUSED(uid); return true; }
    // The person's last-calculated day as stored when the unit (or its batch) took the person,
    // before his data was read; false when the repository does not know it. A mark written
    // after that (a last-calculated day moved back, a day marked again) outlives the unit.
    virtual bool takenLastCalc(quint32 uid, quint32 *lastCalc) { Q_UNUSED(uid); Q_UNUSED(lastCalc); return false; }
    // When the person was last calculated (people.lct, 0: never), read with takenLastCalc; false
    // when the repository does not know it.
    virtual bool takenCalcTime(quint32 uid, quint32 *lct) { Q_UNUSED(uid); Q_UNUSED(lct); return false; }
    virtual PersonOutcome endPersonWrites(quint32 uid, bool ok)
    {
        if (!ok)
            setPersonCalc(uid, 0);
        return ok ? PersonOutcome::Stored : PersonOutcome::Failed;
    }
    virtual bool personWritesFailed() const { return false; }
    // The first failure recorded since the last call (empty: none), forgotten by the call.
    virtual QString takeFailure() { return {}; }
    // The run's today (local midnight): what the repository builds besides the day records
    // (the monthly records) is built as of that day.
    virtual void setToday(quint32 todayMidnight) { Q_UNUSED(todayMidnight); }
    // Between people: makes sure the connection works, opening it again when it was lost.
    virtual bool checkConnection() { return true; }

    // Several people in one unit: between beginBatch and endBatch the people's units (each
    // from beginPersonWrites to endPersonWrites) are kept, not stored, and endBatch(true)
    // stores them all together; it answers whether they were stored. A batch that fails or
    // ends with false leaves nothing of it written and its people free, to be calculated one
    // by one. beginBatch answers false when the repository writes person by person.
    virtual bool beginBatch(const QList<PersonRecord> &people) { Q_UNUSED(people); return false; }
    virtual bool endBatch(bool ok) { return ok; }
    // What ended the batch the last endBatch answered false for: Conflict when the database
    // ended a statement of it (a deadlock or lock wait), which another run of the batch may get
    // past; any other failure is Failed.
    virtual PersonOutcome lastBatchFailure() const { return PersonOutcome::Failed; }

    // A mark at most this old means another process is calculating the person.
    static constexpr quint32 calcLockSeconds = 900;
};

#define ICalcRepository_iid "ICalcRepository"
Q_DECLARE_INTERFACE(ICalcRepository, ICalcRepository_iid)
