#pragma once

#include "branchgroupfilterwidget.h"
#include "processglobals.h"

#include <QBoxLayout>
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
// lines; false when the id did not change.
inline bool takePamFilterId(uint &current, uint id, const char *slot, const char *member)
{
    if (Tarvo::debugLevel())
        qDebug("%s(%u)", slot, id);
    if (id == current)
        return false;
    current = id;
    if (Tarvo::debugLevel())
        qDebug() << member << id;
    return true;
}
