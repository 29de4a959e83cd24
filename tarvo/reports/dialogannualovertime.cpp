#include "dialogannualovertime.h"
#include "ui_dialogannualovertime.h"

#include "annualreport.h"
#include "branchgroupfilterwidget.h"
#include "combomodelgroups.h"
#include "globalsettings.h"
#include "processglobals.h"
#include "reportdialogkit.h"

#include <QBoxLayout>
#include <QGuiApplication>

DialogAnnualOvertime::DialogAnnualOvertime(QWidget *parent, int first) : QDialog(parent), ui(new Ui::DialogAnnualOvertime), firstYear(first)
{
    ui->setupUi(this);
    title = tr("Ročný report nadčasov");
    ui->labMinYear->setText(QString::number(firstYear));
    ui->labMaxYear->setText(QString::number(QDate::currentDate().year()));
    ui->comboGroup->hide();
    groupsModel = new ComboModelGroups(this);
    ui->comboGroup->setModel(groupsModel);
    setMonth(QDate::currentDate());
    people = new ReportPeopleList(ui->tableFreePeople, this);
    connect(ui->tableFreePeople->selectionModel(), &QItemSelectionModel::selectionChanged, this, &DialogAnnualOvertime::checkSaveEnabled);
    advancedOvertime = GlobalSettings::variableGet(QStringLiteral("advancedOvertime"), 0).toInt() == 1;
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
    groupsPlanEnabled = GlobalSettings::variableGet(QStringLiteral("groupsPlanEnabled"), false).toBool();

    filterWidget = new BranchGroupFilterWidget(true, this);
    if (auto *box = qobject_cast<QBoxLayout *>(ui->widget_2->layout())) {
        box->insertWidget(1, filterWidget);
    } else {
        qCritical("DialogAnnualOvertime widget's layout not found - BranchGroupFilterWidget is not visible!");
        filterWidget->hide();
    }
    const QMap<QString, QVariant> stored = GlobalSettings::variableGetMultiple(QStringLiteral("annualOvrtm."));
    filterWidget->setActiveBranch(stored.value(QStringLiteral("annualOvrtm.lastBranch"), 0).toUInt());
    filterWidget->setActiveGroup(stored.value(QStringLiteral("annualOvrtm.lastGroup"), 0).toUInt());
    filterWidget->refresh();
    gid = filterWidget->activeGroup();
    bid = filterWidget->activeBranch();
    connect(filterWidget, &BranchGroupFilterWidget::activeGroupChanged, this, &DialogAnnualOvertime::groupChanged);
    connect(filterWidget, &BranchGroupFilterWidget::activeGroupChanged, this, &DialogAnnualOvertime::saveFilter);
    connect(filterWidget, &BranchGroupFilterWidget::activeBranchChanged, this, &DialogAnnualOvertime::branchChanged);
    connect(filterWidget, &BranchGroupFilterWidget::activeBranchChanged, this, &DialogAnnualOvertime::saveFilter);
    refreshPeople();
    checkSaveEnabled();
    setYearButtons();
}

DialogAnnualOvertime::~DialogAnnualOvertime()
{
    delete ui;
}

void DialogAnnualOvertime::setMonth(const QDate &m)
{
    month = m;
    year = m.year();
    ui->labYear->setText(QString::number(year));
}

void DialogAnnualOvertime::setYearButtons()
{
    ui->butNextYear->setEnabled(year < QDate::currentDate().year());
    ui->butPrevYear->setEnabled(firstYear < year);
}

void DialogAnnualOvertime::refreshPeople()
{
    QVariantList binds;
    const QString sql = ReportDialogs::branchPeopleQuery(gid, bid, groupsPlanEnabled, binds);
    people->setQuery(sql, binds, "DialogAnnualOvertime::refreshPeople() ERROR:");
    people->setHeaders({{0, tr("ID")}, {1, tr("Meno")}, {3, tr("Skupina")}}, {2});
}

void DialogAnnualOvertime::on_comboGroup_activated(int index)
{
    groupChanged(groupsModel->gidAt(index));
}

void DialogAnnualOvertime::branchChanged(uint b)
{
    if (Tarvo::debugLevel())
        qDebug("DialogAnnualOvertime::branchChanged(%u)", b);
    if (b == bid)
        return;
    bid = b;
        qDebug("curBid %u", b);
    refreshPeople();
    saveFilter();
}

void DialogAnnualOvertime::groupChanged(uint g)
{
    if (Tarvo::debugLevel())
        qDebug("DialogAnnualOvertime::groupChanged(%u)", g);
    if (g == gid)
        return;
    gid = g;
        qDebug("curGid %u", g);
    refreshPeople();
    saveFilter();
}

void DialogAnnualOvertime::saveFilter()
{
    filterData.insert(QStringLiteral("group"), gid);
    filterData.insert(QStringLiteral("branch"), filterWidget->activeBranch());
    emit filterChanged(QStringLiteral("dialogannualovertime"), filterData);
    GlobalSettings::variableSetMultiple({{QStringLiteral("annualOvrtm.lastBranch"), bid}, {QStringLiteral("annualOvrtm.lastGroup"), gid}});
}

void DialogAnnualOvertime::on_butNextYear_clicked()
{
    setMonth(month.addYears(1));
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
    ui->butSave->setEnabled(!people->selectedRows().isEmpty());
}

void DialogAnnualOvertime::on_butSelExportDir_clicked()
{
    const QString suggested = QStringLiteral("RocnyReportNadcasov_%1.%2").arg(QString::number(year), exportUseXLSX ? "xlsx" : "xls");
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
    GlobalSettings::variableSet(QStringLiteral("anovrtmFileName"), fileName);
    GlobalSettings::variableSet(QStringLiteral("anovrtmIsTimeDec"), isTimeDec);
    AnnualReport::Options o;
    o.kind = AnnualReport::Overtime;
    o.timeDec = isTimeDec;
    o.advancedOvertime = advancedOvertime;
    o.useXlsx = exportUseXLSX;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const ReportKit::Result result = AnnualReport::write(fileName, year, people->chosen(), o);
    QGuiApplication::restoreOverrideCursor();
    ReportDialogs::tellOutcome(this, windowTitle(), ReportDialogs::createdText(title), result, fileName);
    if (result.saved)
        reject();
}
