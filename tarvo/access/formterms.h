/*
 * Declares a widget that works on one current terminal, held in m_curId, and moves people and
 * interruption types between a free and a used table. Button and double-click slots exist for each
 * table, while two private helpers take the kind and the direction as arguments, so one pair of
 * functions can cover both sorts of list.
 */
#pragma once

#include <QColor>
#include <QItemSelection>
#include <QModelIndex>
#include <QWidget>

namespace Ui {
class FormTerms;
}
class ColorGroupsPeopleProxyModel;
class ComboModelGroups;
class FreeAndUsedIntersModel;
class GroupColorsModel;
class GroupColorsPeopleModel;
class PeopleFreeTerminalsFilterProxyModel;
class PeopleUsedTerminalsFilterProxyModel;
class QSortFilterProxyModel;
class QSqlQueryModel;
class QStandardItemModel;
class SyncFlagsModel;
class TermSyncRepository;

// The access terminals: details, subscribed categories, assigned people and interruption types.
// Every change is written at once and queued for the device.
class FormTerms : public QWidget
{
    Q_OBJECT
public:
    explicit FormTerms(QWidget *parent = nullptr);
    ~FormTerms() override;

    Ui::FormTerms *form() const { return ui; }
    // Starts at -1, so it is signed although the ids in the lists are uint. Test it before
    // converting: -1 as uint becomes 4294967295.
    int currentId() const { return m_curId; }

public Q_SLOTS:
    void setCurrentId(const QModelIndex &index);
    void refreshData();
    void refreshFreeAndUsedPeople();
    void refreshFreeAndUsedInters();
    // Both arguments hold only what changed, as QItemSelectionModel sends it; a slot that needs
    // the whole selection has to ask the selection model.
    void freePeopleSelChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void usedPeopleSelChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void freeIntersSelChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void usedIntersSelChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void saveFlags();
    void restrictGUI();

private Q_SLOTS:
    // setupUi connects these slots by name: on_, the object name, then the signal. Renaming a
    // widget in the form without its slot breaks the connection with no compile error.
    // groupFilterChanged does not follow the pattern and needs a connect of its own.
    void on_butAddPeople_clicked();
    void on_butDelPeople_clicked();
    void on_butAddInters_clicked();
    void on_butDelInters_clicked();
    void on_butAddAllPeople_clicked();
    void on_butDelAllPeople_clicked();
    void on_butAddAllInters_clicked();
    void on_butDelAllInters_clicked();
    void on_tableFreePeople_doubleClicked(const QModelIndex &index);
    void on_tableUsedPeople_doubleClicked(const QModelIndex &index);
    void on_tableFreeInters_doubleClicked(const QModelIndex &index);
    void on_tableUsedInters_doubleClicked(const QModelIndex &index);
    void on_butDelete_clicked();
    void on_butFullSync_clicked();
    void on_colorsList_clicked(const QModelIndex &index);
    void on_butColorsGrp_clicked();
    void groupFilterChanged(int row);

protected:
    void changeEvent(QEvent *e) override;

private:
    enum class Kind { People, Inters };
    void setTabsEnabled(quint16 flags);
    // Adds (`add`) or removes the selected ids one statement each; every failed one is reported.
    void changeSelected(Kind kind, bool add, const QList<uint> &ids, const QString &errorTitle);
    // Adds or removes every id of the list with one statement and one queue statement.
    void changeAll(Kind kind, bool add, const QList<uint> &ids, const QString &errorTitle);
    // The class keyword in the parameter declares QAbstractItemView on the spot, as there is no
    // forward declaration for it above.
    QList<uint> selectedIds(class QAbstractItemView *view, int column) const;
    static QList<uint> allIds(QSqlQueryModel *model, int column);
    bool editable() const;
    void loadColorGroups();
    void applyColors();

    Ui::FormTerms *ui;
    int m_curId = -1;
    quint16 m_curFlags = 0;
    // Unlike the two members above, these pointers have no default value, so the constructor must
    // set them before a slot reads one.
    QSqlQueryModel *m_termsModel;
    QSqlQueryModel *m_freePeopleModel;
    QSqlQueryModel *m_usedPeopleModel;
    QSortFilterProxyModel *m_freePeopleSort;
    QSortFilterProxyModel *m_usedPeopleSort;
    PeopleFreeTerminalsFilterProxyModel *m_freePeopleFilter;
    PeopleUsedTerminalsFilterProxyModel *m_usedPeopleFilter;
    FreeAndUsedIntersModel *m_freeIntersModel;
    FreeAndUsedIntersModel *m_usedIntersModel;
    QStandardItemModel *m_legendModel;
    SyncFlagsModel *m_syncFlagsModel;
    TermSyncRepository *m_termSync;
    QString m_colorGroups;
    QList<QColor> m_colors;
    GroupColorsPeopleModel *m_groupColorsPeopleModel;
    ColorGroupsPeopleProxyModel *m_colorGroupsProxy;
    GroupColorsModel *m_groupColorsModel;
    ComboModelGroups *m_groupsComboModel;
};
