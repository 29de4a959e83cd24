/*
 * Stores a tab's filter first, because applyFilter() takes no argument.
 */
#include "overviewtabwidget.h"

OverviewTabWidget::OverviewTabWidget(QWidget *parent) : QWidget(parent) {}

void OverviewTabWidget::setFilter(const QVariantMap &map)
{
    filter = map;
    applyFilter();
}
