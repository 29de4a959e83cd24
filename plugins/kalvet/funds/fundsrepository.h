#pragma once

#include <QDate>
#include <QDebug>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>

#include "funds/ifundsrepository.h"
#include "records.h"
#include "../repository/statementcache.h"

// Time-account funds: definitions, fund moves and monthly fund statuses. The calculation feeds
// it through the batch slots (one person at a time); forms use the single operations.
class FundsRepository : public QObject, public IFundsRepository
{
    Q_OBJECT
    Q_INTERFACES(IFundsRepository)

public:
    explicit FundsRepository(bool initNow = false, QObject *parent = nullptr);
    ~FundsRepository() override;

    virtual void init();
    virtual void setDatabase(const QSqlDatabase &db, bool clone);
    int addFund(const FundRecord &fund) override;
    bool updateFund(const FundRecord &fund) override;
    bool deleteFund(uint fid) override;
    FundRecord getFund(uint fid) override;
    bool loadFunds(QMap<uint, FundRecord> &funds, const QString &excludeIids) override;
    virtual bool canAddFundMove(const FundMoveRecord &move);
    uint addFundMove(const FundMoveRecord &move, bool updateStatus) override;
    bool updateFundMove(const FundMoveRecord &move) override;
    bool deleteFundMove(uint uid, uint fid, int day, uchar type) override;
    int setFundStatus(const FundStatusRecord &status) override;
    int annulFunds(const QDate &date) override;
    virtual int updateFundStatus(uint uid, uint fid, qint64 from, qint64 to);
    virtual void checkUpdateFundStatuses(uint uid, qint64 from, qint64 to, QSet<uint> fids);
    // Reachable by name (QMetaObject::invokeMethod): the settings screen links no plug-in code.
    Q_INVOKABLE virtual void updateAllFundsStatuses(qint64 day);
    virtual int deleteGreatherFundStatuses(uint uid, uint fid, uint month);
    virtual int deleteAllFundStatuses(uint uid, uint month);
    // False when nothing was rebuilt (no moves from that month) or a statement failed;
    // lastRebuildFailed() tells the two apart for the last call.
    virtual bool recalculateFundStatuses(uint uid, uint fid, uint fromMonth);
    bool lastRebuildFailed() const { return m_rebuildFailed; }
    virtual void setUseMutex(bool use);
    // The calculation's batch runs inside the caller's transaction (one person's unit of writes
    // on this same connection): it neither starts nor ends one, and a failure is reported with
    // fundMovesBatchFailed for the caller to drop the unit.
    virtual void setInOuterTransaction(bool inOuter);
    // Takes the fund moves of the calculation `engine` (a Kalvet) person by person, inside the
    // person's unit of writes of `repository` (its KalvetRepository). The batch must work on the
    // repository's own connection (setDatabase with it, not a clone): on another connection it
    // would wait for the person's locked rows.
    virtual void attachToCalculation(QObject *engine, QObject *repository);
    virtual void setDebugLevel(const uchar &level);
    bool getFundStatus4AttenData(const QList<QVariant> &data, uint month, int &balance) override;

    FundMoveRecord makeFundMove(uint uid, uint fid, uint day, int value, int dayFund, uchar type) const;
    qint32 monthFromDay(qint64 day) const;
    uint getPersonLocked(uint uid, uint month) const;
    bool hasJanuary(qint64 ts1, qint64 ts2) const;
    bool processBatchFundMoves();
    QString fundMovesBatchText() const;

    uchar debugLevel() const { return m_debugLevel; }
    bool useMutex() const { return m_useMutex; }
    QMap<uint, FundRecord> funds() const { return m_funds; }
    QHash<quint16, uint> iidFidMap() const { return m_iidFidMap; }
    QSet<uint> annulFids() const { return m_annulFids; }
    QSqlDatabase database() const { return m_db; }

signals:
    void deleteFundDataDone(uint fid, bool deleted);
    // The batch of one person has been written (ok) or rolled back.
    void fundMovesBatchDone(uint uid, bool ok);
    // The batch of one person failed: the server's error number (0 when none) and the cause.
    void fundMovesBatchFailed(uint uid, int nativeError, const QString &cause);

public slots:
    bool deleteFundData(uint fid);
    bool setFundMove(uint uid, ushort iid, uint day, int value, int dayFund, uchar type, bool updateStatus);
    bool setFundMove(uint uid, ushort iid, uint day, int value, int dayFund, uchar type);
    bool setFundMove(uint uid, ushort iid, uint day, int value, int dayFund);
    void setFundMoves(uint uid, int day, uint dayFund, int dayDiff, ADRSumDataMap data);
    bool deleteAllMovesFrom(uint uid, qlonglong day, bool updateStatus);
    bool deleteAllMovesFrom(uint uid, qlonglong day);
    void batchFundMovesStart(uint uid, uint fromDay);
    void batchFundMovesEnd(uint uid, uint toDay, QDate firstWrited);
    // The person's calculation ended without saving: the batch is dropped unwritten.
    void batchFundMovesCancel(uint uid);
    // The engine's batch of people (one transaction): each person's fund batch is kept at the
    // person's end and all are written together when the batch ends, with a few statements for
    // all its people. `*ok` false on entry drops them; a failed write sets it false.
    void engineBatchBegin();
    void engineBatchEnd(bool *ok);

private:
    struct BatchDay {
        qint64 day = 0;
        quint32 dayFund = 0;
        qint32 dayDiff = 0;
        ADRSumDataMap data;
    };
    class Guard;

    // Where a failed statement is logged: a conflict inside the calculation's unit as a warning.
    QDebug failureLog(const QSqlError &e) const;
    bool exec(QSqlQuery &q, const char *prefix);
    bool exec(QSqlQuery &q, const QString &sql, const char *prefix);
    bool batchValid() const;
    void resetBatch();
    void writeFundMovesNow(uint uid, qint64 day, uint dayFund, const ADRSumDataMap &data);
    // Month balances of fund `fid` from the month of `from` on (see updateFundStatus).
    QMap<qint32, qint32> fundStatusValues(uint uid, uint fid, qint64 from, qint64 to, int *lastMonth);
    // The batch's writes: rows of equal key are updated by id, new keys inserted and rows that
    // are gone deleted by id, so no range of a neighbouring person is locked.
    struct BatchRows {
        struct Move {
            quint32 fmid;
            qint64 day;
            quint32 fid;
            qint32 value;
            bool locked;
            int type;
        };
        struct Status {
            quint32 id;
            qint32 month;
            quint32 fid;
            qint32 value;
        };
        QList<Move> moves;
        QList<Status> statuses;
    };
    // One person's fund batch: the days from `from` to `to` and their moves.
    struct PersonBatch {
        uint uid = 0;
        qint64 from = 0;
        qint64 to = 0;
        QList<BatchDay> queue;
    };
    // The writes of one or more people's batches.
    struct BatchWrites {
        QList<quint32> goneMoves;
        QList<QPair<quint32, qint32>> changedMoves;  // fmid, value
        QList<FundMoveRecord> newMoves;
        QList<quint32> goneStatuses;
        QList<QPair<quint32, qint32>> changedStatuses;  // id, value
        QList<FundStatusRecord> newStatuses;
    };
    // A person's month balances per fund.
    using FundMonths = QHash<uint, QMap<qint32, qint32>>;
    // The person's stored moves and statuses the batch compares with, in one statement.
    bool readBatchRows(uint person, BatchRows &rows);
    // The same for several people: their rows from their batches' first days on.
    bool readBatchRows(const QList<PersonBatch> &people, QHash<uint, BatchRows> &rows);
    // The funds whose statuses the batch writes, in order (the person's fund set is completed).
    QList<uint> planBatchMoves(const PersonBatch &batch, const BatchRows &rows, BatchWrites &writes) const;
    void planBatchStatuses(const PersonBatch &batch, const FundMonths &months, const BatchRows &read,
                           BatchWrites &writes) const;
    bool writeBatchMoves(const BatchWrites &writes);
    bool writeBatchStatuses(const BatchWrites &writes);
    // Month balances of the people's funds from their batches' months on, with one statement.
    bool batchFundMonths(const QList<PersonBatch> &people, const QHash<uint, QList<uint>> &fids,
                         QHash<uint, FundMonths> &months);
    // Writes the kept batches of the engine's batch; false when a statement failed.
    bool writeKeptBatches();
    void batchFailed(uint person, const char *step);

    bool m_useMutex = false;
    uchar m_debugLevel = 0;
    QMap<uint, FundRecord> m_funds;
    QHash<quint16, uint> m_iidFidMap;
    QSet<uint> m_annulFids;
    // The statement `sql` prepared on the repository's connection.
    std::shared_ptr<QSqlQuery> statement(const QString &sql) const { return StatementCache::fresh(m_db, sql); }
    QString movesIndexHint() const;

    QSqlDatabase m_db;
    mutable StatementCache m_statements;
    QMutex m_mutex;
    // Failed statements so far; the batch compares it to see whether anything failed.
    quint64 m_sqlErrors = 0;
    bool m_rebuildFailed = false;  // the last recalculateFundStatuses met a failed statement
    QSqlError m_lastSqlError;  // the last failed statement
    bool m_inOuter = false;

    uint m_batchUid = 0;
    qint64 m_batchFrom = 0;
    qint64 m_batchTo = 0;
    QList<BatchDay> m_batchQueue;
    bool m_batchActive = false;
    // Inside the engine's batch: the people's batches kept until it ends.
    bool m_engineBatch = false;
    QList<PersonBatch> m_kept;
    bool m_keptFailed = false;  // kept batches written early (a person met twice) failed
};
