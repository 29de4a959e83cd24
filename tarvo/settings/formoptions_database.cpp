// FormOptions: the database page (the connection of the program).
#include "formoptions.h"
#include "ui_formoptions.h"
#include "formoptions_p.h"

#include "connectaccountwidget.h"
#include "dbhelper.h"
#include "dialogregistry.h"
#include "funds/fundsrepository.h"
#include "processglobals.h"
#include "servicecontrol.h"
#include "globalsettings.h"
#include "uiservices.h"

#include <QSettings>
#include <QtDebug>

using namespace OptionsPages;

// Tries the values as they stand in the fields, saved or not, and stores nothing. Both buttons are
// off meanwhile, so no second test or save can start.
void FormOptions::on_butTestConnect_clicked()
{
    qDebug("FormOptions::on_butTestConnect_clicked()");
    ui->butTestConnect->setEnabled(false);
    ui->butSave->setEnabled(false);
    const QString title = tr("Tarvo - overenie databázovej prípojky");
    DBTestConnectStates outcome;
    {
        // The inner block ends the wait cursor before a message box opens.
        WaitCursor wait;
        outcome = ConnectAccountWidget::testConnectDB(ui->editHost->text(), quint16(ui->editPort->text().toUInt()),
                                                      ui->editUser->text(), ui->editPass->text(), ui->editSchema->text(),
                                                      nullptr, QStringLiteral("FormOptions::on_butTestConnect_clicked"));
    }
    // A missing schema is only a warning, because the server was reached and accepted the login.
    if (outcome == DBTestOk)
        UiServices::information(this, title, tr("Pripojenie k databáze je OK"));
    else if (outcome == DBTestNoSchema)
        UiServices::warning(this, title, tr("Pripojenie je OK, ale databázová schéma neexistuje!"));
    else
        UiServices::critical(this, title, tr("Pripojenie k databáze zlyhalo!"));
    ui->butTestConnect->setEnabled(true);
    ui->butSave->setEnabled(true);
}

void FormOptions::on_butSave_clicked()
{
    qDebug("FormOptions::on_butSave_clicked()");
    // Empty or non-numeric text becomes 0 and passes. The range is checked before the cast to 16
    // bits, which would otherwise turn 70000 into 4464 without a word.
    const uint port = ui->editPort->text().toUInt();
    if (port > 65535) {
        UiServices::warning(this, tr("Tarvo - uloženie nastavení"), tr("Port musí byť číslo od 0 do 65535."));
        return;
    }
    ui->butSave->setEnabled(false);
    DBHelper::saveDbConnectionSettings(*settings, ui->editHost->text(), quint16(port), ui->editSchema->text(),
                                       ui->editUser->text(), ui->editPass->text());
    // Writes the values out now, so that the restarted program reads the new ones.
    settings->sync();
    if (UiServices::askYesNo(this, tr("Tarvo - uloženie nastavení"),
                             tr("Nastavenia boli uložené\nZmena databázovej prípojky sa prejaví po reštarte Tarvo.\n\n"
                                "Reštartovať teraz?"))) {
        // The save button stays off here, as the program is about to restart.
        restartApp();
        return;
    }
    ui->butSave->setEnabled(true);
}
