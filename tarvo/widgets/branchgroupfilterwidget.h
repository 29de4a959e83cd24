#pragma once

#include <QHash>
#include <QSet>
#include <QWidget>

class ComboModelBranches;
class ComboModelGroups;
class QComboBox;
class QLabel;
class QSpacerItem;

// Filter bar of a branch list and a group list, both led by "- všetky -" (id 0). Choosing a
// branch limits the groups to those of the branch's master group. The owner sets the stored ids,
// calls refresh() once and follows the change signals.
class BranchGroupFilterWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BranchGroupFilterWidget(bool showAll, QWidget *parent = nullptr);

    void setActiveBranch(uint bid);
    void setActiveGroup(uint gid);
    void setActiveMasterGroup(uint mgId);
    uint activeBranch() const { return m_branch; }
    uint activeGroup() const { return m_group; }
    uint activeMasterGroup() const { return m_masterGroup; }
    QString activeBranchText() const;
    QString activeGroupText() const;
    void resetFilter(bool emitSignals);

    ComboModelBranches *branchModel;
    ComboModelGroups *groupModel;
    QComboBox *comboBranch;
    QComboBox *comboGroup;
    QLabel *labelBranch;
    QLabel *labelGroup;

public slots:
    void refresh();
    void brIndexChanged(int idx);
    void grpIndexChanged(int idx);

signals:
    void activeBranchChanged(uint bid);
    void activeGroupChanged(uint gid);
    void activeMasterGroupChanged(uint mgId);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void refreshBranches();
    void refreshGroups();
    uint groupIdAt(int row) const;

    QHash<uint, int> bidRows;
    QHash<uint, int> gidRows;
    uint m_group = 0;
    uint m_branch = 0;
    uint m_masterGroup = 0;
    bool updating = false;
    QSpacerItem *m_spacer;
};
