/*
 * Builds and feeds the in-place editors of a table, choosing the editor by column number: a spin
 * box for columns 6 and 8, a masked line edit for the rest. A committed edit passes through
 * createEditor, setEditorData and setModelData, and the last two recognise the editor by its
 * widget type. The line edits share one validator, so its hour width is set again whenever one of
 * them is filled.
 */
#include "attendelegate.h"

#include "timehelpers.h"
#include "timevalidator.h"

#include <QLineEdit>
#include <QSpinBox>

namespace {
bool spinColumn(int column)
{
    return column == 6 || column == 8;
}
} // namespace

AttenDelegate::AttenDelegate(QObject *parent)
    : QStyledItemDelegate(parent),
      m_validator(new TimeValidator(this))
{
}

QWidget *AttenDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const int column = index.column();
    if (spinColumn(column)) {
        auto *spin = new QSpinBox(parent);
        // Column 6 takes 1 to shiftCount, so 1 to 4 by default; column 8 takes 0 to 99.
        spin->setRange(column == 6 ? 1 : 0, column == 6 ? shiftCount : 99);
        return spin;
    }
    auto *edit = new QLineEdit(parent);
    if (column < 10) {
        edit->setInputMask(QStringLiteral("99:99"));
        edit->setText(QStringLiteral("00:00"));
        edit->setMaxLength(5);
    } else {
        edit->setInputMask(QStringLiteral("##09:99"));
        edit->setText(QStringLiteral("0000:00"));
        edit->setMaxLength(7);
    }
    edit->setCursorPosition(0);
    edit->setValidator(m_validator);
    return edit;
}

void AttenDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The cell's edit value: the day table holds display texts such as "08:00", which read as 0,
    // so the editor opens at 00:00 and the whole value is typed.
    const QVariant value = index.data(Qt::EditRole);
    if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        spin->setValue(int(value.toUInt()));
        return;
    }
    auto *edit = static_cast<QLineEdit *>(editor);
    QString text = secsToString(value.toInt());
    m_validator->setBigHour(index.column() > 9);
    // The wide mask has seven places, so a five-character "08:30" is padded to "0008:30" to line
    // up with it.
    if (index.column() > 9)
        while (text.size() < 7)
            text.prepend(QLatin1Char('0'));
    edit->setText(text);
    edit->setCursorPosition(0);
}

void AttenDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *spin = qobject_cast<QSpinBox *>(editor))
        model->setData(index, spin->value(), Qt::EditRole);
    else
        model->setData(index, static_cast<QLineEdit *>(editor)->text(), Qt::EditRole);
}

void AttenDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
