#pragma once

#include "attencard.h"
#include "attsheet.h"
#include "builtinpayrollroute.h"
#include "closurestates.h"
#include "overtimeorder.h"
#include "rptengine.h"
#include "suminterrupts.h"
#include "sumrepmn.h"
#include "vouchers.h"

#include <QMap>
#include <QModelIndex>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

namespace Ui {
class FormDochUzavierka;
}
class AttenCardPages;
class AttenMonthCalculator;
class FakeAtten;
class QProgressDialog;
class BranchGroupFilterWidget;
class AttendanceSqlModel;
class ClosureSqlModel;
class InterSumModel;
class ClosureSortFilterProxyModel;
class DepartsModel;
class QAction;
class QStandardItemModel;
class RptEngine;

// The month-closure screen: one row per person-month of the chosen month, the state changes,
// the saldo reset, the payroll export and the closure prints.
class FormDochUzavierka : public QWidget
{
    Q_OBJECT

public:
    FormDochUzavierka(QWidget *parent, const QVariantMap &filter, AttenMonthCalculator *monthCalculator);
    ~FormDochUzavierka() override;

    void setUseNewPamExports(bool on) { useNewPamExports = on; }
    // The payroll export plug-in folder ("<plug-ins>/pam").
    void setPamPluginsPath(const QString &path) { pamPluginsPath = path; }
    bool usesNewPamExports() const { return useNewPamExports; }

    int monthKey() const { return m_monthKey; }
    uint monthStart() const { return m_monthBegin; }
    uint monthEnd() const { return m_monthEnd; }
    // The selected person: the current list row and its uid (the wage-claims run leaves them
    // at the last person written).
    int selectedRow() const { return currentRow; }
    uint selectedUid() const { return currentUid; }
    uchar closureRightLevel() const { return closureLevel; }
    ClosureSqlModel *listModel() const { return closureModel; }
    const QList<QAction *> &specialReports() const { return specialReportActions; }
    ClosureSortFilterProxyModel *filterModel() const { return proxyModel; }
    Ui::FormDochUzavierka *form() const { return ui; }
    BranchGroupFilterWidget *branchGroupFilter() const { return filterWidget; }
    const ClosureSettings &settings() const { return m_settings; }

    // The selected rows' values, in the order of the selection.
    QList<ClosureRow> selectedClosureRows() const;
    // Resets the saldo of the people for the chosen month and rebuilds their month records.
    bool makeBulkResetSaldo(const QStringList &ids);
    const SumInterrupts &sumInterrupts() const { return m_sumInt; }
    void doVouchersXls(const QString &fileName);
    const Vouchers &vouchers() const { return m_vouchers; }
    // The person of a row of the list, as the attendance card prints them.
    AttenCard::Person cardPerson(int row) const;
    // Why a card under the overtime limit was not printed.
    static QString noRecalculationText();
    void initFakeAtten();
    const AttenCard &attenCard() const { return *m_card; }
    const OvertimeOrder &overtimeOrder() const { return m_order; }
    // The interruption types offered by the last daily overtime launch, each with its iid.
    const QList<OvertimeOrder::Choice> &overtimeChoices() const { return m_overtimeChoices; }
    // A time text as the attendance sheet shows it (decimal hours or "hh:mm"; empty for zero).
    QString attenSheetTimeText(const QString &text) const;
    const AttenSheet &attenSheet() const { return m_attSheet; }
    void doSumRepMNXLS();
    const SumRepMN &sumRepMN() const { return m_sumRepMN; }
    // The records the last loader prepared, which rpt_setDSInfo hands to the report engine.
    int recordCount = 0;

signals:
    void filterChanged(const QString &module, const QVariantMap &data);
    void gotoGUI(int state, const QVariantMap &filter = QVariantMap());
    void showStatusMessage(const QString &message, int timeout = 0);
    void pauseAutoCalc(bool pause);

    // The slots in the order of the form's interface; the loaders and value slots are public,
    // tests and the other screens' checks call them.
public slots:
    void init();
    void setUpSpecialReports();
    void refreshMonths();
    void refreshData();
    void resetFilter();
    void onFilterChanged();
    void groupFilterChanged(uint gid);
    void branchChanged(uint bid);
    void selectRow(const QModelIndex &index);
    void saveFilter();
private slots:
    void on_butFinalize_clicked();
    void on_butUnfinalize_clicked();
    void on_table_doubleClicked(const QModelIndex &index);
    void on_butPrint_clicked();
public slots:
    // One overtime order PDF per person into the folder `path`; `interID` is the interruption's iid.
    void dailyOvertimePdfProcessing(const QList<QVariantHash> &listData, const QString &path, const QDate &selMonth,
                                    int interID);
    // The attendance card of the current row (appended to the card's lists); its stored day rows.
    int loadPrintData(bool useNoOvertime);
    int loadPrintData();
    // The attendance sheet of every listed person (print records); the number of people.
    int loadPrintDataAttenSheet();
    // The sum of interruptions of every listed person (print records); the number of people.
    int loadPrintDataSumInt();
    // The meal vouchers of the selected rows, or of every listed row (print records); their number.
    int loadPrintDataVouchers();
    // The wage-claims summary of the selected people (print records); the number of listed rows.
    int loadPrintDataSumRepMN();
    // The daily overtime order of one person (print records); their number.
    int loadPrintDataDailyOvertimePdf(const QVariantHash &personRec, const QDate &selDate, int selInterId);
    void rptAttenCard_SetValue(int recNo, const QString &parName, QVariant &parVal, int page);
    void rptAttenSheet_SetValue(int recNo, const QString &parName, QVariant &parVal, int page);
    void rptSumInt_SetValue(int recNo, const QString &parName, QVariant &parVal, int page);
    void rptVouchers_SetValue(int recNo, const QString &parName, QVariant &parVal, int page);
    // The summary is no print: it answers nothing.
    void rptSumRepMN_SetValue(int recNo, const QString &parName, QVariant &parVal, int page);
    void rptSumDailyOvertimePdf_SetValue(int recNo, const QString &parName, QVariant &parVal, int page);
    // The record count of a print's data band: the card's days of the page, else recordCount.
    void rpt_setDSInfo(DataSetInfo &dsInfo);
    void restrictGUI();
private slots:
    void on_butPrintAll_clicked();
    void on_butExport_clicked();
    void on_butAttSheet_clicked();
    void on_butSetting_clicked();
public slots:
    void doExportXls(const QString &fileName);
private slots:
    void doSumIntXls(const QString &fileName);
public slots:
    void gotoPamSettings();
private slots:
    void on_editDiffLimit_textEdited(const QString &text);
    void on_butVouchers_clicked();
    void specialReport_VykazMNzam();
    void specialReportWageClaimsBranchly();
    void on_butSumInt_clicked();
    void on_butSettingSumInt_clicked();
    void specialReport_overviewAbsentPerDay();
    void specialReport_DailyAtten();
    void specialReport_DailyAtten2m();
    void specialReport_AnnualWork();
    void specialReport_AnnualOvertime();
    void specialReport_MonthlyOvertime();
    void specialReport_DailyOvertime();
    void specialReport_DailyOvertimePDF();
    void specialReport_MonthlyKPC();
    void specialReport_MonthlyAtten();
    void specialReport_attenDBDovrak();
    void specialReport_txtSumar();
    void on_butSet_clicked();
    void on_butBulkResetSaldo_clicked();
    void on_butSumRepMN_clicked();
    void on_butSettingSumRepMN_clicked();
    void reportNewPage(int page);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void notAvailable(const QString &title);
    // The legend's texts in the current language.
    void retranslateLegend();
    bool checkWriteRight(const QString &title);
    // The sending menu action, or null after "Interná chyba!".
    QAction *reportAction(const char *slotName);
    // Opens the report dialog `dialogClass` with the month or the first year, modally.
    void openReportDialog(const char *slotName, const QString &dialogClass, bool firstYear);
    // The selected rows of the list and their uids; the warning "Nikto nebol označený!" when
    // none is selected.
    QModelIndexList selectedListRows() const;
    QList<uint> uidsOf(const QModelIndexList &rows) const;
    bool someoneSelected(const QModelIndexList &rows, const QString &title);
    // The workbook file chosen by the user; empty (logged) when the dialog was cancelled.
    QString askWorkbookFile(const QString &caption, const QString &proposal, const QString &filter);
    // "Súbor … bol vytvorený." in the status bar, or the failed write under `title`.
    void reportWorkbookWritten(bool ok, const QString &title, const QString &fileName);
    // "Zápis do súboru … XLS zlyhal!" under `title`, asking to try again when `tryAgain`.
    void workbookWriteFailed(const QString &title, const QString &fileName, bool tryAgain);
    // Hands `engine` the print records through `value`, and their number `count` unless negative.
    using RecordValue = void (FormDochUzavierka::*)(int, const QString &, QVariant &, int);
    void feedReport(RptEngine &engine, RecordValue value, int count);
    // The print's data loaded under a wait cursor, fed to the engine and the template laid out;
    // false, after saying so, when it cannot be laid out.
    bool loadAndLayout(RptEngine &engine, int (FormDochUzavierka::*loader)(), RecordValue value, const QString &templ);

    Ui::FormDochUzavierka *ui;
    QVariantMap savedFilter;
    ClosureSqlModel *closureModel = nullptr;
    ClosureSortFilterProxyModel *proxyModel = nullptr;
    QStandardItemModel *colorsModel = nullptr;
    // The current person's day rows and interruption sums, for the prints that read them.
    AttendanceSqlModel *attenModel = nullptr;
    InterSumModel *interSumModel = nullptr;
    DepartsModel *depModel = nullptr;
    QMap<uint, int> departRows;
    BranchGroupFilterWidget *filterWidget = nullptr;
    AttenMonthCalculator *monthCalculator = nullptr;
    QList<QAction *> specialReportActions;
    ClosureSettings m_settings;
    bool useNewPamExports = false;
    QString pamPluginsPath;
    BuiltinPayrollRoute::Runner builtinPam;
    SumInterrupts m_sumInt;
    Vouchers m_vouchers;
    OvertimeOrder m_order;
    QList<OvertimeOrder::Choice> m_overtimeChoices;
    AttenSheet m_attSheet;
    SumRepMN m_sumRepMN;
    AttenCard *m_card = nullptr;
    AttenCardPages *m_cardPages = nullptr;  // of the cards being printed
    FakeAtten *fakeAtten = nullptr;
    QProgressDialog *progressDialog = nullptr;
    int lastValuePage = -1;
    int renderStep = 1;
    int renderPasses = 2;
    bool m_printToPdf = false;
    bool m_initDone = false;
    bool m_setUpCursor = false;  // the wait cursor set by the constructor is still on
    bool wta = false;
    bool acardViewWta = false;
    bool exportUseXLSX = true;
    bool attenSheetSaldoP = true;
    bool attenCardBranch = false;
    bool advancedOvertime = false;
    bool hidePseudoInters = false;
    int currentRow = -1;
    uint currentUid = 0;
    uint curBid = 0;
    uint curGid = 0;
    int m_monthKey = 0;
    uint m_monthBegin = 0;
    uint m_monthEnd = 0;
    uchar closureLevel = 0;
};
