#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

namespace RerozRules {

// Day codes of the sick days of whole-day spans (first, last day): "380" for days 1 to 3 of
// the sickness, "381" for days 4 to 10, "411" later; a span from the 1st goes on from the
// `carried` days of the month before.
QMap<int, QString> pnDayCodes(int carried, const QList<QPair<int, int>> &spans);

} // namespace RerozRules
