/*
 * Sizes and places a whole-day interruption on a planned day, draws colour swatches and picks
 * readable text colours. The length from breakLength can be passed on to breakBegin; all four
 * functions work from their arguments alone and keep no state.
 */
#include "datahelpers.h"

#include <QPainter>
#include <QPixmap>

namespace TarvoHelper {

uint breakLength(const PlanRecord &plan, quint8 mode, quint32 reference)
{
    if (mode == 2)
        return plan.fond;
    // Without a fixed span, mode 1 falls through to the reference rule: fond 27000 with reference
    // 14400 gives 14400, with reference 0 it gives 27000.
    if (mode == 1 && plan.fixed_leave > plan.fixed_entry)
        return plan.fixed_leave - plan.fixed_entry;
    if (plan.fond == 0 || reference != 0)
        return reference;
    return plan.fond;
}

int breakBegin(const PlanRecord &plan, uint length)
{
    qint64 centre = 43200;
    if (plan.fixed_leave > plan.fixed_entry) {
        const quint32 span = plan.fixed_leave - plan.fixed_entry;
        // An interruption longer than the span starts at fixed_entry, as length / 2 is added here
        // and taken off below. Span 28800 to 57600 with length 14400: centre 43200, start 36000.
        centre = span >= length ? qint64(plan.fixed_entry) + span / 2
                                : qint64(plan.fixed_entry) + length / 2;
    }
    const qint64 start = centre - qint64(length / 2);
    return start < 0 ? 0 : int(start);
}

} // namespace TarvoHelper

QIcon makeColorIcon(const QColor &fill, const QString &text, bool frame, quint8 size,
                    const QColor &textColor, float fontScale)
{
    QPixmap pix(size, size);
    pix.fill(fill);
    QPainter p(&pix);
    if (frame) {
        p.setPen(QPen(Qt::lightGray, 1, Qt::DotLine));
        p.setBrush(QBrush(fill));
        p.drawRect(QRect(QPoint(0, 0), QPoint(size - 2, size - 2)));
    }
    if (!text.isEmpty()) {
        p.setPen(textColor);
        QFont f = p.font();
        f.setPixelSize(qMax(1, int(size * fontScale)));
        p.setFont(f);
        p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, text);
    }
    p.end();
    return QIcon(pix);
}

QColor contrastColor(const QColor &background, bool blackOrWhiteOnly)
{
    const int r = background.red(), g = background.green(), b = background.blue();
    // The weights add up to 32, so luma stays within 0 to 255; pure green gives 127, hence black
    // text, or an inversion that is not darkened.
    const int luma = (11 * r + 16 * g + 5 * b) / 32;
    if (blackOrWhiteOnly)
        return luma <= 100 ? QColor(Qt::white) : QColor(Qt::black);
    QColor inverted(255 - r, 255 - g, 255 - b);
    if (luma > 127)
        inverted = QColor(inverted.darker(200).rgb());
    return inverted;
}
