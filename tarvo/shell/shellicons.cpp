/*
 * Paints icons at run time from line shapes chosen by name. pixmap() makes a transparent image,
 * sets the pen colour and passes an inset square to drawGlyph(), which lays out the shape in
 * fractions of that square; icon() collects such pixmaps in several sizes and modes.
 * serviceState() paints a coloured dot and is also reached through pixmap() by names starting with
 * "servicestate". A QGuiApplication has to exist first, as QPixmap needs it.
 */
#include "shellicons.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kAccent(0x1f, 0x6f, 0xb2);

// Takes the colour from the painter's current pen but replaces its width, caps and joins and
// clears the brush; these changes stay on the painter after the call.
void drawGlyph(QPainter &p, const QString &name, const QRectF &r)
{
    const qreal w = r.width();
    const qreal x = r.left();
    const qreal y = r.top();
    // Both axes are scaled by the width, so `r` has to be square. For a 50 pixel icon `r` starts
    // at 3 and is 44 wide, so at(0.5, 0.5) is 3 + 22 = 25, the centre.
    auto at = [&](qreal fx, qreal fy) { return QPointF(x + fx * w, y + fy * w); };
    QPen pen(p.pen());
    pen.setWidthF(w * 0.08);
    // Round caps also turn drawPoint() into a round dot as wide as the pen, which the list and
    // info shapes rely on.
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (name == QLatin1String("home")) {
        QPainterPath path;
        path.moveTo(at(0.12, 0.52));
        path.lineTo(at(0.5, 0.16));
        path.lineTo(at(0.88, 0.52));
        p.drawPath(path);
        p.drawRect(QRectF(at(0.24, 0.46), at(0.76, 0.86)));
        p.drawRect(QRectF(at(0.43, 0.62), at(0.57, 0.86)));
    } else if (name == QLatin1String("atten") || name == QLatin1String("timezones")) {
        p.drawEllipse(QRectF(at(0.14, 0.14), at(0.86, 0.86)));
        p.drawLine(at(0.5, 0.5), at(0.5, 0.28));
        p.drawLine(at(0.5, 0.5), at(0.68, 0.6));
    } else if (name == QLatin1String("access") || name == QLatin1String("passages")) {
        p.drawRoundedRect(QRectF(at(0.2, 0.46), at(0.8, 0.86)), w * 0.06, w * 0.06);
        QPainterPath arc;
        arc.moveTo(at(0.32, 0.46));
        arc.lineTo(at(0.32, 0.34));
        // Angles count counter-clockwise from three o'clock, so this runs from the left end (180)
        // clockwise over the top to the right end. The box is centred on y = 0.34, where the left
        // leg stops, so the curve joins it without a step.
        arc.arcTo(QRectF(at(0.32, 0.14), at(0.68, 0.54)), 180, -180);
        arc.lineTo(at(0.68, 0.46));
        p.drawPath(arc);
        p.drawLine(at(0.5, 0.62), at(0.5, 0.72));
    } else if (name == QLatin1String("overview")) {
        p.drawLine(at(0.14, 0.86), at(0.86, 0.86));
        p.drawLine(at(0.26, 0.8), at(0.26, 0.56));
        p.drawLine(at(0.44, 0.8), at(0.44, 0.3));
        p.drawLine(at(0.62, 0.8), at(0.62, 0.46));
        p.drawLine(at(0.8, 0.8), at(0.8, 0.18));
    } else if (name == QLatin1String("list") || name == QLatin1String("closure")) {
        for (int i = 0; i < 3; ++i) {
            const qreal fy = 0.28 + i * 0.22;
            p.drawPoint(at(0.2, fy));
            p.drawLine(at(0.36, fy), at(0.84, fy));
        }
    } else if (name == QLatin1String("settings") || name == QLatin1String("set")) {
        p.drawEllipse(QRectF(at(0.36, 0.36), at(0.64, 0.64)));
        for (int i = 0; i < 8; ++i) {
            // Without save() and restore() the moves and turns would add up from spoke to spoke.
            // The origin is the centre here, so plain offsets replace at().
            p.save();
            p.translate(at(0.5, 0.5));
            p.rotate(i * 45);
            p.drawLine(QPointF(0, -w * 0.22), QPointF(0, -w * 0.36));
            p.restore();
        }
    } else if (name == QLatin1String("info")) {
        p.drawEllipse(QRectF(at(0.14, 0.14), at(0.86, 0.86)));
        p.drawLine(at(0.5, 0.46), at(0.5, 0.7));
        p.drawPoint(at(0.5, 0.32));
    } else if (name == QLatin1String("employees") || name == QLatin1String("admins")
               || name == QLatin1String("groups")) {
        p.drawEllipse(QRectF(at(0.36, 0.14), at(0.64, 0.42)));
        QPainterPath body;
        body.moveTo(at(0.2, 0.86));
        body.cubicTo(at(0.2, 0.5), at(0.8, 0.5), at(0.8, 0.86));
        p.drawPath(body);
        if (name == QLatin1String("admins"))
            p.drawLine(at(0.66, 0.66), at(0.86, 0.66));
        if (name == QLatin1String("groups"))
            p.drawEllipse(QRectF(at(0.7, 0.24), at(0.88, 0.42)));
    } else if (name == QLatin1String("holidays") || name == QLatin1String("plan")) {
        p.drawRoundedRect(QRectF(at(0.16, 0.22), at(0.84, 0.84)), w * 0.06, w * 0.06);
        p.drawLine(at(0.16, 0.4), at(0.84, 0.4));
        p.drawLine(at(0.34, 0.14), at(0.34, 0.28));
        p.drawLine(at(0.66, 0.14), at(0.66, 0.28));
    } else if (name == QLatin1String("funds")) {
        p.drawEllipse(QRectF(at(0.18, 0.18), at(0.82, 0.82)));
        p.drawLine(at(0.5, 0.3), at(0.5, 0.7));
        p.drawLine(at(0.38, 0.42), at(0.62, 0.42));
    } else if (name == QLatin1String("terminals")) {
        p.drawRoundedRect(QRectF(at(0.26, 0.14), at(0.74, 0.86)), w * 0.06, w * 0.06);
        p.drawRect(QRectF(at(0.34, 0.24), at(0.66, 0.46)));
        p.drawPoint(at(0.5, 0.7));
    } else if (name == QLatin1String("interruptions")) {
        p.drawLine(at(0.36, 0.2), at(0.36, 0.8));
        p.drawLine(at(0.64, 0.2), at(0.64, 0.8));
    } else if (name == QLatin1String("branches")) {
        p.drawRect(QRectF(at(0.18, 0.34), at(0.82, 0.86)));
        p.drawLine(at(0.18, 0.34), at(0.5, 0.14));
        p.drawLine(at(0.5, 0.14), at(0.82, 0.34));
    } else if (name == QLatin1String("catering")) {
        p.drawEllipse(QRectF(at(0.28, 0.28), at(0.72, 0.72)));
        p.drawLine(at(0.14, 0.2), at(0.14, 0.8));
        p.drawLine(at(0.86, 0.2), at(0.86, 0.8));
    } else if (name == QLatin1String("menu")) {
        p.drawRoundedRect(QRectF(at(0.22, 0.12), at(0.78, 0.88)), w * 0.06, w * 0.06);
        for (int i = 0; i < 3; ++i)
            p.drawLine(at(0.34, 0.34 + i * 0.16), at(0.66, 0.34 + i * 0.16));
    } else if (name == QLatin1String("food")) {
        QPainterPath bowl;
        bowl.moveTo(at(0.12, 0.5));
        bowl.lineTo(at(0.88, 0.5));
        // Starts at the right end of the rim, where the line stopped, and goes clockwise through
        // the bottom to the left end, closing the half circle.
        bowl.arcTo(QRectF(at(0.12, 0.14), at(0.88, 0.86)), 0, -180);
        p.drawPath(bowl);
        p.drawLine(at(0.4, 0.22), at(0.4, 0.38));
        p.drawLine(at(0.6, 0.22), at(0.6, 0.38));
    } else if (name == QLatin1String("truck")) {
        p.drawRect(QRectF(at(0.1, 0.28), at(0.6, 0.7)));
        QPainterPath cab;
        cab.moveTo(at(0.6, 0.4));
        cab.lineTo(at(0.78, 0.4));
        cab.lineTo(at(0.9, 0.55));
        cab.lineTo(at(0.9, 0.7));
        cab.lineTo(at(0.6, 0.7));
        p.drawPath(cab);
        p.drawEllipse(QRectF(at(0.2, 0.7), at(0.34, 0.84)));
        p.drawEllipse(QRectF(at(0.68, 0.7), at(0.82, 0.84)));
    } else if (name == QLatin1String("toggle")) {
        for (int i = 0; i < 3; ++i)
            p.drawLine(at(0.2, 0.3 + i * 0.2), at(0.8, 0.3 + i * 0.2));
    } else if (name == QLatin1String("quit")) {
        p.drawArc(QRectF(at(0.18, 0.2), at(0.82, 0.84)), 120 * 16, -240 * 16);
        p.drawLine(at(0.5, 0.12), at(0.5, 0.48));
    } else if (name == QLatin1String("nopermission")) {
        p.drawEllipse(QRectF(at(0.14, 0.14), at(0.86, 0.86)));
        p.drawLine(at(0.28, 0.72), at(0.72, 0.28));
    } else {
        // An unknown name gives a small ring, so a missing shape does not leave an empty icon.
        p.drawEllipse(QRectF(at(0.3, 0.3), at(0.7, 0.7)));
    }
}

} // namespace

namespace ShellIcons {

QPixmap pixmap(const QString &name, int size, const QColor &color)
{
    // The prefix is 12 characters long, so "servicestate3" gives state 3; without a number toInt()
    // fails and gives 0. `color` has no effect on this path.
    if (name.startsWith(QLatin1String("servicestate")))
        return serviceState(name.mid(12).toInt()).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (name == QLatin1String("logo")) {
        QLinearGradient g(0, 0, size, size);
        g.setColorAt(0, QColor(0x2a, 0x8b, 0xd8));
        g.setColorAt(1, QColor(0x14, 0x4f, 0x86));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(0, 0, size, size), size * 0.22, size * 0.22);
        p.setPen(QPen(Qt::white, size * 0.08, Qt::SolidLine, Qt::RoundCap));
        // drawGlyph() keeps the white but sets its own pen width: for size 100 it goes from 8 to
        // 0.08 * 76 = 6.08. It also drops the gradient brush, so the clock stays an outline.
        drawGlyph(p, QStringLiteral("atten"), QRectF(size * 0.12, size * 0.12, size * 0.76, size * 0.76));
        return pm;
    }
    // The default argument is an invalid QColor and selects the light tone; black is valid and is
    // used as given.
    p.setPen(QPen(color.isValid() ? color : QColor(0xf2, 0xf5, 0xf9)));
    drawGlyph(p, name, QRectF(size * 0.06, size * 0.06, size * 0.88, size * 0.88));
    return pm;
}

QIcon icon(const QString &name)
{
    QIcon result;
    // Several sizes let QIcon pick a close match instead of scaling a single image for every use.
    for (int size : {16, 22, 32, 48}) {
        result.addPixmap(pixmap(name, size), QIcon::Normal);
        result.addPixmap(pixmap(name, size, QColor(0x6b, 0x77, 0x85)), QIcon::Disabled);
        result.addPixmap(pixmap(name, size, Qt::white), QIcon::Active);
    }
    return result;
}

QPixmap serviceState(int state)
{
    static const QColor colours[] = {QColor(0x9a, 0xa3, 0xad), QColor(0x5b, 0x6b, 0x7c), QColor(0xd0, 0x3b, 0x2f),
                                     QColor(0xf0, 0xa2, 0x02), QColor(0x2f, 0xa8, 0x4f)};
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    // States outside the table are clamped: -1 uses entry 0 and 9 uses entry 4.
    p.setBrush(colours[qBound(0, state, 4)]);
    // The half-pixel offsets put the 1 pixel outline on whole pixels: it covers 2 to 3 on one side
    // and 13 to 14 on the other, leaving 2 pixels free at each edge.
    p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    return pm;
}

} // namespace ShellIcons
