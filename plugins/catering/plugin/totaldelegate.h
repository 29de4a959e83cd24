#pragma once

#include <QItemDelegate>

// The order table's delegate: "-" and "+" buttons beside the portions of an orderable food
// (table columns 1 and 3) and a number editor for the portions, 0 to 255.
class TotalDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit TotalDelegate(QObject *parent = nullptr);

    static constexpr int MaxQuantity = 255;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};
