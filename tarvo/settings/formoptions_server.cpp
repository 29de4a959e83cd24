// FormOptions: the server page: the services, their maintenance and the server's address.
#include "formoptions.h"
#include "ui_formoptions.h"
#include "formoptions_p.h"

#include "builtinaddresses.h"
#include "connectaccountwidget.h"
#include "currentadmin.h"
#include "dbhelper.h"
#include "dialogregistry.h"
#include "serversetup.h"
#include "funds/fundsrepository.h"
#include "processglobals.h"
#include "servicecontrol.h"
#include "globalsettings.h"
#include "pamsettingsrepository.h"
#include "pamtargets.h"
#include "programstate.h"
#include "uiservices.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QSettings>
#include <QtDebug>

#include <algorithm>

using namespace OptionsPages;

QString FormOptions::defaultBackupFolder() const
{
    return Tarvo::dataDirectory() + QStringLiteral("/backups");
}

bool FormOptions::isServer() const
{
    return serverInstallation;
}

bool FormOptions::isMainAdmin() const
{
    return curAdminId == 1 || curAdmin.login.toLower() == QLatin1String("system");
}

bool FormOptions::updateFlagAllowed() const
{
    // Full rights too: status 1 is read-only, and the flag is a shared setting a read-only
    // administrator would write.
    return ((dbServiceInstalled && isServer()) || forceServer) && curAdmin.status >= 2;
}

void FormOptions::checkServices()
{
    checkVirtoService();
    checkMysqlService();
    checkNginx();
    ui->linePath->setEnabled(ui->butApacheInstall->isEnabled() && ui->butMysqlInstall->isEnabled());
}

void FormOptions::checkMysqlService()
{
    const bool server = isServer();
    const bool installed = ServerSetup::isServiceInstalled(dbServiceName);
    dbServiceInstalled = installed;
    const bool running = installed && ServerSetup::isServiceRunning(dbServiceName);
    ui->labMysql->setText(ServerSetup::serviceStatusText(dbServiceName, false));
    ui->labMysqlDetail->setText(ServerSetup::serviceStatusText(dbServiceName, true));
    ui->butMysqlInstall->setEnabled(server && !installed);
    ui->butMysqlUninstall->setEnabled(server && installed);
    ui->butMysqlStart->setEnabled(server && installed && !running);
    ui->butMysqlStop->setEnabled(server && installed && running);
    ui->lineMysqlService->setEnabled(server && !installed);
    ui->butBackupDB->setEnabled(isServer());
    ui->butRestoreDB->setEnabled(isServer());
    ui->cbMaintenancePhoto->setEnabled(isMainAdmin());
    ui->spinMaintenancePhoto->setEnabled(isMainAdmin());
    ui->daysList->setEnabled(isServer());
    ui->editMaintenanceBackupTime->setEnabled(isServer());
    ui->butBackupPath->setEnabled(isServer() || forceServer);
    ui->cbUpdateInProgress->setEnabled(updateFlagAllowed());
    // Painted before whatever blocks next.
    QCoreApplication::processEvents();
}

void FormOptions::checkVirtoService()
{
    const bool server = isServer();
    const bool installed = ServerSetup::isServiceInstalled(helperServiceName);
    const bool running = installed && ServerSetup::isServiceRunning(helperServiceName);
    QSettings virto(Tarvo::dataDirectory() + QStringLiteral("/virto.ini"), QSettings::IniFormat);
    virtoPort = virto.value(QStringLiteral("HTTP/port"), virto.value(QStringLiteral("Virto/proxyPort"), QStringLiteral("?")))
                    .toString();
    QString text = ServerSetup::serviceStatusText(helperServiceName, false);
    if (installed && !running) {
        const QMap<QString, QVariant> stop = GlobalSettings::variableGetMultiple(QStringLiteral("stopVirto."));
        const qint64 when = stop.value(QStringLiteral("stopVirto.time")).toLongLong();
        if (when != 0)
            text += QLatin1Char('\n')
                    + tr("Zastavil: [%1] %2 %3")
                          .arg(stop.value(QStringLiteral("stopVirto.adminID")).toString(),
                               stop.value(QStringLiteral("stopVirto.admin")).toString(),
                               QLocale().toString(QDateTime::fromSecsSinceEpoch(when), QLocale::ShortFormat));
    }
    ui->labApache->setText(text);
    ui->labApacheDetail->setText(ServerSetup::serviceStatusText(helperServiceName, true) + QStringLiteral("\nPort: %1").arg(virtoPort));
    ui->butApacheInstall->setEnabled(server && !installed);
    ui->butApacheUninstall->setEnabled(server && installed);
    ui->butApacheStart->setEnabled(server && installed && !running);
    ui->butApacheStop->setEnabled(server && installed && running);
    ui->lineApacheService->setEnabled(server && !installed);
    // Full rights too: the change rewrites the service's port, so a read-only (status 1)
    // administrator would write.
    ui->butChangePortVirto->setEnabled(server && installed && curAdmin.status >= 2);
    QCoreApplication::processEvents();
}

void FormOptions::disableMysqlButtons()
{
    for (QPushButton *b : {ui->butMysqlInstall, ui->butMysqlUninstall, ui->butMysqlStart, ui->butMysqlStop})
        b->setEnabled(false);
    QCoreApplication::processEvents();
}

void FormOptions::disableApacheButtons()
{
    for (QPushButton *b : {ui->butApacheInstall, ui->butApacheUninstall, ui->butApacheStart, ui->butApacheStop})
        b->setEnabled(false);
    QCoreApplication::processEvents();
}

void FormOptions::serviceAction(bool database, const std::function<void()> &step)
{
    WaitCursor wait;
    if (database)
        disableMysqlButtons();
    else
        disableApacheButtons();
    step();
    if (database) {
        checkMysqlService();
        QTimer::singleShot(1500, this, &FormOptions::checkMysqlService);
    } else {
        checkVirtoService();
        QTimer::singleShot(1500, this, &FormOptions::checkVirtoService);
    }
}

// The name goes to the service manager's command line: a name it cannot take is not kept.
void FormOptions::on_lineMysqlService_textEdited(const QString &arg1)
{
    if (ServiceControl::isValidName(arg1))
        dbServiceName = arg1;
    checkMysqlService();
}

void FormOptions::on_lineApacheService_textEdited(const QString &arg1)
{
    if (ServiceControl::isValidName(arg1))
        helperServiceName = arg1;
    checkVirtoService();
}

void FormOptions::on_toolButton_toggled(bool checked)
{
    ui->labMysql->setVisible(!checked);
    ui->labMysqlDetail->setVisible(checked);
}

void FormOptions::on_toolButton_2_toggled(bool checked)
{
    ui->labApache->setVisible(!checked);
    ui->labApacheDetail->setVisible(checked);
}

void FormOptions::on_butMysqlInstall_clicked()
{
    quint16 port = 0;
    serviceAction(true, [&] {
        port = serverSetup->installDBService(dbServiceName, 0);
        if (port)
            ServerSetup::resetFirewallRuleForPort(QStringLiteral("Open port %1 for %2").arg(port).arg(dbServiceName), port);
    });
    if (port)
        UiServices::information(this, tr("Database service"), tr("Database service successfully installed on port %1").arg(port));
    else
        UiServices::warning(this, tr("Database service"), tr("Database service not installed!"));
}

void FormOptions::on_butMysqlUninstall_clicked()
{
    serviceAction(true, [this] { ServerSetup::uninstallService(dbServiceName); });
}

void FormOptions::on_butMysqlStart_clicked()
{
    serviceAction(true, [this] { ServerSetup::startService(dbServiceName); });
}

void FormOptions::on_butMysqlStop_clicked()
{
    serviceAction(true, [this] { ServerSetup::stopService(dbServiceName); });
}

void FormOptions::on_butApacheInstall_clicked()
{
    quint16 port = 0;
    serviceAction(false, [&] {
        port = serverSetup->installVirtoService(helperServiceName);
        if (port)
            ServerSetup::resetFirewallRuleForPort(QStringLiteral("Allow Inbound for %1").arg(helperServiceName), port);
    });
    if (port)
        UiServices::information(this, tr("Proxy service"), tr("Proxy service successfully installed on port %1").arg(port));
    else
        UiServices::warning(this, tr("Proxy service"), tr("Proxy service not installed!"));
}

void FormOptions::on_butApacheUninstall_clicked()
{
    serviceAction(false, [this] { ServerSetup::uninstallService(helperServiceName); });
}

void FormOptions::on_butApacheStart_clicked()
{
    serviceAction(false, [this] { ServerSetup::startService(helperServiceName); });
    checkNginx();
    QTimer::singleShot(2000, this, &FormOptions::checkNginx);
    GlobalSettings::variableDel(QStringLiteral("stopVirto."), true);
}

void FormOptions::on_butApacheStop_clicked()
{
    serviceAction(false, [this] {
        if (ServerSetup::stopService(helperServiceName)
            && !GlobalSettings::variableSetMultiple({{QStringLiteral("stopVirto.time"), QDateTime::currentSecsSinceEpoch()},
                                                     {QStringLiteral("stopVirto.admin"), curAdmin.login},
                                                     {QStringLiteral("stopVirto.adminID"), curAdminId}}))
            qWarning("Data NOT saved to GlobalSettings!");
    });
    checkNginx();
    QTimer::singleShot(2000, this, &FormOptions::checkNginx);
}

void FormOptions::on_cbUpdateInProgress_clicked(bool checked)
{
    WaitCursor wait;
    // Set by hand: no migration run's session stands behind it.
    GlobalSettings::variableDel(QStringLiteral("updateDbInProgress.session"));
    GlobalSettings::variableSet(QStringLiteral("updateDbInProgress"), checked);
}

void FormOptions::storeSetting(const QString &key, const QVariant &value)
{
    if (m_loading)
        return;
    WaitCursor wait;
    GlobalSettings::variableSet(key, value);
}

void FormOptions::on_cbAutoUpdateVirtoEnabled_clicked(bool checked)
{
    storeSetting(QStringLiteral("autoup.Virto.enabled"), checked);
}

void FormOptions::on_cbAutoUpdateVirtoShowGUI_clicked(bool checked)
{
    storeSetting(QStringLiteral("autoup.Virto.show"), checked);
}

void FormOptions::on_cbNginxControl_clicked(bool checked)
{
    QSettings virto(Tarvo::dataDirectory() + QStringLiteral("/virto.ini"), QSettings::IniFormat);
    virto.setValue(QStringLiteral("HTTP/sslProxy"), checked);
}

void FormOptions::on_cbMaintenancePhoto_clicked(bool checked)
{
    storeSetting(QStringLiteral("maintenance.photo.enabled"), checked);
}

void FormOptions::on_spinMaintenancePhoto_valueChanged(int arg1)
{
    storeSetting(QStringLiteral("maintenance.photo.delay"), arg1);
}

void FormOptions::on_spinMaintenanceAnon_valueChanged(int arg1)
{
    storeSetting(QStringLiteral("maintenance.anonymize.delay"), arg1);
}

void FormOptions::on_spinMaintenanceAnonDelete_valueChanged(int arg1)
{
    storeSetting(QStringLiteral("maintenance.delete.anonymized.delay"), arg1);
}

void FormOptions::on_linePath_editingFinished()
{
    checkServices();
}

void FormOptions::on_butChangePortVirto_clicked()
{
    ui->butChangePortVirto->setEnabled(false);
    QCoreApplication::processEvents();
    const QString title = tr("Nový HTTP port pre Virto službu");
    const quint16 port = askPort(title, tr("zadajte nový port pre HTTP komunikáciu s Virto službou"), quint16(virtoPort.toUInt()));
    if (port) {
        bool changed;
        {
            WaitCursor wait;
            changed = serverSetup->setNginxVirtoPort(port, gatewayHttpsPort);
        }
        if (changed) {
            virtoPort = QString::number(port);
            QSettings virto(Tarvo::dataDirectory() + QStringLiteral("/virto.ini"), QSettings::IniFormat);
            virto.setValue(QStringLiteral("HTTP/port"), int(port));
            virto.sync();
            if (UiServices::askYesNo(this, title, title + tr(" bol zmenený, reštartovať Virto?"))) {
                WaitCursor wait;
                ServerSetup::restartService(helperServiceName);
            }
            checkVirtoService();
            // With the gateway under the service's control the service restarts it itself.
            if (!ui->cbNginxControl->isChecked())
                askGatewayRestart(title, false);
        } else {
            UiServices::warning(this, title, tr("Nastavenie nového portu zlyhalo!"));
        }
    }
    ui->butChangePortVirto->setEnabled(true);
}

bool FormOptions::canEditServerAddress() const
{
    return isMainAdmin() && (isServer() || forceServer);
}

void FormOptions::loadServerAddress(const QMap<QString, QVariant> &v)
{
    const bool canEdit = canEditServerAddress();
    // The helper service's port as a number ("?" reads as 0, the field then shows its minimum), 88 without one.
    const int port = v.contains(QStringLiteral("server.port")) ? v.value(QStringLiteral("server.port")).toInt()
                     : !virtoPort.isEmpty()                     ? int(virtoPort.toUInt())
                                                                : 88;
    ui->spinServerPort->setValue(port);
    const QString host = v.value(QStringLiteral("server.host")).toString();
    ui->editServerHost->setText(host);
    ui->editServerHost->setEnabled(canEdit);
    ui->spinServerPort->setEnabled(false);
    ui->butSaveSettings->setEnabled(false);
}

void FormOptions::loadServerAddressRest(const QMap<QString, QVariant> &v)
{
    const bool canEdit = canEditServerAddress();
    const QString host = v.value(QStringLiteral("server.host")).toString();
    ui->cbTTARVO->setEnabled(canEdit);
    ui->cbTTARVO->setChecked(varBool(v, QStringLiteral("T-TARVO"), !host.isEmpty()));
    // The port can be edited only while it disagrees with the gateway's HTTP port.
    if (ui->spinServerPort->value() != ui->labNginxPortHttp->text().toInt()) {
        ui->spinServerPort->show();
        ui->spinServerPort->setEnabled(canEdit);
        ui->labServerPort->show();
    }
    // The stored key goes into the masked field (password echo: not shown, not copied); saving
    // the field empty removes it.
    ui->editApiKey->setText(v.value(QStringLiteral("server.token")).toString());
    ui->editApiKey->setEnabled(std::any_of(hostedDomains.cbegin(), hostedDomains.cend(),
                                           [&host](const QString &domain) { return host.endsWith(domain); }));
    ui->apiPanel->setVisible(curAdmin.isSystemLogin());
    ui->editTechContact->setEnabled(canEdit);
    ui->editTechContact->setText(v.value(QStringLiteral("techContact")).toString());
    ui->butSaveTechContact->setEnabled(false);
}

void FormOptions::on_editServerHost_textEdited(const QString &)
{
    ui->butSaveSettings->setEnabled(canEditServerAddress());
}

void FormOptions::on_spinServerPort_valueChanged(int)
{
    ui->butSaveSettings->setEnabled(!m_loading && canEditServerAddress());
}

void FormOptions::on_cbTTARVO_clicked(bool)
{
    ui->butSaveSettings->setEnabled(true);
}

void FormOptions::on_editApiKey_textEdited(const QString &)
{
    ui->butSaveSettings->setEnabled(true);
}

void FormOptions::on_butSaveSettings_clicked()
{
    // Restricted operation withholds the server address (the button is hidden there).
    if (!ProgramState::writable()) {
        UiServices::warning(this, windowTitle(), tr("Nastavenia sa nepodarilo uložiť!"));
        return;
    }
    QMap<QString, QVariant> values{{QStringLiteral("server.host"), ui->editServerHost->text()},
                                   {QStringLiteral("server.port"), ui->spinServerPort->value()},
                                   {QStringLiteral("T-TARVO"), ui->cbTTARVO->isChecked()}};
    if (ui->editApiKey->isEnabled())
        values.insert(QStringLiteral("server.token"), ui->editApiKey->text());
    bool ok;
    {
        WaitCursor wait;
        ok = GlobalSettings::variableSetMultiple(values);
    }
    if (ok) {
        ui->butSaveSettings->setEnabled(false);
        refreshData(PageServer);
    } else {
        UiServices::warning(this, windowTitle(), tr("Nastavenia sa nepodarilo uložiť!"));
    }
}

void FormOptions::on_editTechContact_textEdited(const QString &)
{
    ui->butSaveTechContact->setEnabled(true);
}

void FormOptions::on_butSaveTechContact_clicked()
{
    ui->butSaveTechContact->setEnabled(false);
    WaitCursor wait;
    if (!GlobalSettings::variableSet(QStringLiteral("techContact"), ui->editTechContact->text()))
        ui->butSaveTechContact->setEnabled(true);
}
