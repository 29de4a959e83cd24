#pragma once

#include "screenhost.h"

#include <QSet>
#include <QSqlRecord>
#include <QVariantMap>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>

class AttenMonthCalculator;
class DashboardLoader;
struct DashboardRequest;
struct DashboardResult;
struct RowSet;
class RowSetConnection;
class QThread;
class BranchGroupFilterWidget;
class ComboModelPeople;
class DataLoadWidget;
class TabCaptions;
class DayIssuesModel;
class EntranceSortFilterProxyModel;
class PresentPeopleModel;
class PresentPeopleProxyModel;
class EntranceSqlModel;
class FundsRepository;
class QAbstractItemView;
class QComboBox;
class QMenu;
class QSortFilterProxyModel;
class QSqlQueryModel;
class QTableView;
class QTimer;
class RequestsModel;
class RequestsRepository;
class TermsOnlineModel;

namespace Ui {
class FormDashboard;
}

// The administrators' home screen: days to resolve, open requests, terminals, latest passages
// and people present. Panels are switched on by the `vars` bit mask "homePanels". The panels are
// read by a loader in its own thread and shown when its rows arrive; a reload asked for while
// one runs follows it as one load (a day-issues reload that the running one answers is dropped).
class FormDashboard : public QWidget
{
    Q_OBJECT

public:
    enum Panel { PanelDayIssues = 1, PanelRequests = 2, PanelTerminals = 4, PanelPassages = 8, PanelPresence = 16 };

    FormDashboard(const QVariantMap &filter, AttenMonthCalculator *monthCalculator, FundsRepository *fundsRepo,
                  QWidget *parent = nullptr);
    ~FormDashboard() override;

    void setCenterChartToShift(bool value) { m_centerChartToShift = value; }
    bool centerChartToShift() const { return m_centerChartToShift; }
    bool isInitialized() const { return m_initialized; }
    bool panelOn(Panel panel) const;

    Ui::FormDashboard *form() const { return ui; }
    DayIssuesModel *dayIssuesModel() const { return m_issuesModel; }
    TermsOnlineModel *termsModel() const { return m_termsModel; }
    EntranceSqlModel *entranceModel() const { return m_entranceModel; }
    RequestsModel *requestsModel() const { return m_requestsModel; }
    QSortFilterProxyModel *issuesProxy() const { return m_issuesProxy; }
    QSortFilterProxyModel *termsProxy() const { return m_termsProxy; }
    PresentPeopleModel *presentModel() const { return m_presentModel; }
    PresentPeopleProxyModel *presentProxy() const { return m_presentProxy; }
    quint32 activePeople() const { return m_activePeople; }
    BranchGroupFilterWidget *filterBar() const { return m_bgfPresent; }
    quint32 lastEntranceChange() const { return m_lastEntranceChange; }
    quint32 lastEntranceDate() const { return m_lastEntranceDate; }
    quint32 lastCalcMark() const { return m_lastCalcMark; }
    // The passages' date window set by the watch (from not below to: none).
    int passagesFrom() const { return m_passagesFrom; }
    int passagesTo() const { return m_passagesTo; }
    qint64 currentDay() const { return m_currentDay; }
    // A load is being read; its rows are not shown yet.
    bool isLoading() const { return m_loading; }
    void setCurrentPersonDay(quint32 uid, qint64 day);

signals:
    void filterChanged(const QString &module, const QVariantMap &data);
    void changeLastCalc(LastCalcModes mode, uint id);
    void commitDB();
    void sigCalculateFrom(uint uid, uint day, bool forceCalculate);
    // A calculation of everyone due; the home screen itself does not ask for one.
    void forceCalculateAttendance();
    void dataRefreshed();
    void sigPauseAutoRefresh(bool paused);
    void refreshDialogAtten();

public slots:
    void init();
    void Refresh();
    void refreshData();
    void refreshAttenData();
    void restrictGUI();
    void saveFilter();
    void on_tabWidget_currentChanged(int index);

    bool checkLastTime();
    void calculateAttenFrom(uint day, bool force);
    void attendanceRecalculated();

    void refreshRequests();
    void selectedRequestRow(const QModelIndex &index);
    void on_tableRequests_customContextMenuRequested(const QPoint &pos);
    void acceptRequestClicked();
    void denyRequestClicked();
    void stornoRequestClicked();

    void refreshDayIssues(bool reloadCount);
    void refreshDayIssues() { refreshDayIssues(true); }
    void refreshDayIssuesSlot();
    void resetIssuesFilter();
    void selectedDayIssueRow(const QModelIndex &index);
    void on_tableIssues_doubleClicked(const QModelIndex &index);
    void on_tableIssues_customContextMenuRequested(const QPoint &pos);
    void setCheckedClicked();
    bool setDayChecked(const QString &ids);
    void onTableIssuesScrollBar(int value);

    void refreshPresent();
    void resetPresentFilter();
    void checkResetPresentFilter();
    void on_bgfPresent_activeBranchChanged(uint bid);
    void on_bgfPresent_activeGroupChanged(uint gid);
    void setPresentButtonsVisible();
    void changePresenceDetail(bool val);
    void on_tablePresent_clicked(const QModelIndex &index);
    void on_butAdvancedPresent_clicked();
    void on_tbutPrint_clicked();

    void refreshEntrances();
    void resetEntranceFilter();
    void filterChanged();
    void refreshTerms();
    void on_editFilterTerm_textChanged(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The steps of init().
    void initPassagesPanel(bool groupsPlan);
    void initPresencePanel();
    void initRequestsPanel();
    void initDayIssuesPanel(bool groupsPlan, uint fromDay);
    void initTerminalsPanel();
    void setUpPrintMenu();
    void connectControls();
    // The day issues asked of a load: the page and the kinds.
    struct IssuesAsk
    {
        quint32 limit = 100;
        bool absence = false;
        bool missing = false;
        bool toCheck = false;
        bool operator==(const IssuesAsk &o) const
        {
            return limit == o.limit && absence == o.absence && missing == o.missing && toCheck == o.toCheck;
        }
    };

    // `wait`: the wait cursor shows until the load is shown.
    void load(int parts, bool issueCounts = false, bool wait = false);
    void queueDayIssues(bool counts);
    void releaseCursors();
    void sendLoad();
    void showLoaded(const DashboardResult &result);
    void showNextStep();
    void showChoices(const DashboardResult &result);
    int choiceRow(QComboBox *combo, const QString &key) const;
    void queueRows(const RowSet &rows);
    void showTerms(const RowSet &rows);
    void showRequests(const RowSet &rows, const DashboardRequest &request);
    void showPassages(const RowSet &rows, const DashboardRequest &request);
    void showPresent(const RowSet &rows, const DashboardResult &result);
    void showDayIssues(const DashboardResult &result);
    void showDialogAtten(const QSqlRecord &record);
    void closeRequest(QChar act);
    bool canChangeData() const;
    DataLoadWidget *addOverlay(QAbstractItemView *view, void (FormDashboard::*slot)());
    bool applyColumnWidths(QTableView *table, const QString &key);
    void saveColumnWidths(QTableView *table, const QString &key);
    void sizeIssueColumns();
    void retranslateMenus();
    void fitColumnsAfterLanguage(QTableView *table);

    Ui::FormDashboard *ui;
    bool m_centerChartToShift = false;
    FundsRepository *m_fundsRepo = nullptr;
    AttenMonthCalculator *m_monthCalc = nullptr;

    EntranceSqlModel *m_entranceModel = nullptr;
    EntranceSortFilterProxyModel *m_entranceProxy = nullptr;
    ComboModelPeople *m_peopleCombo = nullptr;
    QSqlQueryModel *m_intersCombo = nullptr;
    bool m_choicesShown = false;
    BranchGroupFilterWidget *m_bgfPresent = nullptr;
    PresentPeopleModel *m_presentModel = nullptr;
    PresentPeopleProxyModel *m_presentProxy = nullptr;
    RequestsModel *m_requestsModel = nullptr;
    RequestsRepository *m_requestsRepo = nullptr;
    QMenu *m_requestsMenu = nullptr;
    DayIssuesModel *m_issuesModel = nullptr;
    QSortFilterProxyModel *m_issuesProxy = nullptr;
    QMenu *m_issuesMenu = nullptr;
    QAction *m_setCheckedAction = nullptr;
    TermsOnlineModel *m_termsModel = nullptr;
    QSortFilterProxyModel *m_termsProxy = nullptr;
    QTimer *m_issuesTimer = nullptr;

    QVariantMap m_filter;
    qint64 m_currentDay = 0;
    quint32 m_currentUid = 0;
    // Person and day of the open day dialog; a refresh that moves the current day to today
    // leaves them alone.
    quint32 m_dialogUid = 0;
    qint64 m_dialogDay = 0;
    quint32 m_lastEntranceChange = 0;
    quint32 m_lastEntranceDate = 0;
    quint32 m_currentRequest = 0;
    quint32 m_lastCalcMark = 0;
    bool m_initialized = false;
    bool m_presenceDetail = false;
    bool m_sizedEntrances = false;
    bool m_sizedPresent = false;
    bool m_sizedRequests = false;
    bool m_sizedIssues = false;
    quint32 m_activePeople = 0;
    QSqlRecord m_currentIssue;
    int m_panels = 0;
    DataLoadWidget *m_loadIssues = nullptr;
    DataLoadWidget *m_loadRequests = nullptr;
    DataLoadWidget *m_loadTerms = nullptr;
    DataLoadWidget *m_loadEntrances = nullptr;
    DataLoadWidget *m_loadPresent = nullptr;
    bool m_reloadIssueCounts = true;
    IssuesAsk m_issuesAsk;         // for the next load
    IssuesAsk m_issuesRunning;     // of the load being read
    bool m_issuesInFlight = false; // the load being read holds the day issues
    bool m_issuesRunningCounts = false;
    // Changes of the days made here (marked checked, recalculated): a reload read before one is
    // not an answer to a reload asked after it.
    quint32 m_daysChanged = 0;
    quint32 m_issuesRunningChange = 0;
    quint32 m_issuesFromDay = 0;
    bool m_groupsPlan = false;
    QString m_peopleUids;
    int m_passagesFrom = 0;
    int m_passagesTo = 0;
    // The loader's thread ends by itself once the screen is gone and its last statement is read.
    QThread *m_loaderThread = nullptr;
    DashboardLoader *m_loader = nullptr;
    std::unique_ptr<RowSetConnection> m_view; // answers the models' statements with the loaded rows
    TabCaptions *m_tabCaptions = nullptr;
    bool m_loading = false;
    bool m_holdLoads = false; // loads asked for are only queued, then sent as one
    bool m_setupCursor = false; // the constructor's wait cursor, until the end of `init`
    int m_pendingCursors = 0;   // wait cursors of the loads asked for and not yet sent
    int m_sentCursors = 0;      // those of the load being read, restored when it is shown
    std::deque<std::function<void()>> m_showSteps; // the panels of the load being shown, one a turn
    int m_pendingParts = 0;
    bool m_pendingCounts = false;
    int m_issuesInterval = 0;
    QSet<QTableView *> m_relanguaged; // lists whose columns grow to their texts after a change of language
};
