/*
 * Filters a people list by a set of uids, so that two proxies over one source can show the chosen
 * and the remaining people. Every change of the set or the mode filters the rows again.
 */
#include "peopleselectproxymodel.h"

PeopleSelectProxyModel::PeopleSelectProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

void PeopleSelectProxyModel::setShowFree(bool showFree)
{
    m_showFree = showFree;
    invalidateFilter();
}

void PeopleSelectProxyModel::setSelectedUids(const QList<quint32> &uids)
{
    m_uids = uids;
    invalidateFilter();
}

void PeopleSelectProxyModel::addUid(quint32 uid)
{
    m_uids.append(uid);
    invalidateFilter();
}

void PeopleSelectProxyModel::removeUid(quint32 uid)
{
    // Removes duplicates as well, since addUid() does not check for them.
    m_uids.removeAll(uid);
    invalidateFilter();
}

bool PeopleSelectProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const quint32 uid = sourceModel()->index(sourceRow, 2, sourceParent).data(Qt::DisplayRole).toUInt();
    // With uids {2}, person 2 passes when m_showFree is false, and everybody else when it is true.
    return m_uids.contains(uid) != m_showFree;
}
