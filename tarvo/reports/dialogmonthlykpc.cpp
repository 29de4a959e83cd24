/*
 * Exports the working-time account of the selected people for one month through
 * MonthlyReports::writeAccount(). Month, group and people list live in `bar`, to which most slots
 * forward, while the dialog keeps the path and the time format. Both are loaded from the
 * `monthKPC*` settings at opening and stored on save, before the file is written, so they are
 * remembered even if writing fails.
 */
#include "dialogmonthlykpc.h"
#include "ui_dialogmonthlykpc.h"

#include "globalsettings.h"
#include "monthlyreports.h"
#include "reportdialogkit.h"

#include <QGuiApplication>

DialogMonthlyKPC::DialogMonthlyKPC(QWidget *parent, const QDate &m) : QDialog(parent), ui(new Ui::DialogMonthlyKPC)
{
    ui->setupUi(this);
    title = tr("Mesačný report KPČ");
    bar = new ReportMonthPeople({ui->labYear, ui->butNextMonth, ui->comboGroup, ui->tableFreePeople, ui->butSave}, m,
                                {{0, tr("ID")}, {1, tr("Meno")}, {3, tr("Skupina")}}, false, this);
    fileName = GlobalSettings::variableGet(QStringLiteral("monthKPCFileName"), QString()).toString();
    isTimeDec = GlobalSettings::variableGet(QStringLiteral("monthKPCIsTimeDec"), false).toBool();
    // Read once at opening; it decides both the suggested extension and the format passed to the
    // writer.
    exportUseXLSX = GlobalSettings::variableGet(QStringLiteral("exportUseXLSX"), true).toBool();
    ui->editReportPath->setText(fileName);
    // Only the decimal choice is set here; otherwise the button preselected in the form stands.
    if (isTimeDec)
        ui->rbTimeDec->setChecked(true);
}

DialogMonthlyKPC::~DialogMonthlyKPC()
{
    delete ui;
}

void DialogMonthlyKPC::refreshPeople()
{
    bar->refreshPeople();
}

void DialogMonthlyKPC::on_comboGroup_activated(int index)
{
    bar->groupActivated(index);
}

void DialogMonthlyKPC::setMonth(const QDate &m)
{
    bar->setMonth(m);
}

QVariant DialogMonthlyKPC::timeCellValue(double secs, bool decimal)
{
    return MonthlyReports::accountTimeValue(secs, decimal);
}

void DialogMonthlyKPC::on_butNextMonth_clicked()
{
    setMonth(bar->month().addMonths(1));
    // Asked again after each step, since the answer depends on the month now shown.
    ui->butNextMonth->setEnabled(ReportDialogs::nextMonthEnabled(bar->month()));
}

void DialogMonthlyKPC::on_butPrevMonth_clicked()
{
    setMonth(bar->month().addMonths(-1));
    ui->butNextMonth->setEnabled(ReportDialogs::nextMonthEnabled(bar->month()));
}

void DialogMonthlyKPC::checkSaveEnabled()
{
    bar->checkSaveEnabled();
}

void DialogMonthlyKPC::on_butSelExportDir_clicked()
{
    // For March 2024 the untranslated pattern gives "MesacnyReportKPC_032024.xlsx" or ".xls".
    const QString suggested = tr("MesacnyReportKPC_%1").arg(bar->month().toString(QStringLiteral("MMyyyy"))) + QLatin1Char('.') + QLatin1String(exportUseXLSX ? "xlsx" : "xls");
    fileName = ReportDialogs::chooseXls(this, suggested);
    ui->editReportPath->setText(fileName);
}

void DialogMonthlyKPC::on_butSave_clicked()
{
    if (!ReportDialogs::checkPath(this, title, ui->editReportPath->text()))
        return;
    // Takes the path from the field, as it may have been typed after the last use of the chooser.
    fileName = ui->editReportPath->text();
    isTimeDec = ui->rbTimeDec->isChecked();
    GlobalSettings::variableSet(QStringLiteral("monthKPCFileName"), fileName);
    GlobalSettings::variableSet(QStringLiteral("monthKPCIsTimeDec"), isTimeDec);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const ReportKit::Result result = MonthlyReports::writeAccount(fileName, bar->month(), bar->people->chosen(), isTimeDec, exportUseXLSX);
    QGuiApplication::restoreOverrideCursor();
    ReportDialogs::tellOutcome(this, windowTitle(), ReportDialogs::createdText(title), result, fileName);
    // The dialog closes only once the file is saved; after a failure the selection and path stay
    // for another try.
    if (result.saved)
        reject();
}
