// FormOptions: the mail page.
#include "formoptions.h"
#include "ui_formoptions.h"
#include "formoptions_p.h"

#include "builtinaddresses.h"
#include "dbhelper.h"
#include "dialogregistry.h"
#include "serversetup.h"
#include "dialogsendtestemail.h"
#include "funds/fundsrepository.h"
#include "globaldefaults.h"
#include "globalsettings.h"
#include "pampluginsmodel.h"
#include "pamsettingsrepository.h"
#include "uiservices.h"

#include <QtDebug>

using namespace OptionsPages;

void FormOptions::on_editGlobalEmail_editingFinished()
{
    const QString address = ui->editGlobalEmail->text().trimmed();
    bool ok;
    {
        WaitCursor wait;
        ok = GlobalSettings::variableSet(QStringLiteral("globalEmail"), address);
    }
    if (ok)
        TarvoGlobals::emailSender = address;
}

void FormOptions::on_comboMailingType_activated(int index)
{
    WaitCursor wait;
    if (!GlobalSettings::variableSet(QStringLiteral("mailingType"), index))
        qWarning("FormOptions: 'mailingType' not stored in database!");
}

void FormOptions::on_comboMailingType_currentIndexChanged(int index)
{
    ui->groupBoxSmtp->setEnabled(index == 1);
}

void FormOptions::smtpSettingsChanged()
{
    if (!m_loading)
        ui->butSaveSmtp->setEnabled(true);
}

// The stored password (Base64 of its UTF-8 bytes, up to the first zero byte) goes into the
// masked field (password echo: not shown, not copied).
void FormOptions::showSmtpPass(const QVariant &stored)
{
    QByteArray bytes = QByteArray::fromBase64(stored.toString().toLatin1());
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    ui->editSmtpPass->setText(QString::fromUtf8(bytes));
}

void FormOptions::on_butSaveSmtp_clicked()
{
    ui->butSaveSmtp->setEnabled(false);
    QMap<QString, QVariant> values{{QStringLiteral("smtpHost"), ui->editSmtpHost->text()},
                                   {QStringLiteral("smtpPort"), ui->spinSmtpPort->value()},
                                   {QStringLiteral("smtpUser"), ui->editSmtpUser->text()},
                                   // Base64 of the password's UTF-8 bytes, as the mail plug-in reads it.
                                   {QStringLiteral("smtpPass"), ui->editSmtpPass->text().toUtf8().toBase64()},
                                   {QStringLiteral("smtpType"), ui->comboSmtpType->currentIndex()},
                                   {QStringLiteral("smtpMethod"), ui->comboSmtpMethod->currentIndex()},
                                   {QStringLiteral("mailingUseReplyTo"), ui->cbMailUseReplyTo->isChecked()}};
    bool ok;
    {
        WaitCursor wait;
        ok = GlobalSettings::variableSetMultiple(values);
    }
    if (ok) {
        UiServices::information(this, ui->butSaveSmtp->text(),
                                tr("Nastavenia SMTP servera boli uložené.\n\nZmeny sa prejavia do 1 min.\n"
                                   "Reštartovaním Virto služby sa zmeny aplikujú okamžite."));
    } else {
        qWarning("FormOptions: SMTP settings not stored in database!");
        UiServices::critical(this, ui->butSaveSmtp->text(), tr("Nastavenia SMTP servera sa nepodarilo uložiť do databázy!"));
        ui->butSaveSmtp->setEnabled(true);
    }
}

void FormOptions::on_butSendTestEmail_clicked()
{
    DialogSendTestEmail dialog(TarvoGlobals::emailSender);
    dialog.exec();
}
