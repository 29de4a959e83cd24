#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "icalcrepository.h"

// The calculation's cached local date of a time (every conversion through the C library reads
// the time zone again).
QDate dateOf(qint64 t);

// Small helpers shared by the calculation repositories: columns by name, local-day arithmetic,
// month keys and bound IN lists.
namespace KalvetSql {

// Values of the current row by column name. The positions are looked up in one copy of the
// record: a lookup by name through the query builds the whole record again for every value.
// Names are literals, so each is looked up once per query and remembered by its address.
class Columns {
public:
    explicit Columns(const QSqlQuery &q) : m_q(q), m_record(q.record()) { }
    QVariant value(const char *col) const
    {
        auto it = m_positions.constFind(col);
        if (it == m_positions.constEnd())
            it = m_positions.insert(col, m_record.indexOf(QLatin1String(col)));
        return m_q.value(it.value());
    }

private:
    const QSqlQuery &m_q;
    const QSqlRecord m_record;
    mutable QHash<const char *, int> m_positions;
};

inline QDate localDate(qint64 ts)
{
    return ::dateOf(ts);
}

// The first second of the local day `d` (cached per thread, by day).
inline qint64 midnightOf(const QDate &d)
{
    thread_local QHash<qint64, qint64> cache;
    const qint64 jd = d.toJulianDay();
    const auto it = cache.constFind(jd);
    if (it != cache.constEnd())
        return *it;
    const qint64 t = d.startOfDay().toSecsSinceEpoch();
    if (cache.size() > 100000)
        cache.clear();
    cache.insert(jd, t);
    return t;
}

// Unix time of the local midnight that starts the day containing `ts`.
inline qint64 localMidnight(qint64 ts)
{
    return midnightOf(localDate(ts));
}

// Local midnight of the day after the day containing `ts`.
inline qint64 nextMidnight(qint64 ts)
{
    return midnightOf(localDate(ts).addDays(1));
}

inline quint32 monthKey(const QDate &d)
{
    return d.isValid() ? quint32(d.year() * 100 + d.month()) : 0;
}

// yyyyMM of the local date of `ts`.
inline quint32 monthKeyOf(qint64 ts)
{
    return monthKey(localDate(ts));
}

inline QDate monthFirstDay(quint32 month)
{
    return QDate(int(month / 100), int(month % 100), 1);
}

inline quint32 previousMonth(quint32 month)
{
    return (month % 100) <= 1 ? (month / 100 - 1) * 100 + 12 : month - 1;
}

// "?,?,?" with n placeholders (at least one, so an empty list still yields valid SQL that
// matches nothing when bound with a value no row has).
inline QString placeholders(int n)
{
    QStringList l;
    for (int i = 0; i < qMax(n, 1); ++i)
        l << QStringLiteral("?");
    return l.join(QLatin1Char(','));
}

// The placeholder ":p<i>" of statements with thousands of bound values. Binding by a name made
// once costs a look-up, where binding by position formats the position's name for every value.
inline const QString &placeholderName(int i)
{
    thread_local QList<QString> names;
    while (names.size() <= i)
        names << QStringLiteral(":p%1").arg(names.size());
    return names.at(i);
}

// The values of a prepared statement's placeholders in their order in its text, to be filled
// in one pass before exec(): binding thousands of values one by one costs a look-up each. The
// list belongs to the statement and keeps its size from one exec to the next.
inline QList<QVariant> &boundValuesOf(const QSqlQuery &q)
{
    struct Access : QSqlResult {
        static QList<QVariant> &values(const QSqlResult *r) { return (r->*(&Access::boundValues))(); }
    };
    return Access::values(q.result());
}

// "(:p<first>, :p<first+1>, ...)" with `n` named placeholders.
inline QString namedRow(int first, int n)
{
    QStringList l;
    for (int i = first; i < first + n; ++i)
        l << placeholderName(i);
    return QStringLiteral("(%1)").arg(l.join(QLatin1Char(',')));
}

// The steps of row counts for which statements of several rows are prepared.
inline const int (&countLadder())[14]
{
    static const int ladder[] = {1, 2, 4, 8, 16, 32, 48, 64, 96, 128, 192, 256, 384, 512};
    return ladder;
}

// Row counts of statements whose rows may repeat (upserts of equal values): a count is raised
// to the next step, so a few prepared statements serve every count up to `max`.
inline int paddedCount(int n, int max)
{
    for (int step : countLadder())
        if (step >= n && step <= max)
            return step;
    return n;
}

// The greatest step not above `n` and `max` (`n` >= 1): rows cut into such chunks need no
// padding, and a few prepared statements still serve every count.
inline int ladderChunk(int n, int max)
{
    int chunk = 1;
    for (int step : countLadder())
        if (step <= n && step <= max)
            chunk = step;
    return chunk;
}

// A derived table of `rows` bound rows named by `columns` ("SELECT ? uid, ? f UNION ALL SELECT ?, ?"),
// to be joined by a statement that works on several people at once.
inline QString boundRows(const QStringList &columns, int rows)
{
    QStringList first, next;
    for (const QString &c : columns) {
        first << QStringLiteral("? ") + c;
        next << QStringLiteral("?");
    }
    QStringList all;
    for (int i = 0; i < qMax(rows, 1); ++i)
        all << QStringLiteral("SELECT ") + (i == 0 ? first : next).join(QStringLiteral(", "));
    return all.join(QStringLiteral(" UNION ALL "));
}

// Comma-separated ids; an item that is not a number reads as 0.
inline QList<quint32> parseIdList(const QString &text)
{
    QList<quint32> ids;
    if (text.trimmed().isEmpty())
        return ids;
    const QStringList parts = text.split(QLatin1Char(','));
    for (const QString &p : parts)
        ids << p.trimmed().toUInt();
    return ids;
}

// What a failed statement means for the unit of writes it ran in.
inline PersonOutcome failureKind(const QSqlError &e)
{
    if (!e.isValid())
        return PersonOutcome::Stored;
    switch (e.nativeErrorCode().toInt()) {
    case 1205:  // lock wait timeout
    case 1213:  // deadlock
        return PersonOutcome::Conflict;
    case 1053:  // server shutdown
    case 1927:  // connection killed
    case 2002:
    case 2003:  // cannot connect
    case 2006:  // server gone away
    case 2013:  // connection lost during a query
    case 2055:
    case 4031:  // disconnected by the server
        return PersonOutcome::Lost;
    default:
        return e.type() == QSqlError::ConnectionError ? PersonOutcome::Lost : PersonOutcome::Failed;
    }
}

inline QString errorText(const QSqlQuery &q)
{
    return q.lastError().text();
}

// Working-time-account change of one `atten` row: the day value plus the adjusted value on days
// whose manual-overtime flags carry bit 8. Every sum of the account uses this expression, so a
// balance read from the day rows equals one built from monthly records. NULL columns count as 0
// (a plain SUM(wta + ...) would drop a whole day whose `wta` is NULL, adjustment included).
inline QString wtaDayExpr(const QString &alias = QString())
{
    const QString p = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return QStringLiteral("(COALESCE(%1wta, 0) + IF(COALESCE(%1manOvertime, 0) & 8, COALESCE(%1acWta, 0), 0))")
        .arg(p);
}

} // namespace KalvetSql
