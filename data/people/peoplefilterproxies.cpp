/*
 * Applies the typed filter to the source model's rows, reading the edit role rather than the
 * displayed text.
 */
#include "peoplefilterproxies.h"

PeopleTextFilterProxyModel::PeopleTextFilterProxyModel(const QList<int> &searchedColumns, QObject *parent)
    : QSortFilterProxyModel(parent), m_columns(searchedColumns)
{
}

void PeopleTextFilterProxyModel::setFilterText(const QString &text)
{
    // Decomposition splits "á" into "a" and an accent mark, so "nova" finds "Novák". Comparing the
    // prepared text avoids filtering again when only the case changed.
    const QString f = text.toLower().normalized(QString::NormalizationForm_KD);
    if (f == m_filter)
        return;
    m_filter = f;
    invalidateFilter();
}

bool PeopleTextFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_filter.isEmpty())
        return true;
    const QAbstractItemModel *src = sourceModel();
    for (int c : m_columns) {
        QString t = src->data(src->index(sourceRow, c, sourceParent), Qt::EditRole).toString().toLower();
        if (c != 0)
            t = t.normalized(QString::NormalizationForm_KD);
        if (t.contains(m_filter))
            return true;
    }
    return false;
}
