/*
 * Lays out and paints a check box with wrapping text. The height asked of the layout and the
 * painting both go through textRect(), so the text is drawn with the same line breaks it was
 * measured with.
 */
#include "wrapcheckbox.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

WrapCheckBox::WrapCheckBox(QWidget *parent) : QCheckBox(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Tells layouts that the height depends on the width, so that they ask heightForWidth().
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrapCheckBox::textLeft() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).left();
}

QRect WrapCheckBox::textRect(int width) const
{
    const int left = textLeft();
    // The height of 100000 is only a bound that no text reaches; the width stays at least 1
    // however narrow the widget gets.
    const QRect bounds = fontMetrics().boundingRect(QRect(left, 0, qMax(1, width - left), 100000),
                                                    Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text());
    return QRect(left, 0, qMax(1, width - left), bounds.height());
}

QSize WrapCheckBox::sizeHint() const
{
    // On one line where there is room.
    return QCheckBox::sizeHint();
}

QSize WrapCheckBox::minimumSizeHint() const
{
    // The longest word on a line of its own.
    int word = 0;
    for (const QString &w : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        word = qMax(word, fontMetrics().horizontalAdvance(w));
    // The 2 spare pixels keep the longest word from filling its line exactly.
    const int width = textLeft() + word + 2;
    return QSize(width, heightForWidth(width));
}

int WrapCheckBox::heightForWidth(int width) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this);
    // The 2 extra pixels are one above and one below the text: three lines of 15 need 47. The
    // height never falls below that of the plain check box.
    return qMax(QCheckBox::sizeHint().height(), qMax(indicator, textRect(width).height()) + 2);
}

void WrapCheckBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The box beside the first line of the text.
    QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    const int line = fontMetrics().height();
    // Centres the box on the first line: a line of 20 and a box of 14 give a top of 4. A box
    // taller than the line stops at 0.
    box.moveTop(qMax(0, 1 + (line - box.height()) / 2));
    QStyleOptionButton boxOption = option;
    boxOption.rect = box;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &boxOption, &painter, this);
    const QRect text = textRect(width()).translated(0, 1);
    style()->drawItemText(&painter, text, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, option.palette,
                          isEnabled(), this->text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = text.adjusted(-1, -1, 1, 1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

bool WrapCheckBox::hitButton(const QPoint &pos) const
{
    // The whole widget takes the click, including the blank space beside a short last line.
    return rect().contains(pos);
}
