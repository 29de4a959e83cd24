/*
 * Each editor starts as a masked "00:00", takes the cell's displayed text and gives the typed time
 * back to the model as a number.
 */
#include "timeeditdelegate.h"

#include "timehelpers.h"
#include "timevalidator.h"

#include <QLineEdit>

TimeEditDelegate::TimeEditDelegate(QObject *parent)
    : QStyledItemDelegate(parent), m_validator(new TimeValidator(this))
{
}

QWidget *TimeEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *edit = new QLineEdit(parent);
    edit->setInputMask(QStringLiteral("99:99"));
    edit->setText(QStringLiteral("00:00"));
    edit->setMaxLength(5);
    edit->setCursorPosition(0);
    // One validator serves all the editors; its big hours stay off here, so hours end at 23.
    edit->setValidator(m_validator);
    return edit;
}

void TimeEditDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *edit = static_cast<QLineEdit *>(editor);
    edit->setText(index.data(Qt::DisplayRole).toString());
    edit->setCursorPosition(0);
}

void TimeEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *edit = static_cast<QLineEdit *>(editor);
    // Loading reads the display text but saving writes seconds under the edit role, so the model
    // has to format them itself.
    model->setData(index, timeStringToSecs(edit->text()), Qt::EditRole);
}

void TimeEditDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &) const
{
    QRect r = option.rect;
    if (r.width() > 44) {
        // Centres the editor: a cell 100 wide moves the left edge by 28. The width comes second
        // because setLeft() keeps the right edge and so changes it.
        r.setLeft(r.left() + (r.width() - 44) / 2);
        r.setWidth(44);
    }
    editor->setGeometry(r);
}
