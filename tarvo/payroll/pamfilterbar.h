#pragma once

#include "branchgroupfilterwidget.h"
#include "processglobals.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QItemSelectionModel>
#include <QModelIndex>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QtDebug>

// The branch and group filter bar of the payroll dialogs' people tab, put at position 1 of
// `panel`'s box layout and connected to the dialog's groupChanged, branchChanged and saveFilter.
template <class Dialog>
BranchGroupFilterWidget *installPamFilterBar(Dialog *dialog, QWidget *panel)
{
    auto *bar = new BranchGroupFilterWidget(true, dialog);
    if (auto *box = qobject_cast<QBoxLayout *>(panel->layout()))
        box->insertWidget(1, bar);
    else
        qCritical("%s::init() - the layout of the people filter panel was not found, the filter bar is not visible",
                  Dialog::staticMetaObject.className());
    QObject::connect(bar, &BranchGroupFilterWidget::activeGroupChanged, dialog, &Dialog::groupChanged);
    QObject::connect(bar, &BranchGroupFilterWidget::activeGroupChanged, dialog, &Dialog::saveFilter);
    QObject::connect(bar, &BranchGroupFilterWidget::activeBranchChanged, dialog, &Dialog::branchChanged);
    QObject::connect(bar, &BranchGroupFilterWidget::activeBranchChanged, dialog, &Dialog::saveFilter);
    return bar;
}

// Takes a new branch or group id of the filter bar into `current`, with the dialogs' debug
// lines; when it changed, refreshes the dialog's people lists and stores its filter.
template <class Dialog>
void changePamFilterId(Dialog *dialog, uint &current, uint id, const char *slot, const char *member)
{
    if (Tarvo::debugLevel())
        qDebug("%s(%u)", slot, id);
    if (id == current)
        return;
    current = id;
    qDebug() << member << id;
    dialog->refreshPamFreeAndUsedPeople();
    dialog->saveFilter();
}

// The pid in the first column of `index`'s row (0 for none); turns `button` on when there is one.
inline int pamPidOf(const QModelIndex &index, QAbstractButton *button)
{
    const int pid = index.isValid() ? index.sibling(index.row(), 0).data(Qt::EditRole).toInt() : 0;
    button->setEnabled(pid > 0);
    return pid;
}

// A sorting proxy of `model` shown in `table` of the people tab; the table's current row goes
// to the dialog's `onRow`.
template <class Dialog>
QSortFilterProxyModel *showPamPeople(Dialog *dialog, QTableView *table, QAbstractItemModel *model,
                                     void (Dialog::*onRow)(const QModelIndex &))
{
    auto *proxy = new QSortFilterProxyModel(dialog);
    proxy->setSourceModel(model);
    table->setModel(proxy);
    QObject::connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, dialog, onRow);
    return proxy;
}
