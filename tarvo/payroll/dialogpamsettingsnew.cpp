/*
 * Edits one payroll export record of a plugin on a private copy, `mPamRecord`. The constructor
 * takes the copy, prepares the people lists and lets init() fill the tabs from the record's data
 * and the plugin's options. Edits of codes and people go into members at once, while the remaining
 * fields are collected when the user saves. The record is not stored here: the dialog closes with
 * accept() or with ResultDelete, and the caller acts on that result. The people lists are rebuilt
 * from the assigned uids and the current group, department and branch ids after each change.
 */
#include "dialogpamsettingsnew.h"
#include "ui_dialogpamsettingsnew.h"

#include "branchgroupfilterwidget.h"
#include "currentadmin.h"
#include "departs.h"
#include "globalsettings.h"
#include "pamexportinterface.h"
#include "pamfilterbar.h"
#include "pamtargets.h"
#include "peoplesqlmodel.h"
#include "processglobals.h"
#include "programstate.h"
#include "uiservices.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QSqlError>
#include <QSqlQuery>
#include <QStyle>
#include <QtDebug>

namespace {

// Override cursors form a stack, so nesting is fine: on_butAdd_clicked() holds one while the
// refresh it calls pushes and pops another, and the wait cursor stays until the outer one ends.
// The destructor also restores it on early returns.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// {3, 7, 12} becomes "3,7,12", digits and commas only, so it can go into an SQL IN list without
// quoting. An empty vector gives an empty string, which callers must handle because "IN()" is not
// valid in standard SQL.
QString joinUids(const QVector<uint> &uids)
{
    QStringList list;
    for (uint uid : uids)
        list << QString::number(uid);
    return list.join(QLatin1Char(','));
}

} // namespace

// The order matters: setupPeople() creates the models that init() uses through initPeople(), and
// init() sets the delete button again with its own check of the admin's rights. With an unusable
// plugin the constructor stops after the bare form, so later handlers must cope with missing
// models.
DialogPamSettingsNew::DialogPamSettingsNew(const PamPluginInfo &pluginInfo, QWidget *parent, const PamSettings &settings)
    : QDialog(parent), ui(new Ui::DialogPamSettingsNew)
{
    ui->setupUi(this);
    ui->tabWidget->setCurrentIndex(0);
    ui->textEditNote->setToolTip(tr("Toto pole vám slúži na") + QChar(0x00A0) + QLatin1Char(' ')
                                 + tr("zapísanie poznámok o nastaveniach, napríklad dôvod zmeny kódu a podobne."));
    plugin = pluginInfo;
    if (!plugin.isUsable())
        return;

    // Keeps the id as passed in, even for a clone. Cloning record 7 gives `curSettingsId` 7 but
    // `mPamRecord.id` 0: titles and the delete button treat it as new, while the tables still show
    // the codes copied from record 7 instead of the plugin's defaults.
    curSettingsId = settings.id;
    mPamRecord = settings;
    if (mPamRecord.clone)
        mPamRecord.id = 0;
    if (mPamRecord.id != 0) {
        setProperty("editState", QStringLiteral("edit"));
        setWindowTitle(tr("Upraviť nastavenia exportu do PaM"));
    } else {
        setProperty("editState", QStringLiteral("add"));
        setWindowTitle(tr("Pridať nastavenia exportu do PaM"));
        // Set just for a new record or a clone; an existing record keeps the type it was stored
        // with.
        mPamRecord.type = plugin.iface->getType();
    }
    ui->label_26->hide();
    ui->comboGroups->hide();
    ui->butUlozit->setEnabled(true);
    pamItemsNames = PamTargets::itemNames(PamTargets::BaseList);
    setupPeople();
    restrictGUI();
    init();
}

// The form is a plain object and needs this delete; the people models are children of the dialog
// and are destroyed by Qt.
DialogPamSettingsNew::~DialogPamSettingsNew()
{
    delete ui;
}

// Status 0 and 1 count as restricted, 2 and above do not. It is evaluated at each call, so nothing
// has to be kept in step when the admin's status changes.
bool DialogPamSettingsNew::restricted() const
{
    return curAdmin.status < 2;
}

// A restricted admin can still open and read the settings. Saving, deleting, resetting and moving
// people are blocked at the widgets, so the slots behind them do not check again.
void DialogPamSettingsNew::restrictGUI()
{
    if (!restricted())
        return;
    ui->butUlozit->hide();
    ui->cbActive->setEnabled(false);
    ui->butDelete->setEnabled(false);
    ui->butFactoryReset->setEnabled(false);
    ui->tableFree->setEnabled(false);
    ui->tableUsed->setEnabled(false);
}

// Meant to run once per dialog, because it extends the current window title; a second call would
// append the type and version again.
void DialogPamSettingsNew::init()
{
    if (mPamRecord.id != 0)
        setWindowTitle(QStringLiteral("%1 - [%2] %3 (ver. %4)")
                           .arg(windowTitle()).arg(mPamRecord.id).arg(plugin.iface->getType(), plugin.iface->getVersion()));
    else
        setWindowTitle(QStringLiteral("%1 - %2 (ver. %3)")
                           .arg(windowTitle(), plugin.iface->getType(), plugin.iface->getVersion()));

    const QVariantHash &data = mPamRecord.data;
    // New settings start with all people. For stored settings a missing "allPeople" key reads as
    // false, so the selection lists are shown.
    setAllPeople(curSettingsId != 0 ? data.value(QStringLiteral("allPeople")).toBool() : true, true);
    ui->butDelete->setEnabled(mPamRecord.id != 0 && !restricted());

    const QVariantHash options = plugin.iface->getOptionsData();
    const bool withInters = options.value(QStringLiteral("withInters"), true).toBool();
    const bool withItems = options.value(QStringLiteral("withItems"), true).toBool();
    if (withItems) {
        const QStringList names = options.value(QStringLiteral("items")).toStringList();
        if (!names.isEmpty())
            pamItemsNames = names;
        // Pads the stored codes to the number of names, since initTableItems() reads them with
        // at(). With 10 stored codes and 12 names, two empty codes are added; surplus codes beyond
        // the names are kept.
        pamItemsCodes = data.value(QStringLiteral("items")).toStringList();
        while (pamItemsCodes.size() < pamItemsNames.size())
            pamItemsCodes << QString();
        initTableItems(options.value(QStringLiteral("itemsDefaults")).toStringList());
    }
    if (withInters) {
        pamIntersCodes = data.value(QStringLiteral("inters")).toHash();
        initTableInters(options.value(QStringLiteral("intersDefaults")).toHash());
    }
    ui->tableConvertInters->setVisible(withInters);
    ui->tableConvertItems->setVisible(withItems);
    ui->tablePanel->setVisible(withInters || withItems);

    PamOptionsWidget *widget = plugin.iface->getOptionsWidget();
    if (widget) {
        widget->setOptions(data.value(QStringLiteral("optWidget")).toHash());
        placeOptionsWidget(widget);
    } else {
        ui->tabPluginOpt->setEnabled(false);
    }

    // A new record is offered as active whatever its own flag says, and so is a clone, since its
    // id is 0 here.
    ui->cbActive->setChecked(mPamRecord.id == 0 || mPamRecord.active);
    ui->editExportName->setText(mPamRecord.name);
    ui->editExpPath->setText(data.value(QStringLiteral("exportPath")).toString());
    ui->textEditNote->setPlainText(data.value(QStringLiteral("userNote")).toString());

    // Has to come after setAllPeople() above: initPeople() looks at `allPeople` to decide whether
    // the lists need their final refresh.
    initPeople();

    if (Tarvo::debugLevel() > 1) {
        qDebug() << "DialogPamSettingsNew::init() - curSettingsId:" << curSettingsId;
        qDebug() << "DialogPamSettingsNew::init() - mPamRecord.id:" << mPamRecord.id;
        qDebug() << "DialogPamSettingsNew::init() - mPamRecord.data:" << mPamRecord.data;
        qDebug() << "DialogPamSettingsNew::init() - pamItemsCodes:" << pamItemsCodes;
        qDebug() << "DialogPamSettingsNew::init() - pamIntersCodes:" << pamIntersCodes;
    }
}

// Replaces the current options widget and takes over the new one. The new widget must be a
// different object from the current one, as that is scheduled for deletion first. deleteLater()
// lets events still pending for the old widget finish.
void DialogPamSettingsNew::placeOptionsWidget(PamOptionsWidget *widget)
{
    if (optWidget) {
        ui->vLayoutPamOpt->removeWidget(optWidget);
        optWidget->deleteLater();
    }
    optWidget = widget;
    widget->mayWriteShared = !restricted() && ProgramState::writable();
    // The callback captures nothing and gets its parent as an argument, so it does not depend on
    // this dialog's lifetime.
    widget->showInformation = [](QWidget *parent, const QString &title, const QString &text) {
        UiServices::information(parent, title, text);
    };
    widget->setParent(this);
    ui->vLayoutPamOpt->insertWidget(0, widget);
    ui->tabPluginOpt->setEnabled(true);
}

// Fills one row per record of `inters` and keeps `pamIntersIids` parallel to the rows, which is
// how an edited row is later traced back to its iid. Codes are stored by iid, not by row, so the
// order in which the query returns records does not matter.
void DialogPamSettingsNew::initTableInters(const QVariantHash &defaults)
{
    QTableWidget *table = ui->tableConvertInters;
    table->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("%1 kód").arg(plugin.iface->getType())));
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    QSqlQuery q(QSqlDatabase::database());
    // On failure the table is left as it was, and `pamIntersCodes` still holds the loaded codes,
    // so saving afterwards writes them back unchanged.
    if (!q.exec(QStringLiteral("SELECT  name, shortcut, iid FROM inters"))) {
        qCritical().noquote() << "DialogPamSettingsNew - init table inters failed - SQl ERROR:" << q.lastError().text();
        UiServices::critical(this, tr("Tarvo - Nastavenie exportu"), tr("Nepodarilo sa načítať tabuľku prerušení!"));
        return;
    }
    // The rows are collected first because the table needs its row count up front, and
    // QSqlQuery::size() returns -1 with drivers that cannot report it.
    QList<QStringList> rows;
    while (q.next())
        rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
    table->setRowCount(int(rows.size()));
    pamIntersIids.clear();
    for (int row = 0; row < rows.size(); ++row) {
        const QString &iid = rows.at(row).at(2);
        auto *header = new QTableWidgetItem(rows.at(row).at(0) + QStringLiteral("   (") + rows.at(row).at(1) + QLatin1Char(')'));
        header->setFlags(header->flags() & ~Qt::ItemIsEditable);
        table->setVerticalHeaderItem(row, header);
        pamIntersIids << iid;
        // Defaults apply here just to brand-new settings. A factory reset of stored settings has a
        // non-zero `curSettingsId`, so it puts the defaults into `pamIntersCodes` before calling
        // this.
        if (curSettingsId == 0)
            pamIntersCodes.insert(iid, defaults.value(iid).toString());
        // setItem() would emit cellChanged, so signals are blocked and the slot is called
        // directly, once per row. That call also creates an empty entry for an iid without a
        // stored code. It depends on the iid having been appended above, since the slot ignores
        // rows beyond `pamIntersIids`.
        const QSignalBlocker block(table);
        table->setItem(row, 0, new QTableWidgetItem(pamIntersCodes.value(iid).toString()));
        on_tableConvertInters_cellChanged(row, 0);
    }
    keepCodesInView(table);
}

namespace {
const int CodeWidth = 100;   // the code column's least width
const int LeastNames = 200;  // the row names' least width before they are shortened

// The width a table needs apart from its row names. With a frame of 1 and a scroll bar of 17
// pixels it is 100 + 2 + 17 = 119. Room for the scroll bar is reserved even while none is shown.
int besideNames(const QTableWidget *table)
{
    return CodeWidth + 2 * table->frameWidth() + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
}
} // namespace

void DialogPamSettingsNew::keepCodesInView(QTableWidget *table)
{
    // The code column stays in view beside the row names: a narrow table cuts the names (whole
    // in their tool tips) instead of squeezing the codes out.
    for (int row = 0; row < table->rowCount(); ++row)
        if (QTableWidgetItem *header = table->verticalHeaderItem(row))
            header->setToolTip(header->text());
    table->verticalHeader()->setMaximumWidth(QWIDGETSIZE_MAX);
    // With 119 pixels beside the names, names wanting 350 give a minimum table width of 200 + 119
    // = 319, while names wanting 150 give 269. Short names thus do not force the table wider than
    // it needs to be.
    table->setMinimumWidth(qMin(table->verticalHeader()->sizeHint().width(), LeastNames) + besideNames(table));
    // The tables are filled again on a factory reset; removing the filter first keeps it
    // registered once.
    table->removeEventFilter(this);
    table->installEventFilter(this);
    fitRowNames(table);
}

// Gives the names whatever the code column leaves, but never less than LeastNames. With 119 pixels
// beside the names, a 500 pixel table allows 381 for them, and a 300 pixel table allows 200 rather
// than 181.
void DialogPamSettingsNew::fitRowNames(QTableWidget *table)
{
    table->verticalHeader()->setMaximumWidth(qMax(LeastNames, table->width() - besideNames(table)));
}

// Qt sends the resize event after the new geometry is set, so width() is already current here. The
// event is passed on, not consumed, because the table still has to lay itself out.
bool DialogPamSettingsNew::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        if (auto *table = qobject_cast<QTableWidget *>(watched))
            fitRowNames(table);
    return QDialog::eventFilter(watched, event);
}

// Requires `pamItemsCodes` to be at least as long as `pamItemsNames`; both callers pad it
// beforehand. Items are tied to codes by position alone, so reordering the names would attach
// stored codes to other items.
void DialogPamSettingsNew::initTableItems(const QStringList &defaults)
{
    QTableWidget *table = ui->tableConvertItems;
    table->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("%1 kód").arg(plugin.iface->getType())));
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->setRowCount(int(pamItemsNames.size()));
    for (int row = 0; row < pamItemsNames.size(); ++row) {
        auto *header = new QTableWidgetItem(pamItemsNames.at(row));
        header->setFlags(header->flags() & ~Qt::ItemIsEditable);
        table->setVerticalHeaderItem(row, header);
        // value() returns an empty string past the end of the list, so a plugin may supply fewer
        // defaults than items.
        if (curSettingsId == 0)
            pamItemsCodes[row] = defaults.value(row);
        const QSignalBlocker block(table);
        table->setItem(row, 0, new QTableWidgetItem(pamItemsCodes.at(row)));
        on_tableConvertItems_cellChanged(row, 0);
    }
    keepCodesInView(table);
}

// Writes the cell straight into `pamIntersCodes`, which saving then takes over as it is. A row
// without an iid is ignored, and a missing item counts as an empty code.
void DialogPamSettingsNew::on_tableConvertInters_cellChanged(int row, int column)
{
    if (column != 0 || row < 0 || row >= pamIntersIids.size())
        return;
    const QTableWidgetItem *item = ui->tableConvertInters->item(row, column);
    const QString val = item ? item->text() : QString();
    const QString &iidStr = pamIntersIids.at(row);
    pamIntersCodes.insert(iidStr, val);
    if (Tarvo::debugLevel() > 1)
        qDebug("DialogPamSettingsNew::on_tableConvertInters_cellChanged() row: %i, iidStr: %s, val: %s", row,
               qUtf8Printable(iidStr), qUtf8Printable(val));
}

void DialogPamSettingsNew::on_tableConvertItems_cellChanged(int row, int column)
{
    if (column != 0 || row < 0)
        return;
    const QTableWidgetItem *item = ui->tableConvertItems->item(row, column);
    // Grows the list up to the edited row, so the assignment below cannot go out of range.
    while (pamItemsCodes.size() <= row)
        pamItemsCodes << QString();
    pamItemsCodes[row] = item ? item->text() : QString();
}

void DialogPamSettingsNew::on_butSelExportDir_clicked()
{
    const QString dir = UiServices::instance()->getExistingDirectory(this, tr("Vyberte adresár pre export"), QDir::currentPath());
    // Cancelling the chooser gives an empty string, and the path entered before is kept.
    if (!dir.isEmpty())
        ui->editExpPath->setText(dir);
}

// Moves the fields that are read just at this point into the record. The code lists and
// `mPamRecord.uids` are already current, because their own slots update them. Without an options
// widget, an "optWidget" entry already in the data stays untouched.
void DialogPamSettingsNew::on_butUlozit_clicked()
{
    mPamRecord.active = ui->cbActive->isChecked();
    mPamRecord.name = ui->editExportName->text();
    QVariantHash &data = mPamRecord.data;
    data.insert(QStringLiteral("exportPath"), ui->editExpPath->text());
    data.insert(QStringLiteral("items"), pamItemsCodes);
    data.insert(QStringLiteral("inters"), pamIntersCodes);
    data.insert(QStringLiteral("allPeople"), ui->cbAllPeople->isChecked());
    data.insert(QStringLiteral("userNote"), ui->textEditNote->toPlainText());
    if (optWidget)
        data.insert(QStringLiteral("optWidget"), optWidget->getOptions());
    // A clone must leave with id 0, so that the caller can tell it from the record it was copied
    // from.
    if (mPamRecord.clone)
        mPamRecord.id = 0;
    accept();
}

void DialogPamSettingsNew::on_butDelete_clicked()
{
    // Looks at the flag in the record, not at the checkbox, so unticking it without saving still
    // brings up the hint about deactivating.
    const QString text = mPamRecord.active
        ? tr("Zmazaním nenávratne stratíte nastavenia exportu, ak chcete export dočasne prestať používať, stačí ho "
             "deaktivovať.\nNaozaj si prajete nenávratne zmazať nastavenia exportu?")
        : tr("Zmazaním nenávratne stratíte nastavenia exportu, naozaj si prajete nastavenia zmazať?");
    // No is the default button, so pressing Enter does not confirm. The deletion itself is left to
    // the caller, which sees ResultDelete as the dialog's result.
    if (UiServices::instance()->message(this, QMessageBox::Warning, windowTitle(), text,
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes)
        done(ResultDelete);
}

// Puts the plugin's defaults in place and then saves, which also closes the dialog. Name and
// active flag fall back to the record's values, dropping unsaved edits of them; export path, note
// and assigned people are emptied.
void DialogPamSettingsNew::on_butFactoryReset_clicked()
{
    if (!plugin.isUsable())
        return;
    const QString question =
        tr("Vráti všetky pôvodné (výrobné) nastavenia exportu. Pozor, niektoré predvolené priradené kódy položiek potom "
           "nemusia byť aktuálne,všetky užívateľské zmeny v nastavení sa zmažú! \n\nNaozaj si prajete nenávratne zmazať "
           "užívateľské nastavenia exportu a obnoviť pôvodné nastavenia?");
    if (UiServices::instance()->message(this, QMessageBox::Warning, windowTitle(), question,
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    UiServices::information(this, windowTitle(),
                            tr("Pôvodné nastavenia budú obnovené po znovu-otvorení (") + QLatin1Char('"') + windowTitle()
                                + QLatin1Char('"') + QStringLiteral(")."));

    mPamRecord.uids.clear();
    refreshPamFreeAndUsedPeople();
    setAllPeople(true, true);
    ui->butDelete->setEnabled(mPamRecord.id != 0);

    const QVariantHash options = plugin.iface->getOptionsData();
    const QStringList names = options.value(QStringLiteral("items")).toStringList();
    if (!names.isEmpty())
        pamItemsNames = names;
    const QStringList itemDefaults = options.value(QStringLiteral("itemsDefaults")).toStringList();
    // The defaults have to be put in here, because initTableItems() uses its argument only when
    // `curSettingsId` is 0.
    pamItemsCodes = itemDefaults;
    while (pamItemsCodes.size() < pamItemsNames.size())
        pamItemsCodes << QString();
    initTableItems(itemDefaults);
    const QVariantHash interDefaults = options.value(QStringLiteral("intersDefaults")).toHash();
    pamIntersCodes = interDefaults;
    initTableInters(interDefaults);
    ui->tableConvertInters->show();
    ui->tableConvertItems->show();
    ui->tablePanel->show();

    PamOptionsWidget *widget = plugin.iface->getOptionsWidget();
    if (widget) {
        widget->setOptions(QVariantHash());
        placeOptionsWidget(widget);
    } else {
        if (optWidget) {
            ui->vLayoutPamOpt->removeWidget(optWidget);
            optWidget->deleteLater();
        }
        // Without this, the save below would ask a widget already scheduled for deletion for its
        // options.
        optWidget = nullptr;
        ui->tabPluginOpt->setEnabled(false);
    }

    ui->cbActive->setChecked(mPamRecord.id == 0 || mPamRecord.active);
    ui->editExportName->setText(mPamRecord.name);
    ui->editExpPath->clear();
    ui->textEditNote->clear();
    on_butUlozit_clicked();
}

// People tab.

void DialogPamSettingsNew::setupPeople()
{
    freeModel = new PeopleSqlModel(this);
    freeModel->setAdminId(curAdminId);
    freeModel->setShowInactive(true);
    usedModel = new PeopleSqlModel(this);
    usedModel->setAdminId(curAdminId);
    usedModel->setShowInactive(true);
    // Set for the used list alone: the free list offers people to add, while this one has to show
    // whoever is already in the record.
    usedModel->setShowDeleted(true);
    freeProxy = showPamPeople(this, ui->tableFree, freeModel, &DialogPamSettingsNew::setCurFreePid);
    usedProxy = showPamPeople(this, ui->tableUsed, usedModel, &DialogPamSettingsNew::setCurUsedPid);
    departsModel = new DepartsModel(1, this);
    departsModel->refresh();
}

// Selecting the department model already triggers a refresh, but with the group and branch ids not
// yet restored. The stored filter is therefore put into the bar afterwards, the ids are read back
// from it, and the lists are refreshed once more if they are visible.
void DialogPamSettingsNew::initPeople()
{
    groupsPlanEnabled = GlobalSettings::variableGet(QStringLiteral("groupsPlanEnabled"), QVariant()).toBool();
    freeModel->setGroupsPlanEnabled(groupsPlanEnabled);
    usedModel->setGroupsPlanEnabled(groupsPlanEnabled);

    branchGroupFilter = installPamFilterBar(this, ui->widget_2);
    // Setting the model selects "- žiadne -", which fills the lists once.
    ui->comboDeparts->setModel(departsModel);
    ui->comboDeparts->setModelColumn(1);

    branchGroupFilter->setActiveBranch(mPamRecord.data.value(QStringLiteral("lastBranch")).toUInt());
    branchGroupFilter->setActiveGroup(mPamRecord.data.value(QStringLiteral("lastGroup")).toUInt());
    branchGroupFilter->refresh();
    curGid = branchGroupFilter->activeGroup();
    curBid = branchGroupFilter->activeBranch();
    if (!allPeople)
        refreshPamFreeAndUsedPeople(QString(), true);
}

// Rebuilds both lists from the record and the filters. With uids {3, 7}, group 5 and branch 2, the
// free list gets "p.uid NOT IN(3,7) AND (g.gid = 5) AND (bp.bid = 2)". A filter id of 0 adds no
// condition. Returns at once while the models do not exist, since filter slots can fire that
// early.
void DialogPamSettingsNew::refreshPamFreeAndUsedPeople(const QString &, bool doResize)
{
    if (!freeModel)
        return;
    WaitCursor wait;
    const QString uidList = joinUids(mPamRecord.uids);
    QStringList conditions;
    if (!mPamRecord.uids.isEmpty())
        conditions << QStringLiteral("p.uid NOT IN(%1)").arg(uidList);
    if (curGid)
        conditions << QStringLiteral("(g.gid = %1)").arg(curGid);
    if (curDid)
        conditions << QStringLiteral("(d.did = %1)").arg(curDid);
    QString join;
    // The join is added just for a branch filter: `brape` can hold several rows for a person,
    // which could otherwise repeat that person in the list.
    if (curBid) {
        conditions << QStringLiteral("(bp.bid = %1)").arg(curBid);
        join = QStringLiteral(" LEFT JOIN brape bp ON p.uid = bp.uid ");
    }
    QVariantHash freeParts;
    if (!conditions.isEmpty())
        freeParts.insert(QStringLiteral("where"), conditions.join(QStringLiteral(" AND ")));
    if (!join.isEmpty())
        freeParts.insert(QStringLiteral("join"), join);
    freeModel->setExtraQuery(freeParts);
    freeModel->refresh();
    // The filters do not apply here, so each assigned person stays visible whichever group or
    // branch is chosen. With nobody assigned, the condition becomes "p.uid IN(0)", which keeps the
    // SQL valid; uid 0 is never added to the record by on_butAdd_clicked().
    usedModel->setExtraQuery(
        {{QStringLiteral("where"), QStringLiteral("p.uid IN(%1)").arg(uidList.isEmpty() ? QStringLiteral("0") : uidList)}});
    usedModel->refresh();

    static const QList<int> shown{PeopleSqlModel::ColPid, PeopleSqlModel::ColName, PeopleSqlModel::ColGroup,
                                  PeopleSqlModel::ColDepart, PeopleSqlModel::ColPamId};
    // Asked for after the refresh, because the columns of a query model come from its query.
    const int columns = freeModel->columnCount();
    int lastShown = -1;
    for (int c = 0; c < columns; ++c) {
        const bool hide = !shown.contains(c);
        ui->tableFree->setColumnHidden(c, hide);
        ui->tableUsed->setColumnHidden(c, hide);
        if (!hide)
            lastShown = c;
    }
    if (doResize)
        for (int c : shown)
            if (c != lastShown) {
                ui->tableFree->resizeColumnToContents(c);
                ui->tableUsed->resizeColumnToContents(c);
            }
}

void DialogPamSettingsNew::setCurFreePid(const QModelIndex &index)
{
    curFreePid = pamPidOf(index, ui->butAdd);
}

void DialogPamSettingsNew::setCurUsedPid(const QModelIndex &index)
{
    curUsedPid = pamPidOf(index, ui->butDel);
}

// The button goes off first, since the refresh replaces the rows that were selected. The refresh
// waits until the loop is done, because it would invalidate the indexes being read.
void DialogPamSettingsNew::on_butAdd_clicked()
{
    ui->butAdd->setEnabled(false);
    WaitCursor wait;
    for (const QModelIndex &index : ui->tableFree->selectionModel()->selectedRows(0)) {
        const uint uid = index.data(Qt::EditRole).toUInt();
        // Skips uid 0, which is what an unreadable cell gives, and people already assigned: {3}
        // with 0, 3 and 7 selected becomes {3, 7}.
        if (uid && !mPamRecord.uids.contains(uid))
            mPamRecord.uids.append(uid);
    }
    refreshPamFreeAndUsedPeople();
}

// removeAll() also copes with a uid that is not in the record, so a stale row does no harm.
void DialogPamSettingsNew::on_butDel_clicked()
{
    ui->butDel->setEnabled(false);
    WaitCursor wait;
    for (const QModelIndex &index : ui->tableUsed->selectionModel()->selectedRows(0))
        mPamRecord.uids.removeAll(index.data(Qt::EditRole).toUInt());
    refreshPamFreeAndUsedPeople();
}

// Follows the button's state, so a double click cannot add people while the button is disabled.
void DialogPamSettingsNew::on_tableFree_doubleClicked(const QModelIndex &)
{
    if (ui->butAdd->isEnabled())
        on_butAdd_clicked();
}

void DialogPamSettingsNew::on_tableUsed_doubleClicked(const QModelIndex &)
{
    if (ui->butDel->isEnabled())
        on_butDel_clicked();
}

// Keeps the flag, the visible panel and, on request, the checkbox in step. The assigned uids are
// not touched, so switching to all people and back restores the earlier selection. setChecked()
// does not emit clicked, so on_cbAllPeople_clicked() is not entered from here.
void DialogPamSettingsNew::setAllPeople(bool all, bool setCheckbox)
{
    allPeople = all;
    ui->widget_selectPeople->setVisible(!all);
    ui->label_allPeople->setVisible(all);
    if (setCheckbox)
        ui->cbAllPeople->setChecked(all);
}

void DialogPamSettingsNew::on_cbAllPeople_clicked(bool checked)
{
    setAllPeople(checked);
    // Lets the panel switch appear on screen before the queries below keep the event loop busy.
    QCoreApplication::processEvents();
    if (!allPeople)
        refreshPamFreeAndUsedPeople(QString(), true);
}

void DialogPamSettingsNew::groupChanged(uint gid)
{
    changePamFilterId(this, curGid, gid, "DialogPamSettingsNew::groupChanged", "curGid");
}

void DialogPamSettingsNew::branchChanged(uint bid)
{
    changePamFilterId(this, curBid, bid, "DialogPamSettingsNew::branchChanged", "curBid");
}

// Also runs when the combo box gets its model. An index of -1 gives an invalid model index, whose
// data converts to 0, so no department filter is applied.
void DialogPamSettingsNew::on_comboDeparts_currentIndexChanged(int index)
{
    curDid = departsModel ? departsModel->index(index, 0).data(Qt::DisplayRole).toUInt() : 0;
    refreshPamFreeAndUsedPeople();
}

void DialogPamSettingsNew::on_comboGroups_activated(int)
{
    refreshPamFreeAndUsedPeople();
}

// Tells listeners the current filter and notes branch and group in the record, where initPeople()
// looks for them next time. They last only if the dialog is then saved. The department goes out
// with the signal but is not put into the record.
void DialogPamSettingsNew::saveFilter()
{
    filterData.insert(QStringLiteral("group"), curGid);
    filterData.insert(QStringLiteral("depart"), curDid);
    filterData.insert(QStringLiteral("branch"), branchGroupFilter ? branchGroupFilter->activeBranch() : 0u);
    emit filterChanged(QStringLiteral("DialogPamSettingsNew"), filterData);
    mPamRecord.data.insert(QStringLiteral("lastBranch"), curBid);
    mPamRecord.data.insert(QStringLiteral("lastGroup"), curGid);
}
