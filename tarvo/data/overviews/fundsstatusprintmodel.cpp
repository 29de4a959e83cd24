/*
 * Loads one row per person and fund with a single SQL statement and turns the stored integers into
 * display text or plain numbers. Filters and months set beforehand take effect only when refresh
 * runs. It also caches the unit of each row, which data and valueNumber use to choose the scaling,
 * so the cache must match the loaded rows.
 */
#include "fundsstatusprintmodel.h"

#include "texthelpers.h"
#include "timehelpers.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

FundsStatusPrintModel::FundsStatusPrintModel(QObject *parent) : QSqlQueryModel(parent) {}

void FundsStatusPrintModel::setMonths(uint carry, uint status, uint yearEnd)
{
    m_carry = carry;
    m_status = status;
    m_yearEnd = yearEnd;
}

void FundsStatusPrintModel::refresh()
{
    // The id list is rebuilt from integers: nothing else reaches the statement.
    const QString ids = uid ? QString::number(uid) : numericIdList(peopleList);
    // Months are yyyyMM numbers, so 202405 parses to 1 May 2024; local midnight of that day is the
    // cutoff that keeps people whose end is not earlier.
    const QDate first = QDate::fromString(QString::number(m_status), QStringLiteral("yyyyMM"));
    const qint64 t = QDateTime(first, QTime(0, 0)).toSecsSinceEpoch();
    // The entitlement is the manual move of the program's local 1 January.
    const qint64 newYear = QDateTime(QDate(first.year(), 1, 1), QTime(0, 0)).toSecsSinceEpoch();
    // Set-based over the chosen people: one grouped pass over their balance rows (by the person's
    // index) gives per person and fund the value of the latest month at or before each of the
    // three months, one grouped pass over their moves the entitlements.
    const uint last = qMax(m_carry, qMax(m_status, m_yearEnd));
    // GROUP_CONCAT skips the NULLs of later months and sorts newest first, so the first item is
    // the wanted balance. With 3600 in 202312 and 7200 in 202405, month 202406 gives "7200,3600"
    // and thus 7200; with no month that early the result is NULL.
    const QString latest = QStringLiteral(
        "CAST(SUBSTRING_INDEX(GROUP_CONCAT(IF(month <= %1, value, NULL) ORDER BY month DESC), ',', 1) AS SIGNED)");
    // The selected columns must keep the order of the column enum, since rows are read by
    // position. Funds join without a condition to pair with every person, and the LEFT JOINs keep
    // pairs that have no balance or move.
    const QString sql =
        QStringLiteral("SELECT pid, surname, p.name, i.name inter, f.unit, b.v1 val1, mv.total val2, b.v3 val3, b.v4 val4 "
                       "FROM people p LEFT JOIN groups g USING(gid) JOIN funds f JOIN inters i ON i.iid = f.iid "
                       "LEFT JOIN (SELECT uid, fid, ")
        + latest.arg(m_carry) + QStringLiteral(" v1, ") + latest.arg(m_status) + QStringLiteral(" v3, ")
        + latest.arg(m_yearEnd)
        + QStringLiteral(" v4 FROM funds_status FORCE INDEX (fk_funds_status_people1_idx) WHERE uid IN (%1) AND month <= %2 "
                         "GROUP BY uid, fid) b ON b.uid = p.uid AND b.fid = f.fid "
                         "LEFT JOIN (SELECT uid, fid, SUM(value) total FROM funds_move FORCE INDEX (fk_funds_move_people1_idx) "
                         "WHERE type = 1 AND day = ? AND uid IN (%1) GROUP BY uid, fid) mv ON mv.uid = p.uid AND mv.fid = f.fid "
                         "WHERE (p.status = 1) AND (p.uid IN (%1)) AND (p.end IS NULL OR p.end >= ?)")
              .arg(ids)
              .arg(last)
        + (m_fid ? QStringLiteral(" AND (f.fid = ?)") : QString()) + (m_gid ? QStringLiteral(" AND (g.gid = ?)") : QString())
        + QStringLiteral(" ORDER BY p.surname, p.name, f.iid");
    QSqlQuery q;
    q.prepare(sql);
    // Placeholders are positional, so the binds follow the question marks in the text: move day,
    // end cutoff, then the optional fund and group.
    q.addBindValue(newYear);
    q.addBindValue(t);
    if (m_fid)
        q.addBindValue(m_fid);
    if (m_gid)
        q.addBindValue(m_gid);
    if (!q.exec()) {
        qCritical().noquote() << "FundsStatusModel - SQL ERROR:" << q.lastError().text();
        clear();
    } else {
        setQuery(std::move(q));
        // rowCount covers only the rows fetched so far, so all are fetched before the units are
        // cached.
        while (canFetchMore())
            fetchMore();
    }
    m_units.clear();
    m_units.reserve(rowCount());
    // Reads through the base class because the override would return the unit's label instead of
    // its number.
    for (int r = 0; r < rowCount(); ++r)
        m_units << QSqlQueryModel::data(index(r, COL_UNIT)).toInt();
    const QStringList captions{tr("ID"), tr("Priezvisko"), tr("Meno"), tr("Fond"), tr("Jednotka"), tr("Hodnota")};
    for (int c = 0; c < captions.size(); ++c)
        setHeaderData(c, Qt::Horizontal, captions.at(c));
}

QVariant FundsStatusPrintModel::data(const QModelIndex &idx, int role) const
{
    const QVariant v = QSqlQueryModel::data(idx, role);
    if (role != Qt::DisplayRole || !idx.isValid() || idx.column() < COL_UNIT)
        return v;
    const int unit = m_units.value(idx.row());
    if (idx.column() == COL_UNIT) {
        switch (unit) {
        case 0: return tr("sekundy");
        case 1: return tr("hodiny");
        case 2: return tr("dni");
        default: return v;
        }
    }
    // No balance up to the month (or no entitlement move) reads as 0.
    switch (unit) {
    case 0: return secsToTimeString(v.toLongLong(), 3, false);
    case 1: return secsToString(v.toLongLong());
    case 2: return v.toLongLong() / 100.0;
    default: return v;
    }
}

QString FundsStatusPrintModel::personName(int row) const
{
    const QString surname = QSqlQueryModel::data(index(row, COL_SURNAME)).toString();
    const QString name = QSqlQueryModel::data(index(row, COL_NAME)).toString();
    return surname.isEmpty() ? name : surname + QLatin1Char(' ') + name;
}

double FundsStatusPrintModel::valueNumber(int row, int column) const
{
    // Units 0 and 1 both hold seconds, so 5400 gives 1.5; unit 2 holds hundredths, so 1250 gives
    // 12.5. NULL converts to 0.
    const qint64 v = QSqlQueryModel::data(index(row, column)).toLongLong();
    switch (m_units.value(row)) {
    case 0:
    case 1: return v / 3600.0;
    case 2: return v / 100.0;
    default: return double(v);
    }
}
