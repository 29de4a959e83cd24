#pragma once

#include "records.h"

#include <QWidget>

class QTreeView;
class ShiftsModel;

// Editor of a work-time group's shifts: a tree over ShiftsModel with a time editor in the time
// columns and a check box in the meal column.
class ShiftsGroupsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ShiftsGroupsWidget(QWidget *parent = nullptr);
    ShiftsGroupsWidget(uint groupId, QWidget *parent);

    ShiftRecord shift(const QString &key) const;
    void setCompactMode(bool on);
    void setCustomShiftOptions(uint autoBreakLen, uint minFund);
    void setBreakLenMode(bool on);
    // The single user-defined shift's filling compares the fund reduced by the break length.
    void setSingleShiftMode(bool on) { setBreakLenMode(on); }

    QTreeView *view() const { return m_view; }
    ShiftsModel *model() const { return m_model; }

signals:
    void needRecalculate();
    void dataEdited();

public slots:
    void setShifts(uchar n);
    void setFlexibleTime(bool on);
    void setBreakLimit(bool on);
    void setSameDays(bool on);
    bool loadFromDB();
    bool saveToDB();
    void setGroupId(uint gid);
    void setReadOnly(bool on);
    void refresh();
    void fixHeight();

private:
    void applyMinimumWidth();

    QTreeView *m_view;
    ShiftsModel *m_model;
    bool m_flexibleTime = false;
    bool m_breakLimit = false;
    bool m_compact = false;
    uint m_autoBreakLen = 0;
    uint m_autoBreakMinFund = 0;
};
