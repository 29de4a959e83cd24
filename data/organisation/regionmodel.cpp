/*
 * Lists the regions and maps between row numbers and rids; refresh() must run first, since the
 * rows come only from its query.
 */
#include "regionmodel.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QtDebug>

RegionModel::RegionModel(QObject *parent) : QSqlQueryModel(parent) {}

void RegionModel::refresh()
{
    setQuery(QStringLiteral("SELECT rid, name FROM regions;"));
    if (lastError().isValid())
        qCritical().noquote() << "RegionModel::refresh() - SQL ERROR:" << lastError().text();
    setHeaderData(0, Qt::Horizontal, tr("ID"));
    setHeaderData(1, Qt::Horizontal, tr("Názov"));
}

uint RegionModel::ridAt(int row) const
{
    // A row out of range, such as -1 for no selection, gives 0.
    return row >= 0 && row < rowCount() ? record(row).value(QStringLiteral("rid")).toUInt() : 0;
}

int RegionModel::rowOfRid(uint rid) const
{
    for (int r = 0; r < rowCount(); ++r)
        if (ridAt(r) == rid)
            return r;
    return -1;
}
