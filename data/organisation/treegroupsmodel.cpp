#include "treegroupsmodel.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

// Internal id of an index: 0 for a top-level row, else 1 + the row of its master-group node.

TreeGroupsModel::TreeGroupsModel(QObject *parent) : QAbstractItemModel(parent) {}

TreeGroupsModel::~TreeGroupsModel() = default;

bool TreeGroupsModel::loadData()
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT mg.name mastergroup, g.name, g.gid FROM groups g LEFT JOIN mastergroups mg "
                               "ON g.parent = mg.mgId ORDER BY mastergroup, g.name;"))) {
        qCritical().noquote() << "TreeGroupsModel::loadData() - SQL ERROR:" << q.lastError().text();
        return false;
    }
    m_loaded.clear();
    m_hasMasterGroups = false;
    while (q.next()) {
        Row r{q.value(0).toString(), q.value(1).toString(), q.value(2).toUInt()};
        if (!q.value(0).isNull())
            m_hasMasterGroups = true;
        m_loaded << r;
    }
    return true;
}

void TreeGroupsModel::refresh()
{
    beginResetModel();
    m_nodes.clear();
    if (m_hasMasterGroups) {
        for (const Row &r : qAsConst(m_loaded)) {
            const QString master = r.master.isEmpty() ? tr("- žiadna -") : r.master;
            if (m_nodes.isEmpty() || m_nodes.last().master != master) {
                Node n;
                n.isMaster = true;
                n.master = master;
                m_nodes << n;
            }
            m_nodes.last().groups << r;
        }
    } else {
        for (const Row &r : qAsConst(m_loaded)) {
            Node n;
            n.group = r;
            m_nodes << n;
        }
    }
    endResetModel();
}

QModelIndex TreeGroupsModel::firstIndex() const
{
    if (m_nodes.isEmpty())
        return QModelIndex();
    if (m_hasMasterGroups)
        return index(0, 0, index(0, 0));
    return index(0, 0);
}

QModelIndex TreeGroupsModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column > 2)
        return QModelIndex();
    if (!parent.isValid())
        return row < m_nodes.size() ? createIndex(row, column, quintptr(0)) : QModelIndex();
    if (parent.internalId() != 0 || parent.column() != 0)
        return QModelIndex();
    const Node &n = m_nodes.at(parent.row());
    if (!n.isMaster || row >= n.groups.size())
        return QModelIndex();
    return createIndex(row, column, quintptr(parent.row() + 1));
}

QModelIndex TreeGroupsModel::parent(const QModelIndex &index) const
{
    if (!index.isValid() || index.internalId() == 0)
        return QModelIndex();
    return createIndex(int(index.internalId() - 1), 0, quintptr(0));
}

int TreeGroupsModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(m_nodes.size());
    if (parent.internalId() != 0 || parent.column() != 0)
        return 0;
    const Node &n = m_nodes.at(parent.row());
    return n.isMaster ? int(n.groups.size()) : 0;
}

int TreeGroupsModel::columnCount(const QModelIndex &) const
{
    return 3;
}

QVariant TreeGroupsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const Row *r = nullptr;
    if (index.internalId() == 0) {
        const Node &n = m_nodes.at(index.row());
        if (n.isMaster)
            return index.column() == 0 ? QVariant(n.master) : QVariant();
        r = &n.group;
    } else {
        r = &m_nodes.at(int(index.internalId() - 1)).groups.at(index.row());
        // A group under its master group shows its master only to editors.
        if (index.column() == 0 && role == Qt::DisplayRole)
            return QVariant();
    }
    switch (index.column()) {
    case 0: return r->master;
    case 1: return r->name;
    default: return r->gid;
    }
}

QVariant TreeGroupsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0: return tr("nadradená skupina");
    case 1: return tr("skupina");
    case 2: return tr("ID");
    default: return QVariant();
    }
}

Qt::ItemFlags TreeGroupsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.internalId() == 0 && m_nodes.at(index.row()).isMaster)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
