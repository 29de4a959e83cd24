/*
 * Shows a cell's boolean as a check box during editing and writes it back as a bool.
 * setEditorData() loads state and caption, checkboxStateChanged() recaptions the box on each
 * toggle, and setModelData() stores the state under Qt::EditRole.
 */
#include "checkboxdelegate.h"

#include <QCheckBox>

QWidget *CheckboxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *box = new QCheckBox(parent);
    box->setStyleSheet(QStringLiteral("QCheckBox{background: #fff}"));
    connect(box, &QCheckBox::toggled, this, &CheckboxDelegate::checkboxStateChanged);
    return box;
}

void CheckboxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *box = static_cast<QCheckBox *>(editor);
    const bool on = index.data(Qt::EditRole).toBool();
    box->setChecked(on);
    // Needed besides the toggled signal: a new box is unchecked, so loading false changes nothing,
    // emits nothing and would leave it without a caption.
    box->setText(on ? tr("Áno") : tr("Nie"));
}

void CheckboxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    model->setData(index, static_cast<QCheckBox *>(editor)->isChecked(), Qt::EditRole);
}

void CheckboxDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &) const
{
    QRect r = option.rect;
    // A 30 pixel cell gets an editor 50 wide, reaching over its neighbour.
    if (r.width() < 50)
        r.setWidth(50);
    editor->setGeometry(r);
}

void CheckboxDelegate::checkboxStateChanged(bool state)
{
    if (auto *box = qobject_cast<QCheckBox *>(sender()))
        box->setText(state ? tr("Áno") : tr("Nie"));
}
