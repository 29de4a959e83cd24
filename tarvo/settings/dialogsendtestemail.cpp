/*
 * Takes sender, recipient, subject and body of one message and stores it through MailRepository.
 * Edits in the fields rerun one check that switches the send button. A click writes the mail, and
 * the dialog closes once the mail has an ID.
 */
#include "dialogsendtestemail.h"
#include "ui_dialogsendtestemail.h"

#include "currentadmin.h"
#include "mailrepository.h"
#include "uiservices.h"

#include <QApplication>
#include <QtDebug>

DialogSendTestEmail::DialogSendTestEmail(const QString &sender, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogSendTestEmail)
{
    ui->setupUi(this);
    ui->editSender->setText(sender);
    // Connected after the sender is filled in, so that setText() above doesn't run the check; the
    // first edit does.
    connect(ui->editSender, &QLineEdit::textChanged, this, &DialogSendTestEmail::enableSend);
    connect(ui->editRecipient, &QLineEdit::textChanged, this, &DialogSendTestEmail::enableSend);
    connect(ui->editSubject, &QLineEdit::textChanged, this, &DialogSendTestEmail::enableSend);
    connect(ui->editBody, &QPlainTextEdit::textChanged, this, &DialogSendTestEmail::enableSend);
}

DialogSendTestEmail::~DialogSendTestEmail()
{
    delete ui;
}

void DialogSendTestEmail::enableSend()
{
    // The subject may stay empty, though editing it reruns the check.
    ui->butSend->setEnabled(!ui->editSender->text().isEmpty() && !ui->editRecipient->text().isEmpty()
                            && !ui->editBody->toPlainText().isEmpty());
}

void DialogSendTestEmail::on_butSend_clicked()
{
    ui->butSend->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the disabled button and the wait cursor be painted before the blocking write.
    QCoreApplication::processEvents();
    MailRecord mail;
    mail.type = QLatin1Char('T');
    mail.from = ui->editSender->text();
    mail.to = ui->editRecipient->text();
    mail.subject = ui->editSubject->text();
    mail.body = ui->editBody->toPlainText();
    mail.aid = curAdminId;
    MailRepository repo;
    const int mid = repo.addMail(mail);
    // Restored before either message box opens, so the user doesn't answer it under a wait cursor.
    QApplication::restoreOverrideCursor();
    // An ID below 1 means nothing was queued. The dialog stays open with its texts, ready for
    // another try.
    if (mid < 1) {
        qWarning("DialogSendTestEmail::on_butSend_clicked() - repo.addMail() return: %i", mid);
        UiServices::warning(this, windowTitle(), tr("E-mail nebol vytvorený!"));
        ui->butSend->setEnabled(true);
        return;
    }
    UiServices::information(this, windowTitle(), tr("E-mail bol zaradený do fronty na odoslanie pod ID %1").arg(mid));
    accept();
}
