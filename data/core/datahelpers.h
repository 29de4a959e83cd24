#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

#include "records.h"

// Plan arithmetic and colours that the data floor's models and the screens share.
namespace TarvoHelper {

// Length of a whole-day interruption on a planned day. mode (the type's `durat`): 1 the plan's
// fixed span, 2 the plan's fund, other: the reference value when given (or when the day has
// no fund), else the fund.
uint breakLength(const PlanRecord &plan, quint8 mode, quint32 reference);
// Start (seconds from midnight) of an interruption of `length` centred in the fixed span, or
// around noon without one; never negative.
int breakBegin(const PlanRecord &plan, uint length);

} // namespace TarvoHelper

// A size x size swatch of `fill`, optionally framed, with `text` centred in it.
QIcon makeColorIcon(const QColor &fill, const QString &text, bool frame, quint8 size,
                    const QColor &textColor, float fontScale);
// A text colour readable on `background`: black or white only, or the inverted colour
// (darkened on light backgrounds).
QColor contrastColor(const QColor &background, bool blackOrWhiteOnly);
