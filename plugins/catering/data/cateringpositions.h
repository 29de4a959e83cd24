#pragma once

#include <QSqlDatabase>
#include <QString>

// Renumbering of the ordered catering lists (meal types, serving segments) inside the
// caller's transaction: every row gets 1..n in its order, `id` (0: none) placed at `position`.
namespace CateringPositions {
bool renumber(QSqlDatabase &db, const QString &table, const QString &idColumn, quint32 id, quint32 position,
              QString *error);
}
