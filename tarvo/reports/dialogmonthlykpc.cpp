#include "dialogmonthlykpc.h"
#include "ui_dialogmonthlykpc.h"

#include "combomodelgroups.h"
#include "globalsettings.h"
#include "monthlyreports.h"
#include "reportdialogkit.h"

#include <QGuiApplication>

DialogMonthlyKPC::DialogMonthlyKPC(QWidget *parent, const QDate &m) : QDialog(parent), ui(new Ui::DialogMonthlyKPC)
{
    ui->setupUi(this);
    title = tr("Mesačný report KPČ");
    setMonth(m);
    people = new ReportPeopleList(ui->tableFreePeople, this);
    refreshPeople();
    groupsModel = new ComboModelGroups(this);
    ui->comboGroup->setModel(groupsModel);
    groupsModel->refresh();
    if (groupsModel->rowCount() > 0)
        ui->comboGroup->setCurrentIndex(0);
    connect(ui->tableFreePeople->selectionModel(), &QItemSelectionModel::selectionChanged, this, &DialogMonthlyKPC::checkSaveEnabled);
    checkSaveEnabled();
    fileName = GlobalSettings::variableGet(QStringLiteral("monthKPCFileName"), QString()).toString();
    isTimeDec = GlobalSettings::variableGet(QStringLiteral("monthKPCIsTimeDec"), false).toBool();
    exportUseXLSX = GlobalSettings::variableGet(QStringLiteral("exportUseXLSX"), true).toBool();
    ui->editReportPath->setText(fileName);
    if (isTimeDec)
        ui->rbTimeDec->setChecked(true);
}

DialogMonthlyKPC::~DialogMonthlyKPC()
{
    delete ui;
}

void DialogMonthlyKPC::setMonth(const QDate &m)
{
    month = ReportKit::firstOfMonth(m);
    ui->labYear->setText(month.toString(QStringLiteral("MM / yyyy")));
}

void DialogMonthlyKPC::refreshPeople()
{
    QVariantList binds;
    const QString sql = ReportDialogs::groupPeopleQuery(gid, false, binds);
    people->setQuery(sql, binds, "freeSql ERROR:");
    people->setHeaders({{0, tr("ID")}, {1, tr("Meno")}, {3, tr("Skupina")}}, {2});
}

void DialogMonthlyKPC::on_comboGroup_activated(int index)
{
    const uint g = groupsModel->gidAt(index);
    if (g == gid)
        return;
    gid = g;
    refreshPeople();
}

void DialogMonthlyKPC::on_butNextMonth_clicked()
{
    setMonth(month.addMonths(1));
    ui->butNextMonth->setEnabled(ReportDialogs::nextMonthEnabled(month));
}

void DialogMonthlyKPC::on_butPrevMonth_clicked()
{
    setMonth(month.addMonths(-1));
    ui->butNextMonth->setEnabled(ReportDialogs::nextMonthEnabled(month));
}

void DialogMonthlyKPC::checkSaveEnabled()
{
    ui->butSave->setEnabled(!people->selectedRows().isEmpty());
}

void DialogMonthlyKPC::on_butSelExportDir_clicked()
{
    const QString suggested = QStringLiteral("MesacnyReportKPC_%1.%2")
                                  .arg(month.toString(QStringLiteral("MMyyyy")), exportUseXLSX ? "xlsx" : "xls");
    fileName = ReportDialogs::chooseXls(this, suggested);
    ui->editReportPath->setText(fileName);
}

void DialogMonthlyKPC::on_butSave_clicked()
{
    if (!ReportDialogs::checkPath(this, title, ui->editReportPath->text()))
        return;
    fileName = ui->editReportPath->text();
    isTimeDec = ui->rbTimeDec->isChecked();
    GlobalSettings::variableSet(QStringLiteral("monthKPCFileName"), fileName);
    GlobalSettings::variableSet(QStringLiteral("monthKPCIsTimeDec"), isTimeDec);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const ReportKit::Result result = MonthlyReports::writeAccount(fileName, month, people->chosen(), isTimeDec, exportUseXLSX);
    QGuiApplication::restoreOverrideCursor();
    ReportDialogs::tellOutcome(this, windowTitle(), ReportDialogs::createdText(title), result, fileName);
    if (result.saved)
        reject();
}
