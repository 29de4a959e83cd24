#pragma once

#include "engine/kalvetsettings.h"
#include "icalcrepository.h"
#include "tarvoversions.h"

#include <QMultiMap>
#include <QObject>
#include <QSet>

class PersonCalcContext;
class IAttendanceProcessor;

namespace KalvetVersion {
inline const char *const engine = KALVET_VERSION;
inline const char *const requiredDb = "22.03.21";
}

// The attendance calculation engine. Synchronous: runs in the caller's thread, owns no thread
// or connection, and reads and writes only through its ICalcRepository.
class Kalvet : public QObject
{
    Q_OBJECT
public:
    Kalvet(ICalcRepository *repository, QObject *parent = nullptr);
    explicit Kalvet(QObject *parent = nullptr);
    ~Kalvet() override;

    KalvetSettings settings;

    virtual void calculateAll();
    virtual void setRepository(ICalcRepository *repository);
    virtual ICalcRepository *repository() const;
    virtual QObject *ownRepository() const;
    virtual void setDebugLevel(quint8 level);

    quint8 debugLevel() const { return m_debugLevel; }
    // The processor list; the first run installs the default one when it is empty.
    QList<IAttendanceProcessor *> &processors() { return m_processors; }

    // Day finalisation and the interruptions column, shared with the processor.
    static void finalizeAttenRecord(PersonCalcContext &ctx, AttenRecord &record, const PlanRecord &plan,
                                    qint32 startSaldo);
    static void calculateIntersColumn(PersonCalcContext &ctx);

    // Local midnight that ends calculation for the settings (last day of the horizon month).
    static quint32 calculationEndFor(quint32 todayMidnight, quint8 attenPlusMonths);

signals:
    void startCalculation(int count);
    void progressCalculation(int n, int count);
    void stopCalculation();
    void noNeedCalculation();
    // The people the run takes up, in the order of its progress; sent just before startCalculation
    // (the service's jobs calculated in one run each report their own people by it).
    void peopleSelected(QList<quint32> uids);
    void sigFundMoves(uint uid, int day, uint dayFund, int dayDiff, ADRSumDataMap data);
    void sigBeginCalculation(uint uid, uint day);
    void sigEndCalculation(uint uid, uint day, QDate firstWrited);
    // The person's calculation ended without saving (its fund batch is dropped).
    void sigCancelCalculation(uint uid);
    // A batch of people in one unit of the repository begins, and ends before it is stored:
    // listeners may keep the people's writes and do them together at the end, inside the batch.
    // `*ok` false on entry: the batch is dropped; a listener whose writes fail sets it false.
    void sigBeginBatch();
    void sigEndBatch(bool *ok);
    // A person (uid 0: the whole run) was not calculated; the cause is the database's error.
    void calculationFailed(uint uid, QString cause);

protected:
    // A person's calculation, from taking the mark to the end of the unit of writes.
    PersonOutcome calculatePersonAtten(PersonCalcContext &ctx);
    void failRun(const QString &failure);
    static qint64 now();

    // Tries of one person whose writes met a deadlock, a lock wait or a lost connection.
    static constexpr int MaxAttempts = 3;
    // People calculated and stored together when the repository writes in batches.
    static constexpr int BatchSize = 128;

    // The people of `batch` in one unit of the repository; false when it was not stored (or
    // the repository writes person by person): then nothing of it is written. `later` gets the
    // people another session held, left for the one-by-one pass. A batch the database ended by
    // a deadlock or lock wait is run again, at most MaxAttempts times in all.
    bool calculateBatch(const QList<PersonRecord> &batch, QSet<quint32> *later);
    // One run of the batch; `*conflict` tells a failure another run may get past, `*failure`
    // its first failure.
    bool calculateBatchOnce(const QList<PersonRecord> &batch, QSet<quint32> *later, bool *conflict, QString *failure);
    // One person with its retries; false when the connection is gone and the run ends.
    bool calculatePerson(const PersonRecord &person);

private:
    PersonCalcContext *makeContext(const PersonRecord &person) const;

    quint8 m_debugLevel = 0;
    ICalcRepository *m_repository = nullptr;
    QObject *m_ownRepository = nullptr;
    QList<IAttendanceProcessor *> m_processors;

    // Run data
    KalvetSettings m_snapshot;
    QHash<QString, QVariant> m_settingsMap;
    bool m_enableRegions = false;
    QMap<quint32, GroupRecord> m_groups;
    QMap<quint16, InterruptAttributes> m_interruptAttributes;
    QMap<quint32, HolidayRecord> m_holidays;
    QList<RPPRecord> m_readinessRules;
    QMultiMap<quint16, quint16> m_readinessRuleIndex;
    QList<quint16> m_fundIids;
    quint32 m_calculationEnd = 0;
};
