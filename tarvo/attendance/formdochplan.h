#pragma once

#include "cyclerepository.h"
#include "planmodel.h"
#include "records.h"
#include "screenhost.h"

#include <QDialog>
#include <QHash>
#include <functional>
#include <memory>
#include <QModelIndexList>
#include <QVariantMap>
#include <QWidget>

class AttenMonthCalculator;
class IFundsRepository;
class ComboModelBranches;
class ComboModelGroups;
class DepartsModel;
class PlanProxyModel;
class PlanSumsModel;
class QActionGroup;
class QLabel;
class QMenu;
class QSettings;
class QStandardItemModel;
class SectionsPlanModel;
class SumTableView;

namespace Ui {
class FormDochPlan;
}

// The shift-planning screen: people by days of a month, the plan operations over the selected
// days and the rest-rule marks.
class FormDochPlan : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(PlanModel::DaysViewMode daysViewMode READ getDaysViewMode WRITE setDaysViewMode NOTIFY
                   daysViewModeChanged)
public:
    FormDochPlan(AttenMonthCalculator *monthCalculator, IFundsRepository *fundsRepo, QSettings *settings,
                 QWidget *parent = nullptr, const QVariantMap &filter = QVariantMap());
    ~FormDochPlan() override;

    PlanModel::DaysViewMode getDaysViewMode() const { return daysViewMode; }
    PlanModel *planModel = nullptr;
    PlanProxyModel *proxyModel = nullptr;
    SumTableView *tablePlan = nullptr;
    uint planGroupId = 0;
    GroupRecord planGroup;
    bool autoRefreshEnabled = false;
    bool initDone = false;

    // Cells of the selection that may be planned (see the plan operations).
    QList<PlanDayCell> selectedCells(const QModelIndexList &selection, uint gidFilter, uchar maxRegState) const;
    static bool setLastCalcMulti(const QMap<uint, uint> &fromDay);
    // The key of a group's shift table: "shift_dayOfWeek".
    static QString makeShiftKey(uchar shift, uchar dayOfWeek);
    bool loadPlanCheckSettings(QHash<QString, QVariant> values);
    // Runs the window's modal dialogs; by default exec(). Tests replace it.
    std::function<int(QDialog *)> execDialog = [](QDialog *d) { return d->exec(); };

signals:
    void filterChanged(QString module, QVariantMap data);
    void forceCalculateAttendance();
    void dataRefreshed();
    void changeLastCalc(LastCalcModes mode, uint id);
    void sigCalculateFrom(uint uid, uint day, bool forceCalculate);
    void daysViewModeChanged(PlanModel::DaysViewMode daysViewMode);

public slots:
    void checkLCT(bool forceRefresh);
    void checkLCT() { checkLCT(false); }
    void setDaysViewMode(PlanModel::DaysViewMode mode);

private slots:
    void init();
    void refreshData();
    void saveFilter();
    void resetFilter();
    void onFilterChanged();
    void group4FilterChanged(int index);
    void group4PlanChanged(int index);
    void branchChanged(int index);
    void sectionChanged(int index);
    void restrictGUI();
    void checkEditButtons();
    void shiftsMenuClicked();
    void on_butPlanFree_clicked();
    void on_butPlanDel_clicked();
    void on_butPlanCustom_clicked();
    void on_butPlanCycle_clicked();
    void on_butPlanInter_clicked();
    void on_butXls_clicked();
    void on_butSettingPlanExp_clicked();
    bool setDayChecked(const QString &ids);
    void doCalculateFrom(uint day, bool forceCalculate, uint uid);
    void ctxMenu(const QPoint &pos);
    void forceRecalculateDays();
    void deselectAll();
    void selectUnfinishedDays();
    void refreshSections();
    void sectionsMenuClicked();
    void on_butSettingPlanCheck_clicked();
    void on_butSettingView_clicked();
    void setSumFooterWidth();
    void columnResized(int index);
    // Edits of the grid model need nothing here: the plan operations write and refresh.
    void planDataChanged(const QModelIndex &, const QModelIndex &, const QVector<int> &) {}
    void planDataChanged(const QModelIndex &, const QModelIndex &) {}

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class TestFormDochPlan; // drives the slots as the form's buttons and menus do
    // The grid's double click, connected by init (the grid is made there). Not a slot: Qt's
    // connection by name warned "No matching signal" at every construction of the screen.
    void on_tablePlan_doubleClicked(const QModelIndex &index);
    bool selectionStillPresent();
    void recoverDaysSelection(const QModelIndexList &list);
    void updateLastTime(uint now);
    void initPopupMenu();
    void loadViewSettings();
    // The administrator's own settings store (the user's, not the shared tarvo.ini). A group still
    // empty there takes over what earlier versions kept under it in tarvo.ini.
    std::unique_ptr<QSettings> userSettings(const QString &group) const;
    void applyViewSettings();
    bool sectionsColumnHidden() const;
    void applyDaysViewMode(PlanModel::DaysViewMode mode);
    void applyDayColumnWidths();
    void updateResetFilterButton();
    void enablePopupActions(bool selected);
    void refreshGroups();
    void rebuildDepartRows();
    // Says why no later month is offered while attendance days are not created ahead.
    void updateDaysAheadNote();
    // The writers of the plan operations, over the cells taken from the selection.
    int makePlanFromShift(const ShiftRecord &shift, const QList<PlanDayCell> &cells);
    int deletePlans(const QList<PlanDayCell> &cells);
    int makeSectionPlan(uint secid);
    bool makePlanFromCycle(const CycleRecord &cycle, ushort cycleDay, uint uid, uint beginTs, uint endTs);
    // Shows the fund boxes itself; `skipped` gets the people of request-only branches left out.
    int makeAllDayInter(const ShiftRecord &shift, uint iid, uchar iaDurat, bool iaSaldo, bool isRequestType,
                        int &skipped, const QList<PlanDayCell> &cells);
    // The frame of the confirmed plan writers: takes the cells after the question, while the
    // selection is still there.
    void runPlanOperation(const QString &title, const QString &question, uint gidFilter, uchar maxRegState,
                          const std::function<int(const QList<PlanDayCell> &)> &writer,
                          const std::function<void(int count, int selected)> &report);

    Ui::FormDochPlan *ui;
    QVariantMap filter;
    bool restoring = false;
    bool initStarted = false;
    int monthsAhead = 0;
    QLabel *daysAheadNote = nullptr;
    bool columnsSized = false;
    bool lctCheckRunning = false;
    ComboModelGroups *groupsModel = nullptr;
    ComboModelBranches *branchesModel = nullptr;
    DepartsModel *departsModel = nullptr;
    QHash<uint, int> departRows;
    SectionsPlanModel *sectionsPlanModel = nullptr;
    QStandardItemModel *sectionsListModel = nullptr;
    QStandardItemModel *sectionsComboModel = nullptr;
    QStandardItemModel *colorsModel = nullptr;
    PlanSumsModel *sumsModel = nullptr;
    QMenu *shiftsMenu = nullptr;
    QMenu *popupMenu = nullptr;
    QMenu *sectionsMenu = nullptr;
    QActionGroup *sectionsActionGroup = nullptr;
    QAction *actRecalculate = nullptr;
    QAction *actPlanShift = nullptr;
    QAction *actPlanInter = nullptr;
    QAction *actPlanFree = nullptr;
    QAction *actPlanDel = nullptr;
    QAction *actDeselect = nullptr;
    QAction *actSelectUnfinished = nullptr;
    // The main window's tarvo.ini: read only for what earlier versions kept there.
    QSettings *settings;
    QHash<QString, QVariant> viewSettings;
    PlanModel::DaysViewMode daysViewMode = PlanModel::DVMode_COMPACT;
    uint groupFilter = 0;
    uint departFilter = 0;
    uint branchFilter = 0;
    uint lastTime = 0;
    uint monthBegin = 0;
    uint monthEnd = 0;
    uint monthKey = 0;
    uchar showDaysBefore = 0;
    uchar showDaysAfter = 0;
    bool groupsPlanEnabled = false;
    uint currentUid = 0;
    uint currentDay = 0;
    AttenMonthCalculator *attenMonthCalculator;
    IFundsRepository *fundsRepo;
};
