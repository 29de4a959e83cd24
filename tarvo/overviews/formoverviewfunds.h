#pragma once

#include "funds/fundsrecords.h"
#include "overviewtabwidget.h"

#include <QDate>
#include <QModelIndex>
#include <QVariant>

namespace Ui { class FormOverviewFunds; }
class FundsModel;
class FundsMoveModel;
class FundsMoveProxyModel;
class FundsRepository;
class FundsStatusModel;
class FundsStatusPrintModel;
class RptEngine;
struct DataSetInfo;

// The funds tab of the overview: the fund moves of the filtered people, the balances of the
// current move's person at the end of a month and of its year, manual moves, the balances'
// print and export. Writes go through the funds repository (none without the calculation
// plug-in; not owned); only administrators with full rights in the normal mode write.
class FormOverviewFunds : public OverviewTabWidget
{
    Q_OBJECT
public:
    FormOverviewFunds(FundsRepository *repository, QWidget *parent = nullptr);
    ~FormOverviewFunds() override;

    FundsMoveModel *moveModel() const { return m_moves; }
    FundsMoveProxyModel *moveProxy() const { return m_proxy; }
    FundsStatusModel *monthStatus() const { return m_monthStatus; }
    FundsStatusModel *yearStatus() const { return m_yearStatus; }
    FundsStatusPrintModel *printModel() const { return m_print; }
    FundMoveRecord currentMove() const { return m_currentMove; }
    uint statusPerson() const { return m_statusUid; }

    // Fills the print model from the filter and the status month and loads the balances'
    // report into `engine`, connected to this tab; false when the template is missing.
    bool prepareFundsStatusReport(RptEngine *engine);

public slots:
    void applyFilter() override;
    void restrictGUI() override;
    void on_butAdd_clicked();
    void on_butEdit_clicked();
    void on_tableMoves_doubleClicked(const QModelIndex &index);
    void setCurrentRow(const QModelIndex &index);
    void refreshData();
    void on_butResetFilter_clicked();
    void setFilterFid(int idx);
    void on_butAddMulti_clicked();
    void on_butAnnul_clicked();
    void on_dateStatus_userDateChanged(const QDate &date);
    void on_butPrintFundsStatus_clicked();
    void rptFundsStatus_SetValue(int recNo, QString parName, QVariant &parVal, int page);
    void rpt_setDSInfo(DataSetInfo &dsInfo);
    void on_dateStatus_dateChanged(const QDate &date);
    void on_butExportFunds_clicked();
    void on_butPrevMonth_clicked();
    void on_butNextMonth_clicked();
    void repairFundsStatus();

private:
    void showPersonStatus(uint uid, const QString &name);
    void addMoves(bool many);
    // Months and filters of the print model from the overview filter and `dateStatus`.
    void refreshPrintModel();
    // Full rights, with a repository.
    bool canWrite() const;
    // Adding also needs the normal mode.
    bool canAdd() const;

    Ui::FormOverviewFunds *ui;
    FundsRepository *m_repo;
    FundsMoveModel *m_moves;
    FundsMoveProxyModel *m_proxy;
    FundsModel *m_funds;
    FundsStatusModel *m_monthStatus;
    FundsStatusModel *m_yearStatus;
    FundsStatusPrintModel *m_print;
    FundMoveRecord m_currentMove;
    uint m_statusUid = 1;
    QString m_statusName;
    bool m_statusSuppressed = false;
    bool m_statusForced = false;
    int m_recordCount = 0;
};
