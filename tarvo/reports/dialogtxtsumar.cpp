/*
 * Lets the user pick a month, a group, people and a target file, and writes the text summary of
 * those people. A ReportMonthPeople holds the month and fills the people table, while a TxtSummary
 * gathers and writes the data. The save handler drives the whole export: it hands month and people
 * to the summary, drops those with open days, stages the rest, builds the lines and writes them.
 * These steps share the state inside `summary`, so their order matters.
 */
#include "dialogtxtsumar.h"
#include "ui_dialogtxtsumar.h"

#include "globalsettings.h"
#include "reportdialogkit.h"
#include "txtsummary.h"
#include "uiservices.h"

#include <QApplication>

DialogTxtSumar::DialogTxtSumar(QWidget *parent, const QDate &m) : QDialog(parent), ui(new Ui::DialogTxtSumar)
{
    ui->setupUi(this);
    title = tr("Txt Sumár");
    // Widgets::slotOwner is left out and stays null, so the helper watches the selection itself
    // and switches the save button. Column 2, the uid, gets no title because the helper hides it.
    bar = new ReportMonthPeople({ui->labYear, ui->butNextMonth, ui->comboGroup, ui->tableFreePeople, ui->butSave}, m,
                                {{0, tr("ID")}, {1, tr("Meno")}, {3, tr("Skupina")}}, false, this);
    fileName = GlobalSettings::variableGet(QStringLiteral("txtSumarFileName"), QString()).toString();
    ui->editReportPath->setText(fileName);
    // A staging database of this dialog alone.
    summary = std::make_unique<TxtSummary>(QStringLiteral("SQLiteConnection-txt-%1").arg(quintptr(this), 0, 16));
}

DialogTxtSumar::~DialogTxtSumar()
{
    // The form is no QObject and has to be deleted by hand; `bar` goes with its parent and
    // `summary` with its unique_ptr, which needs the complete TxtSummary type here.
    delete ui;
}

void DialogTxtSumar::refreshPeople()
{
    bar->refreshPeople();
}

void DialogTxtSumar::on_comboGroup_activated(int index)
{
    bar->groupActivated(index);
}

void DialogTxtSumar::updateMonthLabel(const QDate &m)
{
    bar->setMonth(m);
}

void DialogTxtSumar::on_butNextMonth_clicked()
{
    // The people statement does not depend on the month, so the table and its selection stay as
    // they are.
    updateMonthLabel(bar->month().addMonths(1));
    ui->butNextMonth->setEnabled(ReportDialogs::nextMonthEnabled(bar->month()));
}

void DialogTxtSumar::on_butPrevMonth_clicked()
{
    updateMonthLabel(bar->month().addMonths(-1));
    ui->butNextMonth->setEnabled(ReportDialogs::nextMonthEnabled(bar->month()));
}

QList<int> DialogTxtSumar::removeNoClosHuman(QList<int> intendedList)
{
    const QList<uint> open = summary->openPeople();
    QList<int> kept;
    for (int uid : qAsConst(intendedList))
        if (!open.contains(uint(uid)))
            kept << uid;
    return kept;
}

void DialogTxtSumar::checkSaveEnabled()
{
    bar->checkSaveEnabled();
}

void DialogTxtSumar::on_butSelExportDir_clicked()
{
    const QString suggested = tr("sumar_%1").arg(bar->month().toString(QStringLiteral("MMyyyy"))) + QStringLiteral(".txt");
    // A cancelled chooser gives an empty text, which also empties the path field; checkPath() then
    // refuses to save until a path is there.
    fileName = ReportDialogs::chooseFile(this, suggested, tr("Exportovať zostavu do súboru TXT"), tr("TXT (*.txt);;Všetky súbory (*)"));
    ui->editReportPath->setText(fileName);
}

void DialogTxtSumar::on_butSave_clicked()
{
    if (!ReportDialogs::checkPath(this, title, ui->editReportPath->text()))
        return;
    fileName = ui->editReportPath->text();
    // Stored before the export runs, so the path and the selection are remembered even when
    // writing fails.
    GlobalSettings::variableSet(QStringLiteral("txtSumarFileName"), fileName);
    const QList<ReportKit::Person> chosen = bar->people->chosen();
    QStringList pids;
    for (const ReportKit::Person &p : chosen)
        pids << QString::number(p.pid);
    GlobalSettings::variableSet(QStringLiteral("txtSumar.selPeople"), pids.join(QLatin1Char(',')));

    summary->begin(bar->month(), chosen);
    const std::unique_ptr<UiProgress> progress =
        UiServices::instance()->progress(nullptr, tr("Exportujem txt sumár..."), tr("Prerušiť"), summary->remaining());
    QApplication::processEvents();
    QStringList exportList{summary->header()};
    const QStringList open = summary->findOpenPeople();
    if (!open.isEmpty()) {
        const int n = int(open.size());
        // Up to 60 ids are listed in full; with 75 open people the text shows the first 59 and "
        // ... ", while the count still says 75.
        QString list = QStringLiteral("\n(ID:  ") + (n > 60 ? open.mid(0, 59) : open).join(QLatin1Char('|'))
                       + (n > 60 ? QStringLiteral(" ... ") : QString()) + QLatin1Char(')');
        UiServices::warning(nullptr, tr("Tarvo PaM Export txt Sumár"),
                            tr("Nebudú sa exportovať ľudia, ktorí nemajú uzavreté všetky dni! \nPočet ľudí vynechaných z exportu = %1 %2")
                                .arg(n)
                                .arg(list));
    }
    // The filter relies on the findOpenPeople() call above, and the shortened list has to be set
    // before stage() and lines(). The copies only convert between the summary's uint and the int
    // of removeNoClosHuman().
    QList<int> selUids;
    for (uint uid : summary->selUids())
        selUids << int(uid);
    QList<uint> kept;
    for (int uid : removeNoClosHuman(selUids))
        kept << uint(uid);
    summary->setSelUids(kept);
    summary->stage();
    exportList += summary->lines([&progress](int i) {
        progress->setValue(i);
        if (progress->wasCanceled())
            return false;
        // A click on the cancel button is delivered as an event, so the state is asked again after
        // this call.
        QApplication::processEvents();
        return !progress->wasCanceled();
    });
    progress->setValue(progress->maximum());
    const QString boxTitle = tr("Tarvo PaM Export txt sumár");
    QString error;
    switch (TxtSummary::writeFile(fileName, exportList, &error)) {
    case TxtSummary::WriteFailed:
        qCritical("Vystupny subor sa nepodarilo otvorit! %s", qPrintable(error));
        UiServices::critical(nullptr, boxTitle,
                             tr("Výstupný súbor sa nepodarilo otvoriť pre zápis! \nUistite sa, či nie je otvorený v inom programe."));
        break;
    case TxtSummary::NoPeople:
        UiServices::warning(this, boxTitle,
                            tr("Export neprebehol, pretože zoznam ľudí je prázdny!  \nVšetci požadovaní ľudia boli možno vyradení "
                               "z dôvodu neuzavretých dní.   \nPrekontrolujte prosím nastavenia a spustite export znovu."));
        break;
    case TxtSummary::Written:
        UiServices::information(this, boxTitle, tr("Export prebehol úspešne. \nPočet zapísaných záznamov: %1").arg(exportList.size()));
        break;
    }
}
