/*
 * Shows the tree of groups, a read-only summary of the current group, and two filtered lists of
 * people, those outside the group and those in it. Setup is split: the constructor shapes the
 * layouts, and a timer then runs init(), which builds the models and connections. A change of the
 * current tree row leads to setCurrentId(), which stores curGid, fills the summary and shift
 * widget and reloads both lists. The move buttons write people.gid directly, emit changeLastCalc
 * for the people moved and call setCurrentId() again. Editing goes through a modal dialog, and an
 * accepted one ends in refreshData().
 */
#include "formgroups.h"
#include "listfit.h"

#include "currentadmin.h"
#include "dialoggroup.h"
#include "flowlayout.h"
#include "globalsettings.h"
#include "groupsrepository.h"
#include "peoplefilterproxies.h"
#include "processglobals.h"
#include "programstate.h"
#include "shiftsgroupswidget.h"
#include "timehelpers.h"
#include "treegroupsmodel.h"
#include "uiservices.h"
#include "ui_formskupiny.h"

#include <QApplication>
#include <QHeaderView>
#include <QShortcut>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QStringList>
#include <QTimer>
#include <QtDebug>

namespace {

// The administrator's visible people as validated ids; "0" (nobody) when there are none.
QString visibleUids()
{
    QStringList ids;
    // The result is pasted into the text of SQL queries, so only parts that parse as a non-zero
    // number are kept, and they are written out again from the number. For example "12, x,0, 7"
    // becomes "12,7".
    for (const QString &part : curAdmin.peopleUids.split(QLatin1Char(','))) {
        bool ok = false;
        const uint v = part.trimmed().toUInt(&ok);
        if (ok && v)
            ids << QString::number(v);
    }
    // An empty list would give IN(), which MySQL rejects as a syntax error. With "0" the query
    // stays valid.
    return ids.isEmpty() ? QStringLiteral("0") : ids.join(QLatin1Char(','));
}

// Turns a stored code into its text by position. A code outside the list gives "?" instead of an
// out-of-range access: with two texts, 0 and 1 are named while 2 and -1 give "?".
QString pick(int value, const QStringList &texts)
{
    return value >= 0 && value < texts.size() ? texts.at(value) : QStringLiteral("?");
}

// Moves the items of the rows nested in `row` into it, in their places.
void flattenRow(QBoxLayout *row)
{
    for (int i = 0; i < row->count(); ++i) {
        // Only box layouts running in the same direction are dissolved. A vertical column inside a
        // horizontal row stays one item, because spreading its widgets along the row would lose
        // the column.
        auto *inner = qobject_cast<QBoxLayout *>(row->itemAt(i)->layout());
        if (!inner || inner->direction() != row->direction())
            continue;
        // The inner row is flattened first, so the items moved below already include those of
        // deeper rows.
        flattenRow(inner);
        // Taking the inner row out frees its index for its own items. With a row of a, [b, c], d
        // and i = 1, b goes to 1 and c to 2, which leaves a, b, c, d.
        row->takeAt(i);
        int at = i;
        while (inner->count() > 0)
            row->insertItem(at++, inner->takeAt(0));
        // The layout is empty by now. Deleting it earlier would delete the layout items it still
        // held.
        delete inner;
        // The loop's increment returns to the same index, so the first item moved in is looked at
        // too, and nothing is skipped when the inner row was empty.
        --i;
    }
}

} // namespace

FormGroups::FormGroups(QWidget *parent) : QWidget(parent), ui(new Ui::FormSkupiny)
{
    ui->setupUi(this);
    // The summary's rows wrap at the width of the screen instead of running past it.
    for (QHBoxLayout *row : {ui->horizontalLayout_3, ui->horizontalLayout_34, ui->horizontalLayout_28})
        FlowLayout::replaceBoxLayout(row);
    FlowLayout::keepHeightForWidth(ui->layoutWidget1);
    // A row nested in another gives its items to the outer row, which then wraps them one by one.
    for (QWidget *panel : ui->scrollAreaWidgetContents->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Outer rows are collected before any flattening, because flattenRow() deletes nested
        // layouts and a list being walked must not contain them. A row counts as outer when it
        // sits directly in the panel's own layout or its parent is not a horizontal row. The
        // panel's own layout is left out.
        QList<QHBoxLayout *> outer;
        for (QHBoxLayout *row : panel->findChildren<QHBoxLayout *>())
            if (row != panel->layout() && (row->parent() == panel->layout() || !qobject_cast<QHBoxLayout *>(row->parent())))
                outer.append(row);
        for (QHBoxLayout *row : qAsConst(outer))
            flattenRow(row);
        // The children are searched again, since the rows nested in others were deleted by the
        // flattening above and only the surviving ones may be replaced.
        for (QHBoxLayout *row : panel->findChildren<QHBoxLayout *>())
            if (row != panel->layout())
                if (FlowLayout *flow = FlowLayout::replaceBoxLayout(row))
                    flow->setShrinkUnits(true); // a pair wider than the panel wraps its texts
    }
    qRegisterMetaType<QItemSelection>("QItemSelection");
    // The rest of the setup runs from the event loop, after the constructor has returned. Until
    // then the models do not exist, which is why refreshData(), refreshFreeAndUsedPeople() and
    // setPeopleHeaders() test for them. With this as the context object, the call is dropped if
    // the widget is destroyed first.
    QTimer::singleShot(10, this, &FormGroups::init);
}

FormGroups::~FormGroups()
{
    // The form object is not a QObject and has no parent to delete it. The models, proxies and
    // shift widget are children of this widget and go with it.
    delete ui;
}

// Only 0 and 1 are tested, so 2 and any other value read as the last text, unlike pick(), which
// marks unknown codes with "?".
QString FormGroups::annulModeText(int value)
{
    if (value == 0)
        return tr("zakázané");
    if (value == 1)
        return tr("len kladný");
    return tr("všetko");
}

void FormGroups::init()
{
    // The shift widget doubles as the mark that init() has run, so a second call cannot build the
    // models and connections twice.
    if (shiftsWidget)
        return;
    // The group tree keeps a narrow column; the group's summary takes the rest.
    ui->splitter->setStretchFactor(0, 0);
    ui->splitter->setStretchFactor(1, 1);
    ui->splitter->setSizes({230, 10000});
    shiftsWidget = new ShiftsGroupsWidget(this);
    shiftsWidget->setReadOnly(true);
    ui->layoutBasic->insertWidget(1, shiftsWidget, 4);

    tgModel = new TreeGroupsModel(this);
    tgModel->setObjectName(QStringLiteral("tgModel"));
    ui->treeGroups->setModel(tgModel);
    // The selection model belongs to the model set just above, so the connection has to come after
    // setModel(). It is also made before the first refreshData(), so that the row selected there
    // already fills the summary.
    connect(ui->treeGroups->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { setCurrentId(current); });
    connect(ui->treeGroups, &QTreeView::doubleClicked, this, &FormGroups::on_listGroups_doubleClicked);

    freePeopleModel = new QSqlQueryModel(this);
    freePeopleProxy = new PeopleFreeGroupsFilterProxyModel(this);
    freePeopleProxy->setSourceModel(freePeopleModel);
    ui->tableFree->setModel(freePeopleProxy);
    usedPeopleModel = new QSqlQueryModel(this);
    usedPeopleProxy = new PeopleUsedGroupsFilterProxyModel(this);
    usedPeopleProxy->setSourceModel(usedPeopleModel);
    ui->tableUsed->setModel(usedPeopleProxy);

    // This model must exist before refreshData() below: selecting a row there calls
    // setCurrentId(), which uses daysModel and shiftsWidget without testing them.
    daysModel = new QStandardItemModel(7, 1, this);
    ui->daysList->setModel(daysModel);

    refreshData();
    refreshFreeAndUsedPeople();
    setPeopleHeaders();
    // Column 2 holds the uid in both queries. It is hidden from the user but still read by the add
    // and remove buttons, so the column order of the two queries must not change on its own.
    ui->tableFree->setColumnHidden(2, true);
    ui->tableUsed->setColumnHidden(2, true);
    if (tgModel->rowCount() > 0)
        ui->treeGroups->setCurrentIndex(tgModel->firstIndex());

    connect(ui->tableFree->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { setCurFreePid(current); });
    connect(ui->tableUsed->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { setCurUsedPid(current); });
    connect(ui->tableFree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FormGroups::freePeopleSelChanged);
    connect(ui->tableUsed->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FormGroups::usedPeopleSelChanged);
    connect(ui->editFilterFree, &QLineEdit::textEdited, freePeopleProxy,
            &PeopleFreeGroupsFilterProxyModel::setFilterText);
    connect(ui->editFilterUsed, &QLineEdit::textEdited, usedPeopleProxy,
            &PeopleUsedGroupsFilterProxyModel::setFilterText);

    // Read before restrictGUI(), which uses the flag to show or hide the region fields.
    regionsEnabled = GlobalSettings::variableGet(QStringLiteral("enableRegions"), QVariant()).toBool();
    restrictGUI();
    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, &FormGroups::refreshData);
    ui->tabWidget->setCurrentIndex(0);
    ui->panelFilter->hide();
    ui->labLumeraHRPanelTitle->setText(tr("IFS"));
    ui->labCalendarIdTitle->setText(tr("Kód organizačnej jednotky") + QLatin1Char(':'));
    ui->label_calendarID->setToolTip(tr("Kód organizačnej jednotky pre napárovanie zamestnanca so skupinou pri importe z IFS"));
    ui->label_penalty_prefix->hide();
    ui->label_penalty->hide();
    ui->label_penalty_suffix->hide();
}

void FormGroups::refreshData()
{
    if (!tgModel)
        return;
    if (Tarvo::debugLevel())
        qDebug().noquote() << "FormGroups::refreshData()";
    // The position is kept as plain row numbers, since model indexes must not be held across a
    // reload. For the third group under the second master group, row is 2 and parentRow is 1. One
    // parent level is remembered, and the row is found again by position, not by group id.
    const QModelIndex cur = ui->treeGroups->currentIndex();
    const int row = cur.isValid() ? cur.row() : -1;
    const int column = cur.isValid() ? cur.column() : 0;
    const int parentRow = cur.isValid() && cur.parent().isValid() ? cur.parent().row() : -1;
    tgModel->loadData();
    tgModel->refresh();
    const bool trace = Tarvo::debugLevel() >= 2;
    if (trace)
        qDebug().noquote() << "FormGroups::refreshData() - after: tgModel->refresh()";
    ui->treeGroups->setColumnHidden(0, !tgModel->hasMasterGroups);
    if (trace)
        qDebug().noquote() << "FormGroups::refreshData() - after: ui->treeGroups->setColumnHidden()";
    if (tgModel->hasMasterGroups)
        ui->treeGroups->resizeColumnToContents(0);
    ui->treeGroups->expandAll();
    fixIdColumnPosition();
    const int rows = tgModel->rowCount();
    if (trace)
        qDebug().noquote() << "FormGroups::refreshData() - after: tgModel->rowCount()";
    if (rows > 0) {
        QModelIndex idx;
        // With no earlier selection the first top-level row is tried. The flags test below then
        // refuses a row that cannot be selected, and an index for a row that has gone is invalid,
        // so in both cases the current row is left alone.
        if (row < 0)
            idx = tgModel->index(0, 0);
        else if (parentRow >= 0)
            idx = tgModel->index(row, column, tgModel->index(parentRow, 0));
        else
            idx = tgModel->index(row, column);
        if (idx.isValid() && (tgModel->flags(idx) & Qt::ItemIsSelectable))
            ui->treeGroups->setCurrentIndex(idx);
    }
    if (trace)
        qDebug().noquote() << "FormGroups::refreshData() - END";
}

void FormGroups::fixIdColumnPosition()
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << "FormGroups::fixIdColumnPosition()";
    // The names take the room the ID column leaves, at any width of the list.
    QHeaderView *header = ui->treeGroups->header();
    // With last-section stretching on, the ID column would take the spare width. It is switched
    // off so that column 2 can stay at 40 pixels and column 1 stretches.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::Fixed);
    ui->treeGroups->setColumnWidth(2, 40);
}

void FormGroups::setCurrentId(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Column 2 of the tree carries the group id. A row whose value is not a number gives 0.
    curGid = int(index.sibling(index.row(), 2).data(Qt::EditRole).toUInt());
    if (Tarvo::debugLevel() >= 2)
        qDebug().noquote() << "FormGroups::setCurrentId() - current GID:" << curGid;
    ui->butUpravit->setEnabled(curGid != -1);
    ui->butClone->setEnabled(ui->butUpravit->isEnabled());
    // For id 0 the summary and the lists keep what they showed before, but curGid is already 0, so
    // mayMovePeople() refuses to move anyone.
    if (curGid == 0)
        return;

    // Stays -1 when the query fails or finds no row. All bits of -1 are set, so the loop over the
    // days tests for a negative value first, or every day would look checked.
    int days = -1;
    QSqlQuery q;
    // The conditions on people stand in the join and not in WHERE, so a group with nobody active
    // still returns its row. COUNT(p.uid) skips NULL and then gives 0, where COUNT(*) would give
    // 1. The count covers all active people of the group, so it can be higher than the number in
    // the list, which is limited to the people this administrator sees.
    q.prepare(QStringLiteral("SELECT g.*, COUNT(p.uid) cntPeople, r.name region FROM  groups g LEFT JOIN people p "
                             "ON p.gid = g.gid  AND p.status > 0 AND (p.end IS NULL OR p.end > UNIX_TIMESTAMP()) "
                             "LEFT JOIN regions r USING(rid) WHERE g.gid=? GROUP BY g.gid"));
    q.addBindValue(curGid);
    if (!q.exec()) {
        qCritical("FormGroups::setCurrentId() - SQl ERROR: %s", qPrintable(q.lastError().text()));
    } else if (q.next()) {
        const QSqlRecord r = q.record();
        // These helpers read a column by name: a number, a flag that is true for anything but 0,
        // and seconds as text. NULL converts to 0.
        auto i = [&r](const char *c) { return r.value(QLatin1String(c)).toInt(); };
        auto on = [&r](const char *c) { return r.value(QLatin1String(c)).toInt() != 0; };
        auto t = [&r](const char *c) { return secsToString(r.value(QLatin1String(c)).toLongLong()); };
        ui->label_name->setText(r.value(QStringLiteral("name")).toString());
        ui->label_numPeople->setText(tr("Aktívnych zamestnancov: %1").arg(i("cntPeople")));
        ui->cbFlexi->setChecked(on("flexi"));
        ui->cbIrregularTime->setChecked(on("irregularTime"));
        ui->label_shifts->setText(i("shifts") == 0 ? tr("bez zmien") : QString::number(i("shifts")));
        ui->label_type->setText(pick(i("type"), {tr("rovnaký pracovný čas"), tr("každý deň iný")}));
        ui->label_roundE->setText(roundingModeName(i("round_entry")));
        ui->label_roundL->setText(roundingModeName(i("round_leave")));
        ui->label_roundW->setText(roundingModeName(i("round_work")));
        // An integer division, so 900 is shown as 15 and a remainder is dropped.
        ui->label_adjustE->setText(QString::number(i("adjust_entry") / 60));
        ui->label_adjustL->setText(QString::number(i("adjust_leave") / 60));
        ui->cbBreakLimit->setChecked(on("breakLimit"));
        ui->cbLunch2->setChecked(on("lunch2"));
        ui->label_lunch2->setText(QString::number(i("lunch2_val") / 3600));
        ui->label_fixedLunch->setText(on("fixedLunch") ? tr("fixný") : tr("skutočný"));
        ui->label_break2->setText(QString::number(i("break2") / 60));
        ui->label_penalty->setText(QString::number(i("penalty") / 60));
        ui->label_voucherVal->setText(QString::number(i("voucher_val") / 3600));
        ui->label_vouchers->setText(QString::number(i("vouchers")));
        ui->label_voucher2Val->setText(QString::number(i("voucher2_val") / 3600));
        ui->label_vouchers2->setText(QString::number(i("vouchers2")));
        ui->label_week->setText(annulModeText(i("week")));
        ui->label_month->setText(annulModeText(i("month")));
        ui->cbDaily->setChecked(on("annulDaily"));
        ui->label_quarter->setText(annulModeText(i("quarter")));
        ui->label_yearly->setText(annulModeText(i("annulYearly")));
        ui->label_night->setText(pick(i("night"), {tr("v dni keď bola začatá"), tr("v dni keď bola dokončená"),
                                                   tr("skutočné rozdelenie")}));
        ui->label_night_begin->setText(t("night_begin"));
        ui->label_night_end->setText(t("night_end"));
        ui->cbNightBreak->setChecked(on("nightBreak"));
        ui->cbNightMove->setChecked(on("wtnd"));
        ui->cbIgnoreTimeShift->setChecked(on("ignoreTimeShift"));
        const int night1 = i("night1");
        ui->label_night_2->setText(night1 == 0 ? tr("bez obmedzenia")
                                               : (night1 == 1 ? tr("nepočítať v prvej zmene")
                                                              : tr("počítať len v nočnej zmene")));
        ui->cbHoliday->setChecked(on("holiday"));
        ui->cbHAWD->setChecked(on("HAWD"));
        ui->cbBonus->setChecked(on("bonus"));
        ui->label_bonusBegin->setText(t("bonusBegin"));
        ui->label_bonusEnd->setText(t("bonusEnd"));
        ui->label_annual->setText(pick(i("annual"), {tr("celý deň"), tr("1/2 dňa"), tr("1 hodina")}));
        ui->label_annualRest->setText(pick(i("annual_rest"), {tr("prepadne (nulový)"), tr("akceptovať len kladný"),
                                                              tr("akceptovať kladný aj záporný")}));
        ui->cbRefFond->setChecked(on("refFund"));
        ui->label_refFondVal->setText(t("refFundValue"));
        ui->cbRefFondAllDay->setChecked(on("refFundAllDay"));
        ui->label_checkLess->setText(t("checkLess"));
        ui->label_checkGreat->setText(t("checkGreat"));
        ui->label_checkUnrecog->setText(t("checkUnrecog"));
        ui->cbNoHolidays->setChecked(on("noHolidays"));
        ui->label_disOverLess->setText(t("disOverLess"));
        ui->label_disOverGreat->setText(t("disOverGreat"));
        ui->cbAutoCalc->setChecked(on("autoCalc"));
        ui->label_entrancePenalty->setText(QString::number(i("entrancePenalty") / 60));
        ui->cbDVOW->setChecked(on("DVOW"));
        ui->label_worked->setText(pick(i("worked"), {tr("v dni keď bol časový úsek začatý"),
                                                     tr("v dni keď bol časový úsek dokončený"),
                                                     tr("skutočné rozdelenie")}));
        ui->cbWTA->setChecked(on("wta"));
        // Shorter texts are padded on the left to seven characters: "40:00" becomes "0040:00".
        ui->label_wtaLimit->setText(t("wta_limit").rightJustified(7, QLatin1Char('0')));
        // The same meaning as the group dialog and the calculation.
        ui->label_wtaLimitAct->setText(pick(i("wta_limitAct"), {tr("preniesť"), tr("zrušiť"), tr("preplatiť")}));
        ui->label_disOverLessType->setText(pick(i("disOverLessType"), {tr("menší denný ako"), tr("prvých")}));
        const int interval = i("disOverLessInterval");
        ui->label_disOverLessInterval->setText(pick(interval, {tr("v dni"), tr("v týždni")}));
        // The rest rule is shown only with interval 1, the weekly one, where pick() above gives
        // the second text.
        ui->labDisOverLessRest->setVisible(interval == 1);
        ui->label_disOverLessRest->setVisible(interval == 1);
        ui->label_disOverLessRest->setText(pick(i("disOverLessRest"), {tr("preniesť"), tr("preplatiť")}));
        // Two independent flags share one number: 1 checks the first box, 2 the second and 3 both.
        ui->cbBonusBreak1->setChecked(i("bonusBreak") & 1);
        ui->cbBonusBreak2->setChecked(i("bonusBreak") & 2);
        ui->cbHolidayBonus->setChecked(on("holidayBonus"));
        ui->cbHolidayIncrease->setChecked(on("holidayIncrease"));
        const QVariant cal = r.value(QStringLiteral("calendarID"));
        // NULL is shown as an empty label, since converting it would display 0 as if it were a
        // code.
        ui->label_calendarID->setText(cal.isNull() ? QString() : QString::number(cal.toUInt()));
        ui->label_harmonogram->setText(r.value(QStringLiteral("harmonogram")).toString());
        ui->label_region->setText(r.value(QStringLiteral("region")).toString());
        ui->cbFreedayMeal->setChecked(on("freeday_meal"));
        ui->cbHwFund->setChecked(on("hwFund"));

        shiftsWidget->setShifts(uchar(i("shifts")));
        shiftsWidget->setFlexibleTime(on("flexi"));
        shiftsWidget->setSameDays(i("type") == 0);
        shiftsWidget->setBreakLimit(on("breakLimit"));
        days = i("days") & 0xff;
    }
    // Runs even when the query above gave no row, so the widget does not stay on the previous
    // group's id. loadFromDB() takes no argument, so the id is set before it.
    shiftsWidget->setGroupId(uint(curGid));
    shiftsWidget->loadFromDB();
    shiftsWidget->refresh();
    refreshFreeAndUsedPeople();

    // clear() drops the rows as well, and setItem() grows the model again as the items are set.
    daysModel->clear();
    for (int d = 0; d < 7; ++d) {
        auto *item = new QStandardItem(dayOfWeekName(quint8(d + 1), false));
        item->setCheckable(true);
        item->setEnabled(false);
        // Bit d stands for row d, which is named as day d + 1. A value of 31 has bits 0 to 4 set
        // and checks the first five rows.
        item->setCheckState(days >= 0 && (days & (1 << d)) ? Qt::Checked : Qt::Unchecked);
        daysModel->setItem(d, 0, item);
    }
    fitListToItems(ui->daysList);
}

void FormGroups::refreshFreeAndUsedPeople()
{
    if (!freePeopleModel)
        return;
    const QString uids = visibleUids();
    QSqlQuery free;
    // A person without a group has a NULL gid, and NULL != ? is not true in SQL, so the IS NULL
    // test is what keeps such people in the free list. CONCAT_WS leaves out NULL titles without
    // leaving extra spaces. The ids go into the text, since one placeholder cannot stand for a
    // list, while the group id is bound.
    free.prepare(QStringLiteral("SELECT pid, CONCAT_WS(' ', surname, p.name, title, title2) name, p.uid, g.name grp, "
                                "pamId FROM people p LEFT JOIN groups g USING(gid) WHERE p.uid IN(%1) AND p.status=1 "
                                "AND (p.gid IS NULL OR p.gid != ?) ORDER BY p.surname, p.name;")
                     .arg(uids));
    free.addBindValue(curGid);
    free.exec();
    freePeopleModel->setQuery(std::move(free));
    if (freePeopleModel->lastError().isValid())
        qWarning().noquote() << "FormGroups::refreshFreeAndUsedPeople() - freePeopleModel ERROR:"
                             << freePeopleModel->lastError().text();
    // Resetting a model clears the selection without a selectionChanged signal, so the button has
    // to be disabled by hand. The same holds for the other list below.
    ui->butAdd->setEnabled(false);
    QSqlQuery used;
    used.prepare(QStringLiteral("SELECT pid, CONCAT_WS(' ', surname, name, title, title2) name, uid, pamId FROM people "
                                "WHERE uid IN(%1) AND status=1 AND gid = ? ORDER BY surname, name;")
                     .arg(uids));
    used.addBindValue(curGid);
    used.exec();
    usedPeopleModel->setQuery(std::move(used));
    if (usedPeopleModel->lastError().isValid())
        qWarning().noquote() << "FormGroups::refreshFreeAndUsedPeople() - usedPeopleModel ERROR:"
                             << usedPeopleModel->lastError().text();
    ui->butDel->setEnabled(false);
    // setHeaderData() refuses a column the model does not have, so the titles are set after the
    // queries have supplied the columns.
    setPeopleHeaders();
}

void FormGroups::setPeopleHeaders()
{
    if (!freePeopleModel)
        return;
    freePeopleModel->setHeaderData(0, Qt::Horizontal, tr("ID"));
    freePeopleModel->setHeaderData(1, Qt::Horizontal, tr("Meno"));
    freePeopleModel->setHeaderData(3, Qt::Horizontal, tr("Aktuálna skupina"));
    usedPeopleModel->setHeaderData(0, Qt::Horizontal, tr("ID"));
    usedPeopleModel->setHeaderData(1, Qt::Horizontal, tr("Meno"));
}

// Held here where people are moved too: a read-only administrator, or one without the lists
// right, moves nobody.
bool FormGroups::mayMovePeople() const
{
    return curGid > 0 && curAdmin.status >= 2 && curAdmin.hasAdminPerm(8);
}

void FormGroups::setCurFreePid(const QModelIndex &index)
{
    // The view's index belongs to the filter proxy, and with a filter active its row differs from
    // the row in the query. It is mapped before the record is read, and an invalid index gives uid
    // 0, which disables the button.
    const QModelIndex src = freePeopleProxy->mapToSource(index);
    curFreePid = src.isValid() ? freePeopleModel->record(src.row()).value(QStringLiteral("uid")).toInt() : 0;
    ui->butAdd->setEnabled(curFreePid > 0 && mayMovePeople());
}

void FormGroups::setCurUsedPid(const QModelIndex &index)
{
    const QModelIndex src = usedPeopleProxy->mapToSource(index);
    curUsedPid = src.isValid() ? usedPeopleModel->record(src.row()).value(QStringLiteral("uid")).toInt() : 0;
    ui->butDel->setEnabled(curUsedPid > 0 && mayMovePeople());
}

void FormGroups::freePeopleSelChanged(const QItemSelection &, const QItemSelection &)
{
    ui->butAdd->setEnabled(ui->tableFree->selectionModel()->hasSelection() && mayMovePeople());
}

void FormGroups::usedPeopleSelChanged(const QItemSelection &, const QItemSelection &)
{
    ui->butDel->setEnabled(ui->tableUsed->selectionModel()->hasSelection() && mayMovePeople());
}

void FormGroups::on_butAdd_clicked()
{
    // The rights are tested again here, because the button's state reflects only the last
    // selection change.
    if (!mayMovePeople())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The rows come from the view and so are proxy rows, which the proxy itself resolves. The uids
    // are gathered before any update, since the later refresh resets the list and its selection.
    for (const QModelIndex &row : ui->tableFree->selectionModel()->selectedRows())
        addUids << freePeopleProxy->index(row.row(), 2).data().toInt();
    bool any = false;
    // Each person is updated by a separate statement, so a failure is reported and the rest still
    // go on. People moved before it stay moved.
    for (int uid : qAsConst(addUids)) {
        QSqlQuery q;
        q.prepare(QStringLiteral("UPDATE people SET gid=? WHERE uid=?"));
        q.addBindValue(curGid);
        q.addBindValue(uid);
        if (q.exec()) {
            any = true;
            emit changeLastCalc(LastCalcPerson, uint(uid));
        } else {
            // The wait cursor is lifted while the message is open and then set again, so each
            // override still has its matching restore.
            QApplication::restoreOverrideCursor();
            UiServices::critical(this, tr("Priradenie človeka do skupiny"), q.lastError().text());
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
    }
    // The list is a member and lives on between clicks. Left filled, it would move the same people
    // again with the next selection.
    addUids.clear();
    QApplication::restoreOverrideCursor();
    // The summary too, not only the lists: its count of active people changed with them.
    if (any)
        setCurrentId(ui->treeGroups->currentIndex());
}

void FormGroups::on_butDel_clicked()
{
    if (!mayMovePeople())
        return;
    QStringList names;
    for (const QModelIndex &row : ui->tableUsed->selectionModel()->selectedRows()) {
        delUids << usedPeopleProxy->index(row.row(), 2).data().toInt();
        names << usedPeopleProxy->index(row.row(), 1).data().toString().trimmed();
    }
    if (delUids.isEmpty())
        return;
    const QString title = tr("Tarvo - vyradiť zamestnanca zo skupiny");
    const QString question =
        delUids.size() == 1
            ? tr("Naozaj si prajete vyradiť zamestnanca (%2) zo skupiny %1 ?\n\n(nebude mať žiadnu skupinu priradenú)")
                  .arg(ui->label_name->text(), names.first())
            : tr("Naozaj si prajete vyradiť %2 zamestnancov zo skupiny %1 ?\n\n(nebudú mať žiadnu skupinu priradenú)")
                  .arg(ui->label_name->text())
                  .arg(delUids.size());
    if (UiServices::askYesNo(this, title, question)) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QStringList marks;
        // One placeholder for each uid: three people give "?, ?, ?". Unlike adding, removal is a
        // single statement, so an error is reported once for the whole selection.
        marks.fill(QStringLiteral("?"), int(delUids.size()));
        QSqlQuery q;
        q.prepare(QStringLiteral("UPDATE people SET gid = NULL WHERE uid IN(%1)").arg(marks.join(QLatin1String(", "))));
        for (int uid : qAsConst(delUids))
            q.addBindValue(uid);
        const bool ok = q.exec();
        QApplication::restoreOverrideCursor();
        if (ok) {
            for (int uid : qAsConst(delUids))
                emit changeLastCalc(LastCalcPerson, uint(uid));
            // The summary's count of active people too, not only the lists.
            setCurrentId(ui->treeGroups->currentIndex());
        } else {
            UiServices::critical(this, tr("Odobratie človeka zo skupiny"), q.lastError().text());
        }
    }
    // Cleared after a refusal and an error too, so people from an abandoned removal are not
    // carried into the next one.
    delUids.clear();
}

void FormGroups::on_tableFree_doubleClicked(const QModelIndex &)
{
    // The button's state already combines the selection with the right to move people, so a double
    // click follows the same condition.
    if (ui->butAdd->isEnabled())
        on_butAdd_clicked();
}

void FormGroups::on_tableUsed_doubleClicked(const QModelIndex &)
{
    if (ui->butDel->isEnabled())
        on_butDel_clicked();
}

void FormGroups::on_listGroups_doubleClicked(const QModelIndex &index)
{
    const int gid = int(index.sibling(index.row(), 2).data(Qt::EditRole).toUInt());
    // Only the group shown in the summary is opened, because the edit slot works with curGid and
    // not with the row that was clicked.
    if (gid == curGid && ui->butUpravit->isEnabled())
        on_butUpravit_clicked();
}

void FormGroups::openDialog(const QString &state, const QString &title, int gid, bool clone)
{
    auto *dlg = new DialogGroup(this);
    dlg->setModal(true);
    dlg->setProperty("editState", state);
    dlg->setWindowTitle(title);
    // The dialog's signal is passed on as this widget's own, and only when an existing group is
    // edited. It is connected before the dialog runs, so what is emitted while it is open gets
    // through.
    if (state == QLatin1String("edit"))
        connect(dlg, &DialogGroup::changeLastCalc, this, &FormGroups::changeLastCalc);
    dlg->initGUI(gid, clone);
    // exec() blocks until the dialog closes. Only an accepted dialog reloads the tree, and the
    // reload goes back to the same position.
    if (dlg->exec() == QDialog::Accepted)
        refreshData();
    dlg->deleteLater();
}

void FormGroups::on_butPridat_clicked()
{
    openDialog(QStringLiteral("add"), tr("Pridať skupinu"), -1, false);
}

void FormGroups::on_butUpravit_clicked()
{
    if (curGid < 0)
        return;
    openDialog(QStringLiteral("edit"), tr("Upraviť skupinu"), curGid, false);
}

void FormGroups::on_butClone_clicked()
{
    // A clone is opened in the add state with the current group's id as its source, whereas a
    // plain add passes -1.
    openDialog(QStringLiteral("add"), tr("Kopírovať skupinu"), curGid, true);
}

void FormGroups::restrictGUI()
{
    // Status below 2 hides the editing buttons and disables both lists, which blocks double clicks
    // in them as well. The second branch is for administrators who may edit while the program
    // state is not writable.
    if (curAdmin.status < 2) {
        ui->butPridat->hide();
        ui->butClone->hide();
        ui->butUpravit->hide();
        ui->tableFree->setEnabled(false);
        ui->tableUsed->setEnabled(false);
    } else if (!ProgramState::writable()) {
        ui->butPridat->setEnabled(false);
        ui->butClone->setEnabled(false);
    }
    ui->panel_wta->setVisible(GlobalSettings::variableGet(QStringLiteral("wta"), QVariant()).toBool());
    ui->label_groupsPlanWarning->setVisible(
        GlobalSettings::variableGet(QStringLiteral("groupsPlanEnabled"), QVariant()).toBool());
    ui->labRegion->setVisible(regionsEnabled);
    ui->label_region->setVisible(regionsEnabled);
    ui->panel_lumeraHR->show();
    ui->labHarmonogramTitle->show();
    ui->label_harmonogram->show();
}

void FormGroups::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The summary's "?" placeholders are not translatable in the form, so this leaves the
        // shown group's values in place: reset to "?", they stayed blank until another group.
        ui->retranslateUi(this);
        // The column titles live in the models and not in the form, so retranslateUi() does not
        // reach them. The call does nothing if the language changes before init() has built the
        // models.
        setPeopleHeaders();
    }
    QWidget::changeEvent(event);
}
