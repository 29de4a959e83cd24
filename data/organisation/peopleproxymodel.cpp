#include "peopleproxymodel.h"

PeopleProxyModel::PeopleProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent), m_columns({1, 2, 7, 9, 11, 20})
{
}

QString PeopleProxyModel::normalised(const QString &text)
{
    const QString d = text.toLower().normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(d.size());
    for (const QChar c : d) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    }
    return out;
}

void PeopleProxyModel::setComboModel(bool hasCombo)
{
    // pid, name, pamId, gid of the choice model; pid, name, pamId, depart, grp, card of the list.
    m_columns = hasCombo ? QList<int>{6, 0, 7, 11} : QList<int>{1, 2, 20, 11, 7, 9};
}

void PeopleProxyModel::setFilterText(const QString &text)
{
    const QString f = normalised(text);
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
    for (int c : m_columns) {
        if (c >= m->columnCount(sourceParent))
            continue;
        const QString v = m->index(sourceRow, c, sourceParent).data(Qt::EditRole).toString();
        if (normalised(v).contains(m_filter))
            return true;
    }
    return false;
}
