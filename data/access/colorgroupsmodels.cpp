/*
 * Reads people and their colour groups from the database and presents them as a table of people
 * and as a palette with head counts. A colour's position in the parsed palette is its group
 * number, so both models must get the same colour list. Callers set the public filter fields first
 * and then call refresh(), which alone reads them. The proxy narrows loaded rows without a new
 * query.
 */
#include "colorgroupsmodels.h"

#include "datahelpers.h"
#include "texthelpers.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

QString defaultColorGroups()
{
    return QStringLiteral("#663300,#009900,#ff9900,#cc0000,#cc0099,#663399,#0033cc,#03979f");
}

QList<QColor> parseColorGroups(const QString &text)
{
    QList<QColor> colors;
    // "#663300,,#009900" gives two colours, so "#009900" becomes group 1, not 2.
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        colors << QColor(part.trimmed());
    return colors;
}

GroupColorsPeopleModel::GroupColorsPeopleModel(QObject *parent) : QSqlQueryModel(parent) {}

void GroupColorsPeopleModel::refresh()
{
    const QList<uint> visible = numericIds(peopleUids);
    QSqlQuery q(QSqlDatabase::database());
    // The selected columns follow the order of enum Column. The condition on pt.tid drops people
    // without a row for this terminal, despite the LEFT JOIN.
    q.prepare(QStringLiteral("SELECT p.pid, CONCAT_WS(' ', surname, p.name) name, p.uid, pt.grp, p.gid, g.name gname "
                             "FROM people p LEFT JOIN people_term pt ON p.uid = pt.uid LEFT JOIN `groups` g ON "
                             "p.gid = g.gid WHERE p.status=1 AND pt.tid = ? AND p.uid IN(%1)%2 ORDER BY pt.grp, "
                             "p.surname, p.name")
                  .arg(idPlaceholders(visible.size()), colorGroup >= 0 ? QStringLiteral(" AND pt.grp = ?") : QString()));
    // Values are bound by position: terminal, people, then the optional colour group, as the marks
    // stand in the statement.
    q.addBindValue(tid);
    bindIds(q, visible);
    if (colorGroup >= 0)
        q.addBindValue(colorGroup);
    if (!q.exec()) {
        qCritical().noquote() << "GroupColorsPeopleModel::refresh() ERROR:" << q.lastError().text();
        qDebug().noquote() << "GroupColorsPeopleModel query:" << q.lastQuery();
        // Rows of an earlier refresh must not stay on show under the new filter.
        clear();
    } else {
        setQuery(std::move(q));
    }
    setHeaderData(ColPid, Qt::Horizontal, tr("ID"));
    setHeaderData(ColName, Qt::Horizontal, tr("Meno"));
    setHeaderData(ColGroupName, Qt::Horizontal, tr("Skupina"));
}

QVariant GroupColorsPeopleModel::data(const QModelIndex &idx, int role) const
{
    if (idx.isValid() && idx.column() == ColPid) {
        // Personal number 7 is shown as "0007".
        if (role == Qt::DisplayRole)
            return QStringLiteral("%1").arg(QSqlQueryModel::data(idx, role).toString(), 4, QLatin1Char('0'));
        if (role == Qt::ForegroundRole)
            return QColor(Qt::white);
        if (role == Qt::BackgroundRole) {
            const uint grp = record(idx.row()).value(ColGrp).toUInt();
            // With eight colours, group 8 fails the test and gets an invalid colour instead of an
            // index outside the list.
            return grp < uint(m_colors.size()) ? m_colors.at(int(grp)) : QColor();
        }
    }
    return QSqlQueryModel::data(idx, role);
}

GroupColorsModel::GroupColorsModel(QObject *parent) : QAbstractListModel(parent) {}

void GroupColorsModel::setColors(const QList<QColor> &colors)
{
    beginResetModel();
    m_colors = colors;
    endResetModel();
}

// The reset encloses clearing and refilling, so views never read half-filled counts. Rows come
// from the palette, not from the query.
void GroupColorsModel::refresh()
{
    beginResetModel();
    m_counts.clear();
    const QList<uint> visible = numericIds(peopleUids);
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QStringLiteral("SELECT grp, COUNT(pt.uid) FROM people_term pt LEFT JOIN people p ON p.uid = pt.uid "
                             "WHERE p.status=1 AND p.uid IN(%1)%2 GROUP BY grp ORDER BY grp")
                  .arg(idPlaceholders(visible.size()), tid ? QStringLiteral(" AND (pt.tid = ?)") : QString()));
    bindIds(q, visible);
    if (tid)
        q.addBindValue(tid);
    if (!q.exec()) {
        qCritical().noquote() << "GroupColorsModel::refresh() ERROR:" << q.lastError().text();
        qDebug().noquote() << "GroupColorsModel query:" << q.lastQuery();
    }
    // After a failed query next() returns false at once, so the counts stay empty and count()
    // gives 0 for each colour.
    while (q.next())
        m_counts.insert(quint8(q.value(0).toUInt()), q.value(1).toUInt());
    endResetModel();
}

int GroupColorsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_colors.size());
}

// There is no display text: the head count is drawn into the icon, and the row number serves as
// the group number.
QVariant GroupColorsModel::data(const QModelIndex &idx, int role) const
{
    if (!idx.isValid() || idx.row() >= m_colors.size())
        return QVariant();
    switch (role) {
    case Qt::DecorationRole:
        return makeColorIcon(m_colors.at(idx.row()), QString::number(count(idx.row())), false, 36, Qt::white, 0.5f);
    case Qt::ForegroundRole:
        return QColor(Qt::white);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return QVariant();
    }
}

void ColorGroupsPeopleProxyModel::setGid(uint gid)
{
    if (gid == m_gid)
        return;
    m_gid = gid;
    invalidateFilter();
}

// A person without a work-time group has a null gid, which reads as 0 and passes only while no
// group is set.
bool ColorGroupsPeopleProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &parent) const
{
    return m_gid == 0
        || sourceModel()->index(sourceRow, GroupColorsPeopleModel::ColGid, parent).data(Qt::EditRole).toUInt() == m_gid;
}
