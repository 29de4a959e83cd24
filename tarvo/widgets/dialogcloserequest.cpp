/*
 * Shows a form titled after the action character and hands its two texts back through members. The
 * setters fill both member and field; edits reach the members only on confirmation, so after a
 * rejected run the getters still return what was set before.
 */
#include "dialogcloserequest.h"
#include "ui_dialogcloserequest.h"

DialogCloseRequest::DialogCloseRequest(QChar action, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogCloseRequest), m_action(action)
{
    ui->setupUi(this);
    setWindowTitle(tr("%1 žiadanku").arg(verb(action)));
}

QString DialogCloseRequest::verb(QChar action)
{
    if (action == QLatin1Char('D'))
        return tr("Zamietnuť");
    if (action == QLatin1Char('S'))
        return tr("Stornovať");
    // The second argument tells translators apart this use from the same word elsewhere.
    if (action == QLatin1Char('A'))
        return tr("Potvrdiť", "request");
    return QString();
}

QString DialogCloseRequest::participle(QChar action)
{
    if (action == QLatin1Char('D'))
        return tr("zamietnutá");
    if (action == QLatin1Char('S'))
        return tr("stornovaná");
    if (action == QLatin1Char('A'))
        return tr("potvrdená");
    return QString();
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

// Connected by setupUi() through its name, which must match the button's object name.
void DialogCloseRequest::on_butPotvrdit_clicked()
{
    // Copied before accept(), so the getters are current when the caller resumes.
    m_statement = ui->statementText->toPlainText();
    m_emails = ui->emailsText->toPlainText();
    accept();
}
