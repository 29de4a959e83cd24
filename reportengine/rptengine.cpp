/*
 * Lays out banded report pages from an XML template, or from a page source that hands them over
 * one at a time, and sends them to a preview, a printer, a PDF or an HTML text. The outputs meet
 * in printPreview, which normally walks the pages twice: a layout pass that counts sheets and
 * collects values, then a pass that draws. Both passes run processReportPage, so they have to
 * advance m_y and m_curSheet alike, or the sheet total would not match the sheets. The band
 * methods take their place from shared state (m_reportPage, m_recNo, m_lineNo, m_groupRecords),
 * which must be set before they are called.
 */
#include "rptengine.h"

#include "rptbandobject.h"
#include "rptcommon.h"
#include "rptcrosstabobject.h"
#include "rptdatasource.h"
#include "rptpageobject.h"
#include "rptscriptengine.h"
#include "rptuiservice.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QLegend>
#include <QMetaMethod>
#include <QPainter>
#include <QPainterPath>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QStringEncoder>
#include <QToolBar>
#include <QUrl>
#include <cmath>

RptEngine::RptEngine(QObject *parent)
    : QObject(parent)
{
    // Registered by name so that the argument of setDSInfo can also travel through queued
    // connections.
    qRegisterMetaType<DataSetInfo>("DataSetInfo");
    m_doc = QDomDocument(QStringLiteral("Reports"));
    m_scriptEngine = new RptScriptEngine(this);
    m_pluginDirectory = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("plugins"));
}

RptEngine::~RptEngine()
{
    // The pages go first, each with its data sources, while the maps they are looked up in still
    // exist.
    deletePages();
    // A painter has to be ended, and deleted, before the printer it paints on is deleted.
    if (m_painter && m_painter->isActive())
        m_painter->end();
    delete m_painter;
    delete m_printer;
}

// Takes over the given pages: null entries are dropped, and a page held before that is not in the
// new list is deleted. With A and B held and the list B, C given, A is deleted, B is kept and C is
// added.
void RptEngine::setPageList(const PageList &pages)
{
    PageList list;
    for (RptPageObject *p : pages)
        if (p)
            list.append(p);
    for (RptPageObject *p : std::as_const(m_pageList))
        if (p && !list.contains(p)) {
            // The sources are found by the page's address and two of the page's members are reset,
            // so this has to come before the delete.
            releaseDataSources(p);
            delete p;
        }
    m_pageList = list;
}

// The sources have the engine as their parent, so without this they would stay until the engine
// itself is destroyed. The page's two pointers are set to null because they may point at a source
// just deleted.
void RptEngine::releaseDataSources(RptPageObject *page)
{
    const QList<QObject *> sources = m_pageSources.values(page);
    m_pageSources.remove(page);
    qDeleteAll(sources);
    page->dataSourceSql = nullptr;
    page->dataSourceInline = nullptr;
}

void RptEngine::deletePages()
{
    for (RptPageObject *p : std::as_const(m_pageList))
        if (p) {
            releaseDataSources(p);
            delete p;
        }
    m_pageList.clear();
}

// Forgets the values collected from records, so that totals of an earlier run are not added to the
// next one. The lists in m_groupRecords are emptied but stay in place, because they are reached by
// level number.
void RptEngine::clearShared()
{
    m_aggregates.clear();
    m_aggregateKeys.clear();
    for (auto &l : m_groupRecords)
        l.clear();
}

// On success the pages are built and true is returned. On failure the engine is left with no pages
// and an empty document, and m_lastError tells an unopened file from a malformed one.
bool RptEngine::loadReport(const QString &fileName)
{
    m_lastError.clear();
    QFile file(fileName);
    clearShared();
    QDomDocument doc;
    QString msg;
    int line = 0, column = 0;
    const bool opened = file.open(QIODevice::ReadOnly);
    if (!opened || !doc.setContent(&file, &msg, &line, &column)) {
        if (!opened) {
            m_lastError = QStringLiteral("cannot open %1").arg(fileName);
        } else {
            qWarning() << "Report file not found" << fileName << msg << line << column;
            m_lastError = QStringLiteral("%1: not a well-formed template (line %2, column %3: %4)")
                              .arg(fileName).arg(line).arg(column).arg(msg);
        }
        // Cleared also when the file cannot be opened: kept, the previous template would be printed.
        deletePages();
        m_doc = QDomDocument(QStringLiteral("Reports"));
        m_reportName.clear();
        m_nameSet = false;
        return false;
    }
    m_doc = doc;
    // Without a name attribute the report is called after its file, less the last suffix:
    // "staff.week.xml" gives "staff.week".
    m_reportName = m_doc.documentElement().attribute(QStringLiteral("name"), QFileInfo(fileName).completeBaseName());
    // Cleared so that the title pattern of the new template can take effect in documentTitle.
    m_nameSet = false;
    buildPages();
    return true;
}

// There is no file to take a name from here, so a missing name attribute leaves the report name
// empty. Copies of a QDomDocument share their nodes: a later change the caller makes to the
// document also shows in m_doc.
bool RptEngine::loadReport(QDomDocument &document)
{
    m_lastError.clear();
    m_doc = document;
    m_reportName = m_doc.documentElement().attribute(QStringLiteral("name"));
    m_nameSet = false;
    clearShared();
    buildPages();
    return true;
}

// Makes new page objects from m_doc. As the old ones are deleted first, pointers to earlier pages
// or to their fields must not be used after this call.
void RptEngine::buildPages()
{
    deletePages();
    m_script.clear();
    const QDomElement root = m_doc.documentElement();
    // Only direct children of the root are looked at, and their order is the order of the pages.
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("Report")) {
            auto *page = new RptPageObject(this);
            page->loadXML(this, e);
            m_pageList.append(page);
        } else if (e.tagName() == QLatin1String("Script")) {
            const QDomNode first = e.firstChild();
            // Only a script whose first child is a CDATA section is taken. Of several such
            // elements the last one wins.
            if (first.isCDATASection())
                m_script = first.toCDATASection().data();
        }
    }
}

// Printer and painter are made on first use and then kept, until the preview dialog closes or the
// engine is destroyed.
void RptEngine::ensurePrinter()
{
    if (!m_printer)
        m_printer = new QPrinter(m_printerMode);
    if (!m_painter)
        m_painter = new QPainter();
}

// False for HTML even if a painter is running, so that transforms, borders and watermarks are left
// out there while the layout still goes on.
bool RptEngine::painterActive() const
{
    return m_painter && m_painter->isActive() && m_outputMode != OutputHtml;
}

// ---------------------------------------------------------------------------------------------
// Outputs

void RptEngine::openPrintPreview(bool fitToWidth, bool direct, const QString &printerName)
{
    m_outputMode = OutputPrinter;
    if (!m_printer)
        m_printer = new QPrinter(m_printerMode);
    if (!printerName.isEmpty()) {
        // A name that gives no valid printer falls back to the system's default printer.
        m_printer->setPrinterName(printerName);
        if (!m_printer->isValid())
            m_printer->setPrinterName(QPrinterInfo::defaultPrinterName());
    }
    m_printer->setDocName(documentTitle());
    if (!m_painter)
        m_painter = new QPainter();
    // Direct printing renders at once on the calling thread and opens no dialog.
    if (direct) {
        printPreview(m_printer);
        return;
    }
    QWidget *parentWidget = qobject_cast<QWidget *>(parent());
    auto *dialog = new QPrintPreviewDialog(m_printer, parentWidget, Qt::Window);
    m_preview = dialog->findChild<QPrintPreviewWidget *>();
    if (fitToWidth && m_preview)
        m_preview->setZoomMode(QPrintPreviewWidget::FitToWidth);
    // The dialog emits this whenever it needs its pages anew, for instance after a change of
    // paper, so the whole report can be laid out and drawn several times while it is open.
    connect(dialog, &QPrintPreviewDialog::paintRequested, this, &RptEngine::printPreview);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        dialog->setGeometry(QRect(QPoint(5, 30), QPoint(area.right() - 6, area.bottom() - 6)));
    }
    m_previewActions = dialog->findChildren<QAction *>();
    auto *pdf = new QAction(QIcon(QStringLiteral(":/pdf.png")), tr("Save as PDF"), this);
    pdf->setObjectName(QStringLiteral("actExpToPdf"));
    auto *html = new QAction(QIcon(QStringLiteral(":/html.png")), tr("Save as HTML"), this);
    html->setObjectName(QStringLiteral("actExpToHtml"));
    connect(pdf, &QAction::triggered, this, &RptEngine::exportTo);
    connect(html, &QAction::triggered, this, &RptEngine::exportTo);
    if (QToolBar *bar = dialog->findChild<QToolBar *>()) {
        bar->addAction(pdf);
        bar->addAction(html);
    }
    if (m_preview)
        m_preview->installEventFilter(this);
    // Runs while the dialog is being destroyed. Painter and printer are dropped together, so the
    // next output makes new ones, and m_preview is set to null so that eventFilter no longer
    // compares with a widget that is gone.
    connect(dialog, &QObject::destroyed, this, [this] {
        emit previewDestroyed();
        if (m_painter && m_painter->isActive())
            m_painter->end();
        delete m_painter;
        m_painter = nullptr;
        delete m_printer;
        m_printer = nullptr;
        m_preview = nullptr;
        m_previewActions.clear();
    });
    dialog->exec();
    // The two actions have the engine as their parent, not the dialog, so closing the dialog would
    // not free them.
    delete pdf;
    delete html;
    delete dialog;
}

// When the preview is shown it is set to its first page. Returning true ends the event here, so
// the widget's own handling of it does not run.
bool RptEngine::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_preview && m_preview && event->type() == QEvent::Show) {
        for (QAction *a : std::as_const(m_previewActions))
            if (a->text().contains(QLatin1String("Previous page"), Qt::CaseInsensitive))
                a->trigger();
        m_preview->setCurrentPage(0);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// A name set explicitly, or a template without a title pattern, gives the report name. Otherwise
// the placeholders in the pattern are filled in as for the first record of the first page.
QString RptEngine::documentTitle()
{
    const QString pattern = m_doc.documentElement().attribute(QStringLiteral("title"));
    if (m_nameSet || pattern.isEmpty())
        return m_reportName;
    // The place in the report is put aside and restored below, because placeholders are worked out
    // at the current page and record.
    const int page = m_reportPage, rec = m_recNo;
    m_reportPage = 0;
    m_recNo = 0;
    QString title = pattern;
    static const QRegularExpression placeholder(QStringLiteral("\\[[A-Za-z_][A-Za-z0-9_.]*\\]"));
    QRegularExpressionMatch m;
    for (int from = 0; (from = int(title.indexOf(placeholder, from, &m))) >= 0;) {
        const QString value = placeholderValue(m.captured(0), 0);
        title.replace(from, m.capturedLength(), value);
        // The search goes on behind the inserted value, so a value that itself has square brackets
        // is not expanded again. If "[A] x" becomes "[B] x", the next search starts at position 3.
        from += int(value.size());
    }
    m_reportPage = page;
    m_recNo = rec;
    // A part left empty leaves no dangling separator.
    title = title.simplified();
    static const QRegularExpression dangling(QStringLiteral("^[\\s:–-]+|[\\s:–-]+$"));
    // With the pattern "Hours – [Name]" and an empty name, the text is "Hours –" at this point and
    // "Hours" after it. If nothing is left, the report name is used.
    title.remove(dangling);
    return title.isEmpty() ? m_reportName : title;
}

// A print holds people's attendance: its file is its owner's alone, as the workbooks are. Made so
// before it is written (a file written over keeps its permissions); false when it cannot be.
static bool prepareOwnerOnlyFile(const QString &fileName)
{
    constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile file(fileName);
    // An existing file keeps its content here; only its permissions change.
    if (file.exists())
        return file.setPermissions(ownerOnly);
    // The permissions are given with the open, so the new file has them from the start. It is
    // closed on return and stays behind empty, for the real writer to fill.
    return file.open(QIODevice::WriteOnly, ownerOnly);
}

bool RptEngine::printToPdf(const QString &fileName, bool openAfterwards)
{
    m_outputMode = OutputPdf;
    ensurePrinter();
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(fileName);
    m_printer->setDocName(documentTitle());  // the PDF's title
    // With neither pages nor a page source there is nothing to print, and the call ends before a
    // file is created.
    if (m_pageList.isEmpty() && !m_source)
        return false;
    // A file that cannot be prepared is left to the printer, which says why it cannot write it.
    const bool existed = QFileInfo::exists(fileName);
    prepareOwnerOnlyFile(fileName);
    printPreview(m_printer);
    if (m_source && m_streamFailed) {
        // Half a document is no document.
        qCritical() << "RptEngine::printToPdf() the document ended early:" << m_lastError;
        QFile::remove(fileName);
        return false;
    }
    // printPreview returns nothing, so the result is read from two signs: the "cannot write" text
    // it leaves when the painter does not start, and the file size. The prepared file is empty, so
    // a size of 0 means that no output reached it.
    const bool ok = !m_lastError.startsWith(QLatin1String("cannot write")) && QFileInfo(fileName).size() > 0;
    if (!ok) {
        qCritical() << "RptEngine::printToPdf() cannot write" << fileName;
        // Only the empty file made by the preparation is removed. One that was there before the
        // call is left.
        if (!existed && QFileInfo(fileName).size() == 0)
            QFile::remove(fileName);
        return false;
    }
    if (openAfterwards)
        RptUiService::instance()->openUrl(QUrl::fromLocalFile(fileName));
    return true;
}

bool RptEngine::printToHtml(const QString &fileName, bool openAfterwards)
{
    m_outputMode = OutputHtml;
    // The text is built up in m_html while the pages are drawn and written in one go at the end.
    // The title is escaped so that a name such as "A < B" does not open a tag.
    m_html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"UTF-8\"><title>%1</title></head><body>\n")
                 .arg(documentTitle().toHtmlEscaped());
    prepareOwnerOnlyFile(fileName);
    QFile file(fileName);
    // The file is opened before the layout, so a path that cannot be written fails before the work
    // is done.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qCritical() << "RptEngine::printToHtml() cannot write" << fileName << file.errorString();
        return false;
    }
    // The layout uses a printer of its own, so an earlier PDF is never painted again.
    QPrinter layoutPrinter(m_printerMode);
    // With the PDF format the sizes do not depend on an installed printer. No file results,
    // because printPreview starts no painter in HTML mode.
    layoutPrinter.setOutputFormat(QPrinter::PdfFormat);
    printPreview(&layoutPrinter);
    m_html += QStringLiteral("</body></html>\n");
    const QByteArray bytes = m_html.toUtf8();
    // write() may only fill a buffer, so a full disk can show as late as flush().
    const bool ok = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    // An error can also arise on closing, so the state is read once more after close().
    if (!ok || file.error() != QFileDevice::NoError) {
        qCritical() << "RptEngine::printToHtml() cannot write" << fileName << file.errorString();
        return false;
    }
    if (openAfterwards)
        RptUiService::instance()->openUrl(QUrl::fromLocalFile(fileName));
    return true;
}

// Serves both export actions and tells them apart by the object names given in openPrintPreview.
// When it is called directly rather than by a signal, sender() is null and nothing happens.
void RptEngine::exportTo()
{
    QWidget *parentWidget = qobject_cast<QWidget *>(parent());
    const QString name = sender() ? sender()->objectName() : QString();
    if (name == QLatin1String("actExpToPdf")) {
        const QString file = RptUiService::instance()->getSaveFileName(parentWidget, tr("Save File"), QString(),
                                                                       tr("PDF Files (*.pdf)"));
        if (!file.isEmpty() && !printToPdf(file, false))
            RptUiService::instance()->critical(parentWidget, tr("Save File"),
                                               tr("The file \"%1\" could not be written.").arg(QDir::toNativeSeparators(file)));
    } else if (name == QLatin1String("actExpToHtml")) {
        const QString file = RptUiService::instance()->getSaveFileName(parentWidget, tr("Save File"), QString(),
                                                                       tr("HTML Files (*.html)"));
        if (file.isEmpty())
            return;
        if (!printToHtml(file, false))
            RptUiService::instance()->critical(parentWidget, tr("Save File"),
                                               tr("The file \"%1\" could not be written.").arg(QDir::toNativeSeparators(file)));
        // Where no program opens it, the user is told where it is: else the save would seem to
        // have done nothing.
        else if (!RptUiService::instance()->openUrl(QUrl::fromLocalFile(file)))
            RptUiService::instance()->information(parentWidget, tr("Save File"),
                                                  tr("The file has been saved:\n%1").arg(QDir::toNativeSeparators(file)));
    }
}

// ---------------------------------------------------------------------------------------------
// Rendering

void RptEngine::printPreview(QPrinter *printer)
{
    // A page source takes over the whole job, and the page list built from a template is not used.
    if (m_source) {
        printStreamed(printer);
        return;
    }
    if (m_pageList.isEmpty() || !printer)
        return;
    m_target = printer;
    m_bandType = Rpt::NoBand;
    m_labelHeights.clear();
    m_labels.clear();
    clearShared();
    // The pages are built afresh for each run, so a page hidden or a field changed by the report
    // script in an earlier run does not carry over.
    buildPages();
    m_dataSets.clear();
    if (m_pageList.isEmpty())
        return;
    // Has to come before begin() below: the paper size and margins are given to the printer only
    // while the painter is not active.
    applyPageSettings(0);
    if (!m_painter)
        m_painter = new QPainter();
    bool painting = false;
    if (m_outputMode != OutputHtml) {
        painting = m_painter->isActive() || m_painter->begin(printer);
        if (!painting)
            m_lastError = QStringLiteral("cannot write the output");
        else if (m_lastError.startsWith(QLatin1String("cannot write")))
            m_lastError.clear();
    }
    // Both are 0 when no range was chosen, which sheetInRange takes as the whole document.
    m_fromPage = printer->fromPage();
    m_toPage = printer->toPage();

    // Layout pass: count sheets, collect values.
    m_curSheet = 1;
    for (int i = 0; i < m_pageList.size(); ++i) {
        RptPageObject *page = m_pageList.at(i);
        // The first page starts on sheet 1 without a call to newSheet, the others move on first.
        // If page 0 ends on sheet 3, its count is 3 - 0 = 3; if the next page ends on sheet 5, its
        // count is 5 - 3 = 2.
        const int firstSheet = m_curSheet - (i == 0 ? 1 : 0);
        announceDataSets(i);
        processReportPage(i, false, i == 0);
        m_totalSheets = m_curSheet;
        buildCrossTabs(page);
        int count = m_curSheet - firstSheet;
        const int c = page->crossTabSheetCount();
        // One sheet of the cross tables is already counted with the page, so c = 3 adds two more.
        if (c >= 2)
            count += c - 1;
        page->setSheetCount(quint16(qMax(0, count)));
    }
    int total = 0;
    for (RptPageObject *p : std::as_const(m_pageList))
        if (p->isVisible())
            total += p->sheetCount();
    // Set before the script runs, so that the script can read it, and worked out again afterwards
    // because the script may hide pages.
    m_totalSheets = total;
    m_curOrientation = 0;
    if (painting)
        m_painter->resetTransform();

    // The script stands between the passes: the sheet counts and collected values are known, and
    // nothing is drawn yet, so its changes to pages and fields still take effect.
    runReportScript();
    // A page the script hid is not counted.
    total = 0;
    for (RptPageObject *p : std::as_const(m_pageList))
        if (p->isVisible())
            total += p->sheetCount();
    m_totalSheets = total;

    // Drawing pass.
    m_curSheet = 1;
    bool first = true;
    for (int i = 0; i < m_pageList.size(); ++i) {
        if (!m_pageList.at(i)->isVisible())
            continue;
        // The record lists of the layout pass are emptied, but the collected values stay, since
        // the drawing pass needs the totals made from them.
        for (auto &l : m_groupRecords)
            l.clear();
        m_recNo = 0;
        // announceDataSets sets this in the layout pass; here it has to be set by hand, because
        // the band methods find their page by it.
        m_reportPage = i;
        processReportPage(i, true, first);
        first = false;
    }
    if (painting)
        m_painter->end();
    // The printer belongs to the caller and may be gone after the return, as the local one in
    // printToHtml is.
    m_target = nullptr;
}

void RptEngine::buildCrossTabs(RptPageObject *page)
{
    for (RptFieldObject *f : page->crossTabFields()) {
        // Listeners are given the field before its cells are built. The signal is sent on each
        // call, while the cells are built only if they are not there yet.
        emit setField(*f);
        if (!f->crossTab->isBuilt())
            f->crossTab->buildCells();
    }
}

// Makes the page current: one data set entry is made for each master data band, then the sources
// declared for the page are opened and fill in their counts. A band number that is not used leaves
// no entry.
void RptEngine::announceDataSets(int index)
{
    RptPageObject *page = m_pageList.at(index);
    const int maxNo = page->maxBandNo(Rpt::MasterData);
    for (int n = 1; n <= maxNo; ++n) {
        RptBandObject *band = page->getBand(Rpt::MasterData, n);
        if (!band)
            continue;
        DataSetInfo info{band->dataSourceName, index, n, 0};
        emit setDSInfo(info);
        // Added after the signal returns, and before openDataSources, which looks for these
        // entries to write the record counts into.
        m_dataSets.append(info);
    }
    m_reportPage = index;
    openDataSources(index);
    for (auto &l : m_groupRecords)
        l.clear();
    m_recNo = 0;
}

// The slot at index has to be empty, since the pointer in it is overwritten without a delete. On
// failure the slot stays null and m_streamFailed is set.
bool RptEngine::takeStreamedPage(int index)
{
    // Kept in a member because openDataSources reads the data source elements from it rather than
    // from m_doc.
    m_streamElement = m_source->page(index);
    if (m_streamElement.isNull()) {
        m_lastError = QStringLiteral("page %1 of the document is missing").arg(index + 1);
        m_streamFailed = true;
        return false;
    }
    auto *page = new RptPageObject(this);
    page->loadXML(this, m_streamElement);
    m_pageList[index] = page;
    return true;
}

// Frees the page but keeps its slot, so the indexes of the other pages do not move. The data sets
// and collected values go too, which is why a page taken a second time has to be laid out again
// before its totals can be drawn.
void RptEngine::dropStreamedPage(int index)
{
    RptPageObject *page = m_pageList.at(index);
    if (page) {
        releaseDataSources(page);
        delete page;
    }
    m_pageList[index] = nullptr;
    m_streamElement = QDomElement();
    m_dataSets.clear();
    clearShared();
}

bool RptEngine::usesCollectedValues(RptPageObject *page) const
{
    // What a script reads cannot be told from its text here, so the answer with a script is yes.
    if (!QStringView(m_script).trimmed().isEmpty())
        return true;
    static const QLatin1String uses[] = {QLatin1String("SUM("), QLatin1String("AVG("), QLatin1String("COUNT("),
                                         QLatin1String("MIN("), QLatin1String("MAX("), QLatin1String("LineCount")};
    // A plain text search that may say yes too often: "CHECKSUM(" also contains "SUM(". That costs
    // one more layout pass, while a missed use would draw a total without its values.
    for (const RptFieldObject *f : page->allFields())
        for (const QString *text : {&f->value, &f->printing, &f->highlighting})
            for (const QLatin1String &u : uses)
                if (text->contains(u, Qt::CaseInsensitive))
                    return true;
    return false;
}

// A PDF (which can be written again from its start) without a script or field hook that could
// ask for the sheet total may be drawn in one pass.
bool RptEngine::drawsInOnePass(QPrinter *printer) const
{
    // The HTML export also passes, because its layout printer is set to the PDF format; that is
    // why printStreamed can cut m_html back.
    return printer->outputFormat() == QPrinter::PdfFormat && QStringView(m_script).trimmed().isEmpty() &&
           !isSignalConnected(QMetaMethod::fromSignal(&RptEngine::setField));
}

// The page shows the total of sheets (or has cross tables, which page by it).
bool RptEngine::needsSheetTotal(RptPageObject *page)
{
    if (!page->crossTabFields().isEmpty())
        return true;
    static const QLatin1String total("TotalPages");
    for (const RptFieldObject *f : page->allFields()) {
        if (f->printing.contains(total))
            return true;
        // A printing text of one character is a flag and a longer one a condition: "0" or an empty
        // text means the field is not printed, "1" means it is. The total in a field that is not
        // printed does not force a second pass.
        const bool printable = f->printing.size() >= 2 || f->printing.toInt() != 0;
        if (printable && (f->value.contains(total) || f->highlighting.contains(total)))
            return true;
    }
    return false;
}

// Each page taken, laid out and drawn once; page 0 is taken already. Returns 1 when done, 0 when
// the source failed, -1 when page 0 needs the sheet total (nothing drawn, page 0 still held) and
// -2 when a later one does.
int RptEngine::drawStreamedOnce(int count)
{
    // Registered before the first page, so that field expressions can name the engine while they
    // are evaluated.
    m_scriptEngine->registerObject(this, QStringLiteral("RptEngine"));
    m_curSheet = 1;
    m_totalSheets = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !takeStreamedPage(i))
            return 0;
        RptPageObject *page = m_pageList.at(i);
        // Asked before the page's records are read or drawn, so a page that is turned down has
        // left no part of itself in the output.
        if (needsSheetTotal(page)) {
            // Page 0 is not dropped, because the two-pass loop in printStreamed starts with the
            // page already in the list.
            if (i == 0)
                return -1;
            dropStreamedPage(i);
            return -2;
        }
        if (i == 0)
            emit passStarted(1, 1);
        announceDataSets(i);
        // A layout run gathers the values, then the sheet number is put back. A page that starts
        // after sheet 4 and is laid out up to sheet 6 must be drawn from 4 again.
        if (usesCollectedValues(page)) {
            const int sheet = m_curSheet;
            processReportPage(i, false, i == 0);
            m_curSheet = sheet;
        }
        // The field objects live as long as their page, so those of each new page have to be
        // registered again.
        for (RptFieldObject *f : page->allFields())
            m_scriptEngine->registerObject(f);
        for (auto &l : m_groupRecords)
            l.clear();
        m_recNo = 0;
        m_reportPage = i;
        processReportPage(i, true, i == 0);
        dropStreamedPage(i);
    }
    // The total is known only now, which is why pages that show it were turned away above.
    m_totalSheets = m_curSheet;
    return 1;
}

// Two passes over the source: the first counts each page's sheets (for the total), the second
// lays each page out again for its own values and draws it; where nothing needs the total, one
// pass. Only one page is held at a time.
void RptEngine::printStreamed(QPrinter *printer)
{
    m_streamFailed = false;
    // Refused: a report script runs before any page is held here, so it could neither reach the
    // pages and their fields nor hide a page, and the document would come out as if it had none.
    if (!QStringView(m_script).trimmed().isEmpty()) {
        m_lastError = QStringLiteral("a report script cannot run over a page source");
        m_streamFailed = true;
        return;
    }
    const int count = m_source->pageCount();
    if (!printer || count <= 0) {
        m_streamFailed = true;
        return;
    }
    m_target = printer;
    m_labelHeights.clear();
    m_labels.clear();
    clearShared();
    m_dataSets.clear();
    deletePages();
    // One empty slot for each page, so that m_pageList.at(i) is valid for a page not taken yet.
    m_pageList = PageList(count, nullptr);
    if (!m_painter)
        m_painter = new QPainter();
    // The common way out once the list is filled: it frees a page still held, ends the painter if
    // it was started here and forgets the printer.
    const auto finish = [this, count](bool painting) {
        for (int i = 0; i < count; ++i)
            if (m_pageList.at(i))
                dropStreamedPage(i);
        m_pageList.clear();
        if (painting)
            m_painter->end();
        m_target = nullptr;
    };
    if (!takeStreamedPage(0))
        return finish(false);
    applyPageSettings(0);
    bool painting = false;
    if (m_outputMode != OutputHtml) {
        painting = m_painter->isActive() || m_painter->begin(printer);
        if (!painting) {
            m_lastError = QStringLiteral("cannot write the output");
            return finish(false);
        }
        if (m_lastError.startsWith(QLatin1String("cannot write")))
            m_lastError.clear();
    }
    m_fromPage = printer->fromPage();
    m_toPage = printer->toPage();

    if (drawsInOnePass(printer)) {
        const qsizetype htmlStart = m_html.size();
        const int done = drawStreamedOnce(count);
        // 1 and 0 both end the job. After 0, m_streamFailed is set and printToPdf removes the
        // unfinished file.
        if (done >= 0)
            return finish(painting);
        // With -1 nothing was drawn, so painter, output and page 0 can be used as they are. With
        // -2 pages are already written: the HTML text is cut back, the painter is ended and
        // started again, and page 0 is taken anew.
        if (done == -2) {
            // A later page needs the total: the file is written again from its start.
            m_html.truncate(htmlStart);
            clearShared();
            m_dataSets.clear();
            if (painting)
                m_painter->end();
            painting = false;
            if (!takeStreamedPage(0))
                return finish(false);
            // The painter is not active here, so the paper size can be set again before begin().
            applyPageSettings(0);
            if (m_outputMode != OutputHtml) {
                painting = m_painter->begin(printer);
                if (!painting) {
                    m_lastError = QStringLiteral("cannot write the output");
                    return finish(false);
                }
            }
        }
    }

    // A listener may have heard passStarted(1, 1) before this, when the single pass was given up
    // on a later page.
    emit passStarted(1, 2);
    m_curSheet = 1;
    int total = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !takeStreamedPage(i))
            return finish(painting);
        const int firstSheet = m_curSheet - (i == 0 ? 1 : 0);
        announceDataSets(i);
        processReportPage(i, false, i == 0);
        m_totalSheets = m_curSheet;
        RptPageObject *page = m_pageList.at(i);
        buildCrossTabs(page);
        int sheets = m_curSheet - firstSheet;
        const int c = page->crossTabSheetCount();
        if (c >= 2)
            sheets += c - 1;
        // Only the sum is kept: the page objects, and any count stored in them, are gone before
        // the second pass.
        total += qMax(0, sheets);
        dropStreamedPage(i);
    }
    m_totalSheets = total;
    m_curOrientation = 0;
    if (painting)
        m_painter->resetTransform();
    m_scriptEngine->registerObject(this, QStringLiteral("RptEngine"));

    emit passStarted(2, 2);
    m_curSheet = 1;
    for (int i = 0; i < count; ++i) {
        // Page 0 is taken here as well, since the first pass has dropped it.
        if (!takeStreamedPage(i))
            return finish(painting);
        announceDataSets(i);
        RptPageObject *page = m_pageList.at(i);
        if (usesCollectedValues(page)) {
            // The page's totals and line counts need its values before it is drawn.
            const int sheet = m_curSheet;
            processReportPage(i, false, i == 0);
            m_curSheet = sheet;
        }
        // The page object is new, so its cross tables have no cells yet, although the first pass
        // built them once.
        buildCrossTabs(page);
        for (RptFieldObject *f : page->allFields())
            m_scriptEngine->registerObject(f);
        for (auto &l : m_groupRecords)
            l.clear();
        m_recNo = 0;
        m_reportPage = i;
        processReportPage(i, true, i == 0);
        dropStreamedPage(i);
    }
    finish(painting);
}

// Copies the page's measures into the engine, sets up the paper while that is still possible, and
// works out the scale from template units to device pixels. It is run again for each page, as
// pages may differ in size and orientation.
void RptEngine::applyPageSettings(int pageIndex)
{
    RptPageObject *page = m_pageList.at(pageIndex);
    m_pageHeight = page->pageHeight;
    m_pageWidth = page->pageWidth;
    m_marginsLeft = page->marginsLeft;
    m_marginsRight = page->marginsRight;
    m_marginsTop = page->marginsTop;
    m_marginsBottom = page->marginsBottom;
    // Points into the page object, so it is valid only until that page is deleted. The next page's
    // settings replace it.
    m_watermark = (page->watermark && !page->watermarkPixmap.isNull()) ? &page->watermarkPixmap : nullptr;
    m_watermarkOpacity = page->watermarkOpacity;
    const bool landscape = page->orientation == 1;
    // Template measures are quarters of a millimetre: 840 by 1188 is a sheet of 210 by 297 mm. A
    // landscape page lists 1188 by 840 and is swapped back, since QPageLayout wants the upright
    // size together with the orientation.
    if (m_target && !(m_painter && m_painter->isActive())) {
        // Landscape pages come out as landscape sheets; the template lists them with width and
        // height already exchanged.
        const double w = (landscape ? page->pageHeight : page->pageWidth) / 4;
        const double h = (landscape ? page->pageWidth : page->pageHeight) / 4;
        if (w > 0 && h > 0) {
            const QPageSize size(QSizeF(w, h), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
            const QMarginsF margins(page->marginsLeft / 4 + 0.01, page->marginsTop / 4 + 0.01,
                                    page->marginsRight / 4 + 0.01, page->marginsBottom / 4 + 0.01);
            QPageLayout layout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                               QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
            layout.setMode(QPageLayout::StandardMode);
            layout.setMargins(margins);
            m_target->setPageLayout(layout);
        }
    }
    m_curOrientation = landscape ? 1 : 0;
    const int usableH = m_pageHeight - m_marginsTop - m_marginsBottom;
    const int usableW = m_pageWidth - m_marginsLeft - m_marginsRight;
    if (m_target) {
        // The paper cannot change once printing has begun: a page of the other orientation is
        // drawn turned by a quarter on the sheet.
        const bool paperLandscape = m_target->pageLayout().orientation() == QPageLayout::Landscape;
        const bool turned = landscape != paperLandscape;
        const QRectF pr = m_target->pageRect(QPrinter::DevicePixel);
        // On a turned page the width runs along the height of the sheet, so the two are exchanged
        // before the scale is worked out. With 1000 usable units on 4000 pixels the scale is 4; a
        // page without usable size gets 1.
        const qreal printW = turned ? pr.height() : pr.width();
        const qreal printH = turned ? pr.width() : pr.height();
        m_vScale = usableH > 0 ? printH / usableH : 1.0;
        m_hScale = usableW > 0 ? printW / usableW : 1.0;
        if (painterActive()) {
            m_painter->resetTransform();
            // After a turn by 90 degrees the page would lie to the left of the sheet. The shift
            // puts its origin at the top right corner, with lines running down the sheet.
            if (turned && landscape) {
                m_painter->rotate(90);
                m_painter->translate(0, -m_painter->viewport().width());
            } else if (turned) {
                // The opposite turn: the origin comes to the bottom left corner, and lines run up
                // the sheet.
                m_painter->rotate(-90);
                m_painter->translate(-m_painter->viewport().height(), 0);
            }
        }
    }
}

// The border belongs to the paper and not to the printable area, so it is placed in device pixels
// and without the page's transform. save() and restore() keep that from reaching the bands.
void RptEngine::drawPageBorder()
{
    if (!painterActive() || !m_target || m_reportPage >= m_pageList.size())
        return;
    RptPageObject *page = m_pageList.at(m_reportPage);
    if (!page->border || !sheetInRange(m_curSheet))
        return;
    const QRectF paper = m_target->paperRect(QPrinter::DevicePixel);
    const QRectF pageRect = m_target->pageRect(QPrinter::DevicePixel);
    QPen pen(page->borderColor.isValid() ? page->borderColor : QColor(Qt::black));
    pen.setWidth(page->borderWidth * 5);
    pen.setStyle(Rpt::lineStyle(page->borderStyle));
    m_painter->save();
    m_painter->resetTransform(); // around the paper, also under a turned page
    m_painter->setPen(pen);
    m_painter->setBrush(Qt::NoBrush);
    // The painter's origin is the corner of the printable area. With margins of 200 pixels this
    // moves it by -200 both ways, to the corner of the paper.
    m_painter->translate(-pageRect.topLeft());
    m_painter->drawRect(QRectF(QPointF(92, 92), QPointF(paper.width() - 100, paper.height() - 100)));
    m_painter->restore();
}

void RptEngine::drawWatermark()
{
    if (!painterActive())
        return;
    m_painter->setBackgroundMode(Qt::TransparentMode);
    if (m_watermark) {
        m_painter->setOpacity(m_watermarkOpacity);
        const int w = int(m_hScale * m_pageWidth - m_hScale * m_marginsLeft * 2);
        const int h = int(m_vScale * m_pageHeight - m_vScale * m_marginsTop * 2);
        m_painter->drawPixmap(QRect(0, 0, w, h), *m_watermark);
        // Put back to full, or the bands drawn after it would be as faint as the watermark.
        m_painter->setOpacity(1.0);
    }
}

// Opens the sources declared for one page and writes their record counts into m_dataSets. A
// streamed page has its element in m_streamElement; otherwise the page's index picks the Report
// element.
void RptEngine::openDataSources(int pageIndex)
{
    RptPageObject *page = m_pageList.at(pageIndex);
    QDomElement report = m_streamElement;
    if (!m_source) {
        const QDomNodeList reports = m_doc.elementsByTagName(QStringLiteral("Report"));
        if (pageIndex >= reports.size())
            return;
        report = reports.at(pageIndex).toElement();
    }
    for (QDomElement ds = report.firstChildElement(QStringLiteral("DataSource")); !ds.isNull();
         ds = ds.nextSiblingElement(QStringLiteral("DataSource"))) {
        const QString type = ds.attribute(QStringLiteral("type"));
        if (type == QLatin1String("SQL")) {
            auto *sql = new RptSql(m_sqlConnectionName, this);
            // Entered before it is loaded, so releaseDataSources finds the source even if its
            // query does not open. In that case no count is written.
            m_pageSources.insert(page, sql);
            sql->loadXML(ds);
            // With several SQL sources on a page this keeps the last one; the earlier ones live on
            // in m_pageSources.
            page->dataSourceSql = sql;
            if (sql->openQuery()) {
                const int count = sql->getRecordCount();
                bool set = false;
                // The count goes to the entries with the source's name. If there are none it goes
                // to the page's data set number 1, and failing that to a new entry.
                for (DataSetInfo &d : m_dataSets)
                    if (d.reportPage == pageIndex && d.dataSetName == sql->getName()) {
                        d.recordCount = count;
                        set = true;
                    }
                if (!set)
                    for (DataSetInfo &d : m_dataSets)
                        if (d.reportPage == pageIndex && d.dataSetNo == 1) {
                            d.recordCount = count;
                            set = true;
                        }
                if (!set)
                    m_dataSets.append(DataSetInfo{sql->getName(), pageIndex, 1, count});
            }
        } else if (type == QLatin1String("INLINE")) {
            RptDsAbstract *src = nullptr;
            if (ds.attribute(QStringLiteral("plugin")).isEmpty())
                src = new RptDsInline(this);
            else
                src = new RptDsPlugin(m_pluginDirectory, this);
            m_pageSources.insert(page, src);
            src->loadXML(ds);
            page->dataSourceInline = src;
            const int count = src->getRecordCount();
            bool set = false;
            for (DataSetInfo &d : m_dataSets)
                if (d.reportPage == pageIndex && d.dataSetName == src->getName()) {
                    d.recordCount = count;
                    set = true;
                }
            // No fallback to number 1 here: a source whose name matches no band gets an entry of
            // its own at the end of the list. recordCount searches from the end, so a band without
            // a source name finds this entry first.
            if (!set)
                m_dataSets.append(DataSetInfo{src->getName(), pageIndex, 1, count});
        }
    }
}

// An upper end of 0 means no limit. The range 2 to 3 takes sheets 2 and 3, and 0 to 0 takes all of
// them.
bool RptEngine::sheetInRange(int sheet) const
{
    return sheet >= m_fromPage && (m_toPage == 0 || sheet <= m_toPage);
}

int RptEngine::printableHeight() const
{
    return m_pageHeight - m_marginsTop - m_marginsBottom;
}

void RptEngine::processReportPage(int pageIndex, bool draw, bool first)
{
    // The band methods called below find their page by m_reportPage, so the caller must have set
    // it to the same index.
    RptPageObject *page = m_pageList.at(pageIndex);
    if (painterActive()) {
        // Saved before applyPageSettings may turn the page, and restored at the end, so the turn
        // of one page does not reach the next.
        m_painter->resetTransform();
        m_painter->save();
    }
    m_curOrientation = 0;
    page->resetCrossTabs();
    applyPageSettings(pageIndex);
    m_y = 0;
    // The first page uses the sheet that begin() opened; the others ask newSheet for one, which
    // also draws the header, title and footer.
    if (first) {
        // Every sheet of a bordered page has its border, drawn when the sheet is (here for the
        // first one, by newSheet for the others).
        if (draw && sheetInRange(m_curSheet)) {
            drawPageBorder();
            drawWatermark();
        }
        doPageHeader(draw);
        if (m_curSheet == 1)
            doReportTitle(draw);
        doPageFooter(draw);
    } else {
        newSheet(true, draw);
    }
    doDataBands(draw);
    doReportSummary(draw);
    if (painterActive())
        m_painter->restore();
}

// Moves to the next sheet and draws the bands that stand on it before any records. In the layout
// pass only the counting and measuring happen.
void RptEngine::newSheet(bool withTitle, bool draw)
{
    const int next = m_curSheet + 1;
    if (draw) {
        // A sheet is ejected only between two sheets that are both printed. For the range 2 to 3,
        // going from 1 to 2 ejects nothing, as sheet 2 goes on the paper begin() opened; from 2 to
        // 3 does, and from 3 to 4 does not.
        if (sheetInRange(m_curSheet) && sheetInRange(next) && painterActive()) {
            m_target->newPage();
            drawWatermark();
        }
        m_curSheet = next;
        if (sheetInRange(m_curSheet))
            drawPageBorder();
        emit newPage(next);
    } else {
        m_curSheet = next;
    }
    // HTML is one long page, so the position keeps growing there instead of starting again at the
    // top.
    if (m_outputMode != OutputHtml)
        m_y = 0;
    doPageHeader(draw);
    if (withTitle)
        doReportTitle(draw);
    doPageFooter(draw);
}

// Measures and then draws a band at top, without moving m_y: that is left to the caller. Pass
// measured as true only when the fields have just been measured, as doRecords does, or the height
// would be that of an earlier record.
void RptEngine::drawBand(RptBandObject *band, int top, bool draw, bool measured)
{
    if (!measured) {
        // Set back first, because measuring the fields can leave the band higher than the template
        // has it.
        band->height = band->baseHeight;
        for (RptFieldObject *f : std::as_const(band->fieldList))
            if (f->fieldType != Rpt::Line)
                drawField(f, top, false);
    }
    // The layout pass and sheets outside the range stop here, after measuring, so the sheets are
    // counted alike whether they are printed or not.
    if (!draw || !sheetInRange(m_curSheet))
        return;
    for (RptFieldObject *f : std::as_const(band->fieldList)) {
        if (f->fieldType == Rpt::Line)
            drawLineField(f, top);
        else
            drawField(f, top, true);
    }
}

void RptEngine::doPageHeader(bool draw)
{
    // HTML has no sheets, so the header and footer of the page are left out there.
    if (m_outputMode == OutputHtml)
        return;
    if (RptBandObject *b = m_pageList.at(m_reportPage)->getBand(Rpt::PageHeader, 1)) {
        drawBand(b, m_y, draw);
        m_y += b->baseHeight;
    }
}

void RptEngine::doReportTitle(bool draw)
{
    if (RptBandObject *b = m_pageList.at(m_reportPage)->getBand(Rpt::ReportTitle, 1)) {
        drawBand(b, m_y, draw);
        m_y += b->baseHeight;
    }
}

void RptEngine::doPageFooter(bool draw)
{
    if (m_outputMode == OutputHtml)
        return;
    if (RptBandObject *b = m_pageList.at(m_reportPage)->getBand(Rpt::PageFooter, 1))
        drawBand(b, printableHeight() - b->baseHeight, draw);
}

void RptEngine::doMasterHeader(int n, bool draw)
{
    if (RptBandObject *b = m_pageList.at(m_reportPage)->getBand(Rpt::MasterHeader, n)) {
        drawBand(b, m_y, draw);
        m_y += b->baseHeight;
    }
}

void RptEngine::doMasterFooter(int n, bool draw)
{
    if (RptBandObject *b = m_pageList.at(m_reportPage)->getBand(Rpt::MasterFooter, n)) {
        // A footer that would pass the bottom goes to a new sheet as a whole. One that ends
        // exactly at the bottom still fits.
        if (m_y > printableHeight() - b->baseHeight)
            newSheet(false, draw);
        drawBand(b, m_y, draw);
        m_y += b->baseHeight;
    }
}

void RptEngine::doReportSummary(bool draw)
{
    if (RptBandObject *b = m_pageList.at(m_reportPage)->getBand(Rpt::ReportSummary, 1)) {
        if (m_y + b->baseHeight > printableHeight())
            newSheet(false, draw);
        drawBand(b, m_y, draw);
        m_y += b->baseHeight;
    }
}

// A band with a source name is matched by that name, one without by its number. Newer entries win,
// and an unknown data set gives 0, so that doRecords prints nothing.
int RptEngine::recordCount(int n) const
{
    RptPageObject *page = m_pageList.at(m_reportPage);
    RptBandObject *band = page->getBand(Rpt::MasterData, n);
    const QString name = band ? band->dataSourceName : QString();
    for (int i = m_dataSets.size() - 1; i >= 0; --i) {
        const DataSetInfo &d = m_dataSets.at(i);
        if (d.reportPage != m_reportPage)
            continue;
        if (!name.isEmpty() ? d.dataSetName == name : d.dataSetNo == n)
            return d.recordCount;
    }
    return 0;
}

// The height to keep free at the bottom of the sheet, so that rows do not run into the footers. A
// page footer of 80 and a master footer of 30 give 110.
int RptEngine::reserveFor(int n) const
{
    RptPageObject *page = m_pageList.at(m_reportPage);
    int f = 0;
    if (RptBandObject *pf = page->getBand(Rpt::PageFooter, n))
        f += pf->baseHeight;
    if (RptBandObject *mf = page->getBand(Rpt::MasterFooter, n))
        f += mf->baseHeight;
    return f;
}

void RptEngine::doDataBands(bool draw)
{
    RptPageObject *page = m_pageList.at(m_reportPage);
    for (int n = 1; n <= 5; ++n) {
        // Both start again for each of the five band numbers, so line numbers do not run on from
        // one data set to the next.
        m_recNo = 0;
        m_lineNo = 0;
        RptBandObject *data = page->getBand(Rpt::MasterData, n);
        // A missing band also goes this way: its header and footer are still printed, and
        // doRecords returns at once.
        if (!data || data->groupingField.isEmpty()) {
            doMasterHeader(n, draw);
            doRecords(n, draw, nullptr);
            doMasterFooter(n, draw);
        } else {
            doGrouping(n, draw);
        }
    }
}

// Prints the records in ascending order, or just those listed in only; a null pointer means no
// limit.
void RptEngine::doRecords(int n, bool draw, const QList<int> *only)
{
    RptBandObject *band = m_pageList.at(m_reportPage)->getBand(Rpt::MasterData, n);
    if (!band)
        return;
    const int count = recordCount(n);
    if (count <= 0)
        return;
    const int reserve = reserveFor(n);
    for (int k = 0; k < count; ++k) {
        if (only && !only->contains(k))
            continue;
        m_recNo = k;
        // Counts the lines printed, while m_recNo is the record's place in the data set. With a
        // list of records the two differ.
        ++m_lineNo;
        // The row before may have grown the band, so each record is measured from the template's
        // height.
        band->height = band->baseHeight;
        for (RptFieldObject *f : std::as_const(band->fieldList))
            if (f->fieldType != Rpt::Line)
                drawField(f, m_y, false);
        const int r = band->height;
        // The row is measured before it is placed, so it is moved whole. With 1000 units
        // printable, 110 reserved and m_y at 870, a row of 30 would end at 900, past 890, and goes
        // to a new sheet below a repeated master header.
        if (m_y + r > printableHeight() - reserve && m_outputMode != OutputHtml) {
            newSheet(false, draw);
            doMasterHeader(n, draw);
        }
        // Rows that are not drawn still have their values collected, so totals also count the
        // records on sheets outside the range.
        if (draw && sheetInRange(m_curSheet))
            drawBand(band, m_y, true, true);
        else
            collectAggregateValues(band);
        m_y += r;
    }
}

namespace {
// One record with its grouping values, outermost level first. Levels not in use keep an invalid
// QVariant.
struct GroupRecord
{
    int recNo = 0;
    QVariant keys[3];
};

// False also for values that cannot be compared, so the sort treats such values as equal.
bool variantLess(const QVariant &a, const QVariant &b)
{
    return QVariant::compare(a, b) == QPartialOrdering::Less;
}

// Two empty keys (a level not in use) are the same key; QVariant::compare calls them unordered.
bool keyChanged(const QVariant &a, const QVariant &b)
{
    if (!a.isValid() && !b.isValid())
        return false;
    // Values that cannot be compared count as a change and so start a new group, for instance when
    // only one of the two is empty.
    return QVariant::compare(a, b) != QPartialOrdering::Equivalent;
}
} // namespace

// Sorts the records by up to three grouping expressions and prints them in blocks of equal keys,
// with a header at each change of the first level and a footer for each level that ends.
void RptEngine::doGrouping(int n, bool draw)
{
    RptPageObject *page = m_pageList.at(m_reportPage);
    RptBandObject *data = page->getBand(Rpt::MasterData, n);
    QStringList exprs = data->groupingField.split(QLatin1Char(','));
    // There are three keys, three footers and three record lists, so further expressions are
    // dropped.
    while (exprs.size() > 3)
        exprs.removeLast();

    collectAggregateValues(data);
    const int count = recordCount(n);
    if (count > 0) {
        for (int k = 0; k < count; ++k) {
            m_recNo = k;
            // Evaluated here for their collected values, not for the text: the table below is
            // filled from m_aggregates. If nothing was collected, the method ends without printing
            // its headers or footers.
            for (const QString &e : std::as_const(exprs))
                fieldText(data, e, false, true, QString());
        }
    }
    if (m_aggregates.isEmpty())
        return;

    QList<GroupRecord> table;
    QHash<int, int> index;
    for (int level = 0; level < exprs.size(); ++level) {
        QString name = exprs.at(level);
        // The values are stored under the bare name, so "[dept]" has to become "dept" before the
        // comparison.
        name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        for (const AggregateValue &av : std::as_const(m_aggregates)) {
            if (av.reportPage != m_reportPage || av.name != name)
                continue;
            // Level 0 usually adds the row and later levels fill in their key; the index leads
            // from the record number to its row, so a record has one row however many levels there
            // are.
            auto it = index.find(av.recordNo);
            if (it == index.end()) {
                GroupRecord g;
                g.recNo = av.recordNo;
                g.keys[level] = av.value;
                index.insert(av.recordNo, table.size());
                table.append(g);
            } else {
                table[it.value()].keys[level] = av.value;
            }
        }
    }
    // Stable, so that records with equal keys stay in the order in which they were collected.
    std::stable_sort(table.begin(), table.end(), [](const GroupRecord &a, const GroupRecord &b) {
        for (int i = 0; i < 3; ++i) {
            if (variantLess(a.keys[i], b.keys[i]))
                return true;
            if (variantLess(b.keys[i], a.keys[i]))
                return false;
        }
        return false;
    });

    RptBandObject *header = page->getBand(Rpt::DataGroupHeader, n);
    RptBandObject *footers[3] = {page->getBand(Rpt::DataGroupFooter, n, 0), page->getBand(Rpt::DataGroupFooter, n, 1),
                                 page->getBand(Rpt::DataGroupFooter, n, 2)};
    RptBandObject *mh = page->getBand(Rpt::MasterHeader, n);
    RptBandObject *mf = page->getBand(Rpt::MasterFooter, n);
    const int space = printableHeight();

    if (mh && !mh->showInGroup)
        doMasterHeader(n, draw);
    bool newHeader = true;
    bool firstBlock = true;
    QList<int> block;
    // With the keys (A,1), (A,1), (A,2), (B,1) the blocks are records 1 and 2, record 3, and
    // record 4. The header comes before the first and third block, the second level's footer after
    // each block, and the first level's footer after the second and third.
    for (int j = 0; j < table.size(); ++j) {
        const GroupRecord &rec = table.at(j);
        const bool last = j + 1 == table.size();
        bool c[3];
        for (int l = 0; l < 3; ++l)
            c[l] = last || keyChanged(rec.keys[l], table.at(j + 1).keys[l]);
        // The record is entered at all three levels before any footer is drawn. A level's list is
        // emptied only after its footer, so a footer finds the records of its whole group.
        for (auto &l : m_groupRecords)
            l.append(rec.recNo);
        block.append(rec.recNo);
        if (!(c[0] || c[1] || c[2]))
            continue;
        const int f = reserveFor(n);
        if (newHeader) {
            // Not before the first group, which would otherwise leave the sheet already begun
            // without data.
            if (data->startNewPage && !firstBlock)
                newSheet(false, draw);
            m_recNo = rec.recNo;
            if (header) {
                if (m_y + header->baseHeight > space - f)
                    newSheet(false, draw);
                drawBand(header, m_y, draw);
                m_y += header->baseHeight;
            }
        } else {
            m_recNo = rec.recNo;
        }
        firstBlock = false;
        if (mh && mh->showInGroup)
            doMasterHeader(n, draw);
        std::sort(block.begin(), block.end());
        doRecords(n, draw, &block);
        if (mf && mf->showInGroup)
            doMasterFooter(n, draw);
        // doRecords has moved the record number, so it is set back to the block's last record for
        // the footers to show values of their own group.
        m_recNo = rec.recNo;
        // From the innermost level outwards, so that a subtotal stands above the total it belongs
        // to.
        for (int l = 2; l >= 0; --l) {
            if (!c[l] || !footers[l])
                continue;
            if (m_y + footers[l]->baseHeight > space - f)
                newSheet(false, draw);
            drawBand(footers[l], m_y, draw);
            m_y += footers[l]->baseHeight;
        }
        if (c[2])
            m_groupRecords[2].clear();
        if (c[1])
            m_groupRecords[1].clear();
        newHeader = false;
        if (c[0]) {
            m_groupRecords[0].clear();
            newHeader = true;
            // Line numbers start again only when the first level changes; blocks within the same
            // group go on counting.
            if (data->startNewNumeration)
                m_lineNo = 0;
        }
        block.clear();
    }
    if (mf && !mf->showInGroup)
        doMasterFooter(n, draw);
}

void RptEngine::runReportScript()
{
    // The script reaches the pages through RptEngine.pageList, an array of page objects.
    qRegisterMetaType<PageList>("PageList");
    // Registered again on each run because the pages and fields are new objects. This is done
    // without a script too, since the fields may hold expressions of their own.
    m_scriptEngine->registerObject(this, QStringLiteral("RptEngine"));
    for (RptPageObject *p : std::as_const(m_pageList))
        for (RptFieldObject *f : p->allFields())
            m_scriptEngine->registerObject(f);
    if (m_script.trimmed().isEmpty())
        return;
    m_scriptRan = true;
    // The variables are put into the script's text before it is evaluated, so the script sees
    // their values as they stand after the layout pass.
    const QString text = scriptLiteralSubstitute(expandVariables(m_script, QString()), false);
    m_scriptEngine->evaluateScript(text);
}
