/*
 * Puts a minus and a plus button on either side of the quantity in an order row and lets the
 * quantity be typed as well. Painting and clicks use the same orderable() test, so a row that
 * shows no buttons ignores clicks on their cells too. A click writes to the model at once without
 * an editor, while typed text passes through createEditor(), setEditorData() and setModelData().
 * Both ways keep the quantity between 0 and MaxQuantity.
 */
#include "totaldelegate.h"

#include <QApplication>
#include <QIntValidator>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {
// Orderable food rows carry their menu position (non-zero) in table column 1.
bool orderable(const QModelIndex &index)
{
    // A missing, empty or non-numeric cell converts to 0, so such a row counts as not orderable.
    return index.sibling(index.row(), 1).data().toInt() != 0;
}
} // namespace

TotalDelegate::TotalDelegate(QObject *parent)
    : QItemDelegate(parent)
{
}

void TotalDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.column() != 1 && index.column() != 3) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    // Returning without the base class leaves the button cells of other rows blank, so the raw
    // menu position in column 1 is not painted as text.
    if (!orderable(index))
        return;
    QStyleOptionButton button;
    button.rect = option.rect;
    button.state = QStyle::State_Enabled;
    button.text = index.column() == 1 ? QStringLiteral("-") : QStringLiteral("+");
    const QWidget *widget = option.widget;
    // The option may come without a widget; the application style then draws the button.
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
}

bool TotalDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease && (index.column() == 1 || index.column() == 3) && orderable(index)) {
        const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
        const QRect r = option.rect;
        // right() is left() + width - 1, so the last pixel still counts while the left and top
        // edges do not: with left 10 and width 20, x from 11 to 29 is a hit.
        if (p.x() > r.left() && p.x() <= r.right() && p.y() > r.top() && p.y() <= r.bottom()) {
            const QModelIndex portions = index.sibling(index.row(), 2);
            const int q = portions.data().toInt();
            // Only a quantity the user may edit changes (not in read-only mode).
            const bool editable = portions.flags() & Qt::ItemIsEditable;
            // The limits are tested before the step: "-" at 0 and "+" at 255 leave the model
            // alone, while "+" at 254 stores 255.
            if (editable && index.column() == 1 && q > 0)
                model->setData(portions, q - 1, Qt::EditRole);
            else if (editable && index.column() == 3 && q < MaxQuantity)
                model->setData(portions, q + 1, Qt::EditRole);
        }
    }
    // The base class gets the event even after a step, and its result is what the caller sees.
    return QItemDelegate::editorEvent(event, model, option, index);
}

QWidget *TotalDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    // The editor is the validator's parent, so both are deleted together.
    editor->setValidator(new QIntValidator(0, MaxQuantity, editor));
    return editor;
}

void TotalDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    static_cast<QLineEdit *>(editor)->setText(index.data(Qt::EditRole).toString());
}

void TotalDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // An emptied cell or a number out of range keeps the quantity as it was.
    auto *line = static_cast<QLineEdit *>(editor);
    bool ok = false;
    const int q = line->text().toInt(&ok);
    // The validator lets unfinished text such as an empty line stand while typing, hence the
    // second check here. Storing the converted number drops leading zeros: "007" becomes "7".
    if (ok && q >= 0 && q <= MaxQuantity && line->hasAcceptableInput())
        model->setData(index, QString::number(q), Qt::EditRole);
}

void TotalDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
