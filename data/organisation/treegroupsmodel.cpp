/*
 * Turns a flat SQL result of groups into a tree of one or two levels for Qt views. loadData() only
 * fills the row list, and refresh() builds the nodes from it inside a model reset, so new data
 * needs both calls in that order. A valid index carries its node as internal pointer; nodeOf()
 * leads back to the node and maps the invalid index to the root. The master-group flag decides the
 * shape: with it the groups sit one level deeper, without it directly under the root.
 */
#include "treegroupsmodel.h"

#include "processglobals.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QtDebug>

namespace {

// The field order mirrors the SELECT in loadData(), since value() reads the made-up master rows
// and the loaded group rows by the same positions.
QSqlRecord groupRecord(const QVariant &master, const QVariant &name, const QVariant &gid)
{
    QSqlRecord r;
    r.append(QSqlField(QStringLiteral("mastergroup"), QMetaType(QMetaType::QString)));
    r.append(QSqlField(QStringLiteral("name"), QMetaType(QMetaType::QString)));
    r.append(QSqlField(QStringLiteral("gid"), QMetaType(QMetaType::UInt)));
    r.setValue(0, master);
    r.setValue(1, name);
    r.setValue(2, gid);
    return r;
}

} // namespace

TreeGroupsNode::TreeGroupsNode(const QSqlRecord &rec, TreeGroupsNode *parentNode) : record(rec), parent(parentNode) {}

TreeGroupsNode::~TreeGroupsNode()
{
    // Frees the whole subtree by recursion. The node does not take itself out of its parent's
    // list, so deletion starts at the root.
    qDeleteAll(children);
}

TreeGroupsNode *TreeGroupsNode::appendChild(const QSqlRecord &rec)
{
    auto *node = new TreeGroupsNode(rec, this);
    children.append(node);
    return node;
}

TreeGroupsNode *TreeGroupsNode::child(int row) const
{
    return row >= 0 && row < children.size() ? children.at(row) : nullptr;
}

int TreeGroupsNode::childCount() const
{
    return int(children.size());
}

int TreeGroupsNode::columnCount() const
{
    return record.count();
}

QVariant TreeGroupsNode::value(int column) const
{
    return column >= 0 && column < record.count() ? record.value(column) : QVariant();
}

int TreeGroupsNode::row() const
{
    return parent ? int(parent->children.indexOf(const_cast<TreeGroupsNode *>(this))) : 0;
}

TreeGroupsModel::TreeGroupsModel(QObject *parent) : QAbstractItemModel(parent), root(new TreeGroupsNode(QSqlRecord()))
{
}

TreeGroupsModel::~TreeGroupsModel()
{
    delete root;
}

bool TreeGroupsModel::loadData()
{
    if (Tarvo::debugLevel() > 0)
        qDebug("TreeGroupsModel::loadData()");
    // Cleared before the query runs, so a failed load leaves no rows and the next refresh() shows
    // an empty tree.
    rows.clear();
    hasMasterGroups = false;
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT mg.name mastergroup, g.name, g.gid FROM groups g LEFT JOIN mastergroups mg "
                               "ON g.parent = mg.mgId ORDER BY mastergroup, g.name;"))) {
        if (q.lastError().isValid())
            qCritical().noquote() << "TreeGroupsModel::loadData() - SQL ERROR:" << q.lastError().text();
        return false;
    }
    while (q.next()) {
        rows.append(q.record());
        if (!q.value(0).isNull())
            hasMasterGroups = true;
    }
    return true;
}

void TreeGroupsModel::refresh()
{
    if (Tarvo::debugLevel() > 0)
        qDebug("TreeGroupsModel::refresh()");
    // Indexes hold raw node pointers, so the reset has to begin before the old tree is deleted.
    beginResetModel();
    delete root;
    // The root's three fields give the top level its column count; the empty record from the
    // constructor yields no columns until the first refresh().
    root = new TreeGroupsNode(groupRecord(tr("skupina"), tr("skupina"), tr("ID")));
    TreeGroupsNode *current = root;
    // No name equals it: the first row always opens a master-group node.
    QString lastMaster = QStringLiteral("#@!*");
    for (const QSqlRecord &r : qAsConst(rows)) {
        if (hasMasterGroups) {
            const QString master = r.value(0).toString();
            // Looking at the previous row is enough because the query sorts by master. Rows (null,
            // A), (X, B), (X, C) give one node "- žiadna -" with A and one node X with B and C.
            if (master != lastMaster) {
                current = root->appendChild(
                    groupRecord(master.isEmpty() ? tr("- žiadna -") : master, QVariant(), QVariant()));
                lastMaster = master;
            }
            current->appendChild(r);
        } else {
            root->appendChild(r);
        }
    }
    endResetModel();
}

TreeGroupsNode *TreeGroupsModel::nodeOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<TreeGroupsNode *>(index.internalPointer()) : root;
}

QModelIndex TreeGroupsModel::firstIndex() const
{
    if (rows.isEmpty())
        return QModelIndex();
    // The first top-level row is a master group here, which flags() disables, so the first group
    // is one level deeper.
    if (hasMasterGroups)
        return index(0, 0, index(0, 0));
    return index(0, 0);
}

QModelIndex TreeGroupsModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex() asks rowCount() and columnCount(), so positions out of range and parents in
    // columns above 0 end here.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    TreeGroupsNode *child = nodeOf(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TreeGroupsModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    TreeGroupsNode *up = nodeOf(index)->parent;
    if (!up || up == root)
        return QModelIndex();
    return createIndex(up->row(), 0, up);
}

int TreeGroupsModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    return nodeOf(parent)->childCount();
}

int TreeGroupsModel::columnCount(const QModelIndex &parent) const
{
    return nodeOf(parent)->columnCount();
}

QVariant TreeGroupsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const TreeGroupsNode *node = nodeOf(index);
    // Column 0 is shown for the top level only: a group under its master shows it to editors.
    if (role == Qt::DisplayRole && index.column() == 0 && node->parent != root)
        return QVariant();
    return node->value(index.column());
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
    if (!index.isValid() || !index.internalPointer())
        return Qt::NoItemFlags;
    // Master groups act as headings: without flags they are neither enabled nor selectable.
    if (hasMasterGroups && nodeOf(index)->parent == root)
        return Qt::NoItemFlags;
    return QAbstractItemModel::flags(index);
}
