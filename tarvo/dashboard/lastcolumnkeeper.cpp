/*
 * Keeps the last visible column stretched while it fits and at least as wide as its heading
 * otherwise. Viewport resizes, section resizes and column count changes all lead to queue(), which
 * folds a burst of them into one fit().
 */
#include "lastcolumnkeeper.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>

LastColumnKeeper::LastColumnKeeper(QTableView *table) : QObject(table), m_table(table)
{
    table->viewport()->installEventFilter(this);
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, &LastColumnKeeper::queue);
    connect(table->horizontalHeader(), &QHeaderView::sectionCountChanged, this, &LastColumnKeeper::queue);
}

bool LastColumnKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        queue();
    return QObject::eventFilter(watched, event);
}

void LastColumnKeeper::queue()
{
    if (m_queued)
        return;
    m_queued = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before fit(), so a section resize that fit() itself causes can queue another
        // pass.
        m_queued = false;
        fit();
    });
}

void LastColumnKeeper::fit()
{
    QHeaderView *h = m_table->horizontalHeader();
    int last = -1;
    for (int v = h->count() - 1; v >= 0 && last < 0; --v) {
        if (!h->isSectionHidden(h->logicalIndex(v)))
            last = h->logicalIndex(v);
    }
    if (last < 0)
        return;
    int others = 0;
    for (int c = 0; c < h->count(); ++c) {
        if (c != last && !h->isSectionHidden(c))
            others += h->sectionSize(c);
    }
    // With others 300 and a heading of 80, a 400 px viewport stretches the column; at 350 px it
    // gets its 80.
    const int need = h->sectionSizeHint(last);
    const bool room = others + need <= m_table->viewport()->width();
    if (room != h->stretchLastSection())
        h->setStretchLastSection(room);
    if (!room && h->sectionSize(last) < need)
        h->resizeSection(last, need);
}
