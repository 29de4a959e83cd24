/*
 * Lets the user pick people and days from two consecutive months and hands them to
 * DailyAttenReport, which writes the report to the given path. `month` is the first day of the
 * earlier month and the later one is derived from it wherever needed, so both day lists move
 * together. A change of month or group runs the people query again, and saving turns the selected
 * rows into dates and persons. The options live in the `datten*` settings, read once when the
 * dialog opens and written back on save.
 */
#include "dialogdailyatten2m.h"
#include "ui_dialogdailyatten2m.h"

#include "combomodelgroups.h"
#include "dailyattenreport.h"
#include "globalsettings.h"
#include "reportdialogkit.h"

#include <QGuiApplication>
#include <QStandardItemModel>

DialogDailyAtten2m::DialogDailyAtten2m(QWidget *parent, const QDate &m)
    : QDialog(parent), ui(new Ui::DialogDailyAtten2m)
{
    ui->setupUi(this);
    title = tr("Denný report dochádzky pre 2 mesiace");
    // Fetches the settings in one call; a key absent from the returned map takes the default given
    // at its `value()` below.
    const QMap<QString, QVariant> s = GlobalSettings::variableGetMultiple(
        QStringList{"dattenFileName", "dattenIsTimeDec", "dattenIsMinusSign", "dattenInters", "exportUseXLSX", "groupsPlanEnabled"});
    fileName = s.value(QStringLiteral("dattenFileName")).toString();
    // Not stored: XLSX, as the settings page shows the setting; a default of its own here would
    // write XLS under a box that reads "XLSX".
    exportUseXLSX = s.value(QStringLiteral("exportUseXLSX"), true).toBool();
    groupsPlanEnabled = s.value(QStringLiteral("groupsPlanEnabled"), false).toBool();

    // The models go into the views before setMonth(), which fills them, and before the connections
    // below: QAbstractItemView::setModel() gives a view a new selection model, so an earlier
    // connection would stay with the old one.
    days0 = new QStandardItemModel(this);
    days1 = new QStandardItemModel(this);
    ui->listDays->setModel(days0);
    ui->listDays1->setModel(days1);
    setMonth(m);

    people = new ReportPeopleList(ui->tableFreePeople, this);
    refreshPeople();
    groupsModel = new ComboModelGroups(this);
    ui->comboGroup->setModel(groupsModel);
    groupsModel->refresh();
    // Selecting an entry in code does not emit activated(), so `gid` stays 0 and the people loaded
    // above are not queried again.
    if (groupsModel->rowCount() > 0)
        ui->comboGroup->setCurrentIndex(0);

    connect(ui->tableFreePeople->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DialogDailyAtten2m::checkSaveEnabled);
    connect(ui->listDays->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DialogDailyAtten2m::checkSaveEnabled);
    checkSaveEnabled();

    ui->editReportPath->setText(fileName);
    if (s.value(QStringLiteral("dattenIsTimeDec"), false).toBool())
        ui->rbTimeDec->setChecked(true);
    ui->cbSign->setChecked(s.value(QStringLiteral("dattenIsMinusSign"), false).toBool());
    ui->cbInters->setChecked(s.value(QStringLiteral("dattenInters"), true).toBool());
}

QVariant DialogDailyAtten2m::timeCellValue(double secs, bool decimal)
{
    return DailyAttenReport::timeCellValue(secs, decimal);
}

DialogDailyAtten2m::~DialogDailyAtten2m()
{
    // The form object is no QObject and has no parent, so it is deleted by hand; the models were
    // created as children of the dialog and go with it.
    delete ui;
}

void DialogDailyAtten2m::setMonth(const QDate &m)
{
    // Saving gets a date by adding a row number to `month`, so it must be the first of the month
    // whatever day comes in.
    month = ReportKit::firstOfMonth(m);
    ui->labMonth->setText(month.toString(QStringLiteral("MM / yyyy")));
    ui->labMonth1->setText(month.addMonths(1).toString(QStringLiteral("MM / yyyy")));
    fillDays();
}

void DialogDailyAtten2m::fillDays()
{
    ReportDialogs::fillDays(days0, month);
    ReportDialogs::fillDays(days1, month.addMonths(1));
}

void DialogDailyAtten2m::refreshPeople()
{
    QVariantList binds;
    // The SQL and its bind values belong together and depend on both `gid` and `month`.
    // on_butSave_clicked() relies on the column order: pid, name, uid, group.
    const QString sql = ReportDialogs::monthGroupPeopleQuery(gid, groupsPlanEnabled, month, QString(), QString(), binds);
    people->setQuery(sql, binds, "freeSql ERROR:");
    people->setHeaders({{0, tr("ID")}, {1, tr("Meno")}, {3, tr("Skupina")}}, {2});
}

void DialogDailyAtten2m::on_comboGroup_activated(int index)
{
    const uint g = groupsModel->gidAt(index);
    // activated() also comes when the current entry is picked again; the query is then not
    // repeated.
    if (g == gid)
        return;
    gid = g;
    refreshPeople();
}

void DialogDailyAtten2m::on_butNextMonth_clicked()
{
    // The second list's month becomes the first: 03/2024 with 04/2024 turns into 04/2024 with
    // 05/2024.
    setMonth(month.addMonths(1));
    refreshPeople();
}

void DialogDailyAtten2m::on_butPrevMonth_clicked()
{
    setMonth(month.addMonths(-1));
    refreshPeople();
}

void DialogDailyAtten2m::checkSaveEnabled()
{
    ui->butSave->setEnabled(!people->selectedRows().isEmpty()
                            && !ReportDialogs::selectedDayRows(ui->listDays).isEmpty());
}

void DialogDailyAtten2m::on_butSelExportDir_clicked()
{
    const QString suggested = tr("DennyReport2m_%1").arg(month.toString(QStringLiteral("MMyyyy"))) + QLatin1Char('.') + QLatin1String(exportUseXLSX ? "xlsx" : "xls");
    fileName = ReportDialogs::chooseXls(this, suggested);
    ui->editReportPath->setText(fileName);
}

void DialogDailyAtten2m::on_butSave_clicked()
{
    if (!ReportDialogs::checkPath(this, title, ui->editReportPath->text()))
        return;
    // The field decides, since a path can be typed there without going through the file chooser.
    fileName = ui->editReportPath->text();
    DailyAttenReport::Options o;
    o.variant = DailyAttenReport::TwoMonths;
    o.timeDec = ui->rbTimeDec->isChecked();
    o.minusSign = ui->cbSign->isChecked();
    o.inters = ui->cbInters->isChecked();
    o.groupsPlanEnabled = groupsPlanEnabled;
    o.useXlsx = exportUseXLSX;
    GlobalSettings::variableSetMultiple({{QStringLiteral("dattenFileName"), fileName},
                                         {QStringLiteral("dattenIsTimeDec"), o.timeDec},
                                         {QStringLiteral("dattenIsMinusSign"), o.minusSign},
                                         {QStringLiteral("dattenInters"), o.inters}});
    o.advancedOvertime = GlobalSettings::variableGet(QStringLiteral("advancedOvertime"), 0).toBool();

    QList<QDate> days;
    // Row 0 is the first day: with `month` at 1 March 2024, row 4 gives 5 March, and row 4 of the
    // second list gives 5 April.
    for (int r : ReportDialogs::selectedDayRows(ui->listDays))
        days << month.addDays(r);
    const QDate second = month.addMonths(1);
    for (int r : ReportDialogs::selectedDayRows(ui->listDays1))
        days << second.addDays(r);
    QList<ReportKit::Person> chosen;
    for (int r : people->selectedRows()) {
        ReportKit::Person p;
        p.pid = people->value(r, 0).toUInt();
        p.name = people->value(r, 1).toString();
        p.uid = people->value(r, 2).toUInt();
        p.group = people->value(r, 3).toString();
        chosen << p;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const ReportKit::Result result = DailyAttenReport::write(fileName, month, days, chosen, o);
    QGuiApplication::restoreOverrideCursor();
    ReportDialogs::tellOutcome(this, windowTitle(), tr("Denný report dochádzky bol vytvorený. "), result, fileName);
    reject();
}
