/*
 * Lists the interruptions assigned to a terminal, or those not assigned to it, depending on a flag
 * fixed at construction. Each refresh() loads the list for one terminal, and data() tints the rows
 * whose request flag is set in the colour that legend() explains.
 */
#include "freeandusedintersmodel.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

namespace {
const QColor requestColor(QStringLiteral("#CFC"));
}

FreeAndUsedIntersModel::FreeAndUsedIntersModel(bool used, QObject *parent) : QSqlQueryModel(parent), m_used(used) {}

QList<QPair<QString, QColor>> FreeAndUsedIntersModel::legend()
{
    return {{tr("povolené v žiadankach"), requestColor}};
}

void FreeAndUsedIntersModel::refresh(uint terminalID)
{
    QSqlQuery q(QSqlDatabase::database());
    // The two statements complement each other: a terminal without assignments gets an empty used
    // list and a free list with all interruptions.
    q.prepare(QStringLiteral("SELECT i.iid, CONCAT(name, ' (', shortcut, ')') name, request %1")
                  .arg(m_used ? QStringLiteral("FROM inters_term it LEFT JOIN inters i USING(iid) WHERE tid = ? "
                                               "ORDER BY i.iid")
                              : QStringLiteral("FROM inters i WHERE iid NOT IN (SELECT iid FROM inters_term WHERE "
                                               "tid = ?) ORDER BY i.iid")));
    q.addBindValue(terminalID);
    if (!q.exec()) {
        qCritical().noquote() << QStringLiteral("FreeAndUsedIntersModel::refresh(%1) - SQL ERROR: %2")
                                     .arg(terminalID)
                                     .arg(q.lastError().text());
        // Otherwise the list of the previously loaded terminal would stay on show.
        clear();
        return;
    }
    setQuery(std::move(q));
    setHeaderData(ColIid, Qt::Horizontal, tr("ID"));
    setHeaderData(ColName, Qt::Horizontal, tr("Prerušenie"));
}

QVariant FreeAndUsedIntersModel::data(const QModelIndex &idx, int role) const
{
    // The flag is read from the row's record, so the whole row is tinted, whichever cell is asked.
    if (role == Qt::BackgroundRole && idx.isValid() && record(idx.row()).value(ColRequest).toBool())
        return requestColor;
    return QSqlQueryModel::data(idx, role);
}
