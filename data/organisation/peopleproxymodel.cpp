/*
 * Filters rows by one normalised text against a list of source columns, which setComboModel()
 * chooses and filterAcceptsRow() walks until one matches.
 */
#include "peopleproxymodel.h"

PeopleProxyModel::PeopleProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    setComboModel(false);
}

QString PeopleProxyModel::normalised(const QString &text)
{
    // "Č" becomes "c" plus a combining caron, so the filter "c" finds it just as "č" does.
    return text.toLower().normalized(QString::NormalizationForm_KD);
}

void PeopleProxyModel::setComboModel(bool hasCombo)
{
    if (hasCombo) // pid, name, pamId, gid of the choice model
        m_columns = {{6, false}, {0, true}, {7, true}, {11, false}};
    else
        m_columns = {{1, false}, {2, true}, {20, true}, {11, false}, {7, true}, {9, false}};
}

void PeopleProxyModel::setFilterText(const QString &text)
{
    const QString f = normalised(text);
    // Compared after normalising, so going from "Adam" to "adam" refilters nothing.
    if (f == m_filter)
        return;
    m_filter = f;
    invalidateFilter();
}

bool PeopleProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_filter.isEmpty())
        return true;
    const QAbstractItemModel *m = sourceModel();
    for (const Column &c : m_columns) {
        // A source with fewer columns is searched only in those it has.
        if (c.column >= m->columnCount(sourceParent))
            continue;
        const QString v = m->index(sourceRow, c.column, sourceParent).data(Qt::EditRole).toString().toLower();
        if ((c.decomposed ? v.normalized(QString::NormalizationForm_KD) : v).contains(m_filter))
            return true;
    }
    return false;
}
