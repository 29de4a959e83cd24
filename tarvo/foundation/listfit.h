#pragma once

#include <QAbstractItemModel>
#include <QListView>

// A one-row list of short items (the days of a week) as wide as its items, whatever the
// language of their texts.
inline void fitListToItems(QListView *view)
{
    if (!view || !view->model())
        return;
    int width = 2 * view->frameWidth() + 2;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        width += view->sizeHintForIndex(view->model()->index(r, view->modelColumn())).width() + 2 * view->spacing();
    if (width > view->minimumWidth())
        view->setMinimumWidth(width);
}
