#include "dialogpromails.h"
#include "ui_dialogpromails.h"

DialogProMails::DialogProMails(SupplierTime *time, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogProMails), time(time)
{
    ui->setupUi(this);
    // An entry of the list (stored, or added in this session) has a time; a new one has none.
    if (time->proMailDelayID != 0 || time->sendtime.isValid()) {
        setProperty("editState", "edit");
        setWindowTitle(tr("Úprava času odoslania"));
        ui->spinBox->setValue(int(time->daysto));
        ui->timeEdit->setTime(time->sendtime.isValid() ? time->sendtime : QTime(0, 0));
    } else {
        setProperty("editState", "add");
        setWindowTitle(tr("Pridanie času odoslania"));
        ui->pushButtonCancel->setDefault(true);
        ui->pushButtonSave->setEnabled(true);
        ui->pushButtonDelete->setEnabled(false);
    }
}

DialogProMails::~DialogProMails()
{
    delete ui;
}

void DialogProMails::on_pushButtonSave_clicked()
{
    time->daysto = quint32(ui->spinBox->value());
    time->sendtime = ui->timeEdit->time();
    accept();
}

void DialogProMails::on_pushButtonCancel_clicked()
{
    reject();
}

void DialogProMails::on_pushButtonDelete_clicked()
{
    if (property("editState").toString() == QLatin1String("edit"))
        done(Deleted);
}
