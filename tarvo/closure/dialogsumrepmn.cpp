/*
 * Lets the user edit the stored options of the summary and writes them back in one go. The
 * constructor reads the stored map into `sumRepSettings` and fills the widgets from it, while the
 * picker works on `chosenInters` through a pointer, so the arrow buttons and double clicks need no
 * copy step of their own. Nothing is stored until on_butSave_clicked() copies the widgets into the
 * same map and hands the whole map to GlobalSettings. Closing the dialog in another way drops the
 * edits.
 */
#include "dialogsumrepmn.h"
#include "ui_dialogsumrepmn.h"

#include "closurestates.h"
#include "globalsettings.h"
#include "interruptpicker.h"
#include "uiservices.h"

#include <QDir>

DialogSumRepMN::DialogSumRepMN(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogSumRepMN)
{
    ui->setupUi(this);
    sumRepSettings = GlobalSettings::variableGetMultiple(QStringLiteral("sumRepMN"));
    // Builds both tables from the choice and turns the arrows off.
    chosenInters = sumRepSettings.value(QStringLiteral("sumRepMNinters")).toString();
    // The picker receives the address of `chosenInters`, so the string has to be filled before
    // this line for the tables to start from the stored choice.
    picker = new InterruptPicker(ui->tableAll, ui->tableSel, ui->butFwd, ui->butBack, &chosenInters,
                                 "DialogSumInt::refresh()", this);
    intersAllModel = picker->allModel();
    intersSelModel = picker->chosenModel();
    // The radio buttons are only ever switched on here; a stored false leaves the state that the
    // form itself gives them.
    if (sumRepSettings.value(QStringLiteral("sumRepMNbyBranches"), true).toBool())
        ui->rbBranches->setChecked(true);
    if (sumRepSettings.value(QStringLiteral("sumRepMNFormatDec"), false).toBool())
        ui->rbFormatDec->setChecked(true);
    if (sumRepSettings.value(QStringLiteral("sumRepMNbyMasterGroup"), false).toBool())
        ui->rbMasterGroup->setChecked(true);
    ui->editSavePath->setText(sumRepSettings.value(QStringLiteral("sumRepMNsavePath")).toString());
    ui->spinPlugTPP->setValue(sumRepSettings.value(QStringLiteral("sumRepMNidPlugTPP"), 1).toInt());
    ui->spinPlugDPC->setValue(sumRepSettings.value(QStringLiteral("sumRepMNidPlugDPC"), 2).toInt());
    ui->spinIntDPC->setValue(sumRepSettings.value(QStringLiteral("sumRepMNintDPC"), 26).toInt());
    ui->spinIntDBS->setValue(sumRepSettings.value(QStringLiteral("sumRepMNintDBS"), 27).toInt());
    ui->spinIntDVP->setValue(sumRepSettings.value(QStringLiteral("sumRepMNintDVP"), 28).toInt());
    // Only an administrator with full access in the normal mode stores settings.
    ui->butSave->setEnabled(ClosureStates::mayWrite());
}

DialogSumRepMN::~DialogSumRepMN()
{
    delete ui;
}

QString DialogSumRepMN::chosen() const
{
    return chosenInters;
}

void DialogSumRepMN::on_butFwd_clicked()
{
    picker->moveForward();
}

void DialogSumRepMN::on_butBack_clicked()
{
    picker->moveBack();
}

void DialogSumRepMN::on_tableAll_clicked(const QModelIndex &)
{
    picker->allClicked();
}

void DialogSumRepMN::on_tableAll_doubleClicked(const QModelIndex &)
{
    on_butFwd_clicked();
}

void DialogSumRepMN::on_tableSel_clicked(const QModelIndex &)
{
    picker->chosenClicked();
}

void DialogSumRepMN::on_tableSel_doubleClicked(const QModelIndex &)
{
    on_butBack_clicked();
}

void DialogSumRepMN::refreshIntersTab()
{
    picker->refresh();
}

void DialogSumRepMN::on_butSavePath_clicked()
{
    const QString dir = UiServices::instance()->getExistingDirectory(this, QString(), QString());
    // An empty QDir stands for the working directory, so an empty answer is passed on as empty
    // text instead of being made absolute. It also clears a folder entered before.
    ui->editSavePath->setText(dir.isEmpty() ? QString() : QDir(dir).absolutePath());
}

void DialogSumRepMN::on_butSave_clicked()
{
    if (!ClosureStates::mayWrite())
        return;
    sumRepSettings.insert(QStringLiteral("sumRepMNinters"), chosenInters);
    sumRepSettings.insert(QStringLiteral("sumRepMNsavePath"), ui->editSavePath->text());
    sumRepSettings.insert(QStringLiteral("sumRepMNbyBranches"), ui->rbBranches->isChecked());
    sumRepSettings.insert(QStringLiteral("sumRepMNFormatDec"), ui->rbFormatDec->isChecked());
    sumRepSettings.insert(QStringLiteral("sumRepMNbyMasterGroup"), ui->rbMasterGroup->isChecked());
    sumRepSettings.insert(QStringLiteral("sumRepMNidPlugTPP"), ui->spinPlugTPP->value());
    sumRepSettings.insert(QStringLiteral("sumRepMNidPlugDPC"), ui->spinPlugDPC->value());
    sumRepSettings.insert(QStringLiteral("sumRepMNintDPC"), ui->spinIntDPC->value());
    sumRepSettings.insert(QStringLiteral("sumRepMNintDBS"), ui->spinIntDBS->value());
    sumRepSettings.insert(QStringLiteral("sumRepMNintDVP"), ui->spinIntDVP->value());
    // The map still holds what the constructor read, so keys not replaced above go back with their
    // old values.
    GlobalSettings::variableSetMultiple(sumRepSettings);
    // The dialog ends with the Rejected result although the settings are stored: the result of
    // exec() does not tell a save from a cancel.
    reject();
}
