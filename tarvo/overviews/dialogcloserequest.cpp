/*
 * Shows two editable texts, statement and e-mails, under a title chosen by the action code. The
 * setters fill members and fields; only confirming copies the fields back, so cancelling keeps the
 * texts as they were set.
 */
#include "dialogcloserequest.h"
#include "ui_dialogcloserequest.h"

DialogCloseRequest::DialogCloseRequest(QChar action, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogCloseRequest), m_action(action)
{
    ui->setupUi(this);
    QString verb;
    if (action == QLatin1Char('D'))
        verb = tr("Zamietnuť");
    else if (action == QLatin1Char('S'))
        verb = tr("Stornovať");
    else if (action == QLatin1Char('A'))
        verb = tr("Potvrdiť");
    // 'D' gives "Zamietnuť žiadanku"; a code not listed above leaves verb empty.
    setWindowTitle(tr("%1 žiadanku").arg(verb));
}

DialogCloseRequest::~DialogCloseRequest()
{
    delete ui;
}

void DialogCloseRequest::setStatement(const QString &text)
{
    m_statement = text;
    ui->statementText->setPlainText(text);
}

void DialogCloseRequest::setEmails(const QString &text)
{
    m_emails = text;
    ui->emailsText->setPlainText(text);
}

void DialogCloseRequest::on_butPotvrdit_clicked()
{
    m_statement = ui->statementText->toPlainText();
    m_emails = ui->emailsText->toPlainText();
    accept();
}
