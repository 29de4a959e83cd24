/*
 * Exports the overtime stretches of the selected people for one month, taken either from the day
 * records or from one interruption type. The ReportMonthPeople object `bar` holds the month, the
 * group and the people list, and most slots only forward to it. The dialog itself keeps the path,
 * the time format and the interruption choice, loads them from the `dailyovrtm*` settings and
 * stores them on save, just before DailyOvertimeReport writes the file.
 */
#include "dialogdailyovertime.h"
#include "ui_dialogdailyovertime.h"

#include "dailyovertimereport.h"
#include "globalsettings.h"
#include "reportdialogkit.h"

#include <QGuiApplication>
#include <QSqlError>
#include <QSqlQuery>

DialogDailyOvertime::DialogDailyOvertime(QWidget *parent, const QDate &m) : QDialog(parent), ui(new Ui::DialogDailyOvertime)
{
    ui->setupUi(this);
    title = tr("Denný report nadčasových hodín");
    bar = new ReportMonthPeople({ui->labYear, ui->butNextMonth, ui->comboGroup, ui->tableFreePeople, ui->butSave}, m,
                                {{0, tr("ID")}, {1, tr("Meno")}, {3, tr("Skupina")}}, true, this);
    fileName = GlobalSettings::variableGet(QStringLiteral("dailyovrtmFileName"), QString()).toString();
    isTimeDec = GlobalSettings::variableGet(QStringLiteral("dailyovrtmIsTimeDec"), false).toBool();
    exportUseXLSX = GlobalSettings::variableGet(QStringLiteral("exportUseXLSX"), true).toBool();
    isIntSelected = GlobalSettings::variableGet(QStringLiteral("dailyovrtmIsIntSelected"), false).toBool();
    ui->editReportPath->setText(fileName);
    if (isTimeDec)
        ui->rbTimeDec->setChecked(true);
    // Must run before the combo box is filled, as it builds `interNames` and the map from name to
    // iid.
    init();
    // Filling an empty combo box makes its first entry current, which would reach
    // on_comboInters_currentIndexChanged(). The blocker holds until the constructor ends, so
    // `intIndex` comes from the stored setting alone.
    const QSignalBlocker block(ui->comboInters);
    ui->comboInters->addItems(interNames);
    intIndex = GlobalSettings::variableGet(QStringLiteral("dailyovrtmComboIntIndex"), 0).toInt();
    ui->comboInters->setCurrentIndex(intIndex);
    ui->cbInt->setChecked(isIntSelected);
    // Set explicitly, because setChecked() emits toggled() only on a change: a box that was
    // already unchecked would leave the combo box as the form made it.
    ui->comboInters->setEnabled(ui->cbInt->isChecked());
}

DialogDailyOvertime::~DialogDailyOvertime()
{
    delete ui;
}

void DialogDailyOvertime::init()
{
    // In id order, so that the remembered position keeps its type.
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT iid, name FROM inters ORDER BY iid"))) {
        // After a failed query both containers stay empty, so the combo box offers nothing and
        // saving passes iid 0.
        qWarning("DialogDailyOvertime::init(): %s", qPrintable(q.lastError().text()));
        return;
    }
    while (q.next()) {
        const QString name = q.value(1).toString();
        interNames << name;
        // The combo box holds names only; saving finds the iid again through this map.
        interIds.insert(name, q.value(0).toUInt());
    }
}

void DialogDailyOvertime::refreshPeople()
{
    bar->refreshPeople();
}

void DialogDailyOvertime::on_comboGroup_activated(int index)
{
    bar->groupActivated(index);
}

void DialogDailyOvertime::setMonth(const QDate &m)
{
    bar->setMonth(m);
}

QVariant DialogDailyOvertime::timeCellValue(double secs, bool decimal)
{
    return DailyOvertimeReport::timeCellValue(secs, decimal);
}

void DialogDailyOvertime::on_butNextMonth_clicked()
{
    setMonth(bar->month().addMonths(1));
    // Judged by the month just set, in both directions, so that going back can enable the button
    // again.
    ui->butNextMonth->setEnabled(ReportDialogs::nextMonthEnabled(bar->month()));
}

void DialogDailyOvertime::on_butPrevMonth_clicked()
{
    setMonth(bar->month().addMonths(-1));
    ui->butNextMonth->setEnabled(ReportDialogs::nextMonthEnabled(bar->month()));
}

void DialogDailyOvertime::checkSaveEnabled()
{
    bar->checkSaveEnabled();
}

void DialogDailyOvertime::on_butSelExportDir_clicked()
{
    // For March 2024 the untranslated pattern gives "DennyReportNadcasov_032024.xlsx", or ".xls"
    // when the XLSX setting is off.
    const QString suggested = tr("DennyReportNadcasov_%1").arg(bar->month().toString(QStringLiteral("MMyyyy"))) + QLatin1Char('.') + QLatin1String(exportUseXLSX ? "xlsx" : "xls");
    fileName = ReportDialogs::chooseXls(this, suggested);
    ui->editReportPath->setText(fileName);
}

void DialogDailyOvertime::on_cbInt_toggled(bool checked)
{
    ui->comboInters->setEnabled(checked);
    // Saving reads this member, not the check box, so it has to follow each toggle.
    isIntSelected = checked;
}

void DialogDailyOvertime::on_comboInters_currentIndexChanged(int index)
{
    intIndex = index;
}

void DialogDailyOvertime::on_butSave_clicked()
{
    if (!ReportDialogs::checkPath(this, title, ui->editReportPath->text()))
        return;
    fileName = ui->editReportPath->text();
    isTimeDec = ui->rbTimeDec->isChecked();
    GlobalSettings::variableSet(QStringLiteral("dailyovrtmFileName"), fileName);
    GlobalSettings::variableSet(QStringLiteral("dailyovrtmIsTimeDec"), isTimeDec);
    GlobalSettings::variableSet(QStringLiteral("dailyovrtmIsIntSelected"), isIntSelected);
    // An empty selection has index -1, which as uint would wrap to a huge number; it is stored as
    // 0 instead.
    GlobalSettings::variableSet(QStringLiteral("dailyovrtmComboIntIndex"), uint(qMax(0, intIndex)));
    DailyOvertimeReport::Options o;
    o.timeDec = isTimeDec;
    o.fromInterruption = isIntSelected;
    // Without a current entry the text is empty and not in the map, so the iid becomes 0. It is
    // filled in even when `fromInterruption` is false.
    o.iid = interIds.value(ui->comboInters->currentText(), 0);
    o.useXlsx = exportUseXLSX;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const ReportKit::Result result = DailyOvertimeReport::write(fileName, bar->month(), bar->people->chosen(4), o);
    QGuiApplication::restoreOverrideCursor();
    ReportDialogs::tellOutcome(this, windowTitle(), ReportDialogs::createdText(title), result, fileName);
    // After a failed write the dialog stays open with its selection, so another path can be tried.
    // Closing goes through reject(), so exec() returns Rejected after a success too.
    if (result.saved)
        reject();
}
