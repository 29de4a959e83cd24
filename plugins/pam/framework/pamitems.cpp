// Payroll item values of one person from the staged day records: per period and per day.

#include "pamexportframe.h"
#include "standbytime.h"

#include <QSqlError>
#include <QtDebug>

namespace {

struct ItemSql
{
    const char *column;
    const char *condition;
};

} // namespace

QMap<qint64, StandbyDay> PamExportFrame::standbyDays(uint uid, const QString &condition, const char *method,
                                                     QMap<qint64, qint64> *hours)
{
    QMap<qint64, StandbyDay> out;
    if (hours)
        hours->clear();
    // The run's staged days, or the export month where the days were staged without a period.
    const QDate first(exportDate.year(), exportDate.month(), 1);
    const qint64 from = beginDay > 0 ? qint64(beginDay) : first.startOfDay().toSecsSinceEpoch();
    const qint64 to = endDay > 0 ? readEnd() : first.addMonths(1).startOfDay().toSecsSinceEpoch();
    // A staging database prepared before the day before and the work records were staged has
    // only the period's days.
    const QStringList tables = ldb.tables();
    QList<StandbyRow> rows;
    for (const char *table : {"latten_before", "latten"}) {
        if (qstrcmp(table, "latten") != 0 && !tables.contains(QLatin1String(table)))
            continue;
        QSqlQuery &q = staged(QStringLiteral("SELECT datum, dom, readBegin, readEnd, wore FROM %1 WHERE uid=? %2 ORDER BY dom")
                                  .arg(QLatin1String(table), condition));
        q.addBindValue(uid);
        if (!q.exec()) {
            qWarning().noquote() << (logHead(method) + QStringLiteral(" ::: SQLite ERROR: (SELECT readBegin, readEnd FROM %1 ) :: "))
                                        .arg(QLatin1String(table))
                                        + q.lastError().text();
            return out;
        }
        while (q.next()) {
            StandbyRow r;
            r.uid = uid;
            // A day staged without its date is the period's day of its number.
            r.day = q.value(0).toLongLong() > 0 ? q.value(0).toLongLong()
                                                : first.addDays(q.value(1).toInt() - 1).startOfDay().toSecsSinceEpoch();
            r.begin = q.value(2).toLongLong();
            r.end = q.value(3).toLongLong();
            r.wore = q.value(4).toLongLong();
            rows << r;
        }
    }
    QList<StandbyWork> work;
    if (tables.contains(QLatin1String("lstandbywork"))) {
        QSqlQuery &q = staged(QStringLiteral("SELECT since, until FROM lstandbywork WHERE uid=? ORDER BY since"));
        q.addBindValue(uid);
        if (!q.exec()) {
            qWarning().noquote() << logHead(method) + QStringLiteral(" ::: SQLite ERROR: (SELECT since, until FROM lstandbywork ) :: ")
                                        + q.lastError().text();
            return out;
        }
        while (q.next())
            work.append({quint32(uid), q.value(0).toLongLong(), q.value(1).toLongLong()});
    }
    const StandbyDays days = standbyByCalendarDay(rows, work, from, to);
    for (auto it = days.cbegin(); it != days.cend(); ++it)
        out.insert(it.key().second, it.value());
    if (hours) {
        const StandbyHours whole = standbyWholeHours(rows, from, to);
        for (auto it = whole.cbegin(); it != whole.cend(); ++it)
            hours->insert(it.key().second, it.value());
    }
    return out;
}

double PamExportFrame::getItemSummary(QSqlQuery, int item, int uid)
{
    static const ItemSql fixed[] = {
        {"SUM(diff)", ""},
        // Saturday, Sunday and holiday hours worked on that calendar day: the day a record is
        // booked to paid a night shift from Saturday 22:00 to Sunday 06:00 all as Saturday.
        {"SUM(premium)", "AND premium > 0 AND dow = 6"},
        {"SUM(premium)", "AND premium > 0 AND dow = 7"},
        {"SUM(night)", "AND night > 0"},
        {nullptr, nullptr}, // 4: by the overtime flag
        {nullptr, nullptr}, // 5: by the overtime flag
        {"SUM(premium)", "AND premium > 0 AND hid > 0"},
        {"SUM(bonus)", "AND bonus > 0 AND shift = 2"},
        {nullptr, nullptr}, // 8: standby by calendar day
        {"SUM(vouchers)", "AND vouchers > 0 AND tom = 0"},
        {"SUM(vouchers)", "AND vouchers > 0 AND tom = 1"},
    };
    if (item == 8) {
        // Standby by calendar day, each day in whole hours, summed over the period: a standby
        // across midnight at the month's end went wholly to the month it began in, and the
        // earliest day's hours alone paid a month of standby as one night and disagreed with the
        // month record and the statement.
        QMap<qint64, qint64> days;
        standbyDays(uint(uid), QString(), "getItemsummary()", &days);
        qint64 hours = 0;
        for (const qint64 h : std::as_const(days))
            hours += h;
        return double(hours);
    }
    QString column, condition;
    if (item == 4 || item == 5) {
        column = advancedOvertime ? QStringLiteral("SUM(saldo_p)") : QStringLiteral("SUM(diff)");
        if (item == 4)
            condition = advancedOvertime ? QStringLiteral("AND saldo_p > 0 AND dow < 6") : QStringLiteral("AND dow < 6");
        else
            condition = advancedOvertime ? QStringLiteral("AND saldo_p > 0 AND dow > 5") : QStringLiteral("AND dow > 5");
    } else if (item >= 0 && item <= 10) {
        column = QLatin1String(fixed[item].column);
        condition = QLatin1String(fixed[item].condition);
    }
    QSqlQuery &query = staged(QStringLiteral("SELECT %1, dom FROM latten WHERE uid=? %2 ORDER BY dom").arg(column, condition));
    query.addBindValue(uid);
    if (!query.exec()) {
        qWarning().noquote() << logHead("getItemsummary() ::: SQLite ERROR: (SELECT %1 FROM latten ) :: ").arg(column)
                                    + query.lastError().text();
        return 0;
    }
    if (!query.next())
        return 0;
    const double first = query.value(0).toDouble();
    double value = 0;
    if (item == 9 || item == 10)
        value = first;
    else if (item == 0)
        value = first < 0 ? -first / 3600.0 : 0;
    else
        value = first / 3600.0;
    return value > 0 ? value : 0;
}

QMap<int, double> PamExportFrame::getItemDaily(QSqlQuery, int item, int uid)
{
    static const ItemSql fixed[] = {
        {"premium", "AND premium > 0 AND dow = 6"},
        {"premium", "AND premium > 0 AND dow = 7"},
        {"night", "AND night > 0"},
        {nullptr, nullptr},
        {nullptr, nullptr},
        {nullptr, nullptr},
        {nullptr, nullptr},
        {"premium", "AND premium > 0 AND hid > 0"},
        {nullptr, nullptr}, // 8 to 11: standby by calendar day
        {nullptr, nullptr},
        {nullptr, nullptr},
        {nullptr, nullptr},
    };
    QString column, condition;
    if (item >= 3 && item <= 6) {
        static const char *const days[] = {"dow < 6", "dow == 6", "dow == 7", "hid > 0"};
        const QString col = advancedOvertime ? QStringLiteral("saldo_p") : QStringLiteral("diff");
        column = col;
        condition = QStringLiteral("AND %1 > 0 AND %2").arg(col, QLatin1String(days[item - 3]));
    } else if (item >= 0 && item <= 11) {
        column = QLatin1String(fixed[item].column);
        condition = QLatin1String(fixed[item].condition);
    }
    QMap<int, double> out;
    if (item >= 8 && item <= 11) {
        // Standby by calendar day: not worked (8, 9) and worked (10, 11), on weekdays and at the
        // weekend of the day it falls on.
        const bool weekend = item == 9 || item == 11;
        const QMap<qint64, StandbyDay> days = standbyDays(uint(uid), QString(), "getItemDaily()");
        for (auto it = days.cbegin(); it != days.cend(); ++it) {
            if ((dayOfWeek(it.key()) >= 6) != weekend)
                continue;
            const qint64 seconds = item <= 9 ? it.value().standby - it.value().worked : it.value().worked;
            if (seconds > 0)
                out.insert(dayOfMonth(it.key()), seconds / 3600.0);
        }
        return out;
    }
    QSqlQuery &query = staged(QStringLiteral("SELECT %1, dom FROM latten WHERE uid=? %2 ORDER BY dom").arg(column, condition));
    query.addBindValue(uid);
    if (!query.exec()) {
        qWarning().noquote() << logHead("getItemDaily() ::: SQLite ERROR: (SELECT %1 FROM latten ) :: ").arg(column)
                                    + query.lastError().text();
        return out;
    }
    while (query.next()) {
        const double value = query.value(0).toDouble() / 3600.0;
        if (value > 0)
            out.insert(query.value(1).toInt(), value);
    }
    return out;
}
