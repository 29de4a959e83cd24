#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QString>

// All work-time groups, under their master groups when at least one group has one.
// Columns: 0 master group, 1 group name, 2 gid.
class TreeGroupsModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit TreeGroupsModel(QObject *parent = nullptr);
    ~TreeGroupsModel() override;

    bool loadData();
    bool hasMasterGroups() const { return m_hasMasterGroups; }
    QModelIndex firstIndex() const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

public Q_SLOTS:
    // Rebuilds the tree from the rows of the last load.
    void refresh();

private:
    struct Row
    {
        QString master;
        QString name;
        uint gid = 0;
    };
    struct Node
    {
        QString master;
        QList<Row> groups; // master-group node: its groups
        bool isMaster = false;
        Row group;         // plain node
    };
    QList<Row> m_loaded;
    QList<Node> m_nodes;
    bool m_hasMasterGroups = false;
};
