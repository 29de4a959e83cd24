/*
 * Counts the days of each sickness span and picks the code for a day by that count.
 */
#include "rerozrules.h"

namespace RerozRules {

QMap<int, QString> pnDayCodes(int carried, const QList<QPair<int, int>> &spans)
{
    QMap<int, QString> codes;
    for (const auto &[first, last] : spans) {
        int n = 0;
        for (int d = first; d <= last; ++d) {
            // With carried 2, a span from 1 to 2 counts 3 and 4: 380, then 381.
            n = d == 1 ? carried + 1 : n + 1;
            codes.insert(d, n > 10 ? QStringLiteral("411") : n >= 4 ? QStringLiteral("381") : QStringLiteral("380"));
        }
    }
    return codes;
}

} // namespace RerozRules
