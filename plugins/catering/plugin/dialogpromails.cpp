#include "dialogpromails.h"
#include "ui_dialogpromails.h"

#include <QEvent>

DialogProMails::DialogProMails(SupplierTime *time, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogProMails), time(time)
{
    ui->setupUi(this);
    // An entry of the list (stored, or added in this session) has a time; a new one has none.
    if (time->proMailDelayID != 0 || time->sendtime.isValid()) {
        setProperty("editState", "edit");
        ui->spinBox->setValue(int(time->daysto));
        ui->timeEdit->setTime(time->sendtime.isValid() ? time->sendtime : QTime(0, 0));
    } else {
        setProperty("editState", "add");
        ui->pushButtonCancel->setDefault(true);
        ui->pushButtonSave->setEnabled(true);
        ui->pushButtonDelete->setEnabled(false);
    }
    setCodeTexts();
}

DialogProMails::~DialogProMails()
{
    delete ui;
}

void DialogProMails::setCodeTexts()
{
    setWindowTitle(property("editState").toString() == QLatin1String("edit") ? tr("Úprava času odoslania") : tr("Pridanie času odoslania"));
}

void DialogProMails::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setCodeTexts();
    }
    QDialog::changeEvent(event);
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
