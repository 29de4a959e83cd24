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

// The stored password is never shown back; an untouched field keeps it, and the remove button
// clears it with the next save.
void FormOptions::showSmtpPassStored(bool stored)
{
    m_smtpPassStored = stored;
    m_removeSmtpPass = false;
    ui->editSmtpPass->clear();
    ui->editSmtpPass->setPlaceholderText(stored ? tr("(nezmenené)") : QString());
    ui->butRemoveSmtpPass->setEnabled(stored);
}

void FormOptions::on_butRemoveSmtpPass_clicked()
{
    m_removeSmtpPass = true;
    ui->editSmtpPass->clear();
    ui->editSmtpPass->setPlaceholderText(tr("(heslo bude odstránené po uložení)"));
    ui->butRemoveSmtpPass->setEnabled(false);
    smtpSettingsChanged();
}

void FormOptions::on_butSaveSmtp_clicked()
{
    ui->butSaveSmtp->setEnabled(false);
    QMap<QString, QVariant> values{{QStringLiteral("smtpHost"), ui->editSmtpHost->text()},
                                   {QStringLiteral("smtpPort"), ui->spinSmtpPort->value()},
                                   {QStringLiteral("smtpUser"), ui->editSmtpUser->text()},
                                   {QStringLiteral("smtpType"), ui->comboSmtpType->currentIndex()},
                                   {QStringLiteral("smtpMethod"), ui->comboSmtpMethod->currentIndex()},
                                   {QStringLiteral("mailingUseReplyTo"), ui->cbMailUseReplyTo->isChecked()}};
    // Base64 of the password's UTF-8 bytes, as the mail plug-in reads it; an untouched field
    // keeps the stored password, an empty one removes it only when asked to.
    const bool removePass = ui->editSmtpPass->text().isEmpty() && m_removeSmtpPass;
    if (!ui->editSmtpPass->text().isEmpty())
        values.insert(QStringLiteral("smtpPass"), ui->editSmtpPass->text().toUtf8().toBase64());
    else if (removePass)
        values.insert(QStringLiteral("smtpPass"), QString());
    bool ok;
    {
        WaitCursor wait;
        ok = GlobalSettings::variableSetMultiple(values);
    }
    if (ok) {
        showSmtpPassStored(values.contains(QStringLiteral("smtpPass")) ? !removePass : m_smtpPassStored);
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
