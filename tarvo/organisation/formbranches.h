/*
 * Declares a widget that keeps one current branch and four pairs of free and used models: people,
 * terminals, administrators and sections. Each kind has the same slots: a refresh, two selection
 * handlers, four buttons and two double clicks. The private add and delete methods below them take
 * ids as text.
 */
#pragma once

#include "branchrecord.h"

#include <QModelIndex>
#include <QWidget>

#include <functional>

namespace Ui {
// The generated form class is only forward declared, so code that reaches its widgets has to
// include the generated header itself.
class FormBranches;
}
class BraPeModel;
class BraTermModel;
class BrAdmModel;
class BranchesRepository;
class MasterGroupsModel;
class PeopleFreeBranchesFilterProxyModel;
class PeopleUsedBranchesFilterProxyModel;
class QAbstractItemView;
class QSqlQueryModel;
class QToolButton;
class SecBranchModel;
class SectionsAttributesModel;
class TabCaptions;

// The branches screen: the branch list, its details and the people, terminals, administrators
// and sections assigned to the current branch.
class FormBranches : public QWidget
{
    Q_OBJECT
public:
    explicit FormBranches(QWidget *parent = nullptr);
    ~FormBranches() override;

    // The method is const, yet the caller gets a form it can change: constness covers the pointer
    // and not what it points to.
    Ui::FormBranches *form() const { return ui; }
    // Returned by value, so a caller that keeps the record does not see a later change of the
    // current branch.
    BranchRecord selectedBranch() const { return m_selected; }
    BranchesRepository *repository() const { return m_repo; }

    static QString workingHourLabelText(const QVariant &value);

private slots:
    // Slots named on_object_signal follow the pattern that setupUi() connects by name at run time.
    // Renaming a widget in the form or a slot here still compiles but loses the connection.
    void on_butAdd_clicked();
    void on_butEdit_clicked();
    void refreshData();
    void branchRowChanged(const QModelIndex &index);
    void on_listBranches_doubleClicked(const QModelIndex &index);
    void refreshPeople();
    void freePeopleSelectionChanged();
    void usedPeopleSelectionChanged();
    void on_butAddAllPeople_clicked();
    void on_butAddPeople_clicked();
    void on_butDelPeople_clicked();
    void on_butDelAllPeople_clicked();
    void on_tableFreePeople_doubleClicked(const QModelIndex &index);
    void on_tableUsedPeople_doubleClicked(const QModelIndex &index);
    void refreshTerms();
    void freeTermsSelectionChanged();
    void usedTermsSelectionChanged();
    void on_butAddAllTerms_clicked();
    void on_butAddTerm_clicked();
    void on_butDelTerm_clicked();
    void on_butDelAllTerm_clicked();
    void on_tableFreeTerms_doubleClicked(const QModelIndex &index);
    void on_tableUsedTerms_doubleClicked(const QModelIndex &index);
    void refreshAdmins();
    void freeAdminsSelectionChanged();
    void usedAdminsSelectionChanged();
    void on_butAddAllAdmins_clicked();
    void on_butAddAdmin_clicked();
    void on_butDelAdmin_clicked();
    void on_butDelAllAdmins_clicked();
    void on_tableFreeAdmins_doubleClicked(const QModelIndex &index);
    void on_tableUsedAdmins_doubleClicked(const QModelIndex &index);
    // The next three slots have no underscore after "on", so they do not match the by-name pattern
    // and need an explicit connect().
    void onDeletedPeopleFromBranch(ushort bid, QString uids);
    void onDeletedBranchFromTerms(ushort bid, QString tids);
    void onDeletedAdminsFromBranch(ushort bid, QString aids);
    void refreshSections();
    void freeSectionsSelectionChanged();
    void usedSectionsSelectionChanged();
    void on_butSections_clicked();
    void on_butAttributes_clicked();
    void on_butAddAllSections_clicked();
    void on_butAddSection_clicked();
    void on_butDelSection_clicked();
    void on_butDelAllSections_clicked();
    void on_tableFreeSections_doubleClicked(const QModelIndex &index);
    void on_tableUsedSections_doubleClicked(const QModelIndex &index);
    void on_butDelete_clicked();

private:
    // The add and delete methods take the same text type that selectedIds() and allIds() return,
    // so one method can serve a selection as well as a whole list.
    void addPeople(const QString &ids);
    void delPeople(const QString &ids);
    void addTerms(const QString &ids);
    void delTerms(const QString &ids);
    void addAdmins(const QString &ids);
    void delAdmins(const QString &ids);
    void addSections(const QString &ids);
    void delSections(const QString &ids);

    QString selectedIds(QAbstractItemView *view, int column) const;
    QString allIds(QSqlQueryModel *model, int column) const;
    void selectionChanged(QAbstractItemView *view, QToolButton *button, bool allowed);
    bool mayEdit() const;
    bool mayChangeAdmins() const;
    bool askPropagation(const QString &question) const;
    void reportChange(bool ok, const QString &failure);
    // The removal arrives as a callable and not as a finished result, so this method decides when
    // it runs relative to the propagation answer.
    bool removeWithAnswer(bool propagate, const std::function<bool()> &removal);
    void reportRemoval(bool ok, const QString &failure);

    // The pointers from here down have no initial value of their own, so the constructor must set
    // each one before anything reads it.
    Ui::FormBranches *ui;
    BranchesRepository *m_repo;
    QSqlQueryModel *m_branches;
    BraPeModel *m_freePeople;
    BraPeModel *m_usedPeople;
    PeopleFreeBranchesFilterProxyModel *m_freePeopleFilter;
    PeopleUsedBranchesFilterProxyModel *m_usedPeopleFilter;
    BraTermModel *m_freeTerms;
    BraTermModel *m_usedTerms;
    BrAdmModel *m_freeAdmins;
    BrAdmModel *m_usedAdmins;
    SecBranchModel *m_freeSections;
    SecBranchModel *m_usedSections;
    SectionsAttributesModel *m_secAttr;
    MasterGroupsModel *m_masterGroups;
    TabCaptions *m_tabCaptions;
    BranchRecord m_selected;
    // No Qt model has a row -1, so this start value cannot be mistaken for the first row, which is
    // 0.
    int m_row = -1;
    // The answer to the propagation question, asked before the removal it belongs to.
    bool m_propagateRemoval = false;
    // What a failed carry-on of the removal has to say, shown once the removal has ended.
    QString m_propagationFailure;
};
