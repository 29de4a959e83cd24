/*
 * Lets the user choose a list of interrupts and one work-time option, both loaded from the global
 * settings and stored again on request. The choice is kept in chosenInters, which the picker works
 * on through a pointer; the slots only pass clicks and arrow buttons on to the picker.
 */
#include "dialogsumint.h"
#include "ui_dialogsumint.h"

#include "closurestates.h"
#include "globalsettings.h"
#include "interruptpicker.h"

DialogSumInt::DialogSumInt(QWidget *parent) : QDialog(parent), ui(new Ui::DialogSumInt)
{
    ui->setupUi(this);
    // Must be loaded before the picker is created, since the picker builds its tables from this
    // string at once.
    chosenInters = GlobalSettings::variableGet(QStringLiteral("SumIntInterrupts"), QString()).toString();
    ui->cbExpWorkTime->setChecked(GlobalSettings::variableGet(QStringLiteral("SumIntWorkTime"), false).toBool());
    // Builds both tables from the choice and turns the arrows off.
    picker = new InterruptPicker(ui->tableAll, ui->tableSel, ui->butFwd, ui->butBack, &chosenInters,
                                 "DialogSumInt::refresh()", this);
    intersAllModel = picker->allModel();
    intersSelModel = picker->chosenModel();
    // Only an administrator with full access in the normal mode stores the settings.
    ui->btnSaveSumInt->setEnabled(ClosureStates::mayWrite());
}

DialogSumInt::~DialogSumInt()
{
    delete ui;
}

QString DialogSumInt::chosen() const
{
    return chosenInters;
}

void DialogSumInt::on_btnSaveSumInt_clicked()
{
    if (ClosureStates::mayWrite()) {
        GlobalSettings::variableSet(QStringLiteral("SumIntInterrupts"), chosenInters);
        GlobalSettings::variableSet(QStringLiteral("SumIntWorkTime"), ui->cbExpWorkTime->isChecked());
    }
    // Runs after saving too, so the dialog's result is Rejected either way and the choice has to
    // be read through chosen().
    reject();
}

void DialogSumInt::on_butFwd_clicked()
{
    picker->moveForward();
}

void DialogSumInt::on_butBack_clicked()
{
    picker->moveBack();
}

void DialogSumInt::refresh()
{
    picker->refresh();
}

void DialogSumInt::on_tableAll_doubleClicked(const QModelIndex &)
{
    on_butFwd_clicked();
}

void DialogSumInt::on_tableSel_doubleClicked(const QModelIndex &)
{
    on_butBack_clicked();
}

void DialogSumInt::on_tableAll_clicked(const QModelIndex &)
{
    picker->allClicked();
}

void DialogSumInt::on_tableSel_clicked(const QModelIndex &)
{
    picker->chosenClicked();
}
