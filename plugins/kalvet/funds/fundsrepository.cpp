/*
 * Keeps people's time-account funds: the fund definitions, the moves booked on them by day, and
 * the month-end balances summed from those moves. A single move goes through makeFundMove() and
 * addFundMove() to updateFundStatus(), which rewrites the balances from that day's month on.
 * During a calculation the days are queued between batchFundMovesStart() and batchFundMovesEnd(),
 * then compared with the stored rows so that only differences are written; inside an engine batch
 * several people are kept and written together at engineBatchEnd(). The maps filled by init() tell
 * which interruption type feeds which fund, so they must be loaded before moves are taken. Failed
 * statements are counted in m_sqlErrors, and multi-step writes compare that count before and after
 * to learn whether they succeeded.
 */
#include "funds/fundsrepository.h"

#include <QDateTime>
#include <QDebug>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

#include "repository/sqlhelpers.h"

using namespace KalvetSql;

// Holds the object's mutex while it is switched on.
class FundsRepository::Guard
{
public:
    // The choice is made once, at construction: with the mutex switched off the pointer is null
    // and the guard does nothing. A setUseMutex() during the guard's life therefore affects later
    // guards only, and this one still releases what it locked.
    explicit Guard(FundsRepository *r) : m_mutex(r->m_useMutex ? &r->m_mutex : nullptr)
    {
        if (m_mutex)
            m_mutex->lock();
    }
    ~Guard() { unlock(); }
    void unlock()
    {
        if (m_mutex)
            m_mutex->unlock();
        // Clearing the pointer makes a second call harmless: the destructor also calls unlock()
        // and must not release a mutex that was already given back.
        m_mutex = nullptr;
    }

private:
    QMutex *m_mutex;
};

namespace {

QString shortDateTime(qint64 ts)
{
    return QLocale::system().toString(QDateTime::fromSecsSinceEpoch(ts), QLocale::ShortFormat);
}

QString isoDateTime(qint64 ts)
{
    return QDateTime::fromSecsSinceEpoch(ts).toString(Qt::ISODate);
}

// A zero at every January from the month of `from` to that of `to` (0: now): a yearly fund's
// balance starts again there.
void insertYearStarts(QMap<qint32, qint32> &values, qint64 from, qint64 to)
{
    // From 15 November 2022 to 10 February 2024 the steps are November, December, January 2023
    // (zero at 202301), January 2024 (zero at 202401) and January 2025, which lies past the end.
    QDate d = localDate(from);
    // Stepping has to start on the first of the month. From 31 December to 10 January, one month
    // on from the 31st would be 31 January, already past the end, and that January would get no
    // zero.
    d = QDate(d.year(), d.month(), 1);
    const QDate e = localDate(to ? to : QDateTime::currentSecsSinceEpoch());
    while (d <= e) {
        if (d.month() == 1) {
            // Callers run this before they insert their own sums, so a January that has moves
            // replaces its zero with the real balance.
            values.insert(d.year() * 100 + 1, 0);
            // Once on a January, whole years lead from one to the next.
            d = d.addYears(1);
        } else {
            d = d.addMonths(1);
        }
    }
}

// Columns are read by name, so the column order behind `SELECT *` does not matter. The flags are
// stored as numbers, and anything other than 0 counts as set.
FundRecord mapQueryToFund(const QSqlQuery &q)
{
    FundRecord f;
    f.noNegative = q.value(QLatin1String("noNegative")).toInt() != 0;
    f.info = q.value(QLatin1String("info")).toInt() != 0;
    f.annulYearly = q.value(QLatin1String("annulYearly")).toInt() != 0;
    f.type = quint8(q.value(QLatin1String("type")).toUInt());
    f.iid = quint16(q.value(QLatin1String("iid")).toUInt());
    f.unit = quint8(q.value(QLatin1String("unit")).toUInt());
    f.fid = q.value(QLatin1String("fid")).toUInt();
    return f;
}

FundMoveRecord mapQueryToFundMove(const QSqlQuery &q)
{
    FundMoveRecord m;
    m.locked = quint8(q.value(QLatin1String("locked")).toUInt());
    m.uid = q.value(QLatin1String("uid")).toUInt();
    m.fid = q.value(QLatin1String("fid")).toUInt();
    m.value = q.value(QLatin1String("value")).toInt();
    m.day = q.value(QLatin1String("day")).toUInt();
    m.type = quint8(q.value(QLatin1String("type")).toUInt());
    m.fmid = q.value(QLatin1String("fmid")).toUInt();
    return m;
}

} // namespace

FundsRepository::FundsRepository(bool initNow, QObject *parent) : QObject(parent)
{
    if (initNow)
        init();
}

FundsRepository::~FundsRepository() = default;

QDebug FundsRepository::failureLog(const QSqlError &e) const
{
    // Inside the calculation's unit a deadlock or lock wait is run again by the engine, which
    // reports a person it gives up on.
    if (m_inOuter && KalvetSql::failureKind(e) == PersonOutcome::Conflict)
        return QMessageLogger().warning();
    return QMessageLogger().critical();
}

// Runs a prepared statement. A failure is counted, kept as the last error and logged; callers that
// run several statements compare m_sqlErrors before and after instead of checking each result, so
// a statement run past this helper is not seen by them unless it counts its failure itself.
bool FundsRepository::exec(QSqlQuery &q, const char *prefix)
{
    if (q.exec())
        return true;
    ++m_sqlErrors;
    m_lastSqlError = q.lastError();
    failureLog(q.lastError()).noquote() << QString::fromLatin1(prefix) << q.lastError().text();
    return false;
}

// The same bookkeeping for a statement given as finished text, as the batch writes use it with
// their numbers written in.
bool FundsRepository::exec(QSqlQuery &q, const QString &sql, const char *prefix)
{
    if (q.exec(sql))
        return true;
    ++m_sqlErrors;
    m_lastSqlError = q.lastError();
    failureLog(q.lastError()).noquote() << QString::fromLatin1(prefix) << q.lastError().text();
    return false;
}

void FundsRepository::setUseMutex(bool use)
{
    m_useMutex = use;
}

// When set, the caller owns the transaction: the methods here begin, commit and roll back nothing,
// and a failure is only reported, so undoing the work is up to that caller.
void FundsRepository::setInOuterTransaction(bool inOuter)
{
    m_inOuter = inOuter;
}

void FundsRepository::attachToCalculation(QObject *engine, QObject *repository)
{
    // By signature: the host that calls this only loads the plug-in, it does not link it.
    // Direct: the batch runs in the calculating thread, inside the person's unit, wherever
    // this object lives.
    connect(engine, SIGNAL(sigFundMoves(uint,int,uint,int,ADRSumDataMap)), this,
            SLOT(setFundMoves(uint,int,uint,int,ADRSumDataMap)), Qt::DirectConnection);
    // These connections are matched as text at run time. A slot whose name or parameter list is
    // changed still compiles, but its connect() then fails with a warning and the signal no longer
    // arrives here.
    connect(engine, SIGNAL(sigBeginCalculation(uint,uint)), this, SLOT(batchFundMovesStart(uint,uint)),
            Qt::DirectConnection);
    connect(engine, SIGNAL(sigEndCalculation(uint,uint,QDate)), this, SLOT(batchFundMovesEnd(uint,uint,QDate)),
            Qt::DirectConnection);
    connect(engine, SIGNAL(sigCancelCalculation(uint)), this, SLOT(batchFundMovesCancel(uint)), Qt::DirectConnection);
    connect(engine, SIGNAL(sigBeginBatch()), this, SLOT(engineBatchBegin()), Qt::DirectConnection);
    // The bool pointer works in both directions: the slot reads the engine's result and may turn
    // it to false. That needs the direct call, in which the engine gets the changed value back as
    // soon as its emit returns.
    connect(engine, SIGNAL(sigEndBatch(bool*)), this, SLOT(engineBatchEnd(bool*)), Qt::DirectConnection);
    // The way back for failures: batchFailed() emits this signal while still inside the engine's
    // call, so the repository hears of the person's failure before that call returns.
    connect(this, SIGNAL(fundMovesBatchFailed(uint,int,QString)), repository,
            SLOT(failPersonWrites(uint,int,QString)), Qt::DirectConnection);
    // From here on the person's unit belongs to the engine, so a transaction of this object's own
    // would cut into it.
    setInOuterTransaction(true);
}

void FundsRepository::setDebugLevel(const uchar &level)
{
    m_debugLevel = level;
}

// Three cases: the open connection given again is kept, an invalid one detaches the object, and
// any other replaces the current one, either shared with the caller or as a clone under a name of
// its own.
void FundsRepository::setDatabase(const QSqlDatabase &db, bool clone)
{
    if (m_debugLevel >= 1)
        qDebug("FundsRepository::setDatabase()");
    // The connection in use, given again (a worker before each job): kept open as it is.
    if (!clone && m_db.isOpen() && m_db.connectionName() == db.connectionName()) {
        m_statements.revalidate(m_db);
        return;
    }
    // No connection: the one in use is let go (its owner closes it).
    if (!db.isValid()) {
        // Prepared statements belong to the connection they were made on, so they are dropped
        // before the handle is let go. The connection itself is not closed in this case.
        m_statements.clear();
        m_db = QSqlDatabase();
        return;
    }
    // The statements go first here too, because the connection they were prepared on is closed
    // next.
    m_statements.clear();
    if (m_db.isValid() && m_db.isOpen())
        m_db.close();
    if (clone) {
        const QString name = QStringLiteral("%1.FundsRepository").arg(db.connectionName());
        // Qt expects no handle to a connection to be left when it is removed, so this object's own
        // handle is emptied before removeDatabase(). The name is then free for the new clone.
        m_db = QSqlDatabase();
        if (QSqlDatabase::contains(name))
            QSqlDatabase::removeDatabase(name);
        m_db = QSqlDatabase::cloneDatabase(db, name);
    } else {
        m_db = db;
    }
    // A cloned connection starts out closed, and a shared one may be closed as well. A failed open
    // is only logged; the handle stays set, and later statements on it fail one by one.
    if (!m_db.isOpen() && !m_db.open())
        qCritical().noquote() << "FundsRepository::setDatabase() - ERROR: " + m_db.lastError().text();
}

void FundsRepository::init()
{
    if (m_debugLevel >= 2)
        qDebug("FundsRepository::init()");
    m_funds.clear();
    // Called before the guard below is taken, because loadFunds() takes the mutex itself. If the
    // read fails, m_funds stays empty and the two lookups built from it come out empty too, so no
    // interruption type leads to a fund.
    loadFunds(m_funds, QString());
    Guard g(this);
    m_iidFidMap.clear();
    m_annulFids.clear();
    for (const FundRecord &f : qAsConst(m_funds)) {
        // An interruption type leads to one fund: if two funds share an `iid`, the one with the
        // higher `fid` wins, as m_funds is walked in ascending order of `fid`.
        m_iidFidMap.insert(f.iid, f.fid);
        if (f.annulYearly)
            m_annulFids.insert(f.fid);
    }
}

// Fills `funds` by `fid`, leaving out the funds whose `iid` is in the comma-separated list. The
// ids are parsed to numbers and bound one per placeholder, so the placeholder count and the bound
// values both come from the same parsed list.
bool FundsRepository::loadFunds(QMap<uint, FundRecord> &funds, const QString &excludeIids)
{
    if (m_debugLevel >= 2)
        qDebug().noquote() << "FundsRepository::loadFunds(" + excludeIids + ")";
    funds.clear();
    const QList<quint32> ex = parseIdList(excludeIids);
    Guard g(this);
    const auto qStatement = statement(
        ex.isEmpty() ? QStringLiteral("SELECT * FROM funds")
                     : QStringLiteral("SELECT * FROM funds WHERE iid NOT IN(%1)").arg(placeholders(int(ex.size()))));
    QSqlQuery &q = *qStatement;
    for (quint32 iid : ex)
        q.addBindValue(iid);
    if (!exec(q, "FundsRepository::loadFunds:"))
        return false;
    while (q.next()) {
        const FundRecord f = mapQueryToFund(q);
        funds.insert(f.fid, f);
    }
    // False stands for a failed read and for an empty result alike; a caller that must tell them
    // apart has to look at m_sqlErrors.
    return !funds.isEmpty();
}

// Reads the row afresh instead of using m_funds. A default record with `fid` 0 is returned both
// when there is no such fund and when the read failed.
FundRecord FundsRepository::getFund(uint fid)
{
    if (m_debugLevel >= 2)
        qDebug("FundsRepository::getFund(%u)", fid);
    Guard g(this);
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT * FROM funds WHERE fid = ?"));
    q.addBindValue(fid);
    if (!exec(q, "FundsRepository::getFund:") || !q.next())
        return FundRecord();
    return mapQueryToFund(q);
}

// Returns the new row's id, 0 when the server refused the row as a duplicate and -1 on any other
// error. A row that meets an existing key is normally turned into an update of all its columns
// except `iid`.
int FundsRepository::addFund(const FundRecord &fund)
{
    if (m_debugLevel >= 2)
        qDebug().noquote() << "FundsRepository::addFund(" + fundRecordText(fund) + ")";
    Guard g(this);
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO funds (unit, iid, type, annulYearly, info, noNegative) VALUES(?, ?, ?, ?, "
                             "?, ?) ON DUPLICATE KEY UPDATE unit=VALUES(unit), type=VALUES(type), "
                             "annulYearly=VALUES(annulYearly), info=VALUES(info), noNegative=VALUES(noNegative)"));
    q.addBindValue(uint(fund.unit));
    q.addBindValue(uint(fund.iid));
    q.addBindValue(uint(fund.type));
    q.addBindValue(int(fund.annulYearly));
    q.addBindValue(int(fund.info));
    q.addBindValue(int(fund.noNegative));
    // Run directly rather than through exec(), since a duplicate is logged here as a warning and
    // only other errors as critical. The failure is still counted.
    if (!q.exec()) {
        ++m_sqlErrors;
        const QString e = q.lastError().text();
        if (e.toLower().contains(QLatin1String("duplicate"))) {
            qWarning().noquote() << "FundsRepository::addFund:" << e;
            return 0;
        }
        qCritical().noquote() << "FundsRepository::addFund:" << e;
        return -1;
    }
    const int id = q.lastInsertId().toInt();
    // Adding the pair at once lets setFundMove() book on the fund without another init().
    if (id)
        m_iidFidMap.insert(fund.iid, uint(id));
    return id;
}

bool FundsRepository::updateFund(const FundRecord &fund)
{
    if (m_debugLevel >= 2)
        qDebug().noquote() << "FundsRepository::updateFund(" + fundRecordText(fund) + ")";
    Guard g(this);
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE funds SET unit = ?, iid = ?, type = ?, annulYearly = ?, info = ?, noNegative = ? "
                             "WHERE fid = ?"));
    q.addBindValue(uint(fund.unit));
    q.addBindValue(uint(fund.iid));
    q.addBindValue(uint(fund.type));
    q.addBindValue(int(fund.annulYearly));
    q.addBindValue(int(fund.info));
    q.addBindValue(int(fund.noNegative));
    q.addBindValue(fund.fid);
    if (!exec(q, "FundsRepository::updateFund:") || q.numRowsAffected() != 1)
        return false;
    m_iidFidMap.insert(fund.iid, fund.fid);
    return true;
}

// Issues the delete of the fund's own row only; deleteFundData() is the one that deletes moves and
// balances as well. False also when no row had this id.
bool FundsRepository::deleteFund(uint fid)
{
    if (m_debugLevel >= 2)
        qDebug("FundsRepository::deleteFund(%u)", fid);
    Guard g(this);
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("DELETE FROM funds WHERE fid = ?"));
    q.addBindValue(fid);
    if (!exec(q, "FundsRepository::deleteFund:") || q.numRowsAffected() != 1)
        return false;
    for (auto it = m_iidFidMap.begin(); it != m_iidFidMap.end(); ++it) {
        if (it.value() == fid) {
            // erase() invalidates the iterator, so the loop has to end here.
            m_iidFidMap.erase(it);
            break;
        }
    }
    return true;
}

// Deletes a fund with its whole history. The moves are deleted without regard to `locked`, unlike
// in the other deletes of moves, and the result is announced by deleteFundDataDone() on success
// and on failure.
bool FundsRepository::deleteFundData(uint fid)
{
    if (m_debugLevel >= 1)
        qDebug("FundsRepository::deleteFundData(%u)", fid);
    // Moves, balances and the fund go together or not at all.
    QSqlDatabase db = m_db.isValid() ? m_db : QSqlDatabase::database();
    bool ok = true;
    {
        Guard g(this);
        // Inside a caller's transaction none is begun and `tx` stays false, so the commit and
        // rollback below are skipped. Otherwise a transaction that cannot be started stops the
        // work before the first delete.
        const bool tx = !m_inOuter && db.transaction();
        if (!m_inOuter && !tx) {
            qCritical().noquote() << "FundsRepository::deleteFundData - transaction:" << db.lastError().text();
            ok = false;
        }
        // The rows that refer to the fund go before the fund itself. Moves and balances may be
        // absent, so only the last step insists on exactly one deleted row; a wrong `fid` thus
        // ends in false.
        const struct { const char *sql; const char *prefix; } steps[] = {
            {"DELETE FROM funds_move WHERE fid=?", "FundsRepository::deleteFundData [funds_move]:"},
            {"DELETE FROM funds_status WHERE fid=?", "FundsRepository::deleteFundData [funds_status]:"},
            {"DELETE FROM funds WHERE fid = ?", "FundsRepository::deleteFundData [funds]:"}};
        for (int i = 0; i < 3 && ok; ++i) {
            QSqlQuery q(db);
            q.prepare(QString::fromLatin1(steps[i].sql));
            q.addBindValue(fid);
            // The fund's own row must be there.
            ok = exec(q, steps[i].prefix) && (i < 2 || q.numRowsAffected() == 1);
        }
        // A failed commit counts as a failure of the whole, so the rollback below runs and the
        // lookups keep the fund.
        if (tx && ok && !db.commit()) {
            qCritical().noquote() << "FundsRepository::deleteFundData - commit:" << db.lastError().text();
            ok = false;
        }
        if (tx && !ok)
            db.rollback();
    }
    // The lookups change only after the database work succeeded; otherwise moves for a fund that
    // still exists would be skipped.
    if (ok) {
        m_funds.remove(fid);
        m_annulFids.remove(fid);
        for (auto it = m_iidFidMap.begin(); it != m_iidFidMap.end(); ++it) {
            if (it.value() == fid) {
                m_iidFidMap.erase(it);
                break;
            }
        }
    }
    // Emitted after the guard's block has ended, so a slot may call back into methods that take
    // the mutex.
    emit deleteFundDataDone(fid, ok);
    return ok;
}

// Turns worked time into a signed move. The record is only built, not written; `fmid` and `locked`
// keep their default 0.
FundMoveRecord FundsRepository::makeFundMove(uint uid, uint fid, uint day, int value, int dayFund, uchar type) const
{
    if (m_debugLevel >= 1)
        qDebug("FundsRepository::makeFundMove(uid: %u, fid: %u, day: %u, value: %i, dayFund: %i, type: %u)", uid, fid,
               day, value, dayFund, uint(type));
    const auto it = m_funds.constFind(fid);
    qint32 v = value;
    // Day funds count in hundredths of a day. With a value of 14400 seconds and a `dayFund` of
    // 28800 the move is 14400 * 100 / 28800 = 50, half a day; fractions are cut, so 10000 seconds
    // give 34. The product is taken in 64 bits because it leaves 32 bits from about 21.5 million
    // seconds on. A day without a fund length gives 0 instead of a division by zero.
    if (it != m_funds.cend() && it->unit == 2)
        v = dayFund ? qint32(qint64(value) * 100 / dayFund) : 0;
    // A decremental fund is used up by the time, so the half day above becomes -50; an incremental
    // one gains +50. A fund missing from m_funds is treated as decremental and counted in seconds.
    if (it == m_funds.cend() || it->type == 0)
        v = -v;
    FundMoveRecord m;
    m.type = type;
    m.day = day;
    m.value = v;
    m.fid = fid;
    m.uid = uid;
    return m;
}

// Gives the month as yyyyMM, the form in which `funds_status` and `atten_month` are searched here.
qint32 FundsRepository::monthFromDay(qint64 day) const
{
    return qint32(monthKeyOf(day));
}

// The closure status of the person's month, 0 being open. A month with no record yet is open as
// well.
uint FundsRepository::getPersonLocked(uint uid, uint month) const
{
    if (m_debugLevel >= 1)
        qDebug("FundsRepository::getPersonLocked(uid: %u, month: %u)", uid, month);
    const auto qStatement = statement(QStringLiteral("SELECT status FROM atten_month WHERE uid=? AND month=?"));
    QSqlQuery &q = *qStatement;
    q.addBindValue(uid);
    q.addBindValue(month);
    if (!q.exec()) {
        qCritical().noquote() << "FundsRepository::getPersonLocked SQL ERROR:" << q.lastError().text();
        return 0;
    }
    return q.next() ? q.value(0).toUInt() : 0;
}

// Two locks are checked, the day's own and then the month's. The second query runs only when the
// first left the day open.
bool FundsRepository::canAddFundMove(const FundMoveRecord &move)
{
    const auto qStatement = statement(QStringLiteral("SELECT `lock` FROM `atten` WHERE uid=? AND `date`=?"));
    QSqlQuery &q = *qStatement;
    q.addBindValue(move.uid);
    q.addBindValue(move.day);
    // A day without an attendance row has nothing locked and passes. A failed read refuses the
    // move.
    bool result;
    if (!exec(q, "FundsRepository::canAddFundMove() SQL ERROR:"))
        result = false;
    else
        result = !q.next() || q.value(0).toUInt() == 0;
    // A month in any closure state (checked, approved, locked) takes no move, also on its days
    // the closure left unlocked (days to come, days not closed): the move would stand unlocked
    // among the month's locked rows. The calculation holds such months closed alike.
    if (result && getPersonLocked(move.uid, uint(monthFromDay(move.day))) != 0)
        result = false;
    if (m_debugLevel >= 2)
        qDebug().noquote() << "FundsRepository::canAddFundMove(" + fundMoveRecordText(move) + "):"
                           << (result ? "YES" : "NO");
    return result;
}

// Writes a move or, if its key exists, sets the value of the stored one. Returns the row's id in
// both cases and 0 on failure.
uint FundsRepository::addFundMove(const FundMoveRecord &move, bool updateStatus)
{
    if (m_debugLevel >= 2)
        qDebug().noquote() << "FundsRepository::addFundMove(" + fundMoveRecordText(move) + ")";
    uint id = 0;
    {
        Guard g(this);
        // LAST_INSERT_ID(fmid) makes the server report the existing row's id when the insert turns
        // into an update; without it the caller could not rely on the returned id. A locked row
        // keeps its value and still gives its id, so a nonzero result does not prove that the
        // value was changed.
        const auto qStatement = statement(QStringLiteral(
            "INSERT INTO funds_move (type, day, value, fid, uid, locked) VALUES(?, ?, ?, ?, ?, ?) "
            "ON DUPLICATE KEY UPDATE fmid=LAST_INSERT_ID(fmid), value=IF(`locked` > 0, value, VALUES(value))"));
        QSqlQuery &q = *qStatement;
        q.addBindValue(uint(move.type));
        q.addBindValue(move.day);
        q.addBindValue(move.value);
        q.addBindValue(move.fid);
        q.addBindValue(move.uid);
        q.addBindValue(uint(move.locked));
        if (exec(q, "FundsRepository::addFundMove:"))
            id = q.lastInsertId().toUInt();
    }
    // Outside the block above so that the mutex is free again: updateFundStatus() takes it for its
    // own statements. The end 0 means up to now.
    if (id && updateStatus)
        updateFundStatus(move.uid, move.fid, move.day, 0);
    return id;
}

bool FundsRepository::updateFundMove(const FundMoveRecord &move)
{
    if (m_debugLevel >= 2)
        qDebug().noquote() << "FundsRepository::updateFundMove(" + fundMoveRecordText(move) + ")";
    // A record that was never stored has no id to update by.
    if (move.fmid == 0)
        return false;
    int affected = 0;
    {
        Guard g(this);
        // The condition on `locked` sits in the statement itself, so a row locked since the caller
        // read it is left alone and the call returns false.
        const auto qStatement = statement(
            QStringLiteral("UPDATE funds_move SET type=?, day=?, value=?, fid=?, uid=? WHERE locked=0 AND fmid=?"));
        QSqlQuery &q = *qStatement;
        q.addBindValue(uint(move.type));
        q.addBindValue(move.day);
        q.addBindValue(move.value);
        q.addBindValue(move.fid);
        q.addBindValue(move.uid);
        q.addBindValue(move.fmid);
        if (exec(q, "FundsRepository::updateFundMove:"))
            affected = q.numRowsAffected();
    }
    if (affected < 1)
        return false;
    updateFundStatus(move.uid, move.fid, move.day, 0);
    return true;
}

// Removes one unlocked move by its key. The balances are not touched: the caller follows up with
// updateFundStatus(), as writeFundMovesNow() does when this returns true.
bool FundsRepository::deleteFundMove(uint uid, uint fid, int day, uchar type)
{
    if (m_debugLevel >= 2)
        qDebug("FundsRepository::deleteFundMove(%u, %u, %i, %u)", uid, fid, day, uint(type));
    Guard g(this);
    const auto qStatement = statement(
        QStringLiteral("DELETE FROM funds_move WHERE locked=0 AND type = ? AND day= ? AND fid=? AND uid=?"));
    QSqlQuery &q = *qStatement;
    q.addBindValue(uint(type));
    q.addBindValue(day);
    q.addBindValue(fid);
    q.addBindValue(uid);
    return exec(q, "FundsRepository::deleteFundMove:") && q.numRowsAffected() > 0;
}

bool FundsRepository::setFundMove(uint uid, ushort iid, uint day, int value, int dayFund, uchar type, bool updateStatus)
{
    if (m_debugLevel >= 2)
        qDebug("FundsRepository::setFundMove(%u, %u, %i)", uid, uint(iid), value);
    // Not every interruption type feeds a fund, so a type without one is an ordinary case: the
    // answer is false and a message appears only from debug level 2.
    const auto it = m_iidFidMap.constFind(iid);
    if (it == m_iidFidMap.cend()) {
        if (m_debugLevel >= 2)
            qWarning("FundsRepository::setFundMove(%u, %u, %i): iidFidMap NOT contains iid - skipping!", uid, uint(iid),
                     value);
        return false;
    }
    const FundMoveRecord move = makeFundMove(uid, it.value(), day, value, dayFund, type);
    if (addFundMove(move, updateStatus))
        return true;
    if (m_debugLevel >= 2)
        qWarning().noquote() << "FundsRepository::setFundMove:" << fundMoveRecordText(move) << "NOT created!";
    return false;
}

bool FundsRepository::setFundMove(uint uid, ushort iid, uint day, int value, int dayFund, uchar type)
{
    return setFundMove(uid, iid, day, value, dayFund, type, true);
}

// Books a calculated move (type 0), the kind that deleteAllMovesFrom() and the batch replace, and
// brings the balances up to date.
bool FundsRepository::setFundMove(uint uid, ushort iid, uint day, int value, int dayFund)
{
    return setFundMove(uid, iid, day, value, dayFund, 0, true);
}

void FundsRepository::setFundMoves(uint uid, int day, uint dayFund, int dayDiff, ADRSumDataMap data)
{
    if (m_debugLevel >= 2)
        qDebug("FundsRepository::setFundMoves(uid: %u, day: %i (%s), dayFund: %u, dayDiff: %i, data count: %i", uid,
               day, qPrintable(shortDateTime(day)), dayFund, dayDiff, int(data.size()));
    // While a batch for this person is open, its days are only queued and written together at the
    // end. Days before the batch's start, other people's days and days that arrive while a batch
    // is being written go straight to the tables.
    if (m_batchUid && uid == m_batchUid && qint64(day) >= m_batchFrom && !m_batchActive) {
        Guard g(this);
        m_batchQueue.append({qint64(day), dayFund, dayDiff, data});
        return;
    }
    writeFundMovesNow(uid, day, dayFund, data);
}

// Makes the stored calculated moves of one day match `data`: funds that are not in it lose their
// move, the others are set. Each change rebuilds the fund's balances separately, which is the work
// the batch saves.
void FundsRepository::writeFundMovesNow(uint uid, qint64 day, uint dayFund, const ADRSumDataMap &data)
{
    QStringList iids;
    for (auto it = data.cbegin(); it != data.cend(); ++it)
        iids << QString::number(it.key());
    // The funds left after excluding the day's interruption types are the ones that must not keep
    // a calculated move from an earlier run.
    QMap<uint, FundRecord> others;
    loadFunds(others, iids.join(QLatin1Char(',')));
    for (const FundRecord &f : qAsConst(others)) {
        if (deleteFundMove(uid, f.fid, int(day), 0))
            updateFundStatus(uid, f.fid, day, 0);
        else if (m_debugLevel >= 2)
            qWarning("FundsRepository::setFundMoves() - deleteFundMove() NOT DELETED!");
    }
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        // Keys from 1000 up are not booked as moves; planBatchMoves() leaves out the same range,
        // and the two have to agree or a day would be booked differently inside and outside a
        // batch.
        if (it.key() >= 1000)
            continue;
        setFundMove(uid, it.key(), uint(day), it.value().total, int(dayFund), 0, true);
    }
}

// Deletes the person's unlocked calculated moves from `day` on; manual, annulment and correction
// moves stay. False means nothing was deleted, whether there was nothing to delete or a statement
// failed.
bool FundsRepository::deleteAllMovesFrom(uint uid, qlonglong day, bool updateStatus)
{
    if (m_debugLevel >= 2)
        qDebug("FundsRepository::deleteAllMovesFrom(uid: %u, day: %lli, updateStatus: %s)", uid, day,
               updateStatus ? "YES" : "NO");
    // The funds have to be collected before the delete, since afterwards the deleted rows can no
    // longer tell whose balances need a rebuild.
    QList<uint> fids;
    if (updateStatus) {
        Guard g(this);
        const auto qStatement
            = statement(QStringLiteral("SELECT DISTINCT fid FROM funds_move WHERE locked=0 AND uid=? AND day >= ?"));
        QSqlQuery &q = *qStatement;
        q.addBindValue(uid);
        q.addBindValue(day);
        if (exec(q, "FundsRepository::deleteAllMovesFrom() SQL ERROR:")) {
            while (q.next())
                if (const uint fid = q.value(0).toUInt())
                    fids << fid;
        }
        // No unlocked move from this day on also means there is nothing for the delete below,
        // which is narrower.
        if (fids.isEmpty())
            return false;
    }
    int deleted = 0;
    {
        Guard g(this);
        const auto qStatement
            = statement(QStringLiteral("DELETE FROM funds_move WHERE locked=0 AND type=0 AND uid=? AND day >= ?"));
        QSqlQuery &q = *qStatement;
        q.addBindValue(uid);
        q.addBindValue(day);
        if (!exec(q, "FundsRepository::deleteAllMovesFrom() SQL ERROR:"))
            return false;
        deleted = q.numRowsAffected();
    }
    if (deleted <= 0)
        return false;
    if (updateStatus)
        for (uint fid : qAsConst(fids))
            updateFundStatus(uid, fid, day, 0);
    return true;
}

bool FundsRepository::deleteAllMovesFrom(uint uid, qlonglong day)
{
    return deleteAllMovesFrom(uid, day, false);
}

// --- batch ------------------------------------------------------------------------------------

QString FundsRepository::fundMovesBatchText() const
{
    return QStringLiteral("%1|%2-%3|%4|%5")
        .arg(m_batchUid)
        .arg(isoDateTime(m_batchFrom), isoDateTime(m_batchTo))
        .arg(m_batchQueue.size())
        .arg(m_batchActive ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE"));
}

// m_batchTo stays 0 until batchFundMovesEnd() sets it, so a batch that is still collecting days is
// not valid yet. Valid means begun, ended and ready to be written.
bool FundsRepository::batchValid() const
{
    return m_batchUid != 0 && m_batchFrom != 0 && m_batchTo >= m_batchFrom;
}

void FundsRepository::resetBatch()
{
    m_batchUid = 0;
    m_batchFrom = 0;
    m_batchTo = 0;
    m_batchQueue.clear();
    m_batchActive = false;
}

// Opens the queue for one person. The end is not known yet and is given to batchFundMovesEnd().
void FundsRepository::batchFundMovesStart(uint uid, uint fromDay)
{
    if (m_debugLevel >= 1)
        qDebug("FundsRepository::batchFundMovesStart(uid: %u, fromDay: %u)", uid, fromDay);
    // A batch being written still uses the shared batch fields, so a new one must not reset them.
    if (m_batchActive) {
        qWarning("FundsRepository - cannot start new batch, because previous batch is active! (previous batch: '%s')",
                 qPrintable(fundMovesBatchText()));
        return;
    }
    if (batchValid()) {
        qWarning("FundsRepository - cannot start new batch, because previous batch is not processed! (previous batch: "
                 "'%s')",
                 qPrintable(fundMovesBatchText()));
        return;
    }
    // Reached also when an earlier batch was begun and neither ended nor cancelled: it is not
    // valid, so its queued days are dropped here and do not mix with the new person's.
    resetBatch();
    m_batchUid = uid;
    m_batchFrom = fromDay;
}

// Closes the person's queue, then either writes it at once or keeps it for the engine batch.
void FundsRepository::batchFundMovesEnd(uint uid, uint toDay, QDate firstWrited)
{
    if (m_debugLevel >= 1)
        qDebug("FundsRepository::batchFundMovesEnd(uid: %u, toDay: %u, firstWrited: %s)", uid, toDay,
               firstWrited.isValid() ? qPrintable(firstWrited.toString(Qt::ISODate)) : "invalid");
    if (m_batchActive) {
        qWarning("FundsRepository::batchFundMovesEnd() - batch is already active! ('%s')", qPrintable(fundMovesBatchText()));
        return;
    }
    // An end for another person leaves the open batch as it is, still collecting.
    if (uid != m_batchUid) {
        qWarning("FundsRepository::batchFundMovesEnd() - uid mismatch! (uid: %u, batch: '%s')", uid,
                 qPrintable(fundMovesBatchText()));
        return;
    }
    m_batchTo = toDay;
    if (firstWrited.isValid()) {
        // The start decides which stored moves are read, compared and possibly deleted. It is
        // moved to the first day really written, so that the comparison covers those days; with an
        // invalid date the start from batchFundMovesStart() stands.
        const qint64 first = midnightOf(firstWrited);
        if (first != m_batchFrom) {
            qInfo("FundsRepository::batchFundMovesEnd() - changing fromDay on batch: %lli(%s) -> %lli(%s)",
                  m_batchFrom, qPrintable(isoDateTime(m_batchFrom)), first, qPrintable(isoDateTime(first)));
            m_batchFrom = first;
        }
    }
    if (batchValid()) {
        // Keeping is possible only inside the caller's transaction, which stays open until the
        // engine's batch ends. Without one the person is written straight away.
        if (m_engineBatch && m_inOuter) {
            // A person met twice in one engine batch: the earlier writes go first.
            for (const PersonBatch &kept : qAsConst(m_kept))
                if (kept.uid == m_batchUid) {
                    // The comparison reads the stored rows once per person, so two batches of one
                    // person in the same round would both be planned against the state before the
                    // first. The call stands left of the `||` so that it runs even after an
                    // earlier failure, and the loop must end here because the call empties the
                    // list being walked.
                    m_keptFailed = !writeKeptBatches() || m_keptFailed;
                    break;
                }
            // The queue is copied into the kept entry before resetBatch() clears it, and the batch
            // fields are free for the next person.
            m_kept.append({m_batchUid, m_batchFrom, m_batchTo, m_batchQueue});
            resetBatch();
            return;
        }
        processBatchFundMoves();
        return;
    }
    qCritical("FundsRepository::batchFundMovesEnd() - current batch is not valid - cannot process! (%s)",
              qPrintable(fundMovesBatchText()));
    // resetBatch() clears the id, so it is saved for the signal.
    const uint person = m_batchUid;
    resetBatch();
    emit fundMovesBatchDone(person, false);
}

// Drops the days queued for this person, unwritten. A cancel for someone else, or while the batch
// is being written, changes nothing.
void FundsRepository::batchFundMovesCancel(uint uid)
{
    if (m_debugLevel >= 1)
        qDebug("FundsRepository::batchFundMovesCancel(uid: %u)", uid);
    if (uid == m_batchUid && !m_batchActive)
        resetBatch();
}

// Starts a round in which ended batches are kept. Leftovers and the failure mark of an earlier
// round are cleared, so they cannot spoil this one.
void FundsRepository::engineBatchBegin()
{
    m_kept.clear();
    m_keptFailed = false;
    m_engineBatch = true;
}

// Ends the round. `ok` must point to a valid flag: it brings the engine's result in and takes this
// object's result out.
void FundsRepository::engineBatchEnd(bool *ok)
{
    m_engineBatch = false;
    if (!*ok) {
        // The batch is dropped; its people are calculated again.
        m_kept.clear();
        return;
    }
    // The write comes first in the condition so that the remaining people are written even if an
    // earlier write in this round failed; the mark left by that failure still turns the result to
    // false.
    const bool written = writeKeptBatches() && !m_keptFailed;
    m_keptFailed = false;
    // Only ever lowered: a success here leaves the engine's own value as it is.
    if (!written)
        *ok = false;
}

// Writes all kept people with shared statements: read the stored rows, plan and write the moves,
// sum the months, then plan and write the balances. One failure fails every person in the list, as
// their rows share the statements.
bool FundsRepository::writeKeptBatches()
{
    // The list is copied and emptied first, so the same people are not written again by a later
    // call, whether this one succeeds or not.
    const QList<PersonBatch> people = m_kept;
    m_kept.clear();
    if (people.isEmpty())
        return true;
    const quint64 errorsBefore = m_sqlErrors;
    // Some steps below return nothing useful on their own, so success is judged by whether the
    // count of failed statements has moved.
    const auto failed = [&] { return m_sqlErrors != errorsBefore; };
    QHash<uint, BatchRows> rows;
    QHash<uint, QList<uint>> fids;
    QHash<uint, FundMonths> months;
    BatchWrites moves;
    if (readBatchRows(people, rows)) {
        // All people's differences are gathered in one `moves`, while the funds to rebalance are
        // kept per person.
        for (const PersonBatch &b : people)
            fids.insert(b.uid, planBatchMoves(b, rows.value(b.uid), moves));
        // The month sums are read from `funds_move` after the new moves are in it; read earlier,
        // they would give the old balances.
        if (writeBatchMoves(moves) && batchFundMonths(people, fids, months)) {
            BatchWrites statuses;
            for (const PersonBatch &b : people)
                planBatchStatuses(b, months.value(b.uid), rows.value(b.uid), statuses);
            writeBatchStatuses(statuses);
        }
    }
    const bool ok = !failed();
    if (m_debugLevel >= 1)
        qDebug("FundsRepository::writeKeptBatches() - %d people %s", int(people.size()), ok ? "written" : "FAILED");
    // The signals come after all writes, one set per person.
    for (const PersonBatch &b : people) {
        if (ok)
            emit fundMovesBatchDone(b.uid, true);
        else
            batchFailed(b.uid, "writeKeptBatches()");
    }
    return ok;
}

// Whether the span touches a January, where yearly funds start again at zero. November 2023 to
// February 2024 is true because the year changes, January to March is true by its first month,
// February to December of one year is false. A reversed span is false.
bool FundsRepository::hasJanuary(qint64 ts1, qint64 ts2) const
{
    bool result = false;
    if (ts2 >= ts1) {
        const QDate d1 = localDate(ts1), d2 = localDate(ts2);
        result = d1.month() == 1 || d2.year() > d1.year();
    }
    if (m_debugLevel >= 1)
        qDebug("FundsRepository::hasJanuary(ts1: %lli (%s), ts2: %lli (%s)) : %s ", ts1,
               qPrintable(QLocale::system().toString(localDate(ts1), QLocale::ShortFormat)), ts2,
               qPrintable(QLocale::system().toString(localDate(ts2), QLocale::ShortFormat)), result ? "TRUE" : "FALSE");
    return result;
}

// Writes the single open batch with the steps of writeKeptBatches(), but sums the months fund by
// fund through fundStatusValues().
bool FundsRepository::processBatchFundMoves()
{
    if (m_debugLevel >= 1)
        qDebug("FundsRepository::processBatchFundMoves()");
    if (!batchValid()) {
        qWarning("FundsRepository::processBatchFundMoves() - invalid batch!");
        const uint person = m_batchUid;
        resetBatch();
        batchFailed(person, "invalid batch");
        return false;
    }
    // While this is set, batch calls are refused and setFundMoves() writes directly instead of
    // adding to a queue that is being worked off.
    m_batchActive = true;
    // Kept apart because resetBatch() clears m_batchUid before the result is announced.
    const uint person = m_batchUid;
    const quint64 errorsBefore = m_sqlErrors;
    const auto failed = [&] { return m_sqlErrors != errorsBefore; };

    // The moves and the statuses they lead to are written in one transaction (the caller's,
    // inside the person's unit), so a failure leaves the person's funds as they were.
    const bool tx = !m_inOuter && m_db.transaction();
    if (!tx && !m_inOuter)
        qWarning("FundsRepository::processBatchFundMoves() - failed to start 1. database transaction!");

    // Nothing writes statuses while the moves are written, so both are read up front.
    const PersonBatch batch{person, m_batchFrom, m_batchTo, m_batchQueue};
    BatchRows rows;
    BatchWrites writes;
    if (readBatchRows(person, rows)) {
        const QList<uint> fids = planBatchMoves(batch, rows, writes);
        if (writeBatchMoves(writes)) {
            FundMonths months;
            for (uint fid : fids) {
                // Each fund is summed after the moves are written and on the same connection, so
                // the new moves are included even though they are not committed yet.
                months.insert(fid, fundStatusValues(person, fid, batch.from, batch.to, nullptr));
                if (failed())
                    break;
            }
            if (!failed()) {
                // `writes` already holds the moves; this adds the balances to it, and
                // writeBatchStatuses() uses only that part.
                planBatchStatuses(batch, months, rows, writes);
                writeBatchStatuses(writes);
            }
        }
    }

    bool ok = !failed();
    if (tx) {
        if (ok && !m_db.commit()) {
            m_lastSqlError = m_db.lastError();
            // A failed commit is recorded as the last error, so that batchFailed() can hand on its
            // text.
            qCritical("FundsRepository::processBatchFundMoves() - failed to commit database transaction: %s",
                      qPrintable(m_db.lastError().text()));
            ok = false;
        }
        if (!ok) {
            qCritical("FundsRepository::processBatchFundMoves() - batch of person %u rolled back", person);
            if (!m_db.rollback())
                qCritical("FundsRepository::processBatchFundMoves() - rollback failed: %s",
                          qPrintable(m_db.lastError().text()));
        }
    } else if (!ok && !m_inOuter) {
        qCritical("FundsRepository::processBatchFundMoves() - batch of person %u failed without a transaction", person);
    }
    // The batch is cleared before any signal goes out, so a slot that starts the next batch is not
    // turned away.
    resetBatch();
    if (m_debugLevel >= 1) {
        // Whether the transaction carried any write of moves or statuses.
        const bool changed = !writes.goneMoves.isEmpty() || !writes.changedMoves.isEmpty() || !writes.newMoves.isEmpty()
                             || !writes.goneStatuses.isEmpty() || !writes.changedStatuses.isEmpty()
                             || !writes.newStatuses.isEmpty();
        qDebug("FundsRepository::processBatchFundMoves() - DONE (inTransaction: %s, changeInTransacion %s)",
               tx || m_inOuter ? "YES" : "NO", changed ? "YES" : "NO");
    }
    if (!ok)
        batchFailed(person, "processBatchFundMoves()");
    else
        emit fundMovesBatchDone(person, true);
    return ok;
}

// Reports the database's error with its native code, or the failed step with code 0 when no
// statement error is at hand. The failure signal goes out before the general done signal.
void FundsRepository::batchFailed(uint person, const char *step)
{
    const QString cause = m_lastSqlError.isValid()
                              ? m_lastSqlError.text()
                              : QStringLiteral("FundsRepository::%1 failed").arg(QLatin1String(step));
    emit fundMovesBatchFailed(person, m_lastSqlError.isValid() ? m_lastSqlError.nativeErrorCode().toInt() : 0, cause);
    // Forgotten once reported, so a later failure without an SQL error does not repeat this one.
    m_lastSqlError = QSqlError();
    emit fundMovesBatchDone(person, false);
}

// Reads moves and balances in one round trip. The first column tells the two kinds apart, and the
// zeros in the second half only fill the columns that balances lack.
bool FundsRepository::readBatchRows(uint person, BatchRows &rows)
{
    // The day moves compared below, the funds with balancing or annulment moves, and the
    // statuses from the batch's month on.
    const auto q = statement(QStringLiteral(
        "SELECT 0, fmid, `day`, fid, value, locked, type FROM funds_move WHERE uid=? AND type IN (0, 1, 3) AND "
        "`day` >= ? UNION ALL SELECT 1, id, month, fid, value, 0, 0 FROM funds_status WHERE uid=? AND month >= ?"));
    q->addBindValue(person);
    q->addBindValue(m_batchFrom);
    q->addBindValue(person);
    // Balances are per month, so they are read from the whole month of the start, even if the
    // batch begins in the middle of it.
    q->addBindValue(monthFromDay(m_batchFrom));
    if (!exec(*q, "FundsRepository::processBatchFundMoves() [funds_move, funds_status] SQL ERROR:"))
        return false;
    while (q->next()) {
        // Value by value this follows the select list: id, day or month, fund, value, and for
        // moves also the lock and the type.
        if (q->value(0).toInt() == 0)
            rows.moves.append({q->value(1).toUInt(), q->value(2).toLongLong(), q->value(3).toUInt(), q->value(4).toInt(),
                               q->value(5).toUInt() > 0, q->value(6).toInt()});
        else
            rows.statuses.append({q->value(1).toUInt(), q->value(2).toInt(), q->value(3).toUInt(), q->value(4).toInt()});
    }
    // Releases the result set, so that the prepared statement holds nothing open while the writes
    // follow.
    q->finish();
    return true;
}

// The same for many people in one statement. `people` must not be empty, as its first entry
// supplies the initial start; writeKeptBatches() returns before this when there is nobody.
bool FundsRepository::readBatchRows(const QList<PersonBatch> &people, QHash<uint, BatchRows> &rows)
{
    QHash<uint, qint64> from;
    qint64 first = people.first().from;
    QStringList uids;
    for (const PersonBatch &b : people) {
        from.insert(b.uid, b.from);
        // The statement can have only one lower bound, so the earliest start of all is used and
        // the surplus is dropped below.
        first = qMin(first, b.from);
        uids << QString::number(b.uid);
    }
    const QString list = uids.join(QLatin1Char(','));
    // Numbers only: the people's ids and days are the calculation's own values.
    const QString sql = QStringLiteral("SELECT 0, uid, fmid, `day`, fid, value, locked, type FROM funds_move%1 WHERE uid "
                                       "IN(%2) AND type IN (0, 1, 3) AND `day` >= %3 UNION ALL SELECT 1, uid, id, month, "
                                       "fid, value, 0, 0 FROM funds_status%4 WHERE uid IN(%2) AND month >= %5")
                            .arg(m_statements.indexHint(m_db, QStringLiteral("funds_move"),
                                                        QStringLiteral("fk_funds_move_people1_idx")),
                                 list, QString::number(first),
                                 m_statements.indexHint(m_db, QStringLiteral("funds_status"), QStringLiteral("uid_fid_month")),
                                 QString::number(monthFromDay(first)));
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!exec(q, sql, "FundsRepository::writeKeptBatches() [funds_move, funds_status] SQL ERROR:"))
        return false;
    while (q.next()) {
        const uint uid = q.value(1).toUInt();
        const auto f = from.constFind(uid);
        if (f == from.cend())
            continue;
        if (q.value(0).toInt() == 0) {
            const qint64 day = q.value(3).toLongLong();
            // With one person starting on 1 March and another on 10 March the statement reads from
            // the 1st for both. The second one's moves of 1 to 9 March must be dropped here: they
            // are not in that batch's queue and would be deleted as no longer wanted.
            if (day >= *f)
                rows[uid].moves.append({q.value(2).toUInt(), day, q.value(4).toUInt(), q.value(5).toInt(),
                                        q.value(6).toUInt() > 0, q.value(7).toInt()});
        } else {
            const qint32 month = q.value(3).toInt();
            // The same cut for balances, by month: those before the person's first month are not
            // recomputed and would otherwise be taken for leftovers.
            if (month >= monthFromDay(*f))
                rows[uid].statuses.append({q.value(2).toUInt(), month, q.value(4).toUInt(), q.value(5).toInt()});
        }
    }
    return true;
}

// Compares the queued days with the stored calculated moves and sorts the differences into
// deletes, updates and inserts, without touching the database. Returns the funds whose balances
// have to be worked out again.
QList<uint> FundsRepository::planBatchMoves(const PersonBatch &batch, const BatchRows &rows, BatchWrites &writes) const
{
    struct Stored {
        quint32 fmid;
        qint32 value;
        bool locked;
    };
    // The statuses of the funds with moves of the batch, with balancing or annulment moves, or
    // with statuses from its month on.
    QSet<uint> fids;
    // Yearly funds get a zero balance at each January of the span even if they have no move in it,
    // so all of them take part.
    if (hasJanuary(batch.from, batch.to))
        fids = m_annulFids;
    const auto key = [](qint64 day, uint fid) { return QPair<qint64, uint>(day, fid); };
    QHash<QPair<qint64, uint>, Stored> stored;
    for (const BatchRows::Move &m : rows.moves) {
        // Only calculated moves are compared. Those of the other types read are not the batch's to
        // change; they merely add their fund to the ones to rebalance.
        if (m.type == 0)
            stored.insert(key(m.day, m.fid), {m.fmid, m.value, m.locked});
        else if (m.fid)
            fids.insert(m.fid);
    }
    for (const BatchRows::Status &st : rows.statuses)
        if (st.fid)
            fids.insert(st.fid);
    // The batch's moves by day and fund; a later one of equal key wins, as its upsert would.
    QMap<QPair<qint64, uint>, FundMoveRecord> wanted;
    for (const BatchDay &d : batch.queue) {
        for (auto it = d.data.cbegin(); it != d.data.cend(); ++it) {
            // The same limit as in writeFundMovesNow().
            if (it.key() >= 1000)
                continue;
            const auto f = m_iidFidMap.constFind(it.key());
            if (f == m_iidFidMap.cend())
                continue;
            // The fund is listed even if its move turns out to be unchanged, since its balance
            // must still be checked.
            fids.insert(f.value());
            wanted.insert(key(d.day, f.value()), makeFundMove(batch.uid, f.value(), uint(d.day), it.value().total,
                                                             int(d.dayFund), 0));
        }
    }
    // Say 3600 is stored for days 1 and 2, and the queue holds 7200 for day 1 and 3600 for day 3.
    // Day 1 is updated, day 2 deleted and day 3 inserted; a stored move with the wanted value
    // causes no write.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        const auto w = wanted.constFind(it.key());
        if (w == wanted.cend()) {
            // A locked move stays although the calculation no longer yields it. One that is wanted
            // with another value falls through both branches and stays too.
            if (!it->locked)
                writes.goneMoves << it->fmid;
        } else if (!it->locked && it->value != w->value) {
            writes.changedMoves.append({it->fmid, w->value});
        }
    }
    // Any stored key is passed over, locked ones included, so the plain INSERT later does not meet
    // a row that was read here.
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
        if (!stored.contains(it.key()))
            writes.newMoves << it.value();
    // A set has no fixed order; sorting makes the funds come in the same order in every run.
    QList<uint> sorted(fids.cbegin(), fids.cend());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// The same comparison for balances: `months` holds what they should be, `read` what is stored from
// the batch's first month on.
void FundsRepository::planBatchStatuses(const PersonBatch &batch, const FundMonths &months, const BatchRows &read,
                                        BatchWrites &writes) const
{
    struct Stored {
        quint32 id;
        qint32 value;
        // Set once a computed month has met this row. Rows still unmarked at the end have no
        // counterpart.
        bool used;
    };
    QHash<QPair<qint32, uint>, Stored> stored;
    for (const BatchRows::Status &st : read.statuses)
        stored.insert({st.month, st.fid}, {st.id, st.value, false});
    QList<uint> fids = months.keys();
    std::sort(fids.begin(), fids.end());
    for (uint fid : qAsConst(fids)) {
        const QMap<qint32, qint32> values = months.value(fid);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            const auto s = stored.find({it.key(), fid});
            if (s == stored.end()) {
                FundStatusRecord r;
                r.month = quint32(it.key());
                r.value = it.value();
                r.fid = fid;
                r.uid = batch.uid;
                writes.newStatuses << r;
                continue;
            }
            s->used = true;
            // With 100 stored for 202401 and 202402, and 100 computed for 202401 and 50 for
            // 202403, the first is left alone, 202402 is deleted and 202403 is inserted.
            if (s->value != it.value())
                writes.changedStatuses.append({s->id, it.value()});
        }
    }
    // A balance remains unmarked when its month no longer has moves, for example after the month's
    // only move was deleted.
    for (const Stored &st : qAsConst(stored))
        if (!st.used)
            writes.goneStatuses << st.id;
}

namespace {

// "1,2,3": numbers for an IN list or a row of values.
template<typename T>
QString numbers(const QList<T> &values, qsizetype first, qsizetype count)
{
    // `first + count` must not exceed the list's size; the callers cut the last chunk to fit. The
    // reserved length is only an estimate, and the text grows if needed.
    QString text;
    text.reserve(int(count * 8));
    for (qsizetype i = first; i < first + count; ++i) {
        if (i > first)
            text += QLatin1Char(',');
        text += QString::number(values.at(i));
    }
    return text;
}

// "(..),(..)": the rows `first` to `first + count` of `values`, each written by `row`.
template<typename T, typename Row>
QString valueRows(const QList<T> &values, qsizetype first, qsizetype count, Row row)
{
    QString text;
    text.reserve(int(count * 40));
    for (qsizetype k = first; k < first + count; ++k) {
        if (k > first)
            text += QLatin1Char(',');
        text += row(values.at(k));
    }
    return text;
}

} // namespace

// Rows of many people go in a few statements whose numbers are written in: prepared, every
// row count would be a statement of its own.
bool FundsRepository::writeBatchMoves(const BatchWrites &writes)
{
    // Limits the length of one statement: 1200 new moves go out as 500, 500 and 200 rows.
    constexpr qsizetype Chunk = 500;
    const quint64 errorsBefore = m_sqlErrors;
    QSqlQuery q(m_db);
    // The count in the loop condition ends this loop and keeps the following ones from starting as
    // soon as a statement has failed.
    for (qsizetype first = 0; first < writes.goneMoves.size() && m_sqlErrors == errorsBefore; first += Chunk) {
        const qsizetype n = qMin(Chunk, writes.goneMoves.size() - first);
        // The lock is asked for again although the plan already left locked rows out, so a move
        // locked between the read and this delete survives.
        exec(q, QStringLiteral("DELETE FROM funds_move WHERE fmid IN(%1) AND locked=0").arg(numbers(writes.goneMoves, first, n)),
             "FundsRepository::processBatchFundMoves() [DELETE] SQL ERROR:");
    }
    // Each update has its own value, so these go row by row through one prepared statement whose
    // text does not change.
    for (qsizetype i = 0; i < writes.changedMoves.size() && m_sqlErrors == errorsBefore; ++i) {
        const auto u = statement(QStringLiteral("UPDATE funds_move SET value=? WHERE fmid=? AND locked=0"));
        u->addBindValue(writes.changedMoves.at(i).second);
        u->addBindValue(writes.changedMoves.at(i).first);
        exec(*u, "FundsRepository::processBatchFundMoves() [UPDATE] SQL ERROR:");
    }
    // There is no ON DUPLICATE KEY here: the plan found no stored row for these keys, and a
    // conflict is meant to show up as an error.
    for (qsizetype first = 0; first < writes.newMoves.size() && m_sqlErrors == errorsBefore; first += Chunk) {
        const qsizetype n = qMin(Chunk, writes.newMoves.size() - first);
        // Type and lock are written as fixed zeros, since the batch creates only calculated,
        // unlocked moves.
        const QString rows = valueRows(writes.newMoves, first, n, [](const FundMoveRecord &m) {
            return QStringLiteral("(0,%1,%2,%3,%4,0)").arg(qint64(m.day)).arg(m.value).arg(m.fid).arg(m.uid);
        });
        exec(q, QStringLiteral("INSERT INTO funds_move (type, day, value, fid, uid, locked) VALUES ") + rows,
             "FundsRepository::processBatchFundMoves() [INSERT] SQL ERROR:");
    }
    return m_sqlErrors == errorsBefore;
}

// Writes the planned balances in the same manner as writeBatchMoves(): updates one by one, deletes
// and inserts in chunks, stopping at the first failure.
bool FundsRepository::writeBatchStatuses(const BatchWrites &writes)
{
    constexpr qsizetype Chunk = 500;
    const quint64 errorsBefore = m_sqlErrors;
    for (qsizetype i = 0; i < writes.changedStatuses.size() && m_sqlErrors == errorsBefore; ++i) {
        const auto u = statement(QStringLiteral("UPDATE funds_status SET value=? WHERE id=?"));
        u->addBindValue(writes.changedStatuses.at(i).second);
        u->addBindValue(writes.changedStatuses.at(i).first);
        exec(*u, "FundsRepository::processBatchFundMoves() [UPDATE funds_status] SQL ERROR:");
    }
    QSqlQuery q(m_db);
    for (qsizetype first = 0; first < writes.goneStatuses.size() && m_sqlErrors == errorsBefore; first += Chunk) {
        const qsizetype n = qMin(Chunk, writes.goneStatuses.size() - first);
        exec(q, QStringLiteral("DELETE FROM funds_status WHERE id IN(%1)").arg(numbers(writes.goneStatuses, first, n)),
             "FundsRepository::processBatchFundMoves() [DELETE funds_status] SQL ERROR:");
    }
    for (qsizetype first = 0; first < writes.newStatuses.size() && m_sqlErrors == errorsBefore; first += Chunk) {
        const qsizetype n = qMin(Chunk, writes.newStatuses.size() - first);
        const QString rows = valueRows(writes.newStatuses, first, n, [](const FundStatusRecord &st) {
            return QStringLiteral("(%1,%2,%3,%4)").arg(st.month).arg(st.value).arg(st.fid).arg(st.uid);
        });
        exec(q, QStringLiteral("INSERT INTO funds_status (month, value, fid, uid) VALUES ") + rows,
             "FundsRepository::processBatchFundMoves() [INSERT funds_status] SQL ERROR:");
    }
    return m_sqlErrors == errorsBefore;
}

// Works out the balances of all people from one query: the server sums each month, and the running
// total is formed here. The results have to match those of fundStatusValues(), which serves the
// single person.
bool FundsRepository::batchFundMonths(const QList<PersonBatch> &people, const QHash<uint, QList<uint>> &fids,
                                      QHash<uint, FundMonths> &months)
{
    // Per person, fund and month the sum of the moves that count for the balance; the months
    // of the batches' first days in the server's own conversion, as the single person's
    // statement compares them.
    QStringList uids, firstMonths;
    for (const PersonBatch &b : people) {
        // People without a fund to rebalance are left out of the query; if that leaves nobody, an
        // empty IN list would be a syntax error, hence the return below.
        if (fids.value(b.uid).isEmpty())
            continue;
        uids << QString::number(b.uid);
        // Adds one row per person with fund 0, whose month is the batch's first month. arg()
        // replaces only a percent sign followed by a number, so the `%Y%m` meant for the server
        // stays intact.
        firstMonths << QStringLiteral(" UNION ALL SELECT %1, 0, DATE_FORMAT(FROM_UNIXTIME(%2), '%Y%m'), 0")
                           .arg(b.uid)
                           .arg(b.from);
    }
    if (uids.isEmpty())
        return true;
    // Annulment moves are counted as 0 inside the sum instead of being filtered out. A month that
    // has nothing but an annulment thus still yields a row and a balance, as it does in
    // fundStatusValues(). All months are read, since the balance builds on the earlier ones.
    const QString sql = QStringLiteral("SELECT uid, fid, DATE_FORMAT(FROM_UNIXTIME(`day`), '%Y%m') m, SUM(IF(type != 2, "
                                       "value, 0)) FROM funds_move%1 WHERE uid IN(%2) GROUP BY uid, fid, m")
                            .arg(m_statements.indexHint(m_db, QStringLiteral("funds_move"),
                                                        QStringLiteral("fk_funds_move_people1_idx")),
                                 uids.join(QLatin1Char(',')))
                        + firstMonths.join(QString());
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!exec(q, sql, "FundsRepository::writeKeptBatches() [month balances] SQL ERROR:"))
        return false;
    QHash<uint, qint32> firstMonth;
    QHash<QPair<uint, uint>, QMap<qint32, qint64>> sums;  // (uid, fid) -> month -> sum
    while (q.next()) {
        const uint uid = q.value(0).toUInt();
        const uint fid = q.value(1).toUInt();
        const qint32 month = q.value(2).toInt();
        // Fund 0 marks the extra rows with the first months. A sum whose month could not be formed
        // reads as 0 and is skipped.
        if (fid == 0)
            firstMonth.insert(uid, month);
        else if (month)
            sums[{uid, fid}].insert(month, q.value(3).toLongLong());
    }
    for (const PersonBatch &b : people) {
        const qint32 from = firstMonth.value(b.uid);
        FundMonths &person = months[b.uid];
        for (uint fid : fids.value(b.uid)) {
            QMap<qint32, qint32> &values = person[fid];
            const auto f = m_funds.constFind(fid);
            const bool yearly = f != m_funds.cend() && f->annulYearly;
            // The zeros go in first, so the sums below replace them in a January that has moves.
            if (yearly)
                insertYearStarts(values, b.from, b.to);
            const QMap<qint32, qint64> fundSums = sums.value({b.uid, fid});
            qint64 balance = 0;
            qint32 year = 0;
            // The map runs in ascending months, which the running total depends on. Take sums of
            // 100 in 202312, 50 in 202401 and -20 in 202402, with a first month of 202402: an
            // ordinary fund gets 130 there, a yearly one 30.
            for (auto it = fundSums.cbegin(); it != fundSums.cend(); ++it) {
                // The first month of each year resets a yearly fund, also when that month is not
                // January because January had no moves.
                if (yearly && it.key() / 100 != year) {
                    year = it.key() / 100;
                    balance = 0;
                }
                balance += it.value();
                // Earlier months count towards the total but are not handed back; their stored
                // balances were not read and would be inserted again.
                if (from && it.key() >= from)
                    values.insert(it.key(), qint32(balance));
            }
        }
    }
    return true;
}

// --- statuses ---------------------------------------------------------------------------------

int FundsRepository::setFundStatus(const FundStatusRecord &status)
{
    if (m_debugLevel >= 2)
        qDebug().noquote() << "FundsRepository::setFundStatus(" + fundStatusRecordText(status) + ")";
    Guard g(this);
    const auto qStatement = statement(
        QStringLiteral("INSERT INTO funds_status (month, value, fid, uid) VALUES(?, ?, ?, ?) ON DUPLICATE KEY "
                       "UPDATE value=VALUES(value)"));
    QSqlQuery &q = *qStatement;
    q.addBindValue(status.month);
    q.addBindValue(status.value);
    q.addBindValue(status.fid);
    q.addBindValue(status.uid);
    if (!exec(q, "FundsRepository::setFundStatus - SQL ERROR:"))
        return -1;
    const int id = q.lastInsertId().toInt();
    // On an existing balance the server may report no id, so the number of affected rows is
    // returned instead; -1 is the failure value.
    return id ? id : q.numRowsAffected();
}

QString FundsRepository::movesIndexHint() const
{
    return m_statements.indexHint(m_db, QStringLiteral("funds_move"), QStringLiteral("fid_uid_month"));
}

// Computes the balances by month without writing them. `to` limits only the January zeros of
// yearly funds; months with moves are returned from the month of `from` on without an upper end.
// On failure the map may still hold those zeros, so callers that need certainty check m_sqlErrors.
QMap<qint32, qint32> FundsRepository::fundStatusValues(uint uid, uint fid, qint64 from, qint64 to, int *lastMonth)
{
    QMap<qint32, qint32> values;
    const auto f = m_funds.constFind(fid);
    const bool yearly = f != m_funds.cend() && f->annulYearly;
    // The person's moves of the fund by their own index: a table refilled since the server last
    // counted it would otherwise be read through all moves of the fund, the whole company's.
    const QString personMoves = movesIndexHint();
    QString sql;
    if (yearly) {
        // For each month with moves the inner query sums the fund's moves up to that month within
        // the same year, without annulments. The January reset makes the annulment moves
        // unnecessary for the balance.
        sql = QStringLiteral(
                  "SELECT DATE_FORMAT(FROM_UNIXTIME(fm.day), '%Y%m') month, (SELECT SUM(value) FROM funds_move fm2")
              + personMoves
              + QStringLiteral(" WHERE type != 2 AND fm2.fid = fm.fid AND fm2.uid = fm.uid AND YEAR(FROM_UNIXTIME(fm2.day)) = "
                               "YEAR(FROM_UNIXTIME(fm.day)) AND DATE_FORMAT(FROM_UNIXTIME(fm2.day), '%Y%m') <= "
                               "DATE_FORMAT(FROM_UNIXTIME(fm.day), '%Y%m')) AS value FROM funds_move fm")
              + personMoves
              + QStringLiteral(" WHERE fid = ? AND uid = ? AND DATE_FORMAT(FROM_UNIXTIME(fm.day), '%Y%m') >= "
                               "DATE_FORMAT(FROM_UNIXTIME(?), '%Y%m') GROUP BY DATE_FORMAT(FROM_UNIXTIME(day), '%Y%m')");
        insertYearStarts(values, from, to);
    } else {
        // The same without the condition on the year, so the balance carries on from the person's
        // first move of the fund.
        sql = QStringLiteral(
                  "SELECT DATE_FORMAT(FROM_UNIXTIME(fm.day), '%Y%m') month, (SELECT SUM(value) FROM funds_move fm2")
              + personMoves
              + QStringLiteral(" WHERE type != 2 AND fm2.fid = fm.fid AND fm2.uid = fm.uid AND "
                               "DATE_FORMAT(FROM_UNIXTIME(fm2.day), '%Y%m') <= DATE_FORMAT(FROM_UNIXTIME(fm.day), '%Y%m')) "
                               "AS value FROM funds_move fm")
              + personMoves
              + QStringLiteral(" WHERE fid = ? AND uid = ? AND DATE_FORMAT(FROM_UNIXTIME(fm.day), '%Y%m') >= "
                               "DATE_FORMAT(FROM_UNIXTIME(?), '%Y%m') GROUP BY DATE_FORMAT(FROM_UNIXTIME(day), '%Y%m')");
    }
    int result = 0;
    {
        Guard g(this);
        const auto qStatement = statement(sql);
        QSqlQuery &q = *qStatement;
        q.addBindValue(fid);
        q.addBindValue(uid);
        q.addBindValue(from);
        if (exec(q, "FundsRepository::updateFundStatus:")) {
            while (q.next()) {
                const qint32 month = q.value(0).toInt();
                if (month)
                    values.insert(month, q.value(1).toInt());
                // The latest month that has moves; the January zeros do not count. It stays 0 when
                // there were none or the query failed.
                result = qMax(result, month);
            }
        }
    }
    if (lastMonth)
        *lastMonth = result;
    return values;
}

// Computes and stores the balances from the month of `from` on. The result is the latest month
// with moves, not a sign of success; failures show in m_sqlErrors. Both steps take the mutex
// themselves, so callers release it first. Months that have lost all their moves are not deleted
// here.
int FundsRepository::updateFundStatus(uint uid, uint fid, qint64 from, qint64 to)
{
    if (m_debugLevel >= 1)
        qDebug("FundsRepository::updateFundStatus(%u, %u, %lli, %lli)", uid, fid, from, to);
    int result = 0;
    const QMap<qint32, qint32> values = fundStatusValues(uid, fid, from, to, &result);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        FundStatusRecord s;
        s.month = quint32(it.key());
        s.value = it.value();
        s.fid = fid;
        s.uid = uid;
        setFundStatus(s);
    }
    return result;
}

// Deletes and rebuilds balances from `fromMonth` on. With both ids it handles that one pair; an id
// of 0 widens it to all pairs with moves since then. LOCK TABLES commits an open transaction, so
// this must not run inside one. m_rebuildFailed tells whether something went wrong.
bool FundsRepository::recalculateFundStatuses(uint uid, uint fid, uint fromMonth)
{
    if (m_debugLevel >= 1)
        qDebug("FundsRepository::recalculateFundStatuses(uid: %u, fid: %u, from: %u)", uid, fid, fromMonth);
    const qint64 start = midnightOf(monthFirstDay(fromMonth));
    const quint64 errorsBefore = m_sqlErrors;
    m_rebuildFailed = false;
    const auto logError = [this](const QSqlQuery &q) {
        m_rebuildFailed = true;
        qCritical("FundsRepository::recalculateFundStatuses() - SQL ERROR [%s]: %s\nSQL: '%s'",
                  qPrintable(q.lastError().nativeErrorCode()), qPrintable(q.lastError().text()),
                  qPrintable(q.lastQuery()));
    };
    // Under LOCK TABLES a connection can use only the tables it has locked, so the hint has to be
    // ready beforehand.
    movesIndexHint();  // read before the tables are locked
    QSqlQuery lock(m_db);
    // MySQL wants a lock for each alias a statement uses, hence `funds_move` three times: by its
    // own name for the selection below, and as `fm` and `fm2` for fundStatusValues(). A new alias
    // there needs its entry here.
    if (!lock.exec(QStringLiteral("LOCK TABLES funds_status WRITE, funds_move READ, funds_move fm READ, funds_move fm2 READ"))) {
        logError(lock);
        return false;
    }
    int total = 0;
    if (uid && fid) {
        // Deleting first removes balances of months that no longer have moves, which the rebuild
        // alone would leave standing.
        QSqlQuery d(m_db);
        d.prepare(QStringLiteral("DELETE FROM funds_status WHERE uid=? AND fid = ? AND month >= ?"));
        d.addBindValue(uid);
        d.addBindValue(fid);
        d.addBindValue(fromMonth);
        if (!d.exec())
            logError(d);
        total = updateFundStatus(uid, fid, start, 0);
    } else {
        // The values bound below follow the order of these conditions: the start, then whichever
        // id was given.
        QStringList conds{QStringLiteral("(day >= ?)")};
        if (uid)
            conds << QStringLiteral("(uid=?)");
        else if (fid)
            conds << QStringLiteral("(fid=?)");
        QSqlQuery s(m_db);
        s.prepare(QStringLiteral("SELECT uid, fid FROM funds_move WHERE %1 GROUP BY uid, fid").arg(conds.join(" AND ")));
        s.addBindValue(start);
        if (uid)
            s.addBindValue(uid);
        else if (fid)
            s.addBindValue(fid);
        // The pairs are read completely before the deletes and the rebuild begin; the two lists
        // run in parallel, with one index standing for one pair.
        QVariantList uids, fids;
        if (!s.exec()) {
            logError(s);
        } else {
            while (s.next()) {
                uids << s.value(0).toUInt();
                fids << s.value(1).toUInt();
            }
        }
        if (!uids.isEmpty()) {
            QSqlQuery d(m_db);
            d.prepare(QStringLiteral("DELETE FROM funds_status WHERE uid=? AND fid=? AND month >= ?"));
            // execBatch() expects lists of equal length, so the one month is repeated for each
            // pair.
            QVariantList months;
            for (int i = 0; i < uids.size(); ++i)
                months << fromMonth;
            d.addBindValue(uids);
            d.addBindValue(fids);
            d.addBindValue(months);
            if (!d.execBatch())
                logError(d);
            for (int i = 0; i < uids.size(); ++i)
                total += updateFundStatus(uids.at(i).toUInt(), fids.at(i).toUInt(), start, 0);
        }
    }
    // Nothing after the lock returns early, so this is reached after failures as well. A return
    // added in between would leave the tables locked for the others.
    QSqlQuery unlock(m_db);
    if (!unlock.exec(QStringLiteral("UNLOCK TABLES")))
        logError(unlock);
    // The reads and status writes of the rebuild count their failures in m_sqlErrors.
    if (m_sqlErrors != errorsBefore)
        m_rebuildFailed = true;
    // The total adds up month numbers and says only whether any pair had a month with moves.
    return total > 0;
}

// Rebuilds the funds that have a balance between the two months. For those in `fids` the month of
// `from` is left as it is and the rebuild begins with the next one.
void FundsRepository::checkUpdateFundStatuses(uint uid, qint64 from, qint64 to, QSet<uint> fids)
{
    if (m_debugLevel >= 1) {
        QStringList l;
        for (uint f : qAsConst(fids))
            l << QString::number(f);
        qDebug("FundsRepository::checkUpdateFundStatuses(%u, %lli, %lli, QSet(%s))", uid, from, to,
               qPrintable(l.join(QStringLiteral(", "))));
    }
    const auto qStatement = statement(
        QStringLiteral("SELECT month, fid FROM `funds_status` fs WHERE uid=? AND month >= ? AND month <= ?"));
    QSqlQuery &q = *qStatement;
    q.addBindValue(uid);
    q.addBindValue(monthKeyOf(from));
    q.addBindValue(monthKeyOf(to));
    if (!exec(q, "FundsRepository::checkUpdateFundStatuses  - SQL ERROR:"))
        return;
    // A fund appears once for each month with a balance, so this list holds repetitions; they are
    // sorted out below.
    QList<uint> rows;
    while (q.next())
        rows << q.value(1).toUInt();
    if (rows.isEmpty())
        return;
    const QDate fd = localDate(from);
    const qint64 nextStart = midnightOf(QDate(fd.year(), fd.month(), 1).addMonths(1));
    QSet<QString> seen;
    for (uint fid : qAsConst(rows)) {
        // With `from` on 15 March, a fund in `fids` is rebuilt from 1 April and any other from
        // March.
        const qint64 start = fids.contains(fid) ? nextStart : from;
        // The start is the same for each repetition of a fund, so the key lets it through once and
        // saves the repeated rebuilds.
        const QString key = QStringLiteral("%1-%2").arg(fid).arg(start);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        updateFundStatus(uid, fid, start, 0);
    }
}

// Rebuilds, from the month of `day` on, the pairs of person and fund that have a balance stored
// for that month; pairs without one are not picked up.
void FundsRepository::updateAllFundsStatuses(qint64 day)
{
    const qint32 month = monthFromDay(day);
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT uid, fid FROM funds_status WHERE month = ? GROUP BY uid, fid"));
    q.addBindValue(month);
    if (!exec(q, "FundsRepository::updateAllFundsStatuses:"))
        return;
    // Collected in full first, because the rebuild writes to the table this query reads.
    QList<QPair<uint, uint>> pairs;
    while (q.next())
        pairs.append({q.value(0).toUInt(), q.value(1).toUInt()});
    for (const auto &p : qAsConst(pairs))
        updateFundStatus(p.first, p.second, day, 0);
}

// Deletes one fund's balances after `month`, the month itself excluded. Returns the number of
// deleted rows, or -1 on failure.
int FundsRepository::deleteGreatherFundStatuses(uint uid, uint fid, uint month)
{
    if (m_debugLevel >= 1)
        qDebug("FundsRepository::deleteGreatherFundStatuses(%u, %u, %u)", uid, fid, month);
    const auto qStatement = statement(QStringLiteral("DELETE FROM funds_status WHERE uid=? AND fid = ? AND month > ?"));
    QSqlQuery &q = *qStatement;
    q.addBindValue(uid);
    q.addBindValue(fid);
    q.addBindValue(month);
    if (!exec(q, "FundsRepository::deleteGreatherFundStatuses - SQL EROR:"))
        return -1;
    return q.numRowsAffected();
}

// Deletes the person's balances of all funds, here with `month` included. Returns the number of
// deleted rows, or -1 on failure.
int FundsRepository::deleteAllFundStatuses(uint uid, uint month)
{
    if (m_debugLevel >= 1)
        qDebug("FundsRepository::deleteAllFundStatuses(%u, %u)", uid, month);
    const auto qStatement = statement(QStringLiteral("DELETE FROM funds_status WHERE uid=? AND month >= ?"));
    QSqlQuery &q = *qStatement;
    q.addBindValue(uid);
    q.addBindValue(month);
    if (!exec(q, "FundsRepository::deleteAllFundStatuses - SQL EROR:"))
        return -1;
    return q.numRowsAffected();
}

// Works out what the balance at the end of `month` would be if the interruptions in `data` were
// booked, without writing anything. `balance` is set only when the result is true.
bool FundsRepository::getFundStatus4AttenData(const QList<QVariant> &data, uint month, int &balance)
{
    if (m_debugLevel >= 1)
        qDebug("FundsRepository::getFundStatus4AttenData(data items: %i, month: %u)", int(data.size()), month);
    if (data.isEmpty())
        return false;
    // The first item supplies the person, the interruption type and the starting month for all of
    // them; from the others only the start, the duration and the day's fund length are read. The
    // items therefore have to belong together, with the earliest month first.
    const QVariantMap first = data.first().toMap();
    const uint uid = first.value("uid").toUInt();
    const quint16 iid = quint16(first.value("iid").toUInt());
    const auto f = m_iidFidMap.constFind(iid);
    if (f == m_iidFidMap.cend()) {
        qWarning("FundsRepository::getFundStatus4AttenData(data items: %i, month: %u) - FID not found for IID %u",
                 int(data.size()), month, uint(iid));
        return false;
    }
    const uint fid = f.value();
    const QDate firstDay = localDate(first.value("from").toLongLong());
    // Begins with the whole month, because the stored balance taken below is that of an earlier
    // month.
    const qint64 start = midnightOf(QDate(firstDay.year(), firstDay.month(), 1));
    // The first moment after the month, used as an exclusive bound.
    const qint64 end = midnightOf(monthFirstDay(month).addMonths(1));

    QMap<QString, FundMoveRecord> moves;
    {
        Guard g(this);
        const auto qStatement
            = statement(QStringLiteral("SELECT * FROM funds_move WHERE fid = ? AND uid=? AND day >= ? AND day < ?"));
        QSqlQuery &q = *qStatement;
        q.addBindValue(fid);
        q.addBindValue(uid);
        q.addBindValue(start);
        q.addBindValue(end);
        if (!exec(q, "FundsRepository::getFundStatus4AttenData() - load from [funds_move] failed! Error:"))
            return false;
        while (q.next()) {
            const FundMoveRecord m = mapQueryToFundMove(q);
            moves.insert(fundStatusKey(m), m);
        }
    }
    for (const QVariant &item : data) {
        const QVariantMap m = item.toMap();
        // Stored moves carry the midnight of their day, so the item's start is brought to midnight
        // as well; otherwise the keys would differ and the day would count twice.
        const FundMoveRecord move = makeFundMove(uid, fid, uint(localMidnight(m.value("from").toLongLong())),
                                                 m.value("duration").toInt(), m.value("fond").toInt(), 0);
        // A planned item replaces the stored calculated move of the same day instead of adding to
        // it. Moves of other types have other keys and remain.
        moves.insert(fundStatusKey(move), move);
    }
    int base = 0;
    {
        Guard g(this);
        // The latest balance before the starting month, however far back it lies, as months
        // without moves need not have one. With none at all the count starts from 0.
        const auto qStatement = statement(
            QStringLiteral("SELECT value FROM funds_status WHERE month < ? AND uid=? AND fid = ? ORDER BY month "
                           "DESC LIMIT 1"));
        QSqlQuery &q = *qStatement;
        q.addBindValue(monthKeyOf(start));
        q.addBindValue(uid);
        q.addBindValue(fid);
        if (!exec(q, "FundsRepository::getFundStatus4AttenData() - load from [funds_status] failed! Error:"))
            return false;
        if (q.next())
            base = q.value(0).toInt();
    }
    // For a decremental fund in seconds with an earlier balance of 7200, a stored move of -3600
    // and a planned 1800 on the same day, the item replaces the move by -1800 and the result is
    // 5400.
    for (const FundMoveRecord &m : qAsConst(moves))
        base += m.value;
    balance = base;
    return true;
}

// --- yearly annulment ---------------------------------------------------------------------------

int FundsRepository::annulFunds(const QDate &date)
{
    if (m_debugLevel >= 1)
        qDebug().noquote() << "FundsRepository::annulFunds(" + QLocale::system().toString(date, QLocale::ShortFormat) + ")";
    if (!date.isValid()) {
        qWarning("FundsRepository::annulFunds() - invalid date, nothing annulled");
        return 0;
    }
    QMap<uint, FundRecord> all;
    if (!loadFunds(all, QString()))
        return 0;
    QList<uint> fids;
    // Chosen from the freshly read funds, not from m_annulFids, so it does not depend on when
    // init() last ran.
    for (const FundRecord &f : qAsConst(all))
        if (f.annulYearly)
            fids << f.fid;
    if (fids.isEmpty())
        return 0;
    const qint64 day = midnightOf(date);
    const qint64 previousDay = midnightOf(date.addDays(-1));
    // The delete and every move it leads to are written together or not at all.
    const bool tx = !m_inOuter && m_db.transaction();
    if (!m_inOuter && !tx) {
        qCritical().noquote() << "FundsRepository::annulFunds() - transaction:" << m_db.lastError().text();
        return 0;
    }
    const quint64 errorsBefore = m_sqlErrors;
    // Rolls back only a transaction begun here. The result 0 fits the count of people, none of
    // whom was annulled.
    const auto fail = [&] {
        if (tx)
            m_db.rollback();
        return 0;
    };
    {
        // Locked annulment moves stay: a closed month is never changed.
        Guard g(this);
        // The sum below takes in every move before `day`, so an unlocked annulment from the day
        // before would already be part of it. It is removed first.
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("DELETE FROM funds_move WHERE type= 2 AND locked = 0 AND fid IN(%1) AND `day` = ?")
                      .arg(placeholders(int(fids.size()))));
        for (uint fid : qAsConst(fids))
            q.addBindValue(fid);
        q.addBindValue(previousDay);
        if (!exec(q, "FundsRepository::annulFunds() [DELETE FROM funds_move] - SQl ERROR:"))
            return fail();
    }
    // Earlier annulments are included in the sum on purpose of the result: with 300 gained, -300
    // annulled a year ago and 120 gained since, 120 is left to annul. Pairs that already stand at
    // zero are left out.
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT uid, fid, SUM(value) sumVal, MAX(locked) maxLocked FROM `funds_move` WHERE fid "
                             "IN(%1) AND `day` < ? GROUP BY uid, fid HAVING sumVal != 0")
                  .arg(placeholders(int(fids.size()))));
    for (uint fid : qAsConst(fids))
        q.addBindValue(fid);
    q.addBindValue(day);
    if (!exec(q, "FundsRepository::annulFunds() [SELECT FROM funds_move] - SQl ERROR:"))
        return fail();
    // The list is completed before anything is written, since addFundMove() changes the table
    // being read.
    QList<FundMoveRecord> moves;
    const uint month = uint(monthFromDay(day));
    while (q.next()) {
        FundMoveRecord m;
        m.type = FundMoveAnnulment;
        m.day = uint(day);
        // The opposite of the balance, so that the moves up to and including this one add up to
        // zero. Running the call again for the same date meets the same key, and an unlocked move
        // just gets the new value.
        m.value = -q.value(2).toInt();
        m.fid = q.value(1).toUInt();
        m.uid = q.value(0).toUInt();
        moves << m;
    }
    QSet<uint> people;
    for (FundMoveRecord &m : moves) {
        // The month's closure status becomes the move's lock, so a move booked into a closed month
        // is stored locked like the rest of that month.
        m.locked = quint8(getPersonLocked(m.uid, month));
        // addFundMove() reports only its own insert. A failure in the balances it rebuilds shows
        // solely in the count, so both are checked.
        if (!addFundMove(m, true) || m_sqlErrors != errorsBefore)
            return fail();
        people.insert(m.uid);
    }
    if (tx && !m_db.commit()) {
        m_lastSqlError = m_db.lastError();
        qCritical().noquote() << "FundsRepository::annulFunds() - commit:" << m_db.lastError().text();
        return fail();
    }
    // Counts people, not moves: someone with two annulled funds counts once.
    return int(people.size());
}
