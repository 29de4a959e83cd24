#include "elidedlabel.h"

#include <QEvent>
#include <QFontMetrics>

ElidedLabel::ElidedLabel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(false);
}

void ElidedLabel::setFullText(const QString &text)
{
    m_full = text;
    elide();
    updateGeometry();
}

QSize ElidedLabel::sizeHint() const
{
    const QSize frame(2 * margin() + qMax(0, indent()) + contentsMargins().left() + contentsMargins().right(),
                      2 * margin() + contentsMargins().top() + contentsMargins().bottom());
    // As a plain label of the whole text measures it.
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), int(alignment()) | Qt::TextSingleLine, m_full);
    return QSize(text.width(), qMax(text.height(), fontMetrics().height())) + frame;
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QSize whole = sizeHint();
    const int least = fontMetrics().horizontalAdvance(QStringLiteral("W…"));
    return QSize(qMin(whole.width(), least + whole.width() - fontMetrics().horizontalAdvance(m_full)), whole.height());
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        elide();
}

void ElidedLabel::elide()
{
    const int room = contentsRect().width() - 2 * margin() - qMax(0, indent());
    const QString shown = fontMetrics().elidedText(m_full, Qt::ElideRight, qMax(0, room));
    if (text() != shown)
        setText(shown);
    const QString tip = shown == m_full ? QString() : m_full;
    if (toolTip() != tip)
        setToolTip(tip);
}
