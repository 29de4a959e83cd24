/*
 * Prints the rows of a presence list through a report engine, saves them as PDF or writes them to
 * a workbook. run() picks the way: print() loads the report and lets the engine call back for the
 * record count and for values by name, while exportXls() asks for a file and leaves the cells to
 * writeWorkbook(). Both read the given model live, so its filter and sort order decide what comes
 * out. Absent mode and the group name have to be set before run(), as they go into titles and
 * headings.
 */
#include "printpresence.h"

#include "currentadmin.h"
#include "globalsettings.h"
#include "presentpeoplemodel.h"
#include "processglobals.h"
#include "rptengine.h"
#include "rptxml.h"
#include "sheets.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QtDebug>

#include <memory>

namespace {

const char *const reportPath = ":/reports/presentpeople.xml";

} // namespace

// The model is neither copied nor owned and has to outlive this object; the parent widget is held
// by a guarded pointer, which turns null if the widget is destroyed first.
PrintPresence::PrintPresence(QAbstractItemModel *model, quint32 total, QWidget *parentWidget, QObject *parent)
    : QObject(parent), m_model(model), m_total(total), m_parentWidget(parentWidget)
{
    m_useXlsx = GlobalSettings::variableGet(QStringLiteral("exportUseXLSX"), true).toBool();
}

// Uses the display role, so printed text equals what the list shows, including the time or date
// chosen by the model.
QString PrintPresence::cell(int row, int column) const
{
    const QVariant v = m_model->index(row, column).data(Qt::DisplayRole);
    return v.isNull() ? QString() : v.toString();
}

// The workbook wins when both flags are set.
void PrintPresence::run(bool toXls, bool toPdf)
{
    if (toXls)
        exportXls();
    else
        print(toPdf);
}

void PrintPresence::print(bool toPdf)
{
    QString fileName = QStringLiteral("presentlist.pdf");
    if (toPdf) {
        fileName = UiServices::instance()->getSaveFileName(m_parentWidget, tr("Vytlačiť zostavu do súboru"), fileName,
                                                           tr("PDF (*.pdf);;Všetky súbory (*)"));
        // An empty name means the dialog was cancelled, and nothing has been loaded or changed
        // yet.
        if (fileName.isEmpty())
            return;
    }
    // Override cursors stack, so each path below restores this one exactly once, and does so
    // before a message or the preview appears.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The engine lives until this method returns and is destroyed on the early returns as well.
    auto engine = std::make_unique<RptEngine>(m_parentWidget.data());
    // The result of this load tells whether the report can be found; the one used for printing is
    // loaded further down from the document held by RptXml, after the callbacks are connected.
    if (!engine->loadReport(QLatin1String(reportPath))) {
        QGuiApplication::restoreOverrideCursor();
        UiServices::critical(m_parentWidget, tr("Tlač"), tr("Tlačová zostava nebola nájdená!"));
        return;
    }
    RptXml xml{QString::fromLatin1(reportPath)};
    // The engine passes references that the slots fill in, so they have to run inside the emit:
    // with a direct connection the value is ready when the signal returns.
    connect(engine.get(), &RptEngine::setValue, this, &PrintPresence::rptPresentPeople_SetValue, Qt::DirectConnection);
    connect(engine.get(), &RptEngine::setDSInfo, this, &PrintPresence::rpt_setDSInfo, Qt::DirectConnection);
    // Taken before printing starts, because rpt_setDSInfo() answers with this stored number.
    m_recordCount = m_model->rowCount();
    engine->loadReport(xml.document);
    QGuiApplication::restoreOverrideCursor();
    if (!toPdf) {
        engine->openPrintPreview(false, false, QString());
        return;
    }
    if (!engine->printToPdf(fileName, false)) {
        UiServices::critical(m_parentWidget, tr("Tlač"), tr("Zápis do súboru \"%1\" zlyhal!").arg(fileName));
        return;
    }
    // Opened in the desktop's viewer; where none opens it, the user is told where it is.
    if (!UiServices::instance()->openUrl(QUrl::fromLocalFile(fileName)))
        UiServices::fileSaved(m_parentWidget, tr("Tlač"), fileName);
}

void PrintPresence::rpt_setDSInfo(DataSetInfo &dsInfo)
{
    dsInfo.recordCount = m_recordCount;
}

// Fills one report field by its name. Titles, headings and totals are answered whatever the record
// number, so they also appear when the list is empty; an unknown name leaves the value as the
// engine passed it.
void PrintPresence::rptPresentPeople_SetValue(const int recNo, const QString paramName, QVariant &paramValue,
                                              const int reportPage)
{
    Q_UNUSED(reportPage)
    if (paramName == QLatin1String("peoplePresent"))
        paramValue = m_model->rowCount();
    else if (paramName == QLatin1String("peopleTotal"))
        paramValue = m_total;
    else if (paramName == QLatin1String("company"))
        paramValue = GlobalSettings::variableGet(QStringLiteral("companyName")).toString();
    else if (paramName == QLatin1String("group"))
        paramValue = m_groupName;
    else if (paramName == QLatin1String("strTitle"))
        paramValue = m_absent ? tr("Neprítomní zamestnanci") : tr("Prítomní zamestnanci na pracovisku");
    else if (paramName == QLatin1String("strMan"))
        paramValue = tr("Zamestnanec");
    else if (paramName == QLatin1String("strGrp"))
        paramValue = tr("Skupina");
    else if (paramName == QLatin1String("strEntry"))
        paramValue = m_absent ? tr("Odchod") : tr("Príchod");
    else if (paramName == QLatin1String("strSuperior"))
        paramValue = tr("Nadriadený");
    else if (paramName == QLatin1String("strPrinted"))
        paramValue = curAdmin.login;
    else if (paramName == QLatin1String("strPager"))
        paramValue = tr("Strana");
    else if (recNo >= 0 && recNo < m_model->rowCount()) {
        // Only fields of a row need a record number inside the model, which the condition above
        // has ensured.
        if (paramName == QLatin1String("man"))
            paramValue = cell(recNo, PresentPeopleModel::ColName);
        else if (paramName == QLatin1String("grp"))
            paramValue = cell(recNo, PresentPeopleModel::ColGroup);
        else if (paramName == QLatin1String("entry"))
            paramValue = cell(recNo, PresentPeopleModel::ColTime);
    }
}

void PrintPresence::exportXls()
{
    const QString ext = m_useXlsx ? QStringLiteral("xlsx") : QStringLiteral("xls");
    // The proposed name carries month and year without a separator, for example
    // PritomniZamestnanci_032025.xlsx for March 2025.
    const QString proposed = QStringLiteral("PritomniZamestnanci_%1.%2").arg(QDate::currentDate().toString(QStringLiteral("MMyyyy")), ext);
    QString fileName = UiServices::instance()->getSaveFileName(m_parentWidget, tr("Exportovať prítomnosť do súboru"), proposed,
                                                               tr("XLS (*.xls *.xlsx);;Všetky súbory (*)"));
    if (fileName.isEmpty())
        return;
    // The workbook's kind follows the name; a name without either suffix gets the setting's.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    bool xlsx = m_useXlsx;
    // With the setting on XLSX, "list.xls" is written as XLS, "list.XLSX" as XLSX, and "list.txt"
    // becomes "list.txt.xlsx". An appended suffix is the setting's, so name and format still
    // agree.
    if (suffix == QLatin1String("xlsx"))
        xlsx = true;
    else if (suffix == QLatin1String("xls"))
        xlsx = false;
    else
        fileName += QLatin1Char('.') + ext;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The wait cursor covers just the writing and is gone before the result is announced.
    const bool saved = writeWorkbook(fileName, xlsx);
    QGuiApplication::restoreOverrideCursor();
    const QString title = tr("Tarvo - Export prítomnosti");
    if (saved)
        UiServices::information(nullptr, title, tr("Export prítomnosti do XLS prebehol úspešne. \n "));
    else
        UiServices::critical(nullptr, title,
                             tr("Zápis do súboru \"%1\" zlyhal! \nSkontrolujte, či súbor nie je používaný inou aplikáciou.")
                                 .arg(fileName));
}

// Builds the sheet in memory and touches the disk only in the final save(). The sheet, font and
// formats come from the book and are not deleted here.
bool PrintPresence::writeWorkbook(const QString &fileName, bool xlsx) const
{
    sheets::Book book(xlsx ? sheets::Book::Xlsx : sheets::Book::Xls);
    book.setRgbMode(true);
    // A refused locale is reported in the log, and the export goes on.
    if (!book.setLocale(QStringLiteral("UTF-8")))
        qWarning("setLocale Fail!");
    else if (Tarvo::debugLevel())
        qDebug("setLocale OK");
    sheets::Sheet *sheet = book.addSheet(tr("Tarvo export prítomnosti"));
    if (!sheet)
        return false;
    sheets::setUpPortraitPage(sheet);
    // Columns count from 0, so this widens the name, group and time columns and leaves the number
    // column as it is.
    sheet->setCol(1, 3, 30);

    sheets::Font *bold = book.addFont();
    bold->setBold(true);
    sheets::Format *header = book.addFormat();
    header->setFont(bold);
    header->setAlignH(sheets::ALIGNH_LEFT);
    header->setAlignV(sheets::ALIGNV_CENTER);
    header->setBorder(sheets::BORDERSTYLE_THIN);
    // A solid pattern is painted in its foreground colour, which is why the light grey is set
    // there and not as background.
    header->setFillPattern(sheets::FILLPATTERN_SOLID);
    header->setPatternForegroundColor(sheets::Book::colorPack(242, 242, 242));
    header->setWrap(true);
    sheets::Format *data = book.addFormat();
    data->setAlignH(sheets::ALIGNH_LEFT);
    data->setAlignV(sheets::ALIGNV_CENTER);
    data->setBorder(sheets::BORDERSTYLE_THIN);
    data->setWrap(true);

    // The absent list's time is the departure: headed "Príchod", the sheet named it wrongly.
    const QStringList headers{tr("ID"), tr("Zamestnanec"), tr("Skupina"), m_absent ? tr("Odchod") : tr("Príchod")};
    for (int c = 0; c < headers.size(); ++c)
        sheet->writeStr(0, c, headers.at(c), header);
    for (int r = 0; r < m_model->rowCount(); ++r) {
        // Number and name from their own columns: split from the shown text, a two-word surname
        // lost the first name and a person without a number got a name in column A.
        auto raw = [&](int column) { return m_model->index(r, column).data(Qt::EditRole); };
        // The edit role gives the bare number, where the display role of the name column would
        // give number and name joined.
        const qint64 pid = raw(PresentPeopleModel::ColPid).toLongLong();
        QStringList names;
        for (int column : {int(PresentPeopleModel::ColSurname), int(PresentPeopleModel::ColFirstName)}) {
            const QString part = raw(column).toString().trimmed();
            if (!part.isEmpty())
                names << part;
        }
        // The joined name column serves only when both parts are blank after trimming.
        const QString name = names.isEmpty() ? raw(PresentPeopleModel::ColName).toString() : names.join(QLatin1String("  "));
        // The order has to follow the headers. Number 42 is written as the text "0042", since a
        // numeric cell would lose the zeros; 0 or NULL leaves the cell empty.
        const QStringList cells{pid != 0 ? QStringLiteral("%1").arg(pid, 4, 10, QLatin1Char('0')) : QString(), name,
                                cell(r, PresentPeopleModel::ColGroup), cell(r, PresentPeopleModel::ColTime)};
        for (int c = 0; c < cells.size(); ++c)
            sheet->writeStr(r + 1, c, cells.at(c), data);
    }
    if (!book.save(fileName)) {
        qWarning().noquote() << "PrintPresence::exportXls() -" << book.errorMessage();
        return false;
    }
    return true;
}
