#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QString>

class QComboBox;
class QObject;
class QStandardItemModel;

// Helpers that several forms of the desktop program share. Main thread only.
namespace TarvoHelper {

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
