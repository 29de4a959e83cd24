/*
 * Gathers a year, a set of people, a time format and a target path, and passes them to
 * AnnualReport::write to make the yearly overtime report. The people table and the branch and
 * group filter belong to a ReportBranchPeople helper, to which several slots only forward. The
 * constructor loads the stored choices, and saving stores the path and time format again before
 * the report is written.
 */
#include "dialogannualovertime.h"
#include "ui_dialogannualovertime.h"

#include "annualreport.h"
#include "globalsettings.h"
#include "reportdialogkit.h"

#include <QGuiApplication>

DialogAnnualOvertime::DialogAnnualOvertime(QWidget *parent, int first) : QDialog(parent), ui(new Ui::DialogAnnualOvertime), firstYear(first)
{
    // Creates the widgets and connects the on_ slots by name, so a later setText in this
    // constructor can already run a slot while bar is still null.
    ui->setupUi(this);
    title = tr("Ročný report nadčasov");
    ui->labMinYear->setText(QString::number(firstYear));
    ui->labMaxYear->setText(QString::number(QDate::currentDate().year()));
    setMonth(QDate::currentDate());
    advancedOvertime = GlobalSettings::variableGet(QStringLiteral("advancedOvertime"), 0).toInt() == 1;
    // Read before fileName, whose default takes its extension from it: in 2024 that default is
    // RocnyReportNadcasov_2024.xlsx, or .xls with the setting off.
    exportUseXLSX = GlobalSettings::variableGet(QStringLiteral("exportUseXLSX"), true).toBool();
    fileName = GlobalSettings::variableGet(QStringLiteral("anovrtmFileName"),
                                           QStringLiteral("RocnyReportNadcasov_%1.%2")
                                               .arg(QDate::currentDate().year())
                                               .arg(exportUseXLSX ? "xlsx" : "xls"))
                   .toString();
    isTimeDec = GlobalSettings::variableGet(QStringLiteral("anovrtmIsTimeDec"), false).toBool();
    ui->editReportPath->setText(fileName);
    if (isTimeDec)
        ui->rbTimeDec->setChecked(true);
    ReportBranchPeople::Setup s{ui->widget_2, ui->comboGroup, ui->tableFreePeople, ui->butSave,
                                {{0, tr("ID")}, {1, tr("Meno")}, {3, tr("Skupina")}}, "DialogAnnualOvertime", QStringLiteral("annualOvrtm."),
                                QStringLiteral("dialogannualovertime")};
    s.logGid = true;
    s.logBid = true;
    s.slotOwner = this;
    bar = new ReportBranchPeople(s, this);
    connect(bar, &ReportBranchPeople::filterChanged, this, &DialogAnnualOvertime::filterChanged);
    setYearButtons();
}

BranchGroupFilterWidget *DialogAnnualOvertime::filter() const
{
    return bar->filterWidget;
}

DialogAnnualOvertime::~DialogAnnualOvertime()
{
    delete ui;
}

QVariant DialogAnnualOvertime::timeCellValue(double secs, bool isDec)
{
    return AnnualReport::timeCellValue(secs, isDec);
}

void DialogAnnualOvertime::setMonth(const QDate &m)
{
    // The full date is kept for addYears to step, but only its year reaches the report. 29
    // February 2024 steps to 28 February 2025, which still gives the right year.
    month = m;
    year = m.year();
    ui->labYear->setText(QString::number(year));
}

void DialogAnnualOvertime::setYearButtons()
{
    // With firstYear 2020 and 2024 as the current year, 2024 disables the next button and 2020 the
    // previous one. Call this after setMonth, which sets the year compared here.
    ui->butNextYear->setEnabled(year < QDate::currentDate().year());
    ui->butPrevYear->setEnabled(firstYear < year);
}

void DialogAnnualOvertime::refreshPeople()
{
    if (bar)
        bar->refreshPeople();
}

void DialogAnnualOvertime::on_comboGroup_activated(int index)
{
    if (bar)
        bar->groupActivated(index);
}

void DialogAnnualOvertime::branchChanged(uint b)
{
    if (bar)
        bar->branchChanged(b);
}

void DialogAnnualOvertime::groupChanged(uint g)
{
    if (bar)
        bar->groupChanged(g);
}

void DialogAnnualOvertime::saveFilter()
{
    if (bar)
        bar->saveFilter();
}

void DialogAnnualOvertime::on_butNextYear_clicked()
{
    setMonth(month.addYears(1));
    // Emptying a filled path runs on_editReportPath_textChanged, which disables butSave.
    ui->editReportPath->clear();
    setYearButtons();
}

void DialogAnnualOvertime::on_butPrevYear_clicked()
{
    setMonth(month.addYears(-1));
    ui->editReportPath->clear();
    setYearButtons();
}

void DialogAnnualOvertime::checkSaveEnabled()
{
    if (bar)
        bar->checkSaveEnabled();
}

void DialogAnnualOvertime::on_butSelExportDir_clicked()
{
    const QString suggested = tr("RocnyReportNadcasov_%1").arg(QString::number(year)) + QLatin1Char('.') + QLatin1String(exportUseXLSX ? "xlsx" : "xls");
    fileName = ReportDialogs::chooseXls(this, suggested);
    ui->editReportPath->setText(fileName);
}

void DialogAnnualOvertime::on_editReportPath_textChanged(const QString &arg1)
{
    ui->butSave->setEnabled(!arg1.isEmpty());
}

void DialogAnnualOvertime::on_butSave_clicked()
{
    if (!ReportDialogs::checkPath(this, title, ui->editReportPath->text()))
        return;
    fileName = ui->editReportPath->text();
    isTimeDec = ui->rbTimeDec->isChecked();
    // Stored before the export runs, so both choices are kept even if writing the report fails.
    GlobalSettings::variableSet(QStringLiteral("anovrtmFileName"), fileName);
    GlobalSettings::variableSet(QStringLiteral("anovrtmIsTimeDec"), isTimeDec);
    AnnualReport::Options o;
    o.kind = AnnualReport::Overtime;
    o.timeDec = isTimeDec;
    o.advancedOvertime = advancedOvertime;
    o.useXlsx = exportUseXLSX;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const ReportKit::Result result = AnnualReport::write(fileName, year, bar->people->chosen(), o);
    // Override cursors stack, so this must match the one set above; it comes before tellOutcome so
    // that the wait cursor does not outlast the work.
    QGuiApplication::restoreOverrideCursor();
    ReportDialogs::tellOutcome(this, windowTitle(), ReportDialogs::createdText(title), result, fileName);
    // Closes only after a saved report, with the Rejected result code even on success. After a
    // failure the dialog stays open with its inputs intact.
    if (result.saved)
        reject();
}
