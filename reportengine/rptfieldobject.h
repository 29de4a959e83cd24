/*
 * Declares the printable element and the plain structures that carry chart numbers in and out of
 * it. Properties and invokable methods make position, size, text, colours and visibility reachable
 * by name through Qt's meta-object system, while C++ code uses the public fields directly. Size
 * has no field of its own: it is always computed from the inclusive edges of rect. Colours exist
 * as a current and a default value, and updateHighlighting derives the first from rules or from
 * the second.
 */
#pragma once

#include <QColor>
#include <QDomElement>
#include <QFont>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QRect>

class QChart;
class RptEngine;
class RptBandObject;
class RptCrossTabObject;

// One point, bar or slice. Lines use both numbers, bars only valueY, and pie slices valueY with
// the caption as label.
struct GraphValue
{
    QString caption;
    qreal valueX = 0;
    qreal valueY = 0;
};

// The values of one line, one bar set or one whole pie, together with the name of its data source.
struct GraphData
{
    QList<GraphValue> valueList;
    QColor color;
    QString graphDS;
    QString caption;
};

using GraphDataList = QList<GraphData>;
// Allows the list to be held in a QVariant; the constructor also registers it at run time.
Q_DECLARE_METATYPE(GraphDataList)

// One printable element of a band: text, picture, shape, line, barcode, chart or cross-tab.
class RptFieldObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString value READ getValue WRITE setValue)
    Q_PROPERTY(int width READ getWidth WRITE setWidth)
    Q_PROPERTY(int height READ getHeight WRITE setHeight)
    Q_PROPERTY(int top READ getTop WRITE setTop)
    Q_PROPERTY(int left READ getLeft WRITE setLeft)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible)
    Q_PROPERTY(int rotate MEMBER rotate)
    Q_PROPERTY(QColor fontColor READ getFontColor WRITE setFontColor)
    Q_PROPERTY(QColor backgroundColor READ getBackgroundColor WRITE setBackgroundColorProperty)

public:
    explicit RptFieldObject(QObject *parent = nullptr);
    ~RptFieldObject() override;

    Q_INVOKABLE int recNo() const { return m_recNo; }
    Q_INVOKABLE void setVisible(bool value) { m_visible = value; }
    // Moves the right edge and keeps the left one: left 10 and value 50 give right 59. A width of
    // 0 puts right one below left.
    Q_INVOKABLE void setWidth(int value) { rect.setRight(rect.left() + value - 1); }
    Q_INVOKABLE int getWidth() const { return rect.right() - rect.left() + 1; }
    Q_INVOKABLE void setHeight(int value) { rect.setBottom(rect.top() + value - 1); }
    Q_INVOKABLE int getHeight() const { return rect.bottom() - rect.top() + 1; }
    // Moves only the top edge. The bottom stays, so the height changes unless setHeight is called
    // afterwards; setLeft acts on the width in the same way.
    Q_INVOKABLE void setTop(int value) { rect.setTop(value); }
    Q_INVOKABLE int getTop() const { return rect.top(); }
    Q_INVOKABLE void setLeft(int value) { rect.setLeft(value); }
    Q_INVOKABLE int getLeft() const { return rect.left(); }

    void loadFromElement(RptEngine *engine, const QDomElement &e);
    void setName(const QString &name);
    void setBackgroundColor(const QColor &color);
    void updateHighlighting();
    bool isCrossTabCell() const { return parentCrossTab != nullptr; }
    void setAbsoluteTop(int top) { absoluteTop = top; }
    bool isVisible() const { return m_visible; }
    // Not const, because an auto-height field gets its rect adjusted to the band.
    QString getHTMLStyle();
    GraphDataList getChartData() const;
    void setChartData(const GraphDataList &data);

    QString getValue() const { return value; }
    void setValue(const QString &v)
    {
        if (v != value)
            value = v;
    }
    QColor getFontColor() const { return fontColor; }
    void setFontColor(const QColor &c)
    {
        if (c != fontColor)
            fontColor = c;
    }
    QColor getBackgroundColor() const { return backgroundColor; }
    // Changes the current colour only, unlike setBackgroundColor, so the next updateHighlighting
    // replaces it.
    void setBackgroundColorProperty(const QColor &c)
    {
        if (c != backgroundColor)
            backgroundColor = c;
    }
    void setRecNo(int r) { m_recNo = r; }

    QString name;
    QString value;
    QRect rect{0, 0, 0, 0};
    QColor borderTop{Qt::black}, borderBottom{Qt::black}, borderLeft{Qt::black}, borderRight{Qt::black};
    QColor borderColor{Qt::black};
    QColor fontColor{Qt::black};
    QColor backgroundColor{Qt::white};
    int borderWidth = 1;
    bool autoHeight = false;
    bool textWrap = true;
    int rotate = 0;
    int aligment = Qt::AlignLeft | Qt::AlignVCenter;
    QString borderStyle;
    QFont font;
    int fieldType = 0;
    QString format;
    QString highlighting;
    QString imgFormat;
    QString printing = QStringLiteral("1");
    int barcodeType = 13;
    int barcodeFrameType = 0;
    int barcodeHeight = 50;
    int ignoreAspectRatio = 1;
    QByteArray picture;
    // Not deleted by the field, in contrast to chart and crossTab.
    RptBandObject *parentBand = nullptr;
    RptCrossTabObject *parentCrossTab = nullptr;
    QChart *chart = nullptr;
    int lineStartX = 0, lineEndX = 0, lineStartY = 0, lineEndY = 0;
    bool arrowStart = false, arrowEnd = false;
    RptCrossTabObject *crossTab = nullptr;
    QColor defaultFontColor{Qt::black};
    QColor defaultBackgroundColor{Qt::white};
    int reportPage = 0;
    // Vertical position used for HTML output, kept apart from rect.top().
    int absoluteTop = 0;
    RptEngine *report = nullptr;

private:
    void buildChart(const QDomElement &e);

    int m_recNo = 0;
    bool m_visible = true;
};
