#include "dialogsumint.h"
#include "ui_dialogsumint.h"

#include "closurestates.h"
#include "globalsettings.h"
#include "interruptpicker.h"

DialogSumInt::DialogSumInt(QWidget *parent) : QDialog(parent), ui(new Ui::DialogSumInt)
{
    ui->setupUi(this);
    picker = new InterruptPicker(ui->tableAll, ui->tableSel, ui->butFwd, ui->butBack,
                                 GlobalSettings::variableGet(QStringLiteral("SumIntInterrupts"), QString()).toString(), this);
    ui->cbExpWorkTime->setChecked(GlobalSettings::variableGet(QStringLiteral("SumIntWorkTime"), false).toBool());
    // Only an administrator with full access in the normal mode stores the settings.
    ui->btnSaveSumInt->setEnabled(ClosureStates::mayWrite());
}

DialogSumInt::~DialogSumInt()
{
    delete ui;
}

QString DialogSumInt::chosen() const
{
    return picker->chosen();
}

void DialogSumInt::on_btnSaveSumInt_clicked()
{
    if (ClosureStates::mayWrite()) {
        GlobalSettings::variableSet(QStringLiteral("SumIntInterrupts"), picker->chosen());
        GlobalSettings::variableSet(QStringLiteral("SumIntWorkTime"), ui->cbExpWorkTime->isChecked());
    }
    reject();
}
