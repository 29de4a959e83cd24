#include "dialogmonthlyovertime.h"
#include "ui_dialogmonthlyovertime.h"

#include "combomodelgroups.h"
#include "globalsettings.h"
#include "monthlyreports.h"
#include "reportdialogkit.h"

#include <QGuiApplication>

DialogMonthlyOvertime::DialogMonthlyOvertime(QWidget *parent, const QDate &m) : QDialog(parent), ui(new Ui::DialogMonthlyOvertime)
{
    ui->setupUi(this);
    title = tr("Mesačný report nadčasových hodín");
    setMonth(m);
    people = new ReportPeopleList(ui->tableFreePeople, this);
    refreshPeople();
    groupsModel = new ComboModelGroups(this);
    ui->comboGroup->setModel(groupsModel);
    groupsModel->refresh();
    if (groupsModel->rowCount() > 0)
        ui->comboGroup->setCurrentIndex(0);
    connect(ui->tableFreePeople->selectionModel(), &QItemSelectionModel::selectionChanged, this, &DialogMonthlyOvertime::checkSaveEnabled);
    checkSaveEnabled();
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

void DialogMonthlyOvertime::setMonth(const QDate &m)
{
    month = ReportKit::firstOfMonth(m);
    ui->labYear->setText(month.toString(QStringLiteral("MM / yyyy")));
}

void DialogMonthlyOvertime::refreshPeople()
{
    QVariantList binds;
    const QString sql = ReportDialogs::groupPeopleQuery(gid, false, binds);
    people->setQuery(sql, binds, "freeSql ERROR:");
    people->setHeaders({{0, tr("ID")}, {1, tr("Meno")}, {3, tr("Skupina")}}, {2});
}

void DialogMonthlyOvertime::on_comboGroup_activated(int index)
{
    const uint g = groupsModel->gidAt(index);
    if (g == gid)
        return;
    gid = g;
    refreshPeople();
}

void DialogMonthlyOvertime::on_butNextMonth_clicked()
{
    setMonth(month.addMonths(1));
    ui->butNextMonth->setEnabled(ReportDialogs::nextMonthEnabled(month));
}

void DialogMonthlyOvertime::on_butPrevMonth_clicked()
{
    setMonth(month.addMonths(-1));
    ui->butNextMonth->setEnabled(ReportDialogs::nextMonthEnabled(month));
}

void DialogMonthlyOvertime::checkSaveEnabled()
{
    ui->butSave->setEnabled(!people->selectedRows().isEmpty());
}

void DialogMonthlyOvertime::on_butSelExportDir_clicked()
{
    const QString suggested = QStringLiteral("MesacnyReportNadcasov_%1.%2")
                                  .arg(month.toString(QStringLiteral("MMyyyy")), exportUseXLSX ? "xlsx" : "xls");
    fileName = ReportDialogs::chooseXls(this, suggested);
    ui->editReportPath->setText(fileName);
}

void DialogMonthlyOvertime::on_butSave_clicked()
{
    if (!ReportDialogs::checkPath(this, title, ui->editReportPath->text()))
        return;
    fileName = ui->editReportPath->text();
    isTimeDec = ui->rbTimeDec->isChecked();
    GlobalSettings::variableSet(QStringLiteral("monthovrtmFileName"), fileName);
    GlobalSettings::variableSet(QStringLiteral("monthovrtmIsTimeDec"), isTimeDec);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const ReportKit::Result result = MonthlyReports::writeOvertime(fileName, month, people->chosen(), isTimeDec, exportUseXLSX);
    QGuiApplication::restoreOverrideCursor();
    ReportDialogs::tellOutcome(this, windowTitle(), ReportDialogs::createdText(title), result, fileName);
    if (result.saved)
        reject();
}
