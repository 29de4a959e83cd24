#include "dialogmodifypanel.h"
#include "ui_dialogmodifypanel.h"

DialogModifyPanel::DialogModifyPanel(QWidget *parent) : QDialog(parent), ui(new Ui::DialogModifyPanel)
{
    ui->setupUi(this);
}

DialogModifyPanel::~DialogModifyPanel()
{
    delete ui;
}

QString DialogModifyPanel::ipAddress() const { return ui->editIP->text(); }
QString DialogModifyPanel::subnetMask() const { return ui->editMask->text(); }
QString DialogModifyPanel::gateway() const { return ui->editGate->text(); }
void DialogModifyPanel::setIPAddress(const QString &aIPAddress) { ui->editIP->setText(aIPAddress); }
void DialogModifyPanel::setSubnetMask(const QString &aSubnetMask) { ui->editMask->setText(aSubnetMask); }
void DialogModifyPanel::setGateway(const QString &aGateway) { ui->editGate->setText(aGateway); }
