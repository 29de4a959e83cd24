/*
 * Shows one country's interruption types as a table and paints the shortcut cell in the colour
 * held in the same row. The captions are set after the query, as a section the result lacks cannot
 * take one.
 */
#include "intersmodel.h"

#include "datahelpers.h"

#include <QColor>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

IntersModel::IntersModel(QObject *parent) : QSqlQueryModel(parent) {}

void IntersModel::refresh()
{
    QSqlQuery q;
    // data() relies on shortcut being column 2 and color column 6. The rules are counted in a
    // subquery because a join would multiply them: 3 terminals and 2 rules would count as 6.
    q.prepare(QStringLiteral(
        "SELECT i.iid, i.name, i.shortcut, i.weight, i.start, i.stop, i.color, i.work, i.locked, "
        "GROUP_CONCAT(DISTINCT it.tid ORDER BY it.tid SEPARATOR ',') AS terms, i.lunch, i.next, i.weekend, "
        "i.saldo, i.flexi, i.autoentry, i.autoleave, i.autoentry_val, i.autoleave_val, i.durat, i.ignor, "
        "i.present, i.vouchers, i.aliasWork, (SELECT COUNT(*) FROM rpp r WHERE r.iid = i.iid) AS rppCount, "
        "i.round, i.ignorePresent, i.request, i.noFlexi, i.nextBreak, i.checkDelay, i.ignore_shift_meal "
        "FROM inters i LEFT JOIN inters_term it ON it.iid = i.iid WHERE i.country = ? GROUP BY i.iid ORDER BY i.iid"));
    q.addBindValue(m_country);
    q.exec();
    setQuery(std::move(q));
    if (lastError().isValid())
        qCritical().noquote() << "IntersModel - SQL ERROR: " << lastError().text();
    setCaptions();
}

void IntersModel::setCaptions()
{
    setHeaderData(0, Qt::Horizontal, tr("ID"), Qt::EditRole);
    setHeaderData(1, Qt::Horizontal, tr("Názov"), Qt::EditRole);
    setHeaderData(2, Qt::Horizontal, tr("Skratka"), Qt::EditRole);
}

QVariant IntersModel::data(const QModelIndex &index, int role) const
{
    if (index.column() == 2) {
        switch (role) {
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case Qt::BackgroundRole:
            // Reads the colour through the base class, past this override; `this->` is needed
            // because the parameter hides index().
            return QColor(QSqlQueryModel::data(this->index(index.row(), 6)).toString());
        case Qt::ForegroundRole:
            return contrastColor(QColor(QSqlQueryModel::data(this->index(index.row(), 6)).toString()), true);
        default:
            break;
        }
    }
    return QSqlQueryModel::data(index, role);
}
