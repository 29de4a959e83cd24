#pragma once

#include "groupsplan.h"
#include "personrecord.h"
#include "screenhost.h"

#include <QDate>
#include <QDialog>
#include <QHash>
#include <QMap>
#include <QPixmap>
#include <QSortFilterProxyModel>

namespace Ui {
class DialogClovek;
}
class ComboModelBranches;
class ComboModelGroups;
class DepartsModel;
class IPeopleRepository;
class QStandardItemModel;

// Terminal list filter: case-insensitive containment in the first column.
class TerminalsProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit TerminalsProxyModel(QObject *parent = nullptr) : QSortFilterProxyModel(parent) {}

public Q_SLOTS:
    void setFilterText(const QString &text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_filterText;
};

// Adds, shows and edits one person: data, assignments and the groups plan.
class DialogClovek : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool saved MEMBER saved)
    Q_PROPERTY(bool needRecalculate MEMBER needRecalculate)
public:
    DialogClovek(IPeopleRepository *repository, QWidget *parent = nullptr);
    ~DialogClovek() override;

    // The day the dialog takes as today (the clock's by default); before setPerson.
    void setToday(const QDate &today) { m_today = today; }
    void setPerson(uint uid, bool editable);
    void disableDelete();
    Ui::DialogClovek *form() const { return ui; }
    uint personUid() const { return m_uid; }
    bool isReadOnly() const { return m_readOnly; }
    // Columns that differ between the form's record and the stored row.
    QString changedColumns(const PersonRecord &stored) const;
    // What the password box shows for a stored password.
    static QString passwordPlaceholder();

    bool saved = false;
    bool needRecalculate = false;

Q_SIGNALS:
    void changeLastCalc(LastCalcModes mode, uint id);

private Q_SLOTS:
    void on_butUlozit_clicked();
    void on_butZrusit_clicked();
    void on_cbNeurcito_stateChanged(int state);
    void on_listTerminaly_clicked(const QModelIndex &index);
    void on_butNext_clicked();
    void on_butBack_clicked();
    void restrictGUI();
    void on_butZmazat_clicked();
    void setNeedRecalculate();
    void dateChanged();
    void showBeginNote();
    void on_butRegistrovat_clicked();
    void setGroupID(const QModelIndex &index);
    void on_butEnroll_clicked();
    void on_butDeparts_clicked();
    void on_butZrusitKartu_clicked();
    void on_listBranches_clicked(const QModelIndex &index);
    void on_butAddGP_clicked();
    void on_butDelGP_clicked();
    void on_gpRowChanged(const QModelIndex &index);
    void setCurrentGroup(uint gid);
    void on_tableGroupsPlan_doubleClicked(const QModelIndex &index);
    void on_butEditGP_clicked();
    void on_cbRegistryState_toggled(bool checked);
    void on_cbRegistryStateInfinite_toggled(bool checked);
    void on_comboBranch_activated(int index);
    void on_editMail_textEdited(const QString &text);

private:
    void applyEditable();
    void refreshTemsList();
    void refreshBranchesList();
    void refreshAttributes();
    void refreshAdminsList();
    void refreshDeparts();
    void refreshGroupsPlan();
    void planChanged();
    void updateAdminBox();
    void showPhoto();
    void formToRecord();
    bool canWrite() const;
    // The question before a change of group without the groups plan; false when not confirmed.
    bool confirmGroupChange(const QString &title);
    bool writeAssignments(QString *failed);
    bool saveAdminAssignments();
    // Whether the administrator has the person; `ok` false when the query failed.
    bool isAssignedAdmin(uint aid, bool *ok = nullptr) const;

    Ui::DialogClovek *ui;
    IPeopleRepository *m_repo;
    uint m_uid = 0;
    PersonRecord m_person;
    bool m_editable = false;
    bool m_readOnly = false;
    uint m_selectedGid = 0;
    uint m_loadedGid = 0, m_loadedBegin = 0, m_loadedEnd = 0, m_loadedRsBegin = 0, m_loadedRsEnd = 0;
    QString m_loadedRsText;
    QString m_loadedCard;
    bool m_groupsPlanEnabled = false;
    QDate m_today = QDate::currentDate();
    QMap<uint, bool> m_terminalStates;
    QMap<uint, bool> m_loadedBranchStates;
    QHash<uint, int> m_branchRows;
    QMap<uint, bool> m_loadedAttributeStates;
    QMap<uint, bool> m_loadedAdminStates;
    QMap<int, uint> m_departIds;
    QList<QPixmap> m_photos;
    QList<uint> m_photoIds;
    int m_photoIndex = -1;
    GroupsPlanRecord m_currentPlan;

    QStandardItemModel *m_terms;
    TerminalsProxyModel *m_termsProxy;
    QStandardItemModel *m_branches;
    QStandardItemModel *m_attributes;
    QStandardItemModel *m_admins;
    ComboModelGroups *m_groups;
    ComboModelBranches *m_branchNames;
    DepartsModel *m_departs;
    GroupsPlanModel *m_planModel = nullptr;
    GroupsPlanRepo *m_planRepo = nullptr;
};
