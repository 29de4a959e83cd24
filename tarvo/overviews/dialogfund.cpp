/*
 * Edits the settings held in fund and, for a stored fund, can ask for its deletion. The caller
 * fills fund and calls initGUI; OK copies the widgets back into fund and accepts, with no database
 * write here. Deletion is a signal and a reply: on_butDelete_clicked locks the buttons and emits
 * needDeleteFund, and fundDeleteDone then closes the dialog or unlocks it.
 */
#include "dialogfund.h"
#include "ui_dialogfund.h"

#include "combomodelinters.h"
#include "uiservices.h"

#include <QApplication>
#include <QSqlRecord>

DialogFund::DialogFund(QWidget *parent) : QDialog(parent), ui(new Ui::DialogFund), m_inters(new ComboModelInters(false, this))
{
    ui->setupUi(this);
    m_inters->refresh();
    ui->comboInter->setModel(m_inters);
}

DialogFund::~DialogFund()
{
    delete ui;
}

void DialogFund::initGUI()
{
    setProperty("editState", fund.fid ? QStringLiteral("edit") : QStringLiteral("add"));
    setWindowTitle(fund.fid ? tr("Upraviť fond") : tr("Vytvoriť fond"));
    ui->comboUnit->setCurrentIndex(fund.unit);
    ui->comboType->setCurrentIndex(fund.type);
    ui->cbAnulYearly->setChecked(fund.annulYearly);
    ui->cbInfo->setChecked(fund.info);
    ui->cbNoNegative->setChecked(fund.noNegative);
    // Row 0 stays selected when iid is 0 or is not in the list.
    ui->comboInter->setCurrentIndex(0);
    if (fund.iid) {
        for (int r = 0; r < m_inters->rowCount(); ++r) {
            if (m_inters->record(r).value(QStringLiteral("iid")).toUInt() == fund.iid) {
                ui->comboInter->setCurrentIndex(r);
                break;
            }
        }
    }
    ui->butDelete->setEnabled(fund.fid != 0);
}

void DialogFund::on_butOK_clicked()
{
    fund.iid = quint16(m_inters->record(ui->comboInter->currentIndex()).value(QStringLiteral("iid")).toUInt());
    fund.unit = quint8(ui->comboUnit->currentIndex());
    fund.type = quint8(ui->comboType->currentIndex());
    fund.annulYearly = ui->cbAnulYearly->isChecked();
    fund.info = ui->cbInfo->isChecked();
    fund.noNegative = ui->cbNoNegative->isChecked();
    accept();
}

void DialogFund::on_butDelete_clicked()
{
    if (fund.fid == 0)
        return;
    if (UiServices::instance()->message(this, QMessageBox::Warning, tr("Zmazať fond"),
                                        tr("Naozaj si prajete odstrániť fond '%1'?\n\nOdstránia sa všetky data súvisiace "
                                           "s týmto fondom!\nTáto operácia je nevratná!").arg(ui->comboInter->currentText()),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ui->butCancel->setEnabled(false);
    ui->butDelete->setEnabled(false);
    ui->butOK->setEnabled(false);
    // Lets the disabled buttons show before the signal's handler, which may run synchronously,
    // holds up the event loop.
    QApplication::processEvents();
    // The receiver must answer with fundDeleteDone for this fid, on failure too; until then the
    // buttons stay disabled and the wait cursor stays set.
    emit needDeleteFund(fund.fid);
}

void DialogFund::fundDeleteDone(uint fid, bool deleted)
{
    // A reply for another fund must not restore the cursor or unlock the buttons.
    if (fid != fund.fid)
        return;
    QApplication::restoreOverrideCursor();
    if (deleted) {
        UiServices::information(this, tr("Zmazať fond"), tr("Fond '%1' bol odstránený").arg(ui->comboInter->currentText()));
        // With fid cleared, the record left after reject no longer refers to the deleted fund.
        fund.fid = 0;
        reject();
        return;
    }
    UiServices::critical(this, tr("Zmazať fond"), tr("Fond '%1' sa nepodarilo odstrániť!").arg(ui->comboInter->currentText()));
    ui->butCancel->setEnabled(true);
    ui->butOK->setEnabled(true);
    ui->butDelete->setEnabled(fund.fid != 0);
}
