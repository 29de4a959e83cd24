#pragma once

#include <QString>

namespace CateringSql {

// A text column as a sort key in Slovak alphabetical order ("Ch" after "H") whatever the
// character set of its table: a 3-byte table widens losslessly, a 4-byte one stays.
inline QString slovakOrder(const QString &column)
{
    return QStringLiteral("CONVERT(%1 USING utf8mb4) COLLATE utf8mb4_slovak_ci").arg(column);
}

} // namespace CateringSql
