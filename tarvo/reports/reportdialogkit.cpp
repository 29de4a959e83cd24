/*
 * Links the filters of the report dialogs to their people tables and holds helpers for SQL, day
 * lists, file choice and messages. ReportMonthPeople and ReportBranchPeople keep the chosen group;
 * a change of it builds a statement with its bind values, runs it through
 * ReportPeopleList::setQuery() and then sets the headers. The selection decides about the save
 * button, and chosen() turns it into people for the report. The statement builders append to
 * `binds` in the order in which the "?" marks stand in the finished SQL, and that order has to be
 * kept.
 */
#include "reportdialogkit.h"

#include "branchgroupfilterwidget.h"
#include "closurestates.h"
#include "combomodelgroups.h"
#include "currentadmin.h"
#include "globalsettings.h"
#include "processglobals.h"
#include "texthelpers.h"
#include "uiservices.h"

#include <QDir>
#include <QFileInfo>
#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QAbstractButton>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// Gives the free functions below one translation context. The context is part of the lookup key,
// so renaming it would detach the existing translations.
QString tr(const char *text)
{
    return QCoreApplication::translate("ReportDialogs", text);
}

} // namespace

// setModel() gives the table its selection model, so users of this class connect to
// selectionModel() only after constructing it. The proxy keeps column 1 as its sort column, and
// rows loaded later appear by name whatever the statement's ORDER BY says.
ReportPeopleList::ReportPeopleList(QTableView *table, QObject *parent)
    : QObject(parent), model(new QSqlQueryModel(this)), proxy(new QSortFilterProxyModel(this)), m_table(table)
{
    proxy->setSourceModel(model);
    proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    proxy->setSortLocaleAware(true);
    table->setModel(proxy);
    table->sortByColumn(1, Qt::AscendingOrder);
}

void ReportPeopleList::setQuery(const QString &sql, const QVariantList &binds, const char *errorLabel)
{
    QSqlQuery q;
    q.prepare(sql);
    for (const QVariant &b : binds)
        q.addBindValue(b);
    if (!q.exec()) {
        qCritical("%s %s", errorLabel, qPrintable(q.lastError().text()));
        model->clear();
        return;
    }
    model->setQuery(std::move(q));
    // QSqlQueryModel loads rows in blocks when the driver cannot report the size of the result.
    // Reading to the end lets sorting, selection and column widths cover all people.
    while (model->canFetchMore())
        model->fetchMore();
    m_table->resizeColumnsToContents();
}

// Has to follow setQuery(), because QSqlQueryModel refuses a title for a column it does not have
// yet. Hidden columns remain readable through value().
void ReportPeopleList::setHeaders(const QList<QPair<int, QString>> &headers, const QList<int> &hidden)
{
    for (const auto &h : headers)
        model->setHeaderData(h.first, Qt::Horizontal, h.second);
    for (int c : hidden)
        m_table->hideColumn(c);
}

QList<int> ReportPeopleList::selectedRows() const
{
    QList<int> rows;
    if (!m_table->selectionModel())
        return rows;
    // Qt returns a row here only when all its columns are selected, so a single marked cell does
    // not count.
    for (const QModelIndex &i : m_table->selectionModel()->selectedRows(0))
        rows << i.row();
    return rows;
}

// `row` is a proxy row, as selectedRows() returns it, and means another person after a new sort or
// reload. An index outside the table gives an invalid QVariant, which the callers' conversions
// turn into 0 or an empty text.
QVariant ReportPeopleList::value(int row, int column) const
{
    return proxy->index(row, column).data(Qt::EditRole);
}

// Reads by position, so a people statement has to deliver pid, name, uid and group as its first
// four columns. With groupPeopleQuery() and `withGid`, the group id is in column 4. A person
// without a group has NULL there from the LEFT JOIN, which becomes an empty name and id 0.
QList<ReportKit::Person> ReportPeopleList::chosen(int gidColumn) const
{
    QList<ReportKit::Person> out;
    for (int r : selectedRows()) {
        ReportKit::Person p;
        p.pid = value(r, 0).toUInt();
        p.name = value(r, 1).toString();
        p.uid = value(r, 2).toUInt();
        p.group = value(r, 3).toString();
        if (gidColumn >= 0)
            p.gid = value(r, gidColumn).toUInt();
        out << p;
    }
    return out;
}

ReportMonthPeople::ReportMonthPeople(const Widgets &widgets, const QDate &month, const QList<QPair<int, QString>> &headers,
                                     bool withGid, QObject *parent)
    : QObject(parent), m_w(widgets), m_headers(headers), m_withGid(withGid)
{
    // The month label comes first, then the people list, whose first load runs with m_gid 0 and so
    // takes people of any group. The group combo is filled only afterwards, so refreshPeople()
    // must not rely on `groupsModel`.
    setMonth(month);
    people = new ReportPeopleList(m_w.people, this);
    refreshPeople();
    groupsModel = new ComboModelGroups(this);
    m_w.groups->setModel(groupsModel);
    groupsModel->refresh();
    if (groupsModel->rowCount() > 0)
        m_w.groups->setCurrentIndex(0);
    // The owner's class is unknown here, so its slot is looked up by name at run time. Renaming
    // checkSaveEnabled() in a dialog would still compile but break the connection.
    if (m_w.slotOwner)
        connect(m_w.people->selectionModel(), SIGNAL(selectionChanged(QItemSelection,QItemSelection)), m_w.slotOwner,
                SLOT(checkSaveEnabled()));
    else
        connect(m_w.people->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ReportMonthPeople::checkSaveEnabled);
    checkSaveEnabled();
}

void ReportMonthPeople::setMonth(const QDate &m)
{
    // Keeping the first day avoids clipping when months are added: 31 January plus one month would
    // be 28 or 29 February, and later steps would stay on that day. The next button is left to the
    // caller or to stepMonth().
    m_month = ReportKit::firstOfMonth(m);
    m_w.year->setText(m_month.toString(QStringLiteral("MM / yyyy")));
}

void ReportMonthPeople::stepMonth(int months)
{
    setMonth(m_month.addMonths(months));
    m_w.nextMonth->setEnabled(ReportDialogs::nextMonthEnabled(m_month));
}

void ReportMonthPeople::groupActivated(int index)
{
    const uint g = groupsModel->gidAt(index);
    // A reload resets the model and drops the selection, so choosing the current group again
    // leaves the table alone.
    if (g == m_gid)
        return;
    m_gid = g;
    refreshPeople();
}

void ReportMonthPeople::refreshPeople()
{
    QVariantList binds;
    const QString sql = ReportDialogs::groupPeopleQuery(m_gid, m_withGid, binds);
    people->setQuery(sql, binds, "freeSql ERROR:");
    // The uid is not shown; the group's id read for the report is, under its field name.
    people->setHeaders(m_headers, {2});
}

void ReportMonthPeople::checkSaveEnabled()
{
    m_w.save->setEnabled(!people->selectedRows().isEmpty());
}

// The stored filter is restored before its signals are connected, so opening a dialog neither
// reloads the table repeatedly nor saves the filter again. Group, branch and the planned-groups
// setting all have to be known before the first refreshPeople() at the end. The setting is read
// once, so a later change does not reach an open dialog.
ReportBranchPeople::ReportBranchPeople(const Setup &setup, QWidget *dialog) : QObject(dialog), m_s(setup)
{
    groupsModel = new ComboModelGroups(dialog);
    if (m_s.groups) {
        m_s.groups->setModel(groupsModel);
        groupsModel->refresh();
        if (groupsModel->rowCount() > 0)
            m_s.groups->setCurrentIndex(0);
        m_s.groups->hide();
    }
    people = new ReportPeopleList(m_s.people, dialog);
    QObject *owner = m_s.slotOwner;
    if (owner)
        connect(m_s.people->selectionModel(), SIGNAL(selectionChanged(QItemSelection,QItemSelection)), owner,
                SLOT(checkSaveEnabled()));
    else
        connect(m_s.people->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ReportBranchPeople::checkSaveEnabled);
    m_groupsPlan = GlobalSettings::variableGet(QStringLiteral("groupsPlanEnabled"), false).toBool();

    filterWidget = new BranchGroupFilterWidget(true, dialog);
    // The cast gives null for a missing layout as well as for one of another kind, such as a grid.
    // The filter is then hidden but still supplies the stored group and branch.
    if (auto *box = qobject_cast<QBoxLayout *>(m_s.filterHost->layout())) {
        box->insertWidget(1, filterWidget);
    } else {
        qCritical("%s widget's layout not found - BranchGroupFilterWidget is not visible!", m_s.owner.constData());
        filterWidget->hide();
    }
    const QMap<QString, QVariant> stored = GlobalSettings::variableGetMultiple(m_s.settingsPrefix);
    filterWidget->setActiveBranch(stored.value(m_s.settingsPrefix + QStringLiteral("lastBranch"), 0).toUInt());
    filterWidget->setActiveGroup(stored.value(m_s.settingsPrefix + QStringLiteral("lastGroup"), 0).toUInt());
    filterWidget->refresh();
    // Taken back from the widget after its refresh, so the first query uses what the filter really
    // holds rather than the stored values.
    m_gid = filterWidget->activeGroup();
    m_bid = filterWidget->activeBranch();
    if (owner) {
        // Qt calls directly connected slots in the order of connecting. The change handler
        // therefore comes before saveFilter(), which then stores the new id.
        connect(filterWidget, SIGNAL(activeGroupChanged(uint)), owner, SLOT(groupChanged(uint)));
        connect(filterWidget, SIGNAL(activeGroupChanged(uint)), owner, SLOT(saveFilter()));
        connect(filterWidget, SIGNAL(activeBranchChanged(uint)), owner, SLOT(branchChanged(uint)));
        connect(filterWidget, SIGNAL(activeBranchChanged(uint)), owner, SLOT(saveFilter()));
    } else {
        connect(filterWidget, &BranchGroupFilterWidget::activeGroupChanged, this, &ReportBranchPeople::groupChanged);
        connect(filterWidget, &BranchGroupFilterWidget::activeGroupChanged, this, &ReportBranchPeople::saveFilter);
        connect(filterWidget, &BranchGroupFilterWidget::activeBranchChanged, this, &ReportBranchPeople::branchChanged);
        connect(filterWidget, &BranchGroupFilterWidget::activeBranchChanged, this, &ReportBranchPeople::saveFilter);
    }
    refreshPeople();
    checkSaveEnabled();
}

void ReportBranchPeople::refreshPeople()
{
    QVariantList binds;
    const QString sql = m_s.query ? m_s.query(m_gid, m_bid, m_groupsPlan, binds)
                                  : ReportDialogs::branchPeopleQuery(m_gid, m_bid, m_groupsPlan, binds);
    // Held in a local variable so that the pointer passed on stays valid during setQuery().
    const QByteArray error = m_s.peopleError.isEmpty() ? m_s.owner + "::refreshPeople() ERROR:" : m_s.peopleError;
    people->setQuery(sql, binds, error.constData());
    people->setHeaders(m_s.headers, m_s.hidden);
}

void ReportBranchPeople::groupActivated(int index)
{
    groupChanged(groupsModel->gidAt(index));
}

void ReportBranchPeople::branchChanged(uint b)
{
    if (Tarvo::debugLevel())
        qDebug("%s::branchChanged(%u)", m_s.owner.constData(), b);
    // Without a change there is no new query, and the selection survives. Otherwise the new id has
    // to be stored before the reload and the save, since both read m_bid.
    if (b == m_bid)
        return;
    m_bid = b;
    if (m_s.logBid)
        qDebug("curBid %u", b);
    refreshPeople();
    saveFilter();
}

void ReportBranchPeople::groupChanged(uint g)
{
    if (Tarvo::debugLevel())
        qDebug("%s::groupChanged(%u)", m_s.owner.constData(), g);
    if (g == m_gid)
        return;
    m_gid = g;
    if (m_s.logGid)
        qDebug("curGid %u", g);
    refreshPeople();
    saveFilter();
}

void ReportBranchPeople::saveFilter()
{
    m_filterData.insert(QStringLiteral("group"), m_gid);
    m_filterData.insert(QStringLiteral("branch"), filterWidget->activeBranch());
    // Directly connected listeners run before the settings are written.
    emit filterChanged(m_s.module, m_filterData);
    GlobalSettings::variableSetMultiple({{m_s.settingsPrefix + QStringLiteral("lastBranch"), m_bid},
                                         {m_s.settingsPrefix + QStringLiteral("lastGroup"), m_gid}});
}

void ReportBranchPeople::checkSaveEnabled()
{
    m_s.save->setEnabled(!people->selectedRows().isEmpty());
}

// The visible ids are bound first and the group last, as their marks stand in the text. For
// visible people 3 and 8 and group 5 the condition has two marks in the IN list and one for the
// group, with `binds` growing by 3, 8, 5.
QString ReportDialogs::groupPeopleQuery(uint gid, bool withGid, QVariantList &binds)
{
    QString sql = QStringLiteral("SELECT pid, CONCAT_WS(' ', surname, p.name) person, uid, g.name grp%1 FROM people p "
                                 "LEFT JOIN `groups` g USING(gid) WHERE p.status = 1 AND p.name != '<anonym>' AND p.uid IN (%2)")
                      .arg(withGid ? QStringLiteral(", g.gid") : QString(), visibleIds(binds));
    if (gid != 0) {
        sql += QStringLiteral(" AND p.gid = ?");
        binds << gid;
    }
    return sql + QStringLiteral(" ORDER BY p.surname, p.name");
}

// The join precedes the WHERE part in the finished text, so its time value is bound first: with
// planned groups, visible people 3 and 8, group 5 and branch 2 the values are now, 3, 8, 5, 2. The
// month condition sits in the join and not in WHERE, so people without a plan for the month stay
// listed, with no group, as long as no group is chosen. GROUP BY keeps one row per person if the
// joins yield several.
QString ReportDialogs::branchPeopleQuery(uint gid, uint bid, bool groupsPlan, QVariantList &binds)
{
    QString join = QStringLiteral("LEFT JOIN `groups` g USING(gid)");
    if (groupsPlan) {
        join = QStringLiteral("LEFT JOIN groups_month gm ON gm.uid = p.uid AND gm.month = monthFromTimestamp(?) "
                              "LEFT JOIN `groups` g ON g.gid = gm.gid");
        binds << QDateTime::currentSecsSinceEpoch();
    }
    if (bid != 0)
        join += QStringLiteral(" LEFT JOIN brape bp ON p.uid = bp.uid");
    QString where = QStringLiteral(" WHERE p.status = 1 AND p.name != '<anonym>' AND p.uid IN (%1)").arg(visibleIds(binds));
    if (gid != 0) {
        where += QStringLiteral(" AND (g.gid = ?)");
        binds << gid;
    }
    if (bid != 0) {
        where += QStringLiteral(" AND (bp.bid = ?)");
        binds << bid;
    }
    return QStringLiteral("SELECT p.pid, CONCAT_WS(' ', p.surname, p.name, p.title, p.title2) person, p.uid, g.name grp "
                          "FROM people p ")
           + join + where + QStringLiteral(" GROUP BY p.uid ORDER BY p.pid");
}

// `extraColumns` needs its own leading comma and `extraJoins` a leading space, since both are
// appended directly. Values for marks in `extraColumns` have to be in `binds` before the call,
// because the columns come first in the text. With `groupsPlan`, `extraJoins` can have no marks,
// as their values would belong between the month and the ids.
QString ReportDialogs::monthGroupPeopleQuery(uint gid, bool groupsPlan, const QDate &month, const QString &extraColumns,
                                             const QString &extraJoins, QVariantList &binds)
{
    QString join = QStringLiteral("LEFT JOIN `groups` g USING(gid)");
    if (groupsPlan) {
        join = QStringLiteral("LEFT JOIN groups_month gm ON gm.uid = p.uid AND gm.month = ? LEFT JOIN `groups` g ON g.gid = gm.gid");
        binds << ReportKit::monthNumber(month);
    }
    const QString ids = visibleIds(binds);
    QString where = QStringLiteral("WHERE p.status = 1 AND p.name != '<anonym>' AND p.uid IN (%1)").arg(ids);
    if (gid != 0) {
        // The group the list shows: with the plan the month's planned group (filtering by the
        // person's own group listed people under a group they do not show).
        where += groupsPlan ? QStringLiteral(" AND g.gid = ?") : QStringLiteral(" AND p.gid = ?");
        binds << gid;
    }
    // The arg() call with several texts replaces all places in one pass, so a percent sign with a
    // digit inside an inserted part is left alone.
    return QStringLiteral("SELECT pid, CONCAT_WS(' ', surname, p.name) person, p.uid, g.name grp%1 FROM people p %2%3 %4 "
                          "ORDER BY p.surname, p.name")
        .arg(extraColumns, join, extraJoins, where);
}

// Extends `binds` as a side effect, so the moment of the call fixes the place of the ids among the
// values.
QString ReportDialogs::visibleIds(QVariantList &binds)
{
    const QList<uint> ids = numericIds(curAdmin.peopleUids.trimmed());
    for (uint id : ids)
        binds << id;
    return idPlaceholders(ids.size());
}

bool ReportDialogs::mayWriteSettings()
{
    return ClosureStates::mayWrite();
}

// A failed query counts as not seeing everyone. With active people 3, 8 and 12 and visible ids 3
// and 8, the loop ends with false at 12; with no active people the answer is true.
bool ReportDialogs::seesEveryone()
{
    const QList<uint> ids = numericIds(curAdmin.peopleUids);
    const QSet<uint> visible(ids.cbegin(), ids.cend());
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT uid FROM people WHERE status = 1 AND name != '<anonym>'")))
        return false;
    while (q.next())
        if (!visible.contains(q.value(0).toUInt()))
            return false;
    return true;
}

// Row 0 is the first of the month, so a selected row plus one is the day. An invalid `month` has
// no days and leaves the model empty. Qt counts Monday as 1, so values above 5 are the weekend.
void ReportDialogs::fillDays(QStandardItemModel *model, const QDate &month)
{
    model->clear();
    const QDate first(month.year(), month.month(), 1);
    const QLocale locale = QLocale::system();
    for (int d = 0; d < first.daysInMonth(); ++d) {
        const QDate day = first.addDays(d);
        auto *item = new QStandardItem(QStringLiteral("%1. %2").arg(day.day()).arg(locale.dayName(day.dayOfWeek(), QLocale::LongFormat)));
        if (day.dayOfWeek() > 5)
            item->setBackground(QColor(QStringLiteral("#FFC")));
        model->appendRow(item);
    }
}

QList<int> ReportDialogs::selectedDayRows(const QAbstractItemView *view)
{
    QList<int> rows;
    if (view->selectionModel())
        for (const QModelIndex &i : view->selectionModel()->selectedRows(0))
            rows << i.row();
    return rows;
}

QString ReportDialogs::chooseFile(QWidget *parent, const QString &suggested, const QString &title, const QString &filter)
{
    const QString path = UiServices::instance()->getSaveFileName(parent, title, UiServices::startPath(suggested), filter);
    // A cancelled choice keeps the folder remembered before.
    if (!path.isEmpty())
        UiServices::rememberFolder(path);
    return path;
}

QString ReportDialogs::chooseXls(QWidget *parent, const QString &suggested)
{
    return chooseFile(parent, suggested, tr("Exportovať zostavu do súboru XLS"), tr("XLS (*.xls *.xlsx);;Všetky súbory (*)"));
}

bool ReportDialogs::checkPath(QWidget *parent, const QString &title, const QString &path)
{
    // A path of blanks alone is refused too; nothing is looked up on the disk.
    if (!path.trimmed().isEmpty())
        return true;
    qCritical("%s", qPrintable(tr("Neplatné meno súboru!")));
    UiServices::critical(parent, title, tr("Neplatné meno súboru!"));
    return false;
}

void ReportDialogs::tellOutcome(QWidget *parent, const QString &title, const QString &successText,
                                const ReportKit::Result &result, const QString &fileName)
{
    if (result.saved) {
        // The path is added on a second line only if the text does not name the file yet: "a.xls
        // bol vytvorený. " stays as it is for a file a.xls in any folder.
        UiServices::information(parent, title,
                                fileName.isEmpty() || successText.contains(QFileInfo(fileName).fileName())
                                    ? successText
                                                   : successText + u'\n' + QDir::toNativeSeparators(fileName));
        return;
    }
    qWarning("Report not written to %s: %s", qPrintable(fileName), qPrintable(result.error));
    UiServices::critical(parent, title,
                         tr("Zápis do súboru \"%1\" zlyhal! \nSkontrolujte, či súbor xls nie je používaný inou aplikáciou.")
                             .arg(fileName));
}

QString ReportDialogs::createdText(const QString &what)
{
    return tr("%1 bol vytvorený. ").arg(what);
}

bool ReportDialogs::nextMonthEnabled(const QDate &month)
{
    const QDate now = QDate::currentDate();
    // The year has to match as well: in May 2024 the button is off for May 2024, but on for April
    // 2024 and for December 2023, whose month number alone would be too high.
    return !(month.year() == now.year() && month.month() >= now.month());
}
