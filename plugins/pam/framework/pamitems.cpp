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

double PamExportFrame::getItemSummary(QSqlQuery, int item, int uid)
{
    static const ItemSql fixed[] = {
        {"SUM(diff)", ""},
        {"SUM(premium)", "AND premium > 0 AND dow = 6"},
        {"SUM(premium)", "AND premium > 0 AND dow = 7"},
        {"SUM(night)", "AND night > 0"},
        {nullptr, nullptr}, // 4: by the overtime flag
        {nullptr, nullptr}, // 5: by the overtime flag
        {"SUM(premium)", "AND premium > 0 AND hid > 0"},
        {"SUM(bonus)", "AND bonus > 0 AND shift = 2"},
        {"readBegin, readEnd, datum", "AND readBegin > 0"},
        {"SUM(vouchers)", "AND vouchers > 0 AND tom = 0"},
        {"SUM(vouchers)", "AND vouchers > 0 AND tom = 1"},
    };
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
    double value = 0;
    if (item == 8) {
        // Every day with readiness counts, each in whole hours.
        qint64 hours = 0;
        while (query.next())
            hours += standbySeconds(query.value(2).toLongLong(), query.value(0).toLongLong(), query.value(1).toLongLong()) / 3600;
        value = double(hours);
    } else {
        if (!query.next())
            return 0;
        const double first = query.value(0).toDouble();
        if (item == 9 || item == 10)
            value = first;
        else if (item == 0)
            value = first < 0 ? -first / 3600.0 : 0;
        else
            value = first / 3600.0;
    }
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
        {"readBegin, readEnd, wore, datum", "AND readBegin > 0 AND dow < 6"},
        {"readBegin, readEnd, wore, datum", "AND readBegin > 0 AND dow >= 6"},
        {"wore", "AND wore > 0 AND dow < 6"},
        {"wore", "AND wore > 0 AND dow >= 6"},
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
    QSqlQuery &query = staged(QStringLiteral("SELECT %1, dom FROM latten WHERE uid=? %2 ORDER BY dom").arg(column, condition));
    query.addBindValue(uid);
    if (!query.exec()) {
        qWarning().noquote() << logHead("getItemDaily() ::: SQLite ERROR: (SELECT %1 FROM latten ) :: ").arg(column)
                                    + query.lastError().text();
        return out;
    }
    const bool readiness = item == 8 || item == 9;
    while (query.next()) {
        const int dom = query.value(readiness ? 4 : 1).toInt();
        double value = 0;
        if (readiness)
            value = standbySeconds(query.value(3).toLongLong(), query.value(0).toLongLong(), query.value(1).toLongLong()) / 3600.0
                - query.value(2).toDouble() / 3600.0;
        else
            value = query.value(0).toDouble() / 3600.0;
        if (value > 0)
            out.insert(dom, value);
    }
    return out;
}
