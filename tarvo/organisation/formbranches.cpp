/*
 * Shows the list of branches and, for the current one, its details and pairs of free and assigned
 * tables for people, terminals, administrators and sections. refreshData loads the list, and
 * branchRowChanged copies the current row into m_selected, whose bid the table reloads and
 * assignment writes use. Buttons collect ids as comma-separated text and pass them to an add or
 * del method, which writes through the repository and reloads its own pair on success. Removing
 * people, terminals or administrators may carry on to related assignments: the question comes
 * first, and the repository's signal then acts on the stored answer.
 */
#include "formbranches.h"

#include "branchesrepository.h"
#include "branchlistmodels.h"
#include "codebookforms.h"
#include "currentadmin.h"
#include "dialogbranch.h"
#include "mastergroups.h"
#include "peoplefilterproxies.h"
#include "processglobals.h"
#include "programstate.h"
#include "sectionsattributes.h"
#include "tabcaptions.h"
#include "uiservices.h"
#include "ui_formbranches.h"

#include <QSqlError>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTime>
#include <QTimer>
#include <QtDebug>

FormBranches::FormBranches(QWidget *parent) : QWidget(parent), ui(new Ui::FormBranches)
{
    ui->setupUi(this);
    // Removals are carried on only after the question, which comes before the change: asked
    // inside the removal, the box would hold the removal's transaction and its row locks open
    // for as long as it waits.
    m_repo = new BranchesRepository(this, true, false);
    // Keeps the low eight bits, so a level of 0x102 arrives as 2.
    m_repo->debugLevel = quint8(Tarvo::debugLevel() & 0xff);
    // These three slots have to run while the removal call is still in progress, because
    // removeWithAnswer drops the answer as soon as the call returns. A queued connection would
    // arrive too late and carry nothing on.
    connect(m_repo, &BranchesRepository::sigDeletedPeopleFromBranch, this, &FormBranches::onDeletedPeopleFromBranch);
    connect(m_repo, &BranchesRepository::sigDeletedBranchFromTerms, this, &FormBranches::onDeletedBranchFromTerms);
    connect(m_repo, &BranchesRepository::sigDeletedAdminsFromBranch, this, &FormBranches::onDeletedAdminsFromBranch);

    m_branches = new QSqlQueryModel(this);
    ui->listBranches->setModel(m_branches);
    // Connected after setModel, since that call replaces the view's selection model. The same
    // order holds for the tables below.
    connect(ui->listBranches->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { branchRowChanged(current); });

    m_freePeople = new BraPeModel(this);
    m_freePeople->setAdminId(curAdminId);
    m_freePeopleFilter = new PeopleFreeBranchesFilterProxyModel(this);
    // The view shows the proxy, while m_freePeople stays unfiltered behind it. Row numbers taken
    // from the view therefore belong to the proxy and must not be used on the source model.
    m_freePeopleFilter->setSourceModel(m_freePeople);
    ui->tableFreePeople->setModel(m_freePeopleFilter);
    m_usedPeople = new BraPeModel(this);
    m_usedPeople->setAdminId(curAdminId);
    // Both tables of a pair use the same model class; this switch turns an instance to the
    // assigned side.
    m_usedPeople->setShowUsed(true);
    m_usedPeopleFilter = new PeopleUsedBranchesFilterProxyModel(this);
    m_usedPeopleFilter->setSourceModel(m_usedPeople);
    ui->tableUsedPeople->setModel(m_usedPeopleFilter);
    connect(ui->tableFreePeople->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FormBranches::freePeopleSelectionChanged);
    connect(ui->tableUsedPeople->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FormBranches::usedPeopleSelectionChanged);
    // textEdited reports typing by the user, not text set by code, so a setText on the field would
    // leave the filter unchanged.
    connect(ui->editFilterFree, &QLineEdit::textEdited, m_freePeopleFilter,
            &PeopleFreeBranchesFilterProxyModel::setFilterText);
    connect(ui->editFilterUsed, &QLineEdit::textEdited, m_usedPeopleFilter,
            &PeopleUsedBranchesFilterProxyModel::setFilterText);

    m_freeTerms = new BraTermModel(this);
    ui->tableFreeTerms->setModel(m_freeTerms);
    m_usedTerms = new BraTermModel(this);
    m_usedTerms->setShowUsed(true);
    ui->tableUsedTerms->setModel(m_usedTerms);
    connect(ui->tableFreeTerms->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FormBranches::freeTermsSelectionChanged);
    connect(ui->tableUsedTerms->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FormBranches::usedTermsSelectionChanged);

    m_freeAdmins = new BrAdmModel(this);
    ui->tableFreeAdmins->setModel(m_freeAdmins);
    m_usedAdmins = new BrAdmModel(this);
    m_usedAdmins->setShowUsed(true);
    ui->tableUsedAdmins->setModel(m_usedAdmins);
    connect(ui->tableFreeAdmins->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FormBranches::freeAdminsSelectionChanged);
    connect(ui->tableUsedAdmins->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FormBranches::usedAdminsSelectionChanged);

    m_freeSections = new SecBranchModel(this);
    ui->tableFreeSections->setModel(m_freeSections);
    m_usedSections = new SecBranchModel(this);
    m_usedSections->setShowUsed(true);
    ui->tableUsedSections->setModel(m_usedSections);
    connect(ui->tableFreeSections->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FormBranches::freeSectionsSelectionChanged);
    connect(ui->tableUsedSections->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FormBranches::usedSectionsSelectionChanged);

    m_secAttr = new SectionsAttributesModel(this);
    // The attributes are for viewing here; they are changed through the branch dialog opened by
    // on_butEdit_clicked.
    m_secAttr->setReadOnly(true);
    ui->tableSecAttr->setModel(m_secAttr);

    ui->tabWidget->setCurrentIndex(0);
    // On a narrow screen the tabs say only what they hold; the full caption stays the tool tip.
    m_tabCaptions = new TabCaptions(ui->tabWidget);
    // The tab numbers are fixed: 1 people, 2 terminals, 3 administrators, 4 sections. The refresh
    // methods use the same numbers to put counts into the captions, so moving a tab in the form
    // means changing both places.
    m_tabCaptions->setCaption(1, ui->tabWidget->tabText(1), tr("Zamestnanci"));
    m_tabCaptions->setCaption(2, ui->tabWidget->tabText(2), tr("Terminály"));
    m_tabCaptions->setCaption(3, ui->tabWidget->tabText(3), tr("Administrátori"));
    m_tabCaptions->setCaption(4, ui->tabWidget->tabText(4), tr("Sekcie"));
    setWindowTitle(tr("Tarvo  - strediská"));
    // The load waits for the event loop, by which time the constructor has also created
    // m_masterGroups below; branchRowChanged needs it for the master group's name.
    QTimer::singleShot(100, this, &FormBranches::refreshData);
    m_masterGroups = new MasterGroupsModel(this);
    m_masterGroups->setEmptyRow(true);
    m_masterGroups->refresh(true);
    ui->butDelete->hide();
    ui->butAdd->setEnabled(mayEdit());
}

FormBranches::~FormBranches()
{
    delete ui;
}

// Used both to enable buttons and again inside the methods that write. The second check matters
// because a button keeps the state of its last refresh or selection change, while the program may
// have become read-only since.
bool FormBranches::mayEdit() const
{
    return curAdmin.status >= 2 && ProgramState::writable();
}

// Both conditions must hold: administrator 1 with status 1 is refused, and so is administrator 5
// with status 3.
bool FormBranches::mayChangeAdmins() const
{
    // As in the administrators form: only the full administrators.
    return mayEdit() && curAdminId < 2;
}

// Turns a time stored as the decimal number hhmm into label text: 830 becomes 0830 and then 08:30.
// NULL gives dashes, whereas a stored 0 is midnight and gives 00:00. A number that is no time of
// day, such as 1275, gives an empty text.
QString FormBranches::workingHourLabelText(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("--:--");
    // The zeros in front are needed because the format takes two digits for the hour and two for
    // the minute: 5 must be read as 0005, which is 00:05. Padding never shortens, so 12345 keeps
    // five digits and fails the length check below.
    const QString digits = QString::number(value.toUInt() & 0xffff).rightJustified(4, QLatin1Char('0'));
    const QTime t = QTime::fromString(digits, QStringLiteral("hhmm"));
    return digits.size() == 4 && t.isValid() ? t.toString(QStringLiteral("hh:mm")) : QString();
}

void FormBranches::refreshData()
{
    m_branches->setQuery(QStringLiteral("SELECT * FROM branches ORDER BY name"));
    if (m_branches->lastError().isValid())
        qCritical("FormBranches::refreshData() - ERROR: %s", qPrintable(m_branches->lastError().text()));
    // Keeps the previous position where it still exists. With m_row 7 and five branches left it
    // falls back to 0; with an empty list it becomes -1 and the details are not touched.
    const int row = m_row >= 0 && m_row < m_branches->rowCount() ? m_row : (m_branches->rowCount() > 0 ? 0 : -1);
    // Set after the query, because the list view ignores a column its model does not have yet. The
    // number counts columns of SELECT *, so it depends on their order in the table.
    ui->listBranches->setModelColumn(2);
    if (row >= 0) {
        const QModelIndex idx = m_branches->index(row, 0);
        // Setting a row that is already current emits no currentRowChanged, so the details are
        // reloaded by a direct call; otherwise they would keep the values from before the refresh.
        if (ui->listBranches->currentIndex().row() == row)
            branchRowChanged(idx);
        else
            ui->listBranches->setCurrentIndex(m_branches->index(row, 2));
    }
}

void FormBranches::branchRowChanged(const QModelIndex &index)
{
    // Reached with an invalid index when the list loses its current row. Leaving here keeps m_row,
    // from which refreshData restores the position.
    if (!index.isValid())
        return;
    m_row = index.row();
    const QSqlRecord r = m_branches->record(index.row());
    ui->label_name->setText(r.value(QStringLiteral("name")).toString());
    const uint number = r.value(QStringLiteral("number")).toUInt();
    // A number of 0, which is also what NULL converts to, is shown as an empty label.
    ui->label_ID->setText(number ? QString::number(number) : QString());
    ui->label_MasterGroup->setText(m_masterGroups->nameAt(m_masterGroups->rowOfMgId(r.value(QStringLiteral("mgid")).toUInt())));
    ui->editAddress->setPlainText(r.value(QStringLiteral("address")).toString());
    ui->editNote->setPlainText(r.value(QStringLiteral("note")).toString());
    for (int d = 1; d <= 7; ++d)
        for (const char e : {'b', 'e'}) {
            // Builds both names from the day and the letter: day 1 with b reads column wh1b and
            // fills the label labWh1b. The seven days give fourteen pairs, and a label missing
            // from the form is skipped without a message.
            const QString col = QStringLiteral("wh%1%2").arg(d).arg(QLatin1Char(e));
            if (auto *label = findChild<QLabel *>(QStringLiteral("lab") + col.left(1).toUpper() + col.mid(1)))
                label->setText(workingHourLabelText(r.value(col)));
        }
    // Must be set before the tables are reloaded below, as each of those methods takes the bid
    // from m_selected. on_butEdit_clicked later compares the edited record with this copy.
    m_selected = BranchRecord::fromSqlRecord(r);
    ui->label_onlyRequest->setText(m_selected.onlyRequest ? tr("áno") : tr("nie"));
    ui->butEdit->setEnabled(m_selected.bid != 0 && mayEdit());
    if (m_selected.bid) {
        refreshPeople();
        refreshTerms();
        refreshAdmins();
        refreshSections();
    }
}

void FormBranches::on_listBranches_doubleClicked(const QModelIndex &)
{
    // The double click obeys the button's state, so it opens nothing where editing is not allowed.
    if (ui->butEdit->isEnabled())
        on_butEdit_clicked();
}

namespace {

// Works with any model that has setBranchId and refresh. The branch is set first so that the
// refresh loads its rows, and the column is sized last because its width comes from the loaded
// contents. With resize on, the view must really be a QTableView, since the cast is not checked.
template<typename Model>
void reload(Model *model, uint bid, QAbstractItemView *view, bool resize)
{
    model->setBranchId(bid);
    model->refresh();
    if (resize)
        static_cast<QTableView *>(view)->resizeColumnToContents(0);
}

} // namespace

void FormBranches::refreshPeople()
{
    reload(m_freePeople, m_selected.bid, ui->tableFreePeople, true);
    // Switched off by hand: a model reset clears the selection without emitting selectionChanged,
    // so the selection slots would not do it.
    ui->butAddPeople->setEnabled(false);
    ui->butAddAllPeople->setEnabled(mayEdit() && m_freePeople->rowCount() > 0);
    reload(m_usedPeople, m_selected.bid, ui->tableUsedPeople, true);
    ui->butDelPeople->setEnabled(false);
    ui->butDelAllPeople->setEnabled(mayEdit() && m_usedPeople->rowCount() > 0);
    // Hidden in the view but still present in the model, where selectedIds and allIds read it.
    ui->tableFreePeople->hideColumn(BraPeModel::ColUid);
    ui->tableUsedPeople->hideColumn(BraPeModel::ColUid);
    // Counts the rows of the unfiltered model, so a typed filter does not change the number in the
    // caption.
    m_tabCaptions->setCaption(1, tr("Priradení zamestnanci (%1)").arg(m_usedPeople->rowCount()),
                              tr("Zamestnanci (%1)").arg(m_usedPeople->rowCount()));
}

void FormBranches::refreshTerms()
{
    reload(m_freeTerms, m_selected.bid, ui->tableFreeTerms, true);
    ui->butAddTerm->setEnabled(false);
    ui->butAddAllTerms->setEnabled(mayEdit() && m_freeTerms->rowCount() > 0);
    reload(m_usedTerms, m_selected.bid, ui->tableUsedTerms, false);
    ui->butDelTerm->setEnabled(false);
    ui->butDelAllTerm->setEnabled(mayEdit() && m_usedTerms->rowCount() > 0);
    // Leaves columns 0 and 1 visible for free terminals and just column 0 for assigned ones.
    // Hiding concerns the view alone; the id column can still be read from the model.
    for (int c = 2; c < m_freeTerms->columnCount(); ++c)
        ui->tableFreeTerms->hideColumn(c);
    for (int c = 1; c < m_usedTerms->columnCount(); ++c)
        ui->tableUsedTerms->hideColumn(c);
    m_tabCaptions->setCaption(2, tr("Priradené terminály (%1)").arg(m_usedTerms->rowCount()),
                              tr("Terminály (%1)").arg(m_usedTerms->rowCount()));
}

void FormBranches::refreshAdmins()
{
    reload(m_freeAdmins, m_selected.bid, ui->tableFreeAdmins, true);
    ui->butAddAdmin->setEnabled(false);
    // Administrators need the stricter mayChangeAdmins. Someone who may edit the other tabs can
    // therefore still see these buttons disabled.
    ui->butAddAllAdmins->setEnabled(mayChangeAdmins() && m_freeAdmins->rowCount() > 0);
    reload(m_usedAdmins, m_selected.bid, ui->tableUsedAdmins, true);
    ui->butDelAdmin->setEnabled(false);
    ui->butDelAllAdmins->setEnabled(mayChangeAdmins() && m_usedAdmins->rowCount() > 0);
    for (QTableView *v : {ui->tableFreeAdmins, ui->tableUsedAdmins}) {
        v->hideColumn(2);
        v->hideColumn(3);
    }
    m_tabCaptions->setCaption(3, tr("Priradení administrátori (%1)").arg(m_usedAdmins->rowCount()),
                              tr("Administrátori (%1)").arg(m_usedAdmins->rowCount()));
}

void FormBranches::refreshSections()
{
    reload(m_freeSections, m_selected.bid, ui->tableFreeSections, true);
    ui->butAddSection->setEnabled(false);
    ui->butAddAllSections->setEnabled(mayEdit() && m_freeSections->rowCount() > 0);
    reload(m_usedSections, m_selected.bid, ui->tableUsedSections, true);
    ui->butDelSection->setEnabled(false);
    ui->butDelAllSections->setEnabled(mayEdit() && m_usedSections->rowCount() > 0);
    ui->tableFreeSections->hideColumn(SecBranchModel::ColBid);
    ui->tableUsedSections->hideColumn(SecBranchModel::ColBid);
    m_tabCaptions->setCaption(4, tr("Priradené sekcie (%1)").arg(m_usedSections->rowCount()),
                              tr("Sekcie (%1)").arg(m_usedSections->rowCount()));
    // Reloaded together with the sections, so adding or removing a section also brings this table
    // up to date.
    m_secAttr->setBranchId(m_selected.bid);
    m_secAttr->refresh();
    ui->tableSecAttr->resizeColumnsToContents();
}

// Common rule behind the eight slots below: a button needs both the permission and a selection, so
// picking rows without the right to change them leaves it off.
void FormBranches::selectionChanged(QAbstractItemView *view, QToolButton *button, bool allowed)
{
    button->setEnabled(allowed && view->selectionModel()->hasSelection());
}

void FormBranches::freePeopleSelectionChanged() { selectionChanged(ui->tableFreePeople, ui->butAddPeople, mayEdit()); }
void FormBranches::usedPeopleSelectionChanged() { selectionChanged(ui->tableUsedPeople, ui->butDelPeople, mayEdit()); }
void FormBranches::freeTermsSelectionChanged() { selectionChanged(ui->tableFreeTerms, ui->butAddTerm, mayEdit()); }
void FormBranches::usedTermsSelectionChanged() { selectionChanged(ui->tableUsedTerms, ui->butDelTerm, mayEdit()); }
void FormBranches::freeAdminsSelectionChanged() { selectionChanged(ui->tableFreeAdmins, ui->butAddAdmin, mayChangeAdmins()); }
void FormBranches::usedAdminsSelectionChanged() { selectionChanged(ui->tableUsedAdmins, ui->butDelAdmin, mayChangeAdmins()); }
void FormBranches::freeSectionsSelectionChanged() { selectionChanged(ui->tableFreeSections, ui->butAddSection, mayEdit()); }
void FormBranches::usedSectionsSelectionChanged() { selectionChanged(ui->tableUsedSections, ui->butDelSection, mayEdit()); }

QString FormBranches::selectedIds(QAbstractItemView *view, int column) const
{
    // Through the view's own model, so that with a filter typed the rows shown are the rows used;
    // the id column by its place in the model, whatever its caption reads in the language shown.
    QStringList ids;
    QAbstractItemModel *model = view->model();
    // selectedRows returns rows selected across all their columns, so single picked cells would
    // add nothing to the result.
    for (const QModelIndex &row : view->selectionModel()->selectedRows()) {
        const uint id = model->index(row.row(), column).data(Qt::EditRole).toUInt();
        // An id of 0, also the result of an unreadable value, is left out: 4, 0 and 9 give 4,9.
        // With nothing usable the text is empty, which the add and del methods take as nothing to
        // do.
        if (id)
            ids << QString::number(id);
    }
    return ids.join(QLatin1Char(','));
}

// Reads the model directly and not the view, so unlike selectedIds it includes people whom a typed
// filter hides.
QString FormBranches::allIds(QSqlQueryModel *model, int column) const
{
    QStringList ids;
    for (int r = 0; r < model->rowCount(); ++r) {
        const uint id = model->record(r).value(column).toUInt();
        if (id)
            ids << QString::number(id);
    }
    return ids.join(QLatin1Char(','));
}

bool FormBranches::askPropagation(const QString &question) const
{
    // The cast is needed because this method is const, while the question takes the form as a
    // parent that may be changed.
    return UiServices::askYesNo(const_cast<FormBranches *>(this), windowTitle(), question, QMessageBox::No,
                                QMessageBox::Warning);
}

void FormBranches::reportChange(bool ok, const QString &failure)
{
    if (!ok)
        UiServices::warning(this, windowTitle(), failure);
}

// Keeps the answer in m_propagateRemoval just for the duration of the removal, because the
// repository's signal carries ids but no answer. An old failure text is cleared first; a new one
// stays in m_propagationFailure for reportRemoval, which has to be called next.
bool FormBranches::removeWithAnswer(bool propagate, const std::function<bool()> &removal)
{
    m_propagateRemoval = propagate;
    m_propagationFailure.clear();
    const bool ok = removal();
    m_propagateRemoval = false;
    return ok;
}

// After the removal's transaction has ended: a failed carry-on (which undid the removal too)
// is told instead of the removal's own failure.
void FormBranches::reportRemoval(bool ok, const QString &failure)
{
    // Taken and cleared before anything is shown, so one failure is not told again after a later
    // removal.
    const QString propagation = m_propagationFailure;
    m_propagationFailure.clear();
    if (!propagation.isEmpty())
        UiServices::warning(this, windowTitle(), propagation);
    else
        reportChange(ok, failure);
}

// The removal's own signal: carried on only when the administrator said yes before it.
void FormBranches::onDeletedPeopleFromBranch(ushort bid, QString uids)
{
    // Without a yes the removal stands alone and the related assignments remain.
    if (!m_propagateRemoval)
        return;
    // A failure is just noted here, because the removal's transaction is still open and a message
    // box would hold its locks. reportRemoval shows the text later.
    if (!m_repo->slotDeletedPeopleFromBranch(bid, uids))
        m_propagationFailure = tr("Odobranie zamestnanca(ov)z terminálov a administrátorov priradených k tomuto stredisku "
                                  "nebolo úspešné!\nSkontrolujte stav priradenia manuálne.");
}

void FormBranches::onDeletedBranchFromTerms(ushort bid, QString tids)
{
    if (!m_propagateRemoval)
        return;
    if (!m_repo->slotDeletedBranchFromTerms(bid, tids))
        m_propagationFailure = tr("Odobranie zamestnanca(ov) nebolo úspešné!\nSkontrolujte stav priradenia manuálne.");
}

void FormBranches::onDeletedAdminsFromBranch(ushort bid, QString aids)
{
    // The administrator tables follow the same path: no answer, no further step, and a failure is
    // kept for later.
    if (!m_propagateRemoval)
        return;
    if (!m_repo->slotDeletedAdminsFromBranch(bid, aids))
        m_propagationFailure = tr("Odobranie zamestnanca(ov) nebolo úspešné!\nSkontrolujte stav priradenia manuálne.");
}

void FormBranches::addPeople(const QString &ids)
{
    // Having no ids is not an error: the method ends without a write or a message.
    if (!mayEdit() || ids.isEmpty())
        return;
    const bool ok = m_repo->addPeopleToBranch(m_selected.bid, ids);
    // The tables are reloaded on success alone; after a failure they keep their rows and their
    // selection, and the message follows.
    if (ok)
        refreshPeople();
    reportChange(ok, tr("Priradenie zamestnanca(ov) k stredisku zlyhalo!"));
}

void FormBranches::delPeople(const QString &ids)
{
    if (!mayEdit() || ids.isEmpty())
        return;
    // The question is asked just when there is something to carry on to. With no administrators
    // and no terminals assigned, propagate is false without a box appearing. It must be settled
    // before removeWithAnswer starts the removal.
    const bool propagate = (m_usedAdmins->rowCount() > 0 || m_usedTerms->rowCount() > 0)
                           && askPropagation(tr("Prajete si odobrať zamestnanca(ov) aj z terminálov a administrátorov "
                                                "priradených k tomuto stredisku?"));
    // The lambda holds ids by reference, which works because removeWithAnswer runs it before
    // returning and does not store it.
    const bool ok = removeWithAnswer(propagate, [&]() { return m_repo->delPeopleFromBranch(m_selected.bid, ids); });
    if (ok)
        refreshPeople();
    reportRemoval(ok, tr("Odobratie zamestnanca(ov) zo strediska zlyhalo!"));
}

void FormBranches::addTerms(const QString &ids)
{
    if (!mayEdit() || ids.isEmpty())
        return;
    const bool ok = m_repo->addBranchToTerms(m_selected.bid, ids);
    if (ok)
        refreshTerms();
    reportChange(ok, tr("Priradenie terminálu(ov) k stredisku zlyhalo!"));
}

void FormBranches::delTerms(const QString &ids)
{
    if (!mayEdit() || ids.isEmpty())
        return;
    // Here the people assigned to the branch decide: with none, there is nobody to take off the
    // terminals and no question is asked.
    const bool propagate = m_usedPeople->rowCount() > 0
                           && askPropagation(tr("Prajete si odobrať  z terminálu(ov) zamestnanca(ov) priradených k stredisku?"));
    const bool ok = removeWithAnswer(propagate, [&]() { return m_repo->delBranchFromTerms(m_selected.bid, ids); });
    if (ok)
        refreshTerms();
    reportRemoval(ok, tr("Odobratie terminálu(ov) zo strediska zlyhalo!"));
}

void FormBranches::addAdmins(const QString &ids)
{
    // Checked with mayChangeAdmins, the same rule that enables the buttons of this tab.
    if (!mayChangeAdmins() || ids.isEmpty())
        return;
    const bool ok = m_repo->addAdminsToBranch(m_selected.bid, ids);
    if (ok)
        refreshAdmins();
    reportChange(ok, tr("Priradenie administrátora(ov) k stredisku zlyhalo!"));
}

void FormBranches::delAdmins(const QString &ids)
{
    if (!mayChangeAdmins() || ids.isEmpty())
        return;
    // As with terminals, the question depends on the branch having people; a no still removes the
    // administrators from the branch.
    const bool propagate = m_usedPeople->rowCount() > 0
                           && askPropagation(tr("Prajete si odobrať  z administrátora(ov) zamestnanca(ov) priradených k stredisku?"));
    const bool ok = removeWithAnswer(propagate, [&]() { return m_repo->delAdminsFromBranch(m_selected.bid, ids); });
    if (ok)
        refreshAdmins();
    reportRemoval(ok, tr("Odobratie administrátora(ov) zo strediska zlyhalo!"));
}

void FormBranches::addSections(const QString &ids)
{
    if (!mayEdit() || ids.isEmpty())
        return;
    const bool ok = m_repo->addSectionsToBranch(m_selected.bid, ids);
    if (ok)
        refreshSections();
    reportChange(ok, tr("Priradenie sekcie(í) k stredisku zlyhalo!"));
}

void FormBranches::delSections(const QString &ids)
{
    if (!mayEdit() || ids.isEmpty())
        return;
    // Sections have no carry-on step, so the removal is called directly and reported by
    // reportChange.
    const bool ok = m_repo->delSectionsFromBranch(m_selected.bid, ids);
    if (ok)
        refreshSections();
    reportChange(ok, tr("odobratie sekcie(í) zo strediska zlyhalo!"));
}

// The handlers for all rows take ids from the models, those for chosen rows from the views. Both
// end in the same add or del method, so the permission check and the messages are shared.
void FormBranches::on_butAddAllPeople_clicked() { addPeople(allIds(m_freePeople, BraPeModel::ColUid)); }
void FormBranches::on_butAddPeople_clicked() { addPeople(selectedIds(ui->tableFreePeople, BraPeModel::ColUid)); }
void FormBranches::on_butDelPeople_clicked() { delPeople(selectedIds(ui->tableUsedPeople, BraPeModel::ColUid)); }
void FormBranches::on_butDelAllPeople_clicked() { delPeople(allIds(m_usedPeople, BraPeModel::ColUid)); }
void FormBranches::on_butAddAllTerms_clicked() { addTerms(allIds(m_freeTerms, BraTermModel::ColTid)); }
void FormBranches::on_butAddTerm_clicked() { addTerms(selectedIds(ui->tableFreeTerms, BraTermModel::ColTid)); }
void FormBranches::on_butDelTerm_clicked() { delTerms(selectedIds(ui->tableUsedTerms, BraTermModel::ColTid)); }
void FormBranches::on_butDelAllTerm_clicked() { delTerms(allIds(m_usedTerms, BraTermModel::ColTid)); }
void FormBranches::on_butAddAllAdmins_clicked() { addAdmins(allIds(m_freeAdmins, BrAdmModel::ColAid)); }
void FormBranches::on_butAddAdmin_clicked() { addAdmins(selectedIds(ui->tableFreeAdmins, BrAdmModel::ColAid)); }
void FormBranches::on_butDelAdmin_clicked() { delAdmins(selectedIds(ui->tableUsedAdmins, BrAdmModel::ColAid)); }
void FormBranches::on_butDelAllAdmins_clicked() { delAdmins(allIds(m_usedAdmins, BrAdmModel::ColAid)); }
void FormBranches::on_butAddAllSections_clicked() { addSections(allIds(m_freeSections, SecBranchModel::ColSecid)); }
void FormBranches::on_butAddSection_clicked() { addSections(selectedIds(ui->tableFreeSections, SecBranchModel::ColSecid)); }
void FormBranches::on_butDelSection_clicked() { delSections(selectedIds(ui->tableUsedSections, SecBranchModel::ColSecid)); }
void FormBranches::on_butDelAllSections_clicked() { delSections(allIds(m_usedSections, SecBranchModel::ColSecid)); }

namespace {

// Acts through the button, so a double click has the same permissions and the same effect as
// pressing it. Exactly one row must be selected; with two or more the double click does nothing,
// so a larger selection is not moved by accident.
void moveOne(QAbstractItemView *view, QToolButton *button)
{
    if (view->selectionModel()->selectedRows().size() == 1 && button->isEnabled())
        button->click();
}

} // namespace

void FormBranches::on_tableFreePeople_doubleClicked(const QModelIndex &) { moveOne(ui->tableFreePeople, ui->butAddPeople); }
// Goes the whole way of a removal, including the question about terminals and administrators.
void FormBranches::on_tableUsedPeople_doubleClicked(const QModelIndex &) { moveOne(ui->tableUsedPeople, ui->butDelPeople); }
void FormBranches::on_tableFreeTerms_doubleClicked(const QModelIndex &) { moveOne(ui->tableFreeTerms, ui->butAddTerm); }
void FormBranches::on_tableUsedTerms_doubleClicked(const QModelIndex &) { moveOne(ui->tableUsedTerms, ui->butDelTerm); }
void FormBranches::on_tableFreeAdmins_doubleClicked(const QModelIndex &) { moveOne(ui->tableFreeAdmins, ui->butAddAdmin); }
void FormBranches::on_tableUsedAdmins_doubleClicked(const QModelIndex &) { moveOne(ui->tableUsedAdmins, ui->butDelAdmin); }
void FormBranches::on_tableFreeSections_doubleClicked(const QModelIndex &) { moveOne(ui->tableFreeSections, ui->butAddSection); }
void FormBranches::on_tableUsedSections_doubleClicked(const QModelIndex &) { moveOne(ui->tableUsedSections, ui->butDelSection); }

void FormBranches::on_butAdd_clicked()
{
    if (!mayEdit())
        return;
    auto *dlg = new DialogBranch(this);
    if (dlg->exec() == QDialog::Accepted) {
        // The dialog just collects the record; the write happens here, after it was accepted. The
        // list is reloaded only if the write succeeded.
        if (m_repo->saveBranch(dlg->branch())) {
            refreshData();
        } else {
            UiServices::critical(this, tr("Tarvo  - strediská"), tr("Zápis strediska do databázy zlyhal."));
        }
    }
    dlg->deleteLater();
}

void FormBranches::on_butEdit_clicked()
{
    // Without a loaded branch the bid is 0 and there is nothing to edit.
    if (!mayEdit() || !m_selected.bid)
        return;
    auto *dlg = new DialogBranch(this);
    dlg->setBranch(m_selected);
    if (dlg->exec() == QDialog::Accepted) {
        bool written = false;
        const BranchRecord b = dlg->branch();
        // An unchanged record is not written, so accepting the dialog after changing attributes
        // alone leaves the branch row untouched.
        if (b != m_selected) {
            if (m_repo->saveBranch(b))
                written = true;
            else
                UiServices::warning(this, tr("Tarvo  - strediská"), tr("Zápis strediska do databázy zlyhal!"));
        }
        // Attributes are written separately from the branch. Each of the three steps reports its
        // own failure, and the next one runs all the same.
        const QStringList add = dlg->basToAdd();
        if (!add.isEmpty()) {
            if (m_repo->addBAS(add))
                written = true;
            else
                UiServices::warning(this, tr("Tarvo  - strediská"), tr("Zápis atribútov zlyhal!"));
        }
        const QStringList del = dlg->basToDelete();
        if (!del.isEmpty()) {
            if (m_repo->deleteBAS(del))
                written = true;
            else
                UiServices::warning(this, tr("Tarvo  - strediská"), tr("Zrušenie atribútov zlyhalo!"));
        }
        // One successful step is enough for a reload: if the branch write failed but an attribute
        // was added, the form must still show the new attribute.
        if (written)
            refreshData();
    }
    dlg->deleteLater();
}

void FormBranches::on_butSections_clicked()
{
    // A window of its own; it deletes itself when closed.
    auto *w = new FormSections(nullptr);
    w->show();
}

void FormBranches::on_butAttributes_clicked()
{
    // Runs modally, unlike the sections window above, so the form can be released here once exec
    // returns.
    auto *w = new FormAttributes(nullptr);
    w->exec();
    w->deleteLater();
}

void FormBranches::on_butDelete_clicked() {}
