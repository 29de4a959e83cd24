#pragma once

#include <QList>
#include <QSortFilterProxyModel>

// Text filter over a people list (columns of the people list model): a row passes when the
// filter occurs in its ID, name, group, card, department or payroll id. Case and accents are
// ignored.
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

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_filter;
    QList<int> m_columns;
};
