/*
 * Lists the administrators and, for the current one, the people and branches assigned to them and
 * those still free. Choosing a row runs setCurrentAid, which stores m_aid, fills in the details
 * and reloads the lists of the open tab. The add and remove buttons collect ids from the lists and
 * pass them to assignPeople or runBranches, which write in one transaction and then reload.
 * Writing is reserved for the main administrator: mayAssign switches the buttons and is tested
 * again before the write.
 */
#include "formadmini.h"

#include "branchesrepository.h"
#include "ui_formadmini.h"

#include "adminassignmentmodels.h"
#include "adminsmodel.h"
#include "combomodelgroups.h"
#include "currentadmin.h"
#include "dialogadmin.h"
#include "globalsettings.h"
#include "peoplefilterproxies.h"
#include "peoplelinks.h"
#include "processglobals.h"
#include "programstate.h"
#include "uiservices.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSortFilterProxyModel>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QtDebug>

namespace {

// Locale-aware comparison puts accented names where the user's language expects them; plain code
// order would move them behind z.
QSortFilterProxyModel *sortProxy(QObject *parent)
{
    auto *p = new QSortFilterProxyModel(parent);
    p->setSortCaseSensitivity(Qt::CaseInsensitive);
    p->setSortLocaleAware(true);
    return p;
}

void localeSort(QSortFilterProxyModel *p)
{
    p->setSortCaseSensitivity(Qt::CaseInsensitive);
    p->setSortLocaleAware(true);
}

} // namespace

FormAdmini::FormAdmini(QWidget *parent) : QWidget(parent), ui(new Ui::FormAdmini)
{
    ui->setupUi(this);
    ui->cbPermBeginning->hide();
    ui->label_begining->hide();
    ui->tabWidget->setCurrentIndex(0);

    adminsModel = new AdminsModel(this);
    // The table shows the proxy, so its row numbers are not the model's once it is sorted.
    // setCurrentAid maps them back before reading a record.
    adminsProxy = sortProxy(this);
    adminsProxy->setSourceModel(adminsModel);
    ui->tableAdmins->setModel(adminsProxy);
    // Section -1 means no sort column, so the administrators keep the model's order until a header
    // is clicked.
    ui->tableAdmins->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);

    // Data passes from the query through the sorting proxy and the text filter to the table. Row
    // numbers from the table therefore belong to the filter, and ids have to be read through it.
    freePeopleModel = new QSqlQueryModel(this);
    freePeopleSort = sortProxy(this);
    freePeopleSort->setSourceModel(freePeopleModel);
    freePeopleFilter = new PeopleFreeAdminsFilterProxyModel(this);
    localeSort(freePeopleFilter);
    freePeopleFilter->setSourceModel(freePeopleSort);
    ui->tableFreePeople->setModel(freePeopleFilter);
    ui->tableFreePeople->sortByColumn(1, Qt::AscendingOrder);

    usedPeopleModel = new AdminsPeopleModel(this);
    usedPeopleSort = sortProxy(this);
    usedPeopleSort->setSourceModel(usedPeopleModel);
    usedPeopleFilter = new PeopleUsedAdminsFilterProxyModel(this);
    localeSort(usedPeopleFilter);
    usedPeopleFilter->setSourceModel(usedPeopleSort);
    ui->tableUsedPeople->setModel(usedPeopleFilter);
    ui->tableUsedPeople->sortByColumn(1, Qt::AscendingOrder);

    // Both branch tables use the same model class; the flag makes this instance list the free
    // branches. No proxy lies between, so table rows and model rows are the same.
    freeBranchesModel = new BranchesAdminsModel(this);
    freeBranchesModel->setShowFree(true);
    ui->tableFreeBranches->setModel(freeBranchesModel);
    usedBranchesModel = new BranchesAdminsModel(this);
    ui->tableUsedBranches->setModel(usedBranchesModel);

    // Read once for the life of the form; it later decides where the query for free people takes
    // the group from.
    m_groupsPlan = GlobalSettings::variableGet(QStringLiteral("groupsPlanEnabled")).toBool();
    usedPeopleModel->setGroupsPlanEnabled(m_groupsPlan);
    ui->cbAllRequests->setEnabled(false);

    // The selection model exists only after setModel above, so the connection has to follow it.
    // Making the first row current afterwards runs setCurrentAid, which loads the first
    // administrator.
    refreshData();
    connect(ui->tableAdmins->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &FormAdmini::setCurrentAid);
    if (adminsModel->rowCount() > 0)
        ui->tableAdmins->setCurrentIndex(adminsProxy->index(0, 1));

    groupsModel = new ComboModelGroups(this);
    ui->comboGroup->setModel(groupsModel);
    groupsModel->refresh();
    if (groupsModel->rowCount() > 0)
        ui->comboGroup->setCurrentIndex(0);

    freePeopleModel->setHeaderData(0, Qt::Horizontal, tr("ID"));
    freePeopleModel->setHeaderData(1, Qt::Horizontal, tr("Meno"));
    freePeopleModel->setHeaderData(3, Qt::Horizontal, tr("Skupina"));
    freePeopleModel->setHeaderData(4, Qt::Horizontal, QStringLiteral("pamId"));
    ui->tableFreePeople->hideColumn(2);
    ui->tableUsedPeople->hideColumn(2);

    branchesRepository = new BranchesRepository(this, true, true);
    branchesRepository->debugLevel = quint8(Tarvo::debugLevel() & 0xff);

    // Later refreshes load new data into the same models and do not set other ones on the views,
    // so the selection models and these connections last as long as the form.
    connect(ui->tableFreePeople->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &FormAdmini::setCurFreeUid);
    connect(ui->tableUsedPeople->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &FormAdmini::setCurUsedUid);
    connect(ui->tableFreeBranches->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &FormAdmini::setCurFreeBid);
    connect(ui->tableUsedBranches->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &FormAdmini::setCurUsedBid);
    connect(usedPeopleModel, &AdminsPeopleModel::requestCountChanged, this, &FormAdmini::checkedRequestCountChanged);
    connect(ui->tableFreePeople->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FormAdmini::freePeopleSelChanged);
    connect(ui->tableUsedPeople->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FormAdmini::usedPeopleSelChanged);
    connect(ui->tableFreeBranches->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FormAdmini::freeBranchesSelChanged);
    connect(ui->tableUsedBranches->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FormAdmini::usedBranchesSelChanged);
    connect(ui->cbActive, &QCheckBox::clicked, this, &FormAdmini::refreshData);
    connect(ui->cbDeleted, &QCheckBox::clicked, this, &FormAdmini::refreshData);
    connect(ui->editFilterFree, &QLineEdit::textEdited, freePeopleFilter, &PeopleTextFilterProxyModel::setFilterText);
    connect(ui->editFilterUsed, &QLineEdit::textEdited, usedPeopleFilter, &PeopleTextFilterProxyModel::setFilterText);
    ui->editSearch->hide();
    // Last, as it needs the models and the administrator chosen above; it also gives cbAllRequests
    // its state, disabled until now.
    restrictGUI();
}

FormAdmini::~FormAdmini()
{
    delete ui;
}

bool FormAdmini::mainAdminId() const
{
    // Ids 0 and 1 both pass; from 2 upwards the form is for viewing.
    return curAdmin.aid < 2;
}

// Assignments are the main administrator's (by id), held here where they are written too.
bool FormAdmini::mayAssign() const
{
    return curAdmin.aid < 2;
}

void FormAdmini::setFilterDeleted()
{
    // The box for deleted administrators counts only while the active one is ticked: active alone
    // gives 0, both give -1, and without active the result is 1 whatever the other box says.
    qint16 filter = 1;
    if (ui->cbActive->isChecked())
        filter = ui->cbDeleted->isChecked() ? -1 : 0;
    adminsModel->setDeletedFilter(filter);
}

void FormAdmini::refreshData()
{
    // The current row is remembered by its position in the sorted table, not by the
    // administrator's id, and restored only if that position still exists.
    const int row = ui->tableAdmins->currentIndex().row();
    setFilterDeleted();
    adminsModel->refresh();
    for (int c : {0, 6, 7, 8})
        ui->tableAdmins->hideColumn(c);
    if (row >= 0 && row < adminsModel->rowCount())
        ui->tableAdmins->setCurrentIndex(adminsProxy->index(row, 0));
}

void FormAdmini::setCurrentAid(const QModelIndex &index)
{
    // An invalid index maps to row -1 and gives an empty record. Its values read as 0, so m_aid
    // becomes 0 and the m_aid > 0 tests keep editing and assigning off.
    const int srow = adminsProxy->mapToSource(index).row();
    const QSqlRecord rec = srow >= 0 ? adminsModel->record(srow) : QSqlRecord();
    m_aid = rec.value(QStringLiteral("aid")).toInt();
    ui->butUpravit->setEnabled(mainAdminId() && m_aid > 0);
    ui->label_pass->setText(adminsModel->index(srow, 4).data().toString());
    ui->label_status->setText(adminsModel->index(srow, 5).data().toString());
    // Single bits drive the check boxes, and bits 8 and 9 together hold a number from 0 to 3 for
    // the closure combo. For example 517 is 512 + 4 + 1: it ticks cbPerm_1 and cbPerm_3, and (517
    // >> 8) & 3 selects entry 2.
    const quint32 perms = rec.value(QStringLiteral("perms")).toUInt();
    ui->cbPerm_1->setChecked(perms & 1u);
    ui->cbPerm_2->setChecked(perms & 2u);
    ui->cbPerm_3->setChecked(perms & 4u);
    ui->cbPerm_4->setChecked(perms & 8u);
    ui->cbPerm_5->setChecked(perms & 16u);
    ui->cbPerm_6->setChecked(perms & 32u);
    ui->cbPerm_7->setChecked(perms & 64u);
    ui->cbPermBeginning->setChecked(perms & 128u);
    ui->cbPermCatering->setChecked(perms & 4096u);
    ui->comboClosurePerm->setCurrentIndex(int((perms >> 8) & 3u));
    ui->label_ID->setText(QString::number(m_aid));
    ui->label_login->setText(rec.value(QStringLiteral("login")).toString());
    ui->label_name->setText(rec.value(QStringLiteral("name")).toString());
    ui->label_mail->setText(rec.value(QStringLiteral("mail")).toString());
    const QVariant pn = rec.value(QStringLiteral("personalNumber"));
    // A missing or zero number is shown as an empty label.
    ui->label_personalNumber->setText(pn.toBool() ? pn.toString() : QString());
    // The stored value is a hash: the field only tells whether a token is set.
    ui->editToken->setText(rec.value(QStringLiteral("apiToken")).toString());
    refreshActiveTab(-1);
}

// Reloads just the tab that is open, so changing the administrator does not query lists nobody
// sees. A negative index stands for the current tab; tab 0 has no lists to load.
void FormAdmini::refreshActiveTab(int index)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << QStringLiteral("FormAdmini::refreshActiveTab(%1)").arg(index);
    if (index < 0) {
        index = ui->tabWidget->currentIndex();
        if (Tarvo::debugLevel() >= 2)
            qDebug().noquote() << QStringLiteral("FormAdmini::refreshTabs() fixed index: %1").arg(index);
    }
    if (index == 1)
        refreshFreeAndUsedPeople();
    else if (index == 2)
        refreshFreeAndUsedBranches();
}

void FormAdmini::on_tabWidget_tabBarClicked(int index)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << QStringLiteral("FormAdmini::on_tabWidget_tabBarClicked(%1)").arg(index);
    // Passes the clicked index, so the result does not depend on whether the widget has already
    // switched to that tab.
    refreshActiveTab(index);
}

void FormAdmini::restrictGUI()
{
    const bool full = curAdmin.aid < 2;
    if (ProgramState::writable()) {
        ui->butPridat->setEnabled(full);
        ui->butUpravit->setEnabled(full && m_aid > 0);
        usedPeopleModel->setRequestsEditable(full);
        ui->cbAllRequests->setEnabled(full);
    } else {
        // Safe mode: no new administrator; the rest keeps its state.
        ui->butPridat->setEnabled(false);
    }
    // Without selection the lists can still be read and scrolled, but selectedIds finds no rows in
    // them.
    if (!full) {
        for (QTableView *v : {ui->tableFreePeople, ui->tableUsedPeople, ui->tableFreeBranches, ui->tableUsedBranches})
            v->setSelectionMode(QAbstractItemView::NoSelection);
    }
}

void FormAdmini::on_butPridat_clicked()
{
    // Tested here as well as through the button's state, so the slot stays closed however it is
    // called.
    if (!mayAssign() || !ProgramState::writable())
        return;
    auto *dlg = new DialogAdmin(this);
    dlg->initGUI(0, true);
    if (dlg->exec() == QDialog::Accepted) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        refreshData();
        QApplication::restoreOverrideCursor();
    }
    // The form is the dialog's parent, so without this each opened dialog would stay in memory
    // until the form is destroyed.
    dlg->deleteLater();
}

void FormAdmini::on_butUpravit_clicked()
{
    if (m_aid <= 0 || !mainAdminId())
        return;
    auto *dlg = new DialogAdmin(this);
    dlg->initGUI(uint(m_aid), true);
    if (dlg->exec() == QDialog::Accepted) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        refreshData();
        QApplication::restoreOverrideCursor();
    }
    dlg->deleteLater();
}

void FormAdmini::on_tableAdmins_doubleClicked(const QModelIndex &)
{
    // Follows the button, so a double click opens the editor under the same conditions.
    if (ui->butUpravit->isEnabled())
        on_butUpravit_clicked();
}

void FormAdmini::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The model supplies its own texts, which retranslateUi does not reach.
        adminsModel->retranslate();
    }
    QWidget::changeEvent(event);
}

void FormAdmini::closeEvent(QCloseEvent *event)
{
    // Takes back one wait cursor that may still be set; with none set the call does nothing.
    QApplication::restoreOverrideCursor();
    QWidget::closeEvent(event);
}

// ---- assignments ----

void FormAdmini::on_comboGroup_activated(int index)
{
    // A row without a group id gives 0, which the people query treats as no restriction.
    const int gid = groupsModel->record(index).value(QStringLiteral("gid")).toInt();
    qDebug() << "GID:" << gid;
    // Choosing the same group again changes nothing, so the queries are saved.
    if (gid == m_gid)
        return;
    m_gid = gid;
    refreshActiveTab(-1);
}

void FormAdmini::refreshFreeAndUsedPeople()
{
    if (Tarvo::debugLevel())
        qDebug() << "FormAdmini::refreshFreeAndUsedPeople()";
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The column order is relied on elsewhere: 0 pid, 1 name, 2 uid, 3 group, 4 pamId. The table
    // hides column 2, and the slots read the uid from it.
    QString sql = QStringLiteral("SELECT pid, CONCAT_WS(' ', surname, p.name) person, p.uid, g.name grp, pamId FROM  people p ");
    // With the groups plan on, the group comes from the plan's row for the current month,
    // otherwise from the person's own gid. The left joins keep people who have no group.
    sql += m_groupsPlan ? QStringLiteral("LEFT JOIN groups_month gm ON gm.uid = p.uid AND gm.month =  "
                                         "monthFromTimestamp(UNIX_TIMESTAMP()) LEFT JOIN groups g ON g.gid = gm.gid")
                        : QStringLiteral("LEFT JOIN groups g USING(gid)");
    // arg() replaces the lowest marker first, so the first call fills %1 although %2 stands
    // earlier in the text. With m_aid 5 and m_gid 3 the query asks for g.gid = 3 and aid=5. The
    // group condition also drops people without a group.
    if (m_gid)
        sql += QStringLiteral(" WHERE p.status=1 AND g.gid = %2 AND p.uid NOT IN (SELECT  ap.uid FROM admins_people ap "
                              "WHERE aid=%1) ORDER BY p.surname, p.name;").arg(m_aid).arg(m_gid);
    else
        sql += QStringLiteral("  WHERE p.status=1 AND p.uid NOT IN (SELECT  ap.uid FROM admins_people ap WHERE aid=%1) "
                              "ORDER BY p.surname, p.name;").arg(m_aid);
    freePeopleModel->setQuery(sql);
    if (freePeopleModel->lastError().isValid()) {
        qCritical().noquote() << "freeSql ERROR:" << freePeopleModel->lastError().text();
    } else {
        freePeopleModel->setHeaderData(0, Qt::Horizontal, tr("ID"));
        freePeopleModel->setHeaderData(0, Qt::Horizontal, tr("Osobné číslo zamestnanca"), Qt::ToolTipRole);
        freePeopleModel->setHeaderData(1, Qt::Horizontal, tr("Zamestnanec"));
        freePeopleModel->setHeaderData(3, Qt::Horizontal, tr("Skupina"));
    }
    ui->tableFreePeople->hideColumn(2);
    ui->tableFreePeople->resizeColumnsToContents();
    // Reloading discards the selection, so the button waits for a new one.
    ui->butAddPeople->setEnabled(false);
    ui->butAddAllPeople->setEnabled(mayAssign() && m_aid > 0 && freePeopleModel->rowCount() > 0);
    qDebug() << "FormAdmini::refreshFreeAndUsedPeople() - checkpoint 1";
    // Administrator and group have to be set before the refresh, which loads by them.
    usedPeopleModel->setAdminId(quint32(m_aid));
    usedPeopleModel->setGroupId(quint32(m_gid));
    usedPeopleModel->refresh();
    // A fresh starting count; until the next reload checkedRequestCountChanged keeps it current by
    // adding differences.
    m_requestCount = usedPeopleModel->checkedRequestCount();
    applyRequestRule();
    qDebug() << "FormAdmini::refreshFreeAndUsedPeople() - checkpoint 2";
    ui->tableUsedPeople->hideColumn(2);
    for (int c : {0, 1, 3})
        ui->tableUsedPeople->resizeColumnToContents(c);
    ui->butDelPeople->setEnabled(false);
    ui->butDelAllPeople->setEnabled(mayAssign() && m_aid > 0 && usedPeopleModel->rowCount() > 0);
    QApplication::restoreOverrideCursor();
}

// The box is ticked only if each listed person has the request flag: 3 of 3 ticks it, while 2 of 3
// or an empty list does not. The blocker keeps this from looking like a change made by the user.
void FormAdmini::applyRequestRule()
{
    const QSignalBlocker block(ui->cbAllRequests);
    ui->cbAllRequests->setChecked(m_requestCount > 0 && m_requestCount == usedPeopleModel->rowCount());
}

// The argument is a difference, not a total: from 2, a value of 1 gives 3 and -1 gives 1.
void FormAdmini::checkedRequestCountChanged(int num)
{
    m_requestCount += num;
    applyRequestRule();
}

// The box has already changed when this runs. A refusal therefore has to set it back to the
// opposite of `checked`, and a confirmed change takes its final state from the recount.
void FormAdmini::on_cbAllRequests_clicked(bool checked)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << QStringLiteral("FormAdmini::on_cbAllRequests_clicked(%1)").arg(checked ? "checked" : "unchecked");
    if (mayAssign()
        && UiServices::askYesNo(this, tr("nastaviť žiadanky všetým prradeným zamestnancom"),
                                tr("Naozaj si prajete %1 žiadanky všetkým priradeným zamestnancom?")
                                    .arg(checked ? tr("povoliť") : tr("zrušiť")),
                                QMessageBox::NoButton)) {
        if (bulkSetRequest(checked)) {
            usedPeopleModel->refresh();
            m_requestCount = usedPeopleModel->checkedRequestCount();
        }
        // The box shows what is stored, also after a failed write.
        applyRequestRule();
        return;
    }
    const QSignalBlocker block(ui->cbAllRequests);
    ui->cbAllRequests->setChecked(!checked);
}

bool FormAdmini::bulkSetRequest(bool request)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << QStringLiteral("FormAdmini::bulkSetRequest(%1)").arg(request ? "YES" : "NO");
    if (!mayAssign())
        return false;
    QSqlQuery q;
    // Limited by administrator alone, so it also reaches assigned people outside the group chosen
    // in the combo.
    if (!q.exec(QStringLiteral("UPDATE admins_people SET request=%1 WHERE aid=%2").arg(request ? 1 : 0).arg(m_aid))) {
        qCritical().noquote() << QStringLiteral("FormAdmini::bulkSetRequest(%1) - SQL ERROR: %2")
                                     .arg(int(request)).arg(q.lastError().text());
        return false;
    }
    // Flags already in that state are no failure: a false would put the box back off what is stored.
    return true;
}

void FormAdmini::setCurFreeUid(const QModelIndex &index)
{
    // The row belongs to the filter proxy, and the hidden column 2 holds the uid. When no row is
    // current the lookup gives 0 and the button goes off.
    m_curFreeUid = freePeopleFilter->index(index.row(), 2).data().toInt();
    ui->butAddPeople->setEnabled(mayAssign() && m_aid > 0 && m_curFreeUid > 0);
}

void FormAdmini::setCurUsedUid(const QModelIndex &index)
{
    m_curUsedUid = usedPeopleFilter->index(index.row(), 2).data().toInt();
    ui->butDelPeople->setEnabled(mayAssign() && m_aid > 0 && m_curUsedUid > 0);
}

void FormAdmini::setCurFreeBid(const QModelIndex &index)
{
    // Branch ids are handled as 16-bit numbers, the width runBranches passes to the repository.
    m_curFreeBid = quint16(freeBranchesModel->index(index.row(), 2).data().toUInt());
    ui->butAddBranch->setEnabled(mayAssign() && m_aid > 0 && m_curFreeBid != 0);
}

void FormAdmini::setCurUsedBid(const QModelIndex &index)
{
    m_curUsedBid = quint16(usedBranchesModel->index(index.row(), 2).data().toUInt());
    ui->butDelBranch->setEnabled(mayAssign() && m_aid > 0 && m_curUsedBid != 0);
}

// Works beside setCurFreeUid: that one follows the current row, this one the selection, which may
// cover several rows or be empty while a row is still current.
void FormAdmini::freePeopleSelChanged(const QItemSelection &, const QItemSelection &)
{
    ui->butAddPeople->setEnabled(mayAssign() && m_aid > 0
                                 && !ui->tableFreePeople->selectionModel()->selectedRows(0).isEmpty());
}

void FormAdmini::usedPeopleSelChanged(const QItemSelection &, const QItemSelection &)
{
    ui->butDelPeople->setEnabled(mayAssign() && m_aid > 0
                                 && !ui->tableUsedPeople->selectionModel()->selectedRows(0).isEmpty());
}

void FormAdmini::freeBranchesSelChanged(const QItemSelection &, const QItemSelection &)
{
    ui->butAddBranch->setEnabled(mayAssign() && m_aid > 0
                                 && !ui->tableFreeBranches->selectionModel()->selectedRows(0).isEmpty());
}

void FormAdmini::usedBranchesSelChanged(const QItemSelection &, const QItemSelection &)
{
    ui->butDelBranch->setEnabled(mayAssign() && m_aid > 0
                                 && !ui->tableUsedBranches->selectionModel()->selectedRows(0).isEmpty());
}

// Reads through the view's own model, so row numbers fit whether or not proxies lie beneath. An id
// that is missing or zero is skipped.
QList<uint> FormAdmini::selectedIds(QTableView *view, int column) const
{
    QList<uint> ids;
    const QModelIndexList rows = view->selectionModel()->selectedRows(0);
    for (const QModelIndex &i : rows) {
        const uint id = view->model()->index(i.row(), column).data().toUInt();
        if (id)
            ids << id;
    }
    return ids;
}

bool FormAdmini::assignPeople(const QList<uint> &uids, bool add, const QString &failTitle)
{
    // Returns false without a message when there is nothing to do or no right to do it; the error
    // box is kept for failed writes.
    if (!mayAssign() || m_aid <= 0 || uids.isEmpty())
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lives outside the lambda, so the text can be shown once the transaction is over and the
    // lists are reloaded.
    QString error;
    const QString list = PeopleLinks::joinIds(uids);
    // One statement in a transaction, all of them or none: one by one, the people before a failed
    // one stayed assigned, and no box told of the failure when the last one succeeded.
    const bool ok = PeopleLinks::inTransaction([&](QSqlDatabase db) {
        QSqlQuery q(db);
        QString sql;
        // For administrator 5 and people 7 and 9 the values become (5, 7),(5, 9). A pair that
        // already exists runs into the duplicate-key clause, which sets uid to the same value, so
        // it does not fail the batch.
        if (add) {
            QStringList values;
            for (uint uid : uids)
                values << QStringLiteral("(%1, %2)").arg(m_aid).arg(uid);
            sql = QStringLiteral("INSERT INTO admins_people (aid, uid) VALUES %1 ON DUPLICATE KEY UPDATE uid=VALUES(uid);")
                      .arg(values.join(QLatin1Char(',')));
        } else {
            sql = QStringLiteral("DELETE FROM admins_people WHERE aid=%1  AND uid IN(%2);").arg(m_aid).arg(list);
        }
        if (!q.exec(sql)) {
            error = q.lastError().text();
            return false;
        }
        return true;
    });
    // The administrators are reloaded only after a success, but the open tab in both cases, so the
    // lists show what is stored.
    if (ok)
        refreshData();
    refreshActiveTab(-1);
    // Restored before the box, which would otherwise appear under a wait cursor.
    QApplication::restoreOverrideCursor();
    if (!ok)
        UiServices::critical(this, failTitle, error);
    return ok;
}

void FormAdmini::on_butAddPeople_clicked()
{
    assignPeople(selectedIds(ui->tableFreePeople, 2), true, tr("Priradenie zamestnanca k adminovi zlyhalo"));
}

void FormAdmini::on_butDelPeople_clicked()
{
    assignPeople(selectedIds(ui->tableUsedPeople, 2), false, tr("Zmazanie zamestnanca zlyhalo"));
}

void FormAdmini::on_butAddAllPeople_clicked()
{
    // Goes through the filter proxy, so "all" means the rows that pass the typed filter: with 40
    // free people and 3 matching, 3 are assigned.
    QList<uint> ids;
    for (int r = 0; r < freePeopleFilter->rowCount(); ++r) {
        const uint id = freePeopleFilter->index(r, 2).data().toUInt();
        if (id)
            ids << id;
    }
    if (ids.isEmpty())
        return;
    assignPeople(ids, true, tr("Priradenie zamestnancov k adminovi zlyhalo"));
}

void FormAdmini::on_butDelAllPeople_clicked()
{
    // Here too the filter decides: people hidden by the typed text stay assigned.
    QList<uint> ids;
    for (int r = 0; r < usedPeopleFilter->rowCount(); ++r) {
        const uint id = usedPeopleFilter->index(r, 2).data().toUInt();
        if (id)
            ids << id;
    }
    if (ids.isEmpty())
        return;
    assignPeople(ids, false, tr("Zmazanie zamestnancov zlyhalo"));
}

void FormAdmini::on_tableFreePeople_doubleClicked(const QModelIndex &)
{
    // The button's state already covers the right, the administrator and the selection, so the
    // double click needs no tests of its own.
    if (ui->butAddPeople->isEnabled())
        on_butAddPeople_clicked();
}

void FormAdmini::on_tableUsedPeople_doubleClicked(const QModelIndex &)
{
    if (ui->butDelPeople->isEnabled())
        on_butDelPeople_clicked();
}

void FormAdmini::refreshFreeAndUsedBranches()
{
    if (Tarvo::debugLevel())
        qDebug() << "FormAdmini::refreshFreeAndUsedBranches()";
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Both models need the current administrator before they are refreshed; one lists what is free
    // for that id, the other what is assigned.
    freeBranchesModel->setAdminId(m_aid);
    freeBranchesModel->refresh();
    ui->tableFreeBranches->hideColumn(2);
    // Off until a branch is chosen in the reloaded list; the button for all depends only on the
    // list having rows.
    ui->butAddBranch->setEnabled(false);
    ui->butAddAllBranches->setEnabled(mayAssign() && m_aid > 0 && freeBranchesModel->rowCount() > 0);
    usedBranchesModel->setAdminId(m_aid);
    usedBranchesModel->refresh();
    ui->tableUsedBranches->hideColumn(2);
    ui->butDelBranch->setEnabled(false);
    ui->butDelAllBranches->setEnabled(mayAssign() && m_aid > 0 && usedBranchesModel->rowCount() > 0);
    QApplication::restoreOverrideCursor();
}

void FormAdmini::runBranches(const QList<uint> &bids, bool add)
{
    if (!mayAssign() || m_aid <= 0 || bids.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    // All branches or none, with the people they carry: one by one, a failed branch left the
    // others' people assigned, and nothing was said when the last one succeeded.
    BranchesRepository &repo = *branchesRepository;
    const bool ok = PeopleLinks::inTransaction([&](QSqlDatabase) {
        for (uint bid : bids) {
            const QString aid = QString::number(m_aid);
            // The result alone does not decide: false with an empty lastError() lets the loop go
            // on, false with a text stops it. The text is copied at once, before another
            // repository call can replace it.
            const bool r = add ? repo.addAdminsToBranch(quint16(bid), aid) : repo.delAdminsFromBranch(quint16(bid), aid);
            // A pair that was already as asked is no failure.
            if (!r && !repo.lastError().isEmpty()) {
                error = repo.lastError();
                return false;
            }
        }
        return true;
    });
    // Taken back before the reload, which sets and restores a wait cursor of its own; the error
    // box then opens with the normal one.
    QApplication::restoreOverrideCursor();
    refreshActiveTab(-1);
    if (!ok)
        UiServices::critical(this, add ? tr("Priradenie strediska k adminovi zlyhalo") : tr("Zrušenie strediska zlyhalo"),
                             error);
}

void FormAdmini::on_butAddBranch_clicked()
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << QStringLiteral("FormAdmini::on_butAddBranch_clicked(%1)").arg(m_curFreeBid);
    // The ids come from the selection, so several branches can go in one call; m_curFreeBid is
    // used only in the trace above.
    runBranches(selectedIds(ui->tableFreeBranches, 2), true);
}

void FormAdmini::on_butDelBranch_clicked()
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << QStringLiteral("FormAdmini::on_butDelBranch_clicked(%1)").arg(m_curUsedBid);
    runBranches(selectedIds(ui->tableUsedBranches, 2), false);
}

void FormAdmini::on_butAddAllBranches_clicked()
{
    if (Tarvo::debugLevel())
        qDebug() << "FormAdmini::on_butAddAllBranches_clicked()";
    // Reads the records straight from the model, since the branch tables have no text filter. An
    // empty list is turned away in runBranches.
    QList<uint> ids;
    for (int r = 0; r < freeBranchesModel->rowCount(); ++r)
        ids << freeBranchesModel->record(r).value(QStringLiteral("bid")).toUInt();
    runBranches(ids, true);
}

void FormAdmini::on_butDelAllBranches_clicked()
{
    if (Tarvo::debugLevel())
        qDebug() << "FormAdmini::on_butDelAllBranches_clicked()";
    // Collects the branches assigned at the last refresh; one added elsewhere since then is not in
    // the list.
    QList<uint> ids;
    for (int r = 0; r < usedBranchesModel->rowCount(); ++r)
        ids << usedBranchesModel->record(r).value(QStringLiteral("bid")).toUInt();
    runBranches(ids, false);
}

void FormAdmini::on_tableFreeBranches_doubleClicked(const QModelIndex &)
{
    if (ui->butAddBranch->isEnabled())
        on_butAddBranch_clicked();
}

void FormAdmini::on_tableUsedBranches_doubleClicked(const QModelIndex &)
{
    // Same rule as for the free branches: a double click acts only while the remove button is
    // enabled.
    if (ui->butDelBranch->isEnabled())
        on_butDelBranch_clicked();
}
