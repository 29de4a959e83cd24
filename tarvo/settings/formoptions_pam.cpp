// FormOptions: the payroll exports page.
#include "formoptions.h"
#include "ui_formoptions.h"
#include "formoptions_p.h"

#include "builtinaddresses.h"
#include "currentadmin.h"
#include "dbbackuper.h"
#include "dialogregistry.h"
#include "serversetup.h"
#include "pampluginsmodel.h"
#include "pamsettingsrepository.h"
#include "programstate.h"
#include "uiservices.h"

#include <QApplication>
#include <QPushButton>
#include <QtDebug>

using namespace OptionsPages;

void FormOptions::onButPamSettingsClicked()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button) {
        qCritical("Invalid sender!");
        return;
    }
    button->setEnabled(false);
    QCoreApplication::processEvents();
    showPamDialog(button->text());
    button->setEnabled(true);
}

void FormOptions::showPamDialog(const QString &name)
{
    Dialogs::Request request;
    request.parent = this;
    request.arguments = {{QStringLiteral("name"), name}};
    QDialog *dialog = Dialogs::create(QStringLiteral("DialogPamSettings"), request);
    if (dialog)
        execPamDialog(dialog);
    else
        qCritical().noquote() << QStringLiteral("Unknown PaM name ") + name + QLatin1Char('!');
    refreshData(PagePaM);
    if (dialog)
        dialog->deleteLater();
}

void FormOptions::setCurPamId(const QModelIndex &index)
{
    curPamId = index.isValid() ? index.sibling(index.row(), 0).data(Qt::EditRole).toUInt() : 0;
    ui->butEdit->setEnabled(curPamId != 0);
    ui->butClone->setEnabled(curPamId != 0);
}

bool FormOptions::mayWritePamSettings() const
{
    // Held here whatever a dialog answered: a read-only (status 1) administrator would write,
    // and so would the safe mode, whose failed start-up check means the database may not be in
    // the form this program writes (the write could corrupt it).
    return curAdmin.status >= 2 && ProgramState::writable();
}

namespace {

// A refusal in the safe mode says why (the edit would otherwise vanish without a word); a
// status-1 administrator's dialogs are read-only and offer no save to refuse.
void tellRestricted(QWidget *parent, const QDialog *dialog)
{
    if (curAdmin.status >= 2 && !ProgramState::writable())
        UiServices::warning(parent, dialog->windowTitle(),
                            QCoreApplication::translate("FormOptions", "Program beží v núdzovom režime - zmeny nie je možné uložiť."));
}

} // namespace

QDialog *FormOptions::createPamSettingsDialog(const PamPluginInfo &plugin, const PamSettings &settings)
{
    Dialogs::Request request;
    request.parent = this;
    request.arguments = {{QStringLiteral("plugin"), QVariant::fromValue(plugin)},
                         {QStringLiteral("settings"), QVariant::fromValue(settings)}};
    return Dialogs::create(QStringLiteral("DialogPamSettingsNew"), request);
}

void FormOptions::storePamSettings(QDialog *dialog, const PamSettings &record)
{
    if (!mayWritePamSettings()) {
        tellRestricted(this, dialog);
        return;
    }
    PamSettings stored = record;
    PamSettingsRepository repo;
    if (!repo.save(stored)) {
        UiServices::critical(this, dialog->windowTitle(), tr("Nastavenia exportu nebolo možné uložiť do databázy!"));
        return;
    }
    pamSettingsModel->refresh();
    setCurPamId(QModelIndex());
}

void FormOptions::on_butAdd_clicked()
{
    if (!pamPluginsModel)
        return;
    const QString title = tr("Nový export");
    const QMap<QString, PamPluginInfo> plugins = pamPluginsModel->pluginsMap();
    if (plugins.isEmpty()) {
        UiServices::warning(this, title, tr("Nebol nájdený ani jeden exportný plugin - nieje možné vytvoriť nový export!"));
        return;
    }
    const QString type = choosePamType(plugins.keys());
    qDebug() << "selected Pam Export type:" << type;
    if (type.isEmpty())
        return;
    const PamPluginInfo plugin = plugins.value(type);
    if (!plugin.isUsable()) {
        UiServices::critical(this, title, tr("Plugin  '%1' nieje validný - nieje možné vytvoriť nový export!").arg(type));
        return;
    }
    QDialog *dialog = createPamSettingsDialog(plugin, PamSettings());
    if (!dialog)
        return;
    if (execPamDialog(dialog) == QDialog::Accepted)
        storePamSettings(dialog, dialog->property("pamSettings").value<PamSettings>());
    // Gone before the plug-ins can be reloaded: the options page is the plug-in's code.
    delete dialog;
}

void FormOptions::editPamSettings(PamSettings record, const QString &missingTitle, const QString &missingText)
{
    const PamPluginInfo plugin = pamPluginsModel->pluginByType(record.type);
    if (!plugin.isUsable()) {
        UiServices::critical(this, missingTitle, missingText.arg(record.type));
        return;
    }
    QDialog *dialog = createPamSettingsDialog(plugin, record);
    if (!dialog)
        return;
    const int result = execPamDialog(dialog);
    if (result == QDialog::Accepted) {
        storePamSettings(dialog, dialog->property("pamSettings").value<PamSettings>());
    } else if (result == PamSettingsResultDelete && !record.clone && !mayWritePamSettings()) {
        tellRestricted(this, dialog);
    } else if (result == PamSettingsResultDelete && !record.clone) {
        PamSettingsRepository repo;
        if (repo.remove(record.id)) {
            pamSettingsModel->refresh();
            setCurPamId(QModelIndex());
        } else {
            UiServices::critical(this, dialog->windowTitle(), tr("Nastavenia exportu nebolo možné zmazať z databázy!"));
        }
    }
    // Gone before the plug-ins can be reloaded: the options page is the plug-in's code.
    delete dialog;
}

void FormOptions::on_butClone_clicked()
{
    if (curPamId == 0 || !pamPluginsModel)
        return;
    PamSettingsRepository repo;
    PamSettings record = repo.load(curPamId);
    if (record.id != curPamId)
        return;
    record.clone = true;
    record.name += tr(" - kópia");
    editPamSettings(record, tr("Skopírovať export"), tr("Plugin  '%1' nebol nájdený - nieje možné urobiť kópiu exportu!"));
}

void FormOptions::on_butEdit_clicked()
{
    if (curPamId == 0 || !pamPluginsModel)
        return;
    PamSettingsRepository repo;
    const PamSettings record = repo.load(curPamId);
    if (record.id != curPamId)
        return;
    editPamSettings(record, tr("Upraviť export"), tr("Plugin  '%1' nebol nájdený - nieje možné upraviť export!"));
}

void FormOptions::on_tablePamExpots_doubleClicked(const QModelIndex &)
{
    if (ui->butEdit->isEnabled())
        on_butEdit_clicked();
}
