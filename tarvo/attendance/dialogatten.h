#pragma once

#include "alldayrule.h"
#include "dailychart.h"
#include "records.h"
#include "screenhost.h"

#include <QDialog>
#include <QMap>
#include <QSet>

class AttendanceSqlModel;
class AttenDataSqlModel;
class AttenDelegate;
class QActionGroup;
class EntranceSqlModel;
class IFundsRepository;
class InterSumModel;
class QHBoxLayout;
class QLabel;
class QMenu;
class RequestsModel;
class RequestsRepository;
class QStandardItemModel;

namespace Ui {
class DialogAtten;
}

// One person's one day: the calculated day row (editable), intervals, passages, sums per type,
// the timeline and the month strip; opened by the dashboard, the monthly overview and planning.
class DialogAtten : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(uint shownDay READ shownDay)
public:
    explicit DialogAtten(IFundsRepository *fundsRepo, QWidget *parent = nullptr);
    ~DialogAtten() override;

    bool centerChartToShift = false;
    QString personName;

    void setShowBonus(bool show) { showBonus = show; }
    void setPersonDay(uint day, uint uid, uint contractBegin, uint contractEnd);
    void refreshModels();
    void refreshDays();
    void fillShiftsMenu(uchar dow);
    void updateShiftsMenuChecks();
    QMenu *shifts() const { return shiftsMenu; }
    void loadRegistryState();
    void setCurrentShift();
    bool saveDayNote(const QString &note);
    // Moves the later of two shift times past midnight by the day's real length.
    static void normalizeShiftTimes(ShiftRecord &r, uint dayLength);

    // For the openers' tests and the screenshot.
    Ui::DialogAtten *form() const { return ui; }
    QMenu *requests() const { return requestMenu; }
    DailyChartMain *chartMain() const { return chart; }
    QStandardItemModel *dayRow() const { return dayRowModel; }
    AttendanceSqlModel *dayModel() const { return attenModel; }
    uint shownDay() const { return day; }
    const PlanRecord &dayPlan() const { return plan; }
    const ShiftRecord &shift() const { return currentShift; }

Q_SIGNALS:
    void calculateAttenFrom(uint day, bool force, uint uid);
    void calculateAttenFrom(uint day, bool force);
    void dataChanged();
    void commitDB();
    void setDayChecked(QString ids);
    void recalculationRequested(uint day, bool force);
    // The group or an interruption type was changed here: whose last calculation moves back.
    void changeLastCalc(LastCalcModes mode, uint id);

public Q_SLOTS:
    void refreshData();
    void loadPlan();
    void loadGroup();
    void loadInterInfo();
    void loadPrevReadinessAndShift();
    void restrictGUI();
    void on_butEditGroup_clicked();
    void colorInterDoubleClicked(const QModelIndex &index);

    void on_butNextDay_clicked();
    void on_butPrevDay_clicked();
    void selectDay(const QModelIndex &index);
    void selectADR(const QModelIndex &index);
    void selectADR(uint id);
    void selectInter(const QModelIndex &index);
    void selectInter(uint id);

    void on_butAddEnt_clicked();
    void editEntrance();
    void on_butChangeInt_clicked();
    void on_butAccept_clicked();
    void attenDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void attenDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);
    void on_butApplyManChanges_clicked();
    void on_butEditNote_clicked();
    void on_butForceCalculate_clicked();
    void on_butAddFullDayInter_clicked();
    void on_butAddInt_clicked();
    void setCenterChart(bool value);
    void setCenterChartToDay() { setCenterChart(false); }
    void setCenterChartToShift() { setCenterChart(true); }
    void showSettingsMenu(const QPoint &pos);
    void attenCtxMenu(const QPoint &pos);
    void setDayChecked();
    void shiftsMenuClicked();
    void makeUDShift();
    void makePlanFormShift(const ShiftRecord &shr);
    void setPrevShift();
    void refreshRequests();
    void selectRequest(const QModelIndex &index);
    void selectRequest(int row);
    void on_newInterRequest(int time, int iid);
    void on_tableRequests_customContextMenuRequested(const QPoint &pos);
    void acceptRequestClicked();
    void denyRequestClicked();
    void stornoRequestClicked();

private:
    // Writes a whole-day interruption of `iid` for the chosen shift number and times; the plan
    // row, the interval and the reference-fund day change go in one transaction, failed with a
    // word. (A failed plan row was only logged: the interval stood on the old plan, reported as
    // written.)
    bool writeWholeDay(uint iid, const PlanRecord &values);
    AllDayRule::Kind wholeDayKind() const;
    QString wholeDayRefusal(bool interruptions) const;
    void emitCalculate(uint from, bool force);
    // Asks the opener to recalculate the person from `from` (both forms of calculateAttenFrom).
    void askCalculation(uint from, bool force);
    void changeDay(uint newDay);
    void followStrip();
    // The day table as high as its header and row, and its scroll bar when the row is wider
    // than the table.
    void fitDayRow();
    // Narrower day columns where the row is wider than its table.
    void fitDayColumns();
    // Smaller days and step buttons where the month does not fit its bar.
    void fitCalendar();
    int m_fullPitch = 0;
    // The shown day's date on one line (the strip's bar may show it on two).
    QString m_dayText;
    int m_daySectionMinimum = 0;
    // The dialog within the free area of its screen.
    void fitToScreen();
    // The tables below the chart as wide as their shown columns; the panels that do not fit the
    // dialog's width beside them go on in a second row.
    void fitPanels();
    QHBoxLayout *m_panelsWrap = nullptr;
    QLabel *m_closureNote = nullptr;
    bool m_fittingPanels = false;
    bool eventFilter(QObject *watched, QEvent *event) override;
    QVariant dayValue(const char *field) const;
    // Approves ('A'), denies ('D') or cancels ('S') the selected request.
    void closeSelectedRequest(QChar act);

    Ui::DialogAtten *ui;
    IFundsRepository *fundsRepo;
    AttendanceSqlModel *attenModel;
    QStandardItemModel *dayRowModel;
    AttenDelegate *attenDelegate;
    AttenDataSqlModel *attenDataModel;
    EntranceSqlModel *entranceModel;
    InterSumModel *interSumModel;
    RequestsModel *requestsModel;
    QStandardItemModel *calendarModel;
    DailyChartMain *chart = nullptr;
    QMenu *dayMenu = nullptr;
    QMenu *shiftsMenu = nullptr;
    QActionGroup *m_shiftsGroup = nullptr;
    QMenu *chartMenu = nullptr;
    QMenu *requestMenu = nullptr;
    QAction *actionAcceptRequest = nullptr;
    QAction *actionDenyRequest = nullptr;
    QAction *actionStornoRequest = nullptr;
    RequestsRepository *requestsRepo = nullptr;
    QAction *actionDayChecked = nullptr;
    QAction *actionUserShift = nullptr;

    uint day = 0;
    uint uid = 0;
    uint monthBegin = 0;
    uint monthEnd = 0;
    PlanRecord plan;
    GroupRecord group;
    ShiftRecord currentShift;
    ShiftRecord prevShift;
    InterNamesMap interNames;
    InterNamesMap interShortcuts;
    ColorMap interColors;
    QMap<uint, bool> interWorkFlags;
    QMap<quint32, InterruptAttributes> interAttributes;
    QList<uint> adrIds;
    QList<uint> entranceIds;
    uint selectedAdrId = 0;
    uint selectedAdrDuration = 0;
    uint selectedRequestId = 0;
    bool forceCalculating = false;
    bool onlyRequest = false;
    QSet<quint32> requestIids;
    bool autoCalcDisabled = false;
    bool showBonus = false;
    bool advancedOvertime = false;
    bool groupsPlanEnabled = false;
    bool forceNote = false;
    uint freeRefDays = 96;
    uint acceptLimit = 43200;
    int editTriggers = 0;
    // The day row is being filled from the day's record: no manual change.
    bool m_loadingRow = false;
};
