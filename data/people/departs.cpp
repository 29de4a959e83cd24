/*
 * Stores department names in the `departs` table and lists them for views. The repository runs its
 * SQL on the default connection and reports results by return value, while the model reads the
 * table by itself. Neither notifies the other, so a view shows a change only after
 * DepartsModel::refresh() runs again.
 */
#include "departs.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

DepartsRepository::DepartsRepository(QObject *parent) : QObject(parent) {}

int DepartsRepository::addDepart(const QString &name)
{
    if (debug)
        qDebug().noquote() << "DepartsRepository::addDepart(" << name << ")";
    // An equal name (the column's collation ignores case and accents) falls onto the stored row,
    // which keeps its id and takes the typed text; only a new row counts as added.
    QSqlQuery q;
    q.prepare(QStringLiteral("INSERT INTO departs (name) VALUES (?) ON DUPLICATE KEY UPDATE name = VALUES(name)"));
    q.addBindValue(name);
    // A duplicate-key error that still arrives is answered with 0, like a name already stored;
    // other errors give -1.
    if (!q.exec()) {
        const QString e = q.lastError().text();
        if (e.toLower().contains(QLatin1String("duplicate"))) {
            qWarning().noquote() << e;
            return 0;
        }
        qCritical().noquote() << e;
        return -1;
    }
    // MySQL counts 1 affected row for an insert and 2 for an existing row changed by the upsert,
    // so only 1 yields the new id.
    return q.numRowsAffected() == 1 ? int(q.lastInsertId().toUInt()) : 0;
}

bool DepartsRepository::updateDepart(uint did, const QString &name)
{
    if (debug)
        qDebug().noquote() << "DepartsRepository::updateDepart(" << did << name << ")";
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE departs SET name = ? WHERE did = ?"));
    q.addBindValue(name);
    q.addBindValue(did);
    if (!q.exec()) {
        qCritical().noquote() << q.lastError().text();
        return false;
    }
    // The same name again changes no row, and is no failure; a department gone meanwhile is.
    if (q.numRowsAffected() > 0)
        return true;
    q.prepare(QStringLiteral("SELECT 1 FROM departs WHERE did = ?"));
    q.addBindValue(did);
    return q.exec() && q.next();
}

bool DepartsRepository::deleteDepart(uint did)
{
    if (debug)
        qDebug().noquote() << "DepartsRepository::deleteDepart(" << did << ")";
    QSqlQuery q;
    if (!q.exec(QStringLiteral("DELETE FROM departs WHERE did = %1;").arg(did))) {
        qCritical().noquote() << q.lastError().text();
        return false;
    }
    // A did that matches no row gives false, just as an SQL error does, but without a log line.
    return q.numRowsAffected() > 0;
}

DepartsModel::DepartsModel(int mode, QObject *parent) : QSqlQueryModel(parent), m_pseudoRow(mode != 0) {}

void DepartsModel::setAnyRow(bool on)
{
    // Only stored here; the other label appears at the next refresh(), and only when the model has
    // a pseudo row.
    m_anyRow = on;
}

void DepartsModel::refresh()
{
    QSqlQuery q;
    if (m_pseudoRow) {
        // Weight 0 against 1 keeps the pseudo row first whatever its translated label; the names
        // sort only among themselves.
        q.prepare(QStringLiteral("(SELECT  0 did, ? name, 0 weight) UNION (SELECT did, name, 1 weight FROM departs) "
                                 "ORDER BY weight, name;"));
        q.addBindValue(m_anyRow ? tr("- akékoľvek -") : tr("- žiadne -"));
    } else {
        q.prepare(QStringLiteral("SELECT did, name FROM departs ORDER BY name;"));
    }
    q.exec();
    // A failed exec() is not tested above, because setQuery() takes the query's error over into
    // lastError().
    setQuery(std::move(q));
    if (lastError().isValid())
        qCritical().noquote() << lastError().text();
    // Headers can be set only for columns that exist, so this must follow setQuery().
    setHeaderData(0, Qt::Horizontal, tr("ID"), Qt::EditRole);
    setHeaderData(1, Qt::Horizontal, tr("Názov"), Qt::EditRole);
}
