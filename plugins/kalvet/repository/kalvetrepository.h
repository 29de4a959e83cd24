#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>

#include "icalcrepository.h"
#include "repository/statementcache.h"

class AttenMonthCalculator;

// The calculation engine's repository on the central database. Each object works on its own
// connection (usually a clone of the host's) and serialises its locking operations with one
// non-recursive mutex, unless `useMutex` is switched off.
class KalvetRepository : public QObject, public ICalcRepository
{
    Q_OBJECT
    Q_INTERFACES(ICalcRepository)

public:
    explicit KalvetRepository(QObject *parent = nullptr);
    ~KalvetRepository() override;

    // Whether the operations lock the object's mutex; a repository only its own thread uses
    // may switch it off.
    bool useMutex = true;

    virtual void setDatabase(const QSqlDatabase &db, bool clone);

    void loadGroups(QMap<uint, GroupRecord> &groups, const QString &gids) override;
    // Whether the last `loadGroups` could not read the groups (its map then stays empty).
    bool groupsReadFailed() const { return m_groupsReadFailed; }
    void loadInterruptAttributes(QMap<quint16, InterruptAttributes> &attrs) override;
    void loadPlans(uint uid, uint from, QMap<uint, PlanRecord> &plans) override;
    void loadHolidays(uint from, QMap<uint, HolidayRecord> &holidays, uint rid) override;
    QSet<quint32> loadHeldWithdrawnDays(quint32 uid) override;
    QHash<quint32, QSet<quint32>> loadLockedMonths(quint32 uid, quint32 from) override;
    void loadManADR(uint uid, uint from, QList<AttenDataRecord> &adrs) override;
    void loadAttenRecords(uint uid, uint from, QMap<uint, AttenRecord> &records) override;
    InterruptRecord lastCalcInter(uint uid, uint before, const InterruptRecord &fallback) override;
    uint loadPeople4Calculation(uint limit, const QString &uids, QList<PersonRecord> &people) override;
    void loadIntersData(uint uid, uint from, uint to, QList<InterruptRecord> &inters) override;
    void loadRPPRecords(QList<RPPRecord> &rules) override;
    void loadFundsIids(QList<quint16> &iids) override;
    QHash<QString, QVariant> loadSettings(const QStringList &names) override;
    int getLastSaldo(uint uid, uint day) override;
    uint getFirstAttenDate(uint uid) override;
    qint32 getFirstLockedAttenDate(uint uid) override;
    uint getLastAttenDate(uint uid) override;
    bool saveAttenRecords(const QMap<uint, AttenRecord> &records, QDate *firstWrited) override;
    void savePlans(const QMap<uint, PlanRecord> &plans) override;
    void saveADRList(const QList<AttenDataRecord> &adrs) override;
    bool setManualADRsGaveWay(const QList<AttenDataRecord> &adrs, bool gaveWay) override;
    void setPersonAfterCalc(uint uid, uint lastCalc, int wta) override;
    void deleteBadAttenRecords(uint uid, uint from) override;
    void deleteADRsOverContract(const PersonRecord &person) override;
    void deleteOldADRs(uint uid, uint from) override;
    void deleteDataOverTime(uint uid, uint begin, uint end, bool withPlans) override;
    bool deleteDataUnderTime(uint uid, uint begin, bool withPlans) override;
    uint getPersonCalc(uint uid) override;
    // (waits as long as taking a person does)
    bool waitUntilLetGo(uint uid) override;
    bool setPersonCalc(uint uid, uint mark) override;
    uint getPersonWta(uint uid) override;
    bool setPersonWta(uint uid, int wta) override;
    QString getDbVersion() override;
    bool beginPersonWrites(uint uid) override;
    bool takenLastCalc(uint uid, uint *lastCalc) override;
    bool takenCalcTime(uint uid, uint *lct) override;
    PersonOutcome endPersonWrites(uint uid, bool ok) override;
    bool personWritesFailed() const override;
    QString takeFailure() override;
    bool checkConnection() override;
    bool beginBatch(const QList<PersonRecord> &people) override;
    bool endBatch(bool ok) override;
    PersonOutcome lastBatchFailure() const override { return m_lastBatchFailure; }
    int getWta(uint uid, uint day) override;
    uint getCurrentGid(uint uid, uint month, uint defaultGid) override;
    void loadPlannedGroupIds(QList<quint32> &gids) override;
    int getWeekOvertime(uint uid, const QDate &date) override;

    virtual void setLctPeriod(const quint32 &period);
    void setToday(quint32 todayMidnight) override;
    virtual int createAttenMonthRecords(const QHash<uint, QSet<uint>> &months, bool force);
    void createGroupsMonthRecords(const QHash<uint, QSet<uint>> &months);
    void calculateLastDay();

    AttenMonthCalculator *getAmc() const { return m_amc; }
    quint16 getCrc(const AttenRecord &rec) const;

    // The class name the log lines carry: a repository that reads for another (the preview's
    // reader) logs under that one's name.
    void setLogClass(const QString &name)
    {
        m_logClass = name;
        m_logClassName = name.toLatin1();
    }
    const QString &logClass() const { return m_logClass; }

    // State read by tests and the engine's log lines.
    bool thinClient() const { return m_thinClient; }
    uint lastDay() const { return m_lastDay; }
    QSqlDatabase database() const { return m_db; }
    // How long taking a person held by another session waits for it to let go (0: not at all).
    // A worker that holds no other person waits; a batch never does.
    void setOwnerWait(int seconds) { m_ownerWait = qMax(0, seconds); }

    // Seconds after which a calculation mark no longer holds a person. A mark is held only while
    // the session that took it lives and holds the person's owner lock: taking a mark needs that
    // lock, and a mark whose lock is free holds nobody, whatever its age.
    static constexpr qint64 CalcLockSeconds = 900;

    // Connect options without the client's automatic reconnect: a reconnect inside a person
    // would lose the person's transaction and lock and let the rest of his writes through on
    // their own. The connection is checked between people instead (checkConnection).
    static QString withoutReconnect(const QString &options)
    {
        QStringList kept = options.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        kept.removeIf([](const QString &o) { return o.trimmed().startsWith(QLatin1String("MYSQL_OPT_RECONNECT")); });
        return kept.join(QLatin1Char(';'));
    }

public slots:
    // A part of the person's unit written elsewhere on this connection (the fund batch) failed.
    void failPersonWrites(uint uid, int nativeError, const QString &cause);

signals:
    void createAttenMonthRecordsProgress(uint current, uint total, uint curUid = 0, uint curMonth = 0);

private:
    // The session-held lock that names the owner of a person's calculation mark.
    enum class CalcOwner { Other, Taken, Held };  // held by another session, taken now, held already
    CalcOwner takeCalcOwner(uint uid);
    void releaseCalcOwner(uint uid);
    // The connection's session changed (a lost one opened again): the former session is ended
    // on the server, and waited for, so the people it held are free before anything goes on.
    void sessionChanged(qint64 session);
    // The person's computed attendance data from `from` on: rows of equal key are updated by id,
    // new keys inserted, and the unlocked computed rows from `deleteFrom` on that are gone
    // deleted by id. No range is locked, so workers on neighbouring people never wait for
    // each other (a delete followed by an upsert locks the next person's first key).
    // `method` names the operation in the log ("deleteOldADRs()" or "saveADRList()").
    bool writeADRs(uint uid, qint64 deleteFrom, const QList<const AttenDataRecord *> &rows, const char *method);
    // Computed attendance data rows to insert.
    struct NewAdr {
        uint uid, iid, from;
        qint32 duration;
        int flags;
        uint request;
    };
    bool insertADRs(const QList<NewAdr> &rows);
    // A stored attendance data row, as writeADRs compares it with the new ones.
    struct StoredAdr {
        quint32 id, from, iid, duration, request;
        quint8 flags;
        bool del, man, lock;
    };
    // Where a failed statement is logged: a deadlock or lock wait inside a unit or batch as a
    // warning, as the engine runs the unit again (and reports one it gives up on); any other
    // failure as critical.
    QDebug failureLog(const QSqlError &e) const;
    // Records a failed statement (for the unit and takeFailure) and answers its text.
    QString failure(const QSqlError &e);
    QString failure(const QSqlQuery &q) { return failure(q.lastError()); }
    // One clean-up step on `table`: `set` is "WHERE cond" for a delete or "SET ... WHERE cond" for an
    // update; the rows are found first and changed by primary key. A failure clears `ok`; it is
    // logged under `where` and `table`, or as a bare "SQL ERROR:" when `where` is null.
    void cleanUpStep(const QString &set, const char *where, const char *table, const QVariantList &values, bool *ok);
    bool inUnit(uint uid) const { return m_unit.open && m_unit.uid == uid; }
    // Inside a failed unit or batch writes are skipped: it is dropped anyway.
    bool unitBroken() const { return (m_unit.open && m_unit.failed) || (m_batch.open && m_batch.failed); }
    // Inside a unit or a batch, whose transaction holds every write.
    bool inOuterTransaction() const { return m_unit.open || m_batch.open; }
    // The stored days of the unit's person changed: its first, first locked and last day are asked again.
    void forgetUnitDates()
    {
        m_unit.firstDateKnown = m_unit.firstLockedKnown = m_unit.lastDateKnown = m_unit.boundsKnown = false;
        if (m_batch.open && m_unit.open) {
            const auto it = m_batch.people.find(m_unit.uid);
            if (it != m_batch.people.end())
                it->changed = true;
        }
    }
    // The values of one day row, in the column order of the day-row upsert.
    static void appendAttenRow(const AttenRecord &r, quint32 month, QList<QVariant> &values);
    // Upserts `rows` day rows (their values in `values`) in statements of at most 500 rows; with
    // `ladder` (at most 512 rows) the rows are cut into chunks of the sizes of a fixed ladder, so
    // a few prepared statements serve every row count. The values are moved out of `values`.
    // Answers the number of failed statements (it stops at the first).
    int upsertAttenRows(QList<QVariant> &values, int rows, bool ladder, int *affected);
    // The batch's people: last-calculated day, account, balance and a free mark, in one statement.
    bool storeBatchPeople();
    // Sets (or with 0 clears) the calculation marks of the people whose owner locks the batch holds.
    bool setBatchMarks(uint mark);
    void releaseBatchOwners();
    bool anyRowToClean(const QString &sql, const QVariantList &values);
    // Before the people's data is read: their day rows marked for recalculation (ok -1) are
    // taken (ok -2, marked still). A row marked again from then on is -1 and keeps its mark
    // through the day-row upsert. Outside any transaction; false when a statement failed.
    bool takeDayMarks(const QList<uint> &uids);
    // A transaction of its own, unless the person's unit holds one already (answers false then,
    // and the caller works inside the unit).
    bool beginTransaction(const char *where);
    bool commitOrRollback(const char *where, bool ok);
    // One date (or 0) that `sql` answers for person `uid`; `method` names the caller in the log.
    uint personDate(const char *method, const QString &sql, uint uid);
    // The statement `sql` prepared on the repository's connection.
    std::shared_ptr<QSqlQuery> statement(const QString &sql) { return StatementCache::fresh(m_db, sql); }

    const char *logClassName() const { return m_logClassName.constData(); }

    QString m_logClass = QStringLiteral("KalvetRepository");
    QByteArray m_logClassName = QByteArrayLiteral("KalvetRepository");
    bool m_groupsReadFailed = false;
    QSqlDatabase m_db;
    bool m_hasConnection = false;
    QMutex m_mutex;
    QMutex *lockable() { return useMutex ? &m_mutex : nullptr; }
    quint32 m_lctPeriod = 86400;
    // The run's today (setToday, 0: the server's day): its calculation time is stamped inside it.
    quint32 m_today = 0;
    qint64 lctCap() const;
    uint m_lastDay = 0;
    bool m_thinClient = false;
    AttenMonthCalculator *m_amc = nullptr;
    StatementCache m_statements;

    // The lowest and highest keys of a person's stored rows, by which the clean-ups know without
    // a question that they have nothing to do; -1 where the person has no row.
    struct Bounds {
        qint64 minDate = -1, minMonth = -1, minPlanDay = -1, minAdrFrom = -1, maxAdrFrom = -1, minGroupMonth = -1;
    };

    struct Unit {
        bool open = false;
        uint uid = 0;
        bool failed = false;
        PersonOutcome kind = PersonOutcome::Stored;
        bool adrPending = false;  // the computed rows from adrFrom on are still to be replaced
        qint64 adrFrom = 0;
        bool firstDateKnown = false;  // getFirstAttenDate's answer, until the next write of days
        uint firstDate = 0;
        bool firstLockedKnown = false;  // getFirstLockedAttenDate's answer, likewise
        uint firstLocked = 0;
        bool lastDateKnown = false;  // getLastAttenDate's answer, likewise
        uint lastDate = 0;
        bool boundsKnown = false;  // the person's stored bounds, likewise (-1: no row)
        Bounds bounds;
        bool taken = false;  // the person's marks were taken by beginPersonWrites
        QVariant takenLastCalc;  // his last-calculated day then (null: none stored)
        uint takenLct = 0;       // his last calculation's time then
    } m_unit;

    // Several people's units in one transaction (beginBatch to endBatch). The people's owner
    // locks, marks and day bounds are read for all of them at once; their day rows, group
    // months, month records and person rows are written together at the end.
    struct Batch {
        bool open = false;
        bool failed = false;
        PersonOutcome kind = PersonOutcome::Failed;  // of the failed statement that failed it
        struct Person {
            uint mark = 0;        // getPersonCalc's answer
            bool owned = false;   // this batch holds the person's owner lock
            uint firstDate = 0, firstLocked = 0, lastDate = 0;
            Bounds bounds;
            qint64 loadFrom = -1;  // the person's rows are read for the batch from this day on (-1: not)
            bool changed = false;  // the person's stored rows changed since: they are read anew
            QVariant lastCalc;     // the stored last-calculated day when the batch took him
            uint lct = 0;          // his last calculation's time then
        };
        // A person's inputs read for the whole batch, from `from` on.
        struct Loads {
            qint64 from = -1;
            QMap<uint, AttenRecord> days;        // as loadAttenRecords
            QList<InterruptRecord> passages;      // as loadIntersData, without an upper bound
            bool hasEarlier = false;              // the last passage before `from`
            InterruptRecord earlier;
            QList<AttenDataRecord> manual;        // as loadManADR
            QMap<uint, PlanRecord> plans;         // as loadPlans
            QList<StoredAdr> adrs;                // every attendance data row, by day
            QMap<uint, qint32> saldos;            // the days' balances (where set), for getLastSaldo
            bool hasSaldoBefore = false;          // the last balance before `from`
            qint32 saldoBefore = 0;
        };
        QHash<uint, Loads> loads;
        bool loadsRead = false;
        QHash<uint, Person> people;
        QList<QVariant> attenValues;  // day rows to upsert
        int attenRows = 0;
        QHash<uint, QSet<uint>> months;  // months of the day rows, per person
        struct After {
            uint uid, lastCalc;
            int wta;
        };
        QList<After> after;  // setPersonAfterCalc of each person, in order
        QList<NewAdr> adrs;  // computed attendance data rows to insert
        // The del and start setManualADRsGaveWay wrote by row id, over the rows read before it.
        struct ManualWrite {
            bool del;
            quint32 from;
        };
        QHash<quint32, ManualWrite> manualWritten;
    } m_batch;
    PersonOutcome m_lastBatchFailure = PersonOutcome::Failed;
    QList<QVariant> m_attenValuesKept;  // an empty list with the memory of the last batch's day rows

    // The inputs of the batch's person `uid` read for the whole batch, when they serve a read
    // from `from` on (null: the caller asks the database itself). Reads them at the first call.
    const Batch::Loads *batchLoads(uint uid, qint64 from);
    void readBatchLoads();

    QString m_failure;        // first failure since the last takeFailure
    bool m_connectionLost = false;
    qint64 m_session = -1;    // the server's id of the connection's session
    int m_ownerWait = 0;
};
