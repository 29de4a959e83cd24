// FormOptions: the TLS gateway of the server page.
#include "formoptions.h"
#include "ui_formoptions.h"
#include "formoptions_p.h"

#include "builtinaddresses.h"
#include "currentadmin.h"
#include "dialogcsrsubject.h"
#include "dialogregistry.h"
#include "serversetup.h"
#include "funds/fundsrepository.h"
#include "processglobals.h"
#include "servicecontrol.h"
#include "globalsettings.h"
#include "pamtargets.h"
#include "uiservices.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <QtDebug>

using namespace OptionsPages;

// Reads the gateway's state afresh and sets the whole group from it. It keeps no state but the two
// ports, so it can be called at any time: the start and stop slots call it at once and again by
// timer.
void FormOptions::checkNginx()
{
    // Changes are offered on the server itself or when forceServer is set, while the status text
    // and the start and stop buttons depend on the gateway alone.
    const bool available = isServer() || forceServer;
    const bool installed = serverSetup->isNginxGatewayInstalled();
    ui->butRefreshNginx->setEnabled(available);
    ui->groupBox_nginx->setEnabled(available && installed);
    ui->butChangePortNginxHttp->setEnabled(available && installed);
    ui->butChangePortNginxHttps->setEnabled(available && installed);
    // The service can start and stop only a gateway that is there.
    ui->cbNginxControl->setEnabled(installed);
    // Without a gateway the ports keep their earlier values. A port of 0 is shown as "?" below.
    if (installed) {
        gatewayHttpPort = serverSetup->getNginxListenPort(false);
        gatewayHttpsPort = serverSetup->getNginxListenPort(true);
    }
    ui->labNginxPortHttp->setText(gatewayHttpPort ? QString::number(gatewayHttpPort) : QStringLiteral("?"));
    ui->labNginxPortHttps->setText(gatewayHttpsPort ? QString::number(gatewayHttpsPort) : QStringLiteral("?"));
    QString text;
    if (installed) {
        const bool running = serverSetup->isNginxRunning();
        ui->butStart_nginx->setEnabled(!running);
        ui->butStop_nginx->setEnabled(running);
        text = QStringLiteral("SSL Proxy (nginx) is %1 and %2.")
                   .arg(QStringLiteral("installed"), running ? QStringLiteral("running") : QStringLiteral("not running"));
        if (!running) {
            // on_butStop_nginx_clicked() stores who stopped the gateway and when, and a start
            // deletes it. A time of 0 means there is no such record, as when the gateway went down
            // by itself, and then nothing is added.
            const QMap<QString, QVariant> stop = GlobalSettings::variableGetMultiple(QStringLiteral("stopSslProxy."));
            const qint64 when = stop.value(QStringLiteral("stopSslProxy.time")).toLongLong();
            if (when != 0)
                text += QLatin1Char(' ')
                        + tr("Zastavil: [%1] %2 %3")
                              .arg(stop.value(QStringLiteral("stopSslProxy.adminID")).toString(),
                                   stop.value(QStringLiteral("stopSslProxy.admin")).toString(),
                                   QLocale().toString(QDateTime::fromSecsSinceEpoch(when), QLocale::ShortFormat));
        }
    } else {
        ui->butStart_nginx->setEnabled(false);
        ui->butStop_nginx->setEnabled(false);
        text = QStringLiteral("SSL Proxy (nginx) is not installed.");
    }
    ui->labNginx->setText(text);
}

// Starts the gateway, shows the state at once and clears the record of the last stop.
void FormOptions::on_butStart_nginx_clicked()
{
    ui->butStart_nginx->setEnabled(false);
    WaitCursor wait;
    QCoreApplication::processEvents();
    serverSetup->startNginxGateway();
    checkNginx();
    // The true goes with the bare prefix "stopSslProxy.", under which the time, name and ID are
    // kept.
    GlobalSettings::variableDel(QStringLiteral("stopSslProxy."), true);
    // The process may need a moment to come up, so the state is read again after 1.5 seconds. That
    // check also drops the old stop notice if the first one still showed it.
    QTimer::singleShot(1500, this, &FormOptions::checkNginx);
}

// Stops the gateway and records the admin and time for checkNginx() to show.
void FormOptions::on_butStop_nginx_clicked()
{
    ui->butStop_nginx->setEnabled(false);
    WaitCursor wait;
    QCoreApplication::processEvents();
    serverSetup->stopNginxGateway(true);
    checkNginx();
    // Written after the first check, so the name and time of this stop appear with the delayed one
    // three seconds later. If the write fails, the gateway is stopped all the same and only the
    // log tells.
    if (!GlobalSettings::variableSetMultiple({{QStringLiteral("stopSslProxy.time"), QDateTime::currentSecsSinceEpoch()},
                                              {QStringLiteral("stopSslProxy.admin"), curAdmin.login},
                                              {QStringLiteral("stopSslProxy.adminID"), curAdminId}}))
        qWarning("stopSslProxy Data NOT saved to GlobalSettings!");
    QTimer::singleShot(3000, this, &FormOptions::checkNginx);
}

// Offers the restart that makes a changed setting take effect. The title doubles as the start of
// the question, and plural picks "bolo zmenené" over "bol zmenený" to agree with it. On a no, the
// written change stays and waits for the next restart.
void FormOptions::askGatewayRestart(const QString &title, bool plural)
{
    // A gateway under the service's control is restarted with the service.
    if (ui->cbNginxControl->isChecked()) {
        const QString text = title + (plural ? tr(" bolo zmenené, reštartovať Virto službu?")
                                             : tr(" bol zmenený, reštartovať Virto službu?"));
        if (!UiServices::askYesNo(this, title, text))
            return;
        {
            // The cursor is limited to the restart itself; checkVirtoService() then refreshes the
            // state of the service.
            WaitCursor wait;
            ServerSetup::restartService(helperServiceName);
        }
        checkVirtoService();
        return;
    }
    const QString text = title + (plural ? tr(" bolo zmenené, reštartovať SSL Gateway (nginx)?")
                                         : tr(" bol zmenený, reštartovať SSL Gateway (nginx)?"));
    if (!UiServices::askYesNo(this, title, text))
        return;
    WaitCursor wait;
    // A refused configuration leaves the gateway on its old one: silent, the change would seem applied.
    if (!serverSetup->restartNginxProxy())
        UiServices::warning(this, title, tr("SSL Gateway (nginx) odmietol novú konfiguráciu:\n\n%1").arg(serverSetup->lastError()));
    checkNginx();
}

// Returns 0 for a cancelled dialog. The range begins at 1, so 0 cannot be a port the user entered.
quint16 FormOptions::askPort(const QString &title, const QString &label, quint16 current)
{
    bool ok = false;
    const int port = UiServices::instance()->getInt(this, title, label, current, 1, 65534, 1, &ok);
    return ok ? quint16(port) : quint16(0);
}

// Asks for the port, writes it to the gateway's configuration and then offers the restart. Each
// way out switches the button on again.
void FormOptions::on_butChangePortNginxHttp_clicked()
{
    ui->butChangePortNginxHttp->setEnabled(false);
    QCoreApplication::processEvents();
    const QString title = tr("Nový HTTP port pre nginx");
    const quint16 port = askPort(title, tr("zadajte nový port pre nezabezpečenú komunikáciu"), gatewayHttpPort);
    if (!port) {
        ui->butChangePortNginxHttp->setEnabled(true);
        return;
    }
    // From the fragment's write to the end, the question and the failure box included.
    WaitCursor wait;
    // The configuration comes first; the member, the stored "server.port" and the label follow
    // only if it was written, so they do not show a port the gateway was never given. A failed
    // store is merely logged, as the gateway's own file already has the port.
    if (serverSetup->setNginxListenPort(port, false)) {
        gatewayHttpPort = port;
        if (!GlobalSettings::variableSet(QStringLiteral("server.port"), port))
            qWarning("FormOptions::on_butChangePortNginxHttp_clicked() - SET 'server.port' FAILED!");
        ui->labNginxPortHttp->setText(QString::number(port));
        askGatewayRestart(title, false);
    } else {
        UiServices::warning(this, title, tr("Nastavenie nového portu zlyhalo!"));
    }
    ui->butChangePortNginxHttp->setEnabled(true);
}

// Like the HTTP port, but the HTTPS port also appears in the gateway's configuration for the
// service, which has to be changed along with it.
void FormOptions::on_butChangePortNginxHttps_clicked()
{
    ui->butChangePortNginxHttps->setEnabled(false);
    QCoreApplication::processEvents();
    const QString title = tr("Nový HTTPS port pre nginx");
    const quint16 port = askPort(title, tr("zadajte nový port pre zabezpečenú komunikáciu"), gatewayHttpsPort);
    if (!port) {
        ui->butChangePortNginxHttps->setEnabled(true);
        return;
    }
    WaitCursor wait;
    if (serverSetup->setNginxListenPort(port, true)) {
        gatewayHttpsPort = port;
        ui->labNginxPortHttps->setText(QString::number(port));
        bool numeric = false;
        // virtoPort is text and may be empty. "8080" is used; "", "0" and "70000" fail the test
        // below, which is logged.
        const uint service = virtoPort.toUInt(&numeric);
        if (numeric && service > 0 && service < 65536) {
            // Takes the service's port and the new HTTPS port together. If this fails, the
            // listening port stays changed and the restart is still offered.
            if (!serverSetup->setNginxVirtoPort(quint16(service), port))
                qWarning("FormOptions::on_butChangePortNginxHttps_clicked() - setNginxVirtoPort() failed!");
        } else {
            qWarning("FormOptions::on_butChangePortNginxHttps_clicked() - virtoPort is empty / zero - cannot change "
                     "virto.conf for nginx!");
        }
        askGatewayRestart(title, false);
    } else {
        UiServices::warning(this, title, tr("Nastavenie nového portu zlyhalo!"));
    }
    ui->butChangePortNginxHttps->setEnabled(true);
}

// clicked is sent for the user's click and not for setChecked(), so loading the page does not
// rewrite the configuration.
void FormOptions::on_cbNginxRedirect_clicked(bool checked)
{
    const QString title = tr("Nastavenie presmerovania");
    bool ok;
    {
        WaitCursor wait;
        GlobalSettings::variableSet(QStringLiteral("sslGateway.redirectEnabled"), checked);
        ok = serverSetup->setNginxRedirect(checked);
    }
    // Without a written configuration a restart would change nothing, so it is not offered.
    if (!ok) {
        UiServices::warning(this, title, tr("Nastavenie presmerovania zlyhalo!"));
        return;
    }
    askGatewayRestart(title, true);
}

// Collects the subject in a dialog, then creates the request and its private key. Nothing is
// written until the dialog is accepted and, if there is a key already, its replacement agreed to.
void FormOptions::on_butGenerateCSR_clicked()
{
    if (Tarvo::debugLevel())
        qDebug("FormOptions::on_butGenerateCSR_clicked()");
    DialogCSRSubject dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString title = ui->butGenerateCSR->text();
    // Asked first: replacing the key without a word would lose the key of the certificate in use.
    const QString existing = serverSetup->gatewayDir() + QStringLiteral("/ssl/server.key");
    // Becomes true only after the user's yes and carries that consent to generateCSR(). If no key
    // exists it stays false.
    bool replace = false;
    if (QFileInfo::exists(existing)) {
        if (!UiServices::askYesNo(this, title, tr("Privátny kľúč '%1' už existuje. Nahradiť ho novým kľúčom?").arg(existing)))
            return;
        replace = true;
    }
    // Filled by generateCSR() with the paths of the two files, which the message shows; they do
    // not hold the request or the key itself.
    QString csr, key;
    bool ok;
    {
        WaitCursor wait;
        ok = serverSetup->generateCSR(dialog.subject(), &csr, &key, replace);
    }
    if (ok)
        UiServices::information(this, title,
                                tr("CSR bol vygenerovaný a zapísanný do súboru '%1', privátny kľúč bol zapísaný do súboru '%2'")
                                    .arg(csr, key));
    else
        UiServices::critical(this, title, tr("CSR sa nepodarilo vygenerovať!"));
}
