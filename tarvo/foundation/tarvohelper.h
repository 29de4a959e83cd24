#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QString>

#include "datahelpers.h"
#include "records.h"

class QComboBox;
class QMenu;
class QObject;
class QStandardItemModel;

// Helpers that several forms of the desktop program share. Main thread only.
namespace TarvoHelper {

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

// Resource path of the picture of a terminal model (by its type text), or empty.
QString termTypePicturePath(const QString &type);
// The picture of a terminal model; null when no model matches.
QPixmap termTypePicture(const QString &type);
