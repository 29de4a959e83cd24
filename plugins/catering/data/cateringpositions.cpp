/*
 * Reads the ids in their present order, moves one to its new place and writes 1..n back; after a
 * false result the caller must roll back, as some rows may already be changed.
 */
#include "cateringpositions.h"

#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

bool CateringPositions::renumber(QSqlDatabase &db, const QString &table, const QString &idColumn, quint32 id,
                                 quint32 position, QString *error)
{
    QSqlQuery q(db);
    // Table and column names are the program's own.
    if (!q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY position IS NULL, position, %1 FOR UPDATE").arg(idColumn, table))) {
        *error = q.lastError().text();
        return false;
    }
    QList<quint32> order;
    while (q.next()) {
        const quint32 row = q.value(0).toUInt();
        if (row != id)
            order << row;
    }
    if (id) {
        // Position 1 is index 0. With rows 4, 7, 9, moving 9 to position 1 gives 9, 4, 7; position
        // 0 also means first, and 99 is cut to the end.
        const int at = position < 1 ? 0 : int(qMin<quint32>(position - 1, quint32(order.size())));
        order.insert(at, id);
    }
    QSqlQuery u(db);
    u.prepare(QStringLiteral("UPDATE %1 SET position = :position WHERE %2 = :id").arg(table, idColumn));
    for (int i = 0; i < order.size(); ++i) {
        u.bindValue(QStringLiteral(":position"), i + 1);
        u.bindValue(QStringLiteral(":id"), order.at(i));
        if (!u.exec()) {
            *error = u.lastError().text();
            return false;
        }
    }
    return true;
}
