/*
 * Loads fund balances from the database and turns the raw numbers into text and colour. The public
 * fields are the input of refresh(), so they are set first and take effect when it runs. The
 * stored rows keep plain numbers; data() formats them on request, reading the unit from another
 * column of the same row. valueText() joins the results of data() into one label.
 */
#include "fundsstatusmodel.h"

#include "texthelpers.h"
#include "timehelpers.h"

#include <QBrush>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

FundsStatusModel::FundsStatusModel(QObject *parent)
    : QSqlQueryModel(parent)
{
}

void FundsStatusModel::refresh()
{
    // A non-zero uid wins over uidList; the ids go into the statement as text, not as bound
    // values.
    const QString ids = uid ? QString::number(uid) : numericIdList(uidList);
    // The subselect picks the month separately for each person and fund: with month 202603 and
    // rows for 202601 and 202602, the row of 202602 is listed. The column order must match the
    // Column enum, and f.unit is selected twice, once to be shown as text and once as the raw
    // number.
    const QString sql = QStringLiteral(
        "SELECT i.name, s.value, f.unit unitText, f.iid, f.fid, f.info, f.noNegative, f.unit, s.uid "
        "FROM funds_status s JOIN funds f ON f.fid = s.fid LEFT JOIN inters i ON i.iid = f.iid "
        "WHERE s.uid IN (%1) AND s.month = (SELECT MAX(s2.month) FROM funds_status s2 WHERE s2.uid = s.uid "
        "AND s2.fid = s.fid AND s2.month <= ?)%2 ORDER BY f.iid, s.uid")
                            .arg(ids, iid ? QStringLiteral(" AND f.iid = ?") : QString());
    QSqlQuery q;
    q.prepare(sql);
    // Values bind by position: the month's placeholder stands before the optional one for iid.
    q.addBindValue(month);
    if (iid)
        q.addBindValue(iid);
    if (!q.exec()) {
        qCritical().noquote() << "FundsStatusModel - SQL ERROR: " + q.lastError().text();
        // Drops the earlier rows, so a failed query does not leave old balances on display.
        clear();
        return;
    }
    setQuery(std::move(q));
    setHeaderData(ColName, Qt::Horizontal, tr("Fond"), Qt::EditRole);
    setHeaderData(ColValue, Qt::Horizontal, tr("Hodnota"), Qt::EditRole);
    setHeaderData(ColUnit, Qt::Horizontal, tr("Jednotka"), Qt::EditRole);
}

QVariant FundsStatusModel::data(const QModelIndex &idx, int role) const
{
    if (!idx.isValid())
        return QSqlQueryModel::data(idx, role);
    // The base class is called directly to get the unformatted numbers; data() of this class would
    // return the formatted text for ColValue.
    const int unit = QSqlQueryModel::data(index(idx.row(), ColUnitNumber)).toInt();
    const int value = QSqlQueryModel::data(index(idx.row(), ColValue)).toInt();
    // Unit 2 is stored in hundredths of a day, so 150 is shown as 1.50; other units are passed on
    // as seconds.
    if (role == Qt::DisplayRole && idx.column() == ColValue)
        return unit == 2 ? QString::number(value / 100.0, 'f', 2) : secsToString(value);
    if (role == Qt::DisplayRole && idx.column() == ColUnit)
        return unit == 2 ? tr("dní") : tr("hod.");
    if (role == Qt::ForegroundRole && idx.column() == ColValue)
        return QBrush(value < 0 ? QColor(Qt::red) : QColor(Qt::darkGreen));
    return QSqlQueryModel::data(idx, role);
}

QString FundsStatusModel::valueText(int row, QColor *colour, uint *iidOut) const
{
    // On this early return colour and iidOut stay untouched, so the caller initialises them.
    if (rowCount() == 0 || !QSqlQueryModel::data(index(row, ColInfo)).toBool())
        return QString();
    if (colour)
        *colour = data(index(row, ColValue), Qt::ForegroundRole).value<QBrush>().color();
    if (iidOut)
        *iidOut = QSqlQueryModel::data(index(row, ColIid)).toUInt();
    return QStringLiteral("%1 (%2)").arg(data(index(row, ColValue)).toString(), data(index(row, ColUnit)).toString());
}
