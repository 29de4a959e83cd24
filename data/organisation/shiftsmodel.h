/*
 * Declares a tree node that owns its children and the Qt item model built on it. An index carries
 * a pointer to its node, and the node's key leads to the ShiftRecord behind the row. Mode flags
 * decide the shape of the tree, which cells can be edited and which values are saved. Nodes live
 * only until the next buildTree, so pointers to them must not be kept across a refresh.
 */
#pragma once

#include "records.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

// One node of the shift tree: a weekday, or a shift (with its key "shift_dow").
class ShiftTreeItem
{
public:
    explicit ShiftTreeItem(const QVector<QVariant> &data = {}, ShiftTreeItem *parent = nullptr);
    ~ShiftTreeItem();
    // A copy would share the child pointers, and both destructors would delete them.
    ShiftTreeItem(const ShiftTreeItem &) = delete;
    ShiftTreeItem &operator=(const ShiftTreeItem &) = delete;

    ShiftTreeItem *child(int row) const;
    int childCount() const { return int(m_children.size()); }
    int columnCount() const { return int(m_data.size()); }
    QVariant data(int column) const;
    bool setData(int column, const QVariant &value);
    bool insertChildren(int position, int count, int columns);
    bool removeChildren(int position, int count);
    ShiftTreeItem *appendChild(const QVector<QVariant> &data);
    ShiftTreeItem *parent() const { return m_parent; }
    int row() const;
    // Empty for the root and for a weekday that only groups shifts; setData and saveData skip the
    // record for such nodes.
    QString key() const { return m_key; }
    void setKey(const QString &key) { m_key = key; }

private:
    // Owned, in display order.
    QList<ShiftTreeItem *> m_children;
    QVector<QVariant> m_data;
    // Not owned; null for the root.
    ShiftTreeItem *m_parent;
    QString m_key;
};

// The shifts of one work-time group as a tree of weekdays and shifts, edited in place and
// written back to `shifts` with one statement. Keys are "%1_%2" of shift number and weekday
// (0 = the common schedule).
class ShiftsModel : public QAbstractItemModel
{
    Q_OBJECT
    Q_PROPERTY(uchar shifts READ shifts WRITE setShifts)
    Q_PROPERTY(bool FlexibleTime READ flexibleTime WRITE setFlexibleTime)
    Q_PROPERTY(bool sameDays READ sameDays WRITE setSameDays)
    Q_PROPERTY(uint groupId READ groupId WRITE setGroupId)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly)
    Q_PROPERTY(bool breakLimit READ breakLimit WRITE setBreakLimit)
public:
    // The order matters: ColFond to ColBreakAuto are handled as times, and those after
    // ColFlexiLeave stay editable without shifts.
    enum Column {
        ColCaption = 0, ColFond, ColFlexiEntry, ColFixedEntry, ColFixedLeave, ColFlexiLeave,
        ColBreakLen, ColBreakBegin, ColBreakEnd, ColBreakAuto, ColMeal, ColumnCount
    };
    // Keeps the shift number in a key to one digit, which shift() relies on.
    static constexpr uchar MaxShifts = 9;

    explicit ShiftsModel(QObject *parent = nullptr);
    ~ShiftsModel() override;

    uchar shifts() const { return m_shifts; }
    bool flexibleTime() const { return m_flexibleTime; }
    bool sameDays() const { return m_sameDays; }
    uint groupId() const { return m_groupId; }
    bool readOnly() const { return m_readOnly; }
    bool breakLimit() const { return m_breakLimit; }
    bool noShiftMode() const { return m_noShift; }

    bool loadData();
    bool saveData();
    // Replaces all nodes, taking the values from the records and not from the old tree.
    void buildTree();
    // Returns a copy; without shifts, its times for shift 1 are replaced by the whole day.
    ShiftRecord shift(const QString &key) const;
    void setCustomShiftOptions(uint autoBreakLen, uint minFund);
    void setBreakLenMode(bool on);
    static QString dayName(uint dow);
    static QString shiftKey(uint shift, uint dow);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

public slots:
    void setShifts(uchar n);
    void setFlexibleTime(bool on);
    void setSameDays(bool on);
    void setGroupId(uint gid);
    void setReadOnly(bool on);
    void setBreakLimit(bool on);
    void refresh();

private:
    ShiftTreeItem *itemOf(const QModelIndex &index) const;
    QVector<QVariant> rowValues(const QString &caption, const QString &key) const;
    void storeColumn(const QString &key, int column, const QVariant &value);

    // May hold keys that the present mode does not show; saveData writes those too.
    QHash<QString, ShiftRecord> m_records;
    // True once the fund was loaded as non-zero or entered by hand; setData then stops deriving
    // it.
    QHash<QString, bool> m_manualFund;
    QHash<QString, bool> m_manualBreak;
    ShiftTreeItem *m_root;
    // Between 1 and MaxShifts, never 0; m_noShift tells "none" from "one".
    uchar m_shifts = 1;
    bool m_flexibleTime = true;
    bool m_sameDays = true;
    uint m_groupId = 0;
    bool m_readOnly = false;
    bool m_breakLimit = false;
    bool m_noShift = false;
    // Seconds; 0 switches the automatic break off.
    uint m_autoBreakLen = 0;
    // Working time from which the automatic break applies, the limit itself included.
    uint m_autoBreakMinFund = 0;
    // Subtracts the automatic break before the working time is compared with that limit.
    bool m_breakLenMode = false;
};
