#include "peopleselectproxymodel.h"

// Every change re-maps rows with invalidate(): after invalidateFilter() a sorted list showed
// rows of the wrong people.
PeopleSelectProxyModel::PeopleSelectProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

void PeopleSelectProxyModel::setShowFree(bool showFree)
{
    m_showFree = showFree;
    invalidate();
}

void PeopleSelectProxyModel::setSelectedUids(const QList<quint32> &uids)
{
    m_uids = uids;
    invalidate();
}

void PeopleSelectProxyModel::addUid(quint32 uid)
{
    m_uids.append(uid);
    invalidate();
}

void PeopleSelectProxyModel::removeUid(quint32 uid)
{
    m_uids.removeAll(uid);
    invalidate();
}

bool PeopleSelectProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const quint32 uid = sourceModel()->index(sourceRow, 2, sourceParent).data(Qt::DisplayRole).toUInt();
    return m_uids.contains(uid) != m_showFree;
}
