/*
 * The view calls these overrides in turn: it creates the line edit, places and fills it, and on
 * commit has the text written to the model.
 */
#pragma once

#include <QStyledItemDelegate>

class TimeValidator;

// Edits a time cell as "hh:mm" and hands the model the time in seconds.
class TimeEditDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit TimeEditDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private:
    // A child of the delegate, deleted with it; createEditor() is const and only hands the pointer
    // on.
    TimeValidator *m_validator;
};
