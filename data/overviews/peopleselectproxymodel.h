#pragma once

#include <QList>
#include <QSortFilterProxyModel>

// Rows of a people list (uid in column 2) that are selected, or with show-free those that are not.
class PeopleSelectProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit PeopleSelectProxyModel(QObject *parent = nullptr);
    void setShowFree(bool showFree);
    void setSelectedUids(const QList<quint32> &uids);
    void addUid(quint32 uid);
    void removeUid(quint32 uid);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QList<quint32> m_uids;
    bool m_showFree = false;
};
