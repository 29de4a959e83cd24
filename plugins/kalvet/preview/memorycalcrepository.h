/*
 * Declares a database-free implementation of ICalcRepository whose whole state is one borrowed
 * MockDB. Reads and writes go to the same tables, so the order of calls matters: what a save or
 * delete changes is what the next load returns. There is no locking of its own; the calculation
 * marks only keep runs from taking the same person.
 */
#pragma once

#include "icalcrepository.h"
#include "preview/mockdb.h"

// Calculation repository over the input tables of a MockDB, with the semantics of the central
// database: results are written back into the tables (day records, ADRs, people marks), so a
// later run sees them. Used for in-memory runs and as the base of the preview repository.
class MemoryCalcRepository : public ICalcRepository
{
public:
    explicit MemoryCalcRepository(MockDB *db);

    void loadGroups(QMap<quint32, GroupRecord> &groups, const QString &gids) override;
    void loadInterruptAttributes(QMap<quint16, InterruptAttributes> &attributes) override;
    void loadPlans(quint32 uid, quint32 from, QMap<quint32, PlanRecord> &plans) override;
    void loadHolidays(quint32 from, QMap<quint32, HolidayRecord> &holidays, quint32 rid) override;
    void loadManADR(quint32 uid, quint32 from, QList<AttenDataRecord> &adrs) override;
    void loadAttenRecords(quint32 uid, quint32 from, QMap<quint32, AttenRecord> &records) override;
    void loadRPPRecords(QList<RPPRecord> &rules) override;
    void loadFundsIids(QList<quint16> &iids) override;
    QHash<QString, QVariant> loadSettings(const QStringList &names) override;
    // `def` is returned as passed when no earlier passage counts.
    InterruptRecord lastCalcInter(quint32 uid, quint32 day, const InterruptRecord &def) override;
    // Besides filling `out`, returns the time from which data is needed. The lastCalc in `out` may
    // be earlier than the stored one.
    quint32 loadPeople4Calculation(quint32 endDay, const QString &people, QList<PersonRecord> &out) override;
    void loadIntersData(quint32 uid, quint32 from, quint32 to, QList<InterruptRecord> &passages) override;
    qint32 getLastSaldo(quint32 uid, quint32 day) override;
    quint32 getFirstAttenDate(quint32 uid) override;
    qint32 getFirstLockedAttenDate(quint32 uid) override;
    quint32 getLastAttenDate(quint32 uid) override;
    quint32 getPersonCalc(quint32 uid) override;
    quint32 getPersonWta(quint32 uid) override;
    QString getDbVersion() override;
    qint32 getWta(quint32 uid, quint32 day) override;
    quint32 getCurrentGid(quint32 uid, quint32 month, quint32 gid) override;
    void loadPlannedGroupIds(QList<quint32> &gids) override;
    qint32 getWeekOvertime(quint32 uid, const QDate &date) override;
    // firstWrited may be null; otherwise it receives the earliest date stored.
    bool saveAttenRecords(const QMap<quint32, AttenRecord> &records, QDate *firstWrited) override;
    void savePlans(const QMap<quint32, PlanRecord> &plans) override;
    void saveADRList(const QList<AttenDataRecord> &adrs) override;
    void setPersonAfterCalc(quint32 uid, quint32 lastCalc, qint32 wta) override;
    // The result has to be checked when taking a mark: false means the person must not be
    // calculated now.
    bool setPersonCalc(quint32 uid, quint32 value) override;
    bool setPersonWta(quint32 uid, qint32 wta) override;
    void deleteBadAttenRecords(quint32 uid, quint32 from) override;
    void deleteADRsOverContract(const PersonRecord &person) override;
    void deleteOldADRs(quint32 uid, quint32 from) override;
    void deleteDataOverTime(quint32 uid, quint32 begin, quint32 end, bool fromPlan) override;
    // True means unlocked days before the begin were zeroed by this call.
    bool deleteDataUnderTime(quint32 uid, quint32 begin, bool fromPlan) override;

protected:
    // Not owned and used without a null check, so it has to outlive the repository. Protected so
    // that a derived repository can work on the same tables.
    MockDB *m_db;
};
