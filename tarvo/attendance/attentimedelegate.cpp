/*
 * Edits a table cell as a time of day, converting between the cell's display text and the editor
 * through seconds since midnight.
 */
#include "attentimedelegate.h"

#include "timehelpers.h"

#include <QTimeEdit>

QWidget *AttenTimeDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new QTimeEdit(parent);
    editor->setDisplayFormat(secondsEnabled() ? QStringLiteral("H:mm:ss") : QStringLiteral("H:mm"));
    return editor;
}

void AttenTimeDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // A negative parse result becomes 0:00, and the remainder stays within one day: 90000 seconds
    // gives 3600, shown as 1:00.
    const int secs = qMax(0, timeStringToSecs(index.data(Qt::DisplayRole).toString()));
    static_cast<QTimeEdit *>(editor)->setTime(QTime(0, 0).addSecs(secs % 86400));
}

void AttenTimeDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const QTime t = static_cast<QTimeEdit *>(editor)->time();
    const int secs = t.isValid() ? t.msecsSinceStartOfDay() / 1000 : 0;
    // The text goes in under the display role, so the model must accept setData for that role.
    model->setData(index, secsToString(secs), Qt::DisplayRole);
}

void AttenTimeDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                             const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
