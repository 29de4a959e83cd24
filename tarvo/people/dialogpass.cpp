/*
 * Changes the password of one account, given by id or taken from the logged-in administrator. Each
 * edit of the three fields runs the same check, which switches the save button; saving goes
 * through AdminAuth::changePassword, and the dialog closes only on success.
 */
#include "dialogpass.h"
#include "ui_dialogpass.h"

#include "adminauth.h"
#include "currentadmin.h"
#include "uiservices.h"

DialogPass::DialogPass(QWidget *parent) : QDialog(parent), ui(new Ui::DialogPass), m_aid(curAdmin.aid)
{
    init();
}

DialogPass::DialogPass(quint32 aid, bool firstPassword, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogPass), m_aid(aid), m_first(firstPassword)
{
    init();
}

void DialogPass::init()
{
    ui->setupUi(this);
    // The slot is named after editNewPass, so setupUi connects that field by name; the other two
    // need explicit connections.
    connect(ui->editPass, &QLineEdit::textChanged, this, &DialogPass::on_editNewPass_textChanged);
    connect(ui->editNewPass2, &QLineEdit::textChanged, this, &DialogPass::on_editNewPass_textChanged);
    if (m_first) {
        ui->label->hide();
        ui->editPass->hide();
    }
}

DialogPass::~DialogPass()
{
    delete ui;
}

void DialogPass::on_editNewPass_textChanged(const QString &)
{
    const QString oldPass = AdminAuth::normalizePassword(ui->editPass->text());
    const QString newPass = AdminAuth::normalizePassword(ui->editNewPass->text());
    const QString confirm = AdminAuth::normalizePassword(ui->editNewPass2->text());
    // An empty new password removes the old one; otherwise at least four characters are needed, so
    // "abc" is refused and "abcd" passes if repeated and different from the old one. All three are
    // compared in normalized form.
    bool ok = (newPass.isEmpty() || newPass.size() >= 4) && confirm == newPass && newPass != oldPass;
    if (m_first)
        ok = ok && !newPass.isEmpty();
    ui->butUlozit->setEnabled(ok);
}

void DialogPass::on_butUlozit_clicked()
{
    const QString title = tr("Tarvo - zmena hesla");
    if (!ui->butUlozit->isEnabled())
        return;
    QString error;
    // In first-password mode the old field is hidden, so an empty old password is sent.
    const int r = AdminAuth::changePassword(m_aid, m_first ? QString() : ui->editPass->text(),
                                            ui->editNewPass->text(), &error);
    if (r == 1) {
        UiServices::information(this, title, tr("Heslo bolo zmenené"));
        accept();
        return;
    }
    UiServices::warning(this, title, tr("Heslo sa nepodarilo zmeniť!\n(Pravdepodobne zle zadané staré heslo)"));
}
