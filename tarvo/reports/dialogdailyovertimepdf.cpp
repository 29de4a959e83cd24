/*
 * Collects the month, the people, one interruption and a target folder, and passes them on through
 * the `sendData` signal instead of writing files itself. `bar` holds the month and the people
 * list, while the combo box and `iids` run in parallel: the position in one is the position in the
 * other. Folder and interruption are remembered under the `dailyOvertimePdf.` prefix, the
 * interruption by its iid, so the choice survives a change in the order of the offered entries.
 */
#include "dialogdailyovertimepdf.h"
#include "ui_dialogdailyovertimepdf.h"

#include "globalsettings.h"
#include "reportdialogkit.h"
#include "uiservices.h"

#include <QDir>

DialogDailyOvertimePdf::DialogDailyOvertimePdf(const QStringList &names, const QList<uint> &ids, QWidget *parent,
                                               const QDate &m)
    : QDialog(parent), ui(new Ui::DialogDailyOvertimePdf), iids(ids)
{
    ui->setupUi(this);
    title = tr("Denný report nadčasových hodín");
    // Keeps the settings under this prefix as one map, which saving updates and writes back whole.
    settingsMap = GlobalSettings::variableGetMultiple(QStringLiteral("dailyOvertimePdf."));
    ui->comboInters->addItems(names);
    bar = new ReportMonthPeople({ui->labYear, ui->butNextMonth, ui->comboGroup, ui->tableFreePeople, ui->butSave}, m,
                                {{0, tr("ID")}, {1, tr("Meno")}, {3, tr("Skupina")}}, false, this);
    exportDir = settingsMap.value(QStringLiteral("dailyOvertimePdf.lastDir")).toString();
    // Gives the folder chooser and the field a starting point when no folder has been stored yet.
    if (exportDir.isEmpty())
        exportDir = QDir::currentPath();
    ui->editReportPath->setText(exportDir);
    // The stored interruption is its iid; one no longer offered shows no entry.
    const uint stored = settingsMap.value(QStringLiteral("dailyOvertimePdf.interID"), 0).toUInt();
    // indexOf() gives -1 for an unknown iid, and setCurrentIndex(-1) clears the selection. With
    // `iids` {4, 9}, a stored 9 selects entry 1 and a stored 7 none.
    ui->comboInters->setCurrentIndex(int(iids.indexOf(stored)));
}

DialogDailyOvertimePdf::~DialogDailyOvertimePdf()
{
    delete ui;
}

void DialogDailyOvertimePdf::refreshPeople()
{
    bar->refreshPeople();
}

void DialogDailyOvertimePdf::on_comboGroup_activated(int index)
{
    bar->groupActivated(index);
}

void DialogDailyOvertimePdf::setMonth(const QDate &m)
{
    bar->setMonth(m);
}

void DialogDailyOvertimePdf::on_butNextMonth_clicked()
{
    setMonth(bar->month().addMonths(1));
    ui->butNextMonth->setEnabled(ReportDialogs::nextMonthEnabled(bar->month()));
}

void DialogDailyOvertimePdf::on_butPrevMonth_clicked()
{
    setMonth(bar->month().addMonths(-1));
    ui->butNextMonth->setEnabled(ReportDialogs::nextMonthEnabled(bar->month()));
}

void DialogDailyOvertimePdf::checkSaveEnabled()
{
    bar->checkSaveEnabled();
}

void DialogDailyOvertimePdf::on_butSelExportDir_clicked()
{
    exportDir = UiServices::instance()->getExistingDirectory(this, tr("Vyberte cestu k súborom"), exportDir);
    ui->editReportPath->setText(exportDir);
}

int DialogDailyOvertimePdf::chosenIid() const
{
    const int index = ui->comboInters->currentIndex();
    // Returns 0 when no entry is selected or the position lies outside `iids`; that 0 is then both
    // stored and sent.
    return index >= 0 && index < iids.size() ? int(iids.at(index)) : 0;
}

void DialogDailyOvertimePdf::on_butSave_clicked()
{
    if (!ReportDialogs::checkPath(this, title, ui->editReportPath->text()))
        return;
    exportDir = ui->editReportPath->text();
    settingsMap.insert(QStringLiteral("dailyOvertimePdf.lastDir"), exportDir);
    settingsMap.insert(QStringLiteral("dailyOvertimePdf.interID"), chosenIid());
    GlobalSettings::variableSetMultiple(settingsMap);
    QList<QVariantHash> list;
    // These four key names are what a receiver of `sendData` has to look up.
    for (const ReportKit::Person &p : bar->people->chosen())
        list << QVariantHash{{QStringLiteral("uid"), p.uid},
                             {QStringLiteral("pid"), p.pid},
                             {QStringLiteral("person"), p.name},
                             {QStringLiteral("grp"), p.group}};
    // Emitted before accept(), so directly connected receivers run while the dialog is still open.
    // The list is built here and passed by reference.
    emit sendData(list, exportDir, bar->month(), chosenIid());
    accept();
}
