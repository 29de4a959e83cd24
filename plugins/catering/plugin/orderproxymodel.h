#pragma once

#include <QSortFilterProxyModel>

// The person's day menu as the order dialog lists it: name, the "-" cell, portions and the
// "+" cell; a meal-type heading only when a food of its type follows it.
class OrderProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit OrderProxyModel(QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex &sourceParent) const override;
};
