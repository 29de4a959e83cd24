#include "rptbandobject.h"
#include "rptcrosstabobject.h"
#include "rptdatasource.h"
#include "rptengine.h"
#include "rptfieldobject.h"
#include "rptpageobject.h"
#include "rpttesthelpers.h"
#include "rptuiservice.h"
#include "rptxml.h"
#include "sampledata.h"

#include <QAction>
#include <QBuffer>
#include <QChart>
#include <QLegend>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QToolBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QDir>
#include <QTimer>
#include <QtTest>

// Answers the preview's save dialog and records what would be opened.
class FakeUi : public RptUiService
{
public:
    // Path the save dialog gives back. An empty string plays a dialog the user cancelled.
    QString answer;
    // Kept in call order and also when openResult makes the call fail, so an attempt to open can
    // be told from no attempt.
    QList<QUrl> opened;
    // False plays a system on which no program opens the file.
    bool openResult = true;
    // Both kinds of message box go into one list with their kind as prefix, so a single comparison
    // checks kind, text and order.
    QStringList messages;
    // The arguments are ignored, so a test has to set answer before it triggers an export.
    QString getSaveFileName(QWidget *, const QString &, const QString &, const QString &) override { return answer; }
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return openResult;
    }
    void critical(QWidget *, const QString &, const QString &text) override { messages << QStringLiteral("critical: ") + text; }
    void information(QWidget *, const QString &, const QString &text) override { messages << QStringLiteral("information: ") + text; }
};

// Each private slot is a test of its own, and most build the template they need from bandXml() and
// labelXml(). Values answered by handlers usually contain the record number, which counts from 0,
// so the printed text shows which record landed where.
class TestRptEngine : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs initTestCase() first and cleanupTestCase() last, with the other slots in the
    // order declared here. A slot whose name ends in _data is no test; it supplies the rows for
    // the slot of the same name without the ending.
    void initTestCase();
    void cleanupTestCase();
    void badTemplates_data();
    void badTemplates();
    void callingInterface();
    void loadingReplacesAndRenderingRepeats();
    void failedWritesAreReported();
    void htmlAfterPdfKeepsThePdf();
    void printsAreTheOwnersAlone();
    void labelWithoutBackgroundIsNotFilled();
    void htmlColoursAsPrinted();
    void reportScriptHooks();
    void dataSources();
    void templateBuilder();
    void crossTabCells();
    void crossTabRendering();
    void previewAndExport();
    void pluginSource();
    void printRange();
    void autoHeightAndRichText();
    void hiddenFieldsAreNotDrawn();
    void charts();
    void borderAndWatermark();
    void borderOnItsPagesSheetsOnly();
    void pageOfOtherOrientation_data();
    void pageOfOtherOrientation();
    void textStaysInsideItsField();
    void streamedPages();
    void pictureStoredOnce();
    void htmlPictures();

private:
    void answerAll(RptEngine &engine, int records);
    // Lives as long as the test object and is deleted with it. Some file names are written several
    // times, so a test that expects a file to be absent has to remove it first or use a name of
    // its own.
    QTemporaryDir m_dir;
    // RptUiService is given the address of this member, so it has to be taken out again before the
    // test object goes.
    FakeUi m_ui;
};

void TestRptEngine::initTestCase()
{
    // When a check in initTestCase() fails, QtTest runs none of the tests. That suits a missing
    // folder, as the output files are written there.
    QVERIFY(m_dir.isValid());
    RptUiService::setInstance(&m_ui);
}

void TestRptEngine::cleanupTestCase()
{
    // Withdraws the pointer while m_ui still exists.
    RptUiService::setInstance(nullptr);
}

// Gives an engine plain answers: each placeholder becomes its own name and the record number, so
// [v] prints as "v-0", "v-1" and so on, and each data set gets the same number of records.
void TestRptEngine::answerAll(RptEngine &engine, int records)
{
    connect(&engine, &RptEngine::setValue, &engine,
            [](int rec, const QString &name, QVariant &value, int) { value = QStringLiteral("%1-%2").arg(name).arg(rec); });
    // The count is captured by value because the handler runs during later prints, when this
    // function has long returned.
    connect(&engine, &RptEngine::setDSInfo, &engine, [records](DataSetInfo &d) { d.recordCount = records; });
}

// Columns: the template text, whether loadReport() accepts it, the number of PDF sheets, and a
// text the PDF must contain. A row with 0 pages expects no PDF at all, so its text stays empty.
void TestRptEngine::badTemplates_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("text");
    const QString head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Reports lib=\"RptEngine\">";
    // At four units per millimetre this is A4, 210 x 297 mm with margins of 10 mm. It leaves 760 x
    // 1108 units to print on.
    const QString page = "<Report pageNo=\"1\" pageWidth=\"840\" pageHeight=\"1188\" marginsLeft=\"40\" marginsRight=\"40\" "
                         "marginsTop=\"40\" marginsBottom=\"40\">";
    // The band is still open when the page is closed, so the XML is not well formed and nothing
    // may be loaded.
    QTest::newRow("malformed") << head + page + "<ReportBand type=\"MasterData\"></Report>" << false << 0 << "";
    QTest::newRow("empty file") << "" << false << 0 << "";
    // Well-formed XML with a script but no page loads successfully and has nothing to print.
    // Loading and printing are therefore judged separately.
    QTest::newRow("no page") << head + "<Script><![CDATA[var a = 1;]]></Script></Reports>" << true << 0 << "";
    // Footer is no band type and masterdata differs from MasterData in case, yet the title band
    // must still print. "never" is the marker badTemplates() looks for to see that the first band
    // was left out.
    QTest::newRow("unknown band type")
        << head + page + bandXml("Footer", 40, labelXml("x", "never", 0)) + bandXml("masterdata", 40, labelXml("y", "nor", 0)) +
               bandXml("ReportTitle", 40, labelXml("t", "title", 0)) + "</Report></Reports>"
        << true << 1 << "title";
    // A field far to the right of the 760 units and above the band must not stop the print or add
    // a sheet; its neighbour in the same band still appears.
    QTest::newRow("field outside page")
        << head + page + bandXml("MasterData", 40, labelXml("x", "[v]", 5000, -300, 100, 20) + labelXml("y", "inside", 0, 0, 100, 20)) +
               "</Report></Reports>"
        << true << 1 << "inside";
    // Each of the three records needs 3000 units where a sheet offers 1108. The row pins that
    // layout comes to an end, with four sheets, instead of looking for a sheet that is high
    // enough.
    QTest::newRow("band higher than the page")
        << head + page + bandXml("MasterData", 3000, labelXml("y", "tall", 0)) + "</Report></Reports>" << true << 4 << "tall";
    // Neither size nor margins are given, so the engine has to manage with its own defaults and
    // still print the text on one sheet.
    QTest::newRow("page without size")
        << head + "<Report pageNo=\"1\">" + bandXml("ReportTitle", 40, labelXml("t", "sizeless", 0, 0, 1000, 200)) + "</Report></Reports>"
        << true << 1 << "sizeless";
    // A comment is a DOM node as well, so reading a band must step over nodes that are not
    // elements and go on to the field behind them.
    QTest::newRow("comment in band")
        << head + page + bandXml("ReportTitle", 40, "<!-- a note -->" + labelXml("t", "after comment", 0)) + "</Report></Reports>"
        << true << 1 << "after comment";
}

// Runs one row: writes the template to disk, loads it from there and checks either the PDF or, for
// a row with 0 pages, that there is none and that the HTML is an empty shell.
void TestRptEngine::badTemplates()
{
    QFETCH(QString, xml);
    QFETCH(bool, loads);
    QFETCH(int, pages);
    QFETCH(QString, text);
    const QString file = m_dir.filePath(QStringLiteral("bad.xml"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(xml.toUtf8());
    // Closing flushes the buffered text, without which loadReport() could find an incomplete file.
    f.close();
    RptEngine engine;
    // The expected warning has to be announced before the call that emits it. QtTest also fails
    // the test when an announced message does not come, so the warning itself is checked too.
    if (!loads)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Report file not found"));
    QCOMPARE(engine.loadReport(file), loads);
    if (!loads) {
        // A parse error must tell the place: the message is expected to name a line.
        QVERIFY(engine.lastError().contains("line"));
        QVERIFY(engine.pageList().isEmpty());
    }
    // Connected for rows that failed to load as well, since the calls below must cope with an
    // engine that holds no page.
    answerAll(engine, 3);
    const QString pdf = m_dir.filePath(QStringLiteral("bad.pdf"));
    // The rows share one file name, so a PDF left by an earlier row would spoil the check that no
    // file exists.
    QFile::remove(pdf);
    // The return value tells whether a PDF was made: an engine with no page to print answers
    // false.
    QCOMPARE(engine.printToPdf(pdf), pages > 0);
    if (pages > 0) {
        QCOMPARE(pdfPageCount(pdf), pages);
        QVERIFY(runTool("pdftotext", {pdf, "-"}).contains(text));
        QVERIFY(!runTool("pdftotext", {pdf, "-"}).contains("never"));
    } else {
        QVERIFY(!QFile::exists(pdf));
        const QString html = m_dir.filePath(QStringLiteral("bad.html"));
        // HTML differs from PDF here: with no page it still succeeds and writes a complete
        // document with an empty body.
        QVERIFY(engine.printToHtml(html));
        QFile h(html);
        QVERIFY(h.open(QIODevice::ReadOnly));
        // The title is the template file's name once it has loaded.
        const QByteArray title = loads ? "bad" : "";
        QCOMPARE(h.readAll(), "<!DOCTYPE html>\n<html><head><meta charset=\"UTF-8\"><title>" + title +
                                  "</title></head><body>\n</body></html>\n");
    }
    // The engine has just loaded or refused a template; in both states a file that does not exist
    // must be refused.
    QVERIFY(!engine.loadReport(m_dir.filePath(QStringLiteral("missing.xml"))));
}

// What callers connect to by position and scripts read: the signals in their order (the one
// added for page sources last), the two slots, and the page list as a property of its own type.
void TestRptEngine::callingInterface()
{
    const QMetaObject &mo = RptEngine::staticMetaObject;
    QList<QByteArray> signalNames, slotNames;
    // Starting at methodOffset() leaves out what QObject declares, so the lists hold RptEngine's
    // own methods in declaration order. A default argument would show up as a further entry of the
    // same name, because moc lists each shorter call separately.
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        if (m.methodType() == QMetaMethod::Signal)
            signalNames << m.name();
        else if (m.methodType() == QMetaMethod::Slot)
            slotNames << m.name();
    }
    QCOMPARE(signalNames, (QList<QByteArray>{"setValue", "setField", "setValueImage", "setValueDiagram", "setChart",
                                             "newPage", "setDSInfo", "previewDestroyed", "passStarted"}));
    QCOMPARE(slotNames, (QList<QByteArray>{"printPreview", "exportTo"}));
    // Counting from the offset again, this allows exactly one property of the engine's own.
    QCOMPARE(mo.propertyCount() - mo.propertyOffset(), 1);
    const QMetaProperty pages = mo.property(mo.indexOfProperty("pageList"));
    QVERIFY(pages.isReadable() && pages.isWritable());
    QCOMPARE(pages.metaType(), QMetaType::fromType<PageList>());

    // Written through the property, the list keeps its pages and drops what is none.
    RptEngine engine;
    QDomDocument doc = templateDoc(bandXml("ReportTitle", 20, labelXml("t", "T", 0)));
    QVERIFY(engine.loadReport(doc));
    QCOMPARE(engine.pageList().size(), 1);
    // This page belongs to the engine and is about to be handed back to it. The setter must
    // therefore not free the old pages before it has seen which of them the new list keeps.
    RptPageObject *page = engine.pageList().first();
    QVERIFY(engine.setProperty("pageList", QVariant::fromValue(PageList{nullptr, page})));
    // Compares pointers, so the same page object must still be there and the null entry gone.
    QCOMPARE(engine.property("pageList").value<PageList>(), PageList{page});
}

// Loads two templates into one engine and renders twice. The second must replace the first
// completely, and a repeated rendering must ask for its data anew and give the same bytes.
void TestRptEngine::loadingReplacesAndRenderingRepeats()
{
    RptEngine engine;
    QDomDocument first = templateDoc(bandXml("MasterData", 20, labelXml("a", "first [v]", 0)) +
                                     bandXml("ReportSummary", 20, labelXml("s", "<COUNT([v])>", 0)));
    QDomDocument second = templateDoc(bandXml("MasterData", 20, labelXml("b", "second [v]", 0)) +
                                      bandXml("ReportSummary", 20, labelXml("s", "<COUNT([v])>", 0)));
    QVERIFY(engine.loadReport(first));
    QVERIFY(engine.loadReport(second));
    int asked = 0;
    QList<DataSetInfo> infos;
    // Answers with the bare record number, so the four records print as "second 0" to "second 3".
    connect(&engine, &RptEngine::setValue, &engine, [&](int rec, const QString &, QVariant &value, int) {
        ++asked;
        value = rec;
    });
    connect(&engine, &RptEngine::setDSInfo, &engine, [&](DataSetInfo &d) {
        // The information is copied before the count is filled in, so the list shows what the
        // engine itself supplied.
        infos << d;
        d.recordCount = 4;
    });
    const QString a = m_dir.filePath("r1.html"), b = m_dir.filePath("r2.html");
    QVERIFY(engine.printToHtml(a));
    // Remembered before the second print, because asked keeps growing. Equal work in both prints
    // makes the total exactly twice this number.
    const int firstAsked = asked;
    // Page objects changed through the property do not survive into the next rendering.
    engine.pageList().first()->bands.first()->fieldList.first()->value = QStringLiteral("changed");
    QVERIFY(engine.printToHtml(b));
    QCOMPARE(asked, 2 * firstAsked);
    // One data band rendered twice asks for its data set information twice, once per rendering.
    QCOMPARE(infos.size(), 2);
    // The two numbers count differently: data sets start at 1, report pages at 0. Handlers that
    // choose by page, as in borderOnItsPagesSheetsOnly(), depend on that.
    QCOMPARE(infos.first().dataSetNo, 1);
    QCOMPARE(infos.first().reportPage, 0);
    QFile fa(a), fb(b);
    QVERIFY(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
    const QByteArray ha = fa.readAll();
    QCOMPARE(ha, fb.readAll());
    QVERIFY(ha.contains("second 3"));
    QVERIFY(!ha.contains("first"));
    // The summary's COUNT over records 0 to 3 is 4. The pattern includes the end of the cell so
    // that a 4 elsewhere in the markup does not count.
    QVERIFY(ha.contains(">4</div>"));

    // A template that cannot be opened leaves nothing of the previous one to print.
    QVERIFY(!engine.loadReport(m_dir.filePath("no-such-template.xml")));
    QVERIFY(engine.pageList().isEmpty());
    const QString c = m_dir.filePath("r3.html");
    engine.printToHtml(c);
    QFile fc(c);
    QVERIFY(fc.open(QIODevice::ReadOnly));
    QVERIFY(!fc.readAll().contains("second"));
}

// A print into a folder that does not exist must return false, log a critical message and leave
// the engine usable.
void TestRptEngine::failedWritesAreReported()
{
    RptEngine engine;
    QDomDocument doc = templateDoc(bandXml("ReportTitle", 20, labelXml("t", "title", 0)));
    QVERIFY(engine.loadReport(doc));
    const QString nowhere = m_dir.filePath(QStringLiteral("no/such/folder/out"));
    // One announcement covers one message, so each of the two prints has its own, with the name of
    // the method that must appear in it.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("printToPdf.*cannot write"));
    QVERIFY(!engine.printToPdf(nowhere + ".pdf", true));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("printToHtml.*cannot write"));
    QVERIFY(!engine.printToHtml(nowhere + ".html", true));
    // The list has not been cleared since the run began, so this also requires that no earlier
    // test opened a file.
    QVERIFY(m_ui.opened.isEmpty());
    // The engine recovers for the next output.
    QVERIFY(engine.printToPdf(m_dir.filePath("after-failure.pdf")));
}

void TestRptEngine::htmlAfterPdfKeepsThePdf()
{
    RptEngine engine;
    QDomDocument doc = templateDoc(bandXml("MasterData", 20, labelXml("a", "row [v]", 0)));
    QVERIFY(engine.loadReport(doc));
    int records = 3;
    connect(&engine, &RptEngine::setValue, &engine, [](int rec, const QString &, QVariant &v, int) { v = rec; });
    // The count is captured by reference, so changing the variable changes the next rendering
    // without connecting a second handler.
    connect(&engine, &RptEngine::setDSInfo, &engine, [&](DataSetInfo &d) { d.recordCount = records; });
    const QString pdf = m_dir.filePath("keep.pdf");
    QVERIFY(engine.printToPdf(pdf));
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    // Far more records than before, so that HTML output which touched the earlier PDF could not
    // leave the same bytes behind.
    records = 200;
    QVERIFY(engine.printToHtml(m_dir.filePath("keep.html")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

// A PDF or HTML print is its owner's alone: a new file, and one written over a file others could read.
void TestRptEngine::printsAreTheOwnersAlone()
{
    RptEngine engine;
    QDomDocument doc = templateDoc(bandXml("ReportTitle", 20, labelXml("t", "title", 0)));
    QVERIFY(engine.loadReport(doc));
    // Everything but the owner's own rights; the comparison below requires that none of these four
    // bits is left.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                            | QFileDevice::WriteOther;
    for (const QString &name : {QStringLiteral("own.pdf"), QStringLiteral("own.html")}) {
        const QString file = m_dir.filePath(name);
        // The order matters: the first round creates the file, and the second opens its
        // permissions to others and prints over it.
        for (bool existing : {false, true}) {
            if (existing)
                QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | others));
            QVERIFY(name.endsWith(QLatin1String(".pdf")) ? engine.printToPdf(file) : engine.printToHtml(file));
            QVERIFY(QFileInfo(file).size() > 0);
            QCOMPARE(QFileInfo(file).permissions() & others, QFileDevice::Permissions());
        }
    }
    // A print that writes nothing leaves no empty file behind.
    RptEngine empty;
    QVERIFY(!empty.printToPdf(m_dir.filePath(QStringLiteral("nothing.pdf"))));
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("nothing.pdf"))));
}

// Prints two frameless labels side by side and looks at the colour in the middle of each. A label
// without a background colour has to leave the paper white instead of being filled with some
// default.
void TestRptEngine::labelWithoutBackgroundIsNotFilled()
{
    // Left: no background colour; right: a red one. Neither has a frame.
    const QString none = "borderTop=\"rgba(255,255,255,0)\" borderBottom=\"rgba(255,255,255,0)\" "
                         "borderLeft=\"rgba(255,255,255,0)\" borderRight=\"rgba(255,255,255,0)\"";
    RptEngine engine;
    QDomDocument doc = templateDoc(bandXml("ReportTitle", 200,
                                           labelXml("plain", "", 0, 0, 300, 200, none) +
                                               labelXml("red", "", 400, 0, 300, 200, none + " backgroundColor=\"rgba(255,0,0,255)\"")));
    QVERIFY(engine.loadReport(doc));
    const QString pdf = m_dir.filePath("fill.pdf");
    QVERIFY(engine.printToPdf(pdf));
    const QString png = m_dir.filePath("fill");
    // With -singlefile the tool adds just ".png" to the given name and no page number, which is
    // why the path is passed without an ending.
    runTool("pdftoppm", {"-r", "20", "-png", "-singlefile", pdf, png});
    QImage image(png + ".png");
    QVERIFY(!image.isNull());
    const double px = 20 / 25.4 / 4; // pixels per template unit
    // The point is the centre of the left field: margin 40 plus half of 300 across, margin 40 plus
    // half of 200 down. One unit is about 0.197 pixels, so (190, 140) becomes pixel (37, 27).
    const QColor plain = image.pixelColor(int((40 + 150) * px), int((40 + 100) * px));
    // The right field starts at 400, so its centre is 550 from the margin and lands on pixel (116,
    // 27).
    const QColor red = image.pixelColor(int((40 + 550) * px), int((40 + 100) * px));
    QCOMPARE(plain, QColor(Qt::white));
    // Limits instead of an exact value leave room for small differences in how the page is
    // rasterised.
    QVERIFY(red.red() > 200 && red.green() < 60);
}

void TestRptEngine::reportScriptHooks()
{
    // The engine ties script functions to fields by name: the field's name plus BeforeData runs
    // before its data is fetched, plus AfterData receives the finished text and returns the one to
    // print. Code outside a function runs as well and here hides the second page, since the list
    // counts from 0.
    const QString script = "function totalBeforeData() { total.setVisible(false); }\n"
                           "function amountAfterData(t) { return '#' + t; }\n"
                           "RptEngine.pageList[1].setVisible(false);";
    const QString bands = bandXml("MasterData", 20, labelXml("amount", "[v]", 0) + labelXml("total", "TOTAL", 200));
    QDomDocument doc;
    // The second page is spliced into the serialised text just before the closing tag, because the
    // helper is used here to make a document with one page.
    QVERIFY(doc.setContent(templateDoc(bands, script).toString().replace(
        "</Reports>", "<Report pageNo=\"2\" pageWidth=\"840\" pageHeight=\"1188\">" +
                          bandXml("ReportTitle", 20, labelXml("hidden", "HIDDEN PAGE", 0)) + "</Report></Reports>")));
    RptEngine engine;
    QVERIFY(engine.loadReport(doc));
    // Records 0 and 1 give 1 and 2, which amountAfterData() turns into "#1" and "#2".
    connect(&engine, &RptEngine::setValue, &engine, [](int rec, const QString &, QVariant &v, int) { v = rec + 1; });
    connect(&engine, &RptEngine::setDSInfo, &engine, [](DataSetInfo &d) { d.recordCount = 2; });
    const QString pdf = m_dir.filePath("script.pdf");
    QVERIFY(engine.printToPdf(pdf));
    QCOMPARE(pdfPageCount(pdf), 1);
    // The hidden page takes part neither in the PDF nor in the sheet count.
    QCOMPARE(engine.totalSheets(), 1);
    const QString text = runTool("pdftotext", {pdf, "-"});
    QVERIFY2(text.contains("#1") && text.contains("#2"), qPrintable(text));
    QVERIFY(!text.contains("TOTAL"));
    QVERIFY(!text.contains("HIDDEN"));
    // The script step has made the page list's type known by its name.
    QCOMPARE(QMetaType::fromName("PageList"), QMetaType::fromType<PageList>());

    // The script's functions stay with the engine object: a later template without a script still
    // has its fields of those names hooked.
    QDomDocument next = templateDoc(bandXml("ReportTitle", 20, labelXml("amount", "later", 0) + labelXml("total", "TOTAL", 200)));
    // Same engine object on purpose: with a new one the functions of the first script would not
    // exist, and "later" would print without its "#".
    QVERIFY(engine.loadReport(next));
    QVERIFY(engine.printToPdf(pdf));
    const QString later = runTool("pdftotext", {pdf, "-"});
    QVERIFY2(later.contains("#later"), qPrintable(later));
    QVERIFY(!later.contains("TOTAL"));
}

// Compares the colours of printing and HTML when a template names none, including a field whose
// highlighting rule does not apply.
void TestRptEngine::htmlColoursAsPrinted()
{
    // No colours in the template: the print shows black text and black sides on no fill; so must
    // the HTML. A false font-colour rule gives the field's (absent) colour back.
    const QString bands = bandXml("ReportTitle", 40,
                                  labelXml("plain", "plain", 0) +
                                      labelXml("rule", "rule", 200, 0, 100, 20,
                                               "highlighting=\"1 == 2;fontColor=?rgba(255,0,0,255)\""));
    RptEngine engine;
    QDomDocument doc = templateDoc(bands);
    QVERIFY(engine.loadReport(doc));
    const QString pdf = m_dir.filePath("colours.pdf");
    QVERIFY(engine.printToPdf(pdf));
    const QString printed = runTool("pdftotext", {pdf, "-"});
    QVERIFY(printed.contains("plain") && printed.contains("rule"));
    const QString html = m_dir.filePath("colours.html");
    QVERIFY(engine.printToHtml(html));
    const QList<HtmlCell> cells = htmlCells(html);
    QCOMPARE(cells.size(), 2);
    for (const HtmlCell &c : cells) {
        // The style must begin with both colours written out, so the browser's own defaults never
        // decide them.
        QVERIFY2(c.style.startsWith("color:#000000;background:transparent;"), qPrintable(c.style));
        for (const char *side : {"left", "right", "top", "bottom"})
            QVERIFY2(c.style.contains(QStringLiteral("border-%1: solid thin #000000;").arg(side)), qPrintable(c.style));
    }
}

// Checks the SQL and inline sources of a template together: where the data comes from, how the
// records advance, and how long the source objects live.
void TestRptEngine::dataSources()
{
    // A caller-named SQLite connection; the template's own connection data and password are not used.
    {
        // The block ends the life of the database handle and the query, but the connection stays
        // registered under its name, which is all the engine is given below.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "rpt_source");
        db.setDatabaseName(m_dir.filePath("source.db"));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE t (name TEXT, amount INT)"));
        QVERIFY(q.exec("INSERT INTO t VALUES ('Ďuro', 5), ('Eva', 7)"));
    }
    // The band is driven by people. Its second label reads codes, which has to move on together
    // with the band's records although the band does not name it.
    const QString bands = bandXml("MasterData", 20,
                                  labelXml("a", "[people.name]:[people.amount]", 0, 0, 200) +
                                      labelXml("b", "[codes.code]/[codes.text]", 300), "dataSourceName=\"people\"") +
                          bandXml("ReportSummary", 20, labelXml("s", "<SUM([people.amount])>", 0));
    // The first inline row holds the column names, so three rows give two records. The last row
    // has no second column, which must read as empty text and not as an error.
    const QString sources =
        "<DataSource type=\"SQL\" name=\"people\" dbType=\"QMYSQL\" dbName=\"prod\" dbUser=\"root\" dbPassword=\"secret\">"
        "SELECT name, amount FROM t ORDER BY name</DataSource>"
        "<DataSource type=\"INLINE\" name=\"codes\" rowCount=\"3\" delimiter=\";\"><Row value=\"code;text\"/>"
        "<Row value=\"A;first\"/><Row value=\"B\"/></DataSource>"
        "<DataSource type=\"XML\" name=\"ignored\"/>";
    QDomDocument doc = templateDoc(sources + bands);
    RptEngine engine;
    engine.setSqlConnectionName("rpt_source");
    QVERIFY(engine.loadReport(doc));
    const QString file = m_dir.filePath("sources.html");
    QVERIFY(engine.printToHtml(file));
    const QList<HtmlCell> cells = htmlCells(file);
    // Eva comes first because SQLite compares bytes by default, and the first UTF-8 byte of Ď is
    // higher than the E. The summary adds 7 and 5 to 12.
    QCOMPARE(cellTexts(cells, 0), (QStringList{"Eva:7", QStringLiteral("Ďuro:5"), "12"}));
    QCOMPARE(cellTexts(cells, 300), (QStringList{"A/first", "B/"}));
    // The SQL source must not open a connection of its own under Qt's default name.
    QVERIFY(!QSqlDatabase::connectionNames().contains(QSqlDatabase::defaultConnection));

    // Rendering again frees the sources of the rendering before: no open query piles up.
    const auto sourceCount = [&engine] { return engine.findChildren<RptDsAbstract *>(Qt::FindDirectChildrenOnly).size(); };
    // One object for the SQL source and one for the inline source; the entry of type XML creates
    // none.
    QCOMPARE(sourceCount(), 2);
    QVERIFY(engine.printToHtml(file));
    QVERIFY(engine.printToPdf(m_dir.filePath("sources.pdf")));
    QCOMPARE(sourceCount(), 2);
    QCOMPARE(cellTexts(htmlCells(file), 0), (QStringList{"Eva:7", QStringLiteral("Ďuro:5"), "12"}));
    // A page list set without a page frees the page and its sources.
    engine.setPageList({});
    QCOMPARE(sourceCount(), 0);
    QVERIFY(engine.findChildren<RptPageObject *>(Qt::FindDirectChildrenOnly).isEmpty());

    // Without a named connection the SQL source stays closed and prints nothing.
    RptEngine closed;
    QVERIFY(closed.loadReport(doc));
    QVERIFY(closed.printToHtml(file));
    // With the source closed the data band has no records, while the summary band still prints and
    // the sum over nothing is 0.
    QCOMPARE(cellTexts(htmlCells(file), 0), (QStringList{"0"}));

    // A library named with a path is never loaded.
    QDomDocument plugin = templateDoc("<DataSource type=\"INLINE\" name=\"p\" plugin=\"/tmp/evil.so\"/>" +
                                      bandXml("MasterData", 20, labelXml("a", "[p.x]", 0), "dataSourceName=\"p\""));
    RptEngine withPlugin;
    withPlugin.setPluginDirectory(m_dir.path());
    QVERIFY(withPlugin.loadReport(plugin));
    QVERIFY(withPlugin.printToHtml(file));
    QVERIFY(htmlCells(file).isEmpty());
    // The data set is still listed, but with 0 records, which is why the band wrote no cell.
    QCOMPARE(withPlugin.dataSets().last().recordCount, 0);
}

// Has RptXml add rows to a template, then renders the changed template to see that the engine
// accepts the result. Each new field takes its place from one existing field and its look from
// another.
void TestRptEngine::templateBuilder()
{
    const QString file = m_dir.filePath("builder.xml");
    QDomDocument base = templateDoc(
        bandXml("MasterFooter", 130,
                labelXml("model", "[strX]", 50, 100, 200, 20) +
                    labelXml("style", "", 0, 0, 10, 10, "fontBold=\"1\" fontColor=\"rgba(255,0,0,255)\" aligmentH=\"hRight\"")) +
        "<TContainerLine name=\"ln\" type=\"line\"/>");
    // The second page makes the document hold more than one report, and the requested band must
    // still be found.
    QString xml = base.toString().replace("</Reports>", "<Report pageNo=\"2\"/></Reports>");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(xml.toUtf8());
    f.close();
    RptXml builder(file);
    // The message has to appear even though the band is found in the next step, since an announced
    // message that stays out fails the test.
    QTest::ignoreMessage(QtWarningMsg, "Ziadany report neexistuje");
    // The band is addressed by its type with "Band" added: the template says MasterFooter.
    builder.SetActiveBand("MasterFooterBand", 1);
    QVERIFY(!builder.band.isNull());
    for (int row = 1; row <= 3; ++row)
        builder.writeRptField(row, "model", "style", QStringLiteral("line %1").arg(row));
    // Three rows of 20 units were added to a band of 130.
    QCOMPARE(builder.band.attribute("height").toInt(), 190);
    // The field that lends its look is itself switched off, so the pattern does not print.
    QCOMPARE(builder.fieldByName("style").attribute("printing"), QStringLiteral("0"));
    // The line is no field element and stands beside the band, so the lookup answers with a null
    // element.
    QVERIFY(builder.fieldByName("ln").isNull());
    const QDomNodeList fields = builder.band.elementsByTagName("TContainerField");
    QStringList names, tops;
    for (int i = 0; i < fields.size(); ++i) {
        names << fields.at(i).toElement().attribute("name");
        tops << fields.at(i).toElement().attribute("top");
    }
    QCOMPARE(names, (QStringList{"model", "style", "modelRow1", "modelRow2", "modelRow3"}));
    // Each new row lies below the model field by its number times the height, plus one unit: 100 +
    // 1 x 20 + 1 = 121, then 141 and 161.
    QCOMPARE(tops.mid(2), (QStringList{"121", "141", "161"}));
    const QDomElement generated = fields.at(2).toElement();
    // Font and alignment come from "style". Printing has to be 1 again, as the pattern field
    // itself is switched off.
    QCOMPARE(generated.attribute("fontBold"), QStringLiteral("1"));
    QCOMPARE(generated.attribute("aligmentH"), QStringLiteral("hRight"));
    QCOMPARE(generated.attribute("printing"), QStringLiteral("1"));

    RptEngine engine;
    // QDomDocument copies share their nodes, so only a deep clone gives the engine a tree separate
    // from the builder's.
    QDomDocument adapted = builder.document.cloneNode(true).toDocument();
    QVERIFY(engine.loadReport(adapted));
    connect(&engine, &RptEngine::setValue, &engine, [](int, const QString &n, QVariant &v, int) { v = n; });
    const QString html = m_dir.filePath("builder.html");
    QVERIFY(engine.printToHtml(html));
    // Left 50 is the model field's position, so this list shows the model and the three rows below
    // it. The first text is the placeholder's name, which the handler above gives back.
    QCOMPARE(cellTexts(htmlCells(html), 50), (QStringList{"strX", "line 1", "line 2", "line 3"}));

    // A missing template leaves an empty document and adds nothing.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Nepodarilo sa otvori"));
    // Loading fails in the constructor, yet the calls that follow must be harmless on the empty
    // document.
    RptXml missing(m_dir.filePath("nothing.xml"));
    missing.SetActiveBand("MasterFooterBand", 1);
    missing.writeRptField(1, "model", "style", "x");
    QVERIFY(missing.band.isNull());
}

// Builds the cells of a cross table without an engine and checks their geometry, names and totals.
// A height of 60 with rows of 20 gives three rows, and with three columns that makes nine cells.
void TestRptEngine::crossTabCells()
{
    QDomDocument doc;
    QVERIFY(doc.setContent(QStringLiteral(
        "<f type=\"crossTab\" left=\"50\" top=\"0\" width=\"300\" height=\"60\" rowHeight=\"20\" colCount=\"3\" "
        "headerIsVisible=\"1\"><c caption=\"A\" width=\"150\"/><c caption=\"B\"/></f>")));
    RptFieldObject field;
    // The first argument is null: the field has to load without an owner.
    field.loadFromElement(nullptr, doc.documentElement());
    RptCrossTabObject *ct = field.crossTab;
    QVERIFY(ct);
    // A cell is a new label: the grid's own font and border colour are not its.
    field.font.setPointSize(20);
    field.borderColor = QColor(Qt::red);
    ct->buildCells();
    QCOMPARE(ct->cells.size(), 9);
    const RptFieldObject plain;
    QCOMPARE(ct->cells.at(4)->font, plain.font);
    QCOMPARE(ct->cells.at(4)->borderColor, plain.borderColor);
    QStringList names;
    for (RptFieldObject *c : ct->cells)
        names << c->name;
    // Cells are stored row by row. The name is "f", the column and then the row, so index 5 is
    // f21, column 2 of row 1, and index 6 is f02.
    QCOMPARE(names, (QStringList{"f00", "f10", "f20", "f01", "f11", "f21", "f02", "f12", "f22"}));
    // Cell positions count from the grid's left edge, not the band's, so the first is 0 although
    // the grid stands at 50.
    QCOMPARE(ct->cells.at(0)->rect.left(), 0);
    // QRect's right() is left plus width minus 1, hence 149 for a width of 150. The other two
    // columns get 100 each, here a third of 300, and end at 249 and 349, so the columns may run
    // past the grid's own width.
    QCOMPARE(ct->cells.at(0)->rect.right(), 149);
    QCOMPARE(ct->cells.at(1)->rect.right(), 249);
    QCOMPARE(ct->cells.at(2)->rect.right(), 349);
    QVERIFY(ct->isHeader(ct->cells.at(0)));
    QCOMPARE(ct->cells.at(1)->value, QStringLiteral("B"));
    // Index 5 closes the data row and index 6 begins the last row: the last column and the last
    // row are both totals.
    QVERIFY(ct->isTotal(ct->cells.at(5)));
    QVERIFY(ct->isTotal(ct->cells.at(6)));
    ct->cells.at(3)->value = "1.5";
    ct->cells.at(4)->value = "2";
    // A total in the last row adds up its column. The header cell above is left out, so the only
    // summand is 1.5.
    ct->calcTotal(ct->cells.at(6));
    QCOMPARE(ct->cells.at(6)->value, QStringLiteral("1.5"));
    // A total in the last column adds up its row: 1.5 + 2 = 3.5.
    ct->calcTotal(ct->cells.at(5));
    QCOMPARE(ct->cells.at(5)->value, QStringLiteral("3.5"));
    ct->cells.at(3)->value = "1234567";
    ct->calcTotal(ct->cells.at(6));
    // Totals are written with six significant digits, so 1234567 changes to exponent form.
    QCOMPARE(ct->cells.at(6)->value, QStringLiteral("1.23457e+06"));
}

// Renders a cross table through the engine. Unlike crossTabCells(), the template gives neither a
// column count nor a row height, and the result is still three columns from the captions and three
// rows.
void TestRptEngine::crossTabRendering()
{
    const QString grid = "<TContainerField name=\"grid\" type=\"crossTab\" left=\"0\" top=\"0\" width=\"300\" height=\"60\" "
                         "headerIsVisible=\"1\"><c caption=\"Hodiny\"/><c caption=\"Dni\"/><c caption=\"Spolu\"/></TContainerField>";
    RptEngine engine;
    QDomDocument doc = templateDoc(bandXml("ReportTitle", 60, grid));
    QVERIFY(engine.loadReport(doc));
    QStringList asked;
    connect(&engine, &RptEngine::setField, &engine, [&](RptFieldObject &f) {
        // The signal is meant for other fields too, so whatever is not a cell is passed over
        // before it can be recorded or given a value.
        if (!f.isCrossTabCell())
            return;
        asked << f.name;
        f.value = f.name == QLatin1String("f01") ? QStringLiteral("1.5") : QStringLiteral("2");
    });
    const QString file = m_dir.filePath("crosstab.html");
    QVERIFY(engine.printToHtml(file));
    // Only the two data cells are put to the caller; headers and totals are filled by the table
    // itself. The names start with "f" although the grid is called "grid".
    QCOMPARE(asked, (QStringList{"f01", "f11"}));
    QStringList texts;
    for (const HtmlCell &c : htmlCells(file))
        texts << c.text;
    // Row by row: the header, whose last cell over the totals stays empty despite its caption,
    // then the data row with 1.5 + 2 = 3.5, then the column totals, which repeat the single data
    // row.
    QCOMPARE(texts, (QStringList{"Hodiny", "Dni", "", "1.5", "2", "3.5", "1.5", "2", "3.5"}));
}

// Opens the real preview dialog and operates its two export actions from a timer, with FakeUi
// answering the save dialogs. What the actions did is checked after the dialog has closed.
void TestRptEngine::previewAndExport()
{
    RptEngine engine;
    QDomDocument doc = templateDoc(bandXml("ReportTitle", 20, labelXml("t", "Ďakujeme", 0)));
    QVERIFY(engine.loadReport(doc));
    QSignalSpy destroyed(&engine, &RptEngine::previewDestroyed);
    int renders = 0;
    connect(&engine, &RptEngine::setDSInfo, &engine, [] (DataSetInfo &) {});
    connect(&engine, &RptEngine::setField, &engine, [&](RptFieldObject &) { ++renders; });
    const QString html = m_dir.filePath("preview.html");
    const QString pdf = m_dir.filePath("preview.pdf");
    // openPrintPreview() blocks in the dialog's own event loop, and that loop lets the timer fire.
    // Local variables can be captured by reference because this function cannot return before the
    // dialog is closed.
    QTimer::singleShot(300, this, [&] {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *toHtml = engine.findChild<QAction *>("actExpToHtml");
        auto *toPdf = engine.findChild<QAction *>("actExpToPdf");
        QVERIFY(toHtml && toPdf);
        // Both sit on the preview's tool bar with their pictures.
        auto *bar = dialog->findChild<QToolBar *>();
        QVERIFY(bar && bar->actions().contains(toPdf) && bar->actions().contains(toHtml));
        QVERIFY(!toPdf->icon().isNull() && !toHtml->icon().isNull());
        QVERIFY(!QImage(QStringLiteral(":/pdf.png")).isNull() && !QImage(QStringLiteral(":/html.png")).isNull());
        // Optional picture of the dialog for a person to look at; without the variable the step is
        // left out.
        if (!qEnvironmentVariableIsEmpty("RPT_PREVIEW_PNG"))
            dialog->grab().save(qEnvironmentVariable("RPT_PREVIEW_PNG"));
        m_ui.answer = html;
        toHtml->trigger();
        m_ui.answer = pdf;
        toPdf->trigger();
        // An empty answer is a cancelled dialog. The action must then write nothing and say
        // nothing, and the exact message list below would show it otherwise.
        m_ui.answer.clear();
        toPdf->trigger();
        // A file that cannot be written says so; an HTML file no program opens says where it is.
        m_ui.answer = m_dir.filePath("missing/preview.pdf");
        toPdf->trigger();
        m_ui.answer = m_dir.filePath("missing/preview.html");
        toHtml->trigger();
        m_ui.openResult = false;
        m_ui.answer = m_dir.filePath("unopened.html");
        toHtml->trigger();
        // Set back at once because m_ui is shared with the tests that follow.
        m_ui.openResult = true;
        // Closes the dialog, which ends its event loop and lets openPrintPreview() return.
        dialog->reject();
    });
    // These two lines stand after the timer but run before it, since nothing fires until the
    // dialog's event loop starts. They drop what earlier tests recorded.
    m_ui.opened.clear();
    m_ui.messages.clear();
    engine.openPrintPreview(true, false, QString());
    // The signal must come once for one preview, and by the time the call has returned.
    QCOMPARE(destroyed.count(), 1);
    QVERIFY(renders > 0);
    QVERIFY(QFile::exists(html));
    QVERIFY(runTool("pdftotext", {pdf, "-"}).contains(QStringLiteral("Ďakujeme")));
    // Saving HTML opens it; saving PDF does not.
    QCOMPARE(m_ui.opened, (QList<QUrl>{QUrl::fromLocalFile(html), QUrl::fromLocalFile(m_dir.filePath("unopened.html"))}));
    // One message for each failed write and one for the HTML file that could not be opened, in the
    // order triggered. The paths are shown with the platform's own separators.
    QCOMPARE(m_ui.messages,
             (QStringList{QStringLiteral("critical: The file \"%1\" could not be written.")
                              .arg(QDir::toNativeSeparators(m_dir.filePath("missing/preview.pdf"))),
                          QStringLiteral("critical: The file \"%1\" could not be written.")
                              .arg(QDir::toNativeSeparators(m_dir.filePath("missing/preview.html"))),
                          QStringLiteral("information: The file has been saved:\n%1")
                              .arg(QDir::toNativeSeparators(m_dir.filePath("unopened.html")))}));
    // The engine must be able to print again after the preview and its printer are gone.
    QVERIFY(engine.printToPdf(m_dir.filePath("after-preview.pdf")));
}

// Loads a data source from a library in the plug-in folder. The folder of the test library comes
// from the environment variable RPT_TEST_SOURCE_DIR, so the test depends on being started with it.
void TestRptEngine::pluginSource()
{
    const QString dir = qEnvironmentVariable("RPT_TEST_SOURCE_DIR");
    QVERIFY(QDir(dir).exists());
    // The source hands its three lines on as three records with the fields line and length, so
    // "alpha" prints as "alpha=5".
    QDomDocument doc = templateDoc(
        "<DataSource type=\"INLINE\" name=\"src\" plugin=\"rptdstestsource\" dsAliasName=\"all\" fileName=\"ignored.txt\">"
        "<Data><![CDATA[alpha\nbeta\ngamma]]></Data></DataSource>" +
        bandXml("MasterData", 20, labelXml("a", "[src.line]=[src.length]", 0), "dataSourceName=\"src\""));
    RptEngine engine;
    engine.setPluginDirectory(dir);
    QVERIFY(engine.loadReport(doc));
    const QString file = m_dir.filePath("plugin.html");
    QVERIFY(engine.printToHtml(file));
    QCOMPARE(cellTexts(htmlCells(file), 0), (QStringList{"alpha=5", "beta=4", "gamma=5"}));

    // The same library outside the program's plug-in folder is not found.
    RptEngine elsewhere;
    // Only the folder differs from the engine above, so the missing output can be put down to the
    // search place. Loading and printing still succeed, just without records.
    elsewhere.setPluginDirectory(m_dir.path());
    QVERIFY(elsewhere.loadReport(doc));
    QVERIFY(elsewhere.printToHtml(file));
    QVERIFY(htmlCells(file).isEmpty());
}

// Prints sheet 2 alone of a document with three. The header of 40 and two records of 400 fill 840
// units and a third record no longer fits, so six records make three sheets.
void TestRptEngine::printRange()
{
    RptEngine engine;
    QDomDocument doc = templateDoc(bandXml("PageHeader", 40, labelXml("h", "head <Page>", 0)) +
                                   bandXml("MasterData", 400, labelXml("a", "record [v]", 0)));
    QVERIFY(engine.loadReport(doc));
    connect(&engine, &RptEngine::setValue, &engine, [](int rec, const QString &, QVariant &v, int) { v = rec; });
    connect(&engine, &RptEngine::setDSInfo, &engine, [](DataSetInfo &d) { d.recordCount = 6; });
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = m_dir.filePath("range.pdf");
    printer.setOutputFileName(pdf);
    printer.setFromTo(2, 2);
    // printPreview() is called directly with a printer of the test's own, the way the preview
    // dialog's paint request would do it.
    engine.printPreview(&printer);
    // The range limits what is drawn, not what is counted: the total stays at 3 while the PDF has
    // one sheet.
    QCOMPARE(engine.totalSheets(), 3);
    QCOMPARE(pdfPageCount(pdf), 1);
    const QString text = runTool("pdftotext", {pdf, "-"});
    // Records count from 0, so sheet 1 holds 0 and 1 and sheet 2 holds 2 and 3. The header must
    // say 2, its number in the whole document.
    QVERIFY2(text.contains("head 2") && text.contains("record 2") && text.contains("record 3"), qPrintable(text));
    QVERIFY(!text.contains("record 1") && !text.contains("head 1") && !text.contains("record 4"));
}

// Checks that a band grows with the text of an auto-height field, and that a rich-text field
// prints its markup as formatted text.
void TestRptEngine::autoHeightAndRichText()
{
    const QString bands =
        bandXml("MasterData", 20,
                labelXml("a", "[text]", 0, 0, 100, 20, "autoHeight=\"1\"") + labelXml("b", "next [n]", 200)) +
        bandXml("ReportSummary", 100,
                "<TContainerField name=\"rich\" type=\"textRich\" left=\"0\" top=\"0\" width=\"600\" height=\"60\" "
                "value=\"&lt;p&gt;&lt;b&gt;[a]&lt;/b&gt; and [b]&lt;/p&gt;\"/>");
    RptEngine engine;
    QDomDocument doc = templateDoc(bands);
    QVERIFY(engine.loadReport(doc));
    connect(&engine, &RptEngine::setValue, &engine, [](int rec, const QString &name, QVariant &v, int) {
        // Only the middle record gets a text too long for a field 100 units wide, so one step
        // between rows stays normal and the next one grows.
        if (name == QLatin1String("text"))
            v = rec == 1 ? QStringLiteral("one two three four five six seven eight nine ten eleven twelve") : QStringLiteral("x");
        else if (name == QLatin1String("a"))
            v = QStringLiteral("AAA");
        else
            v = rec;
    });
    connect(&engine, &RptEngine::setDSInfo, &engine, [](DataSetInfo &d) { d.recordCount = 3; });
    const QString html = m_dir.filePath("auto.html");
    QVERIFY(engine.printToHtml(html));
    QList<int> tops;
    // The label at 200 has one short line in each row and therefore marks where the row starts.
    for (const HtmlCell &c : htmlCells(html))
        if (c.left == 200)
            tops << c.top;
    QCOMPARE(tops.size(), 3);
    // Record 0 keeps the band's 20 units. Record 1 pushes record 2 down by more than twice that.
    QCOMPARE(tops.at(1) - tops.at(0), 20);
    QVERIFY2(tops.at(2) - tops.at(1) > 40, qPrintable(QString::number(tops.at(2) - tops.at(1))));
    const QString pdf = m_dir.filePath("rich.pdf");
    QVERIFY(engine.printToPdf(pdf));
    const QString text = runTool("pdftotext", {pdf, "-"});
    // Just the first placeholder of the rich text is replaced; [b] is expected to stay as written,
    // although the handler would have a value for it.
    QVERIFY2(text.contains("AAA and [b]"), qPrintable(text));
}

// A field the caller hides is not drawn, named or not, but an auto-height one still gives its
// band the height of its text.
void TestRptEngine::hiddenFieldsAreNotDrawn()
{
    const QString bands = bandXml("MasterData", 20,
                                  labelXml("", "[text]", 0, 0, 100, 20, "autoHeight=\"1\"") +
                                      labelXml("named", "secret [n]", 100) + labelXml("", "row [n]", 200));
    RptEngine engine;
    QDomDocument doc = templateDoc(bands);
    QVERIFY(engine.loadReport(doc));
    connect(&engine, &RptEngine::setValue, &engine, [](int rec, const QString &name, QVariant &v, int) {
        if (name == QLatin1String("text"))
            v = QStringLiteral("one two three four five six seven eight nine ten eleven twelve");
        else
            v = rec;
    });
    connect(&engine, &RptEngine::setField, &engine, [](RptFieldObject &f) {
        // Chooses by position, which reaches both the unnamed field at 0 and the named one at 100
        // but leaves the one at 200.
        if (f.getLeft() < 200)
            f.setVisible(false);
    });
    connect(&engine, &RptEngine::setDSInfo, &engine, [](DataSetInfo &d) { d.recordCount = 2; });
    const QString html = m_dir.filePath("hidden.html");
    QVERIFY(engine.printToHtml(html));
    const QList<HtmlCell> cells = htmlCells(html);
    QCOMPARE(cellTexts(cells, 200), (QStringList{"row 0", "row 1"}));
    // Two cells in all: one visible field for each of two records, and no empty element in place
    // of the hidden ones.
    QCOMPARE(cells.size(), 2);
    // More than 40 units between rows that are 20 high: the hidden text has still stretched its
    // band.
    QVERIFY2(cells.at(1).top - cells.at(0).top > 40, qPrintable(QString::number(cells.at(1).top - cells.at(0).top)));
    const QString pdf = m_dir.filePath("hidden.pdf");
    QVERIFY(engine.printToPdf(pdf));
    const QString text = runTool("pdftotext", {pdf, "-"});
    QVERIFY2(text.contains("row 1") && !text.contains("one two") && !text.contains("secret"), qPrintable(text));
}

// Runs a pie fed by the caller and a line chart with fixed points through one PDF, then inspects
// the field objects the rendering left in the page list.
void TestRptEngine::charts()
{
    const QString pie = "<TContainerField name=\"pie\" type=\"diagram\" left=\"0\" top=\"0\" width=\"400\" height=\"300\" "
                        "chartType=\"SeriesTypePie\" staticChart=\"0\" caption=\"Podiel\" graphDS=\"ds\">"
                        "<s caption=\"a\" value=\"1\" color=\"rgba(255,0,0,255)\"/><s caption=\"b\" value=\"2\"/>"
                        "</TContainerField>";
    // The comment between the two points is intended: it counts as an entry of its own, so this
    // series is read with three values.
    const QString line = "<TContainerField name=\"line\" type=\"diagram\" left=\"400\" top=\"0\" width=\"360\" "
                         "height=\"300\" chartType=\"xSeriesTypeLinex\" staticChart=\"1\" legendAligment=\"7\">"
                         "<s caption=\"L\"><p x=\"1\" y=\"2\"/><!-- zero --><p x=\"3\" y=\"4\"/></s></TContainerField>";
    RptEngine engine;
    QDomDocument doc = templateDoc(bandXml("ReportTitle", 300, pie + line));
    QVERIFY(engine.loadReport(doc));
    QStringList seen;
    connect(&engine, &RptEngine::setChart, &engine, [&](RptFieldObject &f, QChart &) { seen << f.name; });
    connect(&engine, &RptEngine::setValueDiagram, &engine, [&](GraphDataList &data) {
        // Told apart by graphDS: the pie names a data source, and the data handed in can be
        // replaced by lists of any length. The other chart's data is emptied on purpose.
        if (data.size() == 1 && data.first().graphDS == QLatin1String("ds")) {
            GraphData first, second;
            first.valueList = {GraphValue{"x", 0, 5}};
            second.valueList = {GraphValue{"y", 0, 6}, GraphValue{"z", 0, 7}};
            data = {first, second};
        } else {
            QCOMPARE(data.first().valueList.size(), 3);
            data.first().valueList.clear();
        }
    });
    QVERIFY(engine.printToPdf(m_dir.filePath("chart.pdf")));
    // Each chart is offered once, in the order of the fields.
    QCOMPARE(seen, (QStringList{"pie", "line"}));
    RptFieldObject *pieField = engine.pageList().first()->bands.first()->fieldList.at(0);
    RptFieldObject *lineField = engine.pageList().first()->bands.first()->fieldList.at(1);
    // The pie shows the last entry; the static line chart keeps its template points.
    const GraphDataList pieData = pieField->getChartData();
    QCOMPARE(pieData.size(), 1);
    QCOMPARE(pieData.first().valueList.size(), 2);
    QCOMPARE(pieData.first().valueList.at(1).caption, QStringLiteral("z"));
    // The handler emptied this list, so three values show that a static chart ignores what the
    // caller does to its data.
    QCOMPARE(lineField->getChartData().first().valueList.size(), 3);
    QVERIFY(QFileInfo(m_dir.filePath("chart.pdf")).size() > 1000);
    // The legend on top without the attribute; a value outside 0 to 3 gives it no alignment.
    QVERIFY(pieField->chart && lineField->chart);
    QCOMPARE(pieField->chart->legend()->alignment(), Qt::Alignment(Qt::AlignTop));
    QCOMPARE(lineField->chart->legend()->alignment(), Qt::Alignment());
}

// Draws a page with a blue border and a red watermark at half opacity and looks for both colours
// in the rasterised sheet.
void TestRptEngine::borderAndWatermark()
{
    QImage mark(8, 8, QImage::Format_ARGB32);
    mark.fill(QColor(255, 0, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    mark.save(&buffer, "PNG");
    // The watermark travels inside the template as Base64 text of a PNG, produced just above from
    // an image of 8 x 8 pixels.
    const QString attrs = QStringLiteral("border=\"1\" borderWidth=\"4\" borderColor=\"rgba(0,0,255,255)\" watermark=\"1\" "
                                         "watermarkOpacity=\"0.5\" watermarkPixmap=\"%1\"")
                              .arg(QString::fromLatin1(png.toBase64()));
    RptEngine engine;
    QDomDocument doc = templateDoc(bandXml("ReportTitle", 20, labelXml("t", "", 0)), QString(), attrs);
    QVERIFY(engine.loadReport(doc));
    // Exact comparison of floats works here because 0.5 has an exact binary form.
    QCOMPARE(engine.pageList().first()->watermarkOpacity, 0.5f);
    const QString pdf = m_dir.filePath("border.pdf");
    QVERIFY(engine.printToPdf(pdf));
    const QString out = m_dir.filePath("border");
    runTool("pdftoppm", {"-r", "30", "-png", "-singlefile", pdf, out});
    QImage image(out + ".png");
    QVERIFY(!image.isNull());
    // Half-transparent red inside the printable area, a blue frame near the paper's edge.
    const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
    // Half red over white gives about 255 for red and (0 + 255) / 2, or about 128, for green; the
    // limits of 90 and 170 lie on both sides of it.
    QVERIFY2(middle.red() > 200 && middle.green() > 90 && middle.green() < 170, qPrintable(middle.name()));
    bool blue = false;
    // Searches the left quarter at half height instead of one fixed pixel, since the frame's exact
    // place depends on rounding. White does not match, as its red part is too high.
    for (int x = 0; x < image.width() / 4 && !blue; ++x) {
        const QColor c = image.pixelColor(x, image.height() / 2);
        blue = c.blue() > 150 && c.red() < 100;
    }
    QVERIFY(blue);
}

// Each report page's border lies on that page's own sheets, every one of them: none on the
// sheets of a page without a border, nor on the sheet before a bordered page starts.
void TestRptEngine::borderOnItsPagesSheetsOnly()
{
    const QString page = QStringLiteral("<Report pageNo=\"%1\" pageWidth=\"840\" pageHeight=\"1188\" marginsLeft=\"40\" "
                                        "marginsRight=\"40\" marginsTop=\"40\" marginsBottom=\"40\" %2>%3</Report>");
    // The blue frame is the wider one, so it shows also where the red one is drawn over it.
    const QString border = QStringLiteral("border=\"1\" borderWidth=\"%1\" borderColor=\"%2\"");
    // Page 1 holds two records of 600 units, more together than the 1108 available, so it takes
    // two sheets. With one sheet each for pages 2 and 3 that makes four.
    const QString xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Reports lib=\"RptEngine\">" +
        page.arg("1", border.arg("4", "rgba(255,0,0,255)"), bandXml("MasterData", 600, labelXml("r", "record [v]", 0))) +
        page.arg("2", QString(), bandXml("ReportTitle", 20, labelXml("t", "plain", 0))) +
        page.arg("3", border.arg("20", "rgba(0,0,255,255)"), bandXml("ReportTitle", 20, labelXml("t3", "blue", 0))) +
        "</Reports>";
    QDomDocument doc;
    QVERIFY(doc.setContent(xml));
    RptEngine engine;
    QVERIFY(engine.loadReport(doc));
    connect(&engine, &RptEngine::setValue, &engine, [](int rec, const QString &, QVariant &v, int) { v = rec; });
    // Only the first page has a data band, so the other pages get no records.
    connect(&engine, &RptEngine::setDSInfo, &engine, [](DataSetInfo &d) { d.recordCount = d.reportPage == 0 ? 2 : 0; });
    const QString pdf = m_dir.filePath("borders.pdf");
    QVERIFY(engine.printToPdf(pdf));
    QCOMPARE(pdfPageCount(pdf), 4);
    QStringList frames;
    for (int sheet = 1; sheet <= 4; ++sheet) {
        const QString out = m_dir.filePath(QStringLiteral("borders%1").arg(sheet));
        // The options -f and -l pick a single sheet, so each picture shows one sheet and has a
        // name of its own.
        runTool("pdftoppm", {"-r", "100", "-png", "-f", QString::number(sheet), "-l", QString::number(sheet), "-singlefile", pdf, out});
        const QImage image(out + ".png");
        QVERIFY(!image.isNull());
        bool red = false, blue = false;
        for (int x = 0; x < image.width() / 4; ++x) {
            const QColor c = image.pixelColor(x, image.height() / 2);
            red = red || (c.red() > 150 && c.blue() < 100);
            blue = blue || (c.blue() > 150 && c.red() < 100);
        }
        // Both colours on one sheet would give "redblue", so a border strayed onto a neighbour's
        // sheet shows up in the comparison.
        frames << QString(red ? "red" : "") + (blue ? "blue" : "");
    }
    QCOMPARE(frames, (QStringList{"red", "red", "", "blue"}));
}

// A later page whose orientation differs from the first one's is drawn turned on the sheet, at
// its own scale: a field 1000 units along a landscape page lies 250 mm along the sheet.
void TestRptEngine::pageOfOtherOrientation_data()
{
    QTest::addColumn<bool>("landscapeFirst");
    QTest::addColumn<QSizeF>("paper");
    QTest::addColumn<int>("far");
    QTest::addColumn<double>("distance"); // points down the sheet from "near" to "far"
    // The page is 1188 - 80 = 1108 units or 277 mm long inside its margins, so 1000 units are 250
    // mm, about 709 points.
    QTest::newRow("portrait, then landscape") << false << QSizeF(595, 842) << 1000 << 1000.0 / 1108 * 277 / 25.4 * 72;
    // Here 840 - 80 = 760 units are 190 mm, so 700 units are 175 mm or about 496 points. The sign
    // is negative because the page is turned the other way and its text runs up the sheet.
    QTest::newRow("landscape, then portrait") << true << QSizeF(842, 595) << 700 << -700.0 / 760 * 190 / 25.4 * 72;
}

// The first page fixes the paper. The second has the other orientation and two words on one line,
// whose positions show how it was turned and scaled.
void TestRptEngine::pageOfOtherOrientation()
{
    QFETCH(bool, landscapeFirst);
    QFETCH(QSizeF, paper);
    QFETCH(int, far);
    QFETCH(double, distance);
    const QString page = QStringLiteral("<Report pageNo=\"%1\" %2 marginsLeft=\"40\" marginsRight=\"40\" "
                                        "marginsTop=\"40\" marginsBottom=\"40\">%3</Report>");
    const QString portrait = QStringLiteral("pageWidth=\"840\" pageHeight=\"1188\" orientation=\"0\"");
    const QString landscape = QStringLiteral("pageWidth=\"1188\" pageHeight=\"840\" orientation=\"1\"");
    const QString xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Reports lib=\"RptEngine\">" +
                        page.arg("1", landscapeFirst ? landscape : portrait,
                                 bandXml("ReportTitle", 20, labelXml("a", "first", 0))) +
                        page.arg("2", landscapeFirst ? portrait : landscape,
                                 bandXml("ReportTitle", 20, labelXml("n", "near", 0) + labelXml("f", "far", far))) +
                        "</Reports>";
    QDomDocument doc;
    QVERIFY(doc.setContent(xml));
    RptEngine engine;
    QVERIFY(engine.loadReport(doc));
    const QString pdf = m_dir.filePath("orientation.pdf");
    QVERIFY(engine.printToPdf(pdf));
    QCOMPARE(pdfPageCount(pdf), 2);
    // The -bbox option lists each word with its rectangle in points, measured from the sheet's top
    // left corner. Only the second sheet is asked for.
    const QString box = runTool("pdftotext", {"-bbox", "-f", "2", "-l", "2", pdf, "-"});
    const QRegularExpression pageRe(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    const auto pm = pageRe.match(box);
    QVERIFY2(pm.hasMatch(), qPrintable(box));
    // A4 is not a whole number of points, so the size is rounded before it is compared with 595 x
    // 842.
    QCOMPARE(QSizeF(qRound(pm.captured(1).toDouble()), qRound(pm.captured(2).toDouble())), paper);
    QHash<QString, QRectF> words;
    const QRegularExpression wordRe(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">(\\w+)</word>"));
    for (auto it = wordRe.globalMatch(box); it.hasNext();) {
        const auto m = it.next();
        words.insert(m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                           QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())));
    }
    QVERIFY2(words.contains("near") && words.contains("far"), qPrintable(box));
    // Turned: both fields start on the same line across the sheet, one below the other.
    QVERIFY2(qAbs(words["far"].center().x() - words["near"].center().x()) < 5, qPrintable(box));
    // Measures between the starts of the words: the upper edge when text runs down the sheet, the
    // lower edge when it runs up. The different lengths of "near" and "far" then do not matter.
    const double along = landscapeFirst ? words["far"].bottom() - words["near"].bottom()
                                        : words["far"].top() - words["near"].top();
    QVERIFY2(qAbs(along - distance) < 8, qPrintable(QStringLiteral("%1 instead of %2").arg(along).arg(distance)));
}

// A wrapping label with more text than its field holds: the text starts at the field's top and
// what does not fit is left out, so no word lies outside the field, in the PDF's text or on
// the page; a label below it stays readable. The report's name is the PDF's title.
void TestRptEngine::textStaysInsideItsField()
{
    // Forty numbered words are far more than the field can take, and the numbers tell which of
    // them were drawn.
    QStringList words;
    for (int i = 1; i <= 40; ++i)
        words << QStringLiteral("slovo%1").arg(i);
    const QString none = "borderTop=\"rgba(255,255,255,0)\" borderBottom=\"rgba(255,255,255,0)\" "
                         "borderLeft=\"rgba(255,255,255,0)\" borderRight=\"rgba(255,255,255,0)\"";
    // Field "long": left 0, top 0, 240 x 60 template units (60 x 15 mm) inside 10 mm margins.
    const QString fields = labelXml("long", words.join(' '), 0, 0, 240, 60, none + " textWrap=\"1\" aligmentV=\"vCenter\"") +
                           labelXml("below", "pod poľom", 0, 100, 240, 40, none);
    QDomDocument doc = templateDoc(bandXml("ReportTitle", 200, fields));
    doc.documentElement().setAttribute("name", "Prehľad poznámok");
    RptEngine engine;
    QVERIFY(engine.loadReport(doc));
    const QString pdf = m_dir.filePath("inside.pdf");
    QVERIFY(engine.printToPdf(pdf));
    QVERIFY(runTool("pdfinfo", {pdf}).contains(QStringLiteral("Prehľad poznámok")));
    // A title pattern is answered like a field; an empty part leaves no dangling separator; a
    // caller's own title wins.
    const QList<std::pair<QString, QString>> titles{{"Prehľad – 03 / 2024", "03 / 2024"}, {"Prehľad", ""}};
    // The pattern has two placeholders joined by a dash. With both filled the whole text is the
    // title; with an empty month the dash must go as well.
    for (const auto &[want, month] : titles) {
        doc.documentElement().setAttribute("title", "[strTitle] – [month]");
        RptEngine titled;
        // The month is captured by a new name because lambdas cannot portably capture a structured
        // binding before C++20. The connection is direct because the answer goes back through the
        // reference argument before the signal returns.
        connect(&titled, &RptEngine::setValue, this, [month = month](int, const QString &name, QVariant &value, int page) {
            QCOMPARE(page, 0);
            if (name == QLatin1String("strTitle"))
                value = QStringLiteral("Prehľad");
            else if (name == QLatin1String("month"))
                value = month;
        }, Qt::DirectConnection);
        QVERIFY(titled.loadReport(doc));
        // Writes over the first PDF. The measurements further down therefore read the file of the
        // last titled engine, which has the same fields.
        QVERIFY(titled.printToPdf(pdf));
        QVERIFY2(runTool("pdfinfo", {pdf}).contains(QRegularExpression("Title:\\s+" + QRegularExpression::escape(want) + "\\n")),
                 qPrintable(runTool("pdfinfo", {pdf})));
        // The template still has its title pattern here, so this shows which of the two takes
        // precedence.
        titled.setReportName(QStringLiteral("Vlastný názov"));
        QVERIFY(titled.printToPdf(pdf));
        QVERIFY(runTool("pdfinfo", {pdf}).contains(QRegularExpression("Title:\\s+Vlastný názov\\n")));
    }
    doc.documentElement().removeAttribute("title");

    const double pt = 72.0 / 25.4 / 4;  // points per template unit
    // The field begins at the 10 mm margins, about 28.3 points from the left and the top, and
    // measures about 170 x 42.5 points.
    const QRectF field(40 * pt, 40 * pt, 240 * pt, 60 * pt);
    const QString bbox = runTool("pdftotext", {"-bbox", pdf, "-"});
    const QRegularExpression word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">(slovo\\d+)</word>");
    QStringList seen;
    for (auto it = word.globalMatch(bbox); it.hasNext();) {
        const auto m = it.next();
        const QRectF box(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                         QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        // Half a point of tolerance takes up rounding in the listed coordinates.
        QVERIFY2(field.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box),
                 qPrintable(QStringLiteral("%1 at %2,%3-%4,%5 outside the field").arg(m.captured(5), m.captured(1),
                                                                                        m.captured(2), m.captured(3), m.captured(4))));
        seen << m.captured(5);
    }
    // The text starts at the top: the first words are there, the last ones are not.
    QVERIFY2(seen.size() >= 6 && seen.size() < words.size(), qPrintable(seen.join(' ')));
    // The words drawn must be an unbroken run from the first one. Text that was centred and cut
    // off at both ends would begin with a later number.
    QCOMPARE(seen, words.mid(0, seen.size()));
    QVERIFY(bbox.contains(QStringLiteral(">poľom</word>")));

    // On the page: nothing dark between the field's bottom and the label below it.
    const QString png = m_dir.filePath("inside");
    runTool("pdftoppm", {"-r", "150", "-png", "-singlefile", pdf, png});
    const QImage image(png + ".png");
    QVERIFY(!image.isNull());
    const double px = 150 / 25.4 / 4;  // pixels per template unit
    int darkInside = 0;
    // At 150 dots per inch a unit is about 1.48 pixels, so rows 60 to 145 are searched. One unit
    // is left out at the top and at the bottom to keep clear of the field's edges.
    for (int y = int((40 + 1) * px); y < int((40 + 59) * px); ++y)
        for (int x = int(40 * px); x < int((40 + 240) * px); ++x)
            darkInside += qGray(image.pixel(x, y)) < 128;
    QVERIFY(darkInside > 100);
    // From just below the field, at 61, to just above the next label, at 99, the whole width of
    // the sheet must be light. Cut-off text would show up here as ink.
    for (int y = int((40 + 61) * px); y < int((40 + 99) * px); ++y)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(qGray(image.pixel(x, y)) > 200, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));

    // In HTML the field hides what does not fit as well.
    const QString html = m_dir.filePath("inside.html");
    QVERIFY(engine.printToHtml(html));
    const QList<HtmlCell> cells = htmlCells(html);
    QVERIFY(!cells.isEmpty());
    QVERIFY(cells.first().style.contains(QStringLiteral("width: 240px;height: 60px;overflow: hidden;")));
}

namespace {
// Pages made on request, each in a document of its own; `missing` gives no page; pages from
// `totalFrom` on show the sheet total (none when it is -1).
class CountingSource : public RptPageSource
{
public:
    // The requests in order; their pattern shows how many passes the engine made and where it
    // started again.
    QList<int> asked;
    int missing = -1;
    int totalFrom = 0;
    int pageCount() override { return 3; }
    QDomElement page(int index) override
    {
        // Recorded before the check for a missing page, so a failed request is in the list too.
        asked << index;
        if (index == missing)
            return QDomElement();
        const bool total = totalFrom >= 0 && index >= totalFrom;
        // The hidden field contains <TotalPages> on each page but is not printed. It must neither
        // show nor make the engine believe that the total is needed, or the case without totals
        // would take two passes.
        doc = templateDoc(bandXml("PageHeader", 40,
                                  labelXml("h", total ? "sheet <Page> of <TotalPages>" : "sheet <Page>", 0, 0, 300) +
                                      labelXml("hidden", "<TotalPages> unprinted", 300, 0, 100, 20, "printing=\"0\"")) +
                          bandXml("MasterData", 400, labelXml("r", "record [v]", 0)) +
                          bandXml("MasterFooter", 40, labelXml("f", "total <SUM([v])> lines <LineCount>", 0, 0, 400)));
        return doc.documentElement().firstChildElement("Report");
    }
    // The element page() returns lives in this document, so it is a member and not a local
    // variable. The next request replaces it, and the page before is gone from then on.
    QDomDocument doc;
};
} // namespace

// A document from a page source: each page laid out once to count the sheets and once more to
// be drawn, its totals and line counts its own; where no page shows the sheet total, a PDF is
// made in one pass; a page that turns out to need it starts the file again (each pass announced,
// before its first page's values); a missing page fails the file.
void TestRptEngine::streamedPages()
{
    using Passes = QList<std::pair<int, int>>;
    // The header and two records take 840 units, so page 0 with three records needs two sheets and
    // the others one each, four in all.
    const QList<int> records{3, 1, 2};  // two records fill a sheet
    // Values are (page + 1) x 10 + record. Page 0 sums 10 + 11 + 12 to 33, page 1 has just 20, and
    // page 2 gives 30 + 31 = 61, so a total carried over from an earlier page would be noticed.
    const QList<QStringList> body{{"record 10", "record 11"},
                                  {"record 12", "total 33 lines 3"},
                                  {"record 20", "total 20 lines 1"},
                                  {"record 30", "record 31", "total 61 lines 2"}};
    // Each pair is the pass and the number of passes. A restart begins as pass 1 of 1 and is
    // announced anew as 1 of 2.
    const Passes one{{1, 1}}, two{{1, 2}, {2, 2}}, restarted{{1, 1}, {1, 2}, {2, 2}};
    const struct
    {
        int totalFrom;
        QList<int> asked;
        Passes passes;
    } cases[] = {{0, {0, 1, 2, 0, 1, 2}, two},
                 {-1, {0, 1, 2}, one},
                 {1, {0, 1, 0, 1, 2, 0, 1, 2}, restarted},
                 {2, {0, 1, 2, 0, 1, 2, 0, 1, 2}, restarted}};
    for (const auto &c : cases) {
        CountingSource source;
        source.totalFrom = c.totalFrom;
        RptEngine engine;
        // The source is an object on the stack given by address, so the engine must not delete it.
        engine.setPageSource(&source);
        Passes passes;
        QList<int> firstPages; // the page of the first value asked in each pass
        connect(&engine, &RptEngine::passStarted, &engine, [&](int pass, int of) {
            passes.append({pass, of});
            // Marks a pass that has not asked for a value yet; the next setValue puts its page
            // number in this place.
            firstPages << -1;
        });
        connect(&engine, &RptEngine::setValue, &engine, [&firstPages](int rec, const QString &, QVariant &v, int page) {
            v = (page + 1) * 10 + rec;
            // Only the first value after an announcement counts. Values asked before the first
            // announcement are left aside.
            if (!firstPages.isEmpty() && firstPages.last() < 0)
                firstPages.last() = page;
        });
        connect(&engine, &RptEngine::setDSInfo, &engine,
                [&records](DataSetInfo &d) { d.recordCount = records.value(d.reportPage); });
        const QString pdf = m_dir.filePath(QStringLiteral("streamed%1.pdf").arg(c.totalFrom));
        QVERIFY(engine.printToPdf(pdf));
        QCOMPARE(source.asked, c.asked);
        QCOMPARE(passes, c.passes);
        // Each pass, including one after a restart, has to begin with page 0.
        QCOMPARE(firstPages, QList<int>(c.passes.size(), 0));
        QCOMPARE(engine.totalSheets(), 4);
        // Pages from a source are held one at a time and are not left in the page list afterwards.
        QVERIFY(engine.pageList().isEmpty());
        QCOMPARE(pdfPageCount(pdf), 4);
        // The tool ends each sheet's text with a form feed, so splitting there gives one entry per
        // sheet.
        const QStringList sheets = runTool("pdftotext", {pdf, "-"}).split(QLatin1Char('\f'));
        for (int sheet = 1; sheet <= 4; ++sheet) {
            // Sheets 1 and 2 belong to page 0, sheet 3 to page 1 and sheet 4 to page 2.
            const int page = sheet >= 4 ? 2 : sheet >= 3 ? 1 : 0;
            const bool total = c.totalFrom >= 0 && page >= c.totalFrom;
            QStringList want = body.at(sheet - 1);
            want << (total ? QStringLiteral("sheet %1 of 4").arg(sheet) : QStringLiteral("sheet %1").arg(sheet));
            for (const QString &text : want)
                QVERIFY2(sheets.value(sheet - 1).contains(text), qPrintable(text + " :: " + sheets.value(sheet - 1)));
            // The word "of" appears in the header with the total and nowhere else, so this also
            // shows that sheets without a total do not get one.
            QCOMPARE(sheets.value(sheet - 1).contains(" of "), total);
            QVERIFY(!sheets.value(sheet - 1).contains("unprinted"));
        }
    }

    RptEngine engine;
    CountingSource broken;
    // The last page is missing, so two pages have already been laid out when the failure is
    // noticed.
    broken.missing = 2;
    engine.setPageSource(&broken);
    const QString half = m_dir.filePath("half.pdf");
    QVERIFY(!engine.printToPdf(half));
    QVERIFY(!QFile::exists(half));
    // The requests end at the missing page; no second round is tried.
    QCOMPARE(broken.asked, (QList<int>{0, 1, 2}));

    // A report script cannot reach pages that are held one at a time: refused before any page.
    RptEngine scripted;
    QDomDocument withScript = templateDoc(bandXml("ReportTitle", 20, labelXml("t", "title", 0)), "RptEngine.pageList[0].visible = false;");
    QVERIFY(scripted.loadReport(withScript));
    CountingSource source;
    // The script comes from the template loaded before, and it still counts once a page source is
    // set.
    scripted.setPageSource(&source);
    const QString refused = m_dir.filePath("scripted.pdf");
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("document ended early"));
    QVERIFY(!scripted.printToPdf(refused));
    QVERIFY(!QFile::exists(refused));
    QVERIFY(source.asked.isEmpty());
}

// An image field on every sheet is drawn on every sheet from one stored picture, scaled into
// its box where the aspect is kept.
void TestRptEngine::pictureStoredOnce()
{
    // A format without transparency, so the PDF needs no separate mask image that would appear as
    // another entry in the list below.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // Without and with distortion. The picture is 2:1 and its box 80 x 30, so keeping the aspect
    // makes it 60 x 30 while ignoring it fills the box.
    for (const int ignoreAspect : {0, 1}) {
        const QString image = QStringLiteral("<TContainerField name=\"logo\" type=\"image\" left=\"0\" top=\"0\" "
                                             "width=\"80\" height=\"30\" imgFormat=\"PNG\" ignoreAspectRatio=\"%1\" "
                                             "picture=\"%2\"/>")
                                  .arg(ignoreAspect)
                                  .arg(QString::fromLatin1(png.toBase64()));
        RptEngine engine;
        QDomDocument doc = templateDoc(bandXml("PageHeader", 40, image) + bandXml("MasterData", 400, labelXml("r", "[v]", 0)));
        QVERIFY(engine.loadReport(doc));
        connect(&engine, &RptEngine::setValue, &engine, [](int rec, const QString &, QVariant &v, int) { v = rec; });
        connect(&engine, &RptEngine::setDSInfo, &engine, [](DataSetInfo &d) { d.recordCount = 6; });
        const QString pdf = m_dir.filePath(QStringLiteral("pictures%1.pdf").arg(ignoreAspect));
        QVERIFY(engine.printToPdf(pdf));
        QVERIFY(pdfPageCount(pdf) >= 3);
        // "page num type width height ... object id": one line per placement.
        QSet<QString> objects;
        QSet<int> pages;
        const QStringList lines = runTool("pdfimages", {"-list", pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The first two lines of the listing are its heading and a ruler.
        for (const QString &line : lines.mid(2)) {
            const QStringList f = line.simplified().split(QLatin1Char(' '));
            QVERIFY2(f.size() > 11, qPrintable(line));
            QCOMPARE(f.at(2), QStringLiteral("image"));
            pages.insert(f.at(0).toInt());
            // Object number and generation identify the stored picture, so equal pairs on
            // different sheets mean one picture used repeatedly.
            objects.insert(f.at(10) + QLatin1Char(' ') + f.at(11));
        }
        // The picture is found on as many sheets as there are, yet as one object. A copy per sheet
        // would give as many objects as sheets.
        QCOMPARE(pages.size(), pdfPageCount(pdf));
        QCOMPARE(objects.size(), 1);
    }
}

// In HTML a caller's picture is stored as drawn, scaled into the field's device rectangle; an
// image field writes its element even when its picture does not decode.
void TestRptEngine::htmlPictures()
{
    const QString fields =
        QStringLiteral("<TContainerField name=\"photo\" type=\"labelImage\" value=\"[photo]\" left=\"0\" top=\"0\" "
                       "width=\"80\" height=\"30\"/>"
                       "<TContainerField name=\"logo\" type=\"image\" left=\"100\" top=\"0\" width=\"80\" height=\"30\" "
                       "imgFormat=\"PNG\" picture=\"bm90IGFuIGltYWdl\"/>");
    RptEngine engine;
    QDomDocument doc = templateDoc(bandXml("ReportTitle", 40, fields));
    QVERIFY(engine.loadReport(doc));
    // The picture is handed over at 400 x 200, much larger than its field, to see at which size it
    // is stored.
    connect(&engine, &RptEngine::setValueImage, &engine, [](int, const QString &, QImage &image, int) {
        image = QImage(400, 200, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
    });
    const QString file = m_dir.filePath("pictures.html");
    QVERIFY(engine.printToHtml(file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    // Captures the left position and the Base64 data. The data may be empty, so the element of a
    // picture that does not decode is matched as well.
    static const QRegularExpression img(QStringLiteral("left: (\\d+)px;[^>]*><img width=\\d+ height=\\d+ src=\"data:image/png;base64,([^\"]*)\""));
    QHash<int, QByteArray> pictures;
    for (auto it = img.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        pictures.insert(m.captured(1).toInt(), QByteArray::fromBase64(m.captured(2).toLatin1()));
    }
    // Keyed by left position: 0 is the caller's picture and 100 the one that does not decode.
    QCOMPARE(pictures.keys().size(), 2);
    QVERIFY(pictures.contains(100));
    const QImage stored = QImage::fromData(pictures.value(0), "PNG");
    QVERIFY(!stored.isNull());
    // Wider than the field's 80 units, so the picture was scaled to the finer device resolution
    // and not to template units.
    QVERIFY2(stored.width() > 80, qPrintable(QString::number(stored.width())));
    // The field is 80 x 30, so the ratio 2:1 holds only if the picture kept its aspect.
    QCOMPARE(stored.width(), 2 * stored.height());
}

QTEST_MAIN(TestRptEngine)
#include "tst_rptengine.moc"
