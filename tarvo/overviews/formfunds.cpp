#include "formfunds.h"
#include "ui_formfunds.h"

#include "currentadmin.h"
#include "dialogfund.h"
#include "funds/fundsrepository.h"
#include "fundsmodel.h"
#include "programstate.h"
#include "uiservices.h"

#include <QCoreApplication>
#include <QDataWidgetMapper>

namespace {
bool fullRights()
{
    return curAdmin.status >= 2;
}

bool sameFund(const FundRecord &a, const FundRecord &b)
{
    return a.fid == b.fid && a.unit == b.unit && a.iid == b.iid && a.type == b.type && a.annulYearly == b.annulYearly
        && a.info == b.info && a.noNegative == b.noNegative;
}
} // namespace

FormFunds::FormFunds(FundsRepository *repository, QWidget *parent)
    : QWidget(parent), ui(new Ui::FormFunds), m_repo(repository), m_model(new FundsModel), m_mapper(new QDataWidgetMapper(this))
{
    ui->setupUi(this);
    if (m_repo)
        m_repo->setParent(this);
    m_model->setParent(this);
    ui->tableFunds->setModel(m_model);
    refreshData();
    ui->tableFunds->hideColumn(FundsModel::ColIid);
    m_mapper->setModel(m_model);
    m_mapper->addMapping(ui->label_ID, FundsModel::ColFid, "text");
    m_mapper->addMapping(ui->label_inter, FundsModel::ColInter, "text");
    connect(ui->tableFunds->selectionModel(), &QItemSelectionModel::currentRowChanged, m_mapper,
            &QDataWidgetMapper::setCurrentModelIndex);
    m_mapper->toFirst();
    connect(ui->tableFunds->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &FormFunds::setCurrentRow);
    if (m_model->rowCount() > 0)
        ui->tableFunds->setCurrentIndex(m_model->index(0, FundsModel::ColInter));
    restrictGUI();
}

FormFunds::~FormFunds()
{
    delete ui;
}

void FormFunds::refreshData()
{
    const int row = ui->tableFunds->currentIndex().row();
    m_model->refresh();
    ui->tableFunds->resizeColumnsToContents();
    QCoreApplication::processEvents();
    if (row >= 0 && row < m_model->rowCount())
        ui->tableFunds->setCurrentIndex(m_model->index(row, FundsModel::ColFid));
}

void FormFunds::setCurrentRow(const QModelIndex &index)
{
    auto v = [&](int c) { return m_model->index(index.row(), c).data(Qt::EditRole); };
    auto t = [&](int c) { return m_model->index(index.row(), c).data(Qt::DisplayRole).toString(); };
    m_current.fid = v(FundsModel::ColFid).toUInt();
    m_current.unit = quint8(v(FundsModel::ColUnit).toUInt());
    m_current.type = quint8(v(FundsModel::ColType).toUInt());
    m_current.iid = quint16(v(FundsModel::ColIid).toUInt());
    m_current.annulYearly = v(FundsModel::ColAnnul).toBool();
    m_current.info = v(FundsModel::ColInfo).toBool();
    m_current.noNegative = v(FundsModel::ColNoNegative).toBool();
    ui->butEdit->setEnabled(m_current.fid != 0);
    ui->label_unit->setText(t(FundsModel::ColUnit));
    ui->label_type->setText(t(FundsModel::ColType));
    ui->label_annul->setText(t(FundsModel::ColAnnul));
    ui->label_info->setText(t(FundsModel::ColInfo));
    ui->label_noNegative->setText(t(FundsModel::ColNoNegative));
}

void FormFunds::restrictGUI()
{
    if (fullRights() && m_repo) {
        if (!ProgramState::writable())
            ui->butAdd->setEnabled(false);
        return;
    }
    ui->butAdd->hide();
    ui->butEdit->hide();
    if (!m_repo) {
        ui->butAdd->setEnabled(false);
        ui->butEdit->setEnabled(false);
    }
}

void FormFunds::on_tableFunds_doubleClicked(const QModelIndex &)
{
    if (m_repo && ui->butEdit->isEnabled() && ui->butEdit->isVisible() && fullRights())
        on_butEdit_clicked();
}

void FormFunds::on_butAdd_clicked()
{
    // Writing slots check the rights again: a hidden button can still be reached by a signal.
    if (!m_repo || !fullRights() || !ProgramState::writable())
        return;
    ui->butAdd->setEnabled(false);
    auto *dialog = new DialogFund(this);
    dialog->fund = FundRecord();
    dialog->initGUI();
    if (dialog->exec() == QDialog::Accepted) {
        // One fund per interruption type: the repository's insert would overwrite the
        // existing fund of that type.
        bool taken = false;
        for (int r = 0; r < m_model->rowCount() && !taken; ++r)
            taken = m_model->index(r, FundsModel::ColIid).data(Qt::EditRole).toUInt() == dialog->fund.iid;
        const int fid = taken ? 0 : m_repo->addFund(dialog->fund);
        if (fid != 0 && fid != -1) {
            refreshData();
            ui->tableFunds->setCurrentIndex(m_model->index(m_model->rowOfFid(uint(fid)), FundsModel::ColFid));
        } else {
            UiServices::warning(this, dialog->windowTitle(), tr("Fond sa nepodarilo pridať!"));
        }
    }
    dialog->deleteLater();
    ui->butAdd->setEnabled(true);
}

void FormFunds::on_butEdit_clicked()
{
    if (!m_repo || !fullRights() || m_current.fid == 0)
        return;
    ui->butEdit->setEnabled(false);
    auto *dialog = new DialogFund(this);
    dialog->fund = m_current;
    dialog->initGUI();
    // The plug-in is loaded, never linked: connected by signature.
    connect(dialog, SIGNAL(needDeleteFund(uint)), m_repo, SLOT(deleteFundData(uint)));
    connect(m_repo, SIGNAL(deleteFundDataDone(uint,bool)), dialog, SLOT(fundDeleteDone(uint,bool)));
    if (dialog->exec() == QDialog::Accepted) {
        // An unchanged fund is saved as it is: nothing to write.
        if (sameFund(dialog->fund, m_current) || m_repo->updateFund(dialog->fund))
            refreshData();
        else
            UiServices::warning(this, dialog->windowTitle(), tr("Fond sa nepodarilo upraviť!"));
    } else if (dialog->fund.fid == 0) {
        refreshData();
    }
    disconnect(dialog, nullptr, m_repo, nullptr);
    disconnect(m_repo, nullptr, dialog, nullptr);
    dialog->deleteLater();
    ui->butEdit->setEnabled(true);
}
