/*
 * Shows the terminals in a list and, for the chosen one, its details, people, interruption types,
 * colour groups and synchronisation flags, and writes the changes made to them. refreshData()
 * reloads the list and picks a row; that selection calls setCurrentId(), which stores the terminal
 * in m_curId and reloads the dependent lists. The edit handlers work on m_curId, where 0 means no
 * terminal. Edits of people, types and colours store the change together with a queue row made by
 * m_termSync, then read the affected models again so that the page shows what the database holds.
 */
#include "formterms.h"

#include "colorgroupsmodels.h"
#include "combomodelgroups.h"
#include "currentadmin.h"
#include "dialogcolorgroups.h"
#include "globalsettings.h"
#include "dbloaders.h"
#include "freeandusedintersmodel.h"
#include "texthelpers.h"
#include "peoplefilterproxies.h"
#include "processglobals.h"
#include "programstate.h"
#include "tarvohelper.h"
#include "termsyncrepository.h"
#include "ui_formterms.h"
#include "uiservices.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QThread>
#include <QtDebug>

namespace {

// The order must match the columns of both SELECTs in refreshFreeAndUsedPeople(): pid, name, uid,
// pamId. The value is used as a plain column number, so moving a column in the SQL without moving
// it here would make the handlers pick up a wrong id.
enum PeopleColumn { PeoplePid, PeopleName, PeopleUid, PeoplePamId };

// Chains model, sort proxy, filter proxy and view. The view's rows are therefore rows of the
// filter: row 0 on the screen may be any row of the query, and a row number from the view must not
// be used on the query model directly.
void setupChain(QSqlQueryModel *model, QSortFilterProxyModel *sort, QSortFilterProxyModel *filter, QTableView *view)
{
    sort->setSourceModel(model);
    sort->setSortCaseSensitivity(Qt::CaseInsensitive);
    sort->setSortLocaleAware(true);
    filter->setSourceModel(sort);
    view->setModel(filter);
    view->sortByColumn(PeopleName, Qt::AscendingOrder);
}

// The bulk methods of TermSyncRepository take their ids as texts, while the SQL here binds them as
// numbers.
QStringList idTexts(const QList<uint> &ids)
{
    QStringList out;
    for (uint id : ids)
        out << QString::number(id);
    return out;
}

// Qt keeps override cursors on a stack, so each set needs exactly one restore. Tying the pair to a
// scope guarantees that on every way out, and closing the scope before a message box gives the
// user the normal cursor there.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// The order of the steps matters. A view gets its selection model from setModel(), so connections
// to it come later, and refreshData() already runs setCurrentId(), which fills the people, type
// and flag models, so these have to be attached before it.
FormTerms::FormTerms(QWidget *parent)
    : QWidget(parent), ui(new Ui::FormTerms), m_termsModel(new QSqlQueryModel(this)),
      m_freePeopleModel(new QSqlQueryModel(this)), m_usedPeopleModel(new QSqlQueryModel(this)),
      m_freePeopleSort(new QSortFilterProxyModel(this)), m_usedPeopleSort(new QSortFilterProxyModel(this)),
      m_freePeopleFilter(new PeopleFreeTerminalsFilterProxyModel(this)),
      m_usedPeopleFilter(new PeopleUsedTerminalsFilterProxyModel(this)),
      m_freeIntersModel(new FreeAndUsedIntersModel(false, this)), m_usedIntersModel(new FreeAndUsedIntersModel(true, this)),
      m_legendModel(TarvoHelper::createColorItemModel(FreeAndUsedIntersModel::legend(), this)),
      m_syncFlagsModel(new SyncFlagsModel(this)), m_termSync(new TermSyncRepository(this)),
      m_groupColorsPeopleModel(new GroupColorsPeopleModel(this)), m_colorGroupsProxy(new ColorGroupsPeopleProxyModel(this)),
      m_groupColorsModel(new GroupColorsModel(this)), m_groupsComboModel(new ComboModelGroups(this))
{
    ui->setupUi(this);
    ui->listTerms->setModel(m_termsModel);
    // This connection is what loads a terminal's details: refreshData() only moves the current
    // row. It has to exist before the first refreshData() below, or the first terminal would be
    // selected without its data.
    connect(ui->listTerms->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &FormTerms::setCurrentId);

    m_groupColorsPeopleModel->peopleUids = curAdmin.peopleUids;
    m_colorGroupsProxy->setSourceModel(m_groupColorsPeopleModel);
    ui->tableColorsPeople->setModel(m_colorGroupsProxy);
    ui->tableColorsPeople->setSelectionMode(QAbstractItemView::MultiSelection);
    m_groupColorsModel->peopleUids = curAdmin.peopleUids;
    ui->colorsList->setModel(m_groupColorsModel);
    // Gives both colour models their colours before the first refresh of the people lists fills
    // them with rows.
    loadColorGroups();
    m_groupsComboModel->setAllText(tr("- všetky -"));
    ui->comboGroup->setModel(m_groupsComboModel);
    m_groupsComboModel->refresh();
    if (m_groupsComboModel->rowCount() > 0)
        ui->comboGroup->setCurrentIndex(0);
    // Connected after the first index is set, so the initial choice does not reach
    // groupFilterChanged(); only later changes set the proxy's group.
    connect(ui->comboGroup, qOverload<int>(&QComboBox::currentIndexChanged), this, &FormTerms::groupFilterChanged);

    setupChain(m_freePeopleModel, m_freePeopleSort, m_freePeopleFilter, ui->tableFreePeople);
    setupChain(m_usedPeopleModel, m_usedPeopleSort, m_usedPeopleFilter, ui->tableUsedPeople);
    refreshFreeAndUsedPeople();

    ui->tableFreeInters->setModel(m_freeIntersModel);
    ui->tableUsedInters->setModel(m_usedIntersModel);
    ui->colorsInters->setModel(m_legendModel);
    ui->listViewFlags->setModel(m_syncFlagsModel);
    refreshFreeAndUsedInters();
    refreshData();

    // QSqlQueryModel accepts a header only for a column it already has, so this follows the first
    // queries. The uid column gets no title because it is hidden just below.
    for (QSqlQueryModel *m : {m_freePeopleModel, m_usedPeopleModel}) {
        m->setHeaderData(PeoplePid, Qt::Horizontal, tr("ID"), Qt::EditRole);
        m->setHeaderData(PeopleName, Qt::Horizontal, tr("Meno"), Qt::EditRole);
        m->setHeaderData(PeoplePamId, Qt::Horizontal, tr("pamId"), Qt::EditRole);
    }
    // Hidden only in the view: the uid stays in the model, where selectedIds() reads it.
    ui->tableFreePeople->hideColumn(PeopleUid);
    ui->tableUsedPeople->hideColumn(PeopleUid);
    for (int c : {GroupColorsPeopleModel::ColUid, GroupColorsPeopleModel::ColGrp, GroupColorsPeopleModel::ColGid})
        ui->tableColorsPeople->hideColumn(c);
    ui->tableColorsPeople->sortByColumn(GroupColorsPeopleModel::ColPid, ui->tableColorsPeople->horizontalHeader()->sortIndicatorOrder());
    if (m_termsModel->rowCount() > 0 && !ui->listTerms->currentIndex().isValid())
        ui->listTerms->setCurrentIndex(m_termsModel->index(0, 0));

    // These selection models live as long as the tables keep their models. The refreshes replace
    // only the query behind the proxies; another setModel() on a table would create a new
    // selection model and silently drop the connection.
    connect(ui->tableFreePeople->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FormTerms::freePeopleSelChanged);
    connect(ui->tableUsedPeople->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FormTerms::usedPeopleSelChanged);
    connect(ui->tableFreeInters->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FormTerms::freeIntersSelChanged);
    connect(ui->tableUsedInters->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FormTerms::usedIntersSelChanged);
    connect(ui->editFilterFree, &QLineEdit::textEdited, m_freePeopleFilter,
            &PeopleFreeTerminalsFilterProxyModel::setFilterText);
    connect(ui->editFilterUsed, &QLineEdit::textEdited, m_usedPeopleFilter,
            &PeopleUsedTerminalsFilterProxyModel::setFilterText);
    // The link goes through UiServices, as every link and file the program opens (the label's own
    // external links are off), so that no test opens a browser.
    connect(ui->labelURL, &QLabel::linkActivated, this,
            [](const QString &link) { UiServices::instance()->openUrl(QUrl(link)); });
    ui->tabWidget->setCurrentIndex(0);
    // Comes after the first refresh, which has already enabled buttons according to the data; the
    // limits of the administrator are laid over that state.
    restrictGUI();
    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // F5 works only while the focus is in this widget or one of its children, so other windows can
    // have an F5 of their own.
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, &FormTerms::refreshData);
    // The full synchronisation is started by the service's tools, not from this window.
    ui->butFullSync->hide();
    ui->labSyncItems->hide();
    ui->label_syncItems->hide();
}

// The models, proxies and the repository created with this widget as their parent are deleted by
// Qt; only the ui structure is not a QObject child and needs its own delete.
FormTerms::~FormTerms()
{
    delete ui;
}

// Both conditions must hold: status 2 in a program that may not write gives false, and so does
// status 1 in one that may. The handlers that ask it do so at the moment of writing, independently
// of which controls restrictGUI() left enabled.
bool FormTerms::editable() const
{
    return curAdmin.status >= 2 && ProgramState::writable();
}

// Keeps the position in the list, not the terminal: the row number is remembered and whatever
// stands there after the reload becomes current. A renamed terminal can move in the ordering, and
// then another one is selected.
void FormTerms::refreshData()
{
    // Must be read before the query, because setQuery() resets the model and the view loses its
    // current index. It is -1 when nothing was selected.
    int row = ui->listTerms->currentIndex().row();
    // Cleared so that an emptied list leaves no old terminal behind: setCurrentId() will not run
    // then, and the two refreshes below must see 0.
    m_curId = 0;
    // Only status 1 is listed, so a terminal deleted here, which gets status 0, disappears at the
    // next reload. setCurrentId() reads the fields by name, so the aliases and column names
    // matter, not their order.
    m_termsModel->setQuery(
        QStringLiteral("SELECT name, tid, mac, ip, type, (SELECT COUNT(*) FROM people_term WHERE tid=t.tid) people, "
                       "online, ver, ostrelID, btime, crNum, accNum, memu, hddu, sdu, fpu, flags, "
                       "(SELECT COUNT(*) FROM term_sync WHERE tid=t.tid) items FROM term t WHERE status=1 "
                       "ORDER BY name, ostrelID"),
        QSqlDatabase::database());
    // The list as wide as its names (150 px at least): the terminal's pages take the rest.
    ui->listTerms->setMaximumWidth(qMax(150, ui->listTerms->sizeHintForColumn(0) + 2 * ui->listTerms->frameWidth()
                                                 + ui->listTerms->verticalScrollBar()->sizeHint().width() + 8));
    if (row < 0 || row >= m_termsModel->rowCount()) {
        if (m_termsModel->rowCount() == 0) {
            // Emptied for no terminal: a terminal just removed would keep its people and types
            // listed.
            refreshFreeAndUsedInters();
            refreshFreeAndUsedPeople();
            return;
        }
        row = 0;
    }
    // The reset above left no current row, so this counts as a change even for the same row number
    // and always leads to setCurrentId(), which loads the rest of the page.
    ui->listTerms->setCurrentIndex(m_termsModel->index(row, 0));
}

// m_curId is set first because everything called from here works with it. An index without a row
// gives a record without values, so tid becomes 0 and the page behaves as with no terminal.
void FormTerms::setCurrentId(const QModelIndex &index)
{
    const QSqlRecord r = m_termsModel->record(index.row());
    m_curId = r.value(QStringLiteral("tid")).toInt();
    if (Tarvo::debugLevel())
        qDebug() << "FormTerms::setCurrentId() curId:" << m_curId;
    // Only the write permission is tested here; for an administrator with status below 2 the
    // button is hidden by restrictGUI(), so enabling it has no visible effect.
    ui->butDelete->setEnabled(m_curId != 0 && ProgramState::writable());
    const QVariant online = r.value(QStringLiteral("online"));
    // A NULL time stays blank; converted to a number it would be 0 and show as a date in 1970.
    ui->label_online->setText(online.isNull() ? QString()
                                              : QLocale().toString(
                                                  QDateTime::fromSecsSinceEpoch(online.toLongLong()),
                                                  QLocale::ShortFormat));
    const QString type = r.value(QStringLiteral("type")).toString();
    ui->label_img->setPixmap(termTypePicture(type));
    ui->label_name->setText(r.value(QStringLiteral("name")).toString());
    ui->label_MAC->setText(r.value(QStringLiteral("mac")).toString());
    ui->label_IP->setText(r.value(QStringLiteral("ip")).toString());
    ui->label_people->setText(r.value(QStringLiteral("people")).toString());
    ui->label_SW->setText(r.value(QStringLiteral("ver")).toString());
    ui->label_ID->setText(r.value(QStringLiteral("ostrelID")).toString());
    ui->label_records->setText(r.value(QStringLiteral("crNum")).toString());
    ui->label_doors->setText(r.value(QStringLiteral("accNum")).toString());
    ui->label_type->setText(type);
    // Kept as the stored state, against which saveFlags() compares the edited flags to find what
    // has changed.
    m_curFlags = quint16(r.value(QStringLiteral("flags")).toUInt());
    m_syncFlagsModel->setFlags(m_curFlags);
    setTabsEnabled(m_curFlags);
    bool showUrl = false;
    if (type == QLatin1String("WEB")) {
        const QString url = DBHelper::webServerUrl().toString();
        if (!url.isEmpty()) {
            // The address appears twice, as target and as text, and arg() fills both places at
            // once. It is escaped because the label reads HTML: a plain & or quote in the address
            // could otherwise break the link.
            ui->labelURL->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(url.toHtmlEscaped()));
            showUrl = true;
        }
    }
    ui->urlPanel->setVisible(showUrl);
    refreshFreeAndUsedInters();
    refreshFreeAndUsedPeople();
}

// Ties tabs to flags by position: 1 people, 2 interruption types, 3 colour groups. Moving a tab in
// the form means changing the numbers here. Tab 0 is not touched, so the page always keeps one
// that this method cannot lock.
void FormTerms::setTabsEnabled(quint16 flags)
{
    ui->tabWidget->setTabEnabled(1, flags & TermSyncRepository::SyncPeople);
    ui->tabWidget->setTabEnabled(2, flags & TermSyncRepository::SyncInters);
    ui->tabWidget->setTabEnabled(3, flags & TermSyncRepository::SyncColorGroups);
}

// Fills the free and the used list by the same steps, driven by a small table, then the two colour
// models for the same terminal. Both lists are limited to the people the administrator may see, so
// people outside that range are neither shown nor offered for a change.
void FormTerms::refreshFreeAndUsedPeople()
{
    const QList<uint> uids = numericIds(curAdmin.peopleUids);
    const uint tid = m_curId > 0 ? uint(m_curId) : 0;
    const struct
    {
        QSqlQueryModel *model;
        QTableView *view;
        QAbstractButton *selected;
        QAbstractButton *all;
        // Both statements must hold the people placeholders first and the terminal last, since the
        // values are bound by position. With people 7 and 9 and terminal 3 the bound values are 7,
        // 9, 3.
        const char *sql;
    } lists[] = {
        {m_freePeopleModel, ui->tableFreePeople, ui->butAddPeople, ui->butAddAllPeople,
         "SELECT pid, CONCAT_WS(' ', surname, p.name) name, uid, pamId FROM people p WHERE p.uid IN(%1) AND "
         "p.status=1 AND uid NOT IN (SELECT uid FROM people_term WHERE tid=?) ORDER BY p.surname, p.name"},
        {m_usedPeopleModel, ui->tableUsedPeople, ui->butDelPeople, ui->butDelAllPeople,
         "SELECT pid, CONCAT_WS(' ', surname, p.name) name, uid, pamId FROM people_term pt JOIN people p USING(uid) "
         "WHERE p.uid IN(%1) AND p.status=1 AND tid = ? ORDER BY p.surname, p.name"},
    };
    for (const auto &l : lists) {
        QSqlQuery q(QSqlDatabase::database());
        q.prepare(QString::fromLatin1(l.sql).arg(idPlaceholders(uids.size())));
        bindIds(q, uids);
        q.addBindValue(tid);
        // A failed query leaves the model empty too; clear() would also drop the headers set once at
        // construction.
        q.exec();
        l.model->setQuery(std::move(q));
        l.view->resizeColumnToContents(PeoplePid);
        // Resetting the model drops the selection without a selectionChanged signal, so the slot
        // that normally switches this button would not hear of it.
        l.selected->setEnabled(false);
        // Counts the rows of the query model, not of the filtered view: the button stays enabled
        // even if the typed filter text hides every row.
        l.all->setEnabled(m_curId >= 1 && l.model->rowCount() > 0);
    }
    // The terminal has to be set before refresh(), which takes no argument and so has no other way
    // to learn it from here.
    m_groupColorsPeopleModel->tid = tid;
    m_groupColorsPeopleModel->refresh();
    ui->tableColorsPeople->resizeColumnToContents(GroupColorsPeopleModel::ColPid);
    m_groupColorsModel->tid = tid;
    m_groupColorsModel->refresh();
}

// The counterpart of refreshFreeAndUsedPeople() for interruption types. The models build their own
// queries from the terminal number; without a terminal they get 0, and both buttons of each list
// are disabled.
void FormTerms::refreshFreeAndUsedInters()
{
    const uint tid = m_curId > 0 ? uint(m_curId) : 0;
    const struct
    {
        FreeAndUsedIntersModel *model;
        QTableView *view;
        QAbstractButton *selected;
        QAbstractButton *all;
    } lists[] = {{m_freeIntersModel, ui->tableFreeInters, ui->butAddInters, ui->butAddAllInters},
                 {m_usedIntersModel, ui->tableUsedInters, ui->butDelInters, ui->butDelAllInters}};
    for (const auto &l : lists) {
        l.model->refresh(tid);
        l.view->hideColumn(FreeAndUsedIntersModel::ColRequest);
        l.view->resizeColumnToContents(0);
        l.selected->setEnabled(false);
        l.all->setEnabled(m_curId > 0 && l.model->rowCount() > 0);
    }
}

// Asks the selection model instead of using the arguments, which carry only the difference:
// deselecting one of three rows reports one row gone, although two are still selected. The three
// slots below do the same for their tables.
void FormTerms::freePeopleSelChanged(const QItemSelection &, const QItemSelection &)
{
    ui->butAddPeople->setEnabled(m_curId > 0 && ui->tableFreePeople->selectionModel()->hasSelection());
}

void FormTerms::usedPeopleSelChanged(const QItemSelection &, const QItemSelection &)
{
    ui->butDelPeople->setEnabled(m_curId > 0 && ui->tableUsedPeople->selectionModel()->hasSelection());
}

void FormTerms::freeIntersSelChanged(const QItemSelection &, const QItemSelection &)
{
    ui->butAddInters->setEnabled(m_curId > 0 && ui->tableFreeInters->selectionModel()->hasSelection());
}

void FormTerms::usedIntersSelChanged(const QItemSelection &, const QItemSelection &)
{
    ui->butDelInters->setEnabled(m_curId > 0 && ui->tableUsedInters->selectionModel()->hasSelection());
}

// Reads the id from the view's own model, so the rows fit even when proxies sort and filter them.
// Only rows selected in full are returned by selectedRows(), and an id that is 0 or not a number
// is left out.
QList<uint> FormTerms::selectedIds(QAbstractItemView *view, int column) const
{
    QList<uint> ids;
    for (const QModelIndex &i : view->selectionModel()->selectedRows()) {
        const uint id = view->model()->index(i.row(), column).data(Qt::EditRole).toUInt();
        if (id)
            ids << id;
    }
    return ids;
}

// Walks the query model behind the proxies, so people hidden by the filter text are included: the
// buttons for all mean the whole list, not just the visible part. The type models fit too, being
// query models themselves.
QList<uint> FormTerms::allIds(QSqlQueryModel *model, int column)
{
    QList<uint> ids;
    for (int r = 0; r < model->rowCount(); ++r) {
        const uint id = model->record(r).value(column).toUInt();
        if (id)
            ids << id;
    }
    return ids;
}

// Stores each id in a transaction of its own, so one failure does not undo the others. With ids 4,
// 7 and 9 where 7 fails, 4 and 9 are stored and the user gets one message for 7.
void FormTerms::changeSelected(Kind kind, bool add, const QList<uint> &ids, const QString &errorTitle)
{
    if (m_curId <= 0 || ids.isEmpty())
        return;
    const bool people = kind == Kind::People;
    const QString table = people ? QStringLiteral("people_term") : QStringLiteral("inters_term");
    const QString col = people ? QStringLiteral("uid") : QStringLiteral("iid");
    // Adding a pair that is already stored, for instance from another workstation since the list
    // was read, becomes an update to the same value instead of a duplicate key error. The column
    // name is filled in by arg() because a placeholder cannot stand for an identifier.
    const QString sql = add ? QStringLiteral("INSERT INTO %1 (tid, %2) VALUES(?, ?) ON DUPLICATE KEY UPDATE tid=VALUES(tid)")
                            : QStringLiteral("DELETE FROM %1 WHERE tid=? AND %2=?");
    const QChar type = add ? QLatin1Char('I') : QLatin1Char('D');
    QStringList errors;
    {
        WaitCursor wait;
        QSqlDatabase db = QSqlDatabase::database();
        for (uint id : ids) {
            // The membership and its queue row go together or not at all: a membership the device
            // never learns would stand in the lists. Every failure is reported, and the lists are
            // read again whatever failed, so they show what was stored.
            db.transaction();
            QSqlQuery q(db);
            q.prepare(sql.arg(table, col));
            q.addBindValue(uint(m_curId));
            q.addBindValue(id);
            bool ok = q.exec();
            // Taken at once, while q still holds it. A failed queue call or commit leaves the text
            // empty, and the general message below is used instead.
            QString error = ok ? QString() : q.lastError().text();
            if (ok)
                ok = people ? m_termSync->addTermSyncPerson(uint(m_curId), id, type, table)
                            : m_termSync->addTermSyncInter(uint(m_curId), id, type, table);
            // The commit is tried only when both writes succeeded. A failed commit falls through
            // to the same rollback as a failed write.
            if (ok && db.commit())
                continue;
            if (error.isEmpty())
                error = tr("Záznam pre terminál sa nepodarilo zapísať.");
            errors << error;
            db.rollback();
        }
        // The terminal query carries the number of people, so a change of people needs the whole
        // list again, which also reloads the dependent lists. It has no count of types, so for
        // those their two lists are enough.
        if (people)
            refreshData();
        else
            refreshFreeAndUsedInters();
    }
    // Outside the block above, so the wait cursor is already gone when the box opens. Texts of
    // several failed ids are shown together, one per line.
    if (!errors.isEmpty())
        UiServices::critical(this, errorTitle, errors.join(QLatin1Char('\n')));
}

// One statement and one transaction for all ids, so here a failure means nothing is stored, unlike
// in changeSelected(). Each id needs its own place in the SQL. For terminal 3 and ids 4 and 7,
// adding builds (?, ?),(?, ?) with the values 3, 4, 3, 7, and removing binds 3, 4, 7.
void FormTerms::changeAll(Kind kind, bool add, const QList<uint> &ids, const QString &errorTitle)
{
    if (m_curId <= 0 || ids.isEmpty())
        return;
    const bool people = kind == Kind::People;
    const QString table = people ? QStringLiteral("people_term") : QStringLiteral("inters_term");
    const QString col = people ? QStringLiteral("uid") : QStringLiteral("iid");
    QString sql;
    if (add) {
        QStringList pairs;
        pairs.fill(QStringLiteral("(?, ?)"), ids.size());
        sql = QStringLiteral("INSERT INTO %1 (tid, %2) VALUES %3 ON DUPLICATE KEY UPDATE tid=VALUES(tid)")
                  .arg(table, col, pairs.join(QLatin1Char(',')));
    } else {
        sql = QStringLiteral("DELETE FROM %1 WHERE tid=? AND %2 IN(%3)").arg(table, col, idPlaceholders(ids.size()));
    }
    const QChar type = add ? QLatin1Char('I') : QLatin1Char('D');
    QString error;
    {
        WaitCursor wait;
        // The memberships and their queue rows together, as for a selection.
        QSqlDatabase db = QSqlDatabase::database();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(sql);
        // The binding order follows the two forms of the statement: the terminal repeats before
        // every id when inserting, but comes once, ahead of the list, when deleting.
        if (add) {
            for (uint id : ids) {
                q.addBindValue(m_curId);
                q.addBindValue(id);
            }
        } else {
            q.addBindValue(m_curId);
            bindIds(q, ids);
        }
        bool ok = q.exec();
        if (!ok)
            error = q.lastError().text();
        else
            ok = people ? m_termSync->addTermSyncPeople(uint(m_curId), idTexts(ids), type)
                        : m_termSync->addTermSyncInters(uint(m_curId), idTexts(ids), type);
        // The queue is written only after the memberships succeeded, and a commit follows only if
        // both did. The lists are read again just in this case, because after a rollback this call
        // has changed nothing.
        if (ok && db.commit()) {
            if (people)
                refreshData();
            else
                refreshFreeAndUsedInters();
        } else {
            db.rollback();
            if (error.isEmpty())
                error = tr("Záznam pre terminál sa nepodarilo zapísať.");
        }
    }
    if (!error.isEmpty())
        UiServices::critical(this, errorTitle, error);
}

// The ids come from the hidden uid column, not from the pid shown to the user; people_term is
// keyed by uid.
void FormTerms::on_butAddPeople_clicked()
{
    changeSelected(Kind::People, true, selectedIds(ui->tableFreePeople, PeopleUid),
                   tr("Priradenie zamestnanca k terminálu zlyhalo"));
}

void FormTerms::on_butDelPeople_clicked()
{
    changeSelected(Kind::People, false, selectedIds(ui->tableUsedPeople, PeopleUid),
                   tr("Zmazanie zamestnanca z terminálu zlyhalo"));
}

void FormTerms::on_butAddInters_clicked()
{
    changeSelected(Kind::Inters, true, selectedIds(ui->tableFreeInters, FreeAndUsedIntersModel::ColIid),
                   tr("Priradenie prerušenia k terminálu zlyhalo"));
}

void FormTerms::on_butDelInters_clicked()
{
    changeSelected(Kind::Inters, false, selectedIds(ui->tableUsedInters, FreeAndUsedIntersModel::ColIid),
                   tr("Zmazanie prerušení z terminálu zlyhalo"));
}

void FormTerms::on_butAddAllPeople_clicked()
{
    changeAll(Kind::People, true, allIds(m_freePeopleModel, PeopleUid),
              tr("Priradenie zamestnancov k terminálu zlyhalo"));
}

void FormTerms::on_butDelAllPeople_clicked()
{
    changeAll(Kind::People, false, allIds(m_usedPeopleModel, PeopleUid),
              tr("Zmazanie zamestnancov z terminálu zlyhalo"));
}

void FormTerms::on_butAddAllInters_clicked()
{
    changeAll(Kind::Inters, true, allIds(m_freeIntersModel, FreeAndUsedIntersModel::ColIid),
              tr("Priradenie prerušení k terminálu zlyhalo"));
}

void FormTerms::on_butDelAllInters_clicked()
{
    changeAll(Kind::Inters, false, allIds(m_usedIntersModel, FreeAndUsedIntersModel::ColIid),
              tr("Zmazanie prerušení z terminálu zlyhalo"));
}

// Works like the button, on the whole selection and not only on the row that was clicked, which is
// why the index is ignored. Testing the button reuses its rules: a terminal is chosen and
// something is selected.
void FormTerms::on_tableFreePeople_doubleClicked(const QModelIndex &)
{
    if (ui->butAddPeople->isEnabled())
        on_butAddPeople_clicked();
}

void FormTerms::on_tableUsedPeople_doubleClicked(const QModelIndex &)
{
    if (ui->butDelPeople->isEnabled())
        on_butDelPeople_clicked();
}

void FormTerms::on_tableFreeInters_doubleClicked(const QModelIndex &)
{
    if (ui->butAddInters->isEnabled())
        on_butAddInters_clicked();
}

void FormTerms::on_tableUsedInters_doubleClicked(const QModelIndex &)
{
    if (ui->butDelInters->isEnabled())
        on_butDelInters_clicked();
}

void FormTerms::saveFlags()
{
    // Held at the write as well: a read-only administrator or the safe mode writes nothing.
    if (!editable())
        return;
    const quint16 flags = m_syncFlagsModel->flags();
    // The tabs follow the new flags at once, before the write, so the user sees the effect of the
    // click even when the update takes a while.
    setTabsEnabled(flags);
    int changed = 0;
    {
        WaitCursor wait;
        // The flags and their queue row together: flags the device never learns are not kept.
        QSqlDatabase db = QSqlDatabase::database();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("UPDATE term SET flags = ? WHERE tid = ?"));
        q.addBindValue(uint(flags));
        q.addBindValue(m_curId);
        bool ok = q.exec();
        if (!ok)
            qCritical().noquote() << "FormTerms::saveFlags() FAILED - ERROR:" << q.lastError().text();
        // Stays 0 when the update failed or affected no row, and then nothing is queued. The XOR
        // in the next test leaves just the bits that differ from the stored flags: 5 and 7 give 2,
        // so a category that was on before and still is queues nothing.
        changed = ok ? q.numRowsAffected() : 0;
        // Only the time-zone category changes what the device must hold.
        if (ok && changed > 0 && ((flags ^ m_curFlags) & TermSyncRepository::SyncTimezones))
            ok = m_termSync->addTermSyncTermFlags(uint(m_curId), flags, QLatin1Char('U'));
        if (ok && !db.commit()) {
            qCritical().noquote() << "FormTerms::saveFlags() FAILED - ERROR:" << db.lastError().text();
            ok = false;
        }
        // Resetting the count after a rollback keeps the reload below from running for a change
        // that was not kept.
        if (!ok) {
            db.rollback();
            changed = 0;
        }
    }
    // The reload also refreshes m_curFlags through setCurrentId(), so the next click is compared
    // with the flags just stored.
    if (changed > 0)
        refreshData();
}

// The cases exclude each other and the first that fits wins. An administrator with status 2 and
// aid 5 in a writable program reaches the last one, where only the flags are locked.
void FormTerms::restrictGUI()
{
    // The colour groups are locked with the rest: a read-only administrator, or the safe mode after
    // a failed start-up check, would otherwise write them (and queue them for the terminals).
    if (curAdmin.status < 2) {
        // Hidden instead of disabled because later refreshes enable the delete button and the
        // buttons for all again by the data alone; a hidden button stays out of reach. The buttons
        // for a selection are not in the list: with the tables disabled, the user cannot make a
        // selection that would enable them.
        const QList<QWidget *> buttons{ui->butDelete,       ui->butEdit,         ui->butAddAllPeople, ui->butDelAllPeople,
                                       ui->butAddAllInters, ui->butDelAllInters, ui->butColorsGrp};
        for (QWidget *w : buttons)
            w->hide();
        const QList<QAbstractItemView *> views{ui->tableFreePeople, ui->tableUsedPeople, ui->tableFreeInters,
                                               ui->tableUsedInters, ui->tableColorsPeople, ui->colorsList};
        for (QAbstractItemView *w : views)
            w->setEnabled(false);
        ui->listViewFlags->setEnabled(false);
    } else if (!ProgramState::writable()) {
        // The delete button stays off after later selections too, since setCurrentId() tests the
        // same permission.
        ui->butDelete->setEnabled(false);
        ui->listViewFlags->setEnabled(false);
        ui->butColorsGrp->setEnabled(false);
        ui->colorsList->setEnabled(false);
    } else if (curAdmin.aid <= 1) {
        // Saving is wired up only for this case, so a click on the flags has no write behind it in
        // the others. The unique connection keeps one click at one save even if this method ran
        // again.
        connect(ui->listViewFlags, &QAbstractItemView::clicked, this, &FormTerms::saveFlags, Qt::UniqueConnection);
    } else {
        ui->listViewFlags->setEnabled(false);
    }
}

void FormTerms::on_butFullSync_clicked()
{
    // Held at the write as well: a read-only administrator or the safe mode writes nothing.
    if (!editable())
        return;
    ui->butFullSync->setEnabled(false);
    // No event processing here: a screen change in between would delete the window under the call.
    {
        WaitCursor wait;
        const uint tid = m_curId > 0 ? uint(m_curId) : 0;
        QSqlDatabase db = QSqlDatabase::database();
        auto failed = [](const QString &error) {
            qCritical("FormTerms::on_butFullSync_clicked() FAILED - ERROR: %s", qPrintable(error));
        };
        QSqlQuery q(db);
        // The OR adds the terminal's categories to those already marked: syn 1 with flags 6
        // becomes 7, so nothing marked earlier is lost.
        q.prepare(QStringLiteral("UPDATE term SET syn = syn | flags WHERE tid = ?"));
        q.addBindValue(tid);
        // Failures in this method are logged and the next step still runs; the steps share no
        // transaction, so what was written before a failure stays.
        if (!q.exec())
            failed(q.lastError().text());
        // Returns the ids as texts, the form the queue methods take. After a failed query next()
        // gives false, so the list is empty and that category is skipped.
        auto ids = [&](const char *sql) {
            QStringList out;
            QSqlQuery s(db);
            s.prepare(QString::fromLatin1(sql));
            s.addBindValue(tid);
            if (!s.exec())
                failed(s.lastError().text());
            while (s.next())
                out << s.value(0).toString();
            return out;
        };
        // The device drops each category and gets it again at least a second later.
        const auto again = [&](const QStringList &list, const char *what, auto queue) {
            // Nothing to delete or send again, so the wait below is saved as well.
            if (list.isEmpty())
                return;
            // The queue method is passed as a member pointer, so one helper serves both types and
            // people; a method used here must take a terminal, a list of texts and a QChar, and
            // return something testable as success.
            if (!(m_termSync->*queue)(tid, list, QLatin1Char('D')))
                failed(QStringLiteral("%1 not queued for deletion").arg(QLatin1String(what)));
            // Sets the deletion and the new insertion apart in time. It blocks the window, about
            // two seconds in total when the terminal has both types and people.
            QThread::msleep(1000);
            if (!(m_termSync->*queue)(tid, list, QLatin1Char('I')))
                failed(QStringLiteral("%1 not queued").arg(QLatin1String(what)));
        };
        again(ids("SELECT iid FROM inters_term WHERE tid = ?"), "interruption types",
              &TermSyncRepository::addTermSyncInters);
        again(ids("SELECT uid FROM people_term WHERE tid = ?"), "people", &TermSyncRepository::addTermSyncPeople);
    }
    ui->butFullSync->setEnabled(true);
    refreshData();
}

// The terminal's own row is kept with status 0, while its queue, people, types and fingers are
// really deleted. Clearing syn and term_sync leaves no synchronisation waiting for a terminal that
// is no longer listed.
void FormTerms::on_butDelete_clicked()
{
    if (m_curId <= 0)
        return;
    if (!UiServices::askYesNo(this, tr("Zmazať terminál"), tr("Naozaj si prajete odstrániť terminál zo zoznamu?")))
        return;
    // One transaction, stopped at the first failure and always reported: statement by statement, a
    // failed delete before a successful one left the terminal half removed without a word.
    QSqlDatabase db = QSqlDatabase::database();
    db.transaction();
    QString error;
    for (const char *sql : {"UPDATE term SET status=0, syn = 0 WHERE tid=?", "DELETE FROM term_sync WHERE tid=?",
                            "DELETE FROM people_term WHERE tid=?", "DELETE FROM inters_term WHERE tid=?",
                            "DELETE FROM fingers_term WHERE tid=?"}) {
        QSqlQuery q(db);
        q.prepare(QString::fromLatin1(sql));
        q.addBindValue(m_curId);
        if (!q.exec()) {
            error = q.lastError().text();
            qCritical().noquote() << "FormTerms::on_butDelete_clicked():" << error;
            break;
        }
    }
    // Reached with an empty error only if all statements succeeded, so a partial removal is never
    // committed.
    if (error.isEmpty() && !db.commit())
        error = db.lastError().text();
    if (!error.isEmpty()) {
        db.rollback();
        UiServices::critical(this, tr("Chyba pri mazaní"), error);
        return;
    }
    // The next terminal moves into the freed position and becomes current. If the last of four was
    // removed, row 3 no longer exists among three rows and the first is chosen; with none left,
    // the lists are emptied.
    refreshData();
}

// Keeps the setting as text in m_colorGroups, because the dialog edits that form; applyColors()
// derives the parsed colours from it. Without a stored setting the default groups are used.
void FormTerms::loadColorGroups()
{
    m_colorGroups = GlobalSettings::variableGet(QStringLiteral("colorGroups"), defaultColorGroups()).toString();
    applyColors();
}

// Both models must get the same parsed colours, or the people table and the colour list would show
// a group differently. Call it after every change of m_colorGroups that is to be shown.
void FormTerms::applyColors()
{
    m_colors = parseColorGroups(m_colorGroups);
    m_groupColorsPeopleModel->setColors(m_colors);
    m_groupColorsModel->setColors(m_colors);
}

// Translates the row of the combo box to a group id, since the row is only a position. The people
// are filtered in the proxy, without a new query.
void FormTerms::groupFilterChanged(int row)
{
    m_colorGroupsProxy->setGid(m_groupsComboModel->gidAt(row));
}

// Puts the people selected in the table into the clicked colour group, on the current terminal
// only. Without a selection or a terminal the click does nothing, and no question is asked.
void FormTerms::on_colorsList_clicked(const QModelIndex &index)
{
    const QModelIndexList rows = ui->tableColorsPeople->selectionModel()->selectedRows();
    if (rows.isEmpty() || m_curId <= 0)
        return;
    if (!UiServices::askYesNo(this, tr("Zmeniť farebnú skupinu"),
                              tr("Naozaj si prajete zmeniť farebnú skupinu označeným zamestnancom (%1) ?").arg(rows.size())))
        return;
    QList<uint> uids;
    for (const QModelIndex &r : rows) {
        // The selected rows are rows of the proxy, so the uid is read through it; the same row
        // number in the source model could be another person while a group filter is on.
        const uint uid = m_colorGroupsProxy->index(r.row(), GroupColorsPeopleModel::ColUid).data(Qt::EditRole).toUInt();
        if (uid)
            uids << uid;
    }
    if (uids.isEmpty())
        return;
    // The groups and their queue rows together: a change the terminals never learn is not kept.
    QSqlDatabase db = QSqlDatabase::database();
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE people_term SET grp=? WHERE tid=? AND uid IN(%1)").arg(idPlaceholders(uids.size())));
    // The position in the colour list is itself the stored group number, counted from 0: a click
    // on the third colour writes 2. Reordering that list would therefore change the meaning of
    // stored groups.
    q.addBindValue(index.row());
    q.addBindValue(m_curId);
    bindIds(q, uids);
    // Stops at the first failure: the queue is written only after the update succeeded, and the
    // commit is reached only when both did.
    const bool ok = q.exec() && m_termSync->addColorGroup(uint(m_curId), idTexts(uids)) && db.commit();
    if (!ok) {
        // The text is read before the rollback, which is another database call and could replace
        // the last error. If the update itself was fine, the connection's error is logged instead.
        qWarning().noquote() << "SQl ERROR:" << (q.lastError().isValid() ? q.lastError().text() : db.lastError().text());
        db.rollback();
        UiServices::warning(this, tr("Zmeniť farebnú skupinu"), tr("Pri zmene farebnej skupiny sa vyskytol problém!"));
        return;
    }
    // Memberships and counts are the same as before, so only the two colour models are read again.
    m_groupColorsPeopleModel->refresh();
    m_groupColorsModel->refresh();
}

void FormTerms::on_butColorsGrp_clicked()
{
    ui->butColorsGrp->setEnabled(false);
    auto *dialog = new DialogColorGroups(this);
    dialog->setColors(m_colorGroups);
    if (dialog->exec() == QDialog::Accepted) {
        m_colorGroups = dialog->colors();
        // The terminals are queued and the new colours shown only once the setting is stored. The
        // queue call takes no terminal number, as the definition of the groups is shared and not a
        // property of the current terminal.
        if (GlobalSettings::variableSet(QStringLiteral("colorGroups"), m_colorGroups)) {
            m_termSync->addColorGroupsToTermSync();
            applyColors();
            refreshFreeAndUsedPeople();
        }
    }
    ui->butColorsGrp->setEnabled(true);
    // The dialog is a child of this widget, so without this each opening would leave one more in
    // memory until the widget itself is deleted.
    dialog->deleteLater();
}

void FormTerms::changeEvent(QEvent *e)
{
    // Sets the texts of the form again in the new language; the event still goes to QWidget
    // afterwards for its own handling.
    if (e->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(e);
}
