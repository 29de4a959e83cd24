/*
 * Lets an administrator view, add, edit, delete or restore one person, together with that person's
 * terminals, branches, attributes, administrators and group plan. setPerson fills the widgets from
 * the repository record and remembers the loaded values. At save, formToRecord copies the widgets
 * back into m_person, several checks may stop the save, and then the row and its assignments go
 * into one transaction. Assignment lists are compared with the state they were loaded in, mostly
 * so that only differences are written. Plan rows are the exception: their buttons write at once,
 * without waiting for the save.
 */
#include "dialogclovek.h"
#include "typeddatefilter.h"
#include "ui_dialogclovek.h"

#include "branchesrepository.h"
#include "combomodelbranches.h"
#include "combomodelgroups.h"
#include "currentadmin.h"
#include "departs.h"
#include "dialogcardreader.h"
#include "dialogdeparts.h"
#include "dialogenroll.h"
#include "dialoggroupsplan.h"
#include "globaldefaults.h"
#include "globalsettings.h"
#include "peoplelinks.h"
#include "peoplerepository.h"
#include "processglobals.h"
#include "programstate.h"
#include "termsyncrepository.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QApplication>
#include <QBuffer>
#include <QRegularExpression>
#include <QDateEdit>
#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QtDebug>

namespace {

// Converts in local time, as dayStart and dayEnd do, so a stored begin or end shows as the same
// calendar day it was saved from. Mixing in UTC here would move midnight values to a neighbouring
// day.
QDate dateOf(uint ts)
{
    return QDateTime::fromSecsSinceEpoch(ts).date();
}

// Local midnight as seconds since the epoch. This is the form in which formToRecord stores the
// first day of employment and of the registry state.
uint dayStart(const QDate &d)
{
    return uint(QDateTime(d, QTime(0, 0)).toSecsSinceEpoch());
}

// The last second of the day, as the start-up repair and the import store an end.
uint dayEnd(const QDate &d)
{
    // Goes through the next day's midnight instead of adding 86399, because a day with a clock
    // change is not 24 hours long. A 23-hour day ends 82799 seconds after its start, and this
    // still gives its last second.
    return uint(QDateTime(d.addDays(1), QTime(0, 0)).toSecsSinceEpoch() - 1);
}

// Builds a row for the terminal, branch, attribute and administrator lists. The database id
// travels in Qt::UserRole, and the save reads it back from there, so rows are never matched by
// their text. The caller must append the item to a model, which then owns it.
QStandardItem *checkItem(const QString &text, bool checked, uint id)
{
    auto *item = new QStandardItem(text);
    item->setCheckable(true);
    item->setEditable(false);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    item->setData(id, Qt::UserRole);
    return item;
}

} // namespace

// Stores the text already lower-cased and normalized, so the early return compares like with like:
// typing "A" after "a" changes nothing and the rows are not filtered again.
void TerminalsProxyModel::setFilterText(const QString &text)
{
    const QString f = text.toLower().normalized(QString::NormalizationForm_KD);
    if (f == m_filterText)
        return;
    m_filterText = f;
    invalidateFilter();
}

// An empty filter accepts each row without reading the source model. Otherwise the text of column
// 0 must contain the filter anywhere, not only at its start.
bool TerminalsProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_filterText.isEmpty())
        return true;
    return sourceModel()->index(sourceRow, 0, sourceParent).data().toString().contains(m_filterText, Qt::CaseInsensitive);
}

// Stands in the password box for a stored hash. setPerson puts it there and formToRecord
// recognises it by comparison, so both must use this same function; a different string on one side
// would be saved as a new password.
QString DialogClovek::passwordPlaceholder()
{
    // Characters nobody can type: the box never holds the stored hash.
    return QString(8, QChar(0xE000));
}

// Prepares the widgets and models that do not depend on a person. The dialog is not ready until
// setPerson has been called, which fills the lists and connects the change signals.
DialogClovek::DialogClovek(IPeopleRepository *repository, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogClovek), m_repo(repository)
{
    // Must come first: the widgets used below exist only after it.
    ui->setupUi(this);
    // The filter has the dialog as its parent, so it lives as long as the date fields it watches.
    auto *typed = new TypedDateFilter(this);
    for (QDateEdit *date : {ui->datePpOd, ui->datePpDo, ui->dateRegistryStateFrom, ui->dateRegistryStateTo})
        date->installEventFilter(typed);
    // At least 140 px wide, and never narrower than its caption (the longest of the column).
    ui->label_6->setMinimumWidth(qMax(140, ui->label_6->sizeHint().width()));
    // The registry state's reason stands on a row of its own under its dates (the dialog fits a
    // small screen).
    {
        // The position has to be read before removeItem, since indexOf no longer finds the layout
        // afterwards. removeItem does not delete layRs, and taking it out of the grid first is
        // what allows it to be added to the new cell, which then goes to the same row, column and
        // spans.
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        ui->gridLayout->getItemPosition(ui->gridLayout->indexOf(ui->layRs), &row, &column, &rowSpan, &columnSpan);
        ui->gridLayout->removeItem(ui->layRs);
        ui->layRs->removeWidget(ui->label_25);
        ui->layRs->removeWidget(ui->editRegistryStateText);
        auto *reason = new QHBoxLayout;
        reason->addWidget(ui->label_25);
        reason->addWidget(ui->editRegistryStateText, 1);
        auto *cell = new QVBoxLayout;
        cell->addLayout(ui->layRs);
        cell->addLayout(reason);
        ui->gridLayout->addLayout(cell, row, column, rowSpan, columnSpan);
        ui->label_11->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ui->label_11->setWordWrap(true);
    }
    ui->butGenerovat->hide();
    ui->butPoslat->hide();
    // `rsText` holds 64 characters: a longer reason failed the whole save.
    ui->editRegistryStateText->setMaxLength(64);
    // The form's size suits a large screen: the dialog opens no larger than the window it
    // belongs to (never below its smallest size), and the placement centres it there.
    const QSize room = parent && parent->window()->isVisible() ? parent->window()->size()
                                                               : ProgramState::mainWindowSize();
    // An unknown size leaves the form's own size. Otherwise each dimension is limited separately:
    // a 1200 x 900 form in a 1024 x 768 window opens at 1024 x 768, unless its minimum size hint
    // is larger, which wins because it is applied last.
    if (room.isValid() && !room.isEmpty())
        resize(size().boundedTo(room).expandedTo(minimumSizeHint()));
    m_terms = new QStandardItemModel(this);
    m_termsProxy = new TerminalsProxyModel(this);
    // The view shows the proxy, so filtering hides rows without touching m_terms. Indexes coming
    // from the view are proxy indexes, yet data() on them still returns the source item's id and
    // tick.
    m_termsProxy->setSourceModel(m_terms);
    ui->listTerminaly->setModel(m_termsProxy);
    m_branches = new QStandardItemModel(this);
    ui->listBranches->setModel(m_branches);
    m_admins = new QStandardItemModel(this);
    ui->listAdmini->setModel(m_admins);
    m_attributes = new QStandardItemModel(this);
    ui->listAttributes->setModel(m_attributes);
    // The row in this list is the stored type: setPerson selects the row by m_person.type and
    // formToRecord saves the current row. Reordering the names would therefore change what saved
    // numbers mean.
    ui->comboType->setModel(new QStringListModel(employmentTypeNames(), this));
    m_groups = new ComboModelGroups(this);
    m_groups->setShowAll(true);
    m_groups->setAllText(tr("< bez skupiny >"));
    m_groups->refresh();
    ui->comboGroup->setModel(m_groups);
    m_branchNames = new ComboModelBranches(this);
    m_branchNames->refresh();
    ui->comboBranch->setModel(m_branchNames);
    ui->comboBranch->setCurrentIndex(0);
    m_departs = new DepartsModel(1, this);
    ui->comboOdd->setModel(m_departs);
    ui->comboOdd->setModelColumn(1);
    // Fills m_departIds, which setPerson needs to find the row of a person's department.
    refreshDeparts();
    ui->tabWidget->setCurrentIndex(0);
    setModal(true);
    // Read once for the life of the dialog. The plan model and repository are created only when it
    // is on, so the plan methods test these pointers before using them.
    m_groupsPlanEnabled = GlobalSettings::variableGet(QStringLiteral("groupsPlanEnabled")).toBool();
    if (m_groupsPlanEnabled) {
        m_planModel = new GroupsPlanModel(this);
        ui->tableGroupsPlan->setModel(m_planModel);
        // Connected after setModel, because setting a model gives the view a new selection model
        // and a connection to the earlier one would bring no signals.
        connect(ui->tableGroupsPlan->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &DialogClovek::on_gpRowChanged);
        m_planRepo = new GroupsPlanRepo(this);
        m_planRepo->debugLevel = quint8(Tarvo::debugLevel() & 0xff);
        m_planRepo->setAutoUpdate(true);
    }
    // Already applies the administrator's rights here; setPerson runs it again once the person is
    // known, since the state of the plan tab depends on m_uid.
    restrictGUI();
    ui->cbZapis->hide();
    ui->cbUpozornit->hide();
}

DialogClovek::~DialogClovek()
{
    // Frees only the structure of pointers. The widgets themselves are children of the dialog and
    // are deleted by QObject.
    delete ui;
}

// Checked again at each write: an enabled control alone let a view-only administrator write.
bool DialogClovek::canWrite() const
{
    // Both conditions must hold: permission 8 with a status of 1 still gives false.
    return curAdmin.status >= 2 && curAdmin.hasAdminPerm(8);
}

// Call it after setPerson: loading an existing person enables the button again and would undo
// this.
void DialogClovek::disableDelete()
{
    ui->butZmazat->setEnabled(false);
}

// Loads the person with this uid, or prepares an empty form for uid 0. It connects signals, so a
// second call on the same dialog would connect them twice and run each slot twice per change. The
// uid must be that of a stored person, as the record is used without a further check.
void DialogClovek::setPerson(uint uid, bool editable)
{
    m_editable = editable;
    m_uid = uid;
    if (uid)
        m_person = m_repo->personByUid(uid);
    // Today and the end of this month only give the date fields something to show when no date is
    // stored. They do not reach the record by themselves: formToRecord writes 0 while the registry
    // state is off or endless.
    const uint today = uint(currentDayStart());
    const uint monthEnd = tsMonthLastDay(today);
    m_loadedRsBegin = m_person.rsBegin ? m_person.rsBegin : today;
    m_loadedRsEnd = m_person.rsEnd ? m_person.rsEnd : monthEnd;
    ui->dateRegistryStateFrom->setDate(dateOf(m_loadedRsBegin));
    ui->dateRegistryStateTo->setDate(dateOf(m_loadedRsEnd));
    ui->cbRegistryState->setChecked(m_person.rsBegin != 0);
    ui->cbRegistryStateInfinite->setChecked(m_person.rsEnd == 0);

    if (uid) {
        // A deleted person can only be looked at and restored. The save button goes away, while
        // butZmazat stays and gets the restoring role below.
        if (!m_person.status) {
            m_editable = false;
            ui->butUlozit->hide();
        }
        setProperty("editState", QStringLiteral("edit"));
        // m_loadedGid is the reference for the save, which compares it with the chosen group;
        // m_selectedGid follows the choice.
        m_loadedGid = m_selectedGid = m_person.gid;
        m_loadedBegin = m_person.begin;
        m_loadedEnd = m_person.end ? m_person.end : monthEnd;
        // Padded to four digits for display, so 42 shows as 0042 and 12345 stays whole. Saving
        // reads the text with toUInt in base 10, which turns 0042 back into 42.
        const QString pidText = QStringLiteral("%1").arg(m_person.pid, 4, 10, QLatin1Char('0'));
        ui->editID->setText(pidText);
        ui->editID->setEnabled(false);
        setWindowTitle(QStringLiteral("%1 [%2]").arg(tr("Upraviť zamestnanca"), pidText));
        ui->editTitul->setText(m_person.title);
        ui->editMeno->setText(m_person.name);
        ui->editPriez->setText(m_person.surname);
        ui->editTitul2->setText(m_person.title2);
        ui->editTel->setText(m_person.phone);
        ui->editMail->setText(m_person.email);
        // A reverse lookup, from the department id to its row. An id that is not in the list
        // selects row 0.
        ui->comboOdd->setCurrentIndex(qMax(0, m_departIds.key(m_person.did, 0)));
        ui->datePpOd->setDate(dateOf(m_loadedBegin));
        ui->datePpDo->setDate(dateOf(m_loadedEnd));
        ui->cbNeurcito->setChecked(m_person.end == 0);
        // The hash never goes into the box, only a sign that one exists. An empty box therefore
        // means that there is no password.
        ui->editHeslo->setText(m_person.authstr.isEmpty() ? QString() : passwordPlaceholder());
        ui->editKarta->setText(m_person.card);
        m_loadedCard = m_person.card;
        // The two card buttons exclude each other: registering needs an empty card, cancelling
        // needs a stored one. Both stay off for a deleted person.
        ui->butRegistrovat->setEnabled(editable && m_person.status && m_person.card.isEmpty());
        ui->butZrusitKartu->setEnabled(editable && m_person.status && !m_person.card.isEmpty());
        ui->cbAdmin->setChecked(m_person.admin);
        ui->editPoznamka->setPlainText(m_person.description);
        ui->cbUpozornit->setChecked(m_person.alert);
        ui->cbZapis->setChecked(m_person.pan);
        ui->comboType->setCurrentIndex(m_person.type);
        ui->cbAccess->setChecked(m_person.access);
        // May show another group than the record's, because a group from the plan takes
        // precedence.
        setCurrentGroup(m_person.gid);
        QPixmap photo;
        // Data that cannot be decoded leaves the label with its default picture.
        if (!m_person.photo.isEmpty() && photo.loadFromData(m_person.photo))
            ui->labelFoto->setPixmap(photo.scaled(ui->labelFoto->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        ui->butZmazat->setEnabled(true);
        if (m_person.status) {
            ui->butZmazat->setText(tr("Zmazať"));
            ui->butZmazat->setToolTip(tr("Zmaže človeka (nebude sa zobrazovať v zozname)"));
        } else {
            ui->butZmazat->setText(tr("Obnoviť"));
            ui->butZmazat->setToolTip(tr("Obnoví zmazaného človeka"));
        }
        ui->editPamID->setText(m_person.pamId);
        ui->editRegistryStateText->setText(m_person.rsText);
        m_loadedRsText = m_person.rsText;
        // A branch missing from the list gives a negative row, which is replaced by the first
        // entry.
        const int brow = m_branchNames->rowOfBid(m_person.bid);
        ui->comboBranch->setCurrentIndex(brow < 0 ? 0 : brow);
        // Comes after cbNeurcito was set, since the end date is enabled according to that box.
        applyEditable();
        // The model needs the uid before refreshGroupsPlan reads the rows.
        if (m_planModel) {
            m_planModel->setUid(m_uid);
            refreshGroupsPlan();
        }
        ui->butEnroll->setEnabled(true);
        ui->label_calendarID->setText(m_person.calendarID ? QString::number(m_person.calendarID) : QString());
        ui->comboStravne->setCurrentIndex(m_person.tom == 0 ? 0 : 1);
    } else {
        m_person.status = true;
        setProperty("editState", QStringLiteral("add"));
        setWindowTitle(tr("Pridať zamestnanca"));
        // Proposes the next free number after the highest. Another save can take it in the
        // meantime; the save then reports the duplicate ID.
        ui->editID->setText(QString::number(m_repo->maxPid() + 1));
        ui->comboOdd->setCurrentIndex(0);
        // Today: the month's first day counted the days before today as missed work (a new
        // person added on 31 December started with -168:00).
        ui->datePpOd->setDate(m_today);
        // One year including both ends: from 15 March 2024 it gives 14 March 2025. The box for an
        // indefinite period is ticked below, so this date counts only after it is unticked.
        ui->datePpDo->setDate(m_today.addYears(1).addDays(-1));
        m_editable = true;
        applyEditable();
        ui->butZmazat->setEnabled(false);
        ui->butNext->setEnabled(false);
        ui->butRegistrovat->setEnabled(true);
        ui->cbNeurcito->setChecked(true);
        ui->tabWidget->setTabEnabled(2, false);
    }
    needRecalculate = true;
    // Connected after the fields were filled, so loading does not run these slots. That is why
    // showBeginNote is called once directly.
    connect(ui->datePpOd, &QDateEdit::dateChanged, this, &DialogClovek::dateChanged);
    connect(ui->datePpOd, &QDateEdit::dateChanged, this, &DialogClovek::showBeginNote);
    showBeginNote();
    connect(ui->datePpDo, &QDateEdit::dateChanged, this, &DialogClovek::dateChanged);
    connect(ui->cbNeurcito, &QCheckBox::toggled, this, &DialogClovek::dateChanged);
    connect(ui->comboGroup, qOverload<int>(&QComboBox::activated), this, &DialogClovek::setNeedRecalculate);
    connect(ui->dateRegistryStateFrom, &QDateEdit::dateChanged, this, &DialogClovek::setNeedRecalculate);
    connect(ui->dateRegistryStateTo, &QDateEdit::dateChanged, this, &DialogClovek::setNeedRecalculate);
    // The branch list must be loaded before on_comboBranch_activated below, which looks up the
    // home branch's row in m_branchRows.
    refreshBranchesList();
    refreshTemsList();
    refreshAttributes();
    refreshAdminsList();
    updateAdminBox();
    if (uid && m_person.bid)
        on_comboBranch_activated(m_branchNames->rowOfBid(m_person.bid));
    connect(ui->editFilterTerm, &QLineEdit::textChanged, m_termsProxy, &TerminalsProxyModel::setFilterText);
    // Called directly, because a check box signals only a change: setting it to the state it
    // already had would leave the date fields enabled or disabled wrongly.
    on_cbNeurcito_stateChanged(ui->cbNeurcito->checkState());
    on_cbRegistryState_toggled(ui->cbRegistryState->isChecked());
    // Runs last so that the administrator's rights override whatever applyEditable and the slots
    // above have enabled.
    restrictGUI();
}

// Narrows the form to what the administrator and the program's state allow. It hides buttons but
// shows none again, so it can run repeatedly. It is only the visible half of the protection, as
// the writing slots ask canWrite themselves.
void DialogClovek::restrictGUI()
{
    if (!ProgramState::writable())
        ui->butZmazat->hide();
    // View-only administrators and those without the lists permission see the person without
    // writing controls.
    m_readOnly = !canWrite();
    if (m_readOnly) {
        ui->butUlozit->hide();
        ui->butZmazat->hide();
        ui->comboGroup->setEnabled(false);
    } else {
        // With the plan on, the group follows from the plan and the box only displays it.
        ui->comboGroup->setEnabled(!m_groupsPlanEnabled && m_editable);
    }
    ui->comboGroup->setToolTip(m_groupsPlanEnabled ? tr("Skupina sa nastavuje automaticky podľa plánu priradenia (viď. záložku "
                                                        "'plán priradenia skupín')")
                                                   : QString());
    // Plan rows belong to a uid, so the tab stays closed until a new person has been saved.
    ui->tabWidget->setTabEnabled(2, m_groupsPlanEnabled && m_uid != 0);
    // A disabled tab says why.
    ui->tabWidget->setTabToolTip(
        2, !m_groupsPlanEnabled ? tr("Plán priradenia skupín sa zapína v Nastaveniach: „Skupina pre výpočet dochádzky "
                                     "podľa:“ – „plán priradenia“.")
           : m_uid == 0         ? tr("Plán priradenia skupín sa dá upraviť po uložení zamestnanca.")
                                : QString());
    if (m_readOnly) {
        setProperty("editState", QString());
        // Disabling a page disables its children too, so no widget on it needs to be listed.
        ui->tab->setEnabled(false);
        ui->tab_2->setEnabled(false);
        ui->tab_groups_plan->setEnabled(false);
        ui->comboBranch->setEnabled(false);
        ui->butZrusit->setText(tr("Zatvoriť"));
    }
    // Administrator assignments are changed from here only with full rights.
    ui->listAdmini->setEnabled(curAdmin.aid < 2 && !m_readOnly);
}

// Switches the editing widgets according to m_editable. It knows nothing of the administrator's
// rights, so restrictGUI has to follow it.
void DialogClovek::applyEditable()
{
    const QList<QWidget *> widgets = {ui->editTitul, ui->editMeno, ui->editPriez, ui->editTitul2, ui->editTel, ui->editMail,
                                      ui->comboOdd, ui->editHeslo, ui->editKarta, ui->cbAdmin, ui->editPoznamka,
                                      ui->cbUpozornit, ui->cbZapis, ui->comboType, ui->cbAccess, ui->editPamID,
                                      ui->listTerminaly, ui->butNext, ui->butDeparts, ui->datePpOd, ui->cbNeurcito,
                                      ui->listAttributes, ui->listBranches, ui->tableGroupsPlan, ui->butAddGP,
                                      ui->cbRegistryState, ui->comboBranch};
    for (QWidget *w : widgets)
        w->setEnabled(m_editable);
    // These two have a second condition and so stand outside the list: the group must not come
    // from the plan, and the end date must not be open.
    ui->comboGroup->setEnabled(m_editable && !m_groupsPlanEnabled);
    ui->datePpDo->setEnabled(m_editable && !ui->cbNeurcito->isChecked());
}

// Lists the terminals with status 1 and ticks those joined to this person; uid 0 normally joins
// none. m_terminalStates keeps the tick by terminal id and is what the save reads. If the query
// fails, both the list and the map stay empty, so a save changes no terminal.
void DialogClovek::refreshTemsList()
{
    m_terms->clear();
    m_terminalStates.clear();
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT t.tid, IF(ostrelID IS NULL OR !ostrelId, t.name, CONCAT('[', ostrelID, '] ', t.name)) name, "
                               "IF(pt.tid IS NULL, 0, 1) state FROM term t LEFT JOIN people_term pt ON t.tid=pt.tid AND "
                               "pt.uid=%1 WHERE t.status=1").arg(m_uid))) {
        qWarning().noquote() << "DialogClovek::refreshTemsList() ERROR:" << q.lastError().text();
        return;
    }
    while (q.next()) {
        const uint tid = q.value(0).toUInt();
        const bool state = q.value(2).toBool();
        m_terms->appendRow(checkItem(q.value(1).toString(), state, tid));
        m_terminalStates.insert(tid, state);
    }
}

// Keeps two maps beside the list: the loaded tick by branch id, against which the save finds the
// differences, and the row by branch id, used to find the home branch. After a failed query the
// list is empty and the save leaves the memberships alone.
void DialogClovek::refreshBranchesList()
{
    m_branches->clear();
    m_loadedBranchStates.clear();
    m_branchRows.clear();
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT b.bid, name, IF(bp.bid IS NULL, 0, 1) state FROM branches b LEFT JOIN brape bp ON "
                               "b.bid=bp.bid AND bp.uid=%1 ORDER BY name").arg(m_uid))) {
        qWarning().noquote() << "DialogClovek::refreshBranchesList() ERROR:" << q.lastError().text();
        return;
    }
    while (q.next()) {
        const uint bid = q.value(0).toUInt();
        const bool state = q.value(2).toBool();
        // The count before appending is the row the new item will get: 0 for the first branch, 1
        // for the second.
        m_branchRows.insert(bid, m_branches->rowCount());
        m_branches->appendRow(checkItem(q.value(1).toString(), state, bid));
        m_loadedBranchStates.insert(bid, state);
    }
}

// Ticks the attributes the person has and shows each note as a tooltip. m_loadedAttributeStates
// keeps the stored state, so the save writes only ticks that differ from it.
void DialogClovek::refreshAttributes()
{
    m_attributes->clear();
    m_loadedAttributeStates.clear();
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT a.attrid, name, note, IF(pa.attrid IS NULL, 0, 1) state FROM attributes a LEFT JOIN "
                               "people_attr pa ON a.attrid=pa.attrid AND pa.uid=%1 ORDER BY name").arg(m_uid))) {
        qWarning().noquote() << "DialogClovek::refreshAttributes() ERROR:" << q.lastError().text();
        return;
    }
    while (q.next()) {
        const uint id = q.value(0).toUInt();
        const bool state = q.value(3).toBool();
        QStandardItem *item = checkItem(q.value(1).toString(), state, id);
        item->setToolTip(q.value(2).toString());
        m_attributes->appendRow(item);
        m_loadedAttributeStates.insert(id, state);
    }
}

// Ticks the administrators assigned to the person. Administrator 1 is left out of the list. An
// administrator without a name is shown by login.
void DialogClovek::refreshAdminsList()
{
    m_admins->clear();
    m_loadedAdminStates.clear();
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT a.aid, a.name, a.login, ap.uid FROM admins a LEFT JOIN admins_people ap ON a.aid=ap.aid "
                               "AND ap.uid=%1 WHERE a.aid > 1 ORDER BY a.name").arg(m_uid))) {
        qWarning().noquote() << "DialogClovek::refreshAdminsList() ERROR:" << q.lastError().text();
        return;
    }
    while (q.next()) {
        const uint aid = q.value(0).toUInt();
        const QString name = q.value(1).toString();
        // A new person has no assignments yet, so the current administrator's own row is ticked in
        // advance, matching the row that the save inserts. Its loaded state below stays false, as
        // nothing is stored yet.
        const bool checked = m_uid ? (!q.value(3).isNull() && q.value(3).toUInt() == m_uid) : aid == curAdmin.aid;
        m_admins->appendRow(checkItem(name.isEmpty() ? q.value(2).toString() : name, checked, aid));
        m_loadedAdminStates.insert(aid, m_uid ? checked : false);
    }
}

// Rebuilds the map from combo row to department id together with the model. The two must change
// together, or formToRecord would store the id of another row.
void DialogClovek::refreshDeparts()
{
    m_departs->refresh();
    m_departIds.clear();
    for (int r = 0; r < m_departs->rowCount(); ++r)
        m_departIds.insert(r, m_departs->record(r).value(QStringLiteral("did")).toUInt());
}

// Records the tick by terminal id at the moment of the click, so it survives when the filter later
// hides the row. An item without an id is ignored.
void DialogClovek::on_listTerminaly_clicked(const QModelIndex &index)
{
    const uint tid = index.data(Qt::UserRole).toUInt();
    if (tid)
        m_terminalStates.insert(tid, index.data(Qt::CheckStateRole).toInt() == Qt::Checked);
}

// Nothing to record here: writeAssignments reads the ticks from the branch items themselves.
void DialogClovek::on_listBranches_clicked(const QModelIndex &) {}

// Makes the home branch a ticked row that cannot be unticked. Each other row is enabled and
// returns to its loaded tick, so the previous home branch is released when another is chosen. If
// the chosen entry has no row, home is -1 and no row is locked.
void DialogClovek::on_comboBranch_activated(int index)
{
    const uint bid = m_branchNames->bidAt(index);
    const int home = m_branchRows.value(bid, -1);
    for (int r = 0; r < m_branches->rowCount(); ++r) {
        QStandardItem *item = m_branches->item(r);
        if (r == home) {
            item->setEnabled(false);
            item->setCheckState(Qt::Checked);
            item->setToolTip(tr("Domovské stredisko"));
        } else {
            item->setEnabled(true);
            item->setToolTip(QString());
            item->setCheckState(m_loadedBranchStates.value(item->data(Qt::UserRole).toUInt()) ? Qt::Checked : Qt::Unchecked);
        }
    }
}

void DialogClovek::on_butDeparts_clicked()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // processEvents below can deliver clicks that are waiting, so the button is disabled first; a
    // second click would otherwise open a second dialog.
    ui->butDeparts->setEnabled(false);
    QCoreApplication::processEvents();
    DepartsRepository repo;
    repo.debug = Tarvo::debugLevel() != 0;
    auto *dlg = new DialogDeparts(&repo, this);
    QApplication::restoreOverrideCursor();
    if (dlg->exec() == QDialog::Accepted)
        refreshDeparts();
    // The dialog holds a pointer to the local repo, so it is deleted here, before repo goes out of
    // scope.
    delete dlg;
    ui->butDeparts->setEnabled(true);
}

// Takes the code from the reader dialog into the field and the record. The person's row is not
// written here; the save does that after checking that no other person holds the card.
void DialogClovek::on_butRegistrovat_clicked()
{
    DialogCardReader dlg(m_uid, m_repo, nullptr);
    dlg.returnCodeOnly = true;
    if (dlg.exec() == QDialog::Accepted) {
        ui->editKarta->setText(dlg.cardCode);
        // Must be set before updateAdminBox, which looks at the record and not at the text field.
        m_person.card = dlg.cardCode;
        updateAdminBox();
    }
}

// Clears the card only in the form. The stored one stays until the save, so closing the dialog
// without saving keeps it.
void DialogClovek::on_butZrusitKartu_clicked()
{
    ui->butZrusitKartu->setEnabled(false);
    ui->butRegistrovat->setEnabled(true);
    ui->editKarta->clear();
    m_person.card.clear();
    updateAdminBox();
}

// The administrator tick requires a card. Without one the box is disabled and also unticked, so
// that the save does not store a tick the user can no longer change.
void DialogClovek::updateAdminBox()
{
    const bool hasCard = !m_person.card.isEmpty();
    ui->cbAdmin->setEnabled(hasCard && m_editable);
    if (!hasCard)
        ui->cbAdmin->setChecked(false);
}

void DialogClovek::on_cbNeurcito_stateChanged(int state)
{
    ui->datePpDo->setEnabled(state != Qt::Checked && m_editable);
}

// The end date needs two conditions: the state is on and it is not endless.
// on_cbRegistryStateInfinite_toggled applies the same rule from the other box, so the order of
// clicks does not matter.
void DialogClovek::on_cbRegistryState_toggled(bool checked)
{
    ui->dateRegistryStateFrom->setEnabled(checked);
    ui->cbRegistryStateInfinite->setEnabled(checked);
    ui->editRegistryStateText->setEnabled(checked);
    ui->dateRegistryStateTo->setEnabled(checked && !ui->cbRegistryStateInfinite->isChecked());
}

void DialogClovek::on_cbRegistryStateInfinite_toggled(bool checked)
{
    ui->dateRegistryStateTo->setEnabled(!checked && ui->cbRegistryState->isChecked());
}

// Strips surrounding spaces, for example from a pasted address, and reduces inner runs of
// whitespace to one space. setText does not emit textEdited, so the slot does not call itself. The
// text is replaced only when it differs, because setText moves the cursor to the end.
void DialogClovek::on_editMail_textEdited(const QString &text)
{
    const QString s = text.simplified();
    if (s != text)
        ui->editMail->setText(s);
}

void DialogClovek::setNeedRecalculate()
{
    needRecalculate = true;
}

void DialogClovek::dateChanged()
{
    needRecalculate = true;
}

// What a first day before or after today does, said before saving, with the dates as the
// date fields show them: a past first day otherwise made a deficit without a word, and a later
// one seemed to vanish from the active list.
void DialogClovek::showBeginNote()
{
    const QDate begin = ui->datePpOd->date();
    // For a stored person the note appears only once the first day differs from the loaded one;
    // for a new person the day always counts as changed.
    const bool changed = !m_uid || qint64(dayStart(begin)) != qint64(m_loadedBegin);
    const QString format = ui->datePpOd->displayFormat();
    QString note;
    // With today on 10 March and a first day of 1 March, the note speaks of the days from 1 March
    // to 9 March. A first day equal to today gives no note and the label is hidden.
    if (changed && begin < m_today)
        note = tr("Dochádzka sa vypočíta od %1: pracovné dni do %2 bez príchodov budú mať "
                  "chýbajúci fond (záporné saldo).")
                   .arg(begin.toString(format), m_today.addDays(-1).toString(format));
    else if (changed && begin > m_today)
        note = tr("Pracovný pomer začína %1: zoznam aktívnych zamestnancov ukáže tento záznam od toho dňa, "
                  "dovtedy je medzi neaktívnymi.")
                   .arg(begin.toString(format));
    ui->labBeginNote->setVisible(!note.isEmpty());
    ui->labBeginNote->setText(note);
}

void DialogClovek::setGroupID(const QModelIndex &index)
{
    // Keeps the choice between saves only; formToRecord reads the combo box again, so at the save
    // that value decides.
    m_selectedGid = m_groups->gidAt(index.row());
    qDebug() << "DialogClovek::setGroupID" << "curGid:" << m_selectedGid;
}

// Shows the group valid now. When the plan is on and knows a group for the person, that one
// replaces the given gid; a result of 0 keeps the given one.
void DialogClovek::setCurrentGroup(uint gid)
{
    if (m_planRepo) {
        const uint planned = m_planRepo->getCurrentGid(m_uid, 0, false);
        if (planned)
            gid = planned;
    }
    ui->comboGroup->setCurrentIndex(m_groups->rowOfGid(gid));
}

// Draws the photo at m_photoIndex and its position, such as "2 / 3" for index 1 of three loaded
// photos. An index outside the list leaves the current picture in place.
void DialogClovek::showPhoto()
{
    if (m_photoIndex >= 0 && m_photoIndex < m_photos.size())
        ui->labelFoto->setPixmap(m_photos.at(m_photoIndex).scaled(ui->labelFoto->minimumSize(), Qt::KeepAspectRatio,
                                                                  Qt::SmoothTransformation));
    ui->labPhoto->setText(QStringLiteral("%1 / %2").arg(m_photoIndex + 1).arg(m_photos.size()));
    ui->butBack->setEnabled(m_photoIndex > 0);
}

// Walks from the newest photo to older ones. Photos already fetched are shown from memory; the
// database is asked for one more only at the end of the list. With ids 90 and 75 loaded and 75 on
// display, the query looks for the highest id below 75.
void DialogClovek::on_butNext_clicked()
{
    if (m_photoIndex >= 0 && m_photoIndex < m_photos.size() - 1) {
        ++m_photoIndex;
        showPhoto();
        return;
    }
    QSqlQuery q;
    if (m_photos.isEmpty())
        q.prepare(QStringLiteral("SELECT id, photo FROM inters_data WHERE uid=%1 AND photo IS NOT NULL ORDER BY id DESC LIMIT 1")
                      .arg(m_uid));
    else
        q.prepare(QStringLiteral("SELECT id, photo FROM inters_data WHERE uid=%1 AND id < %2 AND photo IS NOT NULL ORDER BY id "
                                 "DESC LIMIT 1").arg(m_uid).arg(m_photoIds.value(m_photoIndex)));
    // Reached also when no older photo exists; the picture and the counter then stay as they are.
    if (!q.exec() || !q.next()) {
        qCritical().noquote() << "DialogClovek::on_butNext_clicked() photo loading error:" << q.lastError().text();
        return;
    }
    QPixmap p;
    if (p.loadFromData(q.value(1).toByteArray())) {
        // Picture and id are appended together, so one index fits both lists. The next query
        // relies on this when it takes the id of the photo on display.
        m_photos << p;
        m_photoIds << q.value(0).toUInt();
        m_photoIndex = m_photos.size() - 1;
    }
    showPhoto();
}

void DialogClovek::on_butBack_clicked()
{
    if (m_photoIndex >= 1)
        --m_photoIndex;
    showPhoto();
}

void DialogClovek::on_butEnroll_clicked()
{
    DialogEnroll dlg(m_uid, this);
    dlg.exec();
}

void DialogClovek::on_butZrusit_clicked()
{
    reject();
}

// Copies the form into m_person. It runs before most of the save's checks, so after a refused save
// the record holds values that are not stored; the next attempt overwrites them from the form.
// authstr is not touched, so the loaded hash remains available for every attempt.
void DialogClovek::formToRecord()
{
    m_selectedGid = m_groups->gidAt(ui->comboGroup->currentIndex());
    // With the plan on, the box may show the plan's group, and copying it would overwrite the
    // person's own one.
    if (!m_groupsPlanEnabled)
        m_person.gid = m_selectedGid;
    m_person.title = ui->editTitul->text();
    m_person.name = ui->editMeno->text();
    m_person.surname = ui->editPriez->text();
    m_person.title2 = ui->editTitul2->text();
    m_person.phone = ui->editTel->text();
    m_person.email = ui->editMail->text();
    m_person.begin = dayStart(ui->datePpOd->date());
    // An end of 0 means employment without an end. A chosen last day is stored as its last second,
    // so that day still belongs to the employment.
    m_person.end = ui->cbNeurcito->isChecked() ? 0 : dayEnd(ui->datePpDo->date());
    m_person.admin = ui->cbAdmin->isChecked();
    // This box and cbZapis are hidden, but setPerson has filled them, so a loaded person gets the
    // same values back.
    m_person.alert = ui->cbUpozornit->isChecked();
    m_person.pan = ui->cbZapis->isChecked();
    m_person.access = ui->cbAccess->isChecked();
    // The placeholder keeps the stored hash, an empty box removes it, other text sets a new one.
    const QString pass = ui->editHeslo->text();
    m_person.pass = pass == passwordPlaceholder() ? m_person.authstr : pass;
    m_person.card = ui->editKarta->text().trimmed();
    m_person.pid = ui->editID->text().toUInt();
    m_person.did = m_departIds.value(ui->comboOdd->currentIndex(), 0);
    m_person.description = ui->editPoznamka->toPlainText();
    // An empty selection has index -1, which would turn into 255 in a quint8; it is stored as 0
    // instead.
    m_person.type = quint8(qMax(0, ui->comboType->currentIndex()));
    // 86400 seconds before the first day, so a calculation counted from here includes that day.
    // changedColumns does not compare it, so this value alone causes no update.
    m_person.lastCalc = qint32(m_person.begin) - 86400;
    m_person.pamId = ui->editPamID->text().trimmed();
    if (ui->cbRegistryState->isChecked()) {
        m_person.rsBegin = dayStart(ui->dateRegistryStateFrom->date());
        m_person.rsEnd = ui->cbRegistryStateInfinite->isChecked() ? 0 : dayEnd(ui->dateRegistryStateTo->date());
        m_person.rsText = ui->editRegistryStateText->text();
    } else {
        // Switching the state off clears all three values, so no old date or reason stays behind
        // in the record.
        m_person.rsBegin = m_person.rsEnd = 0;
        m_person.rsText.clear();
    }
    m_person.bid = m_branchNames->bidAt(ui->comboBranch->currentIndex());
    m_person.tom = ui->comboStravne->currentIndex() == 1 ? 1 : 0;
}

// Names the columns in which the record differs from the given stored one, separated by commas and
// in the order of the checks: a new e-mail and a new first day give "email,begin". The save only
// asks whether the result is empty. A new column needs a line here, or a change in it alone will
// not lead to an update.
QString DialogClovek::changedColumns(const PersonRecord &s) const
{
    const PersonRecord &p = m_person;
    auto text = [](const QString &a, const QString &b) { return (a.isEmpty() && b.isEmpty()) || a == b; };
    QStringList out;
    if (p.gid != s.gid) out << QStringLiteral("gid");
    if (!text(p.title, s.title)) out << QStringLiteral("title");
    if (!text(p.name, s.name)) out << QStringLiteral("name");
    if (!text(p.surname, s.surname)) out << QStringLiteral("surname");
    if (!text(p.title2, s.title2)) out << QStringLiteral("title2");
    if (!text(p.phone, s.phone)) out << QStringLiteral("phone");
    if (!text(p.email, s.email)) out << QStringLiteral("email");
    if (p.begin != s.begin) out << QStringLiteral("begin");
    if (p.end != s.end) out << QStringLiteral("end");
    if (p.admin != s.admin) out << QStringLiteral("admin");
    // Compared with authstr, because formToRecord puts the stored hash into pass when the password
    // was left alone. Equal values therefore mean no change.
    if (!text(p.pass, s.authstr)) out << QStringLiteral("pass");
    if (!text(p.card, s.card)) out << QStringLiteral("card");
    if (p.pid != s.pid) out << QStringLiteral("pid");
    if (p.did != s.did) out << QStringLiteral("did");
    if (!text(p.description, s.description)) out << QStringLiteral("description");
    if (p.alert != s.alert) out << QStringLiteral("alert");
    if (p.pan != s.pan) out << QStringLiteral("pan");
    if (p.type != s.type) out << QStringLiteral("type");
    if (p.access != s.access) out << QStringLiteral("access");
    if (!text(p.pamId, s.pamId)) out << QStringLiteral("pamId");
    if (p.rsBegin != s.rsBegin) out << QStringLiteral("rsBegin");
    if (p.rsEnd != s.rsEnd) out << QStringLiteral("rsEnd");
    if (!text(p.rsText, s.rsText)) out << QStringLiteral("rsText");
    if (p.bid != s.bid) out << QStringLiteral("bid");
    if (p.tom != s.tom) out << QStringLiteral("tom");
    return out.join(QLatin1Char(','));
}

// Checks come first and questions after them, all before the transaction starts, so returning
// early from any of them leaves the database as it was and the dialog open.
void DialogClovek::on_butUlozit_clicked()
{
    const QString title = windowTitle();
    if (!canWrite()) {
        UiServices::warning(this, title, tr("Nemáte oprávnenie na zmenu zamestnancov."));
        return;
    }
    if (ui->cbRegistryState->isChecked() && ui->editRegistryStateText->text().trimmed().isEmpty()) {
        UiServices::warning(this, title, tr("Napíšte dôvod mimoevidenčného stavu zamestnanca!"));
        return;
    }
    formToRecord();
    // An empty address is allowed. Otherwise the whole text must match, with a last part of 2 to
    // 15 letters; the pattern has only capitals, so the case option is what admits small ones.
    if (!m_person.email.isEmpty() && !QRegularExpression(QStringLiteral("^\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,15}\\b$"),
                                                          QRegularExpression::CaseInsensitiveOption)
                                             .match(m_person.email).hasMatch()) {
        UiServices::warning(this, title, tr("E-mailová adresa '%1' nie je platná!\nUveďte platnú e-mailovú adresu!").arg(m_person.email));
        return;
    }
    // A card typed by hand must not belong to another active person.
    if (!m_person.card.isEmpty() && m_person.card != m_loadedCard) {
        // findByCard returns 0 when nobody holds the card, so a failed query needs the separate
        // flag. Without it an error would look like a free card.
        bool ok = true;
        const uint holder = m_repo->findByCard(m_person.card, &ok);
        if (!ok) {
            UiServices::critical(this, title, tr("Nepodarilo sa overiť kartu v databáze!"));
            return;
        }
        if (holder && holder != m_uid) {
            UiServices::warning(this, title, tr("Kartu sa nepodarilo zaregistrovať, pretože je priradená inému človeku!"));
            return;
        }
    }
    bool removeFunds = false;
    // Asked only when the first day of a stored person moves later and funds exist before it. The
    // answer is just remembered here; the deletion happens inside the transaction, so a failed
    // save keeps the funds.
    if (m_uid && m_person.begin > m_loadedBegin && m_repo->checkPersonFunds(m_uid, m_person.begin)) {
        if (UiServices::instance()->message(
                this, QMessageBox::Warning, title,
                tr("Zamestnanec má zapísané fondy pred nastaveným začiatkom pracovného pomeru, ak zmeníte začiatok pracovného "
                   "pomeru, fondy budú vymazané!\n\nNaozaj si prajete posunúť začiatok pracovného pomeru a vymazať údaje o "
                   "fondoch pred týmto dátumom?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        removeFunds = true;
    }
    // Relies on formToRecord having set m_selectedGid from the combo box.
    if (!confirmGroupChange(title))
        return;
    if (m_uid && m_photoIndex >= 0 && m_photoIndex < m_photos.size()) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (m_photos.at(m_photoIndex).save(&buffer, "JPG"))
            m_person.photo = bytes;
    }

    // Row, funds, terminals, branches, attributes and administrators: all or nothing. Step by
    // step, a failed later step left a half-saved person while the dialog closed as saved.
    bool duplicate = false;
    // Separates a failed person row, which has its own messages, from a failed later step, whose
    // name is in failed.
    bool rowFailed = false;
    QString failed;
    // For a new person m_uid changes inside the transaction, because writeAssignments needs the
    // new uid. After a failure the old 0 must return; otherwise the next attempt would update a
    // row that was rolled back.
    const uint oldUid = m_uid;
    const bool ok = PeopleLinks::inTransaction([&](QSqlDatabase db) {
        if (m_uid) {
            m_person.editor = curAdmin.aid;
            // The row is read again and compared with the form, so an update is sent only if
            // something differs from what is stored now, not from what was loaded when the dialog
            // opened.
            const PersonRecord stored = m_repo->personByUid(m_uid);
            if (!changedColumns(stored).isEmpty() && !m_repo->updatePerson(m_person, &duplicate, false)) {
                rowFailed = true;
                return false;
            }
            if (removeFunds && !m_repo->removePersonFunds(m_uid, m_person.begin)) {
                failed = tr("fondy");
                return false;
            }
        } else {
            m_person.creator = curAdmin.aid;
            const uint uid = m_repo->insertPerson(m_person, false, &duplicate, false);
            if (!uid) {
                rowFailed = true;
                return false;
            }
            m_uid = uid;
            QSqlQuery q(db);
            // The administrator who creates a person is assigned to that person. IGNORE makes an
            // already existing pair no error.
            q.prepare(QStringLiteral("INSERT IGNORE INTO admins_people (aid, uid) VALUES(?, ?);"));
            q.addBindValue(curAdmin.aid);
            q.addBindValue(uid);
            if (!q.exec()) {
                qCritical().noquote() << "SQl Error:" << q.lastError().text();
                failed = tr("administrátori");
                return false;
            }
        }
        return writeAssignments(&failed);
    });
    if (!ok) {
        m_uid = oldUid;
        if (rowFailed)
            UiServices::critical(this, title, duplicate ? tr("Nepodarilo sa uložiť zamestnanca - človek s rovnakým ID už existuje!")
                                                        : tr("Nepodarilo sa uložiť zamestnanca do databázy!"));
        else
            UiServices::critical(this, title, tr("Nepodarilo sa uložiť zamestnanca do databázy! (%1)").arg(failed));
        return;
    }
    // Done only after the transaction succeeded, so a rolled-back uid does not get into the list.
    // Only a new person needs adding.
    if (!oldUid)
        curAdmin.peopleUids += QStringLiteral(",%1").arg(m_uid);
    saved = true;
    // Emitted after the transaction and before accept, so whoever handles the signal can already
    // read the saved person.
    if (m_selectedGid != m_loadedGid || m_person.begin != m_loadedBegin || m_person.end != m_loadedEnd
        || m_person.rsBegin != m_loadedRsBegin || m_person.rsEnd != m_loadedRsEnd || m_person.rsText != m_loadedRsText)
        emit changeLastCalc(LastCalcPerson, m_uid);
    accept();
}

// Without the groups plan a person's group is the group of every day calculated again: a change
// rewrote the plan of the days not locked and recalculated days already worked without a word.
// It now says from which day it applies and which calculated days take it, offers the plan for
// the next month, and writes nothing unless confirmed.
bool DialogClovek::confirmGroupChange(const QString &title)
{
    // No question for a new person, for an unchanged group, or when the plan decides the group.
    if (!m_uid || m_groupsPlanEnabled || m_selectedGid == m_loadedGid)
        return true;
    QSqlQuery q;
    // Only days that are not locked and lie before today's midnight count. The minimum and maximum
    // date supply the range named in the question.
    q.prepare(QStringLiteral("SELECT MIN(`date`), MAX(`date`), COUNT(*) FROM atten WHERE uid = ? AND `lock` = 0 AND `date` < ?"));
    q.addBindValue(m_uid);
    q.addBindValue(qint64(QDate::currentDate().startOfDay().toSecsSinceEpoch()));
    if (!q.exec() || !q.next()) {
        qCritical().noquote() << "DialogClovek::confirmGroupChange():" << q.lastError().text();
        return true;
    }
    if (q.value(2).toInt() == 0)
        return true; // no day calculated yet takes the new group
    const QString from = tsToDateString(q.value(0).toUInt());
    const QString to = tsToDateString(q.value(1).toUInt());
    // addMonths shortens the day where needed: 31 January gives the last day of February, and the
    // line below makes it 1 February. The result is therefore in the next month on each day of the
    // year.
    const QDate next = QDate::currentDate().addMonths(1);
    const QString nextMonth = QDate(next.year(), next.month(), 1).toString(dateFormat());
    const QString group = ui->comboGroup->currentText();
    const QString text =
        tr("Skupina „%1“ bude platiť pre všetky neuzamknuté dni zamestnanca od %2: dochádzka dní od %2 do %3 sa "
           "prepočíta podľa nej a ich plán zmien sa prepíše.")
            .arg(group, from, to)
        + QStringLiteral("\n\n")
        + tr("Ak má nová skupina platiť až od %1, naplánujte ju v záložke „Plán priradenia skupín“ (plán priradenia "
             "skupín sa zapína v nastaveniach programu).")
              .arg(nextMonth)
        + QStringLiteral("\n\n") + tr("Zmeniť skupinu od %1?").arg(from);
    // No is the default button, so pressing Enter does not change calculated days.
    return UiServices::instance()->message(this, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                                           QMessageBox::No)
           == QMessageBox::Yes;
}

// Writes terminals, branches, attributes and administrators for m_uid, which must already be the
// stored person's. It belongs inside the save's transaction: on false the earlier steps are undone
// by the caller, and failed, which must not be null, names the step. The loaded states are not
// changed here, so a repeated save finds the same differences again.
bool DialogClovek::writeAssignments(QString *failed)
{
    QSqlQuery q;
    TermSyncRepository sync;
    // Goes through all the loaded terminals, not only the changed ones; repeating an existing
    // state is harmless for the table.
    for (auto it = m_terminalStates.constBegin(); it != m_terminalStates.constEnd(); ++it) {
        QChar type;
        if (it.value()) {
            q.prepare(QStringLiteral("INSERT INTO people_term (uid, tid) VALUES(?, ?) ON DUPLICATE KEY UPDATE tid=VALUES(tid) "));
            type = QLatin1Char('I');
        } else {
            q.prepare(QStringLiteral("DELETE FROM people_term WHERE uid=? AND tid=?"));
            type = QLatin1Char('D');
        }
        q.addBindValue(m_uid);
        q.addBindValue(it.key());
        if (!q.exec()) {
            qCritical().noquote() << "SQL Error:" << q.lastError().text();
            *failed = tr("terminály");
            return false;
        }
        // Synchronization is requested only if the statement reports an affected row. A terminal
        // that was never assigned and is still unticked runs a DELETE that finds nothing and so
        // causes no request.
        if (q.numRowsAffected() > 0 && !sync.addTermSyncPerson(it.key(), m_uid, type, QStringLiteral("people_term"))) {
            *failed = tr("terminály");
            return false;
        }
    }
    BranchesRepository branches(nullptr, true, true);
    branches.debugLevel = quint8(Tarvo::debugLevel() & 0xff);
    for (int r = 0; r < m_branches->rowCount(); ++r) {
        const QStandardItem *item = m_branches->item(r);
        const uint bid = item->data(Qt::UserRole).toUInt();
        const bool checked = item->checkState() == Qt::Checked;
        // The home branch is disabled in the list but still read here; its forced tick counts as a
        // change if the membership was not stored yet.
        if (checked == m_loadedBranchStates.value(bid, false))
            continue;
        // Joins this save's transaction; the branch's terminals and administrators follow.
        const bool done = checked ? branches.addPeopleToBranch(ushort(bid), QString::number(m_uid))
                                  : branches.delPeopleFromBranch(ushort(bid), QString::number(m_uid));
        // A membership already as asked changes no row and is no failure: a new person's home
        // branch, written with the row in the same second, would otherwise undo the whole save.
        if (!done && !branches.lastError().isEmpty()) {
            *failed = tr("strediská");
            return false;
        }
    }
    // Changes are gathered into at most one INSERT and one DELETE. For uid 7 with attributes 3 and
    // 5 added, the values are (7, 3),(7, 5); removed ones become conditions joined by OR. An empty
    // list skips its statement, which would not be valid SQL without them.
    QStringList inserts, deletes;
    for (int r = 0; r < m_attributes->rowCount(); ++r) {
        const QStandardItem *item = m_attributes->item(r);
        const uint id = item->data(Qt::UserRole).toUInt();
        const bool checked = item->checkState() == Qt::Checked;
        if (checked == m_loadedAttributeStates.value(id, false))
            continue;
        if (checked)
            inserts << QStringLiteral("(%1, %2)").arg(m_uid).arg(id);
        else
            deletes << QStringLiteral("(uid=%1 AND attrid=%2)").arg(m_uid).arg(id);
    }
    if (!inserts.isEmpty() && !q.exec(QStringLiteral("INSERT INTO people_attr (uid, attrid) VALUES %1 ON DUPLICATE KEY UPDATE "
                                                     "attrid=VALUES(attrid) ").arg(inserts.join(QLatin1Char(','))))) {
        qCritical().noquote() << "DialogClovek - [INSERT INTO people_attr] SQL Error:" << q.lastError().text();
        *failed = tr("atribúty");
        return false;
    }
    if (!deletes.isEmpty() && !q.exec(QStringLiteral("DELETE FROM people_attr WHERE %1").arg(deletes.join(QStringLiteral(" OR "))))) {
        qCritical().noquote() << "DialogClovek - [DELETE FROM people_attr] SQL Error:" << q.lastError().text();
        *failed = tr("atribúty");
        return false;
    }
    // Stays after the branches, because it reads the assignments as the branch changes have left
    // them.
    if (!saveAdminAssignments()) {
        *failed = tr("administrátori");
        return false;
    }
    return true;
}

// Returns true without writing for administrators with aid 2 or higher, for whom the list is
// disabled too: having nothing to do is not a failure. A false result makes the caller undo the
// whole save.
bool DialogClovek::saveAdminAssignments()
{
    if (!m_uid || curAdmin.aid >= 2)
        return true;
    for (int r = 0; r < m_admins->rowCount(); ++r) {
        const QStandardItem *item = m_admins->item(r);
        const uint aid = item->data(Qt::UserRole).toUInt();
        const bool checked = item->checkState() == Qt::Checked;
        // Only rows changed in the list: the branch changes of this save assign administrators too.
        if (checked == m_loadedAdminStates.value(aid, false))
            continue;
        bool ok = false;
        // The loaded state may be out of date by now, so the table is asked again. This avoids
        // inserting a pair that a branch change has just added, or deleting one that is already
        // gone.
        const bool assigned = isAssignedAdmin(aid, &ok);
        if (!ok)
            return false;
        if (checked == assigned)
            continue;
        QSqlQuery q;
        q.prepare(checked ? QStringLiteral("INSERT INTO admins_people (aid, uid) VALUES (:aid, :uid)")
                          : QStringLiteral("DELETE FROM admins_people WHERE aid = :aid AND uid = :uid"));
        q.bindValue(QStringLiteral(":aid"), aid);
        q.bindValue(QStringLiteral(":uid"), m_uid);
        if (!q.exec())
            return false;
    }
    return true;
}

// Returns false both for "not assigned" and for a failed query; only ok tells them apart, so a
// caller that writes on the result must check it. ok may be null.
bool DialogClovek::isAssignedAdmin(uint aid, bool *ok) const
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM admins_people WHERE aid = :aid AND uid = :uid"));
    q.bindValue(QStringLiteral(":aid"), aid);
    q.bindValue(QStringLiteral(":uid"), m_uid);
    const bool done = q.exec() && q.next();
    if (ok)
        *ok = done;
    return done && q.value(0).toInt() > 0;
}

// One button with two roles, chosen by the loaded status: an active person is deleted, a deleted
// one restored. The rights are checked again here, not only by hiding the button, and both ways
// ask first with No as the default.
void DialogClovek::on_butZmazat_clicked()
{
    if (!m_uid || !canWrite() || !ProgramState::writable())
        return;
    const QString id = ui->editID->text();
    if (m_person.status) {
        const QString title = tr("Tarvo - zmazať zamestnanca %1?").arg(id);
        // The link target comes from the settings and is placed inside an HTML attribute, so it is
        // escaped; a quotation mark in it would otherwise end the attribute early.
        const QString text =
            tr("<html><body><p><b>Zmazaním zamestnanca znemožníte prehliadanie jeho dochádzky, prístupov atď..</b></p>"
               "<p>Zmazaním zamestnanca sa neodstránia jeho data z databázy, len budú <a href=\"%2\">anonymizované</a>."
               "<br/>Z tohto dôvodu ostane ID %1 obsadené - nebude možné ho priradiť inému zamestnancovi!</p>"
               "<p><b>Naozaj si to prajete?</b></p></body></html>")
                .arg(id, GlobalSettings::variableGet(QStringLiteral("anonymizationInfoUrl"),
                                                     QStringLiteral("https://dataprotection.gov.sk/")).toString().toHtmlEscaped());
        if (!UiServices::askYesNo(this, title, text, QMessageBox::No))
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool ok = m_repo->deletePerson(m_uid);
        // Restored before any message appears, so the user does not answer under a wait cursor.
        QApplication::restoreOverrideCursor();
        if (!ok) {
            UiServices::warning(this, title, tr("Zamestnanca sa nepodarilo zmazať!"));
            return;
        }
        UiServices::information(this, title, tr("Zamestnanec bol zmazaný."));
        accept();
    } else {
        const QString title = tr("Tarvo - obnoviť zmazaného zamestnanca %1?").arg(id);
        if (!UiServices::askYesNo(this, title, tr("Naozaj si prajete obnoviť zmazaného zamestnanca?"), QMessageBox::No))
            return;
        if (!m_repo->undeletePerson(m_uid)) {
            UiServices::warning(this, title, tr("Zamestnanca sa nepodarilo obnoviť!"));
            return;
        }
        UiServices::information(this, title, tr("Zamestnanec bol obnovený."));
        accept();
    }
}

// Reads the plan again and forgets the selected row, since the old record may no longer exist.
// Edit and delete stay off until on_gpRowChanged finds a complete row, and the group box is set
// again because the change may have altered the group valid today.
void DialogClovek::refreshGroupsPlan()
{
    if (!m_planModel)
        return;
    m_planModel->refresh();
    ui->tableGroupsPlan->hideColumn(2);
    ui->butDelGP->setEnabled(false);
    ui->butEditGP->setEnabled(false);
    m_currentPlan = GroupsPlanRecord();
    setCurrentGroup(m_selectedGid);
}

// The plan is written at once: the repository marks the days from the row's month, and the
// program is told, as for a change of the group, so the person is calculated again.
void DialogClovek::planChanged()
{
    refreshGroupsPlan();
    if (m_uid)
        emit changeLastCalc(LastCalcPerson, m_uid);
}

void DialogClovek::on_gpRowChanged(const QModelIndex &index)
{
    if (!m_planModel)
        return;
    // Editing and deleting work with this copy of the row, not with the view's selection, so it
    // must follow each change of the current row.
    m_currentPlan = m_planModel->planRecord(index.isValid() ? index.row() : -1);
    ui->butEditGP->setEnabled(m_currentPlan.isComplete());
    ui->butDelGP->setEnabled(m_currentPlan.isComplete());
}

// Stores the new row immediately; cancelling the person's dialog afterwards does not take it back.
// The plan is reloaded only after a successful write.
void DialogClovek::on_butAddGP_clicked()
{
    if (!m_planRepo || !canWrite())
        return;
    auto *dlg = new DialogGroupsPlan(m_uid, this);
    if (dlg->exec() == QDialog::Accepted) {
        if (m_planRepo->add(dlg->gpr()))
            planChanged();
        else
            UiServices::warning(this, dlg->windowTitle(), tr("Plán nebol vytvorený!"));
    }
    // Deleted later and not on the stack, so the warning above can still use its title.
    dlg->deleteLater();
}

void DialogClovek::on_butDelGP_clicked()
{
    if (!m_planRepo || !m_currentPlan.isComplete() || !canWrite())
        return;
    const QString title = tr("Zmazať aktuálny záznam");
    if (!UiServices::askYesNo(this, title, tr("naozaj si prajete zmazať aktuálny plán?"), QMessageBox::No))
        return;
    if (m_planRepo->del(m_currentPlan))
        planChanged();
    else
        UiServices::warning(this, title, tr("Plán nebol zmazaný!"));
}

// A double click arrives even while the edit button is disabled, so the conditions are checked in
// on_butEditGP_clicked itself.
void DialogClovek::on_tableGroupsPlan_doubleClicked(const QModelIndex &)
{
    on_butEditGP_clicked();
}

void DialogClovek::on_butEditGP_clicked()
{
    if (!m_planRepo || !m_currentPlan.isComplete() || !canWrite())
        return;
    auto *dlg = new DialogGroupsPlan(m_uid, this);
    // The dialog starts from the selected row, while m_currentPlan keeps the old values that
    // replace needs to find it. planChanged clears them, so it may run only after replace.
    dlg->setGpr(m_currentPlan);
    if (dlg->exec() == QDialog::Accepted) {
        // Delete and add in one transaction: a failure keeps the old row.
        if (m_planRepo->replace(m_currentPlan, dlg->gpr()))
            planChanged();
        else
            UiServices::warning(this, dlg->windowTitle(), tr("Plán nebol zmenený!"));
    }
    dlg->deleteLater();
}
