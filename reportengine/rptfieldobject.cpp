/*
 * Loads one report element from XML, works out its current look, and passes its content on as HTML
 * or as chart numbers. loadFromElement sets the report pointer, geometry, fonts and colours, then
 * builds a chart or a cross-tab for the field types that need one. updateHighlighting recomputes
 * font and colours from the rules or the stored defaults and does nothing until the report pointer
 * is set; getHTMLStyle writes whatever values are current. getChartData and setChartData read and
 * replace the numbers inside the chart that buildChart made.
 */
#include "rptfieldobject.h"

#include "rptbandobject.h"
#include "rptcommon.h"
#include "rptcrosstabobject.h"
#include "rptengine.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>

RptFieldObject::RptFieldObject(QObject *parent)
    : QObject(parent)
{
    // Registering the list type by name lets it travel through queued signal connections;
    // repeating this for each new object is harmless.
    qRegisterMetaType<GraphDataList>("GraphDataList");
    // Same size that loadFromElement falls back to when the XML gives no usable one.
    font.setPointSize(12);
}

RptFieldObject::~RptFieldObject()
{
    // Both pointers are owned here and stay null for fields of other types, where delete does
    // nothing.
    delete crossTab;
    delete chart;
}

void RptFieldObject::setName(const QString &n)
{
    name = n;
    // The QObject name is kept equal to the field name, so lookups by object name find the field.
    setObjectName(n);
}

void RptFieldObject::setBackgroundColor(const QColor &color)
{
    backgroundColor = color;
    // The default changes too, so updateHighlighting without rules keeps this colour instead of
    // going back to the loaded one.
    defaultBackgroundColor = color;
}

// Geometry is read before the chart and cross-tab parts at the end, because the cross-tab takes
// its area from rect.
void RptFieldObject::loadFromElement(RptEngine *engine, const QDomElement &e)
{
    using namespace Rpt;
    report = engine;
    highlighting = e.attribute(QStringLiteral("highlighting"));
    printing = e.attribute(QStringLiteral("printing"), QStringLiteral("1"));
    setName(e.attribute(QStringLiteral("name")));
    value = e.attribute(QStringLiteral("value"));

    const int l = attrInt(e, QStringLiteral("left"));
    const int t = attrInt(e, QStringLiteral("top"));
    rect.setLeft(l);
    rect.setTop(t);
    // QRect stores inclusive edges, hence the minus one: left 10 and width 100 give right 109, and
    // getWidth returns 109 - 10 + 1 = 100.
    rect.setRight(l + attrInt(e, QStringLiteral("width")) - 1);
    rect.setBottom(t + attrInt(e, QStringLiteral("height")) - 1);

    borderTop = colorFromString(e.attribute(QStringLiteral("borderTop")));
    borderBottom = colorFromString(e.attribute(QStringLiteral("borderBottom")));
    borderLeft = colorFromString(e.attribute(QStringLiteral("borderLeft")));
    borderRight = colorFromString(e.attribute(QStringLiteral("borderRight")));
    {
        QString bw = e.attribute(QStringLiteral("borderWidth"), QStringLiteral("1"));
        // Accepts the width with or without a unit: "2px" and "2" both give 2. Text that is not a
        // number gives 0.
        bw.remove(QStringLiteral("px"));
        borderWidth = bw.trimmed().toInt();
    }
    borderStyle = e.attribute(QStringLiteral("borderStyle"), QStringLiteral("solid"));
    borderColor = colorFromString(e.attribute(QStringLiteral("borderColor")));
    rotate = attrInt(e, QStringLiteral("rotate"), 0);
    aligment = Rpt::alignment(e);
    autoHeight = attrBool(e, QStringLiteral("autoHeight"), false);

    QFont f(e.attribute(QStringLiteral("fontFamily")));
    const int size = attrInt(e, QStringLiteral("fontSize"));
    // QFont needs a positive point size, so a missing, zero or negative value becomes 12.
    f.setPointSize(size > 0 ? size : 12);
    f.setWeight(attrBool(e, QStringLiteral("fontBold")) ? QFont::Bold : QFont::Normal);
    f.setItalic(attrBool(e, QStringLiteral("fontItalic")));
    f.setUnderline(attrBool(e, QStringLiteral("fontUnderline")));
    f.setStrikeOut(attrBool(e, QStringLiteral("fontStrikeout")));
    font = f;

    backgroundColor = colorFromString(e.attribute(QStringLiteral("backgroundColor")));
    // The loaded colours are stored twice: the current one may be changed by highlighting or a
    // property write, while the default stays as the value to return to.
    defaultBackgroundColor = backgroundColor;
    fontColor = colorFromString(e.attribute(QStringLiteral("fontColor")));
    defaultFontColor = fontColor;

    imgFormat = e.attribute(QStringLiteral("imgFormat"), QStringLiteral("PNG"));
    textWrap = attrBool(e, QStringLiteral("textWrap"), true);
    fieldType = Rpt::fieldType(e);
    format = e.attribute(QStringLiteral("format"));
    barcodeType = attrInt(e, QStringLiteral("barcodeType"), 13);
    barcodeFrameType = attrInt(e, QStringLiteral("barcodeFrameType"), 0);
    barcodeHeight = attrInt(e, QStringLiteral("barcodeHeight"), 50);
    picture = QByteArray::fromBase64(e.attribute(QStringLiteral("picture"), QStringLiteral("text")).toLatin1());
    ignoreAspectRatio = attrInt(e, QStringLiteral("ignoreAspectRatio"), 1);
    lineStartX = attrInt(e, QStringLiteral("lineStartX"));
    lineEndX = attrInt(e, QStringLiteral("lineEndX"));
    lineStartY = attrInt(e, QStringLiteral("lineStartY"));
    lineEndY = attrInt(e, QStringLiteral("lineEndY"));
    arrowStart = attrBool(e, QStringLiteral("arrowStart"));
    arrowEnd = attrBool(e, QStringLiteral("arrowEnd"));

    if (fieldType == Diagram)
        buildChart(e);
    if (fieldType == CrossTab) {
        // Loading again replaces the earlier cross-tab instead of leaking it.
        delete crossTab;
        crossTab = new RptCrossTabObject();
        // The link back to this field and the area are in place before loadXML runs.
        crossTab->field = this;
        crossTab->area = rect;
        crossTab->loadXML(e);
    }
}

// Rebuilds the chart from its element. What a child element means depends on the chart type: a
// whole series for lines, one bar set for bars, one slice for a pie.
void RptFieldObject::buildChart(const QDomElement &e)
{
    using namespace Rpt;
    delete chart;
    chart = new QChart();
    chart->setTitle(e.attribute(QStringLiteral("caption")));
    chart->legend()->setVisible(attrBool(e, QStringLiteral("showLegend"), true));
    // Kept as a dynamic property because QChart has no such member. With the default of 1,
    // setChartData refuses to touch the chart and it keeps the numbers from the XML.
    chart->setProperty("staticChart", attrInt(e, QStringLiteral("staticChart"), 1));
    if (e.hasAttribute(QStringLiteral("titleFont"))) {
        QFont f;
        // A font string that cannot be parsed leaves the chart's own title font in place.
        if (f.fromString(e.attribute(QStringLiteral("titleFont"))))
            chart->setTitleFont(f);
    }
    if (e.hasAttribute(QStringLiteral("legendFont"))) {
        QFont f;
        if (f.fromString(e.attribute(QStringLiteral("legendFont"))))
            chart->legend()->setFont(f);
    }
    const QColor legendColor = colorFromString(e.attribute(QStringLiteral("colorLegend")));
    // A colour that is missing or not valid leaves what the chart theme chose; the same holds for
    // background and title below.
    if (legendColor.isValid())
        chart->legend()->setLabelColor(legendColor);
    const QColor bg = colorFromString(e.attribute(QStringLiteral("colorBackground")));
    if (bg.isValid())
        chart->setBackgroundBrush(QBrush(bg, Qt::SolidPattern));
    const QColor titleColor = colorFromString(e.attribute(QStringLiteral("colorTitle")));
    if (titleColor.isValid())
        chart->setTitleBrush(QBrush(titleColor));
    switch (attrInt(e, QStringLiteral("legendAligment"), 0)) {
    case 0: chart->legend()->setAlignment(Qt::AlignTop); break;
    case 1: chart->legend()->setAlignment(Qt::AlignBottom); break;
    case 2: chart->legend()->setAlignment(Qt::AlignLeft); break;
    case 3: chart->legend()->setAlignment(Qt::AlignRight); break;
    default: chart->legend()->setAlignment(Qt::Alignment()); break;
    }

    const QString type = e.attribute(QStringLiteral("chartType"));
    // Lines match on a part of the type text, while bars and pie need the exact text. A type that
    // matches none leaves the chart without series.
    if (type.contains(QLatin1String("SeriesTypeLine"))) {
        for (QDomElement s = e.firstChildElement(); !s.isNull(); s = s.nextSiblingElement()) {
            auto *series = new QLineSeries();
            series->setName(s.attribute(QStringLiteral("caption")));
            series->setColor(colorFromString(s.attribute(QStringLiteral("color"))));
            // The data source name travels with the series as a dynamic property, from where
            // getChartData reads it back.
            series->setProperty("graphDS", s.attribute(QStringLiteral("graphDS")));
            for (QDomNode p = s.firstChild(); !p.isNull(); p = p.nextSibling()) {
                const QDomElement pe = p.toElement();
                series->append(attrDouble(pe, QStringLiteral("x")), attrDouble(pe, QStringLiteral("y")));
            }
            // The chart takes ownership of the series, so deleting the chart frees it.
            chart->addSeries(series);
        }
    } else if (type == QLatin1String("SeriesTypeBar") || type == QLatin1String("SeriesTypeStackedBar")) {
        // The cast gives both branches a common pointer type; the two bar classes are otherwise
        // unrelated to the conditional operator.
        QAbstractBarSeries *series = type == QLatin1String("SeriesTypeBar")
                                         ? static_cast<QAbstractBarSeries *>(new QBarSeries())
                                         : new QStackedBarSeries();
        for (QDomElement s = e.firstChildElement(); !s.isNull(); s = s.nextSiblingElement()) {
            auto *set = new QBarSet(s.attribute(QStringLiteral("caption")));
            set->setColor(colorFromString(s.attribute(QStringLiteral("color"))));
            set->setProperty("graphDS", s.attribute(QStringLiteral("graphDS")));
            for (QDomNode p = s.firstChild(); !p.isNull(); p = p.nextSibling())
                set->append(attrDouble(p.toElement(), QStringLiteral("val")));
            // The sets share one series, which owns them, so several child elements still give a
            // single entry in the chart's series list.
            series->append(set);
        }
        chart->addSeries(series);
    } else if (type == QLatin1String("SeriesTypePie")) {
        auto *series = new QPieSeries();
        series->setName(e.attribute(QStringLiteral("caption")));
        series->setHoleSize(attrDouble(e, QStringLiteral("holeSize")));
        // A pie has one data source for all its slices, so the name is read from the chart element
        // and not from the children.
        series->setProperty("graphDS", e.attribute(QStringLiteral("graphDS")));
        chart->addSeries(series);
        for (QDomElement s = e.firstChildElement(); !s.isNull(); s = s.nextSiblingElement()) {
            auto *slice = new QPieSlice(s.attribute(QStringLiteral("caption")),
                                        attrDouble(s, QStringLiteral("value")));
            slice->setExploded(attrBool(s, QStringLiteral("sliceExploaded")));
            slice->setLabelVisible(attrBool(s, QStringLiteral("labelVisible")));
            series->append(slice);
            // Set after the slice has joined a pie that is already in the chart, so it overrides
            // any colour given by the theme on insertion.
            slice->setColor(colorFromString(s.attribute(QStringLiteral("color"))));
        }
    }
    // Must come after the series are added, since the axes and their ranges are derived from the
    // series present at that moment.
    chart->createDefaultAxes();
}

// Writes the results into font, fontColor and backgroundColor, which the output then uses. The
// default colours are not changed, so the method can be called again for each record.
void RptFieldObject::updateHighlighting()
{
    if (!report)
        return;
    // This branch has to give the same form of result as the evaluated one: weight is either Bold
    // or Normal, and colours are plain RGB with alpha. A DemiBold font becomes Bold, a Medium one
    // Normal, and an invalid colour stays invalid.
    if (highlighting.isEmpty()) {
        // No rules: what their evaluation gives for the defaults, without the scripts.
        const auto plain = [](const QColor &c) { return c.isValid() ? QColor(c.red(), c.green(), c.blue(), c.alpha()) : QColor(); };
        QFont f = font;
        f.setWeight(font.weight() > QFont::Medium ? QFont::Bold : QFont::Normal);
        f.setItalic(font.style() != QFont::StyleNormal);
        f.setUnderline(font.underline());
        f.setStrikeOut(font.strikeOut());
        font = f;
        backgroundColor = plain(defaultBackgroundColor);
        fontColor = plain(defaultFontColor);
        return;
    }
    // Starting from the current font keeps family and size, which the rules do not set.
    QFont f = font;
    f.setWeight(report->highlightValue(this, RptEngine::Bold).toInt() != 0 ? QFont::Bold : QFont::Normal);
    f.setItalic(report->highlightValue(this, RptEngine::Italic).toInt() != 0);
    f.setUnderline(report->highlightValue(this, RptEngine::Underline).toInt() != 0);
    f.setStrikeOut(report->highlightValue(this, RptEngine::Strikeout).toInt() != 0);
    font = f;
    backgroundColor = Rpt::colorFromString(report->highlightValue(this, RptEngine::BackgroundColor).toString());
    fontColor = Rpt::colorFromString(report->highlightValue(this, RptEngine::FontColor).toString());
}

// Looks only at the horizontal bits, so AlignLeft with AlignVCenter gives "left". Without a
// horizontal bit the result is an empty string.
static QString htmlAlign(int aligment)
{
    if (aligment & Qt::AlignLeft)
        return QStringLiteral("left");
    if (aligment & Qt::AlignRight)
        return QStringLiteral("right");
    if (aligment & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (aligment & Qt::AlignJustify)
        return QStringLiteral("justify");
    return QString();
}

namespace {
// A colour as CSS: its hex name, or rgba() where it is not opaque (a shading drawn at 32 of 255
// must not turn into a solid fill). No colour is written as `none`: a background without a colour
// is not filled, while text and frame sides without one are painted black.
QString cssColor(const QColor &c, const QString &none = QStringLiteral("#000000"))
{
    if (!c.isValid())
        return none;
    // An opaque colour uses the short hex form, which carries no alpha. Otherwise alpha is written
    // as a fraction: black at 32 of 255 becomes rgba(0,0,0,0.125).
    if (c.alpha() == 255)
        return c.name();
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF(), 0, 'g', 3);
}
} // namespace

// The result differs by type: for text it is just a style attribute, to be placed in a tag by the
// caller; for the image types it is a complete div with the picture embedded; for other types it
// is empty.
QString RptFieldObject::getHTMLStyle()
{
    const QString align = htmlAlign(aligment);
    // An auto-height field takes the height of its band, and this changes rect for later callers
    // too. With top 5 and band height 40 the bottom becomes 44, so getHeight gives 40. It must run
    // before w and h are read.
    if (autoHeight && parentBand)
        rect.setBottom(rect.top() + parentBand->height - 1);
    const int w = getWidth(), h = getHeight();
    if (fieldType == Rpt::Text) {
        QString s = QStringLiteral("style='color:") + cssColor(fontColor) + QLatin1Char(';');
        s += QStringLiteral("background:") + cssColor(backgroundColor, QStringLiteral("transparent")) + QLatin1Char(';');
        s += QStringLiteral("border-left: solid thin ") + cssColor(borderLeft) + QLatin1Char(';');
        s += QStringLiteral("border-right: solid thin ") + cssColor(borderRight) + QLatin1Char(';');
        s += QStringLiteral("border-top: solid thin ") + cssColor(borderTop) + QLatin1Char(';');
        s += QStringLiteral("border-bottom: solid thin ") + cssColor(borderBottom) + QLatin1Char(';');
        s += QStringLiteral("text-align:") + align + QLatin1Char(';');
        // Point size plus five, written as pixels: 12 becomes 17px.
        s += QStringLiteral("font-size:%1px;").arg(font.pointSize() + 5);
        // The left edge comes from rect, but the vertical position is absoluteTop, so
        // setAbsoluteTop has to be called first for the field to land in its place on the page.
        s += QStringLiteral("position: absolute; left: %1px;top: %2px;width: %3px;height: %4px;")
                 .arg(rect.left()).arg(absoluteTop).arg(w).arg(h);
        s += QStringLiteral("overflow: hidden;");  // the text stays inside its field, as when painted
        if (font.weight() > QFont::Medium)
            s += QStringLiteral("font-weight: bold;");
        if (font.italic())
            s += QStringLiteral("font-style: italic;");
        s += QLatin1Char('\'');
        return s;
    }
    if (fieldType == Rpt::TextImage || fieldType == Rpt::Image || fieldType == Rpt::DatabaseImage) {
        int iw = 0, ih = 0;
        // Tested first because the ratio below divides by the height.
        if (h == 0) {
            iw = ih = 0;
        } else if (w == 0) {
            // A field without width still shows its picture, as a square: width 0 and height 60
            // give 60 by 60.
            iw = ih = h;
        } else {
            const double r = double(w) / double(h);
            iw = qRound(h * r) & ~2;
            ih = h;
            if (iw > w) {
                ih = qRound(w / r) & ~2;
                iw = w;
            }
        }
        return QStringLiteral("<div style='position: absolute; left: %1px;top: %2px;width: %3px;height: %4px;text-align:%5;'>"
                              "<img width=%6 height=%7 src=\"data:image/png;base64,%8\" /></div>\n")
            .arg(rect.left()).arg(absoluteTop).arg(w).arg(h).arg(align).arg(iw).arg(ih)
            .arg(QString::fromLatin1(picture.toBase64()));
    }
    return QString();
}

// Copies the chart's numbers into plain structures, with the kind of chart judged from the first
// series. Lines give one entry per series, bars one per set, and a pie a single entry for all
// slices. Without a chart or series the list is empty.
GraphDataList RptFieldObject::getChartData() const
{
    GraphDataList out;
    if (!chart || chart->series().isEmpty())
        return out;
    QAbstractSeries *first = chart->series().first();
    if (first->type() == QAbstractSeries::SeriesTypeLine) {
        for (QAbstractSeries *s : chart->series()) {
            auto *line = qobject_cast<QLineSeries *>(s);
            if (!line)
                continue;
            GraphData d;
            for (const QPointF &p : line->points())
                d.valueList.append(GraphValue{QString(), p.x(), p.y()});
            d.color = line->color();
            d.graphDS = line->property("graphDS").toString();
            d.caption = line->name();
            out.append(d);
        }
    } else if (auto *bars = qobject_cast<QAbstractBarSeries *>(first)) {
        for (QBarSet *set : bars->barSets()) {
            GraphData d;
            // Bars have no x value, so valueX stays 0 and the number goes into valueY, where
            // setChartData expects it.
            for (int i = 0; i < set->count(); ++i)
                d.valueList.append(GraphValue{QString(), 0, set->at(i)});
            d.color = set->color();
            d.graphDS = set->property("graphDS").toString();
            d.caption = set->label();
            out.append(d);
        }
    } else if (auto *pie = qobject_cast<QPieSeries *>(first)) {
        // The slice names go into the values: slices A with 30 and B with 70 give one entry
        // holding (A, 0, 30) and (B, 0, 70). Colour and caption of the entry stay unset.
        GraphData d;
        for (QPieSlice *slice : pie->slices())
            d.valueList.append(GraphValue{slice->label(), 0, slice->value()});
        d.graphDS = pie->property("graphDS").toString();
        out.append(d);
    }
    return out;
}

// Replaces the numbers in a chart that is not static; entries are matched to lines by position.
// Lines keep their own name and colour, while bar sets take caption and colour from the data.
void RptFieldObject::setChartData(const GraphDataList &data)
{
    if (!chart || chart->property("staticChart").toInt() == 1 || chart->series().isEmpty())
        return;
    QAbstractSeries *first = chart->series().first();
    auto *bars = qobject_cast<QAbstractBarSeries *>(first);
    // The old sets are deleted here, once and before the loop, because the loop appends one new
    // set per entry. An empty data list therefore leaves the bars empty.
    if (bars)
        bars->clear();
    // A snapshot is needed because the loop reorders the live list. With lines A, B and C,
    // re-adding A makes it B, C, A, where index 1 would be C instead of B.
    const QList<QAbstractSeries *> all = chart->series();
    for (int i = 0; i < data.size(); ++i) {
        const GraphData &d = data.at(i);
        if (first->type() == QAbstractSeries::SeriesTypeLine) {
            // Entries beyond the existing lines are ignored, and lines without an entry keep their
            // old points.
            if (i >= all.size())
                continue;
            auto *line = qobject_cast<QLineSeries *>(all.at(i));
            if (!line)
                continue;
            line->clear();
            for (const GraphValue &v : d.valueList)
                line->append(v.valueX, v.valueY);
            // removeSeries gives ownership back without deleting, so the same object can be added
            // again with its new points.
            chart->removeSeries(line);
            chart->addSeries(line);
        } else if (bars) {
            auto *set = new QBarSet(d.caption);
            set->setColor(d.color);
            for (const GraphValue &v : d.valueList)
                set->append(v.valueY);
            bars->append(set);
        } else if (auto *pie = qobject_cast<QPieSeries *>(first)) {
            // Each entry clears the pie, so with several entries the last one remains.
            pie->clear();
            for (const GraphValue &v : d.valueList)
                pie->append(v.caption, v.valueY);
            chart->removeSeries(pie);
            chart->addSeries(pie);
        }
    }
    // Fetched again, since the loop may have put another series in front. For bars this is the
    // only time the series is taken out and added back; lines and pies were already handled in the
    // loop.
    first = chart->series().first();
    chart->removeSeries(first);
    chart->addSeries(first);
}
