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
    // As high as the lines shown (the text is broken by its own line feeds, not by word wrap,
    // which would break a line that fits).
    const int lines = int(this->text().count(u'\n')) + 1;
    const int height = qMax(text.height(), fontMetrics().height()) + (lines - 1) * fontMetrics().lineSpacing();
    return QSize(text.width(), height) + frame;
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QSize whole = sizeHint();
    const int least = fontMetrics().horizontalAdvance(QStringLiteral("W…"));
    return QSize(qMin(whole.width(), least + whole.width() - fontMetrics().horizontalAdvance(m_full)), whole.height());
}

void ElidedLabel::setMaxLines(int lines)
{
    m_maxLines = qMax(1, lines);
    elide();
    updateGeometry();
}

QString ElidedLabel::broken(int room) const
{
    const QFontMetrics metrics = fontMetrics();
    const QStringList words = m_full.split(u' ', Qt::SkipEmptyParts);
    QStringList lines;
    int i = 0;
    while (i < words.size() && lines.size() < m_maxLines - 1) {
        QString line = words.at(i++);
        while (i < words.size() && metrics.horizontalAdvance(line + u' ' + words.at(i)) <= room)
            line += u' ' + words.at(i++);
        lines << metrics.elidedText(line, Qt::ElideRight, room);
    }
    if (i < words.size())
        lines << metrics.elidedText(words.mid(i).join(u' '), Qt::ElideRight, room);
    return lines.join(u'\n');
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
    const int room = qMax(0, contentsRect().width() - 2 * margin() - qMax(0, indent()));
    QString shown = fontMetrics().elidedText(m_full, Qt::ElideRight, room);
    bool whole = shown == m_full;
    if (!whole && m_maxLines > 1) {
        shown = broken(room);
        whole = !shown.contains(QChar(0x2026)) && QString(shown).replace(u'\n', u' ') == m_full.simplified();
    }
    if (text() != shown)
        setText(shown); // (its height follows, with the lines)
    // A tool tip given from outside (the form's own) stays while the text is whole.
    if (toolTip() != m_shownTip)
        m_ownTip = toolTip();
    const QString tip = whole ? m_ownTip : m_full;
    m_shownTip = tip;
    if (toolTip() != tip)
        setToolTip(tip);
}
