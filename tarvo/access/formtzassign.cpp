/*
 * Lists which person has which time zone on which terminal, narrows the list by three combo boxes,
 * and adds or removes assignments. The constructor only builds the form; init creates the models
 * from a timer, and the slots that use them rely on it having run. A combo change goes through
 * applyFilter to the model and then to a reload, while m_resetting blocks that path during a
 * reset. DialogTZAssign combines one zone with the selected people and terminals and writes the
 * result through the repository it was given.
 */
#include "formtzassign.h"

#include "combomodelpeople.h"
#include "currentadmin.h"
#include "dialogregistry.h"
#include "peoplecombo.h"
#include "programstate.h"
#include "timezonemodels.h"
#include "timezonerepository.h"
#include "ui_dialogtzassign.h"
#include "ui_formtzassign.h"
#include "uiservices.h"

#include <QApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <QFontMetrics>
#include <QPointer>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTimer>
#include <QtDebug>

namespace {

const QString filterModule = QStringLiteral("formtzassign");

// Runs the statement with positional binds, one value per question mark, and hands it to the model
// already executed, as setQuery expects. On failure the error is logged and the model emptied, so
// a combo or table on it shows no rows; the caller gets no result to test.
void setQueryLogged(QSqlQueryModel *model, const QString &sql, const QVariantList &binds, const char *what)
{
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec()) {
        qCritical().noquote() << what << q.lastError().text();
        model->clear();
        return;
    }
    model->setQuery(std::move(q));
}

// Columns sized to their contents keep their whole heading (the style sheet draws headings bold).
void fitHeadings(QTableView *view)
{
    QHeaderView *header = view->horizontalHeader();
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (int c = 0; c < header->count(); ++c) {
        if (view->isColumnHidden(c))
            continue;
        const QString text = view->model()->headerData(c, Qt::Horizontal).toString();
        // A bold heading 50 pixels wide asks for 50 + 12 + 20 = 82. Sections are only widened, so
        // columns must be sized to their contents before this function is called.
        const int need = metrics.horizontalAdvance(text) + 2 * 6 + 20;
        if (header->sectionSize(c) < need)
            header->resizeSection(c, need);
    }
}

} // namespace

FormTZAssign::FormTZAssign(QWidget *parent, const QVariantMap &filter)
    : QWidget(parent), ui(new Ui::FormTZAssign), m_filter(filter)
{
    ui->setupUi(this);
    // With this as the receiver, the call is dropped if the widget is destroyed before the timer
    // fires.
    QTimer::singleShot(10, this, &FormTZAssign::init);
}

FormTZAssign::~FormTZAssign()
{
    delete ui;
}

void FormTZAssign::init()
{
    // A second call would create the models again and connect the combo boxes twice.
    if (m_model)
        return;
    // Must be matched by the restore at the end. The early return sits above it; a return added in
    // between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_model = new TimezoneAssignModel(this);
    // The administrator's own people only (all for aid 0 and 1): another administrator's people
    // would be shown and removed here without the right to them.
    m_model->setRestrictedAid(curAdmin.aid);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setSortLocaleAware(true);
    // The view gets its selection model here, so the connect to selectRow has to come after it.
    // From now on the view's row numbers are those of the sorted proxy, not of m_model.
    ui->tableTZA->setModel(m_proxy);
    connect(ui->tableTZA->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &FormTZAssign::selectRow);

    m_peopleModel = new ComboModelPeople(this, true, true);
    // The restriction is set before refresh, so that the first load is already limited to it.
    m_peopleModel->setRestrictedAid(curAdmin.aid);
    m_peopleModel->refresh(true);
    ui->comboMeno->setModel(m_peopleModel);
    // Chosen before the connect, as with the other two combo boxes, so setting the start row does
    // not run the filter slot; the list is loaded once, by refreshData below.
    ui->comboMeno->setCurrentIndex(0);
    connect(ui->comboMeno, qOverload<int>(&QComboBox::currentIndexChanged), this, &FormTZAssign::setFilterUid);

    m_termModel = new QSqlQueryModel(this);
    // The first SELECT adds an entry for all terminals with tid 0, which the sort puts ahead of
    // positive ids, so combo index 0 means no filter. A terminal with ostrelId 7 and name Gate
    // reads "[7] Gate"; CONCAT_WS skips a NULL name and leaves "[7]".
    setQueryLogged(m_termModel,
                   QStringLiteral("(SELECT ? terminal, 0 tid) UNION (SELECT CONCAT_WS(' ', CONCAT('[', ostrelId, ']'), "
                                  "name) terminal, tid FROM term WHERE status > 0 AND (flags & 64)) ORDER BY tid"),
                   {tr("- všetky -")}, "FormTZAssign: termModel - SQL ERROR:");
    ui->comboTerminal->setModel(m_termModel);
    ui->comboTerminal->setCurrentIndex(0);
    connect(ui->comboTerminal, qOverload<int>(&QComboBox::currentIndexChanged), this, &FormTZAssign::setFilterTid);

    m_zonesModel = new QSqlQueryModel(this);
    // Built like the terminal list, with zid 0 for no filter, but without a condition on the rows,
    // so the filter offers the whole zones table.
    setQueryLogged(m_zonesModel,
                   QStringLiteral("(SELECT ? name, 0 zid) UNION (SELECT CONCAT_WS(' ', CONCAT('[', zid, ']'), name) "
                                  "name, zid FROM zones) ORDER BY zid"),
                   {tr("- všetky -")}, "FormTZAssign: zonesModel - SQL ERROR:");
    ui->comboTZ->setModel(m_zonesModel);
    ui->comboTZ->setCurrentIndex(0);
    connect(ui->comboTZ, qOverload<int>(&QComboBox::currentIndexChanged), this, &FormTZAssign::setFilterZid);

    refreshData();
    // Hides the whole range between the two constants, so a column added between them is hidden as
    // well. Hidden columns can still be read through the proxy, as selectRow does.
    for (int c = TimezoneAssignModel::ColZid; c <= TimezoneAssignModel::ColPtc; ++c)
        ui->tableTZA->hideColumn(c);
    ui->tableTZA->sortByColumn(0, Qt::AscendingOrder);
    restrictGUI();
    QApplication::restoreOverrideCursor();
}

void FormTZAssign::refreshData()
{
    // The buttons and the uid belong to a row that may be gone after the reload; selectRow sets
    // them again when a row becomes current.
    ui->butDel->setEnabled(false);
    ui->butPerson->setEnabled(false);
    m_currentUid = 0;
    m_model->refresh();
    ui->tableTZA->resizeColumnToContents(0);
    ui->tableTZA->resizeColumnToContents(1);
}

void FormTZAssign::restrictGUI()
{
    if (curAdmin.status < 2) {
        ui->butAdd->hide();
        ui->butDel->hide();
    } else if (!ProgramState::writable()) {
        // The safe mode after a failed start-up check writes nothing.
        ui->butAdd->setEnabled(false);
        ui->butDel->setEnabled(false);
    }
}

void FormTZAssign::selectRow(const QModelIndex &index)
{
    // The index comes from the view, so the uid is looked up through the proxy. Without a current
    // row the row is -1, the lookup yields an invalid QVariant and the uid becomes 0, which
    // disables both buttons.
    m_currentUid = m_proxy->index(index.row(), TimezoneAssignModel::ColUid).data().toUInt();
    // The writable test repeats the one in restrictGUI, since this line would otherwise enable
    // deleting again on the next row change.
    ui->butDel->setEnabled(m_currentUid != 0 && ProgramState::writable());
    ui->butPerson->setEnabled(m_currentUid != 0);
}

// Shared by the three filter slots, which differ in key and model setter; id 0 lifts that filter.
// The map is updated before checkResetButton, which reads it, and the setter is called before the
// reload that has to use the new value.
void FormTZAssign::applyFilter(const QString &key, uint id, void (TimezoneAssignModel::*setter)(uint))
{
    m_filter.insert(key, id);
    (m_model->*setter)(id);
    checkResetButton();
    refreshData();
}

void FormTZAssign::setFilterZid(int index)
{
    if (!m_resetting)
        applyFilter(QStringLiteral("zid"), m_zonesModel->record(index).value(QStringLiteral("zid")).toUInt(),
                    &TimezoneAssignModel::setZid);
}

void FormTZAssign::setFilterUid(int index)
{
    if (!m_resetting)
        applyFilter(QStringLiteral("uid"), m_peopleModel->uidAt(index),
                    &TimezoneAssignModel::setUid);
}

void FormTZAssign::setFilterTid(int index)
{
    if (!m_resetting)
        applyFilter(QStringLiteral("tid"), m_termModel->record(index).value(QStringLiteral("tid")).toUInt(),
                    &TimezoneAssignModel::setTid);
}

void FormTZAssign::checkResetButton()
{
    // Only the three id keys count. The positions that saveFilter stores in the same map under
    // other keys do not enable the button.
    ui->butReset->setEnabled(m_filter.value(QStringLiteral("zid")).toUInt()
                             || m_filter.value(QStringLiteral("uid")).toUInt()
                             || m_filter.value(QStringLiteral("tid")).toUInt());
}

void FormTZAssign::resetFilter()
{
    // Each setCurrentIndex below emits its signal at once. Without the flag, up to three filter
    // slots would run, each reloading the list and putting its key into m_filter.
    m_resetting = true;
    ui->comboMeno->setCurrentIndex(0);
    ui->comboTerminal->setCurrentIndex(0);
    ui->comboTZ->setCurrentIndex(0);
    m_filter.clear();
    emit filterChanged(filterModule, m_filter);
    // The setters were held back by the flag, so the model still has its old filter; it is cleared
    // in one step and the list is loaded once.
    m_model->clearFilter();
    refreshData();
    m_resetting = false;
    // Events handled here may run the filter slots, so m_resetting has to be false by now.
    QCoreApplication::processEvents();
}

void FormTZAssign::saveFilter()
{
    // Stores combo positions and the sorted view's row, not ids, beside the id keys written by
    // applyFilter. The row is -1 when none is current.
    m_filter.insert(QStringLiteral("term"), ui->comboTerminal->currentIndex());
    m_filter.insert(QStringLiteral("person"), ui->comboMeno->currentIndex());
    m_filter.insert(QStringLiteral("pzt"), ui->comboTZ->currentIndex());
    m_filter.insert(QStringLiteral("row"), ui->tableTZA->currentIndex().row());
    emit filterChanged(filterModule, m_filter);
}

void FormTZAssign::on_butReset_clicked()
{
    resetFilter();
    ui->butReset->setEnabled(false);
}

void FormTZAssign::on_butPersonFIlter_clicked()
{
    ui->butPersonFIlter->setEnabled(false);
    const int row = choosePersonComboRow(this);
    // Row 0 is the entry without a person filter, so 0 or a negative result leaves the filter as
    // it is.
    if (row > 0) {
        ui->comboMeno->setCurrentIndex(row);
        // If the person was already chosen, setCurrentIndex emits nothing, and this call is what
        // reloads the list. saveFilter follows it so that the row it stores belongs to the new
        // list.
        refreshData();
        saveFilter();
    }
    ui->butPersonFIlter->setEnabled(true);
}

void FormTZAssign::on_butPerson_clicked()
{
    if (!m_currentUid)
        return;
    Dialogs::Request request;
    request.parent = this;
    request.arguments = {{QStringLiteral("uid"), m_currentUid},
                         {QStringLiteral("editable"), curAdmin.status >= 2 && ProgramState::writable()}};
    request.changeLastCalc = [this](LastCalcModes mode, uint id) { emit changeLastCalc(mode, id); };
    // exec runs its own event loop, in which the dialog can be destroyed, for example together
    // with its parent. QPointer then turns null, and the test before deleteLater avoids a dangling
    // pointer.
    QPointer<QDialog> dialog = Dialogs::create(QStringLiteral("DialogClovek"), request);
    if (!dialog)
        return;
    if (dialog->exec() == QDialog::Accepted)
        refreshData();
    if (dialog)
        dialog->deleteLater();
}

void FormTZAssign::on_tableTZA_doubleClicked(const QModelIndex &)
{
    // The button is enabled only while the current row has a uid, so its state serves as the test
    // here too.
    if (ui->butPerson->isEnabled())
        on_butPerson_clicked();
}

void FormTZAssign::on_butAdd_clicked()
{
    // Declared before the dialog, which keeps only a pointer to it: locals are destroyed in
    // reverse order, so the repository outlives the dialog.
    TimezoneRepository repository;
    DialogTZAssign dialog(&repository, this);
    if (dialog.exec() == QDialog::Accepted)
        refreshData();
}

void FormTZAssign::on_butDel_clicked()
{
    ui->butDel->setEnabled(false);
    // The records are collected before the question, so the number shown and the rows deleted come
    // from the same list. Each is described by uid, zid and tid together, read through the proxy
    // because sorted rows differ from model rows.
    QList<PZTRecord> records;
    for (const QModelIndex &i : ui->tableTZA->selectionModel()->selectedRows()) {
        PZTRecord r;
        r.uid = m_proxy->index(i.row(), TimezoneAssignModel::ColUid).data().toUInt();
        r.zid = m_proxy->index(i.row(), TimezoneAssignModel::ColZid).data().toUInt();
        r.tid = m_proxy->index(i.row(), TimezoneAssignModel::ColTid).data().toUInt();
        records << r;
    }
    if (records.isEmpty())
        return;
    if (!UiServices::askYesNo(this, tr("Odstrániť záznamy"),
                              tr("Naozaj si prajete odstrániť označené záznamy (%1)?").arg(records.size())))
        return;
    TimezoneRepository repository;
    const int n = repository.delPZT(records);
    // With 5 records, a negative result stops here without a reload, while 3 gives the warning "3
    // / 5" and the list is still reloaded.
    if (n < 0) {
        UiServices::critical(this, windowTitle(), tr("Záznamy sa nepodarilo odstrániť z databázy!"));
        return;
    }
    // Only a failed statement is reported as a failure: rows removed meanwhile by someone else
    // are gone as asked, and the administrator is told the numbers.
    if (n != records.size())
        UiServices::warning(this, windowTitle(), tr("Bolo zmazaných %1 / %2 záznamov!").arg(n).arg(records.size()));
    refreshData();
}

void FormTZAssign::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(e);
}

// The repository is not owned: the destructor deletes only ui, so the caller must keep it alive as
// long as the dialog.
DialogTZAssign::DialogTZAssign(ITimezoneRepository *repository, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogTZAssign), m_repository(repository), m_zonesModel(new TimezoneModel(this)),
      m_peopleModel(new ComboModelPeople(this, true, true)), m_termModel(new QSqlQueryModel(this))
{
    ui->setupUi(this);
    // Its size, or the screen's where the screen is smaller.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        resize(size().boundedTo(screen->availableGeometry().size() - QSize(40, 60)));
    m_zonesModel->refresh();
    ui->tableZones->setModel(m_zonesModel);
    ui->tableZones->resizeColumnsToContents();
    ui->tableZones->hideColumn(TimezoneModel::ColStatus);
    fitHeadings(ui->tableZones);
    // The zone id follows the current row, whereas the save button follows the selection. These
    // are separate states, so on_butSave_clicked tests m_currentZid again.
    connect(ui->tableZones->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DialogTZAssign::setCurrentZid);
    connect(ui->tableZones->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DialogTZAssign::checkButtonEnabled);

    m_peopleModel->setRestrictedAid(curAdmin.aid);
    m_peopleModel->refresh(false);
    const int name = m_peopleModel->column(ComboModelPeople::ColName);
    const int access = m_peopleModel->column(ComboModelPeople::ColAccess);
    // The headings have to be set before fitHeadings, which measures the text the model returns.
    m_peopleModel->setHeaderData(name, Qt::Horizontal, tr("Zamestnanec"));
    m_peopleModel->setHeaderData(access, Qt::Horizontal, tr("Prístup"));
    m_peopleModel->setHeaderData(access, Qt::Horizontal, tr("Zamestnanec má / nemá povolený prístup"), Qt::ToolTipRole);
    ui->tablePeople->setModel(m_peopleModel);
    for (int c = 0; c < m_peopleModel->columnCount(); ++c)
        ui->tablePeople->setColumnHidden(c, c != name && c != access);
    ui->tablePeople->resizeColumnsToContents();
    fitHeadings(ui->tablePeople);
    connect(ui->tablePeople->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DialogTZAssign::checkButtonEnabled);

    // The numbers used for headings and hiding follow the order of this SELECT. Column 2, tid, is
    // hidden but needed: saving reads it by name.
    setQueryLogged(m_termModel, QStringLiteral("SELECT ostrelId, name, tid FROM term WHERE status = 1 AND flags & 64"),
                   {}, "DialogTZAssign: termModel - SQL ERROR:");
    m_termModel->setHeaderData(0, Qt::Horizontal, tr("ID"));
    m_termModel->setHeaderData(1, Qt::Horizontal, tr("Terminál"));
    ui->tableTerms->setModel(m_termModel);
    ui->tableTerms->resizeColumnsToContents();
    ui->tableTerms->hideColumn(2);
    fitHeadings(ui->tableTerms);
    connect(ui->tableTerms->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DialogTZAssign::checkButtonEnabled);
}

DialogTZAssign::~DialogTZAssign()
{
    delete ui;
}

void DialogTZAssign::setCurrentZid(const QModelIndex &index)
{
    // The zones table shows its model without a proxy, so the view's row is the model's row.
    m_currentZid = m_zonesModel->record(index.row()).value(QStringLiteral("zid")).toUInt();
}

void DialogTZAssign::checkButtonEnabled()
{
    ui->butSave->setEnabled(ui->tableZones->selectionModel()->hasSelection()
                            && ui->tablePeople->selectionModel()->hasSelection()
                            && ui->tableTerms->selectionModel()->hasSelection());
}

void DialogTZAssign::on_butSave_clicked()
{
    // Off while the records are written; the failure branch turns it on again so the same
    // selection can be tried once more.
    ui->butSave->setEnabled(false);
    if (!m_currentZid)
        return;
    QList<PZTRecord> list;
    const QModelIndexList terms = ui->tableTerms->selectionModel()->selectedRows();
    // Builds one record for each pair of person and terminal, all with the same zone: 3 people and
    // 2 terminals give 6.
    for (const QModelIndex &p : ui->tablePeople->selectionModel()->selectedRows()) {
        const uint uid = m_peopleModel->uidAt(p.row());
        // The braces fill the record by position, so uid, zid and tid must stay in this order; all
        // three are uint, and the compiler would not notice a swap.
        for (const QModelIndex &t : terms)
            list << PZTRecord{uid, m_currentZid, m_termModel->record(t.row()).value(QStringLiteral("tid")).toUInt(), 0};
    }
    if (list.isEmpty())
        return;
    const int n = m_repository->addPZT(list);
    if (n < 0) {
        UiServices::critical(this, windowTitle(), tr("Záznamy sa nepodarilo zapísať do databázy!"));
        ui->butSave->setEnabled(true);
        return;
    }
    // Only a failed batch is reported as a failure and keeps the dialog open: assignments that
    // existed already are stored, and a count of 0 for them would report that as not written.
    // Fewer written than sent: both numbers, as a warning.
    if (n != list.size())
        UiServices::warning(this, windowTitle(), tr("Bolo zapísaných %1 / %2 záznamov!").arg(n).arg(list.size()));
    accept();
}
