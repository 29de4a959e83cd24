/*
 * Gathers a year, people, a time format and a path, and has AnnualReport::write produce the yearly
 * report of worked hours. Stored settings fill the form first; ReportBranchPeople then takes over
 * the people table and its filters, and the year buttons are set last. Saving reads the form back,
 * stores the path and time format, and starts the export with the people chosen in the helper.
 */
#include "dialogannualwork.h"
#include "ui_dialogannualwork.h"

#include "annualreport.h"
#include "globalsettings.h"
#include "reportdialogkit.h"

#include <QGuiApplication>

DialogAnnualWork::DialogAnnualWork(QWidget *parent, int first) : QDialog(parent), ui(new Ui::DialogAnnualWork), firstYear(first)
{
    ui->setupUi(this);
    title = tr("Ročný report odpracovaných hodín");
    ui->labMinYear->setText(QString::number(firstYear));
    ui->labMaxYear->setText(QString::number(QDate::currentDate().year()));
    // Sets year from today's date; setYearButtons at the end of the constructor depends on it.
    setMonth(QDate::currentDate());
    fileName = GlobalSettings::variableGet(QStringLiteral("anworkFileName"), QString()).toString();
    isTimeDec = GlobalSettings::variableGet(QStringLiteral("anworkIsTimeDec"), false).toBool();
    exportUseXLSX = GlobalSettings::variableGet(QStringLiteral("exportUseXLSX"), true).toBool();
    ui->editReportPath->setText(fileName);
    // Only the decimal choice is set from the setting; otherwise the radio buttons keep the state
    // given by the form.
    if (isTimeDec)
        ui->rbTimeDec->setChecked(true);
    ReportBranchPeople::Setup s{ui->widget_2, ui->comboGroup, ui->tableFreePeople, ui->butSave,
                                {{0, tr("ID")}, {1, tr("Meno")}, {3, tr("Skupina")}}, "DialogAnnualWork", QStringLiteral("annualWork."),
                                QStringLiteral("dialogannualwork")};
    s.logGid = false;
    s.logBid = false;
    s.peopleError = "freeSql ERROR:";
    s.slotOwner = this;
    bar = new ReportBranchPeople(s, this);
    // Passes the helper's signal on as this dialog's own, so listeners need to know only the
    // dialog.
    connect(bar, &ReportBranchPeople::filterChanged, this, &DialogAnnualWork::filterChanged);
    setYearButtons();
}

BranchGroupFilterWidget *DialogAnnualWork::filter() const
{
    return bar->filterWidget;
}

DialogAnnualWork::~DialogAnnualWork()
{
    // The form object is not a QObject and needs this delete; the widgets it points to are
    // children of the dialog and go with it.
    delete ui;
}

QVariant DialogAnnualWork::timeCellValue(double secs, bool isDec)
{
    return AnnualReport::timeCellValue(secs, isDec);
}

void DialogAnnualWork::setMonth(const QDate &m)
{
    month = m;
    year = m.year();
    ui->labYear->setText(QString::number(year));
}

void DialogAnnualWork::setYearButtons()
{
    // Keeps year from firstYear up to the current year. When the two are equal, both buttons are
    // disabled.
    ui->butNextYear->setEnabled(year < QDate::currentDate().year());
    ui->butPrevYear->setEnabled(firstYear < year);
}

void DialogAnnualWork::refreshPeople()
{
    if (bar)
        bar->refreshPeople();
}

void DialogAnnualWork::on_comboGroup_activated(int index)
{
    if (bar)
        bar->groupActivated(index);
}

void DialogAnnualWork::branchChanged(uint b)
{
    if (bar)
        bar->branchChanged(b);
}

void DialogAnnualWork::groupChanged(uint g)
{
    if (bar)
        bar->groupChanged(g);
}

void DialogAnnualWork::saveFilter()
{
    if (bar)
        bar->saveFilter();
}

void DialogAnnualWork::on_butNextYear_clicked()
{
    setMonth(month.addYears(1));
    setYearButtons();
}

void DialogAnnualWork::on_butPrevYear_clicked()
{
    setMonth(month.addYears(-1));
    setYearButtons();
}

void DialogAnnualWork::checkSaveEnabled()
{
    if (bar)
        bar->checkSaveEnabled();
}

void DialogAnnualWork::on_butSelExportDir_clicked()
{
    const QString suggested = tr("RocnyReportOdprHod_%1").arg(month.toString(QStringLiteral("MMyyyy"))) + QLatin1Char('.') + QLatin1String(exportUseXLSX ? "xlsx" : "xls");
    fileName = ReportDialogs::chooseXls(this, suggested);
    ui->editReportPath->setText(fileName);
}

void DialogAnnualWork::on_butSave_clicked()
{
    // A refused path ends here, before a member or a stored setting has changed.
    if (!ReportDialogs::checkPath(this, title, ui->editReportPath->text()))
        return;
    // Taken from the field because the user may have typed a path after fileName was last set.
    fileName = ui->editReportPath->text();
    isTimeDec = ui->rbTimeDec->isChecked();
    GlobalSettings::variableSet(QStringLiteral("anworkFileName"), fileName);
    GlobalSettings::variableSet(QStringLiteral("anworkIsTimeDec"), isTimeDec);
    AnnualReport::Options o;
    // Selects the worked-hours report; advancedOvertime is not set here and keeps the default of
    // Options.
    o.kind = AnnualReport::Work;
    o.timeDec = isTimeDec;
    o.useXlsx = exportUseXLSX;
    // The write runs synchronously on the GUI thread, so the dialog does not respond until it
    // returns.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const ReportKit::Result result = AnnualReport::write(fileName, year, bar->people->chosen(), o);
    QGuiApplication::restoreOverrideCursor();
    ReportDialogs::tellOutcome(this, windowTitle(), ReportDialogs::createdText(title), result, fileName);
    // On failure the dialog stays open, so the user can change the path and try again.
    if (result.saved)
        reject();
}
