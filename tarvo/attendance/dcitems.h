#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QRectF>

// Items of the daily chart. One scene pixel is one minute horizontally.

// A horizontal bar (shift part, readiness, interval, request), vertically centred on its
// position; a press activates it when it may be active.
class DCBar : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(uint barHeight READ barHeight WRITE setBarHeight NOTIFY barHeightChanged)
    Q_PROPERTY(uint barWidth READ barWidth WRITE setBarWidth NOTIFY barWidthChanged)
    Q_PROPERTY(uint barLeft READ barLeft WRITE setBarLeft NOTIFY barLeftChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool canActive READ canActive WRITE setCanActive NOTIFY canActiveChanged)
    Q_PROPERTY(uchar cutting READ cutting WRITE setCutting NOTIFY cuttingChanged)
    Q_PROPERTY(bool useGradient READ useGradient WRITE setUseGradient NOTIFY useGradientChanged)
    Q_PROPERTY(Qt::BrushStyle brushStyle READ brushStyle WRITE setBrushStyle)
public:
    DCBar(int left, int width, QColor color, QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    int barLeft() const { return m_barLeft; }
    int barWidth() const { return m_barWidth; }
    uint barHeight() const { return m_barHeight; }
    QColor color() const { return m_color; }
    bool active() const { return m_active; }
    bool canActive() const { return m_canActive; }
    uchar cutting() const { return m_cutting; }
    bool useGradient() const { return m_useGradient; }
    Qt::BrushStyle brushStyle() const { return m_brushStyle; }
    // The outline as painted (cut ends as zigzags).
    QPainterPath outline() const;

Q_SIGNALS:
    void colorChanged(QColor);
    void barHeightChanged(uint);
    void barWidthChanged(uint);
    void barLeftChanged(int);
    void activeChanged(bool);
    void canActiveChanged(bool);
    void barActivated(DCBar *bar);
    void cuttingChanged(uchar cutting);
    void useGradientChanged(bool useGradient);

public Q_SLOTS:
    void setColor(QColor color);
    void setBarHeight(uint height);
    void setBarWidth(int width);
    void setBarLeft(int left);
    void setActive(bool active);
    void setCanActive(bool canActive);
    void setCutting(uchar cutting);
    void setUseGradient(bool useGradient);
    void setBrushStyle(Qt::BrushStyle brushStyle);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // Stores a differing size value with a geometry change and a repaint; true when it changed.
    template <typename T>
    bool changeGeometry(T &member, T value)
    {
        if (member == value)
            return false;
        prepareGeometryChange();
        member = value;
        update();
        return true;
    }

    int m_barLeft = 0;
    int m_barWidth = 100;
    uint m_barHeight = 25;
    QColor m_color;
    bool m_active = false;
    bool m_canActive = false;
    uchar m_cutting = 0;
    bool m_useGradient = true;
    Qt::BrushStyle m_brushStyle = Qt::SolidPattern;
};

// A registration: a head in the type's colour with its shortcut, two legs whose styles show the
// direction (data key 257), the tip at the item's position.
class DCInterPin : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor NOTIFY penColorChanged)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor NOTIFY brushColorChanged)
    Q_PROPERTY(uint id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(bool active READ active WRITE setActive)
public:
    explicit DCInterPin(uint id, QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QColor penColor() const { return m_penColor; }
    QColor brushColor() const { return m_brushColor; }
    uint id() const { return m_id; }
    bool active() const { return m_active; }

Q_SIGNALS:
    void penColorChanged(QColor);
    void brushColorChanged(QColor);
    void idChanged(uint);
    void pinActivated(DCInterPin *pin);

public Q_SLOTS:
    void setPenColor(QColor color);
    void setBrushColor(QColor color);
    void setId(uint id);
    void setActive(bool active);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QColor m_penColor;
    QColor m_brushColor;
    uint m_id;
    bool m_active = false;
};

// The grey band behind the shift bars.
class DCPlan : public QGraphicsItem
{
public:
    DCPlan() = default;
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
};

// The time scale: minute ticks and hour labels from `offsetMinutes` on.
class DCNotches : public QGraphicsItem
{
public:
    explicit DCNotches(int offsetMinutes);
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int offsetMinutes() const { return m_offsetMinutes; }
    void setOffsetMinutes(int minutes);

private:
    int m_offsetMinutes;
};

// A translucent cover with a large caption; paints nothing while its own flag is off.
class DCOverlay : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isOverlayVisible WRITE setVisible)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QRectF rect READ rect WRITE setRect)
public:
    DCOverlay(QRectF rect, bool visible, QString text, QGraphicsItem *parent = nullptr);
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    bool isOverlayVisible() const { return m_visible; }
    QString text() const { return m_text; }
    QRectF rect() const { return m_rect; }

public Q_SLOTS:
    void setVisible(bool visible) { m_visible = visible; }
    void setText(const QString &text) { m_text = text; }
    void setRect(const QRectF &rect) { m_rect = rect; }

private:
    bool m_visible;
    QString m_text;
    QRectF m_rect;
};
