/*
 * Provides a text filter for lists of people and variants that differ only in the source columns
 * they search. The base class does all the matching; a variant just passes its column list to the
 * constructor.
 */
#pragma once

#include <QList>
#include <QSortFilterProxyModel>

// A people list filtered by a text typed into its search field: a row passes when the
// lower-cased, compatibility-decomposed text occurs in one of the searched columns.
class PeopleTextFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    // Column numbers are zero-based and refer to the source model, not to the proxy.
    PeopleTextFilterProxyModel(const QList<int> &searchedColumns, QObject *parent);
    // Returns the prepared text, lower-cased and decomposed, not the text as typed.
    QString filterText() const { return m_filter; }
    QList<int> searchedColumns() const { return m_columns; }

public Q_SLOTS:
    void setFilterText(const QString &text);

protected:
    // An empty filter accepts every row; otherwise one matching column is enough.
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QList<int> m_columns;
    QString m_filter;
};


// Column 2 is not searched. The numbers depend on the column order of the source model's query, so
// both must change together.
class PeopleFreeAdminsFilterProxyModel : public PeopleTextFilterProxyModel
{
    Q_OBJECT
public:
    explicit PeopleFreeAdminsFilterProxyModel(QObject *parent = nullptr) : PeopleTextFilterProxyModel({0, 1, 3, 4}, parent) {}
};
// Searches column 5 where the free list searches column 4.
class PeopleUsedAdminsFilterProxyModel : public PeopleTextFilterProxyModel
{
    Q_OBJECT
public:
    explicit PeopleUsedAdminsFilterProxyModel(QObject *parent = nullptr) : PeopleTextFilterProxyModel({0, 1, 3, 5}, parent) {}
};
class PeopleFreeGroupsFilterProxyModel : public PeopleTextFilterProxyModel
{
    Q_OBJECT
public:
    explicit PeopleFreeGroupsFilterProxyModel(QObject *parent = nullptr) : PeopleTextFilterProxyModel({0, 1, 3, 4}, parent) {}
};
// Searches one column fewer than the free list, leaving out column 4.
class PeopleUsedGroupsFilterProxyModel : public PeopleTextFilterProxyModel
{
    Q_OBJECT
public:
    explicit PeopleUsedGroupsFilterProxyModel(QObject *parent = nullptr) : PeopleTextFilterProxyModel({0, 1, 3}, parent) {}
};
class PeopleFreeBranchesFilterProxyModel : public PeopleTextFilterProxyModel
{
    Q_OBJECT
public:
    explicit PeopleFreeBranchesFilterProxyModel(QObject *parent = nullptr) : PeopleTextFilterProxyModel({0, 1, 3}, parent) {}
};
class PeopleUsedBranchesFilterProxyModel : public PeopleTextFilterProxyModel
{
    Q_OBJECT
public:
    explicit PeopleUsedBranchesFilterProxyModel(QObject *parent = nullptr) : PeopleTextFilterProxyModel({0, 1, 3}, parent) {}
};
class PeopleFreeTerminalsFilterProxyModel : public PeopleTextFilterProxyModel
{
    Q_OBJECT
public:
    explicit PeopleFreeTerminalsFilterProxyModel(QObject *parent = nullptr) : PeopleTextFilterProxyModel({0, 1, 3}, parent) {}
};
// Searches the same columns as its free counterpart, as the branches pair does.
class PeopleUsedTerminalsFilterProxyModel : public PeopleTextFilterProxyModel
{
    Q_OBJECT
public:
    explicit PeopleUsedTerminalsFilterProxyModel(QObject *parent = nullptr) : PeopleTextFilterProxyModel({0, 1, 3}, parent) {}
};
