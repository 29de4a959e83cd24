#pragma once

#include <QStyledItemDelegate>

// Menu tables: each cell on a white box, a meal type's header row (bold name) on light blue.
class MenuDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit MenuDelegate(QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
