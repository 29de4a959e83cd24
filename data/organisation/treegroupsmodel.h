#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QSqlRecord>

// One node of the groups tree: a master group, a group, or the root.
struct TreeGroupsNode
{
    explicit TreeGroupsNode(const QSqlRecord &record, TreeGroupsNode *parent = nullptr);
    ~TreeGroupsNode();
    TreeGroupsNode(const TreeGroupsNode &) = delete;
    TreeGroupsNode &operator=(const TreeGroupsNode &) = delete;

    // A new child holding a copy of `record`, appended.
    TreeGroupsNode *appendChild(const QSqlRecord &record);
    TreeGroupsNode *child(int row) const;
    int childCount() const;
    int columnCount() const;
    QVariant value(int column) const;
    // Position among the parent's children (0 for the root).
    int row() const;

    QList<TreeGroupsNode *> children;
    QSqlRecord record;
    TreeGroupsNode *parent;
};

// All work-time groups, under their master groups when at least one group has one.
// Columns: 0 master group, 1 group name, 2 gid. The owner calls loadData(), then refresh().
class TreeGroupsModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit TreeGroupsModel(QObject *parent = nullptr);
    ~TreeGroupsModel() override;

    bool loadData();
    QModelIndex firstIndex() const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Some loaded group has a master group (set by loadData()).
    bool hasMasterGroups = false;

public Q_SLOTS:
    // Rebuilds the tree from the rows of the last load.
    void refresh();

private:
    TreeGroupsNode *nodeOf(const QModelIndex &index) const;

    QList<QSqlRecord> rows;
    TreeGroupsNode *root;
};
