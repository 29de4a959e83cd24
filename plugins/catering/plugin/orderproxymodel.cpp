#include "orderproxymodel.h"

namespace {
bool isHeading(const QVariant &foodID)
{
    return foodID == QVariant(0);  // the text "0" too
}
} // namespace

OrderProxyModel::OrderProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

bool OrderProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!isHeading(source->index(sourceRow, 0, sourceParent).data()))
        return true;
    // A heading stays only above a food of its type: the next source row, not the next shown.
    const QVariant next = source->index(sourceRow + 1, 0, sourceParent).data();
    if (next.toString().isEmpty() || isHeading(next))
        return false;
    return true;
}

bool OrderProxyModel::filterAcceptsColumn(int sourceColumn, const QModelIndex &) const
{
    return sourceColumn == 2 || sourceColumn == 6 || sourceColumn == 9 || sourceColumn == 10;
}
