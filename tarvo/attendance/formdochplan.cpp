/*
 * Shows a month's people as rows with a column for each day, and plans shifts, free days,
 * interruptions, cycles and sections on the selected days. The filter combos set planModel,
 * proxyModel sorts it and filters by section, and sumsModel fills the footer. init() builds these
 * once, soon after construction, and refreshData() does nothing before that is done. An edit turns
 * the selection into PlanDayCell records, passes them to PlanWriter and reloads the grid when
 * something was written. While autoRefreshEnabled is off, as during the longer plan operations,
 * checkLCT() does not reload the grid under the user.
 */
#include "formdochplan.h"

#include <QHeaderView>
#include "ui_formdochplan.h"

#include "attenrepository.h"
#include "combomodelbranches.h"
#include "combomodelgroups.h"
#include "currentadmin.h"
#include "cycledialogs.h"
#include "dbloaders.h"
#include "flowlayout.h"
#include "dialogalldayinter.h"
#include "dialogplanexpsetting.h"
#include "planexport.h"
#include "dialogatten.h"
#include "dialogcustomshift.h"
#include "formdochplanperson.h"
#include "dialogsettingsplan.h"
#include "departs.h"
#include "globalsettings.h"
#include "planviews.h"
#include "planwriter.h"
#include "shellconfig.h"
#include "tarvohelper.h"
#include "timehelpers.h"
#include "uiservices.h"
#include "wrappedlist.h"

#include <QActionGroup>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QResizeEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTimer>
#include <QtDebug>

namespace {

// Keeps a wrapping legend as high as the rows its entries take at its width, so that every
// colour keeps its explanation (at 30 px a narrow window cut the legend's second row off).
class LegendHeight : public QObject
{
public:
    using QObject::QObject;

protected:
    // Sets the height on each resize of the view. setFixedHeight() itself causes another resize,
    // so the limits are compared first: at a needed height of 46 the first event sets both limits
    // to 46 and the next one finds them equal and stops. A height of 0 is ignored. Returning false
    // lets the view handle the event as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *view = qobject_cast<QListView *>(watched);
        if (view && event->type() == QEvent::Resize) {
            const int height = wrappedListSize(view).height();
            if (height > 0 && (view->minimumHeight() != height || view->maximumHeight() != height))
                view->setFixedHeight(height);
        }
        return false;
    }
};

// Restores the override cursor when the operation ends, whatever the path.
struct WaitCursor
{
    // Qt keeps override cursors on a stack, so these objects may be nested, as when an operation
    // holding one calls refreshData(), which makes its own. Each must take off exactly one.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { restore(); }
    void restore()
    {
        // restore() may be called early, to show a message under the normal cursor. The flag then
        // keeps the destructor from taking off a second cursor, which would belong to an outer
        // operation.
        if (active) {
            QApplication::restoreOverrideCursor();
            active = false;
        }
    }
    bool active = true;
};

} // namespace

FormDochPlan::FormDochPlan(AttenMonthCalculator *monthCalculator, IFundsRepository *fundsRepo, QSettings *settings,
                           QWidget *parent, const QVariantMap &filter)
    : QWidget(parent), ui(new Ui::FormDochPlan), filter(filter), settings(settings),
      attenMonthCalculator(monthCalculator), fundsRepo(fundsRepo)
{
    ui->setupUi(this);
    // Laid out for a 960x600 screen: in one row, without the form's scroll area, the bars took
    // 1,330 px and ran off a narrow window. The filter and plan rows wrap, the plan bar has a
    // row of its own, and the combos and buttons are narrower than the form's first widths.
    FlowLayout::replaceBoxLayout(ui->panel_filter);
    FlowLayout::replaceBoxLayout(ui->panel_plan);
    // The timer has this form as its context, so a form deleted within the 100 ms never gets the
    // call.
    QTimer::singleShot(100, this, &FormDochPlan::init);
}

FormDochPlan::~FormDochPlan()
{
    // Only the Ui holder is deleted by hand. The widgets, models and menus have this form or one
    // of its children as parent and go with it.
    delete ui;
}

// Builds the models, restores the saved filter, connects the signals and starts the first load.
// The order matters: the menus and the table must exist before initPopupMenu(), and the models
// before the filter values are set on them.
void FormDochPlan::init()
{
    // initStarted stops a second run while the first is still going on; initDone is set only at
    // the end and is what refreshData() waits for.
    if (initDone || initStarted)
        return;
    initStarted = true;
    // No event processing first: a screen taken down meanwhile would be deleted under this call.
    const QMap<QString, QVariant> vars = GlobalSettings::variableGetMultiple(
        QStringList{QStringLiteral("attenPlusMonths"), QStringLiteral("groupsPlanEnabled")});
    groupsPlanEnabled = vars.value(QStringLiteral("groupsPlanEnabled")).toBool();

    monthsAhead = vars.value(QStringLiteral("attenPlusMonths")).toInt();
    TarvoHelper::fillMonthCombo(ui->comboMonth, qint8(monthsAhead));
    // The filter keeps the month as a row of the combo, not as a date, so the same saved number
    // means another month once the list has moved. A missing row, or one beyond the list, gives
    // row 0.
    const int monthRow = filter.value(QStringLiteral("month"), -1).toInt();
    ui->comboMonth->setCurrentIndex(monthRow >= 0 && monthRow < ui->comboMonth->count() ? monthRow : 0);

    departsModel = new DepartsModel(1, this);
    departsModel->setAnyRow(true);
    departsModel->refresh();
    rebuildDepartRows();
    ui->comboDepart->setModel(departsModel);
    // Column 1 is what the user sees; column 0 holds the department's id, which the filter methods
    // read by the combo's row.
    ui->comboDepart->setModelColumn(1);

    shiftsMenu = new QMenu(this);
    ui->butPlanShift->setMenu(shiftsMenu);

    planModel = new PlanModel(this);
    planModel->setDatabase(QSqlDatabase::database());
    planModel->setAdminId(curAdminId);
    planModel->setGroupsPlanEnabled(groupsPlanEnabled);
    planModel->setShowRequests(true);
    connect(planModel, &QAbstractItemModel::dataChanged, this,
            qOverload<const QModelIndex &, const QModelIndex &, const QVector<int> &>(&FormDochPlan::planDataChanged));
    // Connected before loadViewSettings() runs at the end of init(), so that a stored view mode
    // reaches the model too.
    connect(this, &FormDochPlan::daysViewModeChanged, planModel, &PlanModel::setViewMode);

    proxyModel = new PlanProxyModel(this);
    proxyModel->setSourceModel(planModel);
    proxyModel->setSortLocaleAware(true);
    sumsModel = new PlanSumsModel(this);
    sumsModel->setHoursOnly(daysViewMode == PlanModel::DVMode_COMPACT);

    tablePlan = new SumTableView(this);
    // (named for the window check at the narrow widths, which lets the grid scroll sideways)
    tablePlan->setObjectName(QStringLiteral("tablePlan"));
    tablePlan->setModel(proxyModel);
    tablePlan->setFooterModel(sumsModel);
    daysAheadNote = new QLabel(this);
    daysAheadNote->setObjectName(QStringLiteral("daysAheadNote"));
    daysAheadNote->setWordWrap(true);
    daysAheadNote->setContentsMargins(6, 2, 6, 2);
    daysAheadNote->setVisible(false);
    ui->vLayoutTable->addWidget(daysAheadNote);
    ui->vLayoutTable->addWidget(tablePlan);
    tablePlan->setContextMenuPolicy(Qt::CustomContextMenu);
    // The person stays in sight while the days scroll: on a 960x600 screen the days scrolled
    // into view left the rows without a name.
    tablePlan->setFrozenColumn(PlanModel::PM_COL_PERSON);

    groupsModel = new ComboModelGroups(this);
    groupsModel->setShowAll(true);
    // Both group combos share one model, so a row number means the same group in each.
    // group4FilterChanged() relies on this when it copies its row to the plan combo.
    ui->comboGroup->setModel(groupsModel);
    ui->comboGroupPlan->setModel(groupsModel);

    sectionsPlanModel = new SectionsPlanModel(this);
    sectionsMenu = new QMenu(this);
    ui->butPlanSection->setMenu(sectionsMenu);
    sectionsActionGroup = new QActionGroup(this);
    sectionsActionGroup->setExclusive(true);
    sectionsListModel = new QStandardItemModel(this);
    ui->sectionsList->setModel(sectionsListModel);
    sectionsComboModel = new QStandardItemModel(this);
    ui->comboSection->setModel(sectionsComboModel);

    // Needs shiftsMenu and tablePlan, which were created above: the popup takes in the same shift
    // menu that the button shows.
    initPopupMenu();

    branchesModel = new ComboModelBranches(this);
    branchesModel->setEmptyText(tr("- všetky -"));
    branchesModel->refresh();
    ui->comboBranch->setModel(branchesModel);
    if (filter.contains(QStringLiteral("branch"))) {
        const int row = branchesModel->rowOfBid(filter.value(QStringLiteral("branch")).toUInt());
        if (row >= 0) {
            ui->comboBranch->setCurrentIndex(row);
            restoring = true;
            branchChanged(row);
            restoring = false;
        }
    } else {
        ui->comboBranch->setCurrentIndex(0);
        refreshSections();
    }

    if (filter.contains(QStringLiteral("depart"))) {
        const uint did = filter.value(QStringLiteral("depart")).toUInt();
        const int row = departRows.value(did, 0);
        ui->comboDepart->setCurrentIndex(row < departsModel->rowCount() ? row : 0);
        departFilter = did;
        planModel->setDepartmentId(did);
    }

    // The legend is a lookup by key, so legendOrder() decides the order in which the colours are
    // listed.
    QList<QPair<QString, QColor>> colors;
    const auto legend = planModel->legend();
    for (const QString &key : PlanModel::legendOrder())
        colors << legend.value(key);
    colorsModel = TarvoHelper::createColorItemModel(colors, this);
    ui->colorsList->setModel(colorsModel);
    ui->colorsList->installEventFilter(new LegendHeight(ui->colorsList));
    // The filter acts only on a resize, and the list may already have its final size. This event
    // makes it set the height once; it is created with new because the event queue takes it over
    // and deletes it.
    QCoreApplication::postEvent(ui->colorsList, new QResizeEvent(ui->colorsList->size(), ui->colorsList->size()));

    refreshGroups();

    // The combos are connected only now. The setCurrentIndex() calls above would otherwise run the
    // handlers in the middle of the setup; where a handler is needed there, it is called by hand.
    connect(ui->comboMonth, &QComboBox::currentIndexChanged, this, &FormDochPlan::onFilterChanged);
    connect(ui->comboDepart, &QComboBox::currentIndexChanged, this, &FormDochPlan::onFilterChanged);
    connect(ui->comboGroup, &QComboBox::currentIndexChanged, this, &FormDochPlan::group4FilterChanged);
    connect(ui->comboGroupPlan, &QComboBox::currentIndexChanged, this, &FormDochPlan::group4PlanChanged);
    connect(ui->comboBranch, &QComboBox::currentIndexChanged, this, &FormDochPlan::branchChanged);
    connect(ui->comboSection, &QComboBox::currentIndexChanged, this, &FormDochPlan::sectionChanged);
    connect(ui->butResetFilter, &QToolButton::clicked, this, &FormDochPlan::resetFilter);
    // setModel() gives the view a new selection model, so this must come after it. Setting another
    // model on the table later would need this connection again.
    connect(tablePlan->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FormDochPlan::checkEditButtons);
    // Connected by hand: the table is created after setupUi(), which is where slots are matched to
    // widgets by name.
    connect(tablePlan, &QTableView::doubleClicked, this, &FormDochPlan::on_tablePlan_doubleClicked);
    connect(tablePlan->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int index, int, int) { columnResized(index); });
    connect(new QShortcut(QKeySequence(QStringLiteral("F5")), this), &QShortcut::activated, this,
            &FormDochPlan::refreshData);
    connect(ui->butRefresh, &QToolButton::clicked, this, &FormDochPlan::refreshData);

    // The start time for checkLCT() is taken before the first load, so a change made between the
    // two is still noticed.
    updateLastTime(0);
    updateResetFilterButton();
    restrictGUI();
    loadPlanCheckSettings({});
    loadViewSettings();
    // Must be set before the timer fires, because refreshData() returns at once without it.
    initDone = true;
    QTimer::singleShot(10, this, &FormDochPlan::refreshData);
}

// Shows the note only when no days are created ahead and the first row of the month list is
// chosen. It is called after each reload and when the language changes.
void FormDochPlan::updateDaysAheadNote()
{
    // A language change can arrive before init() has created the label.
    if (!daysAheadNote)
        return;
    // Only months with attendance days are offered: without days created ahead the list ends
    // at the current month, and the note says why no later month can be planned.
    daysAheadNote->setText(tr("Ďalšie mesiace nie je možné plánovať: dni dochádzky sa dopredu nevytvárajú "
                              "(Nastavenia → Program → „Vytvoriť dni dopredu pre“: žiadny)."));
    daysAheadNote->setVisible(monthsAhead <= 0 && ui->comboMonth->currentIndex() == 0);
}

// Maps each department id in column 0 to its row in the combo. The map is not kept up by the
// model, so it has to be built again whenever departsModel is reloaded.
void FormDochPlan::rebuildDepartRows()
{
    departRows.clear();
    for (int r = 0; r < departsModel->rowCount(); ++r)
        departRows.insert(departsModel->index(r, 0).data().toUInt(), r);
}

// Reloads the grid for the chosen month: first the month, then the rows, the sums made from them,
// the hidden columns and at last the widths, which depend on what is shown. At the end
// autoRefreshEnabled is true, also when the caller had switched it off; a caller that needs it off
// afterwards has to set it again.
void FormDochPlan::refreshData()
{
    if (!initDone)
        return;
    autoRefreshEnabled = false;
    WaitCursor cursor;
    ui->butRefresh->setEnabled(false);
    // The combo's text gives the first midnight of the month. "12 / 2024" sets monthBegin to 1
    // December 2024, monthEnd to 1 January 2025, both at local midnight, and monthKey to 2024 *
    // 100 + 12 = 202412. A text that cannot be read leaves the previous month in place.
    const QDateTime first = QDateTime::fromString(ui->comboMonth->currentText(), QStringLiteral("MM / yyyy"));
    if (first.isValid()) {
        monthBegin = uint(first.toSecsSinceEpoch());
        monthEnd = uint(QDateTime(first.date().addMonths(1), QTime(0, 0)).toSecsSinceEpoch());
        monthKey = uint(first.date().year() * 100 + first.date().month());
    }
    planModel->setMonth(monthKey);
    planModel->refresh();
    sumsModel->setValues(planModel->dayPlanSums());
    applyViewSettings();
    // These widths are set once, with the first load that has rows, so that later reloads keep
    // what the user dragged. onFilterChanged() and a changed day range clear the flag, as other
    // content or columns then have to fit.
    if (planModel->rowCount() && !columnsSized) {
        tablePlan->resizeColumnToContents(PlanModel::PM_COL_PERSON);
        for (int col : {int(PlanModel::PM_COL_BRANCH), int(PlanModel::PM_COL_GRP), int(PlanModel::PM_COL_SECTIONS)})
            if (!tablePlan->isColumnHidden(col))
                tablePlan->resizeColumnToContents(col);
        if (viewSettings.value(QStringLiteral("type"), true).toBool())
            tablePlan->resizeColumnToContents(PlanModel::PM_COL_TYPE);
        for (int col = PlanModel::PM_COL_RFUND; col <= PlanModel::PM_COL_DIFF; ++col)
            tablePlan->setColumnWidth(col, 55);
        // The fund columns are the last ones before the days. With the first day in column 30 and
        // four funds, the loop covers columns 26 to 29.
        for (int col = planModel->firstDayColumn() - planModel->fundColumnCount(); col < planModel->firstDayColumn();
             ++col)
            tablePlan->setColumnWidth(col, 55);
        columnsSized = true;
    }
    applyDayColumnWidths();
    updateDaysAheadNote();
    checkEditButtons();
    // An open day dialog is connected to this signal and reloads itself from it.
    emit dataRefreshed();
    tablePlan->updateFooterGeometry();
    ui->butRefresh->setEnabled(true);
    autoRefreshEnabled = true;
}

// Opens the platform's settings and, when the group there is still empty, fills it from the form's
// own settings object. The caller owns the result. It comes back with no group open, so the caller
// has to call beginGroup() before reading.
std::unique_ptr<QSettings> FormDochPlan::userSettings(const QString &group) const
{
    std::unique_ptr<QSettings> store(Shell::platformSettings());
    store->beginGroup(group);
    // Carried over once: afterwards the group holds the user's own values.
    if (store->childKeys().isEmpty() && settings) {
        // childKeys() lists only the keys directly in this group; anything in groups below it is
        // not carried over. The group must be closed again, because this settings object is shared
        // by the whole form.
        settings->beginGroup(group);
        for (const QString &key : settings->childKeys())
            store->setValue(key, settings->value(key));
        settings->endGroup();
    }
    store->endGroup();
    return store;
}

// Reads the column settings into viewSettings without touching the columns; applyViewSettings()
// does that. The day view mode is the exception and takes effect here when it differs from the
// current one.
void FormDochPlan::loadViewSettings()
{
    const std::unique_ptr<QSettings> store = userSettings(QStringLiteral("GUI/planViewSettings"));
    store->beginGroup(QStringLiteral("GUI/planViewSettings"));
    viewSettings.clear();
    // These three have three states, 0, 1 and 2, and start at 1, the automatic one. The others
    // below are plain switches that start as true; for daysMode that default is read as the number
    // 1.
    for (const char *key : {"branch", "group", "sections"})
        viewSettings.insert(QLatin1String(key), store->value(QLatin1String(key), 1).toInt());
    for (const char *key : {"type", "rfund", "fund", "plan", "diff", "daysMode"})
        viewSettings.insert(QLatin1String(key), store->value(QLatin1String(key), true));
    store->endGroup();
    const int mode = viewSettings.value(QStringLiteral("daysMode")).toInt();
    if (mode != int(daysViewMode))
        applyDaysViewMode(PlanModel::DaysViewMode(mode));
}

void FormDochPlan::applyViewSettings()
{
    // Decides for a three-state setting: 0 hides the column, 2 shows it, and 1 hides it while the
    // matching filter is chosen. With "branch" at 1 the column shows for all branches and goes
    // away once one branch is picked.
    const auto autoHidden = [this](const char *key, bool chosen, bool automatic) {
        const int v = viewSettings.value(QLatin1String(key), 1).toInt();
        return v == 1 ? automatic && chosen : v == 0;
    };
    tablePlan->setColumnHidden(PlanModel::PM_COL_PID, true);
    tablePlan->setColumnHidden(PlanModel::PM_COL_BRANCH, autoHidden("branch", ui->comboBranch->currentIndex() > 0, true));
    tablePlan->setColumnHidden(PlanModel::PM_COL_GRP, autoHidden("group", ui->comboGroup->currentIndex() > 0, true));
    tablePlan->setColumnHidden(PlanModel::PM_COL_SECTIONS, sectionsColumnHidden());
    tablePlan->setColumnHidden(PlanModel::PM_COL_TYPE, !viewSettings.value(QStringLiteral("type"), true).toBool());
    tablePlan->setColumnHidden(PlanModel::PM_COL_RFUND, !viewSettings.value(QStringLiteral("rfund"), true).toBool());
    tablePlan->setColumnHidden(PlanModel::PM_COL_FOND, !viewSettings.value(QStringLiteral("fund"), true).toBool());
    tablePlan->setColumnHidden(PlanModel::PM_COL_PLAN, !viewSettings.value(QStringLiteral("plan"), true).toBool());
    tablePlan->setColumnHidden(PlanModel::PM_COL_DIFF, !viewSettings.value(QStringLiteral("diff"), true).toBool());
    // Hidden, not unused: the group id, the person's uid and limits and the request flag are read
    // from these columns by selectedCells() and by the double click.
    tablePlan->setColumnHidden(PlanModel::PM_COL_GID, true);
    tablePlan->setColumnHidden(PlanModel::PM_COL_DAYS, true);
    for (int col = PlanModel::PM_COL_UID; col <= PlanModel::PM_COL_ONLY_REQUEST; ++col)
        tablePlan->setColumnHidden(col, true);
    // -1 lies before the first day column, so this only lines up the footer's first section again
    // after columns were shown or hidden.
    columnResized(-1);
}

bool FormDochPlan::sectionsColumnHidden() const
{
    // 0 hidden, 2 shown, 1 while the branch has sections.
    const int v = viewSettings.value(QStringLiteral("sections"), 1).toInt();
    return v == 1 ? sectionsPlanModel->rowCount() == 0 : v == 0;
}

void FormDochPlan::setDaysViewMode(PlanModel::DaysViewMode mode)
{
    if (mode != daysViewMode)
        applyDaysViewMode(mode);
}

// Applies the mode even if it is the current one; setDaysViewMode() is the version that checks.
// The signal goes out before the rows are resized, so that their heights are measured on the cells
// in the new mode.
void FormDochPlan::applyDaysViewMode(PlanModel::DaysViewMode mode)
{
    daysViewMode = mode;
    if (sumsModel)
        sumsModel->setHoursOnly(mode == PlanModel::DVMode_COMPACT);
    emit daysViewModeChanged(mode);
    if (tablePlan) {
        tablePlan->verticalHeader()->setDefaultSectionSize(mode != PlanModel::DVMode_COMPACT ? 40 : 23);
        tablePlan->resizeRowsToContents();
        applyDayColumnWidths();
    }
}

// Sets the widths of the day columns and of the footer under them. In the wide modes a day takes
// 70 px or its title's width if that is more, so a title of 84 px gives 84; in the compact mode it
// is 32 px whatever the title needs. Widths the user gave to day columns are replaced.
void FormDochPlan::applyDayColumnWidths()
{
    if (!tablePlan)
        return;
    const int width = daysViewMode != PlanModel::DVMode_COMPACT ? 70 : 32;
    const int first = planModel->firstDayColumn();
    QHeaderView *header = tablePlan->horizontalHeader();
    // The columns before the days are at least as wide as their titles, the wide day columns
    // too, so that no title is cut off and the screen stays readable.
    for (int col = 0; col < first; ++col) {
        if (!tablePlan->isColumnHidden(col) && tablePlan->columnWidth(col) < header->sectionSizeHint(col))
            tablePlan->setColumnWidth(col, header->sectionSizeHint(col));
    }
    // The footer has one section for everything before the days, so the first day column belongs
    // to footer section 1, the next to 2 and so on. columnResized() counts in the same way, and
    // the two must stay in step.
    for (int col = first, k = 1; col < planModel->columnCount(); ++col, ++k) {
        const int dayWidth = daysViewMode != PlanModel::DVMode_COMPACT ? qMax(width, header->sectionSizeHint(col)) : width;
        tablePlan->setColumnWidth(col, dayWidth);
        tablePlan->footer()->resizeSection(k, dayWidth);
        sumsModel->setHeaderData(k, Qt::Horizontal, planModel->headerData(col, Qt::Horizontal, Qt::ToolTipRole),
                                 Qt::ToolTipRole);
    }
}

void FormDochPlan::setSumFooterWidth()
{
    if (!tablePlan || !planModel)
        return;
    // Footer section 0 spans the row headers and all columns before the days. With row headers of
    // 30 px and the first day starting at 400 px it becomes 430 px, which puts the first sum right
    // under the first day.
    tablePlan->footer()->resizeSection(0, tablePlan->verticalHeader()->width()
                                              + tablePlan->columnViewportPosition(planModel->firstDayColumn()));
}

// Keeps the footer under the grid. A column before the days only moves the start of the sums, so
// the first section is enough; for a day column all the day widths are copied.
void FormDochPlan::columnResized(int index)
{
    if (!planModel)
        return;
    const int first = planModel->firstDayColumn();
    if (index < first) {
        setSumFooterWidth();
        return;
    }
    for (int col = first, k = 1; col < planModel->columnCount(); ++col, ++k)
        tablePlan->footer()->resizeSection(k, tablePlan->columnWidth(col));
}

// Passes the group and department filters to the model, then reloads and saves. The month needs no
// step here, as refreshData() reads it from the combo.
void FormDochPlan::onFilterChanged()
{
    planModel->setGroupId(groupFilter);
    departFilter = departsModel->index(ui->comboDepart->currentIndex(), 0).data().toUInt();
    planModel->setDepartmentId(departFilter);
    updateResetFilterButton();
    // While restoring is set the model gets its values, but nothing is loaded or saved; the code
    // that set the flag does the loading once at its end.
    if (restoring)
        return;
    columnsSized = false;
    refreshData();
    saveFilter();
}

// Stores the filter in the member as well as sending it out, because refreshGroups() reads the
// group back from there after the group list was reloaded.
void FormDochPlan::saveFilter()
{
    filter.insert(QStringLiteral("month"), ui->comboMonth->currentIndex());
    filter.insert(QStringLiteral("group"), groupFilter);
    filter.insert(QStringLiteral("depart"), departsModel->index(ui->comboDepart->currentIndex(), 0).data().toUInt());
    filter.insert(QStringLiteral("branch"), branchFilter);
    emit filterChanged(QStringLiteral("formdochplan"), filter);
}

void FormDochPlan::resetFilter()
{
    // Emptied before the combos change. Changing the branch runs refreshGroups(), which would
    // otherwise find the old group in the filter and choose it again.
    filter.clear();
    // Each combo below runs its own handler. With the flag set these only pass their values on,
    // and the single refreshData() afterwards does the loading.
    restoring = true;
    ui->comboMonth->setCurrentIndex(0);
    ui->comboGroup->setCurrentIndex(0);
    ui->comboBranch->setCurrentIndex(0);
    ui->comboDepart->setCurrentIndex(0);
    restoring = false;
    refreshData();
    emit filterChanged(QStringLiteral("formdochplan"), filter);
}

void FormDochPlan::updateResetFilterButton()
{
    ui->butResetFilter->setEnabled(groupFilter || departFilter || branchFilter || ui->comboMonth->currentIndex() > 0);
}

// Reloads the group list and chooses the saved group again by its id, since its row may differ in
// the new list. A group that is no longer listed gives the all-row.
void FormDochPlan::refreshGroups()
{
    groupsModel->refresh();
    if (filter.contains(QStringLiteral("group"))) {
        const int row = groupsModel->rowOfGid(filter.value(QStringLiteral("group")).toUInt());
        if (row >= 0) {
            ui->comboGroup->setCurrentIndex(row);
            restoring = true;
            group4FilterChanged(row);
            restoring = false;
        } else {
            ui->comboGroup->setCurrentIndex(0);
        }
    } else {
        ui->comboGroup->setCurrentIndex(0);
    }
    // The combo falls back to its all-row on every reload: no plan group chosen yet.
    if (ui->comboGroupPlan->currentIndex() <= 0 && !planGroupId) {
        // Fewer than two rows means there is only the all-row and nothing to plan with. Otherwise
        // the first real group, row 1, becomes the plan group. The handler is also called directly
        // because during init() the combo is not yet connected; a second call with the same group
        // does no loading.
        if (groupsModel->rowCount() < 2) {
            ui->comboGroupPlan->setCurrentIndex(0);
        } else {
            ui->comboGroupPlan->setCurrentIndex(1);
            group4PlanChanged(1);
        }
    }
}

// Takes the filter group from the combo and returns early when it has not changed, so a handler
// run both by hand and by the signal reloads the grid only once. A chosen filter group becomes the
// plan group as well.
void FormDochPlan::group4FilterChanged(int index)
{
    if (index <= 0) {
        if (!groupFilter)
            return;
        groupFilter = 0;
    } else {
        const uint gid = groupsModel->gidAt(index);
        if (gid == groupFilter)
            return;
        groupFilter = gid;
        if (gid)
            ui->comboGroupPlan->setCurrentIndex(index);
    }
    group4PlanChanged(index);
    onFilterChanged();
}

// Changes the group whose shifts are used for planning. Only a different id loads the group and
// rebuilds the shift menu; the buttons are checked in either case, as they depend on planGroup and
// planGroupId.
void FormDochPlan::group4PlanChanged(int index)
{
    const uint gid = ui->comboGroupPlan->currentIndex() > 0 ? groupsModel->gidAt(index) : 0;
    if (gid != planGroupId) {
        planGroupId = gid;
        planGroup = gid ? DBHelper::loadGroup(gid, false) : GroupRecord();
        TarvoHelper::fillShiftMenu(planGroup, shiftsMenu, this, SLOT(shiftsMenuClicked()),
                                   quint8(QDate::currentDate().dayOfWeek()), true);
        // The selected days are noted before the model gets the new group and selected again
        // after, so the user can change the plan group without marking the days anew.
        const QModelIndexList selected = tablePlan->selectionModel()->selectedIndexes();
        planModel->setGroup4Plan(gid);
        if (!selected.isEmpty())
            recoverDaysSelection(selected);
    }
    checkEditButtons();
}

// Applies a new branch in a fixed order: the group list first, because the branch decides which
// groups exist, then the grid, then the branch's sections.
void FormDochPlan::branchChanged(int index)
{
    const uint bid = ui->comboBranch->currentIndex() > 0 ? branchesModel->bidAt(index) : 0;
    if (bid != branchFilter) {
        branchFilter = bid;
        planModel->setBranchId(bid);
        // The groups of the branch's master group only (all groups for every branch).
        groupsModel->setMasterGroup(ui->comboBranch->currentIndex() > 0 ? branchesModel->mgidAt(index) : 0, false);
        refreshGroups();
        onFilterChanged();
        sectionsPlanModel->setBranchId(bid);
        refreshSections();
    }
    setSumFooterWidth();
    // Again once the grid has laid out its headers. No event processing here: a screen taken
    // down meanwhile (or during init(), which calls this for a saved branch) would be deleted
    // under this call.
    QTimer::singleShot(0, this, &FormDochPlan::setSumFooterWidth);
}

// Fills the section menu, the legend list and the section filter from one query. Columns 0, 1 and
// 2 of the model are the id, the name and the colour. All three are built anew each time, so a
// chosen section filter falls back to the first row.
void FormDochPlan::refreshSections()
{
    sectionsPlanModel->refresh();
    sectionsMenu->clear();
    for (QAction *a : sectionsActionGroup->actions())
        sectionsActionGroup->removeAction(a);
    sectionsListModel->clear();
    sectionsComboModel->clear();
    // The "any" row carries no id; sectionChanged() reads that as 0.
    sectionsComboModel->appendRow(new QStandardItem(tr("- akákoľvek -")));
    const int n = sectionsPlanModel->rowCount();
    for (int r = 0; r < n; ++r) {
        const uint secid = sectionsPlanModel->index(r, 0).data().toUInt();
        const QString name = sectionsPlanModel->index(r, 1).data().toString();
        const QString colorName = sectionsPlanModel->index(r, 2).data().toString();
        const QIcon icon = makeColorIcon(QColor(colorName), QString(), true, 20, QColor(Qt::black), 0.5f);
        QAction *action = sectionsMenu->addAction(icon, name, this, &FormDochPlan::sectionsMenuClicked);
        action->setCheckable(true);
        // sectionsMenuClicked() gets the section from this property, so the name must stay the
        // same in both places.
        action->setProperty("secid", secid);
        action->setProperty("color", colorName);
        sectionsActionGroup->addAction(action);
        sectionsListModel->appendRow(new QStandardItem(icon, name));
        auto *item = new QStandardItem(icon, name);
        item->setData(secid, Qt::UserRole + 1);
        sectionsComboModel->appendRow(item);
    }
    sectionsMenu->setEnabled(n > 0);
    ui->comboSection->setEnabled(n > 0);
    ui->sectionsList->setVisible(n > 0);
    // The column by the view setting with the new branch's sections: the grid's refresh ran
    // before they were read, so a branch with sections showed none until the next refresh, and a
    // column set to be shown was hidden.
    if (tablePlan) {
        const bool hidden = sectionsColumnHidden();
        tablePlan->setColumnHidden(PlanModel::PM_COL_SECTIONS, hidden);
        if (!hidden)
            tablePlan->resizeColumnToContents(PlanModel::PM_COL_SECTIONS);
    }
}

// Filters in the proxy, with no reload from the database. While the combo's model is emptied the
// index is -1; that gives an invalid model index and so section 0.
void FormDochPlan::sectionChanged(int index)
{
    proxyModel->setSectionId(sectionsComboModel->index(index, 0).data(Qt::UserRole + 1).toUInt());
}

// Below status 2 the plan buttons are hidden, not just disabled, so checkEditButtons() may go on
// enabling them without any effect. initPopupMenu() makes the same check for the context menu.
void FormDochPlan::restrictGUI()
{
    const bool allowed = curAdmin.status >= 2;
    for (QWidget *w : {static_cast<QWidget *>(ui->butPlanDel), static_cast<QWidget *>(ui->butPlanFree),
                       static_cast<QWidget *>(ui->butPlanCustom), static_cast<QWidget *>(ui->butPlanCycle),
                       static_cast<QWidget *>(ui->butPlanInter),
                       static_cast<QWidget *>(ui->butPlanShift), static_cast<QWidget *>(ui->butPlanSection)})
        w->setVisible(allowed);
}

// Sets the plan buttons from the selection and the plan group. Shifts need a group that has some,
// interruptions and cycles need a group, sections need a branch that has some, while free day,
// custom time and delete need only selected days.
void FormDochPlan::checkEditButtons()
{
    const bool selected = tablePlan && tablePlan->selectionModel() && tablePlan->selectionModel()->hasSelection();
    ui->butPlanShift->setEnabled(selected && planGroup.shifts != 0);
    ui->butPlanInter->setEnabled(selected && planGroupId);
    ui->butPlanCycle->setEnabled(selected && planGroupId);
    ui->butPlanFree->setEnabled(selected);
    ui->butPlanCustom->setEnabled(selected);
    ui->butPlanDel->setEnabled(selected);
    ui->butPlanSection->setEnabled(selected && sectionsPlanModel && sectionsPlanModel->rowCount() > 0);
    enablePopupActions(selected);
}

// Applies the same conditions to the context menu. actRecalculate stands for the whole menu here:
// if it is not there yet, none of the actions is. Marking the unfinished days stays enabled
// because it needs no selection.
void FormDochPlan::enablePopupActions(bool selected)
{
    if (!actRecalculate)
        return;
    actRecalculate->setEnabled(selected);
    actPlanFree->setEnabled(selected);
    actPlanDel->setEnabled(selected);
    actDeselect->setEnabled(selected);
    actPlanShift->setEnabled(selected && planGroup.shifts != 0);
    actPlanInter->setEnabled(selected && planGroupId);
    actSelectUnfinished->setEnabled(true);
}

void FormDochPlan::initPopupMenu()
{
    popupMenu = new QMenu(this);
    popupMenu->setEnabled(curAdmin.status >= 2);
    actRecalculate = popupMenu->addAction(tr("Prepočítať od aktuálneho dňa"), this, &FormDochPlan::forceRecalculateDays);
    popupMenu->addSeparator();
    shiftsMenu->setTitle(tr("Naplánovať zmenu"));
    // The menu is the one under the shift button, not a copy, so group4PlanChanged() fills both
    // places at once. addMenu() returns the action by which the submenu is enabled or disabled.
    actPlanShift = popupMenu->addMenu(shiftsMenu);
    actPlanInter = popupMenu->addAction(tr("Naplánovať prerušenie"), this, &FormDochPlan::on_butPlanInter_clicked);
    popupMenu->addSeparator();
    actPlanFree = popupMenu->addAction(tr("Nastaviť voľný deň"), this, &FormDochPlan::on_butPlanFree_clicked);
    actPlanDel = popupMenu->addAction(tr("Zmazať plán"), this, &FormDochPlan::on_butPlanDel_clicked);
    popupMenu->addSeparator();
    actSelectUnfinished =
        popupMenu->addAction(tr("Označiť všetky neukončené dni"), this, &FormDochPlan::selectUnfinishedDays);
    actDeselect = popupMenu->addAction(tr("Odznačiť dni"), this, &FormDochPlan::deselectAll);
    if (curAdmin.status >= 2)
        connect(tablePlan, &QWidget::customContextMenuRequested, this, &FormDochPlan::ctxMenu);
}

void FormDochPlan::ctxMenu(const QPoint &pos)
{
    // For a scrolling view the signal's position counts from the viewport, not from the table with
    // its headers, so it is the viewport that converts it.
    popupMenu->popup(tablePlan->viewport()->mapToGlobal(pos));
}

// Takes the values the settings dialog returns or, when given none, reads the stored ones. Returns
// true only when the number of extra days shown before or after the month has changed, which is
// what the caller needs to decide on a reload; the rule values go straight to the model.
bool FormDochPlan::loadPlanCheckSettings(QHash<QString, QVariant> values)
{
    static const char *keys[] = {"checkMode", "showDaysBefore", "showDaysAfter", "recreation", "minHoursPause",
                                 "flexiTime"};
    if (values.isEmpty()) {
        const std::unique_ptr<QSettings> store = userSettings(QStringLiteral("planCheckSettings"));
        store->beginGroup(QStringLiteral("planCheckSettings"));
        // Only the stored keys: a missing one keeps its default below. Copied empty it read as 0:
        // on a first start the rest rules were off while the settings dialog showed rest 2 and
        // break 12, and saving the dialog unchanged switched them on.
        for (const char *key : keys)
            if (store->contains(QLatin1String(key)))
                values.insert(QStringLiteral("planCheckSettings/") + QLatin1String(key), store->value(QLatin1String(key)));
        store->endGroup();
    }
    const auto get = [&values](const char *key, const QVariant &dflt) {
        return values.value(QStringLiteral("planCheckSettings/") + QLatin1String(key), dflt);
    };
    uchar before = uchar(get("showDaysBefore", 7).toUInt());
    uchar after = uchar(get("showDaysAfter", 7).toUInt());
    const int mode = get("checkMode", 0).toInt();
    if (mode == 1) {
        ui->checkModeIcon->setPixmap(QPixmap(QStringLiteral(":/images/info_24.png")));
        ui->checkModeIcon->setToolTip(tr("Informačný režim kontroly"));
    } else if (mode == 2) {
        ui->checkModeIcon->setPixmap(QPixmap(QStringLiteral(":/images/warning24.png")));
        ui->checkModeIcon->setToolTip(tr("Striktný režim kontroly"));
    } else {
        ui->checkModeIcon->clear();
        // Without a check mode no extra days are shown, whatever is stored: the defaults 7 and 7
        // become 0 and 0 in mode 0.
        before = after = 0;
    }
    bool changed = false;
    if (before != showDaysBefore || after != showDaysAfter) {
        showDaysBefore = before;
        showDaysAfter = after;
        columnsSized = false;
        planModel->setShowDaysBefore(before);
        planModel->setShowDaysAfter(after);
        changed = true;
    }
    planModel->setRecreation(uchar(get("recreation", 2).toUInt()));
    planModel->setMinHoursPause(uchar(get("minHoursPause", 12).toUInt()));
    planModel->setFlexiTime(get("flexiTime", false).toBool());
    return changed;
}

// The server's clock: the change times in people are written with it.
static uint serverNow()
{
    // If the query fails, the local clock is used, so the result is never 0 and lastTime always
    // gets a usable value.
    QSqlQuery q;
    if (q.exec(QStringLiteral("SELECT UNIX_TIMESTAMP()")) && q.next())
        return q.value(0).toUInt();
    return uint(QDateTime::currentSecsSinceEpoch());
}

void FormDochPlan::updateLastTime(uint now)
{
    // 0 means that the caller has no time of its own and the server is asked.
    lastTime = now ? now : serverNow();
}

// Looks for people changed since the last load and reloads the grid if one of them is in the
// filtered group, or in any group when none is chosen. When nothing is reloaded lastTime stays as
// it is, so the next check covers the same span again.
void FormDochPlan::checkLCT(bool forceRefresh)
{
    if (!autoRefreshEnabled) {
        qWarning("FormDochPlan::checkLCT() - skipping (autoRefresh is disabled)");
        return;
    }
    // Keeps a second check from starting inside one that is still running, which would reload the
    // grid twice and restore the wrong selection.
    if (lctCheckRunning) {
        qWarning("FormDochPlan::checkLCT() - skipping (check in progress)");
        return;
    }
    lctCheckRunning = true;
    bool refresh = false;
    // Change times have whole seconds: a change in the second of the last load may have come
    // after it, so that second is looked at again. The stamp is the server's, taken before the
    // reload, so nothing written during the reload is passed over.
    uint stamp = 0;
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT DISTINCT gid, UNIX_TIMESTAMP() FROM people WHERE status = 1 AND lct >= ?"));
    // The comparison includes lastTime itself. After a load stamped 1000, a change written later
    // in second 1000 is still found, because 1000 >= 1000.
    q.addBindValue(lastTime);
    if (q.exec()) {
        while (q.next()) {
            // The server's time is the same in each row of one query, so the first row is enough,
            // even if its group does not match.
            stamp = q.value(1).toUInt();
            if (!groupFilter || q.value(0).toUInt() == groupFilter) {
                refresh = true;
                break;
            }
        }
    } else {
        qCritical() << "FormDochPlan::checkLCT() SQL ERROR:" << q.lastError().text();
    }
    if (refresh || forceRefresh) {
        tablePlan->setEnabled(false);
        // Read before the reload, since the rows are replaced by it; recoverDaysSelection() then
        // marks the same places again.
        const QModelIndexList selected = tablePlan->selectionModel()->selectedIndexes();
        // No time has come from the query when it found nobody or failed and the reload was
        // forced. It is then asked for here, still before the reload.
        if (!stamp)
            stamp = serverNow();
        refreshData();
        updateLastTime(stamp);
        recoverDaysSelection(selected);
        tablePlan->setEnabled(true);
    }
    lctCheckRunning = false;
}

// Turns selected view cells into the day records that PlanWriter works on. A gidFilter of 0 takes
// people of every group. Cells without a date, outside employment, locked, or with an offRegister
// above maxRegState are left out. Of ten selected cells with two locked ones eight remain, which
// is why the messages compare the count written with the count selected.
QList<PlanDayCell> FormDochPlan::selectedCells(const QModelIndexList &selection, uint gidFilter,
                                               uchar maxRegState) const
{
    QList<PlanDayCell> cells;
    for (const QModelIndex &viewIndex : selection) {
        // The selection belongs to the sorted and filtered view, so each index must be translated
        // before its row is used on planModel.
        const QModelIndex index = proxyModel->mapToSource(viewIndex);
        if (gidFilter && planModel->index(index.row(), PlanModel::PM_COL_GID).data(Qt::EditRole).toUInt() != gidFilter)
            continue;
        PlanDayCell c = planModel->dayCell(index);
        c.onlyRequest = planModel->index(index.row(), PlanModel::PM_COL_ONLY_REQUEST).data(Qt::EditRole).toBool();
        if (c.date && c.employed && !c.locked && uchar(c.offRegister) <= maxRegState)
            cells << c;
    }
    return cells;
}

bool FormDochPlan::setLastCalcMulti(const QMap<uint, uint> &fromDay)
{
    return PlanWriter::setLastCalcMulti(fromDay);
}

// Builds the key under which a group's shifts are stored: shift 2 on weekday 5 gives "2_5".
// shiftsMenuClicked() compares it with the key kept in the menu's action.
QString FormDochPlan::makeShiftKey(uchar shift, uchar dayOfWeek)
{
    return QStringLiteral("%1_%2").arg(uint(shift)).arg(uint(dayOfWeek));
}

// Warns and returns false when the selection has gone. Plan operations call it after a question or
// dialog, because writing would otherwise go on with no days.
bool FormDochPlan::selectionStillPresent()
{
    if (tablePlan->selectionModel()->hasSelection())
        return true;
    UiServices::warning(this, windowTitle(),
                        tr("V operácii nieje možné pokračovať - dochádzka bola prepočítaná a bolo zrušené označenie "
                           "dní!\n\nSkontrolujte aktuálnosť údajov."));
    return false;
}

// Selects the same rows and columns as before. Of the old indexes only these two numbers are used,
// never their data; places that no longer exist in the table are dropped, and what is selected
// already stays selected.
void FormDochPlan::recoverDaysSelection(const QModelIndexList &list)
{
    if (list.isEmpty())
        return;
    QItemSelection selection;
    for (const QModelIndex &i : list) {
        const QModelIndex now = tablePlan->model()->index(i.row(), i.column());
        if (now.isValid())
            selection.select(now, now);
    }
    tablePlan->selectionModel()->select(selection, QItemSelectionModel::Select);
    checkEditButtons();
}

// Sets the recalculation start for each selected person and asks for the calculation. Several
// selected days of one person come down to one entry in the map, keyed by uid.
void FormDochPlan::forceRecalculateDays()
{
    const QModelIndexList selection = tablePlan->selectionModel()->selectedIndexes();
    if (selection.isEmpty())
        return;
    WaitCursor cursor;
    const QMap<uint, uint> map = PlanWriter::earliestDays(selectedCells(selection, 0, 0));
    if (setLastCalcMulti(map)) {
        refreshData();
        emit forceCalculateAttendance();
        return;
    }
    // The wait cursor has to go before the warning opens; the destructor would take it off only
    // after the user had closed it.
    cursor.restore();
    qWarning("FormDochPlan::forceRecalculateDays() setLastCalcMulti return FALSE!");
    UiServices::warning(this, tr("Prepočítať od aktuálneho dňa"), tr("Nepodarilo sa inicializovať prepočet!"));
}

// Adds to the selection the past days whose ok is 0 and that have a date. It walks the view's
// model, so people hidden by the section filter are not marked.
void FormDochPlan::selectUnfinishedDays()
{
    QItemSelection selection;
    QAbstractItemModel *m = tablePlan->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        for (int c = planModel->firstDayColumn(); c < m->columnCount(); ++c) {
            const QModelIndex vi = m->index(r, c);
            const PlanDayCell cell = planModel->dayCell(proxyModel->mapToSource(vi));
            if (cell.past && cell.ok == 0 && cell.date)
                selection.select(vi, vi);
        }
    }
    tablePlan->selectionModel()->select(selection, QItemSelectionModel::Select);
}

void FormDochPlan::deselectAll()
{
    tablePlan->selectionModel()->clear();
}

// Called from the day dialog, which passes only the ids. The person and the day come from
// currentUid and currentDay, set by the double click before the dialog opens.
bool FormDochPlan::setDayChecked(const QString &ids)
{
    if (!attenMonthCalculator) {
        qCritical("FormDochPlan::setDayChecked() - AttenMonthCalculator is not initialized!");
        return false;
    }
    AttenRepository repo(attenMonthCalculator);
    return repo.setDayChecked(currentUid, uint(tsToMonthNumber(currentDay)), ids);
}

void FormDochPlan::doCalculateFrom(uint day, bool forceCalculate, uint uid)
{
    emit sigCalculateFrom(uid, day, forceCalculate);
}

// The common course of the shift, free day and delete operations: ask, check that the selection is
// still there, write, reload and report. The writer returns the number of days written; only a
// positive one reloads the grid and asks for the calculation. The report gets that number and the
// number of days selected before the question. The question's text must contain %1 for the latter.
void FormDochPlan::runPlanOperation(const QString &title, const QString &question, uint gidFilter, uchar maxRegState,
                                    const std::function<int(const QList<PlanDayCell> &)> &writer,
                                    const std::function<void(int, int)> &report)
{
    const QModelIndexList selection = tablePlan->selectionModel()->selectedIndexes();
    if (selection.isEmpty())
        return;
    const int selected = int(selection.size());
    autoRefreshEnabled = false;
    if (!UiServices::askYesNo(this, title, question.arg(selected))) {
        autoRefreshEnabled = true;
        return;
    }
    // A refresh while the question was open may have cleared the selection.
    if (!selectionStillPresent()) {
        autoRefreshEnabled = true;
        return;
    }
    // The cells are read after the question and not before, so that their locks and states are
    // those of the latest load.
    const QList<PlanDayCell> cells =
        selectedCells(tablePlan->selectionModel()->selectedIndexes(), gidFilter, maxRegState);
    int count = 0;
    {
        // The block ends before report() is called, which takes the wait cursor off before its
        // message opens.
        WaitCursor cursor;
        count = writer(cells);
        if (count > 0) {
            refreshData();
            emit forceCalculateAttendance();
        }
    }
    // Needed here too: when nothing was written, refreshData() has not run and nothing else would
    // switch the automatic reload on again.
    autoRefreshEnabled = true;
    report(count, selected);
}

// Plans the shift chosen in the menu. The action carries the shift's number and its key as
// properties, so the slot works only when an action has triggered it.
void FormDochPlan::shiftsMenuClicked()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action) {
        qWarning("FormDochPlan::shiftsMenuClicked() Bad QAction pointer!");
        return;
    }
    autoRefreshEnabled = false;
    const uint shiftNo = action->property("shift").toUInt();
    const QString key = action->property("shiftKey").toString();
    const ShiftRecord shift = planGroup.shiftRecords.value(key);
    // A key missing from the group gives a default record, whose own key does not match the one
    // asked for. This also catches a menu that no longer fits the loaded group.
    if (shiftNo == 0 || makeShiftKey(shift.shift, shift.dow) != key) {
        qWarning("FormDochPlan::shiftsMenuClicked() - NO shift!");
        UiServices::warning(this, tr("Naplánovať zmenu"), tr("Naplánovanie zmeny zlyhalo (neplatný záznam zmeny)!"));
        autoRefreshEnabled = true;
        return;
    }
    // A shift with no fond, or with number 255, may be planned for people of all groups; any other
    // only for those in the plan group, and selected days of other people are left out.
    const uint gidFilter = shift.fond == 0 || shift.shift == 255 ? 0 : planGroupId;
    autoRefreshEnabled = true;
    // %2 is filled with replace() because arg() would take the lowest number, %1, first. That one
    // has to stay in the text for runPlanOperation(), which puts the number of days there.
    runPlanOperation(
        tr("Naplánovať zmenu"),
        tr("Na označených dňoch (%1) bude nastavený plán podľa zmeny %2, naozaj si to prajete ?").replace(
            QStringLiteral("%2"), QString::number(shiftNo)),
        gidFilter, 0, [this, shift](const QList<PlanDayCell> &cells) { return makePlanFromShift(shift, cells); },
        [this, shiftNo](int count, int selected) {
            if (count <= 0)
                UiServices::critical(this, tr("Naplánovať zmenu"), tr("Naplánovanie zmeny zlyhalo!"));
            else if (count < selected)
                UiServices::information(this, tr("Naplánovať zmenu"),
                                        tr("Zmena %1 bola naplánovaná na %2 / %3 dňoch").arg(shiftNo).arg(count).arg(selected));
            else
                UiServices::information(this, tr("Naplánovať zmenu"),
                                        tr("Zmena %1 bola naplánovaná na všetkých (%2) dňoch").arg(shiftNo).arg(selected));
        });
}

// A free day is written as a plan from a default ShiftRecord. It belongs to no group's shifts, so
// there is no group filter.
void FormDochPlan::on_butPlanFree_clicked()
{
    runPlanOperation(
        tr("Nastaviť voľný deň"), tr("Označené dni (%1) budú nastavené na voľné, naozaj si to prajete ?"), 0, 0,
        [this](const QList<PlanDayCell> &cells) { return makePlanFromShift(ShiftRecord(), cells); },
        [this](int count, int selected) {
            if (count <= 0)
                UiServices::critical(this, tr("Nastaviť voľný deň"), tr("Nastavenie voľných dní zlyhalo!"));
            else if (count < selected)
                UiServices::information(this, tr("Nastaviť voľný deň"),
                                        tr("%2 / %3 dni boli nastavené ako voľné").arg(count).arg(selected));
            else
                UiServices::information(this, tr("Nastaviť voľný deň"),
                                        tr("Všetky dni (%2) boli nastavené na voľné").arg(selected));
        });
}

void FormDochPlan::on_butPlanCustom_clicked()
{
    const QModelIndexList selection = tablePlan->selectionModel()->selectedIndexes();
    if (selection.isEmpty())
        return;
    // The records are copies made before the dialog opens, so writing them later does not depend
    // on the selection still being there.
    const QList<PlanDayCell> cells = selectedCells(selection, 0, 0);
    const int selected = int(selection.size());
    ui->butPlanCustom->setEnabled(false);
    autoRefreshEnabled = false;
    auto *dialog = new DialogCustomShift(false, this);
    if (execDialog(dialog) == QDialog::Accepted) {
        int count = 0;
        {
            // The inner block puts the normal cursor back before one of the messages below is
            // shown.
            WaitCursor cursor;
            count = makePlanFromShift(dialog->shift(), cells);
            if (count > 0) {
                refreshData();
                emit forceCalculateAttendance();
            }
        }
        autoRefreshEnabled = true;
        if (count <= 0)
            UiServices::critical(this, tr("Vlastný čas"), tr("Nastavenie vlastného času zlyhalo!"));
        else if (count < selected)
            UiServices::information(this, tr("Vlastný čas"),
                                    tr("%2 / %3 dni boli nastavené na vlastný čas").arg(count).arg(selected));
        else
            UiServices::information(this, tr("Vlastný čas"), tr("Všetky dni (%2) boli nastavené na vlastný čas").arg(count));
    }
    dialog->deleteLater();
    autoRefreshEnabled = true;
    ui->butPlanCustom->setEnabled(true);
}

// Sets an all-day interruption on the selected days in steps: question, dialog, check of the
// selection, the interruption's attributes, writing. Each early exit has to switch
// autoRefreshEnabled on again, or the automatic reload would stay off.
void FormDochPlan::on_butPlanInter_clicked()
{
    const QModelIndexList selection = tablePlan->selectionModel()->selectedIndexes();
    if (selection.isEmpty())
        return;
    const QString title = tr("Nastaviť celodenné prerušenie");
    autoRefreshEnabled = false;
    if (!UiServices::askYesNo(this, title,
                              tr("Označeným dňom (%1) bude nastavené celodenné prerušenie, naozaj si to prajete ?")
                                  .arg(selection.size()))) {
        autoRefreshEnabled = true;
        return;
    }
    auto *dialog = new DialogAllDayInter(this);
    dialog->initGUI(planGroup.shiftRecords, planGroup.type != 0, planGroup.shifts, currentUid);
    if (execDialog(dialog) != QDialog::Accepted) {
        dialog->deleteLater();
        autoRefreshEnabled = true;
        return;
    }
    // Everything needed from the dialog is copied before deleteLater(), as it must not be used
    // after that.
    const uint iid = dialog->iid();
    const ShiftRecord shift = dialog->shift();
    const bool requestType = dialog->isRequestType();
    dialog->deleteLater();
    // A refresh while the question or the dialog was open may have cleared the selection.
    if (!selectionStillPresent()) {
        autoRefreshEnabled = true;
        return;
    }
    // Only people of the plan group are taken, because the dialog offered that group's shifts.
    const QList<PlanDayCell> cells = selectedCells(tablePlan->selectionModel()->selectedIndexes(), planGroupId, 0);
    WaitCursor cursor;
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT durat, saldo FROM inters WHERE iid=?"));
    q.addBindValue(iid);
    // An interruption that is no longer in the table ends here in the same way as a failed query:
    // without its attributes nothing is written.
    if (!q.exec() || !q.next()) {
        qCritical() << "SQL ERROR:" << q.lastError().text();
        cursor.restore();
        UiServices::critical(this, title, tr("Nepodarilo sa zistiť atribúty prerušenia!"));
        autoRefreshEnabled = true;
        return;
    }
    int skipped = 0;
    const int written = makeAllDayInter(shift, iid, uchar(q.value(0).toUInt()), q.value(1).toBool(), requestType,
                                        skipped, cells);
    if (written > 0) {
        refreshData();
        emit forceCalculateAttendance();
        cursor.restore();
        autoRefreshEnabled = true;
        // Some days were written, but people who must use requests were passed over; the user is
        // told how many, because the grid alone does not show the reason.
        if (skipped)
            UiServices::warning(this, title,
                                tr("Celodenné prerušenie bolo nastavené len u zamestnancov, ktorí nemajú povinné "
                                   "žiadanky. Počet preskočených zamestnancov: %1")
                                    .arg(skipped));
        else
            UiServices::information(this, title, tr("Celodenné prerušenie bolo nastavené"));
        return;
    }
    autoRefreshEnabled = true;
    cursor.restore();
    UiServices::warning(this, title,
                        skipped ? tr("Celodenné prerušenie nebolo nastavené (označení zamestnanci majú povinné "
                                            "žiadanky). ")
                                       : tr("Celodenné prerušenie nebolo nastavené!"));
}

int FormDochPlan::makePlanFromShift(const ShiftRecord &shift, const QList<PlanDayCell> &cells)
{
    return PlanWriter::makePlanFromShift(cells, shift, planGroup);
}

int FormDochPlan::deletePlans(const QList<PlanDayCell> &cells)
{
    return PlanWriter::deletePlans(cells);
}

// Writes the section to the selected cells. Unlike the other operations it does not go through
// selectedCells(), so no cell is left out here. The two lists run in step: entry i of sections
// holds the section ids of the person in cell i, so "3,7" gives "3" and "7".
int FormDochPlan::makeSectionPlan(uint secid)
{
    QList<PlanDayCell> cells;
    QList<QStringList> sections;
    for (const QModelIndex &vi : tablePlan->selectionModel()->selectedIndexes()) {
        const QModelIndex index = proxyModel->mapToSource(vi);
        cells << planModel->dayCell(index);
        sections << planModel->index(index.row(), PlanModel::PM_COL_SEC_IDS)
                        .data(Qt::EditRole)
                        .toString()
                        .split(QLatin1Char(','));
    }
    return PlanWriter::makeSectionPlan(cells, sections, secid);
}

bool FormDochPlan::makePlanFromCycle(const CycleRecord &cycle, ushort cycleDay, uint uid, uint beginTs, uint endTs)
{
    return PlanWriter::makePlanFromCycle(cycle, cycleDay, uid, beginTs, endTs, planGroup);
}

// Calls the writer, reports problems with the fund and returns the number written; skipped
// receives the number of people passed over. The caller must hold a wait cursor, see the message
// helper below.
int FormDochPlan::makeAllDayInter(const ShiftRecord &shift, uint iid, uchar iaDurat, bool iaSaldo, bool isRequestType,
                                  int &skipped, const QList<PlanDayCell> &cells)
{
    const AllDayInterResult result =
        PlanWriter::makeAllDayInter(cells, shift, planGroup, iid, iaDurat, isRequestType, curAdmin.isSystemAdmin(),
                                    fundsRepo, monthKey, QSqlDatabase(), false, iaSaldo);
    skipped = result.skipped;
    const auto box = [this](const QString &text) {
        // The caller's wait cursor is lifted for the message and set again after it, so that the
        // caller's own restore still finds one to take off.
        QApplication::restoreOverrideCursor();
        UiServices::critical(this, tr("Celodenné prerušenie"), text);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    };
    if (result.fundCheckFailed) {
        box(tr("Overenie záporného stavu fondu zlyhalo - prerušenie nebolo vytvorené!"));
    } else if (!result.negative.isEmpty()) {
        QStringList labels;
        // The message names ten people at the most, while its count is that of the whole list.
        for (uint uid : result.negative) {
            labels << planModel->personLabel(uid);
            if (labels.size() == 10) {
                labels << QStringLiteral("...");
                break;
            }
        }
        box(tr("Celodenné prerušenie nemôže byť vytvorené - stav fondu nemôže byť záporný u zamestnancov (%1): %2!")
                .arg(result.negative.size())
                .arg(labels.join(QStringLiteral(", "))));
    }
    return result.written;
}

// Plans a shift cycle for each selected person from that person's own start day up to the end date
// chosen in the dialog. The days are gathered before the dialog opens, so a later change of the
// selection has no effect.
void FormDochPlan::on_butPlanCycle_clicked()
{
    WaitCursor cursor;
    ui->butPlanCycle->setEnabled(false);
    autoRefreshEnabled = false;
    const QMap<uint, uint> people =
        PlanWriter::earliestDays(selectedCells(tablePlan->selectionModel()->selectedIndexes(), planGroupId, 0));
    uint firstDay = 0;
    for (uint day : people)
        firstDay = firstDay ? qMin(firstDay, day) : day;
    auto *dialog = new DialogCyclePlan(planGroup, firstDay, this);
    cursor.restore();
    // The common end of every path. On success the button is not forced on, since refreshData()
    // has already set it from the selection.
    const auto finish = [this, dialog](bool enable) {
        dialog->deleteLater();
        if (enable)
            ui->butPlanCycle->setEnabled(true);
        autoRefreshEnabled = true;
    };
    if (execDialog(dialog) != QDialog::Accepted) {
        finish(true);
        return;
    }
    const CycleRecord cycle = dialog->cycle();
    const QDate endDate = dialog->endDate();
    const ushort cycleDay = dialog->cycleDay();
    const uint endTs = uint(QDateTime(endDate, QTime(0, 0)).toSecsSinceEpoch());
    // A cycle day of 0 is shown to the user as day 1, but makePlanFromCycle() still gets the 0.
    if (!UiServices::askYesNo(this, tr("Naplánovať cyklus"),
                              tr("Naozaj si prajete naplánovať cyklus '%1' (%2) od %5. dňa pre označených zamestnancov "
                                 "(%3) do dátumu %4?")
                                  .arg(cycle.shortcut, cycle.name, QString::number(people.size()),
                                       QLocale().toString(endDate, QLocale::ShortFormat),
                                       QString::number(cycleDay ? cycleDay : 1)))) {
        finish(true);
        return;
    }
    WaitCursor busy;
    int done = 0;
    // One person's failure does not stop the others; the count tells the user afterwards how many
    // were done.
    for (auto it = people.cbegin(); it != people.cend(); ++it)
        if (makePlanFromCycle(cycle, cycleDay, it.key(), it.value(), endTs))
            ++done;
    if (done) {
        autoRefreshEnabled = true;
        // A failure is only logged: the plans are already written, so the grid is reloaded in any
        // case.
        if (!setLastCalcMulti(people))
            qWarning("FormDochPlan::on_butPlanCycle_clicked() setLastCalcMulti return FALSE!");
        refreshData();
        emit forceCalculateAttendance();
        busy.restore();
        if (done < people.size())
            UiServices::information(this, tr("Naplánovať cyklus"),
                                    tr("Cyklus bol naplánovaný %1 / %2 zamestnancom").arg(done).arg(people.size()));
        else
            UiServices::information(this, tr("Naplánovať cyklus"),
                                    tr("Cyklus bol naplánovaný všetkým (%1) zamestnancom").arg(done));
        finish(false);
        return;
    }
    busy.restore();
    UiServices::critical(this, tr("Naplánovať cyklus"), tr("Naplánovanie cyklu zlyhalo!"));
    finish(true);
}

// What a double click does depends on the column: the name opens the person's plan settings, the
// group makes it the plan group, a day opens its attendance. Clicks on the other columns before
// the days do nothing.
void FormDochPlan::on_tablePlan_doubleClicked(const QModelIndex &index)
{
    const QModelIndex source = proxyModel->mapToSource(index);
    // Reads another column of the clicked row, hidden ones included, with the edit role that the
    // ids are stored under.
    const auto rowValue = [this, &source](int col) {
        return planModel->index(source.row(), col).data(Qt::EditRole);
    };
    if (source.column() == PlanModel::PM_COL_PERSON) {
        const uint uid = rowValue(PlanModel::PM_COL_UID).toUInt();
        if (!uid)
            return;
        const int result = editPlanPerson(this, uid, execDialog,
                                          [this](LastCalcModes mode, uint id) { emit changeLastCalc(mode, id); });
        if (result != PersonNotEdited) {
            refreshData();
            if (result == PersonNeedsRecalculation)
                emit forceCalculateAttendance();
        }
        return;
    }
    if (source.column() == PlanModel::PM_COL_GRP) {
        const uint gid = rowValue(PlanModel::PM_COL_GID).toUInt();
        // A person without a group gives row 0, the all-row. A group missing from the list gives a
        // negative row and leaves the combo alone.
        const int row = gid ? groupsModel->rowOfGid(gid) : 0;
        if (row >= 0)
            ui->comboGroupPlan->setCurrentIndex(row);
        return;
    }
    if (source.column() < planModel->firstDayColumn())
        return;
    const PlanDayCell cell = planModel->dayCell(source);
    if (!cell.date)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto *dialog = new DialogAtten(fundsRepo, this);
    connect(dialog, qOverload<uint, bool, uint>(&DialogAtten::calculateAttenFrom), this, &FormDochPlan::doCalculateFrom);
    // A manual change of the day row recalculates the person from that day, also when the
    // balance stays.
    const uint uid = cell.uid;
    connect(dialog, &DialogAtten::recalculationRequested, this,
            [this, uid](uint day, bool force) { doCalculateFrom(day, force, uid); });
    connect(dialog, &DialogAtten::changeLastCalc, this, &FormDochPlan::changeLastCalc);
    // The two connect both ways: a reload of the grid refreshes the dialog, and a change made in
    // the dialog reloads the grid.
    connect(this, &FormDochPlan::dataRefreshed, dialog, &DialogAtten::refreshData);
    connect(dialog, &DialogAtten::dataChanged, this, &FormDochPlan::refreshData);
    connect(dialog, qOverload<QString>(&DialogAtten::setDayChecked), this, &FormDochPlan::setDayChecked);
    dialog->personName = rowValue(PlanModel::PM_COL_PERSON).toString();
    dialog->centerChartToShift = settings->value(QStringLiteral("GUI/centerChartToShift"), true).toBool();
    dialog->setShowBonus(settings->value(QStringLiteral("GUI/showBonus"), false).toBool());
    dialog->setPersonDay(cell.date, cell.uid, rowValue(PlanModel::PM_COL_BEGIN).toUInt(),
                         rowValue(PlanModel::PM_COL_END).toUInt());
    // Must be set before the dialog runs, because setDayChecked() uses both while it is open.
    currentUid = cell.uid;
    currentDay = cell.date;
    QApplication::restoreOverrideCursor();
    if (execDialog(dialog) == QDialog::Accepted)
        refreshData();
    dialog->deleteLater();
}

// The only operation that also takes cells with offRegister 1. Here 0 and a negative count differ:
// 0 means there was nothing to delete, a negative one that deleting failed.
void FormDochPlan::on_butPlanDel_clicked()
{
    runPlanOperation(
        tr("Zmazať plán"), tr("V označených dňoch (%1) bude zmazaný plán, naozaj si to prajete ?"), 0, 1,
        [this](const QList<PlanDayCell> &cells) { return deletePlans(cells); },
        [this](int count, int) {
            if (count > 0)
                UiServices::information(this, tr("Zmazať plán"), tr("Plány boli zmazané"));
            else if (count == 0)
                UiServices::warning(this, tr("Zmazať plán"),
                                    tr("Plán nebol zmazaný!\n\nV označených dňoch nieje vytvorený plán (plánovaná zmena "
                                       "/  plánované voľno / celodenné prerušenie),prípadne označené dni už nieje možné "
                                       "plánovať."));
            else
                UiServices::critical(this, tr("Zmazať plán"), tr("Zmazanie plánu zlyhalo!"));
        });
}

// Sets the chosen section without a question. Only the grid is reloaded; unlike after the other
// plan changes, no attendance calculation is asked for.
void FormDochPlan::sectionsMenuClicked()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action) {
        qWarning("FormDochPlan::sectionsMenuClicked() Bad QAction pointer!");
        return;
    }
    const uint secid = action->property("secid").toUInt();
    if (!secid) {
        qWarning("FormDochPlan::sectionsMenuClicked() - NO Section ID!");
        return;
    }
    if (makeSectionPlan(secid) > 0)
        refreshData();
    else
        UiServices::warning(this, tr("Nastaviť sekciu"), tr("Sekcia nebola nastavená!"));
}

void FormDochPlan::on_butXls_clicked()
{
    autoRefreshEnabled = false;
    // The month of the last reload, which is the one the grid and the export show. For March 2024
    // the proposed name is PlanDochadzky_032024.xls.
    const QDate month = QDateTime::fromSecsSinceEpoch(monthBegin).date();
    const std::unique_ptr<QSettings> store = userSettings(QStringLiteral("planxls"));
    store->beginGroup(QStringLiteral("planxls"));
    const QString stored = store->value(QStringLiteral("planxlsFileNamePath")).toString();
    PlanExportColumns columns;
    columns.branch = store->value(QStringLiteral("planxlsIsBranch"), false).toBool();
    columns.group = store->value(QStringLiteral("planxlsIsGroup"), true).toBool();
    columns.type = store->value(QStringLiteral("planxlsIsType"), true).toBool();
    columns.rfund = store->value(QStringLiteral("planxlsIsRFund"), true).toBool();
    columns.fund = store->value(QStringLiteral("planxlsIsFund"), true).toBool();
    columns.plan = store->value(QStringLiteral("planxlsIsPlan"), true).toBool();
    columns.diff = store->value(QStringLiteral("planxlsIsDiff"), true).toBool();
    columns.depart = store->value(QStringLiteral("planxlsIsDepart"), false).toBool();
    columns.phone = store->value(QStringLiteral("planxlsIsPhone"), false).toBool();
    store->endGroup();
    // Always asked, and the box says where the file went: the default name alone is relative to
    // the program's working folder, where the workbook went unseen (or could not be written)
    // without a word of where. The proposal is the path set in the export settings, else this
    // month's name in the folder chosen last; the chosen extension decides XLS or XLSX.
    const QString path = UiServices::instance()->getSaveFileName(
        this, tr("Exportovať plánovanie do súboru XLS"),
        stored.isEmpty() ? QStringLiteral("PlanDochadzky_%1.xls").arg(month.toString(QStringLiteral("MMyyyy"))) : stored,
        tr("XLS (*.xls);;XLSX (*.xlsx);;Všetky súbory (*)"));
    if (path.isEmpty()) {
        autoRefreshEnabled = true;
        return;
    }
    bool ok = false;
    {
        WaitCursor cursor;
        // Lets the window repaint after the file dialog has closed, before the writing holds up
        // the event loop.
        QCoreApplication::processEvents();
        // The export reads planModel and not the proxy, so the section filter and the order chosen
        // in the grid do not apply to the file.
        ok = writePlanXls(*planModel, columns, daysViewMode == PlanModel::DVMode_COMPACT,
                          daysViewMode == PlanModel::DVMode_INTERVAL, path);
    }
    if (ok)
        UiServices::information(this, tr("Plán dochádzky"),
                                tr("Plán dochádzky bol vytvorený. ") + QLatin1Char('\n') + QDir::toNativeSeparators(path));
    else
        UiServices::critical(this, tr("Plán dochádzky"),
                             tr("Zápis do súboru \"%1\" zlyhal! \nSkontrolujte, či súbor xls nie je používaný inou "
                                "aplikáciou.")
                                 .arg(path));
    autoRefreshEnabled = true;
}

void FormDochPlan::on_butSettingPlanExp_clicked()
{
    const std::unique_ptr<QSettings> store = userSettings(QStringLiteral("planxls"));
    auto *dialog = new DialogPlanExpSetting(store.get(), QDateTime::fromSecsSinceEpoch(monthBegin).date(), this);
    execDialog(dialog);
    dialog->deleteLater();
}

void FormDochPlan::on_butSettingPlanCheck_clicked()
{
    ui->butSettingPlanCheck->setEnabled(false);
    const std::unique_ptr<QSettings> store = userSettings(QStringLiteral("planCheckSettings"));
    auto *dialog = new DialogSettingsPlanCheck(store.get(), this);
    // The dialog's values are passed on directly instead of being read from the store again. The
    // grid is reloaded only when the range of shown days has changed.
    if (execDialog(dialog) == QDialog::Accepted && loadPlanCheckSettings(dialog->values()))
        refreshData();
    dialog->deleteLater();
    ui->butSettingPlanCheck->setEnabled(true);
}

void FormDochPlan::on_butSettingView_clicked()
{
    ui->butSettingView->setEnabled(false);
    const std::unique_ptr<QSettings> store = userSettings(QStringLiteral("GUI/planViewSettings"));
    auto *dialog = new DialogSettingsPlanView(store.get(), this);
    if (execDialog(dialog) == QDialog::Accepted) {
        // The settings are read back first and applied second, as applyViewSettings() works from
        // viewSettings alone. The rows need no reload, since only columns are shown or hidden.
        loadViewSettings();
        applyViewSettings();
    }
    dialog->deleteLater();
    ui->butSettingView->setEnabled(true);
}

void FormDochPlan::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi() covers only the texts from the form's design. This note is set in code
        // and would stay in the old language.
        updateDaysAheadNote();
    }
    QWidget::changeEvent(event);
}

void FormDochPlan::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void FormDochPlan::closeEvent(QCloseEvent *event)
{
    // Takes off a wait cursor that is still set when the window closes; Qt ignores the call when
    // there is none.
    QApplication::restoreOverrideCursor();
    QWidget::closeEvent(event);
}
