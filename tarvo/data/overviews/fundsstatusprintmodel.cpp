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
    const QDate first = QDate::fromString(QString::number(m_status), QStringLiteral("yyyyMM"));
    const qint64 t = QDateTime(first, QTime(0, 0)).toSecsSinceEpoch();
    // The entitlement is the manual move of the program's local 1 January.
    const qint64 newYear = QDateTime(QDate(first.year(), 1, 1), QTime(0, 0)).toSecsSinceEpoch();
    // The latest balance at or before a month, found with MAX: the ORDER BY … LIMIT 1 form gave
    // an earlier month's balance for the year end in a test run right after storing balances.
    // By the person's index: on the unique (month, uid, fid) index the server scanned every
    // earlier month for each row (minutes for 1,000 people and 5 funds).
    const QString balance = QStringLiteral("(SELECT s.value FROM funds_status s FORCE INDEX (fk_funds_status_people1_idx) WHERE s.uid = p.uid AND s.fid = f.fid AND "
                                           "s.month = (SELECT MAX(m.month) FROM funds_status m FORCE INDEX (fk_funds_status_people1_idx) WHERE m.uid = p.uid AND "
                                           "m.fid = f.fid AND m.month <= %1) LIMIT 1)");
    const QString sql = QStringLiteral("SELECT pid, surname, p.name, i.name inter, f.unit, ") + balance.arg(m_carry)
        + QStringLiteral(" val1, (SELECT SUM(value) FROM funds_move WHERE type=1 AND uid = p.uid AND fid = f.fid AND day = ?) "
                         "val2, ") + balance.arg(m_status) + QStringLiteral(" val3, ") + balance.arg(m_yearEnd)
        + QStringLiteral(" val4 FROM people p LEFT JOIN groups g USING(gid) , funds f JOIN inters i USING(iid) "
                         "WHERE (p.status = 1) AND (p.uid IN (%1)) AND (p.end IS NULL OR p.end >= ?)").arg(ids)
        + (m_fid ? QStringLiteral(" AND (f.fid = ?)") : QString()) + (m_gid ? QStringLiteral(" AND (g.gid = ?)") : QString())
        + QStringLiteral(" ORDER BY p.surname, p.name, f.iid");
    QSqlQuery q;
    q.prepare(sql);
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
        while (canFetchMore())
            fetchMore();
    }
    const QStringList captions{tr("ID"), tr("Priezvisko"), tr("Meno"), tr("Fond"), tr("Jednotka"), tr("Hodnota")};
    for (int c = 0; c < captions.size(); ++c)
        setHeaderData(c, Qt::Horizontal, captions.at(c));
}

QVariant FundsStatusPrintModel::data(const QModelIndex &idx, int role) const
{
    const QVariant v = QSqlQueryModel::data(idx, role);
    if (role != Qt::DisplayRole || !idx.isValid() || idx.column() < COL_UNIT)
        return v;
    const int unit = QSqlQueryModel::data(index(idx.row(), COL_UNIT)).toInt();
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
    const qint64 v = QSqlQueryModel::data(index(row, column)).toLongLong();
    switch (QSqlQueryModel::data(index(row, COL_UNIT)).toInt()) {
    case 0:
    case 1: return v / 3600.0;
    case 2: return v / 100.0;
    default: return double(v);
    }
}
