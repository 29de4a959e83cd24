/*
 * Loads fund balances with one query and turns the raw numbers into text, alignment and colour as
 * cells are asked for. refresh() takes the filter fields into the statement, so a changed field
 * shows after the next refresh(). data() reads neighbouring cells of the same row to decide how a
 * value is drawn, and valueText() goes through data(), so both give the same text.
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
    // The id list is rebuilt from integers: nothing else reaches the statement.
    const QString ids = mUid ? QString::number(mUid) : numericIdList(mUids);
    // With rows for 202401 and 202403 and a month of 202402, the sub-select picks 202401; a person
    // without a row up to that month is absent for that fund.
    const QString sql = QStringLiteral(
        "SELECT i.name inter, s.value, f.unit, s.id, f.iid, f.fid, f.info, f.noNegative "
        "FROM funds_status s JOIN funds f ON s.fid = f.fid JOIN inters i ON f.iid = i.iid "
        "WHERE (s.uid IN(%1)) AND (s.month = (SELECT MAX(month) FROM funds_status fs WHERE fs.uid = s.uid "
        "AND fs.fid = s.fid AND fs.month <= ?)) %2 ORDER BY f.iid, s.uid")
                            .arg(ids, mIid ? QStringLiteral("AND (f.iid = ?)") : QString());
    QSqlQuery q(mDb.isValid() ? mDb : QSqlDatabase::database());
    q.prepare(sql);
    // Values are bound by position: the month's placeholder stands first, and the type is bound
    // under the same condition that adds its placeholder.
    q.addBindValue(mMonth);
    if (mIid)
        q.addBindValue(mIid);
    if (!q.exec()) {
        qCritical().noquote() << "FundsStatusModel - SQL ERROR: " + q.lastError().text();
        clear();
    } else {
        setQuery(std::move(q));
    }
    // Captions are accepted for existing columns alone, so they follow setQuery(); after clear()
    // these calls change nothing.
    setHeaderData(ColInter, Qt::Horizontal, tr("Fond"), Qt::EditRole);
    setHeaderData(ColValue, Qt::Horizontal, tr("Hodnota"), Qt::EditRole);
    setHeaderData(ColUnit, Qt::Horizontal, tr("Jednotka"), Qt::EditRole);
}

QVariant FundsStatusModel::data(const QModelIndex &idx, int role) const
{
    const QVariant base = QSqlQueryModel::data(idx, role);
    if (!idx.isValid())
        return base;
    // Reads through the base class to get the stored number; going through this data() would
    // format it and recurse.
    auto cell = [&](int column) { return QSqlQueryModel::data(index(idx.row(), column)); };
    switch (role) {
    case Qt::DisplayRole:
        if (idx.column() == ColValue) {
            switch (cell(ColUnit).toInt()) {
            case 0: return secsToTimeString(base.toLongLong(), 3, false);
            case 1: return secsToString(base.toLongLong());
            // Day funds are kept in hundredths: 250 shows as 2.5.
            case 2: return base.toDouble() / 100.0;
            default: return base;
            }
        }
        if (idx.column() == ColUnit) {
            switch (base.toInt()) {
            case 0: return tr("sekundy");
            case 1: return tr("hodiny");
            case 2: return tr("dni");
            default: return base;
            }
        }
        return base;
    case Qt::TextAlignmentRole:
        if (idx.column() == ColValue)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (idx.column() == ColUnit)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return base;
    case Qt::ForegroundRole:
        // A negative balance is red just for funds flagged noNegative; others may go below zero
        // unmarked.
        if (cell(ColValue).toInt() < 0 && cell(ColNoNegative).toBool())
            return QBrush(Qt::red);
        return base;
    default:
        return base;
    }
}

QString FundsStatusModel::valueText(QColor *colour, int row, uint *iidOut) const
{
    // A row past the end reads as an invalid value, hence false, and gives the empty text too.
    if (rowCount() == 0 || !data(index(row, ColInfo)).toBool())
        return QString();
    if (colour)
        *colour = data(index(row, ColValue), Qt::ForegroundRole).value<QBrush>().color();
    if (iidOut)
        *iidOut = data(index(row, ColIid)).toUInt();
    return QStringLiteral("%1 (%2)").arg(data(index(row, ColValue)).toString(), data(index(row, ColUnit)).toString());
}
