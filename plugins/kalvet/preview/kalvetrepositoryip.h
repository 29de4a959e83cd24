#pragma once

#include "preview/memorycalcrepository.h"

#include <QMutex>
#include <QSqlDatabase>

#include <memory>

class KalvetRepository;

// Preview repository: the calculation's results go into the caller's MockDB output maps and
// nothing else is written. Inputs come from the store's input tables, or, once a database is set,
// from the database through the calculation's own database repository (reads only).
class KalvetRepositoryIP : public MemoryCalcRepository
{
public:
    explicit KalvetRepositoryIP(MockDB *db);
    ~KalvetRepositoryIP() override;

    void loadPlans(quint32 uid, quint32 from, QMap<quint32, PlanRecord> &plans) override;
    void loadHolidays(quint32 from, QMap<quint32, HolidayRecord> &holidays, quint32 rid) override;
    QSet<quint32> loadHeldWithdrawnDays(quint32 uid) override;
    QHash<quint32, QSet<quint32>> loadLockedMonths(quint32 uid, quint32 from) override;
    void loadManADR(quint32 uid, quint32 from, QList<AttenDataRecord> &adrs) override;
    void loadRPPRecords(QList<RPPRecord> &rules) override;
    void loadFundsIids(QList<quint16> &iids) override;
    InterruptRecord lastCalcInter(quint32 uid, quint32 day, const InterruptRecord &def) override;
    void loadIntersData(quint32 uid, quint32 from, quint32 to, QList<InterruptRecord> &passages) override;
    qint32 getLastSaldo(quint32 uid, quint32 day) override;
    quint32 getPersonCalc(quint32 uid) override;
    quint32 getPersonWta(quint32 uid) override;
    QString getDbVersion() override;
    quint32 getCurrentGid(quint32 uid, quint32 month, quint32 gid) override;
    void loadPlannedGroupIds(QList<quint32> &gids) override;
    qint32 getWeekOvertime(quint32 uid, const QDate &date) override;

    void loadGroups(QMap<quint32, GroupRecord> &groups, const QString &gids) override;
    void loadInterruptAttributes(QMap<quint16, InterruptAttributes> &attributes) override;
    void loadAttenRecords(quint32 uid, quint32 from, QMap<quint32, AttenRecord> &records) override;
    QHash<QString, QVariant> loadSettings(const QStringList &names) override;
    quint32 loadPeople4Calculation(quint32 endDay, const QString &people, QList<PersonRecord> &out) override;
    quint32 getFirstAttenDate(quint32 uid) override;
    qint32 getFirstLockedAttenDate(quint32 uid) override;
    quint32 getLastAttenDate(quint32 uid) override;
    qint32 getWta(quint32 uid, quint32 day) override;
    bool saveAttenRecords(const QMap<quint32, AttenRecord> &records, QDate *firstWrited) override;
    void savePlans(const QMap<quint32, PlanRecord> &plans) override;
    void saveADRList(const QList<AttenDataRecord> &adrs) override;
    void setPersonAfterCalc(quint32 uid, quint32 lastCalc, qint32 wta) override;
    bool setPersonCalc(quint32 uid, quint32 value) override;
    bool setPersonWta(quint32 uid, qint32 wta) override;
    void deleteBadAttenRecords(quint32 uid, quint32 from) override;
    void deleteADRsOverContract(const PersonRecord &person) override;
    void deleteOldADRs(quint32 uid, quint32 from) override;
    void deleteDataOverTime(quint32 uid, quint32 begin, quint32 end, bool fromPlan) override;
    bool deleteDataUnderTime(quint32 uid, quint32 begin, bool fromPlan) override;
    // A preview shares nothing with other processes: the mark is always granted.
    bool lockPersonCalc(quint32 uid, quint32 now) override;

    // Virtual: hosts that load the plug-in reach them through the table of virtual functions.
    // Reads then go to a clone of db (opened in the calling thread); an invalid db switches back
    // to the store's input tables.
    virtual void setDatabase(const QSqlDatabase &db);
    virtual void setLastCalc(quint32 uid, quint32 time);
    virtual void setAuxiliaryLastCalc(const quint32 &value);
    virtual void setAuxiliaryTodayMidnight(const quint32 &value);
    virtual void setDailyMaxByFund(bool value);
    virtual void setOverTimeLimit(const quint32 &value);
    virtual void setOnlyPlan(bool value);

    MockDB *store() const { return m_db; }

private:
    void loadAttenRecordsLocked(quint32 uid, quint32 from, QMap<quint32, AttenRecord> &records);

    void dropReader();
    quint32 loadPeopleFromDatabase(quint32 endDay, const QString &people, QList<PersonRecord> &out);

    QMutex m_mutex;
    std::unique_ptr<KalvetRepository> m_reader;
    QString m_readerConnection;
    quint32 m_auxiliaryLastCalc = 0;
    quint32 m_auxiliaryTodayMidnight = 0;
    bool m_dailyMaxByFund = false;
    quint32 m_overTimeLimit = 0;
    bool m_onlyPlan = false;
};
