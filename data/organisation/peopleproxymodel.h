#pragma once

#include <QList>
#include <QSortFilterProxyModel>

// Text filter over a people list: a row passes when the filter occurs in its ID, name, payroll
// id, group or department, or card (columns of the people list model), or, over a people choice
// model, in its ID, name, payroll id or group id. Case and accents are ignored.
class PeopleProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit PeopleProxyModel(QObject *parent = nullptr);

    // Lower case, compatibility decomposition, no combining marks.
    static QString normalised(const QString &text);
    QString filterText() const { return m_filter; }

public Q_SLOTS:
    void setFilterText(const QString &text);
    // The source is a people choice model (its column numbers); set before the source.
    void setComboModel(bool hasCombo);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_filter;
    QList<int> m_columns;
};
