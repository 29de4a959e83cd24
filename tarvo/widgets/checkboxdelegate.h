/*
 * Declares the delegate whose overrides create, fill, read and place the editor, while a private
 * slot keeps its caption in step.
 */
#pragma once

#include <QStyledItemDelegate>

// Edits a yes/no cell with a check box captioned "Áno" or "Nie".
class CheckboxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private slots:
    // Finds its box through sender(), so it acts only when called by a check box's signal.
    void checkboxStateChanged(bool state);
};
