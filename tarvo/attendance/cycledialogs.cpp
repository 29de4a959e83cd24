/*
 * Lets the user pick one of a group's cycles together with an end date, and add, edit, duplicate
 * or delete those cycles. DialogCyclePlan lists them through a filtering proxy; the picked row
 * sets m_cid, which drives the day table, the buttons and the record that gets loaded. DialogCycle
 * edits one cycle in memory: setCycle fills it, and once it is accepted DialogCyclePlan takes the
 * result and saves it through the repository. The day tables of both dialogs build their texts
 * with the same two functions, one from records and the other from query columns.
 */
#include "cycledialogs.h"
#include "ui_dialogcycle.h"
#include "ui_dialogcycleplan.h"

#include "dialogcustomshift.h"
#include "flowlayout.h"
#include "processglobals.h"
#include "tarvohelper.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QDateTime>
#include <QMenu>
#include <QShortcut>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QtDebug>

// The free-day flag wins over the shift number. Numbers 1 to 254 are shown as numbered shifts; 0
// and anything from 255 up read as custom time.
QString cycleDayPlanText(bool freeDay, uint shift)
{
    if (freeDay)
        return CycleDaysModel::tr("voľno");
    if (shift >= 1 && shift <= 254)
        return CycleDaysModel::tr("zmena %1").arg(shift);
    return CycleDaysModel::tr("vlastný čas");
}

QString cycleDayTimeText(bool freeDay, const ShiftRecord &s)
{
    if (freeDay)
        return QString();
    uint begin = s.fixed_entry, end = s.fixed_leave;
    // Equal flexible bounds mean there is no flexible span, and the fixed times stand alone.
    // Otherwise the text covers both spans: flexible 21600 to 64800 with fixed 32400 to 50400
    // shows 6:00 to 18:00.
    if (s.flexi_entry != s.flexi_leave) {
        begin = qMin(s.flexi_entry, s.fixed_entry);
        end = qMax(s.flexi_leave, s.fixed_leave);
    }
    return QStringLiteral("%1 - %2").arg(secsToTimeString(begin, 2, false), secsToTimeString(end, 2, false));
}

CycleDaysModel::CycleDaysModel(QObject *parent) : QAbstractTableModel(parent) {}

void CycleDaysModel::setItems(const QVector<CycleItemRecord> &items)
{
    beginResetModel();
    m_items = items;
    endResetModel();
}

void CycleDaysModel::appendItem(const CycleItemRecord &item)
{
    // A full reset rather than a row insertion: DialogCycle listens for modelReset to forget its
    // selected row.
    beginResetModel();
    m_items << item;
    endResetModel();
}

bool CycleDaysModel::removeItem(int row)
{
    // The range check also turns -1, which DialogCycle uses for no selected row, into a harmless
    // refusal.
    if (row < 0 || row >= m_items.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_items.removeAt(row);
    endRemoveRows();
    return true;
}

int CycleDaysModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

int CycleDaysModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant CycleDaysModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_items.size())
        return QVariant();
    const CycleItemRecord &it = m_items.at(index.row());
    switch (index.column()) {
    case 0:
        // The number comes from the row position, not from the item, so the list still counts 1,
        // 2, 3 after a removal.
        return index.row() + 1;
    case 1:
        return cycleDayPlanText(it.freeDay, it.shift.shift);
    default:
        return cycleDayTimeText(it.freeDay, it.shift);
    }
}

QVariant CycleDaysModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case 0:
        return tr("deň");
    case 1:
        return tr("plán");
    case 2:
        return tr("čas");
    default:
        return QVariant();
    }
}

CycleItemsModel::CycleItemsModel(QObject *parent) : QSqlQueryModel(parent) {}

// With refreshNow false the id is only stored, and the rows stay as they are until refresh() runs.
void CycleItemsModel::setCycleId(uint cid, bool refreshNow)
{
    m_cid = cid;
    if (refreshNow)
        refresh();
}

void CycleItemsModel::refresh()
{
    QSqlQuery q;
    // The left join keeps days that have no shift; their sid is null, which data() reads as a free
    // day. data() also addresses these columns by position, so their order must not change without
    // it.
    q.prepare(QStringLiteral("SELECT ci.id, ci.day, s.sid, s.shift, s.flexi_entry, s.flexi_leave, s.fixed_entry, "
                             "s.fixed_leave FROM cycle_items ci LEFT JOIN shifts s ON s.sid = ci.sid "
                             "WHERE ci.cid = ? ORDER BY ci.day"));
    q.addBindValue(m_cid);
    q.exec();
    setQuery(std::move(q));
    if (lastError().isValid())
        qCritical("CycleItemsModel::refresh() - SQL ERROR: %s", qPrintable(lastError().text()));
    // QSqlQueryModel accepts header texts only for columns that exist, so they are set after the
    // query.
    setHeaderData(1, Qt::Horizontal, tr("deň"));
    setHeaderData(2, Qt::Horizontal, tr("plán"));
    setHeaderData(3, Qt::Horizontal, tr("čas"));
}

QVariant CycleItemsModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::DisplayRole && (index.column() == 2 || index.column() == 3)) {
        // Reads the raw values through the base class. Going through this override would return
        // the finished texts for columns 2 and 3 instead of the sid and shift number needed here.
        const auto v = [&](int c) { return QSqlQueryModel::data(index.siblingAtColumn(c)); };
        const bool freeDay = v(2).isNull();
        if (index.column() == 2)
            return cycleDayPlanText(freeDay, v(3).toUInt());
        ShiftRecord s;
        s.flexi_entry = v(4).toUInt();
        s.flexi_leave = v(5).toUInt();
        s.fixed_entry = v(6).toUInt();
        s.fixed_leave = v(7).toUInt();
        return cycleDayTimeText(freeDay, s);
    }
    return QSqlQueryModel::data(index, role);
}

CyclesProxyModel::CyclesProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

void CyclesProxyModel::setFilterText(const QString &text)
{
    // An unchanged text skips the pass over all rows.
    if (text == m_filter)
        return;
    m_filter = text;
    invalidateFilter();
}

bool CyclesProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_filter.isEmpty())
        return true;
    // The day count must match the number exactly, while shortcut, name and note match on a part
    // of the text in either case. "5" therefore accepts a cycle of 5 days or one with "5" in its
    // name, but not a cycle of 15 days on its count alone.
    const auto text = [&](int c) { return sourceModel()->index(sourceRow, c, sourceParent).data().toString(); };
    if (m_filter.toUInt() == sourceModel()->index(sourceRow, 3, sourceParent).data().toUInt())
        return true;
    for (int c : {1, 2, 4})
        if (text(c).contains(m_filter, Qt::CaseInsensitive))
            return true;
    return false;
}

DialogCyclePlan::DialogCyclePlan(const GroupRecord &group, uint firstDay, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogCyclePlan), m_group(group), m_firstDay(firstDay),
      m_cyclesModel(new QSqlQueryModel(this)), m_proxy(new CyclesProxyModel(this)),
      m_itemsModel(new CycleItemsModel(this)), m_repository(new CycleRepository(this))
{
    ui->setupUi(this);
    // The filter and the cycles' buttons wrap in a narrow dialog.
    FlowLayout::replaceBoxLayout(ui->horizontalLayout_7);
    // The pointer is cleared so that nothing reaches the replaced box layout through ui.
    ui->horizontalLayout_7 = nullptr;
    connect(ui->butCancel, &QPushButton::clicked, this, &QDialog::reject);
    ui->dateEdit->setMinimumDate(QDateTime::fromSecsSinceEpoch(firstDay).date());
    m_proxy->setSourceModel(m_cyclesModel);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setSortLocaleAware(true);
    ui->tableCycles->setModel(m_proxy);
    // The view gets a new selection model with setModel, so this connection has to follow it; the
    // same holds for the items table below.
    connect(ui->tableCycles->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DialogCyclePlan::cycleSelected);
    connect(ui->editFilter, &QLineEdit::textChanged, m_proxy, &CyclesProxyModel::setFilterText);
    ui->tableItems->setModel(m_itemsModel);
    connect(ui->tableItems->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DialogCyclePlan::itemSelected);
    connect(new QShortcut(QKeySequence(QStringLiteral("F5")), this), &QShortcut::activated, this,
            &DialogCyclePlan::refreshData);
    // The first load runs from the event loop, after the constructor has returned.
    QTimer::singleShot(100, this, &DialogCyclePlan::refreshData);
}

DialogCyclePlan::~DialogCyclePlan()
{
    delete ui;
}

// Reloads the group's cycles and drops the current pick, so callers must not count on m_cid
// afterwards. It also runs after each successful save or deletion.
void DialogCyclePlan::refreshData()
{
    if (Tarvo::debugLevel() > 0)
        qDebug("DialogCyclePlan::refreshData()");
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT c.cid, c.shortcut, c.name, (SELECT COUNT(*) FROM cycle_items ci WHERE ci.cid = "
                             "c.cid) count, c.note FROM cycles c WHERE c.gid = ? ORDER BY c.shortcut, c.name"));
    q.addBindValue(m_group.gid);
    q.exec();
    m_cyclesModel->setQuery(std::move(q));
    m_cyclesModel->setHeaderData(0, Qt::Horizontal, tr("ID"));
    m_cyclesModel->setHeaderData(1, Qt::Horizontal, tr("skratka"));
    m_cyclesModel->setHeaderData(2, Qt::Horizontal, tr("názov"));
    m_cyclesModel->setHeaderData(3, Qt::Horizontal, tr("počet dní"));
    // The note has no column of its own on screen; cycleSelected shows it in a label.
    ui->tableCycles->setColumnHidden(4, true);
    // A model reset clears the view's selection without emitting currentRowChanged, so the picked
    // ids and the buttons are reset by hand.
    m_cid = 0;
    m_cycleDay = 0;
    for (QWidget *w : {ui->butEditCycle, ui->butCloneCycle, ui->butDeleteCycle, ui->butOK})
        w->setEnabled(false);
    // Of the five columns, 0 to 2 are fitted to their content; the day count and the hidden note
    // are left out.
    for (int c = 0; c < m_cyclesModel->columnCount() - 2; ++c)
        ui->tableCycles->resizeColumnToContents(c);
}

// The index belongs to the proxy, and its siblings stay in the same row, so the id is right even
// when the list is filtered. An invalid index means no pick: id 0, an empty note and disabled
// buttons.
void DialogCyclePlan::cycleSelected(const QModelIndex &index)
{
    m_cid = index.isValid() ? index.siblingAtColumn(0).data().toUInt() : 0;
    ui->labNote->setText(index.isValid() ? index.siblingAtColumn(4).data().toString() : QString());
    for (QWidget *w : {ui->butEditCycle, ui->butCloneCycle, ui->butDeleteCycle, ui->butOK})
        w->setEnabled(m_cid != 0);
    m_cycleDay = 0;
    m_itemsModel->setCycleId(m_cid, true);
    // The item model has no columns before its first query, so hiding comes after the refresh.
    // Columns 4 to 7 only supply the times from which column 3 is composed.
    ui->tableItems->setColumnHidden(0, true);
    for (int c = 4; c < m_itemsModel->columnCount(); ++c)
        ui->tableItems->setColumnHidden(c, true);
    ui->tableItems->resizeColumnToContents(1);
    ui->tableItems->resizeColumnToContents(2);
}

void DialogCyclePlan::itemSelected(const QModelIndex &index)
{
    // Days count from 1, so row 0 is day 1 and 0 stands for no day.
    m_cycleDay = index.isValid() ? quint16(index.row() + 1) : 0;
}

void DialogCyclePlan::on_butAddCycle_clicked()
{
    editCycle(0);
}

void DialogCyclePlan::on_butEditCycle_clicked()
{
    editCycle(1);
}

void DialogCyclePlan::on_butCloneCycle_clicked()
{
    editCycle(2);
}

// 0 add, 1 edit, 2 duplicate.
void DialogCyclePlan::editCycle(int mode)
{
    QPushButton *button = mode == 0 ? ui->butAddCycle : mode == 1 ? ui->butEditCycle : ui->butCloneCycle;
    // The button stays off while the editor is open and is given back at the end only if nothing
    // was saved.
    button->setEnabled(false);
    auto *editor = new DialogCycle(this);
    CycleRecord start;
    if (mode) {
        start = m_repository->loadCycle(m_cid);
        // Id 0 makes the editor treat the copy as a new cycle, while its texts and days are kept.
        if (mode == 2)
            start.cid = 0;
    }
    editor->setCycle(m_group, start);
    bool saved = false;
    if (execDialog(editor) == QDialog::Accepted) {
        CycleRecord edited = editor->cycle();
        saved = m_repository->saveCycle(edited);
        if (saved)
            refreshData();
        else
            UiServices::critical(this, windowTitle(), tr("Zápis cyklu do databázy zlyhal!"));
    }
    editor->deleteLater();
    ui->butAddCycle->setEnabled(true);
    // After a save refreshData() has already dropped the pick, so Edit and Duplicate must stay
    // disabled until a cycle is picked again. A cancelled or failed edit leaves the pick in place,
    // and the button returns.
    if (!saved && mode)
        button->setEnabled(true);
}

void DialogCyclePlan::on_butDeleteCycle_clicked()
{
    ui->butDeleteCycle->setEnabled(false);
    const CycleRecord c = m_repository->loadCycle(m_cid);
    // An id of 0 in the loaded record means there is nothing to delete, so the method ends without
    // asking.
    if (!c.cid) {
        ui->butDeleteCycle->setEnabled(true);
        return;
    }
    // No is the default answer. Both texts are filled in by one arg() call, so a cycle name that
    // itself contains "%2" is not replaced a second time.
    if (UiServices::instance()->message(this, QMessageBox::Warning, windowTitle(),
                                        tr("Naozaj si prajete odstrániť cyklus '[%2] %1'?\n\nTáto operácia je nevratná!")
                                            .arg(c.name, c.shortcut),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes) {
        ui->butDeleteCycle->setEnabled(true);
        return;
    }
    if (m_repository->deleteCycle(c)) {
        refreshData();
    } else {
        UiServices::critical(this, windowTitle(), tr("Zmazanie cyklu z databázy zlyhalo!"));
        // The cycle is still there and still picked.
        ui->butDeleteCycle->setEnabled(true);
    }
}

void DialogCyclePlan::on_butOK_clicked()
{
    // The cycle is loaded afresh by its id and kept with the end date before accept(), so both are
    // ready when the dialog's exec returns.
    m_cycle = m_repository->loadCycle(m_cid);
    m_endDate = ui->dateEdit->date();
    accept();
}

DialogCycle::DialogCycle(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogCycle), m_shiftsMenu(new QMenu(this)), m_days(new CycleDaysModel(this))
{
    ui->setupUi(this);
    connect(ui->butCancel, &QPushButton::clicked, this, &QDialog::reject);
    ui->butAddShift->setMenu(m_shiftsMenu);
    ui->tableDays->setModel(m_days);
    connect(ui->tableDays->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &DialogCycle::daySelected);
    // An added day resets the model, which clears the table's selection: the remembered row goes
    // too (it stayed, and "Zmazať" removed a row no longer shown selected).
    connect(m_days, &QAbstractItemModel::modelReset, this, [this] { daySelected(QModelIndex()); });
    // textEdited reports typing but not setText(), so filling the fields in setCycle does not run
    // the check.
    connect(ui->editName, &QLineEdit::textEdited, this, &DialogCycle::checkSaveCond);
    connect(ui->editShortcut, &QLineEdit::textEdited, this, &DialogCycle::checkSaveCond);
}

DialogCycle::~DialogCycle()
{
    delete ui;
}

void DialogCycle::setCycle(const GroupRecord &group, const CycleRecord &cycle)
{
    // The whole record is kept, so its id survives until on_butOK_clicked, which overwrites only
    // the edited parts and the group.
    m_cycle = cycle;
    m_group = group;
    TarvoHelper::fillShiftMenu(m_group, m_shiftsMenu, this, SLOT(shiftsMenuClicked()),
                               quint8(QDate::currentDate().dayOfWeek()), false);
    const bool edit = cycle.cid != 0;
    setProperty("editState", edit ? QStringLiteral("edit") : QStringLiteral("add"));
    setWindowTitle(edit ? tr("Upraviť cyklus") : tr("Pridať cyklus"));
    ui->editName->setText(cycle.name);
    ui->editShortcut->setText(cycle.shortcut);
    ui->plainTextNote->setPlainText(cycle.note);
    m_days->setItems(cycle.items);
    fixColumnsWidth();
}

// Shared last step of the three ways to add a day. The item goes to the end, so with three days
// present it becomes day 4, and its own ids are cleared to mark it as not yet stored.
void DialogCycle::addDay(CycleItemRecord item)
{
    item.day = qint16(m_days->rowCount() + 1);
    item.id = 0;
    item.cid = 0;
    m_days->appendItem(item);
    fixColumnsWidth();
    checkSaveCond();
}

void DialogCycle::shiftsMenuClicked()
{
    // sender() is set only while a signal is being delivered, so this slot cannot be called
    // directly; the menu action carries the key of its shift record.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action) {
        qWarning("DialogCycle::shiftsMenuClicked() Bad QAction pointer!");
        return;
    }
    CycleItemRecord item;
    item.shift = m_group.shiftRecords.value(action->property("shiftKey").toString());
    item.sid = item.shift.sid;
    item.freeDay = false;
    addDay(item);
}

void DialogCycle::on_butAddFreeDay_clicked()
{
    CycleItemRecord item;
    item.freeDay = true;
    addDay(item);
}

void DialogCycle::on_butAddCustom_clicked()
{
    auto *dialog = new DialogCustomShift(m_group.flexi, this);
    if (execDialog(dialog) == QDialog::Accepted) {
        CycleItemRecord item;
        item.shift = dialog->shift();
        // The entered times travel in the item itself, with no id tying them to an existing shift
        // or group.
        item.shift.sid = 0;
        item.shift.gid = 0;
        addDay(item);
    }
    dialog->deleteLater();
}

void DialogCycle::on_butDelItem_clicked()
{
    // The row is passed by value, so a selection change during the removal cannot alter which day
    // is taken out.
    m_days->removeItem(m_selectedRow);
    // The row that becomes current after the removal is not selected: nothing stays picked.
    ui->tableDays->selectionModel()->clear();
    daySelected(QModelIndex());
    checkSaveCond();
}

void DialogCycle::fixColumnsWidth()
{
    // The last column is left out: of three columns, 0 and 1 are fitted.
    for (int c = 0; c < m_days->columnCount() - 1; ++c)
        ui->tableDays->resizeColumnToContents(c);
}

void DialogCycle::daySelected(const QModelIndex &index)
{
    // -1 stands for no selected day and also keeps the delete button disabled.
    m_selectedRow = index.isValid() ? index.row() : -1;
    ui->butDelItem->setEnabled(m_selectedRow >= 0);
}

void DialogCycle::checkSaveCond()
{
    // Saving needs at least two days, a name of three characters and a shortcut, with outer spaces
    // not counted: " ab " has only two characters and keeps the button off.
    ui->butOK->setEnabled(m_days->rowCount() >= 2 && ui->editName->text().trimmed().size() >= 3
                          && !ui->editShortcut->text().trimmed().isEmpty());
}

void DialogCycle::on_butOK_clicked()
{
    // Texts are trimmed the same way as in checkSaveCond, so what is stored is what was checked.
    // All fields must be set before accept(), because the caller reads the record right after the
    // dialog closes.
    m_cycle.name = ui->editName->text().trimmed();
    m_cycle.shortcut = ui->editShortcut->text().trimmed();
    m_cycle.note = ui->plainTextNote->toPlainText();
    m_cycle.items = m_days->items();
    m_cycle.gid = m_group.gid;
    accept();
}
