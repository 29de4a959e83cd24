#pragma once

#include <QString>

namespace MonthOverview {

// The month combo's entries, as they are written and read back.
inline const QString monthFormat = QStringLiteral("MM / yyyy");

} // namespace MonthOverview
