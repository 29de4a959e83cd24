#include "dialogannualwork.h"
#include "ui_dialogannualwork.h"

#include "annualreport.h"
#include "branchgroupfilterwidget.h"
#include "combomodelgroups.h"
#include "globalsettings.h"
#include "processglobals.h"
#include "reportdialogkit.h"

#include <QBoxLayout>
#include <QGuiApplication>

DialogAnnualWork::DialogAnnualWork(QWidget *parent, int first) : QDialog(parent), ui(new Ui::DialogAnnualWork), firstYear(first)
{
    ui->setupUi(this);
    title = tr("Ročný report odpracovaných hodín");
    ui->labMinYear->setText(QString::number(firstYear));
    ui->labMaxYear->setText(QString::number(QDate::currentDate().year()));
    ui->comboGroup->hide();
    groupsModel = new ComboModelGroups(this);
    ui->comboGroup->setModel(groupsModel);
    setMonth(QDate::currentDate());
    people = new ReportPeopleList(ui->tableFreePeople, this);
    connect(ui->tableFreePeople->selectionModel(), &QItemSelectionModel::selectionChanged, this, &DialogAnnualWork::checkSaveEnabled);
    fileName = GlobalSettings::variableGet(QStringLiteral("anworkFileName"), QString()).toString();
    isTimeDec = GlobalSettings::variableGet(QStringLiteral("anworkIsTimeDec"), false).toBool();
    exportUseXLSX = GlobalSettings::variableGet(QStringLiteral("exportUseXLSX"), true).toBool();
    ui->editReportPath->setText(fileName);
    if (isTimeDec)
        ui->rbTimeDec->setChecked(true);
    groupsPlanEnabled = GlobalSettings::variableGet(QStringLiteral("groupsPlanEnabled"), false).toBool();

    filterWidget = new BranchGroupFilterWidget(true, this);
    if (auto *box = qobject_cast<QBoxLayout *>(ui->widget_2->layout())) {
        box->insertWidget(1, filterWidget);
    } else {
        qCritical("DialogAnnualWork widget's layout not found - BranchGroupFilterWidget is not visible!");
        filterWidget->hide();
    }
    const QMap<QString, QVariant> stored = GlobalSettings::variableGetMultiple(QStringLiteral("annualWork."));
    filterWidget->setActiveBranch(stored.value(QStringLiteral("annualWork.lastBranch"), 0).toUInt());
    filterWidget->setActiveGroup(stored.value(QStringLiteral("annualWork.lastGroup"), 0).toUInt());
    filterWidget->refresh();
    gid = filterWidget->activeGroup();
    bid = filterWidget->activeBranch();
    connect(filterWidget, &BranchGroupFilterWidget::activeGroupChanged, this, &DialogAnnualWork::groupChanged);
    connect(filterWidget, &BranchGroupFilterWidget::activeGroupChanged, this, &DialogAnnualWork::saveFilter);
    connect(filterWidget, &BranchGroupFilterWidget::activeBranchChanged, this, &DialogAnnualWork::branchChanged);
    connect(filterWidget, &BranchGroupFilterWidget::activeBranchChanged, this, &DialogAnnualWork::saveFilter);
    refreshPeople();
    checkSaveEnabled();
    setYearButtons();
}

DialogAnnualWork::~DialogAnnualWork()
{
    delete ui;
}

void DialogAnnualWork::setMonth(const QDate &m)
{
    month = m;
    year = m.year();
    ui->labYear->setText(QString::number(year));
}

void DialogAnnualWork::setYearButtons()
{
    ui->butNextYear->setEnabled(year < QDate::currentDate().year());
    ui->butPrevYear->setEnabled(firstYear < year);
}

void DialogAnnualWork::refreshPeople()
{
    QVariantList binds;
    const QString sql = ReportDialogs::branchPeopleQuery(gid, bid, groupsPlanEnabled, binds);
    people->setQuery(sql, binds, "DialogAnnualWork::refreshPeople() ERROR:");
    people->setHeaders({{0, tr("ID")}, {1, tr("Meno")}, {3, tr("Skupina")}}, {2});
}

void DialogAnnualWork::on_comboGroup_activated(int index)
{
    groupChanged(groupsModel->gidAt(index));
}

void DialogAnnualWork::branchChanged(uint b)
{
    if (Tarvo::debugLevel())
        qDebug("DialogAnnualWork::branchChanged(%u)", b);
    if (b == bid)
        return;
    bid = b;
    refreshPeople();
    saveFilter();
}

void DialogAnnualWork::groupChanged(uint g)
{
    if (Tarvo::debugLevel())
        qDebug("DialogAnnualWork::groupChanged(%u)", g);
    if (g == gid)
        return;
    gid = g;
    refreshPeople();
    saveFilter();
}

void DialogAnnualWork::saveFilter()
{
    filterData.insert(QStringLiteral("group"), gid);
    filterData.insert(QStringLiteral("branch"), filterWidget->activeBranch());
    emit filterChanged(QStringLiteral("dialogannualwork"), filterData);
    GlobalSettings::variableSetMultiple({{QStringLiteral("annualWork.lastBranch"), bid}, {QStringLiteral("annualWork.lastGroup"), gid}});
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
    ui->butSave->setEnabled(!people->selectedRows().isEmpty());
}

void DialogAnnualWork::on_butSelExportDir_clicked()
{
    const QString suggested = QStringLiteral("RocnyReportOdprHod_%1.%2").arg(month.toString(QStringLiteral("MMyyyy")), exportUseXLSX ? "xlsx" : "xls");
    fileName = ReportDialogs::chooseXls(this, suggested);
    ui->editReportPath->setText(fileName);
}

void DialogAnnualWork::on_butSave_clicked()
{
    if (!ReportDialogs::checkPath(this, title, ui->editReportPath->text()))
        return;
    fileName = ui->editReportPath->text();
    isTimeDec = ui->rbTimeDec->isChecked();
    GlobalSettings::variableSet(QStringLiteral("anworkFileName"), fileName);
    GlobalSettings::variableSet(QStringLiteral("anworkIsTimeDec"), isTimeDec);
    AnnualReport::Options o;
    o.kind = AnnualReport::Work;
    o.timeDec = isTimeDec;
    o.useXlsx = exportUseXLSX;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const ReportKit::Result result = AnnualReport::write(fileName, year, people->chosen(), o);
    QGuiApplication::restoreOverrideCursor();
    ReportDialogs::tellOutcome(this, windowTitle(), ReportDialogs::createdText(title), result, fileName);
    if (result.saved)
        reject();
}
