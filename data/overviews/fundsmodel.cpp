/*
 * Lists the fund definitions joined with their interruptions, turning codes and flags into words
 * for display. refresh() replaces the query and then sets the headers, which need the new columns
 * to exist. rowOfFid() and data() read stored values from the base class, so a lookup by id does
 * not depend on the display texts.
 */
#include "fundsmodel.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

FundsModel::FundsModel() : QSqlQueryModel(nullptr) {}

void FundsModel::refresh()
{
    QSqlQuery q;
    // The inner join drops a fund whose iid has no match in inters.
    if (!q.exec(QStringLiteral("SELECT f.fid, i.name, f.unit, f.type, f.iid, f.annulYearly, f.info, f.noNegative "
                               "FROM funds f JOIN inters i ON f.iid = i.iid"))) {
        qCritical().noquote() << "FundsModel - SQL ERROR:" << q.lastError().text();
        clear();
    } else {
        setQuery(std::move(q));
    }
    const QStringList captions{tr("ID"), tr("Prerušenie"), tr("Jednotka"), tr("Typ"), QString(), tr("Ročné nulovanie"),
                               tr("Info"), tr("Iba kladné")};
    // The iid column gets no caption, so its header falls back to the field name.
    for (int c = 0; c < captions.size(); ++c)
        if (c != ColIid)
            setHeaderData(c, Qt::Horizontal, captions.at(c));
    setHeaderData(ColInfo, Qt::Horizontal, tr("Informovať o zostatku fondu"), Qt::ToolTipRole);
    setHeaderData(ColNoNegative, Qt::Horizontal, tr("Nedovoliť záporné stavy"), Qt::ToolTipRole);
}

int FundsModel::rowOfFid(uint fid) const
{
    for (int r = 0; r < rowCount(); ++r)
        if (QSqlQueryModel::data(index(r, ColFid)).toUInt() == fid)
            return r;
    return -1;
}

QString FundsModel::unitText(int unit)
{
    switch (unit) {
    case 0: return tr("sekundy (KPČ)");
    case 1: return tr("hodiny");
    case 2: return tr("dni");
    default: return QString::number(unit);
    }
}

QVariant FundsModel::data(const QModelIndex &idx, int role) const
{
    const QVariant v = QSqlQueryModel::data(idx, role == Qt::DisplayRole ? Qt::EditRole : role);
    if (!idx.isValid())
        return v;
    const int col = idx.column();
    if (role == Qt::TextAlignmentRole) {
        // The last test covers the three yes/no columns at the end of the enum; a column added
        // after them would be centred too.
        if (col == ColFid || col == ColUnit || col == ColType || col >= ColAnnul)
            return int(Qt::AlignCenter);
        return v;
    }
    if (role != Qt::DisplayRole)
        return v;
    switch (col) {
    case ColUnit:
        return unitText(v.toInt());
    case ColType:
        // Each nonzero type counts as incremental; null converts to 0.
        return v.toInt() ? tr("inkrementálny") : tr("dekrementálny");
    case ColAnnul:
    case ColInfo:
    case ColNoNegative:
        return v.toBool() ? tr("áno") : tr("nie");
    default:
        return v;
    }
}
