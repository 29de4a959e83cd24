/*
 * Collects the fields of a certificate subject and joins them through ServerSetup::csrSubject().
 * Typing in the CN field decides whether the Done button can be pressed.
 */
#include "dialogcsrsubject.h"
#include "ui_dialogcsrsubject.h"

#include "serversetup.h"

DialogCSRSubject::DialogCSRSubject(QWidget *parent) : QDialog(parent), ui(new Ui::DialogCSRSubject)
{
    ui->setupUi(this);
    ui->butDone->setIcon(QIcon(QStringLiteral(":/images/ok-white.png")));
}

DialogCSRSubject::~DialogCSRSubject()
{
    delete ui;
}

void DialogCSRSubject::on_editCN_textEdited(const QString &arg1)
{
    // Four characters are the least that enable the button: "a.b" leaves it off, "a.sk" turns it
    // on. Qt sends textEdited for typing, not for setText(), so a CN filled in by code leaves the
    // button as it was.
    ui->butDone->setEnabled(arg1.size() > 3);
}

QString DialogCSRSubject::subject() const
{
    return ServerSetup::csrSubject({{QStringLiteral("CN"), ui->editCN->text()},
                                    {QStringLiteral("C"), ui->editCountry->text()},
                                    {QStringLiteral("ST"), ui->editST->text()},
                                    {QStringLiteral("L"), ui->editLocality->text()},
                                    {QStringLiteral("O"), ui->editOrganization->text()},
                                    {QStringLiteral("OU"), ui->editOU->text()},
                                    {QStringLiteral("emailAddress"), ui->editEmail->text()}});
}
