#pragma once

#include "rptfieldobject.h"
#include "rptpageobject.h"

#include <QDomDocument>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QJSValue>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QPrinter>
#include <QSet>
#include <QSize>
#include <QVariant>

#include <memory>

class QAction;
class QChart;
class QPainter;
class QPrintPreviewWidget;
class RptBandObject;
class RptScriptEngine;
class QTextLayout;

struct DataSetInfo
{
    QString dataSetName;
    int reportPage = 0;
    int dataSetNo = 0;
    int recordCount = 0;
};
Q_DECLARE_METATYPE(DataSetInfo)

// The engine's page objects, as its property and the report script see them.
using PageList = QList<RptPageObject *>;

// Supplies the pages of a long document one at a time. The engine builds each page from its
// element, lays it out or draws it and lets it go, so the document is never held whole: held
// whole, the cards of 1,000 people grew the print's memory with every card. A PDF that needs no
// sheet total is drawn in one pass for the same reason. A template with a report script is
// refused here.
class RptPageSource
{
public:
    virtual ~RptPageSource() = default;
    virtual int pageCount() = 0;
    // The <Report> element of page `index` (from 0), its data ready for the engine's setValue
    // and setDSInfo, which get `index` as their report page. Asked for in order, once to count
    // the sheets and once to draw them, or only once where no page shows the sheet total (a PDF
    // whose page turns out to need it starts again from page 0); a null element ends the
    // rendering as failed.
    virtual QDomElement page(int index) = 0;
};

struct AggregateValue
{
    QString name;
    QVariant value;
    int recordNo = 0;
    int reportPage = 0;
};

// Report engine: holds one XML template, lays it out against data it asks for through its
// signals (connect them directly: the slots answer through the reference arguments) and paints
// the result on a printer, a print preview, a PDF file or an HTML document.
class RptEngine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PageList pageList READ pageList WRITE setPageList)

public:
    enum HighlightAspect { Bold = 0, Italic = 1, Underline = 2, Strikeout = 3, FontColor = 4, BackgroundColor = 5 };
    enum OutputMode { OutputPrinter = 0, OutputPdf = 1, OutputHtml = 2 };

    explicit RptEngine(QObject *parent = nullptr);
    ~RptEngine() override;

    bool loadReport(const QString &fileName);
    bool loadReport(QDomDocument &document);
    // The report's name: the template root's "name" attribute, else the template file's base
    // name; a caller may set a title of its own (after loading).
    QString reportName() const { return m_reportName; }
    void setReportName(const QString &name)
    {
        m_reportName = name;
        m_nameSet = true;
    }
    // The title of the PDF and HTML outputs and the print job, as a reader sees it: the name the
    // caller set, else the template root's "title" with its placeholders answered through
    // setValue (first page, first record), else the report's name.
    QString documentTitle();
    // The locale of the printed date (the "Date" variable); by default the program's.
    void setLocale(const QLocale &locale)
    {
        m_locale = locale;
        m_localeSet = true;
    }
    // Text of the last load failure (empty after a successful load).
    QString lastError() const { return m_lastError; }

    void openPrintPreview(bool fitToWidth = false, bool direct = false, const QString &printerName = QString());
    // Both return false when the file could not be written.
    bool printToPdf(const QString &fileName, bool openAfterwards = false);
    bool printToHtml(const QString &fileName, bool openAfterwards = false);

    PageList pageList() const { return m_pageList; }
    void setPageList(const PageList &pages);
    const QList<DataSetInfo> &dataSets() const { return m_dataSets; }
    QString reportScript() const { return m_script; }
    int totalSheets() const { return m_totalSheets; }
    int currentSheet() const { return m_curSheet; }
    QString htmlText() const { return m_html; }
    // Pages from `source` instead of the loaded template's (which still gives the name, title
    // and script); totals and line counts of a page cover that page. Null: the template's pages.
    void setPageSource(RptPageSource *source) { m_source = source; }
    void setPrinterMode(QPrinter::PrinterMode mode) { m_printerMode = mode; }

    // The named database connection that the SQL data sources of templates use; without one
    // they stay closed.
    void setSqlConnectionName(const QString &name) { m_sqlConnectionName = name; }
    // Folder searched for data-source libraries; by default the program's "plugins" folder.
    void setPluginDirectory(const QString &dir) { m_pluginDirectory = dir; }
    QString pluginDirectory() const { return m_pluginDirectory; }

    // Expressions.
    QString placeholderValue(const QString &placeholder, int recNo = -1);
    QString substitutePlaceholders(const QString &text, bool quote);
    QVariant variableValue(const QString &name, const QString &dateFormat);
    QString expandVariables(const QString &text, const QString &dateFormat);
    QString fieldText(RptBandObject *band, const QString &value, bool noScript, bool collect, const QString &format);
    void collectAggregateValues(RptBandObject *band);
    bool isFieldPrintable(RptFieldObject *field);
    QVariant highlightValue(RptFieldObject *field, HighlightAspect aspect);
    QVariant aggregate(int kind, const QString &name, int groupLevel, bool showInGroup) const;
    const QList<AggregateValue> &aggregateValues() const { return m_aggregates; }
    QString evaluateExpression(const QString &formula, RptBandObject *band = nullptr);

    RptScriptEngine *scriptEngine() const { return m_scriptEngine; }
    int currentRecNo() const { return m_recNo; }
    // The type of the band whose field is being laid out or drawn (a master footer sees the last
    // record's number, as the last data line does); Rpt::NoBand before the first field.
    int currentBandType() const { return m_bandType; }
    int currentReportPage() const { return m_reportPage; }

    static QString escapeHtml(const QString &text);

signals:
    void setValue(const int recNo, const QString paramName, QVariant &paramValue, const int reportPage);
    void setField(RptFieldObject &fieldObject);
    void setValueImage(const int recNo, const QString paramName, QImage &paramValue, const int reportPage);
    void setValueDiagram(GraphDataList &data);
    void setChart(RptFieldObject &fieldObject, QChart &chart);
    void newPage(int page);
    void setDSInfo(DataSetInfo &dsInfo);
    void previewDestroyed();
    // Drawing from a page source: a pass over its pages begins, `pass` of `passes` (1 of 1 where
    // each page is laid out and drawn at once, 1 and 2 of 2 for counting and drawing). A one-pass
    // PDF whose page needs the sheet total starts again with 1 of 2.
    void passStarted(int pass, int passes);

public slots:
    void printPreview(QPrinter *printer);
    void exportTo();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPages();
    void printStreamed(QPrinter *printer);
    bool drawsInOnePass(QPrinter *printer) const;
    static bool needsSheetTotal(RptPageObject *page);
    int drawStreamedOnce(int count);
    bool takeStreamedPage(int index);
    void dropStreamedPage(int index);
    void announceDataSets(int index);
    void buildCrossTabs(RptPageObject *page);
    bool usesCollectedValues(RptPageObject *page) const;
    void clearShared();
    void ensurePrinter();
    bool painterActive() const;
    void releaseDataSources(RptPageObject *page);
    void deletePages();
    void applyPageSettings(int pageIndex);
    void drawPageBorder();
    void drawWatermark();
    void openDataSources(int pageIndex);
    void processReportPage(int pageIndex, bool draw, bool first);
    void newSheet(bool withTitle, bool draw);
    bool sheetInRange(int sheet) const;
    // `measured`: the caller has just measured the band for this record.
    void drawBand(RptBandObject *band, int top, bool draw, bool measured = false);
    void doPageHeader(bool draw);
    void doReportTitle(bool draw);
    void doPageFooter(bool draw);
    void doMasterHeader(int n, bool draw);
    void doMasterFooter(int n, bool draw);
    void doReportSummary(bool draw);
    void doDataBands(bool draw);
    void doRecords(int n, bool draw, const QList<int> *only);
    void doGrouping(int n, bool draw);
    int recordCount(int n) const;
    int printableHeight() const;
    int reserveFor(int n) const;
    void runReportScript();

    void drawField(RptFieldObject *field, int bandTop, bool draw);
    void drawLineField(RptFieldObject *field, int bandTop);
    void drawRichText(RptFieldObject *field, const QRect &r, bool draw);
    void drawLabel(const QRect &box, int flags, const QString &text);
    QImage pictureImage(RptFieldObject *field, const QSize &size);
    qreal labelHeight(const QString &text, const QFont &font, int width, int flags);
    void drawChart(RptFieldObject *field, const QRect &r);
    void drawCrossTab(RptFieldObject *field, int bandTop);
    QPen fieldPen(RptFieldObject *field) const;
    QImage placeholderImage(RptFieldObject *field);
    QImage databaseImage(RptFieldObject *field);
    void addAggregate(const QString &name, const QString &value);
    QString scriptLiteralSubstitute(const QString &text, bool collect);
    // A field's text split into literal texts, placeholders and formulas.
    struct TextPart
    {
        enum Kind { Literal, Placeholder, Formula } kind;
        QString text;  // the literal, the placeholder with its brackets or the formula
        QString name;  // of a placeholder, without brackets
    };
    static QList<TextPart> splitFieldText(const QString &text, bool noScript);
    QString placeholderValueOf(const QString &name, int recNo);
    QString scriptEval(const QString &formula, RptBandObject *band, bool *isError = nullptr);
    QJSValue scriptEvalValue(const QString &formula, RptBandObject *band);
    RptScriptEngine *evalEngine();

    PageList m_pageList;
    RptPageSource *m_source = nullptr;
    QDomElement m_streamElement;  // of the page taken from the source
    bool m_streamFailed = false;  // the source gave no page
    QDomDocument m_doc;
    QString m_script;
    // A report script has run on this engine: its functions, field hooks among them, stay defined
    // for later templates.
    bool m_scriptRan = false;
    QString m_lastError;
    QString m_reportName;
    QLocale m_locale;
    bool m_localeSet = false;
    bool m_nameSet = false;
    QHash<QString, qreal> m_labelHeights;  // of the current rendering
    // Texts laid out for drawing in the current rendering, by text, font, box and flags.
    struct LabelKey
    {
        QString text;
        QFont font;
        QSize box;
        int flags = 0;
        bool operator==(const LabelKey &o) const
        {
            return flags == o.flags && box == o.box && text == o.text && font == o.font;
        }
        friend size_t qHash(const LabelKey &k, size_t seed = 0)
        {
            return qHashMulti(seed, k.text, k.font, k.box.width(), k.box.height(), k.flags);
        }
    };
    struct LaidOutLabel;
    QHash<LabelKey, std::shared_ptr<LaidOutLabel>> m_labels;
    // Field texts without variables or formulas, split once.
    QHash<QString, QList<TextPart>> m_textParts;
    // Pictures of image fields decoded (and scaled) once, so the PDF stores each only once.
    struct Picture
    {
        QString format;
        QSize size;
        QImage image;
    };
    QHash<QByteArray, QList<Picture>> m_pictures;
    QHash<QString, QJSValue> m_constantFormulas;
    RptScriptEngine *m_scriptEngine = nullptr;
    RptScriptEngine *m_evalEngine = nullptr;
    QPrinter *m_printer = nullptr;
    QPrinter *m_target = nullptr;
    QPainter *m_painter = nullptr;
    QPrinter::PrinterMode m_printerMode = QPrinter::HighResolution;
    int m_outputMode = OutputPrinter;
    QString m_html;
    int m_recNo = 0;
    int m_bandType = 0;
    int m_lineNo = 0;
    int m_reportPage = 0;
    int m_pageHeight = 0, m_pageWidth = 0;
    int m_marginsLeft = 0, m_marginsRight = 0, m_marginsTop = 0, m_marginsBottom = 0;
    double m_vScale = 1.0, m_hScale = 1.0;
    int m_curSheet = 1;
    int m_totalSheets = 0;
    int m_curOrientation = 0;
    // The data sources opened for each page, freed when the page is: kept to the engine's end,
    // every rendering of a preview would add its sources and their open queries to the last.
    QMultiHash<RptPageObject *, QObject *> m_pageSources;
    const QPixmap *m_watermark = nullptr;
    float m_watermarkOpacity = 1.0f;
    int m_fromPage = 0, m_toPage = 0;
    int m_y = 0;
    QList<DataSetInfo> m_dataSets;
    QPrintPreviewWidget *m_preview = nullptr;
    QList<QAction *> m_previewActions;
    QString m_sqlConnectionName;
    QString m_pluginDirectory;

    // Collected values and the record numbers of the open groups belong to this engine object:
    // shared by the process, renderings in the service's worker threads would write into each
    // other's lists.
    QList<AggregateValue> m_aggregates;
    QSet<QString> m_aggregateKeys;
    QList<int> m_groupRecords[3];
};
