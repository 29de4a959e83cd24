#pragma once

#include "sections.h"

#include <QAbstractTableModel>
#include <QMap>
#include <QSqlQueryModel>
#include <QStringList>
#include <QVector>

// The sections of a branch (showUsed) or each section not assigned to it, once.
// Columns: secid ("ID"), name ("Sekcia"), bid.
class SecBranchModel : public QSqlQueryModel
{
    Q_OBJECT
    Q_PROPERTY(bool showUsed WRITE setShowUsed)
    Q_PROPERTY(uint branchId WRITE setBranchId)
public:
    enum Column { ColSecid, ColName, ColBid };
    explicit SecBranchModel(QObject *parent = nullptr);
    void refresh();

public slots:
    void setShowUsed(bool showUsed) { m_showUsed = showUsed; }
    void setBranchId(uint branchId) { m_branchId = branchId; }

private:
    bool m_showUsed = false;
    uint m_branchId = 0;
};

// Check grid of a branch's sections (rows, in their colours) by all attributes (columns) over
// `bas`; changed cells are kept as pending bas keys "bid-attrid-secid" to add and to delete.
class SectionsAttributesModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(uint branchId READ branchId WRITE setBranchId)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly)
public:
    explicit SectionsAttributesModel(QObject *parent = nullptr);

    uint branchId() const { return m_branchId; }
    bool readOnly() const { return m_readOnly; }
    void refresh();
    QStringList basToAdd() const { return m_toAdd; }
    QStringList basToDelete() const { return m_toDelete; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

public slots:
    void setBranchId(uint branchId) { m_branchId = branchId; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

private:
    void loadSections();
    void loadAttributes();
    void loadBAS();
    QString key(int row, int column) const;

    uint m_branchId = 0;
    QMap<uint, SectionRecord> m_sections;
    QVector<uint> m_rows;
    QMap<uint, AttributeRecord> m_attributes;
    QVector<uint> m_columns;
    QVector<QVector<bool>> m_grid;
    QStringList m_stored;
    QStringList m_toAdd;
    QStringList m_toDelete;
    bool m_readOnly = false;
};
