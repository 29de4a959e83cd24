#pragma once

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVector>

// Sections of a branch (all sections without one): secid, name, color; by name.
class SectionsPlanModel : public QSqlQueryModel
{
    Q_OBJECT
    Q_PROPERTY(uint branchId READ branchId WRITE setBranchId)
public:
    explicit SectionsPlanModel(QObject *parent = nullptr);
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    uint branchId() const { return m_branchId; }
    void refresh();

public slots:
    void setBranchId(uint branchId) { m_branchId = branchId; }

private:
    uint m_branchId = 0;
};

// Lets through the plan rows of people who may work in the chosen section (0 = everybody).
class PlanProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit PlanProxyModel(QObject *parent = nullptr);
    void setSectionId(const uint &secid);
    uint sectionId() const { return m_sectionId; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    uint m_sectionId = 0;
};

// Footer model of the plan grid: no rows; section 0 is the label, section k the planned fund
// of day k - 1.
class PlanSumsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit PlanSumsModel(QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;

    // Whole hours only (the compact day columns).
    void setHoursOnly(bool hoursOnly);
    void setValues(const QVector<int> &sums);

private:
    QVector<int> m_values;
    QStringList m_toolTips;
    bool m_hoursOnly = false;
};

class SumTableView;

// The footer row of SumTableView: a header view that shows the day sums.
class SumTableFooter : public QHeaderView
{
    Q_OBJECT
public:
    explicit SumTableFooter(SumTableView *view);
    QSize sizeHint() const override;

private:
    SumTableView *m_view;
};

// A table view with a footer row under its cells that scrolls with them.
class SumTableView : public QTableView
{
    Q_OBJECT
public:
    explicit SumTableView(QWidget *parent = nullptr);
    SumTableFooter *footer() const { return m_footer; }
    void setFooterModel(QAbstractItemModel *model);
    // Keeps `column` (the first one shown) in place while the others scroll sideways, so that a
    // narrow window still tells whose row a cell is. Call after setModel.
    void setFrozenColumn(int column);
    QTableView *frozenView() const { return m_frozen; }

public slots:
    void updateFooterGeometry();
    void scrollFooter();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

private:
    void updateFrozenGeometry();
    void updateFrozenColumns();

    SumTableFooter *m_footer;
    QTableView *m_frozen = nullptr;
    int m_frozenColumn = -1;
};
