#include "itemvalues.h"

#include "deprecatedpamexportsexec.h"

#include "globalsettings.h"
#include "premiumdays.h"

#include <QMap>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>
#include <QtDebug>

#include <functional>
#include <limits>

namespace ItemValues {

namespace {

// Rows held in memory behind a QSqlQuery, so that the item functions read a person's share of
// a statement run once for every selected person as they read their own statement.
class MemoryResult : public QSqlResult
{
public:
    MemoryResult(const QSqlDriver *driver, const QList<QVariantList> &rows) : QSqlResult(driver), m_rows(rows)
    {
        setSelect(true);
        setActive(true);
        setAt(QSql::BeforeFirstRow);
    }

protected:
    QVariant data(int i) override { return m_rows.at(at()).value(i); }
    bool isNull(int i) override { return m_rows.at(at()).value(i).isNull(); }
    bool reset(const QString &) override { return false; }
    bool fetch(int i) override
    {
        if (i < 0 || i >= m_rows.size())
            return false;
        setAt(i);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return fetch(int(m_rows.size()) - 1); }
    int size() override { return int(m_rows.size()); }
    int numRowsAffected() override { return -1; }

private:
    const QList<QVariantList> m_rows;
};

} // namespace

namespace {

constexpr int NoRows = std::numeric_limits<int>::min();

QString personCondition(const QString &sql, const QString &condition)
{
    return QString(sql).replace(QLatin1String("%UID"), condition);
}

// The cached rows of `key` for the running writer's selected people, read by `read` (which
// fills them per person) on first use; null when the read fails.
const QHash<int, QList<QVariantList>> *cachedRows(DeprecatedPamExportsExec &x, const QString &key,
                                                 const std::function<bool(QHash<int, QList<QVariantList>> &)> &read)
{
    if (x.itemRowsPeople != x.selectedUids || x.itemRowsPeriod != qMakePair(x.beginD, x.endD)) {
        x.itemRows.clear();
        x.itemRowsPeople = x.selectedUids;
        x.itemRowsPeriod = qMakePair(x.beginD, x.endD);
    }
    auto cached = x.itemRows.find(key);
    if (cached == x.itemRows.end()) {
        QHash<int, QList<QVariantList>> rows;
        if (!read(rows))
            return nullptr;
        cached = x.itemRows.insert(key, rows);
    }
    return &cached.value();
}

QString selectedList(const DeprecatedPamExportsExec &x)
{
    QStringList ids;
    for (int id : qAsConst(x.selectedUids))
        ids << QString::number(id);
    return ids.join(QLatin1Char(','));
}

// Rows of `x.query` grouped by their first column (the owner), the other columns kept.
void groupRows(DeprecatedPamExportsExec &x, QHash<int, QList<QVariantList>> &rows)
{
    const int columns = x.query.record().count();
    QList<QVariantList> *current = nullptr;
    int currentUid = 0;
    while (x.query.next()) {
        const int owner = x.query.value(0).toInt();
        if (!current || owner != currentUid) {
            current = &rows[owner];
            currentUid = owner;
        }
        QVariantList row;
        row.reserve(columns - 1);
        for (int c = 1; c < columns; ++c)
            row << x.query.value(c);
        *current << row;
    }
}

void serve(DeprecatedPamExportsExec &x, const QList<QVariantList> &rows)
{
    x.query = QSqlQuery(new MemoryResult(GlobalSettings::database().driver(), rows));
}

// selectForPerson; `limit` >= 0 keeps the person's first `limit` rows.
bool selectLimited(DeprecatedPamExportsExec &x, const QString &sql, const QString &uidColumn, int uid, const QString &order,
                   int limit)
{
    const QString suffix = (order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order) +
                           (limit < 0 ? QString() : QStringLiteral(" LIMIT %1").arg(limit));
    // A selected person of the running writer: the statement runs once for all selected people
    // (each person's rows in the order of the person's own statement) and the person's rows
    // are served from memory. Anyone else goes to the database alone.
    if (x.selectedUids.contains(uid)) {
        const QString key = personCondition(sql, uidColumn + QStringLiteral("=?")) +
                            (order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order);
        const auto *rows = cachedRows(x, key, [&](QHash<int, QList<QVariantList>> &rows) {
            // Column 0 is the owner added to the statement.
            const QString all = QStringLiteral("SELECT ") + uidColumn + QStringLiteral(", ") +
                                personCondition(sql.mid(7), QStringLiteral("%1 IN (%2)").arg(uidColumn, selectedList(x)));
            if (!x.exec(all + QStringLiteral(" ORDER BY ") + uidColumn + (order.isEmpty() ? QString() : QStringLiteral(", ") + order)))
                return false;
            groupRows(x, rows);
            return true;
        });
        if (!rows)
            return false;
        x.sqlText = personCondition(sql, QStringLiteral("%1=%2").arg(uidColumn).arg(uid)) + suffix;
        serve(x, limit < 0 ? rows->value(uid) : rows->value(uid).mid(0, limit));
        return true;
    }
    return x.exec(personCondition(sql, QStringLiteral("%1=%2").arg(uidColumn).arg(uid)) + suffix);
}

} // namespace

bool selectForPerson(DeprecatedPamExportsExec &x, const QString &sql, const QString &uidColumn, int uid,
                     const QString &order)
{
    return selectLimited(x, sql, uidColumn, uid, order, -1);
}

bool selectTotalsForPerson(DeprecatedPamExportsExec &x, const QString &sql, const QString &uidColumn, int uid)
{
    if (x.selectedUids.contains(uid)) {
        const QString key = QStringLiteral("totals:") + personCondition(sql, uidColumn + QStringLiteral("=?"));
        const auto *rows = cachedRows(x, key, [&](QHash<int, QList<QVariantList>> &rows) {
            // A person without rows gets what the aggregate gives over no rows (NULL sums, zero
            // counts), read from the server as such: kept under a uid no person has.
            if (!x.exec(personCondition(sql, QStringLiteral("FALSE"))))
                return false;
            QVariantList none;
            if (x.query.next())
                for (int c = 0; c < x.query.record().count(); ++c)
                    none << x.query.value(c);
            rows[NoRows] << none;
            const QString all = QStringLiteral("SELECT ") + uidColumn + QStringLiteral(", ") +
                                personCondition(sql.mid(7), QStringLiteral("%1 IN (%2)").arg(uidColumn, selectedList(x))) +
                                QStringLiteral(" GROUP BY ") + uidColumn;
            if (!x.exec(all))
                return false;
            groupRows(x, rows);
            return true;
        });
        if (!rows)
            return false;
        x.sqlText = personCondition(sql, QStringLiteral("%1=%2").arg(uidColumn).arg(uid));
        serve(x, rows->contains(uid) ? rows->value(uid) : rows->value(NoRows));
        return true;
    }
    return x.exec(personCondition(sql, QStringLiteral("%1=%2").arg(uidColumn).arg(uid)));
}

namespace {

// The person's days of the running period whose calendar-day hours differ from their work;
// `ok` (when given) false when they could not be read.
QHash<qint64, qint64> premiumDaysOf(DeprecatedPamExportsExec &x, int uid, bool *ok = nullptr)
{
    QList<uint> uids;
    const bool selected = x.selectedUids.contains(uid);
    for (int id : selected ? x.selectedUids : QList<int>{uid})
        uids << uint(id);
    const auto read = [&](QHash<int, QList<QVariantList>> &rows) {
        PremiumDays::Days days;
        if (!PremiumDays::read(GlobalSettings::database(), uids, x.beginD, x.endD, days))
            return false;
        for (auto it = days.cbegin(); it != days.cend(); ++it)
            rows[int(it.key().first)] << QVariantList{it.key().second, it.value()};
        return true;
    };
    QHash<int, QList<QVariantList>> own;
    const QHash<int, QList<QVariantList>> *rows = &own;
    if (selected)
        rows = cachedRows(x, QStringLiteral("premium days"), read);
    else if (!read(own))
        rows = nullptr;
    QHash<qint64, qint64> out;
    if (ok)
        *ok = rows != nullptr;
    if (rows)
        for (const QVariantList &r : rows->value(uid))
            out.insert(r.value(0).toLongLong(), r.value(1).toLongLong());
    return out;
}

// The person's standby by calendar day over the running period's valid days (the night before
// its first day included, its last night's part past the period left out): the day's seconds
// and its whole hours, where the days of one standby add up to the whole hours of its span (each
// day gets the hours its part completes, counted from the standby's begin). `ok` (when given)
// false when they could not be read.
QMap<qint64, QPair<qint64, qint64>> standbyDaysOf(DeprecatedPamExportsExec &x, int uid, bool *ok = nullptr)
{
    QList<quint32> uids;
    const bool selected = x.selectedUids.contains(uid);
    for (int id : selected ? x.selectedUids : QList<int>{uid})
        uids << quint32(id);
    const auto read = [&](QHash<int, QList<QVariantList>> &rows) {
        QList<StandbyRow> standby;
        QList<StandbyWork> work;
        QString error;
        const qint64 dayBefore = QDateTime::fromSecsSinceEpoch(x.beginD).date().addDays(-1).startOfDay().toSecsSinceEpoch();
        if (!loadStandby(GlobalSettings::database(), uids, dayBefore, x.endD, &standby, &work, &error, StandbyValidDays))
            return false;
        QMap<QPair<quint32, qint64>, QPair<qint64, qint64>> days;
        const StandbyDays split = standbyByCalendarDay(standby, work, x.beginD, x.endD);
        const StandbyHours hours = standbyWholeHours(standby, x.beginD, x.endD);
        for (auto it = split.cbegin(); it != split.cend(); ++it)
            days[it.key()] = {it.value().standby, hours.value(it.key())};
        for (auto it = days.cbegin(); it != days.cend(); ++it)
            rows[int(it.key().first)] << QVariantList{it.key().second, it.value().first, it.value().second};
        return true;
    };
    QHash<int, QList<QVariantList>> own;
    const QHash<int, QList<QVariantList>> *rows = &own;
    if (selected)
        rows = cachedRows(x, QStringLiteral("standby days"), read);
    else if (!read(own))
        rows = nullptr;
    QMap<qint64, QPair<qint64, qint64>> out;
    if (ok)
        *ok = rows != nullptr;
    if (rows)
        for (const QVariantList &r : rows->value(uid))
            out.insert(r.value(0).toLongLong(), {r.value(1).toLongLong(), r.value(2).toLongLong()});
    return out;
}

} // namespace

bool selectItem(DeprecatedPamExportsExec &x, const Item &item, int uid, const QString &order)
{
    if (item.kind == Item::Premium) {
        // The days of the condition with their calendar-day hours in place of the work (the
        // first value column), those above 0 kept: the row's work booked a night's hours on the
        // day the shift began.
        const Item days{item.condition, item.column};
        if (!selectItem(x, days, uid, order))
            return false;
        const int columns = 3 + int(QString::fromLatin1(item.column).count(QLatin1Char(',')));
        bool read = false;
        const QHash<qint64, qint64> premium = premiumDaysOf(x, uid, &read);
        if (!read)
            return false;
        QList<QVariantList> rows;
        while (x.query.next()) {
            const qint64 hours = premium.value(x.query.value(1).toLongLong(), x.query.value(2).toLongLong());
            if (hours <= 0)
                continue;
            QVariantList row;
            for (int c = 0; c < columns; ++c)
                row << (c == 2 ? QVariant(hours) : x.query.value(c));
            rows << row;
        }
        serve(x, rows);
        return true;
    }
    if (item.kind == Item::Standby) {
        // The days of the condition and the calendar days with standby, in date order: uid,
        // date, the day's standby seconds and whole hours by calendar day. Per row a month's last
        // night went wholly to that month, and a locked month exported other hours than it locked.
        const Item days{item.condition, "0"};
        if (!selectItem(x, days, uid, order))
            return false;
        QMap<qint64, QPair<qint64, qint64>> standby;
        while (x.query.next())
            standby.insert(x.query.value(1).toLongLong(), {0, 0});
        bool read = false;
        const QMap<qint64, QPair<qint64, qint64>> calendar = standbyDaysOf(x, uid, &read);
        if (!read)
            return false;
        for (auto it = calendar.cbegin(); it != calendar.cend(); ++it)
            if (it.value().first > 0 || standby.contains(it.key()))
                standby.insert(it.key(), {qMax<qint64>(0, it.value().first), qMax<qint64>(0, it.value().second)});
        QList<QVariantList> rows;
        for (auto it = standby.cbegin(); it != standby.cend(); ++it)
            rows << QVariantList{uid, it.key(), it.value().first, it.value().second};
        serve(x, rows);
        return true;
    }
    const QString columns = QString::fromLatin1(item.column);
    const QString sql = QStringLiteral("SELECT uid, at.date, %1 FROM atten at WHERE (at.date >= %2 AND at.date < %3) AND (%4) "
                                       "AND (ok > 0) AND (%UID)")
                            .arg(columns)
                            .arg(x.beginD)
                            .arg(x.endD)
                            .arg(QString::fromLatin1(item.condition));
    // An ordered read keeps its order (and its limit) within the person's rows.
    static const QRegularExpression limited(QStringLiteral("^(.*) LIMIT (\\d+)$"));
    const QRegularExpressionMatch m = limited.match(order);
    const bool ok = order.isEmpty() ? selectForPerson(x, sql, QStringLiteral("at.uid"), uid, QStringLiteral("at.date"))
                    : m.hasMatch()  ? selectLimited(x, sql, QStringLiteral("at.uid"), uid, m.captured(1), m.captured(2).toInt())
                                    : selectForPerson(x, sql, QStringLiteral("at.uid"), uid, order);
    if (!ok)
        qWarning().noquote() << x.query.lastError().text();
    return ok;
}

double itemSeconds(DeprecatedPamExportsExec &x, const Item &item)
{
    switch (item.kind) {
    case Item::Standby:
        return x.query.value(2).toDouble();
    case Item::Absolute:
        return qAbs(x.query.value(2).toDouble());
    case Item::Plain:
    case Item::Premium:
        break;
    }
    return x.query.value(2).toDouble();
}

double hoursOf(DeprecatedPamExportsExec &x, const Item &item)
{
    if (item.kind == Item::Standby)
        return x.query.value(3).toDouble();
    return itemSeconds(x, item) / 3600.0;
}

} // namespace ItemValues
