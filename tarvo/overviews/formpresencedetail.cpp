/*
 * Shows people who are present or absent, narrowed by groups picked in a tree, and prints the
 * resulting list. The constructor prepares just the widgets; init() has to follow to create the
 * models, and the filter and print slots return early while these are null. Presence and inactive
 * filters change the source model and reload it through refreshView(). The group selection is
 * applied in the proxy without a reload. Printing takes its rows from the proxy, together with the
 * caption built from the selected groups.
 */
#include "formpresencedetail.h"
#include "ui_formpresencedetail.h"

#include "currentadmin.h"
#include "globalsettings.h"
#include "presentpeoplemodel.h"
#include "printpresence.h"
#include "processglobals.h"
#include "treegroupsmodel.h"

#include <QActionGroup>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>

FormPresenceDetail::FormPresenceDetail(QWidget *parent) : QDialog(parent), ui(new Ui::FormPresenceDetail)
{
    ui->setupUi(this);
    m_groupCaption = tr("- všetky -");
}

FormPresenceDetail::~FormPresenceDetail()
{
    delete ui;
}

void FormPresenceDetail::init()
{
    tgModel = new TreeGroupsModel(this);
    tgModel->setObjectName(QStringLiteral("tgModel"));
    ui->treeGroups->setModel(tgModel);
    tgModel->loadData();
    tgModel->refresh();
    // Column 2 carries the group id, which grpsSelectionChanged() reads although the column is
    // hidden. Column 0 is shown just when master groups exist.
    ui->treeGroups->setColumnHidden(2, true);
    if (tgModel->hasMasterGroups)
        ui->treeGroups->resizeColumnToContents(0);
    else
        ui->treeGroups->setColumnHidden(0, true);
    ui->treeGroups->expandAll();

    connect(ui->treeGroups->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FormPresenceDetail::grpsSelectionChanged);
    connect(ui->comboPresence, &QComboBox::activated, this, &FormPresenceDetail::comboPresenceIndexChanged);

    m_model = new PresentPeopleModel(this);
    m_model->debugLevel = quint8(qMin<quint16>(Tarvo::debugLevel(), 255));
    m_proxy = new PresentPeopleProxyModel(this);
    m_proxy->setSourceModel(m_model);
    ui->tablePresent->setModel(m_proxy);

    // The restriction to the current administrator and the groups plan setting are given before
    // the first refresh, so that the initial load already respects them.
    m_model->setRestrictedAid(curAdminId);
    m_model->setUseGroupsPlan(GlobalSettings::variableGet(QStringLiteral("groupsPlanEnabled"), false).toInt() != 0);
    m_model->refresh();

    ui->tablePresent->setColumnWidth(PresentPeopleModel::ColName, 240);
    for (int c = PresentPeopleModel::ColUid; c < m_model->columnCount(); ++c)
        ui->tablePresent->setColumnHidden(c, c != PresentPeopleModel::ColTime);

    auto *group = new QActionGroup(this);
    // Exclusive, so checking one output unchecks the others; on_tbutPrint_clicked() reads the
    // checked one as the target.
    group->setExclusive(true);
    auto *menu = new QMenu(this);
    for (QAction *a : {ui->actionPrintToPrinter, ui->actionPrintToPDF, ui->actionPrintToXLS}) {
        group->addAction(a);
        menu->addAction(a);
    }
    ui->actionPrintToPrinter->setChecked(true);
    ui->tbutPrint->setMenu(menu);
}

void FormPresenceDetail::refreshView()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_model->refresh();
    ui->tablePresent->resizeColumnToContents(PresentPeopleModel::ColName);
    ui->tablePresent->resizeColumnToContents(PresentPeopleModel::ColGroup);
    QApplication::restoreOverrideCursor();
    updateResetButton();
}

// The defaults are combo index 1, no group ids and inactive people hidden. A departure from any
// one of them enables the reset.
void FormPresenceDetail::updateResetButton()
{
    ui->butResetFilter->setEnabled(ui->comboPresence->currentIndex() != 1 || !m_groupIds.isEmpty()
                                   || ui->cbShowUnactive->isChecked());
}

void FormPresenceDetail::comboPresenceIndexChanged(int index)
{
    if (!m_model)
        return;
    m_model->setAbsent(index != 1);
    refreshView();
}

// The flag goes to both the model and the proxy, with opposite meaning. Changing one alone would
// leave the other working by the old setting.
void FormPresenceDetail::on_cbShowUnactive_clicked(bool checked)
{
    if (!m_model)
        return;
    m_model->setShowInactive(checked);
    m_proxy->activeOnly = !checked;
    refreshView();
}

// Sets model and proxy directly, as setChecked() and setCurrentIndex() do not trigger the
// clicked() and activated() slots. Clearing the tree selection comes last: if something was
// selected, its signal empties the group ids, refilters the proxy and disables the reset button.
void FormPresenceDetail::on_butResetFilter_clicked()
{
    if (!m_model)
        return;
    ui->cbShowUnactive->setChecked(false);
    m_model->setShowInactive(false);
    m_proxy->activeOnly = true;
    ui->comboPresence->setCurrentIndex(1);
    m_model->setAbsent(false);
    refreshView();
    ui->treeGroups->clearSelection();
}

void FormPresenceDetail::grpsSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    m_groupIds.clear();
    QStringList names;
    // One entry per selected row, in the selection model's order.
    QModelIndexList rows;
    // Holds one index per selected cell, so a row can occur several times; its column 0 sibling
    // serves as the key that keeps it single.
    const QModelIndexList indexes = ui->treeGroups->selectionModel()->selection().indexes();
    for (const QModelIndex &index : indexes) {
        const QModelIndex row = index.sibling(index.row(), 0);
        if (rows.contains(row))
            continue;
        rows << row;
        const uint gid = index.sibling(index.row(), 2).data(Qt::EditRole).toUInt();
        names << index.sibling(index.row(), 1).data(Qt::DisplayRole).toString();
        // A row with id 0 adds its name to the caption but no id to the filter.
        if (gid != 0)
            m_groupIds << QString::number(gid);
    }
    // Two names are joined in full, as "A; B"; five become "A; B; +3", the number being the names
    // left out.
    if (names.isEmpty())
        m_groupCaption = tr("- všetky -");
    else if (names.size() <= 2)
        m_groupCaption = names.join(QLatin1String("; "));
    else
        m_groupCaption = names.first() + QStringLiteral("; %1; +%2").arg(names.at(1)).arg(names.size() - 2);
    if (m_proxy) {
        m_proxy->groupIds = m_groupIds;
        m_proxy->invalidate();
    }
    updateResetButton();
}

void FormPresenceDetail::on_tbutPrint_clicked()
{
    if (!m_proxy)
        return;
    // Disabled before events are processed, so a further click cannot start a second print while
    // this one runs.
    ui->tbutPrint->setEnabled(false);
    QCoreApplication::processEvents();
    auto *print = new PrintPresence(m_proxy, m_presenceValue, this);
    print->setAbsent(ui->comboPresence->currentIndex() != 1);
    print->setGroupName(m_groupCaption);
    // With neither XLS nor PDF checked, both flags are false, which stands for the printer.
    print->run(ui->actionPrintToXLS->isChecked(), ui->actionPrintToPDF->isChecked());
    print->deleteLater();
    ui->tbutPrint->setEnabled(true);
}
