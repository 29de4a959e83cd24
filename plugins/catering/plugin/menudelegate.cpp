/*
 * Fills a box behind the cell and then lets the standard delegate draw the content over it.
 */
#include "menudelegate.h"

#include <QPainter>

MenuDelegate::MenuDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
}

void MenuDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The font set in column 0 marks the whole row, whichever of its cells is painted.
    const bool header = index.sibling(index.row(), 0).data(Qt::FontRole).isValid();
    const QColor colour = header ? QColor(QStringLiteral("#a5e5ff")) : QColor(Qt::white);
    painter->save();
    painter->setPen(QPen(QBrush(colour), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(colour);
    const QRect r = option.rect;
    // Stays inside the cell: from left 0 to right 99 the box starts at 1 and is 97 wide.
    painter->drawRect(QRectF(r.left() + 1, r.top() + 1, r.right() - r.left() - 2, r.bottom() - r.top() - 2));
    painter->restore();
    QStyledItemDelegate::paint(painter, option, index);
}
