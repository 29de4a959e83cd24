/*
 * Turns the rows of the passages table into either a report, previewed or written to PDF, or an
 * XLS workbook. The export button chooses the route from the checked menu action. For a report,
 * the rows are first copied into m_printData and m_printRecordCount, and the report engine then
 * pulls them cell by cell through two slots connected to its signals, so both members must be
 * filled before the engine runs. The workbook route skips that copy and reads the table model
 * directly. Both routes share the direction wording and restore the override cursor on each way
 * out.
 */
#include "entrancesqlmodel.h"
#include "formdochpristupy.h"
#include "globalsettings.h"
#include "processglobals.h"
#include "rptengine.h"
#include "rptxml.h"
#include "sheets.h"
#include "ui_formdochpristupy.h"
#include "uiservices.h"

#include <QAction>
#include <QApplication>
#include <QDomDocument>
#include <QSqlRecord>
#include <QSqlQueryModel>
#include <QUrl>
#include <QtDebug>

#include <memory>

namespace {

// Direction text of a raw `type` value.
QString directionText(const QVariant &raw)
{
    // A null or non-numeric value converts to 0 and therefore reads as "odchod". Of the rest, 127
    // gives "ukončenie" and any other number, such as 1, gives "príchod".
    const uint t = raw.toUInt();
    if (t == 0)
        return FormDochPristupy::tr("odchod");
    return t == 127 ? FormDochPristupy::tr("ukončenie") : FormDochPristupy::tr("príchod");
}

} // namespace

void FormDochPristupy::on_butExport_clicked()
{
    if (Tarvo::debugLevel())
        qDebug() << "FormDochPristupy::exportToXLS()";
    // Stays disabled until the chosen export returns, so a second click cannot start another one
    // while a dialog is open.
    ui->butExport->setEnabled(false);
    // Anything but a checked XLS action, including a missing one, goes to exportToPrint, which
    // itself decides between PDF and preview.
    if (m_actXls && m_actXls->isChecked())
        exportToXls();
    else
        exportToPrint();
    ui->butExport->setEnabled(true);
}

// Rebuilds m_printData from the table and returns the row count, which the caller keeps for
// rptPristupy_setDSInfo. The map keys are the names the report asks for in rptPristupy_SetValue,
// so renaming one here leaves its report field without a value.
int FormDochPristupy::loadPrintDataPristupy()
{
    // The view's own model is read, with the column numbers of EntranceSqlModel, so whatever model
    // the view holds must keep that column order.
    const QAbstractItemModel *m = ui->tablePristupy->model();
    const int count = m ? m->rowCount() : 0;
    m_printData.clear();
    QVariantList records;
    for (int r = 0; r < count; ++r) {
        auto text = [&](int c) { return m->index(r, c).data(Qt::DisplayRole).toString(); };
        QVariantMap rec;
        rec.insert(QStringLiteral("id"), text(EntranceSqlModel::ColId));
        rec.insert(QStringLiteral("man"), text(EntranceSqlModel::ColUser));
        rec.insert(QStringLiteral("grp"), text(EntranceSqlModel::ColGrp));
        rec.insert(QStringLiteral("entry"), text(EntranceSqlModel::ColDate));
        rec.insert(QStringLiteral("interrupt"), text(EntranceSqlModel::ColPrerus));
        // directionText needs the raw number, hence EditRole here and the display text for the
        // other columns.
        rec.insert(QStringLiteral("type"), directionText(m->index(r, EntranceSqlModel::ColType).data(Qt::EditRole)));
        rec.insert(QStringLiteral("editor"), text(EntranceSqlModel::ColTerm));
        rec.insert(QStringLiteral("editTime"), text(EntranceSqlModel::ColCreated));
        rec.insert(QStringLiteral("note"), text(EntranceSqlModel::ColDescription));
        records << rec;
    }
    // The QVariant wrapper appends the whole list as one element; streaming the bare list would
    // append its records one by one. Three rows thus give one entry holding three records, and an
    // empty table still gives one entry, so page 0 remains valid.
    m_printData << QVariant(records);
    return count;
}

void FormDochPristupy::rptPristupy_setDSInfo(DataSetInfo &dsInfo)
{
    dsInfo.recordCount = m_printRecordCount;
}

// Answers the engine's request for one named value by writing to parVal. Fixed texts are tried
// first, then the record's field, which wins if both exist. A name found in neither leaves parVal
// as it came.
void FormDochPristupy::rptPristupy_SetValue(int recNo, QString parName, QVariant &parVal, int page)
{
    // Only the source texts are kept in the static table; tr() runs at each request, so a language
    // change shows in the next report.
    static const QHash<QString, const char *> labels{
        {QStringLiteral("strTitle"), QT_TR_NOOP("Prehľad prístupov")}, {QStringLiteral("strId"), QT_TR_NOOP("ID")},
        {QStringLiteral("strMan"), QT_TR_NOOP("Zamestnanec")},          {QStringLiteral("strGrp"), QT_TR_NOOP("Skupina")},
        {QStringLiteral("strEntry"), QT_TR_NOOP("Čas")},                {QStringLiteral("strInterrupt"), QT_TR_NOOP("Prerušenie")},
        {QStringLiteral("strType"), QT_TR_NOOP("Typ")},                 {QStringLiteral("strEditor"), QT_TR_NOOP("Vložil")},
        {QStringLiteral("strEditTime"), QT_TR_NOOP("Vytvorené")},       {QStringLiteral("strNote"), QT_TR_NOOP("Poznámka")},
        {QStringLiteral("strSuperior"), QT_TR_NOOP("Podpis")},          {QStringLiteral("strPrinted"), QT_TR_NOOP("Vytlačené")},
        {QStringLiteral("strPager"), QT_TR_NOOP("Strana")}};
    if (parName == QLatin1String("group"))
        parVal = ui->comboGroup->currentText();
    else if (parName == QLatin1String("company"))
        parVal = GlobalSettings::variableGet(QStringLiteral("companyName")).toString();
    else if (labels.contains(parName))
        parVal = tr(labels.value(parName));
    // Here page is an index into m_printData. With its single entry, page 0 passes and page 1
    // stops, though a label set above is still delivered.
    if (page >= m_printData.size()) {
        qWarning() << "FormDochPristupy::rptPristupy_SetValue() ERROR page is bigger...! RETURN";
        return;
    }
    const QVariantList records = m_printData.at(page).toList();
    // With three records, recNo 0 to 2 are served; outside that range only the fixed texts apply.
    if (recNo < 0 || recNo >= records.size())
        return;
    const QVariantMap rec = records.at(recNo).toMap();
    if (rec.contains(parName))
        parVal = rec.value(parName);
}

void FormDochPristupy::exportToPrint()
{
    const bool pdf = m_actPdf && m_actPdf->isChecked();
    auto *engine = new RptEngine(this);
    // This first load proves that the template is usable before the user is asked for a file name;
    // the changed template is loaded again further down.
    if (!engine->loadReport(QStringLiteral(":/reports/entrancereport.xml"))) {
        QApplication::restoreOverrideCursor();
        UiServices::critical(this, tr("Tlač"), tr("Tlačová zostava nebola nájdená!"));
        engine->deleteLater();
        return;
    }
    QString file;
    if (pdf) {
        file = UiServices::instance()->getSaveFileName(this, tr("Vytlačiť zostavu do súboru"), QStringLiteral("pristupy.pdf"),
                                                       tr("PDF (*.pdf);;Všetky súbory (*)"));
        // An empty name means the dialog was cancelled, so the export ends without a message.
        if (file.isEmpty()) {
            QApplication::restoreOverrideCursor();
            engine->deleteLater();
            return;
        }
    }
    emit showStatusMessage(tr("Pripravujem data pre tlačovú zostavu.."), 0);
    // Records and count must be in place before the slots are connected and the engine starts
    // asking for them.
    m_printRecordCount = loadPrintDataPristupy();
    emit showStatusMessage(tr("Vytváram tlačovú zostavu.."), 0);
    // Both slots answer through reference parameters, so they must run inside the emit; a queued
    // call would come too late for the engine to read the result.
    connect(engine, &RptEngine::setValue, this, &FormDochPristupy::rptPristupy_SetValue, Qt::DirectConnection);
    connect(engine, &RptEngine::setDSInfo, this, &FormDochPristupy::rptPristupy_setDSInfo, Qt::DirectConnection);
    // The records come from this window: the template's own data source goes.
    RptXml xml(QStringLiteral(":/reports/entrancereport.xml"));
    // QDomDocument copies share their nodes, so a deep clone is taken and the removal below leaves
    // xml.document untouched.
    QDomDocument doc = xml.document.cloneNode(true).toDocument();
    QDomElement page = doc.documentElement().firstChildElement(QStringLiteral("Report"));
    const QDomElement source = page.firstChildElement(QStringLiteral("DataSource"));
    if (!source.isNull())
        page.removeChild(source);
    if (!engine->loadReport(doc)) {
        QApplication::restoreOverrideCursor();
        UiServices::critical(this, tr("Tlač"), tr("Vytvorenie tlačovej zostavy zlyhalo!"));
        engine->deleteLater();
        return;
    }
    QApplication::restoreOverrideCursor();
    emit showStatusMessage(tr("Zobrazujem tlačovú zostavu.."), 0);
    if (pdf) {
        // Opened through UiServices, as every file the program opens; a failed render is told,
        // else it would pass for a written file.
        if (!engine->printToPdf(file, false))
            UiServices::critical(this, tr("Tlač"), tr("Vytvorenie tlačovej zostavy zlyhalo!"));
        else if (!UiServices::instance()->openUrl(QUrl::fromLocalFile(file)))
            UiServices::fileSaved(this, tr("Tlač"), file);
    } else {
        engine->openPrintPreview(false, false, QString());
    }
    emit showStatusMessage(QString(), 0);
    engine->deleteLater();
}

void FormDochPristupy::exportToXls()
{
    // The name carries only month and year of the end date, so exports ending in the same month
    // propose the same file.
    const QString proposed = QStringLiteral("pristupy_%1.xls").arg(ui->dateDo->date().toString(QStringLiteral("MMyyyy")));
    const QString file = UiServices::instance()->getSaveFileName(this, tr("Exportovať prístupy do súboru"), proposed,
                                                                 tr("XLS (*.xls);;Všetky súbory (*)"));
    if (file.isEmpty()) {
        QApplication::restoreOverrideCursor();
        return;
    }
    sheets::Book book(sheets::Book::Xls);
    // A refused locale is only logged; the export carries on.
    if (book.setLocale(QStringLiteral("UTF-8")))
        qDebug("setLocale OK");
    else
        qWarning() << "setLocale Fail!";
    sheets::Sheet *sheet = book.addSheet(QStringLiteral("Tarvo export prístupov"));
    const sheets::Color grey = sheets::Book::colorPack(242, 242, 242);
    sheets::setUpPortraitPage(sheet);
    sheets::Font *bold = book.addFont();
    bold->setBold(true);
    sheets::Font *red = book.addFont();
    red->setColor(sheets::COLOR_RED);
    sheets::Format *header = book.addFormat();
    header->setAlignV(sheets::ALIGNV_CENTER);
    header->setAlignH(sheets::ALIGNH_LEFT);
    header->setBorder(sheets::BORDERSTYLE_THIN);
    header->setFont(bold);
    header->setFillPattern(sheets::FILLPATTERN_SOLID);
    header->setPatternForegroundColor(grey);
    header->setWrap(true);
    sheets::Format *data = book.addFormat();
    data->setAlignV(sheets::ALIGNV_CENTER);
    data->setAlignH(sheets::ALIGNH_LEFT);
    data->setBorder(sheets::BORDERSTYLE_THIN);
    data->setWrap(true);
    // Derived from data, so it has to be created after data is fully set up; the red font marks
    // rows flagged as deleted.
    sheets::Format *deleted = book.addFormat(data);
    deleted->setFont(red);
    sheet->setCol(1, 1, 30);
    sheet->setCol(3, 3, 30);
    sheet->setCol(3, 4, 15);
    sheet->setCol(5, 10, 18);
    // The order must match the cells list below, eleven entries in both. PamID and Zaradenie
    // appear here but not in the printed records.
    const QStringList headers{tr("ID"),         tr("Zamestnanec"), tr("PamID"), tr("Skupina"),   tr("Zaradenie"), tr("Čas"),
                              tr("Prerušenie"), tr("Typ"),         tr("Vložil"), tr("Vytvorené"), tr("Poznámka")};
    for (int c = 0; c < headers.size(); ++c)
        sheet->writeStr(0, c, headers.at(c), header);
    const QAbstractItemModel *m = ui->tablePristupy->model();
    // Without a model the loop is skipped and the workbook holds just the header row.
    for (int r = 0; m && r < m->rowCount(); ++r) {
        auto text = [&](int c) { return m->index(r, c).data(Qt::DisplayRole).toString(); };
        sheets::Format *f = m->index(r, EntranceSqlModel::ColDel).data(Qt::EditRole).toBool() ? deleted : data;
        const QStringList cells{text(EntranceSqlModel::ColId),       text(EntranceSqlModel::ColUser),
                                text(EntranceSqlModel::ColPamId),    text(EntranceSqlModel::ColGrp),
                                text(EntranceSqlModel::ColDepartment), text(EntranceSqlModel::ColDate),
                                text(EntranceSqlModel::ColPrerus),
                                directionText(m->index(r, EntranceSqlModel::ColType).data(Qt::EditRole)),
                                text(EntranceSqlModel::ColTerm),     text(EntranceSqlModel::ColCreated),
                                text(EntranceSqlModel::ColDescription)};
        // Row 0 is the header, so table row 0 lands in sheet row 1. Every cell is written as a
        // string, numbers and times included.
        for (int c = 0; c < cells.size(); ++c)
            sheet->writeStr(r + 1, c, cells.at(c), f);
    }
    const bool saved = book.save(file);
    QApplication::restoreOverrideCursor();
    if (saved)
        UiServices::information(nullptr, tr("Tarvo - Export prístupov"), tr("Export prístupov do XLS prebehol úspešne. \n "));
    else
        UiServices::critical(nullptr, tr("Tarvo - Export prístupov"),
                             tr("Zápis do súboru \"%1\" zlyhal! \nSkontrolujte, či súbor nie je používaný inou aplikáciou.")
                                 .arg(file));
}
