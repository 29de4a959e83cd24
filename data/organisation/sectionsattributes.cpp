/*
 * Shows which sections belong to a branch and, in a checkable grid, which attributes each section
 * has there. SectionsAttributesModel loads sections as rows, attributes as columns and the stored
 * ticks as text keys, then builds the grid from them. Edits change only memory: setData() updates
 * the grid and keeps the difference from the stored ticks in m_toAdd and m_toDelete. A refresh()
 * reads everything again and drops those pending edits.
 */
#include "sectionsattributes.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

SecBranchModel::SecBranchModel(QObject *parent) : QSqlQueryModel(parent) {}

void SecBranchModel::refresh()
{
    QSqlQuery q;
    if (m_showUsed)
        q.prepare(QStringLiteral("SELECT s.secid, s.name, sb.bid FROM sections s JOIN sec_branch sb ON sb.secid = s.secid "
                                 "WHERE sb.bid = ? ORDER BY s.name"));
    else
        // Each section not assigned to the branch, once: a row per other assignment would list a
        // section of this branch as free too (and one of two other branches twice), and adding
        // it again would fail for a change that is none.
        q.prepare(QStringLiteral("SELECT s.secid, s.name, NULL bid FROM sections s WHERE NOT EXISTS (SELECT 1 FROM "
                                 "sec_branch sb WHERE sb.secid = s.secid AND sb.bid = ?) ORDER BY s.name"));
    // Both statements have exactly one placeholder, the branch, so one binding serves either. They
    // also return the same three columns, the free sections with a NULL bid.
    q.addBindValue(m_branchId);
    q.exec();
    // An error from exec() travels with the query into the model, which is why lastError() is
    // checked only after this.
    setQuery(std::move(q));
    if (lastError().isValid()) {
        qCritical("SecBranchModel::refresh() - SQL Error: %s", qPrintable(lastError().text()));
        return;
    }
    setHeaderData(0, Qt::Horizontal, tr("ID"), Qt::EditRole);
    setHeaderData(1, Qt::Horizontal, tr("Sekcia"), Qt::EditRole);
}

SectionsAttributesModel::SectionsAttributesModel(QObject *parent) : QAbstractTableModel(parent) {}

void SectionsAttributesModel::refresh()
{
    // The reset encloses the whole reload, because rows, columns and grid do not fit each other
    // until the last loop is done.
    beginResetModel();
    m_grid.clear();
    m_toAdd.clear();
    m_toDelete.clear();
    // All three loads must come before the grid is built: key() needs m_rows and m_columns, and
    // the comparison needs m_stored. A load that fails leaves its part empty, so without sections
    // or attributes there are simply no cells.
    loadSections();
    loadAttributes();
    loadBAS();
    m_grid.resize(m_rows.size());
    for (int r = 0; r < m_rows.size(); ++r) {
        m_grid[r].resize(m_columns.size());
        for (int c = 0; c < m_columns.size(); ++c)
            m_grid[r][c] = m_stored.contains(key(r, c));
    }
    endResetModel();
}

void SectionsAttributesModel::loadSections()
{
    m_sections.clear();
    m_rows.clear();
    QSqlQuery q;
    // Without a branch (id 0) the list holds the sections assigned to no branch at all: the LEFT
    // JOIN gives them a NULL bid. That statement has no placeholder, hence the conditional binding
    // below.
    if (m_branchId)
        q.prepare(QStringLiteral("SELECT s.secid, s.name, s.note, s.color FROM sections s LEFT JOIN sec_branch sb "
                                 "ON sb.secid = s.secid WHERE sb.bid = ? ORDER BY s.name"));
    else
        q.prepare(QStringLiteral("SELECT s.secid, s.name, s.note, s.color FROM sections s LEFT JOIN sec_branch sb "
                                 "ON sb.secid = s.secid WHERE sb.bid IS NULL ORDER BY s.name"));
    if (m_branchId)
        q.addBindValue(m_branchId);
    if (!q.exec()) {
        qCritical("SectionsAttributesModel::loadSections() - SQL Error: %s", qPrintable(q.lastError().text()));
        return;
    }
    while (q.next()) {
        SectionRecord s{q.value(0).toUInt(), q.value(1).toString(), q.value(2).toString(), QColor(q.value(3).toString())};
        m_sections.insert(s.secid, s);
        // m_rows keeps the order by name, m_sections finds the record by id. rowCount() uses the
        // size of m_sections, so the two agree as long as the query returns each secid once.
        m_rows << s.secid;
    }
}

void SectionsAttributesModel::loadAttributes()
{
    m_attributes.clear();
    m_columns.clear();
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT attrid, name, note FROM attributes ORDER BY name"))) {
        qCritical("SectionsAttributesModel::loadAttributes() - SQL Error: %s", qPrintable(q.lastError().text()));
        return;
    }
    while (q.next()) {
        AttributeRecord a{q.value(0).toUInt(), q.value(1).toString(), q.value(2).toString()};
        m_attributes.insert(a.attrid, a);
        // The position in m_columns is the column number of the grid, in order of attribute name.
        m_columns << a.attrid;
    }
}

void SectionsAttributesModel::loadBAS()
{
    m_stored.clear();
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT bid, attrid, secid FROM bas WHERE bid = ?"));
    q.addBindValue(m_branchId);
    if (!q.exec()) {
        qCritical("SectionsAttributesModel::loadBAS() - SQL Error: %s", qPrintable(q.lastError().text()));
        return;
    }
    // The parts must stand in the same order as in key(): branch, attribute, section. Branch 3,
    // attribute 5 and section 7 give "3-5-7"; any other order and no stored tick would be found.
    while (q.next())
        m_stored << QStringLiteral("%1-%2-%3").arg(q.value(0).toUInt()).arg(q.value(1).toUInt()).arg(q.value(2).toUInt());
}

QString SectionsAttributesModel::key(int row, int column) const
{
    // at() needs valid positions, so callers check the range first, as setData() does, or loop
    // within it, as refresh() does.
    return QStringLiteral("%1-%2-%3").arg(m_branchId).arg(m_columns.at(column)).arg(m_rows.at(row));
}

int SectionsAttributesModel::rowCount(const QModelIndex &) const
{
    return int(m_sections.size());
}

int SectionsAttributesModel::columnCount(const QModelIndex &) const
{
    return int(m_attributes.size());
}

QVariant SectionsAttributesModel::data(const QModelIndex &index, int role) const
{
    // Guards the at() calls below, which must not get a position outside the grid.
    if (!index.isValid() || index.row() >= m_grid.size() || index.column() >= m_columns.size())
        return QVariant();
    if (role == Qt::CheckStateRole)
        return m_grid.at(index.row()).at(index.column()) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::BackgroundRole) {
        // The whole row takes the colour of its section; without a valid one the view keeps its
        // default background.
        const QColor c = m_sections.value(m_rows.at(index.row())).color;
        if (c.isValid())
            return c;
    }
    return QVariant();
}

bool SectionsAttributesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    qDebug().noquote() << "SectionsAttributesModel::setData() - row:" << index.row() << " col:" << index.column()
                       << " value:" << value << " role:" << role;
    if (role != Qt::CheckStateRole || index.row() < 0 || index.row() >= m_rows.size() || index.column() < 0
        || index.column() >= m_columns.size())
        return false;
    const QString k = key(index.row(), index.column());
    qDebug().noquote() << "SectionsAttributesModel::setData() - row:" << index.row() << " col:" << index.column()
                       << " key:" << k;
    // 2 is Qt::Checked, so a partly checked value of 1 counts as unticked.
    const bool ticked = value.toUInt() == 2;
    m_grid[index.row()][index.column()] = ticked;
    const bool stored = m_stored.contains(k);
    // Keeps both lists down to real differences from m_stored. Unticking a stored "3-5-7" puts it
    // in m_toDelete and ticking it again takes it out, leaving nothing pending; a key not stored
    // goes in and out of m_toAdd the same way. A key is therefore never in both lists, nor twice
    // in one.
    if (ticked && !stored && !m_toAdd.contains(k))
        m_toAdd << k;
    else if (ticked && stored)
        m_toDelete.removeAll(k);
    else if (!ticked && stored && !m_toDelete.contains(k))
        m_toDelete << k;
    else if (!ticked && !stored)
        m_toAdd.removeAll(k);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

QVariant SectionsAttributesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= m_columns.size())
            return QVariant();
        // The section number is first turned into an id through m_columns, as m_attributes is
        // keyed by attrid. The name is the heading and the note its tooltip; rows below work the
        // same way with m_rows.
        const AttributeRecord &a = m_attributes[m_columns.at(section)];
        return role == Qt::DisplayRole ? a.name : a.note;
    }
    if (section < 0 || section >= m_rows.size())
        return QVariant();
    const SectionRecord &s = m_sections[m_rows.at(section)];
    return role == Qt::DisplayRole ? s.name : s.note;
}

Qt::ItemFlags SectionsAttributesModel::flags(const QModelIndex &) const
{
    // Without flags the cells are neither enabled nor checkable, so a view shows the ticks but
    // offers no editing.
    if (m_readOnly)
        return Qt::NoItemFlags;
    return Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
}
