/*
 * Edits one SupplierTime that belongs to the caller, who must keep it alive while the dialog is
 * open. Its proMailDelayID decides the mode: 0 adds a new time, any other value loads the stored
 * one into the caller's object and later updates or deletes it.
 */
#include "dialogpromails.h"
#include "ui_dialogpromails.h"

#include "cateringoptions.h"
#include "supplierrepository.h"

#include <QEvent>

DialogProMails::DialogProMails(const QSqlDatabase &db, SupplierTime *time, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogProMails), m_db(db), time(time)
{
    ui->setupUi(this);
    // Without an open database there is no repository and no editState, so the form keeps its own
    // title and the buttons write nothing.
    if (!m_db.isOpen())
        return;
    m_repository = new SupplierRepository(m_db, this);
    m_repository->setAccess(CateringOptions::access(m_db));
    if (time->proMailDelayID != 0) {
        // loadTime() hands over an object that is freed here once its content is copied into the
        // caller's.
        const SupplierTime *stored = m_repository->loadTime(int(time->proMailDelayID));
        *time = *stored;
        delete stored;
        setProperty("editState", "edit");
        ui->spinBox->setValue(int(time->daysto));
        ui->timeEdit->setTime(time->sendtime);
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
    if (!property("editState").isValid())
        return;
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
    // In read-only mode the caller's object stays unchanged too, although the dialog is still
    // accepted.
    if (m_repository && !CateringOptions::readOnly()) {
        time->daysto = quint32(ui->spinBox->value());
        time->sendtime = ui->timeEdit->time();
        if (time->proMailDelayID != 0)
            m_repository->updateTime(time);
        else
            m_repository->addTime(time);
    }
    accept();
}

void DialogProMails::on_pushButtonCancel_clicked()
{
    reject();
}

void DialogProMails::on_pushButtonDelete_clicked()
{
    // Id 0 was never stored, so there is nothing to delete.
    if (m_repository && time->proMailDelayID != 0 && !CateringOptions::readOnly())
        m_repository->deleteTime(int(time->proMailDelayID));
    accept();
}
