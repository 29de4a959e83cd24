#pragma once

#include "screenhost.h"

#include <QItemSelection>
#include <QModelIndex>
#include <QVector>
#include <QWidget>

namespace Ui {
class FormSkupiny;
}
class PeopleFreeGroupsFilterProxyModel;
class PeopleUsedGroupsFilterProxyModel;
class QSqlQueryModel;
class QStandardItemModel;
class ShiftsGroupsWidget;
class TreeGroupsModel;

// The groups screen: the group tree, a read-only summary of the selected group's rules and
// the people moved into and out of it.
class FormGroups : public QWidget
{
    Q_OBJECT
public:
    explicit FormGroups(QWidget *parent = nullptr);
    ~FormGroups() override;

    Ui::FormSkupiny *form() const { return ui; }
    int currentGroupId() const { return curGid; }
    static QString annulModeText(int value);
    // The tree's double click. Not a slot: the form has no widget "listGroups", so connect-by-name
    // would warn at every opening of the screen that it found no signal for it.
    void on_listGroups_doubleClicked(const QModelIndex &index);

signals:
    void changeLastCalc(LastCalcModes mode, uint id);

public slots:
    void init();
    void on_butPridat_clicked();
    void on_butUpravit_clicked();
    void setCurrentId(const QModelIndex &index);
    void refreshFreeAndUsedPeople();
    void setCurFreePid(const QModelIndex &index);
    void setCurUsedPid(const QModelIndex &index);
    void on_butAdd_clicked();
    void on_butDel_clicked();
    void restrictGUI();
    void on_tableFree_doubleClicked(const QModelIndex &index);
    void on_tableUsed_doubleClicked(const QModelIndex &index);
    void on_butClone_clicked();
    void refreshData();
    void freePeopleSelChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void usedPeopleSelChanged(const QItemSelection &selected, const QItemSelection &deselected);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fixIdColumnPosition();
    void setPeopleHeaders();
    void openDialog(const QString &state, const QString &title, int gid, bool clone);
    bool mayMovePeople() const;

    Ui::FormSkupiny *ui;
    int curGid = -1;
    int curFreePid = 0;
    int curUsedPid = 0;
    QVector<int> addUids;
    QVector<int> delUids;
    QSqlQueryModel *freePeopleModel = nullptr;
    QSqlQueryModel *usedPeopleModel = nullptr;
    ShiftsGroupsWidget *shiftsWidget = nullptr;
    QStandardItemModel *daysModel = nullptr;
    TreeGroupsModel *tgModel = nullptr;
    bool regionsEnabled = false;
    PeopleFreeGroupsFilterProxyModel *freePeopleProxy = nullptr;
    PeopleUsedGroupsFilterProxyModel *usedPeopleProxy = nullptr;
};
