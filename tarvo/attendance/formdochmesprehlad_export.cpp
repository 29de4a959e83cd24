// FormDochMesPrehlad: the month's spreadsheet export.
#include "formdochmesprehlad.h"
#include "flowlayout.h"
#include "ui_formdochmesprehlad.h"
#include "formdochmesprehlad_p.h"

#include "attencard.h"
#include "attendancesqlmodel.h"
#include "combomodelpeople.h"
#include "dialogcustomshift.h"
#include "dialogregistry.h"
#include "funds/attenmonthcalculator.h"
#include "formdochplanperson.h"
#include "fundsstatusmodel.h"
#include "monthexport.h"
#include "processglobals.h"
#include "uiservices.h"

#include <QApplication>
#include <QFileInfo>
#include <QSqlRecord>
#include <QtDebug>

using MonthOverview::monthFormat;

void FormDochMesPrehlad::on_butExportXls_clicked()
{
    const QDate month = QDate::fromString(ui->comboMonth->currentText(), monthFormat);
    // The file's name in the program's language.
    //: file name of the monthly export, without its month and extension
    const QString defaultName = QStringLiteral("%1_%2.%3")
                                    .arg(tr("dochadzka"), month.toString(QStringLiteral("MMyyyy")),
                                         exportUseXLSX ? QStringLiteral("xlsx") : QStringLiteral("xls"));
    const QString path = UiServices::instance()->getSaveFileName(this, tr("Exportovať zostavu do súboru XLS"), defaultName,
                                                                 tr("XLS (*.xls);;Všetky súbory (*)"));
    if (path.isEmpty()) {
        qCritical("Neplatné meno súboru!");
        return;
    }
    // The person as the combo lists him: titles, first name, surname.
    const int row = ui->comboPerson->currentIndex();
    const QSqlRecord person = row >= 0 ? peopleModel->record(row) : QSqlRecord();
    const uint personUid = person.value(QStringLiteral("uid")).toUInt();
    const QString label = monthExportLabel(person.value(QStringLiteral("pid")).toLongLong(),
                                           person.value(QStringLiteral("name")).toString());

    // The file's kind follows the chosen extension; the setting decides for other names. (An
    // XLSX written under an ".xls" name, or the reverse, is refused by the readers its name picks.)
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool xlsx = suffix == QLatin1String("xlsx") || (suffix != QLatin1String("xls") && exportUseXLSX);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const MonthExportResult result = writeMonthAttenXls(personUid, label, month, xlsx, path);
    // Only a month with a fund was written.
    if (result != MonthExportResult::NoMonthFund && Tarvo::debugLevel())
        qDebug() << "rec. count=" << attenModel->rowCount();
    QGuiApplication::restoreOverrideCursor();
    switch (result) {
    case MonthExportResult::NoMonthFund:
        UiServices::critical(this, tr("Tarvo  - Export dochádzky"),
                             tr("Export dochádzky  nie je možné vytvoriť. \nNie je určený pracovný fond."));
        break;
    case MonthExportResult::SaveFailed:
        UiServices::critical(this, tr("Tarvo - Export dochádzky"),
                             tr("Zápis do súboru \"%1\" XLS zlyhal! \nSkontrolujte, či súbor nie je používaný inou "
                                "aplikáciou.")
                                 .arg(path));
        break;
    case MonthExportResult::Saved:
        UiServices::information(this, tr("Tarvo - Export dochádzky"), tr("Export mesačnej dochádzky prebehol úspešne. \n "));
        break;
    }
}
