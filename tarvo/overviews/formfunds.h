#pragma once

#include "funds/fundsrecords.h"

#include <QModelIndex>
#include <QWidget>

namespace Ui { class FormFunds; }
class FundsModel;
class FundsRepository;
class QDataWidgetMapper;

// The fund definitions screen. The funds repository comes from the calculation plug-in (none
// when it is not loaded); the form owns it.
class FormFunds : public QWidget
{
    Q_OBJECT
public:
    explicit FormFunds(FundsRepository *repository, QWidget *parent = nullptr);
    ~FormFunds() override;

    FundsModel *model() const { return m_model; }
    FundRecord currentFund() const { return m_current; }

public slots:
    void refreshData();
    void setCurrentRow(const QModelIndex &index);
    void restrictGUI();
    void on_butAdd_clicked();
    void on_butEdit_clicked();
    void on_tableFunds_doubleClicked(const QModelIndex &index);

private:
    Ui::FormFunds *ui;
    FundsRepository *m_repo;
    FundsModel *m_model;
    QDataWidgetMapper *m_mapper;
    FundRecord m_current;
};
