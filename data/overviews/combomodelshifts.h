#pragma once

#include <QSqlQueryModel>

// Shift choices of one day for a half-day request: the person's planned shifts or the group's.
// Columns: shift, id (sid or plan id), flexi_entry, flexi_leave, fixed_entry, fixed_leave, fond.
class ComboModelShifts : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit ComboModelShifts(QObject *parent = nullptr);

    void loadShifts(uint gid, int dow);
    void loadPlan(uint uid, uint day);
    bool isPlan() const { return m_plan; }

    QVariant data(const QModelIndex &item, int role = Qt::DisplayRole) const override;

private:
    bool m_plan = false;
};
