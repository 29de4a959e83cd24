#include "formdashboard.h"
#include "tabcaptions.h"
#include "ui_formdashboard.h"

#include "attenrepository.h"
#include "branchgroupfilterwidget.h"
#include "combomodelpeople.h"
#include "currentadmin.h"
#include "dashboardloader.h"
#include "dataloadwidget.h"
#include "dayissuesmodel.h"
#include "entrancesqlmodel.h"
#include "flowlayout.h"
#include "lastcolumnkeeper.h"
#include "dialogcloserequest.h"
#include "dialogregistry.h"
#include "funds/attenmonthcalculator.h"
#include "funds/fundsrepository.h"
#include "globalsettings.h"
#include "pamtargets.h"
#include "processglobals.h"
#include "presentpeoplemodel.h"
#include "printpresence.h"
#include "programstate.h"
#include "requestsmodel.h"
#include "requestcloser.h"
#include "requestsrepository.h"
#include "rowset.h"
#include "termsonlinemodel.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

const char *const moduleKey = "formdashboard";
const char *const keyPristupy = "GUI/FormDashboard/TablePristupy";
const char *const keyPresent = "GUI/FormDashboard/TablePresent";
const char *const keyRequests = "GUI/FormDashboard/TableRequests";
const char *const keyIssues = "GUI/FormDashboard/TableIssues";

bool debugFrom(int level)
{
    return Tarvo::debugLevel() >= level;
}

// Screen types asked for by the dashboard.
constexpr uint ScreenMonthlyOverview = 8;
constexpr uint ScreenPassages = 9;
constexpr uint ScreenTerminals = 12;

// The day issues' counts on two lines at most in the title bar's fixed height: at least as wide
// as the longer of the texts either side of the " / ".
void fitCounts(QLabel *label)
{
    const QStringList halves = label->text().split(QStringLiteral(" / "));
    int width = 0;
    for (int i = 0; i < halves.size(); ++i)
        width = qMax(width, label->fontMetrics().horizontalAdvance(halves.at(i) + (i + 1 < halves.size() ? QStringLiteral(" /") : QString())));
    label->setMinimumWidth(width + 2 * label->margin() + 2);
}

// After a change of language: the shown columns grow to their new headings and texts; a column
// the user made wider keeps its width.
void fitColumnsToTexts(QTableView *table)
{
    QHeaderView *header = table->horizontalHeader();
    for (int c = 0; table->model() && c < table->model()->columnCount(); ++c) {
        if (table->isColumnHidden(c))
            continue;
        const int need = qMax(header->sectionSizeHint(c), static_cast<QAbstractItemView *>(table)->sizeHintForColumn(c));
        if (table->columnWidth(c) < need)
            table->setColumnWidth(c, need);
    }
}

} // namespace

FormDashboard::FormDashboard(const QVariantMap &filter, AttenMonthCalculator *monthCalculator,
                             FundsRepository *fundsRepo, QWidget *parent)
    : QWidget(parent), ui(new Ui::FormDashboard), m_fundsRepo(fundsRepo), m_monthCalc(monthCalculator),
      m_view(new RowSetConnection)
{
    // The filter bar exists before the layout, so its change slots connect by name.
    m_bgfPresent = new BranchGroupFilterWidget(true, this);
    m_bgfPresent->setObjectName(QStringLiteral("bgfPresent"));
    ui->setupUi(this);
    for (QTableView *table : {ui->tableRequests, ui->tableIssues, ui->tablePristupy, ui->tablePresent})
        new LastColumnKeeper(table);
    fitCounts(ui->labIssuesTitle);
    if (debugFrom(3))
        qDebug("FormDashboard construct (amCalc: %p)", static_cast<void *>(monthCalculator));
    ui->butAdvancedPresent->hide();
    // Until the end of the set-up.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_setupCursor = true;

    m_entranceModel = new EntranceSqlModel(500, this);
    m_entranceModel->setDatabase(m_view->database());
    if (auto *box = qobject_cast<QHBoxLayout *>(ui->groupBox_2->layout()))
        box->insertWidget(2, m_bgfPresent, 1);
    else
        qWarning("FormDashboard - layout for bgfPresentPeople not found!");
    // The filter rows wrap in a narrow window.
    // The entrance filters are sized to twelve characters, not to their rows: sized on their first
    // showing, before their lists arrive, they stayed a few pixels wide at the smallest window size.
    for (QWidget *row : {ui->groupBox_4, ui->groupBox_3, ui->groupBox})
        FlowLayout::replaceBoxLayout(row);
    // The presence filter's branch and group stand on two rows where its row has no room for both,
    // so that the filter does not widen the tab pane; beside the panel's margins it needs no side
    // margins of its own.
    if (FlowLayout *inner = FlowLayout::replaceBoxLayout(m_bgfPresent)) {
        const QMargins m = inner->contentsMargins();
        inner->setContentsMargins(0, m.top(), 0, m.bottom());
        m_bgfPresent->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    }
    if (FlowLayout *flow = FlowLayout::replaceBoxLayout(ui->groupBox_2))
        flow->setShrinkUnits(true);

    // In a narrow pane the tabs keep short captions whole; the full one is the tool tip.
    m_tabCaptions = new TabCaptions(ui->tabWidget);

    m_filter = filter;
    {
        // Taking over the stored tab is no tab change to remember.
        const QSignalBlocker blocker(ui->tabWidget);
        ui->tabWidget->setCurrentIndex(m_filter.value(QStringLiteral("tabIndex"), 0).toInt());
    }

    connect(ui->butResetEntrances, &QToolButton::clicked, this, &FormDashboard::resetEntranceFilter);
    connect(ui->butResetPresent, &QToolButton::clicked, this, &FormDashboard::resetPresentFilter);
    connect(ui->butResetFilterIssues, &QToolButton::clicked, this, &FormDashboard::resetIssuesFilter);

    ui->butResetTermsFilter->hide();
    if (!adminHasAccess(ScreenMonthlyOverview)) {
        ui->dayIssContainer->hide();
        ui->tablePresent->viewport()->setCursor(Qt::ArrowCursor);
    }
    if (!adminHasAccess(ScreenTerminals))
        ui->tabWidget->setTabEnabled(0, false);
    if (!adminHasAccess(ScreenPassages))
        ui->tabWidget->setTabEnabled(1, false);

    if (debugFrom(3))
        qDebug("FormDashboard was created");
    QTimer::singleShot(100, this, &FormDashboard::init);
}

FormDashboard::~FormDashboard()
{
    if (m_initialized) {
        // Widths are kept only once the table was sized to its rows or to kept widths: a screen
        // left before its first load would overwrite the stored widths with the layout's.
        if (panelOn(PanelPassages) && m_sizedEntrances)
            saveColumnWidths(ui->tablePristupy, QLatin1String(keyPristupy));
        if (panelOn(PanelPresence) && m_sizedPresent)
            saveColumnWidths(ui->tablePresent, QLatin1String(keyPresent));
        if (panelOn(PanelRequests) && m_sizedRequests)
            saveColumnWidths(ui->tableRequests, QLatin1String(keyRequests));
        if (panelOn(PanelDayIssues) && m_sizedIssues)
            saveColumnWidths(ui->tableIssues, QLatin1String(keyIssues));
    }
    if (m_loaderThread) {
        // The loader finishes its statement on its own connection and ends with its thread.
        disconnect(m_loader, nullptr, this, nullptr);
        m_loaderThread->quit();
    }
    // Closed during its set-up or a load: no wait cursor of this screen stays.
    m_sentCursors += m_pendingCursors;
    m_pendingCursors = 0;
    releaseCursors();
    if (m_setupCursor)
        QApplication::restoreOverrideCursor();
    // The models and their queries go before the connection that answered them.
    for (QSqlQueryModel *model : std::initializer_list<QSqlQueryModel *>{
             m_entranceModel, m_presentModel, m_requestsModel, m_issuesModel, m_termsModel, m_peopleCombo,
             m_intersCombo})
        delete model;
    m_view.reset();
    m_bgfPresent->deleteLater();
    delete ui;
}

bool FormDashboard::panelOn(Panel panel) const
{
    return m_panels & panel;
}

void FormDashboard::setCurrentPersonDay(quint32 uid, qint64 day)
{
    m_currentUid = uid;
    m_currentDay = day;
}

DataLoadWidget *FormDashboard::addOverlay(QAbstractItemView *view, void (FormDashboard::*slot)())
{
    auto *overlay = new DataLoadWidget(view);
    overlay->show();
    connect(overlay, &DataLoadWidget::buttonClicked, this, slot);
    return overlay;
}

// A saved width list is applied only when it fits the model's columns, so it is tried after
// the first load (the models have no columns before).
bool FormDashboard::applyColumnWidths(QTableView *table, const QString &key)
{
    QSettings settings;
    if (!table->model() || !settings.contains(key))
        return false;
    const QVariantList widths = settings.value(key).toList();
    const int columns = table->model()->columnCount();
    if (columns == 0 || widths.size() != columns)
        return false;
    for (int c = 0; c < columns; ++c)
        table->setColumnWidth(c, widths.at(c).toInt());
    return true;
}

void FormDashboard::saveColumnWidths(QTableView *table, const QString &key)
{
    if (!table->model())
        return;
    QVariantList widths;
    for (int c = 0; c < table->model()->columnCount(); ++c)
        widths << table->columnWidth(c);
    QSettings().setValue(key, widths);
}

void FormDashboard::init()
{
    if (m_initialized)
        return;
    if (debugFrom(1))
        qDebug("FormDashboard::init()");
    const QMap<QString, QVariant> vars = GlobalSettings::variableGetMultiple(
        {QStringLiteral("presenceDetail"), QStringLiteral("dayIssuesDate"), QStringLiteral("groupsPlanEnabled"),
         QStringLiteral("dayIssuesInterval"), QStringLiteral("homePanels")});
    m_issuesInterval = vars.value(QStringLiteral("dayIssuesInterval"), 0).toInt() * 1000;
    bool ok = false;
    m_panels = vars.value(QStringLiteral("homePanels"), 31).toInt(&ok);
    if (!ok)
        m_panels = 31;
    m_presenceDetail = vars.value(QStringLiteral("presenceDetail")).toInt() != 0;
    const bool groupsPlan = vars.value(QStringLiteral("groupsPlanEnabled")).toInt() != 0;
    m_groupsPlan = groupsPlan;
    m_issuesFromDay = vars.value(QStringLiteral("dayIssuesDate"), 0).toUInt();

    initPassagesPanel(groupsPlan);
    initPresencePanel();
    initRequestsPanel();
    initDayIssuesPanel(groupsPlan, vars.value(QStringLiteral("dayIssuesDate"), 0).toUInt());
    initTerminalsPanel();

    retranslateMenus();
    restrictGUI();

    if (!m_filter.isEmpty()) {
        m_bgfPresent->setActiveBranch(m_filter.value(QStringLiteral("branch")).toUInt());
        m_bgfPresent->setActiveGroup(m_filter.value(QStringLiteral("group")).toUInt());
        ui->checkBoxAbsencia->setChecked(m_filter.value(QStringLiteral("issues_Absencia")).toBool());
        ui->checkBoxPrichodOdchod->setChecked(m_filter.value(QStringLiteral("issues_PrichodOdchod")).toBool());
        ui->checkBoxNaKontrolu->setChecked(m_filter.value(QStringLiteral("issues_NaKontrolu")).toBool());
    }

    if (m_presentProxy) {
        m_bgfPresent->refresh();
        m_presentProxy->branchId = int(m_bgfPresent->activeBranch());
        m_presentProxy->groupId = int(m_bgfPresent->activeGroup());
        m_presentProxy->invalidate();
        checkResetPresentFilter();
    }

    m_initialized = true;
    ui->butResetEntrances->setEnabled(ui->comboMeno->currentIndex() >= 1 || ui->comboPrerusenie->currentIndex() >= 1);
    ui->butResetFilterIssues->setEnabled(!(ui->checkBoxAbsencia->isChecked() && ui->checkBoxPrichodOdchod->isChecked()
                                           && ui->checkBoxNaKontrolu->isChecked()));

    setUpPrintMenu();
    connectControls();

    // Item codes stored before the weekend items existed move to their current positions, once:
    // by the payroll settings dialog, created for it and never shown. The dialog is built only
    // while there is something to repair: building it took a quarter second at every return home.
    if (PamTargets::weekendItemCodesNeedRepair()) {
        Dialogs::Request repair;
        repair.arguments = {{QStringLiteral("repairWeekends"), true}};
        delete Dialogs::create(QStringLiteral("DialogPamSettings"), repair);
    }

    // The choice lists are read now; the panels wait under their "load data" overlays for the
    // first refresh, F5 or a click.
    if (m_pendingParts)
        load(0, false, false);

    if (debugFrom(3))
        qDebug("FormDashboard is initialized");
    if (m_setupCursor) {
        m_setupCursor = false;
        QApplication::restoreOverrideCursor();
    }
}

// The passages panel: its model, choice lists and refresh button; its tab off without it.
void FormDashboard::initPassagesPanel(bool groupsPlan)
{
    if (panelOn(PanelPassages)) {
        m_peopleUids = curAdmin.peopleUids;
        m_entranceModel->setFilterText(m_peopleUids);
        m_entranceModel->setGroupsPlanEnabled(groupsPlan);
        m_entranceProxy = new EntranceSortFilterProxyModel(this);
        m_entranceProxy->setSourceModel(m_entranceModel);
        ui->tablePristupy->setModel(m_entranceProxy);
        // The choice lists are read by the loader and replayed here from the rows it read, so the
        // model works on the replaying connection; the loader hands over the groups plan setting
        // it read with them.
        m_peopleCombo = new ComboModelPeople(this, true, true);
        m_peopleCombo->setDB(m_view->database(), false);
        m_peopleCombo->setAdminFlags(quint16(curAdmin.perms));
        m_intersCombo = new QSqlQueryModel(this);
        m_pendingParts |= DashboardRequest::Choices;
        m_loadEntrances = addOverlay(ui->tablePristupy, &FormDashboard::refreshEntrances);
        connect(ui->butRefreshEntrances, &QToolButton::clicked, this, &FormDashboard::refreshEntrances);
    } else {
        ui->tabWidget->setTabEnabled(1, false);
    }
}

// The presence panel: its model and refresh button; its tab off without it.
void FormDashboard::initPresencePanel()
{
    if (panelOn(PanelPresence)) {
        setPresentButtonsVisible();
        m_presentModel = new PresentPeopleModel(this);
        m_presentModel->setDatabase(m_view->database());
        m_presentModel->debugLevel = quint8(qMin<quint16>(Tarvo::debugLevel(), 255));
        m_presentProxy = new PresentPeopleProxyModel(this);
        m_presentProxy->setSourceModel(m_presentModel);
        m_presentProxy->setSortLocaleAware(true);
        m_presentProxy->setSortRole(Qt::EditRole);
        ui->tablePresent->setModel(m_presentProxy);
        ui->tablePresent->sortByColumn(PresentPeopleModel::ColTime, Qt::DescendingOrder);
        m_loadPresent = addOverlay(ui->tablePresent, &FormDashboard::refreshPresent);
        connect(ui->butRefreshPresence, &QToolButton::clicked, this, &FormDashboard::refreshPresent);
    } else {
        ui->tabWidget->setTabEnabled(2, false);
    }
}

// The requests panel: its model, menu and refresh button; hidden without it.
void FormDashboard::initRequestsPanel()
{
    if (panelOn(PanelRequests)) {
        RequestsModel::setTextLimit(64);
        m_requestsModel = new RequestsModel(this);
        m_requestsModel->setDatabase(m_view->database());
        m_requestsModel->setRestrictedAid(curAdminId);
        m_requestsModel->setStatus(QStringLiteral("N"));
        ui->tableRequests->setModel(m_requestsModel);
        ui->tableRequests->horizontalHeader()->setSortIndicatorShown(true);
        m_requestsMenu = new QMenu(this);
        m_requestsMenu->addAction(QString(), this, &FormDashboard::acceptRequestClicked);
        m_requestsMenu->addAction(QString(), this, &FormDashboard::denyRequestClicked);
        m_requestsMenu->addAction(QString(), this, &FormDashboard::stornoRequestClicked);
        m_loadRequests = addOverlay(ui->tableRequests, &FormDashboard::refreshRequests);
        connect(ui->butRefreshRequests, &QToolButton::clicked, this, &FormDashboard::refreshRequests);
    } else {
        ui->requestsContainer->hide();
    }
}

// The day issues panel: its model, menu, timer and refresh button; hidden without it.
void FormDashboard::initDayIssuesPanel(bool groupsPlan, uint fromDay)
{
    if (panelOn(PanelDayIssues)) {
        m_issuesModel = new DayIssuesModel(this);
        m_issuesModel->setDatabase(m_view->database());
        m_issuesModel->setFromDay(fromDay);
        m_issuesModel->setRestrictedAid(curAdminId);
        m_issuesModel->setGroupsPlanEnabled(groupsPlan);
        // The model's reloads are read by the loader, with the wait cursor until they are shown.
        m_issuesModel->setLoader([this](bool counts) {
            queueDayIssues(counts);
            load(DashboardRequest::DayIssues, counts, true);
        });
        m_issuesProxy = new QSortFilterProxyModel(this);
        m_issuesProxy->setSourceModel(m_issuesModel);
        m_issuesProxy->setSortRole(Qt::EditRole);
        m_issuesProxy->setSortLocaleAware(true);
        ui->tableIssues->setModel(m_issuesProxy);
        ui->tableIssues->sortByColumn(0, Qt::AscendingOrder);
        m_issuesMenu = new QMenu(this);
        m_setCheckedAction = m_issuesMenu->addAction(QString(), this, &FormDashboard::setCheckedClicked);
        m_setCheckedAction->setEnabled(m_monthCalc != nullptr);
        if (m_issuesInterval > 0) {
            m_issuesTimer = new QTimer(this);
            m_issuesTimer->setSingleShot(true);
            m_issuesTimer->setInterval(m_issuesInterval);
            connect(m_issuesTimer, &QTimer::timeout, this, &FormDashboard::refreshDayIssuesSlot);
            m_issuesTimer->start();
        }
        m_loadIssues = addOverlay(ui->tableIssues, &FormDashboard::refreshDayIssuesSlot);
        connect(ui->butRefreshDayIssues, &QToolButton::clicked, this, &FormDashboard::refreshDayIssuesSlot);
    } else {
        ui->dayIssContainer->hide();
    }
}

// The terminals panel: its model and refresh button; its tab off without it.
void FormDashboard::initTerminalsPanel()
{
    if (panelOn(PanelTerminals)) {
        m_termsModel = new TermsOnlineModel(this);
        m_termsModel->setDatabase(m_view->database());
        m_termsProxy = new QSortFilterProxyModel(this);
        m_termsProxy->setSourceModel(m_termsModel);
        m_termsProxy->setSortLocaleAware(true);
        ui->termsList->setModel(m_termsProxy);
        ui->termsList->setItemDelegate(new TerminalDelegate(this));
        m_loadTerms = addOverlay(ui->termsList, &FormDashboard::refreshTerms);
        connect(ui->butRefreshTerminals, &QToolButton::clicked, this, &FormDashboard::refreshTerms);
    } else {
        ui->tabWidget->setTabEnabled(0, false);
    }
}

void FormDashboard::setUpPrintMenu()
{
    auto *printGroup = new QActionGroup(this);
    printGroup->setExclusive(true);
    for (QAction *a : {ui->actionPrintToPrinter, ui->actionPrintToPDF, ui->actionPrintToXLS})
        printGroup->addAction(a);
    ui->actionPrintToPrinter->setChecked(true);
    auto *printMenu = new QMenu(this);
    printMenu->addActions({ui->actionPrintToPrinter, ui->actionPrintToPDF, ui->actionPrintToXLS});
    ui->tbutPrint->setMenu(printMenu);
}

// The filters, the selections, the scroll bar and F5.
void FormDashboard::connectControls()
{
    connect(ui->comboMeno, &QComboBox::currentIndexChanged, this, &FormDashboard::refreshEntrances);
    connect(ui->comboPrerusenie, &QComboBox::currentIndexChanged, this, qOverload<>(&FormDashboard::filterChanged));
    for (QCheckBox *box : {ui->checkBoxAbsencia, ui->checkBoxPrichodOdchod, ui->checkBoxNaKontrolu}) {
        connect(box, &QCheckBox::clicked, this, &FormDashboard::refreshDayIssuesSlot);
        connect(box, &QCheckBox::clicked, this, &FormDashboard::saveFilter);
    }
    connect(ui->comboMeno, &QComboBox::currentIndexChanged, this, &FormDashboard::saveFilter);
    connect(ui->comboPrerusenie, &QComboBox::currentIndexChanged, this, &FormDashboard::saveFilter);
    if (m_requestsModel)
        connect(ui->tableRequests->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &FormDashboard::selectedRequestRow);
    if (m_issuesProxy)
        connect(ui->tableIssues->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &FormDashboard::selectedDayIssueRow);
    connect(ui->tableIssues->verticalScrollBar(), &QScrollBar::valueChanged, this, &FormDashboard::onTableIssuesScrollBar);

    auto *f5 = new QShortcut(QKeySequence(QStringLiteral("F5")), this);
    connect(f5, &QShortcut::activated, this, &FormDashboard::refreshData);
}

void FormDashboard::saveFilter()
{
    if (debugFrom(2))
        qDebug("FormDashboard::saveFilter()");
    QVariantMap map = m_filter;
    map.insert(QStringLiteral("person"), choiceRow(ui->comboMeno, QStringLiteral("person")));
    map.insert(QStringLiteral("interrupt"), choiceRow(ui->comboPrerusenie, QStringLiteral("interrupt")));
    map.insert(QStringLiteral("branch"), m_bgfPresent->activeBranch());
    map.insert(QStringLiteral("group"), m_bgfPresent->activeGroup());
    map.insert(QStringLiteral("issues_Absencia"), ui->checkBoxAbsencia->isChecked());
    map.insert(QStringLiteral("issues_PrichodOdchod"), ui->checkBoxPrichodOdchod->isChecked());
    map.insert(QStringLiteral("issues_NaKontrolu"), ui->checkBoxNaKontrolu->isChecked());
    emit filterChanged(QLatin1String(moduleKey), map);
    ui->butResetEntrances->setEnabled(ui->comboMeno->currentIndex() >= 1 || ui->comboPrerusenie->currentIndex() >= 1);
    ui->butResetFilterIssues->setEnabled(!(ui->checkBoxAbsencia->isChecked() && ui->checkBoxPrichodOdchod->isChecked()
                                           && ui->checkBoxNaKontrolu->isChecked()));
}

// Until the choice lists are shown, the rows chosen when the screen was left.
int FormDashboard::choiceRow(QComboBox *combo, const QString &key) const
{
    if (m_peopleCombo && !m_choicesShown)
        return m_filter.value(key, 0).toInt();
    return combo->currentIndex();
}

void FormDashboard::on_tabWidget_currentChanged(int index)
{
    if (debugFrom(2))
        qDebug("FormDashboard::on_tabWidget_currentChanged(index: %i)", index);
    m_filter.insert(QStringLiteral("tabIndex"), index);
    saveFilter();
}

void FormDashboard::Refresh()
{
    if (debugFrom(2))
        qDebug("FormDashboard::Refresh()");
    if (QObject *from = sender())
        qDebug("FormDashboard::Refresh() - sender: %s", from->metaObject()->className());
    if (!m_initialized) {
        // No events are run first: a screen change among them would delete the form under this
        // call. The marks of this moment; the set-up's first load reads the panels.
        checkLastTime();
        init();
        return;
    }
    m_currentDay = currentDayStart();
    // The watch runs in the loader: a change loads the passages and the people present with it.
    load(DashboardRequest::Terms | DashboardRequest::Requests | DashboardRequest::Watch | DashboardRequest::Announce,
         false, true);
}

void FormDashboard::refreshData()
{
    if (debugFrom(2))
        qDebug("FormDashboard::refreshData()");
    if (!m_initialized) {
        qWarning("FormDashboard::refreshData() - skipping (not initialized)!");
        return;
    }
    m_currentDay = currentDayStart();
    load(DashboardRequest::Passages | DashboardRequest::Presence | DashboardRequest::Terms | DashboardRequest::Requests
             | DashboardRequest::Announce,
         false, true);
}

// Loads.

void FormDashboard::load(int parts, bool issueCounts, bool wait)
{
    if (!m_initialized)
        return;
    if (wait) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++m_pendingCursors;
    }
    m_pendingParts |= parts;
    m_pendingCounts = m_pendingCounts || issueCounts;
    if (!m_loading && !m_holdLoads)
        sendLoad();
}

void FormDashboard::sendLoad()
{
    DashboardRequest r;
    r.parts = m_pendingParts;
    r.issueCounts = m_pendingCounts;
    m_pendingParts = 0;
    m_pendingCounts = false;
    // Only the panels that are on.
    if (!panelOn(PanelTerminals) || !m_termsModel)
        r.parts &= ~DashboardRequest::Terms;
    if (!panelOn(PanelRequests) || !m_requestsModel)
        r.parts &= ~DashboardRequest::Requests;
    if (panelOn(PanelPassages) && m_entranceProxy)
        r.onChange |= DashboardRequest::Passages;
    else
        r.parts &= ~DashboardRequest::Passages;
    if (panelOn(PanelPresence) && m_presentModel)
        r.onChange |= DashboardRequest::Presence;
    else
        r.parts &= ~DashboardRequest::Presence;
    if (!panelOn(PanelDayIssues) || !m_issuesModel || ui->dayIssContainer->isHidden())
        r.parts &= ~DashboardRequest::DayIssues;
    if (!m_peopleCombo)
        r.parts &= ~DashboardRequest::Choices;

    r.debugLevel = Tarvo::debugLevel();
    r.aid = curAdminId;
    r.groupsPlan = m_groupsPlan;
    r.lastEntranceChange = m_lastEntranceChange;
    r.lastCalcMark = m_lastCalcMark;
    r.lastEntranceDate = m_lastEntranceDate;
    r.peopleUids = m_peopleUids;
    if (m_peopleCombo && ui->comboMeno->currentIndex() > 0) {
        r.passageUid = m_peopleCombo->record(ui->comboMeno->currentIndex()).value(QStringLiteral("uid")).toUInt();
        if (debugFrom(1) && (r.parts & DashboardRequest::Passages))
            qDebug() << "curUid =" << r.passageUid;
    } else if (m_peopleCombo && !m_choicesShown)
        r.personRow = choiceRow(ui->comboMeno, QStringLiteral("person"));
    r.allInterruptionsText = tr("- všetky -");
    r.passagesFrom = m_passagesFrom;
    r.passagesTo = m_passagesTo;
    const QDate today = QDate::currentDate();
    r.requestsFrom = uint(QDateTime(today.addMonths(-3), QTime(0, 0)).toSecsSinceEpoch());
    r.requestsTo = uint(QDateTime(today.addMonths(60), QTime(0, 0)).toSecsSinceEpoch());
    r.today = quint32(currentDayStart());
    r.issuesFromDay = m_issuesFromDay;
    r.issuesLimit = m_issuesAsk.limit;
    r.showAbsence = m_issuesAsk.absence;
    r.showMissingPassage = m_issuesAsk.missing;
    r.showToCheck = m_issuesAsk.toCheck;
    m_issuesInFlight = r.parts & DashboardRequest::DayIssues;
    if (m_issuesInFlight) {
        m_issuesRunning = m_issuesAsk;
        m_issuesRunningCounts = r.issueCounts;
        m_issuesRunningChange = m_daysChanged;
    }

    if (!m_loader) {
        // The panels are read off the window's thread: read on it, the home screen froze at
        // 1,000 people.
        m_loaderThread = new QThread;
        m_loaderThread->setObjectName(QStringLiteral("dashboard-loader"));
        m_loader = new DashboardLoader(QSqlDatabase::database());
        m_loader->moveToThread(m_loaderThread);
        connect(m_loaderThread, &QThread::finished, m_loader, &QObject::deleteLater);
        connect(m_loaderThread, &QThread::finished, m_loaderThread, &QObject::deleteLater);
        connect(m_loader, &DashboardLoader::loaded, this, &FormDashboard::showLoaded, Qt::QueuedConnection);
        // A program that quits waits for the statement being read rather than ending under it.
        connect(qApp, &QCoreApplication::aboutToQuit, m_loaderThread, [thread = m_loaderThread]() {
            thread->quit();
            thread->wait();
        });
        m_loaderThread->start();
    }
    m_loading = true;
    m_sentCursors += m_pendingCursors;
    m_pendingCursors = 0;
    DashboardLoader *loader = m_loader;
    QMetaObject::invokeMethod(loader, [loader, r]() { loader->load(r); }, Qt::QueuedConnection);
}

// Each panel is shown in a turn of the event loop of its own, so the window answers between
// them; the load ends (and the next one is sent) after the last.
void FormDashboard::showLoaded(const DashboardResult &result)
{
    auto shown = std::make_shared<const DashboardResult>(result);
    const int parts = result.loaded;
    if (result.request.parts & DashboardRequest::Watch) {
        if (debugFrom(2) && !result.watchChanged)
            qDebug("FormDashboard::Refresh() - last time not changed");
        m_lastEntranceChange = result.lastEntranceChange;
        m_lastEntranceDate = result.lastEntranceDate;
        m_lastCalcMark = result.lastCalcMark;
    }
    if (parts & DashboardRequest::Passages) {
        m_passagesFrom = result.passagesFrom;
        m_passagesTo = result.passagesTo;
    }
    if (result.watchChanged) {
        // The watch saw a change: the open day dialog reloads first, then the passages and the
        // people present that came with this load are shown.
        if (debugFrom(2))
            qDebug("FormDashboard::refreshAttenData()");
        const QPointer<FormDashboard> alive(this);
        emit refreshDialogAtten();
        if (!alive)
            return;
    }
    m_showSteps.clear();
    if (parts & DashboardRequest::Choices)
        m_showSteps.push_back([this, shown]() { showChoices(*shown); });
    if (parts & DashboardRequest::Terms)
        m_showSteps.push_back([this, shown]() { showTerms(shown->terms); });
    if (parts & DashboardRequest::Requests)
        m_showSteps.push_back([this, shown]() { showRequests(shown->requests, shown->request); });
    if (parts & DashboardRequest::Passages)
        m_showSteps.push_back([this, shown]() { showPassages(shown->passages, shown->request); });
    if (parts & DashboardRequest::Presence)
        m_showSteps.push_back([this, shown]() { showPresent(shown->present, *shown); });
    if (parts & DashboardRequest::DayIssues)
        m_showSteps.push_back([this, shown]() { showDayIssues(*shown); });
    m_showSteps.push_back([this, shown]() {
        m_loading = false;
        // The load's cursors go before its announcements, whose receivers may close the screen.
        releaseCursors();
        const QPointer<FormDashboard> alive(this);
        if (shown->watchChanged && debugFrom(3))
            qDebug("FormDashboard::refreshAttenData() - DONE");
        if (alive && (shown->request.parts & DashboardRequest::Announce))
            emit dataRefreshed();
        if (alive && m_pendingParts && !m_loading)
            sendLoad();
    });
    showNextStep();
}

void FormDashboard::showNextStep()
{
    if (m_showSteps.empty())
        return;
    const std::function<void()> step = std::move(m_showSteps.front());
    m_showSteps.pop_front();
    const QPointer<FormDashboard> alive(this); // a slot of the announce may close the screen
    step();
    if (alive && !m_showSteps.empty())
        QTimer::singleShot(0, this, &FormDashboard::showNextStep);
}

void FormDashboard::showChoices(const DashboardResult &result)
{
    DashboardLoader::setUpPeopleChoices(*m_peopleCombo, result.request, result.choicesGroupsPlan);
    m_view->clear();
    for (const RowSet &rows : result.peopleChoices)
        m_view->push(rows);
    m_peopleCombo->refresh(true);
    m_view->clear();
    for (const RowSet &rows : result.interruptionChoices)
        m_view->push(rows);
    DashboardLoader::readInterruptionChoices(*m_intersCombo, m_view->database(), result.request);
    m_view->clear();
    {
        // The rows chosen before are taken over, not chosen anew.
        const QSignalBlocker people(ui->comboMeno);
        const QSignalBlocker inters(ui->comboPrerusenie);
        ui->comboMeno->setModel(m_peopleCombo);
        ui->comboPrerusenie->setModel(m_intersCombo);
        if (!m_filter.isEmpty()) {
            ui->comboMeno->setCurrentIndex(m_filter.value(QStringLiteral("person")).toInt());
            ui->comboPrerusenie->setCurrentIndex(m_filter.value(QStringLiteral("interrupt")).toInt());
        }
    }
    m_choicesShown = true;
    ui->butResetEntrances->setEnabled(ui->comboMeno->currentIndex() >= 1 || ui->comboPrerusenie->currentIndex() >= 1);
    // The restored type is applied at once: else the combo would show a type while every passage is listed.
    if (m_entranceProxy && ui->comboPrerusenie->currentIndex() >= 1)
        filterChanged();
}

// The model runs its own refresh on the rows the loader read for the same statement.
void FormDashboard::queueRows(const RowSet &rows)
{
    m_view->clear();
    if (!rows.sql.isEmpty())
        m_view->push(rows);
}

void FormDashboard::refreshAttenData()
{
    if (debugFrom(2))
        qDebug("FormDashboard::refreshAttenData()");
    emit refreshDialogAtten();
    load(DashboardRequest::Passages | DashboardRequest::Presence, false, true);
    if (debugFrom(3))
        qDebug("FormDashboard::refreshAttenData() - DONE");
}

bool FormDashboard::canChangeData() const
{
    return ProgramState::state() == ProgramState::Normal
           && (curAdminId == 0 || curAdminId == 1 || curAdmin.status >= 2);
}

void FormDashboard::restrictGUI()
{
    if (canChangeData())
        return;
    if (m_issuesMenu) {
        m_issuesMenu->setEnabled(false);
        m_setCheckedAction->setEnabled(false);
    }
    if (m_requestsMenu) {
        m_requestsMenu->setEnabled(false);
        for (QAction *action : m_requestsMenu->actions())
            action->setEnabled(false);
    }
}

// The texts of the lists' context menus.
void FormDashboard::retranslateMenus()
{
    if (m_requestsMenu) {
        const QList<QAction *> actions = m_requestsMenu->actions();
        const QList<QChar> verbs{QLatin1Char('A'), QLatin1Char('D'), QLatin1Char('S')};
        for (int i = 0; i < actions.size() && i < verbs.size(); ++i)
            actions.at(i)->setText(DialogCloseRequest::verb(verbs.at(i)));
    }
    if (m_setCheckedAction)
        m_setCheckedAction->setText(tr("Označiť ako skontrolované"));
}

// Once a list has its rows and headings in a new language, its columns grow to them.
void FormDashboard::fitColumnsAfterLanguage(QTableView *table)
{
    if (!m_relanguaged.contains(table))
        return;
    m_relanguaged.remove(table);
    fitColumnsToTexts(table);
}

void FormDashboard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        fitCounts(ui->labIssuesTitle);
        if (m_entranceModel)
            m_entranceModel->retranslate();
        retranslateMenus();
        // The lists keep their rows until their next load; their columns grow to the new texts
        // now (else headings and dates in the new language are cut) and again with that load.
        if (m_initialized) {
            m_relanguaged = {ui->tableRequests, ui->tableIssues, ui->tablePristupy, ui->tablePresent};
            for (QTableView *table : std::as_const(m_relanguaged))
                fitColumnsToTexts(table);
        }
    }
    QWidget::changeEvent(event);
}

// Passage watch and the day dialog.


bool FormDashboard::checkLastTime()
{
    PassageWatch watch;
    watch.lastEntranceChange = m_lastEntranceChange;
    watch.lastEntranceDate = m_lastEntranceDate;
    watch.lastCalcMark = m_lastCalcMark;
    const bool changed = watch.check(QSqlDatabase::database(), quint32(currentDayStart()), Tarvo::debugLevel());
    m_lastEntranceChange = watch.lastEntranceChange;
    m_lastEntranceDate = watch.lastEntranceDate;
    m_lastCalcMark = watch.lastCalcMark;
    if (watch.windowMoved) {
        m_passagesFrom = watch.from;
        m_passagesTo = watch.to;
        m_entranceModel->setDateRange(m_passagesFrom, m_passagesTo);
    }
    return changed;
}

void FormDashboard::calculateAttenFrom(uint day, bool force)
{
    if (debugFrom(2))
        qDebug("FormDashboard::calculateAttenFrom(%i, %s)", int(day), force ? "TRUE" : "FALSE");
    emit sigCalculateFrom(m_dialogUid ? m_dialogUid : m_currentUid, day, force);
    // Both reloads go to the loader as one load: the passages do not wait for the presence.
    m_holdLoads = true;
    refreshPresent();
    refreshEntrances();
    m_holdLoads = false;
    if (m_initialized && m_pendingParts && !m_loading)
        sendLoad();
}

void FormDashboard::attendanceRecalculated()
{
    if (debugFrom(2))
        qDebug("FormDashboard::attendanceRecalculated()");
    if (!m_initialized)
        return;
    ++m_daysChanged;
    refreshDayIssues(true);
    refreshEntrances();
    emit refreshDialogAtten();
}

void FormDashboard::showDialogAtten(const QSqlRecord &record)
{
    if (debugFrom(2))
        qDebug("FormDashboard::showDialogAtten()");
    if (m_currentUid == 0 || m_currentDay == 0)
        return;
    if (!adminHasAccess(ScreenMonthlyOverview))
        return;
    const QStringList visible = curAdmin.peopleUids.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (!visible.contains(QString::number(m_currentUid))) {
        UiServices::warning(this, tr("Detail dňa"),
                            tr("Na úpravu dochádzky zamestnanca %1 nemáte dostatočné oprávnenie!")
                                .arg(record.value(QStringLiteral("name")).toString()));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    emit sigPauseAutoRefresh(true);
    m_dialogUid = m_currentUid;
    m_dialogDay = m_currentDay;
    Dialogs::Request request;
    request.parent = this;
    request.funds = m_fundsRepo;
    request.arguments = {{QStringLiteral("day"), uint(m_dialogDay)},
                         {QStringLiteral("uid"), m_dialogUid},
                         {QStringLiteral("begin"), record.value(QStringLiteral("begin")).toUInt()},
                         {QStringLiteral("end"), record.value(QStringLiteral("end")).toUInt()},
                         {QStringLiteral("personName"), record.value(QStringLiteral("name")).toString()},
                         {QStringLiteral("centerChartToShift"), m_centerChartToShift}};
    // The day dialog is the attendance folder's: its signals are connected by name.
    request.prepare = [this](QDialog *dialog) {
        connect(dialog, SIGNAL(calculateAttenFrom(uint,bool)), this, SLOT(calculateAttenFrom(uint,bool)));
        connect(dialog, SIGNAL(calculateAttenFrom(uint,bool)), dialog, SLOT(refreshData()));
        // A manual change of the day row recalculates from that day, also when the balance stays.
        connect(dialog, SIGNAL(recalculationRequested(uint,bool)), this, SLOT(calculateAttenFrom(uint,bool)));
        connect(dialog, SIGNAL(dataChanged()), this, SLOT(refreshAttenData()));
        connect(dialog, SIGNAL(changeLastCalc(LastCalcModes,uint)), this, SIGNAL(changeLastCalc(LastCalcModes,uint)));
        connect(dialog, SIGNAL(commitDB()), this, SIGNAL(commitDB()));
        connect(this, SIGNAL(refreshDialogAtten()), dialog, SLOT(refreshData()));
        connect(dialog, SIGNAL(setDayChecked(QString)), this, SLOT(setDayChecked(QString)));
    };
    QDialog *dialog = Dialogs::create(QStringLiteral("DialogAtten"), request);
    QApplication::restoreOverrideCursor();
    if (!dialog) {
        m_dialogUid = 0;
        m_dialogDay = 0;
        emit sigPauseAutoRefresh(false);
        return;
    }
    const int result = dialog->exec();
    m_dialogUid = 0;
    m_dialogDay = 0;
    if (result)
        Refresh();
    dialog->deleteLater();
    emit sigPauseAutoRefresh(false);
}

// Requests.

void FormDashboard::refreshRequests()
{
    // The container hides itself on an empty list; the panel switch decides whether to reload.
    if (!panelOn(PanelRequests) || !m_requestsModel)
        return;
    if (debugFrom(2))
        qDebug("FormDashboard::refreshRequests()");
    load(DashboardRequest::Requests);
}

void FormDashboard::showRequests(const RowSet &rows, const DashboardRequest &request)
{
    m_currentRequest = 0;
    DashboardLoader::setUpRequests(*m_requestsModel, request);
    queueRows(rows);
    m_requestsModel->refresh();
    m_view->clear();
    if (m_loadRequests)
        m_loadRequests->hide();
    ui->tableRequests->setColumnHidden(0, true);
    for (int c = 8; c < m_requestsModel->columnCount(); ++c)
        ui->tableRequests->setColumnHidden(c, true);
    const int rows_ = m_requestsModel->rowCount();
    ui->requestsContainer->setVisible(rows_ > 0);
    if (!m_sizedRequests && rows_ > 0) {
        m_sizedRequests = applyColumnWidths(ui->tableRequests, QLatin1String(keyRequests));
        if (!m_sizedRequests) {
            for (int c = 1; c < m_requestsModel->columnCount() - 1; ++c)
                ui->tableRequests->resizeColumnToContents(c);
            m_sizedRequests = true;
        }
    }
    fitColumnsAfterLanguage(ui->tableRequests);
    ui->labRequests->setText(QStringLiteral("(%1)").arg(rows_));
    if (debugFrom(3))
        qDebug("FormDashboard::refreshRequests() - DONE");
}

void FormDashboard::selectedRequestRow(const QModelIndex &index)
{
    if (!panelOn(PanelRequests))
        return;
    if (debugFrom(2))
        qDebug("FormDashboard::selectedRequestRow(%i)", index.row());
    m_currentRequest = m_requestsModel->record(index.row()).value(QStringLiteral("rid")).toUInt();
}

void FormDashboard::on_tableRequests_customContextMenuRequested(const QPoint &pos)
{
    if (panelOn(PanelRequests) && m_requestsMenu)
        m_requestsMenu->popup(ui->tableRequests->viewport()->mapToGlobal(pos));
}

void FormDashboard::acceptRequestClicked()
{
    closeRequest(QLatin1Char('A'));
}

void FormDashboard::denyRequestClicked()
{
    closeRequest(QLatin1Char('D'));
}

void FormDashboard::stornoRequestClicked()
{
    closeRequest(QLatin1Char('S'));
}

void FormDashboard::closeRequest(QChar act)
{
    if (!panelOn(PanelRequests) || !m_requestsModel)
        return;
    // The menu is only the first gate.
    if (!canChangeData())
        return;
    if (!m_requestsRepo) {
        m_requestsRepo = new RequestsRepository(this);
        m_requestsRepo->debugLevel = quint8(qMin<quint16>(Tarvo::debugLevel(), 255));
        m_requestsRepo->setAttachInvitation(true);
    }
    // Only new requests are listed: none is cancelled once closed, and there is no statement to show.
    RequestCloser::Options options;
    options.confirmFirst = true;
    options.cancelClosed = false;
    options.prefillStatement = false;
    RequestCloser closer(m_requestsRepo, m_fundsRepo, this);
    const RequestCloser::Result result = closer.close(m_currentRequest, act, curAdminId, options);
    if (result == RequestCloser::Refused || result == RequestCloser::Closed)
        refreshRequests();
    // Calculated at once: with the periodic calculation off, the decided days stayed out of the figures.
    if (result == RequestCloser::Closed && closer.changedUid())
        emit sigCalculateFrom(closer.changedUid(), closer.changedFrom(), true);
}

// Day issues.

void FormDashboard::sizeIssueColumns()
{
    for (int c = 6; c < m_issuesModel->columnCount(); ++c)
        ui->tableIssues->setColumnHidden(c, true);
    if (!m_sizedIssues && m_issuesModel->columnCount() > 0) {
        m_sizedIssues = applyColumnWidths(ui->tableIssues, QLatin1String(keyIssues));
        // Sized to the contents once there are rows to measure.
        if (!m_sizedIssues && m_issuesModel->rowCount() > 0) {
            for (int c = 0; c <= 4; ++c)
                ui->tableIssues->resizeColumnToContents(c);
            m_sizedIssues = true;
        }
        // Until there is a row to measure (and no saved widths), the headings size the columns.
        if (!m_sizedIssues)
            fitColumnsToTexts(ui->tableIssues);
    }
    fitColumnsAfterLanguage(ui->tableIssues);
    if (debugFrom(3))
        qDebug("FormDashboard::refreshDayIssues() - DONE");
}

void FormDashboard::refreshDayIssues(bool reloadCount)
{
    if (!panelOn(PanelDayIssues) || !m_issuesModel || !ui->dayIssContainer->isVisible())
        return;
    IssuesAsk ask;
    ask.limit = quint32(m_issuesModel->pageSize);
    ask.absence = ui->checkBoxAbsencia->isChecked();
    ask.missing = ui->checkBoxPrichodOdchod->isChecked();
    ask.toCheck = ui->checkBoxNaKontrolu->isChecked();
    // A reload asked while one is read is dropped when that one answers it: the same page and
    // kinds, the counts if asked, read after the last change of the days made here. Other
    // kinds (a box clicked meanwhile) or newer days follow it as the next load.
    if (m_issuesInFlight && !(m_pendingParts & DashboardRequest::DayIssues) && ask == m_issuesRunning
        && (!reloadCount || m_issuesRunningCounts) && m_issuesRunningChange == m_daysChanged)
        return;
    if (debugFrom(2))
        qDebug("FormDashboard::refreshDayIssues()");
    m_issuesModel->rowLimit = ask.limit;
    m_issuesModel->showAbsence = ask.absence;
    m_issuesModel->showMissingPassage = ask.missing;
    m_issuesModel->showToCheck = ask.toCheck;
    m_issuesModel->refresh(reloadCount);
}

// What the model asks for is read with the next load.
void FormDashboard::queueDayIssues(bool counts)
{
    m_issuesAsk.limit = m_issuesModel->rowLimit;
    m_issuesAsk.absence = m_issuesModel->showAbsence;
    m_issuesAsk.missing = m_issuesModel->showMissingPassage;
    m_issuesAsk.toCheck = m_issuesModel->showToCheck;
    m_pendingParts |= DashboardRequest::DayIssues;
    m_pendingCounts = m_pendingCounts || counts;
}

void FormDashboard::releaseCursors()
{
    for (; m_sentCursors > 0; --m_sentCursors)
        QApplication::restoreOverrideCursor();
}

void FormDashboard::showDayIssues(const DashboardResult &result)
{
    m_issuesInFlight = false;
    DashboardLoader::setUpDayIssues(*m_issuesModel, result.request);
    queueRows(result.issues);
    m_issuesModel->read(false);
    m_view->clear();
    if (m_loadIssues)
        m_loadIssues->hide();
    if (result.countsRead) {
        m_issuesModel->setCounts(result.absence, result.missing, result.toCheck);
        ui->labIssuesTitle->setText(tr("%1 neuzavretých / %2 na kontrolu")
                                        .arg(m_issuesModel->unclosedCount())
                                        .arg(m_issuesModel->toCheckCount()));
        fitCounts(ui->labIssuesTitle);
        ui->checkBoxAbsencia->setText(tr("Absencia (%1)").arg(m_issuesModel->absenceCount()));
        ui->checkBoxPrichodOdchod->setText(tr("Chýba príchod/odchod (%1)").arg(m_issuesModel->missingPassageCount()));
        ui->checkBoxNaKontrolu->setText(tr("Na kontrolu (%1)").arg(m_issuesModel->toCheckCount()));
        m_reloadIssueCounts = false;
    }
    sizeIssueColumns();
    if (m_issuesTimer)
        m_issuesTimer->start(m_issuesInterval);
}

void FormDashboard::refreshDayIssuesSlot()
{
    if (debugFrom(2))
        qDebug("FormDashboard::refreshDayIssuesSlot()");
    refreshDayIssues(m_reloadIssueCounts);
}

void FormDashboard::resetIssuesFilter()
{
    for (QCheckBox *box : {ui->checkBoxAbsencia, ui->checkBoxPrichodOdchod, ui->checkBoxNaKontrolu})
        box->setChecked(true);
    refreshDayIssues(false);
    saveFilter();
}

void FormDashboard::onTableIssuesScrollBar(int value)
{
    if (!m_issuesModel || value != ui->tableIssues->verticalScrollBar()->maximum())
        return;
    // A reload being read brings its own first page.
    if (m_issuesInFlight || (m_pendingParts & DashboardRequest::DayIssues))
        return;
    // The next page, once the last one asked for is shown whole; its columns are fitted when
    // it arrives.
    m_issuesModel->loadNextPage();
}

void FormDashboard::selectedDayIssueRow(const QModelIndex &index)
{
    m_currentIssue = m_issuesModel->record(m_issuesProxy->mapToSource(index).row());
}

void FormDashboard::on_tableIssues_doubleClicked(const QModelIndex &index)
{
    if (!m_issuesModel)
        return;
    const QSqlRecord record = m_issuesModel->record(m_issuesProxy->mapToSource(index).row());
    m_currentIssue = record;
    m_currentUid = record.value(QStringLiteral("uid")).toUInt();
    m_currentDay = qint64(record.value(QStringLiteral("day")).toUInt());
    showDialogAtten(record);
}

void FormDashboard::on_tableIssues_customContextMenuRequested(const QPoint &pos)
{
    if (m_issuesMenu)
        m_issuesMenu->popup(ui->tableIssues->viewport()->mapToGlobal(pos));
}

void FormDashboard::setCheckedClicked()
{
    if (debugFrom(2))
        qDebug("FormDashboard::setCheckedClicked()");
    if (!m_issuesModel)
        return;
    QStringList ids;
    QMap<uint, QSet<uint>> months;
    for (const QModelIndex &index : ui->tableIssues->selectionModel()->selectedRows()) {
        const QSqlRecord r = m_issuesModel->record(m_issuesProxy->mapToSource(index).row());
        if (r.value(QStringLiteral("ok")).toInt() != 2)
            continue;
        ids << r.value(QStringLiteral("id")).toString();
        months[r.value(QStringLiteral("uid")).toUInt()].insert(
            uint(tsToMonthNumber(r.value(QStringLiteral("day")).toLongLong())));
    }
    if (debugFrom(2))
        qDebug() << "ids count:" << ids.size();
    const QString title = tr("Označiť ako skontrolované");
    if (ids.isEmpty()) {
        UiServices::warning(this, title, tr("Označené dni nie sú v stave 'odporúčaná kontrola'."));
        return;
    }
    if (!m_monthCalc) {
        UiServices::critical(this, title, tr("Nie je možné pokračovať pre internú chybu (chýba AttenMonthCalculator)!"));
        return;
    }
    if (!UiServices::askYesNo(this, title,
                              tr("Označené dni v stave 'odporúčaná kontrola' (%1) budú nastavené ako 'skontrolované', "
                                 "naozaj si to prajete?")
                                  .arg(ids.size())))
        return;
    AttenRepository repo(m_monthCalc);
    if (!repo.setDayChecked(ids.join(QLatin1Char(',')))) {
        UiServices::critical(this, title, tr("Operácia zlyhala!"));
        return;
    }
    ++m_daysChanged;
    m_monthCalc->setDebugLevel(quint8(Tarvo::debugLevel()));
    m_monthCalc->setUseAdminId(true, curAdminId);
    m_monthCalc->createAttenMonthRecords(months, false);
    refreshDayIssues(true);
}

bool FormDashboard::setDayChecked(const QString &ids)
{
    if (debugFrom(2))
        qDebug() << "FormDashboard::setDayChecked(" << ids << ")";
    // The day shown by the dialog that asked, not the dashboard's current day (a refresh moves
    // that one to today while the dialog is open).
    quint32 uid = m_dialogUid ? m_dialogUid : m_currentUid;
    qint64 day = m_dialogDay ? m_dialogDay : m_currentDay;
    if (QObject *dialog = sender(); dialog && dialog->inherits("DialogAtten")) {
        if (const uint shown = dialog->property("shownDay").toUInt())
            day = shown;
    }
    if (!m_monthCalc || uid == 0 || day == 0)
        return false;
    AttenRepository repo(m_monthCalc);
    const bool ok = repo.setDayChecked(uid, uint(tsToMonthNumber(day)), ids);
    if (ok) {
        ++m_daysChanged;
        m_reloadIssueCounts = true;
        QTimer::singleShot(100, this, &FormDashboard::refreshDayIssuesSlot);
    }
    return ok;
}

// Presence.

void FormDashboard::refreshPresent()
{
    if (!panelOn(PanelPresence) || !m_presentModel)
        return;
    if (debugFrom(2))
        qDebug("FormDashboard::refreshPresent()");
    load(DashboardRequest::Presence);
}

void FormDashboard::showPresent(const RowSet &rows, const DashboardResult &result)
{
    DashboardLoader::setUpPresence(*m_presentModel, result.request, result.presenceGroupsPlan);
    // The rows shown before are let go in the loader's thread: ten thousand rows of cells take
    // longer to free than the window should wait.
    QVector<QVector<QVariant>> previous = m_presentModel->rows();
    queueRows(rows);
    m_presentModel->refresh();
    m_view->clear();
    if (m_loader && !previous.isEmpty())
        QMetaObject::invokeMethod(m_loader, [previous = std::move(previous)]() mutable { previous = {}; },
                                  Qt::QueuedConnection);
    if (m_loadPresent)
        m_loadPresent->hide();
    if (!m_sizedPresent && m_presentModel->rowCount() == 0) {
        // No one listed yet: the headers' own widths.
        ui->tablePresent->resizeColumnToContents(0);
        ui->tablePresent->resizeColumnToContents(1);
    }
    if (!m_sizedPresent && m_presentModel->rowCount() > 0) {
        m_sizedPresent = applyColumnWidths(ui->tablePresent, QLatin1String(keyPresent));
        if (!m_sizedPresent) {
            ui->tablePresent->resizeColumnToContents(0);
            ui->tablePresent->resizeColumnToContents(1);
            m_sizedPresent = true;
        }
    }
    for (int c = 0; c < m_presentModel->columnCount(); ++c)
        ui->tablePresent->setColumnHidden(c, c >= 2 && c != 7);
    fitColumnsAfterLanguage(ui->tablePresent);
    const int present = m_presentModel->rowCount();
    QString activeText = QStringLiteral("ERR");
    m_activePeople = 0;
    if (result.activePeople >= 0) {
        m_activePeople = quint32(result.activePeople);
        activeText = QString::number(m_activePeople);
    }
    m_tabCaptions->setCaption(2, tr("Prítomní zamestnanci (%1 / %2)").arg(present).arg(activeText),
                              tr("Prítomní (%1/%2)").arg(present).arg(activeText));
    if (debugFrom(3))
        qDebug("FormDashboard::refreshPresent() - DONE");
}

void FormDashboard::on_bgfPresent_activeBranchChanged(uint bid)
{
    if (debugFrom(2))
        qDebug("FormDashboard::on_bgfPresent_activeBranchChanged(%u)", bid);
    if (!m_presentProxy)
        return;
    m_presentProxy->branchId = int(bid);
    checkResetPresentFilter();
    saveFilter();
    m_presentProxy->invalidate();
}

void FormDashboard::on_bgfPresent_activeGroupChanged(uint gid)
{
    if (debugFrom(2))
        qDebug("FormDashboard::on_bgfPresent_activeGroupChanged(%u)", gid);
    if (!m_presentProxy)
        return;
    m_presentProxy->groupId = int(gid);
    checkResetPresentFilter();
    saveFilter();
    m_presentProxy->invalidate();
}

void FormDashboard::checkResetPresentFilter()
{
    ui->butResetPresent->setEnabled(m_bgfPresent->activeBranch() != 0 || m_bgfPresent->activeGroup() != 0);
}

void FormDashboard::resetPresentFilter()
{
    m_bgfPresent->resetFilter(false);
    checkResetPresentFilter();
    saveFilter();
    if (m_presentProxy)
        m_presentProxy->resetFilter();
}

void FormDashboard::on_tablePresent_clicked(const QModelIndex &index)
{
    if (!index.isValid() || !m_presentProxy)
        return;
    const QSqlRecord record = m_presentModel->record(m_presentProxy->mapToSource(index).row());
    m_currentUid = record.value(QStringLiteral("uid")).toUInt();
    m_currentDay = tsDayStart(record.value(QStringLiteral("date")).toUInt());
    showDialogAtten(record);
}

void FormDashboard::setPresentButtonsVisible()
{
    ui->butAdvancedPresent->setVisible(m_presenceDetail);
}

void FormDashboard::changePresenceDetail(bool val)
{
    if (val == m_presenceDetail)
        return;
    m_presenceDetail = val;
    setPresentButtonsVisible();
}

void FormDashboard::on_butAdvancedPresent_clicked()
{
    ui->butAdvancedPresent->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Painted without running events: a screen change among them would delete the form under
    // this slot.
    ui->butAdvancedPresent->repaint();
    Dialogs::Request request;
    request.parent = this;
    request.arguments = {{QStringLiteral("presence"), m_activePeople}};
    QDialog *detail = Dialogs::create(QStringLiteral("FormPresenceDetail"), request);
    QApplication::restoreOverrideCursor();
    if (detail) {
        detail->exec();
        detail->deleteLater();
    }
    ui->butAdvancedPresent->setEnabled(true);
}

void FormDashboard::on_tbutPrint_clicked()
{
    if (!m_presentProxy)
        return;
    ui->tbutPrint->setEnabled(false);
    // Painted without running events: a screen change among them would delete the form under
    // this slot.
    ui->tbutPrint->repaint();
    emit sigPauseAutoRefresh(true);
    auto *print = new PrintPresence(m_presentProxy, m_activePeople, this);
    print->setGroupName(m_bgfPresent->activeGroupText());
    if (ui->actionPrintToXLS->isChecked())
        print->exportXls();
    else
        print->print(ui->actionPrintToPDF->isChecked());
    print->deleteLater();
    ui->tbutPrint->setEnabled(true);
    emit sigPauseAutoRefresh(false);
}

// Passages and terminals.

void FormDashboard::refreshEntrances()
{
    if (!panelOn(PanelPassages) || !m_initialized)
        return;
    if (debugFrom(2))
        qDebug("FormDashboard::refreshEntrances()");
    load(DashboardRequest::Passages);
}

void FormDashboard::showPassages(const RowSet &rows, const DashboardRequest &request)
{
    DashboardLoader::setUpPassages(*m_entranceModel, request, m_passagesFrom, m_passagesTo);
    queueRows(rows);
    m_entranceModel->refresh();
    m_view->clear();
    if (m_loadEntrances)
        m_loadEntrances->hide();
    if (m_entranceModel->lastError().isValid())
        qCritical("FormDashboard::refreshEntrances() - SQL ERROR: %s", qPrintable(m_entranceModel->lastError().text()));
    // Hidden first: sizing to the contents measures the shown columns only.
    for (int c = 0; c < m_entranceModel->columnCount(); ++c)
        ui->tablePristupy->setColumnHidden(c, c == 0 || c == 7 || (c >= 9 && c != 18));
    if (!m_sizedEntrances && m_entranceModel->rowCount() == 0)
        ui->tablePristupy->resizeColumnsToContents(); // the headers' own widths
    if (!m_sizedEntrances && m_entranceModel->rowCount() > 0) {
        m_sizedEntrances = applyColumnWidths(ui->tablePristupy, QLatin1String(keyPristupy));
        if (!m_sizedEntrances) {
            ui->tablePristupy->resizeColumnsToContents();
            m_sizedEntrances = true;
        }
    }
    fitColumnsAfterLanguage(ui->tablePristupy);
    m_tabCaptions->setCaption(1, tr("Posledné prístupy (%1)").arg(m_entranceModel->rowCount()),
                              tr("Prístupy (%1)").arg(m_entranceModel->rowCount()));
    if (debugFrom(3))
        qDebug("FormDashboard::refreshEntrances() - DONE");
}

void FormDashboard::filterChanged()
{
    if (debugFrom(2))
        qDebug("FormDashboard::filterChanged()");
    if (!m_entranceProxy)
        return;
    const int row = ui->comboPrerusenie->currentIndex();
    m_entranceProxy->setIidFilter(row <= 0 ? -1 : m_intersCombo->record(row).value(QStringLiteral("iid")).toInt());
}

void FormDashboard::resetEntranceFilter()
{
    ui->butResetEntrances->setEnabled(false);
    if (m_entranceProxy) {
        m_entranceProxy->setUidFilter(-1);
        m_entranceProxy->setIidFilter(-1);
    }
    ui->comboMeno->setCurrentIndex(0);
    ui->comboPrerusenie->setCurrentIndex(0);
    refreshEntrances();
}

void FormDashboard::refreshTerms()
{
    if (!panelOn(PanelTerminals) || !m_termsModel)
        return;
    if (debugFrom(2))
        qDebug("FormDashboard::refreshTerms()");
    load(DashboardRequest::Terms);
}

void FormDashboard::showTerms(const RowSet &rows)
{
    queueRows(rows);
    m_termsModel->refresh();
    m_view->clear();
    if (m_loadTerms)
        m_loadTerms->hide();
    m_tabCaptions->setCaption(0, tr("Terminály (%1 / %2 online)").arg(m_termsModel->onlineCount()).arg(m_termsModel->rowCount()),
                              tr("Terminály (%1/%2)").arg(m_termsModel->onlineCount()).arg(m_termsModel->rowCount()));
    if (debugFrom(3))
        qDebug("FormDashboard::refreshTerms() - DONE");
}

void FormDashboard::on_editFilterTerm_textChanged(const QString &text)
{
    if (!m_termsProxy)
        return;
    m_termsProxy->setFilterKeyColumn(0);
    m_termsProxy->setFilterRegularExpression(QRegularExpression(text, QRegularExpression::CaseInsensitiveOption));
}
