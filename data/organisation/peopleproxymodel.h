#pragma once

#include <QList>
#include <QSortFilterProxyModel>

// Text filter over a people list: a row passes when the filter occurs in its ID, name, payroll
// id, department, group or card (columns of the people list model), or, over a people choice
// model, in its ID, name, payroll id or group id. Case is ignored; names, payroll ids and groups
// are compared in compatibility decomposition, so an accented filter finds accented names.
class PeopleProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit PeopleProxyModel(QObject *parent = nullptr);

    // Lower case in compatibility decomposition (NFKD).
    static QString normalised(const QString &text);
    QString filterText() const { return m_filter; }

public Q_SLOTS:
    void setFilterText(const QString &text);
    // The source is a people choice model (its column numbers); set before the source.
    void setComboModel(bool hasCombo);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    struct Column
    {
        int column;
        bool decomposed; // lower case and NFKD; else lower case only
    };
    QString m_filter;
    QList<Column> m_columns;
};
