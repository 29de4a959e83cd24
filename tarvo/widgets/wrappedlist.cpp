/*
 * Walks the items in model order as a left-to-right wrapping layout would, counting rows as they
 * fill at the view's present width.
 */
#include "wrappedlist.h"

#include <QAbstractItemModel>
#include <QListView>

QSize wrappedListSize(const QListView *view)
{
    const QAbstractItemModel *model = view->model();
    if (!model || model->rowCount() == 0)
        return {};
    const int gap = view->spacing();
    const int frame = 2 * view->frameWidth();
    const int room = view->width() - frame;
    int x = gap, rows = 1, rowHeight = 0, widest = 0;
    for (int r = 0; r < model->rowCount(); ++r) {
        const QSize item = view->sizeHintForIndex(model->index(r, 0));
        rowHeight = qMax(rowHeight, item.height());
        widest = qMax(widest, item.width());
        // The first item of a row stays there even when it is wider than the room, so no empty row
        // is counted.
        if (x > gap && x + item.width() + gap > room) {
            ++rows;
            x = gap;
        }
        x += item.width() + 2 * gap;
    }
    return {widest + 2 * gap + frame, rows * (rowHeight + 2 * gap) + frame};
}
