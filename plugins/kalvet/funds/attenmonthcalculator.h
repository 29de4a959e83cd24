#pragma once

#include <QDebug>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariantMap>

#include <array>
#include <functional>

#include "../repository/statementcache.h"
#include "tarvodbsettings.h"

namespace KalvetSql {
class Columns;
}

// Builds the monthly attendance records (`atten_month`) from a person's day records.
// No lock of its own: use it from the thread that owns its connection.
class AttenMonthCalculator : public QObject
{
    Q_OBJECT

public:
    explicit AttenMonthCalculator(QObject *parent = nullptr);
    ~AttenMonthCalculator() override;

    virtual int createAbsentAttenMonthRecords();
    virtual int createAttenMonthRecords(const QMap<uint, QSet<uint>> &months, bool force);
    virtual bool createAttenMonthRecord(uint uid, uint month, bool force);
    // The day the balance "as of today" is taken at (local midnight); 0: the current date.
    void setToday(qint64 midnight) { m_today = midnight; }
    virtual void setDB(const QSqlDatabase &db);
    // As setDB; `session` is the connection's current server session id when the caller knows it.
    void setDBSession(const QSqlDatabase &db, qint64 session);
    virtual void setUseAdminId(bool use, uint adminId);
    virtual void setKalvetVersion(const QString &version);
    virtual int calculateAbsentWtaTotal();
    virtual void setDebugLevel(const quint8 &level);

    bool loadGlobalSettings();
    QVariantMap collectAttenMonthData(uint uid, uint month) const;
    int calculateWtaTotal(uint uid, uint month, int monthWta) const;
    uint getOveralSaldoSum(uint uid, uint month) const;
    quint8 workingDaysInWeek(quint8 mask) const;
    QString tsToTimeString(qint64 seconds, uint kind, bool wrapDays) const;
    bool checkAttenMonthStatus(uint uid, uint month) const;
    int getMonthWta(uint uid, uint month) const;

    // Inside the caller's transaction (one person's unit of writes) the records are written
    // without a transaction of their own and the first failure stops the call (0 written).
    // Otherwise each month stands alone: one that cannot be read or written is left as it was
    // and not counted, and the others are written.
    void setInOuterTransaction(bool inOuter) { m_inOuter = inOuter; }
    // The first failed statement of the last createAttenMonthRecords (invalid: none).
    QSqlError lastError() const { return m_lastError; }

    quint8 debugLevel() const { return m_debugLevel; }
    quint8 freeRefDays() const { return m_freeRefDays; }
    quint8 saldoMode() const { return m_saldoMode; }
    bool groupsPlanEnabled() const { return m_groupsPlanEnabled; }

    // The columns of a monthly record in table order (without `id`).
    static const QStringList &columns();
    static constexpr int MonthWidth = 43;

signals:
    void createAttenMonthRecordsProgress(uint current, uint total, uint curUid = 0, uint curMonth = 0);
    void calculateAbsentWtaTotalProgress(int current, int total, uint curUid = 0, uint curMonth = 0);

private:
    using MonthKey = QPair<uint, uint>;  // person, month
    // A monthly record's values in the order of columns().
    using MonthRow = std::array<QVariant, MonthWidth>;
    struct MonthSums;
    // Months read and written together, with one statement each.
    static constexpr int MonthChunk = 64;

    // The monthly records of `keys` (at most MonthChunk) built from their day rows, without the
    // total of the working-time account; false when the read failed.
    bool collectMonths(const QList<MonthKey> &keys, QHash<MonthKey, MonthRow> &records) const;
    const QString &monthRowsSql(int keys) const;
    static void bindMonthKeys(QSqlQuery &q, const QList<MonthKey> &keys, int count, bool previous);
    void addDay(MonthSums &sums, const QSqlQuery &q, const int *at, qint64 today) const;
    MonthRow monthRecord(const MonthSums &sums, uint uid, uint month) const;
    // What each month's account total builds on (as calculateWtaTotal, without the month itself).
    bool readWtaBases(const QList<MonthKey> &keys, QHash<MonthKey, int> &bases) const;
    // The months of `keys` whose stored record is closed (status other than 0).
    bool readClosedMonths(const QList<MonthKey> &keys, QSet<MonthKey> &closed) const;
    // One statement for `rows`. With `together` a failure is only handed back there; without it,
    // it is logged and kept as the call's error.
    bool upsertMonthRecords(const QList<MonthRow> &rows, QSqlError *together);
    // upsertMonthRecords() in a transaction of its own, committed; false leaves none of `rows`.
    bool writeMonthRecords(const QList<MonthRow> &rows, QSqlError *together);

    // The statement `sql` prepared on the calculator's connection.
    std::shared_ptr<QSqlQuery> statement(const QString &sql) const { return StatementCache::fresh(m_db, sql); }

    // Records the first failure of the current call and answers its text.
    QString err(const QSqlQuery &q) const;
    // Where a failed statement is logged: a conflict inside the calculation's unit as a warning.
    QDebug failureLog(const QSqlError &e) const;

    // Statement texts by kind and row count, made once per connection.
    const QString &sqlText(int kind, int count, const std::function<QString()> &make) const;

    QSqlDatabase m_db;
    // Reads the settings of loadGlobalSettings() on m_db.
    TarvoDbSettings m_settings;
    mutable StatementCache m_statements;
    mutable QHash<int, QString> m_texts;
    bool m_inOuter = false;
    mutable QSqlError m_lastError;
    quint8 m_debugLevel = 0;
    bool m_useAdminId = false;
    uint m_adminId = 0;
    quint8 m_freeRefDays = 96;
    quint8 m_saldoMode = 0;
    bool m_groupsPlanEnabled = false;
    QString m_kalvetVersion;
    qint64 m_today = 0;
};
