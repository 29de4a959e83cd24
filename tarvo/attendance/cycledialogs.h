#pragma once

#include "cyclerepository.h"
#include "records.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QDialog>
#include <QSortFilterProxyModel>
#include <QSqlQueryModel>
#include <functional>

namespace Ui {
class DialogCyclePlan;
class DialogCycle;
} // namespace Ui

// "plán" and "čas" texts of a cycle day.
QString cycleDayPlanText(bool freeDay, uint shift);
QString cycleDayTimeText(bool freeDay, const ShiftRecord &s);

// The days of a cycle being edited: "deň", "plán", "čas".
class CycleDaysModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit CycleDaysModel(QObject *parent = nullptr);
    void setItems(const QVector<CycleItemRecord> &items);
    QVector<CycleItemRecord> items() const { return m_items; }
    void appendItem(const CycleItemRecord &item);
    bool removeItem(int row);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVector<CycleItemRecord> m_items;
};

// The stored days of one cycle.
class CycleItemsModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit CycleItemsModel(QObject *parent = nullptr);
    void setCycleId(uint cid, bool refreshNow);
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

public slots:
    void refresh();

private:
    uint m_cid = 0;
};

// Cycle list filter: the day count, or a text in the shortcut, name or description.
class CyclesProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit CyclesProxyModel(QObject *parent = nullptr);

public slots:
    void setFilterText(const QString &text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_filter;
};

// Choice of a cycle of the plan group, its start day and the end date; manages the cycles.
class DialogCyclePlan : public QDialog
{
    Q_OBJECT
public:
    DialogCyclePlan(const GroupRecord &group, uint firstDay, QWidget *parent = nullptr);
    ~DialogCyclePlan() override;
    CycleRecord cycle() const { return m_cycle; }
    QDate endDate() const { return m_endDate; }
    quint16 cycleDay() const { return m_cycleDay; }
    // Runs the cycle editor; by default exec(). Tests replace it.
    std::function<int(QDialog *)> execDialog = [](QDialog *d) { return d->exec(); };

private slots:
    void on_butAddCycle_clicked();
    void refreshData();
    void cycleSelected(const QModelIndex &index);
    void itemSelected(const QModelIndex &index);
    void on_butEditCycle_clicked();
    void on_butCloneCycle_clicked();
    void on_butOK_clicked();
    void on_butDeleteCycle_clicked();

private:
    friend class TestFormDochPlan; // drives the slots as the buttons do
    void editCycle(int mode);

    Ui::DialogCyclePlan *ui;
    GroupRecord m_group;
    uint m_firstDay;
    QSqlQueryModel *m_cyclesModel;
    CyclesProxyModel *m_proxy;
    CycleItemsModel *m_itemsModel;
    CycleRepository *m_repository;
    uint m_cid = 0;
    quint16 m_cycleDay = 0;
    CycleRecord m_cycle;
    QDate m_endDate;
};

// Editor of one cycle: name, shortcut, description and its days.
class DialogCycle : public QDialog
{
    Q_OBJECT
public:
    explicit DialogCycle(QWidget *parent = nullptr);
    ~DialogCycle() override;
    void setCycle(const GroupRecord &group, const CycleRecord &cycle);
    CycleRecord cycle() const { return m_cycle; }
    CycleDaysModel *daysModel() const { return m_days; }
    // Runs the user-defined shift dialog; by default exec(). Tests replace it.
    std::function<int(QDialog *)> execDialog = [](QDialog *d) { return d->exec(); };

private slots:
    void shiftsMenuClicked();
    void on_butAddFreeDay_clicked();
    void on_butAddCustom_clicked();
    void on_butDelItem_clicked();
    void fixColumnsWidth();
    void daySelected(const QModelIndex &index);
    void checkSaveCond();
    void on_butOK_clicked();

private:
    friend class TestFormDochPlan; // drives the slots as the buttons do
    void addDay(CycleItemRecord item);

    Ui::DialogCycle *ui;
    CycleRecord m_cycle;
    GroupRecord m_group;
    QMenu *m_shiftsMenu;
    CycleDaysModel *m_days;
    int m_selectedRow = -1;
};
