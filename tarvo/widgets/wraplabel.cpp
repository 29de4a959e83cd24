#include "wraplabel.h"

#include <QTextDocument>

WrapLabel::WrapLabel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
}

WrapLabel::WrapLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setWordWrap(true);
}

QSize WrapLabel::sizeHint() const
{
    // A wrapping label asks for a width of a few words; this one asks for its whole line.
    const QSize wrapped = QLabel::sizeHint();
    if (textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text())))
        return wrapped;
    const QMargins m = contentsMargins();
    const int line = fontMetrics().boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft | Qt::TextShowMnemonic, text()).width();
    const int width = line + m.left() + m.right() + 2 * margin() + qMax(indent(), 0);
    if (width <= wrapped.width())
        return wrapped;
    return {width, heightForWidth(width)};
}
