// Field painting and the HTML of fields.
#include "rptbandobject.h"
#include "rptcommon.h"
#include "rptcrosstabobject.h"
#include "rptdatasource.h"
#include "rptengine.h"
#include "rptpageobject.h"
#include "rptscriptengine.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLegend>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <cmath>

// Starts from the pen the painter holds now, or a default pen without an active painter, and
// replaces just width and style; callers set the colour themselves. The width is multiplied by 5
// outside screen resolution, so a border of 2 is 2 units wide there and 10 otherwise.
QPen RptEngine::fieldPen(RptFieldObject *field) const
{
    QPen pen = (m_painter && m_painter->isActive()) ? m_painter->pen() : QPen();
    pen.setWidth(field->borderWidth * (m_printerMode == QPrinter::ScreenResolution ? 1 : 5));
    pen.setStyle(Rpt::lineStyle(field->borderStyle));
    return pen;
}

// The image is filled by whoever handles setValueImage, during the emit. If no receiver sets it, a
// null image comes back and drawField paints nothing for the field.
QImage RptEngine::placeholderImage(RptFieldObject *field)
{
    QString name = field->value;
    name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    QImage image;
    emit setValueImage(m_recNo, name, image, m_reportPage);
    return image;
}

// Turns the field's value into a bare column name before asking the page's data source: with a
// source named "ds", "[ds.photo]" becomes "photo". A page index past the list or a page without a
// data source gives a null image, which drawField skips.
QImage RptEngine::databaseImage(RptFieldObject *field)
{
    if (m_reportPage >= m_pageList.size())
        return QImage();
    RptSql *sql = m_pageList.at(m_reportPage)->dataSourceSql;
    if (!sql)
        return QImage();
    QString name = field->value;
    name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    name.remove(sql->getName() + QLatin1Char('.'));
    return sql->getImage(name, m_recNo);
}

// A label's text in lines of the given width, laid out as QPainter::drawText lays it out
// with the same flags, except that a word longer than the line is broken. Gives the height
// of all lines.
static qreal layoutLabel(QTextLayout &layout, qreal width, int flags)
{
    // Only the horizontal alignment goes into the layout. The vertical one depends on the total
    // height, so drawLabel applies it later as an offset.
    QTextOption option(Qt::Alignment(flags & Qt::AlignHorizontal_Mask));
    // Without the wrap flag, lines end just at the separators that labelLines puts in, however
    // narrow the width.
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                  : QTextOption::ManualWrap);
    layout.setTextOption(option);
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height() + line.leading();
    }
    // The leading below the last line is no part of the text's height: three lines of height 12
    // with leading 2 give 12 + 2 + 12 + 2 + 12 = 40, not 42.
    if (layout.lineCount() > 0)
        y -= layout.lineAt(layout.lineCount() - 1).leading();
    layout.endLayout();
    return y;
}

// QTextLayout does not start a new line at '\n' but does at a line separator. Drawing and
// measuring both convert the text here, so they break it at the same places.
static QString labelLines(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return t;
}

// A label's text laid out in its box: the lines that fit, their offset and whether they need
// the clip.
struct RptEngine::LaidOutLabel
{
    LaidOutLabel(const QString &text, const QFont &font, QPaintDevice *device)
        : layout(text, font, device)
    {
    }
    // Holds the finished lines in coordinates relative to the box, so one layout can be drawn at
    // many positions.
    QTextLayout layout;
    // Number of lines to draw, counted from the first.
    int shown = 0;
    // Downward shift for centred or bottom-aligned text; it stays 0 when the text is taller than
    // the box.
    qreal dy = 0;
    bool clip = false;
};

// Paints a label's text inside its box and nowhere else. Text that fits is aligned as the
// flags say; text that needs more lines than fit starts at the top of the box and the lines
// below it are left out (not merely hidden, so they are not in the PDF's text either). The
// same text in the same box is laid out once per rendering.
void RptEngine::drawLabel(const QRect &box, int flags, const QString &text)
{
    // The key has the size of the box but not its position, so equal labels in different rows
    // share one layout. Whatever else comes to influence the layout must be added to the key, or a
    // stale one would be drawn.
    LabelKey key{text, m_painter->font(), box.size(), flags};
    std::shared_ptr<LaidOutLabel> label = m_labels.value(key);
    if (!label) {
        label = std::make_shared<LaidOutLabel>(labelLines(text), m_painter->font(), m_painter->device());
        QTextLayout &layout = label->layout;
        const qreal total = layoutLabel(layout, box.width(), flags);
        qreal shownBottom = 0, widest = 0;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const qreal bottom = line.y() + line.height();
            // The first line is kept even if it is taller than the box, so a low box still shows
            // something; half a unit of excess is tolerated. With a box of 30 and lines of 12
            // without leading, the bottoms are 12, 24 and 36, so two lines are shown.
            if (i > 0 && bottom > box.height() + 0.5)
                break;
            label->shown = i + 1;
            shownBottom = bottom;
            widest = qMax(widest, line.naturalTextWidth());
        }
        // For text 24 high in a box of 40, centring gives an offset of 8 and bottom alignment 16.
        if (total <= box.height()) {
            if (flags & Qt::AlignVCenter)
                label->dy = (box.height() - total) / 2;
            else if (flags & Qt::AlignBottom)
                label->dy = box.height() - total;
        }
        // Only a line taller or wider than the box needs the clip.
        label->clip = shownBottom > box.height() + 0.5 || widest > box.width();
        // Keeps the cache bounded by emptying it as a whole. The label in use survives because the
        // local shared pointer also owns its layout.
        if (m_labels.size() > 2000)
            m_labels.clear();
        m_labels.insert(std::move(key), label);
    }
    if (label->clip) {
        m_painter->save();
        // Intersecting keeps a clip that is already set on the painter in force; the save before
        // it lets the restore below bring that clip back.
        m_painter->setClipRect(box, Qt::IntersectClip);
    }
    const QPointF origin(box.left(), box.top() + label->dy);
    for (int i = 0; i < label->shown; ++i)
        label->layout.lineAt(i).draw(m_painter, origin);
    if (label->clip)
        m_painter->restore();
}

// Height of a label's text; a band is measured more than once per record, so the heights
// of one rendering are kept.
qreal RptEngine::labelHeight(const QString &text, const QFont &font, int width, int flags)
{
    // Width, flags and font all change how the text wraps or how high its lines are, so each is
    // part of the key. The text comes last, where its own blanks and newlines cannot be mistaken
    // for separators. The target device is not in the key, so kept heights hold only while
    // m_target stays the same.
    const QString key = QString::number(width) + QLatin1Char(' ') + QString::number(flags) + QLatin1Char(' ') +
                        font.key() + QLatin1Char('\n') + text;
    auto it = m_labelHeights.constFind(key);
    if (it != m_labelHeights.constEnd())
        return it.value();
    // Measures against m_target and not the painter's device, since measuring does not require an
    // active painter.
    QTextLayout layout(labelLines(text), font, m_target);
    const qreal height = layoutLabel(layout, width, flags);
    if (m_labelHeights.size() > 10000)
        m_labelHeights.clear();
    m_labelHeights.insert(key, height);
    return height;
}

// Opaque or transparent white: as "rgba(255,255,255,255)" or "rgba(255,255,255,0)".
static bool isWhite(const QColor &c, bool orTransparent)
{
    return c.red() == 255 && c.green() == 255 && c.blue() == 255 && (c.alpha() == 255 || (orTransparent && c.alpha() == 0));
}

// A side's colour merely switches the side on or off: white or transparent white means no line.
// The line itself is drawn in borderColor, the same for all sides.
static bool sideDrawn(const QColor &c)
{
    return !isWhite(c, true);
}

// Handles one field of the current record in one of two passes. With draw false, an auto-height
// text field may raise its band's height; with draw true, the field is painted, written as HTML,
// or both. The measuring pass has to come first, because the drawing pass takes the height of
// auto-height fields from the band.
void RptEngine::drawField(RptFieldObject *field, int bandTop, bool draw)
{
    using namespace Rpt;
    m_bandType = field->parentBand ? field->parentBand->type : NoBand;
    field->setRecNo(m_recNo);
    field->reportPage = m_reportPage;
    if (draw)
        field->updateHighlighting();
    if (!field->isCrossTabCell())
        emit setField(*field);
    if (!isFieldPrintable(field))
        return;
    // Cross-tab cells were left out of the signal above. Plain cells are announced here, totals
    // are calculated instead, and headers get neither.
    if (field->isCrossTabCell()) {
        RptCrossTabObject *ct = field->parentCrossTab;
        if (!ct->isHeader(field) && !ct->isTotal(field))
            emit setField(*field);
        else if (ct->isTotal(field))
            ct->calcTotal(field);
    }
    if (draw) {
        // Only a report script defines the fields' hooks.
        if (m_scriptRan && !field->name.isEmpty())
            m_scriptEngine->callFunction(field->name + QStringLiteral("BeforeData"), {});
        // Tested after the BeforeData hook, so a hook that hides the field takes effect for this
        // very record.
        if (!field->isVisible())
            return;
    }

    // Positions are scaled to device units and truncated. The height counts both edge rows: top 0
    // and bottom 19 at a scale of 2 give (19 - 0 + 1) * 2 = 40. The width is taken from right
    // minus left without that extra unit.
    const int left = int(field->rect.left() * m_hScale);
    const int width = int((field->rect.right() - field->rect.left()) * m_hScale);
    int height = int((field->rect.bottom() - field->rect.top() + 1) * m_vScale);
    const int top = int((field->rect.top() + bandTop) * m_vScale);
    // Rounded: the device top is truncated already, and truncated again the HTML would put a
    // field a unit above its place (rows of 20 units 19 apart).
    field->setAbsoluteTop(m_vScale > 0 ? qRound(top / m_vScale) : 0);
    // An auto-height field is as high as its band, which the measuring pass may have made taller
    // than the template's.
    RptBandObject *band = field->parentBand;
    if (field->autoHeight && band)
        height = int(band->height * m_vScale);
    const QRect r(left, top, width, height);
    // Painting and HTML are independent: HTML output may run without an active painter, so each
    // branch below tests the one it needs.
    const bool paint = draw && painterActive();
    const bool html = draw && m_outputMode == OutputHtml;

    const int type = field->fieldType;
    if (paint && (type == Text || type == TextImage || type == TextRich || type == DatabaseImage)) {
        const QPen pen = fieldPen(field);
        // Opaque white counts as no background too, so whatever was painted beneath such a field
        // stays visible.
        const QColor bg = field->backgroundColor;
        // A field without a background colour (or a transparent one) is not filled.
        if (bg.isValid() && bg.alpha() > 0 && !isWhite(bg, false))
            m_painter->fillRect(QRect(left + 1, top + 1, width - 2, height - 2), bg);
        QPen sidePen = pen;
        sidePen.setColor(field->borderColor.isValid() ? field->borderColor : QColor(Qt::black));
        m_painter->setPen(sidePen);
        // The sides in one call: one stroked path in the PDF instead of four.
        QLine sides[4];
        int n = 0;
        if (sideDrawn(field->borderTop))
            sides[n++] = QLine(left, top, left + width, top);
        if (sideDrawn(field->borderBottom))
            sides[n++] = QLine(left, top + height, left + width, top + height);
        if (sideDrawn(field->borderLeft))
            sides[n++] = QLine(left, top, left, top + height);
        if (sideDrawn(field->borderRight))
            sides[n++] = QLine(left + width, top, left + width, top + height);
        if (n > 0)
            m_painter->drawLines(sides, n);
    }
    // Relies on the shape types being consecutive in the enum. A type added inside this range
    // needs its own branch below, or it is drawn as a rhombus by the last else.
    if (paint && type >= Reactangle && type <= Rhombus) {
        QPen pen = fieldPen(field);
        pen.setColor(field->borderColor.isValid() ? field->borderColor : QColor(Qt::black));
        m_painter->setPen(pen);
        const QColor bg = field->backgroundColor;
        m_painter->setBrush(bg.isValid() ? QBrush(bg, Qt::SolidPattern) : QBrush(Qt::NoBrush));
        if (type == Reactangle) {
            m_painter->drawRect(QRect(left, top, width - 2, height - 2));
        } else if (type == RoundedReactangle) {
            // The corner radius is 40 painter units and does not follow the scales, so corners
            // look rounder at a low resolution.
            m_painter->drawRoundedRect(QRect(left, top, width - 2, height - 2), 40, 40);
        } else if (type == Circle) {
            m_painter->drawEllipse(QRect(left, top, width, height));
        } else {
            QPainterPath path;
            if (type == Triangle) {
                path.moveTo(left, top + height - 1);
                path.lineTo(left + width, top + height - 1);
                path.lineTo(left + width / 2, top);
            } else {
                path.moveTo(left + width / 2, top + height - 1);
                path.lineTo(left + width, top + height / 2);
                path.lineTo(left + width / 2, top + 1);
                path.lineTo(left + 1, top + height / 2);
            }
            path.closeSubpath();
            m_painter->drawPath(path);
        }
        // The brush would otherwise stay on the painter and fill shapes drawn after this one.
        m_painter->setBrush(Qt::NoBrush);
    }
    if (draw && (type == TextImage || type == DatabaseImage)) {
        const QImage image = type == TextImage ? placeholderImage(field) : databaseImage(field);
        if (!image.isNull()) {
            // The image is fitted into the box with its aspect kept: 100 x 50 in a box of 200 x
            // 200 becomes 200 x 100, and vertical centring then puts it 50 units below the top.
            const QImage scaled = image.scaled(r.size(), Qt::KeepAspectRatio, Qt::FastTransformation);
            if (paint) {
                const int x = (field->aligment & Qt::AlignHCenter) ? left + (width - scaled.width()) / 2 : left;
                const int y = (field->aligment & Qt::AlignVCenter) ? top + (height - scaled.height()) / 2 : top;
                m_painter->drawImage(QPoint(x, y), scaled);
            }
            if (html) {
                // The scaled image replaces the field's picture as PNG data before getHTMLStyle is
                // called, so the field holds this record's image by then.
                QBuffer buffer(&field->picture);
                field->picture.clear();
                buffer.open(QIODevice::WriteOnly);
                scaled.save(&buffer, "PNG");
                m_html += field->getHTMLStyle();
            }
        }
        return;
    }
    if (draw && type == Image) {
        if (paint) {
            // With ignoreAspectRatio the picture is taken in its stored size and the painter
            // stretches it over the whole box. Otherwise it comes already fitted and is drawn from
            // the top left corner.
            const QImage image = pictureImage(field, field->ignoreAspectRatio == 1 ? QSize() : r.size());
            if (!image.isNull()) {
                if (field->ignoreAspectRatio == 1)
                    m_painter->drawImage(r, image);
                else
                    m_painter->drawImage(QPoint(left, top), image);
            }
        }
        if (html)
            m_html += field->getHTMLStyle();
        return;
    }
    if (type == Diagram) {
        if (draw)
            drawChart(field, r);
        return;
    }
    if (type == TextRich) {
        drawRichText(field, r, paint);
        return;
    }
    if (type == Text) {
        // Without drawing, a text field matters only if it can make its band grow.
        const bool measure = !draw && field->autoHeight && band;
        if (!draw && !measure)
            return;
        QString text = fieldText(band, field->value, false, false, field->format);
        const int flags = field->aligment | (field->textWrap ? Qt::TextWordWrap : 0);
        if (measure) {
            // Measured 15 units narrower than the unrotated box that is drawn, so the text may
            // wrap sooner here than on the page, but not later.
            const qreal needHeight = labelHeight(text, field->font, width - 15, flags);
            if (needHeight > height && m_vScale > 0) {
                // Rounded up: a band a fraction too short would lose the last line. The drawn box
                // is cut to whole device pixels, so one unit more where that cut would hide it.
                int needed = int(std::ceil(needHeight / m_vScale));
                // Uses the half-unit tolerance of drawLabel. For a text of 11.6 at a scale of 1.3,
                // 11.6 / 1.3 rounds up to 9, but 9 * 1.3 is cut to 11, and 11.5 is still below
                // 11.6, so 10 units are taken, which give 13.
                if (int(needed * m_vScale) + 0.5 < needHeight)
                    ++needed;
                // The band only grows here, so after all its fields are measured the one needing
                // most has set the height.
                if (needed > band->height)
                    band->height = needed;
            }
            return;
        }
        // The value returned by the AfterData hook replaces the text; a missing hook or an
        // undefined result leaves it as it was.
        if (!field->name.isEmpty() && m_scriptRan) {
            bool called = false;
            const QJSValue v = m_scriptEngine->callFunction(field->name + QStringLiteral("AfterData"),
                                                            {QJSValue(text)}, &called);
            if (called && !v.isUndefined())
                text = v.toString();
        }
        if (paint) {
            m_painter->setFont(field->font);
            m_painter->setPen(field->fontColor.isValid() ? field->fontColor : QColor(Qt::black));
            m_painter->save();
            // The origin moves to the corner where the turned text begins, and for quarter turns
            // the box swaps its sides: a field 30 wide and 200 high gets a label box of 200 x 30.
            // Value 1 reads downwards from the top right corner, 3 upwards from the bottom left.
            // Any value but 0 to 3 paints no text.
            switch (field->rotate) {
            case 0:
                drawLabel(r, flags, text);
                break;
            case 1:
                m_painter->translate(left + width, top);
                m_painter->rotate(90);
                drawLabel(QRect(0, 0, height, width), flags, text);
                break;
            case 2:
                m_painter->translate(left + width, top + height);
                m_painter->rotate(180);
                drawLabel(QRect(0, 0, width, height), flags, text);
                break;
            case 3:
                m_painter->translate(left, top + height);
                m_painter->rotate(-90);
                drawLabel(QRect(0, 0, height, width), flags, text);
                break;
            default:
                break;
            }
            m_painter->restore();
        }
        // HTML gets the whole text, including lines that drawLabel would leave out for lack of
        // room.
        if (html)
            m_html += QStringLiteral("<div ") + field->getHTMLStyle() + QLatin1Char('>') + escapeHtml(text) +
                      QStringLiteral("</div>\n");
        return;
    }
    if (type == CrossTab && draw)
        drawCrossTab(field, bandTop);
}

// An image field's picture, scaled into `size` keeping its aspect (an invalid size: as stored).
// Pages built from one template share their pictures, so each is decoded and scaled once and the
// PDF writer, which knows an image by its cache key, stores it once.
QImage RptEngine::pictureImage(RptFieldObject *field, const QSize &size)
{
    QList<Picture> &known = m_pictures[field->picture];
    for (const Picture &p : std::as_const(known))
        if (p.format == field->imgFormat && p.size == size)
            return p.image;
    QImage image;
    if (size.isValid()) {
        // The recursive call adds to the same cache and may clear it, so `known` must not be used
        // after this point; the result is stored through a new lookup. Fetching the unscaled
        // picture this way lets several sizes share one decoding.
        image = pictureImage(field, QSize());
        if (!image.isNull())
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    } else {
        image.loadFromData(field->picture, field->imgFormat.toLatin1().constData());
    }
    if (m_pictures.size() > 200)
        m_pictures.clear();
    // A picture that cannot be decoded is kept as a null image, so it is not tried again for each
    // record.
    m_pictures[field->picture].append(Picture{field->imgFormat, size, image});
    return image;
}

// Parses the field's HTML into a document of its own, replaces the placeholders in it and paints
// the result. The field's value stays as it is, so the next record finds the placeholders again.
void RptEngine::drawRichText(RptFieldObject *field, const QRect &r, bool paint)
{
    QTextDocument doc;
    // Line breaks and heights have to follow the metrics of the output device, not those of the
    // screen.
    if (m_target)
        doc.documentLayout()->setPaintDevice(m_target);
    doc.setDefaultFont(field->font);
    // Compatibility normalization folds variant characters into plain ones, for instance a
    // no-break space into an ordinary space.
    doc.setHtml(field->value.normalized(QString::NormalizationForm_KC));
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid())
                continue;
            const QString t = frag.text();
            // A fragment is one run of equally formatted text, so both brackets of a placeholder
            // must have the same format to be found here.
            const bool has = (t.contains(QLatin1Char('[')) && t.contains(QLatin1Char(']'))) ||
                             (t.contains(QLatin1Char('<')) && t.contains(QLatin1Char('>')));
            if (!has)
                continue;
            const QString replacement = fieldText(field->parentBand, t, true, false, QString());
            QTextCursor found = doc.find(t);
            if (!found.isNull()) {
                if (replacement.isEmpty()) {
                    found.insertText(QStringLiteral(" "));
                } else {
                    const int b = replacement.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
                    const int e = replacement.indexOf(QLatin1String("</body>"), 0, Qt::CaseInsensitive);
                    if (b >= 0 && e >= 0)
                        found.insertHtml(replacement.mid(b, e + 1));
                    else
                        found.insertText(replacement);
                }
            }
            // The edit above changes the fragments the iterator walks over, so it must not be
            // advanced; the loop goes on with the next block.
            break;
        }
    }
    doc.setTextWidth(r.width() - 15);
    if (!paint)
        return;
    m_painter->save();
    // The text starts 10 units inside the left edge and is 15 narrower than the box, which leaves
    // 5 at the right. The rectangle given to drawContents also clips text that runs below the box.
    m_painter->translate(r.left() + 10, r.top());
    doc.drawContents(m_painter, QRectF(0, 0, r.width() - 15, r.height()));
    m_painter->restore();
}

// Receivers get the chart first, then its data, and what they change is written back before
// painting. This happens without an active painter too, so handlers may not assume that the chart
// will be drawn.
void RptEngine::drawChart(RptFieldObject *field, const QRect &r)
{
    if (!field->chart)
        return;
    emit setChart(*field, *field->chart);
    GraphDataList data = field->getChartData();
    emit setValueDiagram(data);
    field->setChartData(data);
    // QChart is a widget-based graphics item and needs a QApplication; under a plain core or GUI
    // application the chart is left out.
    if (!painterActive() || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    QChart *chart = field->chart;
    // The template sizes are kept; the doubled fonts are applied for this drawing only.
    const QFont legendFont = chart->legend()->font();
    const QFont titleFont = chart->titleFont();
    QFont lf = legendFont;
    lf.setPointSizeF(legendFont.pointSizeF() * 2);
    QFont tf = titleFont;
    tf.setPointSizeF(titleFont.pointSizeF() * 2);
    chart->legend()->setFont(lf);
    chart->setTitleFont(tf);
    chart->resize(r.width(), r.height());
    QGraphicsScene scene;
    scene.addItem(chart);
    m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    scene.render(m_painter, QRectF(r), QRectF(0, 0, r.width(), r.height()), Qt::KeepAspectRatio);
    // The scene owns the items added to it and deletes them when it goes out of scope, so the
    // field's chart has to be taken out first.
    scene.removeItem(chart);
    // Without this the sizes would double at every drawing: 10, 20, 40 and so on.
    chart->legend()->setFont(legendFont);
    chart->setTitleFont(titleFont);
}

// Draws the cells not drawn yet, row by row, and breaks to a new sheet after rowsPerSheet lines.
// How far it got is kept in the cross-tab's drawn count, so a call that returns early can be
// continued by a later one.
void RptEngine::drawCrossTab(RptFieldObject *field, int bandTop)
{
    RptCrossTabObject *ct = field->crossTab;
    if (!ct)
        return;
    if (!ct->isBuilt())
        ct->buildCells();
    RptBandObject *band = field->parentBand;
    int line = -1;
    int prevRow = -1;
    const int v = ct->rowsPerSheet();
    for (int i = ct->drawnCount(); i < ct->cells.size(); ++i) {
        RptFieldObject *cell = ct->cells.at(i);
        const int row = ct->rowOf(cell);
        // The line advances when the row changes, so cells of one row must be neighbours in the
        // list.
        if (row != prevRow)
            ++line;
        prevRow = row;
        if (v > 0 && line >= v) {
            const int type = band ? band->type : Rpt::NoBand;
            // In a page header or footer the sheet's remaining bands are drawn first, then a new
            // sheet begins and this call ends, leaving the cells from here on undrawn.
            if (type == Rpt::PageHeader || type == Rpt::PageFooter) {
                if (type == Rpt::PageHeader && m_curSheet == 1) {
                    if (RptBandObject *t = m_pageList.at(m_reportPage)->getBand(Rpt::ReportTitle, 1))
                        drawBand(t, band->baseHeight, true);
                }
                if (RptBandObject *pf = m_pageList.at(m_reportPage)->getBand(Rpt::PageFooter, 1))
                    drawBand(pf, printableHeight() - pf->baseHeight, true);
                newSheet(false, true);
                return;
            }
            if (type != Rpt::MasterData)
                return;
            // In a master band the overflow waits until the last sheet counted so far is reached;
            // the cells stay pending until then.
            if (m_curSheet < m_totalSheets)
                return;
            if (RptBandObject *ph = m_pageList.at(m_reportPage)->getBand(Rpt::PageHeader, 1))
                drawBand(ph, 0, true);
            newSheet(false, true);
            line = row == -1 ? -1 : 0;
        }
        const int top = line * ct->rowHeight() + field->rect.top();
        cell->rect.moveTop(top);
        cell->rect.setBottom(top + ct->rowHeight() - 1);
        drawField(cell, bandTop, true);
        // Counted cell by cell, so after an early return the first pending cell is the one that
        // did not fit.
        ct->setDrawnCount(i + 1);
    }
}

void RptEngine::drawLineField(RptFieldObject *field, int bandTop)
{
    if (!isFieldPrintable(field) || !painterActive())
        return;
    QPen pen = fieldPen(field);
    const QColor color = field->borderColor.isValid() ? field->borderColor : QColor(Qt::black);
    pen.setColor(color);
    m_painter->save();
    m_painter->setPen(pen);
    // Truncated to whole units as in drawField, so lines meet the field borders they were aligned
    // with.
    const QPointF p1(int(field->lineStartX * m_hScale), int((bandTop + field->lineStartY) * m_vScale));
    const QPointF p2(int(field->lineEndX * m_hScale), int((bandTop + field->lineEndY) * m_vScale));
    m_painter->drawLine(p1, p2);
    if (field->arrowStart || field->arrowEnd) {
        const double size = std::floor(m_hScale * 10);
        const double len = std::hypot(p2.x() - p1.x(), p2.y() - p1.y());
        // The angle runs counter-clockwise from the right, while y grows downwards; acos covers
        // just half a turn, so lines going down are mirrored: straight down gives pi / 2 and then
        // 3 * pi / 2. A line without length gets 0 instead of a division by zero.
        double angle = len > 0 ? std::acos((p2.x() - p1.x()) / len) : 0;
        if (p2.y() - p1.y() >= 0)
            angle = 2 * M_PI - angle;
        m_painter->setBrush(QBrush(color, Qt::SolidPattern));
        auto tri = [&](const QPointF &a, const QPointF &b, const QPointF &c) {
            QPolygonF poly;
            poly << a << b << c;
            m_painter->drawPolygon(poly, Qt::OddEvenFill);
        };
        // Both heads have their tip on the line's end and their base towards its middle. For a
        // line to the right and size 10, the start's corners lie at about (8.7, 5) and (8.7, -5)
        // from p1, the end's at (-8.7, 5) and (-8.7, -5) from p2.
        if (field->arrowStart)
            tri(p1, p1 + size * QPointF(std::sin(angle + M_PI / 3), std::cos(angle + M_PI / 3)),
                p1 + size * QPointF(std::sin(angle + M_PI - M_PI / 3), std::cos(angle + M_PI - M_PI / 3)));
        if (field->arrowEnd)
            tri(p2, p2 + size * QPointF(std::sin(angle - M_PI / 3), std::cos(angle - M_PI / 3)),
                p2 + size * QPointF(std::sin(angle - M_PI + M_PI / 3), std::cos(angle - M_PI + M_PI / 3)));
    }
    m_painter->restore();
}
