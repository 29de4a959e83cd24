/*
 * Exports the monthly overtime figures of the selected people through
 * MonthlyReports::writeOvertime(). `bar` holds the month and the people list and also carries out
 * the month steps; the dialog adds the path and the time format, kept in the `monthovrtm*`
 * settings.
 */
#include "dialogmonthlyovertime.h"
#include "ui_dialogmonthlyovertime.h"

#include "globalsettings.h"
#include "monthlyreports.h"
#include "reportdialogkit.h"

#include <QGuiApplication>

DialogMonthlyOvertime::DialogMonthlyOvertime(QWidget *parent, const QDate &m) : QDialog(parent), ui(new Ui::DialogMonthlyOvertime)
{
    ui->setupUi(this);
    title = tr("Mesačný report nadčasových hodín");
    // `this` is handed over while `bar` is still null: the member is assigned only after the
    // ReportMonthPeople constructor returns.
    bar = new ReportMonthPeople({ui->labYear, ui->butNextMonth, ui->comboGroup, ui->tableFreePeople, ui->butSave, this}, m,
                                {{0, tr("ID")}, {1, tr("Meno")}, {3, tr("Skupina")}}, false, this);
    fileName = GlobalSettings::variableGet(QStringLiteral("monthovrtmFileName"), QString()).toString();
    isTimeDec = GlobalSettings::variableGet(QStringLiteral("monthovrtmIsTimeDec"), false).toBool();
    exportUseXLSX = GlobalSettings::variableGet(QStringLiteral("exportUseXLSX"), true).toBool();
    ui->editReportPath->setText(fileName);
    if (isTimeDec)
        ui->rbTimeDec->setChecked(true);
}

DialogMonthlyOvertime::~DialogMonthlyOvertime()
{
    delete ui;
}

void DialogMonthlyOvertime::refreshPeople()
{
    // A call arriving while `bar` is being constructed finds it null and is ignored.
    if (bar)
        bar->refreshPeople();
}

void DialogMonthlyOvertime::on_comboGroup_activated(int index)
{
    bar->groupActivated(index);
}

void DialogMonthlyOvertime::on_butNextMonth_clicked()
{
    // One call covers the whole step; the button state is not touched here.
    bar->stepMonth(1);
}

void DialogMonthlyOvertime::on_butPrevMonth_clicked()
{
    bar->stepMonth(-1);
}

void DialogMonthlyOvertime::checkSaveEnabled()
{
    // Same guard as in refreshPeople(): before `bar` is assigned there is no selection to judge.
    if (bar)
        bar->checkSaveEnabled();
}

void DialogMonthlyOvertime::on_butSelExportDir_clicked()
{
    const QString suggested = tr("MesacnyReportNadcasov_%1").arg(bar->month().toString(QStringLiteral("MMyyyy"))) + QLatin1Char('.') + QLatin1String(exportUseXLSX ? "xlsx" : "xls");
    fileName = ReportDialogs::chooseXls(this, suggested);
    ui->editReportPath->setText(fileName);
}

void DialogMonthlyOvertime::on_butSave_clicked()
{
    if (!ReportDialogs::checkPath(this, title, ui->editReportPath->text()))
        return;
    fileName = ui->editReportPath->text();
    isTimeDec = ui->rbTimeDec->isChecked();
    // Stored before writing, so the path and format are remembered even when the export fails.
    GlobalSettings::variableSet(QStringLiteral("monthovrtmFileName"), fileName);
    GlobalSettings::variableSet(QStringLiteral("monthovrtmIsTimeDec"), isTimeDec);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const ReportKit::Result result = MonthlyReports::writeOvertime(fileName, bar->month(), bar->people->chosen(), isTimeDec, exportUseXLSX);
    // The wait cursor is removed before the outcome is told, and each setOverrideCursor() needs
    // exactly one such call.
    QGuiApplication::restoreOverrideCursor();
    ReportDialogs::tellOutcome(this, windowTitle(), ReportDialogs::createdText(title), result, fileName);
    if (result.saved)
        reject();
}
