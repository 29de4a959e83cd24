#pragma once

#include <QItemSelection>
#include <QCloseEvent>
#include <QWidget>

class AdminsModel;
class ComboModelGroups;
class AdminsPeopleModel;
class BranchesAdminsModel;
class PeopleFreeAdminsFilterProxyModel;
class PeopleUsedAdminsFilterProxyModel;
class QSortFilterProxyModel;
class QSqlQueryModel;

namespace Ui {
class FormAdmini;
}
class BranchesRepository;

// The administrators screen: accounts, their rights, and the people and branches assigned
// to each. Only the built-in account and the main administrator change anything.
class FormAdmini : public QWidget
{
    Q_OBJECT
public:
    explicit FormAdmini(QWidget *parent = nullptr);
    ~FormAdmini() override;

    bool bulkSetRequest(bool request);
    int chosenAid() const { return m_aid; }

    Ui::FormAdmini *ui;
    AdminsModel *adminsModel;
    QSortFilterProxyModel *adminsProxy;
    QSqlQueryModel *freePeopleModel;
    AdminsPeopleModel *usedPeopleModel;
    ComboModelGroups *groupsModel;
    BranchesAdminsModel *freeBranchesModel;
    BranchesAdminsModel *usedBranchesModel;
    // Writes the branch assignments and carries them on to the administrators' people.
    BranchesRepository *branchesRepository = nullptr;
    QSortFilterProxyModel *freePeopleSort;
    QSortFilterProxyModel *usedPeopleSort;
    PeopleFreeAdminsFilterProxyModel *freePeopleFilter;
    PeopleUsedAdminsFilterProxyModel *usedPeopleFilter;

public Q_SLOTS:
    void setCurrentAid(const QModelIndex &index);
    void on_butPridat_clicked();
    void on_butUpravit_clicked();
    void on_tableAdmins_doubleClicked(const QModelIndex &index);
    void restrictGUI();
    void refreshActiveTab(int index);
    void refreshActiveTab() { refreshActiveTab(-1); }
    void on_tabWidget_tabBarClicked(int index);
    void setFilterDeleted();
    void refreshData();

    void refreshFreeAndUsedPeople();
    void refreshFreeAndUsedBranches();
    void setCurFreeUid(const QModelIndex &index);
    void setCurUsedUid(const QModelIndex &index);
    void setCurFreeBid(const QModelIndex &index);
    void setCurUsedBid(const QModelIndex &index);
    void on_butAddAllPeople_clicked();
    void on_butAddPeople_clicked();
    void on_butDelPeople_clicked();
    void on_butDelAllPeople_clicked();
    void on_tableFreePeople_doubleClicked(const QModelIndex &index);
    void on_tableUsedPeople_doubleClicked(const QModelIndex &index);
    void on_comboGroup_activated(int index);
    void on_butAddAllBranches_clicked();
    void on_butAddBranch_clicked();
    void on_butDelBranch_clicked();
    void on_butDelAllBranches_clicked();
    void on_tableFreeBranches_doubleClicked(const QModelIndex &index);
    void on_tableUsedBranches_doubleClicked(const QModelIndex &index);
    void on_cbAllRequests_clicked(bool checked);
    void checkedRequestCountChanged(int num);
    void freePeopleSelChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void usedPeopleSelChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void freeBranchesSelChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void usedBranchesSelChanged(const QItemSelection &selected, const QItemSelection &deselected);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Assignments may change: full rights by id and the writable state.
    bool mayAssign() const;
    bool mainAdminId() const;
    void applyRequestRule();
    bool assignPeople(const QList<uint> &uids, bool add, const QString &failTitle);
    void runBranches(const QList<uint> &bids, bool add);
    QList<uint> selectedIds(class QTableView *view, int column) const;

    int m_aid = 0;
    int m_curFreeUid = 0;
    int m_curUsedUid = 0;
    int m_gid = 0;
    quint16 m_curFreeBid = 0;
    quint16 m_curUsedBid = 0;
    bool m_groupsPlan = false;
    int m_requestCount = 0;
};
