/*
 * Draws the parts of the day chart in a scene where x counts minutes: bars, registration pins, the
 * grey band, the time scale and the dark cover. A bar or pin marks itself active on a press and
 * emits a signal with its own pointer; switching off the one chosen before is left to the
 * receiver, through setActive. The band and the scale share a width of 1460: the 1440 minutes of a
 * day with a margin of 10 on both sides.
 */
#include "dcitems.h"

#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

DCBar::DCBar(int left, int width, QColor color, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_barLeft(left), m_barWidth(width), m_color(color)
{
}

QRectF DCBar::boundingRect() const
{
    // Half of the height lies above the item's position: the default of 25 runs from -12.5 to
    // 12.5.
    return QRectF(m_barLeft, -double(m_barHeight) / 2, m_barWidth, m_barHeight);
}

QPainterPath DCBar::outline() const
{
    QRectF r = boundingRect();
    if (m_active)
        r.adjust(0, -1, 0, 2);
    // For a height of 24 the teeth are e = 3 deep and their corners lie q = 6 apart.
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height(), e = h / 8, q = h / 4;
    QPainterPath path;
    // Bit 1 cuts the left end and bit 2 the right one, so 3 cuts both; 0 and values above 3 give a
    // plain rectangle.
    if (m_cutting < 1 || m_cutting > 3) {
        path.addRect(r);
        return path;
    }
    // Clockwise from the top left; a cut end is a zigzag an eighth of the height deep.
    path.moveTo(x, y);
    path.lineTo(x + w, y);
    if (m_cutting & 2) {
        path.lineTo(x + w - e, y + q);
        path.lineTo(x + w, y + 2 * q);
        path.lineTo(x + w - e, y + h - q);
    }
    path.lineTo(x + w, y + h);
    path.lineTo(x, y + h);
    if (m_cutting & 1) {
        path.lineTo(x + e, y + h - q);
        path.lineTo(x, y + 2 * q);
        path.lineTo(x + e, y + q);
    }
    path.closeSubpath();
    return path;
}

void DCBar::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF r = outline().boundingRect();
    if (m_useGradient) {
        QLinearGradient g(0, r.top(), 0, r.bottom());
        // Factors above 100 lighten and 85 darkens, so the short way from 0.47 to 0.53 draws an
        // edge across the middle of the bar.
        g.setColorAt(0, m_color.lighter(120));
        g.setColorAt(0.47, m_color.lighter(125));
        g.setColorAt(0.53, m_color.lighter(85));
        g.setColorAt(1, m_color);
        painter->setBrush(g);
    } else {
        // The brush style takes effect only here, with the gradient switched off.
        painter->setBrush(QBrush(m_color, m_brushStyle));
    }
    painter->setPen(m_active ? QPen(Qt::black) : QPen(Qt::transparent));
    setZValue(m_active ? 10 : 0);
    painter->drawPath(outline());
}

void DCBar::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // A press can switch a bar on but not off. It emits barActivated where setActive emits
    // activeChanged, so a receiver that sets bars from code does not get its own change back as a
    // press.
    if (m_canActive && !m_active) {
        m_active = true;
        update();
        emit barActivated(this);
    }
    event->accept();
}

namespace {
// Stores a differing value; true when it changed.
template <typename T>
bool store(T &member, const T &value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}
} // namespace

void DCBar::setColor(QColor color)
{
    if (!store(m_color, color))
        return;
    update();
    emit colorChanged(color);
}

void DCBar::setBarHeight(uint height)
{
    // changeGeometry announces the change to the scene before it stores the value, because
    // boundingRect is computed from it; the scene would otherwise go on using the old area.
    if (changeGeometry(m_barHeight, height))
        emit barHeightChanged(height);
}

void DCBar::setBarWidth(int width)
{
    if (changeGeometry(m_barWidth, width))
        emit barWidthChanged(uint(width));
}

void DCBar::setBarLeft(int left)
{
    if (changeGeometry(m_barLeft, left))
        emit barLeftChanged(left);
}

void DCBar::setActive(bool active)
{
    // A bar that may not be active ignores both directions: switch it off before taking canActive
    // away, or it stays drawn as active.
    if (!m_canActive || active == m_active)
        return;
    m_active = active;
    update();
    emit activeChanged(active);
}

void DCBar::setCanActive(bool canActive)
{
    if (store(m_canActive, canActive))
        emit canActiveChanged(canActive);
}

void DCBar::setCutting(uchar cutting)
{
    if (store(m_cutting, cutting))
        emit cuttingChanged(cutting);
}

void DCBar::setUseGradient(bool useGradient)
{
    if (store(m_useGradient, useGradient))
        emit useGradientChanged(useGradient);
}

void DCBar::setBrushStyle(Qt::BrushStyle brushStyle)
{
    m_brushStyle = brushStyle;
}

DCInterPin::DCInterPin(uint id, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_penColor(Qt::darkGray), m_id(id)
{
}

QRectF DCInterPin::boundingRect() const
{
    // The rectangle is that of the taller, active pin, so activation needs a repaint but no
    // geometry change. The tip is at (0, 0).
    return QRectF(-11, -55, 22, 55);
}

void DCInterPin::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QColor colour = m_active ? QColor(Qt::black) : m_penColor;
    const QPen solid(colour, 1.5, Qt::SolidLine);
    const QPen dotted(colour, 1.5, Qt::DotLine);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QRectF r = m_active ? QRectF(-11, -55, 22, 55) : QRectF(-11, -50, 22, 50);
    setZValue(m_active ? 100 : 11);
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // The head fills the top square, as high as the pin is wide: its centre lies at y = -50 + 11 =
    // -39, and at -44 while active.
    const qreal cx = x + w / 2, cy = y + w / 2;
    painter->setPen(solid);
    // Angles are sixteenths of a degree; this draws the lower quarter of the circle, from the
    // lower right clockwise to the lower left.
    painter->drawArc(QRect(int(x), int(y), int(w), int(w)), -45 * 16, -90 * 16);
    QPainterPath head;
    head.moveTo(x, cy);
    head.cubicTo(x, y - w / 5, x + w, y - w / 5, x + w, cy);
    painter->drawPath(head);
    // Direction 0 dots the left leg and 1 the right one; other values leave both solid. A pin
    // without this data reads as 0.
    const int direction = data(257).toInt();
    painter->setPen(direction == 0 ? dotted : solid);
    painter->drawLine(QPoint(int(cx), int(y + h)), QPoint(int(x), int(cy)));
    painter->setPen(direction == 1 ? dotted : solid);
    painter->drawLine(QPoint(int(cx), int(y + h)), QPoint(int(x + w), int(cy)));
    painter->setPen(m_brushColor);
    painter->setBrush(QBrush(m_brushColor));
    painter->drawEllipse(QPointF(cx, cy), w / 3, w / 3);
    QFont font = painter->font();
    font.setPixelSize(8);
    painter->setFont(font);
    painter->setPen(Qt::black);
    painter->drawText(QRectF(x, y, w, w), Qt::AlignCenter, data(258).toString());
}

void DCInterPin::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_active) {
        m_active = true;
        update();
        emit pinActivated(this);
    }
    QGraphicsObject::mousePressEvent(event);
}

void DCInterPin::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mouseReleaseEvent(event);
}

void DCInterPin::setPenColor(QColor color)
{
    m_penColor = color;
}

void DCInterPin::setBrushColor(QColor color)
{
    m_brushColor = color;
}

void DCInterPin::setId(uint id)
{
    m_id = id;
}

void DCInterPin::setActive(bool active)
{
    // Emits nothing: pinActivated comes from presses only, so pins can be switched from code
    // without answering themselves.
    m_active = active;
    update();
}

QRectF DCPlan::boundingRect() const
{
    return QRectF(0, -12.5, 1460, 25);
}

void DCPlan::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(Qt::transparent);
    painter->setBrush(QBrush(Qt::gray));
    painter->drawRect(QRect(10, -5, 1440, 11));
}

DCNotches::DCNotches(int offsetMinutes)
    : m_offsetMinutes(offsetMinutes)
{
}

QRectF DCNotches::boundingRect() const
{
    return QRectF(0, 0, 1460, 25);
}

void DCNotches::setOffsetMinutes(int minutes)
{
    m_offsetMinutes = minutes;
    update(boundingRect());
}

void DCNotches::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QPen normal(Qt::darkGray);
    const QPen dayBoundary(Qt::red);
    painter->setFont(QFont(QStringLiteral("Arial"), 10));
    painter->setPen(normal);
    // Both ends get a tick, 1441 positions in all, from x = 10 to x = 1450.
    for (int i = 0; i <= 1440; ++i) {
        const int x = 10 + i;
        const int m = m_offsetMinutes + i;
        int length = 0;
        if (m % 60 == 0) {
            // The second remainder keeps hours before midnight positive: -60 minutes gives -1,
            // then 23; 1500 minutes gives 25, then 1.
            const int k = ((m / 60) % 24 + 24) % 24;
            // Midnight is red only on a shifted scale, where it separates two days instead of
            // standing at the edge.
            const bool red = m_offsetMinutes != 0 && k == 0;
            if (red)
                painter->setPen(dayBoundary);
            painter->drawLine(x, 0, x, 12);
            if (i != 1440) {
                // The hours keep their letters' width when the view squeezes the day.
                const qreal sx = painter->worldTransform().m11();
                painter->save();
                painter->translate(QPointF(k < 10 ? x - 8 : x - 15, 25));
                // The origin moves to the label's place first, so the counter-scale stretches the
                // text alone: at half width it draws with factor 2. save and restore keep this
                // from the following ticks.
                if (sx > 0 && sx < 1)
                    painter->scale(1 / sx, 1);
                painter->drawText(QPointF(0, 0), QStringLiteral("%1:00").arg(k));
                painter->restore();
            }
            if (red)
                painter->setPen(normal);
            continue;
        }
        // From coarse to fine, since minute 30 also divides by 15 and 5.
        if (m % 30 == 0)
            length = 10;
        else if (m % 15 == 0)
            length = 7;
        else if (m % 5 == 0)
            length = 5;
        if (length)
            painter->drawLine(x, 0, x, length);
    }
}

DCOverlay::DCOverlay(QRectF rect, bool visible, QString text, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_visible(visible), m_text(std::move(text)), m_rect(rect)
{
}

QRectF DCOverlay::boundingRect() const
{
    return m_rect;
}

void DCOverlay::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // This flag is separate from the visibility every graphics item has: the item stays in the
    // scene and just draws nothing.
    if (!m_visible)
        return;
    const QColor cover(0, 0, 0, 127);
    painter->fillRect(m_rect, cover);
    painter->setPen(cover);
    painter->drawRect(m_rect);
    QFont font = painter->font();
    font.setPixelSize(72);
    painter->setFont(font);
    painter->setPen(Qt::white);
    painter->drawText(m_rect, Qt::AlignCenter, m_text.toUpper());
    setZValue(1000);
}
