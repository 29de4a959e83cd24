#pragma once

#include "records.h"
#include "screenhost.h"

#include <QHash>
#include <QMap>
#include <QModelIndex>
#include <QMutex>
#include <QPair>
#include <QVariantMap>
#include <QWidget>
#include <functional>

class AttenCard;
class AttenMonthCalculator;
class AttendanceSqlModel;
class FakeAtten;
struct DataSetInfo;
class BranchGroupFilterWidget;
class ComboModelPeople;
class FundsStatusModel;
class IFundsRepository;
class InterSumModel;
class QAction;
class QDialog;
class QMenu;
class QSqlDatabase;
class QStandardItemModel;

namespace Ui {
class FormDochMesPrehlad;
}

// One person's attendance over one month: the day table, the month sums and the day operations.
class FormDochMesPrehlad : public QWidget
{
    Q_OBJECT
public:
    FormDochMesPrehlad(AttenMonthCalculator *monthCalculator, IFundsRepository *fundsRepository,
                       QWidget *parent = nullptr, const QVariantMap &filter = QVariantMap());
    ~FormDochMesPrehlad() override;

    void setShowBonus(bool show) { showBonus = show; }
    Ui::FormDochMesPrehlad *form() const { return ui; }
    // The records of the last card print.
    const AttenCard &attenCard() const { return *m_card; }
    // Of that print: the day records, the header and footer values, the interruption sums.
    QList<QVariantMap> printRows() const;
    QVariantMap printSums() const;
    QList<QPair<QString, QString>> printInterSums() const;

    AttendanceSqlModel *attenModel = nullptr;
    ComboModelPeople *peopleModel = nullptr;
    QStandardItemModel *daysModel = nullptr;
    QStandardItemModel *saldoModel = nullptr;
    QStandardItemModel *wtaModel = nullptr;
    QStandardItemModel *readinessModel = nullptr;
    InterSumModel *interSumModel = nullptr;
    FundsStatusModel *fundsModel = nullptr;
    QStandardItemModel *colorsModel = nullptr;
    BranchGroupFilterWidget *filterWidget = nullptr;
    QMenu *popupMenu = nullptr;
    QMenu *shiftsMenu = nullptr;
    QMenu *printMenu = nullptr;
    QAction *actCalcFrom = nullptr;
    QAction *actChangeOvertime = nullptr;
    QAction *actFinalizeInter = nullptr;
    QAction *actSetWta = nullptr;
    QAction *actResetOvertime = nullptr;
    QAction *actUDShift = nullptr;
    QAction *actRemoveNote = nullptr;

    uint uid = 0;
    uint gid = 0;
    uint bid = 0;
    uint activeDay = 0;
    uchar activeShift = 0;
    uint monthNumber = 0;
    uint firstMidnight = 0;
    uint lastMidnight = 0;
    uint personBegin = 0;
    uint personEnd = 0;
    uint contractBegin = 0;
    uint contractEnd = 0;
    uint curLCT = 0;
    int personWta = 0;
    uint rsBegin = 0;
    uint rsEnd = 0;
    QString rsText;
    bool onlyRequest = false;
    GroupRecord group;
    int daySaldo = 0;
    int daySaldoP = 0;
    int daySaldoC = 0;
    int dayWta = 0;
    QString dayOvertimeNote;
    quint16 finalizeIid = 0;
    QHash<uint, int> uidRows;
    QMap<QString, quint16> continuingInters;
    QVariantMap filterData;
    FakeAtten *fakeAtten = nullptr;
    int printCount = 0;

    bool showReadiness = false;
    bool advancedOvertime = false;
    bool wtaEnabled = false;
    bool acardViewWta = false;
    bool exportUseXLSX = true;
    bool attenCardBranch = false;
    bool groupsPlanEnabled = false;
    bool centerChartToShift = true;
    bool showBonus = false;
    bool initDone = false;
    // The constructor's wait cursor, until the start ends.
    bool startCursor = true;
    // A month record just generated: its refresh does not offer it again.
    bool offeringMonthRecord = false;

    // Runs the form's modal dialogs; by default exec(). Tests replace it.
    std::function<int(QDialog *)> execDialog;

    void loadGroup(uint groupId);
    void populateShiftsMenu(uchar dow);
    void refreshPeople(bool refreshAfter);
    // Midnights of the selected day rows that are not locked, in day order.
    QList<uint> selectedDays() const;
    // Fills the card's records from the shown rows or from the recalculation under the overtime
    // limits; the number of day records.
    int loadPrintData(bool useNoOvertime);
    // The print button's click. Not a slot: as one, the form's set-up would warn on every opening
    // that no "butPrint" object exists (the button is `tbutPrint`, connected by hand).
    void on_butPrint_clicked();
    void initFakeAtten();

Q_SIGNALS:
    void filterChanged(QString module, QVariantMap data);
    void forceCalculateAttendance();
    void dataRefreshed();
    void changeLastCalc(LastCalcModes mode, uint id);
    void commitDB();
    void sigCalculateFrom(uint uid, uint day, bool forceCalculate);

public Q_SLOTS:
    void restoreFilter(QVariantMap data);
    bool setDayChecked(QString ids);
    void checkLCT();
    void init();
    void refreshData(bool forceRefresh = false, bool setDayActive = true);
    void selectAttenRow(const QModelIndex &index);
    void on_butDetail_clicked();
    void on_tableDoch_doubleClicked(const QModelIndex &index);
    void saveFilter();
    void ctxMenu(const QPoint &pos);
    void doCalculateFrom(uint day = 0, bool forceCalculate = true);
    void on_butPrevMonth_clicked();
    void on_butNextMonth_clicked();
    void setMonthButtonsEnabled();
    void rptAttenCard_SetValue(int recNo, const QString &parName, QVariant &parVal, int page);
    void rptAttenCard_setDSInfo(DataSetInfo &dsInfo);
    void restrictGUI();
    void monthChanged();
    void on_butEditPerson_clicked();
    void on_butEditGroup_clicked();
    void makeFreeDay();
    void makeAllDayInterrupt();
    void revertManChanges();
    void resetOvertime();
    void removeDescription();
    void setDayChecked();
    void on_butExportXls_clicked();
    void shiftsMenuClicked();
    void makeUDShift();
    void readinessAdd();
    void readinessDel();
    void on_butPersonFIlter_clicked();
    void changeOvertime();
    void finalizeInter();
    void branchChanged(uint newBid);
    void groupChanged(uint newGid);
    void setAttenWta();
    void daysRowSelected(const QModelIndex &index);
    void on_tableDays_doubleClicked(const QModelIndex &);
    void onInterSumRowChanged(const QModelIndex &index);
    void on_tableInterSum_doubleClicked(const QModelIndex &);
    void on_butAddMulti_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void retranslateTables();
    void retranslateMenu(QMenu *menu);
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The steps of init, in their order.
    void createDayTableModels();
    void readViewSettings(qint8 *plusMonths, bool *hidePseudoInters);
    void insertFilterWidget();
    void createPeopleModel();
    void connectDayTableSelection();
    void createDaysModel();
    void createSaldoModel();
    void createWtaModel();
    void createReadinessModel();
    void createInterSumModel(bool hidePseudoInters);
    void selectFilterMonth();
    void buildPopupMenu();
    void connectFilterWidget();
    void selectFilterDay();
    void connectReloadCombos();
    void buildPrintMenu();
    void buildColorsLegend();

    // The steps of refreshData, in their order.
    uint selectedPerson();
    QHash<QString, qint32> loadMonthRecord(uint person, uint month, QString *acv, int *status);
    void takePerson(uint newUid, uint monthGid, bool personChanged);
    void loadPersonValues(bool personChanged, QString *pid, QString *name);
    void showPerson(const QString &pid, const QString &name);
    void checkGroupRounding();
    void loadDayModels(uint periodFrom, uint periodTo);
    void reselectDayRow(int oldRow, bool setDayActive);
    void showMonthFigures(const QHash<QString, qint32> &sums);
    void showSaldo(const QHash<QString, qint32> &sums);
    void showWtaAccount(const QHash<QString, qint32> &sums);
    void showDayKinds(const QHash<QString, qint32> &sums);
    void showReadinessSums(const QHash<QString, qint32> &sums);
    void showTotals(const QString &acv);
    void refreshFunds();
    void loadContinuingInters();
    void enableDayButtons();
    void setDayColumnsVisible();
    void offerMonthRecord(uint month, bool forceRefresh, bool setDayActive);

    bool popupAllowed() const;
    // Why the day's menu writes nothing for this administrator or day (empty: it writes); the
    // menu is offered disabled with the reason as its tool tip.
    QString popupRefusal(bool lockedDay) const;
    void setPopupState(bool lockedDay);
    void fitFilterBar();
    void fitLegend();
    void fitSummary();
    enum PlanColumns { KeepShift, WithShift, WithBreaks };
    // One plan row per day (locked, not deleted), with the form's mutex held; `KeepShift` leaves
    // the shift number of existing rows alone, `WithBreaks` also writes the break columns.
    bool writePlans(const QList<uint> &days, const std::function<ShiftRecord(uint)> &shiftOf, PlanColumns columns,
                    const char *logPrefix = "SQl Error:");
    // Today's midnight, lowered to the earliest of `days`.
    uint recalculationStart(const QList<uint> &days) const;
    // Day-row ids of the selected rows.
    QVariantList selectedIds() const;
    bool setReadiness(const QVariantList &ids, uint begin, uint end);
    void readinessChanged();

    // The steps of makeAllDayInterrupt, in their order.
    struct AllDayRow
    {
        uint day = 0;
        int diff = 0;
        uint id = 0;
    };
    struct AllDayChoice
    {
        uint iid = 0;
        ShiftRecord shift;
        uchar durat = 0;
        bool settlesSaldo = false;
    };
    struct AllDayBooking
    {
        int written = 0;
        int freeSkipped = 0; // free days and holidays
        QList<uint> holidays;
        uint earliest = 0;
        QVariantList intervals; // for the fund check
    };
    QList<AllDayRow> allDayRows(int *selected) const;
    bool chooseAllDayInter(int selected, AllDayChoice *choice);
    AllDayBooking bookAllDays(QSqlDatabase &db, const QList<AllDayRow> &days, const AllDayChoice &choice);
    void reportAllDay(const AllDayBooking &booking);

    Ui::FormDochMesPrehlad *ui;
    AttenCard *m_card = nullptr;
    AttenMonthCalculator *monthCalculator;
    IFundsRepository *fundsRepository;
    QMutex mutex;
};
