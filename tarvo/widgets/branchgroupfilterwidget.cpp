/*
 * Two linked combo boxes filter by branch and by group, and signals report the chosen ids to the
 * rest of the program. Each branch row carries a master group id, which decides what the group
 * list is loaded with, so branches are handled before groups. The setters only store ids;
 * refresh() reloads both lists and moves the combos to the stored choice. User changes arrive
 * through the two index slots, which compare with the stored ids before emitting. The updating
 * flag, shared by all these paths, silences those slots while the code itself moves the combos.
 */
#include "branchgroupfilterwidget.h"

#include "combomodelbranches.h"
#include "combomodelgroups.h"
#include "processglobals.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSqlRecord>
#include <QtDebug>

namespace {

// The buddy has to exist already, so the constructor creates each combo before its label. The
// parent owns the label.
QLabel *iconLabel(const QString &tip, const QString &picture, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setMinimumSize(20, 20);
    label->setMaximumSize(20, 20);
    label->setToolTip(tip);
    label->setPixmap(QPixmap(picture));
    label->setAlignment(Qt::AlignCenter);
    label->setBuddy(buddy);
    return label;
}

} // namespace

BranchGroupFilterWidget::BranchGroupFilterWidget(bool showAll, QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    branchModel = new ComboModelBranches(this);
    branchModel->showEmpty = showAll;
    comboBranch = new QComboBox(this);
    comboBranch->setModel(branchModel);
    comboBranch->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    comboBranch->setMinimumWidth(150);
    comboBranch->setMaximumWidth(300);
    labelBranch = iconLabel(QString(), QStringLiteral(":/images/ficon-branch.png"), comboBranch, this);

    groupModel = new ComboModelGroups(this);
    groupModel->setShowAll(showAll);
    comboGroup = new QComboBox(this);
    comboGroup->setModel(groupModel);
    comboGroup->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    comboGroup->setMinimumWidth(150);
    comboGroup->setMaximumWidth(300);
    labelGroup = iconLabel(QString(), QStringLiteral(":/images/ficon-group.png"), comboGroup, this);
    // Needs both models, combos and labels, so it can't run any earlier in the constructor.
    retranslate();

    m_spacer = new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->setSpacing(10);
    auto *branchPair = new QHBoxLayout;
    branchPair->setSpacing(4);
    branchPair->addWidget(labelBranch);
    branchPair->addWidget(comboBranch, 1);
    auto *groupPair = new QHBoxLayout;
    groupPair->setSpacing(4);
    groupPair->addWidget(labelGroup);
    groupPair->addWidget(comboGroup, 1);
    layout->addLayout(branchPair);
    // The layout takes ownership of the spacer.
    layout->addItem(m_spacer);
    layout->addLayout(groupPair);

    // Connected last, so filling the combos during construction doesn't reach the slots.
    connect(comboBranch, &QComboBox::currentIndexChanged, this, &BranchGroupFilterWidget::brIndexChanged);
    connect(comboGroup, &QComboBox::currentIndexChanged, this, &BranchGroupFilterWidget::grpIndexChanged);
}

void BranchGroupFilterWidget::retranslate()
{
    branchModel->setEmptyText(tr("- všetky -"));
    groupModel->setAllText(tr("- všetky -"));
    comboBranch->setToolTip(tr("Filter strediska"));
    labelBranch->setToolTip(tr("Stredisko"));
    comboGroup->setToolTip(tr("Filter skupiny"));
    labelGroup->setToolTip(tr("Skupina"));
}

void BranchGroupFilterWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The "- všetky -" rows come with the lists: a loaded list is read again, keeping the
        // choice and sending no change.
        if (branchModel->rowCount() > 0 || groupModel->rowCount() > 0) {
            // The blocker stops this widget's own signals, such as activeMasterGroupChanged from
            // refreshBranches(). It doesn't stop the combos' signals; the updating flag makes
            // their slots return early.
            const QSignalBlocker block(this);
            // The earlier value is put back instead of false, so an update already in progress
            // stays silenced.
            const bool wasUpdating = updating;
            updating = true;
            refreshBranches();
            refreshGroups();
            updating = wasUpdating;
        }
    }
    QWidget::changeEvent(event);
}

// Stores the id only: the combo keeps its row until the next refresh(), and no signal is sent.
void BranchGroupFilterWidget::setActiveBranch(uint bid)
{
    if (Tarvo::debugLevel() > 0)
        qDebug("BranchGroupFilterWidget::setActiveBranch(%u)", bid);
    m_branch = bid;
}

void BranchGroupFilterWidget::setActiveGroup(uint gid)
{
    if (Tarvo::debugLevel() > 0)
        qDebug("BranchGroupFilterWidget::setActiveGroup(%u)", gid);
    m_group = gid;
}

// Lasts only until branches are reloaded, because refreshBranches() takes the master group from
// the selected row. With 5 set here and a selected row whose mgid is 3, refresh() ends with 3 and
// emits activeMasterGroupChanged(3).
void BranchGroupFilterWidget::setActiveMasterGroup(uint mgId)
{
    if (Tarvo::debugLevel() > 0)
        qDebug("BranchGroupFilterWidget::setActiveMasterGroup(%u)", mgId);
    m_masterGroup = mgId;
}

QString BranchGroupFilterWidget::activeBranchText() const
{
    return comboBranch->currentText();
}

QString BranchGroupFilterWidget::activeGroupText() const
{
    return comboGroup->currentText();
}

void BranchGroupFilterWidget::refresh()
{
    if (Tarvo::debugLevel() > 0)
        qDebug("BranchGroupFilterWidget::refresh()");
    updating = true;
    // Must precede refreshGroups(), which loads its list by the m_masterGroup set here.
    refreshBranches();
    refreshGroups();
    updating = false;
}

void BranchGroupFilterWidget::refreshBranches()
{
    if (Tarvo::debugLevel() > 0)
        qDebug("BranchGroupFilterWidget::refreshBranches()");
    branchModel->refresh();
    bidRows.clear();
    for (int r = 0; r < branchModel->rowCount(); ++r)
        bidRows.insert(branchModel->record(r).value(QStringLiteral("bid")).toUInt(), r);
    // A stored id missing from the list falls back to row 0; zero means no stored branch and goes
    // there directly.
    const int row = m_branch != 0 ? bidRows.value(m_branch, 0) : 0;
    comboBranch->setCurrentIndex(row);
    if (comboBranch->currentIndex() < 0)
        comboBranch->setCurrentIndex(0);
    const QSqlRecord rec = branchModel->record(comboBranch->currentIndex());
    const uint bid = rec.value(QStringLiteral("bid")).toUInt();
    // After a fallback the stored id follows the row shown, without activeBranchChanged. A stored
    // zero is left as it is.
    if (bid != m_branch && m_branch != 0)
        m_branch = bid;
    const uint mgid = rec.value(QStringLiteral("mgid")).toUInt();
    // This signal goes out even while updating is set, unless the caller has blocked the widget's
    // signals.
    if (mgid != m_masterGroup) {
        m_masterGroup = mgid;
        emit activeMasterGroupChanged(mgid);
    }
    // With a single row there is nothing to choose, so the combo and its icon are hidden.
    const bool any = branchModel->rowCount() > 1;
    comboBranch->setVisible(any);
    labelBranch->setVisible(any);
    if (!any)
        resize(sizeHint());
}

void BranchGroupFilterWidget::refreshGroups()
{
    if (Tarvo::debugLevel() > 0)
        qDebug("BranchGroupFilterWidget::refreshGroups()");
    groupModel->setMasterGroup(m_masterGroup, false);
    groupModel->refresh();
    gidRows.clear();
    for (int r = 0; r < groupModel->rowCount(); ++r)
        gidRows.insert(groupIdAt(r), r);
    const int row = m_group != 0 ? gidRows.value(m_group, 0) : 0;
    comboGroup->setCurrentIndex(row);
    if (comboGroup->currentIndex() < 0)
        comboGroup->setCurrentIndex(0);
    // A stored group that is no longer listed follows the shown "- všetky -" row, as the branch does.
    const uint shown = groupIdAt(comboGroup->currentIndex());
    // Only corrected here while updating, when grpIndexChanged() returns early. Otherwise that
    // slot stores the new id and emits activeGroupChanged, which a silent change here would
    // suppress.
    if (shown != m_group && m_group != 0 && updating)
        m_group = shown;
}

uint BranchGroupFilterWidget::groupIdAt(int row) const
{
    return groupModel->gidAt(row);
}

void BranchGroupFilterWidget::brIndexChanged(int idx)
{
    if (updating)
        return;
    if (Tarvo::debugLevel() > 0)
        qDebug("BranchGroupFilterWidget::brIndexChanged(%i)", idx);
    // An index outside the list, such as -1 for no selection, counts as branch 0 and master group
    // 0.
    const bool valid = idx >= 0 && idx < branchModel->rowCount();
    const QSqlRecord rec = valid ? branchModel->record(idx) : QSqlRecord();
    const uint bid = valid ? rec.value(QStringLiteral("bid")).toUInt() : 0;
    const uint mgid = valid ? rec.value(QStringLiteral("mgid")).toUInt() : 0;
    if (bid != m_branch) {
        m_branch = bid;
        emit activeBranchChanged(bid);
    }
    // Branches sharing a master group share the group list, so no reload is needed. Moving from
    // bid 4, mgid 2 to bid 5, mgid 2 emits only activeBranchChanged(5).
    if (mgid == m_masterGroup)
        return;
    // Stored before the reload, which reads it; listeners are told once the group list already
    // matches.
    m_masterGroup = mgid;
    refreshGroups();
    emit activeMasterGroupChanged(mgid);
}

void BranchGroupFilterWidget::grpIndexChanged(int idx)
{
    if (updating)
        return;
    if (Tarvo::debugLevel() > 0)
        qDebug("BranchGroupFilterWidget::grpIndexChanged(%i)", idx);
    const uint gid = groupIdAt(idx);
    if (gid != m_group) {
        m_group = gid;
        emit activeGroupChanged(gid);
    }
}

void BranchGroupFilterWidget::resetFilter(bool emitSignals)
{
    // The ids are cleared first because refreshGroups() reads the group and master group.
    m_group = 0;
    m_branch = 0;
    m_masterGroup = 0;
    updating = true;
    comboBranch->setCurrentIndex(0);
    refreshGroups(); // the groups of every master group again
    comboGroup->setCurrentIndex(0);
    updating = false;
    // The slots were silenced above, so the zeros are announced here, even for ids that were zero
    // already.
    if (emitSignals) {
        emit activeBranchChanged(0);
        emit activeMasterGroupChanged(0);
        emit activeGroupChanged(0);
    }
}
