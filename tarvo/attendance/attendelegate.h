#pragma once

#include <QStyledItemDelegate>

class TimeValidator;

// Editor of the day dialog's one-row day table: time columns get a masked line edit (wide and
// signed from column 10 on), the shift and voucher columns a spin box.
class AttenDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit AttenDelegate(QObject *parent = nullptr);

    int shiftCount = 4;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private:
    TimeValidator *m_validator;
};
