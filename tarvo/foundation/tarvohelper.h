#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QString>

#include "records.h"

class QComboBox;
class QMenu;
class QObject;
class QStandardItemModel;

// Helpers that several forms of the desktop program share. Main thread only.
namespace TarvoHelper {

// Length of a whole-day interruption on a planned day. mode (the type's `durat`): 1 the plan's
// fixed span, 2 the plan's fund, other: the reference value when given (or when the day has
// no fund), else the fund.
uint breakLength(const PlanRecord &plan, quint8 mode, quint32 reference);
// Start (seconds from midnight) of an interruption of `length` centred in the fixed span, or
// around noon without one; never negative.
int breakBegin(const PlanRecord &plan, uint length);
// Replaces the menu's actions with the group's shifts (of `dayOfWeek` for per-day groups),
// each connected to `slot` of `receiver` and carrying the properties "shift" and "shiftKey".
void fillShiftMenu(const GroupRecord &group, QMenu *menu, QObject *receiver, const char *slot,
                   quint8 dayOfWeek, bool checkable);

// Months from `monthsAhead` months after the current one back to the month of the first
// attendance day, as "MM / yyyy"; empty when the first attendance lies after that month.
void fillMonthCombo(QComboBox *combo, qint8 monthsAhead);
// One row per (name, colour) with a framed swatch icon; owned by `parent`.
QStandardItemModel *createColorItemModel(const QList<QPair<QString, QColor>> &colors,
                                         QObject *parent);

} // namespace TarvoHelper

// A size x size swatch of `fill`, optionally framed, with `text` centred in it.
QIcon makeColorIcon(const QColor &fill, const QString &text, bool frame, quint8 size,
                    const QColor &textColor, float fontScale);
// A text colour readable on `background`: black or white only, or the inverted colour
// (darkened on light backgrounds).
QColor contrastColor(const QColor &background, bool blackOrWhiteOnly);
// Resource path of the picture of a terminal model (by its type text), or empty.
QString termTypePicturePath(const QString &type);
// The picture of a terminal model; null when no model matches.
QPixmap termTypePicture(const QString &type);
